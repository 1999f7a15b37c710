// The variables page of the weight-calculation dialog and its grid: one row per variable of a
// variable group (name, description, formula, value, unit), evaluated as it is typed over the
// names known before the group and the rows above, with every tree item after the group
// evaluated again.
#pragma once

#include <vector>

#include "BelGewichtBer.h"
#include "QnGrid.h"
#include "QnTreeCtrl.h"
#include "plat_bcg.h"

class CDlgGew;

class CVariabeleGrid : public CQnGrid {
public:
    void OnInitialUpdate() override;
    bool ValidateCellText(ROWCOL row, ROWCOL col, const char* text) override;
    BOOL RemoveRows(ROWCOL from, ROWCOL to) override;
    BOOL StoreInsertRows(ROWCOL row, ROWCOL count) override;
    BOOL StoreRemoveRows(ROWCOL from, ROWCOL to) override;
    BOOL SetCurrentCell(ROWCOL row, ROWCOL col, UINT flags = GX_SCROLLINVIEW | GX_UPDATENOW) override;
    BOOL OnEndEditing(ROWCOL row, ROWCOL col) override;
    BOOL CanSelectCurrentCell(BOOL select, ROWCOL row, ROWCOL col, ROWCOL oldRow, ROWCOL oldCol) override;
    BOOL OnRButtonClickedRowCol(ROWCOL row, ROWCOL col, UINT flags, POINT pt) override;

    void VulUitVariabelen();
    bool BerekenVanaf(ROWCOL row, ROWCOL col, const char* formula, bool report);

    std::vector<tagBEL_VAR> m_Variabelen;
    HBELITEM m_hGroepItem = nullptr;
    int m_bFout = 0;
    int m_bVullen = 1;
    int m_nHuidigeVariabele = 0;

protected:
    void OnGridSize(int cx, int cy) override;
};

class CVariabeleDlg : public CBCGPDialog {
public:
    // The page as a child of the weight dialog, from template 18157, sized to its client area.
    explicit CVariabeleDlg(CDlgGew* dialog);
    BOOL OnInitDialog() override;
    BOOL DestroyWindow() override;
    void LaadGroep(HBELITEM item);
    bool BewaarVariabelen();
    bool Store() { return BewaarVariabelen(); }

    CVariabeleGrid m_Grid;
    int m_nGroep = 0;

protected:
    void OnSize(UINT type, int cx, int cy) override;
    void PostNcDestroy() override;

private:
    CDlgGew* m_pDlg;
};

// The template of the variables page.
void VariabeleDlg_RegisterTemplate();
