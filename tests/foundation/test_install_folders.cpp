/*
 * Checks how the folder getters arrive at their answers from the environment, the registry, the
 * settings files and the program's run folder. The fixture builds a small installation under a
 * temporary home; a test then changes one of those sources, asks the getters and compares the text
 * they give. A test that asks again after changing the registry, a settings file or the test-run
 * switch first calls QN_ResetFolderModel, so that the answer is worked out anew. Message boxes and
 * folder pickers are recorded, and their counts run on within a test, so a later count includes
 * the earlier ones.
 */
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "QnFile.h"
#include "QnFolders.h"
#include "krtest.h"
#include "krtest_home.h"

namespace {

const std::string kFirm = "Quarnel Veduredari Dazarora";

// The temporary home is a member, so it exists before SetUp runs and lasts until after TearDown;
// the library is therefore reset while the folders it was asked about are still there.
class FolderTest : public krtest::Test {
protected:
    // The folder model is state of the library, not of the fixture, so it is emptied on both sides
    // of a test: here against what ran before, in TearDown for what runs after.
    void SetUp() override {
        krtest::Test::SetUp();
        QN_ResetFolderModel();
        // The installation: a base folder with its master settings file, found from the
        // program's folder.
        base = home.Root() + "/opt/";
        // The base folder ends in a separator, so names are appended to it directly. A test that
        // needs other settings overwrites this file before its first getter call.
        krtest::WriteTextFile(base + "qnwin_master.xml", Master(""));
        std::filesystem::create_directories(base + "bin");
        krlib::SetPrgRunDirForTests(base + "bin");
    }
    void TearDown() override {
        QN_ResetFolderModel();
        krtest::Test::TearDown();
    }
    // An empty text gives a valid settings file without groups, which is how a test says that
    // nothing has been configured.
    static std::string Master(const std::string& groups) {
        return "<?xml version=\"1.0\"?>\n<Settings>" + groups + "</Settings>\n";
    }
    // Builds one group with one setting. The texts are put between the quotes without escaping, so
    // a value must hold no quotes, ampersands or angle brackets.
    static std::string Group(const std::string& name, const std::string& key, const std::string& value) {
        return "<Group Name=\"" + name + "\"><Setting Name=\"" + key + "\" Value=\"" + value + "\"/></Group>";
    }
    std::string QnWin() const { return home.Config() + kFirm + "/qnwin.xml"; }
    std::string StoredBase() const {
        char data[MAX_PATH] = "";
        // The size goes in as the room in the buffer, so it has to be set before the call.
        DWORD type = 0, size = sizeof data;
        if (!QN_ReadRegistry(HKEY_LOCAL_MACHINE, "Software\\Quarnel Veduredari Dazarora", "QnBaseDir", &type,
                             reinterpret_cast<BYTE*>(data), &size))
            return "<none>";
        return data;
    }

    krtest::TempHome home;
    std::string base;
};

// With an empty master file every answer has to come from the defaults, and working them out must
// raise no message box. The loads getter and the Belasting getter share one folder.
TEST_F(FolderTest, WithoutSettingsTheLibrariesLieInTheApplicationDataFolder) {
    EXPECT_STREQ(QN_GetAppDataDir(), home.Config().c_str());
    std::string library = home.Config() + kFirm + "/Library/";
    EXPECT_EQ(QN_GetBibliotheekDirProfiel(), library + "Sections/");
    EXPECT_EQ(QN_GetBibliotheekRoot(), library);
    EXPECT_EQ(QN_GetBibliotheekDirLoads(), library + "Loads/");
    EXPECT_EQ(QN_GetBibliotheekDirBelasting(), library + "Loads/");
    // The loads folder is now in qnwin.xml, for the next run.
    krlib::DiscardSettingsFiles();
    // The settings files were discarded just above, so this read shows what was written to disk
    // and not what was still held in memory.
    char stored[MAX_PATH] = "";
    EXPECT_TRUE(QN_SettingGetString("Quarnel-konfiguratie", "BibliotheekDirLoads", "", stored, MAX_PATH,
                                    QnWin().c_str(), nullptr));
    EXPECT_EQ(stored, library + "Loads/");
    EXPECT_TRUE(Boxes().empty());
}

// The root normally is the folder that holds Sections. This setting has no Sections part to cut
// off, so the root falls back to Library directly below the application data folder, without the
// firm's folder that the default path has.
TEST_F(FolderTest, AProfileSettingWithoutSectionsPutsTheRootBelowTheApplicationDataFolder) {
    krtest::WriteTextFile(base + "qnwin_master.xml",
                          Master(Group("Quarnel-konfiguratie", "BibliotheekDirProfiel", "%USERPROFILE%\\profielen\\")));
    // Only the placeholder is replaced; the backslashes of the setting stay as they were written.
    EXPECT_EQ(QN_GetBibliotheekDirProfiel(), home.Root() + "\\profielen\\");
    EXPECT_EQ(QN_GetBibliotheekRoot(), home.Config() + "Library/");
}

TEST_F(FolderTest, TheBaseFolderComesFromTheRegistryThenFromTheInstallation) {
    // Found beside the program's folder, and stored, so that the next run reads it there.
    EXPECT_EQ(QN_GetBaseDir(), base);
    EXPECT_EQ(StoredBase(), base);
    EXPECT_EQ(QN_GetQnWinMasterXml(), base + "qnwin_master.xml");
    EXPECT_EQ(QN_GetPakketProgramDir("Tessel V6"), base + "Tessel V6/");
    // A value in the registry is taken as it stands.
    QN_ResetFolderModel();
    // An array and not a pointer, so that sizeof counts the text with its closing null, which
    // belongs to the stored string.
    const char other[] = "%USERPROFILE%/elders/";
    QN_WriteRegistry(HKEY_LOCAL_MACHINE, "Software\\Quarnel Veduredari Dazarora", "QnBaseDir", REG_SZ,
                     reinterpret_cast<const BYTE*>(other), sizeof other);
    // The folder does not exist on disk, yet it is the answer: a registry value has its
    // placeholder expanded but is not checked against the installation.
    EXPECT_EQ(QN_GetBaseDir(), home.Root() + "/elders/");
    EXPECT_TRUE(win32::RecordedFolderPickers().empty());
}

// Takes the three ways the question can end: cancelled, answered, and not asked at all. Each
// begins with a reset model, since a folder already in use would keep the question from coming up.
TEST_F(FolderTest, TheBaseFolderQuestionIsStoredOnlyWhenAnswered) {
    krlib::SetPrgRunDirForTests(home.Root() + "/elders/bin");  // no master file above it
    std::string start = win32::InstallPrefix() + kFirm + "/";
    win32::ScriptFolderPickerAnswers({""});  // cancelled
    EXPECT_EQ(QN_GetBaseDir(), start);       // for this run
    EXPECT_EQ(StoredBase(), "<none>");
    ASSERT_EQ(win32::RecordedFolderPickers().size(), 1u);
    EXPECT_EQ(win32::RecordedFolderPickers()[0].startFolder, start);
    EXPECT_EQ(win32::RecordedFolderPickers()[0].title,
              "In de registratiedatabase ontbreekt een instelling.\nGeef s.v.p. de hoofddirectory aan van waar de "
              "Quarnel rekensoftware is ge\xEFnstalleerd.");

    QN_ResetFolderModel();
    win32::ScriptFolderPickerAnswers({base + "gekozen"});
    // The picker's answer has no closing separator; it is added before the folder is used and
    // stored.
    EXPECT_EQ(QN_GetBaseDir(), base + "gekozen/");
    EXPECT_EQ(StoredBase(), base + "gekozen/");

    // An automatic test run asks nothing.
    QN_ResetFolderModel();
    // The first registry file now holds the chosen folder, which would be found before the
    // question arises. A new, empty registry brings the getter back to that point.
    home.Set("KR_REGISTRY", home.Root() + "/registry2.txt");
    KRLIB_SetQuarnTestAuto(1);
    EXPECT_EQ(QN_GetBaseDir(), start);
    // Still the two pickers of the cancelled and the answered question; the third call added none.
    EXPECT_EQ(win32::RecordedFolderPickers().size(), 2u);
}

TEST_F(FolderTest, AFailedRegistryWriteIsShownAndTheFolderStillUsed) {
    // A plain file stands where the registry path needs a folder, so the registry file below it
    // cannot be made and the write fails, whatever the rights of the user running the test.
    krtest::WriteTextFile(home.Root() + "/bestand", "x");
    home.Set("KR_REGISTRY", home.Root() + "/bestand/registry.txt");
    EXPECT_EQ(QN_GetBaseDir(), base);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].caption, "Failed to save data in register!");
    EXPECT_EQ(Boxes()[0].text, "Access is denied.\r\n");
}

// The first call makes the user's settings file from the master. In the profile key
// "%APPDATA%/{User}/{User}/Sections/" only the first {User} becomes the user name; the second
// stays as text.
TEST_F(FolderTest, QnWinIsMadeFromTheMasterOnceWithTheFirstUserReplaced) {
    std::string groups = "<Group Name=\"Quarnel-konfiguratie\">"
                         "<Setting Name=\"BibliotheekDirProfiel\" Value=\"%APPDATA%/{User}/{User}/Sections/\"/>"
                         "<Setting Name=\"Anders\" Value=\"{User}\"/></Group>";
    krtest::WriteTextFile(base + "qnwin_master.xml", Master(groups));
    EXPECT_EQ(QN_GetQnWinXml(), QnWin());
    std::string made = krtest::ReadTextFile(QnWin());
    EXPECT_NE(made.find("%APPDATA%/jan/{User}/Sections/"), std::string::npos);
    EXPECT_NE(made.find("Value=\"{User}\""), std::string::npos);  // other keys are left alone
    // This has to be looked at before the library getters run, because they store the loads folder
    // under this key.
    EXPECT_EQ(made.find("BibliotheekDirLoads"), std::string::npos);  // no key is added
    // The file keeps %APPDATA% as written; the placeholder is expanded only when the setting is
    // used.
    EXPECT_EQ(QN_GetBibliotheekDirProfiel(), home.Config() + "jan/{User}/Sections/");

    // While it exists it is never made again.
    krtest::WriteTextFile(QnWin(), Master(""));
    QN_ResetFolderModel();
    QN_GetQnWinXml();
    EXPECT_EQ(krtest::ReadTextFile(QnWin()), Master(""));
}

// In a custom edition the program folder serves as base folder and as package folder, and the
// package name takes the place of the firm's folder in the user paths. The three settings below
// must be in place before the first getter is asked.
TEST_F(FolderTest, ACustomEditionMakesNoQnWinAndUsesThePackageFolder) {
    krlib::SetMaatwerk(true);
    krlib::SetCurrentPakket("Maat\\Settings", "Maat");
    krlib::SetPrgDir(home.Root() + "/maat");
    EXPECT_EQ(QN_GetQnWinXml(), home.Config() + "Maat/qnwin.xml");
    // The getter gives the path even though there is no file, so a caller cannot take the answer
    // as proof that it exists.
    EXPECT_FALSE(QN_FileExists(QN_GetQnWinXml()));
    EXPECT_EQ(QN_GetBaseDir(), home.Root() + "/maat/");
    EXPECT_EQ(QN_GetPakketDir(""), home.Root() + "/maat/");
    EXPECT_EQ(QN_GetPakketUserDir("Maat"), home.Config() + "Maat/");
    EXPECT_EQ(GetUserDir(), home.Config() + "Maat/");  // the current package's user folder
    EXPECT_EQ(QN_GetLocalFirmDir(), home.Data() + "Maat/");
}

// An empty name means the current package. The user folder setting sits in the current package's
// group, so it holds for that package only: the other package asked for gets the default folder
// under its own name.
TEST_F(FolderTest, PackageFoldersComeFromTheCurrentGroupAndFollowTheName) {
    krlib::SetCurrentPakket("Tessel V6\\Settings", "Tessel V6");
    krtest::WriteTextFile(base + "qnwin_master.xml",
                          Master(Group("Tessel V6\\Settings", "UserDir", "%APPDATA%/eigen") +
                                 Group("Tessel V6\\Settings", "WerkDir", "%USERPROFILE%/werk")));
    EXPECT_EQ(QN_GetPakketDir(""), base + "Tessel V6/");
    EXPECT_EQ(QN_GetPakketDir("Juncta V6"), base + "Juncta V6/");  // another name: computed again
    EXPECT_EQ(QN_GetUserDir(""), home.Config() + "eigen/");  // a separator is added
    EXPECT_EQ(GetUserDir(), home.Config() + "eigen/");
    EXPECT_EQ(QN_GetPakketUserDir("Juncta V6"), home.Config() + kFirm + "/Juncta V6/");
    EXPECT_EQ(QN_GetWerkDir(), home.Root() + "/werk/");
    EXPECT_EQ(QN_GetLocalFirmDir(), home.Data() + kFirm + "/");
    EXPECT_STREQ(QN_GetSetting("UserDir", "x"), "%APPDATA%/eigen");  // unexpanded
    // The inner answer is the default of the outer call. "Geen" is not set, so that default comes
    // back, and its text must survive the lookup that is made in between.
    EXPECT_STREQ(QN_GetSetting("Geen", QN_GetSetting("WerkDir", "")), "%USERPROFILE%/werk");
}

// An answer held while other getters run keeps its text: the library start passes the
// program folder and the load folder to one copy call, and the second answer's evaluation
// computes the run folder that the first was answered from.
TEST_F(FolderTest, AHeldAnswerKeepsItsTextWhileOtherGettersRun) {
    const char* programma = GetPrgDir();  // no program folder set: the run folder
    const char* belasting = QN_GetBibliotheekDirBelasting();
    (void)QN_GetBaseDir();
    (void)GetPrgRunDir();
    // The texts are compared only after all the getters have run; comparing earlier would not show
    // a later call overwriting an answer.
    EXPECT_EQ(std::string(programma), base + "bin/");
    EXPECT_EQ(std::string(belasting), home.Config() + kFirm + "/Library/Loads/");

    krlib::SetPrgDir(home.Root() + "/eerste");
    const char* eerste = GetPrgDir();
    // The second folder name is longer than the first, so an answer that shared its storage would
    // show up as changed text when the first is read again.
    krlib::SetPrgDir(home.Root() + "/tweede-langere-map");
    EXPECT_EQ(std::string(GetPrgDir()), home.Root() + "/tweede-langere-map/");
    EXPECT_EQ(std::string(eerste), home.Root() + "/eerste/");

    // A keyed getter asked for another package, and the placeholders' answers.
    const char* tessel = QN_GetPakketDir("Tessel V6");
    const char* juncta = QN_GetPakketDir("Juncta V6");
    EXPECT_EQ(std::string(tessel), base + "Tessel V6/");
    EXPECT_EQ(std::string(juncta), base + "Juncta V6/");
    const char* a = QN_ExpandPath("/a/b", MAX_PATH);
    (void)QN_ExpandPath("/c/d/e/f", MAX_PATH);
    EXPECT_STREQ(a, "/a/b");
}

TEST_F(FolderTest, TheWorkFolderOfAProcessCarriesItsId) {
    krlib::SetWorkMap(true, "TES");
    std::string own = home.Data() + kFirm + "/TES/~" + std::to_string(getpid()) + "/";
    EXPECT_EQ(QN_GetWerkDirProces(), own);
    EXPECT_TRUE(std::filesystem::is_directory(own));
    // A work folder of 244 characters or more gets no folder per process.
    QN_ResetFolderModel();
    // The subtraction makes the length independent of the temporary home: root, one separator, 244
    // minus the root's length, and the closing separator give 246 characters. It needs a root of
    // at most 244 characters, as the unsigned difference would wrap below zero.
    std::string longWork = home.Root() + "/" + std::string(244 - home.Root().size(), 'w') + "/";
    krtest::WriteTextFile(base + "qnwin_master.xml", Master(Group("", "WerkDir", longWork)));
    // The setting goes into the master and the user's file, so that it holds whichever of the two
    // is read.
    krtest::WriteTextFile(QnWin(), Master(Group("", "WerkDir", longWork)));
    krlib::DiscardSettingsFiles();
    EXPECT_EQ(QN_GetWerkDirProces(), longWork);
}

// The work folder lies below a plain file and so cannot be made. The getter still answers with the
// path it wanted, and the message box is the only sign of the failure.
TEST_F(FolderTest, AWorkFolderThatCannotBeMadeIsReportedOutsideTestRuns) {
    krtest::WriteTextFile(home.Root() + "/bestand", "x");
    krtest::WriteTextFile(base + "qnwin_master.xml", Master(Group("", "WerkDir", home.Root() + "/bestand/werk")));
    std::string own = home.Root() + "/bestand/werk/~" + std::to_string(getpid()) + "/";
    EXPECT_EQ(QN_GetWerkDirProces(), own);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "Working directory '" + own + "' does not exist or is not accessible!");
    // Without the reset the second call might simply repeat its earlier answer, and the unchanged
    // count would say nothing about the test-run switch.
    QN_ResetFolderModel();
    KRLIB_SetQuarnTestAuto(1);
    QN_GetWerkDirProces();
    EXPECT_EQ(Boxes().size(), 1u);
}

TEST_F(FolderTest, TheTestIniIsWarnedAboutOnlyOutsideTestRuns) {
    std::string ini = home.Config() + kFirm + "/QuarnTest/QuarTest.ini";
    EXPECT_EQ(QN_GetQuarTestIni(), ini);
    // The getter makes the folder but not the ini file itself, which is why the warning follows.
    EXPECT_TRUE(std::filesystem::is_directory(home.Config() + kFirm + "/QuarnTest"));
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].caption, "Quarnel system warning");
    EXPECT_EQ(Boxes()[0].text, "Quarnel user file\n'" + ini +
                                   "'\ndoes not exist or is not accessible!\nThis configuration is not guaranteed to "
                                   "work properly!\nPlease call Quarnel Helpdesk.");
    QN_ResetFolderModel();
    KRLIB_SetQuarnTestAuto(1);
    QN_GetQuarTestIni();
    EXPECT_EQ(Boxes().size(), 1u);
}

TEST_F(FolderTest, StandardMaterialsAreTakenFromTheTestFolderInATestRun) {
    std::string own = home.Config() + kFirm + "/StandaardMateriaal.xml";
    EXPECT_EQ(QN_GetStandaardMateriaalXml(), own);
    QN_ResetFolderModel();
    KRLIB_SetCurrentFamilie(5);
    // A reference, so the tests folder is written into the library's own record and not into a
    // copy.
    auto& pars = KRLIB_GetQuarnTestPars()->rec;  // the tests folder of the test run
    std::snprintf(pars.szTestsDir, sizeof pars.szTestsDir, "%s/tests/", home.Root().c_str());
    KRLIB_SetQuarnTestAuto(1);
    EXPECT_EQ(QN_GetStandaardMateriaalXml(), own);  // no such file in the test folder
    QN_ResetFolderModel();
    krtest::WriteTextFile(home.Root() + "/tests/StandaardMateriaal.xml", "");
    std::string redirected = QN_GetStandaardMateriaalXml();
    EXPECT_TRUE(QN_FileExists(redirected.c_str()));
    // Only the difference from the user's file is checked, not the exact path, so the test does
    // not tie down how the redirected path is spelled.
    EXPECT_NE(redirected, own);
}

TEST_F(FolderTest, PlaceholdersExpandAndTheUserNameGoesBackOnlyAsAWholeFolder) {
    home.Set("HOME", home.Root() + "/h");  // the source folder lies outside the user's folder
    krlib::SetQNUserSourceBaseDir(home.Root() + "/src");
    std::filesystem::create_directories(home.Root() + "/src");
    // Placeholders match in any case and are replaced without a closing separator: "%APPDATA%x"
    // gives "/configx" after the root. The separator behind the source placeholder becomes a
    // forward slash, while later backslashes stay.
    struct Case {
        const char* text;
        std::string expanded;
    } cases[] = {
        {"%APPDATA%x", home.Root() + "/configx"},
        {"%src_dir%\\lib\\a.dat", home.Root() + "/src/lib\\a.dat"},
        {"%SRC_DIR%", "%SRC_DIR%"},  // not followed by a separator: stays
        {"C:\\Users\\%User%\\x", "C:\\Users\\jan\\x"},
    };
    for (const Case& c : cases) EXPECT_EQ(QN_ExpandPath(c.text, MAX_PATH), c.expanded) << c.text;
    // The length is 9 + 250 = 259 characters whatever the root's length, which just fits in
    // MAX_PATH with the closing null. Expanding swaps the 9 characters for the root plus 7, which
    // is too long. Ten more characters make 269, too long even unexpanded.
    std::string tooLong = "%APPDATA%" + std::string(250 - home.Root().size(), 'a') + std::string(home.Root().size(), 'b');
    EXPECT_STREQ(QN_ExpandPath(tooLong.c_str(), MAX_PATH), tooLong.c_str());  // used unexpanded
    EXPECT_STREQ(QN_ExpandPath((tooLong + "0123456789").c_str(), MAX_PATH), "");  // beyond the limit: refused

    EXPECT_STREQ(QN_UnExpandPath((home.Root() + "/config/x").c_str(), MAX_PATH), "%APPDATA%/x");
    // Folder names are compared whole and without regard to case: the first and last parts are
    // replaced, while the one that merely begins with the user name stays.
    EXPECT_STREQ(QN_UnExpandPath("/data/jan/janssen/Jan", MAX_PATH), "/data/%USER%/janssen/%USER%");
    EXPECT_STREQ(QN_UnExpandPath((home.Root() + "/src/lib").c_str(), MAX_PATH), "%SRC_DIR%\\lib");
    // With a limit other than MAX_PATH the path comes back unchanged.
    EXPECT_STREQ(QN_UnExpandPath((home.Root() + "/config/x").c_str(), 300), (home.Root() + "/config/x").c_str());

    // The handler rewrites the value in its own buffer. A folder placeholder is expanded under any
    // key tried here, but %USER% only under a path key such as "userdir", where case does not
    // matter.
    char value[MAX_PATH] = "%APPDATA%/a";
    QN_GetSymbolicPath_Handler("Naam", value, MAX_PATH);
    EXPECT_EQ(std::string(value), home.Root() + "/config/a");
    std::strcpy(value, "%USER%");
    QN_GetSymbolicPath_Handler("Naam", value, MAX_PATH);
    EXPECT_STREQ(value, "%USER%");  // neither a path key nor a folder placeholder
    QN_GetSymbolicPath_Handler("userdir", value, MAX_PATH);
    EXPECT_STREQ(value, "jan");
    // The placeholder takes 10 of the 12 bytes with its null; the expanded folder needs more than
    // the buffer has.
    char small[12] = "%APPDATA%";
    QN_GetSymbolicPath_Handler("PakketDir", small, sizeof small);
    EXPECT_STREQ(small, "%APPDATA%");  // it would not fit: never cut
}

TEST_F(FolderTest, TheWritabilityTestAlternatesTheSignAndTakesZero) {
    std::string file = home.Root() + "/pakket.xml";
    // Zero is its own negative and INT_MIN has no positive counterpart in an int, so a plain
    // change of sign would not do for either. The test must store something different each time,
    // or reading back could not show that the write succeeded.
    for (int stored : {0, 7, INT_MIN}) {
        krtest::WriteTextFile(file, Master(Group("Quarnel-special", "iTestNr", std::to_string(stored))));
        krlib::DiscardSettingsFiles();
        EXPECT_TRUE(QN_IsPakketXmlWritable(file.c_str())) << stored;
        EXPECT_NE(QN_SettingGetInt("Quarnel-special", "iTestNr", 0, file.c_str()), stored);
    }
    // The loop ended with INT_MIN in the file, so this shows that the value starts again at 1.
    EXPECT_EQ(QN_SettingGetInt("Quarnel-special", "iTestNr", 0, file.c_str()), 1);
    // Exactly one write fails, so the check on the user's settings file further down succeeds
    // again.
    krlib::FailNextSettingsWrites(1);
    EXPECT_FALSE(QN_IsPakketXmlWritable(file.c_str()));
    EXPECT_TRUE(QN_IsQnWinXmlWritable());
    EXPECT_FALSE(QN_IsLimitedSizeRoamingProfile());
}

}  // namespace
