// Deflection of a beam and horizontal displacement of a column per combination type: the final,
// additional and total situation against the allowed values, with the national-annex limits of
// EN 1990 Annex A1.4.3.
#pragma once

#include <cstdint>

#include "StlStaal.h"

// Keep the deflections before any castellated-beam extra, add that extra, then evaluate.
KR_CAPI void KRSTL_Toets_Doorb(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG,
                               STR_KRACHTEN* KR, STR_STL_DOORBUIGING* drb);
KR_CAPI void KRSTL_Toets_HorVerpl(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG,
                                  STR_INVOER_GEG* IG, STR_KRACHTEN* KR, STR_STL_DOORBUIGING* drb);
KR_CAPI void KRSTL_Bep_Doorb_Ligger(STR_STL_DOORBUIGING* drb);
KR_CAPI void KRSTL_Bep_Doorb_Kolom(STR_STL_DOORBUIGING* drb);
// EN 1990 A1.4.3(3) and (4) by the national annex, through the loads library.
KR_CAPI int32_t NA3_P11_7_2_1_h1(int32_t conditie, float* delta_v_max_eind, float* delta_v_max_bij);
KR_CAPI int32_t NA3_P11_7_2_2_h1(float* portaal, float* eenlaags, float* perVerdieping, float* totaal);
