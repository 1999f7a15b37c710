#include "stlbrand.h"

#include <algorithm>
#include <iterator>

#include "KRSTL.h"
#include "StlInvoer.h"
#include "StlTypen.h"

namespace {

// Temperatures of the tables [C] and the factors at them.
constexpr double kTheta[] = {20, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200};
// EN 1993-1-2 Table 3.1.
constexpr double kKy[] = {1.0, 1.0, 1.0, 1.0, 1.0, 0.78, 0.47, 0.23, 0.11, 0.06, 0.04, 0.02, 0.0};
constexpr double kKp[] = {1.0, 1.0, 0.807, 0.613, 0.42, 0.36, 0.18, 0.075, 0.05, 0.0375, 0.025, 0.0125, 0.0};
constexpr double kKE[] = {1.0, 1.0, 0.9, 0.8, 0.7, 0.6, 0.31, 0.13, 0.09, 0.0675, 0.045, 0.0225, 0.0};
// Annex E Table E.1, class-4 sections.
constexpr double kKp02[] = {1.0, 1.0, 0.89, 0.78, 0.65, 0.53, 0.3, 0.13, 0.07, 0.05, 0.03, 0.02, 0.0};
// Annex D Table D.1, welds.
constexpr double kThetaLas[] = {20, 100, 150, 200, 300, 400, 500, 600, 700, 800, 900, 1000};
constexpr double kKw[] = {1.0, 1.0, 1.0, 1.0, 1.0, 0.876, 0.627, 0.378, 0.13, 0.074, 0.018, 0.0};

constexpr float kOndergrens = 1e-4f;

template <size_t N>
double Interpoleer(const double (&x)[N], const double (&y)[N], double theta) {
    if (theta <= x[0]) return y[0];
    if (theta >= x[N - 1]) return y[N - 1];
    const size_t i = static_cast<size_t>(std::upper_bound(std::begin(x), std::end(x), theta) - std::begin(x));
    return y[i - 1] + (y[i] - y[i - 1]) * (theta - x[i - 1]) / (x[i] - x[i - 1]);
}

// The factor of a table under the code variant, at least 1e-4.
template <size_t N>
float Factor(const double (&x)[N], const double (&y)[N], double theta) {
    switch (KRSTL_Norm()) {
        case NT_EC_NL:
        case NT_EC_B:
        case NT_EC_CEN: return std::max(static_cast<float>(Interpoleer(x, y, theta)), kOndergrens);
        case NT_TGB: return kOndergrens;
        default: KRSTL_ONBEKENDE_NORM(); return kOndergrens;
    }
}

float GammaMfi() {
    switch (KRSTL_Norm()) {
        case NT_EC_NL:
        case NT_EC_B:
        case NT_EC_CEN: return 1.0f;
        case NT_TGB: return 0.0f;
        default: KRSTL_ONBEKENDE_NORM(); return 0.0f;
    }
}

}  // namespace

KR_CAPI uint8_t KRSTL_IsBrandBerekeningActief(const STR_INVOER_GEG* IG) {
    return IG && IG->belcombtype == 6 && IG->bIsBrandBerekening ? 1 : 0;
}

KR_CAPI float KRSTL_Brand_Bep_RedFactor_fy(double theta, int32_t klasse, int32_t) {
    return klasse == DRSN_PLOOIGEVOELIG ? Factor(kTheta, kKp02, theta) : Factor(kTheta, kKy, theta);
}

KR_CAPI float KRSTL_Brand_Bep_RedFactor_fp(double theta) { return Factor(kTheta, kKp, theta); }
KR_CAPI float KRSTL_Brand_Bep_RedFactor_Emod(double theta) { return Factor(kTheta, kKE, theta); }
KR_CAPI float KRSTL_Brand_Bep_RedFactor_fu(double theta) { return Factor(kThetaLas, kKw, theta); }
KR_CAPI float KRSTL_Brand_Bep_GammaM_fi_mech() { return GammaMfi(); }
KR_CAPI float KRSTL_Brand_Bep_GammaM_fi_therm() { return GammaMfi(); }
