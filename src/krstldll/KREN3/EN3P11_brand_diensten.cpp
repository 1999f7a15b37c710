// Least forms of member-check services used by the fire resistances (see the header).
#include "EN3P11_brand_diensten.h"

#include <cmath>

#include "StlGeldig.h"
#include "StlProfMat.h"
#include "StlStaal.h"

KR_CAPI int32_t KRSTL_Bep_Mtg_I_Knik(const STR_PROFIEL_GEG* PG, const STR_INVOER_GEG* IG, const STR_KRACHTEN* KR,
                                     int32_t richting, double* I, float* W, float* lk) {
    if (I) *I = 0.0;
    if (W) *W = 0.0f;
    if (lk) *lk = 0.001f;
    const int r = richting == 2 ? 1 : 0;
    int16_t iProf = -1;
    KRSTL_GetProfMatIndices(IG, 0, &iProf, nullptr, nullptr, 1);
    if (!KRSTL_GeldigeIndex(PG, iProf)) return 0;
    if (I) *I = PG[iProf].i[r];
    if (W) *W = PG[iProf].w[r];
    if (lk && KR) {
        const float l = IG && IG->belcombtype == 6 ? KR->KniklengteBijBrand[r] : KR->lknik[r];
        *lk = l > 0.001f ? l : 0.001f;
    }
    return 1;
}

// Without the second-order treatment of leaning loads of the stability checks: no extra moment.
KR_CAPI float KRSTL_BepMomentDeelUitAanpBel(const STR_STL_ALGEMEEN*, const STR_PROFIEL_GEG*, const STR_MATERIAAL_GEG*,
                                            const STR_INVOER_GEG*, const STR_KRACHTEN*, int16_t, int32_t) {
    return 0.0f;
}
