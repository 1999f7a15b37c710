/*
 * Computes a haunch's slope and half its web height from side and flange indices, answering 0 for
 * either out of range, and converts throats between weld forms.
 */
#include "vrbconsole.h"

#include <cmath>

#include "TTAssert.h"
#include "kr_guard.h"
#include "vrbstruct.h"

KR_CAPI float SB_88_106_Bep_KonHoek(const STR_VERBINDING* vrb, int32_t zijde, int32_t z) {
    return KrGuard(0.0f, [&]() -> float {
        if (!vrb || zijde < 2 || zijde > 3 || z < 1 || z > 2) return 0.0f;
        const STR_KONSOLE& kon = vrb->inv.kon[z - 1][zijde - 2];
        const double h = kon.h, l = kon.l;
        const double phi = vrb->inv.pa[zijde - 1].Hoek * M_PI / 180.0;
        // The beam slope enters with opposite sign for the two flange sides. At a slope of 0, h =
        // 100 and l = 200 give atan(0.5) = 0.464 rad.
        const double f = z == 2 ? phi : -phi;
        TT_ASSERT(h > 1);  // hCon > 1
        TT_ASSERT(l > 1);  // lCon > 1
        double theta = 0.0;
        if (f >= 0.0)
            theta = std::atan((std::sin(f) * l + h) / (std::cos(f) * l)) - f;
        else
            theta = std::atan((h - std::sin(-f) * l) / (std::cos(-f) * l)) - f;
        return static_cast<float>(theta);
    });
}

KR_CAPI float SB_88_106_Bep_KON_DrukZone(const STR_VERBINDING* vrb, int32_t zijde, int32_t z) {
    return KrGuard(0.0f, [&]() -> float {
        if (!vrb || zijde < 2 || zijde > 3 || z < 1 || z > 2) return 0.0f;
        return 0.5f * vrb->inv.kon[z - 1][zijde - 2].h;
    });
}

float SB_88_106_OmrekenLasdikte(float a, int32_t van, int32_t naar) {
    if (naar == 4 || van < 1 || van > 4) TT_AssertFailed("FALSE", __FILE__, __LINE__, "ONGELDIGE_lASCONFIGURATIE");
    if (van == naar) return a;
    // A throat of 8 becomes 4 for form 3, and 4 becomes 8 on the way back.
    if ((van == 1 || van == 2) && naar == 3) return a / 2.0f;
    if (van == 3 && (naar == 1 || naar == 2)) return 2.0f * a;
    return a;
}
