/*
 * Gives 1.8 under the Dutch annex and 1.9 under the other two Eurocode variants; otherwise it
 * returns 0 and writes 9999 to factor.
 */
#include "NA3.h"
#include "kr_guard.h"

KR_CAPI uint8_t NA3_P18_6_2_7_2_h9_BepalingFactorVoor_F_t_Rd(float* factor) {
    return KrGuard(uint8_t{}, [&]() -> uint8_t {
        float f = 9999.0f;
        uint8_t gezet = 1;
        switch (KRSTL_Norm()) {
            case NT_EC_NL: f = 1.8f; break;
            case NT_EC_B:
            case NT_EC_CEN: f = 1.9f; break;
            default:
                KRSTL_ONBEKENDE_NORM();
                gezet = 0;
        }
        if (factor) *factor = f;
        return gezet;
    });
}
