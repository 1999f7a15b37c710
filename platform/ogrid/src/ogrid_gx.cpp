#include "plat_ogrid_gx.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr const char* kGxClass = "GXWND";
bool g_shift = false, g_ctrl = false;
CGXDrawingAndFormatting g_kitTools;
CGXDrawingAndFormatting* g_tools = nullptr;
std::function<UINT(const CGXMenu&)> g_menuResponder;
std::vector<CGXMenu> g_menus;

void RegisterGxClass() {
    WNDCLASSA wc{};
    if (GetClassInfoA(nullptr, kGxClass, &wc)) return;
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = kGxClass;
    RegisterClassA(&wc);
}

// A whole text that reads as a number.
bool IsNumber(const char* s) {
    if (!s || !*s) return false;
    char* end = nullptr;
    std::strtod(s, &end);
    while (end && (*end == ' ' || *end == '\t')) ++end;
    return end && end != s && *end == 0;
}

}  // namespace

// ---- styles ----------------------------------------------------------------------------------
CGXStyle& CGXStyle::SetValue(const char* text) {
    m_bValue = true;
    m_strValue = text ? text : "";
    m_nValueType = GX_VT_STRING;
    return *this;
}

CGXStyle& CGXStyle::SetValue(double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", value);
    m_bValue = true;
    m_strValue = buf;
    m_nValueType = GX_VT_NUMERIC;
    return *this;
}

CString CGXStyle::GetUserAttribute(int id) const {
    auto it = m_user.find(id);
    return it == m_user.end() ? CString() : it->second;
}

void CGXStyle::ChangeStyle(const CGXStyle& o) {
    if (o.m_bValue) m_bValue = true, m_strValue = o.m_strValue, m_nValueType = o.m_nValueType;
    if (o.m_hasEnabled) m_hasEnabled = true, m_bEnabled = o.m_bEnabled;
    if (o.m_hasFormat) m_hasFormat = true, m_nFormat = o.m_nFormat;
    if (o.m_hasPlaces) m_hasPlaces = true, m_nPlaces = o.m_nPlaces;
    if (o.m_hasControl) m_hasControl = true, m_nControl = o.m_nControl;
    if (o.m_hasInterior) m_hasInterior = true, m_interior = o.m_interior;
    if (o.m_hasTextColor) m_hasTextColor = true, m_textColor = o.m_textColor;
    if (o.m_hasMaxLength) m_hasMaxLength = true, m_nMaxLength = o.m_nMaxLength;
    if (o.m_hasChoices) m_hasChoices = true, m_strChoices = o.m_strChoices;
    for (const auto& [k, v] : o.m_user) m_user[k] = v;
    if (o.m_hasBold) m_hasBold = true, m_bBold = o.m_bBold;
    if (o.m_hasFontSize) m_hasFontSize = true, m_nFontSize = o.m_nFontSize;
    if (o.m_hasFace) m_hasFace = true, m_strFace = o.m_strFace;
    if (o.m_hasWrap) m_hasWrap = true, m_bWrap = o.m_bWrap;
    if (o.m_hasReadOnly) m_hasReadOnly = true, m_bReadOnly = o.m_bReadOnly;
}

// ---- formatting ------------------------------------------------------------------------------
CString CGXDrawingAndFormatting::GXFormatText(const CGXStyle& style, const char* valueText, unsigned, CGXGridWnd*,
                                              CGXControl*) {
    const CString text = valueText ? CString(valueText) : style.GetValue();
    // The kit prints a fixed-point number only when the whole text is a number.
    if (style.GetFormat() == GX_FMT_FIXED && IsNumber(text)) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.*f", std::clamp(style.GetPlaces(), 0, 15), std::strtod(text, nullptr));
        return buf;
    }
    return text;
}

CGXDrawingAndFormatting* GXGetDrawingTools() { return g_tools ? g_tools : &g_kitTools; }
void GXSetDrawingTools(CGXDrawingAndFormatting* tools) { g_tools = tools; }

// ---- menus -----------------------------------------------------------------------------------
const CGXMenu::Item* CGXMenu::Find(UINT id) const {
    for (const auto& i : items)
        if (i.id == id) return &i;
    return nullptr;
}

namespace ogrid {
void SetMenuResponder(std::function<UINT(const CGXMenu&)> responder) { g_menuResponder = std::move(responder); }
const std::vector<CGXMenu>& ShownMenus() { return g_menus; }
void ClearShownMenus() { g_menus.clear(); }
}  // namespace ogrid

UINT GXTrackPopupMenu(const CGXMenu& menu, POINT, CWnd*) {
    g_menus.push_back(menu);
    const UINT id = g_menuResponder ? g_menuResponder(menu) : 0;
    // A greyed item cannot be chosen.
    const CGXMenu::Item* item = menu.Find(id);
    return item && !item->grayed ? id : 0;
}

// ---- cell controls ---------------------------------------------------------------------------
void CGXControl::Init(ROWCOL row, ROWCOL col) {
    m_nRow = row;
    m_nCol = col;
    Reset();
}

void CGXControl::Reset() {
    m_strText = m_pGrid ? m_pGrid->GetValueRowCol(m_nRow, m_nCol) : CString();
    m_bModified = false;
    m_nSelStart = 0;
    m_nSelEnd = m_strText.GetLength();
}

void CGXControl::SetCurrentText(const char* text) {
    m_strText = text ? text : "";
    m_nSelStart = m_nSelEnd = m_strText.GetLength();
}

bool CGXControl::OnKeyDown(UINT key) {
    const int n = m_strText.GetLength();
    switch (key) {
        case VK_HOME: m_nSelStart = m_nSelEnd = 0; return true;
        case VK_END: m_nSelStart = m_nSelEnd = n; return true;
        case VK_LEFT:
            if (m_nSelStart > 0) --m_nSelStart;
            m_nSelEnd = m_nSelStart;
            return true;
        case VK_RIGHT:
            if (m_nSelEnd < n) ++m_nSelEnd;
            m_nSelStart = m_nSelEnd;
            return true;
        default: return false;
    }
}

// ---- the combo-box cell's drop-down list ------------------------------------------------------
namespace {
constexpr const char* kListClass = "GXCOMBOLIST";
}  // namespace

CGXComboBoxWnd::~CGXComboBoxWnd() { ShowDropDown(FALSE); }

void CGXComboBoxWnd::ResetContent() {
    ShowDropDown(FALSE);
    m_items.clear();
}

int CGXComboBoxWnd::Shown() const {
    const int n = GetCount();
    return (m_dwStyle & WS_VSCROLL) ? std::min(n, std::max(m_nDropItems, 1)) : n;
}

void CGXComboBoxWnd::DrawOne(HDC dc, int i, UINT action) {
    if (!(m_dwStyle & CBS_OWNERDRAWFIXED) || i < m_nTop || i >= m_nTop + Shown() || i >= GetCount()) return;
    RECT client{};
    ::GetClientRect(m_hList, &client);
    DRAWITEMSTRUCT d{};
    d.CtlType = ODT_COMBOBOX;
    d.CtlID = m_nID;
    d.itemID = static_cast<UINT>(i);
    d.itemAction = action;
    d.itemState = i == m_nCurSel ? ODS_SELECTED | ODS_FOCUS : 0u;
    d.hwndItem = m_hList;
    d.hDC = dc;
    const LONG top = static_cast<LONG>((i - m_nTop) * m_nItemHeight);
    d.rcItem = RECT{0, top, client.right, top + m_nItemHeight};
    d.itemData = GetItemData(i);
    DrawItem(&d);
}

void CGXComboBoxWnd::DrawAll() {
    HDC dc = ::GetDC(m_hList);
    for (int i = m_nTop; i < m_nTop + Shown(); ++i) DrawOne(dc, i, ODA_DRAWENTIRE);
    ::ReleaseDC(m_hList, dc);
}

BOOL CGXComboBoxWnd::ShowDropDown(BOOL show) {
    if (!show) {
        if (!m_hList) return TRUE;
        HWND h = m_hList;
        m_hList = nullptr;
        if (::IsWindow(h)) ::DestroyWindow(h);
        return TRUE;
    }
    if (m_hList) return TRUE;
    if (!m_pGrid || !m_pGrid->m_hWnd || GetCount() == 0) return FALSE;
    WNDCLASSA wc{};
    if (!GetClassInfoA(nullptr, kListClass, &wc)) {
        wc.lpfnWndProc = ListProc;
        wc.lpszClassName = kListClass;
        RegisterClassA(&wc);
    }
    m_nItemHeight = 16;
    if (m_dwStyle & CBS_OWNERDRAWFIXED) {
        MEASUREITEMSTRUCT m{};
        m.CtlType = ODT_COMBOBOX;
        m.CtlID = m_nID;
        m.itemHeight = static_cast<UINT>(m_nItemHeight);
        m.itemData = GetItemData(0);
        MeasureItem(&m);
        if (m.itemHeight > 0 && m.itemHeight < 1000) m_nItemHeight = static_cast<int>(m.itemHeight);
    }
    // The selection is the item the cell's text names.
    m_nCurSel = -1;
    const CString& text = GetCurrentText();
    if (m_bIndexValue) {
        char* end = nullptr;
        const long i = text.IsEmpty() ? -1 : std::strtol(text, &end, 10);
        if (end && *end == 0 && i >= 0 && i < GetCount()) m_nCurSel = static_cast<int>(i);
    } else {
        for (int i = 0; i < GetCount() && m_nCurSel < 0; ++i)
            if (m_items[static_cast<size_t>(i)].text == text) m_nCurSel = i;
    }
    m_nTop = std::clamp(m_nCurSel, 0, GetCount() - Shown());
    const RECT cell = m_pGrid->CalcRectFromRowCol(m_nRow, m_nCol);
    POINT lb{cell.left, cell.bottom};
    ::ClientToScreen(m_pGrid->m_hWnd, &lb);
    HWND h = CreateWindowExA(0, kListClass, "", WS_POPUP | WS_VISIBLE | (m_dwStyle & WS_VSCROLL), lb.x, lb.y,
                             cell.right - cell.left, Shown() * m_nItemHeight, m_pGrid->m_hWnd, nullptr, nullptr,
                             nullptr);
    if (!h) return FALSE;
    SetWindowLongPtrA(h, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    m_hList = h;
    DrawAll();
    return TRUE;
}

int CGXComboBoxWnd::SetCurSel(int i) {
    if (!m_hList || i < 0 || i >= GetCount()) return -1;
    if (i == m_nCurSel) return i;
    const int old = m_nCurSel;
    m_nCurSel = i;
    HDC dc = ::GetDC(m_hList);
    if (i < m_nTop || i >= m_nTop + Shown()) {
        // Scrolled so that the selection is the first or the last item shown.
        m_nTop = i < m_nTop ? i : i - Shown() + 1;
        for (int k = m_nTop; k < m_nTop + Shown(); ++k) DrawOne(dc, k, ODA_DRAWENTIRE);
    } else {
        DrawOne(dc, old, ODA_SELECT);
        DrawOne(dc, i, ODA_SELECT);
    }
    ::ReleaseDC(m_hList, dc);
    return i;
}

void CGXComboBoxWnd::Choose(int i) {
    if (i < 0 || i >= GetCount()) return;
    char index[16];
    std::snprintf(index, sizeof index, "%d", i);
    const CString value = m_bIndexValue ? CString(index) : m_items[static_cast<size_t>(i)].text;
    ShowDropDown(FALSE);
    if (value == GetCurrentText()) return;
    SetCurrentText(value);
    SetModify(true);
    if (m_pGrid) m_pGrid->TransferCurrentCell(true, false);
}

bool CGXComboBoxWnd::OnKeyDown(UINT key) {
    if (!m_hList) return key == VK_F4 ? ShowDropDown(TRUE) != FALSE : CGXEditControl::OnKeyDown(key);
    switch (key) {
        case VK_DOWN: SetCurSel(std::min(m_nCurSel + 1, GetCount() - 1)); return true;
        case VK_UP: SetCurSel(std::max(m_nCurSel - 1, 0)); return true;
        case VK_HOME: SetCurSel(0); return true;
        case VK_END: SetCurSel(GetCount() - 1); return true;
        case VK_RETURN:
        case VK_F4:
        case VK_TAB:
            if (m_nCurSel >= 0) Choose(m_nCurSel);
            else ShowDropDown(FALSE);
            return key != VK_TAB;  // Tab goes on to the grid, which moves to the next cell
        case VK_ESCAPE: ShowDropDown(FALSE); return true;
        default: return true;  // the open list takes every key
    }
}

void CGXComboBoxWnd::SetActive(bool active) {
    if (!active) ShowDropDown(FALSE);
    CGXEditControl::SetActive(active);
}

LRESULT CALLBACK CGXComboBoxWnd::ListProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto* c = reinterpret_cast<CGXComboBoxWnd*>(GetWindowLongPtrA(wnd, GWLP_USERDATA));
    if (!c || c->m_hList != wnd) return DefWindowProcA(wnd, msg, wParam, lParam);
    const int y = static_cast<SHORT>(HIWORD(lParam));
    const int i = y < 0 ? -1 : c->m_nTop + y / c->m_nItemHeight;
    switch (msg) {
        case WM_MOUSEMOVE:  // the item under the mouse is selected
            if (i >= 0 && i < c->m_nTop + c->Shown()) c->SetCurSel(i);
            return 0;
        case WM_LBUTTONUP:
            if (i >= 0 && i < c->m_nTop + c->Shown()) c->Choose(i);
            return 0;
        case WM_DESTROY: c->m_hList = nullptr; return 0;
        default: return DefWindowProcA(wnd, msg, wParam, lParam);
    }
}

// ---- the grid --------------------------------------------------------------------------------
const CRuntimeClass CGXGridWnd::classCGXGridWnd = {"CGXGridWnd", sizeof(CGXGridWnd), &CWnd::classCWnd};

CGXGridWnd::CGXGridWnd() {
    m_controls[GX_IDS_CTRL_EDIT] = std::make_unique<CGXEditControl>(this, GX_IDS_CTRL_EDIT);
    m_controls[GX_IDS_CTRL_STATIC] = std::make_unique<CGXStatic>(this);
    m_controls[GX_IDS_CTRL_COMBOBOX] = std::make_unique<CGXEditControl>(this, GX_IDS_CTRL_COMBOBOX);
}

CGXGridWnd::~CGXGridWnd() {
    if (m_hWnd && ::IsWindow(m_hWnd)) DestroyWindow();
}

BOOL CGXGridWnd::Create(DWORD style, const RECT& r, CWnd* parent, UINT id) {
    RegisterGxClass();
    HWND h = CreateWindowExA(0, kGxClass, "", style | WS_CHILD, r.left, r.top, r.right - r.left, r.bottom - r.top,
                             parent ? parent->m_hWnd : nullptr, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                             nullptr, nullptr);
    return h && SubclassWindow(h);
}

void CGXGridWnd::OnInitialUpdate() {
    m_bInit = true;
    if (m_nRows == 0 && m_nCols == 0) m_nRows = m_nCols = 0;
}

BOOL CGXGridWnd::SetRowCount(ROWCOL rows) {
    if (rows < m_nRows) {
        for (auto it = m_cells.begin(); it != m_cells.end();)
            it = it->first.first > rows ? m_cells.erase(it) : std::next(it);
        if (m_bCurrent && m_nCurRow > rows) m_bCurrent = m_bEditorOpen = false;
    }
    m_nRows = rows;
    return TRUE;
}

BOOL CGXGridWnd::SetColCount(ROWCOL cols) {
    if (cols < m_nCols) {
        for (auto it = m_cells.begin(); it != m_cells.end();)
            it = it->first.second > cols ? m_cells.erase(it) : std::next(it);
        if (m_bCurrent && m_nCurCol > cols) m_bCurrent = m_bEditorOpen = false;
    }
    m_nCols = cols;
    return TRUE;
}

void CGXGridWnd::ShiftStyles(ROWCOL from, int delta, ROWCOL removeFrom, ROWCOL removeTo) {
    auto moveRow = [&](ROWCOL r, bool& drop) -> ROWCOL {
        drop = delta < 0 && r >= removeFrom && r <= removeTo;
        if (r < from) return r;
        return static_cast<ROWCOL>(static_cast<int64_t>(r) + delta);
    };
    std::map<std::pair<ROWCOL, ROWCOL>, CGXStyle> cells;
    for (auto& [k, v] : m_cells) {
        bool drop = false;
        ROWCOL r = moveRow(k.first, drop);
        if (!drop) cells[{r, k.second}] = v;
    }
    m_cells.swap(cells);
    std::map<ROWCOL, CGXStyle> rows;
    for (auto& [k, v] : m_rowStyles) {
        bool drop = false;
        ROWCOL r = moveRow(k, drop);
        if (!drop) rows[r] = v;
    }
    m_rowStyles.swap(rows);
    std::map<ROWCOL, int> heights;
    for (auto& [k, v] : m_rowHeights) {
        bool drop = false;
        ROWCOL r = moveRow(k, drop);
        if (!drop) heights[r] = v;
    }
    m_rowHeights.swap(heights);
    std::set<ROWCOL> hidden;
    for (ROWCOL k : m_hiddenRows) {
        bool drop = false;
        ROWCOL r = moveRow(k, drop);
        if (!drop) hidden.insert(r);
    }
    m_hiddenRows.swap(hidden);
    std::vector<CGXRange> covered;
    for (CGXRange c : m_covered) {
        bool d1 = false, d2 = false;
        c.top = moveRow(c.top, d1);
        c.bottom = moveRow(c.bottom, d2);
        if (!d1 && !d2) covered.push_back(c);
    }
    m_covered.swap(covered);
}

BOOL CGXGridWnd::StoreInsertRows(ROWCOL row, ROWCOL count) {
    ShiftStyles(row, static_cast<int>(count), 0, 0);
    m_nRows += count;
    return TRUE;
}

BOOL CGXGridWnd::StoreRemoveRows(ROWCOL from, ROWCOL to) {
    const ROWCOL n = to - from + 1;
    ShiftStyles(to + 1, -static_cast<int>(n), from, to);
    m_nRows -= n;
    return TRUE;
}

BOOL CGXGridWnd::InsertRows(ROWCOL row, ROWCOL count) {
    if (count == 0 || row == 0 || row > m_nRows + 1) return FALSE;
    if (!StoreInsertRows(row, count)) return FALSE;
    if (m_bCurrent && m_nCurRow >= row) MoveCurrent(m_nCurRow + count, m_nCurCol);
    return TRUE;
}

BOOL CGXGridWnd::RemoveRows(ROWCOL from, ROWCOL to) {
    if (from == 0 || from > to || to > m_nRows) return FALSE;
    const bool current = m_bCurrent;
    const ROWCOL row = m_nCurRow, col = m_nCurCol;
    m_bCurrent = m_bEditorOpen = false;
    if (!StoreRemoveRows(from, to)) return FALSE;
    if (current) {
        ROWCOL r = row > to ? row - (to - from + 1) : row >= from ? std::min(from, m_nRows) : row;
        if (r >= 1 && r <= m_nRows) MoveCurrent(r, col);
    }
    return TRUE;
}

void CGXGridWnd::HideRows(ROWCOL from, ROWCOL to, bool hide) {
    for (ROWCOL r = from; r <= to; ++r) hide ? (void)m_hiddenRows.insert(r) : (void)m_hiddenRows.erase(r);
}

void CGXGridWnd::HideCols(ROWCOL from, ROWCOL to, bool hide) {
    for (ROWCOL c = from; c <= to; ++c) hide ? (void)m_hiddenCols.insert(c) : (void)m_hiddenCols.erase(c);
}

void CGXGridWnd::SetColWidth(ROWCOL from, ROWCOL to, int width, bool) {
    for (ROWCOL c = from; c <= to; ++c) m_colWidths[c] = width;
}

int CGXGridWnd::GetColWidth(ROWCOL col) const {
    if (IsColHidden(col)) return 0;
    auto it = m_colWidths.find(col);
    return it == m_colWidths.end() ? 64 : it->second;
}

void CGXGridWnd::SetRowHeight(ROWCOL from, ROWCOL to, int height) {
    for (ROWCOL r = from; r <= to; ++r) m_rowHeights[r] = height;
}

int CGXGridWnd::GetRowHeight(ROWCOL row) const {
    if (IsRowHidden(row)) return 0;
    auto it = m_rowHeights.find(row);
    return it == m_rowHeights.end() ? GetDefaultRowHeight() : it->second;
}

void CGXGridWnd::SetCoveredCellsRowCol(ROWCOL top, ROWCOL left, ROWCOL bottom, ROWCOL right) {
    m_covered.erase(std::remove_if(m_covered.begin(), m_covered.end(),
                                   [&](const CGXRange& c) { return c.Contains(top, left); }),
                    m_covered.end());
    if (bottom > top || right > left) m_covered.emplace_back(top, left, bottom, right);
}

bool CGXGridWnd::GetCoveredCellsRowCol(ROWCOL row, ROWCOL col, CGXRange& range) const {
    for (const auto& c : m_covered)
        if (c.Contains(row, col)) {
            range = c;
            return true;
        }
    return false;
}

void CGXGridWnd::SetStyleRange(const CGXRange& r, const CGXStyle& style) {
    for (ROWCOL row = r.top; row <= r.bottom; ++row)
        for (ROWCOL col = r.left; col <= r.right; ++col) m_cells[{row, col}].ChangeStyle(style);
}

void CGXGridWnd::SetValueRange(const CGXRange& r, const char* text) { SetStyleRange(r, CGXStyle().SetValue(text)); }
void CGXGridWnd::SetValueRange(const CGXRange& r, double value) { SetStyleRange(r, CGXStyle().SetValue(value)); }

CGXStyle CGXGridWnd::ComposeStyle(ROWCOL row, ROWCOL col) const {
    CGXStyle s = m_standard;
    if (auto it = m_colStyles.find(col); it != m_colStyles.end()) s.ChangeStyle(it->second);
    if (auto it = m_rowStyles.find(row); it != m_rowStyles.end()) s.ChangeStyle(it->second);
    if (auto it = m_cells.find({row, col}); it != m_cells.end()) s.ChangeStyle(it->second);
    return s;
}

CString CGXGridWnd::GetValueRowCol(ROWCOL row, ROWCOL col) const {
    auto it = m_cells.find({row, col});
    return it == m_cells.end() ? CString() : it->second.GetValue();
}

CString CGXGridWnd::GetDisplayText(ROWCOL row, ROWCOL col) {
    const CGXStyle s = ComposeStyle(row, col);
    return GXGetDrawingTools()->GXFormatText(s, nullptr, s.GetValueType(), this, GetControl(row, col));
}

void CGXGridWnd::RegisterControl(UINT id, CGXControl* control) { m_controls[id].reset(control); }

CGXControl* CGXGridWnd::GetRegisteredControl(UINT id) {
    auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : it->second.get();
}

CGXControl* CGXGridWnd::GetControl(ROWCOL row, ROWCOL col) {
    CGXControl* c = GetRegisteredControl(ComposeStyle(row, col).GetControl());
    return c ? c : GetRegisteredControl(GX_IDS_CTRL_EDIT);
}

CGXControl* CGXGridWnd::GetCurrentCellControl() { return m_bCurrent ? GetControl(m_nCurRow, m_nCurCol) : nullptr; }

BOOL CGXGridWnd::GetCurrentCell(ROWCOL& row, ROWCOL& col) const {
    if (!m_bCurrent) return FALSE;
    row = m_nCurRow;
    col = m_nCurCol;
    return TRUE;
}

BOOL CGXGridWnd::CanSelectCurrentCell(BOOL select, ROWCOL row, ROWCOL col, ROWCOL oldRow, ROWCOL oldCol) {
    if (select) return row <= m_nRows && col <= m_nCols && ComposeStyle(row, col).GetEnabled();
    CGXControl* c = m_bCurrent ? GetControl(oldRow, oldCol) : nullptr;
    if (c && c->GetModify()) return OnValidateCell(oldRow, oldCol);
    return TRUE;
}

BOOL CGXGridWnd::OnValidateCell(ROWCOL, ROWCOL) { return TRUE; }
BOOL CGXGridWnd::OnEndEditing(ROWCOL, ROWCOL) { return TRUE; }
BOOL CGXGridWnd::OnStartEditing(ROWCOL, ROWCOL) { return TRUE; }

void CGXGridWnd::MoveCurrent(ROWCOL row, ROWCOL col) {
    if (CGXControl* old = GetCurrentCellControl()) old->SetActive(false);
    m_bCurrent = true;
    m_nCurRow = row;
    m_nCurCol = col;
    CGXControl* c = GetControl(row, col);
    c->Init(row, col);
    m_bEditorOpen = m_param.activateCellOnCurrent && c->CanEdit();
    if (m_bEditorOpen) c->SetActive(true);
}

BOOL CGXGridWnd::SetCurrentCell(ROWCOL row, ROWCOL col, UINT) {
    const bool had = m_bCurrent;
    const ROWCOL oldRow = m_nCurRow, oldCol = m_nCurCol;
    if (had && row == oldRow && col == oldCol) return TRUE;
    if (had && !CanSelectCurrentCell(FALSE, row, col, oldRow, oldCol)) {
        ShowPendingWarning();  // the kit shows a refused cell's warning text
        return FALSE;
    }
    if (!CanSelectCurrentCell(TRUE, row, col, had ? oldRow : 0, had ? oldCol : 0)) return FALSE;
    if (had) {
        CGXControl* c = GetControl(oldRow, oldCol);
        if (c->GetModify()) {
            m_cells[{oldRow, oldCol}].SetValue(c->GetCurrentText());
            c->SetModify(false);
            if (!OnEndEditing(oldRow, oldCol)) return FALSE;
        }
    }
    MoveCurrent(row, col);
    return TRUE;
}

BOOL CGXGridWnd::TransferCurrentCell(bool store, bool closeEditor) {
    if (!m_bCurrent || m_bTransferring) return TRUE;
    CGXControl* c = GetCurrentCellControl();
    BOOL ok = TRUE;
    if (store && c->GetModify()) {
        m_bTransferring = true;
        ok = OnValidateCell(m_nCurRow, m_nCurCol);
        if (ok) {
            m_cells[{m_nCurRow, m_nCurCol}].SetValue(c->GetCurrentText());
            c->SetModify(false);
            ok = OnEndEditing(m_nCurRow, m_nCurCol);
        }
        m_bTransferring = false;
        if (!ok) ShowPendingWarning();
    }
    if (ok && closeEditor && m_bEditorOpen) {
        m_bEditorOpen = false;
        c->SetActive(false);
        c->Init(m_nCurRow, m_nCurCol);
    }
    return ok;
}

void CGXGridWnd::SetActiveCurrentCell(bool open) {
    CGXControl* c = GetCurrentCellControl();
    if (!c) return;
    if (open && !m_bEditorOpen && c->CanEdit()) {
        m_bEditorOpen = true;
        c->SetActive(true);
    } else if (!open && m_bEditorOpen) {
        m_bEditorOpen = false;
        c->SetActive(false);
    }
}

bool CGXGridWnd::FindNextCell(GXDirectionType dir, ROWCOL& row, ROWCOL& col) {
    auto ok = [&](ROWCOL r, ROWCOL c) {
        CGXRange cov;
        if (GetCoveredCellsRowCol(r, c, cov) && (cov.top != r || cov.left != c)) return false;
        return !IsRowHidden(r) && !IsColHidden(c) && ComposeStyle(r, c).GetEnabled();
    };
    switch (dir) {
        case GX_RIGHT:
            for (ROWCOL c = col + 1; c <= m_nCols; ++c)
                if (ok(row, c)) return col = c, true;
            return false;
        case GX_LEFT:
            for (ROWCOL c = col; c-- > 1;)
                if (ok(row, c)) return col = c, true;
            return false;
        case GX_DOWN:
            for (ROWCOL r = row + 1; r <= m_nRows; ++r)
                if (ok(r, col)) return row = r, true;
            return false;
        case GX_UP:
            for (ROWCOL r = row; r-- > 1;)
                if (ok(r, col)) return row = r, true;
            return false;
    }
    return false;
}

void CGXGridWnd::SelectRange(const CGXRange& range, bool select) {
    if (!select) {
        ClearSelection();
        return;
    }
    if (!OnSelectingRows(range.top, range.bottom)) return;
    m_selection.push_back(range);
}

void CGXGridWnd::ClearSelection() {
    if (m_selection.empty()) return;
    OnClearingSelection();
    m_selection.clear();
}

bool CGXGridWnd::GetSelectedRowRange(ROWCOL& first, ROWCOL& last) const {
    if (m_selection.empty()) return false;
    first = m_selection.front().top;
    last = m_selection.front().bottom;
    for (const auto& s : m_selection) first = std::min(first, s.top), last = std::max(last, s.bottom);
    return true;
}

void CGXGridWnd::ShowPendingWarning() {
    if (m_strWarning.IsEmpty()) return;
    const CString text = m_strWarning;
    m_strWarning.Empty();
    MessageBoxA(m_hWnd, text, "", MB_OK | MB_ICONEXCLAMATION);
}

BOOL CGXGridWnd::ProcessKeys(CWnd*, UINT message, UINT key, UINT, UINT) {
    if (message != WM_KEYDOWN || !m_bCurrent) return FALSE;
    ROWCOL r = m_nCurRow, c = m_nCurCol;
    switch (key) {
        case VK_TAB:
        case VK_RETURN:
            if (ShiftHeld()) {
                if (!FindNextCell(GX_LEFT, r, c)) return FALSE;
            } else if (!FindNextCell(GX_RIGHT, r, c)) {
                return FALSE;
            }
            return SetCurrentCell(r, c);
        case VK_DOWN:
            return FindNextCell(GX_DOWN, r, c) && SetCurrentCell(r, c);
        case VK_UP:
            return FindNextCell(GX_UP, r, c) && SetCurrentCell(r, c);
        case VK_F2:
            SetActiveCurrentCell(true);
            return TRUE;
        case VK_ESCAPE:
            if (CGXControl* ctl = GetCurrentCellControl()) ctl->Reset();
            return TRUE;
        default: return FALSE;
    }
}

BOOL CGXGridWnd::OnLButtonClickedRowCol(ROWCOL row, ROWCOL col, UINT, POINT) {
    if (row == 0 || col == 0) return FALSE;
    return SetCurrentCell(row, col);
}
BOOL CGXGridWnd::OnRButtonClickedRowCol(ROWCOL, ROWCOL, UINT, POINT) { return FALSE; }
BOOL CGXGridWnd::OnMouseMoveOver(ROWCOL, ROWCOL, UINT, POINT) { return FALSE; }
BOOL CGXGridWnd::OnGridActivate(bool, CWnd*) { return TRUE; }

RECT CGXGridWnd::CalcRectFromRowCol(ROWCOL row, ROWCOL col) const {
    RECT r{};
    for (ROWCOL c = 0; c < col; ++c) r.left += GetColWidth(c);
    for (ROWCOL w = 0; w < row; ++w) r.top += GetRowHeight(w);
    r.right = r.left + GetColWidth(col);
    r.bottom = r.top + GetRowHeight(row);
    return r;
}

int CGXGridWnd::ClientWidth() const {
    if (!m_hWnd) return 0;
    RECT r{};
    ::GetClientRect(m_hWnd, &r);
    return r.right - r.left;
}

int CGXGridWnd::ClientHeight() const {
    if (!m_hWnd) return 0;
    RECT r{};
    ::GetClientRect(m_hWnd, &r);
    return r.bottom - r.top;
}

LRESULT CGXGridWnd::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    LRESULT res = CWnd::WindowProc(msg, wParam, lParam);
    if (msg == WM_SIZE) OnGridSize(LOWORD(lParam), HIWORD(lParam));
    return res;
}

BOOL CGXGridWnd::KeyDown(UINT key) {
    CGXControl* c = GetCurrentCellControl();
    if (key == VK_F4 && dynamic_cast<CGXComboBoxWnd*>(c) && ComposeStyle(m_nCurRow, m_nCurCol).GetEnabled())
        SetActiveCurrentCell(true);
    if (c && m_bEditorOpen && c->OnKeyDown(key)) return TRUE;
    return ProcessKeys(this, WM_KEYDOWN, key);
}

BOOL CGXGridWnd::KeyUp(UINT key) {
    CGXControl* c = GetCurrentCellControl();
    if (c && m_bEditorOpen && c->OnKeyUp(key)) return TRUE;
    return ProcessKeys(this, WM_KEYUP, key);
}

void CGXGridWnd::Char(UINT ch) {
    CGXControl* c = GetCurrentCellControl();
    if (!c || !c->CanEdit()) return;
    const CGXStyle style = ComposeStyle(m_nCurRow, m_nCurCol);
    if (!style.GetEnabled() || style.GetReadOnly()) return;
    if (!m_bEditorOpen) {
        if (!c->OnStartEditing() || !OnStartEditing(m_nCurRow, m_nCurCol)) return;
        m_bEditorOpen = true;
        c->SetActive(true);
        c->SetSel(0, c->GetCurrentText().GetLength());  // typing replaces the text
    }
    int s = 0, e = 0;
    c->GetSel(s, e);
    std::string t = static_cast<const char*>(c->GetCurrentText());
    s = std::clamp(s, 0, static_cast<int>(t.size()));
    e = std::clamp(e, s, static_cast<int>(t.size()));
    if (ch == VK_BACK) {
        if (s == e && s > 0) --s;
        t.erase(static_cast<size_t>(s), static_cast<size_t>(e - s));
    } else if (ch >= 32 && ch < 256) {
        const int max = style.GetMaxLength();
        if (max > 0 && static_cast<int>(t.size()) - (e - s) >= max) {
            MessageBeep(0);
            return;
        }
        t.replace(static_cast<size_t>(s), static_cast<size_t>(e - s), 1, static_cast<char>(ch));
        ++s;
    } else {
        c->OnCharTyped(ch);
        return;
    }
    c->SetCurrentText(t.c_str());
    c->SetSel(s, s);
    c->SetModify(true);
    c->OnCharTyped(ch);
}

void CGXGridWnd::TypeText(const char* text) {
    for (const char* p = text; p && *p; ++p) Char(static_cast<unsigned char>(*p));
}

void CGXGridWnd::EditText(const char* text) {
    CGXControl* c = GetCurrentCellControl();
    if (!c || !c->CanEdit()) return;
    if (!m_bEditorOpen) {
        m_bEditorOpen = true;
        c->SetActive(true);
    }
    c->SetCurrentText(text);
    c->SetModify(true);
}

BOOL CGXGridWnd::ClickCell(ROWCOL row, ROWCOL col, POINT pt) {
    const BOOL r = OnLButtonClickedRowCol(row, col, 0, pt);
    ROWCOL cr = 0, cc = 0;
    if (!ComposeStyle(row, col).GetEnabled() || !GetCurrentCell(cr, cc) || cr != row || cc != col) return r;
    if (auto* box = dynamic_cast<CGXCheckBox*>(GetControl(row, col))) {
        box->OnClickedButton(row, col);
        return TRUE;
    }
    if (auto* combo = dynamic_cast<CGXComboBoxWnd*>(GetControl(row, col))) {
        SetActiveCurrentCell(true);
        combo->ShowDropDown(TRUE);
        return TRUE;
    }
    return r;
}

void CGXCheckBox::OnClickedButton(ROWCOL row, ROWCOL col) {
    if (!m_pGrid) return;
    const bool aan = m_pGrid->GetValueRowCol(row, col) == "1";
    m_pGrid->SetValueRange(CGXRange(row, col, row, col), aan ? "0" : "1");
}
BOOL CGXGridWnd::RightClickCell(ROWCOL row, ROWCOL col, POINT pt) { return OnRButtonClickedRowCol(row, col, 0, pt); }
BOOL CGXGridWnd::MouseOverCell(ROWCOL row, ROWCOL col, POINT pt) { return OnMouseMoveOver(row, col, 0, pt); }

void CGXGridWnd::SetModifiers(bool shift, bool ctrl) { g_shift = shift, g_ctrl = ctrl; }
bool CGXGridWnd::ShiftHeld() { return g_shift; }
bool CGXGridWnd::CtrlHeld() { return g_ctrl; }
