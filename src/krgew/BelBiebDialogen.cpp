/*
 * Builds three dialogs from templates made in code and offers the host the functions that show,
 * hide and drive the load-library dialog. Showing registers the templates first, then creates the
 * dialog once and keeps its window handle in the application object. A selection in the tree fills
 * one of the two grids, and assigning a load passes a copy of it through the application object
 * before storing it in the project. The dialog collapses and expands by rectangles that are
 * measured once and shared by the whole process. Selection text, tree selection and expanded state
 * together decide which controls are enabled.
 */
#include "BelBiebDialogen.h"

#include <cstring>

#include "BelBiebApp.h"
#include "CQnTmpStr.h"
#include "QnSjabloon.h"
#include "kr_guard.h"

namespace {

// The ids of template 18102 that PasGrootteToe walks. A control added to the template but not here
// would keep its enabled state when the dialog collapses.
constexpr int kIds18102[] = {19000, 19001, 19002, 19003, 19004, 19006, 19009, 19010, 19011, 19012, 19021};

// The layout is split at x = 215, the left edge of 19001: what lies left of it stays in view when
// the dialog collapses. Keep new controls wholly on one side, as one across the split would be cut
// and disabled.
win32::DialogTemplate Sjabloon18102() {
    win32::DialogTemplate t;
    t.cx = 520;
    t.cy = 360;
    auto& c = t.controls;
    c.push_back(QnSjabloonItem("SysTreeView32", 19000, WS_TABSTOP | WS_BORDER, 5, 5, 200, 290));
    c.push_back(QnSjabloonItem("Static", 19001, WS_BORDER, 215, 5, 300, 150));
    c.push_back(QnSjabloonItem("Static", 19003, WS_BORDER, 215, 160, 300, 135));
    c.push_back(QnSjabloonItem("Button", 19002, BS_PUSHBUTTON | WS_TABSTOP, 5, 300, 95, 20));
    c.push_back(QnSjabloonItem("Button", 19004, BS_PUSHBUTTON | WS_TABSTOP, 110, 300, 95, 20));
    c.push_back(QnSjabloonItem("Static", 19006, 0, 5, 325, 200, 12));
    c.push_back(QnSjabloonItem("Static", 19009, 0, 215, 300, 80, 12));
    c.push_back(QnSjabloonItem("Static", 19010, 0, 300, 300, 80, 12));
    c.push_back(QnSjabloonItem("Static", 19011, 0, 215, 325, 300, 12));
    c.push_back(QnSjabloonItem("Button", 19012, BS_PUSHBUTTON | WS_TABSTOP, 5, 340, 95, 16));
    c.push_back(QnSjabloonItem("Button", 19021, BS_PUSHBUTTON | WS_TABSTOP, 110, 340, 95, 16));
    return t;
}

win32::DialogTemplate Sjabloon19010() {
    win32::DialogTemplate t;
    t.cx = 260;
    t.cy = 150;
    auto& c = t.controls;
    // WS_GROUP here and on 19232 bounds the radio group. DDX_Radio numbers the buttons within it
    // from 0, so m_nKeuze is 0 for 19029 and 1 for 19028.
    c.push_back(QnSjabloonItem("Button", 19029, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 10, 10, 200, 12));
    c.push_back(QnSjabloonItem("Button", 19028, BS_AUTORADIOBUTTON, 10, 26, 200, 12));
    c.push_back(QnSjabloonItem("Button", 19232, BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP, 10, 46, 200, 12));
    c.push_back(QnSjabloonItem("Button", 19231, BS_AUTOCHECKBOX | WS_TABSTOP, 10, 62, 200, 12));
    // The conversion check box is disabled in the template; only a conversion for the frame
    // program enables it.
    c.push_back(QnSjabloonItem("Button", 19233, BS_AUTOCHECKBOX | WS_TABSTOP | WS_DISABLED, 10, 78, 200, 12));
    c.push_back(QnSjabloonItem("Button", IDOK, BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP, 60, 120, 60, 18));
    c.push_back(QnSjabloonItem("Button", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 130, 120, 60, 18));
    return t;
}

win32::DialogTemplate Sjabloon18152() {
    win32::DialogTemplate t;
    t.cx = 360;
    t.cy = 220;
    auto& c = t.controls;
    // A placeholder that CDialogDiktes subclasses into its grid; the tab stop lets the keyboard
    // reach that grid.
    c.push_back(QnSjabloonItem("Static", 19001, WS_BORDER | WS_TABSTOP, 5, 5, 350, 170));
    c.push_back(QnSjabloonItem("Button", IDOK, BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP, 90, 185, 60, 18));
    c.push_back(QnSjabloonItem("Button", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 160, 185, 60, 18));
    c.push_back(QnSjabloonItem("Button", 9, BS_PUSHBUTTON | WS_TABSTOP, 230, 185, 60, 18));
    return t;
}

// The template is built only when its number is not registered yet, so registering on each show
// costs little and replaces nothing.
void Registreer(int nummer, win32::DialogTemplate (*maak)()) {
    if (!win32::FindDialogTemplate(MAKEINTRESOURCE(nummer))) win32::RegisterDialogTemplate(MAKEINTRESOURCE(nummer), maak());
}

// Edges that merely touch do not overlap: a control ending at 215 is outside a strip that starts
// at 215.
bool Overlapt(const RECT& a, const RECT& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

void BelBieb_RegisterTemplates() {
    Registreer(18102, Sjabloon18102);
    Registreer(19010, Sjabloon19010);
    Registreer(18152, Sjabloon18152);
}

BelBiebRechthoeken& BelBieb_Rechthoeken() {
    static BelBiebRechthoeken r;
    return r;
}

// ---- new weight calculation ----------------------------------------------------------------
CNewGewBer::CNewGewBer(CWnd* owner) : CBCGPDialog(19010, owner) { EnableVisualManagerStyle(TRUE, TRUE); }

// Call this before the dialog is created, as the members reach the check boxes during
// initialisation. It clears m_nDerde, so when both setters apply VoorConversie has to come after
// it or its tick is lost.
void CNewGewBer::VoorFrameProgramma() {
    m_bFrameProgramma = true;
    m_nEerste = 0;
    m_nDerde = 0;
}

void CNewGewBer::VoorConversie() {
    m_bConversie = true;
    m_nDerde = 1;
}

BOOL CNewGewBer::OnInitDialog() {
    CBCGPDialog::OnInitDialog();
    // With VoorConversie alone the box stays disabled but ticked, and m_nDerde keeps its 1 through
    // the exchange.
    if (m_bFrameProgramma && m_bConversie) ::EnableWindow(::GetDlgItem(m_hWnd, 19233), TRUE);
    return TRUE;
}

void CNewGewBer::DoDataExchange(CDataExchange* dx) {
    DDX_Check(dx, 19232, m_nEerste);
    DDX_Check(dx, 19231, m_nTweede);
    DDX_Radio(dx, 19029, m_nKeuze);
    DDX_Check(dx, 19233, m_nDerde);
}

// ---- thicknesses ---------------------------------------------------------------------------
CDialogDiktes::CDialogDiktes(CBelasting& last, CWnd* owner) : CBCGPDialog(18152, owner), m_last(last) {
    EnableVisualManagerStyle(TRUE);
}

BOOL CDialogDiktes::OnInitDialog() {
    CBCGPDialog::OnInitDialog();
    m_grid.SetBelasting(&m_last);
    m_grid.SubclassDlgItem(19001, this);
    m_grid.OnInitialUpdate();
    // Filling comes last, once the grid has its load, its window and its initial set-up.
    m_grid.Vul();
    return TRUE;
}

void CDialogDiktes::OnOK() {
    // OK is refused with a beep while a part lacks a value, so a caller that receives IDOK can
    // count on a complete load.
    if (m_last.HeeftDeelZonderWaarde()) {
        MessageBeep(MB_ICONEXCLAMATION);
        return;
    }
    CBCGPDialog::OnOK();
}

BOOL CDialogDiktes::OnCmdMsg(UINT id, int code) {
    if (id == 9 && code == BN_CLICKED) {
        BelBiebApp().ShowHelp();
        return TRUE;
    }
    return CBCGPDialog::OnCmdMsg(id, code);
}

void CDialogBelastingBieb::VernieuwLastGrid() {
    // Before the first load is chosen the grid has no load name, and there is nothing to refill.
    if (m_lastGrid.m_hWnd && !m_lastGrid.GetLoadName().IsEmpty()) m_lastGrid.Fill(false, false);
}

// ---- the load-library dialog ---------------------------------------------------------------
CDialogBelastingBieb::CDialogBelastingBieb(CWnd* parent) : CDlgGewBasis(18102, parent) {
    EnableVisualManagerStyle(TRUE, TRUE);
    // Set in the constructor, so the application object knows the dialog before its window exists.
    BelBiebApp().m_pHuidigeDialoog = this;
}

BOOL CDialogBelastingBieb::OnInitDialog() {
    CDlgGewBasis::OnInitDialog();
    // The window tests here and below keep a control from being subclassed twice if initialisation
    // runs again.
    if (!m_boom.m_hWnd) m_boom.SubclassDlgItem(19000, this);
    m_boom.DeleteAllItems();
    m_boom.m_bijSelectie = [this](HBELITEM oud, HBELITEM nieuw) { OnSelectieGewijzigd(oud, nieuw); };
    // Picture ids for each button, in the order in which SetImage takes them. The entries hold
    // references, so the loop works on the dialog's own buttons.
    const struct {
        CBelBiebButton& knop;
        int id;
        UINT normaal, heet, uit;
    } knoppen[] = {{m_knopToewijzen, 19004, 18138, 18168, 18169},
                   {m_knopSluiten, 19021, 18139, 18174, 0},
                   {m_knopWissel, 19002, 18140, 18172, 0},
                   {m_knopHelp, 19012, 19001, 18170, 18171}};
    for (const auto& k : knoppen) {
        if (!k.knop.m_hWnd) k.knop.SubclassDlgItem(k.id, this);
        k.knop.SetImage(k.normaal, k.heet, k.uit);
        k.knop.m_bTopImage = TRUE;
    }
    ::EnableWindow(::GetDlgItem(m_hWnd, 19004), FALSE);
    m_strIngeklapt = KrgewTekst(31);
    m_strUitgeklapt = KrgewTekst(32);
    // The dialog starts collapsed; the call of PasGrootteToe at the end makes the window match.
    m_bUitgeklapt = false;
    m_bVerticaal = true;
    // The left edge of this control is where the dialog is cut.
    m_nReferentie = 19001;
    m_nWisselKnop = 19002;
    m_boom.LaadBeelden(2);
    VulBoom();
    // OnInitialUpdate runs only when the subclassing has just succeeded, thus once for each grid.
    if (!m_lastGrid.m_hWnd && m_lastGrid.SubclassDlgItem(19001, this)) m_lastGrid.OnInitialUpdate();
    if (!m_groepGrid.m_hWnd && m_groepGrid.SubclassDlgItem(19003, this)) m_groepGrid.OnInitialUpdate();
    // Last, because the first call measures the window at its full template size before shrinking
    // it.
    PasGrootteToe();
    return TRUE;
}

// Makes three levels: collection, groups, loads. Node captions are the model's names, and later
// look-ups go from caption back to model, so a rename has to change both.
void CDialogBelastingBieb::VulBoom() {
    CAppBelastingBieb& app = BelBiebApp();
    auto vul = [&](CProjectBelastingen& c, int beeld) {
        HBELITEM root = m_boom.InsertNode(Collection, 0, 0, c.GetNaam(), CQnTreeCtrl::ROOT, CQnTreeCtrl::LAST);
        m_boom.SetItemImage(root, beeld, beeld);
        for (int g = 0; g < c.GetAantalGroepen(); ++g) {
            CBelastingGroep& groep = c.GetGroep(g);
            HBELITEM gn = m_boom.InsertNode(LoadGroup, g, 0, groep.m_strNaam, root, CQnTreeCtrl::LAST);
            m_boom.SetItemImage(gn, beeld, beeld);
            for (int l = 0; l < groep.GetAantal(); ++l) {
                CBelasting& b = groep.GetLast(l);
                HBELITEM ln = m_boom.InsertNode(Load, l, 0, b.GetOmschrijving(), gn, CQnTreeCtrl::LAST);
                // A load shows its own picture, unlike the nodes above it, which show that of
                // their collection.
                m_boom.SetItemImage(ln, b.m_nAfbeelding, b.m_nAfbeelding);
            }
        }
    };
    // The project comes before the library, because WijsLastToe takes the first root as the
    // project's node. A project without a name gets no nodes.
    if (!app.m_project.GetNaam().IsEmpty()) vul(app.m_project, 0);
    vul(app.m_bibliotheek, 1);
}

void CDialogBelastingBieb::PasGrootteToe() {
    BelBiebRechthoeken& r = BelBieb_Rechthoeken();
    // Measured once per process while the window still has its full size. With a window from 100
    // to 620 and the reference at 315, verkleind runs from 100 to 315 and strook from 315 to 620.
    if (!r.gezet) {
        GetWindowRect(&r.vol);
        RECT ref{};
        ::GetWindowRect(::GetDlgItem(m_hWnd, m_nReferentie), &ref);
        r.verkleind = r.vol;
        r.strook = r.vol;
        if (m_bVerticaal) {
            r.verkleind.right = ref.left;
            r.strook.left = ref.left;
        } else {
            r.verkleind.bottom = ref.top;
            r.strook.top = ref.top;
        }
        r.gezet = true;
    }
    RECT nu{};
    // Only the size comes from the stored rectangles; the position is the present one, so a dialog
    // the user has moved stays where it is.
    GetWindowRect(&nu);
    const RECT& maat = m_bUitgeklapt ? r.vol : r.verkleind;
    MoveWindow(nu.left, nu.top, maat.right - maat.left, maat.bottom - maat.top);
    ::SetWindowTextA(::GetDlgItem(m_hWnd, m_nWisselKnop), m_bUitgeklapt ? m_strUitgeklapt : m_strIngeklapt);
    // The strip, from the dialog's top-left corner, against each control from the same corner.
    const RECT strook{r.strook.left - r.vol.left, r.strook.top - r.vol.top, r.strook.right - r.vol.left,
                      r.strook.bottom - r.vol.top};
    // Read again after the move, so that the controls are measured from the window's present
    // corner.
    GetWindowRect(&nu);
    for (int id : kIds18102) {
        HWND h = ::GetDlgItem(m_hWnd, id);
        if (!h) continue;
        RECT c{};
        ::GetWindowRect(h, &c);
        const RECT rel{c.left - nu.left, c.top - nu.top, c.right - nu.left, c.bottom - nu.top};
        // In the example above the strip becomes 215 to 520: a control from 110 to 205 is left
        // alone, one from 215 to 515 follows the expanded state. Disabling keeps controls beyond
        // the window's edge from taking input. Button 19004 lies outside the strip, so its state
        // stays with the selection code.
        if (Overlapt(rel, strook)) ::EnableWindow(h, m_bUitgeklapt ? TRUE : FALSE);
    }
}

void CDialogBelastingBieb::WisselGrootte() {
    // Expanding shows the picture that collapses again, collapsing the one that expands.
    if (m_bUitgeklapt) m_knopWissel.SetImage(18140, 18172);
    else m_knopWissel.SetImage(18153, 18173);
    // The picture was chosen by the state before this flip; PasGrootteToe reads the state after
    // it.
    m_bUitgeklapt = !m_bUitgeklapt;
    PasGrootteToe();
}

BOOL CDialogBelastingBieb::OnCmdMsg(UINT id, int code) {
    if (code == BN_CLICKED) {
        switch (id) {
            case 19002: WisselGrootte(); return TRUE;
            case 19004: WijsLastToe(m_boom.GetSelectedItem()); return TRUE;
            // Closing is a request to the application object, the same one OnCancel makes; the
            // dialog does not end itself.
            case 19021: BelBiebApp().SluitVerzoek(m_hWnd); return TRUE;
            case 19012: BelBiebApp().ShowHelp(); return TRUE;
            default: break;
        }
    }
    return CDlgGewBasis::OnCmdMsg(id, code);
}

// Escape and the close box arrive here. The base method is not called, since it would end the
// dialog directly.
void CDialogBelastingBieb::OnCancel() { BelBiebApp().SluitVerzoek(m_hWnd); }

BOOL CDialogBelastingBieb::OnWndMsg(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (msg == WM_MOUSEMOVE) ShowHint(false, nullptr);
    return CDlgGewBasis::OnWndMsg(msg, wParam, lParam, result);
}

void CDialogBelastingBieb::BoomGewijzigd() {
    // Expands a collapsed dialog and leaves an expanded one alone; it does not toggle.
    if (!m_bUitgeklapt) WisselGrootte();
}

// A total of 0 or less clears the field; 12.5 shows as 12.50. The temporary string lives until the
// end of the statement, so its pointer holds during the call.
void CDialogBelastingBieb::ShowLoadTotal(double waarde) {
    ::SetWindowTextA(::GetDlgItem(m_hWnd, 19009), waarde > 0 ? CQnTmpStr("%.2f", waarde).GetString().GetString() : "");
}

void CDialogBelastingBieb::ShowLoadKenmerk(const char* tekst) { ::SetWindowTextA(::GetDlgItem(m_hWnd, 19010), tekst); }

void CDialogBelastingBieb::ToonStavenSelectie(const char* tekst) {
    m_strStavenSelectie = tekst;
    ::SetWindowTextA(::GetDlgItem(m_hWnd, 19006), tekst);
    HWND knop = ::GetDlgItem(m_hWnd, 19004);
    // Assigning needs both a bar selection and a selected load. Whichever comes last enables the
    // button: the text here, the load in OnSelectieGewijzigd.
    if (!::IsWindowEnabled(knop) && !m_strStavenSelectie.IsEmpty() && m_boom.GetNodeKind(m_boom.GetSelectedItem()) == Load)
        ::EnableWindow(knop, TRUE);
}

void CDialogBelastingBieb::ShowHint(bool tonen, const char* tekst) {
    HWND h = ::GetDlgItem(m_hWnd, 19011);
    // Hiding returns before the text is used, so callers may pass null with it.
    if (!tonen) {
        ::ShowWindow(h, SW_HIDE);
        return;
    }
    ::SetWindowTextA(h, tekst);
    ::ShowWindow(h, SW_SHOW);
}

void CDialogBelastingBieb::WijsSelectieToe() {
    HBELITEM s = m_boom.GetSelectedItem();
    if (s && m_boom.GetNodeKind(s) == Load) WijsLastToe(s);
}

void CDialogBelastingBieb::OnSelectieGewijzigd(HBELITEM oud, HBELITEM nieuw) {
    const int ko = m_boom.GetNodeKind(oud), kn = m_boom.GetNodeKind(nieuw);
    // The old grid is hidden only when the kind of node changes; going from one load to another
    // refills the same grid in place.
    if (ko != kn) {
        if (ko == LoadGroup) m_groepGrid.ShowWindow(SW_HIDE);
        if (ko == Load) {
            ::SetWindowTextA(::GetDlgItem(m_hWnd, 19009), "");
            ::SetWindowTextA(::GetDlgItem(m_hWnd, 19010), "");
            m_lastGrid.ShowWindow(SW_HIDE);
        }
    }
    HWND knop = ::GetDlgItem(m_hWnd, 19004);
    if (kn == Collection) ::EnableWindow(knop, FALSE);
    if (kn == LoadGroup) {
        CProjectBelastingen& c = m_boom.GetNodeCollection(nieuw);
        // Group and load are found by the node's caption, not by its index.
        m_groepGrid.SetBelastingGroep(c, c.FindOrAddGroup(m_boom.GetItemText(nieuw)));
        m_groepGrid.FillBelastingen(nieuw);
        ::EnableWindow(knop, FALSE);
    }
    if (kn == Load) {
        CProjectBelastingen& c = m_boom.GetNodeCollection(nieuw);
        CBelastingGroep& groep = c.FindOrAddGroup(m_boom.GetItemText(m_boom.GetParentItem(nieuw)));
        m_lastGrid.SetLoad(c, groep, groep.FindOrAdd(m_boom.GetItemText(nieuw)), nieuw);
        m_lastGrid.Fill(false, false);
        // Without a bar selection the button stays disabled until ToonStavenSelectie brings one.
        if (!::IsWindowEnabled(knop) && !m_strStavenSelectie.IsEmpty()) ::EnableWindow(knop, TRUE);
    }
}

// Works on a copy from start to end: missing thicknesses are asked for first, then NeemLastOver
// has to accept the load, and only then are its values written to the project. A project load is
// updated in place; a library load is matched to or added under the group of the same name in the
// project.
void CDialogBelastingBieb::WijsLastToe(HBELITEM item) {
    if (!item || m_boom.GetNodeKind(item) != Load) return;
    CAppBelastingBieb& app = BelBiebApp();
    HBELITEM groepNode = m_boom.GetParentItem(item);
    CProjectBelastingen& eigenaar = m_boom.GetNodeCollection(item);
    // Looked up by caption because a node's index is not dependable here: load nodes inserted
    // below all carry index 0.
    const int g = eigenaar.ZoekGroep(m_boom.GetItemText(groepNode));
    if (g < 0) return;
    const int l = eigenaar.GetGroep(g).ZoekLast(m_boom.GetItemText(item));
    if (l < 0) return;
    // A copy, so thicknesses filled in here and a Cancel or refusal afterwards leave the source
    // load unchanged.
    CBelasting kopie = eigenaar.GetGroep(g).GetLast(l);
    if (kopie.HeeftDeelZonderWaarde()) {
        CDialogDiktes dlg(kopie, this);
        if (dlg.DoModal() != IDOK) return;
    }
    CProjectBelastingen& project = app.m_project;
    if (eigenaar.IsProject()) {
        // An existing key is kept, so a project load assigned again goes out under the same key.
        if (kopie.m_strCode.IsEmpty()) kopie.m_strCode = project.NieuweSleutel();
        if (!app.NeemLastOver(kopie)) return;
        CBelasting& doel = project.GetGroep(g).GetLast(l);
        doel.NeemWaardenOver(kopie);
        // Set separately, so that the stored load surely carries the key that NeemLastOver was
        // given.
        doel.m_strCode = kopie.m_strCode;
        project.SetGewijzigd(true);
        VernieuwLastGrid();
        return;
    }
    const CString groepNaam = eigenaar.GetGroep(g).m_strNaam;
    const CString omschrijving = kopie.GetOmschrijving();
    HBELITEM projectRoot = m_boom.GetRootItem();
    // Model and tree are kept in step: a group new to the project gets its node at once, and an
    // existing one is found by name.
    int pg = project.ZoekGroep(groepNaam);
    HBELITEM pgNode = nullptr;
    if (pg < 0) {
        pg = project.VoegGroepToe(groepNaam);
        project.SetGewijzigd(true);
        pgNode = m_boom.InsertNode(LoadGroup, pg, 0, groepNaam, projectRoot, CQnTreeCtrl::LAST);
    } else {
        pgNode = m_boom.FindChildByText(projectRoot, groepNaam);
    }
    CString naam = omschrijving;
    HBELITEM gelijkNode = nullptr;
    int gelijk = -1;
    // Looks for an equal load or a free name. If "Dak" and "Dak (2)" exist with other values, the
    // copy becomes "Dak (3)"; if "Dak (2)" is equal, that load and its key are reused. The number
    // goes behind the original description, so suffixes do not pile up.
    for (int n = 2;; ++n) {
        const int i = project.GetGroep(pg).ZoekLast(naam);
        if (i < 0) break;
        if (project.GetGroep(pg).GetLast(i).IsGelijk(kopie)) {
            gelijk = i;
            kopie.m_strCode = project.GetGroep(pg).GetLast(i).m_strCode;
            gelijkNode = m_boom.FindChildByText(pgNode, naam);
            break;
        }
        naam = omschrijving + CQnTmpStr(" (%d)", n).GetString();
        // The copy follows the name, so that what is compared, handed over and stored agrees with
        // the caption of the node.
        kopie.SetOmschrijving(naam);
    }
    // A reused load that has no key yet gets one here too.
    if (gelijk < 0 || kopie.m_strCode.IsEmpty()) kopie.m_strCode = project.NieuweSleutel();
    if (!app.NeemLastOver(kopie)) return;
    if (gelijk < 0) {
        gelijk = project.GetGroep(pg).VoegLastToe(naam, "", 21);
        gelijkNode = m_boom.InsertNode(Load, 0, 0, naam, pgNode, CQnTreeCtrl::LAST);
        m_boom.SetItemImage(gelijkNode, kopie.m_nAfbeelding, kopie.m_nAfbeelding);
    }
    // Taken after the possible addition, as only then does the index point to the load in both
    // cases.
    CBelasting& doel = project.GetGroep(pg).GetLast(gelijk);
    doel.NeemWaardenOver(kopie);
    doel.m_strCode = kopie.m_strCode;
    project.SetGewijzigd(true);
    // Moves the selection from the library's load to the project's one.
    if (gelijkNode) m_boom.SelectItem(gelijkNode);
    VernieuwLastGrid();
}

// ---- exports -------------------------------------------------------------------------------
KR_CAPI HWND KRGEW_ShowBelastingBieb(RECT rechthoek, const BEL_HELPTABEL* help) {
    return KrGuard(HWND{}, [&]() -> HWND {
        // Has to come before the creation, which finds the template by its number.
        BelBieb_RegisterTemplates();
        CAppBelastingBieb& app = BelBiebApp();
        // Without a table the one from an earlier call stays in use.
        if (help) app.m_help = *help;
        const RECT* rect = &rechthoek;
        // Made once: a second call shows the dialog that exists.
        if (app.m_hBiebDialoog && ::IsWindow(app.m_hBiebDialoog)) {
            ::ShowWindow(app.m_hBiebDialoog, SW_SHOW);
            return app.m_hBiebDialoog;
        }
        auto* dlg = new CDialogBelastingBieb();
        dlg->m_bZelfVerwijderenAan();
        if (!dlg->CreateOnHandle(MAKEINTRESOURCE(18102), app.m_hHost)) {
            // No window handle is handed out in this case, so the object is freed here.
            delete dlg;
            return HWND{};
        }
        app.m_bBiebDialoogGemaakt = true;
        app.m_hBiebDialoog = dlg->m_hWnd;
        // Left and top of the rectangle are an offset to the created position, and the size stays:
        // a window at 50, 40 with offset 100, 20 moves to 150, 60. Right and bottom are not used.
        if (rect && !dlg->IsWindowVisible()) {
            RECT r{};
            dlg->GetWindowRect(&r);
            dlg->MoveWindow(r.left + rect->left, r.top + rect->top, r.right - r.left, r.bottom - r.top);
        }
        dlg->ShowWindow(SW_SHOW);
        return dlg->m_hWnd;
    });
}

KR_CAPI int KRGEW_HideBelastingBieb() {
    // 1 when a changed library was saved or nothing needed saving, 0 when saving failed.
    return KrGuard(int{}, [&]() -> int {
        CAppBelastingBieb& app = BelBiebApp();
        if (app.m_hBiebDialoog && ::IsWindow(app.m_hBiebDialoog)) {
            if (app.m_project.IsGewijzigd()) {
                // The loads go out before the flag is cleared, so hiding again without new changes
                // sends nothing.
                app.StuurProjectLasten();
                app.m_project.SetGewijzigd(false);
            }
            ::ShowWindow(app.m_hBiebDialoog, SW_HIDE);
        }
        if (app.m_bibliotheek.IsGewijzigd()) return app.m_bibliotheek.SchrijfBestand() ? 1 : 0;
        return 1;
    });
}

KR_CAPI void KRGEW_SetStavenSelectie(const char* tekst) {
    KrGuardVoid([&] {
        // Null counts as an empty selection. Without a current dialog the call does nothing.
        if (CDlgGewBasis* d = BelHuidigeDialoog()) d->ToonStavenSelectie(tekst ? tekst : "");
    });
}

KR_CAPI void KRGEW_WijsToeAanStaaf() {
    KrGuardVoid([&] {
        if (CDlgGewBasis* d = BelHuidigeDialoog()) d->WijsSelectieToe();
        KRGEWDLL_SetUitvoerResultatenVerouderd(1);
    });
}
