/*
 * Edits the variables of one variable group in a grid page and recalculates their formulas row by
 * row. LaadGroep copies the group's records into the grid's m_Variabelen, edits change that
 * working copy, and BewaarVariabelen writes it back to the project. Grid row m_nFirstRow + i
 * stands for record i, so inserting and removing rows must change both. A formula sees the
 * project's known names and the rows above it, and a recalculation passes the rows on to the tree
 * items after the group. m_bFout marks refused text, m_bVullen marks filling by the program.
 */
#include "VariabeleGrid.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "BelBiebApp.h"
#include "CQnTmpStr.h"
#include "DlgGew.h"
#include "EditMetDropDown.h"
#include "QnSjabloon.h"
#include "krmbx.h"
#include "lmfrm.h"

namespace {

constexpr UINT kEditId = 18123;
constexpr COLORREF kKnopVlak = RGB(240, 240, 240);

// Reads a fixed-size text field that need not end in a zero: strnlen stops at N, so a completely
// filled field of 8 bytes gives 8 characters.
template <size_t N>
CString Veld(const char (&f)[N]) {
    return CString(f, static_cast<int>(strnlen(f, N)));
}
// Stores at most N - 1 characters, so the field keeps a closing zero; null empties it. The field
// is cleared first, so s must not point into f itself.
template <size_t N>
void ZetVeld(char (&f)[N], const char* s) {
    std::memset(f, 0, N);
    if (s) std::strncpy(f, s, N - 1);
}
// A text of spaces only counts as empty; the test ends at the first zero or after n characters.
bool Leeg(const char* s, size_t n) {
    for (size_t i = 0; i < n && s[i]; ++i)
        if (s[i] != ' ') return false;
    return true;
}
CString Kort(const CString& s) { return s.GetLength() > 32 ? s.Left(32) : s; }

}  // namespace

void VariabeleDlg_RegisterTemplate() {
    // The template may be registered once only, while each new page calls this; it has to exist
    // before Create looks up 18157.
    if (win32::FindDialogTemplate(MAKEINTRESOURCE(18157))) return;
    win32::DialogTemplate t;
    t.cx = 400;
    t.cy = 300;
    t.style = WS_CHILD;
    t.controls.push_back(QnSjabloonItem("Static", 19013, WS_BORDER | WS_TABSTOP, 0, 0, 400, 300));
    win32::RegisterDialogTemplate(MAKEINTRESOURCE(18157), t);
}

// ---- the grid --------------------------------------------------------------------------------
void CVariabeleGrid::OnInitialUpdate() {
    // m_bFout is 1 while the last check refused its text; OnEndEditing then keeps the cell in
    // edit.
    m_bFout = 0;
    CQnGrid::OnInitialUpdate();
    RegisterControl(kEditId, new CEditMetDropDown(this, kEditId));
    // Undo is off while the columns are set up and goes on again at the end, so the user cannot
    // undo the layout.
    GetParam()->enableUndo = false;
    SetColCount(5);
    const int W = ClientWidth();
    HideCols(0, 0);
    // The shares 8, 24, 24, 10 and 10 add up to 76, so the five columns fill the client width: 760
    // pixels give 80, 240, 240, 100 and 100. Entry 0 belongs to the hidden column.
    const int start[] = {0, W * 8 / 76, W * 24 / 76, W * 24 / 76, W * 10 / 76, W * 10 / 76};
    const int weight[] = {0, 800 / 76, 2400 / 76, 2400 / 76, 1000 / 76, 1000 / 76};
    const int minimum[] = {0, W * 8 / 76, W * 16 / 76, W * 10 / 76, W * 10 / 76, W * 10 / 76};
    for (ROWCOL c = 1; c <= 5; ++c) {
        SetColWidth(c, c, start[c]);
        SetColWidthTable(c, c, weight[c], minimum[c], 0);
        SetValueRange(CGXRange(0, c, 0, c), KrgewTekst(static_cast<int>(115 + c)));
    }
    ColStyle(1).SetControl(GX_IDS_CTRL_EDIT).SetMaxLength(7);
    ColStyle(2).SetControl(kEditId).SetMaxLength(24);
    ColStyle(3).SetControl(kEditId).SetMaxLength(24);
    // Column 4 shows the calculated value and cannot be edited; BerekenVanaf fills it.
    ColStyle(4).SetControl(GX_IDS_CTRL_STATIC).SetEnabled(false).SetInterior(kKnopVlak).SetFormat(GX_FMT_FIXED).SetPlaces(3);
    ColStyle(5).SetControl(GX_IDS_CTRL_COMBOBOX).SetChoiceList("m\nkN\nkN/m\nkN/m2\nkN/m3\n%").SetMaxLength(8);
    SetCurrentCell(m_nFirstRow, m_nFirstCol, GX_SCROLLINVIEW | GX_UPDATENOW);
    GetParam()->enableUndo = true;
    m_bVullen = 0;
}

void CVariabeleGrid::OnGridSize(int, int) { DistributeColWidths(false); }

void CVariabeleGrid::VulUitVariabelen() {
    const ROWCOL n = static_cast<ROWCOL>(m_Variabelen.size());
    // While this is 1, StoreInsertRows and StoreRemoveRows leave m_Variabelen alone. The list is
    // already complete here, and changing the row count must not add or erase records.
    m_bVullen = 1;
    m_bFout = 0;
    if (n == 0) {
        // The base method is called on purpose: the override would first transfer the current cell
        // and afterwards recalculate.
        CQnGrid::RemoveRows(m_nFirstRow, GetRowCount());
    } else {
        SetRowCount(m_nFirstRow + n - 1);
    }
    for (ROWCOL i = 0; i < n; ++i) {
        const tagBEL_VAR& v = m_Variabelen[i];
        const ROWCOL r = m_nFirstRow + i;
        SetValueRange(CGXRange(r, 1, r, 1), Veld(v.Naam));
        SetValueRange(CGXRange(r, 2, r, 2), Veld(v.Omschrijving));
        SetValueRange(CGXRange(r, 3, r, 3), Veld(v.Formule));
        SetValueRange(CGXRange(r, 4, r, 4), static_cast<double>(v.Waarde));
        SetValueRange(CGXRange(r, 5, r, 5), Veld(v.Eenheid));
        SetStyleRange(CGXRange(r, 3, r, 3),
                      CGXStyle().SetTextColor((v.Status & FRM_STATUS_CODE_MASK) ? RGB(255, 0, 0) : RGB(0, 0, 0)));
    }
    if (CGXControl* c = GetCurrentCellControl()) c->Reset();
    m_bVullen = 0;
}

// Evaluates row a and the rows below it, up to the first one that fails. f is the text for row a,
// which during validation is not yet in the cell; report lets that row alone show a warning.
// Returns false when the text of the failing row must be refused.
bool CVariabeleGrid::BerekenVanaf(ROWCOL a, ROWCOL, const char* f, bool report) {
    CProjectBelastingen& project = BelBiebApp().m_project;
    auto& bekend = project.GetBelvar().m_BerVars;
    const int G = static_cast<int>(bekend.size());
    BelEvalTabel tabel;
    if (!tabel.Reserveer(G + static_cast<int>(m_Variabelen.size()) + 1)) AfxThrowMemoryException();
    for (const auto& b : bekend) tabel.Voeg(Veld(b.Naam), b.Waarde, b.Status);
    // Rows above a are not evaluated again; they enter the table with their stored value and
    // status.
    for (ROWCOL r = m_nFirstRow; r < a && r - m_nFirstRow < m_Variabelen.size(); ++r) {
        const tagBEL_VAR& v = m_Variabelen[r - m_nFirstRow];
        tabel.Voeg(Veld(v.Naam), v.Waarde, v.Status);
    }
    int32_t status = 0;
    CString formule = f ? f : "";
    bool eerste = true;
    for (ROWCOL r = a;; ++r) {
        const size_t i = r - m_nFirstRow;
        if (i >= m_Variabelen.size() || r > GetRowCount()) break;
        tagBEL_VAR& v = m_Variabelen[i];
        // Later rows take their formula from the cell, since f belongs to the first row only.
        if (!eerste) formule = GetValueRowCol(r, 3);
        const bool melden = report && eerste;
        eerste = false;
        status = 0;
        double waarde = 0.0;
        char namen[256] = {};
        // An empty formula is no error: it gives value 0 and status 0 and goes through the success
        // branch below, which also clears a unit of "%".
        if (formule.IsEmpty()) {
            SetStyleRange(CGXRange(r, 3, r, 3), CGXStyle().SetTextColor(RGB(0, 0, 0)));
        } else {
            // The evaluator gets at most 36 characters; the zero-filled last byte closes the text.
            char buf[37] = {};
            std::strncpy(buf, formule, 36);
            waarde = QN_FormulEvaluatorEx(buf, &status, tabel.table, tabel.count, namen, sizeof namen);
            SetStyleRange(CGXRange(r, 3, r, 3),
                          CGXStyle().SetTextColor((status & FRM_STATUS_CODE_MASK) ? RGB(255, 0, 0) : RGB(0, 0, 0)));
        }
        v.Status = status;
        const int code = status & FRM_STATUS_CODE_MASK;
        if (status & FRM_STATUS_PARSE_ERROR) {
            v.Waarde = 0.0;
            SetValueRange(CGXRange(r, 4, r, 4), 0.0);
            if (melden) SetWarningText(CQnTmpStr(KrgewTekst(96), static_cast<const char*>(formule), code).c_str());
            // The refused formula is put in both cell and record, so the typed text stays
            // available. On success this method does not store it; OnEndEditing does so when the
            // edit ends.
            SetValueRange(CGXRange(r, 3, r, 3), formule);
            ZetVeld(v.Formule, formule);
        } else if (code != 0) {
            v.Waarde = 0.0;
            CString melding;
            switch (code) {
                case 1: melding = KrgewTekst(97); break;
                case 2: melding = KrgewTekst(98); break;
                case 4: melding = CQnTmpStr(KrgewTekst(99), namen).GetString(); break;
                case 8: melding = KrgewTekst(100); break;
                case 64: melding = KrgewTekst(101); break;
                default: break;
            }
            if (melden) SetWarningText(melding);
            SetValueRange(CGXRange(r, 3, r, 3), formule);
            ZetVeld(v.Formule, formule);
        } else {
            v.Waarde = waarde;
            const CString eenheid = GetValueRowCol(r, 5);
            // The unit follows the formula: a percentage result forces "%", and any other result
            // removes a "%" left from before. Other units stay as chosen.
            if ((status & FRM_STATUS_PERCENTAGE) && eenheid != "%") {
                SetValueRange(CGXRange(r, 5, r, 5), "%");
                ZetVeld(v.Eenheid, "%");
            } else if (!(status & FRM_STATUS_PERCENTAGE) && eenheid == "%") {
                SetValueRange(CGXRange(r, 5, r, 5), "");
                ZetVeld(v.Eenheid, "");
            }
        }
        SetValueRange(CGXRange(r, 4, r, 4), static_cast<double>(v.Waarde));
        // The table record of the row: the rows above it stay, the row itself is replaced.
        tabel.count = G + static_cast<int>(r - m_nFirstRow);
        // With 10 known names and the third row in hand, count was just set to 12, the known names
        // plus two rows, so this record follows them and the next row can use it.
        tabel.Voeg(Veld(v.Naam), v.Waarde, status);
        // Rows below a failing row are not evaluated and keep their earlier value and status.
        if (code != 0 || (status & FRM_STATUS_PARSE_ERROR)) break;
    }
    tabel.Vrij();
    // The page's rows join the project's list only for the evaluation of the following items. The
    // resize to G takes them out again; without it each recalculation would add them once more.
    for (const auto& v : m_Variabelen) {
        CBerVar b;
        ZetVeld(b.Naam, Veld(v.Naam));
        ZetVeld(b.Omschrijving, Veld(v.Omschrijving));
        b.Waarde = v.Waarde;
        b.Status = v.Status;
        bekend.push_back(b);
    }
    if (g_pDlgGew && m_hGroepItem) {
        // The page's rows are what the items after the group see.
        std::vector<CBerVar> lijst = bekend;
        g_pDlgGew->m_tree.EvaluateFollowing(lijst, m_hGroepItem);
    }
    bekend.resize(static_cast<size_t>(G));
    const int code = status & FRM_STATUS_CODE_MASK;
    if (!(status & FRM_STATUS_PARSE_ERROR) && code == 0) {
        m_bFout = 0;
        return true;
    }
    // An unknown name or a result that is not valid still returns true, so the user can leave the
    // cell with the formula in red. A parse error or another code sets m_bFout and holds the cell.
    if ((status & FRM_STATUS_PARSE_ERROR) || (code & ~(FRM_CODE_UNKNOWN_NAME | FRM_CODE_NOT_VALID)) != 0) {
        m_bFout = 1;
        return false;
    }
    return true;
}

// Checks the typed text before the cell takes it. A name may be empty, or must start with a letter
// followed by letters, digits or underscores: "q_1" passes, "1q" does not. Columns other than 1
// and 3 are accepted as they are.
bool CVariabeleGrid::ValidateCellText(ROWCOL row, ROWCOL col, const char* text) {
    const size_t i = row - m_nFirstRow;
    if (col == 1) {
        if (!text || !*text) return true;
        if (!std::isalpha(static_cast<unsigned char>(text[0]))) {
            SetWarningText(KrgewTekst(76));
            m_bFout = 1;
            return false;
        }
        for (const char* p = text + 1; *p; ++p)
            if (!std::isalnum(static_cast<unsigned char>(*p)) && *p != '_') {
                QnMessageBoxRegular(KrgewTekst(77), "", 0);
                return false;
            }
        // The new name must be in the record before the recalculation, because the evaluation
        // table is built from the records and not from the cells.
        if (i < m_Variabelen.size()) ZetVeld(m_Variabelen[i].Naam, text);
        if (!m_Variabelen.empty()) BerekenVanaf(m_nFirstRow, 3, Veld(m_Variabelen[0].Formule), false);
        // A rename can make a formula fail and set m_bFout, but the name itself is good, so the
        // flag is cleared and the cell can be left.
        m_bFout = 0;
        return true;
    }
    if (col == 3) {
        // BerekenVanaf stops at rows without a record, so a formula typed in a new row needs its
        // record first.
        if (i >= m_Variabelen.size()) m_Variabelen.resize(i + 1, tagBEL_VAR{});
        return BerekenVanaf(row, 3, text, true);
    }
    return true;
}

BOOL CVariabeleGrid::OnEndEditing(ROWCOL row, ROWCOL col) {
    CGXControl* c = GetControl(row, col);
    if (m_bFout == 1) {
        // The cell stays marked as modified, so the refused text remains an open edit.
        c->SetModify(true);
        KRGEWDLL_SetUitvoerResultatenVerouderd(1);
        return FALSE;
    }
    const size_t i = row - m_nFirstRow;
    // Fields without a check of their own, such as the description, can be the first ones filled
    // in a new row, so the record is made here too.
    if (i >= m_Variabelen.size()) m_Variabelen.resize(i + 1, tagBEL_VAR{});
    tagBEL_VAR& v = m_Variabelen[i];
    const CString t = GetValueRowCol(row, col);
    switch (col) {
        case 1: ZetVeld(v.Naam, t); break;
        case 2: ZetVeld(v.Omschrijving, t); break;
        case 3: ZetVeld(v.Formule, t); break;
        case 4: v.Waarde = std::strtod(t, nullptr); break;
        case 5: ZetVeld(v.Eenheid, t); break;
        default: break;
    }
    KRGEWDLL_SetUitvoerResultatenVerouderd(1);
    return TRUE;
}

BOOL CVariabeleGrid::StoreInsertRows(ROWCOL row, ROWCOL count) {
    // A pending edit is stored before the rows shift; afterwards it would end up in another
    // record.
    TransferCurrentCell(true, true);
    if (row >= m_nFirstRow && m_bVullen == 0) {
        // A position past the last record is limited to the end, so the new records are then
        // appended.
        const size_t at = std::min<size_t>(row - m_nFirstRow, m_Variabelen.size());
        m_Variabelen.insert(m_Variabelen.begin() + static_cast<std::ptrdiff_t>(at), count, tagBEL_VAR{});
    }
    return CQnGrid::StoreInsertRows(row, count);
}

BOOL CVariabeleGrid::RemoveRows(ROWCOL from, ROWCOL to) {
    TransferCurrentCell(true, true);
    if (!CQnGrid::RemoveRows(from, to)) return FALSE;
    m_bFout = 0;
    // Any remaining formula may have used a removed name, so all rows are evaluated again from the
    // first, silently.
    if (m_bVullen == 0 && !m_Variabelen.empty())
        BerekenVanaf(m_nFirstRow, 3, Veld(m_Variabelen[0].Formule), false);
    return TRUE;
}

BOOL CVariabeleGrid::StoreRemoveRows(ROWCOL from, ROWCOL to) {
    if (m_bVullen == 0) {
        // The row range includes its last row, while erase stops before its end, hence the + 1:
        // removing the second and third row gives a = 1 and b = 3. Both are limited to the list,
        // since the grid can have a last row without a record.
        const size_t a = std::min<size_t>(from - m_nFirstRow, m_Variabelen.size());
        const size_t b = std::min<size_t>(to - m_nFirstRow + 1, m_Variabelen.size());
        m_Variabelen.erase(m_Variabelen.begin() + static_cast<std::ptrdiff_t>(a),
                           m_Variabelen.begin() + static_cast<std::ptrdiff_t>(b));
        m_bFout = 0;
    }
    return CQnGrid::StoreRemoveRows(from, to);
}

BOOL CVariabeleGrid::SetCurrentCell(ROWCOL row, ROWCOL col, UINT flags) {
    if (row > GetRowCount() || col > GetColCount()) return FALSE;
    return KitSetCurrentCell(row, col, flags);
}

// Once the base class agrees to the move, the dialog's two row buttons get the number, name and
// description of the new row. On a row without a record they get a general text and are disabled.
BOOL CVariabeleGrid::CanSelectCurrentCell(BOOL select, ROWCOL row, ROWCOL col, ROWCOL oldRow, ROWCOL oldCol) {
    if (!KitCanSelectCurrentCell(select, row, col, oldRow, oldCol)) return FALSE;
    if (g_pDlgGew && row >= m_nFirstRow) {
        const size_t n = row - m_nFirstRow + 1;
        CWnd* del = g_pDlgGew->GetDlgItem(19233);
        CWnd* ins = g_pDlgGew->GetDlgItem(19232);
        if (n <= m_Variabelen.size()) {
            // Counts from 1, unlike the index in m_Variabelen; it keeps its value on a row without
            // a record.
            m_nHuidigeVariabele = static_cast<int>(n);
            const tagBEL_VAR& v = m_Variabelen[n - 1];
            const CString naam = Veld(v.Naam), oms = Veld(v.Omschrijving);
            if (del) {
                del->SetWindowText(Kort(CQnTmpStr(KrgewTekst(121), static_cast<int>(n), static_cast<const char*>(naam),
                                                  static_cast<const char*>(oms)).GetString()));
                del->EnableWindow(TRUE);
            }
            if (ins) {
                ins->SetWindowText(Kort(CQnTmpStr(KrgewTekst(122), static_cast<int>(n), static_cast<const char*>(naam),
                                                  static_cast<const char*>(oms)).GetString()));
                ins->EnableWindow(TRUE);
            }
        } else {
            if (del) del->SetWindowText(KrgewTekst(123)), del->EnableWindow(FALSE);
            if (ins) ins->SetWindowText(KrgewTekst(124)), ins->EnableWindow(FALSE);
        }
    }
    return TRUE;
}

BOOL CVariabeleGrid::OnRButtonClickedRowCol(ROWCOL row, ROWCOL, UINT, POINT pt) {
    ROWCOL first = row, last = row;
    // The menu works on the selected rows, otherwise on the current cell's row; the clicked row
    // counts only when there is neither.
    if (!GetSelectedRowRange(first, last)) {
        ROWCOL c = 0;
        if (!GetCurrentCell(first, c)) first = row;
        last = first;
    }
    CGXMenu menu;
    const bool grijs = first > GetRowCount();
    menu.Append(32807, CQnTmpStr(KrgewTekst(13), static_cast<int>(first)).c_str(), grijs);
    if (last > first)
        menu.Append(32806, CQnTmpStr(KrgewTekst(14) + " - %d", static_cast<int>(first), static_cast<int>(last)).c_str(),
                    grijs);
    else
        menu.Append(32806, CQnTmpStr(KrgewTekst(14), static_cast<int>(first)).c_str(), grijs);
    ::ClientToScreen(m_hWnd, &pt);
    const UINT cmd = GXTrackPopupMenu(menu, pt, this);
    if (cmd == 32806) RemoveRows(first, last);
    if (cmd == 32807) InsertRows(first, 1);
    return TRUE;
}

// ---- the page --------------------------------------------------------------------------------
CVariabeleDlg::CVariabeleDlg(CDlgGew* dialog) : CBCGPDialog(18157, dialog), m_pDlg(dialog) {
    // The template must be registered before Create, which runs OnInitDialog, so the grid is ready
    // when the constructor returns.
    VariabeleDlg_RegisterTemplate();
    EnableVisualManagerStyle(TRUE);
    Create(18157, dialog);
    if (m_hWnd && dialog) {
        RECT r{};
        dialog->GetClientRect(&r);
        RECT w{};
        GetWindowRect(&w);
        MoveWindow(w.left, w.top, r.right - r.left, r.bottom - r.top);
    }
}

BOOL CVariabeleDlg::OnInitDialog() {
    CBCGPDialog::OnInitDialog();
    m_Grid.SubclassDlgItem(19013, this);
    m_Grid.OnInitialUpdate();
    return TRUE;
}

void CVariabeleDlg::OnSize(UINT type, int cx, int cy) {
    CBCGPDialog::OnSize(type, cx, cy);
    // Size messages can arrive before OnInitDialog has attached the grid, or while there is no
    // dialog to take the margins from.
    if (!m_Grid.m_hWnd || !g_pDlgGew) return;
    RECT r{};
    g_pDlgGew->GetClientRect(&r);
    m_Grid.MoveWindow(g_pDlgGew->m_nPageLeft, g_pDlgGew->m_nTreeTop, cx - g_pDlgGew->m_nPageLeft - 10,
                      r.bottom - r.top - g_pDlgGew->m_nTreeTop - g_pDlgGew->m_nBottomMargin);
}

// Shows the group behind the tree item. The rows shown before are dropped without being stored, so
// BewaarVariabelen must run first if they are to be kept.
void CVariabeleDlg::LaadGroep(HBELITEM item) {
    if (!g_pDlgGew) return;
    CBelvar& model = BelBiebApp().m_project.GetBelvar();
    m_nGroep = g_pDlgGew->m_tree.GetNodeIndex(item);
    if (m_nGroep < 0) m_nGroep = 0;
    // The group list grows up to the index: index 4 with two groups makes it five, the new ones
    // empty.
    if (static_cast<size_t>(m_nGroep) >= model.m_VarGroepen.size()) model.m_VarGroepen.resize(static_cast<size_t>(m_nGroep) + 1);
    // The names known before the group.
    model.Herbereken(item, true);
    m_Grid.m_hGroepItem = item;
    // The grid is brought back to one blank row under the filling flag, so that no records are
    // made or erased before the new ones are copied in.
    m_Grid.m_bVullen = 1;
    m_Grid.m_Variabelen.clear();
    for (ROWCOL c = 1; c <= 4; ++c) m_Grid.SetValueRange(CGXRange(m_Grid.m_nFirstRow, c, m_Grid.m_nFirstRow, c), "");
    m_Grid.SetRowCount(m_Grid.m_nFirstRow);
    m_Grid.m_bVullen = 0;
    m_Grid.m_Variabelen = model.m_VarGroepen[static_cast<size_t>(m_nGroep)].Variabelen;
    m_Grid.VulUitVariabelen();
}

bool CVariabeleDlg::BewaarVariabelen() {
    if (m_Grid.m_hWnd) {
        // An earlier refusal would make OnEndEditing reject the transfer, so the flag is cleared
        // first.
        m_Grid.m_bFout = 0;
        m_Grid.TransferCurrentCell(true, true);
    }
    auto& v = m_Grid.m_Variabelen;
    // Only blank rows at the end are dropped; a blank row between two filled ones stays. The value
    // is not looked at, so a row with nothing but a value counts as blank.
    while (!v.empty()) {
        const tagBEL_VAR& l = v.back();
        if (!(Leeg(l.Naam, sizeof l.Naam) && Leeg(l.Formule, sizeof l.Formule) &&
              Leeg(l.Omschrijving, sizeof l.Omschrijving) && Leeg(l.Eenheid, sizeof l.Eenheid)))
            break;
        v.pop_back();
    }
    CBelvar& model = BelBiebApp().m_project.GetBelvar();
    if (m_nGroep >= 0 && static_cast<size_t>(m_nGroep) < model.m_VarGroepen.size())
        model.m_VarGroepen[static_cast<size_t>(m_nGroep)].Variabelen = v;
    return true;
}

BOOL CVariabeleDlg::DestroyWindow() { return CBCGPDialog::DestroyWindow(); }

void CVariabeleDlg::PostNcDestroy() {
    // The rows are stored before they are cleared, and the dialog's pointer is reset only if it
    // still refers to this page. The page deletes itself, so it must have been created with new
    // and nothing may use it afterwards.
    BewaarVariabelen();
    m_Grid.m_Variabelen.clear();
    if (m_pDlg && m_pDlg->m_pVariabeleDlg == this) m_pDlg->m_pVariabeleDlg = nullptr;
    delete this;
}
