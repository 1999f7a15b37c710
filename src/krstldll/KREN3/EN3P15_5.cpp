/*
 * Plate buckling runs here as a chain of small functions: the edge stress ratio gives k_sigma,
 * k_sigma gives the slenderness, the slenderness gives rho, and rho cuts the gross width down to
 * the effective width. Separately, a pair of lookups turns a profile type code into the width and
 * thickness of one of its plates. That pair feeds both the yes/no slenderness test and the full
 * shear resistance, which reuses the rho chain for slender flanges. The resistance routine fills a
 * result struct that the moment-shear interaction reads afterwards, so it has to run first.
 * Nothing is kept between calls.
 */
#include "EN3P15_5.h"

#include <algorithm>
#include <cmath>

#include "NA3.h"
#include "StlDrsnKlasse.h"
#include "StlGeldig.h"
#include "StlProfMat.h"
#include "Stlintlig.h"
#include "kr_guard.h"
#include "plat_krprf.h"

namespace {

// These codes have no case in the two switches below and are tested after them. Width and
// thickness share this test, so a code added here changes both together.
bool IsT(int16_t type) { return type == 9 || (type >= 33 && type <= 36); }

// Plate part 0, 1 or 2 (the governing of both); any other value counts as plate part 0.
int Deel(int32_t deel) { return deel == 1 || deel == 2 ? deel : 0; }

// Expects a part number already passed through Deel: a raw 5 would select d2 here, while Deel
// turns it into part 0.
float PerDeel(int deel, float d0, float d1, float d2) { return deel == 0 ? d0 : deel == 1 ? d1 : d2; }

}  // namespace

// The branches meet almost without a jump: psi = 0 gives 7.81 from either formula, and psi = -1
// gives 23.88 from the second and 23.92 from the third. Uniform compression, psi = 1, gives 8.2 /
// 2.05 = 4.
KR_CAPI float EN3_P15_4_4_h2_kSigma_Intern(float Psi) {
    return KrGuard(float{}, [&]() -> float {
        if (Psi >= 0.0f) return 8.2f / (1.05f + Psi);
        if (Psi >= -1.0f) return 7.81f - 6.29f * Psi + 9.78f * Psi * Psi;
        return 5.98f * (1.0f - Psi) * (1.0f - Psi);
    });
}

// The supported-edge formulas meet at psi = 0 with 1.7, while the free-edge case uses one
// polynomial for all psi. At psi = 1 both situations agree to about 0.43.
KR_CAPI float EN3_P15_4_4_h2_kSigma_Extern(int32_t Situatie, float Psi) {
    return KrGuard(float{}, [&]() -> float {
        switch (Situatie) {
            case SITPLT_UITSTEKEND_DRUK_STEUNRAND:
                return Psi >= 0.0f ? 0.578f / (Psi + 0.34f) : 1.7f - 5.0f * Psi + 17.1f * Psi * Psi;
            case SITPLT_UITSTEKEND_DRUK_VRIJE_RAND: return 0.57f - 0.21f * Psi + 0.07f * Psi * Psi;
            default: return -1.0f;
        }
    });
}

// The -1 for an unknown situation passes through unchanged. Test for it before calling
// EN3_P15_4_4_h2_RelLambda_p, where the square root of a negative k_sigma gives NaN.
KR_CAPI float EN3_P15_4_4_h2_kSigma(int32_t Situatie, float Psi1) {
    return KrGuard(float{}, [&]() -> float {
        return Situatie == SITPLT_2_ZIJDIG ? EN3_P15_4_4_h2_kSigma_Intern(Psi1) : EN3_P15_4_4_h2_kSigma_Extern(Situatie, Psi1);
    });
}

// t, eps and kSigma must be positive; nothing is checked here. Example: b / t = 50, eps = 1 and
// kSigma = 4 give 50 / 56.8 = 0.880.
KR_CAPI float EN3_P15_4_4_h2_RelLambda_p(float b_streep, float t, float eps, float kSigma) {
    return KrGuard(float{}, [&]() -> float {
        return (b_streep / t) / (28.4f * eps * std::sqrt(kSigma));
    });
}

KR_CAPI float EN3_P15_4_4_h2_frm_4_2_Rho_Intern(float Lambda_p, float Psi) {
    return KrGuard(float{}, [&]() -> float {
        const float v = 0.085f - 0.055f * Psi;
        // The limit is the larger root of rho = 1, so the curve leaves 1 without a step. For psi =
        // 1 it is 0.5 + sqrt(0.03) = 0.673, and a slenderness of 0.880 then gives (0.880 - 0.22) /
        // 0.775 = 0.852. The test on v keeps the square root real for psi above about 1.545.
        if (v >= 0.0f && Lambda_p <= 0.5f + std::sqrt(v)) return 1.0f;
        return std::min((Lambda_p - 0.055f * (3.0f + Psi)) / (Lambda_p * Lambda_p), 1.0f);
    });
}

KR_CAPI float EN3_P15_4_4_h2_frm_4_3_Rho_Extern(float Lambda_p) {
    return KrGuard(float{}, [&]() -> float {
        if (Lambda_p <= 0.748f) return 1.0f;
        // Just past 0.748 the formula still gives slightly more than 1 (0.560 / 0.5595), so the
        // cap is needed there. A slenderness of 1 gives 0.812.
        return std::min((Lambda_p - 0.188f) / (Lambda_p * Lambda_p), 1.0f);
    });
}

// Only the ratio of the smaller to the larger stress enters, so swapping sigma1 and sigma2 changes
// no output: be1 is the shorter part or equal to be2, whichever argument is larger. Each output
// pointer may be null.
KR_CAPI void EN3_P15_4_4_Tabel_4_1_bEff_Intern(float b, float t, float fy, float sigma1, float sigma2,
                                               uint8_t bIsBrandBerekening, float* bEff, float* be1, float* be2,
                                               float* bTrek) {
    KrGuardVoid([&] {
        float eff, e1, e2, trek;
        if (sigma1 <= 0.001f && sigma2 <= 0.001f) {  // no compression
            eff = b;
            e1 = b / 2.0f;
            e2 = eff / 2.0f;
            trek = b;
        } else {
            // The branch above guarantees that the larger stress exceeds 0.001, so the division is
            // defined and psi is at most 1. Stresses of 100 and -50 give psi = -0.5.
            const float psi = std::min(sigma1, sigma2) / std::max(sigma1, sigma2);
            const float k = EN3_P15_4_4_h2_kSigma_Intern(psi);
            const float eps = KRSTL_Bep_Epsilon_bij_fy(fy, bIsBrandBerekening);
            const float rho = EN3_P15_4_4_h2_frm_4_2_Rho_Intern(EN3_P15_4_4_h2_RelLambda_p(b, t, eps, k), psi);
            if (psi > 0.999f) {
                eff = rho * b;
                e1 = e2 = eff / 2.0f;
                trek = 0.0f;
            } else if (psi >= 0.0f) {
                eff = rho * b;
                // At psi = 0 this gives 0.4 and 0.6 of the effective width, the same split as the
                // branch for a plate partly in tension; towards psi = 1 it approaches equal
                // halves.
                e1 = 2.0f * eff / (5.0f - psi);
                e2 = eff - e1;
                trek = 0.0f;
            } else {
                // Only the compressed width b / (1 - psi) is reduced. With b = 200, psi = -1 and
                // rho = 1, eff is 100, split into 40 and 60, and the remaining 100 is in tension.
                eff = rho * b / (1.0f - psi);
                e1 = 0.4f * eff;
                e2 = 0.6f * eff;
                trek = b - b / (1.0f - psi);
            }
        }
        if (bEff) *bEff = eff;
        if (be1) *be1 = e1;
        if (be2) *be2 = e2;
        if (bTrek) *bTrek = trek;
    });
}

KR_CAPI float EN3_P15_4_4_Tabel_4_2_bEff_Extern(float b, float t, float fy, float sigmaSteunrand,
                                                float sigmaVrijeRand, uint8_t bIsBrandBerekening) {
    return KrGuard(float{}, [&]() -> float {
        if (sigmaSteunrand <= 0.001f && sigmaVrijeRand <= 0.001f) return b;
        const float psi = std::min(sigmaSteunrand, sigmaVrijeRand) / std::max(sigmaSteunrand, sigmaVrijeRand);
        // Equal stresses count as the supported-edge situation. This hardly matters, as both
        // k_sigma formulas nearly coincide at psi = 1.
        const int32_t situatie =
            sigmaSteunrand < sigmaVrijeRand ? SITPLT_UITSTEKEND_DRUK_VRIJE_RAND : SITPLT_UITSTEKEND_DRUK_STEUNRAND;
        const float k = EN3_P15_4_4_h2_kSigma_Extern(situatie, psi);
        const float eps = KRSTL_Bep_Epsilon_bij_fy(fy, bIsBrandBerekening);
        const float rho = EN3_P15_4_4_h2_frm_4_3_Rho_Extern(EN3_P15_4_4_h2_RelLambda_p(b, t, eps, k));
        // With tension at one edge only the compressed part b / (1 - psi) is returned, reduced by
        // rho; the tension width is not included, unlike the full b returned when there is no
        // compression at all.
        return psi >= 0.0f ? rho * b : rho * b / (1.0f - psi);
    });
}

KR_CAPI float EN3_P15_5_2_Fig_5_1_hw(const STR_PROFIEL_GEG* pg, int32_t richting, int32_t deel) {
    return KrGuard(float{}, [&]() -> float {
        if (!pg) return 0.0f;
        const STR_PROFIEL_GEG& p = *pg;
        const bool z = richting == 2;
        const int d = Deel(deel);
        // Allowance for the weld, subtracted from the flat widths of types 18, 19, 20 and 52. A
        // throat of 5 gives 5.66.
        const float aw = p.au * std::sqrt(2.0f) * 0.8f;
        switch (p.type) {
            case 2:
            case 13:
            case 15: return z ? p.h : p.b;
            case 5:
            case 26:
            case 27: return z ? p.h - 2.0f * p.tf - 2.0f * p.r : p.b - p.tw;
            case 10: return z ? p.h - p.tf : p.b - p.tw;
            // The larger of the two widths applies, which depends on the inner radius: with h =
            // 100 and tf = 5, r1 = 5 gives max(80, 85) = 85, and r1 = 2 gives max(86, 85) = 86.
            case 12:
                // A rectangular hollow section: its wall as a plate of width b - 3t (EN 1993-1-5
                // 4.4(2)); the inner flat part h - 2t - 2r_i of a hot-finished section is narrower.
                return z ? std::max(p.h - 2.0f * p.tf - 2.0f * p.r1, p.h - 3.0f * p.tf)
                         : std::max(p.b - 2.0f * p.tw - 2.0f * p.r1, p.b - 3.0f * p.tw);
            case 40: return z ? p.h - 2.0f * p.tf - 2.0f * p.r1 : p.b - 2.0f * p.tw - 2.0f * p.r1;
            case 18: {
                if (z) return p.h - p.tu - p.tf - p.r - aw;
                const float d0 = (p.bpr - p.tw - 2.0f * p.r) / 2.0f, d1 = std::max(p.bu1, p.bu2) - p.tw / 2.0f - aw;
                // Part 2 takes the larger width here and the smaller thickness in
                // EN3_P15_5_2_Fig_5_1_tw. The two may come from different plates, which puts the
                // ratio on the high side.
                return PerDeel(d, d0, d1, std::max(d0, d1));
            }
            case 19: {
                if (z) return p.h - p.tu - 2.0f * p.tf - 2.0f * p.r;
                const float d0 = (p.bpr - p.tw - 2.0f * p.r) / 2.0f, d1 = std::max(p.bu1, p.bu2) - p.bpr / 2.0f - aw;
                return PerDeel(d, d0, d1, std::max(d0, d1));
            }
            case 20:
            case 52: {
                if (z) return p.h - p.to - p.tu;
                const float d0 = p.bo1 + p.bo2;
                const float d1 = std::max({d0, p.bu1 - p.bo1 - aw - p.tw, p.bu2 - p.bo2 - aw - p.tw});
                return PerDeel(d, d0, d1, d1);
            }
            case 22:
            case 23:
            case 24:
            case 25: return z ? 2.0f * (p.a_Tstuk - p.tf - p.r) : (p.b - p.tw) / 2.0f - p.r;
            case 50: {
                const STRUCTPROFIELEXTRA_KP_DIVIDARED* dv = KRSTL_Dividared_GetSafeDataPointer(pg);
                if (!dv) return p.h / 2.0f;
                if (z) return static_cast<float>(dv->dhw);
                return static_cast<float>(PerDeel(d, static_cast<float>(dv->dbo), static_cast<float>(dv->dbu),
                                                  static_cast<float>(std::min(dv->dbo, dv->dbu))));
            }
            // These types return 0 without a warning. The ratio hw / tw then stays below the limit
            // in EN3_P15_5_1_h2, and EN3_P15_5_Afschuifplooi refuses a width of 0.
            case 11:
            case 14:
            case 41: return 0.0f;
            default: break;
        }
        if (IsT(p.type)) return z ? p.h - p.tf : (p.b - p.tw) / 2.0f;
        // The web height runs between the flanges and ignores the root radius, while the flange
        // outstand stops at it. With h = 300, b = 150, tf = 10.7, tw = 7.1 and r = 15 the results
        // are 278.6 and 56.45.
        if (KRPRF_IsProfKenmerk_I_Vormig(p.type) && KRPRF_IsProfKenmerk_DubbelSymmetrisch(p.type))
            return z ? p.h - 2.0f * p.tf : (p.b - p.tw) / 2.0f - p.r;
        KRSTL_WaarschuwingBuitenUnitTest("Unknown section type", __FILE__, __LINE__);
        return 0.0f;
    });
}

// Has to pick the same plate as EN3_P15_5_2_Fig_5_1_hw for equal richting and deel, because
// callers divide one by the other. A type added to one function belongs in the other too.
KR_CAPI float EN3_P15_5_2_Fig_5_1_tw(const STR_PROFIEL_GEG* pg, int32_t richting, int32_t deel) {
    return KrGuard(float{}, [&]() -> float {
        if (!pg) return 0.0f;
        const STR_PROFIEL_GEG& p = *pg;
        const bool z = richting == 2;
        const int d = Deel(deel);
        switch (p.type) {
            case 2:
            case 13:
            // For these solid shapes the thickness is simply the other outer dimension: h = 100
            // and b = 20 give a ratio of 5 in direction 2 and 0.2 in the other.
            case 15: return z ? p.b : p.h;
            case 5:
            case 10:
            case 12:
            case 26:
            case 27:
            case 40: return z ? p.tw : p.tf;
            case 11:
            case 41: return p.tw;
            case 14: return p.d;
            case 18:
            case 19:
            case 20:
            case 52:
                if (z) return p.tw;
                return PerDeel(d, p.type == 18 || p.type == 19 ? p.tf : p.to, p.tu, std::min(p.tu, p.to));
            case 50: {
                const STRUCTPROFIELEXTRA_KP_DIVIDARED* dv = KRSTL_Dividared_GetSafeDataPointer(pg);
                if (!dv) return z ? p.tw : PerDeel(d, p.to, p.tu, std::min(p.tu, p.to));
                if (z) return static_cast<float>(dv->dtw);
                return PerDeel(d, static_cast<float>(dv->dto), static_cast<float>(dv->dtu),
                               static_cast<float>(std::min(dv->dto, dv->dtu)));
            }
            default: break;
        }
        if (IsT(p.type)) return z ? p.tw : p.tf;
        if (KRPRF_IsProfKenmerk_I_Vormig(p.type) && KRPRF_IsProfKenmerk_DubbelSymmetrisch(p.type)) return z ? p.tw : p.tf;
        KRSTL_WaarschuwingBuitenUnitTest("Unknown section type", __FILE__, __LINE__);
        return p.tw;
    });
}

// Returns 0 both when the webs are stocky enough and when a profile, material or section index is
// not valid, so 0 alone does not prove that the test was made.
KR_CAPI int32_t EN3_P15_5_1_h2(int32_t bVerstijfd, const STR_PROFIEL_GEG* PG, const STR_PROFIEL_GEG*,
                               const STR_MATERIAAL_GEG* MG, const STR_INVOER_GEG* IG, int16_t iDrsn, float k_tau,
                               int32_t richting, uint8_t bIsBrandBerekening) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        int16_t p = 0, m = 0, s = 0;
        KRSTL_GetProfMatIndices(IG, iDrsn, &p, &m, &s, 1);
        if (!KRSTL_GeldigeIndex(PG, p) || !KRSTL_GeldigeIndex(MG, m) || !IG || !KRSTL_GeldigeIndex(IG->DG.get(), s))
            return 0;
        const float eps = KRSTL_Bep_Epsilon_bij_fy(IG->DG[s].fMG_fyd, bIsBrandBerekening);
        const float eta = NA3_P15_5_1_h2_eta(MG[m].staalsoort);
        // k_tau counts only for a stiffened web. With eps = 1 and eta = 1.2 the unstiffened limit
        // is 60; a stiffened web with k_tau = 5.34 gets 59.7.
        const float grens = bVerstijfd ? 31.0f * eps * std::sqrt(k_tau) / eta : 72.0f * eps / eta;
        // One plate above the limit is enough, so the combined part 2 is not needed. In direction
        // 2 the part number has no influence and both passes give the same ratio.
        for (int32_t deel = 0; deel <= 1; ++deel) {
            const float hw = EN3_P15_5_2_Fig_5_1_hw(&PG[p], richting, deel);
            const float tw = EN3_P15_5_2_Fig_5_1_tw(&PG[p], richting, deel);
            if (hw / tw > grens) return 1;
        }
        return 0;
    });
}

bool EN3_P15_5_Afschuifplooi(const STR_PROFIEL_GEG& P, float fy, float eta, float Gamma_M0, float Gamma_M1, float a,
                             float MEd, float NEd, int32_t richting, STR_AFSCHUIFPLOOI* r) {
    if (!r) return false;
    *r = STR_AFSCHUIFPLOOI{};
    // Past this point *r holds only zeros, so each return of false leaves a result with Vbw = 0,
    // for which EN3_P15_7_1_Interactie answers -1.
    const bool I = KRPRF_IsProfKenmerk_I_Vormig(P.type) && KRPRF_IsProfKenmerk_DubbelSymmetrisch(P.type) &&
                   !KRPRF_IsProfKenmerk_RaatProfiel(P.type) && !KRPRF_IsProfKenmerk_GeintegreerdProfiel(P.type);
    const bool koker = P.type == PRF_KOKER;
    if (!(I && richting == 2) && !(koker && (richting == 1 || richting == 2))) return false;
    // The plate in the other direction is the flange for this shear; its slenderness decides below
    // whether the compressed flange is reduced.
    const int32_t ander = richting == 2 ? 1 : 2;
    const float hw = EN3_P15_5_2_Fig_5_1_hw(&P, richting, 0), t = EN3_P15_5_2_Fig_5_1_tw(&P, richting, 0);
    // Written as negated comparisons so that NaN is refused together with zero and negative
    // values.
    if (!(hw > 0.0f) || !(t > 0.0f) || !(fy > 0.0f) || !(eta > 0.0f) || !(Gamma_M0 > 0.0f) || !(Gamma_M1 > 0.0f))
        return false;
    const float eps = std::sqrt(235.0f / fy);
    const float n = koker ? 2.0f : 1.0f;  // the webs
    const float tau = fy / std::sqrt(3.0f);
    r->lambda_w = hw / (86.4f * t * eps);
    // Both expressions equal eta at the limit, so chi_w has no jump and never exceeds eta. With
    // eta = 1.2 the limit is 0.692; hw = 1000, t = 5 and eps = 1 give lambda_w = 2.315 and chi_w =
    // 0.359.
    r->chi_w = r->lambda_w < 0.83f / eta ? eta : 0.83f / r->lambda_w;
    r->Vbw = n * r->chi_w * tau * hw * t / Gamma_M1;

    // The flanges: of an I-section b x tf at lever arm h - tf; of a box the walls across the webs,
    // between them. A class-4 flange (c / t above 14 eps for an outstand, 42 eps inside a box)
    // counts in compression with its effective width of EN 1993-1-5 4.4 (uniform compression, (4.3)
    // with k_sigma 0.43, or (4.2) with k_sigma 4 on b - 3t of a box wall), the tension flange whole:
    // M_f,Rd and M_pl,Rd are those of the effective flanges (5.4(1), 7.1(1)), not 0.
    const float tf = richting == 2 ? P.tf : P.tw;
    const float bf = std::max(I ? P.b : (richting == 2 ? P.b - 2.0f * P.tw : P.h - 2.0f * P.tf), 0.0f);
    const float arm = richting == 2 ? P.h - P.tf : P.b - P.tw;
    const float c = EN3_P15_5_2_Fig_5_1_hw(&P, ander, 0), tc = EN3_P15_5_2_Fig_5_1_tw(&P, ander, 0);
    float bfc = bf;
    if (tc > 0.0f && c / tc > (I ? 14.0f : 42.0f) * eps) {
        if (I) {
            const float rho = EN3_P15_4_4_h2_frm_4_3_Rho_Extern(EN3_P15_4_4_h2_RelLambda_p(c, tc, eps, 0.43f));
            // Both outstands lose (1 - rho) c. For c = 200, tc = 8 and eps = 1 the slenderness is
            // 1.342 and rho 0.641, so the compressed flange loses about 144 of its width.
            bfc = bf - 2.0f * (1.0f - rho) * c;
        } else {
            const float bs = std::max(c, (richting == 2 ? P.b : P.h) - 3.0f * tc);
            const float rho = EN3_P15_4_4_h2_frm_4_2_Rho_Intern(EN3_P15_4_4_h2_RelLambda_p(bs, tc, eps, 4.0f), 1.0f);
            bfc = bf - (1.0f - rho) * bs;
        }
        // Keeps Afc between 0 and Aft, which the neutral-axis shift d below relies on to stay
        // between 0 and tf / 2.
        bfc = std::clamp(bfc, 0.0f, bf);
    }
    const float Afc = bfc * tf, Aft = bf * tf;
    const float NRdf = (Afc + Aft) * fy / Gamma_M0;
    const float N = std::fabs(NEd);
    if (arm > 0.0f && bf > 0.0f) {
        // The plastic moment of the two flanges, its neutral axis in the larger (tension) flange.
        const float d = (Aft - Afc) / (2.0f * bf);
        // d balances the areas on both sides of the axis: bf = 200, tf = 10 and bfc = 150 give 500
        // / 400 = 1.25 into the tension flange. With equal flanges d is 0 and the sum reduces to
        // bf tf arm.
        const float Wf = Afc * (arm - tf / 2.0f + d) + bf * d * d / 2.0f + bf * (tf - d) * (tf - d) / 2.0f;
        r->Mf = Wf * fy / Gamma_M0 * std::max(0.0f, 1.0f - (NRdf > 0.0f ? N / NRdf : 1.0f));
    }
    const float M = std::fabs(MEd);
    if (I && r->Mf > 0.0f && M < r->Mf) {
        // (5.8): b_f at most 15 eps tf on each side of the web, of the flange with the least axial
        // resistance.
        const float b = std::min(bfc, 30.0f * eps * P.tf + P.tw);
        const float cc = a * (0.25f + 1.6f * b * P.tf * P.tf / (t * hw * hw));
        // The flanges add shear only with the bending capacity they have left: at half of Mf the
        // factor is 0.75, at Mf it is 0. Mf must therefore be final before this step.
        if (cc > 0.0f) r->Vbf = b * P.tf * P.tf * fy / (cc * Gamma_M1) * (1.0f - (M / r->Mf) * (M / r->Mf));
    }
    // As chi_w is at most eta, the cap can only cut off flange contribution; for a box, where Vbf
    // is 0, Vb equals Vbw.
    r->Vb = std::min(r->Vbw + r->Vbf, n * eta * tau * hw * t / Gamma_M1);

    // M_pl,Rd of the section with the whole web and the effective flanges: the compressed flange's
    // loss dA at d = arm / 2 moves the plastic axis by dA / (2 t_w) into the web(s), W_pl - dA d -
    // dA^2 / (4 t_w). Under NEd M_N,Rd of 6.2.9.1 (6.36, 6.39).
    const float dA = Aft - Afc, tweb = n * t;
    const float Wpl = P.wpl[richting == 2 ? 0 : 1] - dA * arm / 2.0f - (tweb > 0.0f ? dA * dA / (4.0f * tweb) : 0.0f);
    const float Mpl = std::max(Wpl, 0.0f) * fy / Gamma_M0;
    const float NplRd = P.a * fy / Gamma_M0;
    const float nn = NplRd > 0.0f ? N / NplRd : 1.0f;
    const float aw = P.a > 0.0f ? std::clamp((P.a - 2.0f * Aft) / P.a, 0.0f, 0.5f) : 0.5f;
    // The minimum keeps a small normal force from raising the moment above Mpl. With aw = 0.4, nn
    // = 0.2 gives 0.8 / 0.8, no reduction, and nn = 0.5 gives 0.625 Mpl.
    r->Mpl = nn >= 1.0f ? 0.0f : std::min(Mpl, Mpl * (1.0f - nn) / (1.0f - 0.5f * aw));
    return true;
}

// Reads Vbw, Mf and Mpl as left by EN3_P15_5_Afschuifplooi. Both terms are zeroed first, so they
// are 0 whenever -1 or 999 is returned; 999 marks a section with no moment resistance left while
// the shear does count.
float EN3_P15_7_1_Interactie(const STR_AFSCHUIFPLOOI& r, float MEd, float VEd, float* eta1, float* deel) {
    if (eta1) *eta1 = 0.0f;
    if (deel) *deel = 0.0f;
    if (!(r.Vbw > 0.0f)) return -1.0f;
    const float e3 = std::fabs(VEd) / r.Vbw;
    if (e3 <= 0.5f) return -1.0f;
    if (!(r.Mpl > 0.0f)) return 999.0f;
    const float e1 = std::fabs(MEd) / r.Mpl, f = std::min(r.Mf / r.Mpl, 1.0f);
    if (e1 < f) return -1.0f;
    // f is capped at 1, so this term cannot become negative. With e3 = 0.8, f = 0.6 and e1 = 0.9
    // it is 0.4 x 0.36 = 0.144 and the sum is 1.044.
    const float d = (1.0f - f) * (2.0f * e3 - 1.0f) * (2.0f * e3 - 1.0f);
    if (eta1) *eta1 = e1;
    if (deel) *deel = d;
    return e1 + d;
}
