// Stored cases of the steel library's serviceability services: the deflection limits per member
// condition and the limits of horizontal displacement by code variant, and the equivalent
// distributed load of a deflection line.
#include "FunctieTestWrappers.h"
#include "SuiteRegister.h"
#include "plat_krlib.h"

namespace krstl_stl_doorbuiging {

BOOL TESTMAIN_STL_doorbuiging(TestLog* log, void*) {
    bool ok = true;
    switch (KRLIB_GetNormStaal()) {
        case 2:
            ok = KrSuite_Rijen(log, Test_KRSTL_Bep_Doorb_Eisen, {
                // rijen doorb_eisen_2
                {0, 0, 0, 0.01},
                {1, 1, 1, 0.01},
                {2, 0.004, 0.003, 0.01},
                {3, 0.004, 0.002, 0.01},
                {4, 0.004, 0.004, 0.01},
                {5, 0.004, 0.003, 0.01},
                {6, 0.002, 0.002, 0.01},
                {7, 0.002, 0.002, 0.01},
                {8, 0.00667, 0.00667, 0.01},
                // einde
            });
            break;
        case 4:
            ok = KrSuite_Rijen(log, Test_KRSTL_Bep_Doorb_Eisen, {
                // rijen doorb_eisen_4
                {0, 0, 0, 0.01},
                {1, 1, 1, 0.01},
                {2, 0.002, 0.002, 0.01},
                {3, 0.002, 0.002, 0.01},
                {4, 0.002, 0.002, 0.01},
                {5, 0.002, 0.002, 0.01},
                {6, 0.002, 0.002, 0.01},
                {7, 0.002, 0.002, 0.01},
                {8, 0.002, 0.002, 0.01},
                // einde
            });
            break;
        default: break;
    }
    switch (KRLIB_GetNormStaal()) {
        case 2:
        case 4:
            // rijen horverpl_24
            ok = Test_KRSTL_Bep_HorVerpl_Eisen(log, 150, 300, 300, 500, 0.01) && ok;
            // einde
            break;
        default:
            // rijen horverpl_anders
            ok = Test_KRSTL_Bep_HorVerpl_Eisen(log, 1, 1, 1, 1, 0.01) && ok;
            // einde
            break;
    }
    ok = KrSuite_Rijen(log, Test_KRSTL_Bep_Doorb_Equiv_qlast, {
        // rijen equiv_q
        {-5, -10, -5, 0, 0, 10000000, 10000000, 3000, 6000, 210000, 30000000, -9.333, 0.01},
        {-5, -10, -5, -0.001, 0.001, 10000000, 10000000, 3000, 6000, 210000, 30000000, -4.5333, 0.01},
        // einde
    }) && ok;
    return ok ? TRUE : FALSE;
}

}  // namespace krstl_stl_doorbuiging

KR_SUITE_REGISTER(TESTMAIN_STL_doorbuiging, krstl_stl_doorbuiging::TESTMAIN_STL_doorbuiging);
