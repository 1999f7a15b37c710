// EN 1993-1-1 Table 5.2: the limits of the three sheets, the part dimensions, the compressed
// zone, psi, epsilon and the plastic neutral axis of an I-section under N.
#include <algorithm>
#include <cmath>

#include "EN3P11_55.h"
#include "StlProfMat.h"
#include "kr_guard.h"
#include "plat_krprf.h"

namespace {

// The value works in two opposite ways in the classification. Passed as the three limits it puts
// an ordinary ratio in class 1; returned as a ratio it lies above the ordinary limits, so the part
// ends as DRSN_PLOOIGEVOELIG.
constexpr float kGeen = 9999.0f;  // a limit that does not apply, a ratio that cannot be formed
// Start value of c and t. As a float it lies just above 0.001, so that a part that keeps it has
// the ratio 1 and not 9999 under the thickness test below.
constexpr float kMin = 0.001f;

// c / t, or 9999 for a thickness of at most 0.001.
float Verhouding(float c, float t) { return t <= 0.001 ? kGeen : c / t; }

// A null output pointer is skipped, so a caller can leave out results it does not need.
void Schrijf(float* p, float v) {
    if (p) *p = v;
}

// Shared tail of the table functions with three limits: it stores the limits, then classifies the
// ratio against them. The class is both returned and written to ePrfKlasse, so a caller may use
// either.
int32_t Klasse(float verh, float g1, float g2, float g3, float* Grens1, float* Grens2, float* Grens3,
               int32_t* ePrfKlasse) {
    Schrijf(Grens1, g1);
    Schrijf(Grens2, g2);
    Schrijf(Grens3, g3);
    const int32_t k = EN3_P11_5_5_2_h8_Klasse(verh, g1, g2, g3);
    if (ePrfKlasse) *ePrfKlasse = k;
    return k;
}

void Afmetingen(float c, float t, float verh, float* pc, float* pt, float* pv) {
    Schrijf(pc, c);
    Schrijf(pt, t);
    Schrijf(pv, verh);
}

// Only warns and returns. The caller goes on with its fallback dimensions, and passes its own file
// and line so that the warning points at the branch that met the type.
void OnbekendType(const char* file, int line) { KRSTL_WaarschuwingBuitenUnitTest("Unknown section type", file, line); }

bool IsGeintegreerd(int16_t type) {
    return type == 18 || type == 19 || type == 20 || type == 50 || type == 52;
}

bool IsHoekOfT(int16_t type) { return type == 9 || (type >= 33 && type <= 36); }

// Fillet area from its tangent point on the flange over the width x towards the web.
double S1(double r, double x) {
    // x is valid from just above 0 up to r. Outside that range the area is 0, which also keeps
    // asin and sqrt within their domain. The formula is the rectangle r * x less the area under
    // the arc: r = 10 and x = 10 give 100 - 78.54 = 21.46.
    if (r <= 0.0 || x <= 0.0 || x > r) return 0.0;
    return r * x - r * r * std::asin(x / r) / 2.0 - x * std::sqrt(r * r - x * x) / 2.0;
}

// Fillet area from the web face over the width x.
double S2(double r, double x) {
    // Same range as in S1, but measured from the thick end of the fillet, so a small x already
    // adds nearly r * x. Over the full width both functions agree: S2(10, 10) is also 21.46.
    if (r <= 0.0 || x <= 0.0 || x > r) return 0.0;
    const double theta = std::acos((r - x) / r);
    return r * x - r * r * theta / 2.0 + (r - x) * r * std::sin(theta) / 2.0;
}

// Area of the I-section on one side of a line parallel to the web at distance y from the
// flange tips: both flanges, the fillets and the web.
double OppervlakTotY(double h, double b, double tw, double tf, double r, double y) {
    // f is the straight flange outstand up to the fillet. Walking from one flange tip to the
    // other, y passes outstand, first fillet pair, web, second fillet pair and outstand, and the
    // branches must stay in that order because each one relies on the earlier tests having failed.
    // The factors 2 count the top and bottom flange. At y = b the sum is the whole section, at y =
    // b / 2 half of it.
    if (y < 0.0 || y > b) return 0.0;
    const double f = b / 2.0 - tw / 2.0 - r;
    const double lijf = h - 2.0 * tf;
    if (y <= f) return 2.0 * tf * y;
    if (y <= f + r) return 2.0 * tf * y + 2.0 * S1(r, y - f);
    if (y <= f + r + tw) return 2.0 * tf * y + lijf * (y - f - r) + 2.0 * S1(r, r);
    if (y <= f + 2.0 * r + tw) return 2.0 * tf * y + lijf * tw + 2.0 * S1(r, r) + 2.0 * S2(r, y - f - r - tw);
    return 2.0 * tf * y + lijf * tw + 2.0 * S1(r, r) + 2.0 * S2(r, r);
}

}  // namespace

// The limits are tested from strict to loose with <=, so a ratio equal to a limit still gets the
// better class. With limits 72, 83 and 124 a ratio of 83 is class 2 and 125 is DRSN_PLOOIGEVOELIG.
// The limits are expected in rising order.
KR_CAPI int32_t EN3_P11_5_5_2_h8_Klasse(float verhouding, float grens1, float grens2, float grens3) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        if (verhouding <= grens1) return DRSN_KLASSE_1;
        if (verhouding <= grens2) return DRSN_KLASSE_2;
        if (verhouding <= grens3) return DRSN_KLASSE_3;
        return DRSN_PLOOIGEVOELIG;
    });
}

// Web in pure bending. The unnamed third float is not used. With eps = 0.81 the limits are 58.3,
// 67.2 and 100.4, so a ratio of 60 is class 2.
KR_CAPI int32_t EN3_P11_5_5_2_Tabel_5_2_sheet1_Buiging(float eps, float verh, float, float* Grens1, float* Grens2,
                                                       float* Grens3, int32_t* ePrfKlasse) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        return Klasse(verh, 72.0f * eps, 83.0f * eps, 124.0f * eps, Grens1, Grens2, Grens3, ePrfKlasse);
    });
}

// Web in uniform compression, with far lower limits than in bending: at eps = 1 a ratio of 40 is
// class 3 here but class 1 under bending. The unnamed float is not used.
KR_CAPI int32_t EN3_P11_5_5_2_Tabel_5_2_sheet1_Druk(float eps, float verh, float, float* Grens1, float* Grens2,
                                                    float* Grens3, int32_t* ePrfKlasse) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        return Klasse(verh, 33.0f * eps, 38.0f * eps, 42.0f * eps, Grens1, Grens2, Grens3, ePrfKlasse);
    });
}

KR_CAPI int32_t EN3_P11_5_5_2_Tabel_5_2_sheet1_BuigingEnDruk(float eps, float verh, float alpha, float psi,
                                                             float* Grens1, float* Grens2, float* Grens3,
                                                             int32_t* ePrfKlasse) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        // Practically no compressed part: the three limits become 9999, and the divisions by alpha
        // below are avoided.
        if (alpha <= 0.001f) return Klasse(verh, kGeen, kGeen, kGeen, Grens1, Grens2, Grens3, ePrfKlasse);
        // The two branches meet the pure cases. At eps = 1, alpha = 1 gives 396 / 12 = 33 and 456
        // / 12 = 38, the limits for compression; alpha = 0.5 takes the second branch and gives 72
        // and 83, the limits for bending.
        const float g1 = alpha > 0.5f ? 396.0f * eps / (13.0f * alpha - 1.0f) : 36.0f * eps / alpha;
        const float g2 = alpha > 0.5f ? 456.0f * eps / (13.0f * alpha - 1.0f) : 41.5f * eps / alpha;
        // The split at -1 also keeps the root real, since -psi is then at least 1. At eps = 1, psi
        // = 1 gives 42 as under compression and psi = -1 gives 62 * 2 * 1 = 124 as under bending.
        const float g3 = psi > -1.0f ? 42.0f * eps / (0.67f + 0.33f * psi) : 62.0f * eps * (1.0f - psi) * std::sqrt(-psi);
        return Klasse(verh, g1, g2, g3, Grens1, Grens2, Grens3, ePrfKlasse);
    });
}

KR_CAPI int32_t EN3_P11_5_5_2_Tabel_5_2_sheet2_Druk(float eps, float verh, float* Grens1, float* Grens2,
                                                    float* Grens3, int32_t* ePrfKlasse) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        return Klasse(verh, 9.0f * eps, 10.0f * eps, 14.0f * eps, Grens1, Grens2, Grens3, ePrfKlasse);
    });
}

KR_CAPI int32_t EN3_P11_5_5_2_Tabel_5_2_sheet2_TipDruk(float eps, float verh, float alpha, float kSigma,
                                                       float* Grens1, float* Grens2, float* Grens3,
                                                       int32_t* ePrfKlasse) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        if (alpha <= 0.001f) return Klasse(verh, kGeen, kGeen, kGeen, Grens1, Grens2, Grens3, ePrfKlasse);
        return Klasse(verh, 9.0f * eps / alpha, 10.0f * eps / alpha, 21.0f * eps * std::sqrt(kSigma), Grens1, Grens2,
                      Grens3, ePrfKlasse);
    });
}

KR_CAPI int32_t EN3_P11_5_5_2_Tabel_5_2_sheet2_TipTrek(float eps, float verh, float alpha, float kSigma,
                                                       float* Grens1, float* Grens2, float* Grens3,
                                                       int32_t* ePrfKlasse) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        if (alpha <= 0.001f) return Klasse(verh, kGeen, kGeen, kGeen, Grens1, Grens2, Grens3, ePrfKlasse);
        // With the tip in tension the limits grow faster as the compressed part shrinks, through
        // alpha to the power 1.5. For alpha = 0.25 and eps = 1, n = 0.125 and the limits are 72
        // and 80, against 36 and 40 with the tip in compression.
        const float n = alpha * std::sqrt(alpha);
        return Klasse(verh, 9.0f * eps / n, 10.0f * eps / n, 21.0f * eps * std::sqrt(kSigma), Grens1, Grens2, Grens3,
                      ePrfKlasse);
    });
}

KR_CAPI int32_t EN3_P11_5_5_2_Tabel_5_2_sheet3_CHS(float eps, float verh, float* Grens1, float* Grens2,
                                                   float* Grens3, int32_t* ePrfKlasse) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        // Tubes use the square of eps, not eps itself: for fyd = 355 the factor is 235 / 355 =
        // 0.66 and the class 1 limit is about 33.
        const float e2 = eps * eps;
        return Klasse(verh, 50.0f * e2, 70.0f * e2, 90.0f * e2, Grens1, Grens2, Grens3, ePrfKlasse);
    });
}

KR_CAPI int32_t EN3_P11_5_5_2_Tabel_5_2_sheet3_Hoekstaal(float eps, float verh_a, float verh_b, float* Grens1,
                                                         float* Grens2, float* Grens3a, float* Grens3b,
                                                         int32_t* ePrfKlasse) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        // Two ratios are tested, each against its own class 3 limit. Grens1 and Grens2 are
        // reported as 0, so a positive ratio cannot reach class 1 or 2.
        const float g3a = 15.0f * eps, g3b = 11.5f * eps;
        Schrijf(Grens1, 0.0f);
        Schrijf(Grens2, 0.0f);
        Schrijf(Grens3a, g3a);
        Schrijf(Grens3b, g3b);
        // The worse of the two classes governs, which relies on the class constants rising from
        // good to bad. With eps = 1, verh_a = 14 passes 15 but verh_b = 12 exceeds 11.5, so the
        // result is DRSN_PLOOIGEVOELIG.
        const int32_t k = std::max(EN3_P11_5_5_2_h8_Klasse(verh_a, 0.0f, 0.0f, g3a),
                                   EN3_P11_5_5_2_h8_Klasse(verh_b, 0.0f, 0.0f, g3b));
        if (ePrfKlasse) *ePrfKlasse = k;
        return k;
    });
}

KR_CAPI float EN3_P11_5_5_2_Tabel_5_2_Epsilon(float fyd) {
    // A zero or negative strength gives a huge eps instead of a division by zero or the root of a
    // negative number; limits multiplied by it are then out of reach for ordinary ratios. For fyd
    // = 235 the result is 1.
    return KrGuard(float{}, [&]() -> float { return fyd <= 1e-6f ? 1e10f : std::sqrt(235.0f / fyd); });
}

// ---- part dimensions --------------------------------------------------------------------------

KR_CAPI void EN3_P11_5_5_2_Tabel_5_2_sheet1_verh_Internal(int16_t ePrfType, int32_t keuze_gewalst, int32_t rich,
                                                          float h, float b, float tw, float tf, float r, float rinw,
                                                          float a_Tstuk, float* c, float* t, float* Verh) {
    KrGuardVoid([&] {
        float cw = kMin, tt = kMin;
        if (ePrfType == PRF_KOKER) {
            cw = static_cast<float>(KRSTL_Koker_Inw_Maat_c(h, b, tw, rinw, rich, keuze_gewalst));
            tt = tw;
        } else if (KRPRF_IsProfKenmerk_RaatProfiel(ePrfType)) {
            // Tested before the I-section branch, so that a section carrying both marks is
            // measured on its tee stem and not over the full height.
            cw = a_Tstuk - tf - r;
            tt = tw;
        } else if ((KRPRF_IsProfKenmerk_I_Vormig(ePrfType) && KRPRF_IsProfKenmerk_DubbelSymmetrisch(ePrfType)) ||
                   KRPRF_IsProfKenmerk_U_Vormig(ePrfType)) {
            // Clear web height between the fillets: h = 300, tf = 10.7 and r = 15 give 248.6, and
            // with tw = 7.1 a ratio of 35.
            cw = h - 2.0f * (tf + r);
            tt = tw;
        } else if (!IsGeintegreerd(ePrfType)) {
            OnbekendType(__FILE__, __LINE__);
            // After the warning an unknown type still gets a usable ratio, from the full height
            // and web thickness. The integrated types skip this branch without a warning and keep
            // the start values.
            cw = h;
            tt = tw;
        }
        // Raising c and t to kMin keeps the ratio positive when the fillets and flanges use up the
        // height, and keeps the divisor above zero. With tw = 0, c = 5 gives about 5000, while c =
        // 20 would give about 20000 and is capped at 9999.
        cw = std::max(cw, kMin);
        tt = std::max(tt, kMin);
        Afmetingen(cw, tt, std::min(Verhouding(cw, tt), kGeen), c, t, Verh);
    });
}

KR_CAPI void EN3_P11_5_5_2_Tabel_5_2_sheet2_verh_OutstandFlange(int16_t ePrfType, int32_t, float, float b, float tw,
                                                                float tf, float r, float a_Tstuk, float* c, float* t,
                                                                float* Verh) {
    KrGuardVoid([&] {
        float cf = kMin, tt = kMin;
        if (KRPRF_IsProfKenmerk_U_Vormig(ePrfType)) {
            // A channel has one outstand, so the full width less web and fillet counts. The doubly
            // symmetric I-section below takes half: b = 150, tw = 7.1 and r = 15 give 56.45.
            cf = b - tw - r;
            tt = tf;
        } else if (KRPRF_IsProfKenmerk_I_Vormig(ePrfType) && KRPRF_IsProfKenmerk_RaatProfiel(ePrfType)) {
            cf = a_Tstuk - tf - r;  // the stem of the tee
            tt = tw;
        } else if (KRPRF_IsProfKenmerk_I_Vormig(ePrfType) && KRPRF_IsProfKenmerk_DubbelSymmetrisch(ePrfType)) {
            cf = (b - tw) / 2.0f - r;
            tt = tf;
        } else if (!(KRPRF_IsProfKenmerk_I_Vormig(ePrfType) && IsGeintegreerd(ePrfType))) {
            // An unknown type keeps the start values here and so reports ratio 1, unlike the
            // internal part, which falls back on h and tw.
            OnbekendType(__FILE__, __LINE__);
        }
        Afmetingen(cf, tt, Verhouding(cf, tt), c, t, Verh);
    });
}

KR_CAPI void EN3_P11_5_5_2_Tabel_5_2_sheet1_verh_B_H(int16_t, float h, float b, float* c, float* t, float* Verh) {
    KrGuardVoid([&] {
        // The larger side is taken as c whatever the bending direction, so the ratio is at least 1
        // unless the smaller side is too thin and 9999 results.
        const float cc = std::max(h, b), tt = std::min(h, b);
        Afmetingen(cc, tt, Verhouding(cc, tt), c, t, Verh);
    });
}

KR_CAPI void EN3_P11_5_5_2_Tabel_5_2_sheet2_verh_Strip(int16_t, int32_t rich, float h, float b, float* c, float* t,
                                                       float* Verh) {
    KrGuardVoid([&] {
        // Here the direction decides which side is the length, so the ratio can fall below 1: h =
        // 100 and b = 10 give 10 for rich 1 and 0.1 otherwise.
        const float cc = rich == 1 ? h : b, tt = rich == 1 ? b : h;
        Afmetingen(cc, tt, Verhouding(cc, tt), c, t, Verh);
    });
}

KR_CAPI void EN3_P11_5_5_2_Tabel_5_2_sheet3_verh_Hoekstaal(int16_t ePrfType, float h, float b, float tw, float* Verh1,
                                                           float* Verh2) {
    KrGuardVoid([&] {
        // Both ratios stay 9999 for a wall that is too thin or an unknown type. v1 and v2 belong
        // to the 15 eps and 11.5 eps limits of sheet 3. For a type in IsHoekOfT half the flange
        // width counts as one leg. An angle of 150 by 75 by 10 gives 15 and 11.25.
        float v1 = kGeen, v2 = kGeen;
        if (tw > 0.001) {
            if (IsHoekOfT(ePrfType)) {
                v1 = std::max(h, b / 2.0f) / tw;
                v2 = (b / 2.0f + h) / (2.0f * tw);
            } else if (ePrfType == PRF_HOEK) {
                v1 = std::max(h, b) / tw;
                v2 = (b + h) / (2.0f * tw);
            } else {
                OnbekendType(__FILE__, __LINE__);
            }
        }
        Schrijf(Verh1, v1);
        Schrijf(Verh2, v2);
    });
}

KR_CAPI void EN3_P11_5_5_2_Tabel_5_2_sheet3_verh_Hoekstaal_flens(int16_t ePrfType, float h, float b, float tw,
                                                                 float* Verh1, float* Verh2) {
    KrGuardVoid([&] {
        // The two legs are kept apart here, without the maximum or the average of the function
        // above, so that they can be judged one by one.
        float v1 = kGeen, v2 = kGeen;
        if (tw > 0.001) {
            if (IsHoekOfT(ePrfType)) {
                v1 = h / tw;
                v2 = 0.5f * b / tw;
            } else if (ePrfType == PRF_HOEK) {
                v1 = h / tw;
                v2 = b / tw;
            } else {
                OnbekendType(__FILE__, __LINE__);
            }
        }
        Schrijf(Verh1, v1);
        Schrijf(Verh2, v2);
    });
}

KR_CAPI float EN3_P11_5_5_2_Tabel_5_2_sheet3_verh_CHS(int16_t ePrfType, float d, float tw) {
    return KrGuard(float{}, [&]() -> float {
        // A type other than PRF_BUIS gets 9999, just as a wall of at most 0.001 does, and no
        // warning is given.
        return ePrfType == PRF_BUIS && tw > 0.001 ? d / tw : kGeen;
    });
}

// ---- compressed zone, psi, plastic neutral axis -------------------------------------------------

KR_CAPI void EN3_P11_5_5_2_Tabel_5_2_BepDrukzone_bc(int32_t i_bc_type, float Nsd, float, float sigma4, float fyd,
                                                    float c, float t, float* an, float* hn, float* bc) {
    KrGuardVoid([&] {
        // Area that must yield to carry N; Nsd is negative in compression. fyd must not be zero.
        // The cases below turn this area into a height hn and a compressed width bc.
        const float an0 = -Nsd / fyd;  // positive for compression
        float a = 0.0f, h = 0.0f, b = 0.0f;
        switch (i_bc_type) {
            case DRSN_TAB_INTERN:
                // Without a positive sigma4 the full width counts as compressed, and an and hn
                // stay 0.
                if (sigma4 <= 0.0f) {
                    b = c;
                } else {
                    a = an0;
                    // N shifts the neutral axis from mid-height by half of h. With c = 200, t = 10
                    // and an0 = 1000, h = 100 and b = 150; the same force in tension gives h =
                    // -100 and b = 50. The cap at c and the floor at 0 keep b between 0 and c.
                    h = std::min(an0 / t, c);
                    b = std::max((c + h) / 2.0f, 0.0f);
                }
                break;
            case DRSN_TAB_UITSTEKEND:
                a = an0;
                // The area is shared by four outstands. Compression leaves the whole outstand
                // compressed, while tension shortens it: c = 50, t = 10 and an0 = -800 give h =
                // -20 and b = 30.
                h = std::min(an0 / (4.0f * t), c);
                b = h > 0.0f ? c : std::max(c + h, 0.0f);
                break;
            case DRSN_TAB_STRIP:
                a = std::max(an0, 0.0f);
                b = (c * t - a) / t / 2.0f;
                break;
            case DRSN_TAB_BALK:
                a = an0;
                h = std::min(c, an0 / t);
                // Tension counts as no axial height, so b does not drop below c / 2, unlike the
                // internal part. The signed area still goes out through an.
                if (!(h > 0.0f)) h = 0.0f;
                b = (c + h) / 2.0f;
                break;
            default: break;
        }
        Schrijf(an, a);
        Schrijf(hn, h);
        Schrijf(bc, b);
    });
}

KR_CAPI float EN3_P11_5_5_2_Tabel_5_2_sheet1_AfstandTotZwaartelijnElastisch(float afmeting, float fyd,
                                                                            float sigmaN) {
    return KrGuard(float{}, [&]() -> float {
        // Distance from the compressed edge to the point of zero stress, with sigmaN negative in
        // compression. For a dimension of 200 and fyd = 235, sigmaN = 0 gives 100 and sigmaN =
        // -117.5 gives 200. fyd + sigmaN must stay above zero.
        return 0.5f * afmeting * fyd / (fyd + sigmaN);
    });
}

KR_CAPI float EN3_P11_5_5_2_Tabel_5_2_sheet1_Psi(float afmeting, float fyd, float sigmaN) {
    return KrGuard(float{}, [&]() -> float {
        const float z = EN3_P11_5_5_2_Tabel_5_2_sheet1_AfstandTotZwaartelijnElastisch(afmeting, fyd, sigmaN);
        // Stress ratio of the two edges, from similar triangles about that zero point. With a
        // dimension of 200, z = 100 gives -1, pure bending, and z = 200 gives 0, no stress at the
        // far edge.
        return -(afmeting - z) / z;
    });
}

KR_CAPI double EN3_P11_5_5_2_Tabel_5_2_sheet1_Ypl(double h, double b, double tw, double tf, double r, double A, double,
                                                  double fy, double NEd, double, double, double) {
    return KrGuard(double{}, [&]() -> double {
        // Bisection between the flange tips. It works because the force F rises steadily with y,
        // from -A * fy to A * fy. The given A should therefore match the area that OppervlakTotY
        // builds up, fillets included.
        double onder = 0.0, boven = b, y = 0.0;
        for (int i = 0; i < 100; ++i) {
            y = (onder + boven) / 2.0;
            // One side yields in one sense and the rest in the other, so the net force is side
            // minus rest, or 2 * side - A. At y = b / 2 this is zero: a section with b = 150 and
            // NEd = 0 finds 75 at the first step.
            const double F = (2.0 * OppervlakTotY(h, b, tw, tf, r, y) - A) * fy;
            if (NEd < F)
                boven = y;
            else
                onder = y;
            // The tolerance is relative to NEd, so for NEd = 0 only an exact hit stops the loop
            // early. Otherwise the 100 halvings end it, with the interval long since below double
            // precision. An NEd beyond the yield force ends at a flange tip.
            if (std::fabs(F - NEd) <= 1e-5 * std::fabs(NEd)) break;
        }
        return y;
    });
}

KR_CAPI double EN3_P11_5_5_2_Tabel_5_2_sheet1_Zpl(double, double, double, double, double, double) {
    return KrGuard(double{}, [&]() -> double { return 0.0; });
}
