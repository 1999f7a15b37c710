// Nonlinear iteration of the solution of one case: linear solutions repeated from the assembled
// linear stiffness, each with the present stiffness of the diagram springs, the tension-only and
// compression-only members and the members on a foundation that may lift off, until all of them
// have settled or 50 iterations were used.
#pragma once

#include <cstdint>

#include "RekRecords.h"

inline constexpr int kRekMaxIteraties = 50;

// Does the member's stiffness depend on the state of the solution (tension-only, compression-only,
// on a foundation that may lift off)?
bool Rek_IsStateMember(const STR_REK_STAAFWERK* w);

// Returns 0 (the displacements in f), 2 unstable (*vergelijking the failing equation, from 1),
// 3 out of memory, 10001 not settled in 50 iterations (*vergelijking 50). geval is the case index
// (load cases first, from 0); gemeld holds per node in equation order whether its fixed
// directions were reported. fase leaves out the supports whose exclusion flag is set; soort is
// the result kind of the case. The arguments slag, laatste, eindwaarde, trekStrategie and
// staafStatus are not read.
int Rek_SolveNonlinear(void* const* referentie, double* f, int N, int B, int geval, int slag, double demping,
                       double tolerantie, STR_REK_MODEL* model, STR_REK_KNOOP* knopen, STR_REK_STAAF* staven,
                       STR_REK_OPLEGGING* opleggingen, STR_REK_VEERDIAGRAM* diagrammen, STR_REK_AANTALLEN* aantallen,
                       const int* losseKnopen, STR_REK_STAAFWERK** werk, const int* hernummering, int schakelaar,
                       int16_t* gemeld, const char* voortgang, int* vergelijking, int laatste, int fase, int soort,
                       int eindwaarde, int trekStrategie, int staafStatus);
// Recomputes the two end values (the normal force at each end) of every active member.
int Rek_UpdateEndValues(STR_REK_MODEL* model, int geval, const double* u, const int* hernummering,
                        STR_REK_STAAFWERK** werk);

// The steel-warning switch of the model being solved (the run sets it from its warning switch).
void Rek_SetSteelWarnings(int aan);
int Rek_SteelWarnings();
// Iterations used by the last call of Rek_SolveNonlinear.
int Rek_LastIterationCount();
