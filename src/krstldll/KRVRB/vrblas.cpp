#include "vrblas.h"

#include <cmath>

#include "EN3P18.h"

KR_CAPI float KRVRB_BepAbsMinLasAfmeting() { return EN3_P18_4_5_2_h2(); }

KR_CAPI float KRVRB_BepLasFactor(int32_t eNormStaalSpec, int32_t eStaalSoort) {
    return EN3_P18_4_5_3_2_h6_Tabel_4_1(eNormStaalSpec, eStaalSoort);
}

KR_CAPI float KRVRB_BepMaxLasdikteFactorVolplastisch(float fy, float fu, float beta_w, float gamma_M2,
                                                    float gamma_M0) {
    return fy * beta_w * gamma_M2 / (std::sqrt(2.0f) * fu * gamma_M0);
}
