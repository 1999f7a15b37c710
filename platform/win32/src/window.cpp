/*
 * Keeps a model of windows, dialogs, controls and monitors in memory and answers the window calls
 * of the Windows API from it, without drawing. One WindowState holds it all; a handle is the
 * address of a Window record and counts only while Find knows it. SendMessageA leads to a window's
 * procedure, where built-in controls change their record and report to their parent with
 * WM_COMMAND. Modal dialogs wait for nobody: RunModalLoop plays actions queued beforehand and
 * pumps posted messages between them. Handlers may destroy windows, so code that goes on after a
 * message often has to look the record up again.
 */
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <deque>
#include <list>
#include <map>
#include <memory>
#include <unordered_set>

#include "plat_win32.h"

namespace win32 {
namespace {

struct Item {
    std::string text;
    LPARAM data = 0;
};

// The record behind one handle. The built-in controls share it instead of having types of their
// own, so many of the later fields mean something only for certain classes.
struct Window {
    std::string className;
    std::string classKey;  // lower case
    std::string text;
    HWND parent = nullptr;
    // Taken from the class when the window is made; null means that no procedure runs and
    // SendMessageA answers the text messages itself.
    WNDPROC proc = nullptr;
    bool legacyProc = false;  // a procedure given to CreateHeadlessWindow: texts are kept by the record
    int controlId = 0;
    // This flag and visible hold the current state of WS_DISABLED and WS_VISIBLE;
    // GetWindowLongPtrA merges them into the style it returns.
    bool enabled = true;
    bool visible = true;
    // Settled in NewWindow and not changed by SetParent or a new style; it decides whether the
    // position counts from the parent.
    bool child = false;
    // Set once DestroyWindow has begun, so that a second call from a handler returns at once.
    bool destroying = false;
    DWORD style = 0;
    DWORD exStyle = 0;
    std::map<std::string, HANDLE> props;
    LONG_PTR userData = 0;
    LONG_PTR dlgWords[3] = {0, 0, 0};  // message result, dialog procedure, user word
    bool isDialog = false;
    int defId = IDOK;
    int x = 0, y = 0, cx = 0, cy = 0;
    bool zoomed = false, iconic = false;
    // edit state
    bool modified = false;
    int limit = 30000;
    DWORD selStart = 0, selEnd = 0;
    // buttons, lists, combos, tabs, up-down controls
    int check = 0;
    std::vector<Item> items;
    int curSel = -1;
    int lower = 0, upper = 100, pos = 0;
    HANDLE font = nullptr;
};

struct ClassEntry {
    std::string name;
    WNDPROC proc = nullptr;
    HINSTANCE instance = nullptr;
    UINT style = 0;
};

// A message waiting for PumpMessages. wParam and lParam are kept as plain numbers, so whatever
// they point to must live until then.
struct Posted {
    HWND wnd;
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
};

struct WindowState {
    std::list<std::unique_ptr<Window>> zorder;  // front is the top of the Z order
    std::unordered_set<const Window*> live;     // the windows of zorder, to find one by handle
    HWND focus = nullptr;
    std::map<std::string, ClassEntry> classes;  // registered classes by lower-case name
    std::deque<Posted> posted;
    std::map<std::string, DialogTemplate> templates;
    std::deque<std::vector<DialogAction>> scripts;
    // Kept apart from the window records, so that the result can still be read after the dialog
    // has been destroyed.
    std::map<HWND, INT_PTR> ended;  // dialogs ended by EndDialog, with their result
    int beeps = 0;
    // Never empty, as the first entry is used as the primary monitor without a check.
    std::vector<RECT> monitors{RECT{0, 0, 1920, 1080}};
    bool dpiAware = false;
};

WindowState& State() {
    static WindowState state;
    return state;
}

// The handle is compared with the known addresses before it is followed, so a stale or foreign one
// gives null instead of a read through it.
Window* Find(HWND wnd) {
    if (!wnd) return nullptr;
    auto* w = reinterpret_cast<Window*>(wnd);
    return State().live.count(w) ? w : nullptr;
}

HWND H(Window* w) { return reinterpret_cast<HWND>(w); }

// Room for the closing zero comes out of size: "hello" with size 4 gives "hel" and returns 3.
int CopyOut(const std::string& s, LPSTR buffer, int size) {
    if (!buffer || size <= 0) return 0;
    int n = static_cast<int>(std::min<size_t>(s.size(), static_cast<size_t>(size - 1)));
    std::memcpy(buffer, s.data(), static_cast<size_t>(n));
    buffer[n] = '\0';
    return n;
}

std::string Lower(const std::string& s) {
    std::string out = s;
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Numbered resources become "#" and the number, so 101 and the text "#101" name the same template.
// Textual names ignore case, and null gives the empty key.
std::string TemplateKey(LPCSTR name) {
    if (!name) return "";
    if (IS_INTRESOURCE(name)) return "#" + std::to_string(reinterpret_cast<ULONG_PTR>(name));
    return Lower(name);
}

// Sent at once, not posted: the parent's handler has run when this returns and may have destroyed
// the control, so callers do not touch the record afterwards.
void Notify(HWND control, int code) {
    Window* w = Find(control);
    if (!w || !w->parent) return;
    SendMessageA(w->parent, WM_COMMAND, MAKEWPARAM(w->controlId, code), reinterpret_cast<LPARAM>(control));
}

// The text can get shorter without the selection being adjusted, as when a combo box takes over an
// item's text; the edits that follow would then reach past its end.
void ClampSel(Window* w) {
    DWORD n = static_cast<DWORD>(w->text.size());
    w->selStart = std::min(w->selStart, n);
    w->selEnd = std::min(w->selEnd, n);
    if (w->selStart > w->selEnd) std::swap(w->selStart, w->selEnd);
}

// Typing into an edit (or the edit part of a combo box): one character replaces the selection.
LRESULT EditChar(HWND wnd, Window* w, WPARAM ch) {
    if (w->style & ES_READONLY) {
        MessageBeep(0);
        return 0;
    }
    ClampSel(w);
    if (ch == VK_BACK) {
        // With a bare caret, Backspace first widens the selection by one to the left, so one erase
        // serves both cases: caret 3 in "abcd" selects 2 to 3 and leaves "abd".
        if (w->selStart == w->selEnd && w->selStart > 0) --w->selStart;
        w->text.erase(w->selStart, w->selEnd - w->selStart);
    } else if (ch >= 32 && ch < 256) {
        // Selected characters do not count, because the new one replaces them: with a limit of 5,
        // "hello" refuses another character but takes it when two are selected, as 5 - 2 = 3.
        if (static_cast<int>(w->text.size() - (w->selEnd - w->selStart)) >= w->limit) {
            MessageBeep(0);
            return 0;
        }
        w->text.replace(w->selStart, w->selEnd - w->selStart, 1, static_cast<char>(ch));
        ++w->selStart;
    } else {
        return 0;  // other control characters do nothing in a single-line edit
    }
    w->selEnd = w->selStart;
    w->modified = true;
    bool combo = w->classKey == "combobox";
    // Text changed by typing no longer stands for a list item.
    if (combo) w->curSel = -1;
    Notify(wnd, combo ? CBN_EDITCHANGE : EN_CHANGE);
    return 0;
}

LRESULT GetSel(Window* w, WPARAM wParam, LPARAM lParam) {
    ClampSel(w);
    if (wParam) *reinterpret_cast<DWORD*>(wParam) = w->selStart;
    if (lParam) *reinterpret_cast<DWORD*>(lParam) = w->selEnd;
    return MAKELONG(w->selStart, w->selEnd);
}

// A negative start drops the selection, a negative end means the end of the text, and reversed
// ends are swapped. In "hello", (0, -1) gives 0 to 5 and (4, 1) gives 1 to 4.
void SetSel(Window* w, LONG start, LONG end) {
    LONG n = static_cast<LONG>(w->text.size());
    if (start < 0) {
        w->selStart = w->selEnd;  // no selection; the caret stays
        return;
    }
    if (end < 0 || end > n) end = n;
    if (start > n) start = n;
    if (start > end) std::swap(start, end);
    w->selStart = static_cast<DWORD>(start);
    w->selEnd = static_cast<DWORD>(end);
}

LRESULT CALLBACK EditProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    Window* w = Find(wnd);
    if (!w) return 0;
    switch (msg) {
        // Clears the modified mark and sends no EN_CHANGE; PlayAction therefore sets the mark and
        // notifies by itself when it imitates a user.
        case WM_SETTEXT:
            w->text = lParam ? reinterpret_cast<const char*>(lParam) : "";
            w->modified = false;
            w->selStart = w->selEnd = 0;
            return TRUE;
        case WM_CHAR: return EditChar(wnd, w, wParam);
        case EM_GETSEL: return GetSel(w, wParam, lParam);
        case EM_SETSEL: SetSel(w, static_cast<LONG>(wParam), static_cast<LONG>(lParam)); return 0;
        case EM_SCROLLCARET: return TRUE;
        case EM_GETMODIFY: return w->modified ? TRUE : FALSE;
        case EM_SETMODIFY: w->modified = wParam != 0; return 0;
        // 0 asks for the default. The limit holds for typed characters; text set by WM_SETTEXT is
        // not cut.
        case EM_LIMITTEXT: w->limit = wParam ? static_cast<int>(wParam) : 30000; return 0;
        case EM_GETLIMITTEXT: return w->limit;
        case EM_SETREADONLY:
            if (wParam)
                w->style |= ES_READONLY;
            else
                w->style &= ~ES_READONLY;
            return TRUE;
        case WM_SETFOCUS: Notify(wnd, EN_SETFOCUS); return 0;
        case WM_KILLFOCUS: Notify(wnd, EN_KILLFOCUS); return 0;
        default: return DefWindowProcA(wnd, msg, wParam, lParam);
    }
}

// Goes through the items once around, ignoring case and beginning behind start: with 4 items and
// start 2 the order is 3, 0, 1, 2. A start of -1 or outside the list begins at item 0. With exact
// false a matching beginning is enough, so an empty text matches the first item looked at.
int FindItem(const Window* w, WPARAM start, LPARAM lParam, bool exact) {
    const char* s = lParam ? reinterpret_cast<const char*>(lParam) : "";
    std::string sought = Lower(s);
    int n = static_cast<int>(w->items.size());
    if (n == 0) return -1;
    int first = static_cast<int>(static_cast<LONG>(start));
    first = (first < -1 || first >= n) ? 0 : first + 1;
    for (int k = 0; k < n; ++k) {
        int i = (first + k) % n;
        std::string t = Lower(w->items[static_cast<size_t>(i)].text);
        if (exact ? t == sought : t.compare(0, sought.size(), sought) == 0) return i;
    }
    return -1;
}

// The item list of a list box or combo box; the message codes of the two differ only in value.
LRESULT ItemsMessage(Window* w, bool combo, UINT msg, WPARAM wParam, LPARAM lParam) {
    const UINT base = combo ? 0 : 1;
    auto is = [&](UINT comboMsg, UINT listMsg) { return msg == (base ? listMsg : comboMsg); };
    int n = static_cast<int>(w->items.size());
    int i = static_cast<int>(static_cast<LONG>(wParam));
    // For a combo box the item's text also goes into the edit part, and an index outside the list
    // clears both. No notification is sent; that is left to whoever acts for the user, such as
    // PlayAction.
    auto setCur = [&](int k) {
        w->curSel = (k >= 0 && k < n) ? k : -1;
        if (combo) w->text = w->curSel >= 0 ? w->items[static_cast<size_t>(w->curSel)].text : std::string();
        if (combo) w->modified = false;
        return (k >= 0 && k < n) ? static_cast<LRESULT>(k) : static_cast<LRESULT>(-1);
    };
    if (is(CB_ADDSTRING, LB_ADDSTRING)) {
        w->items.push_back({lParam ? reinterpret_cast<const char*>(lParam) : "", 0});
        return n;
    }
    if (is(CB_INSERTSTRING, LB_INSERTSTRING)) {
        if (i < 0 || i > n) i = n;
        w->items.insert(w->items.begin() + i, Item{lParam ? reinterpret_cast<const char*>(lParam) : "", 0});
        // The selection stays with its item: inserting at 1 while item 2 is selected moves the
        // selection to 3.
        if (w->curSel >= i) ++w->curSel;
        return i;
    }
    if (is(CB_DELETESTRING, LB_DELETESTRING)) {
        if (i < 0 || i >= n) return -1;
        w->items.erase(w->items.begin() + i);
        if (w->curSel == i)
            w->curSel = -1;
        else if (w->curSel > i)
            --w->curSel;
        return n - 1;
    }
    if (is(CB_RESETCONTENT, LB_RESETCONTENT)) {
        w->items.clear();
        w->curSel = -1;
        if (combo) w->text.clear();
        return 0;
    }
    if (is(CB_GETCOUNT, LB_GETCOUNT)) return n;
    if (is(CB_GETCURSEL, LB_GETCURSEL)) return w->curSel;
    if (is(CB_SETCURSEL, LB_SETCURSEL)) return setCur(i);
    if (is(CB_GETLBTEXT, LB_GETTEXT)) {
        if (i < 0 || i >= n) return -1;
        const std::string& t = w->items[static_cast<size_t>(i)].text;
        // The message carries no buffer size, so the caller must provide room for the length that
        // CB_GETLBTEXTLEN or LB_GETTEXTLEN gives, plus the closing zero.
        if (lParam) std::memcpy(reinterpret_cast<char*>(lParam), t.c_str(), t.size() + 1);
        return static_cast<LRESULT>(t.size());
    }
    if (is(CB_GETLBTEXTLEN, LB_GETTEXTLEN))
        return (i < 0 || i >= n) ? -1 : static_cast<LRESULT>(w->items[static_cast<size_t>(i)].text.size());
    if (is(CB_GETITEMDATA, LB_GETITEMDATA)) return (i < 0 || i >= n) ? -1 : w->items[static_cast<size_t>(i)].data;
    if (is(CB_SETITEMDATA, LB_SETITEMDATA)) {
        if (i < 0 || i >= n) return -1;
        w->items[static_cast<size_t>(i)].data = lParam;
        return TRUE;
    }
    if (is(CB_FINDSTRINGEXACT, LB_FINDSTRINGEXACT)) return FindItem(w, wParam, lParam, true);
    if (is(CB_FINDSTRING, LB_FINDSTRING)) return FindItem(w, wParam, lParam, false);
    if (is(CB_SELECTSTRING, LB_SELECTSTRING)) {
        int k = FindItem(w, wParam, lParam, false);
        return k < 0 ? -1 : setCur(k);
    }
    // Tells ComboProc and ListProc to go on with their other messages; -1 would not do, as it is
    // the answer for errors.
    return -2;  // not an item message
}

LRESULT CALLBACK ComboProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    Window* w = Find(wnd);
    if (!w) return 0;
    LRESULT r = ItemsMessage(w, true, msg, wParam, lParam);
    if (r != -2) return r;
    switch (msg) {
        case WM_SETTEXT:
            w->text = lParam ? reinterpret_cast<const char*>(lParam) : "";
            w->modified = false;
            return TRUE;
        case WM_CHAR:
            // A drop-down list has no edit part, so typed characters are dropped.
            if ((w->style & 0x3u) == CBS_DROPDOWNLIST) return 0;
            return EditChar(wnd, w, wParam);
        case CB_GETEDITSEL: return GetSel(w, wParam, lParam);
        // SHORT keeps the sign: MAKELPARAM(0, -1) has 0xFFFF in its high word, which must arrive
        // as -1 for SetSel to select up to the end.
        case CB_SETEDITSEL: SetSel(w, static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam))); return TRUE;
        case CB_LIMITTEXT: w->limit = wParam ? static_cast<int>(wParam) : 30000; return TRUE;
        case WM_SETFOCUS: Notify(wnd, CBN_SETFOCUS); return 0;
        case WM_KILLFOCUS: Notify(wnd, CBN_KILLFOCUS); return 0;
        default: return DefWindowProcA(wnd, msg, wParam, lParam);
    }
}

LRESULT CALLBACK ListProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    Window* w = Find(wnd);
    if (!w) return 0;
    LRESULT r = ItemsMessage(w, false, msg, wParam, lParam);
    if (r != -2) return r;
    if (msg == LB_SETHORIZONTALEXTENT) return 0;
    return DefWindowProcA(wnd, msg, wParam, lParam);
}

LRESULT CALLBACK ButtonProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    Window* w = Find(wnd);
    if (!w) return 0;
    switch (msg) {
        case BM_GETCHECK: return w->check;
        case BM_SETCHECK: w->check = static_cast<int>(wParam); return 0;
        case BM_CLICK: {
            DWORD type = w->style & BS_TYPEMASK;
            if (type == BS_AUTOCHECKBOX) w->check = w->check ? 0 : 1;
            if (type == BS_AUTORADIOBUTTON) {
                // The other automatic radio buttons of its group (up to the next WS_GROUP) clear.
                std::vector<Window*> siblings;
                // Walked from the back because new windows go to the front; a radio group follows
                // the order of creation.
                for (auto it = State().zorder.rbegin(); it != State().zorder.rend(); ++it)
                    if ((*it)->parent == w->parent) siblings.push_back(it->get());
                size_t me = std::find(siblings.begin(), siblings.end(), w) - siblings.begin();
                // Goes back to the sibling that opens the group, or to the first one. With
                // WS_GROUP on siblings 0 and 3, a click on 4 clears the radio buttons from 3 on
                // and leaves 0 to 2 alone.
                size_t first = me;
                while (first > 0 && !(siblings[first]->style & WS_GROUP)) --first;
                for (size_t k = first; k < siblings.size(); ++k) {
                    if (k > first && (siblings[k]->style & WS_GROUP)) break;
                    if ((siblings[k]->style & BS_TYPEMASK) == BS_AUTORADIOBUTTON) siblings[k]->check = 0;
                }
                // The clearing above included the clicked button, so its mark has to be set last.
                w->check = 1;
            }
            Notify(wnd, BN_CLICKED);
            return 0;
        }
        default: return DefWindowProcA(wnd, msg, wParam, lParam);
    }
}

LRESULT CALLBACK TabProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    Window* w = Find(wnd);
    if (!w) return 0;
    int n = static_cast<int>(w->items.size());
    switch (msg) {
        case TCM_GETITEMCOUNT: return n;
        case TCM_INSERTITEMA: {
            int i = static_cast<int>(wParam);
            if (i < 0 || i > n) i = n;
            const TCITEMA* item = reinterpret_cast<const TCITEMA*>(lParam);
            w->items.insert(w->items.begin() + i,
                            Item{item && (item->mask & TCIF_TEXT) && item->pszText ? item->pszText : "", 0});
            // The first tab becomes the selected one by itself; after that, an insertion at or
            // before the selected tab shifts the index so that the same tab stays selected.
            if (w->curSel < 0) w->curSel = 0;
            else if (w->curSel >= i && n > 0) ++w->curSel;
            return i;
        }
        case TCM_DELETEALLITEMS: w->items.clear(); w->curSel = -1; return TRUE;
        case TCM_GETCURSEL: return w->curSel;
        case TCM_SETCURSEL: {
            int old = w->curSel;
            int i = static_cast<int>(wParam);
            if (i < 0 || i >= n) return -1;
            w->curSel = i;
            return old;
        }
        case TCM_ADJUSTRECT: {
            RECT* r = reinterpret_cast<RECT*>(lParam);
            if (!r) return 0;
            // The strip of tabs above the display area, and a border of 2 around it.
            const LONG d = wParam ? -1 : 1;
            // With wParam 0 a window rectangle of 0,0,200,100 becomes the display area
            // 2,24,198,98; a non-zero wParam runs the same steps backwards.
            r->left += 2 * d;
            r->right -= 2 * d;
            r->top += 24 * d;
            r->bottom -= 2 * d;
            return 0;
        }
        default: return DefWindowProcA(wnd, msg, wParam, lParam);
    }
}

LRESULT CALLBACK UpDownProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    Window* w = Find(wnd);
    if (!w) return 0;
    switch (msg) {
        case UDM_SETRANGE:
            // The message carries the upper end in the low word and the lower end in the high one;
            // SHORT keeps negative ends negative.
            w->upper = static_cast<SHORT>(LOWORD(lParam));
            w->lower = static_cast<SHORT>(HIWORD(lParam));
            return 0;
        case UDM_GETRANGE: return MAKELONG(w->upper, w->lower);
        case UDM_SETPOS: {
            int old = w->pos;
            w->pos = static_cast<SHORT>(LOWORD(lParam));
            return old;
        }
        case UDM_GETPOS: return w->pos;
        default: return DefWindowProcA(wnd, msg, wParam, lParam);
    }
}

// Fills the table only while it is empty, so it has to run before a class of the program is added;
// otherwise the built-in ones would stay missing. ResetWindows empties the table, and the next
// lookup fills it again.
void RegisterSystemClasses() {
    auto& c = State().classes;
    if (!c.empty()) return;
    auto add = [&](const char* name, WNDPROC proc) { c[Lower(name)] = ClassEntry{name, proc, nullptr, 0}; };
    add("Edit", EditProc);
    add("Static", DefWindowProcA);
    add("Button", ButtonProc);
    add("ComboBox", ComboProc);
    add("ListBox", ListProc);
    add("SysTabControl32", TabProc);
    add("SysTreeView32", DefWindowProcA);
    add("msctls_updown32", UpDownProc);
    add("#32770", DefDlgProcA);
}

const ClassEntry* FindClass(const std::string& name) {
    RegisterSystemClasses();
    auto it = State().classes.find(Lower(name));
    return it == State().classes.end() ? nullptr : &it->second;
}

// Makes the record without sending a message. An unknown class is no error here and leaves the
// window without a procedure; CreateWindowExA tests for that beforehand. The record goes into
// zorder and live together, because Find relies on both holding the same windows.
Window* NewWindow(LPCSTR className, LPCSTR text, HWND parent, int controlId, DWORD style) {
    auto w = std::make_unique<Window>();
    w->className = className ? className : "";
    w->classKey = Lower(w->className);
    w->text = text ? text : "";
    w->parent = parent;
    w->controlId = controlId;
    w->style = style;
    w->child = parent && (style & WS_CHILD);
    w->visible = (style & WS_VISIBLE) != 0;
    w->enabled = (style & WS_DISABLED) == 0;
    if (const ClassEntry* c = FindClass(w->className)) w->proc = c->proc;
    Window* p = w.get();
    State().zorder.push_front(std::move(w));
    State().live.insert(p);
    return p;
}

// Adds up positions up to the top-level window: a control at 10,20 in a dialog at 100,50 lies at
// 110,70. The walk stops at a window that is no child, since an owner does not shift what it owns.
POINT Origin(const Window* w) {
    POINT p{0, 0};
    for (const Window* c = w; c; c = c->child ? Find(c->parent) : nullptr) {
        p.x += c->x;
        p.y += c->y;
    }
    return p;
}

}  // namespace

// Unlike CreateWindowExA this sends no WM_CREATE and accepts a class that was never registered. A
// given procedure marks the window as legacy, so SendMessageA handles its texts and they do not
// reach that procedure.
HWND CreateHeadlessWindow(LPCSTR className, LPCSTR text, HWND parent, WNDPROC proc, int controlId) {
    Window* w = NewWindow(className, text, parent, controlId, (parent ? WS_CHILD : 0u) | WS_VISIBLE);
    if (proc) {
        w->proc = proc;
        w->legacyProc = true;
    } else if (w->classKey != "edit" && w->classKey != "combobox" && w->classKey != "listbox" &&
               w->classKey != "button" && w->classKey != "systabcontrol32" && w->classKey != "msctls_updown32") {
        // Other classes lose even a registered procedure and become passive records.
        w->proc = nullptr;
    }
    return H(w);
}

std::vector<HWND> WindowsInZOrder() {
    std::vector<HWND> out;
    for (auto& w : State().zorder) out.push_back(H(w.get()));
    return out;
}

// Drops the records without WM_DESTROY or another message; handles given out before are unknown
// from then on. Unused scripts and results go as well, so that one test does not feed the next.
void ResetWindows() {
    WindowState& s = State();
    s.zorder.clear();
    s.live.clear();
    s.focus = nullptr;
    s.classes.clear();
    s.posted.clear();
    s.templates.clear();
    s.scripts.clear();
    s.ended.clear();
    s.beeps = 0;
    s.monitors = {RECT{0, 0, 1920, 1080}};
}

void RegisterDialogTemplate(LPCSTR name, DialogTemplate dialog) { State().templates[TemplateKey(name)] = std::move(dialog); }

const DialogTemplate* FindDialogTemplate(LPCSTR name) {
    auto it = State().templates.find(TemplateKey(name));
    return it == State().templates.end() ? nullptr : &it->second;
}

// Makes the window, then the controls in template order, then runs beforeInit and sends
// WM_INITDIALOG. Returns null when the template is missing or a handler has destroyed the dialog
// on the way. A control whose class is unknown is left out without an error.
HWND CreateDialogFromTemplate(LPCSTR name, HWND parent, DLGPROC proc, LPARAM param,
                              const std::function<void(HWND)>& beforeInit) {
    const DialogTemplate* t = FindDialogTemplate(name);
    if (!t) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    DialogTemplate copy = *t;  // the template may be replaced while the dialog is made
    Window* d = NewWindow("#32770", copy.caption.c_str(), parent, 0, copy.style | WS_VISIBLE);
    d->isDialog = true;
    d->cx = copy.cx;
    d->cy = copy.cy;
    // Stored before a control exists, so that a control reporting to its parent already reaches
    // the dialog procedure.
    d->dlgWords[1] = reinterpret_cast<LONG_PTR>(proc);
    HWND dialog = H(d);
    for (const DialogControl& c : copy.controls) {
        HWND ctl = CreateWindowExA(0, c.className.c_str(), c.text.c_str(), c.style | WS_CHILD, c.x, c.y, c.cx, c.cy,
                                   dialog, reinterpret_cast<HMENU>(static_cast<INT_PTR>(c.id)), nullptr, nullptr);
        // The last default push button of the template gives the id that Enter presses; without
        // one it stays IDOK.
        if (Lower(c.className) == "button" && (c.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
            if (Window* dw = Find(dialog)) dw->defId = c.id;
        }
        (void)ctl;
    }
    if (beforeInit) beforeInit(dialog);
    if (!IsWindow(dialog)) return nullptr;
    HWND first = nullptr;
    for (const DialogControl& c : copy.controls) {
        std::string k = Lower(c.className);
        if ((k == "edit" || k == "combobox" || k == "listbox" || k == "button" || k == "qn-edit-class") &&
            !(c.style & WS_DISABLED) && (c.style & BS_TYPEMASK) != BS_GROUPBOX) {
            first = GetDlgItem(dialog, c.id);
            break;
        }
    }
    LRESULT r = SendMessageA(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), param);
    // A top-level dialog gives the focus to its first control; a child dialog leaves it.
    if (r && first && IsWindow(dialog) && !(copy.style & WS_CHILD)) SetFocus(first);
    return IsWindow(dialog) ? dialog : nullptr;
}

// Searches level by level below wnd, so a nearer control wins over a deeper one. A visible match
// is returned at once, while the first hidden one is kept in reserve; this matters when several
// tab pages use the same id and one page is shown.
HWND FindDescendant(HWND wnd, int id) {
    HWND hidden = nullptr;
    std::vector<HWND> level{wnd};
    while (!level.empty()) {
        std::vector<HWND> next;
        for (auto it = State().zorder.rbegin(); it != State().zorder.rend(); ++it) {
            Window* c = it->get();
            if (std::find(level.begin(), level.end(), c->parent) == level.end()) continue;
            if (c->controlId == id) {
                if (IsWindowVisible(H(c))) return H(c);
                if (!hidden) hidden = H(c);
            }
            next.push_back(H(c));
        }
        level = std::move(next);
    }
    return hidden;
}

DialogAction ActType(int id, std::string text) {
    DialogAction a;
    a.kind = DialogAction::Type;
    a.id = id;
    a.text = std::move(text);
    return a;
}
// Sets the text in one message, whereas ActType sends it character by character.
DialogAction ActSetText(int id, std::string text) {
    DialogAction a = ActType(id, std::move(text));
    a.kind = DialogAction::SetText;
    return a;
}
DialogAction ActClick(int id) {
    DialogAction a;
    a.kind = DialogAction::Click;
    a.id = id;
    return a;
}
DialogAction ActSelect(int id, int index) {
    DialogAction a;
    a.kind = DialogAction::Select;
    a.id = id;
    a.index = index;
    return a;
}
DialogAction ActSelectTab(int tabId, int index) {
    DialogAction a = ActSelect(tabId, index);
    a.kind = DialogAction::SelectTab;
    return a;
}
DialogAction ActFocus(int id) {
    DialogAction a;
    a.kind = DialogAction::Focus;
    a.id = id;
    return a;
}
DialogAction ActEnter() {
    DialogAction a;
    a.kind = DialogAction::Enter;
    return a;
}
DialogAction ActEscape() {
    DialogAction a;
    a.kind = DialogAction::Escape;
    return a;
}
DialogAction ActClose() {
    DialogAction a;
    a.kind = DialogAction::Close;
    return a;
}
DialogAction ActCall(std::function<void(HWND)> call) {
    DialogAction a;
    a.kind = DialogAction::Call;
    a.call = std::move(call);
    return a;
}

// Each modal loop takes one script off the front, so scripts must be queued in the order in which
// the dialogs open; a dialog opened from within another takes the next one.
void ScriptModalLoop(std::vector<DialogAction> actions) { State().scripts.push_back(std::move(actions)); }

namespace {
int DefaultId(HWND dialog) {
    LRESULT r = SendMessageA(dialog, DM_GETDEFID, 0, 0);
    return HIWORD(r) == DC_HASDEFID ? LOWORD(r) : IDOK;
}
// The handle passed along is null when the dialog has no control with that id, so Escape also
// works without a Cancel button.
void Command(HWND dialog, int id, int code) {
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(FindDescendant(dialog, id)));
}
}  // namespace

// Plays one step as a user would. Typing, clicking and selecting first give the control the focus,
// and the step is dropped when a focus handler moves it elsewhere. A step that needs a control
// does nothing when its id is not found.
void PlayAction(HWND dialog, const DialogAction& a) {
    if (!IsWindow(dialog)) return;
    HWND ctl = a.id ? FindDescendant(dialog, a.id) : nullptr;
    switch (a.kind) {
        case DialogAction::Type:
        case DialogAction::SetText: {
            if (!ctl) return;
            SetFocus(ctl);
            if (GetFocus() != ctl) return;
            Window* w = Find(ctl);
            bool combo = w && w->classKey == "combobox";
            if (a.kind == DialogAction::SetText) {
                SendMessageA(ctl, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(a.text.c_str()));
                // The mark has to come after WM_SETTEXT, which clears it. The record is marked
                // directly as well, since a combo box does not handle EM_SETMODIFY.
                SendMessageA(ctl, EM_SETMODIFY, TRUE, 0);
                if (Window* w2 = Find(ctl)) {
                    w2->modified = true;
                    if (combo) w2->curSel = -1;
                }
                Notify(ctl, combo ? CBN_EDITCHANGE : EN_CHANGE);
                return;
            }
            // The whole text is selected first, so the first typed character replaces it; an
            // action with an empty text therefore leaves the old content.
            if (combo)
                SendMessageA(ctl, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
            else
                SendMessageA(ctl, EM_SETSEL, 0, -1);
            for (char c : a.text) {
                if (!IsWindow(ctl)) return;
                SendMessageA(ctl, WM_CHAR, static_cast<unsigned char>(c), 1);
            }
            return;
        }
        case DialogAction::Click:
            if (!ctl) return;
            SetFocus(ctl);
            if (GetFocus() == ctl) SendMessageA(ctl, BM_CLICK, 0, 0);
            return;
        case DialogAction::Select: {
            if (!ctl) return;
            SetFocus(ctl);
            if (GetFocus() != ctl) return;
            Window* w = Find(ctl);
            bool combo = w && w->classKey == "combobox";
            SendMessageA(ctl, combo ? CB_SETCURSEL : LB_SETCURSEL, static_cast<WPARAM>(a.index), 0);
            // Setting the selection by message is silent, so the notification that a user's choice
            // would cause is sent here.
            Notify(ctl, combo ? CBN_SELCHANGE : LBN_SELCHANGE);
            return;
        }
        case DialogAction::SelectTab: {
            // A tab click leaves the focus where it is; the page is asked before the change.
            if (!ctl) return;
            HWND parent = GetParent(ctl);
            NMHDR nm{ctl, static_cast<UINT_PTR>(a.id), static_cast<UINT>(TCN_SELCHANGING)};
            // A non-zero answer from the parent keeps the old tab.
            if (SendMessageA(parent, WM_NOTIFY, static_cast<WPARAM>(a.id), reinterpret_cast<LPARAM>(&nm))) return;
            if (!IsWindow(ctl) || SendMessageA(ctl, TCM_SETCURSEL, static_cast<WPARAM>(a.index), 0) < 0) return;
            nm.code = static_cast<UINT>(TCN_SELCHANGE);
            SendMessageA(parent, WM_NOTIFY, static_cast<WPARAM>(a.id), reinterpret_cast<LPARAM>(&nm));
            return;
        }
        case DialogAction::Focus:
            if (ctl) SetFocus(ctl);
            return;
        case DialogAction::Enter: Command(dialog, DefaultId(dialog), BN_CLICKED); return;
        case DialogAction::Escape: Command(dialog, IDCANCEL, BN_CLICKED); return;
        case DialogAction::Close: SendMessageA(dialog, WM_CLOSE, 0, 0); return;
        case DialogAction::Call:
            if (a.call) a.call(dialog);
            return;
    }
}

bool IsDialogEnded(HWND dialog) { return State().ended.count(dialog) != 0; }

std::map<std::string, HANDLE> WindowProperties(HWND wnd) {
    Window* w = Find(wnd);
    return w ? std::map<std::string, HANDLE>(w->props.begin(), w->props.end()) : std::map<std::string, HANDLE>();
}

// Runs until the queue is empty, messages posted by the handlers included. Each one is copied and
// removed before it is sent, because a handler may post more or destroy windows, which changes the
// queue.
void PumpMessages() {
    ServeSharedWindows(0);
    auto& q = State().posted;
    while (!q.empty()) {
        Posted p = q.front();
        q.pop_front();
        if (IsWindow(p.wnd)) SendMessageA(p.wnd, p.msg, p.wParam, p.lParam);
    }
}

// Returns the result given to EndDialog, or IDCANCEL when the dialog was destroyed without one. An
// ended dialog still exists afterwards; DialogBoxParamA destroys it.
INT_PTR RunModalLoop(HWND dialog) {
    WindowState& s = State();
    std::vector<DialogAction> script;
    // The script leaves the queue before it is played, so that a dialog opened by one of its steps
    // finds its own script in front.
    if (!s.scripts.empty()) {
        script = std::move(s.scripts.front());
        s.scripts.pop_front();
    }
    HWND owner = GetParent(dialog);
    // Remembered because the owner may already have been disabled for another reason; enabling it
    // blindly at the end would undo that.
    BOOL ownerWasEnabled = owner ? IsWindowEnabled(owner) : FALSE;
    if (owner) EnableWindow(owner, FALSE);
    auto done = [&] { return !IsWindow(dialog) || IsDialogEnded(dialog); };
    PumpMessages();
    for (const DialogAction& a : script) {
        // Steps left over after the dialog has ended are dropped and do not pass to the next
        // dialog.
        if (done()) break;
        PlayAction(dialog, a);
        PumpMessages();
    }
    // The script has run out: the default button, then Cancel; a dialog that refuses both is
    // ended with IDCANCEL, so that nothing waits for a person.
    if (!done()) {
        Command(dialog, DefaultId(dialog), BN_CLICKED);
        PumpMessages();
    }
    if (!done()) {
        Command(dialog, IDCANCEL, BN_CLICKED);
        PumpMessages();
    }
    if (!done()) EndDialog(dialog, IDCANCEL);
    INT_PTR result = IDCANCEL;
    auto it = s.ended.find(dialog);
    if (it != s.ended.end()) {
        result = it->second;
        // Removed because a later window may get the same address as its handle and would then
        // count as ended from the start.
        s.ended.erase(it);
    }
    if (owner && IsWindow(owner)) EnableWindow(owner, ownerWasEnabled);
    return result;
}

int BeepCount() { return State().beeps; }

void SetMonitorsForTests(const std::vector<RECT>& monitors) {
    State().monitors = monitors.empty() ? std::vector<RECT>{RECT{0, 0, 1920, 1080}} : monitors;
}

}  // namespace win32

using win32::Find;
using win32::Window;

ATOM WINAPI RegisterClassA(const WNDCLASSA* wc) {
    if (!wc || !wc->lpszClassName || IS_INTRESOURCE(wc->lpszClassName)) return 0;
    // The built-in classes must be in the table before the first class of the program; their names
    // then count as taken.
    win32::RegisterSystemClasses();
    auto& c = win32::State().classes;
    std::string key = win32::Lower(wc->lpszClassName);
    if (c.count(key)) {
        SetLastError(1410);  // the class already exists
        return 0;
    }
    c[key] = win32::ClassEntry{wc->lpszClassName, wc->lpfnWndProc, wc->hInstance, wc->style};
    return static_cast<ATOM>(0xC000 + c.size());
}

BOOL WINAPI UnregisterClassA(LPCSTR className, HINSTANCE) {
    if (!className || IS_INTRESOURCE(className)) return FALSE;
    return win32::State().classes.erase(win32::Lower(className)) ? TRUE : FALSE;
}

BOOL WINAPI GetClassInfoA(HINSTANCE, LPCSTR className, WNDCLASSA* wc) {
    if (!className || !wc || IS_INTRESOURCE(className)) return FALSE;
    const win32::ClassEntry* c = win32::FindClass(className);
    if (!c) return FALSE;
    *wc = WNDCLASSA{};
    wc->style = c->style;
    wc->lpfnWndProc = c->proc;
    wc->hInstance = c->instance;
    wc->lpszClassName = c->name.c_str();
    return TRUE;
}

HWND WINAPI CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR text, DWORD style, int x, int y, int cx, int cy,
                            HWND parent, HMENU idOrMenu, HINSTANCE, LPVOID param) {
    if (!className || IS_INTRESOURCE(className) || !win32::FindClass(className)) return nullptr;
    int id = (style & WS_CHILD) ? static_cast<int>(reinterpret_cast<INT_PTR>(idOrMenu)) : 0;
    Window* w = win32::NewWindow(className, text, parent, id, style);
    w->exStyle = exStyle;
    w->x = x;
    w->y = y;
    w->cx = cx;
    w->cy = cy;
    HWND h = win32::H(w);
    // Styles, position and size are stored by now, so the handler can ask for them. lParam is
    // param itself, and an answer of -1 refuses the window, which is then destroyed again.
    if (SendMessageA(h, WM_CREATE, 0, reinterpret_cast<LPARAM>(param)) == -1) {
        DestroyWindow(h);
        return nullptr;
    }
    return h;
}

LRESULT WINAPI DefWindowProcA(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    Window* w = Find(wnd);
    if (!w) return 0;
    switch (msg) {
        case WM_SETTEXT: w->text = lParam ? reinterpret_cast<const char*>(lParam) : ""; return TRUE;
        case WM_GETTEXT: return win32::CopyOut(w->text, reinterpret_cast<LPSTR>(lParam), static_cast<int>(wParam));
        case WM_GETTEXTLENGTH: return static_cast<LRESULT>(w->text.size());
        case WM_SETFONT: w->font = reinterpret_cast<HANDLE>(wParam); return 0;
        case WM_GETFONT: return reinterpret_cast<LRESULT>(w->font);
        case WM_CLOSE: DestroyWindow(wnd); return 0;
        case WM_NCHITTEST: {
            RECT r{};
            GetWindowRect(wnd, &r);
            // SHORT keeps the sign, as points on a monitor left of or above the primary one are
            // negative.
            const int x = static_cast<SHORT>(LOWORD(lParam)), y = static_cast<SHORT>(HIWORD(lParam));
            if (x < r.left || x >= r.right || y < r.top || y >= r.bottom) return HTNOWHERE;
            const bool rand = (w->style & WS_BORDER) != 0;
            // The right and bottom edges lie just outside the window, hence the - 1: with a width
            // from 0 to 100 the border is at 0 and 99.
            if (rand && (x == r.left || x == r.right - 1 || y == r.top || y == r.bottom - 1)) return HTBORDER;
            const int binnen = r.top + (rand ? 1 : 0);
            // WS_CAPTION contains the WS_BORDER bit, so the full value is compared; a test for
            // non-zero would take a plain border for a title bar.
            if ((w->style & WS_CAPTION) == WS_CAPTION && y < binnen + win32::kCaptionHoogte) return HTCAPTION;
            return HTCLIENT;
        }
        default: return 0;
    }
}

LRESULT WINAPI CallWindowProcA(WNDPROC proc, HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return proc ? proc(wnd, msg, wParam, lParam) : DefWindowProcA(wnd, msg, wParam, lParam);
}

// Asks the dialog procedure first. A non-zero answer means handled, and the result is then the
// word stored under DWLP_MSGRESULT, cleared beforehand so that no older one shows through; for the
// two messages named below the answer itself is the result. Zero goes on to the default handling.
LRESULT WINAPI DefDlgProcA(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
    Window* w = Find(dialog);
    if (!w) return 0;
    DLGPROC proc = reinterpret_cast<DLGPROC>(w->dlgWords[1]);
    if (proc) {
        w->dlgWords[0] = 0;
        INT_PTR r = proc(dialog, msg, wParam, lParam);
        if (r) {
            if (msg == WM_INITDIALOG || msg == WM_CTLCOLORSTATIC) return r;
            Window* still = Find(dialog);
            return still ? still->dlgWords[0] : 0;
        }
        w = Find(dialog);
        if (!w) return 0;
    }
    switch (msg) {
        case WM_CLOSE: {
            // Closing is turned into the Cancel command; this branch does not destroy the window,
            // so that is up to the dialog procedure.
            HWND cancel = GetDlgItem(dialog, IDCANCEL);
            SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
            return 0;
        }
        case DM_GETDEFID: return MAKELONG(w->defId, DC_HASDEFID);
        case DM_SETDEFID: w->defId = static_cast<int>(wParam); return TRUE;
        case WM_INITDIALOG: return TRUE;
        default: return DefWindowProcA(dialog, msg, wParam, lParam);
    }
}

// Sends WM_DESTROY while the children still exist, destroys these, then sends WM_NCDESTROY and
// removes the record last, so that handlers can still use the handle. Windows owned by this one go
// along, as their parent field names it too.
BOOL WINAPI DestroyWindow(HWND wnd) {
    auto& s = win32::State();
    Window* w = Find(wnd);
    if (!w) return FALSE;
    if (w->destroying) return TRUE;
    w->destroying = true;
    win32::UnshareWindow(wnd);
    if (s.focus == wnd) s.focus = nullptr;
    if (w->proc) SendMessageA(wnd, WM_DESTROY, 0, 0);
    // Children go with their parent.
    std::vector<HWND> children;
    for (auto& c : s.zorder)
        if (c->parent == wnd) children.push_back(win32::H(c.get()));
    for (HWND c : children) DestroyWindow(c);
    if (Find(wnd) && w->proc && !w->legacyProc) SendMessageA(wnd, WM_NCDESTROY, 0, 0);
    // Asked again, since one of the handlers above may have given the focus back to this window.
    if (s.focus == wnd) s.focus = nullptr;
    s.live.erase(w);
    s.zorder.remove_if([&](const std::unique_ptr<win32::Window>& p) { return p.get() == w; });
    // Messages still waiting for the window are dropped, so that they cannot reach a new one that
    // gets the same address.
    for (auto it = s.posted.begin(); it != s.posted.end();)
        it = it->wnd == wnd ? s.posted.erase(it) : it + 1;
    return TRUE;
}

BOOL WINAPI IsWindow(HWND wnd) { return Find(wnd) || win32::IsSharedWindowOfOthers(wnd) ? TRUE : FALSE; }

HWND WINAPI GetDesktopWindow() { return win32::kDesktop; }

HWND WINAPI GetParent(HWND wnd) {
    Window* w = Find(wnd);
    return w ? w->parent : nullptr;
}

HWND WINAPI GetWindow(HWND wnd, UINT command) {
    // The desktop's children: this process's top-level windows, then those other processes share.
    if (wnd == win32::kDesktop) {
        if (command != GW_CHILD) return nullptr;
        for (auto& c : win32::State().zorder)
            if (!c->child) return win32::H(c.get());
        return win32::FirstSharedWindowOfOthers();
    }
    Window* w = Find(wnd);
    // Not a window of this process, so it can only be a shared one, and for those just the step to
    // the next is supported.
    if (!w) return command == GW_HWNDNEXT ? win32::NextSharedWindowOfOthers(wnd) : nullptr;
    auto& z = win32::State().zorder;
    if (command == GW_OWNER) return w->child ? nullptr : w->parent;
    // Children lie in Z order as created (the first created on top, the dialog's tab order); the
    // list keeps the newest window at its front.
    if (command == GW_CHILD) {
        for (auto c = z.rbegin(); c != z.rend(); ++c)
            if ((*c)->child && (*c)->parent == wnd) return win32::H(c->get());
        return nullptr;
    }
    // Siblings in Z order, top first.
    std::vector<Window*> broers;
    for (auto& c : z)
        if (c->child == w->child && (!w->child || c->parent == w->parent)) broers.push_back(c.get());
    // Children are stored newest first but rank oldest first, so their list is turned round;
    // top-level windows keep theirs.
    if (w->child) std::reverse(broers.begin(), broers.end());
    auto it = std::find(broers.begin(), broers.end(), w);
    switch (command) {
        case GW_HWNDFIRST: return broers.empty() ? nullptr : win32::H(broers.front());
        case GW_HWNDLAST: return broers.empty() ? nullptr : win32::H(broers.back());
        case GW_HWNDNEXT:
            // Behind the last top-level window of this process the walk goes on with the shared
            // ones, so a loop that starts at the desktop's first child meets both.
            if (it != broers.end() && it + 1 == broers.end() && !w->child) return win32::FirstSharedWindowOfOthers();
            return it == broers.end() || it + 1 == broers.end() ? nullptr : win32::H(*(it + 1));
        case GW_HWNDPREV: return it == broers.end() || it == broers.begin() ? nullptr : win32::H(*(it - 1));
        default: return nullptr;
    }
}

// Changes the parent field alone: no message is sent, and the stored position stays, for a child
// now counted from the new parent.
HWND WINAPI SetParent(HWND wnd, HWND parent) {
    Window* w = Find(wnd);
    if (!w) return nullptr;
    HWND old = w->parent;
    w->parent = parent;
    return old;
}

BOOL WINAPI IsChild(HWND parent, HWND wnd) {
    for (Window* w = Find(wnd); w; w = Find(w->parent))
        if (w->parent == parent && parent) return TRUE;
    return FALSE;
}

HWND WINAPI GetFocus() { return win32::State().focus; }

HWND WINAPI SetFocus(HWND wnd) {
    auto& s = win32::State();
    HWND old = s.focus;
    if (wnd && !Find(wnd)) return old;
    if (wnd == old) return old;
    // Stored before the messages go out, so that GetFocus already gives the new window inside the
    // handlers.
    s.focus = wnd;
    if (old && Find(old)) SendMessageA(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(wnd), 0);
    // A handler of the focus loss may have moved the focus on; the new window then hears nothing.
    if (wnd && s.focus == wnd && Find(wnd)) SendMessageA(wnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
    return old;
}

// Looks at direct children only and starts with the oldest, which decides when ids repeat.
// FindDescendant is the one that goes deeper and prefers visible controls.
HWND WINAPI GetDlgItem(HWND dialog, int id) {
    for (auto it = win32::State().zorder.rbegin(); it != win32::State().zorder.rend(); ++it)
        if ((*it)->parent == dialog && (*it)->controlId == id) return win32::H(it->get());
    return nullptr;
}

int WINAPI GetDlgCtrlID(HWND wnd) {
    Window* w = Find(wnd);
    return w ? w->controlId : 0;
}

// Reads the record without sending WM_GETTEXT, whereas SetWindowTextA goes through the procedure
// so that a control can react, as an edit does by clearing its modified mark.
int WINAPI GetWindowTextA(HWND wnd, LPSTR buffer, int size) {
    Window* w = Find(wnd);
    if (!w) {
        if (buffer && size > 0) buffer[0] = '\0';
        return 0;
    }
    return win32::CopyOut(w->text, buffer, size);
}

int WINAPI GetWindowTextLengthA(HWND wnd) {
    Window* w = Find(wnd);
    return w ? static_cast<int>(w->text.size()) : 0;
}

BOOL WINAPI SetWindowTextA(HWND wnd, LPCSTR text) {
    Window* w = Find(wnd);
    if (!w) return FALSE;
    if (w->legacyProc || !w->proc) {
        w->text = text ? text : "";
        return TRUE;
    }
    return SendMessageA(wnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")) ? TRUE : FALSE;
}

UINT WINAPI GetDlgItemTextA(HWND dialog, int id, LPSTR buffer, int size) {
    HWND c = GetDlgItem(dialog, id);
    if (!c) {
        if (buffer && size > 0) buffer[0] = '\0';
        return 0;
    }
    return static_cast<UINT>(GetWindowTextA(c, buffer, size));
}

BOOL WINAPI SetDlgItemTextA(HWND dialog, int id, LPCSTR text) {
    HWND c = GetDlgItem(dialog, id);
    return c ? SetWindowTextA(c, text) : FALSE;
}

BOOL WINAPI CheckDlgButton(HWND dialog, int id, UINT check) {
    HWND c = GetDlgItem(dialog, id);
    if (!c) return FALSE;
    SendMessageA(c, BM_SETCHECK, check, 0);
    return TRUE;
}

UINT WINAPI IsDlgButtonChecked(HWND dialog, int id) {
    HWND c = GetDlgItem(dialog, id);
    return c ? static_cast<UINT>(SendMessageA(c, BM_GETCHECK, 0, 0)) : 0;
}

int WINAPI GetClassNameA(HWND wnd, LPSTR buffer, int size) {
    Window* w = Find(wnd);
    if (!w) return 0;
    return win32::CopyOut(w->className, buffer, size);
}

// The new place is stored first, then WM_MOVE and WM_SIZE go out for just what changed; the same
// values again send nothing. The WM_MOVE handler may destroy the window, hence the second lookup.
BOOL WINAPI MoveWindow(HWND wnd, int x, int y, int cx, int cy, BOOL) {
    Window* w = Find(wnd);
    if (!w) return FALSE;
    bool moved = w->x != x || w->y != y, sized = w->cx != cx || w->cy != cy;
    w->x = x;
    w->y = y;
    w->cx = cx;
    w->cy = cy;
    if (moved) SendMessageA(wnd, WM_MOVE, 0, MAKELPARAM(x, y));
    if (sized && Find(wnd)) SendMessageA(wnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(cx, cy));
    return TRUE;
}

BOOL WINAPI SetWindowPos(HWND wnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
    auto& s = win32::State();
    Window* w = Find(wnd);
    if (!w) return FALSE;
    if (!(flags & SWP_NOZORDER) && insertAfter == HWND_TOP) {
        auto it = std::find_if(s.zorder.begin(), s.zorder.end(),
                               [&](const std::unique_ptr<win32::Window>& p) { return p.get() == w; });
        // splice moves the list node without copying the record, so its address, which is the
        // handle, stays the same.
        s.zorder.splice(s.zorder.begin(), s.zorder, it);
    }
    if (!(flags & SWP_NOMOVE) || !(flags & SWP_NOSIZE)) {
        int nx = (flags & SWP_NOMOVE) ? w->x : x, ny = (flags & SWP_NOMOVE) ? w->y : y;
        int ncx = (flags & SWP_NOSIZE) ? w->cx : cx, ncy = (flags & SWP_NOSIZE) ? w->cy : cy;
        MoveWindow(wnd, nx, ny, ncx, ncy, TRUE);
    }
    if ((flags & SWP_SHOWWINDOW) && Find(wnd)) ShowWindow(wnd, SW_SHOW);
    return TRUE;
}

// Returns whether the window was visible before. A command not named below still shows the window
// and keeps its zoomed and iconic state. WM_SHOWWINDOW goes out only when the visibility changes.
BOOL WINAPI ShowWindow(HWND wnd, int command) {
    Window* w = Find(wnd);
    if (!w) return FALSE;
    BOOL was = w->visible ? TRUE : FALSE;
    bool show = command != SW_HIDE;
    if (command == SW_MAXIMIZE) {
        w->zoomed = true;
        w->iconic = false;
    } else if (command == SW_MINIMIZE || command == SW_SHOWMINIMIZED) {
        w->iconic = true;
        w->zoomed = false;
    } else if (command == SW_RESTORE || command == SW_SHOWNORMAL) {
        w->zoomed = w->iconic = false;
    }
    if (w->visible != show) {
        w->visible = show;
        SendMessageA(wnd, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
    }
    return was;
}

// A child counts as visible only when the windows it lies in are visible too; an owner is not
// asked. An unknown handle skips the loop and is caught by the last line.
BOOL WINAPI IsWindowVisible(HWND wnd) {
    for (Window* w = Find(wnd); w; w = w->child ? Find(w->parent) : nullptr)
        if (!w->visible) return FALSE;
    return Find(wnd) ? TRUE : FALSE;
}

BOOL WINAPI IsZoomed(HWND wnd) {
    Window* w = Find(wnd);
    return w && w->zoomed ? TRUE : FALSE;
}

BOOL WINAPI IsIconic(HWND wnd) {
    Window* w = Find(wnd);
    return w && w->iconic ? TRUE : FALSE;
}

BOOL WINAPI GetWindowRect(HWND wnd, RECT* rect) {
    Window* w = Find(wnd);
    if (!w || !rect) return FALSE;
    POINT o = win32::Origin(w);
    *rect = RECT{o.x, o.y, o.x + w->cx, o.y + w->cy};
    return TRUE;
}

// Nothing is taken off for a border or title bar, so the client area is as large as the window.
BOOL WINAPI GetClientRect(HWND wnd, RECT* rect) {
    Window* w = Find(wnd);
    if (!w || !rect) return FALSE;
    *rect = RECT{0, 0, w->cx, w->cy};
    return TRUE;
}

BOOL WINAPI ScreenToClient(HWND wnd, POINT* point) {
    Window* w = Find(wnd);
    if (!w || !point) return FALSE;
    POINT o = win32::Origin(w);
    // Right-to-left windows count x from their right edge. With the window at 100 and 200 wide, a
    // screen x of 120 gives 100 + 200 - 120 = 180; the same formula in ClientToScreen leads from
    // 180 back to 120.
    point->x = (w->exStyle & WS_EX_LAYOUTRTL) ? o.x + w->cx - point->x : point->x - o.x;
    point->y -= o.y;
    return TRUE;
}

BOOL WINAPI ClientToScreen(HWND wnd, POINT* point) {
    Window* w = Find(wnd);
    if (!w || !point) return FALSE;
    POINT o = win32::Origin(w);
    point->x = (w->exStyle & WS_EX_LAYOUTRTL) ? o.x + w->cx - point->x : point->x + o.x;
    point->y += o.y;
    return TRUE;
}

BOOL WINAPI InvalidateRect(HWND wnd, const RECT*, BOOL) { return Find(wnd) ? TRUE : FALSE; }
BOOL WINAPI UpdateWindow(HWND wnd) { return Find(wnd) ? TRUE : FALSE; }

// Runs the procedure directly and returns its answer; PumpMessages delivers posted messages
// through here too. Handles that Find does not know are passed on to the windows other processes
// share.
LRESULT WINAPI SendMessageA(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    Window* w = Find(wnd);
    if (!w) return win32::SendToSharedWindow(wnd, msg, wParam, lParam);
    // These windows keep their text in the record: the three text messages end here and a legacy
    // procedure does not see them.
    if (w->legacyProc || !w->proc) {
        if (msg == WM_SETTEXT) {
            w->text = lParam ? reinterpret_cast<const char*>(lParam) : "";
            return TRUE;
        }
        if (msg == WM_GETTEXT) return win32::CopyOut(w->text, reinterpret_cast<LPSTR>(lParam), static_cast<int>(wParam));
        if (msg == WM_GETTEXTLENGTH) return static_cast<LRESULT>(w->text.size());
    }
    return w->proc ? w->proc(wnd, msg, wParam, lParam) : 0;
}

// Accepts windows of this process alone. The message waits until PumpMessages runs.
BOOL WINAPI PostMessageA(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (!Find(wnd)) return FALSE;
    win32::State().posted.push_back({wnd, msg, wParam, lParam});
    return TRUE;
}

LRESULT WINAPI SendDlgItemMessageA(HWND dialog, int id, UINT msg, WPARAM wParam, LPARAM lParam) {
    HWND c = GetDlgItem(dialog, id);
    return c ? SendMessageA(c, msg, wParam, lParam) : 0;
}

LONG_PTR WINAPI GetWindowLongPtrA(HWND wnd, int index) {
    Window* w = Find(wnd);
    if (!w) return 0;
    switch (index) {
        case GWLP_WNDPROC: return reinterpret_cast<LONG_PTR>(w->proc);
        case GWL_ID: return w->controlId;
        case GWL_STYLE: {
            // ShowWindow and EnableWindow change just the flags, so the two bits in the stored
            // style may be out of date and are rebuilt here.
            DWORD st = w->style & ~(WS_VISIBLE | WS_DISABLED);
            if (w->visible) st |= WS_VISIBLE;
            if (!w->enabled) st |= WS_DISABLED;
            return static_cast<LONG_PTR>(st);
        }
        case GWL_EXSTYLE: return static_cast<LONG_PTR>(w->exStyle);
        case GWLP_USERDATA: return w->userData;
        case DWLP_MSGRESULT: return w->isDialog ? w->dlgWords[0] : 0;
        case DWLP_DLGPROC: return w->isDialog ? w->dlgWords[1] : 0;
        case DWLP_USER: return w->isDialog ? w->dlgWords[2] : 0;
        default: return 0;
    }
}

LONG_PTR WINAPI SetWindowLongPtrA(HWND wnd, int index, LONG_PTR value) {
    Window* w = Find(wnd);
    if (!w) return 0;
    LONG_PTR old = GetWindowLongPtrA(wnd, index);
    switch (index) {
        case GWLP_WNDPROC:
            w->proc = reinterpret_cast<WNDPROC>(value);
            // With the legacy mark gone, the new procedure receives the text messages too and must
            // pass them on for the text to change.
            w->legacyProc = false;
            break;
        case GWL_ID: w->controlId = static_cast<int>(value); break;
        case GWL_STYLE:
            w->style = static_cast<DWORD>(value);
            // The flags must follow the style, else IsWindowVisible and IsWindowEnabled would go
            // on with the old state. No message is sent.
            w->visible = (w->style & WS_VISIBLE) != 0;
            w->enabled = (w->style & WS_DISABLED) == 0;
            break;
        case GWL_EXSTYLE: w->exStyle = static_cast<DWORD>(value); break;
        case GWLP_USERDATA: w->userData = value; break;
        case DWLP_MSGRESULT:
        case DWLP_DLGPROC:
        case DWLP_USER:
            if (w->isDialog) w->dlgWords[index / 4] = value;
            break;
        default: return 0;
    }
    return old;
}

LONG WINAPI GetWindowLongA(HWND wnd, int index) { return static_cast<LONG>(GetWindowLongPtrA(wnd, index)); }
LONG WINAPI SetWindowLongA(HWND wnd, int index, LONG value) {
    return static_cast<LONG>(SetWindowLongPtrA(wnd, index, value));
}

// Returns whether the window was disabled before, the opposite sense of the argument. Sends no
// message and leaves the focus where it is.
BOOL WINAPI EnableWindow(HWND wnd, BOOL enable) {
    Window* w = Find(wnd);
    if (!w) return FALSE;
    BOOL wasDisabled = w->enabled ? FALSE : TRUE;
    w->enabled = enable != FALSE;
    return wasDisabled;
}

BOOL WINAPI IsWindowEnabled(HWND wnd) {
    Window* w = Find(wnd);
    return w && w->enabled ? TRUE : FALSE;
}

// The handle is stored without being owned: replacing the entry or destroying the window drops it
// and releases nothing behind it.
BOOL WINAPI SetPropA(HWND wnd, LPCSTR name, HANDLE data) {
    Window* w = Find(wnd);
    if (!w || !name) return FALSE;
    w->props[name] = data;
    return TRUE;
}

HANDLE WINAPI GetPropA(HWND wnd, LPCSTR name) {
    Window* w = Find(wnd);
    if (!w) return win32::SharedWindowProp(wnd, name);
    if (!name) return nullptr;
    auto it = w->props.find(name);
    return it == w->props.end() ? nullptr : it->second;
}

HANDLE WINAPI RemovePropA(HWND wnd, LPCSTR name) {
    Window* w = Find(wnd);
    if (!w || !name) return nullptr;
    auto it = w->props.find(name);
    if (it == w->props.end()) return nullptr;
    HANDLE h = it->second;
    w->props.erase(it);
    return h;
}

HWND WINAPI CreateDialogParamA(HINSTANCE, LPCSTR templateName, HWND parent, DLGPROC proc, LPARAM param) {
    return win32::CreateDialogFromTemplate(templateName, parent, proc, param);
}

// -1 means that the dialog could not be made. The window is destroyed here, after the loop, since
// EndDialog merely records the result.
INT_PTR WINAPI DialogBoxParamA(HINSTANCE instance, LPCSTR templateName, HWND parent, DLGPROC proc, LPARAM param) {
    HWND d = CreateDialogParamA(instance, templateName, parent, proc, param);
    if (!d) return -1;
    INT_PTR r = win32::RunModalLoop(d);
    if (IsWindow(d)) DestroyWindow(d);
    return r;
}

// Marks the dialog as ended and leaves its window alive; RunModalLoop notices between two steps.
// Called during WM_INITDIALOG, it makes the loop end before its first step. A second call replaces
// the result.
BOOL WINAPI EndDialog(HWND dialog, INT_PTR result) {
    if (!Find(dialog)) return FALSE;
    win32::State().ended[dialog] = result;
    return TRUE;
}

BOOL WINAPI MessageBeep(UINT) {
    ++win32::State().beeps;
    return TRUE;
}

// The virtual screen is the smallest rectangle around the monitors. With 0,0,1920,1080 and
// -1280,0,0,1024 it starts at -1280 and is 3200 wide and 1080 high.
int WINAPI GetSystemMetrics(int index) {
    const auto& m = win32::State().monitors;
    RECT u = m.front();
    for (const RECT& r : m) {
        u.left = std::min(u.left, r.left);
        u.top = std::min(u.top, r.top);
        u.right = std::max(u.right, r.right);
        u.bottom = std::max(u.bottom, r.bottom);
    }
    switch (index) {
        case SM_CXSCREEN: return m.front().right - m.front().left;
        case SM_CYSCREEN: return m.front().bottom - m.front().top;
        case SM_XVIRTUALSCREEN: return u.left;
        case SM_YVIRTUALSCREEN: return u.top;
        case SM_CXVIRTUALSCREEN: return u.right - u.left;
        case SM_CYVIRTUALSCREEN: return u.bottom - u.top;
        case SM_CMONITORS: return static_cast<int>(m.size());
        default: return 0;
    }
}

// Chooses the monitor with the largest overlap. Without one, flags decide between null, the
// primary monitor and the nearest, measured by the horizontal plus the vertical gap. The handle is
// the index plus 1, so that the first monitor's is not null; GetMonitorInfoA takes the 1 off
// again.
HMONITOR WINAPI MonitorFromRect(const RECT* rect, DWORD flags) {
    if (!rect) return nullptr;
    const auto& m = win32::State().monitors;
    long best = -1, nearest = 0;
    size_t bestIndex = 0, nearestIndex = 0;
    for (size_t i = 0; i < m.size(); ++i) {
        long w = std::min(rect->right, m[i].right) - std::max(rect->left, m[i].left);
        long h = std::min(rect->bottom, m[i].bottom) - std::max(rect->top, m[i].top);
        // Both sides are tested, because two negative ones would multiply to a positive area.
        long area = w > 0 && h > 0 ? w * h : 0;
        if (area > best) {
            best = area;
            bestIndex = i;
        }
        // The gap is 0 where the ranges meet in that direction; a rectangle starting at x 2000 is
        // 80 away from a monitor that ends at 1920.
        long dx = std::max({0L, static_cast<long>(m[i].left - rect->right), static_cast<long>(rect->left - m[i].right)});
        long dy = std::max({0L, static_cast<long>(m[i].top - rect->bottom), static_cast<long>(rect->top - m[i].bottom)});
        long d = dx + dy;
        if (i == 0 || d < nearest) {
            nearest = d;
            nearestIndex = i;
        }
    }
    size_t k = best > 0 ? bestIndex : nearestIndex;
    if (best <= 0 && flags == MONITOR_DEFAULTTONULL) return nullptr;
    if (best <= 0 && flags == MONITOR_DEFAULTTOPRIMARY) k = 0;
    return reinterpret_cast<HMONITOR>(static_cast<ULONG_PTR>(k + 1));
}

// The clipping rectangle is not used, so the monitors are offered in order until the callback
// returns zero.
BOOL WINAPI EnumDisplayMonitors(HDC dc, const RECT*, MONITORENUMPROC proc, LPARAM data) {
    if (!proc) return FALSE;
    const std::vector<RECT> m = win32::State().monitors;  // a callback may change the model
    for (size_t i = 0; i < m.size(); ++i) {
        RECT r = m[i];
        if (!proc(reinterpret_cast<HMONITOR>(static_cast<ULONG_PTR>(i + 1)), dc, &r, data)) break;
    }
    return TRUE;
}

BOOL WINAPI GetMonitorInfoA(HMONITOR monitor, MONITORINFO* info) {
    const auto& m = win32::State().monitors;
    const auto k = reinterpret_cast<ULONG_PTR>(monitor);
    if (!info || k == 0 || k > m.size()) return FALSE;
    // cbSize tells which of the two structures the caller has passed; the device name is written
    // only for the larger one, which has room for it.
    if (info->cbSize != sizeof(MONITORINFO) && info->cbSize != sizeof(MONITORINFOEXA)) return FALSE;
    info->rcMonitor = m[k - 1];
    info->rcWork = m[k - 1];
    info->dwFlags = k == 1 ? MONITORINFOF_PRIMARY : 0;
    if (info->cbSize == sizeof(MONITORINFOEXA))
        std::snprintf(static_cast<MONITORINFOEXA*>(info)->szDevice, CCHDEVICENAME, "\\\\.\\DISPLAY%u",
                      static_cast<unsigned>(k));
    return TRUE;
}

BOOL WINAPI SetProcessDPIAware() {
    win32::State().dpiAware = true;
    return TRUE;
}

DWORD WINAPI GetSysColor(int index) {
    switch (index) {
        case COLOR_BTNFACE: return RGB(240, 240, 240);
        case COLOR_WINDOW: return RGB(255, 255, 255);
        case COLOR_HIGHLIGHT: return RGB(0, 120, 215);
        default: return 0;
    }
}
HBRUSH WINAPI GetSysColorBrush(int index) {
    // The value is a distinct number with no brush object behind it; the offset keeps index 0 from
    // giving null.
    return reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(0x1000 + static_cast<unsigned>(index)));
}
