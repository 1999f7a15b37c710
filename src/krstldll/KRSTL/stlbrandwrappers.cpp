// Code-variant wrappers of the fire design: the Eurocode variants take the clause functions,
// the older Dutch code and an unknown variant fixed neutral values.
#include <algorithm>

#include "EN3P12.h"
#include "KRSTL.h"
#include "kr_guard.h"
#include "plat_krbel.h"
#include "stlbrand.h"

namespace {

// Floor under the reduction factors, so a strength or stiffness scaled by one stays above zero
// where a table gives 0. The same number is the answer outside the Eurocode.
constexpr double kMinReductie = 1e-4;

// The wrappers below test for Eurocode alone, so Tgb and Onbekend lead to the same values; they
// differ in the warning that Onbekend brings.
enum class Variant { Tgb, Eurocode, Onbekend };

// The variant of this call; an unknown one is reported here, always.
Variant HuidigeVariant() {
    // The code is asked again at each call and not kept, so a change of code between two calls
    // takes effect at the next one. The three annex values fall together here; a new annex needs a
    // case of its own, or it ends up as Onbekend.
    switch (KRSTL_Norm()) {
        case NT_TGB: return Variant::Tgb;
        case NT_EC_NL:
        case NT_EC_B:
        case NT_EC_CEN: return Variant::Eurocode;
        // The warning does not stop the call: the wrapper goes on to its fixed value. File and
        // line in the report are those of this spot, not of the wrapper that was called.
        default: KRSTL_Waarschuwing("Unknown Eurocode NA", __FILE__, __LINE__); return Variant::Onbekend;
    }
}

// Takes the table as a function pointer, so it serves the tables that need the temperature alone.
// Outside the Eurocode the table is not called. A table value of 0.00002 comes back as 0.0001, a
// value of 0.78 unchanged.
double Reductie(double (*tabel)(double), double theta) {
    if (HuidigeVariant() != Variant::Eurocode) return kMinReductie;
    return std::max(tabel(theta), kMinReductie);
}

}  // namespace

// Zero, not one, is the value outside the Eurocode, so a caller that divides by this factor has to
// rule that case out first.
KR_CAPI double KRSTL_Brand_Bep_GammaM_fi_mech() {
    return KrGuard(double{}, [&]() -> double {
        return HuidigeVariant() == Variant::Eurocode ? NA3_P12_2_3_1_h1_Gamma_M_fi_mechanical() : 0.0;
    });
}

// The thermal factor equals the mechanical one.
KR_CAPI double KRSTL_Brand_Bep_GammaM_fi_therm() {
    return KrGuard(double{}, [&]() -> double {
        return HuidigeVariant() == Variant::Eurocode ? NA3_P12_2_3_1_h1_Gamma_M_fi_mechanical() : 0.0;
    });
}

// eType goes to the table function unchecked and has no influence outside the Eurocode.
KR_CAPI double KRSTL_Brand_Bep_theta_a_BrandNvt(int32_t eType) {
    return KrGuard(double{}, [&]() -> double {
        return HuidigeVariant() == Variant::Eurocode ? EN3_P12_3_2_1_h3_Tabel_3_1_theta_a_BrandNvt(eType) : 20.0;
    });
}

KR_CAPI double KRSTL_Brand_Bep_BasisTemp_BrandNvt() {
    return KrGuard(double{}, [&]() -> double {
        return HuidigeVariant() == Variant::Eurocode ? EN3_P12_3_1_h2_Theta_a_basis() : 20.0;
    });
}

// Does not go through Reductie, because the class 4 table needs a second argument. A class other
// than 4, also 0 or 5, takes table 3.1 without a warning, and bKoudGevormd counts for class 4
// only.
KR_CAPI double KRSTL_Brand_Bep_RedFactor_fy(double theta, int32_t eKlasse, int32_t bKoudGevormd) {
    return KrGuard(double{}, [&]() -> double {
        if (HuidigeVariant() != Variant::Eurocode) return kMinReductie;
        const double k = eKlasse == 4 ? EN3_P12_Bijlage_E2_Tabel_E_1_kyTheta(theta, bKoudGevormd)
                                      : EN3_P12_3_2_1_Tabel_3_1_kyTheta(theta);
        return std::max(k, kMinReductie);
    });
}

KR_CAPI double KRSTL_Brand_Bep_RedFactor_fp(double theta) {
    return KrGuard(double{}, [&]() -> double { return Reductie(EN3_P12_3_2_1_Tabel_3_1_kpTheta, theta); });
}
KR_CAPI double KRSTL_Brand_Bep_RedFactor_Emod(double theta) {
    return KrGuard(double{}, [&]() -> double { return Reductie(EN3_P12_3_2_1_Tabel_3_1_kETheta, theta); });
}
KR_CAPI double KRSTL_Brand_Bep_RedFactor_fu(double theta) {
    return KrGuard(double{}, [&]() -> double {
        return Reductie(EN3_P12_Bijlage_D_1_Tabel_D_1_kw_Theta, theta);
    });
}

KR_CAPI double KRSTL_Brand_Bep_SpecifiekeWarmte_Ca(double theta) {
    return KrGuard(double{}, [&]() -> double {
        return HuidigeVariant() == Variant::Eurocode ? EN3_P12_3_4_1_2_h1_Ca(theta) : 0.0;
    });
}

KR_CAPI double KRSTL_Brand_Bep_VolMassa_Rho_a() {
    return KrGuard(double{}, [&]() -> double {
        return HuidigeVariant() == Variant::Eurocode ? EN3_P12_3_2_2_h1_VolMassa_Rho_a() : 0.0;
    });
}

KR_CAPI double KRSTL_Brand_Bep_ResEmissieCoeff(int32_t bRvs) {
    return KrGuard(double{}, [&]() -> double {
        return HuidigeVariant() == Variant::Eurocode ? EN3_P12_2_2_h2_Emissivity(bRvs) : 0.0;
    });
}

KR_CAPI double KRSTL_Brand_Bep_KritischeStaalTemperatuur(double nu, double chi, int32_t eKlasse) {
    return KrGuard(double{}, [&]() -> double {
        if (HuidigeVariant() != Variant::Eurocode) return 0.0;
        // Classes 1 to 3 use nu and chi just as a product, so 0.6 with 0.5 gives the same
        // temperature as 0.3 with 1.0. Class 4 ignores both.
        if (eKlasse >= 1 && eKlasse <= 3) return EN3_P12_4_2_4_h2_frm_4_22(nu * chi);
        if (eKlasse == 4) return EN3_P12_4_2_3_6_h1_note_2();
        // Reached for a class outside 1 to 4. The 0.0 is also the answer outside the Eurocode, so
        // the return value alone does not tell the two apart.
        KRSTL_Waarschuwing("Unknown section class", __FILE__, __LINE__);
        return 0.0;
    });
}

KR_CAPI void KRSTL_Brand_Bep_AdaptatieFactoren(int32_t eVerhitting, int32_t bBekleed, int32_t bStatischBepaald,
                                               double* kappa1, double* kappa2) {
    KrGuardVoid([&] {
        // Both factors are set before the code is asked, so the early return below leaves 1.0 and
        // no unset value. Either pointer may be null when a caller wants one factor.
        if (kappa1) *kappa1 = 1.0;
        if (kappa2) *kappa2 = 1.0;
        if (HuidigeVariant() != Variant::Eurocode) return;
        if (kappa1) *kappa1 = EN3_P12_4_2_3_3_h7_Kappa1(bBekleed, eVerhitting);
        if (kappa2) *kappa2 = EN3_P12_4_2_3_3_h8_Kappa2(bStatischBepaald);
    });
}

KR_CAPI double KRSTL_Brand_Bep_MaxTijdsInterval(int32_t bBekleed) {
    return KrGuard(double{}, [&]() -> double {
        // One, not zero, so a time loop that steps by this interval still moves forward outside
        // the Eurocode.
        if (HuidigeVariant() != Variant::Eurocode) return 1.0;
        return bBekleed ? EN3_P12_4_2_5_2_h3() : EN3_P12_4_2_5_1_h4();
    });
}

KR_CAPI double KRSTL_Brand_Bep_ConfiguratieFactor() {
    return KrGuard(double{}, [&]() -> double {
        return HuidigeVariant() == Variant::Eurocode ? EN1_P12_3_1_h7_Phi() : 1.0;
    });
}

// ---- the heating steps -----------------------------------------------------------------------

namespace {

// It is a rise, not an end temperature: steel at 20 C comes out at 1220 C after one step, however
// short the step is.
constexpr double kStapTeHeet = 1200.0;  // a rise that puts the steel above 1200 C at once

// Curves up to 4 cannot cool the steel: -3.5 becomes 0 for kromme 2 but stays -3.5 for kromme 5.
double NietNegatief(double stijging, int32_t kromme) { return stijging < 0.0 && kromme <= 4 ? 0.0 : stijging; }

}  // namespace

// Outside the Eurocode this returns before the clause function runs, so k_sh is not written and
// keeps what the caller put in it.
KR_CAPI double KRSTL_Brand_Bep_ToenameStaalTemp_Onbekleed(int32_t kromme, int32_t bIVormig, int32_t bRvs,
                                                          int32_t bNominaal, double t, double theta_a, double dt,
                                                          double Pi, double Pi_box, double Phi, double* k_sh) {
    return KrGuard(double{}, [&]() -> double {
        if (HuidigeVariant() != Variant::Eurocode) return kStapTeHeet;
        return NietNegatief(EN3_P12_4_2_5_1_h1(kromme, bIVormig, bRvs, bNominaal, t, theta_a, dt, Pi, Pi_box, Phi, k_sh),
                            kromme);
    });
}

// Makes the same call as the wrapper for intumescent covers below, so a change to one belongs in
// the other too.
KR_CAPI double KRSTL_Brand_Bep_ToenameStaalTemp_NietOpschuimdeBekleding(int32_t kromme, double t, double theta_a,
                                                                        double dt, double ApV, double dTheta_g,
                                                                        const STR_ISOGEGEVENS_V1_en_V2* iso,
                                                                        double d_p, double lambda_p) {
    return KrGuard(double{}, [&]() -> double {
        if (HuidigeVariant() != Variant::Eurocode) return kStapTeHeet;
        return NietNegatief(EN3_P12_4_2_5_2_h1(kromme, t, theta_a, dt, ApV, dTheta_g, iso, d_p, lambda_p), kromme);
    });
}

// An intumescent cover takes formula (4.27) as well, with its effective conductivity.
KR_CAPI double KRSTL_Brand_Bep_ToenameStaalTemp_OpschuimdeBekleding(int32_t kromme, double t, double theta_a,
                                                                    double dt, double ApV, double dTheta_g,
                                                                    const STR_ISOGEGEVENS_V1_en_V2* iso, double d_p,
                                                                    double lambda_p) {
    return KrGuard(double{}, [&]() -> double {
        if (HuidigeVariant() != Variant::Eurocode) return kStapTeHeet;
        return NietNegatief(EN3_P12_4_2_5_2_h1(kromme, t, theta_a, dt, ApV, dTheta_g, iso, d_p, lambda_p), kromme);
    });
}
