/*
 * Stateless rules for shear joints: each result follows from the arguments alone, and lengths
 * return in the unit given.
 */
#include "vrbdwarsregels.h"

#include <cmath>

#include "TTAssert.h"
#include "kr_guard.h"

KR_CAPI float KRVRB_SG_TC10A_N_en_D_Tabel_III(int32_t StaalSoort, float t) {
    switch (StaalSoort) {
        case 1: return 0.46f * t;
        case 2: return 0.48f * t;
        case 3: return 0.55f * t;
        case 4: return 0.714f * t;
        default: return 0.753f * t;
    }
}

KR_CAPI float KRVRB_SG_TC10A_N_en_D_BMS_124(float dn, float fub, float fy_reken, float Gamma_M0) {
    // Only the strength ratio counts, so both need one unit: dn 20, fub 800, fy_reken 235,
    // Gamma_M0 1 give 7.2 * 1.845 = 13.3.
    const float f = fy_reken / Gamma_M0;
    const float q = fub / f;
    return 0.36f * dn * std::sqrt(q);
}

KR_CAPI float KRVRB_ConstrA_eps_t_su(float AnkerKwal) {
    // Guarded: the assertion builds its text in an automatic test run.
    return KrGuard(0.09f, [&] {
        // A float 10.9 widens to just under 10.9, hence limits 0.001 off the grades; in-between
        // grades take the lower grade's strain, and NaN reaches the last assertion.
        const double g = AnkerKwal;
        if (g >= 10.901) {
            TT_AssertFailed("FALSE", __FILE__, __LINE__, "Unknown anchor grade");
            return 0.09f;
        }
        if (g >= 10.899) return 0.09f;
        if (g >= 8.799 || g >= 6.799 || g >= 5.599) return 0.12f;
        if (g >= 4.599) return 0.22f;
        TT_AssertFailed("FALSE", __FILE__, __LINE__, "Unknown anchor grade");
        return 0.09f;
    });
}

KR_CAPI void DEBUG_Verify_ProfTypeAndAxisKokerToegestaan(const STR_VERBINDING* /*vrb*/, int32_t /*staaf*/) {}
