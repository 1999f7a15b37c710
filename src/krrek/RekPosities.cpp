// Special positions along a member and along a run of members.
#include "RekPosities.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "RekSelectie.h"
#include "RekVerloop.h"
#include "RekWaarden.h"
#include "plat_krlib.h"

namespace {

double Start(const STR_REK_VERLOOP& r) { return r.d[0] + r.d[2]; }
double Einde(const STR_REK_VERLOOP& r) { return r.d[0] + r.d[2] + r.d[1]; }

double Tolerantie(int type, int orde) {
    if (type == 2 || type == 3) return orde < 3 ? 1e-4 : 1e-9;
    return orde < 2 ? 1e-4 : 1e-9;
}

int Sign(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

double Waarde(const STR_REK_VERLOOP& r, int orde, int type, double x, double doel) {
    double v = 0;
    Rek_IntervalValue(r, orde, type, x, &v, doel);
    return v;
}

// ---- the position list -----------------------------------------------------------------------

bool MaakLijst(int capaciteit) {
    RekZoekBuffers& b = Rek_ZoekBuffers();
    if (b.capaciteit < capaciteit || !b.posities || !b.codes || !b.index) {
        Rek_FreeScratch();
        b.posities = static_cast<double*>(
            KRLIB_calloc("RekZoekPosities", static_cast<size_t>(capaciteit), sizeof(double), __FILE__, __LINE__));
        b.codes = static_cast<int32_t*>(
            KRLIB_calloc("RekZoekCodes", static_cast<size_t>(capaciteit), sizeof(int32_t), __FILE__, __LINE__));
        b.index = static_cast<int32_t*>(
            KRLIB_calloc("RekZoekIndex", static_cast<size_t>(capaciteit), sizeof(int32_t), __FILE__, __LINE__));
        if (!b.posities || !b.codes || !b.index) {
            Rek_FreeScratch();
            return false;
        }
        b.capaciteit = capaciteit;
    }
    b.aantal = 0;
    b.hoogsteOrde = 0;
    return true;
}

bool Voeg(double x, int code) {
    RekZoekBuffers& b = Rek_ZoekBuffers();
    if (b.aantal >= b.capaciteit) return false;
    b.posities[b.aantal] = x;
    b.codes[b.aantal] = code;
    ++b.aantal;
    return true;
}

void Sorteer() {
    RekZoekBuffers& b = Rek_ZoekBuffers();
    Rek_SortIndexByKey(b.posities, b.index, b.aantal);
}

// The order of a jump code.
int SprongOrde(int code) { return (-code) % 100; }

bool CodePast(int code, int soort, int N) {
    const bool extreem = code == N || (code < 0 && SprongOrde(code) == N);
    const bool doel = code == N + 1;
    if (soort == REK_ZOEK_EXTREMEN) return extreem;
    if (soort == REK_ZOEK_DOEL) return doel;
    return extreem || doel;
}

int IntervalBij(const STR_REK_VERLOOP* r, int nI, double g) {
    for (int i = 0; i < nI; ++i)
        if (g <= Einde(r[i]) + 1e-9) return i;
    return nI - 1;
}

// Processes order k over the sorted list; false when the list is full.
bool VerwerkOrde(const STR_REK_VERLOOP* r, int nI, int type, int k, double t) {
    RekZoekBuffers& b = Rek_ZoekBuffers();
    const double f = Tolerantie(type, k);
    struct Monster {
        double g, w;
        int interval;
    };
    static std::vector<Monster> monsters;  // kept from call to call: only its length is new
    monsters.clear();
    double vorige = -1e300;
    for (int j = 0; j < b.aantal; ++j) {
        const double g = b.posities[b.index[j] - 1];
        if (std::fabs(g - vorige) <= 1e-9) continue;
        vorige = g;
        const int i = IntervalBij(r, nI, g);
        monsters.push_back({g, Waarde(r[i], k, type, g, t), i});
        if (i + 1 < nI && std::fabs(g - Einde(r[i])) <= 1e-9) monsters.push_back({g, Waarde(r[i + 1], k, type, g, t), i + 1});
    }
    bool toegevoegd = false;
    auto voeg = [&](double x, int code) {
        if (!Voeg(x, code)) return false;
        toegevoegd = true;
        return true;
    };
    const double eersteStart = Start(r[0]);
    // a jump of order k at the member start (from nothing) and at inner division points
    auto sprong = [&](double g, double voor, double na, double dVoor, double dNa) {
        if (k < 1) return true;
        const double m = (std::fabs(voor) + std::fabs(na)) / 2;
        if (!(m >= f) || !(std::fabs(na - voor) / m >= 1e-4)) return true;
        const double J = na - voor;
        auto past = [&](double d) { return std::fabs(d) / m < 0.001 || Sign(d) == Sign(J); };
        const bool voorExtreem = !past(dVoor), naExtreem = !past(dNa);
        const int D = (voorExtreem && !naExtreem) ? 1 : (!voorExtreem && naExtreem) ? 2 : 3;
        return voeg(g, D == 3 ? -k : -k - 100 * D);
    };
    if (k >= 1 && !monsters.empty()) {
        const Monster& s = monsters.front();
        const double na = s.w + t;
        const double dNa = Waarde(r[s.interval], k - 1, type, s.g, 0.0);
        if (!sprong(eersteStart, 0.0, na, 0.0, dNa)) return false;
    }
    bool heeftU = false, heeftO = false;
    double u = 0, o = 0, t0 = 0;
    for (size_t j = 0; j < monsters.size(); ++j) {
        const Monster& s = monsters[j];
        const double g = s.g, w = s.w;
        if (heeftU && std::fabs(g - t0) < f && std::fabs(w - u) < f) continue;
        if (heeftU) {
            if (std::fabs(u) < f && heeftO && std::fabs(o) >= f && std::fabs(w) >= f)
                if (!voeg(t0, k + 1)) return false;
            if (Sign(u) * Sign(w) < 0 && std::fabs(u) > f && std::fabs(w) > f) {
                double x = t0;
                if (g - t0 > 0.001) Rek_RegulaFalsi(r[s.interval], k, type, u, w, t, t0, g, &x);
                if (!voeg(x, k + 1)) return false;
            }
            if (std::fabs(g - t0) <= 1e-9 && j > 0 && monsters[j - 1].interval + 1 == s.interval) {
                const Monster& l = monsters[j - 1];
                const double dVoor = Waarde(r[l.interval], k - 1, type, g, 0.0);
                const double dNa = Waarde(r[s.interval], k - 1, type, g, 0.0);
                if (!sprong(g, l.w + t, w + t, dVoor, dNa)) return false;
            }
        }
        if (j + 1 == monsters.size() && std::fabs(w) < f)
            if (!voeg(g, k + 1)) return false;
        o = u;
        heeftO = heeftU;
        u = w;
        t0 = g;
        heeftU = true;
    }
    if (toegevoegd) Sorteer();
    return true;
}

// The divisor of the value of order N, as Rek_IntervalValue takes it.
double Deler(const STR_REK_VERLOOP& r, int type, int N) {
    double deler = 1.0;
    if (type == 2 || type == 3) {
        if (N >= 3) deler = r.d[kRekEI];
    } else if (N == 2) {
        deler = r.d[kRekStijfheid];
    }
    return deler != 0.0 ? deler : 1.0;
}

bool IsGebed(const STR_REK_VERLOOP& r, int type) { return (type == 2 || type == 3) && r.d[kRekAfschuiving] < 0; }

// Adds the terms of order `orde` of record r, less those of record s when given, each divided by
// noemer. The sizes take the constants and the temperature term apart, so that they also cover
// the rounding of constants formed as differences; the products with the reciprocal differ from
// the kernel's quotients by a few units of 1e-16 of the terms, well within the rounding bound.
template <int orde>
void Termen(RekVeelterm* p, const STR_REK_VERLOOP& r, const STR_REK_VERLOOP* s, int type, double noemer) {
    static const double kPerFaculteit[6] = {1.0, 1.0, 1.0 / 2, 1.0 / 6, 1.0 / 24, 1.0 / 120};
    const double per = 1.0 / noemer, grootte = std::fabs(per);
    const double* c = r.d + kRekC0;
    const double* cs = s ? s->d + kRekC0 : nullptr;
    const double T = r.d[kRekTemperatuur], Ts = s ? s->d[kRekTemperatuur] : 0.0;
    // the temperature term goes with constant 4 (orders 3 and 4 of types up to 3) and with
    // constant 3 (stretching from order 2)
    const bool metT4 = orde >= 3 && type <= 3, metT3 = orde >= 2 && type == 1;
#pragma GCC unroll 6
    for (int i = 1; i <= orde + 2; ++i) {
        double e = c[i - 1], m = std::fabs(c[i - 1]);
        if (cs) {
            e -= cs[i - 1];
            m += std::fabs(cs[i - 1]);
        }
        if ((i == 4 && metT4) || (i == 3 && metT3)) {
            e -= T - Ts;
            m += std::fabs(T) + std::fabs(Ts);
        }
        const int k = orde + 2 - i;
        p->a[k] += e * kPerFaculteit[k] * per;
        p->g[k] += m * kPerFaculteit[k] * grootte;
    }
}

void Termen(RekVeelterm* p, const STR_REK_VERLOOP& r, const STR_REK_VERLOOP* s, int type, int orde, double noemer) {
    switch (orde) {
        case 0: Termen<0>(p, r, s, type, noemer); break;
        case 1: Termen<1>(p, r, s, type, noemer); break;
        case 2: Termen<2>(p, r, s, type, noemer); break;
        case 3: Termen<3>(p, r, s, type, noemer); break;
        default: Termen<4>(p, r, s, type, noemer); break;
    }
}

// The value of order N of record r, less that of record s when given (the same divisor and
// shear stiffness).
void VoegWaardeToe(RekVeelterm* p, const STR_REK_VERLOOP& r, const STR_REK_VERLOOP* s, int type, int N) {
    const double deler = Deler(r, type, N);
    const double nullen = s ? 2.0 : 1.0;  // evaluations whose small values may be zeroed
    Termen(p, r, s, type, N, deler);
    // a value below 1e-15 before the division is returned as 0
    p->absoluut += nullen * 1e-15 / std::fabs(deler);
    const double S = r.d[kRekAfschuiving];
    if (N == 4 && S > 0.0) {
        // the shear deflection: minus (M(x) - c3) / S
        Termen(p, r, s, type, 2, -S);
        const double c3 = r.d[kRekC0 + 3] - (s ? s->d[kRekC0 + 3] : 0.0);
        p->a[0] += c3 / S;
        p->g[0] += (std::fabs(r.d[kRekC0 + 3]) + (s ? std::fabs(s->d[kRekC0 + 3]) : 0.0)) / S;
        p->absoluut += nullen * 1e-15 / S;
    }
}

void Graad(RekVeelterm* p) {
    p->graad = 0;
    for (int k = 0; k < 6; ++k)
        if (p->g[k] != 0.0) p->graad = k;
}

// binom(i, k) / binom(n, k): the Bernstein coefficient i of degree n takes this share of the
// coefficient of t^k.
struct BernsteinDelen {
    double r[6][6][6] = {};
    BernsteinDelen() {
        double c[6][6] = {};
        for (int i = 0; i < 6; ++i) {
            c[i][0] = 1.0;
            for (int k = 1; k <= i; ++k) c[i][k] = c[i - 1][k - 1] + (k < i ? c[i - 1][k] : 0.0);
        }
        for (int n = 0; n < 6; ++n)
            for (int i = 0; i <= n; ++i)
                for (int k = 0; k <= i; ++k) r[n][i][k] = c[i][k] / c[n][k];
    }
};
const BernsteinDelen kDelen;

// Smallest and largest Bernstein coefficient of degree n of the polynomial over [lo, lo + w]
// (lo and w in the polynomial's own variable), and the magnitude of its terms there.
template <int n>
void Bernstein(const RekVeelterm& p, double lo, double w, double* mn, double* mx, double* grootte) {
    const double X = std::fabs(lo) + std::fabs(w);
    // the polynomial in t over [0, 1], x = lo + w t: shifted to lo, then scaled by w^k
    double t[n + 1];
    double g = 0.0, macht = 1.0;
#pragma GCC unroll 6
    for (int k = 0; k <= n; ++k) {
        t[k] = p.a[k];
        g += p.g[k] * macht;
        macht *= X;
    }
#pragma GCC unroll 6
    for (int i = 0; i < n; ++i)
#pragma GCC unroll 6
        for (int k = n - 1; k >= i; --k) t[k] += lo * t[k + 1];
    double wm = w;
#pragma GCC unroll 6
    for (int k = 1; k <= n; ++k) {
        t[k] *= wm;
        wm *= w;
    }
    double a = t[0], b = t[0];
#pragma GCC unroll 6
    for (int i = 1; i <= n; ++i) {
        double c = 0.0;
#pragma GCC unroll 6
        for (int k = 0; k <= i; ++k) c += kDelen.r[n][i][k] * t[k];
        a = std::min(a, c);
        b = std::max(b, c);
    }
    *mn = a;
    *mx = b;
    *grootte = g;
}

// Bounds of the polynomial's value, as the kernel evaluates it, over [x0, x1] (member
// coordinates): the smallest and largest of its Bernstein coefficients on the interval, widened
// by a bound of the rounding of the kernel's evaluation and of this one. Both stay far below
// 1e-11 of the magnitude of the terms over the interval (a few units of 1e-16 per operation of
// a polynomial of degree 5; no intermediate value exceeds that magnitude).
bool Omsluit(const RekVeelterm& p, double x0, double x1, double* laag, double* hoog) {
    const double lo = x0 - p.oorsprong, w = x1 - x0;
    double mn = 0.0, mx = 0.0, grootte = 0.0;
    switch (p.graad) {
        case 0: Bernstein<0>(p, lo, w, &mn, &mx, &grootte); break;
        case 1: Bernstein<1>(p, lo, w, &mn, &mx, &grootte); break;
        case 2: Bernstein<2>(p, lo, w, &mn, &mx, &grootte); break;
        case 3: Bernstein<3>(p, lo, w, &mn, &mx, &grootte); break;
        case 4: Bernstein<4>(p, lo, w, &mn, &mx, &grootte); break;
        default: Bernstein<5>(p, lo, w, &mn, &mx, &grootte); break;
    }
    const double marge = 1e-11 * grootte + 2 * p.absoluut;
    *laag = mn - marge;
    *hoog = mx + marge;
    return std::isfinite(*laag) && std::isfinite(*hoog);
}

// Whether teken x the value stays above drempel over [x0, x1] can be shown, the interval halved
// up to diepte times where the bounds of the whole do not decide.
bool Boven(const RekVeelterm& p, double x0, double x1, double teken, double drempel, int diepte) {
    double laag = 0.0, hoog = 0.0;
    if (!Omsluit(p, x0, x1, &laag, &hoog)) return false;
    const double onder = teken > 0 ? laag : -hoog, boven = teken > 0 ? hoog : -laag;
    if (onder > drempel) return true;
    if (!(boven > drempel) || diepte == 0) return false;
    const double m = (x0 + x1) / 2;
    return Boven(p, x0, m, teken, drempel, diepte - 1) && Boven(p, m, x1, teken, drempel, diepte - 1);
}

}  // namespace

bool Rek_CoursePolynomial(const STR_REK_VERLOOP& r, int type, int N, double doel, RekVeelterm* p) {
    *p = RekVeelterm{};
    if (N < 0 || N > 4 || IsGebed(r, type)) return false;
    VoegWaardeToe(p, r, nullptr, type, N);
    p->a[0] -= doel;
    p->g[0] += std::fabs(doel);
    Graad(p);
    p->oorsprong = r.d[2];
    return true;
}

bool Rek_DifferencePolynomial(const STR_REK_VERLOOP& r, const STR_REK_VERLOOP& s, int type, int N, RekVeelterm* p) {
    *p = RekVeelterm{};
    if (N < 0 || N > 4 || IsGebed(r, type) || IsGebed(s, type)) return false;
    // the same divisor, shear stiffness and offset: both values, and the value of the record of
    // the difference, are evaluated alike
    if (Deler(r, type, N) != Deler(s, type, N) || r.d[2] != s.d[2] ||
        (N == 4 && r.d[kRekAfschuiving] != s.d[kRekAfschuiving]))
        return false;
    VoegWaardeToe(p, r, &s, type, N);
    Graad(p);
    p->oorsprong = r.d[2];
    return true;
}

bool Rek_NoTargetCrossing(const STR_REK_VERLOOP& r, const RekVeelterm& p, int type, int N, double van, double tot,
                          int* teken) {
    *teken = 0;
    if (!(van < tot)) return true;  // no position lies strictly between them
    // Every position the search looks at lies within the record: its base list is the record's
    // start and end, every later position lies between two earlier ones. The intervals are
    // widened against the rounding of those positions.
    const double a = Start(r), b = Einde(r);
    const double ruimte = 1e-9 * (1.0 + std::fabs(a) + std::fabs(b));
    const double f = Tolerantie(type, N);
    // Between van and tot every sample is further than f from 0 on one side, so none there is
    // taken for a zero; and nowhere in the record is a sample further than f from 0 on the other
    // side, so no two samples that count change sign (a zero near the ends is left to them).
    double laag = 0.0, hoog = 0.0;
    if (!Omsluit(p, a - ruimte, b + ruimte, &laag, &hoog)) return false;
    int t = 0;
    if (laag > f || hoog < -f) {
        t = laag > f ? 1 : -1;  // the whole record at once
    } else if (laag > -f || hoog < f) {
        // the whole record's bounds keep clear of -f (or f): so do those of its ends
        t = laag > -f ? 1 : -1;
        if (!Boven(p, van - ruimte, tot + ruimte, t, f, 3)) return false;
    } else {
        t = laag + hoog > 0 ? 1 : -1;
        if (!(Boven(p, van - ruimte, tot + ruimte, t, f, 3) && Boven(p, a - ruimte, van + ruimte, t, -f, 3) &&
              Boven(p, tot - ruimte, b + ruimte, t, -f, 3)))
            return false;
    }
    *teken = t;
    return true;
}

void Rek_SortIndexByKey(const double* posities, int32_t* index, int n) {
    for (int i = 0; i < n; ++i) index[i] = i + 1;
    std::sort(index, index + n, [&](int32_t a, int32_t b) { return posities[a - 1] < posities[b - 1]; });
}

int Rek_RegulaFalsi(const STR_REK_VERLOOP& r, int orde, int type, double vf, double vg, double doel, double f, double g,
                    double* x) {
    const double h = std::fabs(vf) + std::fabs(vg);
    *x = f;
    if (!(h > 0.0) || !(1e8 / h > 1e-7)) return 0;
    for (int stap = 1; stap <= 200; ++stap) {
        if (vg == vf) break;
        const double xn = f - (g - f) * vf / (vg - vf);
        const double v = Waarde(r, orde, type, xn, doel);
        *x = xn;
        if (Sign(v) == Sign(vf)) {
            f = xn;
            vf = v;
        } else {
            g = xn;
            vg = v;
        }
        if (stap > 4 && std::fabs(g - f) < 0.001) {
            *x = std::fabs(vf) < std::fabs(vg) ? f : g;
            break;
        }
        if (std::fabs(v / h) <= 1e-7) break;
    }
    return 1;
}

int Rek_NextSpecialPosition(const STR_REK_VERLOOP* r, int n, int nI, int eersteAanroep, int soort, int type, int N,
                            double doel, int* gevonden, double* x, int* klasse, int* fout) {
    *gevonden = 0;
    *klasse = 0;
    *fout = 0;
    if (nI < 1) return 0;
    RekZoekBuffers& b = Rek_ZoekBuffers();
    if (eersteAanroep || !b.posities) {
        if (!MaakLijst(2 * n + 100)) return *fout = 1;
        if (!Voeg(Start(r[0]), 0)) return *fout = 10;
        for (int i = 0; i < nI; ++i) {
            const STR_REK_VERLOOP& rec = r[i];
            const bool gebed = (type == 2 || type == 3) && rec.d[kRekAfschuiving] < 0;
            const bool temp = rec.d[kRekTemperatuur] != 0.0;
            if (gebed || temp) {
                if (b.aantal + 21 > b.capaciteit) return *fout = 10;
                const int orde = gebed ? 0 : 3;
                const double a = Start(rec), L = rec.d[1];
                int vorig = 2;
                for (int s = 0; s <= 20; ++s) {
                    const double xs = a + L * s / 20;
                    const int t = Sign(Waarde(rec, orde, type, xs, 0.0));
                    if (vorig != 2 && t != vorig) Voeg(xs, 0);
                    vorig = t;
                }
            }
            if (!Voeg(Einde(rec), 0)) return *fout = 10;
        }
        Sorteer();
        b.hoogsteOrde = 0;
    }
    for (int k = b.hoogsteOrde; k <= N; ++k)
        if (!VerwerkOrde(r, nI, type, k, k == N ? doel : 0.0)) return *fout = 10;
    b.hoogsteOrde = std::max(N + 1, b.hoogsteOrde);
    for (int j = 0; j < b.aantal; ++j) {
        const int p = b.index[j] - 1;
        if (!(b.posities[p] > *x - 9.9e-4)) continue;
        if (!CodePast(b.codes[p], soort, N)) continue;
        *x = b.posities[p];
        *gevonden = 1;
        const int code = b.codes[p];
        if (code < -100) *klasse = (-code) / 100;
        return 0;
    }
    return 0;
}

int Rek_NextTablePosition(double* x, int soort, int type, int orde, double doel, const STR_REK_VERLOOP* r, int n,
                          int* index, int* fout) {
    *fout = 0;
    *index = -1;
    const bool buig = type == 2 || type == 3;
    const double b = (buig ? orde < 3 : orde < 2) ? 1e-4 : 1e-9;
    double a;
    if (buig)
        a = orde == 0 ? 0.1 : orde == 1 ? 0.5 : orde == 2 ? 0.01 : 1e-6;
    else
        a = orde <= 1 ? 0.1 : 1e-6;
    int m = 0;
    while (m < n && r[m].staaf != 0) ++m;
    int eerste = 0;
    while (eerste < m && Einde(r[eerste]) + 5e-4 < *x) ++eerste;
    auto waarde = [&](int i, double p) { return Rek_TableValue(r[i], orde, p); };
    double kruising = 1e300, extreem = 1e300;
    int kIndex = -1, eIndex = -1;
    if (soort == REK_ZOEK_DOEL || soort == REK_ZOEK_BEIDE) {
        for (int i = eerste; i < m && kIndex < 0; ++i) {
            const double s = Start(r[i]), L = r[i].d[1];
            const double f = waarde(i, s), h = waarde(i, s + L);
            if (std::fabs(h - f) > b && doel >= std::min(f, h) - b && doel <= std::max(f, h) + b) {
                double off = std::fabs(h - f) > 1e-10 ? (doel - f) * L / (h - f) : 0.0;
                if (off < 0) off = 0.0;
                if (off > L) off = L;
                if (s + off >= *x) {
                    kruising = s + off;
                    kIndex = i;
                    break;
                }
            }
            if (i + 1 < m) {
                const double volgende = waarde(i + 1, Start(r[i + 1]));
                if (std::fabs(volgende - h) > b && doel >= std::min(h, volgende) - b &&
                    doel <= std::max(h, volgende) + b && Start(r[i + 1]) >= *x) {
                    kruising = Start(r[i + 1]);
                    kIndex = i;
                }
            }
        }
    }
    if (soort == REK_ZOEK_EXTREMEN || soort == REK_ZOEK_BEIDE) {
        for (int i = eerste; i + 1 < m && eIndex < 0; ++i) {
            const double s = Start(r[i]), e = s + r[i].d[1];
            const double D = waarde(i, e) - waarde(i, s);
            const double s2 = Start(r[i + 1]);
            const double v2 = waarde(i + 1, s2);
            const double d2 = waarde(i + 1, s2 + r[i + 1].d[1]) - v2;
            const double h = waarde(i, e);
            bool is = (D > b && d2 < -b) || (D < -b && d2 > b) || (D > b && v2 < h - a) || (D < -b && v2 > h + a);
            if (!is && std::fabs(D) <= b && i > 0) {
                // a flat piece between a rise and a fall (or a fall and a rise) marks its end
                const double voor = waarde(i, s) - waarde(i - 1, Start(r[i - 1]));
                is = (voor >= 10 * b && d2 <= -10 * b) || (voor <= -10 * b && d2 >= 10 * b);
            }
            if (is && e >= *x) {
                extreem = e;
                eIndex = i;
            }
        }
    }
    if (kIndex < 0 && eIndex < 0) return *fout = REK_WAARDE_GEEN_POSITIE;
    if (kIndex >= 0 && (eIndex < 0 || kruising <= extreem)) {
        *x = kruising;
        *index = kIndex;
        // a crossing at the end of a piece is read from that piece
        if (kruising < Start(r[kIndex]) - 1e-12) *index = std::max(0, kIndex - 1);
    } else {
        *x = extreem;
        *index = eIndex;
    }
    return 0;
}

namespace {

struct Lid {
    int begin;
    int aantal;
    double start, eind;
};

std::vector<Lid> Leden(const STR_REK_VERLOOP* r, int n) {
    std::vector<Lid> leden;
    int i = 0;
    while (i < n && r[i].staaf != 0) {
        int j = i + 1;
        while (j < n && r[j].staaf == r[i].staaf) ++j;
        leden.push_back({i, j - i, Start(r[i]), Einde(r[j - 1])});
        i = j;
    }
    return leden;
}

bool TypeOrde(int grootheid, int* type, int* orde) {
    if (grootheid >= 0 && grootheid <= 3) {
        *type = 3;
        *orde = grootheid + 1;
    } else if (grootheid == 4 || grootheid == 5) {
        *type = 1;
        *orde = grootheid - 3;
    } else if (grootheid == 14 || grootheid == 15) {
        *type = 4;
        *orde = grootheid - 13;
    } else {
        return false;
    }
    return true;
}

// Values of (type, orde) at x in one member: number of sets, values in v[0..1].
int WaardenBij(const STR_REK_VERLOOP* r, int n, int type, int orde, double x, double v[2]) {
    int vraag[4] = {0, 0, 0, 0};
    vraag[orde - 1] = 1;
    double w[8] = {};
    int gev[2], nSets = 0, fout = 0;
    double xx = x;
    Rek_MemberValuesAt(&xx, 0, type, orde, vraag, gev, 0.0, &nSets, r[0].staaf, 1, 0, 0, r, n, w, &fout);
    for (int s = 0; s < nSets; ++s) v[s] = w[4 * s + orde - 1];
    return nSets;
}

double Grootste(double a, double b) { return std::fabs(b) > std::fabs(a) ? b : a; }

double GrootsteBij(const STR_REK_VERLOOP* r, int n, int type, int orde, double x, bool* gevonden) {
    double v[2] = {0, 0};
    const int s = WaardenBij(r, n, type, orde, x, v);
    *gevonden = s > 0;
    return s == 2 ? Grootste(v[0], v[1]) : v[0];
}

}  // namespace

int Rek_RunJunctionCheck(int soort, int grootheid, double f, double b, double c, double doel, const STR_REK_VERLOOP* r1,
                         int n1, const STR_REK_VERLOOP* r2, int n2, double* x, double* waarde) {
    int type = 0, orde = 0;
    if (!TypeOrde(grootheid, &type, &orde)) return 0;
    double v1[2] = {0, 0}, v2[2] = {0, 0};
    const int s1 = WaardenBij(r1, n1, type, orde, f, v1);
    const int s2 = WaardenBij(r2, n2, type, orde, f, v2);
    if (s1 == 0 || s2 == 0) return 0;
    double lo = 1e300, hi = -1e300, groot = 0.0;
    for (int s = 0; s < s1; ++s) lo = std::min(lo, v1[s]), hi = std::max(hi, v1[s]), groot = Grootste(groot, v1[s]);
    for (int s = 0; s < s2; ++s) lo = std::min(lo, v2[s]), hi = std::max(hi, v2[s]), groot = Grootste(groot, v2[s]);
    auto ja = [&]() {
        *x = f;
        *waarde = groot;
        return 1;
    };
    const bool kruisen = soort == REK_ZOEK_DOEL || soort == REK_ZOEK_BEIDE;
    const bool extremen = soort == REK_ZOEK_EXTREMEN || soort == REK_ZOEK_BEIDE;
    if (kruisen && (grootheid == 0 || grootheid == 1) && hi - lo > 0.01 && doel >= lo - b && doel <= hi + b) return ja();
    if (extremen && orde >= 2) {
        bool g1 = false, g2 = false;
        const double dv = GrootsteBij(r1, n1, type, orde - 1, f - c, &g1);
        const double dn = GrootsteBij(r2, n2, type, orde - 1, f + c, &g2);
        const double grens = grootheid == 3 ? 1e-24 : 1e-10;
        if (g1 && g2 && std::min(dv, dn) * std::max(dv, dn) < grens) return ja();
    }
    if (extremen && (grootheid == 0 || grootheid == 1)) {
        bool g1 = false, g2 = false;
        const double p = GrootsteBij(r1, n1, type, orde, f - 2 * c, &g1);
        const double q = GrootsteBij(r2, n2, type, orde, f + 2 * c, &g2);
        if (g1 && g2) {
            const bool onder = lo < p - 1e-8 && lo < q - 1e-8;
            const bool boven = hi > p + 1e-8 && hi > q + 1e-8;
            if (onder != boven) return ja();
        }
    }
    return 0;
}

int Rek_NextRunPosition(int mode, int grootheid, int n, const STR_REK_VERLOOP* r, double* waarde, double* x, double b,
                        double c, int knoopVlag) {
    int type = 0, orde = 0;
    if (!TypeOrde(grootheid, &type, &orde) || !r || n < 1) return -1;
    const std::vector<Lid> leden = Leden(r, n);
    if (leden.empty()) return -1;
    const bool eerste = *x < 0;
    if (eerste) *x = leden.front().start;
    const double doel = *waarde;
    double xs = *x + ((mode != 0 && !eerste) ? c : 0.0);
    size_t m = 0;
    while (m < leden.size() && leden[m].eind < xs - c / 100) ++m;
    if (m >= leden.size()) return -1;

    if (mode == 0 || eerste) {
        const Lid& l = leden[m];
        bool g = false;
        double v = GrootsteBij(r + l.begin, l.aantal, type, orde, *x, &g);
        if (!g) return -1;
        if (m + 1 < leden.size() && std::fabs(*x - l.eind) <= 0.001) {
            const Lid& volgend = leden[m + 1];
            bool g2 = false;
            const double v2 = GrootsteBij(r + volgend.begin, volgend.aantal, type, orde, *x, &g2);
            if (g2) v = Grootste(v, v2);
        }
        *waarde = v;
        return 0;
    }
    int vraag[4] = {0, 0, 0, 0};
    vraag[orde - 1] = 1;
    for (; m < leden.size(); ++m) {
        const Lid& l = leden[m];
        const bool laatste = m + 1 == leden.size();
        double xx = std::max(xs, l.start);
        double w[8] = {};
        int gev[2], nSets = 0, fout = 0;
        Rek_MemberValuesAt(&xx, mode, type, orde, vraag, gev, doel, &nSets, r[l.begin].staaf, 1, 0, 0, r + l.begin,
                           l.aantal, w, &fout);
        if (fout == REK_WAARDE_GEEN_POSITIE || (fout == 0 && xx > l.eind + 0.001)) {
            xs = l.eind;
            continue;
        }
        if (fout != 0) return -1;
        const Lid* volgend = laatste ? nullptr : &leden[m + 1];
        if (knoopVlag && volgend && std::fabs(l.eind - xx) <= c) {
            double jx = 0, jv = 0;
            if (Rek_RunJunctionCheck(mode, grootheid, l.eind, b, c, doel, r + l.begin, l.aantal, r + volgend->begin,
                                     volgend->aantal, &jx, &jv)) {
                *x = jx;
                if (mode != REK_ZOEK_DOEL) *waarde = jv;
                return 0;
            }
        }
        double v = nSets == 2 ? Grootste(w[orde - 1], w[4 + orde - 1]) : w[orde - 1];
        if (volgend && std::fabs(xx - l.eind) <= 0.001) {
            bool g2 = false;
            const double v2 = GrootsteBij(r + volgend->begin, volgend->aantal, type, orde, xx, &g2);
            if (g2) v = Grootste(v, v2);
        }
        *x = xx;
        if (mode != REK_ZOEK_DOEL) *waarde = v;
        return 0;
    }
    return -1;
}

namespace {
int gKolommen[8];
int gNKolommen = 0;
}  // namespace

int Rek_ComparePairs(const void* a, const void* b) {
    const int* p = static_cast<const int*>(a);
    const int* q = static_cast<const int*>(b);
    if (p[0] != q[0]) return p[0] < q[0] ? -1 : 1;
    if (p[1] != q[1]) return p[1] < q[1] ? -1 : 1;
    return 0;
}

void Rek_SetCompareColumns(const int* kolommen, int n) {
    gNKolommen = std::max(0, std::min(n, 8));
    for (int i = 0; i < gNKolommen; ++i) gKolommen[i] = kolommen[i];
}

int Rek_CompareRows(const void* a, const void* b) {
    const double* p = static_cast<const double*>(a);
    const double* q = static_cast<const double*>(b);
    for (int i = 0; i < gNKolommen; ++i) {
        const int k = gKolommen[i];
        if (p[k] < q[k]) return -1;
        if (p[k] > q[k]) return 1;
    }
    return 0;
}
