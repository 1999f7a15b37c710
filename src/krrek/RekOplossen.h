// The front door of a solution: the one-call solve of the calculation modules, the full entry
// with every callback, the request served from stored results, the node renumbering for a small
// band width, and the message of a kernel code.
#pragma once

#include "RekOplosRun.h"
#include "RekRecords.h"
#include "plat_win32.h"

// Solves the model for the mode (a case number) without callbacks. 0: kind 0 is the kind of the
// force lines (its group extremes are found when Rek_UpdateMemberResults asks for them) and the
// model's current result selection is the mode. Any other code is shown
// (not 99) and the model's results are reset; the model stays with its owner, unsolved, so that
// it can be corrected and solved again or freed.
int Rek_Solve(STR_REK_MODEL* model, int mode, int notRead, void* uitbreiding);
// Rek_SolveCases with these arguments and tension-member strategy 0.
int Rek_SolveEx(STR_REK_MODEL* model, int* code, double demping, double tolerantie, const int* hernummering, int d,
                int mode, RekGevalInit gevalInit, RekVolgendeSlag volgendeSlag, RekLastWaarde staafWaarde,
                RekLastWaarde knoopWaarde, RekLastWaarde tempWaarde, RekFactorReductie staafReductie,
                RekFactorReductie knoopReductie, RekStart start, RekEinde einde, RekGevalStap gevalStart,
                RekGevalStap gevalEinde, RekSlagStap slagStart, RekSlagStap slagEinde, void* const* selectie,
                int schakelaar, void* uitbreiding, int* vergelijking, int waarschuwing);
// 1 when a solution is needed, 0 when the request was served (*code holds its code).
int Rek_LoadStoredResults(STR_REK_MODEL* model, int* code, int mode, RekStart start, RekEinde einde,
                          RekGevalStap gevalStart, RekGevalStap gevalEinde, RekSlagStap slagStart,
                          RekSlagStap slagEinde, int tweedeSet);

// Node orderings tried by the renumbering (the one kept is reported by Rek_LastRenumbering).
enum : int {
    REK_VOLGORDE_IDENTITEIT = 0,
    REK_VOLGORDE_CUTHILL_MCKEE = 1,
    REK_VOLGORDE_XZ = 2,
    REK_VOLGORDE_ZX = 3,
};
// *tabel: per node index its position in the equation order (free it with KRLIB_Free, tag
// "RekHernummering"); *d the largest position difference over the members. 0, or 3 when out of
// memory or without a model.
int Rek_RenumberNodes(STR_REK_MODEL* model, int** tabel, int* d);
// coordinaten holds perKnoop values per node, paren two 0-based node indexes per member. 0, or 1
// when out of memory (the table is then freed and null).
int Rek_RenumberCore(int nKnopen, const double* coordinaten, int perKnoop, const int* paren, int nStaven, int** tabel,
                     int* d);
// The ordering the last renumbering kept.
int Rek_LastRenumbering();
// One ordering alone (tests and the benchmark): 0, or 1 when out of memory.
int Rek_RenumberWith(int volgorde, int nKnopen, const double* coordinaten, int perKnoop, const int* paren, int nStaven,
                     int** tabel, int* d);

// Shows the text of a kernel code from "REK_ALG_ERRORS" through "REK_ALG_ERR_EXTENDED".
void Rek_ShowError(HWND venster, int code);
