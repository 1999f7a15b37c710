// The concrete library's stored self-test sequence, run as the suite entry runs it: once for
// code variant 2 and once for 4, each into its own log in a temporary unit-testing folder.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "QnFolders.h"
#include "SuiteRegister.h"
#include "TestLog.h"
#include "krtest.h"
#include "krtest_home.h"
#include "plat_krbet_hulp.h"
#include "plat_krbet_records.h"
#include "plat_krlib.h"
#include "plat_win32.h"

bool KrbetSuite_Draai(TestLog* log, const char* naam, void* record);

namespace {

class KrbetReeks : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        QN_ResetFolderModel();
        log_ = std::make_unique<TestLog>();
        std::memset(log_.get(), 0, sizeof(TestLog));
    }
    void TearDown() override {
        QN_ResetFolderModel();
        krtest::Test::TearDown();
    }
    static std::string LogPad(int16_t variant) {
        char pad[260] = "";
        TestLog_MakeLogPath("2bet-unittest-%d.log.htm", variant, pad, sizeof pad);
        return pad;
    }

    krtest::TempHome home_;
    std::unique_ptr<TestLog> log_;
};

TEST_F(KrbetReeks, BothVariantsRunEveryCaseWithoutFailure) {
    auto* record = static_cast<STR_BETON_DLL_INFO*>(KRLIB_GetNormFnPointer(2));
    ASSERT_NE(record, nullptr);
    const KrSuiteRoutine reeks = KrSuite_Find("RunSuite_KRBET");
    ASSERT_NE(reeks, nullptr);
    const int16_t voor = KRLIB_GetNormBeton();
    for (const int16_t variant : {int16_t{2}, int16_t{4}}) {
        SCOPED_TRACE(variant);
        ASSERT_EQ(Init_Beton_Dlls(nullptr, variant, record), 1);
        std::memset(log_.get(), 0, sizeof(TestLog));
        record->bUnitTesting = 0;
        TestLog_WisNietUitgevoerd();
        reeks(log_.get(), record);
        EXPECT_EQ(record->bUnitTesting, 0);  // put back by the summary
        EXPECT_EQ(log_->totaalFAIL, 0);
        EXPECT_GT(log_->totaalOK, 0);
        const std::string pad = LogPad(variant);
        EXPECT_NE(pad.find("2bet-unittest-" + std::to_string(variant) + ".log.htm"), std::string::npos);
        const std::string inhoud = krtest::ReadTextFile(win32::HostPath(pad.c_str()));
        EXPECT_NE(inhoud.find("Aantal FOUT doorlopen testen:    0"), std::string::npos);
        EXPECT_NE(inhoud.find("Conclusie: GOED"), std::string::npos);
        // Table 3.2b has no stored value at 700 to 1000 degrees: those cases are named, not run.
        EXPECT_NE(inhoud.find("Testgeval EN2_P12_3_2_3_Tabel_3_2b bij theta = 700 niet uitgevoerd"), std::string::npos);
        // ... and counted beside OK and FAIL under the log's name: 700, 800, 900 and 1000 degrees.
        const std::vector<std::pair<std::string, int>> nietUitgevoerd{
            {"2bet-unittest-" + std::to_string(variant) + ".log.htm", 4}};
        EXPECT_EQ(TestLog_NietUitgevoerdPerLog(), nietUitgevoerd);
        EXPECT_EQ(TestLog_AantalNietUitgevoerd(), 4);
        // Every slot of the order has its suite now: none is named as absent.
        EXPECT_EQ(inhoud.find("Testroutine niet aanwezig"), std::string::npos);
        // Table 7.2N backwards: 32 mm at wk 0.3 is the row of 160 N/mm2.
        EXPECT_NE(inhoud.find("[TESTPROC_EN2_P11_7_3_3b_table_7_2_N-test-1"), std::string::npos);
        // The precast joints exist only in the Dutch annex.
        EXPECT_EQ(inhoud.find("[TESTPROC_EN2_P11_NA_10_9_8_h3") != std::string::npos, variant == 2);
        EXPECT_EQ(record->e2NormType, variant);  // put back by the suites that step it
    }
    Init_Beton_Dlls(nullptr, voor, record);
}

TEST_F(KrbetReeks, VariantOneRunsNoChapterSuite) {
    auto* record = static_cast<STR_BETON_DLL_INFO*>(KRLIB_GetNormFnPointer(2));
    ASSERT_NE(record, nullptr);
    const int16_t voor = KRLIB_GetNormBeton();
    ASSERT_EQ(Init_Beton_Dlls(nullptr, 1, record), 1);
    KrSuite_Find("RunSuite_KRBET")(log_.get(), record);
    const std::string inhoud = krtest::ReadTextFile(win32::HostPath(LogPad(1).c_str()));
    EXPECT_NE(inhoud.find("[TESTPROC_Rel_Info_KRBET"), std::string::npos);  // the release check runs
    EXPECT_EQ(inhoud.find("[TESTPROC_EN2_P11_NA_2_4_2_4_tabel_2_1N"), std::string::npos);
    EXPECT_EQ(inhoud.find("[TESTPROC_EN2_P11_12_6_1_h3"), std::string::npos);
    EXPECT_EQ(inhoud.find("[TESTPROC_EN2_P12_NA_6_1"), std::string::npos);
    EXPECT_EQ(inhoud.find("[TESTPROC_EN2_P11_7_3_2_ksi1"), std::string::npos);
    EXPECT_EQ(inhoud.find("[TESTPROC_EN2_P11_9_8_5_h3"), std::string::npos);
    // The suites 1 to 7 and 22 to 29 still run. Their stored cases hold the Eurocode answers (the
    // steel descriptions B400A to User, crack type 1), which the older codes do not give, so the
    // run is not expected to be free of failures.
    EXPECT_NE(inhoud.find("[TESTPROC_KRBET_Str2Betonkwaliteit"), std::string::npos);
    EXPECT_NE(inhoud.find("[TESTPROC_EN1536_7_1_5"), std::string::npos);
    Init_Beton_Dlls(nullptr, voor, record);
}

TEST_F(KrbetReeks, AnAbsentRoutineIsNamedAndLeavesTheResult) {
    const std::string pad = home_.Root() + "/afwezig.log.htm";
    int schakelaar = 0;
    TestLog_Open(log_.get(), pad.c_str(), &schakelaar);
    EXPECT_TRUE(KrbetSuite_Draai(log_.get(), "TEST_BESTAAT_NIET", nullptr));
    TestLog_Summary(log_.get(), &schakelaar);
    EXPECT_EQ(log_->totaalOK + log_->totaalFAIL, 0);
    EXPECT_NE(krtest::ReadTextFile(pad).find("Testroutine niet aanwezig: TEST_BESTAAT_NIET"),
              std::string::npos);
}

// The steel-number suite takes the wrapper's pass as the answer: false for the grades 0 to 8 is
// expected, so it answers false in every run while its ten cases are logged as passed.
TEST_F(KrbetReeks, SteelNumberSuiteAnswersFalseWithTenPasses) {
    auto* record = static_cast<STR_BETON_DLL_INFO*>(KRLIB_GetNormFnPointer(2));
    ASSERT_NE(record, nullptr);
    const int16_t voor = KRLIB_GetNormBeton();
    ASSERT_EQ(Init_Beton_Dlls(nullptr, 2, record), 1);
    const std::string pad = home_.Root() + "/staalnummer.log.htm";
    int schakelaar = 0;
    TestLog_Open(log_.get(), pad.c_str(), &schakelaar);
    EXPECT_FALSE(KrSuite_Run(log_.get(), "TEST_KRBET_Betonstaalnummer", record));
    TestLog_Summary(log_.get(), &schakelaar);
    EXPECT_EQ(log_->totaalOK, 10);
    EXPECT_EQ(log_->totaalFAIL, 0);
    Init_Beton_Dlls(nullptr, voor, record);
}

// The grade suite steps the record's variant through 2, 3 and 4 and puts back the variant of the run.
TEST_F(KrbetReeks, GradeSuiteRestoresTheVariant) {
    auto* record = static_cast<STR_BETON_DLL_INFO*>(KRLIB_GetNormFnPointer(2));
    ASSERT_NE(record, nullptr);
    const int16_t voor = KRLIB_GetNormBeton();
    ASSERT_EQ(Init_Beton_Dlls(nullptr, 2, record), 1);
    const std::string pad = home_.Root() + "/kwaliteit.log.htm";
    int schakelaar = 0;
    TestLog_Open(log_.get(), pad.c_str(), &schakelaar);
    EXPECT_TRUE(KrSuite_Run(log_.get(), "TEST_KRBET_Betonkwaliteit", record));
    TestLog_Summary(log_.get(), &schakelaar);
    EXPECT_EQ(record->e2NormType, 2);
    EXPECT_EQ(log_->totaalOK, 3 * (13 + 4));  // the two tables, once per variant
    Init_Beton_Dlls(nullptr, voor, record);
}

// The checks of the reinforcement texts and of the bundles are not logged: only the suites'
// answers tell whether they held.
TEST_F(KrbetReeks, UnloggedTextAndBundleChecksHold) {
    auto* record = static_cast<STR_BETON_DLL_INFO*>(KRLIB_GetNormFnPointer(2));
    ASSERT_NE(record, nullptr);
    const int16_t voor = KRLIB_GetNormBeton();
    ASSERT_EQ(Init_Beton_Dlls(nullptr, 2, record), 1);
    const std::string pad = home_.Root() + "/teksten.log.htm";
    int schakelaar = 0;
    TestLog_Open(log_.get(), pad.c_str(), &schakelaar);
    for (const char* naam : {"TEST_BETON_WapComb", "TEST_BETON_Str2Diam", "TEST_KRBET_Bundels"}) {
        SCOPED_TRACE(naam);
        EXPECT_TRUE(KrSuite_Run(log_.get(), naam, record));
    }
    TestLog_Summary(log_.get(), &schakelaar);
    EXPECT_EQ(log_->totaalOK, 12);  // the bundle diameters of table 5; the rest is not logged
    Init_Beton_Dlls(nullptr, voor, record);
}

}  // namespace
