// Section properties of weighted polygonal surfaces: area, centroid, centroidal and principal
// moments; widths, cut-off areas and static moments at the centroidal lines; the equal-area
// (halving) lines and the plastic section moduli.
#include <cmath>
#include <utility>

#include "contour.h"

namespace {

struct P2 {
    double y, z;
};

// Calls f(P, Q) for every counted edge of a surface, in traversal order. Pass 2 of the cut-off
// search turns every point a quarter turn (y' = -z, z' = y), so that a vertical line becomes a
// horizontal one.
template <class F>
void VoorElkeRand(const Opperv& s, bool gedraaid, F&& f) {
    const int m = s.n_Contour;
    const Contour* p = s.Contour;
    const bool open = std::fabs(p[m - 1].y - p[0].y) > 0.001 || std::fabs(p[m - 1].z - p[0].z) > 0.001;
    const int randen = open ? m : m - 1;
    for (int k = 0; k < randen; ++k) {
        const int j = (k + 1) % m;
        if (p[j].eType != CONTOURLIJN) continue;
        P2 a{p[k].y, p[k].z}, b{p[j].y, p[j].z};
        if (s.direction != 0) std::swap(a, b);
        if (gedraaid) {
            a = P2{-a.z, a.y};
            b = P2{-b.z, b.y};
        }
        f(a, b);
    }
}

struct Integralen {
    double A = 0, Sy = 0, Sz = 0, Izz = 0, Iyy = 0, Iyz = 0;  // ∫dA, ∫z, ∫y, ∫z², ∫y², ∫yz
};

// The region between the edge P -> Q and the line z = 0, as a rectangle and a triangle.
void TelRandOp(const P2& P, const P2& Q, double n, Integralen& t) {
    const double dy = Q.y - P.y, dz = P.z - Q.z;
    const double Ar = dy * Q.z;
    const double ym = (P.y + Q.y) / 2, zm = Q.z / 2;
    const double At = dy * dz / 2;
    const double yt = P.y + dy / 3, zt = Q.z + dz / 3;
    t.A += n * ((P.z + Q.z) * dy / 2);
    t.Sy += n * (Ar * zm + At * zt);
    t.Sz += n * (Ar * ym + At * yt);
    t.Izz += n * (dy * Q.z * Q.z * Q.z / 12 + Ar * zm * zm + dy * dz * dz * dz / 36 + At * zt * zt);
    t.Iyy += n * (Q.z * dy * dy * dy / 12 + Ar * ym * ym + dz * dy * dy * dy / 36 + At * yt * yt);
    t.Iyz += n * (Ar * ym * zm - dy * dy * dz * dz / 72 + At * yt * zt);
}

// Areas and first moments of the parts above (1) and below (0) a horizontal line.
struct Snede {
    double W = 0;
    double An[2] = {0, 0};  // weighted by n
    double At[2] = {0, 0};  // weighted by nTrekDrukOpp
    double S[2] = {0, 0};   // first moment about the line, weighted by n
};

// Trapezoid between the piece A -> B and the line; a and b are the heights above the line.
void Trapezium(const Opperv& s, double yA, double a, double yB, double b, int kant, Snede& r) {
    const double w = yB - yA;
    const double opp = (a + b) * w / 2;
    const double mom = w * (a - b) / 2 * ((a - b) / 3 + b) + w * b * b / 2;
    r.An[kant] += s.n * opp;
    r.At[kant] += s.nTrekDrukOpp * opp;
    r.S[kant] += s.n * mom;
}

Snede Evalueer(const Opperv* surfaces, int count, bool gedraaid, double L) {
    Snede r;
    const KRUTL_HPunt links{-99999.0, L, 1.0}, rechts{99999.0, L, 1.0};
    for (int i = 0; i < count; ++i) {
        const Opperv& s = surfaces[i];
        VoorElkeRand(s, gedraaid, [&](const P2& P, const P2& Q) {
            const double p = P.z - L, q = Q.z - L;
            const KRUTL_HPunt a{P.y, P.z, 1.0}, b{Q.y, Q.z, 1.0};
            KRUTL_HPunt X;
            const int code = KRUTL_SnijpuntLijnstukken(&links, &rechts, &a, &b, &X);
            if (code < 100) {
                Trapezium(s, P.y, p, Q.y, q, P.z > L ? 1 : 0, r);
            } else {
                const double x = X.y - L;
                const bool omlaag = Q.z < P.z;
                Trapezium(s, P.y, p, X.x, x, omlaag ? 1 : 0, r);
                Trapezium(s, X.x, x, Q.y, q, omlaag ? 0 : 1, r);
            }
            // Width: an edge crosses when exactly one of its ends lies above the line, so that a
            // vertex on the line counts once.
            if ((P.z > L) != (Q.z > L)) {
                const double yX = P.y + (L - P.z) / (Q.z - P.z) * (Q.y - P.y);
                r.W += Q.z < P.z ? yX : -yX;
            }
        });
    }
    return r;
}

double Teken(double v) { return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0); }

struct Doorgang {
    double W = 0, boven = 0, onder = 0, S = 0;  // at the centroidal line
    double L = 0, Wpl = 0;                       // halving line and plastic modulus
    bool gevonden = true;
};

// One pass of the cut-off evaluation and, from mode 3 on, the halving-line search.
Doorgang Zoek(const Opperv* surfaces, int count, bool gedraaid, double start, bool zoeken) {
    Doorgang d;
    double L = start, stap = 50.0, vorig = 0.0;
    int evaluaties = 0;
    for (;;) {
        const Snede r = Evalueer(surfaces, count, gedraaid, L);
        if (evaluaties == 0) {
            d.W = r.W;
            d.boven = r.At[1];
            d.onder = r.At[0];
            d.S = r.S[1];
        }
        ++evaluaties;
        if (!zoeken) return d;
        double verschil = r.An[1] - r.An[0];
        if (std::fabs(verschil) <= 1.0) {
            d.L = L;
            d.Wpl = std::fabs(r.S[0]) + std::fabs(r.S[1]);
            return d;
        }
        if (std::fabs(vorig) > 1.0 && verschil * vorig < 0.0) {  // overshot: back, halve the step
            L -= Teken(vorig) * stap;
            stap /= 2;
            verschil = -verschil;
        }
        L += Teken(verschil) * stap;
        vorig = verschil;
        if (evaluaties > 1000) {
            d.gevonden = false;
            return d;  // halving line and modulus stay 0; the caller is told
        }
    }
}

}  // namespace

int Contour_SectionProperties(Opperv* surfaces, int count, int mode, double* Atot, double* yz, double* zz, double* Iy,
                              double* Iz, double* Cyz, double* alp, double* Imax, double* Imin, double* bwy,
                              double* Ayb, double* Ayo, double* Sy, double* bwz, double* Azb, double* Azo, double* Sz,
                              double* yh, double* zh, double* Wyp, double* Wzp) {
    double* uit[] = {Atot, yz, zz, Iy, Iz, Cyz, alp, Imax, Imin, bwy, Ayb, Ayo, Sy, bwz, Azb, Azo, Sz, yh, zh, Wyp, Wzp};
    for (double* p : uit) *p = 0.0;
    if (!surfaces || count < 0) count = 0;

    // Phase 1: integrals about the axes through the origin.
    Integralen tot;
    for (int i = 0; i < count; ++i) {
        Opperv& s = surfaces[i];
        if (s.n_Contour < 3 || !s.Contour) return CONTOUR_SP_TE_WEINIG_PUNTEN;
        Integralen eigen;
        VoorElkeRand(s, false, [&](const P2& P, const P2& Q) { TelRandOp(P, Q, s.n, eigen); });
        s.A = eigen.A;
        s.Iy = eigen.Izz;
        s.Iz = eigen.Iyy;
        tot.A += eigen.A;
        tot.Sy += eigen.Sy;
        tot.Sz += eigen.Sz;
        tot.Izz += eigen.Izz;
        tot.Iyy += eigen.Iyy;
        tot.Iyz += eigen.Iyz;
    }

    // Phase 2: centroid and principal axes.
    if (std::fabs(tot.A) < 1e-9) return CONTOUR_SP_GEEN_OPPERVLAK;
    const double y0 = tot.Sz / tot.A, z0 = tot.Sy / tot.A;
    const double iy = tot.Izz - z0 * z0 * tot.A;
    const double iz = tot.Iyy - y0 * y0 * tot.A;
    const double cyz = tot.Iyz - y0 * z0 * tot.A;
    double t;
    if (std::fabs(iy - iz) > 0.1) {
        t = std::atan(-2 * cyz / (iy - iz)) / 2;
        if (iy - iz < 0) t += krutl::kPi / 2;
    } else {
        t = cyz > 0.1 ? -krutl::kPi / 4 : krutl::kPi / 4;
    }
    auto hoofd = [&](double h) { return (iy + iz) / 2 + (iy - iz) / 2 * std::cos(2 * h) - cyz * std::sin(2 * h); };
    *Atot = tot.A;
    *yz = y0;
    *zz = z0;
    *Iy = iy;
    *Iz = iz;
    *Cyz = cyz;
    *alp = t * 180.0 / krutl::kPi;
    *Imax = hoofd(t);
    *Imin = hoofd(t + krutl::kPi / 2);
    if (mode == 1) return CONTOUR_SP_OK;

    // Phase 3: horizontal lines (pass 1), then vertical lines on the turned points (pass 2).
    const bool zoeken = mode != 2;
    const Doorgang h = Zoek(surfaces, count, false, z0, zoeken);
    const Doorgang v = Zoek(surfaces, count, true, y0, zoeken);
    *bwy = h.W;
    *Ayb = h.boven;
    *Ayo = h.onder;
    *Sy = h.S;
    *bwz = v.W;
    *Azb = v.boven;
    *Azo = v.onder;
    *Sz = v.S;
    if (mode == 3) {
        *zh = h.L;
        *Wyp = h.Wpl;
        *yh = v.L;
        *Wzp = v.Wpl;
    }
    return h.gevonden && v.gevonden ? CONTOUR_SP_OK : CONTOUR_SP_HALVERING_MISLUKT;
}
