// Completion of missing input of a connection before it is checked or calculated.
#include <algorithm>

#include "kr_guard.h"
#include "vrballoc.h"
#include "vrbconfiguraties.h"
#include "vrbinstellingen.h"
#include "vrbstruct.h"
#include "vrbutil.h"

namespace {

int32_t Aanvullen(int32_t vlag, const STR_STANDAARD_INSTELLINGEN* std, STR_VERBINDING* vrb) {
    STR_VERBINDING_INVOER& inv = vrb->inv;
    STR_ALGEMEEN& alg = inv.alg;
    if (std && (alg.Norm < 1 || alg.Norm > 4)) alg.Norm = std->e2NormType < 3 ? static_cast<int16_t>(NT_EC_NL) : std->e2NormType;
    if (std && alg.fyd <= 0.01f) alg.fyd = std->Fyd;
    if (!inv.ig.SG.get() || !inv.ig.DG.get()) {
        KRVRB_Alloc_StaafEnDrsnGeg(vrb, VRB_SIZE_VERBINDING);
        KRVRB_Init_StaafEnDrsnGeg(vrb, VRB_SIZE_VERBINDING);
    }
    for (int s = 2; s <= 3; ++s)
        if (inv.pa[s - 1].Methode == 2) inv.btp[0][s - 2].NRij = 0;
    for (int i = 0; i < 4; ++i) inv.mg[i].fyd_kwaliteit = inv.pa[i].fyd;

    // Profile and bolt data from the profile library and the bolt and plate data file are
    // completed by the data-file readers.

    int32_t type = alg.VerbType;
    if (type == VBT_VOETPLAAT) {
        inv.pa[1].Methode = 3;
    } else if (type >= 2 && type <= 6) {
        inv.pa[0].Methode = 0;
        for (int s = 2; s <= 3; ++s)
            if (inv.pa[s - 1].Keuze == 1 && inv.pa[s - 1].Methode == 0) inv.pa[s - 1].Methode = 1;
    }
    if (type == 3 && vlag) inv.pa[1].eMomentRichting = inv.pa[2].eMomentRichting = -1;
    return 0;
}

}  // namespace

KR_CAPI int32_t KRVRB_AanvullenOntbrekendeGegevens(const char*, int32_t vlag, const STR_STANDAARD_INSTELLINGEN* std,
                                                   const STR_ONTWERPGEGEVENS*, STR_VERBINDING* vrb) {
    return KrGuard(0, [&] { return vrb ? Aanvullen(vlag, std, vrb) : 0; });
}
