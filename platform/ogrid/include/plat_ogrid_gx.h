// Headless stand-in of the grid kit of the load-library and weight-calculation grids: a grid
// window with rows and columns (row 0 and column 0 the headers), cell, column and standard styles,
// covered, hidden and frozen cells, column widths, whole-row selections, one current cell with
// its cell control (the in-place editor), registered cell controls, the process-wide value
// formatter and the kit's hooks as virtual operations. Tests play the user through KeyDown,
// Char, TypeText, the click functions and SetCurrentCell; popup menus are answered by a
// scriptable responder and recorded.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "plat_mfc.h"
#include "plat_win32_gdi.h"

typedef uint32_t ROWCOL;

#ifndef VK_TAB
#define VK_TAB 0x09
#endif
#ifndef VK_RETURN
#define VK_RETURN 0x0D
#endif
#ifndef VK_ESCAPE
#define VK_ESCAPE 0x1B
#endif
#ifndef VK_BACK
#define VK_BACK 0x08
#endif
#ifndef VK_F2
#define VK_F2 0x71
#endif
#ifndef VK_F4
#define VK_F4 0x73
#endif
#ifndef VK_END
#define VK_END 0x23
#define VK_HOME 0x24
#define VK_LEFT 0x25
#define VK_RIGHT 0x27
#endif
#ifndef VK_UP
#define VK_UP 0x26
#define VK_DOWN 0x28
#endif

#ifndef WM_KEYUP
#define WM_KEYUP 0x0101
#endif

// Number formats and value types of a style.
enum : int { GX_FMT_DEFAULT = 0, GX_FMT_FIXED = 1, GX_FMT_GEN = 2, GX_FMT_SCIENTIFIC = 3 };
enum : unsigned { GX_VT_STRING = 0, GX_VT_NUMERIC = 1 };
// The kit's own cell controls.
enum : UINT { GX_IDS_CTRL_EDIT = 50001, GX_IDS_CTRL_STATIC = 50002, GX_IDS_CTRL_COMBOBOX = 50003,
              GX_IDS_CTRL_WNDINCELL = 50004 };
// User attribute of a cell's tooltip text.
inline constexpr int GX_IDS_UA_TOOLTIPTEXT = 51022;
// Flags of SetCurrentCell.
enum : UINT { GX_SCROLLINVIEW = 1, GX_UPDATENOW = 2, GX_SMART = 4 };
// Directions of FindNextCell.
enum GXDirectionType { GX_LEFT, GX_RIGHT, GX_UP, GX_DOWN };

struct CGXRange {
    ROWCOL top = 0, left = 0, bottom = 0, right = 0;
    CGXRange() = default;
    CGXRange(ROWCOL t, ROWCOL l, ROWCOL b, ROWCOL r) : top(t), left(l), bottom(b), right(r) {}
    bool Contains(ROWCOL row, ROWCOL col) const { return row >= top && row <= bottom && col >= left && col <= right; }
};

class CGXStyle {
public:
    CGXStyle& SetValue(const char* text);
    CGXStyle& SetValue(double value);
    bool GetIncludeValue() const { return m_bValue; }
    const CString& GetValue() const { return m_strValue; }
    unsigned GetValueType() const { return m_nValueType; }
    CGXStyle& SetValueType(unsigned type) {
        m_nValueType = type;
        return *this;
    }
    CGXStyle& SetEnabled(bool b) { return Set(m_bEnabled, m_hasEnabled, b); }
    bool GetIncludeEnabled() const { return m_hasEnabled; }
    bool GetEnabled() const { return !m_hasEnabled || m_bEnabled; }
    CGXStyle& SetFormat(int f) { return Set(m_nFormat, m_hasFormat, f); }
    bool GetIncludeFormat() const { return m_hasFormat && m_nFormat != GX_FMT_DEFAULT; }
    int GetFormat() const { return m_hasFormat ? m_nFormat : GX_FMT_DEFAULT; }
    CGXStyle& SetPlaces(int p) { return Set(m_nPlaces, m_hasPlaces, p); }
    int GetPlaces() const { return m_hasPlaces ? m_nPlaces : 0; }
    CGXStyle& SetControl(UINT id) { return Set(m_nControl, m_hasControl, id); }
    UINT GetControl() const { return m_hasControl ? m_nControl : GX_IDS_CTRL_EDIT; }
    CGXStyle& SetInterior(COLORREF c) { return Set(m_interior, m_hasInterior, c); }
    bool GetIncludeInterior() const { return m_hasInterior; }
    COLORREF GetInterior() const { return m_hasInterior ? m_interior : RGB(255, 255, 255); }
    CGXStyle& SetTextColor(COLORREF c) { return Set(m_textColor, m_hasTextColor, c); }
    COLORREF GetTextColor() const { return m_hasTextColor ? m_textColor : RGB(0, 0, 0); }
    CGXStyle& SetMaxLength(int n) { return Set(m_nMaxLength, m_hasMaxLength, n); }
    int GetMaxLength() const { return m_hasMaxLength ? m_nMaxLength : 0; }
    CGXStyle& SetChoiceList(const char* list) { return Set(m_strChoices, m_hasChoices, CString(list)); }
    const CString& GetChoiceList() const { return m_strChoices; }
    CGXStyle& SetUserAttribute(int id, const char* text) {
        m_user[id] = text ? text : "";
        return *this;
    }
    CString GetUserAttribute(int id) const;
    CGXStyle& SetFontBold(bool b) { return Set(m_bBold, m_hasBold, b); }
    bool GetFontBold() const { return m_hasBold && m_bBold; }
    CGXStyle& SetFontSize(int pt) { return Set(m_nFontSize, m_hasFontSize, pt); }
    int GetFontSize() const { return m_hasFontSize ? m_nFontSize : 0; }
    CGXStyle& SetFaceName(const char* face) { return Set(m_strFace, m_hasFace, CString(face)); }
    const CString& GetFaceName() const { return m_strFace; }
    CGXStyle& SetWrapText(bool b) { return Set(m_bWrap, m_hasWrap, b); }
    bool GetWrapText() const { return !m_hasWrap || m_bWrap; }
    CGXStyle& SetReadOnly(bool b) { return Set(m_bReadOnly, m_hasReadOnly, b); }
    bool GetReadOnly() const { return m_hasReadOnly && m_bReadOnly; }
    // Takes every attribute the other style sets.
    void ChangeStyle(const CGXStyle& other);

private:
    template <class T, class V>
    CGXStyle& Set(T& field, bool& has, V v) {
        field = static_cast<T>(v);
        has = true;
        return *this;
    }
    bool m_bValue = false;
    CString m_strValue;
    unsigned m_nValueType = GX_VT_STRING;
    bool m_hasEnabled = false, m_bEnabled = true;
    bool m_hasFormat = false;
    int m_nFormat = GX_FMT_DEFAULT;
    bool m_hasPlaces = false;
    int m_nPlaces = 0;
    bool m_hasControl = false;
    UINT m_nControl = GX_IDS_CTRL_EDIT;
    bool m_hasInterior = false;
    COLORREF m_interior = 0;
    bool m_hasTextColor = false;
    COLORREF m_textColor = 0;
    bool m_hasMaxLength = false;
    int m_nMaxLength = 0;
    bool m_hasChoices = false;
    CString m_strChoices;
    std::map<int, CString> m_user;
    bool m_hasBold = false, m_bBold = false;
    bool m_hasFontSize = false;
    int m_nFontSize = 0;
    bool m_hasFace = false;
    CString m_strFace;
    bool m_hasWrap = false, m_bWrap = true;
    bool m_hasReadOnly = false, m_bReadOnly = false;
};

class CGXGridWnd;
class CGXControl;

// The process-wide value formatter.
class CGXDrawingAndFormatting {
public:
    virtual ~CGXDrawingAndFormatting() = default;
    // The text a cell shows for a value (none: the style's own value and type).
    virtual CString GXFormatText(const CGXStyle& style, const char* valueText, unsigned valueType, CGXGridWnd* grid,
                                 CGXControl* control);
};
CGXDrawingAndFormatting* GXGetDrawingTools();
// Hands the kit a formatter (owned by the caller); null restores the kit's own.
void GXSetDrawingTools(CGXDrawingAndFormatting* tools);

// A cell control: the editor of the current cell (text, selection, modified flag).
class CGXControl {
public:
    explicit CGXControl(CGXGridWnd* grid) : m_pGrid(grid) {}
    virtual ~CGXControl() = default;
    CGXGridWnd* Grid() const { return m_pGrid; }
    // Placed on a cell (the kit calls it when the cell becomes current).
    virtual void Init(ROWCOL row, ROWCOL col);
    virtual void SetActive(bool active) { m_bActive = active; }
    bool IsActive() const { return m_bActive; }
    // Whether typing may start editing in the cell.
    virtual bool OnStartEditing() { return true; }
    virtual bool CanEdit() const { return true; }
    // Keys given to the open control; true when handled.
    virtual bool OnKeyDown(UINT key);
    virtual bool OnKeyUp(UINT) { return false; }
    // A character typed into the control (the kit puts it in first, then this runs).
    virtual void OnCharTyped(UINT) {}
    const CString& GetCurrentText() const { return m_strText; }
    virtual void SetCurrentText(const char* text);
    void SetModify(bool m) { m_bModified = m; }
    bool GetModify() const { return m_bModified; }
    void SetSel(int start, int end) { m_nSelStart = start, m_nSelEnd = end; }
    void GetSel(int& start, int& end) const { start = m_nSelStart, end = m_nSelEnd; }
    // Reloads the text from the cell's stored value.
    void Reset();
    ROWCOL Row() const { return m_nRow; }
    ROWCOL Col() const { return m_nCol; }

protected:
    CGXGridWnd* m_pGrid;
    CString m_strText;
    bool m_bModified = false;
    bool m_bActive = false;
    int m_nSelStart = 0, m_nSelEnd = 0;
    ROWCOL m_nRow = 0, m_nCol = 0;
};

class CGXEditControl : public CGXControl {
public:
    CGXEditControl(CGXGridWnd* grid, UINT id) : CGXControl(grid), m_nID(id) {}
    UINT GetID() const { return m_nID; }

protected:
    UINT m_nID;
};

// A combo-box cell: the items of its drop-down list, each a text and an item value; an
// owner-drawn list measures and draws its items itself.
// The list drops down under the cell as a pop-up window owned by the grid (F4 on the current
// cell, or a click on it): Up, Down, Home and End move the selection, Enter, F4 or a click on an
// item chooses, Tab chooses and lets the grid move on, Escape closes without choosing; leaving the
// cell closes it too. A choice becomes the cell's text (with m_bIndexValue the item's index) and
// is stored at once, so the grid validates it and hears of it (OnEndEditing).
class CGXComboBoxWnd : public CGXEditControl {
public:
    using CGXEditControl::CGXEditControl;
    ~CGXComboBoxWnd() override;
    CGXComboBoxWnd(const CGXComboBoxWnd&) = delete;
    CGXComboBoxWnd& operator=(const CGXComboBoxWnd&) = delete;
    // The list's style: CBS_OWNERDRAWFIXED measures the items once and has them drawn by DrawItem;
    // WS_VSCROLL shows at most m_nDropItems items at a time and scrolls to the selection. The
    // list window itself is made when it drops down.
    void Create(DWORD style) { m_dwStyle = style; }
    DWORD GetStyle() const { return m_dwStyle; }
    // The new item's index.
    int AddString(const char* text) {
        m_items.push_back({CString(text ? text : ""), 0});
        return static_cast<int>(m_items.size()) - 1;
    }
    int GetCount() const { return static_cast<int>(m_items.size()); }
    // FALSE (and -1 read back) for an index outside the list.
    BOOL SetItemData(int i, ULONG_PTR data) {
        if (i < 0 || i >= GetCount()) return FALSE;
        m_items[static_cast<size_t>(i)].data = data;
        return TRUE;
    }
    ULONG_PTR GetItemData(int i) const {
        return i < 0 || i >= GetCount() ? static_cast<ULONG_PTR>(-1) : m_items[static_cast<size_t>(i)].data;
    }
    CString GetItemText(int i) const { return i < 0 || i >= GetCount() ? CString() : m_items[static_cast<size_t>(i)].text; }
    void ResetContent();
    virtual void MeasureItem(MEASUREITEMSTRUCT*) {}
    virtual void DrawItem(DRAWITEMSTRUCT*) {}

    // Opens or closes the list (closing chooses nothing); FALSE when it cannot open (no cell,
    // no items).
    BOOL ShowDropDown(BOOL show = TRUE);
    BOOL GetDroppedState() const { return m_hList != nullptr; }
    HWND GetDroppedWnd() const { return m_hList; }
    // The selected item of the open list (-1 none), the first one shown, and the items' height.
    int GetCurSel() const { return m_nCurSel; }
    int GetTopIndex() const { return m_nTop; }
    int GetItemHeight() const { return m_nItemHeight; }
    // Moves the selection of the open list (redrawing the two items); -1 for an index outside it.
    int SetCurSel(int i);
    // Chooses an item of the list: the cell's value, stored through the grid; the list closes.
    void Choose(int i);

    bool m_bIndexValue = false;
    int m_nDropItems = 8;

    bool OnKeyDown(UINT key) override;
    void SetActive(bool active) override;

private:
    static LRESULT CALLBACK ListProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam);
    int Shown() const;
    void DrawOne(HDC dc, int i, UINT action);
    void DrawAll();

    struct Item {
        CString text;
        ULONG_PTR data;
    };
    std::vector<Item> m_items;
    DWORD m_dwStyle = CBS_DROPDOWNLIST;
    HWND m_hList = nullptr;
    int m_nCurSel = -1, m_nTop = 0, m_nItemHeight = 16;
};

class CGXStatic : public CGXControl {
public:
    using CGXControl::CGXControl;
    bool CanEdit() const override { return false; }
};

// A check-box cell: its value is "1" when checked, anything else unchecked. A click on the cell
// (ClickCell) that leaves it current presses the box.
class CGXCheckBox : public CGXControl {
public:
    using CGXControl::CGXControl;
    bool CanEdit() const override { return false; }
    // The box was pressed in the cell: the kit toggles the cell's value.
    virtual void OnClickedButton(ROWCOL row, ROWCOL col);
};

// A popup menu: items with a command, a text and flags; shown through GXTrackPopupMenu.
struct CGXMenu {
    struct Item {
        UINT id = 0;
        CString text;
        bool grayed = false;
        bool checked = false;
    };
    std::vector<Item> items;
    void Append(UINT id, const char* text, bool grayed = false, bool checked = false) {
        items.push_back({id, CString(text), grayed, checked});
    }
    const Item* Find(UINT id) const;
};
namespace ogrid {
// The answer of a shown popup menu (default: 0, dismissed); every shown menu is recorded.
void SetMenuResponder(std::function<UINT(const CGXMenu&)> responder);
const std::vector<CGXMenu>& ShownMenus();
void ClearShownMenus();
}  // namespace ogrid
UINT GXTrackPopupMenu(const CGXMenu& menu, POINT screen, CWnd* owner);

struct CGXGridParam {
    bool enableUndo = true;
    bool allowRowResize = true, allowColResize = true;
    bool wholeRowSelectionOnly = false;
    bool activateCellOnCurrent = false;
    bool numberedRowHeaders = true;
    bool hScrollAlways = false, vScrollAlways = false;
};

class CGXGridWnd : public CWnd {
public:
    CGXGridWnd();
    ~CGXGridWnd() override;

    // A child window of the grid class at the rectangle.
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // The kit's initial set-up; subclasses extend it.
    virtual void OnInitialUpdate();
    bool IsInitialized() const { return m_bInit; }
    CGXGridParam* GetParam() { return &m_param; }

    // Rows and columns (row 0 and column 0 are the headers; the counts are the last numbers).
    virtual BOOL SetRowCount(ROWCOL rows);
    virtual BOOL SetColCount(ROWCOL cols);
    ROWCOL GetRowCount() const { return m_nRows; }
    ROWCOL GetColCount() const { return m_nCols; }
    virtual BOOL InsertRows(ROWCOL row, ROWCOL count);
    virtual BOOL RemoveRows(ROWCOL from, ROWCOL to);
    // The kit's stored-data hooks of inserted and removed rows.
    virtual BOOL StoreInsertRows(ROWCOL row, ROWCOL count);
    virtual BOOL StoreRemoveRows(ROWCOL from, ROWCOL to);
    void SetFrozenRows(ROWCOL frozen, ROWCOL header = 0) { m_nFrozenRows = frozen, m_nHeaderRows = header; }
    void SetFrozenCols(ROWCOL frozen, ROWCOL header = 0) { m_nFrozenCols = frozen, (void)header; }
    ROWCOL GetFrozenRows() const { return m_nFrozenRows; }
    ROWCOL GetFrozenCols() const { return m_nFrozenCols; }
    void HideRows(ROWCOL from, ROWCOL to, bool hide = true);
    void HideCols(ROWCOL from, ROWCOL to, bool hide = true);
    bool IsRowHidden(ROWCOL row) const { return m_hiddenRows.count(row) != 0; }
    bool IsColHidden(ROWCOL col) const { return m_hiddenCols.count(col) != 0; }
    void SetColWidth(ROWCOL from, ROWCOL to, int width, bool update = true);
    int GetColWidth(ROWCOL col) const;
    void SetRowHeight(ROWCOL from, ROWCOL to, int height);
    int GetRowHeight(ROWCOL row) const;
    int GetDefaultRowHeight() const { return 20; }
    void SetCoveredCellsRowCol(ROWCOL top, ROWCOL left, ROWCOL bottom, ROWCOL right);
    // The covering range of a cell, when it is covered.
    bool GetCoveredCellsRowCol(ROWCOL row, ROWCOL col, CGXRange& range) const;

    // Styles: cell, column, row and standard; the effective style combines them.
    void SetStyleRange(const CGXRange& range, const CGXStyle& style);
    void SetValueRange(const CGXRange& range, const char* text);
    void SetValueRange(const CGXRange& range, double value);
    CGXStyle& StandardStyle() { return m_standard; }
    CGXStyle& ColStyle(ROWCOL col) { return m_colStyles[col]; }
    CGXStyle& RowStyle(ROWCOL row) { return m_rowStyles[row]; }
    CGXStyle ComposeStyle(ROWCOL row, ROWCOL col) const;
    CString GetValueRowCol(ROWCOL row, ROWCOL col) const;
    // The text the cell shows, through the process-wide formatter.
    CString GetDisplayText(ROWCOL row, ROWCOL col);

    // Cell controls: the kit's own and the registered ones (owned by the grid).
    void RegisterControl(UINT id, CGXControl* control);
    CGXControl* GetRegisteredControl(UINT id);
    CGXControl* GetControl(ROWCOL row, ROWCOL col);
    CGXControl* GetCurrentCellControl();
    bool IsActiveCurrentCell() const { return m_bCurrent && m_bEditorOpen; }

    // The current cell.
    virtual BOOL SetCurrentCell(ROWCOL row, ROWCOL col, UINT flags = GX_SCROLLINVIEW | GX_UPDATENOW);
    BOOL GetCurrentCell(ROWCOL& row, ROWCOL& col) const;
    bool HasCurrentCell() const { return m_bCurrent; }
    void ResetCurrentCell() { m_bCurrent = false, m_bEditorOpen = false; }
    // The kit's check before a cell becomes current (select) or the current cell is left.
    virtual BOOL CanSelectCurrentCell(BOOL select, ROWCOL selectRow, ROWCOL selectCol, ROWCOL oldRow, ROWCOL oldCol);
    // Validation of a changed cell when it is left (true keeps nothing back).
    virtual BOOL OnValidateCell(ROWCOL row, ROWCOL col);
    // After a cell's edit was stored.
    virtual BOOL OnEndEditing(ROWCOL row, ROWCOL col);
    virtual BOOL OnStartEditing(ROWCOL row, ROWCOL col);
    // Stores the pending edit of the current cell (validated); false when refused.
    BOOL TransferCurrentCell(bool store = true, bool closeEditor = true);
    // Opens the editor on the current cell.
    void SetActiveCurrentCell(bool open = true);
    // The next enabled, visible cell from (row, col) in the direction, not the start itself.
    bool FindNextCell(GXDirectionType dir, ROWCOL& row, ROWCOL& col);

    // Selections of whole rows.
    void SelectRange(const CGXRange& range, bool select = true);
    void ClearSelection();
    // The rows of the selection (first and last), false when none.
    bool GetSelectedRowRange(ROWCOL& first, ROWCOL& last) const;
    virtual BOOL OnSelectingRows(ROWCOL, ROWCOL) { return TRUE; }
    virtual void OnClearingSelection() {}

    // Warning text shown by the kit when a validation refused a cell.
    void SetWarningText(const char* text) { m_strWarning = text ? text : ""; }
    const CString& GetWarningText() const { return m_strWarning; }
    void ShowPendingWarning();

    // Mouse and keyboard.
    virtual BOOL ProcessKeys(CWnd* sender, UINT message, UINT key, UINT repeat = 1, UINT flags = 0);
    virtual BOOL OnLButtonClickedRowCol(ROWCOL row, ROWCOL col, UINT flags, POINT pt);
    virtual BOOL OnRButtonClickedRowCol(ROWCOL row, ROWCOL col, UINT flags, POINT pt);
    virtual BOOL OnMouseMoveOver(ROWCOL row, ROWCOL col, UINT flags, POINT pt);
    virtual BOOL OnGridActivate(bool active, CWnd* other);
    // Cursor shown over the grid (0 the default).
    void SetGridCursor(UINT id) { m_nCursor = id; }
    UINT GetGridCursor() const { return m_nCursor; }

    void LockUpdate(bool lock) { m_bLocked = lock; }
    bool IsLockUpdate() const { return m_bLocked; }
    void Redraw() { ++m_nRedraws; }
    int RedrawCount() const { return m_nRedraws; }
    // The cell's rectangle in client coordinates (rows and columns from the top-left, no scrolling).
    RECT CalcRectFromRowCol(ROWCOL row, ROWCOL col) const;
    int ClientWidth() const;
    int ClientHeight() const;

    // The user's part, for tests and hosts.
    BOOL KeyDown(UINT key);
    BOOL KeyUp(UINT key);
    // Types characters into the current cell's control (opening it), one by one.
    void TypeText(const char* text);
    void Char(UINT ch);
    // Replaces the editor's text as the user would by selecting all and typing.
    void EditText(const char* text);
    BOOL ClickCell(ROWCOL row, ROWCOL col, POINT pt = {});
    BOOL RightClickCell(ROWCOL row, ROWCOL col, POINT pt = {});
    BOOL MouseOverCell(ROWCOL row, ROWCOL col, POINT pt = {});
    // Keyboard modifiers the kit reads (Shift, Ctrl).
    static void SetModifiers(bool shift, bool ctrl);
    static bool ShiftHeld();
    static bool CtrlHeld();

    static const CRuntimeClass classCGXGridWnd;
    const CRuntimeClass* GetRuntimeClass() const override { return &classCGXGridWnd; }

protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    virtual void OnGridSize(int, int) {}
    // Moves the current cell without any check (the kit's own change).
    void MoveCurrent(ROWCOL row, ROWCOL col);
    void ShiftStyles(ROWCOL from, int delta, ROWCOL removeFrom, ROWCOL removeTo);

    CGXGridParam m_param;
    bool m_bInit = false;
    ROWCOL m_nRows = 0, m_nCols = 0;
    ROWCOL m_nFrozenRows = 0, m_nHeaderRows = 0, m_nFrozenCols = 0;
    std::map<std::pair<ROWCOL, ROWCOL>, CGXStyle> m_cells;
    std::map<ROWCOL, CGXStyle> m_colStyles, m_rowStyles;
    CGXStyle m_standard;
    std::map<ROWCOL, int> m_colWidths, m_rowHeights;
    std::set<ROWCOL> m_hiddenRows, m_hiddenCols;
    std::vector<CGXRange> m_covered;
    std::vector<CGXRange> m_selection;
    std::map<UINT, std::unique_ptr<CGXControl>> m_controls;
    bool m_bCurrent = false, m_bEditorOpen = false;
    ROWCOL m_nCurRow = 0, m_nCurCol = 0;
    CString m_strWarning;
    UINT m_nCursor = 0;
    bool m_bLocked = false;
    int m_nRedraws = 0;
    bool m_bTransferring = false;
};
