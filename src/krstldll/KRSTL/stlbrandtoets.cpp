// The fire check of a member: the steel temperature against the critical temperature (version 1,
// and version 2 without a cover) or the cover thickness against the minimum (version 2), as
// entries of the member's unity-check list.
#include <cmath>

#include "STLTOETS.h"
#include "StlIsoData.h"
#include "StlTypen.h"
#include "StlUnityCheck.h"
#include "kr_guard.h"
#include "stlbrand.h"

namespace {

// The two checks carry different article numbers but share one formula number, so the article
// tells them apart in the list.
constexpr int32_t kArtikelDikte = 44781;
constexpr int32_t kArtikelTemperatuur = 44782;
constexpr int32_t kFormuleBrand = 44800;

// Stiffeners of a Dividared applied at the start (1) or the end (2): the fire record has a
// stiffener profile there and the member input a bulkhead.
bool SchotToegepast(const STR_INVOER_GEG* IG, const STR_STAAL_BRAND_RES& res, int situatie) {
    if (!IG) return false;
    // An index of 0 is a valid stiffener, while a profile number of 0 means none; hence the two
    // different comparisons.
    if (situatie == 1) return res.iProfIndexSchotBegin >= 0 && IG->KP_SchotProfNr[0] > 0;
    if (situatie == 2) return res.iProfIndexSchotEinde >= 0 && IG->KP_SchotProfNr[1] > 0;
    return false;
}

}  // namespace

// Version 1 is checked on temperature even with a cover; version 2 looks at the cover first. The
// thickness matters only on the V2_Dikte route and IG only on the temperature route. Any other
// version adds nothing and gives no warning.
KR_CAPI void KRSTL_Toets_Brand(float dikte_mm, uint8_t nietSamenvoegen, STR_STAAL_BRAND_RES* res,
                               const STR_INVOER_GEG* IG, int16_t* nuc, STR_UNITY_CHECK** uc) {
    KrGuardVoid([&] {
        if (!res) return;
        if (res->eBrandVersie == BRAND_VERSIE_V1) {
            KRSTL_Toets_Brand_V1_Theta(res, nietSamenvoegen, IG, nuc, uc);
        } else if (res->eBrandVersie == BRAND_VERSIE_V2) {
            switch (res->eBeklType) {
                case BRAND_BEKLEDING_NVT: KRSTL_Toets_Brand_V1_Theta(res, nietSamenvoegen, IG, nuc, uc); break;
                case BRAND_BEKLEDING_SPUIT:
                case BRAND_BEKLEDING_PLAAT:
                case BRAND_BEKLEDING_VERF: KRSTL_Toets_Brand_V2_Dikte(dikte_mm, nietSamenvoegen, res, nuc, uc); break;
                default: KRSTL_Waarschuwing("Unknown fire cover material", __FILE__, __LINE__); break;
            }
        }
    });
}

KR_CAPI int32_t KRSTL_Toets_Brand_V1_Theta(STR_STAAL_BRAND_RES* res, uint8_t nietSamenvoegen, const STR_INVOER_GEG* IG,
                                           int16_t* nuc, STR_UNITY_CHECK** uc) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        if (!res) return 0;
        // With a cover the critical temperature may not exceed the highest tested one; bare steel
        // is limited at 1200.
        const float grens = res->eBeklType != BRAND_BEKLEDING_NVT ? res->MaxTestTemp : 1200.0f;
        for (int s = 0; s < BRAND_SITUATIES; ++s) {
            // Situation 0, the member itself, is checked regardless. Without IG the stiffener
            // situations are skipped.
            if (s > 0 && !SchotToegepast(IG, *res, s)) continue;
            float theta_cr = res->Theta_cr[s];
            // Written as a negation so that NaN also becomes 0, which leads to the ratio 999
            // below.
            if (!(theta_cr > 20.001f)) theta_cr = 0.0f;
            if (theta_cr > grens) theta_cr = grens;
            const float theta_a = static_cast<float>(res->ResTemp[s].TempConstant.theta_a);
            // Steel at 540 against a critical 600 gives 0.90. If the cover was tested to 550, the
            // limit above makes it 540 / 550 = 0.98.
            const float u = std::fabs(theta_cr) > 1e-15f ? theta_a / theta_cr : 999.0f;
            KRSTL_Next_Toetsing(nuc, uc, 0, 0.0f, -1.0f, -1.0f, NORM_EN1993_1_2, kArtikelTemperatuur, kFormuleBrand, 1.0f,
                                2, theta_a, theta_cr, 0.0f, u, -1, nietSamenvoegen, 0.0f, 0.0f);
        }
        // Comes after the loop, once the entries for the situations are in the list.
        KRSTL_MeldingStaafOnbelastVerzorgen(nuc, uc);
        return 1;
    });
}

KR_CAPI int32_t KRSTL_Toets_Brand_V2_Dikte(float dikte_mm, uint8_t nietSamenvoegen, STR_STAAL_BRAND_RES* res,
                                           int16_t* nuc, STR_UNITY_CHECK** uc) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        if (!res) return 0;
        // Required over applied, so above 1 means too thin, in line with the temperature ratio: 12
        // needed with 15 present gives 0.8. A missing thickness gives 999 instead of a division by
        // zero.
        const float u = std::fabs(dikte_mm) > 1e-15f ? res->min_dikte_mm / dikte_mm : 999.0f;
        // The cover type determines the presentation unit passed here, where the temperature check
        // passes a fixed 1.
        KRSTL_Next_Toetsing(nuc, uc, 0, 0.0f, -1.0f, -1.0f, NORM_EN1993_1_2, kArtikelDikte, kFormuleBrand,
                            static_cast<float>(KRSTL_Brand_GetIsoPresentatieEenheid(res->eBeklType)), 2, res->min_dikte_mm,
                            dikte_mm, 0.0f, u, -1, nietSamenvoegen, 0.0f, 0.0f);
        KRSTL_MeldingStaafOnbelastVerzorgen(nuc, uc);
        return 1;
    });
}
