// Snow on roofs and rain water of the loads library: the stored cases of the load suite under
// the variants it runs (2 and 4) and hand computations of a duopitch roof and of ponding.
#include <cmath>

#include "krtest.h"
#include "plat_krbel_belasting.h"
#include "plat_krbel_lasten.h"
#include "plat_krlib.h"
#include "suite_vergelijk.h"

namespace {

using krbeltest::SuiteGelijk;
using RoofSnowTest = krtest::Test;
using RainWaterTest = krtest::Test;

TEST_F(RoofSnowTest, StoredShapeCoefficientsPerPitch) {
    struct Helling {
        double alpha, mu;
    } hellingen[] = {
        {-90, 0.8},    {-16, 0.8}, {-8, 0.8},    {-0.1, 0.8},       {0, 0.8},   {0.2, 0.8},   {1.5, 0.8},
        {12, 0.8},     {12.25, 0.8}, {18.5, 0.8}, {30, 0.8},        {30.1, 0.797}, {31, 0.773}, {42, 0.48},
        {52, 0.2133},  {55.5, 0.12}, {58, 0.0533}, {59.9, 0.002667}, {60, 0.0}, {60.01, 0.0}, {60.5, 0.0},
        {123.45, 0.0}, {230, 0.0},  {260, 0.0},   {360, 0.0},
    };
    for (int16_t variant : {2, 4}) {
        KRLIB_SetNormLast(variant);
        for (const Helling& h : hellingen) {
            double c1 = -1, c2 = -1;
            EXPECT_TRUE(SuiteGelijk(h.mu, KRBEL_SneeuwPlatEnEenzijdig(h.alpha, &c1), 0.001)) << h.alpha;
            EXPECT_TRUE(SuiteGelijk(h.mu, c1, 0.001)) << h.alpha;
            c1 = -1;
            EXPECT_TRUE(SuiteGelijk(h.mu, KRBEL_SneeuwZadeldak(h.alpha, &c1, &c2), 0.001)) << h.alpha;
            EXPECT_TRUE(SuiteGelijk(h.mu, c1, 0.001) && SuiteGelijk(h.mu, c2, 0.001)) << h.alpha;
        }
    }
    struct Tabel {
        double alpha, mu;
    } tabel[] = {{29, 0.8}, {40, 0.533}, {61, 0.0}};
    for (const Tabel& t : tabel) {
        double c1 = -1, c2 = -1, m = -1;
        EN1_P13_T5_2_Mu1_Mu2(t.alpha, &c1, &c2);
        EN1_P13_T5_2(t.alpha, &m);
        EXPECT_TRUE(SuiteGelijk(t.mu, c1, 0.001) && SuiteGelijk(t.mu, c2, 0.001) && SuiteGelijk(t.mu, m, 0.001))
            << t.alpha;
    }
}

TEST_F(RoofSnowTest, StoredLineLoadsSlopeClassesAndExposure) {
    KRLIB_SetNormLast(2);
    EXPECT_TRUE(SuiteGelijk(0.972, KRBEL_SneeuwBerekenQLast(0.9, 0.8, 1.0, 2.25, 0.6), 0.001));
    KRLIB_SetNormLast(4);
    EXPECT_TRUE(SuiteGelijk(0.479, KRBEL_SneeuwBerekenQLast(1.1, 1.0, 0.95, 0.611, 0.75), 0.001));
    for (int16_t variant : {2, 4}) {
        KRLIB_SetNormLast(variant);
        EXPECT_DOUBLE_EQ(NA1_P13_7_4_cw_max(), 4.0);
        struct Klasse {
            double hoek;
            int32_t klasse;
        } klassen[] = {{-89.99, -1}, {-2.01, -1}, {-1.99, 0}, {0.0, 0}, {1.99, 0}, {2.01, 1}, {89.99, 1}};
        for (const Klasse& k : klassen) EXPECT_EQ(KRBEL_Sneeuw_BepaalHelling(k.hoek), k.klasse) << k.hoek;
        EXPECT_DOUBLE_EQ(KRBEL_SneeuwAfglijdenEnOpwaaien_Cmax_hoek(), 15.0);
        EXPECT_DOUBLE_EQ(EN1_P13_7_4_Cmax_hoek(), 15.0);
        EXPECT_DOUBLE_EQ(EN1_P13_5_2_h7(TRUE, 0.8), 0.8);
        EXPECT_DOUBLE_EQ(EN1_P13_5_2_h7(FALSE, 0.8), 1.0);
        EXPECT_DOUBLE_EQ(KRBEL_SneeuwAangeblazen(TRUE, 0.8, 0.6), 0.8);
        EXPECT_DOUBLE_EQ(KRBEL_SneeuwAangeblazen(FALSE, 0.8, 0.6), 1.0);
    }
    KRLIB_SetNormLast(3);
    EXPECT_DOUBLE_EQ(NA1_P13_7_4_cw_max(), 2.0);
}

TEST_F(RoofSnowTest, DuopitchRoofOfThirtyDegrees) {
    // Dutch annex: sk = 0.7 kN/m2; Table 5.2 at 30 degrees mu1 = 0.8. Undrifted (Figure 5.3 case i):
    // s = mu1 ce ct sk = 0.8 * 1 * 1 * 0.7 = 0.56 kN/m2 on both faces; drifted (cases ii, iii):
    // 0.5 mu1 = 0.4 on one face, 0.28 kN/m2, with 0.56 on the other. Purlins at 1.2 m:
    // 0.56 * 1.2 = 0.672 and 0.28 * 1.2 = 0.336 kN/m.
    KRLIB_SetNormLast(2);
    double sk = 0, sn = 0, psi = 0, c1 = 0, c2 = 0;
    EXPECT_TRUE(KRBEL_SneeuwBelastingOpGrond(50.0, 0, 0.0, 0.0, 6.0, &sk, &sn, &psi));
    EXPECT_DOUBLE_EQ(sk, 0.7);
    EXPECT_NEAR(sn, 0.7, 1e-5);
    const double mu1 = KRBEL_SneeuwZadeldak(30.0, &c1, &c2);
    EXPECT_DOUBLE_EQ(mu1, 0.8);
    EXPECT_NEAR(KRBEL_SneeuwBerekenQLast(mu1, 1.0, 1.0, 1.2, sk), 0.672, 1e-9);
    EXPECT_NEAR(KRBEL_SneeuwBerekenQLast(0.5 * c2, 1.0, 1.0, 1.2, sk), 0.336, 1e-9);
}

TEST_F(RainWaterTest, StoredDutchAnnexCases) {
    for (int16_t variant : {2, 4}) {
        KRLIB_SetNormLast(variant);
        EXPECT_FLOAT_EQ(KRBEL_WaterAccumulatie_GrensHoek(), 5.0f);
        EXPECT_DOUBLE_EQ(NA1_P13_7_2_h2(), 1.3);
        EXPECT_DOUBLE_EQ(KRBEL_BepaalMateriaalFactorVoorRegenwaterIteratie(TRUE), 1.3);
        EXPECT_DOUBLE_EQ(KRBEL_BepaalMateriaalFactorVoorRegenwaterIteratie(FALSE), 1.3);
        struct Overloop {
            float A, b, i, d;
        } overlopen[] = {
            {75.0f, 0.35f, 1.25f, 29.09f}, {1.0f, 0.0011f, 1.1e-8f, 0.000325f}, {0.0f, 0.0011f, 1.1e-8f, 0.0f},
            {2.0f, 12.5f, 2.75f, 0.405f},
        };
        for (const Overloop& o : overlopen)
            EXPECT_TRUE(SuiteGelijk(o.d, NA1_P13_7_2_h5(o.A, o.b, o.i), 0.001)) << o.A << " " << o.b;
        struct Veld {
            double gemiddeld, alpha, c1, c2;
        } velden[] = {
            {0.0, 0.0, 0.8, 0.8},        {10.0, 30.0, 0.8, 1.067},    {20.0, 30.01, 0.8, 1.333},
            {30.0, 40.0, 0.533, 1.6},    {30.01, 50.0, 0.2667, 1.6},  {59.99, 59.99, 0.0002667, 1.6},
            {60.0, 60.0, 0.0, 0.0},
        };
        for (const Veld& v : velden) {
            double c1 = -1, c2 = -1;
            EN1_P13_7_2_h7_8(v.gemiddeld, v.alpha, &c1, &c2);
            EXPECT_TRUE(SuiteGelijk(v.c1, c1, 0.001) && SuiteGelijk(v.c2, c2, 0.001)) << v.gemiddeld << " " << v.alpha;
        }
    }
}

TEST_F(RainWaterTest, StoredRainIntensities) {
    KRLIB_SetNormLast(2);
    struct Regen {
        int32_t jaren;
        double i;
    } regens[] = {{0, 2.15e-5}, {1, 2.15e-5},  {5, 2.696e-5}, {9, 3.24e-5},  {15, 4.06e-5},
                  {25, 4.33e-5}, {35, 4.6e-5}, {50, 5.0e-5},  {80, 5.37e-5}, {100, 5.61e-5}};
    for (const Regen& r : regens) {
        EXPECT_TRUE(SuiteGelijk(r.i, NA1_P13_7_2_h4(r.jaren), 0.001)) << r.jaren;
        EXPECT_TRUE(SuiteGelijk(r.i, KRBEL_WaterAccumulatie_RegenIntensiteit(r.jaren), 0.001)) << r.jaren;
    }
    // Beyond 100 years on the last slope: 5.61e-5 + 20 * 0.0122e-5 = 5.854e-5.
    EXPECT_NEAR(NA1_P13_7_2_h4(120), 5.854e-5, 1e-10);
    KRLIB_SetNormLast(4);
    EXPECT_TRUE(SuiteGelijk(5.0e-5, NA1_P13_7_2_h4(100), 0.001));
    for (int32_t t : {0, 15, 100}) EXPECT_FLOAT_EQ(KRBEL_WaterAccumulatie_RegenIntensiteit(t), 1.0f);
    KRLIB_SetNormLast(1);
    EXPECT_FLOAT_EQ(KRBEL_WaterAccumulatie_RegenIntensiteit(15), 4.7e-5f);
}

TEST_F(RainWaterTest, PondingOfAPurlin) {
    // Purlin 71 x 171 at 0.6 m, span 4 m, E 7000 N/mm2 = 7e6 kN/m2, I = 71 * 171^3 / 12 =
    // 29584582 mm4 = 2.9584582e-5 m4, factor 1.3, water 10 kN/m3:
    // n = pi^4 E I / (1.3 * 10 * 0.6 * 4^4) = 97.40909 * 207.0921 / 1996.8 = 10.10249;
    // amplification n / (n - 1) = 1.109860.
    // Overflow 0.3 m wide draining 50 m2 at i_r 5.0e-5 m/s (50 years):
    // d_nd = 0.7 (50 * 5e-5 / 0.3)^(2/3) = 0.7 * 0.0411035 = 0.0287725 m; with the upstand of 100 mm
    // h_w = 0.1287725 m, q_rep = 0.6 * 10 * 0.1287725 = 0.772635 kN/m, amplified 0.857517 kN/m.
    const double I = 71.0 * 171.0 * 171.0 * 171.0 / 12.0 / 1e12;
    const double n = NA1_P13_7_Kritieke_Stijfheidsfactor_n(0.6, 10.0, 7e6, I, 4.0, 1.3);
    EXPECT_NEAR(n, 10.10249, 1e-5);
    const double d = KRBEL_WaterAccumulatie_Bepaal_d_nd(50.0, 0.3, 1.0, 5.0e-5);
    EXPECT_NEAR(d, 0.0287725, 1e-6);
    const double q = NA1_P13_7_1_h1_qrep_water_frm_7_1(0.6, 10.0, 0.1 + d, 100.0);
    EXPECT_NEAR(q, 0.772635, 1e-5);
    EXPECT_NEAR(q * n / (n - 1.0), 0.857517, 1e-5);
    // A stiff member holds no extra depth; one that cannot (n <= 1) fills up to the height of its
    // span at the pitch: 4 m * tan 2 degrees = 0.139684 m.
    EXPECT_DOUBLE_EQ(NA1_P13_7_Bepaal_dhw2(2.0, 0.0, 4000.0, n), 0.0);
    EXPECT_NEAR(NA1_P13_7_Bepaal_dhw2(2.0, 0.0, 4000.0, 0.8), 0.139684, 1e-6);
    // No overflow width: an unbounded head; no span: no stiffness factor.
    EXPECT_FLOAT_EQ(NA1_P13_7_2_h5(50.0f, 0.0f, 5.0e-5f), 9999.0f);
    EXPECT_EQ(NA1_P13_7_Kritieke_Stijfheidsfactor_n(0.6, 10.0, 7e6, I, 0.0, 1.3), 0.0);
}

}  // namespace
