// Member rules on a section work record: section queries, reinforcement design and resisting
// moment (EN 1992-1-1 6.1), crack widths (7.3.4) and curvatures for deflections (7.4.3).
#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <limits>
#include <vector>

#include "bet_snede.h"
#include "krbet_intern.h"
#include "plat_krbet_buiging.h"
#include "plat_krbet_h67.h"
#include "plat_krbet_h812.h"
#include "plat_krbet_samengesteld.h"

using namespace krbet;

namespace krbet {

// Level of the layer of a face: the upper of the two given levels is face 0's, whichever order
// the caller gave them in; a section without levels takes 0.1 h from its edges.
double LaagNiveau(const BETONDRSN* d, int zijde) {
    double a = d->yLangsWapBoven, b = d->yLangsWapOnder;
    if (std::fabs(a) < kNul && std::fabs(b) < kNul) {
        const double h = d->ymax - d->ymin;
        a = d->ymax - 0.1 * h, b = d->ymin + 0.1 * h;
    }
    return zijde == WAP_ZIJDE_0 ? std::max(a, b) : std::min(a, b);
}

// The tension face of a moment: face 0 for M >= 0 (upper face in tension).
int TrekZijde(double M) { return M >= 0.0 ? WAP_ZIJDE_0 : WAP_ZIJDE_1; }

double Fyd(const KRBET_MATERIAAL* s) { return s->fyd; }

// The change of sign of a function that falls through [a, b] (h >= 0 on the low side, h < 0 or
// not a number beyond it), down to a bracket no wider than tol: false position, halving the value
// at an end that two steps in turn kept (Illinois) and stepping a little past the crossing
// towards that end, so that both ends close in; the bracket halved where an end has no value or
// the two do not differ in sign. ha, hb: the values at a and b (not a number: unknown).
template <class H>
void Tekenwissel(double& a, double& b, double ha, double hb, double tol, H h) {
    int kant = 0;  // the end the last step moved: -1 low, +1 high
    for (int i = 0; i < 100 && b - a > tol; ++i) {
        double mid = (a + b) / 2;
        if (ha >= 0 && hb < 0) {
            const double t = a + (b - a) * ha / (ha - hb) - kant * 0.45 * tol;
            if (t > a && t < b) mid = t;
        }
        const double hm = h(mid);
        if (hm >= 0) {
            a = mid, ha = hm;
            if (kant == -1) hb /= 2;
            kant = -1;
        } else {
            b = mid, hb = hm;
            if (kant == 1) ha /= 2;
            kant = 1;
        }
    }
}

// The ultimate state in a bending direction: MRd and the strain plane.
Bezwijk Uiterst(const Doorsnede& s, double N, double teken) {
    Bezwijk b;
    if (!s.Grenskromming(N, teken, b.kappa, b.eps0)) return b;
    const KRBET_MNK_PUNT p = s.Punt(b.eps0, b.kappa);
    b.ok = true, b.M = p.M, b.x = p.x;
    return b;
}

// The elastic state under N and M (the section set to elastic first); false when none is found.
// The moment rises with the curvature: stepped up until it passes M, then false position (halving
// the value at a kept end, and the bracket where that does not halve it) down to the curvature.
bool Elastisch(const Doorsnede& s, double N, double M, double& eps0, double& kappa) {
    double e = 0;
    if (!s.Evenwicht(N, 0.0, e)) return false;
    const double M0 = s.Punt(e, 0.0).M;
    const double teken = M >= M0 ? 1.0 : -1.0;
    // An elastic section solves directly; the search below is kept for a plane outside its
    // bracket (|eps0| < 0.05 + |kappa| h) or on the other side of M0.
    if (double ed = 0, kd = 0; s.ElastischVlak(N, M, ed, kd) && teken * kd >= 0 &&
                               std::fabs(ed) < 0.05 + std::fabs(kd) * (s.ymax() - s.ymin())) {
        eps0 = ed, kappa = kd;
        return true;
    }
    double lo = 0, hi = 1e-9, elo = e, ehi = e, wlo = (M0 - M) * teken, whi = 0;
    // Steps to a little beyond where the line through the last two planes reaches M, at least
    // 1.25 and at most 4 times the curvature, up to 1e-9 x 2^200; each strain started on that
    // line.
    double kvorig = 0, fvorig = wlo, evorig = elo;
    while (true) {
        if (!(hi < 1.6e51)) return false;
        const double gok = lo > 0 ? elo + (elo - evorig) * (hi - lo) / (lo - kvorig) : elo;
        if (!s.Evenwicht(N, teken * hi, e, gok)) return false;
        const double f = (s.Punt(e, teken * hi).M - M) * teken;
        if (f >= 0) {
            whi = f, ehi = e;
            break;
        }
        kvorig = lo, fvorig = wlo, evorig = elo;
        lo = hi, wlo = f, elo = e;
        double volgende = 4 * lo;
        if (wlo > fvorig) volgende = std::clamp(1.05 * (lo - wlo * (lo - kvorig) / (wlo - fvorig)), 1.25 * lo, 4 * lo);
        hi = volgende;
    }
    int kant = 0;  // the end kept by the last step: -1 low, +1 high
    double breedte = hi - lo;
    for (int i = 0; i < 200 && hi - lo > 1e-12 * hi; ++i) {
        double t = whi > wlo ? -wlo / (whi - wlo) : 0.5;
        if (i % 4 == 3) {  // every fourth step halves the bracket unless the last ones did
            if (hi - lo > breedte / 2) t = 0.5;
            breedte = hi - lo;
        }
        double mid = lo + t * (hi - lo);
        if (!(mid > lo && mid < hi)) mid = (lo + hi) / 2, t = 0.5;
        e = elo + t * (ehi - elo);
        if (!s.Evenwicht(N, teken * mid, e, e)) return false;
        const double f = (s.Punt(e, teken * mid).M - M) * teken;
        if (f < 0) {
            lo = mid, wlo = f, elo = e;
            if (kant == -1) whi /= 2;
            kant = -1;
        } else {
            hi = mid, whi = f, ehi = e;
            if (kant == 1) wlo /= 2;
            kant = 1;
        }
    }
    kappa = teken * (lo + hi) / 2;
    return s.Evenwicht(N, kappa, eps0, elo);
}

const KRBET_MATERIAAL* EersteBeton(const BETONDRSN* d) {
    const OPPERVLAK* o = d->Oppervlak;
    for (int32_t i = 0; o && i < d->nOppervlak; ++i)
        if (const KRBET_MATERIAAL* m = o[i].Materiaal; m && m->eSoort == KRBET_MAT_BETON) return m;
    return nullptr;
}

// The bars of the tension face of a direction (by face code, else by position beyond the
// centroid): area, centroid level, largest diameter, largest centre distance, steel.
TrekStaven TrekWapening(const BETONDRSN* d, int zijde) {
    TrekStaven t;
    const LANGSWAPENING* b = d->LangsWapening;
    std::vector<double> xs;
    double Ay = 0;
    for (int32_t i = 0; b && i < d->nLangsWapening; ++i) {
        if (b[i].eZijde != zijde || !(b[i].A > 0)) continue;
        const double A = b[i].A * (b[i].dFactorOppervlak > 0 ? b[i].dFactorOppervlak : 1.0);
        t.A += A, Ay += A * b[i].y;
        const double diam = b[i].diam;  // a 4-aligned member: read by value
        t.diam = std::max(t.diam, diam);
        if (!t.staal) t.staal = b[i].Staal;
        xs.push_back(static_cast<double>(b[i].x));  // by value: the member is 4-aligned
        ++t.n;
    }
    if (t.A > 0) t.y = Ay / t.A;
    std::sort(xs.begin(), xs.end());
    for (size_t i = 1; i < xs.size(); ++i) t.hohMax = std::max(t.hohMax, xs[i] - xs[i - 1]);
    return t;
}

// The chords of the horizontal line at y through all surfaces.
double Koorde(const BETONDRSN* d, double y) {
    double b = 0;
    const OPPERVLAK* o = d->Oppervlak;
    for (int32_t i = 0; o && i < d->nOppervlak; ++i) {
        const STR_PRF_CONTOURPUNT* p = o[i].Contour;
        const int32_t n = o[i].nContour;
        if (!p || n < 3) continue;
        std::vector<double> xs;
        for (int32_t k = 0; k < n; ++k) {
            const double x0 = p[k].y, y0 = p[k].z, x1 = p[(k + 1) % n].y, y1 = p[(k + 1) % n].z;
            if ((y0 <= y && y < y1) || (y1 <= y && y < y0)) xs.push_back(x0 + (y - y0) * (x1 - x0) / (y1 - y0));
        }
        std::sort(xs.begin(), xs.end());
        for (size_t k = 0; k + 1 < xs.size(); k += 2) b += xs[k + 1] - xs[k];
    }
    return b;
}

}  // namespace krbet

namespace {

// The crack state of 7.3.4 under N, M (elastic cracked section, stabilised crack pattern).
struct Scheur {
    bool ok = false;
    double wk = 0, sigma_s = 0, sr_max = 0, deps = 0, rho = 0, x = 0;
};

// The section of a crack check, built once for the moments asked of it.
class ScheurModel {
public:
    ScheurModel(const BETONDRSN* d, double M, double c) : d_(d), s_(d), c_(c) {
        beton_ = EersteBeton(d);
        zijde_ = TrekZijde(M);
        t_ = TrekWapening(d, zijde_);
        geldig_ = beton_ && t_.A > 0 && t_.staal && t_.staal->Es > 0 && s_.Geldig();
        if (geldig_) s_.ZetElastisch(true, beton_->Ecm / (1.0 + std::max(static_cast<double>(beton_->phi), 0.0)), false);
    }
    bool Geldig() const { return geldig_; }
    const TrekStaven& Trek() const { return t_; }

    Scheur Bereken(double N, double M, bool vormingsfase) const {
        Scheur r;
        if (!geldig_) return r;
        if (std::fabs(M) < kNul && std::fabs(N) < kNul) {
            r.ok = true;
            return r;
        }
        double eps0 = 0, kappa = 0;
        if (!Elastisch(s_, N, M, eps0, kappa)) return r;
        const BETONDRSN* d = d_;
        const double h = d->ymax - d->ymin;
        const bool boven = zijde_ == WAP_ZIJDE_0;
        const double dd = boven ? t_.y - d->ymin : d->ymax - t_.y;
        r.x = s_.Zone(eps0, kappa);
        r.sigma_s = t_.staal->Es * s_.Rek(eps0, kappa, t_.y);
        const double hcef = EN2_P11_7_3_2_h_cef(h, dd, std::min(r.x, h), false, 0);
        const double b = Koorde(d, boven ? d->ymax - hcef / 2 : d->ymin + hcef / 2);
        const double Aceff = b * hcef;
        if (Aceff <= 0) return r;
        r.rho = t_.A / Aceff;
        const double fct = beton_->fctm, ae = EN2_P11_7_3_4_alpha_e(t_.staal->Es, beton_->Ecm);
        // Single cracks: the steel stress at cracking, not above the stress under the load.
        if (vormingsfase) r.sigma_s = std::min(r.sigma_s, fct / r.rho * (1.0 + ae * r.rho));
        double a = 0, bb = 0;
        r.deps = r.sigma_s > 0 ? EN2_P11_7_3_4_eps_sm_Min_eps_cm(r.sigma_s, EN2_P11_7_3_4_kt(MNK_LANGDUREND), fct,
                                                                 r.rho, ae, t_.staal->Es, &a, &bb)
                               : 0.0;
        // (7.13) k2 of the greater and lesser tensile strain of a section wholly in tension;
        // bending 0.5.
        const double e1 = s_.Rek(eps0, kappa, boven ? d->ymax : d->ymin);
        const double e2 = s_.Rek(eps0, kappa, boven ? d->ymin : d->ymax);
        const double k2 = e2 > 0 && e1 > 0 ? (e1 + e2) / (2.0 * e1) : 0.5;
        if (t_.hohMax > 5.0 * (c_ + t_.diam / 2.0)) r.sr_max = 1.3 * (h - std::min(r.x, h));  // (7.14)
        else r.sr_max = EN2_P11_7_3_4_k3() * c_ + 0.8 * k2 * EN2_P11_7_3_4_k4() * t_.diam / r.rho;  // (7.11)
        r.wk = EN2_P11_7_3_4_h1(r.sr_max, r.deps);
        r.ok = true;
        return r;
    }

    // The moment (N kept) at which the crack width reaches wmax, by bisection on a factor on M.
    double GrensMoment(double N, double M, double wmax, bool vorming) const {
        const double M1 = std::fabs(M) > 1.0 ? M : (M >= 0 ? 1e6 : -1e6);
        if (std::fabs(N) < 1e-6 && !vorming) {
            // Without a normal force the cracked section is linear: sigma_s grows with M while
            // sr,max and rho_p,eff stay, so wmax = sr,max max(sigma_s - C, 0.6 sigma_s)/Es gives
            // the steel stress, and M follows in proportion.
            const Scheur r = Bereken(N, M1, false);
            if (!r.ok || !(r.sigma_s > 0) || !(r.sr_max > 0) || !(r.rho > 0)) return 0.0;
            const double Es = t_.staal->Es, ae = EN2_P11_7_3_4_alpha_e(Es, beton_->Ecm);
            const double C = EN2_P11_7_3_4_kt(MNK_LANGDUREND) * beton_->fctm / r.rho * (1.0 + ae * r.rho);
            const double sa = wmax * Es / r.sr_max + C, sb = wmax * Es / (0.6 * r.sr_max);
            const double sw = sa >= 2.5 * C ? sa : sb;
            return M1 * sw / r.sigma_s;
        }
        double lo = 0, hi = 1;
        for (int i = 0;; ++i) {
            const Scheur r = Bereken(N, hi * M1, vorming);
            if (!r.ok) return 0.0;
            if (r.wk > wmax) break;
            lo = hi, hi *= 2;
            if (i == 30) return hi * M1;
        }
        for (int i = 0; i < 60 && hi - lo > 1e-7 * hi; ++i) {
            const double mid = (lo + hi) / 2;
            const Scheur r = Bereken(N, mid * M1, vorming);
            (r.ok && r.wk <= wmax ? lo : hi) = mid;
        }
        return lo * M1;
    }

private:
    const BETONDRSN* d_;
    Doorsnede s_;
    double c_;
    const KRBET_MATERIAAL* beton_ = nullptr;
    int zijde_ = 0;
    TrekStaven t_;
    bool geldig_ = false;
};

// Cover of the bars of (7.11): the cover of the last layer; kx from the first layer.
void Dekkingen(const double* Dekking, const double* Waarde, int32_t nLagen, double& c, double& cnom, double& cdur) {
    c = cnom = cdur = 0;
    if (!Dekking) return;
    const int n = nLagen >= 2 && Dekking[1] > 0 ? 2 : 1;
    c = Dekking[n - 1];
    cnom = Dekking[0];
    cdur = Waarde ? Waarde[0] : 0.0;
}

}  // namespace

extern "C" {

double KRBET_Bepaal_Breedte(const BETONDRSN* d, double y, int32_t) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    return d ? Koorde(d, y) : 0.0;
    });
}

int32_t KRBET_Bepaal_Nuttige_Hoogte(const BETONDRSN* d, int32_t, double richting, double* dd) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    Zet(dd, 0.0);
    if (!d || !d->bGrootheden) return 0;
    const int zijde = richting >= 0 ? WAP_ZIJDE_0 : WAP_ZIJDE_1;
    const TrekStaven t = TrekWapening(d, zijde);
    const double y = t.A > 0 ? t.y : LaagNiveau(d, zijde);
    Zet(dd, zijde == WAP_ZIJDE_0 ? y - d->ymin : d->ymax - y);
    return 1;
    });
}

int32_t KRBET_GetLaagNrFromZijdeAndLaagTeller(int32_t zijde, int32_t teller) noexcept {
    if ((zijde != WAP_ZIJDE_0 && zijde != WAP_ZIJDE_1) || teller < 1 || teller > 2) return -1;
    return (teller - 1) * 2 + zijde;
}

double KRBET_Bepaal_Aanwezige_Trekwapening(const BETONDRSN* d, int32_t richting, double hc_ef) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    if (!d) return 0.0;
    const int zijde = richting == BUIGING_POS ? WAP_ZIJDE_0 : WAP_ZIJDE_1;
    const LANGSWAPENING* b = d->LangsWapening;
    double A = 0;
    for (int32_t i = 0; b && i < d->nLangsWapening; ++i) {
        const bool binnen = zijde == WAP_ZIJDE_0 ? b[i].y >= d->ymax - hc_ef : b[i].y <= d->ymin + hc_ef;
        if (binnen && b[i].A > 0) A += b[i].A * (b[i].dFactorOppervlak > 0 ? b[i].dFactorOppervlak : 1.0);
    }
    return A;
    });
}

int32_t KRBET_Minimale_Afmeting(double h, double b, double factor, int32_t type, int32_t, double dg, double* hmin,
                                double* bmin, int32_t* teKlein, int32_t* soort) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    double hm = 0, bm = 0;
    const int16_t norm = Norm();
    if (type == 0 && norm == KRBET_NT_EC_NL) {
        int32_t fout = 0;
        EN2_P11_NA_9_2_1_h1(b, 0, dg, &hm, &bm, &fout);
    } else if (type == 2 && norm == KRBET_NT_EC_NL) {
        hm = bm = 200.0;  // rule chosen: columns at least 200 mm both ways under the Dutch annex
    }
    if (factor > 0) hm *= factor, bm *= factor;
    int32_t s = 0;
    if (bm > 0 && b < bm - 1e-9) s = 1;
    else if (hm > 0 && h < hm - 1e-9) s = 2;
    Zet(hmin, hm), Zet(bmin, bm), Zet(teKlein, s ? 1 : 0), Zet(soort, s);
    return KRBET_OK;
    });
}

double KRBET_wap_bepaal_tussen_hoh(const WapComb* c, double breedte, double dekking, double beugel, int32_t type) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    if (!c) return 9999.0;
    double n = 0, som = 0, dmax = 0;
    for (const WAPGROEP& g : c->Groep) {
        if (g.n <= 0 || g.diam <= 0) continue;
        n += g.n, som += g.n * g.diam, dmax = std::max(dmax, static_cast<double>(g.diam));
    }
    if (type == 1) return n > 0 ? breedte / n - dmax : 9999.0;
    if (n < 2.0 - 1e-9) return 9999.0;
    return (breedte - 2.0 * (dekking + beugel) - som) / (n - 1.0);
    });
}

double KRBET_max_hoh(int32_t soort, double breedte, double h, double diam, double sigma_s, double wmax) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    (void)diam;
    switch (soort) {
        case 0: {
            // Table 7.3N: the largest bar spacing for the steel stress and wk 0.4, 0.3, 0.2.
            static const double kS[] = {160, 200, 240, 280, 320, 360};
            static const double kHoh[3][6] = {
                {300, 300, 250, 200, 150, 100}, {300, 250, 200, 150, 100, 50}, {200, 150, 100, 50, 0, 0}};
            const double s = sigma_s > 0 ? sigma_s : 434.78;
            const double w = wmax > 0 ? std::clamp(wmax, 0.2, 0.4) : 0.3;
            const double a = Tabel(kS, kHoh[0], 6, s), b = Tabel(kS, kHoh[1], 6, s), c = Tabel(kS, kHoh[2], 6, s);
            double r = w >= 0.3 ? b + (a - b) * (w - 0.3) / 0.1 : c + (b - c) * (w - 0.2) / 0.1;
            if (s > 360.0) r = 0.0;
            return breedte > 0 ? std::min(r, breedte) : r;
        }
        case 1:
        case 4:
        case 5: return EN2_P11_9_3_1_1_h3(h);
        case 2: return 400.0;  // 9.5.2(4): at most 400 mm between longitudinal bars of a column
        case 3: return std::min(3.0 * h, 400.0);  // 9.6.3(1) and 9.6.2(3)
        default: return 0.0;
    }
    });
}

int32_t KRBET_Bereken_Wapening(BETONDRSN* d, double N, double M, int32_t, int32_t, double, double, int32_t,
                               KRBET_MATERIAAL* staal, int32_t, int32_t, double, double, double, double, double* A0,
                               double* A1, int32_t bMin732, int32_t, int32_t, double, double* xOut, double* zOut,
                               int32_t* code) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    Zet(A0, 0.0), Zet(A1, 0.0), Zet(xOut, 0.0), Zet(zOut, 0.0), Zet(code, KRBET_ANTW_OK);
    if (!d || !d->bGrootheden || !staal || staal->eSoort != KRBET_MAT_BETONSTAAL || !(staal->fyd > 0)) return 0;
    Doorsnede s(d, false);
    if (!s.Geldig()) return 0;
    const int t = TrekZijde(M);
    const double yt = LaagNiveau(d, t), yc = LaagNiveau(d, 1 - t);
    const double fyd = Fyd(staal);
    const double Amax = 0.04 * d->Ac;
    // 9.2.1.1(3) bounds the tension and the compression reinforcement of a beam each by As,max;
    // 9.5.2(3) bounds a column's total.
    const bool kolom = d->eElementType == ELEMENT_KOLOM;
    const auto teVeel = [&](double a, double b) { return kolom ? a + b > Amax : a > Amax || b > Amax; };
    const size_t it = s.ExtraStaaf(yt, 0.0, staal), ic = s.ExtraStaaf(yc, 0.0, staal);
    const double teken = t == WAP_ZIJDE_0 ? 1.0 : -1.0;
    const double mM = std::fabs(M);
    double At = 0, Ac = 0;
    int32_t antw = KRBET_ANTW_OK;
    auto zet = [&](double a, double b) {
        if (t == WAP_ZIJDE_0) Zet(A0, a), Zet(A1, b);
        else Zet(A1, a), Zet(A0, b);
    };
    // Small eccentric tension: both layers in tension, by the statics of the two layers.
    const double at = std::fabs(yt - s.yc()), ac = std::fabs(yc - s.yc());
    if (N > 0 && at + ac > 0 && N * at - mM >= 0) {
        At = (N * ac + mM) / (at + ac) / fyd;
        Ac = (N * at - mM) / (at + ac) / fyd;
        if (teVeel(At, Ac)) {
            Zet(code, KRBET_ANTW_NIET_BEREKENBAAR);
            return 1;
        }
        zet(At, Ac);
        return 1;
    }
    // The ultimate state of the two areas; the states already found are kept by their areas.
    struct Staat {
        double a, b;
        Bezwijk u;
    };
    std::vector<Staat> staten;
    auto mrd = [&](double a, double b, Bezwijk& u) {
        s.ZetStaafOppervlak(it, a), s.ZetStaafOppervlak(ic, b);
        const auto gevonden = std::find_if(staten.begin(), staten.end(), [&](const Staat& st) { return st.a == a && st.b == b; });
        if (gevonden != staten.end()) {
            u = gevonden->u;
        } else {
            u = Uiterst(s, N, teken);
            staten.push_back({a, b, u});
        }
        return u.ok ? u.M * teken : -1.0;
    };
    auto epsTrek = [&](const Bezwijk& u) { return s.Rek(u.eps0, u.kappa, yt); };
    const double epsyd = fyd / staal->Es;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The ductility limit of 5.6.3(2) on x/d, which the check of the resisting moment flags too;
    // a column keeps only the yielding of its tension bars.
    const double dd = t == WAP_ZIJDE_0 ? yt - d->ymin : d->ymax - yt;
    const bool taai = d->eElementType != ELEMENT_KOLOM && s.Beton() && dd > 0;
    const double xiLim = taai ? KRBET_XdGrens(s.Beton()->fck) : 0.0;
    // How far an area stays within the limits at failure: its tension bars yield, and x/d keeps
    // the ductility limit (scaled to a strain); not a number without failure.
    auto vloei = [&](double A) {
        Bezwijk v;
        mrd(A, 0, v);
        if (!v.ok) return nan;
        const double rek = epsTrek(v) - epsyd;
        return taai ? std::min(rek, (xiLim - v.x / dd) * 1e-2) : rek;
    };
    double lo = N > 0 ? N / fyd * (1.0 + 1e-9) : 0.0;
    Bezwijk u;
    // Failure is the missing strain plane, not the sign of MRd: without bars and N the plane
    // carries a moment of rounding size, of either sign.
    mrd(lo, 0, u);
    if (!u.ok) {
        // No strain plane carries NEd without reinforcement: the normal force governs.
        Zet(code, KRBET_ANTW_NORMAALKRACHT);
        return 1;
    }
    // What an area's MRd lacks of MEd; an area that just carries it is beyond (h < 0).
    auto tekort = [&](double A) {
        Bezwijk v;
        const double rest = mM - mrd(A, 0, v);
        return rest > 0 ? rest : std::min(rest, -std::numeric_limits<double>::denorm_min());
    };
    // The least area that carries MEd, to 1e-4 mm2, within [lo, b] (carried at b).
    auto draagt = [&](double b) {
        double p = lo, q = b;
        Tekenwissel(p, q, tekort(p), tekort(q), 1e-4, tekort);
        return q;
    };
    // The least area of tension bars alone that carries MEd within the limits at failure: the
    // area below the limit one (the margin falls with the area), which the search below the limit
    // area would find; 0 where there is none.
    auto zonderDrukwapening = [&]() {
        if (!(tekort(Amax) < 0)) return 0.0;
        const double q = draagt(Amax);
        return vloei(q) >= 0 ? q : 0.0;
    };
    if (mrd(lo, 0, u) >= mM) {
        At = lo;
    } else if (const double q = zonderDrukwapening(); q > 0) {
        At = q;
    } else {
        // The limit area: the largest area within the limits at failure (x/d at the ductility
        // limit, or the balanced area where the bars stop yielding first).
        double a = lo, b = Amax;
        const double hb = vloei(b);
        if (hb >= 0) a = b;
        else Tekenwissel(a, b, vloei(a), hb, 1e-4, vloei);
        const double Alim = a;
        const double Mlim = mrd(Alim, 0, u);
        if (Mlim >= mM) {
            At = draagt(Alim);
        } else {
            // The moment beyond Mlim on a couple of both layers: the tension bars at fyd, the
            // compression bars at their stress in the limit plane less the concrete's stress
            // there, which they displace.
            const double arm = std::fabs(yt - yc), e2 = s.Rek(u.eps0, u.kappa, yc);
            double Et = 0;
            const double sDruk = -Spanningswet(staal, e2, Et);
            const double sBeton = s.Beton() ? -Spanningswet(s.Beton(), e2, Et) : 0.0;
            const double netto = sDruk - sBeton;
            if (!(netto > 0.05 * fyd) || !(arm > 0)) {
                Zet(code, KRBET_ANTW_NIET_BEREKENBAAR);
                return 1;
            }
            Ac = (mM - Mlim) / (netto * arm);
            At = Alim + (mM - Mlim) / (fyd * arm);
            antw = KRBET_ANTW_DRUKWAPENING;
            if (teVeel(At, Ac)) {
                Zet(code, KRBET_ANTW_NIET_BEREKENBAAR);
                return 1;
            }
        }
    }
    // The minimum reinforcement: the tension face of a beam or slab, both faces of a column.
    if (double A91 = 0, A71 = 0, Akolom = 0;
        (mM > kNul || d->eElementType == ELEMENT_KOLOM) &&
        KRBET_Bepaal_Minimumwapening(d, N, M, staal, bMin732, &A91, &A71, &Akolom) == 1) {
        const double helft = Akolom / 2.0, Amin = std::max(A91, A71);
        const bool trek = At < std::max(Amin, helft), druk = Ac < helft;
        if (trek) At = std::max(Amin, helft);
        if (druk) Ac = helft;
        if ((trek || druk) && antw == KRBET_ANTW_OK) antw = KRBET_ANTW_MINIMUMWAPENING;
    }
    mrd(At, Ac, u);
    if (u.ok) {
        Zet(xOut, u.x);
        if (At > 0) Zet(zOut, mM / (At * fyd));
    }
    zet(At, Ac);
    Zet(code, antw);
    return 1;
    });
}

int32_t KRBET_Bepaal_Opneembaar_Moment(BETONDRSN* d, double N, double M, int32_t, int32_t, double, double, double,
                                       double, int32_t, double* MRd, int32_t, int32_t, int32_t, int32_t, double,
                                       int32_t, int32_t, int32_t* code) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    Zet(MRd, 0.0), Zet(code, KRBET_ANTW_NIET_BEREKENBAAR);
    if (!d || !d->bGrootheden) return 0;
    const Doorsnede s(d);
    if (!s.Geldig()) return 0;
    const int t = TrekZijde(M);
    const double teken = t == WAP_ZIJDE_0 ? 1.0 : -1.0;
    const Bezwijk u = Uiterst(s, N, teken);
    if (!u.ok) return 0;
    Zet(MRd, u.M);
    const TrekStaven tr = TrekWapening(d, t);
    int32_t c = KRBET_ANTW_OK;
    if (tr.A <= 0) {
        c = KRBET_ANTW_GEEN_TREKWAPENING;
    } else {
        // The outermost tension bar and the depth of the compression zone (5.6.3(2)).
        const LANGSWAPENING* b = d->LangsWapening;
        double yb = tr.y;
        for (int32_t i = 0; i < d->nLangsWapening; ++i)
            if (b[i].eZijde == t && b[i].A > 0) yb = t == WAP_ZIJDE_0 ? std::max(yb, static_cast<double>(b[i].y)) : std::min(yb, static_cast<double>(b[i].y));
        const double eps = s.Rek(u.eps0, u.kappa, yb);
        const double dd = t == WAP_ZIJDE_0 ? tr.y - d->ymin : d->ymax - tr.y;
        const double grens = KRBET_XdGrens(s.Beton()->fck);
        if (tr.staal && eps < tr.staal->fyd / tr.staal->Es) c = KRBET_ANTW_NIET_VLOEIEN;
        else if (dd > 0 && u.x / dd > grens) c = KRBET_ANTW_TAAIHEID;
    }
    Zet(code, c);
    return 1;
    });
}

double KRBET_XdGrens(double fck) noexcept { return fck <= 50.0 ? 0.45 : 0.35; }

int32_t KRBET_Bepaal_Minimumwapening(const BETONDRSN* d, double N, double M, const KRBET_MATERIAAL* staal,
                                     int32_t bMin732, double* A91, double* A71, double* Akolom) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    Zet(A91, 0.0), Zet(A71, 0.0), Zet(Akolom, 0.0);
    if (!d || !d->bGrootheden || !staal || !(staal->fyk > 0) || !(staal->fyd > 0)) return 0;
    const KRBET_MATERIAAL* beton = EersteBeton(d);
    if (!beton) return 0;
    if (d->eElementType == ELEMENT_KOLOM) {
        // 9.5.2(2) (9.12N): of the whole section.
        Zet(Akolom, std::max(N < 0 ? 0.10 * -N / staal->fyd : 0.0, 0.002 * d->Ac));
        return 1;
    }
    const int t = TrekZijde(M);
    const double yt = LaagNiveau(d, t), h = d->ymax - d->ymin;
    const double dd = t == WAP_ZIJDE_0 ? yt - d->ymin : d->ymax - yt;
    const double bt = Koorde(d, yt);
    Zet(A91, std::max(0.26 * beton->fctm / staal->fyk, 0.0013) * bt * dd);
    if (bMin732) {
        const double k = EN2_P11_7_3_2_Bepaal_k(h, KRBET_NEE, 0.0);
        Zet(A71, 0.4 * k * beton->fctm * (bt * h / 2.0) / staal->fyk);
    }
    return 1;
    });
}

int32_t KRBET_Bepaal_Bezwijkvlak(const BETONDRSN* d, double N, double M, double* MRd, double* x, double* sTrek,
                                 double* sDruk) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    Zet(MRd, 0.0), Zet(x, 0.0), Zet(sTrek, 0.0), Zet(sDruk, 0.0);
    if (!d || !d->bGrootheden) return 0;
    const Doorsnede s(d);
    if (!s.Geldig()) return 0;
    const int t = TrekZijde(M);
    const Bezwijk u = Uiterst(s, N, t == WAP_ZIJDE_0 ? 1.0 : -1.0);
    if (!u.ok) return 0;
    Zet(MRd, u.M), Zet(x, u.x);
    double Et = 0;
    const TrekStaven trek = TrekWapening(d, t), druk = TrekWapening(d, 1 - t);
    if (trek.A > 0 && trek.staal) Zet(sTrek, Spanningswet(trek.staal, s.Rek(u.eps0, u.kappa, trek.y), Et));
    if (druk.A > 0 && druk.staal) Zet(sDruk, Spanningswet(druk.staal, s.Rek(u.eps0, u.kappa, druk.y), Et));
    return 1;
    });
}

double KRBET_Bepaal_Opneembare_Normaalkracht(const BETONDRSN* d) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    if (!d || !d->bGrootheden) return 0.0;
    const Doorsnede s(d);
    if (!s.Geldig() || !(s.Beton()->eps_c > 0)) return 0.0;
    double dN = 0;
    return std::max(-s.Normaalkracht(-s.Beton()->eps_c, 0.0, dN), 0.0);
    });
}

double KRBET_Bepaal_wmax(int32_t milieu, double cnom, double cdur) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    const int16_t norm = Norm();
    if (!IsEurocode(norm)) return 0.0;
    if (milieu <= MIL_XC1) return 0.4;
    if (norm != KRBET_NT_EC_NL) return 0.3;
    const double kx = cdur > 0 ? std::clamp(cnom / cdur, 1.0, 2.0) : 1.0;
    const bool chloride = milieu >= MIL_XD1 && milieu <= MIL_XS3;
    return (chloride ? 0.2 : 0.3) * kx;
    });
}

int32_t KRBET_Scheur_Volledig(BETONDRSN* d, int32_t milieu, const double* Dekking, const double* Waarde,
                              int32_t nLagen, double N, double M, int32_t, double* wk, double* wmax, double* sigma_s,
                              double* sr_max, double* deps, double* Mw, double* rho, int32_t* code, int32_t) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    Zet(wk, 0.0), Zet(wmax, 0.0), Zet(sigma_s, 0.0), Zet(sr_max, 0.0), Zet(deps, 0.0), Zet(Mw, 0.0),
        Zet(rho, 0.0), Zet(code, KRBET_ANTW_OK);
    if (!d || !d->bGrootheden) return 0;
    double c, cnom, cdur;
    Dekkingen(Dekking, Waarde, nLagen, c, cnom, cdur);
    const ScheurModel model(d, M, c);
    const Scheur r = model.Bereken(N, M, false);
    if (!r.ok) return 0;
    const double w = KRBET_Bepaal_wmax(milieu, cnom, cdur);
    Zet(wk, r.wk), Zet(wmax, w), Zet(sigma_s, r.sigma_s), Zet(sr_max, r.sr_max), Zet(deps, r.deps),
        Zet(rho, r.rho);
    Zet(Mw, model.GrensMoment(N, M, w, false));
    const TrekStaven& t = model.Trek();
    if (t.staal && r.sigma_s > 0.8 * t.staal->fyk) Zet(code, KRBET_ANTW_STAALSPANNING);
    else if (r.wk > w) Zet(code, KRBET_ANTW_OVERSCHREDEN);
    return 1;
    });
}

int32_t KRBET_Scheur_Onvolledig(BETONDRSN* d, int32_t milieu, const double* Dekking, const double* Waarde,
                                int32_t nLagen, double N, double M, int32_t, int32_t, double, double, double, int32_t,
                                double* wk, double* wmax, double* sigma_s, double* sr_max, double* Mw, int32_t* code) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    Zet(wk, 0.0), Zet(wmax, 0.0), Zet(sigma_s, 0.0), Zet(sr_max, 0.0), Zet(Mw, 0.0), Zet(code, KRBET_ANTW_OK);
    if (!d || !d->bGrootheden) return 0;
    double c, cnom, cdur;
    Dekkingen(Dekking, Waarde, nLagen, c, cnom, cdur);
    const ScheurModel model(d, M, c);
    const Scheur r = model.Bereken(N, M, true);
    if (!r.ok) return 0;
    const double w = KRBET_Bepaal_wmax(milieu, cnom, cdur);
    Zet(wk, r.wk), Zet(wmax, w), Zet(sigma_s, r.sigma_s), Zet(sr_max, r.sr_max);
    Zet(Mw, model.GrensMoment(N, M, w, true));
    if (r.wk > w) Zet(code, KRBET_ANTW_OVERSCHREDEN);
    return 1;
    });
}

int32_t KRBET_Bepaal_Scheurwijdte(BETONDRSN* d, int32_t milieu, const double* Dekking, const double* Waarde,
                                  int32_t nLagen, double N, double M, double* wk, double* wmax, double* Mw,
                                  int32_t* over, int32_t* code) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    double s = 0, sr = 0, de = 0, rho = 0, w = 0, m = 0;
    int32_t c = 0;
    Zet(over, 0), Zet(code, KRBET_ANTW_OK);
    const int32_t r = KRBET_Scheur_Volledig(d, milieu, Dekking, Waarde, nLagen, N, M, 1, &w, wmax, &s, &sr, &de, &m,
                                            &rho, &c, 0);
    Zet(wk, w), Zet(Mw, m);
    if (!r) return 0;
    const bool boven = std::fabs(M) > std::fabs(m) * (1.0 + 1e-9);
    Zet(over, c == KRBET_ANTW_OVERSCHREDEN ? 1 : 0);
    Zet(code, boven || c == KRBET_ANTW_STAALSPANNING ? KRBET_ANTW_SCHEUR_OVERSCHREDEN : KRBET_ANTW_OK);
    return 1;
    });
}

int32_t KRBET_Bepaal_Stijfheid(BETONDRSN* d, double N1, double M1, double, double, double, double M3, double,
                               double M2, int32_t, double* r1, double* r2, double* r3, double* r4, double* r5,
                               double* r6, double* r7, double* r8, double* r9, double* r10, double* r11,
                               double* r12) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    for (double* p : {r1, r2, r3, r4, r5, r6, r7, r8, r9, r10, r11, r12}) Zet(p, 0.0);
    if (!d || !d->bGrootheden) return 0;
    const KRBET_MATERIAAL* beton = EersteBeton(d);
    if (!beton || !(beton->Ecm > 0)) return 0;
    Doorsnede s(d);
    if (!s.Geldig()) return 0;
    const double Ekort = beton->Ecm, Elang = beton->Ecm / (1.0 + std::max(static_cast<double>(beton->phi), 0.0));
    struct Staat {
        double kI = 0, kII = 0, k = 0, zeta = 0, Mcr = 0;
    };
    // (7.18), (7.19) with sigma_sr/sigma_s = Mcr/M of a member in bending.
    auto staat = [&](double M, double E, double beta, Staat& st) {
        if (std::fabs(M) < kNul) return true;
        double e0 = 0, k = 0;
        s.ZetElastisch(true, E, true);
        if (!Elastisch(s, N1, M, e0, k)) return false;
        st.kI = k;
        const double trek = std::max(s.Rek(e0, k, d->ymax), s.Rek(e0, k, d->ymin)) * E;
        st.Mcr = trek > 0 ? std::fabs(M) * beton->fctm / trek : 1e30;
        s.ZetElastisch(true, E, false);
        if (!Elastisch(s, N1, M, e0, k)) return false;
        st.kII = k;
        const double r = st.Mcr / std::fabs(M);
        st.zeta = r < 1.0 ? 1.0 - beta * r * r : 0.0;
        st.k = st.zeta * st.kII + (1.0 - st.zeta) * st.kI;
        return true;
    };
    // The deflection pair of a span: out 5 the final curvature of the quasi-permanent moment M3
    // (7.4.1(4)), out 2 the instantaneous one of the permanent moment M2, which the span holds when
    // it is finished (out 5 less out 2: what comes after, 7.4.1(5)).
    Staat a, b, c, g;
    if (!staat(M1, Ekort, 1.0, a) || !staat(M2, Elang, 0.5, b) || !staat(M3, Elang, 0.5, c) ||
        !staat(M2, Ekort, 1.0, g))
        return 0;
    Zet(r1, a.kI), Zet(r2, g.k), Zet(r3, a.kII), Zet(r4, b.kI), Zet(r5, c.k), Zet(r6, b.kII);
    Zet(r7, a.Mcr < 1e29 ? a.Mcr : 0.0), Zet(r8, a.zeta), Zet(r9, b.zeta);
    if (std::fabs(a.kI) > 0) Zet(r10, M1 / a.kI);
    if (std::fabs(a.kII) > 0) Zet(r11, M1 / a.kII);
    Zet(r12, c.k);
    return 1;
    });
}

}  // extern "C"
