// Stored cases of EN 1993-1-8 section 4, welded connections: the correlation factor, weld length
// and throat limits, the directional method, the full-strength double fillet weld, the brace weld
// of a tube joint and the effective width of a plate welded to a flange.
#include "FunctieTestWrappers.h"
#include "SuiteRegister.h"

namespace krstl_en3p18_4 {

constexpr double TOL = 0.01;

bool TESTMAIN_EN3P18_4(TestLog* log) {
    bool ok = true;
    // Keyed by standard number and grade code. A standard number of 0 and the grade code 1000 fall
    // back to 1.
    ok = KrSuite_Rijen(log, Test_EN3_P18_4_5_3_2_h6_Tabel_4_1, {
        // rijen tabel_4_1
        {0, -1, 1, 0.01},
        {0, 0, 1, 0.01},
        {10025, 1, 0.8, 0.01},
        {10025, 2, 0.85, 0.01},
        {10025, 3, 0.9, 0.01},
        {10025, 4, 1, 0.01},
        {10025, 5, 1, 0.01},
        {10041, 10, 0.8, 0.01},
        {10051, 16, 0.85, 0.01},
        {10051, 1000, 1, 0.01},
        // einde
    }) && ok;
    ok = Test_EN3_P18_4_5_3_MinLasDikte_BuisVerb(log, 3, 20, 1, 31.38f, TOL) && ok;
    ok = Test_EN3_P18_4_3_2_1_h1(log, 30, TOL) && ok;
    // The minimum length is the larger of 30 and six times the throat; 5 and 6 straddle the
    // change-over.
    ok = KrSuite_Rijen(log, Test_EN3_P18_4_5_1_h2, {{0, 30, TOL}, {5, 30, TOL}, {6, 36, TOL}, {20, 120, TOL}}) && ok;
    ok = Test_EN3_P18_4_5_2_h2(log, 3, TOL) && ok;
    ok = KrSuite_Rijen(log, Test_EN3_P18_4_5_3_2_h6_frm_4_1_Fw_Rd_dubbele_hoeklas,
                       {{6, 226.5, 20000, 360, 0.8, 1.25, 1.4, 492970, TOL}, {6, 107.5, 20000, 360, 0.8, 1.25, 1.4, 231930, TOL}}) && ok;
    // Stress sqrt(100^2 + 3 (50^2 + 30^2)) = 142.13, limit 510 / (0.9 x 1.25) = 453.3, ratio
    // 0.3135.
    ok = Test_EN3_P18_4_5_3_2_h6_frm_4_1_a(log, 510, 1.25f, 0.9f, 100, 50, 30, 142.13f, 453.3f, 0.3135f, TOL) && ok;
    ok = Test_EN3_P18_4_5_3_2_h6_frm_4_1_b(log, 360, 1.25f, 100, 259.2f, 0.3858f, TOL) && ok;
    // 20 x 275 / (25 x 355) = 0.6197; the reversed strengths give 1.03, capped at 1.
    ok = KrSuite_Rijen(log, Test_EN3_P18_4_10_h2_frm_4_6b_factor_k, {{20, 355, 25, 275, 1, TOL}, {20, 275, 25, 355, 0.6197, TOL}}) && ok;
    // Width 10 + 2s + 7 x 0.6197 x 20. Type 1 takes s = 30 directly, type 2 takes sqrt(2) x 15 =
    // 21.21.
    ok = KrSuite_Rijen(log, Test_EN3_P18_4_10_h2_beff_IofH, {
        {1, 10, 20, 30, 15, 275, 25, 355, 30, 0.6197, 156.8, TOL},
        {2, 10, 20, 30, 15, 275, 25, 355, 21.21, 0.6197, 139.2, TOL},
    }) && ok;
    // The ratio is (355 / 510) x 200 / 300 = 0.464. The value 999 marks two cases without a usable
    // ratio: an effective width of zero, and a tensile strength below the yield strength.
    ok = KrSuite_Rijen(log, Test_EN3_P18_4_10_h3_frm_4_7_Toets_beff,
                       {{300, 355, 510, 200, 0.464, TOL}, {0, 355, 510, 200, 999, TOL}, {300, 355, 350, 200, 999, TOL}}) && ok;
    ok = KrSuite_Rijen(log, Test_EN3_P18_4_10_h4_beff_Overig,
                       {{10, 20, 275, 25, 355, 0.6197, 81.97, TOL}, {10, 20, 355, 25, 275, 1, 120, TOL}}) && ok;
    // The first row works out at 150.6 and is cut to the plate width 140; the second stays at
    // 0.6455 x 140 = 90.38.
    ok = KrSuite_Rijen(log, Test_EN3_P18_4_10_h4_beff_Koker, {
        // rijen beff_koker
        {10, 100, 355, 12, 140, 275, 140, 0.01},
        {10, 100, 275, 12, 140, 355, 90.38, 0.01},
        {10, 100, 355, 18, 140, 275, 100.404, 0.01},
        {10, 100, 275, 18, 140, 355, 60.25, 0.01},
        // einde
    }) && ok;
    return ok;
}

}  // namespace krstl_en3p18_4

KR_SUITE_REGISTER(TESTMAIN_EN3P18_4, [](TestLog* log, void*) -> BOOL {
    return krstl_en3p18_4::TESTMAIN_EN3P18_4(log) ? TRUE : FALSE;
});
