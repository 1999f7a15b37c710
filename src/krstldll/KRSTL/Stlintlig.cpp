/*
 * Finds out from a section's distance along the member whether it lies in an end bulkhead zone and
 * how thick the bulkhead is there, and classifies the sections of integrated beams afresh. The two
 * zone queries only read the input and apply the same tests in the same order, so they must change
 * together. The classification writes its result into the section records of IG.
 */
#include "Stlintlig.h"

#include <algorithm>
#include <cmath>

#include "EN3P11_55.h"
#include "StlDrsnKlasse.h"
#include "StlGeldig.h"
#include "StlProfMat.h"
#include "StlStaal.h"
#include "StlTypen.h"
#include "kr_guard.h"
#include "krutl.h"

KR_CAPI int32_t KRSTL_IntLig_IsSchotAanwezigInDezeDoorsnede(const STR_INVOER_GEG* IG, int16_t iSnede) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        const STR_DOORSN_STAALSTAAF* DG = IG ? IG->DG.get() : nullptr;
        if (!DG || iSnede < 0 || iSnede >= KRSTL_Begrensd(DG, IG->nDrsn)) return 0;
        const float x = DG[iSnede].xPos;
        // The comparisons are strict, so a section exactly on a zone boundary lies outside it:
        // with lsys 6000 and an end zone of 500, x = 5500 gives 0 and 5501 gives 1.
        if (IG->KP_SchotProfNr[0] > 0 && x < IG->KP_SchotLengteZone[0]) return 1;
        if (IG->KP_SchotProfNr[1] > 0 && x > IG->lsys - IG->KP_SchotLengteZone[1]) return 1;
        return 0;
    });
}

KR_CAPI float KRSTL_IntLig_GetDikteSchotInDezeDoorsnede(const STR_INVOER_GEG* IG, int16_t iSnede) {
    return KrGuard(float{}, [&]() -> float {
        const STR_DOORSN_STAALSTAAF* DG = IG ? IG->DG.get() : nullptr;
        if (!DG || iSnede < 0 || iSnede >= KRSTL_Begrensd(DG, IG->nDrsn)) return 0.0f;
        const float x = DG[iSnede].xPos;
        if (IG->KP_SchotProfNr[0] > 0 && x < IG->KP_SchotLengteZone[0]) return IG->KP_SchotDikte[0];
        if (IG->KP_SchotProfNr[1] > 0 && x > IG->lsys - IG->KP_SchotLengteZone[1]) return IG->KP_SchotDikte[1];
        return 0.0f;
    });
}

KR_CAPI void KRSTL_IntLig_HerBepDrsnKlasse(STR_MATERIAAL_GEG*, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                                           STR_INVOER_GEG* IG, STR_KRACHTEN* KR) {
    KrGuardVoid([&] {
        if (!PG || !IG) return;
        const int n = KRSTL_Begrensd(IG->DG.get(), IG->nDrsn);
        for (int i = 0; i < n; ++i) {
            STR_DOORSN_STAALSTAAF& d = IG->DG[i];
            // Sections skipped here or by the profile test below keep the class they had.
            if (d.iStaafVolgNr <= 0) continue;
            int16_t p = 0, m = 0;
            KRSTL_GetProfMatIndices(IG, static_cast<int16_t>(i + 1), &p, &m, nullptr, 1);
            if (!KRSTL_GeldigeIndex(PG, p) || !KRPRF_IsProfKenmerk_GeintegreerdProfiel(PG[p].type)) continue;
            int32_t minimum = DRSN_KLASSE_1;
            KRSTL_BepDrsnKlasse_bij_GeintegreerdProfiel_en_BGT(KRSTL_Norm(), IG->belcombtype, PG[p].type, &minimum);
            // Cleared first because the classification receives IG and would otherwise find the
            // earlier class there.
            d.ePG_Klasse = DRSN_ONBEPAALD;
            int32_t klasse = DRSN_ONBEPAALD;
            EN3_P11_5_5_2_Klasse(PG, PG4, p, m, IG, KR, static_cast<int16_t>(i + 1), 2, 1, &klasse);
            // The highest class wins: a computed 2 with a profile minimum of 1 and a combination
            // minimum of 3 gives 3.
            d.ePG_Klasse = std::max({klasse, PG[p].min_klasse, minimum});
        }
    });
}

