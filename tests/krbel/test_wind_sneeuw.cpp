// Wind, snow and imposed-load factors of the loads library: the stored cases of the load suite and
// hand computations of the Eurocode formulas with the Dutch annex values.
#include <cmath>

#include "krtest.h"
#include "plat_krbel_belasting.h"
#include "plat_krlib.h"

namespace {

using WindFactorsTest = krtest::Test;
using SnowTest = krtest::Test;
using ImposedTest = krtest::Test;

// The tolerance is a fraction of the expected value: 0.7 with tol 0.001 may be off by 0.0007. The
// added 1e-12 leaves room for rounding when the expected value is zero.
void ExpectRel(double actual, double expected, double tol, const char* what) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * tol + 1e-12) << what;
}

// Variant 2 knows the areas 1 to 3 and refuses 0 and 4. Variant 4 accepts area 0 but returns a vb0
// of zero, so there a TRUE result does not mean that a wind speed was found.
TEST_F(WindFactorsTest, StoredCasesPerWindAreaAndVariant) {
    struct Geval {
        int16_t variant;
        int32_t gebied;
        double richting;
        int32_t maand;
        double w[6];  // vb0, calt, cdir, ctem, K, n
        BOOL ok;
    } gevallen[] = {
        {2, 1, 15.0, 8, {29.5, 1.0, 1.0, 1.0, 0.2, 0.5}, TRUE},
        {2, 2, 355.0, 12, {27.0, 1.0, 1.0, 1.0, 0.234, 0.5}, TRUE},
        {2, 3, 180.0, 5, {24.5, 1.0, 1.0, 1.0, 0.281, 0.5}, TRUE},
        {2, 0, 0.0, 0, {0, 0, 0, 0, 0, 0}, FALSE},
        {2, 4, 19.0, 6, {0, 0, 0, 0, 0, 0}, FALSE},
        {4, 0, 0.0, 0, {0.0, 1.0, 1.0, 1.0, 0.2, 0.5}, TRUE},
    };
    for (const Geval& g : gevallen) {
        KRLIB_SetNormLast(g.variant);
        // The start value -1 occurs in no row, so the zeros of the refused areas show that the
        // function clears its outputs before it returns FALSE.
        double w[6] = {-1, -1, -1, -1, -1, -1};
        EXPECT_EQ(KRBEL_BepaalWindfactoren(g.gebied, g.richting, g.maand, &w[0], &w[1], &w[2], &w[3], &w[4], &w[5]), g.ok);
        for (int i = 0; i < 6; ++i)
            EXPECT_NEAR(w[i], g.w[i], 0.001 * g.w[i]) << "variant " << g.variant << " area " << g.gebied << " value " << i;
    }
}

TEST_F(WindFactorsTest, TerrainFactorsPerCategory) {
    // kr = 0.19 (z0 / 0.05)^0.07 (EN 1991-1-4 (4.5)); z0 and zmin of Table 4.1:
    // 0: 0.19 * 0.06^0.07 = 0.19 * exp(0.07 * -2.81341) = 0.15604
    // I: 0.19 * 0.2^0.07 = 0.16976; II: 0.19; III: 0.19 * 6^0.07 = 0.21539; IV: 0.19 * 20^0.07 = 0.23433
    struct Geval {
        int32_t cat;
        double kr, z0, zmin;
    } gevallen[] = {
        {0, 0.15604, 0.003, 1.0}, {1, 0.16976, 0.01, 1.0}, {2, 0.19, 0.05, 2.0},
        {3, 0.21539, 0.3, 5.0},   {4, 0.23433, 1.0, 10.0}, {5, 0.19, 0.05, 2.0},
    };
    // Category 5 is accepted and gives the same values as category 2. The tolerance on kr is wider
    // than on z0 and zmin because the hand values of kr are rounded to five decimals.
    for (const Geval& g : gevallen) {
        double kr = 0, z0 = 0, zmin = 0, zmax = 0;
        EXPECT_TRUE(KRBEL_BepaalTerreinFactoren(g.cat, &kr, &z0, &zmin, &zmax));
        ExpectRel(kr, g.kr, 1e-4, "kr");
        ExpectRel(z0, g.z0, 1e-9, "z0");
        ExpectRel(zmin, g.zmin, 1e-9, "zmin");
        EXPECT_DOUBLE_EQ(zmax, 200.0);
    }
    // The outputs start at 1 so that the zero sum below shows they were cleared. Category 6 is the
    // first one above the accepted range.
    double kr = 1, z0 = 1, zmin = 1, zmax = 1;
    EXPECT_FALSE(KRBEL_BepaalTerreinFactoren(6, &kr, &z0, &zmin, &zmax));
    EXPECT_EQ(kr + z0 + zmin + zmax, 0.0);
    // A refused category must also cope with null outputs, so the clearing has to check each
    // pointer before it writes.
    EXPECT_FALSE(KRBEL_BepaalTerreinFactoren(-1, nullptr, nullptr, nullptr, nullptr));
}

TEST_F(WindFactorsTest, DutchAnnexUsesTerrainCategoriesZeroTwoAndThree) {
    // Indexed by category. Category 5 is FALSE here although KRBEL_BepaalTerreinFactoren accepts
    // it; the two functions answer different questions and their ranges must not be merged.
    const BOOL verwacht[7] = {TRUE, FALSE, TRUE, TRUE, FALSE, FALSE, FALSE};
    for (int32_t c = 0; c < 7; ++c) EXPECT_EQ(NA1_P14_4_3_2_Tabel_4_1_Terreintypes(c), verwacht[c]) << c;
}

TEST_F(WindFactorsTest, ProbabilityFactor) {
    // (4.2) with the denominator 1 - K ln(-ln 0.98) = 1 + 3.901939 K:
    // T 10, K 0.2: ((1 + 0.2 * 2.250367) / 1.780388)^0.5 = (1.450073 / 1.780388)^0.5 = 0.90248
    // T 100, K 0.234: ((1 + 0.234 * 4.600149) / 1.913054)^0.5 = 1.04183
    // T 2, K 0.281: ((1 + 0.281 * 0.366513) / 2.096445)^0.5 = 0.72534
    ExpectRel(KRBEL_BepaalProbabiliteitsfactor(29.5, 10.0, 0.2, 0.5), 0.90248, 1e-5, "T 10");
    ExpectRel(KRBEL_BepaalProbabiliteitsfactor(27.0, 100.0, 0.234, 0.5), 1.04183, 1e-5, "T 100");
    ExpectRel(KRBEL_BepaalProbabiliteitsfactor(24.5, 2.0, 0.281, 0.5), 0.72534, 1e-5, "T 2");
    // At 50 years 1 - 1/T is 0.98, which makes the numerator equal to the denominator. The factor
    // is then 1 by construction, hence the much tighter tolerance.
    ExpectRel(KRBEL_BepaalProbabiliteitsfactor(29.5, 50.0, 0.2, 0.5), 1.0, 1e-12, "T 50");
    // At T = 1 the formula needs ln 0 and at T = 0 it divides by zero. Both return 0 instead of an
    // infinity or a NaN.
    EXPECT_EQ(KRBEL_BepaalProbabiliteitsfactor(29.5, 1.0, 0.2, 0.5), 0.0);
    EXPECT_EQ(KRBEL_BepaalProbabiliteitsfactor(29.5, 0.0, 0.2, 0.5), 0.0);
}

TEST_F(WindFactorsTest, InternalPressureCoefficients) {
    // Three wind directions with two values each: the even index takes the positive coefficient,
    // the odd index the negative one. When the openings give a single coefficient, it goes into
    // the slot of its sign and the other slot is 0.
    float cpi[6];
    // Without openings: +0.2 and -0.3 for every direction (7.2.9(6) note 2).
    ASSERT_TRUE(KRBEL_BepaalInterneWinddrukCoefficienten(0, 0, 1, nullptr, cpi, 0.0, 0.0));
    for (int r = 0; r < 3; ++r) {
        EXPECT_FLOAT_EQ(cpi[2 * r], 0.2f);
        EXPECT_FLOAT_EQ(cpi[2 * r + 1], -0.3f);
    }
    // Openings only in the left face, h/d = 5 / 20 = 0.25: wind from the left mu 0 -> +0.35;
    // lengthwise and from the right mu 1 -> -0.3.
    const double links[4] = {10, 0, 0, 0};
    // mu is the share of the opening area in the faces under suction: 0 / 10 = 0 for wind from the
    // left, 10 / 10 = 1 otherwise. The curve for h/d 0.25 falls from 0.35 at mu 0.33 to 0.35 -
    // 0.65 = -0.3 at mu 0.90 and is level outside that range, so mu 0 and 1 take its end values.
    ASSERT_TRUE(KRBEL_BepaalInterneWinddrukCoefficienten(0, 0, 0, links, cpi, 5.0, 20.0));
    const float v1[6] = {0.35f, 0.0f, 0.0f, -0.3f, 0.0f, -0.3f};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(cpi[i], v1[i], 1e-6) << i;
    // Equal openings in all four faces, mu = 6 / 8 = 0.75; h/d = 10 / 10 = 1:
    // 0.35 - 0.85 * (0.75 - 0.33) / 0.62 = -0.225806; h/d = 6.25 / 10 = 0.625, halfway between
    // the curves: (0.35 - 0.65 * 0.42 / 0.57 + -0.225806) / 2 = (-0.128947 - 0.225806) / 2 = -0.177377.
    const double gelijk[4] = {2, 2, 2, 2};
    ASSERT_TRUE(KRBEL_BepaalInterneWinddrukCoefficienten(0, 0, 0, gelijk, cpi, 10.0, 10.0));
    // With four equal faces, three of the four count towards mu whichever way the wind blows, so
    // the three directions must agree.
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(cpi[2 * r], 0.0f);
        EXPECT_NEAR(cpi[2 * r + 1], -0.225806, 1e-5);
    }
    ASSERT_TRUE(KRBEL_BepaalInterneWinddrukCoefficienten(0, 0, 0, gelijk, cpi, 6.25, 10.0));
    EXPECT_NEAR(cpi[1], -0.177377, 1e-5);
    // Openings asked for but no area: the values without openings.
    const double niets[4] = {0, 0, 0, 0};
    // A total area of zero would make mu 0 / 0; falling back on +0.2 and -0.3 avoids that
    // division.
    ASSERT_TRUE(KRBEL_BepaalInterneWinddrukCoefficienten(0, 0, 0, niets, cpi, 5.0, 20.0));
    EXPECT_FLOAT_EQ(cpi[0], 0.2f);
    // The third argument 1 makes the openings unnecessary, but the result array is still required.
    EXPECT_FALSE(KRBEL_BepaalInterneWinddrukCoefficienten(0, 0, 1, nullptr, nullptr, 0.0, 0.0));
}

TEST_F(WindFactorsTest, DominantFace) {
    struct Geval {
        double o[4];
        // Index of the dominant face, or -1 when there is none.
        int32_t zijde;
    } gevallen[] = {
        {{10, 0, 0, 0}, 0}, {{1, 6, 1, 1}, 1},  // 6 >= 2 * 3
        {{1, 5.9, 1, 1}, -1}, {{0, 0, 3, 1}, 2}, {{0, 1, 0, 2}, 3}, {{0, 0, 0, 0}, -1},
    };
    // A face is dominant when its area is at least twice the sum of the other three. Equality
    // counts: 6 against 3 passes, 5.9 does not, and 2 against 1 gives face 3. Four zeros would
    // satisfy 0 >= 2 * 0, so that case needs its own check to give -1.
    for (const Geval& g : gevallen) EXPECT_EQ(KRBEL_GetDominanteOpeningzijde(g.o), g.zijde);
    EXPECT_EQ(KRBEL_GetDominanteOpeningzijde(nullptr), -1);
}

TEST_F(SnowTest, StoredGroundSnowCases) {
    struct Geval {
        int16_t variant;
        double T, sk, sn, psi;
    } gevallen[] = {
        {1, 0, 0.7, 0.7, 0.0},   {2, 0, 0.7, 0.7, 0.0},      {2, 5, 0.7, 0.359, 0.0},
        {2, 50, 0.7, 0.7, 0.0},  {2, 100, 0.7, 0.7992, 0.0},
    };
    // T = 0 returns the ground load unreduced, as T = 50 does. For T = 5 formula (D.1) with V 0.8
    // gives 0.7 * 0.512568 = 0.3588, within the tolerance of the stored 0.359.
    for (const Geval& g : gevallen) {
        KRLIB_SetNormLast(g.variant);
        // sk goes in as 0 and must come back as 0.7, so under these variants the function supplies
        // the ground load itself. psi starts at -1 because its expected value is 0.
        double sk = 0, sn = 0, psi = -1;
        EXPECT_TRUE(KRBEL_SneeuwBelastingOpGrond(g.T, 0, 0.0, 0.0, 0.0, &sk, &sn, &psi));
        ExpectRel(sk, g.sk, 0.001, "sk");
        ExpectRel(sn, g.sn, 0.001, "sn");
        EXPECT_NEAR(psi, g.psi, 1e-12);
    }
}

TEST_F(SnowTest, RecommendedValuesTakeTheGivenGroundLoad) {
    KRLIB_SetNormLast(4);
    // (D.1), V 0.8, T 5: y = ln(-ln 0.8) + 0.57722 = -0.92272; (1 + 0.8 * 0.779697 * 0.92272)
    // / (1 + 2.5923 * 0.8) = 1.575553 / 3.07384 = 0.512568; sn = 1.2 * 0.512568 = 0.615082.
    double sk = 1.2, sn = 0, psi = 0;
    // Here sk is input as well: the caller's 1.2 is used and handed back unchanged, where variants
    // 1 and 2 fill in 0.7.
    EXPECT_TRUE(KRBEL_SneeuwBelastingOpGrond(5.0, 1, 0.0, 0.0, 0.0, &sk, &sn, &psi));
    EXPECT_DOUBLE_EQ(sk, 1.2);
    ExpectRel(sn, 0.615082, 1e-5, "sn");
    EXPECT_DOUBLE_EQ(psi, 0.5);
    KRLIB_SetNormLast(3);
    // The same arguments are refused under variant 3, so the return value has to be checked before
    // sn is used.
    EXPECT_FALSE(KRBEL_SneeuwBelastingOpGrond(5.0, 1, 0.0, 0.0, 0.0, &sk, &sn, &psi));
}

TEST_F(SnowTest, SnowLoadForAReferencePeriod) {
    // (D.1) with V 0.8 as above: T 15: y = ln(-ln(14/15)) + 0.57722 = -2.673752 + 0.57722 = -2.096532;
    // (1 + 0.8 * 0.779697 * 2.096532) / 3.07384 = 2.307725 / 3.07384 = 0.750763; 0.7 -> 0.525535.
    ExpectRel(KRBEL_BepaalKarakteristiekeSneeuwBelasting(15.0, 0.7), 0.525535, 1e-5, "T 15");
    // The rounded constants 0.57722 and 2.5923 make the ratio at 50 years about 0.999993 instead
    // of exactly 1, so a tolerance much below 1e-5 would fail.
    ExpectRel(KRBEL_BepaalKarakteristiekeSneeuwBelasting(50.0, 0.7), 0.7, 1e-5, "T 50");
    // T = 1 would need ln 0. The load then comes back unreduced, unlike
    // KRBEL_BepaalProbabiliteitsfactor, which returns 0 for such periods.
    EXPECT_DOUBLE_EQ(KRBEL_BepaalKarakteristiekeSneeuwBelasting(1.0, 0.7), 0.7);
    EXPECT_DOUBLE_EQ(KRBEL_BepaalKarakteristiekeSneeuwBelasting(0.0, 0.7), 0.7);
}

TEST_F(ImposedTest, CombinationFactorsOfTheBuildingCategories) {
    struct Geval {
        int16_t cat;
        // psi0, psi1 and psi2 in that order. The two columns differ in psi0 only, for example 0.4
        // against 0.7 for category A.
        double nl[3], cen[3];
    } gevallen[] = {
        {GEBOUWCAT_A, {0.4, 0.5, 0.3}, {0.7, 0.5, 0.3}},      {GEBOUWCAT_B, {0.5, 0.5, 0.3}, {0.7, 0.5, 0.3}},
        {GEBOUWCAT_C, {0.6, 0.7, 0.6}, {0.7, 0.7, 0.6}},      {GEBOUWCAT_D, {0.4, 0.7, 0.6}, {0.7, 0.7, 0.6}},
        {GEBOUWCAT_E, {1.0, 0.9, 0.8}, {1.0, 0.9, 0.8}},      {GEBOUWCAT_F, {0.7, 0.7, 0.6}, {0.7, 0.7, 0.6}},
        {GEBOUWCAT_G, {0.7, 0.5, 0.3}, {0.7, 0.5, 0.3}},      {GEBOUWCAT_H, {0, 0, 0}, {0, 0, 0}},
        {GEBOUWCAT_SNEEUW, {0, 0.2, 0}, {0.5, 0.2, 0}},       {GEBOUWCAT_WIND, {0, 0.2, 0}, {0.6, 0.2, 0}},
        {GEBOUWCAT_TEMPERATUUR, {0, 0.5, 0}, {0.6, 0.5, 0}}, {GEBOUWCAT_PERMANENT, {1, 1, 1}, {1, 1, 1}},
    };
    for (int16_t variant : {2, 4}) {
        KRLIB_SetNormLast(variant);
        for (const Geval& g : gevallen) {
            double p[3] = {-1, -1, -1};
            EXPECT_TRUE(KRBEL_BepaalBelastingReductieFactoren(g.cat, &p[0], &p[1], &p[2]));
            const double* v = variant == 2 ? g.nl : g.cen;
            for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(p[i], v[i]) << "variant " << variant << " cat " << g.cat;
        }
    }
    // Starting from 0, the sum of 3 shows that an unknown category writes 1 into each factor even
    // though it returns FALSE.
    double p[3] = {0, 0, 0};
    EXPECT_FALSE(KRBEL_BepaalBelastingReductieFactoren(99, &p[0], &p[1], &p[2]));
    EXPECT_EQ(p[0] + p[1] + p[2], 3.0);  // unknown: the full value
}

TEST_F(ImposedTest, ReferencePeriodFactorOfTheDutchAnnex) {
    // 1 + (1 - psi0) / 9 ln(t / 50): psi0 0.4, t 15: 1 + 0.066667 * -1.203973 = 0.919735;
    // t 100: 1 + 0.066667 * 0.693147 = 1.046210; psi0 0, t 1: 1 + ln(0.02) / 9 = 0.565331.
    ExpectRel(NA0_Ft(0, 0.4, 15), 0.919735, 1e-6, "15");
    ExpectRel(NA0_Ft(0, 0.4, 100), 1.046210, 1e-6, "100");
    ExpectRel(NA0_Ft(0, 0.0, 1), 0.565331, 1e-6, "1");
    // ln(50 / 50) = 0, so the factor is exactly 1 whatever psi0 is.
    EXPECT_DOUBLE_EQ(NA0_Ft(0, 0.4, 50), 1.0);
    EXPECT_DOUBLE_EQ(NA0_Ft(0, 0.0, 0), NA0_Ft(0, 0.0, 1));  // below a year counts as a year
}

TEST_F(ImposedTest, VariableLoadKinds) {
    EXPECT_FALSE(KRBEL_IsVeranderlijkeBelasting(BGT_GEEN));
    EXPECT_FALSE(KRBEL_IsVeranderlijkeBelasting(BGT_PERMANENT));
    EXPECT_TRUE(KRBEL_IsVeranderlijkeBelasting(BGT_VERANDERLIJK));
    // A kind given as the bare number 22 has to count as variable too.
    EXPECT_TRUE(KRBEL_IsVeranderlijkeBelasting(22));
}

}  // namespace

namespace {

using LoadFactorTest = krtest::Test;

TEST_F(LoadFactorTest, StoredDefaultFactorsOfPermanentAndVariableLoads) {
    // Dutch annex, NEN-EN 1990/NB Table A1.2(B) (RC1 / RC2 / RC3): (6.10a) 1.2 / 1.35 / 1.5, (6.10b)
    // 1.1 / 1.2 / 1.3, gammaQ 1.35 / 1.5 / 1.65, favourable 0.9 (the stored 1.32, 1.08, 1.485 and
    // 1.215 are 1.1 and 0.9 times RC2's); recommended: KFI on 1.35 and 1.5, xi gammaG = 1.15,
    // favourable 1.0; NEN 6702: 1.2 / 1.35 and 1.2, 1.3, 1.5.
    struct Geval {
        int32_t soort, klasse;
        BOOL ongunstig, dominant;
        double v1, v2, v4;  // 0: no case for that variant
    } gevallen[] = {
        {1, 3, FALSE, FALSE, 0.9, 0.9, 1.0},    {1, 3, TRUE, FALSE, 1.2, 1.3, 1.265},  {1, 2, TRUE, FALSE, 0, 1.2, 0},
        {1, 1, TRUE, FALSE, 0, 1.1, 0},         {1, 3, TRUE, TRUE, 1.35, 1.5, 1.485},  {1, 2, TRUE, TRUE, 1.35, 1.35, 1.35},
        {1, 1, TRUE, TRUE, 1.35, 1.2, 1.215},   {2, 3, TRUE, TRUE, 1.5, 1.65, 1.65},   {2, 2, TRUE, TRUE, 1.3, 1.5, 1.5},
        {2, 1, TRUE, TRUE, 1.2, 1.35, 1.35},
    };
    for (int16_t variant : {1, 2, 4}) {
        KRLIB_SetNormLast(variant);
        for (const Geval& g : gevallen) {
            const double verwacht = variant == 1 ? g.v1 : variant == 2 ? g.v2 : g.v4;
            // Skips the combinations without a stored value; a real factor in this table is never
            // zero.
            if (verwacht == 0) continue;
            double f = -1;
            EXPECT_TRUE(KRBEL_BepaalDefaultBelastingFactor(1, g.soort, g.klasse, g.ongunstig, g.dominant, FALSE, FALSE, 0, &f));
            ExpectRel(f, static_cast<float>(verwacht), 0.001, "factor");
        }
    }
    KRLIB_SetNormLast(0);  // no code variant (the Belgian annex has its own table)
    double f = -1;
    EXPECT_FALSE(KRBEL_BepaalDefaultBelastingFactor(1, 1, 3, TRUE, TRUE, FALSE, FALSE, 0, &f));
    EXPECT_EQ(f, 0.0);
    KRLIB_SetNormLast(2);
    // Class 4 is refused under a valid variant, and so is a first argument of 2 with an otherwise
    // accepted combination.
    EXPECT_FALSE(KRBEL_BepaalDefaultBelastingFactor(1, 1, 4, TRUE, TRUE, FALSE, FALSE, 0, &f));
    EXPECT_FALSE(KRBEL_BepaalDefaultBelastingFactor(2, 1, 2, TRUE, TRUE, FALSE, FALSE, 0, &f));
}

TEST_F(LoadFactorTest, KsiAndTheRainWaterMaterialFactor) {
    // The ratio of the two permanent load factors: 1.2 / 1.35 = 8/9 for variant 2 and 1.15 / 1.35
    // = 0.85185 for variants 3 and 4.
    EXPECT_NEAR(NA0_Ksi_direct(2), 0.8888889, 0.001 * 0.8888889);
    EXPECT_NEAR(NA0_Ksi_direct(3), 0.8518519, 0.001 * 0.8518519);
    EXPECT_NEAR(NA0_Ksi_direct(4), 0.8518519, 0.001 * 0.8518519);
    KRLIB_SetNormLast(2);
    // NA0_Ksi takes no argument and follows the variant set just before, so it must agree with
    // NA0_Ksi_direct(2).
    EXPECT_DOUBLE_EQ(NA0_Ksi(), 8.0 / 9.0);
    for (int16_t variant : {2, 4}) {
        KRLIB_SetNormLast(variant);
        EXPECT_DOUBLE_EQ(KRBEL_BepaalMateriaalFactorVoorRegenwaterIteratie(TRUE), 1.3);
        EXPECT_DOUBLE_EQ(KRBEL_BepaalMateriaalFactorVoorRegenwaterIteratie(FALSE), 1.3);
    }
}

}  // namespace
