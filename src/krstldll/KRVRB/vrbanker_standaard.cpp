// The standard hooked anchor of a base plate.
#include "TTAssert.h"
#include "kr_guard.h"
#include "plat_krbet.h"
#include "vrbanker.h"
#include "vrbstruct.h"

KR_CAPI void KRVRB_BepStandaardAnkerAfmetingen(const STR_VERBINDING* vrb, int32_t zijde, float* lengte,
                                                float* lengteNaBocht, float* buigstraal) {
    KrGuardVoid([&] {
        // A null pointer or a side other than 2 or 3 ends the call before anything is written, so
        // the outputs keep the caller's values.
        if (!vrb || zijde < 2 || zijde > 3 || !lengte || !lengteNaBocht || !buigstraal) return;
        const int s = zijde - 2;
        *lengte = vrb->inv.plt[s].h;
        const float d = vrb->inv.btp[0][s].db;
        const double na = EN2_P11_8_4_1_fig_8_1(d);
        const float doorn = EN2_P11_8_3_table_8_1N(d);
        // Only a positive diameter with a missing length or mandrel counts as an unknown annex;
        // with d at 0 the two values pass through without a warning.
        if (d > 0 && (na <= 0 || doorn <= 0)) {
            TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown Eurocode NA");
            *lengteNaBocht = 0;
            *buigstraal = 0;
            return;
        }
        *lengteNaBocht = static_cast<float>(na);
        *buigstraal = doorn / 2;
    });
}
