// The least width of the gusset plate of a bracing connection.
#include "vrbverband_minbreedte.h"

#include <cmath>

#include "StlCapaciteit.h"
#include "StlProfMat.h"
#include "kr_guard.h"
#include "vrbstruct.h"
#include "vrbverbandberekening.h"

KR_CAPI float KRVRB_Verband_BepMinBreedte(const STR_VERBINDING* vrb) {
    return KrGuard(9999.0f, [&]() -> float {
        if (!vrb || vrb->inv.pg[0].geladen != 1) return 9999.0f;
        const STR_VERBINDING_INVOER& inv = vrb->inv;
        const float t = Vrb_BepStripDikte(inv.pg[0]);
        const float N = std::fabs(inv.kra_cur.kra[1].fN);
        if (!(t > 0)) return 9999.0f;
        if (inv.kra_cur.kra[1].fN < 0) {
            // Compression: the gross section of the plate at fy / gamma_M0 (EN 1993-1-1 6.2.4), the
            // width of a strip that carries N (the member's own section says nothing of the plate's).
            const float fy = KRSTL_Bep_fyd_afh_van_t(inv.pa[0].fyd, t, 0), gM0 = KRSTL_Bep_Gamma_M0();
            const float per_mm = t * fy / (gM0 > 0 ? gM0 : 1.0f);
            return per_mm > 0 ? N / per_mm : 9999.0f;
        }
        // Tension: the hole and the net section 0.9 A fu / gamma_M2 of a 100 mm strip (6.2.3, (6.7)).
        const float fu = KRSTL_Bep_ftd_afh_van_t(inv.pa[0].fyd, t);
        float Nt = 0;
        int32_t krit = 0, frm = 0;
        KRVRB_TrekCap_Bij_Gatverzwakking(15, 100 * t, fu, inv.mg[1].Gamma_M2, &Nt, &krit, &frm);
        return Nt > 0 ? inv.btg[0][0].DGNom + N / Nt * 100 : 9999.0f;
    });
}
