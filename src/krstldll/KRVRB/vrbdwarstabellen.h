// Hinged shear connections: the column-bolt check with tension (Table 4.3), the plate, beam-web,
// bending and buckling checks (Tables 4.9 to 4.13) of the steel design guide SG TC10A for normal-
// and shear-force connections, the weld check of end and fin plates, and the routine that runs all
// table checks of a side in their fixed order.
#pragma once

#include <cstdint>

#include "kr_export.h"

struct STR_VERBINDING;

KR_CAPI void KRVRB_Dwarskracht_T_4_3(STR_VERBINDING* vrb, int32_t zijde);
KR_CAPI void KRVRB_Dwarskracht_T_4_9(STR_VERBINDING* vrb, int32_t zijde);
KR_CAPI void KRVRB_Dwarskracht_T_4_10(STR_VERBINDING* vrb, int32_t zijde);
KR_CAPI void KRVRB_Dwarskracht_T_4_11(STR_VERBINDING* vrb, int32_t zijde);
KR_CAPI void KRVRB_Dwarskracht_T_4_12(STR_VERBINDING* vrb, int32_t zijde);
KR_CAPI void KRVRB_Dwarskracht_T_4_13(STR_VERBINDING* vrb, int32_t zijde);
// The welds of an end plate or fin plate (EN 1993-1-8 4.5.3.2) into ucd[20].
KR_CAPI void KRVRB_Dwarskracht_Lassen(STR_VERBINDING* vrb, int32_t zijde);
// The stresses of that weld check in N/mm2: sigma_perp (= tau_perp), tau_par, the equivalent stress
// of (4.1) and f_u / (beta_w gamma_M2), with the grade of the weaker part and the unity check (-0.001
// and zeros without such a weld).
struct KRVRB_LasSpanningen {
    float sigma = 0, tau = 0, sEq = 0, fvw = 0, uc = 0;
    int32_t soort = 0;
};
KRVRB_LasSpanningen KRVRB_Dwarskracht_LasSpanningen(const STR_VERBINDING* vrb, int32_t zijde);
// All table checks of side a in order: Tables 4.2 to 4.13 by method, then the welds.
KR_CAPI void KRVRB_BerekeningDwarskracht_Tabellen(STR_VERBINDING* vrb, int32_t zijde);
