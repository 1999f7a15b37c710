// The list of the load library's base materials: one tab per base-material group, one row per
// material (name, kN/m3). As the grid of the base-materials page it edits the library; as a popup
// under a base-material cell it writes the chosen material into the served part of a load.
#pragma once

#include "DropDownGrid.h"

class CBasisMateriaalGroep;
class CBelasting;
class CProjectBelastingen;

// The grid that owns a drop cell names the load it shows and its first data row (two rows a
// part).
class CDdgBediendeLast {
public:
    virtual ~CDdgBediendeLast() = default;
    virtual CString GetCollectionName() const = 0;
    virtual CString GetGroupName() const = 0;
    virtual CString GetLoadName() const = 0;
    virtual ROWCOL GetFirstDataRow() const = 0;
};

class CDdgBasisMateriaal : public CDropDownGridWnd {
public:
    CDdgBasisMateriaal(const RECT& screen, CDropGridControl* owner, bool drop);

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

    // The group of the selected tab, or none.
    CBasisMateriaalGroep* Groep();
    int SelectedTab() const;

private:
    void AppendGridRow();
    void CompleteEdit();
    bool ServedLoad(CProjectBelastingen*& collection, CBelasting*& load, int& part);
};

class CComboBasisMateriaal : public CDropGridControl {
public:
    using CDropGridControl::CDropGridControl;
    CDropDownGridWnd* CreateDropDown(const RECT& screen) override;
};
