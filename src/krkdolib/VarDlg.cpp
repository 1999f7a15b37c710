#include "VarDlg.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "QnNumEdit.h"
#include "QnTabel.h"
#include "QnWinServices.h"
#include "plat_krlib.h"

KR_IMPLEMENT_DYNAMIC(CQnvarDialog, CBCGPDialog)
KR_IMPLEMENT_DYNAMIC(CQnvarChildDialog, CBCGPDialog)
KR_IMPLEMENT_DYNAMIC(CQnWin32Dialog, CBCGPDialog)

namespace {

const char kAppData[] = "APPDATA";

void CopyAppData(HWND from, HWND to) {
    if (HANDLE h = GetPropA(from, kAppData)) SetPropA(to, kAppData, h);
}

QnVarTabDef* OwnDef(HWND w) { return reinterpret_cast<QnVarTabDef*>(GetWindowLongPtrA(w, GWLP_USERDATA)); }

QnVarPageDef* ShownEntry(QnVarTabDef* def) {
    if (!def || !def->pages || def->shownPage < 0 || def->shownPage >= def->pageCount) return nullptr;
    return &def->pages[def->shownPage];
}


}  // namespace

// ---- the host ---------------------------------------------------------------------------------

CQnvarDialog::CQnvarDialog(QnVarTabDef* def, UINT templateId, CWnd* parent, BOOL followParent, BOOL tableFillsPage)
    : CBCGPDialog(templateId, parent),
      m_pDef(def),
      m_pTab(new CBCGPTabCtrl),
      m_bFollowParent(followParent),
      m_bTableFillsPage(tableFillsPage) {
    if (m_pDef) m_pDef->host = this;
    EnableVisualManagerStyle(TRUE, TRUE);
}

CQnvarDialog::~CQnvarDialog() {
    // A window that outlives its object is destroyed first, through the engine's own handling.
    if (m_hWnd && IsWindow(m_hWnd) && CWnd::FromHandlePermanent(m_hWnd) == this) ::DestroyWindow(m_hWnd);
    if (m_pDef) {
        for (int i = 0; m_pDef->pages && i < m_pDef->pageCount; ++i) {
            delete m_pDef->pages[i].page;
            m_pDef->pages[i].page = nullptr;
        }
        if (m_pDef->host == this) m_pDef->host = nullptr;
    }
    delete m_pTab;
}

void CQnvarDialog::OnEnterKey() {
    QnVarPageDef* entry = ShownEntry(m_pDef);
    HWND focus = ::GetFocus();
    if (!entry || !focus) return;
    for (QnTabel* t : entry->tables)
        if (t && t->venster && ::IsChild(t->venster, focus)) {
            ::SendMessageA(t->venster, WM_KEYDOWN, VK_RETURN, 1);
            return;
        }
}

BOOL CQnvarDialog::OnInitDialog() {
    VarDlg_AttachControls(m_hWnd, m_pDef ? m_pDef->bindings : nullptr, 0);
    CBCGPDialog::OnInitDialog();
    Dlg_ButtonsNoDoubleClick(this);
    if (m_pDef) m_pDef->layoutReady = 1;
    UpdateData(FALSE);
    VarDlg_Create(m_hWnd, m_pDef);
    if (m_bFollowParent && ::GetParent(m_hWnd)) {
        RECT r;
        ::GetClientRect(::GetParent(m_hWnd), &r);
        ::MoveWindow(m_hWnd, 0, 0, r.right, r.bottom, TRUE);
    }
    return TRUE;
}

void CQnvarDialog::DoDataExchange(CDataExchange* dx) {
    CBCGPDialog::DoDataExchange(dx);
    if (m_pDef && m_pDef->tabId > 0 && !m_pTab->m_hWnd) DDX_Control(dx, m_pDef->tabId, *m_pTab);
    VarDlg_SubclassPage(dx, m_pDef ? m_pDef->bindings : nullptr, 0);
}

BOOL CQnvarDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    HWND h = m_hWnd;
    int doorgaan = 1;
    VarDlg_OnCommand(h, LOWORD(wParam), reinterpret_cast<HWND>(lParam), static_cast<SHORT>(HIWORD(wParam)), &doorgaan);
    if (doorgaan && IsWindow(h) && CWnd::FromHandlePermanent(h) == this) CBCGPDialog::OnCommand(wParam, lParam);
    return TRUE;
}

BOOL CQnvarDialog::OnCmdMsg(UINT id, int code) {
    if (code != BN_CLICKED) return FALSE;
    if (id == IDOK) {
        OnEnterKey();
        return TRUE;
    }
    if (id == IDCANCEL) {
        OnCancel();
        return TRUE;
    }
    return FALSE;
}

BOOL CQnvarDialog::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    NMHDR* hdr = reinterpret_cast<NMHDR*>(lParam);
    if (!hdr || (static_cast<int>(hdr->code) != TCN_SELCHANGING && static_cast<int>(hdr->code) != TCN_SELCHANGE))
        return CBCGPDialog::OnNotify(wParam, lParam, result);
    int r = VarDlg_OnNotify(m_hWnd, static_cast<int>(wParam), hdr);
    if (static_cast<int>(hdr->code) == TCN_SELCHANGING) {
        if (result) *result = r ? 1 : 0;
        return TRUE;
    }
    Relayout();
    if (result) *result = 0;
    return TRUE;
}

BOOL CQnvarDialog::OnWndMsg(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    HWND h = m_hWnd;
    if (m_pDef && m_pDef->modeless && msg == WM_COMMAND && HIWORD(wParam) == 0 &&
        (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        // Enter and Escape never close a modeless dialog.
        if (LOWORD(wParam) == IDOK)
            OnEnterKey();
        else
            OnCancel();
        if (result) *result = 0;
        return TRUE;
    }
    if (msg == WM_ACTIVATE && LOWORD(wParam) == WA_INACTIVE) {
        if (result) *result = 1;
        return TRUE;
    }
    BOOL handled = CBCGPDialog::OnWndMsg(msg, wParam, lParam, result);
    if (msg == WM_NCDESTROY || !IsWindow(h)) {
        if (result) *result = 1;
        return TRUE;
    }
    return handled;
}

void CQnvarDialog::Relayout() {
    if (!m_bFollowParent) return;
    VarDlg_LayoutTab(m_hWnd, SIZE_RESTORED);
    VarDlg_FitTable(m_hWnd, SIZE_RESTORED, m_bTableFillsPage);
}

void CQnvarDialog::OnSize(UINT, int, int) {
    Default();
    Relayout();
}

void CQnvarDialog::OnClose() {
    HWND h = m_hWnd;
    VarDlg_Command(h, VARDLG_CLOSE, nullptr, 0);
    if (!IsWindow(h)) return;
    SetWindowLongPtrA(h, DWLP_MSGRESULT, m_pDef && m_pDef->valid == 0 ? 1 : 0);
    Default();
}

void CQnvarDialog::OnDestroy() {
    VarDlg_Destroy(m_hWnd);
    Default();
}

// ---- the pages --------------------------------------------------------------------------------

CQnvarChildDialog::CQnvarChildDialog(QnVarTabDef* def) : m_pDef(def) { EnableVisualManagerStyle(TRUE, TRUE); }

CQnvarChildDialog::~CQnvarChildDialog() {
    if (!m_pDef || !m_pDef->pages) return;
    for (int i = 0; i < m_pDef->pageCount; ++i)
        if (m_pDef->pages[i].page == this) m_pDef->pages[i].page = nullptr;
}

CQnvarDialog* CQnvarChildDialog::Host() const {
    HWND parent = ::GetParent(m_hWnd);
    CWnd* p = CWnd::FromHandlePermanent(parent);
    if (p && p->IsKindOf(RUNTIME_CLASS(CBCGPTabCtrl))) p = CWnd::FromHandlePermanent(::GetParent(parent));
    return p && p->IsKindOf(RUNTIME_CLASS(CQnvarDialog)) ? static_cast<CQnvarDialog*>(p) : nullptr;
}

void CQnvarChildDialog::OnMouseMoveToHost(UINT flags, int x, int y) {
    if (CQnvarDialog* h = Host()) h->OnPageMouseMove(flags, x, y, this);
}
void CQnvarChildDialog::OnLButtonDownToHost(UINT flags, int x, int y) {
    if (CQnvarDialog* h = Host()) h->OnPageLButtonDown(flags, x, y, this);
}
void CQnvarChildDialog::OnLButtonUpToHost(UINT flags, int x, int y) {
    if (CQnvarDialog* h = Host()) h->OnPageLButtonUp(flags, x, y, this);
}
void CQnvarChildDialog::OnEnterToHost() {
    if (CQnvarDialog* h = Host()) h->OnEnterKey();
}

BOOL CQnvarChildDialog::OnInitDialog() {
    if (m_pDef) m_pDef->shownPageWindow = m_hWnd;
    VarDlg_AttachControls(m_hWnd, m_pDef ? m_pDef->bindings : nullptr, 1);
    CBCGPDialog::OnInitDialog();
    Dlg_ButtonsNoDoubleClick(this);
    VarDlg_PageInit(m_hWnd, 0, 0);
    return TRUE;
}

void CQnvarChildDialog::DoDataExchange(CDataExchange* dx) {
    CBCGPDialog::DoDataExchange(dx);
    VarDlg_SubclassPage(dx, m_pDef ? m_pDef->bindings : nullptr, 1);
}

BOOL CQnvarChildDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    HWND h = m_hWnd;
    VarDlg_PageOnCommand(h, LOWORD(wParam), reinterpret_cast<HWND>(lParam), static_cast<SHORT>(HIWORD(wParam)));
    if (IsWindow(h) && CWnd::FromHandlePermanent(h) == this) CBCGPDialog::OnCommand(wParam, lParam);
    return TRUE;
}

BOOL CQnvarChildDialog::OnCmdMsg(UINT id, int code) {
    if (code != BN_CLICKED) return FALSE;
    if (id == IDOK) {
        OnEnterToHost();
        return TRUE;
    }
    if (id == IDCANCEL) {
        OnCancel();
        return TRUE;
    }
    return FALSE;
}

BOOL CQnvarChildDialog::OnWndMsg(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (CQnvarDialog* host = Host()) {
        LRESULT r = 0;
        if (!host->OnPageMessage(msg, wParam, lParam, &r)) {
            if (result) *result = 1;
            return TRUE;
        }
    }
    const int x = static_cast<SHORT>(LOWORD(lParam)), y = static_cast<SHORT>(HIWORD(lParam));
    switch (msg) {
        case WM_MOUSEMOVE: OnMouseMoveToHost(static_cast<UINT>(wParam), x, y); return TRUE;
        case WM_LBUTTONDOWN: OnLButtonDownToHost(static_cast<UINT>(wParam), x, y); return TRUE;
        case WM_LBUTTONUP: OnLButtonUpToHost(static_cast<UINT>(wParam), x, y); return TRUE;
        case WM_HSCROLL:
            if (CQnvarDialog* host = Host())
                host->OnPageHScroll(LOWORD(wParam), HIWORD(wParam), CWnd::FromHandle(reinterpret_cast<HWND>(lParam)), this);
            return TRUE;
        default: return CBCGPDialog::OnWndMsg(msg, wParam, lParam, result);
    }
}

void CQnvarChildDialog::OnClose() {
    QnVarTabDef* def = VarDlg_TabDefOf(m_hWnd);
    SetWindowLongPtrA(m_hWnd, DWLP_MSGRESULT, def && def->valid == 0 ? 1 : 0);
    Default();
}

void CQnvarChildDialog::OnDestroy() {
    HWND h = m_hWnd;
    VarDlg_PageDestroy(h);
    ::SetFocus(h);
    VarDlg_ReleaseControls(m_pDef ? m_pDef->bindings : nullptr, 1);
    if (m_pDef && m_pDef->shownPageWindow == h) m_pDef->shownPageWindow = nullptr;
    Default();
}

// ---- set-up and pages ---------------------------------------------------------------------------

int VarDlg_Create(HWND host, QnVarTabDef* def) {
    if (!def) return 0;
    CopyAppData(GetParent(host), host);
    def->valid = 1;
    def->closing = 0;
    VarDlg_CreatePages(host, def);
    VarDlg_FillControls(host, def->bindings);
    if (def->afterCreate) def->afterCreate(host);
    return 1;
}

void VarDlg_CreatePages(HWND host, QnVarTabDef* def) {
    SetWindowLongPtrA(host, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(def));
    if (!def->tabId || !def->pages || def->pageCount <= 0) return;
    HWND tab = GetDlgItem(host, def->tabId);
    if (!tab) return;
    def->tabWindow = tab;
    SetWindowLongPtrA(tab, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(def));
    CopyAppData(host, tab);
    const int slots = std::max(def->pageCount, def->captionCount);
    def->captions = static_cast<const char**>(std::calloc(static_cast<size_t>(std::max(slots, 1)), sizeof(const char*)));
    if (!def->captions) {
        OutOfMemoryAbort();
        return;
    }
    int n = GetResTeksten(def->instance, def->captionList, def->captions, def->captionCount, &def->captionTexts);
    if (n < def->pageCount) return;
    for (int i = 0; i < def->pageCount; ++i) {
        TCITEMA item{};
        item.mask = TCIF_TEXT | TCIF_IMAGE;
        item.pszText = const_cast<char*>(def->captions[i]);
        item.iImage = -1;
        SendMessageA(tab, TCM_INSERTITEMA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
        if (!def->pages[i].page) def->pages[i].page = new CQnvarChildDialog(def);
    }
    RECT tr, hc;
    GetWindowRect(tab, &tr);
    POINT a{tr.left, tr.top}, b{tr.right, tr.bottom};
    ScreenToClient(host, &a);
    ScreenToClient(host, &b);
    GetClientRect(host, &hc);
    def->rightMargin = hc.right - b.x;
    def->bottomMargin = hc.bottom - b.y;
    RECT pr;
    GetClientRect(tab, &pr);
    SendMessageA(tab, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&pr));
    def->pageRect[0] = pr.left;
    def->pageRect[1] = pr.top;
    def->pageRect[2] = pr.right;
    def->pageRect[3] = pr.bottom;
    SendMessageA(tab, TCM_SETCURSEL, static_cast<WPARAM>(def->initialPage), 0);
    def->shownPage = def->initialPage;
    VarDlg_ShowCurrentPage(host);
}

void VarDlg_ShowCurrentPage(HWND host) {
    QnVarTabDef* def = OwnDef(host);
    if (!def || !def->pages) return;
    int index = def->tabWindow ? static_cast<int>(SendMessageA(def->tabWindow, TCM_GETCURSEL, 0, 0)) : def->shownPage;
    if (def->shownPageWindow && IsWindow(def->shownPageWindow)) DestroyWindow(def->shownPageWindow);
    def->shownPageWindow = nullptr;
    if (def->tabWindow) {
        InvalidateRect(def->tabWindow, nullptr, TRUE);
        UpdateWindow(def->tabWindow);
        CopyAppData(host, def->tabWindow);
        SetWindowLongPtrA(def->tabWindow, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(def));
    }
    if (index < 0 || index >= def->pageCount || !def->pages[index].page) return;
    def->shownPage = index;
    CQnvarChildDialog* page = def->pages[index].page;
    if (page->CreateOnHandle(def->pages[index].templ, def->tabWindow ? def->tabWindow : host))
        def->shownPageWindow = page->m_hWnd;
}

void VarDlg_PlacePage(HWND page) {
    QnVarTabDef* def = VarDlg_TabDefOf(page);
    if (!def) return;
    RECT r;
    GetWindowRect(page, &r);
    int cx = def->layoutReady ? def->pageRect[2] - def->pageRect[0] : r.right - r.left;
    int cy = def->layoutReady ? def->pageRect[3] - def->pageRect[1] : r.bottom - r.top;
    MoveWindow(page, def->pageRect[0], def->pageRect[1], cx, cy, TRUE);
    ShowWindow(page, SW_SHOW);
    UpdateWindow(page);
}

void VarDlg_LayoutTab(HWND host, int sizeType) {
    if (sizeType != SIZE_RESTORED && sizeType != SIZE_MAXIMIZED) return;
    QnVarTabDef* def = OwnDef(host);
    if (!def || !def->tabWindow || !def->host) return;
    RECT tr, hc;
    GetWindowRect(def->tabWindow, &tr);
    POINT a{tr.left, tr.top};
    ScreenToClient(host, &a);
    GetClientRect(host, &hc);
    MoveWindow(def->tabWindow, a.x, a.y, hc.right - def->rightMargin - a.x, hc.bottom - def->bottomMargin - a.y, TRUE);
    RECT pr;
    GetClientRect(def->tabWindow, &pr);
    SendMessageA(def->tabWindow, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&pr));
    def->pageRect[0] = pr.left;
    def->pageRect[1] = pr.top;
    def->pageRect[2] = pr.right;
    def->pageRect[3] = pr.bottom;
    if (def->shownPageWindow)
        MoveWindow(def->shownPageWindow, pr.left, pr.top, pr.right - pr.left - 2, pr.bottom - pr.top - 2, TRUE);
    def->layoutReady = 1;
}

void VarDlg_FitTable(HWND host, int sizeType, BOOL fit) {
    if (!fit || (sizeType != SIZE_RESTORED && sizeType != SIZE_MAXIMIZED)) return;
    QnVarTabDef* def = OwnDef(host);
    QnVarPageDef* entry = ShownEntry(def);
    if (!entry || !entry->tables[0] || !entry->tables[0]->venster || !def->shownPageWindow) return;
    RECT r{};
    GetClientRect(def->shownPageWindow, &r);
    MoveWindow(entry->tables[0]->venster, 0, 0, r.right - r.left, r.bottom - r.top, TRUE);
}

int VarDlg_GetCurrentPage(HWND window) {
    QnVarTabDef* def = VarDlg_TabDefOf(window);
    if (!def || !def->tabWindow) return 0;
    return static_cast<int>(SendMessageA(def->tabWindow, TCM_GETCURSEL, 0, 0));
}

HWND VarDlg_GetShownPage(HWND window) {
    QnVarTabDef* def = OwnDef(window);
    return def ? def->shownPageWindow : nullptr;
}

// ---- wrappers -------------------------------------------------------------------------------------

void VarDlg_AttachControls(HWND window, QnVarBinding* table, int owner) {
    if (!table) return;
    for (QnVarBinding* b = table; b->id != -1; ++b) {
        if (b->id <= 0 || b->wrapper) continue;
        HWND c = GetDlgItem(window, b->id);
        if (!c) continue;
        const std::string cls = VarDlg_ClassName(c);
        CWnd* w = nullptr;
        int kind = VARDLG_W_NONE;
        const bool integer = b->type == VARDLG_SHORT || b->type == VARDLG_INT;
        const bool real = b->type == VARDLG_DOUBLE || b->type == VARDLG_FLOAT;
        if (cls == "listbox") {
            w = new CBCGPListBox;
            kind = VARDLG_W_LISTBOX;
        } else if (cls == "combobox") {
            if (b->kind == VARDLG_LINECOMBO) {
                w = new CBCGPLineStyleComboBox;
                kind = VARDLG_W_LINESTYLECOMBO;
            } else {
                w = new CBCGPComboBox;
                kind = VARDLG_W_COMBOBOX;
            }
        } else if (b->kind == VARDLG_GROUPCHECK) {
            auto* g = new CBCGPGroup;
            g->EnableCheckBox(TRUE, TRUE);
            w = g;
            kind = VARDLG_W_GROUP;
        } else if (b->kind == VARDLG_TREE) {
            auto* t = new CBCGPTreeCtrl;
            t->m_bVisualManagerStyle = TRUE;
            w = t;
            kind = VARDLG_W_TREE;
        } else if (b->kind == VARDLG_UPDOWN) {
            SendMessageA(c, UDM_SETRANGE, 0,
                         MAKELPARAM(static_cast<int>(b->maximum), static_cast<int>(b->minimum)));
        } else if (cls == "button") {
            w = new CBCGPButton;
            kind = VARDLG_W_BUTTON;
        } else if (cls == "edit" && (integer || real)) {
            const bool bothZero = std::fabs(b->minimum) < 0x1p-52 && std::fabs(b->maximum) < 0x1p-52;
            const bool minus = b->minimum < 0 || bothZero;
            if (integer) {
                auto* e = new CGenIntEdit;
                e->SetMinusAllowed(minus);
                w = e;
                kind = VARDLG_W_INTEDIT;
            } else {
                auto* e = new CGenFloatEdit;
                e->SetMinusAllowed(minus);
                w = e;
                kind = VARDLG_W_FLOATEDIT;
            }
        }
        b->wrapper = w;
        b->wrapperKind = kind;
        b->wrapperOwner = owner;
    }
}

void VarDlg_SubclassPage(CDataExchange* dx, QnVarBinding* table, int owner) {
    if (!table || !dx) return;
    for (QnVarBinding* b = table; b->id != -1; ++b) {
        if (!b->wrapper || b->wrapperKind < 1 || b->wrapperKind > 8 || b->wrapperOwner != owner) continue;
        DDX_Control(dx, b->id, *b->wrapper);
        if (b->wrapperKind == VARDLG_W_GROUP) static_cast<CBCGPGroup*>(b->wrapper)->SetCheck(0, TRUE);
    }
}

void VarDlg_ReleaseControls(QnVarBinding* table, int owner) {
    if (!table) return;
    for (QnVarBinding* b = table; b->id != -1; ++b) {
        if (!b->wrapper || b->wrapperOwner < owner) continue;
        HWND focus = GetFocus();
        if (focus && focus == b->wrapper->m_hWnd) SetFocus(GetParent(focus));
        delete b->wrapper;
        b->wrapper = nullptr;
        b->wrapperKind = VARDLG_W_NONE;
    }
}

// ---- page operations ------------------------------------------------------------------------------

void VarDlg_PageInit(HWND page, WPARAM wParam, LPARAM lParam) {
    QnVarTabDef* def = OwnDef(GetParent(page));
    if (!def) return;
    SetWindowLongPtrA(page, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(def));
    CopyAppData(GetParent(page), page);
    VarDlg_PlacePage(page);
    if (def->tabWindow) def->shownPage = static_cast<int>(SendMessageA(def->tabWindow, TCM_GETCURSEL, 0, 0));
    def->valid = 1;
    QnVarPageDef* entry = ShownEntry(def);
    if (!entry) return;
    entry->savedSwitch = VarDlg_SetRangeMessages(entry->messageLineId == 0) ? 1 : 0;
    for (QnTabel* t : entry->tables)
        if (t) QnTabel_Plaats(page, t);
    if (entry->init) entry->init(page, wParam, lParam);
    if (!IsWindow(page)) return;
    VarDlg_ApplyPageEnableStates(page);
    VarDlg_RefreshPage(page);
}

void VarDlg_RefreshPage(HWND page) {
    QnVarTabDef* def = VarDlg_TabDefOf(page);
    if (!def) return;
    def->refreshing = 1;
    VarDlg_FillControls(page, def->bindings);
    QnVarPageDef* entry = ShownEntry(def);
    if (entry)
        for (QnTabel* t : entry->tables) {
            if (!t || !t->venster) continue;
            QnTabelCel c{};
            SendMessageA(t->venster, OG_GETCUR, 0, reinterpret_cast<LPARAM>(&c));
            QnTabel_ToonEx(t, c.row, c.column, false);
        }
    if (entry && entry->refresh) entry->refresh(page);
    def->refreshing = 0;
}

void VarDlg_PageOnCommand(HWND page, int id, HWND control, int code) {
    QnVarTabDef* def = VarDlg_TabDefOf(page);
    QnVarPageDef* entry = ShownEntry(def);
    if (!def || !entry) return;
    if (!VarDlg_CheckRunning() && entry->command && entry->command(page, id, control, code)) return;
    if (!IsWindow(page)) return;
    int valid = VarDlg_PageCheckOnNotify(page, id, control, code);
    def->valid = valid;
    if (valid && (code == BN_CLICKED || code == CBN_SELCHANGE || code == CBN_KILLFOCUS || code == EN_KILLFOCUS))
        if (QnVarBinding* b = VarDlg_FindBinding(id, def->bindings); b && control) VarDlg_ControlToVariable(control, b);
    if (id == VARDLG_PAGE_READ) {
        def->valid = VarDlg_ReadPageChecked(page, true);
    } else if (id == VARDLG_PAGE_REFILL) {
        VarDlg_RefreshPage(page);
    } else if (id == VARDLG_HELP && entry->helpId) {
        // Help topics open in the help viewer, which a headless run does not have.
    }
}

void VarDlg_PageDestroy(HWND page) {
    QnVarTabDef* def = VarDlg_TabDefOf(page);
    QnVarPageDef* entry = ShownEntry(def);
    if (entry) {
        if (entry->destroy) entry->destroy(page);
        VarDlg_SetRangeMessages(entry->savedSwitch != 0);
    }
    RemovePropA(page, kAppData);
}

// ---- host routing -----------------------------------------------------------------------------------

LRESULT VarDlg_OnCommand(HWND host, int id, HWND control, int code, int* doorgaan) {
    QnVarTabDef* def = OwnDef(host);
    int own = 1;
    if (!doorgaan) doorgaan = &own;
    *doorgaan = 1;
    if (!def) return 1;
    if (def->command) {
        int r = def->command(host, id, control, code, doorgaan);
        if (!*doorgaan || !IsWindow(host)) return r;
    }
    // While the dialog closes, the focus changes of its destruction read nothing, so that Cancel
    // keeps the variables (the pages have the same guard).
    if (control && GetParent(control) == host && !def->closing)
        VarDlg_CheckAndRead(host, id, control, code, def->bindings);
    switch (id) {
        case IDOK:
            if (!VarDlg_ReadPage(host, def->bindings) || !VarDlg_ReadPageChecked(def->shownPageWindow, true)) return 1;
            [[fallthrough]];
        case IDCANCEL:
        case VARDLG_CLOSE:
            if (def->modeless) {
                bool ok = VarDlg_ReadPage(host, def->bindings) && VarDlg_ReadPageChecked(def->shownPageWindow, true);
                if (ok && def->valid) {
                    DestroyDialogWindow(host);
                    return 0;
                }
                return 1;
            }
            def->closing = 1;
            EndDialogEx(host, id);
            return 0;
        case VARDLG_HELP:
            if (def->shownPageWindow) SendMessageA(def->shownPageWindow, WM_COMMAND, VARDLG_HELP, 0);
            return 1;
        default: return 1;
    }
}

LRESULT VarDlg_Command(HWND host, int id, HWND control, int code) {
    int doorgaan = 1;
    return VarDlg_OnCommand(host, id, control, code, &doorgaan);
}

int VarDlg_OnNotify(HWND host, int id, NMHDR* header) {
    QnVarTabDef* def = OwnDef(host);
    if (!def || !header) return 0;
    const int code = static_cast<int>(header->code);
    if (code != TCN_SELCHANGING && code != TCN_SELCHANGE) return 0;
    if (def->notify) {
        int doorgaan = 1;
        int r = def->notify(host, id, header, &doorgaan);
        if (!doorgaan) return r;
    }
    if (code == TCN_SELCHANGING) {
        if (!def->shownPageWindow) return 0;
        SendMessageA(def->shownPageWindow, WM_COMMAND, VARDLG_PAGE_READ, 0);
        return def->valid ? 0 : 1;
    }
    VarDlg_ShowCurrentPage(host);
    return 0;
}

void VarDlg_Destroy(HWND host) {
    QnVarTabDef* def = OwnDef(host);
    if (!def) return;
    if (!def->closing) {
        VarDlg_ReadPage(host, def->bindings);
        if (def->shownPageWindow) SendMessageA(def->shownPageWindow, WM_COMMAND, VARDLG_PAGE_READ, 0);
    }
    if (def->shownPageWindow && IsWindow(def->shownPageWindow)) DestroyWindow(def->shownPageWindow);
    def->shownPageWindow = nullptr;
    if (def->captionTexts) FreeResTeksten(def->captionTexts);
    def->captionTexts = nullptr;
    std::free(def->captions);
    def->captions = nullptr;
    if (def->destroy) def->destroy(host);
    VarDlg_ReleaseControls(def->bindings, 0);
    RemovePropA(host, kAppData);
    def->tabWindow = nullptr;
}

void Dlg_ButtonNoDoubleClick(HWND dialog, int id) {
    CWnd* w = CWnd::FromHandlePermanent(GetDlgItem(dialog, id));
    if (w && w->IsKindOf(RUNTIME_CLASS(CBCGPButton))) static_cast<CBCGPButton*>(w)->EnableDoubleClickAsClick(FALSE);
}

void Dlg_ButtonsNoDoubleClick(CBCGPDialog* dialog) {
    if (!dialog || !dialog->m_hWnd) return;
    for (HWND h : win32::WindowsInZOrder()) {
        if (GetParent(h) != dialog->m_hWnd) continue;
        CWnd* w = CWnd::FromHandlePermanent(h);
        if (w && w->IsKindOf(RUNTIME_CLASS(CBCGPButton))) static_cast<CBCGPButton*>(w)->EnableDoubleClickAsClick(FALSE);
    }
}

// ---- callback dialog and dialog ending ----------------------------------------------------------------

CQnWin32Dialog::CQnWin32Dialog(UINT templateId, HWND parent, QnWin32Init init, QnWin32Command command,
                               QnWin32Notify notify, QnWin32Destroy destroy)
    : CBCGPDialog(templateId, CWnd::FromHandle(parent)),
      m_pInit(init),
      m_pCommand(command),
      m_pNotify(notify),
      m_pDestroy(destroy),
      m_hParent(parent) {
    EnableVisualManagerStyle(TRUE, TRUE);
}

INT_PTR CQnWin32Dialog::DoModal() { return CBCGPDialog::DoModal(); }

BOOL CQnWin32Dialog::OnInitDialog() {
    CBCGPDialog::OnInitDialog();
    if (m_pInit) m_pInit(m_hWnd);
    return TRUE;
}

BOOL CQnWin32Dialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (m_pCommand) {
        HWND h = m_hWnd;
        int doorgaan = 1;
        m_pCommand(h, LOWORD(wParam), reinterpret_cast<HWND>(lParam), static_cast<SHORT>(HIWORD(wParam)), &doorgaan);
        // A callback that destroyed the dialog ends the handling without touching the object.
        if (!doorgaan || !IsWindow(h)) return TRUE;
    }
    return CBCGPDialog::OnCommand(wParam, lParam);
}

BOOL CQnWin32Dialog::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (m_pNotify) m_pNotify(m_hWnd, static_cast<int>(wParam), reinterpret_cast<NMHDR*>(lParam), 0);
    return CBCGPDialog::OnNotify(wParam, lParam, result);
}

void CQnWin32Dialog::OnDestroy() {
    if (m_pDestroy) m_pDestroy(m_hWnd);
    Default();
}

int DestroyDialogWindow(HWND window) {
    CWnd* w = CWnd::FromHandlePermanent(window);
    if (w && w->IsKindOf(RUNTIME_CLASS(CBCGPDialog))) {
        w->DestroyWindow();
        return 1;
    }
    return DestroyWindow(window);
}

int EndDialogEx(HWND window, int result) {
    CWnd* w = CWnd::FromHandlePermanent(window);
    if (w && w->IsKindOf(RUNTIME_CLASS(CBCGPDialog))) {
        static_cast<CDialog*>(w)->EndDialog(result);
        return 1;
    }
    return EndDialog(window, result);
}
