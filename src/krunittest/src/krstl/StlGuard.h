// Code-variant guards of the steel test routines.
//
// A guard encloses a block of cases; cases before and after it run under every variant. It reads
// the steel variant once (KRLIB_GetNormStaal) and takes one of these actions for it:
//   Run       the block runs;
//   Skip      nothing runs, no message;
//   Query     nothing runs; the "Unknown Eurocode NA" warning is given only when the steel library
//             is not in unit-test mode (KRLIB_GetNormStaal_isUnitTesting);
//   Warn      nothing runs; the warning is given;
//   QueryRun  the warning as for Query, and the block runs in either case.
// The warning is TT_WarningMessage("FALSE", source file, line of the guard, "Unknown Eurocode NA").
// It neither stops the routine nor changes its result; a block that does not run answers TRUE.
//
// The forms (action for variant 1 / 2 / 3 / 4 / any other value):
//   A  Warn / Run / Query / Run / Warn
//   B  Skip / Run / Query / Run / Warn
//   D  Warn / Run / Skip  / Run / Warn
//   E  Skip / Run / Skip  / Run / Warn
// A form may run its block for variant 2 alone (alleen2): variant 4 then acts as variant 1 of
// that form (form B with 2 alone: 1 and 4 skip).
//
// In a routine, every case ANDed into the result without short-circuit:
//   BOOL ok = TRUE;
//   ok &= KrSuite_Rijen(log, Test_EN3_P11_3_2_6, {{...}});                 // every variant
//   ok &= KRSTL_GUARD(KrStlVorm::A, [&] {                                   // form A
//       return KrSuite_Rijen(log, Test_NA3_P11_3_2_1, {{...}, {...}});
//   });
//   ok &= KRSTL_GUARD_2(KrStlVorm::B, [&] { return Test_NA3_...(log, ...); });  // variant 2 alone
// Where only the expected values differ by variant, branch on KRLIB_GetNormStaal() inside the
// block and keep one copy of the cases per running variant.
#pragma once

#include <cstdint>

#include "TTAssert.h"
#include "plat_krlib.h"
#include "plat_win32.h"

enum class KrStlVorm { A, B, D, E };
enum class KrStlActie { Run, Skip, Query, Warn, QueryRun };

// The action of a form for a variant.
KrStlActie KrStl_GuardActie(KrStlVorm vorm, int variant, bool alleen2 = false);

// Gives the warning where the action asks for it; true when the block is to run.
bool KrStl_GuardMelding(KrStlActie actie, const char* bestand, int regel);

template <class F>
BOOL KrStl_Bewaak(KrStlActie actie, const char* bestand, int regel, F&& blok) {
    if (!KrStl_GuardMelding(actie, bestand, regel)) return TRUE;
    return static_cast<BOOL>(blok()) ? TRUE : FALSE;
}

template <class F>
BOOL KrStl_Guard(KrStlVorm vorm, const char* bestand, int regel, F&& blok, bool alleen2 = false) {
    return KrStl_Bewaak(KrStl_GuardActie(vorm, KRLIB_GetNormStaal(), alleen2), bestand, regel, static_cast<F&&>(blok));
}

#define KRSTL_GUARD(vorm, ...) KrStl_Guard(vorm, __FILE__, __LINE__, __VA_ARGS__)
#define KRSTL_GUARD_2(vorm, ...) KrStl_Guard(vorm, __FILE__, __LINE__, __VA_ARGS__, true)
