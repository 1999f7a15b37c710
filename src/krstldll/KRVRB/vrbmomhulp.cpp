#include "vrbmomhulp.h"

#include <algorithm>
#include <cmath>

#include "EN3P11_62.h"
#include "StlCapaciteit.h"
#include "vrbstruct.h"
#include "vrbutil.h"

float Vrb_MomentCapaciteit(STR_VERBINDING* vrb, int32_t i) {
    if (!vrb || i < 0 || i > 3) return 0.0f;
    STR_VERBINDING_INVOER& inv = vrb->inv;
    return KRSTL_Bep_MomentCapaciteit(&inv.pg[i], &inv.pg4[i], &inv.mg[i], &inv.ig, 0, 1);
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

