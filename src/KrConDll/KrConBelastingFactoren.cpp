/*
 * Looks up four partial load factors and a material factor, under the Eurocode or the older Dutch
 * rules according to the last load code, and fills the combo box of reliability classes.
 */
#include "KrConBelastingFactoren.h"

#include "QnControls.h"
#include "kr_guard.h"
#include "plat_krbel_belasting.h"
#include "plat_krlib.h"

namespace {
// Writes into a local when the caller passes no output, as the loads library writes directly.
double* Of(double* uit, double& plaats) { return uit ? uit : &plaats; }
}  // namespace

extern "C" {

void GetDefaultBelastingFactoren(int32_t klasse, double* materiaal, double* f1, double* f2, double* f3, double* f4) {
    KrGuardVoid([&] {
        double l1 = 0, l2 = 0, l3 = 0, l4 = 0;
        f1 = Of(f1, l1), f2 = Of(f2, l2), f3 = Of(f3, l3), f4 = Of(f4, l4);
        const int16_t code = KRLIB_GetNormLast();
        if (code == 2 || code == 4) {
            const uint16_t c = static_cast<uint16_t>(code);
            // Must be filled before the next line scales it. That line takes xi in single
            // precision, so 0.89 would count as about 0.8899999857.
            EN0_Bijlage_A1_3(1, 0, 3, c, klasse, 0, f1);
            *f1 *= static_cast<double>(static_cast<float>(NA0_Ksi()));
            EN0_Bijlage_A1_3(1, 0, 2, c, klasse, 0, f2);
            // Differs from the call for factor 2 only in the last 1, which asks for the favourable
            // value.
            EN0_Bijlage_A1_3(1, 0, 2, c, klasse, 1, f3);
            EN0_Bijlage_A1_3(1, 1, 3, c, klasse, 0, f4);
        } else {
            NEN6702_Art_5_2_1(klasse, 0, 1, 0, f1);
            NEN6702_Art_5_2_1(klasse, 1, 1, 0, f2);
            NEN6702_Art_5_2_1(klasse, 0, 0, 0, f3);
            NEN6702_Art_5_2_1(klasse, 0, 1, 1, f4);
        }
        if (materiaal)
            *materiaal = static_cast<double>(static_cast<float>(KRBEL_BepaalMateriaalFactorVoorRegenwaterIteratie(1)));
    });
}

}  // extern "C"

void VulBetrouwbaarheidsklasseCombo(HWND venster) {
    QnCombo_VulUitRct(GetParent(venster), 31791, "NORM_BETROUWBAARHEIDSKLASSE", 1, 4, nullptr, 0, 1);
}
