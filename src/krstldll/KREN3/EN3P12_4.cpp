#include "EN3P12_4.h"

#include <algorithm>
#include <cmath>

KR_CAPI float EN3_P12_4_2_3_1_h1_TrekCap(float ky_theta, float N, float Gamma_M0, float Gamma_M_fi) {
    return Gamma_M_fi > 1e-6f ? ky_theta * N * Gamma_M0 / Gamma_M_fi : 0.0f;
}

KR_CAPI float EN3_P12_4_2_3_2_h1_Nb_fi_t_Rd_123(float ky_theta, float chi_fi, float A, float fy, float Gamma_M_fi) {
    return Gamma_M_fi > 1e-6f ? chi_fi * A * ky_theta * fy / Gamma_M_fi : 0.0f;
}

KR_CAPI void EN3_P12_4_2_3_2_h2(float lambda_rel_20, float ky_theta, float kE_theta, float, float fy, float,
                                float fy_plooi, float, float* lambda_rel_theta, float* alpha_fi, float* phi_fi,
                                float* chi_fi) {
    // Formula 4.7: lambda_theta = lambda_20 sqrt(ky / kE); alpha = 0.65 sqrt(235 / fy).
    const float lambda = kE_theta > 1e-6f ? lambda_rel_20 * std::sqrt(ky_theta / kE_theta) : 9999.0f;
    const float f = std::min(fy, fy_plooi);
    const float alpha = f > 1e-6f ? 0.65f * std::sqrt(235.0f / f) : 0.65f;
    const float phi = 0.5f * (1.0f + alpha * lambda + lambda * lambda);
    const float r = phi * phi - lambda * lambda;
    const float noemer = phi + std::sqrt(std::max(r, 0.0f));
    const float chi = noemer > 1e-6f ? std::min(1.0f, 1.0f / noemer) : 1.0f;
    if (lambda_rel_theta) *lambda_rel_theta = lambda;
    if (alpha_fi) *alpha_fi = alpha;
    if (phi_fi) *phi_fi = phi;
    if (chi_fi) *chi_fi = chi;
}

KR_CAPI float EN3_P12_4_2_3_3_h1_MomCap12(float ky_theta, float MRd, float Gamma_M0, float Gamma_M_fi) {
    return Gamma_M_fi > 0.0f ? ky_theta * MRd * Gamma_M0 / Gamma_M_fi : 0.0f;
}

KR_CAPI float EN3_P12_4_2_3_3_h3_frm_4_10_MomCap12_NonUniform(float M, float kappa1, float kappa2, float cap) {
    if (kappa1 <= 0.0f || kappa2 <= 0.0f) return std::min(0.001f, cap);
    return std::min(M / (kappa1 * kappa2), cap);
}

KR_CAPI float EN3_P12_4_2_3_4_h2_frm_4_18_MomCap3_NonUniform(float ky_theta, float M, float Gamma_M0,
                                                              float Gamma_M_fi, float kappa1, float kappa2) {
    if (Gamma_M_fi <= 0.0f || kappa1 <= 0.0f || kappa2 <= 0.0f) return 0.0f;
    return std::min(ky_theta * M * Gamma_M0 / Gamma_M_fi / (kappa1 * kappa2), M);
}

KR_CAPI float EN3_P12_4_2_3_3_h6_DwkCap12(float ky_theta, float VRd, float Gamma_M0, float Gamma_M_fi) {
    return Gamma_M_fi > 0.0f ? ky_theta * VRd * Gamma_M0 / Gamma_M_fi : 0.0f;
}

KR_CAPI float EN3_P12_4_2_3_4_h4_DwkCap3(float ky_theta, float VRd, float Gamma_M0, float Gamma_M_fi) {
    return EN3_P12_4_2_3_3_h6_DwkCap12(ky_theta, VRd, Gamma_M0, Gamma_M_fi);
}
