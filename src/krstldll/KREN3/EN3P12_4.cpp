/*
 * Derives the resistances of steel members in fire from their values at 20 degrees and the
 * reduction factors k_y and k_E, and tests combined compression and bending. The small clause
 * functions form a chain: slenderness at temperature, alpha, phi, then chi, used for flexural and
 * for lateral-torsional buckling alike. EN3_P12_4_2_3_2_h2_Chi_fi feeds that chain from the
 * profile, material and section records. The interaction check reads the chi and slenderness
 * values from its intermediate-result record, so these must be filled in first; it adds the moment
 * factors, mu and k, and then reports two unity checks.
 */
#include "EN3P12_4.h"

#include <algorithm>
#include <cmath>

#include "EN3P11_631.h"
#include "EN3P11_633.h"
#include "StlDrsnKlasse.h"
#include "StlGeldig.h"
#include "StlInvoerKontrole.h"
#include "StlKipBelasting.h"
#include "StlProfMat.h"
#include "StlStaafDiensten.h"
#include "StlStaal.h"
#include "StlTypen.h"
#include "StlUnityCheck.h"
#include "kr_guard.h"
#include "krutl.h"

namespace {

// Replaces the ambient partial factor inside a resistance by the fire one. It has no guard of its
// own, so callers test Gamma_M_fi above 0 first.
float Ratio(float Gamma_M0, float Gamma_M_fi) { return Gamma_M0 / Gamma_M_fi; }

}  // namespace

// On false *Aeff is left untouched. Callers rely on this: they preload the gross or PG4 area and
// keep it when the section is not class 4 or its shape has no effective area. A null pointer only
// asks whether Annex E applies.
KR_EXPORT bool EN3_P12_Bijlage_E_Aeff(const STR_PROFIEL_GEG& P, const STR_DOORSN_STAALSTAAF& D, float* Aeff) {
    if (D.ePG_Klasse != DRSN_PLOOIGEVOELIG || !KRSTL_HeeftAeffDruk(P.type)) return false;
    if (Aeff) *Aeff = KRSTL_Bep_AeffDruk(P, D.fMG_fyd);
    return true;
}

// Tests the same two conditions as EN3_P12_Bijlage_E_Aeff, so for one section both succeed or both
// fail. A direction other than 2 is treated as 1.
KR_EXPORT bool EN3_P12_Bijlage_E_Weff(const STR_PROFIEL_GEG& P, const STR_DOORSN_STAALSTAAF& D, int32_t richting,
                                      float* Weff) {
    if (D.ePG_Klasse != DRSN_PLOOIGEVOELIG || !KRSTL_HeeftAeffDruk(P.type)) return false;
    if (Weff) *Weff = KRSTL_Bep_WeffBuiging(P, D.fMG_fyd, richting == 2 ? 2 : 1);
    return true;
}

// N is the tension resistance at 20 degrees, which already contains Gamma_M0; that factor is
// multiplied out again. At 500 degrees, 500 with k_y 0.78 and both factors 1.0 becomes 390.
KR_CAPI float EN3_P12_4_2_3_1_h1_TrekCap(float ky_theta, float N, float Gamma_M0, float Gamma_M_fi) {
    return KrGuard(float{}, [&]() -> float {
        return Gamma_M_fi > 1e-6f ? ky_theta * N * Gamma_M0 / Gamma_M_fi : 0.0f;
    });
}

KR_CAPI float EN3_P12_4_2_3_2_h1_Nb_fi_t_Rd_123(float chi_fi, float A, float ky_theta, float fy, float Gamma_M_fi) {
    return KrGuard(float{}, [&]() -> float {
        return Gamma_M_fi > 1e-6f ? chi_fi * A * ky_theta * fy / Gamma_M_fi : 0.0f;
    });
}

KR_CAPI float EN3_P12_4_2_3_2_h2_lambda_rel_theta(float lambda_rel, float ky_theta, float kE_theta) {
    return KrGuard(float{}, [&]() -> float {
        return kE_theta > 1e-6f ? lambda_rel * std::sqrt(ky_theta / kE_theta) : 9999.0f;
    });
}

// Steel of 235 gives 0.65 and steel of 355 gives 0.53, so a higher strength has a milder
// imperfection.
KR_CAPI float EN3_P12_4_2_3_2_h2_alpha(float fy) {
    return KrGuard(float{}, [&]() -> float { return fy > 1e-6f ? 0.65f * std::sqrt(235.0f / fy) : 1e10f; });
}

// There is no plateau as in the ambient curves: alpha multiplies the full slenderness, so any
// lambda above 0 with a positive alpha already reduces chi. At lambda 0, phi is 0.5 and chi is 1.
KR_CAPI float EN3_P12_4_2_3_2_h2_phi_theta(float alpha, float lambda) {
    return KrGuard(float{}, [&]() -> float {
        return 0.5f * (1.0f + alpha * lambda + lambda * lambda);
    });
}

KR_CAPI float EN3_P12_4_2_3_2_h2_chi_fi(float phi, float lambda) {
    return KrGuard(float{}, [&]() -> float {
        // With alpha 0.529 and lambda 1.14, phi is 1.451, d is 0.807 and chi is 0.426. For
        // non-negative alpha and lambda the result cannot exceed 1, so no cap is needed; a d near
        // or below 0 gives no resistance instead of the root of a negative number.
        const float d = phi * phi - lambda * lambda;
        return d > 1e-6f ? 1.0f / (phi + std::sqrt(d)) : 0.0f;
    });
}

KR_CAPI void EN3_P12_4_2_3_2_h2(float lambda_rel, float ky_theta, float kE_theta, float, float fy, float,
                                float sigma_plooi, float, float* lambda_theta, float* alpha, float* phi_theta,
                                float* chi_fi) {
    KrGuardVoid([&] {
        const float l = EN3_P12_4_2_3_2_h2_lambda_rel_theta(lambda_rel, ky_theta, kE_theta);
        // A local-buckling stress of 0 means none: alpha then takes fy.
        const float f = sigma_plooi > 1e-6f && sigma_plooi < fy ? sigma_plooi : fy;
        // A stress at or above fy also falls back to fy. A lower stress raises alpha and so lowers
        // chi.
        const float a = EN3_P12_4_2_3_2_h2_alpha(f);
        const float p = EN3_P12_4_2_3_2_h2_phi_theta(a, l);
        // The chain works on locals, so each output pointer may be null without affecting the
        // others.
        if (lambda_theta) *lambda_theta = l;
        if (alpha) *alpha = a;
        if (phi_theta) *phi_theta = p;
        if (chi_fi) *chi_fi = EN3_P12_4_2_3_2_h2_chi_fi(p, l);
    });
}

KR_CAPI void EN3_P12_4_2_3_2_h2_Chi_fi(const STR_PROFIEL_GEG* PG, const STR_PROFIEL_GEG* PG4,
                                       const STR_MATERIAAL_GEG* MG, const STR_INVOER_GEG* IG, const STR_KRACHTEN* KR,
                                       int32_t richting, int16_t iDrsn, float* lambda, float* Ncr, float* lambda_rel,
                                       float* lambda_theta, float* alpha, float* phi_theta, float* chi_fi) {
    KrGuardVoid([&] {
        // Cleared before the validity tests, so an early return leaves zeros and not the caller's
        // old values.
        for (float* p : {lambda, Ncr, lambda_rel, lambda_theta, alpha, phi_theta, chi_fi})
            if (p) *p = 0.0f;
        int16_t iProf = -1, iMat = -1;
        KRSTL_GetProfMatIndices(IG, 0, &iProf, &iMat, nullptr, 1);
        const STR_DOORSN_STAALSTAAF* DG = IG ? IG->DG.get() : nullptr;
        // A null IG has already made DG null, so the !DG test also protects the read of IG->nDrsn
        // after it.
        if (!KRSTL_GeldigeIndex(PG, iProf) || !KRSTL_GeldigeIndex(MG, iMat) || !DG || iDrsn < 0 ||
            iDrsn >= KRSTL_Begrensd(DG, IG->nDrsn))
            return;
        float I = 0.0f, i = 0.0f, lk = 0.001f;
        KRSTL_Bep_Mtg_I_Knik(PG, IG, KR, richting, &I, &i, &lk);
        const STR_PROFIEL_GEG& p = PG[iProf];
        const STR_DOORSN_STAALSTAAF& d = DG[iDrsn];
        const float A = p.a;
        const float l = EN3_P11_6_3_1_3_h1_Lambda(lk, i);
        const float ncr = EN3_P11_6_3_1_2_h1_Ncr(MG[iMat].e_modulus, I, lk);
        // Taken from the same profile index in PG4 where that exists, otherwise the gross area;
        // Annex E may replace it below.
        float A_eff = PG4 && KRSTL_GeldigeIndex(PG4, iProf) ? PG4[iProf].a : A;
        float lr = EN3_P11_6_3_1_3_h1_LambdaRel(d.ePG_Klasse, A, d.fMG_fyd, A_eff, d.fMG_sigma_plooi, ncr);
        float sp = d.fMG_sigma_plooi;
        // Annex E: lambda at 20 C of A_eff with f_y, and alpha of f_y; the local-buckling stress of
        // 5.5.2(9) in alpha and in the gross area halved the resistance of a class-4 column.
        if (EN3_P12_Bijlage_E_Aeff(p, d, &A_eff)) {
            // The effective area is passed as if it were the full area of a class 3 section, with
            // fyd as the stress. Local buckling is then counted once, through A_eff, and sp equal
            // to fyd makes alpha follow the yield strength too.
            lr = EN3_P11_6_3_1_3_h1_LambdaRel(DRSN_KLASSE_3, A_eff, d.fMG_fyd, A_eff, d.fMG_fyd, ncr);
            sp = d.fMG_fyd;
        }
        // The reduction factors are stored per section type, so they are indexed with s and not
        // with iDrsn.
        const int16_t s = KRSTL_GetDrsnTypeOpDoorsnede(IG, iDrsn);
        if (lambda) *lambda = l;
        if (Ncr) *Ncr = ncr;
        if (lambda_rel) *lambda_rel = lr;
        EN3_P12_4_2_3_2_h2(lr, IG->ky_Theta[s], IG->kE_Theta[s], A, d.fMG_fyd, A_eff, sp, IG->GammaM_fi_mech,
                           lambda_theta, alpha, phi_theta, chi_fi);
    });
}

// M_Rd is the resistance at 20 degrees and already reflects the section class. The shear and class
// 3 functions below can therefore share this formula. A fire factor of 0 or less gives no
// resistance.
KR_CAPI float EN3_P12_4_2_3_3_h1_MomCap12(float ky, float M_Rd, float Gamma_M0, float Gamma_M_fi) {
    return KrGuard(float{}, [&]() -> float {
        return Gamma_M_fi > 0.0f ? ky * M_Rd * Ratio(Gamma_M0, Gamma_M_fi) : 0.0f;
    });
}
KR_CAPI float EN3_P12_4_2_3_3_h6_DwkCap12(float ky, float V_Rd, float Gamma_M0, float Gamma_M_fi) {
    return KrGuard(float{}, [&]() -> float {
        return EN3_P12_4_2_3_3_h1_MomCap12(ky, V_Rd, Gamma_M0, Gamma_M_fi);
    });
}
KR_CAPI float EN3_P12_4_2_3_4_h1_MomCap3(float ky, float M_Rd, float Gamma_M0, float Gamma_M_fi) {
    return KrGuard(float{}, [&]() -> float {
        return EN3_P12_4_2_3_3_h1_MomCap12(ky, M_Rd, Gamma_M0, Gamma_M_fi);
    });
}
KR_CAPI float EN3_P12_4_2_3_4_h4_DwkCap3(float ky, float V_Rd, float Gamma_M0, float Gamma_M_fi) {
    return KrGuard(float{}, [&]() -> float {
        return EN3_P12_4_2_3_3_h1_MomCap12(ky, V_Rd, Gamma_M0, Gamma_M_fi);
    });
}

KR_CAPI float EN3_P12_4_2_3_3_h3_frm_4_10_MomCap12_NonUniform(float M_fi, float kappa1, float kappa2, float M_Rd) {
    return KrGuard(float{}, [&]() -> float {
        // A non-uniform temperature leaves cooler parts, so dividing by factors below 1 raises the
        // resistance, but never above the value at 20 degrees. M_fi = 100 with 0.7 and 0.85 gives
        // 168, which M_Rd = 150 limits to 150. An invalid factor yields a tiny non-zero value.
        const float q = kappa1 > 0.0f && kappa2 > 0.0f ? M_fi / (kappa1 * kappa2) : 0.001f;
        return std::min(q, M_Rd);
    });
}

KR_CAPI float EN3_P12_4_2_3_4_h2_frm_4_18_MomCap3_NonUniform(float ky, float M_Rd, float Gamma_M0, float Gamma_M_fi,
                                                             float kappa1, float kappa2) {
    return KrGuard(float{}, [&]() -> float {
        // Written as negated comparisons so that NaN is rejected as well. Unlike formula 4.10
        // above, invalid factors give 0 here.
        if (!(kappa1 > 0.0f) || !(kappa2 > 0.0f) || !(Gamma_M_fi > 0.0f)) return 0.0f;
        return std::min(ky * M_Rd * Ratio(Gamma_M0, Gamma_M_fi) / (kappa1 * kappa2), M_Rd);
    });
}

// Lateral-torsional buckling uses the same curve as flexural buckling, so this and the next three
// functions only forward; a change to the flexural formulas changes both.
KR_CAPI float EN3_P12_4_2_3_3_h5_alpha(float fy) {
    return KrGuard(float{}, [&]() -> float { return EN3_P12_4_2_3_2_h2_alpha(fy); });
}
KR_CAPI float EN3_P12_4_2_3_3_h5_lambda_rel_theta_com(float lambda_LT, float ky, float kE) {
    return KrGuard(float{}, [&]() -> float {
        return EN3_P12_4_2_3_2_h2_lambda_rel_theta(lambda_LT, ky, kE);
    });
}
KR_CAPI float EN3_P12_4_2_3_3_h5_phi_LT_theta_com(float alpha, float lambda) {
    return KrGuard(float{}, [&]() -> float {
        return EN3_P12_4_2_3_2_h2_phi_theta(alpha, lambda);
    });
}
KR_CAPI float EN3_P12_4_2_3_3_h5_chi_LT_fi(float phi, float lambda) {
    return KrGuard(float{}, [&]() -> float { return EN3_P12_4_2_3_2_h2_chi_fi(phi, lambda); });
}

KR_CAPI void EN3_P12_4_2_3_3_h4_en_h5_KipMomVars(float lambda_LT, float ky, float kE, float fy, float* lambda_theta,
                                                 float* alpha, float* phi_LT, float* chi_LT_fi) {
    KrGuardVoid([&] {
        // The order matters: phi needs alpha and the heated slenderness, and chi needs phi with
        // that same slenderness.
        const float l = EN3_P12_4_2_3_3_h5_lambda_rel_theta_com(lambda_LT, ky, kE);
        const float a = EN3_P12_4_2_3_3_h5_alpha(fy);
        const float p = EN3_P12_4_2_3_3_h5_phi_LT_theta_com(a, l);
        if (lambda_theta) *lambda_theta = l;
        if (alpha) *alpha = a;
        if (phi_LT) *phi_LT = p;
        if (chi_LT_fi) *chi_LT_fi = EN3_P12_4_2_3_3_h5_chi_LT_fi(p, l);
    });
}

// The caller chooses W to suit the section class; k_y reduces the strength here, while k_E acts
// only through chi.
KR_CAPI float EN3_P12_4_2_3_3_h4_frm_4_11(float chi, float W, float ky, float fy, float Gamma_M_fi) {
    return KrGuard(float{}, [&]() -> float {
        return Gamma_M_fi > 0.0f ? chi * W * ky * fy / Gamma_M_fi : 0.0f;
    });
}
KR_CAPI float EN3_P12_4_2_3_4_h3_frm_4_19(float chi, float W, float ky, float fy, float Gamma_M_fi) {
    return KrGuard(float{}, [&]() -> float {
        return EN3_P12_4_2_3_3_h4_frm_4_11(chi, W, ky, fy, Gamma_M_fi);
    });
}

// ---- Figure 4.2 and the interaction -------------------------------------------------------------

namespace {

// The moment of direction 1 (My) or 2 (Mz) at a 1-based section; 0 for none.
float Moment(const STR_KRACHTEN* KR, int16_t snede1, int r) {
    if (!KR || !KR->KR_D || snede1 < 1 || !KRSTL_GeldigeIndex(KR->KR_D, snede1 - 1)) return 0.0f;
    return KR->KR_D[snede1 - 1].msd[r];
}

}  // namespace

KR_CAPI void EN3_P12_4_2_3_5_h1_Figuur_4_2(const STR_STL_ALGEMEEN* SA, const STR_KRACHTEN* KR, float extraMoment,
                                           int32_t richting, int16_t iSnede1, float* MQ, float* beta_M,
                                           float* DeltaM) {
    KrGuardVoid([&] {
        // Neutral results for a missing SA: no moment variation and a factor of 1.
        if (MQ) *MQ = 0.0f;
        if (beta_M) *beta_M = 1.0f;
        if (DeltaM) *DeltaM = 0.0f;
        if (!SA) return;
        const int r = richting == 2 ? 1 : 0;
        // The extra moment shifts the ends and the middle equally. MQ is therefore unaffected,
        // while psi and DeltaM can change.
        const float M1 = Moment(KR, SA->begin, r) + extraMoment, M2 = Moment(KR, SA->einde, r) + extraMoment;
        // Compared by absolute value, with a tie going to the end section, so psi lies between -1
        // and 1 and betaPsi between 1.1 and 2.5. Two end moments near 0 count as psi = 1.
        const bool eindGroot = std::fabs(M2) >= std::fabs(M1);
        const float groot = eindGroot ? M2 : M1, klein = eindGroot ? M1 : M2;
        const float psi = std::fabs(groot) > 1e-5f ? klein / groot : 1.0f;
        const float betaPsi = 1.8f - 0.7f * psi;
        const float Mmid = Moment(KR, r == 0 ? SA->middeny : SA->middenz, r) + extraMoment;
        // A concentrated load without a distributed one gives 1.4, otherwise 1.3.
        float betaQ = 1.3f;
        if (KR && KR->KR_D && iSnede1 >= 1 && KRSTL_GeldigeIndex(KR->KR_D, iSnede1 - 1)) {
            const STR_STAALKRACHTEN_PER_DRSN& k = KR->KR_D[iSnede1 - 1];
            const int q = r == 0 ? 1 : 0;  // My carries the loads in z, Mz those in y
            if (std::fabs(k.Psd[q]) > 1e-5f && std::fabs(k.qsd[q]) < 1e-5f) betaQ = 1.4f;
        }
        float dM;
        // With one sign throughout, DeltaM is the largest absolute moment; with a change of sign
        // it is the full range. Ends of 100 and -50 with 60 in the middle give 150.
        if (groot >= 0.0f && klein >= 0.0f && Mmid >= 0.0f)
            dM = std::max({groot, klein, Mmid});
        else if (groot <= 0.0f && klein <= 0.0f && Mmid <= 0.0f)
            dM = std::max({std::fabs(groot), std::fabs(klein), std::fabs(Mmid)});
        else
            dM = std::max({groot, klein, Mmid}) - std::min({groot, klein, Mmid});
        // The distance of the middle moment from the straight line between the ends, so a linear
        // moment line gives 0.
        const float mq = std::fabs(Mmid - (groot + klein) / 2.0f);
        if (MQ) *MQ = mq;
        if (DeltaM) *DeltaM = dM;
        // Moves from the end-moment value towards the load value by the share MQ / DeltaM. Ends
        // 100 and -50 with middle 60 and betaQ 1.3 give psi -0.5, betaPsi 2.15, MQ 35 and a result
        // of 1.95. The test avoids dividing by 0 when there are no moments.
        if (beta_M) *beta_M = std::fabs(dM) > 1e-5f ? betaPsi + mq / dM * (betaQ - betaPsi) : 1.0f;
    });
}

// The caller must have set N, the three chi values, lambda_y_T20 and lambda_z_theta in tus. Both
// exits return the result of the same call, so the return value does not tell whether checks were
// added.
KR_CAPI int32_t EN3_P12_4_2_3_5_h1_ToetsInteractie(const STR_STL_ALGEMEEN* SA, const STR_PROFIEL_GEG* PG,
                                                   const STR_PROFIEL_GEG* PG4, const STR_MATERIAAL_GEG* MG,
                                                   const STR_INVOER_GEG* IG, const STR_KRACHTEN* KR,
                                                   const STR_BELASTINGSOORT*, STR_TUSRES_BRAND_INTERACTIE* tus,
                                                   int16_t* nuc, STR_UNITY_CHECK** uc, int16_t iSnede1) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        const STR_DOORSN_STAALSTAAF* DG = IG ? IG->DG.get() : nullptr;
        int16_t iProf = -1;
        KRSTL_GetProfMatIndices(IG, 0, &iProf, nullptr, nullptr, 1);
        const int16_t i0 = static_cast<int16_t>(iSnede1 - 1);
        if (!SA || !tus || !DG || i0 < 0 || i0 >= KRSTL_Begrensd(DG, IG->nDrsn) || !KRSTL_GeldigeIndex(PG, iProf))
            return KRSTL_SetKipKnikResMode(-1);
        const int16_t s = KRSTL_GetDrsnTypeOpDoorsnede(IG, i0);
        const float ky = IG->ky_Theta[s], kE = IG->kE_Theta[s];
        const float gamma = IG->GammaM_fi_mech > 0.0f ? IG->GammaM_fi_mech : 1e-6f;
        float fy = KRSTL_GetFydReken(IG, i0);
        const STR_PROFIEL_GEG& p = PG[iProf];
        float A = p.a;
        // Annex E: a class-4 section with an effective section takes A_eff and W_eff at 20 C with
        // k_p0.2,theta f_y, as its buckling checks do (the gross section at the 5.5.2(9) stress
        // overrated one whose parts are not fully effective).
        float WeY = 0.0f, WeZ = 0.0f;
        // Both calls for W_eff follow the A_eff test and share its conditions, so an effective
        // area is not combined with a gross section modulus.
        const bool bijlageE = EN3_P12_Bijlage_E_Aeff(p, DG[i0], &A) && EN3_P12_Bijlage_E_Weff(p, DG[i0], 1, &WeY) &&
                              EN3_P12_Bijlage_E_Weff(p, DG[i0], 2, &WeZ);
        // The effective section already accounts for local buckling, so the strength must not be
        // reduced for it again.
        if (bijlageE) fy = DG[i0].fMG_fyd;

        // Compression is negative in tus: -200 becomes 200, and tension becomes 0, which drops the
        // axial terms.
        const float N = tus->N < 0.0f ? -tus->N : 0.0f;
        const float chiMin = std::min(tus->chi_y_fi, tus->chi_z_fi);
        float Mtot[2];
        for (int r = 0; r < 2; ++r) {
            // The governing moment is the largest absolute value at begin, end and extreme
            // section, even if these lie at different places. An extreme index of 0 means there is
            // none.
            float M = std::max(std::fabs(Moment(KR, SA->begin, r)), std::fabs(Moment(KR, SA->einde, r)));
            const int16_t extreem = r == 0 ? SA->mymax : SA->mzmax;
            if (extreem > 0) M = std::max(M, std::fabs(Moment(KR, extreem, r)));
            Mtot[r] = KRSTL_MomentMetAanpBel(PG, PG4, MG, IG, KR, tus->N, r + 1, M);
        }
        // The extra moment is passed as 0, so leaning loads enter through Mtot only and do not
        // alter the moment factors.
        for (int r = 0; r < 2; ++r)
            EN3_P12_4_2_3_5_h1_Figuur_4_2(SA, KR, 0.0f, r + 1, iSnede1, &tus->MQ[r], &tus->beta_M[r], &tus->DeltaM[r]);
        EN3_P12_4_2_3_5_h1_Figuur_4_2(SA, KR, 0.0f, 1, iSnede1, nullptr, &tus->beta_M_LT, nullptr);

        // Only the upper side is limited. A mu below 0 is allowed and would make k exceed 1, which
        // the caps on k below then limit.
        tus->mu_LT = std::min(0.15f * tus->lambda_z_theta * tus->beta_M_LT - 0.15f, 0.9f);
        // The slenderness at 20 degrees is cut off at 1.1 before heating, so at 500 degrees at
        // most 1.1 x 1.14 = 1.25 enters mu_y.
        const float lambda_y = EN3_P12_4_2_3_2_h2_lambda_rel_theta(std::min(tus->lambda_y_T20, 1.1f), ky, kE);
        // With beta 1.3 and a heated slenderness of 1.14, mu_y is -2.4 x 1.14 + 0.572 + 0.29 =
        // -1.87. At 40 percent of the axial resistance, k_y then becomes 1.75.
        tus->mu_y = std::min((2.0f * tus->beta_M[0] - 5.0f) * lambda_y + 0.44f * tus->beta_M[0] + 0.29f, 0.8f);
        tus->mu_z = std::min((1.2f * tus->beta_M[1] - 3.0f) * tus->lambda_z_theta + 0.71f * tus->beta_M[1] - 0.29f, 0.8f);

        // A resistance of 0 gives the fire checks' 999; without compression the factors are 1.
        const auto R = [&](float chi) { return chi * A * ky * fy / gamma; };
        const auto deel = [](float a, float b) { return KRUTL_fSafeDivide(a, b, 999.0f, 1e-15f); };
        const auto k = [&](float mu, float chi, float hoogste) {
            // Without axial resistance, a positive mu gives 1 - 999, clamped to 0, which removes
            // the moment share. The member still fails, because the axial share of the check with
            // that chi is then 999.
            return N > 0.0f ? std::clamp(1.0f - deel(N * mu, R(chi)), 0.0f, hoogste) : 1.0f;
        };
        tus->k_LT = k(tus->mu_LT, tus->chi_z_fi, 1.0f);
        tus->k_y = k(tus->mu_y, tus->chi_y_fi, 3.0f);
        tus->k_z = k(tus->mu_z, tus->chi_z_fi, 3.0f);

        const int32_t klasse = DG[i0].ePG_Klasse;
        const bool plastisch = klasse == DRSN_KLASSE_1 || klasse == DRSN_KLASSE_2;
        const bool elastisch = klasse == DRSN_KLASSE_3 || klasse == DRSN_PLOOIGEVOELIG;
        // A class outside these four gets its factors in tus but no unity check.
        if (plastisch || elastisch) {
            // Annex E holds only for class 4, so the effective modulus comes first; otherwise
            // classes 1 and 2 take the plastic modulus and the rest the smallest elastic one.
            const float Wy = bijlageE ? WeY : plastisch ? p.wpl[0] : KRSTL_WelMin(p, 0);
            const float Wz = bijlageE ? WeZ : plastisch ? p.wpl[1] : KRSTL_WelMin(p, 1);
            const auto RM = [&](float W) { return W * ky * fy / gamma; };
            const uint8_t nietSamen = static_cast<uint8_t>(IG->isSchotOntwerpBezig & 0xFF);
            // First check: flexural buckling about the weaker direction, with both bending shares
            // and no lateral-torsional reduction. Shares of 0.3, 0.4 and 0.2 add up to 0.9.
            const float a1 = N > 0.0f ? deel(N, R(chiMin)) : 0.0f;
            const float a2 = deel(Mtot[0] * tus->k_y, RM(Wy));
            const float a3 = deel(Mtot[1] * tus->k_z, RM(Wz));
            KRSTL_Next_Toetsing(nuc, uc, 0, 0.0f, -1.0f, -1.0f, NORM_EN1993_1_2, 44787, plastisch ? 44819 : 44821, 0.0f, 3,
                                a1, a2, a3, a1 + a2 + a3, -1, nietSamen, 0.0f, 0.0f);
            // Second check: buckling about the z axis with My against the lateral-torsional
            // resistance. The Mz share a3 is reused unchanged, and a chi_LT_fi of 0 makes the My
            // share 999 if its divisor vanishes.
            const float b1 = N > 0.0f ? deel(N, R(tus->chi_z_fi)) : 0.0f;
            const float b2 = deel(Mtot[0] * tus->k_LT, tus->chi_LT_fi * RM(Wy));
            KRSTL_Next_Toetsing(nuc, uc, 0, 0.0f, -1.0f, -1.0f, NORM_EN1993_1_2, 44787, plastisch ? 44820 : 44822, 0.0f, 3,
                                b1, b2, a3, b1 + b2 + a3, -1, nietSamen, 0.0f, 0.0f);
        }
        return KRSTL_SetKipKnikResMode(-1);
    });
}
