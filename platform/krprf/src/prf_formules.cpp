// Section formulas of the library: I-sections, boxes, tubes, angles, tees, rectangles and the
// torsion constants of the special profiles.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "prf_intern.h"

using namespace krprf;

namespace {
// A NaN also becomes 0, because the comparison fails.
double Pos(double v) { return v > 0 ? v : 0; }
bool Geldig(double h, double b, double tf, double tw) { return h > 0 && b > 0 && tf > 0 && tw > 0 && 2 * tf < h; }
// Puts tf and tw in the order SectieI expects and lifts a negative radius to 0. Invalid sizes give
// an empty Doorsnede, so the callers return its default values.
Doorsnede I(double h, double b, double tf, double tw, double r) {
    return Geldig(h, b, tf, tw) ? SectieI(h, b, tw, tf, std::max(0.0, r)) : Doorsnede{};
}
}  // namespace

extern "C" {

// Builds the whole section, outline included, for one value. The functions for Iy, Iz, Sy and Sz
// work the same way, so call SectieI once when several values are needed.
float KRPRF_I_Opp(float h, float b, float tf, float tw, float r) { return PlatGuard(krprf::kFout, 0, [&]() -> float { return static_cast<float>(I(h, b, tf, tw, r).A); }); }

float KRPRF_I_Averf(float h, float b, float tf, float tw, float r) {
    return PlatGuard(krprf::kFout, 0, [&]() -> float {
    if (!Geldig(h, b, tf, tw)) return 0;
    double rr = std::max(0.0f, r);
    // The flange thickness cancels out of the perimeter. Each of the four fillets replaces 2r of
    // straight edge by an arc of PI r / 2. With h = 200, b = 100, tw = 6 and r = 12 this is 788 -
    // 96 + 75.4 = 767.4.
    return static_cast<float>(4.0 * b + 2.0 * h - 2.0 * tw - 8 * rr + 2 * PI * rr);
    });
}

float KRPRF_I_Iy(float h, float b, float tf, float tw, float r) { return PlatGuard(krprf::kFout, 0, [&]() -> float { return static_cast<float>(I(h, b, tf, tw, r).Iy); }); }
float KRPRF_I_Iz(float h, float b, float tf, float tw, float r) { return PlatGuard(krprf::kFout, 0, [&]() -> float { return static_cast<float>(I(h, b, tf, tw, r).Iz); }); }

float KRPRF_I_It(float h, float b, float tf, float tw, float r, int32_t eBerFormule) {
    return PlatGuard(krprf::kFout, 0, [&]() -> float {
    if (!Geldig(h, b, tf, tw)) return 0;
    return static_cast<float>(ItGewalst(h, b, tw, tf, std::max(0.0f, r), eBerFormule));
    });
}

double KRPRF_I_Wt(float h, float b, float tf, float tw, float r) {
    return PlatGuard(krprf::kFout, 0, [&]() -> double {
    if (!Geldig(h, b, tf, tw)) return 0;
    // Uses Föppl's torsion constant, which ignores r, while SectieI derives its Wt from the rolled
    // formula. The two values therefore differ for the same section.
    return ItGewalst(h, b, tw, tf, r, KRPRF_IT_FOPPL) / std::max(tf, tw);
    });
}

double KRPRF_I_WelvingX(KRPRF_TYPE ePrfType, float h, float b, float tw, float tf) {
    return PlatGuard(krprf::kFout, 0, [&]() -> double {
    if (h <= 0 || b <= 0 || tf <= 0) return 0;
    if (KRPRF_IsProfKenmerk_I_Vormig(ePrfType) || KRPRF_IsRegulierIvormigProfiel(ePrfType)) return IwI(h, b, tf);
    if (KRPRF_IsProfKenmerk_U_Vormig(ePrfType)) {
        // The same centre-line formula as in SectieU; the 2.0 makes the arithmetic double.
        double b_ = b - tw / 2.0, h_ = h - tf;
        return tf * b_ * b_ * b_ * h_ * h_ / 12 * (3 * b_ * tf + 2 * h_ * tw) / (6 * b_ * tf + h_ * tw);
    }
    if (KRPRF_IsProfKenmerk_T_Vormig(ePrfType)) {
        // The flange and the stem warp about their meeting point (the shear centre).
        double hw = h - tf / 2.0;
        // The casts make the cubes double, so the product is not rounded to float first.
        return double(tf) * tf * tf * b * b * b / 144 + double(tw) * tw * tw * hw * hw * hw / 36;
    }
    // Types outside these groups, boxes and tubes for instance, get a warping constant of 0.
    return 0;
    });
}

double KRPRF_I_Sy(double h, double b, double tf, double tw, double r) { return PlatGuard(krprf::kFout, 0, [&]() -> double { return I(h, b, tf, tw, r).Sy; }); }
double KRPRF_I_Sz(double h, double b, double tf, double tw, double r) { return PlatGuard(krprf::kFout, 0, [&]() -> double { return I(h, b, tf, tw, r).Sz; }); }

double KRPRF_K_Sy(double h, double b, double tw, double r1, double r2) {
    return PlatGuard(krprf::kFout, 0, [&]() -> double {
    if (h <= 0 || b <= 0 || tw <= 0) return 0;
    Doorsnede d;
    // Reads Sy straight from the outline; the torsion and shear steps of SectieKoker are not
    // needed for it.
    VulUitVorm(d, VormKoker(h, b, tw, std::max(0.0, r1), std::max(0.0, r2), PRECISIE_WAARDEN));
    return d.Sy;
    });
}

double KRPRF_K_Wt(float h, float b, float tw, float r1, float r2) {
    return PlatGuard(krprf::kFout, 0, [&]() -> double {
    if (h <= 0 || b <= 0 || tw <= 0) return 0;
    return SectieKoker(h, b, tw, std::max(0.0f, r1), std::max(0.0f, r2)).Wt;
    });
}

double KRPRF_K_A_intern(double h, double b, double tw, double r1, double r2) {
    return PlatGuard(krprf::kFout, 0, [&]() -> double {
    // r1 the inner radius; without a larger outer radius the one radius given is the outer one,
    // and the inner corner keeps r1 - tw.
    double ri = r2 > r1 ? r1 : Pos(r1 - tw);
    // Inner height and width; walls that meet leave no opening and the area is 0.
    double hi = h - 2 * tw, bi = b - 2 * tw;
    if (hi <= 0 || bi <= 0) return 0;
    // A corner radius cannot exceed half the shorter inner side, or neighbouring corners would
    // overlap.
    ri = std::min(ri, std::min(hi, bi) / 2);
    // Each corner loses (1 - PI / 4) ri^2. A 100 x 100 box with tw = 5, r1 = 5 and r2 = 10 gives
    // 8100 - 21.5 = 8078.5; r1 = 10 with r2 = 0 gives the same, as ri becomes 5 again.
    return hi * bi - (4 - PI) * ri * ri;
    });
}

// Bredt's formula for a thin closed cell: a is the thickness of the upright walls, d that of top
// and bottom. With b = 100, h = 200, a = 10 and d = 20 the centre lines are 90 and 180, s = 9 + 36
// = 45 and It = 4 * 16200^2 / 45 = 23328000.
float KRPRF_ItKoker(float b, float h, float a, float d) noexcept {
    double w = b - a, hh = h - d;
    if (w <= 0 || hh <= 0 || a <= 0 || d <= 0) return 0;
    double s = 2 * w / d + 2 * hh / a;
    return static_cast<float>(4 * (w * hh) * (w * hh) / s);
}

float KRPRF_Koker_It_Simpel(float h1, float t1, float h2, float t2) {
    return PlatGuard(krprf::kFout, 0, [&]() -> float {
    if (h1 <= 0 || h2 <= 0) return 0;
    // t1 belongs to the walls along h1 and t2 to those along h2, so each inner size loses the
    // thickness of the other pair. Walls that fill the box leave a solid rectangle.
    double hi = Pos(h1 - 2.0 * t2), bi = Pos(h2 - 2.0 * t1);
    double iy = (h2 * std::pow(h1, 3) - bi * std::pow(hi, 3)) / 12;
    double iz = (h1 * std::pow(h2, 3) - hi * std::pow(bi, 3)) / 12;
    // Returns the sum of both second moments of area, where KRPRF_ItKoker follows the wall path,
    // so the two are not interchangeable.
    return static_cast<float>(iy + iz);
    });
}

// EN 10219-2 Table A.2 (cold-formed): t <= 6: ro 2.0 t; 6 < t <= 10: 2.5 t; t > 10: 3.0 t;
// the inner radius is ro - t.
void KRPRF_EN_10219_2_A2_KokerStralenKoud(float t, float* rinw, float* ruiw) noexcept {
    // The limits belong to the lower class: t = 6 gives ro = 12 and t = 10 gives 25, while t = 12
    // gives 36. The inner radii are then 6, 15 and 24.
    float ro = t <= 6.0f ? 2.0f * t : t <= 10.0f ? 2.5f * t : 3.0f * t;
    // Either pointer may be null when the caller wants one radius.
    if (ruiw) *ruiw = ro;
    if (rinw) *rinw = ro - t;
}

// EN 10210-2 (hot-finished): ro 1.5 t, ri 1.0 t.
void KRPRF_EN_10210_2_A2_KokerStralenWarm(float t, float* rinw, float* ruiw) noexcept {
    // KokerStralen applies the same two factors itself for hot-finished boxes; keep both in step.
    if (ruiw) *ruiw = 1.5f * t;
    if (rinw) *rinw = t;
}

// Plates of a tee with their end corrections; the fillet is not counted.
double KRPRF_Tprof_It(double h, double b, double tf, double tw, double) noexcept {
    if (h <= tf || b <= 0 || tf <= 0 || tw <= 0) return 0;
    // The flange has two free ends (0.21 tf^4) and the stem one (0.105 tw^4). With h = b = 100 and
    // tf = tw = 10 this is 33333 - 2100 + 30000 - 1050 = 60183.
    return b * tf * tf * tf / 3 - 0.21 * std::pow(tf, 4) + (h - tf) * tw * tw * tw / 3 - 0.105 * std::pow(tw, 4);
}

// Legs of an angle over their full length, the fillet adding (4 - pi) r t^3 / 3.
double KRPRF_Hoekstaal_It(double h, double b, double t, double r) {
    return PlatGuard(krprf::kFout, 0, [&]() -> double {
    if (h <= 0 || b <= 0 || t <= 0) return 0;
    // With h = b = 100, t = 10 and r = 12 the legs give 66667 and the fillet 3434. A negative
    // radius counts as 0.
    return (h + b) * t * t * t / 3 + (4 - PI) * Pos(r) * t * t * t / 3;
    });
}

// Thin strip of developed length d, without end corrections.
double KRPRF_OpenSection_It(double d, double t) noexcept { return d > 0 && t > 0 ? d * t * t * t / 3 : 0; }

// Rectangle: a b^3 [1/3 - 0.21 (b/a)(1 - b^4/(12 a^4))], a the long and b the short side.
double KRPRF_Balk_It(double b, double h) {
    return PlatGuard(krprf::kFout, 0, [&]() -> double {
    // Sorting the sides makes the argument order irrelevant, and testing the shorter one covers
    // both before the division.
    double a = std::max(b, h), c = std::min(b, h);
    if (c <= 0) return 0;
    double q = c / a;
    // A square has q = 1 and gets the factor 1/3 - 0.21 * 11/12 = 0.1408.
    return a * c * c * c * (1.0 / 3 - 0.21 * q * (1 - std::pow(q, 4) / 12));
    });
}

double KRPRF_Balk_Averf(double b, double h) noexcept { return b > 0 && h > 0 ? 2 * (b + h) : 0; }

// Roark's coefficients of a rectangular bar, tau = T / (alpha b t^2), It = beta b t^3.
void KRPRF_GetRoarkTorsionalFactorsOTW(double b, double t, double* alpha, double* beta) {
    PlatGuardVoid(krprf::kFout, [&] {
    // Side ratio, then alpha and beta at that ratio. The three tables share one index and the
    // ratios must keep rising for the search below.
    static const double q[] = {1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 10.0};
    static const double al[] = {0.208, 0.231, 0.246, 0.258, 0.267, 0.282, 0.291, 0.299, 0.312};
    static const double be[] = {0.141, 0.196, 0.229, 0.249, 0.263, 0.281, 0.291, 0.299, 0.312};
    double a = 0, c = 0;
    double lang = std::max(b, t), kort = std::min(b, t);
    if (kort > 0) {
        double r = lang / kort;
        if (r >= 10) {
            // Beyond the table both coefficients follow the thin-strip formula. At r = 10 it gives
            // 0.3123, which joins the last table value of 0.312.
            a = c = (1 - 0.63 / r) / 3;
        } else {
            // Straight-line interpolation in the first interval whose upper end reaches r; r lies
            // from 1 up to 10 here, so one is found. A ratio of 3.5 gives alpha = 0.2745 and beta
            // = 0.272.
            for (int i = 1; i < 9; ++i) {
                if (r <= q[i]) {
                    double f = (r - q[i - 1]) / (q[i] - q[i - 1]);
                    a = al[i - 1] + f * (al[i] - al[i - 1]);
                    c = be[i - 1] + f * (be[i] - be[i - 1]);
                    break;
                }
            }
        }
    }
    // Both results are also written when a side is zero or negative, as 0.
    if (alpha) *alpha = a;
    if (beta) *beta = c;
    });
}

double KRPRF_Rond_A(double d) noexcept { return d > 0 ? PI / 4 * d * d : 0; }
double KRPRF_Rond_Omtrek(double d) noexcept { return d > 0 ? PI * d : 0; }
double KRPRF_Rond_I(double d) noexcept { return d > 0 ? PI / 64 * std::pow(d, 4) : 0; }

double KRPRF_Buis_A(double D, double t) {
    return PlatGuard(krprf::kFout, 0, [&]() -> double {
    if (D <= 0 || t <= 0) return 0;
    // A wall of half the diameter or more leaves no bore, and the area is that of a solid round.
    double di = Pos(D - 2 * t);
    return PI / 4 * (D * D - di * di);
    });
}
double KRPRF_Buis_Omtrek(double D) noexcept { return KRPRF_Rond_Omtrek(D); }
double KRPRF_Buis_I(double D, double t) {
    return PlatGuard(krprf::kFout, 0, [&]() -> double {
    if (D <= 0 || t <= 0) return 0;
    double di = Pos(D - 2 * t);
    return PI / 64 * (std::pow(D, 4) - std::pow(di, 4));
    });
}

double KRPRF_Vierkant_A(double a) noexcept { return a > 0 ? a * a : 0; }
double KRPRF_Vierkant_Omtrek(double a) noexcept { return a > 0 ? 4 * a : 0; }
double KRPRF_Vierkant_I(double a) noexcept { return a > 0 ? std::pow(a, 4) / 12 : 0; }

double KRPRF_Rechthoek_A(double h, double b) noexcept { return h > 0 && b > 0 ? h * b : 0; }
double KRPRF_Rechthoek_Omtrek(double h, double b) noexcept { return h > 0 && b > 0 ? 2 * (h + b) : 0; }
double KRPRF_Rechthoek_Iy(double h, double b) noexcept { return h > 0 && b > 0 ? b * h * h * h / 12 : 0; }
double KRPRF_Rechthoek_Iz(double h, double b) noexcept { return h > 0 && b > 0 ? h * b * b * b / 12 : 0; }

double KRPRF_StaalBetonBuis_A(double D, double t, double Es, double Ec) {
    return PlatGuard(krprf::kFout, 0, [&]() -> double {
    if (D <= 0 || t <= 0 || Es <= 0) return 0;
    double di = Pos(D - 2 * t);
    // The concrete core counts as steel in the ratio Ec / Es. With D = 200, t = 10, Es = 210000
    // and Ec = 30000 the tube gives 5969 and the core 25447 / 7 = 3635, together 9604. An Ec of 0
    // leaves the bare tube.
    return KRPRF_Buis_A(D, t) + PI / 4 * di * di * Ec / Es;
    });
}

double KRPRF_StaalBetonBuis_I(double D, double t, double Es, double Ec) {
    return PlatGuard(krprf::kFout, 0, [&]() -> double {
    if (D <= 0 || t <= 0 || Es <= 0) return 0;
    double di = Pos(D - 2 * t);
    // The core shares its centre with the tube, so its reduced second moment adds without a shift
    // term.
    return KRPRF_Buis_I(D, t) + PI / 64 * std::pow(di, 4) * Ec / Es;
    });
}

double KRPRF_ReduceerHoogteMetSparing(double posDrsnOnder, double posDrsnBoven, double posGatOnder, double posGatBoven,
                                      BOOL* HoogteIsGereduceerd) {
    return PlatGuard(krprf::kFout, 0, [&]() -> double {
    double hoogte = Pos(posDrsnBoven - posDrsnOnder);
    // The part of the opening that lies inside the section. A section from 0 to 300 with an
    // opening from 100 to 400 overlaps by 200 and keeps 100.
    double overlap = hoogte > 0 ? Pos(std::min(posDrsnBoven, posGatBoven) - std::max(posDrsnOnder, posGatOnder)) : 0;
    // An opening that merely touches an edge has overlap 0 and does not set the flag.
    if (HoogteIsGereduceerd) *HoogteIsGereduceerd = overlap > 0 ? TRUE : FALSE;
    return hoogte - overlap;
    });
}

// Two tees of height a (El Darwish and Johnston's fillet term at each junction).
double KRPRF_Raat_It(double a, double b, double tf, double tw, double r) {
    return PlatGuard(krprf::kFout, 0, [&]() -> double {
    if (a <= tf || b <= 0 || tf <= 0 || tw <= 0) return 0;
    // Unlike KRPRF_Tprof_It this takes no end correction for the stem, and it adds the fillet
    // term.
    double tee = b * tf * tf * tf / 3 - 0.21 * std::pow(tf, 4) + (a - tf) * tw * tw * tw / 3 + ItTJunctie(tw, tf, Pos(r), false);
    return 2 * tee;
    });
}

// Tee of height h cut from a rolled section on a bottom plate bu x tu.
double KRPRF_IFB_It(double h, double b, double tf, double tw, double r, double bu, double tu) {
    return PlatGuard(krprf::kFout, 0, [&]() -> double {
    if (h <= tf || b <= 0 || tf <= 0 || tw <= 0) return 0;
    double tee = b * tf * tf * tf / 3 - 0.21 * std::pow(tf, 4) + (h - tf) * tw * tw * tw / 3 + ItTJunctie(tw, tf, Pos(r), false);
    // The bottom plate is a plain strip without end corrections. A negative width or thickness
    // counts as no plate.
    return tee + Pos(bu) * std::pow(Pos(tu), 3) / 3;
    });
}

// Rolled I-section on a bottom plate.
double KRPRF_SFB_It(double h, double b, double tf, double tw, double r, double bu, double tu) {
    return PlatGuard(krprf::kFout, 0, [&]() -> double {
    if (!Geldig(h, b, tf, tw)) return 0;
    // Uses the El Darwish junction term, where SectieI uses the rolled one, so without a plate the
    // result still differs from d.It.
    return ItGewalst(h, b, tw, tf, Pos(r), KRPRF_IT_ELDARWISH) + Pos(bu) * std::pow(Pos(tu), 3) / 3;
    });
}

// Closed cell of a THQ after Bredt: web centres bo - tw apart (bo the width over the webs), the
// cell as high as the beam, h_vloer + tu.
double KRPRF_THQ_It(double h_vloer, double tw, double bo, double to, double, double, double tu) {
    return PlatGuard(krprf::kFout, 0, [&]() -> double {
    double w = std::fabs(bo - tw), hh = h_vloer + tu;
    if (w <= 0 || hh <= 0 || tw <= 0 || to <= 0 || tu <= 0) return 0;
    // Bredt's formula with top, bottom and two webs. With bo = 210, tw = 10, h_vloer = 180 and to
    // = tu = 20, w and hh are both 200 and It = 6.4e9 / 60, about 1.07e8. The unnamed parameters
    // have no influence.
    return 4 * (w * hh) * (w * hh) / (w / to + w / tu + 2 * hh / tw);
    });
}

// Open plates of a Dividared: top plate, web and bottom plate.
double KRPRF_KP_Dividared_It(double h_tot, double tw, double bo, double to, double bu1, double bu2, double tu) {
    return PlatGuard(krprf::kFout, 0, [&]() -> double {
    if (h_tot <= to || bo <= 0 || to <= 0 || tw <= 0) return 0;
    // An open section, so the plates simply add up. The two bottom widths are summed before the
    // clamp, so they act as one plate.
    return bo * to * to * to / 3 - 0.21 * std::pow(to, 4) + (h_tot - to) * tw * tw * tw / 3 +
           Pos(bu1 + bu2) * std::pow(Pos(tu), 3) / 3;
    });
}

double KRPRF_BepaalProfielGewicht(double dA, double dSG, const char* szEenheidA, const char* szEenheidSG,
                                  const char* szEenheidG) {
    return PlatGuard(krprf::kFout, -1, [&]() -> double {
    // A null unit becomes an empty text, which matches no unit below and leads to the result -1.
    auto eenheid = [](const char* s) { return Upper(ZonderSpaties(s ? s : "")); };
    std::string ea = eenheid(szEenheidA), es = eenheid(szEenheidSG), eg = eenheid(szEenheidG);
    double fa = ea == "[MM2]" ? 1e-6 : ea == "[CM2]" ? 1e-4 : ea == "[M2]" ? 1.0 : -1;
    // Converts to kN/m3 and takes 100 kg as 1 kN. The factor 100 for [KG/M] undoes this, so 1000
    // mm2 at 7850 kg/m3 gives 7.85 kg/m, or 0.0785 in [KN/M].
    double fs = es == "[KN/M3]" ? 1.0 : es == "[N/MM3]" ? 1e6 : es == "[KG/M3]" ? 0.01 : -1;
    double fg = eg == "[KN/M]" ? 1.0 : eg == "[KN/MM]" ? 1e-3 : eg == "[N/MM]" ? 1.0 : eg == "[N/M]" ? 1e3
              : eg == "[KG/M]" ? 100.0 : -1;
    // -1 marks an unknown unit, which keeps it apart from the weight 0 of an empty section.
    if (fa < 0 || fs < 0 || fg < 0) return -1;
    return dA * fa * dSG * fs * fg;  // kN/m, then in the wanted unit
    });
}

}  // extern "C"
