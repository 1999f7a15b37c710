// Stored cases of EN 1992-1-1 chapter 12 with the national annex: plain and lightly reinforced
// concrete.
#include "KrbetSuite.h"

namespace krbet_en2_12 {

constexpr double TOL = 0.001;

bool TEST_EN2_12(TestLog* log) {
    if (KRLIB_GetNormBeton() == 1) return true;
    bool ok = true;
    ok = KrSuite_Rijen(log, Test_EN2_P11_12_6_1_h3, {
        // rijen normaalkracht
        {1.1, 250, 120, 55, 2750, 0.001},
        {3.5, 3500, 250, 10, 2817500, 0.001},
        {1.1, 250, 0, 55, 0, 0.001},
        {3.5, 3500, 250, 125.1, 0, 0.001},
        // einde
    }) && ok;
    ok = KrSuite_Rijen(log, Test_EN2_P11_12_6_5_h1, {
        // rijen kniklengte
        {1, 1000, 275, 1.1, 0, 550, 500, 0.001},
        {4, 125, 1250, 500, 0, 62.5, 0.125, 0.001},
        {2, 1000, 135, 0, 0, 135, 0, 0.001},
        {-1, 0, 135, 1, 1.2, 162, 162, 0.001},
        // einde
    }) && ok;
    ok = KrSuite_Rijen(log, Test_EN2_P11_12_6_5_1_h1_Table_12_1, {
        // rijen beta_tabel_12_1
        {0, 1500, 125, 999, 0.001},
        {1, 1500, 125, 2, 0.001},
        {2, 1500, 125, 1, 0.001},
        {3, 120, 250, 0.6746, 0.001},
        {3, 3500, 125, 0.9999, 0.001},
        {3, 0, 120, 999, 0.001},
        // stored 0.9; Table 12.1, four edges, b >= l_w: 1/(1 + (l_w/b)^2), not the three-edge formula
        {4, 250, 250, 0.5, 0.001},
        // stored 0.9999; Table 12.1, four edges, b >= l_w: 1/(1 + (l_w/b)^2), not the three-edge formula
        {4, 3250, 125, 0.99852, 0.001},
        {4, 0, 0, 999, 0.001},
        {4, 120, 250, 0.24, 0.001},
        {4, 125, 1250, 0.05, 0.001},
        {4, 175, 0, 1, 0.001},
        {5, 1500, 125, 999, 0.001},
        // einde
    }) && ok;
    ok = KrSuite_Rijen(log, Test_EN2_P11_12_6_5_h4, {
        // rijen randopleggingen
        {1, 1, 1, 0.001},
        {1, 0, 1, 0.001},
        {0, 1, 0.85, 0.001},
        {0, 0, 1, 0.001},
        // einde
    }) && ok;
    ok = KrSuite_Rijen(log, Test_EN2_P11_12_6_5_h5, {
        // rijen slankheidsgrens
        {0, 86, 86, 1, 0.001},
        {0, 17.5, 86, 1, 0.001},
        {0, 86.1, 86, 0, 0.001},
        {0, 150, 86, 0, 0.001},
        {1, 80, 86, -1, 0.001},
        {1, 150, 86, -1, 0.001},
        // einde
    }) && ok;
    ok = KrSuite_Rijen(log, Test_EN2_P11_12_9_1_h1, {{0, 120, TOL}, {1, 0, TOL}}) && ok;
    switch (KRLIB_GetNormBeton()) {
        case 2:
        case 4: ok = Test_EN2_P11_12_3_h1(log, 0.8, 0.8, TOL) && ok; break;
        case 3: ok = Test_EN2_P11_12_3_h1(log, 0, 0, TOL) && ok; break;
        default: KRBET_ONBEKENDE_NA(); break;
    }
    switch (KRLIB_GetNormBeton()) {
        case 2:
        case 4:
            ok = KrSuite_Rijen(log, Test_EN2_P11_12_3_h2, {
                // rijen treksterkte_nl_cen
                {1.1, 1.15, 0.765, 0.001},
                {3.5, 0.9, 3.11, 0.001},
                // einde
            }) && ok;
            break;
        case 3:
            ok = KrSuite_Rijen(log, Test_EN2_P11_12_3_h2, {
                // rijen treksterkte_be
                {1.1, 1.15, 0, 0.001},
                {3.5, 0.9, 0, 0.001},
                // einde
            }) && ok;
            break;
        default: KRBET_ONBEKENDE_NA(); break;
    }
    return ok;
}

}  // namespace krbet_en2_12

KR_SUITE_REGISTER(TEST_EN2_12, [](TestLog* l, void*) -> BOOL { return krbet_en2_12::TEST_EN2_12(l); });
