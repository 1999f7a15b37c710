// EN 1993-1-2 4.2.2 to 4.2.5: epsilon in fire, adaptation factors, the critical temperature and
// the time steps of the heating.
#include <cmath>
#include <limits>

#include "EN3P12.h"
#include "kr_guard.h"

// Closed formulas and fixed limits for heating a steel member, with no state between calls. The
// two kappa factors are the ones the non-uniform moment resistances divide by, so a value below 1
// raises the resistance.
KR_CAPI double EN3_P12_4_2_2_h1_EpsilonBrand(float fy) {
    return KrGuard(double{}, [&]() -> double {
        if (!(fy > 1e-6f)) return 1e10;
        return 0.85 * std::sqrt(235.0 / static_cast<double>(fy));
    });
}

KR_CAPI double EN3_P12_4_2_3_3_h7_Kappa1(int32_t bBekleed, int32_t eVerhitting) {
    return KrGuard(double{}, [&]() -> double {
        if (eVerhitting != BRAND_VERHIT_3_ZIJDIG) return 1.0;
        return bBekleed ? 0.85 : 0.7;
    });
}

KR_CAPI double EN3_P12_4_2_3_3_h8_Kappa2(int32_t bStatischBepaald) {
    return KrGuard(double{}, [&]() -> double { return bStatischBepaald ? 1.0 : 0.85; });
}

KR_CAPI double EN3_P12_4_2_4_h2_frm_4_22(double mu0) {
    return KrGuard(double{}, [&]() -> double {
        if (mu0 < std::numeric_limits<double>::epsilon()) return 1200.0;
        if (mu0 > 1.0) return 0.0;
        // The floor keeps the logarithm finite near zero: 0.013 gives about 1136 C, and smaller
        // positive ratios give the same. A ratio of 1 gives about 349 C.
        const double mu = mu0 > 0.013 ? mu0 : 0.013;
        return 39.19 * std::log(1.0 / (0.9674 * std::pow(mu, 3.833)) - 1.0) + 482.0;
    });
}

KR_CAPI double EN3_P12_4_2_5_1_h4() {
    return KrGuard(double{}, [&]() -> double { return 5.0; });
}
KR_CAPI double EN3_P12_4_2_5_2_h3() {
    return KrGuard(double{}, [&]() -> double { return 30.0; });
}
