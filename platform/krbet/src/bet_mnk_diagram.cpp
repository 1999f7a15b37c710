// Non-linear section analysis: the section is cut into horizontal strips of concrete (each strip
// the exact part of the polygons between two levels) and the bars as points; a strain plane is
// found for the normal force by bisection on the centroid strain, the ultimate curvature by
// bisection on the strain limits, and the curvature for a moment by bisection on the moment.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "krbet_intern.h"

using namespace krbet;

namespace {

constexpr int kStroken = 400;  // strips over the height of the concrete

struct Vezel {
    double y, A;
    const KRBET_MATERIAAL* m;
};

// Polygon clipped to the band ylo <= y <= yhi (Sutherland-Hodgman on both levels); the signed
// area (clockwise positive, as the section quantities count) and its first moment about y = 0.
void Band(const STR_PRF_CONTOURPUNT* p, int32_t n, double ylo, double yhi, double& A, double& Sy) {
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
double Exponent(double fck) {
    if (fck <= 50.0) return 2.0;
    return 1.4 + 23.4 * std::pow((90.0 - std::min(fck, 90.0)) / 100.0, 4);
}

// The ultimate strain of a bar: the last point of its diagram, else eps_ud.
double Grensrek(const KRBET_MATERIAAL* m) {
    if (m->Diagram && m->Diagram->n_Punt > 0) return m->Diagram->Punt[m->Diagram->n_Punt - 1].eps;
    return m->eps_ud;
}

class Doorsnede {
public:
    explicit Doorsnede(const BETONDRSN* d) {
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
        for (int32_t i = 0; s && i < d->nLangsWapening; ++i) {
            const KRBET_MATERIAAL* m = s[i].Staal;
            const double A = s[i].A * s[i].dFactorOppervlak;
            if (m && A > 0) staven_.push_back({s[i].y, A, m});
        }
    }

    bool Geldig() const { return beton_ && !vezels_.empty() && ymax_ > ymin_; }

    double Rek(double eps0, double kappa, double y) const { return eps0 + kappa * (y - yc_); }

    void Krachten(double eps0, double kappa, double& N, double& M) const {
        N = 0, M = 0;
        for (const auto* lijst : {&vezels_, &staven_})
            for (const Vezel& v : *lijst) {
                const double F = KRBET_Bepaal_Spanning(v.m, Rek(eps0, kappa, v.y)) * v.A;
                N += F;
                M += F * (v.y - yc_);
            }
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
        for (int i = 0; i < 100; ++i) {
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
    const KRBET_MATERIAAL* beton_ = nullptr;
    std::vector<Vezel> vezels_, staven_;
};

void Kopieer(const char* bron, char* doel, size_t n) {
    std::memset(doel, 0, n);
    if (bron) std::strncpy(doel, bron, n - 1);
}

}  // namespace

extern "C" {

int32_t EN2_P11_3_1_Create_Beton(double fck, int32_t eToeslag, double rho, int32_t eCement, int32_t eTypeLichtbeton,
                                 int32_t /*iReserve*/, int32_t eGewapend, int32_t eOntwerpSituatie, double RH,
                                 double t0, double ts, double /*dReserve*/, int32_t eDiagram,
                                 KRBET_HMATERIAAL* Materiaal) {
    return KRBET_Create_Beton(fck, SPANREK_PARABOOL, eToeslag, rho, eCement, eTypeLichtbeton, 0, eGewapend,
                              eOntwerpSituatie, RH, t0, ts, 0.0, 0.0, eDiagram, Materiaal);
}

void EN2_P11_3_1_Delete_Beton(KRBET_HMATERIAAL* Materiaal) { KRBET_Delete_Materiaal(Materiaal); }

int32_t EN2_P11_3_2_Create_BetonStaal(double fyd, int32_t eTypeSpanRek, int32_t /*iReserve1*/, int32_t /*iReserve2*/,
                                      double eps_ud, KRBET_HMATERIAAL* Materiaal) {
    if (!Materiaal) return 0;
    *Materiaal = nullptr;
    if (!(fyd > 0) || !(eps_ud > 0)) return 0;
    if (!KRBET_Create_BetonStaal(BETONSTAAL_EIGEN + 1, fyd, eps_ud, eTypeSpanRek, 0, 0, Materiaal, 0)) return 0;
    KRBET_MATERIAAL* m = *Materiaal;
    m->gamma_s = 1.0;
    m->fyd = fyd;
    m->eps_ud = eps_ud;
    return 1;
}

void EN2_P11_3_2_Delete_BetonStaal(KRBET_HMATERIAAL* Materiaal) { KRBET_Delete_Materiaal(Materiaal); }
void NEN6720_Delete_Beton(KRBET_HMATERIAAL* Materiaal) { KRBET_Delete_Materiaal(Materiaal); }
void NEN6720_Delete_BetonStaal(KRBET_HMATERIAAL* Materiaal) { KRBET_Delete_Materiaal(Materiaal); }

int32_t KRBET_AddPoint2SE(STR_SIGMAEPSDIAGRAM* d, const char* text, double eps, double sigma, int32_t eTypeSpanning,
                          int32_t detail_nivo) {
    if (!d || d->n_Punt < 0 || d->n_Punt >= KRBET_SE_MAX_PUNTEN) return 0;
    STR_SIGMAEPSPUNT& p = d->Punt[d->n_Punt++];
    Kopieer(text, p.text, sizeof p.text);
    p.eps = eps;
    p.sigma = sigma;
    p.eTypeSpanning = eTypeSpanning;
    p.detail_nivo = detail_nivo;
    return 1;
}

double KRBET_Diagram_Spanning(const STR_SIGMAEPSDIAGRAM* d, double eps) {
    if (!d || !d->Tak) return 0.0;
    for (int32_t i = 0; i + 1 < d->n_Tak; ++i) {
        const STR_SIGMAEPSTAK& t = d->Tak[i];
        if (t.eps_van - 5e-11 < eps && eps < t.eps_tot + 5e-11) return (t.a * eps + t.b) * eps + t.c;
    }
    return 0.0;
}

void KRBET_Set_Materiaal_Diagram(KRBET_MATERIAAL* Staal, const STR_SIGMAEPSDIAGRAM* Diagram) {
    if (Staal) Staal->Diagram = Diagram;
}

double KRBET_Bepaal_Spanning(const KRBET_MATERIAAL* m, double eps) {
    if (!m) return 0.0;
    if (m->eSoort == KRBET_MAT_BETON) {
        if (eps >= 0) return 0.0;
        const double e = -eps, ec2 = m->eps_c;
        // (3.17) up to eps_c2, (3.18) beyond; beyond eps_cu2 the plateau is kept so that the
        // force stays monotonic in the strain (the limits stop the analysis there).
        if (ec2 > 0 && e < ec2) {
            const double r = 1.0 - e / ec2, n = Exponent(m->fck);
            return -m->fcd * (1.0 - (n == 2.0 ? r * r : std::pow(r, n)));
        }
        return -m->fcd;
    }
    if (m->Diagram) return KRBET_Diagram_Spanning(m->Diagram, eps);
    // 3.2.7(2) b): the horizontal top branch at fyd, in tension and compression.
    const double s = m->Es * eps, fyd = m->fyd;
    return std::clamp(s, -fyd, fyd);
}

int32_t KRBET_Bepaal_MnkDiagram(BETONDRSN* d, double N, int32_t, int32_t, int32_t nStappen, int32_t,
                                KRBET_MNK_DIAGRAM* Diagram, int32_t) {
    if (!d || !Diagram || !d->bGrootheden) return 0;
    Diagram->nPunt = 0;
    const Doorsnede s(d);
    if (!s.Geldig()) return 0;
    const int32_t n = std::clamp(nStappen, 1, (KRBET_MNK_MAX_PUNTEN - 1) / 2);
    double ka = 0, ea = 0, kb = 0, eb = 0;
    if (!s.Grenskromming(N, +1.0, ka, ea) || !s.Grenskromming(N, -1.0, kb, eb)) return 0;
    int32_t k = 0;
    for (int32_t i = 0; i <= 2 * n; ++i) {
        double kappa, eps0;
        if (i == 0) kappa = kb, eps0 = eb;
        else if (i == 2 * n) kappa = ka, eps0 = ea;
        else {
            kappa = i < n ? kb * (n - i) / n : ka * (i - n) / n;
            if (!s.Evenwicht(N, kappa, eps0)) continue;
        }
        Diagram->Punt[k++] = s.Punt(eps0, kappa);
    }
    Diagram->nPunt = k;
    return 1;
}

int32_t KRBET_Bepaal_Optredende_Rekken(BETONDRSN* d, double N, double M, int32_t, KRBET_REK_RESULTAAT* r,
                                       int32_t* code, int32_t, KRBET_STAAF_RESULTAAT* staven) {
    if (code) *code = KRBET_REK_GEEN_EVENWICHT_N;
    if (r) std::memset(r, 0, sizeof *r);
    if (!d || !d->bGrootheden) return 0;
    const Doorsnede s(d);
    if (!s.Geldig()) return 0;
    double ka = 0, ea = 0, kb = 0, eb = 0;
    if (!s.Grenskromming(N, +1.0, ka, ea) || !s.Grenskromming(N, -1.0, kb, eb)) return 1;
    const double Ma = s.Punt(ea, ka).M, Mb = s.Punt(eb, kb).M;
    const double tol = 1e-9 * std::max({1.0, std::fabs(Ma), std::fabs(Mb)});
    if (M > Ma + tol || M < Mb - tol) {
        if (code) *code = KRBET_REK_GEEN_EVENWICHT_M;
        return 1;
    }
    // The moment grows with the curvature between the two resistances.
    double lo = kb, hi = ka, eps0 = 0;
    for (int i = 0; i < 200 && hi - lo > 1e-18; ++i) {
        const double mid = (lo + hi) / 2;
        double e = 0;
        if (!s.Evenwicht(N, mid, e)) break;
        (s.Punt(e, mid).M < M ? lo : hi) = mid;
    }
    const double kappa = (lo + hi) / 2;
    if (!s.Evenwicht(N, kappa, eps0)) return 1;
    if (code) *code = KRBET_REK_OK;
    if (r) {
        double Nr, Mr;
        s.Krachten(eps0, kappa, Nr, Mr);
        r->x = s.Zone(eps0, kappa);
        r->kappa = kappa;
        r->eps0 = eps0;
        r->ymin = s.ymin(), r->ymax = s.ymax();
        r->eps_onder = s.Rek(eps0, kappa, s.ymin());
        r->eps_boven = s.Rek(eps0, kappa, s.ymax());
        r->N = Nr, r->M = Mr;
    }
    const LANGSWAPENING* b = d->LangsWapening;
    for (int32_t i = 0; staven && b && i < d->nLangsWapening; ++i) {
        KRBET_STAAF_RESULTAAT& u = staven[i];
        u.y = b[i].y;
        u.x = b[i].x;
        u.bActief = b[i].Staal && b[i].A > 0 ? 1 : 0;
        u.eps = s.Rek(eps0, kappa, b[i].y);
        u.sigma = u.bActief ? KRBET_Bepaal_Spanning(b[i].Staal, u.eps) : 0.0;
    }
    return 1;
}

}  // extern "C"
