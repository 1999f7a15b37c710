#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "plat_bcg.h"
#include "plat_bcg_grid.h"

// The kit registers it by name; headless it is a fixed number next to the tab messages.
const UINT BCGM_GRID_ITEM_ENDINPLACEEDIT = WM_USER + 0x3A10;

namespace {
bool g_shift = false, g_ctrl = false;
double g_dpi = 1.0;
std::map<std::string, std::string>& States() {
    static std::map<std::string, std::string> s;
    return s;
}
constexpr const char* kGridClass = "BCGPGridCtrl";
constexpr int kEditorId = 1;

void RegisterGridClass() {
    WNDCLASSA wc{};
    if (GetClassInfoA(nullptr, kGridClass, &wc)) return;
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = kGridClass;
    RegisterClassA(&wc);
}
}  // namespace

namespace bcg {
void SetKeyModifiers(bool shift, bool ctrl) { g_shift = shift, g_ctrl = ctrl; }
void SetDpiScaleForTests(double factor) { g_dpi = factor > 0 ? factor : 1.0; }
double DpiScale() { return g_dpi; }
std::string GridState(const std::string& profile) {
    auto it = States().find(profile);
    return it == States().end() ? std::string() : it->second;
}
void ResetGridsForTests() {
    States().clear();
    g_shift = g_ctrl = false;
    g_dpi = 1.0;
}
}  // namespace bcg

CString CBCGPGridItem::GetText() const {
    if (!m_bDouble) return m_strText;
    char b[64];
    std::snprintf(b, sizeof b, "%.15g", m_dValue);
    return CString(b);
}

CBCGPGridRow::CBCGPGridRow(int columns) {
    for (int i = 0; i < columns; ++i) m_items.push_back(std::make_unique<CBCGPGridItem>());
}

// The in-place editor: an edit whose keys go to the grid first.
class CBCGPGridEditor : public CWnd {
public:
    explicit CBCGPGridEditor(CBCGPGridCtrl* grid) : grid_(grid) {}
    BOOL OnWndMsg(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) override {
        if (msg == WM_KEYDOWN) {
            const UINT key = static_cast<UINT>(wParam);
            if (!grid_->OnInplaceEditKeyDown(key)) grid_->EditorKey(key);
            if (result) *result = 0;
            return TRUE;
        }
        return CWnd::OnWndMsg(msg, wParam, lParam, result);
    }

private:
    CBCGPGridCtrl* grid_;
};

KR_IMPLEMENT_DYNAMIC(CBCGPGridCtrl, CWnd)

CBCGPGridCtrl::CBCGPGridCtrl() = default;

CBCGPGridCtrl::~CBCGPGridCtrl() {
    if (m_hWnd && ::IsWindow(m_hWnd)) DestroyWindow();
}

BOOL CBCGPGridCtrl::Create(DWORD style, const RECT& r, CWnd* parent, UINT id) {
    RegisterGridClass();
    HWND h = CreateWindowExA(0, kGridClass, "", style | WS_CHILD, r.left, r.top, r.right - r.left, r.bottom - r.top,
                             parent ? parent->m_hWnd : nullptr, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                             nullptr, nullptr);
    if (!h || !SubclassWindow(h)) return FALSE;
    if (OnCreate() == -1) {
        DestroyWindow();
        return FALSE;
    }
    return TRUE;
}

int CBCGPGridCtrl::OnCreate() { return 0; }

int CBCGPGridCtrl::InsertColumn(int position, const char* name, int width) {
    if (position < 0 || position > GetColumnCount()) position = GetColumnCount();
    m_columns.insert(m_columns.begin() + position, Column{CString(name ? name : ""), width});
    return position;
}

CString CBCGPGridCtrl::GetColumnName(int i) const {
    return i >= 0 && i < GetColumnCount() ? m_columns[static_cast<size_t>(i)].name : CString();
}

int CBCGPGridCtrl::GetColumnWidth(int i) const {
    return i >= 0 && i < GetColumnCount() ? m_columns[static_cast<size_t>(i)].width : 0;
}

int CBCGPGridCtrl::AddRow(CBCGPGridRow* row, BOOL) {
    if (!row) return -1;
    row->m_nId = GetRowCount();
    m_rows.emplace_back(row);
    return row->m_nId;
}

void CBCGPGridCtrl::RemoveAll() {
    if (IsEditing()) EndEditItem(BCGPGRID_END_BY_ESCAPE);
    m_rows.clear();
    m_nCurRow = m_nCurColumn = -1;
}

void CBCGPGridCtrl::SetCurSel(int row, int column) {
    if (row < 0 || row >= GetRowCount() || column < 0 || column >= GetColumnCount()) {
        m_nCurRow = m_nCurColumn = -1;
        return;
    }
    m_nCurRow = row;
    m_nCurColumn = column;
}

BOOL CBCGPGridCtrl::EditItem() {
    if (IsEditing()) return TRUE;
    CBCGPGridRow* row = GetRow(m_nCurRow);
    CBCGPGridItem* item = row ? row->GetItem(m_nCurColumn) : nullptr;
    if (!item || !m_hWnd) return FALSE;
    HWND e = CreateWindowExA(0, "Edit", "", WS_CHILD | WS_VISIBLE, 0, 0, GetColumnWidth(m_nCurColumn), 20, m_hWnd,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(kEditorId)), nullptr, nullptr);
    if (!e) return FALSE;
    m_pEditor = std::make_unique<CBCGPGridEditor>(this);
    m_pEditor->SubclassWindow(e);
    m_hEditor = e;
    ::SetWindowTextA(e, item->GetText());
    // The kit selects the text of a cell it starts to edit.
    ::SendMessageA(e, EM_SETSEL, 0, -1);
    OnAfterInplaceEditCreated(item, e, m_nCurColumn);
    return TRUE;
}

BOOL CBCGPGridCtrl::EndEditItem(DWORD reason) {
    if (!IsEditing()) return FALSE;
    CBCGPGridRow* row = GetRow(m_nCurRow);
    CBCGPGridItem* item = row ? row->GetItem(m_nCurColumn) : nullptr;
    if (item && reason != BCGPGRID_END_BY_ESCAPE) {
        char b[512] = {};
        ::GetWindowTextA(m_hEditor, b, sizeof b);
        // A double cell keeps a double when the text reads as one; any other text stays text.
        char* end = nullptr;
        const double v = std::strtod(b, &end);
        if (item->IsDouble() && *b && end && *end == '\0' && std::isfinite(v))
            item->SetValue(v);
        else
            item->SetText(b);
    }
    HWND e = m_hEditor;
    m_hEditor = nullptr;
    ::DestroyWindow(e);
    m_pEditor.reset();
    BCGPGRID_ITEM_INFO info{item, row ? m_nCurRow : -1, m_nCurColumn, reason};
    OnEndInplaceEdit(&info);
    return TRUE;
}

BOOL CBCGPGridCtrl::OnEndInplaceEdit(BCGPGRID_ITEM_INFO* info) {
    if (HWND p = ::GetParent(m_hWnd))
        ::SendMessageA(p, BCGM_GRID_ITEM_ENDINPLACEEDIT, static_cast<WPARAM>(GetDlgCtrlID()), reinterpret_cast<LPARAM>(info));
    return TRUE;
}

bool CBCGPGridCtrl::NextCell(DWORD reason, int& row, int& column) const {
    const int rows = GetRowCount(), cols = GetColumnCount();
    if (rows == 0 || cols == 0 || row < 0 || column < 0) return false;
    int r = row, c = column;
    switch (reason) {
        case BCGPGRID_END_BY_TAB:
            if (++c >= cols) c = 0, ++r;
            break;
        case BCGPGRID_END_BY_SHIFT_TAB:
            if (--c < 0) c = cols - 1, --r;
            break;
        case BCGPGRID_END_BY_LEFT: --c; break;
        case BCGPGRID_END_BY_RIGHT: ++c; break;
        case BCGPGRID_END_BY_UP: --r; break;
        case BCGPGRID_END_BY_DOWN: ++r; break;
        case BCGPGRID_END_BY_HOME: c = 0; break;
        case BCGPGRID_END_BY_END: c = cols - 1; break;
        default: return false;
    }
    if (r < 0 || r >= rows || c < 0 || c >= cols || (r == row && c == column)) return false;
    row = r;
    column = c;
    return true;
}

BOOL CBCGPGridCtrl::CanBeginInplaceEditOnChar(UINT key) { return key != VK_ESCAPE && key != VK_TAB; }

BOOL CBCGPGridCtrl::CanEndInplaceEditOnChar(UINT key, bool shift, bool ctrl) {
    return (key == VK_RETURN && !shift && !ctrl) || key == VK_ESCAPE || key == VK_F4;
}

bool CBCGPGridCtrl::Shift() { return g_shift; }
bool CBCGPGridCtrl::Ctrl() { return g_ctrl; }

BOOL CBCGPGridCtrl::OnInplaceEditKeyDown(UINT key) {
    if (!CanEndInplaceEditOnChar(key, Shift(), Ctrl())) return FALSE;
    DWORD reason = 0;
    switch (key) {
        case VK_RETURN: reason = BCGPGRID_END_BY_ENTER; break;
        case VK_ESCAPE: reason = BCGPGRID_END_BY_ESCAPE; break;
        case VK_TAB: reason = Shift() ? BCGPGRID_END_BY_SHIFT_TAB : BCGPGRID_END_BY_TAB; break;
        case VK_LEFT: reason = BCGPGRID_END_BY_LEFT; break;
        case VK_RIGHT: reason = BCGPGRID_END_BY_RIGHT; break;
        case VK_UP: reason = BCGPGRID_END_BY_UP; break;
        case VK_DOWN: reason = BCGPGRID_END_BY_DOWN; break;
        case VK_HOME: reason = BCGPGRID_END_BY_HOME; break;
        case VK_END: reason = BCGPGRID_END_BY_END; break;
        case VK_F4: reason = BCGPGRID_END_BY_F4; break;
        default: return FALSE;
    }
    EndEditItem(reason);
    return TRUE;
}

void CBCGPGridCtrl::EditorKey(UINT key) {
    if (!m_hEditor) return;
    DWORD s = 0, e = 0;
    ::SendMessageA(m_hEditor, EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&e));
    const LONG n = ::GetWindowTextLengthA(m_hEditor);
    LONG caret = static_cast<LONG>(e), anchor = static_cast<LONG>(s);
    switch (key) {
        case VK_LEFT: caret = caret > 0 ? caret - 1 : 0; break;
        case VK_RIGHT: caret = caret < n ? caret + 1 : n; break;
        case VK_HOME: caret = 0; break;
        case VK_END: caret = n; break;
        default: return;
    }
    if (!Shift()) anchor = caret;
    ::SendMessageA(m_hEditor, EM_SETSEL, static_cast<WPARAM>(anchor), caret);
}

void CBCGPGridCtrl::OnGridKeyDown(UINT key) {
    if (key == VK_F2 || (key == VK_RETURN && CanBeginInplaceEditOnChar(key))) {
        EditItem();
        return;
    }
    DWORD reason = 0;
    switch (key) {
        case VK_LEFT: reason = BCGPGRID_END_BY_LEFT; break;
        case VK_RIGHT: reason = BCGPGRID_END_BY_RIGHT; break;
        case VK_UP: reason = BCGPGRID_END_BY_UP; break;
        case VK_DOWN: reason = BCGPGRID_END_BY_DOWN; break;
        case VK_HOME: reason = BCGPGRID_END_BY_HOME; break;
        case VK_END: reason = BCGPGRID_END_BY_END; break;
        case VK_TAB: reason = Shift() ? BCGPGRID_END_BY_SHIFT_TAB : BCGPGRID_END_BY_TAB; break;
        default: return;
    }
    int r = m_nCurRow, c = m_nCurColumn;
    if (NextCell(reason, r, c)) SetCurSel(r, c);
}

BOOL CBCGPGridCtrl::SaveState(const char* profile) {
    std::string s;
    for (const Column& c : m_columns) s += c.name.str() + ":" + std::to_string(c.width) + ";";
    States()[profile ? profile : ""] = s;
    return TRUE;
}

BOOL CBCGPGridCtrl::OnWndMsg(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    switch (msg) {
        case WM_KEYDOWN:
            OnGridKeyDown(static_cast<UINT>(wParam));
            if (result) *result = 0;
            return TRUE;
        case WM_GETDLGCODE:
            if (result) *result = static_cast<LRESULT>(OnGetDlgCode());
            return TRUE;
        case WM_DESTROY:
            if (IsEditing()) {
                HWND e = m_hEditor;
                m_hEditor = nullptr;
                ::DestroyWindow(e);
                m_pEditor.reset();
            }
            OnGridDestroy();
            break;
        default: break;
    }
    return CWnd::OnWndMsg(msg, wParam, lParam, result);
}
