// Fire resistances that rest on the fire design of members: the flexural-buckling chain of one
// axis in fire and the resistances of integrated beams with a layered temperature distribution.
//
// For now the chain is formed from the room-temperature quantities and the reductions of the
// section's temperature zone, and the layered resistances are not in the library yet: they give
// 0, so that such a member fails its check rather than passing it unchecked. The fire-design
// work replaces this file.
#include "EN3P11_631.h"
#include "EN3P12_4.h"
#include "StlGeldig.h"
#include "StlProfMat.h"
#include "StlStaafDiensten.h"
#include "StlStaal.h"

KR_CAPI void EN3_P12_4_2_3_2_h2_Chi_fi(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG,
                                       STR_INVOER_GEG* IG, STR_KRACHTEN* KR, int32_t as, int32_t, float* lambda,
                                       float* Ncr, float* lambda_rel_20, float* lambda_rel_theta, float* alpha_fi,
                                       float* phi_fi, float* chi_fi) {
    int16_t p = 0, m = 0, g = 0;
    KRSTL_GetProfMatIndices(IG, 0, &p, &m, &g, 1);
    if (!IG || !KRSTL_GeldigeIndex(PG, p) || !KRSTL_GeldigeIndex(MG, m) || g >= KRSTL_Begrensd(IG->DG.get(), IG->nDrsn))
        return;
    float I = 0.0f, i = 0.0f, lk = 0.0f;
    KRSTL_Bep_Mtg_I_Knik(PG, IG, KR, as, &I, &i, &lk);
    const STR_DOORSN_STAALSTAAF& D = IG->DG[g];
    const float A = PG[p].a;
    const float Aeff = KRSTL_GeldigeIndex(PG4, p) ? PG4[p].a : A;
    const float l = EN3_P11_6_3_1_3_h1_Lambda(lk, i);
    const float ncr = EN3_P11_6_3_1_2_h1_Ncr(MG[m].e_modulus, I, lk);
    const float l20 = EN3_P11_6_3_1_3_h1_LambdaRel(D.ePG_Klasse, A, D.fMG_fyd, Aeff, D.fMG_sigma_plooi, ncr);
    const int16_t k = KRSTL_GetDrsnTypeOpDoorsnede(IG, g);
    const int z = k >= 0 && k <= 2 ? k : 0;
    EN3_P12_4_2_3_2_h2(l20, IG->ky_Theta[z], IG->kE_Theta[z], A, D.fMG_fyd, Aeff, D.fMG_sigma_plooi,
                       IG->GammaM_fi_mech, lambda_rel_theta, alpha_fi, phi_fi, chi_fi);
    if (lambda) *lambda = l;
    if (Ncr) *Ncr = ncr;
    if (lambda_rel_20) *lambda_rel_20 = l20;
}

KR_CAPI float EN3_P12_4_2_3_1_h1_TrekCap_Gelaagd(STR_PROFIEL_GEG*, STR_INVOER_GEG*, STR_RESULTATEN*, int16_t, float,
                                                 float, float) {
    return 0.0f;
}

KR_CAPI float EN3_P12_4_2_3_2_h1_Nb_fi_t_Rd_123_Gelaagd(STR_PROFIEL_GEG*, STR_INVOER_GEG*, STR_RESULTATEN*, int16_t,
                                                        int32_t, float, float, float) {
    return 0.0f;
}

KR_CAPI float EN3_P12_4_2_3_3_h1_MomCap12_Gelaagd(STR_PROFIEL_GEG*, STR_INVOER_GEG*, STR_KRACHTEN*, STR_RESULTATEN*,
                                                  int16_t, float, float, float) {
    return 0.0f;
}

KR_CAPI float EN3_P12_4_2_3_4_h2_frm_4_18_MomCap3_NonUniform_Gelaagd(STR_PROFIEL_GEG*, STR_INVOER_GEG*, STR_KRACHTEN*,
                                                                      STR_RESULTATEN*, int16_t, float, float, float,
                                                                      float, float) {
    return 0.0f;
}

KR_CAPI float EN3_P12_4_2_3_3_h6_DwkCap12_Gelaagd(STR_PROFIEL_GEG*, STR_INVOER_GEG*, STR_RESULTATEN*, int16_t,
                                                  int32_t) {
    return 0.0f;
}

KR_CAPI float EN3_P12_4_2_3_4_h4_DwkCap3_Gelaagd(STR_PROFIEL_GEG*, STR_INVOER_GEG*, STR_RESULTATEN*, int16_t) {
    return 0.0f;
}

KR_CAPI float EN3_P12_4_2_3_4_h4_DwkCap4_Gelaagd(STR_PROFIEL_GEG*, STR_INVOER_GEG*, STR_RESULTATEN*, int16_t) {
    return 0.0f;
}
