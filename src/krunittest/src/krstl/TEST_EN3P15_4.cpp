// Stored cases of EN 1993-1-5 4.4: buckling factors, plate slenderness and reduction factors of
// internal and outstand compression elements.
#include "StlBuckling.h"

namespace {

BOOL TESTMAIN_EN3P15_4(TestLog* log, void*) {
    bool ok = true;
    // rijen plaat_4
    ok = KrSuite_Rijen(log, Test_EN3_P15_4_4_h2_kSigma_Intern, {
        {1.0f, 4.0f, 0.002},
        {0.0f, 7.81f, 0.002},
        {-1.0f, 23.9f, 0.002},
        {-3.0f, 95.68f, 0.002},
    }) && ok;
    // The leading 3 or 2 selects the formula for the stress ratio psi. At psi 0.5 the first gives
    // 0.57 - 0.105 + 0.0175 = 0.483, the second 0.578 / (0.5 + 0.34) = 0.69.
    ok = KrSuite_Rijen(log, Test_EN3_P15_4_4_h2_kSigma_Extern, {
        {3, 1.0f, 0.43f, 0.004},
        {3, 0.5f, 0.483f, 0.004},
        {3, 0.0f, 0.57f, 0.004},
        {3, -0.5f, 0.69f, 0.004},
        {3, -1.0f, 0.85f, 0.004},
        {2, 1.0f, 0.43f, 0.004},
        {2, 0.5f, 0.69f, 0.004},
        {2, 0.0f, 1.7f, 0.004},
        {2, -0.5f, 8.48f, 0.004},
        {2, -1.0f, 23.8f, 0.004},
    }) && ok;
    // One row for each selector value; the results must equal those of the separate internal and
    // outstand functions above.
    ok = KrSuite_Rijen(log, Test_EN3_P15_4_4_h2_kSigma, {
        {1, 1.0f, 4.0f, 0.004},
        {2, 0.5f, 0.69f, 0.004},
        {3, 0.0f, 0.57f, 0.004},
    }) && ok;
    // (400 / 40) / (28.4 x 0.9 x sqrt(4)) = 0.1956.
    ok = KrSuite_Rijen(log, Test_EN3_P15_4_4_h2_RelLambda_p, {
        {400.0f, 40.0f, 0.9f, 4.0f, 0.1956f, 0.004},
    }) && ok;
    // (0.81 - 0.055 x 3.75) / 0.81^2 = 0.92. At 0.7 the formula would exceed 1, so the result is
    // capped.
    ok = KrSuite_Rijen(log, Test_EN3_P15_4_4_h2_frm_4_2_Rho_Intern, {
        {0.7f, 0.75f, 1.0f, 0.004},
        {0.71f, 0.75f, 0.999f, 0.004},
        {0.81f, 0.75f, 0.92f, 0.004},
    }) && ok;
    // Uses (lambda - 0.188) / lambda^2, so 0.74 and 0.75 lie on either side of the cap at 1.
    ok = KrSuite_Rijen(log, Test_EN3_P15_4_4_h2_frm_4_3_Rho_Extern, {
        {0.74f, 1.0f, 0.004},
        {0.75f, 0.999f, 0.004},
        {0.85f, 0.916f, 0.004},
    }) && ok;
    // einde
    return ok ? TRUE : FALSE;
}

}  // namespace

KR_SUITE_REGISTER(TESTMAIN_EN3P15_4, TESTMAIN_EN3P15_4);
