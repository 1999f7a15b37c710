/*
 * Checks which combination types count as deflection for variants 0 to 5, so that the numbers just
 * outside the four known variants are covered as well.
 */
#include "krtest.h"
#include "plat_krbel.h"

namespace {

using CombinationTypesTest = krtest::Test;

TEST_F(CombinationTypesTest, DeflectionTypesPerCodeVariant) {
    for (int16_t variant = 0; variant <= 5; ++variant)
        for (int32_t type = -1; type <= 10; ++type) {
            // Stays false for variants 0 and 5.
            bool verwacht = false;
            if (variant == 1) verwacht = type >= 2 && type <= 4;
            if (variant >= 2 && variant <= 4) verwacht = type == 2 || type == 3 || type == 7 || type == 8;
            EXPECT_EQ(KRBEL_IsCombTypeDoorbuiging(variant, type) != FALSE, verwacht)
                << "variant " << variant << ", type " << type;
        }
}

}  // namespace
