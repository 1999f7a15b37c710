/*
 * Solves a beam of one to three spans with the three-moment equations and reduces each span to one
 * field moment and one deflection. Overspanningen_Bereken converts to m and kN, finds the support
 * moments, has Overspanning_Veld work out each span from its own load and two end moments, and
 * converts back. A moment is positive when it bends the span as a positive load does. The
 * deflection extremes are roots of the slope polynomial, which is what the quadratic and cubic
 * solvers serve. The Belasting functions stand apart and build the loads per span that a caller
 * passes in.
 */
#include "Overspanningen.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kPi = 3.14159265f;

float MomentOp(float q, float MA, float VA, float x) { return MA + VA * x - q * x * x / 2.0f; }

double Kubisch(double a, double b, double c, double d, double x) { return ((a * x + b) * x + c) * x + d; }

// Bisection of a bracket with a sign change, to the tolerance or to the precision of a double.
double Halveer(double a, double b, double c, double d, double tol, double lo, double hi) {
    // The values at lo and hi must differ in sign. flo moves along with lo, so the half that is
    // kept still holds the sign change.
    double flo = Kubisch(a, b, c, d, lo);
    for (int i = 0; i < 200; ++i) {
        const double mid = 0.5 * (lo + hi);
        const double fm = Kubisch(a, b, c, d, mid);
        // tol limits the function value, not the distance to the root. Once mid equals lo or hi
        // there is no double between them and further halving gains nothing.
        if (std::fabs(fm) < tol * 1e-6 || mid == lo || mid == hi) return mid;
        if ((fm < 0.0) == (flo < 0.0)) {
            lo = mid;
            flo = fm;
        } else {
            hi = mid;
        }
    }
    return 0.5 * (lo + hi);
}

}  // namespace

int32_t Vierkantsvergelijking(double a, double b, double c, double* x1, double* x2) {
    // The thresholds are absolute. Below 1e-5 the leading coefficient counts as zero, the equation
    // becomes linear and both outputs receive its single root.
    if (std::fabs(a) < 1e-5) {
        if (std::fabs(b) < 1e-5) {
            *x1 = *x2 = 0.0;
            return 2;
        }
        *x1 = *x2 = -c / b;
        return 0;
    }
    // x1 takes the plus sign, which makes it the smaller root when a is negative: -x2 + 4 gives x1
    // = -2 and x2 = 2. Callers that need an order sort the pair themselves.
    const double D = b * b - 4.0 * a * c;
    if (D < 0.0) {
        *x1 = -b / (2.0 * a);
        *x2 = std::sqrt(-D) / (2.0 * a);
        return 1;
    }
    *x1 = (-b + std::sqrt(D)) / (2.0 * a);
    *x2 = (-b - std::sqrt(D)) / (2.0 * a);
    return 0;
}

// Every real root, by bisection between the stationary points (the monotone pieces of the cubic),
// in place of a stepwise search from the inflection point: the same real roots.
int32_t Derdegraadsvergelijking(double a, double b, double c, double d, double tol, double* x) {
    int32_t n = 0;
    if (std::fabs(d) < tol) {
        // x = 0 is a root; the other two from the quadratic (x = 0 not added).
        double r1, r2;
        const int32_t s = Vierkantsvergelijking(a, b, c, &r1, &r2);
        // The count leaves out the root x = 0, so it is 0 when the quadratic has no real roots.
        // Overspanning_Doorbuiging starts its array at zeros and so keeps that position.
        if (s != 0) return 0;
        x[n++] = r1;
        if (std::fabs(r1) < 1e-6) return 1;
        x[n++] = r2;
        if (x[0] > x[1]) std::swap(x[0], x[1]);
        return n;
    }
    if (std::fabs(a) <= 1e-10) {
        double r1, r2;
        const int32_t s = Vierkantsvergelijking(b, c, d, &r1, &r2);
        if (s == 2 || s == 1) return 0;
        x[n++] = std::min(r1, r2);
        if (std::fabs(r1 - r2) >= 1e-6) x[n++] = std::max(r1, r2);
        return n;
    }
    // Bound of the roots (Cauchy) and the stationary points between.
    const double grens = 1.0 + std::max({std::fabs(b / a), std::fabs(c / a), std::fabs(d / a)});
    double punten[4];
    int np = 0;
    punten[np++] = -grens;
    double s1, s2;
    if (Vierkantsvergelijking(3.0 * a, 2.0 * b, c, &s1, &s2) == 0) {
        const double lo = std::min(s1, s2), hi = std::max(s1, s2);
        if (lo > -grens && lo < grens) punten[np++] = lo;
        if (hi > -grens && hi < grens && hi > lo) punten[np++] = hi;
    }
    punten[np++] = grens;
    for (int i = 0; i + 1 < np && n < 3; ++i) {
        const double fa = Kubisch(a, b, c, d, punten[i]), fb = Kubisch(a, b, c, d, punten[i + 1]);
        double r;
        if (fa == 0.0) r = punten[i];
        else if ((fa < 0.0) == (fb < 0.0)) {
            // A stationary point touching the axis is a double root.
            if (i + 1 < np - 1 && std::fabs(fb) < tol * 1e-6) r = punten[i + 1];
            else continue;
        } else {
            r = Halveer(a, b, c, d, tol, punten[i], punten[i + 1]);
        }
        // The pieces run from left to right, so comparing with the last root is enough to drop one
        // found again at a shared end point.
        if (n == 0 || std::fabs(r - x[n - 1]) >= 1e-6) x[n++] = r;
    }
    return n;
}

// Solves MA + VA x - q x2 / 2 = 0. A point that does not exist or falls outside the span keeps its
// default, 0 for x1 and L for x2.
void Overspanning_Momentnulpunten(float q, float L, float MA, float MB, float VA, float* x1, float* x2) {
    *x1 = 0.0f;
    *x2 = L;
    if (std::fabs(q) > 1e-5f) {
        double r1, r2;
        if (Vierkantsvergelijking(-q / 2.0, VA, MA, &r1, &r2) == 1) return;
        if (r1 > r2) std::swap(r1, r2);
        *x1 = r1 < 0.0 || r1 > L ? 0.0f : static_cast<float>(r1);
        *x2 = r2 < 0.0 || r2 > L ? L : static_cast<float>(r2);
    } else if (std::fabs(MA - MB) > 1e-10f) {
        // Without load the moment line is straight and has one zero at most: MA = -6, MB = 3 and L
        // = 3 give x = 2.
        const float x = L * MA / (MA - MB);
        *x1 = x > 0.0f && x < L ? x : 0.0f;
    }
}

void Overspanning_MaxVeldmoment(float q, float L, float MA, float MB, float VA, float* x, float* M) {
    if (std::fabs(q) > 0.001f) {
        // This is VA / q, the point of zero shear. With q = 10, L = 4, MA = 0 and MB = -20 it lies
        // at 1.5, where the moment is 11.25. If it falls outside the span, the larger end moment
        // is the answer.
        const float x0 = L / 2.0f - MA / (q * L) + MB / (q * L);
        if (x0 >= 0.0f && x0 <= L) {
            *x = x0;
            *M = MomentOp(q, MA, VA, x0);
            return;
        }
    }
    if (std::fabs(MA) > std::fabs(MB)) {
        *x = 0.0f;
        *M = MA;
    } else {
        *x = L;
        *M = MB;
    }
}

void Overspanning_Doorbuiging(float q, float L, float MA, float MB, float VA, float EI, float* xs, float* ws) {
    for (int i = 0; i < 3; ++i) xs[i] = ws[i] = 0.0f;
    // Integrating the moment twice gives the deflection. C1 is the constant that makes it zero at
    // x = L; at x = 0 it is zero already.
    const float C1 = -q * L * L * L / 24.0f - (MA / 3.0f + MB / 6.0f) * L;
    const float k3 = q * L / 12.0f - MA / (6.0f * L) + MB / (6.0f * L);
    double r[3] = {0.0, 0.0, 0.0};
    // The cubic is the slope, so its roots are the extremes of the deflection. Entries it does not
    // fill stay 0.
    Derdegraadsvergelijking(-q / 6.0, VA / 2.0, MA, C1, 1e-4, r);
    float pos[3], w[3];
    for (int i = 0; i < 3; ++i) {
        // Roots outside the span move to x = 0, where the deflection is 0. After sorting they come
        // first, so the tests below can tell from pos how many real extremes there are.
        const float x = r[i] < 0.0 || r[i] > L ? 0.0f : static_cast<float>(r[i]);
        pos[i] = x;
        w[i] = -(k3 * x * x * x - q / 24.0f * x * x * x * x + MA / 2.0f * x * x + C1 * x) / EI;
    }
    // Sorted by position.
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 3; ++j)
            if (pos[j] < pos[i]) {
                std::swap(pos[i], pos[j]);
                std::swap(w[i], w[j]);
            }
    const auto zet = [&](int slot, int i) {
        xs[slot] = pos[i];
        ws[slot] = w[i] * 1000.0f;
    };
    if (pos[0] > 0.001f) {
        zet(0, 0);
        zet(1, 1);
        zet(2, 2);
    } else if (pos[1] > 0.001f) {
        zet(pos[1] < 0.45f * L ? 0 : 1, 1);
        zet(pos[2] > 0.55f * L ? 2 : 1, 2);
    } else if (pos[2] > 0.001f) {
        zet(1, 2);
    }
}

OverspanningVeld Overspanning_Veld(float q, float L, float MA, float MB, float EI) {
    OverspanningVeld v{};
    // The end moments shift load from one support to the other; VA + VB stays q L.
    v.VA = q * L / 2.0f + (MB - MA) / L;
    Overspanning_Momentnulpunten(q, L, MA, MB, v.VA, &v.nulpunt[0], &v.nulpunt[1]);
    if (std::fabs(EI) > 0.001f) Overspanning_Doorbuiging(q, L, MA, MB, v.VA, EI, v.xDoorbuiging, v.doorbuiging);
    Overspanning_MaxVeldmoment(q, L, MA, MB, v.VA, &v.xMax, &v.mMax);
    v.VB = q * L / 2.0f - MB / L + MA / L;
    return v;
}

void Overspanningen_Twee(const float* L, const float* q, float EI, float* M, OverspanningVeld* veld) {
    M[0] = M[2] = 0.0f;
    // Two equal spans with equal load give the familiar -q L2 / 8: q = 8 and L = 2 make -4.
    M[1] = (q[1] * L[1] * L[1] * L[1] + q[0] * L[0] * L[0] * L[0]) / ((L[0] + L[1]) * -8.0f);
    for (int i = 0; i < 2; ++i) veld[i] = Overspanning_Veld(q[i], L[i], M[i], M[i + 1], EI);
}

void Overspanningen_Drie(const float* L, const float* q, float EI, float* M, OverspanningVeld* veld) {
    const float d = (q[0] * L[0] * L[0] * L[0] + q[1] * L[1] * L[1] * L[1]) / (8.0f * (L[0] + L[1]));
    const float e = (q[2] * L[2] * L[2] * L[2] + q[1] * L[1] * L[1] * L[1]) / (8.0f * (L[1] + L[2]));
    const float a = L[1] / (2.0f * (L[0] + L[1]));
    const float b = L[1] / (2.0f * (L[1] + L[2]));
    M[0] = M[3] = 0.0f;
    // Solves M1 + a M2 = -d and b M1 + M2 = -e. For positive spans a and b stay below 0.5, so the
    // denominator cannot reach zero. Equal spans and loads give -0.1 q L2 at both supports.
    M[2] = (e - b * d) / (b * a - 1.0f);
    M[1] = (d - e * a) / (b * a - 1.0f);
    for (int i = 0; i < 3; ++i) veld[i] = Overspanning_Veld(q[i], L[i], M[i], M[i + 1], EI);
}

void Overspanningen_Bereken(int32_t n, float* spans, const float* q, float EI, float* steunMoment, float* veldMoment,
                            float* doorbuiging) {
    // All four and three entries are written whatever n is, so the caller's arrays must have that
    // full length.
    for (int i = 0; i < 4; ++i) steunMoment[i] = 0.0f;
    for (int i = 0; i < 3; ++i) veldMoment[i] = doorbuiging[i] = 0.0f;
    if (n < 1 || n > 3) return;
    float opslag[3];
    for (int i = 0; i < n; ++i) {
        // The original values are kept because multiplying by 1000 again could return a slightly
        // different float.
        opslag[i] = spans[i];
        spans[i] /= 1000.0f;
    }
    // From N.mm2 to kN.m2, a factor 1e-9: 2.1e12 becomes 2100. The loads need no conversion, since
    // N/mm equals kN/m.
    const float ei = EI * 1000.0f / 1e12f;
    OverspanningVeld veld[3] = {};
    if (n == 1) veld[0] = Overspanning_Veld(q[0], spans[0], 0.0f, 0.0f, ei);
    else if (n == 2) Overspanningen_Twee(spans, q, ei, steunMoment, veld);
    else Overspanningen_Drie(spans, q, ei, steunMoment, veld);
    for (int i = 0; i < n; ++i) {
        veldMoment[i] = veld[i].mMax * 1e6f;
        // The extreme of largest magnitude is reported with its sign.
        float w = veld[i].doorbuiging[0];
        if (std::fabs(veld[i].doorbuiging[1]) > std::fabs(w)) w = veld[i].doorbuiging[1];
        if (std::fabs(veld[i].doorbuiging[2]) > std::fabs(w)) w = veld[i].doorbuiging[2];
        doorbuiging[i] = w;
        spans[i] = opslag[i];
    }
    for (int i = 0; i <= n; ++i) steunMoment[i] *= 1e6f;
}

void Belasting_Karakteristiek(int32_t as, const float* spans, float hoek, const float* G, const float* Q1, float t,
                              float f, const float* Q2, float* q) {
    const float a = std::fabs(hoek) * kPi / 180.0f;
    const float r = as == 1 ? std::cos(a) : std::sin(a);
    for (int i = 0; i < 3; ++i) {
        q[i] = 0.0f;
        // Written as a negation so that a NaN span also gets load 0.
        if (!(spans[i] > 0.01f)) continue;
        q[i] = r * G[i] + r * Q1[i] * f * t + (as == 1 ? Q2[i] : 0.0f);
    }
}

void Belasting_UiterstCombinatie(int32_t as, const float* spans, float hoek, const float* G, float gG1, float gG2,
                                 const float* Q1, float gQ1, float gQ2, float psi1, float psi2, const float* Q2,
                                 int32_t k, float* q) {
    const float a = std::fabs(hoek) * kPi / 180.0f;
    const float r = as == 1 ? std::cos(a) : std::sin(a);
    for (int i = 0; i < 3; ++i) {
        q[i] = 0.0f;
        if (!(spans[i] > 0.01f)) continue;
        const float q2 = as == 1 ? Q2[i] : 0.0f;
        if (k == 0) q[i] = gG1 * G[i] * r + gQ1 * psi1 * Q1[i] * r + gQ1 * psi2 * q2;
        else if (k == 1) q[i] = gG2 * G[i] * r + gQ2 * Q1[i] * r + gQ2 * psi2 * q2;
        else q[i] = gG2 * G[i] * r + gQ2 * psi1 * Q1[i] * r + gQ2 * q2;
    }
}

void Belasting_Uiterst(int32_t as, const float* spans, float hoek, const float* G, float gG1, float gG2,
                       const float* Q1, float gQ1, float gQ2, float psi1, float psi2, const float* Q2, float* q) {
    for (int i = 0; i < 3; ++i) q[i] = 0.0f;
    // Each span chooses on its own, so neighbouring spans may end up with different combinations.
    // The sign survives: 5, 7 and -8 give -8.
    for (int32_t k = 0; k < 3; ++k) {
        float c[3];
        Belasting_UiterstCombinatie(as, spans, hoek, G, gG1, gG2, Q1, gQ1, gQ2, psi1, psi2, Q2, k, c);
        for (int i = 0; i < 3; ++i)
            if (std::fabs(c[i]) >= std::fabs(q[i])) q[i] = c[i];
    }
}

// A limit of practically zero means no check, and the ratio is then 0. L must not be zero when a
// limit is given.
void Doorbuigingsverhouding(float L, float u1, float u2, float lim1, float lim2, float* r1, float* r2) {
    *r1 = lim1 > 1e-8f ? std::fabs(u1) / (L * lim1) : 0.0f;
    *r2 = lim2 > 1e-8f ? std::fabs(u2) / (L * lim2) : 0.0f;
}

float Som(float a, float b) { return a + b; }
