// EN 1992-4, concrete cone failure under tension (7.2.1.4) and the partial factor of Table 4.1.
#include <algorithm>
#include <cmath>

#include "plat_krbet_en1992_4.h"

extern "C" {

// Builds the characteristic tension resistance for concrete cone failure and divides it by the
// partial factor. The basic strength of one fastener is scaled by the ratio of real to ideal cone
// area and by reduction factors. With k1 = 7.7, fck = 25 and hef = 100 it is 7.7 x 5 x 1000 =
// 38500 N. The functions share no state, so the caller passes each result on. On unusable input a
// factor falls back to the neutral 1, a resistance to 0.
double EN2_P4_7_2_1_4_Bepalen_s_cr_N(double hef) noexcept { return 3.0 * hef; }

double EN2_P4_7_2_1_4_Bepalen_c_cr_N(double hef) noexcept { return 1.5 * hef; }

double EN2_P4_7_2_1_4_Formule_7_2_Bepalen_k_1(uint8_t gescheurd) noexcept { return gescheurd ? 7.7 : 11.0; }

double EN2_P4_7_2_1_4_Formule_7_2_Berekenen_N_0_Rk_c(double k1, double fck, double hef) noexcept {
    if (fck <= 0 || hef <= 0) return 0.0;
    return k1 * std::sqrt(fck) * std::pow(hef, 1.5);
}

double EN2_P4_7_2_1_4_Formule_7_3_Berekenen_A_0_c_N(double s_cr_N) noexcept { return s_cr_N * s_cr_N; }

double EN2_P4_7_2_1_4_Formule_7_4_Berekenen_psi_s_N(double c, double c_cr_N) noexcept {
    if (c_cr_N <= 0) return 1.0;
    return std::min(1.0, 0.7 + 0.3 * c / c_cr_N);
}

double EN2_P4_7_2_1_4_Formule_7_5_Berekenen_psi_re_N(double hef, uint8_t wapening) noexcept {
    if (wapening) return 1.0;
    // Rises linearly with hef and reaches 1 at 100 mm; hef = 60 gives 0.8.
    return std::min(1.0, 0.5 + hef / 200.0);
}

double EN2_P4_7_2_1_4_Formule_7_6_Berekenen_psi_ec_N(double eN, double s_cr_N) noexcept {
    if (s_cr_N <= 0) return 1.0;
    return std::min(1.0, 1.0 / (1.0 + 2.0 * std::fabs(eN) / s_cr_N));
}

double EN2_P4_7_2_1_4_Bepalen_psi_M_N() noexcept { return 1.0; }

double EN2_P4_7_2_1_4_Formule_7_1_Berekenen_N_Rk_c(double N0_Rk_c, double A_c_N, double A_0_c_N, double psi_s_N,
                                                   double psi_re_N, double psi_ec_N, double psi_M_N) noexcept {
    if (A_0_c_N <= 0) return 0.0;
    return N0_Rk_c * (A_c_N / A_0_c_N) * psi_s_N * psi_re_N * psi_ec_N * psi_M_N;
}

double EN2_P4_7_2_1_Table_7_1_N_Rd_c(double N_Rk_c, double gamma_Mc) noexcept {
    return gamma_Mc > 0 ? N_Rk_c / gamma_Mc : 0.0;
}

double EN2_P4_Table_4_1_gamma_Mc(double gamma_inst) noexcept { return 1.5 * gamma_inst; }

}  // extern "C"
