// Lateral-torsional buckling load model: which of the two result sets (0: the 6.3.2 check,
// 1: the 6.3.3 interaction) the shared services fill. Process-wide, starts at 0.
#pragma once

#include <cstdint>

#include "kr_export.h"

KR_CAPI int32_t KRSTL_SetKipKnikResMode(int32_t mode);
KR_CAPI int32_t KRSTL_GetKipKnikResMode();

// Puts the mode back to its start value (tests).
void KRSTL_ResetKipKnikResMode();
