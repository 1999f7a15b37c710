// Input check of a member before it is checked, and the preparation of its moments: the raising
// of the span moments by the second-order surcharge together with the support moments (and its
// undoing), the moment extremes of a lateral-torsional buckling part, the equivalent bow
// imperfection of a second-order analysis and the design yield strength of a section.
#pragma once

#include <cstdint>

#include "StlStaal.h"

// Error codes of the input check (message numbers of the unity-check list).
enum INVOER_FOUT : int32_t {
    INVOER_OK = 0,
    INVOER_SYSTEEMLENGTE = 21,       // system length below 1 mm
    INVOER_KNIKLENGTE = 22,          // buckling length below 9.9 mm
    INVOER_PROFIEL_NIET_GELADEN = 24,
    INVOER_KLASSE = 25,              // default section class outside 1-4
    INVOER_PROFIELTYPE = 26,         // profile type not allowed in steel checks
    INVOER_HOOGTE = 27,
    INVOER_BREEDTE = 28,
    INVOER_LIJFDIKTE = 29,
    INVOER_FLENSDIKTE = 30,
    INVOER_OPPERVLAKTE = 31,
    INVOER_TRAAGHEIDSMOMENT = 32,
    INVOER_WEERSTANDSMOMENT = 33,
    INVOER_WEERSTANDSMOMENT_NEG = 34,
    INVOER_PLASTISCH_WEERSTANDSMOMENT = 35,
    INVOER_E_MODULUS = 36,
    INVOER_VLOEIGRENS = 37,
    INVOER_RICHTING_STAAF = 38,      // member without a direction (0)
    INVOER_DELTABEAM_CAPACITEIT = 175,
};

// 0, or the first error code found.
KR_CAPI int32_t KRSTL_InvoerKontrole(const STR_STL_ALGEMEEN* SA, const STR_PROFIEL_GEG* PG,
                                     const STR_PROFIEL_GEG* PG4, const STR_MATERIAAL_GEG* MG,
                                     const STR_INVOER_GEG* IG, const STR_KRACHTEN* KR);

// Raises the span moments by the second-order factor and the end moments of the lateral-
// torsional buckling parts by the support moments, and sets the raised flag; the lowering
// undoes exactly that and clears the flag.
KR_CAPI void KRSTL_Verhoog_Msd_met_Mst(const STR_STL_ALGEMEEN* SA, const STR_BASIS_GEG* BG, const STR_INVOER_GEG* IG,
                                       STR_KRACHTEN* KR);
KR_CAPI void KRSTL_Verlaag_Msd_met_Mst(const STR_STL_ALGEMEEN* SA, const STR_BASIS_GEG* BG, const STR_INVOER_GEG* IG,
                                       STR_KRACHTEN* KR);
KR_CAPI int32_t KRSTL_Is_Verhoging_Msd_met_Mst_Actief();
// Back to the state at load (tests).
void KRSTL_ResetVerhogingMsd();

// Largest (at least 0), smallest (at most 0) and governing moment of the 1-based part of a
// flange side (0 top, 1 bottom) in a result set.
KR_CAPI void KRSTL_BepaalMaxMomentInKipDeel(const STR_KRACHTEN* KR, int16_t deel, int32_t zijde, int32_t set,
                                            float* max, float* min, float* mtg);

// Equivalent bow imperfection e0 of a member for a second-order analysis, with the imperfection
// factor and the relative slenderness of its buckling curve.
KR_CAPI void KRSTL_BepaalImperfectiesTweedeOrde(const char* naam, int32_t profielType, int32_t gewalst,
                                                int32_t warmKoud, int32_t as, float h, float b, float tw, float tf,
                                                float r, float A, float Wpl, float I, int32_t staalsoort, float fy,
                                                float gamma_M0, float E, float Lcr, float lengte, int32_t rekenModel,
                                                float* alpha, float* lambdaRel, float* e0);

// Design strength of the 0-based section: fMG_fyd for classes 1 to 3, fMG_sigma_plooi for 4.
KR_CAPI float KRSTL_GetFydReken(const STR_INVOER_GEG* IG, int16_t iDrsn);
// fy and E of a section and material, reduced by the temperature zone t (0-2) in fire.
KR_CAPI void KRSTL_Get_fy_E_bij_BCT(uint8_t brand, const STR_MATERIAAL_GEG* MG, int16_t iMat,
                                    const STR_INVOER_GEG* IG, int16_t iDrsn, int16_t t, float* fy, float* E);
// A development guard without effect.
KR_CAPI int32_t GUARD_T_FY_Combinatie(float t, float fy);
