// Standard section shapes as clockwise contours, surface set-up and release, and the point
// transformations.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "contour.h"
#include "plat_krlib.h"

using krutl::kDblEpsilon;

namespace {

constexpr double eps = kDblEpsilon;
constexpr char kTagContour[] = "Contour";
constexpr char kTagOpperv[] = "Opperv";

struct Punt {
    double y, z;
};

// Allocates exactly the given points, all CONTOURLIJN.
bool Bouw(std::initializer_list<Punt> punten, Contour** pts, int* n) {
    const int aantal = static_cast<int>(punten.size());
    // Allocated at the exact size and owned by the caller. When this fails, *pts and *n are left
    // untouched.
    auto* p = static_cast<Contour*>(KRLIB_calloc(kTagContour, static_cast<size_t>(aantal), sizeof(Contour), __FILE__, __LINE__));
    if (!p) return false;
    int i = 0;
    for (const Punt& q : punten) p[i++] = Contour{q.y, q.z, CONTOURLIJN};
    *pts = p;
    *n = aantal;
    return true;
}

// Rectangle b x a with a notch d wide and c deep at the top right. Like the other straight shapes
// it is centred on y = 0 and hangs from z = 0 down to -a; the list is left open. With a = 500, b =
// 400, c = 100, d = 150 the corner points of the notch are (50,0), (50,-100) and (200,-100).
bool Vorm1(double a, double b, double c, double d, Contour** pts, int* n) {
    const double B = b / 2;
    // The notch must leave some width and some height, otherwise points coincide or the outline
    // crosses itself.
    if (b - d < eps || a - c < eps) return false;
    return Bouw({{-B, 0}, {B - d, 0}, {B - d, -c}, {B, -c}, {B, -a}, {-B, -a}}, pts, n);
}

// Full width on top, with a notch d x c at the bottom left and f x e at the bottom right. The stem
// between them is b - d - f wide and has to remain.
bool Vorm5(double a, double b, double c, double d, double e, double f, Contour** pts, int* n) {
    const double B = b / 2;
    if (b - d - f < eps || a - c < eps || a - e < eps) return false;
    return Bouw({{-B, 0}, {B, 0}, {B, e - a}, {B - f, e - a}, {B - f, -a}, {d - B, -a}, {d - B, c - a}, {-B, c - a}},
                pts, n);
}

// Two notches on the right, d x c at the top and f x e at the bottom; the full-width part between
// them is a - c - e high.
bool Vorm7(double a, double b, double c, double d, double e, double f, Contour** pts, int* n) {
    const double B = b / 2;
    if (b - d < eps || b - f < eps || a - c - e < eps) return false;
    return Bouw({{-B, 0}, {B - d, 0}, {B - d, -c}, {B, -c}, {B, e - a}, {B - f, e - a}, {B - f, -a}, {-B, -a}}, pts, n);
}

// A slot d wide and c deep in the middle of the top face, leaving a floor of a - c.
bool Vorm11(double a, double b, double c, double d, Contour** pts, int* n) {
    const double B = b / 2;
    if (b - d < eps || a - c < eps) return false;
    return Bouw({{-B, 0}, {-d / 2, 0}, {-d / 2, -c}, {d / 2, -c}, {d / 2, 0}, {B, 0}, {B, -a}, {-B, -a}}, pts, n);
}

// A recess on the right side, d deep and c high, centred in the height.
bool Vorm13(double a, double b, double c, double d, Contour** pts, int* n) {
    const double B = b / 2;
    if (b - d < eps || a - c < eps) return false;
    // Thickness of the parts above and below the recess: a = 300 and c = 200 give 50 each.
    const double m = (a - c) / 2;
    return Bouw({{-B, 0}, {B, 0}, {B, -m}, {B - d, -m}, {B - d, m - a}, {B, m - a}, {B, -a}, {-B, -a}}, pts, n);
}

// Notches in opposite corners: f x e at the top right and d x c at the bottom left.
bool Vorm18(double a, double b, double c, double d, double e, double f, Contour** pts, int* n) {
    const double B = b / 2;
    if (b - d < eps || b - f < eps || a - c < eps || a - e < eps) return false;
    return Bouw({{-B, 0}, {B - f, 0}, {B - f, -e}, {B, -e}, {B, -a}, {d - B, -a}, {d - B, c - a}, {-B, c - a}}, pts, n);
}

// Rectangle with its upper corners cut off along slopes, d x c on the left and f x e on the right.
bool Vorm20(double a, double b, double c, double d, double e, double f, Contour** pts, int* n) {
    const double B = b / 2;
    // The limit is -eps, not eps, so the slopes may meet in a point (d + f = b) or run the full
    // height (c = a or e = a); neighbouring points then coincide.
    if (b - d - f < -eps || a - c < -eps || a - e < -eps) return false;
    return Bouw({{d - B, 0}, {B - f, 0}, {B, -e}, {B, -a}, {-B, -a}, {-B, -c}}, pts, n);
}

// A top part a - c high over the full width, and below it a part c high whose right side starts f
// inwards and slopes a further d inwards towards the bottom.
bool Vorm22(double a, double b, double c, double d, double f, Contour** pts, int* n) {
    const double B = b / 2;
    if (f < eps || b - d - f < eps || a - c < eps) return false;
    return Bouw({{-B, 0}, {B, 0}, {B, c - a}, {B - f, c - a}, {B - f - d, -a}, {-B, -a}}, pts, n);
}

// The circle is centred on the origin, while the other shapes hang below z = 0. Its list is
// closed: the last point repeats the first within rounding.
bool Cirkel(double a, Contour** pts, int* n) {
    if (a < eps) return false;
    const double r = a / 2;
    const double tweePi = 360.0 / krutl::kGradenPerRadiaal;
    const double q = std::fabs(std::trunc(r * tweePi / 50.0));  // arcs of 50 along the circumference
    // Gives a multiple of four plus one, so that points fall on both axes, with at least 25 points
    // and at most 180. For a = 600 the circumference of 1885 gives q = 37 and N = 4 * 8 + 5 = 37
    // points, or 36 edges; a = 100 falls back to 25.
    const double N = std::clamp(4.0 * std::trunc((q - 2.0) / 4.0) + 5.0, 25.0, 180.0);
    const int aantal = static_cast<int>(N);
    auto* p = static_cast<Contour*>(KRLIB_calloc(kTagContour, static_cast<size_t>(aantal), sizeof(Contour), __FILE__, __LINE__));
    if (!p) return false;
    for (int k = 0; k < aantal; ++k) {
        // The minus sign makes the points run clockwise, starting at (r, 0).
        const double t = -k * tweePi / (aantal - 1);
        p[k] = Contour{r * std::cos(t), r * std::sin(t), CONTOURLIJN};
    }
    *pts = p;
    *n = aantal;
    return true;
}

// Mirrored (y), flipped (z in the band 0..-a) and reversed forms of a base shape.
enum Afgeleid { Gespiegeld = 1, Geklapt = 2, Omgekeerd = 4 };

// One mirroring turns clockwise into counter-clockwise, so Gespiegeld or Geklapt alone goes
// together with Omgekeerd. Both together restore the direction, which is why shape 4 has no
// reversal.
void Transformeer(int wat, double a, Contour* pts, int n) {
    if (wat & Gespiegeld) KRUTL_SpiegelY(pts, n);
    if (wat & Geklapt) KRUTL_SpiegelZ(a, pts, n);
    if (wat & Omgekeerd) KRUTL_KeerVolgordeOm(pts, n);
}

bool BouwVorm(short shape, double a, double b, double c, double d, double e, double f, Contour** pts, int* n) {
    // The circle uses a alone, so it has to be handled before the test that rejects an empty b.
    if (shape == 26) return Cirkel(a, pts, n);
    if (a < eps || b < eps) return false;
    const double B = b / 2;
    bool ok = false;
    int afgeleid = 0;
    switch (shape) {
        case 0:
            ok = Bouw({{-B, 0}, {B, 0}, {B, -a}, {-B, -a}}, pts, n);
            break;
        case 1: case 2: case 3: case 4:
            // One base shape serves four codes: the notch is at the top right for 1, top left for
            // 2, bottom right for 3 and bottom left for 4.
            ok = Vorm1(a, b, c, d, pts, n);
            afgeleid = shape == 2 ? Gespiegeld | Omgekeerd
                     : shape == 3 ? Geklapt | Omgekeerd
                     : shape == 4 ? Gespiegeld | Geklapt : 0;
            break;
        case 5: case 6:
            // Code 5 has the full width on top, code 6 at the bottom.
            ok = Vorm5(a, b, c, d, e, f, pts, n);
            afgeleid = shape == 6 ? Geklapt | Omgekeerd : 0;
            break;
        case 7: case 8:
            // The notches are on the right for 7 and on the left for 8.
            ok = Vorm7(a, b, c, d, e, f, pts, n);
            afgeleid = shape == 8 ? Gespiegeld | Omgekeerd : 0;
            break;
        case 9:
            if (b - 2 * d < eps || b - 2 * f < eps || a - c - e < eps) return false;
            // Full width in the middle; the top part is narrowed by d and the bottom part by f on
            // both sides.
            ok = Bouw({{d - B, 0}, {B - d, 0}, {B - d, -c}, {B, -c}, {B, e - a}, {B - f, e - a}, {B - f, -a},
                       {f - B, -a}, {f - B, e - a}, {-B, e - a}, {-B, -c}, {d - B, -c}}, pts, n);
            break;
        case 10:
            // A cross: the left corners lose d x c and the right corners f x e, both at top and
            // bottom, hence the doubled c and e in the test.
            if (b - d - f < eps || a - 2 * c < eps || a - 2 * e < eps) return false;
            ok = Bouw({{d - B, 0}, {B - f, 0}, {B - f, -e}, {B, -e}, {B, e - a}, {B - f, e - a}, {B - f, -a},
                       {d - B, -a}, {d - B, c - a}, {-B, c - a}, {-B, -c}, {d - B, -c}}, pts, n);
            break;
        case 11: case 12:
            // The slot opens upwards for 11 and downwards for 12.
            ok = Vorm11(a, b, c, d, pts, n);
            afgeleid = shape == 12 ? Geklapt | Omgekeerd : 0;
            break;
        case 13: case 14:
            // The recess is on the right for 13 and on the left for 14.
            ok = Vorm13(a, b, c, d, pts, n);
            afgeleid = shape == 14 ? Gespiegeld | Omgekeerd : 0;
            break;
        case 15:
            // Outer rectangle clockwise and closed, then the opening counter-clockwise, joined to
            // the outer corner by an edge taken in both directions.
            if (c < eps || d < eps || e < eps || f < eps || b - d - f < eps || a - c - e < eps) return false;
            // The walls are d left, f right, c on top and e at the bottom. The joining edge
            // cancels in the area sum: a = b = 400 with walls of 50 gives 160000 - 90000 = 70000.
            ok = Bouw({{-B, 0}, {B, 0}, {B, -a}, {-B, -a}, {-B, 0}, {d - B, -c}, {d - B, e - a}, {B - f, e - a},
                       {B - f, -c}, {d - B, -c}, {-B, 0}}, pts, n);
            break;
        case 16: {
            if (b - d - f < eps || a - c < eps || a - e < eps) return false;
            // Flange thickness beside each recess: the right one is f deep and e high, the left
            // one d deep and c high, both centred in the height.
            const double me = (a - e) / 2, mc = (a - c) / 2;
            ok = Bouw({{-B, 0}, {B, 0}, {B, -me}, {B - f, -me}, {B - f, me - a}, {B, me - a}, {B, -a}, {-B, -a},
                       {-B, mc - a}, {d - B, mc - a}, {d - B, -mc}, {-B, -mc}}, pts, n);
            break;
        }
        case 17:
            if (b - d < eps || b - f < eps || a - c - e < eps) return false;
            // A slot d x c in the top and one f x e in the bottom, both in the middle; a - c - e
            // is the web left between them.
            ok = Bouw({{-B, 0}, {-d / 2, 0}, {-d / 2, -c}, {d / 2, -c}, {d / 2, 0}, {B, 0}, {B, -a}, {f / 2, -a},
                       {f / 2, e - a}, {-f / 2, e - a}, {-f / 2, -a}, {-B, -a}}, pts, n);
            break;
        case 18: case 19:
            ok = Vorm18(a, b, c, d, e, f, pts, n);
            afgeleid = shape == 19 ? Geklapt | Omgekeerd : 0;
            break;
        case 20: case 21:
            ok = Vorm20(a, b, c, d, e, f, pts, n);
            afgeleid = shape == 21 ? Geklapt | Omgekeerd : 0;
            break;
        case 22: case 23:
            ok = Vorm22(a, b, c, d, f, pts, n);
            afgeleid = shape == 23 ? Gespiegeld | Omgekeerd : 0;
            break;
        case 24:
            if (f < eps || b - 2 * d - 2 * f < eps || a - c < eps) return false;
            // Shape 22 made symmetric: on both sides a ledge f wide and then a slope over d,
            // leaving b - 2d - 2f at the bottom.
            ok = Bouw({{-B, 0}, {B, 0}, {B, c - a}, {B - f, c - a}, {B - f - d, -a}, {f + d - B, -a}, {f - B, c - a},
                       {-B, c - a}}, pts, n);
            break;
        case 25: {
            // The wider overhang sets the web width, so the wider flange measures exactly b. With
            // b = 300, d = 100 and f = 50 the web is 100, the top flange 300 and the bottom flange
            // 200.
            const double w = b - 2 * std::max(d, f);
            if (w < eps || a - c - e < eps) return false;
            const double h = w / 2;
            ok = Bouw({{-h - d, 0}, {h + d, 0}, {h + d, -c}, {h, -c}, {h, e - a}, {h + f, e - a}, {h + f, -a},
                       {-h - f, -a}, {-h - f, e - a}, {-h, e - a}, {-h, -c}, {-h - d, -c}}, pts, n);
            break;
        }
        case 28:
            // All four corners are cut off, d x c at the top and f x e at the bottom. The limit
            // -eps lets cuts meet, so points may coincide.
            if (b - 2 * d < -eps || b - 2 * f < -eps || a - c - e < -eps) return false;
            ok = Bouw({{d - B, 0}, {B - d, 0}, {B, -c}, {B, e - a}, {B - f, -a}, {f - B, -a}, {-B, e - a}, {-B, -c}},
                      pts, n);
            break;
        default:  // 27 (stacked profiles), 29 and unknown codes
            return false;
    }
    // Runs after a successful build alone, since otherwise *pts holds no points.
    if (ok && afgeleid) Transformeer(afgeleid, a, *pts, *n);
    return ok;
}

}  // namespace

// Builds the base shape, then rotates and then shifts it. Returns 1 with an array owned by the
// caller, or 0 with a null pointer and a count of 0.
int KRUTL_CreateContour(short shape, double a, double b, double c, double d, double e, double f, double dy, double dz,
                        double angle, void*, void*, Contour** pts, int* n) {
    *pts = nullptr;
    *n = 0;
    const bool ok = BouwVorm(shape, a, b, c, d, e, f, pts, n);
    // With the count at 0 the rotation and shift below loop over nothing, so a failed build needs
    // no early return.
    if (!ok) {
        *pts = nullptr;
        *n = 0;
    }
    // Turning comes before shifting because it is about the origin, the middle of the top for the
    // straight shapes; after a shift the whole section would swing around as well.
    if (std::fabs(angle) > eps) KRUTL_RoteerContour(angle, *pts, *n);
    if (std::fabs(dy) > eps || std::fabs(dz) > eps) KRUTL_VerschuifContour(dy, dz, *pts, *n);
    return ok ? 1 : 0;
}

// The surface takes over the pointer itself, not a copy, and the KRUTL_FreeOpperv functions
// release it later. A, Iy and Iz start at 0.
void KRUTL_InitContourDoorsnede(Opperv* s, Contour* pts, int nPts, int direction, double n, double nTrekDrukOpp,
                                int VlakTypeBrand, const char*) {
    if (!s) return;
    s->Contour = pts;
    s->n_Contour = nPts;
    s->direction = direction;
    s->n = n;
    s->nTrekDrukOpp = nTrekDrukOpp;
    s->VlakTypeBrand = VlakTypeBrand;
    s->A = s->Iy = s->Iz = 0.0;
}

// Releases the contours but not the surface array. File and line are passed on so that the release
// is registered under the caller's position.
void KRUTL_FreeOppervContouren(Opperv* s, int count, const char* file, int line) {
    if (!s) return;
    for (int i = 0; i < count; ++i)
        if (s[i].Contour) KRLIB_Free(kTagContour, &s[i].Contour, sizeof(Contour), file, line);
}

void KRUTL_FreeOpperv(Opperv* s, int count) {
    if (!s) return;
    // The contours go first, because their pointers are stored in the array released next. The
    // caller's own pointer is not changed.
    KRUTL_FreeOppervContouren(s, count, __FILE__, __LINE__);
    KRLIB_Free(kTagOpperv, &s, sizeof(Opperv), __FILE__, __LINE__);
}

// Keeps the point order, so a clockwise contour becomes counter-clockwise until it is reversed.
void KRUTL_SpiegelY(Contour* pts, int n) {
    for (int i = 0; i < n; ++i) pts[i].y = -pts[i].y;
}

// Flips within the band from 0 to -h: for h = 500, z = 0 becomes -500 and z = -100 becomes -400.
void KRUTL_SpiegelZ(double h, Contour* pts, int n) {
    for (int i = 0; i < n; ++i) pts[i].z = -h - pts[i].z;
}

// Every point takes its type along, unlike in KRUTL_OrienteerContour, which keeps the types of the
// two ends in place.
void KRUTL_KeerVolgordeOm(Contour* pts, int n) {
    if (n > 1) std::reverse(pts, pts + n);
}

// The angle is in degrees and turns y towards z: (1, 0) turned by 90 becomes (0, 1).
void KRUTL_RoteerContour(double angle, Contour* pts, int n) {
    const double t = angle * krutl::kPi / 180.0;
    const double c = std::cos(t), s = std::sin(t);
    for (int i = 0; i < n; ++i) {
        // Both old coordinates are read first, since the new z still needs the old y.
        const double y = pts[i].y, z = pts[i].z;
        pts[i].y = y * c - z * s;
        pts[i].z = z * c + y * s;
    }
}

void KRUTL_VerschuifContour(double dy, double dz, Contour* pts, int n) {
    for (int i = 0; i < n; ++i) {
        pts[i].y += dy;
        pts[i].z += dz;
    }
}
