/*
 * Checks the version number arithmetic, the debug trace, the sign-on line and the routes that an
 * assertion or a warning text takes. The trace is read back from win32::DebugOutput, message boxes
 * from Boxes() and the reference output from its own text. The debug switch and the sign-on
 * suppress text outlast a test, so the fixture sets them again after each one. LibVersion depends
 * on its arguments alone and is tested without the fixture.
 */
#include "QnLibServices.h"
#include "TTAssert.h"
#include "krtest.h"

namespace {

class LibServicesTest : public krtest::Test {
protected:
    void TearDown() override {
        DebugPrint_SetSwitch(0);
        KRAPP_SetSignOnSuppressText("");
        krtest::Test::TearDown();
    }
};

TEST(LibVersion, AllModes) {
    struct Case {
        int major, minor, build, mode;
        float expected;
    } cases[] = {
        {5, 92, 0, 0, 5.92f},          {6, 74, 105, 1, 6.740105f}, {6, 74, 5, 1, 6.7405f},
        {3, 9, 12, 4, 3.1f},           {3, 9, 9, 4, 3.09f},        {1, 102, 0, 0, 2.02f},
        {1, 23, 7, 2, 0.0f},           {1, 23, 7, -1, 0.0f},
    };
    // In mode 0 the minor part is added as hundredths and may carry: 1 and 102 give 2.02. Modes 2
    // and -1 give 0.
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(LibVersion(c.major, c.minor, c.build, c.mode), c.expected)
            << c.major << "." << c.minor << " build " << c.build << " mode " << c.mode;
}

TEST_F(LibServicesTest, DebugPrintWritesOnlyWithTheSwitchOn) {
    EXPECT_EQ(DebugPrint("off %d\n", 1), 0);
    EXPECT_EQ(win32::DebugOutput(), "");
    DebugPrint_SetSwitch(1);
    EXPECT_EQ(DebugPrint("on %d\n", 2), 1);
    EXPECT_EQ(win32::DebugOutput(), "on 2\n");
    std::string longText(3000, 'x');
    DebugPrint("%s", longText.c_str());
    // The 5 are the characters of the earlier line.
    EXPECT_EQ(win32::DebugOutput().size(), 5u + 1023u);  // at most 1023 characters
}

TEST_F(LibServicesTest, SignOnLineIsTracedWhenTheFlagIsSet) {
    DebugPrint_SetSwitch(1);
    KRAPP_Init_of_Exit_SignOn("KRCON", "KRIO", 0);
    EXPECT_EQ(win32::DebugOutput(), "");
    KRAPP_Init_of_Exit_SignOn("KRCON", "KRIO", 1);
    EXPECT_EQ(win32::DebugOutput(), "KRAPP_Init_of_Exit signing ON  : KRCON KRIO\n");
    win32::ClearDebugOutput();
    // A suppress text mutes the line although both the flag and the switch are on.
    KRAPP_SetSignOnSuppressText("running");
    KRAPP_Init_of_Exit_SignOn("KRCON", "KRIO", 1);
    EXPECT_EQ(win32::DebugOutput(), "");
}

TEST_F(LibServicesTest, AssertFailedWritesOnlyInAnAutomatedRun) {
    krlib::OpenQuarnTestRefOutput();
    TT_AssertFailed("a > b", "x.cpp", 12, "TT_ASSERT");
    EXPECT_EQ(krlib::QuarnTestRefOutputText(), "");
    KrMbx_SetQuarnTestAuto(1);
    TT_AssertFailed("a > b", "x.cpp", 12, "TT_ASSERT");
    EXPECT_EQ(krlib::QuarnTestRefOutputText(), "QN warning: a > b\nFile x.cpp\nLine 12\nDescription TT_ASSERT\n");
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(LibServicesTest, WarningGoesToTheOpenReferenceOutputElseToABox) {
    TT_WarningMessage("FALSE", "EN3.cpp", 7, "Unknown Eurocode NA");
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].caption, "Warning");
    EXPECT_EQ(Boxes()[0].style & MB_ICONMASK, MB_ICONEXCLAMATION);
    EXPECT_EQ(Boxes()[0].text, "QN warning: FALSE\nFile EN3.cpp\nLine 7\nDescription Unknown Eurocode NA\n");
    // An open reference output alone redirects a warning; the assertion above also needs the
    // automated-run setting.
    krlib::OpenQuarnTestRefOutput();
    TT_WarningMessage("FALSE", "EN3.cpp", 7, "Unknown section type");
    EXPECT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(krlib::QuarnTestRefOutputText(),
              "\nQN warning: FALSE\nFile EN3.cpp\nLine 7\nDescription Unknown section type\n");
}

}  // namespace
