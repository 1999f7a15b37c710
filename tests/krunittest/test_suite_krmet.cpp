// The masonry and timber libraries' stored suites, run as the variant loop runs them: the library
// initialised with code variant 2 and then 4, the sequence looked up by name, one log per variant
// in the unit-testing folder, every stored case passing.
#include <gtest/gtest.h>

#include <string>

#include "kren6.h"
#include "plat_krbel_dlls.h"
#include "plat_krhou.h"
#include "plat_krlib.h"
#include "suite_log.h"

namespace {

using krsuite::Tel;

class SuiteKrmetKrhou : public krsuite::SuiteTest {
protected:
    void SetUp() override {
        krsuite::SuiteTest::SetUp();
        hout_.Size = sizeof hout_;
        last_.Size = sizeof last_;
    }
    void TearDown() override {
        Desel_Metselwerk_Dlls(&met_);
        Desel_Hout_Dlls(&hout_);
        Desel_Last_Dlls(&last_);
        KRLIB_SetNormMetselwerk(0);
        KRLIB_SetNormMetselwerk_isUnitTesting(false);
        KRLIB_SetNormHout(0);
        KRLIB_SetNormHout_isUnitTesting(false);
        KRLIB_SetNormLast(0);
        krsuite::SuiteTest::TearDown();
    }
    std::string RunMet(int16_t variant) {
        KRLIB_SetNormMetselwerk(variant);
        KRLIB_SetNormMetselwerk_isUnitTesting(true);
        EXPECT_EQ(Init_Metselwerk_Dlls(0, variant, &met_), 1);
        return RunSuite("RunSuite_KRMET", &met_, "6met-unittest-%d.log.htm", variant);
    }
    // As the entry runs it: the timber library and then the loads library with the variant.
    std::string RunHou(int16_t variant) {
        KRLIB_SetNormHout_isUnitTesting(true);
        EXPECT_EQ(Init_Hout_Dlls(nullptr, variant, &hout_), 1);
        EXPECT_EQ(Init_Last_Dlls(nullptr, variant, &last_), 1);
        return RunSuite("RunSuite_KRHOUT", &hout_, "5hou-unittest-%d.log.htm", variant);
    }

    dll_met_info met_{};
    STR_HOUT_DLL_INFO hout_{};
    STR_LAST_DLL_INFO last_{};
};

// Masonry: 235 cases under the Dutch annex and 275 under the recommended values, each with the
// release case (the counts of the suite's step table: 15 and 35 cases of each gamma_M group, the
// 25 initial shear strengths of variant 4 alone).
TEST_F(SuiteKrmetKrhou, EveryStoredMasonryCasePassesUnderBothVariants) {
    struct {
        int16_t variant;
        int cases, gamma, fvk0;
    } const runs[] = {{2, 236, 15, 0}, {4, 276, 35, 25}};
    for (const auto& r : runs) {
        SCOPED_TRACE(r.variant);
        const std::string tekst = RunMet(r.variant);
        EXPECT_EQ(log_->aantalFAIL, 0);
        EXPECT_EQ(log_->aantalOK, r.cases);
        EXPECT_NE(tekst.find("Conclusie: GOED"), std::string::npos);
        EXPECT_EQ(Tel(tekst, "[TESTPROC_NA6_P11_2_4_3-test-"), r.gamma);
        EXPECT_EQ(Tel(tekst, "[TESTPROC_NA6_P11_3_6_2_h6_CEN-test-"), r.fvk0);
    }
    EXPECT_TRUE(Boxes().empty());
}

// Variant 3 runs the shared branch of the recommended values except for the initial shear
// strengths and the effective-height limit (25 and 1 cases of variant 4): 249 and the release
// case, without a warning.
TEST_F(SuiteKrmetKrhou, MasonryVariantThreeLeavesOutTheGroupsOfVariantFourAlone) {
    const std::string tekst = RunMet(3);
    EXPECT_EQ(log_->aantalOK + log_->aantalFAIL, 250);
    EXPECT_EQ(tekst.find("[TESTPROC_NA6_P11_3_6_2_h6_CEN-"), std::string::npos);
    EXPECT_EQ(tekst.find("[TESTPROC_NA6_P11_5_5_1_1_h5-"), std::string::npos);
    EXPECT_TRUE(Boxes().empty());
}

// Timber: 221 cases under the Dutch annex, 219 under the recommended values (the two
// load-duration cases run under variants 1 and 2 only; in a self-test run the others give no
// warning).
TEST_F(SuiteKrmetKrhou, EveryStoredTimberCasePassesUnderBothVariants) {
    struct {
        int16_t variant;
        int cases, duur;
    } const runs[] = {{2, 221, 2}, {4, 219, 0}};
    for (const auto& r : runs) {
        SCOPED_TRACE(r.variant);
        const std::string tekst = RunHou(r.variant);
        EXPECT_EQ(log_->aantalFAIL, 0);
        EXPECT_EQ(log_->aantalOK, r.cases);
        EXPECT_NE(tekst.find("Conclusie: GOED"), std::string::npos);
        EXPECT_EQ(Tel(tekst, "[TESTPROC_EN5_P11_Bepaal_2_3_1_2_Tabel_2_2_DurationClass-test-"), r.duur);
        // The compression-perpendicular case of the first row runs twice and counts twice.
        EXPECT_EQ(Tel(tekst, "[TESTPROC_EN5_P11_Bepaal_6_1_5_frm_6_3_ToetsDrukLoodrechtDoorsnede-test-"), 5);
    }
    EXPECT_TRUE(Boxes().empty());
}

// Outside a self-test run a timber variant other than 1 and 2 gives the warning of an unknown
// annex from the duration-class function, and runs none of its cases.
TEST_F(SuiteKrmetKrhou, TheDurationClassWarnsOutsideASelfTestOnly) {
    const KrSuiteRoutine duur = KrSuite_Find("TEST_EN5P11_2_DurationClass");
    ASSERT_NE(duur, nullptr);
    KRLIB_SetNormHout(4);
    KRLIB_SetNormHout_isUnitTesting(true);
    EXPECT_EQ(duur(log_, nullptr), TRUE);
    EXPECT_TRUE(Boxes().empty());
    KRLIB_SetNormHout_isUnitTesting(false);
    EXPECT_EQ(duur(log_, nullptr), TRUE);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_NE(Boxes()[0].text.find("TEST_EN5P11_2.cpp\nLine "), std::string::npos);
    EXPECT_NE(Boxes()[0].text.find("Description Unknown Eurocode NA"), std::string::npos);
    EXPECT_EQ(log_->aantalOK + log_->aantalFAIL, 0);
}

// Every suite function of the timber sequence's order is entered under its name, and the masonry
// suite function beside its sequence.
TEST_F(SuiteKrmetKrhou, TheSuiteFunctionsAreRegistered) {
    for (const char* naam : {"TEST_KRHOUT_Hulpfuncties", "TEST_EN5P11_2", "TEST_EN5P11_3", "TEST_EN5P11_6", "TEST_EN5P11_7",
                             "TEST_KRHOUT_EN5Hulpfuncties", "TEST_EN6_P11"})
        EXPECT_NE(KrSuite_Find(naam), nullptr) << naam;
}

}  // namespace
