// Menus of the headless window model: a handle table of menus with their items, the parser of
// the menu resources and the scripted popup menus.
#include <algorithm>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <sstream>

#include "plat_win32_menu.h"

namespace win32 {
namespace {

// An item with a sub is a popup: a search by command goes into the submenu and does not look at
// the popup's own id.
struct MenuItem {
    UINT id = 0;
    UINT flags = 0;  // MF_ state and kind bits
    std::string text;
    // A handle, not a pointer, so a submenu that was destroyed is noticed by Find returning null.
    HMENU sub = nullptr;
};

struct Menu {
    std::vector<MenuItem> items;
    bool popup = false;
};

struct MenuState {
    std::map<HMENU, std::unique_ptr<Menu>> menus;
    uintptr_t next = 0x4D000;
    // Answers for coming popup menus, oldest first. TrackPopupMenu takes one per menu it shows,
    // and 0 means that the menu is dismissed.
    std::deque<UINT> script;
    std::vector<ShownMenu> shown;
};

MenuState& S() {
    static MenuState s;
    return s;
}

// The bits that count as state. Kind bits such as MF_SEPARATOR and MF_POPUP are left out, so a
// change of state can't turn an item into another kind.
constexpr UINT kStateBits = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_HILITE | MF_DEFAULT;

Menu* Find(HMENU h) {
    auto it = S().menus.find(h);
    return it == S().menus.end() ? nullptr : it->second.get();
}

HMENU New(bool popup) {
    HMENU h = reinterpret_cast<HMENU>(S().next);
    // Handles count up and are not reused until ResetMenus, so the handle of a destroyed menu is
    // unknown rather than naming a newer menu.
    S().next += 0x10;
    auto m = std::make_unique<Menu>();
    m->popup = popup;
    S().menus[h] = std::move(m);
    return h;
}

void Destroy(HMENU h) {
    auto it = S().menus.find(h);
    if (it == S().menus.end()) return;
    // The menu leaves the table before its submenus are visited, so a handle reached a second time
    // is simply not found. The local m keeps the items alive for the loop.
    std::unique_ptr<Menu> m = std::move(it->second);
    S().menus.erase(it);
    for (const MenuItem& i : m->items)
        if (i.sub) Destroy(i.sub);
}

// The item by position, or by command searching the submenus depth first.
MenuItem* Item(HMENU h, UINT id, UINT flags) {
    Menu* m = Find(h);
    if (!m) return nullptr;
    // A position counts within this menu alone, popups and separators included. MF_BYCOMMAND is 0,
    // so without MF_BYPOSITION the search is by command.
    if (flags & MF_BYPOSITION) return id < m->items.size() ? &m->items[id] : nullptr;
    for (MenuItem& i : m->items) {
        if (i.sub) {
            if (MenuItem* in = Item(i.sub, id, flags)) return in;
        } else if (!(i.flags & MF_SEPARATOR) && i.id == id) {
            return &i;
        }
    }
    return nullptr;
}

// Makes a deep copy, so what was recorded as shown does not change when the menu is later edited
// or destroyed. A submenu that no longer exists is copied as a popup without items.
ShownMenuItem Shown(const MenuItem& i) {
    ShownMenuItem s;
    s.id = i.sub ? 0 : i.id;
    s.text = i.text;
    s.state = i.flags & kStateBits;
    s.separator = (i.flags & MF_SEPARATOR) != 0;
    if (Menu* sub = i.sub ? Find(i.sub) : nullptr)
        for (const MenuItem& c : sub->items) s.items.push_back(Shown(c));
    return s;
}

// ---- the resource text ----
struct Parser {
    std::vector<std::string> lines;
    // Index of the next line to read, and therefore the 1-based number of the line last read:
    // after lines[4] it is 5, which is what Fail reports.
    size_t line = 0;
    std::string error;

    bool Fail(const std::string& what) {
        // The first error wins, so a precise message such as an unknown option survives the more
        // general one a caller adds afterwards.
        if (error.empty()) error = "line " + std::to_string(line) + ": " + what;
        return false;
    }
    static std::string Trim(const std::string& s) {
        // Including \r lets text with Windows line ends parse the same, since the split is on \n
        // alone.
        size_t a = s.find_first_not_of(" \t\r"), b = s.find_last_not_of(" \t\r");
        return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
    }
    // The next line that is not empty nor a comment, trimmed; false at the end.
    bool Next(std::string& out) {
        while (line < lines.size()) {
            std::string t = Trim(lines[line++]);
            if (t.empty() || t[0] == '#' || t.rfind("//", 0) == 0) continue;
            out = t;
            return true;
        }
        return false;
    }
    // A quoted text at the start of s ("" inside doubles a quote, \t a tab); the rest after it.
    bool Quoted(const std::string& s, std::string& text, std::string& rest) {
        if (s.empty() || s[0] != '"') return Fail("a quoted text expected");
        text.clear();
        for (size_t i = 1; i < s.size(); ++i) {
            if (s[i] == '"') {
                // The doubled quote is tested before the closing one: "a""b" yields a"b, while a
                // single quote ends the text.
                if (i + 1 < s.size() && s[i + 1] == '"') {
                    text += '"';
                    ++i;
                    continue;
                }
                rest = Trim(s.substr(i + 1));
                return true;
            }
            // \t is the one escape known here; any other backslash is kept as an ordinary
            // character.
            if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 't') {
                text += '\t';
                ++i;
                continue;
            }
            text += s[i];
        }
        return Fail("the text has no closing quote");
    }
    // ", OPTION, OPTION" after an item.
    bool Options(std::string rest, UINT& flags) {
        std::istringstream in(rest);
        std::string opt;
        while (std::getline(in, opt, ',')) {
            opt = Trim(opt);
            // Empty parts are skipped, so doubled or trailing commas do no harm:
            // "GRAYED,,CHECKED," sets two flags.
            if (opt.empty()) continue;
            if (opt == "GRAYED") flags |= MF_GRAYED;
            else if (opt == "INACTIVE") flags |= MF_DISABLED;
            else if (opt == "CHECKED") flags |= MF_CHECKED;
            else if (opt == "MENUBREAK") flags |= MF_MENUBREAK;
            else if (opt == "MENUBARBREAK") flags |= MF_MENUBARBREAK;
            else if (opt == "HELP") continue;
            else return Fail("unknown option " + opt);
        }
        return true;
    }
    static bool Begin(const std::string& s) { return s == "BEGIN" || s == "{"; }
    static bool End(const std::string& s) { return s == "END" || s == "}"; }

    // The items of a block up to its END, into the menu.
    bool Block(HMENU into) {
        std::string s;
        if (!Next(s) || !Begin(s)) return Fail("BEGIN expected");
        while (Next(s)) {
            // This END belongs to the current block, because a nested popup has its own END
            // consumed by the recursive call.
            if (End(s)) return true;
            if (s.rfind("POPUP", 0) == 0) {
                std::string text, rest;
                if (!Quoted(Trim(s.substr(5)), text, rest)) return false;
                UINT flags = MF_POPUP;
                if (!rest.empty() && (rest[0] != ',' || !Options(rest.substr(1), flags))) return Fail("bad POPUP line");
                HMENU sub = New(true);
                // The submenu is attached before its block is parsed. If that fails, Parse
                // destroys the top menu and reaches the half-filled submenu through this item.
                Find(into)->items.push_back({0, flags, text, sub});
                if (!Block(sub)) return false;
            } else if (s.rfind("MENUITEM", 0) == 0) {
                std::string r = Trim(s.substr(8));
                if (r == "SEPARATOR") {
                    Find(into)->items.push_back({0, MF_SEPARATOR, "", nullptr});
                    continue;
                }
                std::string text, rest;
                if (!Quoted(r, text, rest)) return false;
                if (rest.empty() || rest[0] != ',') return Fail("a command number expected");
                rest = Trim(rest.substr(1));
                size_t n = 0;
                while (n < rest.size() && rest[n] >= '0' && rest[n] <= '9') ++n;
                // At most five digits keeps stoul within range. 100000 is refused here, while
                // 70000 passes and is caught by the 65535 limit below, which fits the 16-bit
                // command in WM_COMMAND.
                if (n == 0 || n > 5) return Fail("a command number expected");
                unsigned long id = std::stoul(rest.substr(0, n));
                if (id > 0xFFFF) return Fail("a command number beyond 65535");
                UINT flags = MF_STRING;
                rest = Trim(rest.substr(n));
                if (!rest.empty() && (rest[0] != ',' || !Options(rest.substr(1), flags))) return false;
                Find(into)->items.push_back({static_cast<UINT>(id), flags, text, nullptr});
            } else {
                return Fail("POPUP, MENUITEM or END expected");
            }
        }
        return Fail("END expected");
    }
    // A menu resource: its top level is a block of popups and items, with or without an outer
    // BEGIN/END.
    HMENU Parse(const std::string& data) {
        std::istringstream in(data);
        std::string l;
        while (std::getline(in, l)) lines.push_back(l);
        std::string first;
        // Remembered because Next moves past the line it looks at, and Block must read the opening
        // BEGIN itself.
        size_t start = line;
        if (!Next(first)) {
            Fail("empty menu");
            return nullptr;
        }
        HMENU top = New(false);
        if (Begin(first)) {
            line = start;
        } else {
            // No outer block: the whole text is its body.
            lines.insert(lines.begin() + static_cast<long>(start), "BEGIN");
            lines.push_back("END");
            // With the added pair, both forms go through the same Block call: a body of three
            // lines is now five, starting at the new BEGIN.
            line = start;
        }
        if (!Block(top)) {
            Destroy(top);
            return nullptr;
        }
        std::string extra;
        // After the closing END just blank lines and comments may follow. In a text without outer
        // block, a surplus END closes the menu early and ends up refused here too.
        if (Next(extra)) {
            Destroy(top);
            Fail("text after the menu's END");
            return nullptr;
        }
        return top;
    }
};

}  // namespace

// Queue the answers before the code that opens the menus runs; with an empty queue a popup menu is
// dismissed.
void ScriptPopupMenu(UINT command) { S().script.push_back(command); }

const std::vector<ShownMenu>& ShownMenus() { return S().shown; }

const ShownMenuItem* FindShownItem(const ShownMenu& menu, UINT id) {
    struct Zoek {
        static const ShownMenuItem* In(const std::vector<ShownMenuItem>& items, UINT id) {
            for (const ShownMenuItem& i : items) {
                // A popup without items falls through to the leaf test, where its id is 0, so a
                // nonzero command doesn't match it.
                if (!i.items.empty()) {
                    if (const ShownMenuItem* in = In(i.items, id)) return in;
                } else if (!i.separator && i.id == id) {
                    return &i;
                }
            }
            return nullptr;
        }
    };
    return Zoek::In(menu.items, id);
}

// The handle count starts over as well, so handles kept from before the reset may come to name new
// menus.
void ResetMenus() { S() = MenuState{}; }

size_t MenuCount() { return S().menus.size(); }

}  // namespace win32

using win32::MenuItem;

HMENU WINAPI CreateMenu() { return win32::New(false); }

HMENU WINAPI CreatePopupMenu() { return win32::New(true); }

BOOL WINAPI DestroyMenu(HMENU menu) {
    if (!win32::Find(menu)) {
        SetLastError(ERROR_INVALID_MENU_HANDLE);
        return FALSE;
    }
    // A submenu of another menu is taken out of it first.
    for (auto& m : win32::S().menus) {
        // Otherwise the parent would keep an item whose submenu handle no longer leads anywhere.
        auto& items = m.second->items;
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i].sub == menu) {
                items.erase(items.begin() + static_cast<long>(i));
                break;
            }
    }
    win32::Destroy(menu);
    return TRUE;
}

BOOL WINAPI IsMenu(HMENU menu) { return win32::Find(menu) ? TRUE : FALSE; }

HMENU WINAPI LoadMenuA(HINSTANCE module, LPCSTR name) {
    HRSRC r = FindResourceA(module, name, RT_MENU);
    if (!r) return nullptr;
    const char* data = static_cast<const char*>(LockResource(LoadResource(module, r)));
    const DWORD size = SizeofResource(module, r);
    if (!data) {
        SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
        return nullptr;
    }
    // The resource need not end in a zero byte: reading stops at the first zero or at the
    // resource's size, whichever comes first.
    std::string text(data, strnlen(data, size));
    win32::Parser p;
    HMENU m = p.Parse(text);
    if (!m) {
        // A numeric name is a small integer in pointer form and must be printed as a number, not
        // read as a string.
        std::string id = IS_INTRESOURCE(name) ? std::to_string(reinterpret_cast<ULONG_PTR>(name)) : std::string(name);
        OutputDebugStringA(("menu resource " + id + " refused, " + p.error + "\n").c_str());
        SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
    }
    return m;
}

BOOL WINAPI AppendMenuA(HMENU menu, UINT flags, UINT_PTR idNewItem, LPCSTR text) {
    win32::Menu* m = win32::Find(menu);
    if (!m) {
        SetLastError(ERROR_INVALID_MENU_HANDLE);
        return FALSE;
    }
    MenuItem i;
    i.flags = flags & (win32::kStateBits | MF_SEPARATOR | MF_POPUP | MF_MENUBREAK | MF_MENUBARBREAK);
    if (flags & MF_POPUP) {
        // With MF_POPUP the id argument carries the submenu's handle. From then on destroying this
        // menu destroys the submenu too.
        HMENU sub = reinterpret_cast<HMENU>(idNewItem);
        if (!win32::Find(sub) || sub == menu) {
            SetLastError(ERROR_INVALID_MENU_HANDLE);
            return FALSE;
        }
        i.sub = sub;
    } else if (!(flags & MF_SEPARATOR)) {
        // Commands are kept to 16 bits, so 0x12345 is stored as 0x2345.
        i.id = static_cast<UINT>(idNewItem & 0xFFFF);
    }
    if (!(flags & MF_SEPARATOR) && text) i.text = text;
    m->items.push_back(std::move(i));
    return TRUE;
}

int WINAPI GetMenuItemCount(HMENU menu) {
    win32::Menu* m = win32::Find(menu);
    if (!m) {
        SetLastError(ERROR_INVALID_MENU_HANDLE);
        return -1;
    }
    return static_cast<int>(m->items.size());
}

UINT WINAPI GetMenuItemID(HMENU menu, int position) {
    win32::Menu* m = win32::Find(menu);
    if (!m || position < 0 || static_cast<size_t>(position) >= m->items.size()) return static_cast<UINT>(-1);
    const MenuItem& i = m->items[static_cast<size_t>(position)];
    // A popup has no command and gives the same -1 as a bad position; a separator added by
    // AppendMenuA gives its id, 0.
    return i.sub ? static_cast<UINT>(-1) : i.id;
}

HMENU WINAPI GetSubMenu(HMENU menu, int position) {
    win32::Menu* m = win32::Find(menu);
    if (!m || position < 0 || static_cast<size_t>(position) >= m->items.size()) return nullptr;
    return m->items[static_cast<size_t>(position)].sub;
}

UINT WINAPI GetMenuState(HMENU menu, UINT id, UINT flags) {
    MenuItem* i = win32::Item(menu, id, flags);
    if (!i) return 0xFFFFFFFFu;
    UINT s = i->flags & (win32::kStateBits | MF_SEPARATOR | MF_MENUBREAK | MF_MENUBARBREAK);
    if (i->sub) {
        win32::Menu* sub = win32::Find(i->sub);
        // The item count goes in the second byte, cut to 8 bits so it can't spill over: a popup
        // with 3 items and no other flags gives 0x300 | 0x10 = 0x310.
        const UINT n = sub ? static_cast<UINT>(sub->items.size() & 0xFF) : 0u;
        s |= MF_POPUP | (n << 8);
    }
    return s;
}

int WINAPI GetMenuStringA(HMENU menu, UINT id, LPSTR buffer, int size, UINT flags) {
    MenuItem* i = win32::Item(menu, id, flags);
    if (!i) return 0;
    // Without a buffer the full length is returned, so a caller can size one, adding 1 for the
    // terminator.
    if (!buffer || size <= 0) return static_cast<int>(i->text.size());
    // One place is held back for the terminator: "Open file" with size 5 copies "Open" and returns
    // 4.
    const size_t n = std::min(i->text.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, i->text.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

BOOL WINAPI EnableMenuItem(HMENU menu, UINT id, UINT enable) {
    MenuItem* i = win32::Item(menu, id, enable & MF_BYPOSITION);
    if (!i) return -1;
    const UINT old = i->flags & (MF_GRAYED | MF_DISABLED);
    // Both bits are replaced together. MF_ENABLED is 0, so passing it clears them, and the former
    // bits are returned, with -1 kept for a missing item.
    i->flags = (i->flags & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
    return static_cast<BOOL>(old);
}

DWORD WINAPI CheckMenuItem(HMENU menu, UINT id, UINT check) {
    MenuItem* i = win32::Item(menu, id, check & MF_BYPOSITION);
    if (!i) return static_cast<DWORD>(-1);
    const UINT old = i->flags & MF_CHECKED;
    // Touches the check mark alone, leaving grayed and other bits as they were.
    i->flags = (i->flags & ~MF_CHECKED) | (check & MF_CHECKED);
    return old;
}

BOOL WINAPI GetMenuItemInfoA(HMENU menu, UINT item, BOOL byPosition, MENUITEMINFOA* info) {
    MenuItem* i = win32::Item(menu, item, byPosition ? MF_BYPOSITION : MF_BYCOMMAND);
    if (!i || !info || info->cbSize != sizeof(MENUITEMINFOA)) return FALSE;
    if (info->fMask & MIIM_STATE) info->fState = i->flags & win32::kStateBits;
    if (info->fMask & MIIM_ID) info->wID = i->sub ? 0 : i->id;
    if (info->fMask & MIIM_SUBMENU) info->hSubMenu = i->sub;
    if (info->fMask & MIIM_STRING) {
        if (info->dwTypeData && info->cch > 0) {
            // On input cch is the buffer size including the terminator: "Options" with cch 4 is
            // copied as "Opt".
            const size_t n = std::min(i->text.size(), static_cast<size_t>(info->cch - 1));
            std::memcpy(info->dwTypeData, i->text.data(), n);
            info->dwTypeData[n] = '\0';
        }
        // On output cch is the full text length, 7 for "Options", even when the copy was cut or no
        // buffer was given.
        info->cch = static_cast<UINT>(i->text.size());
    }
    return TRUE;
}

BOOL WINAPI SetMenuItemInfoA(HMENU menu, UINT item, BOOL byPosition, const MENUITEMINFOA* info) {
    MenuItem* i = win32::Item(menu, item, byPosition ? MF_BYPOSITION : MF_BYCOMMAND);
    if (!i || !info || info->cbSize != sizeof(MENUITEMINFOA)) return FALSE;
    // A submenu is attached only by AppendMenuA, which gives the menu its ownership.
    if (info->fMask & MIIM_SUBMENU) return FALSE;
    // Reached after every refusal above, so a rejected call leaves the item unchanged. Bits
    // outside kStateBits are preserved.
    if (info->fMask & MIIM_STATE) i->flags = (i->flags & ~win32::kStateBits) | (info->fState & win32::kStateBits);
    if (info->fMask & MIIM_ID) i->id = info->wID;
    if (info->fMask & MIIM_STRING) i->text = info->dwTypeData ? info->dwTypeData : "";
    return TRUE;
}

BOOL WINAPI TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*) {
    win32::Menu* m = win32::Find(menu);
    if (!m) {
        SetLastError(ERROR_INVALID_MENU_HANDLE);
        return FALSE;
    }
    if (!IsWindow(owner)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    // Sent rather than posted, so the owner can gray, check or add items before the menu is copied
    // below.
    SendMessageA(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), MAKELPARAM(0, FALSE));
    m = win32::Find(menu);  // the owner may have changed or destroyed it
    if (!m || !IsWindow(owner)) {
        SetLastError(ERROR_INVALID_MENU_HANDLE);
        return FALSE;
    }
    win32::ShownMenu shown;
    shown.owner = owner;
    shown.at = POINT{x, y};
    shown.flags = flags;
    for (const MenuItem& i : m->items) shown.items.push_back(win32::Shown(i));
    UINT chosen = 0;
    // An answer is used up only once the menu is really shown; the failures above leave the queue
    // as it was.
    if (!win32::S().script.empty()) {
        const UINT wanted = win32::S().script.front();
        win32::S().script.pop_front();
        const win32::ShownMenuItem* i = wanted ? win32::FindShownItem(shown, wanted) : nullptr;
        // A grayed or disabled item can't be chosen. The answer has already left the queue, so it
        // does not carry over to the next menu.
        if (i && !(i->state & (MF_GRAYED | MF_DISABLED))) {
            chosen = wanted;
        } else if (wanted) {
            OutputDebugStringA(("popup menu: command " + std::to_string(wanted) + " cannot be chosen, menu dismissed\n").c_str());
        }
    }
    shown.chosen = chosen;
    // Dismissed menus are recorded too, with chosen 0.
    win32::S().shown.push_back(std::move(shown));
    // In this mode the result is the command itself, 0 for a dismissed menu, and no WM_COMMAND is
    // posted.
    if (flags & TPM_RETURNCMD) return static_cast<BOOL>(chosen);
    // Posted, so the owner gets the command from its message queue instead of inside this call.
    if (chosen && !(flags & TPM_NONOTIFY)) PostMessageA(owner, WM_COMMAND, MAKEWPARAM(chosen, 0), 0);
    return TRUE;
}
