/*
 * Shows one load as a grid and writes edits straight back into the load. The grid holds no pointer
 * to its data, only the names of collection, group and load, and looks the load up again through
 * Last() for each action. Fill lays out three header rows, two rows per part and a total row, and
 * FillPart draws one part; OnValidateCell takes the opposite path, from cell text to part, total
 * and total cell. SetLoad has to come before Fill, because the lookup adds whatever name it cannot
 * find. The flags m_bFilling, m_bBusy and m_bClosing keep the grid's own changes from being
 * treated as user input.
 */
#include "LastGrid.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "BelBiebApp.h"
#include "BelBiebDialogen.h"
#include "CQnTmpStr.h"
#include "DlgGew.h"
#include "DlgGewPaginas.h"
#include "DropDownGrid.h"
#include "OnderdeelLijst.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"

namespace {

constexpr UINT kComboBasis = 18111, kComboDeel = 18121, kCheck = 18122;
constexpr UINT kCursor = 18129;
constexpr UINT kNieuwDeel = 32804, kBewerken = 32805, kVerwijderDeel = 32806;
constexpr COLORREF kGeel = RGB(255, 255, 200);
constexpr int kKleurVenster = 5;  // the system window colour

std::string Getrimd(const char* s) {
    std::string t = s ? s : "";
    size_t a = 0, b = t.size();
    while (a < b && std::isspace(static_cast<unsigned char>(t[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(t[b - 1]))) --b;
    return t.substr(a, b - a);
}

// The leading number of a text; a text that does not start with one, or a number that is not
// positive, counts as 0.
float PositiefGetal(const std::string& t) {
    const double v = std::strtod(t.c_str(), nullptr);
    return v > 0.0 ? static_cast<float>(v) : 0.0f;
}

// Builds a button caption from a text number, a part number and a part name, cut to 32 characters
// so that a long name cannot make it longer.
CString Knoptekst(int tekst, int nummer, const char* naam) {
    CString s = CQnTmpStr(KrgewTekst(tekst), nummer, naam).GetString();
    if (s.GetLength() > 32) s = s.Left(32);
    return s;
}

// The tree of the dialog that shows the grids: the library dialog's first, else the weight
// dialog's.
CTreeBelastingBieb* LastBoom() {
    if (auto* d = dynamic_cast<CDialogBelastingBieb*>(BelHuidigeDialoog())) return &d->m_boom;
    return g_pDlgGew ? &g_pDlgGew->m_tree : nullptr;
}

}  // namespace

// ---- the check box --------------------------------------------------------------------------
CQNcheck::CQNcheck(CLastGrid* grid) : CGXCheckBox(grid), m_pLastGrid(grid) {}

// The base class handles the click first, so the value read afterwards is the new state of the
// box. A click on the blank part at the bottom has an index equal to the number of parts, and only
// then is a real part added to the load.
void CQNcheck::OnClickedButton(ROWCOL row, ROWCOL col) {
    CLastGrid* g = m_pLastGrid;
    CBelasting& last = g->Last();
    CGXCheckBox::OnClickedButton(row, col);
    const bool aan = g->GetValueRowCol(row, col) != "0";
    if (row < g->GetFirstDataRow()) return;
    int k = g->PartIndex(row);
    if (k >= last.GetAantalDelen()) k = last.VoegDeelToe("", aan);
    last.GetDeel(k).SetGevonden(aan);
    // FillPart has to run before the list is opened: it is what gives column 3 the part list
    // control when the flag is set. Before that the cell may still hold a plain edit control, and
    // the cast below would give null.
    g->FillPart(k);
    if (aan && col == 2 && g->SetCurrentCell(row, 3))
        if (auto* lijst = dynamic_cast<CDropGridControl*>(g->GetControl(row, 3))) lijst->ShowDropDown(true);
}

// ---- look-up --------------------------------------------------------------------------------
CProjectBelastingen& CLastGrid::Collectie() { return BelBiebApp().KiesEigenaar(m_strCollection); }

// Both steps add what they do not find, so calling this with an outdated name creates an empty
// group or load instead of failing.
CBelasting& CLastGrid::Last() { return Collectie().FindOrAddGroup(m_strGroup).FindOrAdd(m_strLoad); }

bool CLastGrid::IsProject() const { return m_strCollection == BelBiebApp().m_project.GetNaam(); }

// ---- set-up ---------------------------------------------------------------------------------
void CLastGrid::OnInitialUpdate() {
    CGXGridWnd::OnInitialUpdate();
    char face[64] = "Arial";
    int32_t size = 10;
    krg_GetTabelFont(face, &size);
    // Ends the text at the last byte, so the face name stays a valid string even if the call
    // filled the whole buffer.
    face[63] = 0;
    StandardStyle().SetFaceName(face).SetFontSize(size).SetWrapText(false);
    RegisterControl(kComboBasis, new CComboBasisMateriaal(this, kComboBasis, 18112));
    RegisterControl(kComboDeel, new CComboDeelLast(this, kComboDeel, 18122));
    RegisterControl(kCheck, new CQNcheck(this));
    // Undo is off while the fixed layout is built and goes on again at the end, so the set-up
    // steps are not recorded as something the user can undo.
    GetParam()->enableUndo = false;
    GetParam()->allowRowResize = GetParam()->allowColResize = false;
    GetParam()->vScrollAlways = true;
    // Rows 0 to 2 are headers: the load's name in row 0 and two rows of column titles. The row
    // arithmetic in this class counts from this value, while PartNumber has the 3 built in as a
    // constant.
    m_nFirstDataRow = 3;
    SetFrozenRows(2, 2);
    SetRowCount(2);
    SetColCount(5);
    HideCols(0, 0);
    m_rLabel = CGXRange(0, 1, 0, 1);
    m_rPartHeader = CGXRange(1, 3, 1, 4);
    m_rValueHeader = CGXRange(1, 5, 2, 5);
    m_rLayerHeader = CGXRange(2, 3, 2, 4);
    SetCoveredCellsRowCol(0, 1, 0, 2);
    SetCoveredCellsRowCol(0, 3, 0, 5);
    SetCoveredCellsRowCol(1, 1, 2, 1);
    SetCoveredCellsRowCol(1, 2, 2, 2);
    SetCoveredCellsRowCol(1, 3, 1, 4);
    SetCoveredCellsRowCol(1, 5, 2, 5);
    SetStyleRange(CGXRange(0, 1, 0, 1),
                  CGXStyle().SetFontSize(10).SetValue(KrgewTekst(80)).SetEnabled(false).SetReadOnly(true));
    SetStyleRange(CGXRange(0, 3, 0, 3),
                  CGXStyle().SetControl(GX_IDS_CTRL_EDIT).SetMaxLength(35).SetInterior(GetSysColor(kKleurVenster))
                      .SetEnabled(true));
    for (const CGXRange& r : {m_rPartHeader, m_rValueHeader, m_rLayerHeader})
        SetStyleRange(r, CGXStyle().SetFontBold(false));
    ColStyle(1).SetControl(GX_IDS_CTRL_EDIT).SetMaxLength(7);
    ColStyle(4).SetFormat(GX_FMT_FIXED).SetPlaces(3);
    // Column 5 is closed by default because a layer's value is calculated; FillPart and
    // PrepareNewPart open it again for a part without the library flag.
    ColStyle(5).SetFormat(GX_FMT_FIXED).SetPlaces(2).SetEnabled(false);
    SetValueRange(CGXRange(1, 1, 1, 1), KrgewTekst(66));
    SetValueRange(CGXRange(1, 2, 1, 2), KrgewTekst(67));
    SetValueRange(CGXRange(1, 5, 1, 5), KrgewTekst(68));
    SetValueRange(CGXRange(2, 3, 2, 3), KrgewTekst(69));
    SetValueRange(CGXRange(2, 4, 2, 4), KrgewTekst(70));
    SetWidths(true);
    GetParam()->enableUndo = true;
    // The flag starts at 1 in the class, so OnValidateCell accepts everything without storing it
    // until the set-up is complete.
    m_bFilling = 0;
}

void CLastGrid::SetWidths(bool project) {
    const double w = ClientWidth();
    auto zet = [&](ROWCOL c, double f) { SetColWidth(c, c, static_cast<int>(w * f)); };
    if (project) {
        HideCols(1, 1, false);
        zet(1, 0.12), zet(2, 0.08), zet(3, 0.5), zet(4, 0.15), zet(5, 0.15);
    } else {
        HideCols(1, 1, true);
        zet(2, 0.12), zet(3, 0.58), zet(4, 0.15), zet(5, 0.15);
    }
}

void CLastGrid::SetNumber(ROWCOL row, ROWCOL col, float value) {
    char buf[32];
    // Seven significant digits suit a float: 0.1f becomes "0.1" and not 0.1000000015 as it would
    // when all digits of the double were written.
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(value));
    SetStyleRange(CGXRange(row, col, row, col), CGXStyle().SetValue(buf).SetValueType(GX_VT_NUMERIC));
}

// ---- showing a load -------------------------------------------------------------------------
void CLastGrid::SetLoad(CProjectBelastingen& collection, CBelastingGroep& group, CBelasting& load, HBELITEM item) {
    m_strCollection = collection.GetNaam();
    m_strGroup = group.GetNaam();
    m_strLoad = load.GetOmschrijving();
    m_hItem = item;
    if (m_bEditMode && g_pDlgGew) {
        g_pDlgGew->m_nEditMode = 1;
        g_pDlgGew->UpdateData(FALSE);
    }
}

// Changes only the name used for looking up. The collection must know the group under this name,
// or the next Last() adds a new group.
void CLastGrid::SetGroupName(const char* group, HBELITEM item) {
    m_strGroup = group;
    m_hItem = item;
}

// Redraws the grid from the load. With keepLayout the spans and row count stay as they are,
// provided the number of rows still fits; otherwise the layout is rebuilt. A load without parts
// gets a blank part even when addNew is false.
void CLastGrid::Fill(bool addNew, bool keepLayout) {
    CBelasting& last = Last();
    const int n = last.GetAantalDelen();
    // Stops a nested call, for example through OnGridSize while rows are being changed here or in
    // ProcessKeys.
    if (m_bBusy) return;
    m_bBusy = true;
    m_bFilling = 1;
    LockUpdate(true);
    // This is the number of the total row. Two parts use rows 3-4 and 5-6 and give 3 + 4 = 7; with
    // a blank part added it is 9. Once that blank part has become a real third part, Fill(false,
    // true) again finds 9 and can keep the layout.
    const ROWCOL rows = m_nFirstDataRow + 2 * static_cast<ROWCOL>(n) + (addNew || n == 0 ? 2 : 0);
    if (!keepLayout || GetRowCount() != rows) {
        CProjectBelastingen& c = Collectie();
        if (!last.GetKenmerk().IsEmpty()) c.SetLaatsteLastKenmerk(last.GetKenmerk());
        const bool project = IsProject();
        SetWidths(project);
        if (project) SetCurrentCell(0, 3);
        // Every cell goes back to standing alone, over the old and the new number of rows. A span
        // left from the previous layout would otherwise hide cells of a part that now needs them.
        for (ROWCOL r = m_nFirstDataRow; r <= std::max(GetRowCount(), rows); ++r)
            for (ROWCOL k = 1; k <= 5; ++k) SetCoveredCellsRowCol(r, k, r, k);
        SetRowCount(m_nFirstDataRow - 1);
        HideRows(m_nFirstDataRow, rows + 2, false);
        SetRowCount(rows);
        // The load has one code, so column 1 is a single cell beside all parts, ending just above
        // the total row.
        SetCoveredCellsRowCol(m_nFirstDataRow, 1, rows - 1, 1);
        SetValueRange(CGXRange(m_nFirstDataRow, 1, m_nFirstDataRow, 1), last.GetKenmerk());
        SetValueRange(CGXRange(0, 3, 0, 3), last.GetOmschrijving());
        SetValueRange(CGXRange(1, 3, 1, 3), KrgewTekst(73));
    }
    for (int i = 0; i < n; ++i) FillPart(i);
    if (addNew || n == 0) PrepareNewPart(n);
    const ROWCOL lr = GetRowCount();
    // The total row may have the position of a second part row that was hidden earlier, so it is
    // made visible explicitly.
    HideRows(lr, lr, false);
    SetStyleRange(CGXRange(lr, 1, lr, 5),
                  CGXStyle().SetEnabled(false).SetInterior(GetSysColor(COLOR_BTNFACE)));
    SetCoveredCellsRowCol(lr, 1, lr, 4);
    SetStyleRange(CGXRange(lr, 1, lr, 1), CGXStyle().SetValue(KrgewTekst(74)));
    SetNumber(lr, 5, last.GetBelasting());
    LockUpdate(false);
    Redraw();
    if (m_hWnd && !::IsWindowVisible(m_hWnd)) ShowWindow(SW_SHOW);
    if (CDlgGewBasis* d = BelHuidigeDialoog()) {
        d->ShowLoadTotal(last.GetBelasting());
        d->ShowLoadKenmerk(last.GetKenmerk());
    }
    m_bClosing = false;
    m_bFilling = 0;
    m_bBusy = false;
}

// Draws part i on rows r and r + 1. The second row is hidden when it is not needed but is never
// left out, so part i stays at 3 + 2 * i and PartIndex works for every row.
void CLastGrid::FillPart(int i) {
    CDeelLast& d = Last().GetDeel(i);
    const ROWCOL r = m_nFirstDataRow + 2 * static_cast<ROWCOL>(i);
    const bool gevonden = d.GetGevonden();
    // One row is enough for a part without the library flag, and for a library part that has a
    // value but no base material. A library part with neither still gets its second row, so that a
    // base material can be chosen there.
    const bool eenRij = !gevonden || (d.GetBasisMateriaal().IsEmpty() && d.GetBelasting() != 0.0f);
    // Odd indexes are coloured, so the second, fourth and later even-numbered parts stand out; a
    // hidden second row is left alone.
    if (i % 2 == 1) SetStyleRange(CGXRange(r, 1, eenRij ? r : r + 1, 5), CGXStyle().SetInterior(kGeel));
    SetStyleRange(CGXRange(r, 2, r, 2), CGXStyle().SetControl(kCheck).SetValue(gevonden ? "1" : "0").SetEnabled(true));
    SetCoveredCellsRowCol(r, 3, r, 4);
    SetValueRange(CGXRange(r, 3, r, 3), d.GetOmschrijving());
    if (gevonden) {
        SetStyleRange(CGXRange(r, 3, r, 3), CGXStyle().SetControl(kComboDeel));
        SetStyleRange(CGXRange(r, 5, r, 5), CGXStyle().SetEnabled(false));
    } else {
        SetStyleRange(CGXRange(r, 3, r, 3), CGXStyle().SetControl(GX_IDS_CTRL_EDIT).SetMaxLength(35));
        SetStyleRange(CGXRange(r, 5, r, 5), CGXStyle().SetEnabled(true));
    }
    if (eenRij) {
        SetCoveredCellsRowCol(r, 5, r, 5);
        SetNumber(r, 5, d.GetBelasting());
        if (!IsRowHidden(r + 1)) HideRows(r + 1, r + 1);
        return;
    }
    if (IsRowHidden(r + 1)) HideRows(r + 1, r + 1, false);
    // The value belongs to both rows of the layer, so its cell spans them.
    SetCoveredCellsRowCol(r, 5, r + 1, 5);
    SetStyleRange(CGXRange(r + 1, 2, r + 1, 2), CGXStyle().SetEnabled(false));
    char hint[40];
    // Becomes the cell's tooltip, which OnMouseMoveOver passes to the dialog; a volume weight of
    // 24 reads "24.0 kN/m3".
    std::snprintf(hint, sizeof hint, "%4.1f kN/m3", static_cast<double>(d.GetVolumeGewicht()));
    SetStyleRange(CGXRange(r + 1, 3, r + 1, 3), CGXStyle()
                                                    .SetControl(kComboBasis)
                                                    .SetValue(d.GetBasisMateriaal())
                                                    .SetUserAttribute(GX_IDS_UA_TOOLTIPTEXT, hint));
    // Without a thickness neither number is written, so the cells do not show a calculated 0.
    if (d.GetDikte() != 0.0f) {
        SetNumber(r, 5, d.GetBelasting());
        SetNumber(r + 1, 4, d.GetDikte());
    }
}

// Draws an empty part at index n without adding it to the load. The part comes into being when its
// check box is clicked or when OnValidateCell handles one of its cells.
void CLastGrid::PrepareNewPart(int n) {
    const ROWCOL r = m_nFirstDataRow + 2 * static_cast<ROWCOL>(n);
    if (n % 2 == 1) SetStyleRange(CGXRange(r, 1, r + 1, 5), CGXStyle().SetInterior(kGeel));
    SetStyleRange(CGXRange(r, 2, r, 2), CGXStyle().SetControl(kCheck).SetValue("").SetEnabled(true));
    SetCoveredCellsRowCol(r, 3, r, 4);
    SetStyleRange(CGXRange(r, 3, r, 3), CGXStyle().SetControl(GX_IDS_CTRL_EDIT).SetMaxLength(35).SetValue(""));
    SetStyleRange(CGXRange(r, 5, r, 5), CGXStyle().SetEnabled(true));
    HideRows(r + 1, r + 1);
    SetCurrentCell(0, 3);
}

void CLastGrid::OnGridSize(int, int) {
    // Before SetLoad the names are empty, and filling then would add a group and a load without a
    // name.
    if (!m_strCollection.IsEmpty() && !m_strGroup.IsEmpty() && !m_strLoad.IsEmpty()) Fill(false, true);
}

BOOL CLastGrid::OnMouseMoveOver(ROWCOL row, ROWCOL col, UINT, POINT) {
    CDlgGewBasis* d = BelHuidigeDialoog();
    if (row < GetFrozenRows() + 1) {
        if (d) d->ShowHint(false, "");
        SetGridCursor(0);
        return TRUE;
    }
    const CString tip = ComposeStyle(row, col).GetUserAttribute(GX_IDS_UA_TOOLTIPTEXT);
    if (d) d->ShowHint(!tip.IsEmpty(), tip.IsEmpty() ? "" : tip.GetString());
    SetGridCursor(kCursor);
    return TRUE;
}

// ---- editing --------------------------------------------------------------------------------
void CLastGrid::SetEditMode(bool on) {
    if (on == m_bEditMode) return;
    if (!on) {
        SetCurrentCell(m_nFirstDataRow, 0);
        TransferCurrentCell(true, true);
        m_bEditMode = false;
        return;
    }
    m_bEditMode = true;
    SetCurrentCell(0, 3);
}

BOOL CLastGrid::CanSelectCurrentCell(BOOL select, ROWCOL row, ROWCOL col, ROWCOL oldRow, ROWCOL oldCol) {
    if (!m_bEditMode) return FALSE;
    if (!select) return CGXGridWnd::CanSelectCurrentCell(select, row, col, oldRow, oldCol);
    // Of the header rows only the cell with the load's name can be selected.
    if (row < m_nFirstDataRow) return row == 0 && col == 3 ? TRUE : FALSE;
    if (!CGXGridWnd::CanSelectCurrentCell(select, row, col, oldRow, oldCol)) return FALSE;
    if (g_pDlgGew) {
        const int k = PartNumber(row);
        // Part k, counted from 1, has its description on row 2 * k + 1: part 1 on row 3, part 2 on
        // row 5.
        const CString naam = GetValueRowCol(static_cast<ROWCOL>(2 * k + 1), 3);
        // False on the blank part, whose number is one higher than the number of parts; there is
        // nothing to insert before or delete yet.
        const bool aan = k <= Last().GetAantalDelen();
        if (CWnd* b = g_pDlgGew->GetDlgItem(19233)) {
            b->SetWindowText(Knoptekst(71, k, naam));
            b->EnableWindow(aan);
        }
        if (CWnd* b = g_pDlgGew->GetDlgItem(19232)) {
            b->SetWindowText(Knoptekst(72, k, naam));
            b->EnableWindow(aan);
        }
        // InsertPart and DeletePart work on this number, so it has to follow each selection of a
        // part.
        m_nCurrentPart = k;
        if (g_pDlgGew->m_pLastTabel) g_pDlgGew->m_pLastTabel->m_nHuidigDeel = k;
    }
    return TRUE;
}

// Checks the text of the current cell and stores it in the load at once; FALSE keeps the user in
// the cell. The row and column passed in are not used: the position comes from GetCurrentCell.
BOOL CLastGrid::OnValidateCell(ROWCOL, ROWCOL) {
    if (m_bFilling) return TRUE;
    ROWCOL r = 0, c = 0;
    if (!GetCurrentCell(r, c)) return TRUE;
    const std::string t = Getrimd(GetControl(r, c)->GetCurrentText());
    CProjectBelastingen& coll = Collectie();
    CBelastingGroep& groep = coll.FindOrAddGroup(m_strGroup);
    CBelasting& last = groep.FindOrAdd(m_strLoad);
    if (r < m_nFirstDataRow) {
        // An unchanged name is accepted before the duplicate check, which would otherwise find
        // this same load.
        if (t == last.GetOmschrijving().GetString()) return TRUE;
        if (groep.HasLoad(t.c_str())) {
            QnMessageBoxRegular(CQnTmpStr(KrgewTekst(75), t.c_str()).GetString(), "", 0);
            return FALSE;
        }
        // The lookup name has to change together with the load's own. With the old name kept, the
        // next Last() would not find the load and would add an empty one.
        m_strLoad = t.c_str();
        last.SetOmschrijving(t.c_str());
        if (CTreeBelastingBieb* boom = LastBoom(); boom && m_hItem) boom->SetItemText(m_hItem, t.c_str());
        return TRUE;
    }
    int k = PartIndex(r);
    if (k >= last.GetAantalDelen()) {
        // While the window closes, leaving the blank part must not turn it into a real one.
        if (m_bClosing) return TRUE;
        k = last.VoegDeelToe("", false);
    }
    CDeelLast& d = last.GetDeel(k);
    switch (c) {
        case 1: {
            // An empty code is accepted but leaves the stored code as it was.
            if (t.empty()) return TRUE;
            // A code starts with a letter and goes on with letters, digits or underscores: "G1_a"
            // passes, "1G" does not. The cast matters because the character functions are
            // undefined for negative char values.
            if (!std::isalpha(static_cast<unsigned char>(t[0]))) {
                SetWarningText(KrgewTekst(76));
                return FALSE;
            }
            for (size_t i = 1; i < t.size(); ++i) {
                const unsigned char ch = static_cast<unsigned char>(t[i]);
                if (!std::isalnum(ch) && ch != '_') {
                    QnMessageBoxRegular(KrgewTekst(77), "", 0);
                    return FALSE;
                }
            }
            // Only a changed code is looked up. It is refused only if DescribeCode can also name
            // the user of that code.
            if (t != last.GetKenmerk().GetString()) {
                CProjectBelastingen& p = BelBiebApp().m_project;
                if (p.IsCodeInUse(t.c_str(), t.c_str())) {
                    const char* wie = p.DescribeCode(t.c_str());
                    if (wie && *wie) {
                        SetWarningText(CQnTmpStr(KrgewTekst(78), wie).GetString());
                        return FALSE;
                    }
                }
                p.SetLaatsteLastKenmerk(t.c_str());
            }
            last.SetKenmerk(t.c_str());
            return TRUE;
        }
        case 2:
            d.SetGevonden(t == "1");
            return TRUE;
        case 3:
            // For a library part the text typed here is not stored; only a free part takes its
            // description from this cell.
            if (!d.GetGevonden()) {
                d.SetOmschrijving(t.c_str());
                coll.SetGewijzigd(true);
                if (!IsProject() && !t.empty()) d.SetGroep(m_strGroup);
            }
            return TRUE;
        case 4: {
            const float v = PositiefGetal(t);
            if (v != d.GetDikte()) {
                d.SetDikte(v);
                // The part is recalculated before the total, since the total is taken from the
                // parts, and only then are the cells written. The thickness is on the part's
                // second row, so its value goes to r - 1: row 6 updates row 5.
                d.Recalculate();
                last.RecalculateTotal();
                coll.SetGewijzigd(true);
                SetNumber(r - 1, 5, d.GetBelasting());
                SetNumber(GetRowCount(), 5, last.GetBelasting());
            }
            return TRUE;
        }
        case 5: {
            const float v = PositiefGetal(t);
            if (v != d.GetBelasting()) {
                d.SetBelasting(v);
                last.RecalculateTotal();
                coll.SetGewijzigd(true);
                SetNumber(GetRowCount(), 5, last.GetBelasting());
            }
            if (!IsProject() && std::fabs(v) > 0.0001f) d.SetGroep(m_strGroup);
            return TRUE;
        }
        default:
            return TRUE;
    }
}

// ---- keys -----------------------------------------------------------------------------------
void CLastGrid::MoveFocus(bool back) { BelFocusNaarVolgende(m_hWnd, back); }

// The search starts one column further right, so that column `from` itself can be the result.
bool CLastGrid::FindLeft(ROWCOL row, ROWCOL from, ROWCOL& col) {
    ROWCOL r = row, c = from + 1;
    if (!FindNextCell(GX_LEFT, r, c)) return false;
    col = c;
    return true;
}

// Handles Tab only. Outside edit mode it moves the focus to a neighbouring control; in edit mode
// it walks through the cells that can be used and adds a blank part after the last one.
BOOL CLastGrid::ProcessKeys(CWnd* sender, UINT message, UINT key, UINT repeat, UINT flags) {
    if (message != WM_KEYDOWN || key != VK_TAB) return CGXGridWnd::ProcessKeys(sender, message, key, repeat, flags);
    if (!m_bEditMode) {
        MoveFocus(ShiftHeld());
        return TRUE;
    }
    ROWCOL r = 0, c = 0;
    if (!GetCurrentCell(r, c)) return FALSE;
    const ROWCOL f = m_nFirstDataRow;
    if (ShiftHeld()) {
        ROWCOL tr = r, tc = c == 0 ? 0 : c - 1;
        if (r < f) tr = std::max<ROWCOL>(r, 1) - 1, tc = c;
        // Column 1 is the shared code cell, so going back from column 2 skips it and continues on
        // the row above.
        if (tr >= f && tc == 1) tc = 0;
        ROWCOL gevonden = 0;
        if (tc > 0 && FindLeft(tr, tc, gevonden)) return SetCurrentCell(tr, gevonden);
        ROWCOL boven = tr == 0 ? 0 : tr - 1;
        // One step is enough, because only the second row of a part gets hidden.
        if (boven > 0 && IsRowHidden(boven)) --boven;
        if (boven < f) return SetCurrentCell(0, 3);
        if (FindLeft(boven, GetColCount(), gevonden)) return SetCurrentCell(boven, gevonden);
        return SetCurrentCell(r, c);
    }
    if (r == 0 && c == 3) {
        if (!SetCurrentCell(f, 1)) return TRUE;
        ::SetFocus(m_hWnd);
        KeyDown(VK_F2);
        return TRUE;
    }
    ROWCOL tr = r, tc = c;
    if (FindNextCell(GX_RIGHT, tr, tc)) return SetCurrentCell(tr, tc);
    ROWCOL onder = r + 1;
    if (onder <= GetRowCount() && IsRowHidden(onder)) ++onder;
    ROWCOL kol = onder >= f ? 2 : 1;
    if (onder >= GetRowCount()) {
        // The cell is stored before the parts are counted, as this may turn the blank part into a
        // real one. With one part and the total on row 5, two rows go in at 5, the total moves to
        // 7 and the cursor goes to row 3 + 2 * 1 = 5.
        if (!TransferCurrentCell(true, true)) {
            ShowPendingWarning();
            return FALSE;
        }
        const int n = Last().GetAantalDelen();
        // Keeps Fill out while the rows and the load do not match.
        m_bBusy = true;
        const ROWCOL totaal = GetRowCount();
        InsertRows(totaal, 2);
        SetCoveredCellsRowCol(f, 1, GetRowCount() - 1, 1);
        PrepareNewPart(n);
        m_bBusy = false;
        onder = f + 2 * static_cast<ROWCOL>(n);
        kol = 2;
    }
    // Starting one column to the left makes column kol the first candidate.
    ROWCOL zr = onder, zc = kol - 1;
    if (FindNextCell(GX_RIGHT, zr, zc)) return SetCurrentCell(zr, zc);
    return SetCurrentCell(r, c);
}

// ---- context menu and commands ----------------------------------------------------------------
BOOL CLastGrid::OnRButtonClickedRowCol(ROWCOL row, ROWCOL col, UINT flags, POINT pt) {
    if (row < m_nFirstDataRow) return CGXGridWnd::OnRButtonClickedRowCol(row, col, flags, pt);
    switch (BelLijstMenu(*this, pt, m_bEditMode)) {
        case kNieuwDeel:
            m_bEditMode = true;
            Fill(true, false);
            break;
        case kBewerken:
            if (m_bEditMode) {
                SetCurrentCell(row, 0);
                m_bEditMode = false;
            } else {
                m_bEditMode = true;
                SetCurrentCell(row, col);
            }
            break;
        case kVerwijderDeel: {
            CBelasting& last = Last();
            const int k = PartIndex(row);
            // On the total row, or on the blank part, the index is not below the number of parts
            // and nothing is removed.
            if (k < last.GetAantalDelen()) {
                last.RemoveAt(k);
                last.RecalculateTotal();
                Collectie().SetGewijzigd(true);
            }
            Fill(false, false);
            SetCurrentCell(std::min(row, GetRowCount() - 1), 0);
            break;
        }
        default: break;
    }
    if (g_pDlgGew) {
        g_pDlgGew->m_nEditMode = m_bEditMode ? 1 : 0;
        g_pDlgGew->UpdateData(FALSE);
    }
    return TRUE;
}

// Inserts before the part selected last. On the blank part the index is capped at the number of
// parts, so the new one goes at the end.
void CLastGrid::InsertPart() {
    const int idx = m_nCurrentPart - 1;
    if (idx < 0) return;
    CBelasting& last = Last();
    last.InsertAt(std::min(idx, last.GetAantalDelen()), m_strGroup, "", false);
    Collectie().SetGewijzigd(true);
    ROWCOL r = 0, c = 0;
    const bool had = GetCurrentCell(r, c) != FALSE;
    Fill(false, false);
    if (had) SetCurrentCell(r, c);
}

void CLastGrid::DeletePart() {
    const int idx = m_nCurrentPart - 1;
    CBelasting& last = Last();
    if (idx >= 0 && idx < last.GetAantalDelen()) {
        last.RemoveAt(idx);
        last.RecalculateTotal();
        Collectie().SetGewijzigd(true);
    }
    Fill(false, false);
    ROWCOL r = m_nFirstDataRow + 2 * static_cast<ROWCOL>(std::max(idx, 0));
    // After deleting the second of two parts, r is 5 and so is the total row; r becomes 4, and 3
    // if that row is hidden.
    if (r >= GetRowCount()) r = GetRowCount() - 1;
    if (IsRowHidden(r)) --r;
    SetCurrentCell(r, 3);
}

bool CLastGrid::ValidateLoad() {
    if (!g_pDlgGew || g_pDlgGew->m_nEditMode == 0) return true;
    // Stores the cell still being edited, so the checks below see the latest input.
    TransferCurrentCell(true, true);
    ResetCurrentCell();
    CBelasting& last = Last();
    if (IsProject()) {
        for (int i = 0; i < last.GetAantalDelen(); ++i) {
            const CDeelLast& d = last.GetDeel(i);
            const float waarde = d.GetBelasting();
            if (d.GetOmschrijving().IsEmpty() && std::fabs(waarde) < 0.001f) continue;
            // A part without a base material needs no thickness, as its value stands by itself.
            if (d.GetBasisMateriaal().IsEmpty()) continue;
            if (d.GetDikte() == 0.0f) {
                QnMessageBoxRegular(CQnTmpStr(KrgewTekst(79), i + 1, d.GetOmschrijving().GetString()).GetString(), "", 0);
                return false;
            }
        }
        if (!last.GetKenmerk().IsEmpty()) Collectie().SetLaatsteLastKenmerk(last.GetKenmerk());
    }
    // From here on the grid has no part rows until the next Fill.
    if (GetRowCount() >= m_nFirstDataRow) SetRowCount(m_nFirstDataRow - 1);
    const int n = last.GetAantalDelen();
    if (n > 0) {
        const CDeelLast& d = last.GetDeel(n - 1);
        const float waarde = d.GetBelasting();
        // Drops the empty part that tabbing past the end can leave behind. Only the last part is
        // tested.
        if (d.GetOmschrijving().IsEmpty() && std::fabs(waarde) < 0.001f) last.RemoveAt(n - 1);
    }
    BelBiebApp().GetLoadTree().UpdateWeightCalcItems();
    return true;
}

BOOL CLastGrid::DestroyWindow() {
    // Has to be set before ValidateLoad, whose transfer of the current cell would otherwise add
    // the blank part to the load.
    m_bClosing = true;
    if (!ValidateLoad()) return FALSE;
    return CGXGridWnd::DestroyWindow();
}
