// EN 1993-1-8 chapter 7: limits, factors, resistances and ranges of validity of welded joints of
// hollow-section lattice girders.
#include <algorithm>
#include <cmath>

#include "EN3P11_631.h"
#include "EN3P18_7.h"
#include "StlInvoer.h"
#include "StlProfMat.h"
#include "TTAssert.h"
#include "kr_guard.h"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kPiKwart = 0.7853981633974483;  // pi / 4 for a round brace on a rectangular chord
constexpr double kWortel3 = 1.732050808;
// Doubles as the open end of a range and as the resistance of a failure mode that cannot occur,
// such as punching shear by a brace too wide to punch through. It is a number, not a flag, so it
// has to stay far above any real resistance or limit.
constexpr float kNvt = 1e15f;
// Lower bound for kg, kp and kn. These factors multiply a resistance, so the floor keeps a
// strongly loaded chord from turning it zero or negative.
constexpr float kMinFactor = 1e-6f;

// Joint type codes as the callers pass them. Their order matters: the effective width for Table
// 7.21 tests the span from kTY up to kKNgap as one range.
constexpr int32_t kTY = 11, kX = 12, kKNgap = 15, kKNovl = 16;
constexpr int16_t kRond = 11, kRechthoekig = 12;

// The resistance of a failure mode with its codes.
void Cap(double N, int32_t crit, int32_t frm, float* pN, int32_t* pCrit, int32_t* pFrm) {
    // The void resistance functions below all end here. Each output pointer is optional, and the
    // calculation stays in double until this single narrowing to float.
    if (pN) *pN = static_cast<float>(N);
    if (pCrit) *pCrit = crit;
    if (pFrm) *pFrm = frm;
}
// The formulas are written for a rectangular brace with sides b and h. A round brace has a
// perimeter of pi d against 4 d for a square one, hence the factor pi / 4 on the whole resistance:
// 400 kN becomes about 314 kN.
double Rond(double N, int32_t bIsRondeBuis) { return bIsRondeBuis ? N * kPiKwart : N; }

float KnFactor(float n, float beta) {
    // A zero or negative load ratio gives no reduction. Above zero the factor falls with n and
    // recovers with a wider brace: n = 0.6 and beta = 0.4 give 1.3 - 0.6 = 0.7, while n = 0.3 and
    // beta = 0.6 give 1.1, which is cut back to 1.
    if (n <= 0.0f) return 1.0f;
    return std::clamp(1.3f - 0.4f * n / beta, kMinFactor, 1.0f);
}

double ChordShearChord(float A0, float Av, float fy0, float GammaM5, float VEd, float VplRd) {
    // With the shear capacity used up there is no axial resistance left. The result is a tiny
    // positive number rather than zero, so a unity check can still divide by it. The negated
    // comparison also catches NaN and guarantees v < 1 for the square root below.
    if (!(VplRd > std::fabs(VEd))) return 0.001;
    const double v = std::fabs(VEd) / VplRd;
    // Only the shear area is reduced, the rest of the section keeps its full yield stress. With A0
    // = 3000, Av = 1000, fy0 = 355 and v = 0.6 the root is 0.8, so the sum is 710000 + 284000 =
    // 994000 N before GammaM5.
    return ((A0 - Av) * fy0 + Av * fy0 * std::sqrt(1.0 - v * v)) / GammaM5;
}

double BraceFailure_25_50(float hi, float ti, float beff, float beov, float LambdaOv, float fyi, float GammaM5) {
    // The side walls count in proportion to the overlap LambdaOv in percent: half of 2 hi at 25,
    // all of it at 50. At 50 the result equals that of BraceFailure_50_80, so there is no jump
    // between the two ranges.
    return fyi * ti * (beff + beov + 2.0 * hi * LambdaOv / 50.0 - 4.0 * ti) / GammaM5;
}
double BraceFailure_50_80(float hi, float ti, float beff, float beov, float fyi, float GammaM5) {
    // The side walls now count in full, so the overlap percentage drops out. The 4 ti removes the
    // corners that would otherwise be counted twice.
    return fyi * ti * (beff + beov + 2.0 * hi - 4.0 * ti) / GammaM5;
}
double BraceFailure_80_100(float hi, float bi, float ti, float beov, float fyi, float GammaM5) {
    // From here on the full width bi replaces beff; only the wall that lands on the overlapped
    // brace is still reduced, through beov.
    return fyi * ti * (bi + beov + 2.0 * hi - 4.0 * ti) / GammaM5;
}

// The effective width rule min(10 / (b / t) (fyb tb) / (fyi ti) bi, bi) of Tables 7.10 to 7.13.
float EffBreedte(float b, float t, float fyb, float bi, float ti, float fyi) {
    // A slender supporting wall carries load only near its edges. With b / t = 40, equal steel, t
    // = 8, ti = 4 and bi = 100 the rule gives 0.25 * 2 * 100 = 50; with b / t = 20 it gives 100,
    // the full width. The min stops a stocky wall from yielding more width than the brace has.
    return std::min(10.0f / (b / t) * (fyb * t) / (fyi * ti) * bi, bi);
}

// The defaults of a range: no limits, no class.
void GeenGrenzen(float* onder, float* boven, int32_t* klasse, int32_t* art, int32_t artikel) {
    // The range functions call this before they look at their row, so a combination of type, row
    // and kind that matches nothing reads as unlimited. Only the article code is set to something
    // meaningful at this point.
    if (onder) *onder = -kNvt;
    if (boven) *boven = kNvt;
    if (klasse) *klasse = 0;
    if (art) *art = artikel;
}
void Grenzen(float* onder, float* boven, float o, float b) {
    // Sets both ends at once; equal values pin the quantity to one number.
    if (onder) *onder = o;
    if (boven) *boven = b;
}
void Klasse(float* boven, int32_t* klasse, int32_t k) {
    // The section class travels through the same output as a slenderness limit. The flag tells the
    // caller to compare bovengrens with a cross-section class instead of with a ratio, so the two
    // must be written together.
    if (boven) *boven = static_cast<float>(k);
    if (klasse) *klasse = 1;
}

}  // namespace

// ---- limits ----

KR_CAPI float EN3_P18_7_1_1_h5_Bep_tmin() { return 2.5f; }
KR_CAPI float EN3_P18_7_1_1_h6_Bep_tmax() { return 25.0f; }
KR_CAPI int32_t EN3_P18_7_1_2_h2_Bep_MaxDrsnKlasse() { return 2; }
KR_CAPI float EN3_P18_7_1_2_h3_Bep_MinHoek() { return 30.0f; }
// The gap has to leave room for the welds of both braces, hence the sum of the two wall
// thicknesses.
KR_CAPI float EN3_P18_7_1_2_h5_Bep_MinGap(float t1, float t2) {
    return KrGuard(0.0f, [&] { return t1 + t2; });
}
KR_CAPI float EN3_P18_7_1_2_h6_Bep_MinOvlPerc() { return 25.0f; }
// Percentages, like the minimum above. The higher limit needs the hidden seam to be welded, so a
// caller without that information should pass 0.
KR_CAPI float EN3_P18_7_1_2_h6_Bep_MaxOvlPerc(int32_t bVerborgenNaadGelast) {
    return KrGuard(60.0f, [&] { return bVerborgenNaadGelast ? 80.0f : 60.0f; });
}

KR_CAPI void EN3_P18_7_1_2_h7_VoldoetOverlapping(float ti, float fyi, float tj, float fyj,
                                                 int32_t* bOverlappingOk, int32_t* iArt) {
    KrGuardVoid([&] {
        // The 0.1 percent margin makes two identical braces pass in spite of the strict
        // comparison: with t = 5 on both sides and the same steel, 5.005 is compared with 5.
        // Without it equality would be rejected.
        if (bOverlappingOk) *bOverlappingOk = tj * 1.001f / fyj > ti / fyi ? 1 : 0;
        if (iArt) *iArt = ART_7_1_2_h7;
    });
}

// ---- factors ----

KR_CAPI float EN3_P18_7_4_2_Tabel_7_2_kg(float fGamma, float gap, float t0) {
    return KrGuard(kMinFactor, [&] {
        const double g = fGamma;
        // The gap enters through a smooth step, so one expression serves small and large gaps. For
        // gamma = 10 a zero gap gives 1.585 * (1 + 0.380 / 1.264), about 2.06, and a very wide gap
        // falls back to 10^0.2 = 1.585. The gap is taken relative to t0, so both need the same
        // unit.
        const double kg = std::pow(g, 0.2) * (1.0 + 0.024 * std::pow(g, 1.2) / (1.0 + std::exp(0.5 * gap / t0 - 1.33)));
        return std::max(static_cast<float>(kg), kMinFactor);
    });
}

KR_CAPI float EN3_P18_7_4_2_Tabel_7_2_kp(float np) {
    return KrGuard(1.0f, [&] {
        // Chord stress of the favourable sign, or none, costs nothing. Without this exit a
        // negative np could push the formula above 1, which the clamp would then hide.
        if (np <= 0.0f) return 1.0f;
        // The reduction is quadratic: np = 0.5 gives 1 - 0.15 * 1.5 = 0.775 and np = 1 gives 0.4.
        return std::clamp(1.0f - 0.3f * np * (1.0f + np), kMinFactor, 1.0f);
    });
}

// Shares KnFactor with the function for Tables 7.11 and 7.12, so a change to the helper affects
// square and rectangular chords alike.
KR_CAPI float EN3_P18_7_5_2_1_Tabel_7_10_kn(float fN, float fBeta) {
    return KrGuard(1.0f, [&] { return KnFactor(fN, fBeta); });
}
KR_CAPI float EN3_P18_7_5_2_1_Tabel_7_11_en_7_12_kn(float fN, float fBeta) {
    return KrGuard(1.0f, [&] { return KnFactor(fN, fBeta); });
}

// Effective width for punching shear. Unlike beff it has no thickness or yield ratio, because the
// chord wall itself is what shears: b0 / t0 = 25 and bi = 100 give 40. Up to b0 / t0 = 10 the full
// width counts.
KR_CAPI float EN3_P18_7_5_2_1_Tabel_7_11_en_7_12_bep(float b0, float t0, float bi) {
    return KrGuard(0.0f, [&] { return std::min(10.0f / (b0 / t0) * bi, bi); });
}
// The supporting wall is the chord face, so b0, t0 and fy0 fill the first three arguments of
// EffBreedte.
KR_CAPI float EN3_P18_7_5_2_1_Tabel_7_11_en_7_12_beff(float b0, float t0, float fy0, float bi, float ti, float fyi) {
    return KrGuard(0.0f, [&] { return EffBreedte(b0, t0, fy0, bi, ti, fyi); });
}
// The same rule as beff, but the supporting wall belongs to the overlapped brace j. Passing chord
// values here would silently give beff instead.
KR_CAPI float EN3_P18_7_5_2_1_Tabel_7_10_en_7_21_en_7_24_beov(float bj, float tj, float fyj, float bi, float ti,
                                                               float fyi) {
    return KrGuard(0.0f, [&] { return EffBreedte(bj, tj, fyj, bi, ti, fyi); });
}

KR_CAPI float EN3_P18_7_5_2_1_Tabel_7_12_Bep_Av(float h0, float b0, float t0, float alpha) {
    // Two side walls over the full height plus a share alpha of the face at the gap. Alpha comes
    // from the function below and lies between 0 and 1.
    return KrGuard(0.0f, [&] { return (2.0f * h0 + alpha * b0) * t0; });
}

KR_CAPI float EN3_P18_7_5_2_1_Tabel_7_12_en_7_21_Bep_alpha(int16_t ePrfType, float t0, float g) {
    return KrGuard(0.0f, [&] {
        // A round brace gives the chord face no share in the shear area. Other section types go
        // through the formula.
        if (ePrfType == kRond) return 0.0f;
        // The share fades quickly as the gap grows: g = 0 gives 1, and g = 3 t0 gives 1 /
        // sqrt(13), about 0.28.
        return static_cast<float>(std::sqrt(1.0 / (1.0 + 4.0 * g * g / (3.0 * t0 * t0))));
    });
}

KR_CAPI float EN3_P18_7_5_2_1_Tabel_7_21_Bep_Av(float A0, float b0, float tw, float tf0, float r0, float alpha) {
    // Takes the flanges off the whole area and adds back the strip at the web and its root radii.
    // With A0 = 5380, b0 = 200, tf0 = 10, tw = 6.5, r0 = 18 and alpha = 0 this is 5380 - 4000 +
    // 425 = 1805. With alpha = 1 one flange stays in.
    return KrGuard(0.0f, [&] { return A0 - (2.0f - alpha) * b0 * tf0 + (tw + 2.0f * r0) * tf0; });
}

KR_CAPI float EN3_P18_7_6_Tabel_7_21_Bep_bw(float tf0, float r0, float hi, float ti, float sinThetai) {
    return KrGuard(0.0f, [&] {
        // Length of web that carries the brace force, spread through flange and root radius. The
        // second term limits it for flat braces, whose footprint hi / sin grows without bound.
        // With hi = 100, ti = 5, tf0 = 10, r0 = 18 and a right angle the first term governs: 240
        // against 290.
        return std::min(hi / sinThetai + 5.0f * (tf0 + r0), 2.0f * ti + 10.0f * (tf0 + r0));
    });
}

KR_CAPI float EN3_P18_7_6_Tabel_7_21_Bep_beff(int32_t eVerbType, float tw, float tf0, float r0, float fy0,
                                              float hi, float bi, float ti, float fyi) {
    return KrGuard(0.0f, [&] {
        float m = 0.0f;
        // The upper bound on the width depends on the joint. In a gap joint it is half the brace
        // perimeter, which is why the brace failure formulas of Table 7.21 multiply by 2; in an
        // overlap joint it is one brace width.
        if (eVerbType >= kTY && eVerbType <= kKNgap)
            m = bi + hi - 2.0f * ti;
        else if (eVerbType == kKNovl)
            m = bi;
        else
            TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown connection type");
        // After an unknown joint type m is still 0, so the width is 0 and so is a resistance built
        // on it. For a known type, tw = 6.5, r0 = 18, tf0 = 10 and equal steel give 112.5, which
        // an overlapping brace with bi = 100 cuts to 100.
        return std::min(tw + 2.0f * r0 + 7.0f * tf0 * fy0 / fyi, m);
    });
}

KR_CAPI float EN3_P18_7_5_2_1_Tabel_7_10_BenuttGrd(float Njud, float Aj, float fyjd, float Ai, float fyid) {
    // Returns a force, not a ratio: the degree of use of brace j applied to the yield force of
    // brace i. With Njud = 200000, Aj = 1000, Ai = 800 and equal steel this is 160000. The sign of
    // Njud does not matter.
    return KrGuard(0.0f, [&] { return std::fabs(Njud) / (Aj * fyjd) * (Ai * fyid); });
}
KR_CAPI float EN3_P18_7_6_Tabel_7_21_BenuttGrd(float Njud, float Aj, float fyjd, float Ai, float fyid) {
    return KrGuard(0.0f, [&] { return std::fabs(Njud) / (Aj * fyjd) * (Ai * fyid); });
}

KR_CAPI float EN3_P18_7_5_2_1_Tabel_7_11_fb(int32_t eVerbType, const STR_PROFIEL_GEG* pg, int32_t as, float fy0,
                                            float E, float sinThetai, int32_t bRandstaafOpTrek) {
    return KrGuard(0.0f, [&] {
        // A brace in tension cannot buckle the side walls, so the yield stress holds. This comes
        // before the test on pg, so the tension case works without a chord section.
        if (bRandstaafOpTrek) return fy0;
        if (!pg) return 0.0f;  // no chord section: no side-wall resistance
        const double lambda =
            3.46 * (pg->h / pg->tw - 2.0) * std::sqrt(1.0 / sinThetai) / (kPi * std::sqrt(E / fy0));
        // The buckling curve follows from the steel grade, the axis and the way the chord was
        // made. It is needed before the next line, which turns it into the input for the reduction
        // factor chi.
        const int32_t kromme = EN3_P11_6_3_1_3_h2(KRSTL_BepalingStaalsoort(fy0), as, pg->type, pg->gewalst,
                                                  pg->warm_koud, pg->keuze_fymd, pg->zware_lassen, pg->h, pg->b,
                                                  pg->tw, pg->tf);
        const float chi = EN3_P11_6_3_1_2_h1_Chi(EN3_P11_6_3_1_2_h2(kromme), static_cast<float>(lambda));
        // Joint types other than kTY get a further 0.8 and the sine. With chi = 0.6, fy0 = 355 and
        // sin = 0.866 that is about 148 instead of 213.
        return eVerbType == kTY ? chi * fy0 : 0.8f * chi * fy0 * sinThetai;
    });
}

KR_CAPI int32_t EN3_P18_7_6_Tabel_7_21_IsToetsBraceFailureNodig(float b0, float tf, int16_t /*ePrfType*/, float d1,
                                                                float d2, float g, float beta) {
    // The value handed to KrGuard is 1, the answer that demands the check.
    return KrGuard(1, [&] {
        const float gamma = b0 / (2.0f * tf);
        const float verh = d1 / d2;
        // The check may be skipped only if all conditions hold together. With b0 = 200 and tf = 10
        // gamma is 10, so beta may reach 0.7; at beta = 0.5 the gap may be at most 6 tf = 60. A
        // NaN fails a comparison and so leads to the check being required.
        const bool vrij = g / tf <= 20.0f - 28.0f * beta && beta <= 1.0f - 0.03f * gamma && verh >= 0.75f &&
                          verh <= 1.33f;
        return vrij ? 0 : 1;
    });
}

// ---- Table 7.2 ----

KR_CAPI void EN3_P18_7_4_2_Tabel_7_2_TY_ChordFaceFailure(float t0, float sinThetai, float fy0, float GammaM5,
                                                         float gamma, float beta, float kp, float* N,
                                                         int32_t* criterium, int32_t* formule) {
    KrGuardVoid([&] {
        // The chord face yields, so the resistance grows with t0 squared and with beta squared.
        // With gamma = 10, beta = 0.5, fy0 = 355, t0 = 8, a right angle and the other factors 1
        // this is 1.585 * 6.35 * 22720, about 229 kN.
        const double v =
            std::pow(gamma, 0.2) * kp * fy0 * t0 * t0 / sinThetai * (2.8 + 14.2 * beta * beta) / GammaM5;
        Cap(v, BEZWCRIT_CHORD_FACE, 44611, N, criterium, formule);
    });
}

KR_CAPI void EN3_P18_7_4_2_Tabel_7_2_X_ChordFaceFailure(float t0, float sinThetai, float fy0, float GammaM5,
                                                        float beta, float kp, float* N, int32_t* criterium,
                                                        int32_t* formule) {
    KrGuardVoid([&] {
        // For beta from 0 to 1 the denominator runs from 1 to 0.19, so the factor climbs from 5.2
        // to about 27.4 without a singularity.
        const double v = kp * fy0 * t0 * t0 / sinThetai * 5.2 / (1.0 - 0.81 * beta) / GammaM5;
        Cap(v, BEZWCRIT_CHORD_FACE, 44612, N, criterium, formule);
    });
}

namespace {
double KN_ChordFace(float d0, float t0, float d1, float sin, float fy0, float GammaM5, float kg, float kp) {
    // The diameter ratio is that of brace 1 for both braces; only the sine distinguishes them. The
    // two exported variants below share this and differ in their formula code.
    return kg * kp * fy0 * t0 * t0 / sin * (1.8 + 10.2 * d1 / d0) / GammaM5;
}
}  // namespace

KR_CAPI void EN3_P18_7_4_2_Tabel_7_2_KN_ChordFaceFailure_geval1(float d0, float t0, float d1, float sinThetai,
                                                                float fy0, float GammaM5, float kg, float kp,
                                                                float* N, int32_t* criterium, int32_t* formule) {
    KrGuardVoid([&] {
        Cap(KN_ChordFace(d0, t0, d1, sinThetai, fy0, GammaM5, kg, kp), BEZWCRIT_CHORD_FACE, 44613, N, criterium,
            formule);
    });
}

KR_CAPI void EN3_P18_7_4_2_Tabel_7_2_KN_ChordFaceFailure_geval2(float d0, float t0, float d1, float sinThetai,
                                                                float fy0, float GammaM5, float kg, float kp,
                                                                float* N, int32_t* criterium, int32_t* formule) {
    KrGuardVoid([&] {
        Cap(KN_ChordFace(d0, t0, d1, sinThetai, fy0, GammaM5, kg, kp), BEZWCRIT_CHORD_FACE, 44614, N, criterium,
            formule);
    });
}

KR_CAPI void EN3_P18_7_4_2_Tabel_7_2_KN_ChordFaceFailure_geval1_via_Tabel_7_6(float d0, float t0, float dSom,
                                                                              float sinThetai, float fy0,
                                                                              float GammaM5, float kg, float kp,
                                                                              float* N, int32_t* criterium,
                                                                              int32_t* formule) {
    KrGuardVoid([&] {
        // The mean of three brace diameters takes the place of d1. With three equal braces dSom /
        // (3 d0) is d1 / d0, and the outcome matches KN_ChordFace.
        const double v = kg * kp * fy0 * t0 * t0 / sinThetai * (1.8 + 10.2 * dSom / (3.0 * d0)) / GammaM5;
        Cap(v, BEZWCRIT_CHORD_FACE_3_STAVEN, 44661, N, criterium, formule);
    });
}

KR_CAPI void EN3_P18_7_4_2_Tabel_7_2_PunchingShear(float d0, float t0, float di, float sinThetai, float fy0,
                                                   float GammaM5, float* N, int32_t* criterium, int32_t* formule) {
    KrGuardVoid([&] {
        double v = kNvt;
        // The brace can only punch out a piece of chord wall if it fits between the inner faces:
        // with d0 = 200 and t0 = 8 up to 184. A wider brace leaves kNvt, so this mode never
        // governs.
        if (di <= d0 - 2.0f * t0)
            v = fy0 / kWortel3 * t0 * kPi * di * (1.0 + sinThetai) / (2.0 * sinThetai * sinThetai) / GammaM5;
        Cap(v, BEZWCRIT_PUNCHING_SHEAR, 44615, N, criterium, formule);
    });
}

EN3_P18_7_Tabel_7_5_Momenten EN3_P18_7_4_2_Tabel_7_5(float d0, float t0, float d1, float sinTheta1, float fy0,
                                                     float GammaM5, float beta, float gamma, float kp) {
    // Without an angle, a factor or a ratio to work with the joint resists nothing (never 1e15).
    EN3_P18_7_Tabel_7_5_Momenten m{0, 0, 0, 0};
    // This exit must precede the assignment of kNvt below, or unusable input would come out as
    // unlimited punching resistance. The negated comparisons catch NaN as well.
    if (!(sinTheta1 > 0) || !(GammaM5 > 0) || !(gamma > 0)) return m;
    m.MipPons = m.MopPons = kNvt;
    // Common part of both chord face moments. The factor d1 turns the force into a moment.
    const double vlak = double(kp) * fy0 * t0 * t0 * d1 / sinTheta1 / GammaM5;
    m.MipVlak = 4.85 * vlak * std::sqrt(double(gamma)) * beta;
    // The guard keeps the denominator positive. From beta of about 1.23 the formula has no meaning
    // and the resistance becomes 0.
    m.MopVlak = 0.81 * beta < 1.0 ? vlak * 2.7 / (1.0 - 0.81 * beta) : 0.0;
    // The same fit condition as for axial punching shear. If it fails, both punching moments stay
    // at kNvt and the chord face values govern.
    if (d1 <= d0 - 2.0f * t0) {
        const double pons = double(fy0) * t0 * d1 * d1 / (4.0 * sinTheta1 * sinTheta1) / kWortel3 / GammaM5;
        m.MipPons = pons * (1.0 + 3.0 * sinTheta1);
        m.MopPons = pons * (3.0 + sinTheta1);
    }
    return m;
}

// ---- Tables 7.10 to 7.15 ----

KR_CAPI void EN3_P18_7_5_2_1_Tabel_7_10_TYX_ChordFaceFailure(float t0, float sinThetai, float fy0, float GammaM5,
                                                             float beta, float kn, int32_t bIsRondeBuis, float* N,
                                                             int32_t* criterium, int32_t* formule) {
    KrGuardVoid([&] {
        // Yield line model in which beta must stay below 1, since 1 - beta divides and stands
        // under the root. With beta = 0.5 and a right angle the factor on kn fy0 t0^2 is (1 +
        // 2.83) / 0.5, about 7.66.
        const double v = kn * fy0 * t0 * t0 / ((1.0 - beta) * sinThetai) *
                         (2.0 * beta / sinThetai + 4.0 * std::sqrt(1.0 - beta)) / GammaM5;
        Cap(Rond(v, bIsRondeBuis), BEZWCRIT_CHORD_FACE, 44621, N, criterium, formule);
    });
}

KR_CAPI void EN3_P18_7_5_2_1_Tabel_7_10_KNgap_ChordFaceFailure(float b0, float t0, float b1, float b2,
                                                               float sinThetai, float fy0, float GammaM5,
                                                               float gamma, float kn, int32_t bIsRondeBuis, float* N,
                                                               int32_t* criterium, int32_t* formule) {
    KrGuardVoid([&] {
        const double v =
            8.9 * std::sqrt(gamma) * kn * fy0 * t0 * t0 / sinThetai * (b1 + b2) / (2.0 * b0) / GammaM5;
        Cap(Rond(v, bIsRondeBuis), BEZWCRIT_CHORD_FACE, 44622, N, criterium, formule);
    });
}

KR_CAPI void EN3_P18_7_5_2_1_Tabel_7_10_KNovl_BraceFailure_25_50(float hi, float ti, float beff, float beov,
                                                                 float LambdaOv, float fyi, float GammaM5,
                                                                 int32_t bIsRondeBuis, float* N, int32_t* criterium,
                                                                 int32_t* formule) {
    KrGuardVoid([&] {
        // The caller chooses among the three overlap variants; LambdaOv is not checked against the
        // range here.
        Cap(Rond(BraceFailure_25_50(hi, ti, beff, beov, LambdaOv, fyi, GammaM5), bIsRondeBuis),
            BEZWCRIT_BRACE_FAILURE, 44623, N, criterium, formule);
    });
}

KR_CAPI void EN3_P18_7_5_2_1_Tabel_7_10_KNovl_BraceFailure_50_80(float hi, float ti, float beff, float beov,
                                                                 float fyi, float GammaM5, int32_t bIsRondeBuis,
                                                                 float* N, int32_t* criterium, int32_t* formule) {
    KrGuardVoid([&] {
        Cap(Rond(BraceFailure_50_80(hi, ti, beff, beov, fyi, GammaM5), bIsRondeBuis), BEZWCRIT_BRACE_FAILURE, 44624,
            N, criterium, formule);
    });
}

KR_CAPI void EN3_P18_7_5_2_1_Tabel_7_10_KNovl_BraceFailure_80_100(float hi, float bi, float ti, float beov,
                                                                  float fyi, float GammaM5, int32_t bIsRondeBuis,
                                                                  float* N, int32_t* criterium, int32_t* formule) {
    KrGuardVoid([&] {
        Cap(Rond(BraceFailure_80_100(hi, bi, ti, beov, fyi, GammaM5), bIsRondeBuis), BEZWCRIT_BRACE_FAILURE, 44625,
            N, criterium, formule);
    });
}

KR_CAPI void EN3_P18_7_5_2_1_Tabel_7_11_TYX_ChordFaceFailure_beta_max_0_85(float t0, float sinThetai, float fy0,
                                                                           float GammaM5, float beta, float kn,
                                                                           float eta, int32_t bIsRondeBuis,
                                                                           float* N, int32_t* criterium,
                                                                           int32_t* formule) {
    KrGuardVoid([&] {
        // As for the square chord, but the first term uses eta, the brace depth ratio, because
        // depth and width may differ. With eta equal to beta the two formulas agree. Beta is not
        // tested against 0.85 here.
        const double v = kn * fy0 * t0 * t0 / ((1.0 - beta) * sinThetai) *
                         (2.0 * eta / sinThetai + 4.0 * std::sqrt(1.0 - beta)) / GammaM5;
        Cap(Rond(v, bIsRondeBuis), BEZWCRIT_CHORD_FACE, 44631, N, criterium, formule);
    });
}

KR_CAPI void EN3_P18_7_5_2_1_Tabel_7_11_TYX_ChordSideWallBuckling_beta_1_00(float t0, float fb, float GammaM5,
                                                                            float sinThetai, float hi,
                                                                            int32_t bIsRondeBuis, float* N,
                                                                            int32_t* criterium, int32_t* formule) {
    KrGuardVoid([&] {
        // The walls carry over the footprint of the brace plus a spread of 10 t0 in total. With fb
        // = 200, t0 = 8, hi = 100 and a right angle that is 200 * 8 * 280 = 448000 N. The buckling
        // reduction is already in fb, so it must not be applied again.
        const double v = fb * t0 / sinThetai * (2.0 * hi / sinThetai + 10.0 * t0) / GammaM5;
        Cap(Rond(v, bIsRondeBuis), BEZWCRIT_SIDE_WALL_BUCKLING, 44632, N, criterium, formule);
    });
}

KR_CAPI void EN3_P18_7_5_2_1_Tabel_7_11_TYX_BraceFailure(float hi, float ti, float beff, float fyi, float GammaM5,
                                                         float /*ongebruikt*/, int32_t bIsRondeBuis, float* N,
                                                         int32_t* criterium, int32_t* formule) {
    KrGuardVoid([&] {
        // Both transverse walls land on the chord face, so both count with beff only; the side
        // walls count in full.
        const double v = fyi * ti * (2.0 * hi - 4.0 * ti + 2.0 * beff) / GammaM5;
        Cap(Rond(v, bIsRondeBuis), BEZWCRIT_BRACE_FAILURE, 44633, N, criterium, formule);
    });
}

KR_CAPI void EN3_P18_7_5_2_1_Tabel_7_11_TYX_PunchingShear(float t0, float fy0, float GammaM5, float sinThetai,
                                                          float hi, float bep, float /*ongebruikt1*/,
                                                          float /*ongebruikt2*/, float* N, int32_t* criterium,
                                                          int32_t* formule) {
    KrGuardVoid([&] {
        // The sheared perimeter is two sides of hi / sin and two of the reduced width bep. Here
        // fy0 / sqrt(3) is the shear yield stress.
        const double v = fy0 * t0 / (kWortel3 * sinThetai) * (2.0 * hi / sinThetai + 2.0 * bep) / GammaM5;
        Cap(v, BEZWCRIT_PUNCHING_SHEAR, 44634, N, criterium, formule);
    });
}

KR_CAPI void EN3_P18_7_5_2_1_Tabel_7_12_KNgap_ChordFaceFailure(float b0, float t0, float h1, float h2, float b1,
                                                               float b2, float sinThetai, float fy0, float GammaM5,
                                                               float gamma, float kn, int32_t bIsRondeBuis, float* N,
                                                               int32_t* criterium, int32_t* formule) {
    KrGuardVoid([&] {
        // Depths and widths are averaged over four sides. For square braces, h = b, the result
        // equals that of the Table 7.10 formula.
        const double v = 8.9 * kn * fy0 * t0 * t0 * std::sqrt(gamma) / sinThetai * (b1 + b2 + h1 + h2) /
                         (4.0 * b0) / GammaM5;
        Cap(Rond(v, bIsRondeBuis), BEZWCRIT_CHORD_FACE, 44640, N, criterium, formule);
    });
}

KR_CAPI void EN3_P18_7_5_2_1_Tabel_7_12_KNgap_ChordShear_brace(float fy0, float Av, float GammaM5, float sinThetai,
                                                               float* N, int32_t* criterium, int32_t* formule) {
    KrGuardVoid([&] {
        // Converts the chord shear resistance in the gap to a force along the brace, hence the
        // division by the sine.
        Cap(fy0 * Av / (kWortel3 * sinThetai) / GammaM5, BEZWCRIT_CHORD_SHEAR, 44641, N, criterium, formule);
    });
}

KR_CAPI void EN3_P18_7_5_2_1_Tabel_7_12_KNgap_ChordShear_chord(float A0, float Av, float fy0, float GammaM5,
                                                               float VEd, float VplRd, float* N, int32_t* criterium,
                                                               int32_t* formule) {
    KrGuardVoid([&] {
        // Gives the axial resistance left in the chord itself, not a brace force, so it must be
        // compared with the chord force in the gap.
        Cap(ChordShearChord(A0, Av, fy0, GammaM5, VEd, VplRd), BEZWCRIT_CHORD_SHEAR, 44642, N, criterium, formule);
    });
}

KR_CAPI void EN3_P18_7_5_2_1_Tabel_7_12_KNgap_BraceFailure(float hi, float bi, float ti, float beff, float fyi,
                                                           float GammaM5, int32_t bIsRondeBuis, float* N,
                                                           int32_t* criterium, int32_t* formule) {
    KrGuardVoid([&] {
        // Next to the gap one transverse wall counts with its full width bi and the other with
        // beff, where the T, Y and X formula has beff twice.
        const double v = fyi * ti * (2.0 * hi - 4.0 * ti + bi + beff) / GammaM5;
        Cap(Rond(v, bIsRondeBuis), BEZWCRIT_BRACE_FAILURE, 44643, N, criterium, formule);
    });
}

KR_CAPI void EN3_P18_7_5_2_1_Tabel_7_12_PunchingShear(float t0, float fy0, float GammaM5, float sinThetai, float hi,
                                                      float bi, float bep, float beta, float gamma, float* N,
                                                      int32_t* criterium, int32_t* formule) {
    KrGuardVoid([&] {
        double v = kNvt;
        // The same fit condition as di <= d0 - 2 t0, written in ratios. With gamma = b0 / (2 t0),
        // b0 = 200 and t0 = 8 give 12.5 and a limit of 0.92, again 184.
        if (beta <= 1.0f - 1.0f / gamma)
            v = fy0 * t0 / (kWortel3 * sinThetai) * (2.0 * hi / sinThetai + bi + bep) / GammaM5;
        Cap(v, BEZWCRIT_PUNCHING_SHEAR, 44644, N, criterium, formule);
    });
}

KR_CAPI void EN3_P18_7_5_2_1_Tabel_7_12_KNgap_ChordFaceFailure_via_Tabel_7_15(float b0, float t0, float Bsom,
                                                                              float Hsom, float sintheta, float fy0,
                                                                              float GammaM5, float gamma, float kn,
                                                                              float* N, int32_t* criterium,
                                                                              int32_t* formule) {
    KrGuardVoid([&] {
        const double v =
            8.9 * kn * fy0 * t0 * t0 * std::sqrt(gamma) / sintheta * (Bsom + Hsom) / (6.0 * b0) / GammaM5;
        Cap(v, BEZWCRIT_CHORD_FACE_3_STAVEN, 44662, N, criterium, formule);
    });
}

KR_CAPI double EN3_P18_7_5_2_1_Tabel_7_13_ChordFaceFailure(double kn, float fy0, float t0, float h1, float b0,
                                                           float t1, float GammaM5) {
    return KrGuard(0.0, [&] {
        // t1 / b0 takes the place of beta, so r stays positive only while t1 is smaller than b0.
        // With t1 = 10, b0 = 200 and h1 = 200 r is 0.95 and the factor on kn fy0 t0^2 is 5.90 /
        // 0.95, about 6.2.
        const double r = 1.0 - t1 / static_cast<double>(b0);
        return kn * fy0 * t0 * t0 / r * (2.0 * h1 / b0 + 4.0 * std::sqrt(r)) / GammaM5;
    });
}

// ---- Table 7.21 ----

KR_CAPI void EN3_P18_7_6_Tabel_7_21_TYX_ChordWebYielding(float fy0, float tw, float bw, float GammaM5,
                                                         float sinThetai, float* N, int32_t* criterium,
                                                         int32_t* formule) {
    KrGuardVoid([&] {
        // The force normal to the chord passes through a strip bw of the web. With fy0 = 355, tw =
        // 6.5, bw = 240 and a right angle this is 553800 N.
        Cap(fy0 * tw * bw / sinThetai / GammaM5, BEZWCRIT_CHORD_WEB_YIELDING, 44651, N, criterium, formule);
    });
}

KR_CAPI void EN3_P18_7_6_Tabel_7_21_TYX_BraceFailure(float fyi, float ti, float peff, float GammaM5, float* N,
                                                     int32_t* criterium, int32_t* formule) {
    // The width peff covers half the brace, so the factor 2 completes the perimeter. Using a full
    // perimeter for peff would double the resistance.
    KrGuardVoid([&] { Cap(2.0 * fyi * ti * peff / GammaM5, BEZWCRIT_BRACE_FAILURE, 44652, N, criterium, formule); });
}

KR_CAPI void EN3_P18_7_6_Tabel_7_21_KNgap_ChordWebStability(float fy0, float tw, float bw, float GammaM5,
                                                            float sinThetai, float* N, int32_t* criterium,
                                                            int32_t* formule) {
    KrGuardVoid([&] {
        // Numerically the same as web yielding; only the criterion and formula code tell the two
        // apart in the output.
        Cap(fy0 * tw * bw / sinThetai / GammaM5, BEZWCRIT_CHORD_WEB_STABILITY, 44653, N, criterium, formule);
    });
}

KR_CAPI void EN3_P18_7_6_Tabel_7_21_KNgap_BraceFailure(float fyi, float ti, float peff, float GammaM5, float* N,
                                                       int32_t* criterium, int32_t* formule) {
    KrGuardVoid([&] { Cap(2.0 * fyi * ti * peff / GammaM5, BEZWCRIT_BRACE_FAILURE, 44654, N, criterium, formule); });
}

KR_CAPI void EN3_P18_7_6_Tabel_7_21_KNgap_ChordShear_brace(float fy0, float Av, float GammaM5, float sinThetai,
                                                           float* N, int32_t* criterium, int32_t* formule) {
    KrGuardVoid([&] {
        Cap(fy0 * Av / (kWortel3 * sinThetai) / GammaM5, BEZWCRIT_CHORD_SHEAR, 44655, N, criterium, formule);
    });
}

KR_CAPI void EN3_P18_7_6_Tabel_7_21_KNgap_ChordShear_chord(float A0, float Av, float fy0, float GammaM5, float VEd,
                                                           float VplRd, float* N, int32_t* criterium,
                                                           int32_t* formule) {
    KrGuardVoid([&] {
        // Shares ChordShearChord with Table 7.12. Only the shear area differs, as Av must come
        // from the I-section formula for Table 7.21.
        Cap(ChordShearChord(A0, Av, fy0, GammaM5, VEd, VplRd), BEZWCRIT_CHORD_SHEAR, 44656, N, criterium, formule);
    });
}

KR_CAPI void EN3_P18_7_6_Tabel_7_21_KNovl_BraceFailure_25_50(float hi, float ti, float beff, float beov,
                                                             float LambdaOv, float fyi, float GammaM5,
                                                             int32_t bIsRondeBuis, float* N, int32_t* criterium,
                                                             int32_t* formule) {
    KrGuardVoid([&] {
        Cap(Rond(BraceFailure_25_50(hi, ti, beff, beov, LambdaOv, fyi, GammaM5), bIsRondeBuis),
            BEZWCRIT_BRACE_FAILURE, 44657, N, criterium, formule);
    });
}

KR_CAPI void EN3_P18_7_6_Tabel_7_21_KNovl_BraceFailure_50_80(float hi, float ti, float beff, float beov, float fyi,
                                                             float GammaM5, int32_t bIsRondeBuis, float* N,
                                                             int32_t* criterium, int32_t* formule) {
    KrGuardVoid([&] {
        Cap(Rond(BraceFailure_50_80(hi, ti, beff, beov, fyi, GammaM5), bIsRondeBuis), BEZWCRIT_BRACE_FAILURE, 44658,
            N, criterium, formule);
    });
}

KR_CAPI void EN3_P18_7_6_Tabel_7_21_KNovl_BraceFailure_80_100(float hi, float bi, float ti, float beov, float fyi,
                                                              float GammaM5, int32_t bIsRondeBuis, float* N,
                                                              int32_t* criterium, int32_t* formule) {
    KrGuardVoid([&] {
        Cap(Rond(BraceFailure_80_100(hi, bi, ti, beov, fyi, GammaM5), bIsRondeBuis), BEZWCRIT_BRACE_FAILURE, 44659,
            N, criterium, formule);
    });
}

// ---- ranges of validity ----

KR_CAPI void EN3_P18_7_5_2_1_Tabel_7_8_RHS_Range(int32_t eVerbType, int32_t bVerborgenNaadGelast, int32_t grootheid,
                                                 int32_t rij, int32_t soort, int16_t ePrfTypeWandstaaf, float b0,
                                                 float t0, float beta, float* ondergrens, float* bovengrens,
                                                 int32_t* bKlasse, int32_t* iArt) {
    KrGuardVoid([&] {
        // Every output starts at "no limit", so that a line that sets nothing leaves no stale value.
        GeenGrenzen(ondergrens, bovengrens, bKlasse, iArt, ART_TABEL_7_8);
        // The row, the joint type and the brace shape must agree below. A mismatch is not an error
        // but leaves the range open.
        const bool rond = ePrfTypeWandstaaf == kRond;
        const bool ty_x = eVerbType == kTY || eVerbType == kX;
        switch (grootheid) {
            case 1:
                if (rij == 1 && !rond && ty_x) {
                    if (ondergrens) *ondergrens = 0.25f;
                } else if (rij == 2 && !rond && eVerbType == kKNgap) {
                    if (ondergrens && soort == 1) *ondergrens = 0.35f;
                    // This limit depends on the chord slenderness: b0 / t0 = 30 gives 0.4. It
                    // exceeds the fixed 0.35 of kind 1 from b0 / t0 = 25, so the caller has to
                    // test both kinds.
                    if (ondergrens && soort == 2) *ondergrens = 0.1f + 0.01f * b0 / t0;
                } else if (rij == 3 && !rond && eVerbType == kKNovl) {
                    if (ondergrens) *ondergrens = 0.25f;
                } else if (rij == 4 && rond) {
                    Grenzen(ondergrens, bovengrens, 0.4f, 0.8f);
                }
                break;
            case 2:
                if (rij == 1 && !rond && (ty_x || eVerbType == kKNgap)) {
                    // Slenderness limit and section class are separate requirements on the same
                    // row, told apart by soort.
                    if (soort == 1 && bovengrens) *bovengrens = 35.0f;
                    if (soort == 2) Klasse(bovengrens, bKlasse, 2);
                } else if ((rij == 2 && !rond && eVerbType == kKNovl) || (rij == 3 && rond)) {
                    Klasse(bovengrens, bKlasse, 1);
                }
                break;
            case 3:
                if (rij == 1 && !rond && bovengrens) *bovengrens = 35.0f;
                if (rij == 2 && rond && bovengrens) *bovengrens = 50.0f;
                break;
            case 4: Grenzen(ondergrens, bovengrens, 0.5f, 2.0f); break;
            case 5:
                if ((rij == 1 && ty_x) || (rij == 2 && eVerbType == kKNgap)) {
                    if (soort == 1 && bovengrens) *bovengrens = 35.0f;
                    if (soort == 2) Klasse(bovengrens, bKlasse, 2);
                } else if (rij == 3 && eVerbType == kKNovl) {
                    Klasse(bovengrens, bKlasse, 2);
                }
                break;
            case 6:
                if (rij == 2 && soort == 1 && eVerbType == kKNgap)
                    Grenzen(ondergrens, bovengrens, 0.5f * (1.0f - beta), 1.5f * (1.0f - beta));
                else if (rij == 3 && soort == 1 && eVerbType == kKNovl)
                    Grenzen(ondergrens, bovengrens, EN3_P18_7_1_2_h6_Bep_MinOvlPerc(),
                            EN3_P18_7_1_2_h6_Bep_MaxOvlPerc(bVerborgenNaadGelast));
                else if (rij == 3 && soort != 1 && bovengrens)
                    *bovengrens = 0.75f;
                break;
            default: break;
        }
    });
}

KR_CAPI void EN3_P18_7_5_2_1_Tabel_7_9_SHS_Range(int32_t eVerbType, int32_t grootheid, int16_t ePrfTypeWandstaaf,
                                                 float /*ongebruikt*/, float* ondergrens, float* bovengrens,
                                                 int32_t* iArt) {
    KrGuardVoid([&] {
        GeenGrenzen(ondergrens, bovengrens, nullptr, iArt, ART_TABEL_7_9);
        const bool ty_x = eVerbType == kTY || eVerbType == kX;
        // Only quantities 1 and 2 depend on the brace shape. An unknown shape returns after the
        // reset above, so the outputs read as no limits and the warning is the only sign.
        if ((grootheid == 1 || grootheid == 2) && ePrfTypeWandstaaf != kRond && ePrfTypeWandstaaf != kRechthoekig) {
            TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown section type");
            return;
        }
        if (grootheid == 1) {
            // The upper limit of 0.85 holds only for rectangular braces on T, Y and X joints; the
            // gap limits on the next line hold for both shapes.
            if (ePrfTypeWandstaaf == kRechthoekig && ty_x && bovengrens) *bovengrens = 0.85f;
            if (eVerbType == kKNgap) Grenzen(ondergrens, bovengrens, 0.6f, 1.3f);
        } else if (grootheid == 2) {
            if (ty_x && ondergrens) *ondergrens = 10.0f;
            if (eVerbType == kKNgap && ondergrens) *ondergrens = 15.0f;
        } else if (grootheid == 3) {
            // Lower and upper bound coincide, so the quantity must be exactly 1: the section has
            // to be square.
            Grenzen(ondergrens, bovengrens, 1.0f, 1.0f);
        }
    });
}

KR_CAPI void EN3_P18_7_6_Tabel_7_20_H_I_Range(int32_t eVerbType, int32_t bIsRondeBuis, int32_t bVerborgenNaadGelast,
                                              int32_t grootheid, int32_t rij, float* ondergrens, float* bovengrens,
                                              int32_t* bKlasse, int32_t* iArt) {
    KrGuardVoid([&] {
        GeenGrenzen(ondergrens, bovengrens, bKlasse, iArt, ART_TABEL_7_20);
        // Unlike rows that test one type, the chord web rows apply to all four joint types. This
        // keeps an unknown code from receiving a limit.
        const bool bekend = eVerbType == kTY || eVerbType == kX || eVerbType == kKNgap || eVerbType == kKNovl;
        switch (grootheid) {
            case 0:
                if (eVerbType == kKNovl)
                    Grenzen(ondergrens, bovengrens, EN3_P18_7_1_2_h6_Bep_MinOvlPerc(),
                            EN3_P18_7_1_2_h6_Bep_MaxOvlPerc(bVerborgenNaadGelast));
                break;
            case 1:
                // X joints need a class 1 web, the other types class 2.
                if (rij == 1 && bekend) Klasse(bovengrens, bKlasse, eVerbType == kX ? 1 : 2);
                if (rij == 2 && bekend && bovengrens) *bovengrens = 400.0f;
                break;
            case 2:
                if (rij == 1) Klasse(bovengrens, bKlasse, 2);
                if ((rij == 2 || rij == 3) && !bIsRondeBuis && bovengrens) *bovengrens = 35.0f;
                if (rij == 4 && bIsRondeBuis && bovengrens) *bovengrens = 50.0f;
                break;
            case 3:
                if ((rij == 1 || rij == 2) && !bIsRondeBuis && bovengrens) *bovengrens = 35.0f;
                if (rij == 3 && bIsRondeBuis && bovengrens) *bovengrens = 50.0f;
                break;
            case 4:
                // For T, Y and gap joints the ratio is pinned to 1, whereas X and overlap joints
                // accept 0.5 to 2. The two conditions exclude each other, so their order is free.
                if (eVerbType == kTY || eVerbType == kKNgap) Grenzen(ondergrens, bovengrens, 1.0f, 1.0f);
                if (eVerbType == kX || eVerbType == kKNovl) Grenzen(ondergrens, bovengrens, 0.5f, 2.0f);
                break;
            // Holds for all rows and joint types, so neither is tested here.
            case 5: Klasse(bovengrens, bKlasse, 2); break;
            case 6:
                if (eVerbType == kKNovl && ondergrens) *ondergrens = 0.75f;
                break;
            default: break;
        }
    });
}
