// Case results: after the equations of a pass of a case have been solved, the displacement and
// reaction of every node, the end forces of every member, the result header, the node
// envelopes, the member courses and their envelopes per result kind; with the warnings of an
// unstable structure and of tension-only or compression-only members with the wrong force.
#pragma once

#include <ctime>

#include "RekBelasting.h"
#include "RekRecords.h"

// Returns 0, 10002 after a user abort, or the code of the member courses, the merge or the
// member-group deflections. geval is the case index (load cases first, from 0); omhullenden are
// the four node envelope stores of the result kind (minimum and maximum reactions, minimum and
// maximum displacements; null entries are skipped).
int Rek_CaseResults(STR_REK_MODEL* model, int schakelaar, int mode, int geval, int slag, int soort,
                    RekLastWaarde staafWaarde, RekLastWaarde tempWaarde, RekFactorReductie reductie, const double* u,
                    const int* hernummering, STR_REK_STAAFWERK** werk, void* const* selectie,
                    STR_REK_KNOOPRESULTAAT* omhullenden[4], int kind5, std::time_t* laatsteTekst, int waarschuwing);
// Warning 28 (a tension-only member, kind 1, in compression) or 29 (a compression-only member,
// kind 2, in tension) when N passes the member's tolerance.
void Rek_CheckSwitchMemberForce(STR_REK_MODEL* model, int soort, double N, int geval, int slag, int staaf);
// The tolerance of that check for member index staaf.
double Rek_SwitchTolerance(const STR_REK_MODEL* model, int staaf);
// "%s:%d" with the case label and the number of the load case or combination (from 1).
void Rek_CaseName(const STR_REK_MODEL* model, int geval, char* buffer, int grootte);
// Per node the minimum and maximum of the case's reactions and displacements.
void Rek_NodeEnvelope(STR_REK_KNOOPRESULTAAT* minR, STR_REK_KNOOPRESULTAAT* maxR, STR_REK_KNOOPRESULTAAT* minU,
                      STR_REK_KNOOPRESULTAAT* maxU, const STR_REK_KNOOPRESULTAAT* reacties,
                      const STR_REK_KNOOPRESULTAAT* verplaatsingen, int nKnopen);
// 0, 3 when out of memory, or the code of the member-group deflections.
int Rek_MemberGroupDeflections(int mode, int combinatieType, STR_REK_MODEL* model);
