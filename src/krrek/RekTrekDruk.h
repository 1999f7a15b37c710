// Tension-only and compression-only members: after every solution of the iteration a member on
// the wrong side (a tie that gets shorter, a strut that gets longer) is switched off by softening
// the axial springs at its ends, and switched on again once it is back on the right side.
#pragma once

#include "RekRecords.h"

// Relative tolerance of the side test: tension above S x L, compression below L / S.
inline constexpr double kRekZijdeTolerantie = 1.0 + 1e-11;
// Axial end spring of a switched-off tie.
inline constexpr double kRekUitgeschakeld = 1e-5;

// The deformed chord of member index staaf measured along its undeformed axis (end minus start).
// eindWaarden is a scratch buffer that is not read.
void Rek_ChordChange(const STR_REK_MODEL* model, int staaf, double* eindWaarden, const double* u,
                     const int* hernummering, double* dx, double* dz);
// Switches the tension-only and compression-only members from the solution u; H is the release
// stiffness of a strut in tension. 1 when no member changed its state, else 0.
int Rek_UpdateSwitchMembers(STR_REK_MODEL* model, int geval, const double* u, const int* hernummering,
                            STR_REK_STAAFWERK** werk, int iteratie, double H);
// Gives the released end of every switched compression-only member the axial spring H.
void Rek_SetReleaseStiffness(STR_REK_MODEL* model, STR_REK_STAAFWERK** werk, double H);

// Does the system change with its state through tension-only members alone (no compression-only
// member, no elastic foundation, no spring with a diagram)? The equilibrium of a system of ties
// is the unique minimum of a convex energy, so any starting set of active ties iterates to it.
bool Rek_OnlyTiesChangeState(const STR_REK_MODEL* model, STR_REK_STAAFWERK* const* werk);
// Per member 1 for a tie switched off in the solution just iterated, else 0 (uit holds one entry
// per member).
void Rek_KeepTieStates(const STR_REK_MODEL* model, STR_REK_STAAFWERK* const* werk, unsigned char* uit);
// Switches off the ties that uit names, as the iteration would: the next case's iteration starts
// from that set of active ties.
void Rek_ApplyTieStates(STR_REK_MODEL* model, STR_REK_STAAFWERK** werk, const unsigned char* uit);
