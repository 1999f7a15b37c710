// The elementary quantities of flexural buckling, EN 1993-1-1 6.3.1: Euler force, imperfection
// factor, slenderness, relative slenderness, reduction factor, buckling resistance and the
// buckling curve of Table 6.2. N, mm and N/mm2.
#pragma once

#include <cstdint>

#include "StlStaal.h"
#include "kr_export.h"

// pi^2 E I / lk^2 (pi^2 as 9.869605); callers give lk of at least 0.001.
KR_CAPI float EN3_P11_6_3_1_2_h1_Ncr(float E, float I, float lk);
// Imperfection factor of curve a0 .. d (0 .. 4); 0.76 outside 0 .. 4.
KR_CAPI float EN3_P11_6_3_1_2_h2(int32_t Kromme);
// The plateau slenderness 0.2.
KR_CAPI float EN3_P11_6_3_1_2_h1_lambda_0();
// The buckling length of a member from its system length: unchanged.
KR_CAPI float EN3_P11_6_3_1_3_Lcr(float lsys);
// lef / i; 999999 when |i| < 0.001.
KR_CAPI float EN3_P11_6_3_1_3_h1_Lambda(float lef, float i);
// Relative slenderness of a section of a class (class 4: effective area when 0.999 A > Aeff,
// else the reduced stress), at least 0.2; 999999 when Ncr is not above 0.001.
KR_CAPI float EN3_P11_6_3_1_3_h1_LambdaRel(int32_t ePrfKlasse, float A, float fy, float Aeff, float sigma_plooi,
                                          float Ncr);
// 0.5 (1 + alpha (lambda_rel - 0.2) + lambda_rel^2).
KR_CAPI float EN3_P11_6_3_1_2_h1_hulpfactor_phi(float alpha, float lambda_rel);
// The reduction factor chi, within [0.001, 1].
KR_CAPI float EN3_P11_6_3_1_2_h1_Chi(float alpha, float lambda_rel);
// Nb,Rd of a section of a class (class 4 as for the relative slenderness).
KR_CAPI float EN3_P11_6_3_1_1_h3_Cap(int32_t ePrfKlasse, float chi, float Aeff, float A, float fy, float fy_plooi,
                                    float Gamma_M1);
// The buckling curve (KNIKKROMME) of Table 6.2 for a grade, an axis (1 y, 2 z), a profile type,
// rolled (1) or welded, hot-finished (1) or cold-formed, heavy welds, h, b, tw and tf; the
// mean-fy choice is not used.
KR_CAPI int32_t EN3_P11_6_3_1_3_h2(int32_t StaalSoort, int32_t rich, int16_t ePrfType, int32_t gewalst,
                                   int32_t warm_koud, int32_t keuze_fymd, int32_t zware_lassen, float h, float b,
                                   float tw, float tf);

// 6.3.1.1: the flexural-buckling check of the member for both axes.
KR_CAPI int32_t EN3_P11_6_3_1_1_Toets(const STR_STL_ALGEMEEN* SA, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                                      STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                      STR_BELASTINGSOORT* BEL, STR_RESULTATEN* RES, int16_t* nuc, STR_UNITY_CHECK** UC);
// 6.3.1.2 for one axis (1 y, 2 z) of the governing section at room temperature: lambda, Ncr,
// the relative slenderness, alpha, phi and chi of the curve.
KR_CAPI void EN3_P11_6_3_1_2_h1(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG,
                                STR_KRACHTEN* KR, int32_t as, int32_t kromme, float* lambda, float* Ncr,
                                float* lambda_rel, float* alpha, float* phi, float* chi);
// The buckling curve and the flexural-buckling quantities of the governing section for one axis
// (1 y, 2 z) into RES: at room temperature by 6.3.1.2, in fire by EN 1993-1-2 4.2.3.2.
void EN3_P11_6_3_1_Knikgrootheden(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG,
                                   STR_INVOER_GEG* IG, STR_KRACHTEN* KR, STR_RESULTATEN* RES, int32_t as);
// The strip check of a Dividared at the 0-based section d; uc_max carries the largest strip
// unity checks over the sections.
KR_CAPI void EN3_P11_6_3_1_1_Toets_Dividared(const STR_STL_ALGEMEEN* SA, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                                             STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR, int16_t d,
                                             float* uc_max, STR_RESULTATEN* RES, int16_t* nuc, STR_UNITY_CHECK** UC);
