/*
 * Lays out the parts of one load in pairs of rows below three heading rows and takes in their
 * thicknesses. Vul rebuilds all data rows from the load and records the first and last row still
 * without a thickness. OnValidateCell stores an accepted thickness in the load and calls Vul
 * again, which moves the current cell to the first open row. OnFocusFrom uses the same recorded
 * rows, while ProcessKeys reports through m_nFocusUit that Tab wants to leave the grid.
 */
#include "GridDiktes.h"

#include <cctype>
#include <cstdlib>
#include <string>

#include "BelBiebApp.h"
#include "BelBiebDialogen.h"
#include "CQnTmpStr.h"
#include "QnGrid.h"

namespace {
// Background of every second part, and below it that of a thickness cell still to be filled in.
constexpr COLORREF kOneven = RGB(255, 255, 200);
constexpr COLORREF kOpen = RGB(100, 255, 255);
constexpr UINT kCursor = 18129;
}  // namespace

// A load set explicitly goes before that of the parent dialog. The result is null when there is
// neither, so callers have to test it.
CBelasting* CGridDiktes::Last() {
    if (m_pLast) return m_pLast;
    if (auto* d = dynamic_cast<CDialogDiktes*>(GetParent() ? CWnd::FromHandlePermanent(GetParent()->m_hWnd) : nullptr))
        return &d->GetBelasting();
    return nullptr;
}

// Sets up headings, columns and formats only; the data rows come from Vul.
void CGridDiktes::OnInitialUpdate() {
    CGXGridWnd::OnInitialUpdate();
    CString face;
    int size = 10;
    QnGridTableFont(face, size);
    StandardStyle().SetFaceName(face).SetFontSize(size);
    SetRowCount(2);
    SetColCount(3);
    HideCols(0, 0);
    SetRowHeight(0, 0, 2 * GetDefaultRowHeight());
    SetFrozenRows(2, 2);
    // Integer division rounds down, so the columns never exceed the client width: 333 gives 199 +
    // 66 + 66 = 331.
    const int W = ClientWidth();
    SetColWidth(1, 1, W * 60 / 100);
    SetColWidth(2, 2, W * 20 / 100);
    SetColWidth(3, 3, W * 20 / 100);
    ColStyle(1).SetControl(GX_IDS_CTRL_STATIC);
    ColStyle(2).SetControl(GX_IDS_CTRL_EDIT).SetFormat(GX_FMT_FIXED).SetPlaces(3);
    ColStyle(3).SetControl(GX_IDS_CTRL_STATIC).SetFormat(GX_FMT_FIXED).SetPlaces(2);
    SetCoveredCellsRowCol(0, 1, 0, 3);
    SetStyleRange(m_rTitel, CGXStyle().SetFontSize(10));
    SetCoveredCellsRowCol(1, 1, 1, 2);
    // The heading of column 3 spans rows 1 and 2, whereas columns 1 and 2 share a heading in row 1
    // and have their own in row 2.
    SetCoveredCellsRowCol(1, 3, 2, 3);
    SetValueRange(m_rKop1, KrgewTekst(64));
    SetValueRange(m_rKopKolom, KrgewTekst(61));
    SetValueRange(CGXRange(2, 1, 2, 1), KrgewTekst(62));
    SetValueRange(CGXRange(2, 2, 2, 2), KrgewTekst(63));
    SetStyleRange(CGXRange(1, 1, 2, 3), CGXStyle().SetFontBold(false));
    SetStyleRange(m_rKop2, CGXStyle().SetFontSize(8));
}

void CGridDiktes::Vul() {
    CBelasting* last = Last();
    LockUpdate(true);
    // With only the heading rows present there is nothing to remove, hence the test.
    if (GetRowCount() >= m_nFirstDataRow) CGXGridWnd::RemoveRows(m_nFirstDataRow, GetRowCount());
    m_nFirstOpenRow = m_nLastOpenRow = 0;
    const int n = last ? last->GetAantalDelen() : 0;
    // Rows 1 and 2 are headings and each part takes two rows: 3 parts give 8 rows, no load gives
    // 2.
    SetRowCount(static_cast<ROWCOL>(2 + 2 * n));
    SetValueRange(m_rTitel, last ? static_cast<const char*>(last->GetOmschrijving()) : "");
    SetValueRange(m_rKop1, KrgewTekst(64));
    SetStyleRange(m_rKop23, CGXStyle().SetFontBold(true));
    for (int i = 0; i < n; ++i) {
        const CDeelLast& d = last->GetDeel(i);
        // Part i has rows 3 + 2i and 4 + 2i, so part 1 has rows 5 and 6. OnValidateCell reverses
        // this calculation and has to change along with it.
        const ROWCOL r = static_cast<ROWCOL>(3 + 2 * i);
        if (i % 2 == 1) SetStyleRange(CGXRange(r, 1, r + 1, 3), CGXStyle().SetInterior(kOneven));
        SetCoveredCellsRowCol(r, 1, r, 2);
        SetValueRange(CGXRange(r, 1, r, 1), d.GetOmschrijving());
        if (d.GetBasisMateriaal().IsEmpty()) {
            SetValueRange(CGXRange(r, 3, r, 3), static_cast<double>(d.GetBelasting()));
            // A part without base material has no thickness to enter. Its second row is hidden but
            // still exists, so the row numbers of later parts stay regular.
            if (!IsRowHidden(r + 1)) HideRows(r + 1, r + 1);
            continue;
        }
        SetCoveredCellsRowCol(r, 3, r + 1, 3);
        const double rho = d.GetVolumeGewicht();
        SetStyleRange(CGXRange(r + 1, 1, r + 1, 1), CGXStyle()
                                                        .SetValue(d.GetBasisMateriaal())
                                                        .SetUserAttribute(GX_IDS_UA_TOOLTIPTEXT,
                                                                          CQnTmpStr("%4.1f kN/m3", rho).c_str()));
        if (d.GetDikte() != 0.0f) {
            SetValueRange(CGXRange(r, 3, r, 3), static_cast<double>(d.GetBelasting()));
            SetValueRange(CGXRange(r + 1, 2, r + 1, 2), static_cast<double>(d.GetDikte()));
        } else {
            // Without a thickness the load value is left blank and the cell is coloured as open.
            SetStyleRange(CGXRange(r + 1, 2, r + 1, 2), CGXStyle().SetInterior(kOpen));
            // Row 0 is a heading, so 0 can stand for "no open row".
            if (m_nFirstOpenRow == 0) m_nFirstOpenRow = r + 1;
            m_nLastOpenRow = r + 1;
        }
    }
    ResetCurrentCell();
    // When every thickness is filled in, the grid is left without a current cell.
    if (m_nFirstOpenRow) SetCurrentCell(m_nFirstOpenRow, 2);
    LockUpdate(false);
    Redraw();
}

BOOL CGridDiktes::CanSelectCurrentCell(BOOL select, ROWCOL row, ROWCOL col, ROWCOL oldRow, ROWCOL oldCol) {
    // Only column 2 of the data rows can become current; deselecting is left to the base class.
    if (select) return col == 2 && row >= m_nFirstDataRow && row <= GetRowCount();
    return CGXGridWnd::CanSelectCurrentCell(select, row, col, oldRow, oldCol);
}

// Accepts only a positive number with nothing but blanks around it: " 0.12 " passes, while an
// empty cell, "0" and "12cm" beep, restore the old text and return FALSE.
BOOL CGridDiktes::OnValidateCell(ROWCOL row, ROWCOL col) {
    CBelasting* last = Last();
    CGXControl* c = GetControl(row, col);
    std::string t = static_cast<const char*>(c->GetCurrentText());
    size_t a = 0, b = t.size();
    while (a < b && std::isspace(static_cast<unsigned char>(t[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(t[b - 1]))) --b;
    t = t.substr(a, b - a);
    double v = 0.0;
    if (!t.empty()) {
        char* end = nullptr;
        v = std::strtod(t.c_str(), &end);
        // Letters after or instead of the number make no thickness.
        if (end == t.c_str() || *end != 0) v = 0.0;
    }
    if (v <= 0.0) {
        MessageBeep(MB_ICONEXCLAMATION);
        c->Reset();
        return FALSE;
    }
    // Inverse of the row layout in Vul: row 8 gives part 2.
    const int i = static_cast<int>((row - 4) / 2);
    if (!last || i < 0 || i >= last->GetAantalDelen()) return TRUE;
    const float oud = last->GetDeel(i).GetDikte();
    // Compared as float, the type the part returns. As a double, 0.1 would differ from the stored
    // 0.1f and an unchanged cell would count as edited.
    if (static_cast<float>(v) != oud) {
        last->ZetDikte(i, v);
        // The value is in the load by now, so the edit mark is cleared before Vul removes the row
        // being edited.
        c->SetModify(false);
        Vul();
        KRGEWDLL_SetUitvoerResultatenVerouderd(1);
    }
    return TRUE;
}

BOOL CGridDiktes::ProcessKeys(CWnd* sender, UINT message, UINT key, UINT repeat, UINT flags) {
    if (message == WM_KEYDOWN && key == VK_TAB) {
        ROWCOL r = 0, c = 0;
        // Without a current cell there is nothing to step from or store, so Tab leaves the grid
        // directly.
        if (!GetCurrentCell(r, c)) {
            m_nFocusUit = ShiftHeld() ? -1 : 1;
            return TRUE;
        }
        ROWCOL n = r;
        // Upwards, a row found among the headings does not count, so Shift+Tab on the first cell
        // leaves the grid.
        const bool gevonden = ShiftHeld() ? FindNextCell(GX_UP, n, c) && n >= m_nFirstDataRow : FindNextCell(GX_DOWN, n, c);
        if (!gevonden) {
            // If the pending edit cannot be transferred, m_nFocusUit is not set and the focus
            // stays here.
            if (!TransferCurrentCell(true, false)) return TRUE;
            m_nFocusUit = ShiftHeld() ? -1 : 1;
            return TRUE;
        }
        SetCurrentCell(n, 2);
        return TRUE;
    }
    return CGXGridWnd::ProcessKeys(sender, message, key, repeat, flags);
}

// Coming back from the next control starts at the last open cell, coming from the previous one at
// the first. Without open cells the current cell stays as it is.
void CGridDiktes::OnFocusFrom(bool fromNext, bool fromPrevious) {
    if (fromNext && m_nLastOpenRow) SetCurrentCell(m_nLastOpenRow, 2);
    else if (fromPrevious && m_nFirstOpenRow) SetCurrentCell(m_nFirstOpenRow, 2);
}

BOOL CGridDiktes::OnRButtonClickedRowCol(ROWCOL row, ROWCOL col, UINT flags, POINT pt) {
    return CGXGridWnd::OnRButtonClickedRowCol(row, col, flags, pt);
}

BOOL CGridDiktes::OnMouseMoveOver(ROWCOL row, ROWCOL, UINT, POINT) {
    SetGridCursor(row < m_nFirstDataRow ? 0 : kCursor);
    return TRUE;
}
