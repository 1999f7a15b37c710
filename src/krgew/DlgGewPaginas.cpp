/*
 * Implements the pages that the weight dialog shows beside its tree, each a child dialog with a
 * grid placed over a template control. CDlgGewPagina creates the window, lays out the grid and,
 * when the window is gone, clears the dialog's pointer to the page and deletes it. The group and
 * load pages find their data by the names in the tree. The calculation-load page edits a copy:
 * LaadLast takes it from the project, the focus and grid handlers work on it, and BewaarLast
 * writes it back, also when the page closes.
 */
#include "DlgGewPaginas.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include "BelBiebApp.h"
#include "CQnTmpStr.h"
#include "DlgGew.h"
#include "QnSjabloon.h"
#include "krmbx.h"
#include "QnControls.h"
#include "lmfrm.h"
#include <cstdio>
#include <cstdlib>
#include <string>

void DlgGewPaginas_RegisterTemplate() {
    // The simple pages consist of one placeholder control that the grid takes over.
    auto registreer = [](UINT nummer, int plaatshouder) {
        if (win32::FindDialogTemplate(MAKEINTRESOURCE(nummer))) return;
        win32::DialogTemplate t;
        t.cx = 400;
        t.cy = 300;
        t.style = WS_CHILD;
        t.controls.push_back(QnSjabloonItem("Static", plaatshouder, WS_BORDER | WS_TABSTOP, 0, 0, 400, 280));
        win32::RegisterDialogTemplate(MAKEINTRESOURCE(nummer), t);
    };
    if (!win32::FindDialogTemplate(MAKEINTRESOURCE(CDlgGewPagina::kSjabloon))) {
        // The calculation-load page: description, two formulas with their results, type and
        // direction above the grid of its rows.
        win32::DialogTemplate t;
        t.cx = 400;
        t.cy = 340;
        t.style = WS_CHILD;
        t.controls.push_back(QnSjabloonItem("Edit", 19021, WS_BORDER | WS_TABSTOP, 0, 0, 100, 16));
        t.controls.push_back(QnSjabloonItem("Edit", 19022, WS_BORDER | WS_TABSTOP, 0, 18, 100, 16));
        t.controls.push_back(QnSjabloonItem("Edit", 19023, WS_BORDER | WS_TABSTOP, 0, 36, 100, 16));
        t.controls.push_back(QnSjabloonItem("ComboBox", 19024, CBS_DROPDOWNLIST | WS_TABSTOP, 110, 0, 120, 100));
        t.controls.push_back(QnSjabloonItem("ComboBox", 19025, CBS_DROPDOWNLIST | WS_TABSTOP, 110, 18, 120, 100));
        t.controls.push_back(QnSjabloonItem("Static", 19026, 0, 240, 18, 80, 16));
        t.controls.push_back(QnSjabloonItem("Static", 19027, 0, 240, 36, 80, 16));
        t.controls.push_back(QnSjabloonItem("Static", 19016, WS_BORDER | WS_TABSTOP, 0, 56, 400, 280));
        win32::RegisterDialogTemplate(MAKEINTRESOURCE(CDlgGewPagina::kSjabloon), t);
    }
    // Template number and placeholder number. The page constructors below name the same pairs, so
    // a number changed here has to change there too.
    registreer(18155, 20012);
    registreer(18156, 19013);
    registreer(18153, 19003);
    registreer(18154, 19001);
}

namespace {
std::string Getrimd(const char* s) {
    std::string t = s ? s : "";
    // Narrows a half-open range from both ends, so a text of nothing but white space ends as
    // empty. A null pointer counts as empty as well.
    size_t a = 0, b = t.size();
    while (a < b && std::isspace(static_cast<unsigned char>(t[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(t[b - 1]))) --b;
    return t.substr(a, b - a);
}

// The last entry of every changed group goes when it is empty: no name and no weight.
void VerwijderLegeLaatste(bool materialen) {
    CBibliotheek& b = BelBiebApp().m_bibliotheek;
    if (materialen) {
        for (int i = 0; i < b.GetAantalBasisMateriaalGroepen(); ++i) {
            CBasisMateriaalGroep& g = b.GetBasisMateriaalGroep(i);
            const int n = g.GetAantalMaterialen();
            // Unchanged groups are left alone, and the count test keeps n - 1 from becoming -1.
            if (!g.IsGewijzigd() || n == 0) continue;
            const CBasisMateriaal& m = g.GetMateriaal(n - 1);
            if (m.GetOmschrijving().IsEmpty() && m.GetVolumeGewicht() < 1e-5f) g.VerwijderMateriaal(n - 1);
        }
        return;
    }
    for (int i = 0; i < b.GetAantalOnderdeelGroepen(); ++i) {
        CDeelLastGroep& g = b.GetOnderdeelGroep(i);
        const int n = g.GetAantalDelen();
        if (!g.IsGewijzigd() || n == 0) continue;
        const CDeelLast& d = g.GetDeel(n - 1);
        // The magnitude is compared, so an unnamed part with a weight of -0.5 counts as filled and
        // stays.
        if (d.GetOmschrijving().IsEmpty() && std::fabs(d.GetVolumeGewicht()) < 1e-5f) g.RemoveAt(n - 1);
    }
}
}  // namespace

// The slot is the address of the dialog member that points to this page. It is kept so that the
// page can clear that member itself when its window goes.
CDlgGewPagina::CDlgGewPagina(CDlgGew* dialog, void** slot, UINT sjabloon)
    : CBCGPDialog(sjabloon, dialog), m_pDlg(dialog), m_ppSlot(slot) {
    Maak(sjabloon);
}

// Runs within the base constructor, when the grid member of the derived page does not exist yet.
// The derived constructors therefore attach their grid after this has returned.
void CDlgGewPagina::Maak(UINT sjabloon) {
    DlgGewPaginas_RegisterTemplate();
    EnableVisualManagerStyle(TRUE, FALSE);
    Create(sjabloon, m_pDlg);
    if (m_hWnd && m_pDlg && m_pDlg->m_hWnd) {
        RECT r{}, w{};
        m_pDlg->GetClientRect(&r);
        GetWindowRect(&w);
        POINT lt{w.left, w.top};
        ::ScreenToClient(m_pDlg->m_hWnd, &lt);
        // Keeps the position from the template but takes the full client size of the dialog, since
        // the grid is placed with offsets measured in the dialog.
        MoveWindow(lt.x, lt.y, r.right - r.left, r.bottom - r.top);
    }
}

void CDlgGewPagina::OnSize(UINT type, int cx, int cy) {
    CBCGPDialog::OnSize(type, cx, cy);
    CWnd* grid = GridWindow();
    if (!grid || !grid->m_hWnd || !g_pDlgGew) return;
    RECT r{};
    if (CWnd* p = GetParent()) p->GetClientRect(&r);
    // Leaves the tree free on the left and 10 on the right: with cx 1000 and a page left of 265
    // the grid is 725 wide. The height comes from the parent and not from cy.
    grid->MoveWindow(g_pDlgGew->m_nPageLeft, g_pDlgGew->m_nTreeTop, cx - g_pDlgGew->m_nPageLeft - 10,
                     r.bottom - r.top - g_pDlgGew->m_nTreeTop - g_pDlgGew->m_nBottomMargin);
}

void CDlgGewPagina::PostNcDestroy() {
    // The slot is cleared before the delete, so that the dialog sees no page instead of a dangling
    // pointer. Pages must be made with new.
    if (m_ppSlot && *m_ppSlot == this) *m_ppSlot = nullptr;
    delete this;
}

CGroepTabel::CGroepTabel(CDlgGew* d, const char* root, const char* group, HBELITEM item)
    : CDlgGewPagina(d, reinterpret_cast<void**>(&d->m_pGroepTabel), 18153) {
    if (m_Grid.SubclassDlgItem(19003, this)) m_Grid.OnInitialUpdate();
    SelectGroep(root, group, item);
}

void CGroepTabel::SelectGroep(const char* root, const char* group, HBELITEM item) {
    m_strRoot = root;
    m_strGroep = group;
    m_hItem = item;
    // The root text decides which collection owns the group, so project and library may hold
    // groups of the same name.
    CProjectBelastingen& c = BelBiebApp().KiesEigenaar(root);
    // A group that does not exist yet is added here, so the grid receives a real group in every
    // case.
    m_Grid.SetBelastingGroep(c, c.FindOrAddGroup(group));
    m_Grid.FillBelastingen(item);
    ++m_nGevuld;
}

CLastTabel::CLastTabel(CDlgGew* d, const char* root, const char* group, const char* load, HBELITEM item)
    : CDlgGewPagina(d, reinterpret_cast<void**>(&d->m_pLastTabel), 18154) {
    if (m_Grid.SubclassDlgItem(19001, this)) m_Grid.OnInitialUpdate();
    SetLoad(root, group, load, item);
}

// Replaces what the grid shows without asking, so a caller that reuses the page has to run
// CheckGrid first, as OnTreeSelChanged does.
void CLastTabel::SetLoad(const char* root, const char* group, const char* load, HBELITEM item) {
    m_strRoot = root;
    m_strGroep = group;
    m_strLast = load;
    m_hItem = item;
    CProjectBelastingen& c = BelBiebApp().KiesEigenaar(root);
    CBelastingGroep& g = c.FindOrAddGroup(group);
    m_Grid.SetLoad(c, g, g.FindOrAdd(load), item);
    m_Grid.Fill(false, false);
    ++m_nGevuld;
}

BOOL CLastTabel::DestroyWindow() {
    // The grid goes first because it may refuse. FALSE then leaves the page standing, and
    // OnTreeSelChanged restores the selection on that answer.
    if (m_Grid.m_hWnd && !m_Grid.DestroyWindow()) return FALSE;
    return CDlgGewPagina::DestroyWindow();
}

CMateriaalTabel::CMateriaalTabel(CDlgGew* d)
    : CDlgGewPagina(d, reinterpret_cast<void**>(&d->m_pMateriaalTabel), 18155) {
    m_Grid.SubclassDlgItem(20012, this);
    m_Grid.OnInitialUpdate();
}

void CMateriaalTabel::PostNcDestroy() {
    // An entry left blank at the end of a group is cleaned up when the page closes. This comes
    // before the base call, which deletes the page.
    VerwijderLegeLaatste(true);
    CDlgGewPagina::PostNcDestroy();
}

CBelastOnd::CBelastOnd(CDlgGew* d) : CDlgGewPagina(d, reinterpret_cast<void**>(&d->m_pBelastOnd), 18156) {
    m_Grid.SubclassDlgItem(19013, this);
    m_Grid.OnInitialUpdate();
}

void CBelastOnd::PostNcDestroy() {
    VerwijderLegeLaatste(false);
    CDlgGewPagina::PostNcDestroy();
}

// ---- the calculation-load page -------------------------------------------------------------
namespace {
// Stored type code by position in the type list, so the order must follow the texts of the combo
// box. Position 6 stands for 102 and position 12 for 109; elsewhere the code is the position plus
// one.
constexpr int kSoortCodes[13] = {1, 2, 3, 4, 5, 6, 102, 8, 9, 10, 11, 12, 109};

// Tells whether a field holds anything but spaces, up to its terminator or its full size.
bool HeeftTeken(const char* s, size_t n) {
    for (size_t i = 0; i < n && s[i]; ++i)
        if (s[i] != ' ') return true;
    return false;
}

// Clears the whole field first, so no remains of a longer old text stay behind, and copies at most
// N - 1 characters so that it ends with a zero. A null text empties the field.
template <size_t N>
void ZetLastVeld(char (&veld)[N], const char* s) {
    std::memset(veld, 0, N);
    if (s) std::strncpy(veld, s, N - 1);
}

// The extra byte supplies a terminator for a field that is filled to the end.
template <size_t N>
CString LeesLastVeld(const char (&veld)[N]) {
    char b[N + 1] = {};
    std::memcpy(b, veld, N);
    return CString(b);
}
}  // namespace

// An unknown code gives -1, which as a combo box selection means no choice.
int CLijnLastDlg::LastSoortIndex(int code) {
    for (int i = 0; i < 13; ++i)
        if (kSoortCodes[i] == code) return i;
    return -1;
}

// No choice gives code 0, and LaadLast turns a type below 1 into 5 at the next load.
int CLijnLastDlg::LastSoortCode(int index) { return index < 0 || index > 12 ? 0 : kSoortCodes[index]; }

CLijnLastDlg::CLijnLastDlg(CDlgGew* d, int element) : CDlgGewPagina(d, reinterpret_cast<void**>(&d->m_pLijnLastDlg)) {
    m_nLast = element;
    if (!m_hWnd) return;
    RECT a{}, b{};
    if (CWnd* e = GetDlgItem(19021)) e->GetWindowRect(&a);
    if (CWnd* e = GetDlgItem(19023)) e->GetWindowRect(&b);
    // Height of the header, from the top of the description to the bottom of the second formula.
    // The page is moved down by it, and OnSize takes it off the height of the grid.
    m_nHoofdHoogte = b.bottom - a.top;
    if (d && d->m_hWnd) {
        RECT r{};
        d->GetClientRect(&r);
        MoveWindow(0, m_nHoofdHoogte, r.right - r.left, r.bottom - r.top - m_nHoofdHoogte);
    }
    if (m_Grid.SubclassDlgItem(19016, this)) m_Grid.OnInitialUpdate();
    // Both lists must be filled before LaadLast, which selects entries by position.
    QnCombo_VulUitRct(m_hWnd, 19024, "IDD_GEW_LIJNLASTTABEL_TEKSTEN", 0, -1, nullptr, 0, -1);
    QnCombo_VulUitRct(m_hWnd, 19025, "IDD_GEW_RICHTING_TEKSTEN", 0, -1, nullptr, 0, -1);
    UpdateData(FALSE);
}

void CLijnLastDlg::DoDataExchange(CDataExchange* dx) {
    CDlgGewPagina::DoDataExchange(dx);
    DDX_Text(dx, 19021, m_strOmschrijving);
    DDX_Text(dx, 19022, m_strFormuleA);
    DDX_Text(dx, 19023, m_strFormuleB);
    DDX_Text(dx, 19026, m_strResultaatA);
    DDX_Text(dx, 19027, m_strResultaatB);
    // Applies in both directions, to loaded and to typed text: of 40 characters the last five are
    // dropped.
    for (CString* t : {&m_strOmschrijving, &m_strFormuleA, &m_strFormuleB})
        if (t->GetLength() > 35) *t = t->Left(35);
}

void CLijnLastDlg::LaadLast(HBELITEM item) {
    if (!m_pDlg || !g_pDlgGew) return;
    CBelvar& model = BelBiebApp().m_project.GetBelvar();
    m_nLast = m_pDlg->m_tree.GetNodeIndex(item);
    if (m_nLast < 0) m_nLast = 0;
    // Grows the list until the index exists: with two loads and index 4 it becomes five long. The
    // reference below is taken afterwards, because growing can move the elements.
    if (static_cast<size_t>(m_nLast) >= model.m_Lasten.size()) model.m_Lasten.resize(static_cast<size_t>(m_nLast) + 1);
    BEL_LAST& el = model.m_Lasten[static_cast<size_t>(m_nLast)].Last;
    m_strOmschrijving = LeesLastVeld(el.Omschrijving);
    m_strFormuleA = LeesLastVeld(el.FormuleA);
    m_strFormuleB = LeesLastVeld(el.FormuleB);
    if (el.Type < 1) el.Type = 5;
    ::SendDlgItemMessageA(m_hWnd, 19024, CB_SETCURSEL, static_cast<WPARAM>(LastSoortIndex(el.Type)), 0);
    ::SendDlgItemMessageA(m_hWnd, 19025, CB_SETCURSEL, static_cast<WPARAM>(el.Richting), 0);
    // The names known at the load's place in the tree.
    model.Herbereken(item, true);
    m_Grid.KoppelBoomItem(item);
    if (m_Grid.GetRowCount() > m_Grid.m_nEersteRij)
        for (ROWCOL r = m_Grid.m_nEersteRij; r < m_Grid.GetRowCount(); ++r)
            m_Grid.SetValueRange(CGXRange(r, 1, r, 4), "");
    m_Grid.m_bVullen = 1;
    m_Grid.SetRowCount(m_Grid.m_nEersteRij);
    // From here the page works on its own copy. The model keeps the old values until BewaarLast.
    m_Last = el;
    // Lets BewaarLast write. Without this flag a page that was closed before loading would put an
    // empty load over an existing one.
    m_bGeladen = true;
    // The order counts: ToonResultaten sends the loaded texts to the controls, while
    // ZetSoortVelden begins by reading the controls back. The other way round, the old texts would
    // replace the loaded ones.
    m_Grid.VulUitLast();
    ToonResultaten();
    ZetSoortVelden();
    if (HeeftTeken(el.Kenmerk, sizeof el.Kenmerk))
        BelBiebApp().m_project.SetLaatsteVariabeleKenmerk(LeesLastVeld(el.Kenmerk));
    ++m_nGevuld;
}

int CLijnLastDlg::BewaarLast() {
    if (m_Grid.m_hWnd && !m_Grid.TransferCurrentCell(true, true)) {
        // A refused cell ends without its check, so the page can always be left.
        if (CGXControl* c = m_Grid.GetCurrentCellControl()) c->SetModify(true);
        // Marks the grid as being filled during the second transfer and clears the refusal and its
        // warning, so the cell can end.
        m_Grid.m_bVullen = 1;
        m_Grid.m_bGeweigerd = 0;
        m_Grid.SetWarningText("");
        m_Grid.TransferCurrentCell(true, true);
        m_Grid.m_bVullen = 0;
    }
    if (!m_bGeladen) return 1;
    CBelvar& model = BelBiebApp().m_project.GetBelvar();
    if (m_nLast < 0) m_nLast = 0;
    if (static_cast<size_t>(m_nLast) >= model.m_Lasten.size()) model.m_Lasten.resize(static_cast<size_t>(m_nLast) + 1);
    // Trailing lines without description and formula are cut off. Of five lines with the last two
    // blank, three remain; a blank line between filled ones stays.
    int n = std::clamp(static_cast<int>(m_Last.Aantal), 0, BEL_MAX_REGELS);
    while (n > 0 && !HeeftTeken(m_Last.Regels[n - 1].Omschrijving, sizeof m_Last.Regels[n - 1].Omschrijving) &&
           !HeeftTeken(m_Last.Regels[n - 1].Formule, sizeof m_Last.Regels[n - 1].Formule))
        --n;
    m_Last.Aantal = n;
    m_Grid.BerekenTotaal();
    // The fields below are read from controls, which takes a living window.
    if (m_hWnd) {
        // Both formulas are evaluated again first, so the copy made below carries results that fit
        // the current texts.
        OnFormuleKwijt(false);
        OnFormuleKwijt(true);
        BEL_LAST& el = model.m_Lasten[static_cast<size_t>(m_nLast)].Last;
        // The whole record goes over first, then the edit fields on top, because the formula texts
        // are kept in the page members and not in m_Last.
        el = m_Last;
        UpdateData(TRUE);
        ZetLastVeld(el.Omschrijving, m_strOmschrijving);
        ZetLastVeld(el.FormuleA, m_strFormuleA);
        ZetLastVeld(el.FormuleB, m_strFormuleB);
        const int sel = static_cast<int>(::SendDlgItemMessageA(m_hWnd, 19024, CB_GETCURSEL, 0, 0));
        el.Type = LastSoortCode(sel);
        el.Richting = static_cast<int32_t>(::SendDlgItemMessageA(m_hWnd, 19025, CB_GETCURSEL, 0, 0));
        if (HeeftTeken(el.Kenmerk, sizeof el.Kenmerk))
            BelBiebApp().m_project.SetLaatsteVariabeleKenmerk(LeesLastVeld(el.Kenmerk));
    }
    return 1;
}

// Returns 1 when the formula gave a value or is empty, and 0 otherwise. For an empty formula the
// status becomes 0 and waarde stays as the caller passed it.
int CLijnLastDlg::BerekenParameter(const char* formule, double& waarde, int32_t& status, bool melden) {
    auto& bekend = BelBiebApp().m_project.GetBelvar().m_BerVars;
    const CString f = formule ? formule : "";
    if (Getrimd(f).empty()) {
        status = 0;
        return 1;
    }
    BelEvalTabel tabel;
    if (!tabel.Reserveer(static_cast<int>(bekend.size()) + 1)) AfxThrowMemoryException();
    // Each known variable goes in with its own status along with its value.
    for (const auto& b : bekend) tabel.Voeg(LeesLastVeld(b.Naam), b.Waarde, b.Status);
    char buf[37] = {};
    // Copies at most 36 characters into 37 zeroed bytes, so the text stays terminated.
    std::strncpy(buf, f, 36);
    char namen[256] = {};
    waarde = QN_FormulEvaluatorEx(buf, &status, tabel.table, tabel.count, namen, sizeof namen);
    tabel.Vrij();
    const int code = status & FRM_STATUS_CODE_MASK;
    CString tekst;
    if (status & FRM_STATUS_PARSE_ERROR) {
        tekst = CQnTmpStr(KrgewTekst(96), static_cast<const char*>(f), code).GetString();
    } else if (code != 0) {
        // The codes are bits. A combination such as 5 has no text here, so no message appears, but
        // the result is still 0.
        switch (code) {
            case 1: tekst = KrgewTekst(97); break;
            case 2: tekst = KrgewTekst(98); break;
            case 4: tekst = CQnTmpStr(KrgewTekst(99), namen).GetString(); break;
            case 8: tekst = KrgewTekst(100); break;
            case 64: tekst = KrgewTekst(101); break;
            default: break;
        }
    } else {
        return 1;
    }
    if (melden && !tekst.IsEmpty()) QnMessageBoxAfx(tekst, MB_OK, 0);
    return 0;
}

void CLijnLastDlg::ToonResultaten() {
    auto toon = [](const char* formule, int32_t status, double waarde) -> CString {
        // Bits 4 and 32 alone give a question mark; any other bit gives the error text. Status 4
        // shows "?", status 5 leaves bit 1 over and shows the text.
        if (status & 0xFFFF) return (status & 0xFFFF & ~(4 | 32)) == 0 ? CString("?") : KrgewTekst(102);
        const std::string f = Getrimd(formule);
        if (f.empty()) return CString();
        // The result appears when it differs from the number the formula starts with. "2*3" reads
        // as 2 against a value of 6 and shows "=6.000", while "2.5" shows nothing.
        if (std::fabs(std::strtod(f.c_str(), nullptr) - waarde) > 0.001) {
            char b[64];
            std::snprintf(b, sizeof b, "=%.3lf", waarde);
            return CString(b);
        }
        return CString();
    };
    const double wb = m_Last.WaardeB, wa = m_Last.WaardeA;
    m_strResultaatB = toon(m_strFormuleB, m_Last.StatusB, wb);
    m_strResultaatA = toon(m_strFormuleA, m_Last.StatusA, wa);
    if (m_hWnd) UpdateData(FALSE);
}

void CLijnLastDlg::ZetSoortVelden() {
    if (!m_hWnd) return;
    UpdateData(TRUE);
    const int sel = static_cast<int>(::SendDlgItemMessageA(m_hWnd, 19024, CB_GETCURSEL, 0, 0));
    if (sel < 0) return;
    const int code = LastSoortCode(sel);
    // Just these types use formula A; for the others, such as 8, its field is disabled. Without a
    // choice the field stays as it was.
    const bool lijn = (code >= 1 && code <= 6) || code == 102;
    if (CWnd* e = GetDlgItem(19022)) e->EnableWindow(lijn);
}

void CLijnLastDlg::OnFormuleKwijt(bool a) {
    UpdateData(TRUE);
    // Copies of the packed fields, never references to them.
    double w = a ? static_cast<double>(m_Last.WaardeA) : static_cast<double>(m_Last.WaardeB);
    int32_t st = a ? static_cast<int32_t>(m_Last.StatusA) : static_cast<int32_t>(m_Last.StatusB);
    // The returned value is not needed: a failure is kept in the status, and ToonResultaten shows
    // it.
    BerekenParameter(a ? m_strFormuleA : m_strFormuleB, w, st, true);
    if (a) m_Last.WaardeA = w, m_Last.StatusA = st;
    else m_Last.WaardeB = w, m_Last.StatusB = st;
    ToonResultaten();
}

void CLijnLastDlg::OnOmschrijvingKwijt() {
    UpdateData(TRUE);
    if (!g_pDlgGew) return;
    ZetLastVeld(m_Last.Omschrijving, m_strOmschrijving);
    // Description first, then Kenmerk. When both are blank the node keeps the text it had.
    CString naam;
    if (HeeftTeken(m_Last.Omschrijving, sizeof m_Last.Omschrijving)) naam = LeesLastVeld(m_Last.Omschrijving);
    else if (HeeftTeken(m_Last.Kenmerk, sizeof m_Last.Kenmerk)) naam = LeesLastVeld(m_Last.Kenmerk);
    if (naam.IsEmpty()) return;
    if (m_Grid.m_hBoomItem) g_pDlgGew->m_tree.SetItemText(m_Grid.m_hBoomItem, naam);
    auto& lasten = BelBiebApp().m_project.GetBelvar().m_Lasten;
    // The name is passed on to the model at once; the other fields wait for BewaarLast.
    if (m_nLast >= 0 && static_cast<size_t>(m_nLast) < lasten.size())
        ZetLastVeld(lasten[static_cast<size_t>(m_nLast)].Naam, naam);
}

BOOL CLijnLastDlg::OnCmdMsg(UINT id, int code) {
    // Field 19022 holds formula A and 19023 formula B, which is what the flag tells the handler.
    if (code == EN_KILLFOCUS && id == 19023) return OnFormuleKwijt(false), TRUE;
    if (code == EN_KILLFOCUS && id == 19022) return OnFormuleKwijt(true), TRUE;
    if (code == EN_KILLFOCUS && id == 19021) return OnOmschrijvingKwijt(), TRUE;
    if (code == CBN_SELCHANGE && id == 19024) return ZetSoortVelden(), TRUE;
    return CDlgGewPagina::OnCmdMsg(id, code);
}

void CLijnLastDlg::OnSize(UINT type, int cx, int cy) {
    // Calls the dialog class directly and skips the page version, which would size the grid
    // without allowing for the header.
    CBCGPDialog::OnSize(type, cx, cy);
    if (!m_Grid.m_hWnd || !g_pDlgGew) return;
    RECT r{};
    if (CWnd* p = GetParent()) p->GetClientRect(&r);
    m_Grid.MoveWindow(g_pDlgGew->m_nPageLeft, g_pDlgGew->m_nTreeTop, cx - g_pDlgGew->m_nPageLeft - 10,
                      r.bottom - r.top - g_pDlgGew->m_nTreeTop - g_pDlgGew->m_nBottomMargin - m_nHoofdHoogte);
}

BOOL CLijnLastDlg::DestroyWindow() {
    // Saved while the controls still exist, since their texts and choices are read from the
    // window.
    BewaarLast();
    return CDlgGewPagina::DestroyWindow();
}

void CLijnLastDlg::PostNcDestroy() {
    // Covers a window that goes down with its parent, without a call of DestroyWindow above. It
    // has to precede the base call, which deletes the object.
    BewaarLast();
    CDlgGewPagina::PostNcDestroy();
}
