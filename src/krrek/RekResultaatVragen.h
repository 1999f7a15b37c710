// Result queries of a solved model: a force or displacement of a member or a run of members at a
// position or its extreme along the run, lists of the model's records by table kind, and the
// load values of the members' division points along a run.
//
// Components: 0 shear force, 1 bending moment, 2 rotation, 3 deflection, 4 normal force,
// 5 axial displacement (see RekResultaten.h).
#pragma once

#include "RekRecords.h"
#include "RekResultaten.h"

// No value: the answer of a value query that cannot be made.
inline constexpr double kRekGeenWaarde = 1e30;

// Extreme type 0 the smaller, 1 the larger, 2 the one of larger magnitude (a when the magnitudes
// are equal); any other type gives 1e30.
double Rek_PickExtreme(int type, double a, double b);

// Component c of case geval (load cases first, then combinations, from 1) on the run of members
// eerste .. laatste (numbers from 1) at x, picked from its minimum and maximum by extreme type t.
// x = -1: the extreme along the run, -2 its position; -3 and -4 the same without the first
// position. 1e30 when no value can be had (results of another case, no blocks, memory).
double Rek_ResultAt(STR_REK_MODEL* model, int geval, int eerste, int laatste, double x, int c, int t);

// A list of records of one table kind of the model.
struct STR_REK_RESULTAATLIJST {
    void** records;     // the matching records; null when no filter was given
    char* basis;        // first record of the table
    int32_t stap;       // record size
    int32_t aantal;     // number of records in the list
    int32_t soort;      // table kind
};

// Table kinds 6 nodes, 7 supports, 8 diagram rows, 9 member names, 10 members, 11 member parts,
// 12 profiles, 13 materials, 16 end offsets, 22 load cases, 28 combinations, 29 combination
// factors, 30 inclined supports, 31 result header, 32 and 33 the two node-result sets, 35 member
// results. With n filter pairs, a record matches when for each pair with a non-zero value its
// leading 32-bit field number velden[k] (from 1) equals waarden[k]; the matches are sorted by the
// filter fields. An earlier list in *lijst is freed first. 0, or -1 without a model, for an
// unknown kind or when the list cannot grow; 0 with no list when the list record cannot be had.
int Rek_GetResultSet(STR_REK_MODEL* model, int soort, const int* velden, const int* waarden, int n,
                     STR_REK_RESULTAATLIJST** lijst);
void* Rek_ResultSetItem(int index, const STR_REK_RESULTAATLIJST* lijst);
int Rek_FreeResultSet(STR_REK_RESULTAATLIJST* lijst);

// Index of the course record whose interval holds x (run coordinates, 0.0001 either side), or -1.
int Rek_CourseIndexAt(double x, const STR_REK_VERLOOP* records);

// The entry of a result-kind table: -1 for the combination table (3), 0 for every other table
// (both tables are empty).
int Rek_ResultKindIndex(int index, int tabel);

// The start positions of the division points of the selected members along the run, a position
// within 0.001 of the previous one merged into it. *posities is allocated for the caller (free
// with Rek_FreePositions). 0, -4 without work records, -5 when out of memory.
int Rek_GetSegmentPositions(STR_REK_MODEL* model, const STR_REK_SELECTIE* selectie, double** posities, int* aantal);

// Load values of the division points at x along the run: the transverse distributed load at x
// (waarde, from the left) and to the right of x (eindWaarde), the transverse point load, the
// point moment (eersteSom) and the axial point load (tweedeSom) at x; at a node between two
// members both sides add. 0, -1 when x lies beyond the run, -4 without work records.
int Rek_SegmentValuesAt(STR_REK_MODEL* model, const STR_REK_SELECTIE* selectie, double x, double* waarde,
                        double* puntWaarde, double* eersteSom, double* tweedeSom, double* eindWaarde);
