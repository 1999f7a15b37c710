/*
 * Ties window handles to objects and routes window messages to virtual handlers, with dialogs and
 * field exchange on top. Subclassing enters an object in the permanent map and installs one shared
 * window procedure, which finds the object again and passes the message through WindowProc and
 * OnWndMsg to a handler; what is not handled goes to the previous procedure. Other handles get
 * temporary objects that do not own their window. The maps and the current message form one state
 * shared by all windows.
 */
#include <cstdio>
#include <cstdlib>
#include <map>

#include "plat_mfc.h"

const CRuntimeClass CWnd::classCWnd = {"CWnd", sizeof(CWnd), &CObject::classCObject};
const CRuntimeClass CDialog::classCDialog = {"CDialog", sizeof(CDialog), &CWnd::classCWnd};

namespace {

struct CurrentMessage {
    UINT msg = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

struct WndState {
    std::map<HWND, CWnd*> permanent;
    std::map<HWND, CWnd*> temporary;
    CurrentMessage current;
};

// Kept for the whole process (the temporary objects stay reachable until a reset frees them).
WndState& State() {
    // Never destroyed, so a CWnd with static lifetime can still look itself up from its destructor
    // at exit.
    static WndState& state = *new WndState;
    return state;
}

LRESULT CALLBACK AfxWndProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
    CWnd* w = CWnd::FromHandlePermanent(h);
    if (!w) return DefWindowProcA(h, msg, wParam, lParam);
    // Messages nest: a handler may send another message that lands here before it returns.
    // Restoring the saved one lets the outer handler's Default still see its own message.
    CurrentMessage saved = State().current;
    State().current = CurrentMessage{msg, wParam, lParam};
    LRESULT r = w->WindowProc(msg, wParam, lParam);  // the object may be gone afterwards
    State().current = saved;
    return r;
}

}  // namespace

CWnd::~CWnd() {
    // Only the object in the permanent map destroys its window; a temporary one just goes away.
    // Unsubclassing comes first, so the messages sent during destruction no longer reach this
    // half-destroyed object.
    if (m_hWnd && FromHandlePermanent(m_hWnd) == this) {
        HWND h = m_hWnd;
        UnsubclassWindow();
        ::DestroyWindow(h);
    }
}

CWnd* CWnd::FromHandle(HWND h) {
    if (!h) return nullptr;
    if (CWnd* p = FromHandlePermanent(h)) return p;
    auto& map = State().temporary;
    auto it = map.find(h);
    if (it != map.end()) {
        // The object may have let go of its handle through Detach, so it is set again.
        it->second->m_hWnd = h;
        return it->second;
    }
    CWnd* w = new CWnd(h);  // lives as long as the process, like the class library's temporary map
    map[h] = w;
    return w;
}

CWnd* CWnd::FromHandlePermanent(HWND h) {
    auto& map = State().permanent;
    auto it = map.find(h);
    // An entry whose window no longer exists counts as absent, so a stale object is not returned.
    return it == map.end() || !IsWindow(h) ? nullptr : it->second;
}

BOOL CWnd::Attach(HWND h) {
    if (!h || !IsWindow(h)) return FALSE;
    State().permanent[h] = this;
    m_hWnd = h;
    return TRUE;
}

HWND CWnd::Detach() {
    HWND h = m_hWnd;
    auto& map = State().permanent;
    auto it = map.find(h);
    // A temporary object must not remove the entry of the permanent object for the same window.
    if (it != map.end() && it->second == this) map.erase(it);
    m_hWnd = nullptr;
    return h;
}

BOOL CWnd::SubclassWindow(HWND h) {
    // Attach has to come first: once the procedure is replaced, AfxWndProc needs the map entry to
    // find the object.
    if (!Attach(h)) return FALSE;
    PreSubclassWindow();
    WNDPROC old = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(AfxWndProc)));
    // Keeping AfxWndProc as the previous procedure would make DefWindowProc call back into itself
    // without end.
    if (old != AfxWndProc) m_pfnSuper = old;
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
    HWND h = parent ? ::GetDlgItem(parent->m_hWnd, static_cast<int>(id)) : nullptr;
    return h ? SubclassWindow(h) : FALSE;
}

HWND CWnd::UnsubclassWindow() {
    if (m_hWnd && m_pfnSuper) SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    m_pfnSuper = nullptr;
    return Detach();
}

BOOL CWnd::DestroyWindow() {
    if (!m_hWnd) return FALSE;
    return ::DestroyWindow(m_hWnd);
}

CWnd* CWnd::GetDlgItem(int id) const { return FromHandle(::GetDlgItem(m_hWnd, id)); }
CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }

void CWnd::GetWindowText(CString& text) const {
    int n = ::GetWindowTextLengthA(m_hWnd);
    char* buffer = text.GetBuffer(n + 1);
    ::GetWindowTextA(m_hWnd, buffer, n + 1);
    text.ReleaseBuffer();
}

CWnd* CWnd::SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }
CWnd* CWnd::GetFocus() { return FromHandle(::GetFocus()); }

void CWnd::ScreenToClient(RECT* r) const {
    POINT a{r->left, r->top}, b{r->right, r->bottom};
    ::ScreenToClient(m_hWnd, &a);
    ::ScreenToClient(m_hWnd, &b);
    *r = RECT{a.x, a.y, b.x, b.y};
}

void CWnd::ClientToScreen(RECT* r) const {
    POINT a{r->left, r->top}, b{r->right, r->bottom};
    ::ClientToScreen(m_hWnd, &a);
    ::ClientToScreen(m_hWnd, &b);
    *r = RECT{a.x, a.y, b.x, b.y};
}

BOOL CWnd::UpdateData(BOOL saveAndValidate) {
    CDataExchange dx(this, saveAndValidate);
    DoDataExchange(&dx);
    return dx.m_bFailed ? FALSE : TRUE;
}

LRESULT CWnd::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (!OnWndMsg(msg, wParam, lParam, &result)) result = DefWindowProc(msg, wParam, lParam);
    return result;
}

// TRUE means handled, with the reply in result; FALSE makes WindowProc send the message on to
// DefWindowProc. For commands and notifications the handler's own answer decides which it is.
BOOL CWnd::OnWndMsg(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    LRESULT r = 0;
    switch (msg) {
        case WM_COMMAND:
            if (!OnCommand(wParam, lParam)) return FALSE;
            r = 1;
            break;
        case WM_NOTIFY:
            if (!OnNotify(wParam, lParam, &r)) return FALSE;
            break;
        case WM_SETFOCUS: OnSetFocus(FromHandle(reinterpret_cast<HWND>(wParam))); break;
        case WM_KILLFOCUS: OnKillFocus(FromHandle(reinterpret_cast<HWND>(wParam))); break;
        case WM_CHAR: OnChar(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam)); break;
        case WM_DESTROY: OnDestroy(); break;
        // The object may delete itself in here, so the code after the switch uses only locals and
        // the caller's result.
        case WM_NCDESTROY: OnNcDestroy(); break;
        case WM_CLOSE: OnClose(); break;
        case WM_SIZE: OnSize(static_cast<UINT>(wParam), static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam))); break;
        // Coordinates are signed, since a window can lie left of or above the origin: a low word
        // of 0xFFF6 must arrive as -10, not 65526.
        case WM_MOVE: OnMove(static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam))); break;
        case WM_PAINT: OnPaint(); break;
        default: return FALSE;
    }
    if (result) *result = r;
    return TRUE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM) { return OnCmdMsg(LOWORD(wParam), static_cast<SHORT>(HIWORD(wParam))); }

BOOL CWnd::OnNotify(WPARAM, LPARAM, LRESULT*) { return FALSE; }

BOOL CWnd::OnCmdMsg(UINT, int) { return FALSE; }

LRESULT CWnd::DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (m_pfnSuper) return CallWindowProcA(m_pfnSuper, m_hWnd, msg, wParam, lParam);
    return DefWindowProcA(m_hWnd, msg, wParam, lParam);
}

// Passes on the message now in progress with its original parameters, so it makes sense only
// inside a handler reached through AfxWndProc.
LRESULT CWnd::Default() {
    const CurrentMessage& c = State().current;
    return DefWindowProc(c.msg, c.wParam, c.lParam);
}

void CWnd::OnNcDestroy() {
    // Runs first because it still needs the previous procedure and the handle, both cleared below.
    // PostNcDestroy comes last, and nothing here may touch the object after it.
    Default();
    // The window is gone: the object lets go of it, then may delete itself.
    m_pfnSuper = nullptr;
    Detach();
    PostNcDestroy();
}

// ---- data exchange --------------------------------------------------------------------------
void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
    // Later exchanges find the control attached already and leave it alone.
    if (control.m_hWnd) return;
    HWND h = ::GetDlgItem(dx->m_pDlgWnd->m_hWnd, id);
    if (!h || !control.SubclassWindow(h)) dx->Fail();
}

void DDX_Text(CDataExchange* dx, int id, CString& value) {
    HWND h = ::GetDlgItem(dx->m_pDlgWnd->m_hWnd, id);
    if (!h) return;
    if (dx->m_bSaveAndValidate) {
        CWnd::FromHandle(h)->GetWindowText(value);
    } else {
        ::SetWindowTextA(h, value);
    }
}

namespace {
// A number field: written with the format, read back only when the whole text is a number.
template <class T, class Read>
void NumberField(CDataExchange* dx, int id, T& value, const char* format, Read read) {
    HWND h = ::GetDlgItem(dx->m_pDlgWnd->m_hWnd, id);
    if (!h) return;
    char text[64];
    if (dx->m_bSaveAndValidate) {
        ::GetWindowTextA(h, text, sizeof text);
        char* end = nullptr;
        T v = read(text, &end);
        // The text must be a number with nothing after it: an empty field and "12abc" both fail,
        // and value then keeps its old content.
        if (end == text || *end) {
            dx->Fail();
            return;
        }
        value = v;
    } else {
        std::snprintf(text, sizeof text, format, value);
        ::SetWindowTextA(h, text);
    }
}
}  // namespace

void DDX_Text(CDataExchange* dx, int id, int& value) {
    NumberField(dx, id, value, "%d", [](const char* t, char** e) { return static_cast<int>(std::strtol(t, e, 10)); });
}

void DDX_Text(CDataExchange* dx, int id, double& value) {
    // Fifteen significant digits show 0.1 as 0.1; seventeen would show 0.10000000000000001.
    NumberField(dx, id, value, "%.15g", [](const char* t, char** e) { return std::strtod(t, e); });
}

// Passes the button state through unchanged, so a three-state button can also give 2.
void DDX_Check(CDataExchange* dx, int id, int& value) {
    HWND h = ::GetDlgItem(dx->m_pDlgWnd->m_hWnd, id);
    if (!h) return;
    if (dx->m_bSaveAndValidate)
        value = static_cast<int>(::SendMessageA(h, BM_GETCHECK, 0, 0));
    else
        ::SendMessageA(h, BM_SETCHECK, static_cast<WPARAM>(value), 0);
}

// ---- dialogs ----------------------------------------------------------------------------------
CDialog::CDialog(UINT templateId, CWnd* parent)
    : m_lpszTemplateName(MAKEINTRESOURCE(templateId)), m_nIDHelp(templateId), m_pParentWnd(parent) {}

CDialog::CDialog(LPCSTR templateName, CWnd* parent) : m_lpszTemplateName(templateName), m_pParentWnd(parent) {}

INT_PTR CDialog::DoModal() {
    HWND parent = m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr;
    if (!parent && AfxGetMainWnd()) parent = AfxGetMainWnd()->m_hWnd;
    m_bModal = true;
    HWND h = win32::CreateDialogFromTemplate(m_lpszTemplateName, parent, nullptr, 0,
                                             [this](HWND d) { SubclassWindow(d); });
    if (!h) {
        m_bModal = false;
        return -1;
    }
    INT_PTR r = win32::RunModalLoop(h);
    // The loop can end with the window still there, so it is destroyed here. m_bModal is written
    // after that, so a modal dialog must not delete itself when its window goes.
    if (IsWindow(h)) ::DestroyWindow(h);
    m_bModal = false;
    return r;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) { return Create(MAKEINTRESOURCE(templateId), parent); }

BOOL CDialog::Create(LPCSTR templateName, CWnd* parent) {
    if (parent) m_pParentWnd = parent;
    return CreateOnHandle(templateName, parent ? parent->m_hWnd : nullptr);
}

BOOL CDialog::CreateOnHandle(LPCSTR templateName, HWND parent) {
    m_lpszTemplateName = templateName;
    m_bModal = false;
    HWND h = win32::CreateDialogFromTemplate(templateName, parent, nullptr, 0, [this](HWND d) { SubclassWindow(d); });
    return h ? TRUE : FALSE;
}

void CDialog::EndDialog(int result) {
    if (m_hWnd) ::EndDialog(m_hWnd, result);
}

// Copies the member values into the controls. Returning TRUE lets the system set the initial
// focus.
BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

// Closes without reading the fields, so invalid input cannot block cancelling.
void CDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialog::OnWndMsg(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (msg == WM_INITDIALOG) {
        BOOL r = OnInitDialog();
        if (result) *result = r;
        return TRUE;
    }
    return CWnd::OnWndMsg(msg, wParam, lParam, result);
}

BOOL CDialog::OnCmdMsg(UINT id, int code) {
    if (code != BN_CLICKED) return FALSE;
    if (id == IDOK) {
        OnOK();
        return TRUE;
    }
    if (id == IDCANCEL) {
        OnCancel();
        return TRUE;
    }
    return FALSE;
}

namespace mfc {
void ResetWindowMaps() {
    // Permanent objects are only forgotten, not deleted. The temporary ones are deleted, each with
    // its handle cleared first so that its destructor leaves the window alone; pointers to them
    // from FromHandle are invalid afterwards.
    State().permanent.clear();
    for (auto& [h, w] : State().temporary) {
        w->m_hWnd = nullptr;
        delete w;
    }
    State().temporary.clear();
    State().current = CurrentMessage{};
}
}  // namespace mfc
