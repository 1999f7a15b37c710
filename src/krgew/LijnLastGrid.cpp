/*
 * Edits a load made of rows with a description and a formula, kept by value in m_Last, with one
 * code for the whole load and a total row underneath. ValidateCellText checks the text and lets
 * BerekenRegel evaluate formulas against the project's variables; the outcome in m_bGeweigerd then
 * decides whether OnEndEditing stores the text or keeps the cell open. BerekenRegel also passes
 * the new total to the tree, so that the items after this one are evaluated again. Grid row q
 * belongs to Regels[q - 1], and StoreInsertRows and StoreRemoveRows move the records to keep it
 * so.
 */
#include "LijnLastGrid.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "BelBiebApp.h"
#include "CQnTmpStr.h"
#include "DlgGew.h"
#include "EditMetDropDown.h"
#include "lmfrm.h"

namespace {

constexpr UINT kEditId = 18123;
constexpr COLORREF kKnopVlak = RGB(240, 240, 240);
constexpr int kMaxRijen = BEL_MAX_REGELS;

// Reads a fixed-size field that may be filled to its last byte without a closing zero, hence the
// bounded length.
template <size_t N>
CString Veld(const char (&f)[N]) {
    return CString(f, static_cast<int>(strnlen(f, N)));
}
// Copies at most N - 1 characters, so the field always ends in a zero. The field is cleared first,
// so s must not point into it; callers pass a copy made by Veld. Null gives an empty field.
template <size_t N>
void ZetVeld(char (&f)[N], const char* s) {
    std::memset(f, 0, N);
    if (s) std::strncpy(f, s, N - 1);
}
// Only spaces count as blank; null and an empty text give false.
bool HeeftTeken(const char* s) {
    for (; s && *s; ++s)
        if (*s != ' ') return true;
    return false;
}
CString Kort(const CString& s) { return s.GetLength() > 32 ? s.Left(32) : s; }

}  // namespace

CLijnLastGrid::CLijnLastGrid() { std::memset(&m_Last, 0, sizeof m_Last); }

void CLijnLastGrid::OnInitialUpdate() {
    CQnGrid::OnInitialUpdate();
    RegisterControl(kEditId, new CEditMetDropDown(this, kEditId));
    GetParam()->enableUndo = false;
    m_nFirstRow = 0;
    SetRowCount(1);
    SetColCount(4);
    SetMaxRows(m_nEersteRij + 9);
    const int W = ClientWidth();
    HideCols(0, 0);
    // The shares 8, 24, 24 and 10 add up to 66, so a client width of 660 gives columns of 80, 240,
    // 240 and 100.
    const int start[] = {0, W * 8 / 66, W * 24 / 66, W * 24 / 66, W * 10 / 66};
    const int weight[] = {0, 800 / 66, 2400 / 66, 2400 / 66, 1000 / 66};
    const int minimum[] = {0, 15, 25, 25, 15};
    for (ROWCOL c = 1; c <= 4; ++c) {
        SetColWidth(c, c, start[c]);
        SetColWidthTable(c, c, weight[c], minimum[c], 0);
        SetValueRange(CGXRange(0, c, 0, c), KrgewTekst(static_cast<int>(105 + c)));
    }
    ColStyle(1).SetControl(GX_IDS_CTRL_EDIT).SetMaxLength(7);
    ColStyle(2).SetControl(kEditId).SetMaxLength(24);
    ColStyle(3).SetControl(kEditId).SetMaxLength(24);
    ColStyle(4).SetControl(GX_IDS_CTRL_STATIC).SetEnabled(false).SetInterior(kKnopVlak).SetFormat(GX_FMT_FIXED).SetPlaces(3);
    GetParam()->enableUndo = true;
    SetCurrentCell(1, 1);
    m_bVullen = 0;
}

// The code is one cell beside all rows up to m_nLaatsteRij, which must be up to date before this
// is called.
void CLijnLastGrid::VernieuwCode() {
    SetCoveredCellsRowCol(1, 1, static_cast<ROWCOL>(m_nLaatsteRij), 1);
    SetValueRange(CGXRange(1, 1, 1, 1), Veld(m_Last.Kenmerk));
}

void CLijnLastGrid::VulUitLast() {
    // The count comes from the record and is limited to the array before it is used as an index.
    const int n = std::clamp(m_Last.Aantal, 0, kMaxRijen);
    m_bGeweigerd = 0;
    // While this is set, ValidateCellText accepts everything and inserting rows leaves m_Last
    // alone, so showing the load does not change it.
    m_bVullen = 1;
    ResetCurrentCell();
    // An empty load still shows one row to type in. Three rows of data give a row count of 4, with
    // the total on row 4.
    const int rijen = std::max(n, 1);
    SetRowCount(static_cast<ROWCOL>(1 + rijen));
    m_nLaatsteRij = rijen;
    VernieuwCode();
    if (n == 0)
        for (ROWCOL c = 2; c <= 4; ++c) SetValueRange(CGXRange(1, c, 1, c), "");
    for (int i = 0; i < n; ++i) {
        const BEL_LASTREGEL& r = m_Last.Regels[i];
        const ROWCOL q = static_cast<ROWCOL>(1 + i);
        SetValueRange(CGXRange(q, 2, q, 2), Veld(r.Omschrijving));
        SetValueRange(CGXRange(q, 3, q, 3), Veld(r.Formule));
        SetValueRange(CGXRange(q, 4, q, 4), static_cast<double>(r.Waarde));
        ZetTekstKleur(q, Veld(r.Formule), r.Status);
    }
    const ROWCOL R = TotaalRij();
    SetStyleRange(CGXRange(R, 1, R, 4), CGXStyle().SetEnabled(false).SetInterior(kKnopVlak));
    SetCoveredCellsRowCol(R, 1, R, 3);
    SetValueRange(CGXRange(R, 1, R, 1), KrgewTekst(112));
    SetValueRange(CGXRange(R, 4, R, 4), static_cast<double>(m_Last.Totaal));
    m_bVullen = 0;
}

void CLijnLastGrid::ZetTekstKleur(ROWCOL row, const char* formula, int32_t status) {
    // Red needs both an error code and a formula with something in it, so a blank cell never looks
    // wrong.
    const bool rood = (status & FRM_STATUS_CODE_MASK) != 0 && HeeftTeken(formula);
    SetStyleRange(CGXRange(row, 3, row, 3), CGXStyle().SetTextColor(rood ? RGB(255, 0, 0) : RGB(0, 0, 0)));
}

void CLijnLastGrid::BerekenTotaal() {
    double som = 0.0;
    const int n = std::clamp(m_Last.Aantal, 0, kMaxRijen);
    for (int i = 0; i < n; ++i) som += static_cast<double>(m_Last.Regels[i].Waarde);
    m_Last.Totaal = som;
}

// Evaluates the formula of row q, stores value, status and text in m_Last, and updates the total
// and the items after this one. Returns 1 if the text may stay and 0 if it is refused; melden only
// decides whether a warning is set. The code is a parameter because a newly typed one is not yet
// in m_Last.
int CLijnLastGrid::BerekenRegel(ROWCOL q, ROWCOL c, const char* code, const char* formule, bool melden) {
    if (q < 1 || q > static_cast<ROWCOL>(kMaxRijen)) return 0;
    auto& bekend = BelBiebApp().m_project.GetBelvar().m_BerVars;
    BelEvalTabel tabel;
    if (!tabel.Reserveer(static_cast<int>(bekend.size()) + 1)) AfxThrowMemoryException();
    for (const auto& b : bekend) tabel.Voeg(Veld(b.Naam), b.Waarde, b.Status);
    const int k = static_cast<int>(q) - 1;
    m_Last.StatusRegels = 0;
    for (int i = 0; i < k; ++i) m_Last.StatusRegels |= m_Last.Regels[i].Status;
    double waarde = 0.0;
    int32_t status = 0;
    const CString f = formule ? formule : "";
    if (f.IsEmpty()) {
        SetStyleRange(CGXRange(q, c, q, c), CGXStyle().SetTextColor(RGB(0, 0, 0)));
    } else {
        char buf[37] = {};
        // At most 36 characters are evaluated; the 37th byte stays zero and closes the text.
        std::strncpy(buf, f, 36);
        char namen[256] = {};
        waarde = QN_FormulEvaluatorEx(buf, &status, tabel.table, tabel.count, namen, sizeof namen);
        ZetTekstKleur(q, f, status);
        BEL_LASTREGEL& r = m_Last.Regels[k];
        const int code16 = status & FRM_STATUS_CODE_MASK;
        if (status & FRM_STATUS_PARSE_ERROR) {
            if (melden) SetWarningText(CQnTmpStr(KrgewTekst(96), static_cast<const char*>(f), code16).c_str());
        } else if (code16 != 0 && melden) {
            switch (code16) {
                case 1: SetWarningText(KrgewTekst(97)); break;
                case 2: SetWarningText(KrgewTekst(98)); break;
                case 4: SetWarningText(CQnTmpStr(KrgewTekst(99), namen).c_str()); break;
                case 8: SetWarningText(KrgewTekst(100)); break;
                case 64: SetWarningText(KrgewTekst(101)); break;
                default: break;
            }
        }
        // A formula with an error counts as 0 in the total, whatever the evaluator returned.
        if ((status & FRM_STATUS_PARSE_ERROR) || code16 != 0) waarde = 0.0;
        r.Waarde = waarde;
        r.Status = status;
        ZetVeld(r.Formule, f);
        m_Last.StatusRegels |= status;
    }
    if (f.IsEmpty()) {
        m_Last.Regels[k].Waarde = 0.0;
        m_Last.Regels[k].Status = 0;
        ZetVeld(m_Last.Regels[k].Formule, "");
    }
    SetValueRange(CGXRange(q, c + 1, q, c + 1), waarde);
    // The row has to be counted before BerekenTotaal runs, or the value of a newly added row would
    // be missing from the sum.
    m_Last.Aantal = std::max(m_Last.Aantal, k + 1);
    tabel.Vrij();
    // The load's own total joins the project's variables under its code for a short while, so that
    // later formulas can use it. With 5 variables the list has 6 during the evaluation and is cut
    // back to 5 afterwards; without that, each call would leave another entry.
    const size_t lengte = bekend.size();
    BerekenTotaal();
    CBerVar tijdelijk;
    ZetVeld(tijdelijk.Naam, code);
    tijdelijk.Waarde = m_Last.Totaal;
    tijdelijk.Status = m_Last.StatusRegels;
    bekend.push_back(tijdelijk);
    SetValueRange(CGXRange(TotaalRij(), 4, TotaalRij(), 4), static_cast<double>(m_Last.Totaal));
    if (g_pDlgGew && m_hBoomItem) {
        // The tree works on a copy, so what it does to the list does not reach the project's
        // variables.
        std::vector<CBerVar> lijst = bekend;
        g_pDlgGew->m_tree.EvaluateFollowing(lijst, m_hBoomItem);
    }
    bekend.resize(lengte);
    if (status & FRM_STATUS_PARSE_ERROR) {
        m_bGeweigerd = 1;
        return 0;
    }
    const int code16 = status & FRM_STATUS_CODE_MASK;
    if (code16 == 0) {
        m_bGeweigerd = 0;
        return 1;
    }
    // A formula whose only errors are an unknown name or a value that is not valid is kept, in red
    // and counting as 0. Other codes refuse the text.
    if ((code16 & ~(FRM_CODE_UNKNOWN_NAME | FRM_CODE_NOT_VALID)) == 0) return 1;
    m_bGeweigerd = 1;
    return 0;
}

// Returns true when the text may stay. Each refusal also sets m_bGeweigerd, which OnEndEditing
// reads afterwards.
bool CLijnLastGrid::ValidateCellText(ROWCOL row, ROWCOL col, const char* text) {
    if (m_bVullen) return true;
    if (col == 1) {
        if (!text || !*text) return true;
        if (!std::isalpha(static_cast<unsigned char>(text[0]))) {
            SetWarningText(KrgewTekst(76));
            SetValueRange(CGXRange(row, col, row, col), text);
            m_bGeweigerd = 1;
            return false;
        }
        for (const char* p = text + 1; *p; ++p)
            if (!std::isalnum(static_cast<unsigned char>(*p)) && *p != '_') {
                SetWarningText(KrgewTekst(77));
                m_bGeweigerd = 1;
                return false;
            }
        CString code = text;
        code.TrimRight();
        if (code != Veld(m_Last.Kenmerk)) {
            CProjectBelastingen& p = BelBiebApp().m_project;
            const char* wie = p.IsCodeInUse(code, code) ? p.DescribeCode(code) : nullptr;
            if (wie && *wie) {
                SetWarningText(CQnTmpStr(KrgewTekst(78), wie).c_str());
                m_bGeweigerd = 1;
                return false;
            }
            if (HeeftTeken(code)) p.SetLaatsteVariabeleKenmerk(code);
        }
        // Evaluates the first row again with the code just typed, so that the items after this one
        // see the total under its new name. No warnings are given, and the flag is cleared
        // afterwards, because an error in that formula must not block the code.
        BerekenRegel(1, 3, text, Veld(m_Last.Regels[0].Formule), false);
        m_bGeweigerd = 0;
        return true;
    }
    if (col == 3) return BerekenRegel(row, 3, Veld(m_Last.Kenmerk), text, true) != 0;
    return true;
}

BOOL CLijnLastGrid::OnEndEditing(ROWCOL row, ROWCOL col) {
    CGXControl* c = GetControl(row, col);
    if (m_bGeweigerd) {
        // The control stays marked as changed, so the refused text still counts as an edit that
        // has to be dealt with.
        c->SetModify(true);
        KRGEWDLL_SetUitvoerResultatenVerouderd(1);
        return FALSE;
    }
    if (row < 1 || row > static_cast<ROWCOL>(kMaxRijen)) return TRUE;
    // Typing only a description in a new row also makes that row part of the load.
    m_Last.Aantal = std::max(m_Last.Aantal, static_cast<int>(row));
    const CString t = GetValueRowCol(row, col);
    switch (col) {
        case 1:
            ZetVeld(m_Last.Kenmerk, t);
            ZetBoomTekst();
            break;
        case 2: ZetVeld(m_Last.Regels[row - 1].Omschrijving, t); break;
        case 3: ZetVeld(m_Last.Regels[row - 1].Formule, t); break;
        default: return TRUE;
    }
    KRGEWDLL_SetUitvoerResultatenVerouderd(1);
    return TRUE;
}

// The tree shows the description, or the code if the description is blank; if both are blank the
// old text stays. The same name goes into the project's list when m_nLast is a valid index there.
void CLijnLastGrid::ZetBoomTekst() {
    if (!g_pDlgGew || !m_hBoomItem) return;
    CString naam;
    if (HeeftTeken(Veld(m_Last.Omschrijving))) naam = Veld(m_Last.Omschrijving);
    else if (HeeftTeken(Veld(m_Last.Kenmerk))) naam = Veld(m_Last.Kenmerk);
    else return;
    g_pDlgGew->m_tree.SetItemText(m_hBoomItem, naam);
    auto& lasten = BelBiebApp().m_project.GetBelvar().m_Lasten;
    if (m_nLast >= 0 && static_cast<size_t>(m_nLast) < lasten.size()) ZetVeld(lasten[static_cast<size_t>(m_nLast)].Naam, naam);
}

BOOL CLijnLastGrid::CanSelectCurrentCell(BOOL select, ROWCOL row, ROWCOL col, ROWCOL oldRow, ROWCOL oldCol) {
    if (!KitCanSelectCurrentCell(select, row, col, oldRow, oldCol)) return FALSE;
    if (g_pDlgGew && row >= 1 && row < TotaalRij()) {
        const int m = static_cast<int>(row);
        m_nHuidigeRegel = m;
        const CString oms = Veld(m_Last.Regels[m - 1].Omschrijving);
        if (CWnd* del = g_pDlgGew->GetDlgItem(19233)) {
            del->SetWindowText(Kort(CQnTmpStr(KrgewTekst(110), m, static_cast<const char*>(oms)).GetString()));
            // Deleting needs at least two rows, so the button cannot empty the load.
            del->EnableWindow(m_Last.Aantal >= m && m_Last.Aantal >= 2);
        }
        if (CWnd* ins = g_pDlgGew->GetDlgItem(19232)) {
            ins->SetWindowText(Kort(CQnTmpStr(KrgewTekst(111), m, static_cast<const char*>(oms)).GetString()));
            ins->EnableWindow(m <= m_Last.Aantal);
        }
    }
    return TRUE;
}

BOOL CLijnLastGrid::SetCurrentCell(ROWCOL row, ROWCOL col, UINT flags) {
    if (!KitSetCurrentCell(row, col, flags)) return FALSE;
    // Moving into a row added at the bottom stretches the code cell down to it.
    if (static_cast<int>(row) > m_nLaatsteRij && row < TotaalRij()) {
        m_nLaatsteRij = static_cast<int>(row);
        SetCoveredCellsRowCol(1, 1, row, 1);
    }
    return TRUE;
}

BOOL CLijnLastGrid::ProcessKeys(CWnd* sender, UINT message, UINT key, UINT repeat, UINT flags) {
    if (message != WM_KEYDOWN || (key != VK_TAB && key != VK_RETURN))
        return CGXGridWnd::ProcessKeys(sender, message, key, repeat, flags);
    ROWCOL row = 0, col = 0;
    if (!GetCurrentCell(row, col)) return FALSE;
    ROWCOL r = row, c = col;
    if (!ShiftHeld()) {
        if (!FindNextCell(GX_RIGHT, r, c)) {
            c = row + 1 > 1 ? 2 : 1;
            // On the last row a new one is added first, within the limit. With the total on row 4,
            // leaving row 3 inserts at 4, the total moves to 5 and the cursor goes to the new row.
            // If the current cell is refused, nothing is inserted.
            if (row + 1 == TotaalRij() && m_bAppendRow && row + 1 <= m_nEersteRij + 9) {
                if (!TransferCurrentCell(true, false)) return FALSE;
                InsertRows(row + 1, 1);
            }
            r = row;
            if (!FindNextCell(GX_DOWN, r, c) || r >= TotaalRij()) r = row;
        }
    } else {
        c = col > 1 ? col - 1 : 0;
        // The code cell is reached only from row 1; on lower rows going back from column 2
        // continues on the row above.
        if (row > 1 && c == 1) c = 0;
        if (c == 0 || !ComposeStyle(row, c).GetEnabled()) {
            c = GetColCount();
            r = row;
            if (!FindNextCell(GX_UP, r, c)) r = row;
        }
    }
    SetCurrentCell(r, c, GX_SCROLLINVIEW | GX_UPDATENOW);
    return TRUE;
}

BOOL CLijnLastGrid::InsertRows(ROWCOL row, ROWCOL count) {
    // The cell being edited is stored and released before the rows shift, so its text cannot land
    // in another row's record.
    TransferCurrentCell(true, true);
    ResetCurrentCell();
    // The total row does not count as data: with the total on row 6 there are 5 rows, and those
    // plus the new ones must fit the array.
    if (TotaalRij() - 1 + count > static_cast<ROWCOL>(kMaxRijen)) return FALSE;
    if (!CQnGrid::InsertRows(row, count)) return FALSE;
    if (!m_bVullen && m_Last.Aantal > 0) {
        m_nLaatsteRij = m_Last.Aantal;
        VernieuwCode();
    }
    return TRUE;
}

BOOL CLijnLastGrid::RemoveRows(ROWCOL from, ROWCOL to) {
    TransferCurrentCell(true, true);
    ResetCurrentCell();
    if (!CQnGrid::RemoveRows(from, to)) return FALSE;
    if (m_bVullen) return TRUE;
    // The load keeps at least one row: when the last one is gone, an empty one takes its place.
    // Otherwise the first row is evaluated again, which also renews the total and the items after
    // this load.
    if (m_Last.Aantal < 1) {
        InsertRows(1, 1);
        m_Last.Aantal = std::max(m_Last.Aantal, 1);
    } else {
        m_nLaatsteRij = m_Last.Aantal;
        VernieuwCode();
        BerekenRegel(1, 3, Veld(m_Last.Kenmerk), Veld(m_Last.Regels[0].Formule), false);
    }
    return TRUE;
}

BOOL CLijnLastGrid::StoreInsertRows(ROWCOL q, ROWCOL count) {
    if (q >= 1 && !m_bVullen) {
        const int k = static_cast<int>(q) - 1, c = static_cast<int>(count);
        // Runs from the end backwards so that no record is overwritten before it has moved.
        // Inserting one row at row 2 of three moves Regels[2] to [3] and [1] to [2], clears [1]
        // and makes the count 4.
        for (int i = kMaxRijen - 1; i >= k + c; --i) m_Last.Regels[i] = m_Last.Regels[i - c];
        for (int i = k; i < std::min(k + c, kMaxRijen); ++i) std::memset(&m_Last.Regels[i], 0, sizeof(BEL_LASTREGEL));
        m_Last.Aantal = std::min(m_Last.Aantal + c, kMaxRijen);
    }
    return CQnGrid::StoreInsertRows(q, count);
}

BOOL CLijnLastGrid::StoreRemoveRows(ROWCOL q1, ROWCOL q2) {
    if (q1 >= 1) {
        const int a = static_cast<int>(q1) - 1;
        // Cuts the range to rows that have a record. A row that exists only in the grid gives b <
        // a, and the data stays as it is.
        const int b = std::min(static_cast<int>(q2) - 1, m_Last.Aantal - 1);
        if (b >= a) {
            const int n = b - a + 1;
            // Runs forwards, as the records move down. Removing rows 2 and 3 of four puts
            // Regels[3] in place [1], clears the freed end of the array and leaves a count of 2.
            for (int i = a; i + n < kMaxRijen; ++i) m_Last.Regels[i] = m_Last.Regels[i + n];
            for (int i = kMaxRijen - n; i < kMaxRijen; ++i) std::memset(&m_Last.Regels[i], 0, sizeof(BEL_LASTREGEL));
            m_Last.Aantal -= n;
        }
    }
    return CQnGrid::StoreRemoveRows(q1, q2);
}

BOOL CLijnLastGrid::OnRButtonClickedRowCol(ROWCOL, ROWCOL, UINT, POINT pt) {
    ROWCOL a = 0, b = 0;
    // Works on the selected rows, or on the row of the current cell if there is no selection.
    // Removing takes the whole range; inserting adds one row before its first.
    if (!GetSelectedRowRange(a, b)) {
        ROWCOL c = 0;
        if (!GetCurrentCell(a, c)) return TRUE;
        b = a;
    }
    if (a < 1) return TRUE;
    CGXMenu menu;
    menu.Append(32807, CQnTmpStr(KrgewTekst(13), static_cast<int>(a)).c_str(), GetRowCount() >= m_nEersteRij + 9);
    if (b > a)
        menu.Append(32806, CQnTmpStr(KrgewTekst(14) + " - %d", static_cast<int>(a), static_cast<int>(b)).c_str(),
                    GetRowCount() < a);
    else
        menu.Append(32806, CQnTmpStr(KrgewTekst(14), static_cast<int>(a)).c_str(), GetRowCount() < a);
    ::ClientToScreen(m_hWnd, &pt);
    const UINT cmd = GXTrackPopupMenu(menu, pt, this);
    if (cmd == 32806) RemoveRows(a, b);
    if (cmd == 32807) InsertRows(a, 1);
    return TRUE;
}
