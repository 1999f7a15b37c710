/*
 * Keyboard handling and row filling for the input grids. While a cell is edited, the key handlers
 * decide whether a key stays with the editor or may end the edit. The end of an edit is posted
 * back to the grid as a message, whose handler moves the selection and opens the editor again. The
 * load table builds on this grid and adds its columns and rows during creation, so the record it
 * is given must be readable at that moment.
 */
#include "BetonInvoerGrid.h"

#include <cmath>

#include "BetonPaginaHulp.h"
#include "plat_krlib.h"

// Adds 0.5 before the cut, which rounds positive values to the nearest whole pixel: 24 at a scale
// of 1.1 is 26.4 and gives 26.
int EasyInputGrid::Schaal(int waarde) {
    const double f = bcg::DpiScale();
    return f == 1.0 ? waarde : static_cast<int>(waarde * f + 0.5);
}

EasyInputGrid::EasyInputGrid() : Marge(Schaal(4)) {}

int EasyInputGrid::OnCreate() {
    if (CBCGPGridCtrl::OnCreate() == -1) return -1;
    SetVisualManagerColorTheme(TRUE);
    EnableHeader(TRUE, 8);
    EnableRowHeader(TRUE, Schaal(24) + 2 * GetTextMargin());
    SetWholeRowSel(FALSE);
    SetSingleSel(TRUE);
    EnableMarkSortedColumn(TRUE);
    SetScalingRange(0.1, 4.0);
    return 0;
}

BOOL EasyInputGrid::CanBeginInplaceEditOnChar(UINT key) {
    if (key == VK_RETURN && !EnterStartBewerking) return FALSE;
    return CBCGPGridCtrl::CanBeginInplaceEditOnChar(key);
}

void EasyInputGrid::OnAfterInplaceEditCreated(CBCGPGridItem*, HWND editor, int column) {
    if (column == 1 || column == 2) ::SendMessageA(editor, EM_LIMITTEXT, 25, 0);
}

// A caret key stays with the editor until the caret stands at the edge of the text; only then does
// the base class see it. In "12.5" (n = 4) Right at position 2 stays inside the cell, and at
// position 4 it goes on to the base class.
BOOL EasyInputGrid::OnInplaceEditKeyDown(UINT key) {
    HWND e = GetInPlaceEditor();
    if (e && (key == VK_END || key == VK_RIGHT || key == VK_HOME || key == VK_LEFT)) {
        if (Shift()) return FALSE;  // the selection grows inside the cell
        DWORD s = 0, t = 0;
        ::SendMessageA(e, EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&t));
        const DWORD n = static_cast<DWORD>(::GetWindowTextLengthA(e));
        const bool naarEinde = key == VK_END || key == VK_RIGHT;
        if (s != t) {
            // A selection collapses to a caret at the end (or the start) of the text.
            const DWORD p = naarEinde ? n : 0;
            ::SendMessageA(e, EM_SETSEL, p, static_cast<LPARAM>(p));
            ::SendMessageA(e, EM_SCROLLCARET, 0, 0);
            return TRUE;
        }
        if (naarEinde ? t < n : t > 0) return FALSE;  // the editor moves the caret
    }
    return CBCGPGridCtrl::OnInplaceEditKeyDown(key);
}

// Each flag can only add a reason to end the edit. With a flag cleared the base class still
// decides about that key.
BOOL EasyInputGrid::CanEndInplaceEditOnChar(UINT key, bool shift, bool ctrl) {
    switch (key) {
        case VK_TAB:
            if (TabEindigtBewerking) return TRUE;
            break;
        case VK_HOME:
        case VK_END:
            if (HomeEndEindigtBewerking) return TRUE;
            break;
        case VK_LEFT:
        case VK_RIGHT:
            if (LinksRechtsEindigtBewerking) return TRUE;
            break;
        case VK_UP:
        case VK_DOWN:
            if (OpNeerEindigtBewerking) return TRUE;
            break;
        default: break;
    }
    return CBCGPGridCtrl::CanEndInplaceEditOnChar(key, shift, ctrl);
}

BOOL EasyInputGrid::OnEndInplaceEdit(BCGPGRID_ITEM_INFO* info) {
    // Copied into a member because the message is posted: it is handled after this call has
    // returned, when the caller's structure may be gone. A second end of edit before that
    // overwrites the copy.
    if (info) EindeBewerking = *info;
    ::PostMessageA(m_hWnd, BCGM_GRID_ITEM_ENDINPLACEEDIT, static_cast<WPARAM>(GetDlgCtrlID()),
                   reinterpret_cast<LPARAM>(&EindeBewerking));
    return TRUE;
}

LRESULT EasyInputGrid::OnEindeBewerking(WPARAM, LPARAM lParam) {
    const auto* info = reinterpret_cast<const BCGPGRID_ITEM_INFO*>(lParam);
    if (!info) return 0;
    int rij = info->nRow, kolom = info->nColumn;
    if (info->dwResultCode == BCGPGRID_END_BY_ENTER) {
        if (!EnterNaarVolgendeRij) return 0;
        // On the last row Enter adds a row only when the flag allows it. Otherwise the selection
        // stays, and the code below opens the current cell again.
        if (rij >= 0 && rij < GetRowCount() - 1) {
            SetCurSel(rij + 1, kolom);
        } else if (rij >= 0 && RijToevoegenAanEinde) {
            AddRow(CreateRow(GetColumnCount()), FALSE);
            AdjustLayout();
            SetCurSel(GetRowCount() - 1, kolom);
        }
    } else {
        // No next cell in this direction: neither the selection nor the editor is touched.
        if (!NextCell(info->dwResultCode, rij, kolom)) return 0;
        SetCurSel(rij, kolom);
    }
    // The F2 key press is what opens the editor on the newly selected cell, so typing can go on
    // without a separate key.
    if (!IsEditing()) ::SendMessageA(m_hWnd, WM_KEYDOWN, VK_F2, 0);
    return 0;
}

BOOL EasyInputGrid::OnWndMsg(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (msg == BCGM_GRID_ITEM_ENDINPLACEEDIT) {
        const LRESULT r = OnEindeBewerking(wParam, lParam);
        if (result) *result = r;
        return TRUE;
    }
    return CBCGPGridCtrl::OnWndMsg(msg, wParam, lParam, result);
}

void EasyInputGrid::OnGridDestroy() { SaveState("EasyInputGrid"); }

int BetonBelastingGrid::OnCreate() {
    m_dwStijl |= 0x400;
    if (EasyInputGrid::OnCreate() == -1) return -1;
    const bool freq = KRLIB_GetNormBeton() == 2;
    const UINT namen[4] = {BPT_KOLOM_NED, BPT_KOLOM_NED + 1, freq ? BPT_KOLOM_NED + 2u : BPT_KOLOM_NED + 4u,
                           freq ? BPT_KOLOM_NED + 3u : BPT_KOLOM_NED + 5u};
    for (int c = 0; c < 4; ++c) InsertColumn(c, BetonPaginaTekst(namen[c]), Schaal(80));
    // The record is read only here, during creation, so the caller may pass one that lives no
    // longer than that. Without a record the rows show zeros.
    for (int i = 0; i < BETON_MAX_BELASTINGEN; ++i) {
        CBCGPGridRow* rij = CreateRow(4);
        // Every stored row shows, whatever the count says.
        double v[4] = {};
        if (m_pBelasting) {
            const STR_BETON_BELASTING_MN& b = m_pBelasting->BelastingRijen[i];
            v[0] = b.NEd, v[1] = b.MEd, v[2] = b.NEser, v[3] = b.MEser;
        }
        for (int c = 0; c < 4; ++c) rij->GetItem(c)->SetValue(v[c]);
        AddRow(rij, FALSE);
    }
    return 0;
}
