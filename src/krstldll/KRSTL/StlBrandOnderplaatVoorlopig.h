// Bottom-plate formula 7.2 of the fire design of integrated floor beams, as the bottom-plate
// check in fire uses it. Provisional: the layered-temperature work of integrated beams owns
// these formulas and replaces this file (StlBrandOnderplaatVoorlopig.cpp).
#pragma once

#include "kr_export.h"

// m = q_max / (f_y,theta t_u); C1 = 3 m^2; C2 = 2 (e1 - e2) / t_u m, 0 when not positive;
// C = C1 + C2; all three 999 unless f_y,theta and t_u exceed 1e-6. Returns pointer to C.
KR_CAPI float* KRSTL_Brand_TNO_2002_CVB_R06136_Frm_7_2(float q_max, float fy_theta, float t_u, float e1, float e2,
                                                       float* C1, float* C2, float* C);
// The same with q_max = factor q_total (1 + ksi) / 2.
KR_CAPI float* KRSTL_Brand_TNO_2002_CVB_R06136_Frm_7_2_ksi_variant(float factor, float q_totaal, float ksi,
                                                                   float fy_theta, float t_u, float e1, float e2,
                                                                   float* C1, float* C2, float* C);
