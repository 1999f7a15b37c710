// Hinged shear connections: the detailing rules of the steel design guide SG TC10A for normal- and
// shear-force connections (thicknesses, welds, dimensions at a hollow-section column) and the checks
// of the column face (web of a turned I-column, face of a rectangular hollow section, flange plate),
// and the two steps of a shear side that the connection driver calls.
#pragma once

#include <cstdint>

#include "kr_export.h"

struct STR_VERBINDING;

// Yield-line resistance of a plate near a column end: with m_pl = 0.25 t^2 fy / GammaM0 and the line
// length L = 2 (pi/2 m + 0.5 w + p + e - n d0), 4 m_pl L / m (0.001 when m is at most 0.001).
KR_CAPI float KRVRB_Dwarskracht_VloeilijnCapaciteit(float d0, float m, float w, float p, float e, float n, float t,
                                                   float fy, float GammaM0);
// The detailing rules and column-face checks of side a: status messages and ucd[12..16].
KR_CAPI void KRVRB_BerekeningDwarskracht_Aanvullend(STR_VERBINDING* vrb, int32_t zijde);

// The driver's steps of a shear side: the table checks, then the detailing and column-face checks.
KR_CAPI void KRVRB_BepCapaciteitenDwarskrachtVerbinding(STR_VERBINDING* vrb, int32_t zijde);
KR_CAPI void KRVRB_BerekeningDwarskrachtVerbinding(STR_VERBINDING* vrb, int32_t zijde);
