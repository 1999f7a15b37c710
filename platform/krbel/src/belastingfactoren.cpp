// EN 1990 Annex A1.3: the default partial factors of the fundamental combination per
// reliability class, from Table A1.2(B) of the code variant; NEN 6702 for the older Dutch codes.
#include "bel_intern.h"
#include "plat_krbel_belasting.h"
#include "plat_krlib.h"

extern "C" {

// Reduction that turns the permanent factor of (6.10a) into that of (6.10b): 1.35 * 8/9 = 1.2 for
// variant 2 and 1.35 * 1.15/1.35 = 1.15 for variants 3 and 4.
double NA0_Ksi_direct(int16_t variant) noexcept {
    switch (variant) {
        case 2: return 8.0 / 9.0;
        case 3:
        case 4: return 1.15 / 1.35;
        default: return 1.0;
    }
}

double NA0_Ksi() noexcept { return NA0_Ksi_direct(KRLIB_GetNormLast()); }

BOOL KRBEL_BepaalDefaultBelastingFactor(int32_t combinatie, int32_t soort, int32_t klasse, BOOL ongunstig,
                                        BOOL dominant, BOOL, BOOL, int32_t, double* factor) {
    return PlatGuard(krbel::kFout, FALSE, [&]() -> BOOL {
    double f = 0.0;
    BOOL ok = FALSE;
    const int16_t variant = KRLIB_GetNormLast();
    const bool permanent = soort == BGT_PERMANENT;
    const bool veranderlijk = soort >= BGT_VERANDERLIJK;
    // Other combinations, classes or load kinds skip both tables, so ok stays FALSE and the caller
    // gets a factor of 0.
    if (combinatie == 1 && klasse >= 1 && klasse <= 3 && (permanent || veranderlijk)) {
        ok = TRUE;
        if (variant == 1) {
            ok = NEN6702_Art_5_2_1(klasse, dominant, ongunstig, !permanent, &f);
        } else if (variant >= 2 && variant <= 4) {
            // Formula 3 is asked for only when a permanent load is not dominant. A variable load
            // passes 2, but its factor does not depend on the formula.
            ok = EN0_Bijlage_A1_3(1, permanent ? 0 : 1, permanent && !dominant ? 3 : 2, static_cast<uint16_t>(variant),
                                  klasse, !ongunstig, &f);
            // EN0_Bijlage_A1_3 leaves xi out, so it is applied here. Variant 2, class 2: the table
            // gives 1.2 / (8/9) = 1.35, and times 8/9 this is 1.2 again. Favourable loads get no
            // xi.
            if (permanent && ongunstig && !dominant) f *= NA0_Ksi_direct(variant);
        } else {
            ok = FALSE;
        }
    }
    if (factor) *factor = ok ? f : 0.0;
    return ok;
    });
}

double KRBEL_BepaalMateriaalFactorVoorRegenwaterIteratie(BOOL) noexcept { return 1.3; }

}  // extern "C"
