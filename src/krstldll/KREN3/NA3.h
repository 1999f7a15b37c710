// National-annex values of EN 1993-1-1, 1-5 and 1-8 per code variant, and the Dutch-annex
// rules without a counterpart in the recommended values. Every call asks the code variant
// anew; nothing is stored between calls.
#pragma once

#include <cstdint>

#include "StlStaal.h"

// Article codes.
constexpr int32_t ART_EN1993_1_1_TABEL_3_1 = 43211;
constexpr int32_t ART_NB_7_1 = 43308;        // web above a support, Dutch annex NB.7.1
constexpr int32_t ART_NB_7_1_BRAND = 44780;  // its fire variant
constexpr int32_t FRM_NB_7_1 = 44476;
constexpr int32_t FRM_NB_7_1_BRAND = 44800;

// EN 1993-1-1 3.1(2): nominal fy, fu [N/mm2] of grade (STLSRT) at thickness t from Table 3.1
// (t up to 40 mm and up to 80 mm), else EN 10025-2 Table 7, else EN 1993-1-10 2.3.2. The
// outputs are cleared first; 1 when found.
KR_CAPI int32_t NA3_P11_3_1_h2(int32_t eNormStaalSpec, int32_t eStaalSoort, float t, float* fy, float* fu,
                               int32_t* art);

// EN 1993-1-1 6.1(1): partial factors gamma_M0, gamma_M1, gamma_M2.
KR_CAPI void NA3_P11_6_1_h1(float* Gamma_M0, float* Gamma_M1, float* Gamma_M2);

// EN 1993-1-1 5.3.2(3), Dutch annex formula NB.20: e0 = alpha (lambda_rel - 0.2) McRd / NcRd.
KR_CAPI float NA3_P11_5_3_2_h3_frm_NB_20(float alpha_k, float knik_lambda_rel, float McRd, float NcRd);

// EN 1993-1-1 6.3.1.3: buckling length of a direction (1 y, 2 z); variants 2 and 4 recalculate
// KR.lknik by annex NB.NA first. Other variants (and another direction) give 999999.
KR_CAPI float NA3_P11_6_3_1_3_Lcr(const STR_STL_ALGEMEEN* SA, STR_PROFIEL_GEG* PG, STR_MATERIAAL_GEG* MG,
                                  STR_INVOER_GEG* IG, STR_KRACHTEN* KR, STR_FOUT_WAARSCHUWING* ERR,
                                  int32_t richting, STR_BELASTINGSOORT* BEL);

// EN 1993-1-1 6.3.2.2(2): imperfection factor alpha_LT of curves 1 (a) to 4 (d).
KR_CAPI float NA3_P11_6_3_2_2_h2_Alpha(int32_t Kromme);
// EN 1993-1-1 6.3.2.3(1): lambda_LT,0 and beta.
KR_CAPI void NA3_P11_6_3_2_3_h1(float* lambda_LT_rel_0, float* Beta);
// EN 1993-1-1 6.3.2.3(2): the factor f, at most 1.
KR_CAPI float NA3_P11_6_3_2_3_h2(float lambda_LT_rel, float kc);
// EN 1993-1-1 Table 6.6: the correction factor kc of a moment line.
KR_CAPI float NA3_P11_6_3_2_3_Tabel_6_6(float M_begin, float M_eind, float M_midden, float M_extr, float Pos_extr,
                                        float M_Grens, float qlast, float Plast);

// EN 1993-1-1 6.3.2.5(1): the web above a support, by the Dutch annex NB.7.1 (variant 2).
KR_CAPI int32_t NA3_P11_6_3_2_5_h1(const STR_STL_ALGEMEEN* SA, STR_PROFIEL_GEG* PG, STR_MATERIAAL_GEG* MG,
                                   STR_INVOER_GEG* IG, STR_KRACHTEN* KR, STR_RESULTATEN* RES, int32_t iDrsn,
                                   STR_UNITY_CHECK** plist, int16_t* pn);
KR_CAPI int32_t NA3_P11_6_3_2_5_h1_NL(const STR_STL_ALGEMEEN* SA, STR_PROFIEL_GEG* PG, STR_MATERIAAL_GEG* MG,
                                      STR_INVOER_GEG* IG, STR_KRACHTEN* KR, STR_RESULTATEN* RES, int32_t iDrsn,
                                      STR_UNITY_CHECK** plist, int16_t* pn);
KR_CAPI float NA3_P11_6_3_2_5_h1_NL_NB_71(float REd, float omega_x_buc, float Nw_Rd);
KR_CAPI float NA3_P11_6_3_2_5_h1_NL_Nw_Rd(float b_eff, float tw, float fy);
KR_CAPI float NA3_P11_6_3_2_5_h1_NL_Ncr_x(float Emod, float b_eff, float tw, float h);
KR_CAPI float NA3_P11_6_3_2_5_h1_NL_lambda_x_rel(float Nw_Rd, float Ncr_x);
// Dutch annex figure NB.10: effective width of a web under a load of length c at end distance x.
KR_CAPI float NA3_P11_6_5_3_4_NL_fig_NB_10(float c, float h, float x);

// EN 1993-1-5 5.1(2): eta.
KR_CAPI float NA3_P15_5_1_h2_eta(int32_t StaalSoort);

// EN 1993-1-8 2.2(2), Table 2.1: partial factors; the flag marks a check of 3.9.1 or 3.9.2.
KR_CAPI void NA3_P18_2_2_h2_Tabel_2_1_Gamma_M(int32_t bArt391Of392, float* Gamma_M2, float* Gamma_M3,
                                              float* Gamma_M3ser, float* Gamma_M4, float* Gamma_M5,
                                              float* Gamma_M6ser, float* Gamma_M7);
// EN 1993-1-8 3.1.1(3): fyb and fub of a bolt grade (4.6 ... 10.9, matched within 0.01).
KR_CAPI int32_t NA3_P18_3_1_1_h3(float SterkteKlasse, float* f_y_b_rep, float* f_u_b_rep);
// EN 1993-1-8 6.2.7.2(9): the factor on Ft,Rd in formula 6.26; 1 when set.
KR_CAPI uint8_t NA3_P18_6_2_7_2_h9_BepalingFactorVoor_F_t_Rd(float* factor);

// Dutch annex NB.NA: recalculates KR.lknik[richting - 1] from the end restraints of the member.
KR_CAPI void NA3_P11_Bijlage_NB_NA_Lk_Herberekening(const STR_STL_ALGEMEEN* SA, STR_PROFIEL_GEG* PG,
                                                    STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                                    STR_FOUT_WAARSCHUWING* ERR, int32_t richting,
                                                    STR_BELASTINGSOORT* BEL);
