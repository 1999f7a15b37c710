// The load vector of one pass of one case: node loads straight into the node equations;
// member loads, temperature loads and self-weight as fixed-end forces in each member's axes,
// carried through its end springs to the nodes. A combination is the sum of its load cases,
// each times its factor. Case indexes count load cases first, from 0.
#pragma once

#include "RekDeelpunten.h"
#include "RekMatrices.h"
#include "RekRecords.h"

// Value callbacks of a run: (case index, member or node index, load index) -> load factor.
typedef double (*RekLastWaarde)(int geval, int index, int last);

// Fills the load vector. Returns 0, or 2 when a member matrix is singular.
int Rek_BuildLoadVector(STR_REK_MODEL* model, STR_REK_STAAFWERK** werk, int mode, int geval, int knoopOffset,
                        RekLastWaarde knoopWaarde, RekLastWaarde staafWaarde, RekLastWaarde tempWaarde,
                        RekFactorReductie staafReductie, RekFactorReductie knoopReductie, double* vector,
                        const int* hernummering, int schakelaar, const int* vrijeKnopen);
void Rek_NodeLoads(STR_REK_MODEL* model, int geval, int knoopOffset, RekLastWaarde knoopWaarde,
                   RekFactorReductie knoopReductie, double* vector, const int* hernummering, const int* vrijeKnopen);
void Rek_NodeLoadToVector(double combinatieFactor, double lastFactor, const STR_REK_KNOOPBELASTING& last, double* vector,
                          STR_REK_KNOOPRESULTAAT* reacties, int knoopOffset, const int* hernummering);
void Rek_MemberLoads(STR_REK_MODEL* model, int geval, RekLastWaarde staafWaarde, RekLastWaarde tempWaarde,
                     RekFactorReductie staafReductie, STR_REK_STAAFWERK** werk, int schakelaar);
void Rek_MemberLoadToMember(double combinatieFactor, double lastFactor, const STR_REK_STAAFBELASTING& last,
                            STR_REK_STAAFWERK* werk, const STR_REK_MODEL* model, int staaf, int schakelaar);
void Rek_TemperatureLoadToMember(double factor, const STR_REK_TEMPERATUURBELASTING& last, STR_REK_STAAFWERK* werk,
                                 const STR_REK_MODEL* model, int staaf, int schakelaar);
void Rek_SelfWeight(STR_REK_MODEL* model, int schakelaar, int geval, RekFactorReductie staafReductie,
                    STR_REK_STAAFWERK** werk, int mode);
void Rek_SelfWeightOfMember(int schakelaar, double combinatieFactor, double gevalFactor, double eg1, double eg2,
                            STR_REK_STAAFWERK* werk, const STR_REK_MODEL* model, int staaf, int mode);
void Rek_AddEndLoads(STR_REK_STAAFWERK* werk, double* vector, const double R[9], const int* hernummering,
                     int schakelaar);
void Rek_LoadSums(STR_REK_MODEL* model, STR_REK_STAAFWERK** werk, const double* vector, int schakelaar, int notRead);

// The three-letter code of a member load kind ("QZL", "PX ", ...); "" for a kind without one.
const char* Rek_LoadCode(int soort);
// Section values of the fixed-end forces from a member part.
RekDoorsnede Rek_PartSection(const STR_REK_MODEL* model, const STR_REK_STAAFDEEL& deel);
// Default factor of a load: its own factor, or, below 0.001 in magnitude, the load-case
// factor, which counts as 1 when it is itself below 0.001 in magnitude.
double Rek_DefaultLoadFactor(double eigenFactor, double gevalFactor);
