// The self-test runner: its gates, the flags and abort dialog during the run, the three HTML
// reports with the coverage counted from the tested-function tables, the schedule it keeps, and
// the test folders and due rule of the schedule.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <ctime>
#include <string>

#include "KrAppLibCheck.h"
#include "KrConDllApp.h"
#include "QuarnTestDirs.h"
#include "QnFolders.h"
#include "QuarnTestFolders.h"
#include "TestLog.h"
#include "UnitTestMain.h"
#include "krmbx.h"
#include "krtest.h"
#include "krtest_home.h"
#include "plat_krlib_gebruiker.h"
#include "plat_krlib_shell.h"

namespace {

struct Stand {
    int unit = -1, autom = -1, boxes = -1;
    bool dialoog = false;
    std::string titel;
};
Stand gTijdens;

// A suite of two cases: KRUTL function 3 passes, function 4 fails.
int SuiteKrutl(TestLog* log) {
    gTijdens = {KRLIB_GetQuarnTestUnit(), KRLIB_GetQuarnTestAuto(), isMessageBoxOn(), krlib::AbortDialog().shown,
                krlib::AbortDialog().title};
    char pad[260];
    TestLog_MakeLogPath("krutl-unittest.log.htm", 0, pad, sizeof pad);
    int schakelaar = 0;
    TestLog_Open(log, pad, &schakelaar);
    for (int f : {3, 4}) {
        STR_QNLIB_UNITTEST_TESTDATA* d = &log->testData[1][f];
        ++d->aanroepen;
        TestLog_BeginTest(log, f == 3 ? "Polynoom4" : "Polynoom3", 0);
        const int uit = TestLog_CompareDouble(log, "double", "test_rcode", 2.0, f == 3 ? 2.0 : 3.0, 0.001, "");
        TestLog_CountResult(log, static_cast<uint8_t>(uit), d);
    }
    TestLog_Summary(log, &schakelaar);
    return TestLog_NonNegative(log->aantalFAIL);
}

class ZelftestRunner : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        QN_ResetFolderModel();
        std::memset(KRAPP_GetTestLog(), 0, sizeof(TestLog));
        KRLIB_SetQNUserLevel(4);
        auto& rec = KRLIB_GetQuarnTestPars()->rec;
        std::snprintf(rec.szTestsDir, sizeof rec.szTestsDir, "%s/Tests/Unit_Testing/", home_.Root().c_str());
        std::snprintf(rec.szResultsDir, sizeof rec.szResultsDir, "%s/uit/", home_.Root().c_str());
        ASSERT_EQ(KRAPP_LibCheck_Alloc(&record_), 1);
        gTijdens = {};
        // Only the suites a test sets run.
        for (const char* b : {"KRREK", "KRKDOLIB", "KRLIB", "KRIO", "KRPRF", "KRUTL", "QNMFC", "KRGEW", "KRBEL", "KRBET",
                              "KRBET_UI", "KRDLGDLL", "KRMET", "KRHOUT", "KRSTL"})
            KRAPP_SetUnitTestSuite(b, nullptr);
        // The settings file of test runs is there (its absence is reported in a box).
        KRLIB_SetQuarnTestAuto(1);
        krtest::WriteTextFile(QN_GetQuarTestIni(), "");
        KRLIB_SetQuarnTestAuto(0);
    }
    void TearDown() override {
        KRAPP_ResetUnitTestSuites();
        KRAPP_LibCheck_Free(&record_);
        KRLIB_SetQNUserLevel(1);
        QN_ResetFolderModel();
        krtest::Test::TearDown();
    }
    int Run(int automatic = 1) { return KRAPP_Unit_Test_Run("KRCON", nullptr, automatic, nullptr, &record_); }
    std::string Lees(const char* naam) { return krtest::ReadTextFile(win32::HostPath((Map() + naam).c_str())); }
    std::string Map() {
        char map[260];
        const int autoVoor = KRLIB_GetQuarnTestAuto();
        KRLIB_SetQuarnTestAuto(1);
        QuarnTest_GetUnitTestingDir(KRLIB_GetQuarnTestPars(), map, sizeof map);
        KRLIB_SetQuarnTestAuto(autoVoor);
        return map;
    }

    krtest::TempHome home_;
    structQnCheckDllEnLib record_{};
};

TEST_F(ZelftestRunner, RefusedWithoutRightsOrAUnitTestingFolderOrWhenNotDue) {
    KRAPP_SetUnitTestSuite("KRUTL", SuiteKrutl);
    KRLIB_SetQNUserLevel(3);
    EXPECT_EQ(Run(), -1);
    KRLIB_SetQNUserLevel(4);
    auto& rec = KRLIB_GetQuarnTestPars()->rec;
    std::snprintf(rec.szTestsDir, sizeof rec.szTestsDir, "%s/tests/", home_.Root().c_str());
    EXPECT_EQ(Run(), -1);
    // A user run just after a run without failures is not due.
    QuarnTest_StoreUnitTestRun("KRCON", 0);
    EXPECT_EQ(Run(0), -1);
    EXPECT_EQ(gTijdens.unit, -1);  // no suite ran
    EXPECT_EQ(KRAPP_GetTestLog()->testData[1][3].aanroepen, 0);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(ZelftestRunner, AnAutomaticRunWritesItsReportsAndCountsTheCoverage) {
    ASSERT_TRUE(KRAPP_SetUnitTestSuite("KRUTL", SuiteKrutl));
    EXPECT_FALSE(KRAPP_SetUnitTestSuite("KRINV", SuiteKrutl));  // a library without a suite
    ForceMessageBoxOnOff(1);
    KRLIB_SetQuarnTestAuto(1);  // an automated test run of the host
    EXPECT_EQ(Run(), 1);
    // Flags, boxes and the abort dialog during the run, and after it.
    EXPECT_EQ(gTijdens.unit, 1);
    EXPECT_EQ(gTijdens.autom, 1);
    EXPECT_EQ(gTijdens.boxes, 0);
    EXPECT_TRUE(gTijdens.dialoog);
    EXPECT_EQ(gTijdens.titel, "Unit Testing");
    EXPECT_EQ(KRLIB_GetQuarnTestUnit(), 0);
    EXPECT_EQ(KRLIB_GetQuarnTestAuto(), 1);
    EXPECT_EQ(isMessageBoxOn(), 1);
    EXPECT_FALSE(krlib::AbortDialog().shown);
    EXPECT_TRUE(Boxes().empty());  // an automatic run shows nothing, also not its failures
    // Every library but KRUTL lacks its suite here.
    ASSERT_EQ(KRAPP_UnitTestAfwezig().size(), 14u);
    EXPECT_EQ(KRAPP_UnitTestAfwezig().front(), "KRREK");

    const std::string streep61(61, '-');
    const std::string logboek = Lees("unittest_KRCON.log.htm");
    EXPECT_NE(logboek.find("UNIT TESTING pakket KRCON - bibliotheken\r\n" + streep61 + "\r\n" + streep61 +
                           "\r\nOK    =     1\r\nFAIL  =     1 ???? \r\n"),
              std::string::npos);
    EXPECT_NE(logboek.find("Geen testreeks in deze bibliotheek: KRSTL\r\n"), std::string::npos);
    EXPECT_NE(logboek.find("\r\n****** Conclusie: FOUT = FAIL ******\r\n</pre>"), std::string::npos);
    EXPECT_NE(Lees("krutl-unittest.log.htm").find("Samenvatting van : krutl-unittest.log.htm"), std::string::npos);

    // Function 3 ran once (1 call), function 4 once and failed (1 call + 1 failure): activity 1 and 2.
    const std::string details = Lees("unittest_KRCON_details.res.htm");
    EXPECT_NE(details.find("Overzicht KRUTL-functies MET UNIT-tests\r\n" + std::string(59, '-') +
                           "\r\n   1 -    3    1 Polynoom4\r\n   2 -    4    2 Polynoom3\r\n" + std::string(59, '-') +
                           "\r\nAantal calls = 2  Gem. per functie = 1.50 \r\n"),
              std::string::npos);
    EXPECT_NE(details.find("Overzicht KRUTL-functies ZONDER UNIT-tests\r\n" + std::string(59, '-') +
                           "\r\n   1 -    0    0 \r\n   2 -    1    0 Rel_Info_UTL\r\n"),
              std::string::npos);
    EXPECT_NE(details.find("  56 -   57    0 BepaalLijnLengte3D\r\n"), std::string::npos);  // numbers 0 to 57, 2 ran
    EXPECT_NE(details.find("Overzicht KRPRF-functies MET UNIT-tests\r\n" + std::string(59, '-') + "\r\n" +
                           std::string(59, '-') + "\r\nAantal calls = 0  \r\n"),
              std::string::npos);
    EXPECT_EQ(details.find("LMFRM-functies"), std::string::npos);  // no function table

    const std::string samenvatting = Lees("unittest_KRCON.res.htm");
    // KRPRF: 140 + 113 = 253 functions, 140 with a test: 55.3 %.
    EXPECT_NE(samenvatting.find("\r\n 0     KRPRF            253       140       113      55.3%\r\n"), std::string::npos);
    // All 20 libraries: 2208 with and 1404 without a generated test, 3612 in all, 61.1 %.
    EXPECT_NE(samenvatting.find("Totalen                3612      2208      1404      61.1%\r\n"), std::string::npos);
    // KRUTL: 57 + 34 = 91 functions, 2 whose test ran (2.2 %), 55 whose test did not (2 / 57 = 3.5 %).
    EXPECT_NE(samenvatting.find("\r\n 0  KRUTL                91         2        55       2.2%    3.5%\r\n"),
              std::string::npos);
    EXPECT_EQ(samenvatting.find(" 0  KRPRF    "), std::string::npos);  // none of its tests ran: no row
    // Over all 29 entries: 3612 functions, 2 ran (0.1 %), 2206 did not (2 / 2208 = 0.1 %).
    EXPECT_NE(samenvatting.find("Totalen                3612         2      2206       0.1%    0.1%\r\n"),
              std::string::npos);
    EXPECT_NE(samenvatting.find("OK    =     1\r\nFAIL  =     1 ???? \r\n"), std::string::npos);
    EXPECT_NE(samenvatting.find("LET OP: FAILURES! Niet inchecken svp!\r\n</pre>"), std::string::npos);

    // The schedule holds the run: due again because of its failure.
    char tekst[64];
    QN_SettingGetString("UnitTesting_KRCON", "LastRunErrorCount", "", tekst, sizeof tekst, QN_GetQuarTestIni(), nullptr);
    EXPECT_STREQ(tekst, "1");
    EXPECT_EQ(QuarnTest_IsUnitTestDue("KRCON"), 1);

    // A second run in the process: the totals start again, the activity adds the counters again
    // (function 3: 1 + 2 calls; function 4: 2 + 2 calls + 2 failures).
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(KRAPP_GetTestLog()->totaalOK, 1);
    EXPECT_EQ(record_.tabel[1].activiteit[3], 3);
    EXPECT_EQ(record_.tabel[1].activiteit[4], 6);
}

TEST_F(ZelftestRunner, AUserRunWithoutFailuresOffersTheSummary) {
    KRAPP_SetUnitTestSuite("KRUTL", [](TestLog*) { return 0; });
    AnswerBoxes({IDYES});
    EXPECT_EQ(Run(0), 0);  // never ran before: due
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].caption, "KRAPP_Unit_Test_Main - Unit Testing zonder fouten");
    ASSERT_EQ(krlib::ShellRequests().size(), 1u);
    EXPECT_EQ(krlib::ShellRequests()[0].first, "open");
    EXPECT_NE(krlib::ShellRequests()[0].second.find("unittest_KRCON.res.htm"), std::string::npos);
    const std::string logboek = krtest::ReadTextFile(win32::HostPath(krlib::ShellRequests()[0].second.c_str()));
    EXPECT_EQ(logboek.find("FAIL  ="), std::string::npos);
    EXPECT_EQ(logboek.find("LET OP"), std::string::npos);
}

TEST_F(ZelftestRunner, ARunInWhichNoSuiteRanIsNotGood) {
    KRLIB_SetQuarnTestAuto(1);  // an automated test run of the host
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(KRAPP_UnitTestUitgevoerd(), 0);
    EXPECT_EQ(KRAPP_UnitTestAfwezig().size(), 15u);
    const std::string logboek = Lees("unittest_KRCON.log.htm");
    EXPECT_NE(logboek.find("\r\n****** Conclusie: NIET GETEST = geen enkele testreeks uitgevoerd ******\r\n</pre>"),
              std::string::npos);
    EXPECT_EQ(logboek.find("Conclusie: GOED"), std::string::npos);
    // One suite that ran with every compare passed is good.
    KRAPP_SetUnitTestSuite("KRUTL", [](TestLog*) { return 0; });
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(KRAPP_UnitTestUitgevoerd(), 1);
    EXPECT_NE(Lees("unittest_KRCON.log.htm").find("\r\nConclusie: GOED \r\n</pre>"), std::string::npos);
}

TEST(ZelftestPercentage, Formats) {
    EXPECT_STREQ(KRAPP_FormatPercentage(1, 0, 140, 113), "          253       140       113      55.3%");
    EXPECT_STREQ(KRAPP_FormatPercentage(0, 34, 2, 55), "  3.5%");  // 2 / 57
    EXPECT_STREQ(KRAPP_FormatPercentage(1, 0, 0, 0), "            0         0         0       0.0%");
    EXPECT_STREQ(KRAPP_FormatPercentage(0, 5, 0, 0), "  0.0%");  // no function with a test
    EXPECT_EQ(KRAPP_AantalMet(nullptr, 1), 0);
}

// ---- schedule and folders ---------------------------------------------------------------------

struct tm Tijd(int jaar, int maand, int dag, int uur, int minuut = 0) {
    struct tm t {};
    t.tm_year = jaar;
    t.tm_mon = maand - 1;
    t.tm_mday = dag;
    t.tm_hour = uur;
    t.tm_min = minuut;
    return t;
}

class ZelftestSchema : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        QN_ResetFolderModel();
        QuarnTest_ResetDefaultFolders();
    }
    void TearDown() override {
        QuarnTest_ResetDefaultFolders();
        QN_ResetFolderModel();
        krtest::Test::TearDown();
    }
    krtest::TempHome home_;
};

TEST_F(ZelftestSchema, HoursOfTheDueRule) {
    struct Geval {
        const char* laatste;
        struct tm nu;
        int uren;
    } gevallen[] = {
        {"2026-03-31/10:00.00", Tijd(2026, 4, 1, 9, 59), 23},  // -30 * 24 + 744 - 1
        {"2026-03-31/10:00.00", Tijd(2026, 4, 1, 10), 24},
        {"2026-05-10/23:59.59", Tijd(2026, 5, 11, 0, 0), 1},  // minutes do not count
        {"2025-12-31/23:00.00", Tijd(2026, 1, 1, 0), -167},  // 8760 - 11 * 744 - 30 * 24 - 23: not due at new year
        {"", Tijd(2026, 2, 1, 0), 8760 + 1 * 744 + 24},       // no run: last year, month, day, hour 0
        {"2026-03-31", Tijd(2026, 4, 1, 0), 8760 + 3 * 744 + 24},  // shorter than 19: as none
    };
    for (const Geval& g : gevallen) EXPECT_EQ(QuarnTest_UnitTestHours(g.laatste, g.nu), g.uren) << g.laatste;
}

TEST_F(ZelftestSchema, DueAfterTheIntervalOrAfterFailures) {
    const struct tm gisteren = Tijd(2026, 3, 31, 10, 30);
    QuarnTest_StoreUnitTestRunAt("KRCON", 0, gisteren);
    char tekst[64];
    QN_SettingGetString("UnitTesting_KRCON", "LastRunTime", "", tekst, sizeof tekst, QN_GetQuarTestIni(), nullptr);
    EXPECT_STREQ(tekst, "2026-03-31/10:30.00");
    EXPECT_EQ(QuarnTest_IsUnitTestDueAt("KRCON", Tijd(2026, 4, 1, 9, 59)), 0);  // 23 hours
    EXPECT_EQ(QuarnTest_IsUnitTestDueAt("KRCON", Tijd(2026, 4, 1, 10, 0)), 1);  // 24 hours
    QN_SettingSetInt("UnitTesting_KRCON", "TestHoursInterval", 48, QN_GetQuarTestIni());
    EXPECT_EQ(QuarnTest_IsUnitTestDueAt("KRCON", Tijd(2026, 4, 1, 10, 0)), 0);
    QuarnTest_StoreUnitTestRunAt("KRCON", 1, gisteren);  // one failure: due at once
    EXPECT_EQ(QuarnTest_IsUnitTestDueAt("KRCON", gisteren), 1);
    EXPECT_EQ(QuarnTest_IsUnitTestDueAt("ANDER", gisteren), 1);  // never ran
    // The schedule is in the file, for the next process.
    EXPECT_NE(krtest::ReadTextFile(QN_GetQuarTestIni()).find("[UnitTesting_KRCON]"), std::string::npos);
}

TEST_F(ZelftestSchema, UnitTestingFolderOfTheRun) {
    auto& rec = KRLIB_GetQuarnTestPars()->rec;
    std::snprintf(rec.szResultsDir, sizeof rec.szResultsDir, "%s/Uit/", home_.Root().c_str());
    char map[260];
    QuarnTest_GetUnitTestingDir(KRLIB_GetQuarnTestPars(), map, sizeof map);  // not automated: the work folder
    std::string verwacht = std::string(QN_GetWerkDirProces()) + "unit_testing\\";
    for (char& c : verwacht) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(map, verwacht);
    EXPECT_TRUE(std::filesystem::is_directory(win32::HostPath(map)));
    KRLIB_SetQuarnTestAuto(1);
    QuarnTest_GetUnitTestingDir(KRLIB_GetQuarnTestPars(), map, sizeof map);
    std::string uit = home_.Root() + "/uit/";
    for (char& c : uit) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(map, uit);
    rec.nOverwrite = -1;  // results kept in the work folder
    QuarnTest_GetUnitTestingDir(KRLIB_GetQuarnTestPars(), map, sizeof map);
    EXPECT_EQ(map, verwacht);
    // The log path of a suite: the folder and the name, with the code variant when it is not 0.
    char pad[260];
    TestLog_MakeLogPath("2bet-unittest-%d.log.htm", 4, pad, sizeof pad);
    EXPECT_EQ(std::string(pad), verwacht + "2bet-unittest-4.log.htm");
    TestLog_MakeLogPath("krutl-unittest.log.htm", 0, pad, sizeof pad);
    EXPECT_EQ(std::string(pad), verwacht + "krutl-unittest.log.htm");
}

std::string Klein(std::string t) {
    for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return t;
}

TEST_F(ZelftestSchema, TestsFolderFromTheParametersTheSettingOrTheFamilyDefault) {
    auto& rec = KRLIB_GetQuarnTestPars()->rec;
    const char* ini = QN_GetQuarTestIni();
    char map[260];
    std::snprintf(rec.szTestsDir, sizeof rec.szTestsDir, "D:\\Proef\\Mijn");
    QuarnTest_GetTestsDir(KRLIB_GetQuarnTestPars(), 5, map, sizeof map);
    EXPECT_STREQ(map, "D:\\Proef\\Mijn");  // as the test run gave it
    rec.szTestsDir[0] = '\0';
    QN_SettingSetString(KRLIB_GetAppName(0), "Tests", "E:\\Tests\\Staal", ini);
    QuarnTest_GetTestsDir(KRLIB_GetQuarnTestPars(), 5, map, sizeof map);
    EXPECT_STREQ(map, "e:\\tests\\staal\\");
    krlib::SetShellVerb(2, true);  // the third shell-verb flag: the parameters' folder, here empty
    QuarnTest_GetTestsDir(KRLIB_GetQuarnTestPars(), 5, map, sizeof map);
    EXPECT_STREQ(map, "");
    krlib::SetShellVerb(2, false);
    QN_SettingSetString(KRLIB_GetAppName(0), "Tests", "", ini);

    // The family default: the user's source folder, product folder, Main, test code, Tests, the
    // test suites' folder and tests, in lower case.
    krlib::SetQNUserSourceBaseDir(home_.Root() + "/Bron");
    std::filesystem::create_directories(home_.Root() + "/Bron");
    QuarnTest_GetTestsDir(KRLIB_GetQuarnTestPars(), 5, map, sizeof map);
    EXPECT_EQ(std::string(map), Klein(home_.Root() + "/Bron/") + "tessel\\main\\ts\\tests\\quarntest\\tests\\");
    QuarnTest_GetTestsDir(KRLIB_GetQuarnTestPars(), 3, map, sizeof map);  // computed once per process
    EXPECT_EQ(std::string(map), Klein(home_.Root() + "/Bron/") + "tessel\\main\\ts\\tests\\quarntest\\tests\\");
    QuarnTest_ResetDefaultFolders();
    QuarnTest_GetTestsDir(KRLIB_GetQuarnTestPars(), 99, map, sizeof map);  // a family without tests
    EXPECT_STREQ(map, "\\");
    QuarnTest_GetTestsDir(KRLIB_GetQuarnTestPars(), 5, map, sizeof map);
    EXPECT_STREQ(map, "\\");
    EXPECT_EQ(QuarnTest_GetDefaultTestsSubDir(KRLIB_GetQuarnTestPars(), 5, "Verbinding"), "\\Verbinding\\");
}

TEST_F(ZelftestSchema, CommandLineFolderWithoutQuotesAndWithABackslashWhenItExists) {
    std::filesystem::create_directories(home_.Root() + "/Proef");
    char map[260];
    QuarnTest_SetDir(map, sizeof map, ("\"" + home_.Root() + "/Proef\"").c_str());
    EXPECT_EQ(std::string(map), home_.Root() + "/Proef\\");
    QuarnTest_SetDir(map, sizeof map, "\"X:\\Nergens\"");  // no such folder: as given, without quotes
    EXPECT_STREQ(map, "X:\\Nergens");
    QuarnTest_SetDir(map, 6, "X:\\Nergens");  // cut to the buffer
    EXPECT_STREQ(map, "X:\\Ne");
}

TEST_F(ZelftestSchema, ResultsFolderAndTheResultPathOnTheTestShare) {
    auto& rec = KRLIB_GetQuarnTestPars()->rec;
    const char* ini = QN_GetQuarTestIni();
    KRLIB_SetCurrentFamilie(3);
    char computer[260], gebruiker[260];
    DWORD n = sizeof computer;
    ASSERT_TRUE(GetComputerNameA(computer, &n));
    EXPECT_EQ(n, std::strlen(computer));
    ASSERT_TRUE(KRLIB_GetComputerUserName(gebruiker, sizeof gebruiker));
    const std::string deel = std::string("\\\\quarntest\\share\\current\\currenttest_") + computer + "#" + gebruiker;

    char pad[260];
    QuarnTest_MakeResultPath(pad, sizeof pad, "v6", "Juncta_Kop");
    EXPECT_EQ(std::string(pad), deel + "\\v6\\Juncta\\testresults\\Juncta_Kop\\");

    char map[260];
    std::snprintf(rec.szResultsDir, sizeof rec.szResultsDir, "R:\\Uit");
    QuarnTest_GetResultsDir(KRLIB_GetQuarnTestPars(), map, sizeof map);
    EXPECT_STREQ(map, "r:\\uit\\");
    QuarnTest_StoreResultPath(KRLIB_GetQuarnTestPars(), "v6", "a");  // the run gives its own folder
    char waarde[260];
    QN_SettingGetString(KRLIB_GetAppName(0), "Results", "", waarde, sizeof waarde, ini, nullptr);
    EXPECT_STREQ(waarde, "");
    rec.szResultsDir[0] = '\0';
    QuarnTest_GetResultsDir(KRLIB_GetQuarnTestPars(), map, sizeof map);  // the default of version v6
    EXPECT_EQ(std::string(map), Klein(deel + "\\v6\\Juncta\\testresults\\"));
    QuarnTest_SetResultsSetting(KRLIB_GetQuarnTestPars(), "v7", "Kop");
    QN_SettingGetString(KRLIB_GetAppName(0), "Results", "", waarde, sizeof waarde, ini, nullptr);
    EXPECT_EQ(std::string(waarde), deel + "\\v7\\Juncta\\testresults\\Kop\\");
    QuarnTest_GetResultsDir(KRLIB_GetQuarnTestPars(), map, sizeof map);
    EXPECT_EQ(std::string(map), Klein(waarde));
}

TEST_F(ZelftestSchema, RedirectIntoTheTestsFolderWithTheConnectionProgramsOwnSettingsFile) {
    auto& rec = KRLIB_GetQuarnTestPars()->rec;
    const std::string tests = home_.Root() + "/Tests/";
    std::filesystem::create_directories(tests);
    krtest::WriteTextFile(tests + "krvrb_tt.xml", "<x/>");
    std::snprintf(rec.szTestsDir, sizeof rec.szTestsDir, "%s", tests.c_str());
    std::string verwacht = Klein(tests);  // as a Windows path
    for (char& c : verwacht)
        if (c == '/') c = '\\';
    CString pad = "C:\\Program Files\\Juncta\\KRVRB.XML";
    EXPECT_TRUE(QuarnTest_RedirectToTestsDir(KRLIB_GetQuarnTestPars(), 3, pad, false));
    EXPECT_EQ(std::string(pad.GetString()), verwacht + "krvrb_tt.xml");
    // another family keeps the name (in lower case); absent, the path stays unless forced
    pad = "C:\\Program Files\\Juncta\\KRVRB.XML";
    EXPECT_FALSE(QuarnTest_RedirectToTestsDir(KRLIB_GetQuarnTestPars(), 5, pad, false));
    EXPECT_EQ(std::string(pad.GetString()), "C:\\Program Files\\Juncta\\KRVRB.XML");
    EXPECT_FALSE(QuarnTest_RedirectToTestsDir(KRLIB_GetQuarnTestPars(), 5, pad, true));
    EXPECT_EQ(std::string(pad.GetString()), verwacht + "krvrb.xml");
}

// The chain at the end of the process: it runs for the caller and record of the last
// initialisation, frees that record's library table, and runs once.
TEST_F(ZelftestSchema, ExitHandlerRunsTheChainOnceForTheLastInitialisation) {
    structQnCheckDllEnLib record{};
    KRLIB_SetQNUserLevel(4);
    ASSERT_EQ(KRAPP_LibCheck_Alloc(&record), 1);
    EXPECT_EQ(KRAPP_Init_of_Exit("TEST", 1, &record), 1);
    KRAPP_Init_of_Exit_AtExit();
    EXPECT_EQ(record.tabel, nullptr);
    ASSERT_EQ(KRAPP_LibCheck_Alloc(&record), 1);
    KRAPP_Init_of_Exit_AtExit();  // the caller is forgotten: nothing runs
    EXPECT_NE(record.tabel, nullptr);
    // After an unload the record is forgotten: the handler leaves a new table alone.
    EXPECT_EQ(KRAPP_Init_of_Exit("TEST", 1, &record), 1);
    EXPECT_EQ(KRAPP_Init_of_Exit("TEST", 0, &record), 1);
    EXPECT_EQ(record.tabel, nullptr);
    ASSERT_EQ(KRAPP_LibCheck_Alloc(&record), 1);
    KRAPP_Init_of_Exit_AtExit();
    EXPECT_NE(record.tabel, nullptr);
    KRAPP_LibCheck_Free(&record);
    KrConDll_Init_of_Exit(1);  // the library's own record is the last initialisation again
    KRLIB_SetQNUserLevel(1);
}

}  // namespace
