/*
 * Chooses eta of EN 1993-1-5 by code variant and steel grade: 1.2 for grades S235 up to S460 under
 * a Eurocode, otherwise 1.0.
 */
#include "NA3.h"
#include "StlTypen.h"
#include "kr_guard.h"

KR_CAPI float NA3_P15_5_1_h2_eta(int32_t StaalSoort) {
    return KrGuard(float{}, [&]() -> float {
        switch (KRSTL_Norm()) {
            case NT_TGB: return 1.0f;
            case NT_EC_NL:
            case NT_EC_B:
            case NT_EC_CEN: return StaalSoort >= STLSRT_S_235 && StaalSoort <= STLSRT_S_460 ? 1.2f : 1.0f;
            default: KRSTL_Waarschuwing("Unknown Eurocode NA", __FILE__, __LINE__); return 1.0f;
        }
    });
}
