// Merge of the member courses of a case into the result blocks of a result kind. The first case
// fills the blocks; every later case is merged into the minimum and maximum envelopes of each
// entry pair. Load-case fields written by the case being merged carry its id + kRekTusMerk until
// Rek_CommitTusMarks takes the mark off.
#pragma once

#include "RekRecords.h"

// Deviation: the mark is 2^20, not 1024, so that it lies above every case id of a run (with 1024
// a run of more than 1024 cases and combinations read its later ids as marks and named the wrong
// governing case); the marks never outlive the run.
inline constexpr int kRekTusMerk = 1 << 20;

// Returns 0, 3 when out of memory, or 11000 + the error of the envelope merge.
int Rek_MergeCaseCourses(STR_REK_MODEL* model, int schakelaar, int geval, int soort, int kind5);
// Takes the marks off the load-case fields of the blocks of the kind. 1 when a field still
// reads as marked afterwards (a further call would change it), else 0.
int Rek_CommitTusMarks(STR_REK_MODEL* model, int geval, int soort, int eersteId, int laatsteId);
// The convex bending envelope of a case that is, or combines, a load case of kind 5.
void Rek_Kind5Envelope(STR_REK_MODEL* model, int geval, int soort);
// The straight-line step of the kind-5 envelope on one member's tabulated records.
void Rek_ConvexPieces(STR_REK_VERLOOP* records, int notRead, int rij);
