/*
 * Offers exported entry points for section resistances, partial factors, material values and small
 * design aids. Most of them pass their arguments to the EN 1993 and national annex functions and
 * add the choice between rules, the formula code or a fixed limit. The bodies run inside KrGuard
 * or KrGuardVoid. No state is kept here between calls, but several results depend on the inputs of
 * the fire calculation or on the code variant in force.
 */
#include "StlCapaciteit.h"

#include <algorithm>
#include <cmath>

#include "EN3P11_62.h"
#include "EN3P11_631.h"
#include "EN3P11_Algemeen.h"
#include "EN3P12_4.h"
#include "EN3P11_55.h"
#include "NA3.h"
#include "StlDrsnKlasse.h"
#include "StlTypen.h"
#include "kr_guard.h"
#include "stlbrand.h"

KR_CAPI float KRSTL_Bep_TrekCapaciteit(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG,
                                       STR_INVOER_GEG* IG, STR_RESULTATEN* RES, int16_t iDrsn) {
    return KrGuard(float{}, [&]() -> float {
        return EN3_P11_6_2_3_TrekCap(PG, PG4, MG, IG, RES, iDrsn);
    });
}

KR_CAPI float KRSTL_Bep_DrukCapaciteit(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG,
                                       STR_INVOER_GEG* IG, STR_RESULTATEN* RES, int16_t iDrsn) {
    return KrGuard(float{}, [&]() -> float {
        return EN3_P11_6_2_4_DrukCap(PG, PG4, MG, IG, RES, iDrsn);
    });
}

KR_CAPI float KRSTL_Bep_MomentCapaciteit(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG,
                                         STR_INVOER_GEG* IG, int16_t iDrsn, int32_t richting) {
    return KrGuard(float{}, [&]() -> float {
        return EN3_P11_6_2_5_MomCap(PG, PG4, MG, IG, iDrsn, 0, nullptr, nullptr, richting);
    });
}

KR_CAPI float KRSTL_Bep_DwarskrachtCapaciteit(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG,
                                              STR_INVOER_GEG* IG, STR_RESULTATEN* RES, int16_t iDrsn,
                                              int32_t richting) {
    return KrGuard(float{}, [&]() -> float {
        return EN3_P11_6_2_6_DwkCap(PG, PG4, MG, IG, RES, iDrsn, richting);
    });
}

KR_CAPI int32_t KRSTL_BepTrekCapDrsn(const STR_PROFIEL_GEG*, const STR_INVOER_GEG* IG, int32_t, float A, float fy,
                                     float gamma, float* N, int32_t* formule) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        // The normal resistance is worked out first because the fire rule takes it as input,
        // together with gamma, and converts it with the strength factor at index 0 and the fire
        // partial factor. The formula code changes along with the value, so the two outputs belong
        // together.
        float n = EN3_P11_6_2_3_TrekCapDrsn(A, fy, gamma);
        int32_t frm = FRM_TREKCAP;
        const bool brand = KRSTL_IsBrandBerekeningActief(IG);
        if (brand) {
            n = EN3_P12_4_2_3_1_h1_TrekCap(IG->ky_Theta[0], n, gamma, IG->GammaM_fi_mech);
            frm = FRM_TREKCAP_BRAND;
        }
        if (N) *N = n;
        if (formule) *formule = frm;
        return brand ? 1 : 0;
    });
}

KR_CAPI void KRSTL_BepDrukCapDrsn(int32_t klasse, float A, float fy, float gamma, float A_eff, float sigma_red,
                                  float gamma4, float* N, int32_t* formule) {
    KrGuardVoid([&] {
        float n;
        // Classes other than 4 use the full area. For class 4 the 0.999 margin decides whether the
        // effective area really is a reduction: with A = 5000 the limit is 4995, so A_eff = 4900
        // takes the effective-area rule, while 4998 takes the reduced-stress rule with the full
        // area.
        if (klasse != DRSN_PLOOIGEVOELIG)
            n = EN3_P11_6_2_4_DrukCapDrsn123(A, fy, gamma);
        else if (A_eff < 0.999f * A)
            n = EN3_P11_6_2_4_DrukCapDrsn4Eff(A_eff, fy, gamma4);
        else
            n = EN3_P11_6_2_4_DrukCapDrsn4Sp(A, sigma_red, gamma4);
        if (N) *N = n;
        // One formula code covers all three branches, so it does not tell which of them produced
        // N.
        if (formule) *formule = FRM_DRUKCAP;
    });
}

KR_CAPI float KRSTL_Bep_Gamma_M0() {
    return KrGuard(float{}, [&]() -> float {
        float g0 = 0.0f;
        NA3_P11_6_1_h1(&g0, nullptr, nullptr);
        return g0;
    });
}

KR_CAPI void KRSTL_Bep_Gamma_M_factoren(float* Gamma_M0, float* Gamma_M1_Klasse_4, float* Gamma_M1,
                                        float* Gamma_M2) {
    KrGuardVoid([&] {
        NA3_P11_6_1_h1(Gamma_M0, Gamma_M1, Gamma_M2);
        // No separate class 4 factor is looked up. The output is set to 0 and must not be used as
        // a divisor; the ordinary Gamma_M1 goes to its own parameter.
        if (Gamma_M1_Klasse_4) *Gamma_M1_Klasse_4 = 0.0f;
    });
}

KR_CAPI float KRSTL_Bep_G_Modulus(float, float) {
    return KrGuard(float{}, [&]() -> float {
        float G = 0.0f;
        EN3_P11_3_2_6_h1(nullptr, &G, nullptr, nullptr, nullptr);
        return G;
    });
}

KR_CAPI float KRSTL_Bepaal_Ed() {
    return KrGuard(float{}, [&]() -> float { return EN3_P11_3_2_6_h1_Ed(); });
}

KR_CAPI float KRSTL_Bep_Tauyd(float fyd) {
    return KrGuard(float{}, [&]() -> float { return EN3_P11_6_2_6_h2_max_schuifsp(fyd); });
}

KR_CAPI float KRSTL_Bep_Slankheid_Lambda(float lk, float i) {
    return KrGuard(float{}, [&]() -> float { return EN3_P11_6_3_1_3_h1_Lambda(lk, i); });
}

KR_CAPI float KRSTL_NGrensWaarde(float A) {
    // The limit grows with the area until the cap takes over at 100 mm2: an area of 60 gives 30 N,
    // an area of 5000 gives 50 N.
    return KrGuard(float{}, [&]() -> float { return std::min(0.5f * A, 50.0f); });
}
KR_CAPI float KRSTL_VGrensWaarde(float Av) {
    return KrGuard(float{}, [&]() -> float { return std::min(0.5f * Av, 50.0f); });
}
KR_CAPI float KRSTL_MGrensWaarde(float W) {
    // The cap of 50000 Nmm applies from a W of 100000 mm3 upwards; a W of 20000 gives 10000 Nmm.
    return KrGuard(float{}, [&]() -> float { return std::min(0.5f * W, 50000.0f); });
}

KR_CAPI int32_t KRSTL_BepalingKlasseGrenzenVoorDruk(float fyd, uint8_t bIsBrandBerekening, float* Grens1,
                                                    float* Grens2, float* Grens3) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        int32_t klasse = DRSN_ONBEPAALD;
        // The ratio 0 is a dummy, since the call is made for the three limits. The class written
        // to the local variable is dropped; callers get the function's return value.
        return EN3_P11_5_5_2_Tabel_5_2_sheet2_Druk(KRSTL_Bep_Epsilon_bij_fy(fyd, bIsBrandBerekening), 0.0f, Grens1, Grens2,
                                                   Grens3, &klasse);
    });
}

KR_CAPI const char* KRSTL_GetKromme(int32_t kromme) {
    return KrGuard(static_cast<const char*>(""), [&]() -> const char* {
        static const char* const kNamen[] = {"a0", "a", "b", "c", "d"};
        // The curve number indexes the table directly, so the constants from KROMME_A0 to KROMME_D
        // must keep running from 0 to 4 in this order. The strings are static and must not be
        // freed.
        return kromme >= KROMME_A0 && kromme <= KROMME_D ? kNamen[kromme] : "?";
    });
}

KR_CAPI float KRSTL_BepaalFactorElastischOfPlastisch(int32_t keuze) {
    // The factors come from the section modulus of a rectangular strip: b t^2 / 6 elastic and b
    // t^2 / 4 plastic.
    return KrGuard(float{}, [&]() -> float { return keuze == 3 ? 6.0f : 4.0f; });
}

KR_CAPI float KRSTL_BerekenBenodigdePlaatdikte(int32_t keuze, float M, float b_eff, float fyd) {
    // This solves M = b_eff t^2 fyd / factor for t. With M = 1e6, b_eff = 100 and fyd = 250 the
    // plastic thickness is sqrt(160) = 12.6 mm and the elastic one sqrt(240) = 15.5 mm. Width and
    // strength must be positive.
    return KrGuard(float{}, [&]() -> float {
        // A moment of either sign needs the same plate.
        return std::sqrt(KRSTL_BepaalFactorElastischOfPlastisch(keuze) * std::fabs(M) / (b_eff * fyd));
    });
}
