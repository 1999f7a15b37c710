// KRUTL: the small numeric functions shared by every calculation library (signs, conversions,
// angles in degrees, interpolation, tolerance tests, rounding, statistics, least squares, the
// parabola through three points, small matrices) and its plane geometry.
// Plain stateless functions; float functions stay in single precision unless noted.
#pragma once

#include <cstdint>
#include <ctime>

#include "plat_win32.h"  // BOOL

// Number of decimals for KRUTL_dRound (0: whole numbers).
typedef int NDEC;

namespace krutl {
inline constexpr double kPi = 3.141592653589793;
inline constexpr double kGradenPerRadiaal = 57.29577951308232;
inline constexpr double kPiDerde = 1.0471975511965976;      // pi / 3
inline constexpr double kPiKwart = 0.785398163397448279;    // pi / 4
inline constexpr double kDblEpsilon = 2.220446049250313e-16;
}  // namespace krutl

extern "C" {

// ---- signs, swaps, conversions -------------------------------------------------------------
float Sgn(float x);                 // -1, 1 or 0 (also for -0.0)
int IntSgn(float x);                // 1 above 1e-35, -1 below -1e-35, else 0
void KRUTL_SwapInt(int* a, int* b);
void KRUTL_SwapDouble(double* a, double* b);
void KRUTL_SwapFloat(float* a, float* b);
float KRUTL_DoubleToFloat(double x);
float KRUTL_IntToFloat(int x);
double KRUTL_FloatToDouble(float x);
int KRUTL_FloatToInt(float x);      // truncated toward zero
int KRUTL_DoubleToInt(double x);    // truncated toward zero
int16_t KRUTL_IntToShort(int x);    // the low 16 bits

// ---- angles in degrees (float forms compute in double, result rounded to float) -----------
float KRUTL_fTan(float fHoekInGraden);
float KRUTL_fSin(float fHoekInGraden);
float KRUTL_fCos(float fHoekInGraden);
double KRUTL_dTan(double dHoekInGraden);
double KRUTL_dSin(double dHoekInGraden);
double KRUTL_dCos(double dHoekInGraden);
float KRUTL_fAtan(float fValue);
double KRUTL_dAtan(double dValue);
// Angle of the line from (X1, Y1) to (X2, Y2): +-90 for a vertical line (-90 for a point),
// otherwise between -180 and 180.
float KRUTL_fGetAngle(float X1, float Y1, float X2, float Y2);
double KRUTL_dGetAngle(double X1, double Y1, double X2, double Y2);
// atan2(dy, dx) in degrees / radians; 0 when both |dx| and |dy| are below 1e-10.
double BepaalHoekInGraden(double dx, double dy);
double BepaalHoekInRadialen(double dx, double dy);

// ---- volumes, means and simple formulas -------------------------------------------------------
double KRUTL_Inhoud_Rechte_Cirkelcilinder(double r, double h);
double KRUTL_Inhoud_Afgeknotte_Cirkelkegel(double R, double r, double h);
double KRUTL_BepaalGemiddelde(double dWaardeI, double dWaardeJ);
// Length-weighted mean; 0 when the lengths add up to 0 or less.
double KRUTL_BepaalGewogenGemiddelde(double dWaardeI, double dLengteI, double dWaardeJ, double dLengteJ);
double KRUTL_GetKernRondeDoorsnede(double Diameter);  // D / 8
double KRUTL_OppervlakCirkel(double d);
double Polynoom3(double par3, double par2, double par1, double par0, double x);
double Polynoom4(double par4, double par3, double par2, double par1, double par0, double x);
// totaal - int(totaal / gedeelte) * gedeelte, the quotient truncated into a 32-bit integer.
// A quotient outside the 32-bit range (or not finite) gives fmod(totaal, gedeelte).
double qn_remainder(double totaal, double gedeelte);
// Ascending order of two doubles (a comparison callback for qsort).
int KRUTL_CompareDouble(const void* a, const void* b);

// ---- interpolation ---------------------------------------------------------------------------
// (Xgezocht - Xonder)(Yboven - Yonder) / (Xboven - Xonder) + Yonder, without a guard.
float KRUTL_fInterpolatie(float Xgezocht, float Xonder, float Xboven, float Yonder, float Yboven);
double KRUTL_dInterpolatie(double Xgezocht, double Xonder, double Xboven, double Yonder, double Yboven);
// Linear through (a1, b1) and (a2, b2), also outside the interval; b1 when |a2 - a1| < 1e-15.
double KRUTL_IntPol(double a1, double a2, double a, double b1, double b2);
float KRUTL_fIntPol(float a1, float a2, float a, float b1, float b2);
// Linear interpolation in a table of x (ascending or descending) and y. *y0 = -1e38 and
// *found = 0 when x0 lies in no interval; no extrapolation.
void KRUTL_IntPolTabel(const double x[], const double y[], unsigned count, double x0, double* y0, BOOL* found);
// The same over typed columns of caller records (stride bytes per record; element size 8 for
// double, 4 for float). With extrapolate 1 an x0 beyond the first or last row is extrapolated
// from the end interval, with *found left 0.
void KRUTL_IntPolTabelGetypeerd(const void* record, const void* xFirst, int xSize, const void* yFirst, int ySize,
                                int stride, int count, double x0, int extrapolate, double* y0, BOOL* found);
// Element index of a typed column as double; 0 for an index outside 0..count-1 or a size not 4 or 8.
double KRUTL_GetTabelElement(const void* record, const void* first, int stride, int size, int count, int index);

// ---- tolerance tests and rounding ------------------------------------------------------------
BOOL KRUTL_TestEqualRelAbs(double a, double b, double c_rel, double d_abs);
BOOL KRUTL_dTestEqualRel(double a, double b, double rel);
BOOL KRUTL_fTestEqualRel(float a, float b, float rel);  // computed in double
double KRUTL_dSafeDivide(double a, double b, double dflt, double tol);
float KRUTL_fSafeDivide(float a, float b, float dflt, float tol);
// iVeelvoud is a whole multiple of iGetal (FALSE for iGetal 0).
BOOL IsDeelbaar(int iVeelvoud, int iGetal);
BOOL IsIntegerGetal(double dGetal, double dPrecision);
BOOL QnIsDigit(int cChar);
// Half away from zero at ePrecision decimals.
double KRUTL_dRound(double dValue, NDEC ePrecision);
// floor(x 10^n + 0.5) / 10^n through a 32-bit integer (half rounds up). A scaled value outside
// the 32-bit range is rounded the same way in double.
double qn_round(double dbl_val, int decimals);
// Away from zero to a multiple of iAfrondAantal; iAantal itself for iAfrondAantal 0.
int iRound(int iAantal, int iAfrondAantal);
// To a multiple of step: mode 0 nearest, -1 down, 1 up, with a tolerance relative to the size of
// value / step; any other mode, or a value or step below 1e-10, returns value.
double KRUTL_dRoundToStep(double value, double step, int mode);

// ---- statistics, fits and matrices ------------------------------------------------------------
// type 1 population, 2 sample; cv in per cent. All outputs 0 for nArray <= 0.
void KRUTL_BepaalStdAfwEnVarCoeff(const double dArray[], int nArray, int type, double* sum, double* mean,
                                  double* variance, double* stddev, double* cv);
// Least-squares polynomial of degree <= 5 through count points; coeff[0..degree] in ascending
// powers. 1 on success, 0 when degree >= count, degree > 5 (or below 0) or a pivot is 0.
int KRUTL_BepaalPolynoomCoeff(const double x[], const double y[], int count, int degree, double coeff[]);
// y = a x^2 + b x + c through three points; FALSE for coinciding abscissae, a singular system or
// a point that the parabola misses by more than 2 %.
BOOL KRUTL_fParabool3Punten(float x1, float x2, float x3, float y1, float y2, float y3, float* a, float* b, float* c);
// R (rows x m) = A (rows x n) times B (n x m), row-major; R must not overlap A or B.
void KRUTL_MatrixProduct(double* R, const double* B, const double* A, int m, int rows, int n);
void KRUTL_MatrixTranspose(double* M, int n);

// ---- library shell and dates -------------------------------------------------------------------
void Init_of_Exit_KRUTL(const char* szApp, BOOL bInit);
float Rel_Info_UTL();
int KRUTL_MSVS_CheckVersie();
void KRUTL_CorrigeerJaar(struct tm* t);

// ---- plane geometry ------------------------------------------------------------------------------
// A point in homogeneous form (w = 1 for ordinary points); also a line's coefficients.
struct KRUTL_HPunt {
    double x;
    double y;
    double w;
};

// Intersection s of segment p1-p2 with segment p3-p4, with a position code:
// 0 parallel (or no intersection off both lines), 100 crossing on both segments (+10 at p1,
// +20 at p2, +1 at p3, +2 at p4), 3/4 on the first segment only (beyond p3 / p4),
// 5/6 on the second only (beyond p1 / p2), 2 on neither.
int KRUTL_SnijpuntLijnstukken(const KRUTL_HPunt* p1, const KRUTL_HPunt* p2, const KRUTL_HPunt* p3,
                              const KRUTL_HPunt* p4, KRUTL_HPunt* s);
double BepaalLijnLengte(double x1, double y1, double x2, double y2);
double BepaalLijnLengte3D(double x1, double y1, double z1, double x2, double y2, double z2);
// Signed perpendicular distance (positive to the right of i -> j) and distance along the line
// from i to the foot; TRUE when the foot lies on the segment.
BOOL CalculateDistanceFromPointToLine(double xi, double yi, double xj, double yj, double xp, double yp,
                                      double* afsLr, double* afsEvenw);
double KRUTL_AfstandPuntTotLijn(double xi, double yi, double xj, double yj, double xp, double yp);
double KRUTL_ParameterVoetpunt(double xi, double yi, double xj, double yj, double xp, double yp);
BOOL KRUTL_LigtOpLijnstuk(double t);  // -1e-4 <= t <= 1.0001
// Intersection of two infinite lines with both line parameters; 0 (all outputs 1e10) when parallel.
int GetSnyPunt2lijnen(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                      double* xs, double* ys, double* t1, double* t2);
// Foot of the perpendicular from p on the line; 0 (outputs untouched) for a line below 1e-5.
int ProjecteerPuntOpLijn(double xp, double yp, double x1, double y1, double x2, double y2, double* xs, double* ys);
// Whether member 2 lies in the extension of member 1 (x-z plane) within the three tolerances.
BOOL LiggenLijnenInelkaarsVerlengde(double x1s1, double z1s1, double x2s1, double z2s1, double x1s2, double z1s2,
                                    double x2s2, double z2s2, double afwijkingLoodrecht, double afwijkingEvenwijdig,
                                    double afwijkingHoek);

}  // extern "C"
