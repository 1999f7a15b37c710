// The dialog library's sign-on hook, release number, settings-path test and the line writer of
// the automatic test run's log file.
#include <gtest/gtest.h>

#include <string>

#include "KrKdoLib.h"
#include "QnLibServices.h"
#include "krtest.h"
#include "krtest_home.h"

namespace {

class DialogLibrary : public krtest::Test {
protected:
    // Switches debug printing off again, so that a test that turned it on does not affect the next
    // one.
    void TearDown() override {
        DebugPrint_SetSwitch(0);
        krtest::Test::TearDown();
    }
};

TEST_F(DialogLibrary, ReleaseAndSignOn) {
    EXPECT_FLOAT_EQ(Rel_Info_KRKDOLIB(), 5.92f);
    DebugPrint_SetSwitch(1);
    win32::ClearDebugOutput();
    Init_of_Exit_KRKDOLIB("KRCON", 0);
    // A second argument of 0 writes nothing, so the buffer is still empty when the call with 1
    // adds its single line.
    EXPECT_EQ(win32::DebugOutput(), "");
    Init_of_Exit_KRKDOLIB("KRCON", 1);
    EXPECT_EQ(win32::DebugOutput(), "KRAPP_Init_of_Exit signing ON  : KRCON KRKDOLIB\n");
}

TEST_F(DialogLibrary, XmlPaths) {
    // The text must end in ".xml", in capitals or not. A name that is just "xml" has no dot and
    // fails, and so does a null pointer.
    EXPECT_TRUE(IsXmlPad("C:\\Data\\Instellingen.XML"));
    EXPECT_TRUE(IsXmlPad("/home/u/qnwin.xml"));
    EXPECT_FALSE(IsXmlPad("C:\\Data\\qnwin.xml.bak"));
    EXPECT_FALSE(IsXmlPad("C:\\Data\\qnwin"));
    EXPECT_FALSE(IsXmlPad("C:\\Data\\xml"));
    EXPECT_FALSE(IsXmlPad(nullptr));
}

TEST_F(DialogLibrary, TestLogLines) {
    krtest::TempHome home;
    const std::string log = home.Root() + "/testlog.txt";
    CQnProjectFile* files = KRLIB_GetShellVerbsProjectFile();
    ASSERT_NE(files, nullptr);
    files->m_strFile2 = log.c_str();
    files->m_nCurrentKind = 2;
    QuarnTest_SchrijfRegel("abc");
    QuarnTest_SchrijfRegel("ab");
    QuarnTest_SchrijfRegel("klaar\r\n");
    // A text without a line end gets one before and after it, and a text that already ends in
    // "\r\n" is written as it is. Each call adds to what the file holds.
    EXPECT_EQ(krtest::ReadTextFile(log), "\r\nabc\r\n\r\nab\r\nklaar\r\n");
    // The object comes from the library and not from this test, so both fields are emptied before
    // the temporary home goes out of scope.
    files->m_strFile2 = "";
    files->m_nCurrentKind = 0;
}

}  // namespace
