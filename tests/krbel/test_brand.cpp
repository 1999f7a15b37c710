// The fire part of the loads library against the stored self-test cases of the load suite.
#include <gtest/gtest.h>

#include <cmath>

#include "plat_krbel.h"

namespace {

// The tolerance is a fraction of the expected value: 1021.8 at 0.001 allows a difference of about
// 1.02. The added 1e-12 leaves room for rounding when the expected value is 0.
void ExpectRel(double actual, double expected, double tol) {
    EXPECT_LE(std::fabs(actual - expected), std::fabs(expected) * tol + 1e-12) << actual << " vs " << expected;
}

// The first argument is the time in minutes, the second the curve number. Curve 1 at 100 minutes
// gives 20 + 345 log10(8 x 100 + 1) = 1021.8, the same value as in the table of nominal curves
// below.
TEST(KrbelBrand, CurvesByNumberAtTheStoredTimes) {
    ExpectRel(KRBEL_Brand_Bep_TempOpTijd_BijBrandkromme(100, 1), 1021.8, 0.001);
    ExpectRel(KRBEL_Brand_Bep_TempOpTijd_BijBrandkromme(150, 2), 680.0, 0.001);
    ExpectRel(KRBEL_Brand_Bep_TempOpTijd_BijBrandkromme(200, 3), 1100.0, 0.001);
    ExpectRel(KRBEL_Brand_Bep_TempOpTijd_BijBrandkromme(90, 4), 1300.0, 0.001);
    // No curve: no fire.
    EXPECT_DOUBLE_EQ(KRBEL_Brand_Bep_TempOpTijd_BijBrandkromme(60, 0), 20.0);
    // A number past the last curve answers as 0 does, with the 20 degrees of the surroundings.
    EXPECT_DOUBLE_EQ(KRBEL_Brand_Bep_TempOpTijd_BijBrandkromme(60, 5), 20.0);
}

TEST(KrbelBrand, ConvectionAndArticlePerCurve) {
    // Both lists are indexed by curve number, so their order matters; entry 0 stands for no curve.
    const double alpha[] = {0.0, 25.0, 25.0, 50.0, 50.0};
    const int32_t artikel[] = {0, 37211, 37212, 37213, 37214};
    for (int32_t k = 0; k <= 4; ++k) {
        EXPECT_DOUBLE_EQ(KRBEL_Brand_WarmteCoeffConvectie(k), alpha[k]) << k;
        EXPECT_EQ(KRBEL_GetArtikelBrandKromme(k), artikel[k]) << k;
    }
    // The functions per article must agree with the list above: 25 for curves 1 and 2, 50 for 3
    // and 4.
    EXPECT_DOUBLE_EQ(EN1_P12_3_2_1_h2(), 25.0);
    EXPECT_DOUBLE_EQ(EN1_P12_3_2_2_h2(), 25.0);
    EXPECT_DOUBLE_EQ(EN1_P12_3_2_3_h2(), 50.0);
    EXPECT_DOUBLE_EQ(NA1_P12_3_2_4_alpha_c(), 50.0);
}

TEST(KrbelBrand, NominalCurvesFollowTheCurveTable) {
    struct Rij {
        double t, standaard, buiten, koolwaterstof;
    };
    // All three curves start at 20. The second levels off at 680 and the third at 1100, while the
    // first keeps rising.
    const Rij rijen[] = {
        {0, 20.0, 20.0, 20.0},         {10, 678.4, 661.5, 1033.9},    {20, 781.4, 679.2, 1087.6},
        {30, 841.8, 680.0, 1097.7},    {40, 884.7, 680.0, 1099.6},    {50, 918.1, 680.0, 1099.9},
        {100, 1021.8, 680.0, 1100.0},  {150, 1082.4, 680.0, 1100.0},  {200, 1125.5, 680.0, 1100.0},
        {300, 1186.2, 680.0, 1100.0},  {400, 1229.3, 680.0, 1100.0},
    };
    for (const Rij& r : rijen) {
        SCOPED_TRACE(r.t);
        ExpectRel(EN1_P12_3_2_1_h1_frm_3_4(r.t), r.standaard, 0.001);
        ExpectRel(EN1_P12_3_2_2_h1_frm_3_5(r.t), r.buiten, 0.001);
        ExpectRel(EN1_P12_3_2_3_h1_frm_3_6(r.t), r.koolwaterstof, 0.001);
    }
}

TEST(KrbelBrand, TunnelCurveRisesToItsPeakAndFallsBack) {
    // The rows between the corner points check linear interpolation: at 40 minutes, between 1300
    // at 30 and 1350 at 60, 1300 + 50 x 10 / 30 = 1316.7. From 120 minutes on the value stays
    // 1200.
    const double tabel[][2] = {{0, 20.0},     {2, 600.0},    {3, 890.0},    {4, 1015.0},   {5, 1140.0},
                               {10, 1200.0},  {20, 1250.0},  {30, 1300.0},  {40, 1316.7},  {50, 1333.3},
                               {60, 1350.0},  {90, 1300.0},  {105, 1250.0}, {120, 1200.0}, {150, 1200.0},
                               {200, 1200.0}, {300, 1200.0}, {360, 1200.0}, {400, 1200.0}};
    for (const auto& p : tabel) ExpectRel(NA1_P12_3_2_4_figuur_NB_1(p[0]), p[1], 0.001);
}

TEST(KrbelBrand, NetHeatFluxOfItsTwoParts) {
    struct Rij {
        double gas, oppervlak, convectief, straling, netto;
    };
    // First row: the convective part is 25 x (96.5 - 20) = 1912.5 against the stored 1913.4. The
    // temperatures are rounded to a tenth, which is why the tolerance here is 1% and not 0.1%.
    const Rij rijen[] = {{96.5, 20.0, 1913.4, 447.6, 2361.1},
                         {214.7, 21.8, 4822.6, 1945.3, 6767.9},
                         {494.1, 90.7, 10085.7, 13047.5, 23133.2},
                         {715.4, 502.1, 5333.6, 23557.4, 28891.0},
                         {940.1, 932.5, 189.6, 2129.7, 2319.3}};
    for (const Rij& r : rijen) {
        SCOPED_TRACE(r.gas);
        ExpectRel(EN1_P12_3_1_h3_h_net_c(25.0, r.gas, r.oppervlak), r.convectief, 0.01);
        ExpectRel(EN1_P12_3_1_h6_h_net_r(1.0, 0.7, 1.0, r.gas, r.oppervlak), r.straling, 0.01);
        // The sum is taken from the stored parts, not the computed ones, so a wrong part does not
        // also show up here.
        ExpectRel(EN1_P12_3_1_h2_h_net(r.convectief, r.straling), r.netto, 0.01);
    }
    EXPECT_DOUBLE_EQ(EN1_P12_3_1_h7_Phi(), 1.0);
}

}  // namespace
