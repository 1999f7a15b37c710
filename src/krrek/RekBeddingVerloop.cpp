// Beam on an elastic foundation: the functions of Hetenyi, the bedding record of an interval and
// the bending course of a bedded member.
#include "RekBeddingVerloop.h"

#include <cmath>
#include <cstring>

#include "RekElement.h"

namespace {

// The four functions of the last argument; one evaluation serves the moment, shear, rotation and
// deflection at the same x.
struct Hetenyi {
    // Lambda is never negative, so for x >= 0 this start value matches no argument and the first
    // call evaluates.
    double xi = -1.0;
    double F1 = 0, F2 = 0, F3 = 0, F4 = 0;
    long evaluaties = 0;
};
Hetenyi gHetenyi;

// Holds one argument for all callers, so the returned reference changes with the next call for
// another xi. Differentiating by xi gives F1' = -F4, F2' = 2 F1, F3' = F2 and F4' = 2 F3, from
// which the course functions below follow.
const Hetenyi& Functies(double xi) {
    Hetenyi& h = gHetenyi;
    // Written as a negation so that a NaN, in the argument or left in the cache, leads to a new
    // evaluation.
    if (!(std::fabs(h.xi - xi) <= 1e-10)) {
        const double ch = std::cosh(xi), sh = std::sinh(xi), c = std::cos(xi), s = std::sin(xi);
        h.F1 = ch * c;
        h.F2 = ch * s + sh * c;
        h.F3 = sh * s;
        h.F4 = ch * s - sh * c;
        h.xi = xi;
        ++h.evaluaties;
    }
    return h;
}

double Lambda(const double b[kRekBedding]) { return KREXT_F_LAMBDA(b[6], std::fabs(b[7])); }

}  // namespace

// The fourth root of k / (4 EI): EI = 1 and k = 64 give 2. A zero EI, or a quotient that is zero,
// negative or NaN, gives 0, which the callers treat as no bedding.
double KREXT_F_LAMBDA(double EI, double k) {
    if (!(EI != 0.0)) return 0.0;
    const double v = k / (4 * EI);
    return v > 0.0 ? std::pow(v, 0.25) : 0.0;
}

long Rek_HetenyiEvaluations() { return gHetenyi.evaluaties; }

// Needs no exit for a zero lambda: F1 is then 1 and the others 0, which leaves b[0], the
// deflection at the start.
double Rek_BeddingDeflection(const double b[kRekBedding], double x) {
    const double l = Lambda(b);
    const double xi = l * x;
    const Hetenyi& f = Functies(xi);
    return b[0] * f.F1 + b[1] * f.F2 + b[2] * f.F3 + b[3] * f.F4 + b[4] * (1 - f.F1) + b[5] * (2 * xi - f.F2);
}

// First derivative of the deflection; the leading l comes from xi = l x.
double Rek_BeddingRotation(const double b[kRekBedding], double x) {
    const double l = Lambda(b);
    if (l == 0.0) return 0.0;
    const Hetenyi& f = Functies(l * x);
    return l * (-b[0] * f.F4 + 2 * b[1] * f.F1 + b[2] * f.F2 + 2 * b[3] * f.F3 + b[4] * f.F4 - 2 * b[5] * f.F1 +
                2 * b[5]);
}

// EI times the second derivative of the deflection, with b[6] as EI. The load terms b[4] and b[5]
// must keep the opposite signs to b[0] and b[1].
double Rek_BeddingMoment(const double b[kRekBedding], double x) {
    const double l = Lambda(b);
    if (l == 0.0) return 0.0;
    const Hetenyi& f = Functies(l * x);
    return 2 * l * l * b[6] *
           (-b[0] * f.F3 - b[1] * f.F4 + b[2] * f.F1 + b[3] * f.F2 + b[4] * f.F3 + b[5] * f.F4);
}

double Rek_BeddingShear(const double b[kRekBedding], double x) {
    const double l = Lambda(b);
    if (l == 0.0) return 0.0;
    const Hetenyi& f = Functies(l * x);
    return 2 * l * l * l * b[6] *
           (-b[0] * f.F2 - 2 * b[1] * f.F3 - b[2] * f.F4 + 2 * b[3] * f.F1 + b[4] * f.F2 + 2 * b[5] * f.F3);
}

// Equals |k| times the deflection less the distributed load at x, because |k| b[4] is q0 and |k| 2
// xi b[5] is (q1 - q0) x / L.
double Rek_BeddingReaction(const double b[kRekBedding], double x) {
    const double l = Lambda(b);
    const Hetenyi& f = Functies(l * x);
    return std::fabs(b[7]) * (b[0] * f.F1 + b[1] * f.F2 + b[2] * f.F3 + b[3] * f.F4 - b[4] * f.F1 - b[5] * f.F2);
}

// An antiderivative of the deflection, not the area from 0: at x = 0 it gives -b[3] / l. The area
// of a stretch is the difference of two values.
double Rek_BeddingIntegral(const double b[kRekBedding], double x) {
    const double l = Lambda(b);
    if (l == 0.0) return 0.0;
    const double xi = l * x;
    const Hetenyi& f = Functies(xi);
    return (b[0] * f.F2 / 2 + b[1] * f.F3 + b[2] * f.F4 / 2 - b[3] * f.F1 - b[4] * f.F2 / 2 - b[5] * f.F3 +
            b[4] * xi + b[5] * xi * xi) /
           l;
}

void Rek_BeddingConstants(double V0, double M0, double theta0, double w0, double EI, double k, double q0,
                          double q1, double L, double b[kRekBedding]) {
    const double l = KREXT_F_LAMBDA(EI, std::fabs(k));
    b[0] = w0;
    // With a zero lambda b[1] to b[5] keep what the caller had in them. Otherwise b[4] equals q0 /
    // |k|: EI = 1, k = 4 and q0 = 8 give lambda 1 and b[4] = 2.
    if (l != 0.0) {
        const double l2 = l * l, l3 = l2 * l, l4 = l3 * l, l5 = l4 * l;
        b[1] = theta0 / (2 * l);
        b[2] = M0 / (2 * l2 * EI);
        b[3] = V0 / (4 * l3 * EI);
        b[4] = q0 / (4 * l4 * EI);
        b[5] = L != 0.0 ? (q1 - q0) / (8 * l5 * EI * L) : 0.0;
    }
    b[6] = EI;
    b[7] = -std::fabs(k);
}

namespace {

// d[11] is the b[7] of the record's constants, which Rek_BeddingConstants stores as a negative
// number; the absolute value lets a record be used again.
double Modulus(const STR_REK_VERLOOP& r) { return std::fabs(r.d[11]); }

// The member's end values (w1, theta1, w2, theta2) from the chain of its intervals, each a beam
// element with its own modulus; the prescribed ones are kept. False when the end system cannot
// be solved (the values are then left as they were).
bool EindWaarden(const double* lasten, const STR_REK_VERLOOP* r, int n, const int vast[4], const double start[4],
                 const double eind[4], double waarden[4]) {
    // element order: w1, theta1, w2, theta2
    const int voorgeschreven[4] = {vast[1], vast[0], vast[3], vast[2]};
    const double star[6] = {kRekStar, kRekStar, kRekStar, kRekStar, kRekStar, kRekStar};
    double K[16], V[4];
    for (int i = 0; i < n; ++i) {
        const double* e = lasten + 6 * i;
        // The point loads of an interval act at its start; the given end forces join them at the
        // outer ends of the first and last interval.
        double knoop[4] = {e[1], e[2], 0.0, 0.0};
        if (i == 0) {
            knoop[0] += start[0];
            knoop[1] += start[1];
        }
        if (i == n - 1) {
            knoop[2] += eind[0];
            knoop[3] += eind[1];
        }
        const double k = Modulus(r[i]);
        // EI goes in as the second moment of area with a modulus of elasticity of 1. A bedding
        // below 0.01 is passed as none: 0.005 becomes 0, 0.1 stays.
        const int rc = Rek_BeamElement(i + 1, n, e[5], 0.0, r[i].d[10], 1.0, 1.0, 0.0, e[3], e[4], knoop, star, 0.0,
                                       0.0, 1.0, 0.0, waarden, k >= 0.01 ? k : 0.0, voorgeschreven, K, V);
        if (rc != 0) return false;
    }
    return true;
}

}  // namespace

// start is both input and output: it enters with shear, moment, rotation and deflection at the
// member's start and leaves with those at its end. With n below 1 it is untouched.
void Rek_BeddedCourse(const double* lasten, STR_REK_VERLOOP* records, int n, const int vast[4], double start[4],
                      const double eind[4]) {
    if (n < 1) return;
    if (!vast[0] || !vast[1]) {
        // Deflection comes before rotation here, the reverse of start and eind. If the solution
        // fails, the course goes on from the given start values.
        double waarden[4] = {start[3], start[2], eind[3], eind[2]};
        if (EindWaarden(lasten, records, n, vast, start, eind, waarden)) {
            start[3] = waarden[0];
            start[2] = waarden[1];
        }
    }
    double V = start[0], M = start[1], theta = start[2], w = start[3];
    for (int i = 0; i < n; ++i) {
        const double* e = lasten + 6 * i;
        STR_REK_VERLOOP& r = records[i];
        if (std::fabs(e[1]) > 1e-4) V += e[1];
        if (std::fabs(e[2]) > 1e-4) M -= e[2];
        double b[kRekBedding];
        // Loaded from the record first, since a zero lambda leaves b[1] to b[5] unwritten and they
        // would otherwise be copied back uninitialised.
        std::memcpy(b, &r.d[4], sizeof b);
        Rek_BeddingConstants(V, M, theta, w, r.d[10], Modulus(r), e[3], e[4], e[5], b);
        std::memcpy(&r.d[4], b, sizeof b);
        const double L = e[5];
        // The end values become the start values of the next interval, so the records must be
        // handled in order along the member.
        V = Rek_BeddingShear(b, L);
        M = Rek_BeddingMoment(b, L);
        theta = Rek_BeddingRotation(b, L);
        w = Rek_BeddingDeflection(b, L);
    }
    start[0] = V;
    start[1] = M;
    start[2] = theta;
    start[3] = w;
}
