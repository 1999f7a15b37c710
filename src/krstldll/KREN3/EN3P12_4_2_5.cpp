// EN 1993-1-2 4.2.5: temperature rise of unprotected (4.2.5.1) and protected (4.2.5.2) steel in
// one time step.
#include <cmath>
#include <limits>

#include "EN3P12.h"
#include "KRSTL.h"
#include "StlIsoData.h"
#include "kr_guard.h"
#include "plat_krbel.h"
#include "stlbrand.h"

namespace {
// Gives the steel's temperature rise over a single time step, from the gas temperature of the fire
// curve at t and the steel temperature at the step's start. Nothing is kept between calls, so the
// caller adds the rise to theta_a and passes the sum to the next step. Both functions return 1200
// when their denominator is practically zero.
constexpr double kEps = std::numeric_limits<double>::epsilon();
}

// Formula (4.25) with the shadow factor of 4.2.5.1(2).
KR_CAPI double EN3_P12_4_2_5_1_h1(int32_t kromme, int32_t bIVormig, int32_t bRvs, int32_t bNominaal, double t,
                                  double theta_a, double dt, double Pi, double Pi_box, double Phi, double* k_sh) {
    return KrGuard(double{}, [&]() -> double {
        const double c_a = EN3_P12_3_4_1_2_h1_Ca(theta_a);
        const double rho_a = EN3_P12_3_2_2_h1_VolMassa_Rho_a();
        const double theta_g = KRBEL_Brand_Bep_TempOpTijd_BijBrandkromme(t, kromme);
        const double alpha_c = KRBEL_Brand_WarmteCoeffConvectie(kromme);
        const double eps_m = EN3_P12_2_2_h2_Emissivity(bRvs);
        const double AmV = Pi > 10.0 ? Pi : 10.0;
        const double h_net_c = EN1_P12_3_1_h3_h_net_c(alpha_c, theta_g, theta_a);
        const double h_net_r = EN1_P12_3_1_h6_h_net_r(Phi, eps_m, 1.0, theta_g, theta_a);
        const double h_net = EN1_P12_3_1_h2_h_net(h_net_c, h_net_r);
        // AmV is divided out here and multiplied in again in the return, so the rise depends on
        // Pi_box alone and the floor of 10 shows only in *k_sh. With Pi 200, Pi_box 140 and the
        // factor 0.9, k_sh is 0.63 and the product 126.
        const double ksh = (bIVormig && bNominaal ? 0.9 : 1.0) * Pi_box / AmV;
        if (k_sh) *k_sh = ksh;
        if (!(c_a * rho_a > 1e-6)) return 1200.0;
        return ksh * AmV / (c_a * rho_a) * h_net * dt;
    });
}

// Formulas (4.27) and (4.28); the cover's density and specific heat are those of its
// version-1 data.
KR_CAPI double EN3_P12_4_2_5_2_h1(int32_t kromme, double t, double theta_a, double dt, double ApV,
                                  double dTheta_g, const STR_ISOGEGEVENS_V1_en_V2* iso, double d_p, double lambda_p) {
    return KrGuard(double{}, [&]() -> double {
        const double c_a = EN3_P12_3_4_1_2_h1_Ca(theta_a);
        const double rho_a = EN3_P12_3_2_2_h1_VolMassa_Rho_a();
        const double c_p = iso ? iso->v1.c : 0.0;
        const double rho_p = iso ? iso->v1.rho : 0.0;
        const double theta_g = KRBEL_Brand_Bep_TempOpTijd_BijBrandkromme(t, kromme);
        if (std::fabs(theta_g - theta_a) < kEps) return 0.0;
        if (!(d_p * c_a * rho_a > 1e-6)) return 1200.0;
        // Heat stored in the cover relative to the steel. Without cover data it is 0, which leaves
        // plain conduction through the cover; at 0.3 the conduction term is divided by 1.1 and
        // about 3% of the gas rise is subtracted.
        const double phi = c_p * rho_p / (c_a * rho_a) * d_p * ApV;
        const double stijging = lambda_p * ApV / (d_p * c_a * rho_a) * (theta_g - theta_a) / (1.0 + phi / 3.0) *
                                    (dt < 30.0 ? dt : 30.0) -
                                (std::exp(phi / 10.0) - 1.0) * dTheta_g;
        // While the gas warms, the subtracted term can exceed the conduction term, and the steel
        // then stays level instead of cooling. Once the gas no longer warms, a negative rise is
        // passed on.
        if (kromme >= 1 && kromme <= 4) return dTheta_g > 0.0 && !(stijging > 0.0) ? 0.0 : stijging;
        KRSTL_WaarschuwingBuitenUnitTest("Unknown fire curve", __FILE__, __LINE__);
        return stijging;
    });
}
