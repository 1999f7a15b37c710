// The concrete national-annex and fire wrappers of the first half, each run with one stored case
// of the concrete library's self-test (Dutch code variant 2, which the fixture sets) and once with
// a wrong expected value.
#include "wrapper_gevallen.h"

namespace {

using krwrap::Geval;
using krwrap::W;
constexpr double TOL = 0.001;

class BetonNaBrandWrappers : public krwrap::WrapperTabel {};

TEST_F(BetonNaBrandWrappers, AnalysisAndDetailing) {
    Draai({
        // Dutch annex 5.2(5): theta_0 = 1/300.
        {"EN2_P11_NA_5_2_h5_theta_0", [](TestLog* l, bool f) { return Test_EN2_P11_NA_5_2_h5_theta_0(l, W(f, 1.0 / 300.0), TOL); }},
        {"EN2_P11_NA_5_5_k5_k6", [](TestLog* l, bool f) { return Test_EN2_P11_NA_5_5_k5_k6(l, 0.7, W(f, 0.8), TOL); }},
        // 5.5(4): the lower limit of the redistribution ratio delta for steel kind 2 is 0.7.
        {"EN2_P11_NA_5_5_h4_herverdeling", [](TestLog* l, bool f) { return Test_EN2_P11_NA_5_5_h4_herverdeling(l, 2, W(f, 0.7), TOL); }},
        {"EN2_P11_NA_5_8_6", [](TestLog* l, bool f) { return Test_EN2_P11_NA_5_8_6(l, W(f, 1.2), 1, TOL); }},
        {"EN2_P11_NA_5_10_2_2_h5_k6", [](TestLog* l, bool f) { return Test_EN2_P11_NA_5_10_2_2_h5_k6(l, W(f, 0.7), TOL); }},
        // d = 400 with VEd = VRd,max: s_t,max = min(0.75 d, 600) under the Dutch annex = 300.
        {"EN2_P11_NA_9_2_2_h8", [](TestLog* l, bool f) { return Test_EN2_P11_NA_9_2_2_h8(l, 400.0, 9999.0, 9999.0, W(f, 300.0), TOL); }},
        {"EN2_P11_NA_9_2_1_1_h5", [](TestLog* l, bool f) { return Test_EN2_P11_NA_9_2_1_1_h5(l, W(f, 6.0), TOL); }},
        {"EN2_P11_NA_9_3_1_1_h6", [](TestLog* l, bool f) { return Test_EN2_P11_NA_9_3_1_1_h6(l, W(f, 5.0), TOL); }},
        {"EN2_P11_NA_9_6_2_h1_Note1", [](TestLog* l, bool f) { return Test_EN2_P11_NA_9_6_2_h1_Note1(l, 10000.0, W(f, 0.0), TOL); }},
        // With an accidental restraint (1), 9.2.1.1(1) does not apply under variant 2.
        {"EN2_P11_NA_9_3_1_2_h3", [](TestLog* l, bool f) { return Test_EN2_P11_NA_9_3_1_2_h3(l, 1, W(f, FALSE)); }},
        {"EN2_P11_NA_9_5_1_h2", [](TestLog* l, bool f) { return Test_EN2_P11_NA_9_5_1_h2(l, W(f, 200.0), TOL); }},
        // Smallest column side 350 with main bars of 16: min(20 x 16, 350, 400) = 320.
        {"EN2_P11_NA_9_5_3_h3", [](TestLog* l, bool f) { return Test_EN2_P11_NA_9_5_3_h3(l, 16.0, 350.0, 0, W(f, 320.0), TOL); }},
    });
}

TEST_F(BetonNaBrandWrappers, Fire) {
    Draai({
        // Fire class of C70: 2.
        {"EN2_P12_NA_6_1", [](TestLog* l, bool f) { return Test_EN2_P12_NA_6_1(l, 70.0, W(f, 2), TOL); }},
        // 6.4.2.1(3): factor 1.1 on the minimum dimensions of columns and walls for fck 51-60.
        {"EN2_P12_NA_6_4_2_1_h3", [](TestLog* l, bool f) { return Test_EN2_P12_NA_6_4_2_1_h3(l, 2, 51.0, W(f, 1.1), TOL); }},
        // Table 6.2N, a slab of 85 mm heated on one side, fck 61: 0.9.
        {"EN2_P12_NA_6_4_2_2_h2", [](TestLog* l, bool f) { return Test_EN2_P12_NA_6_4_2_2_h2(l, 1, 61.0, 85.0, 2, 0, W(f, 0.9), TOL); }},
        // The 500 degree isotherm method.
        {"EN2_P12_Bijlage_B_1", [](TestLog* l, bool f) { return Test_EN2_P12_Bijlage_B_1(l, W(f, 500.0), TOL); }},
        // Table B.1 at 120 minutes: 160.
        {"EN2_P12_Bijlage_B1_1_Tabel_B1_a", [](TestLog* l, bool f) { return Test_EN2_P12_Bijlage_B1_1_Tabel_B1_a(l, 120.0, W(f, 160.0), TOL); }},
        // Annex A: depth of the 400 degree isotherm after 120 minutes for ax 50: 80.
        {"EN2_P12_Bijlage_A_Bepaal_a", [](TestLog* l, bool f) { return Test_EN2_P12_Bijlage_A_Bepaal_a(l, 2, 0, 50.0, 400.0, 120.0, W(f, 80.0), TOL); }},
    });
}

}  // namespace
