#include "CombinatieLijst.h"

namespace {
constexpr int32_t kMaxCombinaties = 999;

KrGlobalArray Leeg() {
    KrGlobalArray a{};
    a.limit = kMaxCombinaties;
    a.recordSize = static_cast<int32_t>(sizeof(STR_GLOBALE_COMBINATIE));
    return a;
}

KrGlobalArray gCombinaties = Leeg();
}  // namespace

KrGlobalArray* GetGlobaleCombinatieLijst() { return &gCombinaties; }

void GlobaleCombinatieLijst_Vrij() {
    KrGlobalArray_Free(&gCombinaties);
    gCombinaties = Leeg();
}
