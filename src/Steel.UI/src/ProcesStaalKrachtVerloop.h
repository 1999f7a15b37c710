// Data of a steel member that the steel member module supplies in its tables rather than the
// frame kernel: the course of moment, shear and torsion along the member from its values at the
// ends and the middle, and the stability data (buckling classification and lengths, restraint
// parameters, lateral-torsional buckling lengths, support widths).
#pragma once

#include "ProcesStaalRecords.h"
#include "StlStaal.h"

// The parabola y = a x^2 + b x + c through (x1, y1), (x2, y2), (x3, y3), accepted only when at each
// point the fitted value lies within 2 % of the largest given magnitude or of the larger of the
// fitted and given magnitudes. False when it cannot be fitted or is rejected.
bool ProcesStaal_Parabool(float x1, float x2, float x3, float y1, float y2, float y3, float* a, float* b, float* c);
// y at x on the line through (x0, y0) and (x1, y1); y0 when the positions lie within 1e-15.
double ProcesStaal_Lijn(double x0, double y0, double x1, double y1, double x);

// The moments, shears and torsion of every section of R from the member's force-course record.
void ProcesStaal_KrachtVerloop(const KrGlobalArray* krachtVerlopen, int staaf, int belastingSoort, STR_STAAL* R);
// Classification, buckling lengths, restraint parameters, LTB lengths and support data.
void ProcesStaal_StabiliteitsGegevens(const StaalToetsInstellingen* instellingen, const StaalKnikGegevens* knik,
                                      const ProcesStaal_Oplegging* invoer, const StaalOpleggingGegevens* oplegging,
                                      const StaalWringGegevens* wringing, STR_STAAL* R);
