// Rules of the haunch formula sheet B-88-106 shared by the bolt rows and the column stiffeners.
#pragma once

#include "kr_export.h"

// The force-distribution factor FV of a bolt row at distances m1 (to the web), e (to the edge) and
// m2 (to the flange): 1 when m1 / (m1 + e) > 0.5, else m1 / (m1 + m2).
KR_CAPI float SB_88_106_Bepaling_FV(float m1, float e, float m2);
