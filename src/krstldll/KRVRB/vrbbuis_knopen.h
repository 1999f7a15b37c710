// Sub-nodes of hollow-section lattice joints with an overlap and of KT joints (three braces).
#pragma once

#include <cstdint>

#include "kr_export.h"

struct STR_VERBINDING;

// Overlap of sub-node k in per cent of the overlapping brace's footprint, 0 to 100.
KR_CAPI float KRVRB_BuisVerb_Bep_Overlap(const STR_VERBINDING* vrb, int32_t k);
// A K or N joint whose braces overlap: one sub-node, overlap or X (an unloaded overlapping brace).
void KRVRB_BuisVerb_Init_KN_Overlap(STR_VERBINDING* vrb);
// A KT joint: the sub-nodes by the pattern of the three brace forces.
void KRVRB_BuisVerb_Init_KT(STR_VERBINDING* vrb);
// The brace (1 or 2) of a KT joint on a circular or rectangular chord whose force the set-up adds to
// brace 3's, so that the three-brace rule of EN 1993-1-8 Table 7.6 (7.15) holds its chord face; 0
// when there is none.
int32_t KRVRB_BuisVerb_KT_StaafInKRegel(const STR_VERBINDING* vrb);
// The brace whose gap with brace a of sub-node k bounds it: the other brace of a K sub-node; for
// a brace alone as an X sub-node the other diagonal (K) or brace 3 (KT), and for brace 3 of a KT
// joint the diagonal nearest to it. 0 when there is none.
int32_t KRVRB_BuisVerb_GapPartner(const STR_VERBINDING* vrb, int32_t k);
