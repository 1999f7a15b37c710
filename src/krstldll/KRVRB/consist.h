// Consistency check of a beam and column joint: whether its parts fit together geometrically.
#pragma once

#include <cstdint>

#include "kr_export.h"

struct STR_VERBINDING;

// Adds a message for every geometric rule of the parts of a joint of types 1 to 6; completes the
// anchorage factors of method 3.
KR_CAPI void KRVRB_ControleConsistentie(STR_VERBINDING* vrb);
// Space that a fillet weld of throat `a` needs at the flange of a sloping beam; kind 1 the top,
// 2 the bottom flange; the angle in degrees. The first argument is not used.
KR_CAPI float KRVRB_BepaalLasRuimteBijHoeklas(int32_t zijde, int32_t soort, float plaatNiveau, float profielNiveau,
                                              float hoek, float a);
