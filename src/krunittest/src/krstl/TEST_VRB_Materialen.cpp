// Stored cases of the tables and formulas that the connection design takes from outside the
// Eurocode: the distribution factor of haunched connections, the nominal strengths of the steel
// product standards by thickness and the ultimate strain of an anchor grade.
#include "FunctieTestWrappers.h"
#include "SuiteRegister.h"

namespace krstl_vrb_materialen {

bool TESTMAIN_VRB_SB88_106(TestLog* log) {
    return KrSuite_Rijen(log, Test_SB_88_106_Bepaling_FV, {
        // rijen sb88_106
        {40, 35, 50, 1, 0.001},
        {40, 45, 50, 0.444, 0.001},
        // einde
    });
}

bool TESTMAIN_STL_EN10025(TestLog* log) {
    bool ok = KrSuite_Rijen(log, Test_EN10025_2_Tabel_7, {
        // rijen en10025_2
        {10025, 1, 20, 225, 360, 44397, 1, 0.001},
        {10025, 3, 106, 295, 450, 44397, 1, 0.001},
        // einde
    });
    ok = KrSuite_Rijen(log, Test_EN10025_3_Tabel_5, {
        // rijen en10025_3
        {10025, 1, 20, 0, 0, 0, 0, 0.001},
        {10025, 3, 106, 295, 450, 44398, 1, 0.001},
        // einde
    }) && ok;
    return ok;
}

bool TESTMAIN_VRB_ConstrA(TestLog* log) {
    return KrSuite_Rijen(log, Test_KRVRB_ConstrA_eps_t_su, {
        // rijen constra
        {11, 0.09, 0.001},
        {10.9, 0.09, 0.001},
        {8.8, 0.12, 0.001},
        {6.8, 0.12, 0.001},
        {5.6, 0.12, 0.001},
        {4.6, 0.22, 0.001},
        {4.5, 0.09, 0.001},
        // einde
    });
}

}  // namespace krstl_vrb_materialen

KR_SUITE_REGISTER(TESTMAIN_VRB_SB88_106, [](TestLog* log, void*) -> BOOL {
    return krstl_vrb_materialen::TESTMAIN_VRB_SB88_106(log) ? TRUE : FALSE;
});
KR_SUITE_REGISTER(TESTMAIN_STL_EN10025, [](TestLog* log, void*) -> BOOL {
    return krstl_vrb_materialen::TESTMAIN_STL_EN10025(log) ? TRUE : FALSE;
});
KR_SUITE_REGISTER(TESTMAIN_VRB_ConstrA, [](TestLog* log, void*) -> BOOL {
    return krstl_vrb_materialen::TESTMAIN_VRB_ConstrA(log) ? TRUE : FALSE;
});
