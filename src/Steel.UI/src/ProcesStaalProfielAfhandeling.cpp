#include "ProcesStaalProfielAfhandeling.h"

#include "StlAlloc.h"
#include "StlProfMat.h"
#include "plat_krlib.h"

void ProcesStaalProfiel_VrijProfielBuffers() {
    for (int type : {6, 1}) {
        KRSTL_SetProfBuffer_CombinatieType(type);
        STR_PROFIEL_GEG* buffer = KRSTL_GetProfBuffer_Pointer();
        const int n = KRSTL_GetProfBuffer_Aantal();
        for (int i = 0; buffer && i < n; ++i) KRSTL_Free_Extra_PG(&buffer[i].pExtra_PG);
        KRLIB_Free("pProfBuffer", &buffer, sizeof(STR_PROFIEL_GEG), kProfielAfhandelingBron, __LINE__);
        KRSTL_SetProfBuffer_Pointer(nullptr);
        KRSTL_SetProfBuffer_Aantal(0);
    }
    KRSTL_SetProfBuffer_CombinatieType(0);
}

void ProcesStaalProfiel_VrijMateriaalBuffer() {
    STR_MATERIAAL_GEG* buffer = KRSTL_GetMatBuffer_Pointer();
    KRLIB_Free("pMatBuffer", &buffer, sizeof(STR_MATERIAAL_GEG), kProfielAfhandelingBron, __LINE__);
    KRSTL_SetMatBuffer_Pointer(nullptr);
}
