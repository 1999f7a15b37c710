// The test log of the built-in self-test: its compare rule at the edges, the log lines and
// headers, the counters and the summary, the text compares with placeholders, the wrapper
// pattern that the suites use, and the tested-function number tables.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "FunctieNamen.h"
#include "QnFolders.h"
#include "TestLog.h"
#include "krtest.h"
#include "krtest_home.h"

namespace {

// Checks the self-test log from the compare rule up to the finished file. The fixture writes to a
// log in a temporary home, and the tests read that file back as text once the summary has closed
// it. Compares return their verdict and write a line, but the totals behind the conclusion come
// from TestLog_CountResult, which a caller runs once per test. Counters per function sit in
// testData, indexed by library and then by function number. The usual order is open, begin a test,
// log input and compares, count the result, summarise.
class ZelftestLog : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        // Reset here and again in TearDown, so no folder state passes from one test to another.
        QN_ResetFolderModel();
        // Zeroing gives a null log handle, an empty path and counters at 0, the state that the
        // tests without TestLog_Open start from.
        std::memset(&log_, 0, sizeof log_);
        pad_ = home_.Root() + "/logs/test.log.htm";
    }
    void TearDown() override {
        QN_ResetFolderModel();
        krtest::Test::TearDown();
    }
    // Reads the file afresh on each call; the tests call it after TestLog_Summary, which ends the
    // writing.
    std::string Inhoud() const { return krtest::ReadTextFile(pad_); }
    static std::string Links(const std::string& s, size_t breedte) {
        // The comparison comes before the subtraction because size_t cannot go below 0. "3" in 18
        // gets 17 spaces; a text wider than its column stays whole.
        return std::string(breedte > s.size() ? breedte - s.size() : 0, ' ') + s;
    }
    // A compare line: type and name right-aligned in 30, the value in 18, the result text.
    static std::string Regel(const std::string& type, const std::string& naam, const std::string& waarde,
                             const std::string& resultaat) {
        // With the columns filled normally the result text starts after 30 + 1 + 30 + 1 + 18 + 1 =
        // 81 characters.
        return Links(type, 30) + " " + Links(naam, 30) + " " + Links(waarde, 18) + " " + resultaat + "\r\n";
    }

    krtest::TempHome home_;
    TestLog log_;
    std::string pad_;
};

// The limit is the tolerance times the larger of the two absolute values. For a difference up to
// 1e-10 that scale is at least 0.001, which lets tiny noise around zero pass. Above that edge a
// comparison with 0 fails for these tolerances, since the difference is then the whole scale.
TEST(ZelftestVergelijking, RelativeToleranceAtTheEdges) {
    struct Geval {
        double e, a, t;
        int gelijk;
    } gevallen[] = {
        {100.0, 100.09, 0.001, 1},  // d 0.09 <= 0.001 * 100.09
        {100.0, 100.11, 0.001, 0},  // d 0.11 > 0.001 * 100.11 = 0.10011
        {0.0, 1e-11, 0.001, 1},     // d <= 1e-10: scale max(1e-11, 0.001), 1e-11 <= 1e-6
        {0.0, 1e-10, 0.001, 1},     // d = 1e-10 is not above the edge
        {0.0, 1.5e-10, 0.001, 0},   // d > 1e-10: scale 1.5e-10, limit 1.5e-13
        {0.0, 1e-9, 0.001, 0},
        {5.0, 5.0, 0.0, 1},         // a tolerance of 0 takes identical values only
        {5.0, 5.0 + 1e-12, 0.0, 0},
        {-2.0, -2.001, 0.001, 1},   // d 0.001 <= 0.001 * 2.001
        {-2.0, -2.003, 0.001, 0},
    };
    for (const Geval& g : gevallen) EXPECT_EQ(TestLog_EqualDouble(g.e, g.a, g.t), g.gelijk) << g.e << " " << g.a;
    // In single precision 1e-10f is 1.00000001e-10, above the edge: the scale is the value itself.
    EXPECT_EQ(TestLog_EqualFloat(0.0f, 1e-10f, 0.001), 0);
    // Ten times smaller than the edge, so the rounding of single precision no longer matters and
    // the scale of 0.001 applies.
    EXPECT_EQ(TestLog_EqualFloat(0.0f, 1e-11f, 0.001), 1);
    EXPECT_EQ(TestLog_EqualFloat(100.0f, 100.09f, 0.001), 1);
    EXPECT_EQ(TestLog_EqualFloat(100.0f, 100.11f, 0.001), 0);
}

TEST_F(ZelftestLog, OpenWriteCompareAndSummarise) {
    // Neither 0 nor 1, so that the restored value cannot be mistaken for one that the log sets
    // itself.
    int schakelaar = 7;
    // Outside an automated run the header and the summary print the full path, which the texts
    // below expect.
    KRLIB_SetQuarnTestAuto(0);
    TestLog_Open(&log_, pad_.c_str(), &schakelaar);
    EXPECT_EQ(schakelaar, 1);
    // The sequence shows how numbering works: the same name in a row counts 1, 2, 3, another name
    // starts at 1, and going back to the first name starts at 1 again. Only an unbroken run counts
    // on.
    TestLog_BeginTest(&log_, "EN1_P13_T5_2", 2);
    TestLog_BeginTest(&log_, "EN1_P13_T5_2", 2);
    TestLog_BeginTest(&log_, "EN1_P13_T5_2", 2);
    TestLog_BeginTest(&log_, "Ander", 0);
    TestLog_BeginTest(&log_, "EN1_P13_T5_2", -3);
    // The difference of 0.11 exceeds 0.001 x 100.11 = 0.10011, so the return value is 0 and the
    // line gives the expected value as well.
    EXPECT_EQ(TestLog_CompareDouble(&log_, "double", "test_x", 100.0, 100.11, 0.001, "u x"), 0);
    EXPECT_EQ(TestLog_CompareDouble(&log_, "double", "test_x", 100.0, 100.09, 0.001, "u x"), 1);
    EXPECT_EQ(TestLog_CompareInt(&log_, "int", "test_rcode", 3, 3, "u Test returncode"), 1);
    TestLog_InputFloat(&log_, "float", "var_h", 2.5f, "i   Hoogte [mm]");
    TestLog_InputShort(&log_, "short", "var_n", static_cast<int16_t>(-2), "");
    const double rij[2] = {1.0, -0.5};
    // Each element gets its own line, with its index in brackets, three wide, ahead of the
    // description.
    TestLog_InputDoubleArray(&log_, "double", "var_v", rij, 2, "waarden");
    // The last argument names the function's own entry. Both calls use the same one, and only the
    // failed result raises its fouten.
    TestLog_CountResult(&log_, 0, &log_.testData[1][3]);
    TestLog_CountResult(&log_, 1, &log_.testData[1][3]);
    TestLog_Summary(&log_, &schakelaar);
    EXPECT_EQ(schakelaar, 7);  // back to its value before the open
    EXPECT_EQ(log_.log, nullptr);
    // Three compares were made, one of them failing, yet the totals are 1 and 1: they follow the
    // two counted results, not the compares.
    EXPECT_EQ(log_.totaalOK, 1);
    EXPECT_EQ(log_.totaalFAIL, 1);
    EXPECT_EQ(log_.testData[1][3].fouten, 1);

    const std::string s = Inhoud();
    const std::string streep(61, '-');
    // rfind with position 0 can only match at the very start, so this tests how the file begins.
    EXPECT_EQ(s.rfind("<html>\r\n<head>\r\n<title>\r\n</title>\r\n</head>\r\n<body>\r\n<pre>\r\n" + streep +
                          "\r\nLogfile unit-testing: " + pad_ + "\r\n" + streep + "\r\n",
                      0),
              0u);
    EXPECT_NE(s.find(" \r\n" + streep + "\r\n[TESTPROC_EN1_P13_T5_2-test-1 (Norm=2)]\r\n"), std::string::npos);
    EXPECT_NE(s.find("[TESTPROC_EN1_P13_T5_2-test-3 (Norm=2)]\r\n"), std::string::npos);
    EXPECT_NE(s.find("[TESTPROC_Ander-test-1]\r\n"), std::string::npos);
    EXPECT_NE(s.find("[TESTPROC_EN1_P13_T5_2-test-1]\r\n"), std::string::npos);  // a new run, no negative variant
    // The expected value is right-aligned in 18 as well: 8 spaces and the 10 characters of
    // 100.000000.
    EXPECT_NE(s.find(Regel("double", "test_x", "100.110000", "(result=FAIL, should be=        100.000000)")),
              std::string::npos);
    EXPECT_NE(s.find(Regel("double", "test_x", "100.090000", "(result=OK)")), std::string::npos);
    EXPECT_NE(s.find(Regel("int", "test_rcode", "3", "(result=OK)")), std::string::npos);
    EXPECT_NE(s.find(Regel("float", "var_h", "2.500000", "i   Hoogte [mm]")), std::string::npos);
    EXPECT_NE(s.find(Regel("short", "var_n", "-2", "")), std::string::npos);
    EXPECT_NE(s.find(Regel("double", "var_v", "-0.500000", "[  1] waarden")), std::string::npos);
    // One failure is enough for the conclusion FOUT, however many tests went well.
    EXPECT_NE(s.find(streep + "\r\nSamenvatting van : " + pad_ + "\r\n     Aantal GOED doorlopen testen:    1\r\n"
                              "     Aantal FOUT doorlopen testen:    1\r\n   Totaal aantal doorlopen testen:    2\r\n" +
                              streep + "\r\n\r\n****** Conclusie: FOUT ******\r\n</pre>\r\n</body>\r\n</html>\r\n"),
              std::string::npos);
}

TEST_F(ZelftestLog, AutomatedRunNamesTheFileAloneAndAGoodLogConcludesGood) {
    // In an automated run only the file name is printed, so the text does not depend on the folder
    // it was written in.
    KRLIB_SetQuarnTestAuto(1);
    // The switch is optional: with a null pointer there is nothing to set here or to restore in
    // the summary.
    TestLog_Open(&log_, pad_.c_str(), nullptr);
    TestLog_CountResult(&log_, 1, &log_.testData[0][1]);
    TestLog_Summary(&log_, nullptr);
    const std::string s = Inhoud();
    EXPECT_NE(s.find("Logfile unit-testing: test.log.htm\r\n"), std::string::npos);
    EXPECT_NE(s.find("Samenvatting van : test.log.htm\r\n"), std::string::npos);
    EXPECT_NE(s.find("\r\nConclusie: GOED \r\n</pre>"), std::string::npos);
}

TEST_F(ZelftestLog, ALineWithoutAnOpenLogOpensTheStoredPathOrGoesNowhere) {
    TestLog_WriteLine(&log_, "verloren");  // no path yet: the line goes nowhere
    EXPECT_EQ(log_.log, INVALID_HANDLE_VALUE);
    // A failed open leaves INVALID_HANDLE_VALUE behind. Null is the state in which a line tries to
    // open the stored path, so the handle is put back before the second attempt.
    log_.log = nullptr;
    std::snprintf(log_.logPad, sizeof log_.logPad, "%s", (home_.Root() + "/los.htm").c_str());
    TestLog_WriteLine(&log_, "regel");
    TestLog_Summary(&log_, nullptr);
    // The file begins with the line itself: opening through a write adds no html head, and the
    // earlier lost line is not made up for.
    EXPECT_EQ(krtest::ReadTextFile(home_.Root() + "/los.htm").rfind("regel\r\n", 0), 0u);
}

TEST_F(ZelftestLog, TextComparesWithCaseAndPlaceholders) {
    TestLog_Open(&log_, pad_.c_str(), nullptr);
    // Plain texts that differ in case only.
    EXPECT_EQ(TestLog_CompareString(&log_, "char", "test_naam", "HEA 200", "hea 200", ""), 0);
    // These two return as strcmp does, 0 for equal and -1 here for different, whereas
    // TestLog_CompareString returns 1 for equal.
    EXPECT_EQ(QnLib_UnitTest_strcmp(&log_, "HEA 200", "hea 200"), -1);
    EXPECT_EQ(QnLib_UnitTest_stricmp(&log_, "HEA 200", "hea 200"), 0);
    // Full file paths with a drive compare without case in all three.
    EXPECT_EQ(TestLog_CompareString(&log_, "char", "test_pad", "C:\\Data\\A.txt", "c:\\DATA\\a.TXT", ""), 1);
    EXPECT_EQ(QnLib_UnitTest_strcmp(&log_, "C:\\Data\\A.txt", "c:\\DATA\\a.TXT"), 0);
    EXPECT_EQ(QnLib_UnitTest_stricmp(&log_, "C:\\Data\\A.txt", "c:\\DATA\\a.TXT"), 0);
    // The application-data folder stands for %APPDATA%\ in the actual text, which is printed so.
    const std::string appdata = QN_GetAppDataDir();
    // Differs from the expected text in case and in the direction of one slash; the comparison has
    // to overlook both.
    const std::string werkelijk = appdata + "Quarnel Veduredari Dazarora/QNWIN.xml";
    EXPECT_EQ(TestLog_CompareString(&log_, "char", "test_ini", "%APPDATA%\\Quarnel Veduredari Dazarora\\qnwin.xml",
                                    werkelijk.c_str(), ""),
              1);
    // The two strcmp and two stricmp calls make 4. The three TestLog_CompareString calls do not
    // count here, and the only failure is the strcmp that differs in case.
    EXPECT_EQ(log_.testData[3][0].aanroepen, 4);  // the text tests count in entry 0 of KRIO
    EXPECT_EQ(log_.testData[3][0].fouten, 1);
    TestLog_Summary(&log_, nullptr);
    const std::string s = Inhoud();
    EXPECT_NE(s.find(Regel("char", "test_naam", "hea 200", "(result=FAIL, should be=HEA 200)")), std::string::npos);
    EXPECT_NE(s.find(Regel("char *", "strcmp test", "hea 200", "(result=FAIL, should be=HEA 200)")),
              std::string::npos);
    EXPECT_NE(s.find("[TESTPROC_QnLib_UnitTest_stricmp-test-1]\r\n"), std::string::npos);
    // The text is longer than the 18 of its column, so it appears in full without padding, with
    // its slash as it was given.
    EXPECT_NE(s.find(Links("test_ini", 30) + " %APPDATA%\\Quarnel Veduredari Dazarora/QNWIN.xml (result=OK)"),
              std::string::npos);
}

// A wrapper as the suites call them: KRUTL_IntPol, function 31 of KRUTL in this test only.
bool Test_Voorbeeld(TestLog* log, double a1, double a2, double a, double b_verwacht, int rcode, double tol) {
    // The call is counted before anything is compared, so a failing test still counts as a call.
    STR_QNLIB_UNITTEST_TESTDATA* d = &log->testData[1][31];
    ++d->aanroepen;
    TestLog_BeginTest(log, "Voorbeeld", 0);
    TestLog_WriteLine(log, "[input]");
    TestLog_InputDouble(log, "double", "var_a1", a1, "i a1");
    TestLog_InputDouble(log, "double", "var_a2", a2, "i a2");
    TestLog_InputDouble(log, "double", "var_a", a, "i a");
    // Interpolates between 10 at a1 and 20 at a2; a1 and a2 must differ, or the division is by
    // zero.
    const double b = 10.0 + (20.0 - 10.0) * (a - a1) / (a2 - a1);
    TestLog_WriteLine(log, "[output]");
    bool uit = TestLog_CompareDouble(log, "double", "test_b", b_verwacht, b, tol, "u b") != 0;
    // The compare stands to the left of &&, so it runs and writes its line even when the first one
    // failed. With uit in front, the line would be skipped after a failure.
    uit = (TestLog_CompareInt(log, "int", "test_rcode", rcode, 1, "u Test returncode") != 0) && uit;
    TestLog_WriteLine(log, "[result]");
    // Writes the verdict into the log only; its return value is not used, so it cannot change the
    // outcome.
    TestLog_CompareInt(log, "BOOL", "bTestResult", 1, uit ? 1 : 0, "");
    // The single count at the end is what keeps a wrapper at one failure at most, however many
    // compares went wrong.
    TestLog_CountResult(log, uit ? 1 : 0, d);
    return uit;
}

TEST_F(ZelftestLog, AWrapperCountsOneCallAndAtMostOneFailure) {
    TestLog_Open(&log_, pad_.c_str(), nullptr);
    // 10 + 10 * (1.5 - 1) / (2 - 1) = 15
    EXPECT_TRUE(Test_Voorbeeld(&log_, 1.0, 2.0, 1.5, 15.0, 1, 0.001));
    // Both compares fail; the second is still made and logged.
    EXPECT_FALSE(Test_Voorbeeld(&log_, 1.0, 2.0, 1.5, 16.0, 0, 0.001));
    TestLog_Summary(&log_, nullptr);
    EXPECT_EQ(log_.testData[1][31].aanroepen, 2);
    EXPECT_EQ(log_.testData[1][31].fouten, 1);
    EXPECT_EQ(log_.totaalFAIL, 1);
    const std::string s = Inhoud();
    // The number 2 shows that both calls ran under one name without another test between them.
    EXPECT_NE(s.find("[TESTPROC_Voorbeeld-test-2]\r\n[input]\r\n"), std::string::npos);
    EXPECT_NE(s.find(Regel("int", "test_rcode", "1", "(result=FAIL, should be=                 0)")),
              std::string::npos);
    EXPECT_NE(s.find("[result]\r\n" + Regel("BOOL", "bTestResult", "0", "(result=FAIL, should be=                 1)")),
              std::string::npos);
}

TEST(ZelftestFunctieNamen, TablesHoldTheNumbersOfEveryLibrary) {
    struct Tabel {
        // The second number is the highest function number of the library. Entry 0 is an empty
        // text and does not count towards it, and the number after the last gives null.
        int bibliotheek, met;
    } tabellen[] = {{0, 140}, {1, 57}, {2, 4}, {3, 10}, {4, 10}, {11, 5}, {12, 58}, {14, 194},
                    {15, 11}, {16, 356}, {17, 2}, {18, 1}, {21, 526}, {24, 216}, {26, 60}};
    for (const Tabel& t : tabellen) {
        EXPECT_EQ(KRAPP_AantalFunctieNamen(t.bibliotheek), t.met) << t.bibliotheek;
        EXPECT_STREQ(KRAPP_FunctieNaam(t.bibliotheek, 0), "");
        EXPECT_EQ(KRAPP_FunctieNaam(t.bibliotheek, t.met + 1), nullptr);
    }
    // Libraries without a table give null even for number 1, which sets them apart from a known
    // number without a name.
    for (int lib : {5, 10, 13, 22, 25, 27, 28}) EXPECT_EQ(KRAPP_FunctieNaam(lib, 1), nullptr) << lib;
    EXPECT_STREQ(KRAPP_FunctieNaam(1, 6), "CalculateDistanceFromPointToLine");
    EXPECT_STREQ(KRAPP_FunctieNaam(1, 56), "BepaalLijnLengte");
    EXPECT_STREQ(KRAPP_FunctieNaam(1, 57), "BepaalLijnLengte3D");
    EXPECT_STREQ(KRAPP_FunctieNaam(1, 17), "FixNegativeZero");
    // Two numbers share one name, so a name does not lead back to a single number.
    EXPECT_STREQ(KRAPP_FunctieNaam(1, 18), "FixNegativeZero");
    EXPECT_STREQ(KRAPP_FunctieNaam(3, 10), "QN_Remove_AllWmfFiles");
    EXPECT_STREQ(KRAPP_FunctieNaam(26, 60), "KRMET_GetGammaMvanBetrouwbaarheidsklasse");
    EXPECT_STREQ(KRAPP_FunctieNaam(24, 216), "KRHOUT_BepaalHoutSGmean");
    // The unnamed numbers at the ends of three tables.
    EXPECT_STREQ(KRAPP_FunctieNaam(0, 140), "");
    EXPECT_STREQ(KRAPP_FunctieNaam(14, 193), "");
    EXPECT_STREQ(KRAPP_FunctieNaam(14, 194), "");
    // Numbers 522 to 526 lie within the table's 526 and therefore give an empty text, not null.
    for (int i = 522; i <= 526; ++i) EXPECT_STREQ(KRAPP_FunctieNaam(21, i), "") << i;
    EXPECT_STRNE(KRAPP_FunctieNaam(21, 521), "");
}

}  // namespace
