// The combination-type tests of the loads library stand-in.
#include <gtest/gtest.h>

#include "plat_krbel.h"

namespace {

TEST(KrbelCombinaties, DeflectionAndInstantaneousTypesPerCodeVariant) {
    for (int16_t variant = 1; variant <= 4; ++variant)
        for (int type = -1; type <= 10; ++type) {
            // Variant 1 has the unbroken range 2 to 4, the others two pairs. Types -1, 0, 9 and 10
            // must be refused by all four.
            const bool doorbuiging = variant == 1 ? (type >= 2 && type <= 4)
                                                  : (type == 2 || type == 3 || type == 7 || type == 8);
            EXPECT_EQ(KRBEL_IsCombTypeDoorbuiging(variant, type), doorbuiging ? 1 : 0) << variant << " " << type;
            // This only compares two library functions with each other; the fixed values below pin
            // the number itself.
            EXPECT_EQ(KRBEL_IsCombTypeOnmiddellijk(variant, type), type == KRBEL_GetCombTypeOnmiddelijk(variant) ? 1 : 0);
        }
    EXPECT_EQ(KRBEL_GetCombTypeOnmiddelijk(2), 7);
    EXPECT_EQ(KRBEL_GetCombTypeOnmiddelijk(0), 0);
    // Variant 0 answers type 0, yet type 0 must not then count as a match.
    EXPECT_EQ(KRBEL_IsCombTypeOnmiddellijk(0, 0), 0);
}

}  // namespace
