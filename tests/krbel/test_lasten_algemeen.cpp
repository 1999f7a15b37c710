// General functions of the loads library: the stored cases of the load suite (categories,
// unit weights, usages of members, crack-width types, member angles, interpolation) and hand
// computations of the factors of a beam on two supports and of the EN 1990 6.5.3 combinations.
#include "krtest.h"
#include "plat_krbel.h"
#include "plat_krbel_belasting.h"
#include "plat_krbel_lasten.h"
#include "plat_krlib.h"
#include "suite_vergelijk.h"

namespace {

using krbeltest::SuiteGelijk;
using GeneralLoadsTest = krtest::Test;

TEST_F(GeneralLoadsTest, StoredConstantsOfTheSuite) {
    for (int16_t variant : {2, 4}) {
        KRLIB_SetNormLast(variant);
        EXPECT_EQ(KRBEL_Check_EN2006(), 1);
        EXPECT_EQ(EN0_GetDefaultReferentiePeriode(), 50);
        float eind = 0, bij = 0;
        EXPECT_EQ(KRBEL_VertVerplEisen(2, &eind, &bij), 1);
        EXPECT_TRUE(SuiteGelijk(variant == 2 ? 0.004 : 0.002, eind, 0.001)) << variant;
        EXPECT_TRUE(SuiteGelijk(variant == 2 ? 0.003 : 0.002, bij, 0.001)) << variant;
    }
}

TEST_F(GeneralLoadsTest, StoredBuildingAreaCategories) {
    struct Geval {
        int16_t staaf;
        int32_t gebruik, bgt;
        int16_t cat;
    } gevallen[] = {
        {0, 0, 2, 0},  {1, 1, 2, 0},  {2, 4, 2, 1},  {3, 8, 2, 2},  {3, 21, 2, 3},  {2, 10, 2, 4},
        {1, 10, 2, 4}, {1, 13, 2, 5}, {2, 14, 2, 6}, {3, 15, 2, 7}, {3, 17, 2, 8},  {2, 0, 2, 0},
        {4, 0, -1, 0}, {6, 0, -1, 12}, {8, 0, -1, 8}, {9, 0, -1, 1}, {-999, 0, -1, 0},
    };
    for (int16_t variant : {2, 4}) {
        KRLIB_SetNormLast(variant);
        for (const Geval& g : gevallen)
            EXPECT_EQ(EN1_P11_GetBuildingAreaCategory(g.staaf, g.gebruik, g.bgt), g.cat)
                << g.staaf << " " << g.gebruik << " " << g.bgt;
    }
    // Action categories: 5 to 10 wind, 11 and 12 snow, the others category A.
    const int16_t verwacht[16] = {0, 0, 0, 0, 0, 12, 12, 12, 12, 12, 12, 11, 11, 0, 0, 0};
    for (int32_t a = 0; a < 16; ++a) EXPECT_EQ(EN1_GetCategoryOfLoadCase(a), verwacht[a]) << a;
}

TEST_F(GeneralLoadsTest, StoredUnitWeightsOfTableA1) {
    struct Geval {
        int16_t mat;
        BOOL gewapend;
        double gewicht;
    } gevallen[] = {{2, FALSE, 24.0}, {2, TRUE, 25.0}, {11, FALSE, 20.0}, {11, FALSE, 20.0}, {1, FALSE, 0.0}};
    for (const Geval& g : gevallen)
        EXPECT_TRUE(SuiteGelijk(g.gewicht, EN1_P11_Bijlage_A_Tabel_A1(g.mat, g.gewapend), 0.001)) << g.mat;
}

TEST_F(GeneralLoadsTest, StoredUsagesOfMembersPerBuildingCategory) {
    struct Geval {
        int16_t cat, staaf;
        int32_t gebruikNl, gebruikCen, status;
    } gevallen[] = {
        {16, 0, 0, 0, 0},   {16, 2, 3, 3, 0},   {16, 3, 3, 3, 0},   {2, 1, 9, 9, 0},    {3, 1, 21, 21, 0},
        {1, 1, 4, 4, 0},    {5, 1, 13, 13, 0},  {0, 1, 1, 1, 0},    {4, 1, 10, 10, 0},  {6, 1, 14, 14, 0},
        {7, 1, 15, 15, 0},  {8, 1, 17, 16, 0},  {16, 1, 0, 0, 1},   {16, 4, 19, 19, 0}, {16, 5, 19, 19, 0},
        {16, 6, 19, 19, 0}, {16, 7, 17, 17, 0}, {16, 8, 17, 17, 0}, {16, 9, 20, 20, 0}, {16, 10, 0, 0, 2},
    };
    for (int16_t variant : {2, 4}) {
        KRLIB_SetNormLast(variant);
        for (const Geval& g : gevallen) {
            int32_t gebruik = -1;
            EXPECT_EQ(KRBEL_BepaalEurocodeStaafGebruiksfunktie(g.cat, g.staaf, &gebruik), g.status) << g.cat << " " << g.staaf;
            EXPECT_EQ(gebruik, variant == 2 ? g.gebruikNl : g.gebruikCen) << g.cat << " " << g.staaf;
        }
    }
}

TEST_F(GeneralLoadsTest, StoredCrackWidthAndEnvelopeTypes) {
    struct Geval {
        int16_t variant;
        int32_t scheur;
    } gevallen[] = {{0, 8}, {1, 2}, {2, 8}, {3, 3}, {4, 3}};
    for (const Geval& g : gevallen) {
        KRLIB_SetNormLast(g.variant);
        EXPECT_EQ(KRBEL_ScheurvormingsCombinatie(), g.scheur) << g.variant;
        for (int32_t t = -1; t <= 10; ++t) EXPECT_EQ(KRBEL_IsScheurvormingsCombinatie(t), t == g.scheur) << t;
    }
    // Envelopes: every type of the variant but the instantaneous deflection (4 and 7).
    for (int32_t t = -1; t <= 10; ++t) {
        EXPECT_EQ(KRBEL_IsCombinatieMetMogelijkeOmhullende(1, t), t >= 1 && t <= 3) << t;
        for (int16_t v : {2, 3, 4})
            EXPECT_EQ(KRBEL_IsCombinatieMetMogelijkeOmhullende(v, t), t >= 1 && t <= 8 && t != 7) << v << " " << t;
        EXPECT_FALSE(KRBEL_IsCombinatieMetMogelijkeOmhullende(0, t));
    }
}

TEST_F(GeneralLoadsTest, StoredMemberAnglesAndInterpolation) {
    struct Hoek {
        double xb, yb, xe, ye, hoek;
    } hoeken[] = {
        {0.0007, 0.022, 0.08, 0.101, 44.891}, {0.0, 39.0, 0.0, 26.0, -90.0}, {180.0, 12.0, 225.0, 2.0, -12.529},
        {-3.0, -16.0, -7.0, -61.0, 264.92},   {0.0, 230.0, 0.0, 500.0, 90.0}, {227.0, 80.0, 115.0, 16.0, 209.745},
        {-50.0, 70.0, 51.0, 53.0, -9.554},    {0.0, 15.0, 0.0, 23.0, 90.0},
    };
    for (const Hoek& h : hoeken)
        EXPECT_TRUE(SuiteGelijk(h.hoek, KRBEL_stf_hoek_xy(h.xb, h.yb, h.xe, h.ye), 0.001)) << h.hoek;
    struct Lijn {
        double x1, x2, y1, y2, x, y;
        BOOL ok;
    } lijnen[] = {
        {0.37, 0.46, 1.26, 2.06, 4.0, 33.527, TRUE}, {1.0, 1.0, 12.0, 1.28, 5.7, 12.0, FALSE},
        {50.0, 40.0, 30.0, 10.0, 7.5, -55.0, TRUE},  {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, FALSE},
        {-0.001, 2.0, 0.001, -2.02, 0.0, -1.0e-5, TRUE}, {1.23, -4.5, -8.72, 15.03, -17.0, 66.841, TRUE},
    };
    for (const Lijn& l : lijnen) {
        double y = -1.0;
        EXPECT_EQ(KRBEL_Interpolatie(l.x1, l.x2, l.y1, l.y2, l.x, &y), l.ok) << l.y;
        EXPECT_TRUE(SuiteGelijk(l.y, y, 0.001)) << l.y << " got " << y;
    }
}

TEST_F(GeneralLoadsTest, FactorsOfABeamOnTwoSupports) {
    // (6.10a) gammaG G + gammaQ psi0 Q against (6.10b) xi gammaG G + gammaQ Q:
    // Dutch annex, RC2: G 10, Q 0: 13.5 > 12.0, (6.10a): 1.35 and 1.5; G 0, Q 10: 1.5 * 0.4 * 10 = 6
    // < 15, (6.10b): 8/9 * 1.35 = 1.2 and 1.5; G 10, Q 10: 13.5 + 6 = 19.5 < 12 + 15 = 27: 1.2.
    // Recommended values, RC3 (KFI 1.1): 1.485 and 1.65 for (6.10a), 1.15 * 1.1 = 1.265 for (6.10b).
    // NEN 6702, class 1: 1.35 G alone against 1.2 G + 1.2 Q.
    struct Geval {
        int16_t variant;
        int32_t klasse;
        double G, Q;
        float gG, gQ;
    } gevallen[] = {
        {2, 2, 10, 0, 1.35f, 1.5f}, {2, 2, 0, 10, 1.2f, 1.5f},     {2, 2, 10, 10, 1.2f, 1.5f},
        {4, 3, 10, 0, 1.485f, 1.65f}, {4, 3, 0, 10, 1.265f, 1.65f}, {1, 1, 10, 0, 1.35f, 1.2f},
        {1, 1, 0, 10, 1.2f, 1.2f},
    };
    for (const Geval& g : gevallen) {
        KRLIB_SetNormLast(g.variant);
        float gG = 1.0f, gQ = 1.0f;
        EXPECT_TRUE(KRBEL_BepaalBelastingFactorenLiggerOpTweeSteunpunten(g.klasse, g.G, g.Q, &gG, &gQ));
        EXPECT_NEAR(gG, g.gG, 1e-5) << g.variant << " " << g.klasse << " " << g.G << " " << g.Q;
        EXPECT_NEAR(gQ, g.gQ, 1e-5) << g.variant << " " << g.klasse;
    }
    // Class 4 (typed factors) and unknown classes leave the outputs alone.
    KRLIB_SetNormLast(2);
    for (int32_t k : {0, 4}) {
        float gG = 1.0f, gQ = 1.0f;
        EXPECT_FALSE(KRBEL_BepaalBelastingFactorenLiggerOpTweeSteunpunten(k, 10, 0, &gG, &gQ));
        EXPECT_EQ(gG, 1.0f);
        EXPECT_EQ(gQ, 1.0f);
    }
}

TEST_F(GeneralLoadsTest, ReliabilityClassConversion) {
    struct Geval {
        int16_t naar, van;
        int32_t klasse, uit;
        BOOL ok;
    } gevallen[] = {
        {2, 4, 1, 1, TRUE}, {4, 2, 3, 3, TRUE}, {2, 1, 3, 2, TRUE}, {2, 1, 2, 1, TRUE},
        {1, 2, 1, 2, TRUE}, {1, 4, 2, 3, TRUE}, {2, 1, 4, 4, TRUE}, {2, 4, 5, 0, FALSE}, {2, 0, 1, 0, FALSE},
    };
    for (const Geval& g : gevallen) {
        KRLIB_SetNormLast(g.naar);
        int32_t uit = -1;
        EXPECT_EQ(KRBEL_ConversieBetrouwbaarheidsklasses(g.van, g.klasse, &uit), g.ok) << g.van << " " << g.klasse;
        EXPECT_EQ(uit, g.uit) << g.van << " " << g.klasse;
    }
}

TEST_F(GeneralLoadsTest, ServiceabilityCombinations) {
    // G 4, leading Q1 10 (psi 0.5), accompanying Q 6 with psi0 0.7, psi2 0.3:
    // characteristic 4 + 10 + 0.7 * 6 = 18.2; frequent 4 + 0.5 * 10 + 0.3 * 6 = 10.8; with a second
    // permanent value 1 and P 2: 4 + 1 + 2 + 0.5 * 10 + 0.3 * 6 = 13.8.
    EXPECT_DOUBLE_EQ(EN0_6_5_3(1, 1, 0.0, 10.0, 0.5, 1, 4.0, 6.0, 0.7, 0.3), 18.2);
    EXPECT_DOUBLE_EQ(EN0_6_5_3(2, 1, 0.0, 10.0, 0.5, 1, 4.0, 6.0, 0.7, 0.3), 10.8);
    EXPECT_DOUBLE_EQ(EN0_6_5_3(3, 2, 2.0, 10.0, 0.5, 1, 4.0, 1.0, 6.0, 0.7, 0.3), 13.8);
    // The joist floor's call: w_G 3 and psi 0.4 times w_q 5: 3 + 2 = 5; the permanent case alone: 3.
    EXPECT_DOUBLE_EQ(EN0_6_5_3(2, 1, 0.0, 5.0, 0.4, 0, 3.0), 5.0);
    EXPECT_DOUBLE_EQ(EN0_6_5_3(2, 1, 0.0, 3.0, 0.0, 0, 3.0), 3.0);
    EXPECT_EQ(EN0_6_5_3(4, 1, 0.0, 1.0, 1.0, 0, 1.0), 0.0);
    // (6.15b) of the deflection pages: 1.0 * 2 + 1.0 * 1.1 * 5 = 7.5; with one pair (0.3, 10): 10.5.
    EXPECT_NEAR(EN0_6_5_3_h2_b_Comb_Freq_6_15B(1.0f, 2.0f, 1.0f, 1.1f, 5.0f, 0), 7.5, 1e-6);
    EXPECT_NEAR(EN0_6_5_3_h2_b_Comb_Freq_6_15B(1.0f, 2.0f, 1.0f, 1.1f, 5.0f, 1, 0.3, 10.0), 10.5, 1e-6);
    EXPECT_NEAR(EN0_6_5_3_h2_b_Comb_Freq_6_15B(1.0f, 2.0f, 0.0f, 0.0f, 0.0f, 0, 0.0, 0.0), 2.0, 1e-6);
}

TEST_F(GeneralLoadsTest, ImposedLoadsOfFloorsAndRoofs) {
    KRLIB_SetNormLast(2);
    double qk = 0, Qk = 0, Qd = 0, zijde = 0;
    // Dutch annex: floors of category A 1.75 kN/m2 and 3 kN; the accessible roof takes them too.
    for (int32_t g : {GEBR_EN_A_VLOER, GEBR_EN_I_NB}) {
        EXPECT_TRUE(NA1_P11_6_3_1_2_Tabel_6_2(g, &qk, &Qk, &zijde));
        EXPECT_DOUBLE_EQ(qk, -1.75);
        EXPECT_DOUBLE_EQ(Qk, -3.0);
        EXPECT_DOUBLE_EQ(zijde, 0.1);
    }
    EXPECT_FALSE(NA1_P11_6_3_1_2_Tabel_6_2(GEBR_EN_H, &qk, &Qk, &zijde));
    EXPECT_EQ(qk, 0.0);
    // Roofs H (NEN-EN 1991-1-1/NB Table 6.10): 1.0 below 15 degrees, 4 - 0.2 alpha from 15 to 20
    // (0.5 at 17.5), 0 from 20 on; Qk 1.5 kN.
    struct Dak {
        float alpha;
        double qk;
    } daken[] = {{0.0f, 1.0f}, {14.9f, 1.0}, {15.0f, 1.0}, {17.5f, 0.5}, {20.0f, 0.0}, {25.0f, 0.0}, {75.0f, 0.0}};
    for (const Dak& d : daken) {
        EXPECT_TRUE(NA1_P11_6_3_4_1_Tabel_6_10(GEBR_EN_H, d.alpha, &qk, &Qk, &Qd));
        EXPECT_NEAR(qk, -d.qk, 1e-9) << d.alpha;
        EXPECT_DOUBLE_EQ(Qk, -1.5);
        EXPECT_DOUBLE_EQ(Qd, -1.5);
    }
    double p0 = 1, p1 = 1, p2 = 1;
    EXPECT_TRUE(NA1_P11_6_3_4_1_Tabel_6_10_psi(GEBR_EN_I, &p0, &p1, &p2));
    EXPECT_EQ(p0 + p1 + p2, 0.0);
    // Recommended values: 0.4 kN/m2 and 1.0 kN.
    EXPECT_TRUE(EN1_P11_T6_10(25.0, &qk, &Qk));
    EXPECT_DOUBLE_EQ(qk, -0.4);
    EXPECT_DOUBLE_EQ(Qk, -1.0);
    EXPECT_FLOAT_EQ(NA1_P11_2_2(0.0f, 1, 0), 3.0f);
}

}  // namespace
