// EN 1992-1-1 chapters 10 (precast elements, the clauses of the Dutch annex), 11 (lightweight
// aggregate concrete) and 12 (plain and lightly reinforced concrete).
#include <algorithm>
#include <cmath>

#include "krbet_intern.h"
#include "plat_krbet_h812.h"

using namespace krbet;

namespace {

bool IsNL() { return Norm() == KRBET_NT_EC_NL; }
// The plain-concrete coefficients of 12.3.1 are held for the Dutch annex and the recommended values.
bool HeeftOngewapend() { return Norm() == KRBET_NT_EC_NL || Norm() == KRBET_NT_EC_CEN; }

// (11.1): eta1 = 0.40 + 0.60 rho/2200.
double Eta1(double rho) { return 0.40 + 0.60 * rho / 2200.0; }

}  // namespace

extern "C" {

// ---- chapter 10 ----

double EN2_P11_NA_10_9_8_h3() { return PlatGuard(krbet::kFout, 0, [&]() -> double { return IsNL() ? 150.0 : 0.0; }); }

// Writes the output only for a precast wall; otherwise the caller's variable keeps its value, so
// it has to be initialised beforehand.
void EN2_P11_NA_10_9_8_h4(BOOL isPrefabWand, double* minimaleWandDiktePrefab) {
    PlatGuardVoid(krbet::kFout, [&] {
    if (isPrefabWand) Zet(minimaleWandDiktePrefab, 100.0);
    });
}

// Joint types 0 to 3 add 20 to v0, type 4 gives 20 whatever v0 is, and any other number gives 0.
double EN2_P11_NA_NL_10_9_4_3_h8_voegdikte(int32_t eTypeVoeg, double v0) noexcept {
    if (eTypeVoeg >= 0 && eTypeVoeg <= 3) return v0 + 20.0;
    return eTypeVoeg == 4 ? 20.0 : 0.0;
}

double EN2_P11_NA_NL_10_9_4_3_h8_k1(int32_t eSoortVoeg, double k1_user) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    // The joint type is the index into this table, so the order of the values matters. Type 4
    // takes the caller's own factor, and an unknown type gives 0, which also makes the strength k1
    // * k2 * f_cd zero.
    static const double k1[] = {0.9, 0.7, 0.3, 0.7};
    if (eSoortVoeg >= 0 && eSoortVoeg <= 3) return k1[eSoortVoeg];
    return eSoortVoeg == 4 ? k1_user : 0.0;
    });
}

// Rises from k3 towards 1 as k4 grows. With k3 = 0.5 and k4 = 1.25: 0.5 + 0.5 * 1.25 / 5 = 0.625.
// Returning k3 early for k4 at or below zero also keeps the denominator positive.
double EN2_P11_NA_NL_10_9_4_3_h8_k2(double k3, double k4) noexcept {
    if (k4 <= 0.0) return k3;
    return std::min(1.0, k3 + (1.0 - k3) * k4 / (k4 + 3.75));
}

// Caps the ratio at 1 and avoids dividing by a zero f_cd. With k5 = 0.5, f_md = 18 and f_cd = 20
// it gives 0.45.
double EN2_P11_NA_NL_10_9_4_3_h8_k3(double k5, double f_md, double f_cd) noexcept {
    return f_cd > 0.0 ? std::min(1.0, k5 * f_md / f_cd) : 0.0;
}

double EN2_P11_NA_NL_10_9_4_3_h8_k4(double b, double v, double xu) noexcept { return v > 0.0 ? std::min(b, xu) / v : 0.0; }

double EN2_P11_NA_NL_10_9_4_3_h8_k5() noexcept { return 0.5; }

double EN2_P11_NA_NL_10_9_4_3_h8_f_md(double f_ck_cube) noexcept { return 0.6 * f_ck_cube; }

// Last step of a chain the caller runs itself: f_md and k5 give k3, k3 and k4 give k2, and k1 and
// k2 scale f_cd here.
double EN2_P11_NA_NL_10_9_4_3_h8_f_vd(double k1, double k2, double f_cd) noexcept { return k1 * k2 * f_cd; }

// ---- chapter 11 ----

int32_t NA2_P11_11_3_5(double* alpha_lcc, double* alpha_lct) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    Zet(alpha_lcc, 0.85);
    Zet(alpha_lct, 0.85);
    return KRBET_OK;
    });
}

double EN2_P11_11_3_1_Elcm(double flck, double rho, int32_t /*type_light_weight*/) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    if (flck <= 0.0 || rho <= 0.0) return 0.0;
    // The modulus falls with the square of the density ratio: 2200 leaves it unchanged, 1760 gives
    // 0.8 * 0.8 = 0.64 of the normal-weight value.
    const double etaE = (rho / 2200.0) * (rho / 2200.0);
    return EN2_P11_3_1_1_Ecm(flck) * etaE;
    });
}

double EN2_P11_11_3_1_flctm(double flck, double rho, int32_t /*type_light_weight*/) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    // The density factor is linear, unlike the squared one for the modulus: at 1650 it is 0.40 +
    // 0.60 * 0.75 = 0.85. The two characteristic strengths below use the same factor.
    return EN2_P11_3_1_1_fctm(flck) * Eta1(rho);
    });
}

double EN2_P11_11_3_1_flctk05(double flck, double rho, int32_t /*type_light_weight*/) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    return EN2_P11_3_1_1_fctk05(flck) * Eta1(rho);
    });
}

double EN2_P11_11_3_1_flctk95(double flck, double rho, int32_t /*type_light_weight*/) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    return EN2_P11_3_1_1_fctk95(flck) * Eta1(rho);
    });
}

double NA2_P11_11_6_1_h1_k1() noexcept { return 0.15; }

double NA2_P11_11_6_1_h1_ClRd_c(double gamma_c) noexcept { return gamma_c > 0.0 ? 0.15 / gamma_c : 0.0; }

double NA2_P11_11_6_1_h1_vmin(double flck, double k) noexcept {
    // The check on both inputs keeps negative values out of the power and the root, which would
    // give NaN. With k = 1 and flck = 25 the result is 0.028 * 5 = 0.14.
    return flck > 0.0 && k > 0.0 ? 0.028 * std::pow(k, 1.5) * std::sqrt(flck) : 0.0;
}

double NA2_P11_11_6_2_h1_frm_11_6_6N(double flck) noexcept { return 0.5 * (1.0 - flck / 250.0); }

double NA2_P11_11_6_4_1_h1_k2() noexcept { return 0.08; }

double EN2_P11_11_6_4_1_h1_frm_11_6_47_vlRd_c(double CRd_c, double k, double rho_l, double fck, double eta1,
                                             double k2, double Sigma_cp, double vmin, double* vRd_c1,
                                             double* vRd_c2, double* vRd_c) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    const double g = 100.0 * rho_l * fck;
    // A negative product under the cube root counts as zero, so it cannot lower the resistance.
    // With CRd_c 0.1, k 2, eta1 0.9, rho_l 0.01, fck 27 and no axial stress: 0.1 * 2 * 0.9 * 3 =
    // 0.54. The axial term is added to both candidates, so it does not affect which one governs.
    const double v1 = CRd_c * k * eta1 * std::cbrt(std::max(g, 0.0)) + k2 * Sigma_cp;
    const double v2 = eta1 * vmin + k2 * Sigma_cp;
    const double v = std::max(v1, v2);
    Zet(vRd_c1, v1);
    Zet(vRd_c2, v2);
    Zet(vRd_c, v);
    return v;
    });
}

// ---- chapter 12 ----

int32_t EN2_P11_12_3_h1(double* alpha_cc_pl, double* alpha_ct_pl) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    const bool ok = HeeftOngewapend();
    // Both outputs are written even when the norm is not supported, so a caller that ignores the
    // status computes with zero.
    Zet(alpha_cc_pl, ok ? 0.8 : 0.0);
    Zet(alpha_ct_pl, ok ? 0.8 : 0.0);
    return ok ? KRBET_OK : KRBET_NOT_OK;
    });
}

double EN2_P11_12_3_h2(double f_ctk_005, double gamma_c) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    double alpha_cc = 0.0, alpha_ct = 0.0;
    // The status is not needed here: under an unsupported norm alpha_ct is 0 and so is the
    // strength. Otherwise 1.8 with gamma_c 1.5 gives 0.8 * 1.8 / 1.5 = 0.96.
    EN2_P11_12_3_h1(&alpha_cc, &alpha_ct);
    return gamma_c > 0.0 ? alpha_ct * f_ctk_005 / gamma_c : 0.0;  // (12.1)
    });
}

double EN2_P11_12_6_1_h3(double eta_f_cd_pl, double b, double h_w, double e) noexcept {
    // Beyond half the depth the factor 1 - 2e/h_w would turn negative, so the resistance stops at
    // 0. At h_w = 200 and e = 50 half of the full section's resistance remains.
    if (h_w <= 0.0 || e > h_w / 2.0) return 0.0;
    return eta_f_cd_pl * b * h_w * (1.0 - 2.0 * e / h_w);  // (12.10)
}

// Returns the factor beta for the effective length. The value 999 marks a case without a table
// value, namely an unknown number of supported edges or no positive width with three or four
// edges; the slenderness function tests for exactly this number.
double EN2_P11_12_6_5_1_h1_Table_12_1(int32_t eZijdenGesteund, double b, double l_w) noexcept {
    switch (eZijdenGesteund) {
    case 1:
        return 2.0;
    case 2:
        return 1.0;
    case 3:
        if (b <= 0.0) return 999.0;
        return 1.0 / (1.0 + (l_w / (3.0 * b)) * (l_w / (3.0 * b)));
    case 4:
        if (b <= 0.0) return 999.0;
        // Table 12.1: (lw/b)2 here, not the (lw/(3 b))2 of three edges (0.5, not 0.9, at b = lw).
        if (b >= l_w) return 1.0 / (1.0 + (l_w / b) * (l_w / b));
        // Reached only with 0 < b < l_w, so l_w is positive and the division is sound. The result
        // stays below 0.5 and meets the branch above at b = l_w.
        return b / (2.0 * l_w);
    default:
        return 999.0;
    }
}

double EN2_P11_12_6_5_h1(int32_t eZijdenGesteund, double b, double l_w, double i, double kniklengtefactor,
                         double* l_0) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    double beta = EN2_P11_12_6_5_1_h1_Table_12_1(eZijdenGesteund, b, l_w);
    // The exact comparison works because the marker is returned as a literal and the table values
    // never exceed 2. The caller's own factor is used only in this case.
    if (beta == 999.0) beta = kniklengtefactor;
    const double l0 = beta * l_w;  // (12.9)
    Zet(l_0, l0);
    // The effective length has been written by now, so it is available even when a radius of
    // gyration of zero or less makes the returned slenderness 0.
    return i > 0.0 ? l0 / i : 0.0;
    });
}

double EN2_P11_12_6_5_h4(int32_t ePrefab, BOOL bRandoplBuigvast) noexcept {
    // The reduction needs both conditions: not precast and a rigid edge connection. A precast wall
    // keeps 1.0 even with a rigid edge.
    return ePrefab == KRBET_NEE && bRandoplBuigvast ? 0.85 : 1.0;
}

int32_t EN2_P11_12_6_5_h5(int32_t ePrefab, double lambda, double* lambda_max) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    const double max = 86.0;
    // The limit is reported before the precast test, so the caller receives 86 even when the check
    // does not apply. A slenderness of exactly 86 passes.
    Zet(lambda_max, max);
    if (ePrefab == KRBET_JA) return TRISTATE_NVT;
    return lambda <= max ? TRISTATE_JA : TRISTATE_NEE;
    });
}

double EN2_P11_12_9_1_h1(int32_t ePrefab) noexcept { return ePrefab == KRBET_JA ? 0.0 : 120.0; }

}  // extern "C"
