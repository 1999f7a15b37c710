// Element mathematics of the frame kernel: the 6 x 6 plane-member stiffness with shear
// deformation and end springs, the 4 x 4 bending element with or without elastic foundation and
// its chain over the intervals of one member, fixed-end forces of trapezoidal and temperature
// loads, and small dense-matrix helpers.
#pragma once

// Matrices are row-major. The 6 x 6 order is u1, w1, theta1, u2, w2, theta2; the 4 x 4 bending
// order is w1, theta1, w2, theta2 with theta = +dw/dx.

// Shear modulus: E / (2 (1 + nu)), or E / 16 for timber.
double Rek_ShearModulusOf(double E, double nu, int timber);

// Six end springs: start axial, transverse, rotational, then the same at the end.
void Rek_ElementStiffness6(double L, double A, double I, double shearArea, int shearMode, double nu,
                           double kappa, double E, int timber, const double springs[6], double K[36]);
// The forwarding entry with the same arguments.
void Rek_ElementStiffness(double L, double A, double I, double shearArea, int shearMode, double nu,
                          double kappa, double E, int timber, const double springs[6], double K[36]);

// Interval i (from 1) of n of one member's chain. At i = n the chained 4 x 4 system and its load
// vector are handed out, the prescribed end values are imposed and the end values solved.
// Returns 0; 1 when the end system cannot be inverted (too few end values prescribed: the
// matrix and vector handed out hold, the end values are left as they were); 2 when the chain is
// singular (a middle node without stiffness), and nothing is handed out.
inline constexpr int kRekEindenOnbepaald = 1;
int Rek_BeamElement(int i, int n, double L, double A, double I, double E, double kappa, double nu, double q1,
                    double q2, const double nodalLoads[4], const double springs[6], double T1, double T2,
                    double height, double alpha, double endValues[4], double k, const int prescribed[4],
                    double outK[16], double outV[4]);

// Fixed-end forces of a trapezoidal load qa..qb from d after the start to e before the end.
// f is the shear parameter; without shear a full uniform q gives M1 = qL2/12, M2 = -qL2/12.
void Rek_TrapezoidEndForces(double* V1, double* V2, double* M1, double* M2, double L, double qa, double qb,
                            double d, double e, double f, double EI);
// Temperature T1 on one face and T2 on the other of a section of height h; z is the distance of
// the reference fibre (the centroid) from the T2 face.
void Rek_TemperatureEndForces(double* N1, double* N2, double* M1, double* M2, double* freeElongation, double L,
                              double T1, double T2, double EA, double EI, double h, double z, double alpha);
// Simple-beam reactions of a trapezoidal load between d1 after the start and d2 before the end.
void Rek_TrapezoidReactions(double* R1, double* R2, double L, double qa, double qb, double d1, double d2);
void Rek_ResultantReactions(double* R1, double* R2, double L, double qa, double qb, double d1, double d2);

// In-place inverse of an n x n matrix (n <= 4) stored in rows of four doubles, by Gauss-Jordan
// with full pivoting; *ok = 0 when the largest remaining pivot is below 1e-13. work holds at
// least 3 n ints.
void Rek_InvertSmall(double m[][4], int n, int* ok, int work[]);
// Imposes x at place p (from 1) of an n x n system.
void Rek_PrescribeDof(double* K, double* b, int n, int p, double x);
// Eliminates places 3 and 4 of a 6 x 6 system and moves 5 and 6 into their places.
// Returns 0, or 2 when a pivot vanishes (the middle node has no stiffness).
int Rek_CondenseMiddleNode(double* K, double* b, int size);
