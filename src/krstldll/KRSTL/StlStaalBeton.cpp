#include "StlStaalBeton.h"

#include "StlGeldig.h"
#include "StlProfMat.h"

int32_t StaalBeton_IsGevuldeBuis(const STR_INVOER_GEG* IG, const STR_PROFIEL_GEG* PG) {
    int16_t iProf = 0;
    KRSTL_GetProfMatIndices(IG, 0, &iProf, nullptr, nullptr, 1);
    if (!KRSTL_GeldigeIndex(PG, iProf)) return 0;
    return PG[iProf].type == PRF_TYPE_GEVULDE_KOKER || PG[iProf].type == PRF_TYPE_GEVULDE_BUIS ? 1 : 0;
}
