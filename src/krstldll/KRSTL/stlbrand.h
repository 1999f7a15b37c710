// Records of the fire design of steel members.
#pragma once

#include <cstdint>

#pragma pack(push, 4)

// Temperature and effective thermal conductivity of the cover (also the result of a
// calculation with a uniform temperature).
struct STR_ISOLAMBDAEF_V1 {
    double theta_a;    // steel temperature [C]
    double lambda_ef;  // effective thermal conductivity [W/(m K)]
};

// Fire result in one characteristic point of a layered temperature distribution.
struct STR_BRAND_GELAAGDE_TEMP_DataPunt_Res {
    float fy_T20;    // design yield strength after thickness and plate-buckling reduction [N/mm2]
    float fu_T20;    // design tensile strength without kw_Theta [N/mm2]
    float ThetaA;    // steel temperature [C]
    float ky_Theta;  // reduction of the yield strength in fire
    float fy_Theta;  // yield strength in fire [N/mm2]
    float kw_Theta;  // reduction of the weld strength in fire (EN 1993-1-2 Table D.1)
    float fu_Theta;  // tensile strength in fire [N/mm2]
    char BestFitPrfNaam_dunner[48];
    char BestFitPrfNaam_dikker[48];
};

// Fire result of one section: uniform temperature and the varying temperatures in four points.
struct STR_BRAND_RESULTATEN_COMBINATIE {
    STR_ISOLAMBDAEF_V1 TempConstant;
    STR_BRAND_GELAAGDE_TEMP_DataPunt_Res TempVerlopend[4];
};

#pragma pack(pop)

#include "kr_export.h"

struct STR_INVOER_GEG;

// True when the member input belongs to the accidental fire combination (type 6) and its fire
// calculation is on.
KR_CAPI uint8_t KRSTL_IsBrandBerekeningActief(const STR_INVOER_GEG* IG);

// Reduction factors of steel at temperature theta [C], interpolated linearly in the tables of
// EN 1993-1-2, at least 1e-4; 1e-4 under the older Dutch codes and (with the warning "Unknown
// Eurocode NA") under an unknown code variant.
// k_y,theta: Table 3.1, for a class-4 section k_p0.2,theta of Annex E Table E.1 (the same values
// for cold-formed sections).
KR_CAPI float KRSTL_Brand_Bep_RedFactor_fy(double theta, int32_t klasse, int32_t koudgevormd);
// k_p,theta and k_E,theta of Table 3.1.
KR_CAPI float KRSTL_Brand_Bep_RedFactor_fp(double theta);
KR_CAPI float KRSTL_Brand_Bep_RedFactor_Emod(double theta);
// k_w,theta of welds, Annex D Table D.1.
KR_CAPI float KRSTL_Brand_Bep_RedFactor_fu(double theta);
// Partial factors gamma_M,fi for the mechanical and the thermal properties: 1.0 in the Eurocode
// variants, 0 under the older Dutch codes and (with the warning) under an unknown variant.
KR_CAPI float KRSTL_Brand_Bep_GammaM_fi_mech();
KR_CAPI float KRSTL_Brand_Bep_GammaM_fi_therm();
