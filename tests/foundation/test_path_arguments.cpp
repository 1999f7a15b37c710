/*
 * Checks how CCPPath takes a path string apart, how it reads the command-line arguments behind a
 * path, and how QnAddSlash closes a folder name. The constructor gets the text, then whether to
 * take it as a folder, then whether arguments follow it; the getters answer from that one text.
 * Forward slashes become backslashes in the folder and in the full path, while GetPath(false,
 * true) gives the text back as it came in. One test creates a real folder in a temporary home,
 * because its result depends on what is on disk.
 */
#include <filesystem>
#include <string>

#include "CCPPath.h"
#include "krtest.h"
#include "krtest_home.h"

namespace {

// Puts each part in brackets, so that one comparison covers the number, the order and the borders
// of the parts: "[Data][proj]" cannot be mistaken for "[Dataproj]".
std::string Parts(CCPPath& p) {
    std::string out;
    for (int i = 0; i < p.GetDirCount(); ++i) out += "[" + p.GetDir(i).str() + "]";
    return out;
}

TEST(PathSplitting, DriveFolderPartsTitleAndExtension) {
    // One path with the answer of each getter. In the third row asFolder makes Proj.old a folder
    // instead of title Proj with extension old, and the full path gains a closing backslash. The
    // extension starts at the last dot, so x.tar.gz gives x.tar and gz.
    struct Case {
        const char* path;
        bool asFolder;
        const char* drive;
        const char* dir;
        const char* parts;
        const char* title;
        const char* ext;
        bool relative;
        const char* full;
    } cases[] = {
        {"D:/Data/proj/model.dat", false, "D:", "\\Data\\proj\\", "[Data][proj]", "model", "dat", false,
         "D:\\Data\\proj\\model.dat"},
        {"D:\\Data\\proj\\", false, "D:", "\\Data\\proj\\", "[Data][proj]", "", "", false, "D:\\Data\\proj\\"},
        {"D:\\Data\\Proj.old", true, "D:", "\\Data\\Proj.old\\", "[Data][Proj.old]", "", "", false,
         "D:\\Data\\Proj.old\\"},
        {"\\\\server\\share\\file.txt", false, "", "\\\\server\\share\\", "[server][share]", "file", "txt", false,
         "\\\\server\\share\\file.txt"},
        {"data\\file.txt", false, "", "data\\", "[data]", "file", "txt", true, "data\\file.txt"},
        // Rooted without a drive, as host paths are: the parts start behind the root.
        {"/home/jan/x.tar.gz", false, "", "\\home\\jan\\", "[home][jan]", "x.tar", "gz", false, "\\home\\jan\\x.tar.gz"},
        {"\"C:\\Program Files\\app.exe\"", false, "C:", "\\Program Files\\", "[Program Files]", "app", "exe", false,
         "C:\\Program Files\\app.exe"},
        {"/home/jan/.profile", false, "", "\\home\\jan\\", "[home][jan]", ".profile", "", false,
         "\\home\\jan\\.profile"},  // a name that is all extension stays whole
    };
    for (const Case& c : cases) {
        CCPPath p(c.path, c.asFolder, false);
        EXPECT_EQ(p.GetDrive(), c.drive) << c.path;
        // Without an index GetDir gives the whole folder text with its backslashes; with an index,
        // as in Parts, it gives one name without them.
        EXPECT_EQ(p.GetDir(), c.dir) << c.path;
        EXPECT_EQ(Parts(p), c.parts) << c.path;
        EXPECT_EQ(p.GetFileTitle(), c.title) << c.path;
        EXPECT_EQ(p.GetExt(), c.ext) << c.path;
        EXPECT_EQ(p.IsRelative(), c.relative) << c.path;
        EXPECT_STREQ(p.GetFullPath(), c.full) << c.path;
        EXPECT_EQ(p.HasFileTitle(), *c.title != 0) << c.path;
    }
    CCPPath model("D:/Data/proj/model.dat");
    // GetExtension includes the dot, where GetExt gives "dat" without it. A path with no extension
    // gives an empty text, not a lone dot.
    EXPECT_EQ(model.GetExtension(), ".dat");
    EXPECT_EQ(model.GetFileName(), "model.dat");
    EXPECT_EQ(model.GetDriveDir(), "D:\\Data\\proj\\");
    EXPECT_TRUE(model.HasDriveAndRoot());
    EXPECT_EQ(model.GetPath(false, true), "D:/Data/proj/model.dat");  // as received
    // The parts are 0 and 1, so index 2 is one too far and answers empty.
    EXPECT_EQ(model.GetDir(2), "");
    EXPECT_EQ(CCPPath("D:\\Data\\").GetExtension(), "");
}

TEST(PathSplitting, AnExistingFolderCountsAsFolderAndALongPathIsRefused) {
    krtest::TempHome home;
    // The folder must exist before the CCPPath is made: asFolder is not passed here, and by its
    // text alone map.v2 would split into title map and extension v2.
    std::filesystem::create_directories(home.Root() + "/map.v2");
    CCPPath folder((home.Root() + "/map.v2").c_str());
    EXPECT_EQ(folder.GetFileTitle(), "");
    EXPECT_TRUE(folder.DirExists());
    EXPECT_TRUE(QnIsDirectory((home.Root() + "/MAP.V2").c_str()));  // names match without case
    EXPECT_FALSE(QnIsDirectory(""));

    // A path beyond 259 characters is not cut into another one.
    std::string longPath = "D:\\" + std::string(250, 'a') + "\\file.txt";
    // The text has 3 + 250 + 9 = 262 characters. The split parts stay empty, yet the received text
    // can still be read in full.
    CCPPath refused(longPath.c_str());
    EXPECT_EQ(refused.GetDir(), "");
    EXPECT_STREQ(refused.GetFullPath(), "");
    EXPECT_EQ(refused.GetPath(false, true), longPath.c_str());
}

TEST(PathArguments, SwitchesValuesAndQuotedValues) {
    CCPPath p("app.exe /out \"D:\\My Files\\x.txt\" -v 3", false, true);
    EXPECT_EQ(p.GetFileName(), "app.exe");
    // Four words make two arguments, because a switch takes the value behind it. The quotes hold
    // "My Files" together and are not part of the value.
    ASSERT_EQ(p.GetArgumentCount(), 2);
    EXPECT_EQ(p.GetArgument(0, true), "out");
    EXPECT_EQ(p.GetArgument(0), "D:\\My Files\\x.txt");
    EXPECT_EQ(p.GetArgument(1, true), "v");
    EXPECT_EQ(p.GetArgument(1), "3");
    EXPECT_EQ(p.GetArgument(5), "");
    // Index -1 gives the whole argument text with its quotes. GetPath(true) puts that same text
    // directly behind the path, without a blank between them.
    EXPECT_EQ(p.GetArgument(-1), "/out \"D:\\My Files\\x.txt\" -v 3");
    EXPECT_EQ(p.GetPath(true), "app.exe/out \"D:\\My Files\\x.txt\" -v 3");

    CCPPath::CArgument a;
    a.SetName("/out");
    a.m_strValue = "D:\\My Files\\x.txt";
    EXPECT_EQ(a.m_cSwitch, '/');
    // Format starts with a blank, so that results can be joined one after another. It puts back
    // the switch character that SetName split off, and adds quotes for the value with a blank in
    // it but not for 3.
    EXPECT_EQ(a.Format(), " /out \"D:\\My Files\\x.txt\"");
    a.SetName("-v");
    a.m_strValue = "3";
    EXPECT_EQ(a.m_cSwitch, '-');
    EXPECT_EQ(a.Format(), " -v 3");
}

TEST(PathArguments, BareValuesSwitchesWithoutValueAndAnUnclosedQuote) {
    CCPPath bare("app.exe /a 1 2 /b /c", false, true);
    // The 1 goes with /a, the 2 becomes an argument without a name, and /b and /c stand alone:
    // four in all.
    ASSERT_EQ(bare.GetArgumentCount(), 4);
    EXPECT_EQ(bare.GetArgument(1, true), "");  // a bare value after a value
    EXPECT_EQ(bare.GetArgument(1), "2");
    EXPECT_EQ(bare.GetArgument(2, true), "b");  // a switch followed by a switch has no value
    EXPECT_EQ(bare.GetArgument(2), "");
    EXPECT_EQ(bare.GetArgument(3, true), "c");

    // The parsing ends at an unclosed quote; the switch read before it is still added.
    CCPPath open("app.exe /in \"D:\\x y", false, true);
    ASSERT_EQ(open.GetArgumentCount(), 1);
    EXPECT_EQ(open.GetArgument(0, true), "in");
    EXPECT_EQ(open.GetArgument(0), "");

    CCPPath none("app.exe", false, true);
    EXPECT_EQ(none.GetArgumentCount(), 0);
    EXPECT_EQ(none.GetArgument(-1), "");
}

TEST(PathArguments, AddSlash) {
    EXPECT_EQ(QnAddSlash("map"), "map\\");
    EXPECT_EQ(QnAddSlash("map", true), "map/");
    EXPECT_EQ(QnAddSlash("map/"), "map/");
    // An empty text stays empty; with a slash added it would name the root.
    EXPECT_EQ(QnAddSlash(""), "");
}

}  // namespace
