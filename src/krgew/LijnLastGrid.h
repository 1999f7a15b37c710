// The grid of the rows of one calculation load: a description and a formula a row, evaluated as
// soon as it is entered, the total row kept up to date, and after every evaluation the tree items
// after the load evaluated again.
#pragma once

#include "BelGewichtBer.h"
#include "QnGrid.h"
#include "QnTreeCtrl.h"

class CLijnLastGrid : public CQnGrid {
public:
    CLijnLastGrid();

    void KoppelBoomItem(HBELITEM item) {
        m_hBoomItem = item;
        m_bGeweigerd = 0;
    }
    void VulUitLast();
    int BerekenRegel(ROWCOL row, ROWCOL col, const char* code, const char* formula, bool melden);
    void BerekenTotaal();
    void ZetTekstKleur(ROWCOL row, const char* formula, int32_t status);
    void ZetBoomTekst();

    void OnInitialUpdate() override;
    bool ValidateCellText(ROWCOL row, ROWCOL col, const char* text) override;
    BOOL OnEndEditing(ROWCOL row, ROWCOL col) override;
    BOOL CanSelectCurrentCell(BOOL select, ROWCOL row, ROWCOL col, ROWCOL oldRow, ROWCOL oldCol) override;
    BOOL SetCurrentCell(ROWCOL row, ROWCOL col, UINT flags = GX_SCROLLINVIEW | GX_UPDATENOW) override;
    BOOL ProcessKeys(CWnd* sender, UINT message, UINT key, UINT repeat = 1, UINT flags = 0) override;
    BOOL InsertRows(ROWCOL row, ROWCOL count) override;
    BOOL RemoveRows(ROWCOL from, ROWCOL to) override;
    BOOL StoreInsertRows(ROWCOL row, ROWCOL count) override;
    BOOL StoreRemoveRows(ROWCOL from, ROWCOL to) override;
    BOOL OnRButtonClickedRowCol(ROWCOL row, ROWCOL col, UINT flags, POINT pt) override;

    ROWCOL m_nEersteRij = 1;
    int m_nLaatsteRij = -1;
    BEL_LAST m_Last{};
    int m_nLast = 0;
    HBELITEM m_hBoomItem = nullptr;
    int m_bGeweigerd = 0;
    int m_bVullen = 1;
    int m_nHuidigeRegel = 0;

protected:
    void OnGridSize(int, int) override { DistributeColWidths(false); }

private:
    void VernieuwCode();
    ROWCOL TotaalRij() const { return GetRowCount(); }
};
