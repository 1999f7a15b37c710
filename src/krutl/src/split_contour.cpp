// Splitting a contour at a horizontal level, and the point-array helpers it rests on.
#include <cmath>

#include "contour.h"
#include "plat_krlib.h"

namespace {

constexpr char kTagContour[] = "Contour";

// Compares each coordinate to within 1e-8 and ignores eType, so a repeated point keeps the eType
// it was first stored with.
bool ZelfdePunt(const Contour& p, double y, double z) { return std::fabs(p.y - y) < 1e-8 && std::fabs(p.z - z) < 1e-8; }

// Needs count >= 1, since it reads pts[count - 1].
bool EindenVerschillen(const Contour* pts, int count, double tol) {
    return std::fabs(pts[count - 1].y - pts[0].y) > tol || std::fabs(pts[count - 1].z - pts[0].z) > tol;
}

// One output of the split: grows when a contour crosses the level more often than the first
// capacity allows, so that no point is lost.
struct Uitvoer {
    // No destructor releases this block: it is either handed to the caller or freed through Vrij.
    Contour* p = nullptr;
    int capaciteit = 0;
    int aantal = 0;

    bool Voeg(double y, double z, int eType) {
        if (aantal > 0 && ZelfdePunt(p[aantal - 1], y, z)) return true;
        if (aantal == capaciteit) {
            // Doubling relies on a capacity above zero. p is replaced only after a non-null
            // result, so on failure it still holds the previous pointer for Vrij.
            const int nieuw = capaciteit * 2;
            void* q = KRLIB_realloc(kTagContour, p, static_cast<size_t>(nieuw), sizeof(Contour), __FILE__, __LINE__);
            if (!q) return false;
            p = static_cast<Contour*>(q);
            capaciteit = nieuw;
        }
        p[aantal++] = Contour{y, z, eType};
        return true;
    }
    bool Sluit(double tol) {
        if (aantal > 2 && EindenVerschillen(p, aantal, tol)) return Voeg(p[0].y, p[0].z, CONTOURLIJN);
        return true;
    }
    void Vrij() { KRLIB_Free(kTagContour, &p, sizeof(Contour), __FILE__, __LINE__); }
};

}  // namespace

BOOL KRUTL_VoegPuntToe(Contour* pts, int capacity, int* count, double y, double z, int eType) {
    // A repeat of the last point succeeds even when the array is full.
    if (*count > 0 && ZelfdePunt(pts[*count - 1], y, z)) return 1;
    if (*count >= capacity) return 0;
    pts[(*count)++] = Contour{y, z, eType};
    return 1;
}

BOOL KRUTL_SluitContour(Contour* pts, int* count, int capacity, double tol) {
    if (*count > 2 && EindenVerschillen(pts, *count, tol))
        return KRUTL_VoegPuntToe(pts, capacity, count, pts[0].y, pts[0].z, CONTOURLIJN);
    return 1;
}

// Drops a point when the cross product of its incoming and outgoing edges is at most 1e-6, that
// is, when it lies on a straight run or repeats a neighbour. After a removal i stays put, so the
// point that moved in is tested against its new neighbours. From (0,0), (1,0), (2,0), (2,2) only
// (1,0) goes.
BOOL KRUTL_VerwijderOverbodigePunten(Contour* pts, int* count) {
    int i = 0;
    while (i < *count) {
        const int n = *count;
        const Contour& vorig = pts[(i + n - 1) % n];
        const Contour& volgend = pts[(i + 1) % n];
        const double ay = pts[i].y - vorig.y, az = pts[i].z - vorig.z;
        const double by = volgend.y - pts[i].y, bz = volgend.z - pts[i].z;
        if (std::fabs(ay * bz - az * by) > 1e-6) {
            ++i;
            continue;
        }
        for (int k = i; k + 1 < n; ++k) pts[k] = pts[k + 1];
        --*count;
    }
    return *count > 2;
}

// first receives the part that holds pts[0], whichever side of the level that is. The square
// (0,0), (4,0), (4,4), (0,4) at level 2 gives (0,0), (4,0), (4,2), (0,2) and (4,2), (4,4), (0,4),
// (0,2). On success the caller owns both arrays, even with zero points; on failure both stay null.
int KRUTL_SplitContour(const Contour* pts, int n, double level, Contour** first, int* nFirst, Contour** other,
                       int* nOther, BOOL close) {
    *first = *other = nullptr;
    *nFirst = *nOther = 0;
    if (n < 0 || (n > 0 && !pts)) n = 0;

    Uitvoer uit[2];
    for (Uitvoer& u : uit) {
        u.capaciteit = n + 2;
        u.p = static_cast<Contour*>(KRLIB_calloc(kTagContour, static_cast<size_t>(u.capaciteit), sizeof(Contour), __FILE__, __LINE__));
    }
    auto mislukt = [&]() {
        uit[0].Vrij();
        uit[1].Vrij();
        return 0;
    };
    if (!uit[0].p || !uit[1].p) return mislukt();

    const KRUTL_HPunt links{-99999.0, level, 1.0}, rechts{99999.0, level, 1.0};
    const bool open = n > 0 && EindenVerschillen(pts, n, 0.001);
    // A closed contour repeats its first point, so it has one edge fewer than points; an open one
    // gets its closing edge through the modulo below.
    const int randen = n == 0 ? 0 : (open ? n : n - 1);
    int huidig = 0;
    for (int i = 0; i < randen; ++i) {
        const Contour& pi = pts[i];
        const Contour& pj = pts[(i + 1) % n];
        if (!uit[huidig].Voeg(pi.y, pi.z, pi.eType)) return mislukt();
        // The eType of an edge's end point decides whether the edge can cut or switch sides.
        if (pj.eType != CONTOURLIJN) continue;
        const KRUTL_HPunt a{pi.y, pi.z, 1.0}, b{pj.y, pj.z, 1.0};
        KRUTL_HPunt s;
        const int code = KRUTL_SnijpuntLijnstukken(&links, &rechts, &a, &b, &s);
        if (code < 100) continue;
        // Both parts need the cut point to share the cut edge; s.x holds y and s.y holds z.
        if (!uit[0].Voeg(s.x, s.y, CONTOURLIJN) || !uit[1].Voeg(s.x, s.y, CONTOURLIJN)) return mislukt();
        // A vertex on the level switches when the contour passes through it, never when it only
        // touches the level from above.
        if (code == 100 || (code == 101 && pj.z < level) || (code == 102 && pi.z < level)) huidig = 1 - huidig;
    }

    for (Uitvoer& u : uit) {
        // Must precede closing, because it would strip the repeated end point again.
        KRUTL_VerwijderOverbodigePunten(u.p, &u.aantal);
        if (close && !u.Sluit(0.001)) return mislukt();
    }
    *first = uit[0].p;
    *nFirst = uit[0].aantal;
    *other = uit[1].p;
    *nOther = uit[1].aantal;
    return 1;
}
