/*
 * Checks whether a message box appears and with which kind, caption, style, owner, module and
 * theme. The calls end in a win32 layer that records the boxes, and the tests read those records
 * back through Boxes() in call order. What a call does depends on shared settings made beforehand:
 * the test-run flag, the force switch, the product name, the resource handle and the current text
 * library. A test must therefore set these before it opens a box, and clear the records when it
 * wants to count afresh. Modules created here are freed again by the test that made them.
 */
#include <cmath>

#include "krmbx.h"
#include "krtest.h"

namespace {

using win32::BoxKind;

// GoogleTest runs the tests of a suite in the order they are defined unless shuffled, and the
// first test below depends on that.
class MbxTest : public krtest::Test {};

// Runs first: the caption before any product name has been set.
TEST_F(MbxTest, CaptionIsKrlibBeforeAnyProductName) {
    QnMessageBoxAfx("text", MB_OK, 0);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].caption, "KRLIB");
    EXPECT_EQ(Boxes()[0].kind, BoxKind::Kit);
}

TEST_F(MbxTest, AutomaticTestRunSilencesBoxesUnlessForced) {
    // A box is held back when testRun is set and force is not. A non-zero help id changes the kind
    // from Kit to WindowsIndirect but has no say in whether the box appears.
    struct Case {
        int testRun, force;
        UINT help;
        bool shown;
        BoxKind kind;
    } cases[] = {
        {1, 0, 0, false, BoxKind::Kit},
        {1, 0, 12, false, BoxKind::Kit},
        {1, 1, 0, true, BoxKind::Kit},
        {1, 1, 12, true, BoxKind::WindowsIndirect},
        {0, 0, 0, true, BoxKind::Kit},
        {0, 1, 0, true, BoxKind::Kit},
        {0, 0, 12, true, BoxKind::WindowsIndirect},
    };
    for (const Case& c : cases) {
        win32::ClearRecordedMessageBoxes();
        KrMbx_SetQuarnTestAuto(c.testRun);
        EXPECT_EQ(ForceMessageBoxOnOff(c.force), c.force);
        // MB_DEFBUTTON2 makes Cancel the default of the OK/Cancel pair, so a shown box answers
        // IDCANCEL. A silenced one returns 0, which is no button id, and callers can tell the two
        // apart.
        int answer = QnMessageBoxAfx("text", MB_OKCANCEL | MB_DEFBUTTON2, c.help);
        EXPECT_EQ(answer, c.shown ? IDCANCEL : 0) << c.testRun << c.force << c.help;
        ASSERT_EQ(Boxes().size(), c.shown ? 1u : 0u);
        if (c.shown) {
            EXPECT_EQ(Boxes()[0].kind, c.kind);
        }
    }
    // The last row left both switches at 0. Boxes were shown in that row, so a 0 here does not
    // mean that boxes are suppressed.
    EXPECT_EQ(isMessageBoxOn(), 0);
    EXPECT_EQ(KrMbx_GetQuarnTestAuto(), 0);
}

TEST_F(MbxTest, TestRunFlagIsKeptAsStoredAndReadAsBool) {
    // With 5 instead of 1 the test can tell a stored int from one reduced to 0 or 1.
    KrMbx_SetQuarnTestAuto(5);
    EXPECT_EQ(KrMbx_GetQuarnTestAuto(), 5);
    EXPECT_TRUE(KRLIB_GetQuarnTestAuto());
}

TEST_F(MbxTest, RegularAndKitBoxesShowDuringAnAutomaticTestRun) {
    // Force is not set, so QnMessageBoxAfx would stay silent here; the functions below do not
    // follow the flag.
    KrMbx_SetQuarnTestAuto(1);
    HWND owner = win32::CreateHeadlessWindow("Owner", "");
    QnMessageBoxRegular("a", "cap", MB_OK);
    QnMessageBoxRegular(owner, "b", "cap", MB_OK);
    QnMessageBoxRegularA("c", "cap", MB_OK);
    QnMessageBoxRegular(owner, 0, nullptr, "d", "cap", MB_OK, 0);
    KRLIB_Intern_BCG_MessageBox(owner, "e", "cap", MB_OK);
    ASSERT_EQ(Boxes().size(), 5u);
    EXPECT_EQ(Boxes()[1].owner, owner);
    // The overload with an icon id and a module uses the indirect form even with help id 0.
    EXPECT_EQ(Boxes()[3].kind, BoxKind::WindowsIndirect);
    EXPECT_EQ(Boxes()[4].kind, BoxKind::Kit);
}

TEST_F(MbxTest, HelpFormAddsTheHelpButtonAndClearsTheStandardIcons) {
    KRLIB_SetProductName("Tessel V6");
    QnMessageBoxAfx("question", MB_YESNO | MB_ICONQUESTION, 4711);
    ASSERT_EQ(Boxes().size(), 1u);
    const auto& b = Boxes()[0];
    EXPECT_EQ(b.kind, BoxKind::WindowsIndirect);
    EXPECT_EQ(b.style, MB_YESNO | MB_HELP);
    EXPECT_EQ(b.helpId, 4711u);
    EXPECT_EQ(b.caption, "Quarnel Tessel");
    // b refers to a record that is cleared here, so it must not be read after this line.
    win32::ClearRecordedMessageBoxes();
    // A user icon stays; every standard icon bit goes.
    QnMessageBoxRegular(nullptr, 3, TextLib(), "t", "c", MB_OK | MB_USERICON | MB_ICONEXCLAMATION | MB_ICONINFORMATION, 0);
    // MB_USERICON (0x80) lies inside MB_ICONMASK (0xF0), so clearing with the whole mask would
    // lose it. Help id 0 adds no MB_HELP.
    EXPECT_EQ(Boxes()[0].style, MB_OK | MB_USERICON);
    EXPECT_EQ(Boxes()[0].module, TextLib());
}

TEST_F(MbxTest, ProductNameGetsOnePrefixAndLosesVersionMarks) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"Tessel V6", "Quarnel Tessel"},
        {"Quarnel Tessel V5", "Quarnel Tessel"},
        {"Tessel voor Windows V6", "Quarnel Tessel"},
        {"Kadro_V6", "Quarnel Kadro"},
        {"quarnel Tessel", "Quarnel quarnel Tessel"},  // the prefix test is case-exact
        {"Tessel V7", "Quarnel Tessel V7"},
    };
    // Each name replaces the one before, so prefixes do not pile up from row to row.
    for (const Case& c : cases) {
        KRLIB_SetProductName(c.in);
        EXPECT_STREQ(KRLIB_GetProductName(), c.out) << c.in;
    }
}

TEST_F(MbxTest, AfxBoxTakesItsTextFromTheResourceModule) {
    AfxSetResourceHandle(TextLib());
    QnMessageBoxAfx(43011u, MB_OK, 0);
    QnMessageBoxAfx(1u, MB_OK, 0);  // missing string: empty text, still shown
    ASSERT_EQ(Boxes().size(), 2u);
    // rfind with position 0 matches at the start only, which makes this a prefix test.
    EXPECT_EQ(Boxes()[0].text.rfind("NEN-EN 1993-1-1", 0), 0u);
    EXPECT_EQ(Boxes()[1].text, "");
}

TEST_F(MbxTest, AfxBoxIsOwnedByTheMainWindowOfTheThread) {
    HWND main = win32::CreateHeadlessWindow("Frame", "main");
    CWnd frame(main);
    ASSERT_NE(AfxGetApp(), nullptr);
    AfxGetApp()->m_pMainWnd = &frame;
    QnMessageBoxAfx("owned", MB_OK, 0);
    // frame is a local object, so the application must drop its pointer before the scope ends. The
    // ASSERT lines, which can leave the test early, come after this.
    AfxGetApp()->m_pMainWnd = nullptr;
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].owner, main);
}

TEST_F(MbxTest, StyledBoxNeedsTheKitTemplateInTheTextLibrary) {
    KRLIB_Intern_BCG_MessageBox(nullptr, "styled", "c", MB_OK);
    EXPECT_EQ(AfxGetResourceHandle(), TextLib());  // made current, and it stays so
    HMODULE bare = win32::CreateResourceModule("bare", krtest::FixturePath("none"));
    KrMbx_SetCurrentTxtLib(bare);
    KRLIB_Intern_BCG_MessageBox(nullptr, "plain", "c", MB_OK);
    // Besides setting up the case without a library, this releases bare as the current library
    // before it is freed below.
    KrMbx_SetCurrentTxtLib(nullptr);
    KRLIB_Intern_BCG_MessageBox(nullptr, "none", "c", MB_OK);
    ASSERT_EQ(Boxes().size(), 3u);
    EXPECT_EQ(Boxes()[0].kind, BoxKind::Kit);
    EXPECT_EQ(Boxes()[1].kind, BoxKind::Windows);
    EXPECT_EQ(Boxes()[2].kind, BoxKind::Windows);
    FreeLibrary(bare);
}

TEST_F(MbxTest, ThemeSetterMakesTheModuleCurrentAndAppliesTheTheme) {
    HMODULE other = win32::CreateResourceModule("other", krtest::FixturePath("none"));
    // Starting from another module makes the switch to TextLib() visible.
    AfxSetResourceHandle(other);
    KRMBX_SetBcgStyle(TextLib(), BCGP_VISUAL_THEME_OFFICE_2016_DARK_GRAY);
    EXPECT_EQ(AfxGetResourceHandle(), TextLib());
    KRLIB_Intern_BCG_MessageBox(nullptr, "t", "c", MB_OK);
    KRMBX_SetBcgStyle(nullptr, BCGP_VISUAL_THEME_VS_2012_LIGHT);  // only the theme changes
    EXPECT_EQ(AfxGetResourceHandle(), TextLib());
    KRLIB_Intern_BCG_MessageBox(nullptr, "t", "c", MB_OK);
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxes()[0].theme, BCGP_VISUAL_THEME_OFFICE_2016_DARK_GRAY);
    EXPECT_EQ(Boxes()[1].theme, BCGP_VISUAL_THEME_VS_2012_LIGHT);
    FreeLibrary(other);
}

TEST(MbxLibrary, TextLibraryIsNoneUntilSet) {
    // Without the MbxTest fixture the platform state has to be reset by hand.
    krtest::ResetPlatform();
    EXPECT_EQ(KRLIB_GetTxtLib(), nullptr);
    HMODULE m = win32::CreateResourceModule("t", krtest::FixturePath("none"));
    KrMbx_SetCurrentTxtLib(m);
    EXPECT_EQ(KRLIB_GetTxtLib(), m);
    // The library must not keep a handle to a module that is about to be freed.
    KrMbx_SetCurrentTxtLib(nullptr);
    FreeLibrary(m);
}

TEST(MbxLibrary, ReleaseAndToolset) {
    // The exact comparison needs the f suffix, since the double 1.23 differs from the float.
    EXPECT_EQ(KrMbx_RelInfo(), 1.23f);
    EXPECT_EQ(KrMbx_MSVS_CheckVersie(), 17);
    win32::ClearDebugOutput();
    Init_of_Exit_KRMBX("test", 1);  // does nothing
    EXPECT_EQ(win32::DebugOutput(), "");
    KRMBX_SetAppInfo(nullptr);
    EXPECT_EQ(DllMain(nullptr, DLL_PROCESS_DETACH, nullptr), TRUE);
}

}  // namespace
