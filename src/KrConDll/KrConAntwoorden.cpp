/*
 * Holds one number for the module, 0 until AppSetBerType stores another, and answers the other
 * queries with constants or the count of the global combination list.
 */
#include "KrConAntwoorden.h"

#include "CombinatieLijst.h"
#include "kr_guard.h"

namespace {
int32_t gBerType = 0;
}

int16_t KrCon_PakketFamilie() { return 5; }

int32_t AppGetBerType() { return gBerType; }

KR_CAPI int32_t KRCONDLL_AppSetBerType(int32_t berType) {
    return KrGuard<int32_t>(0, [&] { return gBerType = berType; });
}

int GetAantalGlobaleCombinaties() { return GetGlobaleCombinatieLijst()->count; }

int StaalModule_AantalProfielen() { return 1; }
int StaalModule_AantalStaven() { return 1; }

void KrConAntwoorden_ResetVoorTests() { gBerType = 0; }
