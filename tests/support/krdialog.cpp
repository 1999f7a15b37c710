/*
 * Helpers for dialog tests: some build control descriptions and templates in memory, one runs a
 * dialog with a prepared script, and the rest read a control's state back by its number. The
 * builders all start from the same basic control and add a class, text or style. The readers
 * search all descendants, so a control on a nested page is found from the outer window too.
 */
#include "krdialog.h"

namespace krtest {

// The base for the other builders, which pass their own window class. Whatever the class, the
// control is a visible child and a tab stop.
win32::DialogControl Edit(int id, int x, int y, int cx, int cy, const char* cls) {
    win32::DialogControl c;
    c.className = cls;
    c.id = id;
    c.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
    c.x = x;
    c.y = y;
    c.cx = cx;
    c.cy = cy;
    return c;
}

win32::DialogControl Button(int id, const char* text, DWORD style) {
    win32::DialogControl c = Edit(id, 10, 200, 50, 14, "Button");
    c.text = text;
    c.style |= style;
    return c;
}

win32::DialogControl CheckBox(int id) { return Button(id, "", BS_AUTOCHECKBOX); }

// Pass true for the first button of a group only. WS_GROUP starts a new group, so setting it on
// each button would stop a click from clearing the others.
win32::DialogControl Radio(int id, bool firstOfGroup) {
    return Button(id, "", BS_AUTORADIOBUTTON | (firstOfGroup ? WS_GROUP : 0u));
}

// With dropDown the user can also type a text; without it only a list item can be chosen.
win32::DialogControl Combo(int id, bool dropDown) {
    win32::DialogControl c = Edit(id, 10, 40, 80, 100, "ComboBox");
    c.style |= dropDown ? CBS_DROPDOWN : CBS_DROPDOWNLIST;
    return c;
}

win32::DialogControl ListBox(int id) { return Edit(id, 10, 60, 80, 60, "ListBox"); }

win32::DialogControl Static(int id, const char* text) {
    win32::DialogControl c = Edit(id, 10, 120, 200, 14, "Static");
    c.text = text;
    return c;
}

win32::DialogControl Tab(int id, int x, int y, int cx, int cy) { return Edit(id, x, y, cx, cy, "SysTabControl32"); }

win32::DialogControl Spin(int id) { return Edit(id, 100, 10, 12, 14, "msctls_updown32"); }

win32::DialogTemplate Template(std::vector<win32::DialogControl> controls, bool okCancel, bool child) {
    win32::DialogTemplate t;
    t.controls = std::move(controls);
    // OK and Cancel go behind the caller's controls, so the first of those stays first in the tab
    // order and gets the initial focus.
    if (okCancel) {
        t.controls.push_back(Button(IDOK, "OK", BS_DEFPUSHBUTTON));
        t.controls.push_back(Button(IDCANCEL, "Annuleren"));
    }
    // Replaces the template's style as a whole and does not add to it.
    if (child) t.style = WS_CHILD;
    return t;
}

INT_PTR RunModal(CDialog& dialog, std::vector<win32::DialogAction> script) {
    // Must be queued first, because DoModal does not return until the dialog has ended.
    win32::ScriptModalLoop(std::move(script));
    return dialog.DoModal();
}

std::string Text(HWND window, int id) {
    // Text beyond 1599 characters is cut off. The zeroed buffer gives an empty string when nothing
    // is written.
    char buffer[1600] = {0};
    GetWindowTextA(win32::FindDescendant(window, id), buffer, sizeof buffer);
    return buffer;
}

int Checked(HWND window, int id) {
    return static_cast<int>(SendMessageA(win32::FindDescendant(window, id), BM_GETCHECK, 0, 0));
}

int Selection(HWND window, int id) {
    HWND c = win32::FindDescendant(window, id);
    char cls[32] = {0};
    GetClassNameA(c, cls, sizeof cls);
    std::string k = cls;
    // Lower-cased because window class names compare without case. A class that is neither list
    // box nor tab is asked as a combo box.
    for (char& ch : k) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (k == "listbox") return static_cast<int>(SendMessageA(c, LB_GETCURSEL, 0, 0));
    if (k == "systabcontrol32") return static_cast<int>(SendMessageA(c, TCM_GETCURSEL, 0, 0));
    return static_cast<int>(SendMessageA(c, CB_GETCURSEL, 0, 0));
}

bool Enabled(HWND window, int id) { return IsWindowEnabled(win32::FindDescendant(window, id)) != FALSE; }

bool HasFocus(HWND window, int id) {
    HWND c = win32::FindDescendant(window, id);
    // The null check matters: GetFocus gives null when no window has the focus, and a control that
    // was not found would then seem to have it.
    return c && GetFocus() == c;
}

}  // namespace krtest
