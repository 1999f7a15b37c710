#include <algorithm>
#include <cmath>

#include "StlAlloc.h"
#include "StlGeldig.h"
#include "StlInvoerKontrole.h"
#include "StlKipBelasting.h"
#include "StlTypen.h"
#include "kr_guard.h"

namespace {

// Whether the span moments currently include the surcharge; one flag per loaded library.
int32_t g_verhoogd = NEE;

constexpr float kMomentGrens = 0.001f;  // a moment at or below it is not raised at an end

// The surcharge factor; one that is not positive is taken as no surcharge, so that raising
// and lowering stay exact inverses and no moment is lost.
float Factor(const STR_BASIS_GEG* BG) {
    const float f = BG ? BG->tweede_orde_effekt : 1.0f;
    return f > 0.0f ? f : 1.0f;
}

// The sections from SA.begin to SA.einde (0-based, inclusive) that the force array holds.
void Bereik(const STR_STL_ALGEMEEN* SA, const STR_KRACHTEN* KR, int& eerste, int& laatste) {
    eerste = SA->begin - 1;
    laatste = SA->einde - 1;
    const int n = KRSTL_Kr_Count(&KR->KR_D);
    if (n > 0) laatste = std::min(laatste, n - 1);
    eerste = std::max(eerste, 0);
}

// Whether the moment of an end section takes part: in a first-order analysis when it is not
// negligible. `grens` is the limit in the values as they stand.
bool Verhogen(int i, int eerste, int laatste, const STR_INVOER_GEG* IG, float m, float grens) {
    if (i > eerste && i < laatste) return true;
    return IG && IG->rekenmodel == REKENMODEL_ELASTISCH_1E_ORDE && std::fabs(m) > grens;
}

// The magnitude grows (or shrinks) by d; a zero value counts as positive.
float Groei(float v, float d) { return v < 0.0f ? v - d : v + d; }

void KipMomenten(STR_KRACHTEN* KR, float teken) {
    KRSTL_SetKipKnikResMode(0);
    STR_KRACHT_KIP_EN_KNIKKIP& kip = KR->kip_knikkip[0];
    const float mBegin = std::fabs(KR->mst[0][0]);
    const float mEinde = std::fabs(KR->mst[1][0]);
    for (int s = 0; s < 2; ++s) {
        const int n = std::min<int>(kip.aantal_delen[s], KIP_MAX_DELEN);
        if (n <= 0) continue;
        kip.kip_msd_li[s][0] = Groei(kip.kip_msd_li[s][0], teken * mBegin);
        kip.kip_msd_re[s][n - 1] = Groei(kip.kip_msd_re[s][n - 1], teken * mEinde);
    }
}

}  // namespace

KR_CAPI void KRSTL_Verhoog_Msd_met_Mst(const STR_STL_ALGEMEEN* SA, const STR_BASIS_GEG* BG, const STR_INVOER_GEG* IG,
                                       STR_KRACHTEN* KR) {
    KrGuardVoid([&] {
        if (!SA || !KR) return;
        const float f = Factor(BG);
        if (STR_STAALKRACHTEN_PER_DRSN* d = KR->KR_D) {
            int eerste, laatste;
            Bereik(SA, KR, eerste, laatste);
            for (int a = 0; a < 2; ++a)
                for (int i = eerste; i <= laatste; ++i) {
                    if (!Verhogen(i, eerste, laatste, IG, d[i].msd[a], kMomentGrens)) continue;
                    d[i].msd[a] *= f;
                    d[i].vsd[a == 0 ? 1 : 0] *= f;  // the shear that acts with the moment
                }
        }
        KipMomenten(KR, 1.0f);
        g_verhoogd = JA;
    });
}

KR_CAPI void KRSTL_Verlaag_Msd_met_Mst(const STR_STL_ALGEMEEN* SA, const STR_BASIS_GEG* BG, const STR_INVOER_GEG* IG,
                                       STR_KRACHTEN* KR) {
    KrGuardVoid([&] {
        if (!SA || !KR) return;
        const float f = Factor(BG);
        if (STR_STAALKRACHTEN_PER_DRSN* d = KR->KR_D) {
            int eerste, laatste;
            Bereik(SA, KR, eerste, laatste);
            // A raised end moment exceeds the limit times the factor.
            const float grens = kMomentGrens * std::max(f, 1.0f);
            for (int a = 0; a < 2; ++a)
                for (int i = eerste; i <= laatste; ++i) {
                    if (!Verhogen(i, eerste, laatste, IG, d[i].msd[a], grens)) continue;
                    d[i].msd[a] /= f;
                    d[i].vsd[a == 0 ? 1 : 0] /= f;
                }
        }
        KipMomenten(KR, -1.0f);
        g_verhoogd = NEE;
    });
}

KR_CAPI int32_t KRSTL_Is_Verhoging_Msd_met_Mst_Actief() {
    return KrGuard(int32_t{}, [&]() -> int32_t { return g_verhoogd; });
}

void KRSTL_ResetVerhogingMsd() { g_verhoogd = NEE; }

KR_CAPI void KRSTL_BepaalMaxMomentInKipDeel(const STR_KRACHTEN* KR, int16_t deel, int32_t zijde, int32_t set,
                                            float* max, float* min, float* mtg) {
    KrGuardVoid([&] {
        float hoogste = 0.0f, laagste = 0.0f;
        if (KR && deel >= 1 && deel <= KIP_MAX_DELEN && zijde >= 0 && zijde <= 1 && set >= 0 && set <= 1) {
            const STR_KRACHT_KIP_EN_KNIKKIP& kip = KR->kip_knikkip[set];
            const int p = deel - 1;
            for (float m : {kip.kip_msd_li[zijde][p], kip.kip_msd_mi[zijde][p], kip.kip_msd_ex[zijde][p],
                            kip.kip_msd_re[zijde][p]}) {
                hoogste = std::max(hoogste, m);
                laagste = std::min(laagste, m);
            }
        }
        if (max) *max = hoogste;
        if (min) *min = laagste;
        if (mtg) *mtg = std::fabs(hoogste) > std::fabs(laagste) ? hoogste : laagste;
    });
}

KR_CAPI float KRSTL_GetFydReken(const STR_INVOER_GEG* IG, int16_t iDrsn) {
    return KrGuard(float{}, [&]() -> float {
        const STR_DOORSN_STAALSTAAF* DG = IG ? IG->DG.get() : nullptr;
        if (DG && iDrsn >= 0 && iDrsn < KRSTL_Begrensd(DG, IG->nDrsn)) {
            const STR_DOORSN_STAALSTAAF& d = DG[iDrsn];
            if (d.ePG_Klasse >= DRSN_KLASSE_1 && d.ePG_Klasse <= DRSN_KLASSE_3) return d.fMG_fyd;
            if (d.ePG_Klasse == DRSN_PLOOIGEVOELIG) return d.fMG_sigma_plooi;
        }
        KRSTL_WaarschuwingBuitenUnitTest("Unknown section class", __FILE__, __LINE__);
        return 0.001f;
    });
}

KR_CAPI void KRSTL_Get_fy_E_bij_BCT(uint8_t brand, const STR_MATERIAAL_GEG* MG, int16_t iMat,
                                    const STR_INVOER_GEG* IG, int16_t iDrsn, int16_t t, float* fy, float* E) {
    KrGuardVoid([&] {
        const STR_DOORSN_STAALSTAAF* DG = IG ? IG->DG.get() : nullptr;
        float y = DG && iDrsn >= 0 && iDrsn < KRSTL_Begrensd(DG, IG->nDrsn) ? DG[iDrsn].fMG_fyd : 0.0f;
        float e = KRSTL_GeldigeIndex(MG, iMat) ? MG[iMat].e_modulus : 0.0f;
        if (brand && IG && t >= 0 && t < 3) {
            y *= IG->ky_Theta[t];
            e *= IG->kE_Theta[t];
        }
        if (fy) *fy = y;
        if (E) *E = e;
    });
}

KR_CAPI int32_t GUARD_T_FY_Combinatie(float, float) {
    return KrGuard(int32_t{}, [&]() -> int32_t { return 0; });
}
