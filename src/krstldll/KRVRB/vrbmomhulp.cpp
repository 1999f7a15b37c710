#include "vrbmomhulp.h"

#include <algorithm>
#include <cmath>

#include "EN3P11_62.h"
#include "StlAlloc.h"
#include "StlCapaciteit.h"
#include "vrbstruct.h"
#include "vrbutil.h"

float Vrb_MomentCapaciteit(STR_VERBINDING* vrb, int32_t i) {
    if (!vrb || i < 0 || i > 3) return 0.0f;
    STR_VERBINDING_INVOER& inv = vrb->inv;
    STR_INVOER_GEG& ig = inv.ig;
    // The steel library reads member i as section i + 1 of the member arrays (section 0 is none,
    // which always gave 0); its sections are only there once the member checks gave them a class.
    const STR_DOORSN_STAALSTAAF* dg = ig.DG.get() && i < ig.nDrsn && i < KRSTL_Dg_Count(&ig.DG) ? &ig.DG.get()[i] : nullptr;
    const int32_t klasse = dg ? dg->ePG_Klasse : 0;
    float M = 0.0f;
    if (klasse >= 1 && klasse <= 4)
        M = KRSTL_Bep_MomentCapaciteit(inv.pg, inv.pg4, inv.mg, &ig, static_cast<int16_t>(i + 1), 1);
    if (M > 0.0f) return M;
    // Without them: W fy / gamma_M0 of the gross section, plastic up to class 2 (or an unknown class).
    const STR_PROFIEL_GEG& p = inv.pg[i];
    const float g0 = inv.mg[i].Gamma_M0 > 0.0f ? inv.mg[i].Gamma_M0 : 1.0f;
    const float W = klasse >= 3 ? p.w[0] : p.wpl[0];
    return W * KRVRB_GetFyd(inv.mg, &ig, i) / g0;
}

float Vrb_Afschuifoppervlak(STR_VERBINDING* vrb, int32_t i) {
    if (!vrb || i < 0 || i > 3) return 0.0f;
    STR_VERBINDING_INVOER& inv = vrb->inv;
    float Av = EN3_P11_6_2_6_h3_Av(inv.pg, inv.mg, &inv.ig, static_cast<int16_t>(i + 1), 2, 0);
    if (Av > 1.0f) return Av;
    return Vrb_AfschuifoppervlakBruto(inv.pg[i]);
}

float Vrb_AfschuifoppervlakBruto(const STR_PROFIEL_GEG& p) {
    // Without filled member-check sections the area comes from the gross section: a rolled I
    // A - 2 b tf + (tw + 2 r) tf (at least hw tw), a welded one hw tw.
    const float hw = p.h - 2.0f * p.tf;
    const float Av =
        p.gewalst == 1 ? std::max(hw * p.tw, p.a - 2.0f * p.b * p.tf + (p.tw + 2.0f * p.r) * p.tf) : hw * p.tw;
    return std::max(Av, 0.001f);
}

float Vrb_NormaalkrachtZijde(const STR_VERBINDING* vrb, int32_t zijde) {
    if (!vrb || zijde < 1 || zijde > 4) return 0.0f;
    const STR_KRACHTEN_PER_DRSN& kr = vrb->inv.kra_cur.kra[zijde - 1];
    float N = 0.0f, V = 0.0f;
    KRVRB_ConvertForces(zijde, vrb->inv.pa[zijde - 1].Hoek, kr.fN, kr.fD[1], &N, &V);
    KRVRB_NormKrVerwerking(vrb, zijde - 1, &N);
    return N;
}

float Vrb_DwarskrachtZijde(const STR_VERBINDING* vrb, int32_t zijde) {
    if (!vrb || zijde < 1 || zijde > 4) return 0.0f;
    const STR_KRACHTEN_PER_DRSN& kr = vrb->inv.kra_cur.kra[zijde - 1];
    float N = 0.0f, V = 0.0f;
    KRVRB_ConvertForces(zijde, vrb->inv.pa[zijde - 1].Hoek, kr.fN, kr.fD[1], &N, &V);
    return V;
}

