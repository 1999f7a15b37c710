// The generated wrappers as a whole: how many per tested library, the counter entry of each, the
// log of one wrapper line by line, and the wrappers whose tables ask for something particular.
#include <map>
#include <set>
#include <string>
#include <utility>

#include "EN10025.h"
#include "FunctieNamen.h"
#include "StlTypen.h"
#include "plat_krbet_records.h"
#include "wrapper_gevallen.h"

namespace {

using krwrap::Geval;
using krwrap::W;

TEST(WrapperRegister, CountsPerLibraryAndOwnCounterEntries) {
    // The family tables counted by hand: geometry and loads 7 KRSTL, 3 KRUTL, 22 KRBEL and 1 KRBET
    // rows; the four concrete tables 56 + 56 + 50 + 68 = 230 KRBET; the six steel tables
    // 32 + 50 + 40 + 28 + 36 + 32 = 218 KRSTL. Then masonry 60 KRMET, timber 66 KRHOUT, the own and
    // utility functions 33 KRUTL, 5 QNMFC, 7 KRIO, 4 KRKDOLIB, 2 KRREK, 2 KRBET_UI, 6 KRLIB, 1 KRGEW
    // and 1 KRDLGDLL; profiles 62 + 68 = 130 KRPRF; concrete services 67 KRBET; loads 33 KRBEL; the
    // steel annex, services and connections 45 + 25 + 29 + 36 + 35 + 34 = 204 KRSTL: 1,102 in all.
    std::map<int, int> perBibliotheek;
    std::set<std::pair<int, int>> entries;
    // The wrappers that count at a number whose name in the table is empty.
    const std::set<std::string> zonderNaam = {"KRPRF_StaalBetonBuis_A",
                                              "KRSTL_IntLig_BepaalAfstandOplegDwarskrachtTotRand",
                                              "KRSTL_IntLig_BepalingOpleglengteKanaalPlaatVloer",
                                              "KRSTL_IntLig_BepalingArm",
                                              "KRSTL_IntLig_BepaalRekenOplegBreedte",
                                              "KRVRB_BepMaxLasdikteFactorVolplastisch"};
    int families = 0, totaal = 0;
    const KRAPP_WrapperFamilie* f = KRAPP_WrapperFamilies(&families);
    EXPECT_EQ(families, 24);
    for (int i = 0; i < families; ++i) {
        int n = 0;
        const KRAPP_WrapperInfo* w = f[i].wrappers(&n);
        for (int j = 0; j < n; ++j) {
            ++perBibliotheek[w[j].bibliotheek];
            ++totaal;
            // Each wrapper counts in the entry whose number carries its tested function's name.
            if (zonderNaam.count(w[j].naam))
                EXPECT_STREQ(KRAPP_FunctieNaam(w[j].bibliotheek, w[j].functie), "") << w[j].naam;
            else
                EXPECT_STREQ(KRAPP_FunctieNaam(w[j].bibliotheek, w[j].functie), w[j].naam);
            EXPECT_TRUE(entries.insert({w[j].bibliotheek, w[j].functie}).second) << w[j].naam;
        }
    }
    EXPECT_EQ(perBibliotheek[21], 7 + 218 + 204);  // KRSTL: 429
    EXPECT_EQ(perBibliotheek[16], 1 + 230 + 67);   // KRBET: 298
    EXPECT_EQ(perBibliotheek[0], 130);             // KRPRF
    EXPECT_EQ(perBibliotheek[24], 66);             // KRHOUT
    EXPECT_EQ(perBibliotheek[26], 60);             // KRMET
    EXPECT_EQ(perBibliotheek[14], 22 + 33);        // KRBEL: 55
    // The module library's own functions, 56, under the libraries of their sources.
    EXPECT_EQ(perBibliotheek[1] + perBibliotheek[11] + perBibliotheek[3] + perBibliotheek[2] + perBibliotheek[4] +
                  perBibliotheek[17],
              56);
    EXPECT_EQ(perBibliotheek[1], 3 + 33);  // KRUTL
    EXPECT_EQ(perBibliotheek[12], 6);      // KRLIB
    EXPECT_EQ(perBibliotheek[18], 1);      // KRDLGDLL
    EXPECT_EQ(perBibliotheek[15], 1);      // KRGEW
    EXPECT_EQ(totaal, 1102);
    EXPECT_EQ(krwrap::Info("BepaalLijnLengte")->functie, 56);
    EXPECT_EQ(krwrap::Info("BepaalLijnLengte3D")->functie, 57);
    EXPECT_EQ(krwrap::Info("CalculateDistanceFromPointToLine")->functie, 6);
    EXPECT_EQ(krwrap::Info("KRPRF_StaalBetonBuis_A")->functie, 140);
    EXPECT_EQ(krwrap::Info("KRVRB_BepMaxLasdikteFactorVolplastisch")->functie, 526);
}

class WrapperLog : public krwrap::WrapperTabel {
protected:
    static std::string R(const std::string& s, size_t breedte) {
        return std::string(breedte > s.size() ? breedte - s.size() : 0, ' ') + s;
    }
    static std::string Regel(const std::string& type, const std::string& naam, const std::string& waarde,
                             const std::string& rest) {
        return R(type, 30) + " " + R(naam, 30) + " " + R(waarde, 18) + " " + rest + "\r\n";
    }
};

TEST_F(WrapperLog, OneWrapperLineByLine) {
    // EN 10025-2 Table 7, S355 at 10 mm: 355 and 470 N/mm2; the expected fy 300 is wrong.
    EXPECT_FALSE(Test_EN10025_2_Tabel_7(log_, STLSPEC_EN10025, STLSRT_S_355, 10.0f, 300.0f, 470.0f,
                                        ART_EN10025_2_TABEL_7, true, 0.001));
    TestLog_Summary(log_, &schakelaar_);
    const std::string verwacht =
        " \r\n" + std::string(61, '-') + "\r\n[TESTPROC_EN10025_2_Tabel_7-test-1]\r\n[input]\r\n" +
        Regel("enum STLSPEC_NORM", "var_eNormStaalSpec", "10025", "i   eNormStaalSpec") +
        Regel("enum STLSRT", "var_eStaalSoort", "3", "i   eStaalSoort") +
        Regel("float", "var_t", "10.000000", "i   t [mm]") + "[output]\r\n" +
        Regel("float", "test_fy", "355.000000", "(result=FAIL, should be=        300.000000)") +
        Regel("float", "test_fu", "470.000000", "(result=OK)") +
        Regel("enum STL_LIT_ART", "test_art", std::to_string(ART_EN10025_2_TABEL_7), "(result=OK)") +
        Regel("BOOL", "test_rcode", "1", "(result=OK)") + "[result]\r\n" +
        Regel("BOOL", "bTestResult", "0", "(result=FAIL, should be=                 1)");
    EXPECT_NE(Inhoud().find(verwacht), std::string::npos) << Inhoud();
}

TEST_F(WrapperLog, CodeVariantInTheHeader) {
    // A loads-code wrapper heads its test with the loads code, a concrete one with the concrete
    // code, a steel one with none. Snow on a roof of 20 degrees: mu1 = 0.8 (Table 5.2).
    KRLIB_SetNormLast(2);
    KRLIB_SetNormBeton(4);
    Test_EN1_P13_T5_2(log_, 20.0, 0.8, 0.001);
    // 3.1.1 Table 3.1: fctm = 0.30 fck^(2/3) = 0.30 x 30^(2/3) = 2.8965.
    Test_EN2_P11_3_1_1_fctm(log_, 30.0, 2.8965, 0.001);
    Test_EN3_P11_6_3_1_2_h1_lambda_0(log_, 0.2f, 0.001);
    const std::string log = Inhoud();
    EXPECT_NE(log.find("[TESTPROC_EN1_P13_T5_2-test-1 (Norm=2)]"), std::string::npos);
    EXPECT_NE(log.find("[TESTPROC_EN2_P11_3_1_1_fctm-test-1 (Norm=4)]"), std::string::npos);
    EXPECT_NE(log.find("[TESTPROC_EN3_P11_6_3_1_2_h1_lambda_0-test-1]"), std::string::npos);
    // A wrapper without inputs writes "[input]" directly followed by "[output]".
    EXPECT_NE(log.find("[TESTPROC_EN3_P11_6_3_1_2_h1_lambda_0-test-1]\r\n[input]\r\n[output]\r\n"), std::string::npos);
}

TEST_F(WrapperLog, ParticularRows) {
    // A BOOL input handed over as a truth value is logged as received: 5.
    // 2.4.2.5(2): gamma_c with kf = 1.1 x 1.5 = 1.65.
    EXPECT_TRUE(Test_EN2_P11_2_4_2_5_h2_gamma_c(log_, 5, 1.5, 1.65, 0.001));
    // The prefabricated-wall thickness is seeded with the expected value: a cast-in-place wall
    // leaves it as it is, so any seed passes.
    EXPECT_TRUE(Test_EN2_P11_NA_10_9_8_h4(log_, FALSE, 123.0, 0.001));
    // The text result in a buffer of size bytes, logged as var_betonkwaliteit: fck 30 is C30/37.
    EXPECT_TRUE(Test_EN2_P11_3_1_SetBetonKwaliteit(log_, 30.0, TOESLAG_NORMAAL, 20, "C30/37", KRBET_OK, 0.001));
    EXPECT_FALSE(Test_EN2_P11_3_1_SetBetonKwaliteit(log_, 30.0, TOESLAG_NORMAAL, 20, "C25/30", KRBET_OK, 0.001));
    const std::string log = Inhoud();
    EXPECT_NE(log.find(Regel("BOOL", "var_bKfToepassen", "5", "i   bKfToepassen")), std::string::npos);
    EXPECT_EQ(log.find("var_minimaleWandDiktePrefab"), std::string::npos);
    EXPECT_NE(log.find(Regel("char", "var_betonkwaliteit", "C30/37", "(result=OK)")), std::string::npos);
    EXPECT_NE(log.find(Regel("char", "var_betonkwaliteit", "C30/37", "(result=FAIL, should be=C25/30)")),
              std::string::npos);
}

}  // namespace
