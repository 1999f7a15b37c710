// The answers the module library core gives the in-house libraries inside it (the steel member
// engine, the profile utilities): the package family, the host's calculation-type value, the
// length of the global combination list and the lengths of the steel module's lists.
#pragma once

#include <cstdint>

#include "kr_export.h"

// 5, the package family of the calculation-module package.
int16_t KrCon_PakketFamilie();
// The calculation-type value the host set (bits; 0 until set).
int32_t AppGetBerType();
KR_CAPI int32_t KRCONDLL_AppSetBerType(int32_t berType);
// The number of load combinations of the global combination list.
int GetAantalGlobaleCombinaties();
// The length of the steel module's profile and material lists, and the number of steel members
// the governing query runs over: 1 in this library.
int StaalModule_AantalProfielen();
int StaalModule_AantalStaven();

// The calculation-type value back to 0 (tests).
void KrConAntwoorden_ResetVoorTests();
