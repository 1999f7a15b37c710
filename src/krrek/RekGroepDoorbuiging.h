// Member-group deflection extremes for the serviceability checks: per member group (a beam of one
// or more members in a row) the extreme deflections over the cases solved so far, and for the
// governing case a snapshot of the course records of the group's members.
//
// Fields of the group record for result kind 2 (solver work fields, doubles counted from the
// start of the record): 37, 38 the end deflections of the case with the largest end difference
// and 39 that difference; 40, 41 the smallest deviation from the chord and its position, 42, 43
// the end deflections of that case; 44, 45 the largest deviation and its position, 46, 47 the end
// deflections of that case.
#pragma once

#include "RekRecords.h"

// Tables kept across the cases, freed with the model's results.
struct RekGroepDoorbuigingen {
    int nGroepen;
    double* zeeg[kRekSoorten][2];        // per kind: minimum and maximum relative deflection per group
    int8_t* zeegGezet[kRekSoorten][2];   // per group: an extreme has been stored
    RekVerloopTabel zeegTabel[kRekSoorten][2];  // snapshots of the governing cases, per member
    RekVerloopTabel maxTabel;            // snapshot of the largest absolute deflection
    RekVerloopTabel verwantTabel[2];     // snapshots of the related groups of kind 1 and kind 2
};

// Group fields (doubles of the record) written for result kind 2.
inline constexpr int kRekGroepEindWs = 37;
inline constexpr int kRekGroepMinAfwijking = 40;
inline constexpr int kRekGroepMaxAfwijking = 44;

// The deflection of member index staaf at *x (mode 0) or at the next extreme at or after *x
// (mode 1); *waarde keeps the larger (teken +1) or smaller (teken -1) of itself and every value
// found. Returns the status of the value query (0 when values were found).
int Rek_GroupDeflectionAt(double* x, RekVerloopTabel verlopen, int staaf, int mode, int n, double* waarde, int teken);
// 0, or 3 when out of memory.
int Rek_GroupSagExtremes(STR_REK_MODEL* model, int soort);
int Rek_GroupMaxDeflection(STR_REK_MODEL* model);
int Rek_GroupDeflectionLimits(STR_REK_MODEL* model, int soort);

// The tables (made on first use; null when out of memory) and their release.
RekGroepDoorbuigingen* Rek_GroupDeflectionTables(STR_REK_MODEL* model);
void Rek_FreeGroupDeflections(STR_REK_MODEL* model);
// The member-group deflection store of a run: the largest absolute deflection per group.
double* Rek_GroupDeflectionStore(STR_REK_MODEL* model);
void Rek_FreeGroupDeflectionStore(STR_REK_MODEL* model);
