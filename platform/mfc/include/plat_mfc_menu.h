// The class library's menu object over the window model's menus (plat_win32_menu.h). Include it
// where menus are used.
#pragma once

#include "plat_mfc.h"
#include "plat_win32_menu.h"

class CMenu : public CObject {
public:
    CMenu() = default;
    // A menu still attached to its object is destroyed with it.
    ~CMenu() override;
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    HMENU GetSafeHmenu() const { return m_hMenu; }
    operator HMENU() const { return GetSafeHmenu(); }
    // The object of a menu handle: a temporary one that lives as long as the process (until the
    // layer's reset) and never destroys its menu; null for a null handle.
    static CMenu* FromHandle(HMENU menu);
    BOOL Attach(HMENU menu);
    HMENU Detach();

    BOOL CreateMenu();
    BOOL CreatePopupMenu();
    // The menu resource from the resource module (AfxFindResourceHandle with RT_MENU).
    BOOL LoadMenu(UINT id);
    BOOL LoadMenu(LPCSTR name);
    BOOL DestroyMenu();

    BOOL AppendMenu(UINT flags, UINT_PTR idNewItem = 0, LPCSTR text = nullptr);
    // The submenu at the position as a temporary object, null when there is none.
    CMenu* GetSubMenu(int position) const;
    UINT GetMenuItemCount() const { return static_cast<UINT>(::GetMenuItemCount(m_hMenu)); }
    UINT GetMenuItemID(int position) const { return ::GetMenuItemID(m_hMenu, position); }
    UINT GetMenuState(UINT id, UINT flags) const { return ::GetMenuState(m_hMenu, id, flags); }
    int GetMenuString(UINT id, CString& text, UINT flags) const;
    UINT EnableMenuItem(UINT id, UINT enable) { return static_cast<UINT>(::EnableMenuItem(m_hMenu, id, enable)); }
    UINT CheckMenuItem(UINT id, UINT check) { return static_cast<UINT>(::CheckMenuItem(m_hMenu, id, check)); }
    // Shows the popup at the screen point for the window (see ::TrackPopupMenu).
    BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* wnd, const RECT* rect = nullptr);

    HMENU m_hMenu = nullptr;

private:
    bool m_bTemporary = false;
};

namespace mfc {
// Forgets the temporary menu objects.
void ResetMenuMaps();
}  // namespace mfc
