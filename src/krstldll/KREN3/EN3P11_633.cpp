// Members in bending and axial compression, EN 1993-1-1 6.3.3: the flexural buckling quantities of
// both axes, the lateral-torsional buckling reduction of the governing part between restraints
// (searched on data set 1, conservatively and, when asked, accurately), the Annex B factors and
// formulas 6.61 and 6.62; in fire the interaction of EN 1993-1-2 4.2.3.5.
#include "EN3P11_633.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "EN3P11_62.h"
#include "EN3P11_62_intern.h"
#include "EN3P11_631.h"
#include "EN3P11_632.h"
#include "EN3P11_Bijlage_B.h"
#include "EN3P11_KipOffsets.h"
#include "EN3P12_4.h"
#include "NA3.h"
#include "StlCapaciteit.h"
#include "StlDrsnKlasse.h"
#include "StlGeldig.h"
#include "StlInvoerKontrole.h"
#include "NA3P11_Bijlage_NB_NB.h"
#include "StlKipBelasting.h"
#include "StlKipSteunen.h"
#include "StlProfMat.h"
#include "StlStaafDiensten.h"
#include "kr_guard.h"
#include "plat_krprf.h"
#include "stlbrand.h"

using namespace stl62;

namespace {

constexpr int32_t SET = 1;  // the data set of the interaction
constexpr int32_t ART_6_3_3 = 43288;
constexpr int32_t ART_6_3_3_ZONDER_N = 43291;
constexpr int32_t FRM_6_61 = 44462;
constexpr int32_t FRM_6_62 = 44464;
constexpr int32_t MLD_GEEN_KNIK = 71;
constexpr int32_t PROF_I_VORMIG = 9;
constexpr int32_t PROF_O_VORMIG = 15;
constexpr int32_t PROF_BUIS_VORMIG = 11;
constexpr int32_t KIPKEUZE_GEGEVEN = 2;
constexpr int32_t IERR_T_RAND = 2;

float Moment(const STR_KRACHTEN* KR, int nDrsn, int16_t s1, int a) {
    return s1 >= 1 && s1 <= nDrsn ? KR->KR_D[s1 - 1].msd[a] : 0.0f;
}

// The section modulus of lateral-torsional buckling by the class of the governing section, and
// the strength it goes with. In fire the class-4 checks pair the modulus with f_yd; at room
// temperature a class-4 section takes W_eff,y with f_y, or without an effective section W_el
// with its plate-buckling stress (W_el with f_y overrated it).
void KipW(const Snede& sn, bool brand, float* W, float* f) {
    if (!brand) return KRSTL_Bep_BuigModulusStaaf(*sn.P, sn.P4, *sn.D, 1, W, f);
    *f = sn.Fyd();
    if (sn.Klasse12()) *W = sn.P->wpl[0];
    else if (sn.Klasse() == DRSN_KLASSE_3) *W = KRSTL_WelMin(*sn.P, 0);
    else if (sn.Klasse4()) *W = sn.P4->w[0];
    else *W = 0.0001f;
}

float DeelUc(float M, float MbRd) { return std::fabs(MbRd) > 1e-15f ? std::fabs(M) / MbRd : 999.0f; }

// chi_LT of a rolled or equivalent welded section (6.3.2.3) with the modification f of Table 6.6;
// out the unmodified value. kc < 0: k_c of Table 6.6 from the moments, else the given k_c.
float ChiLTGewalst(float alpha, float lambda, float Mb, float Me, float Mm, float Mex, float Pex, float Mgrens,
                   float q, float P, float* chiOngered, float kcGegeven = -1.0f) {
    float lambda0 = 0.4f, beta = 0.75f;
    NA3_P11_6_3_2_3_h1(&lambda0, &beta);
    const double l = lambda, phi = 0.5 * (1.0 + alpha * (l - lambda0) + beta * l * l);
    const double r = phi * phi - beta * l * l;
    double chi = 0.001;
    if (r >= 0.0 && std::fabs(std::sqrt(r) + phi) >= 0.001) chi = std::min(1.0 / (phi + std::sqrt(r)), 1.0);
    chi = std::max(chi, 0.001);
    *chiOngered = static_cast<float>(chi);
    if (std::fabs(chi - 0.001) <= 0.001 * 0.001) return static_cast<float>(chi);
    if (lambda <= 1e-4f) return 1.0f;
    const float kc = kcGegeven >= 0.0f ? kcGegeven : NA3_P11_6_3_2_3_Tabel_6_6(Mb, Me, Mm, Mex, Pex, Mgrens, q, P);
    const float f = NA3_P11_6_3_2_3_h2(lambda, kc);
    const double mod = std::min({chi / f, 1.0, 1.0 / (l * l)});
    return static_cast<float>(std::max(mod, 0.001));
}

// chi_LT of the moment line of the member's own moments plus the leaning moment (M_Ed its largest
// value): the leaning moment acts over the whole member, so its M_cr is that of uniform moment between
// the end forks (C1 = 1.0, C2 = 0, the lowest of the lines of end moments, with k_c = 1.0 of Table
// 6.6); intermediate restraints and a flange held along its length are not counted, on the safe side.
float ChiLTMetPendelMoment(const Snede& sn, const STR_KRACHTEN* KR, float W, float fy, float MEd, float* Mcr,
                           float* lambda) {
    const STR_PROFIEL_GEG& P = *sn.P;
    const float E = sn.M->e_modulus, G = sn.M->g_modulus;
    float lgaf = 0.0f;
    for (int32_t z = 0; z < 2; ++z) lgaf = std::max(lgaf, EN3_P11_6_3_2_Bepaal_lgaf(KR, SET, z));
    lgaf = std::max(lgaf, 0.001f);
    const float kred = NA3_P11_Bijlage_NB_NB_4_2_h2_kred(P.type, P.gewalst, P.h, P.b, P.tw, P.tf, P.a_Tstuk,
                                                         P.sn_Tstuk, lgaf);
    const float s = NA3_P11_Bijlage_NB_NB_Bepaling_s(KRPRF_IsProfKenmerk_I_Vormig(P.type), P.h,
                                                     static_cast<float>(P.i[1]), static_cast<float>(P.i[4]),
                                                     static_cast<float>(P.i[5]), E, G);
    const float C = NA3_P11_Bijlage_NB_NB_Bepaling_C(lgaf, lgaf, s, 1.0f, 0.0f);
    const float mcr = NA3_P11_Bijlage_NB_NB_frm_NB_NB_2_Mcr(static_cast<float>(P.i[1]), static_cast<float>(P.i[4]),
                                                            E, G, lgaf, kred, C);
    const float l = mcr > 0.001f ? std::sqrt(W * fy / mcr) : 999.0f;
    *Mcr = mcr;
    *lambda = l;
    float lambda0 = 0.4f, betaNA = 0.75f;
    NA3_P11_6_3_2_3_h1(&lambda0, &betaNA);
    // 6.3.2.2(4) on M_Ed / M_cr of the whole line, leaning moment included.
    if (EN3_P11_6_3_2_2_h4_VerwaarlozingKipEffectenMogelijk(0, l, lambda0, MEd, mcr)) return 1.0f;
    const float alpha = NA3_P11_6_3_2_2_h2_Alpha(EN3_P11_6_3_2_3_Tabel_6_5(P.gewalst, P.b, P.h));
    float ongered = 1.0f;
    return ChiLTGewalst(alpha, l, MEd, MEd, MEd, MEd, 0.0f, 0.0f, 0.0f, 0.0f, &ongered, 1.0f);
}

struct Beste {
    float chi = 1.001f, chiOngered = 1.001f, Msd = 0.0f, lambda = 0.0f, uc = -1.0f;
    int16_t deel = -1;
    int32_t zijde = -1;
    int32_t voorwaarde = 0;
    int k = 0;
    float Nsd_T = 0.0f;
    int32_t kromme_T = -1;
    float omega_T = 1.001f;
};

}  // namespace

KR_CAPI void EN3_P11_6_3_3_Tabel_6_7(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_INVOER_GEG* IG, float,
                                     float* N_Rk, float* My_Rk, float* Mz_Rk, float* dMy_Ed, float* dMz_Ed) {
    KrGuardVoid([&] {
        float N = 1e-6f, My = 0.0f, Mz = 0.0f;
        int16_t p = 0, d = 0;
        KRSTL_GetProfMatIndices(IG, 0, &p, nullptr, &d, 1);
        if (IG && KRSTL_GeldigeIndex(PG, p) && d >= 0 && d < KRSTL_Begrensd(IG->DG.get(), IG->nDrsn)) {
            const float fy = KRSTL_GetFydReken(IG, d);
            const STR_PROFIEL_GEG& P = PG[p];
            const int32_t klasse = IG->DG[d].ePG_Klasse;
            const float* W = klasse == DRSN_KLASSE_1 || klasse == DRSN_KLASSE_2 ? P.wpl : P.w;
            N = std::max(fy * P.a, 1e-6f);
            My = fy * W[0];
            Mz = fy * W[1];
            // Class 4 on its effective section (A_eff below 0.999 A): N_Rk = fy A_eff and M_i,Rk =
            // fy W_eff,i of Table 6.7, as 6.3.1 and 6.3.2 take them, not the reduced stress on the
            // gross section; dM_i,Ed = e_N,i NEd is 0, the effective centroid of a doubly symmetric
            // section in uniform compression does not shift.
            const STR_PROFIEL_GEG* P4 = KRSTL_GeldigeIndex(PG4, p) ? &PG4[p] : nullptr;
            if (KRSTL_IsEffectieveDoorsnede(P, P4, klasse)) {
                const float f = IG->DG[d].fMG_fyd;
                N = std::max(f * P4->a, 1e-6f);
                My = f * P4->w[0];
                Mz = f * P4->w[1];
            }
        }
        if (N_Rk) *N_Rk = N;
        if (My_Rk) *My_Rk = My;
        if (Mz_Rk) *Mz_Rk = Mz;
        if (dMy_Ed) *dMy_Ed = 0.0f;
        if (dMz_Ed) *dMz_Ed = 0.0f;
    });
}

namespace {

// The total leaning load of the axis more compressive than the member's own compression. Compared
// in double: in float 1e-4 vanishes beside a force of some kN, so a member without leaning load
// (the total equal to its own compression) took a leaning moment.
bool AanpendelendOpAs(const STR_KRACHTEN* KR, float ncsd, int32_t as) {
    const double Nc = std::max(-static_cast<double>(ncsd), 0.0);
    return Nc + 1e-4 <= -static_cast<double>(KR->aanp_bel[as - 1]);
}

}  // namespace

bool KRSTL_IsAanpendelendeBelasting(const STR_KRACHTEN* KR, float ncsd) {
    return KR && (AanpendelendOpAs(KR, ncsd, AS_Y) || AanpendelendOpAs(KR, ncsd, AS_Z));
}

float KRSTL_MomentUitAanpBel(const STR_PROFIEL_GEG* PG, const STR_PROFIEL_GEG* PG4, const STR_MATERIAAL_GEG* MG,
                             const STR_INVOER_GEG* IG, const STR_KRACHTEN* KR, float ncsd, int32_t as, float* e0,
                             float* n) {
    if (!KR || (as != AS_Y && as != AS_Z)) return 0.0f;
    const float N_lean = KR->aanp_bel[as - 1];
    if (!AanpendelendOpAs(KR, ncsd, as)) return 0.0f;
    auto* pg = const_cast<STR_PROFIEL_GEG*>(PG);
    auto* pg4 = const_cast<STR_PROFIEL_GEG*>(PG4);
    auto* mg = const_cast<STR_MATERIAAL_GEG*>(MG);
    auto* ig = const_cast<STR_INVOER_GEG*>(IG);
    const Snede sn = LeesMaatgevend(pg, pg4, mg, ig, nullptr);
    if (!sn.ok) return 0.0f;
    float I = 0.0f, i = 0.0f, lk = 0.0f;
    KRSTL_Bep_Mtg_I_Knik(PG, IG, KR, as, &I, &i, &lk);
    const STR_PROFIEL_GEG& P = *sn.P;
    const float Ncr = EN3_P11_6_3_1_2_h1_Ncr(sn.M->e_modulus, I, lk);
    const float lambda = EN3_P11_6_3_1_3_h1_LambdaRel(sn.Klasse(), P.a, sn.Fyd(), sn.P4->a, sn.D->fMG_sigma_plooi, Ncr);
    const float alpha = EN3_P11_6_3_1_2_h2(EN3_P11_6_3_1_3_h2(sn.M->staalsoort, as, P.type, P.gewalst, P.warm_koud,
                                                               P.keuze_fymd, P.zware_lassen, P.h, P.b, P.tw, P.tf));
    const float NcRd = EN3_P11_6_2_4_DrukCap(pg, pg4, mg, ig, nullptr, sn.s);
    const float McRd = EN3_P11_6_2_5_MomCap(pg, pg4, mg, ig, sn.s, 0, nullptr, nullptr, as);
    const float e = NcRd > 1e-4f ? (lambda - 0.2f) * alpha * McRd / NcRd : 99999.0f;
    const float nn = std::fabs(N_lean) > 1e-4f ? Ncr / std::fabs(N_lean) : 1.0001f;
    if (e0) *e0 = e;
    if (n) *n = nn;
    if (nn <= 1.0001f || McRd <= 1e-4f) return 9.99e12f;
    return nn / (nn - 1.0f) * std::fabs(N_lean) * e;
}

float KRSTL_MomentMetAanpBel(const STR_PROFIEL_GEG* PG, const STR_PROFIEL_GEG* PG4, const STR_MATERIAAL_GEG* MG,
                             const STR_INVOER_GEG* IG, const STR_KRACHTEN* KR, float ncsd, int32_t as, float M_I) {
    const float MI = std::fabs(M_I);
    if (!KR || (as != AS_Y && as != AS_Z) || !AanpendelendOpAs(KR, ncsd, as)) return MI;
    float n = 1.0001f;
    const float dM = std::fabs(KRSTL_MomentUitAanpBel(PG, PG4, MG, IG, KR, ncsd, as, nullptr, &n));
    if (dM >= 9.99e12f || n <= 1.0001f) return 9.99e12f;
    // The P-delta of the whole sway load amplifies the member's own moment as well as the leaning
    // load's bow (EN 1993-1-1 5.2.2(5)B): n / (n - 1) (M_I + N_lean e0), dM being the second part.
    return n / (n - 1.0f) * MI + dM;
}

KR_CAPI float KRSTL_BepMomentDeelUitAanpBel(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG,
                                            STR_INVOER_GEG* IG, STR_KRACHTEN* KR, STR_RESULTATEN* RES,
                                            int32_t as) {
    return KrGuard(float{}, [&]() -> float {
        if (!RES || (as != AS_Y && as != AS_Z)) return 0.0f;
        return KRSTL_MomentUitAanpBel(PG, PG4, MG, IG, KR, RES->ncsd, as, &RES->e_ster[as - 1], &RES->n[as - 1]);
    });
}

KR_CAPI int32_t EN3_P11_6_3_3_Toets(const STR_STL_ALGEMEEN* SA, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                                    STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                    STR_BELASTINGSOORT* BEL, STR_RESULTATEN* RES, int16_t* nuc, STR_UNITY_CHECK** UC) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        KRSTL_SetKipKnikResMode(SET);
        const Snede sn = LeesMaatgevend(PG, PG4, MG, IG, KR);
        if (!SA || !sn.ok || !KR || !KR->KR_D || !RES || !BEL) return KRSTL_SetKipKnikResMode(-1);
        const STR_PROFIEL_GEG& P = *sn.P;
        STR_MATERIAAL_GEG& M = *sn.M;
        const STR_DOORSN_STAALSTAAF& D = *sn.D;
        STR_DOORSN_STAALSTAAF* DG = IG->DG;
        const int nDrsn = KRSTL_Begrensd(KR->KR_D, KRSTL_Begrensd(DG, IG->nDrsn));
        const bool brand = KRSTL_IsBrandBerekeningActief(IG) != 0;
        const float L = KR->lschema[0];

        // 1. Set 1 starts as the lateral-torsional buckling check left set 0.
        STR_KRACHT_KIP_EN_KNIKKIP& K1 = KR->kip_knikkip[SET];
        STR_TUSRES_KIP_EN_KNIKKIP& R1 = RES->kip_knikkip[SET];
        const STR_KRACHT_KIP_EN_KNIKKIP& K0 = KR->kip_knikkip[0];
        const STR_TUSRES_KIP_EN_KNIKKIP& R0 = RES->kip_knikkip[0];
        K1 = K0;
        R1 = R0;
        const KipOffsetZoeker zoeker(SA, PG, IG, KR, RES, SET, nDrsn);

        // 2. and 3.
        const float MgrensY = KRSTL_MGrensWaarde(P.w[0]), MgrensZ = KRSTL_MGrensWaarde(P.w[1]);
        if (BEL->knik && Kenmerk(P.type, KENMERK_KNIK) && !Kenmerk(P.type, KENMERK_INTERACTIE)) {
            if (!KRSTL_MeldingExists(*nuc, *UC, MLD_GEEN_KNIK))
                KRSTL_Next_Warning(nuc, UC, 0, 0.0f, NORM_EN1993_1_1, ART_6_3_3, 0, MLD_GEEN_KNIK);
            return KRSTL_SetKipKnikResMode(-1);
        }

        // 4. The compression and the moments.
        const float NEd = std::max(-RES->ncsd, 0.0f);
        RES->Nsd[0] = RES->Nsd[1] = NEd;
        const float MyMid = Moment(KR, nDrsn, SA->middeny, 0);
        const float MyBegin = Moment(KR, nDrsn, SA->begin, 0), MyEind = Moment(KR, nDrsn, SA->einde, 0);
        float MyMax = 0.0f, MzMax = 0.0f, xMy = 0.0f, xMz = 0.0f;
        for (int i = 0; i < nDrsn; ++i) {
            const STR_STAALKRACHTEN_PER_DRSN& k = KR->KR_D[i];
            if (std::fabs(k.msd[0]) > std::fabs(MyMax)) MyMax = k.msd[0], xMy = DG[i].xPos;
            if (std::fabs(k.msd[1]) > std::fabs(MzMax)) MzMax = k.msd[1], xMz = DG[i].xPos;
        }

        // 5. Flexural buckling of both axes.
        for (int32_t as = AS_Y; as <= AS_Z; ++as) EN3_P11_6_3_1_Knikgrootheden(PG, PG4, MG, IG, KR, RES, as);
        if (M.Gamma_M1 < 1e-5f) NA3_P11_6_1_h1(&M.Gamma_M0, &M.Gamma_M1, &M.Gamma_M2);

        // 6. The restraint layout: both flanges in mode 5 when either is; the part moments of a mode-5
        // flange are kept for restoring.
        const auto aantalDelen = [&](int z) { return std::clamp<int>(K1.aantal_delen[z], 0, KIP_MAX_DELEN); };
        const bool isI = IVormig(P.type), isRaat = Raat(P.type);
        float W = 0.0001f, fy = D.fMG_fyd;
        KipW(sn, brand, &W, &fy);

        // 7. The passes: 1 conservative, 2 accurate (on request), 3 the governing part again.
        Beste best;
        for (int pass = 1; pass <= 3; ++pass) {
            if (pass == 2 && !IG->bKipNauwkeurig) continue;
            if (pass == 1) {
                const float q = P.rich != 0 && P.rich != 2 ? 8.0f * (MyMid - (MyBegin + MyEind) / 2.0f) / (L * L)
                                                           : KRSTL_Kip_Bepaling_qsd_uit_q_en_p(KR, SET);
                int32_t veld = 0, steun = 0;
                EN3_P11_Kipsteun_EffectieveFlens(MyBegin, MyEind, q, L, MgrensY, &veld, &steun, &R1.VoorwaardeKip);
            }
            if (pass == 2) {
                // 8. The accurate determination: every part with its own critical moment and its own
                // largest moment (where no part holds a moment, the restraint modes without parts,
                // the member's).
                best = Beste{};
                bool deelMomenten = false;
                for (int z = 0; z < 2; ++z)
                    for (int d = 0; d < aantalDelen(z); ++d)
                        if (std::fabs(R1.deel_conservatief[z][d].Msd) > 0.001f) deelMomenten = true;
                for (int z = 0; z < 2; ++z)
                    for (int d = 0; d < aantalDelen(z); ++d) {
                        const STR_TUSRES_KIP_DEEL& c = R1.deel_conservatief[z][d];
                        // Own M_cr and M_Ed: the M_cr scaled to the member's largest moment paired two parts.
                        const float Mdeel = deelMomenten ? c.Msd : MyMax;
                        const float Mcr = c.Mcr;
                        float lambda = Mcr > 0.001f ? std::sqrt(W * fy / Mcr) : 999.0f;
                        float chi = 1.0f, chiOngered = 1.0f;
                        const float alpha = NA3_P11_6_3_2_2_h2_Alpha(R1.kromme_kip);
                        // A part the conservative pass found without lateral-torsional buckling
                        // (lambda_LT 0: a flange held over its whole length, a profile that does not
                        // buckle laterally) keeps its reduction: it has no critical moment of its own
                        // to scale, and 999 for a critical moment of 0 gave it chi_LT 0.001.
                        if (c.lambda_LT_rel <= 1e-5f) {
                            lambda = 0.0f;
                            chi = c.chi_LT;
                            chiOngered = c.chi_LT_ongered;
                        } else if (brand) {
                            // In fire the part's own slenderness is taken to temperature.
                            const int16_t zone = std::clamp<int16_t>(KRSTL_GetDrsnTypeOpDoorsnede(IG, sn.iDrsn), 0, 2);
                            float lt = 0.0f, a = 0.0f, phi = 0.0f;
                            EN3_P12_4_2_3_3_h4_en_h5_KipMomVars(lambda, IG->ky_Theta[zone], IG->kE_Theta[zone], fy, &lt,
                                                                &a, &phi, &chi);
                            lambda = lt;
                            chiOngered = chi;
                        } else if (isI) {
                            float Mm = K1.kip_msd_mi[z][d];
                            if (std::fabs(Mm) < MgrensY) Mm = (K1.kip_msd_li[z][d] + K1.kip_msd_re[z][d]) / 2.0f;
                            chi = ChiLTGewalst(alpha, lambda, K1.kip_msd_li[z][d], K1.kip_msd_re[z][d], Mm,
                                               K1.kip_msd_ex[z][d], K1.kip_pos_ex[z][d], MgrensY, K1.qlast, K1.plast,
                                               &chiOngered);
                        } else {
                            chi = chiOngered = EN3_P11_6_3_1_2_h1_Chi(alpha, lambda);
                        }
                        // 6.3.2.2(4) with the part's own M_Ed/M_cr, as in the conservative pass.
                        if (!brand && lambda > 0.0f) {
                            float lambda0 = 0.0f, betaNA = 0.0f;
                            NA3_P11_6_3_2_3_h1(&lambda0, &betaNA);
                            if (EN3_P11_6_3_2_2_h4_VerwaarlozingKipEffectenMogelijk(0, lambda, lambda0, Mdeel, Mcr))
                                chi = chiOngered = 1.0f;
                        }
                        R1.lambda_LT_rel = lambda;
                        const float MbRd = Deel(chi * W * fy, M.Gamma_M1, 0.0f);
                        R1.deel_nauwkeurig[z][d] = {Mdeel, Mcr, lambda, chiOngered, chi, MbRd, DeelUc(Mdeel, MbRd)};
                    }
            }

            bool gevonden = false;
            for (int z = pass == 3 ? best.zijde : 0; z <= (pass == 3 ? best.zijde : 1); ++z) {
                if (z < 0 || z > 1) break;
                if (pass == 3) R1.VoorwaardeKip = best.voorwaarde;
                zoeker.InvoerSteunen();
                const bool tRand = EN3_P11_IsToetsingGedrukteTrandNodig(PG, IG, KR, BEL, z, isI, isRaat, SET) != 0;
                const int kVan = pass == 3 ? best.k : 0, kTot = pass == 3 ? best.k : zoeker.LaatsteOffset();
                for (int k = kVan; k <= kTot; ++k) {
                    zoeker.LegUit(k);
                    const int dVan = pass == 3 ? best.deel : 0, dTot = pass == 3 ? best.deel : aantalDelen(z) - 1;
                    for (int d = std::max(dVan, 0); d <= dTot && d < KIP_MAX_DELEN; ++d) {
                        const int16_t deel = static_cast<int16_t>(d);
                        const float MbRd = tRand ? EN3_P11_6_2_5_MomCap(PG, PG4, MG, IG, sn.s, 0, KR, RES, 1)
                                                 : EN3_P11_6_3_2_Cap(SA, PG, PG4, MG, IG, KR, BEL, RES, nuc, UC, deel, z, SET);
                        R1.MbRd = MbRd;
                        float M1 = 0.0f, M2 = 0.0f;
                        const int32_t mode = K1.keuze_ongest_lengte[z];
                        if (mode == 4 || mode == 5)
                            KRSTL_BepaalMaxMomentInKipDeel(KR, static_cast<int16_t>(d + 1), z, SET, &M1, &M2, nullptr);
                        bool mtg = false;
                        const STR_TUSRES_KIP_DEEL* rec = nullptr;
                        if (pass == 1 || pass == 2) {
                            if (pass == 1) {
                                STR_TUSRES_KIP_DEEL& c = R1.deel_conservatief[z][d];
                                c.Msd = std::fabs(M1) > std::fabs(M2) ? M1 : M2;
                                c.Mcr = R1.Mcr;
                                c.lambda_LT_rel = R1.lambda_LT_rel;
                                c.chi_LT_ongered = K1.chi_LT_ongered;
                                c.chi_LT = K1.chi_LT;
                                c.MbRd = MbRd;
                                c.uc = DeelUc(c.Msd, MbRd);
                                rec = &c;
                            } else {
                                rec = &R1.deel_nauwkeurig[z][d];
                            }
                            // The governing part is the one its own moment loads most, M_Ed / M_b,Rd
                            // of the part: the lowest chi_LT (an end part) with the member's largest
                            // moment (in a middle part) combined two parts. On a tie the lowest chi_LT.
                            const float marge = 1e-6f * std::max(1.0f, best.uc);
                            mtg = rec->uc > best.uc + marge ||
                                  (std::fabs(rec->uc - best.uc) <= marge &&
                                   (0.999999f * best.chi > rec->chi_LT ||
                                    (std::fabs(best.chi - rec->chi_LT) < 1e-5f && rec->lambda_LT_rel > best.lambda)));
                        } else {
                            float vanaf = 0.0f;
                            for (int i = 0; i < d; ++i) vanaf += K1.kip_longest[z][i];
                            R1.LstMtg_vanaf = vanaf;
                            R1.LstMtg_tot = vanaf + K1.kip_longest[z][d];
                        }
                        if (mtg && rec) {
                            gevonden = true;
                            best.chi = rec->chi_LT;
                            best.chiOngered = rec->chi_LT_ongered;
                            best.Msd = rec->Msd;
                            best.uc = rec->uc;
                            best.lambda = rec->lambda_LT_rel;
                            best.deel = deel;
                            best.zijde = z;
                            best.voorwaarde = R1.VoorwaardeKip;
                            best.k = k;
                            best.Nsd_T = R1.T_rand.Nsd_T_stuk_mtg;
                            best.kromme_T = R1.T_rand.kromme_T_rand;
                            best.omega_T = R1.T_rand.omega_T_rand;
                        }
                    }
                }
            }
            if (pass < 3 && !gevonden) {
                // Flange 0, at the part where the largest Mz lies.
                int i = 0;
                if (xMz > 0.1f) {
                    float som = 0.0f;
                    const int laatste = std::max(aantalDelen(0) - 1, 0);
                    while (i < laatste && xMz > som) som += K1.kip_longest[0][i++];
                }
                best.zijde = 0;
                best.deel = static_cast<int16_t>(i);
            }
        }

        // 9. The governing part of set 1.
        zoeker.HerstelSoortPos();
        int32_t zijde = -1;
        int16_t deel = 0;
        if (std::fabs(K1.chi_LT - K0.chi_LT) > 1e-4f || std::fabs(R1.lambda_LT_rel - R0.lambda_LT_rel) > 0.001f) {
            K1.chi_LT = best.chi;
            K1.chi_LT_ongered = best.chiOngered;
            R1.lambda_LT_rel = best.lambda;
            R1.mtg_deel[0] = R1.mtg_deel[1] = static_cast<int16_t>(best.deel + 1);
            R1.mtg_zijde = best.zijde;
            R1.VoorwaardeKip = best.voorwaarde;
            R1.Msd_kip_mtg = best.Msd;
            R1.LstOffset = 100.0f * best.k;
            R1.T_rand.Nsd_T_stuk_mtg = best.Nsd_T;
            R1.T_rand.kromme_T_rand = best.kromme_T;
            R1.T_rand.omega_T_rand = best.omega_T;
            zijde = best.zijde;
            deel = std::max<int16_t>(best.deel, 0);
        } else {
            if (!IG->bKipNauwkeurig) {
                // The search records of this check stay.
                K1 = K0;
                STR_TUSRES_KIP_EN_KNIKKIP kopie = R0;
                std::copy(&R1.deel_conservatief[0][0], &R1.deel_conservatief[0][0] + 2 * KIP_MAX_DELEN,
                          &kopie.deel_conservatief[0][0]);
                std::copy(&R1.deel_nauwkeurig[0][0], &R1.deel_nauwkeurig[0][0] + 2 * KIP_MAX_DELEN,
                          &kopie.deel_nauwkeurig[0][0]);
                R1 = kopie;
            }
            zijde = R0.mtg_zijde;
            // The 6.3.2 check keeps the governing part per flange: the part of the governing flange.
            deel = static_cast<int16_t>(std::max(R0.mtg_deel[zijde == 1 ? 1 : 0] - 1, 0));
        }

        // 10. and 11. The moments of the governing part and its place along the member.
        float Mli = 0.0f, Mmi = 0.0f, Mre = 0.0f, x1 = 0.0f, x2 = 0.0f;
        if ((zijde == 0 || zijde == 1) && deel < KIP_MAX_DELEN) {
            Mli = K1.kip_msd_li[zijde][deel];
            Mmi = K1.kip_msd_mi[zijde][deel];
            Mre = K1.kip_msd_re[zijde][deel];
            for (int i = 0; i < deel; ++i) x1 += K1.kip_longest[zijde][i];
            x2 = x1 + K1.kip_longest[zijde][deel];
        }
        // A part of no length (a layout without lengths, or a flange's leading zero part) holds
        // stale moments of another layout: as for Mz, the part is the member between its ends, so
        // that the ratios of Table B.3 do not hang on which flange the sign of My makes governing.
        if (x2 <= 0.1f) {
            Mli = MyBegin;
            Mmi = MyMid;
            Mre = MyEind;
        }
        // The entered texts give back the layout at offset 0, as after the 6.3.2 check.
        zoeker.HerstelLayout();
        if (std::fabs(Mmi) < MgrensY && (std::fabs(K1.qlast) < 0.01f || std::fabs(K1.plast) < 50.0f))
            Mmi = (Mli + Mre) / 2.0f;
        float MzLinks = 0.0f, MzMidden = 0.0f, MzRechts = 0.0f;
        if (nDrsn > 0) {
            const auto Mz = [&](int i) { return KR->KR_D[i].msd[1]; };
            if (x2 > 0.1f) {
                const auto eerste = [&](float x) {
                    for (int i = 0; i < nDrsn; ++i)
                        if (DG[i].xPos >= x) return i;
                    return nDrsn - 1;
                };
                MzLinks = Mz(eerste(x1));
                MzRechts = Mz(eerste(x2));
                // Linear between the nearest sections on either side of the middle.
                const float xm = (x1 + x2) / 2.0f;
                int onder = -1, boven = -1;
                for (int i = 0; i < nDrsn; ++i) {
                    const float x = DG[i].xPos;
                    if (x <= xm && (onder < 0 || x > DG[onder].xPos)) onder = i;
                    if (x >= xm && (boven < 0 || x < DG[boven].xPos)) boven = i;
                }
                if (onder < 0) onder = boven;
                if (boven < 0) boven = onder;
                const float dx = DG[boven].xPos - DG[onder].xPos;
                MzMidden = std::fabs(dx) > 1e-6f ? Mz(onder) + (Mz(boven) - Mz(onder)) * (xm - DG[onder].xPos) / dx
                                                 : Mz(onder);
            } else {
                MzLinks = Mz(0);
                MzMidden = Mz((nDrsn - 1) / 2);
                MzRechts = Mz(nDrsn - 1);
            }
        }

        // 12. Table 6.7 and the sensitivity to torsional deformations.
        float NRk = 0.0f, MyRk = 0.0f, MzRk = 0.0f, dMyEd = 0.0f, dMzEd = 0.0f;
        EN3_P11_6_3_3_Tabel_6_7(PG, PG4, IG, NEd, &NRk, &MyRk, &MzRk, &dMyEd, &dMzEd);
        // 6.3.3(1) names the members not susceptible to torsional deformations by their section and
        // restraints, not by lambda_LT: hollow sections (and sections the profile library holds free
        // of lateral-torsional buckling), or both flanges held over the whole length. An open section
        // on fork supports takes Table B.2 also where lambda_LT <= lambda_LT,0 (chi_LT = 1 there),
        // where a switch on lambda_LT took k_zy = 0 of Table B.1 and jumped at lambda_LT,0.
        const int32_t vorm = P.type == 11 ? PROF_BUIS_VORMIG : P.type == 12 ? PROF_O_VORMIG : (isI ? PROF_I_VORMIG : 0);
        const bool gesloten = vorm == PROF_O_VORMIG || vorm == PROF_BUIS_VORMIG ||
                              KRPRF_IsProfKenmerk(P.type, KRPRF_KENMERK_KIPGEVOELIG) != 1;
        const bool torsieVerhinderd = KipFlensVolledigGesteund(KR, 0) && KipFlensVolledigGesteund(KR, 1);
        const bool torsieGevoelig =
            (K1.kipkeuze == KIPKEUZE_GEGEVEN && K1.chi_LT < 1.0f) || (!gesloten && !torsieVerhinderd);

        // 13. Annex B.
        EN3_P11_Bijlage_B(MyMax, xMy, MzMax, xMz, L, MyMid, MyBegin, MyEind, Mmi, Mli, Mre, MzMidden, MzLinks, MzRechts,
                          KR->q_bel[0], KR->q_bel[1], NEd + KR->aanp_bel[0], NEd + KR->aanp_bel[1], IG->klassifikatie[0],
                          IG->klassifikatie[1], torsieGevoelig ? 1 : 0, D.ePG_Klasse, vorm, NEd, NRk, M.Gamma_M1,
                          RES->knik_lambda_rel[0], RES->knik_lambda_rel[1], RES->omega_buc[0], RES->omega_buc[1], MgrensY,
                          MgrensZ, &RES->Cm[0], &RES->Cm[1], &RES->Cm[2], &RES->k_int[0], &RES->k_int[1], &RES->k_int[2],
                          &RES->k_int[3]);
        // The note to Table B.1 (k_zy = 0 for I, H and rectangular hollow sections under N and M_y
        // alone) takes the bow of a leaning load as bending about its axis, with or without moments
        // of the member's own, as the annex's own test does with the first-order moments.
        const bool pendelY = AanpendelendOpAs(KR, RES->ncsd, AS_Y), pendelZ = AanpendelendOpAs(KR, RES->ncsd, AS_Z);
        if (!torsieGevoelig && (pendelY || pendelZ) && (vorm == PROF_I_VORMIG || vorm == PROF_O_VORMIG) &&
            NEd > 50.0f) {
            const auto grootste = [](float a, float b, float c) {
                return std::max({std::fabs(a), std::fabs(b), std::fabs(c)});
            };
            const bool buigingY = pendelY || grootste(MyMid, MyBegin, MyEind) > 5e4f;
            const bool buigingZ = pendelZ || grootste(MzMidden, MzLinks, MzRechts) > 5e4f;
            if (buigingY && !buigingZ)
                RES->k_int[2] = 0.0f;
            else if (RES->k_int[0] < 999.0f)
                RES->k_int[2] = EN3_P11_Bijlage_B_Tabel_B_1_k_zy(D.ePG_Klasse, RES->k_int[0]);
        }
        // k_zy of Table B.2 (classes 3 and 4) falls with lambda_z: it takes lambda_z as it is, not held at 0.2.
        if (torsieGevoelig && !brand && D.ePG_Klasse != DRSN_KLASSE_1 && D.ePG_Klasse != DRSN_KLASSE_2 &&
            RES->knik_lambda_rel[1] <= EN3_P11_6_3_1_2_h1_lambda_0() + 1e-6f && RES->f_euler[1] > 0.0f && NRk > 0.0f) {
            const float lz = std::min(RES->knik_lambda_rel[1], std::sqrt(NRk / RES->f_euler[1]));
            const float zy = EN3_P11_Bijlage_B_Tabel_B_2_k_zy(D.ePG_Klasse, M.Gamma_M1, NEd, NRk, RES->omega_buc[1],
                                                              lz, RES->Cm[2]);
            RES->k_int[2] = zy < 0.0f ? 999.0f : zy;
        }

        // 14. The interaction.
        RES->pendelKip = {};
        if (brand) {
            STR_TUSRES_BRAND_INTERACTIE tus{};
            tus.N = RES->ncsd;
            tus.chi_y_fi = RES->omega_buc[0];
            tus.chi_z_fi = RES->omega_buc[1];
            tus.lambda_y_T20 = RES->knik_lambda_rel_T20[0];
            tus.lambda_z_theta = RES->knik_lambda_rel[1];
            tus.chi_LT_fi = K1.chi_LT;
            EN3_P12_4_2_3_5_h1_ToetsInteractie(SA, PG, PG4, MG, IG, KR, BEL, &tus, nuc, UC, sn.s);
            RES->brandInteractie = {1, tus.mu_y, tus.mu_z, tus.mu_LT, tus.k_y, tus.k_z, tus.k_LT};
            return KRSTL_SetKipKnikResMode(-1);
        }
        // The bow moments (e0 and n of each axis for the report).
        const float dMy = KRSTL_BepMomentDeelUitAanpBel(PG, PG4, MG, IG, KR, RES, AS_Y);
        KRSTL_BepMomentDeelUitAanpBel(PG, PG4, MG, IG, KR, RES, AS_Z);
        int32_t mtgZijde = -1;
        int32_t mtgDeel = 0;
        if (KRSTL_GetMaatgevendeKipZijdeEnDeel(RES, SET, &K1, &R1, &mtgZijde, &mtgDeel)) {
            float chiLT = K1.chi_LT;
            if (R1.ierrkip != IERR_T_RAND) {
                const float nauwkeurig = R1.deel_nauwkeurig[mtgZijde][mtgDeel].chi_LT;
                const float conservatief = R1.deel_conservatief[mtgZijde][mtgDeel].chi_LT;
                if (IG->bKipNauwkeurig == 1 && nauwkeurig > 1e-10f)
                    chiLT = nauwkeurig;
                else if (conservatief > 1e-10f)
                    chiLT = conservatief;
            }
            const float g = M.Gamma_M1;
            // A member held between its ends is checked part by part: the governing part with its
            // own largest moment beside its own chi_LT and C_mLT (not the member's largest moment).
            float MyPart = MyMax;
            const STR_TUSRES_KIP_DEEL& nauwDeel = R1.deel_nauwkeurig[mtgZijde][mtgDeel];
            const STR_TUSRES_KIP_DEEL& deelRec = IG->bKipNauwkeurig == 1 && nauwDeel.chi_LT > 1e-10f
                                                     ? nauwDeel
                                                     : R1.deel_conservatief[mtgZijde][mtgDeel];
            if (R1.ierrkip != IERR_T_RAND && aantalDelen(mtgZijde) > 1 &&
                (K1.keuze_ongest_lengte[mtgZijde] == KIP_KEUZE_LIJST ||
                 K1.keuze_ongest_lengte[mtgZijde] == KIP_KEUZE_UITGEBREID_BOVOND) &&
                deelRec.chi_LT > 1e-10f)
                MyPart = deelRec.Msd;
            // About an axis with a leaning load the first-order moment and the bow moment are
            // amplified together.
            float MyEd =
                KRSTL_MomentMetAanpBel(PG, PG4, MG, IG, KR, RES->ncsd, AS_Y, std::fabs(MyPart) + std::fabs(dMyEd));
            // The leaning moment enters chi_LT too: the whole member with its largest moment and the
            // leaning moment beside the lateral-torsional buckling reduction of that line, where that
            // governs the governing part of the member's own moments.
            if (dMy > 0.0f && dMy < 1e12f && isI && torsieGevoelig && K1.kipkeuze != KIPKEUZE_GEGEVEN) {
                const float MyLijn =
                    KRSTL_MomentMetAanpBel(PG, PG4, MG, IG, KR, RES->ncsd, AS_Y, std::fabs(MyMax) + std::fabs(dMyEd));
                float Mcr = 0.0f, lambda = 0.0f;
                const float chiLijn = ChiLTMetPendelMoment(sn, KR, W, fy, MyLijn, &Mcr, &lambda);
                RES->pendelKip = {1, Mcr, lambda, chiLijn};
                if (chiLT < 1e-10f || MyLijn * chiLT > MyEd * chiLijn) {
                    MyEd = MyLijn;
                    chiLT = chiLijn;
                }
            }
            const float MzEd =
                KRSTL_MomentMetAanpBel(PG, PG4, MG, IG, KR, RES->ncsd, AS_Z, std::fabs(MzMax) + std::fabs(dMzEd));
            const float* k = RES->k_int;
            const auto term = [&](float chi) { return NEd / (chi * NRk / g); };
            const auto termMy = [&](float kf) { return kf >= 999.0f || chiLT < 1e-10f ? 999.0f : MyEd * kf / (chiLT * MyRk / g); };
            const auto termMz = [&](float kf) { return kf >= 999.0f ? 999.0f : MzEd * kf / (MzRk / g); };
            const uint8_t nietSamen = static_cast<uint8_t>(IG->isSchotOntwerpBezig);
            const auto toets = [&](float n, float my, float mz, int32_t formule) {
                KRSTL_Next_Toetsing(nuc, UC, 0, 0.0f, -1.0f, -1.0f, NORM_EN1993_1_1,
                                    n < 2.2e-16f ? ART_6_3_3_ZONDER_N : ART_6_3_3, formule, 0.0f, 3, n, my, mz,
                                    n + my + mz, -1, nietSamen, 0.0f, 0.0f);
            };
            // A factor beyond Annex B (negative, marked 999) needs N_Ed above chi N_Rk / gamma_M1 of the
            // axis: the member fails by flexural buckling alone, and the formula takes that unity check.
            const auto formule = [&](float chi, float ky, float kz, int32_t nr) {
                const float n = term(chi);
                if (ky >= 999.0f || kz >= 999.0f)
                    toets(n, 0.0f, 0.0f, nr);
                else
                    toets(n, termMy(ky), termMz(kz), nr);
            };
            formule(RES->omega_buc[0], k[0], k[1], FRM_6_61);
            formule(RES->omega_buc[1], k[2], k[3], FRM_6_62);
        }
        return KRSTL_SetKipKnikResMode(-1);
    });
}
