// The arbitrary timber member's calculation: the member in the frame kernel (two load cases,
// three combinations), its forces and deflections, the EN 1995-1-1 strengths, stability factors
// and checks per combination, and the design pass over the size table.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "HoutAfmetingen.h"
#include "HoutMateriaal.h"
#include "HoutTeksten.h"
#include "HoutWillekeurigeStaaf.h"
#include "KrConRekModel.h"
#include "KrConStaafModel.h"
#include "QnProgressWnd.h"
#include "RekModel.h"
#include "RekOplossen.h"
#include "RekResultaatVragen.h"
#include "kr_guard.h"
#include "krmbx.h"
#include "krutl.h"
#include "plat_krbel_belasting.h"
#include "plat_krbel_lasten.h"
#include "plat_krhou.h"
#include "plat_krlib.h"

namespace {

using R = STR_HOUT_WILLEKEURIGESTAAF;

constexpr int kLijstGevallen = 16040;
constexpr int kLijstCombinaties = 16041;
// Ceiling for every stored unity check, and the value NietBerekend writes. It lies far above
// kTolerantie, so a failed calculation can't pass Voldoet.
constexpr double kUcMax = 999.0;
// A unity check of up to 1.004999 passes, so a value that rounds to 1.00 at two decimals is
// accepted. Voldoet widens the deflection limits by the same factor.
constexpr double kTolerantie = 1.004999;
enum : UINT { T_ONTWERPEN = 68655, T_PROFIEL = 68656 };

float F(double w) { return KRUTL_DoubleToFloat(w); }
double Cap(double uc) { return std::min(uc, kUcMax); }

// Takes the name from the text library and falls back to the bare number when the text is missing
// or empty. A name longer than the field is cut to n - 1 characters.
void Naam(char* doel, size_t n, int lijst, int item, int nummer) {
    const char* f = KRLIB_GetResTekst(KRLIB_GetTxtLib(), lijst, item);
    std::snprintf(doel, n, f && *f ? f : "%d", nummer);
}

// Allocates the factor array of one combination and copies the list into it. False means the array
// could not be made. The caller owns the data and must release it with KrGlobalArray_Free.
bool Factoren(STAAFMODEL_COMBINATIE& k, std::initializer_list<STAAFMODEL_FACTOR> f) {
    k.factoren.recordSize = sizeof(STAAFMODEL_FACTOR);
    k.factoren.limit = 999;
    if (KrGlobalArray_Resize(&k.factoren, static_cast<int>(f.size()), 0) != 0 || !k.factoren.data) return false;
    auto* d = static_cast<STAAFMODEL_FACTOR*>(k.factoren.data);
    int i = 0;
    for (const STAAFMODEL_FACTOR& e : f) d[i++] = e;
    k.factoren.count = i;
    return true;
}

bool HeeftLast(double q, double f, double ml, double mr, double n) {
    for (double w : {q, f, ml, mr, n})
        if (std::fabs(w) >= DBL_EPSILON) return true;
    return false;
}

// A kernel answer that is a value (the kernel answers 1e30 when it has none).
bool Waarde(double w) { return std::isfinite(w) && std::fabs(w) < kRekGeenWaarde; }

HWND HoofdVensterOfGeen() {
    CWnd* w = AfxGetMainWnd();
    return w ? w->m_hWnd : nullptr;
}

}  // namespace

// Buckling length in mm from the two end codes. With L = 3000, two ends of code 0 or 1 give 3000,
// one such end with a 2 gives 2121 (3000 / 1.414, cut to whole mm) and two ends of 2 give 1500.
// Any other code keeps the previous length.
int32_t HoutWillekeurigeStaaf_Dialog::BepaalKnikLengte(int32_t l, int32_t& r, int32_t L, int32_t vorige) {
    // With 0 at both ends nothing would hold the member lengthwise, so the right end becomes 1.
    // The change goes back through the reference, which is why Bereken passes a copy and must call
    // this before BouwModel.
    if (l == 0 && r == 0) r = 1;
    const bool lScharnier = l == 0 || l == 1, rScharnier = r == 0 || r == 1;
    if (lScharnier && rScharnier) return L;
    if ((lScharnier && r == 2) || (l == 2 && rScharnier)) return static_cast<int32_t>(L / std::sqrt(2.0));
    if (l == 2 && r == 2) return L / 2;
    return vorige;
}

// Chooses the moment shape for the effective length in lateral buckling. Without a point load the
// end actions decide. With one, end actions or a small distributed load lead to the constant
// moment, and only then does the position of the point load count.
int32_t HoutWillekeurigeStaaf_Dialog::BepaalBelastingType(const R& r) {
    bool eindActies = false;
    for (double w : {r.MomentLinksPermanent, r.MomentRechtsPermanent, r.MomentLinksVeranderlijk,
                     r.MomentRechtsVeranderlijk, r.NormaalkrachtPermanent, r.NormaalkrachtVeranderlijk})
        if (std::fabs(w) >= 0.1) eindActies = true;
    // A point load of exactly 0.1 is still ignored here, while an end action of exactly 0.1
    // already counts.
    const bool puntlast = std::fabs(r.PuntlastPermanent) > 0.1 || std::fabs(r.PuntlastVeranderlijk) > 0.1;
    if (!puntlast) return eindActies ? HOUT_BELASTING_CONSTANT_MOMENT : HOUT_BELASTING_VERDEELD;
    // The distributed load is weighed against the point load per load case. With Psi0 = 0.4 and a
    // permanent point load of 5, the bound is 0.4 * 5 * 1.1 = 2.2, so a permanent distributed load
    // of 2.0 gives the constant moment.
    if (eindActies || r.QLastPermanent < r.Psi0 * r.PuntlastPermanent * 1.1 ||
        r.QLastVeranderlijk < r.Psi0 * r.PuntlastVeranderlijk * 1.1)
        return HOUT_BELASTING_CONSTANT_MOMENT;
    const float L = static_cast<float>(r.SysteemLengte), a = static_cast<float>(r.AfstandPuntlast);
    // Both bounds are exclusive: for a length of 3000 the point load counts as central between
    // 1000 and 2000, and at exactly 1000 the type is the distributed load.
    return L * 2.0f / 3.0f > a && a > L * 1.0f / 3.0f ? HOUT_BELASTING_PUNTLAST_MIDDEN : HOUT_BELASTING_VERDEELD;
}

// Builds the kernel model from the record: material, profile, two load cases and three
// combinations. Zero means success. On any other result *handle may already hold a model, which
// the caller must free. It also sets CombinatieActief, which the deflection choice in Bereken
// reads.
int HoutWillekeurigeStaaf_Dialog::BouwModel(STR_REK_MODEL** handle, const int32_t opleggingen[2]) {
    R& r = m_Record;
    // 1.
    const double L = r.SysteemLengte / 1000.0;
    const int code = Rek_CreateModel(handle);
    if (code != 0) return code;
    STR_REK_MODEL* model = *handle;
    if (!model) return 3;
    // 2.
    const HoutMateriaal mat(r.SterkteKlasse, r.KlimaatKlasse);
    const double b = r.Breedte, h = r.Hoogte;
    const HoutDoorsnede drsn(b, h);
    const int32_t fab = KRHOUT_BepaalFabricageMethode(r.SterkteKlasse, 0);
    // 3.
    char naam[16] = {};
    std::snprintf(naam, sizeof naam, "%s", mat.Naam.c_str());
    const int16_t normHout = KRLIB_GetNormHout();
    if (!BouwStaafMateriaal(model, "Hout", normHout, naam)) return 3;
    // 4.
    if (!model->aantallen || model->aantallen->nMaterialen < 1) return 3;
    STR_REK_MATERIAAL& m = model->materialen[0];
    const double kmodV = KRHOUT_Bepaal_Kmod_Vervormingen(r.KlimaatKlasse, 0, 0);
    // The factor 1000 turns N/mm2 into kN/m2, so 11000 becomes 11,000,000. Bereken stores r.Ed
    // from the same call with the same arguments. Change both together, or the reported stiffness
    // will differ from the one behind the deflections.
    m.E = m.E2 = KRHOUT_Bepaal_Ed(static_cast<float>(mat.E0mean), F(kmodV), 3, 0, fab) * 1000.0;
    m.alpha = KRHOUT_BepaalUitzettingsCoefficient(1);
    // From kg/m3 to kN/m3 with g taken as 10: 350 gives 3.5.
    const float gammaK = static_cast<float>(mat.RhoK) * 10.0f / 1000.0f;
    m.gamma = KRHOUT_BepaalHoutSGkarBelast(fab, gammaK, 0.0f);
    m.hout = 1;
    // 5.
    char profiel[48];
    // The section reaches the kernel only through this text, in whole mm.
    std::snprintf(profiel, sizeof profiel, "B*H %d*%d", static_cast<int>(drsn.Breedte), static_cast<int>(drsn.Hoogte));
    if (!Rek_AddProfile(model, profiel, "Hout", normHout, naam)) return 3;
    // 6.
    STAAFMODEL_BELASTINGGEVAL gevallen[2]{};
    Naam(gevallen[0].naam, sizeof gevallen[0].naam, kLijstGevallen, 0, 1);
    Naam(gevallen[1].naam, sizeof gevallen[1].naam, kLijstGevallen, 1, 2);
    const double a = r.AfstandPuntlast / 1000.0;
    // The order in perm and ver must match the indices 0 to 4 in the loop below.
    const double perm[5] = {r.NormaalkrachtPermanent, r.MomentLinksPermanent, r.MomentRechtsPermanent,
                            r.QLastPermanent, r.PuntlastPermanent};
    const double ver[5] = {r.NormaalkrachtVeranderlijk, r.MomentLinksVeranderlijk, r.MomentRechtsVeranderlijk,
                           r.QLastVeranderlijk, r.PuntlastVeranderlijk};
    const double* bron[2] = {perm, ver};
    for (int g = 0; g < 2; ++g) {
        STAAFMODEL_BELASTINGGEVAL& c = gevallen[g];
        c.normaalkracht = bron[g][0];
        c.eindLastBegin = bron[g][1];
        c.eindLastEind = bron[g][2];
        c.verdeeldeLast = bron[g][3];
        c.puntLast = bron[g][4];
        c.puntLastPositie = a;
    }
    // Zeroed, so that a combination whose factors were never filled still has an empty array when
    // the cleanup at the end walks over all three.
    STAAFMODEL_COMBINATIE combinaties[3]{};
    for (int k = 0; k < 3; ++k) {
        Naam(combinaties[k].naam, sizeof combinaties[k].naam, kLijstCombinaties, k, k + 1);
        combinaties[k].type = 1;
    }
    // Each pair is a load case number and its factor: case 1 is permanent, case 2 variable. With
    // Psi0 = 0.4 and GammaQ_a = 1.5 the variable case counts for 0.6 in the first combination. The
    // third has the permanent case alone. Bereken repeats these factors for NormaalkrachtD, so a
    // change here must be made there too.
    const bool ok = Factoren(combinaties[0], {{1, r.GammaG_a}, {2, r.Psi0 * r.GammaQ_a}}) &&
                    Factoren(combinaties[1], {{1, r.GammaG_b}, {2, r.GammaQ_b}}) &&
                    Factoren(combinaties[2], {{1, r.GammaG_a}});
    int resultaat = 3;
    if (!ok) {
        OutOfMemoryAbort();
    } else {
        // 7.
        const int opl[2] = {opleggingen[0], opleggingen[1]};
        resultaat = BouwStaafModel(model, STAAFMODEL_HOUT, L, opl, 0.0, gevallen, combinaties, 2, 3);
    }
    // 8.
    const bool variabel = HeeftLast(r.QLastVeranderlijk, r.PuntlastVeranderlijk, r.MomentLinksVeranderlijk,
                                    r.MomentRechtsVeranderlijk, r.NormaalkrachtVeranderlijk);
    const bool permanent = HeeftLast(r.QLastPermanent, r.PuntlastPermanent, r.MomentLinksPermanent,
                                     r.MomentRechtsPermanent, r.NormaalkrachtPermanent);
    // The first two combinations count only with a variable load. The third counts with a
    // permanent load, or when there is no load at all, so at least one combination is active.
    r.CombinatieActief[0] = r.CombinatieActief[1] = variabel ? 1 : 0;
    r.CombinatieActief[2] = permanent || !variabel ? 1 : 0;
    // 9.
    for (STAAFMODEL_COMBINATIE& k : combinaties) KrGlobalArray_Free(&k.factoren);
    return resultaat;
}

// Marks the result as failed. Only the governing checks are overwritten; other results may still
// be from an earlier size. Voldoet tests these checks first, so it never gets to the old
// deflections.
void HoutWillekeurigeStaaf_Dialog::NietBerekend() {
    R& r = m_Record;
    m_bMislukt = true;
    for (int k = 0; k < 3; ++k) {
        r.UCMaatgevend[k] = kUcMax;
        r.CodeMaatgevend[k] = 0;
    }
}

// Calculates the size now in m_Record and writes all results back there. Later steps read record
// fields set by earlier ones, such as KnikLengte, GammaM and the forces, so the order matters.
// Failure is reported through m_bMislukt and the 999 checks, not by a return value.
void HoutWillekeurigeStaaf_Dialog::Bereken() {
    R& r = m_Record;
    m_bMislukt = false;
    const int16_t normLast = KRLIB_GetNormLast();
    // 1.
    const int32_t fab = KRHOUT_BepaalFabricageMethode(r.SterkteKlasse, 0);
    r.GammaM = KRHOUT_Bepaal_GammaM(1, 0, fab);
    // 2.
    const HoutMateriaal mat(r.SterkteKlasse, r.KlimaatKlasse);
    const double b = r.Breedte, h = r.Hoogte;
    const HoutDoorsnede drsn(b, h);
    const double A = drsn.Oppervlak, Wy = drsn.Wy;
    // 3. The supports of the model are a copy: a roller at both ends is calculated as roller and
    // hinge without rewriting the user's input.
    int32_t opleggingen[2] = {r.OpleggingLinks, r.OpleggingRechts};
    r.KnikLengte = BepaalKnikLengte(opleggingen[0], opleggingen[1], r.SysteemLengte, r.KnikLengte);
    // 4.
    r.PsiKrp = KRHOUT_Bepaal_Psi_krp(r.KlimaatKlasse, r.KruipOptie != 0 ? 1 : 0);
    r.KmodVervormingen = KRHOUT_Bepaal_Kmod_Vervormingen(r.KlimaatKlasse, 0, 0);
    // 5.
    r.Ed = KRHOUT_Bepaal_Ed(static_cast<float>(mat.E0mean), F(r.KmodVervormingen), 3, 0, fab);
    r.EdPsiKrp = r.Ed * r.PsiKrp;
    // 6.
    r.Iy = drsn.Iy;
    r.Iz = drsn.Iz;
    r.PsiBgtGeval[0] = 0.0;
    r.PsiBgtGeval[1] = r.Psi0;
    // 7.
    if (normLast == 2) {
        // In whole years: a stored period near the int's bound would not come back from a float.
        const int32_t t = std::max<int32_t>(r.Referentieperiode, 15);
        r.Ft = F(NA0_Ft(0, 0.0, t));
    } else {
        r.Ft = 1.0;
    }
    // 8.
    SetRekModelSlot(0);
    STR_REK_MODEL* model = HuidigRekModel();
    const int bouw = BouwModel(&model, opleggingen);
    if (bouw != 0) {
        Rek_ShowError(HoofdVensterOfGeen(), bouw);
        // The model is freed and nothing of an earlier size is left to pass as this one.
        if (model) Rek_FreeModel(&model);
        NietBerekend();
        return;
    }
    // A failed solution or a query without a value ends the calculation: the kernel's sentinel
    // is never taken for a force or deflection, and no result of a failed model is read.
    auto mislukt = [&]() {
        Rek_FreeModel(&model);
        NietBerekend();
    };
    // 9.
    const int n = model->aantallen ? model->aantallen->nBelastingGevallen : 2;
    double w[2] = {0, 0};
    for (int g = 0; g < 2; ++g) {
        if (Rek_Solve(model, g + 1, 1, nullptr) != 0) return mislukt();
        // The sixth argument selects the quantity: 3 is the deflection here, 0 and 1 are the shear
        // force and the moment further down. The set has to be solved before it is queried.
        w[g] = Rek_ResultAt(model, g + 1, 1, 1, -1.0, 3, 2);
        if (!Waarde(w[g])) return mislukt();
    }
    // From m to mm: 0.0125 becomes 12.5.
    for (int g = 0; g < 2; ++g) r.WInst[g] = static_cast<float>(static_cast<float>(w[g]) * 1000.0f);
    const double wG = r.WInst[0], wQ = r.WInst[1];
    // 10.
    r.WFreq[0] = EN0_6_5_3_h2_b_Comb_Freq_6_15B(1.0f, F(wG), 0.0f, 0.0f, 0.0f, 0, 0.0, 0.0);
    r.WFreq[1] = EN0_6_5_3_h2_b_Comb_Freq_6_15B(1.0f, F(wG), 1.0f, F(r.Ft), F(wQ), 0, 0.0, 0.0);
    r.WKar[0] = EN0_6_5_3(2, 1, 0.0, 0.0, 0.0, 0, wG);
    r.WKar[1] = EN0_6_5_3(2, 1, 0.0, wQ, r.Psi0, 0, wG);
    r.WFreqKopie[0] = r.WFreq[0];
    r.WFreqKopie[1] = r.WFreq[1];
    r.WGEnkel = F(wG);
    r.DoorbuigingNulwaarde = 0.0;
    r.PsiKrpKopie = r.PsiKrp;
    // 11.
    double c = 0, e = 0, d = 0, bb = 0, aa = 0;
    KRHOUT_Bepaal_EN5_2_2_3_frm_2_2_Doorbuiging(r.Psi2, r.PsiKrp, wG, wQ, &c, &e, &d, &bb, &aa);
    r.DoorbC = c;
    r.DoorbE = e;
    r.DoorbD = d;
    r.DoorbB = bb;
    r.DoorbA = aa;
    // 12.
    r.WEind[0] = bb;
    r.WEind[1] = e;
    // Outside load standard 4 the additional deflection is the final one less the immediate
    // deflection under permanent load: e = 14 and wG = 5 give 9 mm.
    if (normLast == 4) {
        r.WBijkomend[0] = wG;
        r.WBijkomend[1] = c;
    } else {
        r.WBijkomend[0] = bb - wG;
        r.WBijkomend[1] = e - wG;
    }
    r.WEindKopie[0] = r.WEind[0];
    r.WEindKopie[1] = r.WEind[1];
    // 13.
    const double wEind[2] = {r.WEind[0], r.WEind[1]}, wBij[2] = {r.WBijkomend[0], r.WBijkomend[1]};
    // The search compares absolute values, but the stored deflection keeps its sign. With no
    // variable load both flags are 0, and a negative index then falls back to entry 0.
    int i = ZoekMaxAbsIndex(wEind, r.CombinatieActief, 0, 1);
    r.MaatgevendEinddoorbuiging = i < 0 ? 0 : i;
    r.DoorbuigingEind = wEind[r.MaatgevendEinddoorbuiging];
    i = ZoekMaxAbsIndex(wBij, r.CombinatieActief, 0, 1);
    r.MaatgevendBijkomend = i < 0 ? 0 : i;
    r.DoorbuigingBijkomend = wBij[r.MaatgevendBijkomend];
    // 14.
    r.NormaalkrachtD[0] = (r.GammaQ_a * r.Psi0) * r.NormaalkrachtVeranderlijk + r.NormaalkrachtPermanent * r.GammaG_a;
    r.NormaalkrachtD[1] = r.NormaalkrachtPermanent * r.GammaG_b + r.NormaalkrachtVeranderlijk * r.GammaQ_b;
    r.NormaalkrachtD[2] = r.NormaalkrachtPermanent * r.GammaG_a;
    // 15.
    for (int k = 0; k < 3; ++k) {
        // All three combinations are solved and later checked, whatever CombinatieActief says.
        const int set = n + 1 + k;
        if (Rek_Solve(model, set, 1, nullptr) != 0) return mislukt();
        const double V = Rek_ResultAt(model, set, 1, 1, -1.0, 0, 2);
        const double M = Rek_ResultAt(model, set, 1, 1, -1.0, 1, 2);
        if (!Waarde(V) || !Waarde(M)) return mislukt();
        r.DwarskrachtD[k] = V;
        r.MomentD[k] = M;
    }
    // 16.
    Rek_FreeModel(&model);

    // 17.
    {
        int32_t f[5] = {};
        KRHOUT_Bepaal_EN5Formules_OntwerpSterkte(fab, r.SterkteKlasse, &f[0], &f[1], &f[2], &f[3], &f[4]);
        std::memcpy(r.FormuleTekstenSterkte, f, sizeof f);
    }
    // 18.
    if (mat.RhoK > 700) {
        r.KhBuiging = r.KhTrek = KRHOUT_Bepaal_Kh();
    } else {
        r.KhBuiging = KRHOUT_Bepaal_Kh_Fm0(fab, F(h));
        r.KhTrek = KRHOUT_Bepaal_Kh_Ft0(fab, F(h), F(b));
    }
    r.KhEen = KRHOUT_Bepaal_Kh();
    // 19.
    const bool variabel = r.NormaalkrachtVeranderlijk != 0.0 || r.PuntlastVeranderlijk != 0.0 ||
                          r.QLastVeranderlijk != 0.0 || r.MomentLinksVeranderlijk != 0.0 ||
                          r.MomentRechtsVeranderlijk != 0.0;
    for (int k = 0; k < 3; ++k) {
        int32_t duur;
        // The strength modification follows the load that acts for the shortest time. The first
        // combination takes the variable load's duration class only if Psi0 lets that load take
        // part; otherwise, and for the third combination, the class comes from the reference
        // period.
        if ((k == 0 && variabel && std::fabs(r.Psi0) >= 0.1) || (k == 1 && variabel))
            duur = r.BelastingduurKlasse;
        else
            duur = HoutMateriaal::DuurKlasseUitReferentiePeriode(r.Referentieperiode, true, true, false);
        r.Kmod[k] = KRHOUT_Bepaal_Kmod_Sterkte(r.KlimaatKlasse, duur, 0);
        const float kmod = F(r.Kmod[k]), gM = F(r.GammaM);
        r.Fmd[k] = KRHOUT_Bepaal_fud(r.SterkteKlasse, F(mat.fmk), kmod, F(r.KhBuiging), gM, 0);
        r.Fvd[k] = KRHOUT_Bepaal_fud(r.SterkteKlasse, F(mat.fvk), kmod, F(r.KhEen), gM, 0);
        r.Fc0d[k] = KRHOUT_Bepaal_fud(r.SterkteKlasse, F(mat.fc0k), kmod, F(r.KhEen), gM, 0);
        r.Ft0d[k] = KRHOUT_Bepaal_fud(r.SterkteKlasse, F(mat.ft0k), kmod, F(r.KhTrek), gM, 0);
        // kN and kNm become N and Nmm, giving N/mm2. For 75 x 200, A is 15000 and Wy 500000, so 20
        // kN gives 1.33 and 3 kNm gives 6.
        r.SigmaNd[k] = std::fabs(r.NormaalkrachtD[k] * 1000.0) / A;
        r.SigmaMd[k] = std::fabs(r.MomentD[k] * 1e6) / Wy;
        r.BEffectief[k] = EN5_P11_Bepaal_6_1_7_frm_6_13a_InvloedBreken(fab, r.SigmaMd[k] > 0.001 ? 1 : 0, b);
        r.TauD[k] = KRHOUT_Bepaal_sigmavd_mech(F(r.DwarskrachtD[k] * 1000.0), 0.0f, F(h), F(r.BEffectief[k]));
    }
    // 20.
    r.WelY = KRHOUT_Bepaal_Wel_Rechthoek(1, F(h), F(b));
    r.WelZ = KRHOUT_Bepaal_Wel_Rechthoek(2, F(h), F(b));
    r.It = KRHOUT_Bepaal_It_Rechthoek(F(h), F(b));
    // 21.
    const int32_t type = BepaalBelastingType(r);
    const float L = static_cast<float>(r.SysteemLengte), Lz = static_cast<float>(r.OngesteundeLengte);
    for (int k = 0; k < 3; ++k) {
        // Unlike SigmaNd this stress keeps its sign, as the tension branch of the checks below
        // needs it.
        r.SigmaNTeken[k] = r.NormaalkrachtD[k] * 1000.0 / A;
        r.MomentDKopie[k] = r.MomentD[k];
        r.Nul[k] = 0.0;
        // There is no bending about the z axis: its stress is 0 in every combination and Fmzd is
        // set to 0 as well.
        r.SigmaMz[k] = 0.0;
        r.SigmaMy[k] = std::fabs(r.MomentD[k] * 1e6) / Wy;
        bool dwars = r.PuntlastPermanent != 0.0 || r.QLastPermanent != 0.0;
        // The variable loads act in (6.10a) as well, with psi0: on the compressed edge they lengthen
        // l_ef by 2h there as in (6.10b).
        const bool metVeranderlijk = k == 1 || (k == 0 && r.Psi0 * r.GammaQ_a != 0.0);
        if (metVeranderlijk) dwars = dwars || r.PuntlastVeranderlijk != 0.0 || r.QLastVeranderlijk != 0.0;
        // The position shifts only if a transverse load acts in this combination and the moment is
        // negative. End moments alone leave it at 0.
        r.BelastingPositie[k] = dwars && r.MomentD[k] < 0 ? -0.5f : 0.0f;
        float l;
        // Option 0 lets the shorter unsupported length count only for a negative moment, option 2
        // only for a positive one, and any other option for both. With L = 6000, Lz = 2000 and
        // option 0, a moment of -5 gives 2000 and +5 gives 6000. A zero moment gives L under
        // options 0 and 2.
        if (r.StabiliteitsVerband == 0)
            l = L > Lz && r.MomentD[k] < 0 ? Lz : L;
        else if (r.StabiliteitsVerband == 2)
            l = L > Lz && r.MomentD[k] > 0 ? Lz : L;
        else
            l = std::min(Lz, L);
        r.LefY[k] = KRHOUT_Bepaal_EN5_kiplengte_dLef(type, l, h, static_cast<double>(r.BelastingPositie[k]), KANT_BOVEN,
                                                     TRUE);
        r.KipLengteL[k] = L;
        r.Fc0dToets[k] = r.Fc0d[k];
        r.Ft0dToets[k] = r.Ft0d[k];
        r.Fmyd[k] = r.Fmd[k];
        r.Fmzd[k] = 0.0;
    }
    // 22.
    {
        int32_t K[4] = {}, B[8] = {};
        KRHOUT_Bepaal_EN5Formules_StabiliteitsToetsing_Kip(fab, r.SterkteKlasse, &K[0], &K[1], &K[2], &K[3]);
        KRHOUT_Bepaal_EN5Formules_StabiliteitsToetsing_Knik(fab, r.SterkteKlasse, &B[0], &B[1], &B[2], &B[3], &B[4],
                                                            &B[5], &B[6], &B[7]);
        // The order in this array is that of the record, not that in which the two calls return
        // their numbers.
        const int32_t f[12] = {B[0], B[5], B[6], B[1], B[2], B[3], B[4], K[3], K[0], K[1], K[2], B[7]};
        std::memcpy(r.FormuleTekstenStabiliteit, f, sizeof f);
    }
    // 23.
    for (int k = 0; k < 3; ++k) {
        double o[6] = {};
        KRHOUT_Bepaal_EN5Factoren_StabiliteitsToetsing_Kip(fab, r.SterkteKlasse, h, b, r.KipLengteL[k], r.LefY[k],
                                                           mat.E005, r.Iy, r.Iz, r.WelY, r.WelZ, r.It, mat.Gmean,
                                                           mat.fc0k, mat.fmk, mat.fmk, &o[0], &o[1], &o[2], &o[3],
                                                           &o[4], &o[5]);
        r.SigmaMyCrit[k] = o[0];
        r.KipFactor2[k] = o[1];
        r.LambdaRelMy[k] = o[2];
        r.KipFactor4[k] = o[3];
        r.KcritY[k] = o[4];
        r.KipFactor6[k] = o[5];
    }
    // 24.
    {
        double o[9] = {};
        // Buckling depends on the section and the two lengths, not on the load, so one call serves
        // all three combinations.
        KRHOUT_Bepaal_EN5Factoren_StabiliteitsToetsing_Knik(fab, h, b, r.OngesteundeLengte, r.KnikLengte, mat.E005,
                                                            mat.fc0k, &o[0], &o[1], &o[2], &o[3], &o[4], &o[5], &o[6],
                                                            &o[7], &o[8]);
        r.BetaC = o[0];
        r.LambdaY = o[1];
        r.LambdaZ = o[2];
        r.LambdaRelY = o[3];
        r.LambdaRelZ = o[4];
        r.Ky = o[5];
        r.Kz = o[6];
        r.KcY = o[7];
        r.KcZ = o[8];
    }
    // 25.
    const int32_t rol = r.OpleggingLinks == 0 || r.OpleggingRechts == 0 ? 1 : 0;
    for (int k = 0; k < 3; ++k) {
        const double sN = r.SigmaNTeken[k], sMy = r.SigmaMy[k], sMz = r.SigmaMz[k];
        int32_t c1 = 0, c2 = 0;
        double u1 = 0, u2 = 0;
        // A check that is not made has no formula: its number is cleared with its unity check.
        if (r.NormaalkrachtD[k] < 0) {
            KRHOUT_Toets_EN5_6_2_3_Buiging_icm_Axiale_Trek(rol, sN, sMy, sMz, r.Ft0dToets[k], r.Fmyd[k], r.Fmzd[k], &c1,
                                                         &c2, &u1, &u2);
            r.CodeTrek[k] = u1 >= u2 ? c1 : c2;
            r.UCTrek[k] = Cap(u1 >= u2 ? u1 : u2);
            r.UCDruk[k] = 0.0;
            r.CodeDruk[k] = 0;
        } else {
            KRHOUT_Toets_EN5_6_3_2_AxDruk_of_AxDrukicmBuig_WELofGEEN_Knik(rol, sN, sMz, sMy, r.Fc0dToets[k], r.Fmyd[k],
                                                                          r.Fmzd[k], r.LambdaRelY, r.LambdaRelZ, r.KcY,
                                                                          r.KcZ, &c1, &c2, &u1, &u2);
            r.CodeDruk[k] = u1 >= u2 ? c1 : c2;
            r.UCDruk[k] = Cap(u1 >= u2 ? u1 : u2);
            r.UCTrek[k] = 0.0;
            r.CodeTrek[k] = 0;
        }
        if (r.MomentD[k] == 0.0) {
            r.UCKip[k] = 0.0;
            r.CodeKip[k] = 0;
        } else {
            double s, m;
            if (r.NormaalkrachtD[k] >= 0) {
                s = sN;
                m = sMy;
            } else {
                // In tension the lateral buckling check gets no axial stress. If KcritY is below
                // 1, the tension relieves the compressed edge: bending 8 with tension 3 leaves 5,
                // and bending 3 with tension 5 leaves 0. With KcritY exactly 1 the full bending
                // stress stays.
                s = 0.0;
                if (r.KcritY[k] == 1.0) {
                    m = sMy;
                } else {
                    const double rest = std::fabs(sMy) - std::fabs(sN);
                    m = rest > 0 ? rest : 0.0;
                }
            }
            int32_t f1 = 0, f2 = 0, f3 = 0;
            double o4 = 0, o5 = 0, o6 = 0, o7 = 0;
            KRHOUT_Toets_EN5_6_3_3_LateralTorsionalStability_Kip(r.Fc0dToets[k], r.Fmyd[k], r.Fmzd[k], s, m, sMz,
                                                                 r.KcritY[k], r.KipFactor6[k], r.KcY, r.KcZ, &f1, &f2,
                                                                 &f3, &o4, &o5, &o6, &o7);
            r.CodeKip[k] = f1;
            r.UCKip[k] = Cap(o6);
        }
        float uv = 0;
        int32_t cv = 0;
        KRHOUT_ToetsAfschuivingDoorsnede_EN5(F(r.TauD[k]), F(r.Fvd[k]), &uv, &cv);
        r.UCAfschuiving[k] = Cap(uv);
        r.CodeAfschuiving[k] = cv;
        const double a = r.UCTrek[k], bd = r.UCDruk[k], ck = r.UCKip[k], dv = r.UCAfschuiving[k];
        // The largest of the four checks governs and brings its formula number along. On a tie the
        // order is tension, compression, lateral buckling, shear.
        if (a >= bd && a >= ck && a >= dv) {
            r.UCMaatgevend[k] = a;
            r.CodeMaatgevend[k] = r.CodeTrek[k];
        } else if (bd >= a && bd >= ck && bd >= dv) {
            r.UCMaatgevend[k] = bd;
            r.CodeMaatgevend[k] = r.CodeDruk[k];
        } else if (ck >= a && ck >= bd && ck >= dv) {
            r.UCMaatgevend[k] = ck;
            r.CodeMaatgevend[k] = r.CodeKip[k];
        } else {
            r.UCMaatgevend[k] = dv;
            r.CodeMaatgevend[k] = r.CodeAfschuiving[k];
        }
    }
}

// Judges the results of the last Bereken, so that must have run for the current size. All three
// combinations and both deflection limits have to pass.
bool HoutWillekeurigeStaaf_Dialog::Voldoet() const {
    const R& r = m_Record;
    // The test is written as "not at most the tolerance", so that a NaN check is rejected as well.
    for (int k = 0; k < 3; ++k)
        if (!(r.UCMaatgevend[k] <= kTolerantie)) return false;
    const double L = r.SysteemLengte;
    // The limits are fractions of the length: 4000 mm with 0.004 allows 16 mm, or 16.08 mm with
    // the tolerance.
    return L * r.GrensBijkomend * kTolerantie >= std::fabs(r.DoorbuigingBijkomend) &&
           L * r.GrensEind * kTolerantie >= std::fabs(r.DoorbuigingEind);
}

// Searches the size table with width, height or both free. True means a calculation was made for
// the given or chosen size; false means no size was chosen.
bool HoutWillekeurigeStaaf_Dialog::Ontwerp(bool W, bool H) {
    R& r = m_Record;
    // 1.
    if (!W && !H) {
        // With nothing to vary the entered size is only calculated. The result is true even if the
        // checks are not met.
        Bereken();
        return true;
    }
    // 2., 3.
    CQnProgressWnd voortgang(this, Hout_String(T_ONTWERPEN), KRLIB_GetQuarnTestAuto());
    voortgang.SetRange(0, 20, 1);
    voortgang.SetStatusF("%s", "");
    voortgang.Start();
    // 4., 5.
    HoutAfmetingZoekOpdracht z;
    z.breedte = W, z.hoogte = H;
    z.huidigeBreedte = r.Breedte, z.huidigeHoogte = r.Hoogte;
    // Runs as the search steps on. Pumping messages lets a click on cancel arrive, and returning
    // false tells the search to stop.
    z.stap = [&] {
        voortgang.StepIt();
        voortgang.PumpMessages();
        if (!voortgang.TakeCancel()) return true;
        voortgang.Stop(true);
        return false;
    };
    // A trial writes its size into the record because Bereken reads it from there. A size whose
    // calculation fails holds 999 checks, so Voldoet turns it down like any size that is too
    // small.
    z.proef = [&](int, int32_t b, int32_t h) {
        r.Breedte = b, r.Hoogte = h;
        voortgang.SetStatusF(Hout_String(T_PROFIEL), r.Breedte, r.Hoogte);
        Bereken();
        return Voldoet();
    };
    int32_t breedtes[HOUT_AFM_AANTAL_BREEDTES], hoogtes[HOUT_AFM_AANTAL_HOOGTES], b = 0, h = 0;
    // 6. The progress window goes before the size choice shows.
    z.klaar = [&] { voortgang.Hide(); };
    // 7.
    if (HoutAfmetingen_Zoek(this, z, breedtes, hoogtes, b, h) == HoutAfmetingZoekUitkomst::Gekozen) {
        r.Breedte = b;
        r.Hoogte = h;
        if (m_pAlgemeen) m_pAlgemeen->ToonGegevens();
        // The record still holds the results of the last size tried, which need not be the chosen
        // one, so the calculation runs again.
        Bereken();
        return true;
    }
    // 8.
    return false;
}
