/*
 * Extends the grid window with the behaviour shared by the data entry grids: weighted column
 * widths, checks on moving between cells, Tab and Enter navigation, a row menu and mouse wheel
 * handling. Data starts at m_nFirstRow and m_nFirstCol; what lies before them is heading and
 * cannot become the current cell. SetCurrentCell records the furthest cell reached, and
 * CanSelectCurrentCell records the direction of a move; OnValidateCell uses both to decide whether
 * an empty cell may be left. ValidateCellText is the common test behind these checks, so a derived
 * grid sets its rules there.
 */
#include "QnGrid.h"

#include <cctype>
#include <cstring>

#include "CQnTmpStr.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"

bool CGXMouseWheelPlugin::OnMessage(UINT msg, WPARAM wParam, LRESULT& result) {
    if (msg != WM_MOUSEWHEEL || !m_pGrid) return false;
    // The cast to 16 bits keeps the sign of the wheel movement. One notch is 120, so a notch
    // forward moves the top row up by 3, and a movement smaller than a notch divides to 0.
    const int delta = static_cast<int16_t>(HIWORD(wParam)) / 120;
    m_nTopRow -= 3 * delta;
    const int last = static_cast<int>(m_pGrid->GetRowCount());
    if (m_nTopRow > last) m_nTopRow = last;
    // The lower limit comes last, so an empty grid, where the upper limit is 0, still ends at row
    // 1.
    if (m_nTopRow < 1) m_nTopRow = 1;
    result = 0;
    return true;
}

void QnGridTableFont(CString& face, int& size) {
    // Arial 10 goes in as the starting value and stands if the call leaves the arguments alone.
    // The last byte is set to zero afterwards, so the name ends inside the buffer even if all 64
    // bytes were filled.
    char naam[64] = "Arial";
    int32_t grootte = 10;
    krg_GetTabelFont(naam, &grootte);
    naam[63] = 0;
    face = naam;
    size = grootte;
}

const CRuntimeClass CQnGrid::classCQnGrid = {"CQnGrid", sizeof(CQnGrid), &CGXGridWnd::classCGXGridWnd};

CQnGrid::~CQnGrid() {
    delete m_pMouseWheel;
    m_pMouseWheel = nullptr;
}

void CQnGrid::OnInitialUpdate() {
    CGXGridWnd::OnInitialUpdate();
    // The grid owns the plugin. Deleting the previous one first lets this method run twice without
    // a leak.
    delete m_pMouseWheel;
    m_pMouseWheel = new CGXMouseWheelPlugin(this);
    CString face;
    int size = 10;
    QnGridTableFont(face, size);
    StandardStyle().SetFaceName(face).SetFontSize(size).SetWrapText(false);
    // Undo is off while the grid is being set up, so that the user cannot undo the creation of the
    // first rows and columns. It is switched on again as the last step.
    GetParam()->enableUndo = false;
    GetParam()->allowRowResize = GetParam()->allowColResize = false;
    GetParam()->wholeRowSelectionOnly = true;
    GetParam()->activateCellOnCurrent = true;
    GetParam()->vScrollAlways = true;
    // The rows before the first data row stay in place while scrolling: with m_nFirstRow at 2 that
    // is one row.
    SetFrozenRows(m_nFirstRow - 1, m_nFirstRow - 1);
    SetRowCount(m_nFirstRow);
    SetColCount(m_nFirstCol);
    GetParam()->enableUndo = true;
}

LRESULT CQnGrid::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    // The plugin gets each message first, and one it handles does not reach the base class. The
    // pointer is null before the initial update and after OnDestroy, hence the test.
    if (m_pMouseWheel && m_pMouseWheel->OnMessage(msg, wParam, result)) return result;
    return CGXGridWnd::WindowProc(msg, wParam, lParam);
}

void CQnGrid::OnDestroy() {
    CGXGridWnd::OnDestroy();
    delete m_pMouseWheel;
    // Clearing the pointer keeps the destructor from deleting the plugin a second time, and
    // WindowProc from using it.
    m_pMouseWheel = nullptr;
}

void CQnGrid::OnSetFocus(CWnd* old) {
    CGXGridWnd::OnSetFocus(old);
    ROWCOL r = 0, c = 0;
    if (!GetCurrentCell(r, c)) return;
    bool changed = false;
    // A current cell in the heading moves to the nearest data row and column when the grid gets
    // the focus.
    if (r < m_nFirstRow) r = m_nFirstRow, changed = true;
    if (c < m_nFirstCol) c = m_nFirstCol, changed = true;
    if (changed) SetCurrentCell(r, c, GX_SCROLLINVIEW | GX_UPDATENOW);
}

void CQnGrid::SetColWidthTable(ROWCOL first, ROWCOL last, int weight, int minimum, int maximum) {
    // The table has one entry for each column plus one for column 0, and SetColCount gives it that
    // size. Set the column count first, or this throws.
    if (first > last || last >= m_ColWidths.size()) AfxThrowInvalidArgException();
    for (ROWCOL c = first; c <= last; ++c) m_ColWidths[c] = {weight, minimum, maximum};
}

const CQnGrid::structColWidth& CQnGrid::ColWidthEntry(ROWCOL col) const {
    if (col >= m_ColWidths.size()) AfxThrowInvalidArgException();
    return m_ColWidths[col];
}

// Divides the client width by weight. A column whose share passes its maximum or falls below its
// minimum is held at that limit, and the others divide what is left. A minimum or maximum of 0
// means no limit. With skipHidden the weights of the visible columns are summed; without it they
// count as parts of 100.
void CQnGrid::DistributeColWidths(bool skipHidden) {
    if (!m_hWnd) return;
    const int W = ClientWidth();
    int n = static_cast<int>(m_ColWidths.size());
    while (n > 1 && IsColHidden(static_cast<ROWCOL>(n - 1))) --n;
    auto skip = [&](int c) { return skipHidden && IsColHidden(static_cast<ROWCOL>(c)); };
    int S = 100;
    if (skipHidden) {
        S = 0;
        for (int c = 0; c < n; ++c)
            if (!skip(c)) S += m_ColWidths[static_cast<size_t>(c)].weight;
        if (S < 1) return;
    }
    std::vector<int> width(static_cast<size_t>(n));
    for (int c = 0; c < n; ++c) width[static_cast<size_t>(c)] = m_ColWidths[static_cast<size_t>(c)].weight * W / S;
    enum Held { Free, AtMax, AtMin };
    std::vector<Held> held(static_cast<size_t>(n), Free);
    int R = W, T = S;
    // Holding a column at its maximum leaves more for the rest, which can push another over its
    // own maximum, so the pass repeats until nothing changes. Weights 2, 1, 1 with skipHidden in
    // 400 pixels give 200, 100, 100; with a maximum of 150 on the first, 250 pixels remain for
    // weight 2 and the others get 125 each.
    for (bool changed = true; changed;) {
        changed = false;
        for (int c = 0; c < n; ++c) {
            const auto& e = m_ColWidths[static_cast<size_t>(c)];
            if (skip(c) || e.maxWidth <= 0 || held[static_cast<size_t>(c)] != Free || T == 0) continue;
            if (e.weight * R / T > e.maxWidth) {
                held[static_cast<size_t>(c)] = AtMax;
                R -= e.maxWidth;
                T -= e.weight;
                changed = true;
            }
        }
    }
    // Both are kept at 1 or more, because the shares below divide by T even when every weight has
    // already been held.
    if (R < 1) R = 1;
    if (T < 1) T = 1;
    for (bool changed = true; changed;) {
        changed = false;
        for (int c = 0; c < n; ++c) {
            const auto& e = m_ColWidths[static_cast<size_t>(c)];
            if (skip(c) || e.minWidth <= 0 || held[static_cast<size_t>(c)] != Free) continue;
            if (e.weight * R / T < e.minWidth) {
                held[static_cast<size_t>(c)] = AtMin;
                R = R - e.minWidth < 1 ? 1 : R - e.minWidth;
                T = T - e.weight < 1 ? 1 : T - e.weight;
                changed = true;
            }
        }
    }
    int rest = W;
    for (int c = 0; c < n; ++c) {
        if (skip(c)) continue;
        const auto& e = m_ColWidths[static_cast<size_t>(c)];
        const Held h = held[static_cast<size_t>(c)];
        int w = h == AtMax ? e.maxWidth : h == AtMin ? e.minWidth : e.weight * R / T;
        // Integer division loses pixels, and the last column absorbs them by taking the remainder
        // less one pixel. In the example of 150, 125, 125 it gets 124. At its minimum it keeps
        // that width less one pixel instead.
        if (c == n - 1 && w > 0) w = h == AtMin ? e.minWidth - 1 : rest - 1;
        rest -= w;
        SetColWidth(static_cast<ROWCOL>(c), static_cast<ROWCOL>(c), w, true);
    }
    Redraw();
}

bool CQnGrid::CheckRow(ROWCOL row) {
    for (ROWCOL c = m_nFirstCol; c <= GetColCount(); ++c)
        if (!ValidateCellText(row, c, GetValueRowCol(row, c))) return false;
    return true;
}

BOOL CQnGrid::SetRowCount(ROWCOL rows) { return CGXGridWnd::SetRowCount(rows); }

BOOL CQnGrid::SetColCount(ROWCOL cols) {
    // Existing columns keep their widths settings; new ones start with weight 0 and no limits
    // until SetColWidthTable is called.
    m_ColWidths.resize(static_cast<size_t>(cols) + 1, structColWidth{0, 0, 0});
    return CGXGridWnd::SetColCount(cols);
}

BOOL CQnGrid::RemoveRows(ROWCOL from, ROWCOL to) {
    ROWCOL r = 0, c = 0;
    const bool current = GetCurrentCell(r, c) != FALSE;
    // The open edit is stored before the rows go, while its cell still exists.
    if (current) TransferCurrentCell(true, true);
    if (!CGXGridWnd::RemoveRows(from, to)) return FALSE;
    const ROWCOL n = to - from + 1;
    m_nFurthestRow = m_nFurthestRow > n ? m_nFurthestRow - n : 0;
    // At least one data row remains: removing the last one brings back an empty row, with the
    // current cell at its start.
    if (GetRowCount() < m_nFirstRow) {
        SetRowCount(m_nFirstRow);
        r = m_nFirstRow;
        c = m_nFirstCol;
    }
    if (current) {
        if (r > GetRowCount()) r = GetRowCount(), c = m_nFirstCol;
        // The old position may now hold another row or none. With no current cell,
        // CanSelectCurrentCell accepts the new one without checking the row being left.
        ResetCurrentCell();
        SetCurrentCell(r, c);
    }
    return TRUE;
}

BOOL CQnGrid::InsertRows(ROWCOL row, ROWCOL count) {
    // The sum is made in 64 bits so that a large count cannot wrap around. The limit is held
    // against the furthest row reached, not the row count: with 10 reached and a maximum of 14,
    // inserting 5 is refused.
    if (static_cast<uint64_t>(m_nFurthestRow) + count > m_nMaxRows) return FALSE;
    if (!CGXGridWnd::InsertRows(row, count)) return FALSE;
    m_nFurthestRow += count;
    return TRUE;
}

BOOL CQnGrid::OnSelectingRows(ROWCOL, ROWCOL) {
    // Editors open only on a click while rows are selected.
    GetParam()->activateCellOnCurrent = false;
    return TRUE;
}

void CQnGrid::OnClearingSelection() { GetParam()->activateCellOnCurrent = true; }

BOOL CQnGrid::SetCurrentCell(ROWCOL row, ROWCOL col, UINT flags) {
    if (!CGXGridWnd::SetCurrentCell(row, col, flags)) return FALSE;
    // A further row starts the column count afresh: after (2,5), a visit to (3,2) makes (3,2) the
    // furthest cell. Moving back changes nothing.
    if (row > m_nFurthestRow) {
        m_nFurthestRow = row;
        m_nFurthestCol = col;
    } else if (row == m_nFurthestRow && col > m_nFurthestCol) {
        m_nFurthestCol = col;
    }
    return TRUE;
}

// Handles two questions: with select set, whether the new cell may be entered, and otherwise
// whether the old one may be left.
BOOL CQnGrid::CanSelectCurrentCell(BOOL select, ROWCOL row, ROWCOL col, ROWCOL oldRow, ROWCOL oldCol) {
    if (select) {
        if (row < m_nFirstRow || col < m_nFirstCol || row > GetRowCount() || col > GetColCount()) return FALSE;
        if (!ComposeStyle(row, col).GetEnabled()) return FALSE;
        if (!HasCurrentCell()) return TRUE;
        // On the way down, the cells left of the target must already be valid, so a row cannot be
        // entered halfway past an invalid cell.
        if (row > oldRow && oldRow >= m_nFirstRow) {
            for (ROWCOL c = m_nFirstCol; c < col; ++c)
                if (!ValidateCellText(row, c, GetValueRowCol(row, c))) return FALSE;
        }
        if (row == oldRow) {
            if (col > oldCol)
                for (ROWCOL c = oldCol + 1; c < col; ++c)
                    if (!ValidateCellText(row, c, GetValueRowCol(row, c))) return FALSE;
            return TRUE;
        }
        // The last row may be left while incomplete; any other data row has to pass CanLeaveRow.
        if (oldRow == GetRowCount() || oldRow < m_nFirstRow) return TRUE;
        return CanLeaveRow(oldRow) ? TRUE : FALSE;
    }
    if (oldRow < m_nFirstRow || oldCol < m_nFirstCol || (row == oldRow && col == oldCol)) return TRUE;
    // The direction is a sum of bits: 1 down, 4 up, 2 left, 8 right. Down and to the left gives 3.
    m_nMoveDirection = row > oldRow ? 1 : row < oldRow ? 4 : 0;
    if (col < oldCol) m_nMoveDirection += 2;
    if (col > oldCol) m_nMoveDirection += 8;
    return KitCanSelectCurrentCell(FALSE, row, col, oldRow, oldCol);
}

BOOL CQnGrid::OnValidateCell(ROWCOL row, ROWCOL col) {
    CGXControl* ctl = GetControl(row, col);
    CString text = ctl->GetCurrentText();
    std::string t = static_cast<const char*>(text);
    size_t a = 0, b = t.size();
    while (a < b && std::isspace(static_cast<unsigned char>(t[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(t[b - 1]))) --b;
    std::string n = t.substr(a, b - a);
    // A decimal comma becomes a point, so "1,5 " turns into "1.5". The result goes back into the
    // editor marked as modified, so that the cell holds the same text that was tested.
    for (char& ch : n)
        if (ch == ',') ch = '.';
    if (n != t) {
        ctl->SetCurrentText(n.c_str());
        ctl->SetModify(true);
    }
    // The mask 3 covers down and left. An empty cell in the furthest row, no further than the
    // furthest column, may be left that way without a check, so the user can back out of a row
    // just started.
    if (n.empty() && row == m_nFurthestRow && col <= m_nFurthestCol && (m_nMoveDirection & 3) != 0) return TRUE;
    if (ValidateCellText(row, col, n.c_str())) return TRUE;
    MessageBeep(MB_ICONEXCLAMATION);
    ShowPendingWarning();
    ctl->Reset();
    return FALSE;
}

BOOL CQnGrid::ProcessKeys(CWnd* sender, UINT message, UINT key, UINT repeat, UINT flags) {
    if (message != WM_KEYDOWN) return CGXGridWnd::ProcessKeys(sender, message, key, repeat, flags);
    if (key != VK_TAB && key != VK_RETURN) {
        ClearSelection();
        return CGXGridWnd::ProcessKeys(sender, message, key, repeat, flags);
    }
    ROWCOL oldRow = 0, oldCol = 0;
    if (!GetCurrentCell(oldRow, oldCol)) return FALSE;
    ROWCOL row = oldRow, col = oldCol;
    const bool back = ShiftHeld();
    if (!back) {
        if (!FindNextCell(GX_RIGHT, row, col)) {
            col = m_nFirstCol;
            if (oldRow == GetRowCount() && m_bAppendRow && oldRow + 1 <= m_nMaxRows) {
                // The entry is stored first; if it is refused, no row is added and the current
                // cell stays.
                if (!TransferCurrentCell(true, false)) return FALSE;
                SetRowCount(GetRowCount() + 1);
            }
            ROWCOL r = oldRow;
            // The first data column itself counts in the downward search.
            if (r + 1 <= GetRowCount() && !IsRowHidden(r + 1) && ComposeStyle(r + 1, col).GetEnabled())
                row = r + 1;
            else if (FindNextCell(GX_DOWN, r, col))
                row = r;
            else
                row = oldRow;
        }
    } else if (!FindNextCell(GX_LEFT, row, col)) {
        // Going back from the first cell of a row aims at the last column of the row above, and
        // the searches below move on from there if that cell cannot be used.
        col = GetColCount();
        row = oldRow > m_nFirstRow ? oldRow - 1 : oldRow;
        ROWCOL r = oldRow;
        if (FindNextCell(GX_UP, r, col)) {
            row = r;
        } else {
            ROWCOL c = col;
            if (FindNextCell(GX_LEFT, row, c)) col = c;
            else row = oldRow;
        }
    }
    ClearSelection();
    // The text of the target is read before the move, to tell later whether it was still empty.
    const CString remembered = GetValueRowCol(row, col);
    SetCurrentCell(row, col, GX_SCROLLINVIEW | GX_UPDATENOW);
    const bool adjacent = back ? col + 1 == oldCol : col == oldCol + 1;
    if (!adjacent) {
        ROWCOL r2 = oldRow, c2 = oldCol;
        // Storing the old cell can change which cells are available, so the search is repeated
        // from the old position. If Tab went from the end of row 4 to row 5 and row 4 now offers a
        // next cell, the move goes there instead, and row 5 is removed if its target cell was
        // empty.
        if (FindNextCell(back ? GX_LEFT : GX_RIGHT, r2, c2) && c2 != col) {
            SetCurrentCell(r2, c2, GX_SCROLLINVIEW | GX_UPDATENOW);
            if (remembered.IsEmpty() && row != oldRow) RemoveRows(row, row);
        }
    }
    return TRUE;
}

BOOL CQnGrid::OnRButtonClickedRowCol(ROWCOL row, ROWCOL col, UINT, POINT pt) {
    if (row < m_nFirstRow || !m_bContextMenu) return TRUE;
    ROWCOL first = row, last = row;
    GetSelectedRowRange(first, last);
    // The menu numbers rows from the first data row: with m_nFirstRow at 2, grid row 4 is shown as
    // 3.
    const int shown1 = static_cast<int>(first - (m_nFirstRow - 1));
    const int shown2 = static_cast<int>(last - (m_nFirstRow - 1));
    CGXMenu menu;
    const char* t4 = GetResTekst(KRLIB_GetTxtLib(), "IDTXT_QNGRID", 4);
    const char* t5 = GetResTekst(KRLIB_GetTxtLib(), "IDTXT_QNGRID", 5);
    menu.Append(1, CQnTmpStr(t4, shown1, shown2).c_str());
    menu.Append(2, CQnTmpStr(t5, shown1).c_str());
    // Added items need numbers other than 1 and 2, which are handled here as remove and insert;
    // other results go to OnContextMenuCommand.
    AddContextMenuItems(row, col, menu);
    ::ClientToScreen(m_hWnd, &pt);
    const UINT cmd = GXTrackPopupMenu(menu, pt, this);
    if (cmd == 1) {
        RemoveRows(first, last);
    } else if (cmd == 2) {
        InsertRows(first, 1);
    } else {
        OnContextMenuCommand(row, col, cmd);
    }
    return TRUE;
}
