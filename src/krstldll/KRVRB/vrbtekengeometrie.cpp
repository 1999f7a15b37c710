/*
 * Builds the distance from the through member's axis to the beam end out of three lengths: the
 * member's half size, the fastener and the flange plate.
 */
#include "vrbtekengeometrie.h"

#include "TTAssert.h"
#include "vrbafmetingen.h"
#include "vrbstruct.h"

void Vrb_BepAfstandHartTotLiggereind(const STR_VERBINDING* vrb, int32_t zijde, int32_t lid, float* X, float* X0,
                                     float* dikte) {
    if (!vrb || (lid != 1 && lid != 2) || zijde < 2 || zijde > 3) return;
    const STR_VERBINDING_INVOER& inv = vrb->inv;
    const int j = zijde - 2;
    const int32_t type = inv.alg.VerbType;
    float x = 0.0f;
    // Types 1 and 3 leave x at zero, so X then holds only the fastener and the flange plate.
    if (type != 1 && type != 3) {
        if (!inv.pa[0].eIsZ) x = ProfAfm_H(vrb, 0) / 2;
        else if (inv.flplt[j].Keuze || inv.pg[0].type == 12) x = inv.pg[0].b / 2;
        else x = inv.pg[0].tw / 2;
    }
    float t = 0.0f;
    switch (inv.pa[lid].Methode) {
        case 1: case 3: case 6: case 7: t = inv.plt[j].Keuze ? inv.plt[j].t : 0.0f; break;
        case 5: t = inv.hk_lf[j].Keuze ? inv.hk_lf[j].pg.tw : 0.0f; break;
        case 2: break;
        default: TT_AssertFailed("FALSE", __FILE__, __LINE__, "Unknown connection method"); break;
    }
    // A fastener of 0.1 or less counts as absent.
    if (t <= 0.1f) t = 0.0f;
    const float flens = inv.flplt[j].Keuze ? inv.flplt[j].t : 0.0f;
    // X0 and the fastener thickness are this drawing geometry's split of X: before and in the gap.
    if (X0) *X0 = x;
    if (dikte) *dikte = t;
    // A half depth of 150, a plate of 15 and no flange plate give X = 165.
    if (X) *X = x + t + flens;
}
