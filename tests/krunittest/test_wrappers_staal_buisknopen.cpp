// The wrappers of the hollow-section joints of EN 1993-1-8 chapter 7 that had no case yet, each run
// with one hand-computed case (the formula of the table in the case's comment) and once with a wrong
// expected value.
#include "wrapper_gevallen.h"

namespace {

using krwrap::Geval;
using krwrap::W;
constexpr double TOL = 0.001;

class StaalBuisknoopWrappers : public krwrap::WrapperTabel {};

TEST_F(StaalBuisknoopWrappers, RangesFactorsAndChordFace) {
    Draai({
        // 7.1.2(6): overlap at most 80% with a hidden seam welded.
        {"EN3_P18_7_1_2_h6_Bep_MaxOvlPerc", [](TestLog* l, bool f) { return Test_EN3_P18_7_1_2_h6_Bep_MaxOvlPerc(l, TRUE, W(f, 80.0f), TOL); }},
        // 7.1.2(7): 1.001 x 8/355 = 0.02256 > 5/355 = 0.01408: the overlap is fine, article 44381.
        {"EN3_P18_7_1_2_h7_VoldoetOverlapping",
         [](TestLog* l, bool f) { return Test_EN3_P18_7_1_2_h7_VoldoetOverlapping(l, 5.0f, 355.0f, 8.0f, 355.0f, TRUE, W(f, 44381), TOL); }},
        // Table 7.2, T/Y joint: 10^0.2 x 1 x 355 x 10^2 / 1 x (2.8 + 14.2 x 0.5^2) / 1 = 1.584893 x 35500 x 6.35
        // = 357274.5; chord face failure (62), formula 44611.
        {"EN3_P18_7_4_2_Tabel_7_2_TY_ChordFaceFailure",
         [](TestLog* l, bool f) {
             return Test_EN3_P18_7_4_2_Tabel_7_2_TY_ChordFaceFailure(l, 10.0f, 1.0f, 355.0f, 1.0f, 10.0f, 0.5f, 1.0f, W(f, 357274.5f), 62,
                                                                     44611, TOL);
         }},
        // Table 7.2, X joint: 355 x 10^2 x 5.2 / (1 - 0.81 x 0.5) = 184600 / 0.595 = 310252.1; 62, 44612.
        {"EN3_P18_7_4_2_Tabel_7_2_X_ChordFaceFailure",
         [](TestLog* l, bool f) {
             return Test_EN3_P18_7_4_2_Tabel_7_2_X_ChordFaceFailure(l, 10.0f, 1.0f, 355.0f, 1.0f, 0.5f, 1.0f, W(f, 310252.1f), 62, 44612,
                                                                    TOL);
         }},
        // Table 7.10: n = 0.5 > 0: kn = 1.3 - 0.4 x 0.5 / 0.5 = 0.9; Tables 7.11/7.12 with n = -0.2 <= 0: 1.
        {"EN3_P18_7_5_2_1_Tabel_7_10_kn", [](TestLog* l, bool f) { return Test_EN3_P18_7_5_2_1_Tabel_7_10_kn(l, 0.5f, 0.5f, W(f, 0.9f), TOL); }},
        {"EN3_P18_7_5_2_1_Tabel_7_11_en_7_12_kn",
         [](TestLog* l, bool f) { return Test_EN3_P18_7_5_2_1_Tabel_7_11_en_7_12_kn(l, -0.2f, 0.5f, W(f, 1.0f), TOL); }},
        // |100| / (10 x 20) x 5 x 8 = 0.5 x 40 = 20; |-50| / 200 x 40 = 10.
        {"EN3_P18_7_5_2_1_Tabel_7_10_BenuttGrd",
         [](TestLog* l, bool f) { return Test_EN3_P18_7_5_2_1_Tabel_7_10_BenuttGrd(l, 100.0f, 10.0f, 20.0f, 5.0f, 8.0f, W(f, 20.0f), TOL); }},
        {"EN3_P18_7_6_Tabel_7_21_BenuttGrd",
         [](TestLog* l, bool f) { return Test_EN3_P18_7_6_Tabel_7_21_BenuttGrd(l, -50.0f, 10.0f, 20.0f, 5.0f, 8.0f, W(f, 10.0f), TOL); }},
        // Not a circular tube (type 4): sqrt(1 / (1 + 4 x 15^2 / (3 x 10^2))) = sqrt(1/4) = 0.5.
        {"EN3_P18_7_5_2_1_Tabel_7_12_en_7_21_Bep_alpha",
         [](TestLog* l, bool f) { return Test_EN3_P18_7_5_2_1_Tabel_7_12_en_7_21_Bep_alpha(l, 4, 10.0f, 15.0f, W(f, 0.5f), TOL); }},
        // A_v = 5000 - (2 - 0.5) x 200 x 12 + (8 + 2 x 15) x 12 = 5000 - 3600 + 456 = 1856.
        {"EN3_P18_7_5_2_1_Tabel_7_21_Bep_Av",
         [](TestLog* l, bool f) { return Test_EN3_P18_7_5_2_1_Tabel_7_21_Bep_Av(l, 5000.0f, 200.0f, 8.0f, 12.0f, 15.0f, 0.5f, W(f, 1856.0f), TOL); }},
        // Table 7.13: 10 / (200/10) x (355 x 10) / (355 x 8) x 150 = 0.5 x 1.25 x 150 = 93.75 <= 150.
        {"EN3_P18_7_5_2_1_h4_Tabel_7_13_beff",
         [](TestLog* l, bool f) { return Test_EN3_P18_7_5_2_1_h4_Tabel_7_13_beff(l, 10.0f, 200.0f, 355.0f, 8.0f, 150.0f, 355.0f, W(f, 93.75f), TOL); }},
    });
}

}  // namespace
