/*
 * Exercises the file layer on real files in a temporary home: opening and reading, archives, the
 * copy rules, backup names, path parts and the making of folders. Most tests write small files,
 * call one function and compare the result with what is then on disk, because a return value alone
 * often does not tell whether anything was done. Functions that work on text alone are tested from
 * tables, without the home folder. Message boxes are recorded, so a test can check both that one
 * appeared and that none did.
 */
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>

#include "QnFile.h"
#include "QnLibServices.h"
#include "krtest.h"
#include "krtest_home.h"

namespace {

// Names are taken relative to the temporary home. Tests write to names such as "bron/a.txt"
// without making the folder first; the writing helper does that.
class KrioFileTest : public krtest::Test {
protected:
    krtest::TempHome home;
    std::string Path(const std::string& name) const { return home.Root() + "/" + name; }
    void Write(const std::string& name, const std::string& text) const { krtest::WriteTextFile(Path(name), text); }
    std::string Read(const std::string& name) const { return krtest::ReadTextFile(Path(name)); }
    // Sets the last write time of a file the given number of seconds back.
    void Age(const std::string& name, int seconds) const {
        // The first entry is the access time and the second the last write time; both get the same
        // value, and the copy rules look at the second.
        struct timespec t[2];
        clock_gettime(CLOCK_REALTIME, &t[0]);
        t[0].tv_sec -= seconds;
        t[1] = t[0];
        utimensat(AT_FDCWD, Path(name).c_str(), t, 0);
    }
};

TEST_F(KrioFileTest, OpenReadWriteSeekAndLength) {
    // The reason for a failed open is read from this structure. It starts zeroed, so the code
    // found in it can only come from the call.
    OFSTRUCT info{};
    EXPECT_EQ(QN_OpenFile(Path("nergens.dat").c_str(), &info, 0), INVALID_HANDLE_VALUE);
    EXPECT_EQ(info.nErrCode, ERROR_FILE_NOT_FOUND);

    Write("log.txt", "begin\n");
    HANDLE h = QN_OpenFile(Path("log.txt").c_str(), nullptr, QN_OPEN_APPEND | QN_OPEN_CREATE);
    ASSERT_TRUE(QN_IsValidHandle(h));
    EXPECT_EQ(QN_WriteFile(h, "eind\n", 5, nullptr), 5u);  // append wins over create: at the end
    EXPECT_TRUE(QN_CloseFile(h));
    EXPECT_EQ(Read("log.txt"), "begin\neind\n");
    HANDLE fresh = QN_OpenFile(Path("nieuw.txt").c_str(), nullptr, QN_OPEN_APPEND);
    EXPECT_TRUE(QN_IsValidHandle(fresh));  // append makes a missing file
    QN_CloseFile(fresh);

    // This handle must allow reading as well as changing the length, since both are done through
    // it below.
    h = QN_OpenFile(Path("log.txt").c_str(), nullptr, 2);
    // "begin" and its line end take bytes 0 to 5, so position 6 is the first letter of the second
    // line.
    EXPECT_EQ(QN_Seek(h, 6, FILE_BEGIN), 6);
    char buf[8] = "";
    EXPECT_EQ(QN_ReadFile(h, buf, 4, nullptr), 4u);
    // The length is given because the read reports a count and is not relied on to close the text
    // with a null.
    EXPECT_EQ(std::string(buf, 4), "eind");
    // Cuts the file back to "begin" without its line end. The read left the position beyond that
    // point, so the next line moves to the new end and expects 5.
    EXPECT_TRUE(QN_SetFileLength(h, 5));
    EXPECT_EQ(QN_SetFilePointer(h, 0, FILE_END), 5u);
    QN_CloseFile(h);
    EXPECT_EQ(QN_FileSize(Path("log.txt").c_str()), 5);
    // A missing file gives -1, which keeps it apart from an empty file of size 0.
    EXPECT_EQ(QN_FileSize(Path("nergens.dat").c_str()), -1);
    EXPECT_FALSE(QN_IsValidHandle(INVALID_HANDLE_VALUE));
    EXPECT_FALSE(QN_IsValidHandle(nullptr));
    EXPECT_FALSE(QN_CloseFile(INVALID_HANDLE_VALUE));
}

// When an archive is passed it is used in place of the handle, which may then be invalid, and its
// direction decides what happens. One sequence of calls can thus both save and load, whichever of
// the two functions it names.
TEST_F(KrioFileTest, ReadAndWriteGoThroughAnArchiveInItsOwnDirection) {
    CMemFile out;
    {
        CArchive store(&out, CArchive::store);
        const char block[] = "blok";
        EXPECT_EQ(QN_WriteFile(INVALID_HANDLE_VALUE, block, 4, &store), 4u);
        // A writable array because the read function asks for one, although here its contents are
        // the source.
        char more[] = "data";
        EXPECT_EQ(QN_ReadFile(INVALID_HANDLE_VALUE, more, 4, &store), 4u);  // a storing archive writes
        // The archive buffers its data; closing it passes everything on to the memory file before
        // the bytes are counted.
        store.Close();
    }
    // An assertion that stops the test, since the next line takes 8 bytes from this buffer.
    ASSERT_EQ(out.Bytes().size(), 8u);
    CMemFile in(out.Bytes().data(), 8);
    CArchive load(&in, CArchive::load);
    // Five zeroed bytes for four read ones, so the texts stay closed and can be compared as
    // strings.
    char first[5] = "", second[5] = "";
    EXPECT_EQ(QN_ReadFile(INVALID_HANDLE_VALUE, first, 4, &load), 4u);
    EXPECT_EQ(QN_WriteFile(INVALID_HANDLE_VALUE, second, 4, &load), 4u);  // a loading archive reads
    EXPECT_STREQ(first, "blok");
    EXPECT_STREQ(second, "data");
    EXPECT_EQ(QN_ReadFile(INVALID_HANDLE_VALUE, first, 4, &load), 0u);  // at the end
}

TEST_F(KrioFileTest, ReadLineGivesTheTextWithoutItsLineEnd) {
    Write("regels.txt", "\n\r\nabc\r\ndef\n0123456789\nrest\nlaatste");
    HANDLE h = QN_OpenFile(Path("regels.txt").c_str(), nullptr, 0);
    char buf[6];
    // The buffer holds 5 characters and a null. With skipRest the tail "56789" is dropped and the
    // next call gives "rest"; without it "laatste" arrives in two pieces, "laats" and "te". An
    // empty line gives 0 and the end of the file -1, so a reading loop must stop at -1 and not at
    // 0.
    struct Expect {
        int result;
        const char* text;
        BOOL skipRest;
    } lines[] = {{0, "", FALSE},      {0, "", FALSE},    {3, "abc", FALSE},   {3, "def", FALSE},
                 {5, "01234", TRUE},  {4, "rest", FALSE}, {5, "laats", FALSE}, {2, "te", FALSE},
                 {-1, "", FALSE}};
    for (const auto& e : lines) {
        EXPECT_EQ(QN_ReadLine(h, buf, sizeof buf, e.skipRest), e.result) << e.text;
        EXPECT_STREQ(buf, e.text);
    }
    QN_CloseFile(h);
}

// The two texts differ, so the contents of the target show whether a copy took place. The return
// value does not: it is also true when a rule decided that nothing had to be done.
TEST_F(KrioFileTest, CopyRulesMissingAlwaysAndNewer) {
    Write("bron/a.txt", "nieuw");
    Write("doel/a.txt", "oud");
    std::string from = Path("bron"), to = Path("doel");
    EXPECT_TRUE(QN_CopyFile("a.txt", from.c_str(), to.c_str(), QN_COPY_IF_MISSING));
    EXPECT_EQ(Read("doel/a.txt"), "oud");  // there already: nothing done
    // A hundred seconds is far more than the time resolution of a file system, so the order of the
    // two files is certain.
    Age("bron/a.txt", 100);
    EXPECT_TRUE(QN_CopyFile("a.txt", from.c_str(), to.c_str(), QN_COPY_IF_NEWER));
    EXPECT_EQ(Read("doel/a.txt"), "oud");  // the source is older
    EXPECT_TRUE(QN_CopyFile("a.txt", from.c_str(), to.c_str(), QN_COPY_ALWAYS | QN_COPY_BACKUP));
    EXPECT_EQ(Read("doel/a.txt"), "nieuw");
    EXPECT_EQ(Read("doel/a.txt.bak"), "oud");  // kind 2: ".bak" appended
    // The copy keeps the source's time, so that the newer rule holds for the next copy.
    EXPECT_FALSE(QN_IsFileNewer(Path("bron/a.txt").c_str(), Path("doel/a.txt").c_str()));
    // A file that does not exist counts as older than one that does.
    EXPECT_TRUE(QN_IsFileNewer(Path("bron/a.txt").c_str(), Path("geen.txt").c_str()));
    // A missing "to" folder is made; a missing source fails.
    EXPECT_TRUE(QN_CopyFile("a.txt", from.c_str(), Path("nieuw/map").c_str(), QN_COPY_IF_MISSING));
    EXPECT_EQ(Read("nieuw/map/a.txt"), "nieuw");
    EXPECT_FALSE(QN_CopyFile("geen.txt", from.c_str(), to.c_str(), QN_COPY_ALWAYS));
}

TEST_F(KrioFileTest, AFailedBackupStopsTheCopy) {
    Write("bron/a.txt", "nieuw");
    Write("doel/a.txt", "oud");
    // The folder is not empty, so it cannot simply be replaced by a backup file of the same name.
    Write("doel/a.txt.bak/vast.txt", "");  // the backup name is taken by a folder
    EXPECT_FALSE(QN_CopyFile("a.txt", Path("bron").c_str(), Path("doel").c_str(), QN_COPY_ALWAYS | QN_COPY_BACKUP));
    // The backup comes before the copy, so when it fails the target still has its old contents.
    EXPECT_EQ(Read("doel/a.txt"), "oud");
}

TEST_F(KrioFileTest, AHigherSettingsVersionIsCopiedAfterTheMessage) {
    // Writes a settings file with a single version entry; the key is a parameter because two key
    // names are accepted.
    auto settings = [&](const std::string& name, const char* key, const char* version) {
        Write(name, std::string("<Settings><Group Name=\"Info\"><Setting Name=\"") + key + "\" Value=\"" + version +
                        "\"/></Group></Settings>");
    };
    settings("doel/krcon.xml", "Version", "1.2");
    settings("bron/krcon.xml", "Version", "1.2004");
    EXPECT_DOUBLE_EQ(QN_GetFileVersion(Path("bron/krcon.xml").c_str()), 1.2);
    EXPECT_TRUE(QN_CopyFile("krcon.xml", Path("bron").c_str(), Path("doel").c_str(), QN_COPY_IF_VERSION_HIGHER));
    EXPECT_NE(Read("doel/krcon.xml").find("\"1.2\""), std::string::npos);  // equal after rounding: no copy
    EXPECT_TRUE(Boxes().empty());

    settings("bron/krcon.xml", "Versie", "1.201");  // the older key, read when Version is absent
    EXPECT_TRUE(QN_CopyFile("krcon.xml", Path("bron").c_str(), Path("doel").c_str(), QN_COPY_IF_VERSION_HIGHER));
    EXPECT_NE(Read("doel/krcon.xml").find("1.201"), std::string::npos);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].caption, "Bestand bijgewerkt");
    EXPECT_EQ(Boxes()[0].text, "Het bestand " + Path("doel\\krcon.xml") +
                                   " is bijgewerkt met de nieuwere versie " + Path("bron\\krcon.xml") +
                                   " die met het programma is ge\xEFnstalleerd.");
    // Without a file name the version rule is not used.
    settings("bron/b.xml", "Version", "9");
    // Without a name the two paths are complete file names. The call reports success although no
    // file is made.
    EXPECT_TRUE(QN_CopyFile(nullptr, Path("bron/b.xml").c_str(), Path("doel/b.xml").c_str(), QN_COPY_IF_VERSION_HIGHER));
    EXPECT_FALSE(QN_FileExists(Path("doel/b.xml").c_str()));
}

TEST_F(KrioFileTest, TextCopyReplacesTheFirstOccurrencePerLineAndKeepsLongLines) {
    std::string longLine(12000, 'x');
    // The first line holds the search text twice in different case, which separates the two modes:
    // ignoring case the first is replaced, with exact case the second. The long line has its match
    // at the very end, so it must be searched to its last character. Lines that end in a bare
    // newline come out with a carriage return as well.
    Write("in.txt", "Pad=C:\\OUD\\oud\r\nGeen\n" + longLine + "OUD\n");
    const char* search[] = {"oud"};
    const char* by[] = {"nieuw"};
    EXPECT_TRUE(QN_CopyFileEx(nullptr, Path("in.txt").c_str(), Path("uit.txt").c_str(), QN_COPY_ALWAYS, search, by, 1, TRUE));
    EXPECT_EQ(Read("uit.txt"), "Pad=C:\\nieuw\\oud\r\nGeen\r\n" + longLine + "nieuw\r\n");
    EXPECT_TRUE(QN_CopyTextFileReplacing(Path("in.txt").c_str(), Path("uit2.txt").c_str(), search, by, 1, FALSE));
    // Twenty-one characters reach just past the first line end: 16 of text, 2 for the line end and
    // "Gee".
    EXPECT_EQ(Read("uit2.txt").substr(0, 21), "Pad=C:\\OUD\\nieuw\r\nGee");
    EXPECT_FALSE(QN_CopyTextFileReplacing(Path("geen.txt").c_str(), Path("uit3.txt").c_str(), search, by, 1, FALSE));
    // The missing source is noticed before the target is made, so no empty file is left behind.
    EXPECT_FALSE(QN_FileExists(Path("uit3.txt").c_str()));
    EXPECT_FALSE(QN_CopyTextFileReplacing(Path("in.txt").c_str(), Path("in.txt").c_str(), search, by, 1, FALSE));
    EXPECT_EQ(Read("in.txt").substr(0, 4), "Pad=");  // a copy onto itself would empty it
}

TEST(KrioBakNames, ExtensionsOfAtMostFourCharactersGiveWay) {
    // Kind 1 replaces a short extension and otherwise appends, kind 2 appends, and kind 3 is
    // refused unless the buffer is nearly full. In the 13-byte case "C:\a.xml" has 8 characters;
    // ".bak" and the null would bring it to exactly 13, and that already counts as near the end.
    // "C:\abcdefgh" would need 16, so the name is left as it was.
    struct Case {
        const char* name;
        int size;
        int kind;
        BOOL result;
        const char* bak;
    } cases[] = {
        {"C:\\map\\krcon.xml", 260, 1, TRUE, "C:\\map\\krcon.bak"},
        {"C:\\map\\krcon.settings", 260, 1, TRUE, "C:\\map\\krcon.settings.bak"},
        {"C:\\map\\krcon.xml", 260, 2, TRUE, "C:\\map\\krcon.xml.bak"},
        {"C:\\map\\krcon.xml", 260, 3, FALSE, "C:\\map\\krcon.xml"},
        {"C:\\m.p\\krcon", 260, 1, TRUE, "C:\\m.p\\krcon.bak"},  // a point in the folder is no extension
        {"/m.p/ab", 260, 1, TRUE, "/m.p/ab.bak"},
        {".abcd", 260, 1, TRUE, ".abcd.bak"},  // of five characters the first is not looked at
        {"C:\\a.xml", 13, 3, TRUE, "C:\\a.bak"},  // near the end of the buffer any kind replaces
        {"C:\\abcdefgh", 13, 1, FALSE, "C:\\abcdefgh"},  // it would not fit: nothing done
    };
    for (const Case& c : cases) {
        char buffer[260];
        std::strcpy(buffer, c.name);
        EXPECT_EQ(QN_MakeBakName(buffer, c.size, c.kind), c.result) << c.name;
        EXPECT_STREQ(buffer, c.bak) << c.name;
    }
}

TEST(KrioPaths, PartsOfPathsAndNames) {
    char p[MAX_PATH] = "";
    // An empty path becomes a lone backslash, which means the root; a caller that may have no
    // folder has to check for that first.
    EXPECT_STREQ(QN_AddBackslash(p), "\\");
    std::strcpy(p, "C:\\map/");
    // A forward slash counts as a closing separator too, both for adding and for removing.
    EXPECT_STREQ(QN_AddBackslash(p), "C:\\map/");
    EXPECT_STREQ(QN_RemoveBackslash(p), "C:\\map");
    // 259 characters and the null fill MAX_PATH completely. The path comes back without a
    // separator, so a name must not be appended blindly.
    std::string full(259, 'a');
    std::strcpy(p, full.c_str());
    EXPECT_EQ(std::strlen(QN_AddBackslash(p)), 259u);  // no room within the path limit

    EXPECT_STREQ(QN_FileNamePart("C:\\map\\a.txt"), "a.txt");
    EXPECT_STREQ(QN_FileNamePart("/home/jan/a.txt"), "a.txt");
    EXPECT_STREQ(QN_FileNamePart("a.txt"), "a.txt");
    // The dash is a marker that shows whether the function wrote to the buffer. A caller has to
    // fill the folder buffer itself in case the path has no folder part.
    char folder[MAX_PATH] = "-", name[MAX_PATH] = "";
    QN_SplitPath("a.txt", folder, MAX_PATH, name, MAX_PATH);
    EXPECT_STREQ(folder, "-");  // no folder part: not written
    QN_SplitPath("C:\\map\\a.txt", folder, MAX_PATH, name, MAX_PATH);
    EXPECT_STREQ(folder, "C:\\map\\");

    // Unlike QN_SplitPath, this split leaves out the separator before the file name and the point
    // before the extension. For a network path server and share together act as the drive, and a
    // point in a folder name starts no extension.
    struct Case {
        const char* path;
        const char* drive;
        const char* folder;
        const char* title;
        const char* ext;
    } cases[] = {
        {"D:\\dir\\sub\\file.txt", "D:", "\\dir\\sub", "file", "txt"},
        {"D:\\dir.old\\file", "D:", "\\dir.old", "file", ""},
        {"\\\\server\\share\\map\\f.dat", "\\\\server\\share", "\\map", "f", "dat"},
        {"\\\\server\\share", "\\\\server\\share", "", "", ""},
        {"map/sub/f.dat", "", "map/sub", "f", "dat"},  // no drive without a ':'
    };
    for (const Case& c : cases) {
        char d[MAX_PATH], f[MAX_PATH], t[MAX_PATH], e[MAX_PATH];
        QN_SplitPathParts(c.path, nullptr, d, MAX_PATH, f, MAX_PATH, t, MAX_PATH, e, MAX_PATH);
        EXPECT_STREQ(d, c.drive) << c.path;
        EXPECT_STREQ(f, c.folder) << c.path;
        EXPECT_STREQ(t, c.title) << c.path;
        EXPECT_STREQ(e, c.ext) << c.path;
    }
    char q[MAX_PATH] = "C:\\Program Files\\a.exe";
    EXPECT_STREQ(QN_QuotePath(q, MAX_PATH), "\"C:\\Program Files\\a.exe\"");
    // A path that is already quoted is left alone, so quoting twice does no harm.
    EXPECT_STREQ(QN_QuotePath(q, MAX_PATH), "\"C:\\Program Files\\a.exe\"");
    // Seven characters and the null fill the 8 bytes; with two quotes it would take 10.
    char tight[8] = "a b c d";
    EXPECT_STREQ(QN_QuotePath(tight, sizeof tight), "a b c d");  // the quotes would not fit
    char invalid[] = "a/b<c>d:e\"f?g*h|i";
    // Only the first character of the replacement is used, so the text keeps its length; an empty
    // replacement removes the characters instead.
    QN_ReplaceInvalidFileChars(invalid, "_x");
    EXPECT_STREQ(invalid, "a_b_c_d_e_f_g_h_i");
    char removed[] = "a?b";
    QN_ReplaceInvalidFileChars(removed, "");
    EXPECT_STREQ(removed, "ab");

    // An empty text passes both as a folder path and as having a file name, so the two tests are
    // not each other's opposite and empty input needs its own check.
    EXPECT_TRUE(QN_IsFolderPath(""));
    EXPECT_TRUE(QN_HasFileName(""));
    EXPECT_TRUE(QN_IsFolderPath("C:\\map\\"));
    EXPECT_FALSE(QN_HasFileName("C:\\map\\"));
    EXPECT_TRUE(QN_HasFileName("C:\\map\\.ext"));
    EXPECT_TRUE(QN_IsValidPathPart(""));
    EXPECT_FALSE(QN_IsValidPathPart("a*b"));
}

TEST_F(KrioFileTest, FolderPathsAreCheckedAndMadeAbsolute) {
    // The current folder belongs to the whole process, so it is saved here and put back at the end
    // for the tests that follow. The checks in between do not stop the test, so the last line is
    // reached when one fails.
    std::string cwd = std::filesystem::current_path().string();
    std::filesystem::current_path(home.Root());
    std::string root = home.Root();
    std::string rootWin = root;
    std::replace(rootWin.begin(), rootWin.end(), '/', '\\');
    std::string parentWin = rootWin.substr(0, rootWin.find_last_of('\\'));
    // The path is rewritten even when it is found invalid: slashes become backslashes and a
    // closing one is added. A relative path is placed below the current folder, so "..\..\x" lands
    // two levels above the temporary home. A path that starts with one backslash gets no drive.
    struct Case {
        const char* in;
        BOOL valid;
        std::string out;
    } cases[] = {
        {"\\\\server\\share\\a*b", TRUE, "\\\\server\\share\\a*b\\"},  // a network path is not looked at
        {"C:\\map\\sub", TRUE, "C:\\map\\sub\\"},
        {"C:/map/s?b/", FALSE, "C:\\map\\s?b\\"},
        {"data/sub", TRUE, rootWin + "\\data\\sub\\"},
        {"..\\..\\x", TRUE, parentWin.substr(0, parentWin.find_last_of('\\')) + "\\x\\"},
        {"\\opt\\x", TRUE, "\\opt\\x\\"},
    };
    for (const Case& c : cases) {
        CString p(c.in);
        EXPECT_EQ(QN_CheckFolderPath(p), c.valid) << c.in;
        EXPECT_EQ(p.str(), c.out) << c.in;
    }
    std::filesystem::current_path(cwd);
}

TEST_F(KrioFileTest, CreateDirectoriesMakesTheChainAndReportsAFailure) {
    // None of the three folders exists yet, so one call has to make each level in turn.
    EXPECT_TRUE(QN_CreateDirectories((home.Root() + "/a/b/c").c_str()));
    EXPECT_TRUE(std::filesystem::is_directory(home.Root() + "/a/b/c"));
    EXPECT_TRUE(QN_CreateDirectories((home.Root() + "/a/b").c_str()));  // there already
    Write("bestand", "x");
    // A plain file in the middle of the chain cannot hold a folder, so the call fails.
    EXPECT_FALSE(QN_CreateDirectories((home.Root() + "/bestand/sub").c_str()));
    EXPECT_FALSE(QN_CreateDirectories(""));
    EXPECT_FALSE(QN_CreateDirectories((home.Root() + "/a*").c_str()));
    EXPECT_FALSE(QN_CreateDirectories("\\\\geenserver\\share\\map"));  // a share is never made
}

TEST_F(KrioFileTest, TheLastErrorBoxAndTheLibraryFrame) {
    // The error code is set immediately before the call, since any system call in between could
    // change it. Its system text goes on a new line below the caller's own text.
    SetLastError(ERROR_ACCESS_DENIED);
    QN_ShowLastError(nullptr, "Opslaan", "Niet gelukt");
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "Niet gelukt\nAccess is denied.\r\n");
    EXPECT_EQ(Boxes()[0].caption, "Opslaan");
    // The style also carries the buttons, so the mask leaves just the icon to compare.
    EXPECT_EQ(Boxes()[0].style & MB_ICONMASK, static_cast<UINT>(MB_ICONINFORMATION));
    KRLIB_SetQuarnTestAuto(1);
    QN_ShowLastError(nullptr, "Opslaan", nullptr);
    EXPECT_EQ(Boxes().size(), 1u);  // an automatic test run shows nothing

    EXPECT_FLOAT_EQ(Rel_Info_KRIO(), 1.92f);
    // Tracing is on for this one call only, so the output of the other calls does not get mixed
    // in. The text is searched for rather than compared whole, as other lines may have been
    // written too.
    DebugPrint_SetSwitch(1);
    Init_of_Exit_KRIO("krcon", 5);
    DebugPrint_SetSwitch(0);
    EXPECT_NE(win32::DebugOutput().find("KRAPP_Init_of_Exit signing ON  : krcon KRIO\n"), std::string::npos);
    EXPECT_FALSE(QN_IsOnRemovableOrRemoteDrive(home.Root().c_str()));
}

}  // namespace
