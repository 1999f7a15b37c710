// EN 1993-1-1 chapter 6: the resistance of cross-sections (6.2) and the stability of members
// (6.3) of one compound member for one load combination.
#pragma once

#include <cstdint>

#include "StlStaal.h"
#include "Stlintlig.h"

// Runs the chapter-6 checks of the member; every outcome goes into its unity-check list.
KR_CAPI void EN3_P11_6(const STR_STL_ALGEMEEN* SA, const STR_BASIS_GEG* BG, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                       STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR, STR_BELASTINGSOORT* BEL,
                       STR_RESULTATEN* RES, int16_t* pn, STR_UNITY_CHECK** plist);

// EN 1993-1-1 6.3.1.4: torsional (T) and flexural-torsional (TF) buckling of the member.
KR_CAPI int32_t EN3_P11_6_3_1_4_Toets_T(const STR_STL_ALGEMEEN* SA, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                                        STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                        STR_RESULTATEN* RES, STR_UNITY_CHECK** plist, int16_t* pn);
KR_CAPI int32_t EN3_P11_6_3_1_4_Toets_TF(const STR_STL_ALGEMEEN* SA, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                                         STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                         STR_RESULTATEN* RES, STR_UNITY_CHECK** plist, int16_t* pn);

// The N+M check of an integrated floor beam at the 0-based section d.
KR_CAPI void EN3_P11_6_IntLig_Int_NM(const STR_STL_ALGEMEEN* SA, const STR_BASIS_GEG* BG, STR_PROFIEL_GEG* PG,
                                     STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG,
                                     STR_KRACHTEN* KR, STR_RESULTATEN* RES, int16_t d, int16_t* nuc,
                                     STR_UNITY_CHECK** UC);

// The point checks of an integrated beam at the 1-based section s (Dividared points go into the
// detail block of the section's collecting check).
KR_CAPI void EN3_P11_6_IntLig_Toets_Punten(const STR_BASIS_GEG* BG, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                                           STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                           STR_RESULTATEN* RES, int16_t s, int16_t* nuc, STR_UNITY_CHECK** UC);
// The weld design of a Dividared at the 1-based section s (EN 1993-1-8 4.5.3.2).
KR_CAPI void EN3_P11_6_IntLig_Toets_Lassen(const STR_BASIS_GEG* BG, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                                           STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                           STR_RESULTATEN* RES, int16_t s, int16_t* nuc, STR_UNITY_CHECK** UC);
// Fills the last check of the list from its governing point or weld; without either it stays
// undetermined (its value 999).
KR_CAPI void EN3_P11_6_IntLig_MtgPuntEnLas(STR_UNITY_CHECK* UC, int16_t nuc);
// Integrated beams in combination type 2.
KR_CAPI void EN3_P11_6_IntLig_Toetsing(const STR_STL_ALGEMEEN* SA, const STR_BASIS_GEG* BG, STR_PROFIEL_GEG* PG,
                                       STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG,
                                       STR_KRACHTEN* KR, STR_BELASTINGSOORT* BEL, STR_RESULTATEN* RES, int16_t* nuc,
                                       STR_UNITY_CHECK** UC, int16_t profielType);
// The strength part of plate part i (0 to 6) of an integrated-beam section.
KR_CAPI void KRSTL_VulVlakSterkte(int32_t n, STR_VLAK* vlakken, int32_t i, float h, float yPosOnderkant,
                                  int32_t fictief, float sigma, float tau, float sigmaRd);
