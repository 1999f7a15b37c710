#include <algorithm>
#include <cstring>
#include <list>
#include <map>
#include <memory>

#include "plat_win32.h"

namespace win32 {
namespace {

struct Window {
    std::string className;
    std::string text;
    HWND parent = nullptr;
    WNDPROC proc = nullptr;
    int controlId = 0;
    bool enabled = true;
    std::map<std::string, HANDLE> props;
};

struct WindowState {
    std::list<std::unique_ptr<Window>> zorder;  // front is the top of the Z order
    HWND focus = nullptr;
};

WindowState& State() {
    static WindowState state;
    return state;
}

Window* Find(HWND wnd) {
    for (auto& w : State().zorder)
        if (reinterpret_cast<HWND>(w.get()) == wnd) return w.get();
    return nullptr;
}

int CopyOut(const std::string& s, LPSTR buffer, int size) {
    if (!buffer || size <= 0) return 0;
    int n = static_cast<int>(std::min<size_t>(s.size(), static_cast<size_t>(size - 1)));
    std::memcpy(buffer, s.data(), static_cast<size_t>(n));
    buffer[n] = '\0';
    return n;
}

}  // namespace

HWND CreateHeadlessWindow(LPCSTR className, LPCSTR text, HWND parent, WNDPROC proc, int controlId) {
    auto w = std::make_unique<Window>();
    w->className = className ? className : "";
    w->text = text ? text : "";
    w->parent = parent;
    w->proc = proc;
    w->controlId = controlId;
    HWND h = reinterpret_cast<HWND>(w.get());
    State().zorder.push_front(std::move(w));
    return h;
}

std::vector<HWND> WindowsInZOrder() {
    std::vector<HWND> out;
    for (auto& w : State().zorder) out.push_back(reinterpret_cast<HWND>(w.get()));
    return out;
}

void ResetWindows() {
    State().zorder.clear();
    State().focus = nullptr;
}

}  // namespace win32

using win32::Find;
using win32::Window;

BOOL WINAPI DestroyWindow(HWND wnd) {
    auto& s = win32::State();
    Window* w = Find(wnd);
    if (!w) return FALSE;
    if (w->proc) w->proc(wnd, WM_DESTROY, 0, 0);
    // Children go with their parent.
    std::vector<HWND> children;
    for (auto& c : s.zorder)
        if (c->parent == wnd) children.push_back(reinterpret_cast<HWND>(c.get()));
    for (HWND c : children) DestroyWindow(c);
    if (s.focus == wnd) s.focus = nullptr;
    s.zorder.remove_if([&](const std::unique_ptr<win32::Window>& p) { return p.get() == w; });
    return TRUE;
}

BOOL WINAPI IsWindow(HWND wnd) { return Find(wnd) ? TRUE : FALSE; }

HWND WINAPI GetParent(HWND wnd) {
    Window* w = Find(wnd);
    return w ? w->parent : nullptr;
}

HWND WINAPI GetFocus() { return win32::State().focus; }

HWND WINAPI SetFocus(HWND wnd) {
    HWND old = win32::State().focus;
    if (wnd == nullptr || Find(wnd)) win32::State().focus = wnd;
    return old;
}

HWND WINAPI GetDlgItem(HWND dialog, int id) {
    for (auto& w : win32::State().zorder)
        if (w->parent == dialog && w->controlId == id) return reinterpret_cast<HWND>(w.get());
    return nullptr;
}

int WINAPI GetDlgCtrlID(HWND wnd) {
    Window* w = Find(wnd);
    return w ? w->controlId : 0;
}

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
    w->text = text ? text : "";
    return TRUE;
}

int WINAPI GetClassNameA(HWND wnd, LPSTR buffer, int size) {
    Window* w = Find(wnd);
    if (!w) return 0;
    return win32::CopyOut(w->className, buffer, size);
}

BOOL WINAPI SetWindowPos(HWND wnd, HWND insertAfter, int, int, int, int, UINT flags) {
    auto& s = win32::State();
    Window* w = Find(wnd);
    if (!w) return FALSE;
    if (!(flags & SWP_NOZORDER) && insertAfter == HWND_TOP) {
        auto it = std::find_if(s.zorder.begin(), s.zorder.end(),
                               [&](const std::unique_ptr<win32::Window>& p) { return p.get() == w; });
        s.zorder.splice(s.zorder.begin(), s.zorder, it);
    }
    return TRUE;
}

LRESULT WINAPI SendMessageA(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    Window* w = Find(wnd);
    if (!w) return 0;
    if (msg == WM_SETTEXT) {
        w->text = lParam ? reinterpret_cast<const char*>(lParam) : "";
        return TRUE;
    }
    if (msg == WM_GETTEXT) return win32::CopyOut(w->text, reinterpret_cast<LPSTR>(lParam), static_cast<int>(wParam));
    return w->proc ? w->proc(wnd, msg, wParam, lParam) : 0;
}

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

BOOL WINAPI SetPropA(HWND wnd, LPCSTR name, HANDLE data) {
    Window* w = Find(wnd);
    if (!w || !name) return FALSE;
    w->props[name] = data;
    return TRUE;
}

HANDLE WINAPI GetPropA(HWND wnd, LPCSTR name) {
    Window* w = Find(wnd);
    if (!w || !name) return nullptr;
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
