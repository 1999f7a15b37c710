// Member checks of the members of a connection through the steel member checks.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "STLTOETS.h"
#include "StlAlloc.h"
#include "StlInvoerKontrole.h"
#include "StlKipBelasting.h"
#include "StlResultaten.h"
#include "kr_guard.h"
#include "vrbconfiguraties.h"
#include "vrbstatus.h"
#include "vrbstruct.h"
#include "vrbtoets.h"
#include "vrbutil.h"

namespace {

float InvoerGroep(int32_t c) {
    if (c == 111 || c == 21 || c == 22 || c == 23 || c == 38) return 97;
    if (c >= 24 && c <= 37) return 10;
    return -1;
}

}  // namespace

KR_CAPI int32_t KRVRB_ToetsProfielen(STR_VERBINDING* vrb) {
    return KrGuard(0, [&]() -> int32_t {
        if (!vrb) return 0;
        STR_VERBINDING_INVOER& inv = vrb->inv;
        KRSTL_SetKipKnikResMode(0);

        STR_STL_ALGEMEEN sa;
        KRVRB_Init_Alg(&sa);
        STR_BASIS_GEG bg;
        std::memset(static_cast<void*>(&bg), 0, sizeof bg);
        KRSTL_Init_Bg(inv.alg.bStaalGedetailleerdeDoorsnedeToetsingen, &bg);
        Vrb_VulInvoerGegKlassificatie(vrb);
        if (sa.begin > 0 && sa.einde2 > 0) {
            // Each beam keeps its own method: the right beam at the start, the left beam at the end,
            // where both would otherwise be written into the one element at `begin` = `einde2` = 1.
            inv.ig.VerbindingsMethode[0] = inv.pa[1].Methode;
            inv.ig.VerbindingsMethode[1] = inv.pa[2].Methode;
        }

        STR_KRACHTEN kr;
        STR_BELASTINGSOORT bel;
        std::memset(static_cast<void*>(&kr), 0, sizeof kr);
        std::memset(static_cast<void*>(&bel), 0, sizeof bel);
        KRSTL_Init_Kr(&sa, &kr, &bel);
        for (int a = 0; a < 2; ++a) kr.lschema[a] = kr.lknik[a] = 10.0f;
        inv.ig.lsys = 10.0f;

        const int16_t n = inv.ig.nDrsn;
        if (n < 1 || !KRSTL_Malloc_Kr_D(n, &kr.KR_D) || !KRSTL_Malloc_Bel_D(n, &bel.BEL_D)) {
            KRSTL_Free_Kr_D(&kr.KR_D);
            KRSTL_Free_Bel_D(&bel.BEL_D);
            return 11;
        }
        int16_t nuc = 0;
        STR_UNITY_CHECK* lijst = nullptr;
        KRSTL_Init_Uc(&nuc, &lijst);

        const int32_t type = inv.alg.VerbType;
        for (int m = 1; m <= 5 && m <= n; ++m) {
            if (inv.pa[m - 1].Keuze != 1) continue;
            if (m == 4 && !KRVRB_IsBovenProfielAanwezig(type)) continue;
            const STR_KRACHTEN_PER_DRSN& k = inv.kra_cur.kra[m - 1];
            STR_STAALKRACHTEN_PER_DRSN& d = kr.KR_D[m - 1];
            // The member check takes tension positive. The file holds a beam's N of types 2 to 6
            // compression positive (the beam pushing on the column), as the connection checks read
            // it; every other member (a column, a base plate's column, a bar, a tube) tension positive.
            const bool ligger = (m == 2 || m == 3) && type >= 2 && type <= 6;
            d.nsd = ligger ? -k.fN : k.fN;
            d.vsd[1] = std::fabs(k.fD[1]);
            d.msd[0] = std::fabs(k.fM[0]);
        }

        // The cleared record of an absent member has no direction, which the input check would refuse
        // for every connection with an absent member; it gets one for the call (it has no profile, so
        // nothing else is checked of it).
        bool zonderRichting[5] = {};
        STR_STAVEN_GEG* sg = inv.ig.SG;
        const int nStaven = sg ? std::min<int>({inv.ig.nstvn, 5, int(KRSTL_Sg_Count(&inv.ig.SG))}) : 0;
        for (int k = 0; k < nStaven; ++k)
            if (sg[k].iProf < 1 && sg[k].iRiStaaf == 0) {
                zonderRichting[k] = true;
                sg[k].iRiStaaf = 1;
            }
        const int32_t code = KRSTL_InvoerKontrole(&sa, inv.pg, inv.pg4, inv.mg, &inv.ig, &kr);
        if (code != 0) {
            KRVRB_SetStatus(vrb, 111, 0, 0, 0, 0, 0, 0, 10, 0, InvoerGroep(code), 0, 0);
        } else {
            STR_RESULTATEN res;
            std::memset(static_cast<void*>(&res), 0, sizeof res);
            KRSTL_Init_Res(&res);
            KRSTL_Toets_Sterkte_Stab(&sa, &bg, inv.pg, inv.pg4, inv.mg, &inv.ig, &kr, &bel, &res, &nuc, &lijst);
            int aantal[5] = {};
            for (int i = 0; i < nuc && lijst; ++i) {
                const STR_UNITY_CHECK& u = lijst[i];
                if (u.plaats < 1 || u.plaats > 5) continue;
                const int m = u.plaats - 1;
                ++aantal[m];
                STR_UNITY_CHECK kopie = u;
                kopie.pDetail = nullptr;  // the detail block belongs to the list and is freed with it
                if (aantal[m] <= 10) vrb->uc[aantal[m] - 1][m] = kopie;
                else if (u.uc > vrb->uc[9][m].uc) vrb->uc[9][m] = kopie;
            }
            KRSTL_Free_Res_D(&res.RES_D);
        }
        for (int k = 0; k < nStaven; ++k)
            if (zonderRichting[k]) sg[k].iRiStaaf = 0;
        KRSTL_Free_Kr_D(&kr.KR_D);
        KRSTL_Free_Bel_D(&bel.BEL_D);
        KRSTL_Free_Uc(&lijst);
        return code;
    });
}
