// The concrete library's stored self-test sequence, run as the suite entry runs it: once for
// code variant 2 and once for 4, each into its own log in a temporary unit-testing folder.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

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
        // A slot of the order whose suite is not built is named and skipped.
        if (!KrSuite_Find("TEST_EN2_7")) {
            EXPECT_NE(inhoud.find("Testroutine niet aanwezig: TEST_EN2_7"), std::string::npos);
        }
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
    EXPECT_EQ(log_->totaalFAIL, 0);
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

}  // namespace
