/*
 * Calculates a timber joist floor: from one record with span, section, loads and strength class it
 * derives load effects, strength ratios, deflections and floor vibration, and stores them in the
 * same record. The window holds its own copy of that record and lets two pages fill it. Bereken
 * does the calculation, VoldoetAlles judges what it left, and Ontwerp repeats the pair over the
 * timber size table. The exports find the open window through the single pointer behind Open().
 * The input must be complete before Bereken runs, which HoutBalklaag_Onberekenbaar tests.
 */
#include "HoutBalklaag.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "HoutAfmetingen.h"
#include "HoutBalklaagTeksten.h"
#include "HoutMateriaal.h"
#include "HoutModulePatroon.h"
#include "HoutTeksten.h"
#include "KrConApp.h"
#include "KrConBelastingFactoren.h"
#include "kr_guard.h"
#include "krmbx.h"
#include "krutl.h"
#include "plat_krbel_belasting.h"
#include "plat_krbel_lasten.h"
#include "plat_krhou.h"
#include "plat_krlib.h"

namespace {

using R = STR_HOUT_BALKLAAG;

constexpr double kGrens = 1.004999;

float F(double v) { return KRUTL_DoubleToFloat(v); }
// Bounds the ratio from above only: 1200 becomes 999, 0.85 stays as it is.
double Cap(double uc) { return uc > 999.0 ? 999.0 : uc; }

// The factors of a load-factor set: (6.10a) gammaG and gammaQ, (6.10b) xi gammaG and gammaQ.
void ZetFactoren(R* r, int32_t set) {
    double mf = 0, f1 = 0, f2 = 0, f3 = 0, f4 = 0;
    GetDefaultBelastingFactoren(set, &mf, &f1, &f2, &f3, &f4);
    // f2 belongs to the first equation and f1 to the second, so the order of the outputs is not
    // that of the fields. f4 serves both; mf and f3 are received but not used.
    r->GammaG_a = f2;
    r->GammaQ_a = f4;
    r->GammaG_b = f1;
    r->GammaQ_b = f4;
}

// Psi2 is 0.3 for every norm, and Psi0 differs only for norm 2. Psi0 works in the strength
// combinations; the deflections use the separate Psi0Bgt.
void ZetPsi(R* r, int16_t norm) {
    r->Psi2 = 0.3;
    r->Psi0 = norm == 4 ? 0.7 : norm == 2 ? 0.4 : 0.7;
}

}  // namespace

// Limit over frequency, so a value above 1 means too low. F1 = 0, as Bereken leaves it for an
// incalculable record, gives 0 and no division by zero.
double HoutBalklaag_FrequentieVerhouding(const STR_HOUT_BALKLAAG& r) {
    return r.F1 > 0.0 ? EN5_P11_7_3_3_OndergrensEigenfrequentie() / r.F1 : 0.0;
}

// For a span of 3000 and bearings of 100 this is 2800. It turns negative when the bearings
// together exceed the span.
double HoutBalklaag_VrijeAfstandOpleggingen(const STR_HOUT_BALKLAAG& r) {
    return static_cast<double>(r.Overspanning) - 2.0 * r.OplegLengte;
}

// Adds the least of 30 mm, the bearing length itself and half the clear distance: 100 mm on a span
// of 3000 gives min(30, 100, 1400) = 30, so 130 mm. The lower bound 0 keeps a negative clear
// distance from shortening the bearing.
double HoutBalklaag_EffectieveOpleglengte(const STR_HOUT_BALKLAAG& r) {
    const double l = r.OplegLengte, l1 = HoutBalklaag_VrijeAfstandOpleggingen(r);
    return l + std::max(0.0, std::min({30.0, l, l1 / 2.0}));
}

// F1 = 0 means not calculated and does not count as too low; a frequency equal to the limit does.
bool HoutBalklaag_FrequentieTeLaag(const STR_HOUT_BALKLAAG& r) {
    return r.TrillingControle != 0 && r.F1 > 0.0 && r.F1 <= EN5_P11_7_3_3_OndergrensEigenfrequentie();
}

// Returns "" for a record that can be calculated, so callers test the first character. The first
// failing test decides the message: without span and width only the span is reported. The text
// lives in one static buffer that the next refusal overwrites. A null record also gives "", so
// callers must test for null themselves.
const char* HoutBalklaag_Onberekenbaar(const STR_HOUT_BALKLAAG* r) {
    UINT id = 0;
    if (!r) return "";
    if (r->Overspanning < 1)
        id = HBL_TXT_GEEN_OVERSPANNING;
    else if (r->OplegLengte < 1)
        id = HBL_TXT_GEEN_OPLEGLENGTE;
    else if (r->HartOpHart < 1)
        id = HBL_TXT_GEEN_HOH;
    else if (r->BalkBreedte < 1)
        id = HBL_TXT_GEEN_BREEDTE;
    else if (r->BalkHoogte < 1)
        id = HBL_TXT_GEEN_HOOGTE;
    else if (HoutMateriaal(r->SterkteKlasseBalk, r->KlimaatKlasse).E0mean <= 0)
        id = HBL_TXT_GEEN_EMODULUS;
    if (!id) return "";
    static char tekst[512];
    std::snprintf(tekst, sizeof tekst, Hout_String(HBL_TXT_ONBEREKENBAAR), Hout_String(id));
    return tekst;
}

// ---- the container ------------------------------------------------------------------------------

HoutBalklaag_Dialog*& HoutBalklaag_Dialog::Open() {
    // Returned by reference, so the same function reads and sets the pointer.
    // HoutBalklaag_CreateDialog sets it and PostNcDestroy clears it.
    static HoutBalklaag_Dialog* c = nullptr;
    return c;
}

HoutBalklaag_Dialog::HoutBalklaag_Dialog() : GenericDialogPageContainer(nullptr) {
    // The zeroed record counts as incalculable until the host's data are copied in.
    std::memset(&m_Record, 0, sizeof m_Record);
}

HoutBalklaag_Dialog::~HoutBalklaag_Dialog() {
    // The pages go with the container object, after all windows are gone, rather than on
    // WM_DESTROY while the stack's frames still refer to them.
    delete m_pAlgemeen;
    delete m_pBelasting;
    m_pAlgemeen = nullptr;
    m_pBelasting = nullptr;
}

BOOL HoutBalklaag_Dialog::OnInitDialog() {
    GenericDialogPageContainer::OnInitDialog();
    m_pAlgemeen = new HoutBalklaagAlgemeen_Dialog;
    m_pBelasting = new HoutBalklaagBelasting_Dialog;
    // The pages get their container before AddPage, so it is known by the time a page window
    // exists.
    m_pAlgemeen->m_pContainer = this;
    m_pBelasting->m_pContainer = this;
    AddPage(m_pAlgemeen, HOUT_BL_SJABLOON_ALGEMEEN, Hout_String(HBL_TXT_ALGEMEEN), this, 0);
    AddPage(m_pBelasting, HOUT_BL_SJABLOON_BELASTING, Hout_String(HBL_TXT_BELASTINGEN), this, 0);
    // Worked out anew before the pages are filled, so the value fits the class, climate and
    // thickness and not what the record happened to carry.
    m_Record.EIBeschot = BepaalBeschotStijfheid(m_Record.SterkteKlasseBeschot, m_Record.KlimaatKlasse,
                                                m_Record.BeschotDikte);
    if (m_pAlgemeen->m_hWnd) {
        m_pAlgemeen->ZetGegevens();
        for (int id : {IDC_HOUT_BL_KRUIP, IDC_HOUT_BL_TRILLING}) {
            HWND w = ::GetDlgItem(m_pAlgemeen->m_hWnd, id);
            ::ShowWindow(w, SW_SHOW);
            ::EnableWindow(w, TRUE);
        }
        SetDlgItemTextA(m_pAlgemeen->m_hWnd, 1028, Hout_String(HBL_TXT_LABEL_0MEAN));
        // The label follows the choice in Bereken, where norm 4 stores another deflection in
        // WBijkomend than the other norms do.
        SetDlgItemTextA(m_pAlgemeen->m_hWnd, 1026,
                        Hout_String(KRLIB_GetNormLast() == 4 ? HBL_TXT_LABEL_OGENBLIKKELIJK : HBL_TXT_LABEL_BIJKOMEND));
        SetDlgItemTextA(m_pAlgemeen->m_hWnd, 1027, Hout_String(HBL_TXT_LABEL_NETTO_EIND));
    }
    if (m_pBelasting->m_hWnd) m_pBelasting->ZetGegevens();
    UpdateData(FALSE);
    return TRUE;
}

BOOL HoutBalklaag_Dialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    // A high word of 0 means a menu choice or button click. The output choice flips between 0 and
    // 1.
    if (LOWORD(wParam) == 32783 && HIWORD(wParam) == 0) {
        m_Uitvoerkeuze = m_Uitvoerkeuze ? 0 : 1;
        return TRUE;
    }
    return GenericDialogPageContainer::OnCommand(wParam, lParam);
}

void HoutBalklaag_Dialog::OnDestroy() { GenericDialogPageContainer::OnDestroy(); }

// The object was made with new and frees itself after its last window message. Open() is cleared
// first, so that no export meets a dangling pointer; the comparison leaves a newer window's
// registration alone.
void HoutBalklaag_Dialog::PostNcDestroy() {
    if (Open() == this) Open() = nullptr;
    delete this;
}

// Brings both pages into m_Record and stops at the first one that refuses. A spacing smaller than
// the joist width would make the joists overlap; an equal spacing is accepted.
bool HoutBalklaag_Dialog::ControleerInvoer() {
    UpdateData(TRUE);
    if (m_pAlgemeen && !m_pAlgemeen->HaalGegevens()) return false;
    if (m_pBelasting && !m_pBelasting->HaalGegevens()) return false;
    if (m_Record.HartOpHart < m_Record.BalkBreedte) {
        QnMessageBoxRegular(Hout_String(HBL_TXT_HOH_BREEDTE), Hout_String(HBL_TXT_BALKBREEDTE), 0);
        return false;
    }
    return true;
}

bool HoutBalklaag_Dialog::OntwerpBreedteGevinkt() const { return m_pAlgemeen && m_pAlgemeen->m_bOntwerpBreedte; }
bool HoutBalklaag_Dialog::OntwerpHoogteGevinkt() const { return m_pAlgemeen && m_pAlgemeen->m_bOntwerpHoogte; }

void HoutBalklaag_Dialog::NaOntwerp() {
    HoutBalklaagAlgemeen_Dialog* p = m_pAlgemeen;
    if (!p || !p->m_hWnd) return;
    p->m_bOntwerpBreedte = p->m_bOntwerpHoogte = FALSE;
    p->UpdateData(FALSE);
    // UpdateData changes the ticks without sending a click, so the click commands are sent by hand
    // to let the page's handlers run.
    for (int id : {IDC_HOUT_BL_ONTWERP_B, IDC_HOUT_BL_ONTWERP_H})
        SendMessageA(p->m_hWnd, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(p->m_hWnd, id)));
}

void HoutBalklaag_Dialog::BeschotStijfheid() {
    const HoutMateriaal s(m_Record.SterkteKlasseBeschot, m_Record.KlimaatKlasse);
    m_Record.EIBeschot =
        static_cast<double>(s.E0mean) * KRHOUT_Bepaal_I_Rechthoek(1, F(m_Record.BeschotDikte), 1.0f) / 1000.0;
}

// ---- the calculation ------------------------------------------------------------------------------

void HoutBalklaag_Dialog::Bereken() {
    // Results go straight into the record, and later steps read fields set by earlier ones, such
    // as Ed, EIBeschot and AlphaR. The order of the blocks therefore matters.
    R& r = m_Record;
    // A record that cannot be calculated (the windowless export refuses it first) gets no
    // results rather than a division by zero.
    if (*HoutBalklaag_Onberekenbaar(&r)) {
        // -1 means no governing combination, and VoldoetAlles passes over it. The deflection
        // indices get 0, a valid place. With F1 = 0 a size fails any frequency limit above 0.
        r.MaatgevendBuiging = r.MaatgevendAfschuiving = r.MaatgevendDruk90 = -1;
        r.MaatgevendEinddoorbuiging = r.MaatgevendBijkomend = 0;
        r.F1 = 0.0;
        return;
    }
    const int16_t last = KRLIB_GetNormLast();
    const int32_t fab = KRHOUT_BepaalFabricageMethode(r.SterkteKlasseBalk, 0);
    r.GammaM = KRHOUT_Bepaal_GammaM(1, 0, fab);
    // The side of the square the point load stands on, in mm; a value other than 0 or 1 gives 500.
    const int a = r.PuntlastVlak == 0 ? 50 : r.PuntlastVlak == 1 ? 100 : 500;
    const HoutMateriaal mat(r.SterkteKlasseBalk, r.KlimaatKlasse);
    const float hf = F(r.BalkHoogte), bf = F(r.BalkBreedte);
    const double W = KRHOUT_Bepaal_Wel_Rechthoek(1, hf, bf);
    r.Iy = KRHOUT_Bepaal_I_Rechthoek(1, hf, bf);
    r.Iz = KRHOUT_Bepaal_I_Rechthoek(2, hf, bf);
    r.EIBeschot = BepaalBeschotStijfheid(r.SterkteKlasseBeschot, r.KlimaatKlasse, r.BeschotDikte);
    const double s = F(r.HartOpHart / 1000.0);
    // Loads per square metre times the spacing in m give the load on one joist: (0.4 + 0.2) x 0.4
    // = 0.24 kN/m at a spacing of 400 mm.
    const double g = (r.EigenGewicht + r.ExtraBelasting) * s;
    const double q = (r.Prep + r.Scheidingswanden) * s;
    r.AlphaR = KRHOUT_Bepaal_Factor_alpha_r(F(a), F(r.HartOpHart), F(r.EIBeschot));
    // Depends on the reference period for norm 2 only. It is used below in the frequent
    // deflections, not in the strength combinations.
    r.Ft = last == 2 ? static_cast<double>(F(NA0_Ft(0, 0.0, r.Referentieperiode))) : 1.0;
    r.PsiKrp = KRHOUT_Bepaal_Psi_krp(r.KlimaatKlasse, r.KruipOptie ? 1 : 0);
    r.Kdef = KRHOUT_Bepaal_Kmod_Vervormingen(r.KlimaatKlasse, 0, 0);
    r.Ed = KRHOUT_Bepaal_Ed(F(mat.E0mean), F(r.Kdef), 3, 0, fab);
    r.EdPsiKrp = r.Ed * r.PsiKrp;

    // Load effects: M [kNm], V [kN], w [mm]; loads in kN/m = N/mm.
    const double l = r.Overspanning, a3 = r.OplegLengte / 3.0, c = l - 2.0 * a3, h = r.BalkHoogte;
    const double EI = r.Ed * r.Iy;
    // The divisors also convert units: 0.24 kN/m on 3000 mm gives MG = 0.27 kNm and VG = 0.36 kN.
    // VGc is the shear at a third of the bearing length from the span's end and serves the shear
    // check; VG serves the support reaction.
    const double MG = g * l * l / 8.0e6, VG = g * l / 2000.0, VGc = g * c / 2000.0;
    const double wG = 5.0 * g * l * l * l * l / (384.0 * EI);
    // Flag 1 switches the distributed load and flag 3 the point load, for both equations at once.
    // The zeros left here reduce the combinations concerned to permanent load.
    double Mq = 0, Vqc = 0, Vq = 0, wq = 0;
    if (r.CombinatieActief[1]) {
        Mq = q * l * l / 8.0e6;
        Vqc = q * c / 2000.0;
        Vq = q * l / 2000.0;
        // The load stands on c only, with a3 free at each end. With a3 = 0 and c = l the formula
        // becomes (1 - 0.375) / 48 = 5 / 384, the same as for wG.
        wq = q * (l * l * l * l - 2.0 * a3 * l * l * l - a3 * c * c * c - 0.375 * c * c * c * c) / (48.0 * EI);
    }
    double MP = 0, VPs = 0, VPr = 0, wP = 0;
    if (r.CombinatieActief[3]) {
        // AlphaR leaves part of the point load on this joist for bending and deflection. Shear and
        // support reaction below take the full PuntlastQk.
        const double P = r.PuntlastQk * r.AlphaR;
        // The load is spread over a at midspan, hence P l / 4 - P a / 8. For l = 3000, a = 50 and
        // P = 3 kN: (0.75 - 0.00625) x 3 = 2.23 kNm.
        MP = (l / 4000.0 - a / 8000.0) * P;
        // For shear the load's edge stays a joist height away from the bearing point; the reaction
        // below leaves that height out. With l = 3000, bearing 100, h = 171, a = 50 and 3 kN this
        // gives 2.77 kN here and 2.94 kN there.
        VPs = ((l - a3) - h - a / 2.0) / l * r.PuntlastQk;
        VPr = ((l - a3) - a / 2.0) / l * r.PuntlastQk;
        const double e = (r.Overspanning - a) / 2;
        const double A = a;
        // The form of wq with the load on a length A and e free on both sides. P in kN divided by
        // A / 1000 is the line load in N/mm.
        wP = P * (l * l * l * l - 2.0 * e * l * l * l - e * A * A * A - 0.375 * A * A * A * A) / (48.0 * EI * A / 1000.0);
    }
    const double gGa = r.GammaG_a, gQa = r.GammaQ_a, gGb = r.GammaG_b, gQb = r.GammaQ_b, psi0 = r.Psi0;
    // The index order is shared by all five-place arrays below: 0 and 1 distributed load, 2 and 3
    // point load, 4 permanent load alone. Of each pair the first is (6.10a) with psi0 and the
    // second (6.10b).
    const double M[5] = {gGa * MG + gQa * psi0 * Mq, gGb * MG + gQb * Mq, gGa * MG + gQa * psi0 * MP,
                         gGb * MG + gQb * MP, gGa * MG};
    const double V[5] = {gGa * VGc + gQa * psi0 * Vqc, gGb * VGc + gQb * Vqc, gGa * VGc + gQa * psi0 * VPs,
                         gGb * VGc + gQb * VPs, gGa * VGc};
    // The support reaction takes the whole span's variable load, as its moment does (q over c alone
    // left out the load that the bearing carries straight down).
    const double F1[5] = {gGa * VG + gQa * psi0 * Vq, gGb * VG + gQb * Vq, gGa * VG, gGb * VG, gGa * VG};
    // The point load's reaction stays apart from F1, because the bearing check takes the two
    // stresses each with its own kc,90.
    const double F2[5] = {0.0, 0.0, gQa * psi0 * VPr, gQb * VPr, 0.0};

    // Serviceability values and the floor vibration.
    r.WFreq[0] = EN0_6_5_3_h2_b_Comb_Freq_6_15B(1.0f, F(wG), 0.0f, 0.0f, 0.0f, 0);
    r.WFreq[1] = EN0_6_5_3_h2_b_Comb_Freq_6_15B(1.0f, F(wG), 1.0f, F(r.Ft), F(wq), 0);
    r.WFreq[2] = EN0_6_5_3_h2_b_Comb_Freq_6_15B(1.0f, F(wG), 1.0f, F(r.Ft), F(wP), 0);
    HOUT_ART_7_3_3 v;
    // The same record carries input and results, so it is cleared before the input is set.
    std::memset(&v, 0, sizeof v);
    v.EIBalk = EI;
    v.EIBeschot = r.EIBeschot;
    v.PermanentLast = g;
    v.Overspanning = r.Overspanning;
    v.VloerBreedte = r.VloerBreedte;
    v.HartOpHart = r.HartOpHart;
    v.BeschotDikte = r.BeschotDikte;
    EN5_P11_TrillingenBerekenen_7_3_3(&v);
    r.TrillingUitvoer1 = v.EIl;
    r.F1 = v.f1;
    r.TrillingUitvoer2 = v.n40;
    r.UCDoorbuigingEenheidslast = v.UCDoorbuiging;
    r.SnelheidGrens = v.SnelheidGrens;
    r.Snelheid = v.Snelheid;
    r.UCSnelheid = v.UCSnelheid;
    r.TrillingUitvoer3 = v.Massa;

    // Strength.
    if (mat.RhoK <= 700) {
        // Up to a density of 700 the size factor follows the height, and for tension the width as
        // well. Above it the factor without arguments applies, which shear and compression use in
        // both cases.
        r.KhBuiging = KRHOUT_Bepaal_Kh_Fm0(fab, hf);
        r.KhTrek = KRHOUT_Bepaal_Kh_Ft0(fab, hf, bf);
    } else {
        r.KhBuiging = r.KhTrek = KRHOUT_Bepaal_Kh();
    }
    r.KhEen = KRHOUT_Bepaal_Kh();
    const int32_t permanent = HoutMateriaal::DuurKlasseUitReferentiePeriode(r.Referentieperiode, true, true, false);
    // A factor stays 0 while its load is absent. Both pass through the limit function before the
    // check uses them.
    double k1 = 0.0, k2 = 0.0;
    // 6.1.5(4) for the joist on its bearings: l1 the clear distance between them, l the bearing
    // length (not l1 = 0 and the span, which always gave kc,90 = 1).
    const double kSteun = Kc90DiscreteOplegging(r.SterkteKlasseBalk, fab, HoutBalklaag_VrijeAfstandOpleggingen(r),
                                                static_cast<double>(r.OplegLengte), h);
    if ((r.CombinatieActief[1] && r.Scheidingswanden + r.Prep > 0.0) || r.EigenGewicht != 0.0 ||
        r.Scheidingswanden != 0.0 || r.ExtraBelasting != 0.0)
        k1 = kSteun;
    // The point load's share of the reaction presses on the same bearing: its kc,90 is the
    // bearing's (l1 = a/2 and the contact area's side took 1.0 for every point load).
    if (r.CombinatieActief[3] && r.PuntlastQk > 0.0) k2 = kSteun;
    r.Kc90Verdeeld = F(EN5_P11_Bepaal_6_1_5_Bepaal_limiet_dKc_90(k1));
    r.Kc90Puntlast = F(EN5_P11_Bepaal_6_1_5_Bepaal_limiet_dKc_90(k2));
    // 6.1.5(1): A_ef on the bearing length with 30 mm on the span side (the joist ends on its
    // bearing, so nothing on the end side), not on the bearing length alone.
    const double oplegVlak = static_cast<double>(r.BalkBreedte) * HoutBalklaag_EffectieveOpleglengte(r);
    for (int i = 0; i < 5; ++i) {
        int32_t d = 0;
        // A combination without an acting variable load gets the permanent duration class: number
        // 4, the (6.10a) ones when psi0 is practically 0, and those whose load is switched off.
        if (i == 4 || ((i == 0 || i == 2) && psi0 < 0.005) || ((i == 0 || i == 1) && !r.CombinatieActief[1]) ||
            ((i == 2 || i == 3) && !r.CombinatieActief[3]))
            d = permanent;
        else
            d = i < 2 ? r.DuurklasseVerdeeld : r.DuurklassePuntlast;
        r.Kmod[i] = KRHOUT_Bepaal_Kmod_Sterkte(r.KlimaatKlasse, d, 0);
        const float kmod = F(r.Kmod[i]), gM = F(r.GammaM);
        r.Fmd[i] = KRHOUT_Bepaal_fud(r.SterkteKlasseBalk, F(mat.fmk), kmod, F(r.KhBuiging), gM, 0);
        r.Fvd[i] = KRHOUT_Bepaal_fud(r.SterkteKlasseBalk, F(mat.fvk), kmod, F(r.KhEen), gM, 0);
        const double fc90 = KRHOUT_Bepaal_fud(r.SterkteKlasseBalk, F(mat.fc90k), kmod, F(r.KhEen), gM, 1);
        // From kNm to N mm, then over the section modulus: 1 kNm on 71 x 171 (W about 346000 mm3)
        // gives 2.89 N/mm2.
        r.SigmaMd[i] = M[i] * 1.0e6 / W;
        // Whether bending is present decides the width that counts for shear, so SigmaMd must be
        // known first and TauD follows.
        r.BEffectief[i] =
            EN5_P11_Bepaal_6_1_7_frm_6_13a_InvloedBreken(fab, std::fabs(r.SigmaMd[i]) > 0.001 ? 1 : 0, r.BalkBreedte);
        r.TauD[i] = KRHOUT_Bepaal_sigmavd_mech(F(V[i] * 1000.0), 0.0f, hf, F(r.BEffectief[i]));
        r.SigmaC90Verdeeld[i] = F1[i] * 1000.0 / oplegVlak;
        r.SigmaC90Puntlast[i] = F2[i] * 1000.0 / oplegVlak;
        double uc = 0, ucz = 0;
        int32_t code = 0, codez = 0;
        KRHOUT_Toets_EN1995_1_1_BuigingDoorsnede(F(r.SigmaMd[i]), F(r.Fmd[i]), 0.0f, 0.0f, &uc, &ucz, &code, &codez);
        r.UCBuiging[i] = Cap(uc);
        r.CodeBuiging[i] = code;
        // ucf and code are reused by the next two checks, so each result is stored before the
        // following call.
        float ucf = 0;
        KRHOUT_ToetsAfschuivingDoorsnede_EN5(F(r.TauD[i]), F(r.Fvd[i]), &ucf, &code);
        r.UCAfschuiving[i] = Cap(ucf);
        r.CodeAfschuiving[i] = code;
        KRHOUT_ToetsDrukLoodrechtDoorsnede_EN5(F(r.SigmaC90Verdeeld[i]), F(r.SigmaC90Puntlast[i]), F(fc90),
                                               r.Kc90Verdeeld, r.Kc90Puntlast, &ucf, &code);
        // The check received fc90 and the kc,90 factors separately; the product is stored as the
        // strength that belongs to the stress.
        r.Fc90dVerdeeld[i] = static_cast<double>(r.Kc90Verdeeld) * fc90;
        r.Fc90dPuntlast[i] = static_cast<double>(r.Kc90Puntlast) * fc90;
        r.UCDruk90[i] = Cap(ucf);
        r.CodeDruk90[i] = code;
    }
    // The ratios of switched-off combinations have been calculated as well; the flags keep them
    // from governing.
    r.MaatgevendBuiging = ZoekMaxIndex(r.UCBuiging, r.CombinatieActief, 0, 4);
    r.MaatgevendAfschuiving = ZoekMaxIndex(r.UCAfschuiving, r.CombinatieActief, 0, 4);
    r.MaatgevendDruk90 = ZoekMaxIndex(r.UCDruk90, r.CombinatieActief, 0, 4);

    // Deflections.
    r.WInst[0] = wG;
    r.WInst[1] = wq;
    r.WInst[2] = wP;
    for (int j = 0; j < 3; ++j) r.WFreqKopie[j] = r.WFreq[j];
    r.PsiBgtGeval[0] = 0.0;
    r.PsiBgtGeval[1] = r.PsiBgtGeval[2] = r.Psi0Bgt;
    r.WGEnkel = F(wG);
    r.WNul = 0.0;
    for (int j = 0; j < 3; ++j) {
        const double w = r.WInst[j], psi = r.PsiBgtGeval[j];
        r.WKar[j] = EN0_6_5_3(EN0_FREQUENT, 1, 0.0, w, psi, 0, wG);
    }
    for (int j = 0; j < 3; ++j) {
        double C = 0, E = 0, D = 0, B = 0, A = 0;
        KRHOUT_Bepaal_EN5_2_2_3_frm_2_2_Doorbuiging(r.Psi2, r.PsiKrp, wG, r.WInst[j], &C, &E, &D, &B, &A);
        r.DoorbC[j] = C;
        r.DoorbE[j] = E;
        r.DoorbD[j] = D;
        r.DoorbB[j] = B;
        r.DoorbA[j] = A;
        if (j == 0) {
            r.WEind[0] = B;
            // Outside norm 4 the additional deflection is the end value less the immediate one of
            // the permanent load: an end value of 12 mm with wG = 4 mm gives 8 mm.
            r.WBijkomend[0] = last == 4 ? wG : B - wG;
        } else {
            r.WEind[j] = E;
            r.WBijkomend[j] = last == 4 ? C : E - wG;
        }
        r.WEindKopie[j] = r.WEind[j];
    }
    // Maps the combination flags to the three deflection cases. The point load is case 2 here but
    // flag 3 there.
    const int32_t vlag[3] = {r.CombinatieActief[0], r.CombinatieActief[1], r.CombinatieActief[3]};
    // When no case is found the lower bound 0 picks the permanent load, so the lookups below stay
    // within the arrays.
    r.MaatgevendEinddoorbuiging = std::max(0, ZoekMaxAbsIndex(r.WEindKopie, vlag, 0, 2));
    r.MaatgevendBijkomend = std::max(0, ZoekMaxAbsIndex(r.WBijkomend, vlag, 0, 2));
    r.DoorbuigingEind = r.WEind[r.MaatgevendEinddoorbuiging];
    r.DoorbuigingBijkomend = r.WBijkomend[r.MaatgevendBijkomend];
}

// ---- the design pass ------------------------------------------------------------------------------

bool HoutBalklaag_Dialog::VoldoetAlles() const {
    // Judges the results of the last Bereken, so it must follow it on the same record. The first
    // failure ends the test.
    const R& r = m_Record;
    // With no active combination the strength checks have no governing entry and nothing to fail.
    if (r.MaatgevendBuiging >= 0 && r.UCBuiging[r.MaatgevendBuiging] > kGrens) return false;
    if (r.MaatgevendAfschuiving >= 0 && r.UCAfschuiving[r.MaatgevendAfschuiving] > kGrens) return false;
    if (r.MaatgevendDruk90 >= 0 && r.UCDruk90[r.MaatgevendDruk90] > kGrens) return false;
    // The limits are fractions of the span: 0.003 on 3000 mm allows 9 mm, and with the margin just
    // under 9.045 mm.
    if (std::fabs(r.DoorbuigingBijkomend) > r.Overspanning * r.GrensBijkomend * kGrens) return false;
    if (std::fabs(r.DoorbuigingEind) > r.Overspanning * r.GrensEind * kGrens) return false;
    // A minimum, so the margin divides: a limit of 3 accepts an F1 from about 2.985. It applies
    // with the vibration check switched off too.
    if (r.FrequentieGrens / kGrens > r.F1) return false;
    if (r.TrillingControle == 0) return true;
    // A size whose floor asks for a special investigation (7.3.3(1)) is not shown to satisfy.
    if (HoutBalklaag_FrequentieTeLaag(r)) return false;
    if (r.UCDoorbuigingEenheidslast > kGrens) return false;
    return r.UCSnelheid <= kGrens;
}

bool HoutBalklaag_Dialog::Ontwerp(bool W, bool H) {
    R& r = m_Record;
    // With both dimensions fixed there is nothing to search, and one calculation is enough.
    if (!W && !H) {
        Bereken();
        return true;
    }
    HoutAfmetingZoekOpdracht z;
    z.breedte = W, z.hoogte = H;
    // `marge` stays 0, so a dimension that is not designed must equal the table's value: a fixed
    // width of 71 looks only at columns of width 71.
    z.huidigeBreedte = r.BalkBreedte, z.huidigeHoogte = r.BalkHoogte;
    // Each trial writes its size into the window's record and runs the whole calculation, since
    // VoldoetAlles reads its results there.
    z.proef = [&](int, int32_t b, int32_t h) {
        r.BalkBreedte = b, r.BalkHoogte = h;
        Bereken();
        return VoldoetAlles();
    };
    int32_t breedtes[HOUT_AFM_AANTAL_BREEDTES], hoogtes[HOUT_AFM_AANTAL_HOOGTES], b = 0, h = 0;
    // `keuze` keeps its default true, so Gekozen means that the user picked a size in the dialog.
    if (HoutAfmetingen_Zoek(this, z, breedtes, hoogtes, b, h) != HoutAfmetingZoekUitkomst::Gekozen) return false;
    r.BalkBreedte = b;
    r.BalkHoogte = h;
    // The page must show the new section, or the next HaalGegevens would bring the old one back.
    if (m_pAlgemeen && m_pAlgemeen->m_hWnd) m_pAlgemeen->ZetGegevens();
    // The record still holds the results of the last size tried, so the chosen one is calculated
    // again.
    Bereken();
    return true;
}

void HoutBalklaag_Dialog::Uitvoer(CKrgPagina* pagina, const char* kop, const Record* r, const int32_t* uitvoerkeuze) {
    HoutBalklaag_Uitvoer(pagina, kop, r, uitvoerkeuze);
}

// ---- exports ------------------------------------------------------------------------------------------

extern "C" {

// Writes defaults over the caller's record without clearing it: fields not set here keep their
// value.
int32_t HoutBalklaag_Initdata(STR_HOUT_BALKLAAG* r, int32_t referentiePeriode) {
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        if (!r) return 0;
        float e1 = 0, e2 = 0;
        KRBEL_VertVerplEisen(2, &e1, &e2);
        r->FactorSet = 2;
        double mf = 0, f1 = 0, f2 = 0, f3 = 0, f4 = 0;
        GetDefaultBelastingFactoren(3, &mf, &f1, &f2, &f3, &f4);
        const float n = NA1_P11_2_2(0.0f, 1, 0);
        r->SterkteKlasseBalk = KRLIB_GetNormLast() > 1 ? 11 : 161;
        r->EigenGewicht = 0.4;
        r->KlimaatKlasse = 0;
        r->Scheidingswanden = 0.1;
        r->ExtraBelasting = 0.2;
        const int16_t last = KRLIB_GetNormLast();
        // Norms 4 and 2 fill the factors of the two equations, norm 1 the three values in
        // FactorenOud. Another norm leaves both groups untouched.
        if (last == 4 || last == 2) {
            r->GammaG_a = f2;
            r->GammaQ_a = f4;
            r->GammaG_b = f1;
            r->GammaQ_b = f4;
        } else if (last == 1) {
            r->FactorenOud[0] = f2;
            r->FactorenOud[1] = f1;
            r->FactorenOud[2] = f4;
        }
        r->EIBeschot = 1440.0;
        r->Referentieperiode = referentiePeriode;
        r->OplegLengte = 100;
        r->Overspanning = 3000;
        r->VloerBreedte = 3000;
        r->BeschotDikte = 12;
        r->HartOpHart = 400;
        r->BalkBreedte = 71;
        r->BalkHoogte = 171;
        r->TrillingControle = 1;
        r->GrensBijkomend = e2;
        // The limit is kept as a whole number, so a fraction is cut off.
        r->FrequentieGrens = static_cast<int32_t>(n);
        r->GrensEind = e1;
        r->PuntlastQk = 3.0;
        r->Prep = 1.75;
        r->Psi0Bgt = 0.4;
        ZetPsi(r, KRLIB_GetNormLast());
        r->CombinatieActief[0] = r->CombinatieActief[1] = 1;
        // This flag decides only whether the point load's (6.10a) combination can govern. The
        // point load itself is switched by flag 3.
        r->CombinatieActief[2] = KRLIB_GetNormHout() == 1 ? 0 : 1;
        r->CombinatieActief[3] = r->CombinatieActief[4] = 1;
        const int16_t last2 = KRLIB_GetNormLast();
        r->SterkteKlasseBeschot = last2 == 4 || last2 == 2 ? 2 : 152;
        // Reads the class, climate and thickness set above, so it must come after them; it
        // replaces the 1440 set earlier.
        r->EIBeschot = BepaalBeschotStijfheid(r->SterkteKlasseBeschot, r->KlimaatKlasse, r->BeschotDikte);
        const int16_t norm = KRLIB_GetNormLast();
        // Both duration classes depend on the reference period, which therefore has to be in the
        // record already.
        r->DuurklasseVerdeeld = KRHOUT_BepaalBelastingduurKlasse(2, 1, 3, 2, r->Referentieperiode,
                                                                 static_cast<int16_t>(static_cast<uint16_t>(norm)));
        r->DuurklassePuntlast = KRHOUT_BepaalBelastingduurKlasse(3, 1, 4, 2, r->Referentieperiode,
                                                                 static_cast<int16_t>(static_cast<uint16_t>(norm)));
        return 1;
    });
}

// Copies first and converts inside the target, so the source stays as it was unless both are the
// same record. memmove also allows overlap. The result is 0 in every case.
int32_t HoutBalklaag_ConvertData(int32_t, int16_t T, const STR_HOUT_BALKLAAG* bron, STR_HOUT_BALKLAAG* doel) {
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        if (!bron || !doel) return 0;
        if (doel != bron) std::memmove(doel, bron, sizeof *doel);
        Conversie_Sterkteklasse_ConHout(T, &doel->SterkteKlasseBalk);
        Conversie_Sterkteklasse_ConHout(T, &doel->SterkteKlasseBeschot);
        // Outside norm 1 the contact area falls back to value 0, a side of 50 mm in Bereken.
        if (T != 1) doel->PuntlastVlak = 0;
        ZetPsi(doel, T);
        // Only sets 1 to 3 renew the factors; with another value the record keeps its own.
        if (doel->FactorSet >= 1 && doel->FactorSet <= 3) ZetFactoren(doel, doel->FactorSet);
        return 0;
    });
}

HWND HoutBalklaag_CreateDialog(KrConHostPart* deel, void* tekstBibliotheek, STR_HOUT_BALKLAAG* record) {
    return KrGuard(static_cast<HWND>(nullptr), [&]() -> HWND {
        if (!record) return nullptr;
        AfxSetResourceHandle(tekstBibliotheek ? static_cast<HINSTANCE>(tekstBibliotheek) : KRLIB_GetTxtLib());
        CWnd* ouder = deel ? deel->HostVenster() : nullptr;
        HoutBalklaag_RegistreerSjablonen();
        auto* c = new HoutBalklaag_Dialog;
        // Registered before Create, so that PostNcDestroy can clear it if the window is lost while
        // being made. After Create the object may have deleted itself, so the lines below go
        // through Open() and not through c.
        HoutBalklaag_Dialog::Open() = c;
        // Must come before Create, because OnInitDialog fills the pages from m_Record. The window
        // edits this copy, not the host's record.
        std::memcpy(&c->m_Record, record, sizeof *record);
        c->m_Uitvoerkeuze = record->Uitvoerkeuze;
        c->Create(1254, ouder);
        if (deel) deel->ZetModuleObject(HoutBalklaag_Dialog::Open());
        return HoutBalklaag_Dialog::Open() ? HoutBalklaag_Dialog::Open()->m_hWnd : nullptr;
    });
}

int32_t HoutBalklaag_CheckInputAndGetData(STR_HOUT_BALKLAAG* record) {
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        return HoutModulePatroon<HoutBalklaag_Dialog>::CheckInputAndGetData(record);
    });
}

int32_t HoutBalklaag_CalculateAndOutput(CKrgPagina* pagina, void* tekstBibliotheek, const char* kop,
                                        STR_HOUT_BALKLAAG* record, int32_t ontwerpToegestaan,
                                        int32_t referentiePeriode) {
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        if (!record) return 0;
        AfxSetResourceHandle(tekstBibliotheek ? static_cast<HINSTANCE>(tekstBibliotheek) : KRLIB_GetTxtLib());
        // The argument replaces the period the record carried before anything is calculated.
        record->Referentieperiode = referentiePeriode;
        HoutBalklaag_Dialog* open = HoutBalklaag_Dialog::Open();
        // Designing needs the host's permission, the record's own wish and an open window, because
        // the search works on the window's record. That record is then the one tested below.
        const bool ontwerp = ontwerpToegestaan != 0 && record->Ontwerpen != 0 && open;
        // The record is checked before it is calculated: a zero span, bearing, spacing, section or
        // modulus is refused with a message, nothing printed.
        if (const char* fout = HoutBalklaag_Onberekenbaar(ontwerp ? &open->m_Record : record); *fout) {
            QnMessageBoxRegular(fout, Hout_String(HOUT_TXT_FOUTMELDING), MB_OK | MB_ICONEXCLAMATION);
            return 0;
        }
        // The design pass calculates with the record's own reference period, and the record that
        // reaches the host carries it (not the one the open window had).
        if (ontwerp) open->m_Record.Referentieperiode = referentiePeriode;
        return HoutModulePatroon<HoutBalklaag_Dialog>::CalculateAndOutput(pagina, kop, record, ontwerpToegestaan,
                                                                          referentiePeriode);
    });
}

}  // extern "C"
