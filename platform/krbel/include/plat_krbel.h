// Stand-in for the loads library, its fire part: the nominal temperature-time curves of
// EN 1991-1-2 3.2 with the tunnel curve of the Dutch annex (Figure NB.1), their convection
// coefficients and code articles, and the net heat flux of EN 1991-1-2 3.1.
//
// Times in minutes, temperatures in degrees Celsius, heat fluxes in W/m2, coefficients in W/(m2 K).
#pragma once

#include <cstdint>

#include "plat_win32.h"

// Fire curves (BRANDKROMME).
constexpr int32_t BRANDKROMME_GEEN = 0;
constexpr int32_t BRANDKROMME_STANDAARD = 1;     // EN 1991-1-2 formula (3.4)
constexpr int32_t BRANDKROMME_BUITENBRAND = 2;   // external fire, formula (3.5)
constexpr int32_t BRANDKROMME_KOOLWATERSTOF = 3; // hydrocarbon fire, formula (3.6)
constexpr int32_t BRANDKROMME_TUNNEL = 4;        // tunnel fire of the Dutch annex, Figure NB.1

extern "C" {

// The curves; a negative time counts as 0.
double EN1_P12_3_2_1_h1_frm_3_4(double tijd);
double EN1_P12_3_2_2_h1_frm_3_5(double tijd) noexcept;
double EN1_P12_3_2_3_h1_frm_3_6(double tijd) noexcept;
double NA1_P12_3_2_4_figuur_NB_1(double tijd);
// Convection coefficients of the curves (EN 1991-1-2 3.2.1(2), 3.2.2(2), 3.2.3(2), annex 3.2.4).
double EN1_P12_3_2_1_h2() noexcept;
double EN1_P12_3_2_2_h2() noexcept;
double EN1_P12_3_2_3_h2() noexcept;
double NA1_P12_3_2_4_alpha_c() noexcept;

// Gas temperature of a curve at a time; a curve other than 1 to 4 is no fire (20 degrees).
double KRBEL_Brand_Bep_TempOpTijd_BijBrandkromme(double tijd, int32_t brandkromme);
// Convection coefficient of a curve; 0 for a curve other than 1 to 4.
double KRBEL_Brand_WarmteCoeffConvectie(int32_t brandkromme);
// Article code of a curve (37211 to 37214); 0 for any other curve.
int32_t KRBEL_GetArtikelBrandKromme(int32_t brandkromme) noexcept;

// EN 1991-1-2 3.1: net heat flux (3.1), its convective part (3.2) and radiative part (3.3),
// and the configuration factor of 3.1(7).
double EN1_P12_3_1_h2_h_net(double h_net_c, double h_net_r) noexcept;
double EN1_P12_3_1_h3_h_net_c(double alpha_c, double theta_g, double theta_m) noexcept;
double EN1_P12_3_1_h6_h_net_r(double Phi, double eps_m, double eps_f, double theta_r, double theta_m) noexcept;
double EN1_P12_3_1_h7_Phi() noexcept;

// TRUE when the combination type is one of the deflection (serviceability) types of the code
// variant: types 2, 3 and 4 under the older Dutch codes (variant 1), types 2, 3, 7 and 8 under
// the Eurocode variants 2 to 4; FALSE for every other type and variant.
BOOL KRBEL_IsCombTypeDoorbuiging(int16_t e2NormType, int32_t eBCT_Type) noexcept;

// The instantaneous-deflection type of the variant: 4 under variant 1, 7 under 2 to 4.
int32_t KRBEL_GetCombTypeOnmiddelijk(int16_t e2NormType) noexcept;
BOOL KRBEL_IsCombTypeOnmiddellijk(int16_t e2NormType, int32_t eBCT_Type);

}  // extern "C"

// ---- EN 1990 Annex A1.4: deflections and horizontal displacements ---------------------------
extern "C" {

// Deflection conditions (NormDoorbuigingsType) of the vertical limits: 0 to 8.
constexpr int32_t NORMDOORBUIGING_AANTAL = 9;

// EN 1990 A1.4.3(3): the vertical deflection limits of a condition as fractions of the span, the
// final deflection (w_max) and the additional deflection. The Dutch annex (load code variant 2)
// has its own values; the recommended values (variants 3 and 4) are 0.002 for every condition
// from 2 on. Condition 0 has no limit (0), condition 1 a limit of the whole span (1). 1 when the
// condition and the variant are known, else 0 with both limits 0.
int32_t NA0_Bijlage_A_1_4_3_Eisen_Vert_Verpl(int32_t conditie, float* delta_v_max_eind, float* delta_v_max_bij);
// EN 1990 A1.4.3(4): the horizontal displacement limits as h/x: a portal frame without gantry
// crane, another single-storey building, one storey and the total height of a multi-storey
// building (150, 300, 300, 500 under the Eurocode variants 2 to 4, 1 under any other). 1 when
// the variant is a Eurocode variant.
int32_t NA0_Bijlage_A_1_4_3_Eisen_Hor_Verpl(float* portaal, float* eenlaags, float* perVerdieping, float* totaal);
// The split of a deflection (EN 1990 Figure A1.1): from the elastic deflection u_el, the creep
// deflection u_kr, the deflection u_on present when the finishes are placed and the pre-camber
// u_zeeg (given with the sign of the deflection it takes away) the total u_el + u_kr, the
// additional total - u_on and the final total - u_zeeg. Null outputs are skipped.
void KRBEL_BepaalVerpl(float u_el, float u_kr, float u_on, float u_zeeg, float* u_tot, float* u_bij, float* u_eind);

}  // extern "C"
