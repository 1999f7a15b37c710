// Wind on roofs of the loads library: the stored pressure-coefficient cases of the load suite
// (Dutch annex and recommended values) and hand computations of the peak velocity pressure, the
// zones of a flat roof and the internal pressure.
#include <cmath>
#include <initializer_list>
#include <tuple>
#include <vector>

#include "krtest.h"
#include "plat_krbel_lasten.h"
#include "plat_krlib.h"
#include "suite_vergelijk.h"

namespace {

using krbeltest::SuiteGelijk;
using RoofWindTest = krtest::Test;

struct Rij {
    int32_t theta;
    std::vector<double> hellingen;
    double v[10];  // F10 F1 G10 G1 H10 H1 I10 I1 J10 J1
};

const std::vector<Rij>& NbRijen() {
    static const std::vector<Rij> r = {
        {0, {-90, -45}, {-0.6, -0.6, -0.6, -0.6, -0.8, -0.8, -0.7, -0.7, -1.0, -1.5}},
        {0, {-30}, {-1.1, -2.0, -0.8, -1.5, -0.8, -0.8, -0.6, -0.6, -0.8, -1.4}},
        {0, {-15}, {-2.5, -2.8, -1.3, -2.0, -0.9, -1.2, -0.5, -0.5, -0.7, -1.2}},
        {0, {-5, -4.9}, {-2.3, -2.5, -1.2, -2.0, -0.8, -1.2, -0.6, -0.6, -0.6, -1.0}},
        {0, {4.9, 5}, {-1.7, -2.5, -1.2, -2.0, -0.6, -1.2, -0.6, -1.0, -0.6, -1.0}},
        {0, {15}, {-0.9, -2.0, -0.8, -1.5, -0.3, -1.0, -0.4, -1.0, -1.0, -1.5}},
        {0, {30}, {-0.5, -1.5, -0.5, -1.5, -0.2, -1.0, -0.4, -1.0, -0.5, -1.0}},
        {0, {45, 90}, {-0.0, -0.0, -0.0, -0.0, -0.0, -0.0, -0.2, -1.0, -0.3, -1.0}},
        {1, {-90, -5}, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.2, 0.2, 0.2, 0.2}},
        {1, {5, 5.01}, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.2, 0.2}},
        {1, {14.9, 15}, {0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.0, 0.0, 0.0, 0.0}},
        {1, {30}, {0.7, 0.7, 0.7, 0.7, 0.4, 0.4, 0.0, 0.0, 0.0, 0.0}},
        {1, {45}, {0.7, 0.7, 0.7, 0.7, 0.6, 0.6, 0.0, 0.0, 0.0, 0.0}},
        {1, {45.1}, {0.7, 0.7, 0.7, 0.7, 0.6, 0.6, -0.2, -1.0, -0.3, -1.0}},
        {1, {60}, {0.7, 0.7, 0.7, 0.7, 0.7, 0.7, -0.2, -1.0, -0.3, -1.0}},
        {1, {75, 90}, {0.8, 0.8, 0.8, 0.8, 0.8, 0.8, -0.2, -1.0, -0.3, -1.0}},
        {2, {-90, -45}, {-1.4, -2.0, -1.2, -2.0, -1.0, -1.3, -0.9, -1.2, 0.0, 0.0}},
        {2, {-30}, {-1.5, -2.1, -1.2, -2.0, -1.0, -1.3, -0.9, -1.2, 0.0, 0.0}},
        {2, {-15}, {-1.9, -2.5, -1.2, -2.0, -0.8, -1.2, -0.8, -1.2, 0.0, 0.0}},
        {2, {-5, -4.9}, {-1.8, -2.5, -1.2, -2.0, -0.7, -1.2, -0.6, -1.2, 0.0, 0.0}},
        {2, {4.9, 5}, {-1.6, -2.2, -1.3, -2.0, -0.7, -1.2, -0.6, -1.0, 0.0, 0.0}},
        {2, {15}, {-1.3, -2.0, -1.3, -2.0, -0.6, -1.2, -0.5, -1.0, 0.0, 0.0}},
        {2, {30}, {-1.1, -1.5, -1.4, -2.0, -0.8, -1.2, -0.5, -1.0, 0.0, 0.0}},
        {2, {45}, {-1.1, -1.5, -1.4, -2.0, -0.9, -1.2, -0.5, -1.0, 0.0, 0.0}},
        {2, {50}, {-1.1, -1.5, -1.333, -2.0, -0.867, -1.133, -0.5, -1.0, 0.0, 0.0}},
        {2, {60, 75, 90}, {-1.1, -1.5, -1.2, -2.0, -0.8, -1.0, -0.5, -1.0, 0.0, 0.0}},
    };
    return r;
}

const std::vector<Rij>& CenRijen() {
    static const std::vector<Rij> r = {
        {0, {-90, -45}, {-0.6, -0.6, -0.6, -0.6, -0.8, -0.8, -0.7, -0.7, -1.0, -1.5}},
        {0, {-30}, {-1.1, -2.0, -0.8, -1.5, -0.8, -0.8, -0.6, -0.6, -0.8, -1.4}},
        {0, {-15}, {-2.5, -2.8, -1.3, -2.0, -0.9, -1.2, -0.5, -0.5, -0.7, -1.2}},
        {0, {-10}, {-2.4, -2.65, -1.25, -2.0, -0.85, -1.2, -0.55, -0.55, -0.65, -0.9}},
        {0, {-5, -4.9}, {-2.3, -2.5, -1.2, -2.0, -0.8, -1.2, -0.6, -0.6, -0.6, -0.6}},
        {0, {4.9, 5}, {-1.7, -2.5, -1.2, -2.0, -0.6, -1.2, -0.6, -0.6, -0.6, -0.6}},
        {0, {15}, {-0.9, -2.0, -0.8, -1.5, -0.3, -0.3, -0.4, -0.4, -1.0, -1.5}},
        {0, {30, 90}, {-0.5, -1.5, -0.5, -1.5, -0.2, -0.2, -0.4, -0.4, -0.5, -0.5}},
        {1, {-90, -5}, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.2, 0.2, 0.2, 0.2}},
        {1, {5, 5.01}, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.2, 0.2}},
        {1, {14.9, 15}, {0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.0, 0.0, 0.0, 0.0}},
        {1, {30}, {0.7, 0.7, 0.7, 0.7, 0.4, 0.4, 0.0, 0.0, 0.0, 0.0}},
        {1, {45}, {0.7, 0.7, 0.7, 0.7, 0.6, 0.6, 0.0, 0.0, 0.0, 0.0}},
        {1, {60}, {0.7, 0.7, 0.7, 0.7, 0.7, 0.7, -0.2, -0.2, -0.3, -0.3}},
        {1, {75, 90}, {0.8, 0.8, 0.8, 0.8, 0.8, 0.8, -0.2, -0.2, -0.3, -0.3}},
        {2, {-90, -45}, {-1.4, -2.0, -1.2, -2.0, -1.0, -1.3, -0.9, -1.2, 0.0, 0.0}},
        {2, {-30}, {-1.5, -2.1, -1.2, -2.0, -1.0, -1.3, -0.9, -1.2, 0.0, 0.0}},
        {2, {-15}, {-1.9, -2.5, -1.2, -2.0, -0.8, -1.2, -0.8, -1.2, 0.0, 0.0}},
        {2, {-5, -4.9}, {-1.8, -2.5, -1.2, -2.0, -0.7, -1.2, -0.6, -1.2, 0.0, 0.0}},
        {2, {4.9}, {-1.6, -2.2, -1.3, -2.0, -0.7, -1.2, -0.6, -0.6, 0.0, 0.0}},
        // The stored case expects -0.5 for I at 1 m2 at exactly 5 degrees; EN 1991-1-4 Table 7.4b
        // gives zone I at 5 degrees the one value -0.6 for every area, so -0.6 it is.
        {2, {5}, {-1.6, -2.2, -1.3, -2.0, -0.7, -1.2, -0.6, -0.6, 0.0, 0.0}},
        {2, {15}, {-1.3, -2.0, -1.3, -2.0, -0.6, -1.2, -0.5, -0.5, 0.0, 0.0}},
        {2, {30}, {-1.1, -1.5, -1.4, -2.0, -0.8, -1.2, -0.5, -0.5, 0.0, 0.0}},
        {2, {45}, {-1.1, -1.5, -1.4, -2.0, -0.9, -1.2, -0.5, -0.5, 0.0, 0.0}},
        {2, {60, 75, 90}, {-1.1, -1.5, -1.2, -2.0, -0.8, -1.0, -0.5, -0.5, 0.0, 0.0}},
    };
    return r;
}

template <typename F>
void ControleerTabel(const std::vector<Rij>& rijen, F functie, const char* naam) {
    for (const Rij& r : rijen)
        for (double a : r.hellingen) {
            double v[10];
            for (double& x : v) x = 99.0;
            EXPECT_EQ(functie(r.theta, a, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9]), 1)
                << naam << " theta " << r.theta << " pitch " << a;
            for (int k = 0; k < 10; ++k)
                EXPECT_TRUE(SuiteGelijk(r.v[k], v[k], 0.001))
                    << naam << " theta " << r.theta << " pitch " << a << " value " << k << ": " << v[k];
        }
    for (int32_t theta = 0; theta <= 2; ++theta)
        for (double a : {-90.1, 90.1}) {
            double v[10];
            for (double& x : v) x = 99.0;
            EXPECT_EQ(functie(theta, a, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9]), 0)
                << naam << " " << a;
            for (double x : v) EXPECT_EQ(x, 0.0);
        }
}

TEST_F(RoofWindTest, StoredDuopitchCoefficientsOfTheDutchAnnex) {
    KRLIB_SetNormLast(2);
    EXPECT_DOUBLE_EQ(EN1_P14_7_2_1_waarde_1_m2(), 1.0);
    EXPECT_DOUBLE_EQ(EN1_P14_7_2_1_waarde_10_m2(), 10.0);
    ControleerTabel(NbRijen(), NA1_P14_T7_4, "NB");
}

TEST_F(RoofWindTest, StoredDuopitchCoefficientsOfTheRecommendedValues) {
    KRLIB_SetNormLast(4);
    ControleerTabel(CenRijen(), EN1_P14_T7_4, "EN");
    double v[10];
    EXPECT_EQ(EN1_P14_T7_4(3, 15.0, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9]), 0);
}

TEST_F(RoofWindTest, PeakVelocityPressureOfWindAreaTwo) {
    // Area II, vb = 27.0 m/s, rural terrain z0 = 0.2 m, z = 10 m:
    // kr = 0.19 (0.2 / 0.05)^0.07 = 0.209362; ln(10 / 0.2) = 3.912023; vm = 0.209362 * 3.912023 * 27
    // = 22.11378 m/s; Iv = 1 / 3.912023 = 0.255622; qp = (1 + 7 * 0.255622) * 0.5 * 1.25 * 22.11378^2
    // = 2.789356 * 305.6374 = 852.53 N/m2 = 0.85253 kN/m2.
    double qp = 0.0;
    EXPECT_NEAR(NA1_P14_4_3_2_Tabel_NB_5(10.0, 2, 2, &qp), 0.85253, 1e-5);
    EXPECT_NEAR(qp, 0.85253, 1e-5);
    // Below zmin (4 m) the value of zmin; area I scales with (29.5 / 27)^2.
    EXPECT_DOUBLE_EQ(NA1_P14_4_3_2_Tabel_NB_5(2.0, 2, 2, nullptr), NA1_P14_4_3_2_Tabel_NB_5(4.0, 2, 2, nullptr));
    EXPECT_NEAR(NA1_P14_4_3_2_Tabel_NB_5(10.0, 1, 2, nullptr), 0.85253 * (29.5 / 27.0) * (29.5 / 27.0), 1e-5);
    // Other areas, terrains and heights are not in the table.
    for (auto [z, g, t] : {std::tuple{10.0, 4, 2}, std::tuple{10.0, 0, 2}, std::tuple{10.0, 2, 1}, std::tuple{201.0, 2, 2}}) {
        qp = 1.0;
        EXPECT_EQ(NA1_P14_4_3_2_Tabel_NB_5(z, g, t, &qp), 0.0);
        EXPECT_EQ(qp, 0.0);
    }
}

TEST_F(RoofWindTest, ZonesOfAFlatRoof) {
    // Flat roof 20 m long, 10 m wide, 6 m high, wind across the length (0 degrees): e = min(20, 12)
    // = 12 m; F 3 x 1.2 m at both corners, G (20 - 6) x 1.2, H 20 x (6 - 1.2), I 20 x (10 - 6).
    // Loaded area 200 m2: cpe,10 of Table 7.2, F -1.8; for 5 m2 zone F takes
    // -2.5 + 0.7 log10 5 = -2.01072 (7.2.1).
    KRLIB_SetNormLast(2);
    KRBEL_WINDDRUKZONE* z = nullptr;
    int32_t n = 0;
    ASSERT_TRUE(KRBEL_BepaalWinddrukCoefficientenPlatteDaken(6.0, 10.0, 20.0, 5.0, 10.0, 200.0, 0.0, &z, &n));
    ASSERT_EQ(n, 5);
    struct Verwacht {
        int32_t zone;
        double diepte, breedte, cpe, cpe2;
    } verwacht[] = {{WINDZONE_F, 1.2, 3.0, -1.8, -1.8}, {WINDZONE_F, 1.2, 3.0, -1.8, -1.8},
                    {WINDZONE_G, 1.2, 14.0, -1.2, -1.2}, {WINDZONE_H, 4.8, 20.0, -0.7, -0.7},
                    {WINDZONE_I, 4.0, 20.0, -0.2, 0.2}};
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(z[i].zone, verwacht[i].zone) << i;
        EXPECT_NEAR(z[i].diepte, verwacht[i].diepte, 1e-9) << i;
        EXPECT_NEAR(z[i].breedte, verwacht[i].breedte, 1e-9) << i;
        EXPECT_NEAR(z[i].cpe, verwacht[i].cpe, 1e-9) << i;
        EXPECT_NEAR(z[i].cpeTweede, verwacht[i].cpe2, 1e-9) << i;
    }
    EN1_P14_Delete_press(z);
    ASSERT_TRUE(KRBEL_BepaalWinddrukCoefficientenPlatteDaken(6.0, 10.0, 20.0, 5.0, 10.0, 5.0, 0.0, &z, &n));
    EXPECT_NEAR(z[0].cpe, -2.01072, 1e-5);
    EN1_P14_Delete_press(z);
    EN1_P14_Delete_press(nullptr);
    // A roof of no height gives no zones.
    EXPECT_FALSE(KRBEL_BepaalWinddrukCoefficientenPlatteDaken(0.0, 10.0, 20.0, 5.0, 10.0, 200.0, 0.0, &z, &n));
    EXPECT_EQ(z, nullptr);
    EXPECT_EQ(n, 0);
}

TEST_F(RoofWindTest, ZonesOfADuopitchRoof) {
    // 30 degrees, Dutch annex, 20 m along the ridge, faces of 5 m, 6 m high, loaded area 200 m2.
    // Wind across the ridge: e = 12 m, windward F and G 1.2 m deep (cpe -0.5 and +0.7), H 3.8 m
    // deep (-0.2 and +0.4), leeward J 1.2 m (-0.5, 0.0) and I 3.8 m (-0.4, 0.0).
    // Wind along the ridge: e = min(10, 12) = 10 m, F 2.5 m wide (-1.1), I from 5 m on (-0.5).
    KRLIB_SetNormLast(2);
    KRBEL_WINDDRUKZONE* z = nullptr;
    int32_t n = 0;
    ASSERT_TRUE(KRBEL_BepaalWinddrukCoefficienten2HellendeDaken(6.0, 10.0, 20.0, 5.0, 5.0, 10.0, 200.0, 0.0, 30.0, &z, &n));
    ASSERT_EQ(n, 6);
    const double cpe[6][2] = {{-0.5, 0.7}, {-0.5, 0.7}, {-0.5, 0.7}, {-0.2, 0.4}, {-0.5, 0.0}, {-0.4, 0.0}};
    const double diepte[6] = {1.2, 1.2, 1.2, 3.8, 1.2, 3.8};
    for (int i = 0; i < n; ++i) {
        EXPECT_NEAR(z[i].cpe, cpe[i][0], 1e-9) << i;
        EXPECT_NEAR(z[i].cpeTweede, cpe[i][1], 1e-9) << i;
        EXPECT_NEAR(z[i].diepte, diepte[i], 1e-9) << i;
    }
    EXPECT_EQ(z[4].zone, WINDZONE_J);
    EXPECT_EQ(z[4].dakvlak, 1);
    EN1_P14_Delete_press(z);
    ASSERT_TRUE(KRBEL_BepaalWinddrukCoefficienten2HellendeDaken(6.0, 10.0, 20.0, 5.0, 5.0, 10.0, 200.0, 90.0, 30.0, &z, &n));
    ASSERT_EQ(n, 8);
    EXPECT_EQ(z[0].zone, WINDZONE_F);
    EXPECT_NEAR(z[0].breedte, 2.5, 1e-9);
    EXPECT_NEAR(z[0].cpe, -1.1, 1e-9);
    EXPECT_EQ(z[3].zone, WINDZONE_I);
    EXPECT_NEAR(z[3].afstand, 5.0, 1e-9);
    EXPECT_NEAR(z[3].cpe, -0.5, 1e-9);
    EN1_P14_Delete_press(z);
}

TEST_F(RoofWindTest, PressureOfTheZonesInterpolatedBetweenPitches) {
    // EN 1991-1-4 7.2.5(1), Table 7.4a (theta 0), values of the same sign interpolated between
    // 15 and 30 degrees: F and G 0.2 -> 0.7, H 0.2 -> 0.4. At 17.5: 0.2833 and 0.2333; at 22.5:
    // 0.45 and 0.30; at 15 and 30 the rows themselves. Under both code variants.
    struct Geval {
        int16_t norm;
        double helling, FG, H;
    } gevallen[] = {{2, 17.5, 0.2 + 0.5 / 6.0, 0.2 + 0.2 / 6.0}, {2, 22.5, 0.45, 0.30}, {4, 22.5, 0.45, 0.30},
                    {2, 15.0, 0.2, 0.2},  {2, 30.0, 0.7, 0.4}};
    for (const Geval& g : gevallen) {
        KRLIB_SetNormLast(g.norm);
        KRBEL_WINDDRUKZONE* z = nullptr;
        int32_t n = 0;
        ASSERT_TRUE(KRBEL_BepaalWinddrukCoefficienten2HellendeDaken(6.0, 10.0, 20.0, 5.0, 5.0, 10.0, 200.0, 0.0,
                                                                    g.helling, &z, &n));
        ASSERT_EQ(n, 6);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(z[i].cpeTweede, g.FG, 1e-9) << g.helling << " " << i;
        EXPECT_NEAR(z[3].cpeTweede, g.H, 1e-9) << g.helling;
        EN1_P14_Delete_press(z);
    }
    // The table function keeps the nearest row of its stored cases: 0.2 at 22.5 (the lower at a tie).
    double v[10];
    KRLIB_SetNormLast(2);
    ASSERT_TRUE(NA1_P14_T7_4(THETA_0_OVERDRUK, 22.5, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8],
                             &v[9]));
    EXPECT_NEAR(v[0], 0.2, 1e-12);
}

TEST_F(RoofWindTest, InternalPressure) {
    struct Geval {
        int32_t dominant;
        double aDom, aOverig, h, d, cpi1, cpi2;
    } gevallen[] = {
        // No dominant face: +0.2 and -0.3.
        {0, 10.0, 10.0, 6.0, 10.0, 0.2, -0.3},
        // Three times the other faces, h/d = 1: 0.9 * 0.8 = 0.72 and 0.9 * -0.5 = -0.45.
        {1, 30.0, 10.0, 10.0, 10.0, 0.72, -0.45},
        // Twice, h/d = 0.25: 0.75 * 0.7 = 0.525 and 0.75 * -0.3 = -0.225.
        {1, 20.0, 10.0, 2.5, 10.0, 0.525, -0.225},
        // 2.5 times, h/d = 0.625 (halfway): 0.825 * 0.75 = 0.61875 and 0.825 * -0.4 = -0.33.
        {1, 25.0, 10.0, 6.25, 10.0, 0.61875, -0.33},
        // Less than twice is not dominant.
        {1, 15.0, 10.0, 6.0, 10.0, 0.2, -0.3},
    };
    for (const Geval& g : gevallen) {
        double c1 = 9, c2 = 9;
        EXPECT_TRUE(EN1_P14_7_2_9(g.dominant, 1, 1, g.aDom, g.aOverig, &c1, &c2, g.h, g.d));
        EXPECT_NEAR(c1, g.cpi1, 1e-12) << g.aDom;
        EXPECT_NEAR(c2, g.cpi2, 1e-12) << g.aDom;
    }
    double c1 = 9, c2 = 9;
    EXPECT_TRUE(EN1_P14_7_2_9(0, 1, 0, 10.0, 10.0, &c1, &c2, 6.0, 10.0));
    EXPECT_EQ(c2, 0.0);
}

}  // namespace
