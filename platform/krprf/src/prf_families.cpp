// Section families: the outline of each family and the routine that computes its values from
// the geometry (area, moments and moduli from the outline; torsion, warping and shear areas by
// the family's formulas).
#include <algorithm>
#include <cmath>
#include <cstring>

#include "prf_intern.h"

namespace krprf {

// ---- outlines (counter-clockwise, y centred, top at z = 0) ----------------------------------
Vorm VormI(double h, double b, double tw, double tf, double r, int p) {
    // The corners run from the bottom left along the bottom flange and up the right side. The four
    // web-flange corners carry r, the flange corners stay sharp.
    std::vector<Hoek> k = {{-b / 2, -h, 0},      {b / 2, -h, 0},       {b / 2, -h + tf, 0},  {tw / 2, -h + tf, r},
                           {tw / 2, -tf, r},     {b / 2, -tf, 0},      {b / 2, 0, 0},        {-b / 2, 0, 0},
                           {-b / 2, -tf, 0},     {-tw / 2, -tf, r},    {-tw / 2, -h + tf, r}, {-b / 2, -h + tf, 0}};
    return {{RondHoeken(k, p)}};
}

// Flanges whose inner faces slope (helling, e.g. 0.14); tf is the thickness at b/4 from the
// flange tip (DIN 1025-1).
Vorm VormITaps(double h, double b, double tw, double tf, double r1, double r2, double helling, int p) {
    // t0 is the flange thickness at the tip and tr the one at the web face, both measured from tf
    // at b/4. With b = 100, tw = 10, tf = 10 and helling 0.14, t0 = 10 - 3.5 = 6.5 and tr = 10 +
    // 0.14 * (45 - 25) = 12.8.
    double t0 = tf - helling * b / 4, tr = tf + helling * ((b - tw) / 2 - b / 4);
    std::vector<Hoek> k = {{-b / 2, -h, 0},       {b / 2, -h, 0},        {b / 2, -h + t0, r2}, {tw / 2, -h + tr, r1},
                           {tw / 2, -tr, r1},     {b / 2, -t0, r2},      {b / 2, 0, 0},        {-b / 2, 0, 0},
                           {-b / 2, -t0, r2},     {-tw / 2, -tr, r1},    {-tw / 2, -h + tr, r1}, {-b / 2, -h + t0, r2}};
    return {{RondHoeken(k, p)}};
}

// Channel with its web on the left; tf is the thickness at b/2 from the back of the web
// (DIN 1026-1).
Vorm VormU(double h, double b, double tw, double tf, double r1, double r2, double helling, int p) {
    // Here tf holds at b/2 from the back of the web, so the tip lies b/2 away and the web face b/2
    // - tw. With b = 100, tw = 10, tf = 15 and helling 0.08, t0 = 11 and tr = 18.2.
    double t0 = tf - helling * b / 2, tr = tf + helling * (b / 2 - tw);
    std::vector<Hoek> k = {{0, -h, 0},        {b, -h, 0},   {b, -h + t0, r2}, {tw, -h + tr, r1},
                           {tw, -tr, r1},     {b, -t0, r2}, {b, 0, 0},        {0, 0, 0}};
    Vorm v{{RondHoeken(k, p)}};
    // The corners are written from the back of the web at y = 0. The shift centres the overall
    // width, not the centroid.
    Verschuif(v, -b / 2, 0);
    return v;
}

// Angle with its heel at the bottom left: vertical leg h, horizontal leg b.
Vorm VormL(double h, double b, double t, double r1, double r2, int p) {
    // r2 rounds the inner edge of both toes and r1 the inside corner; the heel and the outer edges
    // stay sharp.
    std::vector<Hoek> k = {{0, -h, 0}, {b, -h, 0}, {b, -h + t, r2}, {t, -h + t, r1}, {t, 0, r2}, {0, 0, 0}};
    Vorm v{{RondHoeken(k, p)}};
    Verschuif(v, -b / 2, 0);
    return v;
}

// Tee with its flange on top. With a taper (EN 10055: 2 %) both faces of the web and the inner
// face of the flange slope; tw and tf are the thicknesses halfway along the web and the outstand.
Vorm VormT(double b, double h, double tw, double tf, double r1, double r2, double r3, int p, double helling) {
    // Both web faces slope, so the web thickness changes by twice helling per unit of height, the
    // flange by helling once. With h = 100, b = 100, tw = tf = 10 and helling 0.02, the web goes
    // from 11.8 at the root to 8.2 at the tip, the flange from 10.45 to 9.55. A helling of 0 gives
    // constant thicknesses.
    double lw = h - tf, uit = (b - tw) / 2;
    double twr = tw + 2 * helling * lw / 2, twt = tw - 2 * helling * lw / 2;
    double tfr = tf + helling * uit / 2, tft = tf - helling * uit / 2;
    std::vector<Hoek> k = {{-twt / 2, -h, r3}, {twt / 2, -h, r3},  {twr / 2, -tfr, r1}, {b / 2, -tft, r2},
                           {b / 2, 0, 0},      {-b / 2, 0, 0},     {-b / 2, -tft, r2}, {-twr / 2, -tfr, r1}};
    return {{RondHoeken(k, p)}};
}

// The outer circle and the hole get opposite flags, so that the hole counts against the outer
// contour. When the wall takes up the whole diameter there is no second contour and the tube is a
// solid round.
Vorm VormBuis(double D, double t, int p) {
    Vorm v{{Cirkel(0, -D / 2, D / 2, p, true)}};
    double d = D - 2 * t;
    if (d > EPS) v.delen.push_back(Cirkel(0, -D / 2, d / 2, p, false));
    return v;
}

// Outer contour and, when the walls leave room, an inner one. ro belongs to the outer corners and
// ri to the inner ones.
Vorm VormKoker(double h, double b, double t, double ri, double ro, int p) {
    std::vector<Hoek> buiten = {{-b / 2, -h, ro}, {b / 2, -h, ro}, {b / 2, 0, ro}, {-b / 2, 0, ro}};
    Vorm v{{RondHoeken(buiten, p)}};
    double bi = b - 2 * t, hi = h - 2 * t;
    if (bi > EPS && hi > EPS) {
        // Listed clockwise, against the counter-clockwise outer contour: the opposite direction
        // marks it as a hole, so keep this order of corners.
        std::vector<Hoek> binnen = {{-bi / 2, -h + t, ri}, {-bi / 2, -t, ri}, {bi / 2, -t, ri}, {bi / 2, -h + t, ri}};
        v.delen.push_back(RondHoeken(binnen, p));
    }
    return v;
}

// Takes the width first, where the box and the angle take the height first.
Vorm VormRechthoek(double b, double h) { return {{Rechthoek(-b / 2, -h, b / 2, 0)}}; }

Vorm VormRond(double d, int p) { return {{Cirkel(0, -d / 2, d / 2, p, true)}}; }

// ---- formulas -------------------------------------------------------------------------------
namespace {
// Diameter of the circle inscribed in a web-flange junction. With tw = tf = r = 10 it is (400 +
// 125) / 30 = 17.5. The divisor needs tf or r above zero, which ItTJunctie checks through tf.
double D1(double tw, double tf, double r) { return ((tf + r) * (tf + r) + tw * (r + tw / 4)) / (2 * r + tf); }
double AlphaElDarwish(double tw, double tf, double r) {
    return -0.042 + 0.2204 * tw / tf + 0.1355 * r / tf - 0.0865 * r * tw / (tf * tf) - 0.0725 * tw * tw / (tf * tf);
}
// The linear counterpart of AlphaElDarwish for rolled sections. With tw = tf = r = 10 it gives
// 0.245.
double AlphaGewalst(double tw, double tf, double r) { return (tw / tf) * (0.145 + 0.1 * r / tf); }
double Pos(double v) { return v > 0 ? v : 0; }
}  // namespace

// Extra torsion constant of one web-flange junction, alpha * D1^4; an I-section has two, so
// ItGewalst doubles it. The rolled case with tw = tf = r = 10 gives 0.245 * 17.5^4, about 22978.
// The check on tf and tw comes first because both alpha formulas divide by tf.
double ItTJunctie(double tw, double tf, double r, bool gewalst) {
    if (tf <= 0 || tw <= 0) return 0;
    double a = gewalst ? AlphaGewalst(tw, tf, r) : AlphaElDarwish(tw, tf, r);
    return a * std::pow(D1(tw, tf, r), 4);
}

double ItGewalst(double h, double b, double tw, double tf, double r, int formule) {
    if (h <= 0 || b <= 0 || tw <= 0 || tf <= 0) return 0;
    // Föppl's form multiplies the plain plate sum by 1.3 and returns at once, so r plays no part
    // in it.
    if (formule == KRPRF_IT_FOPPL) return 1.3 / 3 * (2 * b * tf * tf * tf + Pos(h - 2 * tf) * tw * tw * tw);
    // Two flanges and the web between them, less 0.42 tf^4 for the free flange ends. With h = 200,
    // b = 100, tw = 6 and tf = 10 this is 66667 - 4200 + 12960 = 75427. A formule that matches
    // none of the three constants returns this sum without a junction term.
    double it = 2.0 / 3 * b * tf * tf * tf - 0.42 * std::pow(tf, 4) + Pos(h - 2 * tf) * tw * tw * tw / 3;
    if (formule == KRPRF_IT_ELDARWISH) it += 2 * ItTJunctie(tw, tf, r, false);
    if (formule == KRPRF_IT_GEWALST) it += 2 * ItTJunctie(tw, tf, r, true);
    return it;
}

// Iz of the two flanges, tf b^3 / 6, times (h - tf)^2 / 4. Web and fillets are left out.
double IwI(double h, double b, double tf) { return tf * b * b * b * (h - tf) * (h - tf) / 24; }

// Mono-symmetric I: flanges b1 x t1 and b2 x t2 whose centres lie hs apart.
double IwMonoI(double hs, double b1, double t1, double b2, double t2) {
    // Second moments of the flanges in their own plane. Two equal flanges reduce the result to
    // that of IwI; if either flange is missing the result is 0, and the test on the sum prevents 0
    // / 0.
    double i1 = t1 * b1 * b1 * b1 / 12, i2 = t2 * b2 * b2 * b2 / 12;
    return i1 + i2 > 0 ? hs * hs * i1 * i2 / (i1 + i2) : 0;
}

// Gives the inner radius first, then the outer. For t = 8 cold-formed boxes get ri = 12 and ro =
// 20, and any other production method gets the hot-finished 8 and 12. The cold values pass through
// float because the library function takes floats.
void KokerStralen(int prodmeth, double t, double& ri, double& ro) {
    if (prodmeth == KRPRF_PRODMETH_KOUD) {
        float i = 0, o = 0;
        KRPRF_EN_10219_2_A2_KokerStralenKoud(static_cast<float>(t), &i, &o);
        ri = i, ro = o;
    } else {
        ri = t;
        ro = 1.5 * t;
    }
}

// ---- section routines -----------------------------------------------------------------------
Doorsnede SectieI(double h, double b, double tw, double tf, double r) {
    Doorsnede d;
    d.h = h, d.b = b, d.tw = tw, d.tf = tf, d.r = r;
    // Must come before the shear area below, which reads the d.A that the outline gives.
    VulUitVorm(d, VormI(h, b, tw, tf, r, PRECISIE_WAARDEN));
    d.It = ItGewalst(h, b, tw, tf, r, KRPRF_IT_GEWALST);
    // The thickest plate has the highest torsional shear stress, so the modulus divides by the
    // larger thickness.
    d.Wt = d.It / std::max(tf, tw);
    d.Iw = IwI(h, b, tf);
    // EN 1993-1-1 6.2.6(3)(a): rolled I and H sections, load parallel to the web (eta = 1.0).
    d.Avz = std::max(d.A - 2 * b * tf + (tw + 2 * r) * tf, (h - 2 * tf) * tw);
    d.Avy = 2 * b * tf;
    // Of the section routines here this is the one that fills these fields; the others leave them
    // at their defaults.
    d.bo1 = d.bo2 = b / 2, d.to = tf;
    return d;
}

Doorsnede SectieITaps(double h, double b, double tw, double tf, double r1, double r2, double helling) {
    Doorsnede d;
    d.h = h, d.b = b, d.tw = tw, d.tf = tf, d.r = r1, d.r1 = r1, d.r2 = r2;
    VulUitVorm(d, VormITaps(h, b, tw, tf, r1, r2, helling, PRECISIE_WAARDEN));
    // Torsion uses the mean thickness tf as for parallel flanges; the slope enters through the
    // outline alone.
    d.It = ItGewalst(h, b, tw, tf, r1, KRPRF_IT_GEWALST);
    d.Wt = d.It / std::max(tf, tw);
    // The sloping flanges carry less of Iz at their tips than a flange of the mean thickness:
    // the warping constant follows from Iz of the section itself.
    d.Iw = d.Iz * (h - tf) * (h - tf) / 4;
    // Same rule as in SectieI: the area without flanges plus the strip of flange above web and
    // fillets, with the plain web area as lower limit.
    d.Avz = std::max(d.A - 2 * b * tf + (tw + 2 * r1) * tf, (h - 2 * tf) * tw);
    d.Avy = 2 * b * tf;
    return d;
}

Doorsnede SectieU(double h, double b, double tw, double tf, double r1, double r2, double helling) {
    Doorsnede d;
    d.h = h, d.b = b, d.tw = tw, d.tf = tf, d.r = r1, d.r1 = r1, d.r2 = r2;
    VulUitVorm(d, VormU(h, b, tw, tf, r1, r2, helling, PRECISIE_WAARDEN));
    // Strips with their end corrections and the two web-flange corners (Roark's corner term).
    double bf = b - tw;
    // The web is a full rectangle of height h, by the same series as KRPRF_Balk_It. The flanges
    // count from the web face on, so the corner is not counted twice.
    double web = h * tw * tw * tw * (1.0 / 3 - 0.21 * (tw / h) * (1 - std::pow(tw / h, 4) / 12));
    // A flange has one free end, hence half the end correction of the web (0.105 against 0.21).
    // The test on bf also guards the division.
    double fl = bf > 0 ? bf * tf * tf * tf * (1.0 / 3 - 0.105 * (tf / bf) * (1 - std::pow(tf / bf, 4) / 192)) : 0;
    double tmin = std::min(tw, tf), tmax = std::max(tw, tf);
    // Diameter of the circle inscribed in the web-flange corner. With tw = tf = r1 = 10 it is 2 *
    // (50 - 42.43) = 15.15, and the corner term below becomes 0.146 * D^4, about 7686.
    double D = 2 * ((tf + tw + 3 * r1) - std::sqrt(2 * (2 * r1 + tw) * (2 * r1 + tf)));
    double hoek = D > 0 ? (tmin / tmax) * (0.07 + 0.076 * r1 / tmax) * std::pow(D, 4) : 0;
    d.It = web + 2 * fl + 2 * hoek;
    d.Wt = d.It / tmax;
    // Centre-line sizes: the flange from the web centre to its tip, the height between the flange
    // centres. KRPRF_I_WelvingX has the same formula for U shapes, so change both together.
    double b_ = b - tw / 2, h_ = h - tf;
    d.Iw = tf * b_ * b_ * b_ * h_ * h_ / 12 * (3 * b_ * tf + 2 * h_ * tw) / (6 * b_ * tf + h_ * tw);
    // A channel has fillets on one side of its web, so r1 counts once here and twice for an
    // I-section.
    d.Avz = std::max(d.A - 2 * b * tf + (tw + r1) * tf, (h - 2 * tf) * tw);
    d.Avy = 2 * b * tf;
    return d;
}

Doorsnede SectieL(double h, double b, double t, double r1, double r2) {
    Doorsnede d;
    // The one leg thickness goes into both tw and tf.
    d.h = h, d.b = b, d.tw = t, d.tf = t, d.r = r1, d.r1 = r1, d.r2 = r2;
    VulUitVorm(d, VormL(h, b, t, r1, r2, PRECISIE_WAARDEN));
    d.It = KRPRF_Hoekstaal_It(h, b, t, r1);
    d.Wt = d.It / t;
    double h_ = h - t / 2, b_ = b - t / 2;
    // The legs meet at their centre lines, so the warping constant is small. With h = b = 100 and
    // t = 10, 1000 * 2 * 95^3 / 36 is about 4.76e7.
    d.Iw = t * t * t * (h_ * h_ * h_ + b_ * b_ * b_) / 36;
    // Each leg counts over its full length, so the corner square is part of both shear areas.
    d.Avz = h * t;
    d.Avy = b * t;
    return d;
}

Doorsnede SectieT(double b, double h, double tw, double tf, double r1, double r2, double r3, double helling) {
    Doorsnede d;
    // The radii move up one place: r1 (root) goes to d.r, r2 (flange tip) to d.r1 and r3 (web tip)
    // to d.r2. The width is also the first parameter here.
    d.h = h, d.b = b, d.tw = tw, d.tf = tf, d.r = r1, d.r1 = r2, d.r2 = r3;
    VulUitVorm(d, VormT(b, h, tw, tf, r1, r2, r3, PRECISIE_WAARDEN, helling));
    // KRPRF_Tprof_It ignores its radius, so the junction is added here. Without the test a sharp
    // corner would still add a term, because AlphaGewalst is not zero at r = 0.
    d.It = KRPRF_Tprof_It(h, b, tf, tw, r1) + (r1 > 0 ? ItTJunctie(tw, tf, r1, true) : 0);
    d.Wt = d.It / std::max(tw, tf);
    double hw = h - tf / 2;
    // Flange and stem each warp about their meeting point; hw runs from the flange centre to the
    // stem tip. KRPRF_I_WelvingX repeats this for T shapes.
    d.Iw = tf * tf * tf * b * b * b / 144 + tw * tw * tw * hw * hw * hw / 36;
    d.Avz = d.A - b * tf + (tw + 2 * r1) * tf / 2;
    d.Avy = b * tf;
    return d;
}

Doorsnede SectieBuis(double D, double t) {
    Doorsnede d;
    // A wall thicker than the radius gives a bore of 0, and the formulas below then describe a
    // solid round.
    double di = std::max(0.0, D - 2 * t);
    d.h = d.b = d.d = D, d.tw = d.tf = t, d.r1 = di / 2, d.r2 = D / 2;
    // Exact circle formulas instead of VulUitVorm, so any field a caller needs has to be set by
    // hand here.
    d.A = d.Agem = PI / 4 * (D * D - di * di);
    d.Iy = d.Iz = PI / 64 * (std::pow(D, 4) - std::pow(di, 4));
    d.In = d.Ip = d.Iy;
    d.ey = d.ez = D / 2;
    d.Wy = d.Wz = d.Wyn = d.Wzn = 2 * d.Iy / D;
    // Sy is half the plastic modulus. With D = 100 and t = 5, Wply = (1000000 - 729000) / 6 =
    // 45167 and Sy = 22583.
    d.Wply = d.Wplz = (D * D * D - di * di * di) / 6;
    d.Sy = d.Sz = d.Wply / 2;
    // For a circular section the torsion constant equals the polar moment, Iy + Iz.
    d.It = 2 * d.Iy;
    d.Wt = 2 * d.It / D;
    d.Avy = d.Avz = 2 * d.A / PI;  // EN 1993-1-1 6.2.6(3)(g)
    // The outer surface alone; the bore is not counted.
    d.Averf = PI * D;
    d.yh = d.zh = D / 2;
    return d;
}

Doorsnede SectieKoker(double h, double b, double t, double ri, double ro) {
    Doorsnede d;
    d.h = h, d.b = b, d.tw = d.tf = t, d.r1 = ri, d.r2 = ro;
    VulUitVorm(d, VormKoker(h, b, t, ri, ro, PRECISIE_WAARDEN));
    // EN 10219-2 and EN 10210-2: torsion constant and torsion modulus of a closed section.
    double rc = (ri + ro) / 2;
    // hp is the length of the wall's centre line and ah the area inside it, both corrected for
    // corners of mean radius rc. For a 100 x 100 box with t = 5, ri = 5 and ro = 10, hp is 367.1
    // and ah 8976.7, so k is about 244.5.
    double hp = 2 * ((b - t) + (h - t)) - 2 * rc * (4 - PI);
    double ah = (b - t) * (h - t) - rc * rc * (4 - PI);
    double k = 2 * ah * t / hp;
    d.It = t * t * t * hp / 3 + 2 * k * ah;
    d.Wt = d.It / (t + k / t);
    d.Avz = d.A * h / (b + h);  // EN 1993-1-1 6.2.6(3)(c)
    d.Avy = d.A * b / (b + h);
    return d;
}

Doorsnede SectieRechthoek(double b, double h) {
    Doorsnede d;
    d.h = h, d.b = b;
    d.A = d.Agem = b * h;
    d.Iy = b * h * h * h / 12;
    d.Iz = h * b * b * b / 12;
    // In takes the larger moment. A rectangle wider than it is high has its strong axis turned by
    // 90 degrees; a square keeps 0.
    d.In = std::max(d.Iy, d.Iz), d.Ip = std::min(d.Iy, d.Iz), d.hoek = d.Iy >= d.Iz ? 0 : 90;
    d.ey = h / 2, d.ez = b / 2;
    d.Wy = d.Wyn = b * h * h / 6;
    d.Wz = d.Wzn = h * b * b / 6;
    d.Wply = b * h * h / 4;
    d.Wplz = h * b * b / 4;
    d.Sy = d.Wply / 2, d.Sz = d.Wplz / 2;
    d.It = KRPRF_Balk_It(b, h);
    double alpha = 0, beta = 0, lang = std::max(b, h), kort = std::min(b, h);
    KRPRF_GetRoarkTorsionalFactorsOTW(lang, kort, &alpha, &beta);
    // It comes from the series formula but Wt from Roark's table; beta is requested and not used.
    // A square gives 0.208 times the side cubed.
    d.Wt = alpha * lang * kort * kort;
    d.Avy = d.Avz = d.A;
    d.Averf = 2 * (b + h);
    d.yh = b / 2, d.zh = h / 2;
    // A solid bar has no plates, so the full width and height stand in for the thicknesses.
    d.tw = b, d.tf = h;
    return d;
}

Doorsnede SectieRond(double dd) {
    Doorsnede d;
    d.h = d.b = d.d = dd;
    d.A = d.Agem = PI / 4 * dd * dd;
    d.Iy = d.Iz = d.In = d.Ip = PI / 64 * std::pow(dd, 4);
    d.ey = d.ez = dd / 2;
    d.Wy = d.Wz = d.Wyn = d.Wzn = PI / 32 * dd * dd * dd;
    d.Wply = d.Wplz = dd * dd * dd / 6;
    d.Sy = d.Sz = dd * dd * dd / 12;
    d.It = PI / 32 * std::pow(dd, 4);
    // It divided by the radius: (PI / 32 * dd^4) / (dd / 2).
    d.Wt = PI / 16 * dd * dd * dd;
    d.Avy = d.Avz = d.A;
    d.Averf = PI * dd;
    d.yh = d.zh = dd / 2;
    d.r2 = dd / 2;
    return d;
}

// ---- the values record ----------------------------------------------------------------------
void NaarWaarden(const Doorsnede& d, STR_PROFIELWAARDEN* w, bool gedraaid) {
    auto f = [](double v) { return static_cast<float>(v); };
    // An empty section has area 0; the test gives radius 0 instead of a division by zero.
    double iy = d.A > 0 ? std::sqrt(d.Iy / d.A) : 0, iz = d.A > 0 ? std::sqrt(d.Iz / d.A) : 0;
    w->db = d.db;
    w->h = f(d.h), w->b = f(d.b), w->d = f(d.d), w->tw = f(d.tw), w->tf = f(d.tf), w->r = f(d.r);
    w->r1 = f(d.r1), w->r2 = f(d.r2);
    w->a = f(d.A);
    w->excy = f(d.ey), w->Iy = f(d.Iy), w->isy = f(iy), w->Wy = f(d.Wy);
    // Lever arm of the inner forces. A rectangle of h = 300 gives (b h^3 / 12) / (b h^2 / 8) = 2h
    // / 3 = 200.
    w->Sy = f(d.Sy), w->ssy = f(d.Sy > 0 ? d.Iy / d.Sy : 0);
    w->excz = f(d.ez), w->Iz = f(d.Iz), w->isz = f(iz), w->Wz = f(d.Wz);
    w->Sz = f(d.Sz), w->ssz = f(d.Sz > 0 ? d.Iz / d.Sz : 0);
    // The farther of top and bottom fibre decides, which gives the smaller modulus W_n.
    double rn = std::max(std::fabs(d.ey), std::fabs(d.h - d.ey));
    w->exc_n = f(rn), w->I_n = f(d.In), w->is_n = f(d.A > 0 ? std::sqrt(d.In / d.A) : 0);
    w->W_n = f(rn > 0 ? d.In / rn : 0);
    w->exc_p = f(std::max(std::fabs(d.ez), std::fabs(d.b - d.ez))), w->I_p = f(d.Ip);
    // Rounding can leave a tiny negative Ip, which sqrt would turn into NaN.
    w->is_p = f(d.A > 0 ? std::sqrt(std::max(d.Ip, 0.0) / d.A) : 0);
    w->hoek = f(d.hoek);
    w->A_verf = f(d.Averf);
    w->It = f(d.It), w->Wt = f(d.Wt);
    w->nvt = 0;
    w->mts = d.mts;
    w->tstype = static_cast<uint16_t>(d.type);
    w->richting = gedraaid ? 'Z' : 'Y';
    w->record = d.record;
    w->bo1 = f(d.bo1), w->bo2 = f(d.bo2), w->to = f(d.to), w->ao = f(d.ao);
    w->bu1 = f(d.bu1), w->bu2 = f(d.bu2), w->tu = f(d.tu), w->au = f(d.au), w->bpr = f(d.bpr);
    w->a_Tstuk = f(d.aT), w->hs_Tstuk = f(d.hsT), w->sn_Tstuk = f(d.snT);
    // The centroid fields cross over: yz takes ez and zz takes ey.
    w->yz = f(d.ez), w->zz = f(d.ey), w->yh = f(d.yh), w->zh = f(d.zh);
    w->Wyp = f(d.Wply), w->Wzp = f(d.Wplz);
    w->Cyz = f(d.Cyz);
    w->a_gemiddeld = f(d.Agem > 0 ? d.Agem : d.A);
    w->SG_mean = f(d.SGmean);
    // Clears the whole field first, so no old bytes remain in the record behind the short text.
    std::memset(w->szEenheidLengte, 0, sizeof w->szEenheidLengte);
    std::strcpy(w->szEenheidLengte, "[mm]");
    w->Iwa = f(d.Iw);
    // The swap comes last and touches the y and z pairs alone. Height, width, thicknesses, torsion
    // and the principal values keep the section's own orientation.
    if (gedraaid) {
        std::swap(w->excy, w->excz), std::swap(w->Iy, w->Iz), std::swap(w->isy, w->isz);
        std::swap(w->Wy, w->Wz), std::swap(w->Sy, w->Sz), std::swap(w->ssy, w->ssz);
        std::swap(w->yz, w->zz), std::swap(w->yh, w->zh), std::swap(w->Wyp, w->Wzp);
    }
}

void NaarProfiel(const Doorsnede& d, STRUCTPROFIEL* p, bool gedraaid) {
    p->m_e2Type = d.type;
    p->m_richt = gedraaid ? 'Z' : 'Y';
    p->m_iDb = d.db;
    p->m_h = d.h, p->m_b = d.b, p->m_tw = d.tw, p->m_tf = d.tf, p->m_r = d.r, p->m_r1 = d.r1, p->m_r2 = d.r2;
    p->m_A = d.A, p->m_A_gem = d.Agem > 0 ? d.Agem : d.A;
    p->m_I_y = d.Iy, p->m_I_z = d.Iz, p->m_I_t = d.It, p->m_I_w = d.Iw;
    // Takes the smaller modulus of the two outer fibres; a second modulus of 0 counts as not
    // given.
    p->m_W_y = std::min(d.Wy, d.Wyn > 0 ? d.Wyn : d.Wy), p->m_W_z = std::min(d.Wz, d.Wzn > 0 ? d.Wzn : d.Wz);
    p->m_Wpl_y = d.Wply, p->m_Wpl_z = d.Wplz;
    p->m_i_y = d.A > 0 ? std::sqrt(d.Iy / d.A) : 0, p->m_i_z = d.A > 0 ? std::sqrt(d.Iz / d.A) : 0;
    p->m_y_z = d.ez, p->m_z_z = d.ey;
    p->m_Av_y = d.Avy, p->m_Av_z = d.Avz;
    p->m_A_verf = d.Averf;
    double dichtheid = 7850;  // steel [kg/m3]
    // mm2 times kg/m3 times 1e-6 gives kg/m: 1000 mm2 weighs 7.85 kg/m. m_G uses the mean area set
    // above, m_GH the section's own area.
    p->m_G = p->m_A_gem * dichtheid * 1e-6;
    p->m_GH = d.A * dichtheid * 1e-6;
    // A turned profile keeps the values of its own axes here, as it keeps its height and width:
    // m_richt tells the caller to take the weak axis (the frame code swaps them itself).
}

}  // namespace krprf
