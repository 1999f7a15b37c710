// EN 1993-1-1 6.3.2: lateral-torsional buckling of members.
#pragma once

#include <cstdint>

#include "StlStaal.h"

// The lateral-torsional buckling check of the member.
KR_CAPI int32_t EN3_P11_6_3_2_Toets(const STR_STL_ALGEMEEN* SA, const STR_BASIS_GEG* BG, STR_PROFIEL_GEG* PG,
                                    STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                    STR_BELASTINGSOORT* BEL, STR_RESULTATEN* RES, int16_t* nuc, STR_UNITY_CHECK** UC);
