// EN 1992-4: an anchor group near edges, clauses 7.2.1.4 to 7.2.2.5, and Table 4.1.
#include <algorithm>
#include <cmath>

#include "krbet_intern.h"
#include "plat_krbet_en1992_4.h"
#include "plat_krbet_en1992_4_groep.h"

using namespace krbet;

namespace {

// The tension rows of a group: distances to the upper and lower edge and the largest spacing.
struct Trekrijen {
    // Stays false when there are no row positions; the distances are then zeros without meaning,
    // so test it first.
    bool geldig = false;
    // smax stays 0 for a single row, so the row spacing then has no influence in (7.9).
    double boven = 0, onder = 0, smax = 0, lengte = 0;
};

// Positions in d run from the upper edge, so the first is itself the upper edge distance and
// lengte minus the last is the lower one.
Trekrijen Rijen(double lengte, const double* d, int32_t nt) {
    Trekrijen t;
    if (!d || nt < 1) return t;
    // At most ten rows are read; the loop over the same positions in the A_c_N function must keep
    // this limit.
    const int32_t n = std::min(nt, int32_t{10});
    t.geldig = true;
    t.boven = d[0];
    t.onder = lengte - d[n - 1];
    for (int32_t i = 1; i < n; ++i) t.smax = std::max(t.smax, std::fabs(d[i] - d[i - 1]));
    t.lengte = std::fabs(d[n - 1] - d[0]);
    return t;
}

double Tot1(double v) { return std::min(v, 1.0); }

}  // namespace

extern "C" {

// The other concrete-related factors below call this one, so a change here also alters pull-out
// and splitting.
double EN2_P4_4_4_2_1_Table_4_1_gamma_Mc(uint8_t buitengewoon) noexcept { return buitengewoon ? 1.2 : 1.5; }
double EN2_P4_4_4_2_1_Table_4_1_gamma_Mp(uint8_t buitengewoon) noexcept { return EN2_P4_4_4_2_1_Table_4_1_gamma_Mc(buitengewoon); }
double EN2_P4_4_4_2_1_Table_4_1_gamma_Msp(uint8_t buitengewoon) noexcept { return EN2_P4_4_4_2_1_Table_4_1_gamma_Mc(buitengewoon); }
double EN2_P4_4_4_2_1_Table_4_1_gamma_Ms_re(uint8_t buitengewoon) noexcept { return buitengewoon ? 1.0 : 1.15; }

// Reduces the embedment depth when at least three edges lie closer than c_cr_N; otherwise hef
// returns unchanged. With hef = 200, c_cr_N = 300, s_cr_N = 600, largest near edge distance 150
// and largest spacing 200, the candidates are 100 and 66.7, so the result is 100.
double EN2_P4_7_2_1_4_Formule_7_9_Berekenen_h_prime_ef(double, const double*, double, double c_zij, double sy,
                                                        double c_cr_N, double s_cr_N, double hef, double lengte,
                                                        const double* afstanden, int32_t nt, int32_t) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    const Trekrijen t = Rijen(lengte, afstanden, nt);
    if (!t.geldig || c_cr_N <= 0 || s_cr_N <= 0) return hef;
    int dicht = 0;
    double cmax = 0;
    // c_zij appears twice because both side edges are taken at the same distance and each counts
    // towards the three.
    for (double c : {t.boven, t.onder, c_zij, c_zij})
        if (c < c_cr_N) ++dicht, cmax = std::max(cmax, c);
    if (dicht < 3) return hef;
    const double smax = std::max(t.smax, sy);
    // The larger candidate governs, and the outer minimum prevents a wide spacing from raising the
    // depth above hef.
    return std::min(hef, std::max(hef * cmax / c_cr_N, hef * smax / s_cr_N));  // (7.9)
    });
}

// Scales the critical spacing in proportion to the reduced depth: 600 with h_prime_ef = 100 and
// hef = 200 becomes 300.
double EN2_P4_7_2_1_4_Formule_7_10_Berekenen_s_prime_cr_N(double s_cr_N, double h_prime_ef, double hef) noexcept {
    return hef > 0 ? s_cr_N * h_prime_ef / hef : 0.0;
}
double EN2_P4_7_2_1_4_Formule_7_10_Berekenen_c_prime_cr_N(double c_cr_N, double h_prime_ef, double hef) noexcept {
    return hef > 0 ? c_cr_N * h_prime_ef / hef : 0.0;
}

// Takes the cone area as a rectangle, each edge distance capped at c_cr_N and each spacing at
// s_cr_N so that overlapping cones count once. With c_cr_N = 150, s_cr_N = 300, edges 100 and 400,
// row spacing 200, c_zij = 200 and sy = 120 it is (100 + 150 + 200) x (300 + 120) = 189000 mm2.
double EN2_P4_7_2_1_4_Formule_7_3_Berekenen_A_c_N(double, const double*, double, double c_zij, double sy,
                                                  double c_cr_N, double s_cr_N, double lengte,
                                                  const double* afstanden, int32_t nt, int32_t) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    const Trekrijen t = Rijen(lengte, afstanden, nt);
    if (!t.geldig) return 0.0;
    double langs = std::min(t.boven, c_cr_N) + std::min(t.onder, c_cr_N);
    for (int32_t i = 1; i < std::min(nt, int32_t{10}); ++i)
        langs += std::min(std::fabs(afstanden[i] - afstanden[i - 1]), s_cr_N);
    const double dwars = 2 * std::min(c_zij, c_cr_N) + std::min(sy, s_cr_N);
    // Each side is clamped separately; clamping only the product would let two negative sides give
    // a positive area.
    return std::max(0.0, langs) * std::max(0.0, dwars);
    });
}

double EN2_P4_7_2_1_4_Formule_7_4_Berekenen_c_min(double, double, double c_zij, double lengte,
                                                  const double* afstanden, int32_t, int32_t nt) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    const Trekrijen t = Rijen(lengte, afstanden, nt);
    if (!t.geldig) return c_zij;
    return std::min({t.boven, t.onder, c_zij});
    });
}

// Pull-out of a headed fastener, governed by the bearing area of the head outside the shaft. A
// square head with dh = 60 and d = 20 leaves 3600 - 314 = 3286 mm2. The factor k2 and the area
// also go out through waarde and A_h.
double EN2_P4_7_2_1_5_Formule_7_11_Berekenen_N_Rk_p_Kop(uint8_t gescheurd, uint8_t rond, double fck, double d,
                                                        double /*d_nom*/, double /*th*/, double dh, double* waarde,
                                                        double* A_h) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    const double Ah = rond ? EN2_P4_7_2_1_5_Berekenen_A_h_rond(dh, d) : std::max(0.0, dh * dh - kPi / 4 * d * d);
    const double k2 = EN2_P4_7_2_1_5_Formule_7_11_Bepalen_k_2(gescheurd);
    Zet(waarde, k2);
    Zet(A_h, Ah);
    return EN2_P4_7_2_1_5_Formule_7_11_Berekenen_N_Rk_p(k2, Ah, fck);  // (7.11)
    });
}

double EN2_P4_7_2_1_Table_7_1_N_Rd_p(double N_Rk_p, double gamma_Mp) noexcept { return gamma_Mp > 0 ? N_Rk_p / gamma_Mp : 0.0; }

double EN2_P4_7_2_1_7_Bepalen_s_cr_sp(double c_cr_sp) noexcept { return 2 * c_cr_sp; }

// Returns 0 when the splitting check may be skipped, which needs both the edge distance and the
// member thickness to suffice.
uint8_t EN2_P4_7_2_1_7_IsVerificatieNodigVolgens_2_b_1(double c_min, double c_cr_sp, double h, double h_min) noexcept {
    return c_min >= 1.4 * c_cr_sp && h >= h_min ? 0 : 1;
}

uint8_t EN2_P4_7_2_1_7_IsVerificatieNodigVolgens_2_b_2(const double* krachten, int32_t n, double fyk_re,
                                                       double gamma_Ms_re, uint8_t gescheurd, double* waarde,
                                                       int32_t* melding) {
    return PlatGuard(krbet::kFout, 1, [&]() -> uint8_t {
    Zet(waarde, 0.0);
    Zet(melding, int32_t{0});
    if (!gescheurd) return 1;
    double som = 0;
    for (int32_t i = 0; krachten && i < std::min(n, int32_t{10}); ++i) som += krachten[i];
    const double fyd = gamma_Ms_re > 0 ? fyk_re / gamma_Ms_re : 0.0;
    Zet(waarde, fyd > 0 ? 0.5 * som / fyd : 0.0);  // (7.22)
    Zet(melding, int32_t{1});
    return 0;
    });
}

// Raises the splitting resistance for members thicker than h_min, limited by the thickness the
// fastener can use and by 2. With h = 300, h_min = 200, hef = 100 and c_min = 80 the ratio gives
// 1.31, but the limit (220 / 200)^(2/3) = 1.066 governs.
double EN2_P4_7_2_1_7_Formule_7_24_Berekenen_psi_h_sp(double h, double h_min, double hef, double c_min) noexcept {
    if (h_min <= 0) return 1.0;
    const double grens = std::max(1.0, std::pow((hef + 1.5 * c_min) / h_min, 2.0 / 3.0));
    return std::min({std::pow(h / h_min, 2.0 / 3.0), grens, 2.0});  // (7.24)
}

double EN2_P4_7_2_1_7_Formule_7_23_Berekenen_N_Rk_sp(double N0_Rk_sp, double A_c_N, double A_0_c_N, double psi_s_N,
                                                     double psi_re_N, double psi_ec_N, double psi_h_sp) noexcept {
    if (A_0_c_N <= 0) return 0.0;
    return N0_Rk_sp * A_c_N / A_0_c_N * psi_s_N * psi_re_N * psi_ec_N * psi_h_sp;  // (7.23)
}

// The ideal blow-out area is a square with side 4 c1, reaching 2 c1 to either side of the head.
double EN2_P4_7_2_1_8_Formule_7_27_Berekenen_A_0_c_Nb(double c1) noexcept { return 16 * c1 * c1; }

// Here afstanden holds spacings between neighbours, not positions from an edge as in the tension
// rows. The height is 2 c1 on one side of the head plus whatever h - hef leaves on the other, up
// to 2 c1. For c1 = 50 and h - hef = 80 that is 180.
double EN2_P4_7_2_1_8_Berekenen_A_c_Nb(double c1, double c2, const double* afstanden, double c2_acc, double h,
                                       double hef, int32_t mt, int32_t) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    double b = std::min(c2, 2 * c1) + std::min(c2_acc, 2 * c1);
    // Eleven fasteners at most, thus ten spacings; one fastener adds nothing to the width.
    for (int32_t i = 0; afstanden && i < std::min(mt, int32_t{11}) - 1; ++i) b += std::min(afstanden[i], 4 * c1);
    return std::max(0.0, b) * (2 * c1 + std::clamp(h - hef, 0.0, 2 * c1));
    });
}

double EN2_P4_7_2_1_8_Formule_7_28_Berekenen_psi_s_Nb(double c1, double c2, double c2_acc, int32_t, int32_t) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    return c1 > 0 ? Tot1(0.7 + 0.3 * std::min(c2, c2_acc) / (2 * c1)) : 1.0;  // (7.28)
    });
}

// Group effect falling from the square root of the number of fasteners at zero spacing to 1 at a
// spacing of 4 c1. Four fasteners at 2 c1 give 2 - 1 x 0.5 = 1.5.
double EN2_P4_7_2_1_8_Formule_7_29_Berekenen_psi_g_Nb(double c1, const double* afstanden, int32_t mt, int32_t) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    if (mt < 2 || !afstanden || c1 <= 0) return 1.0;
    double som = 0;
    const int32_t n = std::min(mt, int32_t{11});
    // Each spacing is capped before averaging, so one wide gap cannot hide the effect of fasteners
    // close together.
    for (int32_t i = 0; i < n - 1; ++i) som += std::min(afstanden[i], 4 * c1);
    const double s2 = som / (n - 1), w = std::sqrt(double(n));
    return std::max(1.0, w + (1 - w) * s2 / (4 * c1));  // (7.29)
    });
}

// An eccentricity of half c1 gives 1 / 1.25 = 0.8.
double EN2_P4_7_2_1_8_Formule_7_30_Berekenen_psi_ec_Nb(double c1, double eN, int32_t) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    return c1 > 0 ? Tot1(1.0 / (1.0 + 2 * eN / (4 * c1))) : 1.0;  // (7.30)
    });
}

// Blow-out counts only when c1 is at most half of hef. Beyond that the 0 returned with the flag
// cleared means not applicable, not zero strength. The flag is never set to 1 here, so the caller
// must initialise it.
double EN2_P4_7_2_1_8_Formule_7_25_Berekenen_N_Rk_cb(double c1, double hef, double N0_Rk_cb, double A_c_Nb,
                                                     double A_0_c_Nb, double psi_s_Nb, double psi_g_Nb,
                                                     double psi_ec_Nb, uint8_t* van_toepassing) noexcept {
    if (c1 > 0.5 * hef || A_0_c_Nb <= 0) {
        if (van_toepassing) *van_toepassing = 0;
        return 0.0;
    }
    return N0_Rk_cb * A_c_Nb / A_0_c_Nb * psi_s_Nb * psi_g_Nb * psi_ec_Nb;  // (7.25)
}

// A k8 that is not positive selects the default of 2.
double EN2_P4_7_2_2_4_Formule_7_39_Berekenen_V_Rk_cp(double N_Rk_c, uint8_t, double k8) noexcept {
    return (k8 > 0 ? k8 : 2.0) * N_Rk_c;  // (7.39)
}

double EN2_P4_7_2_2_Table_7_2_V_Rd_cp(double V_Rk_cp, double gamma_Mc) noexcept { return gamma_Mc > 0 ? V_Rk_cp / gamma_Mc : 0.0; }

// In a narrow and thin member the edge distance is replaced by the largest of three limits. With
// c1 = 200, c_zij = 150, h = 180 and sy = 240 these are 100, 120 and 80, giving 120. If either
// dimension exceeds 1.5 c1, c1 stays.
double EN2_P4_7_2_2_5_Bepalen_c_prime_1(double c1, double c_zij, double sy, double h) noexcept {
    if (c_zij <= 1.5 * c1 && h <= 1.5 * c1) return std::max({c_zij / 1.5, h / 1.5, sy / 3});
    return c1;
}

// Above 24 mm the limit changes from 12 d_nom to at least 300 mm, so d_nom = 30 gives 300 rather
// than 240, still capped by hef.
double EN2_P4_7_2_2_5_Formule_7_42_Bepalen_l_f(double d_nom, double hef) noexcept {
    return std::min(hef, d_nom <= 24 ? 12 * d_nom : std::max(8 * d_nom, 300.0));
}

double EN2_P4_7_2_2_5_Formule_7_44_Bepalen_A_0_c_V(double c1) noexcept { return 4.5 * c1 * c1; }

// Width times depth of the break-out body at the edge, for at most one spacing sy across. With c1
// = 100, c_zij = 120, sy = 200 and h = 130 it is (240 + 200) x 130 = 57200 mm2, against 45000 for
// the ideal area.
double EN2_P4_7_2_2_5_Bepalen_A_c_V(double c1, double c_zij, double sy, double h) noexcept {
    return (2 * std::min(c_zij, 1.5 * c1) + std::min(sy, 3 * c1)) * std::min(h, 1.5 * c1);
}

double EN2_P4_7_2_2_5_Formule_7_45_Berekenen_psi_s_V(double c1, double c2) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    return c1 > 0 ? Tot1(0.7 + 0.3 * c2 / (1.5 * c1)) : 1.0;  // (7.45)
    });
}

// Partly offsets the area lost in thin members, as strength does not fall in proportion to h. For
// c1 = 200 and h = 150 it is 1.41.
double EN2_P4_7_2_2_5_Formule_7_46_Berekenen_psi_h_V(double c1, double h) noexcept {
    return h > 0 ? std::max(1.0, std::sqrt(1.5 * c1 / h)) : 1.0;  // (7.46)
}

double EN2_P4_7_2_2_5_Formule_7_47_Berekenen_psi_ec_V(double c1, double eV) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    return c1 > 0 ? Tot1(1.0 / (1.0 + 2 * eV / (3 * c1))) : 1.0;  // (7.47)
    });
}

// Takes alpha in degrees: 0 gives 1 and 90 gives 2, since only half the sine component counts.
double EN2_P4_7_2_2_5_Formule_7_48_Berekenen_psi_alpha_V(double alpha) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    const double a = alpha * kPi / 180.0, c = std::cos(a), s = 0.5 * std::sin(a);
    return std::max(1.0, std::sqrt(1.0 / (c * c + s * s)));  // (7.48)
    });
}

double EN2_P4_7_2_2_5_Berekenen_psi_re_V(uint8_t wapening) noexcept { return wapening ? 1.4 : 1.0; }

// Far from the edge, beyond both 10 hef and 60 d_nom, the edge check lapses: the flag is cleared
// and 0 returned. As with blow-out, the caller sets the flag to 1 beforehand.
double EN2_P4_7_2_2_5_Formule_7_40_Berekenen_V_Rk_c(double c1, double hef, double d_nom, double V0_Rk_c,
                                                    double A_c_V, double A_0_c_V, double psi_s_V, double psi_h_V,
                                                    double psi_ec_V, double psi_alpha_V, double psi_re_V,
                                                    uint8_t* van_toepassing) noexcept {
    if (c1 > std::max(10 * hef, 60 * d_nom) || A_0_c_V <= 0) {
        if (van_toepassing) *van_toepassing = 0;
        return 0.0;
    }
    return V0_Rk_c * A_c_V / A_0_c_V * psi_s_V * psi_h_V * psi_ec_V * psi_alpha_V * psi_re_V;  // (7.40)
}

}  // extern "C"
