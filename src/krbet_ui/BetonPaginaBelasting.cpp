// The load pages of the bending, shear and torsion modules.
#include <cfloat>
#include <cmath>
#include <cstring>

#include "BetonPaginaHulp.h"
#include "BetonPaginas.h"
#include "KrConApp.h"
#include "KrConBelastingFactoren.h"
#include "KrConModulePagina.h"
#include "RUzConBetonDlg.h"
#include "plat_krbel_belasting.h"
#include "plat_krbel_lasten.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"

// ---- bending with normal force --------------------------------------------------------------

void CBetonBelastingMN::DoDataExchange(CDataExchange* dx) { DDX_Check(dx, 1030, m_nOptie); }

BOOL CBetonBelastingMN::OnInitDialog() {
    CBetonPagina::OnInitDialog();
    Laad();
    return TRUE;
}

// Builds the grid anew on each call, because the rows are filled only at creation. Changed loads
// appear only by way of a new grid.
void CBetonBelastingMN::Laad() {
    if (!m_pContainer) return;
    // The grid fills its rows while it is made: from a copy of the working record.
    Str_Beton_HoofdWap kopie;
    // The copy is a local: it has to outlive the Create call below, and the grid does not read it
    // afterwards.
    std::memcpy(&kopie, &m_pContainer->m_Buiging, sizeof kopie);
    // The old window goes first, while the object that owns it still exists; the next line
    // replaces that object.
    if (m_pGrid && m_pGrid->m_hWnd) m_pGrid->DestroyWindow();
    m_pGrid = std::make_unique<BetonBelastingGrid>(&kopie.Belasting);
    HWND plaats = Item(1029);
    RECT r{0, 0, 320, 260};
    // The placeholder control 1029 supplies the position. Its rectangle comes in screen
    // coordinates, while a child window is placed in client coordinates, so both corners are
    // converted. Without the placeholder the fixed 320 by 260 rectangle is used.
    if (plaats) {
        ::GetWindowRect(plaats, &r);
        ::ScreenToClient(m_hWnd, reinterpret_cast<POINT*>(&r.left));
        ::ScreenToClient(m_hWnd, reinterpret_cast<POINT*>(&r.right));
    }
    m_pGrid->Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, r, this, static_cast<UINT>(-1));
    if (plaats) {
        ::ShowWindow(plaats, SW_HIDE);
        ::EnableWindow(plaats, FALSE);
    }
    m_nOptie = m_pContainer->m_Buiging.Belasting.BelastingOptie;
    UpdateData(FALSE);
}

void CBetonBelastingMN::Opdracht(int id, int code) {
    if (id != 1030 || code != BN_CLICKED) return;
    // The old choice is kept to compare with: results are marked outdated only when the click
    // really changed the option.
    const int voor = m_nOptie;
    UpdateData(TRUE);
    if (m_nOptie != voor) KRCONDLL_SetUitvoerResultatenVerouderd(1);
}

// ---- shear ---------------------------------------------------------------------------------

CBetonBelastingV::CBetonBelastingV(CWnd* ouder) : CBetonPagina(SJABLOON_BETON_BELASTING_V, ouder) {
    m_NEd = 0.0;
    m_MEd = 0.0;
}

void CBetonBelastingV::DoDataExchange(CDataExchange* dx) {
    DDX_QnDoubleEdit(dx, 2008, m_NEd);
    DDX_QnDoubleEdit(dx, 2011, m_MEd);
}

BOOL CBetonBelastingV::OnInitDialog() {
    CBetonPagina::OnInitDialog();
    Laad();
    return TRUE;
}

void CBetonBelastingV::Laad() {
    if (!m_pContainer) return;
    const Str_Beton_DwarsWap& r = m_pContainer->m_Dwars;
    m_NEd = static_cast<double>(r.BelastingWaarde1);
    m_MEd = static_cast<double>(r.BelastingWaarde2);
    ::CheckDlgButton(m_hWnd, 2009, r.BelastingOptie == 0 ? BST_CHECKED : BST_UNCHECKED);
    ::CheckDlgButton(m_hWnd, 2010, r.BelastingOptie == 1 ? BST_CHECKED : BST_UNCHECKED);
    // Any option other than 1 counts as face 0 here, although the boxes are checked only for
    // exactly 0 or 1.
    m_nTrekzijde = r.BelastingOptie == 1 ? 1 : 0;
    ::SetDlgItemTextA(m_hWnd, 1118, BetonPaginaTekst(BPT_NED));
    ::SetDlgItemTextA(m_hWnd, 1119, BetonPaginaTekst(BPT_MED));
    // Type 2 takes the lever arm from MEd: its label and field are then enabled and the two face
    // boxes are not, since the sign of MEd decides the face. Other types turn this round.
    const bool uitMEd = r.Beugels.TypeInwendigeHefboomsArm == 2;
    for (int id : {1119, 2011, 1162}) Aan(id, uitMEd);
    for (int id : {2009, 2010}) Aan(id, !uitMEd);
    UpdateData(FALSE);
}

// Derives the tension face from the sign of MEd: 25 checks box 2009 and gives face 0, -25 checks
// box 2010 and gives face 1. Zero goes with the negative side.
void CBetonBelastingV::RadiosVanMEd() {
    const double med = m_MEd.GetValue();
    ::CheckDlgButton(m_hWnd, 2009, med > 0 ? BST_CHECKED : BST_UNCHECKED);
    ::CheckDlgButton(m_hWnd, 2010, med > 0 ? BST_UNCHECKED : BST_CHECKED);
    m_nTrekzijde = med <= 0 ? 1 : 0;
}

// Called by the stirrups page when its lever arm list changes. The choice is read straight from
// that list, where index 1 stands for the stored type 2. On a change away from MEd the boxes keep
// the state that its sign last gave them.
void CBetonBelastingV::VolgBeugelKeuze() {
    if (!m_pContainer || !m_pContainer->m_pBeugels) return;
    const LRESULT s = ::SendMessageA(m_pContainer->m_pBeugels->Item(1158), CB_GETCURSEL, 0, 0);
    const bool uitMEd = s == 1;
    for (int id : {1119, 2011, 1162}) Aan(id, uitMEd);
    for (int id : {2009, 2010}) Aan(id, !uitMEd);
    if (uitMEd) RadiosVanMEd();
}

void CBetonBelastingV::Opdracht(int id, int code) {
    // The two boxes act as one choice of the tension face: checking one clears the other, clearing
    // one checks the other (a click that clears the top face no longer leaves the choice on top).
    if ((id == 2009 || id == 2010) && code == BN_CLICKED) {
        const bool aan = ::IsDlgButtonChecked(m_hWnd, id) == BST_CHECKED;
        // Equal truth values mean face 1: checking 2010 (true, true) and clearing 2009 (false,
        // false) both give 1, the other two cases give 0.
        m_nTrekzijde = (id == 2010) == aan ? 1 : 0;
        ::CheckDlgButton(m_hWnd, 2009, m_nTrekzijde == 0 ? BST_CHECKED : BST_UNCHECKED);
        ::CheckDlgButton(m_hWnd, 2010, m_nTrekzijde == 1 ? BST_CHECKED : BST_UNCHECKED);
    } else if (id == 2011 && code == EN_KILLFOCUS) {
        // The field is read first, because RadiosVanMEd works from the member and not from the
        // text on screen.
        UpdateData(TRUE);
        // The sign of MEd sets the tension face only where the lever arm comes from MEd (the
        // boxes are switched off then); otherwise the face stays as chosen.
        if (!IsAan(2009)) RadiosVanMEd();
    } else if (id == 2008 && code == EN_KILLFOCUS) {
        UpdateData(TRUE);
    }
}

// ---- torsion -------------------------------------------------------------------------------

const int CBetonBelastingT::kWaardeId[10] = {2001, 2002, 2004, 2003, 2006, 2008, 2009, 2010, 2007, 2005};

CBetonBelastingT::CBetonBelastingT(CWnd* ouder) : CBetonPagina(SJABLOON_BETON_BELASTING_T, ouder) {
    for (CQnDoubleEdit& e : m_waarde) e = 0.0;
    m_reductie = 0.0;
}

void CBetonBelastingT::DoDataExchange(CDataExchange* dx) {
    // The table ties each value index to its control, and the indices are not in the order of the
    // control numbers: index 8 is control 2007 and index 9 is 2005, the two factors that
    // FactorRegel fills in.
    for (int i = 0; i < 10; ++i) DDX_QnDoubleEdit(dx, kWaardeId[i], m_waarde[i]);
    DDX_QnDoubleEdit(dx, 248, m_reductie);
    DDX_Control(dx, 31791, m_cbKlasse);
    if (dx->m_bSaveAndValidate) {
        const LRESULT s = m_cbKlasse.SendMessage(CB_GETCURSEL);
        // An empty selection returns -1; the class chosen earlier is then kept.
        if (s >= 0) m_nKlasse = static_cast<int>(s);
    } else {
        m_cbKlasse.SendMessage(CB_SETCURSEL, static_cast<WPARAM>(m_nKlasse));
    }
}

BOOL CBetonBelastingT::OnInitDialog() {
    CBetonPagina::OnInitDialog();
    Laad();
    return TRUE;
}

// Loads in two steps around the filling of the class list. The class must be selected before
// FactorRegel runs, because that reads the selection from the list itself.
void CBetonBelastingT::Laad() {
    if (!m_pContainer) return;
    const Str_Beton_Torsiewap& r = m_pContainer->m_Torsie;
    for (int i = 0; i < 4; ++i) m_waarde[i] = static_cast<double>(r.TorsieWaarden[i]);
    UpdateData(FALSE);
    VulBetrouwbaarheidsklasseCombo(Item(31791));
    m_nKlasse = r.LijstIndex;
    // The exchange above set the selection before this filling of the list, so it is set again now
    // that the entries are there.
    m_cbKlasse.SendMessage(CB_SETCURSEL, static_cast<WPARAM>(m_nKlasse));
    for (int i = 4; i < 10; ++i) m_waarde[i] = static_cast<double>(r.TorsieWaarden[i]);
    FactorRegel();
    ReductieFactor();
    UpdateData(FALSE);
    for (int id : {1111, 1114, 1021}) krg_ChangeFont(m_hWnd, id, "Symbol", 0);
}

// Asks for three reduction factors and keeps only the first.
void CBetonBelastingT::ReductieFactor() {
    double r1 = 0, r2 = 0, r3 = 0;
    KRBEL_BepaalBelastingReductieFactoren(0, &r1, &r2, &r3);
    m_reductie = r1;
}

// Works out both load factors from the chosen class and the values at index 4 and 5, then settles
// whether a reduction factor applies. It runs when the page loads or is shown, when the class
// changes and when one of those two values is left.
void CBetonBelastingT::FactorRegel() {
    // Before the list has a window, the class held in the member is used.
    const LRESULT s = m_cbKlasse.m_hWnd ? m_cbKlasse.SendMessage(CB_GETCURSEL) : m_nKlasse;
    if (s == 3) return;  // the user's own factors
    float f1 = 0.0f, f2 = 0.0f;
    // The list counts from 0 and the library call from 1, hence the added one.
    KRBEL_BepaalBelastingFactorenLiggerOpTweeSteunpunten(static_cast<int32_t>(s) + 1, m_waarde[4].GetValue(),
                                                        m_waarde[5].GetValue(), &f1, &f2);
    m_waarde[9] = f1;
    m_waarde[8] = f2;
    // Keeps a zero factor out of the division below; the reduction field then stays as it was.
    if (std::fabs(static_cast<double>(f1)) < DBL_EPSILON) return;
    // Factors 1.2 and 1.5 give a ratio of 1.25: the reduction field is switched off and set to 1.
    // With 1.2 and 1.35 the ratio is 1.125, so the field is enabled and gets the calculated
    // factor.
    if (static_cast<double>(f2) / static_cast<double>(f1) > 1.24) {
        Aan(248, false);
        m_reductie = 1.0;
    } else {
        Aan(248, true);
        ReductieFactor();
    }
    UpdateData(TRUE);
}

BOOL CBetonBelastingT::OnCommand(WPARAM wParam, LPARAM lParam) {
    // Factors the user types himself are not overwritten any more.
    const int id = LOWORD(wParam), code = HIWORD(wParam);
    // Entering a factor field selects entry 3, at which FactorRegel returns early. A selection set
    // by message sends no CBN_SELCHANGE, so this does not start a recalculation itself.
    if ((id == 2005 || id == 2007) && code == EN_SETFOCUS && m_cbKlasse.m_hWnd) m_cbKlasse.SendMessage(CB_SETCURSEL, 3);
    return CBetonPagina::OnCommand(wParam, lParam);
}

BOOL CBetonBelastingT::OnWndMsg(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (msg == WM_SHOWWINDOW && wParam) FactorRegel();
    return CBetonPagina::OnWndMsg(msg, wParam, lParam, result);
}

void CBetonBelastingT::Opdracht(int id, int code) {
    if (id == 31791 && code == CBN_SELCHANGE) {
        FactorRegel();
        return;
    }
    for (int i = 0; i < 10; ++i)
        if (id == kWaardeId[i] && code == EN_KILLFOCUS) {
            UpdateData(TRUE);
            // Only these two fields, the values at index 4 and 5, feed the factor calculation; the
            // other fields are just read in.
            if (id == 2006 || id == 2008) FactorRegel();
        }
}
