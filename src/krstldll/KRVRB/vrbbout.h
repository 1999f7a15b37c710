// Bolt questions of a beam side.
#pragma once

#include <cstdint>

#include "kr_export.h"

struct STR_VERBINDING;

// 1 when the bolts of side `zijde` form single rows through the continuous member: type 3, and
// types 5 and 6 whose side uses web angles or a header end plate on a turned I-shaped column
// without flange plates.
KR_CAPI int32_t KRVRB_IsVrbBoutEnkel(const STR_VERBINDING* vrb, int32_t zijde);
