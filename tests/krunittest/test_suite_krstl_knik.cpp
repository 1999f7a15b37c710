// The steel routines of member buckling (6.3 with Annex B), the Dutch annex's load spreading,
// deflection, buckling lengths and NB.NB, and plate buckling: run for code variants 2 and 4 as the
// steel sequence runs them, into one log each, every stored case passing.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "KRSTL.h"
#include "plat_krbel_dlls.h"
#include "plat_krlib.h"
#include "suite_log.h"

namespace {

using krsuite::Tel;

constexpr const char* kRoutines[] = {
    "TESTMAIN_EN3P11_63",           "TESTMAIN_NA3P11_65",   "TESTMAIN_NA3P11_72_Verplaatsing",
    "TESTMAIN_NA3P11_72_Doorbuiging", "TESTMAIN_NA3P11_NB_NA", "TESTMAIN_NA3P11_NB_NB",
    "TESTMAIN_EN3P15_4",            "TESTMAIN_NA3P15_5",    "TESTMAIN_EN3P18_1",
};

// The routines as one sequence of their own, in a log of their own.
BOOL KnikAlle(TestLog* log, void* record) {
    int vlag = 0;
    KrSuite_Volgorde(log, "3stl-knik-%d.log.htm", KRLIB_GetNormStaal(), &vlag, [&] {
        bool ok = true;
        for (const char* naam : kRoutines) {
            EXPECT_NE(KrSuite_Find(naam), nullptr) << naam;
            ok = KrSuite_Run(log, naam, record) != 0 && ok;
        }
        return ok;
    });
    return TRUE;
}
KR_SUITE_REGISTER(TEST_KRSTL_Knik_Alle, KnikAlle);

class SuiteKrstlKnik : public krsuite::SuiteTest {
protected:
    void SetUp() override {
        krsuite::SuiteTest::SetUp();
        staal_.Size = sizeof staal_;
        last_.Size = sizeof last_;
    }
    void TearDown() override {
        Desel_Staal_Dlls(&staal_);
        Desel_Last_Dlls(&last_);
        KRLIB_SetNormStaal(0);
        KRLIB_SetNormStaal_isUnitTesting(false);
        KRLIB_SetNormLast(0);
        krsuite::SuiteTest::TearDown();
    }
    // The routines in the sequence's order under one variant, the steel and the loads library
    // initialised with it; answers the log's text, every failed case reported with its header.
    std::string Run(int16_t variant) {
        Desel_Staal_Dlls(&staal_);
        Desel_Last_Dlls(&last_);
        KRLIB_SetNormStaal(variant);
        KRLIB_SetNormLast(variant);
        KRLIB_SetNormStaal_isUnitTesting(true);
        EXPECT_EQ(Init_Staal_Dlls(nullptr, variant, &staal_), 1);
        EXPECT_EQ(Init_Last_Dlls(nullptr, variant, &last_), 1);
        return RunSuite("TEST_KRSTL_Knik_Alle", &staal_, "3stl-knik-%d.log.htm", variant);
    }
    STR_STAAL_DLL_INFO staal_{};
    STR_LAST_DLL_INFO last_{};
};

// Variant 2: 304 buckling cases, 7 of figure NB.10, 1 + 9 of 7.2, 25 of NB.NA, 126 of NB.NB,
// 24 + 6 + 1 of plate buckling and the chord ratio (503); variant 4 the same with the 2 cases of
// NB.NB under the recommended values (379).
TEST_F(SuiteKrstlKnik, EveryStoredCasePassesUnderBothVariants) {
    struct {
        int16_t variant;
        int cases, nbnbAlpha;
    } const runs[] = {{2, 503, 4}, {4, 379, 1}};
    for (const auto& r : runs) {
        SCOPED_TRACE(r.variant);
        const std::string tekst = Run(r.variant);
        EXPECT_EQ(log_->aantalFAIL, 0);
        EXPECT_EQ(log_->aantalOK, r.cases);
        EXPECT_EQ(Tel(tekst, "[TESTPROC_EN3_P11_6_3_1_3_h2-test-"), 80);
        EXPECT_EQ(Tel(tekst, "[TESTPROC_NA3_P11_Bijlage_NB_NB_4_2_h2_alpha-test-"), r.nbnbAlpha);
        EXPECT_EQ(Tel(tekst, "Unknown Eurocode NA"), 0);
    }
    EXPECT_TRUE(Boxes().empty());
}

// Outside 2 and 4 the deflection limits run nothing, the displacement case under variant 1 checks
// the fall-back limits 1, and the NB.NB guard runs nothing: variant 1 warns, variant 3 in unit-test
// mode does not.
TEST_F(SuiteKrstlKnik, OtherVariantsRunTheFallBackDisplacementCaseAndNoNbNbCase) {
    for (int16_t v : {1, 3}) {
        SCOPED_TRACE(v);
        KRLIB_SetNormStaal(v);
        KRLIB_SetNormLast(v);
        KRLIB_SetNormStaal_isUnitTesting(true);
        std::memset(log_, 0, sizeof *log_);
        krlib::OpenQuarnTestRefOutput();
        EXPECT_EQ(KrSuite_Find("TESTMAIN_NA3P11_72_Doorbuiging")(log_, nullptr), TRUE);
        EXPECT_EQ(KrSuite_Find("TESTMAIN_NA3P11_NB_NB")(log_, nullptr), TRUE);
        EXPECT_EQ(log_->aantalOK + log_->aantalFAIL, 0);
        if (v == 1) {  // variant 3 skips the clause block and never reaches the displacement case
            EXPECT_EQ(KrSuite_Find("TESTMAIN_NA3P11_72_Verplaatsing")(log_, nullptr), TRUE);
            EXPECT_EQ(log_->aantalOK, 1);
        }
        const std::string uit = krlib::QuarnTestRefOutputText();
        krlib::CloseQuarnTestRefOutput();
        EXPECT_EQ(uit.find("Unknown Eurocode NA") != std::string::npos, v == 1) << uit;
    }
}

}  // namespace
