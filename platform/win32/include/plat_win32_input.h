// Mouse input of the headless window model: the queued-message record, the mouse wheel and
// scroll bars, cursors, icons, the active window and mouse hooks. A test presses a mouse button
// through win32::MouseButton, which runs the installed hooks before the window hears it.
// Included by plat_win32.h.
#pragma once

struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
};
typedef MSG* LPMSG;

#define WM_NCHITTEST 0x0084
#define WM_NCLBUTTONDOWN 0x00A1
#define WM_NCRBUTTONDOWN 0x00A4
#define WM_RBUTTONDOWN 0x0204
#define WM_MOUSEWHEEL 0x020A
#define WHEEL_DELTA 120
#define GET_WHEEL_DELTA_WPARAM(w) (static_cast<short>(HIWORD(w)))

#define SB_HORZ 0
#define SB_VERT 1
#define SB_LINEUP 0
#define SB_LINEDOWN 1
#define SB_PAGEUP 2
#define SB_PAGEDOWN 3
#define SB_THUMBPOSITION 4
#define SB_THUMBTRACK 5
#define SB_TOP 6
#define SB_BOTTOM 7
#define WS_HSCROLL 0x00100000u
#define WS_VSCROLL 0x00200000u
#define WS_BORDER 0x00800000u
#define WS_DLGFRAME 0x00400000u
#define WS_CAPTION 0x00C00000u
#define WS_CLIPSIBLINGS 0x04000000u
#define WS_CLIPCHILDREN 0x02000000u

// ---- cursors and icons --------------------------------------------------------------------
struct HCURSOR__;
typedef HCURSOR__* HCURSOR;
#define IDC_ARROW MAKEINTRESOURCE(32512)
#define RT_GROUP_ICON MAKEINTRESOURCE(14)
#define IMAGE_ICON 1
#define LR_DEFAULTCOLOR 0
// The system cursors are fixed handles; a module's own cursors are not modelled.
HCURSOR WINAPI LoadCursorA(HINSTANCE instance, LPCSTR name);
HCURSOR WINAPI SetCursor(HCURSOR cursor);
HCURSOR WINAPI GetCursor();
// An icon is the module's icon-group resource of that name; null when the module has none.
HANDLE WINAPI LoadImageA(HINSTANCE instance, LPCSTR name, UINT type, int cx, int cy, UINT flags);

// ---- the active window ---------------------------------------------------------------------
HWND WINAPI GetActiveWindow();
HWND WINAPI SetActiveWindow(HWND wnd);

// ---- hooks ---------------------------------------------------------------------------------
#define WH_MOUSE 7
#define HC_ACTION 0
#define HTNOWHERE 0
#define HTCLIENT 1
#define HTCAPTION 2
#define HTBORDER 18
// The default window procedure answers WM_NCHITTEST (lParam: a screen point, x in the low and y
// in the high signed word) against the window's rectangle: outside HTNOWHERE, on the outer pixel
// of a bordered window HTBORDER, in the top kCaptionHoogte rows inside the border of a window with
// a caption HTCAPTION, else HTCLIENT.
namespace win32 { inline constexpr int kCaptionHoogte = 19; }
struct HHOOK__;
typedef HHOOK__* HHOOK;
typedef LRESULT(CALLBACK* HOOKPROC)(int code, WPARAM wParam, LPARAM lParam);
struct MOUSEHOOKSTRUCT {
    POINT pt;  // screen coordinates
    HWND hwnd;
    UINT wHitTestCode;
    ULONG_PTR dwExtraInfo;
};
// Mouse hooks only; the newest hook is called first.
HHOOK WINAPI SetWindowsHookExA(int idHook, HOOKPROC proc, HINSTANCE module, DWORD threadId);
BOOL WINAPI UnhookWindowsHookEx(HHOOK hook);
LRESULT WINAPI CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam);

namespace win32 {
// A mouse button pressed at a screen point over the window: the mouse hooks hear it first; when
// none of them discards it (a non-zero answer), the window gets the message with the point in
// its client coordinates. True when the window got it.
bool MouseButton(HWND target, UINT msg, POINT screenPoint);
void ResetInput();
}  // namespace win32
