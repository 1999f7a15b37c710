#include "EN3P11_631.h"

#include <algorithm>
#include <cmath>

#include "StlTypen.h"

namespace {

constexpr float kPiKwadraat = 9.869605f;
constexpr float kLambda0 = 0.2f;

bool Klasse123(int32_t klasse) {
    return klasse == DRSN_KLASSE_1 || klasse == DRSN_KLASSE_2 || klasse == DRSN_KLASSE_3;
}

// Class 4 by the effective area when it is clearly smaller than the gross area, else by the
// reduced stress.
bool EffectieveOppervlakte(float A, float Aeff) { return 0.999f * A > Aeff; }

}  // namespace

KR_CAPI float EN3_P11_6_3_1_2_h1_Ncr(float E, float I, float lk) { return kPiKwadraat * E * I / (lk * lk); }

KR_CAPI float EN3_P11_6_3_1_2_h2(int32_t Kromme) {
    switch (Kromme) {
        case KROMME_A0: return 0.13f;
        case KROMME_A: return 0.21f;
        case KROMME_B: return 0.34f;
        case KROMME_C: return 0.49f;
        default: return 0.76f;
    }
}

KR_CAPI float EN3_P11_6_3_1_2_h1_lambda_0() { return kLambda0; }

KR_CAPI float EN3_P11_6_3_1_3_Lcr(float lsys) { return lsys; }

KR_CAPI float EN3_P11_6_3_1_3_h1_Lambda(float lef, float i) { return std::fabs(i) < 0.001f ? 999999.0f : lef / i; }

KR_CAPI float EN3_P11_6_3_1_3_h1_LambdaRel(int32_t ePrfKlasse, float A, float fy, float Aeff, float sigma_plooi,
                                          float Ncr) {
    if (Ncr <= 0.001f) return 999999.0f;
    float kwadraat;
    if (Klasse123(ePrfKlasse))
        kwadraat = A * fy / Ncr;
    else if (EffectieveOppervlakte(A, Aeff))
        kwadraat = Aeff * fy / Ncr;
    else
        kwadraat = A * sigma_plooi / Ncr;
    return std::max(std::sqrt(std::max(kwadraat, 0.0f)), kLambda0);
}

KR_CAPI float EN3_P11_6_3_1_2_h1_hulpfactor_phi(float alpha, float lambda_rel) {
    return 0.5f * (1.0f + alpha * (lambda_rel - kLambda0) + lambda_rel * lambda_rel);
}

KR_CAPI float EN3_P11_6_3_1_2_h1_Chi(float alpha, float lambda_rel) {
    const double lambda = lambda_rel;
    const double phi = 0.5 * (1.0 + alpha * (lambda - kLambda0) + lambda * lambda);
    const double r = phi * phi - lambda * lambda;
    double chi = 0.001;
    if (r >= 0.0 && std::fabs(phi + std::sqrt(r)) >= 0.001) chi = std::min(1.0 / (phi + std::sqrt(r)), 1.0);
    return static_cast<float>(std::max(chi, 0.001));
}

KR_CAPI float EN3_P11_6_3_1_1_h3_Cap(int32_t ePrfKlasse, float chi, float Aeff, float A, float fy, float fy_plooi,
                                    float Gamma_M1) {
    if (Klasse123(ePrfKlasse)) return chi * A * fy / Gamma_M1;
    if (EffectieveOppervlakte(A, Aeff)) return chi * Aeff * fy / Gamma_M1;
    return chi * A * fy_plooi / Gamma_M1;
}
