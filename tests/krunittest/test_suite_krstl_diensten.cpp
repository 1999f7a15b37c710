// The steel library's stored fire suites (partial factors, material, member resistance and the
// fire-design services) and its capacity and material services, run for code variants 2 and 4
// into the steel log of the variant.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "KRSTL.h"
#include "QnFolders.h"
#include "plat_krbel_dlls.h"
#include "plat_krlib.h"
#include "plat_krprf.h"
#include "suite_log.h"

namespace {

// A routine of the steel sequence and the number of cases its stored tables hold for a run
// under variant 2 or 4, counted in the tables: 2; 1 + 1; 14 x 3 + 16 + 15 + 5 + 28 + 1 + 6 + 1
// + 15; 6 + 4 + 5 + 6 + 5 + 4 + 5 + 10 + 2 + 14 + 5 + 2 + 4 + 3 + 5 + 3 + 9; and for the services
// 14 x 4 + 1 + 14 + 1 + 4 + 5 + 5 + 15 + 5 + 5 + 3, with 3 insulation and 3 Dividared cases; the
// capacities 5 + 3 + 5 + 6 + 6 + 12 + 2 + 15 + 19 + 13 + 1 + 9; the stresses 4 + 4 + 5 + 10 + 5
// + 11 + 15; the deflections 9 + 1 + 2; the welds 2 + 4 + 3 + 3 + 3 + 5 + 15; the restraints
// 27 + 4 + 7 + 5 + 6 + 4; the member services 6 + 8 + 8 + 3 + 5; the bottom plate 7 + 4 + 1 + 5
// and 9 + 2 + 6; the integrated beams 3 checks + 48 cases, and with the Dividared profiles
// 1 + (6 + 1) counts of the database checks.
// The tee of the castellated beam runs under variant 2 alone.
struct Routine {
    const char* naam;
    int gevallen2, gevallen4;
};
constexpr Routine kBrand[] = {
    {"TESTMAIN_EN3P12_2", 2, 2},
    {"TESTMAIN_NA3P12_2", 2, 2},
    {"TESTMAIN_EN3P12_3", 129, 129},
    {"TESTMAIN_EN3P12_4", 92, 92},
    {"TESTMAIN_STL_brand_Algemeen", 114, 114},
    {"TESTMAIN_STL_STLBPCAP", 96, 96},
    {"TESTMAIN_STL_spanningen", 54, 54},
    {"TESTMAIN_STL_doorbuiging", 12, 12},
    {"TESTMAIN_STL_lassen", 35, 35},
    {"TESTMAIN_STL_kip", 53, 53},
    {"TESTMAIN_STL_raat", 1, 0},
    {"TESTMAIN_STL_diversen", 30, 30},
    {"TESTMAIN_STL_ECCS83", 17, 17},
    {"TESTMAIN_STL_brand_TNO2002", 17, 17},
    {"TESTMAIN_STL_Dividared", 51, 51},
};
// The database checks of the Dividared routine count: the strength-plane check 1, the fire-plane
// check 6 profiles + 1, the layered-temperature check 18 cases of 4 points + 1 (cases 9 and 20 of
// its 20 are not run): 1 + 7 + 73 = 81.
constexpr int kIso = 3, kDividared = 3, kDividaredDatabase = 1 + (6 + 1) + (18 * 4 + 1);

class StlBrandReeks : public krsuite::SuiteTest {
protected:
    void SetUp() override {
        krsuite::SuiteTest::SetUp();
        last_.Size = sizeof last_;
    }
    void TearDown() override {
        Desel_Last_Dlls(&last_);
        KRLIB_SetNormLast(0);
        krlib::SetPrgDir("");
        krsuite::SuiteTest::TearDown();
    }
    // The insulation data as a package installs them: the first version's file in the program
    // folder, the second version's in the user folder.
    void IsolatieGeinstalleerd() {
        namespace fs = std::filesystem;
        const fs::path bron = fs::path(krlib::ResourceRoot()) / "data" / "isolatie";
        krlib::SetPrgDir(bron.string() + "/");
        const fs::path gebruiker = win32::HostPath(GetUserDir());
        std::error_code ec;
        fs::create_directories(gebruiker, ec);
        fs::copy_file(bron / "qnisogeg_v2.dat", gebruiker / "qnisogeg_v2.dat", fs::copy_options::overwrite_existing, ec);
        EXPECT_FALSE(ec) << gebruiker;
    }
    STR_LAST_DLL_INFO last_{};

    // Runs the routines into the steel log of the variant with the product family given;
    // answers the log's text.
    std::string Draai(int16_t variant, int familie) {
        const bool dividared = KRPRF_IsMDBmetDividared() == 1;
        auto* info = static_cast<STR_STAAL_DLL_INFO*>(KRLIB_GetNormFnPointer(3));
        EXPECT_NE(info, nullptr);
        EXPECT_EQ(Init_Staal_Dlls(nullptr, variant, info), 1);
        EXPECT_EQ(Init_Last_Dlls(nullptr, variant, &last_), 1);  // the deflection limits read its variant
        const int voor = QN_SettingGetCurrentFamilie();
        KRLIB_SetCurrentFamilie(familie);
        char pad[260] = {};
        TestLog_MakeLogPath("3stl-unittest-%d.log.htm", variant, pad, sizeof pad);
        int vlag = 0;
        TestLog_Open(log_, pad, &vlag);
        for (const Routine& r : kBrand) {
            SCOPED_TRACE(r.naam);
            const KrSuiteRoutine routine = KrSuite_Find(r.naam);
            EXPECT_NE(routine, nullptr);
            if (!routine) continue;
            const int ok = log_->aantalOK, fout = log_->aantalFAIL;
            EXPECT_TRUE(routine(log_, info));
            EXPECT_EQ(log_->aantalFAIL - fout, 0);
            // The cases behind the product family and the profile database.
            int extra = 0;
            if (std::string(r.naam) == "TESTMAIN_STL_brand_Algemeen")
                extra = (familie == 2 ? kIso : 0) + (dividared ? kDividared : 0);
            if (std::string(r.naam) == "TESTMAIN_STL_Dividared" && dividared) extra = kDividaredDatabase;
            EXPECT_EQ(log_->aantalOK - ok, (variant == 2 ? r.gevallen2 : r.gevallen4) + extra);
        }
        TestLog_Summary(log_, &vlag);
        KRLIB_SetCurrentFamilie(voor);
        const std::string tekst = krtest::ReadTextFile(win32::HostPath(pad));
        for (size_t p = tekst.find("result=FAIL"); p != std::string::npos; p = tekst.find("result=FAIL", p + 1)) {
            const size_t kop = tekst.rfind("[TESTPROC_", p);
            ADD_FAILURE() << tekst.substr(kop, p - kop + 40);
        }
        return tekst;
    }
};

TEST_F(StlBrandReeks, VariantsTwoAndFourPassEveryCaseWithTheInsulationData) {
    IsolatieGeinstalleerd();
    for (const int16_t variant : {int16_t{2}, int16_t{4}}) {
        SCOPED_TRACE(variant);
        const std::string tekst = Draai(variant, 2);
        EXPECT_EQ(krsuite::Tel(tekst, "[TESTPROC_KRSTL_Brand_InitIsoData-test-"), 3);
        EXPECT_NE(tekst.find("productfamilie 2: productfamilie 2, gevallen uitgevoerd"), std::string::npos);
        // The two layered-temperature cases whose expected values rest on rows without known
        // fire-test values are named, with their reason.
        for (const char* geval : {"Geval 9 van KRSTL_Brand_Gelaagd_Bepaling_Temperatuur (Dividared H400/22/40, 120 min)",
                                  "Geval 20 van KRSTL_Brand_Gelaagd_Bepaling_Temperatuur (Dividared H265/18/30, 30 min)"})
            EXPECT_NE(tekst.find(std::string(geval) + " niet uitgevoerd: de verwachte temperaturen volgen uit tabelrijen "
                                                      "zonder bekende proefwaarden"),
                      std::string::npos)
                << geval;
    }
}

TEST_F(StlBrandReeks, AnotherProductFamilySkipsTheInsulationCasesAndSaysSo) {
    const std::string tekst = Draai(2, 5);
    EXPECT_EQ(tekst.find("KRSTL_Brand_InitIsoData-test-"), std::string::npos);
    EXPECT_NE(tekst.find("productfamilie 2: productfamilie 5, gevallen niet uitgevoerd"), std::string::npos);
}

// The ten hand-written fire checks of the driver count once each; every heating check runs
// variants 2 and 4 and puts the variant back.
TEST_F(StlBrandReeks, FireChecksDriverCountsTenChecksAndRestoresTheVariant) {
    auto* info = static_cast<STR_STAAL_DLL_INFO*>(KRLIB_GetNormFnPointer(3));
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(Init_Staal_Dlls(nullptr, 2, info), 1);
    ASSERT_EQ(Init_Last_Dlls(nullptr, 2, &last_), 1);
    char pad[260] = {};
    TestLog_MakeLogPath("3stl-unittest-%d.log.htm", 2, pad, sizeof pad);
    int vlag = 0;
    TestLog_Open(log_, pad, &vlag);
    const KrSuiteRoutine driver = KrSuite_Find("TESTMAIN_STL_brand_Temperaturen");
    ASSERT_NE(driver, nullptr);
    EXPECT_TRUE(driver(log_, info));
    EXPECT_EQ(log_->aantalOK, 10);
    EXPECT_EQ(log_->aantalFAIL, 0);
    EXPECT_EQ(KRLIB_GetNormStaal(), 2);
    EXPECT_EQ(KRLIB_GetNormLast(), 2);
    TestLog_Summary(log_, &vlag);
    const std::string tekst = krtest::ReadTextFile(win32::HostPath(pad));
    EXPECT_NE(tekst.find("[TESTPROC_KRSTL_Brand_Bep_ToenameStaalTemp-test-1 (Norm=2)]"), std::string::npos);
    EXPECT_NE(tekst.find("[TESTPROC_KRSTL_Brand_Bereken_Brandwerendheid-test-2 (Norm=2)]"), std::string::npos);
    EXPECT_EQ(tekst.find("bTestResult"), std::string::npos);  // headers alone
}

}  // namespace
