/*
 * Supplies the weld factors by forwarding to the standard's table functions; the full-strength
 * throat factor alone is worked out here.
 */
#include "vrblas.h"

#include <cmath>

#include "EN3P18.h"
#include "NA3.h"

KR_CAPI float KRVRB_BepAbsMinLasAfmeting() { return EN3_P18_4_5_2_h2(); }

KR_CAPI float KRVRB_BepLasFactor(int32_t eNormStaalSpec, int32_t eStaalSoort) {
    return EN3_P18_4_5_3_2_h6_Tabel_4_1(eNormStaalSpec, eStaalSoort);
}

KR_CAPI float KRVRB_BepMaxLasdikteFactorVolplastisch(float fy, float fu, float beta_w, float gamma_M2,
                                                    float gamma_M0) {
    // With fy 235, fu 360, beta_w 0.8, gamma_M2 1.25 and gamma_M0 1.0 this gives 235 / 509.1 =
    // 0.46.
    return fy * beta_w * gamma_M2 / (std::sqrt(2.0f) * fu * gamma_M0);
}

KR_CAPI void KRVRB_BepGammaModel(float* gebout, float* geklonken, float* pen, float* gelast) {
    float m2 = 0.0f, m3 = 0.0f, m3ser = 0.0f, m4 = 0.0f, m5 = 0.0f, m6ser = 0.0f, m7 = 0.0f;
    NA3_P18_2_2_h2_Tabel_2_1_Gamma_M(0, &m2, &m3, &m3ser, &m4, &m5, &m6ser, &m7);
    // A null pointer is skipped, so a caller may ask for some of the four factors.
    for (float* p : {gebout, geklonken, pen, gelast})
        if (p) *p = m2;
}
