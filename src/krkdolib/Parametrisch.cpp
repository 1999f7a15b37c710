/*
 * Calculates area, centroid, moments of inertia and torsion constant of a rectangle with parts cut
 * away (codes 0 to 25) or of a solid circle (26). Parametrisch_Eigenschappen starts from the full
 * rectangle and subtracts each part in turn through Parametrisch_TrekDeelAf, which updates the
 * shared PROFGEG. Torsion cannot be subtracted that way, so ParamIt builds it up separately from
 * rectangle terms. Parametrisch_OpeningTest checks whether the cuts fit; the calculation itself
 * does not call it. Positions run from the corner (0,0), y along the width b and z along the
 * height h.
 */
#include "Parametrisch.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

// The order of the two sides does not matter, because Rechthoek_It sorts them.
float R(float x, float y) { return Rechthoek_It(x, y); }

float Grootste(std::initializer_list<float> kandidaten) { return std::max(kandidaten); }

// Torsion constant of the cut section: the largest sum of rectangle terms over the splits of the
// section into rectangles that the shape allows.
float ParamIt(int code, float h, float b, float B1, float H1, float B2, float H2) {
    // Negative codes are calculated as a plain rectangle elsewhere, but get no torsion constant.
    if (code < 0) return 0.0f;
    switch (code) {
        case 0:
            return R(b, h);
        case 1: case 2: case 3: case 4:
            // One corner cut leaves an L, which splits in two ways. For h=300, b=200, B1=100,
            // H1=200 the first gives 300x100 plus 100x100, about 93.3e6, and the second twice
            // 200x100, about 92.2e6; the first is used.
            return Grootste({R(h, b - B1) + R(B1, h - H1), R(b, h - H1) + R(H1, b - B1)});
        case 5: case 6: {
            // Upright strips: what remains beside each cut, plus the full-height middle. The other
            // splits use layers, whose order depends on which cut is deeper; the branch keeps the
            // difference H2-H1 or H1-H2 from going negative.
            const float c1 = R(B1, h - H1) + R(B2, h - H2) + R(b - B1 - B2, h);
            if (H1 < H2)
                return Grootste({c1, R(H2 - H1, B1) + R(H2, b - B1 - B2) + R(b, h - H2),
                                 R(B2, h - H2) + R(b - B1 - B2, H1) + R(b - B2, h - H1)});
            return Grootste({c1, R(H1 - H2, B2) + R(H1, b - B1 - B2) + R(b, h - H1),
                             R(B1, h - H1) + R(b - B1 - B2, H2) + R(b - B1, h - H2)});
        }
        case 7: case 8:  // code 5 turned a quarter
            // Turning exchanges h with b and, for each cut, its width with its height. The other
            // turned codes below work the same way.
            return ParamIt(5, b, h, H1, B1, H2, B2);
        case 9: {
            // Four corner cuts in mirrored pairs leave three layers, the middle one over the full
            // width. The alternative uses upright strips, where the mirrored ones count twice.
            const float c2 = R(b - 2 * B1, H1) + R(b - 2 * B2, H2) + R(b, h - H1 - H2);
            if (B1 < B2)
                return Grootste({2 * R(B2 - B1, h - H2) + 2 * R(B1, h - H1 - H2) + R(b - 2 * B2, h), c2});
            return Grootste({2 * R(B1 - B2, h - H1) + 2 * R(B2, h - H1 - H2) + R(b - 2 * B1, h), c2});
        }
        case 10:
            return ParamIt(9, b, h, H1, B1, H2, B2);
        case 11: case 12:
            // A slot in the middle of an edge leaves two legs of (b-B1)/2 each, joined by a strip
            // h-H1 thick.
            return Grootste({2 * R(H1, (b - B1) / 2) + R(b, h - H1), R(B1, h - H1) + 2 * R(h, (b - B1) / 2)});
        case 13: case 14:
            return ParamIt(11, b, h, H1, B1, H2, B2);
        case 15:
            // The first two sums treat the walls as loose strips, with the corners given to one
            // pair of walls or the other. The third takes the closed box with the mean wall
            // thickness in each direction.
            return Grootste({R(B1, h - H1 - H2) + R(B2, h - H1 - H2) + R(b, H1) + R(b, H2),
                             R(H1, b - B1 - B2) + R(H2, b - B1 - B2) + R(h, B1) + R(h, B2),
                             KRPRF_ItKoker(b, h, (B1 + B2) / 2, (H1 + H2) / 2)});
        case 16: {
            // Notches at mid-height leave equal pieces above and below, hence the halved heights
            // and the factor 2.
            const float c1 = 2 * R(B1, (h - H1) / 2) + 2 * R(B2, (h - H2) / 2) + R(b - B1 - B2, h);
            if (H1 < H2)
                return Grootste({c1, 2 * R((H2 - H1) / 2, B1) + R(H2, b - B1 - B2) + 2 * R(b, (h - H2) / 2),
                                 2 * R(B2, (h - H2) / 2) + R(b - B1 - B2, H1) + 2 * R(b - B2, (h - H1) / 2)});
            return Grootste({c1, 2 * R((H1 - H2) / 2, B2) + R(H1, b - B1 - B2) + 2 * R(b, (h - H1) / 2),
                             2 * R(B1, (h - H1) / 2) + R(b - B1 - B2, H2) + 2 * R(b - B1, (h - H2) / 2)});
        }
        case 17:
            return ParamIt(16, b, h, H1, B1, H2, B2);
        case 18: case 19:
            // The cuts lie in opposite corners. If together they span the width, the remaining
            // pieces overlap over B1+B2-b and only this split applies; the next line does the same
            // for the height. Otherwise the larger of two splits counts.
            if (b <= B1 + B2) return R(h - H1 - H2, B1 + B2 - b) + R(h - H1, b - B2) + R(h - H2, b - B1);
            if (h <= H1 + H2) return R(b - B1 - B2, H1 + H2 - h) + R(b - B1, h - H2) + R(b - B2, h - H1);
            return Grootste({R(H1, b - B1) + R(H2, b - B2) + R(h - H1 - H2, b),
                             R(B1, h - H1) + R(B2, h - H2) + R(b - B1 - B2, h)});
        case 20: case 21:
            // The sloping cuts are first taken as full rectangles, which leaves out the wedges
            // beside the stem; Aansluiting_It adds a term for that junction.
            return ParamIt(6, h, b, B1, H1, B2, H2) + Aansluiting_It(B1 + B2, (H1 + H2) / 2);
        case 22: case 23:
            // The cut counts with its largest width B1+B2, and the sloping part B1 x H1 returns as
            // a junction term.
            return ParamIt(1, h, b, B1 + B2, H1, 0, 0) + Aansluiting_It(B1, H1);
        case 24:
            // The same cut on both sides, so the junction term gets the width of both slopes,
            // 2*B1.
            return ParamIt(5, h, b, B1 + B2, H1, B1 + B2, H1) + Aansluiting_It(2 * B1, H1);
        case 25:
            // B1 and B2 are the overhangs beside the web, and the larger one fixes the web. For
            // b=200, B1=40, B2=80 the web is 40, the flange of height H1 is 120 and the one of
            // height H2 is 200.
            if (B1 < B2)
                return Grootste({2 * R(H1, B1) + 2 * R(H2, B2) + R(h, b - 2 * B2),
                                 R(H1, b + 2 * B1 - 2 * B2) + R(H2, b) + R(h - H1 - H2, b - 2 * B2)});
            return Grootste({2 * R(H1, B1) + 2 * R(H2, B2) + R(h, b - 2 * B1),
                             R(H1, b) + R(H2, b - 2 * B1 + 2 * B2) + R(h - H1 - H2, b - 2 * B1)});
        default:
            return 0.0f;
    }
}

// Removes the parts of shapes 1 to 25 in the order of their description.
void TrekOpeningenAf(PROFGEG* p, int code, float B1, float H1, float B2, float H2) {
    // The outer sizes stay unchanged while parts are removed, so positions can be derived from
    // them throughout.
    const float h = p->h, b = p->b;
    switch (code) {
        case 1: Parametrisch_TrekRechthoekAf(p, b - B1, h - H1, B1, H1); break;
        case 2: Parametrisch_TrekRechthoekAf(p, 0, h - H1, B1, H1); break;
        case 3: Parametrisch_TrekRechthoekAf(p, b - B1, 0, B1, H1); break;
        case 4: Parametrisch_TrekRechthoekAf(p, 0, 0, B1, H1); break;
        case 5:
            // The second removal continues from the area and centroid the first one left behind.
            // Parts must not overlap, or the common area would be subtracted twice.
            Parametrisch_TrekRechthoekAf(p, 0, 0, B1, H1);
            Parametrisch_TrekRechthoekAf(p, b - B2, 0, B2, H2);
            break;
        case 6:
            Parametrisch_TrekRechthoekAf(p, 0, h - H1, B1, H1);
            Parametrisch_TrekRechthoekAf(p, b - B2, h - H2, B2, H2);
            break;
        case 7:
            Parametrisch_TrekRechthoekAf(p, b - B1, h - H1, B1, H1);
            Parametrisch_TrekRechthoekAf(p, b - B2, 0, B2, H2);
            break;
        case 8:
            Parametrisch_TrekRechthoekAf(p, 0, h - H1, B1, H1);
            Parametrisch_TrekRechthoekAf(p, 0, 0, B2, H2);
            break;
        case 9:
            Parametrisch_TrekRechthoekAf(p, 0, h - H1, B1, H1);
            Parametrisch_TrekRechthoekAf(p, 0, 0, B2, H2);
            Parametrisch_TrekRechthoekAf(p, b - B1, h - H1, B1, H1);
            Parametrisch_TrekRechthoekAf(p, b - B2, 0, B2, H2);
            break;
        case 10:
            Parametrisch_TrekRechthoekAf(p, 0, h - H1, B1, H1);
            Parametrisch_TrekRechthoekAf(p, 0, 0, B1, H1);
            Parametrisch_TrekRechthoekAf(p, b - B2, h - H2, B2, H2);
            Parametrisch_TrekRechthoekAf(p, b - B2, 0, B2, H2);
            break;
        case 11: Parametrisch_TrekRechthoekAf(p, (b - B1) / 2, h - H1, B1, H1); break;
        case 12: Parametrisch_TrekRechthoekAf(p, (b - B1) / 2, 0, B1, H1); break;
        case 13: Parametrisch_TrekRechthoekAf(p, b - B1, h / 2 - H1 / 2, B1, H1); break;
        case 14: Parametrisch_TrekRechthoekAf(p, 0, h / 2 - H1 / 2, B1, H1); break;
        // The opening inside the box: walls B1 and B2 at the sides, H2 on the z=0 side and H1 on
        // the far side.
        case 15: Parametrisch_TrekRechthoekAf(p, B1, H2, b - B1 - B2, h - H1 - H2); break;
        case 16:
            Parametrisch_TrekRechthoekAf(p, 0, h / 2 - H1 / 2, B1, H1);
            Parametrisch_TrekRechthoekAf(p, b - B2, h / 2 - H2 / 2, B2, H2);
            break;
        case 17:
            Parametrisch_TrekRechthoekAf(p, (b - B1) / 2, h - H1, B1, H1);
            Parametrisch_TrekRechthoekAf(p, (b - B2) / 2, 0, B2, H2);
            break;
        case 18:
            Parametrisch_TrekRechthoekAf(p, 0, 0, B1, H1);
            Parametrisch_TrekRechthoekAf(p, b - B2, h - H2, B2, H2);
            break;
        case 19:
            Parametrisch_TrekRechthoekAf(p, 0, h - H1, B1, H1);
            Parametrisch_TrekRechthoekAf(p, b - B2, 0, B2, H2);
            break;
        case 20:
            // A width of 0 at one end makes the trapezium a triangle. A negative width, as in the
            // next call, extends from y=b back into the section.
            Parametrisch_TrekTrapeziumAf(p, 0, h - H1, 0, H1, B1);
            Parametrisch_TrekTrapeziumAf(p, b, h - H2, 0, H2, -B2);
            break;
        case 21:
            Parametrisch_TrekTrapeziumAf(p, 0, 0, B1, H1, 0);
            Parametrisch_TrekTrapeziumAf(p, b, 0, -B2, H2, 0);
            break;
        case 22: Parametrisch_TrekTrapeziumAf(p, b, 0, -(B1 + B2), H1, -B2); break;
        case 23: Parametrisch_TrekTrapeziumAf(p, 0, 0, B1 + B2, H1, B2); break;
        case 24:
            Parametrisch_TrekTrapeziumAf(p, b, 0, -(B1 + B2), H1, -B2);
            Parametrisch_TrekTrapeziumAf(p, 0, 0, B1 + B2, H1, B2);
            break;
        case 25:
            // The flange on the side with the smaller overhang is narrower than b, so its ends are
            // removed too, by the difference on each side. With equal overhangs the else branch
            // removes strips of width 0, which changes nothing.
            if (B1 < B2) {
                Parametrisch_TrekRechthoekAf(p, 0, h - H1, B2 - B1, H1);
                Parametrisch_TrekRechthoekAf(p, b - B2 + B1, h - H1, B2 - B1, H1);
                Parametrisch_TrekRechthoekAf(p, 0, H2, B2, h - H1 - H2);
                Parametrisch_TrekRechthoekAf(p, b - B2, H2, B2, h - H1 - H2);
            } else {
                Parametrisch_TrekRechthoekAf(p, 0, H2, B1, h - H1 - H2);
                Parametrisch_TrekRechthoekAf(p, b - B1, H2, B1, h - H1 - H2);
                Parametrisch_TrekRechthoekAf(p, 0, 0, B1 - B2, H2);
                Parametrisch_TrekRechthoekAf(p, b - B1 + B2, 0, B1 - B2, H2);
            }
            break;
        default:
            break;
    }
}

}  // namespace

int Bits_Of(int* flags, int bits) {
    *flags |= bits;
    return *flags;
}

// Torsion constant of a solid rectangle with short side t and long side s, beta*t^3*s. For 100x300
// beta is about 0.264 and the result about 79.2e6; a square has beta 0.1408. Signs are dropped,
// and a side of practically zero gives 0.
float Rechthoek_It(float x, float y) {
    const double ax = std::fabs(static_cast<double>(x)), ay = std::fabs(static_cast<double>(y));
    const double t = std::min(ax, ay), s = std::max(ax, ay);
    double beta = 0.0;
    if (t >= 1e-10 && s >= 1e-10) beta = 0.333333 - 0.21 * (t / s) * (1.0 - t * t / (12.0 * s * s));
    const float betaF = static_cast<float>(beta);
    return static_cast<float>(t * t * t * s * betaF);
}

// The width counts up to 1.5 times the height. For c=100, d=40 it is limited to 60, giving
// 0.025*60^3*40 = 216000.
float Aansluiting_It(float c, float d) {
    double m = std::fabs(static_cast<double>(c));
    const double ad = std::fabs(static_cast<double>(d));
    if (m > 1.5 * ad) m = 1.5 * ad;
    return static_cast<float>(0.025 * m * m * m * ad);
}

// Removes a part given by its area, centroid and own moments of inertia. Here excy holds the
// centroid along z and excz the one along y. Example: from b=100, h=200 the lower 100x100 goes.
// The centroid moves from 100 to 150, and Iy becomes 66.67e6 - 8.33e6 - 100e6 + 50e6 = 8.33e6,
// exactly that of the remaining square.
void Parametrisch_TrekDeelAf(PROFGEG* p, float area, float z, float ownIy, float y, float ownIz) {
    const float A = p->a, zs = p->excy, ys = p->excz;
    const float rest = A - area;
    // With practically nothing left there is no centroid and the division below would fail, so the
    // values become zero.
    if (std::fabs(rest) < 1e-10f) {
        p->a = p->excy = p->excz = p->Iy = p->Iz = 0.0f;
        return;
    }
    const float zn = (A * zs - area * z) / rest;
    const float yn = (A * ys - area * y) / rest;
    // Both shifts are measured to the new centroid: the old section is moved there in full and the
    // removed part is taken off at the same axis.
    p->Iy = p->Iy - ownIy - area * (zn - z) * (zn - z) + A * (zn - zs) * (zn - zs);
    p->Iz = p->Iz - ownIz - area * (yn - y) * (yn - y) + A * (yn - ys) * (yn - ys);
    p->a = rest;
    p->excy = zn;
    p->excz = yn;
}

void Parametrisch_TrekRechthoekAf(PROFGEG* p, float y0, float z0, float width, float height) {
    const float area = width * height;
    // Own moments about the part's own centroid: area times height squared over 12, and likewise
    // for the width.
    Parametrisch_TrekDeelAf(p, area, z0 + height / 2, area * height * height / 12, y0 + width / 2,
                            area * width * width / 12);
}

// The width is wb at z0 and wt at z0+t; the sign gives the direction from y0, so both must point
// the same way. The shape is removed as a rectangle of the smaller width plus a triangle. With
// wb=-50, wt=-20, t=90 these are 20x90 centred at y0-10 and a triangle of area 1350 at y0-30,
// z0+30.
void Parametrisch_TrekTrapeziumAf(PROFGEG* p, float y0, float z0, float wb, float t, float wt) {
    const float awb = std::fabs(wb), awt = std::fabs(wt);
    const float t3 = t * t * t;
    if (awt > awb) {
        // A smaller width of 0 leaves only the triangle.
        if (awb > 0)
            Parametrisch_TrekDeelAf(p, awb * t, z0 + t / 2, awb * t3 / 12, y0 + wb / 2, t * awb * awb * awb / 12);
        const float d = std::fabs(wt - wb);
        // The triangle is widest at z0+t here, so its centroid lies at two thirds of t; in the
        // other branch it lies at one third.
        Parametrisch_TrekDeelAf(p, (awt - awb) * t / 2, z0 + 2 * t / 3, (awt - awb) * t3 / 36, y0 + wb + (wt - wb) / 3,
                                t * d * d * d / 36);
    } else {
        if (awt > 0)
            Parametrisch_TrekDeelAf(p, awt * t, z0 + t / 2, awt * t3 / 12, y0 + wt / 2, t * awt * awt * awt / 12);
        const float d = std::fabs(wb - wt);
        Parametrisch_TrekDeelAf(p, (awb - awt) * t / 2, z0 + t / 3, (awb - awt) * t3 / 36, y0 + wt + (wb - wt) / 3,
                                t * d * d * d / 36);
    }
}

// Reads h, and b for codes below 26, from the record and fills in the results. Codes above 26
// leave the record untouched.
void Parametrisch_Eigenschappen(PROFGEG* p, int16_t vormType, float B1, float H1, float B2, float H2) {
    const int code = vormType;
    if (code > 26) return;
    if (code == 26) {
        // For the circle h is the diameter and b is made equal to it. With h=200 the radius is
        // 100, the area about 31416, Iy and Iz 78.5e6 and It twice that.
        p->b = p->h;
        const float r = p->h / 2;
        const float r4 = r * r * r * r;
        p->a = 3.1415927f * r * r;
        p->excy = p->excz = r;
        p->Iy = p->Iz = 0.7853982f * r4;
        p->It = 1.5707964f * r4;
        p->Wy = p->Iy / r;
    } else {
        const float h = p->h, b = p->b;
        // The values of the full rectangle must be in place first, because the removals below
        // subtract from them.
        p->a = h * b;
        p->excy = h / 2;
        p->excz = b / 2;
        p->Iy = b * h * h * h / 12;
        p->Iz = h * b * b * b / 12;
        if (code >= 1) TrekOpeningenAf(p, code, B1, H1, B2, H2);
        p->It = ParamIt(code, h, b, B1, H1, B2, H2);
    }
    // Taken after the removals, so this is the net area.
    p->a_gemiddeld = p->a;
}

// Answers a bit mask of the sizes that do not fit: 1 for B1, 2 for H1, 4 for B2, 8 for H2, and 0
// when nothing is wrong. An unknown code gives 99, which no combination of the bits can reach.
int Parametrisch_OpeningTest(const PROFGEG* p, int16_t vormType, float B1, float H1, float B2, float H2) {
    const float h = p->h, b = p->b;
    const float f = B1 + B2, g = H1 + H2;
    int r = 0;
    switch (vormType) {
        // For these codes no opening sizes are tested.
        case -999: case -1: case 0: case 26: case 27: case 28: case 29: case 97: case 98: case 99:
            return 0;
        case 1: case 2: case 3: case 4: case 11: case 12: case 13: case 14:
            if (B1 >= b) Bits_Of(&r, 1);
            if (H1 >= h) Bits_Of(&r, 2);
            return r;
        case 5: case 6: case 16:
            // The cuts share the width, so their sum must stay below b and both width bits are set
            // together. B1=120 and B2=80 in b=200 leave nothing between them and give 5.
            if (f >= b) Bits_Of(&r, 1 | 4);
            if (H1 >= h) Bits_Of(&r, 2);
            if (H2 >= h) Bits_Of(&r, 8);
            return r;
        case 7: case 8: case 17:
            // Here the cuts lie above each other, so the heights are added and the widths tested
            // one by one.
            if (g >= h) Bits_Of(&r, 2 | 8);
            if (B1 >= b) Bits_Of(&r, 1);
            if (B2 >= b) Bits_Of(&r, 4);
            return r;
        case 9:
            if (g >= h) Bits_Of(&r, 2 | 8);
            // Each cut occurs on both sides, so its width counts twice.
            if (2 * B1 >= b) Bits_Of(&r, 1);
            if (2 * B2 >= b) Bits_Of(&r, 4);
            return r;
        case 10:
            if (2 * H1 >= h) Bits_Of(&r, 2);
            if (2 * H2 >= h) Bits_Of(&r, 8);
            if (f >= b) Bits_Of(&r, 1 | 4);
            return r;
        case 15:
            if (f >= b) Bits_Of(&r, 1 | 4);
            if (g >= h) Bits_Of(&r, 2 | 8);
            return r;
        case 18: case 19:
            // Cuts in opposite corners may overlap in width or in height, but not in both. For
            // b=200, h=300, B1=120, B2=100, H1=200, H2=150 the widths overlap and the heights
            // reach 350, which gives 10.
            if (b > f) {
                if (H1 >= h) Bits_Of(&r, 2);
                if (H2 >= h) Bits_Of(&r, 8);
            } else if (g >= h) {
                Bits_Of(&r, 2 | 8);
            }
            if (B1 >= b) Bits_Of(&r, 1);
            if (B2 >= b) Bits_Of(&r, 4);
            return r;
        case 20: case 21:
            // Sloping cuts may meet exactly, as their narrow ends still leave material, so
            // equality is accepted. A height equal to h is accepted too, with 0.001 to absorb
            // rounding.
            if (b < f) Bits_Of(&r, 1 | 4);
            if (H1 > h + 0.001f) Bits_Of(&r, 2);
            return r;
        case 22: case 23:
            if (b < f) Bits_Of(&r, 1 | 4);
            if (H1 >= h) Bits_Of(&r, 2);
            return r;
        case 24:
            // The cut of width B1+B2 is present on both sides, so the sum counts twice.
            if (b < 2 * f) Bits_Of(&r, 1 | 4);
            if (H1 >= h) Bits_Of(&r, 2);
            return r;
        case 25:
            // The web is b minus twice the larger overhang and must keep a positive width; each
            // overhang reports its own bit.
            if (b <= 2 * B1) Bits_Of(&r, 1);
            if (b <= 2 * B2) Bits_Of(&r, 4);
            if (g >= h) Bits_Of(&r, 2 | 8);
            return r;
        default:
            return 99;
    }
}
