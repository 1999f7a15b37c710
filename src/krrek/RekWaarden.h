// Values of the member courses at a position: the interval that holds x, the quantities of an
// interval (polynomial, elastic foundation or straight tabulated pieces), the two value sets at
// an inner division point, the physical signs, and the tabulated form of a course.
//
// Result components 1..12: 1 N, 2 Vy, 3 Vz, 4 Mx, 5 My, 6 Mz, 7 twist, 8 rotation about y,
// 9 rotation about z, 10 u along x, 11 u along y, 12 u along z. Quantities of an equation type
// (1..4): type 1: components 1, 10; type 2: 2, 6, 9, 11; type 3: 3, 5, 8, 12; type 4: 4, 7.
// Every value handed out is the course value times the physical sign of its component.
//
// A tabulated record is a course record whose origin field is below -31999: d[0] piece start,
// d[1] length, d[2] run offset, d[3] 0, from d[4] on per quantity an intercept and a slope:
// value(x) = intercept + slope (x - d[2]).
#pragma once

#include "RekRecords.h"

// Errors of the value queries.
enum : int {
    REK_WAARDE_SCHAKELAAR = 1,  // switch c is 0
    REK_WAARDE_GEEN_STAAF = 2,  // no member number, or no records of the member
    REK_WAARDE_BUITEN = 4,      // x beyond the member
    REK_WAARDE_GEEN_POSITIE = 6,  // no further special position
};

// Component of (type, quantity 1..4): -1 outside types 1..4 or quantities 1..4, 0 for a quantity
// the type does not have.
int Rek_ComponentOfQuantity(int type, int grootheid);
// (type, order) of component 1..12; -1 outside, else 0.
int Rek_QuantityOfComponent(int component, int* type, int* orde);
// -1 for components 2, 3, 5, 6, 8 and 9, +1 for every other value.
double KREXT_BEP_WISKUNDIG_TEKEN(int component);

inline bool Rek_IsTabulated(const STR_REK_VERLOOP& r) { return r.herkomst < -31999; }

// Values of the requested quantities (vraag: one flag per quantity of the type) at *x of member
// staaf in the records (course or tabulated). Mode 0: at x; 1, 2, 3: at the next special position
// of search kind 1 (extremes), 2 (crossings of the target) or 3 (both) at or after x, which *x
// receives. waarden[4 s + l] is quantity l + 1 of value set s (two sets at an inner division
// point), gevallen[s] the load case of set s. Returns the error (also in *fout).
int Rek_MemberValuesAt(double* x, int mode, int type, int grootheid, const int vraag[4], int gevallen[2], double doel,
                       int* nSets, int staaf, int c, int d, int e, const STR_REK_VERLOOP* records, int n,
                       double waarden[8], int* fout);
// Forgets the remembered call of Rek_MemberValuesAt.
void Rek_ForgetValuesAt();

// The value of order n (0 load, 1 force, 2 moment or displacement, 3 rotation, 4 deflection) of
// one course record at run position x, minus the target (mathematical sign). Returns 0.
int Rek_IntervalValue(const STR_REK_VERLOOP& r, int orde, int type, double x, double* waarde, double doel);
// The 1-based interval that holds x (negative when x lies within 0.001 of its end); 0 with
// error 4 when x lies beyond the last interval.
int Rek_FindInterval(const STR_REK_VERLOOP* r, int n, int* interval, double x, int* fout);
double Rek_TableValue(const STR_REK_VERLOOP& r, int grootheid, double x);
// End of the last interval with a member number (at most 500 records).
double Rek_CourseLength(const STR_REK_VERLOOP* r);
// Tabulates the course records of one member into straight pieces of at least h0; returns the
// number of pieces (error 10 when they do not fit the capacity).
int Rek_TabulateCourse(const STR_REK_VERLOOP* r, int n, STR_REK_VERLOOP* uit, int capaciteit, double h0, int* fout);

// Number of leading records of one member (at most 500).
int Rek_MemberRecordCount(const STR_REK_VERLOOP* r, int n);

// Minimum and maximum over the result sets of kind soort of the shear force, moment, deflection,
// normal force and axial displacement at x on member index staaf, with the load case of each
// (either case array may be null). Returns 0.
int Rek_ForceExtremesAt(STR_REK_MODEL* model, int staaf, double x, int soort, float minima[5], float maxima[5],
                        int gevalMin[5], int gevalMax[5]);
