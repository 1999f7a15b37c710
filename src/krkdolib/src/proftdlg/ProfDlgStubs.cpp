// TEMPORARY: minimal forms of the record filling from a profile name and of the material choice
// for a profile, so that the profile dialog links and runs on this branch. The full functions
// belong with the material and record-filling code; drop this file when they are merged.
#include <cstdio>
#include <cstring>

#include "ProfDlg.h"
#include "ProfDlgControle.h"
#include "ProfDlgToestand.h"
#include "ProfRec.h"

namespace {

bool Past(int profielSoort, int matSoort) {
    const KRPRF_TYPE t = static_cast<KRPRF_TYPE>(profielSoort);
    if (profielSoort == 97 || profielSoort == 98 || profielSoort == 99) return matSoort == 2;
    if (KRPRF_IsBalkProfiel(t)) return matSoort == 2 || matSoort == 11 || matSoort == 3 || matSoort == 1;
    const int gevraagd = KRPRF_GetMatFromPrfType(t);
    return gevraagd == 0 || gevraagd == matSoort || (gevraagd == 16 && matSoort == 1);
}

}  // namespace

int32_t MatLijst_MateriaalVoorProfiel(KrGlobalArray* materialen, KrGlobalArray*, ProfielKeuzeRecord* rec, int32_t,
                                      int32_t, int32_t huidig, const STR_PRFDBS_ZOEKFILTER*, int16_t) {
    if (!materialen || !rec) return -1;
    auto* m = static_cast<MateriaalKeuzeRecord*>(materialen->data);
    if (huidig >= 0 && huidig < materialen->count && Past(rec->Soort, m[huidig].MatSoort)) return huidig;
    int soort = KRPRF_GetMatFromPrfType(static_cast<KRPRF_TYPE>(rec->Soort));
    if (soort == 16 || soort == 0) soort = 1;
    for (int i = 0; i < materialen->count; ++i)
        if (m[i].MatSoort == soort) return i;
    // A full list is not answered with another kind's material.
    if (materialen->count >= materialen->limit || materialen->count >= materialen->capacity) return -1;
    MateriaalKeuzeRecord& nieuw = m[materialen->count];
    std::memset(&nieuw, 0, sizeof nieuw);
    nieuw.MatSoort = static_cast<int16_t>(soort);
    nieuw.Aantal = 1;
    return materialen->count++;
}

int32_t ProfRec_VanProfielNaam(const char* naam, ProfielKeuzeRecord* rec, KrGlobalArray* materialen,
                               KrGlobalArray* profielen, int32_t rekenTypen, int32_t pakketFamilie,
                               const STR_PRFDBS_ZOEKFILTER* filter, int16_t normVariant) {
    if (!naam || !rec) return 0;
    char buffer[49] = {0};
    std::snprintf(buffer, sizeof buffer, "%s", naam);
    STRUCTPROFIELEXTRA extra;
    ProfRec_VulProfielExtra(rec, &extra);
    KRPRF_KillProfielDataBuffer();
    KRPRF_ProfielNormalize(buffer, sizeof buffer, &extra);
    std::snprintf(rec->Naam, sizeof rec->Naam, "%.47s", buffer);
    rec->StafTypeTrekDruk = 0;
    PROFGEG w;
    if (rec->Soort == 2 && KRPRF_BepaalProfielTypeUitNaam(buffer) == 0) {
        // A generated shape name: the shape keeps its dimensions.
    } else if (ProfRec_LeesWaarden(rec, &w) == 0) {
        ProfDlg_WaardenUitDatabase(nullptr, rec);
        KRPRF_ProfDim(&w, KRPRF_DIM_M);
        rec->Soort = static_cast<uint16_t>(w.tstype);
        ProfRec_StrookBreedte(&w, rec);
        rec->tf = w.tf;
        rec->tw = w.tw;
        rec->r = w.r;
        if (rec->VormType != 27) rec->VormType = 0;
    } else {
        const KRPRF_TYPE t = KRPRF_GetType(buffer, &extra);
        rec->Soort = t >= 101 && t <= 150 ? static_cast<uint16_t>(t) : 0;
        rec->VormType = 0;
    }
    const int m = MatLijst_MateriaalVoorProfiel(materialen, profielen, rec, pakketFamilie, rekenTypen, rec->MatNr - 1,
                                                filter, normVariant);
    if (m >= 0) rec->MatNr = static_cast<int16_t>(m + 1);
    rec->FacIy = KRPRF_BepDefaultBetaD_voor_I(static_cast<KRPRF_TYPE>(rec->Soort));
    rec->FacWy = KRPRF_BepDefaultBetaB_voor_W(static_cast<KRPRF_TYPE>(rec->Soort));
    return 0;
}
