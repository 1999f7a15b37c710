// Bottom-plate formula 7.2 of integrated floor beams in fire (provisional, see the header).
#include "StlBrandOnderplaatVoorlopig.h"

#include <algorithm>

KR_CAPI float* KRSTL_Brand_TNO_2002_CVB_R06136_Frm_7_2(float q_max, float fy_theta, float t_u, float e1, float e2,
                                                       float* C1, float* C2, float* C) {
    // These values stay when the strength or thickness is too small, which also keeps the
    // divisions below away from zero.
    float c1 = 999.0f, c2 = 999.0f, c = 999.0f;
    if (fy_theta > 1e-6f && t_u > 1e-6f) {
        const float m = q_max / (fy_theta * t_u);
        c1 = 3.0f * m * m;
        // Clamped so that a negative product cannot lower C1. With m = 0.05, t_u = 10 and e1 - e2
        // = 20, C1 is 0.0075, C2 is 0.2 and C is 0.2075.
        c2 = std::max(2.0f * (e1 - e2) / t_u * m, 0.0f);
        c = c1 + c2;
    }
    if (C1) *C1 = c1;
    if (C2) *C2 = c2;
    if (C) *C = c;
    return C;
}

KR_CAPI float* KRSTL_Brand_TNO_2002_CVB_R06136_Frm_7_2_ksi_variant(float factor, float q_totaal, float ksi,
                                                                   float fy_theta, float t_u, float e1, float e2,
                                                                   float* C1, float* C2, float* C) {
    // A ksi of 1 passes the full factored load, a ksi of 0 half of it.
    return KRSTL_Brand_TNO_2002_CVB_R06136_Frm_7_2(factor * q_totaal * (1.0f + ksi) / 2.0f, fy_theta, t_u, e1, e2, C1,
                                                   C2, C);
}
