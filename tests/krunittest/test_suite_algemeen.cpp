// The stored suites of the utility, file, general-services and version libraries, run as their
// entries run them: one log each in the unit-testing folder, every stored case passing, and the
// checks outside the log holding without changing the counts.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "QnLibServices.h"
#include "QnString.h"
#include "QuarnTestFolders.h"
#include "plat_krlib.h"
#include "plat_krlib_alginst.h"
#include "plat_krlib_gebruiker.h"
#include "plat_krlib_os.h"
#include "suite_log.h"

namespace {

class SuiteAlgemeen : public krsuite::SuiteTest {
protected:
    void TearDown() override {
        krlib::SetProgramXmlFile("");
        krsuite::SuiteTest::TearDown();
    }
    std::string Run(const char* naam, const char* log) { return RunSuite(naam, nullptr, log, 0); }
};

// Utility library: the release and sign-on cases, 2 + 4 + 9 + 10 + 13 + 21 + 7 + 4 + 2 + 8 +
// 4 + 1 + 16 + 2 + 2 + 4 table cases, 13 collinearity, 9 divisibility and 7 statistics cases.
TEST_F(SuiteAlgemeen, TheUtilitySuiteCountsItsHundredAndFortyCases) {
    const std::string tekst = Run("RunSuite_KRUTL", "krutl-unittest.log.htm");
    EXPECT_EQ(log_->aantalFAIL, 0);
    EXPECT_EQ(log_->aantalOK, 2 + 109 + 13 + 9 + 7);
    EXPECT_EQ(krsuite::Tel(tekst, "[TESTPROC_KRUTL_BepaalStdAfwEnVarCoeff-test-"), 7);
    // The statistics case of no elements writes no element lines: 5 + 5 + 10 + 3 + 3 + 8 of them.
    EXPECT_EQ(krsuite::Tel(tekst, "double[]"), 34);
    for (const char* naam : {"TEST_KRUTL_EnumOperatoren", "TEST_KRUTL_Tabel2D", "TEST_KRUTL_Polynoom",
                             "TEST_KRUTL_Wortelprecisie"}) {
        const KrSuiteRoutine r = KrSuite_Find(naam);
        ASSERT_NE(r, nullptr) << naam;
        EXPECT_EQ(r(log_, nullptr), TRUE) << naam;
    }
    EXPECT_EQ(log_->aantalOK, 140);  // unchanged by the checks outside the log
}

// File library: 3 version cases, 5 x 4 path parts, 6 placeholder round trips, the two settings
// files, the roaming profile and 4 symbolic paths; the running result (bit texts, folders and file
// names, the split path) holds.
TEST_F(SuiteAlgemeen, TheFileSuiteRoundTripsEveryPlaceholder) {
    const std::string programma = home_.Root() + "/programma.xml";
    QN_SettingStartXML("", programma.c_str());
    krlib::SetProgramXmlFile(programma);
    const KrSuiteRoutine r = KrSuite_Find("RunSuite_KRIO");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r(log_, nullptr), TRUE);
    EXPECT_EQ(log_->aantalFAIL, 0);
    EXPECT_EQ(log_->aantalOK, 3 + 20 + 6 + 1 + 1 + 1 + 4);
}

// General services: the release, the two default-text counts, the user level, the optimisation
// flag and three Windows flags; both settings files stay behind, the rectangle in the XML file.
TEST_F(SuiteAlgemeen, TheGeneralServicesSuiteWritesAndReadsBothSettingsFiles) {
    KRLIB_SetQNUserLevel(4);
    const KrSuiteRoutine r = KrSuite_Find("RunSuite_KRLIB");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r(log_, nullptr), TRUE);
    EXPECT_EQ(log_->aantalFAIL, 0);
    EXPECT_EQ(log_->aantalOK, 8);
    char map[260] = {};
    QuarnTest_GetUnitTestingDir(KRLIB_GetQuarnTestPars(), map, sizeof map);
    const std::string xml = krtest::ReadTextFile(win32::HostPath((std::string(map) + "UnitTest.xml").c_str()));
    EXPECT_NE(xml.find("5;6;7;8"), std::string::npos);
    const std::string ini = krtest::ReadTextFile(win32::HostPath((std::string(map) + "UnitTest.ini").c_str()));
    EXPECT_NE(ini.find("Int=55"), std::string::npos);
    EXPECT_EQ(ini.find("Rect"), std::string::npos);
    KRLIB_SetQNUserLevel(1);
}

TEST_F(SuiteAlgemeen, TheVersionSuitesWriteOneLogEach) {
    Run("RunSuite_KRGEW", "krgew-unittest.log.htm");
    EXPECT_EQ(log_->aantalOK, 1);
    Run("RunSuite_KRDLGDLL", "krdlgdll-unittest.log.htm");
    EXPECT_EQ(log_->aantalOK, 1);
    const std::string tekst = Run("RunSuite_KRBET_UI", "2bet_ui-unittest.log.htm");
    EXPECT_EQ(log_->aantalOK, 11);
    EXPECT_EQ(krsuite::Tel(tekst, "[TESTPROC_KRBET_UI_Pons_IsKolomKopAanwezig-test-"), 10);
}

// Framework: 3 version cases, the save and open lines of the serialisation test, the two string
// tests, 13 + 10 rounding cases and the three bit-array
// and selection tests. The container tests hold, and
// the sorted and deduplicated vectors reach the trace only.
TEST_F(SuiteAlgemeen, TheFrameworkSuiteRunsItsHandWrittenTests) {
    DebugPrint_SetSwitch(1);
    win32::ClearDebugOutput();
    const KrSuiteRoutine r = KrSuite_Find("RunSuite_QNMFC");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r(log_, nullptr), TRUE);
    DebugPrint_SetSwitch(0);
    EXPECT_EQ(log_->aantalFAIL, 0);
    const int serialisatie = KrSuite_Find("TEST_QNMFC_Serialize") ? 2 : 0;  // the save and the open
    EXPECT_EQ(log_->aantalOK, 3 + 2 + 23 + 3 + serialisatie);
    EXPECT_NE(win32::DebugOutput().find("Vector\n4 1 3 5 2 3 1 7 \nVector\n7 5 4 3 3 2 1 1 \nVector\n7 5 4 3 2 1 \n"),
              std::string::npos);
}

// The project file of the serialisation test, built by hand from its layout: version, marker,
// 11.0 as double, 12 as int, 13 as unsigned 16 bits, 21.0 as float, 22 as 16 bits, 23 as int,
// marker, 31.0f, true, "TEST", 41, "5-100", the bytes 0..29, 123, marker, 43, 44, 45, false, 0.
std::string VerwachtProject() {
    std::string b;
    auto put = [&b](const void* p, size_t n) { b.append(static_cast<const char*>(p), n); };
    auto tekst = [&b](const char* t) {
        b += static_cast<char>(std::strlen(t));
        b += t;
    };
    const int32_t versie = 99999999, i12 = 12, i23 = 23, w41 = 41, e123 = 123, o43 = 43, o44 = 44, o45 = 45, o0 = 0;
    const double d11 = 11.0;
    const uint16_t h13 = 13, h22 = 22;
    const float f21 = 21.0f, f31 = 31.0f;
    put(&versie, 4);
    tekst("<eor>");
    put(&d11, 8), put(&i12, 4), put(&h13, 2), put(&f21, 4), put(&h22, 2), put(&i23, 4);
    tekst("<eor>");
    put(&f31, 4);
    b += '\1';
    tekst("TEST");
    put(&w41, 4);
    tekst("5-100");
    for (int j = 0; j < 30; ++j) b += static_cast<char>(j);
    put(&e123, 4);
    tekst("<eor>");
    put(&o43, 4), put(&o44, 4), put(&o45, 4);
    b += '\0';
    put(&o0, 4);
    return b;
}

// The 117-byte project file is written and read back, each on its own result line.
TEST_F(SuiteAlgemeen, TheSerialisationTestWritesTheProjectFileByteForByte) {
    const KrSuiteRoutine r = KrSuite_Find("TEST_QNMFC_Serialize");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r(log_, nullptr), TRUE);
    EXPECT_EQ(log_->aantalOK, 2);
    char pad[260];
    TestLog_MakeLogPath("qnmfc-unittest-QN_Serialize-IO-test.prj", 0, pad, sizeof pad);
    const std::string bestand = win32::HostPath(pad);
    const std::string inhoud = krtest::ReadTextFile(bestand);
    ASSERT_EQ(inhoud.size(), 117u);
    EXPECT_EQ(inhoud, VerwachtProject());
}

// Frame-product utilities: the release, 36 + 9 + 31 wrapper cases and the three selection-string
// tests; the XML-path checks hold. The code-dependent texts reach the trace only: code 3 keeps the
// second text's "EC-B" alternative and the third text's "ELSE" one.
TEST_F(SuiteAlgemeen, TheFrameProductSuiteAndItsTextTrace) {
    const KrSuiteRoutine r = KrSuite_Find("RunSuite_KRKDOLIB");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r(log_, nullptr), TRUE);
    EXPECT_EQ(log_->aantalFAIL, 0);
    EXPECT_EQ(log_->aantalOK, 1 + 76 + 3);
    EXPECT_EQ(log_->testData[2][0].aanroepen, 0);
    const KrSuiteRoutine teksten = KrSuite_Find("TEST_KRKDOLIB_NormTeksten");
    ASSERT_NE(teksten, nullptr);
    DebugPrint_SetSwitch(1);
    win32::ClearDebugOutput();
    int16_t code = 3;
    teksten(log_, &code);
    DebugPrint_SetSwitch(0);
    const std::string& spoor = win32::DebugOutput();
    EXPECT_NE(spoor.find("norm=3\n"), std::string::npos);
    EXPECT_NE(spoor.find("OUT   1 ("), std::string::npos);
    EXPECT_NE(spoor.find("): Wringing wordt gecontroleerd volgens NT_EC_B\n"), std::string::npos);
    EXPECT_NE(spoor.find("): onbekende norm\n"), std::string::npos);
    EXPECT_EQ(log_->aantalOK, 80);
}

// The display report reaches the trace only. Two monitors of 1920 x 1080 and 1280 x 1024 beside
// it: the count line says 2, two monitor lines (0 and 1), two extended lines with exactly one
// primary; the primary at 96 dpi is 508 x 286 mm (1920 x 25.4 / 96 = 508.0, 1080 x 25.4 / 96 = 285.75),
// so version 1 gives (1920 / 508 + 1080 / 286) x 25.4 / 2 = 95.958; SM_CMONITORS is row 76.
TEST_F(SuiteAlgemeen, TheDisplayReportWritesOnlyToTheTrace) {
    win32::SetMonitorsForTests({RECT{0, 0, 1920, 1080}, RECT{1920, 0, 3200, 1024}});
    DebugPrint_SetSwitch(1);
    win32::ClearDebugOutput();
    for (const char* naam : {"TEST_KRLIB_Beeldscherm", "TEST_KRLIB_SystemMetrics"}) {
        const KrSuiteRoutine r = KrSuite_Find(naam);
        ASSERT_NE(r, nullptr) << naam;
        EXPECT_EQ(r(log_, nullptr), TRUE);
    }
    DebugPrint_SetSwitch(0);
    win32::SetMonitorsForTests({});
    const std::string spoor = win32::DebugOutput();
    EXPECT_NE(spoor.find("Your screen size in pixels is 1920 x 1080\n"), std::string::npos);
    EXPECT_NE(spoor.find("Your screen size in logical pixels using MM_HIMETRIC is 96 x 96\n"), std::string::npos);
    EXPECT_NE(spoor.find("TestDpiVersion1 () = 95.958"), std::string::npos);
    EXPECT_NE(spoor.find("You have 2 monitors connected.\n"), std::string::npos);
    EXPECT_NE(spoor.find("Monitor 1   1280 x  1024 (L  1920 R  3200 T     0 B  1024)\n"), std::string::npos);
    EXPECT_EQ(krsuite::Tel(spoor, " primary 1 "), 1);
    EXPECT_EQ(krsuite::Tel(spoor, " primary 0 "), 1);
    EXPECT_NE(spoor.find(" 76     80 (  50)      2 (   2)  The number of display monitors on a desktop. \n"),
              std::string::npos);
    EXPECT_EQ(log_->aantalOK + log_->aantalFAIL, 0);
    win32::ClearDebugOutput();
    KrSuite_Find("TEST_KRLIB_Beeldscherm")(log_, nullptr);
    EXPECT_TRUE(win32::DebugOutput().empty());
}

// 18 = 1 0010 and 27 = 1 1011 in binary; grouped to whole nibbles.
TEST(BitString, GroupsWholeNibblesOrDropsLeadingZeros) {
    const struct {
        int waarde;
        BOOL groepen;
        const char* tekst;
    } gevallen[] = {{18, TRUE, "0001 0010"}, {27, TRUE, "0001 1011"}, {15, TRUE, "1111"}, {18, FALSE, "10010"},
                    {0, FALSE, "0"},         {0, TRUE, "0000"},        {256, TRUE, "0001 0000 0000"},
                    {-1, FALSE, "11111111111111111111111111111111"}};
    for (const auto& g : gevallen) EXPECT_STREQ(QN_BitString(g.waarde, g.groepen), g.tekst) << g.waarde;
}

TEST(WindowsVersie, TheStandInPlaysAWindowsTenWorkstation) {
    EXPECT_TRUE(bIsWindows10());
    EXPECT_FALSE(bIsWindows11());
    EXPECT_FALSE(bIsWindowsServer());
}

// A rectangle that is not four whole numbers reads as the default.
TEST_F(SuiteAlgemeen, ARectangleSettingThatIsNoRectangleGivesTheDefault) {
    const std::string xml = home_.Root() + "/rect.xml";
    QN_SettingStartXML("", xml.c_str());
    QN_SettingSetString("S", "Half", "1;2;3", xml.c_str());
    QN_SettingSetString("S", "Tekst", "1;2;3;x", xml.c_str());
    QN_SettingSetRect("S", "Goed", RECT{-1, 2, 300, 4}, xml.c_str());
    const RECT standaard{9, 9, 9, 9};
    for (const char* sleutel : {"Half", "Tekst", "Geen"}) {
        const RECT r = QN_SettingGetRect("S", sleutel, standaard, xml.c_str());
        EXPECT_EQ(r.left, 9) << sleutel;
        EXPECT_EQ(r.bottom, 9) << sleutel;
    }
    const RECT r = QN_SettingGetRect("S", "Goed", standaard, xml.c_str());
    EXPECT_EQ(r.left, -1);
    EXPECT_EQ(r.top, 2);
    EXPECT_EQ(r.right, 300);
    EXPECT_EQ(r.bottom, 4);
    QN_SettingEndXML(xml.c_str(), 0);
}

}  // namespace
