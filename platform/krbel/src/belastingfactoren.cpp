// EN 1990 Annex A1.3 with NEN-EN 1990/NB (Table A1.2(B)) and the recommended values: the
// default partial factors of the fundamental combination per reliability class; NEN 6702 for the
// older Dutch codes.
#include "plat_krbel_belasting.h"
#include "plat_krlib.h"

namespace {

constexpr double kKFI[3] = {0.9, 1.0, 1.1};  // EN 1990 Table B3: RC1, RC2, RC3
// NEN 6702 by safety class 1 to 3.
constexpr double kNenVeranderlijk[3] = {1.2, 1.3, 1.5};

}  // namespace

extern "C" {

double NA0_Ksi_direct(int16_t variant) {
    switch (variant) {
        case 2: return 8.0 / 9.0;
        case 3:
        case 4: return 1.15 / 1.35;
        default: return 1.0;
    }
}

double NA0_Ksi() { return NA0_Ksi_direct(KRLIB_GetNormLast()); }

BOOL KRBEL_BepaalDefaultBelastingFactor(int32_t combinatie, int32_t soort, int32_t klasse, BOOL ongunstig,
                                        BOOL dominant, BOOL, BOOL, int32_t, double* factor) {
    double f = 0.0;
    BOOL ok = FALSE;
    const int16_t variant = KRLIB_GetNormLast();
    const bool permanent = soort == BGT_PERMANENT;
    const bool veranderlijk = soort >= BGT_VERANDERLIJK;
    if (combinatie == 1 && klasse >= 1 && klasse <= 3 && (permanent || veranderlijk)) {
        const double kfi = kKFI[klasse - 1];
        ok = TRUE;
        if (variant == 1) {
            if (permanent) f = !ongunstig ? 0.9 : dominant ? 1.35 : 1.2;
            else f = ongunstig ? kNenVeranderlijk[klasse - 1] : 0.0;
        } else if (variant == 2 || variant == 4) {
            if (permanent) f = !ongunstig ? (variant == 2 ? 0.9 : 1.0) : 1.35 * kfi * (dominant ? 1.0 : NA0_Ksi_direct(variant));
            else f = ongunstig ? 1.5 * kfi : 0.0;
        } else {
            ok = FALSE;
        }
    }
    if (factor) *factor = ok ? f : 0.0;
    return ok;
}

double KRBEL_BepaalMateriaalFactorVoorRegenwaterIteratie(BOOL) { return 1.3; }

}  // extern "C"
