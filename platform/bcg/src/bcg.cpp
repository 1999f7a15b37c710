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
    BOOL ownerWasEnabled = p.hwndOwner ? IsWindowEnabled(p.hwndOwner) : FALSE;
    if (p.hwndOwner) EnableWindow(p.hwndOwner, FALSE);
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
    if (p.hwndOwner) EnableWindow(p.hwndOwner, ownerWasEnabled);
    DestroyWindow(m_hWnd);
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
