#include "Stlintlig.h"

#include <algorithm>
#include <cmath>

#include "EN3P11_55.h"
#include "StlDrsnKlasse.h"
#include "StlGeldig.h"
#include "StlProfMat.h"
#include "StlStaal.h"
#include "StlTypen.h"
#include "krutl.h"

KR_CAPI float KRSTL_Lasspanning_Formule_1(float sigma_ldr, float tau_ldr, float tau_evw) {
    return std::sqrt(sigma_ldr * sigma_ldr + 3.0f * (tau_ldr * tau_ldr + tau_evw * tau_evw));
}

KR_CAPI float KRSTL_LasEis_Formule_1(float fu, float beta_w, float Gamma_M2) {
    return KRUTL_fSafeDivide(fu, beta_w * Gamma_M2, 1e-4f, 1e-15f);
}

KR_CAPI float KRSTL_LasEis_Formule_2(float fu, float Gamma_M2) {
    return KRUTL_fSafeDivide(0.9f * fu, Gamma_M2, 1e-4f, 1e-15f);
}

KR_CAPI float KRSTL_LasToets_1(float sigma_vgl_las, float las_eis_1) {
    return KRUTL_fSafeDivide(sigma_vgl_las, las_eis_1, 999.0f, 1e-15f);
}

KR_CAPI float KRSTL_LasToets_2(float sigma_ldr, float las_eis_2) {
    return KRUTL_fSafeDivide(sigma_ldr, las_eis_2, 999.0f, 1e-15f);
}

KR_CAPI int32_t KRSTL_IntLig_IsSchotAanwezigInDezeDoorsnede(const STR_INVOER_GEG* IG, int16_t iSnede) {
    const STR_DOORSN_STAALSTAAF* DG = IG ? IG->DG.get() : nullptr;
    if (!DG || iSnede < 0 || iSnede >= KRSTL_Begrensd(DG, IG->nDrsn)) return 0;
    const float x = DG[iSnede].xPos;
    if (IG->KP_SchotProfNr[0] > 0 && x < IG->KP_SchotLengteZone[0]) return 1;
    if (IG->KP_SchotProfNr[1] > 0 && x > IG->lsys - IG->KP_SchotLengteZone[1]) return 1;
    return 0;
}

KR_CAPI void KRSTL_IntLig_HerBepDrsnKlasse(STR_MATERIAAL_GEG*, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                                           STR_INVOER_GEG* IG, STR_KRACHTEN* KR) {
    if (!PG || !IG) return;
    const int n = KRSTL_Begrensd(IG->DG.get(), IG->nDrsn);
    for (int i = 0; i < n; ++i) {
        STR_DOORSN_STAALSTAAF& d = IG->DG[i];
        if (d.iStaafVolgNr <= 0) continue;
        int16_t p = 0, m = 0;
        KRSTL_GetProfMatIndices(IG, static_cast<int16_t>(i + 1), &p, &m, nullptr, 1);
        if (!KRSTL_GeldigeIndex(PG, p) || !KRPRF_IsProfKenmerk_GeintegreerdProfiel(PG[p].type)) continue;
        int32_t minimum = DRSN_KLASSE_1;
        KRSTL_BepDrsnKlasse_bij_GeintegreerdProfiel_en_BGT(KRSTL_Norm(), IG->belcombtype, PG[p].type, &minimum);
        d.ePG_Klasse = DRSN_ONBEPAALD;
        int32_t klasse = DRSN_ONBEPAALD;
        EN3_P11_5_5_2_Klasse(PG, PG4, p, m, IG, KR, static_cast<int16_t>(i + 1), 2, 1, &klasse);
        d.ePG_Klasse = std::max({klasse, PG[p].min_klasse, minimum});
    }
}

KR_CAPI STRUCTPROFIELEXTRA_KP_DIVIDARED* KRSTL_Dividared_GetSafeDataPointer(const STR_PROFIEL_GEG* pg) {
    if (!pg) return nullptr;
    const STR_EXTRA_PROFIEL_GEG* extra = pg->pExtra_PG;
    return extra ? extra->pKP_DividAred : nullptr;
}

KR_CAPI int32_t KRSTL_Toets_DeltaBeam(int16_t* pn, STR_UNITY_CHECK** plist, int16_t i, float x,
                                      const STR_STAALKRACHTEN_PER_DRSN* krD, const STRUCTPROFIELEXTRA_DELTABEAM* db,
                                      uint8_t nietSamenvoegen) {
    if (!krD || !db || i < 0) return 0;
    const int16_t plaats = static_cast<int16_t>(i + 1);
    // A capacity of 0.001 or less gives the unity value 999.
    const auto uc = [](float Ed, float Rd) { return Rd > 0.001f ? std::fabs(Ed) / Rd : 999.0f; };
    const float V = krD[i].vsd[1];
    const float VRd = static_cast<float>(db->VRd * 1000.0);  // kN -> N
    KRSTL_Next_Toetsing(pn, plist, plaats, x, -1.0f, -1.0f, NORM_EN1993_1_1, 43266, 44418, 0.0f, 0, 0.0f, 0.0f, 0.0f,
                        uc(V, VRd), 0, nietSamenvoegen, V, VRd);
    const float M = krD[i].msd[0];
    const float MRd = static_cast<float>((M >= 0.0f ? db->MRd_o : db->MRd_u) * 1e6);  // kNm -> Nmm
    return KRSTL_Next_Toetsing(pn, plist, plaats, x, -1.0f, -1.0f, NORM_EN1993_1_1, 43265, 44415, 0.0f, 0, 0.0f, 0.0f,
                               0.0f, uc(M, MRd), 0, nietSamenvoegen, M, MRd);
}
