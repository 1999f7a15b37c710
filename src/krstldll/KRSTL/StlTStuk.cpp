/*
 * Derives the tee from the profile's dimensions: first its depth, then the flange and web
 * rectangles, whose sums give area, second moment and centroid. Root fillets are not counted.
 */
#include "StlTStuk.h"

#include <algorithm>
#include <cmath>

#include "StlGeldig.h"
#include "plat_krprf.h"

KR_CAPI int32_t KRSTL_BepProfGeg_T_Rand(const STR_PROFIEL_GEG* PG, int16_t iProf, int32_t mode, float* uit1,
                                        float* A_T, float* I_T, float* i_T, float* e_T) {
    float a = 0.0f, I = 0.0f, i = 0.0f, e = 0.0f;
    float diepte = 0.0f;
    const auto schrijf = [&](int32_t r) {
        if (uit1) *uit1 = diepte;
        if (A_T) *A_T = a;
        if (I_T) *I_T = I;
        if (i_T) *i_T = i;
        if (e_T) *e_T = e;
        return r;
    };
    if (!KRSTL_GeldigeIndex(PG, iProf)) return schrijf(0);
    const STR_PROFIEL_GEG& P = PG[iProf];
    const float b = P.b, tf = P.tf, tw = P.tw;
    // In mode 0 the formula governs once a_Tstuk exceeds 2 tf: a_Tstuk 60 and tf 10 give (240 -
    // 20) / 6 + 10 = 46.7.
    if (KRPRF_IsProfKenmerk_RaatProfiel(P.type))
        diepte = mode == 1 ? P.a_Tstuk : std::min(P.a_Tstuk, (4.0f * P.a_Tstuk - 2.0f * tf) / 6.0f + tf);
    else
        diepte = (P.h - 2.0f * tf) / 6.0f + tf;
    // Positive b and tf keep the area above zero for the divisions below.
    if (b <= 0.0f || tf <= 0.0f || tw < 0.0f || diepte < tf) {
        diepte = 0.0f;
        return schrijf(0);
    }
    const float hw = diepte - tf;
    const float Af = b * tf, Aw = hw * tw;
    a = Af + Aw;
    // The weak axis of the tee lies in the web: the flange and the web part about it.
    I = tf * b * b * b / 12.0f + hw * tw * tw * tw / 12.0f;
    i = std::sqrt(I / a);
    e = (Af * tf / 2.0f + Aw * (tf + hw / 2.0f)) / a;
    return schrijf(1);
}
