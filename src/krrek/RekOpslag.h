// Result stores of the frame model, their resets, the stored result sets (always empty: the
// kernel keeps no file), and the set-up steps of a solution run.
#pragma once

#include <ctime>

#include "RekRecords.h"

// ---- resets --------------------------------------------------------------------------------
// Modes: 0 everything, the model itself freed; 1 work records and all results; 2 the results
// of the current case; 5 the stored course arrays; -99..-50 the stores of kind -mode - 50 with
// those of the current case; any other mode touches only the linked model.
STR_REK_MODEL* Rek_ResetModel(STR_REK_MODEL* model, int mode);
// The reset mode a caller uses before solving for a mode.
int Rek_ResetModeOfKind(int mode);
void Rek_FreeWorkRecords(STR_REK_MODEL* model);
void Rek_ClearGroupResults(STR_REK_MODEL* model);
// Frees the result records of Rek_AllocResults.
void Rek_FreeResultRecords(STR_REK_MODEL* model);

// ---- course tables -------------------------------------------------------------------------
void Rek_FreeCourseTables(RekVerloopTabel* tabellen, int aantal, int nStaven);
// While a run holds the reserve, the course arrays of kind 0 that the reset of a case empties
// are kept for the courses of the next case instead of being freed; Rek_EndCourseReserve frees
// what is left and ends it. Rek_CourseArray gives an array with room for n records, taken from
// the reserve or new (zeroed); its contents are to be written; null when out of memory.
void Rek_BeginCourseReserve();
void Rek_EndCourseReserve();
STR_REK_VERLOOP* Rek_CourseArray(size_t n);
// The array oud when its block has room for n records, else a new zeroed one with room for
// ruimte records (at least n), the old freed; oud is empty afterwards. Null when out of memory.
STR_REK_VERLOOP* Rek_ReuseCourseArray(STR_REK_VERLOOP*& oud, size_t n, size_t ruimte);
// Replaces the target's array of the member by a copy of the source's (at most 500 records,
// closed by a record with member number 0). 1, or 0 after the out-of-memory stop.
int Rek_CopyMemberCourse(RekVerloopTabel doel, const RekVerloopTabel bron, int staaf);
int Rek_CopyCourseTables(STR_REK_MODEL* model, RekVerloopTabel* doel, RekVerloopTabel const* bron, int aantal);
int Rek_CopyCourseSets(STR_REK_MODEL* model, RekVerloopTabel* doel, RekVerloopTabel bron1, RekVerloopTabel bron2,
                       int aantal);
// Reports every course record with an impossible type, iteration or origin field.
void Rek_CheckCourses(STR_REK_VERLOOP* const* arrays, int aantal);

// ---- stores of a result kind ---------------------------------------------------------------
// The four node-envelope arrays of kind 0..10 (35 as 5, 37 as 7, any other kind as 0).
STR_REK_KNOOPRESULTAAT** Rek_ResultSlot(STR_REK_MODEL* model, int soort);
// The block table of kind 0..10; for any other kind the model's extra course table.
RekVerloopTabel* Rek_ResultBlock(STR_REK_MODEL* model, int soort, int blok);
// Makes, once, the node envelopes of kind 0 and of the kind (+1e38 minima, -1e38 maxima).
int Rek_MakeKindEnvelopes(STR_REK_MODEL* model, int soort, STR_REK_KNOOPRESULTAAT*** slots);

// ---- end offsets ---------------------------------------------------------------------------
// Local end offsets of a member: -a, -dy, -p at the start, a - L, dy, p at the end. 1 when the
// member has an end-offset record, else 0 with zeros.
int Rek_MemberEndOffsets(const STR_REK_MODEL* model, int staaf, double waarden[6]);
int Rek_RigidEndLengths(const STR_REK_MODEL* model, int staaf, double* begin, double* eind);

// ---- run set-up ----------------------------------------------------------------------------
// One work record per member and the free-node flags. 1, or 0 when out of memory.
int Rek_MakeWorkRecords(STR_REK_MODEL* model, int notRead, STR_REK_STAAFWERK*** werk, void*** blokken,
                        int* nBlokken, int** vrijeKnopen, int* gemarkeerd, int eindwaarden);
// Clears the results of one pass: the result header, the vector, one node-result set, the
// work records' end values and segment arrays; restores the end springs.
int Rek_ClearPassResults(STR_REK_MODEL* model, int geval, int knoopSet, double* vector, int nVector,
                         STR_REK_STAAFWERK** werk, int mode);
void Rek_RestoreEndSprings(STR_REK_MODEL* model, STR_REK_STAAFWERK** werk);
// The case indexes a mode selects (load cases first, from 0) with the per-case counters, and
// private member-load arrays for the load cases of kind 5 it uses. A range whose indexes lie
// outside the cases selects none. 1, or 0 when out of memory.
int Rek_CaseRange(STR_REK_MODEL* model, int mode, int* eerste, int* laatste, int** tellers, int* priveLasten);
int Rek_PrepareCase(STR_REK_MODEL* model, int geval, STR_REK_STAAFWERK** werk, STR_REK_STAAFBELASTING* const* eigenLasten,
                    int* vrijeKnopen, int* type6);
// The progress line, at most once per two seconds (*laatste holds the time of the last line).
void Rek_ShowProgress(STR_REK_MODEL* model, int mode, int geval, int slag, int tekst, std::time_t* laatste);
void Rek_RestoreProfiles(STR_REK_MODEL* model);
// The kernel's out-of-memory stop: the text "OUT_OFF_MEM", then the calculation is aborted.
void Rek_OutOfMemoryStop();

// ---- stored result sets --------------------------------------------------------------------
int Rek_ResetStore();
void Rek_EndStore();
bool Rek_StoreInitialised();
int Rek_IsCaseStored(int geval, int vlag, int slag);
int Rek_HasSecondSet(STR_REK_MODEL* model, int mode);
int Rek_StoreCase(STR_REK_MODEL* model, int geval, int slag, int richting, int tweedeSet);
int Rek_StoreEnvelope(STR_REK_MODEL* model, int richting, int index);
int Rek_StoreModeEnvelope(STR_REK_MODEL* model, int richting, int index);
// After a solution in mode -22 or -24: keeps the member groups and the mode's envelope, resets
// the other results. 1, or 0 when memory is short.
int Rek_CombinationEnvelope(STR_REK_MODEL* model, int mode);

// Result ids of a run: the first and last id written for the current case.
void Rek_GetTusIdRange(int* eerste, int* laatste);
void Rek_NextTusId();
void Rek_SetTusIds(int id);
void Rek_ResetTusIds();
