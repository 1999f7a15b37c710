// Loading shape of a member: which actions are present at all (compression, tension, bending,
// shear, torsion, support moments) and which sections are loaded.
#pragma once

#include <cstdint>

#include "StlStaal.h"

// Fills BEL for the 1-based section `iDrsn` (0: all sections) by comparing the largest actions
// with the absence thresholds of the profile, and marks every section of the member loaded or
// not. A compression member loses the support moments of the range.
KR_CAPI void KRSTL_Bep_BelastingVorm(const STR_STL_ALGEMEEN* SA, const STR_PROFIEL_GEG* PG, const STR_INVOER_GEG* IG,
                                     STR_KRACHTEN* KR, int16_t iDrsn, STR_BELASTINGSOORT* BEL);
