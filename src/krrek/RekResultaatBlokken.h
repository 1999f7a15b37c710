// Result blocks of a result kind: twelve entries, each a per-member table of course arrays.
// Entry 2h holds the minimum and entry 2h + 1 the maximum courses governed by quantity h: h 0..3
// the bending quantities (equation type 3: shear force, moment, rotation, deflection), h 4, 5 the
// axial ones (equation type 1: normal force, axial displacement). A kind with a single course set
// uses only entry 0 (bending) and entry 8 (axial).
#pragma once

#include "RekRecords.h"

// The n (12) entries of a result kind into uit. Kinds 104..149 are derived: 111..114, 121..123
// and 131..133 are built (and cached), the others give 1. selector and slag choose among the
// stores of kinds 5 and 6. Returns 0, or 1 for a derived kind that cannot be built.
int Rek_GetResultBlocks(STR_REK_MODEL* model, int soort, int n, int selector, int slag, RekVerloopTabel* uit,
                        const char* label);
// The twelve entries of a kind as the merge and the extremes read them.
int Rek_GetTusRes1(STR_REK_MODEL* model, RekVerloopTabel uit[kRekBlokken], int soort);
// 0, 2, 4 or 6: the first of these entries that is not empty; -1 when all are.
int Rek_FirstUsedPair(RekVerloopTabel const blokken[kRekBlokken]);
// How many of the first n entries are not empty.
int Rek_CountUsedEntries(RekVerloopTabel const* blokken, int n);
int Rek_CountUsedBendingEntries(RekVerloopTabel const blokken[kRekBlokken]);

// The model's two combination courses of kind 7 with the sign reversed (from entries 6 and 7 of
// kind 7, or entry 0). 0 on success.
int Rek_NegateKind7Courses(STR_REK_MODEL* model);
// Indexes of the first and last member of member group g in the member order list.
void Rek_GroupEndMembers(const STR_REK_MODEL* model, int groep, int* eerste, int* laatste);
// Index of the member group whose run holds member index staaf (the first such group), or -1.
int Rek_GroupOfMember(const STR_REK_MODEL* model, int staaf);
// Number of member group records (one per member as built).
int Rek_GroupCount(const STR_REK_MODEL* model);

// Frees the cached derived kind.
void Rek_FreeDerivedCache(STR_REK_MODEL* model);
