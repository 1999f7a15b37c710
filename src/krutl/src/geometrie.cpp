// Plane geometry of KRUTL: segment intersection with position codes, lengths, point-to-line
// distances, line intersection and projection, members in line.
#include <algorithm>
#include <cmath>

#include "krutl.h"

namespace {

// Cross product in homogeneous coordinates: two points give the line through them, and two lines
// give their intersection, with w = 0 when they are parallel.
KRUTL_HPunt Kruis(const KRUTL_HPunt& a, const KRUTL_HPunt& b) {
    return KRUTL_HPunt{a.y * b.w - a.w * b.y, a.w * b.x - a.x * b.w, a.x * b.y - a.y * b.x};
}

// Uses x and y as they stand, so both points must have w = 1.
double Afstand(const KRUTL_HPunt& a, const KRUTL_HPunt& b) { return BepaalLijnLengte(a.x, a.y, b.x, b.y); }

double Evalueer(const KRUTL_HPunt& lijn, const KRUTL_HPunt& p) { return lijn.x * p.x + lijn.y * p.y + lijn.w * p.w; }

}  // namespace

// Returns 0 for parallel lines, 100 or more when the intersection is on both segments, 3 or 4 when
// it is on the first alone (nearer p3 or p4), 5 or 6 when on the second alone (nearer p1 or p2),
// and 2 when on neither. The input points need w = 1.
int KRUTL_SnijpuntLijnstukken(const KRUTL_HPunt* p1, const KRUTL_HPunt* p2, const KRUTL_HPunt* p3,
                              const KRUTL_HPunt* p4, KRUTL_HPunt* s) {
    const KRUTL_HPunt l1 = Kruis(*p1, *p2);
    const KRUTL_HPunt l2 = Kruis(*p3, *p4);
    *s = Kruis(l1, l2);
    // Here w is the product of both lengths and the sine of the angle between them, so the limit
    // depends on the lengths too. On this return *s is not yet scaled to w = 1.
    if (std::fabs(s->w) < 2.5e-4) return 0;  // parallel or coincident
    s->x /= s->w;
    s->y /= s->w;
    s->w = 1.0;

    const double e1 = Afstand(*s, *p1), e2 = Afstand(*s, *p2), e3 = Afstand(*s, *p3), e4 = Afstand(*s, *p4);
    // A point is on a segment when its distances to both ends add up to the length.
    const bool opEerste = std::fabs(e1 + e2 - Afstand(*p1, *p2)) < 1e-6;
    const bool opTweede = std::fabs(e3 + e4 - Afstand(*p3, *p4)) < 1e-6;
    if (opEerste && opTweede) {
        // The tens tell which end of the first segment is hit and the units which end of the
        // second. Segments (0,0)-(10,0) and (0,0)-(0,5) meet at p1 and p3, giving 111.
        int code = 100;
        if (e1 < 1e-6) code += 10;
        if (e2 < 1e-6) code += 20;
        if (e3 < 1e-6) code += 1;
        if (e4 < 1e-6) code += 2;
        return code;
    }
    if (opEerste) return e3 <= e4 ? 3 : 4;
    if (opTweede) return e1 <= e2 ? 5 : 6;
    // Put into both line equations the intersection should give nearly 0; a larger remainder is
    // reported as no intersection.
    return std::fabs(Evalueer(l1, *s) + Evalueer(l2, *s)) <= 0.0025 ? 2 : 0;
}

double BepaalLijnLengte(double x1, double y1, double x2, double y2) {
    return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

double BepaalLijnLengte3D(double x1, double y1, double z1, double x2, double y2, double z2) {
    return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1) + (z2 - z1) * (z2 - z1));
}

// The sign tells the side: with y upwards, a point to the right of the direction i to j is
// positive. For (0,0) to (10,0) the point (4,3) gives -3. Without a direction the plain distance
// to i is returned.
double KRUTL_AfstandPuntTotLijn(double xi, double yi, double xj, double yj, double xp, double yp) {
    const double L = BepaalLijnLengte(xi, yi, xj, yj);
    if (L < 1e-10) return BepaalLijnLengte(xi, yi, xp, yp);
    return ((yj - yi) * (xp - xi) - (xj - xi) * (yp - yi)) / L;
}

// Position of the foot along the line, 0 at i and 1 at j. A line without length gives 1e15, which
// KRUTL_LigtOpLijnstuk rejects.
double KRUTL_ParameterVoetpunt(double xi, double yi, double xj, double yj, double xp, double yp) {
    return KRUTL_dSafeDivide((xp - xi) * (xj - xi) + (yp - yi) * (yj - yi),
                             (xj - xi) * (xj - xi) + (yj - yi) * (yj - yi), 1e15, 1e-15);
}

// The margin is a fraction of the length: on a segment of 5000 it allows 0.5 beyond each end.
BOOL KRUTL_LigtOpLijnstuk(double t) { return t >= -1e-4 && t <= 1.0001; }

// Fills both distances wherever the foot lies; the return value tells whether it is on the
// segment. *afsEvenw is measured from i and is negative before it.
BOOL CalculateDistanceFromPointToLine(double xi, double yi, double xj, double yj, double xp, double yp,
                                      double* afsLr, double* afsEvenw) {
    const double L = BepaalLijnLengte(xi, yi, xj, yj);
    *afsLr = KRUTL_AfstandPuntTotLijn(xi, yi, xj, yj, xp, yp);
    const double t = KRUTL_ParameterVoetpunt(xi, yi, xj, yj, xp, yp);
    *afsEvenw = L * t;
    return KRUTL_LigtOpLijnstuk(t);
}

// Intersects the infinite lines, so 1 does not mean that the segments meet; for that t1 and t2
// must both lie in 0 to 1. (0,0)-(10,0) with (5,-5)-(5,5) gives t1 = t2 = 0.5 at (5,0). Parallel
// lines return 0 with 1e10 in every output.
int GetSnyPunt2lijnen(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                      double* xs, double* ys, double* t1, double* t2) {
    const double l = (y4 - y3) * (x2 - x1);
    const double m = (x4 - x3) * (y2 - y1);
    if (std::fabs(l - m) > 1e-10) {
        *t1 = ((x3 - x1) * (y4 - y3) - (y3 - y1) * (x4 - x3)) / (l - m);
        *t2 = ((x1 - x3) * (y2 - y1) - (y1 - y3) * (x2 - x1)) / (m - l);
        *xs = x1 + (x2 - x1) * *t1;
        *ys = y1 + (y2 - y1) * *t1;
        return 1;
    }
    *xs = *ys = *t1 = *t2 = 1e10;
    return 0;
}

int ProjecteerPuntOpLijn(double xp, double yp, double x1, double y1, double x2, double y2, double* xs, double* ys) {
    const double L = BepaalLijnLengte(x1, y1, x2, y2);
    // The direction is divided by L below, so a line this short is refused and *xs and *ys stay as
    // they were.
    if (L < 1e-5) return 0;
    double afsLr, afsEvenw;
    // The result is left unused, since the foot may lie beyond the ends of the line here.
    CalculateDistanceFromPointToLine(x1, y1, x2, y2, xp, yp, &afsLr, &afsEvenw);
    *xs = x1 + (x2 - x1) / L * afsEvenw;
    *ys = y1 + (y2 - y1) / L * afsEvenw;
    return 1;
}

BOOL LiggenLijnenInelkaarsVerlengde(double x1s1, double z1s1, double x2s1, double z2s1, double x1s2, double z1s2,
                                    double x2s2, double z2s2, double afwijkingLoodrecht, double afwijkingEvenwijdig,
                                    double afwijkingHoek) {
    const double L1 = BepaalLijnLengte(x1s1, z1s1, x2s1, z2s1);
    // Members read as running in +x: a vertical member reads as nearly +-90 degrees.
    const double hoek1 = BepaalHoekInGraden(std::max(x2s1 - x1s1, 0.1), z2s1 - z1s1);
    // The lower limit of 0.1 replaces a zero or negative dx: a vertical member 3000 high reads as
    // 89.998 degrees.
    const double hoek2 = BepaalHoekInGraden(std::max(x2s2 - x1s2, 0.1), z2s2 - z1s2);
    if (std::fabs(hoek1 - hoek2) > afwijkingHoek) return 0;

    const double eindX[2] = {x1s2, x2s2};
    const double eindZ[2] = {z1s2, z2s2};
    bool langs = false;
    for (int k = 0; k < 2; ++k) {
        double afsLr, afsEvenw;
        CalculateDistanceFromPointToLine(x1s1, z1s1, x2s1, z2s1, eindX[k], eindZ[k], &afsLr, &afsEvenw);
        // Both ends of the second member must be close to the line of the first; one that is too
        // far off decides the answer at once.
        if (std::fabs(afsLr) > afwijkingLoodrecht) return 0;
        // For the position along the first member one end is enough, within its length widened by
        // the margin on both sides.
        if (afsEvenw >= -afwijkingEvenwijdig && afsEvenw <= L1 + afwijkingEvenwijdig) langs = true;
    }
    return langs ? 1 : 0;
}
