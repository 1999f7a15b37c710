/*
 * Computes e0 in a single expression, in the length unit of McRd / NcRd.
 */
#include "NA3.h"
#include "kr_guard.h"

KR_CAPI float NA3_P11_5_3_2_h3_frm_NB_20(float alpha_k, float knik_lambda_rel, float McRd, float NcRd) {
    return KrGuard(float{}, [&]() -> float {
        return alpha_k * (knik_lambda_rel - 0.2f) * McRd / NcRd;
    });
}
