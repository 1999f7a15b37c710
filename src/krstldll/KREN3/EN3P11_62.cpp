// EN 1993-1-1 6.2.3 to 6.2.6: tension, compression, bending and shear resistance of a section
// and their checks, with the fire values of EN 1993-1-2 4.2.3 in the fire combination.
#include "EN3P11_62.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "EN3P11_62_intern.h"
#include "EN3P12_4.h"
#include "EN3P15_5.h"
#include "KRSTL.h"
#include "NA3.h"
#include "StlAlloc.h"
#include "StlDrsnKlasse.h"
#include "StlGeldig.h"
#include "StlProfMat.h"
#include "Stlintlig.h"
#include "TTAssert.h"
#include "kr_guard.h"
#include "krutl.h"
#include "plat_krprf.h"

using namespace stl62;

namespace {

// Lower bound for the shear areas, so that a shape without a usable area gives a tiny resistance
// instead of zero or a negative one. With a strength of 235 and a factor of 1.0 it gives 1e-6 *
// 235 / 1.732 = 0.00014, which the shear check treats as no resistance (limit 0.001) and reports
// as 999.
constexpr float kKleinsteOppervlakte = 1e-6f;
// Returned for compression and bending when the section class is not recognised, and kept as the
// reduced moment resistance when the reduction of an integrated beam fails. It is small but not
// zero, so a load divided by it gives a large unity check.
constexpr float kOnbekendeKlasseCapaciteit = 0.001f;

constexpr int32_t FRM_6_7 = 44405;
constexpr int32_t FRM_6_5 = 44403;
constexpr int32_t FRM_6_9 = 44406;
constexpr int32_t FRM_6_12_Y = 44415;
constexpr int32_t FRM_6_12_Z = 44416;
constexpr int32_t FRM_6_17 = 44418;
constexpr int32_t ART_BRAND_TREK = 44783;
constexpr int32_t ART_BRAND_DRUK = 44784;
constexpr int32_t ART_BRAND_KLASSE_12 = 44785;
constexpr int32_t ART_BRAND_KLASSE_3 = 44786;
constexpr int32_t ART_BRAND_KLASSE_4 = 44788;
constexpr int32_t FRM_BRAND_TREK = 44801;
constexpr int32_t FRM_BRAND_DRUK = 44804;
// The fire formulas for moment and shear are numbered in pairs: the checks add 0 for direction 1
// and 1 for direction 2, so 44807 becomes 44808. Changing one of these four values moves its
// partner too.
constexpr int32_t FRM_BRAND_MOMENT_12_Y = 44807;
constexpr int32_t FRM_BRAND_MOMENT_3_Y = 44814;
constexpr int32_t FRM_BRAND_DWARSKRACHT_12_Y = 44810;
constexpr int32_t FRM_BRAND_DWARSKRACHT_3_Y = 44817;
constexpr int32_t ART_AFSCHUIFPLOOI = 44268;
constexpr int32_t ART_AFSCHUIFPLOOI_WEERSTAND = 44269;  // EN 1993-1-5 5.2 to 5.5
constexpr int32_t ART_AFSCHUIFPLOOI_INTERACTIE = 44270;  // EN 1993-1-5 7.1
constexpr int32_t FRM_5_10 = 44271;
constexpr int32_t FRM_7_1 = 44272;

// Shared quotient behind the section resistances; A may be an area or a section modulus. A partial
// factor of 0.001 or less counts as missing and gives zero resistance rather than a division by
// almost nothing. Example: 1000 * 235 / 1.0 = 235000.
float Capaciteit(float A, float f, float gamma) { return gamma > 0.001f ? A * f / gamma : 0.0f; }

// Gives the warning but does not stop the calculation; each caller chooses its own fallback value
// afterwards.
void OnbekendeKlasse() { KRSTL_WaarschuwingBuitenUnitTest("Unknown section class", __FILE__, __LINE__); }

// The layered formulas take the results structure, so without RES the callers fall back on the
// uniform temperature formula even if the input asks for layers. IG must not be null here.
bool Gelaagd(const STR_INVOER_GEG* IG, const STR_RESULTATEN* RES) {
    return IG->eGelaagdeTemperatuursverdeling == 1 && RES != nullptr;
}

// The reduction factors at steel temperature are looked up per kind of section, through Soort with
// the section index, and not per steel member as a whole.
float Ky(const STR_INVOER_GEG* IG, const Snede& sn) { return IG->ky_Theta[Soort(IG, sn.d)]; }
float KE(const STR_INVOER_GEG* IG, const Snede& sn) { return IG->kE_Theta[Soort(IG, sn.d)]; }

// Maps a direction to an array index: 2 gives 1, and any other value gives 0. A wrong direction
// therefore silently reads the first axis, which is why the check functions reject everything but
// 1 and 2 before they start.
int Index(int32_t richting) { return richting == 2 ? 1 : 0; }

}  // namespace

// ---- formula functions ------------------------------------------------------------------------

KR_CAPI float EN3_P11_6_2_3_TrekCapDrsn(float A, float fy, float Gamma_M0) {
    return KrGuard(float{}, [&]() -> float { return Capaciteit(A, fy, Gamma_M0); });
}
KR_CAPI float EN3_P11_6_2_4_DrukCapDrsn123(float A, float fy, float Gamma_M0) {
    return KrGuard(float{}, [&]() -> float { return Capaciteit(A, fy, Gamma_M0); });
}
KR_CAPI float EN3_P11_6_2_4_DrukCapDrsn4Eff(float A_eff, float fy, float Gamma_M0) {
    return KrGuard(float{}, [&]() -> float {
        return Capaciteit(A_eff, fy, Gamma_M0);
    });
}
KR_CAPI float EN3_P11_6_2_4_DrukCapDrsn4Sp(float A, float sigma_plooi, float Gamma_M0) {
    return KrGuard(float{}, [&]() -> float {
        return Capaciteit(A, sigma_plooi, Gamma_M0);
    });
}

// Ultimate resistance of the net section. Either output pointer may be null when the caller does
// not need that value. Example: A_net = 1000, fu = 360 and Gamma_M2 = 1.25 give 0.9 * 1000 * 360 /
// 1.25 = 259200.
KR_CAPI void EN3_P11_6_2_3_h2b_frm_6_7(float A_net, float fu, float Gamma_M2, float* NuRd, int32_t* formule) {
    KrGuardVoid([&] {
        if (NuRd) *NuRd = KRUTL_fSafeDivide(0.9f * A_net * fu, Gamma_M2, 0.001f, 1e-15f);
        if (formule) *formule = FRM_6_7;
    });
}

KR_CAPI float EN3_P11_6_2_3_frm_6_5(float NEd, float NtRd) {
    return KrGuard(float{}, [&]() -> float { return Uc(NEd, NtRd); });
}
KR_CAPI float EN3_P11_6_2_4_frm_6_9(float NEd, float NcRd) {
    return KrGuard(float{}, [&]() -> float { return Uc(NEd, NcRd); });
}

// Formulas 6.13, 6.14 and 6.15 are the same quotient; they differ in the modulus the caller
// passes: plastic, elastic or effective. The class functions below rely on this when they put a
// plastic modulus into 6.14 or 6.15.
KR_CAPI float EN3_P11_6_2_5_frm_6_13(float Wpl, float fy, float Gamma_M0) {
    return KrGuard(float{}, [&]() -> float { return Capaciteit(Wpl, fy, Gamma_M0); });
}
KR_CAPI float EN3_P11_6_2_5_frm_6_14(float Wel, float fy, float Gamma_M0) {
    return KrGuard(float{}, [&]() -> float { return Capaciteit(Wel, fy, Gamma_M0); });
}
KR_CAPI float EN3_P11_6_2_5_frm_6_15(float Weff, float fy, float Gamma_M0) {
    return KrGuard(float{}, [&]() -> float { return Capaciteit(Weff, fy, Gamma_M0); });
}
KR_CAPI float EN3_P11_6_2_5_frm_6_12(float MEd, float McRd) {
    return KrGuard(float{}, [&]() -> float { return Uc(MEd, McRd); });
}

// Returns the yield resistance of the gross flange divided by the ultimate resistance of the net
// flange; up to 1.0 the holes in the tension flange may be neglected. Example: 2000 * 235 / 1.0 =
// 470000 against 0.9 * 1700 * 360 / 1.25 = 440640 gives 1.07, so the holes count.
KR_CAPI float EN3_P11_6_2_5_h4_frm_6_16(float Af, float fy, float Gamma_M0, float Af_net, float fu, float Gamma_M2) {
    return KrGuard(float{}, [&]() -> float {
        const float teller = KRUTL_fSafeDivide(Af * fy, Gamma_M0, 0.001f, 1e-15f);
        const float noemer = KRUTL_fSafeDivide(0.9f * Af_net * fu, Gamma_M2, 1e-10f, 1e-15f);
        return KRUTL_fSafeDivide(teller, noemer, 999.0f, 1e-15f);
    });
}

// Shear yield stress by the von Mises criterion; 235 gives 135.7. The partial factor is not in it,
// so a caller that needs a design value divides by it afterwards.
KR_CAPI float EN3_P11_6_2_6_h2_max_schuifsp(float fyd) {
    return KrGuard(float{}, [&]() -> float { return fyd / std::sqrt(3.0f); });
}

KR_CAPI float EN3_P11_6_2_6_h2_frm_6_18(float Av, float fy, float Gamma_M0) {
    return KrGuard(float{}, [&]() -> float {
        // A missing partial factor gives no resistance, as for the other section resistances.
        return Gamma_M0 > 0.001f ? Av * (fy / std::sqrt(3.0f)) / Gamma_M0 : 0.0f;
    });
}

// Divides without a test on VRd, so the caller must rule out zero first. The shear check does this
// at both of its calls, once with the limit 0.001 and once with 2.22e-16.
KR_CAPI float EN3_P11_6_2_6_h1_frm_6_17(float VEd, float VRd) {
    return KrGuard(float{}, [&]() -> float { return std::fabs(VEd) / VRd; });
}

// ---- 6.2.3 and 6.2.4 ------------------------------------------------------------------------------

KR_CAPI float EN3_P11_6_2_3_h2a_TrekCap_Pl(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG,
                                          STR_INVOER_GEG* IG, STR_RESULTATEN* RES, int16_t s) {
    // First finds the resistance at normal temperature, which is the final answer outside the fire
    // combination. In fire the layered formula starts again from strength and partial factor,
    // while the uniform one scales Npl by k_y and exchanges the partial factors.
    return KrGuard(float{}, [&]() -> float {
        const Snede sn = Lees(PG, PG4, MG, IG, nullptr, s);
        if (!sn.ok) return 0.0f;
        const float Npl = EN3_P11_6_2_3_TrekCapDrsn(sn.P->a, sn.Fyd(), sn.Gamma());
        if (!Brand(IG)) return Npl;
        const float brand = Gelaagd(IG, RES)
                                ? EN3_P12_4_2_3_1_h1_TrekCap_Gelaagd(PG, IG, RES, s, sn.Fyd(), sn.Gamma(), IG->GammaM_fi_mech)
                                : EN3_P12_4_2_3_1_h1_TrekCap(Ky(IG, sn), Npl, sn.Gamma(), IG->GammaM_fi_mech);
        // The cap matters at low steel temperature: with k_y = 1, Gamma_M0 = 1.1 and a fire factor
        // of 1.0 the fire formula gives 1.1 * Npl, more than the cold section can carry.
        return std::min(Npl, brand);
    });
}

KR_CAPI float EN3_P11_6_2_3_h2b_TrekCap_Hole(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG,
                                            STR_INVOER_GEG* IG, int16_t s) {
    return KrGuard(float{}, [&]() -> float {
        const Snede sn = Lees(PG, PG4, MG, IG, nullptr, s);
        if (!sn.ok) return 0.0f;
        float NuRd = 0.0f;
        // The hole areas of flanges and web are both taken off the gross area. There is no fire
        // branch here: the fire reduction enters TrekCap through the plastic resistance, with
        // which this value is compared.
        EN3_P11_6_2_3_h2b_frm_6_7(sn.P->a - sn.P->a_gat_flens - sn.P->a_gat_lijf, sn.M->ftd, sn.M->Gamma_M2, &NuRd,
                                  nullptr);
        return NuRd;
    });
}

KR_CAPI float EN3_P11_6_2_3_TrekCap(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG,
                                    STR_INVOER_GEG* IG, STR_RESULTATEN* RES, int16_t s) {
    return KrGuard(float{}, [&]() -> float {
        const Snede sn = Lees(PG, PG4, MG, IG, nullptr, s);
        if (!sn.ok) return 0.0f;
        const float Npl = EN3_P11_6_2_3_h2a_TrekCap_Pl(PG, PG4, MG, IG, RES, s);
        // Up to 0.01 of total hole area counts as no holes, and the net section is then skipped.
        // Without this exit formula 6.7 could govern a section without holes: fy = 460 and fu =
        // 540 give 0.9 * 540 / 1.25 = 389 per unit of area, below 460.
        if (sn.P->a_gat_flens + sn.P->a_gat_lijf <= 0.01f) return Npl;
        return std::min(Npl, EN3_P11_6_2_3_h2b_TrekCap_Hole(PG, PG4, MG, IG, s));
    });
}

// Determines the cold resistance N per class and, alongside it, the area and stresses for the fire
// formula. The fire part then finds a reduction factor chi at negligible slenderness, and the
// lower of the two resistances is returned.
KR_CAPI float EN3_P11_6_2_4_DrukCap(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG,
                                    STR_INVOER_GEG* IG, STR_RESULTATEN* RES, int16_t s) {
    return KrGuard(float{}, [&]() -> float {
        const Snede sn = Lees(PG, PG4, MG, IG, nullptr, s);
        if (!sn.ok) return 0.0f;
        const float A = sn.P->a, Aeff = sn.P4->a, fy = sn.Fyd(), sp = sn.D->fMG_sigma_plooi, g = sn.Gamma();
        // spanning is the stress used in the fire resistance, whereas A_brand_eff and
        // f_brand_plooi go into the slenderness that yields chi. They start at the gross area and
        // f_y, which is right for classes 1 to 3; class 4 overwrites them.
        float N = 0.0f, spanning = fy, A_brand_eff = A, f_brand_plooi = fy;
        switch (sn.Klasse()) {
            case DRSN_KLASSE_1:
            case DRSN_KLASSE_2:
            case DRSN_KLASSE_3: N = EN3_P11_6_2_4_DrukCapDrsn123(A, fy, g); break;
            case DRSN_PLOOIGEVOELIG:
                // Chooses between the two class 4 methods. If the effective area is really smaller
                // than the gross one, the effective section carries f_y; otherwise the gross
                // section carries the reduced stress. The 0.999 absorbs rounding: with A = 10000
                // an area of 9980 counts as reduced and 9995 does not.
                if (0.999f * A > Aeff) {
                    N = EN3_P11_6_2_4_DrukCapDrsn4Eff(Aeff, fy, g);
                } else {
                    N = EN3_P11_6_2_4_DrukCapDrsn4Sp(A, sp, g);
                    spanning = sp;
                }
                A_brand_eff = Aeff;
                f_brand_plooi = sp;
                break;
            // Returns before the fire part, so an unknown class gives the same small value in both
            // combinations.
            default: OnbekendeKlasse(); return kOnbekendeKlasseCapaciteit;
        }
        if (!Brand(IG)) return N;
        // EN 1993-1-2 4.2.3.2 at the plateau slenderness: the section resistance in fire.
        float A_brand = A;
        // Annex E: A_eff at 20 C with f_y, in the resistance at 20 C too.
        if (EN3_P12_Bijlage_E_Aeff(*sn.P, *sn.D, &A_brand)) {
            // Once Annex E supplies an area, it replaces the outcome of the switch completely:
            // area, stress and N are all set again, so that the cold and fire values rest on the
            // same effective section and the reduced stress no longer plays a part.
            A_brand_eff = A_brand;
            spanning = f_brand_plooi = fy;
            N = EN3_P11_6_2_4_DrukCapDrsn4Eff(A_brand, fy, g);
        }
        // Starts at 1, meaning no reduction.
        float chi = 1.0f;
        // The slenderness of 0.001 is practically zero, so member buckling stays out of this
        // section resistance. The null arguments are intermediate results that are not needed
        // here.
        EN3_P12_4_2_3_2_h2(0.001f, Ky(IG, sn), KE(IG, sn), A, fy, A_brand_eff, f_brand_plooi, IG->GammaM_fi_mech, nullptr,
                           nullptr, nullptr, &chi);
        const float brand = Gelaagd(IG, RES) ? EN3_P12_4_2_3_2_h1_Nb_fi_t_Rd_123_Gelaagd(PG, IG, RES, s, 0, chi, spanning,
                                                                                        IG->GammaM_fi_mech)
                                             : EN3_P12_4_2_3_2_h1_Nb_fi_t_Rd_123(chi, A_brand, Ky(IG, sn), spanning,
                                                                                 IG->GammaM_fi_mech);
        return std::min(N, brand);
    });
}

namespace {

// Common part of the tension and compression checks. It uses the absolute normal force and does
// not look at its sign, so the caller must choose with trek which resistance applies. Without
// section forces it returns 0 and records nothing.
int32_t NormaalkrachtToets(const STR_BASIS_GEG* BG, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG,
                           STR_INVOER_GEG* IG, STR_KRACHTEN* KR, STR_BELASTINGSOORT* BEL, int16_t s,
                           STR_RESULTATEN* RES, int16_t* nuc, STR_UNITY_CHECK** UC, bool trek) {
    const Snede sn = Lees(PG, PG4, MG, IG, KR, s);
    if (!sn.ok || !sn.K) return 0;
    const float NEd = std::fabs(sn.K->nsd);
    int32_t norm = NORM_EN1993_1_1, artikel, formule;
    float uc;
    if (trek) {
        uc = EN3_P11_6_2_3_frm_6_5(NEd, EN3_P11_6_2_3_TrekCap(PG, PG4, MG, IG, RES, s));
        artikel = ART_6_2_3;
        formule = FRM_6_5;
        if (Brand(IG)) {
            norm = NORM_EN1993_1_2;
            artikel = ART_BRAND_TREK;
            formule = FRM_BRAND_TREK;
        }
    } else {
        uc = EN3_P11_6_2_4_frm_6_9(NEd, EN3_P11_6_2_4_DrukCap(PG, PG4, MG, IG, RES, s));
        artikel = ART_6_2_4;
        formule = FRM_6_9;
        if (Brand(IG)) {
            norm = NORM_EN1993_1_2;
            // In fire a class 4 section refers to its own article, with formula number 0 because
            // no single formula is cited for it.
            artikel = sn.Klasse4() ? ART_BRAND_KLASSE_4 : ART_BRAND_DRUK;
            formule = sn.Klasse4() ? 0 : FRM_BRAND_DRUK;
        }
    }
    // The last argument is the axis index; the moment and shear checks pass 0 or 1 there, and a
    // normal force belongs to neither axis, hence -1.
    Toets(nuc, UC, IG, sn, norm, artikel, formule, 0, 0.0f, 0.0f, 0.0f, uc, -1);
    // The unity check just recorded is passed on to the combination of normal force with shear,
    // whose result becomes the result of this check.
    return EN3_P11_6_2_CombWrDwkr(BG, PG, PG4, MG, IG, KR, BEL, s, RES, nuc, UC, uc);
}

}  // namespace

KR_CAPI int32_t EN3_P11_6_2_3_TrekToets(const STR_BASIS_GEG* BG, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                                        STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                        STR_BELASTINGSOORT* BEL, int16_t s, STR_RESULTATEN* RES, int16_t* nuc,
                                        STR_UNITY_CHECK** UC) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        return NormaalkrachtToets(BG, PG, PG4, MG, IG, KR, BEL, s, RES, nuc, UC, true);
    });
}

KR_CAPI int32_t EN3_P11_6_2_4_DrukToets(const STR_BASIS_GEG* BG, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                                        STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                        STR_BELASTINGSOORT* BEL, int16_t s, STR_RESULTATEN* RES, int16_t* nuc,
                                        STR_UNITY_CHECK** UC) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        return NormaalkrachtToets(BG, PG, PG4, MG, IG, KR, BEL, s, RES, nuc, UC, false);
    });
}

// ---- 6.2.5 ---------------------------------------------------------------------------------------

namespace {

// Formula 4.18 of EN 1993-1-2: the elastic resistance in fire of section sn.
float ElastischBijBrand(STR_PROFIEL_GEG* PG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR, STR_RESULTATEN* RES,
                        const Snede& sn, float M) {
    // M must be the cold elastic resistance with Gamma_M0 already in it, since the fire formula
    // also receives that factor to exchange it for the fire one. The layered variant is kept for
    // one section type and needs RES; every other case uses one k_y for the whole section. Kappa1
    // and Kappa2 allow for uneven temperature.
    if (sn.Type() == PRF_KP_DIVIDARED && Gelaagd(IG, RES))
        return EN3_P12_4_2_3_4_h2_frm_4_18_MomCap3_NonUniform_Gelaagd(PG, IG, KR, RES, sn.s, M, sn.Gamma(),
                                                                       IG->GammaM_fi_mech, IG->Kappa1, IG->Kappa2);
    return EN3_P12_4_2_3_4_h2_frm_4_18_MomCap3_NonUniform(Ky(IG, sn), M, sn.Gamma(), IG->GammaM_fi_mech, IG->Kappa1,
                                                          IG->Kappa2);
}

}  // namespace

// Plastic moment resistance for classes 1 and 2. The reduced section is used only outside fire; in
// the fire combination the modulus of the full section is taken, even when useReduced is set.
KR_CAPI float EN3_P11_6_2_5_MomCap_Pl(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, const STR_PROFIEL_GEG* reduced,
                                      STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                      STR_RESULTATEN* RES, int16_t s, int32_t richting, int32_t useReduced) {
    return KrGuard(float{}, [&]() -> float {
        const Snede sn = Lees(PG, PG4, MG, IG, nullptr, s);
        if (!sn.ok) return 0.0f;
        const int a = Index(richting);
        const bool gereduceerd = useReduced && reduced;
        if (Brand(IG)) {
            const float M = EN3_P11_6_2_5_frm_6_13(sn.P->wpl[a], sn.Fyd(), sn.Gamma());
            float brand;
            // Here the layered flag alone decides, without a test on RES. The layered result is
            // divided by Kappa2 only, whereas the uniform route below hands both Kappa1 and Kappa2
            // to formula 4.10, together with M.
            if (sn.Type() == PRF_KP_DIVIDARED && IG->eGelaagdeTemperatuursverdeling == 1)
                brand = Deel(EN3_P12_4_2_3_3_h1_MomCap12_Gelaagd(PG, IG, KR, RES, s, M, sn.Gamma(), IG->GammaM_fi_mech),
                             IG->Kappa2, 0.0f);
            else
                brand = EN3_P12_4_2_3_3_h3_frm_4_10_MomCap12_NonUniform(
                    EN3_P12_4_2_3_3_h1_MomCap12(Ky(IG, sn), M, sn.Gamma(), IG->GammaM_fi_mech), IG->Kappa1, IG->Kappa2,
                    M);
            // Keeps the fire value at or below the cold one, which it could pass when the kappa
            // factors are below 1 or the fire partial factor is smaller than Gamma_M0.
            return std::min(M, brand);
        }
        return EN3_P11_6_2_5_frm_6_13(gereduceerd ? reduced->wpl[a] : sn.P->wpl[a], sn.Fyd(), sn.Gamma());
    });
}

KR_CAPI float EN3_P11_6_2_5_MomCap_El(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, const STR_PROFIEL_GEG* reduced,
                                      STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                      STR_RESULTATEN* RES, int16_t s, int32_t richting, int32_t useReduced) {
    return KrGuard(float{}, [&]() -> float {
        const Snede sn = Lees(PG, PG4, MG, IG, nullptr, s);
        if (!sn.ok) return 0.0f;
        const int a = Index(richting);
        // A reduced section is accepted for classes 1 and 2 only, and then with its plastic
        // modulus. MomCap selects this function for class 3, so on that route the reduced section
        // has no effect and the full elastic modulus is used.
        const bool gereduceerd = useReduced && reduced && sn.Klasse12();
        const float Wel = KRSTL_WelMin(*sn.P, a);
        if (Brand(IG)) {
            const float M = EN3_P11_6_2_5_frm_6_14(Wel, sn.Fyd(), sn.Gamma());
            return std::min(M, ElastischBijBrand(PG, IG, KR, RES, sn, M));
        }
        return EN3_P11_6_2_5_frm_6_14(gereduceerd ? reduced->wpl[a] : Wel, sn.Fyd(), sn.Gamma());
    });
}

// Moment resistance for class 4. The cold value comes from the first case that fits: a smaller
// effective modulus, a reduced section, a type that works with effective areas, and finally the
// reduced stress on the gross modulus. Fire then replaces or lowers it.
KR_CAPI float EN3_P11_6_2_5_MomCap_Eff(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, const STR_PROFIEL_GEG* reduced,
                                       STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                       STR_RESULTATEN* RES, int16_t s, int32_t richting, int32_t useReduced) {
    return KrGuard(float{}, [&]() -> float {
        const Snede sn = Lees(PG, PG4, MG, IG, nullptr, s);
        if (!sn.ok) return 0.0f;
        const int a = Index(richting);
        const bool gereduceerd = useReduced && reduced && sn.Klasse12();
        const float W = KRSTL_WelMin(*sn.P, a), Weff = sn.P4->w[a];
        float M;
        // The same rounding margin as for the area in compression. With W = 500 the limit is
        // 499.5, so W_eff = 499.6 counts as fully effective and W_eff = 490 as reduced.
        if (0.999f * W > Weff)
            M = EN3_P11_6_2_5_frm_6_15(gereduceerd ? reduced->wpl[a] : Weff, sn.Fyd(), sn.Gamma());
        else if (gereduceerd)
            M = EN3_P11_6_2_5_frm_6_14(reduced->wpl[a], sn.Fyd(), sn.Gamma());
        else if (KRSTL_HeeftAeffDruk(sn.Type()) && !Brand(IG))
            // Fully effective about this axis: (6.15) with W_eff = W_el at f_y. The stress up to which
            // the section stays class 3 (5.5.2(9)) belongs to the axis whose compressed parts are class 4.
            M = EN3_P11_6_2_5_frm_6_15(Weff, sn.Fyd(), sn.Gamma());
        else
            M = EN3_P11_6_2_5_frm_6_14(W, sn.D->fMG_sigma_plooi, sn.Gamma());  // the reduced-stress method
        if (Brand(IG)) {
            // Annex E (E.2): W_eff at 20 C with k_p0.2,theta f_y; the gross section at the 5.5.2(9)
            // stress overrated a section whose flanges or web are not fully effective.
            float We = 0.0f;
            // When Annex E covers the section its result is returned straight away, so the kappa
            // factors and the minimum with the cold value below do not apply to it.
            if (!gereduceerd && EN3_P12_Bijlage_E_Weff(*sn.P, *sn.D, richting, &We))
                return EN3_P12_4_2_3_3_h1_MomCap12(Ky(IG, sn), EN3_P11_6_2_5_frm_6_15(We, sn.Fyd(), sn.Gamma()),
                                                   sn.Gamma(), IG->GammaM_fi_mech);
            // The fire formula starts from the gross elastic modulus at f_y and not from M,
            // because M may already contain the effective modulus or the reduced stress. The
            // minimum on the next line then brings that class 4 reduction back in.
            const float Mel = EN3_P11_6_2_5_frm_6_14(W, sn.Fyd(), sn.Gamma());
            M = std::min(M, ElastischBijBrand(PG, IG, KR, RES, sn, Mel));
        }
        return M;
    });
}

namespace {

using MomCapFunctie = float (*)(STR_PROFIEL_GEG*, STR_PROFIEL_GEG*, const STR_PROFIEL_GEG*, STR_MATERIAAL_GEG*,
                                STR_INVOER_GEG*, STR_KRACHTEN*, STR_RESULTATEN*, int16_t, int32_t, int32_t);

// Gives the resistance function for a class. The three candidates must keep identical signatures,
// as MomCap calls them through one pointer type. An unknown class gives a null pointer, which the
// caller has to test before the call.
MomCapFunctie MomCapVanKlasse(int32_t klasse) {
    switch (klasse) {
        case DRSN_KLASSE_1:
        case DRSN_KLASSE_2: return EN3_P11_6_2_5_MomCap_Pl;
        case DRSN_KLASSE_3: return EN3_P11_6_2_5_MomCap_El;
        case DRSN_PLOOIGEVOELIG: return EN3_P11_6_2_5_MomCap_Eff;
        default: return nullptr;
    }
}

}  // namespace

// Moment resistance by section class. For an integrated floor beam with mode 1 it calculates
// twice, for the full section and for the reduced one, stores both in the results and returns the
// reduced value. Other sections and modes return the full value and store nothing.
KR_CAPI float EN3_P11_6_2_5_MomCap(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG,
                                   STR_INVOER_GEG* IG, int16_t s, int32_t mode, STR_KRACHTEN* KR,
                                   STR_RESULTATEN* RES, int32_t richting) {
    return KrGuard(float{}, [&]() -> float {
        const Snede sn = Lees(PG, PG4, MG, IG, nullptr, s);
        if (!sn.ok) return 0.0f;
        const MomCapFunctie cap = MomCapVanKlasse(sn.Klasse());
        if (!cap) {
            OnbekendeKlasse();
            return kOnbekendeKlasseCapaciteit;
        }
        const float vol = cap(PG, PG4, nullptr, MG, IG, KR, RES, s, richting, 0);
        // The reduction needs the section forces and a place for the results; if either is
        // missing, the unreduced resistance is returned.
        if (mode != 1 || !Geintegreerd(sn.Type()) || !KR || !RES) return vol;

        // An integrated floor beam: the section reduced by the integrated-beam rules.
        STR_PROFIEL_GEG R;
        // Clearing R gives its pointer pExtra_PG a defined null value. The release at the end also
        // runs when the reduction fails, perhaps before that pointer was ever set.
        std::memset(static_cast<void*>(&R), 0, sizeof R);
        STR_DRSN_GEG_OPPERV opp;
        std::memset(static_cast<void*>(&opp), 0, sizeof opp);
        // If the reduction fails this tiny value is returned and not the full resistance, so the
        // failure shows up as a very large unity check instead of passing unnoticed.
        float gered = kOnbekendeKlasseCapaciteit;
        const bool gelukt =
            KRSTL_IntLig_BepGeredProfielgrootheden(PG, MG, IG, KR, RES, sn.iProf, sn.iMat, sn.d, &R, &opp) == 1;
        if (gelukt) {
            // Uses the same class function as for the full section. It ignores R in class 3 and 4
            // and in fire, so in those cases gered equals vol.
            gered = cap(PG, PG4, &R, MG, IG, KR, RES, s, richting, 1);
            const int a = Index(richting);
            // The per-section results are written only if the array holds this index; the
            // bookkeeping call after it takes place either way.
            if (KRSTL_GeldigeIndex(RES->RES_D, sn.d)) {
                STR_RESULTATEN_DRSN& rd = RES->RES_D[sn.d];
                if (sn.Klasse12()) {
                    rd.A_red_pl = R.a;
                    rd.Mud_pl[a] = vol;
                    rd.Mud_red_pl[a] = gered;
                } else {
                    rd.Mud_el[a] = vol;
                }
            }
            // Classes 1 and 2 report the reduced area and its parts. The other classes were
            // calculated with the full section, so they report the gross area and pass no parts.
            KRSTL_IntLig_MtgCapRedBijhouden(RES, s, richting, sn.Klasse(), vol, gered, sn.Klasse12() ? R.a : sn.P->a,
                                            sn.Klasse12() ? &opp : nullptr);
        }
        // Releases the extra profile data that the reduction may have attached to R, so it has to
        // come after the last use of R and on the failure route as well.
        KRSTL_Free_Extra_PG(&R.pExtra_PG);
        return gered;
    });
}

// Checks the moment about one axis, records the unity check and then passes the elastic bending
// stress to the combination with torsion, whose result is returned. Directions other than 1 and 2
// return 0 without recording anything.
KR_CAPI int32_t EN3_P11_6_2_5_Toets(const STR_BASIS_GEG* BG, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                                    STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                    STR_BELASTINGSOORT* BEL, STR_RESULTATEN* RES, int16_t s, int32_t richting,
                                    int16_t* nuc, STR_UNITY_CHECK** UC) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        const Snede sn = Lees(PG, PG4, MG, IG, KR, s);
        if (!sn.ok || !sn.K || (richting != 1 && richting != 2)) return 0;
        const int a = richting - 1;
        const float MEd = std::fabs(sn.K->msd[a]);
        // Mode 1 asks for the reduced resistance where the section is an integrated floor beam,
        // and this call also fills the stored moment resistances.
        const float uc = EN3_P11_6_2_5_frm_6_12(MEd, EN3_P11_6_2_5_MomCap(PG, PG4, MG, IG, s, 1, KR, RES, richting));
        int32_t norm = NORM_EN1993_1_1, artikel = ART_6_2_5, formule = richting == 1 ? FRM_6_12_Y : FRM_6_12_Z;
        if (Brand(IG)) {
            norm = NORM_EN1993_1_2;
            if (sn.Klasse4()) {
                artikel = ART_BRAND_KLASSE_4;
                formule = 0;
            } else if (sn.Klasse() == DRSN_KLASSE_3) {
                artikel = ART_BRAND_KLASSE_3;
                formule = FRM_BRAND_MOMENT_3_Y + a;
            } else {
                artikel = ART_BRAND_KLASSE_12;
                formule = FRM_BRAND_MOMENT_12_Y + a;
            }
        }
        Toets(nuc, UC, IG, sn, norm, artikel, formule, 0, 0.0f, 0.0f, 0.0f, uc, a);

        // The elastic bending stress goes to the combination with torsion.
        const float Mel = sn.Klasse4() ? EN3_P11_6_2_5_MomCap_Eff(PG, PG4, nullptr, MG, IG, KR, RES, s, richting, 0)
                                       : EN3_P11_6_2_5_MomCap_El(PG, PG4, nullptr, MG, IG, KR, RES, s, richting, 0);
        // Converts the elastic utilisation back to a stress. With MEd = 50, Mel = 100, a strength
        // of 235 and a factor of 1.0 this gives 117.5. The elastic resistance is used in class 1
        // and 2 too, because the combination with torsion works with stresses and not with plastic
        // moments.
        const float sigma = Deel(EN3_P11_6_2_5_frm_6_12(MEd, Mel) * sn.Fyd(), sn.Gamma(), 0.0f);
        return EN3_P11_6_2_CombTorsie(BG, PG, PG4, MG, IG, KR, BEL, s, sigma, 0.0f, 0.0f, RES, nuc, UC, 0, 0);
    });
}

// ---- 6.2.6 ---------------------------------------------------------------------------------------

KR_CAPI float EN3_P11_6_2_6_h3_Av(STR_PROFIEL_GEG* PG, STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, int16_t s,
                                  int32_t afschuifRichting, int32_t mode) {
    return KrGuard(float{}, [&]() -> float {
        const Snede sn = Lees(PG, nullptr, MG, IG, nullptr, s);
        if (!sn.ok) return kKleinsteOppervlakte;
        const STR_PROFIEL_GEG& P = *sn.P;
        const int16_t type = P.type;
        const bool flens = afschuifRichting == 1;  // parallel to the flanges
        const float eta = NA3_P15_5_1_h2_eta(sn.M->staalsoort);
        const float A = P.a, h = P.h, b = P.b, tw = P.tw, tf = P.tf, r = P.r;
        const float hw = h - 2.0f * tf;
        const bool gewalst = P.gewalst == GEWALST;
        float Av = kKleinsteOppervlakte;
        if (type == PRF_KP_DIVIDARED) {
            Av = KRSTL_Dividared_A_mbt_Dwarskracht(PG, sn.iProf, IG, s, afschuifRichting);
        } else if (Geintegreerd(type)) {
            Av = KRSTL_IntLig_OppLijf(PG, IG, sn.iProf, s, sn.M->staalsoort);
        } else if (Raat(type)) {
            // For shear parallel to the flanges the mode makes no difference. Across them, mode 0
            // takes the web over the full height and mode 2 takes twice a_Tstuk times the web
            // thickness; any other mode leaves the lower bound.
            if (flens)
                Av = 2.0f * (b - tw) * tf;
            else if (mode == 0)
                Av = std::max(eta * hw * tw, h * tw);
            else if (mode == 2)
                Av = 2.0f * P.a_Tstuk * tw;
        } else if (IVormig(type)) {
            if (!IDubbelSymmetrisch(type))
                Av = kKleinsteOppervlakte;
            else if (gewalst)
                Av = flens ? 2.0f * b * tf : std::max(eta * hw * tw, A - 2.0f * b * tf + (tw + 2.0f * r) * tf);
            else
                Av = flens ? A - hw * tw : eta * hw * tw;
        } else {
            switch (type) {
                case PRF_B_H:
                case PRF_H_B:
                case PRF_STRIP: Av = A; break;
                case PRF_UNP:
                case PRF_UAP:
                case PRF_UPE: Av = flens ? 2.0f * tf * (b - tw) : A - 2.0f * b * tf + (tw + r) * tf; break;
                case PRF_T:
                case PRF_IPET:
                case PRF_HEAT:
                case PRF_HEBT:
                case PRF_HEMT:
                    if (flens)
                        Av = 0.9f * b * tf;
                    else
                        Av = gewalst ? A - b * tf + (tw + 2.0f * r) * tf / 2.0f : (h - tf / 2.0f) * tw;
                    break;
                case PRF_HOEK: Av = flens ? 0.9f * (A - h * tw) : 0.9f * (A - b * tf); break;
                case PRF_BUIS:
                case PRF_ROND:
                case PRF_CC_B: Av = 2.0f * A / static_cast<float>(krutl::kPi); break;
                case PRF_KOKER:
                case PRF_CC_K:
                    // A rolled box divides its area in proportion to its sides: A = 3000, h = 200
                    // and b = 100 give 2000 across the flanges and 1000 parallel to them. A welded
                    // box counts the two plates that lie in the shear direction.
                    if (gewalst)
                        Av = Deel(A * (flens ? b : h), b + h, kKleinsteOppervlakte);
                    else
                        Av = flens ? A - 2.0f * hw * tf : eta * 2.0f * hw * tw;
                    break;
                default: Av = 2.0f / 3.0f * A; break;
            }
        }
        // Also catches subtractions such as A - h * tw that end at or below zero for inconsistent
        // dimensions.
        return std::max(Av, kKleinsteOppervlakte);
    });
}

// Elastic shear area t * I / S, chosen so that V divided by it equals the peak shear stress V * S
// / (I * t). A rectangle of 10 by 100 has I = 833333 and S = 12500, so the result is 666.7, two
// thirds of its area.
KR_CAPI float EN3_P11_6_2_6_h4(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_INVOER_GEG* IG,
                               int32_t afschuifRichting, int16_t iProf, int16_t iDrsn) {
    return KrGuard(float{}, [&]() -> float {
        if (!IG || !KRSTL_GeldigeIndex(PG, iProf)) return kKleinsteOppervlakte;
        const STR_DOORSN_STAALSTAAF* DG = IG->DG;
        // Class 3 uses the gross properties. The other classes use the profile in PG4 if it has
        // this index and otherwise the gross one as well. The section index is tested before DG is
        // read.
        const bool klasse3 = KRSTL_GeldigeIndex(DG, iDrsn) && iDrsn < IG->nDrsn && DG[iDrsn].ePG_Klasse == DRSN_KLASSE_3;
        const STR_PROFIEL_GEG& P = !klasse3 && KRSTL_GeldigeIndex(PG4, iProf) ? PG4[iProf] : PG[iProf];
        const bool r1 = afschuifRichting == 1;
        const int16_t type = P.type;
        const float h = P.h, b = P.b, tw = P.tw, tf = P.tf;
        double I = r1 ? P.i[1] : P.i[0];
        double S = r1 ? P.s[1] : P.s[0];
        double t;
        if (IVormig(type)) {
            if (!IDubbelSymmetrisch(type)) {
                KRSTL_WaarschuwingBuitenUnitTest("Unknown section type", __FILE__, __LINE__);
                return kKleinsteOppervlakte;
            }
            t = r1 ? 2.0 * tf : tw;
        } else {
            switch (type) {
                case PRF_B_H:
                case PRF_H_B:
                case PRF_STRIP: t = r1 ? h : b; break;
                case PRF_UNP:
                case PRF_UAP:
                case PRF_UPE:
                    if (r1) {
                        t = 2.0 * tf;
                        // The stored first moment is replaced by one from the plate dimensions:
                        // two flanges of b * tf, each with lever b / 2. In the other direction it
                        // is one flange at h / 2 plus half the web, whose area h * tw / 2 has
                        // lever h / 4.
                        S = static_cast<double>(b) * b * tf;
                    } else {
                        t = tw;
                        S = static_cast<double>(h) * b * tf / 2.0 + static_cast<double>(h) * h * tw / 8.0;
                    }
                    break;
                case PRF_T:
                case PRF_HOEK:
                case PRF_IPET:
                case PRF_HEAT:
                case PRF_HEBT:
                case PRF_HEMT: {
                    t = tf;
                    const double o = r1 ? b : h, q = r1 ? h : b;
                    // For a T loaded parallel to its flange the axis of symmetry is the neutral
                    // axis: half the flange gives o * o * t / 8 and half the web thickness gives t
                    // * t * (q - t) / 8. The flange thickness stands for both plates.
                    if (r1 && KRPRF_IsProfKenmerk(type, KRPRF_KENMERK_GROEP) == KRPRF_GROEP_T) {
                        S = o * o * t / 8.0 + t * t * (q - t) / 8.0;
                    } else {
                        const double u = q * t, v = (o - t) * t;
                        // e is the distance from the free end of the leg to the centroid, and S is
                        // the first moment of the leg up to there. For o = q = 100 and t = 10: u =
                        // 1000, v = 900, e = (95000 + 40500) / 1900 = 71.3 and S = 25430.
                        const double e = u + v > 0.0 ? (u * (o - t / 2.0) + v * (o - t) / 2.0) / (u + v) : 0.0;
                        S = t * e * e / 2.0;
                    }
                    break;
                }
                case PRF_BUIS:
                case PRF_KOKER:
                case PRF_CC_K:
                case PRF_CC_B: t = r1 ? 2.0 * tf : 2.0 * tw; break;
                case PRF_ROND:
                    // A solid round has the same properties about both axes, so the direction is
                    // ignored. With S = d^3 / 12 the result is three quarters of the area, in line
                    // with a peak stress of 4/3 of the mean.
                    I = P.i[0];
                    S = P.s[0];
                    t = P.d;
                    break;
                default: KRSTL_WaarschuwingBuitenUnitTest("Unknown section type", __FILE__, __LINE__); return kKleinsteOppervlakte;
            }
        }
        // A section without a usable first moment gives the lower bound instead of a division by
        // zero.
        return S > 0.001 ? static_cast<float>(t * I / S) : kKleinsteOppervlakte;
    });
}

// Shear area for elastic stresses, used for the class 3 resistance and for the stress passed to
// the torsion combination. Ordinary shapes go to EN3_P11_6_2_6_h4; the special types are handled
// here because that function does not know them.
KR_CAPI float EN3_P11_6_2_6_h5_Aw(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG,
                                  STR_INVOER_GEG* IG, int16_t s, int32_t afschuifRichting, int32_t mode) {
    return KrGuard(float{}, [&]() -> float {
        const Snede sn = Lees(PG, PG4, MG, IG, nullptr, s);
        if (!sn.ok) return kKleinsteOppervlakte;
        const STR_PROFIEL_GEG& P = *sn.P;
        const int16_t type = P.type;
        const bool r1 = afschuifRichting == 1;
        float Aw = kKleinsteOppervlakte;
        if (type == PRF_KP_DIVIDARED) {
            Aw = KRSTL_Dividared_A_mbt_Dwarskracht(PG, sn.iProf, IG, s, afschuifRichting);
        } else if (Geintegreerd(type)) {
            float b1 = 0, t1 = 0, a1 = 0, A1 = 0, b2 = 0, t2 = 0, a2 = 0, A2 = 0;
            KRSTL_IntLig_Flensafmetingen(&P, &b1, &t1, &a1, &A1, &b2, &t2, &a2, &A2);
            const STR_PROFIEL_GEG& Q = sn.Klasse() == DRSN_KLASSE_3 ? P : *sn.P4;
            const double I = r1 ? Q.i[1] : Q.i[0];
            const double S = r1 ? Q.s[1] : Q.s[0];
            double t = 0.0;
            // t is the total thickness resisting shear at the neutral axis. Parallel to the
            // flanges that is the flange plates together, with t1 counted twice for one type.
            // Across them it is the web, counted twice for the two types with a pair of webs.
            if (r1)
                t = type == PRF_SFB ? 2.0 * t1 + t2 : t1 + t2;
            else
                t = type == PRF_THQ || type == PRF_DELTABEAM ? 2.0 * P.tw : P.tw;
            if (S > 0.001) Aw = static_cast<float>(t * I / S);
        } else if (Raat(type)) {
            const float eta = NA3_P15_5_1_h2_eta(sn.M->staalsoort);
            const float hw = P.h - 2.0f * P.tf;
            // In modes 0 and 2 these are the same areas as in the plastic case, so for this group
            // both shear areas agree; another mode leaves the lower bound.
            if (mode == 0)
                Aw = r1 ? 2.0f * (P.b - P.tw) * P.tf : std::max(P.h * P.tw, eta * hw * P.tw);
            else if (mode == 2)
                Aw = r1 ? 2.0f * (P.b - P.tw) * P.tf : 2.0f * P.a_Tstuk * P.tw;
        } else {
            Aw = EN3_P11_6_2_6_h4(PG, PG4, IG, afschuifRichting, sn.iProf, sn.iDrsn);
        }
        return Aw;
    });
}

KR_CAPI float EN3_P11_6_2_6_DwkCap(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG,
                                   STR_INVOER_GEG* IG, STR_RESULTATEN* RES, int16_t s, int32_t richting) {
    return KrGuard(float{}, [&]() -> float {
        const Snede sn = Lees(PG, PG4, MG, IG, nullptr, s);
        if (!sn.ok) return 0.0f;
        // richting is the direction of the moment that belongs to this shear force, whereas the
        // area functions expect the direction of the shear itself. Hence 1 becomes 2, across the
        // flanges, and 2 becomes 1, parallel to them.
        const int32_t sd = 3 - richting;
        const bool gelaagd = sn.Type() == PRF_KP_DIVIDARED && IG->eGelaagdeTemperatuursverdeling == 1;
        float V;
        switch (sn.Klasse()) {
            case DRSN_KLASSE_1:
            case DRSN_KLASSE_2:
                V = EN3_P11_6_2_6_h2_frm_6_18(EN3_P11_6_2_6_h3_Av(PG, MG, IG, s, sd, 2), sn.Fyd(), sn.Gamma());
                if (Brand(IG))  // the fire value as it comes
                    return gelaagd ? EN3_P12_4_2_3_3_h6_DwkCap12_Gelaagd(PG, IG, RES, s, richting)
                                   : EN3_P12_4_2_3_3_h6_DwkCap12(Ky(IG, sn), V, sn.Gamma(), IG->GammaM_fi_mech);
                return V;
            // Class 3 takes the elastic area, based on the peak stress, and class 4 the plastic
            // one. In fire both classes use the class 3 formula when the temperature is uniform;
            // the layered formulas differ per class and are not given the direction.
            case DRSN_KLASSE_3:
            case DRSN_PLOOIGEVOELIG: {
                const bool k4 = sn.Klasse4();
                // Class 4: V_pl,Rd (6.18) at f_y, not the 5.5.2(9) stress; a slender web buckles by EN 1993-1-5 5.
                const float Av =
                    k4 ? EN3_P11_6_2_6_h3_Av(PG, MG, IG, s, sd, 2) : EN3_P11_6_2_6_h5_Aw(PG, PG4, MG, IG, s, sd, 2);
                V = EN3_P11_6_2_6_h2_frm_6_18(Av, sn.Fyd(), sn.Gamma());
                if (Brand(IG)) {
                    if (gelaagd)
                        return k4 ? EN3_P12_4_2_3_4_h4_DwkCap4_Gelaagd(PG, IG, RES, s)
                                  : EN3_P12_4_2_3_4_h4_DwkCap3_Gelaagd(PG, IG, RES, s);
                    return EN3_P12_4_2_3_4_h4_DwkCap3(Ky(IG, sn), V, sn.Gamma(), IG->GammaM_fi_mech);
                }
                return V;
            }
            // The zero is picked up by the shear check, which turns a resistance of 0.001 or less
            // into a unity check of 999.
            default: OnbekendeKlasse(); return 0.0f;
        }
    });
}

namespace {

// Shear buckling of the web of section sn in shear direction 3 - richting (EN 1993-1-5 5.2 to 5.5)
// and its interaction with the moment of the direction (7.1); false where the shape is not
// covered. The panel is the member: stiffeners at the supports only, with its largest moment and
// normal force.
bool AfschuifplooiToets(const STR_INVOER_GEG* IG, const STR_KRACHTEN* KR, STR_RESULTATEN* RES, const Snede& sn,
                        int32_t richting, float VEd, int16_t* nuc, STR_UNITY_CHECK** UC) {
    float g0 = sn.M->Gamma_M0, g1 = sn.M->Gamma_M1, g2 = sn.M->Gamma_M2;
    // A missing Gamma_M1 is replaced by the value from the national annex. The call fills all
    // three factors, but only g1 is used afterwards; the section resistance keeps its own factor.
    if (g1 < 1e-5f) NA3_P11_6_1_h1(&g0, &g1, &g2);
    const int a = richting - 1;
    float M = 0.0f, N = 0.0f;
    const int n = KRSTL_Begrensd(KR->KR_D, IG->nDrsn);
    for (int i = 0; i < n; ++i) {
        // Takes the largest absolute moment and normal force over all sections of the member. The
        // two may come from different sections, so together they form an envelope and not one real
        // load state.
        M = std::max(M, std::fabs(KR->KR_D[i].msd[a]));
        N = std::max(N, std::fabs(KR->KR_D[i].nsd));
    }
    STR_AFSCHUIFPLOOI ap;
    // Leaving here records nothing and tells the caller to give a remark instead.
    if (!EN3_P15_5_Afschuifplooi(*sn.P, sn.Fyd(), NA3_P15_5_1_h2_eta(sn.M->staalsoort), sn.Gamma(), g1,
                                 KR->lschema[0], M, N, 3 - richting, &ap))
        return false;
    if (RES) RES->afschuifplooi[a] = {1, N, ap.lambda_w, ap.chi_w, ap.Vbw, ap.Vbf, ap.Vb, ap.Mf, ap.Mpl};
    Toets(nuc, UC, IG, sn, NORM_EN1993_1_5, ART_AFSCHUIFPLOOI_WEERSTAND, FRM_5_10, 0, 0.0f, 0.0f, 0.0f,
          Uc(std::fabs(VEd), ap.Vb), a);
    float e1 = 0.0f, deel = 0.0f;
    // The interaction uses the moment and shear of this section itself, unlike the panel
    // properties, which were based on the member maxima. A negative result means that there is no
    // interaction to record.
    const float uc = EN3_P15_7_1_Interactie(ap, sn.K->msd[a], VEd, &e1, &deel);
    if (uc >= 0.0f)
        Toets(nuc, UC, IG, sn, NORM_EN1993_1_5, ART_AFSCHUIFPLOOI_INTERACTIE, FRM_7_1, 2, e1, deel, 0.0f, uc, a);
    return true;
}

}  // namespace

// Checks the shear force, then passes the shear stress to the torsion combination and finally
// looks at shear buckling of the web. suppress leaves out the recording of the shear check itself
// and of the buckling check, but the torsion combination still runs.
KR_CAPI int32_t EN3_P11_6_2_6_Toets(const STR_BASIS_GEG* BG, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                                    STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                    STR_BELASTINGSOORT* BEL, STR_RESULTATEN* RES, int16_t s, int32_t richting,
                                    int16_t* nuc, STR_UNITY_CHECK** UC, float* ucUit, int32_t suppress) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        const Snede sn = Lees(PG, PG4, MG, IG, KR, s);
        if (!sn.ok || !sn.K || (richting != 1 && richting != 2)) return 0;
        const float VEd = V(sn.K, richting);
        const float VRd = EN3_P11_6_2_6_DwkCap(PG, PG4, MG, IG, RES, s, richting);
        float uc;
        if (VRd <= 0.001f) {
            uc = 999.0f;
        } else if (sn.Type() == PRF_KP_DIVIDARED) {
            // The load shares of the two sides: the larger share against half the resistance.
            const float r = KR->VerhoudingLinksRechts / 100.0f;
            // VerhoudingLinksRechts is the percentage on one side. At 60 the larger share is 0.6,
            // so the result is 0.6 * V / (0.5 * VRd) = 1.2 * V / VRd; at 50 it is simply V / VRd.
            uc = std::max(r, 1.0f - r) * std::fabs(VEd) / (0.5f * VRd);
        } else if (sn.Type() == PRF_THQ) {
            // Assumes an equal share on both sides, so the halves cancel. A share more than 0.5
            // percentage point away from 50 does not raise the unity check but adds a message.
            uc = std::fabs(0.5f * VEd) / (0.5f * VRd);
            if (std::fabs(KR->VerhoudingLinksRechts - 50.0f) > 0.5f)
                Melding(nuc, UC, sn, NORM_EN1993_1_1, ART_6_2_6, 0, MLD_ONGELIJKE_DWARSKRACHT);
        } else {
            uc = EN3_P11_6_2_6_h1_frm_6_17(VEd, VRd);
        }
        // Written even when recording is suppressed, so a caller can ask for the value alone.
        // After an early return the output keeps its old contents.
        if (ucUit) *ucUit = uc;

        if (!suppress) {
            int32_t norm = NORM_EN1993_1_1, artikel = ART_6_2_6, formule = FRM_6_17;
            if (Brand(IG)) {
                norm = NORM_EN1993_1_2;
                if (sn.Klasse4()) {
                    artikel = ART_BRAND_KLASSE_4;
                    formule = 0;
                } else if (sn.Klasse() == DRSN_KLASSE_3) {
                    artikel = ART_BRAND_KLASSE_3;
                    formule = FRM_BRAND_DWARSKRACHT_3_Y + richting - 1;
                } else {
                    artikel = ART_BRAND_KLASSE_12;
                    formule = FRM_BRAND_DWARSKRACHT_12_Y + richting - 1;
                }
            }
            Toets(nuc, UC, IG, sn, norm, artikel, formule, 0, 0.0f, 0.0f, 0.0f, uc, richting - 1);
        }

        // The shear stress for the combination with torsion.
        const float f = sn.Klasse4() ? sn.D->fMG_sigma_plooi : sn.Fyd();
        // Design shear stress, with the reduced stress for class 4. It serves only as a scale,
        // because it cancels out of tau below.
        const float tauRd = Deel(EN3_P11_6_2_6_h2_max_schuifsp(f), sn.Gamma(), 0.0f);
        const float Aw = EN3_P11_6_2_6_h5_Aw(PG, PG4, MG, IG, s, 3 - richting, 2);
        // Works out as VEd / Aw: 100000 on an area of 2000 gives 50 whatever tauRd is. When the
        // product is practically zero the stress is set to 999, since formula 6.17 would divide by
        // it.
        const float tau = std::fabs(Aw * tauRd) > 2.22e-16f ? EN3_P11_6_2_6_h1_frm_6_17(VEd, Aw * tauRd) * tauRd : 999.0f;
        // Passes a shear stress and no bending stress, the reverse of the moment check. The return
        // value is not used here.
        EN3_P11_6_2_CombTorsie(BG, PG, PG4, MG, IG, KR, BEL, s, 0.0f, tau, 0.0f, RES, nuc, UC, 0, 0);

        // Shear buckling of the web (EN 1993-1-5 5.1(2)), unstiffened. Where it must be verified it is
        // checked (5.2 to 5.5, 7.1), where the section is covered: a remark alone ended in "voldoet"
        // with V_c,Rd of a web that buckles in shear. Elsewhere, and in fire, the remark stays and
        // the member is not checked.
        if (EN3_P15_5_1_h2(0, PG, PG4, MG, IG, s, -1.0f, 3 - richting, Brand(IG) ? 1 : 0) == 1 &&
            (suppress || Brand(IG) || !AfschuifplooiToets(IG, KR, RES, sn, richting, VEd, nuc, UC)))
            Melding(nuc, UC, sn, NORM_EN1993_1_5, ART_AFSCHUIFPLOOI, 0, MLD_AFSCHUIFPLOOI);
        // Means that the check was carried out, not that the section passes; 0 is returned when
        // the input was not usable.
        return 1;
    });
}
