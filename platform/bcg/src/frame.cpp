/*
 * Builds control bars and frame windows on plain Win32 "Static" windows that are then subclassed,
 * and keeps a frame's placement and bar visibility in the registry. Every bar that is created
 * enters one process-wide list, from which a frame finds its own bars by comparing parent windows.
 * Closing the application's main frame writes the state through that list, and LoadState reads it
 * back in the same layout. Loading reaches only bars that already exist, so the bars must be
 * created first.
 */
#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "plat_bcg_frame.h"

KR_IMPLEMENT_DYNAMIC(CBCGPBaseControlBar, CWnd)
KR_IMPLEMENT_DYNAMIC(CBCGPToolBar, CBCGPBaseControlBar)
KR_IMPLEMENT_DYNAMIC(CBCGPStatusBar, CBCGPBaseControlBar)
KR_IMPLEMENT_DYNAMIC(CBCGPDockingControlBar, CBCGPBaseControlBar)
KR_IMPLEMENT_DYNAMIC(CBCGPFrameWnd, CWnd)

namespace {
// The list is built on first use, so a bar created during static initialisation still finds it
// ready. It holds plain pointers and owns none of the bars.
std::vector<CBCGPBaseControlBar*>& Bars() {
    static std::vector<CBCGPBaseControlBar*> bars;
    return bars;
}
}  // namespace

namespace bcg {
// Removing before adding keeps a bar in the list at most once; registering it again moves it to
// the end.
void RegisterBar(CBCGPBaseControlBar* bar, bool add) {
    auto& bars = Bars();
    bars.erase(std::remove(bars.begin(), bars.end(), bar), bars.end());
    if (add) bars.push_back(bar);
}
}  // namespace bcg

// ---- bars -------------------------------------------------------------------------------------

CBCGPBaseControlBar::~CBCGPBaseControlBar() { bcg::RegisterBar(this, false); }

// The bar starts at zero size and is listed only once its window is subclassed. For a child window
// the menu argument of CreateWindowExA carries the control id, hence the cast of id.
BOOL CBCGPBaseControlBar::CreateBar(CWnd* parent, UINT id, const char* title) {
    HWND h = CreateWindowExA(0, "Static", title ? title : "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0,
                             parent ? parent->m_hWnd : nullptr, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                             nullptr, nullptr);
    if (!h || !SubclassWindow(h)) return FALSE;
    bcg::RegisterBar(this, true);
    return TRUE;
}

BOOL CBCGPToolBar::Create(CWnd* parent, DWORD, UINT id) { return CreateBar(parent, id, ""); }

CString CBCGPToolBar::GetToolbarText() const {
    CString text;
    GetWindowText(text);
    return text;
}

BOOL CBCGPStatusBar::Create(CWnd* parent, UINT id) { return CreateBar(parent, id, ""); }

BOOL CBCGPStatusBar::SetIndicators(const UINT* ids, int count) {
    // Replaces all panes, so earlier texts are lost. A null ids leaves the bar without panes.
    panes_.clear();
    for (int i = 0; ids && i < count; ++i) panes_.push_back(Pane{ids[i], CString()});
    return TRUE;
}

// With duplicate ids the first pane wins. The -1 for an unknown id can go straight into
// SetPaneText or GetPaneText, which treat it as out of range.
int CBCGPStatusBar::CommandToIndex(UINT id) const {
    for (size_t i = 0; i < panes_.size(); ++i)
        if (panes_[i].id == id) return static_cast<int>(i);
    return -1;
}

void CBCGPStatusBar::SetPaneText(int index, const char* text) {
    if (index >= 0 && index < GetCount()) panes_[static_cast<size_t>(index)].text = text ? text : "";
}

CString CBCGPStatusBar::GetPaneText(int index) const {
    return index >= 0 && index < GetCount() ? panes_[static_cast<size_t>(index)].text : CString();
}

BOOL CBCGPDockingControlBar::Create(const char* title, CWnd* parent, UINT id) { return CreateBar(parent, id, title); }

// ---- frame ------------------------------------------------------------------------------------

BOOL CBCGPFrameWnd::PreCreateWindow(BCGP_CREATESTRUCT& cs) {
    cs.style |= WS_VISIBLE | FWS_PREFIXTITLE;
    return TRUE;
}

BOOL CBCGPFrameWnd::Create(const char* title, CWnd* parent) {
    BCGP_CREATESTRUCT cs;
    if (!PreCreateWindow(cs)) return FALSE;
    // Records the style as PreCreateWindow left it, before WS_CHILD is masked out for the call
    // below. Without WS_CHILD the parent acts as the owner of a top-level window.
    m_dwCreateStyle = cs.style;
    HWND h = CreateWindowExA(0, "Static", title ? title : "", cs.style & ~static_cast<DWORD>(WS_CHILD), cs.x, cs.y,
                             cs.cx, cs.cy, parent ? parent->m_hWnd : nullptr, nullptr, nullptr, nullptr);
    if (!h || !SubclassWindow(h)) return FALSE;
    // Runs after subclassing, so both hooks can use m_hWnd. If either refuses, the window is
    // destroyed and the caller sees a plain failure.
    if (OnCreate() == -1 || !OnCreateClient()) {
        DestroyWindow();
        return FALSE;
    }
    return TRUE;
}

void CBCGPFrameWnd::ShowControlBar(CBCGPBaseControlBar* bar, BOOL show, BOOL, BOOL) {
    if (bar && bar->m_hWnd) ::ShowWindow(bar->m_hWnd, show ? SW_SHOW : SW_HIDE);
}

// A bar stays listed while its object lives, even after its window is gone, hence the handle
// checks. Only direct children of this frame count.
std::vector<CBCGPBaseControlBar*> CBCGPFrameWnd::GetBars() const {
    std::vector<CBCGPBaseControlBar*> mine;
    for (CBCGPBaseControlBar* b : Bars())
        if (b->m_hWnd && IsWindow(b->m_hWnd) && ::GetParent(b->m_hWnd) == m_hWnd) mine.push_back(b);
    return mine;
}

BOOL CBCGPFrameWnd::GetWindowPlacement(WINDOWPLACEMENT* p) const {
    if (!p || !m_hWnd) return FALSE;
    *p = WINDOWPLACEMENT{};
    p->length = sizeof *p;
    p->showCmd = IsIconic(m_hWnd) ? SW_SHOWMINIMIZED : IsZoomed(m_hWnd) ? SW_MAXIMIZE : SW_SHOWNORMAL;
    GetWindowRect(&p->rcNormalPosition);
    return TRUE;
}

BOOL CBCGPFrameWnd::SetWindowPlacement(const WINDOWPLACEMENT* p) {
    if (!p || !m_hWnd) return FALSE;
    // The rectangle holds edges while MoveWindow takes a size: left 100 and right 900 give a width
    // of 800.
    const RECT& r = p->rcNormalPosition;
    ::MoveWindow(m_hWnd, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
    ::ShowWindow(m_hWnd, static_cast<int>(p->showCmd));
    return TRUE;
}

CString CBCGPFrameWnd::GetTitle() const {
    CString text;
    GetWindowText(text);
    return text;
}

// Saving must precede DestroyWindow, because SaveState refuses a frame without a handle and
// GetBars needs live child windows.
void CBCGPFrameWnd::OnClose() {
    // The kit keeps the window state of the application's frame as it closes.
    if (auto* workspace = dynamic_cast<CBCGPWorkspace*>(AfxGetApp()); workspace && AfxGetMainWnd() == this)
        workspace->SaveState(nullptr, this);
    DestroyWindow();
}

// ---- workspace state --------------------------------------------------------------------------

namespace {
// Root and base are joined without a separator, so one of them must supply any backslash between
// them. Root "A\" with base "B" and section "C" gives "A\B\C"; a null or empty section gives
// "A\B".
CString StateKey(const CString& root, const CString& base, const char* section) {
    CString key = root + base;
    if (section && *section) key += CString("\\") + section;
    return key;
}
}  // namespace

BOOL CBCGPWorkspace::SaveState(const char* section, CBCGPFrameWnd* frame) {
    if (!frame || !frame->m_hWnd) return FALSE;
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, StateKey(m_strRegistryRoot, m_strRegistryBase, section), 0, nullptr, 0,
                        KEY_WRITE, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return FALSE;
    WINDOWPLACEMENT p{};
    frame->GetWindowPlacement(&p);
    // The order is show command, left, top, right, bottom, in 20 bytes. LoadState indexes the same
    // positions, so both must change together.
    const int32_t placement[5] = {static_cast<int32_t>(p.showCmd), p.rcNormalPosition.left, p.rcNormalPosition.top,
                                  p.rcNormalPosition.right, p.rcNormalPosition.bottom};
    RegSetValueExA(key, "Placement", 0, REG_BINARY, reinterpret_cast<const BYTE*>(placement), sizeof placement);
    for (CBCGPBaseControlBar* bar : frame->GetBars()) {
        char name[32];
        // The id names the value, so id 7 is stored as "Bar7". Bars of one frame that share an id
        // also share the value, and the last one written wins.
        std::snprintf(name, sizeof name, "Bar%u", bar->GetBarId());
        const DWORD visible = bar->IsVisible() ? 1 : 0;
        RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&visible), sizeof visible);
    }
    RegCloseKey(key);
    return TRUE;
}

BOOL CBCGPWorkspace::LoadState(const char* section, CBCGPFrameWnd* frame) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, StateKey(m_strRegistryRoot, m_strRegistryBase, section), 0, KEY_READ, &key) !=
        ERROR_SUCCESS)
        return FALSE;
    int32_t placement[5] = {};
    DWORD size = sizeof placement, type = 0;
    // Only a binary value of exactly 20 bytes counts. A longer one makes the query fail, and a
    // shorter one fails the size test.
    const bool found = RegQueryValueExA(key, "Placement", nullptr, &type, reinterpret_cast<BYTE*>(placement), &size) ==
                           ERROR_SUCCESS &&
                       type == REG_BINARY && size == sizeof placement;
    // Bar visibility is restored only together with a valid placement.
    if (found && frame && frame->m_hWnd) {
        WINDOWPLACEMENT p{};
        p.length = sizeof p;
        p.showCmd = static_cast<UINT>(placement[0]);
        p.rcNormalPosition = RECT{placement[1], placement[2], placement[3], placement[4]};
        frame->SetWindowPlacement(&p);
        for (CBCGPBaseControlBar* bar : frame->GetBars()) {
            char name[32];
            std::snprintf(name, sizeof name, "Bar%u", bar->GetBarId());
            // The query overwrites s with the stored size, so it is set afresh for each bar. A bar
            // without a stored value keeps its current visibility.
            DWORD visible = 0, s = sizeof visible;
            if (RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&visible), &s) == ERROR_SUCCESS &&
                type == REG_DWORD)
                frame->ShowControlBar(bar, visible != 0);
        }
    }
    RegCloseKey(key);
    // TRUE means a valid placement was stored, even if a null frame or handle kept it from being
    // applied.
    return found ? TRUE : FALSE;
}
