#include "EN3P12_4.h"

#include <cmath>

KR_CAPI float EN3_P12_4_2_2_h1_EpsilonBrand(float fy) { return fy <= 1e-6f ? 1e10f : 0.85f * std::sqrt(235.0f / fy); }

KR_CAPI float EN3_P12_4_2_3_1_h1_TrekCap(float ky_theta, float N, float Gamma_M0, float Gamma_M_fi) {
    return Gamma_M_fi > 1e-6f ? ky_theta * N * Gamma_M0 / Gamma_M_fi : 0.0f;
}
