// The wrappers of the load library's national-annex and service functions, each run with one
// stored case of the load library's self-test (Dutch code variant 2, which the fixture sets) or a
// hand-computed one (the formula in the case's comment), and once with a wrong expected value.
#include "plat_krbel_versie.h"
#include "wrapper_gevallen.h"

namespace {

using krwrap::Geval;
using krwrap::W;
constexpr double TOL = 0.001;

class LastNaWrappers : public krwrap::WrapperTabel {};

TEST_F(LastNaWrappers, DeflectionLimitsAndFactors) {
    Draai({
        // Stored limits of variant 2: condition 2 gives 0.004 final and 0.003 additional.
        {"NA0_Bijlage_A_1_4_3_Eisen_Vert_Verpl",
         [](TestLog* l, bool f) { return Test_NA0_Bijlage_A_1_4_3_Eisen_Vert_Verpl(l, 2, 0.004f, W(f, 0.003f), TOL); }},
        // Horizontal limits h/150, h/300, h/300 and h/500.
        {"NA0_Bijlage_A_1_4_3_Eisen_Hor_Verpl",
         [](TestLog* l, bool f) { return Test_NA0_Bijlage_A_1_4_3_Eisen_Hor_Verpl(l, 150.0f, 300.0f, W(f, 300.0f), 500.0f, TOL); }},
        // ksi of the Dutch annex: 8/9.
        {"NA0_Ksi_direct", [](TestLog* l, bool f) { return Test_NA0_Ksi_direct(l, 2, W(f, 8.0 / 9.0), TOL); }},
        // Permanent load, class 3 (CC3), unfavourable, permanent load dominant: 1.5 (NEN-EN 1990/NB
        // Table A1.2(B); the stored 1.485 is 1.1 x 1.35).
        {"KRBEL_BepaalDefaultBelastingFactor",
         [](TestLog* l, bool f) {
             return Test_KRBEL_BepaalDefaultBelastingFactor(l, 1, 1, 3, TRUE, TRUE, FALSE, FALSE, 0, W(f, 1.5), true, TOL);
         }},
        // Crack-width combination of variant 2: type 8.
        {"KRBEL_IsScheurvormingsCombinatie", [](TestLog* l, bool f) { return Test_KRBEL_IsScheurvormingsCombinatie(l, 8, W(f, true)); }},
        {"KRBEL_ScheurvormingsCombinatie", [](TestLog* l, bool f) { return Test_KRBEL_ScheurvormingsCombinatie(l, W(f, 8)); }},
        // Deflection combinations of variants 2-4: types 2, 3, 7 and 8.
        {"KRBEL_IsCombTypeDoorbuiging", [](TestLog* l, bool f) { return Test_KRBEL_IsCombTypeDoorbuiging(l, 2, 7, W(f, true)); }},
        // Building category 3 with member type 1: usage 21, status 0.
        {"KRBEL_BepaalEurocodeStaafGebruiksfunktie",
         [](TestLog* l, bool f) { return Test_KRBEL_BepaalEurocodeStaafGebruiksfunktie(l, 3, 1, W(f, 21), 0); }},
        // The release number as the library gives it, the same on a second read.
        {"Rel_Info_KRBEL", [](TestLog* l, bool f) { return Test_Rel_Info_KRBEL(l, W(f, Rel_Info_KRBEL()), TOL); }},
        {"KRBEL_Check_EN2006", [](TestLog* l, bool f) { return Test_KRBEL_Check_EN2006(l, W(f, 1)); }},
    });
}

TEST_F(LastNaWrappers, FireCurves) {
    Draai({
        // Tunnel curve, Figure NB.1: 1316.7 at 40 minutes (between 1300 at 30 and 1350 at 60).
        {"NA1_P12_3_2_4_figuur_NB_1", [](TestLog* l, bool f) { return Test_NA1_P12_3_2_4_figuur_NB_1(l, 40.0, W(f, 1316.7), TOL); }},
        {"NA1_P12_3_2_4_alpha_c", [](TestLog* l, bool f) { return Test_NA1_P12_3_2_4_alpha_c(l, W(f, 50.0), TOL); }},
        // Standard curve (1) at 100 minutes: 20 + 345 log10(801) = 1021.8.
        {"KRBEL_Brand_Bep_TempOpTijd_BijBrandkromme",
         [](TestLog* l, bool f) { return Test_KRBEL_Brand_Bep_TempOpTijd_BijBrandkromme(l, 100.0, 1, W(f, 1021.8), TOL); }},
        // Hydrocarbon curve (3): alpha_c = 50.
        {"KRBEL_Brand_WarmteCoeffConvectie", [](TestLog* l, bool f) { return Test_KRBEL_Brand_WarmteCoeffConvectie(l, 3, W(f, 50.0), TOL); }},
        // External fire curve (2): article 37212.
        {"KRBEL_GetArtikelBrandKromme", [](TestLog* l, bool f) { return Test_KRBEL_GetArtikelBrandKromme(l, 2, W(f, 37212)); }},
    });
}

TEST_F(LastNaWrappers, SnowAndRainwater) {
    Draai({
        // 0.9 x 0.8 x 1.0 x 2.25 x 0.6 = 0.972.
        {"KRBEL_SneeuwBerekenQLast",
         [](TestLog* l, bool f) { return Test_KRBEL_SneeuwBerekenQLast(l, 0.9, 0.8, 1.0, 2.25, 0.6, W(f, 0.972), TOL); }},
        // Reference period 100 years: sk 0.7, sn 0.7992, psi 0.
        {"KRBEL_SneeuwBelastingOpGrond",
         [](TestLog* l, bool f) { return Test_KRBEL_SneeuwBelastingOpGrond(l, 100.0, 0, 0.0, 0.0, 0.0, 0.7, W(f, 0.7992), 0.0, TOL); }},
        // 0.8 (60 - 52) / 30 = 0.2133.
        {"KRBEL_SneeuwPlatEnEenzijdig", [](TestLog* l, bool f) { return Test_KRBEL_SneeuwPlatEnEenzijdig(l, 52.0, W(f, 0.2133), TOL); }},
        // 0.8 (60 - 42) / 30 = 0.48 for both slopes.
        {"KRBEL_SneeuwZadeldak", [](TestLog* l, bool f) { return Test_KRBEL_SneeuwZadeldak(l, 42.0, 0.48, W(f, 0.48), TOL); }},
        {"NA1_P13_7_4_cw_max", [](TestLog* l, bool f) { return Test_NA1_P13_7_4_cw_max(l, W(f, 4.0), TOL); }},
        // 2.01 degrees lies above the middle class: 1.
        {"KRBEL_Sneeuw_BepaalHelling", [](TestLog* l, bool f) { return Test_KRBEL_Sneeuw_BepaalHelling(l, 2.01, W(f, 1)); }},
        {"KRBEL_SneeuwAfglijdenEnOpwaaien_Cmax_hoek",
         [](TestLog* l, bool f) { return Test_KRBEL_SneeuwAfglijdenEnOpwaaien_Cmax_hoek(l, W(f, 15.0), TOL); }},
        // A roof not exposed: 1.0.
        {"KRBEL_SneeuwAangeblazen", [](TestLog* l, bool f) { return Test_KRBEL_SneeuwAangeblazen(l, FALSE, 0.8, 0.6, W(f, 1.0), TOL); }},
        {"KRBEL_WaterAccumulatie_GrensHoek", [](TestLog* l, bool f) { return Test_KRBEL_WaterAccumulatie_GrensHoek(l, W(f, 5.0f), TOL); }},
        {"NA1_P13_7_2_h2", [](TestLog* l, bool f) { return Test_NA1_P13_7_2_h2(l, W(f, 1.3), TOL); }},
        {"KRBEL_BepaalMateriaalFactorVoorRegenwaterIteratie",
         [](TestLog* l, bool f) { return Test_KRBEL_BepaalMateriaalFactorVoorRegenwaterIteratie(l, TRUE, W(f, 1.3), TOL); }},
        // 75 m2, 0.35 m free width, 1.25: 29.09.
        {"NA1_P13_7_2_h5", [](TestLog* l, bool f) { return Test_NA1_P13_7_2_h5(l, 75.0f, 0.35f, 1.25f, W(f, 29.09f), TOL); }},
        // Rain intensity for 15 years: 4.06e-5 m/s, by both functions.
        {"NA1_P13_7_2_h4", [](TestLog* l, bool f) { return Test_NA1_P13_7_2_h4(l, 15, W(f, 4.06e-5), TOL); }},
        {"KRBEL_WaterAccumulatie_RegenIntensiteit",
         [](TestLog* l, bool f) { return Test_KRBEL_WaterAccumulatie_RegenIntensiteit(l, 15, W(f, 4.06e-5f), TOL); }},
    });
}

TEST_F(LastNaWrappers, WindAndGeometry) {
    Draai({
        // Dutch table, theta 0, pitch 15: F -0.9/-2.0, G -0.8/-1.5, H -0.3/-1.0, I -0.4/-1.0, J -1.0/-1.5.
        {"NA1_P14_T7_4",
         [](TestLog* l, bool f) {
             return Test_NA1_P14_T7_4(l, 0, 15.0, -0.9, -2.0, -0.8, -1.5, -0.3, -1.0, -0.4, W(f, -1.0), -1.0, -1.5, true, TOL);
         }},
        // Wind area 2 of the Dutch annex: vb,0 = 27.0 m/s, K 0.234, n 0.5, the other factors 1.
        {"KRBEL_BepaalWindfactoren",
         [](TestLog* l, bool f) { return Test_KRBEL_BepaalWindfactoren(l, 2, 355.0, 12, W(f, 27.0), 1.0, 1.0, 1.0, 0.234, 0.5, TOL); }},
        // atan2(2 - 12, 225 - 180) = atan2(-10, 45) = -12.529 degrees.
        {"KRBEL_stf_hoek_xy", [](TestLog* l, bool f) { return Test_KRBEL_stf_hoek_xy(l, 180.0, 12.0, 225.0, 2.0, W(f, -12.529), TOL); }},
        // 30 + (7.5 - 50) (10 - 30) / (40 - 50) = 30 - 85 = -55.
        {"KRBEL_Interpolatie",
         [](TestLog* l, bool f) { return Test_KRBEL_Interpolatie(l, 50.0, 40.0, 30.0, 10.0, 7.5, W(f, -55.0), true, TOL); }},
    });
}

// A second stored case of the functions with a refusing or other branch.
TEST_F(LastNaWrappers, OtherBranches) {
    Draai({
        // x1 = x2: no interpolation, FALSE (y 0).
        {"KRBEL_Interpolatie", [](TestLog* l, bool f) { return Test_KRBEL_Interpolatie(l, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, W(f, false), TOL); }},
        // A second point going down and left: 264.92 degrees.
        {"KRBEL_stf_hoek_xy", [](TestLog* l, bool f) { return Test_KRBEL_stf_hoek_xy(l, -3.0, -16.0, -7.0, -61.0, W(f, 264.92), TOL); }},
        // Wind area 4 is rejected: all factors 0.
        {"KRBEL_BepaalWindfactoren",
         [](TestLog* l, bool f) { return Test_KRBEL_BepaalWindfactoren(l, 4, 19.0, 6, 0.0, 0.0, 0.0, 0.0, 0.0, W(f, 0.0), TOL); }},
        // An invalid pitch 90.1: every coefficient 0 and FALSE.
        {"NA1_P14_T7_4",
         [](TestLog* l, bool f) {
             return Test_NA1_P14_T7_4(l, 0, 90.1, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, W(f, false), TOL);
         }},
        // Category 16 with member type 1: usage 0, status 1.
        {"KRBEL_BepaalEurocodeStaafGebruiksfunktie",
         [](TestLog* l, bool f) { return Test_KRBEL_BepaalEurocodeStaafGebruiksfunktie(l, 16, 1, 0, W(f, 1)); }},
        // Type 7 is not the crack-width combination.
        {"KRBEL_IsScheurvormingsCombinatie", [](TestLog* l, bool f) { return Test_KRBEL_IsScheurvormingsCombinatie(l, 7, W(f, false)); }},
        {"KRBEL_IsCombTypeDoorbuiging", [](TestLog* l, bool f) { return Test_KRBEL_IsCombTypeDoorbuiging(l, 2, 4, W(f, false)); }},
        // -1.99 degrees lies in the middle class: 0; a pitch of 60 carries no snow.
        {"KRBEL_Sneeuw_BepaalHelling", [](TestLog* l, bool f) { return Test_KRBEL_Sneeuw_BepaalHelling(l, -1.99, W(f, 0)); }},
        {"KRBEL_SneeuwPlatEnEenzijdig", [](TestLog* l, bool f) { return Test_KRBEL_SneeuwPlatEnEenzijdig(l, 60.0, W(f, 0.0), TOL); }},
        // Class 3, favourable: 0.9.
        {"KRBEL_BepaalDefaultBelastingFactor",
         [](TestLog* l, bool f) {
             return Test_KRBEL_BepaalDefaultBelastingFactor(l, 1, 1, 3, FALSE, FALSE, FALSE, FALSE, 0, W(f, 0.9), true, TOL);
         }},
        // A reference period of 5 years: sn 0.359.
        {"KRBEL_SneeuwBelastingOpGrond",
         [](TestLog* l, bool f) { return Test_KRBEL_SneeuwBelastingOpGrond(l, 5.0, 0, 0.0, 0.0, 0.0, 0.7, W(f, 0.359), 0.0, TOL); }},
        // No roof area: 0.
        {"NA1_P13_7_2_h5", [](TestLog* l, bool f) { return Test_NA1_P13_7_2_h5(l, 0.0f, 0.0011f, 1.1e-8f, W(f, 0.0f), TOL); }},
        // Tunnel curve after the peak: 1300 at 90 minutes.
        {"NA1_P12_3_2_4_figuur_NB_1", [](TestLog* l, bool f) { return Test_NA1_P12_3_2_4_figuur_NB_1(l, 90.0, W(f, 1300.0), TOL); }},
        {"KRBEL_GetArtikelBrandKromme", [](TestLog* l, bool f) { return Test_KRBEL_GetArtikelBrandKromme(l, 0, W(f, 0)); }},
    });
}

}  // namespace
