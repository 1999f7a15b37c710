// Stored cases of EN 1993-1-8 section 5: joint classification by stiffness (column bases
// included) and by strength, and the eccentricity limits of lattice joints.
#include "FunctieTestWrappers.h"
#include "SuiteRegister.h"

namespace krstl_en3p18_5 {

constexpr double TOL = 0.01;

bool TESTMAIN_EN3P18_5(TestLog* log) {
    bool ok = true;
    // The stiffness is compared with E I / L = 210000 x 2e9 / 10000 = 4.2e10. For system 2 the
    // rigid limit is 8 times that, so 3.4e11 is class 3 and 3.3e11 class 2. A 1 in the eighth
    // column marks a column base, whose limit depends on the slenderness after it: 47.6 times at
    // 3.9, 48 times at 4, and rigid outright at 0.45.
    ok = KrSuite_Rijen(log, Test_EN3_P18_5_2_2, {
        // rijen stijfheidsklasse
        {2, 0, 0, 0, 0, 0, 0, 1, 0.45, 3},
        {2, 2100000000000, 210000, 2000000000, 10000, 10, 20, 1, 3.9, 3},
        {2, 2020000000000, 210000, 2000000000, 10000, 10, 20, 1, 4, 3},
        {2, 2020000000000, 210000, 2000000000, 10000, 10, 20, 1, 4, 3},
        {2, 2010000000000, 210000, 2000000000, 10000, 10, 20, 1, 4, 2},
        {2, 21000000000, 210000, 2000000000, 10000, 10, 20, 0, 3.9, 1},
        {2, 340000000000, 210000, 2000000000, 10000, 10, 20, 0, 3.9, 3},
        {2, 330000000000, 210000, 2000000000, 10000, 10, 20, 0, 3.9, 2},
        {1, 21000000000, 210000, 2000000000, 10000, 10, 20, 0, 3.9, 1},
        {1, 1100000000000, 210000, 2000000000, 10000, 11, 100, 0, 3.9, 3},
        {1, 1000000000000, 210000, 2000000000, 10000, 9, 100, 0, 3.9, 2},
        // einde
    }) && ok;
    // Class 1 ends at a quarter of the governing moment: 1e8 lies below 4.1e8 / 4 but above 3.9e8
    // / 4.
    ok = KrSuite_Rijen(log, Test_EN3_P18_5_2_3, {
        // rijen sterkteklasse
        {1, 100000000, 0, 410000000, 1},
        {1, 100000000, 0, 390000000, 2},
        {2, 100000000, 410000000, 510000000, 1},
        {2, 100000000, 390000000, 410000000, 2},
        {2, 420000000, 390000000, 410000000, 3},
        // einde
    }) && ok;
    // The limits are -0.55 and 0.25 times the chord depth.
    ok = Test_EN3_P18_5_1_5_frm_5_1a(log, 100, -55, 25, TOL) && ok;
    ok = Test_EN3_P18_5_1_5_frm_5_1b(log, 200, -110, 50, TOL) && ok;
    return ok;
}

}  // namespace krstl_en3p18_5

KR_SUITE_REGISTER(TESTMAIN_EN3P18_5, [](TestLog* log, void*) -> BOOL {
    return krstl_en3p18_5::TESTMAIN_EN3P18_5(log) ? TRUE : FALSE;
});
