// Development checks of a connection member's profile type and axis; they have no effect.
#pragma once

#include <cstdint>

#include "kr_export.h"

struct STR_VERBINDING;

// The profile-type and axis check of member `staaf` (0-based); does nothing.
KR_CAPI void DEBUG_Verify_ProfTypeAndAxis(const STR_VERBINDING* vrb, int32_t staaf);
