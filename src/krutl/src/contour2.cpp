// Contour operations: area and perimeter, orientation, the rectangle, the contour from a
// profile-library point list, lifting to a level, and small vector helpers.
#include <algorithm>
#include <cmath>
#include <utility>

#include "contour.h"
#include "plat_krlib.h"

namespace {

// Reads the first and last point, so n must be at least 1. The margin of 0.001 is far wider than
// the one in Verschilt, which decides whether a closing point is added.
bool Open(const Contour* pts, int n) {
    return std::fabs(pts[n - 1].y - pts[0].y) > 0.001 || std::fabs(pts[n - 1].z - pts[0].z) > 0.001;
}

bool Verschilt(const Contour& a, const Contour& b) {
    return std::fabs(a.y - b.y) >= 1e-10 || std::fabs(a.z - b.z) >= 1e-10;
}

}  // namespace

// Sums the trapezoids between each edge and z = 0, so a clockwise contour gives a positive area
// and a counter-clockwise one a negative area. The square (0,0), (0,10), (10,10), (10,0) gives
// area 100, perimeter 40 and ratio 5.
void KRUTL_OmtrekOppervlak(const Contour* pts, int n, double* area, double* perimeter, double* ratio) {
    *area = *perimeter = *ratio = 0.0;
    if (n < 1 || !pts) return;
    // A closed list already repeats its first point, so it has n - 1 edges; an open one gets the
    // edge back to the start through the modulo below. A single point has no edges.
    const int randen = Open(pts, n) ? n : n - 1;
    for (int i = 0; i < randen; ++i) {
        const Contour& p = pts[i];
        const Contour& q = pts[(i + 1) % n];
        // The type of an edge sits on its end point. Jumps between sub-contours add neither length
        // nor area.
        if (q.eType != CONTOURLIJN) continue;
        *perimeter += BepaalLijnLengte(p.y, p.z, q.y, q.z);
        *area += (p.z + q.z) * (q.y - p.y) / 2.0;
    }
    if (std::fabs(*perimeter) > krutl::kDblEpsilon) *ratio = 2.0 * *area / *perimeter;
}

// Mode 1 makes the points clockwise, mode 0 counter-clockwise; other modes leave them alone. The
// sum has no edge from last to first, so the list should be closed.
void KRUTL_OrienteerContour(Contour* pts, int n, int mode) {
    if (mode != 0 && mode != 1) return;
    double s = 0.0;
    for (int i = 0; i + 1 < n; ++i) s += (pts[i + 1].y - pts[i].y) * (pts[i + 1].z + pts[i].z) / 2.0;
    if ((mode == 1 && s < 0.0) || (mode == 0 && s > 0.0)) {
        std::reverse(pts, pts + n);
        // The first and the last position keep their own types.
        std::swap(pts[0].eType, pts[n - 1].eType);
    }
}

int KRUTL_ContourRechthoek(double x1, double x2, double zb, double h, Contour** pts, int* n) {
    *pts = nullptr;
    *n = 0;
    auto* p = static_cast<Contour*>(KRLIB_calloc("Contour VDL", 5, sizeof(Contour), __FILE__, __LINE__));
    if (!p) return 0;
    p[0] = Contour{x1, zb, CONTOURLIJN};
    p[1] = Contour{x2, zb, CONTOURLIJN};
    p[2] = Contour{x2, zb + h, CONTOURLIJN};
    p[3] = Contour{x1, zb + h, CONTOURLIJN};
    p[4] = Contour{x1, zb, CONTOURLIJN};
    // With x1 < x2 and h > 0 the points above run counter-clockwise and are reversed here; when
    // one of the two is the other way round they are already clockwise and stay.
    KRUTL_OrienteerContour(p, 5, 1);
    *pts = p;
    *n = 5;
    return 1;
}

// Copies the points per sub-contour, closes and orients each one, links them with jumps and then
// sets the top level. The caller owns the array; on failure *pts is null and *n is 0.
int KRUTL_ContourUitPunten(const STR_PRF_VPROFIELVORM* src, Contour** pts, int* n, int mode, double level) {
    *pts = nullptr;
    *n = 0;
    if (!src || src->nPunten <= 2 || !src->pPunten) return 0;
    const int aantal = src->nPunten;
    const STR_PRF_VPUNT* in = src->pPunten;

    // Room for every point, a closing copy per sub-contour and the return to the start. The
    // sub-contours are counted from the kinds as well, so that a wrong count cannot overrun.
    int starts = 1;
    for (int i = 1; i < aantal; ++i)
        if (in[i].iSoort > 0) ++starts;
    // Two sub-contours of four points each need at most 8 + 2 closing points + 1 return = 11
    // places.
    const int capaciteit = aantal + std::max(static_cast<int>(src->nContouren), starts) + 1;
    auto* out = static_cast<Contour*>(KRLIB_calloc("Contour VPV", static_cast<size_t>(capaciteit), sizeof(Contour), __FILE__, __LINE__));
    if (!out) return 0;

    int m = 0;
    int begin = 0;
    int richting = 1;  // 1: outer part, clockwise; 0: opening, counter-clockwise
    for (int i = 0; i < aantal; ++i) {
        const bool nieuw = i > 0 && in[i].iSoort > 0;  // the first point after a closed sub-contour
        if (nieuw) {
            begin = m;
            // Kind 1 starts another outer part and any higher kind an opening. The kind of the
            // very first point is not read: it starts an outer part.
            richting = in[i].iSoort == 1 ? 1 : 0;
        }
        out[m++] = Contour{in[i].y, in[i].z, nieuw ? GEEN_CONTOURLIJN : CONTOURLIJN};
        // The test for the last point comes first, so in[i + 1] is never read past the end.
        if (i == aantal - 1 || in[i + 1].iSoort > 0) {
            // Closing has to come before orienting, because the orientation sum has no closing
            // edge of its own.
            if (Verschilt(out[m - 1], out[begin])) out[m++] = Contour{out[begin].y, out[begin].z, CONTOURLIJN};
            KRUTL_OrienteerContour(out + begin, m - begin, richting);
        }
    }
    // Returns from the last sub-contour to the start as a jump. With one sub-contour the list
    // already ends at its start and nothing is added.
    if (Verschilt(out[m - 1], out[0])) out[m++] = Contour{out[0].y, out[0].z, GEEN_CONTOURLIJN};

    // With one opening smaller than the outer part, the jumps there and back cancel in the sum,
    // which stays positive, so nothing is reversed.
    KRUTL_OrienteerContour(out, m, 1);
    KRUTL_ZetBovenkantOpNiveau(out, m, mode, level);
    *pts = out;
    *n = m;
    return 1;
}

// Shifts the contour so that its highest point lands on the level (mode 1), on half of it (mode 2)
// or on 0 (other modes). Level 0.25 gives 250 or 125.
void KRUTL_ZetBovenkantOpNiveau(Contour* pts, int n, int mode, double level) {
    if (n <= 0 || !pts) return;
    // Passing through float gives the level single precision: 0.1 becomes about 100.0000015, not
    // 100.
    const double niveau = static_cast<double>(static_cast<float>(level)) * 1000.0;
    const double doel = mode == 1 ? niveau : (mode == 2 ? niveau / 2.0 : 0.0);
    double top = pts[0].z;
    for (int i = 1; i < n; ++i) top = std::max(top, pts[i].z);
    const double dz = doel - top;
    for (int i = 0; i < n; ++i) pts[i].z += dz;
}

void KRUTL_Uitproduct(const double a[3], const double b[3], double c[3]) {
    // The results go through locals, so c may be the same array as a or b.
    const double x = a[1] * b[2] - a[2] * b[1];
    const double y = a[2] * b[0] - a[0] * b[2];
    const double z = a[0] * b[1] - a[1] * b[0];
    c[0] = x;
    c[1] = y;
    c[2] = z;
}

// The tolerance is absolute while the product grows with both lengths, so the same angle passes
// sooner for longer vectors. A zero vector counts as parallel to everything.
BOOL KRUTL_NietEvenwijdig(const double a[3], const double b[3], double tol) {
    double c[3];
    KRUTL_Uitproduct(a, b, c);
    return std::fabs(c[0]) > tol || std::fabs(c[1]) > tol || std::fabs(c[2]) > tol;
}
