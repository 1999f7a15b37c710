// The loads of one load group, one row each: code (project only), picture, name and total in
// kN/m2. Only the picture can be changed; the change goes to the hosting dialog.
#pragma once

#include "QnGrid.h"
#include "QnTreeCtrl.h"

class CProjectBelastingen;
class CBelastingGroep;

// The picture list of a load: the picture numbers as a drop-down cell.
class CBitmapComboBox : public CGXEditControl {
public:
    explicit CBitmapComboBox(CGXGridWnd* grid, UINT id = 18131) : CGXEditControl(grid, id) {}
    // One entry per picture of the bitmap, cut at the width; without the bitmap's pixels here the
    // entries are the picture numbers of the loads' picture strip.
    void LoadPictures(UINT bitmap, int width, int count);
    int GetCount() const { return m_nAantal; }
    UINT m_nBitmap = 0;
    int m_nBreedte = 0;

private:
    int m_nAantal = 0;
};

class CGridBelastingGroep : public CQnGrid {
public:
    CGridBelastingGroep();
    void OnInitialUpdate() override;
    void SetBelastingGroep(CProjectBelastingen& collection, CBelastingGroep& group);
    void FillBelastingen(HBELITEM groupItem);

    BOOL OnEndEditing(ROWCOL row, ROWCOL col) override;
    BOOL ProcessKeys(CWnd* sender, UINT message, UINT key, UINT repeat = 1, UINT flags = 0) override;
    BOOL CanSelectCurrentCell(BOOL select, ROWCOL row, ROWCOL col, ROWCOL oldRow, ROWCOL oldCol) override;
    BOOL SetCurrentCell(ROWCOL row, ROWCOL col, UINT flags = GX_SCROLLINVIEW | GX_UPDATENOW) override;
    BOOL OnValidateCell(ROWCOL, ROWCOL) override { return TRUE; }
    BOOL OnMouseMoveOver(ROWCOL row, ROWCOL col, UINT flags, POINT pt) override;

    CString m_strCollection, m_strGroup;
    HBELITEM m_hGroupItem = nullptr;
    CBitmapComboBox* m_pPictures = nullptr;
    ROWCOL m_nFirstDataRow = 2;
    ROWCOL m_nCodeCol = 1, m_nPictureCol = 2, m_nNameCol = 3, m_nTotalCol = 4;

protected:
    void OnGridSize(int cx, int cy) override;
};
