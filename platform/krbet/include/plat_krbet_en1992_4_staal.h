// EN 1992-4 (fasteners in concrete): steel failure of an anchor under tension and under shear
// without lever arm, the pull-out resistance of a headed anchor and their partial factors.
#pragma once

#include <cstdint>

extern "C" {

// 7.2.1.3: N_Rk,s = A_s f_uk of one anchor (stress area in mm2, f_uk in N/mm2, result in N).
double EN2_P4_7_2_1_3_Berekenen_N_Rk_s(double A_s, double f_uk) noexcept;
// Table 4.1: gamma_Ms for steel failure under tension, 1.2 / (f_yk / f_uk) >= 1.4; 0 without strengths.
double EN2_P4_4_4_2_1_Table_4_1_gamma_Ms_N(double f_yk, double f_uk) noexcept;
// Table 4.1: gamma_Ms for steel failure under shear, 1.0 / (f_yk / f_uk) >= 1.25 when f_uk <= 800
// and f_yk / f_uk <= 0.8, else 1.5; 0 without strengths.
double EN2_P4_4_4_2_1_Table_4_1_gamma_Ms_V(double f_yk, double f_uk) noexcept;
// Table 7.1: N_Rd,s = N_Rk,s / gamma_Ms; 0 without a partial factor.
double EN2_P4_7_2_1_Table_7_1_N_Rd_s(double N_Rk_s, double gamma_Ms) noexcept;
// Formula (7.35): k6 = 0.6 for f_uk <= 500, 0.5 for 500 < f_uk <= 1000 N/mm2.
double EN2_P4_7_2_2_3_1_Bepalen_k_6(double f_uk) noexcept;
// Formula (7.35): V0_Rk,s = k6 A_s f_uk, steel failure under shear without lever arm.
double EN2_P4_7_2_2_3_1_Formule_7_35_Berekenen_V_0_Rk_s(double k6, double A_s, double f_uk) noexcept;
// 7.2.1.5: load-bearing area of a round head A_h = pi/4 (d_h^2 - d^2); 0 when the head is not larger.
double EN2_P4_7_2_1_5_Berekenen_A_h_rond(double d_h, double d);
// Formula (7.11): k2 = 7.5 in cracked concrete, 10.5 in non-cracked concrete.
double EN2_P4_7_2_1_5_Formule_7_11_Bepalen_k_2(uint8_t gescheurd) noexcept;
// Formula (7.11): N_Rk,p = k2 A_h f_ck.
double EN2_P4_7_2_1_5_Formule_7_11_Berekenen_N_Rk_p(double k2, double A_h, double f_ck) noexcept;

// 7.2.1.8: blow-out k5 = 8.7 in cracked concrete, 12.2 in non-cracked concrete.
double EN2_P4_7_2_1_8_Bepalen_k_5(uint8_t gescheurd) noexcept;
// 7.2.1.8: N0_Rk,cb = k5 c1 sqrt(A_h) sqrt(f_ck) of one anchor near an edge.
double EN2_P4_7_2_1_8_Berekenen_N_0_Rk_cb(double k5, double c1, double A_h, double f_ck) noexcept;
// 7.2.2.5: concrete edge failure k9 = 1.7 in cracked concrete, 2.4 in non-cracked concrete.
double EN2_P4_7_2_2_5_Bepalen_k_9(uint8_t gescheurd) noexcept;
// 7.2.2.5: alpha = 0.1 (l_f / c1)^0.5 and beta = 0.1 (d_nom / c1)^0.2; 0 without an edge distance.
double EN2_P4_7_2_2_5_Berekenen_alpha(double l_f, double c1) noexcept;
double EN2_P4_7_2_2_5_Berekenen_beta(double d_nom, double c1) noexcept;
// 7.2.2.5: V0_Rk,c = k9 d_nom^alpha l_f^beta sqrt(f_ck) c1^1.5.
double EN2_P4_7_2_2_5_Berekenen_V_0_Rk_c(double k9, double d_nom, double alpha, double l_f, double beta, double f_ck,
                                         double c1) noexcept;

}  // extern "C"
