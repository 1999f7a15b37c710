// The arbitrary timber member: record defaults and conversion, the page container with its two
// pages, and the exports of the calling pattern.
#include "HoutWillekeurigeStaaf.h"

#include <cstdio>
#include <cstring>

#include "CQnException.h"
#include "HoutModulePatroon.h"
#include "HoutMateriaal.h"
#include "HoutTeksten.h"
#include "KrConApp.h"
#include "KrConBelastingFactoren.h"
#include "KrConModulePagina.h"
#include "QnSjabloon.h"
#include "kr_guard.h"
#include "plat_krbel_belasting.h"
#include "plat_krbel_lasten.h"
#include "plat_krgrf.h"
#include "plat_krhou.h"
#include "plat_krlib.h"

namespace {

using R = STR_HOUT_WILLEKEURIGESTAAF;

// Texts of the module (strings/hout_willekeurig.tsv).
enum : UINT {
    T_ALGEMEEN = 68650,
    T_BELASTINGEN = 68651,
    T_DOORB_OGENBLIKKELIJK = 68652,
    T_DOORB_BIJKOMEND = 68653,
    T_DOORB_NETTO = 68654,
    T_BREEDTE = 68660,  // 68660..68665: range messages of the general page in the order of adding
    T_EG = 68670,       // 68670..68689: range messages of the load page in the order of adding
};
// Item numbers taken from this named list: 0 to 2 fill the support combos, 6 to 8 the bracing
// combo and 10 to 13 the load-duration combo.
constexpr const char* kModuleTeksten = "IDTXT_HoutWillekeurigeStaaf_TXT";

// A missing item comes back as an empty text, so VoegItemToe still adds an entry and the later
// entries keep their places.
const char* ModuleTekst(int n) {
    const char* t = KRLIB_GetResTekst(KRLIB_GetTxtLib(), kModuleTeksten, n);
    return t ? t : "";
}

// The format must take exactly one double. A result over 63 characters is cut off by snprintf and
// stays terminated.
void ZetTekst(HWND pagina, int id, const char* formaat, double w) {
    char t[64];
    std::snprintf(t, sizeof t, formaat, w);
    ::SetDlgItemTextA(pagina, id, t);
}
// Counterpart of ZetTekst for whole numbers; the format must take one int, such as "%5d", which
// pads 400 to two leading spaces.
void ZetInt(HWND pagina, int id, const char* formaat, int32_t w) {
    char t[64];
    std::snprintf(t, sizeof t, formaat, w);
    ::SetDlgItemTextA(pagina, id, t);
}

void VoegItemToe(HWND combo, const char* tekst, LPARAM data) {
    // The data is attached at the index the combo reports, not at an assumed one, so it stays with
    // its text even if the list sorts its entries.
    const LRESULT i = ::SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(tekst));
    ::SendMessageA(combo, CB_SETITEMDATA, static_cast<WPARAM>(i), data);
}

// Selects the item whose item data equals the value; no match leaves the selection.
void KiesData(HWND combo, int32_t waarde) {
    // An empty list gives 0 and an error gives a negative count; in both cases the loop does not
    // run.
    const int n = static_cast<int>(::SendMessageA(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i)
        if (static_cast<int32_t>(::SendMessageA(combo, CB_GETITEMDATA, static_cast<WPARAM>(i), 0)) == waarde) {
            ::SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(i), 0);
            // The first match wins, so with duplicate data the later entries can't be selected
            // from here.
            return;
        }
}

// The item data of the selection; the value kept when nothing is selected.
int32_t GekozenData(HWND combo, int32_t vorige) {
    const LRESULT i = ::SendMessageA(combo, CB_GETCURSEL, 0, 0);
    // CB_GETCURSEL gives CB_ERR, which is -1, when nothing is selected; the caller then writes its
    // old value back unchanged.
    if (i < 0) return vorige;
    return static_cast<int32_t>(::SendMessageA(combo, CB_GETITEMDATA, static_cast<WPARAM>(i), 0));
}

// A refused value: its message, the focus on the control.
bool Geweigerd(HWND pagina, CQnException* e) {
    ::SetFocus(::GetDlgItem(pagina, static_cast<int>(e->GetTextId())));
    // The exception carries the number of the refused control as its text id, which is why the
    // focus could be set from it just before this message appears.
    e->ShowError();
    // The handler owns the caught exception, so it is released here, after its last use.
    e->Delete();
    // The fixed false lets a catch block refuse the whole page with a single return statement.
    return false;
}

// Factors of load-factor set k for a beam with only permanent, then only variable load.
void FactorenVanSet(int32_t k, double& gA, double& qA, double& gB, double& qB) {
    // The kernel writes floats while the record holds doubles, so the results pass through these
    // two. A float 1.35 widens to about 1.35000002, a tail that vanishes when the page prints two
    // decimals.
    float g = 0, q = 0;
    // The pair (10, 0) is a beam with permanent load alone; its factors become the _a pair.
    KRBEL_BepaalBelastingFactorenLiggerOpTweeSteunpunten(k, 10.0, 0.0, &g, &q);
    gA = g;
    qA = q;
    // Cleared so that the second call can't inherit a factor from the first one.
    g = q = 0;
    // The pair (0, 10) is variable load alone; its factors become the _b pair.
    KRBEL_BepaalBelastingFactorenLiggerOpTweeSteunpunten(k, 0.0, 10.0, &g, &q);
    gB = g;
    qB = q;
}

}  // namespace

// ---- record --------------------------------------------------------------------------------------

extern "C" {

// Writes the starting values of a new member. Fields not assigned below, such as KruipOptie and
// Uitvoerkeuze, keep what the caller had in them. The result is 1 with or without a record, so it
// does not tell whether anything was filled in.
int32_t HoutWillekeurigeStaaf_Initdata(STR_HOUT_WILLEKEURIGESTAAF* r, int32_t referentiePeriode) {
    return KrGuard(int32_t{1}, [&]() -> int32_t {
        if (!r) return 1;
        // The first value becomes the limit on the final deflection, the second the limit on the
        // additional deflection.
        float e1 = 0, e2 = 0;
        KRBEL_VertVerplEisen(2, &e1, &e2);
        double mf = 0, f1 = 0, f2 = 0, f3 = 0, f4 = 0;
        GetDefaultBelastingFactoren(3, &mf, &f1, &f2, &f3, &f4);
        // The code of the default strength class depends on the standard in force: 152 under
        // standard 1, 2 under the others. It is a code and not a position in the list, so the page
        // looks it up with KiesData.
        r->SterkteKlasse = KRLIB_GetNormLast() == 1 ? 152 : 2;
        r->Referentieperiode = referentiePeriode;
        r->KlimaatKlasse = 0;
        r->Breedte = 71;
        r->Hoogte = 171;
        r->SysteemLengte = 4000;
        r->OngesteundeLengte = 2000;
        r->GrensBijkomend = e2;
        r->FactorSet = 2;
        r->StabiliteitsVerband = 0;
        // Code 0 at both ends means two rollers, which the buckling-length rule takes as a roller
        // and a hinge.
        r->OpleggingLinks = 0;
        r->OpleggingRechts = 0;
        r->GrensEind = e1;
        // Downward loads are negative in the record, and the load page accepts no distributed load
        // or point load above 0.
        r->QLastPermanent = r->QLastVeranderlijk = -0.5;
        r->Psi0Bgt = 0.4;
        const int16_t norm = KRLIB_GetNormLast();
        if (norm == 4) {
            r->Psi0 = 0.7;
            r->Psi2 = 0.3;
        } else {
            // Standards other than 4 come here. Standard 2 gets 0.4 for Psi0 and the rest get 0.7;
            // Psi2 is 0.3 everywhere.
            r->Psi2 = 0.3;
            r->Psi0 = norm == 2 ? 0.4 : 0.7;
        }
        r->PuntlastPermanent = 0.0;
        r->PuntlastVeranderlijk = -3.0;
        // Half of the default system length of 4000, so the point load starts at mid-span.
        r->AfstandPuntlast = 2000;
        r->NormaalkrachtPermanent = r->NormaalkrachtVeranderlijk = 0.0;
        r->MomentLinksPermanent = r->MomentRechtsPermanent = 0.0;
        r->MomentLinksVeranderlijk = r->MomentRechtsVeranderlijk = 0.0;
        // Standards 4 and 2 use the four separate gammas, standard 1 the older triple. For any
        // other standard both groups stay as the caller left them.
        if (norm == 4 || norm == 2) {
            r->GammaG_a = f2;
            r->GammaQ_a = f4;
            r->GammaG_b = f1;
            r->GammaQ_b = f4;
        } else if (norm == 1) {
            // The order is the permanent factor of the first combination, that of the second, then
            // the variable factor shared by both. HaalGegevensOp of the load page writes the
            // triple in the same order.
            r->FactorenOud[0] = f2;
            r->FactorenOud[1] = f1;
            r->FactorenOud[2] = f4;
        }
        // This step comes after the reference period has been stored, because the class is derived
        // from that field.
        r->BelastingduurKlasse = KRHOUT_BepaalBelastingduurKlasse(2, 1, 3, 2, r->Referentieperiode,
                                                                  static_cast<int16_t>(static_cast<uint16_t>(norm)));
        return 1;
    });
}

// Carries a record over to another standard: the source is copied whole, then the fields that
// depend on the standard are adapted in the copy. The result is 0 on every path, including a null
// pointer.
int32_t HoutWillekeurigeStaaf_ConvertData(int32_t, int16_t norm, const STR_HOUT_WILLEKEURIGESTAAF* bron,
                                          STR_HOUT_WILLEKEURIGESTAAF* doel) {
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        if (!bron || !doel) return 0;
        // Source and target may be the same record, which is then converted in place; memmove also
        // copes with records that partly overlap.
        if (bron != doel) std::memmove(doel, bron, sizeof *doel);
        Conversie_Sterkteklasse_ConHout(norm, &doel->SterkteKlasse);
        // Under standards 4 and 2 the psi factors are replaced even if the user had typed others;
        // under another standard they stay as stored.
        if (norm == 4) {
            doel->Psi0 = 0.7;
            doel->Psi2 = 0.3;
        } else if (norm == 2) {
            doel->Psi0 = 0.4;
            doel->Psi2 = 0.3;
        }
        // Sets 1 to 3 are standard sets, so their gammas are fetched again. Set 4 holds the user's
        // own factors: a GammaG_a of 1.30 stored with set 4 is still 1.30 afterwards.
        if (doel->FactorSet >= 1 && doel->FactorSet <= 3) {
            double mf = 0, f1 = 0, f2 = 0, f3 = 0, f4 = 0;
            GetDefaultBelastingFactoren(doel->FactorSet, &mf, &f1, &f2, &f3, &f4);
            doel->GammaG_a = f2;
            doel->GammaQ_a = f4;
            doel->GammaG_b = f1;
            doel->GammaQ_b = f4;
        }
        return 0;
    });
}

}  // extern "C"

// ---- general page --------------------------------------------------------------------------------

HoutWillekeurigeStaafAlgemeen_Dialog::HoutWillekeurigeStaafAlgemeen_Dialog()
    : Hout_Dialog(HOUT_WS_SJABLOON_ALGEMEEN, nullptr) {}

// Only the three check boxes travel through UpdateData. The edits and combos are handled by
// ToonGegevens and HaalGegevensOp, so UpdateData alone does not move them.
void HoutWillekeurigeStaafAlgemeen_Dialog::DoDataExchange(CDataExchange* dx) {
    DDX_Check(dx, IDC_HOUT_WS_ONTWERP_B, m_bOntwerpBreedte);
    DDX_Check(dx, IDC_HOUT_WS_ONTWERP_H, m_bOntwerpHoogte);
    DDX_Check(dx, IDC_HOUT_WS_KRUIP, m_bKruip);
}

BOOL HoutWillekeurigeStaafAlgemeen_Dialog::OnInitDialog() {
    Hout_Dialog::OnInitDialog();
    // The order is tied to the message numbers: entry i gets text T_BREEDTE + i, so
    // IDC_HOUT_WS_GRENS_BIJKOMEND at i = 4 gets 68664. Moving an id means moving its limits and
    // its text too.
    const int ids[6] = {IDC_HOUT_WS_BREEDTE, IDC_HOUT_WS_HOOGTE, IDC_HOUT_WS_LENGTE,
                        IDC_HOUT_WS_ONGESTEUND, IDC_HOUT_WS_GRENS_BIJKOMEND, IDC_HOUT_WS_GRENS_EIND};
    // The last two ranges are fractions of the span: 0.001 to 0.01 allows 4 to 40 mm on a length
    // of 4000 mm.
    const double min[6] = {1, 1, 200, 200, 0.001, 0.001}, max[6] = {1000, 9999, 99999, 99999, 0.01, 0.01};
    for (int i = 0; i < 6; ++i) VoegValidatieToe(ids[i], min[i], max[i], Hout_String(T_BREEDTE + i));
    BouwValidatieIndex();
    HWND w = m_hWnd;
    // The lists must be filled before the container calls ToonGegevens, since KiesData can only
    // select an entry that exists.
    VulSterkteKlasseCombo(::GetDlgItem(w, IDC_HOUT_WS_STERKTEKLASSE), true);
    VulKlimaatKlasseCombo(::GetDlgItem(w, IDC_HOUT_WS_KLIMAATKLASSE));
    for (int i = 0; i < 3; ++i) {
        // The item data equals the record's code, while the text number for bracing is shifted by
        // 6: code 2 shows item 8.
        VoegItemToe(::GetDlgItem(w, IDC_HOUT_WS_VERBAND), ModuleTekst(6 + i), i);
        VoegItemToe(::GetDlgItem(w, IDC_HOUT_WS_OPLEGGING_LINKS), ModuleTekst(i), i);
        VoegItemToe(::GetDlgItem(w, IDC_HOUT_WS_OPLEGGING_RECHTS), ModuleTekst(i), i);
    }
    // KiesData leaves the selection alone when it finds no match, so a record with an unknown code
    // shows the first entry, and that code 0 is what is read back.
    for (int id : {IDC_HOUT_WS_VERBAND, IDC_HOUT_WS_OPLEGGING_LINKS, IDC_HOUT_WS_OPLEGGING_RECHTS})
        ::SendMessageA(::GetDlgItem(w, id), CB_SETCURSEL, 0, 0);
    return TRUE;
}

void HoutWillekeurigeStaafAlgemeen_Dialog::ToonGegevens() {
    // Without a window there are no controls to fill, and without a container no record to take
    // the values from.
    if (!m_pContainer || !m_hWnd) return;
    const R& r = m_pContainer->m_Record;
    HWND w = m_hWnd;
    ZetInt(w, IDC_HOUT_WS_BREEDTE, "%3d", r.Breedte);
    ZetInt(w, IDC_HOUT_WS_HOOGTE, "%3d", r.Hoogte);
    ZetInt(w, IDC_HOUT_WS_LENGTE, "%5d", r.SysteemLengte);
    ZetInt(w, IDC_HOUT_WS_ONGESTEUND, "%5d", r.OngesteundeLengte);
    // Three decimals are shown, so a limit of 0.0033 appears as 0.003.
    ZetTekst(w, IDC_HOUT_WS_GRENS_BIJKOMEND, "%5.3f", r.GrensBijkomend);
    ZetTekst(w, IDC_HOUT_WS_GRENS_EIND, "%5.3f", r.GrensEind);
    // Only the member is set here; the UpdateData(FALSE) at the end puts it in the check box,
    // together with both design boxes.
    m_bKruip = r.KruipOptie != 0;
    KiesData(::GetDlgItem(w, IDC_HOUT_WS_STERKTEKLASSE), r.SterkteKlasse);
    KiesData(::GetDlgItem(w, IDC_HOUT_WS_KLIMAATKLASSE), r.KlimaatKlasse);
    KiesData(::GetDlgItem(w, IDC_HOUT_WS_VERBAND), r.StabiliteitsVerband);
    KiesData(::GetDlgItem(w, IDC_HOUT_WS_OPLEGGING_LINKS), r.OpleggingLinks);
    KiesData(::GetDlgItem(w, IDC_HOUT_WS_OPLEGGING_RECHTS), r.OpleggingRechts);
    UpdateData(FALSE);
}

// Reads the page straight into the container's record. On a refused field it stops with false:
// fields read before it have already been replaced, those after it keep their old values.
bool HoutWillekeurigeStaafAlgemeen_Dialog::HaalGegevensOp() {
    if (!m_pContainer || !m_hWnd) return false;
    // Brings the check boxes into their members; m_bKruip is needed at the end of this method.
    UpdateData(TRUE);
    R& r = m_pContainer->m_Record;
    try {
        HaalIntOp(r.Breedte, IDC_HOUT_WS_BREEDTE);
        HaalIntOp(r.Hoogte, IDC_HOUT_WS_HOOGTE);
        HaalIntOp(r.SysteemLengte, IDC_HOUT_WS_LENGTE);
        HaalIntOp(r.OngesteundeLengte, IDC_HOUT_WS_ONGESTEUND);
        // Under 4-byte packing a double in the record has no guaranteed 8-byte alignment, so a
        // local goes by reference and the result is copied back.
        double g = r.GrensBijkomend;
        HaalDoubleOp(g, IDC_HOUT_WS_GRENS_BIJKOMEND);
        r.GrensBijkomend = g;
        // Loaded again with the second limit, so the first limit can't slip into it.
        g = r.GrensEind;
        HaalDoubleOp(g, IDC_HOUT_WS_GRENS_EIND);
        r.GrensEind = g;
    } catch (CQnException* e) {
        return Geweigerd(m_hWnd, e);
    }
    HWND w = m_hWnd;
    // The combos are read after all edits have been accepted; one without a selection keeps the
    // value in the record.
    r.SterkteKlasse = GekozenData(::GetDlgItem(w, IDC_HOUT_WS_STERKTEKLASSE), r.SterkteKlasse);
    r.KlimaatKlasse = GekozenData(::GetDlgItem(w, IDC_HOUT_WS_KLIMAATKLASSE), r.KlimaatKlasse);
    r.StabiliteitsVerband = GekozenData(::GetDlgItem(w, IDC_HOUT_WS_VERBAND), r.StabiliteitsVerband);
    r.OpleggingLinks = GekozenData(::GetDlgItem(w, IDC_HOUT_WS_OPLEGGING_LINKS), r.OpleggingLinks);
    r.OpleggingRechts = GekozenData(::GetDlgItem(w, IDC_HOUT_WS_OPLEGGING_RECHTS), r.OpleggingRechts);
    r.KruipOptie = m_bKruip ? 1 : 0;
    return true;
}

// A ticked box closes the width field, because the width is then the design's to choose.
// UpdateData comes first, as the member still holds the state from before the click. NaOntwerp
// also calls this to open the field again.
void HoutWillekeurigeStaafAlgemeen_Dialog::OnOntwerpBreedte() {
    UpdateData(TRUE);
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_HOUT_WS_BREEDTE), m_bOntwerpBreedte ? FALSE : TRUE);
}

void HoutWillekeurigeStaafAlgemeen_Dialog::OnOntwerpHoogte() {
    UpdateData(TRUE);
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_HOUT_WS_HOOGTE), m_bOntwerpHoogte ? FALSE : TRUE);
}

BOOL HoutWillekeurigeStaafAlgemeen_Dialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    // A page without a parent reports to a null window handle.
    CWnd* ouder = GetParent();
    InvoerGewijzigd(ouder ? ouder->m_hWnd : nullptr, LOWORD(wParam), reinterpret_cast<HWND>(lParam), HIWORD(wParam),
                    0);
    // BN_CLICKED is 0, a value other commands can carry too, so the control's id is tested as
    // well.
    if (HIWORD(wParam) == BN_CLICKED) {
        if (LOWORD(wParam) == IDC_HOUT_WS_ONTWERP_B) OnOntwerpBreedte();
        if (LOWORD(wParam) == IDC_HOUT_WS_ONTWERP_H) OnOntwerpHoogte();
    }
    // The common handler has run already: the dialog's own handling without it.
    return CBCGPDialog::OnCommand(wParam, lParam);
}

// ---- load page -----------------------------------------------------------------------------------

namespace {
// The load page's validated controls in the order of adding, with their ranges.
struct BelastingRij {
    int id;
    // Both limits are doubles, also for the distance, which is read as a whole number.
    double min, max;
};
// Row i goes with message T_EG + i, so row 0 uses 68670 and row 19 uses 68689. Distributed and
// point loads end at 0, which refuses upward loads; normal forces and moments may have either
// sign. With fewer than twenty rows the rest would be zero-filled and the loop in OnInitDialog
// would register control 0.
constexpr BelastingRij kBelastingRijen[20] = {
    {IDC_HOUT_WS_FACTOR_EG, 0.0099, 9.99},      {IDC_HOUT_WS_FACTOR_VERBEL, 0.0099, 9.99},
    {IDC_HOUT_WS_FACTOR_EG_COMB, 0.0099, 9.99}, {IDC_HOUT_WS_Q_PERM, -99.9, 0},
    {IDC_HOUT_WS_Q_VER, -99.9, 0},              {IDC_HOUT_WS_PSI0, 0, 1},
    {IDC_HOUT_WS_PSI2, 0, 1},                   {IDC_HOUT_WS_GAMMA_G_A, 0.0099, 9.99},
    {IDC_HOUT_WS_GAMMA_Q_A, 0.0099, 9.99},      {IDC_HOUT_WS_GAMMA_G_B, 0.0099, 9.99},
    {IDC_HOUT_WS_GAMMA_Q_B, 0.0099, 9.99},      {IDC_HOUT_WS_F_PERM, -999.9, 0},
    {IDC_HOUT_WS_F_VER, -999.9, 0},             {IDC_HOUT_WS_AFSTAND, 0, 99999.9},
    {IDC_HOUT_WS_N_PERM, -9999.9, 9999.9},      {IDC_HOUT_WS_N_VER, -9999.9, 9999.9},
    {IDC_HOUT_WS_ML_PERM, -999.9, 999.9},       {IDC_HOUT_WS_ML_VER, -999.9, 999.9},
    {IDC_HOUT_WS_MR_PERM, -999.9, 999.9},       {IDC_HOUT_WS_MR_VER, -999.9, 999.9},
};
}  // namespace

HoutWillekeurigeStaafBelasting_Dialog::HoutWillekeurigeStaafBelasting_Dialog()
    : Hout_Dialog(HOUT_WS_SJABLOON_BELASTING, nullptr) {}

// Nothing is exchanged here: this page has no bound members, and its values go through ZetTekst,
// ZetInt and the read calls.
void HoutWillekeurigeStaafBelasting_Dialog::DoDataExchange(CDataExchange*) {}

BOOL HoutWillekeurigeStaafBelasting_Dialog::OnInitDialog() {
    Hout_Dialog::OnInitDialog();
    // The position in this list plus one is the record's FactorSet, so the order of its entries
    // matters.
    VulBetrouwbaarheidsklasseCombo(::GetDlgItem(m_hWnd, IDC_HOUT_WS_BETROUWBAARHEID));
    for (int i = 0; i < 20; ++i)
        VoegValidatieToe(kBelastingRijen[i].id, kBelastingRijen[i].min, kBelastingRijen[i].max,
                         Hout_String(T_EG + i));
    BouwValidatieIndex();
    // In the Symbol font Latin letters appear as Greek ones, so a label holding "g" is drawn as
    // gamma.
    for (int id : {1033, 1035, 1034, 1036, 1026, 1022}) krg_ChangeFont(m_hWnd, id, "Symbol", 0);
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_HOUT_WS_AFSTAND_TOON), FALSE);
    // The load-duration classes in code order; the template of the stand-in holds no items.
    HWND duur = ::GetDlgItem(m_hWnd, IDC_HOUT_WS_DUURKLASSE);
    // Position and class code are both i, which lets ToonGegevens select by position without a
    // search.
    for (int i = 0; i < 4; ++i) VoegItemToe(duur, ModuleTekst(10 + i), i);
    return TRUE;
}

void HoutWillekeurigeStaafBelasting_Dialog::ToonGegevens() {
    if (!m_pContainer || !m_hWnd) return;
    const R& r = m_pContainer->m_Record;
    HWND w = m_hWnd;
    ZetTekst(w, IDC_HOUT_WS_Q_PERM, "%4.2f", r.QLastPermanent);
    ZetTekst(w, IDC_HOUT_WS_Q_VER, "%4.2f", r.QLastVeranderlijk);
    ZetTekst(w, IDC_HOUT_WS_PSI0, "%3.2f", r.Psi0);
    ZetTekst(w, IDC_HOUT_WS_PSI2, "%3.2f", r.Psi2);
    ZetTekst(w, IDC_HOUT_WS_F_PERM, "%5.2f", r.PuntlastPermanent);
    ZetTekst(w, IDC_HOUT_WS_F_VER, "%5.2f", r.PuntlastVeranderlijk);
    ZetTekst(w, IDC_HOUT_WS_N_PERM, "%5.2f", r.NormaalkrachtPermanent);
    ZetTekst(w, IDC_HOUT_WS_N_VER, "%5.2f", r.NormaalkrachtVeranderlijk);
    ZetTekst(w, IDC_HOUT_WS_ML_PERM, "%5.2f", r.MomentLinksPermanent);
    ZetTekst(w, IDC_HOUT_WS_MR_PERM, "%5.2f", r.MomentRechtsPermanent);
    ZetTekst(w, IDC_HOUT_WS_ML_VER, "%5.2f", r.MomentLinksVeranderlijk);
    ZetTekst(w, IDC_HOUT_WS_MR_VER, "%5.2f", r.MomentRechtsVeranderlijk);
    // The distance appears twice: in the disabled copy and in the field that can be edited.
    ZetInt(w, IDC_HOUT_WS_AFSTAND_TOON, "%5d", r.AfstandPuntlast);
    ZetInt(w, IDC_HOUT_WS_AFSTAND, "%5d", r.AfstandPuntlast);
    // The stored gammas are written before the set is evaluated. With set 4 they stay on screen;
    // with sets 1 to 3 the call at the end replaces them by the factors of that set.
    ZetTekst(w, IDC_HOUT_WS_GAMMA_G_A, "%4.2f", r.GammaG_a);
    ZetTekst(w, IDC_HOUT_WS_GAMMA_Q_A, "%4.2f", r.GammaQ_a);
    ZetTekst(w, IDC_HOUT_WS_GAMMA_G_B, "%4.2f", r.GammaG_b);
    ZetTekst(w, IDC_HOUT_WS_GAMMA_Q_B, "%4.2f", r.GammaQ_b);
    ::SendMessageA(::GetDlgItem(w, IDC_HOUT_WS_DUURKLASSE), CB_SETCURSEL, static_cast<WPARAM>(r.BelastingduurKlasse), 0);
    ::SendMessageA(::GetDlgItem(w, IDC_HOUT_WS_BETROUWBAARHEID), CB_SETCURSEL, static_cast<WPARAM>(r.FactorSet - 1), 0);
    BepaalBelastingFactoren();
}

// Puts the factors of the chosen set into the four gamma edits. The record is not touched here; it
// receives them when HaalGegevensOp reads the page.
void HoutWillekeurigeStaafBelasting_Dialog::BepaalBelastingFactoren() {
    HWND combo = ::GetDlgItem(m_hWnd, IDC_HOUT_WS_BETROUWBAARHEID);
    // Entry 1 is set 2. Nothing selected gives -1 + 1 = 0, which the range test below catches.
    int k = static_cast<int>(::SendMessageA(combo, CB_GETCURSEL, 0, 0)) + 1;
    // Set 4 means own factors, so the numbers in the edits must not be overwritten.
    if (k == 4) return;
    // A stored FactorSet outside the list ends up here and falls back to set 2, with the selection
    // moved along so that screen and factors agree.
    if (k < 1 || k > 4) {
        ::SendMessageA(combo, CB_SETCURSEL, 1, 0);
        k = 2;
    }
    double gA = 0, qA = 0, gB = 0, qB = 0;
    FactorenVanSet(k, gA, qA, gB, qB);
    ZetTekst(m_hWnd, IDC_HOUT_WS_GAMMA_G_A, "%4.2f", gA);
    ZetTekst(m_hWnd, IDC_HOUT_WS_GAMMA_Q_A, "%4.2f", qA);
    ZetTekst(m_hWnd, IDC_HOUT_WS_GAMMA_G_B, "%4.2f", gB);
    ZetTekst(m_hWnd, IDC_HOUT_WS_GAMMA_Q_B, "%4.2f", qB);
    UpdateData(TRUE);
}

// Takes the distance into the record while the user types and repeats it in the disabled copy.
// HaalIntOp may throw; the copy then keeps the previous number, and the caller has to catch the
// exception.
void HoutWillekeurigeStaafBelasting_Dialog::OnAfstandGewijzigd() {
    if (!m_pContainer) return;
    R& r = m_pContainer->m_Record;
    HaalIntOp(r.AfstandPuntlast, IDC_HOUT_WS_AFSTAND);
    ZetInt(m_hWnd, IDC_HOUT_WS_AFSTAND_TOON, "%5d", r.AfstandPuntlast);
}

BOOL HoutWillekeurigeStaafBelasting_Dialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam), code = HIWORD(wParam);
    // Entering any of the four gamma edits switches to own factors, so typed values are not
    // replaced by those of a standard set. The test relies on the four ids being consecutive.
    // CB_SETCURSEL sends no CBN_SELCHANGE, so BepaalBelastingFactoren does not run because of it.
    if (id >= IDC_HOUT_WS_GAMMA_G_A && id <= IDC_HOUT_WS_GAMMA_Q_B && code == EN_SETFOCUS)
        ::SendMessageA(::GetDlgItem(m_hWnd, IDC_HOUT_WS_BETROUWBAARHEID), CB_SETCURSEL, 3, 0);
    CWnd* ouder = GetParent();
    InvoerGewijzigd(ouder ? ouder->m_hWnd : nullptr, id, reinterpret_cast<HWND>(lParam), code, 0);
    // Only a choice made by the user arrives as CBN_SELCHANGE; ToonGegevens therefore calls
    // BepaalBelastingFactoren itself.
    if (id == IDC_HOUT_WS_BETROUWBAARHEID && code == CBN_SELCHANGE) BepaalBelastingFactoren();
    if (id == IDC_HOUT_WS_AFSTAND && code == EN_CHANGE) {
        // A refused distance is shown here; the read-back refuses it again.
        try {
            OnAfstandGewijzigd();
        } catch (CQnException* e) {
            // No message appears at this point, since a number being typed can be out of range for
            // a moment.
            e->Delete();
        }
    }
    return CBCGPDialog::OnCommand(wParam, lParam);
}

// Reads the load page into the record, with the same stop at the first refused field as on the
// general page.
bool HoutWillekeurigeStaafBelasting_Dialog::HaalGegevensOp() {
    if (!m_pContainer || !m_hWnd) return false;
    UpdateData(TRUE);
    R& r = m_pContainer->m_Record;
    // The span comes from the record, not from the screen, so the general page has to be read
    // first; the container keeps to that order.
    const double L = r.SysteemLengte;
    // The point load must lie on the member: with a span of 4000 the distance may run from 0 to
    // 4000, narrower than the range set at the start.
    for (int id : {IDC_HOUT_WS_AFSTAND, IDC_HOUT_WS_AFSTAND_TOON}) WijzigValidatie(id, 0.0, L, "");
    try {
        // The record's doubles are packed: read by value, stored back.
        auto lees = [&](double veld, int id) {
            // The parameter is a copy of the old value, so the reference handed on points to an
            // ordinary local double.
            HaalDoubleOp(veld, id);
            return veld;
        };
        r.QLastPermanent = lees(r.QLastPermanent, IDC_HOUT_WS_Q_PERM);
        r.QLastVeranderlijk = lees(r.QLastVeranderlijk, IDC_HOUT_WS_Q_VER);
        r.Psi0 = lees(r.Psi0, IDC_HOUT_WS_PSI0);
        r.Psi2 = lees(r.Psi2, IDC_HOUT_WS_PSI2);
        r.PuntlastPermanent = lees(r.PuntlastPermanent, IDC_HOUT_WS_F_PERM);
        r.PuntlastVeranderlijk = lees(r.PuntlastVeranderlijk, IDC_HOUT_WS_F_VER);
        r.NormaalkrachtPermanent = lees(r.NormaalkrachtPermanent, IDC_HOUT_WS_N_PERM);
        r.NormaalkrachtVeranderlijk = lees(r.NormaalkrachtVeranderlijk, IDC_HOUT_WS_N_VER);
        r.MomentLinksPermanent = lees(r.MomentLinksPermanent, IDC_HOUT_WS_ML_PERM);
        r.MomentRechtsPermanent = lees(r.MomentRechtsPermanent, IDC_HOUT_WS_MR_PERM);
        r.MomentLinksVeranderlijk = lees(r.MomentLinksVeranderlijk, IDC_HOUT_WS_ML_VER);
        r.MomentRechtsVeranderlijk = lees(r.MomentRechtsVeranderlijk, IDC_HOUT_WS_MR_VER);
        HaalIntOp(r.AfstandPuntlast, IDC_HOUT_WS_AFSTAND);
        // The reverse of the FactorSet - 1 in ToonGegevens: entry 3 is stored as set 4.
        r.FactorSet = static_cast<int32_t>(::SendMessageA(::GetDlgItem(m_hWnd, IDC_HOUT_WS_BETROUWBAARHEID), CB_GETCURSEL, 0, 0)) + 1;
        r.GammaG_a = lees(r.GammaG_a, IDC_HOUT_WS_GAMMA_G_A);
        r.GammaQ_a = lees(r.GammaQ_a, IDC_HOUT_WS_GAMMA_Q_A);
        r.GammaG_b = lees(r.GammaG_b, IDC_HOUT_WS_GAMMA_G_B);
        r.GammaQ_b = lees(r.GammaQ_b, IDC_HOUT_WS_GAMMA_Q_B);
    } catch (CQnException* e) {
        return Geweigerd(m_hWnd, e);
    }
    // Three fixed numbers, independent of the gammas read above and written only once the edits
    // have been accepted.
    r.FactorenOud[0] = 1.35;
    r.FactorenOud[1] = 1.2;
    r.FactorenOud[2] = 1.5;
    // The position is itself the class code, 0 to 3, because OnInitDialog added the entries in
    // code order.
    const LRESULT duur = ::SendMessageA(::GetDlgItem(m_hWnd, IDC_HOUT_WS_DUURKLASSE), CB_GETCURSEL, 0, 0);
    r.BelastingduurKlasse = static_cast<int32_t>(duur);
    return true;
}

// ---- container -----------------------------------------------------------------------------------

HoutWillekeurigeStaaf_Dialog::HoutWillekeurigeStaaf_Dialog(CWnd* ouder) : GenericDialogPageContainer(ouder) {
    // The record has no initialiser of its own. Clearing it as bytes also zeroes the reserved
    // areas, which travel along whenever the record is copied whole.
    std::memset(&m_Record, 0, sizeof m_Record);
}

HoutWillekeurigeStaaf_Dialog::~HoutWillekeurigeStaaf_Dialog() {
    // Both pointers are null when no window was ever made and again after OnDestroy, so deleting
    // them here can't free a page twice.
    delete m_pAlgemeen;
    delete m_pBelasting;
}

// Returns a reference to the one shared pointer, so the same call serves to read and to assign it:
// CreateDialog sets it and PostNcDestroy clears it.
HoutWillekeurigeStaaf_Dialog*& HoutWillekeurigeStaaf_Dialog::Open() {
    static HoutWillekeurigeStaaf_Dialog* open = nullptr;
    return open;
}

BOOL HoutWillekeurigeStaaf_Dialog::OnInitDialog() {
    GenericDialogPageContainer::OnInitDialog();
    m_pAlgemeen = new HoutWillekeurigeStaafAlgemeen_Dialog;
    // Each page gets its container before it is added, because its ToonGegevens and HaalGegevensOp
    // do nothing without one.
    m_pAlgemeen->m_pContainer = this;
    m_pBelasting = new HoutWillekeurigeStaafBelasting_Dialog;
    m_pBelasting->m_pContainer = this;
    AddPage(m_pAlgemeen, HOUT_WS_SJABLOON_ALGEMEEN, Hout_String(T_ALGEMEEN), this, 0);
    AddPage(m_pBelasting, HOUT_WS_SJABLOON_BELASTING, Hout_String(T_BELASTINGEN), this, 0);
    // Filling comes after AddPage, as ToonGegevens returns at once for a page without a window.
    m_pAlgemeen->ToonGegevens();
    m_pBelasting->ToonGegevens();
    if (m_pAlgemeen->m_hWnd) {
        HWND w = m_pAlgemeen->m_hWnd;
        ::ShowWindow(::GetDlgItem(w, IDC_HOUT_WS_KRUIP), SW_SHOW);
        ::EnableWindow(::GetDlgItem(w, IDC_HOUT_WS_KRUIP), TRUE);
        ::SetDlgItemTextA(w, IDC_HOUT_WS_LABEL_BIJKOMEND,
                        Hout_String(KRLIB_GetNormLast() == 4 ? T_DOORB_OGENBLIKKELIJK : T_DOORB_BIJKOMEND));
        ::SetDlgItemTextA(w, IDC_HOUT_WS_LABEL_EIND, Hout_String(T_DOORB_NETTO));
    }
    UpdateData(FALSE);
    return TRUE;
}

BOOL HoutWillekeurigeStaaf_Dialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    return GenericDialogPageContainer::OnCommand(wParam, lParam);
}

void HoutWillekeurigeStaaf_Dialog::OnDestroy() {
    for (Hout_Dialog** p : {reinterpret_cast<Hout_Dialog**>(&m_pAlgemeen), reinterpret_cast<Hout_Dialog**>(&m_pBelasting)}) {
        // Skips a page that was never made, for instance when the window goes before OnInitDialog
        // has created it.
        if (!*p) continue;
        // The window is destroyed while its C++ object still exists, so messages sent during
        // destruction reach a live object.
        if ((*p)->m_hWnd) (*p)->DestroyWindow();
        delete *p;
        *p = nullptr;
    }
    GenericDialogPageContainer::OnDestroy();
}

// The last call a window makes to its object, which deletes itself here; no member may be used
// afterwards. An object with a window must therefore come from new, and one without a window is
// freed by its maker.
void HoutWillekeurigeStaaf_Dialog::PostNcDestroy() {
    // Cleared only if this dialog is still the registered one, so that a newer dialog is not
    // forgotten.
    if (Open() == this) Open() = nullptr;
    delete this;
}

// A container without pages passes and leaves its record as it is, which allows a calculation
// without a window.
bool HoutWillekeurigeStaaf_Dialog::HaalGegevensOp() {
    UpdateData(TRUE);
    // The general page goes first because the load page checks the distance against the system
    // length read here.
    if (m_pAlgemeen && !m_pAlgemeen->HaalGegevensOp()) return false;
    if (m_pBelasting && !m_pBelasting->HaalGegevensOp()) return false;
    return true;
}

// Asks the control itself rather than m_bOntwerpBreedte, which is only as recent as the last
// UpdateData. Without a page or window the answer is false.
bool HoutWillekeurigeStaaf_Dialog::OntwerpBreedteGevinkt() const {
    return m_pAlgemeen && m_pAlgemeen->m_hWnd && ::IsDlgButtonChecked(m_pAlgemeen->m_hWnd, IDC_HOUT_WS_ONTWERP_B) == BST_CHECKED;
}

bool HoutWillekeurigeStaaf_Dialog::OntwerpHoogteGevinkt() const {
    return m_pAlgemeen && m_pAlgemeen->m_hWnd && ::IsDlgButtonChecked(m_pAlgemeen->m_hWnd, IDC_HOUT_WS_ONTWERP_H) == BST_CHECKED;
}

void HoutWillekeurigeStaaf_Dialog::NaOntwerp() {
    if (!m_pAlgemeen || !m_pAlgemeen->m_hWnd) return;
    // Both design wishes are withdrawn, so the sizes can be edited again.
    m_pAlgemeen->m_bOntwerpBreedte = m_pAlgemeen->m_bOntwerpHoogte = FALSE;
    // The cleared members must reach the boxes first: the two calls below start with
    // UpdateData(TRUE) and would otherwise read the old ticks back and keep the fields closed.
    m_pAlgemeen->UpdateData(FALSE);
    m_pAlgemeen->OnOntwerpBreedte();
    m_pAlgemeen->OnOntwerpHoogte();
}

// Static and working from a record alone, so a report needs no dialog object.
void HoutWillekeurigeStaaf_Dialog::Uitvoer(CKrgPagina* pagina, const char* kop, const Record* record,
                                           const int32_t* uitvoerkeuze) {
    HoutWillekeurigeStaaf_Uitvoer(pagina, kop, record, uitvoerkeuze);
}

// ---- templates -----------------------------------------------------------------------------------

void HoutWillekeurigeStaaf_RegistreerSjablonen() {
    // The window model takes its templates from code; positions are this library's own.
    if (win32::FindDialogTemplate(MAKEINTRESOURCE(HOUT_WS_SJABLOON_ALGEMEEN))) return;
    // Passed only while the general template is unknown. Both templates are registered in the same
    // run, so that one stands for the pair.
    const DWORD edit = WS_TABSTOP, lijst = CBS_DROPDOWNLIST | WS_TABSTOP, vink = BS_AUTOCHECKBOX | WS_TABSTOP;
    {
        win32::DialogTemplate t;
        t.cx = 420;
        t.cy = 240;
        t.style = WS_CHILD;
        // The expression (y += 20) - 20 gives the current row and then moves down: the combos land
        // at 10 and 30, the edits at 50 to 150, the last combos at 170 to 210.
        int y = 10;
        for (int id : {IDC_HOUT_WS_STERKTEKLASSE, IDC_HOUT_WS_KLIMAATKLASSE})
            t.controls.push_back(QnSjabloonItem("ComboBox", id, lijst, 150, (y += 20) - 20, 120, 100));
        for (int id : {IDC_HOUT_WS_BREEDTE, IDC_HOUT_WS_HOOGTE, IDC_HOUT_WS_LENGTE, IDC_HOUT_WS_ONGESTEUND,
                       IDC_HOUT_WS_GRENS_BIJKOMEND, IDC_HOUT_WS_GRENS_EIND})
            t.controls.push_back(QnSjabloonItem("Edit", id, edit, 150, (y += 20) - 20, 60, 14));
        for (int id : {IDC_HOUT_WS_VERBAND, IDC_HOUT_WS_OPLEGGING_LINKS, IDC_HOUT_WS_OPLEGGING_RECHTS})
            t.controls.push_back(QnSjabloonItem("ComboBox", id, lijst, 150, (y += 20) - 20, 160, 100));
        // At 50 and 70 the design boxes stand beside the width and height edits.
        t.controls.push_back(QnSjabloonItem("Button", IDC_HOUT_WS_ONTWERP_B, vink, 230, 50, 120, 14));
        t.controls.push_back(QnSjabloonItem("Button", IDC_HOUT_WS_ONTWERP_H, vink, 230, 70, 120, 14));
        // After the eleven rows y is 230, so the creep box comes right below the last combo.
        t.controls.push_back(QnSjabloonItem("Button", IDC_HOUT_WS_KRUIP, vink, 10, y, 200, 14));
        // Rows 130 and 150 are those of the two deflection limits.
        t.controls.push_back(QnSjabloonItem("Static", IDC_HOUT_WS_LABEL_BIJKOMEND, 0, 10, 130, 130, 14));
        t.controls.push_back(QnSjabloonItem("Static", IDC_HOUT_WS_LABEL_EIND, 0, 10, 150, 130, 14));
        t.controls.push_back(QnSjabloonItem("Button", IDC_HOUT_WS_GROEP, BS_GROUPBOX, 0, 0, 420, 240));
        win32::RegisterDialogTemplate(MAKEINTRESOURCE(HOUT_WS_SJABLOON_ALGEMEEN), std::move(t));
    }
    {
        win32::DialogTemplate t;
        t.cx = 420;
        t.cy = 300;
        t.style = WS_CHILD;
        t.controls.push_back(QnSjabloonItem("ComboBox", IDC_HOUT_WS_BETROUWBAARHEID, lijst, 150, 10, 160, 100));
        // Same stepping sideways: the gammas stand at x = 150, 210, 270 and 330.
        int x = 150;
        for (int id : {IDC_HOUT_WS_GAMMA_G_A, IDC_HOUT_WS_GAMMA_Q_A, IDC_HOUT_WS_GAMMA_G_B, IDC_HOUT_WS_GAMMA_Q_B})
            t.controls.push_back(QnSjabloonItem("Edit", id, edit, (x += 60) - 60, 30, 50, 14));
        t.controls.push_back(QnSjabloonItem("Edit", IDC_HOUT_WS_PSI0, edit, 150, 50, 50, 14));
        t.controls.push_back(QnSjabloonItem("Edit", IDC_HOUT_WS_PSI2, edit, 210, 50, 50, 14));
        int y = 70;
        for (int id : {IDC_HOUT_WS_Q_PERM, IDC_HOUT_WS_F_PERM, IDC_HOUT_WS_N_PERM, IDC_HOUT_WS_ML_PERM, IDC_HOUT_WS_MR_PERM})
            t.controls.push_back(QnSjabloonItem("Edit", id, edit, 150, (y += 20) - 20, 60, 14));
        // Back to the first row, so each variable load stands beside its permanent one.
        y = 70;
        for (int id : {IDC_HOUT_WS_Q_VER, IDC_HOUT_WS_F_VER, IDC_HOUT_WS_N_VER, IDC_HOUT_WS_ML_VER, IDC_HOUT_WS_MR_VER})
            t.controls.push_back(QnSjabloonItem("Edit", id, edit, 220, (y += 20) - 20, 60, 14));
        // At y = 90 the distance shares the row of the point loads.
        t.controls.push_back(QnSjabloonItem("Edit", IDC_HOUT_WS_AFSTAND, edit, 290, 90, 60, 14));
        t.controls.push_back(QnSjabloonItem("Edit", IDC_HOUT_WS_AFSTAND_TOON, 0, 360, 90, 50, 14));
        t.controls.push_back(QnSjabloonItem("ComboBox", IDC_HOUT_WS_DUURKLASSE, lijst, 150, 180, 160, 100));
        // The labels that OnInitDialog sets in the Symbol font.
        for (int id : {1022, 1026, 1033, 1034, 1035, 1036})
            t.controls.push_back(QnSjabloonItem("Static", id, 0, 10, 200, 60, 14));
        for (int id : {1054, 1055}) t.controls.push_back(QnSjabloonItem("Button", id, BS_GROUPBOX, 0, 0, 420, 150));
        win32::RegisterDialogTemplate(MAKEINTRESOURCE(HOUT_WS_SJABLOON_BELASTING), std::move(t));
    }
}

// ---- exports -------------------------------------------------------------------------------------

extern "C" {

// Opens the input window on a copy of the host's record and returns its handle, or null without a
// record.
HWND HoutWillekeurigeStaaf_CreateDialog(KrConHostPart* deel, void* tekstBibliotheek,
                                        STR_HOUT_WILLEKEURIGESTAAF* record) {
    return KrGuard(static_cast<HWND>(nullptr), [&]() -> HWND {
        if (!record) return nullptr;
        // Set before any window is made; without a library from the host the module's own text
        // library is used.
        AfxSetResourceHandle(tekstBibliotheek ? static_cast<HMODULE>(tekstBibliotheek) : KRLIB_GetTxtLib());
        HoutWillekeurigeStaaf_RegistreerSjablonen();
        GenericDialogPage_RegisterTemplates();
        CWnd* ouder = deel ? deel->HostVenster() : nullptr;
        auto* c = new HoutWillekeurigeStaaf_Dialog(ouder);
        // Registered before Create, so the dialog can already be found while it is being built.
        HoutWillekeurigeStaaf_Dialog::Open() = c;
        // Has to precede Create, since OnInitDialog fills the pages from m_Record. Edits in the
        // pages change this copy and not the host's record.
        std::memcpy(&c->m_Record, record, sizeof *record);
        c->m_Uitvoerkeuze = record->Uitvoerkeuze;
        c->Create(1254, ouder);
        // The pointer is asked for again instead of using c: if the window was destroyed during
        // Create, PostNcDestroy has deleted the object and set this pointer to null.
        if (deel) deel->ZetModuleObject(HoutWillekeurigeStaaf_Dialog::Open());
        HoutWillekeurigeStaaf_Dialog* open = HoutWillekeurigeStaaf_Dialog::Open();
        return open ? open->m_hWnd : nullptr;
    });
}

int32_t HoutWillekeurigeStaaf_CheckInputAndGetData(STR_HOUT_WILLEKEURIGESTAAF* record) {
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        return HoutModulePatroon<HoutWillekeurigeStaaf_Dialog>::CheckInputAndGetData(record);
    });
}

int32_t HoutWillekeurigeStaaf_CalculateAndOutput(CKrgPagina* pagina, void* tekstBibliotheek, const char* kop,
                                                 STR_HOUT_WILLEKEURIGESTAAF* record, int32_t ontwerpToegestaan,
                                                 int32_t referentiePeriode) {
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        // Without a library the current resource handle stays in force.
        if (tekstBibliotheek) AfxSetResourceHandle(static_cast<HMODULE>(tekstBibliotheek));
        return HoutModulePatroon<HoutWillekeurigeStaaf_Dialog>::CalculateAndOutput(pagina, kop, record,
                                                                                  ontwerpToegestaan, referentiePeriode);
    });
}

}  // extern "C"
