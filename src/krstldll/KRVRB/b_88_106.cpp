#include "b_88_106.h"

#include "kr_guard.h"
#include "krutl.h"

KR_CAPI float SB_88_106_Bepaling_FV(float m1, float e, float m2) {
    return KrGuard(1.0f, [&] {
        if (KRUTL_fSafeDivide(m1, m1 + e, 0.0f, 1e-15f) > 0.5f) return 1.0f;
        // A row without distances has no share to spread.
        return KRUTL_fSafeDivide(m1, m1 + m2, 0.0f, 1e-15f);
    });
}
