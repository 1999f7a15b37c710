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

// What the library's two lists share: the hooks of the drop-down grid, carried out by the list's
// own operations, the load a popup serves and the completion of the cell being edited.
class CDdgBibliotheekLijst : public CDropDownGridWnd {
public:
    using CDropDownGridWnd::CDropDownGridWnd;

    virtual void AddItem() = 0;
    virtual void DeleteItem(ROWCOL row) = 0;
    virtual bool ChooseItem() = 0;
    virtual void FillGrid() = 0;
    virtual int GetItemCount() = 0;
    virtual void RemoveEmptyLast() = 0;

    void AppendRow() override { AddItem(); }
    void DeleteRow(ROWCOL row) override { DeleteItem(row); }
    bool AcceptSelection() override { return ChooseItem(); }
    int MaxEditableRow() override { return GetItemCount(); }
    void OnTabChanging() override { RemoveEmptyLast(); }
    void OnTabChanged() override { FillGrid(); }

protected:
    // The load, its collection and the part of the cell this popup was opened from.
    bool ServedLoad(CProjectBelastingen*& collection, CBelasting*& load, int& part);
    void CompleteEdit();
};

class CDdgBasisMateriaal : public CDdgBibliotheekLijst {
public:
    CDdgBasisMateriaal(const RECT& screen, CDropGridControl* owner, bool drop);

    void OnInitialUpdate() override;
    void AddItem() override;
    void InsertItemAt(ROWCOL row);
    void DeleteItem(ROWCOL row) override;
    bool ChooseItem() override;
    void FillGrid() override;
    int GetItemCount() override;
    void RemoveEmptyLast() override;
    BOOL OnValidateCell(ROWCOL row, ROWCOL col) override;

    // The group of the selected tab, or none.
    CBasisMateriaalGroep* Groep();
    int SelectedTab() const;

private:
    void AppendGridRow();
};

class CComboBasisMateriaal : public CDropGridControl {
public:
    using CDropGridControl::CDropGridControl;
    CDropDownGridWnd* CreateDropDown(const RECT& screen) override;
};
