// EN 1992-1-1 chapter 8: spacing of bars, mandrel diameters, bond, anchorage, bundles and the
// transmission of prestress.
#include <algorithm>
#include <cmath>

#include "krbet_intern.h"
#include "plat_krbet_h812.h"

using namespace krbet;

namespace {

bool IsDraad(int32_t type) { return type == STAAF_GERIBD || type == STAAF_DRAAD; }
bool IsStreng(int32_t type) { return type == STAAF_STRENG_7 || type == STAAF_STRENG_3; }

// Ribbed bars share the wire value with STAAF_DRAAD. A type outside both groups gives 0, which the
// three prestress factors below return unchanged.
double NaarTendon(int32_t type, double draad, double streng) {
    return IsDraad(type) ? draad : IsStreng(type) ? streng : 0.0;
}

}  // namespace

extern "C" {

double EN2_P11_NA_8_2_h2(double diam, double dg) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    if (!IsEurocode(Norm())) return 0.0;
    const double k1 = 1.0, k2 = 5.0;
    // The largest of the three governs: diam 16 with dg 31.5 gives 36.5, while diam 12 with dg 8
    // falls back on the 20 mm floor.
    return std::max({k1 * diam, dg + k2, 20.0});
    });
}

float EN2_P11_8_3_table_8_1N(float diam) {
    return PlatGuard(krbet::kFout, 0, [&]() -> float {
    if (!IsEurocode(Norm()) || diam <= 0.0f) return 0.0f;
    // The factor jumps just past 16 mm: a 16 mm bar gives 64, a 20 mm bar 140.
    return diam <= 16.0f ? 4.0f * diam : 7.0f * diam;
    });
}

double EN2_P11_8_4_1_fig_8_1(double DbNom) { return PlatGuard(krbet::kFout, 0, [&]() -> double { return IsEurocode(Norm()) ? 5.0 * DbNom : 0.0; }); }

double EN2_P11_8_4_1_lb(int32_t type_verankering, int32_t trekbelasting, double lb1, double lb2, double r,
                        double th) noexcept {
    switch (type_verankering) {
    case VERANKERING_RECHT:
        return lb1;
    case VERANKERING_BOCHT:
        // In tension the quarter circle of radius r counts along its arc: lb1 300, lb2 100 and r
        // 50 give 300 + 78.5 + 100 - 50 = 428.5.
        if (trekbelasting == KRBET_JA) return lb1 + kPi * r / 2.0 + lb2 - r;
        return lb1 - r;  // 8.4.1(2): a bend does not count in compression
    case VERANKERING_ANKERPLAAT:
        return lb1 + th;
    default:
        return 0.0;
    }
}

int32_t EN2_P11_8_4_2_Fig8_2(double hoogte, double wap_pos, double alpha) {
    return PlatGuard(krbet::kFout, 1, [&]() -> int32_t {
    int32_t aanhechting = 1;
    KRBET_bepaal_aanhechting(hoogte, wap_pos, alpha, &aanhechting);
    return aanhechting;
    });
}

double EN2_P11_8_4_2_frm_8_2_fbd(double fctd, int32_t aanhechting, double diam) noexcept {
    if (fctd <= 0.0 || diam <= 0.0) return 0.0;
    const double eta1 = aanhechting == KRBET_GOOD ? 1.0 : 0.7;
    // Both branches meet at 32 mm, where (132 - 32) / 100 = 1, so there is no jump; a 40 mm bar
    // gets 0.92.
    const double eta2 = diam <= 32.0 ? 1.0 : (132.0 - diam) / 100.0;
    return 2.25 * eta1 * eta2 * fctd;  // (8.2)
}

// Bond over the bar surface balances the bar force: diam 16, sigma_sd 435 and fbd 2.7 give 4 * 435
// / 2.7 = 644 mm. Without bond strength the result is 0, not infinite.
double EN2_P11_8_4_3_frm_8_3_lb_rqd(double diam, double sigma_sd, double fbd) noexcept {
    return fbd > 0.0 ? diam / 4.0 * sigma_sd / fbd : 0.0;  // (8.3)
}

double EN2_P11_8_4_4_frm_8_4_lbd(double alpha1, double alpha2, double alpha3, double alpha4, double alpha5,
                                 double lb_rqd, double diam, int32_t trekbelasting) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    // The 0.7 floor holds for the product of these three, not for each one: 0.7 * 0.9 * 1.0 = 0.63
    // becomes 0.7. alpha1 and alpha4 stay outside it and can still lower lbd further.
    const double a235 = std::max(alpha2 * alpha3 * alpha5, 0.7);  // (8.5)
    const double lbd = alpha1 * a235 * alpha4 * lb_rqd;             // (8.4)
    // With lb_rqd 644 and diam 16 the minimum is 193 in tension and 386 in compression; for short
    // lengths 10 diam or 100 mm takes over.
    const double lb_min = trekbelasting == KRBET_JA ? std::max({0.3 * lb_rqd, 10.0 * diam, 100.0})  // (8.6)
                                                    : std::max({0.6 * lb_rqd, 10.0 * diam, 100.0}); // (8.7)
    return std::max(lbd, lb_min);
    });
}

double EN2_P11_8_9_1_h1_diameterVerhouding() noexcept { return 1.7; }

double EN2_P11_8_10_2_2_alpha2(int32_t type_draad) { return PlatGuard(krbet::kFout, 0, [&]() -> double { return NaarTendon(type_draad, 0.25, 0.19); }); }
double EN2_P11_8_10_2_2_eta_p1(int32_t type_draad) { return PlatGuard(krbet::kFout, 0, [&]() -> double { return NaarTendon(type_draad, 2.7, 3.2); }); }
double EN2_P11_8_10_2_3_eta_p2(int32_t type_draad) { return PlatGuard(krbet::kFout, 0, [&]() -> double { return NaarTendon(type_draad, 1.4, 1.2); }); }

}  // extern "C"
