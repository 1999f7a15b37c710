// Menus of the headless window model: menu handles with their items, menu resources of a module
// (folder MENU of a resource module, one text file per menu), and popup menus whose choice is
// played from a script. Nothing waits for a person: a popup menu without a scripted answer is
// dismissed. Include it where menus are used.
#pragma once

#include "plat_win32.h"

#define RT_MENU MAKEINTRESOURCE(4)

#ifndef WM_CONTEXTMENU
#define WM_CONTEXTMENU 0x007B
#endif
#ifndef WM_INITMENUPOPUP
#define WM_INITMENUPOPUP 0x0117
#endif
#ifndef WM_RBUTTONUP
#define WM_RBUTTONUP 0x0205
#endif

// Item flags: how an item is found, its kind and its state.
#define MF_BYCOMMAND 0x0000u
#define MF_BYPOSITION 0x0400u
#define MF_STRING 0x0000u
#define MF_ENABLED 0x0000u
#define MF_GRAYED 0x0001u
#define MF_DISABLED 0x0002u
#define MF_UNCHECKED 0x0000u
#define MF_CHECKED 0x0008u
#define MF_POPUP 0x0010u
#define MF_MENUBARBREAK 0x0020u
#define MF_MENUBREAK 0x0040u
#define MF_HILITE 0x0080u
#define MF_SEPARATOR 0x0800u
#define MF_DEFAULT 0x1000u

// TrackPopupMenu flags.
#define TPM_LEFTBUTTON 0x0000u
#define TPM_RIGHTBUTTON 0x0002u
#define TPM_LEFTALIGN 0x0000u
#define TPM_CENTERALIGN 0x0004u
#define TPM_RIGHTALIGN 0x0008u
#define TPM_TOPALIGN 0x0000u
#define TPM_VCENTERALIGN 0x0010u
#define TPM_BOTTOMALIGN 0x0020u
#define TPM_NONOTIFY 0x0080u
#define TPM_RETURNCMD 0x0100u

#define ERROR_INVALID_WINDOW_HANDLE 1400
#define ERROR_INVALID_MENU_HANDLE 1401
#define ERROR_RESOURCE_DATA_NOT_FOUND 1812

HMENU WINAPI CreateMenu();
HMENU WINAPI CreatePopupMenu();
// Destroys the menu and its submenus.
BOOL WINAPI DestroyMenu(HMENU menu);
BOOL WINAPI IsMenu(HMENU menu);
// The menu resource of the module (null: the process's own resources are not modelled). The
// resource is a text in the form of a resource script's menu:
//     POPUP "Text"            (a submenu; BEGIN/END or braces hold its items)
//     BEGIN
//         MENUITEM "Te&kst", 40003 [, GRAYED] [, INACTIVE] [, CHECKED] [, MENUBREAK]
//         MENUITEM SEPARATOR
//     END
// "#" or "//" starts a comment line. A text that does not parse gives null (ERROR_RESOURCE_DATA_NOT_FOUND,
// the line named on the debug output).
HMENU WINAPI LoadMenuA(HINSTANCE module, LPCSTR name);
// Appends an item: MF_STRING (text), MF_SEPARATOR, or MF_POPUP (the id is the submenu's handle,
// which the menu then owns), with the state flags MF_GRAYED, MF_DISABLED, MF_CHECKED.
BOOL WINAPI AppendMenuA(HMENU menu, UINT flags, UINT_PTR idNewItem, LPCSTR text);
int WINAPI GetMenuItemCount(HMENU menu);  // -1 for an invalid handle
// The command of the item at the position; -1 for a submenu or no item (0 for a separator).
UINT WINAPI GetMenuItemID(HMENU menu, int position);
// The submenu at the position, null when the item there is none.
HMENU WINAPI GetSubMenu(HMENU menu, int position);
// The state and kind flags of the item (by command or position); for a submenu the number of its
// items in the high byte; 0xFFFFFFFF when there is no such item. By command the submenus are
// searched as well.
UINT WINAPI GetMenuState(HMENU menu, UINT id, UINT flags);
int WINAPI GetMenuStringA(HMENU menu, UINT id, LPSTR buffer, int size, UINT flags);
// Sets MF_ENABLED, MF_GRAYED or MF_DISABLED; answers the earlier state of those bits, -1 when
// there is no such item.
BOOL WINAPI EnableMenuItem(HMENU menu, UINT id, UINT enable);
// Sets MF_CHECKED or MF_UNCHECKED; answers the earlier check state, -1 when there is no such item.
DWORD WINAPI CheckMenuItem(HMENU menu, UINT id, UINT check);
// Item information: the members named in fMask. MIIM_STATE: the MFS_ bits of the item; MIIM_ID:
// its command; MIIM_SUBMENU: its submenu; MIIM_STRING: its text (on reading copied into
// dwTypeData within cch, cch then the text's length; a null dwTypeData only gives the length).
#define MIIM_STATE 0x0001u
#define MIIM_ID 0x0002u
#define MIIM_SUBMENU 0x0004u
#define MIIM_STRING 0x0040u
#define MFS_ENABLED 0x0000u
#define MFS_UNCHECKED 0x0000u
#define MFS_UNHILITE 0x0000u
#define MFS_GRAYED 0x0003u
#define MFS_DISABLED MFS_GRAYED
#define MFS_CHECKED MF_CHECKED
#define MFS_HILITE MF_HILITE
#define MFS_DEFAULT MF_DEFAULT
struct MENUITEMINFOA {
    UINT cbSize;
    UINT fMask;
    UINT fType;
    UINT fState;
    UINT wID;
    HMENU hSubMenu;
    HANDLE hbmpChecked;
    HANDLE hbmpUnchecked;
    ULONG_PTR dwItemData;
    LPSTR dwTypeData;
    UINT cch;
    HANDLE hbmpItem;
};
// The item by command (submenus searched) or, with byPosition, by position; FALSE when there is
// no such item or the record's size is not that of MENUITEMINFOA. Setting MIIM_SUBMENU is refused.
BOOL WINAPI GetMenuItemInfoA(HMENU menu, UINT item, BOOL byPosition, MENUITEMINFOA* info);
BOOL WINAPI SetMenuItemInfoA(HMENU menu, UINT item, BOOL byPosition, const MENUITEMINFOA* info);
// Shows the popup menu at a screen point for its owner window: the owner hears WM_INITMENUPOPUP,
// the menu is recorded and the next scripted answer is the user's choice. With TPM_RETURNCMD the
// result is the chosen command (0 when dismissed); otherwise the result is TRUE and a chosen
// command is posted to the owner as WM_COMMAND (not with TPM_NONOTIFY), delivered when the
// messages are pumped. FALSE for an invalid menu or owner.
BOOL WINAPI TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner, const RECT* ignored);

namespace win32 {

// One item of a shown popup menu as the user sees it.
struct ShownMenuItem {
    UINT id = 0;        // command (0 for a separator or a submenu)
    std::string text;   // CP1252, with its "&" mnemonic marks
    UINT state = 0;     // MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_DEFAULT
    bool separator = false;
    std::vector<ShownMenuItem> items;  // the items of a submenu
};
struct ShownMenu {
    HWND owner = nullptr;
    POINT at{0, 0};  // screen point
    UINT flags = 0;
    std::vector<ShownMenuItem> items;
    UINT chosen = 0;  // the command taken, 0 dismissed
};
// The user's choice in the next popup menu, one per TrackPopupMenu in order: a command of the
// menu (or of one of its submenus), or 0 to dismiss it. A command the menu lacks, or whose item
// is greyed or disabled, cannot be picked: the menu is then dismissed.
void ScriptPopupMenu(UINT command);
// Every popup menu shown since the last reset, in order.
const std::vector<ShownMenu>& ShownMenus();
// The item of a shown menu with that command (searching submenus), or null.
const ShownMenuItem* FindShownItem(const ShownMenu& menu, UINT id);
// Destroys every menu and forgets the scripts and the shown menus.
void ResetMenus();
// The number of menus that exist (tests check that none is left behind).
size_t MenuCount();

}  // namespace win32
