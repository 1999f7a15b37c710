// Anchorage kind of the anchors of a base plate.
#pragma once

#include <cstdint>

#include "kr_export.h"

// 1 straight for anchor type 0, 2 hooked for type 1, 4 anchor plate for type 4, else 0.
KR_CAPI int32_t KRVRB_BepAnkerType(int32_t type);

struct STR_VERBINDING;
// The standard anchor of side a: the length is the plate height, the straight length beyond the
// bend and the bend radius (half the mandrel diameter) follow EN 1992-1-1 8.4.1 and Table 8.1N
// for the diameter of the location-0 anchors; all 0 under an annex the concrete code lacks.
KR_CAPI void KRVRB_BepStandaardAnkerAfmetingen(const STR_VERBINDING* vrb, int32_t zijde, float* lengte,
                                                float* lengteNaBocht, float* buigstraal);
