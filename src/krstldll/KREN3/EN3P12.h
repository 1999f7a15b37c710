// EN 1993-1-2 (fire design of steel structures): the clause functions, named after the clause
// they implement, and the values the national annex sets (NA3_P12_). Temperatures in degrees
// Celsius, time steps in seconds. The clause functions keep no state.
#pragma once

#include <cstdint>

#include "kr_export.h"

// Property kind of the temperature below which no fire reduction applies (STL_BRAND_TYPE).
enum STL_BRAND_TYPE : int32_t {
    BRAND_TYPE_STERKTE = 1,      // yield strength, k_y of Table 3.1
    BRAND_TYPE_PROPGRENS = 2,    // proportional limit, k_p
    BRAND_TYPE_EMODULUS = 3,     // elastic modulus, k_E
    BRAND_TYPE_BOUT = 4,         // bolts, k_b of Table D.1
    BRAND_TYPE_LAS = 5,          // welds, k_w of Table D.1
};

// Sides of a member that the fire reaches (KRSTL_BRAND_VERHIT_X_ZIJDIG).
enum KRSTL_BRAND_VERHIT_X_ZIJDIG : int32_t {
    BRAND_VERHIT_1_ZIJDIG = 1,  // bottom
    BRAND_VERHIT_2_ZIJDIG = 2,  // bottom and right
    BRAND_VERHIT_3_ZIJDIG = 3,  // bottom, left and right (slab on top)
    BRAND_VERHIT_4_ZIJDIG = 4,  // all four
};

// 2.2(2): surface emissivity, 0.4 for stainless and 0.7 for carbon steel.
KR_CAPI double EN3_P12_2_2_h2_Emissivity(int32_t bRvs);
// 3.1: ambient steel temperature, 20.
KR_CAPI double EN3_P12_3_1_h2_Theta_a_basis();
// Temperature up to which the property kind needs no reduction; 2000 for an unknown kind.
KR_CAPI double EN3_P12_3_2_1_h3_Tabel_3_1_theta_a_BrandNvt(int32_t eType);
// Table 3.1: reductions of the yield strength, the proportional limit and the elastic modulus;
// 1.0 up to 20 degrees, linear between the rows, 0.0 above 1200.
KR_CAPI double EN3_P12_3_2_1_Tabel_3_1_kyTheta(double theta);
KR_CAPI double EN3_P12_3_2_1_Tabel_3_1_kpTheta(double theta);
KR_CAPI double EN3_P12_3_2_1_Tabel_3_1_kETheta(double theta);
// 3.2.2(1): density 7850 kg/m3.
KR_CAPI double EN3_P12_3_2_2_h1_VolMassa_Rho_a();
// 3.4.1.2(1): specific heat [J/(kg K)], formulas (3.2a) to (3.2d); 0.01 above 1200.
KR_CAPI double EN3_P12_3_4_1_2_h1_Ca(double theta);
// 4.2.2: epsilon in fire, 0.85 sqrt(235 / fy); 1e10 for fy not above 1e-6.
KR_CAPI double EN3_P12_4_2_2_h1_EpsilonBrand(float fy);
// 4.2.3.3(7), (8): adaptation factors for a non-uniform temperature over the section and along
// the member.
KR_CAPI double EN3_P12_4_2_3_3_h7_Kappa1(int32_t bBekleed, int32_t eVerhitting);
KR_CAPI double EN3_P12_4_2_3_3_h8_Kappa2(int32_t bStatischBepaald);
// 4.2.3.6(1) note 2: critical temperature of class-4 sections, by the annex.
KR_CAPI double EN3_P12_4_2_3_6_h1_note_2();
// 4.2.4(2), formula (4.22): critical temperature at the degree of utilisation mu0.
KR_CAPI double EN3_P12_4_2_4_h2_frm_4_22(double mu0);
// 4.2.5.1(4) and 4.2.5.2(3): largest time steps of the heating, 5 s unprotected, 30 s protected.
KR_CAPI double EN3_P12_4_2_5_1_h4();
KR_CAPI double EN3_P12_4_2_5_2_h3();
// Annex D Table D.1: reduction of bolts (no lower bound, 0.0 above 1200) and of welds (never
// below 1e-4).
KR_CAPI double EN3_P12_Bijlage_D_1_Tabel_D_1_kb_Theta(double theta);
KR_CAPI double EN3_P12_Bijlage_D_1_Tabel_D_1_kw_Theta(double theta);
// Annex D formula (D.4): fillet weld in fire, F_w,Rd k_w gamma_M2 / gamma_M,fi; 0 when
// gamma_M,fi is not above 1e-6.
KR_CAPI double EN3_P12_Bijlage_D_2_2_frm_D_4_Fw_t_Rd_hoeklas(double Fw_Rd, double kw_theta, double Gamma_M2,
                                                             double Gamma_M_fi);
// Annex E Table E.1: k_p0,2 of class-4 sections, cold-formed (flag 1) or hot-rolled and welded.
KR_CAPI double EN3_P12_Bijlage_E2_Tabel_E_1_kyTheta(double theta, int32_t bKoudGevormd);
// National annex 2.3(1), (2): partial factors in fire for mechanical and thermal properties.
KR_CAPI double NA3_P12_2_3_1_h1_Gamma_M_fi_mechanical();
KR_CAPI double NA3_P12_2_3_1_h2_Gamma_M_fi_thermal();
