/*
 * Exercises the application shell from command line and start-up through file locking, recovery,
 * saving and recent files to language switches and test runs. The fixture gives its tests a
 * temporary home, product family 5 with program file krcon.xml, and an installed
 * CQnApplicationInfo that they change directly. Results are read back from that object, the
 * application, the document, the settings file or the recorded message boxes, whose answers are
 * queued beforehand. Two tests fork, because a lock holder and a leftover working file need a real
 * second process.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CQnApplicationInfo.h"
#include "CommDlgFout.h"
#include "CQnWinApp.h"
#include "QnFolders.h"
#include "QnLibServices.h"
#include "krtest.h"
#include "krtest_home.h"
#include "plat_krlib_alginst.h"
#include "plat_krlib_shell.h"

namespace fs = std::filesystem;

namespace {

// A document whose contents are one text; writing fails on request.
class TextDocument : public CQnDocument {
public:
    // Succeeds whatever the file holds, even nothing, so the refusal of an empty file tested below
    // has to come from the opening code around this method.
    bool ReadContents(const CString& path) override {
        text = krtest::ReadTextFile(win32::HostPath(path));
        return true;
    }
    bool WriteContents(const CString& path) override {
        // The broken write leaves "half" behind at the path it was given. A save that wrote
        // straight over the user's file would therefore lose the old contents, and the test would
        // see it.
        if (failWrite) {
            krtest::WriteTextFile(win32::HostPath(path), "half");  // a write that breaks off
            return false;
        }
        krtest::WriteTextFile(win32::HostPath(path), text);
        return true;
    }
    std::string text;
    bool failWrite = false;
};

// Much of what the tests touch is process-wide: the folder model, the family, the program file and
// the information object. SetUp puts these in a known state before each test, and TearDown takes
// back the parts that refer to this fixture.
class ShellTest : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        QN_ResetFolderModel();
        // Family 5 has code "con" and extension "tlw", from which the expected file names in the
        // tests are built.
        KRLIB_SetCurrentFamilie(5);
        krlib::SetCurrentPakket("Tessel V6\\Settings", "krcon");
        program = home.Root() + "/krcon.xml";
        krlib::SetProgramXmlFile(program);
        QN_SettingStartXML("Tessel V6\\Settings", program.c_str());
        work = QN_GetWerkDir();
        // Tests write working files straight into this folder, so it must exist before they run.
        fs::create_directories(work);
        QnSetAppInfo(&info);
    }
    void TearDown() override {
        // info is a member of the fixture, so the global pointer to it is cleared before the
        // fixture is destroyed.
        QnSetAppInfo(nullptr);
        krlib::SetProgramXmlFile("");
        QN_ResetFolderModel();
        krtest::Test::TearDown();
    }
    // Looks for a fragment, so a test needs no full message with its paths. The boxes add up
    // during a test: a count that stays 1 after a later step means that step showed none.
    int BoxCount(const char* part) const {
        int n = 0;
        for (const auto& b : Boxes())
            if (b.text.find(part) != std::string::npos) ++n;
        return n;
    }

    krtest::TempHome home;
    std::string program, work;
    CQnApplicationInfo info;
};

// ---- application information -----------------------------------------------------------------

TEST_F(ShellTest, TemporaryNamesOfTheFamily) {
    // "~kr%stm-%s.%s" with code "con" (characters 2..4 of krcon.xml), the id and "tlw".
    EXPECT_STREQ(CQnApplicationInfo::GetTempFileNameOf(1234, false), "~krcontm-1234.tlw");
    // With true the process number becomes "*", a pattern that matches the working files of any
    // process.
    EXPECT_STREQ(info.GetTempFileName(true), "~krcontm-*.tlw");
    // The path form puts the work folder in front and uses the number of this process, which keeps
    // instances that run at the same time apart.
    EXPECT_STREQ(info.GetTempFilePath(false), (work + "~krcontm-" + std::to_string(getpid()) + ".tlw").c_str());
    EXPECT_STREQ(CQnApplicationInfo::GetFamilyExtension(5), "tlw");
    EXPECT_STREQ(CQnApplicationInfo::GetFamilyCode(5), "con");
    // No row: empty extension and code, so the name ends in "." and carries no code.
    KRLIB_SetCurrentFamilie(8);
    EXPECT_STREQ(CQnApplicationInfo::GetTempFileNameOf(77, false), "~krtm-77.");
    EXPECT_STREQ(info.GetUntitledName(), "Naamloos.");
}

TEST_F(ShellTest, LanguageNumbersAndCodes) {
    struct Case {
        int language, code;
        const char* culture;
    };
    // Each row holds a language number, its text library code and its culture name. Both 281 and
    // 300 get code 0, but 281 still has a culture name while the unknown 300 has none.
    const Case cases[] = {{278, 0, "nl-NL"}, {279, 5, "en-US"}, {280, 4, "de-DE"}, {281, 0, "fr-FR"}, {300, 0, ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(QnLanguageToKrlibCode(c.language), c.code) << c.language;
        info.m_nLanguage = c.language;
        EXPECT_STREQ(info.GetCultureName(), c.culture) << c.language;
    }
    EXPECT_EQ(QnKrlibCodeToLanguage(4), 280);
    EXPECT_EQ(QnKrlibCodeToLanguage(5), 279);
    // Code 2 belongs to no language in the table above; the way back then falls to 278.
    EXPECT_EQ(QnKrlibCodeToLanguage(2), 278);
    // French: a culture name, but the text library gets code 0.
    info.SetLanguage(281);
    EXPECT_EQ(KRLIB_GetTaal(), 0);
}

TEST_F(ShellTest, LanguageOfferPerFamily) {
    struct Case {
        int family;
        bool nl, en, de, fr;
    };
    // The flags stand in the order 278, 279, 280, 281. Family 99 shows that a family without an
    // offer gets no language at all, not even 278.
    const Case cases[] = {{5, true, false, false, false}, {1, true, true, true, false}, {21, true, true, false, false},
                          {99, false, false, false, false}};
    for (const Case& c : cases) {
        info.m_nProductFamily = c.family;
        EXPECT_EQ(info.IsLanguageOffered(278), c.nl) << c.family;
        EXPECT_EQ(info.IsLanguageOffered(279), c.en) << c.family;
        EXPECT_EQ(info.IsLanguageOffered(280), c.de) << c.family;
        EXPECT_EQ(info.IsLanguageOffered(281), c.fr) << c.family;
    }
}

TEST_F(ShellTest, TestRunFollowsTheTextLibraryLanguage) {
    info.m_nLanguage = 278;
    // Code 5 belongs to 279, so the field and the text library now disagree on purpose. Outside a
    // test run the field wins (278); once the test flag is set the library wins (279).
    KRLIB_SetTaal(5, nullptr);
    EXPECT_EQ(info.GetLanguage(), 278);
    info.SetTestAuto(true);
    EXPECT_EQ(KRLIB_GetQuarnTestPars()->rec.bAuto, 1);
    EXPECT_EQ(info.GetLanguage(), 279);
}

// In these cases a path counts as a working file when it has a folder and its name is the prefix,
// a number and the family's extension, with letter case ignored.
TEST_F(ShellTest, TemporaryFileRule) {
    EXPECT_TRUE(info.IsTemporaryFile(info.GetTempFilePath(false)));
    EXPECT_TRUE(info.IsTemporaryFile("C:\\werk\\~krcontm-77.tlw"));  // another process's
    EXPECT_TRUE(info.IsTemporaryFile("C:\\werk\\~KRCONTM-5.TLW"));
    EXPECT_FALSE(info.IsTemporaryFile("~krcontm-5.tlw"));  // bare name
    // Only the exact form counts: user files that hold the prefix are never taken (and deleted).
    EXPECT_FALSE(info.IsTemporaryFile("C:\\projecten\\~krcontm-kopie.tlw"));
    // Here the prefix is in a folder name, while the file itself is an ordinary hal.tlw.
    EXPECT_FALSE(info.IsTemporaryFile("C:\\~krcontm-map\\hal.tlw"));
    EXPECT_FALSE(info.IsTemporaryFile("C:\\projecten\\~krcontm-12.tlw.bak"));
}

TEST_F(ShellTest, RememberFolderLeavesWorkFilesAlone) {
    info.m_strProjectFolder = "C:\\oud\\";
    info.RememberFolder(info.GetTempFilePath(false));
    info.RememberFolder(info.GetDefaultFilePath());
    EXPECT_STREQ(info.GetProjectFolder(), "C:\\oud\\");
    info.RememberFolder("D:\\werk\\hal.tlw");
    EXPECT_STREQ(info.GetProjectFolder(), "D:\\werk\\");
    // Template mode sends the folder to a field of its own; the project folder keeps the value
    // from the call before.
    info.SetTemplateMode(true);
    info.RememberFolder("E:\\sjablonen\\basis.tlw");
    EXPECT_STREQ(info.GetTemplateFolder(), "E:\\sjablonen\\");
    EXPECT_STREQ(info.GetProjectFolder(), "D:\\werk\\");
}

TEST_F(ShellTest, OriginalLocationOfTheTimedBackup) {
    QnWriteOriginalLocation(true, "D:\\werk\\hal.tlw", program.c_str());
    EXPECT_STREQ(QnReadOriginalLocation(program.c_str()), "D:\\werk\\hal.tlw");
    // A working file is no original location. Recording one empties the entry, so the hal.tlw of
    // the earlier call cannot be read back as if it still applied.
    QnWriteOriginalLocation(true, info.GetTempFilePath(false), program.c_str());
    EXPECT_STREQ(QnReadOriginalLocation(program.c_str()), "");
    // With this bare settings name nothing may be written, or a stray file would appear in the
    // current folder.
    QnWriteOriginalLocation(true, "D:\\a.tlw", "QnIniFile.xml");
    EXPECT_FALSE(fs::exists("QnIniFile.xml"));
}

TEST_F(ShellTest, AccessorEdges) {
    info.SetFontSize2(12, 1);
    info.SetFontSize2(99, 3);
    EXPECT_EQ(info.GetFontSize2(1), 12);
    // The value given for index 3 is not kept: reading that index answers 0, not 99.
    EXPECT_EQ(info.GetFontSize2(3), 0);
    info.m_nKdoMode = 2;  // only 1 reads as on
    EXPECT_FALSE(info.IsKdoMode());
    info.m_strText[1] = "een";
    info.m_strText[3] = "drie";
    EXPECT_STREQ(info.GetText(3), "drie");
    // An index without a text of its own falls back to the text at index 1.
    EXPECT_STREQ(info.GetText(7), "een");
}

// ---- application object -------------------------------------------------------------------

int64_t gClock[2][2];
int gClockCall = 0;
// Answers the first pair on the first call and the second pair on later ones. The index stays at 1
// after that, so an extra call cannot run past the array; each case must set gClockCall back to 0.
void ScriptedClock(int64_t& s, int64_t& us) {
    s = gClock[gClockCall][0];
    us = gClock[gClockCall][1];
    gClockCall = 1;
}

TEST_F(ShellTest, LoggingWritesTheElapsedTime) {
    DebugPrint_SetSwitch(1);
    struct Case {
        int64_t s0, us0, s1, us1;
        const char* line;
    };
    // 101.75 - 100.25 = 1.5 s; 12.4 - 10.9 = 1.5 s with a borrow of the microseconds:
    // 2 * 1000 + (-500000) / 1000 = 1500.
    const Case cases[] = {{100, 250000, 101, 750000, "CQnLogging END:    1500 msec (    1 sec)\n"},
                          {10, 900000, 12, 400000, "CQnLogging END:    1500 msec (    1 sec)\n"}};
    for (const Case& c : cases) {
        gClock[0][0] = c.s0, gClock[0][1] = c.us0, gClock[1][0] = c.s1, gClock[1][1] = c.us1;
        gClockCall = 0;
        CQnLogging::SetClock(ScriptedClock);
        win32::ClearDebugOutput();
        { CQnLogging logging; }
        // The logging object lived only between the braces above: its construction took the start
        // time and its destruction the end time. The seconds are cut, not rounded, so 1500 msec
        // gives 1 sec.
        EXPECT_EQ(win32::DebugOutput(), std::string("CQnLogging START: \n") + c.line);
    }
    // Clock and debug switch are global, so they are put back for the tests that follow.
    CQnLogging::SetClock(nullptr);
    DebugPrint_SetSwitch(0);
}

TEST_F(ShellTest, ThemeCommandsAndTheirPassingOn) {
    CQnWinApp app;
    EXPECT_EQ(app.ThemeOfCommand(32971), 31);
    // The theme is not the command minus a fixed number: 32971 gives 31 while the higher 32996
    // gives 28.
    EXPECT_EQ(app.ThemeOfCommand(32996), 28);
    app.OnVisualThemeChanged(13);
    EXPECT_EQ(KRLIB_GetBcgStyle(), 13);
    // An application made with true knows no theme commands and passes no theme on. The style
    // therefore stays at the 13 set by the first application, although 4 was reported.
    CQnWinApp quiet(true);
    EXPECT_EQ(quiet.ThemeOfCommand(32971), -1);
    quiet.OnVisualThemeChanged(4);
    EXPECT_EQ(KRLIB_GetBcgStyle(), 13);
}

TEST_F(ShellTest, StartUpFillsTheRegistryKey) {
    CQnWinApp app;
    ASSERT_TRUE(app.StartUp(128));
    // No key was set beforehand, so start-up builds one that ends in the package name given in
    // SetUp, and marks the settings kind as 3.
    EXPECT_STREQ(info.GetRegistryKey(), "Software\\Quarnel Veduredari Dazarora\\Tessel V6\\Settings");
    EXPECT_EQ(info.m_nSettingsKind, 3);
    EXPECT_STREQ(app.GetRegistryBase("Current"), "BCG\\nl-NL\\Current");
    CQnApplicationInfo other;
    // A key that is already there is kept, and the settings kind stays 0. A second information
    // object is used because start-up has by now filled the fixture's own.
    other.SetRegistryKey("Software\\Eigen");
    QnSetAppInfo(&other);
    CQnWinApp second;
    ASSERT_TRUE(second.StartUp(128));
    EXPECT_STREQ(other.GetRegistryKey(), "Software\\Eigen");
    EXPECT_EQ(other.m_nSettingsKind, 0);
    // Without an information object start-up has nowhere to put its settings and answers false.
    QnSetAppInfo(nullptr);
    CQnWinApp none;
    EXPECT_FALSE(none.StartUp(128));
}

TEST_F(ShellTest, LanguageLibraryFollowsTheOffer) {
    CQnWinApp app;
    // Both fields start at 279, which the family does not offer, so the test can see each of them
    // being corrected.
    info.m_nLanguage = info.m_nLanguage2 = 279;
    // Family 5 offers only Dutch: the "n" library, both fields back to 278.
    ASSERT_TRUE(app.LoadLanguageLibrary(279, 1.0f, "krtaal?.dll", "", ""));
    // The "?" in the given library name has been replaced by the letter of the language really
    // used, not of the one asked for.
    EXPECT_STREQ(app.m_language.inUse, "krtaaln.dll");
    EXPECT_EQ(info.m_nLanguage, 278);
    EXPECT_EQ(info.m_nLanguage2, 278);
    HMODULE loaded = KRLIB_GetTxtLib();
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(app.LoadLanguageLibrary(278, 1.0f, "krtaal?.dll", "", ""));
    EXPECT_EQ(KRLIB_GetTxtLib(), loaded);  // nothing opened again
}

// ---- command line ---------------------------------------------------------------------------

struct CommandLineCase {
    // The program name comes first, as in argv, and is included in the count that ParseCommandLine
    // answers.
    std::vector<std::string> args;
    const char* file;
    int shell;
};

TEST_F(ShellTest, CommandLineFileAndShellCommand) {
    const int N = CCommandLineInfo::FileNew, O = CCommandLineInfo::FileOpen;
    // An option may take its value after "=" or from the next argument. So -o uses up uit.rtf and
    // the path behind it is still the file, whereas -debug takes no value and leaves the next
    // argument to be the file.
    const CommandLineCase cases[] = {
        {{"krcon", "-i", "C:\\p.tlw"}, "C:\\p.tlw", O},
        {{"krcon", "/i=C:\\p.tlw"}, "C:\\p.tlw", O},
        {{"krcon", "C:\\p.tlw"}, "C:\\p.tlw", O},
        {{"krcon", "-debug", "C:\\p.tlw"}, "C:\\p.tlw", O},
        {{"krcon", "C:\\a.tlw", "C:\\b.tlw"}, "C:\\a.tlw", O},  // a second plain argument is ignored
        {{"krcon", "-x=5", "C:\\p.tlw"}, "", N},                // x stays pending
        {{"krcon", "-onbekend"}, "", N},
        {{"krcon", "-o", "uit.rtf", "C:\\p.tlw"}, "C:\\p.tlw", O},
        {{"krcon"}, "", N},
    };
    for (const CommandLineCase& c : cases) {
        // Application and command line object are new for each row, so an option still waiting for
        // its value cannot reach into the next row.
        CQnWinApp app;
        krlib::SetCommandLine(c.args);
        CQnCommandLineInfo cmd;
        EXPECT_EQ(app.ParseCommandLine(cmd), static_cast<int>(c.args.size()));
        EXPECT_STREQ(cmd.m_strFileName, c.file) << c.args.back();
        EXPECT_EQ(cmd.m_nShellCommand, c.shell) << c.args.back();
    }
}

TEST_F(ShellTest, CommandLineOptionsIntoTheApplicationInformation) {
    CQnWinApp app;
    // One line mixes both switch signs, an option name in capitals, a value after "=" and a value
    // as the next argument. -kdo and -kdoklein must be told apart although one begins with the
    // other.
    krlib::SetCommandLine({"krcon", "-w", "/rtf", "-TAAL=E", "-kdo", "-kdoklein", "-o", "uit.rtf", "-d=data.ini"});
    CQnCommandLineInfo cmd;
    app.ParseCommandLine(cmd);
    EXPECT_TRUE(info.IsWordLink());
    EXPECT_EQ(info.m_bRtf, 1);
    EXPECT_STREQ(info.m_strLanguageOption, "E");
    EXPECT_TRUE(info.IsKdoMode());
    EXPECT_TRUE(info.IsKdoKleinMode());
    EXPECT_STREQ(info.m_strOutputFile, "uit.rtf");
    EXPECT_STREQ(info.GetDataFile(), "data.ini");
}

TEST_F(ShellTest, CommandLineTestOptionsNeedATestRun) {
    auto& rec = KRLIB_GetQuarnTestPars()->rec;
    // The value 7 differs from the 0 that "-overwrite=no" sets, so an ignored option can be told
    // from one that was carried out.
    rec.nOverwrite = 7;
    {
        CQnWinApp app;
        krlib::SetCommandLine({"krcon", "-overwrite=no", "-batch"});
        CQnCommandLineInfo cmd;
        app.ParseCommandLine(cmd);
        EXPECT_EQ(rec.nOverwrite, 7);  // before qntestauto: untouched
        EXPECT_EQ(rec.bBatch, 0);
    }
    CQnWinApp app;
    // -qntestauto stands in front here, and the test options behind it now take effect.
    krlib::SetCommandLine({"krcon", "-qntestauto", "-overwrite=no", "-batch", "-qntestgui", "-qntestio",
                           "-testpath=C:\\Tests\\Staal\\", "-resultpath=D:\\Uit\\"});
    CQnCommandLineInfo cmd;
    app.ParseCommandLine(cmd);
    EXPECT_EQ(rec.bAuto, 1);
    EXPECT_EQ(rec.nOverwrite, 0);
    EXPECT_EQ(rec.bBatch, 1);
    EXPECT_EQ(rec.bGui, 1);
    EXPECT_EQ(rec.bIo, 1);
    EXPECT_TRUE(QnTestRun_IsSecondFlag());
    // Both folders come out in lower case, whatever case the command line used.
    EXPECT_STREQ(rec.szTestsDir, "c:\\tests\\staal\\");
    EXPECT_STREQ(rec.szResultsDir, "d:\\uit\\");
}

// ---- file lock --------------------------------------------------------------------------------

TEST_F(ShellTest, LockOfTheSameInstanceAndBlankPaths) {
    CQnWinApp app;
    const std::string file = home.Root() + "/hal.tlw";
    krtest::WriteTextFile(file, "x");
    EXPECT_TRUE(app.AcquireFileLock(file.c_str(), true));
    // An instance does not block itself: locking a file it already holds succeeds without a
    // message.
    EXPECT_TRUE(app.AcquireFileLock(file.c_str(), true));
    EXPECT_EQ(BoxCount("al geopend"), 0);
    // A blank path counts as success but also gives up the lock held so far, which leaves no
    // semaphore and no lock name.
    EXPECT_TRUE(app.AcquireFileLock("   ", true));
    EXPECT_EQ(app.m_pSemaphore, nullptr);
    EXPECT_TRUE(app.FileLockName().IsEmpty());
}

// Two pipes keep the processes in step. Over "up" the child reports that it holds the lock, and
// over "down" it waits until the parent has finished its attempts, so the lock cannot disappear
// halfway.
TEST_F(ShellTest, SecondProcessIsToldTheFileIsLocked) {
    const std::string file = home.Root() + "/Hal.tlw";
    krtest::WriteTextFile(file, "x");
    int up[2], down[2];
    ASSERT_EQ(pipe(up), 0);
    ASSERT_EQ(pipe(down), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The fork comes before the parent makes an application, so the child inherits no lock. It
    // leaves by _exit, which runs no destructors: the end of the process, not the object "first",
    // is what frees the lock.
    if (child == 0) {
        CQnWinApp first;
        const bool held = first.AcquireFileLock(file.c_str(), false);
        char c = held ? '1' : '0';
        (void)!write(up[1], &c, 1);
        (void)!read(down[0], &c, 1);
        _exit(0);
    }
    char c = 0;
    // Blocks until the child has tried its lock. Without this wait the parent could get there
    // first and find the file free.
    ASSERT_EQ(read(up[0], &c, 1), 1);
    ASSERT_EQ(c, '1');
    {
        CQnWinApp second;
        // A lock on another file comes first, so that the refused attempt has something to fall
        // back to.
        const std::string other = home.Root() + "/ander.tlw";
        krtest::WriteTextFile(other, "y");
        ASSERT_TRUE(second.AcquireFileLock(other.c_str(), false));
        AnswerBoxes({IDNO});
        // Another spelling of the same file (letter case) meets the same lock.
        EXPECT_FALSE(second.AcquireFileLock((home.Root() + "/HAL.TLW").c_str(), true));
        EXPECT_EQ(BoxCount("al geopend"), 1);
        // No: back on the previous file's lock.
        EXPECT_NE(std::string(second.FileLockName()).find("ander.tlw"), std::string::npos);
    }
    (void)!write(down[1], &c, 1);
    int status = 0;
    // Waiting for the child's end makes sure its lock is gone before the third attempt.
    waitpid(child, &status, 0);
    // The lock went with the first process.
    CQnWinApp third;
    EXPECT_TRUE(third.AcquireFileLock(file.c_str(), true));
    // Still the one box from the refused attempt, so the successful lock showed no message.
    EXPECT_EQ(BoxCount("al geopend"), 1);
    for (int fd : {up[0], up[1], down[0], down[1]}) close(fd);
}

// ---- recovery -------------------------------------------------------------------------------

TEST_F(ShellTest, RunEndingWithoutSavingIsOfferedAtTheNextStart) {
    // A run writes its working file and ends without its exit.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The path is made inside the child and so carries the child's process number; the parent
        // builds the same name from the value fork returned.
        krtest::WriteTextFile(win32::HostPath(info.GetTempFilePath(false)), "werk");
        _exit(0);
    }
    int status = 0;
    // An ended child keeps its process number until it is waited for, so without this call it
    // could still pass for a running instance.
    waitpid(child, &status, 0);
    const std::string left = work + "~krcontm-" + std::to_string(child) + ".tlw";
    ASSERT_TRUE(fs::exists(left));
    // This process's own working file is of a running instance: never offered.
    krtest::WriteTextFile(win32::HostPath(info.GetTempFilePath(false)), "eigen");
    // The recorded location gives the recovered document its real name back; it is checked after
    // opening.
    QnWriteOriginalLocation(true, (home.Root() + "/hal.tlw").c_str(), program.c_str());

    CQnWinApp app;
    TextDocument doc;
    app.SetCurrentDocument(&doc);
    CQnCommandLineInfo cmd;
    // Recovery opens nothing itself. It turns the start command into FileOpen with the leftover
    // file, and the normal opening below does the rest.
    app.RecoverTemporaryFile(cmd);
    EXPECT_EQ(cmd.m_nShellCommand, CCommandLineInfo::FileOpen);
    EXPECT_STREQ(cmd.m_strFileName, left.c_str());
    ASSERT_EQ(app.OpenDocumentFile(cmd.m_strFileName), &doc);
    EXPECT_EQ(doc.text, "werk");
    EXPECT_FALSE(fs::exists(left));  // read, then removed
    // The document carries the original path, not that of the working file, which no longer
    // exists.
    EXPECT_STREQ(doc.GetPathName(), (home.Root() + "/hal.tlw").c_str());
    EXPECT_TRUE(fs::exists(win32::HostPath(info.GetTempFilePath(false))));
}

TEST_F(ShellTest, NoRecoveryInTestRunsOrWithAFile) {
    // The number lies above the highest process number Linux hands out (4194304), so no running
    // process can own this file and only the two conditions under test can hold recovery back.
    krtest::WriteTextFile(work + "~krcontm-5000001.tlw", "werk");
    CQnWinApp app;
    CQnCommandLineInfo named;
    // A file named on the command line goes before a leftover one, so the command must come back
    // unchanged.
    named.m_strFileName = "C:\\p.tlw";
    named.m_nShellCommand = CCommandLineInfo::FileOpen;
    app.RecoverTemporaryFile(named);
    EXPECT_STREQ(named.m_strFileName, "C:\\p.tlw");
    info.SetTestAuto(true);
    CQnCommandLineInfo cmd;
    app.RecoverTemporaryFile(cmd);
    EXPECT_EQ(cmd.m_nShellCommand, CCommandLineInfo::FileNew);
}

// ---- saving ---------------------------------------------------------------------------------

TEST_F(ShellTest, FailedSaveKeepsTheFileThatWasThere) {
    CQnWinApp app;
    TextDocument doc;
    app.SetCurrentDocument(&doc);
    const std::string file = home.Root() + "/hal.tlw";
    krtest::WriteTextFile(file, "oud");
    doc.text = "nieuw";
    doc.failWrite = true;
    doc.SetModifiedFlag(true);
    // A failed save must leave three things in order: the old contents, no side file next to the
    // document, and the modified flag still set so that the changes are not taken for saved.
    EXPECT_FALSE(doc.DoSave(file.c_str(), true));
    EXPECT_EQ(krtest::ReadTextFile(file), "oud");
    EXPECT_FALSE(fs::exists(file + ".~sav"));
    EXPECT_TRUE(doc.IsModified());
    // The same document can be saved once writing works again, and only then does the modified
    // flag go.
    doc.failWrite = false;
    EXPECT_TRUE(doc.DoSave(file.c_str(), true));
    EXPECT_EQ(krtest::ReadTextFile(file), "nieuw");
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(ShellTest, EmptyFileIsRefusedWithItsMessage) {
    CQnWinApp app;
    TextDocument doc;
    app.SetCurrentDocument(&doc);
    const std::string file = home.Root() + "/leeg.tlw";
    krtest::WriteTextFile(file, "");
    ForceMessageBoxOnOff(1);
    // The document comes back even though the file is refused. The message and the path name that
    // stays empty are what show the refusal.
    EXPECT_EQ(app.OpenDocumentFile(file.c_str()), &doc);
    EXPECT_EQ(BoxCount("is leeg"), 1);
    EXPECT_TRUE(doc.GetPathName().IsEmpty());
}

TEST_F(ShellTest, WordLinkSaveTextsAndRecentFiles) {
    CQnWinApp app;
    // Sets up the recent file list of nine entries that is dereferenced below.
    app.LoadStdProfileSettings(9);
    const std::string file = home.Root() + "/hal.tlw";
    krtest::WriteTextFile(file, "x");
    // Under a word processor link the save text names the return to it, "save as" is off and
    // opened files stay out of the recent list. Switching the link off brings the normal text and
    // the list back.
    info.SetWordLink(true);
    EXPECT_STREQ(app.OnUpdateFileSave(), "Opslaan en terug naar de tekstverwerker");
    EXPECT_FALSE(app.OnUpdateFileSaveAs());
    app.AddToRecentFileList(file.c_str());
    EXPECT_TRUE((*app.RecentFileList())[0].IsEmpty());
    info.SetWordLink(false);
    EXPECT_STREQ(app.OnUpdateFileSave(), "Opslaan");
    app.AddToRecentFileList(file.c_str());
    EXPECT_STREQ((*app.RecentFileList())[0], file.c_str());
}

TEST_F(ShellTest, RecentListKeepsTheKeyOfAnEmptiedEntry) {
    for (int n = 1; n <= 3; ++n)
        QN_SettingSetString("FILE-INFO", ("Projektfile" + std::to_string(n)).c_str(),
                            ("D:\\p" + std::to_string(n) + ".tlw").c_str(), program.c_str());
    {
        // The keys count from 1 and the list from 0, so list[2] belongs to Projektfile3.
        CQnRecentFileList list(0, "FILE-INFO", "Projektfile%d", 9, 30);
        list.ReadList();
        EXPECT_STREQ(list[2], "D:\\p3.tlw");
        // An emptied entry is skipped when the list is written, so its key keeps the old value;
        // the changed first entry does replace its key.
        list[2].Empty();
        list[0] = "D:\\nieuw.tlw";
    }  // destruction writes the list
    char value[260];
    QN_SettingGetString("FILE-INFO", "Projektfile3", "", value, sizeof value, program.c_str(), nullptr);
    EXPECT_STREQ(value, "D:\\p3.tlw");
    QN_SettingGetString("FILE-INFO", "Projektfile1", "", value, sizeof value, program.c_str(), nullptr);
    EXPECT_STREQ(value, "D:\\nieuw.tlw");
}

// ---- language switch ------------------------------------------------------------------------

TEST_F(ShellTest, LanguageCommandsOfFamilyFive) {
    CQnWinApp app;
    EXPECT_TRUE(app.IsLanguageCommandEnabled(278));
    EXPECT_FALSE(app.IsLanguageCommandEnabled(279));
    EXPECT_FALSE(app.IsLanguageCommandEnabled(280));
    EXPECT_TRUE(app.IsLanguageCommandChecked(278));
    info.SetTestAuto(true);
    // Code 4 belongs to 280. The check mark follows the text library in a test run, while the
    // field in the information object still says 278.
    KRLIB_SetTaal(4, nullptr);
    EXPECT_TRUE(app.IsLanguageCommandChecked(280));  // the language in force of the test run
}

TEST_F(ShellTest, CancelledRestartKeepsTheLanguage) {
    CQnWinApp app;
    ForceMessageBoxOnOff(1);
    // The answer is queued before the switch, which asks in the middle of its work. Cancelling
    // must leave both language fields and the text library code as they were.
    AnswerBoxes({IDCANCEL});
    app.SwitchLanguage(279, true);
    EXPECT_EQ(info.m_nLanguage, 278);
    EXPECT_EQ(info.m_nLanguage2, 278);
    EXPECT_EQ(KRLIB_GetTaal(), 0);
}

TEST_F(ShellTest, RestartRecordOnlyForUnsavedChanges) {
    CQnWinApp app;
    // This program starts and ends at once with success, so the restart can be carried out without
    // a second instance of the application.
    app.m_strExecutable = "/bin/true";
    info.SetRegistryKey("Software\\K");
    TextDocument doc;
    app.SetCurrentDocument(&doc);
    doc.SetPathName((home.Root() + "/hal.tlw").c_str());
    ForceMessageBoxOnOff(1);
    AnswerBoxes({IDNO});
    app.SwitchLanguage(280, true);
    char value[260];
    // The document has no changes yet, so the switch goes through but no restart record is
    // written; the missing key makes the read answer false.
    EXPECT_FALSE(QN_SettingGetString("Software\\K\\TaalHerstart", "Projectfile", "", value, sizeof value,
                                     program.c_str(), nullptr));
    EXPECT_EQ(info.m_nLanguage, 280);
    doc.SetModifiedFlag(true);
    // The earlier answer has been used up by the first restart, so another is queued.
    AnswerBoxes({IDNO});
    EXPECT_EQ(app.RestartForLanguage(), 1);
    QN_SettingGetString("Software\\K\\TaalHerstart", "Projecttitel", "", value, sizeof value, program.c_str(), nullptr);
    // The title is the file name without folder and extension, next to the full path under its own
    // key.
    EXPECT_STREQ(value, "hal");
    QN_SettingGetString("Software\\K\\TaalHerstart", "Projectfile", "", value, sizeof value, program.c_str(), nullptr);
    EXPECT_STREQ(value, (home.Root() + "/hal.tlw").c_str());
    EXPECT_TRUE(doc.IsClosed());
}

TEST_F(ShellTest, FailingRestartIsReported) {
    CQnWinApp app;
    // Nothing exists at this path, so starting the new instance is bound to fail.
    app.m_strExecutable = (home.Root() + "/bestaat-niet").c_str();
    ForceMessageBoxOnOff(1);
    AnswerBoxes({IDYES});
    app.SwitchLanguage(280, true);
    EXPECT_EQ(BoxCount("kon niet opnieuw worden gestart"), 1);
    // The language is back at 278: a switch whose restart fails does not stay half done.
    EXPECT_EQ(info.m_nLanguage, 278);
}

// ---- test runs ------------------------------------------------------------------------------

TEST_F(ShellTest, TestRunPreparesAndRecordsTheUserFile) {
    auto* beton = static_cast<uint8_t*>(KRLIB_GetNormFnPointer(2));
    ASSERT_NE(beton, nullptr);
    int32_t mode = 0;
    // The int is first set to 0, so the 1 found afterwards must come from BeginTestRun. memcpy
    // reaches it at its byte offset without needing a typed pointer into the block.
    std::memcpy(beton + 284, &mode, sizeof mode);
    // The program's folders of test runs in QuarTest.ini, handed out in lower case.
    QN_SettingSetString(KRLIB_GetAppName(0), "Tests", "D:\\Tests", QN_GetQuarTestIni());
    QN_SettingSetString(KRLIB_GetAppName(0), "Results", "D:\\Tests\\Results", QN_GetQuarTestIni());
    CQnWinApp app;
    app.BeginTestRun();
    std::memcpy(&mode, beton + 284, sizeof mode);
    EXPECT_EQ(mode, 1);  // concrete library (n = 2): its test-mode int at byte 284
    // The setting was "D:\Tests" without a closing backslash; it comes back in lower case with one
    // added.
    EXPECT_STREQ(app.TestSupport().m_szTestsDir, "d:\\tests\\");
    EXPECT_STREQ(app.TestSupport().m_szResultsDir, "d:\\tests\\results\\");

    const std::string ini = home.Root() + "/quarntest.ini";
    krlib::SetQuarnTestIniFile(ini);
    krlib::SetAltQnUserDat("C:\\src\\main\\data\\qnuser.dat");
    app.EndTestRun();
    char value[260];
    QN_SettingGetString("StatusInfo", "Qnuser.dat", "", value, sizeof value, ini.c_str(), nullptr);
    // The part of the path before \main is replaced by the mark {src_pak}, and the rest is kept.
    EXPECT_STREQ(value, "{src_pak}\\main\\data\\qnuser.dat");
    // Reads the file itself, since the settings functions could answer from memory without
    // anything having been written.
    EXPECT_NE(krtest::ReadTextFile(ini).find("Qnuser.dat"), std::string::npos);  // flushed
}

}  // namespace

// ---- file dialog texts ------------------------------------------------------------------------

TEST(FileDialog, ProposedNameAndErrorTexts) {
    // The folder is dropped first, and then a character that a file name may not hold becomes "_":
    // from C:\data\a:b.dat remains a:b.dat, and that gives a_b.dat.
    EXPECT_STREQ(FileDialogProposedName("C:\\data\\a:b.dat"), "a_b.dat");
    EXPECT_STREQ(FileDialogProposedName("x?y*.tlw"), "x_y_.tlw");
    EXPECT_STREQ(CommDlgFoutTekst(0x3002), " (0x3002)A file name is invalid.");
    // rfind from position 0 tests for a prefix: only the code in front is fixed here, not the text
    // behind it.
    EXPECT_EQ(std::string(CommDlgFoutTekst(0x3000)).rfind(" (0x3000)", 0), 0u);
}

namespace {
TEST_F(ShellTest, MissingRecentFileIsToldAndDropped) {
    CQnWinApp app;
    TextDocument doc;
    app.SetCurrentDocument(&doc);
    app.LoadStdProfileSettings(9);
    const std::string there = home.Root() + "/er.tlw";
    krtest::WriteTextFile(there, "inhoud");
    (*app.RecentFileList())[0] = there.c_str();
    (*app.RecentFileList())[1] = "D:\\weg\\kwijt.tlw";
    ForceMessageBoxOnOff(1);
    // Command 57616 is the first entry, so 57617 asks for index 1, the file that does not exist.
    EXPECT_FALSE(app.OnOpenRecentFile(57617));
    EXPECT_EQ(BoxCount("kwijt.tlw is niet gevonden"), 1);
    // The entry is emptied in place and the others do not move up, so 57616 still opens the first
    // file below.
    EXPECT_TRUE((*app.RecentFileList())[1].IsEmpty());
    // Nine entries take the commands 57616 to 57624, so this one is just past the end.
    EXPECT_FALSE(app.OnOpenRecentFile(57616 + 9));  // outside the list
    EXPECT_TRUE(app.OnOpenRecentFile(57616));
    EXPECT_EQ(doc.text, "inhoud");
}
}  // namespace
