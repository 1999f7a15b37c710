// EN 1993-1-1 6.2: resistance of cross-sections.
#pragma once

#include "kr_export.h"

// 6.2.3 and 6.2.4: A fy / gamma_M0 (class 4: Aeff fy or A sigma_plooi); 0 when gamma_M0 is not
// above 0.001.
KR_CAPI float EN3_P11_6_2_3_TrekCapDrsn(float A, float fy, float Gamma_M0);
KR_CAPI float EN3_P11_6_2_4_DrukCapDrsn123(float A, float fy, float Gamma_M0);
KR_CAPI float EN3_P11_6_2_4_DrukCapDrsn4Eff(float A_eff, float fy, float Gamma_M0);
KR_CAPI float EN3_P11_6_2_4_DrukCapDrsn4Sp(float A, float sigma_plooi, float Gamma_M0);
// 6.2.6(2): the design shear strength fyd / sqrt(3).
KR_CAPI float EN3_P11_6_2_6_h2_max_schuifsp(float fyd);
