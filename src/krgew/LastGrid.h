// The grid in which one load is built from its parts: every part a layer of a base material
// with a thickness, or a part with a fixed value, one below the other with their kN/m2 and the
// load's total underneath; and the check-box cell that marks a part as taken from the library.
#pragma once

#include "BasisMateriaalLijst.h"
#include "DropDownGrid.h"
#include "QnTreeCtrl.h"
#include "plat_ogrid_gx.h"

class CBelasting;
class CBelastingGroep;
class CProjectBelastingen;
class CLastGrid;

// The check box of a part's row: sets the part's library flag and, when set in column 2, opens
// the part list of the same part.
class CQNcheck : public CGXCheckBox {
public:
    explicit CQNcheck(CLastGrid* grid);
    void OnClickedButton(ROWCOL row, ROWCOL col) override;

private:
    CLastGrid* m_pLastGrid;
};

class CLastGrid : public CGXGridWnd, public CDdgBediendeLast, public CDropDownOwnerGrid {
public:
    CLastGrid() = default;

    void OnInitialUpdate() override;
    // Keeps the names of the load; does not fill.
    virtual void SetLoad(CProjectBelastingen& collection, CBelastingGroep& group, CBelasting& load, HBELITEM item);
    virtual void Fill(bool addNew, bool keepLayout);
    void FillPart(int part);
    void SetGroupName(const char* group, HBELITEM item);
    ROWCOL GetFirstDataRow() const override { return m_nFirstDataRow; }
    CString GetCollectionName() const override { return m_strCollection; }
    CString GetGroupName() const override { return m_strGroup; }
    CString GetLoadName() const override { return m_strLoad; }
    void Herlaad(bool addNew, int) override { Fill(addNew, true); }

    void SetEditMode(bool on);
    bool GetEditMode() const { return m_bEditMode; }
    void InsertPart();
    void DeletePart();
    // The final check when the grid is left; false while a project layer has no thickness.
    bool ValidateLoad();
    BOOL DestroyWindow() override;

    BOOL CanSelectCurrentCell(BOOL select, ROWCOL row, ROWCOL col, ROWCOL oldRow, ROWCOL oldCol) override;
    BOOL OnValidateCell(ROWCOL row, ROWCOL col) override;
    BOOL ProcessKeys(CWnd* sender, UINT message, UINT key, UINT repeat = 1, UINT flags = 0) override;
    BOOL OnRButtonClickedRowCol(ROWCOL row, ROWCOL col, UINT flags, POINT pt) override;
    BOOL OnMouseMoveOver(ROWCOL row, ROWCOL col, UINT flags, POINT pt) override;

    // The shown load, looked up again (group and load added when missing).
    CBelasting& Last();
    CProjectBelastingen& Collectie();
    int PartIndex(ROWCOL row) const { return static_cast<int>((row - m_nFirstDataRow) / 2); }
    static int PartNumber(ROWCOL row) { return static_cast<int>((row + 1) / 2) - 1; }
    bool IsProject() const;

    CGXRange m_rLabel, m_rPartHeader, m_rValueHeader, m_rLayerHeader;
    int m_nCurrentPart = 0;
    bool m_bClosing = false;
    HBELITEM m_hItem = nullptr;
    int m_bFilling = 1;
    bool m_bBusy = false;
    bool m_bEditMode = false;
    ROWCOL m_nFirstDataRow = 0;
    CString m_strCollection, m_strGroup, m_strLoad;

protected:
    void OnGridSize(int cx, int cy) override;

private:
    void SetWidths(bool project);
    void PrepareNewPart(int n);
    void SetNumber(ROWCOL row, ROWCOL col, float value);
    void MoveFocus(bool back);
    bool FindLeft(ROWCOL row, ROWCOL from, ROWCOL& col);
};
