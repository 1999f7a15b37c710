// The chapter-6 driver.
//
// For now it prepares the record set (support-moment flag, partial factors of the materials,
// the reset of the results) and runs no section or stability check yet: the strength and
// stability procedure replaces this file.
#include "EN3P11_6.h"

#include <cstring>

#include "NA3.h"
#include "StlAlloc.h"
#include "StlGeldig.h"
#include "StlProfMat.h"

KR_CAPI void EN3_P11_6(const STR_STL_ALGEMEEN*, const STR_BASIS_GEG*, STR_PROFIEL_GEG*, STR_PROFIEL_GEG*,
                       STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR, STR_BELASTINGSOORT*,
                       STR_RESULTATEN* RES, int16_t*, STR_UNITY_CHECK**) {
    if (KR) KR->IsSteunmomentenActief = 0;
    if (!IG) return;
    int16_t iProf = 0, iMat = 0, iDrsn = 0;
    KRSTL_GetProfMatIndices(IG, 0, &iProf, &iMat, &iDrsn, 1);

    // Partial factors of the materials that are not set yet.
    const STR_DOORSN_STAALSTAAF* DG = IG->DG;
    const int nDrsn = KRSTL_Begrensd(DG, IG->nDrsn);
    for (int16_t i = 0; MG && i < nDrsn; ++i) {
        if (DG[i].iStaafVolgNr <= 0) continue;
        int16_t m = 0;
        KRSTL_GetProfMatIndices(IG, static_cast<int16_t>(i + 1), nullptr, &m, nullptr, 1);
        if (!KRSTL_GeldigeIndex(MG, m)) continue;
        if (MG[m].Gamma_M0 < 0.001f) NA3_P11_6_1_h1(&MG[m].Gamma_M0, &MG[m].Gamma_M1, &MG[m].Gamma_M2);
    }

    // The results start cleared, but for the distribution factors that the caller set.
    if (RES) {
        float eta[2][2];
        std::memcpy(eta, RES->eta, sizeof eta);
        KRSTL_Init_Res(RES);
        std::memcpy(RES->eta, eta, sizeof eta);
    }
}
