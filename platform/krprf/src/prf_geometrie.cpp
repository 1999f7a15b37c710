// Polygon engine: rounded outlines, area integrals, centroidal moments, halving lines and
// plastic moduli of shapes made of outer parts and openings.
#include <algorithm>
#include <cmath>

#include "prf_intern.h"

namespace krprf {
namespace {

// Turns corner lists, circles and rectangles into closed polygons and reduces a shape to its
// section values. An outline does not repeat its first point; the sums wrap from the last point to
// the first. Orientation carries the sign, so an opening subtracts itself as long as it runs
// clockwise. Bereken adds up the boundary integrals, moves them to the centroid and searches the
// halving lines, once on the shape and once on its mirror image. VulUitVorm turns that result into
// the fields of a Doorsnede.
double Lengte(double y, double z) { return std::sqrt(y * y + z * z); }

// Integrals of one closed polygon (signed: counter-clockwise positive).
struct Integralen {
    double A = 0, Sz = 0, Sy = 0;  // Sz = int z dA, Sy = int y dA
    double Izz = 0, Iyy = 0, Iyz = 0;  // int z^2, int y^2, int y z
    // Each edge adds the triangle it spans with the origin; c is twice its signed area. Calls
    // accumulate, so several outlines can go into one object.
    void Voeg(const Poly& p) {
        size_t n = p.size();
        for (size_t i = 0; i < n; ++i) {
            const Pt& a = p[i];
            const Pt& b = p[(i + 1) % n];
            double c = a.y * b.z - b.y * a.z;
            A += c / 2;
            Sy += (a.y + b.y) * c / 6;
            Sz += (a.z + b.z) * c / 6;
            Iyy += (a.y * a.y + a.y * b.y + b.y * b.y) * c / 12;
            Izz += (a.z * a.z + a.z * b.z + b.z * b.z) * c / 12;
            Iyz += (a.y * b.z + 2 * a.y * a.z + 2 * b.y * b.z + b.y * a.z) * c / 24;
        }
    }
};

// Area and first moment (int z dA) of the part of a shape above z0: each outline cut by the line
// (Sutherland-Hodgman against one half-plane; concave outlines may leave zero-width bridges on the
// line, which add nothing) and summed as Integralen sums, edge by edge as the cut points come.
void BovenDeel(const Vorm& v, double z0, double& A, double& S) {
    double a0 = 0, s0 = 0;
    auto rand = [&](const Pt& a, const Pt& b) {
        const double c = a.y * b.z - b.y * a.z;
        a0 += c / 2;
        s0 += (a.z + b.z) * c / 6;
    };
    for (const auto& p : v.delen) {
        const size_t n = p.size();
        Pt eerste{}, vorige{};
        bool begonnen = false;
        auto punt = [&](const Pt& q) {
            if (begonnen) rand(vorige, q);
            else eerste = q, begonnen = true;
            vorige = q;
        };
        for (size_t i = 0; i < n; ++i) {
            const Pt& a = p[i];
            const Pt& b = p[(i + 1) % n];
            // A point on the line counts as above, so an edge lying along z0 has no crossing and
            // the division below never meets equal heights. A rectangle from (0,0) to (10,20) cut
            // at z0 = 15 leaves (10,15), (10,20), (0,20), (0,15): A = 50, S = 875.
            const bool ia = a.z >= z0, ib = b.z >= z0;
            if (ia) punt(a);
            if (ia != ib) {
                const double t = (z0 - a.z) / (b.z - a.z);
                punt({a.y + t * (b.y - a.y), z0});
            }
        }
        // Closes the cut outline; one wholly below z0 gave no point and adds nothing.
        if (begonnen) rand(vorige, eerste);
    }
    A = a0;
    S = s0;
}

Vorm Gespiegeld(const Vorm& v) {  // y and z exchanged (orientation kept by reversing)
    Vorm r;
    for (const auto& p : v.delen) {
        Poly q;
        for (auto it = p.rbegin(); it != p.rend(); ++it) q.push_back({it->z, it->y});
        r.delen.push_back(q);
    }
    return r;
}

// Halving line, plastic modulus and the first moment of the part beyond the centroid, for
// lines z = const.
void PlastischZ(const Vorm& v, double Atot, double Stot, double zc, double zmin, double zmax, double& zh,
                double& Wpl, double& S) {
    double lo = zmin, hi = zmax;
    // The area above the line shrinks as the line rises, which makes bisection valid. The cap on
    // the rounds ends the loop when the coordinates are too large for doubles to reach the
    // tolerance.
    for (int it = 0; it < 100 && hi - lo > 1e-12 * (1 + std::fabs(zmax - zmin)); ++it) {
        double mid = (lo + hi) / 2, a, s;
        BovenDeel(v, mid, a, s);
        if (a > Atot / 2) lo = mid; else hi = mid;
    }
    zh = (lo + hi) / 2;
    double a, s;
    BovenDeel(v, zh, a, s);
    // Moment above zh minus the negative moment below it, written as twice the upper part less the
    // whole. A 10 x 20 rectangle standing on z = 0 has zh = 10, a = 100, s = 1500, so 2 * 500 - 0
    // = 1000, equal to b h^2 / 4.
    Wpl = 2 * (s - zh * a) - (Stot - zh * Atot);
    BovenDeel(v, zc, a, s);
    S = s - zc * a;
}

}  // namespace

Poly RondHoeken(const std::vector<Hoek>& hoeken, int precisie) {
    Poly r;
    size_t n = hoeken.size();
    if (precisie < 1) precisie = 1;
    for (size_t i = 0; i < n; ++i) {
        const Hoek& p = hoeken[i];
        const Hoek& a = hoeken[(i + n - 1) % n];
        const Hoek& b = hoeken[(i + 1) % n];
        double d1y = p.y - a.y, d1z = p.z - a.z, d2y = b.y - p.y, d2z = b.z - p.z;
        double l1 = Lengte(d1y, d1z), l2 = Lengte(d2y, d2z);
        if (p.r <= 0 || l1 < EPS || l2 < EPS) {
            r.push_back({p.y, p.z});
            continue;
        }
        d1y /= l1, d1z /= l1, d2y /= l2, d2z /= l2;
        // Rounding can push the product just past 1, where acos would give NaN.
        double cosT = std::clamp(-d1y * d2y - d1z * d2z, -1.0, 1.0);
        double theta = std::acos(cosT);  // interior angle between the two edges
        // A straight or folded-back corner has no usable arc: the bisector or the tangent below
        // would come out near zero as a divisor.
        if (theta < 1e-9 || theta > PI - 1e-9) {
            r.push_back({p.y, p.z});
            continue;
        }
        // Distance from the corner to both tangent points. A right angle with r = 10 gives t = 10
        // and a centre 14.14 from the corner. The t of two neighbouring corners must fit together
        // on their shared edge, or the outline crosses itself.
        double t = p.r / std::tan(theta / 2);
        double uy = -d1y + d2y, uz = -d1z + d2z, ul = Lengte(uy, uz);
        uy /= ul, uz /= ul;
        double cy = p.y + uy * p.r / std::sin(theta / 2), cz = p.z + uz * p.r / std::sin(theta / 2);
        double t1y = p.y - d1y * t, t1z = p.z - d1z * t;
        double a1 = std::atan2(t1z - cz, t1y - cy);
        double kruis = d1y * d2z - d1z * d2y;
        // The arc turns the way the outline turns at this corner, so re-entrant corners and
        // clockwise outlines work too.
        double sweep = (kruis > 0 ? 1 : -1) * (PI - theta);
        // The 1e-9 keeps rounding noise from adding a segment: a quarter turn at precisie 48 gives
        // 48.
        int segs = std::max(1, static_cast<int>(std::ceil(precisie * std::fabs(sweep) / (PI / 2) - 1e-9)));
        for (int k = 0; k <= segs; ++k) {
            double ang = a1 + sweep * k / segs;
            r.push_back({cy + p.r * std::cos(ang), cz + p.r * std::sin(ang)});
        }
    }
    return r;
}

// The points lie on the circle, so the polygon is slightly smaller: at precisie 48 its area is
// about 0.018% short.
Poly Cirkel(double yc, double zc, double straal, int precisie, bool tegenKlok) {
    Poly r;
    int n = 4 * std::max(1, precisie);
    for (int k = 0; k < n; ++k) {
        double ang = 2 * PI * k / n * (tegenKlok ? 1 : -1);
        r.push_back({yc + straal * std::cos(ang), zc + straal * std::sin(ang)});
    }
    return r;
}

Poly Rechthoek(double y0, double z0, double y1, double z1) {
    return {{std::min(y0, y1), std::min(z0, z1)},
            {std::max(y0, y1), std::min(z0, z1)},
            {std::max(y0, y1), std::max(z0, z1)},
            {std::min(y0, y1), std::max(z0, z1)}};
}

Poly Omgekeerd(Poly p) {
    std::reverse(p.begin(), p.end());
    return p;
}

void Verschuif(Vorm& v, double dy, double dz) {
    for (auto& p : v.delen)
        for (auto& q : p) q.y += dy, q.z += dz;
}

double Oppervlak(const Poly& p) {
    double a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Pt& q = p[i];
        const Pt& r = p[(i + 1) % p.size()];
        a += q.y * r.z - r.y * q.z;
    }
    return a / 2;
}

Eigenschappen Bereken(const Vorm& v) {
    Eigenschappen e;
    Integralen in;
    bool eerste = true;
    for (const auto& p : v.delen) {
        in.Voeg(p);
        // Summed apart from the total because the sign of its own area tells whether this part is
        // an outer one, whose edges count in the perimeter.
        Integralen eigen;
        eigen.Voeg(p);
        for (size_t i = 0; i < p.size(); ++i) {
            const Pt& a = p[i];
            if (eerste) {
                e.ymin = e.ymax = a.y;
                e.zmin = e.zmax = a.z;
                eerste = false;
            }
            e.ymin = std::min(e.ymin, a.y), e.ymax = std::max(e.ymax, a.y);
            e.zmin = std::min(e.zmin, a.z), e.zmax = std::max(e.zmax, a.z);
            if (eigen.A > 0) {
                const Pt& b = p[(i + 1) % p.size()];
                e.omtrek += Lengte(b.y - a.y, b.z - a.z);
            }
        }
    }
    if (in.A <= 0) return e;
    e.A = in.A;
    e.yc = in.Sy / in.A;
    e.zc = in.Sz / in.A;
    // Parallel axis theorem; the integral of z^2 belongs to bending about the y axis, hence Izz
    // gives Iy.
    e.Iy = in.Izz - in.A * e.zc * e.zc;
    e.Iz = in.Iyy - in.A * e.yc * e.yc;
    e.Cyz = in.Iyz - in.A * e.yc * e.zc;
    PlastischZ(v, in.A, in.Sz, e.zc, e.zmin, e.zmax, e.zh, e.Wply, e.Sy);
    PlastischZ(Gespiegeld(v), in.A, in.Sy, e.yc, e.ymin, e.ymax, e.yh, e.Wplz, e.Sz);
    return e;
}

Eigenschappen VulUitVorm(Doorsnede& d, const Vorm& v) {
    Eigenschappen e = Bereken(v);
    d.A = e.A;
    if (d.Agem <= 0) d.Agem = e.A;
    d.ey = e.zc - e.zmin;
    d.ez = e.yc - e.ymin;
    d.Iy = e.Iy;
    d.Iz = e.Iz;
    d.Cyz = e.Cyz;
    double gem = (e.Iy + e.Iz) / 2, straal = std::sqrt((e.Iy - e.Iz) * (e.Iy - e.Iz) / 4 + e.Cyz * e.Cyz);
    d.In = gem + straal;
    d.Ip = gem - straal;
    // Without the threshold, rounding noise in Cyz would give a section with equal Iy and Iz an
    // arbitrary angle. For Iy = 10, Iz = 4, Cyz = 4 the values are In = 12, Ip = 2 and hoek =
    // -26.57 degrees.
    d.hoek = std::fabs(e.Cyz) < 1e-9 * (1 + gem) ? 0.0 : 0.5 * std::atan2(-2 * e.Cyz, e.Iy - e.Iz) * 180 / PI;
    d.Wy = e.zmax - e.zc > EPS ? e.Iy / (e.zmax - e.zc) : 0;
    d.Wyn = e.zc - e.zmin > EPS ? e.Iy / (e.zc - e.zmin) : 0;
    d.Wz = e.ymax - e.yc > EPS ? e.Iz / (e.ymax - e.yc) : 0;
    d.Wzn = e.yc - e.ymin > EPS ? e.Iz / (e.yc - e.ymin) : 0;
    d.Wply = e.Wply;
    d.Wplz = e.Wplz;
    d.Sy = e.Sy;
    d.Sz = e.Sz;
    d.Averf = e.omtrek;
    // From shape coordinates to distances from the left and the bottom edge.
    d.yh = e.yh - e.ymin;
    d.zh = e.zh - e.zmin;
    return e;
}

}  // namespace krprf
