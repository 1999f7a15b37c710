// The loads of one load group, one row each: code (project only), picture, name and total in
// kN/m2. Only the picture can be changed; the change goes to the hosting dialog.
#pragma once

#include "QnGrid.h"
#include "QnTreeCtrl.h"

class CProjectBelastingen;
class CBelastingGroep;

// The picture list of a load: one owner-drawn item per image of the pictures' bitmap, its item
// value the image's index; the chosen item's index is what the cell takes as the load's picture
// number.
class CBitmapComboBox : public CGXComboBoxWnd {
public:
    explicit CBitmapComboBox(CGXGridWnd* grid, UINT id = 18131) : CGXComboBoxWnd(grid, id) { m_bIndexValue = true; }
    ~CBitmapComboBox() override;
    CBitmapComboBox(const CBitmapComboBox&) = delete;
    CBitmapComboBox& operator=(const CBitmapComboBox&) = delete;
    // Only while no image list exists: the images of the bitmap, cut at the width.
    void LaadAfbeeldingen(UINT bitmap, int width);
    void MeasureItem(MEASUREITEMSTRUCT* item) override;
    void DrawItem(DRAWITEMSTRUCT* item) override;

    HIMAGELIST m_hImages = nullptr;
    SIZE m_size{16, 16};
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
