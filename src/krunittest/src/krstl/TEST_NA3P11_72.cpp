// Stored cases of the Dutch annex, 7.2: the limits of vertical deflection and horizontal
// displacement. The limits come from the loads library, initialised with the same variant.
#include "StlBuckling.h"

namespace {

// Variants 2 and 4 have limits of their own; any other variant runs nothing, silently.
BOOL TESTMAIN_NA3P11_72_Doorbuiging(TestLog* log, void*) {
    const int variant = KRLIB_GetNormStaal();
    bool ok = true;
    if (variant == 2) {
        // rijen doorbuiging_2
        ok = KrSuite_Rijen(log, Test_NA3_P11_7_2_1_h1, {
            {0, 0.0f, 0.0f, 0.001},
            {1, 1.0f, 1.0f, 0.001},
            {2, 0.004f, 0.003f, 0.001},
            {3, 0.004f, 0.002f, 0.001},
            {4, 0.004f, 0.004f, 0.001},
            {5, 0.004f, 0.003f, 0.001},
            {6, 0.002f, 0.002f, 0.001},
            {7, 0.002f, 0.002f, 0.001},
            {8, 0.00667f, 0.00667f, 0.001},
        }) && ok;
        // einde
    } else if (variant == 4) {
        // rijen doorbuiging_4
        ok = KrSuite_Rijen(log, Test_NA3_P11_7_2_1_h1, {
            {0, 0.0f, 0.0f, 0.001},
            {1, 1.0f, 1.0f, 0.001},
            {2, 0.002f, 0.002f, 0.001},
            {3, 0.002f, 0.002f, 0.001},
            {4, 0.002f, 0.002f, 0.001},
            {5, 0.002f, 0.002f, 0.001},
            {6, 0.002f, 0.002f, 0.001},
            {7, 0.002f, 0.002f, 0.001},
            {8, 0.002f, 0.002f, 0.001},
        }) && ok;
        // einde
    }
    return ok ? TRUE : FALSE;
}

// One case under every variant; a variant without limits of its own gets the fall-back 1.
BOOL TESTMAIN_NA3P11_72_Verplaatsing(TestLog* log, void*) {
    const int variant = KRLIB_GetNormStaal();
    if (variant == 2 || variant == 4)
        return Test_NA3_P11_7_2_2_h1(log, /* verplaatsing_24 */ 150.0f, 300.0f, 300.0f, 500.0f, 0.001);
    return Test_NA3_P11_7_2_2_h1(log, /* verplaatsing_anders */ 1.0f, 1.0f, 1.0f, 1.0f, 0.001);
}

}  // namespace

KR_SUITE_REGISTER(TESTMAIN_NA3P11_72_Doorbuiging, TESTMAIN_NA3P11_72_Doorbuiging);
KR_SUITE_REGISTER(TESTMAIN_NA3P11_72_Verplaatsing, TESTMAIN_NA3P11_72_Verplaatsing);
