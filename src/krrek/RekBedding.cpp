/*
 * Forms the stiffness and fixed-end forces of one member by cutting it into intervals and chaining
 * a beam element per interval onto the two member ends. The cuts come from the load records, the
 * contact zones and the part boundaries; the midpoint of an interval then decides its section,
 * material and bedding modulus. The chain supplies bending only, while the axial terms come from
 * EA / L and from end forces added load by load. The lifted flags are read at the moment of the
 * call, so the result holds only until a zone changes.
 */
#include "RekBedding.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "RekCodes.h"
#include "RekDeelpunten.h"
#include "RekElement.h"

namespace {

// Unless the member itself is shorter, cuts lie at least this far apart, so half an interval
// (about 0.025) exceeds the 0.011 by which the load lookups step inwards.
constexpr double kSamen = 0.04999;
constexpr int kMaxPunten = 100;
constexpr double kOpgelicht = 0.1;  // bedding modulus where the member has lifted off

// Index of the division-point record whose stretch holds x, -1 before the first.
int RecordBij(const STR_REK_STAAFWERK* w, double x) {
    // Keeps the last match, which relies on ascending positions; of two records at one position
    // the later wins.
    int k = -1;
    for (int i = 0; i < w->nDeelpunten; ++i)
        if (w->deelpunten[i].v[0] <= x) k = i;
    return k;
}

// zoek picks the record and x is where its line is evaluated, so a jump can be read from either
// side. With v[0] = 2, v[3] = 5 and v[6] = 1, x = 3 gives 6.
double DwarsLast(const STR_REK_STAAFWERK* w, double x, double zoek) {
    const int k = RecordBij(w, zoek);
    if (k < 0) return 0.0;
    const STR_REK_DEELPUNT& p = w->deelpunten[k];
    return p.v[3] + p.v[6] * (x - p.v[0]);
}

}  // namespace

// The first point to arrive keeps its place: with 2.00 present, 2.03 is dropped silently, so the
// order of the calls decides which position survives.
void Rek_AddIntervalPoint(std::vector<double>& punten, double x) {
    if (static_cast<int>(punten.size()) >= kMaxPunten) return;
    for (double p : punten)
        if (std::fabs(p - x) < kSamen) return;
    punten.insert(std::upper_bound(punten.begin(), punten.end(), x), x);
}

// A zone runs from its own position up to, but not including, the next. The last record only
// closes the stretch before it: its flag is never read, and x at or past it counts as not lifted.
bool Rek_ZoneLifted(const STR_REK_STAAFWERK* w, double x) {
    if (w->nContactzones < 2 || !w->contactzones) return false;
    for (int i = 0; i + 1 < w->nContactzones; ++i)
        if (x >= w->contactzones[i].positie && x < w->contactzones[i + 1].positie) return w->contactzones[i].opgelicht != 0;
    return false;
}

// Divides by w->lengte, which must not be zero. On REK_SINGULIER eind is all zeros and w->K still
// holds its former matrix.
int Rek_BeddedMemberStiffness(const STR_REK_MODEL* model, int staaf, STR_REK_STAAFWERK* w, double eind[6]) {
    std::memset(eind, 0, 6 * sizeof(double));
    const STR_REK_STAAF& s = model->staven[staaf];
    const double L = w->lengte;
    const int d0 = model->deelIndex ? model->deelIndex[staaf] : staaf;
    const int nDelen = s.nDelen > 0 ? s.nDelen : 1;

    // 1. Division points.
    std::vector<double> punten = {0.0, L};
    for (int i = 0; i < w->nDeelpunten; ++i) Rek_AddIntervalPoint(punten, w->deelpunten[i].v[0]);
    for (int i = 0; i < w->nContactzones && w->contactzones; ++i) Rek_AddIntervalPoint(punten, w->contactzones[i].positie);
    std::vector<double> grenzen;  // part boundaries
    double som = 0.0;
    for (int i = 0; i < nDelen; ++i) {
        som += model->staafDelen[d0 + i].lengte;
        grenzen.push_back(som);
        Rek_AddIntervalPoint(punten, som);
    }
    // A boundary belongs to the part after it: with parts of 2 and 3, x = 2 gives the second. Past
    // the last sum, which rounding can leave just below L, the last part serves.
    auto deelBij = [&](double x) {
        for (int i = 0; i < nDelen; ++i)
            if (x < grenzen[i]) return d0 + i;
        return d0 + nDelen - 1;
    };

    const double T1 = w->temperatuur[0], T2 = w->temperatuur[1];
    const bool temperatuur = std::fabs(T1) > 1e-5 || std::fabs(T2) > 1e-5;
    if (temperatuur) w->vrijeVerlenging = 0.0;

    // 2. The intervals chained onto the member ends.
    const int n = static_cast<int>(punten.size()) - 1;
    const double star[6] = {kRekStar, kRekStar, kRekStar, kRekStar, kRekStar, kRekStar};
    const int vrij[4] = {0, 0, 0, 0};
    double eindW[4] = {};
    double K4[16] = {}, V4[4] = {};
    double N1 = 0.0, N2 = 0.0;
    int volgend = 0;  // first division point whose point loads are not taken yet
    for (int i = 0; i < n; ++i) {
        const double x1 = punten[i], x2 = punten[i + 1];
        const double midden = (x1 + x2) / 2;
        // Both ends look up the record inside this interval. With records at 0 and 2, the interval
        // 0 to 2 searches at 1.989 and so ends on the first record's load, not on the one starting
        // at 2.
        const double q1 = DwarsLast(w, x1, x1 + 0.011);
        const double q2 = DwarsLast(w, x2, x2 - 0.011);
        double knoop[4] = {0, 0, 0, 0};
        // volgend only moves forward, so a record's point loads are taken once. A record merged
        // into a nearby cut still lands there: 1.97 merged into 2.00 lies past the midpoint before
        // it and goes to the start of the next interval.
        const int tot = i == n - 1 ? w->nDeelpunten - 1 : RecordBij(w, midden);
        for (; volgend <= tot && volgend < w->nDeelpunten; ++volgend) {
            const STR_REK_DEELPUNT& p = w->deelpunten[volgend];
            const int plaats = (i == n - 1 && p.v[0] > x1 + kSamen) ? 2 : 0;
            knoop[plaats] += p.v[9];
            // The moment changes sign because the chain's rotation runs opposite to the member's;
            // teken, eind[2] and eind[5] make the same change.
            knoop[plaats + 1] -= p.v[11];
        }
        const STR_REK_STAAFDEEL& deel = model->staafDelen[deelBij(midden)];
        const STR_REK_PROFIEL& pr = model->profielen[deel.profiel - 1];
        const STR_REK_MATERIAAL& mat = model->materialen[deel.materiaal - 1];
        const double k = Rek_ZoneLifted(w, midden) ? kOpgelicht : deel.bedding;
        const int rc = Rek_BeamElement(i + 1, n, x2 - x1, pr.A, pr.I, mat.E, pr.afschuif, mat.poisson, q1, q2, knoop,
                                       star, temperatuur ? T1 : 0.0, temperatuur ? T2 : 0.0, pr.h, mat.alpha, eindW,
                                       k, vrij, K4, V4);
        if (rc == REK_SINGULIER) return rc;
        if (temperatuur) {
            double n1, n2, m1, m2, el;
            Rek_TemperatureEndForces(&n1, &n2, &m1, &m2, &el, x2 - x1, T1, T2, mat.E * pr.A, mat.E * pr.I, pr.h,
                                     pr.zwaartepuntIn, mat.alpha);
            // Weighted by the interval's share of the length: intervals of 2 and 3 in a member of
            // 5 count for 0.4 and 0.6. The free elongations simply add up.
            N1 += n1 * (x2 - x1) / L;
            N2 += n2 * (x2 - x1) / L;
            w->vrijeVerlenging += el;
        }
    }

    // 3. The member matrix: axial EA / L, bending from the chain (its theta is +dw/dx).
    std::memset(w->K, 0, sizeof w->K);
    const double ka = w->EA / L;
    w->K[0] = w->K[3 * 6 + 3] = ka;
    w->K[3] = w->K[3 * 6] = -ka;
    // Maps the chain's w1, theta1, w2, theta2 to the member's rows. Only terms coupling a
    // deflection with a rotation change sign: K[8] becomes -K4[1].
    static const int plaats[4] = {1, 2, 4, 5};
    static const double teken[4] = {1, -1, 1, -1};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) w->K[plaats[r] * 6 + plaats[c]] = teken[r] * teken[c] * K4[r * 4 + c];

    // 4. The end loads: axial from temperature and axial loads, transverse and moments from the chain.
    eind[0] = N1;
    eind[3] = N2;
    eind[1] = V4[0];
    eind[4] = V4[2];
    eind[2] = -V4[1];
    eind[5] = -V4[3];
    for (int i = 0; i < w->nDeelpunten; ++i) {
        const STR_REK_DEELPUNT& p = w->deelpunten[i];
        double a1 = 0, a2 = 0;
        if (std::fabs(p.v[7]) > 0) {
            Rek_AxialPointEndForces(&a1, &a2, p.v[7], p.v[0], L, nullptr, nullptr, 0);
            eind[0] += a1;
            eind[3] += a2;
        }
        if (std::fabs(p.v[10]) > 0) {
            Rek_TorsionMomentEndForces(&a1, &a2, p.v[10], p.v[0], L, nullptr, nullptr, 0);
            eind[0] += a1;
            eind[3] += a2;
        }
        // The last record has no stretch after it, so only its point loads count.
        if (i + 1 >= w->nDeelpunten) continue;
        const double l = w->deelpunten[i + 1].v[0] - p.v[0];
        const double rest = L - p.v[0] - l;
        RekLokaleLast q{};
        q.factor = 1.0;
        // a and b are the unloaded lengths on either side: with L = 5 and records at 1 and 3, a =
        // 1, l = 2 and b = 2.
        q.a = p.v[0];
        q.b = rest;
        if (p.v[1] != 0.0 || p.v[4] != 0.0) {
            q.last = 'Q';
            q.richting = 'X';
            q.waarde1 = p.v[1];
            q.waarde2 = p.v[1] + p.v[4] * l;
            Rek_AxialLoadEndForces(&a1, &a2, &q, L, nullptr, 0);
            eind[0] += a1;
            eind[3] += a2;
        }
        if (p.v[13] != 0.0 || p.v[14] != 0.0) {
            q.last = 'W';
            q.waarde1 = p.v[13];
            q.waarde2 = p.v[13] + p.v[14] * l;
            Rek_AxisMomentLoadEndForces(&a1, &a2, &q, L, nullptr, 0);
            eind[0] += a1;
            eind[3] += a2;
        }
    }
    return REK_OK;
}
