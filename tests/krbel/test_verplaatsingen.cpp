// EN 1990 Annex A1.4: the deflection and displacement limits of the load code variants and the
// split of a deflection, with the stored cases of the load library.
#include "krtest.h"
#include "plat_krbel.h"
#include "plat_krlib.h"

namespace {

using DisplacementLimitsTest = krtest::Test;

// Conditions 0 to 8 index the rows; variant 2 reads column nl, variant 4 column cen. Condition 0
// is valid although both its limits are zero, so it returns 1 like the others.
TEST_F(DisplacementLimitsTest, VerticalLimitsOfTheConditionsPerVariant) {
    struct Rij {
        float nl[2], cen[2];  // final, additional
    } rijen[NORMDOORBUIGING_AANTAL] = {
        {{0.0f, 0.0f}, {0.0f, 0.0f}},         {{1.0f, 1.0f}, {1.0f, 1.0f}},
        {{0.004f, 0.003f}, {0.002f, 0.002f}}, {{0.004f, 0.002f}, {0.002f, 0.002f}},
        {{0.004f, 0.004f}, {0.002f, 0.002f}}, {{0.004f, 0.003f}, {0.002f, 0.002f}},
        {{0.002f, 0.002f}, {0.002f, 0.002f}}, {{0.002f, 0.002f}, {0.002f, 0.002f}},
        {{0.00667f, 0.00667f}, {0.002f, 0.002f}},
    };
    for (int16_t variant : {2, 4}) {
        KRLIB_SetNormLast(variant);
        for (int32_t c = 0; c < NORMDOORBUIGING_AANTAL; ++c) {
            const float* verwacht = variant == 2 ? rijen[c].nl : rijen[c].cen;
            // No row holds -1, so the zeros of condition 0 pass only when the function has written
            // them.
            float eind = -1.0f, bij = -1.0f;
            EXPECT_EQ(NA0_Bijlage_A_1_4_3_Eisen_Vert_Verpl(c, &eind, &bij), 1);
            // The tolerance is a thousandth of the limit: 0.004 may be off by 0.000004, and an
            // expected 0 must be met exactly.
            EXPECT_NEAR(eind, verwacht[0], 0.001 * verwacht[0]) << "variant " << variant << ", condition " << c;
            EXPECT_NEAR(bij, verwacht[1], 0.001 * verwacht[1]) << "variant " << variant << ", condition " << c;
        }
    }
}

TEST_F(DisplacementLimitsTest, UnknownConditionOrVariantGivesNoLimit) {
    struct Geval {
        int16_t variant;
        int32_t conditie;
    };
    // -1 and 9 lie just outside the nine conditions. Condition 2 is valid under variants 2 and 4,
    // so under 1 and 0 it is the variant that is refused.
    for (const Geval& g : {Geval{2, -1}, Geval{2, 9}, Geval{1, 2}, Geval{0, 2}}) {
        KRLIB_SetNormLast(g.variant);
        float eind = -1.0f, bij = -1.0f;
        EXPECT_EQ(NA0_Bijlage_A_1_4_3_Eisen_Vert_Verpl(g.conditie, &eind, &bij), 0);
        // Condition 0 gives zeros too, so only the return value tells a refusal from a zero limit.
        EXPECT_EQ(eind, 0.0f);
        EXPECT_EQ(bij, 0.0f);
    }
}

TEST_F(DisplacementLimitsTest, HorizontalLimitsPerVariant) {
    for (int16_t variant = 0; variant <= 5; ++variant) {
        KRLIB_SetNormLast(variant);
        float v[4] = {};
        const bool eurocode = variant >= 2 && variant <= 4;
        EXPECT_EQ(NA0_Bijlage_A_1_4_3_Eisen_Hor_Verpl(&v[0], &v[1], &v[2], &v[3]), eurocode ? 1 : 0);
        // Outside variants 2 to 4 the outputs become 1, not 0 as for the vertical limits.
        const float verwacht[4] = {eurocode ? 150.0f : 1.0f, eurocode ? 300.0f : 1.0f, eurocode ? 300.0f : 1.0f,
                                   eurocode ? 500.0f : 1.0f};
        for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(v[i], verwacht[i]) << "variant " << variant << ", limit " << i;
    }
}

TEST_F(DisplacementLimitsTest, SplitOfADeflection) {
    // Downward deflections are negative: elastic -24, creep -6, present at finishing -10, a
    // pre-camber that takes away 8 of the downward deflection.
    float tot = 0, bij = 0, eind = 0;
    // Total -24 - 6 = -30; additional -30 + 10 = -20, without the pre-camber; final -30 + 8 = -22.
    KRBEL_BepaalVerpl(-24.0f, -6.0f, -10.0f, -8.0f, &tot, &bij, &eind);
    EXPECT_FLOAT_EQ(tot, -30.0f);
    EXPECT_FLOAT_EQ(bij, -20.0f);
    EXPECT_FLOAT_EQ(eind, -22.0f);
    KRBEL_BepaalVerpl(5.0f, 0.0f, 0.0f, 0.0f, nullptr, nullptr, &eind);  // null outputs are skipped
    EXPECT_FLOAT_EQ(eind, 5.0f);
}

}  // namespace
