// Failure modes of hollow-section lattice joints, one exported function a mode (EN 1993-1-8
// Tables 7.10, 7.11, 7.12 and 7.21): each appends its capacity to the list of the member named;
// the older code appends a capacity of 0. Width and factor functions give 0 for the older code.
#pragma once

#include <cstdint>

#include "kr_export.h"

struct STR_VERBINDING;
struct STR_KRACHTEN_PER_DRSN;

// Rectangular chord, T, Y and X joints.
KR_CAPI float KRVRB_RHS_Bep_fb(const STR_VERBINDING* vrb, int32_t k);
KR_CAPI void KRVRB_RHS_TYX_ChordFaceFailure_beta_max_0_85(STR_VERBINDING* vrb, int32_t i, float beta);
KR_CAPI void KRVRB_RHS_TYX_ChordSideWallBuckling_beta_1_00(STR_VERBINDING* vrb, int32_t i, int32_t k);
KR_CAPI void KRVRB_RHS_TYX_BraceFailure(STR_VERBINDING* vrb, int32_t i, int32_t k);
KR_CAPI void KRVRB_RHS_TYX_PunchingShear(STR_VERBINDING* vrb, int32_t i, int32_t k);
KR_CAPI void KRVRB_RHS_KNgap_ChordShear_brace(STR_VERBINDING* vrb, int32_t i, int32_t k);
// The last entry (the side wall) replaced by the smaller of it and the chord shear of an X joint.
KR_CAPI void KRVRB_RHS_X_ChordShear_Min(STR_VERBINDING* vrb, int32_t i, int32_t k);
// 0.85 < beta < 1: the chord face at 0.85 and the side wall at 1.0 interpolated (formula 44636).
KR_CAPI void KRVRB_RHS_TYX_Interpolatie(STR_VERBINDING* vrb, int32_t i, int32_t k);

// Overlap joints on a rectangular chord.
KR_CAPI float KRVRB_BuisVerb_KNovl_Bep_beov(const STR_VERBINDING* vrb, int32_t k);
KR_CAPI void KRVRB_SHS_KNovl_BraceFailure_80_100(STR_VERBINDING* vrb, int32_t i, int32_t k);
KR_CAPI void KRVRB_SHS_KNovl_BraceFailure_50_80(STR_VERBINDING* vrb, int32_t i, int32_t k);
KR_CAPI void KRVRB_SHS_KNovl_BraceFailure_25_50(STR_VERBINDING* vrb, int32_t i, int32_t k,
                                                const STR_KRACHTEN_PER_DRSN* kopie);
// The overlapped brace: the overlapping brace's resistance scaled by A fy (criterion 72).
KR_CAPI void KRVRB_SHS_KNovl_BenuttGrdOverlapteWandstf(STR_VERBINDING* vrb, int32_t k,
                                                       const STR_KRACHTEN_PER_DRSN* kopie);

// I or H chords.
KR_CAPI float KRVRB_H_I_Bep_bw(const STR_VERBINDING* vrb, int32_t i);
KR_CAPI float KRVRB_H_I_Bep_beff(const STR_VERBINDING* vrb, int32_t i, int32_t soort);
KR_CAPI int32_t KRVRB_I_H_IsToetsBraceFailureNodig(const STR_VERBINDING* vrb, int32_t k);
KR_CAPI void KRVRB_I_H_TYX_ChordWebYielding(STR_VERBINDING* vrb, int32_t k);
KR_CAPI void KRVRB_I_H_TYX_BraceFailure(STR_VERBINDING* vrb, int32_t k);
KR_CAPI void KRVRB_I_H_KNgap_ChordWebStability(STR_VERBINDING* vrb, int32_t i, int32_t k);
KR_CAPI void KRVRB_I_H_KNgap_ChordShear_chord(STR_VERBINDING* vrb, int32_t k, int32_t i, float V);
KR_CAPI void KRVRB_I_H_KNgap_ChordShear_brace(STR_VERBINDING* vrb, int32_t i, int32_t k);
KR_CAPI void KRVRB_I_H_KNgap_BraceFailure(STR_VERBINDING* vrb, int32_t i, int32_t k);
KR_CAPI void KRVRB_I_H_KNovl_BraceFailure_80_100(STR_VERBINDING* vrb, int32_t k, int32_t i);
KR_CAPI void KRVRB_I_H_KNovl_BraceFailure_50_80(STR_VERBINDING* vrb, int32_t k, int32_t i);
KR_CAPI void KRVRB_I_H_KNovl_BraceFailure_25_50(STR_VERBINDING* vrb, int32_t k, int32_t i);
KR_CAPI void KRVRB_I_H_KNovl_BenuttGrdOverlapteWandstf(STR_VERBINDING* vrb, int32_t k,
                                                       const STR_KRACHTEN_PER_DRSN* kopie);

// The chord is I-shaped and doubly symmetric.
bool KRVRB_BuisVerb_IsIH(const STR_VERBINDING* vrb);

// ---- factors, limits and ranges by code variant (the older code: the defaults named) ----
KR_CAPI float KRVRB_BuisVerb_Bep_MinOvlPerc();  // 100 for the older code
KR_CAPI float KRVRB_BuisVerb_Bep_n_of_np(float Sigma0Ed, float fy0, float GammaMj);
KR_CAPI float KRVRB_CHS_Bep_fNr(float fNr);
KR_CAPI float KRVRB_CHS_Bep_fn_gamma_gr(float fGamma, float gap, float t0);
KR_CAPI float KRVRB_SHS_Bep_fN(float fN, float fBeta);
KR_CAPI float KRVRB_RHS_Bep_fN(float fNr, float fBeta);
// Eccentricity limits of the chord by formula 5.1a (iFrmNr 1) or 5.1b; the older code sets none.
KR_CAPI void KRVRB_BuisVerb_GrensExcRandstaaf(float h0, int32_t iFrmNr, float* fExcMin, float* fExcMax);
KR_CAPI void KRVRB_BuisVerb_VoldoetOverlapping(float ti, float fyi, float tj, float fyj, int32_t* bOverlappingOk,
                                               int32_t* iArt);
KR_CAPI void KRVRB_CHS_Range(int32_t bVerborgenNaadGelast, int32_t grootheid, int32_t rij, float t1, float t2,
                             float* ondergrens, float* bovengrens, int32_t* bKlasse, int32_t* iArt);
// Table 7.9 sets no class limits, so this range has no class flag.
KR_CAPI void KRVRB_SHS_Range(int32_t eVerbType, int32_t grootheid, int16_t ePrfTypeWandstaaf, float ongebruikt,
                             float* ondergrens, float* bovengrens, int32_t* iArt);
KR_CAPI void KRVRB_RHS_Range(int32_t eVerbType, int32_t bVerborgenNaadGelast, int32_t grootheid, int32_t rij,
                             int32_t soort, int16_t ePrfTypeWandstaaf, float b0, float t0, float beta, float* ondergrens,
                             float* bovengrens, int32_t* bKlasse, int32_t* iArt);
KR_CAPI void KRVRB_H_I_Range(int32_t eVerbType, int32_t bIsRondeBuis, int32_t bVerborgenNaadGelast, int32_t grootheid,
                             int32_t rij, float* ondergrens, float* bovengrens, int32_t* bKlasse, int32_t* iArt);

// ---- widths and shear areas of a sub-node ----
KR_CAPI float KRVRB_RHS_Bep_bep(const STR_VERBINDING* vrb, int32_t i);
KR_CAPI float KRVRB_RHS_Bep_beff(const STR_VERBINDING* vrb, int32_t i);
KR_CAPI float KRVRB_BuisVerb_Bep_alpha_tbv_Av(const STR_VERBINDING* vrb, int32_t k);
KR_CAPI float KRVRB_BuisVerb_Bep_Av(const STR_VERBINDING* vrb, int32_t k);

// ---- circular chord, Table 7.2 ----
KR_CAPI void KRVRB_CHS_TY_ChordFaceFailure(STR_VERBINDING* vrb, int32_t i);
KR_CAPI void KRVRB_CHS_X_ChordFaceFailure(STR_VERBINDING* vrb, int32_t i);
KR_CAPI void KRVRB_CHS_KN_ChordFaceFailure_geval1(STR_VERBINDING* vrb, int32_t i, int32_t k);
KR_CAPI void KRVRB_CHS_KN_ChordFaceFailure_geval2(STR_VERBINDING* vrb, int32_t i, int32_t k);
KR_CAPI void KRVRB_CHS_PunchingShear(STR_VERBINDING* vrb, int32_t i);

// ---- rectangular chord, K gap joints and the square tables ----
KR_CAPI void KRVRB_SHS_TYX_ChordFaceFailure(STR_VERBINDING* vrb, int32_t i);
KR_CAPI void KRVRB_SHS_KNgap_ChordFaceFailure(STR_VERBINDING* vrb, int32_t i, int32_t k);
KR_CAPI void KRVRB_RHS_KNgap_ChordFaceFailure(STR_VERBINDING* vrb, int32_t i, int32_t k);
KR_CAPI void KRVRB_RHS_KNgap_ChordShear_chord(STR_VERBINDING* vrb, int32_t i, int32_t k, float V);
KR_CAPI void KRVRB_RHS_KNgap_BraceFailure(STR_VERBINDING* vrb, int32_t i, int32_t k);
KR_CAPI void KRVRB_RHS_KNgap_PunchingShear(STR_VERBINDING* vrb, int32_t i, int32_t k);
