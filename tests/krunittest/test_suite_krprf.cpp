// The profile library's stored suite, run as its entry runs it: once, into one log in the
// unit-testing folder, on a scratch copy of the user's profile database, every stored case passing.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "QnFolders.h"
#include "SuiteRegister.h"
#include "TestLog.h"
#include "krtest.h"
#include "krtest_home.h"
#include "plat_krlib.h"
#include "plat_krlib_profbibl.h"
#include "plat_krprf.h"

namespace {

class SuiteKrprf : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        QN_ResetFolderModel();
        log_ = new TestLog{};
        std::memset(log_, 0, sizeof *log_);
        KRLIB_SetQuarnTestUnit(1);  // as the runner has it during a self-test
    }
    void TearDown() override {
        KRLIB_SetQuarnTestUnit(0);
        KRPRF_Closedb();
        delete log_;
        QN_ResetFolderModel();
        krtest::Test::TearDown();
    }
    std::string Run() {
        const KrSuiteRoutine suite = KrSuite_Find("RunSuite_KRPRF");
        EXPECT_NE(suite, nullptr);
        if (!suite) return {};
        suite(log_, nullptr);
        char pad[260];
        TestLog_MakeLogPath("krprf-unittest.log.htm", 0, pad, sizeof pad);
        EXPECT_STREQ(log_->logPad, pad);
        EXPECT_NE(std::string(pad).find("krprf-unittest.log.htm"), std::string::npos);
        return krtest::ReadTextFile(win32::HostPath(pad));
    }
    std::string UserRecord() const {
        std::ifstream in(home_.Root() + "/config/Quarnel Veduredari Dazarora/Profielen/USPROFIEL.ini");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    krtest::TempHome home_;
    TestLog* log_ = nullptr;
};

// The cases that run with the shipped database (Deltabeam and Dividared profiles, Dutch texts,
// family 1, the package's database outside the application-data folder): release 1 + database 5
// + weights and values 3 + kinds 446 (6 + 65 + 246 + 129) + Dividared 3 (1 + 1 + 1) + functions
// 803 less the 2 bitmap cases = 1259.
TEST_F(SuiteKrprf, EveryStoredCasePassesInTheLibrarysLog) {
    const std::string tekst = Run();
    EXPECT_EQ(log_->aantalFAIL, 0);
    EXPECT_EQ(log_->aantalOK, 1259);
    for (size_t p = tekst.find("result=FAIL"); p != std::string::npos; p = tekst.find("result=FAIL", p + 1)) {
        const size_t kop = tekst.rfind("[TESTPROC_", p);
        ADD_FAILURE() << tekst.substr(kop, p - kop + 60);
    }
    EXPECT_NE(tekst.find("Conclusie: GOED"), std::string::npos);
    // The user's folder is the scratch folder, also without a record of the user's own.
    EXPECT_NE(tekst.find("krlib-profielen-"), std::string::npos);
    // The conditional steps are named, as run or as left out.
    EXPECT_NE(tekst.find("Voorwaardelijke gevallen RunSuite_KRPRF 4-6 (database met Dividared-profielen): uitgevoerd."),
              std::string::npos);
    EXPECT_NE(tekst.find("Voorwaardelijke gevallen TEST_KRPRF_Functies 45 (profielbibliotheek in de map met "
                         "toepassingsgegevens): niet uitgevoerd."),
              std::string::npos);
    EXPECT_EQ(tekst.find("KRPRF_GetBitmapFileName"), std::string::npos);
    // The three Dividared runs share one test name.
    EXPECT_NE(tekst.find("TESTMAIN_KRPRF_ProfielenTest_KP_DividAred-test-3]"), std::string::npos);
    // Left open with its real folders.
    EXPECT_TRUE(KRPRF_IsOpendb());
    // The checks that write nothing (the direct name checks, the material sweep, the built-up
    // names) reach only the results of their suite functions.
    for (const char* naam : {"TEST_KRPRF_Functies", "TEST_KRPRF_SamengesteldeProfielen"}) {
        const KrSuiteRoutine r = KrSuite_Find(naam);
        ASSERT_NE(r, nullptr) << naam;
        EXPECT_TRUE(r(log_, nullptr)) << naam;
    }
}

// Outside a self-test the user's folder lies in the application-data folder: the Opendb case logs
// it with the placeholder, and the open with it succeeds.
TEST_F(SuiteKrprf, AFolderInTheApplicationDataIsLoggedWithItsPlaceholder) {
    KRLIB_SetQuarnTestUnit(0);
    char pad[260];
    TestLog_MakeLogPath("krprf-unittest.log.htm", 0, pad, sizeof pad);
    int vlag = 0;
    TestLog_Open(log_, pad, &vlag);
    const KrSuiteRoutine database = KrSuite_Find("TEST_KRPRF_Database");
    ASSERT_NE(database, nullptr);
    EXPECT_TRUE(database(log_, nullptr));
    TestLog_Summary(log_, &vlag);
    EXPECT_EQ(log_->aantalFAIL, 0);
    EXPECT_EQ(log_->aantalOK, 5);
    const std::string tekst = krtest::ReadTextFile(win32::HostPath(pad));
    EXPECT_NE(tekst.find("%APPDATA%\\Quarnel Veduredari Dazarora/Profielen/"), std::string::npos);
    EXPECT_TRUE(KRPRF_IsOpendb());
}

// The general record that the suite writes lands in the scratch copy; the user's own record stays.
TEST_F(SuiteKrprf, TheUsersDatabaseIsNotWritten) {
    const std::string map = home_.Root() + "/config/Quarnel Veduredari Dazarora/Profielen";
    std::filesystem::create_directories(map);
    const std::string eigen = "; eigen profielen\n[Algemeen]\nVersie=2\n";  // a write would drop the comment
    std::ofstream(map + "/USPROFIEL.ini") << eigen;
    char pakket[260], gebruiker[260];
    GetProfBiblDir(KRLIB_GetQuarnTestPars(), 5, pakket, gebruiker);
    EXPECT_EQ(std::string(gebruiker).find(map), std::string::npos);
    std::ifstream kopie(win32::HostPath(gebruiker) + "/USPROFIEL.ini");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kopie), {}), eigen);
    Run();
    EXPECT_EQ(log_->aantalFAIL, 0);
    EXPECT_EQ(UserRecord(), eigen);
    // Outside a self-test the user's own folder.
    KRLIB_SetQuarnTestUnit(0);
    GetProfBiblDir(KRLIB_GetQuarnTestPars(), 5, pakket, gebruiker);
    EXPECT_EQ(std::string(gebruiker), map + "/");
}

}  // namespace
