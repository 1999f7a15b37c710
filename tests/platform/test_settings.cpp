#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "krtest.h"
#include "krtest_home.h"
#include "plat_krlib.h"
#include "plat_krlib_gevraagd.h"
#include "plat_win32.h"

namespace {

class SettingsTest : public krtest::Test {
protected:
    krtest::TempHome home;
    std::string File(const char* name) const { return home.Root() + "/" + name; }
};

// Written in one form, flushed, dropped from memory and read again from the file.
TEST_F(SettingsTest, ValuesOfEveryKindReadBackFromTheFileInBothForms) {
    for (const char* name : {"werk.xml", "werk.ini"}) {
        std::string f = File(name);
        const char* file = f.c_str();
        EXPECT_TRUE(QN_SettingStartXML("", file));
        EXPECT_EQ(QN_SettingGetFileType(file), std::strstr(name, ".xml") ? 3 : 1);
        EXPECT_TRUE(QN_SettingSetString("Test_QN_Setting", "String", "Test1 ge\xEFnstalleerd", file));  // CP1252 inside
        EXPECT_TRUE(QN_SettingSetInt("Test_QN_Setting", "Int", -55, file));
        EXPECT_TRUE(QN_SettingSetDouble("Test_QN_Setting", "Double", 0.1 + 0.2, file));
        float rl = 0.1f / 3.0f;
        EXPECT_TRUE(QN_SettingPrivRl(1, "Reals", "Rl", 0.0f, &rl, file));
        float list[3] = {1.0f / 3.0f, -2.5e-7f, 123456.7f};
        int count = 0;
        EXPECT_TRUE(QN_SettingPrivRlArr(1, "Reals", "Lijst", 0.0f, list, 3, &count, file));
        int16_t shorts[2] = {-7, 32767};
        EXPECT_TRUE(QN_SettingPrivShortArr(1, "Ints", "Shorts", 0, shorts, 2, &count, file));
        EXPECT_TRUE(QN_SettingFlushIniOrXmlFile(file));
        krlib::DiscardSettingsFiles();

        char text[100] = "";
        EXPECT_TRUE(QN_SettingGetString("test_qn_setting", "STRING", "", text, sizeof text, file, nullptr));
        EXPECT_STREQ(text, "Test1 ge\xEFnstalleerd") << name;
        EXPECT_EQ(QN_SettingGetInt("Test_QN_Setting", "Int", 0, file), -55);
        EXPECT_EQ(QN_SettingGetDouble("Test_QN_Setting", "Double", 0.0, 0, file), 0.1 + 0.2);
        float rlBack = 0.0f;
        EXPECT_TRUE(QN_SettingPrivRl(0, "Reals", "Rl", 9.0f, &rlBack, file));
        EXPECT_EQ(rlBack, rl);  // the same float, bit for bit
        float back[4] = {};
        EXPECT_TRUE(QN_SettingPrivRlArr(0, "Reals", "Lijst", 9.0f, back, 4, &count, file));
        EXPECT_EQ(count, 3);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(back[i], list[i]);
        EXPECT_EQ(back[3], 9.0f);  // beyond what was read: the default
        int16_t shortsBack[2] = {};
        QN_SettingPrivShortArr(0, "Ints", "Shorts", 0, shortsBack, 2, &count, file);
        EXPECT_EQ(shortsBack[0], -7);
        EXPECT_EQ(shortsBack[1], 32767);
        EXPECT_TRUE(QN_SettingEndXML(file, 1));
    }
    // The files hold UTF-8 text; the XML form one group per section.
    std::string xml = krtest::ReadTextFile(File("werk.xml"));
    EXPECT_NE(xml.find("<Group Name=\"Test_QN_Setting\">"), std::string::npos);
    EXPECT_NE(xml.find("Test1 geïnstalleerd"), std::string::npos);
    EXPECT_NE(krtest::ReadTextFile(File("werk.ini")).find("[Test_QN_Setting]\nString=Test1 geïnstalleerd\n"),
              std::string::npos);
}

TEST_F(SettingsTest, MissingKeysAndTextsThatAreNoNumberGiveTheDefault) {
    std::string f = File("qn.ini");
    krtest::WriteTextFile(f, "; opmerking\n[Getallen]\nTekst = \"abc\"\nGroot=70000\nHalf=12,5\n");
    const char* file = f.c_str();
    char text[100] = "";
    EXPECT_FALSE(QN_SettingPrivStr(0, "UnitTesten", "TestTekst", "c:\\test dir met komma, test\\x.txt", text,
                                   sizeof text, file));
    EXPECT_STREQ(text, "c:\\test dir met komma, test\\x.txt");
    EXPECT_TRUE(QN_SettingGetString("Getallen", "Tekst", "", text, sizeof text, file, nullptr));
    EXPECT_STREQ(text, "abc");  // blanks and quotes around the value go
    EXPECT_EQ(QN_SettingGetInt("Getallen", "Tekst", 7, file), 7);
    int16_t s = 0;
    EXPECT_TRUE(QN_SettingPrivShort(0, "Getallen", "Groot", 3, &s, file));
    EXPECT_EQ(s, 3);  // beyond 16 bits: not silently wrapped
    EXPECT_EQ(QN_SettingGetDouble("Getallen", "Half", 0.0, 0, file), 12.5);
    int list[3] = {1, 1, 1}, count = -1;
    EXPECT_FALSE(QN_SettingPrivIntArr(0, "Getallen", "Geen", 4, list, 3, &count, file));
    EXPECT_EQ(count, 0);
    EXPECT_EQ(list[2], 4);
    // A short buffer gets the value cut, never overrun.
    char small[3] = "";
    QN_SettingGetString("Getallen", "Tekst", "", small, sizeof small, file, nullptr);
    EXPECT_STREQ(small, "ab");
    // A change keeps the comment line of the file.
    QN_SettingSetInt("Getallen", "Nieuw", 1, file);
    QN_SettingSetString(nullptr, nullptr, nullptr, file);  // all null: flush
    EXPECT_EQ(krtest::ReadTextFile(f), "; opmerking\n[Getallen]\nTekst = \"abc\"\nGroot=70000\nHalf=12,5\nNieuw=1\n");
}

TEST_F(SettingsTest, AFlushMakesTheNextReadComeFromTheFile) {
    std::string f = File("a.xml");
    const char* file = f.c_str();
    QN_SettingSetInt("S", "K", 1, file);
    EXPECT_TRUE(QN_SettingFlushIniOrXmlFile(file));
    EXPECT_EQ(QN_SettingGetInt("S", "K", 0, file), 1);  // read from the file into memory again
    krtest::WriteTextFile(f, "<Settings><Group Name=\"S\"><Setting Name=\"K\" Value=\"2\"/></Group></Settings>");
    EXPECT_EQ(QN_SettingGetInt("S", "K", 0, file), 1);  // still the copy in memory
    QN_SettingFlushIniOrXmlFile(file);
    EXPECT_EQ(QN_SettingGetInt("S", "K", 0, file), 2);

    // A file that cannot be written keeps what it holds, and the next read shows that.
    QN_SettingSetInt("S", "K", 3, file);
    krlib::FailNextSettingsWrites(1);
    EXPECT_FALSE(QN_SettingFlushIniOrXmlFile(file));
    EXPECT_EQ(QN_SettingGetInt("S", "K", 0, file), 2);

    // Ending without saving drops a change; ending an INI file writes it.
    QN_SettingSetInt("S", "K", 4, file);
    EXPECT_TRUE(QN_SettingEndXML(file, 0));
    EXPECT_EQ(QN_SettingGetFileNameVolgNr(file, 0), -1);
    EXPECT_EQ(QN_SettingGetInt("S", "K", 0, file), 2);
    std::string ini = File("b.ini");
    QN_SettingStartINI("", ini.c_str());
    QN_SettingSetInt("S", "K", 5, ini.c_str());
    EXPECT_TRUE(QN_SettingEndINI(ini.c_str()));
    EXPECT_EQ(krtest::ReadTextFile(ini), "[S]\nK=5\n");
    QN_SettingStart(ini.c_str(), "Groep");
    QN_SettingSetInt("S", "K", 6, ini.c_str());
    EXPECT_TRUE(QN_SettingEnd(ini.c_str(), "Groep"));
    EXPECT_EQ(QN_SettingGetDouble("S", "K", 0.0, ini.c_str()), 6.0);
}

// A stored path with "%USER%" and "%ProcessIdSubDir%" names the file of the user name and the
// process's own folder ("~" and the process id), ignoring the case of the placeholders.
TEST_F(SettingsTest, APathWithTheUserAndProcessPlaceholdersNamesTheRealFile) {
    char user[260] = {};
    ASSERT_TRUE(KRLIB_GetComputerUserName(user, sizeof user));
    ASSERT_NE(user[0], '\0');
    const std::string proces = "~" + std::to_string(GetCurrentProcessId());
    const std::string map = home.Root() + "/" + user + "/" + proces;
    std::filesystem::create_directories(map);
    const std::string echt = map + "/v.xml";
    const std::string metPlaatshouders = home.Root() + "/%user%/%ProcessIdSubDir%/v.xml";
    float versie = 1.23f;
    EXPECT_TRUE(QN_SettingPrivRl(1, "ALGEMEEN", "Versie", 0.0f, &versie, metPlaatshouders.c_str()));
    EXPECT_TRUE(QN_SettingFlushIniOrXmlFile(metPlaatshouders.c_str()));
    EXPECT_NE(krtest::ReadTextFile(echt).find("Value=\"1.23\""), std::string::npos);
    float gelezen = 0;
    EXPECT_TRUE(QN_SettingPrivRl(0, "ALGEMEEN", "Versie", 0.0f, &gelezen, echt.c_str()));
    EXPECT_FLOAT_EQ(gelezen, 1.23f);
}

// The keys read of a file are told with what they were read as, and a key written as written;
// forgetting starts the list again.
TEST_F(SettingsTest, TheKeysAReaderAskedAreToldWithTheirKind) {
    std::string f = File("gevraagd.ini");
    const char* file = f.c_str();
    int i = 0;
    int16_t kort = 0;
    float r = 0.0f, lijst[2] = {};
    char tekst[20] = "";
    int count = 0;
    krlib::ForgetSettingsAsked(file);
    QN_SettingPrivInt(0, "PLAAT", "NRij", 0, &i, file);
    QN_SettingPrivShort(0, "PLAAT", "NBtRij", 0, &kort, file);
    QN_SettingPrivRl(0, "PLAAT", "t", 0.0f, &r, file);
    QN_SettingPrivRlArr(0, "PLAAT", "v", 0.0f, lijst, 2, &count, file);
    QN_SettingPrivStr(0, "ALGEMEEN", "Naam", "", tekst, sizeof tekst, file);
    QN_SettingSetString("ALGEMEEN", "Commentaar", "x", file);
    const std::vector<krlib::SettingsAsked> a = krlib::SettingsKeysAsked(file);
    ASSERT_EQ(a.size(), 6u);
    // A whole number with its field's width, a list with the count the reader takes.
    const struct {
        const char *sectie, *sleutel;
        int soort, bits, aantal;
    } verwacht[] = {{"PLAAT", "NRij", 1, 32, 0}, {"PLAAT", "NBtRij", 1, 16, 0}, {"PLAAT", "t", 2, 0, 0},
                    {"PLAAT", "v", 4, 0, 2},     {"ALGEMEEN", "Naam", 0, 0, 0},  {"ALGEMEEN", "Commentaar", -1, 0, 0}};
    for (size_t k = 0; k < a.size(); ++k) {
        EXPECT_EQ(a[k].section, verwacht[k].sectie) << k;
        EXPECT_EQ(a[k].key, verwacht[k].sleutel) << k;
        EXPECT_EQ(a[k].kind, verwacht[k].soort) << k;
        EXPECT_EQ(a[k].bits, verwacht[k].bits) << k;
        EXPECT_EQ(a[k].count, verwacht[k].aantal) << k;
    }
    krlib::ForgetSettingsAsked(file);
    EXPECT_TRUE(krlib::SettingsKeysAsked(file).empty());
    krlib::DiscardSettingsFiles();
}

// An INI file written on Windows holds Windows-1252 text, one saved as UTF-8 may begin with a
// byte-order mark: both read as the same CP1252 text, and the first section is found behind the mark.
TEST_F(SettingsTest, AnIniFileInWindows1252OrWithAByteOrderMarkReadsItsTexts) {
    const struct {
        const char* naam;
        const char* inhoud;
    } gevallen[] = {{"cp1252.ini", "[PROJEKTGEGEVENS]\nProjekt=Caf\xE9 No\xEBl\n"},
                    {"bom.ini", "\xEF\xBB\xBF[PROJEKTGEGEVENS]\nProjekt=Caf\xC3\xA9 No\xC3\xABl\n"}};
    for (const auto& g : gevallen) {
        const std::string f = File(g.naam);
        krtest::WriteTextFile(f, g.inhoud);
        char tekst[40] = "";
        QN_SettingPrivStr(0, "PROJEKTGEGEVENS", "Projekt", "", tekst, sizeof tekst, f.c_str());
        EXPECT_STREQ(tekst, "Caf\xE9 No\xEBl") << g.naam;
    }
    krlib::DiscardSettingsFiles();
}

// A read tells whether the file has the key and the value it gave: the file's, or the default.
TEST_F(SettingsTest, AReadIsToldWithWhetherItWasFoundAndTheValueItGave) {
    std::string f = File("gevonden.ini");
    krtest::WriteTextFile(f, "[PLAAT]\nt=12.5\n");
    const char* file = f.c_str();
    int i = 0;
    float r = 0.0f;
    char tekst[20] = "";
    krlib::ForgetSettingsAsked(file);
    QN_SettingPrivRl(0, "PLAAT", "t", 1.0f, &r, file);
    QN_SettingPrivInt(0, "PLAAT", "NRij", 7, &i, file);
    QN_SettingPrivStr(0, "PLAAT", "Naam", "K1", tekst, sizeof tekst, file);
    const std::vector<krlib::SettingsAsked> a = krlib::SettingsKeysAsked(file);
    ASSERT_EQ(a.size(), 3u);
    const struct {
        bool gevonden;
        const char* waarde;
    } verwacht[] = {{true, "12.5"}, {false, "7"}, {false, "K1"}};
    for (size_t k = 0; k < a.size(); ++k) {
        EXPECT_EQ(a[k].found, verwacht[k].gevonden) << k;
        EXPECT_EQ(a[k].value, verwacht[k].waarde) << k;
    }
    krlib::ForgetSettingsAsked(file);
    krlib::DiscardSettingsFiles();
}

TEST_F(SettingsTest, ADamagedXmlFileIsReadAsEmptyAndNeverOverwritten) {
    std::string f = File("kapot.xml");
    krtest::WriteTextFile(f, "<Settings><Group Name=\"S\">");
    EXPECT_EQ(QN_SettingGetInt("S", "K", 8, f.c_str()), 8);
    QN_SettingSetInt("S", "K", 1, f.c_str());
    EXPECT_FALSE(QN_SettingFlushIniOrXmlFile(f.c_str()));
    EXPECT_EQ(krtest::ReadTextFile(f), "<Settings><Group Name=\"S\">");
}

// The reading half of the next test; it runs only in the process that test starts.
TEST(SettingsChildProcess, ReadsTheValuesBack) {
    const char* file = std::getenv("KR_SETTINGS_CHILD_FILE");
    if (!file) GTEST_SKIP() << "run by SettingsTest.AValueWrittenAndFlushedReadsBackInANewProcess";
    char text[64] = "";
    QN_SettingGetString("Proces", "Tekst", "", text, sizeof text, file, nullptr);
    float rl = 0.0f;
    QN_SettingPrivRl(0, "Proces", "Rl", 0.0f, &rl, file);
    double d = QN_SettingGetDouble("Proces", "Dbl", 0.0, 0, file);
    bool same = std::strcmp(text, "waarde 1") == 0 && rl == 2.0f / 3.0f && d == 1.0 / 7.0;
    std::exit(same ? 42 : 3);  // 42: the child ran and read the same values
}

TEST_F(SettingsTest, AValueWrittenAndFlushedReadsBackInANewProcess) {
    for (const char* name : {"proces.xml", "proces.ini"}) {
        std::string f = File(name);
        QN_SettingSetString("Proces", "Tekst", "waarde 1", f.c_str());
        float rl = 2.0f / 3.0f;
        QN_SettingPrivRl(1, "Proces", "Rl", 0.0f, &rl, f.c_str());
        double d = 1.0 / 7.0;
        QN_SettingPrivDbl(1, "Proces", "Dbl", 0.0, &d, f.c_str());
        ASSERT_TRUE(QN_SettingFlushIniOrXmlFile(f.c_str()));
        home.Set("KR_SETTINGS_CHILD_FILE", f);
        EXPECT_EQ(krtest::RunInNewProcess("SettingsChildProcess.ReadsTheValuesBack"), 42) << name;
    }
}

}  // namespace
