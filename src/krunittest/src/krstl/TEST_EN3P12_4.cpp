// Stored cases of EN 1993-1-2 section 4.2: epsilon in fire, the resistances of members in
// tension, compression, bending and shear, the adaptation factors, the critical temperature and
// the heating of an unprotected member.
#include <cmath>

#include "FunctieTestWrappers.h"
#include "SuiteRegister.h"

namespace krstl_en3p12_4 {

// Every later result is joined as "call && ok", with the call on the left, so a failed case does
// not stop the ones after it from running and reporting. Writing "ok && call" would skip the rest
// after the first failure. The stored values form chains: an expected result of one table is an
// input of another, so a changed value has to be followed through.
BOOL TESTMAIN_EN3P12_4(TestLog* log, void*) {
    // The expected value is 0.85 sqrt(235 / fy): for 275 that is 0.85 x 0.9244 = 0.786. A strength
    // of zero must yield the large number 1e10 instead of a division by zero.
    bool ok = KrSuite_Rijen(log, Test_EN3_P12_4_2_2_h1_EpsilonBrand, {
        // rijen epsilon
        {235, 0.85, 0.001},
        {275, 0.786, 0.001},
        {355, 0.692, 0.001},
        {420, 0.636, 0.001},
        {460, 0.608, 0.001},
        {0, 1e10, 0.001},
        // einde
    });
    // The capacity is scaled by the ratio of the two partial factors, so equal factors cancel and
    // the last row gives 0.6 x 1000 x 1.1 / 1.2 = 550. Writing double(0.6f) carries the rounding
    // of the single-precision input into the expected value.
    ok = KrSuite_Rijen(log, Test_EN3_P12_4_2_3_1_h1_TrekCap, {
        // rijen trek
        {1, 1000, 1, 1, 1000, 0.001},
        {0.6, 1000, 1, 1, double(0.6f) * 1000, 0.001},
        {0.6, 1000, 1.1, 1.1, double(0.6f) * 1000, 0.001},
        {0.6, 1000, 1.1, 1.2, double(0.6f) * 1000 * 1.1 / 1.2, 0.001},
        // einde
    }) && ok;
    // The second column is the reduction factor that the chi table below expects. First row: 0.8 x
    // 0.826 x 5000 x 235 / 1 = 776440, stored rounded to 776000.
    ok = KrSuite_Rijen(log, Test_EN3_P12_4_2_3_2_h1_Nb_fi_t_Rd_123, {
        // rijen nb
        {0.8, 0.826, 5000, 235, 1, 776000, 0.001},
        {0.85, 0.784, 5500, 275, 1.05, 960000, 0.001},
        {0.9, 0.754, 6000, 355, 1.1, 1314000, 0.001},
        {0.95, 0.718, 6500, 420, 1.15, 1619000, 0.001},
        {1, 0.673, 7000, 460, 1.2, 1807000, 0.001},
        // einde
    }) && ok;
    // Same shape as epsilon but with 0.65 in front: 0.65 sqrt(235 / 355) = 0.529. Zero strength
    // again gives 1e10. The five real results are the first inputs of the phi table.
    ok = KrSuite_Rijen(log, Test_EN3_P12_4_2_3_2_h2_alpha, {
        // rijen alpha
        {235, 0.65, 0.001},
        {275, 0.601, 0.001},
        {355, 0.529, 0.001},
        {420, 0.486, 0.001},
        {460, 0.465, 0.001},
        {0, 1e10, 0.001},
        // einde
    }) && ok;
    // Takes phi and the slenderness: 1 / (phi + sqrt(phi^2 - lambda^2)). With 0.643 and 0.3 this
    // is 1 / (0.643 + 0.569) = 0.825, which differs from the stored 0.826 because phi was rounded
    // first.
    ok = KrSuite_Rijen(log, Test_EN3_P12_4_2_3_2_h2_chi_fi, {
        // rijen chi
        {0.643, 0.3, 0.826, 0.001},
        {0.7, 0.4, 0.784, 0.001},
        {0.757, 0.5, 0.754, 0.001},
        {0.826, 0.6, 0.718, 0.001},
        {0.908, 0.7, 0.673, 0.001},
        // einde
    }) && ok;
    // The slenderness grows with the root of the strength factor over the stiffness factor.
    // Halving the first gives 0.2 x sqrt(0.5) = 0.1414, halving the second 0.2 x sqrt(2) = 0.2828,
    // so swapped arguments show up at once.
    ok = KrSuite_Rijen(log, Test_EN3_P12_4_2_3_2_h2_lambda_rel_theta, {
        // rijen lambda
        {0.2, 1, 1, 0.2, 0.001},
        {0.2, 0.5, 1, 0.1414, 0.001},
        {0.2, 1, 0.5, 0.2828, 0.001},
        {0.2014, 0.567, 0.401, 0.2395, 0.001},
        // einde
    }) && ok;
    // phi = 0.5 (1 + alpha lambda + lambda^2); for 0.65 and 0.3 that is 0.5 x (1 + 0.195 + 0.09) =
    // 0.643, the first input of the chi table.
    ok = KrSuite_Rijen(log, Test_EN3_P12_4_2_3_2_h2_phi_theta, {
        // rijen phi
        {0.65, 0.3, 0.643, 0.001},
        {0.601, 0.4, 0.7, 0.001},
        {0.529, 0.5, 0.757, 0.001},
        {0.486, 0.6, 0.826, 0.001},
        {0.465, 0.7, 0.908, 0.001},
        // einde
    }) && ok;
    // Just the value 3 in the second column lowers the factor, to 0.7 with a leading 0 and to 0.85
    // with a leading 1. The other values, 0 included, must give 1.
    ok = KrSuite_Rijen(log, Test_EN3_P12_4_2_3_3_h7_Kappa1, {
        // rijen kappa1
        {0, 4, 1, 0.001},
        {0, 3, 0.7, 0.001},
        {0, 2, 1, 0.001},
        {0, 1, 1, 0.001},
        {0, 0, 1, 0.001},
        {1, 4, 1, 0.001},
        {1, 3, 0.85, 0.001},
        {1, 2, 1, 0.001},
        {1, 1, 1, 0.001},
        {1, 0, 1, 0.001},
        // einde
    }) && ok;
    ok = KrSuite_Rijen(log, Test_EN3_P12_4_2_3_3_h8_Kappa2, {
        // rijen kappa2
        {1, 1, 0.001},
        {0, 0.85, 0.001},
        // einde
    }) && ok;
    // The curve is 39.19 ln(1 / (0.9674 mu^3.833) - 1) + 482, which gives 584.7 at 0.5. Its edges
    // are tested apart: zero gives 1200, 0.005 is raised to the lower bound 0.013 and so shares
    // 1135.7, and a utilisation above 1 gives 0.
    ok = KrSuite_Rijen(log, Test_EN3_P12_4_2_4_h2_frm_4_22, {
        // rijen tkrit
        {0, 1200, 0.001},
        {0.005, 1135.7, 0.001},
        {0.013, 1135.7, 0.001},
        {0.1, 829.2, 0.001},
        {0.2, 725, 0.001},
        {0.3, 663.8, 0.001},
        {0.4, 619.8, 0.001},
        {0.5, 584.7, 0.001},
        {0.6, 554.3, 0.001},
        {0.7, 525.8, 0.001},
        {0.8, 496.1, 0.001},
        {0.9, 458.4, 0.001},
        {1, 349.1, 0.001},
        {1.1, 0, 0.001},
        // einde
    }) && ok;
    // The first two rows differ in the second input alone, which brings in a factor 0.9: 11.31
    // becomes 10.179 and the rise 0.38544 becomes 0.347. The remaining rows keep that setting and
    // vary time and steel temperature.
    ok = KrSuite_Rijen(log, Test_EN3_P12_4_2_5_1_h1, {
        // rijen stijging
        {1, 0, 0, 1, 0.083, 20, 5, 10, 113.1, 1, 11.31, 0.38544, 0.001},
        {1, 1, 0, 1, 0.083, 20, 5, 10, 113.1, 1, 10.179, 0.347, 0.001},
        {1, 1, 0, 1, 2.833, 90.7, 5, 10, 113.1, 1, 10.179, 3.106, 0.001},
        {1, 1, 0, 1, 12.833, 502.1, 5, 10, 113.1, 1, 10.179, 2.804, 0.001},
        {1, 1, 0, 1, 57.917, 932.5, 5, 10, 113.1, 1, 10.179, 0.2305, 0.001},
        // einde
    }) && ok;
    // rijen tijdstap
    ok = Test_EN3_P12_4_2_5_1_h4(log, 5, 0.001) && ok;
    // The longest time step for protected steel is 30 seconds, against 5 for the unprotected
    // member in the call before it.
    ok = Test_EN3_P12_4_2_5_2_h3(log, 30, 0.001) && ok;
    // einde
    ok = KrSuite_Rijen(log, Test_EN3_P12_4_2_3_3_h5_lambda_rel_theta_com, {
        // rijen lt
        {0.4, 1, 1, 0.4, 0.001},
        {0.4, 0.8, 0.2, 0.8, 0.001},
        {0.4, 0.2, 0.1, 0.4 * std::sqrt(2.0), 0.001},
        {0.343, 0.589, 0.421, 0.406, 0.001},
        // einde
    }) && ok;
    // The lateral-torsional alpha follows the same 0.65 sqrt(235 / fy) as for compression. Its
    // value for 460, rounded to 0.465, feeds the calls that follow.
    ok = KrSuite_Rijen(log, Test_EN3_P12_4_2_3_3_h5_alpha, {
        // rijen alpha_lt
        {235, 0.65, 0.001},
        {355, 0.5288, 0.001},
        {460, 0.4646, 0.001},
        // einde
    }) && ok;
    // rijen kip
    ok = Test_EN3_P12_4_2_3_3_h5_phi_LT_theta_com(log, 0.465, 0.406, 0.677, 0.001) && ok;
    // From phi 0.677 and slenderness 0.406: 1 / (0.677 + sqrt(0.4583 - 0.1648)) = 0.821.
    ok = Test_EN3_P12_4_2_3_3_h5_chi_LT_fi(log, 0.677, 0.406, 0.821, 0.001) && ok;
    // Runs the whole chain in one call, from 0.343, 0.589, 0.421 and 460 to the slenderness 0.406,
    // alpha 0.465, phi 0.677 and chi 0.821 tested one by one above. If this fails while those
    // pass, look at how the steps are joined.
    ok = Test_EN3_P12_4_2_3_3_h4_en_h5_KipMomVars(log, 0.343, 0.589, 0.421, 460, 0.406, 0.465, 0.677, 0.821, 0.001) && ok;
    ok = Test_EN3_P12_4_2_3_3_h4_frm_4_11(log, 0.821, 1384000, 0.589, 460, 1, 3.07882e8, 0.001) && ok;
    ok = Test_EN3_P12_4_2_3_4_h3_frm_4_19(log, 0.821, 1260000, 0.589, 460, 1, 2.80297e8, 0.001) && ok;
    // einde
    ok = KrSuite_Rijen(log, Test_EN3_P12_4_2_3_2_h2, {
        // rijen knik
        {0.9, 0.8, 0.7, 10000, 235, 12000, 235, 1.1, 0.962, 0.65, 1.276, 0.473, 0.001},
        {0.9, 0.8, 0.7, 10000, 235, 12000, 225, 1.1, 0.962, 0.664, 1.282, 0.469, 0.001},
        {0.9, 0.8, 0.7, 10000, 235, 10000, 235, 1.1, 0.962, 0.65, 1.276, 0.473, 0.001},
        // einde
    }) && ok;
    // rijen capaciteiten
    ok = Test_EN3_P12_4_2_3_3_h1_MomCap12(log, 0.9, 1e9, 1.1, 1.2, 8.25e8, 0.001) && ok;
    // Dividing by both adaptation factors gives 1e9 / (0.4 x 0.6) = 4.167e9, which stays under the
    // bound of 5e9. The next call lowers that bound to 4e9, and the bound itself becomes the
    // result.
    ok = Test_EN3_P12_4_2_3_3_h3_frm_4_10_MomCap12_NonUniform(log, 1e9, 0.4, 0.6, 5e9, 4.167e9, 0.001) && ok;
    ok = Test_EN3_P12_4_2_3_3_h3_frm_4_10_MomCap12_NonUniform(log, 1e9, 0.4, 0.6, 4e9, 4e9, 0.001) && ok;
    ok = Test_EN3_P12_4_2_3_3_h6_DwkCap12(log, 0.8, 500000, 1.1, 1.2, 366700, 0.001) && ok;
    ok = Test_EN3_P12_4_2_3_4_h1_MomCap3(log, 0.8, 5e8, 1.1, 1.2, 3.667e8, 0.001) && ok;
    // Here 0.8 x 5e9 x 1.1 / 1.2 / 0.24 would be 15.3e9, so the result is held at the cold
    // capacity 5e9. The next call stays below it: 1.833e9 / 0.72 = 2.546e9.
    ok = Test_EN3_P12_4_2_3_4_h2_frm_4_18_MomCap3_NonUniform(log, 0.8, 5e9, 1.1, 1.2, 0.4, 0.6, 5e9, 0.001) && ok;
    ok = Test_EN3_P12_4_2_3_4_h2_frm_4_18_MomCap3_NonUniform(log, 0.4, 5e9, 1.1, 1.2, 0.9, 0.8, 2.546e9, 0.001) && ok;
    ok = Test_EN3_P12_4_2_3_4_h4_DwkCap3(log, 0.8, 500000, 1.1, 1.2, 366700, 0.001) && ok;
    ok = Test_EN3_P12_4_2_3_6_h1_note_2(log, 350, 0.001) && ok;
    // einde
    return ok ? TRUE : FALSE;
}

}  // namespace krstl_en3p12_4

KR_SUITE_REGISTER(TESTMAIN_EN3P12_4, krstl_en3p12_4::TESTMAIN_EN3P12_4);
