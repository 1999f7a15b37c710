// Stored cases of EN 1992-1-1 chapters 10 and 11: precast walls and compressive joints (Dutch
// annex only) and lightweight aggregate concrete.
#include "KrbetSuite.h"

namespace krbet_en2_10_11 {

bool TEST_EN2_10(TestLog* log) {
    // Under another annex value the suite counts as passed without running a single case, so a
    // true result there says nothing about the joint formulas.
    if (KRLIB_GetNormBeton() != 2) return true;
    // The test call stands left of && so that it runs even after an earlier failure. Written as ok
    // && Test(...), the first failure would skip the remaining cases and leave them out of the
    // log.
    bool ok = true;
    // rijen prefab
    ok = Test_EN2_P11_NA_10_9_8_h3(log, 150, 0.001) && ok;
    ok = Test_EN2_P11_NA_10_9_8_h4(log, 1, 100, 0.001) && ok;
    ok = Test_EN2_P11_NA_10_9_8_h4(log, 0, 1, 0.001) && ok;
    // Each row holds the arguments that follow log, in order: inputs, expected value, tolerance.
    // Code 4 is the one that expects 20 instead of 50.
    ok = KrSuite_Rijen(log, Test_EN2_P11_NA_NL_10_9_4_3_h8_voegdikte, {
        {0, 30, 50, 0.001},
        {1, 30, 50, 0.001},
        {2, 30, 50, 0.001},
        {3, 30, 50, 0.001},
        {4, 30, 20, 0.001},
    }) && ok;
    // Codes 1 and 3 share the factor 0.7, code 4 gives back the 0.95 passed in, and the unknown
    // code -1 must give 0.
    ok = KrSuite_Rijen(log, Test_EN2_P11_NA_NL_10_9_4_3_h8_k1, {
        {0, 0.95, 0.9, 0.001},
        {1, 0.95, 0.7, 0.001},
        {2, 0.95, 0.3, 0.001},
        {3, 0.95, 0.7, 0.001},
        {4, 0.95, 0.95, 0.001},
        {-1, 0.95, 0, 0.001},
    }) && ok;
    ok = Test_EN2_P11_NA_NL_10_9_4_3_h8_f_md(log, 100, 60, 0.001) && ok;
    ok = Test_EN2_P11_NA_NL_10_9_4_3_h8_k5(log, 0.5, 0.001) && ok;
    // This pair tests the cap at 1: 5 * 6.5 / 30 = 1.083 is cut to 1, while 5 * 5.9 / 30 = 0.9833
    // stays as it is.
    ok = Test_EN2_P11_NA_NL_10_9_4_3_h8_k3(log, 5, 6.5, 30, 1, 0.001) && ok;
    ok = Test_EN2_P11_NA_NL_10_9_4_3_h8_k3(log, 5, 5.9, 30, 0.9833, 0.001) && ok;
    // The smaller of the first and third argument is divided by the second: min(200, 210) / 4 =
    // 50, and in the next case min(200, 190) / 4 = 47.5.
    ok = Test_EN2_P11_NA_NL_10_9_4_3_h8_k4(log, 200, 4, 210, 50, 0.001) && ok;
    ok = Test_EN2_P11_NA_NL_10_9_4_3_h8_k4(log, 200, 4, 190, 47.5, 0.001) && ok;
    ok = Test_EN2_P11_NA_NL_10_9_4_3_h8_k2(log, 0.25, 4, 0.637, 0.001) && ok;
    ok = Test_EN2_P11_NA_NL_10_9_4_3_h8_f_vd(log, 2, 3, 4, 24, 0.001) && ok;
    // einde
    return ok;
}

bool TEST_EN2_11(TestLog* log) {
    bool ok = true;
    // rijen lichtbeton
    ok = Test_NA2_P11_11_3_5(log, 0.85, 0.85, 1, 0.001) && ok;
    ok = Test_NA2_P11_11_6_1_h1_k1(log, 0.15, 0.001) && ok;
    ok = Test_NA2_P11_11_6_1_h1_ClRd_c(log, 1, 0.15, 0.001) && ok;
    ok = Test_NA2_P11_11_6_1_h1_ClRd_c(log, 2, 0.075, 0.001) && ok;
    ok = Test_NA2_P11_11_6_1_h1_vmin(log, 35, 2, 0.4688, 0.001) && ok;
    ok = Test_NA2_P11_11_6_2_h1_frm_11_6_6N(log, 50, 0.4, 0.001) && ok;
    ok = Test_NA2_P11_11_6_4_1_h1_k2(log, 0.08, 0.001) && ok;
    // einde
    ok = KrSuite_Rijen(log, Test_EN2_P11_11_6_4_1_h1_frm_11_6_47_vlRd_c, {
        // rijen pons_11_6_47
        {0.18, 2, 0.02, 35, 1, 0.1, 2, 1.3, 1.684, 1.5, 1.684, 0.001},
        {0.18, 2, 0.02, 35, 1, 0.1, 2, 1.5, 1.684, 1.7, 1.7, 0.001},
        {0.18, 2, 0.02, 35, 0.5, 0.1, 2, 0, 0.942, 0.2, 0.942, 0.001},
        // einde
    }) && ok;
    // The modulus for normal concrete is scaled by (2350/2200)^2 = 1.141; for strength 12 that is
    // 27085 * 1.141 = 30904. Strength 0 must give 0, although the power formula with its added 8
    // N/mm2 would not.
    ok = KrSuite_Rijen(log, Test_EN2_P11_11_3_1_Elcm, {
        // rijen elcm
        {12, 2350, 0, 30904, 0.001},
        {16, 2350, 0, 32642, 0.001},
        {20, 2350, 0, 34187, 0.001},
        {25, 2350, 0, 35914, 0.001},
        {30, 2350, 0, 37467, 0.001},
        {35, 2350, 0, 38882, 0.001},
        {40, 2350, 0, 40187, 0.001},
        {45, 2350, 0, 41400, 0.001},
        {50, 2350, 0, 42535, 0.001},
        {55, 2350, 0, 43602, 0.001},
        {60, 2350, 0, 44613, 0.001},
        {70, 2350, 0, 46488, 0.001},
        {80, 2350, 1, 48201, 0.001},
        {0, 2350, 0, 0, 0.001},
        {99, 2350, 1, 51113, 0.001},
        // einde
    }) && ok;
    // rijen treksterkte_licht
    ok = Test_EN2_P11_11_3_1_flctk05(log, 16, 2000, 0, 1.2607, 0.001) && ok;
    // Flag 0 and flag 1 expect the same strength in all of these pairs. The values hang together:
    // the mean for 16 and 2000 is 0.3 * 16^(2/3) * (0.4 + 0.6 * 2000/2200) = 1.801, times 0.7
    // gives 1.2607 and times 1.3 gives 2.341.
    ok = Test_EN2_P11_11_3_1_flctk05(log, 16, 2000, 1, 1.2607, 0.001) && ok;
    ok = Test_EN2_P11_11_3_1_flctk05(log, 40, 2100, 0, 2.389, 0.001) && ok;
    ok = Test_EN2_P11_11_3_1_flctk05(log, 40, 2100, 1, 2.389, 0.001) && ok;
    ok = Test_EN2_P11_11_3_1_flctk95(log, 16, 2000, 0, 2.341, 0.001) && ok;
    ok = Test_EN2_P11_11_3_1_flctk95(log, 16, 2000, 1, 2.341, 0.001) && ok;
    ok = Test_EN2_P11_11_3_1_flctk95(log, 40, 2100, 0, 4.437, 0.001) && ok;
    ok = Test_EN2_P11_11_3_1_flctk95(log, 40, 2100, 1, 4.437, 0.001) && ok;
    ok = Test_EN2_P11_11_3_1_flctm(log, 16, 2000, 0, 1.801, 0.001) && ok;
    ok = Test_EN2_P11_11_3_1_flctm(log, 16, 2000, 1, 1.801, 0.001) && ok;
    ok = Test_EN2_P11_11_3_1_flctm(log, 40, 2100, 0, 3.413, 0.001) && ok;
    ok = Test_EN2_P11_11_3_1_flctm(log, 40, 2100, 1, 3.413, 0.001) && ok;
    // einde
    return ok;
}

}  // namespace krbet_en2_10_11

// The lambda fits the bool suite to the registered signature: it ignores the second argument and
// converts the result to BOOL.
KR_SUITE_REGISTER(TEST_EN2_10, [](TestLog* l, void*) -> BOOL { return krbet_en2_10_11::TEST_EN2_10(l); });
KR_SUITE_REGISTER(TEST_EN2_11, [](TestLog* l, void*) -> BOOL { return krbet_en2_10_11::TEST_EN2_11(l); });
