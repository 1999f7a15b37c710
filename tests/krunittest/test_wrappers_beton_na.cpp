// The wrappers of the concrete library's national-annex and service functions, each run with one
// stored case of the concrete library's self-test (Dutch code variant 2, which the fixture sets)
// or a hand computation (in the case's comment), and once with a wrong expected value.
#include "plat_krbet_hulp.h"
#include "wrapper_gevallen.h"

namespace {

using krwrap::Geval;
using krwrap::W;
constexpr double TOL = 0.001;

class BetonNaWrappers : public krwrap::WrapperTabel {};

TEST_F(BetonNaWrappers, NationalAnnexShearAndPunching) {
    Draai({
        // Lightweight concrete, chapter 11: alpha_lcc = alpha_lct = 0.85, Ok.
        {"NA2_P11_11_3_5", [](TestLog* l, bool f) { return Test_NA2_P11_11_3_5(l, 0.85, W(f, 0.85), 1, TOL); }},
        {"NA2_P11_11_6_1_h1_ClRd_c", [](TestLog* l, bool f) { return Test_NA2_P11_11_6_1_h1_ClRd_c(l, 1.0, W(f, 0.15), TOL); }},
        {"NA2_P11_11_6_1_h1_k1", [](TestLog* l, bool f) { return Test_NA2_P11_11_6_1_h1_k1(l, W(f, 0.15), TOL); }},
        // 0.028 k^1.5 flck^0.5 = 0.028 x 2.8284 x 5.9161 = 0.4685 (stored 0.4688 within 0.001).
        {"NA2_P11_11_6_1_h1_vmin", [](TestLog* l, bool f) { return Test_NA2_P11_11_6_1_h1_vmin(l, 35.0, 2.0, W(f, 0.4688), TOL); }},
        {"NA2_P11_11_6_2_h1_frm_11_6_6N", [](TestLog* l, bool f) { return Test_NA2_P11_11_6_2_h1_frm_11_6_6N(l, 50.0, W(f, 0.4), TOL); }},
        {"NA2_P11_11_6_4_1_h1_k2", [](TestLog* l, bool f) { return Test_NA2_P11_11_6_4_1_h1_k2(l, W(f, 0.08), TOL); }},
        // C_Rd,c = 0.18 / gamma_c = 0.18 / 1.5 = 0.12.
        {"NA2_P11_6_2_2_h1_CRd_c", [](TestLog* l, bool f) { return Test_NA2_P11_6_2_2_h1_CRd_c(l, 1.5, W(f, 0.12), TOL); }},
        // 0.035 k^1.5 fck^0.5 = 0.035 x 2.8284 x 5.9161 = 0.5857.
        {"NA2_P11_6_2_2_h1_frm_6_3N_vmin",
         [](TestLog* l, bool f) { return Test_NA2_P11_6_2_2_h1_frm_6_3N_vmin(l, 35.0, 2.0, W(f, 0.586), TOL); }},
        {"NA2_P11_6_2_2_h1_k1", [](TestLog* l, bool f) { return Test_NA2_P11_6_2_2_h1_k1(l, W(f, 0.15), TOL); }},
        // nu = 0.6 (1 - 50/250) = 0.48.
        {"NA2_P11_6_4_3_frm_6_6N", [](TestLog* l, bool f) { return Test_NA2_P11_6_4_3_frm_6_6N(l, 50.0, W(f, 0.48), TOL); }},
        // Figure 6.21N, corner column (2): beta 1.5, Ok.
        {"NA2_P11_6_4_3_h6_BetaBovenGrens_fig_6_21N",
         [](TestLog* l, bool f) { return Test_NA2_P11_6_4_3_h6_BetaBovenGrens_fig_6_21N(l, 2, W(f, 1.5), 1, TOL); }},
        // Variant 2: k1 = 0.5 for tension (2).
        {"NA2_P11_6_4_4_h1_k1", [](TestLog* l, bool f) { return Test_NA2_P11_6_4_4_h1_k1(l, 2, W(f, 0.5), TOL); }},
        {"NA2_P11_6_4_5_h1_k_max", [](TestLog* l, bool f) { return Test_NA2_P11_6_4_5_h1_k_max(l, W(f, 1.6), TOL); }},
        // 0.4 nu fcd = 0.4 x 2 x 20 = 16.
        {"NA2_P11_6_4_5_h3_vRd_max", [](TestLog* l, bool f) { return Test_NA2_P11_6_4_5_h3_vRd_max(l, 2.0, 20.0, W(f, 16.0), TOL); }},
        {"NA2_P11_6_4_5_h4_k", [](TestLog* l, bool f) { return Test_NA2_P11_6_4_5_h4_k(l, W(f, 1.5), TOL); }},
        // EN 206 Table F.1, XC1 (1001): w/c 0.65, 260 kg/m3 cement, C20/25, Ok.
        {"EN_206_1_Tabel_F1_Bepaal_WCF_Cement",
         [](TestLog* l, bool f) { return Test_EN_206_1_Tabel_F1_Bepaal_WCF_Cement(l, 1001, 0.65, W(f, 260.0), "C20/25", 20, 1, TOL); }},
        // Punching reinforcement: s_r = 0.75 d = 300.
        {"KRBET_BepaalRadialeAfstandPonswapening",
         [](TestLog* l, bool f) { return Test_KRBET_BepaalRadialeAfstandPonswapening(l, 400.0, W(f, 300.0), TOL); }},
        // kd = 0.75 x 400 = 300; r_out - kd = 500 - 300 = 200.
        {"KRBET_BepaalStraalUiterstePerimeterPonsWapening",
         [](TestLog* l, bool f) { return Test_KRBET_BepaalStraalUiterstePerimeterPonsWapening(l, 0.75, 400.0, 500.0, 300.0, W(f, 200.0), TOL); }},
        // Within the first control perimeter: 1.5 d = 150.
        {"KRBET_BepaalTangentieleAfstandPonswapening",
         [](TestLog* l, bool f) { return Test_KRBET_BepaalTangentieleAfstandPonswapening(l, 400.0, 401.0, 100.0, W(f, 150.0), TOL); }},
        // Interior column (0): 1.15, Ok.
        {"KRBET_BepaalVerhoudingsgetalPonsOmtrek",
         [](TestLog* l, bool f) { return Test_KRBET_BepaalVerhoudingsgetalPonsOmtrek(l, 0, W(f, 1.15), 1, TOL); }},
        // fck 30, fyk 600, s_r 800, s_t 700, alpha 30: Aswmin 253.07, diameter 18, Ok.
        {"KRBET_BepaalMinimumOppervlakPonsWapening",
         [](TestLog* l, bool f) {
             return Test_KRBET_BepaalMinimumOppervlakPonsWapening(l, 30.0, 600.0, 800.0, 700.0, 30.0, W(f, 253.07), 18.0, 1, TOL);
         }},
    });
}

TEST_F(BetonNaWrappers, MaterialsAndBars) {
    Draai({
        // Release number as the library gives it, the same on a second read.
        {"Rel_Info_KRBET", [](TestLog* l, bool f) { return Test_Rel_Info_KRBET(l, W(f, Rel_Info_KRBET()), TOL); }},
        // "C25/30": 25 and 30, Ok.
        {"KRBET_Str2Betonkwaliteit", [](TestLog* l, bool f) { return Test_KRBET_Str2Betonkwaliteit(l, "C25/30", 25.0, W(f, 30.0), 1, TOL); }},
        // pi x 10^2 / 4 = 78.5398.
        {"KRBET_WapOpp", [](TestLog* l, bool f) { return Test_KRBET_WapOpp(l, 10.0, W(f, 78.53981633974483), TOL); }},
        // Circle of diameter 10: 78.5398; its moment of inertia pi 10^4 / 64 = 490.8739.
        {"KRBET_Opp", [](TestLog* l, bool f) { return Test_KRBET_Opp(l, 1, 10.0, 5.0, W(f, 78.53981633974483), TOL); }},
        {"KRBET_Trgh", [](TestLog* l, bool f) { return Test_KRBET_Trgh(l, 1, 10.0, 5.0, W(f, 490.8738521234052), TOL); }},
        {"KRBET_IsGeribd", [](TestLog* l, bool f) { return Test_KRBET_IsGeribd(l, 500.0, W(f, true), TOL); }},
        {"KRBET_BepStaalSoort", [](TestLog* l, bool f) { return Test_KRBET_BepStaalSoort(l, 500.0, 1, W(f, 0), TOL); }},
        {"KRBET_BepWapStaafTypeUitKwaliteit", [](TestLog* l, bool f) { return Test_KRBET_BepWapStaafTypeUitKwaliteit(l, 240.0, W(f, 2), TOL); }},
        {"KRBET_BepaalWapStaafType_Uit_TypenaamEnIndented",
         [](TestLog* l, bool f) { return Test_KRBET_BepaalWapStaafType_Uit_TypenaamEnIndented(l, "Y1570C-9.4-I", "C", TRUE, W(f, 4)); }},
        {"KRBET_Bepaal_Emodulus_BetonStaal", [](TestLog* l, bool f) { return Test_KRBET_Bepaal_Emodulus_BetonStaal(l, W(f, 200000.0), TOL); }},
        // Ecm of EN 1992-1-1 Table 3.1 for C30/37: 33000, tolerance 0.02.
        {"KRBET_Bepaal_Elasticiteitsmodulus_Beton",
         [](TestLog* l, bool f) { return Test_KRBET_Bepaal_Elasticiteitsmodulus_Beton(l, 30.0, W(f, 33000.0), 1, 0.02); }},
        // Prestressing strand of 8 mm: kind 14, type 4, pi 8^2 / 4 = 50.27 mm2.
        {"KRBET_Bepaal_Staaf_Gegevens_Voorspanstaal",
         [](TestLog* l, bool f) { return Test_KRBET_Bepaal_Staaf_Gegevens_Voorspanstaal(l, 8.0, 14, 4, W(f, 50.27), 1, TOL); }},
        // Relaxation class 2, 750/1000 = 0.75 of fpk, 500 h: 10.004.
        {"KRBET_Bepaal_Relaxatie_Verlies",
         [](TestLog* l, bool f) { return Test_KRBET_Bepaal_Relaxatie_Verlies(l, 1000.0, 2, 750.0, 500.0, W(f, 10.004), TOL); }},
        // Reinforced (JA) normal concrete: 2500 kg/m3.
        {"KRBET_Bepaal_SM_Beton", [](TestLog* l, bool f) { return Test_KRBET_Bepaal_SM_Beton(l, 0, 1, W(f, 2500.0), TOL); }},
        {"KRBET_Bepaling_Alpha_cc_en_ct", [](TestLog* l, bool f) { return Test_KRBET_Bepaling_Alpha_cc_en_ct(l, 0, 0, 0.8, W(f, 0.8), TOL); }},
        // Bundle of 3 bars of 10: 10 sqrt(3) = 17.32.
        {"KRBET_BepaalFictieveKenmiddellijnBijBundels",
         [](TestLog* l, bool f) { return Test_KRBET_BepaalFictieveKenmiddellijnBijBundels(l, 10.0, 3, 0, W(f, 17.32), TOL); }},
        {"KRBET_BetonStaalOmschrijving", [](TestLog* l, bool f) { return Test_KRBET_BetonStaalOmschrijving(l, 2, 4, "B500B", 20, W(f, 1)); }},
        {"KRBET_CountBetonStaalOmschrijvingen", [](TestLog* l, bool f) { return Test_KRBET_CountBetonStaalOmschrijvingen(l, 2, W(f, 10)); }},
        {"KRBET_ControleerTypeWapeningsstaal", [](TestLog* l, bool f) { return Test_KRBET_ControleerTypeWapeningsstaal(l, 2, 9, W(f, true)); }},
        // Minimum diameter of type 2 with main bars: 8, GOOD.
        {"KRBET_bepaal_min_diameter",
         [](TestLog* l, bool f) { return Test_KRBET_bepaal_min_diameter(l, 2, 1, 0, 10.0, W(f, 8.0), 0, TOL); }},
        {"KRBET_BepaalMinimumBeugelDiameter", [](TestLog* l, bool f) { return Test_KRBET_BepaalMinimumBeugelDiameter(l, W(f, 5.0), TOL); }},
        // 251 mm high, bar 249 above the bottom at 44 degrees: good bond (0).
        {"KRBET_bepaal_aanhechting", [](TestLog* l, bool f) { return Test_KRBET_bepaal_aanhechting(l, 251.0, 249.0, 44.0, W(f, 0), 0, TOL); }},
    });
}

TEST_F(BetonNaWrappers, ServicesAndFire) {
    Draai({
        {"KRBET_BepBuigrichting", [](TestLog* l, bool f) { return Test_KRBET_BepBuigrichting(l, -1.1, W(f, 1), TOL); }},
        {"KRBET_Bep_TempGrens_Isotherm_Methode",
         [](TestLog* l, bool f) { return Test_KRBET_Bep_TempGrens_Isotherm_Methode(l, W(f, 500.0), TOL); }},
        // EN 1992-1-2 Table B.1 at 90 minutes: 120.
        {"KRBET_Bep_Min_Wanddikte_Bij_Brand", [](TestLog* l, bool f) { return Test_KRBET_Bep_Min_Wanddikte_Bij_Brand(l, 90.0, W(f, 120.0), TOL); }},
        // C55 (above C50): 80 x 1.1 = 88.
        {"KRBET_Bep_a_schil_Brand",
         [](TestLog* l, bool f) { return Test_KRBET_Bep_a_schil_Brand(l, 2, 0, 50.0, 400.0, 120.0, 55.0, W(f, 88.0), TOL); }},
        {"KRBET_Bep_tau_s", [](TestLog* l, bool f) { return Test_KRBET_Bep_tau_s(l, 4.0, 1.0, W(f, 4.0), TOL); }},
        {"KRBET_BepaalMinimaleLengteKopWapeningBoorpaal",
         [](TestLog* l, bool f) { return Test_KRBET_BepaalMinimaleLengteKopWapeningBoorpaal(l, W(f, 2.0), TOL); }},
        {"KRBET_Bepaal_SE_diagrammen", [](TestLog* l, bool f) { return Test_KRBET_Bepaal_SE_diagrammen(l, 2, 1, W(f, 2)); }},
        {"KRBET_Bepaal_Scheurtype", [](TestLog* l, bool f) { return Test_KRBET_Bepaal_Scheurtype(l, 1, W(f, 1)); }},
        {"KRBET_ConvertDwkError2BetonMelding", [](TestLog* l, bool f) { return Test_KRBET_ConvertDwkError2BetonMelding(l, 2, W(f, 11)); }},
        {"KRBET_FactorToevalligeInklemming", [](TestLog* l, bool f) { return Test_KRBET_FactorToevalligeInklemming(l, 2, W(f, 0.15), TOL); }},
        // Linear from (-200, -2) to (400, 4): eps 2 at z = 200.
        {"KRBET_FindEps", [](TestLog* l, bool f) { return Test_KRBET_FindEps(l, 2.0, -200.0, -2.0, 400.0, 4.0, W(f, 200.0), TOL); }},
        {"KRBET_Forceer_Momentrichting",
         [](TestLog* l, bool f) { return Test_KRBET_Forceer_Momentrichting(l, -1000000.0, 1, W(f, -1000000.0), TOL); }},
        // tan theta = 0.4: theta = atan(0.4) = 21.8 degrees.
        {"KRBET_GetDefaultTheta", [](TestLog* l, bool f) { return Test_KRBET_GetDefaultTheta(l, 2, W(f, 21.8), TOL); }},
        {"KRBET_GetLaagTellerFromLaagNr", [](TestLog* l, bool f) { return Test_KRBET_GetLaagTellerFromLaagNr(l, 3, W(f, 2)); }},
        {"KRBET_GetWapPosFromLaagNr", [](TestLog* l, bool f) { return Test_KRBET_GetWapPosFromLaagNr(l, 2, W(f, 1)); }},
        {"KRBET_GetWapZijdeFromLaagNr", [](TestLog* l, bool f) { return Test_KRBET_GetWapZijdeFromLaagNr(l, 3, W(f, 1)); }},
        {"KRBET_Get_MNK_Type_via_CombType", [](TestLog* l, bool f) { return Test_KRBET_Get_MNK_Type_via_CombType(l, 2, W(f, 7)); }},
        // -210 + (0 + 2) (390 + 210) / (4 + 2) = -210 + 200 = -10.
        {"KRBET_IntPol", [](TestLog* l, bool f) { return Test_KRBET_IntPol(l, -2.0, 4.0, 0.0, -210.0, 390.0, W(f, -10.0), TOL); }},
        {"KRBET_IsGeheelAantal", [](TestLog* l, bool f) { return Test_KRBET_IsGeheelAantal(l, 11.00009, W(f, true), TOL); }},
        // h = 300, l = 899 < 3 h: a deep beam (JA) when allowed.
        {"KRBET_Is_Gedrongen_Ligger", [](TestLog* l, bool f) { return Test_KRBET_Is_Gedrongen_Ligger(l, TRUE, 300.0, 899.0, W(f, 1), TOL); }},
        {"KRBET_Kolwap_BevatNormVoegberekening",
         [](TestLog* l, bool f) { return Test_KRBET_Kolwap_BevatNormVoegberekening(l, 2, W(f, true)); }},
        {"KRBET_MinimumWapeningScheurenInstelbaar",
         [](TestLog* l, bool f) { return Test_KRBET_MinimumWapeningScheurenInstelbaar(l, W(f, true)); }},
        {"KRBET_convert_type_konstruktiedeel_vbc",
         [](TestLog* l, bool f) { return Test_KRBET_convert_type_konstruktiedeel_vbc(l, 2, W(f, 3)); }},
    });
}

}  // namespace
