#include "EN3P11_62.h"

#include <cmath>

namespace {

float Capaciteit(float A, float f, float gamma) { return gamma > 0.001f ? A * f / gamma : 0.0f; }

}  // namespace

KR_CAPI float EN3_P11_6_2_3_TrekCapDrsn(float A, float fy, float Gamma_M0) { return Capaciteit(A, fy, Gamma_M0); }
KR_CAPI float EN3_P11_6_2_4_DrukCapDrsn123(float A, float fy, float Gamma_M0) { return Capaciteit(A, fy, Gamma_M0); }
KR_CAPI float EN3_P11_6_2_4_DrukCapDrsn4Eff(float A_eff, float fy, float Gamma_M0) {
    return Capaciteit(A_eff, fy, Gamma_M0);
}
KR_CAPI float EN3_P11_6_2_4_DrukCapDrsn4Sp(float A, float sigma_plooi, float Gamma_M0) {
    return Capaciteit(A, sigma_plooi, Gamma_M0);
}
KR_CAPI float EN3_P11_6_2_6_h2_max_schuifsp(float fyd) { return fyd / std::sqrt(3.0f); }
