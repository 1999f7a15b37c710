// Scalar, angle, interpolation, rounding, statistics, fit and matrix functions of KRUTL.
#include "krutl.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "QnLibServices.h"
#include "TTAssert.h"

using krutl::kDblEpsilon;
using krutl::kGradenPerRadiaal;
using krutl::kPi;

namespace {

// Stands in y0 when a table lookup gives no value.
constexpr double kGeenWaarde = -1e38;

// The limits are those of truncation to 32 bits, so -2147483648.9 still fits. NaN fails both
// comparisons and gives false.
bool Past32(double v) { return v > -2147483649.0 && v < 2147483648.0; }

// Element of a typed column (8: double, 4: float widened); false for another size.
bool LeesElement(const void* first, int stride, int size, int index, double& value) {
    // The stride counts bytes, and copying with memcpy lets an element start at any address.
    const char* p = static_cast<const char*>(first) + static_cast<std::ptrdiff_t>(index) * stride;
    if (size == 8) {
        std::memcpy(&value, p, sizeof value);
        return true;
    }
    if (size == 4) {
        float f;
        std::memcpy(&f, p, sizeof f);
        value = static_cast<double>(f);
        return true;
    }
    value = 0.0;
    return false;
}

// lo <= x <= hi where each comparison also holds within the absolute epsilon.
bool KleinerOfGelijk(double a, double b) { return a <= b || std::fabs(a - b) < kDblEpsilon; }
// Tests both directions, so tables with rising and with falling x values work alike.
bool InInterval(double lo, double hi, double x) {
    return (KleinerOfGelijk(lo, x) && KleinerOfGelijk(x, hi)) || (KleinerOfGelijk(hi, x) && KleinerOfGelijk(x, lo));
}

// The size is not reported here: a size other than 4 or 8 reads as 0, so callers check it
// beforehand.
double Element(const void* first, int stride, int size, int index) {
    double v;
    LeesElement(first, stride, size, index, v);
    return v;
}

double Lineair(double lo, double hi, double ylo, double yhi, double x) {
    // Two equal x values give the first y instead of a division by zero.
    if (std::fabs(hi - lo) < 1e-15) return ylo;
    return ylo + (yhi - ylo) / (hi - lo) * (x - lo);
}

}  // namespace

// ---- signs, swaps, conversions -----------------------------------------------------------------
float Sgn(float x) { return x < 0.0f ? -1.0f : (x != 0.0f ? 1.0f : 0.0f); }
// Values within 1e-35 of zero count as zero, whereas Sgn gives every nonzero value a sign.
int IntSgn(float x) { return x > 1e-35f ? 1 : (x < -1e-35f ? -1 : 0); }
void KRUTL_SwapInt(int* a, int* b) { std::swap(*a, *b); }
void KRUTL_SwapDouble(double* a, double* b) { std::swap(*a, *b); }
void KRUTL_SwapFloat(float* a, float* b) { std::swap(*a, *b); }
float KRUTL_DoubleToFloat(double x) { return static_cast<float>(x); }
float KRUTL_IntToFloat(int x) { return static_cast<float>(x); }
double KRUTL_FloatToDouble(float x) { return static_cast<double>(x); }
// Cuts off towards zero, so 2.9 gives 2 and -2.9 gives -2. The value must fit in an int.
int KRUTL_FloatToInt(float x) { return static_cast<int>(x); }
int KRUTL_DoubleToInt(double x) { return static_cast<int>(x); }
// Keeps the low 16 bits, so a value out of range wraps: 40000 becomes -25536.
int16_t KRUTL_IntToShort(int x) { return static_cast<int16_t>(static_cast<uint16_t>(x & 0xFFFF)); }

// ---- angles -----------------------------------------------------------------------------------
double KRUTL_dTan(double g) { return std::tan(g * kPi / 180.0); }
double KRUTL_dSin(double g) { return std::sin(g * kPi / 180.0); }
double KRUTL_dCos(double g) { return std::cos(g * kPi / 180.0); }
// The float forms calculate in double and narrow the result alone.
float KRUTL_fTan(float g) { return static_cast<float>(KRUTL_dTan(static_cast<double>(g))); }
float KRUTL_fSin(float g) { return static_cast<float>(KRUTL_dSin(static_cast<double>(g))); }
float KRUTL_fCos(float g) { return static_cast<float>(KRUTL_dCos(static_cast<double>(g))); }
double KRUTL_dAtan(double v) { return std::atan(v) * 180.0 / kPi; }
float KRUTL_fAtan(float v) { return static_cast<float>(KRUTL_dAtan(static_cast<double>(v))); }

// Gives the direction from point 1 to point 2 in degrees, from -180 to 180. Two equal points give
// -90.
double KRUTL_dGetAngle(double X1, double Y1, double X2, double Y2) {
    const double dx = X2 - X1;
    if (dx == 0.0) return Y1 < Y2 ? 90.0 : -90.0;
    const double dy = Y2 - Y1;
    const double a = std::atan(dy / dx) * 180.0 / kPi;
    // The arctangent covers the right half alone; on the left half turn is added or taken off.
    // From (0,0) to (-1,-1) it gives 45, which becomes -135.
    if (dx < 0.0) return dy < 0.0 ? a - 180.0 : a + 180.0;
    return a;
}

float KRUTL_fGetAngle(float X1, float Y1, float X2, float Y2) {
    return static_cast<float>(KRUTL_dGetAngle(static_cast<double>(X1), static_cast<double>(Y1),
                                              static_cast<double>(X2), static_cast<double>(Y2)));
}

double BepaalHoekInRadialen(double dx, double dy) {
    // Without a direction the angle is 0, which also keeps the signs of tiny or negative zeros
    // from deciding it.
    if (std::fabs(dx) < 1e-10 && std::fabs(dy) < 1e-10) return 0.0;
    return std::atan2(dy, dx);
}

double BepaalHoekInGraden(double dx, double dy) { return BepaalHoekInRadialen(dx, dy) * 180.0 / kPi; }

// ---- volumes, means, formulas -------------------------------------------------------------------
double KRUTL_Inhoud_Rechte_Cirkelcilinder(double r, double h) { return r * kPi * r * h; }
double KRUTL_Inhoud_Afgeknotte_Cirkelkegel(double R, double r, double h) {
    return (R * R + r * r + R * r) * (h * krutl::kPiDerde);
}
double KRUTL_BepaalGemiddelde(double i, double j) { return (i + j) * 0.5; }
double KRUTL_BepaalGewogenGemiddelde(double wi, double li, double wj, double lj) {
    const double l = li + lj;
    // Weights that add up to zero or less give 0. Values 10 and 20 over lengths 2 and 6 give 140 /
    // 8 = 17.5.
    return l > 0.0 ? (wi * li + wj * lj) / l : 0.0;
}
// One eighth of the diameter, the kern radius of a solid round section.
double KRUTL_GetKernRondeDoorsnede(double Diameter) { return Diameter * 0.125; }
double KRUTL_OppervlakCirkel(double d) { return d * (d * krutl::kPiKwart); }
double Polynoom3(double p3, double p2, double p1, double p0, double x) { return ((p3 * x + p2) * x + p1) * x + p0; }
double Polynoom4(double p4, double p3, double p2, double p1, double p0, double x) {
    return (((p4 * x + p3) * x + p2) * x + p1) * x + p0;
}

// The quotient is cut off towards zero, so the remainder has the sign of totaal: 7.5 and 2 give
// 1.5, -7.5 and 2 give -1.5.
double qn_remainder(double totaal, double gedeelte) {
    const double q = totaal / gedeelte;
    // A quotient outside 32 bits, or infinite or NaN after division by zero, must not be cast to
    // int32_t; fmod takes over.
    if (!Past32(q)) return std::fmod(totaal, gedeelte);
    return totaal - static_cast<double>(static_cast<int32_t>(q)) * gedeelte;
}

int KRUTL_CompareDouble(const void* a, const void* b) {
    const double x = *static_cast<const double*>(a);
    const double y = *static_cast<const double*>(b);
    // Compares instead of subtracting: a difference of 0.5 turned into an int would read as equal.
    return x < y ? -1 : (x > y ? 1 : 0);
}

// ---- interpolation --------------------------------------------------------------------------------
float KRUTL_fInterpolatie(float x, float xo, float xb, float yo, float yb) { return (x - xo) * (yb - yo) / (xb - xo) + yo; }
// Has no guard on the divisor, so xb must differ from xo; KRUTL_IntPol does have one.
double KRUTL_dInterpolatie(double x, double xo, double xb, double yo, double yb) {
    return (x - xo) * (yb - yo) / (xb - xo) + yo;
}

// Beyond the ends the line simply continues: a from 0 to 10 with b from 100 to 200 gives 250 at a
// = 15.
double KRUTL_IntPol(double a1, double a2, double a, double b1, double b2) {
    if (std::fabs(a2 - a1) < 1e-15) return b1;
    return (b2 - b1) / (a2 - a1) * (a - a1) + b1;
}

float KRUTL_fIntPol(float a1, float a2, float a, float b1, float b2) {
    if (std::fabs(static_cast<double>(a2) - static_cast<double>(a1)) < 1e-15) return b1;
    return (b2 - b1) / (a2 - a1) * (a - a1) + b1;
}

// The first interval that holds x0 decides. At a step in the table this is the value before it: x
// = 0, 10, 10, 20 with y = 0, 5, 8, 9 gives 5 at x0 = 10. Fewer than two points give found = 0.
void KRUTL_IntPolTabel(const double x[], const double y[], unsigned count, double x0, double* y0, BOOL* found) {
    *y0 = kGeenWaarde;
    *found = 0;
    for (unsigned i = 1; i < count; ++i) {
        if (!InInterval(x[i - 1], x[i], x0)) continue;
        *y0 = Lineair(x[i - 1], x[i], y[i - 1], y[i], x0);
        *found = 1;
        return;
    }
}

void KRUTL_IntPolTabelGetypeerd(const void*, const void* xFirst, int xSize, const void* yFirst, int ySize, int stride,
                                int count, double x0, int extrapolate, double* y0, BOOL* found) {
    *y0 = kGeenWaarde;
    *found = 0;
    if (count < 2 || !xFirst || !yFirst) return;
    double probe;
    // Checking the sizes once on element 0 lets the lambdas below ignore the result of each later
    // read.
    if (!LeesElement(xFirst, stride, xSize, 0, probe) || !LeesElement(yFirst, stride, ySize, 0, probe)) return;
    auto x = [&](int i) { return Element(xFirst, stride, xSize, i); };
    auto y = [&](int i) { return Element(yFirst, stride, ySize, i); };
    for (int i = 1; i < count; ++i) {
        const double lo = x(i - 1), hi = x(i);
        if (!InInterval(lo, hi, x0)) continue;
        *y0 = Lineair(lo, hi, y(i - 1), y(i), x0);
        *found = 1;
        return;
    }
    // Extrapolation fills y0 but leaves found at 0, so found = 1 means that x0 was inside the
    // table.
    if (extrapolate != 1) return;
    const double x0r = x(0), x1r = x(1);
    // Before the start, seen in the direction in which the table runs; the line through the first
    // two points is extended.
    if ((x1r >= x0r && x0 < x0r) || (x1r < x0r && x0 > x0r)) {
        *y0 = Lineair(x0r, x1r, y(0), y(1), x0);
        return;
    }
    // The same past the end, with the line through the last two points. If neither side applies,
    // y0 keeps its no-value mark.
    const double xl = x(count - 1), xv2 = x(count - 2);
    if ((xl >= xv2 && x0 > xl) || (xl < xv2 && x0 < xl)) *y0 = Lineair(xv2, xl, y(count - 2), y(count - 1), x0);
}

double KRUTL_GetTabelElement(const void*, const void* first, int stride, int size, int count, int index) {
    // A null column, an index out of range and an unknown size all give 0, which cannot be told
    // from a stored 0.
    if (!first || index < 0 || index >= count) return 0.0;
    double v;
    return LeesElement(first, stride, size, index, v) ? v : 0.0;
}

// ---- tolerance tests and rounding ------------------------------------------------------------------
BOOL KRUTL_TestEqualRelAbs(double a, double b, double c_rel, double d_abs) {
    const double d = std::fabs(a - b);
    // Passing one of the two tests is enough: the absolute one helps near zero, the relative one
    // for large values.
    return d <= d_abs || d <= std::fabs(c_rel * std::max(std::fabs(a), std::fabs(b)));
}

BOOL KRUTL_dTestEqualRel(double a, double b, double rel) {
    const double d = std::fabs(a - b);
    const double m = std::max(std::fabs(a), std::fabs(b));
    if (d > 1e-10) return d <= std::fabs(m * rel);
    // For tiny differences the scale is at least rel, so values around zero can still match. With
    // rel = 0.01, 0 and 1e-11 are compared with 1e-4 and are equal; against their own size they
    // would not be.
    return d <= std::fabs(std::max(m, rel) * rel);
}

BOOL KRUTL_fTestEqualRel(float a, float b, float rel) {
    return KRUTL_dTestEqualRel(static_cast<double>(a), static_cast<double>(b), static_cast<double>(rel));
}

// The comparison is strict, so |b| equal to tol gives the fall-back, and a tol of 0 still catches
// b = 0.
double KRUTL_dSafeDivide(double a, double b, double dflt, double tol) { return std::fabs(b) > tol ? a / b : dflt; }
float KRUTL_fSafeDivide(float a, float b, float dflt, float tol) { return std::fabs(b) > tol ? a / b : dflt; }

BOOL IsDeelbaar(int iVeelvoud, int iGetal) {
    if (iGetal == 0) return 0;
    // Every number is divisible by -1, and answering here avoids the overflow of the lowest int %
    // -1.
    if (iGetal == -1) return 1;
    return iVeelvoud % iGetal == 0;
}

BOOL IsIntegerGetal(double dGetal, double dPrecision) { return std::fabs(dGetal - KRUTL_dRound(dGetal, 0)) < dPrecision; }
BOOL QnIsDigit(int c) { return c >= '0' && c <= '9'; }

double KRUTL_dRound(double dValue, NDEC n) {
    const double s = std::pow(10.0, n + 1);
    const double t = dValue >= 0.0 ? dValue * s + 5.0 : dValue * s - 5.0;
    return std::trunc(t / 10.0) / std::pow(10.0, n);
}

// Rounds halves upwards, so -2.5 becomes -2 where KRUTL_dRound gives -3.
double qn_round(double x, int decimals) {
    const double s = std::pow(10.0, decimals);
    const double v = std::floor(x * s + 0.5);
    // A scaled value outside 32 bits stays a double, since the cast below cannot hold it.
    if (!Past32(v)) return v / s;
    return static_cast<double>(static_cast<int32_t>(v)) / s;
}

int iRound(int a, int b) {
    if (b == 0) return a;
    const double q = static_cast<double>(a) / static_cast<double>(b);
    // For a positive b this goes away from zero to a multiple of b: 7 with 5 gives 10 and -7 with
    // 5 gives -10.
    const double r = (a >= 0 ? std::ceil(q) : std::floor(q)) * static_cast<double>(b);
    return static_cast<int>(std::lround(r));
}

// Rounds to a multiple of step: mode 0 to the nearest, -1 down, 1 up; another mode returns the
// value unchanged.
double KRUTL_dRoundToStep(double value, double step, int mode) {
    // Keeps a zero step out of the division and a zero value out of the logarithm below.
    if (std::fabs(step) < 1e-10 || std::fabs(value) < 1e-10) return value;
    const double q = value / step;
    // A margin of about 1e-15 of the quotient, at most 0.1, absorbs division error. 0.3 / 0.1
    // gives 2.9999999999999996, which mode -1 would otherwise round down to 2 instead of 3.
    const double f = std::min(0.1, std::pow(10.0, std::max(0.0, std::log10(std::fabs(q))) - 15.0));
    switch (mode) {
        case 0: return std::floor(q + 0.5 + f) * step;
        case -1: return std::floor(q + f) * step;
        case 1: return std::ceil(q - f) * step;
        default: return value;
    }
}

// ---- statistics, fits, matrices -----------------------------------------------------------------------
void KRUTL_BepaalStdAfwEnVarCoeff(const double v[], int n, int type, double* sum, double* mean, double* variance,
                                  double* stddev, double* cv) {
    *sum = *mean = *variance = *stddev = *cv = 0.0;
    if (n <= 0) return;
    for (int i = 0; i < n; ++i) *sum += v[i];
    *mean = *sum / n;
    double ss = 0.0;
    for (int i = 0; i < n; ++i) ss += (v[i] - *mean) * (v[i] - *mean);
    // Type 1 divides by n and type 2 by n - 1; another type returns with just the sum and mean
    // filled. For 2, 4 and 6 the squares add up to 8, so type 2 gives variance 4, deviation 2 and
    // a coefficient of 50 percent.
    if (type == 1) {
        *variance = ss / n;
    } else if (type == 2) {
        *variance = n < 2 ? 0.0 : ss / (n - 1);
    } else {
        return;
    }
    *stddev = std::sqrt(*variance);
    *cv = std::fabs(*mean) > 1e-15 ? *stddev / *mean * 100.0 : 0.0;
}

// Solves the normal equations of the least-squares fit. coeff[j] belongs to x to the power j, so
// the constant comes first; on a return of 0 coeff is untouched.
int KRUTL_BepaalPolynoomCoeff(const double x[], const double y[], int count, int degree, double coeff[]) {
    // Degree 5 is the limit of the fixed arrays, and a fit needs more points than its degree.
    if (degree < 0 || degree >= count || degree > 5) return 0;
    const int k = degree + 1;
    double m[6][12] = {};
    double r[6] = {};
    for (int p = 0; p < count; ++p) {
        // The sums need powers up to twice the degree, so 10 at most, which with power 0 makes 11
        // places.
        double macht[11];
        macht[0] = 1.0;
        for (int e = 1; e <= 2 * degree; ++e) macht[e] = macht[e - 1] * x[p];
        for (int j = 0; j < k; ++j) {
            for (int l = 0; l < k; ++l) m[j][l] += macht[j + l];
            r[j] += macht[j] * y[p];
        }
    }
    // The identity to the right of M turns into the inverse of M during the elimination.
    for (int j = 0; j < k; ++j) m[j][k + j] = 1.0;
    // Gauss-Jordan on [M | I] without row exchanges.
    for (int p = 0; p < k; ++p) {
        // Held in a local because the loop below overwrites m[p][p] with 1 in its first relevant
        // step; f further down is copied for the same reason.
        const double pivot = m[p][p];
        // Happens with too few different x values: three points at x = 2 with degree 1 give rows
        // (3, 6) and (6, 12), and the second pivot becomes 12 - 6 * 2 = 0.
        if (pivot == 0.0) return 0;
        for (int c = 0; c < 2 * k; ++c) m[p][c] /= pivot;
        for (int i = 0; i < k; ++i) {
            if (i == p) continue;
            const double f = m[i][p];
            if (f == 0.0) continue;
            for (int c = 0; c < 2 * k; ++c) m[i][c] -= f * m[p][c];
        }
    }
    for (int j = 0; j < k; ++j) {
        double s = 0.0;
        for (int l = 0; l < k; ++l) s += m[j][k + l] * r[l];
        coeff[j] = s;
    }
    return 1;
}

// Finds y = a x^2 + b x + c by eliminating c and then b. The points (0,0), (1,1), (2,4) give L =
// 2, a = 1, b = 0, c = 0. Two equal x values give 0 with all coefficients 0.
BOOL KRUTL_fParabool3Punten(float x1, float x2, float x3, float y1, float y2, float y3, float* a, float* b, float* c) {
    const float tiny = 1e-30f;
    if (std::fabs(x1 - x2) < tiny || std::fabs(x1 - x3) < tiny || std::fabs(x2 - x3) < tiny) {
        *a = *b = *c = 0.0f;
        return 0;
    }
    BOOL result = 1;
    const float L = x1 * x1 - x3 * x3 - x2 * x2 / (x2 - x3) * (x1 - x3) + x3 * x3 / (x2 - x3) * (x1 - x3);
    // Points too close together make L vanish; a straight line through points 2 and 3 is then
    // returned with result 0.
    if (std::fabs(L) <= static_cast<float>(kDblEpsilon)) {
        *a = 0.0f;
        result = 0;
    } else {
        *a = -(y2 / (x2 - x3) * (x1 - x3) + y3 - y3 / (x2 - x3) * (x1 - x3) - y1) / L;
    }
    *b = (y2 - *a * x2 * x2 - y3 + *a * x3 * x3) / (x2 - x3);
    *c = y3 - *a * x3 * x3 - *b * x3;

    // The rest checks the result, because the differences of squares lose digits in single
    // precision when the x values are large and close together.
    const float ymax = std::max({std::fabs(y1), std::fabs(y2), std::fabs(y3)});
    const float xs[3] = {x1, x2, x3};
    const float ys[3] = {y1, y2, y3};
    for (int i = 0; i < 3; ++i) {
        const float p = *a * xs[i] * xs[i] + *b * xs[i] + *c;
        const float afw = std::fabs(p - ys[i]);
        // A point fails when it is off by more than 2 percent of the largest |y| and also of its
        // own value. The coefficients stay filled even then.
        if (afw > 0.02f * ymax && afw > 0.02f * std::max(std::fabs(p), std::fabs(ys[i]))) return 0;
    }
    return result;
}

// Calculates R = A * B with matrices stored row by row: A is rows x n, B is n x m and R is rows x
// m. R must not overlap A or B, which are still read while R is being written.
void KRUTL_MatrixProduct(double* R, const double* B, const double* A, int m, int rows, int n) {
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < m; ++c) {
            double s = 0.0;
            for (int j = 0; j < n; ++j) s += A[r * n + j] * B[j * m + c];
            R[r * m + c] = s;
        }
}

void KRUTL_MatrixTranspose(double* M, int n) {
    // The inner loop starts past the diagonal, so each pair is swapped once; a full loop would
    // swap everything back.
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) std::swap(M[i * n + j], M[j * n + i]);
}

// ---- library shell ----------------------------------------------------------------------------------
void Init_of_Exit_KRUTL(const char* szApp, BOOL bInit) { KRAPP_Init_of_Exit_SignOn(szApp, "KRUTL", bInit); }
float Rel_Info_UTL() { return LibVersion(1, 102, 0, 0); }
int KRUTL_MSVS_CheckVersie() { return 17; }
void KRUTL_CorrigeerJaar(struct tm* t) {
    // Turns a year counted from 1900 into a full year, 124 into 2024. A second call changes
    // nothing, because the year is then already 1900 or more.
    if (t && t->tm_year < 1900) t->tm_year += 1900;
}
