/*
 * Derives the imperfection factor, relative slenderness and initial bow e0 of a member for a
 * second-order calculation. The buckling curve gives alpha, and the critical force over Lcr gives
 * the slenderness. Under the Dutch Eurocode norm both go, with the section resistances, into the
 * formula for e0; under the other two Eurocode norms e0 follows from a table ratio and the member
 * length.
 */
#include "EN3P11_631.h"
#include "EN3P11_Algemeen.h"
#include "NA3.h"
#include "StlCapaciteit.h"
#include "StlInvoerKontrole.h"
#include "StlTypen.h"
#include "kr_guard.h"

KR_CAPI void KRSTL_BepaalImperfectiesTweedeOrde(const char*, int32_t profielType, int32_t gewalst, int32_t warmKoud,
                                                int32_t as, float h, float b, float tw, float tf, float, float A,
                                                float Wpl, float I, int32_t staalsoort, float fy, float gamma_M0,
                                                float E, float Lcr, float lengte, int32_t rekenModel, float* alpha,
                                                float* lambdaRel, float* e0) {
    KrGuardVoid([&] {
        const NORM_TYPE norm = KRSTL_Norm();
        // TGB leaves the three outputs untouched, whereas a norm handled by neither test writes
        // zeros.
        if (norm == NT_TGB) return;
        float a = 0.0f, l = 0.0f, e = 0.0f;
        if (norm == NT_EC_NL || norm == NT_EC_B || norm == NT_EC_CEN) {
            // Resistances of a class-1 section: compression and bending (formula 6.13).
            float NcRd = 0.0f;
            int32_t formule = 0;
            KRSTL_BepDrukCapDrsn(DRSN_KLASSE_1, A, fy, gamma_M0, A, fy, gamma_M0, &NcRd, &formule);
            // A gamma_M0 near zero gives McRd 0 instead of a division by it.
            const float McRd = gamma_M0 > 0.001f ? Wpl * fy / gamma_M0 : 0.0f;
            const int32_t kromme = EN3_P11_6_3_1_3_h2(staalsoort, as, static_cast<int16_t>(profielType), gewalst,
                                                      warmKoud, 0, 0, h, b, tw, tf);
            const float Ncr = EN3_P11_6_3_1_2_h1_Ncr(E, I, Lcr);
            l = EN3_P11_6_3_1_3_h1_LambdaRel(DRSN_KLASSE_1, A, fy, 0.0f, 0.0f, Ncr);
            a = EN3_P11_6_3_1_2_h2(kromme);
            if (norm == NT_EC_NL)
                e = NcRd > 0.001f ? NA3_P11_5_3_2_h3_frm_NB_20(a, l, McRd, NcRd) : 0.0f;
            else
                e = EN3_P11_5_3_2_Tabel_5_2_e0_verh(kromme, rekenModel) * lengte;
        }
        // Each output is optional. The table ratio scales with the length: 0.004 at a length of
        // 5000 gives an e0 of 20.
        if (alpha) *alpha = a;
        if (lambdaRel) *lambdaRel = l;
        if (e0) *e0 = e;
    });
}
