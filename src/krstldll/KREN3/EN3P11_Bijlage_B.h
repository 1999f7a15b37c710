// EN 1993-1-1 Annex B: interaction factors of members in bending and axial compression.
#pragma once

#include <cstdint>

#include "kr_export.h"

// 1 when the moment line of a part is linear: |M_mid - (M_begin + M_eind) / 2| < M_Grens (the
// extreme moment and its position are not used).
KR_CAPI int32_t EN3_P11_IsMomentenlijnLineair(float M_mid, float M_begin, float M_eind, float M_extr,
                                              float Pos_extr, float M_Grens);
