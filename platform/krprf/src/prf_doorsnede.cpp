// The cross-section contour of a named profile as a flat point list (the connection drawing's
// member sections): the outer contour of the shape, y across and z up, at most `maximum` points.
#include <algorithm>

#include "plat_krprf.h"
#include "prf_intern.h"

int32_t KRPRF_GetProfDoorsnede(const char* szProfiel, STRUCTPROFIELEXTRA* extra, float* punten, int32_t maximum,
                               int32_t* aantal, int32_t precisie) {
    return PlatGuard(krprf::kFout, 0, [&]() -> int32_t {
    if (aantal) *aantal = 0;
    if (!szProfiel || !punten || !aantal || maximum < 1) return 0;
    STR_PRF_VPROFIELVORM vorm{};
    if (KRPRF_GetVProfielVormVanProfiel(szProfiel, extra, &vorm, precisie) != 0 || !vorm.pPunten) {
        KRPRF_FreeVProfielVorm(&vorm);
        return 0;
    }
    int32_t n = 0;
    for (int32_t i = 0; i < vorm.nPunten && n < maximum; ++i) {
        if (i > 0 && vorm.pPunten[i].iSoort != 0) break;  // the outer contour only
        punten[2 * n] = static_cast<float>(vorm.pPunten[i].y);
        punten[2 * n + 1] = static_cast<float>(vorm.pPunten[i].z);
        ++n;
    }
    KRPRF_FreeVProfielVorm(&vorm);
    *aantal = n;
    return n > 0 ? 1 : 0;
    });
}
