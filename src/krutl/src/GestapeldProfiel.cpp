// Stacked profiles: surfaces, area and exposed perimeter, compression layer.
#include "GestapeldProfiel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "plat_krlib.h"

using krutl::kDblEpsilon;

namespace {

// Compares with an absolute margin, so a level reached as z_onder + h of one part still matches
// the z_onder of the part resting on it when the sums round differently.
bool Gelijk(double a, double b) { return std::fabs(a - b) <= kDblEpsilon; }

// Gives 0 for a null profile, a null array or a count of 0 or less, so the loops in the functions
// using it simply do not run.
int Aantal(const GESTAPELD_PROF* prof) {
    return prof && prof->G_Opperv && prof->nG_Opperv > 0 ? prof->nG_Opperv : 0;
}

// A horizontal face of a part: its level z and the x range it covers, the form in which a bottom
// and a top face can be compared.
struct Vlak {
    double z, links, rechts;
};

Vlak Onderkant(const GESTAPELD_PROF_OPPERV& p) { return Vlak{p.z_onder, p.x_onder, p.x_onder + p.b_onder}; }
Vlak Bovenkant(const GESTAPELD_PROF_OPPERV& p) { return Vlak{p.z_onder + p.h, p.x_boven, p.x_boven + p.b_boven}; }

}  // namespace

// An empty profile gives the start value 1e15.
double KRUTL_MinXGestapeld(const GESTAPELD_PROF* prof) {
    double x = 1e15;
    for (int i = 0; i < Aantal(prof); ++i) x = std::min({x, prof->G_Opperv[i].x_onder, prof->G_Opperv[i].x_boven});
    return x;
}

// Builds one closed five-point contour per part, shifted so that the smallest x of the whole
// profile becomes 0. The caller owns the result and releases it with KRUTL_FreeOpperv; on failure
// *surfaces stays null.
int KRUTL_ContourGestapeldProfiel(GESTAPELD_PROF* prof, double nDruklaag, Opperv** surfaces) {
    *surfaces = nullptr;
    if (!prof || prof->nG_Opperv < 0 || (prof->nG_Opperv > 0 && !prof->G_Opperv)) return 0;
    const int n = prof->nG_Opperv;
    auto* s = static_cast<Opperv*>(KRLIB_calloc("Opperv", static_cast<size_t>(n), sizeof(Opperv), __FILE__, __LINE__));
    if (!s) return 0;
    const double xmin = KRUTL_MinXGestapeld(prof);
    for (int i = 0; i < n; ++i) {
        const GESTAPELD_PROF_OPPERV& p = prof->G_Opperv[i];
        auto* c = static_cast<Contour*>(KRLIB_calloc("Contour", 5, sizeof(Contour), __FILE__, __LINE__));
        if (!c) {
            // The first i surfaces already own a contour and surface i has none yet, so releasing
            // i of them plus the array leaves nothing behind.
            KRUTL_FreeOpperv(s, i);
            return 0;
        }
        const double top = p.z_onder + p.h;
        // Bottom left, top left, top right, bottom right: clockwise with z upwards, then the first
        // point again to close the contour.
        c[0] = Contour{p.x_onder - xmin, p.z_onder, CONTOURLIJN};
        c[1] = Contour{p.x_boven - xmin, top, CONTOURLIJN};
        c[2] = Contour{p.x_boven + p.b_boven - xmin, top, CONTOURLIJN};
        c[3] = Contour{p.x_onder + p.b_onder - xmin, p.z_onder, CONTOURLIJN};
        c[4] = c[0];
        // Compression layer parts carry nDruklaag as their factor, other parts 1; the same value
        // goes in for both n and nTrekDrukOpp.
        const double w = p.druklaag ? nDruklaag : 1.0;
        KRUTL_InitContourDoorsnede(&s[i], c, 5, 0, w, w, 0, nullptr);
    }
    *surfaces = s;
    return 1;
}

void KRUTL_OmtrekOppervlakGestapeld(const GESTAPELD_PROF* prof, BOOL metDruklaag, double* area, double* perimeter,
                                    double* ratio) {
    *area = *perimeter = *ratio = 0.0;
    const int n = Aantal(prof);
    // Parts left out here are also skipped as neighbours below, so without the compression layer
    // the face underneath it counts as exposed.
    auto telt = [&](int i) { return metDruklaag || prof->G_Opperv[i].druklaag == 0; };
    for (int i = 0; i < n; ++i) {
        if (!telt(i)) continue;
        const GESTAPELD_PROF_OPPERV& p = prof->G_Opperv[i];
        *area += (p.b_onder + p.b_boven) * p.h / 2;
        // Each sloping side bridges half the width difference. Widths 200 and 100 with h = 50 give
        // half = 50 and sides of 70.7, so the area is 7500, the perimeter 441.4 and the ratio
        // 34.0.
        const double half = (p.b_onder - p.b_boven) / 2;
        *perimeter += p.b_onder + p.b_boven + 2 * std::sqrt(half * half + p.h * p.h);

        // A face that meets a face of another part at the same level leaves the perimeter by
        // the overlap (the first positive overlap found).
        for (const Vlak& vlak : {Onderkant(p), Bovenkant(p)}) {
            bool klaar = false;
            for (int k = 0; k < n && !klaar; ++k) {
                if (k == i || !telt(k)) continue;
                const GESTAPELD_PROF_OPPERV& o = prof->G_Opperv[k];
                // Parts with equal bottom and top levels stand side by side; their faces at one
                // level do not rest on each other, so they hide nothing.
                if (Gelijk(o.z_onder, p.z_onder) && Gelijk(o.z_onder + o.h, p.z_onder + p.h)) continue;
                for (const Vlak& ander : {Onderkant(o), Bovenkant(o)}) {
                    if (!Gelijk(ander.z, vlak.z)) continue;
                    // Zero or negative when the faces are apart. Both parts subtract it in their
                    // own turn: two 100 x 50 rectangles stacked give 300 - 100 twice, which is
                    // 400, the perimeter of the 100 x 100 whole.
                    const double overlap = std::min(vlak.rechts, ander.rechts) - std::max(vlak.links, ander.links);
                    if (overlap > 0) {
                        *perimeter -= overlap;
                        klaar = true;
                        break;
                    }
                }
            }
        }
    }
    // With no counted parts the perimeter is 0 and the ratio keeps its 0 instead of dividing by
    // it.
    if (std::fabs(*perimeter) > kDblEpsilon) *ratio = 2 * *area / *perimeter;
}

// Orders for qsort by height of the middle and then by x, so the last element is the highest part
// and, at equal height, the one furthest right.
int KRUTL_CompareSortData(const void* a, const void* b) {
    const SortData& p = *static_cast<const SortData*>(a);
    const SortData& q = *static_cast<const SortData*>(b);
    if (p.zMidden != q.zMidden) return p.zMidden < q.zMidden ? -1 : 1;
    if (p.xMidden != q.xMidden) return p.xMidden < q.xMidden ? -1 : 1;
    return 0;
}

// Gives the thickness and material of the highest part if it is a compression layer; otherwise, or
// on an empty profile or failed allocation, 0 with *mat at 0.
double KRUTL_DruklaagGestapeld(const GESTAPELD_PROF* prof, int* mat) {
    *mat = 0;
    const int n = Aantal(prof);
    if (n == 0) return 0.0;
    auto* sd = static_cast<SortData*>(KRLIB_calloc("SortData", static_cast<size_t>(n), sizeof(SortData), __FILE__, __LINE__));
    if (!sd) return 0.0;
    for (int i = 0; i < n; ++i) {
        const GESTAPELD_PROF_OPPERV& p = prof->G_Opperv[i];
        sd[i] = SortData{i, p.z_onder + p.h / 2, (p.x_onder + p.b_onder / 2 + p.x_boven + p.b_boven / 2) / 2};
    }
    std::qsort(sd, static_cast<size_t>(n), sizeof(SortData), KRUTL_CompareSortData);
    // Refers to the part in the profile, not to the sort array, so it stays valid after sd is
    // released on the next line.
    const GESTAPELD_PROF_OPPERV& top = prof->G_Opperv[sd[n - 1].index];
    KRLIB_Free("SortData", &sd, sizeof(SortData), __FILE__, __LINE__);
    if (!top.druklaag) return 0.0;
    *mat = top.mat;
    // Scales by 1000: h = 50 gives 0.05.
    return top.h / 1000.0;
}
