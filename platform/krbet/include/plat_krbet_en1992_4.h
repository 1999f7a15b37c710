// EN 1992-4 (fasteners in concrete), clause 7.2.1.4: the concrete cone resistance of an anchor or
// group under tension, one function per formula, and the design value of Table 7.1 / 4.1.
#pragma once

#include <cstdint>

extern "C" {

// 7.2.1.4(2): characteristic spacing s_cr,N = 3 hef.
double EN2_P4_7_2_1_4_Bepalen_s_cr_N(double hef) noexcept;
// 7.2.1.4(2): characteristic edge distance c_cr,N = 1.5 hef.
double EN2_P4_7_2_1_4_Bepalen_c_cr_N(double hef) noexcept;
// Formula (7.2): k1 = 7.7 in cracked concrete, 11.0 in non-cracked concrete.
double EN2_P4_7_2_1_4_Formule_7_2_Bepalen_k_1(uint8_t gescheurd) noexcept;
// Formula (7.2): N0_Rk,c = k1 sqrt(fck) hef^1.5 (fck in N/mm2, hef in mm, result in N).
double EN2_P4_7_2_1_4_Formule_7_2_Berekenen_N_0_Rk_c(double k1, double fck, double hef) noexcept;
// Formula (7.3): reference area A0c,N = s_cr,N^2 of one anchor unaffected by edges and neighbours.
double EN2_P4_7_2_1_4_Formule_7_3_Berekenen_A_0_c_N(double s_cr_N) noexcept;
// Formula (7.4): psi_s,N = 0.7 + 0.3 c / c_cr,N <= 1.
double EN2_P4_7_2_1_4_Formule_7_4_Berekenen_psi_s_N(double c, double c_cr_N) noexcept;
// Formula (7.5): psi_re,N = 0.5 + hef / 200 <= 1; 1 with the reinforcement of 7.2.1.4(5).
double EN2_P4_7_2_1_4_Formule_7_5_Berekenen_psi_re_N(double hef, uint8_t wapening) noexcept;
// Formula (7.6): psi_ec,N = 1 / (1 + 2 eN / s_cr,N) <= 1.
double EN2_P4_7_2_1_4_Formule_7_6_Berekenen_psi_ec_N(double eN, double s_cr_N) noexcept;
// 7.2.1.4(7): psi_M,N = 1 without a compressive force between fixture and concrete.
double EN2_P4_7_2_1_4_Bepalen_psi_M_N() noexcept;
// Formula (7.1): N_Rk,c = N0_Rk,c (Ac,N / A0c,N) psi_s,N psi_re,N psi_ec,N psi_M,N.
double EN2_P4_7_2_1_4_Formule_7_1_Berekenen_N_Rk_c(double N0_Rk_c, double A_c_N, double A_0_c_N, double psi_s_N,
                                                   double psi_re_N, double psi_ec_N, double psi_M_N) noexcept;
// Table 7.1: N_Rd,c = N_Rk,c / gamma_Mc; 0 without a partial factor.
double EN2_P4_7_2_1_Table_7_1_N_Rd_c(double N_Rk_c, double gamma_Mc) noexcept;
// Table 4.1: gamma_Mc = gamma_c gamma_inst with gamma_c = 1.5 for a persistent situation.
double EN2_P4_Table_4_1_gamma_Mc(double gamma_inst) noexcept;

}  // extern "C"
