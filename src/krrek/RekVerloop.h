// Course of the internal forces and displacements along one member. The member is cut into
// intervals at its part boundaries and load positions; every interval keeps, in one course record
// (STR_REK_VERLOOP), the constants of the closed-form solution of the member's differential
// equation for one equation type. Inside the course the signs are mathematical: for bending
// theta = dw/dx, M = EI w'', V = dM/dx and q = dV/dx; for stretching N' = q and u' = N / EA.
//
// Doubles of a course record (d[k] is double k + 4): d[0] interval start (member coordinate),
// d[1] length, d[2] start offset in a run of members, d[3] offset within the interval a record
// was split from, d[4..9] the constants c0..c5 (bending) or d[4..7] c0..c3 with d[8] EA or G It
// (stretching, torsion), d[10] EI, d[11] shear stiffness G A / kappa or, negative, minus the
// foundation modulus, d[12] the temperature term, d[13], d[14] the axial displacements of the
// member's start and end node (bending courses of a solution).
#pragma once

#include "RekRecords.h"

// Equation types.
enum : int {
    REK_NORMAALKRACHT = 1,  // N, u along local x
    REK_BUIGING_Y = 2,      // bending with deflection in local y
    REK_BUIGING_Z = 3,      // bending with deflection in local z (the plane of the frame)
    REK_TORSIE = 4,         // torque and twist about local x
};

// Errors of a course.
enum : int {
    REK_VERLOOP_GEHEUGEN = 1,  // no memory, or more division points than the capacity
    REK_VERLOOP_NIET_VAST = 10,  // the member is not held for the equation type
};

// Places of the constants and stiffnesses in d[] of a course record.
inline constexpr int kRekC0 = 4;
inline constexpr int kRekStijfheid = 8;  // EA or G It of types 1 and 4
inline constexpr int kRekEI = 10;
inline constexpr int kRekAfschuiving = 11;
inline constexpr int kRekTemperatuur = 12;

// What the course reads of one member: its two end nodes (with the offsets added, when the caller
// has moved the member ends), its record (end springs, rotation about its own axis), its parts
// with their profiles and materials, its loads, its end-offset record (null: the nodes are the
// member ends), the displacement records of its end nodes and its end forces (a member result
// record: start values with the sign of the internal forces, end values as they are).
struct RekVerloopStaaf {
    const STR_REK_KNOOP* knopen[2];
    const STR_REK_STAAF* staaf;
    const STR_REK_STAAFDEEL* delen;
    int nDelen;
    const STR_REK_PROFIEL* profielen;    // indexed by the part's profile number - 1
    const STR_REK_MATERIAAL* materialen; // indexed by the part's material number - 1
    const STR_REK_STAAFBELASTING* lasten;
    int nLasten;
    const STR_REK_TEMPERATUURBELASTING* temperaturen;
    int nTemperaturen;
    const STR_REK_EXCENTRICITEIT* excentriciteit;
    const STR_REK_KNOOPRESULTAAT* verplaatsing[2];
    const STR_REK_STAAFRESULTAAT* krachten;
};

// The course input of a member for both its callers: the end nodes, the parts, the loads, the end
// displacements and forces of the model; the member's length from the three components of its
// axis, and with `draai` the member running against the x axis turned (180 degrees about its axis).
RekVerloopStaaf Rek_StaafVerloopInvoer(const STR_REK_MODEL* model, const STR_REK_KNOOP* knopen, STR_REK_STAAF& staaf,
                                       const STR_REK_STAAFDEEL* delen, int nDelen,
                                       const STR_REK_STAAFBELASTING* lasten, int nLasten,
                                       const STR_REK_KNOOPRESULTAAT* verplaatsing,
                                       const STR_REK_STAAFRESULTAAT* krachten, bool draai);

// 4 for types 1 and 4, 6 for types 2 and 3, 0 otherwise.
int KREXT_GET_N_VERGL(int type);

// The course of one member for one load case and equation type, without temperature loads.
// The output array (capacity records) is cleared first. Returns the error code (also in *fout):
// 0, REK_VERLOOP_GEHEUGEN or REK_VERLOOP_NIET_VAST.
int Rek_MemberForceCourse(int geval, int staaf, int type, const RekVerloopStaaf& s, STR_REK_VERLOOP* uit,
                          int capaciteit, int* fout);
// The same with the temperature loads of the member.
int Rek_MemberCourse(int geval, int staaf, int type, const RekVerloopStaaf& s, STR_REK_VERLOOP* uit, int capaciteit,
                     int* fout);
// Rek_MemberCourse into an output array that is reused from member to member: *vuil says how many
// leading records may be non-zero (the rest is zero; -1 when unknown) and is updated, so that
// only that part is cleared. The array reads as if cleared whole.
int Rek_MemberCourseReused(int geval, int staaf, int type, const RekVerloopStaaf& s, STR_REK_VERLOOP* uit,
                           int capaciteit, int* vuil, int* fout);

// Value of order n of the polynomial of an interval at member position x (1 force, 2 moment or
// displacement, 3 rotation, 4 deflection; 0 the load intensity), divided by the divisor; 0 when
// the sum is not above 1e-15 in magnitude. No shear deformation. c holds the interval's nine
// coefficients from d[kRekC0] of its course record: c0..c5, EI, the shear stiffness and, ninth,
// the temperature jump T (c2 - T in type 1 from order 2, c3 - T in types 1 to 3 from order 3).
// The value also goes to *waarde when that is given. The powers of the last x are kept.
double Rek_PolynomialLoadTerm(const double* c, int type, double x, double* waarde, int orde, double deler);