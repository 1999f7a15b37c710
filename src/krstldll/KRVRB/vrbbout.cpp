#include "vrbbout.h"

#include "TTAssert.h"
#include "kr_guard.h"
#include "plat_krprf.h"
#include "vrbstruct.h"

KR_CAPI int32_t KRVRB_IsVrbBoutEnkel(const STR_VERBINDING* vrb, int32_t zijde) {
    return KrGuard(0, [&] {
        if (!vrb) return 0;
        const STR_VERBINDING_INVOER& inv = vrb->inv;
        int32_t type = inv.alg.VerbType;
        if (type == 3) return 1;
        if ((type != 5 && type != 6) || zijde < 1 || zijde > 5) return 0;
        switch (inv.pa[zijde - 1].Methode) {
            case 5:
            case 6:
                return KRPRF_IsProfKenmerk_I_Vormig(inv.pg[0].type) && inv.pa[0].eIsZ == 1 && inv.flplt[0].Keuze == 0 &&
                               inv.flplt[1].Keuze == 0
                           ? 1
                           : 0;
            case 1: case 2: case 3: case 7: return 0;
            default:
                TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown connection method");
                return 0;
        }
    });
}
