// Rectangular sections and the cross-section checks of EN 1995-1-1 6.1: tension and compression
// parallel and perpendicular to the grain, bending, shear and the factors kvol, kc,90, km, kcr and
// kshape.
#include <algorithm>
#include <cmath>

#include "hou_intern.h"

namespace krhou {

// Utilisation ratio shared by the single-stress checks below. The sign of the stress is dropped,
// so -6 against a strength of 12 gives 0.5. A strength that is zero, negative or NaN yields
// kNietBepaalbaar before any division, even when the stress is zero.
double Deel(double sigma, double f) { return f > 0.0 ? std::fabs(sigma) / f : kNietBepaalbaar; }

namespace {
constexpr double kV0 = 0.01;  // reference volume of (6.51) [m3]
constexpr double kKcrHout = 0.67;  // 6.1.7(2): kcr of solid and glued laminated timber
}  // namespace
}  // namespace krhou

using namespace krhou;

extern "C" {

// Direction 1 takes h as the bending depth, direction 2 takes b; any other code returns 0. With h
// = 200 and b = 100 the results are 66.7e6 and 16.7e6, in the fourth power of the unit passed in.
float KRHOUT_Bepaal_I_Rechthoek(int32_t eRichting, float h, float b) noexcept {
    if (eRichting == 1) return b * h * h * h / 12.0f;
    if (eRichting == 2) return h * b * b * b / 12.0f;
    return 0.0f;
}

// Equals the second moment of area divided by half the depth, with the same direction codes: h =
// 200 and b = 100 give 66.7e6 / 100 = 666,667 in direction 1. An unknown direction gives 0, which
// must not end up as a divisor.
float KRHOUT_Bepaal_Wel_Rechthoek(int32_t eRichting, float h, float b) noexcept {
    if (eRichting == 1) return b * h * h / 6.0f;
    if (eRichting == 2) return h * b * b / 6.0f;
    return 0.0f;
}

float KRHOUT_Bepaal_It_Rechthoek(float h, float b) noexcept {
    // Sorting the sides first makes the result independent of which one is called h, and keeps the
    // ratio r at or below 1, the range the series below is meant for.
    const double a = std::max(h, b);
    const double c = std::min(h, b);
    // Leaves before the division below, which would be 0 / 0 if both sides were zero.
    if (c <= 0.0) return 0.0f;
    const double r = c / a;
    // For a square r = 1 and the bracket becomes 1/3 - 0.21 * 11/12 = 0.141; for a very thin strip
    // it approaches 1/3.
    return static_cast<float>(a * c * c * c * (1.0 / 3.0 - 0.21 * r * (1.0 - r * r * r * r / 12.0)));
}

// Symmetric in h and b, so unlike the bending properties it needs no direction code.
float KRHOUT_Bepaal_Cw_Rechthoek(float h, float b) noexcept { return h * h * h * b * b * b / 144.0f; }

void EN5_P11_Bepaal_6_1_2_frm_6_1_ToetsTrekParallelDoorsnede(float fSigma_t_0_d, float fFt_0_d, float* fUc,
                                                             int32_t* iENFormuleNr) {
    PlatGuardVoid(krhou::kFout, [&] {
    Zet(fUc, Deel(fSigma_t_0_d, fFt_0_d));
    // The formula number is written whatever the ratio turned out to be, so it does not show that
    // the check could be evaluated.
    Zet(iENFormuleNr, FRM_6_1);
    });
}

void EN5_P11_Bepaal_6_1_3_ToetsTrekLoodrechtDoorsnede(float fSigma_t_90_d, float fFt_90_d, float fVh, float* fKvol,
                                                      float* fUc, int32_t* iENFormuleNr) {
    PlatGuardVoid(krhou::kFout, [&] {
    // The volume is in m3, like kV0. A volume of 0.32 gives (1/32)^0.2 = 0.5, while volumes up to
    // 0.01 are capped at 1. A zero or negative volume skips the power and leaves the strength
    // unreduced.
    const double kvol = fVh > 0.0f ? std::min(1.0, std::pow(kV0 / fVh, 0.2)) : 1.0;
    Zet(fKvol, kvol);
    // kvol is applied here, so the strength must come in without it or the volume effect counts
    // twice.
    Zet(fUc, Deel(fSigma_t_90_d, kvol * fFt_90_d));
    Zet(iENFormuleNr, FRM_6_1_3);
    });
}

void EN5_P11_Bepaal_6_1_4_frm_6_2_ToetsDrukParallelDoorsnede(double fSigma_c_0_d, double fFc_0_d, double* fUc,
                                                             int32_t* iENFormuleNr) {
    PlatGuardVoid(krhou::kFout, [&] {
    // The strength is used as passed: no buckling reduction is applied in this section check.
    Zet(fUc, Deel(fSigma_c_0_d, fFc_0_d));
    Zet(iENFormuleNr, FRM_6_2);
    });
}

void EN5_P11_Bepaal_6_1_5_Bepaal_ContinuousSupports_dKc_90_Softw(int32_t nFabricage, double dl1, double fh,
                                                                 double* dKc_90) {
    PlatGuardVoid(krhou::kFout, [&] {
    double k = 1.0;
    // The increase needs a clear distance of at least twice the depth, for instance 400 for a
    // depth of 200. Closer loads, and any other fabrication code, keep the factor 1.0.
    if (dl1 >= 2.0 * fh) {
        if (nFabricage == HOUT_GEZAAGD) k = 1.25;
        if (nFabricage == HOUT_GELAMINEERD) k = 1.5;
    }
    Zet(dKc_90, k);
    });
}

void EN5_P11_Bepaal_6_1_5_Bepaal_DiscreteSupports_dKc_90_Softw(int32_t nFabricage, double dl1, double dl, double fh,
                                                               double* dKc_90) {
    PlatGuardVoid(krhou::kFout, [&] {
    // 6.1.5(4): the bearing length of at most 400 mm limits glued laminated timber only.
    double k = 1.0;
    if (dl1 >= 2.0 * fh) {
        if (nFabricage == HOUT_GEZAAGD) k = 1.5;
        // A glued laminated member with a bearing length above 400 falls back to 1.0, not to the
        // 1.5 of a continuous support.
        if (nFabricage == HOUT_GELAMINEERD && dl <= 400.0) k = 1.75;
    }
    Zet(dKc_90, k);
    });
}

double EN5_P11_Bepaal_6_1_5_Bepaal_dAef(double dActualContactLength, double dActualContactWith, double da, double dl,
                                        double dl1) noexcept {
    // The outer max stops a negative distance from shortening the real contact length. With ample
    // distances a contact of 100 by 50 counts as (100 + 60) * 50 = 8000.
    const double verlenging = std::max(0.0, std::min({2.0 * 30.0, da, dl, dl1 / 2.0}));
    return (dActualContactLength + verlenging) * dActualContactWith;
}

double EN5_P11_Bepaal_6_1_5_Bepaal_limiet_dKc_90(double dKc_90) { return PlatGuard(krhou::kFout, 0, [&]() -> double { return std::clamp(dKc_90, 1.0, 1.75); }); }

void EN5_P11_Bepaal_6_1_5_frm_6_3_ToetsDrukLoodrechtDoorsnede(float fSigma_c_90_d_P, float fSigma_c_90_d_F,
                                                              float fFc_90_d, float fKc_90_P, float fKc_90_F,
                                                              float* fUc, int32_t* iENFormuleNr) {
    PlatGuardVoid(krhou::kFout, [&] {
    Som som;
    // Each stress is set against its own kc,90, because the two factors may differ while the
    // strength perpendicular to the grain is common to both.
    som.Term(fSigma_c_90_d_P, static_cast<double>(fKc_90_P) * fFc_90_d);
    som.Term(fSigma_c_90_d_F, static_cast<double>(fKc_90_F) * fFc_90_d);
    Zet(fUc, som.Uitkomst());
    Zet(iENFormuleNr, FRM_6_3);
    });
}

// Borrows the ratio helper to divide force by area: the stress comes back without sign, and an
// area of zero gives kNietBepaalbaar instead of infinity.
double EN5_P11_Bepaal_6_1_5_frm_6_4_dSigmac_90_d(double dFc_90_d, double dAef) { return PlatGuard(krhou::kFout, 0, [&]() -> double { return Deel(dFc_90_d, dAef); }); }

float EN5_P11_Bepaal_6_1_6_fKm() noexcept { return static_cast<float>(kKm); }

void KRHOUT_Bepaal_EN5Formule_en_Factor_DubbeleBuiging_km(int32_t* iFormule, double* km) {
    PlatGuardVoid(krhou::kFout, [&] {
    Zet(iFormule, FRM_6_11_6_12);
    Zet(km, kKm);
    });
}

void EN5_P11_Bepaal_6_1_6_frm_6_11_ToetsBuigingDrsn(double dSigma_m_y_d, double dSigma_m_z_d, double dFm_y_d,
                                                    double dFm_z_d, double* dUc) {
    PlatGuardVoid(krhou::kFout, [&] {
    // An axial stress of 0 against a strength of 1 leaves only the two bending terms. Here km
    // reduces the z term; (6.12) moves it to the y term, so both formulas are needed to find the
    // governing one.
    Zet(dUc, Interactie{0, 1, false, dSigma_m_y_d, dFm_y_d, 1, dSigma_m_z_d, dFm_z_d, kKm}.Uitkomst(false));
    });
}

void EN5_P11_Bepaal_6_1_6_frm_6_12_ToetsBuigingDrsn(double dSigma_m_y_d, double dSigma_m_z_d, double dFm_y_d,
                                                    double dFm_z_d, double* dUc) {
    PlatGuardVoid(krhou::kFout, [&] {
    Zet(dUc, Interactie{0, 1, false, dSigma_m_y_d, dFm_y_d, kKm, dSigma_m_z_d, dFm_z_d, 1}.Uitkomst(false));
    });
}

// Stress and strength alternate per axis in this parameter list, whereas the separate (6.11) and
// (6.12) functions take both stresses first. Swapped arguments would compile without an error.
void KRHOUT_Toets_EN1995_1_1_BuigingDoorsnede(float fSigma_m_y_d, float fFm_y_d, float fSigma_m_z_d, float fFm_z_d,
                                              double* dUc_y, double* dUc_z, int32_t* iFormule_y, int32_t* iFormule_z) {
    PlatGuardVoid(krhou::kFout, [&] {
    // Same terms as the separate (6.11) function, but Uitkomst receives true here and false there,
    // so the two calls are not plainly interchangeable.
    Zet(dUc_y, Interactie{0, 1, false, fSigma_m_y_d, fFm_y_d, 1, fSigma_m_z_d, fFm_z_d, kKm}.Uitkomst(true));
    Zet(dUc_z, Interactie{0, 1, false, fSigma_m_y_d, fFm_y_d, kKm, fSigma_m_z_d, fFm_z_d, 1}.Uitkomst(true));
    Zet(iFormule_y, FRM_6_11);
    Zet(iFormule_z, FRM_6_12);
    });
}

void EN5_P11_Bepaal_6_1_7_frm_6_13_ToetsAfschuivingDoorsnede(float fSigma_v_d, float fFv_0_u_d, float* fUc_v,
                                                             int32_t* iENFormuleNr) {
    PlatGuardVoid(krhou::kFout, [&] {
    Zet(fUc_v, Deel(fSigma_v_d, fFv_0_u_d));
    Zet(iENFormuleNr, FRM_6_13);
    });
}

void KRHOUT_ToetsAfschuivingDoorsnede_EN5(float fSigma_v_d, float fFv_0_u_d, float* fUc_v, int32_t* iENFormuleNr) {
    PlatGuardVoid(krhou::kFout, [&] {
    EN5_P11_Bepaal_6_1_7_frm_6_13_ToetsAfschuivingDoorsnede(fSigma_v_d, fFv_0_u_d, fUc_v, iENFormuleNr);
    });
}

void KRHOUT_ToetsDrukLoodrechtDoorsnede_EN5(float fSigma_c_90_d_1, float fSigma_c_90_d_2, float fFc_90_d,
                                            float fKc_90_1, float fKc_90_2, float* fUc, int32_t* iENFormuleNr) {
    PlatGuardVoid(krhou::kFout, [&] {
    // This flag is the only difference in the calculation from
    // EN5_P11_Bepaal_6_1_5_frm_6_3_ToetsDrukLoodrechtDoorsnede, which builds its Som without it.
    Som som{true};
    som.Term(fSigma_c_90_d_1, static_cast<double>(fKc_90_1) * fFc_90_d);
    som.Term(fSigma_c_90_d_2, static_cast<double>(fKc_90_2) * fFc_90_d);
    Zet(fUc, som.Uitkomst());
    Zet(iENFormuleNr, FRM_6_3);
    });
}

double EN5_P11_6_1_7_h2_kcr(int32_t) {
    return PlatGuard(krhou::kFout, 0, [&]() -> double {
    // The older Dutch code has no crack factor (its f_v values hold the cracks).
    if (IsOudeNorm(Norm())) return 1.0;
    // 6.1.7(2) with A1: kcr = 0.67 for solid and glued laminated timber, under the Dutch annex
    // too (its 1.0 with the EN 338:2016 f_v,k gives an unsafe shear check); the library has no
    // other wood-based product.
    return kKcrHout;
    });
}

// 6.1.7(2) with A1 for a section whose web is solid or glued laminated timber: 0.67, not the
// annex's 1.0 (unsafe with the EN 338:2016 f_v,k); other wood-based products (EN 13986, EN 14374): 1.0.
double NA5_P11_NL_6_1_7_h2_kcr(int16_t, BOOL bIsLijfGezaagdOfGelamineerd, float, float) noexcept {
    // Does not look at the selected code, unlike EN5_P11_6_1_7_h2_kcr; only the web flag decides.
    return bIsLijfGezaagdOfGelamineerd ? kKcrHout : 1.0;
}

double EN5_P11_Bepaal_6_1_7_frm_6_13a_InvloedBreken(int32_t nFabricage, BOOL bBuiging, double dBreedte) {
    return PlatGuard(krhou::kFout, 0, [&]() -> double {
    // Returns a width, not a factor: with kcr = 0.67 a member of 100 in bending counts as 67. The
    // shear stress functions below use b as given, so cracks count only if this reduced width is
    // passed to them.
    return bBuiging ? EN5_P11_6_1_7_h2_kcr(nFabricage) * dBreedte : dBreedte;
    });
}

float KRHOUT_Bepaal_sigmavd_mech(float Vy, float Vz, float h, float b) {
    return PlatGuard(krhou::kFout, static_cast<float>(krhou::kNietBepaalbaar), [&]() -> float {
    // Written as a negated comparison so that NaN sizes are rejected along with zero and negative
    // ones.
    if (!(h > 0.0f) || !(b > 0.0f)) return static_cast<float>(kNietBepaalbaar);
    // Peak stress of a rectangle, 1.5 times the mean, on the resultant of both shear forces.
    // Forces of 3000 and 4000 on 100 by 200 give 1.5 * 5000 / 20000 = 0.375.
    return static_cast<float>(1.5 * std::hypot(static_cast<double>(Vy), static_cast<double>(Vz)) / (b * h));
    });
}

float EN5_P11_Bepaal_sigmavd_mech(float D, float h, float b) { return PlatGuard(krhou::kFout, static_cast<float>(krhou::kNietBepaalbaar), [&]() -> float { return KRHOUT_Bepaal_sigmavd_mech(D, 0.0f, h, b); }); }

float EN5_P11_Bepaal_6_1_8_frm_6_15_fKshape(float fHoogte, float fBreedte, BOOL bCircular) noexcept {
    if (bCircular) return 1.2f;
    const double lang = std::max(fHoogte, fBreedte);
    const double kort = std::min(fHoogte, fBreedte);
    // Avoids dividing by zero. The 0 stands apart from real results, which for a rectangle run
    // from 1.15 to 2.0.
    if (kort <= 0.0) return 0.0f;
    // A section of 200 by 100 gives 1.3; the cap of 2.0 takes over once the long side exceeds
    // about 6.7 times the short one.
    return static_cast<float>(std::min(1.0 + 0.15 * lang / kort, 2.0));
}

// ---- 6.2 combined stresses ------------------------------------------------------------------

void EN5_P11_Bepaal_6_2_3_frm_6_17_ToetsAxTrek_g1(double dSigmat_0_d, double dFt_0_d, double* dUc_17) {
    PlatGuardVoid(krhou::kFout, [&] {
    Zet(dUc_17, Deel(dSigmat_0_d, dFt_0_d));
    });
}

void EN5_P11_Bepaal_6_2_3_frm_6_17_ToetsBuigingenAxTrek_g1(double dSigmat_0_d, double dSigmam_y_d, double dSigmam_z_d,
                                                           double dFt_0_d, double dFm_y_d, double dFm_z_d, double dkm,
                                                           double* dUc_17) {
    PlatGuardVoid(krhou::kFout, [&] {
    // Takes km from the caller instead of kKm. Ratios of 0.2 axial, 0.5 about y and 0.25 about z
    // with km = 0.7 give 0.2 + 0.5 + 0.175 = 0.875 by (6.17), against 0.80 by (6.18).
    Zet(dUc_17, Interactie{dSigmat_0_d, dFt_0_d, false, dSigmam_y_d, dFm_y_d, 1, dSigmam_z_d, dFm_z_d, dkm}.Uitkomst(false));
    });
}

void EN5_P11_Bepaal_6_2_3_frm_6_18_ToetsAxTrek_g2(double dSigmat_0_d, double dFt_0_d, double* dUc_18) {
    PlatGuardVoid(krhou::kFout, [&] {
    // Without bending (6.17) and (6.18) reduce to the same axial ratio, so this matches the g1
    // variant.
    Zet(dUc_18, Deel(dSigmat_0_d, dFt_0_d));
    });
}

void EN5_P11_Bepaal_6_2_3_frm_6_18_ToetsBuigingenAxTrek_g2(double dSigmat_0_d, double dSigmam_y_d, double dSigmam_z_d,
                                                           double dFt_0_d, double dFm_y_d, double dFm_z_d, double dkm,
                                                           double* dUc_18) {
    PlatGuardVoid(krhou::kFout, [&] {
    Zet(dUc_18, Interactie{dSigmat_0_d, dFt_0_d, false, dSigmam_y_d, dFm_y_d, dkm, dSigmam_z_d, dFm_z_d, 1}.Uitkomst(false));
    });
}

void EN5_P11_Bepaal_6_2_4_frm_6_19_ToetsBuigingenAxDruk_g1(double dSigmac_0_d, double dSigmam_y_d, double dSigmam_z_d,
                                                           double dFc_0_d, double dFm_y_d, double dFm_z_d, double dkm,
                                                           double* dUc_19) {
    PlatGuardVoid(krhou::kFout, [&] {
    // The flag after the axial strength is true for compression and false in the tension checks:
    // (6.19) and (6.20) square the axial ratio, where (6.17) and (6.18) add it linearly.
    Zet(dUc_19, Interactie{dSigmac_0_d, dFc_0_d, true, dSigmam_y_d, dFm_y_d, 1, dSigmam_z_d, dFm_z_d, dkm}.Uitkomst(false));
    });
}

void EN5_P11_Bepaal_6_2_4_frm_6_20_ToetsBuigingenAxDruk_g2(double dSigmac_0_d, double dSigmam_y_d, double dSigmam_z_d,
                                                           double dFc_0_d, double dFm_y_d, double dFm_z_d, double dkm,
                                                           double* dUc_20) {
    PlatGuardVoid(krhou::kFout, [&] {
    Zet(dUc_20, Interactie{dSigmac_0_d, dFc_0_d, true, dSigmam_y_d, dFm_y_d, dkm, dSigmam_z_d, dFm_z_d, 1}.Uitkomst(false));
    });
}

void KRHOUT_Toets_EN5_6_2_3_Buiging_icm_Axiale_Trek(int32_t, double dSigmaN, double dSigmaMy, double dSigmaMz,
                                                    double dFt0d, double dFmyd, double dFmzd, int32_t* iFormule1,
                                                    int32_t* iFormule2, double* dUc1, double* dUc2) {
    PlatGuardVoid(krhou::kFout, [&] {
    Zet(iFormule1, FRM_6_17);
    Zet(iFormule2, FRM_6_18);
    // Both formulas share the axial term and differ only in which bending axis carries kKm. The
    // larger of the two ratios governs, and choosing it is left to the caller.
    Zet(dUc1, Interactie{dSigmaN, dFt0d, false, dSigmaMy, dFmyd, 1, dSigmaMz, dFmzd, kKm}.Uitkomst(true));
    Zet(dUc2, Interactie{dSigmaN, dFt0d, false, dSigmaMy, dFmyd, kKm, dSigmaMz, dFmzd, 1}.Uitkomst(true));
    });
}

}  // extern "C"
