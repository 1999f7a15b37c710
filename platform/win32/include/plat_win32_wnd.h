// Headless window model: window classes, child controls with their state, synchronous message
// dispatch, dialogs from templates defined in code, and modal loops that play a script of user
// actions. Nothing ever waits for a person: a modal loop whose script has run out ends with the
// dialog's default button. Included by plat_win32.h.
#pragma once

// ---- geometry ------------------------------------------------------------------------------
struct RECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};
typedef RECT* LPRECT;
struct POINT {
    LONG x;
    LONG y;
};
struct SIZE {
    LONG cx;
    LONG cy;
};
struct HMONITOR__;
typedef HMONITOR__* HMONITOR;
struct HMENU__;
typedef HMENU__* HMENU;
struct HFONT__;
typedef HFONT__* HFONT;
struct HBRUSH__;
typedef HBRUSH__* HBRUSH;
struct HDC__;
typedef HDC__* HDC;
typedef WORD ATOM;

#define MAKELONG(a, b) (static_cast<LONG>((static_cast<DWORD>(static_cast<WORD>(a))) | (static_cast<DWORD>(static_cast<WORD>(b)) << 16)))
#define MAKEWPARAM(l, h) (static_cast<WPARAM>(static_cast<DWORD>(MAKELONG(l, h))))
#define MAKELPARAM(l, h) (static_cast<LPARAM>(static_cast<DWORD>(MAKELONG(l, h))))

// ---- messages ------------------------------------------------------------------------------
#define WM_CREATE 0x0001
#define WM_MOVE 0x0003
#define WM_SIZE 0x0005
#define WM_ACTIVATE 0x0006
#define WM_SETFOCUS 0x0007
#define WM_KILLFOCUS 0x0008
#define WM_ENABLE 0x000A
#define WM_GETTEXTLENGTH 0x000E
#define WM_PAINT 0x000F
#define WM_SHOWWINDOW 0x0018
#define WM_SETFONT 0x0030
#define WM_GETFONT 0x0031
#define WM_NOTIFY 0x004E
#define WM_NCDESTROY 0x0082
#define WM_KEYDOWN 0x0100
#define WM_CHAR 0x0102
#define WM_HSCROLL 0x0114
#define WM_VSCROLL 0x0115
#define WM_CTLCOLORSTATIC 0x0138
#define WM_MOUSEMOVE 0x0200
#define WM_LBUTTONDOWN 0x0201
#define WM_LBUTTONUP 0x0202
#define WA_INACTIVE 0
#define SIZE_RESTORED 0
#define SIZE_MINIMIZED 1
#define SIZE_MAXIMIZED 2

#define DM_GETDEFID (WM_USER + 0)
#define DM_SETDEFID (WM_USER + 1)
#define DC_HASDEFID 0x534B

#define EM_GETSEL 0x00B0
#define EM_SETSEL 0x00B1
#define EM_SCROLLCARET 0x00B7
#define EM_GETMODIFY 0x00B8
#define EM_SETMODIFY 0x00B9
#define EM_LIMITTEXT 0x00C5
#define EM_SETLIMITTEXT EM_LIMITTEXT
#define EM_SETREADONLY 0x00CF
#define EM_GETLIMITTEXT 0x00D5
#define EN_SETFOCUS 0x0100
#define EN_KILLFOCUS 0x0200
#define EN_CHANGE 0x0300

#define BM_GETCHECK 0x00F0
#define BM_SETCHECK 0x00F1
#define BM_CLICK 0x00F5
#define BST_UNCHECKED 0
#define BST_CHECKED 1
#define BN_CLICKED 0

#define CB_ERR (-1)
#define CB_GETEDITSEL 0x0140
#define CB_LIMITTEXT 0x0141
#define CB_SETEDITSEL 0x0142
#ifndef CB_ADDSTRING
#define CB_ADDSTRING 0x0143
#define CB_RESETCONTENT 0x014B
#define CB_SETITEMDATA 0x0151
#endif
#define CB_DELETESTRING 0x0144
#define CB_GETCOUNT 0x0146
#define CB_GETCURSEL 0x0147
#define CB_GETLBTEXT 0x0148
#define CB_GETLBTEXTLEN 0x0149
#define CB_INSERTSTRING 0x014A
#define CB_FINDSTRING 0x014C
#define CB_SELECTSTRING 0x014D
#define CB_SETCURSEL 0x014E
#define CB_GETITEMDATA 0x0150
#define CB_FINDSTRINGEXACT 0x0158
#define CBN_SELCHANGE 1
#define CBN_SETFOCUS 3
#define CBN_KILLFOCUS 4
#define CBN_EDITCHANGE 5

#define LB_ERR (-1)
#define LB_ADDSTRING 0x0180
#define LB_INSERTSTRING 0x0181
#define LB_DELETESTRING 0x0182
#define LB_RESETCONTENT 0x0184
#define LB_SETCURSEL 0x0186
#define LB_GETCURSEL 0x0188
#define LB_GETTEXT 0x0189
#define LB_GETTEXTLEN 0x018A
#define LB_GETCOUNT 0x018B
#define LB_SELECTSTRING 0x018C
#define LB_FINDSTRING 0x018F
#define LB_SETHORIZONTALEXTENT 0x0194
#define LB_GETITEMDATA 0x0199
#define LB_SETITEMDATA 0x019A
#define LB_FINDSTRINGEXACT 0x01A2
#define LBN_SELCHANGE 1

#define TCM_GETITEMCOUNT 0x1304
#define TCM_INSERTITEMA 0x1307
#define TCM_DELETEALLITEMS 0x1309
#define TCM_GETCURSEL 0x130B
#define TCM_SETCURSEL 0x130C
#define TCM_ADJUSTRECT 0x1328
#define TCN_SELCHANGE (-551)
#define TCN_SELCHANGING (-552)
#define TCIF_TEXT 0x0001
#define TCIF_IMAGE 0x0002

#define UDM_SETRANGE (WM_USER + 101)
#define UDM_GETRANGE (WM_USER + 102)
#define UDM_SETPOS (WM_USER + 103)
#define UDM_GETPOS (WM_USER + 104)

#define NM_CLICK (-2)
#define NM_DBLCLK (-3)
#define TVN_SELCHANGEDA (-402)

#define VK_BACK 0x08
#define VK_TAB 0x09
#define VK_RETURN 0x0D
#define VK_ESCAPE 0x1B

// ---- styles, window data -------------------------------------------------------------------
#define WS_CHILD 0x40000000u
#define WS_VISIBLE 0x10000000u
#define WS_DISABLED 0x08000000u
#define WS_GROUP 0x00020000u
#define WS_TABSTOP 0x00010000u
#define ES_READONLY 0x0800u
#define BS_PUSHBUTTON 0x0u
#define BS_DEFPUSHBUTTON 0x1u
#define BS_CHECKBOX 0x2u
#define BS_AUTOCHECKBOX 0x3u
#define BS_RADIOBUTTON 0x4u
#define BS_GROUPBOX 0x7u
#define BS_AUTORADIOBUTTON 0x9u
#define BS_TYPEMASK 0xFu
#define CBS_DROPDOWN 0x2u
#define CBS_DROPDOWNLIST 0x3u
#define CBS_OWNERDRAWFIXED 0x10u
#define WS_POPUP 0x80000000u

#define GWLP_WNDPROC (-4)
#define GWL_WNDPROC GWLP_WNDPROC
#define GWL_ID (-12)
#define GWL_STYLE (-16)
#define GWL_EXSTYLE (-20)
#define WS_EX_LAYOUTRTL 0x00400000L

#define GW_HWNDFIRST 0
#define GW_HWNDLAST 1
#define GW_HWNDNEXT 2
#define GW_HWNDPREV 3
#define GW_OWNER 4
#define GW_CHILD 5
#define GWLP_USERDATA (-21)
#define GWL_USERDATA GWLP_USERDATA
#define DWLP_MSGRESULT 0
#define DWL_MSGRESULT DWLP_MSGRESULT
#define DWLP_DLGPROC 4
#define DWLP_USER 8
#define DWL_USER DWLP_USER

#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_NORMAL 1
#define SW_SHOWMINIMIZED 2
#define SW_MAXIMIZE 3
#define SW_SHOW 5
#define SW_MINIMIZE 6
#define SW_RESTORE 9
#define SWP_NOACTIVATE 0x0010
#define SWP_SHOWWINDOW 0x0040

#define SM_CXSCREEN 0
#define SM_CYSCREEN 1
#define SM_XVIRTUALSCREEN 76
#define SM_YVIRTUALSCREEN 77
#define SM_CXVIRTUALSCREEN 78
#define SM_CYVIRTUALSCREEN 79
#define SM_CMONITORS 80
#define MONITOR_DEFAULTTONULL 0
#define MONITOR_DEFAULTTOPRIMARY 1
#define MONITOR_DEFAULTTONEAREST 2
#define COLOR_BTNFACE 15
#ifndef COLOR_WINDOW
#define COLOR_WINDOW 5
#endif
#ifndef COLOR_HIGHLIGHT
#define COLOR_HIGHLIGHT 13
#endif
#define COLOR_WINDOWTEXT 8

struct NMHDR {
    HWND hwndFrom;
    UINT_PTR idFrom;
    UINT code;
};

struct TCITEMA {
    UINT mask;
    DWORD dwState;
    DWORD dwStateMask;
    LPSTR pszText;
    int cchTextMax;
    int iImage;
    LPARAM lParam;
};

typedef INT_PTR(CALLBACK* DLGPROC)(HWND, UINT, WPARAM, LPARAM);

struct WNDCLASSA {
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HANDLE hCursor;
    HBRUSH hbrBackground;
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
};

// ---- classes and windows -------------------------------------------------------------------
// The system classes "Edit", "Static", "Button", "ComboBox", "ListBox", "SysTabControl32",
// "SysTreeView32", "msctls_updown32" and "#32770" (dialogs) are known from the start; class
// names compare without case.
ATOM WINAPI RegisterClassA(const WNDCLASSA* wc);
BOOL WINAPI UnregisterClassA(LPCSTR className, HINSTANCE instance);
BOOL WINAPI GetClassInfoA(HINSTANCE instance, LPCSTR className, WNDCLASSA* wc);
HWND WINAPI CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR text, DWORD style, int x, int y, int cx, int cy,
                            HWND parent, HMENU idOrMenu, HINSTANCE instance, LPVOID param);
LRESULT WINAPI DefWindowProcA(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT WINAPI CallWindowProcA(WNDPROC proc, HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam);
// Posted messages wait in a queue that the modal loops (and win32::PumpMessages) deliver.
BOOL WINAPI PostMessageA(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT WINAPI SendDlgItemMessageA(HWND dialog, int id, UINT msg, WPARAM wParam, LPARAM lParam);
LONG_PTR WINAPI GetWindowLongPtrA(HWND wnd, int index);
LONG_PTR WINAPI SetWindowLongPtrA(HWND wnd, int index, LONG_PTR value);
LONG WINAPI GetWindowLongA(HWND wnd, int index);
LONG WINAPI SetWindowLongA(HWND wnd, int index, LONG value);
BOOL WINAPI ShowWindow(HWND wnd, int command);
BOOL WINAPI IsWindowVisible(HWND wnd);
BOOL WINAPI IsZoomed(HWND wnd);
BOOL WINAPI IsIconic(HWND wnd);
BOOL WINAPI IsChild(HWND parent, HWND wnd);
// GW_CHILD: the child at the top of the Z order; GW_HWNDFIRST/LAST/NEXT/PREV among the window's
// siblings (windows of the same parent), GW_OWNER the owner of a top-level window.
HWND WINAPI GetWindow(HWND wnd, UINT command);
// The desktop: GW_CHILD gives the first top-level window (see the shared windows below).
HWND WINAPI GetDesktopWindow();

// The data of WM_COPYDATA.
struct COPYDATASTRUCT {
    ULONG_PTR dwData;
    DWORD cbData;
    void* lpData;
};
HWND WINAPI SetParent(HWND wnd, HWND parent);
BOOL WINAPI MoveWindow(HWND wnd, int x, int y, int cx, int cy, BOOL repaint);
// Window rectangles are screen coordinates; a child's position is kept in its parent's client
// coordinates, and a window has no frame (its client area is its whole rectangle). A window with
// WS_EX_LAYOUTRTL counts its client x from its right edge.
BOOL WINAPI GetWindowRect(HWND wnd, RECT* rect);
BOOL WINAPI GetClientRect(HWND wnd, RECT* rect);
BOOL WINAPI ScreenToClient(HWND wnd, POINT* point);
BOOL WINAPI ClientToScreen(HWND wnd, POINT* point);
BOOL WINAPI InvalidateRect(HWND wnd, const RECT* rect, BOOL erase);
BOOL WINAPI UpdateWindow(HWND wnd);
UINT WINAPI GetDlgItemTextA(HWND dialog, int id, LPSTR buffer, int size);
BOOL WINAPI SetDlgItemTextA(HWND dialog, int id, LPCSTR text);
BOOL WINAPI CheckDlgButton(HWND dialog, int id, UINT check);
UINT WINAPI IsDlgButtonChecked(HWND dialog, int id);
BOOL WINAPI MessageBeep(UINT type);
int WINAPI GetSystemMetrics(int index);
HMONITOR WINAPI MonitorFromRect(const RECT* rect, DWORD flags);

// The monitors of the display model, in order (handle i + 1 for monitor i; the first is primary).
// The clipping rectangle and the device context are not used: every monitor is reported.
typedef BOOL(CALLBACK* MONITORENUMPROC)(HMONITOR, HDC, LPRECT, LPARAM);
BOOL WINAPI EnumDisplayMonitors(HDC dc, const RECT* clip, MONITORENUMPROC proc, LPARAM data);
#define CCHDEVICENAME 32
#define MONITORINFOF_PRIMARY 0x00000001
struct MONITORINFO {
    DWORD cbSize;
    RECT rcMonitor;
    RECT rcWork;
    DWORD dwFlags;
};
struct MONITORINFOEXA : MONITORINFO {
    char szDevice[CCHDEVICENAME];
};
// Fills the basic (cbSize sizeof MONITORINFO) or the extended record; the work area is the
// whole monitor (the model has no task bar) and the device is "\\.\DISPLAY<n>".
BOOL WINAPI GetMonitorInfoA(HMONITOR monitor, MONITORINFO* info);
// Makes the process DPI-aware for the rest of its life; the model's scale is 96 dots per inch.
BOOL WINAPI SetProcessDPIAware();
DWORD WINAPI GetSysColor(int index);
HBRUSH WINAPI GetSysColorBrush(int index);

// ---- dialogs --------------------------------------------------------------------------------
HWND WINAPI CreateDialogParamA(HINSTANCE instance, LPCSTR templateName, HWND parent, DLGPROC proc, LPARAM param);
INT_PTR WINAPI DialogBoxParamA(HINSTANCE instance, LPCSTR templateName, HWND parent, DLGPROC proc, LPARAM param);
BOOL WINAPI EndDialog(HWND dialog, INT_PTR result);
// The dialog manager's procedure: calls the dialog procedure and does the default handling
// (WM_CLOSE sends IDCANCEL, DM_GETDEFID answers the default push button).
LRESULT WINAPI DefDlgProcA(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);

namespace win32 {

// One control of a dialog template: class, id, text, style and rectangle in dialog pixels.
struct DialogControl {
    std::string className;
    int id = 0;
    std::string text;
    DWORD style = WS_CHILD | WS_VISIBLE;
    int x = 0, y = 0, cx = 0, cy = 0;
};
// A dialog template defined in code.
struct DialogTemplate {
    std::string caption;
    int cx = 400, cy = 300;
    DWORD style = 0;
    std::vector<DialogControl> controls;
};
// Templates are registered by resource name or number (MAKEINTRESOURCE), for every module.
void RegisterDialogTemplate(LPCSTR name, DialogTemplate dialog);
const DialogTemplate* FindDialogTemplate(LPCSTR name);
// Creates the dialog window and its controls; `beforeInit` runs before WM_INITDIALOG (the class
// library attaches its object there).
HWND CreateDialogFromTemplate(LPCSTR name, HWND parent, DLGPROC proc, LPARAM param,
                              const std::function<void(HWND)>& beforeInit = nullptr);

// One scripted user action.
struct DialogAction {
    enum Kind { Type, SetText, Click, Select, SelectTab, Focus, Enter, Escape, Close, Call };
    Kind kind = Call;
    int id = 0;               // the control, sought among all descendants of the dialog
    std::string text;         // Type, SetText
    int index = 0;            // Select, SelectTab
    std::function<void(HWND)> call;  // Call: runs with the dialog window
};
DialogAction ActType(int id, std::string text);      // focus, select all, type each character
DialogAction ActSetText(int id, std::string text);   // focus, then paste the text (modified, no key filter)
DialogAction ActClick(int id);                       // focus the button; when it keeps the focus, click it
DialogAction ActSelect(int id, int index);           // focus the list or combo, select the item
DialogAction ActSelectTab(int tabId, int index);     // click a tab: TCN_SELCHANGING, then TCN_SELCHANGE
DialogAction ActFocus(int id);
DialogAction ActEnter();
DialogAction ActEscape();
DialogAction ActClose();
DialogAction ActCall(std::function<void(HWND)> call);
// Scripts for the next modal loops, one per loop in order; a loop without a script of its own
// plays an empty one.
void ScriptModalLoop(std::vector<DialogAction> actions);
// Plays one action on the dialog now (the test helper uses it on modeless dialogs).
void PlayAction(HWND dialog, const DialogAction& action);
// The modal loop of a dialog window: disables the owner, plays the script, delivers posted
// messages; when the script has run out it presses the default button, then Cancel, and ends the
// dialog with IDCANCEL when it still has not ended. Answers the result of EndDialog.
INT_PTR RunModalLoop(HWND dialog);
bool IsDialogEnded(HWND dialog);
// Delivers the posted messages (and answers the requests of other processes to shared windows).
void PumpMessages();
// The properties of a window of this process.
std::map<std::string, HANDLE> WindowProperties(HWND wnd);

// ---- windows shared with the other processes of the user ----
// A shared top-level window is listed, with its properties as they are when it is shared, in the
// folder $KR_VENSTER_DIR (else quarnel-<uid>-vensters in the folder of the named semaphores).
// Other processes find it among the desktop's children after their own top-level windows and
// reach it with SendMessageA: WM_COPYDATA carries its data by value (at most 1 MiB), other
// messages their two parameters as numbers. Requests are answered on the thread that calls
// PumpMessages or ServeSharedWindows; a sender waits up to 30 s for the answer (0 after that).
inline HWND const kDesktop = reinterpret_cast<HWND>(static_cast<intptr_t>(-0x1000));
bool ShareWindow(HWND wnd);  // again after a property changed
void UnshareWindow(HWND wnd);
// Waits up to ms for requests of other processes and answers them; the number answered.
int ServeSharedWindows(DWORD ms);
HWND FirstSharedWindowOfOthers();
HWND NextSharedWindowOfOthers(HWND wnd);
bool IsSharedWindowOfOthers(HWND wnd);
HANDLE SharedWindowProp(HWND wnd, LPCSTR name);
LRESULT SendToSharedWindow(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam);
// The control with that id among the descendants of the window (a visible one first).
HWND FindDescendant(HWND wnd, int id);
int BeepCount();
// Monitors as screen rectangles, the primary first (one 1920 x 1080 monitor by default).
void SetMonitorsForTests(const std::vector<RECT>& monitors);

}  // namespace win32
