// The shear-buckling test of EN 1993-1-5 5.1(2) as the shear check asks it.
//
// The plate-buckling functions are not in the library yet: for now no section is reported as
// needing the shear-buckling verification. This file then calls EN3_P15_5_1_h2 (unstiffened, no
// k_tau) and is replaced by that call.
#include "EN3P11_62_intern.h"

namespace stl62 {

int32_t AfschuifplooiTeToetsen(STR_PROFIEL_GEG*, STR_PROFIEL_GEG*, STR_MATERIAAL_GEG*, STR_INVOER_GEG*, int16_t,
                               int32_t, uint8_t) {
    return 0;
}

}  // namespace stl62
