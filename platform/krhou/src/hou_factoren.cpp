// Chapters 2 and 3 of EN 1995-1-1: load-duration classes, partial factors, design values, the
// final deflections of 2.2.3, and the factors kmod, kdef and kh.
#include <algorithm>
#include <cmath>

#include "hou_intern.h"

namespace krhou {
namespace {

// Supplies the factors that turn a characteristic timber value into a design value, and the
// long-term part of a deflection. An action type and category give a load-duration class; that
// class and the service class index kKmod, and the result goes with kh and the partial factor into
// the design strength. Deflections take their creep factor from kKdef by service class alone. The
// functions keep no state between calls; KRHOUT_Bepaal_fud also depends on the active code variant
// through Norm().
constexpr int kAantalDuurklassen = 5;

// EN 1995-1-1 Table 3.1, solid timber (EN 14081-1), glued laminated timber (EN 14080) and LVL
// (EN 14374, EN 14279), per service class and load-duration class.
constexpr double kKmod[3][kAantalDuurklassen] = {
    {0.60, 0.70, 0.80, 0.90, 1.10},
    {0.60, 0.70, 0.80, 0.90, 1.10},
    {0.50, 0.55, 0.65, 0.70, 0.90},
};

// EN 1995-1-1 Table 3.2, the same products, per service class.
constexpr double kKdef[3] = {0.60, 0.80, 2.00};

// Guards the table lookups: valid indices run from 0 to n - 1, so a class of -1 is refused before
// it reaches an array.
bool Binnen(int32_t i, int32_t n) { return i >= 0 && i < n; }

// kh of 3.2(3) (3.1) and 3.3(3) (3.2) for a reference size.
double Kh(int32_t fabricage, double maat) {
    // A size of 0 or less gets the neutral factor, which also keeps the division below away from
    // zero.
    if (maat <= 0.0) return 1.0;
    // The factor grows as the size shrinks, up to its cap: 300 gives 2^0.1 = 1.072, while 200
    // would give 1.116 and is held at 1.1.
    if (fabricage == HOUT_GELAMINEERD) return maat < 600.0 ? std::min(std::pow(600.0 / maat, 0.1), 1.1) : 1.0;
    // Sawn timber of 100 gives 1.5^0.2 = 1.084; the cap of 1.3 takes over below a size of about
    // 40.
    if (fabricage == HOUT_GEZAAGD) return maat < 150.0 ? std::min(std::pow(150.0 / maat, 0.2), 1.3) : 1.0;
    return 1.0;
}

}  // namespace
}  // namespace krhou

using namespace krhou;

extern "C" {

// Returns -1 when type or category has no class, which KRHOUT_BepaalBelastingduurKlasse takes as
// the sign to use its default.
int32_t EN5_P11_Bepaal_2_3_1_2_Tabel_2_2_DurationClass(int32_t, int32_t eActionType, int32_t eActionCategory) {
    return PlatGuard(krhou::kFout, -1, [&]() -> int32_t {
    switch (eActionType) {
        case 0: return HOUT_DUUR_PERMANENT;
        case 2: return HOUT_DUUR_ZEER_KORT;
        // Type 1 is the one type whose class depends on the category; types 0 and 2 are settled
        // without looking at it.
        case 1: break;
        default: return -1;
    }
    // Table 2.2 with the Dutch annex, on the action categories of the loads library (wind 5 to
    // 10, snow 11 and 12, as EN1_GetCategoryOfLoadCase reads them): imposed floor loads
    // medium-term, snow short-term, wind instantaneous, storage long-term.
    if (eActionCategory >= 0 && eActionCategory <= 4) return HOUT_DUUR_MIDDELLANG;
    if (eActionCategory >= 5 && eActionCategory <= 10) return HOUT_DUUR_ZEER_KORT;
    if (eActionCategory == 11 || eActionCategory == 12) return HOUT_DUUR_KORT;
    if (eActionCategory == 13) return HOUT_DUUR_LANG;
    if (eActionCategory == 14 || eActionCategory == 15) return HOUT_DUUR_MIDDELLANG;
    // Category 16 counts as permanent even though the action type is 1.
    if (eActionCategory == 16) return HOUT_DUUR_PERMANENT;
    return -1;
    });
}

// Inclusive limit: a reference period of 15 still shortens a permanent load to long-term, 16 does
// not.
int32_t KRHOUT_Bepaal_ReferentiePeriode_LangeDuur() noexcept { return 15; }

int32_t KRHOUT_BepaalBelastingduurKlasse(int32_t eBelGevalType, int32_t eActionType, int32_t eActionCategory,
                                         int32_t standaard, int32_t referentiePeriode, int16_t) {
    return PlatGuard(krhou::kFout, 0, [&]() -> int32_t {
    int32_t klasse = EN5_P11_Bepaal_2_3_1_2_Tabel_2_2_DurationClass(eBelGevalType, eActionType, eActionCategory);
    // The default is put in before the reference period is tested, so a permanent default is
    // shortened in the same way.
    if (klasse < 0) klasse = standaard;
    if (klasse == HOUT_DUUR_PERMANENT && referentiePeriode <= KRHOUT_Bepaal_ReferentiePeriode_LangeDuur())
        klasse = HOUT_DUUR_LANG;
    return klasse;
    });
}

// A fabrication other than glued laminated, including an unknown one, gets 1.3. The result is at
// least 1.0, so callers can divide by it.
float EN5_P11_Bepaal_2_4_1_Tabel_2_3_GammaM(int32_t eBCT_Type, BOOL bIsCombBijzonder, int32_t nFabricage) noexcept {
    // Accidental and serviceability combinations: 1.0 (2.4.1(1) note 2, 2.2.3).
    if (eBCT_Type != HOUT_COMB_UGT || bIsCombBijzonder) return 1.0f;
    return nFabricage == HOUT_GELAMINEERD ? 1.25f : 1.3f;
}

float KRHOUT_Bepaal_GammaM(int32_t eBCT_Type, BOOL bIsCombBijzonder, int32_t nFabricage) {
    return PlatGuard(krhou::kFout, 0, [&]() -> float {
    return EN5_P11_Bepaal_2_4_1_Tabel_2_3_GammaM(eBCT_Type, bIsCombBijzonder, nFabricage);
    });
}

float EN5_P11_Bepaal_2_4_1_frm_2_14_fud(int32_t, float fk, float kmod, float kh, float gamma_m) noexcept {
    // Written as a negation so that NaN is caught along with zero and negative values; the
    // strength then becomes 0 instead of infinite.
    if (!(gamma_m > 0.0f)) return 0.0f;
    // With fk 24, kmod 0.8, kh 1.0 and gamma_m 1.3 this gives 19.2 / 1.3 = 14.8.
    return kmod * kh * fk / gamma_m;
}

float KRHOUT_Bepaal_fud(int32_t nSterkteKlasse, float f_rep, float kmod, float kh, float gamma_m,
                        BOOL bNEN_f_c_90_rep_verdubbeling) {
    return PlatGuard(krhou::kFout, 0, [&]() -> float {
    // Doubling needs both the flag and variant 1; under the other variants the flag has no effect.
    const float f = bNEN_f_c_90_rep_verdubbeling && IsOudeNorm(Norm()) ? 2.0f * f_rep : f_rep;
    return EN5_P11_Bepaal_2_4_1_frm_2_14_fud(nSterkteKlasse, f, kmod, kh, gamma_m);
    });
}

// Uses the same partial factor as the strengths, so outside ultimate combinations the mean value
// comes back undivided; in one, 11000 becomes 8461 for sawn timber.
float EN5_P11_Bepaal_2_4_1_frm_2_15_fEd(float Emean, int32_t eBCT_Type, BOOL bIsCombBijzonder, int32_t nFabricage) {
    return PlatGuard(krhou::kFout, 0, [&]() -> float {
    return Emean / EN5_P11_Bepaal_2_4_1_Tabel_2_3_GammaM(eBCT_Type, bIsCombBijzonder, nFabricage);
    });
}

float KRHOUT_Bepaal_Ed(float Erep, float, int32_t eBCT_Type, BOOL bIsCombBijzonder, int32_t nFabricage) {
    return PlatGuard(krhou::kFout, 0, [&]() -> float {
    return EN5_P11_Bepaal_2_4_1_frm_2_15_fEd(Erep, eBCT_Type, bIsCombBijzonder, nFabricage);
    });
}

void KRHOUT_Bepaal_EN5_2_2_3_frm_2_2_Doorbuiging(double psi2, double kdef, double uInstG, double uInstQ,
                                                 double* uInstQOut, double* uFin, double* uKruipQ, double* uFinG,
                                                 double* uKruipG) {
    PlatGuardVoid(krhou::kFout, [&] {
    // Example with uInstG 10, uInstQ 5, psi2 0.3 and kdef 0.6: finG is 16, finQ 5.9 and uFin 21.9,
    // of which 6 and 0.9 are creep.
    const double finG = uInstG * (1.0 + kdef);         // (2.3)
    const double finQ = uInstQ * (1.0 + psi2 * kdef);  // (2.4)
    // Zet skips a null pointer, so a caller may ask for just the parts it needs.
    Zet(uInstQOut, uInstQ);
    Zet(uFin, finG + finQ);  // (2.2)
    Zet(uKruipQ, uInstQ * psi2 * kdef);
    Zet(uFinG, finG);
    Zet(uKruipG, uInstG * kdef);
    });
}

float EN5_P11_Bepaal_3_2_Tabel_3_1_Kmod_Sterkte(int32_t nKlimaatKlasse, int32_t nDurationClass) {
    return PlatGuard(krhou::kFout, 0, [&]() -> float {
    // Both classes count from 0 and are used directly as row and column. Outside the table the
    // factor is 0, which makes the design strength 0 as well.
    if (!Binnen(nKlimaatKlasse, 3) || !Binnen(nDurationClass, kAantalDuurklassen)) return 0.0f;
    return static_cast<float>(kKmod[nKlimaatKlasse][nDurationClass]);
    });
}

float EN5_P11_Bepaal_3_2_Tabel_3_1_Kmod_TrekSterkte90(int32_t nKlimaatKlasse, int32_t nDurationClass) {
    return PlatGuard(krhou::kFout, 0, [&]() -> float {
    return EN5_P11_Bepaal_3_2_Tabel_3_1_Kmod_Sterkte(nKlimaatKlasse, nDurationClass);
    });
}

double KRHOUT_Bepaal_Kmod_Sterkte(int32_t nKlimaatKlasse, int32_t nDurationClass, int32_t bTrekLoodrecht) {
    return PlatGuard(krhou::kFout, 0, [&]() -> double {
    // The float result is widened to double, so 0.8 arrives as about 0.80000001; don't compare it
    // exactly with a double literal.
    return bTrekLoodrecht ? EN5_P11_Bepaal_3_2_Tabel_3_1_Kmod_TrekSterkte90(nKlimaatKlasse, nDurationClass)
                          : EN5_P11_Bepaal_3_2_Tabel_3_1_Kmod_Sterkte(nKlimaatKlasse, nDurationClass);
    });
}

double KRHOUT_Bepaal_Kmod_TrekSterkte90(int32_t nKlimaatKlasse, int32_t nDurationClass, int32_t bTrekLoodrecht) noexcept {
    return KRHOUT_Bepaal_Kmod_Sterkte(nKlimaatKlasse, nDurationClass, bTrekLoodrecht);
}

// Returns the creep factor from kKdef, not a kmod. Timber installed wet adds 1.0, so service class
// index 1 gives 1.8 instead of 0.8.
double KRHOUT_Bepaal_Kmod_Vervormingen(int32_t nKlimaatKlasse, int32_t, int32_t bVochtigGemonteerd) {
    return PlatGuard(krhou::kFout, 0, [&]() -> double {
    if (!Binnen(nKlimaatKlasse, 3)) return 0.0;
    return kKdef[nKlimaatKlasse] + (bVochtigGemonteerd ? 1.0 : 0.0);
    });
}

double KRHOUT_Bepaal_Psi_krp(int32_t nKlimaatKlasse, int32_t bVochtigGemonteerd) noexcept {
    return KRHOUT_Bepaal_Kmod_Vervormingen(nKlimaatKlasse, 0, bVochtigGemonteerd);
}

double KRHOUT_Bepaal_Kh_Fm0(int32_t nFabricage, float h) { return PlatGuard(krhou::kFout, 0, [&]() -> double { return Kh(nFabricage, h); }); }

// The larger dimension gives the smaller factor: sawn 50 by 140 uses 140 and gets 1.014, where 50
// would give 1.246.
double KRHOUT_Bepaal_Kh_Ft0(int32_t nFabricage, float h, float b) { return PlatGuard(krhou::kFout, 0, [&]() -> double { return Kh(nFabricage, std::max(h, b)); }); }

double KRHOUT_Bepaal_Kh() noexcept { return 1.0; }

}  // extern "C"
