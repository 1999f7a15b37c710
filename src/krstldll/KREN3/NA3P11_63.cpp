/*
 * Supplies the Eurocode 3 part 1-1 values that depend on the national annex, and checks a web
 * above a support. Where the code variant matters, KRSTL_Norm() selects the answer; apart from the
 * partial factors, a variant without a rule is reported and gets a fixed fallback. The support
 * check is the longer chain: each step leaves its result in RES per support side for the next, and
 * the last adds a unity check to the list.
 */
#include <algorithm>
#include <cmath>

#include "EN3P11_631.h"
#include "EN3P11_Bijlage_B.h"
#include "NA3.h"
#include "StlGeldig.h"
#include "StlProfMat.h"
#include "StlTypen.h"
#include "kr_guard.h"
#include "stlbrand.h"

namespace {

constexpr double kPiKwadraat = 9.869604401089358;

// The report of a code variant that a function does not handle: always, or outside unit-test
// mode only.
void OnbekendeNorm(bool altijd, int line) {
    if (altijd)
        KRSTL_Waarschuwing("Unknown Eurocode NA", __FILE__, line);
    else
        KRSTL_WaarschuwingBuitenUnitTest("Unknown Eurocode NA", __FILE__, line);
}

}  // namespace

// No variant is reported here: those outside the Dutch, Belgian and CEN ones get 1.1 for the first
// two factors. A null pointer skips that factor.
KR_CAPI void NA3_P11_6_1_h1(float* Gamma_M0, float* Gamma_M1, float* Gamma_M2) {
    KrGuardVoid([&] {
        const NORM_TYPE norm = KRSTL_Norm();
        const float g = norm == NT_EC_NL || norm == NT_EC_B || norm == NT_EC_CEN ? 1.0f : 1.1f;
        if (Gamma_M0) *Gamma_M0 = g;
        if (Gamma_M1) *Gamma_M1 = g;
        if (Gamma_M2) *Gamma_M2 = 1.25f;
    });
}

// The length is read back from KR, so a call also changes the restraint parameters and length
// there, and possibly the classification in IG. An unhandled variant returns before anything is
// changed.
KR_CAPI float NA3_P11_6_3_1_3_Lcr(const STR_STL_ALGEMEEN* SA, STR_PROFIEL_GEG* PG, STR_MATERIAAL_GEG* MG,
                                  STR_INVOER_GEG* IG, STR_KRACHTEN* KR, STR_FOUT_WAARSCHUWING* ERR,
                                  int32_t richting, STR_BELASTINGSOORT* BEL) {
    return KrGuard(float{}, [&]() -> float {
        const NORM_TYPE norm = KRSTL_Norm();
        if (norm != NT_EC_NL && norm != NT_EC_CEN) {
            OnbekendeNorm(norm != NT_EC_B, __LINE__);
            return 999999.0f;
        }
        (void)BEL;
        // The choices of the basic data are not passed here: their default (bit 0 of rho_aanpaskeuze),
        // the limits at supports, so that a fixed support is never taken stiffer than NB.NA allows.
        const STR_NB_NA_KEUZES standaard{1, 0, 0};
        // The recalculation itself returns at once on a null KR or another direction, so the test
        // may follow it; that test still guards the index into lknik.
        NA3_P11_Bijlage_NB_NA_Lk_Herberekening(SA, PG, MG, IG, KR, ERR, richting, &standaard);
        // Only the two directions have a buckling length.
        if (!KR || (richting != AS_Y && richting != AS_Z)) return 999999.0f;
        return KR->lknik[richting - 1];
    });
}

KR_CAPI float NA3_P11_6_3_2_2_h2_Alpha(int32_t Kromme) {
    return KrGuard(float{}, [&]() -> float {
        static constexpr float kAlpha[] = {0.21f, 0.34f, 0.49f, 0.76f};
        // Kromme - 1 is the index into the four factors, so the range is tested first; a curve
        // outside it gives 0 without a report.
        if (Kromme < KROMME_A || Kromme > KROMME_D) return 0.0f;
        switch (KRSTL_Norm()) {
            case NT_EC_B:
                OnbekendeNorm(false, __LINE__);
                [[fallthrough]];
            case NT_EC_NL:
            case NT_EC_CEN: return kAlpha[Kromme - 1];
            default: OnbekendeNorm(true, __LINE__); return 0.0f;
        }
    });
}

KR_CAPI void NA3_P11_6_3_2_3_h1(float* lambda_LT_rel_0, float* Beta) {
    KrGuardVoid([&] {
        const NORM_TYPE norm = KRSTL_Norm();
        const bool bekend = norm == NT_EC_NL || norm == NT_EC_CEN;
        if (!bekend) OnbekendeNorm(norm != NT_EC_B, __LINE__);
        if (lambda_LT_rel_0) *lambda_LT_rel_0 = bekend ? 0.4f : -9999.0f;
        if (Beta) *Beta = bekend ? 0.75f : 9999.0f;
    });
}

KR_CAPI float NA3_P11_6_3_2_3_h2(float lambda_LT_rel, float kc) {
    return KrGuard(float{}, [&]() -> float {
        const NORM_TYPE norm = KRSTL_Norm();
        if (norm != NT_EC_NL && norm != NT_EC_CEN) {
            OnbekendeNorm(norm != NT_EC_B, __LINE__);
            return 1.0f;
        }
        // The reduction is largest at a slenderness of 0.8, where d is 0: kc = 0.86 gives 1 - 0.5
        // * 0.14 = 0.93. With d beyond about 0.71 either way and kc below 1, f would exceed 1,
        // which the minimum cuts off.
        const float d = lambda_LT_rel - 0.8f;
        const float f = 1.0f - 0.5f * (1.0f - kc) * (1.0f - 2.0f * d * d);
        return std::min(f, 1.0f);
    });
}

// The shape of the moment line decides: first a straight line, then one bent by a concentrated
// load, and otherwise the distributed load, which also takes in mixed loads. For the curved shapes
// the number of zero ends and the sign of M_midden against the ends select the factor.
KR_CAPI float NA3_P11_6_3_2_3_Tabel_6_6(float M_begin, float M_eind, float M_midden, float M_extr, float Pos_extr,
                                        float M_Grens, float qlast, float Plast) {
    return KrGuard(float{}, [&]() -> float {
        const auto nul = [M_Grens](float m) { return M_Grens >= std::fabs(m); };
        const float grensLineair = std::max(std::fabs(0.05f * (M_eind - M_begin)), M_Grens);
        if (EN3_P11_IsMomentenlijnLineair(M_midden, M_begin, M_eind, M_extr, Pos_extr, grensLineair)) {
            // Equal ends leave here, which also keeps two zero moments out of the division. Next,
            // psi is the smaller moment over the larger: 100 and -50 give psi = -0.5 and 1 / 1.495
            // = 0.67.
            if (std::fabs(M_begin - M_eind) <= M_Grens) return 1.0f;
            const float psi = std::fabs(M_eind) >= std::fabs(M_begin) ? M_begin / M_eind : M_eind / M_begin;
            return 1.0f / (1.33f - 0.33f * psi);
        }
        const int nulEinden = (nul(M_begin) ? 1 : 0) + (nul(M_eind) ? 1 : 0);
        if (std::fabs(Plast) > 50.0f && std::fabs(qlast) < 0.01f) {  // concentrated load
            if (nulEinden == 2) return 0.86f;
            if (nulEinden == 1) {
                const float groot = std::fabs(M_begin) >= std::fabs(M_eind) ? M_begin : M_eind;
                return groot * M_midden < 0.0f ? 0.82f : 1.0f;
            }
            return M_begin * M_midden < 0.0f && M_eind * M_midden < 0.0f ? 0.77f : 1.0f;
        }
        const bool tegengesteld = M_begin * M_midden <= 0.0f && M_eind * M_midden <= 0.0f;  // distributed load
        if (nulEinden == 2) return 0.94f;
        if (nulEinden == 1) return tegengesteld ? 0.91f : 1.0f;
        return tegengesteld ? 0.90f : 1.0f;
    });
}

KR_CAPI int32_t NA3_P11_6_3_2_5_h1(const STR_STL_ALGEMEEN* SA, STR_PROFIEL_GEG* PG, STR_MATERIAAL_GEG* MG,
                                   STR_INVOER_GEG* IG, STR_KRACHTEN* KR, STR_RESULTATEN* RES, int32_t iDrsn,
                                   STR_UNITY_CHECK** plist, int16_t* pn) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        switch (KRSTL_Norm()) {
            case NT_EC_NL: return NA3_P11_6_3_2_5_h1_NL(SA, PG, MG, IG, KR, RES, iDrsn, plist, pn);
            case NT_EC_CEN: return NT_EC_CEN;  // no such rule in the recommended values
            case NT_EC_B: OnbekendeNorm(false, __LINE__); return 0;
            default: OnbekendeNorm(true, __LINE__); return 0;
        }
    });
}

// The effective width gives the resistance and the critical force, these the slenderness, and that
// the reduction factor for the unity value. The order is fixed, since each step reads what an
// earlier one stored in RES. Unusable input returns 0 before RES or the list is touched.
KR_CAPI int32_t NA3_P11_6_3_2_5_h1_NL(const STR_STL_ALGEMEEN* SA, STR_PROFIEL_GEG* PG, STR_MATERIAAL_GEG* MG,
                                      STR_INVOER_GEG* IG, STR_KRACHTEN* KR, STR_RESULTATEN* RES, int32_t iDrsn,
                                      STR_UNITY_CHECK** plist, int16_t* pn) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        if (!SA || !PG || !MG || !IG || !KR || !RES) return 0;
        const STR_DOORSN_STAALSTAAF* DG = IG->DG;
        if (!DG || iDrsn < 1 || iDrsn > IG->nDrsn) return 0;
        const int i = iDrsn == SA->begin ? 0 : 1;  // the support side
        const float xPos = DG[iDrsn - 1].xPos;

        const bool brand = KRSTL_IsBrandBerekeningActief(IG);
        int16_t iProf = 0, iMat = 0, iSnede = 0;
        KRSTL_GetProfMatIndices(IG, 0, &iProf, &iMat, &iSnede, 1);
        if (!KRSTL_GeldigeIndex(PG, iProf) || !KRSTL_GeldigeIndex(MG, iMat) || iSnede < 0 || iSnede >= IG->nDrsn)
            return 0;
        const int16_t type = KRSTL_GetDrsnTypeOpDoorsnede(IG, iSnede);
        float fy = DG[iSnede].fMG_fyd;
        float E = MG[iMat].e_modulus;
        // In fire both strength and stiffness are lowered before the first resistance is computed,
        // so the slenderness changes too.
        if (brand && type >= 0 && type < 3) {
            fy *= IG->ky_Theta[type];
            E *= IG->kE_Theta[type];
        }
        const float h = PG[iProf].h;
        const float tw = PG[iProf].tw;

        // For support types other than 2 the 9999 makes the term with x so large that, at normal
        // section heights, the other term of the minimum governs the width.
        const float x = KR->opleg_type[i] == 2 ? KR->opleg_eindmaat[i] : 9999.0f;
        RES->b_ef[i] = NA3_P11_6_5_3_4_NL_fig_NB_10(KR->opleg_breedte[i], h, x);
        RES->Nw_Rd[i] = NA3_P11_6_3_2_5_h1_NL_Nw_Rd(RES->b_ef[i], tw, fy);
        RES->Ncr_x[i] = NA3_P11_6_3_2_5_h1_NL_Ncr_x(E, RES->b_ef[i], tw, h);
        RES->lambda_x_rel[i] = NA3_P11_6_3_2_5_h1_NL_lambda_x_rel(RES->Nw_Rd[i], RES->Ncr_x[i]);
        RES->Chi_x[i] = EN3_P11_6_3_1_2_h1_Chi(EN3_P11_6_3_1_2_h2(KROMME_C), RES->lambda_x_rel[i]);

        float REd = std::fabs(KR->opleg_reaktie[i]);
        // Absolute values are added, so reactions of opposite sign do not cancel: 30 and -20 give
        // 50.
        if (KR->opleg_type[i] != 2) REd += std::fabs(KR->opleg_reaktie_naast[i]);
        // A resistance of 0.001 or less gives the unity value 999.
        const float uc = RES->Chi_x[i] * RES->Nw_Rd[i] > 0.001f
                             ? NA3_P11_6_3_2_5_h1_NL_NB_71(REd, RES->Chi_x[i], RES->Nw_Rd[i])
                             : 999.0f;
        return KRSTL_Next_Toetsing(pn, plist, static_cast<int16_t>(iDrsn), xPos, -1.0f, -1.0f,
                                   brand ? NORM_EN1993_1_2 : NORM_EN1993_1_1, brand ? ART_NB_7_1_BRAND : ART_NB_7_1,
                                   brand ? FRM_NB_7_1_BRAND : FRM_NB_7_1, 0.0f, 0, 0.0f, 0.0f, 0.0f, uc, -1,
                                   static_cast<uint8_t>(IG->isSchotOntwerpBezig), 0.0f, 0.0f);
    });
}

KR_CAPI float NA3_P11_6_3_2_5_h1_NL_NB_71(float REd, float omega_x_buc, float Nw_Rd) {
    return KrGuard(float{}, [&]() -> float {
        return REd / (omega_x_buc * Nw_Rd);
    });
}

KR_CAPI float NA3_P11_6_3_2_5_h1_NL_Nw_Rd(float b_eff, float tw, float fy) {
    return KrGuard(float{}, [&]() -> float { return b_eff * tw * fy; });
}

// This is the Euler force of a strip with second moment b_eff * tw^3 / 12 and buckling length 2 h:
// 12 * 2^2 gives the 48. The height must not be zero.
KR_CAPI float NA3_P11_6_3_2_5_h1_NL_Ncr_x(float Emod, float b_eff, float tw, float h) {
    return KrGuard(float{}, [&]() -> float {
        return static_cast<float>(kPiKwadraat * Emod * b_eff * tw * tw * tw / (48.0 * h * h));
    });
}

KR_CAPI float NA3_P11_6_3_2_5_h1_NL_lambda_x_rel(float Nw_Rd, float Ncr_x) {
    return KrGuard(float{}, [&]() -> float { return std::sqrt(Nw_Rd / Ncr_x); });
}

KR_CAPI float NA3_P11_6_5_3_4_NL_fig_NB_10(float c, float h, float x) {
    return KrGuard(float{}, [&]() -> float {
        // Without a support length, h = 300 and x = 50 give min(300, 150 + 50) = 200. With c the
        // diagonal s replaces h: h = 300, c = 400 and x = 0 give s = 500 and a width of 250 + 200
        // = 450. As c goes to 0 both forms agree, so there is no jump.
        if (c <= 0.0f) return std::min(h, h / 2.0f + x);
        const float s = std::sqrt(h * h + c * c);
        return std::min(s / 2.0f + x + c / 2.0f, s);
    });
}
