#include "vrbbuisgap.h"

#include <cmath>
#include <numbers>

#include "kr_guard.h"
#include "krutl.h"
#include "vrbafmetingen.h"
#include "vrbstruct.h"

namespace {

bool Vakwerk(const STR_VERBINDING* vrb) {
    const int32_t t = vrb->inv.alg.VerbType;
    return t >= 13 && t <= 16;
}

bool Staaf(int32_t i) { return i >= 1 && i <= 3; }

float Rad(float graden) { return graden * float(std::numbers::pi) / 180.0f; }

}  // namespace

KR_CAPI float KRVRB_BuisVerb_Bep_Gap_via_Exc(const STR_VERBINDING* vrb, int32_t a, int32_t b, float ea, float eb) {
    return KrGuard(0.0f, [&] {
        if (!Vakwerk(vrb) || !Staaf(a) || !Staaf(b)) return 0.0f;
        const float h0 = ProfAfm_H(vrb, 0), ha = ProfAfm_H(vrb, a), hb = ProfAfm_H(vrb, b);
        const float ta = Rad(vrb->inv.pa[a].Hoek), tb = Rad(vrb->inv.pa[b].Hoek);
        // (h0/2 + e) / |tan theta| = (h0/2 + e) |cos theta| / sin theta, both divisions safe.
        const float sa = std::sin(ta), sb = std::sin(tb);
        return KRUTL_fSafeDivide((h0 / 2 + ea) * std::fabs(std::cos(ta)), std::fabs(sa), 0, 1e-15f) -
               KRUTL_fSafeDivide(ha / 2, sa, 0, 1e-15f) +
               KRUTL_fSafeDivide((h0 / 2 + eb) * std::fabs(std::cos(tb)), std::fabs(sb), 0, 1e-15f) -
               KRUTL_fSafeDivide(hb / 2, sb, 0, 1e-15f);
    });
}

KR_CAPI float KRVRB_BuisVerb_Bep_Gap(const STR_VERBINDING* vrb, int32_t a, int32_t b) {
    if (!Staaf(a) || !Staaf(b)) return 0.0f;
    return KRVRB_BuisVerb_Bep_Gap_via_Exc(vrb, a, b, vrb->inv.pa[a].Exc, vrb->inv.pa[b].Exc);
}

// Computes the eccentricity from the gap (the inverse of the gap rule with e_a = e_b = e) instead
// of returning 0 without using its input.
KR_CAPI float KRVRB_BuisVerb_Bep_Exc_From_Gap(const STR_VERBINDING* vrb, int32_t a, int32_t b, float gap) {
    return KrGuard(0.0f, [&] {
        if (!Vakwerk(vrb) || !Staaf(a) || !Staaf(b)) return 0.0f;
        const float h0 = ProfAfm_H(vrb, 0), ha = ProfAfm_H(vrb, a), hb = ProfAfm_H(vrb, b);
        const float ta = Rad(vrb->inv.pa[a].Hoek), tb = Rad(vrb->inv.pa[b].Hoek);
        const float sa = std::sin(ta), sb = std::sin(tb);
        const float cot = KRUTL_fSafeDivide(std::fabs(std::cos(ta)), std::fabs(sa), 0, 1e-15f) +
                          KRUTL_fSafeDivide(std::fabs(std::cos(tb)), std::fabs(sb), 0, 1e-15f);
        if (cot <= 1e-15f) return 0.0f;  // braces square to the chord: the gap does not depend on e
        const float teller = gap + KRUTL_fSafeDivide(ha / 2, sa, 0, 1e-15f) + KRUTL_fSafeDivide(hb / 2, sb, 0, 1e-15f);
        return teller / cot - h0 / 2;
    });
}
