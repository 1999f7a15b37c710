// The drawing buffer's points and the compression layer of floor elements.
#include <algorithm>
#include <cstring>

#include "plat_krprf_figuur.h"
#include "prf_intern.h"

extern "C" {

void KRPRF_Copy_DSN_from_Point(STR_F_DSNO* punt, float x, float y, int32_t w1, int32_t w2) {
    if (!punt) return;
    punt->x = x, punt->y = y, punt->w1 = w1, punt->w2 = w2;
}

int32_t KRPRF_AddVormDruklaag(STR_PRF_VPROFIELVORM* vorm, double hZonder, double hDruklaag) {
    if (!vorm || !vorm->pPunten || vorm->nPunten < 3 || hDruklaag <= 0) return 0;
    const int32_t n = vorm->nPunten;
    if (n + 4 > 32767) return 0;
    double ymin = vorm->pPunten[0].y, ymax = ymin, ztop = vorm->pPunten[0].z;
    for (int32_t i = 1; i < n; ++i) {
        ymin = std::min(ymin, vorm->pPunten[i].y);
        ymax = std::max(ymax, vorm->pPunten[i].y);
        ztop = std::max(ztop, vorm->pPunten[i].z);
    }
    (void)hZonder;  // the shape's own top is the layer's bottom
    auto* p = static_cast<STR_PRF_VPUNT*>(
        KRLIB_calloc("STR_PRF_VPUNT", static_cast<size_t>(n) + 4, sizeof(STR_PRF_VPUNT), __FILE__, __LINE__));
    if (!p) return 0;
    std::memcpy(p, vorm->pPunten, static_cast<size_t>(n) * sizeof(STR_PRF_VPUNT));
    const double z1 = ztop + hDruklaag;
    const STR_PRF_VPUNT laag[4] = {{1, ymin, ztop, 0}, {0, ymax, ztop, 0}, {0, ymax, z1, 0}, {0, ymin, z1, 0}};
    std::memcpy(p + n, laag, sizeof laag);
    KRLIB_Free("STR_PRF_VPUNT", &vorm->pPunten, sizeof(STR_PRF_VPUNT), __FILE__, __LINE__);
    vorm->pPunten = p;
    vorm->nPunten = static_cast<int16_t>(n + 4);
    vorm->nContouren += 1;
    return 1;
}

}  // extern "C"
