// Small numeric routines that the steel library's own code shares (next to the foundation's
// KRUTL functions, which the library also carries). Floats are single precision throughout.
#pragma once

#include <cstdint>

#include "plat_mfc.h"

extern "C" {

// A value in (-1e-10, 0] becomes exactly 0 (so that no negative zero is printed).
float* KRUTL_fZetMinNulOpNul(float* value);
// Sum of n doubles, added in groups of four and then the rest.
double KRUTL_dSomArray(const double* values, int n);
// 0-based index of the first smallest value; 0 for a count below 2.
int KRUTL_fIndexMinimum(const float* values, int16_t count);
// Removes every value closer than tol to an earlier kept value, keeping the order; returns and
// stores the new count.
int KRUTL_fVerwijderDubbeleWaarden(float* values, float tol, int* count);
// Descending order of two floats (qsort callback).
int KRUTL_fVergelijkAflopend(const void* a, const void* b);
// Where the parabola through three points reaches level: 0, 1 (xa = xb) or 2 places.
int KRUTL_dParaboolSnijpunten(double x1, double y1, double x2, double y2, double x3, double y3, double level,
                              double* xa, double* xb);
// 1 when a parabola with end values Ml (at 0) and Mr (at L) and extreme value Mex has its extreme
// inside the part, with its position; 0 otherwise (position -1e38).
int KRUTL_fPlaatsExtremumParabool(float L, float Ml, float Mex, float Mr, float* position);

}  // extern "C"

// Removes later repetitions of a value, keeping the first of each and the order. Repetitions are
// first marked with the smallest 32-bit integer, and every entry holding that marker goes, so a
// genuine smallest integer goes too.
void KRUTL_iVerwijderDubbeleWaarden(CArray<int32_t, int32_t>& values);
