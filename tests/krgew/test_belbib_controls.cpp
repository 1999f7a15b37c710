// The tab strip of the drop-down grids, the remembered size of the drop-down list and the push
// button of the load-library dialog.
#include "BelBiebControls.h"
#include "QnFolders.h"
#include "TreeBelastingBieb.h"
#include "krdialog.h"
#include "krtest.h"
#include "plat_ogrid_gx.h"
#include "plat_krlib.h"

namespace {

// Notes the current tab at the moment of each hook, so the record shows both the order of the
// hooks and on which side of the change they were called. The tab pointer must be set before the
// strip can call a hook.
class Houder : public CTabInGridHouder {
public:
    void OnTabChanging() override { gezien.push_back("voor " + std::to_string(tab->GetCurSel())); }
    void OnTabChanged() override { gezien.push_back("na " + std::to_string(tab->GetCurSel())); }
    CTabInGrid* tab = nullptr;
    std::vector<std::string> gezien;
};

class BelBiebControls : public krtest::Test {};

TEST_F(BelBiebControls, OnlyAClickOnAnotherTabChangesItBetweenTheHooks) {
    HWND ouder = ::CreateWindowExA(0, "Static", "", WS_CHILD, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
    CTabInGrid tab;
    Houder h;
    h.tab = &tab;
    CWnd w(ouder);
    ASSERT_TRUE(tab.Create(&w, &h, RECT{0, 0, 300, 200}));
    // The wrapper was needed just for Create. It lets go of the handle so that its destructor
    // leaves the parent window alone; the test destroys that itself.
    w.Detach();
    tab.InsertItem(0, "BETON");  // 6 x 5 + 12 = 42 pixels wide
    // Four characters make 6 x 4 + 12 = 36 pixels, so this tab ends at 42 + 36 = 78. A click at x
    // = 50 hits it and one at 200 falls beside it.
    tab.InsertItem(1, "HOUT");   // from 42 to 78
    ASSERT_EQ(tab.GetCurSel(), 0);
    const struct {
        int x, y;
        int huidig;
        std::vector<std::string> gezien;
    } gevallen[] = {
        {10, 5, 0, {}},                    // the current tab
        {200, 5, 0, {}},                   // beside the tabs
        {50, 30, 0, {}},                   // below the strip of tabs
        {50, 5, 1, {"voor 0", "na 1"}},    // another tab: old current before, new one after
    };
    // The cases share one strip, so their order counts: the first three must leave tab 0 current
    // for the last one to start from.
    for (const auto& g : gevallen) {
        h.gezien.clear();
        tab.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(g.x, g.y));
        EXPECT_EQ(tab.GetCurSel(), g.huidig) << g.x;
        EXPECT_EQ(h.gezien, g.gezien) << g.x;
    }
    tab.DestroyWindow();
    ::DestroyWindow(ouder);
}

TEST_F(BelBiebControls, TheListRemembersItsSizeOnlyInMode2) {
    const char* xml = QN_GetQnWinXml();
    // The setting holds the width and then the height. They are judged apart: the width is dropped
    // here and the height is kept.
    QN_SettingSetString("Quarnel-konfiguratie", "BelBibFormListSize", "450 120", xml);
    HWND h = ::CreateWindowExA(0, "ListBox", "", WS_CHILD, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    {
        CddListBox lijst(nullptr);
        // The argument is the size to use when none is remembered.
        EXPECT_EQ(lijst.GetLijstBreedte(150), 150);  // 450 is beyond 400: not remembered
        EXPECT_EQ(lijst.GetLijstHoogte(80), 120);
        lijst.SubclassWindow(h);
        // A move in this mode may not touch the remembered width, which is still 0 because 450 was
        // refused.
        lijst.MoveWindow(0, 0, 200, 90);  // mode 0: the size stays
        EXPECT_EQ(CddListBox::s_nBreedte, 0);
        lijst.m_nMode = 2;
        lijst.MoveWindow(0, 0, 210, 95);
        EXPECT_EQ(CddListBox::s_nBreedte, 210);
        EXPECT_EQ(CddListBox::s_nHoogte, 95);
        // The window outlives the list object, so it is released before the object goes out of
        // scope.
        lijst.UnsubclassWindow();
    }
    char buffer[25] = {};
    // Read after the list object is gone, so the new size must have been stored by then. The
    // refused width of 450 is replaced as well.
    QN_SettingGetString("Quarnel-konfiguratie", "BelBibFormListSize", "", buffer, sizeof buffer, xml, nullptr);
    EXPECT_STREQ(buffer, "210 95");
    ::DestroyWindow(h);
}

// Counts the clicks that reach the dialog as a command, then passes them on to the base class as
// usual.
class KnopDialoog : public CDialog {
public:
    KnopDialoog() : CDialog("BELBIEB_KNOP", nullptr) {}
    BOOL OnInitDialog() override {
        knop.SubclassDlgItem(19004, this);
        return CDialog::OnInitDialog();
    }
    BOOL OnCmdMsg(UINT id, int code) override {
        if (id == 19004 && code == BN_CLICKED) ++geklikt;
        return CDialog::OnCmdMsg(id, code);
    }
    CBelBiebButton knop;
    int geklikt = 0;
};

TEST_F(BelBiebControls, EnterOnTheButtonRunsItsCommandThroughTheParent) {
    win32::RegisterDialogTemplate("BELBIEB_KNOP", krtest::Template({krtest::Button(19004, "Toekennen")}));
    KnopDialoog d;
    // The character goes straight to the button. A count of one shows that Enter is turned into
    // exactly one command for the parent.
    krtest::RunModal(d, {win32::ActCall([&](HWND) { d.knop.SendMessage(WM_CHAR, VK_RETURN, 0); })});
    EXPECT_EQ(d.geklikt, 1);
}

}  // namespace

namespace {

class TabDialoog : public CDialog {
public:
    TabDialoog() : CDialog("BELBIEB_TAB", nullptr) {}
    BOOL OnInitDialog() override {
        knop.SubclassDlgItem(19004, this);
        boom.SubclassDlgItem(19000, this);
        return CDialog::OnInitDialog();
    }
    CBelBiebButton knop;
    CTreeBelastingBieb boom;
};

// Tab on the button or in the tree goes to the next tab-stop control of the dialog, Shift+Tab to
// the previous one; the order is tree, button, the edit, wrapping round.
TEST_F(BelBiebControls, TabOnTheButtonAndTheTreeMovesTheFocusInTheTabOrder) {
    std::vector<win32::DialogControl> c = {krtest::Static(19000), krtest::Button(19004, "Toekennen"), krtest::Edit(19021)};
    // Without this style a control is skipped in the tab order; all three need it for the order
    // tested here.
    for (auto& k : c) k.style |= WS_TABSTOP;
    win32::RegisterDialogTemplate("BELBIEB_TAB", krtest::Template(c, false));
    TabDialoog d;
    // The handles are gathered while the dialog runs and compared afterwards.
    HWND naKnop = nullptr, naBoom = nullptr, terug = nullptr, edit = nullptr, knop = nullptr;
    krtest::RunModal(d, {win32::ActCall([&](HWND) {
                         edit = ::GetDlgItem(d.m_hWnd, 19021);
                         knop = d.knop.m_hWnd;
                         d.knop.SendMessage(WM_CHAR, VK_TAB, 0);
                         naKnop = ::GetFocus();
                         // The step is taken from the control that gets the character and not from
                         // the focus: the focus is on the edit now, yet Tab in the tree leads to
                         // the button.
                         d.boom.SendMessage(WM_CHAR, VK_TAB, 0);
                         naBoom = ::GetFocus();
                         // Shift is simulated by a setting shared by all grids, so it is switched
                         // off again right after the message. From the tree, the first control,
                         // the step back wraps round to the edit.
                         CGXGridWnd::SetModifiers(true, false);
                         d.boom.SendMessage(WM_CHAR, VK_TAB, 0);
                         CGXGridWnd::SetModifiers(false, false);
                         terug = ::GetFocus();
                     })});
    // Without this check, handles that were all null would compare as equal.
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(naKnop, edit);
    EXPECT_EQ(naBoom, knop);
    EXPECT_EQ(terug, edit);
}

}  // namespace
