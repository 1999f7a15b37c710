// Stored cases of EN 1992-1-1 chapter 8: clear spacing, tendons' bond factors, bundles, bond
// conditions, anchorage lengths and the mandrel diameter.
#include "KrbetSuite.h"

namespace krbet_en2_8 {

constexpr double TOL = 0.001;

// All blocks run whatever the earlier results were, because the test call is evaluated before the
// stored verdict; one failure is enough to make the return value false.
bool TEST_EN2_8(TestLog* log) {
    bool ok = true;
    // The largest of bar diameter, aggregate size + 5 and 20 wins. Each row lets another term
    // govern: 40, then 31.5 + 5 = 36.5, then 20 because 12 + 5 is only 17.
    ok = KrSuite_Rijen(log, Test_EN2_P11_NA_8_2_h2, {
        // rijen staafafstand
        {40, 31.5, 40, 0.001},
        {8, 31.5, 36.5, 0.001},
        {8, 12, 20, 0.001},
        // einde
    }) && ok;
    // Codes 2 and 4 share one factor, 5 and 6 another, and codes 0, 1 and 3 must return 0. The two
    // eta blocks below use the same grouping, so a change to the codes affects all three.
    ok = KrSuite_Rijen(log, Test_EN2_P11_8_10_2_2_alpha2, {
        // rijen alpha2
        {2, 0.25, 0.001},
        {4, 0.25, 0.001},
        {5, 0.19, 0.001},
        {6, 0.19, 0.001},
        {1, 0, 0.001},
        {3, 0, 0.001},
        {0, 0, 0.001},
        // einde
    }) && ok;
    ok = KrSuite_Rijen(log, Test_EN2_P11_8_10_2_2_eta_p1, {
        // rijen eta_p1
        {2, 2.7, 0.001},
        {4, 2.7, 0.001},
        {5, 3.2, 0.001},
        {6, 3.2, 0.001},
        {1, 0, 0.001},
        {3, 0, 0.001},
        {0, 0, 0.001},
        // einde
    }) && ok;
    ok = KrSuite_Rijen(log, Test_EN2_P11_8_10_2_3_eta_p2, {
        // rijen eta_p2
        {2, 1.4, 0.001},
        {4, 1.4, 0.001},
        {5, 1.2, 0.001},
        {6, 1.2, 0.001},
        {1, 0, 0.001},
        {3, 0, 0.001},
        {0, 0, 0.001},
        // einde
    }) && ok;
    // Traces diameter x sqrt(n), at most 55: 35 x sqrt(3) = 60.6 becomes 55. The flag sets how
    // many bars count: without it 4 and 5 bars are treated as 3 (17.32), with it as 4 (20).
    ok = KrSuite_Rijen(log, Test_EN2_P11_8_9_1_h2_frm_8_14, {
        // rijen bundel_8_14
        {10, 1, 0, 10, 0.001},
        {10, 1, 1, 10, 0.001},
        {10, 2, 0, 14.14, 0.001},
        {10, 2, 1, 14.14, 0.001},
        {10, 3, 0, 17.32, 0.001},
        {10, 3, 1, 17.32, 0.001},
        {10, 4, 0, 17.32, 0.001},
        {10, 4, 1, 20, 0.001},
        {10, 5, 0, 17.32, 0.001},
        {10, 5, 1, 20, 0.001},
        {35, 2, 0, 49.5, 0.001},
        {35, 3, 0, 55, 0.001},
        // einde
    }) && ok;
    ok = Test_EN2_P11_8_9_1_h1_diameterVerhouding(log, 1.7, TOL) && ok;
    // Result 0 is expected up to a height of 250. Angles 44 and 91 lie just outside the 45 to 90
    // range, so the heights must decide. At 599 the switch to 1 lies between 249 and 251; at 601
    // it lies between 299 and 302, around 601 - 300 = 301.
    ok = KrSuite_Rijen(log, Test_EN2_P11_8_4_2_Fig8_2, {
        // rijen aanhechting_fig_8_2
        {0, 0, 45, 0, 0.001},
        {0, 0, 65, 0, 0.001},
        {0, 0, 90, 0, 0.001},
        {249, 0, 44, 0, 0.001},
        {249, 0, 91, 0, 0.001},
        {251, 249, 44, 0, 0.001},
        {251, 249, 91, 0, 0.001},
        {599, 249, 44, 0, 0.001},
        {599, 249, 91, 0, 0.001},
        {599, 251, 44, 1, 0.001},
        {599, 251, 91, 1, 0.001},
        {601, 299, 44, 0, 0.001},
        {601, 299, 91, 0, 0.001},
        {601, 302, 44, 1, 0.001},
        {601, 302, 91, 1, 0.001},
        // einde
    }) && ok;
    // The first column is the anchorage type. Type 2 without the flag gives 400 + 50 = 450, type 4
    // adds the sixth value to 500, and the types 0 and 3 must return 0. The flag makes a
    // difference for type 2 only.
    ok = KrSuite_Rijen(log, Test_EN2_P11_8_4_1_lb, {
        // rijen verankering_lb
        {1, 1, 500, 400, 50, 0, 500, 0.001},
        {1, 0, 500, 400, 50, 0, 500, 0.001},
        {2, 1, 500, 400, 50, 0, 928.54, 0.001},
        {2, 0, 500, 400, 50, 0, 450, 0.001},
        {0, 0, 500, 400, 50, 0, 0, 0.001},
        {0, 1, 500, 400, 50, 0, 0, 0.001},
        {3, 0, 500, 400, 50, 0, 0, 0.001},
        {3, 1, 500, 400, 50, 0, 0, 0.001},
        {4, 0, 500, 400, 50, 10, 510, 0.001},
        {4, 1, 500, 400, 50, 20, 520, 0.001},
        // einde
    }) && ok;
    // Annexes 2 and 3 are known but have no rows here, so they break without the unknown-annex
    // macro; annex value 1 does reach it.
    switch (KRLIB_GetNormBeton()) {
        case 2:
        case 3: break;
        // The diameters lie on both sides of 16, where the mandrel factor changes: 4 x 15 = 60 and
        // 7 x 17 = 119.
        case 4: ok = KrSuite_Rijen(log, Test_EN2_P11_8_3_table_8_1N, {{15.0f, 60.0f, TOL}, {17.0f, 119.0f, TOL}}) && ok; break;
        default: KRBET_ONBEKENDE_NA(); break;
    }
    switch (KRLIB_GetNormBeton()) {
        case 2:
        // Expects five times the diameter: 5 x 6 = 30 and 5 x 8 = 40. The annex grouping differs
        // from the switch above; here 3 is the one without rows.
        case 4: ok = KrSuite_Rijen(log, Test_EN2_P11_8_4_1_fig_8_1, {{6, 30, TOL}, {8, 40, TOL}}) && ok; break;
        case 3: break;
        default: KRBET_ONBEKENDE_NA(); break;
    }
    return ok;
}

}  // namespace krbet_en2_8

KR_SUITE_REGISTER(TEST_EN2_8, [](TestLog* l, void*) -> BOOL { return krbet_en2_8::TEST_EN2_8(l); });
