// EN 1993-1-1 6.3.2: lateral-torsional buckling of members, with the critical moment of the
// Dutch annex NB.NB. The member is divided per flange (side 0 top, 1 bottom) into parts between
// lateral restraints; each part gets its Mb,Rd, the governing part gives the unity check.
#pragma once

#include <cstdint>

#include "StlStaal.h"

// VERWAARLOZINGKIPMOGELIJK: the bits of the neglect test of 6.3.2.2(4).
constexpr int32_t VERWAARLOZING_KIP_LAMBDA = 1;  // lambda_LT <= lambda_LT,0
constexpr int32_t VERWAARLOZING_KIP_MOMENT = 2;  // MEd / Mcr <= lambda_LT,0^2

// Codes of the lateral-torsional buckling checks.
constexpr int32_t KIP_ART_6_3_2 = 43286;
constexpr int32_t KIP_FRM_6_54 = 44454;
constexpr int32_t KIP_FRM_6_56 = 44456;
constexpr int32_t KIP_FRM_6_57 = 44457;
constexpr int32_t KIP_FRM_6_58 = 44458;
constexpr int32_t KIP_FRM_6_3_2_2_4 = 43307;  // lateral-torsional buckling effects neglected
constexpr int32_t KIP_ART_T_RAND = 43306;     // compressed T-flange
constexpr int32_t KIP_ART_T_RAND_BUIGING = 43309;

// The lateral-torsional buckling check of the member.
KR_CAPI int32_t EN3_P11_6_3_2_Toets(const STR_STL_ALGEMEEN* SA, const STR_BASIS_GEG* BG, STR_PROFIEL_GEG* PG,
                                    STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                    STR_BELASTINGSOORT* BEL, STR_RESULTATEN* RES, int16_t* nuc, STR_UNITY_CHECK** UC);
// Mb,Rd of the 0-based part of a side in a data set; fills the result set.
// The elastic critical moment of a tee [Nmm] over the length L [mm] between lateral restraints on
// forks (EN 1993-1-1 6.3.2.2(2), with z_j): psi the ratio of the end moments, langsLast a load
// along the part, flensGedrukt the flange on the compressed side; 0 without the section's values.
float KRSTL_Mcr_Tee(const STR_PROFIEL_GEG& P, const STR_MATERIAAL_GEG& M, float L, float psi, bool langsLast,
                    bool flensGedrukt);
KR_CAPI float EN3_P11_6_3_2_Cap(const STR_STL_ALGEMEEN* SA, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                                STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR, STR_BELASTINGSOORT* BEL,
                                STR_RESULTATEN* RES, int16_t* nuc, STR_UNITY_CHECK** UC, int32_t deel, int32_t zijde,
                                int32_t set);

// The curves of Table 6.4 (general case) and 6.5 (rolled or equivalent welded).
KR_CAPI int32_t EN3_P11_6_3_2_2_Tabel_6_4(int32_t iVormig, int32_t gewalst, float b, float h);
KR_CAPI int32_t EN3_P11_6_3_2_3_Tabel_6_5(int32_t gewalst, float b, float h);
KR_CAPI float EN3_P11_6_3_2_2_h1_Phi_LT(float alpha_LT, float lambda);
KR_CAPI float EN3_P11_6_3_2_3_h1_Phi_LT(float alpha_LT, float lambda, float lambda_0, float beta);
// The general case: chi_LT within [0.001, 1] and its formula code.
KR_CAPI void EN3_P11_6_3_2_2_h1(float alpha_LT, float lambda, float* chi_LT, int32_t* frm);
KR_CAPI float EN3_P11_6_3_2_3_h1_frm_6_57_Chi_LT(float phi, float beta, float lambda);
// Rolled or equivalent welded sections: chi_LT (6.57) and chi_LT,mod (6.58) with kc and f.
KR_CAPI void EN3_P11_6_3_2_3_h1(float alpha_LT, float lambda, float M_begin, float M_eind, float M_midden,
                                float M_extr, float Pos_extr, float M_grens, float q, float P, float* chi_LT,
                                int32_t* frm, float* kc, float* f, float* chi_LT_mod, int32_t* frm_mod);
KR_CAPI void EN3_P11_6_3_2_3_h2(float chi_LT, float lambda, float M_begin, float M_eind, float M_midden,
                                float M_extr, float Pos_extr, float M_grens, float q, float P, float* kc, float* f,
                                float* chi_LT_mod, int32_t* frm_mod);
KR_CAPI float EN3_P11_6_3_2_h3_frm_6_55(float chi_LT, float Wy, float fy, float Gamma_M1);
KR_CAPI int32_t EN3_P11_6_3_2_2_h4_VerwaarlozingKipEffectenMogelijk(uint8_t brand, float lambda, float lambda_0,
                                                                   float MEd, float Mcr);
// The part's moments (0-based part): the most negative and the most positive.
KR_CAPI float EN3_P11_6_3_2_Bepaal_M_neg(const STR_KRACHTEN* KR, int32_t deel, int32_t set, int32_t zijde);
KR_CAPI float EN3_P11_6_3_2_Bepaal_M_pos(const STR_KRACHTEN* KR, int32_t deel, int32_t set, int32_t zijde);
KR_CAPI float EN3_P11_6_3_2_Bepaal_lgaf(const STR_KRACHTEN* KR, int32_t set, int32_t zijde);
KR_CAPI int32_t IsSoortBelastingOpgegeven(int32_t soortBelasting);
KR_CAPI int32_t EN3_P11_6_3_2_5_h1(const STR_STL_ALGEMEEN* SA, STR_PROFIEL_GEG* PG, STR_MATERIAAL_GEG* MG,
                                   STR_INVOER_GEG* IG, STR_KRACHTEN* KR, STR_RESULTATEN* RES, int32_t iDrsn,
                                   STR_UNITY_CHECK** UC, int16_t* nuc);
KR_CAPI float NA3_P11_6_3_2_3_h1_Lambda_LT_0();

// Whether the restraint text the flange side was given reads as full restraint (an absent text
// tells nothing).
bool KipFlensVolledigGesteund(const STR_KRACHTEN* KR, int zijde);

// Whether the compressed T-flange of a side needs its own check under the Dutch annex.
KR_CAPI uint8_t EN3_P11_IsToetsingGedrukteTrandNodig(const STR_PROFIEL_GEG* PG, const STR_INVOER_GEG* IG,
                                                     const STR_KRACHTEN* KR, const STR_BELASTINGSOORT* BEL,
                                                     int32_t zijde, int32_t iVormig, int32_t raat, int32_t set);

// The compressed T-flange of a part (1-based) and the stable length of 6.3.5.3 of one side.
