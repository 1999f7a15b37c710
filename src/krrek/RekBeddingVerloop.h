// Beam on an elastic (Winkler) foundation: the closed-form solution of EI w'''' + k w = q on one
// interval with the four functions of Hetenyi of xi = lambda x, lambda = (|k| / (4 EI))^(1/4):
// F1 = cosh xi cos xi, F2 = cosh xi sin xi + sinh xi cos xi, F3 = sinh xi sin xi,
// F4 = cosh xi sin xi - sinh xi cos xi.
//
// Bedding record, eight doubles: c0 = w0, c1 = theta0 / (2 lambda), c2 = M0 / (2 lambda^2 EI),
// c3 = V0 / (4 lambda^3 EI), c4 = q0 / k, c5 = (q1 - q0) / (8 lambda^5 EI L), EI, and the modulus
// (stored as -k in course records; the functions use its magnitude). x counts from the interval
// start; signs as in the member course (theta = w', M = EI w'', V = EI w''').
#pragma once

#include "RekRecords.h"

inline constexpr int kRekBedding = 8;

// (k / (4 EI))^(1/4); k as given (the callers pass its magnitude).
double KREXT_F_LAMBDA(double EI, double k);

double Rek_BeddingDeflection(const double b[kRekBedding], double x);
double Rek_BeddingRotation(const double b[kRekBedding], double x);
double Rek_BeddingMoment(const double b[kRekBedding], double x);
double Rek_BeddingShear(const double b[kRekBedding], double x);
// The foundation reaction less the part that carries the load line directly: |k| (w - c4 - 2 c5 xi).
double Rek_BeddingReaction(const double b[kRekBedding], double x);
// A primitive of the deflection (at x = 0 it is -c3 / lambda): take differences.
double Rek_BeddingIntegral(const double b[kRekBedding], double x);

// Evaluations of the four functions since the start (the cache holds the last argument).
long Rek_HetenyiEvaluations();

// The record of an interval from the state at its start: lambda from EI and |k|; c0 = w0 always,
// c1..c5 only when lambda is not 0 (else they keep what b holds). The modulus is stored as -|k|.
// q0 and q1 are the load at the interval start and end, L its length.
void Rek_BeddingConstants(double V0, double M0, double theta0, double w0, double EI, double k, double q0,
                          double q1, double L, double b[kRekBedding]);

// The bending course of a member with an elastic foundation on some of its intervals (the other
// intervals carry the modulus 1e-5). lasten holds, per interval, the six entries of the interval
// load table (x start, point force, point moment, load at start, load at end, length); the course
// records hold the intervals with EI in d[10] and -k in d[11]. start is the state at the member
// start (V, M, theta, w), eind the state at its end (V, M, theta, w) as the end table gives them;
// vast says which displacements are prescribed (start rotation, start deflection, end rotation,
// end deflection). When the start rotation or deflection is free, the member's end values are
// solved first and the start values take the solution. The constants of every interval are
// written into its record; start then holds the state at the member end.
void Rek_BeddedCourse(const double* lasten, STR_REK_VERLOOP* records, int nIntervallen, const int vast[4],
                      double start[4], const double eind[4]);
