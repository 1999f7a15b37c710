// The wrappers of the steel library's national-annex functions, each run with one hand-computed
// case (the formula or the table row in the case's comment) and once with a wrong expected value.
// The fixture sets the Dutch code variant (2) for steel, concrete and loads.
#include "plat_krprf.h"
#include "wrapper_gevallen.h"

namespace {

using krwrap::Geval;
using krwrap::W;
constexpr double TOL = 0.001;

class StaalNaWrappers : public krwrap::WrapperTabel {};

TEST_F(StaalNaWrappers, FactorsAndMaterialValues) {
    Draai({
        // EN 1993-1-1 Table 3.1, S235 (grade 1) of EN 10025 at t = 20 mm <= 40: fy 235, fu 360,
        // the national table (art 43211); found, so TRUE.
        {"NA3_P11_3_1_h2",
         [](TestLog* l, bool f) { return Test_NA3_P11_3_1_h2(l, 10025, 1, 20.0f, W(f, 235.0f), 360.0f, 43211, true, TOL); }},
        // Dutch annex: gamma_M0 = gamma_M1 = 1.0, gamma_M2 = 1.25.
        {"NA3_P11_6_1_h1", [](TestLog* l, bool f) { return Test_NA3_P11_6_1_h1(l, 1.0f, W(f, 1.0f), 1.25f, TOL); }},
        // Lateral-torsional buckling curve b: alpha_LT = 0.34.
        {"NA3_P11_6_3_2_2_h2_Alpha", [](TestLog* l, bool f) { return Test_NA3_P11_6_3_2_2_h2_Alpha(l, 2, W(f, 0.34f), TOL); }},
        // Dutch annex 6.3.2.3: lambda_LT,0 = 0.4, beta = 0.75.
        {"NA3_P11_6_3_2_3_h1", [](TestLog* l, bool f) { return Test_NA3_P11_6_3_2_3_h1(l, 0.4f, W(f, 0.75f), TOL); }},
        {"NA3_P11_6_3_2_3_h1_Lambda_LT_0",
         [](TestLog* l, bool f) { return Test_NA3_P11_6_3_2_3_h1_Lambda_LT_0(l, W(f, 0.4f), TOL); }},
        // f = 1 - 0.5 (1 - 0.9)(1 - 2 (1.0 - 0.8)^2) = 1 - 0.05 x 0.92 = 0.954.
        {"NA3_P11_6_3_2_3_h2", [](TestLog* l, bool f) { return Test_NA3_P11_6_3_2_3_h2(l, 1.0f, 0.9f, W(f, 0.954f), TOL); }},
        // EN 1993-1-2 2.3: gamma_M,fi = 1.0 for mechanical and thermal properties.
        {"NA3_P12_2_3_1_h1_Gamma_M_fi_mechanical",
         [](TestLog* l, bool f) { return Test_NA3_P12_2_3_1_h1_Gamma_M_fi_mechanical(l, W(f, 1.0), TOL); }},
        {"NA3_P12_2_3_1_h2_Gamma_M_fi_thermal",
         [](TestLog* l, bool f) { return Test_NA3_P12_2_3_1_h2_Gamma_M_fi_thermal(l, W(f, 1.0), TOL); }},
        // EN 1993-1-5 5.1: eta = 1.2 for S235.
        {"NA3_P15_5_1_h2_eta", [](TestLog* l, bool f) { return Test_NA3_P15_5_1_h2_eta(l, 1, W(f, 1.2f), TOL); }},
        // EN 1993-1-8 Table 2.1 with the Dutch value for articles 3.9.1/3.9.2: gamma_M2 1.25,
        // M3 1.25, M3,ser 1.25 (variant 2 with the flag), M4 1.0, M5 1.0, M6,ser 1.0, M7 1.1.
        {"NA3_P18_2_2_h2_Tabel_2_1_Gamma_M",
         [](TestLog* l, bool f) {
             return Test_NA3_P18_2_2_h2_Tabel_2_1_Gamma_M(l, TRUE, 1.25f, 1.25f, W(f, 1.25f), 1.0f, 1.0f, 1.0f, 1.1f, TOL);
         }},
        // EN 1993-1-8 Table 3.1, bolt class 8.8: f_yb 640, f_ub 800.
        {"NA3_P18_3_1_1_h3", [](TestLog* l, bool f) { return Test_NA3_P18_3_1_1_h3(l, 8.8f, W(f, 640.0f), 800.0f, true, TOL); }},
        // Dutch annex to formula 6.26: factor 1.8 on Ft,Rd, found (1).
        {"NA3_P18_6_2_7_2_h9_BepalingFactorVoor_F_t_Rd",
         [](TestLog* l, bool f) { return Test_NA3_P18_6_2_7_2_h9_BepalingFactorVoor_F_t_Rd(l, W(f, 1.8f), 1, TOL); }},
        // The release number the steel library declares, 5.91; the profile library's number is
        // passed on as it is.
        {"Rel_Info_KRSTL", [](TestLog* l, bool f) { return Test_Rel_Info_KRSTL(l, W(f, 5.91f), TOL); }},
        {"Rel_Info_KRSTL_2_KRPRF",
         [](TestLog* l, bool f) { return Test_Rel_Info_KRSTL_2_KRPRF(l, W(f, static_cast<float>(Rel_Info_KRPRF())), TOL); }},
    });
}

TEST_F(StaalNaWrappers, WebsShearAndEccentricity) {
    Draai({
        // NB.20: e0 = 0.5 (1.2 - 0.2) x 100 / 1000 = 0.05.
        {"NA3_P11_5_3_2_h3_frm_NB_20",
         [](TestLog* l, bool f) { return Test_NA3_P11_5_3_2_h3_frm_NB_20(l, 0.5f, 1.2f, 100.0f, 1000.0f, W(f, 0.05f), TOL); }},
        // q = min(1, 1.03 sqrt(1 - (60/100)^2)) = 1.03 x 0.8 = 0.824, ierr GOOD (0).
        {"NA3_P11_6_2_10_h6_Bepaling_q",
         [](TestLog* l, bool f) { return Test_NA3_P11_6_2_10_h6_Bepaling_q(l, 60.0f, 100.0f, W(f, 0.824f), 0, TOL); }},
        // 50 / (0.5 x 200) = 0.5.
        {"NA3_P11_6_3_2_5_h1_NL_NB_71",
         [](TestLog* l, bool f) { return Test_NA3_P11_6_3_2_5_h1_NL_NB_71(l, 50.0f, 0.5f, 200.0f, W(f, 0.5f), TOL); }},
        // pi^2 x 210000 x 100 x 10^3 / (48 x 300^2) = 47977.24.
        {"NA3_P11_6_3_2_5_h1_NL_Ncr_x",
         [](TestLog* l, bool f) { return Test_NA3_P11_6_3_2_5_h1_NL_Ncr_x(l, 210000.0f, 100.0f, 10.0f, 300.0f, W(f, 47977.24f), TOL); }},
        // 100 x 10 x 235 = 235000.
        {"NA3_P11_6_3_2_5_h1_NL_Nw_Rd",
         [](TestLog* l, bool f) { return Test_NA3_P11_6_3_2_5_h1_NL_Nw_Rd(l, 100.0f, 10.0f, 235.0f, W(f, 235000.0f), TOL); }},
        // sqrt(235000 / 940000) = sqrt(0.25) = 0.5.
        {"NA3_P11_6_3_2_5_h1_NL_lambda_x_rel",
         [](TestLog* l, bool f) { return Test_NA3_P11_6_3_2_5_h1_NL_lambda_x_rel(l, 235000.0f, 940000.0f, W(f, 0.5f), TOL); }},
        // Figure NB.10 with c = 400, h = 300: sqrt(300^2 + 400^2) = 500; min(500, 250 + 10 + 200) = 460.
        {"NA3_P11_6_5_3_4_NL_fig_NB_10",
         [](TestLog* l, bool f) { return Test_NA3_P11_6_5_3_4_NL_fig_NB_10(l, 400.0f, 300.0f, 10.0f, W(f, 460.0f), TOL); }},
        // Castellated web: 8 x (125/1000)^(1/3) = 8 x 0.5 = 4.
        {"NA3_P11_Bijlage_NB_NB_4_2_h3_frm_NB_NB_10",
         [](TestLog* l, bool f) { return Test_NA3_P11_Bijlage_NB_NB_4_2_h3_frm_NB_NB_10(l, 8.0f, 125.0f, 1000.0f, W(f, 4.0f), TOL); }},
        // Haunch sheet B-88-106: 100 / (100 + 200) = 0.333 is not above 0.5, so 100 / (100 + 300) = 0.25.
        {"SB_88_106_Bepaling_FV", [](TestLog* l, bool f) { return Test_SB_88_106_Bepaling_FV(l, 100.0f, 200.0f, 300.0f, W(f, 0.25f), TOL); }},
        // The other side: 1 - 0 = 1 (cLIGLI for cLIGRE); 3 - 1 = 2 in the profile numbering.
        {"icGetAndereZijde", [](TestLog* l, bool f) { return Test_icGetAndereZijde(l, 0, W(f, 1)); }},
        {"ipGetAndereZijde", [](TestLog* l, bool f) { return Test_ipGetAndereZijde(l, 1, W(f, 2)); }},
    });
}

TEST_F(StaalNaWrappers, LateralTorsionalBucklingAnnex) {
    Draai({
        // NB.NA.1.2 note: c = 5 and 0.25, rho = 1/c = 0.2 and 4 for a hinged and a fixed end.
        {"NA3_P11_Bijlage_NB_NA_1_2_h2_Opm",
         [](TestLog* l, bool f) { return Test_NA3_P11_Bijlage_NB_NA_1_2_h2_Opm(l, 5.0f, 0.25f, W(f, 0.2f), 4.0f, TOL); }},
        // A hollow section (type 11) with h/b = 400/100 = 4 > 3 is sensitive: JA (1).
        {"NA3_P11_Bijlage_NB_NB_1_h1_IsPrfKipGevoelig",
         [](TestLog* l, bool f) { return Test_NA3_P11_Bijlage_NB_NB_1_h1_IsPrfKipGevoelig(l, 11, 400.0f, 100.0f, W(f, 1)); }},
        // alpha = 300 x 15 x 1e12 / (10^3 x 150 x 6000^2) = 4.5e15 / 5.4e12 = 833.333 (>= 575).
        {"NA3_P11_Bijlage_NB_NB_4_2_h2_alpha",
         [](TestLog* l, bool f) {
             return Test_NA3_P11_Bijlage_NB_NB_4_2_h2_alpha(l, 300.0f, 150.0f, 10.0f, 15.0f, 6000.0f, W(f, 833.333f), TOL);
         }},
        // Table NB.NB.1 row 0, beta = 1: min(2.3, 1.75 - 1.05 + 0.3) = 1.0; c2 = 0.
        {"NA3_P11_Bijlage_NB_NB_4_3_h2_Tabel_NB_NB_1",
         [](TestLog* l, bool f) { return Test_NA3_P11_Bijlage_NB_NB_4_3_h2_Tabel_NB_NB_1(l, 0, 1.0f, W(f, 1.0f), 0.0f, TOL); }},
        // ql lst = 2 x 10 = 20 = 2 fl: A* = B* = 0.5; c1 = 0.5 (1.13 + 1.35) = 1.24, c2 = 0.5 (0.45 + 0.55) = 0.5.
        {"NA3_P11_Bijlage_NB_NB_4_3_h3_Tabel_NB_NB_2",
         [](TestLog* l, bool f) {
             return Test_NA3_P11_Bijlage_NB_NB_4_3_h3_Tabel_NB_NB_2(l, 10.0f, 2.0f, 10.0f, W(f, 1.24f), 0.5f, 0.5f, 0.5f, TOL);
         }},
        // Load on the top: -0.45 (2 x 1 - 1) x 300 / (300 - 15) = -0.473684.
        {"NA3_P11_Bijlage_NB_NB_4_3_h3_Tabel_NB_NB_2_c2_correctie",
         [](TestLog* l, bool f) {
             return Test_NA3_P11_Bijlage_NB_NB_4_3_h3_Tabel_NB_NB_2_c2_correctie(l, 0.45f, 1.0f, 300.0f, 15.0f, W(f, -0.473684f), TOL);
         }},
        // s = lkip / pi = 1909.859, c1 = 1, c2 = 0: C = pi x 1 x (sqrt(1 + 1) + 0) = 4.442883.
        {"NA3_P11_Bijlage_NB_NB_Bepaling_C",
         [](TestLog* l, bool f) {
             return Test_NA3_P11_Bijlage_NB_NB_Bepaling_C(l, 6000.0f, 6000.0f, 1909.859f, 1.0f, 0.0f, W(f, 4.442883f), TOL);
         }},
        // An intermediate restraint (code 4) at the end, beta = -0.5: (1.4 + 0.4) x 5000 = 9000,
        // kept at 1.4 x 5000 = 7000, below lgaf 8000.
        {"NA3_P11_Bijlage_NB_NB_Bepaling_lkip",
         [](TestLog* l, bool f) { return Test_NA3_P11_Bijlage_NB_NB_Bepaling_lkip(l, 8000.0f, 5000.0f, -0.5f, 1, 4, W(f, 7000.0f), TOL); }},
        // I-shaped: s = 300/2 x sqrt(200 x 100 / (50 x 100)) = 150 x 2 = 300.
        {"NA3_P11_Bijlage_NB_NB_Bepaling_s",
         [](TestLog* l, bool f) {
             return Test_NA3_P11_Bijlage_NB_NB_Bepaling_s(l, 1, 300.0f, 100.0f, 100.0f, 0.0f, 200.0f, 50.0f, W(f, 300.0f), TOL);
         }},
        // Mcr = 1 x 3 / 6000 x sqrt(200 x 100 x 50 x 100) = 3 / 6000 x 10000 = 5.
        {"NA3_P11_Bijlage_NB_NB_frm_NB_NB_2_Mcr",
         [](TestLog* l, bool f) {
             return Test_NA3_P11_Bijlage_NB_NB_frm_NB_NB_2_Mcr(l, 100.0f, 100.0f, 200.0f, 50.0f, 6000.0f, 1.0f, 3.0f, W(f, 5.0f), TOL);
         }},
    });
}

// The other branch of each function with more than one: each runs in a test of its own, so that
// every wrapper has one case per run.
TEST_F(StaalNaWrappers, OtherBranches) {
    Draai({
        // Vsd = Vpld: the root argument 1 - 1 = 0 is not positive: q = 1e-10 and ierr BAD (1).
        {"NA3_P11_6_2_10_h6_Bepaling_q",
         [](TestLog* l, bool f) { return Test_NA3_P11_6_2_10_h6_Bepaling_q(l, 100.0f, 100.0f, 1e-10f, W(f, 1), TOL); }},
        // No grade (0): eta 1.0.
        {"NA3_P15_5_1_h2_eta", [](TestLog* l, bool f) { return Test_NA3_P15_5_1_h2_eta(l, 0, W(f, 1.0f), TOL); }},
        // Bolt class 4.6: f_yb 240, f_ub 400.
        {"NA3_P18_3_1_1_h3", [](TestLog* l, bool f) { return Test_NA3_P18_3_1_1_h3(l, 4.6f, 240.0f, W(f, 400.0f), true, TOL); }},
        // c = 0: min(h, h/2 + x) = min(300, 150 + 100) = 250.
        {"NA3_P11_6_5_3_4_NL_fig_NB_10",
         [](TestLog* l, bool f) { return Test_NA3_P11_6_5_3_4_NL_fig_NB_10(l, 0.0f, 300.0f, 100.0f, W(f, 250.0f), TOL); }},
        // 100 / (100 + 50) = 0.667 > 0.5: 1.
        {"SB_88_106_Bepaling_FV", [](TestLog* l, bool f) { return Test_SB_88_106_Bepaling_FV(l, 100.0f, 50.0f, 300.0f, W(f, 1.0f), TOL); }},
        // h/b = 300/100 = 3 is not above 3: NEE (0).
        {"NA3_P11_Bijlage_NB_NB_1_h1_IsPrfKipGevoelig",
         [](TestLog* l, bool f) { return Test_NA3_P11_Bijlage_NB_NB_1_h1_IsPrfKipGevoelig(l, 11, 300.0f, 100.0f, W(f, 0)); }},
        // Row 2 of Table NB.NB.1: c1 1.35, c2 0.55.
        {"NA3_P11_Bijlage_NB_NB_4_3_h2_Tabel_NB_NB_1",
         [](TestLog* l, bool f) { return Test_NA3_P11_Bijlage_NB_NB_4_3_h2_Tabel_NB_NB_1(l, 2, 0.3f, 1.35f, W(f, 0.55f), TOL); }},
        // Two fork supports (code 1): lkip = lst = 5000.
        {"NA3_P11_Bijlage_NB_NB_Bepaling_lkip",
         [](TestLog* l, bool f) { return Test_NA3_P11_Bijlage_NB_NB_Bepaling_lkip(l, 8000.0f, 5000.0f, -0.5f, 1, 1, W(f, 5000.0f), TOL); }},
        // Not I-shaped with Iw = 400 > 0.001: sqrt(200 x 400 / (50 x 100)) = sqrt(16) = 4.
        {"NA3_P11_Bijlage_NB_NB_Bepaling_s",
         [](TestLog* l, bool f) {
             return Test_NA3_P11_Bijlage_NB_NB_Bepaling_s(l, 0, 300.0f, 100.0f, 100.0f, 400.0f, 200.0f, 50.0f, W(f, 4.0f), TOL);
         }},
        // Iz = 0 gives Mcr 0, kept at the floor 0.01.
        {"NA3_P11_Bijlage_NB_NB_frm_NB_NB_2_Mcr",
         [](TestLog* l, bool f) {
             return Test_NA3_P11_Bijlage_NB_NB_frm_NB_NB_2_Mcr(l, 0.0f, 100.0f, 200.0f, 50.0f, 6000.0f, 1.0f, 3.0f, W(f, 0.01f), TOL);
         }},
        // The other side: 1 - 1 = 0; 3 - 2 = 1.
        {"icGetAndereZijde", [](TestLog* l, bool f) { return Test_icGetAndereZijde(l, 1, W(f, 0)); }},
        {"ipGetAndereZijde", [](TestLog* l, bool f) { return Test_ipGetAndereZijde(l, 2, W(f, 1)); }},
    });
}

// The deflection limits are passed on to the load library (header variant: the load code variant).
TEST_F(StaalNaWrappers, DeflectionLimits) {
    Draai({
        // The load library's stored limits under variant 2: condition 4 gives 0.004 and 0.004 of the span.
        {"NA3_P11_7_2_1_h1", [](TestLog* l, bool f) { return Test_NA3_P11_7_2_1_h1(l, 4, 0.004f, W(f, 0.004f), TOL); }},
        // h/150, h/300, h/300 and h/500.
        {"NA3_P11_7_2_2_h1", [](TestLog* l, bool f) { return Test_NA3_P11_7_2_2_h1(l, 150.0f, 300.0f, 300.0f, W(f, 500.0f), TOL); }},
    });
}

}  // namespace
