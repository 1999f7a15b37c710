// EN 1992-4: the formulas of an anchor group near edges, against hand computations.
#include <cmath>

#include "krbet_test.h"

namespace {

class AnkerGroep : public krtest::Test {};

// Table 4.1 with gamma_inst 1.0: gamma_c 1.5 (persistent) and 1.2 (accidental); gamma_s 1.15 / 1.0.
TEST_F(AnkerGroep, PartialFactors) {
    EXPECT_EQ(EN2_P4_4_4_2_1_Table_4_1_gamma_Mc(0), 1.5);
    EXPECT_EQ(EN2_P4_4_4_2_1_Table_4_1_gamma_Mp(1), 1.2);
    EXPECT_EQ(EN2_P4_4_4_2_1_Table_4_1_gamma_Msp(0), 1.5);
    EXPECT_EQ(EN2_P4_4_4_2_1_Table_4_1_gamma_Ms_re(0), 1.15);
    EXPECT_EQ(EN2_P4_4_4_2_1_Table_4_1_gamma_Ms_re(1), 1.0);
}

// (7.9): one row 100 from the upper edge of a 400 long member (300 from the lower), sides 150,
// sy 200, hef 200 (ccr,N 300, scr,N 600): three edges lie closer than 300, cmax = 150, smax = 200:
// h'ef = max(200 x 150/300, 200 x 200/600) = 100; with the lower edge also at 300 and the sides at
// 300 only one edge is close: h'ef = hef.
TEST_F(AnkerGroep, ReducedEmbedmentNearThreeEdges) {
    const double d[1] = {100};
    EXPECT_NEAR(EN2_P4_7_2_1_4_Formule_7_9_Berekenen_h_prime_ef(100, nullptr, 300, 150, 200, 300, 600, 200, 400, d, 1, 1),
                100.0, 1e-12);
    EXPECT_NEAR(EN2_P4_7_2_1_4_Formule_7_9_Berekenen_h_prime_ef(100, nullptr, 300, 300, 200, 300, 600, 200, 400, d, 1, 1),
                200.0, 1e-12);
    // (7.3) of that row with c'cr,N = 150, s'cr,N = 300: (100 + 150) x (2 x 150 + 200) = 125,000.
    EXPECT_NEAR(EN2_P4_7_2_1_4_Formule_7_3_Berekenen_A_c_N(100, nullptr, 300, 150, 200, 150, 300, 400, d, 1, 1),
                125000.0, 1e-9);
    EXPECT_NEAR(EN2_P4_7_2_1_4_Formule_7_4_Berekenen_c_min(100, 300, 150, 400, d, 1, 1), 100.0, 1e-12);
}

// Blow-out (7.2.1.8) of two anchors 200 apart, 80 from the edge (<= 0.5 x 200), sides 150, a round
// head 50 on a 20 anchor (Ah 1649.34), cracked C25/30, h - hef = 600: N0Rk,cb = 8.7 x 80 x
// sqrt(1649.34) x 5 = 141,329.8 N; A0c,Nb = (4 x 80)^2 = 102,400 (7.27); Ac,Nb = (150 + 200 + 150) x
// (160 + 160) = 160,000; psi_s,Nb = 0.7 + 0.3 x 150/160 = 0.98125 (7.28); psi_g,Nb = sqrt 2 +
// (1 - sqrt 2) 200/320 = 1.15533 (7.29); NRk,cb = 250,345.4 N (7.25). At c1 = 101 it does not apply.
TEST_F(AnkerGroep, BlowOutNearAnEdge) {
    const double s[1] = {200};
    const double Ah = EN2_P4_7_2_1_5_Berekenen_A_h_rond(50, 20);
    const double N0 = EN2_P4_7_2_1_8_Berekenen_N_0_Rk_cb(EN2_P4_7_2_1_8_Bepalen_k_5(1), 80, Ah, 25);
    EXPECT_NEAR(N0, 141329.8, 0.1);
    const double A0 = EN2_P4_7_2_1_8_Formule_7_27_Berekenen_A_0_c_Nb(80);
    const double Ac = EN2_P4_7_2_1_8_Berekenen_A_c_Nb(80, 150, s, 150, 800, 200, 2, 2);
    EXPECT_NEAR(A0, 102400.0, 1e-9);
    EXPECT_NEAR(Ac, 160000.0, 1e-9);
    const double ps = EN2_P4_7_2_1_8_Formule_7_28_Berekenen_psi_s_Nb(80, 150, 150, 2, 2);
    const double pg = EN2_P4_7_2_1_8_Formule_7_29_Berekenen_psi_g_Nb(80, s, 2, 2);
    EXPECT_NEAR(ps, 0.98125, 1e-12);
    EXPECT_NEAR(pg, 1.15533, 1e-5);
    uint8_t geldt = 1;
    EXPECT_NEAR(EN2_P4_7_2_1_8_Formule_7_25_Berekenen_N_Rk_cb(80, 200, N0, Ac, A0, ps, pg, 1.0, &geldt), 250345.4, 0.2);
    EXPECT_EQ(geldt, 1);
    EXPECT_EQ(EN2_P4_7_2_1_8_Formule_7_25_Berekenen_N_Rk_cb(101, 200, N0, Ac, A0, ps, pg, 1.0, &geldt), 0.0);
    EXPECT_EQ(geldt, 0);
}

// 7.2.2.5(8): c1 200 in a member 250 thick with sides 250 (both <= 1.5 x 200): c'1 = max(250/1.5,
// 250/1.5, 200/3) = 166.667. (7.24): h 800, hmin 400, hef 200, c 300: (800/400)^(2/3) = 1.5874 above
// the limit ((200 + 450)/400)^(2/3) = 1.38219. (7.48) at 90 degrees: sqrt(1 / 0.25) = 2.
TEST_F(AnkerGroep, NarrowMemberSplittingDepthAndShearAngle) {
    EXPECT_NEAR(EN2_P4_7_2_2_5_Bepalen_c_prime_1(200, 250, 200, 250), 166.6667, 1e-4);
    EXPECT_NEAR(EN2_P4_7_2_2_5_Bepalen_c_prime_1(200, 400, 200, 250), 200.0, 1e-12);
    EXPECT_NEAR(EN2_P4_7_2_1_7_Formule_7_24_Berekenen_psi_h_sp(800, 400, 200, 300), 1.38219, 1e-5);
    EXPECT_NEAR(EN2_P4_7_2_2_5_Formule_7_48_Berekenen_psi_alpha_V(90), 2.0, 1e-9);
    EXPECT_NEAR(EN2_P4_7_2_2_5_Formule_7_42_Bepalen_l_f(20, 300), 240.0, 1e-12);
    EXPECT_NEAR(EN2_P4_7_2_2_5_Formule_7_42_Bepalen_l_f(30, 400), 300.0, 1e-12);
}

}  // namespace
