// The partial factors of EN 1990 Table A1.2(B) per code variant and class, the Belgian annex's
// stored cases of the load suite, and NEN 6702 5.2.1.
#include <cmath>

#include "krtest.h"
#include "plat_krbel_belasting.h"
#include "plat_krlib.h"

namespace {

using A13Test = krtest::Test;

TEST_F(A13Test, BelgianAnnexStoredDefaultFactors) {
    // Stored cases of the load suite for variant 3; the non-dominant permanent factor is
    // xi gammaG = 1.65 x 1.15 / 1.35 = 1.4056.
    struct Geval {
        int32_t soort, klasse;
        BOOL ongunstig, dominant;
        double verwacht;
    } gevallen[] = {
        {1, 3, FALSE, FALSE, 0.95}, {1, 3, TRUE, FALSE, 1.406}, {1, 3, TRUE, TRUE, 1.65}, {1, 2, TRUE, TRUE, 1.35},
        {1, 1, TRUE, TRUE, 1.08},   {2, 3, TRUE, TRUE, 1.98},   {2, 2, TRUE, TRUE, 1.5},  {2, 1, TRUE, TRUE, 1.17},
    };
    KRLIB_SetNormLast(3);
    for (const Geval& g : gevallen) {
        double f = -1;
        EXPECT_TRUE(KRBEL_BepaalDefaultBelastingFactor(1, g.soort, g.klasse, g.ongunstig, g.dominant, FALSE, FALSE, 0, &f));
        EXPECT_NEAR(f, g.verwacht, 0.001 * g.verwacht) << g.soort << " " << g.klasse;
    }
}

TEST_F(A13Test, TableA12BByVariantAndClass) {
    struct Geval {
        int32_t soort, formule;
        uint16_t variant;
        int32_t klasse;
        BOOL gunstig;
        double verwacht;
    } gevallen[] = {
        // Dutch annex, Table A1.2(B) of NEN-EN 1990/NB: (6.10a) 1.2 / 1.35 / 1.5, (6.10b) xi gammaG
        // 1.1 / 1.2 / 1.3 (returned over xi = 8/9), gammaQ 1.35 / 1.5 / 1.65; favourable 0.9.
        {0, 2, 2, 1, FALSE, 1.2},   {0, 3, 2, 2, FALSE, 1.35}, {0, 2, 2, 3, FALSE, 1.5},   {0, 2, 2, 2, TRUE, 0.9},
        {0, 3, 2, 1, FALSE, 1.1 * 9.0 / 8.0}, {0, 3, 2, 3, FALSE, 1.3 * 9.0 / 8.0},
        {1, 3, 2, 1, FALSE, 1.35},  {1, 3, 2, 2, FALSE, 1.5},  {1, 3, 2, 3, FALSE, 1.65},  {1, 3, 2, 2, TRUE, 0.0},
        // Recommended values: favourable permanent 1.0.
        {0, 2, 4, 2, TRUE, 1.0},    {0, 3, 4, 3, FALSE, 1.485},
        // Belgian annex.
        {0, 2, 3, 1, FALSE, 1.08},  {1, 3, 3, 3, FALSE, 1.98}, {0, 2, 3, 2, TRUE, 0.95},
        // The favourable permanent factor does not depend on the class (own factors: class 4).
        {0, 2, 2, 4, TRUE, 0.9},
    };
    for (const Geval& g : gevallen) {
        double f = -1;
        EXPECT_TRUE(EN0_Bijlage_A1_3(1, g.soort, g.formule, g.variant, g.klasse, g.gunstig, &f));
        EXPECT_NEAR(f, g.verwacht, 1e-12) << g.soort << " " << g.variant << " " << g.klasse;
    }
    double f = -1;
    EXPECT_FALSE(EN0_Bijlage_A1_3(1, 0, 2, 2, 4, FALSE, &f));  // no class factor for own factors
    EXPECT_EQ(f, 0.0);
    EXPECT_FALSE(EN0_Bijlage_A1_3(1, 0, 2, 1, 2, FALSE, &f));  // the older codes have no Table A1.2(B)
    EXPECT_FALSE(EN0_Bijlage_A1_3(2, 0, 2, 2, 2, FALSE, &f));
    EXPECT_FALSE(EN0_Bijlage_A1_3(1, 0, 4, 2, 2, FALSE, &f));
}

TEST_F(A13Test, Nen6702FundamentalCombination) {
    struct Geval {
        int32_t klasse;
        BOOL alleenPermanent, ongunstig, veranderlijk;
        double verwacht;
    } gevallen[] = {
        {2, FALSE, TRUE, FALSE, 1.2}, {2, TRUE, TRUE, FALSE, 1.35}, {3, FALSE, FALSE, FALSE, 0.9},
        {1, FALSE, TRUE, TRUE, 1.2},  {2, FALSE, TRUE, TRUE, 1.3},  {3, FALSE, TRUE, TRUE, 1.5},
        {3, FALSE, FALSE, TRUE, 0.0},
    };
    for (const Geval& g : gevallen) {
        double f = -1;
        EXPECT_TRUE(NEN6702_Art_5_2_1(g.klasse, g.alleenPermanent, g.ongunstig, g.veranderlijk, &f));
        EXPECT_DOUBLE_EQ(f, g.verwacht);
    }
    double f = -1;
    EXPECT_FALSE(NEN6702_Art_5_2_1(0, FALSE, TRUE, TRUE, &f));
    EXPECT_EQ(f, 0.0);
}

}  // namespace
