// The wrappers of the profile library's functions, each run with one stored case of the profile
// library's self-test (dimensions in mm, results in powers of mm, relative tolerance 0.01) and once
// with a wrong expected value.
#include "wrapper_gevallen.h"

namespace {

using krwrap::Geval;
using krwrap::W;
constexpr double TOL = 0.01;

class ProfielWrappers : public krwrap::WrapperTabel {};

TEST_F(ProfielWrappers, ISectionsAndTorsion) {
    Draai({
        // I-section h 300, b 150, tf 10.7, tw 7.1, r 15.
        {"KRPRF_I_Opp", [](TestLog* l, bool f) { return Test_KRPRF_I_Opp(l, 300.0f, 150.0f, 10.7f, 7.1f, 15.0f, W(f, 5380.0f), TOL); }},
        {"KRPRF_I_Averf", [](TestLog* l, bool f) { return Test_KRPRF_I_Averf(l, 300.0f, 150.0f, 10.7f, 7.1f, 15.0f, W(f, 1160.0f), TOL); }},
        {"KRPRF_I_Iy", [](TestLog* l, bool f) { return Test_KRPRF_I_Iy(l, 300.0f, 150.0f, 10.7f, 7.1f, 15.0f, W(f, 8.356e7f), TOL); }},
        {"KRPRF_I_Iz", [](TestLog* l, bool f) { return Test_KRPRF_I_Iz(l, 300.0f, 150.0f, 10.7f, 7.1f, 15.0f, W(f, 6.04e6f), TOL); }},
        {"KRPRF_I_It", [](TestLog* l, bool f) { return Test_KRPRF_I_It(l, 300.0f, 150.0f, 10.7f, 7.1f, 15.0f, 2, W(f, 201175.0f), TOL); }},
        {"KRPRF_Raat_It", [](TestLog* l, bool f) { return Test_KRPRF_Raat_It(l, 400.0, 200.0, 25.0, 15.0, 35.0, W(f, 4122806.0), TOL); }},
        {"KRPRF_IFB_It",
         [](TestLog* l, bool f) { return Test_KRPRF_IFB_It(l, 250.0, 200.0, 30.0, 20.0, 40.0, 650.0, 35.0, W(f, 12776956.0), TOL); }},
        {"KRPRF_SFB_It",
         [](TestLog* l, bool f) { return Test_KRPRF_SFB_It(l, 250.0, 200.0, 30.0, 20.0, 40.0, 650.0, 35.0, W(f, 15784327.0), TOL); }},
        {"KRPRF_THQ_It",
         [](TestLog* l, bool f) { return Test_KRPRF_THQ_It(l, 250.0, 200.0, 30.0, 20.0, 40.0, 650.0, 35.0, W(f, 579322027.0), TOL); }},
        {"KRPRF_KP_Dividared_It",
         [](TestLog* l, bool f) { return Test_KRPRF_KP_Dividared_It(l, 250.0, 20.0, 200.0, 30.0, 0.0, 650.0, 35.0, W(f, 11502583.0), TOL); }},
        // Roark's table for a rectangular bar with b/t = 2: alpha 0.246, beta 0.229.
        {"KRPRF_GetRoarkTorsionalFactorsOTW",
         [](TestLog* l, bool f) { return Test_KRPRF_GetRoarkTorsionalFactorsOTW(l, 4.0, 2.0, 0.246, W(f, 0.229), TOL); }},
        {"KRPRF_Tprof_It",
         [](TestLog* l, bool f) { return Test_KRPRF_Tprof_It(l, 101.5, 133.2, 7.8, 5.7, 7.6, W(f, 25900.0), TOL); }},
        // b 100, h 300: stored 7.919e7 (Saint-Venant beta b^3 h with beta(3) = 0.263 gives 7.89e7, within 1%);
        // paint area 2 (b + h) = 800.
        {"KRPRF_Balk_It", [](TestLog* l, bool f) { return Test_KRPRF_Balk_It(l, 100.0, 300.0, W(f, 7.919e7), TOL); }},
        {"KRPRF_Balk_Averf", [](TestLog* l, bool f) { return Test_KRPRF_Balk_Averf(l, 100.0, 300.0, W(f, 800.0), TOL); }},
        // I-section h 400, b 180, tf 13.5, tw 8.6, r 21.
        {"KRPRF_I_Sy", [](TestLog* l, bool f) { return Test_KRPRF_I_Sy(l, 400.0, 180.0, 13.5, 8.6, 21.0, W(f, 654000.0), TOL); }},
        {"KRPRF_I_Sz", [](TestLog* l, bool f) { return Test_KRPRF_I_Sz(l, 400.0, 180.0, 13.5, 8.6, 21.0, W(f, 114500.0), TOL); }},
        {"KRPRF_I_Wt", [](TestLog* l, bool f) { return Test_KRPRF_I_Wt(l, 400.0f, 180.0f, 13.5f, 8.6f, 21.0f, W(f, 36046.0), TOL); }},
        {"KRPRF_I_WelvingX", [](TestLog* l, bool f) { return Test_KRPRF_I_WelvingX(l, 4, 400.0f, 180.0f, 8.6f, 13.5f, W(f, 4.90048e11), TOL); }},
        // Box h 200, b 100, tw 10, r1 15, r2 25.
        {"KRPRF_K_Sy", [](TestLog* l, bool f) { return Test_KRPRF_K_Sy(l, 200.0, 100.0, 10.0, 15.0, 25.0, W(f, 159050.0), TOL); }},
        {"KRPRF_K_Wt", [](TestLog* l, bool f) { return Test_KRPRF_K_Wt(l, 200.0f, 100.0f, 10.0f, 10.0f, 15.0f, W(f, 295298.0), TOL); }},
        // EN 10219-2: t 10 (6 < t <= 10) gives rinw 1.5 t = 15, ruiw 2.5 t = 25; EN 10210-2: 1.0 t and 1.5 t.
        {"KRPRF_EN_10219_2_A2_KokerStralenKoud",
         [](TestLog* l, bool f) { return Test_KRPRF_EN_10219_2_A2_KokerStralenKoud(l, 10.0f, 15.0f, W(f, 25.0f), TOL); }},
        {"KRPRF_EN_10210_2_A2_KokerStralenWarm",
         [](TestLog* l, bool f) { return Test_KRPRF_EN_10210_2_A2_KokerStralenWarm(l, 10.0f, W(f, 10.0f), 15.0f, TOL); }},
        // 0.01 m2 x 78.5 kN/m3 = 0.785 kN/m.
        {"KRPRF_BepaalProfielGewicht",
         [](TestLog* l, bool f) { return Test_KRPRF_BepaalProfielGewicht(l, 0.01, 78.5, "[m2]", "[kN/m3]", "[kN/m]", W(f, 0.785), TOL); }},
        {"KRPRF_ItKoker", [](TestLog* l, bool f) { return Test_KRPRF_ItKoker(l, 400.0f, 600.0f, 40.0f, 60.0f, W(f, 3.876e9f), TOL); }},
    });
}

TEST_F(ProfielWrappers, SimpleShapes) {
    Draai({
        // Circle of diameter 500: pi 500^2 / 4 = 196349.5; pi 500 = 1570.796; pi 500^4 / 64 = 3067961576.
        {"KRPRF_Rond_A", [](TestLog* l, bool f) { return Test_KRPRF_Rond_A(l, 500.0, W(f, 196349.0), TOL); }},
        {"KRPRF_Rond_Omtrek", [](TestLog* l, bool f) { return Test_KRPRF_Rond_Omtrek(l, 500.0, W(f, 1570.796), TOL); }},
        {"KRPRF_Rond_I", [](TestLog* l, bool f) { return Test_KRPRF_Rond_I(l, 500.0, W(f, 3067961575.0), TOL); }},
        // Tube 500 x 50: pi (500^2 - 400^2) / 4 = 70686; pi (500^4 - 400^4) / 64 = 1.81132e9.
        {"KRPRF_Buis_A", [](TestLog* l, bool f) { return Test_KRPRF_Buis_A(l, 500.0, 50.0, W(f, 70686.0), TOL); }},
        {"KRPRF_Buis_Omtrek", [](TestLog* l, bool f) { return Test_KRPRF_Buis_Omtrek(l, 500.0, W(f, 1570.796), TOL); }},
        {"KRPRF_Buis_I", [](TestLog* l, bool f) { return Test_KRPRF_Buis_I(l, 500.0, 50.0, W(f, 1.81132e9), TOL); }},
        // Square 500: 250000, 2000, 500^4 / 12 = 5208333333.
        {"KRPRF_Vierkant_A", [](TestLog* l, bool f) { return Test_KRPRF_Vierkant_A(l, 500.0, W(f, 250000.0), TOL); }},
        {"KRPRF_Vierkant_Omtrek", [](TestLog* l, bool f) { return Test_KRPRF_Vierkant_Omtrek(l, 500.0, W(f, 2000.0), TOL); }},
        {"KRPRF_Vierkant_I", [](TestLog* l, bool f) { return Test_KRPRF_Vierkant_I(l, 500.0, W(f, 5208333333.0), TOL); }},
        // Rectangle h 600, b 400: 240000, 2000, 400 x 600^3 / 12 = 7.2e9, 600 x 400^3 / 12 = 3.2e9.
        {"KRPRF_Rechthoek_A", [](TestLog* l, bool f) { return Test_KRPRF_Rechthoek_A(l, 600.0, 400.0, W(f, 240000.0), TOL); }},
        {"KRPRF_Rechthoek_Omtrek", [](TestLog* l, bool f) { return Test_KRPRF_Rechthoek_Omtrek(l, 600.0, 400.0, W(f, 2000.0), TOL); }},
        {"KRPRF_Rechthoek_Iy", [](TestLog* l, bool f) { return Test_KRPRF_Rechthoek_Iy(l, 600.0, 400.0, W(f, 7.2e9), TOL); }},
        {"KRPRF_Rechthoek_Iz", [](TestLog* l, bool f) { return Test_KRPRF_Rechthoek_Iz(l, 600.0, 400.0, W(f, 3.2e9), TOL); }},
        // Concrete-filled tube with E_concrete = E_steel / 10: 1.81132e9 + 0.1 x pi 400^4 / 64 = 1.937e9.
        {"KRPRF_StaalBetonBuis_I", [](TestLog* l, bool f) { return Test_KRPRF_StaalBetonBuis_I(l, 500.0, 50.0, 2e8, 2e7, W(f, 1.937e9), TOL); }},
    });
}

TEST_F(ProfielWrappers, KindsOfProfile) {
    Draai({
        {"KRPRF_IsKokerProfiel", [](TestLog* l, bool f) { return Test_KRPRF_IsKokerProfiel(l, 12, W(f, true)); }},
        {"KRPRF_IsDamwandProfiel", [](TestLog* l, bool f) { return Test_KRPRF_IsDamwandProfiel(l, 115, W(f, true)); }},
        {"KRPRF_IsDakPlaatProfiel", [](TestLog* l, bool f) { return Test_KRPRF_IsDakPlaatProfiel(l, 151, W(f, true)); }},
        {"KRPRF_IsGeintegreerdProfiel", [](TestLog* l, bool f) { return Test_KRPRF_IsGeintegreerdProfiel(l, 50, W(f, true)); }},
        {"KRPRF_IsRaatProfiel", [](TestLog* l, bool f) { return Test_KRPRF_IsRaatProfiel(l, 4, W(f, false)); }},
        {"KRPRF_IsStaalBetonProfiel", [](TestLog* l, bool f) { return Test_KRPRF_IsStaalBetonProfiel(l, 41, W(f, true)); }},
        {"KRPRF_IsRondProfiel", [](TestLog* l, bool f) { return Test_KRPRF_IsRondProfiel(l, 14, W(f, true)); }},
        // A solid round bar (14) is round but no tube.
        {"KRPRF_IsRondeBuisProfiel", [](TestLog* l, bool f) { return Test_KRPRF_IsRondeBuisProfiel(l, 14, W(f, false)); }},
        {"KRPRF_IsRegulierStaalProfiel", [](TestLog* l, bool f) { return Test_KRPRF_IsRegulierStaalProfiel(l, 5, W(f, true)); }},
        {"KRPRF_IsSamengesteldStaalProfiel", [](TestLog* l, bool f) { return Test_KRPRF_IsSamengesteldStaalProfiel(l, 50, W(f, false)); }},
        {"KRPRF_IsBalkProfiel", [](TestLog* l, bool f) { return Test_KRPRF_IsBalkProfiel(l, 13, W(f, true)); }},
    });
}

// The area of a concrete-filled tube has an empty name in the register, so it is checked here
// without the register: steel area 70686 + (2e7 / 2e8) x pi 400^2 / 4 = 70686 + 12566 = 83252.
TEST_F(ProfielWrappers, ConcreteFilledTubeArea) {
    EXPECT_TRUE(Test_KRPRF_StaalBetonBuis_A(log_, 500.0, 50.0, 2e8, 2e7, 83252.0, TOL));
    EXPECT_FALSE(Test_KRPRF_StaalBetonBuis_A(log_, 500.0, 50.0, 2e8, 2e7, 83252.0 * 1.5 + 1.0, TOL));
}

// Material kinds, type conversions and shape properties of profile kinds (stored cases).
TEST_F(ProfielWrappers, MaterialKindsAndShapeProperties) {
    Draai({
        // A roof sheet (151) is given per metre, an IPE (4) is not.
        {"KRPRF_IsProfielEenheidPerMeter", [](TestLog* l, bool f) { return Test_KRPRF_IsProfielEenheidPerMeter(l, 151, W(f, true)); }},
        // A beam (1) without the concrete-beam preference: material kind 3 instead of 2.
        {"KRPRF_GetMatFromPrfType_Smart",
         [](TestLog* l, bool f) { return Test_KRPRF_GetMatFromPrfType_Smart(l, 1, FALSE, TRUE, TRUE, W(f, int16_t{3})); }},
        // Kind 41 has material kind 1 here but 12 from SoortFromType.
        {"KRPRF_GetMatFromPrfType", [](TestLog* l, bool f) { return Test_KRPRF_GetMatFromPrfType(l, 41, W(f, int16_t{1})); }},
        {"KRPRF_SoortFromType", [](TestLog* l, bool f) { return Test_KRPRF_SoortFromType(l, 41, W(f, int16_t{12})); }},
        // Profile kind 6 (HEA) is steel type 3; steel type 7 goes back to kind 10.
        {"KRPRF_M2S_Type", [](TestLog* l, bool f) { return Test_KRPRF_M2S_Type(l, 6, W(f, 3)); }},
        {"KRPRF_S2M_Type", [](TestLog* l, bool f) { return Test_KRPRF_S2M_Type(l, 7, W(f, int16_t{10})); }},
        // Kinds 97-99 are concrete sections only.
        {"KRPRF_IsHoutDrs", [](TestLog* l, bool f) { return Test_KRPRF_IsHoutDrs(l, 99, W(f, false)); }},
        {"KRPRF_IsBetonDrs", [](TestLog* l, bool f) { return Test_KRPRF_IsBetonDrs(l, 99, W(f, true)); }},
        // "~LC12/15" is no lightweight concrete; "S266" is accepted as a steel grade.
        {"KRPRF_IsLichtBeton", [](TestLog* l, bool f) { return Test_KRPRF_IsLichtBeton(l, "~LC12/15", W(f, 0)); }},
        {"KRPRF_IsStaal", [](TestLog* l, bool f) { return Test_KRPRF_IsStaal(l, "S266", W(f, 1)); }},
        {"KRPRF_IsProfKenmerk_I_Vormig", [](TestLog* l, bool f) { return Test_KRPRF_IsProfKenmerk_I_Vormig(l, 20, W(f, 0)); }},
        {"KRPRF_IsProfKenmerk_U_Vormig", [](TestLog* l, bool f) { return Test_KRPRF_IsProfKenmerk_U_Vormig(l, 27, W(f, 1)); }},
        {"KRPRF_IsProfKenmerk_T_Vormig", [](TestLog* l, bool f) { return Test_KRPRF_IsProfKenmerk_T_Vormig(l, 9, W(f, 1)); }},
        {"KRPRF_IsProfKenmerk_L_Vormig", [](TestLog* l, bool f) { return Test_KRPRF_IsProfKenmerk_L_Vormig(l, 10, W(f, 1)); }},
        {"KRPRF_IsProfKenmerk_DubbelSymmetrisch",
         [](TestLog* l, bool f) { return Test_KRPRF_IsProfKenmerk_DubbelSymmetrisch(l, 27, W(f, 0)); }},
        {"KRPRF_IsProfKenmerk_Prismatisch", [](TestLog* l, bool f) { return Test_KRPRF_IsProfKenmerk_Prismatisch(l, 22, W(f, 0)); }},
        {"KRPRF_IsProfKenmerk_RaatProfiel", [](TestLog* l, bool f) { return Test_KRPRF_IsProfKenmerk_RaatProfiel(l, 22, W(f, 1)); }},
        {"KRPRF_IsProfKenmerk_GeintegreerdProfiel",
         [](TestLog* l, bool f) { return Test_KRPRF_IsProfKenmerk_GeintegreerdProfiel(l, 52, W(f, 1)); }},
        {"KRPRF_IsProfKenmerk", [](TestLog* l, bool f) { return Test_KRPRF_IsProfKenmerk(l, 27, 1, W(f, int16_t{0})); }},
        {"KRPRF_IsGeldigProfielTypeNummer_Normaal",
         [](TestLog* l, bool f) { return Test_KRPRF_IsGeldigProfielTypeNummer_Normaal(l, 100, W(f, 0)); }},
        {"KRPRF_IsRegulierIvormigProfiel", [](TestLog* l, bool f) { return Test_KRPRF_IsRegulierIvormigProfiel(l, 39, W(f, true)); }},
    });
}

}  // namespace
