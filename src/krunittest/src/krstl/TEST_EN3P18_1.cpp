// Stored case of EN 1993-1-8 1.5: the chord stress ratio n of a hollow-section joint.
#include "StlBuckling.h"

namespace {

BOOL TESTMAIN_EN3P18_1(TestLog* log, void*) {
    bool ok = true;
    // rijen n_ratio
    ok = KrSuite_Rijen(log, Test_EN3_P18_1_5_h5_Bep_n_of_np, {
        {-200.0f, 235.0f, 1.1f, 0.774f, 0.001},
    }) && ok;
    // einde
    return ok ? TRUE : FALSE;
}

}  // namespace

KR_SUITE_REGISTER(TESTMAIN_EN3P18_1, TESTMAIN_EN3P18_1);
