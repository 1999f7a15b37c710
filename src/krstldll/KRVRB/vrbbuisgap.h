// Gap and eccentricity of two braces of a hollow-section lattice joint (types 13 to 16).
#pragma once

#include <cstdint>

#include "kr_export.h"

struct STR_VERBINDING;

// Gap between braces a and b on the chord face for the eccentricities e_a and e_b (negative: overlap).
KR_CAPI float KRVRB_BuisVerb_Bep_Gap_via_Exc(const STR_VERBINDING* vrb, int32_t a, int32_t b, float ea, float eb);
// The same with the eccentricities of the input.
KR_CAPI float KRVRB_BuisVerb_Bep_Gap(const STR_VERBINDING* vrb, int32_t a, int32_t b);
// Eccentricity of the brace axes' intersection to the chord axis that gives the gap (same for both).
KR_CAPI float KRVRB_BuisVerb_Bep_Exc_From_Gap(const STR_VERBINDING* vrb, int32_t a, int32_t b, float gap);
