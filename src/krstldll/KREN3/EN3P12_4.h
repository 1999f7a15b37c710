// EN 1993-1-2 4.2: epsilon and the resistances of steel members in fire.
#pragma once

#include "kr_export.h"

// 4.2.2: epsilon in fire, 0.85 sqrt(235 / fy); 1e10 when fy is at most 1e-6.
KR_CAPI float EN3_P12_4_2_2_h1_EpsilonBrand(float fy);

// 4.2.3.1: tension resistance in fire, ky,theta N gamma_M0 / gamma_M,fi; 0 when gamma_M,fi is
// not above 1e-6.
KR_CAPI float EN3_P12_4_2_3_1_h1_TrekCap(float ky_theta, float N, float Gamma_M0, float Gamma_M_fi);
