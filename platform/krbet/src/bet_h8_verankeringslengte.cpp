// EN 1992-1-1 8.4.2 to 8.4.4: the required design anchorage length with its coefficients.
#include <algorithm>
#include <cstring>

#include "krbet_intern.h"
#include "plat_krbet_h812.h"
#include "plat_krbet_verankering.h"

using namespace krbet;

namespace {

double Tussen(double v) { return std::clamp(v, 0.7, 1.0); }

// Table 8.2 "other than straight": a bend and a hook or loop take the same alpha1 and alpha2 and
// the cover c_d of Figure 8.3 b) (min(a/2, c1)).
bool NietRecht(int32_t type_verankering) {
    return type_verankering == VERANKERING_BOCHT || type_verankering == VERANKERING_HAAK;
}

}  // namespace

extern "C" {

double EN2_P11_8_4_4_alpha1(int32_t type_verankering, int32_t trekbelasting, double cd, double diam) noexcept {
    if (trekbelasting != KRBET_JA || !NietRecht(type_verankering)) return 1.0;
    return cd > 3.0 * diam ? 0.7 : 1.0;
}

double EN2_P11_8_4_4_alpha2(int32_t type_verankering, int32_t trekbelasting, double cd, double diam) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    if (trekbelasting != KRBET_JA || diam <= 0.0) return 1.0;
    const double k = NietRecht(type_verankering) ? 3.0 : 1.0;
    return Tussen(1.0 - 0.15 * (cd - k * diam) / diam);
    });
}

double EN2_P11_8_4_4_alpha3(int32_t trekbelasting, double K, double Ast, double Ast_min, double diam) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    if (trekbelasting != KRBET_JA || diam <= 0.0) return 1.0;
    const double As = kPi / 4.0 * diam * diam;
    return Tussen(1.0 - K * (Ast - Ast_min) / As);
    });
}

double EN2_P11_8_4_4_alpha5(int32_t trekbelasting, double p) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    if (trekbelasting != KRBET_JA) return 1.0;
    return Tussen(1.0 - 0.04 * p);
    });
}

double EN2_P11_8_4_2_lb(double fctd, int32_t /*type_staaf*/, int32_t type_verankering, double diam,
                        int32_t aanhechting, int32_t /*iReserve1*/, double cd, double cs, double a, double sigma_sd,
                        int32_t trekbelasting, int32_t /*iReserve2*/, double K, double Ast, double Ast_min, double p,
                        int32_t gelaste_dwarsstaaf, double factor_aanhechting, EN2_VERANKERING_COEF* coef) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    EN2_VERANKERING_COEF c{};
    if (coef) std::memset(coef, 0, sizeof *coef);
    if (!(diam > 0.0) || !(fctd > 0.0)) return 0.0;
    c.eta1 = aanhechting == KRBET_GOOD ? 1.0 : 0.7;
    c.eta2 = diam <= 32.0 ? 1.0 : (132.0 - diam) / 100.0;
    c.fbd = EN2_P11_8_4_2_frm_8_2_fbd(fctd, aanhechting, diam);  // (8.2)
    if (factor_aanhechting > 0.0) c.fbd /= factor_aanhechting;
    c.lb_rqd = EN2_P11_8_4_3_frm_8_3_lb_rqd(diam, sigma_sd, c.fbd);  // (8.3)
    // Figure 8.3: the governing cover of a straight bar and of a bend.
    // A loop's c_d of Figure 8.3 c) is the cover c; the hook's min(a/2, c1), never larger, serves both.
    const double cdf = NietRecht(type_verankering) ? std::min(a / 2.0, cs) : std::min({a / 2.0, cs, cd});
    c.cd = cdf;
    c.alpha1 = EN2_P11_8_4_4_alpha1(type_verankering, trekbelasting, cdf, diam);
    c.alpha2 = EN2_P11_8_4_4_alpha2(type_verankering, trekbelasting, cdf, diam);
    c.alpha3 = EN2_P11_8_4_4_alpha3(trekbelasting, K, Ast, Ast_min, diam);
    c.alpha4 = gelaste_dwarsstaaf == KRBET_JA ? 0.7 : 1.0;
    c.alpha5 = EN2_P11_8_4_4_alpha5(trekbelasting, p);
    c.lb_min = trekbelasting == KRBET_JA ? std::max({0.3 * c.lb_rqd, 10.0 * diam, 100.0})  // (8.6)
                                         : std::max({0.6 * c.lb_rqd, 10.0 * diam, 100.0}); // (8.7)
    c.lbd = EN2_P11_8_4_4_frm_8_4_lbd(c.alpha1, c.alpha2, c.alpha3, c.alpha4, c.alpha5, c.lb_rqd, diam,
                                      trekbelasting);  // (8.4), (8.5)
    if (coef) *coef = c;
    return c.lbd;
    });
}

}  // extern "C"
