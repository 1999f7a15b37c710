// The wrappers of the profile library's name, kind and database functions, each run with one
// stored case of the profile library's self-test (dimensions in mm, relative tolerance 0.01),
// checked by hand where the case's comment says how, and once with a wrong expected value.
#include <cmath>

#include "plat_krlib.h"
#include "plat_krprf.h"
#include "wrapper_gevallen.h"

namespace {

using krwrap::Geval;
using krwrap::W;
using krwrap::WT;
// Passed to the wrappers that compare dimensions or section values. For the mean area of 7592
// further down it leaves room for a difference of roughly 76, enough for rounding in a hand
// calculation. The release check passes its own, tighter 0.001.
constexpr double TOL = 0.01;
using Soort = int16_t;

// Wraps a reset of the profile library around the base fixture, which supplies log_ and the table
// runner Draai. Without the reset an open database, a report status or a package family set by one
// test would carry over into the next, and results would depend on test order.
class ProfielDbWrappers : public krwrap::WrapperTabel {
protected:
    // The database state is process-wide: every test starts and ends with the library untouched.
    void SetUp() override {
        // This override replaces the base version, so the base has to be called by name; otherwise
        // its own preparation would not run.
        krwrap::WrapperTabel::SetUp();
        krprf::ResetForTests();
    }
    // Mirrors SetUp in reverse: the library is reset while the base fixture is still in place, and
    // the base is torn down last. GoogleTest also calls this after a fatal assertion has cut a
    // test body short, so the reset is not skipped then.
    void TearDown() override {
        krprf::ResetForTests();
        krwrap::WrapperTabel::TearDown();
    }
};

// The rows share one database state. The KRPRF_IsOpendb row expects true but opens nothing itself,
// so it belongs after the KRPRF_Opendb row, and the closing row belongs before both.
TEST_F(ProfielDbWrappers, DatabaseAndVersions) {
    // Each row pairs a function name with a lambda. With f false, W and WT hand over the stored
    // expected value and the wrapper must pass; with f true they hand over a wrong one and it must
    // fail. The second run catches a wrapper that passes whatever it is given.
    Draai({
        {"KRPRF_Closedb",
         [](TestLog* l, bool f) {
             // The wrapper checks just the return code 0. Its verdict is kept so that the effect
             // of the call can be tested after it: the row passes if the code matched and the
             // database is really closed. With f true, ok is already false and decides the result.
             const bool ok = Test_KRPRF_Closedb(l, W(f, 0));
             return ok && !KRPRF_IsOpendb();
         }},
        {"KRPRF_Opendb", [](TestLog* l, bool f) { return Test_KRPRF_Opendb(l, "", "", 5, W(f, 0)); }},
        {"KRPRF_IsOpendb", [](TestLog* l, bool f) { return Test_KRPRF_IsOpendb(l, W(f, true)); }},
        // The user's database keeps version 2.
        {"KRPRF_SetAlgemeen", [](TestLog* l, bool f) { return Test_KRPRF_SetAlgemeen(l, 2, 2, W(f, 0)); }},
        {"KRPRF_GetAlgemeen", [](TestLog* l, bool f) { return Test_KRPRF_GetAlgemeen(l, 2, W(f, 2), 0); }},
        // The same answer as a direct call just before.
        {"KRPRF_IsMDBmetDividared",
         [](TestLog* l, bool f) { return Test_KRPRF_IsMDBmetDividared(l, W(f, KRPRF_IsMDBmetDividared() == 1 ? 1 : 0)); }},
        {"KRPRF_GetReportStatus",
         [](TestLog* l, bool f) {
             // Set inside the row, so that the expected true rests neither on the library's
             // default nor on what an earlier row left behind.
             KRPRF_SetReportStatus(TRUE);
             return Test_KRPRF_GetReportStatus(l, W(f, true));
         }},
        {"KRPRF_GetNormNaam", [](TestLog* l, bool f) { return Test_KRPRF_GetNormNaam(l, 2, WT(f, "Eurocode EN"), 20); }},
        // The release as the library reports it, the same on a second read; compiler generation 17.
        {"Rel_Info_KRPRF",
         [](TestLog* l, bool f) { return Test_Rel_Info_KRPRF(l, W(f, static_cast<float>(Rel_Info_KRPRF())), 0.001); }},
        {"KRPRF_MSVS_CheckVersie", [](TestLog* l, bool f) { return Test_KRPRF_MSVS_CheckVersie(l, W(f, 17)); }},
    });
}

// These wrappers take no expected value, so the run with a wrong one could never fail as Draai's
// second run demands. They are therefore called directly, and their counters are read back
// instead.
TEST_F(ProfielDbWrappers, HooksWithoutExpectationAlwaysPass) {
    // Nothing to compare: each passes and counts one call without a failure.
    EXPECT_TRUE(Test_KRPRF_SetReportStatus(log_, TRUE));
    EXPECT_TRUE(Test_KRPRF_KillProfielDataBuffer(log_));
    EXPECT_TRUE(Test_Init_of_Exit_KRPRF(log_, "QNTEST", TRUE));
    for (const char* naam : {"KRPRF_SetReportStatus", "KRPRF_KillProfielDataBuffer", "Init_of_Exit_KRPRF"}) {
        // Info turns the function name into a library number and a function number, which together
        // index the counters in testData.
        const KRAPP_WrapperInfo* info = krwrap::Info(naam);
        // A fatal assertion, because the next lines dereference info; a name that is not found
        // ends the test here.
        ASSERT_NE(info, nullptr) << naam;
        // Exactly 1 holds because each wrapper is called once above. A second call of the same
        // wrapper in this test would have to raise this number.
        EXPECT_EQ(log_->testData[info->bibliotheek][info->functie].aanroepen, 1) << naam;
        EXPECT_EQ(log_->testData[info->bibliotheek][info->functie].fouten, 0) << naam;
    }
    // Shows that the first wrapper really passed TRUE on to the library, and that the two calls
    // after it left the status alone.
    EXPECT_TRUE(KRPRF_GetReportStatus());
}

// Expected kinds are written as Soort{6} and the like, so that the value enters W as an int16_t; a
// bare 6 would be an int.
TEST_F(ProfielDbWrappers, KindsAndDirectionsFromNames) {
    Draai({
        {"KRPRF_BepaalProfielRichtingUitProfielnaam",
         [](TestLog* l, bool f) { return Test_KRPRF_BepaalProfielRichtingUitProfielnaam(l, "IPE400Z", W(f, 1)); }},
        {"KRPRF_BepaalProfielTypeUitNaam",
         [](TestLog* l, bool f) { return Test_KRPRF_BepaalProfielTypeUitNaam(l, "HE300A", W(f, Soort{6})); }},
        {"KRPRF_nrProfVanNaam", [](TestLog* l, bool f) { return Test_KRPRF_nrProfVanNaam(l, "BALK300*400", W(f, Soort{1})); }},
        {"KRPRF_GetProfielTypeFromProfTypeNaam",
         [](TestLog* l, bool f) { return Test_KRPRF_GetProfielTypeFromProfTypeNaam(l, "Hoekstaal", W(f, Soort{10})); }},
        {"KRPRF_GetRichtingUitNaam", [](TestLog* l, bool f) { return Test_KRPRF_GetRichtingUitNaam(l, "IPE500Z", 3, W(f, 1)); }},
        {"KRPRF_IsGelastIvormigProfiel",
         [](TestLog* l, bool f) { return Test_KRPRF_IsGelastIvormigProfiel(l, "I=400.0/180.0/8.6/13.5/21.0", W(f, true)); }},
        {"KRPRF_IsGelijkbenigProfiel",
         [](TestLog* l, bool f) { return Test_KRPRF_IsGelijkbenigProfiel(l, "H140/140/15", W(f, true)); }},
        {"KRPRF_IsSamenGesteldProf", [](TestLog* l, bool f) { return Test_KRPRF_IsSamenGesteldProf(l, "2xIPE100", W(f, true)); }},
        // Under package family 2 the German "Steif" names a stiff profile (the fixture's reset restores the family).
        {"KRPRF_IsStijfProfiel",
         [](TestLog* l, bool f) {
             // The row does not put the family back afterwards. A row added below it whose answer
             // depends on the family has to set its own.
             KRLIB_SetCurrentFamilie(2);
             return Test_KRPRF_IsStijfProfiel(l, "Steif", W(f, true));
         }},
        {"KRPRF_MagProfWaardenUitGeg", [](TestLog* l, bool f) { return Test_KRPRF_MagProfWaardenUitGeg(l, 4, W(f, true)); }},
        // Names changed in place: the direction letter taken off, the kind letter moved.
        {"KRPRF_AddRichtingLetter",
         [](TestLog* l, bool f) { return Test_KRPRF_AddRichtingLetter(l, "HEM200Z", WT(f, "HEM200"), 48, 0, 8); }},
        {"KRPRF_Strip_Rich", [](TestLog* l, bool f) { return Test_KRPRF_Strip_Rich(l, "HEM200Z", WT(f, "HEM200"), 1, 0); }},
        {"KRPRF_I_Vorm", [](TestLog* l, bool f) { return Test_KRPRF_I_Vorm(l, "HE400A", WT(f, "HEA400")); }},
        {"KRPRF_VertaalProfielTypeNaam",
         [](TestLog* l, bool f) { return Test_KRPRF_VertaalProfielTypeNaam(l, 12, "Koker", WT(f, "Koker"), 48); }},
    });
}

// In the names used here the suffix CF goes with method 2, but the outcome also depends on the
// function asked: K100/100/10CF expects 1 from KRPRF_GetDefaultProdMethode and 2 from
// KRPRF_GetDefaultStaalProdMethode.
TEST_F(ProfielDbWrappers, ProductionMethodsAndSheetPiles) {
    Draai({
        {"KRPRF_ConvertProductieMethode",
         [](TestLog* l, bool f) { return Test_KRPRF_ConvertProductieMethode(l, 1, 2, W(f, 2)); }},
        {"KRPRF_GetBuisKokerProdMethodeUitNaam",
         [](TestLog* l, bool f) { return Test_KRPRF_GetBuisKokerProdMethodeUitNaam(l, "K200/200/20CF", W(f, 2)); }},
        {"KRPRF_GetDefaultGewalstOfGelast",
         [](TestLog* l, bool f) { return Test_KRPRF_GetDefaultGewalstOfGelast(l, "THQ320*8-190*40-400*25", W(f, 2)); }},
        {"KRPRF_GetDefaultProdMethode",
         [](TestLog* l, bool f) { return Test_KRPRF_GetDefaultProdMethode(l, "K100/100/10CF", W(f, 1), 2); }},
        {"KRPRF_GetDefaultStaalProdMethode",
         [](TestLog* l, bool f) { return Test_KRPRF_GetDefaultStaalProdMethode(l, "K100/100/10CF", W(f, 2)); }},
        // Sheet piles: kind 103 takes beta 0.5 for I and W and is sensitive to interlock shift.
        {"KRPRF_BepDefaultBetaD_voor_I",
         [](TestLog* l, bool f) { return Test_KRPRF_BepDefaultBetaD_voor_I(l, 103, W(f, 0.5), TOL); }},
        {"KRPRF_BepDefaultBetaB_voor_W",
         [](TestLog* l, bool f) { return Test_KRPRF_BepDefaultBetaB_voor_W(l, 103, W(f, 0.5), TOL); }},
        {"KRPRF_IsDamwandGevoeligVoorSlotverschuivingOfScheveBuiging",
         [](TestLog* l, bool f) { return Test_KRPRF_IsDamwandGevoeligVoorSlotverschuivingOfScheveBuiging(l, 103, W(f, true)); }},
        {"KRPRF_GetDamwandKenmerk", [](TestLog* l, bool f) { return Test_KRPRF_GetDamwandKenmerk(l, 104, 9, W(f, 2)); }},
        {"KRPRF_GetDamwandPrefixBitmap",
         [](TestLog* l, bool f) { return Test_KRPRF_GetDamwandPrefixBitmap(l, 104, WT(f, "HOESCH"), 48); }},
        {"KRPRF_GetDamwandProcede", [](TestLog* l, bool f) { return Test_KRPRF_GetDamwandProcede(l, 128, W(f, 2)); }},
        {"KRPRF_GetDamwandVorm", [](TestLog* l, bool f) { return Test_KRPRF_GetDamwandVorm(l, 104, W(f, 2)); }},
    });
}

// The reverse of reading a name: here method 2 writes the suffix CF and method 1 writes HF. Number
// formats differ per function: 25.0 becomes "25" in the simple names, while the I-shaped names
// keep one decimal, as in "200.0".
TEST_F(ProfielDbWrappers, NamesFromDimensions) {
    Draai({
        {"KRPRF_ConvertDoubleToText",
         [](TestLog* l, bool f) { return Test_KRPRF_ConvertDoubleToText(l, WT(f, "200.25"), 20, 200.2468, 4, 0.0); }},
        {"KRPRF_MakeProfName1",
         [](TestLog* l, bool f) { return Test_KRPRF_MakeProfName1(l, WT(f, "ROND25"), 48, "ROND", 25.0f, 0, 0); }},
        {"KRPRF_MakeProfName2",
         [](TestLog* l, bool f) { return Test_KRPRF_MakeProfName2(l, WT(f, "B200/20"), 48, "B", 200.0f, "/", 20.0f, 0, 0); }},
        {"KRPRF_MakeProfName3",
         [](TestLog* l, bool f) {
             // Unlike KRPRF_MakeProfName2, which is handed its "/" as an argument, this function
             // puts the slashes in itself.
             return Test_KRPRF_MakeProfName3(l, WT(f, "K300/200/25"), 48, "K", 300.0f, 200.0f, 25.0f, 0, 0);
         }},
        {"KRPRF_MakeProfNameBuis",
         [](TestLog* l, bool f) { return Test_KRPRF_MakeProfNameBuis(l, WT(f, "B300/20CF"), 48, "B", 300.0, 20.0, 0, 2, 0); }},
        {"KRPRF_MakeProfNameKoker",
         [](TestLog* l, bool f) {
             return Test_KRPRF_MakeProfNameKoker(l, WT(f, "K300/200/20HF"), 48, "K", 300.0, 200.0, 20.0, 0, 1, 0);
         }},
        {"KRPRF_MakeProfNameKoker5",
         [](TestLog* l, bool f) {
             // The extra dimensions 15 and 35 follow the 20 in the order they are passed, ahead of
             // the suffix.
             return Test_KRPRF_MakeProfNameKoker5(l, WT(f, "K300/200/20/15/35HF"), 48, "K", 300.0, 200.0, 20.0, 15.0, 35.0, 0, 1,
                                                  0);
         }},
        {"KRPRF_MakeProfNameRaat",
         [](TestLog* l, bool f) {
             // No prefix text is passed, so "RAAT-HEM" has to come from the library. The 0.0 adds
             // no fourth number to the name; compare the four-number RAAT name in the next test.
             return Test_KRPRF_MakeProfNameRaat(l, WT(f, "RAAT-HEM400-200-100"), 48, 25, 400.0, 200.0, 100.0, 0.0, 0);
         }},
        // Halfway along a taper from 100 x 200 to 300 x 100: 200 x 150.
        {"KRPRF_MakeProfNameVerlI",
         [](TestLog* l, bool f) {
             // The arguments run per dimension, not per end: heights 100 and 300, then widths 200
             // and 100. At 0.5 this gives 100 + 0.5 x 200 = 200 and 200 - 0.5 x 100 = 150.
             return Test_KRPRF_MakeProfNameVerlI(l, WT(f, "I=200.0/150.0/12.0/15.0/20.0"), 48, 100.0, 300.0, 200.0, 100.0, 0.5,
                                                 12.0, 15.0, 20.0, 1.0);
         }},
        // Metres times 1000.
        {"KRPRF_MakeProfNameVerlopendI",
         [](TestLog* l, bool f) {
             // 0.2 x 1000 = 200.0 and 0.012 x 1000 = 12.0, so the text must equal that of the row
             // above.
             return Test_KRPRF_MakeProfNameVerlopendI(l, WT(f, "I=200.0/150.0/12.0/15.0/20.0"), 48, 0.2, 0.15, 0.012, 0.015, 0.02,
                                                      1000.0);
         }},
    });
}

// Where a function has several results, W alters one of them and the rest stay right, so the
// failing run hangs on that single value. The angle in the last row is two thin legs added up in
// full: (150 + 120) x 12^3 / 3 = 155520.
TEST_F(ProfielDbWrappers, CastellatedIntegratedAndBoxes) {
    Draai({
        // HEA400 is 390 high.
        {"KRPRF_raat_afm",
         [](TestLog* l, bool f) {
             // The expected 200, 100 and 125 are the numbers that follow HEA400 in the name. The
             // height 390 is passed in separately, since it differs from the 400 in the name.
             return Test_KRPRF_raat_afm(l, "RAAT-HEA400-200-100-125", W(f, 200.0), 100.0, 125.0, "HEA400", 7, 390.0, 0, TOL);
         }},
        {"KRPRF_Raatligger_Steek_Gaten",
         [](TestLog* l, bool f) { return Test_KRPRF_Raatligger_Steek_Gaten(l, 22, 50.0, 100.0, W(f, 100.0), 300.0, 1, TOL); }},
        {"KRPRF_raat_ber_Agemiddeld",
         [](TestLog* l, bool f) {
             return Test_KRPRF_raat_ber_Agemiddeld(l, 400.0f, 180.0f, 13.5f, 8.6f, 21.0f, 6738.0f, 0.0f, W(f, 7592.0f), TOL);
         }},
        // The bottom plate 300 / 200 on either side of the web, under a top flange of HEB300 (300).
        {"KRPRF_Intlig_Get_BovenEnOnderplaatBreedte",
         [](TestLog* l, bool f) {
             return Test_KRPRF_Intlig_Get_BovenEnOnderplaatBreedte(l, "IFB150-300/200*10+HEB300", W(f, 300.0), 300.0, 200.0, TOL);
         }},
        {"KRPRF_Intlig_IsRandligNameType",
         [](TestLog* l, bool f) {
             return Test_KRPRF_Intlig_IsRandligNameType(l, "IFB150-300/200*10+HEB300", 18, W(f, 300.0), 200.0, 0, 2, TOL);
         }},
        // Section 10 to 15 with an opening from 12 up: 2 remains.
        {"KRPRF_ReduceerHoogteMetSparing",
         [](TestLog* l, bool f) { return Test_KRPRF_ReduceerHoogteMetSparing(l, 10.0, 15.0, 12.0, 20.0, W(f, TRUE), 2.0, TOL); }},
        // Inside 400 x 300 less four corners of inner radius 40 - 20: 120000 - (4 - pi) 20^2.
        {"KRPRF_K_A_intern",
         [](TestLog* l, bool f) {
             // The inner sizes are 440 - 2 x 20 = 400 and 340 - 2 x 20 = 300. The 400.0 in the
             // expression is the inner radius squared, 20 x 20, not the inner width; the corners
             // take off about 343, which leaves about 119657.
             return Test_KRPRF_K_A_intern(l, 440.0, 340.0, 20.0, 40.0, 0.0, W(f, 120000.0 - (4.0 - M_PI) * 400.0), TOL);
         }},
        {"KRPRF_Koker_It_Simpel",
         [](TestLog* l, bool f) { return Test_KRPRF_Koker_It_Simpel(l, 300.0f, 100.0f, 200.0f, 150.0f, W(f, 6.5e8f), TOL); }},
        // Open thin-walled part: d t^3 / 3 = 120 x 1728 / 3.
        {"KRPRF_OpenSection_It",
         [](TestLog* l, bool f) { return Test_KRPRF_OpenSection_It(l, 120.0, 12.0, W(f, 69120.0), TOL); }},
        {"KRPRF_Hoekstaal_It",
         [](TestLog* l, bool f) { return Test_KRPRF_Hoekstaal_It(l, 150.0, 120.0, 12.0, 0.0, W(f, 155520.0), TOL); }},
    });
}

}  // namespace
