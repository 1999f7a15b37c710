#include "KdoKern.h"

#include "CodeFuncties.h"

namespace {
int32_t gBerType = 0;
}

// The module library core gives these answers; until it is linked in, its fixed answers stand
// here (weak, so that the core's own definitions take their place).
__attribute__((weak)) int KrCon_PakketFamilie() { return 5; }
__attribute__((weak)) int32_t AppGetBerType() { return gBerType; }
__attribute__((weak)) void KRCONDLL_AppSetBerType(int32_t berType) { gBerType = berType; }

int BerType_Soort() {
    const int32_t t = AppGetBerType();
    if (BerType_IsBit1(t)) return 1;
    if (BerType_IsBit4(t)) return 3;
    return 0;
}
