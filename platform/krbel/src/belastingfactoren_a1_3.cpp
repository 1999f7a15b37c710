// EN 1990 Table A1.2(B) per code variant and reliability class, and NEN 6702 5.2.1.
#include "bel_intern.h"
#include "plat_krbel_belasting.h"

namespace {

// Class factors applied to 1.35 (permanent) and 1.5 (variable): EN 1990 Table B3, KFI 0.9, 1.0,
// 1.1, under the recommended values.
constexpr double kKFI[3] = {0.9, 1.0, 1.1};
// The Belgian annex has its own factors per class.
constexpr double kBelgischPermanent[3] = {1.08, 1.35, 1.65};
constexpr double kBelgischVeranderlijk[3] = {1.17, 1.5, 1.98};
constexpr double kNenVeranderlijk[3] = {1.2, 1.3, 1.5};
// NEN-EN 1990/NB Table A1.2(B) per class RC1 to RC3: gammaG,sup of (6.10a), xi gammaG,sup of
// (6.10b) and gammaQ, the annex's own values (not 0.9 and 1.1 times those of RC2).
constexpr double kNbPermanentA[3] = {1.2, 1.35, 1.5};
constexpr double kNbPermanentB[3] = {1.1, 1.2, 1.3};
constexpr double kNbVeranderlijk[3] = {1.35, 1.5, 1.65};

BOOL Geef(double waarde, double* factor) {
    if (factor) *factor = waarde;
    return TRUE;
}
BOOL Weiger(double* factor) {
    if (factor) *factor = 0.0;
    return FALSE;
}

}  // namespace

extern "C" {

BOOL EN0_Bijlage_A1_3(int32_t combinatie, int32_t soort, int32_t formule, uint16_t variant, int32_t klasse,
                      BOOL gunstig, double* factor) {
    return PlatGuard(krbel::kFout, FALSE, [&]() -> BOOL {
    const bool eurocode = variant == 2 || variant == 3 || variant == 4;
    if (combinatie != 1 || (soort != 0 && soort != 1) || (formule != 2 && formule != 3) || !eurocode)
        return Weiger(factor);
    if (gunstig) {
        if (soort == 1) return Geef(0.0, factor);
        return Geef(variant == 2 ? 0.9 : variant == 3 ? 0.95 : 1.0, factor);
    }
    if (klasse < 1 || klasse > 3) return Weiger(factor);
    const int k = klasse - 1;
    if (variant == 3) return Geef(soort == 0 ? kBelgischPermanent[k] : kBelgischVeranderlijk[k], factor);
    // The caller applies xi to the permanent factor of (6.10b): the table's xi gammaG,sup over xi.
    if (variant == 2)
        return Geef(soort == 1 ? kNbVeranderlijk[k] : formule == 2 ? kNbPermanentA[k] : kNbPermanentB[k] / NA0_Ksi_direct(2),
                    factor);
    return Geef((soort == 0 ? 1.35 : 1.5) * kKFI[k], factor);
    });
}

BOOL NEN6702_Art_5_2_1(int32_t klasse, BOOL alleenPermanent, BOOL ongunstig, BOOL veranderlijk, double* factor) {
    return PlatGuard(krbel::kFout, FALSE, [&]() -> BOOL {
    if (klasse < 1 || klasse > 3) return Weiger(factor);
    if (veranderlijk) return Geef(ongunstig ? kNenVeranderlijk[klasse - 1] : 0.0, factor);
    return Geef(!ongunstig ? 0.9 : alleenPermanent ? 1.35 : 1.2, factor);
    });
}

}  // extern "C"
