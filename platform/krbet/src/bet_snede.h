// The fibre model of a section shared by the section analyses: the concrete cut into horizontal
// strips (each strip the exact part of the polygons between two levels), the bars as points, and
// the strain plane found by a bracketed Newton step on the centroid strain. The strips' forces
// are summed in closed form over the ranges of strips that one branch of the stress law covers.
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
    bool inBeton = false;  // a bar that lies in the concrete (and so displaces it)
};

// Whether a point lies inside a polygon (even-odd rule).
inline bool BinnenContour(const STR_PRF_CONTOURPUNT* p, int32_t n, double x, double y) {
    bool binnen = false;
    for (int32_t i = 0, j = n - 1; i < n; j = i++) {
        const double xi = p[i].y, yi = p[i].z, xj = p[j].y, yj = p[j].z;
        if ((yi > y) != (yj > y) && x < xi + (y - yi) * (xj - xi) / (yj - yi)) binnen = !binnen;
    }
    return binnen;
}

// The strips of a polygon between the levels ymin + k dh, k = 0..n-1: each strip's signed area
// (clockwise positive, as the section quantities count) and its first moment about y = 0, the
// exact part of the polygon between the two levels. By Green's theorem along the edges,
// A = -(contour integral of x dy) and S = -(contour integral of x y dy); the levels' own
// segments add nothing (dy = 0), so each edge adds its part within a strip's levels.
inline void Stroken(const STR_PRF_CONTOURPUNT* p, int32_t n, double ymin, double dh, int nStrook, double* A,
                    double* S) {
    std::fill(A, A + nStrook, 0.0);
    std::fill(S, S + nStrook, 0.0);
    if (!(dh > 0)) return;
    // The strip of a level, within 0..n-1 (also for a level that is not a number).
    auto Strook = [&](double y) {
        const double k = std::floor((y - ymin) / dh);
        return k > 0 ? (k < nStrook - 1 ? static_cast<int>(k) : nStrook - 1) : 0;
    };
    for (int32_t i = 0; i < n; ++i) {
        const STR_PRF_CONTOURPUNT &a = p[i], &b = p[(i + 1) % n];
        const double x0 = a.y, y0 = a.z, x1 = b.y, y1 = b.z;
        if (!(y0 != y1)) continue;
        const double lo = std::min(y0, y1), hi = std::max(y0, y1), richting = y1 > y0 ? 1.0 : -1.0;
        const double helling = (x1 - x0) / (y1 - y0);
        const int k0 = Strook(lo), k1 = Strook(hi);
        for (int k = k0; k <= k1; ++k) {
            const double ya = std::max(lo, ymin + k * dh), yb = std::min(hi, ymin + (k + 1) * dh);
            if (!(yb > ya)) continue;
            const double xa = x0 + (ya - y0) * helling, xb = x0 + (yb - y0) * helling;
            A[k] -= richting * (yb - ya) * (xa + xb) / 2.0;
            S[k] -= richting * (yb - ya) * (xa * (2 * ya + yb) + xb * (ya + 2 * yb)) / 6.0;
        }
    }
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

// A steel's own diagram at a strain: the stress and its tangent; zero beyond the branches.
inline double DiagramSpanning(const STR_SIGMAEPSDIAGRAM* d, double eps, double& Et) {
    Et = 0;
    if (!d->Tak) return 0.0;
    for (int32_t i = 0; i + 1 < d->n_Tak; ++i) {
        const STR_SIGMAEPSTAK& t = d->Tak[i];
        if (t.eps_van - 5e-11 < eps && eps < t.eps_tot + 5e-11) {
            Et = 2 * t.a * eps + t.b;
            return (t.a * eps + t.b) * eps + t.c;
        }
    }
    return 0.0;
}

// The design stress of a material at a strain and its tangent (m not null). Concrete: the
// parabola-rectangle of 3.1.7(1) (Figure 3.3), or the bilinear relation of 3.1.7(2) (Figure 3.4)
// for that kind (the material's eps_c and eps_cu are those of its relation). Steel: its own
// diagram, else 3.2.7(2): the horizontal top branch for kind 2, the inclined one to k fyd at eps_uk
// for every other kind.
inline double Spanningswet(const KRBET_MATERIAAL* m, double eps, double& Et) {
    Et = 0;
    if (m->eSoort == KRBET_MAT_BETON) {
        if (eps >= 0) return 0.0;
        const double e = -eps, ec = m->eps_c;
        // Below eps_c the rising branch, beyond it the plateau, kept beyond eps_cu as well so that
        // the force stays monotonic in the strain (the limits stop the analysis there).
        if (ec > 0 && e < ec) {
            if (m->eTypeSpanRek == SPANREK_BILINEAIR) {
                Et = m->fcd / ec;
                return -m->fcd * e / ec;
            }
            const double r = 1.0 - e / ec, n = Exponent(m->fck);  // (3.17)
            if (n == 2.0) {
                Et = 2.0 * m->fcd * r / ec;
                return -m->fcd * (1.0 - r * r);
            }
            const double rn1 = std::pow(r, n - 1.0);
            Et = n * m->fcd * rn1 / ec;
            return -m->fcd * (1.0 - std::pow(r, n));
        }
        return -m->fcd;
    }
    if (m->Diagram) return DiagramSpanning(m->Diagram, eps, Et);
    const double s = m->Es * eps, fyd = m->fyd, eyd = m->Es > 0 ? fyd / m->Es : 0.0;
    if (s > -fyd && s < fyd) {
        Et = m->Es;
        return s;
    }
    // 3.2.7(2) a): from fyd at eps_yd to k fyk / gamma_s = k fyd at eps_uk (Figure 3.8 A).
    if (m->eTypeSpanRek != 2 && m->k > 1.0 && m->eps_uk > eyd) {
        Et = (m->k - 1.0) * fyd / (m->eps_uk - eyd);
        return eps > 0 ? fyd + Et * (eps - eyd) : -fyd + Et * (eps + eyd);
    }
    // 3.2.7(2) b): the horizontal top branch at fyd, in tension and compression.
    return eps > 0 ? fyd : -fyd;
}

class Doorsnede {
public:
    explicit Doorsnede(const BETONDRSN* d, bool metStaven = true) {
        yc_ = d->yc;
        ymin_ = d->ymin, ymax_ = d->ymax;
        const OPPERVLAK* opp = d->Oppervlak;
        const double dh = (ymax_ - ymin_) / kStroken;
        double Ak[kStroken], Sk[kStroken];  // a polygon's strips: area and first moment
        for (int32_t i = 0; i < d->nOppervlak; ++i) {
            const KRBET_MATERIAAL* m = opp[i].Materiaal;
            const STR_PRF_CONTOURPUNT* p = opp[i].Contour;
            const int32_t n = opp[i].nContour;
            if (!m || !p || n < 3) continue;
            if (!beton_) beton_ = m;
            const size_t van = vezels_.size();
            Stroken(p, n, ymin_, dh, kStroken, Ak, Sk);
            for (int k = 0; k < kStroken; ++k)
                if (std::fabs(Ak[k]) > 1e-12) vezels_.push_back({Sk[k] / Ak[k], Ak[k], m});
            if (vezels_.size() > van) VoegGroepToe(m, van);
        }
        const LANGSWAPENING* s = d->LangsWapening;
        for (int32_t i = 0; metStaven && s && i < d->nLangsWapening; ++i) {
            const KRBET_MATERIAAL* m = s[i].Staal;
            const double A = s[i].A * s[i].dFactorOppervlak;
            if (!m || !(A > 0)) continue;
            bool binnen = false;
            for (int32_t k = 0; !binnen && k < d->nOppervlak; ++k) {
                const KRBET_MATERIAAL* mb = opp[k].Materiaal;
                const STR_PRF_CONTOURPUNT* p = opp[k].Contour;
                if (mb && mb->eSoort == KRBET_MAT_BETON && p && opp[k].nContour >= 3)
                    binnen = BinnenContour(p, opp[k].nContour, s[i].x, s[i].y);
            }
            staven_.push_back({s[i].y, A, m, binnen});
        }
    }

    bool Geldig() const { return beton_ && !vezels_.empty() && ymax_ > ymin_; }

    // A bar of the analysis only (a layer to be designed); its index among the bars.
    size_t ExtraStaaf(double y, double A, const KRBET_MATERIAAL* m) {
        staven_.push_back({y, A, m, true});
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

    bool IsElastisch() const { return elastisch_; }

    // Elastic only: the strain plane that carries N and M, solved directly. For a fixed set of
    // carrying strips and bars the section is linear, N = K00 eps0 + K01 kappa and
    // M = K01 eps0 + K11 kappa with K the sums of E A u^k; each plane's set gives the next plane,
    // starting from the whole section, until the set no longer changes (cracked concrete in
    // tension carries nothing). Such a plane is the one equilibrium: the energy is convex in the
    // plane and strictly so where K is regular. False when K is singular or the sets do not
    // settle in a few steps.
    bool ElastischVlak(double N, double M, double& eps0, double& kappa) const {
        if (!elastisch_) return false;
        std::vector<size_t> vorige, set;
        vorige.reserve(2 * groepen_.size() + staven_.size());
        set.reserve(vorige.capacity());
        double e = 0, k = 0;
        for (int stap = 0; stap < 40; ++stap) {
            const bool heel = stap == 0;  // the first set: every strip and bar carries
            double K00 = 0, K01 = 0, K11 = 0;
            set.clear();
            for (const Groep& g : groepen_) {
                const bool beton = g.m->eSoort == KRBET_MAT_BETON;
                size_t i = g.van, j = g.tot;
                if (beton && !ongescheurd_ && !heel) Gedrukt(g, e, k, i, j);
                set.push_back(i), set.push_back(j);
                if (j <= i) continue;
                const Momenten r = Bereik(g, i, j);
                const double E = beton ? Ec_ : g.m->Es;
                K00 += E * r.a0, K01 += E * r.a1, K11 += E * r.a2;
            }
            for (const Vezel& v : staven_) {
                double E = v.m->Es;
                if (v.m->eSoort == KRBET_MAT_BETON) E = heel || ongescheurd_ || Rek(e, k, v.y) < 0 ? Ec_ : 0.0;
                set.push_back(E != 0.0);
                const double u = v.y - yc_;
                K00 += E * v.A, K01 += E * v.A * u, K11 += E * v.A * u * u;
            }
            if (!heel && set == vorige) {
                eps0 = e, kappa = k;
                return true;
            }
            const double det = K00 * K11 - K01 * K01;
            if (!(K00 > 0) || !(K11 > 0) || !(det > 1e-10 * K00 * K11)) return false;
            e = (N * K11 - M * K01) / det;
            k = (K00 * M - K01 * N) / det;
            if (!std::isfinite(e) || !std::isfinite(k)) return false;
            vorige.swap(set);
        }
        return false;
    }

    double Spanning(const KRBET_MATERIAAL* m, double eps) const {
        double Et;
        return Spanning(m, eps, Et);
    }
    // The stress and its tangent.
    double Spanning(const KRBET_MATERIAAL* m, double eps, double& Et) const {
        if (!elastisch_) return Spanningswet(m, eps, Et);
        if (m->eSoort == KRBET_MAT_BETON) {
            const bool draagt = eps < 0 || ongescheurd_;
            Et = draagt ? Ec_ : 0.0;
            return draagt ? Ec_ * eps : 0.0;
        }
        Et = m->Es;
        return m->Es * eps;
    }

    double Rek(double eps0, double kappa, double y) const { return eps0 + kappa * (y - yc_); }

    void Krachten(double eps0, double kappa, double& N, double& M) const {
        double dN;
        Som(eps0, kappa, N, dN, M);
    }

    // The resultant of the compressive forces (concrete and bars): force (negative) and level.
    void Drukresultante(double eps0, double kappa, double& F, double& y) const {
        F = 0;
        double Fy = 0;
        double Et;
        for (const Vezel& v : vezels_) {
            const double f = Spanning(v.m, Rek(eps0, kappa, v.y)) * v.A;
            if (f < 0) F += f, Fy += f * v.y;
        }
        for (const Vezel& v : staven_) {
            const double f = StaafSpanning(v, Rek(eps0, kappa, v.y), Et) * v.A;
            if (f < 0) F += f, Fy += f * v.y;
        }
        y = F < 0 ? Fy / F : 0.0;
    }

    // The strain plane's use of its limits (EN 1992-1-1 6.1(5), Figure 6.1): 1 when the concrete
    // reaches eps_cu at an edge, eps_c at (1 - eps_c/eps_cu) h from the more compressed edge
    // (pivot C, which governs a section wholly in compression; taken from both edges, the more
    // compressed one gives the larger use), or a bar its ultimate strain.
    double Benutting(double eps0, double kappa) const {
        const double ecu = beton_->eps_cu, ec = beton_->eps_c, h = ymax_ - ymin_;
        double g = 0;
        for (double y : {ymin_, ymax_}) g = std::max(g, -Rek(eps0, kappa, y) / ecu);
        if (ec > 0 && ecu > ec) {
            const double a = (1.0 - ec / ecu) * h;
            for (double y : {ymax_ - a, ymin_ + a}) g = std::max(g, -Rek(eps0, kappa, y) / ec);
        }
        for (const Vezel& s : staven_) {
            const double eu = Grensrek(s.m);
            if (eu > 0) g = std::max(g, std::fabs(Rek(eps0, kappa, s.y)) / eu);
        }
        return g;
    }

    // The normal force of a strain plane and its derivative to the centroid strain.
    double Normaalkracht(double eps0, double kappa, double& dN) const {
        double N, M;
        Som(eps0, kappa, N, dN, M);
        return N;
    }

    // The centroid strain that carries N at a curvature; false when no strain does. N(eps0) does
    // not decrease: Newton steps inside the bracket N(lo) < N <= N(hi), halving it where a step
    // leaves it or does not shrink it fast enough, so that the strain is the least that carries
    // N. gok: a start (the strain of a nearby plane), else the middle of the bracket.
    bool Evenwicht(double N, double kappa, double& eps0, double gok = 0.0) const {
        const double h = ymax_ - ymin_;
        double lo = -0.05 - std::fabs(kappa) * h, hi = 0.05 + std::fabs(kappa) * h;
        constexpr double kRek = 1e-15;  // the strain's accuracy
        double dN;
        // Newton steps from the start alone while they stay in the bracket on a rising force:
        // where they converge the force carries N at that strain only.
        double x = gok;
        for (int i = 0; i < 8; ++i) {
            const double f = Normaalkracht(x, kappa, dN) - N;
            if (!(dN > 0) || !(x > lo && x < hi)) break;
            const double stap = -f / dN, nieuw = x + stap;
            if (!(nieuw > lo && nieuw < hi)) break;
            if (std::fabs(stap) < kRek) {
                eps0 = nieuw;
                return true;
            }
            x = nieuw;
        }
        double Nlo, Nhi;
        Nlo = Normaalkracht(lo, kappa, dN);
        Nhi = Normaalkracht(hi, kappa, dN);
        const double tol = 1e-9 * std::max({1.0, std::fabs(Nlo), std::fabs(Nhi)});
        if (N < Nlo - tol || N > Nhi + tol) return false;
        x = gok > lo && gok < hi ? gok : (lo + hi) / 2;
        double stap = hi - lo, vorige = stap;
        for (int i = 0; i < 200 && hi - lo > kRek; ++i) {
            const double f = Normaalkracht(x, kappa, dN) - N;
            (f < 0 ? lo : hi) = x;
            if (f == 0 && dN > 0) break;
            const double nieuw = dN > 0 ? x - f / dN : lo - 1.0;
            if (nieuw <= lo || nieuw >= hi || std::fabs(2 * f) > std::fabs(vorige * dN)) {
                vorige = stap;
                x = (lo + hi) / 2;
                stap = hi - lo;
                continue;
            }
            vorige = stap;
            stap = nieuw - x;
            x = nieuw;
            if (std::fabs(stap) < kRek) break;
        }
        eps0 = std::clamp(x, lo, hi);
        return true;
    }

    // The ultimate curvature in the direction of the sign; false when N cannot be carried. The
    // use of the limits grows with the curvature: stepped up until it reaches 1, then false
    // position (halving the value at a kept end, and the bracket where a plane has no
    // equilibrium) down to the curvature that just stays below it.
    bool Grenskromming(double N, double teken, double& kappa, double& eps0) const {
        double e = 0;
        if (!Evenwicht(N, 0, e) || Benutting(e, 0) > 1.0 + 1e-9) return false;
        double klo = 0, khi = 1e-7, elo = e, ehi = e;
        double flo = Benutting(e, 0) - 1.0, fhi = 0;
        bool hiGeldig = false;
        // Steps to a little beyond where the line through the last two planes reaches the
        // limits, at least 1.25 and at most 4 times the curvature, up to 1e-7 x 2^80; each
        // strain started on that line.
        double kvorig = 0, fvorig = flo, evorig = elo;
        while (khi < 1.2e17) {
            double eh = 0;
            const double gok = klo > 0 ? elo + (elo - evorig) * (khi - klo) / (klo - kvorig) : elo;
            if (!Evenwicht(N, teken * khi, eh, gok)) break;
            const double f = Benutting(eh, teken * khi) - 1.0;
            if (f >= 0) {
                hiGeldig = true, fhi = f, ehi = eh;
                break;
            }
            kvorig = klo, fvorig = flo, evorig = elo;
            klo = khi, flo = f, elo = eh;
            double volgende = 4 * klo;
            if (flo > fvorig) volgende = std::clamp(1.05 * (klo - flo * (klo - kvorig) / (flo - fvorig)), 1.25 * klo, 4 * klo);
            khi = volgende;
        }
        int kant = 0;  // the end kept by the last steps: -1 low, +1 high
        double wlo = flo, whi = fhi;  // the values of false position, halved at a kept end
        for (int i = 0; i < 100 && khi - klo > 1e-12 * khi && flo < -1e-14; ++i) {
            double k, gok;
            if (hiGeldig && whi > wlo) {
                const double t = -wlo / (whi - wlo);
                k = klo + t * (khi - klo);
                gok = elo + t * (ehi - elo);
                if (!(k > klo && k < khi)) k = (klo + khi) / 2;
            } else {
                k = (klo + khi) / 2;
                gok = elo;
            }
            double ek = 0;
            if (Evenwicht(N, teken * k, ek, gok)) {
                const double f = Benutting(ek, teken * k) - 1.0;
                if (f < 0) {
                    klo = k, flo = wlo = f, elo = ek;
                    if (kant == -1) whi /= 2;
                    kant = -1;
                } else {
                    khi = k, whi = f, ehi = ek, hiGeldig = true;
                    if (kant == 1) wlo /= 2;
                    kant = 1;
                }
            } else {
                khi = k, hiGeldig = false, kant = 0;
            }
        }
        kappa = teken * klo;
        return Evenwicht(N, kappa, eps0, elo);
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
    // The strips of one polygon, in rising level, with the running sums of A u^k (u = y - yc,
    // k = 0..3) from the group's first strip: a range of strips under one polynomial branch of
    // the stress law sums in closed form.
    struct Groep {
        const KRBET_MATERIAAL* m;
        size_t van, tot, som;  // strips [van, tot), their running sums from som_[som]
    };
    struct Momenten {
        double a0 = 0, a1 = 0, a2 = 0, a3 = 0;
    };

    void VoegGroepToe(const KRBET_MATERIAAL* m, size_t van) {
        groepen_.push_back({m, van, vezels_.size(), som_.size()});
        Momenten t;
        som_.push_back(t);
        for (size_t i = van; i < vezels_.size(); ++i) {
            const double A = vezels_[i].A, u = vezels_[i].y - yc_;
            t.a0 += A, t.a1 += A * u, t.a2 += A * u * u, t.a3 += A * u * u * u;
            som_.push_back(t);
        }
    }

    // The sums of A u^k over the strips [i, j) of a group.
    Momenten Bereik(const Groep& g, size_t i, size_t j) const {
        const Momenten& a = som_[g.som + (i - g.van)];
        const Momenten& b = som_[g.som + (j - g.van)];
        return {b.a0 - a.a0, b.a1 - a.a1, b.a2 - a.a2, b.a3 - a.a3};
    }

    // The first index of [lo, hi) where kant(i) is false; kant holds on a leading part.
    template <class F>
    static size_t Grens(size_t lo, size_t hi, F kant) {
        while (lo < hi) {
            const size_t mid = lo + (hi - lo) / 2;
            if (kant(mid)) lo = mid + 1;
            else hi = mid;
        }
        return lo;
    }

    // The compressed strips [i, j) of a group under a plane: a leading range of the group where
    // kappa >= 0, else a trailing one.
    void Gedrukt(const Groep& g, double eps0, double kappa, size_t& i, size_t& j) const {
        auto rek = [&](size_t q) { return Rek(eps0, kappa, vezels_[q].y); };
        i = g.van, j = g.tot;
        if (kappa >= 0) j = Grens(g.van, g.tot, [&](size_t q) { return rek(q) < 0; });
        else i = Grens(g.van, g.tot, [&](size_t q) { return !(rek(q) < 0); });
    }

    // A range of strips under a stress linear in the strain: sigma = E eps, tangent E.
    void Lineair(const Momenten& r, double E, double eps0, double kappa, double& N, double& dN, double& M) const {
        N += E * (eps0 * r.a0 + kappa * r.a1);
        dN += E * r.a0;
        M += E * (eps0 * r.a1 + kappa * r.a2);
    }

    // The strips [i, j) one by one (a branch that is no polynomial).
    void Vezels(size_t i, size_t j, double eps0, double kappa, double& N, double& dN, double& M) const {
        for (; i < j; ++i) {
            const Vezel& v = vezels_[i];
            double Et;
            const double F = Spanning(v.m, Rek(eps0, kappa, v.y), Et) * v.A;
            N += F;
            dN += Et * v.A;
            M += F * (v.y - yc_);
        }
    }

    // One polygon's share of N, dN/deps0 and M: the same sum over its strips as strip by strip.
    // The strain is monotonic in the level, so each branch of the stress law covers one range of
    // strips, found by bisection on the strips' own strains.
    void GroepSom(const Groep& g, double eps0, double kappa, double& N, double& dN, double& M) const {
        const KRBET_MATERIAAL* m = g.m;
        const bool beton = m->eSoort == KRBET_MAT_BETON;
        auto rek = [&](size_t i) { return Rek(eps0, kappa, vezels_[i].y); };
        if (elastisch_) {
            if (!beton || ongescheurd_) {
                Lineair(Bereik(g, g.van, g.tot), beton ? Ec_ : m->Es, eps0, kappa, N, dN, M);
                return;
            }
            // Cracked: only the compressed strips carry.
            size_t i = g.van, j = g.tot;
            Gedrukt(g, eps0, kappa, i, j);
            if (j > i) Lineair(Bereik(g, i, j), Ec_, eps0, kappa, N, dN, M);
            return;
        }
        if (!beton) {
            Vezels(g.van, g.tot, eps0, kappa, N, dN, M);
            return;
        }
        // The branch of a strip: 0 no stress (eps >= 0), 1 the rising branch, 2 the plateau.
        const double ec2 = m->eps_c, fcd = m->fcd;
        auto tak = [&](size_t i) {
            const double eps = rek(i);
            if (eps >= 0) return 0;
            return ec2 > 0 && -eps < ec2 ? 1 : 2;
        };
        size_t p, q, r, s;  // the rising branch [p, q), the plateau [r, s)
        if (kappa >= 0) {  // plateau, parabola, no stress upwards
            r = g.van;
            s = p = Grens(g.van, g.tot, [&](size_t k) { return tak(k) == 2; });
            q = Grens(p, g.tot, [&](size_t k) { return tak(k) == 1; });
        } else {  // no stress, parabola, plateau upwards
            p = Grens(g.van, g.tot, [&](size_t k) { return tak(k) == 0; });
            q = r = Grens(p, g.tot, [&](size_t k) { return tak(k) == 1; });
            s = g.tot;
        }
        if (s > r) {
            const Momenten b = Bereik(g, r, s);
            N -= fcd * b.a0;
            M -= fcd * b.a1;
        }
        if (q <= p) return;
        if (m->eTypeSpanRek == SPANREK_BILINEAIR) {  // sigma = fcd eps / eps_c3
            Lineair(Bereik(g, p, q), fcd / ec2, eps0, kappa, N, dN, M);
            return;
        }
        if (Exponent(m->fck) != 2.0) {
            Vezels(p, q, eps0, kappa, N, dN, M);
            return;
        }
        // sigma = -fcd (2t - t^2), Et = 2 fcd (1 - t) / ec2, t = -eps / ec2 = c + d u.
        const Momenten b = Bereik(g, p, q);
        const double c = -eps0 / ec2, d = -kappa / ec2;
        const double t0 = c * b.a0 + d * b.a1, t1 = c * b.a1 + d * b.a2;
        const double tt0 = c * c * b.a0 + 2 * c * d * b.a1 + d * d * b.a2;
        const double tt1 = c * c * b.a1 + 2 * c * d * b.a2 + d * d * b.a3;
        N -= fcd * (2 * t0 - tt0);
        M -= fcd * (2 * t1 - tt1);
        dN += 2 * fcd / ec2 * (b.a0 - t0);
    }

    // N, dN/deps0 and M about the centroid of a strain plane: the strips, then the bars.
    void Som(double eps0, double kappa, double& N, double& dN, double& M) const {
        N = 0, dN = 0, M = 0;
        for (const Groep& g : groepen_) GroepSom(g, eps0, kappa, N, dN, M);
        for (const Vezel& v : staven_) {
            double Et;
            const double F = StaafSpanning(v, Rek(eps0, kappa, v.y), Et) * v.A;
            N += F;
            dN += Et * v.A;
            M += F * (v.y - yc_);
        }
    }

    // The stress of a bar less that of the concrete it displaces (the strips count the gross
    // concrete) where it lies in the concrete; the elastic service analysis keeps the bars at Es
    // over the gross section.
    double StaafSpanning(const Vezel& v, double eps, double& Et) const {
        double s = Spanning(v.m, eps, Et);
        if (!elastisch_ && v.inBeton && beton_ && v.m->eSoort != KRBET_MAT_BETON && eps < 0) {
            double Ec;
            s -= Spanningswet(beton_, eps, Ec);
            Et -= Ec;
        }
        return s;
    }

    double yc_ = 0, ymin_ = 0, ymax_ = 0;
    bool elastisch_ = false, ongescheurd_ = false;
    double Ec_ = 0;
    const KRBET_MATERIAAL* beton_ = nullptr;
    std::vector<Vezel> vezels_, staven_;
    std::vector<Groep> groepen_;
    std::vector<Momenten> som_;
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
