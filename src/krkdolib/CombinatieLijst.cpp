#include "CombinatieLijst.h"

namespace {
KrGlobalArray gCombinaties{};
}

KrGlobalArray* GetGlobaleCombinatieLijst() { return &gCombinaties; }

void GlobaleCombinatieLijst_Vrij() {
    KrGlobalArray_Free(&gCombinaties);
    gCombinaties = KrGlobalArray{};
}
