// Fit check of the bolt rows of a beam side of a beam-to-column or base-plate connection.
#pragma once

#include <cstdint>

#include "kr_export.h"

struct STR_VERBINDING;

// Writes the status messages of the end and edge distances, spacings, gauge and the room for head,
// nut and wrench of every row of every bolt location of side a (2 or 3).
KR_CAPI void KRVRB_PassingsControle(STR_VERBINDING* vrb, int32_t a);
