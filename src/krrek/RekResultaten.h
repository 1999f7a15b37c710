// Result queries along runs of members: the member selection with its copied course records, the
// forces and displacements at a position of the run, and the positions a check has to look at.
// Components: 0 shear force, 1 bending moment, 2 rotation, 3 deflection (equation type 3),
// 4 normal force, 5 axial displacement (equation type 1).
#pragma once

#include "RekRecords.h"

// The points where a result kind is chosen; the kind passes unchanged.
int Rek_UseResultKind(int soort);
int Rek_UseResultKindB(int soort);
int Rek_UseResultKindC(int soort);

// A selection of members with their course records along the run.
struct STR_REK_SELECTIE {
    int32_t nLijst1;          // records per set in list 1
    STR_REK_VERLOOP* lijst1;  // equation type 3
    int32_t nLijst2;
    STR_REK_VERLOOP* lijst2;  // equation type 1
    int32_t tweeSets;         // each list holds a minimum set followed by a maximum set
    int32_t componentGroep;
    int32_t nStaven;
    int32_t* staven;          // member indexes in run order
};

// Selection types: 0 one member (index eerste), 1 a member group (index eerste), 3 the run of the
// member order list between the members eerste and tweede. Result sources: 0 load case, 1
// combination (source index from 0), 2 the envelope of combinations of a type, 3 the current
// results, 31 the envelope, -1 none. Returns 0, -4 (results of another case or none), -5 (memory)
// or the error of the result blocks.
int Rek_SelectMembers(STR_REK_MODEL* model, int eerste, int tweede, int type, int bron, int bronIndex, int groep,
                      int* tweeSets, STR_REK_SELECTIE** selectie);
// The same for the blocks of a result kind, without the test of the case the model holds.
int Rek_SelectMembersOfKind(STR_REK_MODEL* model, int eerste, int tweede, int type, int soort, int groep,
                            int* tweeSets, STR_REK_SELECTIE** selectie);
int Rek_FreeSelection(STR_REK_SELECTIE* selectie);
// uit[0..5] the minimum and uit[6..11] the maximum of the six components at x along the run.
int Rek_ForcesAt(STR_REK_MODEL* model, const STR_REK_SELECTIE* selectie, double x, double uit[12]);
// The special positions of the selection's component (set 0 or 1, search mode 0..3, target x for
// modes 2 and 3); *posities is allocated for the caller (null when *aantal is 0; free with
// Rek_FreePositions). 0, or -1 when out of memory.
int Rek_GetCriticalPositions(STR_REK_MODEL* model, const STR_REK_SELECTIE* selectie, int set, int mode, double x,
                             double** posities, int* aantal);
void Rek_FreePositions(double** posities);
// The sum of the lengths of the selected members.
double Rek_SelectionLength(const STR_REK_MODEL* model, const STR_REK_SELECTIE* selectie);
