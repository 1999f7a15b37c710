// Special positions along a member: extremes, crossings of a target value and jumps of a
// quantity, one position per call, from course records (a cascade over the orders of the
// quantity: the zeros of order k - 1 split the member into stretches where order k is monotonic)
// or from straight tabulated pieces; and the same along a run of members with their junctions.
#pragma once

#include <cstdint>

#include "RekRecords.h"

// Search kinds.
enum : int { REK_ZOEK_EXTREMEN = 1, REK_ZOEK_DOEL = 2, REK_ZOEK_BEIDE = 3 };

// Next special position at or after *x - 9.9e-4 of the quantity of order N. The first call for a
// member builds the kernel-wide position list. *gevonden = 1 with *x moved; *klasse 1 or 2 for a
// jump of that class, else 0. Returns the error (1 memory, 10 list full), also in *fout.
int Rek_NextSpecialPosition(const STR_REK_VERLOOP* r, int n, int nIntervallen, int eersteAanroep, int soort, int type,
                            int orde, double doel, int* gevonden, double* x, int* klasse, int* fout);
// The same on tabulated records; *index receives the record of the position; error 6 when there
// is none.
int Rek_NextTablePosition(double* x, int soort, int type, int orde, double doel, const STR_REK_VERLOOP* r, int n,
                          int* index, int* fout);
// The value of order N of a non-bedded course record as Rek_IntervalValue evaluates it, as a
// polynomial in the member coordinate less the record's run offset: a[k] the coefficient of its
// power k (up to graad), g[k] the size of the terms that make it up, absoluut what the kernel's
// zeroing of values below 1e-15 may take off. Its bounds cover the rounding of the kernel's
// evaluation.
struct RekVeelterm {
    double a[6] = {}, g[6] = {};
    int graad = 0;
    double absoluut = 0.0;
    double oorsprong = 0.0;
};
// The polynomial of record r minus the target; false for a bedded record or an order outside
// 0..4.
bool Rek_CoursePolynomial(const STR_REK_VERLOOP& r, int type, int N, double doel, RekVeelterm* p);
// The polynomial of r minus s for two records whose values the kernel divides alike and takes
// from the same offset (false otherwise, or when one is bedded). Its sizes cover both records:
// its bounds hold for the difference of the kernel's two values, and for the kernel's value of
// the record s with the constants of r less those of s.
bool Rek_DifferencePolynomial(const STR_REK_VERLOOP& r, const STR_REK_VERLOOP& s, int type, int N, RekVeelterm* p);
// True when the search of kind 2 (target crossings) on the single course record r, whose value
// of order N minus the target p bounds, provably finds no crossing strictly between van and
// tot: there the value stays further from 0 than the search's tolerance on one side (*teken,
// +1 or -1; 0 when no position lies between them), and nowhere in the record does it go that
// far to the other side. False when that cannot be shown.
bool Rek_NoTargetCrossing(const STR_REK_VERLOOP& r, const RekVeelterm& p, int type, int N, double van, double tot,
                          int* teken);
// Where the value of the record (values at f and g given minus the target) reaches the target
// between f and g; 1 when searched, 0 when the values are too large to search.
int Rek_RegulaFalsi(const STR_REK_VERLOOP& r, int orde, int type, double vf, double vg, double doel, double f, double g,
                    double* x);

// Along a run of members (records of consecutive members, positions in run coordinates).
// Quantity 0..3: bending orders 1..4; 4, 5: stretching orders 1, 2; 14, 15: torsion orders 1, 2.
// Mode 0: the value at *x only; 1, 2, 3: the next special position of that search kind. *x below
// 0 starts at the run start. *waarde holds the target on entry and the value of larger magnitude
// at the position on return (not for kind 2). b is the tolerance, c the step. Returns 0, or -1
// for a quantity outside the list or when no position is left.
int Rek_NextRunPosition(int mode, int grootheid, int n, const STR_REK_VERLOOP* r, double* waarde, double* x, double b,
                        double c, int knoopVlag);
// At the junction f between the member ending there (records r1, n1) and the next (r2, n2):
// 1 with the position and the value of larger magnitude when the special position lies at the
// junction, else 0.
int Rek_RunJunctionCheck(int soort, int grootheid, double f, double b, double c, double doel, const STR_REK_VERLOOP* r1,
                         int n1, const STR_REK_VERLOOP* r2, int n2, double* x, double* waarde);

// Index list 1..n (1-based) sorted so that the keys it points to ascend.
void Rek_SortIndexByKey(const double* posities, int32_t* index, int n);
// Pairs of ints by the first, then the second element (qsort comparison).
int Rek_ComparePairs(const void* a, const void* b);
// Rows of doubles by the columns set with Rek_SetCompareColumns, column after column.
int Rek_CompareRows(const void* a, const void* b);
void Rek_SetCompareColumns(const int* kolommen, int nKolommen);
