// Guide rules for shear joints (SG TC10A for normal- and shear-force connections) and the
// ultimate strain of an anchor or bolt grade.
#pragma once

#include <cstdint>

#include "kr_export.h"

struct STR_VERBINDING;

// Throat of a full-strength fillet weld on both sides of a plate of thickness t (Table III):
// 0.46 t (S235), 0.48 t (S275), 0.55 t (S355), 0.714 t (S420), 0.753 t (S460 and any other grade).
KR_CAPI float KRVRB_SG_TC10A_N_en_D_Tabel_III(int32_t StaalSoort, float t);
// Largest plate thickness that yields in bearing before the bolt fails (BMS 124):
// 0.36 dn sqrt(fub / (fy_reken / Gamma_M0)).
KR_CAPI float KRVRB_SG_TC10A_N_en_D_BMS_124(float dn, float fub, float fy_reken, float Gamma_M0);
// Ultimate strain of an anchor or bolt grade (4.6 .. 10.9).
KR_CAPI float KRVRB_ConstrA_eps_t_su(float AnkerKwal);
// Profile-type and axis check of a member that may be a hollow section; does nothing.
KR_CAPI void DEBUG_Verify_ProfTypeAndAxisKokerToegestaan(const STR_VERBINDING* vrb, int32_t staaf);
