// Member matrices of the frame kernel: rotation of a member and of an inclined support, the
// transformation to global axes with rigid end offsets, the member matrix with its released
// ends condensed out, its assembly into the band system, and the end quantities after a solution.
//
// Node unknowns are three per node in the order translation x, translation z, rotation; node
// position p (renumbering table) owns equations 3p, 3p + 1, 3p + 2. Member vectors and matrices
// in own axes have six entries: start (along, across, rotation), then end. Plane switch 0 is the
// plane frame, 1 the beam model.
#pragma once

#include "RekRecords.h"

// Factor-reduction callback of a combination: (load case index, member or node index, factor).
typedef double (*RekFactorReductie)(int geval, int index, float factor);

// ---- rotations and transformation --------------------------------------------------------
// The columns of R are the member's axes in global coordinates; a member without length gives
// the zero matrix.
double* Rek_MemberRotation(double R[9], const STR_REK_STAAFWERK* werk, const STR_REK_KNOOP* knopen, int schakelaar);
double* Rek_AngleRotation(double R[9], double hoekGraden, int schakelaar);
// Identity with (0, 2) = dz and (1, 2) = -dx of the member end (end 0 or 1); with the beam-model
// switch (1, 0) = dz takes the place of (0, 2).
void Rek_EndOffsetMatrix(const STR_REK_STAAFWERK* werk, int einde, double E[9], int schakelaar);
// K_g = T K T^T, then E^T K_g E with end offsets; also stored in the work record.
void Rek_TransformMatrix(double K[36], const double R[9], STR_REK_STAAFWERK* werk, int schakelaar);
// Releases what Rek_TransformMatrix keeps of its last transformations.
void Rek_ForgetTransforms();

// ---- member matrix -------------------------------------------------------------------------
// The member matrix in own axes. With vasteVeren all end springs count as rigid. Returns 0, or
// 2 when the chain of a member of several parts is singular.
int Rek_MemberMatrix(const STR_REK_MODEL* model, int notRead, double K[36], STR_REK_STAAFWERK* werk, int staaf,
                     int vasteVeren, int schakelaar);
// With load switch 0 the released ends are condensed out; with 1 the load vector passes the end
// springs. Returns 0, or 2 for a singular system.
int Rek_CondenseEnds(const STR_REK_MODEL* model, int geval, double K[36], STR_REK_STAAFWERK* werk, int lastSchakelaar,
                     const STR_REK_STAAF* staaf);
int Rek_MemberMatrices(const STR_REK_MODEL* model, int geval, int schakelaar, int staaf, double K[36],
                       STR_REK_STAAFWERK* werk, int lastSchakelaar, double R[9]);

// ---- assembly ------------------------------------------------------------------------------
void Rek_AddMemberToBand(const double Kg[36], const STR_REK_STAAFWERK* werk, double** rijen, int B,
                         const int* hernummering);
// Ordinary members (not on a foundation, not tension- or compression-only, not marked for
// type-6 combinations). Returns 0, or 2 when a member matrix is singular.
int Rek_AssembleMembers(STR_REK_MODEL* model, int geval, STR_REK_STAAFWERK** werk, double** rijen, int B,
                        const int* hernummering, int schakelaar);
// The marked members that take part in the current case.
int Rek_AssembleMarkedMembers(STR_REK_MODEL* model, int geval, STR_REK_STAAFWERK** werk, double** rijen, int B,
                              const int* hernummering, int schakelaar);

// ---- end quantities ------------------------------------------------------------------------
// The six global end displacements of a member, moved to the offset ends.
void Rek_MemberEndDisplacements(const STR_REK_STAAFWERK* werk, const double* u, const int* hernummering,
                                int schakelaar, double d[6]);
// Replaces the work record's load vector by K d - load vector: the end forces in own axes.
void Rek_MemberEndForces(const double K[36], const double R[9], STR_REK_STAAFWERK* werk, const double* u,
                         const int* hernummering, int schakelaar);
// f = K_g d - end loads, added to the reactions (second node-result set).
void Rek_AddEndForcesToNodes(double Kkopie[36], const STR_REK_STAAFWERK* werk, STR_REK_MODEL* model, const double* u,
                             const int* hernummering);
void Rek_StoreNodeDisplacement(STR_REK_KNOOPRESULTAAT* resultaten, const double* u, int knoop, int offset,
                               const int* hernummering, int schakelaar);

// ---- factors and small helpers -------------------------------------------------------------
void Rek_CombinationFactor(int geval, int combinatie, int factorIndex, int index, RekFactorReductie reductie,
                           double* factor, const STR_REK_COMBINATIEFACTOR* factoren);
double Rek_ShearModulus(double E, double nu);
int Rek_LocalLoadKind(int soort);
// Resultant in global x and z of the loads kept in the member's division points.
void Rek_MemberLoadResultant(const STR_REK_MODEL* model, int schakelaar, int vlag, const STR_REK_STAAFWERK* werk,
                             double* somX, double* somZ);
