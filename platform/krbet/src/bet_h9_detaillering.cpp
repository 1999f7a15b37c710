// EN 1992-1-1 chapter 9: detailing of beams (9.2), solid slabs (9.3), flat slabs (9.4), columns
// (9.5), walls (9.6) and bored piles (9.8.5), with the Dutch annex.
#include <algorithm>
#include <cmath>

#include "krbet_intern.h"
#include "plat_krbet_h812.h"

using namespace krbet;

namespace {

// The norm is read at every call, so results follow the current setting. IsNL is narrower than
// IsEC: the functions that test only IsNL give every other norm, Eurocode or not, their second
// value.
bool IsNL() { return Norm() == KRBET_NT_EC_NL; }
bool IsEC() { return IsEurocode(Norm()); }

double Rad(double graden) { return graden * kPi / 180.0; }
double Cot(double graden) {
    const double t = std::tan(Rad(graden));
    // At 90 degrees the rounded pi makes tan huge but finite, about 1.6e16. The test turns that
    // into an exact 0, so vertical links add no residue to the spacing and shift formulas.
    return std::fabs(t) > 1e12 ? 0.0 : 1.0 / t;
}

// A minimum dimension check: the minimum into *min, the error when the size is below it.
void Minimum(double grootte, double minimum, int32_t fout, double* min, int32_t* detailError) {
    // The minimum is written whether or not the check passes, so the caller can show it. A size
    // equal to the minimum passes.
    Zet(min, minimum);
    Zet(detailError, grootte < minimum ? fout : DETAIL_VOLDOET);
}

// Shared by beams, columns and walls, so a change here reaches all three. Ac 160000 gives 6400
// outside laps and 12800 at laps.
void MaxWapening(double Ac, double* normaal, double* overlap) {
    Zet(normaal, 0.04 * Ac);
    Zet(overlap, 0.08 * Ac);
}

}  // namespace

extern "C" {

void EN2_P11_NA_9_2_1_h1(double b, int32_t /*dubbel_wap*/, double D, double* hmin, double* bmin,
                         int32_t* detailError) {
    PlatGuardVoid(krbet::kFout, [&] {
    // Beams have no minimum height here, only a width. In that width 2.5 D overtakes the 100 mm
    // above D = 40.
    Zet(hmin, 0.0);
    Minimum(b, std::max(100.0, 2.5 * D), DETAIL_BREEDTE_TE_KLEIN, bmin, detailError);
    });
}

void EN2_P11_NA_9_2_1_1_h3(double Ac, double* Asmax_normaal, double* Asmax_overlap) {
    PlatGuardVoid(krbet::kFout, [&] {
    MaxWapening(Ac, Asmax_normaal, Asmax_overlap);
    });
}

double EN2_P11_NA_9_2_1_1_h5() { return PlatGuard(krbet::kFout, 0, [&]() -> double { return IsNL() ? 6.0 : 0.0; }); }

double EN2_P11_NA_9_2_1_2_h1() noexcept { return 0.15; }

// Shifts the point where a bar is no longer needed outward by a_l, so that the tension force from
// shear is covered. Richting 0 moves it to lower positions, any other value to higher ones.
int32_t EN2_P11_9_2_1_3(int32_t type_konstruktiedeel, double h, double c_trek, double breedte_oplegging,
                        int32_t richting, double positie, double veldoffset, double veldlengte, double alfa_bgl,
                        double theta, double* nieuwe_positie, BOOL /*IsToevInklemming*/) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    // IsToevInklemming is taken as an input after the result; the shift does not use it.
    const double d = h - c_trek;
    // Without an effective depth there is no shift to compute: the position is handed back
    // unchanged and the status tells the caller so.
    if (d <= 0.0) {
        Zet(nieuwe_positie, positie);
        return KRBET_NOT_OK;
    }
    // The full depth d is the default shift. Only type 0 with both angles positive uses the truss
    // formula: d 450, theta 45 and alfa_bgl 90 give 0.9 * 450 * 1 / 2 = 202.5. The test on the
    // angles also keeps a zero angle out of Cot, and the lower bound of 0 stops flat links from
    // moving the point inward.
    double a_l = d;
    if (type_konstruktiedeel == 0 && theta > 0.0 && alfa_bgl > 0.0)
        a_l = std::max(0.0, 0.9 * d * (Cot(theta) - Cot(alfa_bgl)) / 2.0);  // (9.2)
    double p;
    if (richting == 0) {
        // The shifted point stops half a support width inside the start of the span; the other
        // direction mirrors this at the far end, but only when a span length is given.
        p = std::max(positie - a_l, veldoffset + breedte_oplegging / 2.0);
    } else {
        p = positie + a_l;
        if (veldlengte > 0.0) p = std::min(p, veldoffset + veldlengte - breedte_oplegging / 2.0);
    }
    Zet(nieuwe_positie, p);
    return KRBET_OK;
    });
}

double EN2_P11_9_2_2_h5_frm_9_4(double Asw, double s, double bw, double alpha_grad) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    // The test on n below covers zero spacing, zero width and an angle of 0, which all make the
    // divisor vanish.
    const double n = s * bw * std::sin(Rad(alpha_grad));
    return std::fabs(n) > kNul ? Asw / n : 0.0;
    });
}

// Inverse of the ratio above, solved for the link area: rho_wmin 0.001, s 200, bw 300 and 90
// degrees give 60 mm2.
double EN2_P11_9_2_2_h5_frm_9_4_reverse(double rho_wmin, double s, double bw, double alpha_grad) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    return rho_wmin * s * bw * std::sin(Rad(alpha_grad));
    });
}

double EN2_P11_NA_9_2_2_h5_frm_9_5N(double fck, double fyk) noexcept {
    // fck 25 and fyk 500 give 0.08 * 5 / 500 = 0.0008. Both strengths must be in N/mm2, since the
    // root makes the formula depend on the unit.
    return fyk > 0.0 && fck > 0.0 ? 0.08 * std::sqrt(fck) / fyk : 0.0;
}

double EN2_P11_NA_9_2_2_h6(double d, BOOL /*bDwarskrachtwapeningVereist*/, double alpha_grad) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    if (!IsEC()) return 0.0;
    const double s = 0.75 * d * (1.0 + Cot(alpha_grad));  // (9.6N)
    // For d 450 and vertical links s is 337.5, which the Dutch annex cuts to 300.
    return IsNL() ? std::min(s, 300.0) : s;
    });
}

double EN2_P11_NA_9_2_2_h7(double d, double alpha_grad) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    return IsEC() ? 0.6 * d * (1.0 + Cot(alpha_grad)) : 0.0;  // (9.7N)
    });
}

double EN2_P11_NA_9_2_2_h8(double d, double VEd, double VRd_max) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    if (!IsEC()) return 0.0;
    // A VRd_max of 0 or less skips this relaxation, so an unknown resistance leads to the stricter
    // spacing below. VEd at exactly half the resistance still gets 500.
    if (VRd_max > 0.0 && VEd <= 0.5 * VRd_max) return 500.0;
    return std::min(0.75 * d, 500.0);  // (9.8N), with the library's 500 mm in place of 600 mm
    });
}

double EN2_P11_NA_9_2_2_h9() { return PlatGuard(krbet::kFout, 0, [&]() -> double { return IsEC() ? 5.0 : 0.0; }); }

double EN2_P11_9_3_1_1_h3(double h) noexcept { return std::min(2.0 * h, 250.0); }
double EN2_P11_NA_9_3_1_1_h3(double h) noexcept { return std::min(2.0 * h, 250.0); }

double EN2_P11_NA_9_3_1_1_h5() { return PlatGuard(krbet::kFout, 0, [&]() -> double { return IsNL() ? 5.0 : 0.0; }); }
double EN2_P11_NA_9_3_1_1_h6() { return PlatGuard(krbet::kFout, 0, [&]() -> double { return IsNL() ? 5.0 : 0.0; }); }

BOOL EN2_P11_NA_9_3_1_2_h3(int32_t toev_inklemming) {
    return PlatGuard(krbet::kFout, FALSE, [&]() -> BOOL {
    // Only the combination of the Dutch annex and KRBET_JA gives FALSE.
    if (IsNL()) return toev_inklemming == KRBET_JA ? FALSE : TRUE;
    return TRUE;
    });
}

void EN2_P11_9_3_2_h1(BOOL IsDwarsrachtWapeningAanwezig, double h, double* hmin, int32_t* errorDetaillering) {
    PlatGuardVoid(krbet::kFout, [&] {
    // Without shear reinforcement the minimum is 0, so the height check then passes for any real
    // thickness.
    Minimum(h, IsDwarsrachtWapeningAanwezig ? 200.0 : 0.0, DETAIL_HOOGTE_TE_KLEIN, hmin, errorDetaillering);
    });
}

double EN2_P11_9_3_2_h5(double d) noexcept { return 1.5 * d; }

void EN2_P11_NA_9_4_h1(double h, double D, double* hmin, int32_t* detailError) {
    PlatGuardVoid(krbet::kFout, [&] {
    // 2.5 D overtakes the 80 mm above D = 32.
    Minimum(h, std::max(80.0, 2.5 * D), DETAIL_HOOGTE_TE_KLEIN, hmin, detailError);
    });
}

double EN2_P11_9_4_3_Sr_Max(double d) noexcept { return KRBET_BepaalRadialeAfstandPonswapening(d); }

double EN2_P11_9_4_3_St_Max(double positie, double r_cont_u1, double d) noexcept {
    return KRBET_BepaalTangentieleAfstandPonswapening(positie, r_cont_u1, d);
}

double EN2_P11_9_4_3_Afstand_kd(double k, double d) noexcept { return k * d; }

double EN2_P11_9_4_3_Asw_min(double fck, double fyk, double s_r, double s_t, double alpha) noexcept {
    double A = 0.0, diam = 0.0;
    // The helper also yields a diameter, which this function drops; only the area goes back.
    KRBET_BepaalMinimumOppervlakPonsWapening(fck, fyk, s_r, s_t, alpha, &A, &diam);
    return A;
}

double EN2_P11_9_5_1_h1() noexcept { return 4.0; }

double EN2_P11_NA_9_5_1_h2() { return PlatGuard(krbet::kFout, 0, [&]() -> double { return IsNL() ? 200.0 : 1.0; }); }

double EN2_P11_NA_9_5_2_h1() noexcept { return 8.0; }

void EN2_P11_NA_9_5_2_h2(double Nsd, double fyd, double Ac, double* As_min) {
    PlatGuardVoid(krbet::kFout, [&] {
    double A = 0.002 * Ac;
    // The sign of Nsd does not matter. Nsd 1000000 N with fyd 435 needs 230 mm2, but Ac 160000
    // asks for 320, which governs. Without a valid fyd only the area term remains.
    if (fyd > 0.0) A = std::max(0.10 * std::fabs(Nsd) / fyd, A);  // (9.12N)
    Zet(As_min, A);
    });
}

void EN2_P11_NA_9_5_2_h3(double Ac, double* Asmax_normaal, double* Asmax_overlap) {
    PlatGuardVoid(krbet::kFout, [&] {
    MaxWapening(Ac, Asmax_normaal, Asmax_overlap);
    });
}

int32_t EN2_P11_9_5_2_h4() noexcept { return 4; }

double EN2_P11_9_5_3_h2(double MaxHoofdDiameter, int32_t WapeningsNet) noexcept {
    if (WapeningsNet == KRBET_JA) return 5.0;
    // A quarter of the main bar governs above 24 mm: a 32 mm bar needs 8 mm links.
    return std::max(6.0, MaxHoofdDiameter / 4.0);
}

double EN2_P11_NA_9_5_3_h3(double MinHoofdDiameter, double KleinsteKolomAfmeting, int32_t /*VoorspanWapening*/) noexcept {
    double s = std::min(KleinsteKolomAfmeting, 400.0);
    // A diameter of 0 means no bar is known; using it would force the spacing to 0. With 16 mm
    // bars in a 400 mm column 20 * 16 = 320 governs.
    if (MinHoofdDiameter > 0.0) s = std::min(s, 20.0 * MinHoofdDiameter);
    return s;
}

double EN2_P11_9_5_3_h6(BOOL bDrukzone) noexcept { return bDrukzone ? 150.0 : KRBET_NVT; }

double EN2_P11_9_6_1_h1() noexcept { return 4.0; }

double EN2_P11_NA_9_6_1_h3() { return PlatGuard(krbet::kFout, 0, [&]() -> double { return IsNL() ? 5.0 : 0.0; }); }
double EN2_P11_NA_9_6_1_h2d() { return PlatGuard(krbet::kFout, 0, [&]() -> double { return IsNL() ? 120.0 : 1.0; }); }
double EN2_P11_NA_9_6_1_h2f(double korrelafmeting) { return PlatGuard(krbet::kFout, 0, [&]() -> double { return IsNL() ? 2.5 * korrelafmeting : 0.0; }); }

void EN2_P11_NA_9_6_2_h1_Note1(double Ac, double* Asmin) { PlatGuardVoid(krbet::kFout, [&] { Zet(Asmin, IsNL() ? 0.0 : 0.002 * Ac); }); }

void EN2_P11_NA_9_6_2_h1_Note2(double Ac, double* Asmax_normaal, double* Asmax_overlap) {
    PlatGuardVoid(krbet::kFout, [&] {
    MaxWapening(Ac, Asmax_normaal, Asmax_overlap);
    });
}

double EN2_P11_9_6_2_h3(double h) noexcept { return std::min(3.0 * h, 400.0); }

void EN2_P11_NA_9_6_3_h2(double Ac, double As_v, double* Asmin) {
    PlatGuardVoid(krbet::kFout, [&] {
    // The larger of a quarter of the vertical steel and 0.001 Ac: As_v 800 and Ac 250000 give 250,
    // not 200. The Dutch annex sets no minimum.
    Zet(Asmin, IsNL() ? 0.0 : std::max(0.25 * As_v, 0.001 * Ac));
    });
}

void EN2_P11_9_8_5_h3(double PaalDiameter, double Ac, double StaafDiameter, double* As_bpmin,
                      double* min_stf_diameter, int32_t* min_aantal) {
    PlatGuardVoid(krbet::kFout, [&] {
    // Outside the Dutch annex the steel area runs on without jumps: 0.005 * 0.5e6 and 0.0025 *
    // 1.0e6 both equal 2500. Keep that match when changing a row or its limit.
    const bool nl = IsNL();
    double A;
    if (nl)
        A = 0.003 * Ac;
    else if (Ac <= 0.5e6)  // the area decides the row: a 750 mm pile (0.44 m2) gets 0.005 Ac, not 2500
        A = 0.005 * Ac;    // Table 9.3N
    else if (Ac <= 1.0e6)
        A = 2500.0;
    else
        A = 0.0025 * Ac;
    Zet(As_bpmin, A);
    Zet(min_stf_diameter, nl ? 12.0 : 16.0);
    // 9.8.5(3): a clear distance of at most 200 mm between the bars along the periphery.
    const double s = 200.0 + std::max(StaafDiameter, 0.0);
    // A 600 mm pile with 16 mm bars gives pi * 600 / 216 = 8.7, so 9 bars. The small subtraction
    // keeps a quotient that rounding lifts just above a whole number from costing an extra bar.
    const double stuks = std::ceil(kPi * std::min(PaalDiameter, 1e7) / s - 1e-9);  // bounded, so the int holds it
    // The cast runs only for a positive diameter; otherwise the count starts at 0 and the minimum
    // below decides.
    int32_t n = PaalDiameter > 0.0 ? static_cast<int32_t>(stuks) : 0;
    // 9.8.5(3): at least 6 bars; the Dutch annex keeps the 4 bars of a circular column (9.5.2(4)).
    n = std::max(n, nl ? 4 : 6);
    Zet(min_aantal, n);
    });
}

int32_t EN2_P11_9_8_5_h4(int32_t eKeuzeBoorPaalOngewapendToestaan, int32_t eIsAlleenDrukAanwezig) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    return EN1536_7_1_5(eKeuzeBoorPaalOngewapendToestaan, eIsAlleenDrukAanwezig);
    });
}

// Gives the largest bar spacing per type by passing on to the rule of that member, so those limits
// are kept in one place. Types 0 and the default have a fixed value.
double EN2_P11_9_Max_hoh(int32_t type_konstruktiedeel, double b, double h, double MinHoofdDiameter,
                         int32_t VoorspanWapening) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    switch (type_konstruktiedeel) {
    case 0:
        return 300.0;
    case 1:
        return EN2_P11_9_3_1_1_h3(h);
    case 2:
        // The column rule wants the smallest side, whichever of b and h that is.
        return EN2_P11_NA_9_5_3_h3(MinHoofdDiameter, std::min(b, h), VoorspanWapening);
    case 3:
        return EN2_P11_9_6_2_h3(h);
    default:
        return 400.0;
    }
    });
}

// Picks the check by element type and fills all three outputs on each path. The return value is
// KRBET_OK even for a size that is too small; that verdict is in detailError.
int32_t EN2_P11_NA_9_Minimale_Afmetingen(double h, double b, double /*l*/, int32_t elementtype,
                                         int32_t dubbel_wapeningsnet, double D, double* hmin, double* bmin,
                                         int32_t* detailError) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    switch (elementtype) {
    case ELEMENT_PLAAT:
        // A slab is checked on height only, so the width limit is cleared here; for beams the
        // called function clears the height limit itself.
        Zet(bmin, 0.0);
        EN2_P11_NA_9_4_h1(h, D, hmin, detailError);
        break;
    case ELEMENT_BALK:
    case ELEMENT_BALK_2:
        EN2_P11_NA_9_2_1_h1(b, dubbel_wapeningsnet, D, hmin, bmin, detailError);
        break;
    default:
        Zet(hmin, 0.0);
        Zet(bmin, 0.0);
        Zet(detailError, DETAIL_VOLDOET);
        break;
    }
    return KRBET_OK;
    });
}

}  // extern "C"
