// Section contours of the profile library read from DXF drawings.
#pragma once

#include <cstdint>

#include "plat_krprf.h"

extern "C" {
// The section contour of a DXF drawing: its closed polylines as outer parts and openings (mm).
// 0 with the points (freed by KRPRF_FreeVProfielVorm); KRPRF_DB_FOUT when the file cannot be
// read, KRPRF_ONBEKEND without a closed polyline, KRPRF_ONGELDIG for arc segments or too many
// points.
int32_t KRPRF_DxfLeesVorm(const char* pad, STR_PRF_VPROFIELVORM* vorm);
}
