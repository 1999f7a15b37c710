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

// ---- Dutch-annex rules of 6.2 (sections s 1-based, direction 1 y and 2 z) ----------------------

// The equivalent moments m_equ of both directions into RES.
KR_CAPI void NA3_P11_6_2_M_equ(const STR_STL_ALGEMEEN* SA, const STR_KRACHTEN* KR, const STR_INVOER_GEG* IG,
                               STR_RESULTATEN* RES, int16_t nuc, const STR_UNITY_CHECK* UC);
// NB.33 for circular hollow sections of class 1 and 2 (code variant 2): the moment term
// M / (1.04 Mc), the normal-force term (|N| / Nc)^1.7, their sum and the moment check M / Mc with
// their codes; 999 in the four values for other variants or classes.
KR_CAPI void NA3_P11_6_2_9_1_h7_NB33_EC_NL(STR_STAALKRACHTEN_PER_DRSN krachten, float Mc, float Nc, int32_t norm,
                                           int32_t klasse, uint8_t brand, float* termM, float* termN, float* uc,
                                           int32_t* aantal, int32_t* normCode, int32_t* artikel, int32_t* formule,
                                           float* ucMoment, int32_t* aantalMoment, int32_t* formuleMoment);
// The reduction factor q for shear, min(1, 1.03 sqrt(1 - (V / Vpl)^2)); 1e-10 and fout 1 when the
// root has no positive argument.
KR_CAPI void NA3_P11_6_2_10_h6_Bepaling_q(float V, float Vpl, float* q, int32_t* fout);
// The resistances of 6.2.10(4) to (6); status 5 for the profile kinds they do not cover.
KR_CAPI void NA3_P11_6_2_10_h4_tm_h6(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG,
                                     STR_INVOER_GEG* IG, STR_KRACHTEN* KR, STR_RESULTATEN* RES, int16_t s,
                                     float M_V[2], float N_V[2], float a[2], float a_red[2], int32_t* status);
// The resistances of 6.2.10(7); 4 when computed, 0 with status 5 for other profile kinds.
KR_CAPI int32_t NA3_P11_6_2_10_h7(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG,
                                  STR_INVOER_GEG* IG, STR_KRACHTEN* KR, STR_RESULTATEN* RES, int16_t s, float M_V[2],
                                  float N_V[2], float M_NV[2], int32_t* status);
// The single-direction interaction of axial force, shear and bending (6.2.10(4) to (6)).
KR_CAPI void NA3_P11_6_2_10_Int_NDM_1_EC_NL(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG,
                                            STR_INVOER_GEG* IG, STR_KRACHTEN* KR, STR_BELASTINGSOORT* BEL,
                                            STR_RESULTATEN* RES, int16_t s, int16_t* nuc, STR_UNITY_CHECK** UC,
                                            int32_t richting);
// The biaxial interaction (6.2.10(7)).
KR_CAPI void NA3_P11_6_2_10_Int_NDM_2_EC_NL(const void* ongebruikt, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                                            STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                            STR_BELASTINGSOORT* BEL, STR_RESULTATEN* RES, int16_t s, int16_t* nuc,
                                            STR_UNITY_CHECK** UC, int32_t richting);
// The interaction for bending about the weak axis with axial force and shear.
KR_CAPI void EN3_P11_6_2_8en10_Toets_NT_EC_NL(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG,
                                              STR_INVOER_GEG* IG, STR_KRACHTEN* KR, STR_RESULTATEN* RES, int16_t s,
                                              int16_t* nuc, STR_UNITY_CHECK** UC);

// Dutch annex NB.NB.1: whether a profile is sensitive to lateral-torsional buckling (NEE_JA).
KR_CAPI int32_t NA3_P11_Bijlage_NB_NB_1_h1_IsPrfKipGevoelig(int16_t ePrfType, float fHoogte, float fBreedte);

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

// The limiting choices of the NB.NA restraint parameters (yes/no bytes).
struct STR_NB_NA_KEUZES {
    uint8_t bijOpleggingen;         // at supports
    uint8_t bijVasteAansluitingen;  // at fixed (and spring) member connections
    uint8_t bijScharnieren;         // at hinged member connections
};

// Recalculates KR.lknik[richting - 1] from the end moments and rotations of the member; without
// choices (null) nothing is limited. A direction outside 1..2 changes nothing.
KR_CAPI void NA3_P11_Bijlage_NB_NA_Lk_Herberekening(const STR_STL_ALGEMEEN* SA, STR_PROFIEL_GEG* PG,
                                                    STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                                    STR_FOUT_WAARSCHUWING* ERR, int32_t richting,
                                                    const STR_NB_NA_KEUZES* keuzes);
// Restraint parameters C1, C2 from the end moments and rotations (CBekend 0) or as given
// (CBekend 1), and the buckling length of a braced (classification 2) or sway member.
KR_CAPI float NA3_P11_Bijlage_NB_NA_Lk_M_Phi(float M1, float M2, float Phi1, float Phi2, float Ed, float fI,
                                             float lsys, int32_t CBekend, int32_t Classificatie, float* C1,
                                             float* C2, float* Lef);
// Formula NB.NA.2: the buckling length of a braced member with end parameters ca, cb.
KR_CAPI float NA3_P11_Bijlage_NB_NA_1_2_h3_frm_NB_NA_2(float lsys, float ca, float cb);
// Formula NB.NA.6: the buckling length of a sway member (parameters limited to 100).
KR_CAPI float NA3_P11_Bijlage_NB_NA_1_2_h3_frm_NB_NA_6(float lsys, float ca_org, float cb_org);
// NB.NA 1.2(2): c of a hinge 5 and of a fixed end 0.25, rho = 1 / c.
KR_CAPI void NA3_P11_Bijlage_NB_NA_1_2_h2_Opm(float* c_scharnier, float* c_inklemming, float* rho_scharnier,
                                              float* rho_inklemming);
