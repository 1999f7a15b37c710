// The headless window model: control state and messages, focus notifications, dialogs from
// templates, modal loops that play a script and end with the default button, the class-library
// dialog with data exchange, and the kit's tab window with its veto.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "krdialog.h"
#include "krtest.h"

namespace {

using namespace win32;

class WindowModel : public krtest::Test {};

// One log shared by the dialog procedure and the tests. It lives as long as the program, so a test
// that compares it must clear it first.
std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

// Logs each command as "cmd id/notification", where the low word is the control and the high word
// the code: 256 is focus gained, 512 focus lost, 768 text changed and 0 a button click. Other
// messages except WM_INITDIALOG are left to the default handling by returning FALSE.
INT_PTR CALLBACK RecordingProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
    if (msg == WM_COMMAND) {
        Log().push_back("cmd " + std::to_string(LOWORD(wParam)) + "/" + std::to_string(HIWORD(wParam)));
        // Runs after the logging, so the command that closes the dialog is still the last entry in
        // the log. Other commands leave the dialog open.
        if (LOWORD(wParam) == 5 || LOWORD(wParam) == IDCANCEL) EndDialog(dialog, LOWORD(wParam));
        return TRUE;
    }
    if (msg == WM_USER + 7) Log().push_back("posted");
    return msg == WM_INITDIALOG ? TRUE : FALSE;
}

// The default hit test of a 100 x 80 window at (10, 20) with border and caption (19 rows).
TEST_F(WindowModel, DefaultHitTestAgainstRectangleBorderAndCaption) {
    HWND w = CreateWindowExA(0, "#32770", "", WS_CAPTION, 10, 20, 100, 80, nullptr, nullptr, nullptr, nullptr);
    // The window covers columns 10 to 109 and rows 20 to 99; 110 and 100 are already outside. The
    // border is one pixel wide, so the caption takes rows 21 to 39 and the client area starts at
    // row 40.
    const struct {
        int x, y;
        LRESULT code;
    } gevallen[] = {{9, 50, HTNOWHERE},  {110, 50, HTNOWHERE}, {50, 100, HTNOWHERE}, {10, 50, HTBORDER},
                    {109, 50, HTBORDER}, {50, 20, HTBORDER},   {50, 99, HTBORDER},   {50, 21, HTCAPTION},
                    {50, 39, HTCAPTION}, {50, 40, HTCLIENT},   {60, 90, HTCLIENT}};
    for (const auto& g : gevallen)
        EXPECT_EQ(DefWindowProcA(w, WM_NCHITTEST, 0, MAKELPARAM(g.x, g.y)), g.code) << g.x << "," << g.y;
    // Without border and caption styles even the corner pixel belongs to the client area.
    HWND kaal = CreateWindowExA(0, "#32770", "", 0, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(DefWindowProcA(kaal, WM_NCHITTEST, 0, MAKELPARAM(0, 0)), HTCLIENT);
    DestroyWindow(kaal);
    DestroyWindow(w);
}

TEST_F(WindowModel, EditKeepsTextSelectionModifiedFlagAndLimit) {
    HWND parent = CreateWindowExA(0, "#32770", "", 0, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    HWND e = CreateWindowExA(0, "Edit", "abc", WS_CHILD, 0, 0, 50, 14, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(7)), nullptr, nullptr);
    EXPECT_EQ(GetDlgItem(parent, 7), e);
    EXPECT_EQ(SendMessageA(e, EM_GETMODIFY, 0, 0), 0);
    // Positions lie between characters: 1 to 2 covers just the b of "abc". After the replacement
    // the selection is empty and stands behind the X, which is why both ends read 2.
    SendMessageA(e, EM_SETSEL, 1, 2);
    SendMessageA(e, WM_CHAR, 'X', 1);  // replaces the selected b
    EXPECT_EQ(krtest::Text(parent, 7), "aXc");
    EXPECT_EQ(SendMessageA(e, EM_GETMODIFY, 0, 0), 1);
    DWORD s = 0, t = 0;
    SendMessageA(e, EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&t));
    EXPECT_EQ(s, 2u);
    EXPECT_EQ(t, 2u);
    SetWindowTextA(e, "12");  // a text from the program clears the flag
    EXPECT_EQ(SendMessageA(e, EM_GETMODIFY, 0, 0), 0);
    SendMessageA(e, EM_LIMITTEXT, 3, 0);
    // Puts the caret behind "12", so the 3 is appended and reaches the limit of 3 characters. The
    // 4 is then dropped with one beep.
    SendMessageA(e, EM_SETSEL, 2, 2);
    SendMessageA(e, WM_CHAR, '3', 1);
    SendMessageA(e, WM_CHAR, '4', 1);  // over the limit: refused
    EXPECT_EQ(krtest::Text(parent, 7), "123");
    EXPECT_EQ(BeepCount(), 1);
    // Backspace arrives as a character message too, but must still work with the text at its limit
    // because it makes it shorter.
    SendMessageA(e, WM_CHAR, VK_BACK, 1);
    EXPECT_EQ(krtest::Text(parent, 7), "12");
}

TEST_F(WindowModel, ListsCombosButtonsTabsAndSpins) {
    // Has to run before the registration below, as it checks the answer for an unknown template.
    HWND d = CreateDialogFromTemplate(MAKEINTRESOURCE(1), nullptr, nullptr, 0);
    EXPECT_EQ(d, nullptr);  // no template of that name
    RegisterDialogTemplate(MAKEINTRESOURCE(1),
                           krtest::Template({krtest::Combo(10, true), krtest::ListBox(11), krtest::Radio(12, true),
                                             krtest::Radio(13, false), krtest::CheckBox(14), krtest::Tab(15, 0, 0, 200, 100),
                                             krtest::Spin(16)}));
    d = CreateDialogFromTemplate(MAKEINTRESOURCE(1), nullptr, nullptr, 0);
    ASSERT_NE(d, nullptr);
    HWND c = GetDlgItem(d, 10);
    for (const char* t : {"IPE", "HEA", "hea 200"}) SendMessageA(c, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t));
    SendMessageA(c, CB_SETITEMDATA, 1, 44);
    // A start of -1 searches from the top. The whole text must match, apart from case, so "hea"
    // finds item 1 and not "hea 200".
    EXPECT_EQ(SendMessageA(c, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("hea")), 1);
    // This search accepts a matching beginning and starts behind item 1, so it passes over "HEA"
    // itself and gives item 2.
    EXPECT_EQ(SendMessageA(c, CB_FINDSTRING, 1, reinterpret_cast<LPARAM>("HEA")), 2);  // from after the start
    EXPECT_EQ(SendMessageA(c, CB_SETCURSEL, 1, 0), 1);
    EXPECT_EQ(krtest::Text(d, 10), "HEA");
    EXPECT_EQ(SendMessageA(c, CB_GETITEMDATA, 1, 0), 44);
    // An index outside the list is an error and also clears the selection, as the -1 on the next
    // check shows.
    EXPECT_EQ(SendMessageA(c, CB_SETCURSEL, 9, 0), CB_ERR);
    EXPECT_EQ(SendMessageA(c, CB_GETCURSEL, 0, 0), -1);
    HWND l = GetDlgItem(d, 11);
    SendMessageA(l, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("a"));
    // Inserting at 0 pushes "a" to index 1. The length that LB_GETTEXT gives there is 1, without
    // the closing zero.
    SendMessageA(l, LB_INSERTSTRING, 0, reinterpret_cast<LPARAM>("b"));
    char buffer[8];
    EXPECT_EQ(SendMessageA(l, LB_GETTEXT, 1, reinterpret_cast<LPARAM>(buffer)), 1);
    EXPECT_STREQ(buffer, "a");
    SendMessageA(GetDlgItem(d, 12), BM_CLICK, 0, 0);
    // Radio 12 opens the group and 13 belongs to it, so clicking 13 has to clear 12.
    SendMessageA(GetDlgItem(d, 13), BM_CLICK, 0, 0);
    EXPECT_EQ(IsDlgButtonChecked(d, 12), 0u);
    EXPECT_EQ(IsDlgButtonChecked(d, 13), 1u);
    SendMessageA(GetDlgItem(d, 14), BM_CLICK, 0, 0);
    EXPECT_EQ(IsDlgButtonChecked(d, 14), 1u);
    HWND tab = GetDlgItem(d, 15);
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<char*>("Een");
    SendMessageA(tab, TCM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
    SendMessageA(tab, TCM_INSERTITEMA, 1, reinterpret_cast<LPARAM>(&item));
    EXPECT_EQ(SendMessageA(tab, TCM_GETCURSEL, 0, 0), 0);  // the first tab is selected
    // The answer is the tab that was selected before, 0, and not the new one.
    EXPECT_EQ(SendMessageA(tab, TCM_SETCURSEL, 1, 0), 0);
    RECT r{0, 0, 200, 100};
    // FALSE turns the window rectangle into the area left for a page, so it must get narrower and
    // start below the row of tabs.
    SendMessageA(tab, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&r));
    EXPECT_LT(r.right - r.left, 200);
    EXPECT_GT(r.top, 0);
    HWND spin = GetDlgItem(d, 16);
    // The upper bound goes in the low word and the lower bound in the high word. The -5 has to
    // survive as a signed 16-bit value.
    SendMessageA(spin, UDM_SETRANGE, 0, MAKELPARAM(50, -5));
    EXPECT_EQ(SendMessageA(spin, UDM_GETRANGE, 0, 0), MAKELONG(50, -5));
}

TEST_F(WindowModel, FocusChangesNotifyTheParentInOrder) {
    Log().clear();
    // The false leaves out OK and Cancel, so the two edits are the only controls that can report
    // focus.
    RegisterDialogTemplate(MAKEINTRESOURCE(2), krtest::Template({krtest::Edit(10), krtest::Edit(11)}, false));
    HWND d = CreateDialogFromTemplate(MAKEINTRESOURCE(2), nullptr, RecordingProc, 0);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(GetFocus(), GetDlgItem(d, 10));  // a top-level dialog focuses its first control
    // Creating the dialog has already logged 10/256. This move adds the loss by 10 before the gain
    // by 11.
    SetFocus(GetDlgItem(d, 11));
    const std::vector<std::string> expected = {"cmd 10/256", "cmd 10/512", "cmd 11/256"};
    EXPECT_EQ(Log(), expected);
}

TEST_F(WindowModel, AModalLoopPlaysItsScriptThenPressesTheDefaultButton) {
    Log().clear();
    win32::DialogTemplate t = krtest::Template({krtest::Edit(10), krtest::Button(5, "Klaar", BS_DEFPUSHBUTTON),
                                                krtest::Button(IDCANCEL, "Annuleren")},
                                               false);
    RegisterDialogTemplate("PROEF", t);
    // Scripts wait in a queue and each modal loop takes the next one. Both are queued here because
    // DialogBoxParamA returns only when its loop has ended.
    ScriptModalLoop({ActType(10, "12"), ActCall([](HWND d) { PostMessageA(d, WM_USER + 7, 0, 0); })});
    ScriptModalLoop({});  // the second loop: nothing to play
    // The lower-case name finds the template registered as "PROEF". The script does not close the
    // dialog, so the 5 comes from the default button pressed after the last action.
    INT_PTR r = DialogBoxParamA(nullptr, "proef", nullptr, RecordingProc, 0);
    EXPECT_EQ(r, 5);
    // Typing sends a change per key; the posted message arrives before the default button.
    const std::vector<std::string> expected = {"cmd 10/256", "cmd 10/768", "cmd 10/768", "posted", "cmd 5/0"};
    EXPECT_EQ(Log(), expected);
    Log().clear();
    EXPECT_EQ(DialogBoxParamA(nullptr, "PROEF", nullptr, RecordingProc, 0), 5);
    // Escape and the close box both give Cancel.
    ScriptModalLoop({ActEscape()});
    EXPECT_EQ(DialogBoxParamA(nullptr, "PROEF", nullptr, RecordingProc, 0), IDCANCEL);
    ScriptModalLoop({ActClose()});
    EXPECT_EQ(DialogBoxParamA(nullptr, "PROEF", nullptr, RecordingProc, 0), IDCANCEL);
}

TEST_F(WindowModel, ADialogThatNeverEndsIsEndedWithCancel) {
    RegisterDialogTemplate("STUG", krtest::Template({}, true));
    // Claims every command as handled but does not call EndDialog, so neither OK nor Cancel closes
    // the dialog and the loop itself must give up.
    auto stubborn = [](HWND, UINT msg, WPARAM, LPARAM) -> INT_PTR { return msg == WM_INITDIALOG || msg == WM_COMMAND; };
    EXPECT_EQ(DialogBoxParamA(nullptr, "STUG", nullptr, stubborn, 0), IDCANCEL);
}

// The exchange function serves both directions: it fills the controls from the members when the
// dialog opens and reads them back on OK. The control numbers must match those of template 3,
// which has to be registered before the dialog runs.
class Form : public CDialog {
public:
    Form() : CDialog(3, nullptr) {}
    void DoDataExchange(CDataExchange* dx) override {
        DDX_Text(dx, 10, aantal);
        DDX_Text(dx, 11, lengte);
        DDX_Text(dx, 12, naam);
        DDX_Check(dx, 13, vink);
    }
    int aantal = 4;
    double lengte = 2.5;
    CString naam = "ligger";
    int vink = 1;
};

TEST_F(WindowModel, ClassLibraryDialogExchangesItsDataOnOk) {
    RegisterDialogTemplate(MAKEINTRESOURCE(3), krtest::Template({krtest::Edit(10), krtest::Edit(11), krtest::Edit(12),
                                                                 krtest::CheckBox(13)}));
    Form f;
    std::string shown;
    // The first action reads the fields before any typing, so it sees the initial member values.
    // Typing replaces the old text, giving 7 and not 47, and the click turns the check box from 1
    // to 0. Enter then presses OK, which reads the fields back.
    INT_PTR r = krtest::RunModal(f, {ActCall([&](HWND d) { shown = krtest::Text(d, 10) + "|" + krtest::Text(d, 11); }),
                                     ActType(10, "7"), ActType(12, "kolom"), ActClick(13), ActEnter()});
    EXPECT_EQ(r, IDOK);
    EXPECT_EQ(shown, "4|2.5");
    EXPECT_EQ(f.aantal, 7);
    EXPECT_EQ(f.naam, "kolom");
    EXPECT_EQ(f.vink, 0);
    EXPECT_EQ(f.m_hWnd, nullptr);  // destroyed and let go
    // A field that is no number fails the exchange: OK keeps the dialog open, Cancel ends it.
    Form g;
    // Enter alone would leave the loop running, so Escape follows to end it. The member keeps its
    // 4 because the failed exchange stores no number.
    r = krtest::RunModal(g, {ActType(10, "x"), ActEnter(), ActEscape()});
    EXPECT_EQ(r, IDCANCEL);
    EXPECT_EQ(g.aantal, 4);
}

// Plays the owner of the tab window: it refuses page 2 by answering nonzero to the question before
// a change, and records the pages reported after one.
struct TabParent : public CWnd {
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
        if (msg == BCGM_ON_CHANGING_ACTIVE_TAB) return wParam == 2 ? 1 : 0;
        if (msg == BCGM_ONCHANGE_ACTIVE_TAB) changed.push_back(static_cast<int>(wParam));
        return CWnd::WindowProc(msg, wParam, lParam);
    }
    std::vector<int> changed;
};

TEST_F(WindowModel, KitTabWindowAsksItsParentBeforeTheChange) {
    TabParent parent;
    // Subclassing routes the window's messages through TabParent::WindowProc; without it the veto
    // would not be asked for.
    ASSERT_TRUE(parent.SubclassWindow(CreateWindowExA(0, "Static", "", WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr)));
    CBCGPTabWnd tabs;
    ASSERT_TRUE(tabs.Create(&parent, RECT{0, 0, 300, 200}, 77));
    CWnd pages[3];
    // The first page added becomes the active one, so the tab window stands at index 0 after this
    // loop.
    for (CWnd& p : pages) {
        p.Attach(CreateWindowExA(0, "Static", "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, tabs.m_hWnd, nullptr, nullptr, nullptr));
        tabs.AddTab(&p, "blad");
    }
    EXPECT_EQ(tabs.GetActiveTab(), 0);
    EXPECT_TRUE(tabs.SetActiveTab(1));
    EXPECT_FALSE(tabs.SetActiveTab(2));  // refused by the parent
    EXPECT_EQ(tabs.GetActiveTab(), 1);
    EXPECT_TRUE(IsWindowVisible(pages[1].m_hWnd));
    EXPECT_FALSE(IsWindowVisible(pages[0].m_hWnd));
    // Holds just the one accepted change: neither the first page becoming active nor the refused
    // move to page 2 is reported.
    EXPECT_EQ(parent.changed, std::vector<int>{1});
}

}  // namespace
