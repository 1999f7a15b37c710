// Checks and services of integrated floor beams, castellated beams and member stability that the
// chapter-6 driver and the deflection checks call.
#pragma once

#include <cstdint>

#include "StlStaal.h"

// EN 1993-1-1 6.3.3: members in bending and axial compression; returns KRSTL_SetKipKnikResMode(-1).
KR_CAPI int32_t EN3_P11_6_3_3_Toets(const STR_STL_ALGEMEEN* SA, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                                    STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                    STR_BELASTINGSOORT* BEL, STR_RESULTATEN* RES, int16_t* nuc, STR_UNITY_CHECK** UC);
// EN 1993-1-1 6.3.2.5: the web above a support with bottom-flange fixity at the 1-based section.
KR_CAPI int32_t EN3_P11_6_3_2_5_h1(const STR_STL_ALGEMEEN* SA, STR_PROFIEL_GEG* PG, STR_MATERIAAL_GEG* MG,
                                   STR_INVOER_GEG* IG, STR_KRACHTEN* KR, STR_RESULTATEN* RES, int32_t iDrsn,
                                   STR_UNITY_CHECK** UC, int16_t* nuc);

// Castellated beams at a 1-based section: the tees at the openings, the web post and its
// buckling (ENV 1993-1-1 Annex N 3.3.2 and 3.3.3).
KR_CAPI void env3_P11_N_3_3_2(const STR_STL_ALGEMEEN* SA, STR_PROFIEL_GEG* PG, STR_MATERIAAL_GEG* MG,
                              STR_INVOER_GEG* IG, STR_KRACHTEN* KR, STR_BELASTINGSOORT* BEL, STR_RESULTATEN* RES,
                              int16_t s, int16_t* nuc, STR_UNITY_CHECK** UC, int32_t as);
KR_CAPI void KRSTL_Raat_Toets_Vstuk(const STR_STL_ALGEMEEN* SA, STR_PROFIEL_GEG* PG, STR_MATERIAAL_GEG* MG,
                                    STR_INVOER_GEG* IG, STR_KRACHTEN* KR, int16_t s, int16_t* nuc,
                                    STR_UNITY_CHECK** UC, int32_t as);
KR_CAPI void env3_P11_N_3_3_3_plooi(const STR_STL_ALGEMEEN* SA, STR_PROFIEL_GEG* PG, STR_MATERIAAL_GEG* MG,
                                    STR_INVOER_GEG* IG, STR_KRACHTEN* KR, STR_BELASTINGSOORT* BEL,
                                    STR_RESULTATEN* RES, int16_t s, int16_t* nuc, STR_UNITY_CHECK** UC, int32_t as);
// The extra deflection of a castellated beam from the shear deformation of its tees and posts.
KR_CAPI void KRSTL_Bep_Extra_Doorb_Raatliggers(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG,
                                               STR_INVOER_GEG* IG, STR_KRACHTEN* KR, STR_STL_DOORBUIGING* drb);

// Integrated floor beams in combination type 2.
KR_CAPI void EN3_P11_6_IntLig_Toetsing(const STR_STL_ALGEMEEN* SA, const STR_BASIS_GEG* BG, STR_PROFIEL_GEG* PG,
                                       STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG,
                                       STR_KRACHTEN* KR, STR_BELASTINGSOORT* BEL, STR_RESULTATEN* RES, int16_t* nuc,
                                       STR_UNITY_CHECK** UC, int16_t profielType);
// The design bearing width of a slab on an integrated beam and its default (60 mm).
KR_CAPI float KRSTL_IntLig_BepaalRekenOplegBreedte(int16_t profielType, float bBoven, float bOnder);
KR_CAPI float KRSTL_IntLig_DefaultOplegBreedte();
// The slab loads on the bottom plates of both sides (left, right) at the 0-based section.
KR_CAPI void KRSTL_IntLig_BepBelastingOnderflens(const STR_PROFIEL_GEG* PG, int16_t iProf, int16_t iSnede,
                                                 const STR_KRACHTEN* KR, float oplegBreedte, float* q, float* e1,
                                                 float* e2Basis, float* e2Schot, float* arm, float* spreiding);
// Bending stress in a bottom plate of thickness t under the line load q at the arm.
KR_CAPI float KRSTL_IntLig_BepaalSigmaInOnderflens_overig(float q, float arm, float t);
// Load, arm and bending stress of the bottom flange of a type-19 beam at side eZijde (0 left, 1 right).
KR_CAPI void KRSTL_IntLig_BepaalSigmaInOnderflens_SFB(float FdLinks, float armLinks, float FdRechts, float armRechts,
                                                      float bf, float tf, float tw, float r, int32_t eZijde,
                                                      float* FdFlens, float* armFlens, float* sigmaY);
// The angle of the Dividared sheet-pile web [degrees].
KR_CAPI float KRSTL_KP_DividAred_GetHoekDamwandLijf();
