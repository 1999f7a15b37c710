// The wrappers of the steel library's services (capacities, limits, material values and fire),
// each run with one hand-computed case (the formula or table in the case's comment) and once with a
// wrong expected value. Steel code variant 2 (the Dutch annex) as the fixture sets it.
#include "NA3.h"
#include "StlIsoData.h"
#include "StlTypen.h"
#include "wrapper_gevallen.h"

namespace {

using krwrap::Geval;
using krwrap::W;
constexpr double TOL = 0.001;

class StaalDienstWrappers : public krwrap::WrapperTabel {};

TEST_F(StaalDienstWrappers, CapacitiesLimitsAndMaterial) {
    Draai({
        // Class 1: N = A fy / gamma_M0 = 5000 x 355 / 1.0 = 1775000 N, formula code 44406.
        {"KRSTL_BepDrukCapDrsn",
         [](TestLog* l, bool f) {
             return Test_KRSTL_BepDrukCapDrsn(l, DRSN_KLASSE_1, 5000.0f, 355.0f, 1.0f, 5000.0f, 0.0f, 1.0f, W(f, 1775000.0f), 44406,
                                              TOL);
         }},
        // Both ends held (rotations 0): q = 384 E I f / l^4 = 384 x 210000 x 1e8 x 10 / 10000^4 = 8.064 N/mm.
        {"KRSTL_Bep_Doorb_Equiv_qlast",
         [](TestLog* l, bool f) {
             return Test_KRSTL_Bep_Doorb_Equiv_qlast(l, 0.0f, 10.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 5000.0f, 10000.0f, 210000.0f,
                                                     1e8f, W(f, 8.064f), TOL);
         }},
        // epsilon = sqrt(235 / 355) = 0.813617; in fire 0.85 x 0.813617 = 0.691574.
        {"KRSTL_Bep_Epsilon_bij_fy", [](TestLog* l, bool f) { return Test_KRSTL_Bep_Epsilon_bij_fy(l, 355.0f, true, W(f, 0.691574f), TOL); }},
        // 3.2.6: G = E / (2 (1 + nu)) = 210000 / 2.6 = 80769.23, whatever is passed.
        {"KRSTL_Bep_G_Modulus", [](TestLog* l, bool f) { return Test_KRSTL_Bep_G_Modulus(l, 1.0f, 0.5f, W(f, 80769.23f), TOL); }},
        // Dutch annex 6.1: gamma_M0 = 1.0, gamma_M1 = 1.0, gamma_M2 = 1.25; the class-4 factor is 0.
        {"KRSTL_Bep_Gamma_M0", [](TestLog* l, bool f) { return Test_KRSTL_Bep_Gamma_M0(l, W(f, 1.0f), TOL); }},
        {"KRSTL_Bep_Gamma_M_factoren",
         [](TestLog* l, bool f) { return Test_KRSTL_Bep_Gamma_M_factoren(l, W(f, 1.0f), 0.0f, 1.0f, 1.25f, TOL); }},
        // lambda = l_ef / i = 3000 / 50 = 60.
        {"KRSTL_Bep_Slankheid_Lambda", [](TestLog* l, bool f) { return Test_KRSTL_Bep_Slankheid_Lambda(l, 3000.0f, 50.0f, W(f, 60.0f), TOL); }},
        // tau = fyd / sqrt(3) = 355 / 1.732051 = 204.9593.
        {"KRSTL_Bep_Tauyd", [](TestLog* l, bool f) { return Test_KRSTL_Bep_Tauyd(l, 355.0f, W(f, 204.9593f), TOL); }},
        // EN 1993-1-1 Table 3.1 (the national table comes first), S355 at t = 20 <= 40: fu = 490, fy = 355.
        {"KRSTL_Bep_ftd_afh_van_t", [](TestLog* l, bool f) { return Test_KRSTL_Bep_ftd_afh_van_t(l, 355.0f, 20.0f, W(f, 490.0f), TOL); }},
        {"KRSTL_Bep_fyd_afh_van_t",
         [](TestLog* l, bool f) { return Test_KRSTL_Bep_fyd_afh_van_t(l, 355.0f, 20.0f, 0, W(f, 355.0f), TOL); }},
        // Elastic (3): W = b t^2 / 6, so k = 6; t = sqrt(6 M / (b fyd)) = sqrt(6e6 / (100 x 235)) = 15.9787.
        {"KRSTL_BepaalFactorElastischOfPlastisch",
         [](TestLog* l, bool f) { return Test_KRSTL_BepaalFactorElastischOfPlastisch(l, 3, W(f, 6.0f), TOL); }},
        {"KRSTL_BerekenBenodigdePlaatdikte",
         [](TestLog* l, bool f) { return Test_KRSTL_BerekenBenodigdePlaatdikte(l, 3, 1e6f, 100.0f, 235.0f, W(f, 15.9787f), TOL); }},
        // E = 210000 N/mm2.
        {"KRSTL_Bepaal_Ed", [](TestLog* l, bool f) { return Test_KRSTL_Bepaal_Ed(l, W(f, 210000.0), TOL); }},
        // A message number the table does not list has severity 5.
        {"KRSTL_Bepaal_Ernst_Melding", [](TestLog* l, bool f) { return Test_KRSTL_Bepaal_Ernst_Melding(l, 99999, W(f, 5)); }},
        // Table 5.2, outstand flange in compression: 9, 10 and 14 epsilon = 7.32255, 8.13617, 11.39063.
        {"KRSTL_BepalingKlasseGrenzenVoorDruk",
         [](TestLog* l, bool f) {
             return Test_KRSTL_BepalingKlasseGrenzenVoorDruk(l, 355.0f, false, W(f, 7.32255f), 8.13617f, 11.39063f, TOL);
         }},
        // EN 1993-1-1 Table 3.1, S355 up to 40 mm: fy 355, fu 490; Table 4.1 of EN 1993-1-8: beta_w 0.9;
        // gamma_M2 = 1.25.
        {"KRSTL_BepalingLasParameters",
         [](TestLog* l, bool f) { return Test_KRSTL_BepalingLasParameters(l, 355.0f, 10.0f, W(f, 490.0f), 1.25f, 0.9f, TOL); }},
        {"KRSTL_BepalingStaal_fy_en_fu",
         [](TestLog* l, bool f) {
             return Test_KRSTL_BepalingStaal_fy_en_fu(l, STLSPEC_EN10025, STLSRT_S_355, 10.0f, W(f, 355.0f), 490.0f,
                                                      ART_EN1993_1_1_TABEL_3_1, true, TOL);
         }},
        // fyd 355 is S355 (3); 420 is high-strength steel.
        {"KRSTL_BepalingStaalsoort", [](TestLog* l, bool f) { return Test_KRSTL_BepalingStaalsoort(l, 355.0f, W(f, int{STLSRT_S_355})); }},
        {"KRSTL_IsHogeSterkteStaal", [](TestLog* l, bool f) { return Test_KRSTL_IsHogeSterkteStaal(l, 420.0f, W(f, true)); }},
        // sqrt(sx^2 + 3 txy^2) = sqrt(100^2 + 3 x 50^2) = 132.2876.
        {"KRSTL_Bepaling_3D_Vergelijkingsspanning",
         [](TestLog* l, bool f) {
             return Test_KRSTL_Bepaling_3D_Vergelijkingsspanning(l, 100.0f, 0.0f, 0.0f, 0.0f, 50.0f, W(f, 132.2876f), TOL);
         }},
    });
}

TEST_F(StaalDienstWrappers, FireServices) {
    Draai({
        // 4.2.3.3: heating on three sides, unprotected: kappa1 = 0.7; statically determinate: kappa2 = 1.
        {"KRSTL_Brand_Bep_AdaptatieFactoren",
         [](TestLog* l, bool f) { return Test_KRSTL_Brand_Bep_AdaptatieFactoren(l, 3, 0, 1, W(f, 0.7), 1.0, TOL); }},
        // Ambient 20 C; EN 1991-1-2 3.1(7): Phi = 1; gamma_M,fi = 1.0 both ways.
        {"KRSTL_Brand_Bep_BasisTemp_BrandNvt", [](TestLog* l, bool f) { return Test_KRSTL_Brand_Bep_BasisTemp_BrandNvt(l, W(f, 20.0), TOL); }},
        {"KRSTL_Brand_Bep_ConfiguratieFactor", [](TestLog* l, bool f) { return Test_KRSTL_Brand_Bep_ConfiguratieFactor(l, W(f, 1.0), TOL); }},
        {"KRSTL_Brand_Bep_GammaM_fi_mech", [](TestLog* l, bool f) { return Test_KRSTL_Brand_Bep_GammaM_fi_mech(l, W(f, 1.0), TOL); }},
        {"KRSTL_Brand_Bep_GammaM_fi_therm", [](TestLog* l, bool f) { return Test_KRSTL_Brand_Bep_GammaM_fi_therm(l, W(f, 1.0), TOL); }},
        // (4.22) at mu0 = 0.5: 39.19 ln(1 / (0.9674 x 0.5^3.833) - 1) + 482 = 584.67 C.
        {"KRSTL_Brand_Bep_KritischeStaalTemperatuur",
         [](TestLog* l, bool f) { return Test_KRSTL_Brand_Bep_KritischeStaalTemperatuur(l, 0.5, 1.0, DRSN_KLASSE_1, W(f, 584.67), TOL); }},
        // 4.2.5.1: time steps of at most 5 s for unprotected members.
        {"KRSTL_Brand_Bep_MaxTijdsInterval", [](TestLog* l, bool f) { return Test_KRSTL_Brand_Bep_MaxTijdsInterval(l, 0, W(f, 5.0), TOL); }},
        // Table 3.1 at 500 C: k_E = 0.60, k_p = 0.36, k_y = 0.78; Table D.1 at 300 C: k_w = 1.0.
        {"KRSTL_Brand_Bep_RedFactor_Emod", [](TestLog* l, bool f) { return Test_KRSTL_Brand_Bep_RedFactor_Emod(l, 500.0, W(f, 0.60), TOL); }},
        {"KRSTL_Brand_Bep_RedFactor_fp", [](TestLog* l, bool f) { return Test_KRSTL_Brand_Bep_RedFactor_fp(l, 500.0, W(f, 0.36), TOL); }},
        {"KRSTL_Brand_Bep_RedFactor_fy",
         [](TestLog* l, bool f) { return Test_KRSTL_Brand_Bep_RedFactor_fy(l, 500.0, DRSN_KLASSE_1, 0, W(f, 0.78), TOL); }},
        {"KRSTL_Brand_Bep_RedFactor_fu", [](TestLog* l, bool f) { return Test_KRSTL_Brand_Bep_RedFactor_fu(l, 300.0, W(f, 1.0), TOL); }},
        // 2.2(2): carbon steel epsilon_m = 0.7.
        {"KRSTL_Brand_Bep_ResEmissieCoeff", [](TestLog* l, bool f) { return Test_KRSTL_Brand_Bep_ResEmissieCoeff(l, FALSE, W(f, 0.7), TOL); }},
        // 3.4.1.2 (3.2a) at 20 C: 425 + 0.773 x 20 - 1.69e-3 x 20^2 + 2.22e-6 x 20^3 = 439.80 J/kgK.
        {"KRSTL_Brand_Bep_SpecifiekeWarmte_Ca",
         [](TestLog* l, bool f) { return Test_KRSTL_Brand_Bep_SpecifiekeWarmte_Ca(l, 20.0, W(f, 439.80), TOL); }},
        // Heating kind 2: bottom and right side.
        {"KRSTL_Brand_Bep_VerhitteZijden", [](TestLog* l, bool f) { return Test_KRSTL_Brand_Bep_VerhitteZijden(l, 2, W(f, 0), 1, 0, 1); }},
        // 3.2.2: rho_a = 7850 kg/m3; below 400 C (type 1) no reduction is needed.
        {"KRSTL_Brand_Bep_VolMassa_Rho_a", [](TestLog* l, bool f) { return Test_KRSTL_Brand_Bep_VolMassa_Rho_a(l, W(f, 7850.0), TOL); }},
        {"KRSTL_Brand_Bep_theta_a_BrandNvt", [](TestLog* l, bool f) { return Test_KRSTL_Brand_Bep_theta_a_BrandNvt(l, 1, W(f, 400.0), TOL); }},
        // 250 >= 200, 15 >= 12, 350 >= 300, 25 >= 20, 450 <= 500, 15 >= 10: within the table (JA).
        {"KRSTL_Brand_Gelaagd_VoldoetDividaredAfmetingAanTabel",
         [](TestLog* l, bool f) {
             return Test_KRSTL_Brand_Gelaagd_VoldoetDividaredAfmetingAanTabel(l, 250.0, 15.0, 350.0, 25.0, 450.0, 15.0, W(f, 1));
         }},
        // A board cover is given to 1 decimal in cm (unit factor 0.1).
        {"KRSTL_Brand_GetIsoPresentatieDecimalen",
         [](TestLog* l, bool f) { return Test_KRSTL_Brand_GetIsoPresentatieDecimalen(l, BRAND_BEKLEDING_PLAAT, W(f, 1)); }},
        {"KRSTL_Brand_GetIsoPresentatieEenheid",
         [](TestLog* l, bool f) { return Test_KRSTL_Brand_GetIsoPresentatieEenheid(l, BRAND_BEKLEDING_PLAAT, W(f, 0.1), TOL); }},
        // Only versions 1 and 2 exist: version 3 is not OK.
        {"KRSTL_Brand_InitIsoData", [](TestLog* l, bool f) { return Test_KRSTL_Brand_InitIsoData(l, 3, "", "", W(f, 0)); }},
        // (7.2): f = q / (fy t) = 10 / (200 x 10) = 0.005; 3 f^2 = 7.5e-5; 2 (20 - 10) 0.005 / 10 = 0.01;
        // sum 0.010075. The ksi variant with q_max = 1.0 x 10 x (1 + 1) / 2 = 10 gives the same.
        {"KRSTL_Brand_TNO_2002_CVB_R06136_Frm_7_2",
         [](TestLog* l, bool f) {
             return Test_KRSTL_Brand_TNO_2002_CVB_R06136_Frm_7_2(l, 10.0f, 200.0f, 10.0f, 20.0f, 10.0f, W(f, 7.5e-5f), 0.01f,
                                                                0.010075f, TOL);
         }},
        {"KRSTL_Brand_TNO_2002_CVB_R06136_Frm_7_2_ksi_variant",
         [](TestLog* l, bool f) {
             return Test_KRSTL_Brand_TNO_2002_CVB_R06136_Frm_7_2_ksi_variant(l, 1.0f, 10.0f, 1.0f, 200.0f, 10.0f, 20.0f, 10.0f,
                                                                            W(f, 7.5e-5f), 0.01f, 0.010075f, TOL);
         }},
        // (7.5): plate part 2 keeps its own area.
        {"KRSTL_Brand_TNO_2002_CVB_R06136_Frm_7_5",
         [](TestLog* l, bool f) {
             return Test_KRSTL_Brand_TNO_2002_CVB_R06136_Frm_7_5(l, 2, 1234.0f, 500.0f, 10.0f, 20.0f, 0.5f, 1, W(f, 1234.0f), TOL);
         }},
    });
}

// Limits passed on to the load library and the loads of a lateral-torsional buckling check.
TEST_F(StaalDienstWrappers, LimitsAndBucklingLoads) {
    Draai({
        // The load library's stored limits under variant 2: condition 2 gives 0.004 and 0.003 of the span;
        // horizontal h/150, h/300, h/300 and h/500.
        {"KRSTL_Bep_Doorb_Eisen", [](TestLog* l, bool f) { return Test_KRSTL_Bep_Doorb_Eisen(l, 2, 0.004f, W(f, 0.003f), TOL); }},
        {"KRSTL_Bep_HorVerpl_Eisen",
         [](TestLog* l, bool f) { return Test_KRSTL_Bep_HorVerpl_Eisen(l, W(f, 150.0f), 300.0f, 300.0f, 500.0f, TOL); }},
        // No end moments, no q: a mid-span point load F gives F x / 2 at x = 5 <= l/2: 25 = 2.5 F, F = 10.
        {"KRSTL_Bep_Kip_F", [](TestLog* l, bool f) { return Test_KRSTL_Bep_Kip_F(l, 0.0f, 25.0f, 0.0f, 5.0f, 10.0f, 0.0f, W(f, 10.0f), TOL); }},
        // No end moments, no F: q x (l - x) / 2 = q x 12.5 = 25 at x = 5, q = 2.
        {"KRSTL_Bep_Kip_q", [](TestLog* l, bool f) { return Test_KRSTL_Bep_Kip_q(l, 0.0f, 25.0f, 0.0f, 5.0f, 10.0f, 0.0f, W(f, 2.0f), TOL); }},
    });
}

}  // namespace
