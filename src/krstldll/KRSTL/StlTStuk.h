// The compressed tee of an I-shaped or castellated profile: its flange with a part of the web.
#pragma once

#include <cstdint>

#include "StlStaal.h"

// The depth of the tee (uit1), its area A_T, second moment I_T about the tee's own weak axis, radius of gyration i_T and the
// distance e_T of its centroid from the outer face of the flange. The depth of the tee: for a
// castellated profile a_Tstuk (mode 1) or at most (4 a_Tstuk - 2 tf) / 6 + tf (mode 0), for other
// profiles (h - 2 tf) / 6 + tf. All outputs 0 (and result 0) when the tee cannot be formed.
KR_CAPI int32_t KRSTL_BepProfGeg_T_Rand(const STR_PROFIEL_GEG* PG, int16_t iProf, int32_t mode, float* uit1,
                                        float* A_T, float* I_T, float* i_T, float* e_T);
