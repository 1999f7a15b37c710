// Stand-in for the loads library: only what the steel checks ask of it, the kinds of load
// combination by code variant.
#pragma once

#include <cstdint>

#include "plat_win32.h"

extern "C" {

// TRUE when the combination type is one of the deflection (serviceability) types of the code
// variant: types 2, 3 and 4 under the older Dutch codes (variant 1), types 2, 3, 7 and 8 under
// the Eurocode variants 2 to 4; FALSE for every other type and variant.
BOOL KRBEL_IsCombTypeDoorbuiging(int16_t e2NormType, int32_t eBCT_Type);

}  // extern "C"
