#include "plat_bcg.h"

namespace {
BCGP_VISUAL_THEME& Theme() {
    static BCGP_VISUAL_THEME theme = BCGP_VISUAL_THEME_DEFAULT;
    return theme;
}
}  // namespace

bool g_bBCGPAppExiting = false;

BCGP_VISUAL_THEME BCGPGetCurrentVisualTheme() { return Theme(); }

void CBCGPWinApp::SetVisualTheme(BCGP_VISUAL_THEME theme) { Theme() = theme; }

CBCGPMessageBox::CBCGPMessageBox(const BCGP_MSGBOXPARAMS* params) {
    if (params) params_ = *params;
}

BOOL CBCGPMessageBox::OnInitDialog() { return CBCGPDialog::OnInitDialog(); }

INT_PTR CBCGPMessageBox::DoModal() {
    const MSGBOXPARAMSA& p = params_.params;
    m_hWnd = win32::CreateHeadlessWindow("#32770", p.lpszCaption, p.hwndOwner);
    BOOL ownerWasEnabled = p.hwndOwner ? ::IsWindowEnabled(p.hwndOwner) : FALSE;
    if (p.hwndOwner) ::EnableWindow(p.hwndOwner, FALSE);
    OnInitDialog();
    win32::MessageBoxRecord r;
    r.kind = win32::BoxKind::Kit;
    r.owner = p.hwndOwner;
    r.text = p.lpszText ? p.lpszText : "";
    r.caption = p.lpszCaption ? p.lpszCaption : "";
    r.style = p.dwStyle;
    r.helpId = static_cast<DWORD>(p.dwContextHelpId);
    r.theme = static_cast<int>(BCGPGetCurrentVisualTheme());
    int answer = win32::ShowMessageBox(std::move(r));
    if (p.hwndOwner) ::EnableWindow(p.hwndOwner, ownerWasEnabled);
    ::DestroyWindow(m_hWnd);
    m_hWnd = nullptr;
    return answer;
}

int BCGPMessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    BCGP_MSGBOXPARAMS params;
    params.params.cbSize = 40;
    params.params.hwndOwner = owner;
    params.params.lpszText = text;
    params.params.lpszCaption = caption;
    params.params.dwStyle = type;
    CBCGPMessageBox box(&params);
    return static_cast<int>(box.DoModal());
}

namespace bcg {
void ResetForTests() {
    Theme() = BCGP_VISUAL_THEME_DEFAULT;
    g_bBCGPAppExiting = false;
}
}  // namespace bcg

// ---- controls and windows ---------------------------------------------------------------------
KR_IMPLEMENT_DYNAMIC(CBCGPDialog, CDialog)
KR_IMPLEMENT_DYNAMIC(CBCGPEdit, CWnd)
KR_IMPLEMENT_DYNAMIC(CBCGPListBox, CWnd)
KR_IMPLEMENT_DYNAMIC(CBCGPComboBox, CWnd)
KR_IMPLEMENT_DYNAMIC(CBCGPLineStyleComboBox, CBCGPComboBox)
KR_IMPLEMENT_DYNAMIC(CBCGPButton, CWnd)
KR_IMPLEMENT_DYNAMIC(CBCGPTreeCtrl, CWnd)
KR_IMPLEMENT_DYNAMIC(CBCGPStatic, CWnd)
KR_IMPLEMENT_DYNAMIC(CBCGPGroup, CWnd)
KR_IMPLEMENT_DYNAMIC(CBCGPTabCtrl, CWnd)
KR_IMPLEMENT_DYNAMIC(CBCGPTabWnd, CWnd)
KR_IMPLEMENT_DYNAMIC(CBCGPScrollDialog, CBCGPDialog)

const UINT BCGM_ON_CHANGING_ACTIVE_TAB = WM_USER + 0x3A01;
const UINT BCGM_ONCHANGE_ACTIVE_TAB = WM_USER + 0x3A02;

void CBCGPGroup::EnableCheckBox(BOOL enable, BOOL disableControlsIfUnchecked) {
    m_bCheckBox = enable;
    m_bDisableControls = disableControlsIfUnchecked;
}

void CBCGPGroup::SetCheck(int check, BOOL) {
    m_nCheck = check;
    if (!m_bCheckBox || !m_bDisableControls || !m_hWnd) return;
    // The controls whose rectangles lie inside the frame follow the box.
    RECT frame;
    GetWindowRect(&frame);
    HWND parent = ::GetParent(m_hWnd);
    for (HWND h : win32::WindowsInZOrder()) {
        if (h == m_hWnd || ::GetParent(h) != parent) continue;
        RECT r;
        ::GetWindowRect(h, &r);
        if (r.left >= frame.left && r.right <= frame.right && r.top >= frame.top && r.bottom <= frame.bottom)
            ::EnableWindow(h, check ? TRUE : FALSE);
    }
}

BOOL CBCGPGroup::OnWndMsg(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (m_bCheckBox && m_hWnd) {
        LRESULT r = 0;
        switch (msg) {
            case BM_GETCHECK: r = m_nCheck; break;
            case BM_SETCHECK: SetCheck(static_cast<int>(wParam)); break;
            case BM_CLICK: {
                SetCheck(m_nCheck ? 0 : 1);
                NMHDR n{m_hWnd, static_cast<UINT_PTR>(::GetDlgCtrlID(m_hWnd)), static_cast<UINT>(NM_CLICK)};
                ::SendMessageA(::GetParent(m_hWnd), WM_NOTIFY, n.idFrom, reinterpret_cast<LPARAM>(&n));
                break;
            }
            default: return CWnd::OnWndMsg(msg, wParam, lParam, result);
        }
        if (result) *result = r;
        return TRUE;
    }
    return CWnd::OnWndMsg(msg, wParam, lParam, result);
}

int CBCGPTabCtrl::InsertItem(int index, const char* text) {
    TCITEMA item{};
    item.mask = TCIF_TEXT | TCIF_IMAGE;
    item.pszText = const_cast<char*>(text ? text : "");
    item.iImage = -1;
    return static_cast<int>(SendMessage(TCM_INSERTITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)));
}

BOOL CBCGPTabWnd::Create(CWnd* parent, const RECT& r, UINT id) {
    HWND h = CreateWindowExA(0, "Static", "", WS_CHILD | WS_VISIBLE, r.left, r.top, r.right - r.left,
                             r.bottom - r.top, parent ? parent->m_hWnd : nullptr,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    return h ? SubclassWindow(h) : FALSE;
}

void CBCGPTabWnd::AddTab(CWnd* wnd, const char* label) {
    tabs_.push_back(Tab{wnd, CString(label)});
    if (wnd && wnd->m_hWnd) ::ShowWindow(wnd->m_hWnd, active_ < 0 ? SW_SHOW : SW_HIDE);
    if (active_ < 0) active_ = 0;
}

BOOL CBCGPTabWnd::OnWndMsg(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (msg == TCM_SETCURSEL) {
        const BOOL ok = SetActiveTab(static_cast<int>(wParam));
        if (result) *result = ok ? active_ : -1;
        return TRUE;
    }
    if (msg == TCM_GETCURSEL) {
        if (result) *result = active_;
        return TRUE;
    }
    return CWnd::OnWndMsg(msg, wParam, lParam, result);
}

BOOL CBCGPTabWnd::SetActiveTab(int i) {
    if (i < 0 || i >= GetTabsNum()) return FALSE;
    if (i == active_) return TRUE;
    HWND parent = m_hWnd ? ::GetParent(m_hWnd) : nullptr;
    if (parent && ::SendMessageA(parent, BCGM_ON_CHANGING_ACTIVE_TAB, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(this)))
        return FALSE;
    CWnd* old = GetTabWnd(active_);
    active_ = i;
    if (old && old->m_hWnd) ::ShowWindow(old->m_hWnd, SW_HIDE);
    if (CWnd* now = GetTabWnd(i); now && now->m_hWnd) ::ShowWindow(now->m_hWnd, SW_SHOW);
    if (parent) ::SendMessageA(parent, BCGM_ONCHANGE_ACTIVE_TAB, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(this));
    return TRUE;
}
