// EN 1992-4 concrete cone resistance of one anchor under tension.
#include <gtest/gtest.h>

#include <cmath>

#include "plat_krbet.h"

namespace {

TEST(En1992_4, ConeOfOneAnchorAwayFromEdges) {
    // hef 100, C25/30 cracked: s_cr = 300, c_cr = 150, k1 = 7.7;
    // N0 = 7.7 sqrt(25) 100^1.5 = 7.7 5 1000 = 38500 N; A_c = A0_c = 300^2 = 90000;
    // psi_s = 1 (c >= c_cr), psi_re = 0.5 + 100/200 = 1, psi_ec = 1, psi_M = 1: N_Rk,c = 38500;
    // gamma_Mc = 1.5 1.0: N_Rd,c = 25666.7.
    const double hef = 100, s = EN2_P4_7_2_1_4_Bepalen_s_cr_N(hef), c = EN2_P4_7_2_1_4_Bepalen_c_cr_N(hef);
    EXPECT_DOUBLE_EQ(s, 300);
    EXPECT_DOUBLE_EQ(c, 150);
    const double N0 = EN2_P4_7_2_1_4_Formule_7_2_Berekenen_N_0_Rk_c(EN2_P4_7_2_1_4_Formule_7_2_Bepalen_k_1(1), 25, hef);
    EXPECT_NEAR(N0, 38500, 1e-6);
    const double A0 = EN2_P4_7_2_1_4_Formule_7_3_Berekenen_A_0_c_N(s);
    const double N = EN2_P4_7_2_1_4_Formule_7_1_Berekenen_N_Rk_c(
        N0, A0, A0, EN2_P4_7_2_1_4_Formule_7_4_Berekenen_psi_s_N(200, c),
        EN2_P4_7_2_1_4_Formule_7_5_Berekenen_psi_re_N(hef, 0), EN2_P4_7_2_1_4_Formule_7_6_Berekenen_psi_ec_N(0, s),
        EN2_P4_7_2_1_4_Bepalen_psi_M_N());
    EXPECT_NEAR(N, 38500, 1e-6);
    EXPECT_NEAR(EN2_P4_7_2_1_Table_7_1_N_Rd_c(N, EN2_P4_Table_4_1_gamma_Mc(1.0)), 25666.667, 1e-3);
    // Non-cracked: k1 11.0 gives 55000.
    EXPECT_NEAR(EN2_P4_7_2_1_4_Formule_7_2_Berekenen_N_0_Rk_c(EN2_P4_7_2_1_4_Formule_7_2_Bepalen_k_1(0), 25, hef),
                55000, 1e-6);
}

TEST(En1992_4, FactorsNearEdgesAndEccentric) {
    // psi_s at c = 75, c_cr = 150: 0.7 + 0.3 0.5 = 0.85; psi_re at hef 60: 0.5 + 0.3 = 0.8;
    // psi_ec at eN = 30, s_cr = 180: 1 / (1 + 60/180) = 0.75.
    EXPECT_DOUBLE_EQ(EN2_P4_7_2_1_4_Formule_7_4_Berekenen_psi_s_N(75, 150), 0.85);
    EXPECT_DOUBLE_EQ(EN2_P4_7_2_1_4_Formule_7_5_Berekenen_psi_re_N(60, 0), 0.8);
    EXPECT_DOUBLE_EQ(EN2_P4_7_2_1_4_Formule_7_5_Berekenen_psi_re_N(60, 1), 1.0);
    EXPECT_DOUBLE_EQ(EN2_P4_7_2_1_4_Formule_7_6_Berekenen_psi_ec_N(30, 180), 0.75);
    EXPECT_DOUBLE_EQ(EN2_P4_7_2_1_Table_7_1_N_Rd_c(100, 0), 0.0);
}

}  // namespace
