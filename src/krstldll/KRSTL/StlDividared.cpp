// Dividared and Deltabeam: the point and weld checks of a Dividared section with the governing
// point and weld, the shear from restrained warping, the shear area, the stiffener services and
// the fixed product values; the Deltabeam check against its capacity table; and the generic
// weld-stress formulas of EN 1993-1-8 4.5.3.2 (4.1).
#include <algorithm>
#include <cmath>
#include <cstring>

#include "EN3P12.h"
#include "EN3P18.h"
#include "StlProfMat.h"
#include "StlStaal.h"
#include "StlTypen.h"
#include "Stlintlig.h"
#include "kr_guard.h"
#include "krutl.h"
#include "plat_krprf.h"
#include "vrblas.h"

namespace {

constexpr double kEpsilon = 2.220446049250313e-16;  // 2^-52
// Serves both as the ceiling for stored unity values and as the result when there is no usable
// resistance to divide by.
constexpr float kUcMax = 999.0f;
constexpr int32_t kNormStaalSpec = 10025;

constexpr int32_t ART_DIVIDARED_LAS = 44319;
constexpr int32_t FRM_LAS_4_1_A = 44499;
constexpr int32_t FRM_LAS_4_1_B = 44500;
constexpr int32_t ART_DIVIDARED_PUNT = 46611;
constexpr int32_t FRM_DIVIDARED_PUNT = 46613;

constexpr int32_t ART_6_2_5 = 43265;
constexpr int32_t ART_6_2_6 = 43266;
constexpr int32_t FRM_DELTABEAM_M = 44415;
constexpr int32_t FRM_DELTABEAM_V = 44418;

float Begrens(float uc) { return std::min(uc, kUcMax); }

}  // namespace

// ---- weld and stress formulas ------------------------------------------------------------------

KR_CAPI float KRSTL_Lasspanning_Formule_1(float sigma_ldr, float tau_ldr, float tau_evw) {
    // Both shear components weigh three times their square, and the sign of a stress has no
    // effect. With sigma 100 and both shears 50 the result is sqrt(10000 + 3 * 5000) = 158 N/mm2.
    return KrGuard(float{}, [&]() -> float {
        return std::sqrt(sigma_ldr * sigma_ldr + 3.0f * (tau_ldr * tau_ldr + tau_evw * tau_evw));
    });
}

KR_CAPI float KRSTL_LasEis_Formule_1(float fu, float beta_w, float Gamma_M2) {
    // With fu 360, beta_w 0.8 and Gamma_M2 1.25 the limit is 360 / 1.0 = 360 N/mm2, to be compared
    // with the combined weld stress.
    return KrGuard(float{}, [&]() -> float {
        return KRUTL_fSafeDivide(fu, beta_w * Gamma_M2, 1e-4f, 1e-15f);
    });
}

KR_CAPI float KRSTL_LasEis_Formule_2(float fu, float Gamma_M2) {
    // This second limit is for the normal stress alone and has no beta_w: 0.9 * 360 / 1.25 = 259
    // N/mm2.
    return KrGuard(float{}, [&]() -> float {
        return KRUTL_fSafeDivide(0.9f * fu, Gamma_M2, 1e-4f, 1e-15f);
    });
}

KR_CAPI float KRSTL_LasToets_1(float sigma_vgl_las, float las_eis_1) {
    return KrGuard(float{}, [&]() -> float {
        return KRUTL_fSafeDivide(sigma_vgl_las, las_eis_1, 999.0f, 1e-15f);
    });
}

KR_CAPI float KRSTL_LasToets_2(float sigma_ldr, float las_eis_2) {
    return KrGuard(float{}, [&]() -> float {
        return KRUTL_fSafeDivide(sigma_ldr, las_eis_2, 999.0f, 1e-15f);
    });
}

KR_CAPI float KRSTL_Bepaling_3D_Vergelijkingsspanning(float sx, float sy, float sz, float txz, float txy) {
    // The sum is the Von Mises stress without a yz shear, which has no parameter here. Normal
    // stresses of 200 and 100 with nothing else give sqrt(40000 + 10000 - 20000) = 173, and three
    // equal normal stresses cancel to 0.
    return KrGuard(float{}, [&]() -> float {
        const float s = sx * sx + sy * sy + sz * sz - sx * sy - sy * sz - sx * sz + 3.0f * (txz * txz + txy * txy);
        return std::sqrt(std::max(s, 0.0f));  // never negative but for rounding
    });
}

KR_CAPI float KRSTL_Toets_Vergelijkingsspanning(float sigma_vgl, float fy, float Gamma_M0) {
    return KrGuard(float{}, [&]() -> float {
        // A strength or factor of zero or less gives 999, so that missing material data shows up
        // as a failed check. Otherwise a stress of 200 against 355 / 1.0 gives 0.56.
        if (fy > 0.0f && Gamma_M0 > 0.0f) return sigma_vgl / (fy / Gamma_M0);
        return kUcMax;
    });
}

KR_CAPI int32_t KRSTL_BepalingLasParameters(float fyd, float t, float* fu, float* Gamma_M2, float* beta_w) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        // The steel grade is derived from fyd first, because the strength lookup and the weld
        // factor both need it. The lookup also takes the thickness t into account.
        const int32_t soort = KRSTL_BepalingStaalsoort(fyd);
        float fy = 0.0f, u = 0.0f;
        int32_t artikel = 0;
        const int32_t ok = KRSTL_BepalingStaal_fy_en_fu(kNormStaalSpec, soort, t, &fy, &u, &artikel);
        float bout = 0.0f, klink = 0.0f, pen = 0.0f, las = 0.0f;
        // The model returns four factors at once; only the last one is handed on.
        KRVRB_BepGammaModel(&bout, &klink, &pen, &las);
        if (fu) *fu = u;
        if (beta_w) *beta_w = KRVRB_BepLasFactor(kNormStaalSpec, soort);
        if (Gamma_M2) *Gamma_M2 = las;
        // The result is that of the strength lookup. The outputs are written whatever it says, so
        // callers should check it before using fu.
        return ok;
    });
}

// ---- Dividared point and weld checks -------------------------------------------------------------

KR_CAPI void KRSTL_Toets_KP_Dividared_Las(float fu, float Gamma_M2, float beta_w, int32_t brand, float kw_theta,
                                          float GammaM_fi, int32_t eLas, float sigma_ldr, float tau_ldr, float tau_evw,
                                          STR_UNITY_CHECK_DETAIL_LAS* las) {
    KrGuardVoid([&] {
        float fuRed = fu;
        // In fire the formula D.4 is called with 1.0 in place of a resistance, so that it returns
        // a bare factor, which then scales fu. Both weld checks below use the reduced strength.
        if (brand) fuRed = static_cast<float>(fu * EN3_P12_Bijlage_D_2_2_frm_D_4_Fw_t_Rd_hoeklas(1.0, kw_theta, 1.0, GammaM_fi));
        float vgl = 0.0f, eis1 = 0.0f, uc1 = 0.0f, eis2 = 0.0f, uc2 = 0.0f;
        EN3_P18_4_5_3_2_h6_frm_4_1_a(fuRed, Gamma_M2, beta_w, sigma_ldr, tau_ldr, tau_evw, &vgl, &eis1, &uc1);
        EN3_P18_4_5_3_2_h6_frm_4_1_b(fuRed, Gamma_M2, sigma_ldr, &eis2, &uc2);
        if (!las) return;
        las->eLas = eLas;
        // The record holds the unreduced fu next to kw_theta, while las_eis_1 and las_eis_2 follow
        // from the reduced value. In fire the limits therefore cannot be recomputed from the
        // stored fu alone.
        las->fu = fu;
        las->kw_theta = kw_theta;
        las->beta_w = beta_w;
        las->sigma_ldr = sigma_ldr;
        las->tau_ldr = tau_ldr;
        las->tau_evw = tau_evw;
        las->sigma_vgl = vgl;
        las->las_eis_1 = eis1;
        las->las_eis_2 = eis2;
        // Only the stored unity values are capped at 999; the stresses and limits are kept as
        // calculated.
        las->uc_1 = Begrens(uc1);
        las->uc_2 = Begrens(uc2);
        las->iArtikel = ART_DIVIDARED_LAS;
        las->iFormule_1 = FRM_LAS_4_1_A;
        las->iFormule_2 = FRM_LAS_4_1_B;
    });
}

KR_CAPI void KRSTL_Toets_KP_Dividared_Punt(int32_t ePunt, float fy, float factor, int32_t gebruikFactor,
                                           float Gamma_M0, float A_plastisch, float delta_yPos, float sigma_x,
                                           float sigma_y, float sigma_z, float tau_xz, float tau_xy, int32_t fictief,
                                           STR_UNITY_CHECK_DETAIL_PUNT* punt) {
    KrGuardVoid([&] {
        const float vgl = KRSTL_Bepaling_3D_Vergelijkingsspanning(sigma_x, sigma_y, sigma_z, tau_xz, tau_xy);
        // The factor on fy counts only when gebruikFactor is nonzero; otherwise its value is
        // ignored. With fy 355 and factor 0.9 the check runs against 319.5 / Gamma_M0.
        const float uc = KRSTL_Toets_Vergelijkingsspanning(vgl, gebruikFactor ? fy * factor : fy, Gamma_M0);
        if (!punt) return;
        punt->ePunt = ePunt;
        punt->A_plastisch = A_plastisch;
        punt->delta_yPos_plastisch = delta_yPos;
        punt->sigma_x_Ed = sigma_x;
        punt->sigma_y_Ed = sigma_y;
        punt->sigma_z_Ed = sigma_z;
        punt->tau_xz_Ed = tau_xz;
        punt->tau_xy_Ed = tau_xy;
        punt->sigma_vgl = vgl;
        punt->uc = Begrens(uc);
        // A nonzero mark keeps this point in the record but excludes it when the governing point
        // is chosen.
        punt->eFictieve_UC_1_waarde = fictief;
        punt->iArtikel = ART_DIVIDARED_PUNT;
        punt->iFormule = FRM_DIVIDARED_PUNT;
    });
}

KR_CAPI void KRSTL_Toets_KP_Dividared_BepMtgPuntEnLas(STR_UNITY_CHECK_DETAIL_DOORSNEDES* detail) {
    // Run this after the points and welds of the section have been filled in. Slots that are not
    // in use must carry -1 in ePunt or eLas, as that is the only sign by which they are skipped.
    KrGuardVoid([&] {
        if (!detail) return;
        // The result is an index into Punt, not the ePunt value of that entry. It stays -1 when no
        // point qualifies, so test it before using it as an index.
        detail->ePuntMtg = -1;
        // Starting below zero lets a point with a unity value of 0 still become the governing one.
        float max = -1.0f;
        for (int i = 0; i < UC_DETAIL_PUNTEN; ++i) {
            const STR_UNITY_CHECK_DETAIL_PUNT& p = detail->Punt[i];
            if (p.ePunt == -1 || p.eFictieve_UC_1_waarde != 0) continue;
            // The strict comparison keeps the first of equal values: 0.8, 0.9, 0.9 gives index 1.
            if (p.uc > max) {
                max = p.uc;
                detail->ePuntMtg = i;
            }
        }
        detail->eLasMtg = -1;
        max = -1.0f;
        for (int i = 0; i < UC_DETAIL_LASSEN; ++i) {
            const STR_UNITY_CHECK_DETAIL_LAS& l = detail->Las[i];
            if (l.eLas == -1) continue;
            // A weld ranks by the worse of its two checks, so 0.4 and 0.7 count as 0.7.
            const float uc = std::max(l.uc_1, l.uc_2);
            if (uc > max) {
                max = uc;
                detail->eLasMtg = i;
            }
        }
    });
}

// ---- restrained warping, shear area, stiffeners ----------------------------------------------

KR_CAPI float KRSTL_KP_Dividared_BepTauVerhWelving(int32_t schotAanwezig, int32_t ePunt, float FvEd, float armDamwand,
                                                   float hTot, float tBoven, float bBoven, float bGatBoven,
                                                   float tOnder, float bOnder) {
    // With a bulkhead the force is 0 and so is the stress. Without one, the couple FvEd *
    // armDamwand is divided by the distance between the plate centres. For 100000 N, an arm of 60,
    // a height of 265 and plates of 10 and 20 the distance is 250 and the force 24000 N.
    return KrGuard(float{}, [&]() -> float {
        // The warping couple is carried as a pair of forces in the two plates.
        const float F = schotAanwezig ? 0.0f
                                      : KRUTL_fSafeDivide(FvEd * armDamwand, hTot - tBoven / 2.0f - tOnder / 2.0f, 0.0f,
                                                          1e-15f);
        // Both faces of a plate get the same stress, the force spread evenly over the plate. The
        // top plate loses its slot: 24000 N over (200 - 40) * 10 gives 15 N/mm2, and over a bottom
        // plate of 400 * 20 it gives 3.
        switch (ePunt) {
            case DETAIL_PUNT_BOVPLT_BOV:
            case DETAIL_PUNT_BOVPLT_OND: return KRUTL_fSafeDivide(F, (bBoven - bGatBoven) * tBoven, 0.0f, 1e-15f);
            case DETAIL_PUNT_ONDPLT_BOV:
            case DETAIL_PUNT_ONDPLT_OND: return KRUTL_fSafeDivide(F, bOnder * tOnder, 0.0f, 1e-15f);
            default: return 0.0f;
        }
    });
}

KR_CAPI float KRSTL_KP_Dividared_BepaalSchuifspanningTgvVerhinderdeWelving(const STR_PROFIEL_GEG* PG,
                                                                           const STR_KRACHTEN* KR, int16_t iSnede,
                                                                           int16_t iProf, int32_t schotAanwezig,
                                                                           int32_t ePunt) {
    return KrGuard(float{}, [&]() -> float {
        // Points outside the two plates have no warping stress, so they return before any profile
        // data is needed.
        if (ePunt != DETAIL_PUNT_BOVPLT_BOV && ePunt != DETAIL_PUNT_BOVPLT_OND && ePunt != DETAIL_PUNT_ONDPLT_BOV &&
            ePunt != DETAIL_PUNT_ONDPLT_OND)
            return 0.0f;
        // Both indices are 0-based. Only negative values are caught here; the caller must keep
        // them within the arrays.
        if (!PG || !KR || !KR->KR_D || iProf < 0 || iSnede < 0) return 0.0f;
        const STR_PROFIEL_GEG& P = PG[iProf];
        const STRUCTPROFIELEXTRA_KP_DIVIDARED* dv = KRSTL_Dividared_GetSafeDataPointer(&P);
        if (!dv) return 0.0f;
        // The lever arm of the shear force is dz less the web thickness dtw. Plate sizes are read
        // through the profile name, while the slot width comes from the Dividared data.
        return KRSTL_KP_Dividared_BepTauVerhWelving(
            schotAanwezig, ePunt, KR->KR_D[iSnede].vsd[1], static_cast<float>(dv->dz - dv->dtw), P.h,
            static_cast<float>(KRPRF_Intlig_Dikte_Bovenplaat(P.naam)), static_cast<float>(KRPRF_Intlig_Breedte_Bovenplaat(P.naam)),
            static_cast<float>(dv->dBreedteSlobgatFlens), static_cast<float>(KRPRF_Intlig_Dikte_Onderplaat(P.naam)),
            static_cast<float>(KRPRF_Intlig_Breedte_Onderplaat(P.naam)));
    });
}

KR_CAPI double KRSTL_Dividared_A_mbt_Dwarskracht(const STR_PROFIEL_GEG* PG, int16_t iProf, const STR_INVOER_GEG* IG,
                                                 int16_t iSnede, int32_t richting) {
    return KrGuard(double{}, [&]() -> double {
        if (!PG || iProf < 0) return 0.0;
        const STR_PROFIEL_GEG& P = PG[iProf];
        const STRUCTPROFIELEXTRA_KP_DIVIDARED* dv = KRSTL_Dividared_GetSafeDataPointer(&P);
        if (!dv) return 0.0;
        if (richting == 2) {
            // Direction 2 takes the clear web height less the slot, times the web thickness. With
            // h 265, plates 10 and 20, a slot of 60 and dtw 8 this is (235 - 60) * 8 = 1400 mm2.
            const double hw = P.h - dv->dto - dv->dtu;
            double A = (hw - dv->dBreedteSlobgatLijf) * dv->dtw;
            // A bulkhead adds its full height without slot deduction: 235 * 15 = 3525 in the same
            // example, together 4925 mm2. iSnede is the 0-based section index.
            if (KRSTL_IntLig_IsSchotAanwezigInDezeDoorsnede(IG, iSnede)) A += hw * dv->dDikteSchot;
            return A;
        }
        // Every direction other than 2 ends here, with the two plates as shear area; only the top
        // plate is reduced by a slot.
        return (KRPRF_Intlig_Breedte_Bovenplaat(P.naam) - dv->dBreedteSlobgatFlens) * KRPRF_Intlig_Dikte_Bovenplaat(P.naam) +
               KRPRF_Intlig_Breedte_Onderplaat(P.naam) * KRPRF_Intlig_Dikte_Onderplaat(P.naam);
    });
}

KR_CAPI int32_t KRSTL_Dividared_IsSchotToegepast(const STR_RESULTATEN* RES, const STR_STAAL_BRAND_RES* brandRes,
                                                 int32_t index, int32_t einde) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        // The end must be 1 (begin) or 2 (end), since it selects the zone as einde - 1 below.
        // Other values answer 0.
        if (!RES || !brandRes || !RES->pKP_DividAredRes || index < 0 || (einde != 1 && einde != 2)) return 0;
        const STR_STAAL_BRAND_RES& b = brandRes[index];
        const STR_KP_DIVIDARED_SCHOTZONE& zone = RES->pKP_DividAredRes[0].schotten[einde - 1];
        const int32_t iProf = einde == 1 ? b.iProfIndexSchotBegin : b.iProfIndexSchotEinde;
        // Both conditions are needed: a bulkhead profile for this end in the fire results, and a
        // bulkhead count above zero in the zone.
        return iProf >= 0 && zone.nSchot > kEpsilon ? 1 : 0;
    });
}

KR_CAPI STRUCTPROFIELEXTRA_KP_DIVIDARED* KRSTL_Dividared_GetSafeDataPointer(const STR_PROFIEL_GEG* pg) {
    return KrGuard(static_cast<STRUCTPROFIELEXTRA_KP_DIVIDARED*>(nullptr), [&]() -> STRUCTPROFIELEXTRA_KP_DIVIDARED* {
        // Null at either level means that the profile has no Dividared data, which callers use to
        // leave their calculation early. The pointer refers to data held by the profile, so it
        // must not be freed.
        if (!pg) return nullptr;
        const STR_EXTRA_PROFIEL_GEG* extra = pg->pExtra_PG;
        return extra ? extra->pKP_DividAred : nullptr;
    });
}

// ---- fixed values of the Dividared ---------------------------------------------------------------

KR_CAPI float KRSTL_KP_DividAred_GetSpelingKanaalplaatLiggerDefault() {
    return KrGuard(float{}, [&]() -> float { return 20.0f; });
}
KR_CAPI float KRSTL_KP_DividAred_GetHoekDamwandLijf() {
    return KrGuard(float{}, [&]() -> float { return 29.78f; });
}
KR_CAPI int32_t KRSTL_KP_DividAred_GetTerugIngelastSchot() {
    return KrGuard(int32_t{}, [&]() -> int32_t { return 0; });
}
KR_CAPI float KRSTL_KP_DividAred_GetDefaultOplegBreedte() {
    return KrGuard(float{}, [&]() -> float { return 80.0f; });
}

// ---- Deltabeam ------------------------------------------------------------------------------------

KR_CAPI int32_t KRSTL_Toets_DeltaBeam(int16_t* pn, STR_UNITY_CHECK** plist, int16_t i, float x,
                                      const STR_STAALKRACHTEN_PER_DRSN* krD, const STRUCTPROFIELEXTRA_DELTABEAM* db,
                                      uint8_t nietSamenvoegen) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        if (!krD || !db || i < 0) return 0;
        // The index i is 0-based for krD, but the check list gets the 1-based section number.
        const int16_t plaats = static_cast<int16_t>(i + 1);
        // The product data must give positive capacities; a capacity that is not (0.001 or less)
        // gives the unity value 999 rather than a division by it.
        const auto uc = [](float Ed, float Rd) { return Rd > 0.001f ? std::fabs(Ed) / Rd : kUcMax; };
        const float V = krD[i].vsd[1];
        const float VRd = static_cast<float>(db->VRd * 1000.0);  // kN -> N
        // Shear is entered before bending, so one call submits two checks to the list. The return
        // value of this first call is not passed on.
        KRSTL_Next_Toetsing(pn, plist, plaats, x, -1.0f, -1.0f, NORM_EN1993_1_1, ART_6_2_6, FRM_DELTABEAM_V, 0.0f, 0, 0.0f,
                            0.0f, 0.0f, uc(V, VRd), 0, nietSamenvoegen, V, VRd);
        const float M = krD[i].msd[0];
        // The sign of the moment picks the capacity, MRd_o for zero or positive and MRd_u for
        // negative, and the ratio then uses the absolute value. A moment of -120e6 Nmm with MRd_u
        // = 150 kNm gives 0.8.
        const float MRd = static_cast<float>((M >= 0.0f ? db->MRd_o : db->MRd_u) * 1e6);  // kNm -> Nmm
        return KRSTL_Next_Toetsing(pn, plist, plaats, x, -1.0f, -1.0f, NORM_EN1993_1_1, ART_6_2_5, FRM_DELTABEAM_M, 0.0f, 0,
                                   0.0f, 0.0f, 0.0f, uc(M, MRd), 0, nietSamenvoegen, M, MRd);
    });
}
