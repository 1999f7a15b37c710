/*
 * Simulated mouse input is delivered by direct calls, next to small records of the cursor and the
 * active window. MouseButton calls the newest hook, which can hand the event to older ones through
 * CallNextHookEx, and sends the message to the window if that hook returns 0. All of it shares one
 * InputState, where the index of the hook being called tells CallNextHookEx where to go on.
 */
#include <algorithm>
#include <vector>

#include "globalmem_table.h"
#include "plat_win32.h"

namespace win32 {
namespace {

struct Hook {
    HHOOK handle;
    HOOKPROC proc;
};

struct InputState {
    std::vector<Hook> hooks;  // newest first
    // Starts at 1 so that no hook gets a null handle, which would read as failure.
    uintptr_t nextHook = 1;
    HWND active = nullptr;
    HCURSOR cursor = nullptr;
    size_t running = 0;  // the hook being called
};

InputState& S() {
    static InputState s;
    return s;
}

}  // namespace

bool MouseButton(HWND target, UINT msg, POINT screenPoint) {
    if (!IsWindow(target)) return false;
    MOUSEHOOKSTRUCT data{screenPoint, target, HTCLIENT, 0};
    if (!S().hooks.empty()) {
        // A hook may itself call MouseButton. The nested event starts again at the newest hook,
        // and the outer position is put back afterwards.
        size_t saved = S().running;
        S().running = 0;
        LRESULT r = S().hooks.front().proc(HC_ACTION, msg, reinterpret_cast<LPARAM>(&data));
        S().running = saved;
        if (r != 0) return false;
    }
    // Checked again because a hook may have destroyed the window.
    if (!IsWindow(target)) return false;
    POINT p = screenPoint;
    ScreenToClient(target, &p);
    SendMessageA(target, msg, 0, MAKELPARAM(p.x, p.y));
    return true;
}

void ResetInput() { S() = InputState{}; }

}  // namespace win32

HCURSOR WINAPI LoadCursorA(HINSTANCE instance, LPCSTR name) {
    if (instance || !IS_INTRESOURCE(name)) return nullptr;
    // The resource number itself serves as the handle, so loading the same cursor twice gives
    // equal handles.
    return reinterpret_cast<HCURSOR>(const_cast<char*>(name));
}

HCURSOR WINAPI SetCursor(HCURSOR cursor) {
    HCURSOR old = win32::S().cursor;
    win32::S().cursor = cursor;
    return old;
}

HCURSOR WINAPI GetCursor() { return win32::S().cursor; }

HANDLE WINAPI LoadImageA(HINSTANCE instance, LPCSTR name, UINT type, int, int, UINT) {
    if (type != IMAGE_ICON || !instance) return nullptr;
    return reinterpret_cast<HANDLE>(FindResourceA(instance, name, RT_GROUP_ICON));
}

HWND WINAPI GetActiveWindow() {
    HWND a = win32::S().active;
    // Checked on reading, so a window destroyed while active is reported as null.
    return IsWindow(a) ? a : nullptr;
}

HWND WINAPI SetActiveWindow(HWND wnd) {
    HWND old = GetActiveWindow();
    if (wnd && !IsWindow(wnd)) return old;
    win32::S().active = wnd;
    return old;
}

HHOOK WINAPI SetWindowsHookExA(int idHook, HOOKPROC proc, HINSTANCE, DWORD) {
    if (idHook != WH_MOUSE || !proc) return nullptr;
    HHOOK h = reinterpret_cast<HHOOK>(win32::S().nextHook++);
    win32::S().hooks.insert(win32::S().hooks.begin(), win32::Hook{h, proc});
    return h;
}

BOOL WINAPI UnhookWindowsHookEx(HHOOK hook) {
    auto& v = win32::S().hooks;
    auto it = std::find_if(v.begin(), v.end(), [&](const win32::Hook& k) { return k.handle == hook; });
    if (it == v.end()) return FALSE;
    v.erase(it);
    return TRUE;
}

// The handle is not needed: the next hook is the one after the hook being called.
LRESULT WINAPI CallNextHookEx(HHOOK, int code, WPARAM wParam, LPARAM lParam) {
    auto& s = win32::S();
    // With three hooks, the newest runs at 0 and passes on to 1, then 2; from there next is 3 and
    // the chain ends with 0.
    size_t next = s.running + 1;
    if (next >= s.hooks.size()) return 0;
    size_t saved = s.running;
    s.running = next;
    LRESULT r = s.hooks[next].proc(code, wParam, lParam);
    s.running = saved;
    return r;
}
