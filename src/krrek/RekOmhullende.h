// Envelopes of member courses: per member and governing quantity a minimum set and a maximum set
// of course records that hold, at every position, the lowest and the highest value over the cases
// merged so far, each piece carrying the constants (and the load case) of the case that governs
// there. The comparisons use the physical sign of the quantity.
#pragma once

#include "RekRecords.h"

// Errors of the envelope merge.
enum : int { REK_OMH_GEHEUGEN = 3, REK_OMH_VOL = 10 };

// The store holds two sets of capaciteit + 1 records each (minimum first). Merges the case's
// course (n records) of equation type 'type' governed by quantity rij (1..4). On the first case
// both sets become the course (tabulated with pieces of at least 0.1 when tabuleren is set and
// the type is 3). Returns the error (also in *fout). With veranderd, it tells per set (minimum,
// maximum) whether the merge may have changed it: false only for a set that is as it was.
int Rek_EnvelopeCourse(STR_REK_VERLOOP* opslag, int capaciteit, const STR_REK_VERLOOP* geval, int n, int type, int rij,
                       int eerste, int tabuleren, int* fout, bool veranderd[2] = nullptr);
// The merge of a course of one record R into an envelope set of one record S over the same
// interval (dir -1 minimum, +1 maximum), decided without the set's work buffer: -1 when their
// difference may cross the target there (or either is tabulated, or the intervals differ), the
// general merge then decides; 0 when R governs nowhere, 1 when it governs the whole record.
int Rek_SingleRecordGoverns(const STR_REK_VERLOOP& S, const STR_REK_VERLOOP& R, int type, int rij, int dir);
// S takes over the constants and case of the course record R, as the merge does where R governs.
void Rek_TakeOverRecord(STR_REK_VERLOOP& S, const STR_REK_VERLOOP& R);
// Splits the course record that holds x into two at x (the second keeps the constants and gets
// the offset within its interval); a split closer than 0.001 to a record end is not made.
// 0 when the set has no room left, else 1.
int Rek_SplitCourseRecord(STR_REK_VERLOOP* records, double x, int capaciteit);
// Splits tabulated record i at x when x lies more than 0.01 inside it (0 when there is no room).
int Rek_SplitTableRecord(STR_REK_VERLOOP* records, int i, double x, int capaciteit);
// Adds split points where the tabulated sets fall short of the case's course by more than 0.1 %.
void Rek_RefineTableEnvelope(STR_REK_VERLOOP* opslag, int capaciteit, const STR_REK_VERLOOP* geval, int n, int type,
                             int rij);
