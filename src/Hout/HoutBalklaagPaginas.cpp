// The joist floor's input pages: the general page (geometry, materials, deflection limits, design
// and vibration switches) and the load page (loads, load factors, psi factors, load-duration
// classes).
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "CQnException.h"
#include "HoutBalklaag.h"
#include "HoutBalklaagTeksten.h"
#include "HoutMateriaal.h"
#include "HoutTeksten.h"
#include "KrConBelastingFactoren.h"
#include "KrConModulePagina.h"
#include "QnSjabloon.h"
#include "krutl.h"
#include "plat_krbel_lasten.h"
#include "plat_krgrf.h"
#include "plat_krhou.h"
#include "plat_krlib.h"
#include "plat_mfc_menu.h"

#ifndef CBN_SELENDOK
// Fallback for headers that lack this notification code; 9 is the value Windows gives it. The
// general page's OnCommand tests for it.
#define CBN_SELENDOK 9
#endif

namespace {

using R = STR_HOUT_BALKLAAG;

// Formats the value into the control and then clears the edit's modify flag, so a later
// EM_GETMODIFY reports what the user typed and not what the page filled in. The format has to fit
// the overload: a %f form here, a %d form in the int32_t version below. Widths pad on the left, so
// 450 with "%5d" becomes two spaces and 450.
void Zet(HWND p, int id, const char* formaat, double waarde) {
    char t[64];
    std::snprintf(t, sizeof t, formaat, waarde);
    SetDlgItemTextA(p, id, t);
    SendDlgItemMessageA(p, id, EM_SETMODIFY, FALSE, 0);
}
void Zet(HWND p, int id, const char* formaat, int32_t waarde) {
    char t[64];
    std::snprintf(t, sizeof t, formaat, waarde);
    SetDlgItemTextA(p, id, t);
    SendDlgItemMessageA(p, id, EM_SETMODIFY, FALSE, 0);
}

// Looks an entry up by its item data instead of its position, so the order of the list does not
// matter to the record. The first match wins; when no entry carries the value, the selection stays
// as it was.
void KiesOpData(HWND p, int id, int32_t data) {
    HWND c = ::GetDlgItem(p, id);
    const LRESULT n = SendMessageA(c, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < n; ++i)
        if (SendMessageA(c, CB_GETITEMDATA, static_cast<WPARAM>(i), 0) == data) {
            SendMessageA(c, CB_SETCURSEL, static_cast<WPARAM>(i), 0);
            return;
        }
}
// Counterpart of KiesOpData. Without a selection CB_GETCURSEL gives -1 and the caller gets anders
// back; the callers pass the record's present value there, so an empty combo leaves the field
// unchanged.
int32_t DataVanKeuze(HWND p, int id, int32_t anders) {
    HWND c = ::GetDlgItem(p, id);
    const LRESULT i = SendMessageA(c, CB_GETCURSEL, 0, 0);
    return i < 0 ? anders : static_cast<int32_t>(SendMessageA(c, CB_GETITEMDATA, static_cast<WPARAM>(i), 0));
}
// Position of the selected entry, counted from 0, or -1 when nothing is selected. Callers that
// store it take over that -1 as well.
int32_t Keuze(HWND p, int id) { return static_cast<int32_t>(SendDlgItemMessageA(p, id, CB_GETCURSEL, 0, 0)); }
// Selects by position; -1 clears the selection. CB_SETCURSEL sends no CBN_SELCHANGE, so code that
// depends on the new choice has to be called explicitly.
void Kies(HWND p, int id, int32_t i) { SendDlgItemMessageA(p, id, CB_SETCURSEL, static_cast<WPARAM>(i), 0); }

// A page's read-back that a range message stops: the message, the focus on the control.
bool Gestopt(HWND p, CQnException* e) {
    ::SetFocus(::GetDlgItem(p, static_cast<int>(e->GetTextId())));
    // The exception is shown before it is released; e may not be used after Delete. The false
    // result lets a read-back end with a single return statement.
    e->ShowError();
    e->Delete();
    return false;
}

}  // namespace

// ---- the general page -----------------------------------------------------------------------------

HoutBalklaagAlgemeen_Dialog::HoutBalklaagAlgemeen_Dialog() : Hout_Dialog(HOUT_BL_SJABLOON_ALGEMEEN, nullptr) {}

// Runs in both directions: UpdateData(TRUE) copies the check boxes into the members,
// UpdateData(FALSE) the members into the boxes. The numbers and combos do not pass through here;
// ZetGegevens and HaalGegevens move them by hand.
void HoutBalklaagAlgemeen_Dialog::DoDataExchange(CDataExchange* dx) {
    DDX_Check(dx, IDC_HOUT_BL_ONTWERP_B, m_bOntwerpBreedte);
    DDX_Check(dx, IDC_HOUT_BL_ONTWERP_H, m_bOntwerpHoogte);
    DDX_Check(dx, IDC_HOUT_BL_KRUIP, m_bKruip);
    DDX_Check(dx, IDC_HOUT_BL_TRILLING, m_bTrilling);
}

BOOL HoutBalklaagAlgemeen_Dialog::OnInitDialog() {
    Hout_Dialog::OnInitDialog();
    const struct {
        int id;
        double min, max;
    } bereik[9] = {{IDC_HOUT_BL_OVERSPANNING, 200, 99999}, {IDC_HOUT_BL_OPLEGLENGTE, 30, 9999},
                   {IDC_HOUT_BL_HOH, 1, 9999},                {IDC_HOUT_BL_BREEDTE, 1, 1000},
                   {IDC_HOUT_BL_HOOGTE, 1, 9999},             {IDC_HOUT_BL_VLOERBREEDTE, 200, 99999},
                   {IDC_HOUT_BL_GRENS_BIJKOMEND, 0.001, 0.01}, {IDC_HOUT_BL_GRENS_EIND, 0.001, 0.01},
                   {IDC_HOUT_BL_BESCHOTDIKTE, 0, 999}};
    // The position in the table also picks the range message, so rows and string numbers must keep
    // the same order: row 2, the joist spacing, takes 67802 + 2 = 67804, and row 8 ends at 67810.
    // A row added here would run into the load page's messages, which start at 67811.
    for (int i = 0; i < 9; ++i)
        VoegValidatieToe(bereik[i].id, bereik[i].min, bereik[i].max, Hout_String(HBL_TXT_BEREIK_EERSTE + static_cast<UINT>(i)));
    BouwValidatieIndex();
    // The combos must be filled before ZetGegevens runs, because KiesOpData can only select
    // entries that are already in the list.
    VulSterkteKlasseCombo(::GetDlgItem(m_hWnd, IDC_HOUT_BL_KLASSE_BALK), true);
    VulSterkteKlasseCombo(::GetDlgItem(m_hWnd, IDC_HOUT_BL_KLASSE_BESCHOT), false);
    VulKlimaatKlasseCombo(::GetDlgItem(m_hWnd, IDC_HOUT_BL_KLIMAATKLASSE));
    return TRUE;
}

// Record to controls. Does nothing as long as the page has no container or no window, so it may be
// called before the page is created.
void HoutBalklaagAlgemeen_Dialog::ZetGegevens() {
    if (!m_pContainer || !m_hWnd) return;
    const R& r = m_pContainer->m_Record;
    HWND p = m_hWnd;
    Zet(p, IDC_HOUT_BL_OVERSPANNING, "%5d", r.Overspanning);
    Zet(p, IDC_HOUT_BL_VLOERBREEDTE, "%5d", r.VloerBreedte);
    Zet(p, IDC_HOUT_BL_OPLEGLENGTE, "%4d", r.OplegLengte);
    Zet(p, IDC_HOUT_BL_HOH, "%4d", r.HartOpHart);
    Zet(p, IDC_HOUT_BL_BREEDTE, "%4d", r.BalkBreedte);
    Zet(p, IDC_HOUT_BL_HOOGTE, "%4d", r.BalkHoogte);
    Zet(p, IDC_HOUT_BL_GRENS_BIJKOMEND, "%5.3f", static_cast<double>(r.GrensBijkomend));
    Zet(p, IDC_HOUT_BL_GRENS_EIND, "%5.3f", static_cast<double>(r.GrensEind));
    Zet(p, IDC_HOUT_BL_BESCHOTDIKTE, "%4d", r.BeschotDikte);
    Zet(p, IDC_HOUT_BL_EIBESCHOT, "%5.0f", static_cast<double>(r.EIBeschot));
    m_bKruip = r.KruipOptie ? TRUE : FALSE;
    m_bTrilling = r.TrillingControle ? TRUE : FALSE;
    KiesOpData(p, IDC_HOUT_BL_KLASSE_BALK, r.SterkteKlasseBalk);
    KiesOpData(p, IDC_HOUT_BL_KLIMAATKLASSE, r.KlimaatKlasse);
    KiesOpData(p, IDC_HOUT_BL_KLASSE_BESCHOT, r.SterkteKlasseBeschot);
    // Pushes the members set above into the check boxes, so it has to follow their assignment. The
    // two design switches go along with the value the dialog holds, since they are not taken from
    // the record here.
    UpdateData(FALSE);
}

// Controls to record. Gives false when there is no container or window, or when a number is
// refused. A refusal stops at that field: numbers read before it are not rolled back, and the
// combos and switches after the try block are not taken over.
bool HoutBalklaagAlgemeen_Dialog::HaalGegevens() {
    if (!m_pContainer || !m_hWnd) return false;
    UpdateData(TRUE);
    R& r = m_pContainer->m_Record;
    try {
        HaalIntOp(r.Overspanning, IDC_HOUT_BL_OVERSPANNING);
        HaalIntOp(r.VloerBreedte, IDC_HOUT_BL_VLOERBREEDTE);
        HaalIntOp(r.OplegLengte, IDC_HOUT_BL_OPLEGLENGTE);
        HaalIntOp(r.HartOpHart, IDC_HOUT_BL_HOH);
        HaalIntOp(r.BalkBreedte, IDC_HOUT_BL_BREEDTE);
        HaalIntOp(r.BalkHoogte, IDC_HOUT_BL_HOOGTE);
        // v starts at the record's own value, so a read that leaves it alone writes the same
        // number back. The same pattern serves the final deflection limit and the sheathing
        // stiffness below.
        double v = r.GrensBijkomend;
        HaalDoubleOp(v, IDC_HOUT_BL_GRENS_BIJKOMEND);
        r.GrensBijkomend = v;
        v = r.GrensEind;
        HaalDoubleOp(v, IDC_HOUT_BL_GRENS_EIND);
        r.GrensEind = v;
        HaalIntOp(r.BeschotDikte, IDC_HOUT_BL_BESCHOTDIKTE);
        v = r.EIBeschot;
        HaalDoubleOp(v, IDC_HOUT_BL_EIBESCHOT);  // no entry: EIBeschot keeps its value
        r.EIBeschot = v;
    } catch (CQnException* e) {
        return Gestopt(m_hWnd, e);
    }
    // The combos are read after all numbers have been accepted; the third argument keeps the
    // present class when nothing is selected.
    r.SterkteKlasseBalk = DataVanKeuze(m_hWnd, IDC_HOUT_BL_KLASSE_BALK, r.SterkteKlasseBalk);
    r.SterkteKlasseBeschot = DataVanKeuze(m_hWnd, IDC_HOUT_BL_KLASSE_BESCHOT, r.SterkteKlasseBeschot);
    r.KlimaatKlasse = DataVanKeuze(m_hWnd, IDC_HOUT_BL_KLIMAATKLASSE, r.KlimaatKlasse);
    r.KruipOptie = m_bKruip ? 1 : 0;
    r.TrillingControle = m_bTrilling ? 1 : 0;
    return true;
}

// Handles three events and then passes the message to the base class in all cases: a click on a
// design switch, a new sheathing class, and leaving an edited sheathing thickness. The last two
// recalculate the sheathing stiffness and show it.
BOOL HoutBalklaagAlgemeen_Dialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam), code = HIWORD(wParam);
    if (code == BN_CLICKED && (id == IDC_HOUT_BL_ONTWERP_B || id == IDC_HOUT_BL_ONTWERP_H)) {
        // The members still hold the state before the click; this reads the new one, on which the
        // enabling below depends. A dimension that is to be designed cannot be typed.
        UpdateData(TRUE);
        ::EnableWindow(::GetDlgItem(m_hWnd, IDC_HOUT_BL_BREEDTE), !m_bOntwerpBreedte);
        ::EnableWindow(::GetDlgItem(m_hWnd, IDC_HOUT_BL_HOOGTE), !m_bOntwerpHoogte);
    } else if (m_pContainer && id == IDC_HOUT_BL_KLASSE_BESCHOT && (code == CBN_SELENDOK || code == CBN_SELCHANGE)) {
        // Both notification codes of a pick lead here, so this can run twice for one choice. That
        // does no harm: the result follows from the record and the present selection, not from an
        // earlier run.
        UpdateData(TRUE);
        R& r = m_pContainer->m_Record;
        r.SterkteKlasseBalk = DataVanKeuze(m_hWnd, IDC_HOUT_BL_KLASSE_BALK, r.SterkteKlasseBalk);
        r.SterkteKlasseBeschot = DataVanKeuze(m_hWnd, IDC_HOUT_BL_KLASSE_BESCHOT, r.SterkteKlasseBeschot);
        r.EIBeschot = BepaalBeschotStijfheid(r.SterkteKlasseBeschot, r.KlimaatKlasse, r.BeschotDikte);
        Zet(m_hWnd, IDC_HOUT_BL_EIBESCHOT, "%5.0f", static_cast<double>(r.EIBeschot));
    } else if (m_pContainer && id == IDC_HOUT_BL_BESCHOTDIKTE && code == EN_KILLFOCUS &&
               SendDlgItemMessageA(m_hWnd, id, EM_GETMODIFY, 0, 0)) {
        // Reached when the field loses the focus with its modify flag set. Zet clears that flag,
        // so a thickness the page filled in itself does not start a recalculation.
        R& r = m_pContainer->m_Record;
        try {
            HaalIntOp(r.BeschotDikte, IDC_HOUT_BL_BESCHOTDIKTE);
        } catch (CQnException* e) {
            e->Delete();  // out of range: dropped here, refused at the next read-back
        }
        // The container derives the stiffness from its record, so the thickness must have been
        // read into the record first; the line below then shows the outcome.
        m_pContainer->BeschotStijfheid();
        Zet(m_hWnd, IDC_HOUT_BL_EIBESCHOT, "%5.0f", static_cast<double>(r.EIBeschot));
    }
    return Hout_Dialog::OnCommand(wParam, lParam);
}

// ---- the load page ------------------------------------------------------------------------------------

HoutBalklaagBelasting_Dialog::HoutBalklaagBelasting_Dialog() : Hout_Dialog(HOUT_BL_SJABLOON_BELASTING, nullptr) {}

// One check box goes through the data exchange. The switches for the distributed load and the
// point load are set with CheckDlgButton and read with IsDlgButtonChecked, so UpdateData does not
// touch them.
void HoutBalklaagBelasting_Dialog::DoDataExchange(CDataExchange* dx) {
    DDX_Check(dx, IDC_HOUT_BL_EG_AUTO, m_bEigenGewichtAuto);
}

BOOL HoutBalklaagBelasting_Dialog::OnInitDialog() {
    Hout_Dialog::OnInitDialog();
    VulBetrouwbaarheidsklasseCombo(::GetDlgItem(m_hWnd, IDC_HOUT_BL_BETROUWBAARHEID));
    // The lower bound 0.0099 for the four load factors shuts out zero while 0.01 still fits; the
    // loads and psi factors may be zero.
    const struct {
        int id;
        double min, max;
    } bereik[11] = {{2011, 0.0099, 9.99},
                    {2012, 0.0099, 9.99},
                    {2013, 0.0099, 9.99},
                    {2014, 0.0099, 9.99},
                    {IDC_HOUT_BL_EIGENGEWICHT, 0, 99.9},
                    {IDC_HOUT_BL_SCHEIDINGSWANDEN, 0, 99.9},
                    {IDC_HOUT_BL_EXTRA, 0, 99.9},
                    {IDC_HOUT_BL_PUNTLAST, 0, 999},
                    {IDC_HOUT_BL_PREP, 0, 10000},
                    {IDC_HOUT_BL_PSI0, 0, 1.0},
                    {IDC_HOUT_BL_PSI2, 0, 1.0}};
    // These messages follow the nine of the general page, hence the offset: row 0 takes 67802 + 9
    // = 67811 and row 10 takes 67821. The rows must stay in the order of the strings.
    for (int i = 0; i < 11; ++i)
        VoegValidatieToe(bereik[i].id, bereik[i].min, bereik[i].max,
                         Hout_String(HBL_TXT_BEREIK_EERSTE + 9 + static_cast<UINT>(i)));
    BouwValidatieIndex();
    // The Symbol font draws Latin letters as Greek ones, a "g" as gamma for instance. The ids are
    // those of static labels in this page's template.
    for (int id : {1033, 1035, 1034, 1036, 1026, 1022}) krg_ChangeFont(m_hWnd, id, "Symbol", 0);
    // The entries of the lists: load-duration classes permanent to short-term, contact areas 50,
    // 100 and 500 mm.
    for (int id : {IDC_HOUT_BL_DUUR_VERDEELD, IDC_HOUT_BL_DUUR_PUNTLAST})
        for (UINT i = 0; i < 4; ++i)
            SendDlgItemMessageA(m_hWnd, id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Hout_String(HBL_TXT_DUUR_EERSTE + i)));
    // The position in this list is what the record stores in PuntlastVlak, and the report
    // translates it back: 0 to 0.05 x 0.05, 1 to 0.10 x 0.10, otherwise 0.50 x 0.50. Reordering
    // the entries would change the meaning of stored records.
    for (UINT i = 0; i < 3; ++i)
        SendDlgItemMessageA(m_hWnd, IDC_HOUT_BL_PUNTLASTVLAK, CB_ADDSTRING, 0,
                            reinterpret_cast<LPARAM>(Hout_String(HBL_TXT_VLAK_EERSTE + i)));
    Kies(m_hWnd, IDC_HOUT_BL_PUNTLASTVLAK, 0);
    return TRUE;
}

void HoutBalklaagBelasting_Dialog::ZetGegevens() {
    if (!m_pContainer || !m_hWnd) return;
    const R& r = m_pContainer->m_Record;
    HWND p = m_hWnd;
    // These four values remain visible for the user's own factor set. For sets 1 to 3 the call at
    // the end of this method replaces them with calculated ones.
    Zet(p, 2011, "%4.2f", static_cast<double>(r.GammaG_a));
    Zet(p, 2012, "%4.2f", static_cast<double>(r.GammaQ_a));
    Zet(p, 2013, "%4.2f", static_cast<double>(r.GammaG_b));
    Zet(p, 2014, "%4.2f", static_cast<double>(r.GammaQ_b));
    m_bEigenGewichtAuto = r.EigenGewichtAuto ? TRUE : FALSE;
    ::EnableWindow(::GetDlgItem(p, IDC_HOUT_BL_EIGENGEWICHT), !m_bEigenGewichtAuto);
    Zet(p, IDC_HOUT_BL_EIGENGEWICHT, "%4.2f", static_cast<double>(r.EigenGewicht));
    Zet(p, IDC_HOUT_BL_SCHEIDINGSWANDEN, "%4.2f", static_cast<double>(r.Scheidingswanden));
    Zet(p, IDC_HOUT_BL_EXTRA, "%4.2f", static_cast<double>(r.ExtraBelasting));
    Zet(p, IDC_HOUT_BL_PUNTLAST, "%4.1f", static_cast<double>(r.PuntlastQk));
    Zet(p, IDC_HOUT_BL_PREP, "%4.2f", static_cast<double>(r.Prep));
    Zet(p, IDC_HOUT_BL_PSI0, "%4.2f", static_cast<double>(r.Psi0));
    Zet(p, IDC_HOUT_BL_PSI2, "%4.2f", static_cast<double>(r.Psi2));
    Kies(p, IDC_HOUT_BL_DUUR_VERDEELD, r.DuurklasseVerdeeld);
    Kies(p, IDC_HOUT_BL_DUUR_PUNTLAST, r.DuurklassePuntlast);
    Kies(p, IDC_HOUT_BL_PUNTLASTVLAK, r.PuntlastVlak);
    // Combinations 0 and 1 belong to the distributed load, 2 and 3 to the point load. HaalGegevens
    // gives both of a pair the same value, so one of them is enough to set the box.
    CheckDlgButton(p, IDC_HOUT_BL_VERDEELD_AAN, r.CombinatieActief[1] ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(p, IDC_HOUT_BL_PUNTLAST_AAN, r.CombinatieActief[3] ? BST_CHECKED : BST_UNCHECKED);
    // FactorSet counts from 1 and the list from 0: set 2 selects entry 1. A FactorSet of 0 clears
    // the selection, after which the call below falls back to entry 1.
    Kies(p, IDC_HOUT_BL_BETROUWBAARHEID, r.FactorSet - 1);
    // Must come before the next call, which ends with UpdateData(TRUE): in the other order the old
    // state of the check box would overwrite the m_bEigenGewichtAuto just taken from the record.
    UpdateData(FALSE);
    ZetFactorenBetrouwbaarheidsklasse();
}

// Fills the four factor fields for the selected reliability class. Entries 0 to 2 stand for the
// sets 1 to 3 and are calculated; entry 3 means the user's own factors and leaves the fields
// alone. The record is not written here, the factors reach it through HaalGegevens.
void HoutBalklaagBelasting_Dialog::ZetFactorenBetrouwbaarheidsklasse() {
    HWND p = m_hWnd;
    int32_t keuze = Keuze(p, IDC_HOUT_BL_BETROUWBAARHEID);
    if (keuze < 0) {
        Kies(p, IDC_HOUT_BL_BETROUWBAARHEID, 1);
        keuze = 1;
    }
    if (keuze <= 2) {
        const int32_t s = keuze + 1;
        float gG = 0, gQ = 0;
        // Two calls with the 10 and the 0 swapped give the two pairs of factors. Both use gG and
        // gQ, so the first pair has to be shown before the second call overwrites it.
        KRBEL_BepaalBelastingFactorenLiggerOpTweeSteunpunten(s, 10, 0, &gG, &gQ);
        Zet(p, 2011, "%4.2f", static_cast<double>(gG));
        Zet(p, 2012, "%4.2f", static_cast<double>(gQ));
        KRBEL_BepaalBelastingFactorenLiggerOpTweeSteunpunten(s, 0, 10, &gG, &gQ);
        Zet(p, 2013, "%4.2f", static_cast<double>(gG));
        Zet(p, 2014, "%4.2f", static_cast<double>(gQ));
    }
    UpdateData(TRUE);
}

// Own weight per area of floor, from the sizes, spacing and classes in the record and not from
// what is on screen. The density times 10 / 1000 gives the unit weight, 350 becoming 3.5, from
// which the library call determines g.
void HoutBalklaagBelasting_Dialog::BerekenEigenGewicht() {
    if (!m_pContainer) return;
    R& r = m_pContainer->m_Record;
    const HoutMateriaal m(r.SterkteKlasseBalk, r.KlimaatKlasse);
    const float gamma = KRUTL_DoubleToFloat(m.RhoK * 10.0 / 1000.0);
    const double g = KRHOUT_BepaalHoutSGkarBelast(m.FabricageMethode, gamma, 0.0f);
    // Width times height in metres times g is the weight per metre of joist; dividing by the
    // spacing spreads it over the floor. With g = 5, a 100 x 200 joist every 500 mm gives 0.1 * 5
    // * 0.2 / 0.5 = 0.20. The spacing is a divisor and must not be zero; its range on the general
    // page starts at 1.
    r.EigenGewicht = static_cast<double>(KRUTL_DoubleToFloat(r.BalkBreedte / 1000.0)) * g *
                     static_cast<double>(KRUTL_DoubleToFloat(r.BalkHoogte / 1000.0)) / (r.HartOpHart / 1000.0);
    if (m_hWnd) Zet(m_hWnd, IDC_HOUT_BL_EIGENGEWICHT, "%4.2f", static_cast<double>(r.EigenGewicht));
}

bool HoutBalklaagBelasting_Dialog::HaalGegevens() {
    if (!m_pContainer || !m_hWnd) return false;
    UpdateData(TRUE);
    R& r = m_pContainer->m_Record;
    HWND p = m_hWnd;
    // Back to counting from 1, so entry 3, the user's own factors, is stored as 4. This happens
    // before the numbers are read and therefore stands even if one of them is refused.
    r.FactorSet = Keuze(p, IDC_HOUT_BL_BETROUWBAARHEID) + 1;
    try {
        double v = 0;
        // The field is assigned after the read has succeeded: when HaalDoubleOp throws, the
        // refused field keeps its old value.
        const auto lees = [&](double& veld, int id) {
            v = veld;
            HaalDoubleOp(v, id);
            veld = v;
        };
        lees(r.GammaG_a, 2011);
        lees(r.GammaQ_a, 2012);
        lees(r.GammaG_b, 2013);
        lees(r.GammaQ_b, 2014);
        r.EigenGewichtAuto = m_bEigenGewichtAuto ? 1 : 0;
        // With the automatic switch on, the field is disabled and is not read; the weight is
        // calculated afresh, so changes to the joist in the record are taken along.
        if (r.EigenGewichtAuto)
            BerekenEigenGewicht();
        else
            lees(r.EigenGewicht, IDC_HOUT_BL_EIGENGEWICHT);
        lees(r.Scheidingswanden, IDC_HOUT_BL_SCHEIDINGSWANDEN);
        lees(r.Prep, IDC_HOUT_BL_PREP);
        // One edit field feeds two record fields, so Psi0Bgt and Psi0 are equal after a read-back.
        // ZetGegevens shows Psi0.
        lees(r.Psi0Bgt, IDC_HOUT_BL_PSI0);
        lees(r.Psi0, IDC_HOUT_BL_PSI0);
        lees(r.Psi2, IDC_HOUT_BL_PSI2);
        lees(r.ExtraBelasting, IDC_HOUT_BL_EXTRA);
        lees(r.PuntlastQk, IDC_HOUT_BL_PUNTLAST);
    } catch (CQnException* e) {
        return Gestopt(p, e);
    }
    r.DuurklasseVerdeeld = Keuze(p, IDC_HOUT_BL_DUUR_VERDEELD);
    r.DuurklassePuntlast = Keuze(p, IDC_HOUT_BL_DUUR_PUNTLAST);
    r.PuntlastVlak = Keuze(p, IDC_HOUT_BL_PUNTLASTVLAK);
    r.CombinatieActief[0] = r.CombinatieActief[1] = IsDlgButtonChecked(p, IDC_HOUT_BL_VERDEELD_AAN) == BST_CHECKED;
    r.CombinatieActief[2] = r.CombinatieActief[3] = IsDlgButtonChecked(p, IDC_HOUT_BL_PUNTLAST_AAN) == BST_CHECKED;
    // Combination 4 takes part when there is a permanent load at all; the threshold, 2^-52,
    // amounts to a test for non-zero. It uses the own weight and must therefore follow its reading
    // or calculation: 0.20 + 0.50 gives 1, two zeros give 0.
    r.CombinatieActief[4] = std::fabs(r.ExtraBelasting + r.EigenGewicht) > 2.220446049250313e-16 ? 1 : 0;
    return true;
}

BOOL HoutBalklaagBelasting_Dialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam), code = HIWORD(wParam);
    if (id >= 2011 && id <= 2014 && code == EN_SETFOCUS) {
        // Merely entering a factor field switches to the user's own factors. The selection message
        // triggers no CBN_SELCHANGE, so the numbers on screen remain as the starting point for
        // editing.
        Kies(m_hWnd, IDC_HOUT_BL_BETROUWBAARHEID, 3);
    } else if (id == IDC_HOUT_BL_BETROUWBAARHEID && code == CBN_SELCHANGE) {
        ZetFactorenBetrouwbaarheidsklasse();
    } else if (id == IDC_HOUT_BL_EG_AUTO && code == BN_CLICKED) {
        UpdateData(TRUE);
        ::EnableWindow(::GetDlgItem(m_hWnd, IDC_HOUT_BL_EIGENGEWICHT), !m_bEigenGewichtAuto);
        // Switching on replaces the number in the field by the calculated weight; switching off
        // leaves the last number there for the user to edit.
        if (m_bEigenGewichtAuto) {
            BerekenEigenGewicht();
            UpdateData(FALSE);
        }
    } else if (id == IDC_HOUT_BL_EIGEN_FACTOREN && code == 0) {
        // A menu choice arrives with notification code 0. OnRButtonUp consults this flag for the
        // check mark in the popup.
        m_bEigenFactoren = !m_bEigenFactoren;
        Kies(m_hWnd, IDC_HOUT_BL_BETROUWBAARHEID, 3);
    }
    return Hout_Dialog::OnCommand(wParam, lParam);
}

BOOL HoutBalklaagBelasting_Dialog::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* n = reinterpret_cast<const NMHDR*>(lParam);
    // -2 is NM_CLICK; NMHDR holds the code unsigned, hence the cast. The click is reported with
    // the parent window as a change of input, and the base class still gets the notification.
    if (n && static_cast<int>(n->code) == -2) {
        HWND ouder = ::GetParent(m_hWnd);
        InvoerGewijzigd(ouder, static_cast<int>(n->idFrom), n->hwndFrom, 0, 0);
    }
    return Hout_Dialog::OnNotify(wParam, lParam, result);
}

BOOL HoutBalklaagBelasting_Dialog::OnWndMsg(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (msg == WM_RBUTTONUP) {
        // The casts to SHORT keep the sign of the coordinates: a low word of 0xFFFF is -1, not
        // 65535. The message ends here with result 0 and does not reach the base class.
        OnRButtonUp(static_cast<UINT>(wParam), POINT{static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam))});
        if (result) *result = 0;
        return TRUE;
    }
    return Hout_Dialog::OnWndMsg(msg, wParam, lParam, result);
}

void HoutBalklaagBelasting_Dialog::OnRButtonUp(UINT, POINT punt) {
    CMenu menu;
    if (!menu.LoadMenu(HOUT_MENU_BELASTING)) return;
    // The popup belongs to menu and goes with it, so it must not be deleted separately.
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup) return;
    if (popup->GetMenuState(IDC_HOUT_BL_EIGEN_FACTOREN, MF_BYCOMMAND) != 0 && m_bEigenFactoren)
        popup->CheckMenuItem(IDC_HOUT_BL_EIGEN_FACTOREN, MF_BYCOMMAND | MF_CHECKED);
    UpdateData(TRUE);
    ::ClientToScreen(m_hWnd, &punt);
    // Needs screen coordinates, hence the conversion of punt above. With this page as owner the
    // choice comes back through OnCommand.
    popup->TrackPopupMenu(TPM_LEFTALIGN, punt.x, punt.y, this);
}

// ---- templates -------------------------------------------------------------------------------------

void HoutBalklaag_RegistreerSjablonen() {
    // The window model takes its templates from code; positions are this library's own.
    if (win32::FindDialogTemplate(MAKEINTRESOURCE(HOUT_BL_SJABLOON_ALGEMEEN))) return;
    // The check above makes repeated calls harmless. It looks at the general page alone, which is
    // enough because both templates are registered in the same call.
    const DWORD edit = WS_TABSTOP, lijst = CBS_DROPDOWNLIST | WS_TABSTOP, vink = BS_AUTOCHECKBOX | WS_TABSTOP;
    {
        win32::DialogTemplate t;
        t.cx = 520;
        t.cy = 260;
        t.style = WS_CHILD;
        int y = 10;
        // Ten edits, 20 units apart: the first at y = 10, the last at 190. The order of the items
        // in a dialog template is also the tab order.
        for (int id : {IDC_HOUT_BL_OVERSPANNING, IDC_HOUT_BL_VLOERBREEDTE, IDC_HOUT_BL_OPLEGLENGTE, IDC_HOUT_BL_HOH,
                       IDC_HOUT_BL_BREEDTE, IDC_HOUT_BL_HOOGTE, IDC_HOUT_BL_GRENS_BIJKOMEND, IDC_HOUT_BL_GRENS_EIND,
                       IDC_HOUT_BL_BESCHOTDIKTE, IDC_HOUT_BL_EIBESCHOT}) {
            t.controls.push_back(QnSjabloonItem("Edit", id, edit, 150, y, 60, 14));
            y += 20;
        }
        y = 10;
        for (int id : {IDC_HOUT_BL_KLASSE_BALK, IDC_HOUT_BL_KLASSE_BESCHOT, IDC_HOUT_BL_KLIMAATKLASSE}) {
            t.controls.push_back(QnSjabloonItem("ComboBox", id, lijst, 330, y, 120, 100));
            y += 20;
        }
        // y is not reset, so the switches continue below the three combos, from y = 70 on.
        for (int id : {IDC_HOUT_BL_ONTWERP_B, IDC_HOUT_BL_ONTWERP_H, IDC_HOUT_BL_KRUIP, IDC_HOUT_BL_TRILLING}) {
            t.controls.push_back(QnSjabloonItem("Button", id, vink, 330, y, 160, 14));
            y += 20;
        }
        for (int id : {1026, 1027, 1028, 1049, 1050}) t.controls.push_back(QnSjabloonItem("Static", id, 0, 10, 10, 130, 14));
        // The number must be the one the page's constructor passes to Hout_Dialog. t is moved from
        // and not used again.
        win32::RegisterDialogTemplate(MAKEINTRESOURCE(HOUT_BL_SJABLOON_ALGEMEEN), std::move(t));
    }
    {
        win32::DialogTemplate t;
        t.cx = 520;
        t.cy = 300;
        t.style = WS_CHILD;
        int y = 10;
        // The element type is written out because the list mixes named ids and plain numbers; a
        // braced list is only deduced when all its elements have one type.
        for (int id : std::initializer_list<int>{IDC_HOUT_BL_EIGENGEWICHT, IDC_HOUT_BL_EXTRA, IDC_HOUT_BL_PREP, IDC_HOUT_BL_SCHEIDINGSWANDEN,
                       IDC_HOUT_BL_PUNTLAST, IDC_HOUT_BL_PSI0, IDC_HOUT_BL_PSI2, 2011, 2012, 2013, 2014}) {
            t.controls.push_back(QnSjabloonItem("Edit", id, edit, 150, y, 60, 14));
            y += 20;
        }
        y = 10;
        for (int id : {IDC_HOUT_BL_BETROUWBAARHEID, IDC_HOUT_BL_DUUR_VERDEELD, IDC_HOUT_BL_DUUR_PUNTLAST,
                       IDC_HOUT_BL_PUNTLASTVLAK}) {
            t.controls.push_back(QnSjabloonItem("ComboBox", id, lijst, 330, y, 150, 100));
            y += 20;
        }
        for (int id : {IDC_HOUT_BL_EG_AUTO, IDC_HOUT_BL_VERDEELD_AAN, IDC_HOUT_BL_PUNTLAST_AAN}) {
            t.controls.push_back(QnSjabloonItem("Button", id, vink, 330, y, 160, 14));
            y += 20;
        }
        // The first six are the labels that OnInitDialog sets in the Symbol font; the ids in both
        // places have to agree.
        for (int id : {1033, 1035, 1034, 1036, 1026, 1022, 1051, 1052})
            t.controls.push_back(QnSjabloonItem("Static", id, 0, 10, 10, 130, 14));
        win32::RegisterDialogTemplate(MAKEINTRESOURCE(HOUT_BL_SJABLOON_BELASTING), std::move(t));
    }
}
