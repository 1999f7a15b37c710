// Division points of a member and the fixed-end forces of member loads.
#include "RekDeelpunten.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "RekElement.h"
#include "RekOpslag.h"
#include "plat_krlib.h"

namespace {

// Compares without tolerance, so x has to be a position read from the list itself. Rek_SpreadLoad
// looks up its two ends this way at the end, because a later insertion can shift an index found
// earlier.
int Zoek(const STR_REK_STAAFWERK* w, double x) {
    for (int i = 0; i < w->nDeelpunten; ++i)
        if (w->deelpunten[i].v[0] == x) return i;
    return -1;
}

// For such a record Rek_LocalLoadEndForces leaves eind untouched: the load then exists only on the
// division points, or in temperatuur when it is a temperature load.
bool ZonderEindkrachten(const STR_REK_STAAFWERK* w) {
    return (w->vlaggen & (REK_WERK_BEDDING | REK_WERK_MEERDELIG)) != 0;
}

// A point load or moment onto the division point at a.
void OpPunt(STR_REK_STAAFWERK* w, double a, int plaats, double waarde) {
    // Without a work record the caller still gets its end forces; only the writing onto the points
    // drops out.
    if (!w) return;
    // The answered point need not lie exactly at a, because a nearby point is reused. Values are
    // summed, so several loads can share one point.
    const int i = Rek_AddDivisionPoint(w, a, 0, 0.1);
    if (i >= 0) w->deelpunten[i].v[plaats] += waarde;
}

// A distributed load onto the stretch of division points it covers.
void Spreid(STR_REK_STAAFWERK* w, RekLokaleLast* last, double L, int plaats, int helling) {
    if (!w) return;
    int eerste = 0, laatste = 0;
    // This call can move the ends and rescale the values in *last, so the length and slope below
    // are taken only after it.
    if (!Rek_SpreadLoad(w, last, 1.0, L, 0, &eerste, &laatste)) return;
    const double lengte = L - last->b - last->a;
    const double g = lengte != 0.0 ? (last->waarde2 - last->waarde1) / lengte * last->factor : 0.0;
    // A point describes the stretch that starts at it, so the end point gets nothing. With L = 4,
    // a = b = 1, values 10 and 20 and factor 1, the slope is 5: the point at 1 receives 10, a
    // point at 2 receives 15, and the point at 3 is skipped.
    for (int i = eerste; i < laatste; ++i) {
        STR_REK_DEELPUNT& p = w->deelpunten[i];
        p.v[plaats] += (p.v[0] - last->a) * g + last->waarde1 * last->factor;
        p.v[helling] += g;
    }
}

}  // namespace

// Keeps the list sorted by position, with the first point at 0 and the last at L. An insertion
// moves the points behind it up one place and may move the whole block, so a caller must not hold
// on to older indexes or pointers.
int Rek_AddDivisionPoint(STR_REK_STAAFWERK* w, double x, int /*tweedeSet*/, double t) {
    const double L = w->lengte;
    // The smallest spacing d is t, but at most a tenth of the member and at least 0.002. For L = 5
    // and t = 0.1, d is 0.1 and e is 0.05, so x = 0.04 becomes 0 and x = 4.96 becomes 5.
    const double d = std::max(0.002, std::min(t, L / 10));
    const double e = d / 2;
    if (x <= e) x = 0.0;
    if (x >= L - e) x = L;

    auto groei = [&](int n) {
        // a pass keeps the storage of the last one: it grows only past what it holds
        if (w->deelpunten && krlib::BlockSize(w->deelpunten) >= sizeof(STR_REK_DEELPUNT) * static_cast<size_t>(n))
            return true;
        void* p = KRLIB_realloc("STR_REK_DEELPUNT", w->deelpunten, n, sizeof(STR_REK_DEELPUNT), __FILE__, __LINE__);
        if (!p) {
            KRLIB_Free("STR_REK_DEELPUNT", &w->deelpunten, sizeof(STR_REK_DEELPUNT), __FILE__, __LINE__);
            // With the count at zero, loops over the points do nothing after a failed growth.
            w->nDeelpunten = 0;
            Rek_OutOfMemoryStop();
            return false;
        }
        w->deelpunten = static_cast<STR_REK_DEELPUNT*>(p);
        return true;
    };

    if (w->nDeelpunten == 0) {
        if (!groei(2)) return -1;
        STR_REK_DEELPUNT* p = w->deelpunten;
        p[0] = STR_REK_DEELPUNT{};
        p[1] = STR_REK_DEELPUNT{};
        // Section and foundation belong to the stretch that starts at a point, so the first point
        // receives them and the one at L stays without.
        p[0].materiaal = w->materiaal;
        p[0].profiel = w->profiel;
        p[0].bedding = w->bedding;
        p[0].zijden = w->beddingSoort;
        p[1].v[0] = L;
        w->nDeelpunten = 2;
    }
    int k = 0;
    while (k < w->nDeelpunten && !(w->deelpunten[k].v[0] > x - e)) ++k;
    // A point within about e of x is reused: with e = 0.05 and a point at 2.00, a request for 2.03
    // answers that point.
    if (k < w->nDeelpunten && w->deelpunten[k].v[0] < x + 1.002 * e) return k;

    const double p = k > 0 ? w->deelpunten[k - 1].v[0] : 0.0;
    const double n = k < w->nDeelpunten ? w->deelpunten[k].v[0] : L;
    const double m = (p + n) / 2;
    // A new point that would fall too close to a neighbour is pushed away to distance d, but not
    // past the middle of the gap. With d = 0.1 and a neighbour at 2.00, x = 2.07 becomes 2.10.
    if (p + d / 10 < x && x < p + d)
        x = std::min(p + d, m);
    else if (n - d < x && x < n - d / 10)
        x = std::max(n - d, m);

    if (!groei(w->nDeelpunten + 1)) return -1;
    // Fetched only after the growth, since the reallocation may have moved the block.
    STR_REK_DEELPUNT* pt = w->deelpunten;
    std::memmove(pt + k + 1, pt + k, sizeof(STR_REK_DEELPUNT) * static_cast<size_t>(w->nDeelpunten - k));
    ++w->nDeelpunten;
    STR_REK_DEELPUNT& nieuw = pt[k];
    nieuw = STR_REK_DEELPUNT{};
    nieuw.v[0] = x;
    // Splitting a stretch must not change the loads already on it: the new point takes over
    // section, foundation and slopes, and the load values are carried on to x. A value of 10 with
    // slope 2 becomes 13 at a distance of 1.5.
    if (k > 0) {
        const STR_REK_DEELPUNT& v = pt[k - 1];
        nieuw.materiaal = v.materiaal;
        nieuw.profiel = v.profiel;
        nieuw.bedding = v.bedding;
        nieuw.zijden = v.zijden;
        const double dx = x - v.v[0];
        for (int r = 1; r <= 3; ++r) {
            nieuw.v[r] = v.v[r] + dx * v.v[r + 3];
            nieuw.v[r + 3] = v.v[r + 3];
        }
        // Slots 7 to 12 stay zero on the new point; copying them would count a point load or
        // moment of the left neighbour twice.
        nieuw.v[13] = v.v[13] + dx * v.v[14];
        nieuw.v[14] = v.v[14];
    }
    return k;
}

// Makes both ends of the load into division points and, where those ended up elsewhere, adapts
// *last to the stretch really covered. The caller has to go on with the changed *last.
int Rek_SpreadLoad(STR_REK_STAAFWERK* w, RekLokaleLast* last, double projectie, double L, int /*tweedeSet*/,
                   int* eerste, int* laatste) {
    double s = 0.0, f = L;
    // The distances a and b are measured on the projection and are converted to lengths along the
    // member. When hardly any projection is left, the load covers the whole member.
    if (projectie > 1e-5) {
        s = last->a / projectie;
        f = L - last->b / projectie;
    }
    const int is = Rek_AddDivisionPoint(w, s, 0, 0.1);
    // Positions are kept rather than indexes, because the insertions that follow can shift the
    // indexes.
    double ps = is >= 0 ? w->deelpunten[is].v[0] : 0.0;
    const int ie = is >= 0 ? Rek_AddDivisionPoint(w, f, 0, 0.1) : -1;
    double pf = ie >= 0 ? w->deelpunten[ie].v[0] : 0.0;
    const double r = std::max(0.002, std::min(0.1, L / 10));
    if (is < 0 || ie < 0 || std::fabs(f - s) < 1e-10) return 0;
    if (std::fabs(pf - ps) < r / 100) {
        // Both ends fell on one point: a stretch of width r beside it, on the side of the load.
        const bool eersteHelft = (s + f) / 2 < L / 2;
        // The stretch extends towards the middle of the member, so it cannot run past an end. For
        // L = 5 and a load from 2.00 to 2.03, both ends fall on the point at 2.00 and the stretch
        // becomes 2.00 to 2.10.
        const double x1 = eersteHelft ? s : f - r;
        const double x2 = eersteHelft ? s + r : f;
        const int i1 = Rek_AddDivisionPoint(w, x1, 0, 0.1);
        if (i1 < 0) return 0;
        ps = w->deelpunten[i1].v[0];
        const int i2 = Rek_AddDivisionPoint(w, x2, 0, 0.1);
        if (i2 < 0) return 0;
        pf = w->deelpunten[i2].v[0];
        if (!(ps < pf) || pf - ps < r / 100) return 0;
    }
    const double D = f - s;
    const double l = pf - ps;
    auto resultante = [&](double lengte) {
        return (last->waarde1 + (last->waarde2 - last->waarde1) * last->factor / 2) * lengte * last->factor;
    };
    const double RD = resultante(D);
    if (std::fabs(RD) < 1e-10) return 0;
    const double Rl = resultante(l);
    // Keeps the total load equal when the stretch has changed length. A uniform 10 over 0.03 that
    // is spread over 0.1 becomes 3, which is 0.3 in total both times.
    if (std::fabs(Rl) > 1e-10 && std::fabs(std::fabs(Rl / RD) - 1) > 1e-4) {
        last->waarde1 *= RD / Rl;
        last->waarde2 *= RD / Rl;
        last->a = projectie * ps;
        last->b = (L - pf) * projectie;
    }
    *eerste = Zoek(w, ps);
    *laatste = Zoek(w, pf);
    return (*eerste >= 0 && *laatste >= 0) ? 1 : 0;
}

void Rek_AxialPointEndForces(double* N1, double* N2, double P, double a, double L, STR_REK_STAAFWERK* w,
                             const RekLokaleLast* last, int punten) {
    *N1 = P * (L - a) / L;
    *N2 = P * a / L;
    // The factor goes only into the work record; the end forces answered here are those of the
    // unfactored load. The other load kinds keep to the same division.
    if (punten && last) OpPunt(w, a, 7, P * last->factor);
}

void Rek_TorsionMomentEndForces(double* T1, double* T2, double M, double a, double L, STR_REK_STAAFWERK* w,
                                const RekLokaleLast* last, int punten) {
    *T1 = M * (L - a) / L;
    *T2 = M * a / L;
    if (punten && last) OpPunt(w, a, 10, M * last->factor);
}

void Rek_PointEndForces(double* V1, double* V2, double* M1, double* M2, double P, double a, double L, double EI,
                        double p, STR_REK_STAAFWERK* w, const RekLokaleLast* last) {
    // A load practically on a node gets exactly zero moments and goes to that node in full.
    if (std::fabs(a) < 1e-5) a = 0.0;
    if (std::fabs(a - L) < 1e-5) a = L;
    const double b = L - a;
    const double t1 = P * a * b * (b + L) / (6 * L * EI);
    const double t2 = -P * a * b * (a + L) / (6 * L * EI);
    const double c = 2 * EI / ((2 * p + 1) * L);
    *M1 = ((p + 2) * t1 + (1 - p) * t2) * c;
    *M2 = ((p + 2) * t2 + (1 - p) * t1) * c;
    *V1 = b * P / L + (*M1 + *M2) / L;
    *V2 = a * P / L - (*M1 + *M2) / L;
    if (last) OpPunt(w, a, 9, P * last->factor);
}

// Same method as Rek_PointEndForces, with the end rotations of a moment. M = 8 in the middle of L
// = 4 gives M1 = M2 = -2, V1 = -3 and V2 = 3 for p = 0; the shears cancel because no transverse
// load acts.
void Rek_MomentEndForces(double* V1, double* V2, double* M1, double* M2, double M, double a, double L, double EI,
                         double p, STR_REK_STAAFWERK* w, const RekLokaleLast* last) {
    const double b = L - a;
    const double t1 = -M * (L * L - 3 * b * b) / (6 * L * EI);
    const double t2 = -M * (L * L - 3 * a * a) / (6 * L * EI);
    const double c = 2 * EI / ((2 * p + 1) * L);
    *M1 = ((p + 2) * t1 + (1 - p) * t2) * c;
    *M2 = ((p + 2) * t2 + (1 - p) * t1) * c;
    *V1 = (*M1 - M + *M2) / L;
    *V2 = (M - *M1 - *M2) / L;
    if (last) OpPunt(w, a, 11, M * last->factor);
}

void Rek_AxialLoadEndForces(double* N1, double* N2, RekLokaleLast* last, double L, STR_REK_STAAFWERK* w, int punten) {
    // The reactions come first, from the load as given, because Spreid can change the positions
    // and values in *last.
    Rek_TrapezoidReactions(N1, N2, L, last->waarde1, last->waarde2, last->a, last->b);
    if (punten) Spreid(w, last, L, 1, 4);
}

void Rek_AxisMomentLoadEndForces(double* T1, double* T2, RekLokaleLast* last, double L, STR_REK_STAAFWERK* w,
                                 int punten) {
    Rek_ResultantReactions(T1, T2, L, last->waarde1, last->waarde2, last->a, last->b);
    if (punten) Spreid(w, last, L, 13, 14);
}

void Rek_TransverseLoadEndForces(double* V1, double* V2, double* M1, double* M2, RekLokaleLast* last, double L,
                                 double EI, double p, STR_REK_STAAFWERK* w, int punten) {
    // Has to precede Spreid, so that the end forces belong to the true load and not to the stretch
    // fitted to the division points.
    Rek_TrapezoidEndForces(V1, V2, M1, M2, L, last->waarde1, last->waarde2, last->a, last->b, p, EI);
    if (punten) Spreid(w, last, L, 3, 6);
}

void Rek_LocalLoadEndForces(double eind[12], const RekLokaleLast& lastIn, double L, const RekDoorsnede& d,
                            STR_REK_STAAFWERK* w) {
    // A working copy, since spreading a distributed load changes it and the caller's load must
    // stay as it was.
    RekLokaleLast last = lastIn;
    const double EA = d.E * d.A;
    const double EI1 = d.E * d.I1;
    const double EI2 = d.E * d.I2;
    // This is half the usual shear ratio 12EI/(G As L²), with G = E / (2(1 + nu)); the end force
    // formulas expect that half. p1 goes with I2 (loads in y) and p2 with I1 (loads in z).
    const double p1 = d.As1 > 1e8 ? 0.0 : 12 * (1 + d.nu) * d.I2 / (d.As1 * L * L);
    const double p2 = d.As2 > 1e8 ? 0.0 : 12 * (1 + d.nu) * d.I1 / (d.As2 * L * L);
    const bool eindkrachten = !(w && ZonderEindkrachten(w));
    double s1 = 0, s2 = 0, m1 = 0, m2 = 0;
    // Adds the transverse pair as a load across y (slots 1, 7 and 5, 11) or z (2, 8 and -4, -10).
    auto dwars = [&](char richting, double V1, double V2, double M1, double M2) {
        if (!eindkrachten) return;
        if (richting == 'Y') {
            eind[1] += V1;
            eind[7] += V2;
            eind[5] += M1;
            eind[11] += M2;
        } else {
            eind[2] += V1;
            eind[8] += V2;
            eind[4] -= M1;
            eind[10] -= M2;
        }
    };
    auto axiaal = [&](double A1, double A2) {
        if (!eindkrachten) return;
        eind[0] += A1;
        eind[6] += A2;
    };
    switch (last.last) {
        case 'P':
            if (last.richting == 'X') {
                Rek_AxialPointEndForces(&s1, &s2, last.waarde1, last.a, L, w, &last, 1);
                axiaal(s1, s2);
            } else {
                const bool y = last.richting == 'Y';
                Rek_PointEndForces(&s1, &s2, &m1, &m2, last.waarde1, last.a, L, y ? EI2 : EI1, y ? p1 : p2, w, &last);
                dwars(last.richting, s1, s2, m1, m2);
            }
            break;
        case 'M':
            if (last.richting == 'X') {
                Rek_TorsionMomentEndForces(&s1, &s2, last.waarde1, last.a, L, w, &last, 1);
                axiaal(s1, s2);
            } else if (last.richting == 'Y') {
                Rek_MomentEndForces(&s1, &s2, &m1, &m2, last.waarde1, last.a, L, EI1, p2, w, &last);
                if (eindkrachten) {
                    // Bending in the x-z plane has the opposite sense to that in x-y. For a moment
                    // load the shears change sign here; for transverse loads dwars changes the
                    // sign of the moments instead.
                    eind[2] -= s1;
                    eind[8] -= s2;
                    eind[4] += m1;
                    eind[10] += m2;
                }
            } else {
                Rek_MomentEndForces(&s1, &s2, &m1, &m2, last.waarde1, last.a, L, EI2, p1, w, &last);
                if (eindkrachten) {
                    eind[1] += s1;
                    eind[7] += s2;
                    eind[5] += m1;
                    eind[11] += m2;
                }
            }
            break;
        case 'Q':
            if (last.richting == 'X') {
                Rek_AxialLoadEndForces(&s1, &s2, &last, L, w, 1);
                axiaal(s1, s2);
            } else {
                const bool y = last.richting == 'Y';
                Rek_TransverseLoadEndForces(&s1, &s2, &m1, &m2, &last, L, y ? EI2 : EI1, y ? p1 : p2, w, 1);
                dwars(last.richting, s1, s2, m1, m2);
            }
            break;
        case 'W':
            Rek_AxisMomentLoadEndForces(&s1, &s2, &last, L, w, 1);
            axiaal(s1, s2);
            break;
        case 'T': {
            // Only the factored temperatures are summed in the record; no end forces or free
            // elongation are formed for such a member.
            if (w && ZonderEindkrachten(w)) {
                w->temperatuur[0] += last.waarde1 * last.factor;
                w->temperatuur[1] += last.waarde2 * last.factor;
                break;
            }
            const bool y = last.richting == 'Y';
            double vrij = 0;
            Rek_TemperatureEndForces(&s1, &s2, &m1, &m2, &vrij, L, last.waarde1, last.waarde2, EA, y ? EI2 : EI1, d.h,
                                     d.zwaartepunt, d.alpha);
            if (w) w->vrijeVerlenging += vrij * last.factor;
            axiaal(s1, s2);
            // the moments as those of a point load in the same direction
            if (eindkrachten) {
                if (y) {
                    eind[5] += m1;
                    eind[11] += m2;
                } else {
                    eind[4] -= m1;
                    eind[10] -= m2;
                }
            }
            break;
        }
        default:
            break;
    }
}

void Rek_MemberLoadEndForces(double eind[12], const double begin3[3], const double eind3[3], const RekLokaleLast& last,
                             const RekDoorsnede& doorsnede, STR_REK_STAAFWERK* w, int /*segment*/) {
    std::memset(eind, 0, 12 * sizeof(double));
    // eind has already been zeroed, so a negligible load answers twelve zeros.
    if (std::fabs(last.waarde1) < 1e-5 && std::fabs(last.waarde2) < 1e-5) return;
    const double dx = eind3[0] - begin3[0], dy = eind3[1] - begin3[1], dz = eind3[2] - begin3[2];
    const double L = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (!(L > 0.0)) return;
    if (last.stelsel == 'L') {
        Rek_LocalLoadEndForces(eind, last, L, doorsnede, w);
        return;
    }
    RekLokaleLast l = last;
    double proj = 1.0;
    // The projected point loads (PXP, PZP and the other codes ending in P) take their place on
    // the projection as the member courses do, not along the member.
    if (last.stelsel == 'G' || last.stelsel == 'P') {
        switch (last.richting) {
            case 'X': proj = std::sqrt(dy * dy + dz * dz) / L; break;
            case 'Y': proj = std::sqrt(dx * dx + dz * dz) / L; break;
            default: proj = std::sqrt(dx * dx + dy * dy) / L; break;
        }
        // For a member with dx = 3 and dz = 4, a load in Z has proj = 0.6: a distance of 1.2 on
        // the projection is 2.0 along the member.
        l.a = proj > 1e-5 ? last.a / proj : 0.0;
        l.b = proj > 1e-5 ? last.b / proj : 0.0;
        if (last.last == 'Q') {
            // Only a distributed load is given per unit of projection. With proj = 0.6 a value of
            // 10 becomes 6 per unit of member length, so the total stays the same; a point load
            // keeps its value.
            l.waarde1 *= proj;
            l.waarde2 *= proj;
        }
    }
    // Member axes in global coordinates (the plane of x and z): along, across the plane, across.
    const double ax[3] = {dx / L, dy / L, dz / L};
    const double ay[3] = {0, 1, 0};
    const double az[3] = {-dz / L, 0, dx / L};
    const int k = last.richting == 'X' ? 0 : last.richting == 'Y' ? 1 : 2;
    const double* assen[3] = {ax, ay, az};
    static const char kRichting[3] = {'X', 'Y', 'Z'};
    for (int i = 0; i < 3; ++i) {
        // Splits the global load over the member axes. For the same 3-4-5 member a Z load of 10
        // gives 8 along the member, nothing across the plane and 6 across the member.
        const double c1 = l.waarde1 * assen[i][k];
        const double c2 = l.waarde2 * assen[i][k];
        if (!(std::fabs(c1) + std::fabs(c2) > 0.001)) continue;
        RekLokaleLast lok = l;
        lok.richting = kRichting[i];
        lok.stelsel = 'L';
        lok.waarde1 = c1;
        lok.waarde2 = c2;
        if (lok.last == 'M') lok.b = L - lok.a;
        Rek_LocalLoadEndForces(eind, lok, L, doorsnede, w);
    }
}
