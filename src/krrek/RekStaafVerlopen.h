// Member courses of a case: after the end forces of a case are known, the course of every member
// is made from a small model of that member alone (its end nodes, parts, loads of the case and
// end values), once for bending in the plane (equation type 3) and once along its axis (type 1;
// type 4 with the beam-model switch). The courses replace those of the previous case in the
// model's two course tables (model->verloopBuig, model->verloopAxiaal).
#pragma once

#include "RekBelasting.h"
#include "RekRecords.h"

// The member selection of the run: null for all members, else one entry per member; a member
// whose entry is null gets no courses and stays out of the envelopes and extremes. The kernel
// keeps its own copy of the flags, so the caller's table need not outlive the run.
void Rek_SetRunSelection(void* const* selectie, int nStaven);
bool Rek_InRunSelection(int staaf);
// The index of the member whose course is being made (-1 outside a member) and of the case.
int Rek_CourseMember();
int Rek_CourseCase();

// Returns 0, 3 when out of memory, or 11000 + the error of a member course.
int Rek_CaseMemberCourses(STR_REK_MODEL* model, int schakelaar, int geval, RekLastWaarde staafWaarde,
                          RekLastWaarde tempWaarde, RekFactorReductie reductie, void* const* selectie,
                          STR_REK_STAAFWERK** werk, int iteratief, const double* u, const int* hernummering);

// Appends the loads of load case index 'geval' on member index 'staaf' to the two lists, each
// with its two values times its factor (combinatie and factorIndex -1 for a load case on its
// own). 1, or 0 when a list cannot grow.
int Rek_CollectMemberLoads(STR_REK_MODEL* model, int combinatie, int factorIndex, int geval, int staaf,
                           STR_REK_STAAFBELASTING** lasten, int* nLasten, int* capLasten,
                           STR_REK_TEMPERATUURBELASTING** temp, int* nTemp, int* capTemp, RekLastWaarde staafWaarde,
                           RekLastWaarde tempWaarde, RekFactorReductie reductie);
// Index of the part that starts at x (within 0.1), splitting a part when needed; the array must
// have room for one more part. -1 beyond the last part.
int Rek_SplitPartsAt(STR_REK_STAAFDEEL* delen, int* nDelen, double x);
// Leading records with the member number of the first record (at most 500; 0 without).
int Rek_CourseCount(const STR_REK_VERLOOP* r);
// Records that carry a member number (at most 500), plus one for the closing record.
int Rek_CourseRecordCount(const STR_REK_VERLOOP* r);
double Rek_EndSpring(const STR_REK_MODEL* model, int notRead, const STR_REK_STAAF* staaf, int einde, int index);
double Rek_EndValueFromArray(int, int, const double* waarden, int, int einde, int index);
