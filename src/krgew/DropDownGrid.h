// A grid with a tab strip in its top row, used as a popup list under a cell of another grid or
// as the grid of the library pages of the weight dialog (browse mode selects whole rows, edit
// mode edits cells), and the cell control with an arrow button that opens such a popup.
#pragma once

#include "BelBiebControls.h"
#include "plat_ogrid_gx.h"

class CDropGridControl;

// A grid that hosts a drop-down cell: it refills its rows from the model after a pick.
class CDropDownOwnerGrid {
public:
    virtual ~CDropDownOwnerGrid() = default;
    virtual void Herlaad(bool, int) = 0;
};

// Messages between a popup and its cell control.
inline constexpr UINT kDdgKies = 1965;     // accept the current row and close
inline constexpr UINT kDdgSluit = 1976;    // close without accepting
inline constexpr UINT kDdgSelectie = 1987; // selection changed (ignored)

// The context menu 18167 of the library lists and the load grid, shown at a client point of the
// window: new entry 32804, edit mode 32805 (checked while on), delete 32806. The chosen command,
// 0 when none was chosen or the menu is missing.
UINT BelLijstMenu(CWnd& wnd, POINT client, bool editMode);

class CDropDownGridWnd : public CGXGridWnd, public CTabInGridHouder {
public:
    // With the popup flag the window is made at once as a popup under the owner's grid.
    CDropDownGridWnd(const RECT& screen, CDropGridControl* owner, bool popup);
    ~CDropDownGridWnd() override;

    void OnInitialUpdate() override;
    void SetEditMode(bool on);
    bool GetEditMode() const { return m_bEditMode; }

    virtual void AppendRow() {}
    virtual void DeleteRow(ROWCOL) {}
    virtual bool AcceptSelection() { return true; }
    void OnTabChanged() override {}
    virtual void CreateTabControl();
    virtual int MaxEditableRow() { return 0; }
    void OnTabChanging() override {}

    BOOL OnGridActivate(bool active, CWnd* other) override;
    BOOL SetCurrentCell(ROWCOL row, ROWCOL col, UINT flags = GX_SCROLLINVIEW | GX_UPDATENOW) override;
    BOOL ProcessKeys(CWnd* sender, UINT message, UINT key, UINT repeat = 1, UINT flags = 0) override;
    BOOL CanSelectCurrentCell(BOOL select, ROWCOL row, ROWCOL col, ROWCOL oldRow, ROWCOL oldCol) override;
    BOOL OnLButtonClickedRowCol(ROWCOL row, ROWCOL col, UINT flags, POINT pt) override;
    BOOL OnRButtonClickedRowCol(ROWCOL row, ROWCOL col, UINT flags, POINT pt) override;
    BOOL OnMouseMoveOver(ROWCOL row, ROWCOL col, UINT flags, POINT pt) override;

    bool m_bEditMode = false;
    CTabInGrid* m_pTab = nullptr;
    CGXRange m_selRow;
    bool m_bSelRow = false;
    bool m_bPopup = false;
    ROWCOL m_nTabRow = 0;
    ROWCOL m_nTitleRow = 1;
    ROWCOL m_nFirstDataRow = 2;
    ROWCOL m_nNameCol = 1;
    ROWCOL m_nValueCol = 2;
    ROWCOL m_nHiddenCol1 = 3, m_nHiddenCol2 = 4;
    CDropGridControl* m_pOwner = nullptr;
    ROWCOL m_nCurDataRow = 0;
    // The debugger trace of activation changes, for tests.
    CString m_strTrace;

protected:
    void OnGridSize(int cx, int cy) override;
    void Post(UINT msg);
};

class CDropGridControl : public CGXEditControl {
public:
    CDropGridControl(CGXGridWnd* grid, UINT id, int value);
    ~CDropGridControl() override;

    virtual bool IsDropDownOpen() const { return m_pDropDown != nullptr; }
    virtual void ShowDropDown(bool show);
    virtual void Unused() {}
    virtual CDropDownGridWnd* CreateDropDown(const RECT& screen);

    bool OnStartEditing() override { return false; }
    // The arrow button's and the text's rectangles within the cell.
    static RECT ButtonRect(const RECT& cell);
    static RECT TextRect(const RECT& cell);
    // The arrow button: open when closed, close when open.
    void OnClickedButton() { ShowDropDown(!IsDropDownOpen()); }
    // Alt+Down opens the popup.
    bool OnSysKey(UINT key);
    // A mouse activation of the owner grid while the popup is open closes it.
    bool OnOwnerMouseActivate();
    // The messages the popup sends.
    void OnPopupMessage(UINT msg);

    CDropDownGridWnd* m_pDropDown = nullptr;
    int m_nWaarde;
    // Whether the owner grid is marked as having an open drop-down.
    bool m_bOwnerMarked = false;
    HWND MessageWindow() const { return m_wnd.m_hWnd; }

private:
    class CBericht : public CWnd {
    public:
        CDropGridControl* m_pControl = nullptr;
        LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    };
    void Sluit();
    CBericht m_wnd;
};
