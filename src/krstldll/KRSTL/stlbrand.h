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
