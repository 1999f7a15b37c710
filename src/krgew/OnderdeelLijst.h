// The list of the load library's parts (layers): one tab per part group, one row per part with
// its own load. As the grid of the parts page it edits the library; as a popup under a part cell
// of a load it copies the picked library part into the load.
#pragma once

#include "BasisMateriaalLijst.h"

class CDeelLast;
class CDeelLastGroep;

class CDdgDeelLast : public CDdgBibliotheekLijst {
public:
    CDdgDeelLast(const RECT& screen, CDropGridControl* owner, bool drop);

    void OnInitialUpdate() override;
    void AddItem() override;
    void InsertItemAt(ROWCOL row);
    void DeleteItem(ROWCOL row) override;
    bool ChooseItem() override;
    void FillGrid() override;
    int GetItemCount() override;
    void RemoveEmptyLast() override;
    BOOL OnValidateCell(ROWCOL row, ROWCOL col) override;

    CDeelLastGroep* Groep();
    int SelectedTab() const;
    // The tooltip of a part in column 1.
    static CString Tooltip(const CDeelLast& part);

private:
    void AppendGridRow();
};

class CComboDeelLast : public CDropGridControl {
public:
    using CDropGridControl::CDropGridControl;
    CDropDownGridWnd* CreateDropDown(const RECT& screen) override;
};
