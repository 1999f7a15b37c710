// Least forms of member-check services used by the fire resistances (see the header).
#include "EN3P11_brand_diensten.h"

#include <cmath>

#include "StlGeldig.h"
#include "StlProfMat.h"
#include "StlStaal.h"

// Without the second-order treatment of leaning loads of the stability checks: no extra moment.
KR_CAPI float KRSTL_BepMomentDeelUitAanpBel(const STR_STL_ALGEMEEN*, const STR_PROFIEL_GEG*, const STR_MATERIAAL_GEG*,
                                            const STR_INVOER_GEG*, const STR_KRACHTEN*, int16_t, int32_t) {
    return 0.0f;
}
