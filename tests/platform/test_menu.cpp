// Menus of the window model: menu resources read from a module, item states, and popup menus
// whose choice a test scripts; the chosen command reaches the owner window as WM_COMMAND.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "krtest.h"
#include "plat_mfc_menu.h"
#include "plat_win32_debug.h"
#include "plat_win32_menu.h"

namespace {

class Menus : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        Log().clear();
        owner_ = CreateWindowExA(0, "#32770", "", 0, 0, 0, 200, 100, nullptr, nullptr, nullptr, nullptr);
        SetWindowLongPtrA(owner_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Proc));
    }
    void TearDown() override {
        DestroyWindow(owner_);
        krtest::Test::TearDown();
    }
    static std::vector<std::string>& Log() {
        static std::vector<std::string> log;
        return log;
    }
    static LRESULT CALLBACK Proc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
        if (msg == WM_COMMAND) Log().push_back("cmd " + std::to_string(LOWORD(wParam)) + "/" + std::to_string(HIWORD(wParam)));
        if (msg == WM_INITMENUPOPUP) Log().push_back("init");
        return DefWindowProcA(wnd, msg, wParam, lParam);
    }
    // A module with one menu resource 300 of the given text.
    HMODULE Module(const std::string& text) {
        HMODULE m = win32::CreateResourceModule("menus", krtest::FixturePath("none"));
        win32::SetModuleResource(m, RT_MENU, MAKEINTRESOURCE(300), text);
        return m;
    }
    HWND owner_ = nullptr;
};

const char* const kMenu =
    "# a context menu\n"
    "POPUP \"Lijst\"\n"
    "BEGIN\n"
    "    MENUITEM \"&Nieuw\", 32804\n"
    "    MENUITEM SEPARATOR\n"
    "    MENUITEM \"Wissen\", 32806, GRAYED\n"
    "    POPUP \"Meer\"\n"
    "    {\n"
    "        MENUITEM \"Bewerken\", 32805, CHECKED\n"
    "    }\n"
    "END\n";

TEST_F(Menus, ResourceGivesPopupWithItemsAndTheirStates) {
    HMENU m = LoadMenuA(Module(kMenu), MAKEINTRESOURCE(300));
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(GetMenuItemCount(m), 1);
    HMENU p = GetSubMenu(m, 0);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(GetMenuItemCount(p), 4);
    EXPECT_EQ(GetMenuItemID(p, 0), 32804u);
    EXPECT_EQ(GetMenuItemID(p, 1), 0u);                    // the separator
    EXPECT_EQ(GetMenuItemID(p, 3), static_cast<UINT>(-1));  // a submenu
    char t[32];
    EXPECT_EQ(GetMenuStringA(p, 32804, t, sizeof t, MF_BYCOMMAND), 6);
    EXPECT_STREQ(t, "&Nieuw");
    // States: a plain item 0, a greyed one MF_GRAYED, the checked item in the submenu found by
    // command, the separator by position, the submenu with its one item in the high byte, and a
    // command the menu lacks 0xFFFFFFFF.
    EXPECT_EQ(GetMenuState(p, 32804, MF_BYCOMMAND), 0u);
    EXPECT_EQ(GetMenuState(p, 32806, MF_BYCOMMAND), MF_GRAYED);
    EXPECT_EQ(GetMenuState(p, 32805, MF_BYCOMMAND), MF_CHECKED);
    EXPECT_EQ(GetMenuState(p, 1, MF_BYPOSITION), MF_SEPARATOR);
    EXPECT_EQ(GetMenuState(p, 3, MF_BYPOSITION), MF_POPUP | (1u << 8));
    EXPECT_EQ(GetMenuState(p, 40003, MF_BYCOMMAND), 0xFFFFFFFFu);
    EXPECT_TRUE(DestroyMenu(m));
    EXPECT_EQ(win32::MenuCount(), 0u);  // the submenus went with it
}

TEST_F(Menus, RefusedResourceTextsGiveNoMenu) {
    for (const char* text : {"POPUP \"a\"\nBEGIN\n MENUITEM \"x\" 12\nEND\n",   // no comma
                             "POPUP \"a\"\nBEGIN\n MENUITEM \"x\", 12\n",          // no END
                             "POPUP \"a\nBEGIN\nEND\n",                            // no closing quote
                             "POPUP \"a\"\nBEGIN\n MENUITEM \"x\", 70000\nEND\n",  // beyond 16 bits
                             "POPUP \"a\"\nBEGIN\n MENUITEM \"x\", 1, BLINK\nEND\n", "\n# empty\n"}) {
        SCOPED_TRACE(text);
        const size_t before = win32::DebugOutputCalls();
        EXPECT_EQ(LoadMenuA(Module(text), MAKEINTRESOURCE(300)), nullptr);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_DATA_NOT_FOUND));
        EXPECT_GT(win32::DebugOutputCalls(), before);  // the line is named on the debug output
    }
    EXPECT_EQ(win32::MenuCount(), 0u);
    EXPECT_EQ(LoadMenuA(Module(kMenu), MAKEINTRESOURCE(301)), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
}

TEST_F(Menus, ItemStatesChangeAndAnswerTheEarlierState) {
    HMENU p = CreatePopupMenu();
    ASSERT_TRUE(AppendMenuA(p, MF_STRING, 10, "Een"));
    ASSERT_TRUE(AppendMenuA(p, MF_SEPARATOR, 0, nullptr));
    ASSERT_TRUE(AppendMenuA(p, MF_STRING | MF_CHECKED, 11, "Twee"));
    EXPECT_EQ(EnableMenuItem(p, 10, MF_BYCOMMAND | MF_GRAYED), static_cast<BOOL>(MF_ENABLED));
    EXPECT_EQ(EnableMenuItem(p, 10, MF_BYCOMMAND | MF_ENABLED), static_cast<BOOL>(MF_GRAYED));
    EXPECT_EQ(EnableMenuItem(p, 99, MF_BYCOMMAND | MF_GRAYED), -1);
    EXPECT_EQ(CheckMenuItem(p, 2, MF_BYPOSITION | MF_UNCHECKED), static_cast<DWORD>(MF_CHECKED));
    EXPECT_EQ(CheckMenuItem(p, 10, MF_BYCOMMAND | MF_CHECKED), static_cast<DWORD>(MF_UNCHECKED));
    EXPECT_EQ(GetMenuState(p, 10, MF_BYCOMMAND), MF_CHECKED);
    EXPECT_EQ(GetMenuState(p, 11, MF_BYCOMMAND), 0u);
    EXPECT_EQ(CheckMenuItem(p, 99, MF_BYCOMMAND | MF_CHECKED), static_cast<DWORD>(-1));
    EXPECT_FALSE(AppendMenuA(p, MF_POPUP, reinterpret_cast<UINT_PTR>(p), "zichzelf"));
    EXPECT_TRUE(DestroyMenu(p));
    EXPECT_FALSE(DestroyMenu(p));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_MENU_HANDLE));
}

TEST_F(Menus, ItemInfoReadsAndSetsTheStateIdAndText) {
    HMENU m = LoadMenuA(Module(kMenu), MAKEINTRESOURCE(300));
    HMENU p = GetSubMenu(m, 0);
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_STATE | MIIM_ID;
    // The checked item of the submenu, found by command.
    ASSERT_TRUE(GetMenuItemInfoA(p, 32805, FALSE, &info));
    EXPECT_EQ(info.fState, static_cast<UINT>(MFS_CHECKED));
    EXPECT_EQ(info.wID, 32805u);
    // Greyed, checked, highlighted and default; then all but the highlight cleared.
    info.fMask = MIIM_STATE;
    info.fState = MFS_GRAYED | MFS_CHECKED | MFS_HILITE | MFS_DEFAULT;
    ASSERT_TRUE(SetMenuItemInfoA(p, 0, TRUE, &info));
    EXPECT_EQ(GetMenuState(p, 32804, MF_BYCOMMAND), MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_HILITE | MF_DEFAULT);
    info.fState &= MFS_HILITE;
    ASSERT_TRUE(SetMenuItemInfoA(p, 32804, FALSE, &info));
    EXPECT_EQ(GetMenuState(p, 32804, MF_BYCOMMAND), MF_HILITE);
    // The text within the caller's buffer, and its full length.
    char t[4];
    info.fMask = MIIM_STRING;
    info.dwTypeData = t;
    info.cch = sizeof t;
    ASSERT_TRUE(GetMenuItemInfoA(p, 32804, FALSE, &info));
    EXPECT_STREQ(t, "&Ni");
    EXPECT_EQ(info.cch, 6u);
    // No such item, a record of another size, a submenu set afterwards: refused.
    EXPECT_FALSE(GetMenuItemInfoA(p, 40003, FALSE, &info));
    info.cbSize = sizeof info - 4;
    EXPECT_FALSE(GetMenuItemInfoA(p, 32804, FALSE, &info));
    info.cbSize = sizeof info;
    info.fMask = MIIM_SUBMENU;
    info.hSubMenu = CreatePopupMenu();
    EXPECT_FALSE(SetMenuItemInfoA(p, 32804, FALSE, &info));
    DestroyMenu(info.hSubMenu);
    DestroyMenu(m);
}

// The scripted answer, the flags and what the owner hears: a chosen command is posted and
// arrives when the messages are pumped; with TPM_RETURNCMD it is the result and nothing is
// posted; a greyed item or a command the menu lacks cannot be chosen; no script dismisses.
TEST_F(Menus, PopupMenuTakesTheScriptedChoice) {
    struct Case {
        UINT script;  // 0: none
        bool scripted;
        UINT flags;
        BOOL result;
        std::vector<std::string> log;  // after the pump
        UINT chosen;
    } cases[] = {
        {32804, true, TPM_LEFTALIGN, TRUE, {"init", "cmd 32804/0"}, 32804},
        {32805, true, TPM_LEFTALIGN, TRUE, {"init", "cmd 32805/0"}, 32805},  // in the submenu
        {32804, true, TPM_RETURNCMD, 32804, {"init"}, 32804},
        {32804, true, TPM_NONOTIFY, TRUE, {"init"}, 32804},
        {32806, true, TPM_RETURNCMD, 0, {"init"}, 0},  // greyed
        {12345, true, TPM_LEFTALIGN, TRUE, {"init"}, 0},
        {0, true, TPM_LEFTALIGN, TRUE, {"init"}, 0},
        {0, false, TPM_RETURNCMD, 0, {"init"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.script) + " flags " + std::to_string(c.flags));
        Log().clear();
        HMENU m = LoadMenuA(Module(kMenu), MAKEINTRESOURCE(300));
        ASSERT_NE(m, nullptr);
        if (c.scripted) win32::ScriptPopupMenu(c.script);
        const size_t shown = win32::ShownMenus().size();
        EXPECT_EQ(TrackPopupMenu(GetSubMenu(m, 0), c.flags, 40, 50, 0, owner_, nullptr), c.result);
        ASSERT_EQ(win32::ShownMenus().size(), shown + 1);
        const win32::ShownMenu& s = win32::ShownMenus().back();
        EXPECT_EQ(s.owner, owner_);
        EXPECT_EQ(s.at.x, 40);
        EXPECT_EQ(s.at.y, 50);
        EXPECT_EQ(s.chosen, c.chosen);
        win32::PumpMessages();
        EXPECT_EQ(Log(), c.log);
        DestroyMenu(m);
    }
}

TEST_F(Menus, ShownMenuRecordsTextsAndChecks) {
    HMENU m = LoadMenuA(Module(kMenu), MAKEINTRESOURCE(300));
    HMENU p = GetSubMenu(m, 0);
    CheckMenuItem(p, 32804, MF_BYCOMMAND | MF_CHECKED);
    TrackPopupMenu(p, TPM_LEFTALIGN, 0, 0, 0, owner_, nullptr);
    const win32::ShownMenu& s = win32::ShownMenus().back();
    ASSERT_EQ(s.items.size(), 4u);
    EXPECT_EQ(s.items[0].text, "&Nieuw");
    EXPECT_EQ(s.items[0].state, MF_CHECKED);
    EXPECT_TRUE(s.items[1].separator);
    EXPECT_EQ(s.items[2].state, MF_GRAYED);
    const win32::ShownMenuItem* in = win32::FindShownItem(s, 32805);
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(in->text, "Bewerken");
    EXPECT_EQ(in->state, MF_CHECKED);
    EXPECT_EQ(win32::FindShownItem(s, 1), nullptr);
    DestroyMenu(m);
}

TEST_F(Menus, PopupMenuRefusesABadMenuOrOwner) {
    HMENU p = CreatePopupMenu();
    AppendMenuA(p, MF_STRING, 10, "Een");
    win32::ScriptPopupMenu(10);
    EXPECT_FALSE(TrackPopupMenu(p, TPM_RETURNCMD, 0, 0, 0, nullptr, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
    DestroyMenu(p);
    EXPECT_FALSE(TrackPopupMenu(p, TPM_RETURNCMD, 0, 0, 0, owner_, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_MENU_HANDLE));
    EXPECT_TRUE(win32::ShownMenus().empty());
}

// The class library's object: the menu of the resource module, its submenu as a temporary
// object, the popup for a window object; the menu is destroyed with its object.
TEST_F(Menus, ClassLibraryMenuLoadsFromTheResourceModule) {
    AfxSetResourceHandle(Module(kMenu));
    {
        CMenu menu;
        ASSERT_TRUE(menu.LoadMenu(300));
        EXPECT_FALSE(menu.LoadMenu(300));  // already holds one
        CMenu* popup = menu.GetSubMenu(0);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup, menu.GetSubMenu(0));
        EXPECT_EQ(menu.GetSubMenu(5), nullptr);
        EXPECT_EQ(popup->GetMenuItemCount(), 4u);
        CString t;
        popup->GetMenuString(32806, t, MF_BYCOMMAND);
        EXPECT_STREQ(t.GetString(), "Wissen");
        EXPECT_EQ(popup->EnableMenuItem(32806, MF_BYCOMMAND | MF_ENABLED), MF_GRAYED);
        CWnd wnd(owner_);
        win32::ScriptPopupMenu(32806);
        EXPECT_TRUE(popup->TrackPopupMenu(TPM_LEFTALIGN, 5, 6, &wnd));
        wnd.Detach();
        win32::PumpMessages();
        EXPECT_EQ(Log(), (std::vector<std::string>{"init", "cmd 32806/0"}));
    }
    EXPECT_EQ(win32::MenuCount(), 0u);
    CMenu eigen;
    ASSERT_TRUE(eigen.CreatePopupMenu());
    EXPECT_TRUE(eigen.AppendMenu(MF_STRING, 7, "Zeven"));
    EXPECT_TRUE(eigen.DestroyMenu());
    EXPECT_EQ(eigen.m_hMenu, nullptr);
}

// The language library's context menu of the timber load pages.
TEST_F(Menus, LanguageLibraryHoldsTheTimberLoadPageMenu) {
    HMENU m = LoadMenuA(TextLib(), MAKEINTRESOURCE(181));
    ASSERT_NE(m, nullptr);
    HMENU p = GetSubMenu(m, 0);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(GetMenuState(p, 40003, MF_BYCOMMAND), 0u);
    DestroyMenu(m);
}

}  // namespace
