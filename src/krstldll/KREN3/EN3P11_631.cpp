/*
 * Computes flexural buckling in small steps that work on plain numbers and share no state beyond
 * two constants. The Euler force feeds the relative slenderness, which together with the
 * imperfection factor of the chosen curve gives chi, and chi scales the section's resistance. The
 * slenderness and the resistance both choose between gross area, effective area and reduced
 * stress, and have to make the same choice. Degenerate input mostly leads to a very large
 * slenderness or a very small chi, so that the resistance becomes small.
 */
#include "EN3P11_631.h"

#include <algorithm>
#include <cmath>

#include "StlTypen.h"
#include "kr_guard.h"
#include "plat_krprf.h"

namespace {

constexpr float kPiKwadraat = 9.869605f;
// Used both as the plateau in phi and chi and as the lower bound of the relative slenderness. At
// exactly 0.2 the imperfection term vanishes: phi = 0.52, the root is 0.48 and chi = 1 / (0.52 +
// 0.48) = 1.
constexpr float kLambda0 = 0.2f;

bool Klasse123(int32_t klasse) {
    return klasse == DRSN_KLASSE_1 || klasse == DRSN_KLASSE_2 || klasse == DRSN_KLASSE_3;
}

// Class 4 by the effective area when it is clearly smaller than the gross area, else by the
// reduced stress.
bool EffectieveOppervlakte(float A, float Aeff) { return 0.999f * A > Aeff; }

}  // namespace

KR_CAPI float EN3_P11_6_3_1_2_h1_Ncr(float E, float I, float lk) {
    return KrGuard(float{}, [&]() -> float { return kPiKwadraat * E * I / (lk * lk); });
}

KR_CAPI float EN3_P11_6_3_1_2_h2(int32_t Kromme) {
    return KrGuard(float{}, [&]() -> float {
        switch (Kromme) {
            case KROMME_A0: return 0.13f;
            case KROMME_A: return 0.21f;
            case KROMME_B: return 0.34f;
            case KROMME_C: return 0.49f;
            default: return 0.76f;
        }
    });
}

KR_CAPI float EN3_P11_6_3_1_2_h1_lambda_0() {
    return KrGuard(float{}, [&]() -> float { return kLambda0; });
}

KR_CAPI float EN3_P11_6_3_1_3_Lcr(float lsys) {
    return KrGuard(float{}, [&]() -> float { return lsys; });
}

KR_CAPI float EN3_P11_6_3_1_3_h1_Lambda(float lef, float i) {
    return KrGuard(float{}, [&]() -> float { return std::fabs(i) < 0.001f ? 999999.0f : lef / i; });
}

KR_CAPI float EN3_P11_6_3_1_3_h1_LambdaRel(int32_t ePrfKlasse, float A, float fy, float Aeff, float sigma_plooi,
                                          float Ncr) {
    return KrGuard(float{}, [&]() -> float {
        // Avoids dividing by a vanishing Euler force. The huge slenderness makes chi end at its
        // floor of 0.001.
        if (Ncr <= 0.001f) return 999999.0f;
        float kwadraat;
        // A class value outside 1 to 3, even an unknown one, takes the class-4 branches.
        if (Klasse123(ePrfKlasse))
            kwadraat = A * fy / Ncr;
        else if (EffectieveOppervlakte(A, Aeff))
            kwadraat = Aeff * fy / Ncr;
        else
            kwadraat = A * sigma_plooi / Ncr;
        // The inner maximum keeps a negative square away from the root, the outer one applies the
        // plateau. A = 5000, fy = 235 and Ncr = 1175000 give 1.0.
        return std::max(std::sqrt(std::max(kwadraat, 0.0f)), kLambda0);
    });
}

KR_CAPI float EN3_P11_6_3_1_2_h1_hulpfactor_phi(float alpha, float lambda_rel) {
    return KrGuard(float{}, [&]() -> float {
        return 0.5f * (1.0f + alpha * (lambda_rel - kLambda0) + lambda_rel * lambda_rel);
    });
}

KR_CAPI float EN3_P11_6_3_1_2_h1_Chi(float alpha, float lambda_rel) {
    return KrGuard(float{}, [&]() -> float {
        const double lambda = lambda_rel;
        // Phi is worked out again in double precision instead of taken from the float function, so
        // a change to the formula has to be made in both places.
        const double phi = 0.5 * (1.0 + alpha * (lambda - kLambda0) + lambda * lambda);
        const double r = phi * phi - lambda * lambda;
        double chi = 0.001;
        // The start value 0.001 stands when the root does not exist or the denominator vanishes.
        // For alpha 0.34 and lambda 1.0, phi is 1.136, the root 0.539 and chi 0.597. A lambda of 0
        // would give 1.073, which is capped at 1.
        if (r >= 0.0 && std::fabs(phi + std::sqrt(r)) >= 0.001) chi = std::min(1.0 / (phi + std::sqrt(r)), 1.0);
        return static_cast<float>(std::max(chi, 0.001));
    });
}

// The choice of area and stress mirrors that of the relative slenderness; changing one alone would
// combine a chi with a resistance it was not derived from. Gamma_M1 must not be zero.
KR_CAPI float EN3_P11_6_3_1_1_h3_Cap(int32_t ePrfKlasse, float chi, float Aeff, float A, float fy, float fy_plooi,
                                    float Gamma_M1) {
    return KrGuard(float{}, [&]() -> float {
        if (Klasse123(ePrfKlasse)) return chi * A * fy / Gamma_M1;
        if (EffectieveOppervlakte(A, Aeff)) return chi * Aeff * fy / Gamma_M1;
        return chi * A * fy_plooi / Gamma_M1;
    });
}

KR_CAPI int32_t EN3_P11_6_3_1_3_h2(int32_t StaalSoort, int32_t rich, int16_t ePrfType, int32_t gewalst,
                                   int32_t warm_koud, int32_t, int32_t zware_lassen, float h, float b, float tw,
                                   float tf) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        const bool s460 = StaalSoort == STLSRT_S_460;
        const bool y = rich == AS_Y;
        if (KRPRF_IsProfKenmerk_I_Vormig(ePrfType) && KRPRF_IsProfKenmerk_DubbelSymmetrisch(ePrfType)) {
            if (gewalst == GEWALST) {
                // A missing width counts as a deep section.
                const float hb = b > 0.0f ? h / b : 9999.0f;
                if (hb > 1.2f && tf <= 40.0f) return y ? (s460 ? KROMME_A0 : KROMME_A) : (s460 ? KROMME_A0 : KROMME_B);
                // For example h = 300, b = 300 and tf = 19 gives a ratio of 1.0, hence curve b
                // about y and c about z below S460.
                if ((hb > 1.2f && tf > 40.0f) || (hb <= 1.2f && tf <= 100.0f)) {
                    if (y) return s460 ? KROMME_A : KROMME_B;
                    return s460 ? (tf > 100.0f ? KROMME_B : KROMME_A) : KROMME_C;
                }
                // Only a ratio of at most 1.2 with a flange above 100 mm gets this far.
                return s460 ? KROMME_C : KROMME_D;
            }
            if (KRPRF_IsProfKenmerk_RaatProfiel(ePrfType)) return KROMME_C;
            if (tf <= 40.0f) return y ? KROMME_B : KROMME_C;
            return y ? KROMME_C : KROMME_D;
        }
        switch (ePrfType) {
            case 11:
            case 12:  // hollow sections
                if (gewalst == GELAST) {
                    // Both walls must be stockier than 30, and a zero thickness counts as not
                    // thick, which leads to curve b.
                    const bool dik = tf > 0.0f && tw > 0.0f && b / tf < 30.0f && h / tw < 30.0f;
                    return zware_lassen && dik ? KROMME_C : KROMME_B;
                }
                if (warm_koud == 1) return s460 ? KROMME_A0 : KROMME_A;
                return KROMME_C;
            case 10: return KROMME_B;  // angles
            case 2:
            case 13:
            case 14:
            case 15: return KROMME_C;
            default: break;
        }
        if (KRPRF_IsProfKenmerk_U_Vormig(ePrfType) || KRPRF_IsProfKenmerk(ePrfType, 9) == 20) return KROMME_C;
        // Whatever has not been recognised gets the curve with the largest imperfection factor,
        // 0.76, and so the lowest chi.
        return KROMME_D;
    });
}
