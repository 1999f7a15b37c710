// The loads library's stored suite, run as the variant loop runs it: the library initialised with
// code variant 2 and then 4, the sequence looked up by name, one log per variant in the
// unit-testing folder, every stored case passing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "plat_krbel_dlls.h"
#include "plat_krlib.h"
#include "suite_log.h"

namespace {

using krsuite::Tel;

class SuiteKrbel : public krsuite::SuiteTest {
protected:
    void SetUp() override {
        krsuite::SuiteTest::SetUp();
        record_.Size = sizeof record_;
    }
    void TearDown() override {
        Desel_Last_Dlls(&record_);
        KRLIB_SetNormLast(0);
        krsuite::SuiteTest::TearDown();
    }
    // Runs the sequence for one variant; answers the log's text.
    std::string Run(int16_t variant) {
        EXPECT_EQ(Init_Last_Dlls(nullptr, variant, &record_), 1);
        return RunSuite("RunSuite_KRBEL", nullptr, "1bel-unittest-%d.log.htm", variant);
    }

    STR_LAST_DLL_INFO record_{};
};

// The stored cases per variant: 328 under the Dutch annex, 296 under the recommended values (the
// pressure coefficients of duopitch roofs 45 and 43 of them).
TEST_F(SuiteKrbel, EveryStoredCasePassesUnderBothVariantsInALogOfItsOwn) {
    struct {
        int16_t variant;
        int cases, t74;
        const char* t74Naam;
    } const runs[] = {{2, 328, 45, "NA1_P14_T7_4"}, {4, 296, 43, "EN1_P14_T7_4"}};
    for (const auto& r : runs) {
        SCOPED_TRACE(r.variant);
        const std::string tekst = Run(r.variant);
        EXPECT_EQ(log_->aantalFAIL, 0);
        EXPECT_EQ(log_->aantalOK, r.cases);
        EXPECT_NE(tekst.find("Conclusie: GOED"), std::string::npos);
        // The pressure-coefficient cases, each one header in the log.
        EXPECT_EQ(Tel(tekst, "[TESTPROC_" + std::string(r.t74Naam) + "-test-"), r.t74);
    }
    // Both variants have a branch in every group: no warning.
    EXPECT_TRUE(Boxes().empty());
    // The first log stays beside the second.
    char pad[260];
    TestLog_MakeLogPath("1bel-unittest-%d.log.htm", 2, pad, sizeof pad);
    EXPECT_TRUE(std::filesystem::exists(win32::HostPath(pad)));
}

// Under the old Dutch codes (variant 1) the sequence skips the EN 1990, EN 1991-1-1 and fire
// suites and logs only the cases of variant 1: 1 (2006 check) + 70 (general: 1 + 5 + 3 + 12 + 1 +
// 3 + 2 + 2 + 12 + 16 + 4 + 4 + 5) + 2 (wind: the two areas) + 37 (snow: 1 + 1 + 10 + 6 + 7 + 1 +
// 1 + 3 + 2 + 2 + 3) + 1 (water: the limit angle) = 111, whatever the library answers to them.
// The drift coefficient alone has no branch for it: one warning.
TEST_F(SuiteKrbel, VariantOneSkipsTheGeneralAndFireSuites) {
    const std::string tekst = Run(1);
    EXPECT_EQ(log_->aantalOK + log_->aantalFAIL, 111);
    for (const char* naam : {"[TESTPROC_NA0_", "[TESTPROC_EN0_", "[TESTPROC_EN1_P11_", "[TESTPROC_EN1_P12_"})
        EXPECT_EQ(tekst.find(naam), std::string::npos) << naam;
    EXPECT_NE(tekst.find("[TESTPROC_KRBEL_Check_EN2006-test-1]"), std::string::npos);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_NE(Boxes()[0].text.find("QN warning: FALSE\nFile "), std::string::npos);
    EXPECT_NE(Boxes()[0].text.find("TEST_EN1_P13.cpp\nLine "), std::string::npos);
    EXPECT_NE(Boxes()[0].text.find("Description Unknown Eurocode NA"), std::string::npos);
}

// Every suite function of the sequence's order is entered under its name.
TEST_F(SuiteKrbel, TheOrderOfSuiteFunctionsIsRegistered) {
    for (const char* naam : {"TEST_KRBEL", "TEST_EN0", "TEST_EN1_P11", "TEST_EN1_P12", "TEST_EN1_P14", "TEST_EN1_P13",
                             "TEST_EN1_P13_WaterAccumulatie"})
        EXPECT_NE(KrSuite_Find(naam), nullptr) << naam;
}

}  // namespace
