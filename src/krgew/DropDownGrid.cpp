/*
 * Lays out and drives a name/value list under a tab strip, and runs the popup form of that list
 * for a grid cell. ShowDropDown creates the popup and then calls OnInitialUpdate, which sets up
 * rows, columns and the tab strip. Keys, clicks and loss of activation in the popup don't close it
 * directly: they post kDdgKies or kDdgSluit to the control's hidden window, and OnPopupMessage
 * accepts and closes from there. The edit mode flag is shared by selection, key and mouse
 * handling, so its value at the moment of a SetCurrentCell call decides what that call does.
 */
#include "DropDownGrid.h"

#include <algorithm>

#include "BelBiebApp.h"
#include "CQnTmpStr.h"
#include "DlgGew.h"
#include "QnGrid.h"
#include "plat_mfc_menu.h"
#include "plat_krlib.h"

#ifndef WS_POPUP
#define WS_POPUP 0x80000000u
#endif

namespace {
constexpr UINT kMenu = 18167;
constexpr UINT kCursor = 18129;
constexpr UINT kNieuw = 32804, kBewerken = 32805, kVerwijder = 32806;

// The window-in-a-cell control that shows the tab strip.
class CGXWndWrapper : public CGXControl {
public:
    using CGXControl::CGXControl;
    bool CanEdit() const override { return false; }
};

// Caps a button caption at 32 characters; the name column alone accepts 35, so a number plus a
// long name can exceed the cap.
CString Kort(const CString& s) { return s.GetLength() > 32 ? s.Left(32) : s; }

}  // namespace

UINT BelLijstMenu(CWnd& wnd, POINT client, bool editMode) {
    CMenu menu;
    if (!menu.LoadMenu(kMenu)) return 0;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup) return 0;
    popup->CheckMenuItem(kBewerken, MF_BYCOMMAND | (editMode ? MF_CHECKED : MF_UNCHECKED));
    ::ClientToScreen(wnd.m_hWnd, &client);
    // TPM_RETURNCMD makes the call return the chosen command id instead of a success flag, and
    // TPM_NONOTIFY keeps the window from being notified of the choice as well.
    return static_cast<UINT>(popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY,
                                                   client.x, client.y, &wnd));
}

CDropDownGridWnd::CDropDownGridWnd(const RECT& r, CDropGridControl* owner, bool popup) : m_bPopup(popup) {
    // An embedded grid leaves here with m_pOwner still null, which turns each later Post into a
    // no-op.
    if (!popup) return;
    m_pOwner = owner;
    HWND ouder = owner && owner->Grid() ? owner->Grid()->GetSafeHwnd() : nullptr;
    // The window starts one pixel further left and is one pixel wider, so the right edge stays
    // put: 100 to 300 gives x 99 and width 201, ending at 300.
    HWND h = ::CreateWindowExA(0, "Static", "", WS_POPUP | WS_BORDER | WS_VSCROLL, r.left - 1, r.top,
                               r.right - r.left + 1, r.bottom - r.top, ouder, nullptr, nullptr, nullptr);
    if (h) SubclassWindow(h);
}

CDropDownGridWnd::~CDropDownGridWnd() {
    delete m_pTab;
    m_pTab = nullptr;
}

void CDropDownGridWnd::OnInitialUpdate() {
    CGXGridWnd::OnInitialUpdate();
    CString face;
    int size = 10;
    QnGridTableFont(face, size);
    StandardStyle().SetFaceName(face).SetFontSize(size).SetWrapText(false);
    // The dialog's edit buttons stay disabled while the popup is active; OnGridActivate enables
    // them again when it loses activation.
    if (m_bPopup && g_pDlgGew) g_pDlgGew->EnableEditButtons(false);
    CreateTabControl();
    GetParam()->allowRowResize = GetParam()->allowColResize = false;
    GetParam()->numberedRowHeaders = false;
    GetParam()->vScrollAlways = true;
    GetParam()->activateCellOnCurrent = false;
    // Row 0 is the header row and isn't counted, so a count of 2 gives the tab row 0, the title
    // row 1 and one data row 2.
    SetRowCount(2);
    SetColCount(4);
    // Column 0 is hidden but still in use: in browse mode the current cell is parked there while
    // the whole row is shown selected.
    HideCols(0, 0);
    HideCols(m_nHiddenCol1, m_nHiddenCol2);
    const int W = ClientWidth();
    SetColWidth(m_nNameCol, m_nNameCol, W * 80 / 100);
    // Both widths round down: a client width of 333 gives 266 and 66, leaving one pixel unused.
    SetColWidth(m_nValueCol, m_nValueCol, W * 20 / 100);
    SetFrozenRows(m_nTitleRow, m_nTitleRow);
    SetCoveredCellsRowCol(m_nTabRow, 1, m_nTabRow, 2);
    SetStyleRange(CGXRange(m_nTabRow, 1, m_nTabRow, 1), CGXStyle().SetControl(CTabInGrid::ID));
    ColStyle(m_nNameCol).SetMaxLength(35);
}

// A repeated call deletes the earlier strip first; the destructor deletes the last one.
void CDropDownGridWnd::CreateTabControl() {
    delete m_pTab;
    m_pTab = new CTabInGrid;
    const RECT r = CalcRectFromRowCol(m_nTabRow, 1);
    m_pTab->Create(this, this, r);
    RegisterControl(CTabInGrid::ID, new CGXWndWrapper(this));
}

void CDropDownGridWnd::OnGridSize(int, int) {
    if (!IsInitialized()) return;
    const int W = ClientWidth();
    SetColWidth(m_nNameCol, m_nNameCol, W * 80 / 100);
    SetColWidth(m_nValueCol, m_nValueCol, W * 20 / 100);
}

// The order differs by direction. Switching off moves to column 0 while the flag is still on,
// because CanSelectCurrentCell consults the base class about leaving an edited cell only in edit
// mode. Switching on sets the flag first, so the move drops the row selection without making a new
// one.
void CDropDownGridWnd::SetEditMode(bool on) {
    if (m_bEditMode == on) return;
    ROWCOL r = 0, c = 0;
    const bool cur = GetCurrentCell(r, c) != FALSE;
    if (on) {
        m_bEditMode = true;
        if (cur) SetCurrentCell(r, 0);
    } else {
        if (cur) SetCurrentCell(r, 0);
        m_bEditMode = false;
    }
}

// Posting rather than sending lets the popup's own handler return before the control destroys and
// deletes the popup.
void CDropDownGridWnd::Post(UINT msg) {
    if (m_pOwner && m_pOwner->MessageWindow()) ::PostMessageA(m_pOwner->MessageWindow(), msg, 0, 0);
}

BOOL CDropDownGridWnd::OnGridActivate(bool active, CWnd* other) {
    OutputDebugStringA(active ? "\nActiveer aan" : "\nDeactiveer grid");
    m_strTrace += active ? "\nActiveer aan" : "\nDeactiveer grid";
    // Focus moving to a direct child window of the grid doesn't count as losing activation;
    // otherwise it would close the popup.
    if (other && other != this && !active && other->GetParent() == this) return TRUE;
    if (m_bPopup && !active) {
        if (g_pDlgGew) g_pDlgGew->EnableEditButtons(true);
        Post(kDdgSluit);
        return TRUE;
    }
    return CGXGridWnd::OnGridActivate(active, other);
}

// Tab and title rows can't become current. In browse mode column 0 is the sole target, so (4, 0)
// is accepted and (4, 1) refused; edit mode accepts both.
BOOL CDropDownGridWnd::CanSelectCurrentCell(BOOL select, ROWCOL row, ROWCOL col, ROWCOL oldRow, ROWCOL oldCol) {
    if (select) return row >= m_nFirstDataRow && row <= GetRowCount() && (m_bEditMode || col == 0);
    if (m_bEditMode && oldCol != 0) return CGXGridWnd::CanSelectCurrentCell(FALSE, row, col, oldRow, oldCol);
    return TRUE;
}

BOOL CDropDownGridWnd::SetCurrentCell(ROWCOL row, ROWCOL col, UINT flags) {
    if (m_bSelRow) {
        ClearSelection();
        m_bSelRow = false;
    }
    // Selecting the row comes before the check for an unchanged cell, so a call for the cell that
    // is already current still restores the row highlight. The column asked for is replaced by 0.
    if (!m_bEditMode && row > m_nTitleRow) {
        m_selRow = CGXRange(row, 0, row, GetColCount());
        SelectRange(m_selRow);
        m_bSelRow = true;
        col = 0;
    }
    ROWCOL r = 0, c = 0;
    if (GetCurrentCell(r, c) && r == row && c == col) return TRUE;
    if (!CGXGridWnd::SetCurrentCell(row, col, flags)) return FALSE;
    if (!m_bPopup && g_pDlgGew) {
        // Entries count from 1 at the first data row: row 5 is entry 4. With MaxEditableRow at 3
        // both buttons are then disabled, though their captions still name the entry.
        const int n = static_cast<int>(row - m_nFirstDataRow + 1);
        const CString naam = GetValueRowCol(row, m_nNameCol);
        const bool aan = MaxEditableRow() >= n;
        if (CWnd* del = g_pDlgGew->GetDlgItem(19233)) {
            del->SetWindowText(Kort(CQnTmpStr(KrgewTekst(126), n, static_cast<const char*>(naam)).GetString()));
            del->EnableWindow(aan);
        }
        if (CWnd* ins = g_pDlgGew->GetDlgItem(19232)) {
            ins->SetWindowText(Kort(CQnTmpStr(KrgewTekst(127), n, static_cast<const char*>(naam)).GetString()));
            ins->EnableWindow(aan);
        }
        m_nCurDataRow = row;
    }
    return TRUE;
}

BOOL CDropDownGridWnd::ProcessKeys(CWnd* sender, UINT message, UINT key, UINT repeat, UINT flags) {
    if (message != WM_KEYDOWN) return CGXGridWnd::ProcessKeys(sender, message, key, repeat, flags);
    ROWCOL row = 0, col = 0;
    // A list without a current cell must still answer Return and Escape in browse mode, so both
    // are handled before the code that needs a row.
    if (!GetCurrentCell(row, col) && !m_bEditMode) {
        if (key == VK_RETURN) Post(kDdgKies);
        if (key == VK_ESCAPE) Post(kDdgSluit);
        if (key == VK_RETURN || key == VK_ESCAPE) return TRUE;
    }
    if (!GetCurrentCell(row, col)) return CGXGridWnd::ProcessKeys(sender, message, key, repeat, flags);
    const bool shift = ShiftHeld();
    // Moves to the next cell on the right, or else to the start of the next row: the name column
    // in edit mode, column 0 in browse mode. On the last cell it returns FALSE.
    auto rechts = [&]() {
        ROWCOL r = row, c = col;
        if (FindNextCell(GX_RIGHT, r, c)) return SetCurrentCell(r, c);
        if (row < GetRowCount()) return SetCurrentCell(row + 1, m_bEditMode ? m_nNameCol : 0);
        return FALSE;
    };
    if (key == VK_TAB && !shift) {
        if (!m_bEditMode) return rechts();
        ROWCOL r = row, c = col;
        if (!FindNextCell(GX_RIGHT, r, c)) {
            c = m_nNameCol;
            r = row + 1;
            if (row == GetRowCount()) {
                // The typed text must be committed before a row is added; if that fails, the
                // current cell stays where it is.
                if (!TransferCurrentCell(true, false)) return FALSE;
                AppendRow();
            }
            // AppendRow may add nothing, as the base version does. From last row 6, r becomes 7:
            // with a new row the move goes to (7, 1), without one back to (6, 1).
            if (r > GetRowCount()) r = row;
        }
        return SetCurrentCell(r, c);
    }
    if (key == VK_TAB && shift) {
        ROWCOL r = row, c = col;
        if (FindNextCell(GX_LEFT, r, c)) return SetCurrentCell(r, c);
        if (row > m_nFirstDataRow) return SetCurrentCell(row - 1, m_bEditMode ? m_nValueCol : 0);
        return FALSE;
    }
    if (key == VK_RETURN) {
        if (m_bEditMode) return rechts();
        Post(kDdgKies);
        return TRUE;
    }
    if (key == VK_ESCAPE) {
        if (m_bEditMode) {
            if (m_pOwner) {
                // Reset has to precede the move, while the current control is still that of the
                // edited cell.
                if (CGXControl* c = GetCurrentCellControl()) c->Reset();
                SetCurrentCell(row, 0);
                m_bEditMode = false;
                // The cell is already current here, but with edit mode now off this second call
                // selects the whole row. Closing the popup takes another Escape.
                SetCurrentCell(row, 0);
            }
            return TRUE;
        }
        Post(kDdgSluit);
        return TRUE;
    }
    return CGXGridWnd::ProcessKeys(sender, message, key, repeat, flags);
}

BOOL CDropDownGridWnd::OnLButtonClickedRowCol(ROWCOL row, ROWCOL col, UINT flags, POINT pt) {
    if (row == m_nTabRow) {
        if (m_pTab) m_pTab->OnLButtonUp(pt);
        return TRUE;
    }
    // One click in browse mode is a pick. An embedded grid has no owner to post to, so there the
    // click just selects the row.
    if (row >= m_nFirstDataRow && !m_bEditMode) {
        // The row under the button became current when it went down.
        SetCurrentCell(row, 0);
        Post(kDdgKies);
        return TRUE;
    }
    if (row == m_nTitleRow) return TRUE;
    return CGXGridWnd::OnLButtonClickedRowCol(row, col, flags, pt);
}

BOOL CDropDownGridWnd::OnRButtonClickedRowCol(ROWCOL row, ROWCOL, UINT, POINT pt) {
    if (row < m_nFirstDataRow) return TRUE;
    switch (BelLijstMenu(*this, pt, m_bEditMode)) {
        case kNieuw:
            // Edit mode must be on before the move, since browse mode would turn the name column
            // into column 0.
            m_bEditMode = true;
            AppendRow();
            SetCurrentCell(GetRowCount(), m_nNameCol);
            break;
        case kBewerken:
            if (m_bEditMode) {
                SetCurrentCell(row, 0);
                m_bEditMode = false;
                SetCurrentCell(row, 0);
            } else {
                m_bEditMode = true;
                SetCurrentCell(row, m_nNameCol);
            }
            break;
        case kVerwijder:
            DeleteRow(row);
            // After a deletion the same index holds the following entry; when the last row went,
            // the index is clamped: deleting 6 of 6 selects 5.
            SetCurrentCell(std::min(row, GetRowCount()), 0);
            m_bEditMode = false;
            break;
        default: break;
    }
    return TRUE;
}

BOOL CDropDownGridWnd::OnMouseMoveOver(ROWCOL row, ROWCOL col, UINT, POINT) {
    CDlgGewBasis* d = BelHuidigeDialoog();
    if (!d) return FALSE;
    if (row == m_nTitleRow) {
        d->ShowHint(false, "");
        SetGridCursor(0);
        return TRUE;
    }
    const CString hint = ComposeStyle(row, col).GetUserAttribute(GX_IDS_UA_TOOLTIPTEXT);
    d->ShowHint(!hint.IsEmpty(), hint.IsEmpty() ? "" : static_cast<const char*>(hint));
    SetGridCursor(kCursor);
    return TRUE;
}

// ---- the cell control ------------------------------------------------------------------------
LRESULT CDropGridControl::CBericht::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    if ((msg == kDdgKies || msg == kDdgSluit) && m_pControl) {
        m_pControl->OnPopupMessage(msg);
        return 0;
    }
    return CWnd::WindowProc(msg, wParam, lParam);
}

CDropGridControl::CDropGridControl(CGXGridWnd* grid, UINT id, int value) : CGXEditControl(grid, id), m_nWaarde(value) {
    // An invisible child of zero size serves as the address for the messages the popup posts.
    HWND h = ::CreateWindowExA(0, "Static", "", WS_CHILD, 0, 0, 0, 0, grid ? grid->GetSafeHwnd() : nullptr,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    if (h) m_wnd.SubclassWindow(h);
    m_wnd.m_pControl = this;
}

CDropGridControl::~CDropGridControl() {
    // The popup holds a plain pointer to this control, so it has to go first.
    Sluit();
    m_wnd.m_pControl = nullptr;
}

RECT CDropGridControl::ButtonRect(const RECT& c) {
    // For a cell from (100, 50) to (200, 70) the button is (184, 51) to (199, 68). The max and min
    // keep it inside narrow or low cells.
    return RECT{std::max(c.right - 16, c.left + 1), c.top + 1, c.right - 1, std::min(c.top + 18, c.bottom - 1)};
}

RECT CDropGridControl::TextRect(const RECT& c) { return RECT{c.left, c.top, c.right - 15, c.bottom}; }

CDropDownGridWnd* CDropGridControl::CreateDropDown(const RECT& screen) { return new CDropDownGridWnd(screen, this, true); }

void CDropGridControl::ShowDropDown(bool show) {
    if (!show) {
        OnPopupMessage(kDdgSluit);
        return;
    }
    if (m_pDropDown || !m_pGrid) return;
    m_bOwnerMarked = true;
    const RECT cel = m_pGrid->CalcRectFromRowCol(m_nRow, m_nCol);
    // The popup hangs below the cell, 160 pixels high, and reaches to the right edge of the grid's
    // client area. The corners are converted because a popup window is placed in screen
    // coordinates.
    RECT r{cel.left, cel.bottom, m_pGrid->ClientWidth(), cel.bottom + 160};
    POINT a{r.left, r.top}, b{r.right, r.bottom};
    ::ClientToScreen(m_pGrid->GetSafeHwnd(), &a);
    ::ClientToScreen(m_pGrid->GetSafeHwnd(), &b);
    m_pDropDown = CreateDropDown(RECT{a.x, a.y, b.x, b.y});
    if (!m_pDropDown) return;
    m_pDropDown->OnInitialUpdate();
    if (m_pDropDown->m_hWnd) {
        m_pDropDown->ShowWindow(SW_SHOW);
        ::SetFocus(m_pDropDown->m_hWnd);
    }
}

bool CDropGridControl::OnSysKey(UINT key) {
    if (key != VK_DOWN) return false;
    ShowDropDown(true);
    return true;
}

bool CDropGridControl::OnOwnerMouseActivate() {
    if (!m_pDropDown) return false;
    Sluit();
    return true;
}

void CDropGridControl::Sluit() {
    m_bOwnerMarked = false;
    if (!m_pDropDown) return;
    CDropDownGridWnd* p = m_pDropDown;
    // The pointer is cleared before the window is destroyed, so a close request arriving during or
    // after the destruction finds no popup and does nothing.
    m_pDropDown = nullptr;
    if (p->m_hWnd) p->DestroyWindow();
    delete p;
}

void CDropGridControl::OnPopupMessage(UINT msg) {
    if (msg == kDdgSluit) {
        Sluit();
        return;
    }
    if (msg != kDdgKies) return;
    m_bOwnerMarked = false;
    if (!m_pDropDown) return;
    // The pick is taken while the popup still exists, and the owner is refilled after that so it
    // shows the result. Sluit then deletes the popup, and the current cell moves one to the right
    // if there is a next one.
    m_pDropDown->AcceptSelection();
    if (auto* eigenaar = dynamic_cast<CDropDownOwnerGrid*>(m_pGrid)) eigenaar->Herlaad(false, 0);
    Sluit();
    ROWCOL r = 0, c = 0;
    if (m_pGrid && m_pGrid->GetCurrentCell(r, c) && m_pGrid->FindNextCell(GX_RIGHT, r, c)) m_pGrid->SetCurrentCell(r, c);
}
