// The other names of the KRUTL functions.
#include <gtest/gtest.h>

#include "krutl_aliases.h"

namespace {

TEST(KrutlAliases, OtherNamesAreTheSameFunctions) {
    // The addresses are compared while compiling, so an alias turned into a separate wrapper stops
    // the build instead of failing a run.
    static_assert(&VeiligDelen == &KRUTL_dSafeDivide && &KRUTL_Deel == &KRUTL_dSafeDivide);
    static_assert(&Parabool_DoorDriePunten == &KRUTL_fParabool3Punten);
    static_assert(&KRUTL_AfrondenOpStap == &KRUTL_dRoundToStep && &dRound == &KRUTL_dRound);
    static_assert(&KRUTL_SpiegelContour == &KRUTL_SpiegelY && &Contour_BovensteDeel == &KRUTL_DruklaagGestapeld);
    // A half goes away from zero, so -2.5 gives -3.
    EXPECT_EQ(fRound(-2.5f, 0), -3.0f);
    EXPECT_FLOAT_EQ(fRound(1.2345f, 2), 1.23f);
    EXPECT_EQ(LineairInterpoleren(0, 10, 5, 0, 1), 0.5);
}

}  // namespace
