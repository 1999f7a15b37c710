// Bracing connections: the capacity-design check of a member with holes.
#pragma once

#include "kr_export.h"

// (A fy / GammaM0) / (0.9 Anet fu / GammaM2) of EN 1993-1-1 6.2.5(4) formula 6.16; at most 1 means
// the gross section yields before the net section fails.
KR_CAPI float KRVRB_Staaf_ToetsVervCap(float A, float fy, float GammaM0, float Anet, float fu, float GammaM2);
