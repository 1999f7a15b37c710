// The solution run of the current model: set-up of the working data, the linear stiffness
// assembled once, and per selected load case or combination the load vector, the nonlinear
// solution, the case results and the steps that store them, with the caller's callbacks around
// every step and the abort test of the general services between them.
#pragma once

#include "RekBelasting.h"
#include "RekMatrices.h"
#include "RekRecords.h"

// Callbacks of a run; each may be absent. Case indexes count load cases first, from 0.
typedef void (*RekGevalInit)(STR_REK_MODEL* model, int geval, int soort);
typedef int (*RekVolgendeSlag)(STR_REK_MODEL* model, int soort);  // passes go on while >= 0
typedef int (*RekStart)(STR_REK_MODEL* model);
typedef void (*RekEinde)(STR_REK_MODEL* model, int code);
typedef int (*RekGevalStap)(STR_REK_MODEL* model, int geval);           // case start and case end
typedef int (*RekSlagStap)(STR_REK_MODEL* model, int geval, int slag);  // pass start and pass end

// Modes: a case number from 1 (load cases, then the combinations), or a negative selector (-1 and
// -10 all, -2 and -30 the load cases, -3 the combinations that may form an envelope, -4 and -5
// type 1, -12 and -22 type 2, -15 type 5, -16 type 6, -24 types 4 and 7, -98 .. -50 type
// -mode - 50, -99 no solution). d is the largest difference of node positions over the members
// (half band width 3 (d + 1)). *code receives the first non-zero code (10002 when a callback or
// the user stopped the run); *vergelijking the failing equation of an unstable system, or 50
// after the iteration limit. Returns 0 or the code that ended the run.
int Rek_SolveCases(STR_REK_MODEL* model, int* code, double demping, double tolerantie, const int* hernummering, int d,
                   int mode, RekGevalInit gevalInit, RekVolgendeSlag volgendeSlag, RekLastWaarde staafWaarde,
                   RekLastWaarde knoopWaarde, RekLastWaarde tempWaarde, RekFactorReductie staafReductie,
                   RekFactorReductie knoopReductie, RekStart start, RekEinde einde, RekGevalStap gevalStart,
                   RekGevalStap gevalEinde, RekSlagStap slagStart, RekSlagStap slagEinde, void* const* selectie,
                   int schakelaar, void* uitbreiding, int* vergelijking, int waarschuwing, int trekStrategie);
// 1 when a combination of the type is computed in the mode.
int Rek_CombinationInMode(int mode, int type);
// Orders {index, priority} pairs by priority, then index.
int Rek_CompareCombinationOrder(const void* a, const void* b);
