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

// Runs KRSTL_Bep_BelastingVorm for all sections and condenses BEL into the code of the force
// combination: (group - 1) x 3 + axes, 1 to 24. Axes: 1 My (or none), 2 Mz only, 3 both. Group:
// compression with and without bending 1 and 3, tension 2 and 4, otherwise bending 5, shear 6,
// torsion 7, nothing 8.
KR_CAPI int16_t KRSTL_Bep_Record_Krachtswerking(const STR_STL_ALGEMEEN* SA, const STR_PROFIEL_GEG* PG,
                                                const STR_INVOER_GEG* IG, STR_KRACHTEN* KR, STR_BELASTINGSOORT* BEL);
