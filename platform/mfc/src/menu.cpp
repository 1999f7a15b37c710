/*
 * Wraps menu handles in objects that either own the handle or merely stand for it. Handles looked
 * up through FromHandle get a temporary wrapper, kept in a shared map so that repeated lookups
 * return the same pointer, and its destructor leaves the menu alone. Other objects take a handle
 * through Attach and destroy the menu with themselves unless Detach gave it up.
 */
#include <map>
#include <memory>

#include "plat_mfc_menu.h"

namespace {
std::map<HMENU, std::unique_ptr<CMenu>>& Temporaries() {
    static std::map<HMENU, std::unique_ptr<CMenu>> t;
    return t;
}
}  // namespace

CMenu::~CMenu() {
    if (m_hMenu && !m_bTemporary) ::DestroyMenu(m_hMenu);
}

CMenu* CMenu::FromHandle(HMENU menu) {
    if (!menu) return nullptr;
    auto& t = Temporaries();
    auto it = t.find(menu);
    if (it != t.end()) return it->second.get();
    auto m = std::make_unique<CMenu>();
    m->m_hMenu = menu;
    m->m_bTemporary = true;
    CMenu* out = m.get();
    t[menu] = std::move(m);
    return out;
}

BOOL CMenu::Attach(HMENU menu) {
    if (m_hMenu || !::IsMenu(menu)) return FALSE;
    m_hMenu = menu;
    return TRUE;
}

HMENU CMenu::Detach() {
    HMENU h = m_hMenu;
    m_hMenu = nullptr;
    return h;
}

BOOL CMenu::CreateMenu() { return Attach(::CreateMenu()); }

BOOL CMenu::CreatePopupMenu() { return Attach(::CreatePopupMenu()); }

BOOL CMenu::LoadMenu(UINT id) { return LoadMenu(MAKEINTRESOURCE(id)); }

BOOL CMenu::LoadMenu(LPCSTR name) {
    // Tested before loading, because Attach would refuse the new menu and nobody would then
    // destroy it.
    if (m_hMenu) return FALSE;
    HINSTANCE module = AfxFindResourceHandle(name, RT_MENU);
    return Attach(::LoadMenuA(module, name));
}

BOOL CMenu::DestroyMenu() {
    if (!m_hMenu) return FALSE;
    // Detach clears the handle first, so the destructor does not destroy the menu a second time.
    return ::DestroyMenu(Detach());
}

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR idNewItem, LPCSTR text) {
    return ::AppendMenuA(m_hMenu, flags, idNewItem, text);
}

CMenu* CMenu::GetSubMenu(int position) const { return FromHandle(::GetSubMenu(m_hMenu, position)); }

int CMenu::GetMenuString(UINT id, CString& text, UINT flags) const {
    char buffer[256];
    const int n = ::GetMenuStringA(m_hMenu, id, buffer, sizeof buffer, flags);
    text = n > 0 ? buffer : "";
    return n;
}

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* wnd, const RECT* rect) {
    return ::TrackPopupMenu(m_hMenu, flags, x, y, 0, wnd ? wnd->GetSafeHwnd() : nullptr, rect);
}

namespace mfc {
// Frees the temporary wrappers, so pointers obtained from FromHandle or GetSubMenu must not be
// used afterwards.
void ResetMenuMaps() {
    for (auto& m : Temporaries()) m.second->Detach();
    Temporaries().clear();
}
}  // namespace mfc
