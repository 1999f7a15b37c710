// The grid of the thickness dialog: the parts of one load, two rows a part; the thickness of a
// part made of a base material is entered, its kN/m2 and the load's total follow at once.
#pragma once

#include "plat_ogrid_gx.h"

class CBelasting;

class CGridDiktes : public CGXGridWnd {
public:
    // The load shown (the thickness dialog's, by default its parent's GetBelasting).
    explicit CGridDiktes(CBelasting* last = nullptr) : m_pLast(last) {}
    void SetBelasting(CBelasting* last) { m_pLast = last; }

    void OnInitialUpdate() override;
    virtual void Vul();
    BOOL ProcessKeys(CWnd* sender, UINT message, UINT key, UINT repeat = 1, UINT flags = 0) override;
    BOOL OnValidateCell(ROWCOL row, ROWCOL col) override;
    BOOL CanSelectCurrentCell(BOOL select, ROWCOL row, ROWCOL col, ROWCOL oldRow, ROWCOL oldCol) override;
    BOOL OnRButtonClickedRowCol(ROWCOL row, ROWCOL col, UINT flags, POINT pt) override;
    BOOL OnMouseMoveOver(ROWCOL row, ROWCOL col, UINT flags, POINT pt) override;
    // The focus arrives from the next control (backwards) or the previous one (forwards).
    void OnFocusFrom(bool fromNext, bool fromPrevious);

    ROWCOL m_nFirstDataRow = 3;
    ROWCOL m_nFirstOpenRow = 0;
    ROWCOL m_nLastOpenRow = 0;
    CGXRange m_rTitel{0, 1, 0, 1}, m_rKop1{1, 1, 1, 2}, m_rKopKolom{1, 3, 2, 3}, m_rKop2{2, 1, 2, 2}, m_rKop23{2, 3, 2, 3};
    // Where Tab or Shift+Tab sent the focus out of the grid: 1 next control, -1 previous, 0 none.
    int m_nFocusUit = 0;

private:
    CBelasting* Last();
    CBelasting* m_pLast;
};
