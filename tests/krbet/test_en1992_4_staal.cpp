// EN 1992-4 steel failure and pull-out of an anchor, against the concrete cone.
#include <gtest/gtest.h>

#include <cmath>

#include "plat_krbet.h"

namespace {

// Partial factors of Table 4.1 by anchor grade (fyk, fuk): tension 1.2 fuk / fyk >= 1.4; shear
// fuk / fyk >= 1.25 for fuk <= 800 and fyk / fuk <= 0.8, else 1.5; k6 of (7.35).
TEST(En1992_4Staal, PartialFactorsByGrade) {
    struct Geval {
        double fyk, fuk, gN, gV, k6;
    };
    for (const Geval& g : {Geval{240, 400, 2.0, 1.0 / 0.6, 0.6},     // 4.6: 1.2 / 0.6, 1 / 0.6
                           Geval{640, 800, 1.5, 1.25, 0.5},          // 8.8: 1.2 / 0.8, 1 / 0.8
                           Geval{900, 1000, 1.4, 1.5, 0.5}}) {       // 10.9: 1.333 -> 1.4; fuk > 800
        SCOPED_TRACE(g.fuk);
        EXPECT_NEAR(EN2_P4_4_4_2_1_Table_4_1_gamma_Ms_N(g.fyk, g.fuk), g.gN, 1e-12);
        EXPECT_NEAR(EN2_P4_4_4_2_1_Table_4_1_gamma_Ms_V(g.fyk, g.fuk), g.gV, 1e-12);
        EXPECT_DOUBLE_EQ(EN2_P4_7_2_2_3_1_Bepalen_k_6(g.fuk), g.k6);
    }
    EXPECT_EQ(EN2_P4_4_4_2_1_Table_4_1_gamma_Ms_N(0, 800), 0.0);
    EXPECT_EQ(EN2_P4_7_2_1_Table_7_1_N_Rd_s(1000, 0), 0.0);
}

// One M20 8.8 anchor (As 245), hef 100 in cracked C25/30 away from edges:
// steel N_Rk,s = 245 x 800 = 196,000 N, N_Rd,s = 196,000 / 1.5 = 130,666.7 N;
// cone N_Rk,c = 7.7 x 5 x 1000 = 38,500 N, N_Rd,c = 38,500 / 1.5 = 25,666.7 N: the cone governs.
// Shear without lever arm V_Rk,s = 0.5 x 245 x 800 = 98,000 N, V_Rd,s = 98,000 / 1.25 = 78,400 N.
TEST(En1992_4Staal, AnchorInTensionSteelAgainstCone) {
    const double NRks = EN2_P4_7_2_1_3_Berekenen_N_Rk_s(245, 800);
    EXPECT_DOUBLE_EQ(NRks, 196000);
    const double NRds = EN2_P4_7_2_1_Table_7_1_N_Rd_s(NRks, EN2_P4_4_4_2_1_Table_4_1_gamma_Ms_N(640, 800));
    EXPECT_NEAR(NRds, 130666.667, 1e-3);
    const double s = EN2_P4_7_2_1_4_Bepalen_s_cr_N(100);
    const double A0 = EN2_P4_7_2_1_4_Formule_7_3_Berekenen_A_0_c_N(s);
    const double NRkc = EN2_P4_7_2_1_4_Formule_7_1_Berekenen_N_Rk_c(
        EN2_P4_7_2_1_4_Formule_7_2_Berekenen_N_0_Rk_c(EN2_P4_7_2_1_4_Formule_7_2_Bepalen_k_1(1), 25, 100), A0, A0,
        1, 1, 1, 1);
    EXPECT_NEAR(NRkc, 38500, 1e-6);
    const double NRdc = EN2_P4_7_2_1_Table_7_1_N_Rd_c(NRkc, EN2_P4_Table_4_1_gamma_Mc(1.0));
    EXPECT_NEAR(NRdc, 25666.667, 1e-3);
    EXPECT_LT(NRdc, NRds);
    const double VRks = EN2_P4_7_2_2_3_1_Formule_7_35_Berekenen_V_0_Rk_s(EN2_P4_7_2_2_3_1_Bepalen_k_6(800), 245, 800);
    EXPECT_DOUBLE_EQ(VRks, 98000);
    EXPECT_NEAR(EN2_P4_7_2_1_Table_7_1_N_Rd_s(VRks, EN2_P4_4_4_2_1_Table_4_1_gamma_Ms_V(640, 800)), 78400, 1e-6);
}

// Pull-out (7.11) of a round head of 35 on an M20 shank: Ah = pi / 4 (1225 - 400) = 647.953 mm2;
// cracked C25/30: 7.5 x 647.953 x 25 = 121,491 N; non-cracked k2 10.5: 170,087.8 N. A head no larger
// than the shank bears nothing.
TEST(En1992_4Staal, PullOutOfRoundHead) {
    const double Ah = EN2_P4_7_2_1_5_Berekenen_A_h_rond(35, 20);
    EXPECT_NEAR(Ah, 647.953, 1e-3);
    EXPECT_NEAR(EN2_P4_7_2_1_5_Formule_7_11_Berekenen_N_Rk_p(EN2_P4_7_2_1_5_Formule_7_11_Bepalen_k_2(1), Ah, 25),
                121491.2, 0.1);
    EXPECT_NEAR(EN2_P4_7_2_1_5_Formule_7_11_Berekenen_N_Rk_p(EN2_P4_7_2_1_5_Formule_7_11_Bepalen_k_2(0), Ah, 25),
                170087.8, 0.1);
    EXPECT_EQ(EN2_P4_7_2_1_5_Berekenen_A_h_rond(20, 20), 0.0);
}

}  // namespace

namespace {

// Blow-out of the head of 35 on M20 at c1 = 100 in cracked C25/30: 8.7 x 100 x sqrt(647.953) x 5
// = 8.7 x 100 x 25.4549 x 5 = 110,729 N.
// Concrete edge of an anchor d 20, lf 100 at c1 100, cracked C25/30: alpha = 0.1, beta =
// 0.1 x 0.2^0.2 = 0.072478; V0 = 1.7 x 20^0.1 x 100^0.072478 x 5 x 100^1.5
// = 1.7 x 1.34928 x 1.39623 x 5 x 1000 = 16,013.2 N.
TEST(En1992_4Staal, BlowOutAndConcreteEdge) {
    const double Ah = EN2_P4_7_2_1_5_Berekenen_A_h_rond(35, 20);
    EXPECT_NEAR(EN2_P4_7_2_1_8_Berekenen_N_0_Rk_cb(EN2_P4_7_2_1_8_Bepalen_k_5(1), 100, Ah, 25), 110728.9, 0.1);
    EXPECT_DOUBLE_EQ(EN2_P4_7_2_1_8_Bepalen_k_5(0), 12.2);
    const double a = EN2_P4_7_2_2_5_Berekenen_alpha(100, 100), b = EN2_P4_7_2_2_5_Berekenen_beta(20, 100);
    EXPECT_NEAR(a, 0.1, 1e-12);
    EXPECT_NEAR(b, 0.0724780, 1e-7);
    EXPECT_NEAR(EN2_P4_7_2_2_5_Berekenen_V_0_Rk_c(EN2_P4_7_2_2_5_Bepalen_k_9(1), 20, a, 100, b, 25, 100), 16013.2, 0.1);
    EXPECT_DOUBLE_EQ(EN2_P4_7_2_2_5_Bepalen_k_9(0), 2.4);
    EXPECT_EQ(EN2_P4_7_2_2_5_Berekenen_V_0_Rk_c(1.7, 20, a, 100, b, 25, 0), 0.0);
}

}  // namespace
