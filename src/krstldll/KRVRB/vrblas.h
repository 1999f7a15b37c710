// Weld factors of the connection calculation.
#pragma once

#include <cstdint>

#include "kr_export.h"

// The absolute minimum throat of a fillet weld, 3 mm (EN 1993-1-8 4.5.2(2)).
KR_CAPI float KRVRB_BepAbsMinLasAfmeting();
// The correlation factor beta_w of a grade (EN 1993-1-8 Table 4.1); the standard is not used.
KR_CAPI float KRVRB_BepLasFactor(int32_t eNormStaalSpec, int32_t eStaalSoort);
// Throat factor of a full-strength weld: fy beta_w gamma_M2 / (sqrt(2) fu gamma_M0).
KR_CAPI float KRVRB_BepMaxLasdikteFactorVolplastisch(float fy, float fu, float beta_w, float gamma_M2,
                                                    float gamma_M0);
// Partial factors of bolted, riveted, pinned and welded connections: each gamma_M2 of
// EN 1993-1-8 Table 2.1 for the active code variant.
KR_CAPI void KRVRB_BepGammaModel(float* gebout, float* geklonken, float* pen, float* gelast);
