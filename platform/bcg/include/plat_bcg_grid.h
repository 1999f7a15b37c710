// Headless stand-in of the kit's grid control: columns with titles and widths, rows of cells that
// hold a double or a text, one current cell, an in-place editor (an "Edit" child) with the kit's
// keyboard rules, the end-of-edit notification and the column layout kept under a profile name.
// The key handling of the editor and of the grid is virtual, so that a grid of a library can
// change it. Tests and the host play the user through the window messages (WM_KEYDOWN to the grid
// or its editor, WM_SETTEXT to the editor) and bcg::SetKeyModifiers for Shift and Ctrl.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "plat_mfc.h"

#ifndef VK_END
#define VK_END 0x23
#define VK_HOME 0x24
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27
#define VK_DOWN 0x28
#endif
#ifndef VK_F2
#define VK_F2 0x71
#define VK_F4 0x73
#endif
#ifndef WM_GETDLGCODE
#define WM_GETDLGCODE 0x0087
#define DLGC_WANTARROWS 0x0001
#define DLGC_WANTTAB 0x0002
#define DLGC_WANTALLKEYS 0x0004
#define DLGC_WANTCHARS 0x0080
#endif

// The reasons an edit ends, as the kit records them.
enum : DWORD {
    BCGPGRID_END_BY_ENTER = 1,
    BCGPGRID_END_BY_ESCAPE = 2,
    BCGPGRID_END_BY_TAB = 3,
    BCGPGRID_END_BY_SHIFT_TAB = 4,
    BCGPGRID_END_BY_LEFT = 5,
    BCGPGRID_END_BY_RIGHT = 6,
    BCGPGRID_END_BY_UP = 7,
    BCGPGRID_END_BY_DOWN = 8,
    BCGPGRID_END_BY_HOME = 9,
    BCGPGRID_END_BY_END = 10,
    BCGPGRID_END_BY_F4 = 11,
};

// The kit's registered message of an ended edit (wParam the control id, lParam the record).
extern const UINT BCGM_GRID_ITEM_ENDINPLACEEDIT;

class CBCGPGridItem {
public:
    CBCGPGridItem() = default;
    explicit CBCGPGridItem(double v) : m_bDouble(true), m_dValue(v) {}
    explicit CBCGPGridItem(const char* t) : m_strText(t ? t : "") {}
    bool IsDouble() const { return m_bDouble; }
    double GetDouble() const { return m_dValue; }
    // The text the cell shows: a double as its shortest exact form.
    CString GetText() const;
    void SetValue(double v) {
        m_bDouble = true;
        m_dValue = v;
        m_strText.Empty();
    }
    void SetText(const char* t) {
        m_bDouble = false;
        m_strText = t ? t : "";
    }

private:
    bool m_bDouble = false;
    double m_dValue = 0.0;
    CString m_strText;
};

class CBCGPGridRow {
public:
    explicit CBCGPGridRow(int columns);
    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    CBCGPGridItem* GetItem(int column) const {
        return column >= 0 && column < GetItemCount() ? m_items[static_cast<size_t>(column)].get() : nullptr;
    }
    int GetRowId() const { return m_nId; }

private:
    friend class CBCGPGridCtrl;
    std::vector<std::unique_ptr<CBCGPGridItem>> m_items;
    int m_nId = -1;
};

// The record of an ended edit: the cell, its row index (-1 without a row), its column, the reason.
#pragma pack(push, 4)
struct BCGPGRID_ITEM_INFO {
    CBCGPGridItem* pItem;
    int nRow;
    int nColumn;
    DWORD dwResultCode;
};
#pragma pack(pop)

class CBCGPGridCtrl : public CWnd {
    KR_DECLARE_DYNAMIC(CBCGPGridCtrl)
public:
    CBCGPGridCtrl();
    ~CBCGPGridCtrl() override;
    // Creates the window (class "BCGPGridCtrl") and runs OnCreate; FALSE when that refused.
    BOOL Create(DWORD style, const RECT& r, CWnd* parent, UINT id);

    int InsertColumn(int position, const char* name, int width);
    int GetColumnCount() const { return static_cast<int>(m_columns.size()); }
    CString GetColumnName(int i) const;
    int GetColumnWidth(int i) const;
    CBCGPGridRow* CreateRow(int columns) { return new CBCGPGridRow(columns); }
    // The grid owns the row from here on.
    int AddRow(CBCGPGridRow* row, BOOL redraw = TRUE);
    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    CBCGPGridRow* GetRow(int i) const {
        return i >= 0 && i < GetRowCount() ? m_rows[static_cast<size_t>(i)].get() : nullptr;
    }
    void RemoveAll();
    void AdjustLayout() { ++m_nLayouts; }
    int LayoutCount() const { return m_nLayouts; }

    // The current cell (-1, -1 without one).
    void SetCurSel(int row, int column);
    int GetCurRow() const { return m_nCurRow; }
    int GetCurColumn() const { return m_nCurColumn; }
    // Opens the in-place editor of the current cell; FALSE without a current cell.
    BOOL EditItem();
    // Ends the open edit; the text is stored unless the reason is Escape.
    BOOL EndEditItem(DWORD reason);
    HWND GetInPlaceEditor() const { return m_hEditor; }
    bool IsEditing() const { return m_hEditor != nullptr; }

    // The kit's next cell for a reason; false when there is none.
    bool NextCell(DWORD reason, int& row, int& column) const;

    void EnableHeader(BOOL enable, DWORD flags) { m_bHeader = enable, m_dwHeaderFlags = flags; }
    void EnableRowHeader(BOOL enable, int width) { m_bRowHeader = enable, m_nRowHeaderWidth = width; }
    bool HasHeader() const { return m_bHeader; }
    bool HasRowHeader() const { return m_bRowHeader; }
    int RowHeaderWidth() const { return m_nRowHeaderWidth; }
    void SetScalingRange(double minimum, double maximum) { m_dScaleMin = minimum, m_dScaleMax = maximum; }
    double ScaleMin() const { return m_dScaleMin; }
    double ScaleMax() const { return m_dScaleMax; }
    // The colours of the kit's visual manager (headless: remembered only).
    void SetVisualManagerColorTheme(BOOL on) { m_bThemeColours = on; }
    bool HasThemeColours() const { return m_bThemeColours; }
    void SetWholeRowSel(BOOL on) { m_bWholeRowSel = on; }
    void SetSingleSel(BOOL on) { m_bSingleSel = on; }
    void EnableMarkSortedColumn(BOOL on) { m_bMarkSorted = on; }
    bool WholeRowSel() const { return m_bWholeRowSel; }
    bool SingleSel() const { return m_bSingleSel; }
    bool MarkSortedColumn() const { return m_bMarkSorted; }
    // Saves the columns (widths, order) under a profile name of the kit's state store.
    BOOL SaveState(const char* profile);

    // Cell metrics.
    virtual int GetTextMargin() const { return 3; }
    virtual int GetRowExtraHeight() const { return 2; }
    virtual int GetHeaderExtraHeight() const { return 2; }

    BOOL OnWndMsg(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

protected:
    // After the window exists: 0 goes on, -1 refuses the creation.
    virtual int OnCreate();
    // Whether a key starts in-place editing of the current cell (Escape and Tab never).
    virtual BOOL CanBeginInplaceEditOnChar(UINT key);
    // The editor was made for a cell.
    virtual void OnAfterInplaceEditCreated(CBCGPGridItem* item, HWND editor, int column) {
        (void)item, (void)editor, (void)column;
    }
    // A key pressed in the editor; TRUE when the grid took it (the editor does not see it).
    virtual BOOL OnInplaceEditKeyDown(UINT key);
    // Whether a key ends the edit: Enter without Shift or Ctrl, Escape and F4.
    virtual BOOL CanEndInplaceEditOnChar(UINT key, bool shift, bool ctrl);
    // An edit ended: the kit tells the parent with the registered message.
    virtual BOOL OnEndInplaceEdit(BCGPGRID_ITEM_INFO* info);
    // A key pressed on the grid without an editor.
    virtual void OnGridKeyDown(UINT key);
    virtual UINT OnGetDlgCode() { return DLGC_WANTARROWS | DLGC_WANTCHARS; }
    virtual void OnGridDestroy() {}
    // The editor's own handling of a caret key (Shift extends the selection).
    void EditorKey(UINT key);
    static bool Shift();
    static bool Ctrl();

private:
    struct Column {
        CString name;
        int width;
    };
    std::vector<Column> m_columns;
    std::vector<std::unique_ptr<CBCGPGridRow>> m_rows;
    int m_nCurRow = -1, m_nCurColumn = -1;
    HWND m_hEditor = nullptr;
    std::unique_ptr<CWnd> m_pEditor;
    int m_nLayouts = 0;
    bool m_bHeader = false, m_bRowHeader = false, m_bThemeColours = false;
    bool m_bWholeRowSel = false, m_bSingleSel = false, m_bMarkSorted = false;
    DWORD m_dwHeaderFlags = 0;
    int m_nRowHeaderWidth = 0;
    double m_dScaleMin = 1.0, m_dScaleMax = 1.0;
    friend class CBCGPGridEditor;
};

namespace bcg {
// The Shift and Ctrl keys as held by the user (the headless keyboard state).
void SetKeyModifiers(bool shift, bool ctrl);
// The kit's screen-resolution factor (1 by default).
void SetDpiScaleForTests(double factor);
double DpiScale();
// The kit's state store: the saved column layout of a profile ("" when none), as
// "name:width;name:width;...".
std::string GridState(const std::string& profile);
void ResetGridsForTests();
}  // namespace bcg
