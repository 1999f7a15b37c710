/*
 * Works out elastic section properties with closed formulas and hands them back through output
 * pointers; no state is kept between calls. Each section function finds the centroid or takes it
 * from symmetry, then adds the parts' own inertias and their area times squared distance. The
 * layered section goes through its layers twice, because the distances need the centroid of the
 * whole stack, and calls the static moment function in between. The two strip functions share one
 * placement rule, so their strips lie equally far from the flange.
 */
#include "DoorsnedeGrootheden.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int kLagen = 10;
const float kWortel2 = std::sqrt(2.0f);

// An inclined strip t x b turned through 45 degrees, square-cut, touching flange and web with its
// inner corners: its centroid lies (t + b)/(2 sqrt 2) from the flange's inner face (both strip
// modules place their strips so).
float SchuineStripAfstand(float t, float b) { return (t + b) / (2.0f * kWortel2); }
}  // namespace

// a1 and a2 are the distances from the common axis to the two centroids, positive when part 1 lies
// below part 2. With A1 = 100 at z1 = 10 and A2 = 300 at z2 = 50, zc = 40, a1 = 30 and a2 = 10, so
// 120000 is added to I1 + I2. A1 + A2 must not be zero, since zc and i divide by it.
void Gekoppeld_Grootheden(float H, float I1, float A1, float I2, float A2, float z1, float z2, float* zc, float* a1,
                          float* a2, float* I, float* Wboven, float* Wonder, float* A, float* i) {
    *A = A1 + A2;
    *zc = (A1 * z1 + A2 * z2) / *A;
    *a1 = *zc - z1;
    *a2 = z2 - *zc;
    *I = I1 + I2 + A1 * *a1 * *a1 + A2 * *a2 * *a2;
    *Wboven = std::fabs(H - *zc) > 1e-10f ? *I / (H - *zc) : 0.0f;
    *Wonder = std::fabs(*zc) > 1e-10f ? *I / *zc : 0.0f;
    *i = std::sqrt(*I / *A);
}

// tw is the thickness of both webs together: the area counts tw * e once and each web gets tw / 2.
// H = 300, B = 200, tf = 10, tw = 20 give e = 280 and A = 5600 + 4000 = 9600.
int32_t Koker_Grootheden(float H, float B, float tf, float tw, float* I, float* W, float* i, float* A, float* S) {
    *I = *W = *i = *A = *S = 0.0f;
    const float e = H - 2.0f * tf;
    if (e < 0.0f) return ALG_CODE_FLENS_TE_DIK;
    const float arm = (e + tf) / 2.0f;
    *I = 2.0f * B * tf * tf * tf / 12.0f + 2.0f * (tw / 2.0f) * e * e * e / 12.0f + 2.0f * B * tf * arm * arm;
    *A = tw * e + 2.0f * B * tf;
    *W = 2.0f * *I / H;
    *i = std::sqrt(*I / *A);
    *S = B * tf * (H - tf) / 2.0f + (tw / 2.0f) * e * e / 4.0f;
    return 0;
}

// First moment about zc of the part below it. Each layer's lever arm is the distance from the axis
// down to its top plus that from its top to its own centroid.
float Gestapeld_StatischMoment(int32_t n, const float* bOnder, const float* bBoven, const float* hoogte, float zc) {
    if (zc < 0.0f) return 0.0f;
    float b1[kLagen] = {}, b2[kLagen] = {}, h[kLagen] = {};
    const int m = std::clamp(n, 0, kLagen);
    std::copy_n(bOnder, m, b1);
    std::copy_n(bBoven, m, b2);
    std::copy_n(hoogte, m, h);
    // The layer that holds the centroid is cut there.
    int k = 0;
    float onder = 0.0f;
    while (k < kLagen - 1 && onder + h[k] <= zc) onder += h[k++];
    const float hSnede = zc - onder;
    // The width at the cut is interpolated over the full layer height, so this must precede the
    // shortening of h[k]. A layer from 200 to 100 over 300, cut at 133.3, gets a top width of
    // 155.6.
    if (h[k] != 0.0f) b2[k] = b1[k] + (hSnede / h[k]) * (b2[k] - b1[k]);
    h[k] = hSnede;
    float S = 0.0f, x = zc;
    for (int j = 0; j <= k; ++j) {
        const float gem = (b1[j] + b2[j]) / 2.0f;
        const float xa = x - h[j];
        if (gem >= 1e-6f) S += (h[j] * gem) * (xa + (b1[j] + 2.0f * gem) * (h[j] / 3.0f) / (2.0f * gem));
        x = xa;
    }
    return S;
}

int32_t Gestapeld_Grootheden(int32_t n, const float* bOnder, const float* bBoven, const float* h, float* A, float* H,
                             float* zc, float* I, float* Wonder, float* Wboven, float* i, float* S) {
    *A = *H = *zc = *I = *Wonder = *Wboven = *i = *S = 0.0f;
    float Ak[kLagen] = {}, Ik[kLagen] = {}, zk[kLagen] = {};
    float eersteMoment = 0.0f;
    int hoogste = -1;
    const int m = std::clamp(n, 0, kLagen);
    for (int k = 0; k < m; ++k) {
        // Written as a negation so that a NaN height is skipped too.
        if (!(std::fabs(h[k]) > 0.001f)) continue;
        const float b1 = bOnder[k], b2 = bBoven[k], hk = h[k];
        if (b1 + b2 > 1e-5f) {
            Ak[k] = (b1 + b2) * 0.5f * hk;
            Ik[k] = (b2 * b2 + 4.0f * b2 * b1 + b1 * b1) * (hk * hk * hk / 36.0f) / (b1 + b2);
            // Centroid of a trapezoid, measured down from its top: widths 200 below and 100 above
            // over 300 give 166.7, so 133.3 above its base. A layer without width has no area but
            // still raises H.
            zk[k] = *H + hk - (b1 + (b1 + b2)) * (hk / 3.0f) / (b1 + b2);
        }
        *H += hk;
        *A += Ak[k];
        eersteMoment += Ak[k] * zk[k];
        hoogste = k;
    }
    // On this return A and H keep their sums; the other results stay zero.
    if (*A <= 1e-5f) return ALG_CODE_GEEN_OPPERVLAK;
    *zc = eersteMoment / *A;
    *S = Gestapeld_StatischMoment(m, bOnder, bBoven, h, *zc);
    for (int k = 0; k <= hoogste; ++k) {
        float d = *zc - zk[k];
        if (std::fabs(d) <= 1e-5f) d = 0.0f;
        *I += Ik[k] + Ak[k] * d * d;
    }
    *Wonder = *I / *zc;
    *Wboven = *I / (*H - *zc);
    *i = std::sqrt(*I / *A);
    return 0;
}

void IProfielMet2Strippen_Grootheden(float h, float tf, float Ap, float Ip, float tb, float bb, float ts, float bs,
                                     float* I, float* Wonder, float* Wboven) {
    const float Ab = tb * bb, As = ts * bs;
    const float ztop = h + tb;
    const float zs = ztop - (tf + SchuineStripAfstand(ts, bs));
    const float zp = tb + h / 2.0f;
    // Heights count from the underside of the plate tb x bb, on which the profile stands; both
    // strips sit under the top flange.
    const float zc = (zp * Ap + (tb / 2.0f) * Ab + 2.0f * As * zs) / (Ab + Ap + 2.0f * As);
    *I = bb * tb * tb * tb / 12.0f + Ab * (zc - tb / 2.0f) * (zc - tb / 2.0f) + Ip + Ap * (zc - zp) * (zc - zp) +
         2.0f * ((ts * ts * ts * bs / 12.0f + ts * bs * bs * bs / 12.0f) * 0.5f + As * (zs - zc) * (zs - zc));
    *Wonder = *I / zc;
    if (ztop - zc > 0.001f) *Wboven = *I / (ztop - zc);
}

// Symmetric about mid-height, so no centroid is needed. Sp or Ap of 1 or less leaves S or A at 0
// instead of giving a value for the strips alone.
void IProfielMet4Strippen_Grootheden(float h, float tf, float Ap, float Sp, float Ip, float t, float b, float* I,
                                     float* W, float* S, float* A) {
    const float As = t * b;
    // Placed as the two-strip section places its strips (the strip's thickness counts in the
    // distance to the flange; b/(2 sqrt 2) alone would end the strip's centre line at the flange).
    const float a = h / 2.0f - (SchuineStripAfstand(t, b) + tf);
    *I = Ip + 4.0f * ((b * t * t * t / 12.0f + t * b * b * b / 12.0f) * 0.5f + As * a * a);
    *W = *I / (h / 2.0f);
    *S = Sp > 1.0f ? 2.0f * As * a + Sp : 0.0f;
    *A = Ap > 1.0f ? 4.0f * As + Ap : 0.0f;
}

COLORREF ProfielVulKleur(int klasse) {
    // A COLORREF holds blue in the high byte and red in the low one, so 0xFFE0C0 is a light blue
    // and 0x80C0FF a light orange.
    switch (klasse) {
        case 64: return 0xFFE0C0;
        case 65: return 0xC0C0C0;
        case 66: return 0x80C0FF;
        case 67: return 0xF4F4E0;
        case 68: return 0xC0FFC0;
        default: return 0;
    }
}
