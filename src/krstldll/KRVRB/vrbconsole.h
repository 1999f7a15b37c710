// Haunch (console) rules of the formula sheet B-88-106: the slope of a haunch, its compression zone
// and the conversion of a throat between weld forms.
#pragma once

#include <cstdint>

#include "kr_export.h"

struct STR_VERBINDING;

// The slope [radians] of haunch kon[z - 1][a - 2] against the beam axis (z 1 top, 2 bottom).
KR_CAPI float SB_88_106_Bep_KonHoek(const STR_VERBINDING* vrb, int32_t zijde, int32_t z);
// Half the haunch web height.
KR_CAPI float SB_88_106_Bep_KON_DrukZone(const STR_VERBINDING* vrb, int32_t zijde, int32_t z);
// A throat converted between weld forms: a double fillet weld (3) carries half of a single one.
float SB_88_106_OmrekenLasdikte(float a, int32_t van, int32_t naar);
