// EN 1992-4: steel failure, pull-out and the steel partial factors of Table 4.1.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "krbet_intern.h"
#include "plat_krbet_en1992_4_staal.h"

extern "C" {

double EN2_P4_7_2_1_3_Berekenen_N_Rk_s(double A_s, double f_uk) noexcept { return A_s * f_uk; }

// Strengths of 640 and 800 give 1.2 x 800 / 640 = 1.5; the floor of 1.4 governs for steels with a
// higher yield ratio. Missing strengths give 0, which EN2_P4_7_2_1_Table_7_1_N_Rd_s turns into a
// resistance of 0 instead of dividing by it.
double EN2_P4_4_4_2_1_Table_4_1_gamma_Ms_N(double f_yk, double f_uk) noexcept {
    if (f_yk <= 0.0 || f_uk <= 0.0) return 0.0;
    return std::max(1.2 * f_uk / f_yk, 1.4);
}

// Both limits are inclusive: 640 and 800 still fall in the first branch and give 1.25, while 900
// and 1000 give 1.5.
double EN2_P4_4_4_2_1_Table_4_1_gamma_Ms_V(double f_yk, double f_uk) noexcept {
    if (f_yk <= 0.0 || f_uk <= 0.0) return 0.0;
    if (f_uk <= 800.0 && f_yk / f_uk <= 0.8) return std::max(f_uk / f_yk, 1.25);
    return 1.5;
}

double EN2_P4_7_2_1_Table_7_1_N_Rd_s(double N_Rk_s, double gamma_Ms) noexcept {
    return gamma_Ms > 0.0 ? N_Rk_s / gamma_Ms : 0.0;
}

double EN2_P4_7_2_2_3_1_Bepalen_k_6(double f_uk) noexcept { return f_uk <= 500.0 ? 0.6 : 0.5; }

double EN2_P4_7_2_2_3_1_Formule_7_35_Berekenen_V_0_Rk_s(double k6, double A_s, double f_uk) noexcept {
    return k6 * A_s * f_uk;
}

// Ring between head and shaft: d_h 30 and d 20 give 392.7 mm2. A head no wider than the shaft
// bears on nothing and yields 0.
double EN2_P4_7_2_1_5_Berekenen_A_h_rond(double d_h, double d) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    return d_h > d ? std::numbers::pi / 4.0 * (d_h * d_h - d * d) : 0.0;
    });
}

double EN2_P4_7_2_1_5_Formule_7_11_Bepalen_k_2(uint8_t gescheurd) noexcept { return gescheurd ? 7.5 : 10.5; }

double EN2_P4_7_2_1_5_Formule_7_11_Berekenen_N_Rk_p(double k2, double A_h, double f_ck) noexcept {
    return k2 * A_h * f_ck;
}

double EN2_P4_7_2_1_8_Bepalen_k_5(uint8_t gescheurd) noexcept { return gescheurd ? 8.7 : 12.2; }

// Negative areas or strengths are raised to 0 before the roots, so the result becomes 0 and not
// NaN.
double EN2_P4_7_2_1_8_Berekenen_N_0_Rk_cb(double k5, double c1, double A_h, double f_ck) noexcept {
    return k5 * c1 * std::sqrt(std::max(A_h, 0.0)) * std::sqrt(std::max(f_ck, 0.0));
}

double EN2_P4_7_2_2_5_Bepalen_k_9(uint8_t gescheurd) noexcept { return gescheurd ? 1.7 : 2.4; }

// A dimensionless exponent for EN2_P4_7_2_2_5_Berekenen_V_0_Rk_c: l_f 100 with c1 400 gives 0.05.
double EN2_P4_7_2_2_5_Berekenen_alpha(double l_f, double c1) noexcept {
    return c1 > 0.0 && l_f > 0.0 ? 0.1 * std::sqrt(l_f / c1) : 0.0;
}

double EN2_P4_7_2_2_5_Berekenen_beta(double d_nom, double c1) noexcept {
    return c1 > 0.0 && d_nom > 0.0 ? 0.1 * std::pow(d_nom / c1, 0.2) : 0.0;
}

// The powers do not cancel out in units, so lengths must be in mm and f_ck in N/mm2. Alpha belongs
// to d_nom and beta to l_f; swapping them gives a plausible but wrong force.
double EN2_P4_7_2_2_5_Berekenen_V_0_Rk_c(double k9, double d_nom, double alpha, double l_f, double beta, double f_ck,
                                         double c1) noexcept {
    if (d_nom <= 0.0 || l_f <= 0.0 || c1 <= 0.0 || f_ck <= 0.0) return 0.0;
    return k9 * std::pow(d_nom, alpha) * std::pow(l_f, beta) * std::sqrt(f_ck) * std::pow(c1, 1.5);
}

}  // extern "C"
