/*
 * Works out how far lateral-torsional buckling of a steel member uses up its moment resistance,
 * and replaces that by a compressed T-flange test on a side where the annex asks for it.
 * EN3_P11_6_3_2_Toets walks over both flanges, the offsets of the restraint layout and the parts
 * between restraints, and calls EN3_P11_6_3_2_Cap for the resistance of each part. Cap turns the
 * part moments into M_cr, slenderness and chi_LT with the clause functions. The two share the
 * kip_knikkip[set] records of KR and RES, which every call overwrites, so the governing part is
 * computed once more at the end. The support-moment raise and the restraint layout are undone
 * before the check returns.
 */
#include "EN3P11_632.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "EN3P12_4.h"
#include "NA3.h"
#include "NA3P11_Bijlage_NB_NB.h"
#include "StlCapaciteit.h"
#include "StlDrsnKlasse.h"
#include "StlGeldig.h"
#include "StlInvoerKontrole.h"
#include "StlKipBelasting.h"
#include "StlKipSteunen.h"
#include "StlProfMat.h"
#include "StlTypen.h"
#include "kr_guard.h"
#include "plat_krprf.h"
#include "stlbrand.h"
#include "vrbconfiguraties.h"
#include "EN3P11_6353.h"
#include "EN3P11_KipOffsets.h"

namespace {

// KIPRES goes to KRSTL_SetKipKnikResMode, and the value that returns is the index into kip_knikkip
// of both KR and RES. Inputs and intermediate results of one check therefore sit under the same
// index.
constexpr int32_t KIPRES = 0;
constexpr int32_t KENMERK_KIP_BEREKEND = 22;
constexpr int32_t MLD_MCR_ANDERE_NORM = 156;
constexpr int32_t MLD_DWARSKRACHTVERBINDING = 91;
constexpr int32_t MLD_T_RAND_1 = 8;
constexpr int32_t MLD_T_RAND_2 = 4;
constexpr int32_t MLD_T_RAND_BUIGING = 88;
constexpr int32_t ART_T_RAND_MELDING = 43311;
constexpr int32_t FRM_T_RAND_MELDING = 44482;
constexpr int32_t FRM_T_RAND = 44449;
constexpr int32_t FRM_T_RAND_BUIGING = 44464;
constexpr int32_t ART_T_RAND_BRAND = 44780;
constexpr int32_t FRM_T_RAND_BRAND = 44800;

// These three tests guard every index into the part arrays: set and side are 0 or 1, the part runs
// from 0 to KIP_MAX_DELEN - 1. Side 0 is the upper flange, whose restraints come from
// szKipsteunenBovenInvoer, and side 1 the lower one.
bool Set(int32_t set) { return set == 0 || set == 1; }
bool Deel(int32_t deel) { return deel >= 0 && deel < KIP_MAX_DELEN; }
bool Zijde(int32_t zijde) { return zijde == 0 || zijde == 1; }
// With these two choices each part has its own length and the fork length is gaffelLengte; with
// the others the fork length is the member length lschema[0].
bool Uitgebreid(int32_t keuze) { return keuze == KIP_KEUZE_LIJST || keuze == KIP_KEUZE_UITGEBREID_BOVOND; }

// A negative argument gives 0 and not NaN, which would slip through the later comparisons of
// slenderness and unity check.
float Wortel(double v) { return static_cast<float>(std::sqrt(std::max(v, 0.0))); }

// The moment My at a 1-based section, 0 when it does not exist.
float MyBij(const STR_INVOER_GEG* IG, const STR_KRACHTEN* KR, int16_t s) {
    return s >= 1 && s <= KRSTL_Begrensd(KR->KR_D, IG->nDrsn) ? KR->KR_D[s - 1].msd[0] : 0.0f;
}

// C1 and C3 of a member on forks under end moments M and psi M (k = k_w = 1), by the table of the
// elastic critical moment of monosymmetric sections (ENV 1993-1-1 Annex F, Table F.1.1).
void C1C3Eindmomenten(float psi, float* C1, float* C3) {
    // The columns stand at psi steps of 0.25 and are read by linear interpolation. C1 does not
    // rise or fall steadily: it is 2.752 at psi = -1 and higher, 2.927, at -0.75, so the end value
    // is no bound for the whole table.
    static const float tPsi[9] = {-1.0f, -0.75f, -0.5f, -0.25f, 0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    static const float tC1[9] = {2.752f, 2.927f, 2.704f, 2.281f, 1.879f, 1.563f, 1.323f, 1.141f, 1.0f};
    static const float tC3[9] = {0.0f, 0.366f, 0.676f, 0.855f, 0.939f, 0.977f, 0.992f, 0.998f, 1.0f};
    const float p = std::clamp(psi, -1.0f, 1.0f);
    // The search stops at i = 7, so that i + 1 stays inside the nine columns; psi = 1 ends there
    // with f = 1 and gives C1 = 1. For psi = 0.6 the interval starts at 0.5, f = 0.1 / 0.25 = 0.4
    // and C1 = 1.323 - 0.4 * 0.182 = 1.250.
    int i = 0;
    while (i < 7 && p > tPsi[i + 1]) ++i;
    const float f = (p - tPsi[i]) / (tPsi[i + 1] - tPsi[i]);
    *C1 = tC1[i] + f * (tC1[i + 1] - tC1[i]);
    *C3 = tC3[i] + f * (tC3[i + 1] - tC3[i]);
}

}  // namespace

// The elastic critical moment of a tee (EN 1993-1-1 6.3.2.2(2)) over the length L between lateral
// restraints on forks, the load at the shear centre (z_g = 0, the flange's mid-plane):
// M_cr = C1 pi^2 E I_z / L^2 [sqrt(I_w / I_z + L^2 G I_t / (pi^2 E I_z) + (C3 z_j)^2) + C3 z_j], z_j of
// the section positive with its flange in compression. End moments alone take C1 and C3 of their
// ratio psi; a load along the part takes C1 = 1 (the uniform moment, the lowest) and C3 = 1 where
// z_j < 0 and 0 where z_j > 0, which is on the safe side of the tabled values of every load case.
float KRSTL_Mcr_Tee(const STR_PROFIEL_GEG& P, const STR_MATERIAAL_GEG& M, float L, float psi, bool langsLast,
                    bool flensGedrukt) {
    double zs = 0.0, zj = 0.0;
    // L and I_z are divisors further down, and z_j exists only for a section KRPRF_MonoSymmetrie
    // accepts. The 0 returned here means "no critical moment": the caller turns it into a
    // slenderness of 999 and not into a free pass.
    if (L <= 0.0f || P.i[1] <= 0.0 || !KRPRF_MonoSymmetrie(P.naam, P.tf, P.tw, &zs, &zj)) return 0.0f;
    // The record's flange lies at the top (the fibre nearer the centroid).
    if (!flensGedrukt) zj = -zj;
    float C1 = 1.0f, C3 = 1.0f;
    // Under a load along the part psi is not used at all. A z_j that would raise M_cr is dropped
    // by C3 = 0, while one that lowers it counts in full.
    if (langsLast)
        C3 = zj > 0.0 ? 0.0f : 1.0f;
    else
        C1C3Eindmomenten(psi, &C1, &C3);
    // Without a shear modulus in the material record G follows from E and Poisson's ratio, for
    // example 210000 / (2 * 1.3) = 80769.
    const double E = M.e_modulus, G = M.g_modulus > 0.0f ? M.g_modulus : E / (2.0 * (1.0 + M.poisson));
    const double Iz = P.i[1], It = P.i[4], Iw = P.i[5], L2 = double(L) * L, pi2 = 9.869604401089358;
    // The sign of z decides whether the asymmetry helps. With 16 for the first two terms under the
    // root, z = 3 gives 5 + 3 = 8, z = 0 gives 4 and z = -3 gives 5 - 3 = 2.
    const double z = C3 * zj;
    const double wortel = std::sqrt(std::max(Iw / Iz + L2 * G * It / (pi2 * E * Iz) + z * z, 0.0));
    return static_cast<float>(C1 * pi2 * E * Iz / L2 * (wortel + z));
}

// ---- clause functions ---------------------------------------------------------------------------

KR_CAPI int32_t EN3_P11_6_3_2_2_Tabel_6_4(int32_t iVormig, int32_t gewalst, float b, float h) {
    // The limit h/b = 2 belongs to the narrow group: a rolled section of 300 by 150 gets curve a,
    // one of 330 by 160 (2.06) curve b. A width of 0 is not divided by and lands in the less
    // favourable group.
    return KrGuard(int32_t{}, [&]() -> int32_t {
        if (!iVormig) return KROMME_D;
        const bool smal = b > 0.0f && h / b <= 2.0f;
        if (gewalst == GEWALST) return smal ? KROMME_A : KROMME_B;
        return smal ? KROMME_C : KROMME_D;
    });
}

// There is no test of the section shape here; EN3_P11_6_3_2_Cap picks this table for I-sections
// and Table 6.4 for the rest. The width is handled as in Table 6.4, with the same inclusive limit
// of 2.
KR_CAPI int32_t EN3_P11_6_3_2_3_Tabel_6_5(int32_t gewalst, float b, float h) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        const bool smal = b > 0.0f && h / b <= 2.0f;
        if (gewalst == GEWALST) return smal ? KROMME_B : KROMME_C;
        return smal ? KROMME_C : KROMME_D;
    });
}

// With alpha_LT = 0.34 and lambda = 1.0 this gives 0.5 * (1 + 0.34 * 0.8 + 1) = 1.136. Below
// lambda = 0.2 the middle term turns negative, which leads to a chi above 1 that the caller has to
// cap.
KR_CAPI float EN3_P11_6_3_2_2_h1_Phi_LT(float alpha_LT, float lambda) {
    return KrGuard(float{}, [&]() -> float {
        return 0.5f * (1.0f + alpha_LT * (lambda - 0.2f) + lambda * lambda);
    });
}

// The plateau lambda_0 and the factor beta come from the caller; with lambda_0 = 0.2 and beta = 1
// the result equals that of the general case. The same beta must go into formula 6.57, because phi
// and chi belong together.
KR_CAPI float EN3_P11_6_3_2_3_h1_Phi_LT(float alpha_LT, float lambda, float lambda_0, float beta) {
    return KrGuard(float{}, [&]() -> float {
        return 0.5f * (1.0f + alpha_LT * (lambda - lambda_0) + beta * lambda * lambda);
    });
}

KR_CAPI void EN3_P11_6_3_2_2_h1(float alpha_LT, float lambda, float* chi_LT, int32_t* frm) {
    KrGuardVoid([&] {
        const double phi = EN3_P11_6_3_2_2_h1_Phi_LT(alpha_LT, lambda);
        const double r = phi * phi - static_cast<double>(lambda) * lambda;
        // The result is held between 0.001 and 1. Phi = 1.136 at lambda = 1.0 gives 1 / (1.136 +
        // 0.539) = 0.597; alpha 0.34 at lambda = 0.1 gives 1.036, cut to 1. A slenderness of 999
        // ends at the floor of 0.001, so the resistance becomes tiny but not zero.
        double chi = 0.001;
        if (r >= 0.0 && std::fabs(phi + std::sqrt(r)) >= 0.001) chi = std::min(1.0 / (phi + std::sqrt(r)), 1.0);
        if (chi_LT) *chi_LT = static_cast<float>(std::max(chi, 0.001));
        if (frm) *frm = KIP_FRM_6_56;
    });
}

KR_CAPI float EN3_P11_6_3_2_3_h1_frm_6_57_Chi_LT(float phi, float beta, float lambda) {
    return KrGuard(float{}, [&]() -> float {
        const double r = static_cast<double>(phi) * phi - static_cast<double>(beta) * lambda * lambda;
        // The value 0.001 also serves as a mark: EN3_P11_6_3_2_3_h1 recognises it and then skips
        // the correction for the moment line. A very small result of the ordinary formula is not
        // raised here; the floor for chi_LT_mod sits in EN3_P11_6_3_2_3_h2.
        if (r < 0.0 || std::fabs(std::sqrt(r) + phi) < 0.001) return 0.001f;
        return static_cast<float>(std::min(1.0 / (phi + std::sqrt(r)), 1.0));
    });
}

KR_CAPI void EN3_P11_6_3_2_3_h2(float chi_LT, float lambda, float M_begin, float M_eind, float M_midden,
                                float M_extr, float Pos_extr, float M_grens, float q, float P, float* kc, float* f,
                                float* chi_LT_mod, int32_t* frm_mod) {
    KrGuardVoid([&] {
        float k = 1.0f, fr = 1.0f, chi = 1.0f;
        int32_t frm = 0;
        // At a slenderness of practically zero there is nothing to correct and 1 / lambda^2 would
        // divide by zero. The factors then stay 1 and the formula number 0.
        if (lambda > 1e-4f) {
            k = NA3_P11_6_3_2_3_Tabel_6_6(M_begin, M_eind, M_midden, M_extr, Pos_extr, M_grens, q, P);
            fr = NA3_P11_6_3_2_3_h2(lambda, k);
            // The corrected chi has two ceilings, 1 and 1 / lambda^2. With chi_LT = 0.6, f = 0.9
            // and lambda = 1.3 the quotient is 0.667, but 1 / 1.69 = 0.592 governs.
            chi = std::min({fr > 0.0f ? chi_LT / fr : 1.0f, 1.0f, 1.0f / (lambda * lambda)});
            chi = std::max(chi, 0.001f);
            frm = KIP_FRM_6_58;
        }
        if (kc) *kc = k;
        if (f) *f = fr;
        if (chi_LT_mod) *chi_LT_mod = chi;
        if (frm_mod) *frm_mod = frm;
    });
}

KR_CAPI void EN3_P11_6_3_2_3_h1(float alpha_LT, float lambda, float M_begin, float M_eind, float M_midden,
                                float M_extr, float Pos_extr, float M_grens, float q, float P, float* chi_LT,
                                int32_t* frm, float* kc, float* f, float* chi_LT_mod, int32_t* frm_mod) {
    KrGuardVoid([&] {
        float lambda0 = 0.0f, beta = 0.0f;
        NA3_P11_6_3_2_3_h1(&lambda0, &beta);
        const float phi = EN3_P11_6_3_2_3_h1_Phi_LT(alpha_LT, lambda, lambda0, beta);
        const float chi = EN3_P11_6_3_2_3_h1_frm_6_57_Chi_LT(phi, beta, lambda);
        if (chi_LT) *chi_LT = chi;
        if (frm) *frm = KIP_FRM_6_57;
        // Cleared before the early return below, so that the caller does not keep the formula
        // number of an earlier part.
        if (frm_mod) *frm_mod = 0;
        // This catches the 0.001 that formula 6.57 returns when it has no usable root. The
        // corrected chi then equals the uncorrected one, and kc and f are set to 0 to show that
        // they were not determined.
        if (std::fabs(chi - 0.001f) <= 0.001f * 0.001f) {
            if (chi_LT_mod) *chi_LT_mod = chi;
            if (kc) *kc = 0.0f;
            if (f) *f = 0.0f;
            return;
        }
        EN3_P11_6_3_2_3_h2(chi, lambda, M_begin, M_eind, M_midden, M_extr, Pos_extr, M_grens, q, P, kc, f, chi_LT_mod,
                           frm_mod);
    });
}

// Gamma_M1 is divided by without a test, so the caller has to supply a positive value;
// EN3_P11_6_3_2_Cap fetches one when the material record holds less than 0.001. Wy and fy must
// form a pair: a modulus of the effective section goes with f_y, an elastic one of a class-4
// section with its reduced stress.
KR_CAPI float EN3_P11_6_3_2_h3_frm_6_55(float chi_LT, float Wy, float fy, float Gamma_M1) {
    return KrGuard(float{}, [&]() -> float {
        return chi_LT * Wy * fy / Gamma_M1;
    });
}

// The result is a set of flags, one for each criterion that holds, and callers test it against 0.
// With lambda_0 = 0.4 the moment limit is 0.16: M_Ed / M_cr = 30 / 200 = 0.15 sets the moment flag
// even when the slenderness lies above 0.4. In fire no neglect is allowed, and without a critical
// moment the second criterion is left out.
KR_CAPI int32_t EN3_P11_6_3_2_2_h4_VerwaarlozingKipEffectenMogelijk(uint8_t brand, float lambda, float lambda_0,
                                                                   float MEd, float Mcr) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        if (brand) return 0;
        int32_t r = 0;
        if (lambda <= lambda_0) r |= VERWAARLOZING_KIP_LAMBDA;
        if (Mcr > 1e-4f && lambda_0 * lambda_0 >= std::fabs(MEd) / Mcr) r |= VERWAARLOZING_KIP_MOMENT;
        return r;
    });
}

// The inner minimum with 0 makes the result 0 or negative: part moments of 20, 35, 40 and 10 give
// 0, not 10. EN3_P11_6_3_2_Bepaal_M_pos mirrors this and gives 0 or a positive value.
KR_CAPI float EN3_P11_6_3_2_Bepaal_M_neg(const STR_KRACHTEN* KR, int32_t deel, int32_t set, int32_t zijde) {
    return KrGuard(float{}, [&]() -> float {
        if (!KR || !Set(set) || !Deel(deel) || !Zijde(zijde)) return 0.0f;
        const STR_KRACHT_KIP_EN_KNIKKIP& k = KR->kip_knikkip[set];
        return std::min({std::min(k.kip_msd_li[zijde][deel], 0.0f), k.kip_msd_mi[zijde][deel], k.kip_msd_ex[zijde][deel],
                         k.kip_msd_re[zijde][deel]});
    });
}

KR_CAPI float EN3_P11_6_3_2_Bepaal_M_pos(const STR_KRACHTEN* KR, int32_t deel, int32_t set, int32_t zijde) {
    return KrGuard(float{}, [&]() -> float {
        if (!KR || !Set(set) || !Deel(deel) || !Zijde(zijde)) return 0.0f;
        const STR_KRACHT_KIP_EN_KNIKKIP& k = KR->kip_knikkip[set];
        return std::max({std::max(k.kip_msd_li[zijde][deel], 0.0f), k.kip_msd_mi[zijde][deel], k.kip_msd_ex[zijde][deel],
                         k.kip_msd_re[zijde][deel]});
    });
}

KR_CAPI float EN3_P11_6_3_2_Bepaal_lgaf(const STR_KRACHTEN* KR, int32_t set, int32_t zijde) {
    return KrGuard(float{}, [&]() -> float {
        if (!KR || !Set(set) || !Zijde(zijde)) return 0.0f;
        const STR_KRACHT_KIP_EN_KNIKKIP& k = KR->kip_knikkip[set];
        return Uitgebreid(k.keuze_ongest_lengte[zijde]) ? k.gaffelLengte : KR->lschema[0];
    });
}

// A load kind counted here keeps the check going where the part lengths are zero: the member check
// then does not stop early and EN3_P11_6_3_2_Cap still looks for a critical moment.
KR_CAPI int32_t IsSoortBelastingOpgegeven(int32_t soortBelasting) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        return soortBelasting == 4 || soortBelasting == 5 || soortBelasting == 6 ? 1 : 0;
    });
}

KR_CAPI int32_t EN3_P11_6_3_2_5_h1(const STR_STL_ALGEMEEN* SA, STR_PROFIEL_GEG* PG, STR_MATERIAAL_GEG* MG,
                                   STR_INVOER_GEG* IG, STR_KRACHTEN* KR, STR_RESULTATEN* RES, int32_t iDrsn,
                                   STR_UNITY_CHECK** UC, int16_t* nuc) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        return NA3_P11_6_3_2_5_h1(SA, PG, MG, IG, KR, RES, iDrsn, UC, nuc);
    });
}

KR_CAPI float NA3_P11_6_3_2_3_h1_Lambda_LT_0() {
    return KrGuard(float{}, [&]() -> float { return 0.4f; });
}

// ---- the compressed T-flange test of the Dutch annex ----------------------------------------------

KR_CAPI uint8_t EN3_P11_IsToetsingGedrukteTrandNodig(const STR_PROFIEL_GEG* PG, const STR_INVOER_GEG* IG,
                                                     const STR_KRACHTEN* KR, const STR_BELASTINGSOORT* BEL,
                                                     int32_t zijde, int32_t iVormig, int32_t raat, int32_t set) {
    // The answer builds up in stages: first some section must have a compressed part, then the
    // code and the fork length must apply, and after that the slenderness limits decide. Failure
    // of an early stage ends with 0, whatever the later limits would say.
    return KrGuard(uint8_t{}, [&]() -> uint8_t {
        if (!PG || !IG || !KR || IG->isVerbindingsberekening) return 0;
        int16_t p = 0, m = 0, g = 0;
        KRSTL_GetProfMatIndices(IG, 0, &p, &m, &g, 1);
        if (!KRSTL_GeldigeIndex(PG, p)) return 0;
        const STR_PROFIEL_GEG& P = PG[p];
        // cmin starts at 0 and only drops, so it ends negative when at least one section has a
        // negative c. For a profile whose geladen is not 1 it stays 0 and the test is not needed.
        float cmin = 0.0f;
        if (P.geladen == 1)
            for (int16_t s = 1; s <= IG->nDrsn; ++s) {
                float c = 0.0f;
                KRSTL_Bep_HoekSpan(PG, nullptr, IG, KR, s, nullptr, nullptr, nullptr, nullptr, nullptr, &c, nullptr,
                                   nullptr, nullptr);
                cmin = std::min(cmin, c);
            }
        if (!(cmin < 0.0f)) return 0;
        const float lgaf = EN3_P11_6_3_2_Bepaal_lgaf(KR, set, zijde);
        if (lgaf < 1e-4f || KRSTL_Norm() == NT_EC_CEN) return 0;
        float t = P.tw;
        if (iVormig && raat) {
            double netto = 0.0, steek = 0.0;
            KRPRF_Raatligger_Steek_Gaten(P.type, P.a_Tstuk, P.sn_Tstuk, &netto, &steek);
            t = steek > 0.0 ? NA3_P11_Bijlage_NB_NB_4_2_h3_frm_NB_NB_10(P.tw, static_cast<float>(netto),
                                                                        static_cast<float>(steek))
                            : 0.0f;
        } else if (!iVormig) {
            if (P.type != 11 && P.type != 12 && !KRPRF_IsStaalBetonProfiel(P.type)) return 0;
            t = 2.0f * P.tw;
        }
        const float alpha = NA3_P11_Bijlage_NB_NB_4_2_h2_alpha(P.h, P.b, t, P.tf, lgaf);
        bool nodig = false;
        // A member shorter than five times its depth needs the test whatever its web slenderness,
        // provided it bends: h = 400 with a fork length of 1800 gives 4.5. Without that bending
        // the function returns at once and the limits below are not reached.
        if (P.h > 0.0f && lgaf / P.h < 5.0f) {
            if (!BEL || !BEL->buiging[0]) return 0;
            nodig = true;
        }
        if ((!iVormig || P.gewalst != GEWALST) && P.tw > 0.0f && P.h / P.tw > 75.0f && alpha > 5000.0f) nodig = true;
        if (iVormig && raat && t > 0.0f && (P.h / t > 75.0f || alpha > 5000.0f)) nodig = true;
        return nodig ? 1 : 0;
    });
}

// ---- resistance of one part --------------------------------------------------------------------

namespace {

// Whether the entered restraints of flange `zijde` hold it laterally at x [mm]: the flange held over
// its whole length, or a restraint of its list within 1 mm of x. The parts of the search (effective
// restraints, the spacing notation's offsets) are not entered restraints.
bool FlensGesteundOp(const STR_KRACHTEN* KR, int zijde, float x) {
    // Full support is tested first, because such a flange is held at any x and needs no list of
    // positions.
    if (KipFlensVolledigGesteund(KR, zijde)) return true;
    const char* tekst = zijde == 0 ? KR->szKipsteunenBovenInvoer : KR->szKipsteunenOnderInvoer;
    const char* ander = zijde == 0 ? KR->szKipsteunenOnderInvoer : KR->szKipsteunenBovenInvoer;
    if (tekst[0] == '\0') return false;
    const float L = KR->lschema[0] / 1000.0f;
    float lengtes[KIP_MAX_DELEN] = {};
    int16_t n = 0;
    int32_t keuze = 0, mode = 0, fout = 0;
    if (!KRSTL_GetKipSteunAfst(tekst, ander, L, L, 1, 3, lengtes, KIP_MAX_DELEN, &n, &keuze, &mode, &fout) ||
        keuze != KIP_KEUZE_LIJST)
        return false;
    float steun = 0.0f;
    // The entered list holds part lengths in metres, and their running sum gives the restraint
    // positions in mm. The last length ends at the member end, which is no intermediate restraint,
    // so the loop stops before it: 2, 3 and 1 m give restraints at 2000 and 5000, not at 6000.
    for (int i = 0; i + 1 < n && i < KIP_MAX_DELEN; ++i) {
        steun += 1000.0f * lengtes[i];
        if (std::fabs(steun - x) <= 1.0f) return true;
    }
    return false;
}

// A fork at x: both flanges held there by their entered restraints.
bool GaffelOp(const STR_KRACHTEN* KR, float x) { return FlensGesteundOp(KR, 0, x) && FlensGesteundOp(KR, 1, x); }

}  // namespace

// Gives M_b,Rd of one part (0-based) for one flange, or 0 on unusable input. More than the return
// value matters: chi_LT, longest and l1 go into the KR record, and M_cr, lambda_LT, the curve and
// M_b,Rd into the RES record. The callers read these after the call, so they describe the last
// part computed.
KR_CAPI float EN3_P11_6_3_2_Cap(const STR_STL_ALGEMEEN*, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                                STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR, STR_BELASTINGSOORT*,
                                STR_RESULTATEN* RES, int16_t* nuc, STR_UNITY_CHECK** UC, int32_t deel, int32_t zijde,
                                int32_t set) {
    return KrGuard(float{}, [&]() -> float {
        if (!PG || !MG || !IG || !KR || !RES || !IG->DG || !Set(set) || !Deel(deel) || !Zijde(zijde)) return 0.0f;
        int16_t p = 0, m = 0, g = 0;
        KRSTL_GetProfMatIndices(IG, 0, &p, &m, &g, 1);
        if (!KRSTL_GeldigeIndex(PG, p) || !KRSTL_GeldigeIndex(MG, m) || g < 0 || g >= KRSTL_Begrensd(IG->DG.get(), IG->nDrsn))
            return 0.0f;
        STR_KRACHT_KIP_EN_KNIKKIP& in = KR->kip_knikkip[set];
        STR_TUSRES_KIP_EN_KNIKKIP& tus = RES->kip_knikkip[set];
        const STR_PROFIEL_GEG& P = PG[p];
        const STR_DOORSN_STAALSTAAF& D = IG->DG[g];
        const bool iVormig = KRPRF_IsProfKenmerk_I_Vormig(P.type) != 0;
        const int32_t klasse = D.ePG_Klasse;
        const uint8_t brand = KRSTL_IsBrandBerekeningActief(IG);
        const STR_PROFIEL_GEG* P4 = KRSTL_GeldigeIndex(PG4, p) ? &PG4[p] : nullptr;
        float W = 0.0001f, fy = D.fMG_fyd;
        if (!brand) {
            // A class-4 section takes W_eff,y with f_y (6.3.2.1(3), lambda_LT by 6.56), or without an
            // effective section W_el with its plate-buckling stress: W_el with f_y overrated it.
            KRSTL_Bep_BuigModulusStaaf(P, P4, D, 1, &W, &fy);
        } else if (klasse == DRSN_KLASSE_1 || klasse == DRSN_KLASSE_2) {
            W = P.wpl[0];
        } else if (klasse == DRSN_KLASSE_3) {
            W = KRSTL_WelMin(P, 0);
        } else if (klasse == DRSN_PLOOIGEVOELIG && !EN3_P12_Bijlage_E_Weff(P, D, 1, &W)) {
            // Annex E: W_eff,y at 20 C with k_p0.2,theta (above); without an effective section W_el.
            W = P4 ? std::min(P4->w[0], KRSTL_WelMin(P, 0)) : KRSTL_WelMin(P, 0);
        }
        // The zone indexes the three-place temperature factors of the fire data, so an unexpected
        // section type is forced into 0 to 2.
        const int16_t zone = std::clamp<int16_t>(KRSTL_GetDrsnTypeOpDoorsnede(IG, g), 0, 2);
        const float ky = IG->ky_Theta[zone], kE = IG->kE_Theta[zone];
        // A section that is neither sensitive by this test nor a tee gets no critical moment below
        // and keeps lambda_LT = 0.
        const bool gevoelig = NA3_P11_Bijlage_NB_NB_1_h1_IsPrfKipGevoelig(P.type, P.h, P.b) == JA &&
                              KRPRF_IsProfKenmerk(P.type, KENMERK_KIP_BEREKEND);
        // A tee buckles laterally by 6.3.2.2 with its own M_cr (Annex NB.NB holds for I-sections); it
        // was taken with chi_LT = 1.
        const bool tee = KRPRF_IsProfKenmerk_T_Vormig(P.type) != 0;
        const int32_t kromme = iVormig ? EN3_P11_6_3_2_3_Tabel_6_5(P.gewalst, P.b, P.h)
                                       : EN3_P11_6_3_2_2_Tabel_6_4(iVormig, P.gewalst, P.b, P.h);

        // With kipkeuze 2 the whole calculation of slenderness and chi is skipped, and the chi_LT
        // already in the record goes into the resistance as it stands.
        if (in.kipkeuze != 2) {
            const int32_t keuze = in.keuze_ongest_lengte[zijde];
            const float deelLengte = in.kip_longest[zijde][deel];
            float o = in.kip_longest[zijde][0];
            if (Uitgebreid(keuze)) {
                // With own part lengths l1 is cleared first and so becomes the length of this
                // part. In the other layouts it is a running maximum that also takes in the first
                // part. A part length of 0 there leaves the earlier longest in place.
                in.l1[zijde] = 0.0f;
                o = deelLengte;
            }
            in.l1[zijde] = std::max(in.l1[zijde], o);
            if (Uitgebreid(keuze) || deelLengte > 0.0f) in.longest = deelLengte;
            const float lst = in.longest;

            // A flange held over its whole length does not buckle laterally (lambda_LT 0): with a
            // given load kind the part of length 0 went on to a critical moment of no length.
            float lambda = 0.0f;
            if ((lst > 0.001f || IsSoortBelastingOpgegeven(in.soortBelasting)) &&
                !KipFlensVolledigGesteund(KR, zijde)) {
                const float lgaf = EN3_P11_6_3_2_Bepaal_lgaf(KR, set, zijde);
                const float Mli = in.kip_msd_li[zijde][deel], Mre = in.kip_msd_re[zijde][deel];
                // Beta is the smaller end moment over the larger, with its sign, and so lies
                // between -1 and 1. End moments of -80 and 40 million give 40 / -80 = -0.5, a
                // moment line that changes sign. When the larger is 1000 or less in size, beta is
                // set to 0, since a ratio of two near-zero values means nothing.
                const bool rechts = std::fabs(Mre) >= std::fabs(Mli);
                const float Ml = rechts ? Mre : Mli, Ms = rechts ? Mli : Mre;
                const float beta = std::fabs(Ml) > 1000.0f ? Ms / Ml : 0.0f;
                tus.Beta = beta;
                // Fork supports unless a part end lies at an intermediate restraint.
                int32_t beginCode = KIP_OPLEG_GAFFEL, eindCode = KIP_OPLEG_GAFFEL;
                if (keuze == KIP_KEUZE_LIJST) {
                    // A fork length clearly above the member length means that the forks lie
                    // beyond this member, so both ends of each part count as intermediate
                    // restraints. The factor 0.999 keeps equal lengths from being told apart by
                    // rounding. Otherwise the start of the first part and the end of the last are
                    // forks.
                    if (!(0.999f * lgaf > KR->lschema[0])) {
                        beginCode = deel == 0 ? KIP_OPLEG_GAFFEL : KIP_OPLEG_TUSSENSTEUN;
                        eindCode = deel == in.aantal_delen[zijde] - 1 ? KIP_OPLEG_GAFFEL : KIP_OPLEG_TUSSENSTEUN;
                        // Both flanges held at a restraint stop lateral movement and twist: a fork, l_kip = l_st.
                        float begin = 0.0f;
                        // The start of this part follows from the lengths before it. Its position
                        // is compared with the entered restraints of both flanges, and a match on
                        // both turns the end into a fork.
                        for (int i = 0; i < deel && i < KIP_MAX_DELEN; ++i) begin += in.kip_longest[zijde][i];
                        if (GaffelOp(KR, begin)) beginCode = KIP_OPLEG_GAFFEL;
                        if (GaffelOp(KR, begin + deelLengte)) eindCode = KIP_OPLEG_GAFFEL;
                    } else {
                        beginCode = eindCode = KIP_OPLEG_TUSSENSTEUN;
                    }
                } else if (keuze == KIP_KEUZE_UITGEBREID_BOVOND) {
                    // In this layout l1 is the length of the current part, so the test asks
                    // whether the part is shorter than the member or the fork distance. A fork
                    // length of 6000 with a part of 2000 makes both ends intermediate; with a part
                    // of 6000 they stay forks, as 5994 does not exceed it.
                    if (0.999f * KR->lschema[1] > in.l1[zijde] || 0.999f * lgaf > in.l1[zijde])
                        beginCode = eindCode = KIP_OPLEG_TUSSENSTEUN;
                }
                // A restraint that holds the flange in compression at the part's end ends the part as a
                // fork does (6.3.2.2(2): M_cr with the real restraints); the annex's (1.4 - 0.8 beta) lst
                // stays for a restraint of the flange that is not in compression there.
                const float Mgrens = KRSTL_MGrensWaarde(P.w[0]);
                // This fixes the sign rule used throughout: a negative moment compresses the upper
                // flange (side 0), a positive one the lower. Moments within the limit value count
                // as zero and do not make a fork.
                const auto houdtDrukflens = [&](float M) { return zijde == 0 ? M < -Mgrens : M > Mgrens; };
                if (beginCode == KIP_OPLEG_TUSSENSTEUN && houdtDrukflens(Mli)) beginCode = KIP_OPLEG_GAFFEL;
                if (eindCode == KIP_OPLEG_TUSSENSTEUN && houdtDrukflens(Mre)) eindCode = KIP_OPLEG_GAFFEL;
                // With several parts each has its own distributed and point load; a single part
                // takes the loads of the whole member.
                const bool meer = in.aantal_delen[zijde] > 1;
                const float q = meer ? in.kip_q[zijde][deel] : in.qlast;
                const float F = meer ? in.kip_F[zijde][deel] : in.plast;
                if (tee) {
                    const bool langsLast = std::fabs(q) > 1e-6f || std::fabs(F) > 1e-3f;
                    // The flange lies at the fibre nearer the centroid: with h = 100 and e[0] = 75
                    // the distances are 25 and 75, so it is at the top. It is in compression when
                    // the side being checked is the side the flange lies on, which sets the sign
                    // of z_j.
                    const bool flensBoven = P.h - P.e[0] <= P.e[0];
                    tus.Mcr = KRSTL_Mcr_Tee(P, MG[m], lst, beta, langsLast, (zijde == 0) == flensBoven);
                    tus.lkip = lst;
                    // W and fy are the pair chosen above, so the slenderness belongs to the same
                    // resistance that chi reduces later. W fy = 100 against M_cr = 64 gives 1.25.
                    // Without a critical moment 999 drives chi to its floor, where 0 would have
                    // let the part pass unreduced.
                    lambda = tus.Mcr > 0.001f ? Wortel(static_cast<double>(W) * fy / tus.Mcr) : 999.0f;
                    if (brand) {
                        // The value at 20 C is stored before lambda is converted to the fire
                        // temperature, because the fire rules for chi further on start again from
                        // the cold value.
                        tus.brand.lambda_LT_rel_T20 = lambda;
                        lambda = EN3_P12_4_2_3_3_h5_lambda_rel_theta_com(lambda, ky, kE);
                    }
                } else if (gevoelig) {
                    // The annex routine gets the end moment of the larger size with its sign, so
                    // that it can tell which flange is compressed; beta carries the shape of the
                    // moment line.
                    const float M = std::fabs(Mli) >= std::fabs(Mre) ? Mli : Mre;
                    NA3_P11_Bijlage_NB_NB_Bepaling_Mcr(PG, MG, IG, M, beta, q, F, in.aangrijp, beginCode, eindCode,
                                                       KR->lschema[0], lgaf, lst, in.kipkeuze, p, m, g, in.soortBelasting,
                                                       &tus.lkip, &tus.Mcr, &tus.C, &in.C1, &in.C2, &tus.Tabel, &tus.Aster,
                                                       &tus.Bster, &tus.k_red, &tus.S);
                    // The critical moment follows the Dutch annex, so under another national annex
                    // the user is told. The look-up in the list keeps this message from being
                    // repeated for each part and offset.
                    if (KRSTL_Norm() != NT_EC_NL && !KRSTL_MeldingExists(*nuc, *UC, MLD_MCR_ANDERE_NORM))
                        KRSTL_Next_Warning(nuc, UC, 0, 0.0f, 0, 0, 0, MLD_MCR_ANDERE_NORM);
                    lambda = tus.Mcr > 0.001f ? Wortel(static_cast<double>(W) * fy / tus.Mcr) : 999.0f;
                    if (brand) {
                        tus.brand.lambda_LT_rel_T20 = lambda;
                        lambda = EN3_P12_4_2_3_3_h5_lambda_rel_theta_com(lambda, ky, kE);
                    }
                }
            }
            tus.lambda_LT_rel = lambda;

            float lambda0 = 0.0f, betaNA = 0.0f;
            NA3_P11_6_3_2_3_h1(&lambda0, &betaNA);
            if (tee) lambda0 = 0.2f;  // 6.3.2.2(4): lambda_LT,0 of the general case
            float Mmax = 0.0f, Mmin = 0.0f;
            // The part number is 1-based in this call, and the side picks the moment that
            // compresses its flange: the minimum for the upper flange, the maximum for the lower.
            KRSTL_BepaalMaxMomentInKipDeel(KR, static_cast<int16_t>(deel + 1), zijde, set, &Mmax, &Mmin, nullptr);
            const float MEd = zijde == 0 ? Mmin : Mmax;
            // When neglect is allowed chi_LT is 1, and the uncorrected chi, f and kc are set to 0
            // to show that no buckling curve was used.
            if (EN3_P11_6_3_2_2_h4_VerwaarlozingKipEffectenMogelijk(brand, lambda, lambda0, MEd, tus.Mcr)) {
                in.chi_LT = 1.0f;
                in.chi_LT_ongered = 0.0f;
                tus.f_red = tus.kc = 0.0f;
                in.frm_Chi_LT = KIP_FRM_6_3_2_2_4;
            } else if (iVormig || gevoelig || tee) {
                const float alpha = NA3_P11_6_3_2_2_h2_Alpha(kromme);
                if (!iVormig) tus.alpha_LT = alpha;
                if (brand) {
                    // This replaces the lambda_LT stored above by the one belonging to the fire
                    // chi. There is no correction for the moment line in fire, so the uncorrected
                    // chi equals chi_LT and the factor is 1.
                    EN3_P12_4_2_3_3_h4_en_h5_KipMomVars(tus.brand.lambda_LT_rel_T20, ky, kE, fy, &tus.lambda_LT_rel,
                                                        &tus.brand.alpha_LT_fi, &tus.brand.phi_LT_fi, &in.chi_LT);
                    tus.f_red = 1.0f;
                    in.chi_LT_ongered = in.chi_LT;
                } else if (iVormig) {
                    const float Mb = in.kip_msd_li[zijde][deel], Me = in.kip_msd_re[zijde][deel];
                    float Mm = in.kip_msd_mi[zijde][deel];
                    // A middle moment too small to count is replaced by the mean of the end
                    // moments, which is the mid value of a straight moment line: 40 and -20 give
                    // 10.
                    if (std::fabs(Mm) < KRSTL_MGrensWaarde(P.w[0])) Mm = (Mb + Me) / 2.0f;
                    // Two values come back: chi without the moment-line correction goes to
                    // chi_LT_ongered, and the corrected one to chi_LT, which the resistance uses.
                    EN3_P11_6_3_2_3_h1(alpha, lambda, Mb, Me, Mm, in.kip_msd_ex[zijde][deel], in.kip_pos_ex[zijde][deel],
                                       KRSTL_MGrensWaarde(P.w[0]), in.qlast, in.plast, &in.chi_LT_ongered,
                                       &in.frm_Chi_LT, &tus.kc, &tus.f_red, &in.chi_LT, &in.frm_Chi_LT_mod);
                } else {
                    EN3_P11_6_3_2_2_h1(alpha, lambda, &in.chi_LT, &in.frm_Chi_LT);
                }
            }
        }
        tus.kromme_kip = kromme;

        const float chi = in.chi_LT;
        float MbRd = 0.0f;
        if (!brand) {
            float gamma = MG[m].Gamma_M1;
            if (gamma < 0.001f) NA3_P11_6_1_h1(nullptr, &gamma, nullptr);  // not yet set by the driver
            MbRd = EN3_P11_6_3_2_h3_frm_6_55(chi, W, fy, gamma);
        } else {
            // The variants for layered temperatures work from the section itself and take its
            // 1-based number, hence g + 1; the others take W with a single ky. An undetermined
            // class leaves the resistance at 0, which the member check turns into a unity check of
            // 999.
            const bool gelaagd = IG->eGelaagdeTemperatuursverdeling == 1;
            const int16_t s1 = static_cast<int16_t>(g + 1);
            const float gm = IG->GammaM_fi_mech;
            if (klasse == DRSN_KLASSE_1 || klasse == DRSN_KLASSE_2)
                MbRd = gelaagd ? EN3_P12_4_2_3_3_h4_frm_4_11_Gelaagd(PG, IG, KR, RES, s1, chi, fy, gm)
                               : EN3_P12_4_2_3_3_h4_frm_4_11(chi, W, ky, fy, gm);
            else if (klasse == DRSN_KLASSE_3)
                MbRd = gelaagd ? EN3_P12_4_2_3_4_h3_frm_4_19_Gelaagd(PG, IG, KR, RES, s1, chi, fy, gm)
                               : EN3_P12_4_2_3_4_h3_frm_4_19(chi, W, ky, fy, gm);
            else if (klasse != DRSN_ONBEPAALD)
                MbRd = gelaagd && PG4 ? EN3_P12_4_2_3_4_h3_frm_4_19_Gelaagd(PG4, IG, KR, RES, s1, chi, D.fMG_sigma_plooi, gm)
                                      : EN3_P12_4_2_3_4_h3_frm_4_19(chi, W, ky, fy, gm);
        }
        tus.MbRd = MbRd;
        return MbRd;
    });
}

// ---- the member check ----------------------------------------------------------------------------

namespace {

// The governing values found while searching over sides, offsets and parts.
struct Zoekstand {
    // The unity checks start just below zero, so that a part with a result of exactly 0 is still
    // recorded and the last pass has something to recompute. A side of -1 means that no part was
    // found.
    float uc = -0.01f, MEd = 0.0f, chi = 1.0f, lambda = 0.0f;
    int32_t voorwaarde = 0;
    float ucT = -0.01f, deel1T = 4999.5f, deel2T = 4999.5f;
    int32_t artT = 0, frmT = 0;
    STR_TUSRES_KIP_T_RAND tRand{0.0f, -1, 0.0f, 1.001f};
    int zijde = -1, deel = 0, k = 0;
};

// The count from the record is cut to the array size, since the loops use it as the bound for the
// part arrays.
int AantalDelen(const STR_KRACHT_KIP_EN_KNIKKIP& k, int zijde) {
    return std::clamp<int>(k.aantal_delen[zijde], 0, KIP_MAX_DELEN);
}

}  // namespace

bool KipFlensVolledigGesteund(const STR_KRACHTEN* KR, int zijde) {
    const char* t = zijde == 0 ? KR->szKipsteunenBovenInvoer : KR->szKipsteunenOnderInvoer;
    return t[0] != '\0' && KRSTL_IsVolledigKipGesteund(t);
}

// Returns 0 on every path; the outcome is in the unity-check list and in the two records. The
// early exits set chi_LT to 1 where buckling does not apply and come before the support moments
// are raised, so they have nothing to undo.
KR_CAPI int32_t EN3_P11_6_3_2_Toets(const STR_STL_ALGEMEEN* SA, const STR_BASIS_GEG* BG, STR_PROFIEL_GEG* PG,
                                    STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                    STR_BELASTINGSOORT* BEL, STR_RESULTATEN* RES, int16_t* nuc, STR_UNITY_CHECK** UC) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        if (!SA || !PG || !MG || !IG || !KR || !BEL || !RES || !IG->DG || !KR->KR_D || !nuc || !UC) return 0;
        const int32_t set = KRSTL_SetKipKnikResMode(KIPRES);
        STR_KRACHT_KIP_EN_KNIKKIP& in = KR->kip_knikkip[set];
        STR_TUSRES_KIP_EN_KNIKKIP& tus = RES->kip_knikkip[set];
        int16_t p = 0, m = 0, g = 0;
        KRSTL_GetProfMatIndices(IG, 0, &p, &m, &g, 1);
        // The section count is limited by both arrays, the sections of IG and the forces of KR,
        // because the search uses them together.
        const int nDrsn = std::min(KRSTL_Begrensd(IG->DG.get(), IG->nDrsn), KRSTL_Begrensd(KR->KR_D, IG->nDrsn));
        if (!KRSTL_GeldigeIndex(PG, p) || !KRSTL_GeldigeIndex(MG, m) || g < 0 || g >= nDrsn) return 0;
        const STR_PROFIEL_GEG& P = PG[p];
        const int32_t iVormig = KRPRF_IsProfKenmerk_I_Vormig(P.type);
        const int32_t raat = KRPRF_IsProfKenmerk_RaatProfiel(P.type);

        if (!BEL->buiging[0] && !iVormig) {
            in.chi_LT = 1.0f;
            return 0;
        }
        // A section of these types that is square within 1 % has no weak axis to buckle about: 200
        // by 199 (1.005) stops here, 200 by 197 (1.015) goes on.
        if ((P.type == 11 || P.type == 12) && P.b > 0.0f && P.h > 0.0f && P.h / P.b < 1.01f && P.b / P.h < 1.01f) {
            in.chi_LT = 1.0f;
            tus.kromme_kip = -1;
            tus.ierrkip = 1;
            return 0;
        }
        // One part per side, both of no length, and no given load kind means that there is nothing
        // to check.
        if (!IsSoortBelastingOpgegeven(in.soortBelasting) && in.aantal_delen[0] == 1 && in.aantal_delen[1] == 1 &&
            in.l1[0] < 0.01f && in.l1[1] < 0.01f) {
            in.chi_LT = 1.0f;
            tus.kromme_kip = 1;
            tus.ierrkip = 1;
            return 0;
        }

        Zoekstand best;
        const KipOffsetZoeker zoeker(SA, PG, IG, KR, RES, set, nDrsn);
        const uint8_t brand = KRSTL_IsBrandBerekeningActief(IG);

        {
            const float qsd = KRSTL_Kip_Bepaling_qsd_uit_q_en_p(KR, set);
            const float Mgrens = KRSTL_MGrensWaarde(P.w[P.rich != 0 && P.rich != 2 ? 1 : 0]);
            int32_t veld = 0, steun = 0, vw = 0;
            EN3_P11_Kipsteun_EffectieveFlens(MyBij(IG, KR, SA->begin), MyBij(IG, KR, SA->einde), qsd, KR->lschema[0],
                                             Mgrens, &veld, &steun, &vw);
            tus.VoorwaardeKip = vw;
        }
        // The span moments are raised by the support moments for the search (the saved part moments
        // above are the unraised ones).
        const bool verhoogd = KR->IsSteunmomentenActief == 1;
        // From here to the matching KRSTL_Verlaag_Msd_met_Mst the moments in KR are the raised
        // ones. A new return between the two calls would leave them raised for whatever check
        // comes next.
        if (verhoogd) KRSTL_Verhoog_Msd_met_Mst(SA, BG, IG, KR);

        // Pass 1 searches all sides, offsets and parts, and pass 2 repeats that only when
        // bKipNauwkeurig is set, against the best found so far. Pass 3 computes just the governing
        // side, offset and part again, because the records then still hold the last part tried and
        // not the governing one. Without a recorded part it is skipped.
        for (int pass = 1; pass <= 3; ++pass) {
            if (pass == 2 && !IG->bKipNauwkeurig) continue;
            if (pass == 3 && best.zijde < 0) break;
            const int zijdeVan = pass == 3 ? best.zijde : 0, zijdeTot = pass == 3 ? best.zijde : 1;
            for (int zijde = zijdeVan; zijde <= zijdeTot; ++zijde) {
                zoeker.InvoerSteunen();
                const bool tRand = EN3_P11_IsToetsingGedrukteTrandNodig(PG, IG, KR, BEL, zijde, iVormig, raat, set) != 0;
                const int kVan = pass == 3 ? best.k : 0, kTot = pass == 3 ? best.k : zoeker.LaatsteOffset();
                for (int k = kVan; k <= kTot; ++k) {
                    zoeker.LegUit(k);
                    // Read after LegUit, since the number of parts belongs to the offset that has
                    // just been laid out.
                    const int n = AantalDelen(in, zijde);
                    const int dVan = pass == 3 ? best.deel : 0, dTot = pass == 3 ? std::min(best.deel, n - 1) : n - 1;
                    for (int d = dVan; d <= dTot; ++d) {
                        float Mpos = 0.0f, Mneg = 0.0f;
                        KRSTL_GetMomentenTpvKipsteunen(SA, PG, IG, KR, zijde, d + 1, n, set, &Mpos, &Mneg);
                        const bool uitgebreid = Uitgebreid(in.keuze_ongest_lengte[zijde]);
                        const float lengte = uitgebreid ? in.kip_longest[zijde][d] : in.longest;
                        if (tRand) {
                            // The returned resistance is not needed here; the call is made for
                            // what it leaves in the records. The curve, the error code, longest
                            // and l1 are set after it because Cap writes the curve and the lengths
                            // itself.
                            EN3_P11_6_3_2_Cap(SA, PG, PG4, MG, IG, KR, BEL, RES, nuc, UC, d, zijde, set);
                            tus.kromme_kip = -1;
                            tus.ierrkip = 2;
                            in.longest = in.l1[zijde] = lengte;
                            float lam = 0.0f, d1 = 0.0f, d2 = 0.0f, ucT = 0.0f;
                            int32_t art = 0, frm = 0;
                            const int32_t r = NA3_P11_Bijlage_NB_NB_4_2_h3_Controle_Gedrukte_T_Rand(
                                SA, PG, MG, IG, KR, RES, zijde, d + 1, n, &lam, &d1, &d2, &ucT, &art, &frm);
                            if (r && (ucT > best.ucT || pass == 3)) {
                                // Kept 1.0001 times: an equal later part does not take over, and the
                                // listed value errs on the safe side.
                                best.ucT = 1.0001f * ucT;
                                best.deel1T = d1;
                                best.deel2T = d2;
                                best.artT = art;
                                best.frmT = frm;
                                best.zijde = zijde;
                                best.deel = d;
                                best.k = k;
                                best.tRand = tus.T_rand;
                            }
                            // On a side with the compressed T-flange test no unity check for
                            // lateral-torsional buckling is formed.
                            continue;
                        }
                        const float MbRd = EN3_P11_6_3_2_Cap(SA, PG, PG4, MG, IG, KR, BEL, RES, nuc, UC, d, zijde, set);
                        // With own part lengths the moments at the restraints are replaced by the
                        // extremes inside the part, where the moment can be larger than at its
                        // ends.
                        if (uitgebreid)
                            KRSTL_BepaalMaxMomentInKipDeel(KR, static_cast<int16_t>(d + 1), zijde, set, &Mpos, &Mneg,
                                                           nullptr);
                        float MEd = zijde == 0 ? Mneg : Mpos;
                        // A part without length, or a flange held all along without a given load
                        // kind, cannot buckle, so its moment counts as 0 and it ends with a unity
                        // check of 0 as long as there is a resistance.
                        if (lengte <= 2.2e-16f ||
                            (KipFlensVolledigGesteund(KR, zijde) && !IsSoortBelastingOpgegeven(in.soortBelasting)))
                            MEd = 0.0f;
                        const float uc = MbRd > 0.001f ? std::fabs(MEd) / MbRd : 999.0f;
                        // Unity checks within 0.00001 count as equal. The later part then takes
                        // over only with about the same chi and a larger slenderness: at 0.85 and
                        // chi 0.70, a slenderness of 1.1 replaces 0.9. This keeps the reported
                        // part from depending on rounding. Pass 3 accepts its one part in any
                        // case, so that best matches the recomputed records.
                        const bool gelijk = std::fabs(uc - best.uc) < 1e-5f;
                        const bool beter = !gelijk || (std::fabs(in.chi_LT - best.chi) < 0.001f &&
                                                       tus.lambda_LT_rel > best.lambda);
                        if ((uc >= best.uc || pass == 3) && (beter || pass == 3)) {
                            best.uc = uc;
                            best.MEd = MEd;
                            best.zijde = zijde;
                            best.deel = d;
                            best.k = k;
                            best.chi = in.chi_LT;
                            best.voorwaarde = tus.VoorwaardeKip;
                            best.lambda = tus.lambda_LT_rel;
                        }
                        if (pass == 3) {
                            // The governing part is reported by its position along the member:
                            // parts of 2000, 3000 and 1000 with the second governing give 2000 to
                            // 5000.
                            float vanaf = 0.0f;
                            for (int i = 0; i < d; ++i) vanaf += in.kip_longest[zijde][i];
                            tus.LstMtg_vanaf = vanaf;
                            tus.LstMtg_tot = vanaf + lengte;
                        }
                    }
                }
                if (pass == 3) tus.VoorwaardeKip = best.voorwaarde;
            }
        }
        zoeker.HerstelSoortPos();

        const int32_t norm = brand ? NORM_EN1993_1_2 : NORM_EN1993_1_1;
        const uint8_t schot = static_cast<uint8_t>(IG->isSchotOntwerpBezig);
        const auto tRandEntry = [&] {
            // The article found by the annex test decides the form of the entry, as each form has
            // its own messages and places the two partial values in different columns. In fire the
            // article and formula numbers change but the form stays.
            if (best.artT == KIP_ART_T_RAND) {
                for (int32_t melding : {MLD_T_RAND_1, MLD_T_RAND_2})
                    KRSTL_Next_Warning(nuc, UC, 0, 0.0f, NORM_EN1993_1_1, ART_T_RAND_MELDING, FRM_T_RAND_MELDING,
                                       melding);
                KRSTL_Next_Toetsing(nuc, UC, 0, 0.0f, -1.0f, -1.0f, norm, brand ? ART_T_RAND_BRAND : KIP_ART_T_RAND,
                                    brand ? FRM_T_RAND_BRAND : FRM_T_RAND, 1000.0f, 2, best.deel1T, best.deel2T, 0.0f,
                                    best.ucT, -1, schot, 0.0f, 0.0f);
            } else {
                KRSTL_Next_Warning(nuc, UC, 0, 0.0f, NORM_EN1993_1_1, ART_T_RAND_MELDING, FRM_T_RAND_MELDING,
                                   MLD_T_RAND_BUIGING);
                KRSTL_Next_Toetsing(nuc, UC, 0, 0.0f, -1.0f, -1.0f, norm,
                                    brand ? ART_T_RAND_BRAND : KIP_ART_T_RAND_BUIGING,
                                    brand ? FRM_T_RAND_BRAND : FRM_T_RAND_BUIGING, 0.0f, 3, best.deel1T, 0.0f,
                                    best.deel2T, best.ucT, -1, schot, 0.0f, 0.0f);
            }
        };
        const auto kipEntry = [&] {
            int32_t art = KIP_ART_6_3_2, frm = KIP_FRM_6_54;
            if (brand) {
                // In fire the clause follows the class of the section: class 3, the plate-buckling
                // class and the rest each have their own article, and the plate-buckling class has
                // no formula number.
                const int32_t klasse = IG->DG[g].ePG_Klasse;
                art = klasse == DRSN_KLASSE_3 ? 44786 : (klasse == DRSN_PLOOIGEVOELIG ? 44788 : 44785);
                frm = klasse == DRSN_KLASSE_3 ? 44816 : (klasse == DRSN_PLOOIGEVOELIG ? 0 : 44809);
            }
            KRSTL_Next_Toetsing(nuc, UC, 0, 0.0f, -1.0f, -1.0f, norm, art, frm, 0.0f, 0, 0.0f, 0.0f, 0.0f, best.uc, -1,
                                schot, 0.0f, 0.0f);
        };
        // A compressed T-flange on one side and lateral-torsional buckling of the other both stand in
        // the list (the governing check is the larger of the two); the larger goes in first, so that
        // it is the one kept when the list has room for one only.
        const bool tRandUc = (best.artT == KIP_ART_T_RAND || best.artT == KIP_ART_T_RAND_BUIGING) && best.ucT > 1e-5f;
        const bool kipUc = best.uc > 1e-5f;
        if (tRandUc && (!kipUc || best.ucT >= best.uc)) {
            tRandEntry();
            if (kipUc) kipEntry();
        } else if (kipUc) {
            kipEntry();
            if (tRandUc) tRandEntry();
        }

        // Plastic analysis also needs the distance between restraints checked on the governing
        // flange. This has to come before the moments are lowered and the layout is put back,
        // because it works on the state the search left.
        if ((IG->rekenmodel == REKENMODEL_PLASTISCH_1E_ORDE || IG->rekenmodel == REKENMODEL_PLASTISCH_2E_ORDE) &&
            best.zijde >= 0) {
            int32_t frmNr = 0, melding = 0;
            EN3_P11_6_3_5_3_h1_Controle_lcr(SA, PG, PG4, MG, IG, KR, BEL, RES, nuc, UC, best.zijde, &frmNr, &melding);
        }

        // The governing values are written over whatever the last calls left in the records. If
        // every part fell under the T-flange test, chi_LT becomes 1 and the slenderness 0, the
        // starting values of the search. The offset is reported in steps of 100, so k = 3 gives
        // 300.
        tus.Msd_kip_mtg = best.MEd;
        tus.LstOffset = 100.0f * best.k;
        if (best.artT != 0) tus.T_rand = best.tRand;
        tus.VoorwaardeKip = best.voorwaarde;
        tus.lambda_LT_rel = best.lambda;
        in.chi_LT = best.chi;
        if (best.zijde >= 0) {
            tus.mtg_zijde = best.zijde;
            tus.mtg_deel[best.zijde] = static_cast<int16_t>(best.deel + 1);
            // For a list of restraints l1 of the governing side holds its governing part. The
            // other side was last touched by an arbitrary part, so its l1 is set to the longest of
            // its own parts: 2000, 3500 and 1000 give 3500.
            if (in.keuze_ongest_lengte[best.zijde] == KIP_KEUZE_LIJST) {
                const int ander = 1 - best.zijde;
                in.longest = in.l1[best.zijde];
                float l = 0.0f;
                for (int d = 0; d < AantalDelen(in, ander); ++d) l = std::max(l, in.kip_longest[ander][d]);
                in.l1[ander] = l;
            }
        }

        // The connection methods are stored for two ends under numbers 1 and 2; any other number
        // counts as no shear connection.
        const auto dwarskrachtMethode = [IG](int16_t s) {
            return s >= 1 && s <= 2 && KRVRB_IsDwarskrachtMethode(IG->VerbindingsMethode[s - 1]);
        };
        if (KR->lschema[0] > 20.0f && (dwarskrachtMethode(SA->begin) || dwarskrachtMethode(SA->einde2)))
            KRSTL_Next_Warning(nuc, UC, 0, 0.0f, NORM_EN1993_1_1, 0, 0, MLD_DWARSKRACHTVERBINDING);

        // Tied to the same flag as the raise, so that the moments are lowered exactly when they
        // were raised.
        if (verhoogd) KRSTL_Verlaag_Msd_met_Mst(SA, BG, IG, KR);
        // The search leaves the effective restraints of the governing offset; the entered texts give
        // back the layout at offset 0 (a leading zero part, then the spacing).
        zoeker.HerstelLayout();
        return 0;
    });
}
