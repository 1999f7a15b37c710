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

TEST_F(BetonNaBrandWrappers, FactorsAndMaterials) {
    Draai({
        // Dutch annex 2.4.2.2(1): gamma_P,fav = 1.0 in the persistent situation.
        {"EN2_P11_NA_2_4_2_2_h1", [](TestLog* l, bool f) { return Test_EN2_P11_NA_2_4_2_2_h1(l, 0, W(f, 1.0), TOL); }},
        // Table 2.1N, persistent and transient: 1.5, 1.15 and 1.1 (prestress, Dutch annex).
        {"EN2_P11_NA_2_4_2_4_tabel_2_1N",
         [](TestLog* l, bool f) { return Test_EN2_P11_NA_2_4_2_4_tabel_2_1N(l, 0, W(f, 1.5), 1.15, 1.1, 1, TOL); }},
        {"EN2_Str2Betonkwaliteit",
         [](TestLog* l, bool f) { return Test_EN2_Str2Betonkwaliteit(l, "C25/30", W(f, 25.0), 30.0, 1, TOL); }},
        // 4.4.1.2: no additions to the cover under the Dutch annex.
        {"EN2_P11_NA_4_4_1_2", [](TestLog* l, bool f) { return Test_EN2_P11_NA_4_4_1_2(l, W(f, 0.0), 0.0, 0.0, TOL); }},
        // 4.4.1.3: delta c,dev = 5 mm without quality control.
        {"EN2_P11_NA_4_4_1_3_delta_c_dev_kwal",
         [](TestLog* l, bool f) { return Test_EN2_P11_NA_4_4_1_3_delta_c_dev_kwal(l, 0, W(f, 5.0), TOL); }},
        // 5.10.2.1: k1 = 0.8, k2 = 0.9, k3 = 0.9.
        {"EN2_P11_NA_5_10_2_1_k", [](TestLog* l, bool f) { return Test_EN2_P11_NA_5_10_2_1_k(l, W(f, 0.8), 0.9, 0.9, true, TOL); }},
    });
}

TEST_F(BetonNaBrandWrappers, Shear) {
    Draai({
        // (6.11): alpha_cw = 1 + sigma_cp / fcd = 1 + 5 / 40 = 1.125.
        {"EN2_P11_NA_6_2_3_frm_6_11_alpha_cw",
         [](TestLog* l, bool f) { return Test_EN2_P11_NA_6_2_3_frm_6_11_alpha_cw(l, 100000.0, 5.0, 40.0, W(f, 1.125), TOL); }},
        // (6.13), alpha 90: Asw / s z fywd cot(theta) = 418.39 x 347.83 x 2.5 = 363821.
        {"EN2_P11_NA_6_2_3_frm_6_13_VRd_s",
         [](TestLog* l, bool f) {
             return Test_EN2_P11_NA_6_2_3_frm_6_13_VRd_s(l, 1.0, 1.0, 418.39, 347.83, 21.801, 90.0, W(f, 363819.15), TOL);
         }},
        // (6.14): alpha_cw bw z nu1 fcd / (cot + tan) = 300 x 418.39 x 0.48 x 33.33 / 2.9 = 692439.
        {"EN2_P11_NA_6_2_3_frm_6_14_FRd_max",
         [](TestLog* l, bool f) {
             return Test_EN2_P11_NA_6_2_3_frm_6_14_FRd_max(l, 1.0, 300.0, 418.39, 0.48, 33.33, 21.801, 90.0, W(f, 692511.0), TOL);
         }},
        // (6.15): Asw,max = 0.5 alpha_cw nu1 fcd bw s / fywd = 0.5 x 0.48 x 33.33 x 300 / 347.83 = 6.9.
        {"EN2_P11_NA_6_2_3_frm_6_15_Asw_max",
         [](TestLog* l, bool f) {
             return Test_EN2_P11_NA_6_2_3_frm_6_15_Asw_max(l, 1.0, 0.48, 33.33, 90.0, 300.0, 1.0, 347.83, W(f, 6.9), TOL);
         }},
    });
}

TEST_F(BetonNaBrandWrappers, DetailingOfMembers) {
    Draai({
        // 8.2(2): clear spacing max(diam, dg + 5, 20) = 36.5 for bars of 8 and aggregate 31.5.
        {"EN2_P11_NA_8_2_h2", [](TestLog* l, bool f) { return Test_EN2_P11_NA_8_2_h2(l, 8.0, 31.5, W(f, 36.5), TOL); }},
        {"EN2_P11_NA_9_2_1_2_h1", [](TestLog* l, bool f) { return Test_EN2_P11_NA_9_2_1_2_h1(l, W(f, 0.15), TOL); }},
        // A beam of 99 wide with aggregate 31.5 is below the minimum width 100.
        {"EN2_P11_NA_9_2_1_h1", [](TestLog* l, bool f) { return Test_EN2_P11_NA_9_2_1_h1(l, 99.0, 0, 31.5, W(f, 0.0), 100.0, 1, TOL); }},
        {"EN2_P11_NA_9_2_2_h6", [](TestLog* l, bool f) { return Test_EN2_P11_NA_9_2_2_h6(l, 1000.0, TRUE, 45.0, W(f, 300.0), TOL); }},
        // 9.2.2(7): s_b,max = 0.6 d (1 + cot alpha) = 0.6 x 1000 x 2 = 1200.
        {"EN2_P11_NA_9_2_2_h7", [](TestLog* l, bool f) { return Test_EN2_P11_NA_9_2_2_h7(l, 1000.0, 45.0, W(f, 1200.0), TOL); }},
        {"EN2_P11_NA_9_3_1_1_h3", [](TestLog* l, bool f) { return Test_EN2_P11_NA_9_3_1_1_h3(l, 100.0, W(f, 200.0), TOL); }},
        // A flat slab of 79 with aggregate 31.5 is below the minimum thickness 80.
        {"EN2_P11_NA_9_4_h1", [](TestLog* l, bool f) { return Test_EN2_P11_NA_9_4_h1(l, 79.0, 31.5, W(f, 80.0), 2, TOL); }},
        {"EN2_P11_NA_9_5_2_h1", [](TestLog* l, bool f) { return Test_EN2_P11_NA_9_5_2_h1(l, W(f, 8.0), TOL); }},
        {"EN2_P11_NA_9_6_1_h2d", [](TestLog* l, bool f) { return Test_EN2_P11_NA_9_6_1_h2d(l, W(f, 120.0), TOL); }},
        {"EN2_P11_NA_9_6_1_h2f", [](TestLog* l, bool f) { return Test_EN2_P11_NA_9_6_1_h2f(l, 10.0, W(f, 25.0), TOL); }},
        {"EN2_P11_NA_9_6_1_h3", [](TestLog* l, bool f) { return Test_EN2_P11_NA_9_6_1_h3(l, W(f, 5.0), TOL); }},
        // Walls: 4 % of Ac outside laps, 8 % at laps.
        {"EN2_P11_NA_9_6_2_h1_Note2",
         [](TestLog* l, bool f) { return Test_EN2_P11_NA_9_6_2_h1_Note2(l, 10000.0, W(f, 400.0), 800.0, TOL); }},
        {"EN2_P11_NA_9_6_3_h2", [](TestLog* l, bool f) { return Test_EN2_P11_NA_9_6_3_h2(l, 10000.0, 500.0, W(f, 0.0), TOL); }},
        {"EN2_P11_NA_9_Minimale_Afmetingen",
         [](TestLog* l, bool f) { return Test_EN2_P11_NA_9_Minimale_Afmetingen(l, 79.0, 0.0, 0.0, 1, 0, 31.5, W(f, 80.0), 0.0, 2, 1, TOL); }},
    });
}

TEST_F(BetonNaBrandWrappers, PrecastWallsAndJoints) {
    Draai({
        {"EN2_P11_NA_10_9_8_h3", [](TestLog* l, bool f) { return Test_EN2_P11_NA_10_9_8_h3(l, W(f, 150.0), TOL); }},
        // Joint mortar: f_md = 0.6 f_ck,cube.
        {"EN2_P11_NA_NL_10_9_4_3_h8_f_md", [](TestLog* l, bool f) { return Test_EN2_P11_NA_NL_10_9_4_3_h8_f_md(l, 100.0, W(f, 60.0), TOL); }},
        // f_vd = k1 k2 f_cd = 2 x 3 x 4.
        {"EN2_P11_NA_NL_10_9_4_3_h8_f_vd",
         [](TestLog* l, bool f) { return Test_EN2_P11_NA_NL_10_9_4_3_h8_f_vd(l, 2.0, 3.0, 4.0, W(f, 24.0), TOL); }},
        {"EN2_P11_NA_NL_10_9_4_3_h8_k1", [](TestLog* l, bool f) { return Test_EN2_P11_NA_NL_10_9_4_3_h8_k1(l, 0, 0.95, W(f, 0.9), TOL); }},
        {"EN2_P11_NA_NL_10_9_4_3_h8_k2",
         [](TestLog* l, bool f) { return Test_EN2_P11_NA_NL_10_9_4_3_h8_k2(l, 0.25, 4.0, W(f, 0.637), TOL); }},
        {"EN2_P11_NA_NL_10_9_4_3_h8_k3",
         [](TestLog* l, bool f) { return Test_EN2_P11_NA_NL_10_9_4_3_h8_k3(l, 5.0, 6.5, 30.0, W(f, 1.0), TOL); }},
        // k4 = b / v = 200 / 4 while xu >= b.
        {"EN2_P11_NA_NL_10_9_4_3_h8_k4",
         [](TestLog* l, bool f) { return Test_EN2_P11_NA_NL_10_9_4_3_h8_k4(l, 200.0, 4.0, 210.0, W(f, 50.0), TOL); }},
        {"EN2_P11_NA_NL_10_9_4_3_h8_k5", [](TestLog* l, bool f) { return Test_EN2_P11_NA_NL_10_9_4_3_h8_k5(l, W(f, 0.5), TOL); }},
        {"EN2_P11_NA_NL_10_9_4_3_h8_voegdikte",
         [](TestLog* l, bool f) { return Test_EN2_P11_NA_NL_10_9_4_3_h8_voegdikte(l, 0, 30.0, W(f, 50.0), TOL); }},
    });
}

TEST_F(BetonNaBrandWrappers, FireReductionAndTemperatures) {
    Draai({
        // Table 3.2a, hot rolled class N steel at 500 degrees: 0.78.
        {"EN2_P12_3_2_3_Tabel_3_2a", [](TestLog* l, bool f) { return Test_EN2_P12_3_2_3_Tabel_3_2a(l, 500.0, 0, W(f, 0.78), TOL); }},
        // Table 3.2b, class X at 400 degrees: 0.9.
        {"EN2_P12_3_2_3_Tabel_3_2b", [](TestLog* l, bool f) { return Test_EN2_P12_3_2_3_Tabel_3_2b(l, 400.0, W(f, 0.9), TOL); }},
        // Tension steel of class N, hot rolled, at 500 degrees: the Table 3.2a value.
        {"EN2_P12_4_2_4_3_ks", [](TestLog* l, bool f) { return Test_EN2_P12_4_2_4_3_ks(l, 500.0, 1, 0, 1, W(f, 0.78), TOL); }},
        // Compression steel at 500 degrees: class N 0.57, class X 0.6.
        {"EN2_P12_4_2_4_3_ks_Compression_Class_N",
         [](TestLog* l, bool f) { return Test_EN2_P12_4_2_4_3_ks_Compression_Class_N(l, 500.0, W(f, 0.57), TOL); }},
        {"EN2_P12_4_2_4_3_ks_Compression_Class_X",
         [](TestLog* l, bool f) { return Test_EN2_P12_4_2_4_3_ks_Compression_Class_X(l, 500.0, W(f, 0.6), TOL); }},
        // Annex A profiles: 50 mm deep after 60 minutes 230 degrees; 12 mm deep after 30 minutes 500.
        {"EN2_P12_Bijlage_A_2_Bepaal_theta",
         [](TestLog* l, bool f) { return Test_EN2_P12_Bijlage_A_2_Bepaal_theta(l, 50.0, 60.0, W(f, 230.0), TOL); }},
        {"EN2_P12_Bijlage_A_16_19_Bepaal_theta",
         [](TestLog* l, bool f) { return Test_EN2_P12_Bijlage_A_16_19_Bepaal_theta(l, 12.0, 30.0, W(f, 500.0), TOL); }},
    });
}

}  // namespace
