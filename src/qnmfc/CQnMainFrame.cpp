/*
 * Runs the main window: it creates the bars, answers commands and their updates, builds the
 * caption and follows which pane item is active. Tab changes arrive in OnWndMsg and go through
 * ActivatePane, which keeps m_pActiveItem and tells the previous item that it is being left. Most
 * decisions read the application information, without which OnCreate refuses to make the window.
 * Panes and items are held as plain pointers and are not deleted here.
 */
#include "CQnMainFrame.h"

#include "CCPPath.h"
#include "CCfgUitvoer.h"
#include "CQnApplicationInfo.h"
#include "CQnProjectFile.h"
#include "CQnWinApp.h"
#include "plat_krlib_about.h"

KR_IMPLEMENT_DYNAMIC(CQnBcgToolbar, CBCGPToolBar)
KR_IMPLEMENT_DYNAMIC(CGenPane, CBCGPDockingControlBar)
KR_IMPLEMENT_DYNAMIC(CQnMainFrame, CBCGPFrameWnd)

namespace {
// The ids 34000 to 34006 are also tested as a range in OnCommand and OnUpdateCommand, so a pane
// added outside that range needs both changed.
const UINT kStatusPanes[] = {0, 34000, 34001, 34002, 34003, 34004, 34005, 34006};
constexpr UINT kSecondToolbar = 31000;

CQnWinApp* App() { return dynamic_cast<CQnWinApp*>(AfxGetApp()); }
}  // namespace

CGenPaneItem* CGenPane::GetItem() const {
    if (kind == 1) return item;
    // The index starts at -1, so a tab window without a chosen tab yields null, which callers must
    // expect.
    if (kind == 2 && activeTab >= 0 && activeTab < static_cast<int>(tabItems.size()))
        return tabItems[static_cast<size_t>(activeTab)];
    return nullptr;
}

// ---- creation and closing ---------------------------------------------------------------------

BOOL CQnMainFrame::PreCreateWindow(BCGP_CREATESTRUCT& cs) {
    if (!CBCGPFrameWnd::PreCreateWindow(cs)) return FALSE;
    // Done after the base call, so that the bit is clear whatever the base put into the style.
    cs.style &= ~static_cast<DWORD>(FWS_PREFIXTITLE);
    return TRUE;
}

int CQnMainFrame::OnCreate() {
    // A result of -1 makes the window creation fail.
    if (!QnGetAppInfo()) return -1;
    // QnMainFrame finds the frame through the application's main window, so it is registered here
    // unless another window already is.
    if (CWinApp* app = AfxGetApp(); app && !app->m_pMainWnd) app->m_pMainWnd = this;
    if (!m_wndStatusBar.Create(this) ||
        !m_wndStatusBar.SetIndicators(kStatusPanes, static_cast<int>(sizeof kStatusPanes / sizeof kStatusPanes[0])))
        return -1;
    if (!m_wndToolBar.Create(this, 0, AFX_IDW_TOOLBAR) || !m_wndToolBar2.Create(this, 0, kSecondToolbar)) return -1;
    EnableDocking(CBRS_ALIGN_ANY);
    return 0;
}

BOOL CQnMainFrame::OnCreateClient() {
    if (m_bFixedSize || m_nPreferredWidth <= 0 || m_nPreferredHeight <= 0) return TRUE;
    // The kit scales 96-dpi sizes to the screen; the headless screen has 96 dpi.
    const int cx = m_nPreferredWidth, cy = m_nPreferredHeight;
    RECT r{};
    GetWindowRect(&r);
    const int width = r.right - r.left, height = r.bottom - r.top;
    // A tenth of excess is tolerated: for a preferred width of 800 the limit is 880, so a window
    // 880 wide stays and one 881 wide is resized. Exceeding either limit sets both sizes, while a
    // window that is too small is left alone.
    if (cx * 11 / 10 < width || cy * 11 / 10 < height) ::MoveWindow(m_hWnd, r.left, r.top, cx, cy, TRUE);
    return TRUE;
}

void CQnMainFrame::OnClose() {
    // A minimised window is skipped, so the placement stored earlier is not replaced by that of an
    // icon.
    if (!IsIconic(m_hWnd)) {
        if (CQnApplicationInfo* info = QnGetAppInfo()) {
            WINDOWPLACEMENT p{};
            GetWindowPlacement(&p);
            info->SetMainWindowPlacement(p);
        }
    }
    // Moving the focus to the frame makes the control being edited lose it before closing begins.
    SetFocus();
    CBCGPFrameWnd::OnClose();
}

// ---- commands ---------------------------------------------------------------------------------

BOOL CQnMainFrame::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    switch (id) {
        case 57666:
        case 57670: OnHelpIndex(); return TRUE;
        case 32936: ResetLayout(); return TRUE;
        case 34099: {
            CCfgUitvoer uitvoer(nullptr);  // the output settings, modal without a parent
            uitvoer.DoModal();
            return TRUE;
        }
        case AFX_IDW_TOOLBAR:
        case kSecondToolbar: {
            CQnBcgToolbar& bar = id == AFX_IDW_TOOLBAR ? m_wndToolBar : m_wndToolBar2;
            ShowControlBar(&bar, !bar.IsVisible());
            return TRUE;
        }
        default: break;
    }
    if (id >= 34000 && id <= 34006) return TRUE;  // the status panes: no action
    // The help topic 32930 is not handled here: its lookup lives in the module library.
    return CBCGPFrameWnd::OnCommand(wParam, lParam);
}

bool CQnMainFrame::OnUpdateCommand(CQnCmdUI& ui) {
    CQnApplicationInfo* info = QnGetAppInfo();
    ui.handled = true;
    switch (ui.id) {
        case 57666:
        case 57667:
        case 32930:
        case 32936:
            ui.enabled = true;
            // The update of these four commands also serves to keep the test pane current.
            if (m_pActiveDocument) RefreshStatus(m_pActiveDocument);
            return true;
        case 9:
        case 15101:
        case 32960:
        case 57664: ui.enabled = true; return true;
        case 57600:
        case 57604:
        // Disabled only under a Word link; without application information they stay enabled.
        case 57607: ui.enabled = !(info && info->IsWordLink()); return true;
        case AFX_IDW_TOOLBAR: ui.enabled = true; ui.checked = m_wndToolBar.IsVisible(); return true;
        case kSecondToolbar: ui.enabled = true; ui.checked = m_wndToolBar2.IsVisible(); return true;
        default: break;
    }
    if (ui.id >= 34000 && ui.id <= 34006) {
        ui.enabled = true;
        return true;
    }
    // Taken back for an unknown id, so that the flag agrees with the false result.
    ui.handled = false;
    return false;
}

CString CQnMainFrame::GetToolTipText(UINT command) const {
    CString text;
    GetMessageString(command, text);
    return text;
}

void CQnMainFrame::GetMessageString(UINT command, CString& text) const { text = QnGetMessageString(command); }

void CQnMainFrame::OnHelpIndex() { QnWinHelpMFC(0, 11); }

// ---- status, title, layout --------------------------------------------------------------------

void CQnMainFrame::SetStatusPaneText(UINT paneId, const char* text) {
    m_wndStatusBar.SetPaneText(m_wndStatusBar.CommandToIndex(paneId), text);
}

CString CQnMainFrame::GetStatusPaneText(UINT paneId) const {
    return m_wndStatusBar.GetPaneText(m_wndStatusBar.CommandToIndex(paneId));
}

void CQnMainFrame::RefreshStatus(CQnDocument*) {
    if (KRLIB_GetQuarnTestAuto()) SetStatusPaneText(34006, GetTestInfoText());
}

void CQnMainFrame::UpdateTitle(const CString& pathName) {
    CQnApplicationInfo* info = QnGetAppInfo();
    if (!info) return;
    const char* group = "IDTXT_KOPPELING_FRAMETITEL";
    int text = -1;
    if (info->IsKdoMode())
        text = 0;
    else if (info->IsKdoKleinMode())
        text = 1;
    else if (info->IsWordLink())
        text = 2;
    if (text < 0) {
        // This family keeps its present caption unless one of the three modes above applies.
        if (info->GetProductFamily() == 16) return;
        const CString name = pathName.IsEmpty() ? CString() : CCPPath(pathName, false, false).GetFileName();
        if (!name.IsEmpty()) {
            SetTitle(name);
            return;
        }
        // Without a file name, as for a new document with an empty path, the caption falls back to
        // item 3.
        text = 3;
    }
    SetTitle(GetResTekst(KRLIB_GetTxtLib(), group, text));
}

void CQnMainFrame::ResetLayout() {
    CQnWinApp* app = App();
    if (!app) return;
    app->SetRegistryBase(app->GetRegistryBase("Default"));
    app->LoadState(nullptr, this);
    // Switched back straight after loading, so that state saved later goes to "Current" and the
    // default layout stays as it was.
    app->SetRegistryBase(app->GetRegistryBase("Current"));
}

bool CQnMainFrame::AnyPaneModified() const {
    // Empty slots and panes without an item are passed over.
    for (int i = 0; i < m_arrPanes.GetSize(); ++i)
        if (CGenPaneItem* item = m_arrPanes[i] ? m_arrPanes[i]->GetItem() : nullptr; item && item->IsModified())
            return true;
    return false;
}

// ---- pane tabs --------------------------------------------------------------------------------

BOOL CQnMainFrame::OnWndMsg(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (msg == BCGM_ONCHANGE_ACTIVE_TAB) {
        ActivatePane(static_cast<int>(wParam), reinterpret_cast<CBCGPTabWnd*>(lParam));
        if (result) *result = 0;
        return TRUE;
    }
    return CBCGPFrameWnd::OnWndMsg(msg, wParam, lParam, result);
}

void CQnMainFrame::ActivatePane(int index, CBCGPTabWnd* tabs) {
    CGenPane* pane = tabs ? dynamic_cast<CGenPane*>(tabs->GetTabWnd(index)) : nullptr;
    if (!pane) return;
    switch (pane->kind) {
        case 1:
        case 2: {
            CGenPaneItem* item = pane->GetItem();
            // The old item is notified while it is still the active one, and not at all when the
            // same item is chosen again. A tab pane without an active tab gives null, so the old
            // item is still notified and no item is active afterwards.
            if (item != m_pActiveItem && m_pActiveItem) {
                uint8_t flag = 0;
                m_pActiveItem->Notify(&flag);
            }
            m_pActiveItem = item;
            break;
        }
        // Kinds 3 and 4 only call their hook and leave the active item unchanged.
        case 3: OnPaneValueActivated(pane->value); break;
        case 4: OnPaneActivated(pane); break;
        default: break;
    }
}
