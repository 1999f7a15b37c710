// Stored cases of EN 1993-1-8 section 7, welded joints of lattice girders with hollow-section
// chords: the general limits, the chord stress factors, gap factor, effective widths and shear
// areas, and the resistances of circular, rectangular and I- or H-chord joints.
#include <cmath>

#include "FunctieTestWrappers.h"
#include "SuiteRegister.h"

namespace krstl_en3p18_7 {

constexpr double TOL = 0.01;

// The sine of an angle in degrees.
double dSinGraden(const double* graden) { return std::sin(*graden * 3.141592653589793 / 180.0); }

bool TESTMAIN_EN3P18_7(TestLog* log) {
    bool ok = true;
    ok = KrSuite_Rijen(log, Test_EN3_P18_7_1_1_h4, {{-1, 0, TOL}, {0, 0, TOL}}) && ok;
    // Kinds 1 to 3 share the factor 1, and 4 and 5 share 0.9 in the next table. Kinds outside 1 to
    // 5 must give 0, whether they lie below or above.
    for (int soort = 1; soort <= 3; ++soort) ok = Test_EN3_P18_7_1_1_h4(log, soort, 1, TOL) && ok;
    ok = KrSuite_Rijen(log, Test_EN3_P18_7_1_1_h4, {{4, 0.9, TOL}, {5, 0.9, TOL}, {10, 0, TOL}, {50, 0, TOL}, {1000, 0, TOL}}) && ok;
    // For a positive stress ratio n the factor is 1.3 - 0.4 n / beta, at most 1: with 1 and 0.6 it
    // is 0.633. At 2 and 0.6 it would turn negative, so 0.000001 is expected, a small positive
    // floor. Zero and negative ratios give 1.
    ok = KrSuite_Rijen(log, Test_EN3_P18_7_5_2_1_Tabel_7_10_kn, {
        // rijen kn_7_10
        {-2, 0.6, 1, 0.01},
        {-1, 0.6, 1, 0.01},
        {0, 0.6, 1, 0.01},
        {1, 0.6, 0.633, 0.01},
        {2, 0.6, 0.000001, 0.01},
        {-2, 1.2, 1, 0.01},
        {-1, 1.2, 1, 0.01},
        {0, 1.2, 1, 0.01},
        {1, 1.2, 0.967, 0.01},
        {2, 1.2, 0.633, 0.01},
        // einde
    }) && ok;
    // 1.3 - 0.4 x 0.9 / 0.85 = 0.876; a negative ratio leaves the factor at 1.
    ok = KrSuite_Rijen(log, Test_EN3_P18_7_5_2_1_Tabel_7_11_en_7_12_kn,
                       {{0.9, 0.85, 0.876, TOL}, {0.9, 1, 0.94, TOL}, {-0.9, 0.85, 1, TOL}, {-0.9, 1, 1, TOL}}) && ok;
    // The same numbers as the hollow-section plate width in the section 4 suite, so both functions
    // have to keep agreeing.
    ok = KrSuite_Rijen(log, Test_EN3_P18_7_5_2_1_h4_Tabel_7_13_beff, {
        {10, 100, 355, 12, 140, 275, 140, TOL},
        {10, 100, 275, 12, 140, 355, 90.38, TOL},
        {10, 100, 355, 18, 140, 275, 100.404, TOL},
        {10, 100, 275, 18, 140, 355, 60.25, TOL},
    }) && ok;
    // (2 x 200 + 0.75 x 100) x 10 = 4750.
    ok = Test_EN3_P18_7_5_2_1_Tabel_7_12_Bep_Av(log, 200, 100, 10, 0.75f, 4750, TOL) && ok;
    // Selector 11 gives 0. Selector 12 gives sqrt(1 / (1 + 4 x 40^2 / (3 x 10^2))) = 0.2116,
    // falling as the gap widens against the thickness.
    ok = KrSuite_Rijen(log, Test_EN3_P18_7_5_2_1_Tabel_7_12_en_7_21_Bep_alpha, {{11, 10, 40, 0, TOL}, {12, 10, 40, 0.2116, TOL}}) && ok;
    // rijen limieten_7_1
    ok = Test_EN3_P18_7_1_1_h5_Bep_tmin(log, 2.5, TOL) && ok;
    ok = Test_EN3_P18_7_1_1_h6_Bep_tmax(log, 25, TOL) && ok;
    ok = Test_EN3_P18_7_1_2_h3_Bep_MinHoek(log, 30, TOL) && ok;
    // The minimum gap is the sum of both wall thicknesses, 5 + 10.
    ok = Test_EN3_P18_7_1_2_h5_Bep_MinGap(log, 5, 10, 15, TOL) && ok;
    ok = Test_EN3_P18_7_1_2_h6_Bep_MinOvlPerc(log, 25, TOL) && ok;
    ok = Test_EN3_P18_7_1_2_h6_Bep_MaxOvlPerc(log, 1, 80, TOL) && ok;
    ok = Test_EN3_P18_7_1_2_h6_Bep_MaxOvlPerc(log, 0, 60, TOL) && ok;
    // einde
    // rijen overlap_7_10
    ok = Test_EN3_P18_7_5_2_1_Tabel_7_10_KNovl_BraceFailure_25_50(log, 300, 20, 250, 100, 25, 355, 1.1f, 1, 2890000, 71, 44623, TOL) && ok;
    // The flag 1 multiplies the resistance by pi / 4. Without it, 50 percent overlap gives 355 x
    // 20 x (250 + 100 + 2 x 300 - 4 x 20) / 1.1 = 5615000; at 25 percent the term 2 x 300 counts
    // for half.
    ok = Test_EN3_P18_7_5_2_1_Tabel_7_10_KNovl_BraceFailure_25_50(log, 300, 20, 250, 100, 50, 355, 1.1f, 1, 4410000, 71, 44623, TOL) && ok;
    ok = Test_EN3_P18_7_5_2_1_Tabel_7_10_KNovl_BraceFailure_25_50(log, 300, 20, 250, 100, 25, 355, 1.1f, 0, 3679000, 71, 44623, TOL) && ok;
    ok = Test_EN3_P18_7_5_2_1_Tabel_7_10_KNovl_BraceFailure_25_50(log, 300, 20, 250, 100, 50, 355, 1.1f, 0, 5615000, 71, 44623, TOL) && ok;
    // This range takes no overlap percentage, and its results equal those at 50 percent above, so
    // the resistance is continuous where the ranges meet.
    ok = Test_EN3_P18_7_5_2_1_Tabel_7_10_KNovl_BraceFailure_50_80(log, 300, 20, 250, 100, 355, 1.1f, 1, 4410000, 71, 44624, TOL) && ok;
    ok = Test_EN3_P18_7_5_2_1_Tabel_7_10_KNovl_BraceFailure_50_80(log, 300, 20, 250, 100, 355, 1.1f, 0, 5615000, 71, 44624, TOL) && ok;
    // Here the full width 200 replaces the effective width 250: 355 x 20 x (200 + 100 + 600 - 80)
    // / 1.1 = 5293000.
    ok = Test_EN3_P18_7_5_2_1_Tabel_7_10_KNovl_BraceFailure_80_100(log, 300, 200, 20, 100, 355, 1.1f, 0, 5293000, 71, 44625, TOL) && ok;
    ok = Test_EN3_P18_7_5_2_1_Tabel_7_10_KNovl_BraceFailure_80_100(log, 300, 200, 20, 100, 355, 1.1f, 1, 4157000, 71, 44625, TOL) && ok;
    // einde
    ok = KrSuite_Rijen(log, Test_EN3_P18_7_5_2_1_Tabel_7_10_KNgap_ChordFaceFailure, {
        {350, 12, 325, 225, 0.75, 275, 1.1, 16, 2.5, 0, 3357000, 62, 44622, TOL},
        {350, 12, 325, 225, 0.75, 275, 1.1, 16, 2.5, 1, 2636000, 62, 44622, TOL},
    }) && ok;
    ok = Test_EN3_P18_7_4_2_Tabel_7_2_X_ChordFaceFailure(log, 10, 0.6f, 355, 1.25f, 0.8f, 0.9f, 629318, 62, 44612, TOL) && ok;
    // The load is scaled by the ratio of area times strength: 1000000 x (6000 x 275) / (5000 x
    // 355) = 929600.
    ok = Test_EN3_P18_7_5_2_1_Tabel_7_10_BenuttGrd(log, 1000000, 5000, 355, 6000, 275, 929600, TOL) && ok;
    ok = KrSuite_Rijen(log, Test_EN3_P18_7_5_2_1_Tabel_7_12_KNgap_ChordFaceFailure, {
        {200, 10, 180, 160, 170, 150, 0.5, 355, 1.25, 0.85, 0.9, 0, 346000, 62, 44640, TOL},
        {200, 10, 180, 160, 170, 150, 0.5, 355, 1.25, 0.85, 0.9, 1, 272000, 62, 44640, TOL},
    }) && ok;
    ok = Test_EN3_P18_7_5_2_1_Tabel_7_12_KNgap_ChordFaceFailure_via_Tabel_7_15(log, 200, 10, 600, 800, 0.5f, 355, 1.25f, 0.85f,
                                                                                0.9f, 489000, 73, 44662, TOL) && ok;
    // 355 x 10 x (2 x 200 - 4 x 10 + 180 + 300) / 1.25 = 2386000; the flag 1 again brings in pi /
    // 4.
    ok = KrSuite_Rijen(log, Test_EN3_P18_7_5_2_1_Tabel_7_12_KNgap_BraceFailure, {
        {200, 180, 10, 300, 355, 1.25, 0, 2386000, 71, 44643, TOL},
        {200, 180, 10, 300, 355, 1.25, 1, 1873000, 71, 44643, TOL},
    }) && ok;
    // Punching shear counts as long as beta stays below 1 - 1 / 1.85 = 0.459. With 0.45 the
    // resistance is 4198000; with 0.5 the function returns 1e15, so large that this mode cannot
    // govern when the smallest resistance is taken.
    ok = KrSuite_Rijen(log, Test_EN3_P18_7_5_2_1_Tabel_7_12_PunchingShear, {
        {10, 355, 1.25, 0.5, 200, 180, 300, 0.45, 1.85, 4198000, 64, 44644, TOL},
        {10, 355, 1.25, 0.5, 200, 180, 300, 0.5, 1.85, 1e15, 64, 44644, TOL},
    }) && ok;
    ok = Test_EN3_P18_7_1_2_h2_Bep_MaxDrsnKlasse(log, 2) && ok;
    ok = KrSuite_Rijen(log, Test_EN3_P18_7_1_2_h7_VoldoetOverlapping,
                       {{10, 355, 7.5, 275, 0, 44381, TOL}, {10, 355, 8, 275, 1, 44381, TOL}}) && ok;
    ok = KrSuite_Rijen(log, Test_EN3_P18_7_5_2_1_Tabel_7_11_en_7_12_kn, {
        {0.8, 0.9, 0.944, TOL}, {0.1, 0.2, 1, TOL}, {0.1, 0.9, 1, TOL}, {-0.1, 0.2, 1, TOL}, {-0.1, 0.9, 1, TOL},
    }) && ok;
    // For positive n the factor is 1 - 0.3 n (1 + n): 0.9 gives 1 - 0.27 x 1.9 = 0.487. Negative
    // values give 1.
    ok = KrSuite_Rijen(log, Test_EN3_P18_7_4_2_Tabel_7_2_kp,
                       {{0.01, 0.997, TOL}, {0.3, 0.883, TOL}, {0.9, 0.487, TOL}, {-0.1, 1, TOL}, {-0.9, 1, TOL}}) && ok;
    // The two thicknesses reach both branches of a minimum. The width 200 / 0.5 + 5 x (10 + 25) =
    // 575 is capped at 2 ti + 10 x (10 + 25), which is 390 for 20 and 590 for 120, so the cap
    // governs just the first.
    for (float ti : {20.0f, 120.0f}) {
        const double hoek = 30;
        const float sinTheta = static_cast<float>(dSinGraden(&hoek));
        ok = Test_EN3_P18_7_6_Tabel_7_21_Bep_bw(log, 10, 25, 200, ti, sinTheta, ti == 20.0f ? 390.0f : 575.0f, TOL) && ok;
    }
    ok = Test_EN3_P18_7_4_2_Tabel_7_2_TY_ChordFaceFailure(log, 10, 0.5f, 235, 1.1f, 1.25f, 0.9f, 0.8f, 511180, 62, 44611, TOL) && ok;
    ok = Test_EN3_P18_7_6_Tabel_7_21_BenuttGrd(log, 100000, 2000, 235, 3000, 355, 226596, TOL) && ok;
    // 7.5^0.2 x (1 + 0.024 x 7.5^1.2 / (1 + exp(0.5 x 50 / 10 - 1.33))) = 1.592.
    ok = KrSuite_Rijen(log, Test_EN3_P18_7_4_2_Tabel_7_2_kg, {{7.5, 50, 10, 1.592, TOL}, {25, 80, 16, 2.419, TOL}}) && ok;
    // 20000 - (2 - 0.25) x 300 x 25 + (18 + 2 x 35) x 25 = 9075. Reading 18 and 25 the other way
    // round would give 12260.
    ok = Test_EN3_P18_7_5_2_1_Tabel_7_21_Bep_Av(log, 20000, 300, 18, 25, 35, 0.25f, 9075, TOL) && ok;
    // The factor 10 / (200 / t0) scales the brace width: thickness 10 halves 300 to 150, 20 leaves
    // it whole, and 40 would double 250, so the width itself is the cap.
    ok = KrSuite_Rijen(log, Test_EN3_P18_7_5_2_1_Tabel_7_11_en_7_12_bep,
                       {{200, 10, 300, 150, TOL}, {200, 20, 300, 300, TOL}, {200, 40, 250, 250, TOL}}) && ok;
    // As above, but also scaled by strength times thickness: 0.5 x (275 x 10) / (355 x 20) x 300 =
    // 58.1. The second row exceeds its width and is cut to 200.
    ok = KrSuite_Rijen(log, Test_EN3_P18_7_5_2_1_Tabel_7_11_en_7_12_beff,
                       {{200, 10, 275, 300, 20, 355, 58.1, TOL}, {200, 16, 235, 200, 8, 355, 200, TOL}}) && ok;
    return ok;
}

}  // namespace krstl_en3p18_7

KR_SUITE_REGISTER(TESTMAIN_EN3P18_7, [](TestLog* log, void*) -> BOOL {
    return krstl_en3p18_7::TESTMAIN_EN3P18_7(log) ? TRUE : FALSE;
});
