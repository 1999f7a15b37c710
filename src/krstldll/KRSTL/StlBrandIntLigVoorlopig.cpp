// Layered temperatures and fire plate parts of integrated floor beams. The layered tables are
// not there yet: every profile has no table data (error 1004) and the layered moment capacity is
// 0, so that a layered check never passes on missing data.
#include "StlBrandIntLigVoorlopig.h"

#include <algorithm>

#include "StlKipBelasting.h"
#include "StlProfMat.h"
#include "StlStaal.h"
#include "stlbrand.h"

// Nothing but the error code is written; the results record keeps whatever the caller had in it.
// Check the code before reading any temperature.
KR_CAPI void KRSTL_Brand_Bereken_Staaltemperatuur_IntLig_Gelaagd(const STR_PROFIEL_GEG*, double,
                                                                 STR_BRAND_RESULTATEN_COMBINATIE*, int32_t* error) {
    if (error) *error = BRAND_FOUT_GEEN_TABELDATA;
}

KR_CAPI STR_TUSRES_BRAND_INTLIG_TYPE_DRSN* KRSTL_IntLig_GetDrsnTypeBrandPointer(const STR_INVOER_GEG* IG,
                                                                               STR_RESULTATEN* RES, int16_t iSnede1) {
    // All three pointers are needed, so a member without fire tables yields null and the caller
    // has to test for it.
    if (!RES || !RES->pBrandIntLig || !IG) return nullptr;
    const int16_t i0 = static_cast<int16_t>(iSnede1 - 1);
    int k = 0;
    // The bulkhead test and DG take the 0-based index. With lsys 6000 a bulkhead section at xPos
    // 2999 gets table 1, and one at exactly 3000 gets table 2.
    if (KRSTL_IntLig_IsSchotAanwezigInDezeDoorsnede(IG, i0)) k = IG->DG[i0].xPos < 0.5f * IG->lsys ? 1 : 2;
    return &RES->pBrandIntLig->TypeDrsn[k];
}

KR_CAPI STR_VLAK* KRSTL_IntLig_GetVlakkenBrandPointer(const STR_INVOER_GEG* IG, STR_RESULTATEN* RES, int16_t iSnede1) {
    STR_TUSRES_BRAND_INTLIG_TYPE_DRSN* t = KRSTL_IntLig_GetDrsnTypeBrandPointer(IG, RES, iSnede1);
    // The table is part of RES and must not be freed by the caller.
    return t ? t->VlakkenBrand_IntLig_Profiel : nullptr;
}

KR_CAPI int32_t KRSTL_IntLig_IsVlakBrandVoorLijf(int32_t vlak) { return vlak >= 4 && vlak <= 8 ? 1 : 0; }

KR_CAPI int32_t KRSTL_IntLig_IsVlakBrandActief(int32_t vlak, int32_t zijden) {
    switch (zijden) {
        case 0: return vlak == 0 || vlak == 1 || vlak == 9 ? 1 : 0;
        case 1: return vlak == 9 ? 1 : 0;
        case 2: return vlak == 0 || vlak == 1 ? 1 : 0;
        default: return 0;
    }
}

KR_CAPI float KRSTL_TauElastisch(int32_t vlak, float hTot, float tBoven, float tOnder, float tauMax, float zSlobgat,
                                 float dSlobgat) {
    // Written as a negated comparison so that a NaN height also ends here, before the divisions by
    // hTot.
    if (!(hTot > 0.0f)) return 0.0f;
    const float hw = hTot - tBoven - tOnder;
    float zA = 0.0f, zB = 0.0f;
    switch (vlak) {
        case 4:
            zA = hw - tOnder - zSlobgat + dSlobgat / 2.0f;
            zB = hw - tOnder - zSlobgat - dSlobgat / 2.0f;
            break;
        // Parts 5 to 8 are four equal quarters of the web, each starting where the previous one
        // ends. With hTot 240 and both plates 20, hw is 200 and the quarters run 220-170, 170-120,
        // 120-70 and 70-20.
        case 5: zA = hw + tBoven, zB = 3.0f * hw / 4.0f + tBoven; break;
        case 6: zA = 3.0f * hw / 4.0f + tBoven, zB = 2.0f * hw / 4.0f + tBoven; break;
        case 7: zA = 2.0f * hw / 4.0f + tBoven, zB = hw / 4.0f + tBoven; break;
        case 8: zA = hw / 4.0f + tBoven, zB = tBoven; break;
        default: return 0.0f;
    }
    // The parabola is 0 at z = 0 and z = hTot and reaches tauMax at half height. The result
    // averages the two edge values and does not integrate: for 170-120 in a height of 240 that is
    // (0.826 + 1) / 2 = 0.913 tauMax.
    const auto tau = [&](float z) { return 4.0f * tauMax * (z / hTot) * (1.0f - z / hTot); };
    return (tau(zA) + tau(zB)) / 2.0f;
}

KR_CAPI float KRSTL_MomentCap_Gelaagd(const STR_PROFIEL_GEG*, const STR_INVOER_GEG*, STR_RESULTATEN*, int16_t, double) {
    return 0.0f;
}

KR_CAPI double KRSTL_Dividared_qzijde_bij_Brand(const STR_INVOER_GEG* IG, const STR_KRACHTEN* KR) {
    if (!KR || !IG || IG->belcombtype != 6) return 0.0;
    KRSTL_SetKipKnikResMode(0);
    // The share is a percentage for one side and the other side gets the rest. A share of 30 gives
    // max(30, 70), so a qlast of 10 returns 7.
    const double s = KR->VerhoudingLinksRechts;
    return KR->kip_knikkip[0].qlast * std::max(s, 100.0 - s) / 100.0;
}
