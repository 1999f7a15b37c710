/*
 * Stateless helpers: a factor chosen by steel grade and an effective width capped at full width.
 */
#include <algorithm>

#include "EN3P18.h"
#include "StlTypen.h"
#include "kr_guard.h"

KR_CAPI float EN3_P18_7_1_1_h4(int32_t StaalSoort) {
    return KrGuard(float{}, [&]() -> float {
        // The range test also accepts any code numbered between these two.
        if (StaalSoort >= STLSRT_S_235 && StaalSoort <= STLSRT_S_355) return 1.0f;
        if (StaalSoort == STLSRT_S_420 || StaalSoort == STLSRT_S_460) return 0.9f;
        return 0.0f;
    });
}

KR_CAPI void EN3_P18_7_5_2_1_h4_Tabel_7_13_beff(float t0, float b0, float fy0, float ti, float bi, float fyi,
                                                float* b_eff) {
    KrGuardVoid([&] {
        // With b0/t0 = 20, equal fy·t and bi = 100 this gives 50; b0/t0 below 10 would exceed bi,
        // hence the cap.
        if (b_eff) *b_eff = std::min(10.0f / (b0 / t0) * (fy0 * t0 / (fyi * ti)) * bi, bi);
    });
}
