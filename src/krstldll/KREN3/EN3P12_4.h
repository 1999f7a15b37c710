// EN 1993-1-2 4.2.3: resistances of steel members in fire.
#pragma once

#include <cstdint>

#include "kr_export.h"

struct STR_INVOER_GEG;
struct STR_KRACHTEN;
struct STR_MATERIAAL_GEG;
struct STR_PROFIEL_GEG;
struct STR_RESULTATEN;

// 4.2.3.1: tension resistance in fire, ky,theta N gamma_M0 / gamma_M,fi; 0 when gamma_M,fi is
// not above 1e-6.
KR_CAPI float EN3_P12_4_2_3_1_h1_TrekCap(float ky_theta, float N, float Gamma_M0, float Gamma_M_fi);
// 4.2.3.2: chi_fi A ky,theta fy / gamma_M,fi; 0 when gamma_M,fi is not above 1e-6.
KR_CAPI float EN3_P12_4_2_3_2_h1_Nb_fi_t_Rd_123(float ky_theta, float chi_fi, float A, float fy, float Gamma_M_fi);
// 4.2.3.2: the relative slenderness at temperature, the imperfection factor (from the smaller of
// fy and fy_plooi), phi and chi_fi.
KR_CAPI void EN3_P12_4_2_3_2_h2(float lambda_rel_20, float ky_theta, float kE_theta, float A, float fy, float A_eff,
                                float fy_plooi, float Gamma_M_fi, float* lambda_rel_theta, float* alpha_fi,
                                float* phi_fi, float* chi_fi);
// 4.2.3.2 for one axis (1 y, 2 z) of the governing section of a member: lambda, Ncr, the relative
// slenderness at 20 C and at temperature, alpha_fi, phi_fi and chi_fi.
KR_CAPI void EN3_P12_4_2_3_2_h2_Chi_fi(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG,
                                       STR_INVOER_GEG* IG, STR_KRACHTEN* KR, int32_t as, int32_t kromme, float* lambda,
                                       float* Ncr, float* lambda_rel_20, float* lambda_rel_theta, float* alpha_fi,
                                       float* phi_fi, float* chi_fi);
// 4.2.3.3: ky,theta MRd gamma_M0 / gamma_M,fi (0 when gamma_M,fi is not positive).
KR_CAPI float EN3_P12_4_2_3_3_h1_MomCap12(float ky_theta, float MRd, float Gamma_M0, float Gamma_M_fi);
// Formula 4.10: M / (kappa1 kappa2) (0.001 when a kappa is not positive), at most cap.
KR_CAPI float EN3_P12_4_2_3_3_h3_frm_4_10_MomCap12_NonUniform(float M, float kappa1, float kappa2, float cap);
// Formula 4.18: ky,theta M gamma_M0 / gamma_M,fi / (kappa1 kappa2) (0 when a divisor is not
// positive), at most M.
KR_CAPI float EN3_P12_4_2_3_4_h2_frm_4_18_MomCap3_NonUniform(float ky_theta, float M, float Gamma_M0,
                                                              float Gamma_M_fi, float kappa1, float kappa2);
// 4.2.3.3 and 4.2.3.4: shear resistance in fire, ky,theta VRd gamma_M0 / gamma_M,fi (0 when
// gamma_M,fi is not positive).
KR_CAPI float EN3_P12_4_2_3_3_h6_DwkCap12(float ky_theta, float VRd, float Gamma_M0, float Gamma_M_fi);
KR_CAPI float EN3_P12_4_2_3_4_h4_DwkCap3(float ky_theta, float VRd, float Gamma_M0, float Gamma_M_fi);

// The same resistances of an integrated beam with a layered temperature distribution (s 1-based).
KR_CAPI float EN3_P12_4_2_3_1_h1_TrekCap_Gelaagd(STR_PROFIEL_GEG* PG, STR_INVOER_GEG* IG, STR_RESULTATEN* RES,
                                                 int16_t s, float fy, float Gamma_M0, float Gamma_M_fi);
KR_CAPI float EN3_P12_4_2_3_2_h1_Nb_fi_t_Rd_123_Gelaagd(STR_PROFIEL_GEG* PG, STR_INVOER_GEG* IG, STR_RESULTATEN* RES,
                                                        int16_t s, int32_t deel, float chi_fi, float fy,
                                                        float Gamma_M_fi);
KR_CAPI float EN3_P12_4_2_3_3_h1_MomCap12_Gelaagd(STR_PROFIEL_GEG* PG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                                  STR_RESULTATEN* RES, int16_t s, float MRd, float Gamma_M0,
                                                  float Gamma_M_fi);
KR_CAPI float EN3_P12_4_2_3_4_h2_frm_4_18_MomCap3_NonUniform_Gelaagd(STR_PROFIEL_GEG* PG, STR_INVOER_GEG* IG,
                                                                      STR_KRACHTEN* KR, STR_RESULTATEN* RES,
                                                                      int16_t s, float M, float Gamma_M0,
                                                                      float Gamma_M_fi, float kappa1, float kappa2);
KR_CAPI float EN3_P12_4_2_3_3_h6_DwkCap12_Gelaagd(STR_PROFIEL_GEG* PG, STR_INVOER_GEG* IG, STR_RESULTATEN* RES,
                                                  int16_t s, int32_t richting);
KR_CAPI float EN3_P12_4_2_3_4_h4_DwkCap3_Gelaagd(STR_PROFIEL_GEG* PG, STR_INVOER_GEG* IG, STR_RESULTATEN* RES,
                                                 int16_t s);
KR_CAPI float EN3_P12_4_2_3_4_h4_DwkCap4_Gelaagd(STR_PROFIEL_GEG* PG, STR_INVOER_GEG* IG, STR_RESULTATEN* RES,
                                                 int16_t s);
