// Stored cases of EN 1992-1-1 chapter 7: crack control (xi1, alpha_e, k, k1, k3, k4, kt,
// hc,ef, Table 7.2N, the strain difference) and the interpolation of 7.4.3.
#include "KrbetSuite.h"

namespace krbet_en2_7 {

constexpr double TOL = 0.001;

// Keeps one running verdict. Each call stands left of && ok, so it still runs after an earlier
// failure; with the operands swapped, the first failing case would skip the rest of the suite.
bool TEST_EN2_7(TestLog* log) {
    bool ok = true;
    // The value follows sqrt(0.5 x 8 / 11.7) = 0.5847. A zero bar diameter leaves sqrt(0.5) =
    // 0.7071, and a zero third argument must give 0 instead of a division by zero.
    ok = KrSuite_Rijen(log, Test_EN2_P11_7_3_2_ksi1, {
        // rijen ksi1
        {0.5, 8, 11.7, 0.5847, 0.001},
        {0.5, 0, 11.7, 0.7071, 0.001},
        {0.5, 8, 0, 0, 0.001},
        // einde
    }) && ok;
    ok = Test_EN2_P11_7_3_4_alpha_e(log, 210000, 30000, 7, TOL) && ok;
    ok = Test_EN2_P11_7_3_4_h1(log, 0.02, 0.03, 0.0006, TOL) && ok;
    // Annex value 1 skips k3, k4 and kt entirely. Value 2 expects 0.4 for every kt code, while the
    // remaining annexes expect 0.6 for code 1.
    if (KRLIB_GetNormBeton() != 1) {
        ok = Test_EN2_P11_7_3_4_k3(log, 3.4, TOL) && ok;
        ok = Test_EN2_P11_7_3_4_k4(log, 0.425, TOL) && ok;
        if (KRLIB_GetNormBeton() == 2) {
            ok = KrSuite_Rijen(log, Test_EN2_P11_7_3_4_kt, {
                // rijen kt_nl
                {1, 0.4, 0.001},
                {0, 0.4, 0.001},
                {3, 0.4, 0.001},
                {2, 0.4, 0.001},
                // einde
            }) && ok;
        } else {
            ok = KrSuite_Rijen(log, Test_EN2_P11_7_3_4_kt, {
                // rijen kt_overig
                {1, 0.6, 0.001},
                {0, 0.4, 0.001},
                {3, 0.4, 0.001},
                {2, 0.4, 0.001},
                // einde
            }) && ok;
        }
    }
    // Linear interpolation with the first argument as weight: 0.5 x 2 + (1 - 0.5) x 1 = 1.5. The
    // weights 0 and 1 must return the end values.
    ok = KrSuite_Rijen(log, Test_EN2_P11_7_4_3_h3_formule_7_18, {{0, 1, 2, 1, TOL}, {1, 1, 2, 2, TOL}, {0.5, 1, 2, 1.5, TOL}}) && ok;
    // Codes 1, 6 and 7 give 1 and code 2 gives 0.5. The other codes must return the marker -9999,
    // which cannot be mistaken for a real factor.
    ok = KrSuite_Rijen(log, Test_EN2_P11_7_4_3_h3_formule_7_19_beta, {
        // rijen beta_7_19
        {1, 1, 0.001},
        {2, 0.5, 0.001},
        {7, 1, 0.001},
        {-1, -9999, 0.001},
        {0, -9999, 0.001},
        {3, -9999, 0.001},
        {4, -9999, 0.001},
        {5, -9999, 0.001},
        {6, 1, 0.001},
        {8, -9999, 0.001},
        // einde
    }) && ok;
    // Traces 1 - beta x (third / second)^2: the row with 2 and 1 gives 1 - 0.25 = 0.75. The row
    // with 100 gives 0.9999, stored as 1 and within tolerance.
    ok = KrSuite_Rijen(log, Test_EN2_P11_7_4_3_h3_formule_7_19, {
        // rijen zeta_7_19
        {1, 1, 1, 0, 0.001},
        {0.5, 1, 1, 0.5, 0.001},
        {1, 1, 1, 0, 0.001},
        {1, 2, 1, 0.75, 0.001},
        {1, 100, 1, 1, 0.001},
        // einde
    }) && ok;
    // The smallest of 2.5(h - d), (h - x)/3 and h/2 governs: 125, 33.333 and 200 in the first row.
    // Flag 1 divides h - x by 2 instead, giving 50. With x = 0 that term drops out, so 400, 150, 0
    // gives 200 and not 133.3.
    ok = KrSuite_Rijen(log, Test_EN2_P11_7_3_2_h_cef, {
        // rijen h_cef
        {400, 350, 300, 0, 0, 33.333, 0.001},
        {400, 350, 300, 1, 0, 50, 0.001},
        {400, 350, 0, 0, 0, 125, 0.001},
        {400, 350, 0, 1, 0, 125, 0.001},
        {400, 150, 100, 0, 0, 100, 0.001},
        {400, 150, 100, 1, 0, 150, 0.001},
        {400, 150, 0, 0, 0, 200, 0.001},
        {400, 150, 0, 1, 0, 200, 0.001},
        // einde
    }) && ok;
    // A positive force gives 2 x 350 / (3 x 200) = 1.16667, a negative one the fixed 1.5.
    ok = KrSuite_Rijen(log, Test_EN2_P11_7_3_2_Bepaal_k1, {{1000000, 200, 350, 1.16667, TOL}, {-1000000, 200, 350, 1.5, TOL}}) && ok;
    // The factor is 1 at 250 and 0.65 from 800 on, linear between 300 and 800: 1 - 0.35 x 100 /
    // 500 = 0.93 at 400.
    ok = KrSuite_Rijen(log, Test_EN2_P11_7_3_2_Bepaal_k, {
        // rijen factor_k
        {250, 0, 250, 1, 0.001},
        {400, 0, 400, 0.93, 0.001},
        {850, 0, 850, 0.65, 0.001},
        {250, 1, 250, 1, 0.001},
        {400, 1, 400, 0.93, 0.001},
        {800, 1, 800, 0.65, 0.001},
        // einde
    }) && ok;
    // Values between table entries are interpolated both ways: 340 and 0.35 average 11 and 9 to
    // 10. A width of 0.45 uses the 0.4 column, giving 11. Stresses of 450 and 460 expect 0 in both
    // result columns, while -340 keeps the 1 with a diameter of 0.
    ok = KrSuite_Rijen(log, Test_EN2_P11_7_3_3_table_7_2_N, {
        // rijen tabel_7_2n
        {0, 0, 0, 0, 0.001},
        {0, 0.2, 1, 25, 0.001},
        {160, 0.3, 1, 32, 0.001},
        {200, 0.4, 1, 32, 0.001},
        {240, 0.2, 1, 12, 0.001},
        {280, 0.3, 1, 12, 0.001},
        {320, 0.4, 1, 12, 0.001},
        {360, 0.4, 1, 10, 0.001},
        {400, 0.3, 1, 6, 0.001},
        {450, 0.2, 0, 0, 0.001},
        {220, 0.4, 1, 26, 0.001},
        {240, 0.25, 1, 14, 0.001},
        {340, 0.35, 1, 10, 0.001},
        {460, 0.35, 0, 0, 0.001},
        {340, 0.45, 1, 11, 0.001},
        {-340, 0.35, 1, 0, 0.001},
        // einde
    }) && ok;
    // stored 0; Table 7.2N: 32 mm at 160 N/mm2 for wk 0.3, as the forward case of the table gives
    ok = Test_EN2_P11_7_3_3b_table_7_2_N(log, 32, 0.3, 160, TOL) && ok;
    // The inverse of the table lookup above: 220 with 0.4 gave 26 there, so 26 with 0.4 must lead
    // back to 220.
    ok = KrSuite_Rijen(log, Test_EN2_P11_7_3_3b_table_7_2_N, {{10, 0.4, 360, TOL}, {26, 0.4, 220, TOL}}) && ok;
    // Expected difference: (400 - 0.6 x 1.2 / 1.1 x (1 + 13 x 1.1)) / 200000 = 0.00195. The lower
    // bound is 0.6 x 400 / 200000 = 0.0012, so the computed value governs.
    ok = Test_EN2_P11_7_3_4_eps_sm_Min_eps_cm(log, 400, 0.6, 1.2, 1.1, 13, 200000, 0.00195, 0.0012, 0.00195, TOL) && ok;
    return ok;
}

}  // namespace krbet_en2_7

// The lambda captures nothing, ignores the void pointer and turns the bool into the BOOL that the
// registration takes.
KR_SUITE_REGISTER(TEST_EN2_7, [](TestLog* l, void*) -> BOOL { return krbet_en2_7::TEST_EN2_7(l); });
