/*
 * Shows the materials of one group as grid rows, for editing the library or for picking a material
 * into a part of a load. The selected tab decides the group, FillGrid copies that group into the
 * rows, and column 4 of a row carries the material's index in the group. Deleting, choosing and
 * validating go from row to material through that number, so the rows must be refilled when
 * indices shift. Edits go straight into the library's objects and set changed flags, on which the
 * saving of the file depends.
 */
#include "BasisMateriaalLijst.h"

#include <cctype>
#include <cstdlib>
#include <string>

#include "BelBiebApp.h"

namespace {

std::string Getrimd(const char* s) {
    // A null pointer counts as an empty text, since building a std::string from null is undefined.
    std::string t = s ? s : "";
    // The bytes are cast to unsigned char because isspace is undefined for negative values other
    // than EOF. A text of blanks ends with a equal to b and gives "".
    size_t a = 0, b = t.size();
    while (a < b && std::isspace(static_cast<unsigned char>(t[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(t[b - 1]))) --b;
    return t.substr(a, b - a);
}

}  // namespace

CDdgBasisMateriaal::CDdgBasisMateriaal(const RECT& screen, CDropGridControl* owner, bool drop)
    : CDdgBibliotheekLijst(screen, owner, drop) {}

int CDdgBasisMateriaal::SelectedTab() const { return m_pTab ? m_pTab->GetCurSel() : -1; }

// The tab number doubles as the group index, so tabs must stand in the library's group order.
// Without a tab control SelectedTab gives -1 and there is no group; callers have to test for null.
CBasisMateriaalGroep* CDdgBasisMateriaal::Groep() {
    CBibliotheek& b = BelBiebApp().m_bibliotheek;
    const int t = SelectedTab();
    return t >= 0 && t < b.GetAantalBasisMateriaalGroepen() ? &b.GetBasisMateriaalGroep(t) : nullptr;
}

int CDdgBasisMateriaal::GetItemCount() {
    CBasisMateriaalGroep* g = Groep();
    return g ? g->GetAantalMaterialen() : 0;
}

// Asks the grid behind the owning cell which collection, group and load it shows. On false the
// three outputs keep the values the caller gave them. The part number is not held against the
// load's number of parts here; ChooseItem does that.
bool CDdgBibliotheekLijst::ServedLoad(CProjectBelastingen*& collection, CBelasting*& load, int& part) {
    if (!m_pOwner) return false;
    auto* bediend = dynamic_cast<CDdgBediendeLast*>(m_pOwner->Grid());
    if (!bediend) return false;
    collection = &BelBiebApp().KiesEigenaar(bediend->GetCollectionName());
    CBelastingGroep& g = collection->GetGroep(collection->ZoekOfVoegGroepToe(bediend->GetGroupName()));
    load = &g.GetLast(g.ZoekOfVoegLastToe(bediend->GetLoadName()));
    ROWCOL r = 0, c = 0;
    // Without a current cell in the owning grid, the row of the drop control itself is taken.
    if (!m_pOwner->Grid()->GetCurrentCell(r, c)) r = m_pOwner->Row();
    // Two grid rows make one part: with first data row 3, rows 3 and 4 give part 0, and row 6
    // gives d = 3 and part (3 - 1) / 2 = 1.
    const int d = static_cast<int>(r) - static_cast<int>(bediend->GetFirstDataRow());
    part = (d - d % 2) / 2;
    return true;
}

void CDdgBasisMateriaal::OnInitialUpdate() {
    CDropDownGridWnd::OnInitialUpdate();
    ColStyle(m_nValueCol).SetFormat(GX_FMT_FIXED).SetPlaces(1);
    SetValueRange(CGXRange(m_nTitleRow, m_nNameCol, m_nTitleRow, m_nNameCol), KrgewTekst(86));
    SetValueRange(CGXRange(m_nTitleRow, m_nValueCol, m_nTitleRow, m_nValueCol), KrgewTekst(87));
    CBibliotheek& bieb = BelBiebApp().m_bibliotheek;
    for (int i = 0; i < bieb.GetAantalBasisMateriaalGroepen(); ++i)
        if (m_pTab) m_pTab->InsertItem(i, bieb.GetBasisMateriaalGroep(i).GetNaam());
    int g = 0, m = 0;
    CProjectBelastingen* c = nullptr;
    CBelasting* last = nullptr;
    int deel = -1;
    // A popup first sees to it that the library holds the base materials named by the load's
    // parts, so that the material of the served part can be selected below. Otherwise g and m stay
    // 0: first tab, first row.
    if (m_bPopup && ServedLoad(c, last, deel)) {
        for (int j = 0; j < last->GetAantalDelen(); ++j) {
            CDeelLast& p = last->GetDeel(j);
            if (p.GetBasisGroep().IsEmpty()) continue;
            int gi = bieb.ZoekBasisMateriaalGroep(p.GetBasisGroep(), 0);
            if (gi < 0) {
                gi = bieb.VoegBasisMateriaalGroepToe(p.GetBasisGroep());
                bieb.SetGewijzigd(true);
                if (m_pTab) m_pTab->InsertItem(gi, p.GetBasisGroep());
            }
            CBasisMateriaalGroep& groep = bieb.GetBasisMateriaalGroep(gi);
            int mi = -1;
            for (int k = 0; k < groep.GetAantalMaterialen(); ++k) {
                CBasisMateriaal& mat = groep.GetMateriaal(k);
                // Name and weight must both be equal: a part with a known name but weight 25,
                // where the library has 24, gets an entry of its own.
                if (mat.GetOmschrijving() == p.GetBasisMateriaal() && mat.GetVolumeGewicht() == p.GetVolumeGewicht()) {
                    mi = k;
                    break;
                }
            }
            if (mi < 0) {
                mi = groep.VoegMateriaalToe(p.GetBasisMateriaal());
                groep.SetGewijzigd();
                bieb.SetGewijzigd(true);
                CBasisMateriaal& mat = groep.GetMateriaal(mi);
                mat.SetGroep(groep.GetNaam());
                mat.SetVolumeGewicht(p.GetVolumeGewicht());
                mat.SetGebruikt(1);
            }
            if (j == deel) g = gi, m = mi;
        }
    }
    // TCM_SETCURSEL sends no selection-change notification, so the grid is filled by hand. The
    // order matters: FillGrid reads the selected tab and ends on the first data row, so the
    // material's cell is set after it.
    if (m_pTab) m_pTab->SendMessage(TCM_SETCURSEL, static_cast<WPARAM>(g));
    FillGrid();
    SetCurrentCell(m_nFirstDataRow + static_cast<ROWCOL>(m), m_nNameCol);
}

// Stores the text still being edited, then drops and reselects the same cell, so that the caller
// goes on with the typed value in the library.
void CDdgBibliotheekLijst::CompleteEdit() {
    ROWCOL r = 0, c = 0;
    if (!GetCurrentCell(r, c)) return;
    TransferCurrentCell(true, true);
    ResetCurrentCell();
    SetCurrentCell(r, c);
}

void CDdgBasisMateriaal::FillGrid() {
    CompleteEdit();
    LockUpdate(true);
    CBasisMateriaalGroep* g = Groep();
    const int n = g ? g->GetAantalMaterialen() : 0;
    // The current cell is let go before the row count changes, as the new group may have fewer
    // rows than the old one.
    ResetCurrentCell();
    SetRowCount(static_cast<ROWCOL>(n) + 1);
    for (int i = 0; i < n; ++i) {
        CBasisMateriaal& m = g->GetMateriaal(i);
        const ROWCOL r = m_nFirstDataRow + static_cast<ROWCOL>(i);
        SetValueRange(CGXRange(r, 1, r, 1), m.GetOmschrijving());
        SetValueRange(CGXRange(r, 2, r, 2), static_cast<double>(m.GetVolumeGewicht()));
        SetValueRange(CGXRange(r, 3, r, 3), static_cast<double>(m.GetGebruikt()));
        // The way back from row to material: three materials get 0, 1 and 2, whatever grid row
        // they start on.
        SetValueRange(CGXRange(r, 4, r, 4), static_cast<double>(i));
    }
    LockUpdate(false);
    Redraw();
    SetCurrentCell(m_nFirstDataRow, 0);
}

// Adds a row for the group's last material, which must therefore be in the group already. With
// four materials the new row gets index 3; the rows above keep theirs, so no refill is needed.
void CDdgBasisMateriaal::AppendGridRow() {
    CompleteEdit();
    CBasisMateriaalGroep* g = Groep();
    if (!g || g->GetAantalMaterialen() == 0) return;
    const int i = g->GetAantalMaterialen() - 1;
    SetRowCount(GetRowCount() + 1);
    const ROWCOL r = GetRowCount();
    SetValueRange(CGXRange(r, 1, r, 2), "");
    SetValueRange(CGXRange(r, 3, r, 3), static_cast<double>(g->GetMateriaal(i).GetGebruikt()));
    SetValueRange(CGXRange(r, 4, r, 4), static_cast<double>(i));
}

void CDdgBasisMateriaal::AddItem() {
    CBasisMateriaalGroep* g = Groep();
    if (!g) return;
    // A new material starts without a name and with weight 0, the very state that RemoveEmptyLast
    // takes away again when nothing was filled in.
    CBasisMateriaal& m = g->GetMateriaal(g->VoegMateriaalToe(""));
    m.SetVolumeGewicht(0.0f);
    g->SetGewijzigd();
    BelBiebApp().m_bibliotheek.SetGewijzigd(true);
    m.SetGroep(g->GetNaam());
    AppendGridRow();
}

void CDdgBasisMateriaal::InsertItemAt(ROWCOL row) {
    CBasisMateriaalGroep* g = Groep();
    if (!g || row < m_nFirstDataRow) return;
    // A row past the end becomes an append: with three materials and first data row 2, row 9 gives
    // 7, which is cut to 3.
    const int at = std::min(static_cast<int>(row - m_nFirstDataRow), g->GetAantalMaterialen());
    g->InsertAt(at, g->GetNaam(), KrgewTekst(88));
    BelBiebApp().m_bibliotheek.SetGewijzigd(true);
    g->SetGewijzigd();
    // The materials behind the new one moved up an index, so column 4 has to be written again.
    FillGrid();
}

void CDdgBasisMateriaal::DeleteItem(ROWCOL row) {
    CBasisMateriaalGroep* g = Groep();
    if (!g || row < m_nFirstDataRow || row > GetRowCount()) return;
    const int i = std::atoi(GetValueRowCol(row, 4));
    if (i < 0 || i >= g->GetAantalMaterialen()) return;
    g->VerwijderMateriaal(i);
    g->SetGewijzigd();
    BelBiebApp().m_bibliotheek.SetGewijzigd(true);
    FillGrid();
}

// The tests come before the first change to a material or part, so a refused choice leaves both as
// they were.
bool CDdgBasisMateriaal::ChooseItem() {
    CProjectBelastingen* c = nullptr;
    CBelasting* last = nullptr;
    int deel = -1;
    CBasisMateriaalGroep* g = Groep();
    ROWCOL r = 0, col = 0;
    // A part beyond the load or an empty group is not chosen from.
    if (!g || !ServedLoad(c, last, deel) || deel < 0 || deel >= last->GetAantalDelen() || !GetCurrentCell(r, col))
        return false;
    const int i = std::atoi(GetValueRowCol(r, 4));
    if (i < 0 || i >= g->GetAantalMaterialen()) return false;
    CBasisMateriaal& m = g->GetMateriaal(i);
    g->SetGewijzigd();
    BelBiebApp().m_bibliotheek.SetGewijzigd(true);
    c->SetGewijzigd(true);
    m.SetGebruikt(m.GetGebruikt() + 1);
    CDeelLast& p = last->GetDeel(deel);
    p.SetBasisGroep(g->GetNaam());
    p.SetBasisMateriaal(m.GetOmschrijving());
    p.SetVolumeGewicht(m.GetVolumeGewicht());
    // The weight must already be in the part, because the product reads it back: thickness 0.2 and
    // weight 24 give a load of 4.8.
    p.SetBelasting(p.GetDikte() * p.GetVolumeGewicht());
    return true;
}

// The pending edit is completed first, so that a name just typed keeps its material. A last
// material with a name but weight 0 stays, and a group not flagged as changed is left alone.
void CDdgBasisMateriaal::RemoveEmptyLast() {
    CompleteEdit();
    CBasisMateriaalGroep* g = Groep();
    if (!g || !g->IsGewijzigd() || g->GetAantalMaterialen() == 0) return;
    CBasisMateriaal& m = g->GetMateriaal(g->GetAantalMaterialen() - 1);
    if (m.GetOmschrijving().IsEmpty() && m.GetVolumeGewicht() < 1e-5f) g->VerwijderMateriaal(g->GetAantalMaterialen() - 1);
}

BOOL CDdgBasisMateriaal::OnValidateCell(ROWCOL row, ROWCOL col) {
    CGXControl* ctl = GetControl(row, col);
    // The text as typed. strtod gives 0 for a text that does not start with a number, so "abc" as
    // a weight is refused just like 0 or -3.
    const std::string t = Getrimd(ctl->GetCurrentText());
    // A weight that is not positive is refused with its message, so the cell never shows a value
    // the library does not hold; an empty weight shows the library's value again.
    if (col == m_nValueCol && !t.empty() && std::strtod(t.c_str(), nullptr) <= 0.0) {
        MessageBeep(MB_ICONEXCLAMATION);
        SetWarningText(KrgewTekst(86000));
        ShowPendingWarning();
        ctl->Reset();
        return FALSE;
    }
    if (t.empty()) {
        if (col == m_nValueCol) ctl->Reset();
        return TRUE;
    }
    CBasisMateriaalGroep* g = Groep();
    const int i = std::atoi(GetValueRowCol(row, 4));
    // A row whose index points at no material has nothing to store, and its text is let through.
    if (!g || i < 0 || i >= g->GetAantalMaterialen()) return TRUE;
    CBasisMateriaal& m = g->GetMateriaal(i);
    if (col == m_nNameCol) m.SetOmschrijving(t.c_str());
    else if (col == m_nValueCol) m.SetVolumeGewicht(static_cast<float>(std::strtod(t.c_str(), nullptr)));
    g->SetGewijzigd();
    BelBiebApp().m_bibliotheek.SetGewijzigd(true);
    return TRUE;
}

// The popup gets this control as its owner, the link along which ServedLoad reaches the grid and
// the load being edited.
CDropDownGridWnd* CComboBasisMateriaal::CreateDropDown(const RECT& screen) {
    return new CDdgBasisMateriaal(screen, this, true);
}
