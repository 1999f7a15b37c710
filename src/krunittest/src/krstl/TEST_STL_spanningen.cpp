// Stored cases of the steel library's stress services: the shear-check and warning queries of the
// unity-check list, the comparison stress and its check, the slenderness, the elastic shear stress
// in the plate parts of an integrated beam and whether a plate part is heated.
#include "FunctieTestWrappers.h"
#include "SuiteRegister.h"

namespace krstl_stl_spanningen {

BOOL TESTMAIN_STL_spanningen(TestLog* log, void*) {
    bool ok = KrSuite_Rijen(log, Test_KRSTL_IsDwarskrachtToetsing, {
        // rijen dwarskracht
        {0, 43266, 0, 1},
        {0, 43267, 0, 1},
        {0, 46523, 0, 1},
        {0, 43281, 0, 0},
        // einde
    });
    ok = KrSuite_Rijen(log, Test_KRSTL_IsStaalWarning, {
        // rijen warning
        {-2, 1},
        {-3, 1},
        {-1, 0},
        {0, 0},
        // einde
    }) && ok;
    ok = KrSuite_Rijen(log, Test_KRSTL_Toets_Vergelijkingsspanning, {
        // rijen vgl
        {0, 0, 0, 999, 0.01},
        {0, 200, 1, 0, 0.01},
        {100, 200, 1, 0.5, 0.01},
        {330, 200, 1.1, 1.815, 0.01},
        {660, 400, 1.1, 1.815, 0.01},
        // einde
    }) && ok;
    ok = KrSuite_Rijen(log, Test_KRSTL_Bepaling_3D_Vergelijkingsspanning, {
        // rijen vgl3d
        {0, 0, 0, 0, 0, 0, 0.01},
        {210, -110, 15, 35, 25, 289.1, 0.01},
        {210, 0, 0, 0, 0, 210, 0.01},
        {0, -110, 0, 0, 0, 110, 0.01},
        {0, 0, 15, 0, 0, 15, 0.01},
        {0, 0, 0, 35, 0, 60.6, 0.01},
        {0, 0, 0, 0, 25, 43.3, 0.01},
        {-210, -110, 15, 35, 25, 209, 0.01},
        {210, -110, -15, 35, 25, 294.2, 0.01},
        {210, 110, 15, 35, 25, 184.6, 0.01},
        // einde
    }) && ok;
    ok = KrSuite_Rijen(log, Test_KRSTL_Bep_Slankheid_Lambda, {
        // rijen slankheid
        {3600, 52, 69.23, 0.01},
        {12050, 12.3, 979.67, 0.01},
        {0.047, 0, 999999, 0.01},
        {6350, 0.00009, 999999, 0.01},
        {-2180, 999.9, -2.18, 0.01},
        // einde
    }) && ok;
    ok = KrSuite_Rijen(log, Test_KRSTL_TauElastisch, {
        // rijen tau_el
        {8, 400, 40, 60, 200, 0, 0, 117.9, 0.01},
        {7, 400, 40, 60, 200, 0, 0, 181.7, 0.01},
        {6, 400, 40, 60, 200, 0, 0, 189.2, 0.01},
        {5, 400, 40, 60, 200, 0, 0, 140.4, 0.01},
        {9, 400, 40, 60, 200, 0, 0, 0, 0.01},
        {1, 400, 40, 60, 200, 0, 0, 0, 0.01},
        {0, 400, 40, 60, 200, 0, 0, 0, 0.01},
        {10, 400, 40, 60, 200, 0, 0, 0, 0.01},
        {4, 400, 40, 60, 200, 85, 16, 189.55, 0.01},
        {3, 400, 40, 60, 200, 0, 0, 0, 0.01},
        {2, 400, 40, 60, 200, 0, 0, 0, 0.01},
        // einde
    }) && ok;
    ok = KrSuite_Rijen(log, Test_KRSTL_IntLig_IsVlakBrandActief, {
        // rijen vlak_actief
        {10, 0, 0},
        {10, 1, 0},
        {10, 2, 0},
        {1, 0, 1},
        {1, 1, 0},
        {1, 2, 1},
        {0, 0, 1},
        {0, 1, 0},
        {0, 2, 1},
        {9, 0, 1},
        {9, 1, 1},
        {9, 2, 0},
        {6, 0, 0},
        {6, 1, 0},
        {6, 2, 0},
        // einde
    }) && ok;
    return ok ? TRUE : FALSE;
}

}  // namespace krstl_stl_spanningen

KR_SUITE_REGISTER(TESTMAIN_STL_spanningen, krstl_stl_spanningen::TESTMAIN_STL_spanningen);
