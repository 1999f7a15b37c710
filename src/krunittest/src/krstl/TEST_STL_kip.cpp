// Stored cases of the steel library's lateral-torsional-buckling services: the equivalent
// distributed and point load of a moment line, and the texts of the lateral restraints.
#include "FunctieTestWrappers.h"
#include "SuiteRegister.h"

namespace krstl_stl_kip {

// All suites share lengte, which holds 8 for the first three tables and is set to 10000 before the
// last kip_q table. Each row list is evaluated at its own call, so moving a table across that
// assignment changes its places and lengths. Results are folded as call && ok, with the call on
// the left, so a failed table does not stop the later ones from running.
BOOL TESTMAIN_STL_kip(TestLog* log, void*) {
    // The member length; the place of the moment follows from it where the table says so.
    float lengte = 8;
    // The first five values are the moments at the start, at a quarter, at the place in column
    // six, at three quarters and at the end. Row four follows from a load of -10 over 8 with 80 at
    // the start: at place 5 the moment is 80 * 3/8 - 10 * 5 * 3 / 2 = -45. The place matters for
    // the expected load: -150 at 6 gives 150 / (6 * 2 / 2) = 25, while -100 at the middle gives
    // 100 / 8 = 12.5.
    bool ok = KrSuite_Rijen(log, Test_KRSTL_Bep_Kip_Equiv_qlast, {
        // rijen kip_equiv
        {0, 0, 0, 0, 0, 0.5f * lengte, lengte, 0, 0, 1, 1, 0, true, 0, 0, 0, -1, 0.01},
        {0, -60, -80, -60, 0, 0.5f * lengte, lengte, 0, 0, 1, 1, 0, true, -10, 0, 0, -1, 0.01},
        {0, -100, -200, -100, 0, 0.5f * lengte, lengte, 0, 0, 1, 1, 0, true, 0, -100, 0, -1, 0.01},
        {80, 0, -45, -40, 0, 5, lengte, 0, 0, 1, 1, 0, true, -10, 0, 0, -1, 0.01},
        {80, 0, -40, -40, 0, 0.5f * lengte, lengte, 0, 0, 1, 1, 0, true, -10, 0, 1, -1, 0.01},
        {150, 12.5, -125, -62.5, 0, 0.5f * lengte, lengte, 0, 0, 1, 1, 0, true, 0, -100, 0, -1, 0.01},
        {53.33, -6.67, -26.67, -6.67, 53.33, 0.5f * lengte, lengte, 0, 0, 1, 1, 0, true, -10, 0, 0, -1, 0.01},
        {100, 0, -100, 0, 100, 0.5f * lengte, lengte, 0, 0, 1, 1, 0, true, 0, -100, 0, -1, 0.01},
        {0, -160, -280, -160, 0, 0.5f * lengte, lengte, 0, 0, 1, 1, 0, true, -10, -100, 0, -1, 0.01},
        {230, 12.5, -165, -103, 0, 0.5f * lengte, lengte, 0, 0, 1, 1, 0, true, -35, 0, 1, -1, 0.01},
        {153, -6.7, -127, -6.7, 153, 0.5f * lengte, lengte, 0, 0, 1, 1, 0, true, -35, 0, 1, -1, 0.01},
        {0, -60, -80, -60, 0, 0.5f * lengte, lengte, 0, 0, 1, 1, 0, true, -10, 0, 0, -1, 0.01},
        {0, -50, -150, -150, 0, 6, lengte, 0, 0, 1, 1, 0, true, -25, 0, 1, -1, 0.01},
        {0, -50, -100, -150, 0, 0.5f * lengte, lengte, 0, 0, 1, 1, 0, true, -12.5, 0, 1, -1, 0.01},
        {80, 0, -45, -40, 0, 5, lengte, 0, 0, 1, 1, 0, true, -10, 0, 0, -1, 0.01},
        {80, 0, -40, -40, 0, 0.5f * lengte, lengte, 0, 0, 1, 1, 0, true, -10, 0, 1, -1, 0.01},
        {94, 20.3, -127, -127, 0, 6, lengte, 0, 0, 1, 1, 0, true, -25, 0, 1, -1, 0.01},
        {94, 20.3, -53, -127, 0, 0.5f * lengte, lengte, 0, 0, 1, 1, 0, true, -12.5, 0, 1, -1, 0.01},
        {53, -6.7, -26.7, -6.7, 53, 0.5f * lengte, lengte, 0, 0, 1, 1, 0, true, -10, 0, 0, -1, 0.01},
        {37.5, 6.3, -56, -56, 113, 6, lengte, 0, 0, 1, 1, 0, true, -25, 0, 1, -1, 0.01},
        {37.5, 6.3, -25, -56, 113, 0.5f * lengte, lengte, 0, 0, 1, 1, 0, true, -12.53, 0, 1, -1, 0.01},
        {0, -110, -210, -210, 0, 6, lengte, 0, 0, 1, 1, 0, true, -35, 0, 1, -1, 0.01},
        {0, -110, -180, -210, 0, 0.5f * lengte, lengte, 0, 0, 1, 1, 0, true, -22.5, 0, 1, -1, 0.01},
        {174, 20.3, -167, -167, 0, 6, lengte, 0, 0, 1, 1, 0, true, -35, 0, 1, -1, 0.01},
        {174, 20.3, -93, -167, 0, 0.5f * lengte, lengte, 0, 0, 1, 1, 0, true, -22.5, 0, 1, -1, 0.01},
        {91, -0.42, -64, -63, 166, 5.56, lengte, 0, 0, 1, 1, 0, true, -30.51, 0, 1, -1, 0.01},
        {91, -0.42, -52, -63, 166, 0.5f * lengte, lengte, 0, 0, 1, 1, 0, true, -22.56, 0, 1, -1, 0.01},
        // einde
    });
    // The expected point load is what remains after the end moments and the distributed load in
    // column six are taken out. In the last row the middle moment lies 230 + 50 = 280 below the
    // end line; the load of -10 accounts for 10 * 64 / 8 = 80, and the other 200 gives 200 * 4 / 8
    // = 100.
    ok = KrSuite_Rijen(log, Test_KRSTL_Bep_Kip_F, {
        // rijen kip_f
        {0, -200, 0, 0.5f * lengte, lengte, 0, -100, 0.01},
        {50, -150, 50, 0.5f * lengte, lengte, 0, -100, 0.01},
        {0, -280, 0, 0.5f * lengte, lengte, -10, -100, 0.01},
        {50, -230, 50, 0.5f * lengte, lengte, -10, -100, 0.01},
        // einde
    }) && ok;
    // The mirror case: here column six holds a point load and the distributed load is the result.
    // In row four 280 - 100 * 8 / 4 = 80 is left, and 80 * 8 / 64 = 10.
    ok = KrSuite_Rijen(log, Test_KRSTL_Bep_Kip_q, {
        // rijen kip_q_8
        {0, -80, 0, 0.5f * lengte, lengte, 0, -10, 0.01},
        {50, -30, 50, 0.5f * lengte, lengte, 0, -10, 0.01},
        {0, -280, 0, 0.5f * lengte, lengte, -100, -10, 0.01},
        {50, -230, 50, 0.5f * lengte, lengte, -100, -10, 0.01},
        // einde
    }) && ok;
    // rijen kip_lengte
    lengte = 10000;
    // einde
    ok = KrSuite_Rijen(log, Test_KRSTL_Bep_Kip_q, {
        // rijen kip_q_10000
        {38167970.0f, -55490860.0f, 63956356.0f, 0.25f * lengte, lengte, 0, -10.678, 0.01},
        {38167970.0f, -82423480.0f, 63956356.0f, 0.5f * lengte, lengte, 0, -10.678, 0.01},
        {38167970.0f, -42586256.0f, 63956356.0f, 0.75f * lengte, lengte, 0, -10.678, 0.01},
        // einde
    }) && ok;
    // rijen lst
    ok = Test_KRSTL_IsLstNotatie(log, "LST=4.0", true) && ok;
    // A colon is accepted as separator just like the equals sign.
    ok = Test_KRSTL_IsLstNotatie(log, "LST:4.0", true) && ok;
    // The prefix decides, not the shape: another name before the equals sign does not count.
    ok = Test_KRSTL_IsLstNotatie(log, "L1=4.0", false) && ok;
    ok = Test_KRSTL_IsLstNotatie(log, "4.0", false) && ok;
    ok = Test_KRSTL_IsLstNotatie(log, "4*3", false) && ok;
    // einde
    // rijen volledig
    ok = Test_KRSTL_IsVolledigKipGesteund(log, "0", true) && ok;
    ok = Test_KRSTL_IsVolledigKipGesteund(log, "", true) && ok;
    // A spacing text is neither LST notation nor full restraint, so both queries must refuse it.
    ok = Test_KRSTL_IsVolledigKipGesteund(log, "4*3", false) && ok;
    // LST notation also stands apart from full restraint, with either separator.
    ok = Test_KRSTL_IsVolledigKipGesteund(log, "LST=4.0", false) && ok;
    ok = Test_KRSTL_IsVolledigKipGesteund(log, "LST:4.0", false) && ok;
    ok = Test_KRSTL_IsVolledigKipGesteund(log, "L1=4.0", false) && ok;
    // einde
    ok = KrSuite_Rijen(log, Test_KRSTL_CheckKipSteunAfst_Lst_BovOnd, {
        // rijen kipafst
        {"4.0", "LST=3.0", 0},
        {"LST=4.0", "3.0", 0},
        {"LST=4.0", "LST=3.0", -10},
        {"LST=4.0", "LST=4.0", 0},
        // einde
    }) && ok;
    return ok ? TRUE : FALSE;
}

}  // namespace krstl_stl_kip

// The function already has the signature with the unused void pointer and the BOOL result, so it
// is registered without an adapter.
KR_SUITE_REGISTER(TESTMAIN_STL_kip, krstl_stl_kip::TESTMAIN_STL_kip);
