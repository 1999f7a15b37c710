// The common base of the weight library's input tables on the grid kit: the standard set-up,
// trimmed and validated cells, a Tab/Enter walk that appends rows, the row context menu, a
// column-width table shared out over the client width and an upper limit on the rows.
#pragma once

#include <vector>

#include "plat_ogrid_gx.h"

// The kit's mouse-wheel plug-in: scrolls the grid by whole rows.
class CGXMouseWheelPlugin {
public:
    explicit CGXMouseWheelPlugin(CGXGridWnd* grid) : m_pGrid(grid) {}
    // True when the message was taken (a wheel turn).
    bool OnMessage(UINT msg, WPARAM wParam, LRESULT& result);
    int TopRow() const { return m_nTopRow; }

private:
    CGXGridWnd* m_pGrid;
    int m_nTopRow = 1;
};

#ifndef WM_MOUSEWHEEL
#define WM_MOUSEWHEEL 0x020A
#endif

class CQnGrid : public CGXGridWnd {
public:
    struct structColWidth {
        int weight;
        int minWidth;
        int maxWidth;
    };
    static_assert(sizeof(int) == 4);

    CQnGrid() = default;
    ~CQnGrid() override;

    static const CRuntimeClass classCQnGrid;
    const CRuntimeClass* GetRuntimeClass() const override { return &classCQnGrid; }

    void OnInitialUpdate() override;

    void SetColWidthTable(ROWCOL first, ROWCOL last, int weight, int minimum, int maximum);
    const structColWidth& ColWidthEntry(ROWCOL col) const;
    void DistributeColWidths(bool skipHidden);
    void EnableContextMenu(bool enable) { m_bContextMenu = enable; }
    void SetMaxRows(ROWCOL count) { m_nMaxRows = count; }

    virtual bool CheckRow(ROWCOL row);
    virtual bool CanLeaveRow(ROWCOL) { return true; }
    virtual bool ValidateCellText(ROWCOL, ROWCOL, const char*) { return true; }
    virtual bool AddContextMenuItems(ROWCOL, ROWCOL, CGXMenu&) { return true; }
    virtual bool OnContextMenuCommand(ROWCOL, ROWCOL, UINT) { return true; }

    BOOL SetRowCount(ROWCOL rows) override;
    BOOL SetColCount(ROWCOL cols) override;
    BOOL RemoveRows(ROWCOL from, ROWCOL to) override;
    BOOL InsertRows(ROWCOL row, ROWCOL count) override;
    BOOL OnSelectingRows(ROWCOL first, ROWCOL last) override;
    void OnClearingSelection() override;
    BOOL SetCurrentCell(ROWCOL row, ROWCOL col, UINT flags = GX_SCROLLINVIEW | GX_UPDATENOW) override;
    BOOL ProcessKeys(CWnd* sender, UINT message, UINT key, UINT repeat = 1, UINT flags = 0) override;
    BOOL OnValidateCell(ROWCOL row, ROWCOL col) override;
    BOOL CanSelectCurrentCell(BOOL select, ROWCOL selectRow, ROWCOL selectCol, ROWCOL oldRow, ROWCOL oldCol) override;
    BOOL OnRButtonClickedRowCol(ROWCOL row, ROWCOL col, UINT flags, POINT pt) override;

    bool m_bAppendRow = true;
    ROWCOL m_nFirstRow = 1;
    ROWCOL m_nFirstCol = 1;
    bool m_bContextMenu = true;
    CGXMouseWheelPlugin* m_pMouseWheel = nullptr;
    std::vector<structColWidth> m_ColWidths;
    ROWCOL m_nFurthestRow = 0, m_nFurthestCol = 0;
    int m_nMoveDirection = 0;
    ROWCOL m_nMaxRows = 2147483647u;

protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnSetFocus(CWnd* old) override;
    void OnDestroy() override;
    // The kit's own current-cell change and check, for grids that do not take the base's rules.
    BOOL KitSetCurrentCell(ROWCOL row, ROWCOL col, UINT flags) { return CGXGridWnd::SetCurrentCell(row, col, flags); }
    BOOL KitCanSelectCurrentCell(BOOL select, ROWCOL r, ROWCOL c, ROWCOL oldRow, ROWCOL oldCol) {
        return CGXGridWnd::CanSelectCurrentCell(select, r, c, oldRow, oldCol);
    }
};

// The report table font of the graphics library (defaults "Arial", 10).
void QnGridTableFont(CString& face, int& size);
