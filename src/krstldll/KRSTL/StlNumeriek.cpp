/*
 * Small numeric helpers on plain float, double and integer arrays, plus two parabola solvers. They
 * share no state: the array clean-ups work in place, and results come back through return values
 * and pointers.
 */
#include "StlNumeriek.h"

#include <climits>
#include <cmath>

float* KRUTL_fZetMinNulOpNul(float* value) {
    if (value && *value > -1e-10f && *value <= 0.0f) *value = 0.0f;
    return value;
}

double KRUTL_dSomArray(const double* v, int n) {
    double som = 0.0;
    int i = 0;
    for (; i + 4 <= n; i += 4) som += v[i] + v[i + 1] + v[i + 2] + v[i + 3];
    for (; i < n; ++i) som += v[i];
    return som;
}

int KRUTL_fIndexMinimum(const float* v, int16_t count) {
    int index = 0;
    for (int i = 1; i < count; ++i)
        if (v[i] < v[index]) index = i;
    return index;
}

int KRUTL_fVerwijderDubbeleWaarden(float* v, float tol, int* count) {
    int gehouden = 0;
    for (int i = 0; i < *count; ++i) {
        bool dubbel = false;
        // Only kept values are compared. With tol 1 the list 0, 0.6, 1.2 keeps 0 and 1.2, because
        // 0.6 has already been dropped.
        for (int k = 0; k < gehouden && !dubbel; ++k) dubbel = std::fabs(v[i] - v[k]) < tol;
        if (!dubbel) v[gehouden++] = v[i];
    }
    *count = gehouden;
    return gehouden;
}

int KRUTL_fVergelijkAflopend(const void* a, const void* b) {
    const float x = *static_cast<const float*>(a);
    const float y = *static_cast<const float*>(b);
    return x > y ? -1 : (x < y ? 1 : 0);
}

void KRUTL_iVerwijderDubbeleWaarden(CArray<int32_t, int32_t>& values) {
    const int n = values.GetSize();
    for (int i = 1; i < n; ++i)
        for (int k = 0; k < i; ++k)
            if (values[k] != INT32_MIN && values[k] == values[i]) {
                values[i] = INT32_MIN;
                break;
            }
    // Runs backwards so that a removal shifts only entries already examined.
    for (int i = values.GetSize() - 1; i >= 0; --i)
        if (values[i] == INT32_MIN) values.RemoveAt(i);
}

int KRUTL_dParaboolSnijpunten(double x1, double y1, double x2, double y2, double x3, double y3, double level,
                              double* xa, double* xb) {
    const double eps = std::ldexp(1.0, -52);
    if (std::fabs(x2 - x3) < eps || std::fabs(x1 - x2) < eps) return 0;
    // h equals x2 + x3 and l equals x3 - x1, from which the coefficients of the parabola follow.
    // Points (0,0), (1,1), (2,0) at level 0.75 give a = -1, b = 2, c = -0.75 and the crossings xa
    // = 1.5 and xb = 0.5.
    const double h = (x2 * x2 - x3 * x3) / (x2 - x3);
    const double l = h - (x1 * x1 - x2 * x2) / (x1 - x2);
    if (std::fabs(l) < eps) return 0;
    const double s = (y2 - y3) / (x2 - x3);
    const double a = (s - (y1 - y2) / (x1 - x2)) / l;
    const double b = s - h * a;
    const double c = y1 - a * x1 * x1 - b * x1 - level;
    if (std::fabs(a) > eps) {
        const double D = b * b - 4 * a * c;
        if (D < 0) return 0;
        *xa = (-b - std::sqrt(D)) / (2 * a);
        *xb = (std::sqrt(D) - b) / (2 * a);
        return std::fabs(*xa - *xb) < eps ? 1 : 2;
    }
    // Without a quadratic term a straight line remains, with one crossing. A horizontal line
    // reports none, even when it lies on the level.
    if (std::fabs(b) > eps) {
        *xa = *xb = -c / b;
        return 1;
    }
    return 0;
}

int KRUTL_fPlaatsExtremumParabool(float L, float Ml, float Mex, float Mr, float* position) {
    *position = -1e38f;
    const float product = (Mex - Ml) * (Mex - Mr);
    // An extreme value strictly between the two end values has no real solution.
    if (product < 0.0f) return 0;
    const float s = 2.0f * std::sqrt(product);
    const float L2 = L * L;
    auto plaats = [&](float teken) {
        // With L = 4, both ends 0 and extreme 4, s is 8. The plus sign gives q = 0 and is
        // rejected; the minus sign gives q = -1, p = 4 and position 2.
        const float q = (Ml - 2.0f * Mex + Mr + teken * s) / L2;
        const float p = (2.0f * Mex - 2.0f * Ml - teken * s) / L;
        return std::fabs(q) <= 1e-10f ? -1e38f : -p / (2.0f * q);
    };
    const float xPlus = plaats(1.0f), xMin = plaats(-1.0f);
    if (xPlus >= 0.0f && xPlus <= L) {
        *position = xPlus;
    } else if (xMin >= 0.0f && xMin <= L) {
        *position = xMin;
    } else {
        return 0;
    }
    return 1;
}
