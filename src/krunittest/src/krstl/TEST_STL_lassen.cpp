// Stored cases of the steel library's weld services: the comparison stress of a weld, the two
// strength requirements and their unity checks, the weld parameters per grade, and the reduction
// factor of the tensile strength in fire.
#include "FunctieTestWrappers.h"
#include "SuiteRegister.h"

namespace krstl_stl_lassen {

BOOL TESTMAIN_STL_lassen(TestLog* log, void*) {
    bool ok = KrSuite_Rijen(log, Test_KRSTL_Lasspanning_Formule_1, {
        // rijen lasspanning
        {0, 0, 0, 0, 0.01},
        {100, 50, 30, 142.13, 0.01},
        // einde
    });
    ok = KrSuite_Rijen(log, Test_KRSTL_LasEis_Formule_1, {
        // rijen laseis_1
        {360, 0.8, 1.25, 360, 0.01},
        {510, 0.9, 1.25, 453.3, 0.01},
        {360, 0, 1.25, 0.0001, 0.01},
        {360, 0.8, 0, 0.0001, 0.01},
        // einde
    }) && ok;
    ok = KrSuite_Rijen(log, Test_KRSTL_LasEis_Formule_2, {
        // rijen laseis_2
        {360, 1.25, 259.2, 0.01},
        {510, 1.2, 382.5, 0.01},
        {360, 0, 0.0001, 0.01},
        // einde
    }) && ok;
    ok = KrSuite_Rijen(log, Test_KRSTL_LasToets_1, {
        // rijen lastoets_1
        {210, 235, 0.894, 0.01},
        {340, 245, 1.388, 0.01},
        {340, 0, 999, 0.01},
        // einde
    }) && ok;
    ok = KrSuite_Rijen(log, Test_KRSTL_LasToets_2, {
        // rijen lastoets_2
        {210, 235, 0.894, 0.01},
        {340, 245, 1.388, 0.01},
        {340, 0, 999, 0.01},
        // einde
    }) && ok;
    ok = KrSuite_Rijen(log, Test_KRSTL_BepalingLasParameters, {
        // rijen lasparameters
        {235, 10, 360, 1.25, 0.8, 0.01},
        {275, 10, 430, 1.25, 0.85, 0.01},
        {355, 10, 490, 1.25, 0.9, 0.01},
        {420, 10, 520, 1.25, 1, 0.01},
        {460, 10, 540, 1.25, 1, 0.01},
        // einde
    }) && ok;
    ok = KrSuite_Rijen(log, Test_KRSTL_Brand_Bep_RedFactor_fu, {
        // rijen redfactor_fu
        {20, 1, 0.01},
        {100, 1, 0.01},
        {150, 1, 0.01},
        {200, 1, 0.01},
        {300, 1, 0.01},
        {400, 0.876, 0.01},
        {500, 0.627, 0.01},
        {600, 0.378, 0.01},
        {700, 0.13, 0.01},
        {800, 0.074, 0.01},
        {900, 0.018, 0.01},
        {950, 0.009, 0.01},
        {1000, 0.0001, 0.01},
        {1100, 0.0001, 0.01},
        {1200, 0.0001, 0.01},
        // einde
    }) && ok;
    return ok ? TRUE : FALSE;
}

}  // namespace krstl_stl_lassen

KR_SUITE_REGISTER(TESTMAIN_STL_lassen, krstl_stl_lassen::TESTMAIN_STL_lassen);
