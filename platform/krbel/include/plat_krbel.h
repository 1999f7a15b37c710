// Stand-in for the loads library: the combination-type tests the frame kernel asks.
// Combination types as the loads library numbers them; code variants as the general services
// library gives them (1 the older Dutch codes, 2 to 4 the Eurocode variants).
#pragma once

#include <cstdint>

extern "C" {

// A deflection (serviceability) type: 2, 3 and 4 under variant 1; 2, 3, 7 and 8 under 2 to 4.
int KRBEL_IsCombTypeDoorbuiging(int16_t variant, int32_t type);
// The instantaneous-deflection type of the variant: 4 under variant 1, 7 under 2 to 4.
int32_t KRBEL_GetCombTypeOnmiddelijk(int16_t variant);
int KRBEL_IsCombTypeOnmiddellijk(int16_t variant, int32_t type);
}
