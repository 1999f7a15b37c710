/*
 * Works out fillet welds and welded plates to EN 1993-1-8 chapter 4: the correlation factor
 * beta_w, the stress checks, resistances and least throat thicknesses, the moment for which a weld
 * is designed and the effective width of a plate on a flange, closing with the throat formulas of
 * Annex M. The functions share only constants, so data travels through arguments and output
 * pointers. EN3_P18_4_10_h1_beff leads the effective width: it picks the rule by section type,
 * then passes the width to the check of formula 4.7. EN3_P18_4_5_3_MinLasDikte_BuisVerb builds on
 * the beta_w lookup, the partial factors and the steel strengths.
 */
#include <algorithm>
#include <cmath>

#include "EN3P11_Algemeen.h"
#include "EN3P18.h"
#include "KRSTL.h"
#include "NA3.h"
#include "StlTypen.h"
#include "Stlintlig.h"
#include "TTAssert.h"
#include "kr_guard.h"
#include "krutl.h"
#include "plat_krprf.h"

namespace {

// A force square to the plate meets the 45 degree throat of a fillet weld as equal normal and
// shear stresses, each 1 / sqrt 2 of the resultant; hence this factor in the throat formulas.
constexpr double kWortel2 = 1.4142135623730951;

// EN 1993-1-8 Table 4.1: the correlation factor beta_w by grade, with the grades of EN 10025,
// EN 10210 and EN 10219 (STLSRT; -1 empty). The first row is the header of the three columns.
struct Rij {
    int32_t grades[3];
    float beta_w;
};

constexpr Rij kTabel_4_1[] = {
    {{10025, 10041, 10051}, -1.0f},  // header: the standards of the columns
    {{1, 10, 10}, 0.8f},             // S235, S235H
    {{11, -1, -1}, 0.8f},            // S235W
    {{2, 12, 12}, 0.85f},            // S275, S275H
    {{17, 18, 18}, 0.85f},           // S275N, S275NH
    {{19, 20, 20}, 0.85f},           // S275NL, S275NLH
    {{13, -1, 14}, 0.85f},           // S275M, S275MH
    {{15, -1, 16}, 0.85f},           // S275ML, S275MLH
    {{3, 21, 21}, 0.9f},             // S355, S355H
    {{26, 27, 27}, 0.9f},            // S355N, S355NH
    {{28, 29, 29}, 0.9f},            // S355NL, S355NLH
    {{22, -1, 23}, 0.9f},            // S355M, S355MH
    {{24, -1, 25}, 0.9f},            // S355ML, S355MLH
    {{30, -1, -1}, 0.9f},            // S355W
    {{35, -1, 32}, 1.0f},            // S420N, S420MH
    {{37, -1, 34}, 1.0f},            // S420NL, S420MLH
    {{31, -1, -1}, 1.0f},            // S420M
    {{33, -1, -1}, 1.0f},            // S420ML
    {{4, -1, -1}, 1.0f},             // S420
    {{44, 45, 45}, 1.0f},            // S460N, S460NH
    {{46, 47, 47}, 1.0f},            // S460NL, S460NLH
    {{40, -1, 41}, 1.0f},            // S460M, S460MH
    {{42, -1, 43}, 1.0f},            // S460ML, S460MLH
    {{48, -1, -1}, 1.0f},            // S460Q
    {{49, -1, -1}, 1.0f},            // S460QL
    {{50, -1, -1}, 1.0f},            // S460QL1
    {{5, -1, -1}, 1.0f},             // S460
};
// The 27 counts the header row, so there are 26 rows of grades; a row added or dropped stops the
// build until this number is changed too.
static_assert(sizeof kTabel_4_1 / sizeof kTabel_4_1[0] == 27);

}  // namespace

KR_CAPI float EN3_P18_4_3_2_1_h1() {
    return KrGuard(float{}, [&]() -> float { return 30.0f; });
}

// The two limits meet at a = 5: a = 4 gives 30 and a = 6 gives 36.
KR_CAPI float EN3_P18_4_5_1_h2(float a) {
    return KrGuard(float{}, [&]() -> float { return std::max(6.0f * a, 30.0f); });
}

KR_CAPI float EN3_P18_4_5_2_h2() {
    return KrGuard(float{}, [&]() -> float { return 3.0f; });
}

// Searches all three columns whatever standard is passed, since the first argument is ignored.
// Grade 21, for example, is found in the S355 row and gives 0.9.
KR_CAPI float EN3_P18_4_5_3_2_h6_Tabel_4_1(int32_t, int32_t eStaalSoort) {
    return KrGuard(float{}, [&]() -> float {
        // Must come before the search: the empty cells hold -1, so a grade of -1 would otherwise
        // match the S235W row and return 0.8.
        if (eStaalSoort <= 0) return 1.0f;
        // The header row holds standard numbers, not grades: it is never a factor.
        for (const Rij* r = kTabel_4_1 + 1; r != std::end(kTabel_4_1); ++r)
            for (int32_t g : r->grades)
                if (g == eStaalSoort) return r->beta_w;
        // A grade outside the table gets the largest factor in it, which leads to the thickest
        // weld.
        return 1.0f;
    });
}

KR_CAPI void EN3_P18_4_5_3_2_h6_frm_4_1_a(float fu, float Gamma_M2, float beta_w, float sigma_ldr, float tau_ldr,
                                          float tau_evw, float* sigma_vgl, float* las_eis_1, float* las_uc_1) {
    // The stress and its limit are kept in locals, so the unity value can be formed even when the
    // caller passes null for the other outputs.
    KrGuardVoid([&] {
        const float vgl = KRSTL_Lasspanning_Formule_1(sigma_ldr, tau_ldr, tau_evw);
        const float eis = KRSTL_LasEis_Formule_1(fu, beta_w, Gamma_M2);
        if (sigma_vgl) *sigma_vgl = vgl;
        if (las_eis_1) *las_eis_1 = eis;
        if (las_uc_1) *las_uc_1 = KRSTL_LasToets_1(vgl, eis);
    });
}

KR_CAPI void EN3_P18_4_5_3_2_h6_frm_4_1_b(float fu, float Gamma_M2, float sigma_ldr, float* las_eis_2,
                                          float* las_uc_2) {
    KrGuardVoid([&] {
        const float eis = KRSTL_LasEis_Formule_2(fu, Gamma_M2);
        if (las_eis_2) *las_eis_2 = eis;
        if (las_uc_2) *las_uc_2 = KRSTL_LasToets_2(sigma_ldr, eis);
    });
}

// Fw1 solves the combined stress condition for the normal force left beside the shear; Fw2 follows
// from the limit 0.9 fu / gamma_M2 on the normal stress, doubled to 1.8 for two welds. With a_w 5,
// b_eff 100, no shear, f_u 360, beta_w 0.8, gamma_M2 1.25 and alpha 1, Fw1 is about 254600 N and
// Fw2 about 366600 N, so Fw1 governs.
KR_CAPI double EN3_P18_4_5_3_2_h6_frm_4_1_Fw_Rd_dubbele_hoeklas(double a_w, double b_eff, double VEd_b_eff,
                                                                double f_u, double beta_w, double gamma_M2,
                                                                double alpha) {
    return KrGuard(double{}, [&]() -> double {
        const double tau = KRUTL_dSafeDivide(std::fabs(VEd_b_eff), a_w * b_eff, 9999.0, 1e-15);
        const double e = f_u / (beta_w * gamma_M2);
        // When the shear alone uses up the strength, the difference turns negative; the limit at
        // zero makes the resistance 0 instead of a NaN.
        const double m = std::sqrt(std::max(e * e - 3.0 * tau * tau, 0.0));
        const double Fw1 = kWortel2 * a_w * b_eff * m;
        const double Fw2 = kWortel2 * 1.8 * a_w * b_eff * f_u / gamma_M2;
        return std::min(Fw1, Fw2) / alpha;
    });
}

KR_CAPI float EN3_P18_4_5_3_2_h6_frm_4_1_BepMinBenLasdikte(int32_t verbindingsSoort, int32_t lasGroep,
                                                           int16_t profielType, float N, float V, float M, float hw,
                                                           float b, float h, float fu, double beta_w, float Gamma_M2,
                                                           float tf, float tw) {
    return KrGuard(float{}, [&]() -> float {
        constexpr float kNvt = 9999.0f;
        // Only connection kind 3, or kind 1 with a hollow section, has a rule here; other input
        // gives 9999, which callers must read as not applicable and not as a thickness.
        if (verbindingsSoort != 3 && !(verbindingsSoort == 1 && profielType == PRF_KOKER)) return kNvt;
        double n;  // welds per flange
        if (profielType == PRF_KOKER)
            n = 1;
        else if (KRPRF_IsProfKenmerk_I_Vormig(profielType))
            n = 2;
        else
            return kNvt;
        const double A = 2.0 * (n * tf * b + tw * hw);
        if (A <= 0.0 || fu <= 0.0f) return kNvt;
        double a1, a2;
        if (lasGroep == 5) {  // flange welds
            if (b <= 0.0f || h <= 0.0f) return kNvt;
            const double Nf = 2.0 * n * tf * b * N / A;
            // One flange carries M / h + Nf / 2. a1 satisfies the combined stress condition, a2
            // the separate limit of 0.9 fu / gamma_M2 on the normal stress; the larger is
            // returned.
            a1 = (2.0 * M / h + Nf) * beta_w * Gamma_M2 / (kWortel2 * n * b * fu);
            a2 = (0.5 * Nf + M / h) * Gamma_M2 / (kWortel2 * n * 0.9 * b * fu);
        } else if (lasGroep == 4) {  // web welds
            if (hw <= 0.0f) return kNvt;
            const double Nw = 2.0 * tw * hw * N / A;
            // Stresses for a throat of 1 mm, with two welds of length hw. The needed throat is
            // proportional to them, so a1 follows without iteration.
            const double sigma = Nw / (2.0 * kWortel2 * hw), tau = V / (2.0 * hw);
            a1 = beta_w * Gamma_M2 / fu * std::sqrt(4.0 * sigma * sigma + 3.0 * tau * tau);
            a2 = Nw * Gamma_M2 / (kWortel2 * 2.0 * 0.9 * hw * fu);
        } else {
            return kNvt;
        }
        return static_cast<float>(std::max(a1, a2));
    });
}

KR_CAPI float EN3_P18_4_5_3_MinLasDikte_BuisVerb(int32_t StaalSoort, float t,
                                                 int32_t staalsoortZwakstAansluitendMateriaal) {
    return KrGuard(float{}, [&]() -> float {
        const float beta_w = EN3_P18_4_5_3_2_h6_Tabel_4_1(STLSPEC_EN10025, StaalSoort);
        float gM0 = 1.0f, gM1 = 1.0f, gM2 = 1.25f, gM3 = 0, gM3ser = 0, gM4 = 0, gM5 = 0, gM6ser = 0, gM7 = 0;
        NA3_P11_6_1_h1(&gM0, &gM1, nullptr);
        NA3_P18_2_2_h2_Tabel_2_1_Gamma_M(0, &gM2, &gM3, &gM3ser, &gM4, &gM5, &gM6ser, &gM7);
        float fy = 0.0f, fu = 0.0f, onbenut = 0.0f;
        int32_t art = 0;
        // The two lookups serve different steels: fy comes from StaalSoort, fu from the weakest
        // adjoining material. The other strength of each call lands in onbenut and is dropped.
        EN3_P11_3_2_1_h1(STLSPEC_EN10025, StaalSoort, t, &fy, &onbenut, &art);
        const bool gevonden =
            EN3_P11_3_2_1_h1(STLSPEC_EN10025, staalsoortZwakstAansluitendMateriaal, t, &onbenut, &fu, &art);
        // Makes the weld as strong as the yielding wall. With fy 235, fu 360, beta_w 0.8, gM2 1.25
        // and gM0 1.0 the throat is about 0.92 t. If the second lookup fails, 2 t is taken
        // instead.
        float a = gevonden ? static_cast<float>(kWortel2) * (fy * beta_w * gM2 / (fu * gM0)) * t : 2.0f * t;
        if (StaalSoort == STLSRT_S_420 || StaalSoort == STLSRT_S_460)
            a /= EN3_P18_7_1_1_h4(StaalSoort);
        else if (StaalSoort < 0 || StaalSoort > STLSRT_S_460)
            TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown steel quality");
        return a;
    });
}

// M_las is both input and output and is only ever raised. Starting from 50 with MRd_staaf 100, a
// plastic hinge gives 100, static system 1 leaves 50 and another system gives 80; the hinge is
// tested first and so overrides the system.
KR_CAPI void EN3_P18_4_9_h4_M_las(int32_t rekenModel, int32_t statischSysteem, int32_t plastischScharnier,
                                  float MRd_staaf, float* M_las, int32_t* artikel) {
    KrGuardVoid([&] {
        // For a calculation model outside 1 to 4 both outputs keep the caller's values, so they
        // must be set beforehand.
        if (!M_las || !artikel || rekenModel < 1 || rekenModel > 4) return;
        if (plastischScharnier) {
            *M_las = std::max(*M_las, MRd_staaf);
            *artikel = ART_M_LAS_SCHARNIER;
        } else if (statischSysteem == 1) {
            *artikel = ART_M_LAS_ONGEWIJZIGD;
        } else {
            *M_las = std::max(*M_las, 0.8f * MRd_staaf);
            *artikel = ART_M_LAS_08_MRD;
        }
    });
}

// Status is 0 when the width suffices, 1 when it is too small and 2 for a section without a rule;
// in that last case the widths and k are returned as 0. For a hollow section k also stays 0.
KR_CAPI void EN3_P18_4_10_h1_beff(int16_t profielType, int32_t GewalstOfGelast, float tw, float tf, float b,
                                  float r, float a, float fyf, float tp, float fyp, float fup, float bp, float* beff,
                                  float* benodigdeBreedte, int32_t* status, float* k) {
    KrGuardVoid([&] {
        float be = 0.0f, kf = 0.0f, s = 0.0f;
        int32_t st = 0;
        float nodig = 0.0f;
        if (KRPRF_IsProfKenmerk_I_Vormig(profielType) && KRPRF_IsProfKenmerk_DubbelSymmetrisch(profielType)) {
            EN3_P18_4_10_h2_beff_IofH(GewalstOfGelast, tw, tf, r, a, fyf, tp, fyp, &s, &kf, &be);
            // The plate cannot be effective over more than its own width.
            be = std::min(be, bp);
        } else if (profielType == PRF_KOKER) {
            EN3_P18_4_10_h4_beff_Koker(tf, b, fyf, tp, bp, fyp, &be);
        } else {
            st = 2;
            TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown section type");
        }
        if (st == 0) {
            const float uc = EN3_P18_4_10_h3_frm_4_7_Toets_beff(be, fyp, fup, bp);
            // Multiplying by the unity value cancels be and leaves fyp / fup * bp, the least width
            // allowed. With be 120, bp 150, fyp 235 and fup 360, uc is 0.82 and the needed width
            // 97.9.
            nodig = be * uc;
            st = uc > 1.0f ? 1 : 0;
        }
        if (beff) *beff = be;
        if (benodigdeBreedte) *benodigdeBreedte = nodig;
        if (status) *status = st;
        if (k) *k = kf;
    });
}

KR_CAPI void EN3_P18_4_10_h2_beff_IofH(int32_t KeuzeGewalstOfGelast, float tw, float tf, float r, float a,
                                       float fyf, float tp, float fyp, float* s, float* k, float* b_eff) {
    KrGuardVoid([&] {
        // The root radius counts for a rolled section, the leg length sqrt 2 * a of the fillet
        // weld for a welded one.
        const float sw = KeuzeGewalstOfGelast == GEWALST ? r : static_cast<float>(kWortel2) * a;
        const float kf = EN3_P18_4_10_h2_frm_4_6b_factor_k(tf, fyf, tp, fyp);
        if (s) *s = sw;
        if (k) *k = kf;
        // With tw 8, r 15, tf 10 and k 1 a rolled section gives 8 + 30 + 70 = 108.
        if (b_eff) *b_eff = tw + 2.0f * sw + 7.0f * kf * tf;
    });
}

KR_CAPI float EN3_P18_4_10_h2_frm_4_6b_factor_k(float tf, float fyf, float tp, float fyp) {
    return KrGuard(float{}, [&]() -> float {
        // A flange thicker or stronger than the plate earns no extra width: in equal steel, tf 20
        // on tp 10 gives 1, while tf 10 on tp 20 gives 0.5.
        return std::min((tf / tp) * (fyf / fyp), 1.0f);
    });
}

// Unlike EN3_P18_4_10_h1_beff, this does not limit the result to the plate width.
KR_CAPI void EN3_P18_4_10_h4_beff_Overig(float tw, float tf, float fyf, float tp, float fyp, float* k,
                                         float* b_eff) {
    KrGuardVoid([&] {
        const float kf = EN3_P18_4_10_h2_frm_4_6b_factor_k(tf, fyf, tp, fyp);
        if (k) *k = kf;
        if (b_eff) *b_eff = std::min(2.0f * tw + 5.0f * kf * tf, 2.0f * tw + 5.0f * tf);
    });
}

KR_CAPI void EN3_P18_4_10_h4_beff_Koker(float t0, float b0, float fy0, float ti, float bi, float fyi,
                                        float* b_eff) {
    KrGuardVoid([&] {
        EN3_P18_7_5_2_1_h4_Tabel_7_13_beff(t0, b0, fy0, ti, bi, fyi, b_eff);
    });
}

KR_CAPI float EN3_P18_4_10_h3_frm_4_7_Toets_beff(float b_eff, float fyp, float fup, float bp) {
    return KrGuard(float{}, [&]() -> float {
        // The check needs a plate whose fu exceeds its fy and a width above zero; otherwise 999
        // marks it as failed.
        if (fup > 0.001f && fyp < fup && b_eff > 0.001f) return (fyp / fup) * bp / b_eff;
        return 999.0f;
    });
}

KR_CAPI void env3_P11_Bijlage_M_AMinLasGeval1(float F, float fu, float beta_w, float gamma_Mw, float k,
                                              float* a_min, int32_t* formule) {
    KrGuardVoid([&] {
        // For the same load a1 is 2 * beta_w times a2, so the combined condition governs once
        // beta_w exceeds 0.5. With F = 0 both are equal and the normal stress code is reported.
        const float a1 = static_cast<float>(kWortel2) * F / ((2.0f * fu / (beta_w * gamma_Mw)) * k);
        const float a2 = static_cast<float>(kWortel2) * F / ((fu / gamma_Mw) * 4.0f * k);
        if (a_min) *a_min = a1 > a2 ? a1 : a2;
        if (formule) *formule = a1 > a2 ? FRM_BIJLAGE_M_COMBINATIE : FRM_BIJLAGE_M_NORMAALSPANNING;
    });
}

KR_CAPI void env3_P11_Bijlage_M_AMinLasGeval3(float F, float fu, float beta_w, float gamma_Mw, float k,
                                              float* a_min, int32_t* formule) {
    KrGuardVoid([&] {
        // The root of 3 comes from the shear term of the combined stress: here F acts purely as
        // shear, spread over two throats.
        if (a_min) *a_min = F / ((2.0f * fu / (beta_w * gamma_Mw * std::sqrt(3.0f))) * k);
        if (formule) *formule = FRM_BIJLAGE_M_COMBINATIE;
    });
}

KR_CAPI void env3_P11_Bijlage_M_BepAMinLasUitSpanning(float sigma, float tau, float fu, float t, int32_t lasSoort,
                                                      float beta_w, float gamma_Mw, float* a_min, int32_t* formule) {
    KrGuardVoid([&] {
        const float m = lasSoort == 3 ? 2.0f : 1.0f;  // a double fillet weld shares the plate force
        // The plate stresses times t give the force per mm that the throat must pass on. With
        // sigma 235, no tau, fu 360 and beta_w * gamma_Mw = 1, a double weld needs about 0.46 t
        // and a single one 0.92 t.
        if (a_min) *a_min = (beta_w * gamma_Mw * t / (m * fu)) * std::sqrt(2.0f * sigma * sigma + 3.0f * tau * tau);
        if (formule) *formule = 0;
    });
}
