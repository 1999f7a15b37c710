// Members on an elastic foundation that only pushes: the contact zones along such a member are
// found again after every solution of the iteration from the zero points and signs of its
// deflection, and the state-dependent members (on a foundation, tension-only, compression-only)
// are put into the working band system in every iteration.
#pragma once

#include "RekRecords.h"

// Boundaries of contact zones closer than this to an end or to each other are merged.
inline constexpr double kRekZoneAfstand = 0.05;

// A work record set to zero (every scratch copy of a work record starts from it).
void Rek_ClearWorkRecord(STR_REK_STAAFWERK* werk);

// The member matrix in own axes of a state-dependent member for its present state: the stored
// matrix with the released ends condensed and the axial end springs in series. Returns 0, or 2
// when the interval chain of a member on a foundation is singular.
int Rek_StateMemberMatrix(STR_REK_MODEL* model, int geval, int staaf, STR_REK_STAAFWERK* werk, double K[36]);
// Adds every active state-dependent member to the working band rows and its loads to the
// right-hand side. Returns 0, or 2 when an interval chain is singular.
int Rek_AssembleStateMembers(STR_REK_STAAFWERK** werk, int nStaven, double** rijen, double* f, STR_REK_MODEL* model,
                             int geval, const STR_REK_KNOOP* knopen, STR_REK_STAAF* staven, int B,
                             const int* hernummering);
// Recomputes the contact zones of every active member on a one-sided foundation from the
// solution and answers the largest shift of a zone boundary (1e10 when the number of zones
// changed in a way that counts). *opgelicht is set when some member has lifted off; *lengte
// holds the lifted length of the previous call and receives that of this one.
double Rek_UpdateLiftOff(STR_REK_MODEL* model, const double* u, const int* hernummering, STR_REK_STAAFWERK** werk,
                         int* opgelicht, int iteratie, double* lengte);
// The deflection course of one member on a foundation for its present zones, and its new zones.
void Rek_BeddedMemberCourse(STR_REK_MODEL* model, int geval, int staaf, STR_REK_STAAFWERK* werk, const double* u,
                            const int* hernummering);
// Rebuilds the zone list of the member from the zero points and signs of the deflection in its
// course records (n records).
void Rek_FindContactZones(STR_REK_STAAFWERK* werk, int staafNummer, double L, const STR_REK_VERLOOP* records, int n);
