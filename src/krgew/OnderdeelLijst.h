// The list of the load library's parts (layers): one tab per part group, one row per part with
// its own load. As the grid of the parts page it edits the library; as a popup under a part cell
// of a load it copies the picked library part into the load.
#pragma once

#include "BasisMateriaalLijst.h"

class CDeelLast;
class CDeelLastGroep;

class CDdgDeelLast : public CDropDownGridWnd {
public:
    CDdgDeelLast(const RECT& screen, CDropGridControl* owner, bool drop);

    void OnInitialUpdate() override;
    void AddItem();
    void InsertItemAt(ROWCOL row);
    void DeleteItem(ROWCOL row);
    bool ChooseItem();
    void FillGrid();
    int GetItemCount();
    void RemoveEmptyLast();
    BOOL OnValidateCell(ROWCOL row, ROWCOL col) override;

    // The hooks of the drop-down grid, carried out by the operations above.
    void AppendRow() override { AddItem(); }
    void DeleteRow(ROWCOL row) override { DeleteItem(row); }
    bool AcceptSelection() override { return ChooseItem(); }
    int MaxEditableRow() override { return GetItemCount(); }
    void OnTabChanging() override { RemoveEmptyLast(); }
    void OnTabChanged() override { FillGrid(); }

    CDeelLastGroep* Groep();
    int SelectedTab() const;
    // The tooltip of a part in column 1.
    static CString Tooltip(const CDeelLast& part);

private:
    void AppendGridRow();
    void CompleteEdit();
    bool ServedLoad(CProjectBelastingen*& collection, CBelasting*& load, int& part);
};

class CComboDeelLast : public CDropGridControl {
public:
    using CDropGridControl::CDropGridControl;
    CDropDownGridWnd* CreateDropDown(const RECT& screen) override;
};
