// Stored cases of the base-plate functions of the connection code: the loaded distribution area
// and the concentration factor kb of the concrete, the lever arm of the compression zone and the
// anchorage kind of an anchor type.
#include "FunctieTestWrappers.h"
#include "SuiteRegister.h"
#include "plat_krlib.h"

namespace krstl_voetplaat {

bool TESTMAIN_VRB_voetplaat_kb(TestLog* log) {
    bool ok = true;
    // Every variant from 2 up; silently skipped for 1 and below.
    if (KRLIB_GetNormStaal() >= 2) {
        ok = KrSuite_Rijen(log, Test_KRVRB_Voetplaat_kb_a1b1, {
            // rijen kb_a1b1
            {300, 400, 30, 40, 50, 350, 450, 0.01},
            {300, 400, 350, 450, 950, 900, 1200, 0.01},
            {300, 400, 30, 40, 950, 360, 480, 0.01},
            // einde
        }) && ok;
        ok = KrSuite_Rijen(log, Test_KRVRB_Voetplaat_kb, {
            // rijen kb
            {300, 400, 30, 40, 50, 1.1456, 0.01},
            {300, 400, 350, 450, 950, 3, 0.01},
            {300, 400, 30, 40, 950, 1.2, 0.01},
            {300, 400, 350, 450, 950, 3, 0.01},
            // einde
        }) && ok;
    }
    ok = KrSuite_Rijen(log, Test_KRVRB_BepAnkerType, {
        // rijen ankertype
        {0, 1},
        {1, 2},
        {4, 4},
        {3, 0},
        {-1, 0},
        {2, 0},
        // einde
    }) && ok;
    return ok;
}

bool TESTMAIN_VRB_voetplaat_z(TestLog* log) {
    return KrSuite_Rijen(log, Test_KRVRB_Voetplaat_z, {
        // rijen voetplaat_z
        {0, 10, -1, 0, 0, 6, 6, 6, 4, 2, 4, 0, 0.01},
        {3, 10, 9, -30, 0, 6, 6, 6, 4, 2, 4, 1, 0.01},
        {3, 10, 15, -30, 0, 6, 6, 6, 4, 2, 4, 1.083, 0.01},
        {9, 10, 9, -30, 0, 6, 6, 6, 4, 2, 4, 3.4, 0.01},
        {9, 10, 15, -30, 0, 6, 6, 6, 4, 2, 4, 3.571, 0.01},
        {9, 10, 45, -30, 0, 6, 6, 6, 4, 2, 4, 3.817, 0.01},
        {15, 10, 9, -30, 0, 6, 6, 6, 4, 2, 4, 6.75, 0.01},
        {15, 10, 12.5, -30, 0, 6, 6, 6, 4, 2, 4, 6.808, 0.01},
        {15, 10, 18.75, -30, 0, 6, 6, 6, 4, 2, 4, 6.883, 0.01},
        {15, 10, 75, -30, 0, 6, 6, 6, 4, 2, 4, 7.021, 0.01},
        {18, 10, 9, -30, -15, 6, 6, 6, 4, 2, 4, 8.884, 0.01},
        {18, 10, 12, -30, -15, 6, 6, 6, 4, 2, 4, 8.888, 0.01},
        {18, 10, 15, -30, -15, 6, 6, 6, 4, 2, 4, 8.891, 0.01},
        {18, 10, 36, -30, -15, 6, 6, 6, 4, 2, 4, 8.86, 0.01},
        {18, 10, 9, -30, -30, 6, 6, 6, 4, 2, 4, 9, 0.01},
        {18, 10, 11, -30, -30, 6, 6, 6, 4, 2, 4, 9, 0.01},
        {3, 10, 9, -30, 0, 6, 0, 0, 7, 0, 0, 1, 0.01},
        {3, 10, 15, -30, 0, 6, 0, 0, 8, 0, 0, 1.083, 0.01},
        // einde
    });
}

}  // namespace krstl_voetplaat

KR_SUITE_REGISTER(TESTMAIN_VRB_voetplaat_kb, [](TestLog* log, void*) -> BOOL {
    return krstl_voetplaat::TESTMAIN_VRB_voetplaat_kb(log) ? TRUE : FALSE;
});
KR_SUITE_REGISTER(TESTMAIN_VRB_voetplaat_z, [](TestLog* log, void*) -> BOOL {
    return krstl_voetplaat::TESTMAIN_VRB_voetplaat_z(log) ? TRUE : FALSE;
});
