// EN 1993-1-1 chapter 6: the resistance of cross-sections (6.2) and the stability of members
// (6.3) of one compound member for one load combination.
#pragma once

#include <cstdint>

#include "StlStaal.h"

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
