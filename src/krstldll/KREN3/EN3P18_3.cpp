/*
 * Bolt resistances, hole distances, block tearing and the net section of bolted angles are
 * computed here, mostly one formula per function. One larger function chains the bolt formulas: it
 * sorts the distances by load direction, derives the factors, and feeds them into shear, bearing,
 * tension and punching. Block tearing works likewise, with a combined check that calls the
 * concentric and the eccentric case and joins their unity checks. Results leave through pointers,
 * most of them written by a helper that skips null, so a caller can leave out such outputs. A
 * unity check that cannot be formed is reported as 999.
 */
#include "EN3P18_3.h"

#include <algorithm>
#include <cmath>

#include "NA3.h"
#include "StlNumeriek.h"
#include "kr_guard.h"
#include "krutl.h"

namespace {

// Stands for "no limit" and reaches the caller as an ordinary number in the maximum distances.
constexpr float kGeenGrens = 9999.0f;
constexpr double kWortel3 = 1.7320508075688772;
constexpr float kZesTiendePi = 1.8849555921538759f;  // 0.6 pi

// Grades and diameters arrive as floats, so they are matched within 0.01 instead of exactly.
bool Gelijk(float a, float b) { return std::fabs(a - b) < 0.01f; }

// Table 3.4: alpha_v of the thread by grade, in the order the grades are searched.
struct AlphaV {
    float klasse, alpha_v;
};
constexpr AlphaV kAlphaV[] = {{4.6f, 0.6f}, {5.6f, 0.6f}, {8.8f, 0.6f}, {4.8f, 0.5f},
                              {5.8f, 0.5f}, {6.8f, 0.5f}, {10.9f, 0.5f}};

// 3.6.1(5): the grades whose resistances are reduced for 2 mm clearance.
bool IsKlasseMetGatspelingReductie(float klasse) {
    // Grades 4.6 and 5.6 are absent on purpose of the rule: for them the clearance factor stays 1.
    for (float k : {4.8f, 5.8f, 6.8f, 8.8f, 10.9f})
        if (Gelijk(klasse, k)) return true;
    return false;
}

// M12 and M14 in holes with 2 mm clearance.
bool IsM12ofM14MetGatspeling(float d, float d0) {
    // The bound 1.99 lets a clearance of 2 pass despite float rounding: a 12 mm bolt qualifies in
    // a 14 mm hole, not in a 13 mm one.
    return (Gelijk(d, 12.0f) || Gelijk(d, 14.0f)) && d0 - d > 1.99f;
}

void Zet(float* p, float v) {
    if (p) *p = v;
}
void Zet(int32_t* p, int32_t v) {
    if (p) *p = v;
}

// Formulas 3.9 and 3.10 share the guards; f is 1 or 0.5.
void BlokScheuren(double f, float fu, float GammaM2, float Ant, float fy, float GammaM0, float Anv, float Vsd,
                  float* Veff, float* uc) {
    double V = 0.0;
    // With a partial factor near zero V stays 0, and the unity check below becomes 999 instead of
    // the result of a division by zero. A negative V, from net areas below zero, also ends at 999.
    if (GammaM2 > 0.001f && GammaM0 > 0.001f) V = f * fu * Ant / GammaM2 + fy * Anv / (kWortel3 * GammaM0);
    const float Vf = static_cast<float>(V);
    Zet(Veff, Vf);
    Zet(uc, Vf > 0.001f ? std::fabs(Vsd / Vf) : 999.0f);
}

// The three angle formulas share one criterion code; only the formula code tells the caller which
// of them was used.
void HoekstaalNetto(double Nu, float* Ntud, int32_t* criterium, int32_t* formule, int32_t frm) {
    Zet(Ntud, static_cast<float>(Nu));
    Zet(criterium, BEZWCRIT_NETTO_DOORSNEDE_HOEKSTAAL);
    Zet(formule, frm);
}

}  // namespace

KR_CAPI float EN3_P18_1_5_h5_Bep_n_of_np(float Sigma0Ed, float fy0, float GammaM5) {
    return KrGuard(0.0f, [&] {
        // The minus sign makes compression, a negative Sigma0Ed, give a positive n: -100 with fy0
        // = 235 and GammaM5 = 1 gives 0.426. A stress of 0 yields minus zero at this point.
        float n = -Sigma0Ed / fy0 / GammaM5;
        KRUTL_fZetMinNulOpNul(&n);
        return n;
    });
}

KR_CAPI int32_t EN3_P18_3_1_1_h3(float BoutSterkteKlasse, float* f_y_b_rep, float* f_t_b_rep) {
    return KrGuard(0, [&] { return NA3_P18_3_1_1_h3(BoutSterkteKlasse, f_y_b_rep, f_t_b_rep); });
}

// The minimum distances depend on the hole only: d_g_nom = 18 gives 21.6 for e1 and e2, 39.6 for
// s1 and 43.2 for s2. The maxima depend on plate thickness, exposure and whether the plate is
// compressed.
KR_CAPI void EN3_P18_3_5_h1_Tabel_3_3(float d_g_nom, float t, int32_t MilieuCorrosief, int32_t DrukTrek,
                                      int32_t /*BuitensteBoutrij*/, float /*e1plooi*/, float e2plooi, float s1plooi,
                                      float /*s2plooi*/, float* e1min, float* e1max, float* e2min, float* e2max,
                                      float* s1min, float* s1max, float* s2min, float* s2max) {
    KrGuardVoid([&] {
        const bool blootgesteld = MilieuCorrosief == 1;
        const bool druk = DrukTrek == 1;
        const float eMax = std::min(blootgesteld ? 4.0f * t + 40.0f : kGeenGrens, kGeenGrens);
        // The thickness governs up to t = 14.3: t = 10 gives 140, t = 15 gives 200. This limit
        // always applies to s2, but to s1 only in compression or exposure.
        const float pMax = std::min(14.0f * t, 200.0f);
        float e2 = eMax;
        float s1 = std::min(druk || blootgesteld ? pMax : kGeenGrens, kGeenGrens);
        // The local-buckling limits of the caller count only for a compressed plate and can only
        // tighten the maxima, so their values are irrelevant in tension.
        if (druk) {
            e2 = std::min(e2, e2plooi);
            s1 = std::min(s1, s1plooi);
        }
        Zet(e1min, 1.2f * d_g_nom);
        Zet(e1max, eMax);
        Zet(e2min, 1.2f * d_g_nom);
        Zet(e2max, e2);
        Zet(s1min, 2.2f * d_g_nom);
        Zet(s1max, s1);
        Zet(s2min, 2.4f * d_g_nom);
        Zet(s2max, pMax);
    });
}

// Through the shank the answer is 0.6 whatever the grade. Through the thread an unlisted grade
// gives 0, which makes the shear resistance 0 as well.
KR_CAPI float EN3_P18_3_6_1_h1_Tabel_3_4_alpha_v(float BoutSterkteKlasse, int32_t bIsSteeldoorsnede) {
    return KrGuard(0.0f, [&] {
        if (bIsSteeldoorsnede) return 0.6f;
        float fyb = 0.0f, fub = 0.0f;
        NA3_P18_3_1_1_h3(BoutSterkteKlasse, &fyb, &fub);  // for its code-variant report only
        for (const AlphaV& a : kAlphaV)
            if (Gelijk(BoutSterkteKlasse, a.klasse)) return a.alpha_v;
        return 0.0f;
    });
}

// Any value other than 2 leaves the resistance whole. The factor goes into shear, tension and
// punching, but not into bearing.
KR_CAPI float EN3_P18_3_6_1_h3_alpha_v_red_2(int32_t GeroldOfGesneden) {
    return KrGuard(1.0f, [&] {
        return GeroldOfGesneden == 2 ? 0.85f : 1.0f;
    });
}

KR_CAPI float EN3_P18_3_6_1_h5_alpha_v_red_3(float BoutSterkteKlasse, float d, float d0) {
    return KrGuard(1.0f, [&] {
        float fyb = 0.0f, fub = 0.0f;
        NA3_P18_3_1_1_h3(BoutSterkteKlasse, &fyb, &fub);  // for its code-variant report only
        // Diameter, clearance and grade must all qualify: a 12 mm bolt of grade 8.8 in a 14 mm
        // hole gets 0.85, the same bolt in grade 4.6 gets 1.
        return IsM12ofM14MetGatspeling(d, d0) && IsKlasseMetGatspelingReductie(BoutSterkteKlasse) ? 0.85f : 1.0f;
    });
}

KR_CAPI float EN3_P18_3_6_1_h5_gatspeling(float d, float d0, float FvRd_b, float FvRd_bs, float FbRd_ongered) {
    return KrGuard(0.0f, [&] {
        float F = FbRd_ongered;
        if (IsM12ofM14MetGatspeling(d, d0)) {
            if (FbRd_ongered > FvRd_b) F = FvRd_b;
            // Both tests compare the unreduced bearing, and this one comes last, so the thread
            // value is returned when both are exceeded: bearing 40, shank 35 and thread 27 give
            // 27.
            if (FbRd_ongered > FvRd_bs) F = FvRd_bs;
        }
        return F;
    });
}

// A has to match alpha_v: the gross area with the shank value, the stress area with the thread
// value. With alpha_v = 0.6, fub = 800, A = 245, Gamma_M2 = 1.25 and all reductions 1 the result
// is 94080.
KR_CAPI float EN3_P18_3_6_1_h1_Tabel_3_4_FvRd(float fub, float Gamma_M2, float A, float alpha_v, float alpha_v_red_2,
                                              float alpha_v_red_3, float beta_p) {
    return KrGuard(0.0f, [&] {
        return alpha_v_red_2 * alpha_v_red_3 * beta_p * (alpha_v * fub * A / Gamma_M2);
    });
}

KR_CAPI float EN3_P18_3_6_1_h1_Tabel_3_4_k2() {
    return KrGuard(0.9f, [&] {
     return 0.9f; 
    });
}

KR_CAPI float EN3_P18_3_6_1_h1_Tabel_3_4_FtRd(float fub, float Gamma_M2, float As, float k2, float alpha_v_red_2) {
    return KrGuard(0.0f, [&] {
        return alpha_v_red_2 * (k2 * fub * As / Gamma_M2);
    });
}

// fu is the strength of the plate being punched, not of the bolt. dm = 30, tp = 10, fu = 360 and
// Gamma_M2 = 1.25 give about 162860 before the thread reduction.
KR_CAPI float EN3_P18_3_6_1_h1_Tabel_3_4_BpRd(float dm, float tp, float fu, float Gamma_M2, float alpha_v_red_2) {
    return KrGuard(0.0f, [&] {
        return alpha_v_red_2 * (kZesTiendePi * dm * tp * fu / Gamma_M2);
    });
}

KR_CAPI float EN3_P18_3_6_1_h1_Tabel_3_4_FbRd(float fu, float Gamma_M2, float d, float t, float k1, float alpha_b) {
    return KrGuard(0.0f, [&] {
        return k1 * alpha_b * fu * d * t / Gamma_M2;
    });
}

KR_CAPI float EN3_P18_3_6_1_h1_Tabel_3_4_MaxDwarskracht(float Ftsd, float Ftud, float Fvud) {
    return KrGuard(0.0f, [&] {
        // The interaction formula solved for shear. A bolt at its full tension resistance keeps 1
        // - 1 / 1.4 = 0.286 of its shear resistance; from 1.4 times that tension on, nothing is
        // left.
        if (Ftud > 0.001f) return std::max(0.0f, (1.0f - Ftsd / (1.4f * Ftud)) * Fvud);
        return 0.0f;
    });
}

KR_CAPI float EN3_P18_3_6_1_h1_Tabel_3_4_InteractieToets(float Ftsd, float Ftud, float Fvsd, float Fvud) {
    return KrGuard(999.0f, [&] {
        // A shear ratio of 0.5 with a tension ratio of 0.7 gives exactly 1. Without shear the sum
        // would allow tension up to 1.4 Ftud, so tension alone needs its own check against Ftud.
        if (Ftud > 0.001f && Fvud > 0.001f) return std::fabs(Fvsd / Fvud) + std::fabs(Ftsd / (1.4f * Ftud));
        return 999.0f;
    });
}

KR_CAPI void EN3_P18_3_6_1_h10_FcudEenBout(float t, float d, float fu, float GammaM2, float* FcudEenBout,
                                           int32_t* formule) {
    KrGuardVoid([&] {
        // Equal to the bearing formula with k1 times alpha_b fixed at 1.5, so no edge or pitch
        // distances are needed.
        Zet(FcudEenBout, 1.5f * fu * d * t / GammaM2);
        Zet(formule, FRM_3_6_1_h10);
    });
}

KR_CAPI float EN3_P18_3_6_1_h12_beta_p(float d, float tp) {
    return KrGuard(1.0f, [&] {
        // The cap holds until the packing is thicker than d / 3. With d = 24, tp = 6 gives 1 and
        // tp = 12 gives 216 / 228 = 0.947.
        return std::min(9.0f * d / (8.0f * d + 3.0f * tp), 1.0f);
    });
}

KR_CAPI float EN3_P18_3_8(float d, float Lj) {
    return KrGuard(1.0f, [&] {
        if (Lj <= 15.0f * d) return 1.0f;
        // With d = 20 and Lj = 700 the factor is 1 - 400 / 4000 = 0.9. The lower bound 0.75 is
        // reached at Lj = 65 d.
        const float beta = 1.0f - (Lj - 15.0f * d) / (200.0f * d);
        return std::clamp(beta, 0.75f, 1.0f);
    });
}

// Combines the single-formula functions above for one bolt. The reductions for packing and for
// long joints are not part of it: a caller who needs them applies EN3_P18_3_6_1_h12_beta_p and
// EN3_P18_3_8 to the shear values.
KR_CAPI void EN3_P18_3_6_1_h1_Tabel_3_4_Boutcapaciteiten(
    int32_t /*BoutSoort*/, int32_t GeroldOfGesneden, int32_t KeuzeKrachtsRichting, int32_t eindBout,
    int32_t randBout, float d, float d0, float dm, float e1, float e2, float p1, float p2, float BoutKwal,
    float /*fyb*/, float fub, float A, float As, float fu, float t, float Gamma_M2, float* FvRd_schacht,
    float* FvRd_draad, float* FbRd_gatspeling, float* FbRd, float* FtRd, float* BpRd, int32_t* k1_door_afstanden,
    float* alpha_b, float* k1, float* alpha_v, float* alpha_v_red_2, float* alpha_v_red_3, float* beta_p,
    float* k2) {
    KrGuardVoid([&] {
        // 1. The distances of the force direction.
        if (KeuzeKrachtsRichting == 1) {
            // The distances are passed by value, so turning them leaves the caller's data alone.
            // From here on e1 and p1 lie along the force, e2 and p2 across it.
            std::swap(e1, e2);
            std::swap(p1, p2);
        } else if (KeuzeKrachtsRichting == 2) {
            // Uses the smallest edge distance and the smallest pitch in both roles, so the outcome
            // holds for either direction.
            e1 = e2 = std::min(e1, e2);
            p1 = p2 = std::min(p1, p2);
        }
        // A hole of no size or a plate of no strength gives no bearing instead of a division by 0.
        const float ad = KRUTL_fSafeDivide(1.0f, d0, 0.0f, 1e-15f);
        // 2. alpha_b.
        const float alpha_d = eindBout ? e1 * ad / 3.0f : p1 * ad / 3.0f - 0.25f;
        // With d0 = 22, an end bolt at e1 = 44 gives 0.667 and an inner bolt at p1 = 66 gives
        // 0.75. The ratio fub / fu matters only when the bolt is weaker than the plate.
        const float ab = std::min({alpha_d, KRUTL_fSafeDivide(fub, fu, 1.0f, 1e-15f), 1.0f});
        // 3. k1: square to the load direction.
        float kk = randBout ? std::min({2.8f * e2 * ad - 1.7f, 1.4f * p2 * ad - 1.7f, 2.5f})
                            : std::min(1.4f * p2 * ad - 1.7f, 2.5f);
        // Small distances make k1 negative, and alpha_b can be negative for an inner bolt. Without
        // this floor two negative factors would multiply to a positive bearing resistance.
        if (kk < 0.0f) kk = 0.0f;
        // 4. The factors.
        const float red2 = EN3_P18_3_6_1_h3_alpha_v_red_2(GeroldOfGesneden);
        const float red3 = EN3_P18_3_6_1_h5_alpha_v_red_3(BoutKwal, d, d0);
        const float av_schacht = EN3_P18_3_6_1_h1_Tabel_3_4_alpha_v(BoutKwal, 1);
        const float av_draad = EN3_P18_3_6_1_h1_Tabel_3_4_alpha_v(BoutKwal, 0);
        // Fixed at 1 and also reported to the caller, so the shear values are those without
        // packing.
        const float bp = 1.0f;
        // 5. Shear, through the shank and through the thread.
        const float Fv_b = EN3_P18_3_6_1_h1_Tabel_3_4_FvRd(fub, Gamma_M2, A, av_schacht, red2, red3, bp);
        const float Fv_bs = EN3_P18_3_6_1_h1_Tabel_3_4_FvRd(fub, Gamma_M2, As, av_draad, red2, red3, bp);
        // 6. Bearing.
        const float Fb = EN3_P18_3_6_1_h1_Tabel_3_4_FbRd(fu, Gamma_M2, d, t, kk, ab);
        // 7. Tension and punching.
        const float kk2 = EN3_P18_3_6_1_h1_Tabel_3_4_k2();
        Zet(FvRd_schacht, Fv_b);
        Zet(FvRd_draad, Fv_bs);
        // Needs both shear values, so it comes after them. The unreduced bearing goes out
        // separately through FbRd.
        Zet(FbRd_gatspeling, EN3_P18_3_6_1_h5_gatspeling(d, d0, Fv_b, Fv_bs, Fb));
        Zet(FbRd, Fb);
        Zet(FtRd, EN3_P18_3_6_1_h1_Tabel_3_4_FtRd(fub, Gamma_M2, As, kk2, red2));
        Zet(BpRd, EN3_P18_3_6_1_h1_Tabel_3_4_BpRd(dm, t, fu, Gamma_M2, red2));
        // Signals that edge or pitch distances pulled k1 below its ceiling of 2.5; the margin of
        // 0.001 absorbs rounding.
        Zet(k1_door_afstanden, kk < 2.499f ? 1 : 0);
        Zet(alpha_b, ab);
        Zet(k1, kk);
        // This is the thread value; the shank value 0.6 is used above but not reported.
        Zet(alpha_v, av_draad);
        Zet(alpha_v_red_2, red2);
        Zet(alpha_v_red_3, red3);
        Zet(beta_p, bp);
        Zet(k2, kk2);
    });
}

KR_CAPI void EN3_P18_3_10_2_h2(float fu, float GammaM2, float Ant, float fy, float GammaM0, float Anv, float Vsd,
                               float* Veff_1_Rd, float* uc, int32_t* art, int32_t* frm) {
    KrGuardVoid([&] {
        BlokScheuren(1.0, fu, GammaM2, Ant, fy, GammaM0, Anv, Vsd, Veff_1_Rd, uc);
        Zet(art, ART_3_10_2_h2);
        Zet(frm, FRM_3_10_2_h2);
    });
}

// Differs from the concentric case in counting half the tension area. With fu = 360, Ant = 500,
// GammaM2 = 1.25, fy = 235, Anv = 1000 and GammaM0 = 1 it gives 207677, against 279677 there.
KR_CAPI void EN3_P18_3_10_2_h3(float fu, float GammaM2, float Ant, float fy, float GammaM0, float Anv, float Vsd,
                               float* Veff_2_Rd, float* uc, int32_t* art, int32_t* frm) {
    KrGuardVoid([&] {
        BlokScheuren(0.5, fu, GammaM2, Ant, fy, GammaM0, Anv, Vsd, Veff_2_Rd, uc);
        Zet(art, ART_3_10_2_h3);
        Zet(frm, FRM_3_10_2_h3);
    });
}

KR_CAPI float EN3_P18_3_10_2(float fu, float fy, float t, float d0, int16_t m, int16_t n, float L1, float L1min,
                             float L2, float L1plus, float F2, float F1, int32_t zijde, float* GammaM0,
                             float* GammaM2, float* Ant, float* Anv, float* Capaciteit, float* uc, int32_t* art,
                             int32_t* frm) {
    return KrGuard(999.0f, [&] {
        // Starting values that are handed to the national-annex function by address; gM1 is needed
        // for that call only.
        float gM0 = 1.0f, gM1 = 1.0f, gM2 = 1.25f;
        NA3_P11_6_1_h1(&gM0, &gM1, &gM2);
        // 1. Concentric case under F1; only a force below -0.05 counts in the combination.
        float ant = (L1 - (m - 1) * d0) * t;
        // Two shear planes, each crossing n - 0.5 holes. L2 = 110, n = 2, d0 = 22 and t = 10 give
        // 2 x 77 x 10 = 1540.
        float anv = 2.0f * (L2 - (n - 0.5f) * d0) * t;
        float V1 = 0.0f, uc1 = 0.0f;
        int32_t a1 = 0, f1 = 0;
        EN3_P18_3_10_2_h2(fu, gM2, ant, fy, gM0, anv, std::fabs(F1), &V1, &uc1, &a1, &f1);
        // Only the unity check is dropped; V1 is kept because the interaction line below still
        // needs it.
        if (F1 > -0.05f) uc1 = 0.0f;
        // 2. Eccentric case under F2.
        ant = (L2 - (n - 0.5f) * d0) * t;
        // In this case the planes change roles: tension acts along L2 and a single shear plane
        // along L1, lengthened on the side that zijde selects.
        if (zijde == -1)
            anv = ((L1 + L1min) - (m - 0.5f) * d0) * t;
        else if (zijde == 1)
            anv = ((L1 + L1plus) - (m - 0.5f) * d0) * t;
        float V2 = 0.0f, uc2 = 0.0f;
        int32_t a2 = 0, f2 = 0;
        EN3_P18_3_10_2_h3(fu, gM2, ant, fy, gM0, anv, std::fabs(F2), &V2, &uc2, &a2, &f2);
        // 3. and 4. The combination and the resistance along the load: the interaction line from
        // (0, V1) to (V2, 0) met by the line from the origin through the load point.
        const float ucTot = uc1 + uc2;
        double x = 0, y = 0, t1 = 0, t2 = 0;
        // Fallback for when the two lines have no intersection, as with no load at all, where the
        // load point coincides with the origin.
        float cap = V2;
        // The load point is rebuilt from the unity checks, so a dropped F1 counts as 0 here too.
        // With V1 = 300, V2 = 400 and both checks 0.25 the point (100, 75) leads to the
        // intersection (200, 150): a capacity of 250, and 125 / 250 matches the total of 0.5.
        if (GetSnyPunt2lijnen(0.0, V1, V2, 0.0, 0.0, 0.0, static_cast<double>(uc2) * V2,
                              static_cast<double>(uc1) * V1, &x, &y, &t1, &t2))
            cap = static_cast<float>(std::sqrt(x * x + y * y));
        Zet(GammaM0, gM0);
        Zet(GammaM2, gM2);
        // Both areas are those of the eccentric case, also when the concentric one supplies the
        // codes.
        Zet(Ant, ant);
        Zet(Anv, anv);
        Zet(Capaciteit, cap);
        Zet(uc, ucTot);
        // 5. The codes of the governing case.
        Zet(art, uc2 > uc1 ? a2 : a1);
        // With equal checks, including both 0, the codes of the concentric case are returned.
        Zet(frm, uc2 > uc1 ? f2 : f1);
        return ucTot;
    });
}

KR_CAPI float EN3_P11_3_10_3_h2_Tabel_3_8_Beta2(float fS1, float fDgnom) {
    return KrGuard(0.4f, [&] {
        // Halfway, at a pitch of 3.75 hole diameters, the factor is 0.55. The clamp below fixes it
        // at 0.4 and 0.7 outside the range.
        const double b = KRUTL_IntPol(2.5, 5.0, fS1 / fDgnom, 0.4, 0.7);
        return std::clamp(static_cast<float>(b), 0.4f, 0.7f);
    });
}

KR_CAPI float EN3_P11_3_10_3_h2_Tabel_3_8_Beta3(float fS1, float fDgnom) {
    return KrGuard(0.5f, [&] {
        // Same range of pitches as Beta2 but starting from 0.5, so 3.75 hole diameters give 0.6.
        const double b = KRUTL_IntPol(2.5, 5.0, fS1 / fDgnom, 0.5, 0.7);
        return std::clamp(static_cast<float>(b), 0.5f, 0.7f);
    });
}

// Needs no factor from Table 3.8, since a single bolt has no pitch. e2 = 30, d0 = 18, t = 8, fu =
// 360 and GammaM2 = 1.25 give 2 x 21 x 8 x 360 / 1.25 = 96768.
KR_CAPI void EN3_P18_3_10_3_h2_frm_3_11(float e2, float d0, float t, float fu, float GammaM2, float* Ntud,
                                        int32_t* criterium, int32_t* formule) {
    KrGuardVoid([&] { HoekstaalNetto(2.0 * (e2 - 0.5 * d0) * t * fu / GammaM2, Ntud, criterium, formule, FRM_3_11); });
}

// beta2 is expected from EN3_P11_3_10_3_h2_Tabel_3_8_Beta2, and Anet must already have the holes
// deducted; neither is checked here.
KR_CAPI void EN3_P18_3_10_3_h2_frm_3_12(float beta2, float Anet, float fu, float GammaM2, float* Ntud,
                                        int32_t* criterium, int32_t* formule) {
    KrGuardVoid([&] { HoekstaalNetto(beta2 * Anet * fu / GammaM2, Ntud, criterium, formule, FRM_3_12); });
}

KR_CAPI void EN3_P18_3_10_3_h2_frm_3_13(float beta3, float Anet, float fu, float GammaM2, float* Ntud,
                                        int32_t* criterium, int32_t* formule) {
    KrGuardVoid([&] { HoekstaalNetto(beta3 * Anet * fu / GammaM2, Ntud, criterium, formule, FRM_3_13); });
}
