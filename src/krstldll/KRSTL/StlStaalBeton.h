// Concrete-filled hollow sections in the steel member checks.
#pragma once

#include <cstdint>

#include "StlStaal.h"

// Profile type codes of the concrete-filled tubes: "(" rectangular, ")" circular.
constexpr int16_t PRF_TYPE_GEVULDE_KOKER = '(';
constexpr int16_t PRF_TYPE_GEVULDE_BUIS = ')';

// 1 when the governing profile of the member is a concrete-filled tube.
int32_t StaalBeton_IsGevuldeBuis(const STR_INVOER_GEG* IG, const STR_PROFIEL_GEG* PG);
// The composite member check of a concrete-filled tube, into the unity-check list.
void StaalBeton_ToetsGevuldeBuis(const STR_STL_ALGEMEEN* SA, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                                 STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                 STR_BELASTINGSOORT* BEL, STR_RESULTATEN* RES, STR_UNITY_CHECK** plist,
                                 int16_t* pn);
