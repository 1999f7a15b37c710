// The steel wrappers, family by family, each run with one hand-computed case (the formula in the
// case's comment) and once with a wrong expected value.
#include "EN10025.h"
#include "EN3P12.h"
#include "EN3P15_5.h"
#include "StlTypen.h"
#include "wrapper_gevallen.h"

namespace {

using krwrap::Geval;
using krwrap::W;
constexpr double TOL = 0.001;

class StaalWrappers : public krwrap::WrapperTabel {};

TEST_F(StaalWrappers, MaterialAndClassification) {
    Draai({
        // EN 10025-2 Table 7, S355 at t = 10 mm: fy = 355, fu = 470 N/mm2.
        {"EN10025_2_Tabel_7",
         [](TestLog* l, bool f) {
             return Test_EN10025_2_Tabel_7(l, STLSPEC_EN10025, STLSRT_S_355, 10.0f, W(f, 355.0f), 470.0f,
                                           ART_EN10025_2_TABEL_7, true, TOL);
         }},
        // 3.2.6(1): E = 210000, G = E / (2 (1 + 0.3)) = 80769.23 N/mm2, nu = 0.3,
        // alpha = 12e-6 per K, rho = 7850 kg/m3.
        {"EN3_P11_3_2_6_h1",
         [](TestLog* l, bool f) { return Test_EN3_P11_3_2_6_h1(l, W(f, 210000.0f), 80769.23f, 0.3f, 12.0e-6f, 7850.0f, TOL); }},
        // Table 3.8: p1 = 2.5 d0 gives beta3 = 0.5.
        {"EN3_P11_3_10_3_h2_Tabel_3_8_Beta3",
         [](TestLog* l, bool f) { return Test_EN3_P11_3_10_3_h2_Tabel_3_8_Beta3(l, 55.0f, 22.0f, W(f, 0.5f), TOL); }},
        // 3.2.6(1): G = E / (2 (1 + nu)) = 210000 / 2.6 = 80769.23.
        {"EN3_P11_3_2_6_h1_Gmod",
         [](TestLog* l, bool f) { return Test_EN3_P11_3_2_6_h1_Gmod(l, 210000.0f, 0.3f, W(f, 80769.23f), TOL); }},
        // 3.2.6(1): nu = 0.3, rho = 7850 kg/m3, E = 210000 N/mm2.
        {"EN3_P11_3_2_6_h1_PoissonVerh",
         [](TestLog* l, bool f) { return Test_EN3_P11_3_2_6_h1_PoissonVerh(l, W(f, 0.3f), TOL); }},
        {"EN3_P11_3_2_6_h1_SoortMassa",
         [](TestLog* l, bool f) { return Test_EN3_P11_3_2_6_h1_SoortMassa(l, W(f, 7850.0f), TOL); }},
        {"EN3_P11_3_2_6_h1_Ed", [](TestLog* l, bool f) { return Test_EN3_P11_3_2_6_h1_Ed(l, W(f, 210000.0), TOL); }},
        // Table 3.8: p1 = 55 = 2.5 d0 for d0 = 22: beta2 = 0.4.
        {"EN3_P11_3_10_3_h2_Tabel_3_8_Beta2",
         [](TestLog* l, bool f) { return Test_EN3_P11_3_10_3_h2_Tabel_3_8_Beta2(l, 55.0f, 22.0f, W(f, 0.4f), TOL); }},
        // (5.4) at alpha_cr = 3: 1 / (1 - 1/3) = 1.5.
        {"EN3_P11_5_2_2_h5_frm_5_4",
         [](TestLog* l, bool f) { return Test_EN3_P11_5_2_2_h5_frm_5_4(l, W(f, 1.5), TOL); }},
        // Table 5.1: curve b, elastic analysis, e0/L = 1/250 = 0.004.
        {"EN3_P11_5_3_2_Tabel_5_2_e0_verh",
         [](TestLog* l, bool f) {
             return Test_EN3_P11_5_3_2_Tabel_5_2_e0_verh(l, KROMME_B, REKENMODEL_ELASTISCH_1E_ORDE, W(f, 0.004f), TOL);
         }},
        // Table 5.2: epsilon = sqrt(235 / fy) = sqrt(235 / 355) = 0.81362.
        {"EN3_P11_5_5_2_Tabel_5_2_Epsilon",
         [](TestLog* l, bool f) { return Test_EN3_P11_5_5_2_Tabel_5_2_Epsilon(l, 355.0f, W(f, 0.81362f), TOL); }},
        // 5.5.2(8): c/t = 30 within the class 1 limit 33.
        {"EN3_P11_5_5_2_h8_Klasse",
         [](TestLog* l, bool f) {
             return Test_EN3_P11_5_5_2_h8_Klasse(l, 30.0f, 33.0f, 38.0f, 42.0f, W(f, int{DRSN_KLASSE_1}));
         }},
        // Table 5.2 sheet 1, internal part in compression, eps = 1: 33, 38, 42; c/t = 30 is class 1.
        {"EN3_P11_5_5_2_Tabel_5_2_sheet1_Druk",
         [](TestLog* l, bool f) {
             return Test_EN3_P11_5_5_2_Tabel_5_2_sheet1_Druk(l, 1.0f, 30.0f, 1.0f, W(f, 33.0f), 38.0f, 42.0f,
                                                             DRSN_KLASSE_1, TOL);
         }},
        // Table 5.2 sheet 1, internal part in bending, eps = 1: 72, 83, 124; c/t = 50 is class 1.
        {"EN3_P11_5_5_2_Tabel_5_2_sheet1_Buiging",
         [](TestLog* l, bool f) {
             return Test_EN3_P11_5_5_2_Tabel_5_2_sheet1_Buiging(l, 1.0f, 50.0f, 0.5f, W(f, 72.0f), 83.0f, 124.0f,
                                                                DRSN_KLASSE_1, TOL);
         }},
        // Table 5.2 sheet 2, outstand flange in compression, eps = 1: 9, 10, 14; c/t = 8 is class 1.
        {"EN3_P11_5_5_2_Tabel_5_2_sheet2_Druk",
         [](TestLog* l, bool f) {
             return Test_EN3_P11_5_5_2_Tabel_5_2_sheet2_Druk(l, 1.0f, 8.0f, W(f, 9.0f), 10.0f, 14.0f, DRSN_KLASSE_1,
                                                             TOL);
         }},
        // Table 5.2 sheet 3, tube: d/t limits 50, 70, 90 eps^2; d/t = 40 is class 1.
        {"EN3_P11_5_5_2_Tabel_5_2_sheet3_CHS",
         [](TestLog* l, bool f) {
             return Test_EN3_P11_5_5_2_Tabel_5_2_sheet3_CHS(l, 1.0f, 40.0f, W(f, 50.0f), 70.0f, 90.0f, DRSN_KLASSE_1,
                                                            TOL);
         }},
    });
}

TEST_F(StaalWrappers, ResistanceAndStability) {
    Draai({
        // (6.6): Npl,Rd = A fy / gamma_M0 = 5381 x 235 / 1.0 = 1264535 N.
        {"EN3_P11_6_2_3_TrekCapDrsn",
         [](TestLog* l, bool f) { return Test_EN3_P11_6_2_3_TrekCapDrsn(l, 5381.0f, 235.0f, 1.0f, W(f, 1264535.0f), TOL); }},
        // (6.5): 500 / 1000 = 0.5.
        {"EN3_P11_6_2_3_frm_6_5",
         [](TestLog* l, bool f) { return Test_EN3_P11_6_2_3_frm_6_5(l, 500.0f, 1000.0f, W(f, 0.5f), TOL); }},
        // (6.10): Nc,Rd = A fy / gamma_M0 = 1264535 N.
        {"EN3_P11_6_2_4_DrukCapDrsn123",
         [](TestLog* l, bool f) {
             return Test_EN3_P11_6_2_4_DrukCapDrsn123(l, 5381.0f, 235.0f, 1.0f, W(f, 1264535.0f), TOL);
         }},
        // (6.11): Aeff fy / gamma_M0 = 4000 x 355 = 1420000 N.
        {"EN3_P11_6_2_4_DrukCapDrsn4Eff",
         [](TestLog* l, bool f) {
             return Test_EN3_P11_6_2_4_DrukCapDrsn4Eff(l, 4000.0f, 355.0f, 1.0f, W(f, 1420000.0f), TOL);
         }},
        // (6.9): 250 / 1000 = 0.25.
        {"EN3_P11_6_2_4_frm_6_9",
         [](TestLog* l, bool f) { return Test_EN3_P11_6_2_4_frm_6_9(l, 250.0f, 1000.0f, W(f, 0.25f), TOL); }},
        // (6.12): 30 / 120 = 0.25.
        {"EN3_P11_6_2_5_frm_6_12",
         [](TestLog* l, bool f) { return Test_EN3_P11_6_2_5_frm_6_12(l, 30.0f, 120.0f, W(f, 0.25f), TOL); }},
        // (6.13): Wpl fy / gamma_M0 = 628400 x 235 = 147674000 Nmm.
        {"EN3_P11_6_2_5_frm_6_13",
         [](TestLog* l, bool f) { return Test_EN3_P11_6_2_5_frm_6_13(l, 628400.0f, 235.0f, 1.0f, W(f, 147674000.0f), TOL); }},
        // (6.14): Wel fy / gamma_M0 = 557100 x 235 = 130918500 Nmm.
        {"EN3_P11_6_2_5_frm_6_14",
         [](TestLog* l, bool f) { return Test_EN3_P11_6_2_5_frm_6_14(l, 557100.0f, 235.0f, 1.0f, W(f, 130918500.0f), TOL); }},
        // (6.15): Weff fy / gamma_M0 = 500000 x 355 = 177500000 Nmm.
        {"EN3_P11_6_2_5_frm_6_15",
         [](TestLog* l, bool f) { return Test_EN3_P11_6_2_5_frm_6_15(l, 500000.0f, 355.0f, 1.0f, W(f, 177500000.0f), TOL); }},
        // (6.18): Av fy / (sqrt(3) gamma_M0) = 2568 x 235 / 1.73205 = 348419.3 N.
        {"EN3_P11_6_2_6_h2_frm_6_18",
         [](TestLog* l, bool f) { return Test_EN3_P11_6_2_6_h2_frm_6_18(l, 2568.0, 235.0, 1.0, W(f, 348419.3f), TOL); }},
        // fy / sqrt(3) = 235 / 1.73205 = 135.677 N/mm2.
        {"EN3_P11_6_2_6_h2_max_schuifsp",
         [](TestLog* l, bool f) { return Test_EN3_P11_6_2_6_h2_max_schuifsp(l, 235.0f, W(f, 135.677f), TOL); }},
        // (6.11), class 4 by its buckling stress: A sigma / gamma_M0 = 5000 x 200 / 1.0 = 1e6 N.
        {"EN3_P11_6_2_4_DrukCapDrsn4Sp",
         [](TestLog* l, bool f) { return Test_EN3_P11_6_2_4_DrukCapDrsn4Sp(l, 5000.0f, 200.0f, 1.0f, W(f, 1.0e6f), TOL); }},
        // 6.2.5(4) (6.16): (A fy / gamma_M0) / (0.9 Anet fu / gamma_M2)
        // = 235000 / (0.9 x 800 x 360 / 1.25) = 235000 / 207360 = 1.13329.
        {"EN3_P11_6_2_5_h4_frm_6_16",
         [](TestLog* l, bool f) {
             return Test_EN3_P11_6_2_5_h4_frm_6_16(l, 1000.0f, 235.0f, 1.0f, 800.0f, 360.0f, 1.25f, W(f, 1.13329f), TOL);
         }},
        // (6.47), class 1: chi A fy / gamma_M1 = 0.5 x 5000 x 235 / 1.0 = 587500 N.
        {"EN3_P11_6_3_1_1_h3_Cap",
         [](TestLog* l, bool f) {
             return Test_EN3_P11_6_3_1_1_h3_Cap(l, DRSN_KLASSE_1, 0.5f, 5000.0f, 5000.0f, 235.0f, 235.0f, 1.0f,
                                                W(f, 587500.0f), TOL);
         }},
        // The buckling length is the system length: 5000 mm.
        {"EN3_P11_6_3_1_3_Lcr", [](TestLog* l, bool f) { return Test_EN3_P11_6_3_1_3_Lcr(l, 5000.0f, W(f, 5000.0f), TOL); }},
        // Table B.1, class 1: k_yz = 0.6 k_zz = 0.6 x 0.9 = 0.54; k_zy = 0.6 k_yy = 0.6 x 1.0.
        {"EN3_P11_Bijlage_B_Tabel_B_1_k_yz",
         [](TestLog* l, bool f) { return Test_EN3_P11_Bijlage_B_Tabel_B_1_k_yz(l, DRSN_KLASSE_1, 0.9f, W(f, 0.54f), TOL); }},
        {"EN3_P11_Bijlage_B_Tabel_B_1_k_zy",
         [](TestLog* l, bool f) { return Test_EN3_P11_Bijlage_B_Tabel_B_1_k_zy(l, DRSN_KLASSE_1, 1.0f, W(f, 0.6f), TOL); }},
        // 6.3.1.2(1), curve b (alpha 0.34), lambda 1.0: Phi = 0.5 (1 + 0.34 x 0.8 + 1) = 1.136,
        // chi = 1 / (1.136 + sqrt(1.136^2 - 1)) = 0.59702.
        {"EN3_P11_6_3_1_2_h1_hulpfactor_phi",
         [](TestLog* l, bool f) { return Test_EN3_P11_6_3_1_2_h1_hulpfactor_phi(l, 0.34f, 1.0f, W(f, 1.136f), TOL); }},
        {"EN3_P11_6_3_1_2_h1_Chi",
         [](TestLog* l, bool f) { return Test_EN3_P11_6_3_1_2_h1_Chi(l, 0.34f, 1.0f, W(f, 0.59702f), TOL); }},
        // Ncr = pi^2 E I / L^2 = 9.8696 x 210000 x 83.56e6 / 5000^2 = 6927515 N.
        {"EN3_P11_6_3_1_2_h1_Ncr",
         [](TestLog* l, bool f) { return Test_EN3_P11_6_3_1_2_h1_Ncr(l, 210000.0f, 83.56e6f, 5000.0f, W(f, 6927515.0f), TOL); }},
        // 6.3.1.2(4): lambda_0 = 0.2.
        {"EN3_P11_6_3_1_2_h1_lambda_0",
         [](TestLog* l, bool f) { return Test_EN3_P11_6_3_1_2_h1_lambda_0(l, W(f, 0.2f), TOL); }},
        // Table 6.1: curve b, alpha = 0.34.
        {"EN3_P11_6_3_1_2_h2",
         [](TestLog* l, bool f) { return Test_EN3_P11_6_3_1_2_h2(l, KROMME_B, W(f, 0.34f), TOL); }},
        // lambda = Lcr / i = 5000 / 100 = 50.
        {"EN3_P11_6_3_1_3_h1_Lambda",
         [](TestLog* l, bool f) { return Test_EN3_P11_6_3_1_3_h1_Lambda(l, 5000.0f, 100.0f, W(f, 50.0f), TOL); }},
        // (6.50), class 1: sqrt(A fy / Ncr) = sqrt(5381 x 235 / 2e6) = 0.79515.
        {"EN3_P11_6_3_1_3_h1_LambdaRel",
         [](TestLog* l, bool f) {
             return Test_EN3_P11_6_3_1_3_h1_LambdaRel(l, DRSN_KLASSE_1, 5381.0f, 235.0f, 5381.0f, 235.0f, 2.0e6f,
                                                      W(f, 0.79515f), TOL);
         }},
        // 6.3.2.2(1): Phi_LT = 0.5 (1 + 0.34 (1.0 - 0.2) + 1.0) = 1.136.
        {"EN3_P11_6_3_2_2_h1_Phi_LT",
         [](TestLog* l, bool f) { return Test_EN3_P11_6_3_2_2_h1_Phi_LT(l, 0.34f, 1.0f, W(f, 1.136f), TOL); }},
        // (6.55): chi_LT Wy fy / gamma_M1 = 0.6 x 628400 x 235 / 1.0 = 88604400 Nmm.
        {"EN3_P11_6_3_2_h3_frm_6_55",
         [](TestLog* l, bool f) { return Test_EN3_P11_6_3_2_h3_frm_6_55(l, 0.6f, 628400.0f, 235.0f, 1.0f, W(f, 88604400.0f), TOL); }},
    });
}

TEST_F(StaalWrappers, Fire) {
    Draai({
        // 2.2(2): emissivity of carbon steel 0.7.
        {"EN3_P12_2_2_h2_Emissivity",
         [](TestLog* l, bool f) { return Test_EN3_P12_2_2_h2_Emissivity(l, FALSE, W(f, 0.7), TOL); }},
        // Table 3.1 at 500 C: ky 0.78, kp 0.36, kE 0.60.
        {"EN3_P12_3_2_1_Tabel_3_1_kyTheta",
         [](TestLog* l, bool f) { return Test_EN3_P12_3_2_1_Tabel_3_1_kyTheta(l, 500.0, W(f, 0.78), TOL); }},
        {"EN3_P12_3_2_1_Tabel_3_1_kpTheta",
         [](TestLog* l, bool f) { return Test_EN3_P12_3_2_1_Tabel_3_1_kpTheta(l, 500.0, W(f, 0.36), TOL); }},
        {"EN3_P12_3_2_1_Tabel_3_1_kETheta",
         [](TestLog* l, bool f) { return Test_EN3_P12_3_2_1_Tabel_3_1_kETheta(l, 500.0, W(f, 0.60), TOL); }},
        // 3.2.2(1): rho_a = 7850 kg/m3.
        {"EN3_P12_3_2_2_h1_VolMassa_Rho_a",
         [](TestLog* l, bool f) { return Test_EN3_P12_3_2_2_h1_VolMassa_Rho_a(l, W(f, 7850.0), TOL); }},
        // (3.1a) at 20 C: 425 + 0.773 x 20 - 1.69e-3 x 400 + 2.22e-6 x 8000 = 439.80 J/kgK.
        {"EN3_P12_3_4_1_2_h1_Ca",
         [](TestLog* l, bool f) { return Test_EN3_P12_3_4_1_2_h1_Ca(l, 20.0, W(f, 439.80), TOL); }},
        // 4.2.2(2): epsilon = 0.85 sqrt(235 / fy) = 0.85 for fy 235.
        {"EN3_P12_4_2_2_h1_EpsilonBrand",
         [](TestLog* l, bool f) { return Test_EN3_P12_4_2_2_h1_EpsilonBrand(l, 235.0f, W(f, 0.85), TOL); }},
        // (4.3): ky NRd gamma_M0 / gamma_M,fi = 0.78 x 1e6 x 1.0 / 1.0 = 780000 N.
        {"EN3_P12_4_2_3_1_h1_TrekCap",
         [](TestLog* l, bool f) { return Test_EN3_P12_4_2_3_1_h1_TrekCap(l, 0.78f, 1.0e6f, 1.0f, 1.0f, W(f, 780000.0), TOL); }},
        // (4.5): chi A ky fy / gamma_M,fi = 0.5 x 5000 x 0.78 x 235 / 1.0 = 458250 N.
        {"EN3_P12_4_2_3_2_h1_Nb_fi_t_Rd_123",
         [](TestLog* l, bool f) {
             return Test_EN3_P12_4_2_3_2_h1_Nb_fi_t_Rd_123(l, 0.78, 0.5, 5000.0, 235.0, 1.0, W(f, 458250.0), TOL);
         }},
        // 4.2.3.2(2): alpha = 0.65 sqrt(235 / fy) = 0.65.
        {"EN3_P12_4_2_3_2_h2_alpha",
         [](TestLog* l, bool f) { return Test_EN3_P12_4_2_3_2_h2_alpha(l, 235.0, W(f, 0.65), TOL); }},
        // (4.7): phi = 0.5 (1 + 0.65 + 1) = 1.325; chi = 1 / (1.325 + sqrt(1.325^2 - 1)) = 0.45573.
        {"EN3_P12_4_2_3_2_h2_phi_theta",
         [](TestLog* l, bool f) { return Test_EN3_P12_4_2_3_2_h2_phi_theta(l, 0.65, 1.0, W(f, 1.325), TOL); }},
        {"EN3_P12_4_2_3_2_h2_chi_fi",
         [](TestLog* l, bool f) { return Test_EN3_P12_4_2_3_2_h2_chi_fi(l, 1.325, 1.0, W(f, 0.45573), TOL); }},
        // (4.6): lambda sqrt(ky / kE) = sqrt(0.78 / 0.60) = 1.14018.
        {"EN3_P12_4_2_3_2_h2_lambda_rel_theta",
         [](TestLog* l, bool f) { return Test_EN3_P12_4_2_3_2_h2_lambda_rel_theta(l, 1.0, 0.78, 0.60, W(f, 1.14018), TOL); }},
        // (4.8): ky MRd gamma_M0 / gamma_M,fi = 0.78 x 1e8 = 7.8e7 Nmm.
        {"EN3_P12_4_2_3_3_h1_MomCap12",
         [](TestLog* l, bool f) { return Test_EN3_P12_4_2_3_3_h1_MomCap12(l, 0.78f, 1.0e8f, 1.0f, 1.0f, W(f, 7.8e7), TOL); }},
        // 4.2.3.3(7): kappa1 = 0.70 for an unprotected beam heated on three sides under a slab.
        {"EN3_P12_4_2_3_3_h7_Kappa1",
         [](TestLog* l, bool f) { return Test_EN3_P12_4_2_3_3_h7_Kappa1(l, 0, BRAND_VERHIT_3_ZIJDIG, W(f, 0.70), TOL); }},
        // 4.2.3.3(8): kappa2 = 1.0 at a support of a statically determinate beam.
        {"EN3_P12_4_2_3_3_h8_Kappa2",
         [](TestLog* l, bool f) { return Test_EN3_P12_4_2_3_3_h8_Kappa2(l, 1, W(f, 1.0), TOL); }},
        // (4.22) at mu0 = 0.6: 39.19 ln(1 / (0.9674 x 0.6^3.833) - 1) + 482 = 554.28 C.
        {"EN3_P12_4_2_4_h2_frm_4_22",
         [](TestLog* l, bool f) { return Test_EN3_P12_4_2_4_h2_frm_4_22(l, 0.6, W(f, 554.28), TOL); }},
        // 4.2.3.6 note 2: the critical temperature of class 4 sections, 350 C.
        {"EN3_P12_4_2_3_6_h1_note_2",
         [](TestLog* l, bool f) { return Test_EN3_P12_4_2_3_6_h1_note_2(l, W(f, 350.0), TOL); }},
        // Table D.1 at 20 C: kb = kw = 1.0.
        {"EN3_P12_Bijlage_D_1_Tabel_D_1_kb_Theta",
         [](TestLog* l, bool f) { return Test_EN3_P12_Bijlage_D_1_Tabel_D_1_kb_Theta(l, 20.0, W(f, 1.0), TOL); }},
        {"EN3_P12_Bijlage_D_1_Tabel_D_1_kw_Theta",
         [](TestLog* l, bool f) { return Test_EN3_P12_Bijlage_D_1_Tabel_D_1_kw_Theta(l, 20.0, W(f, 1.0), TOL); }},
        // (D.4): Fw,Rd kw gamma_M2 / gamma_M,fi = 100 x 1.0 x 1.25 / 1.0 = 125.
        {"EN3_P12_Bijlage_D_2_2_frm_D_4_Fw_t_Rd_hoeklas",
         [](TestLog* l, bool f) {
             return Test_EN3_P12_Bijlage_D_2_2_frm_D_4_Fw_t_Rd_hoeklas(l, 100.0, 1.0, 1.25, 1.0, W(f, 125.0), TOL);
         }},
    });
}

TEST_F(StaalWrappers, PlatesAndBolts) {
    Draai({
        // Table 4.1 (EN 1993-1-5), psi = 1: k_sigma = 8.2 / (1.05 + 1) = 4.0.
        {"EN3_P15_4_4_h2_kSigma_Intern",
         [](TestLog* l, bool f) { return Test_EN3_P15_4_4_h2_kSigma_Intern(l, 1.0f, W(f, 4.0f), TOL); }},
        // 4.4(2): (b/t) / (28.4 eps sqrt(k_sigma)) = 50 / 56.8 = 0.88028.
        {"EN3_P15_4_4_h2_RelLambda_p",
         [](TestLog* l, bool f) { return Test_EN3_P15_4_4_h2_RelLambda_p(l, 500.0f, 10.0f, 1.0f, 4.0f, W(f, 0.88028f), TOL); }},
        // (4.2): (0.88028 - 0.055 (3 + 1)) / 0.88028^2 = 0.85209.
        {"EN3_P15_4_4_h2_frm_4_2_Rho_Intern",
         [](TestLog* l, bool f) { return Test_EN3_P15_4_4_h2_frm_4_2_Rho_Intern(l, 0.88028f, 1.0f, W(f, 0.85209f), TOL); }},
        // (4.3): (1.0 - 0.188) / 1.0^2 = 0.812.
        {"EN3_P15_4_4_h2_frm_4_3_Rho_Extern",
         [](TestLog* l, bool f) { return Test_EN3_P15_4_4_h2_frm_4_3_Rho_Extern(l, 1.0f, W(f, 0.812f), TOL); }},
        // Table 3.1: bolt grade 8.8, fyb = 640, fub = 800 N/mm2.
        {"EN3_P18_3_1_1_h3",
         [](TestLog* l, bool f) { return Test_EN3_P18_3_1_1_h3(l, 8.8f, W(f, 640.0f), 800.0f, true, TOL); }},
        // Table 3.4: Fv,Rd = alpha_v fub A / gamma_M2 = 0.6 x 800 x 245 / 1.25 = 94080 N.
        {"EN3_P18_3_6_1_h1_Tabel_3_4_FvRd",
         [](TestLog* l, bool f) {
             return Test_EN3_P18_3_6_1_h1_Tabel_3_4_FvRd(l, 800.0f, 1.25f, 245.0f, 0.6f, 1.0f, 1.0f, 1.0f, W(f, 94080.0f), TOL);
         }},
        // Table 3.4: Ft,Rd = k2 fub As / gamma_M2 = 0.9 x 800 x 245 / 1.25 = 141120 N.
        {"EN3_P18_3_6_1_h1_Tabel_3_4_FtRd",
         [](TestLog* l, bool f) {
             return Test_EN3_P18_3_6_1_h1_Tabel_3_4_FtRd(l, 800.0f, 1.25f, 245.0f, 0.9f, 1.0f, W(f, 141120.0f), TOL);
         }},
        // Table 3.4: Fb,Rd = k1 alpha_b fu d t / gamma_M2 = 2.5 x 1.0 x 360 x 20 x 10 / 1.25 = 144000 N.
        {"EN3_P18_3_6_1_h1_Tabel_3_4_FbRd",
         [](TestLog* l, bool f) {
             return Test_EN3_P18_3_6_1_h1_Tabel_3_4_FbRd(l, 360.0f, 1.25f, 20.0f, 10.0f, 2.5f, 1.0f, W(f, 144000.0f), TOL);
         }},
        // Table 3.4: k2 = 0.9.
        {"EN3_P18_3_6_1_h1_Tabel_3_4_k2",
         [](TestLog* l, bool f) { return Test_EN3_P18_3_6_1_h1_Tabel_3_4_k2(l, W(f, 0.9f), TOL); }},
        // Table 3.4: Fv/Fv,Rd + Ft/(1.4 Ft,Rd) = 47040 / 94080 + 70560 / (1.4 x 141120) = 0.5 + 0.35714.
        {"EN3_P18_3_6_1_h1_Tabel_3_4_InteractieToets",
         [](TestLog* l, bool f) {
             return Test_EN3_P18_3_6_1_h1_Tabel_3_4_InteractieToets(l, 70560.0f, 141120.0f, 47040.0f, 94080.0f,
                                                                     W(f, 0.85714f), TOL);
         }},
        // Table 4.2 (EN 1993-1-5), outstand with its supported edge in compression, psi = 1:
        // k_sigma = 0.578 / (1 + 0.34) = 0.43134.
        {"EN3_P15_4_4_h2_kSigma_Extern",
         [](TestLog* l, bool f) {
             return Test_EN3_P15_4_4_h2_kSigma_Extern(l, SITPLT_UITSTEKEND_DRUK_STEUNRAND, 1.0f, W(f, 0.43134f), TOL);
         }},
        // 1.5(5): n = sigma0,Ed / (fy0 / gamma_M5) = 100 / 355 = 0.28169 for a compressive stress of 100.
        {"EN3_P18_1_5_h5_Bep_n_of_np",
         [](TestLog* l, bool f) { return Test_EN3_P18_1_5_h5_Bep_n_of_np(l, -100.0f, 355.0f, 1.0f, W(f, 0.28169f), TOL); }},
        // 3.6.1(12): beta_p = 9 d / (8 d + 3 tp) = 180 / 190 = 0.94737 for d = 20, tp = 10.
        {"EN3_P18_3_6_1_h12_beta_p",
         [](TestLog* l, bool f) { return Test_EN3_P18_3_6_1_h12_beta_p(l, 20.0f, 10.0f, W(f, 0.94737f), TOL); }},
        // Table 3.4: Bp,Rd = 0.6 pi dm tp fu / gamma_M2 = 0.6 pi x 32.4 x 10 x 360 / 1.25 = 175889 N.
        {"EN3_P18_3_6_1_h1_Tabel_3_4_BpRd",
         [](TestLog* l, bool f) {
             return Test_EN3_P18_3_6_1_h1_Tabel_3_4_BpRd(l, 32.4f, 10.0f, 360.0f, 1.25f, 1.0f, W(f, 175889.0f), TOL);
         }},
        // Table 3.4: the shear a bolt takes beside its tension, (1 - Ft / (1.4 Ft,Rd)) Fv,Rd
        // = (1 - 70560 / 197568) x 94080 = 60480 N.
        {"EN3_P18_3_6_1_h1_Tabel_3_4_MaxDwarskracht",
         [](TestLog* l, bool f) {
             return Test_EN3_P18_3_6_1_h1_Tabel_3_4_MaxDwarskracht(l, 70560.0f, 141120.0f, 94080.0f, W(f, 60480.0f), TOL);
         }},
        // Table 3.4: alpha_v = 0.6 for grade 8.8 sheared through the thread.
        {"EN3_P18_3_6_1_h1_Tabel_3_4_alpha_v",
         [](TestLog* l, bool f) { return Test_EN3_P18_3_6_1_h1_Tabel_3_4_alpha_v(l, 8.8f, FALSE, W(f, 0.6f), TOL); }},
        // 3.8(1): beta_Lf = 1 - (Lj - 15 d) / (200 d) = 1 - (500 - 300) / 4000 = 0.95.
        {"EN3_P18_3_8", [](TestLog* l, bool f) { return Test_EN3_P18_3_8(l, 20.0f, 500.0f, W(f, 0.95f), TOL); }},
    });
}

TEST_F(StaalWrappers, WeldsAndComponents) {
    Draai({
        // Table 4.1: beta_w = 0.9 for S355.
        {"EN3_P18_4_5_3_2_h6_Tabel_4_1",
         [](TestLog* l, bool f) {
             return Test_EN3_P18_4_5_3_2_h6_Tabel_4_1(l, STLSPEC_EN10025, STLSRT_S_355, W(f, 0.9f), TOL);
         }},
        // (4.6b): k = (tf / tp) (fyf / fyp) = 0.5 x 1.0 <= 1 for tf = 10, tp = 20, equal grades.
        {"EN3_P18_4_10_h2_frm_4_6b_factor_k",
         [](TestLog* l, bool f) {
             return Test_EN3_P18_4_10_h2_frm_4_6b_factor_k(l, 10.0f, 235.0f, 20.0f, 235.0f, W(f, 0.5f), TOL);
         }},
        // 4.5.1(2): a fillet weld is at least max(30, 6 a) = 36 mm long for a = 6 mm.
        {"EN3_P18_4_5_1_h2", [](TestLog* l, bool f) { return Test_EN3_P18_4_5_1_h2(l, 6.0f, W(f, 36.0f), TOL); }},
        // 6.2.5(7): fjd = beta_j kj fcd = 2/3 x 1.5 x 20 = 20 N/mm2.
        {"EN3_P18_6_2_5_h7", [](TestLog* l, bool f) { return Test_EN3_P18_6_2_5_h7(l, 1.5f, 20.0f, W(f, 20.0f), TOL); }},
        // 4.5.2(2): the least throat thickness is 3 mm.
        {"EN3_P18_4_5_2_h2", [](TestLog* l, bool f) { return Test_EN3_P18_4_5_2_h2(l, W(f, 3.0f), TOL); }},
        // Table 6.2 mode 3: Ft,3,Rd = sum Ft,Rd = 282240 N.
        {"EN3_P18_6_2_4_3_Tabel_6_2_Mode_3",
         [](TestLog* l, bool f) { return Test_EN3_P18_6_2_4_3_Tabel_6_2_Mode_3(l, 282240.0f, W(f, 282240.0f), TOL); }},
        // Table 6.2 mode 2: (2 Mpl,2 + n sum Ft) / (m + n) = (1e7 + 50 x 282240) / 90 = 267911.1 N.
        {"EN3_P18_6_2_4_3_Tabel_6_2_Mode_2",
         [](TestLog* l, bool f) {
             return Test_EN3_P18_6_2_4_3_Tabel_6_2_Mode_2(l, 5.0e6f, 282240.0f, 40.0f, 50.0f, W(f, 267911.1f), TOL);
         }},
        // Table 6.2 without prying forces: 2 Mpl,1 / m = 2 x 5e6 / 40 = 250000 N.
        {"EN3_P18_6_2_4_3_Tabel_6_2_Geen_wrikkrachten",
         [](TestLog* l, bool f) {
             return Test_EN3_P18_6_2_4_3_Tabel_6_2_Geen_wrikkrachten(l, 5.0e6f, 40.0f, W(f, 250000.0f), TOL);
         }},
        // (6.7): 0.9 fy Avc / (sqrt(3) gamma_M0) = 0.9 x 235 x 2000 / 1.73205 = 244219.2 N.
        {"EN3_P18_6_2_6_1_frm_6_7",
         [](TestLog* l, bool f) { return Test_EN3_P18_6_2_6_1_frm_6_7(l, 235.0f, 2000.0f, 1.0f, W(f, 244219.2f), TOL); }},
        // 6.2.2(6): Ff,Rd = Cf,d Nc,Ed = 0.2 x 100000 = 20000 N.
        {"EN3_P18_6_2_2_h6_BepalingWrijvingsweerstand_F_f_Rd",
         [](TestLog* l, bool f) {
             return Test_EN3_P18_6_2_2_h6_BepalingWrijvingsweerstand_F_f_Rd(l, 100000.0f, W(f, 20000.0f), TOL);
         }},
        // 6.2.2(8): Ff,Rd + n Fvb,Rd = 20000 + 4 x 30000 = 140000 N.
        {"EN3_P18_6_2_2_h8",
         [](TestLog* l, bool f) { return Test_EN3_P18_6_2_2_h8(l, 20000.0f, 4.0f, 30000.0f, W(f, 140000.0f), TOL); }},
    });
}

TEST_F(StaalWrappers, HollowSectionJoints) {
    Draai({
        // 7.1.1(4): S460 gets the reduction factor 0.9.
        {"EN3_P18_7_1_1_h4",
         [](TestLog* l, bool f) { return Test_EN3_P18_7_1_1_h4(l, STLSRT_S_460, W(f, 0.9f), TOL); }},
        // 7.1.1(5), (6): wall thickness at least 2.5 mm, chord at most 25 mm.
        {"EN3_P18_7_1_1_h5_Bep_tmin",
         [](TestLog* l, bool f) { return Test_EN3_P18_7_1_1_h5_Bep_tmin(l, W(f, 2.5f), TOL); }},
        {"EN3_P18_7_1_1_h6_Bep_tmax",
         [](TestLog* l, bool f) { return Test_EN3_P18_7_1_1_h6_Bep_tmax(l, W(f, 25.0f), TOL); }},
        // 7.1.2(2): compression members of class 1 or 2.
        {"EN3_P18_7_1_2_h2_Bep_MaxDrsnKlasse",
         [](TestLog* l, bool f) { return Test_EN3_P18_7_1_2_h2_Bep_MaxDrsnKlasse(l, W(f, int{DRSN_KLASSE_2})); }},
        // 7.1.2(3): angles between brace and chord at least 30 degrees.
        {"EN3_P18_7_1_2_h3_Bep_MinHoek",
         [](TestLog* l, bool f) { return Test_EN3_P18_7_1_2_h3_Bep_MinHoek(l, W(f, 30.0f), TOL); }},
        // 7.1.2(5): gap g >= t1 + t2 = 5 + 6 = 11 mm.
        {"EN3_P18_7_1_2_h5_Bep_MinGap",
         [](TestLog* l, bool f) { return Test_EN3_P18_7_1_2_h5_Bep_MinGap(l, 5.0f, 6.0f, W(f, 11.0f), TOL); }},
        // 7.1.2(6): overlap at least 25 %.
        {"EN3_P18_7_1_2_h6_Bep_MinOvlPerc",
         [](TestLog* l, bool f) { return Test_EN3_P18_7_1_2_h6_Bep_MinOvlPerc(l, W(f, 25.0f), TOL); }},
        // Table 7.2: kp = 1 - 0.3 np (1 + np) = 1 - 0.3 x 0.5 x 1.5 = 0.775 for a chord in compression.
        {"EN3_P18_7_4_2_Tabel_7_2_kp",
         [](TestLog* l, bool f) { return Test_EN3_P18_7_4_2_Tabel_7_2_kp(l, 0.5f, W(f, 0.775f), TOL); }},
        // Table 7.2: kg = gamma^0.2 (1 + 0.024 gamma^1.2 / (1 + exp(0.5 g / t0 - 1.33)))
        // = 1.82056 x (1 + 0.87387 / 1.43605) = 2.92842 for gamma 20, g = t0 = 10.
        {"EN3_P18_7_4_2_Tabel_7_2_kg",
         [](TestLog* l, bool f) { return Test_EN3_P18_7_4_2_Tabel_7_2_kg(l, 20.0f, 10.0f, 10.0f, W(f, 2.92842f), TOL); }},
        // Table 7.12: Av = (2 h0 + alpha b0) t0 = (400 + 50) x 10 = 4500 mm2.
        {"EN3_P18_7_5_2_1_Tabel_7_12_Bep_Av",
         [](TestLog* l, bool f) {
             return Test_EN3_P18_7_5_2_1_Tabel_7_12_Bep_Av(l, 200.0f, 100.0f, 10.0f, 0.5f, W(f, 4500.0f), TOL);
         }},
        // Table 7.21: bw = hi / sin + 5 (tf0 + r0) = 100 + 110 = 210 <= 2 ti + 10 (tf0 + r0) = 236 mm.
        {"EN3_P18_7_6_Tabel_7_21_Bep_bw",
         [](TestLog* l, bool f) { return Test_EN3_P18_7_6_Tabel_7_21_Bep_bw(l, 10.0f, 12.0f, 100.0f, 8.0f, 1.0f, W(f, 210.0f), TOL); }},
        // Table 7.11: be,p = 10 / (b0 / t0) bi = 10 / 20 x 100 = 50 mm (<= bi).
        {"EN3_P18_7_5_2_1_Tabel_7_11_en_7_12_bep",
         [](TestLog* l, bool f) {
             return Test_EN3_P18_7_5_2_1_Tabel_7_11_en_7_12_bep(l, 200.0f, 10.0f, 100.0f, W(f, 50.0f), TOL);
         }},
        // Table 7.11: beff = 10 / (b0 / t0) (fy0 t0) / (fyi ti) bi = 0.5 x 3550 / 2840 x 100 = 62.5 mm.
        {"EN3_P18_7_5_2_1_Tabel_7_11_en_7_12_beff",
         [](TestLog* l, bool f) {
             return Test_EN3_P18_7_5_2_1_Tabel_7_11_en_7_12_beff(l, 200.0f, 10.0f, 355.0f, 100.0f, 8.0f, 355.0f,
                                                                  W(f, 62.5f), TOL);
         }},
    });
}

}  // namespace
