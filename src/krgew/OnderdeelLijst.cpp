/*
 * Shows the part groups of the load library as tabs and the parts of the selected group as rows,
 * and writes edits straight into the library. Groep looks up the group from the selected tab at
 * every call, so its callers have to allow for there being none. FillGrid stores the index of each
 * part in column 4, and deleting, choosing and validating read it back to find the part behind a
 * row. As a popup the list opens on the library part that matches the layer being edited, and
 * ChooseItem copies the picked part into the load.
 */
#include "OnderdeelLijst.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

#include "BelBiebApp.h"
#include "CQnTmpStr.h"

namespace {

std::string Getrimd(const char* s) {
    std::string t = s ? s : "";
    // Only the two bounds move: for "  tegel " they end at 2 and 7, so five characters are copied.
    // Text of nothing but spaces ends with equal bounds and gives an empty string, as a null
    // pointer does.
    size_t a = 0, b = t.size();
    while (a < b && std::isspace(static_cast<unsigned char>(t[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(t[b - 1]))) --b;
    return t.substr(a, b - a);
}

}  // namespace

CDdgDeelLast::CDdgDeelLast(const RECT& screen, CDropGridControl* owner, bool drop) : CDdgBibliotheekLijst(screen, owner, drop) {}

int CDdgDeelLast::SelectedTab() const { return m_pTab ? m_pTab->GetCurSel() : -1; }

// The tab index doubles as the group index, which holds because OnInitialUpdate inserts the tabs
// in group order. Without a tab control or a selection the index is -1 and the result is null. The
// pointer refers to an object inside the library, so the caller must not delete it.
CDeelLastGroep* CDdgDeelLast::Groep() {
    CBibliotheek& b = BelBiebApp().m_bibliotheek;
    const int t = SelectedTab();
    return t >= 0 && t < b.GetAantalOnderdeelGroepen() ? &b.GetOnderdeelGroep(t) : nullptr;
}

int CDdgDeelLast::GetItemCount() {
    CDeelLastGroep* g = Groep();
    return g ? g->GetAantalDelen() : 0;
}

// Without a base material the part has a load of its own and the description is enough. With one,
// the volume weight follows the material name, and the thickness comes first unless it is zero.
CString CDdgDeelLast::Tooltip(const CDeelLast& d) {
    const double rho = d.GetVolumeGewicht(), dikte = d.GetDikte();
    if (d.GetBasisMateriaal().IsEmpty()) return d.GetOmschrijving();
    if (dikte == 0.0) return d.GetBasisMateriaal() + CQnTmpStr("(%4.1f kN/m3)", rho).GetString();
    return CQnTmpStr("%5.3f m ", dikte).GetString() + d.GetBasisMateriaal() + CQnTmpStr("%4.1f kN/m3", rho).GetString();
}

void CDdgDeelLast::OnInitialUpdate() {
    CDropDownGridWnd::OnInitialUpdate();
    ColStyle(m_nValueCol).SetFormat(GX_FMT_FIXED).SetPlaces(2);
    SetValueRange(CGXRange(m_nTitleRow, m_nNameCol, m_nTitleRow, m_nNameCol), KrgewTekst(91));
    SetValueRange(CGXRange(m_nTitleRow, m_nValueCol, m_nTitleRow, m_nValueCol), KrgewTekst(92));
    SetRowHeight(m_nTitleRow, m_nTitleRow, GetDefaultRowHeight());
    CBibliotheek& bieb = BelBiebApp().m_bibliotheek;
    for (int i = 0; i < bieb.GetAantalOnderdeelGroepen(); ++i)
        if (m_pTab) m_pTab->InsertItem(i, bieb.GetOnderdeelGroep(i).GetNaam());
    int g = 0, p = 0;
    CProjectBelastingen* c = nullptr;
    CBelasting* last = nullptr;
    int deel = -1;
    if (m_bPopup && ServedLoad(c, last, deel)) {
        for (int j = 0; j < last->GetAantalDelen(); ++j) {
            const CDeelLast& d = last->GetDeel(j);
            const int gi = bieb.ZoekOnderdeelGroep(d.GetGroep(), 0);
            if (gi < 0) continue;
            CDeelLastGroep& groep = bieb.GetOnderdeelGroep(gi);
            int pi = -1;
            for (int k = 0; k < groep.GetAantalDelen(); ++k) {
                const CDeelLast& b = groep.GetDeel(k);
                // The load holds a copy of the part and no index into the library, so the part is
                // recognised by its contents. The usage count is left out because it goes on
                // rising in the library after the copy was made. Of equal parts the first one is
                // taken.
                if (b.GetOmschrijving() == d.GetOmschrijving() && b.GetBasisMateriaal() == d.GetBasisMateriaal() &&
                    b.GetBelasting() == d.GetBelasting() && b.GetVolumeGewicht() == d.GetVolumeGewicht() &&
                    b.GetDikte() == d.GetDikte()) {
                    pi = k;
                    break;
                }
            }
            if (pi < 0) continue;
            if (j == deel) g = gi, p = pi;
        }
    }
    // The tab must be set before FillGrid, which reads the group from it. The row comes after,
    // because FillGrid ends by selecting the first data row. Without a match both stay 0: first
    // tab, first part.
    if (m_pTab) m_pTab->SendMessage(TCM_SETCURSEL, static_cast<WPARAM>(g));
    FillGrid();
    SetCurrentCell(m_nFirstDataRow + static_cast<ROWCOL>(p), 0);
}

void CDdgDeelLast::FillGrid() {
    LockUpdate(true);
    CompleteEdit();
    CDeelLastGroep* g = Groep();
    const int n = g ? g->GetAantalDelen() : 0;
    ResetCurrentCell();
    SetRowCount(static_cast<ROWCOL>(n) + 1);
    for (int i = 0; i < n; ++i) {
        const CDeelLast& d = g->GetDeel(i);
        const ROWCOL r = m_nFirstDataRow + static_cast<ROWCOL>(i);
        SetStyleRange(CGXRange(r, 1, r, 1), CGXStyle()
                                                .SetValue(d.GetOmschrijving())
                                                .SetUserAttribute(GX_IDS_UA_TOOLTIPTEXT, Tooltip(d)));
        // Only a load entered directly is shown. A part built from a material, or one whose load
        // is zero, gets an empty cell instead of a number.
        if (d.GetBasisMateriaal().IsEmpty() && d.GetBelasting() != 0.0f)
            SetValueRange(CGXRange(r, 2, r, 2), static_cast<double>(d.GetBelasting()));
        else
            SetValueRange(CGXRange(r, 2, r, 2), "");
        SetValueRange(CGXRange(r, 3, r, 3), static_cast<double>(d.GetGebruikt()));
        // This index is valid only until the group changes order or size, so anything that inserts
        // or removes a part in the middle has to fill the grid again.
        SetValueRange(CGXRange(r, 4, r, 4), static_cast<double>(i));
    }
    LockUpdate(false);
    Redraw();
    SetCurrentCell(m_nFirstDataRow, 0);
}

void CDdgDeelLast::AppendGridRow() {
    CompleteEdit();
    CDeelLastGroep* g = Groep();
    if (!g || g->GetAantalDelen() == 0) return;
    // The new row is filled from the last part of the group, so the part must already have been
    // added at the end before this is called.
    const int i = g->GetAantalDelen() - 1;
    SetRowCount(GetRowCount() + 1);
    const ROWCOL r = GetRowCount();
    SetStyleRange(CGXRange(r, 1, r, 1), CGXStyle().SetValue(g->GetDeel(i).GetOmschrijving()).SetUserAttribute(GX_IDS_UA_TOOLTIPTEXT, ""));
    SetValueRange(CGXRange(r, 2, r, 2), "");
    SetValueRange(CGXRange(r, 3, r, 3), static_cast<double>(g->GetDeel(i).GetGebruikt()));
    SetValueRange(CGXRange(r, 4, r, 4), static_cast<double>(i));
}

void CDdgDeelLast::AddItem() {
    CDeelLastGroep* g = Groep();
    if (!g) return;
    CDeelLast& d = g->GetDeel(g->VoegDeelToe("", false));
    // The part carries the name of its group, because a copy in a load is traced back to its tab
    // by that name in OnInitialUpdate.
    d.SetGroep(g->GetNaam());
    g->SetGewijzigd();
    BelBiebApp().m_bibliotheek.SetGewijzigd(true);
    AppendGridRow();
}

void CDdgDeelLast::InsertItemAt(ROWCOL row) {
    CDeelLastGroep* g = Groep();
    if (!g || row < m_nFirstDataRow) return;
    // Never past the end: the group would get empty parts in between.
    const int at = std::min(static_cast<int>(row - m_nFirstDataRow), g->GetAantalDelen());
    g->InsertAt(at, g->GetNaam(), KrgewTekst(92), false);
    g->SetGewijzigd();
    BelBiebApp().m_bibliotheek.SetGewijzigd(true);
    // Parts after the new one have moved up one index, so column 4 is written again for the whole
    // group.
    FillGrid();
}

void CDdgDeelLast::DeleteItem(ROWCOL row) {
    CDeelLastGroep* g = Groep();
    if (!g || row < m_nFirstDataRow || row > GetRowCount()) return;
    const int i = std::atoi(GetValueRowCol(row, 4));
    if (i < 0 || i >= g->GetAantalDelen()) return;
    // Removing index 2 turns part 3 into part 2; the refill below renumbers the rows to match.
    g->RemoveAt(i);
    g->SetGewijzigd();
    BelBiebApp().m_bibliotheek.SetGewijzigd(true);
    FillGrid();
}

bool CDdgDeelLast::ChooseItem() {
    CProjectBelastingen* c = nullptr;
    CBelasting* last = nullptr;
    int deel = -1;
    CDeelLastGroep* g = Groep();
    ROWCOL r = 0, col = 0;
    if (!g || !ServedLoad(c, last, deel) || deel < 0 || !GetCurrentCell(r, col)) return false;
    const int i = std::atoi(GetValueRowCol(r, 4));
    if (i < 0 || i >= g->GetAantalDelen()) return false;
    CDeelLast& gekozen = g->GetDeel(i);
    // An index past the last layer means the cell of a new layer: a part is added first, and its
    // index is then used as the target of the copy.
    if (deel >= last->GetAantalDelen()) deel = last->VoegDeelToe(gekozen.GetOmschrijving(), false);
    g->SetGewijzigd();
    // The count goes up before the copy, so the layer in the load carries the raised count too.
    // The total is recalculated only after the copy, since it depends on the new layer.
    gekozen.SetGebruikt(gekozen.GetGebruikt() + 1);
    last->GetDeel(deel) = gekozen;
    last->HerberekenTotaal();
    g->SetGewijzigd();
    BelBiebApp().m_bibliotheek.SetGewijzigd(true);
    c->SetGewijzigd(true);
    return true;
}

void CDdgDeelLast::RemoveEmptyLast() {
    CompleteEdit();
    CDeelLastGroep* g = Groep();
    if (!g || !g->IsGewijzigd() || g->GetAantalDelen() == 0) return;
    const CDeelLast& d = g->GetDeel(g->GetAantalDelen() - 1);
    // AddItem starts a part with an empty description, and one that was never filled in is dropped
    // here. Only the last part of a changed group is looked at.
    if (d.GetOmschrijving().IsEmpty() && std::fabs(d.GetVolumeGewicht()) < 1e-5f) g->RemoveAt(g->GetAantalDelen() - 1);
}

BOOL CDdgDeelLast::OnValidateCell(ROWCOL row, ROWCOL col) {
    CGXControl* ctl = GetControl(row, col);
    const std::string t = Getrimd(ctl->GetCurrentText());
    // Text that does not start with a number reads as 0 and is refused along with zero and
    // negative loads. An empty cell passes and sets the load to 0 further on.
    if (!t.empty() && col == m_nValueCol && std::strtod(t.c_str(), nullptr) <= 0.0) {
        MessageBeep(MB_ICONEXCLAMATION);
        ctl->Reset();
        return FALSE;
    }
    CDeelLastGroep* g = Groep();
    const int i = std::atoi(GetValueRowCol(row, 4));
    if (!g || i < 0 || i >= g->GetAantalDelen()) return TRUE;
    CDeelLast& d = g->GetDeel(i);
    if (col == m_nNameCol) {
        d.SetOmschrijving(t.c_str());
    } else if (col == m_nValueCol) {
        if (t.empty()) {
            d.SetBelasting(0.0f);
        } else {
            // A typed load replaces the one derived from a material, so material, thickness and
            // volume weight are cleared together. FillGrid would otherwise hide the value again,
            // as it shows a load only when there is no base material.
            d.SetBasisMateriaal("");
            d.SetBasisGroep("");
            d.SetDikte(0.0f);
            d.SetVolumeGewicht(0.0f);
            d.SetBelasting(static_cast<float>(std::strtod(t.c_str(), nullptr)));
            // With the material gone the tooltip falls back to the description, so it has to be
            // set after the fields above.
            SetStyleRange(CGXRange(row, 1, row, 1), CGXStyle().SetUserAttribute(GX_IDS_UA_TOOLTIPTEXT, Tooltip(d)));
        }
    }
    g->SetGewijzigd();
    BelBiebApp().m_bibliotheek.SetGewijzigd(true);
    return TRUE;
}

CDropDownGridWnd* CComboDeelLast::CreateDropDown(const RECT& screen) { return new CDdgDeelLast(screen, this, true); }
