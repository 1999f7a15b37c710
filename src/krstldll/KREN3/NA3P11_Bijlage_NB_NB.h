// Dutch annex NB.NB to EN 1993-1-1: the elastic critical moment Mcr of a part between lateral
// restraints (equivalent length, C1 and C2, the factors s and C, the web-distortion reduction
// kred), and which flange a lateral restraint makes effective (conditions NB.74 and NB.75).
// N, mm and Nmm; a negative load acts downwards, a negative moment compresses the top flange.
#pragma once

#include <cstdint>

#include "StlStaal.h"

// Rows of Table NB.NB.1 (TABEL_NB_NB_1).
enum TABEL_NB_NB_1 : int32_t {
    NB_NB_1_EINDMOMENTEN = 0,
    NB_NB_1_QLAST = 1,     // also when no load is given
    NB_NB_1_PUNTLAST = 2,  // at mid-span
    // 3 to 6: the cantilever cases
};

// The flange at which a lateral restraint is effective (PLAATS_KIPSTEUN_KEUZE).
enum PLAATS_KIPSTEUN_KEUZE : int32_t {
    KIPSTEUN_BOVENFLENS = 0,
    KIPSTEUN_ONDERFLENS = 1,
};

// Support code of a part end (KIP_OPLEGTYPE).
enum KIP_OPLEGTYPE : int32_t {
    KIP_OPLEG_GAFFEL = 1,      // fork support
    KIP_OPLEG_TUSSENSTEUN = 4, // an intermediate lateral restraint
};

// Restraint conditions (formula codes).
constexpr int32_t F_NA3_P11_NB_74 = 44574;  // the compressed flange
constexpr int32_t F_NA3_P11_NB_75 = 44575;  // the positive or negative flange

// Table codes of the result set.
constexpr int32_t NB_NB_TABEL_1 = 44478;
constexpr int32_t NB_NB_TABEL_QLAST = 44479;
constexpr int32_t NB_NB_TABEL_PUNTLAST = 44480;
constexpr int32_t NB_NB_TABEL_2 = 44481;

// The whole chain for one part; C1 and C2 are the given ones unless kipkeuze is 0.
KR_CAPI void NA3_P11_Bijlage_NB_NB_Bepaling_Mcr(const STR_PROFIEL_GEG* PG, const STR_MATERIAAL_GEG* MG,
                                                const STR_INVOER_GEG* IG, float M, float beta, float q, float F,
                                                float aangrijp, int32_t beginCode, int32_t eindCode, float lsys,
                                                float lgaf, float lst, int32_t kipkeuze, int16_t iProf, int16_t iMat,
                                                int16_t iDrsn, int32_t soortBelasting, float* lkip, float* Mcr,
                                                float* C, float* C1, float* C2, int32_t* Tabel, float* Aster,
                                                float* Bster, float* kred, float* s);
KR_CAPI float NA3_P11_Bijlage_NB_NB_Bepaling_lkip(float lgaf, float lst, float beta, int32_t beginCode,
                                                  int32_t eindCode);
KR_CAPI void NA3_P11_Bijlage_NB_NB_Bepaling_C1_C2(float M, float beta, float q, float F, float lsys, float lst,
                                                  float aangrijp, float h, float tf, int32_t soortBelasting, float* c1,
                                                  float* c2, int32_t* Tabel, float* Aster, float* Bster);
KR_CAPI void NA3_P11_Bijlage_NB_NB_4_3_h2_Tabel_NB_NB_1(int32_t rij, float beta, float* c1, float* c2);
KR_CAPI void NA3_P11_Bijlage_NB_NB_4_3_h3_Tabel_NB_NB_2(float lst, float q, float F, float* c1, float* c2,
                                                        float* Aster, float* Bster);
KR_CAPI void NA3_P11_Bijlage_NB_NB_4_3_h3_qlast(float Bster, float beta, float* C1, float* C2);
KR_CAPI void NA3_P11_Bijlage_NB_NB_4_3_h3_puntlast(float Bster, float beta, float* C1, float* C2);
KR_CAPI float NA3_P11_Bijlage_NB_NB_4_3_h3_Tabel_NB_NB_2_c2_correctie(float c2, float aangrijp, float h, float tf);
KR_CAPI float NA3_P11_Bijlage_NB_NB_Bepaling_s(int32_t iVormig, float h, float Iz, float It, float Iw, float E,
                                               float G);
KR_CAPI float NA3_P11_Bijlage_NB_NB_Bepaling_C(float lgaf, float lkip, float s, float c1, float c2);
KR_CAPI float NA3_P11_Bijlage_NB_NB_frm_NB_NB_2_Mcr(float Iz, float It, float E, float G, float lgaffel, float k_red,
                                                   float C);
KR_CAPI float NA3_P11_Bijlage_NB_NB_4_2_h2_kred(int16_t ePrfType, int32_t gewalst, float h, float b, float tw,
                                               float tf, float a_Tstuk, float sn_Tstuk, float lgaf);
KR_CAPI float NA3_P11_Bijlage_NB_NB_4_2_h2_alpha(float h, float b, float tw, float tf, float lgaf);
// Formula NB.NB.10: the effective web thickness of a castellated beam.
KR_CAPI float NA3_P11_Bijlage_NB_NB_4_2_h3_frm_NB_NB_10(float tw, float s_netto, float s);

// Which flange a restraint makes effective in the span and at the supports, for end moments M_A
// and M_B under a load q over a length l; the condition is F_NA3_P11_NB_74 or _75.
KR_CAPI void EN3_P11_Kipsteun_EffectieveFlens(float M_A, float M_B, float q, float l, float M_grens,
                                              int32_t* veldFlens, int32_t* steunFlens, int32_t* voorwaarde);
// The effective distance of a restraint to a moment zero point: the profile height.
KR_CAPI float EN3_P11_Kipsteun_EffectieveAfstandTotMomentenNulpunt(float h);
