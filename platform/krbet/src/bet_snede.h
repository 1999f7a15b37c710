// The fibre model of a section shared by the section analyses: the concrete cut into horizontal
// strips (each strip the exact part of the polygons between two levels), the bars as points, and
// the strain plane found by bisection.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "krbet_intern.h"
#include "plat_krbet_mnk.h"

namespace krbet {


constexpr int kStroken = 400;  // strips over the height of the concrete

struct Vezel {
    double y, A;
    const KRBET_MATERIAAL* m;
};

// Polygon clipped to the band ylo <= y <= yhi (Sutherland-Hodgman on both levels); the signed
// area (clockwise positive, as the section quantities count) and its first moment about y = 0.
inline void Band(const STR_PRF_CONTOURPUNT* p, int32_t n, double ylo, double yhi, double& A, double& Sy) {
    std::vector<double> x0, y0, x1, y1;
    x0.reserve(n + 4), y0.reserve(n + 4);
    for (int32_t i = 0; i < n; ++i) x0.push_back(p[i].y), y0.push_back(p[i].z);
    auto knip = [](const std::vector<double>& xs, const std::vector<double>& ys, double lvl, bool boven,
                   std::vector<double>& xo, std::vector<double>& yo) {
        xo.clear(), yo.clear();
        const size_t m = xs.size();
        for (size_t i = 0; i < m; ++i) {
            const size_t j = (i + 1) % m;
            const bool in_i = boven ? ys[i] <= lvl : ys[i] >= lvl;
            const bool in_j = boven ? ys[j] <= lvl : ys[j] >= lvl;
            if (in_i) xo.push_back(xs[i]), yo.push_back(ys[i]);
            if (in_i != in_j) {
                const double t = (lvl - ys[i]) / (ys[j] - ys[i]);
                xo.push_back(xs[i] + t * (xs[j] - xs[i]));
                yo.push_back(lvl);
            }
        }
    };
    knip(x0, y0, yhi, true, x1, y1);
    knip(x1, y1, ylo, false, x0, y0);
    A = 0, Sy = 0;
    const size_t m = x0.size();
    for (size_t i = 0; i < m; ++i) {
        const size_t j = (i + 1) % m;
        const double c = x0[i] * y0[j] - x0[j] * y0[i];
        A += c / 2.0;
        Sy += (y0[i] + y0[j]) * c / 6.0;
    }
    A = -A, Sy = -Sy;  // clockwise positive
}

// Parabola-rectangle exponent n of Table 3.1 (3.17).
inline double Exponent(double fck) {
    if (fck <= 50.0) return 2.0;
    return 1.4 + 23.4 * std::pow((90.0 - std::min(fck, 90.0)) / 100.0, 4);
}

// The ultimate strain of a bar: the last point of its diagram, else eps_ud.
inline double Grensrek(const KRBET_MATERIAAL* m) {
    if (m->Diagram && m->Diagram->n_Punt > 0) return m->Diagram->Punt[m->Diagram->n_Punt - 1].eps;
    return m->eps_ud;
}

class Doorsnede {
public:
    explicit Doorsnede(const BETONDRSN* d, bool metStaven = true) {
        yc_ = d->yc;
        ymin_ = d->ymin, ymax_ = d->ymax;
        const OPPERVLAK* opp = d->Oppervlak;
        const double dh = (ymax_ - ymin_) / kStroken;
        for (int32_t i = 0; i < d->nOppervlak; ++i) {
            const KRBET_MATERIAAL* m = opp[i].Materiaal;
            const STR_PRF_CONTOURPUNT* p = opp[i].Contour;
            const int32_t n = opp[i].nContour;
            if (!m || !p || n < 3) continue;
            if (!beton_) beton_ = m;
            for (int k = 0; k < kStroken; ++k) {
                double A = 0, S = 0;
                Band(p, n, ymin_ + k * dh, ymin_ + (k + 1) * dh, A, S);
                if (std::fabs(A) > 1e-12) vezels_.push_back({S / A, A, m});
            }
        }
        const LANGSWAPENING* s = d->LangsWapening;
        for (int32_t i = 0; metStaven && s && i < d->nLangsWapening; ++i) {
            const KRBET_MATERIAAL* m = s[i].Staal;
            const double A = s[i].A * s[i].dFactorOppervlak;
            if (m && A > 0) staven_.push_back({s[i].y, A, m});
        }
    }

    bool Geldig() const { return beton_ && !vezels_.empty() && ymax_ > ymin_; }

    // A bar of the analysis only (a layer to be designed); its index among the bars.
    size_t ExtraStaaf(double y, double A, const KRBET_MATERIAAL* m) {
        staven_.push_back({y, A, m});
        return staven_.size() - 1;
    }
    void ZetStaafOppervlak(size_t i, double A) { staven_[i].A = A; }
    size_t AantalStaven() const { return staven_.size(); }
    const Vezel& Staaf(size_t i) const { return staven_[i]; }
    const KRBET_MATERIAAL* Beton() const { return beton_; }
    double yc() const { return yc_; }

    // Linear-elastic service analysis: concrete E_c,eff in compression and, when ongescheurd, in
    // tension; steel Es in both directions. Off: the design diagrams of the ultimate state.
    void ZetElastisch(bool aan, double Ec, bool ongescheurd) {
        elastisch_ = aan, Ec_ = Ec, ongescheurd_ = ongescheurd;
    }

    double Spanning(const KRBET_MATERIAAL* m, double eps) const {
        if (!elastisch_) return KRBET_Bepaal_Spanning(m, eps);
        if (m->eSoort == KRBET_MAT_BETON) return eps < 0 || ongescheurd_ ? Ec_ * eps : 0.0;
        return m->Es * eps;
    }

    double Rek(double eps0, double kappa, double y) const { return eps0 + kappa * (y - yc_); }

    void Krachten(double eps0, double kappa, double& N, double& M) const {
        N = 0, M = 0;
        for (const auto* lijst : {&vezels_, &staven_})
            for (const Vezel& v : *lijst) {
                const double F = Spanning(v.m, Rek(eps0, kappa, v.y)) * v.A;
                N += F;
                M += F * (v.y - yc_);
            }
    }

    // The resultant of the compressive forces (concrete and bars): force (negative) and level.
    void Drukresultante(double eps0, double kappa, double& F, double& y) const {
        F = 0;
        double Fy = 0;
        for (const auto* lijst : {&vezels_, &staven_})
            for (const Vezel& v : *lijst) {
                const double f = Spanning(v.m, Rek(eps0, kappa, v.y)) * v.A;
                if (f < 0) F += f, Fy += f * v.y;
            }
        y = F < 0 ? Fy / F : 0.0;
    }

    // The strain plane's use of its limits: 1 when the concrete reaches eps_cu2 at an edge or a
    // bar its ultimate strain.
    double Benutting(double eps0, double kappa) const {
        const double ecu = beton_->eps_cu;
        double g = 0;
        for (double y : {ymin_, ymax_}) g = std::max(g, -Rek(eps0, kappa, y) / ecu);
        for (const Vezel& s : staven_) {
            const double eu = Grensrek(s.m);
            if (eu > 0) g = std::max(g, std::fabs(Rek(eps0, kappa, s.y)) / eu);
        }
        return g;
    }

    // The centroid strain that carries N at a curvature; false when no strain does.
    bool Evenwicht(double N, double kappa, double& eps0) const {
        const double h = ymax_ - ymin_;
        double lo = -0.05 - std::fabs(kappa) * h, hi = 0.05 + std::fabs(kappa) * h;
        double Nlo, Nhi, M;
        Krachten(lo, kappa, Nlo, M);
        Krachten(hi, kappa, Nhi, M);
        const double tol = 1e-9 * std::max({1.0, std::fabs(Nlo), std::fabs(Nhi)});
        if (N < Nlo - tol || N > Nhi + tol) return false;
        for (int i = 0; i < 200 && hi - lo > 1e-15; ++i) {
            const double mid = (lo + hi) / 2;
            double Nm;
            Krachten(mid, kappa, Nm, M);
            (Nm < N ? lo : hi) = mid;
        }
        eps0 = (lo + hi) / 2;
        return true;
    }

    // The ultimate curvature in the direction of the sign; false when N cannot be carried.
    bool Grenskromming(double N, double teken, double& kappa, double& eps0) const {
        double e = 0;
        if (!Evenwicht(N, 0, e) || Benutting(e, 0) > 1.0 + 1e-9) return false;
        double klo = 0, khi = 1e-7;
        for (int i = 0; i < 80; ++i) {
            if (!Evenwicht(N, teken * khi, e) || Benutting(e, teken * khi) >= 1.0) break;
            klo = khi;
            khi *= 2;
        }
        for (int i = 0; i < 100 && khi - klo > 1e-12 * khi; ++i) {
            const double mid = (klo + khi) / 2;
            if (Evenwicht(N, teken * mid, e) && Benutting(e, teken * mid) < 1.0) klo = mid;
            else khi = mid;
        }
        kappa = teken * klo;
        return Evenwicht(N, kappa, eps0);
    }

    // Depth of the compression zone from the compressed edge.
    double Zone(double eps0, double kappa) const {
        const double h = ymax_ - ymin_;
        if (std::fabs(kappa) < 1e-18) return eps0 < 0 ? h : 0.0;
        const double yn = yc_ - eps0 / kappa;
        return std::max(0.0, kappa > 0 ? yn - ymin_ : ymax_ - yn);
    }

    KRBET_MNK_PUNT Punt(double eps0, double kappa) const {
        double N, M;
        Krachten(eps0, kappa, N, M);
        return {M, kappa, eps0, Zone(eps0, kappa)};
    }

    double ymin() const { return ymin_; }
    double ymax() const { return ymax_; }

private:
    double yc_ = 0, ymin_ = 0, ymax_ = 0;
    bool elastisch_ = false, ongescheurd_ = false;
    double Ec_ = 0;
    const KRBET_MATERIAAL* beton_ = nullptr;
    std::vector<Vezel> vezels_, staven_;
};

// The ultimate state in a bending direction: MRd and the strain plane.
struct Bezwijk {
    bool ok = false;
    double M = 0, eps0 = 0, kappa = 0, x = 0;
};

// The bars of a face: area, centroid level, largest diameter, largest centre distance, steel.
struct TrekStaven {
    double A = 0, y = 0, diam = 0, hohMax = 0;
    const KRBET_MATERIAAL* staal = nullptr;
    int n = 0;
};

// Helpers of the member rules (bet_buiging.cpp).
double LaagNiveau(const BETONDRSN* d, int zijde);
int TrekZijde(double M);
Bezwijk Uiterst(const Doorsnede& s, double N, double teken);
bool Elastisch(const Doorsnede& s, double N, double M, double& eps0, double& kappa);
const KRBET_MATERIAAL* EersteBeton(const BETONDRSN* d);
TrekStaven TrekWapening(const BETONDRSN* d, int zijde);
double Koorde(const BETONDRSN* d, double y);
// The lever arm z of a kind (KRBET_HEFBOOM_*) under N and M, d in the direction of M; the kind
// used and MRd (0 when not computed) out (bet_afschuiving.cpp).
double Hefboomsarm(const BETONDRSN* d, double N, double M, double dd, int32_t soort, int32_t& gebruikt, double& MRd);

}  // namespace krbet
