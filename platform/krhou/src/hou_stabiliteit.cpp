// Stability of members (EN 1995-1-1 6.3: column stability and lateral torsional stability with
// the effective lengths of Table 6.1), single tapered beams (6.4.2), the formula texts of the
// stability checks, lateral supports and the kinds of check.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "hou_intern.h"

namespace krhou {
namespace {

constexpr double kPi = std::numbers::pi;
// A rectangular section has a radius of gyration of side / sqrt(12), so the slenderness length /
// radius becomes length * sqrt(12) / side.
const double kWortel12 = std::sqrt(12.0);

// A length of 3000 over a side of 100 gives 103.9. A side that is zero, negative or NaN fails the
// comparison and gives kNietBepaalbaar instead of a division by zero.
double Slankheid(double lengte, double maat) { return maat > 0.0 ? lengte * kWortel12 / maat : kNietBepaalbaar; }

double RelatieveSlankheid(double lambda, double fck, double E005) {
    // The negated comparison also catches a NaN stiffness. A strength of 0 is allowed and gives a
    // relative slenderness of 0; a negative one would put a NaN in the root.
    if (!(E005 > 0.0) || fck < 0.0) return kNietBepaalbaar;
    // With lambda 103.9, fck 21 and E005 7400 this is 33.08 * 0.0533 = 1.76.
    return lambda / kPi * std::sqrt(fck / E005);
}

// (6.27), (6.28).
double K(double betac, double lambdaRel) { return 0.5 * (1.0 + betac * (lambdaRel - 0.3) + lambdaRel * lambdaRel); }

// (6.25), (6.26).
double Kc(double k, double lambdaRel) {
    // For beta_c 0.1 and lambda_rel 1.0, K gives 1.035, so d is 0.0712 and kc is 1 / (1.035 +
    // 0.267) = 0.768.
    const double d = k * k - lambdaRel * lambdaRel;
    // K with lambda_rel of at least 0.3 and a non-negative beta_c never falls below lambda_rel, as
    // (1 + x * x) / 2 >= x. The exports for (6.25) and (6.26) take k from their caller, though, so
    // the root still needs this guard.
    if (d < 0.0) return 0.0;
    const double noemer = k + std::sqrt(d);
    return noemer > 0.0 ? 1.0 / noemer : 0.0;
}

// kc of a member: 1 up to lambda_rel 0.3 (6.3.2(2)), never above 1.
double KcStaaf(double betac, double lambdaRel) {
    // The cut-off joins the curve without a jump: at 0.3 K gives 0.545, d is 0.207 and kc is 1 /
    // (0.545 + 0.455) = 1. Below 0.3 the formula itself would exceed 1, for example 1.03 at 0 with
    // beta_c 0.1.
    if (lambdaRel <= 0.3) return 1.0;
    return std::min(1.0, Kc(K(betac, lambdaRel), lambdaRel));
}

// Ratio l_ef / l of Table 6.1; a cantilever buckles as a simply supported beam of twice its length.
double Verhouding(int32_t type) {
    // An unknown load type gives 0, which no listed type does; the l_ef function tests for exactly
    // this value.
    switch (type) {
        case HOUT_BELASTING_CONSTANT_MOMENT: return 1.0;
        case HOUT_BELASTING_VERDEELD: return 0.9;
        case HOUT_BELASTING_PUNTLAST_MIDDEN: return 0.8;
        // Cantilevers: the ratios of Table 6.1 apply to the span of the equivalent beam, twice the
        // cantilever's length l (0.5, 0.8 and 1.0 of 2 l).
        case HOUT_BELASTING_UITKRAGING_VERDEELD: return 1.0;
        case HOUT_BELASTING_UITKRAGING_PUNTLAST_EIND: return 1.6;
        case HOUT_BELASTING_UITKRAGING_MOMENT: return 2.0;
        default: return 0.0;
    }
}

// One bending axis of the lateral torsional check: (6.33) or, with compression, (6.35).
double KipToets(double sigmaM, double kcrit, double fmd, double sigmaC, double kc, double fc0d) {
    // Without bending about this axis the outcome is 0 even under compression; axial force alone
    // is covered by the column check (6.23), (6.24). The early return also keeps a zero strength
    // from mattering when there is no stress.
    if (sigmaM == 0.0) return 0.0;
    const double r = Deel(sigmaM, kcrit * fmd);
    // An indeterminate ratio is passed on as it is, before it can be squared below.
    if (r >= kNietBepaalbaar) return kNietBepaalbaar;
    // Compression is positive here. Zero or negative sigmaC gives the linear check (6.33);
    // compression switches to (6.35), where the bending ratio is squared: r = 0.6 with a
    // compression ratio of 0.3 gives 0.36 + 0.3 = 0.66.
    if (!(sigmaC > 0.0)) return r;
    Som som{true};
    som.Term(sigmaC, kc * fc0d);
    return som.bepaalbaar ? r * r + som.waarde : kNietBepaalbaar;
}

// (6.39), (6.40) with the factor of the shear term (0.75 in tension, 1.5 in compression).
float KmAlfa(float fmd, float fvd, float hoek, float f90d, double factorV) {
    // Each strength ends up in a denominator or scales the result, so one that is not positive
    // gives a factor of 0, meaning no strength left at the tapered edge.
    if (!(fmd > 0.0f) || !(fvd > 0.0f) || !(f90d > 0.0f)) return 0.0f;
    // The angle is in degrees and its sign does not matter. The cap at 45 keeps the tangent at 1
    // or less, far from its pole at 90.
    const double alfa = std::min(std::fabs(static_cast<double>(hoek)), 45.0) * kPi / 180.0;
    const double t = std::tan(alfa);
    const double a = fmd / (factorV * fvd) * t;
    const double b = fmd / f90d * t * t;
    // With fmd 16, fvd 2, f90d 0.3, 5 degrees and factorV 0.75: t = 0.0875, a = 0.933, b = 0.408,
    // and the factor is 1 / sqrt(2.04) = 0.70.
    return static_cast<float>(1.0 / std::sqrt(1.0 + a * a + b * b));
}

}  // namespace
}  // namespace krhou

using namespace krhou;

extern "C" {

// ---- 6.3.2 column stability -----------------------------------------------------------------

double EN5_P11_Bepaal_6_3_2_dLambda_y(double dHoogte, double dLengte_Ongesteund_Yas) {
    // Buckling about the y axis bends the member over its depth, so the height belongs with this
    // length; the z variant uses the width. The second PlatGuard argument is the value the export
    // answers on failure.
    return PlatGuard(krhou::kFout, 0, [&]() -> double {
    return Slankheid(dLengte_Ongesteund_Yas, dHoogte);
    });
}

double EN5_P11_Bepaal_6_3_2_dLambda_z(double dBreedte, double dLengte_Ongesteund_Zas) {
    return PlatGuard(krhou::kFout, 0, [&]() -> double {
    return Slankheid(dLengte_Ongesteund_Zas, dBreedte);
    });
}

double EN5_P11_Bepaal_6_3_2_frm_6_21_dLambda_rel_y(double dLambda_y, double dF__k, double dE0_u_rep) {
    // The failure value is kNietBepaalbaar and not 0, because a relative slenderness of 0 would
    // read as a stocky member with kc = 1.
    return PlatGuard(krhou::kFout, krhou::kNietBepaalbaar, [&]() -> double {
    return RelatieveSlankheid(dLambda_y, dF__k, dE0_u_rep);
    });
}

double EN5_P11_Bepaal_6_3_2_frm_6_22_dLambda_rel_z(double dLambda_z, double dFc__k, double dE0_u_rep) {
    return PlatGuard(krhou::kFout, krhou::kNietBepaalbaar, [&]() -> double {
    return RelatieveSlankheid(dLambda_z, dFc__k, dE0_u_rep);
    });
}

// Axial part only: the strength is reduced by kc and no bending is added. The combined check
// further on builds the full (6.23).
void EN5_P11_Bepaal_6_3_2_frm_6_23_ToetsAxDruk_Knik_g1(double dSigmac_0_d, double dFc_0_d, double dkc_y,
                                                       double* dUc_23) {
    PlatGuardVoid(krhou::kFout, [&] {
    Zet(dUc_23, Deel(dSigmac_0_d, dkc_y * dFc_0_d));
    });
}

// Gives the bare formula, without the limits of KcStaaf, so a relative slenderness below 0.3 can
// yield a value above 1. The z variant does the same.
double EN5_P11_Bepaal_6_3_2_frm_6_25_dKc_y(double dKy, double dLambda_rel_y) { return PlatGuard(krhou::kFout, 0, [&]() -> double { return Kc(dKy, dLambda_rel_y); }); }

double EN5_P11_Bepaal_6_3_2_frm_6_26_dKc_z(double dKz, double dLambda_rel_z) { return PlatGuard(krhou::kFout, 0, [&]() -> double { return Kc(dKz, dLambda_rel_z); }); }

double EN5_P11_Bepaal_6_3_2_frm_6_27_dKy(double dBetac, double dLambda_rel_y) { return PlatGuard(krhou::kFout, 0, [&]() -> double { return K(dBetac, dLambda_rel_y); }); }

double EN5_P11_Bepaal_6_3_2_frm_6_28_dKz(double dBetac, double dLambda_rel_z) { return PlatGuard(krhou::kFout, 0, [&]() -> double { return K(dBetac, dLambda_rel_z); }); }

float EN5_P11_Bepaal_6_3_2_frm_6_29_fBetac(int32_t nFabricage) noexcept {
    // Every fabrication code other than HOUT_GELAMINEERD gets the larger imperfection factor, and
    // with it a lower kc.
    return nFabricage == HOUT_GELAMINEERD ? 0.1f : 0.2f;
}

// Runs the column chain for both axes in one call: slenderness, relative slenderness, k and kc.
// dKnikLengte goes with h for the y axis, dLengteOngesteund with b for the z axis. With h 300, b
// 100, both lengths 3000, fc0k 21, E005 7400 and beta_c 0.2, y gives 34.6, 0.587 and kc 0.92,
// while z gives 103.9, 1.76 and kc 0.28.
void KRHOUT_Bepaal_EN5Factoren_StabiliteitsToetsing_Knik(int32_t nFabricage, double h, double b,
                                                         double dLengteOngesteund, double dKnikLengte, double dE005,
                                                         double dFc0k, double* dBetac, double* dLambdaY,
                                                         double* dLambdaZ, double* dLambdaRelY, double* dLambdaRelZ,
                                                         double* dKy, double* dKz, double* dKcY, double* dKcZ) {
    PlatGuardVoid(krhou::kFout, [&] {
    // The float result is widened, so beta_c is 0.1 or 0.2 only to float precision; do not compare
    // the output exactly with a double constant.
    const double betac = EN5_P11_Bepaal_6_3_2_frm_6_29_fBetac(nFabricage);
    const double lambdaY = Slankheid(dKnikLengte, h);
    const double lambdaZ = Slankheid(dLengteOngesteund, b);
    const double relY = RelatieveSlankheid(lambdaY, dFc0k, dE005);
    const double relZ = RelatieveSlankheid(lambdaZ, dFc0k, dE005);
    Zet(dBetac, betac);
    Zet(dLambdaY, lambdaY);
    Zet(dLambdaZ, lambdaZ);
    Zet(dLambdaRelY, relY);
    Zet(dLambdaRelZ, relZ);
    // k is reported from the formula even when the relative slenderness is 0.3 or less. In that
    // range kc is set to 1 without using k, so the two outputs need not satisfy (6.25) together.
    Zet(dKy, K(betac, relY));
    Zet(dKz, K(betac, relZ));
    Zet(dKcY, KcStaaf(betac, relY));
    Zet(dKcZ, KcStaaf(betac, relZ));
    });
}

// The argument order is uneven: the bending stresses come as z then y, the strengths,
// slendernesses and kc values as y then z. All are doubles, so the compiler will not notice a
// swap.
void KRHOUT_Toets_EN5_6_3_2_AxDruk_of_AxDrukicmBuig_WELofGEEN_Knik(int32_t, double dSigmaN, double dSigmaMz,
                                                                   double dSigmaMy, double dFc0d, double dFmyd,
                                                                   double dFmzd, double dLambdaRelY,
                                                                   double dLambdaRelZ, double dKcY, double dKcZ,
                                                                   int32_t* iFormule1, int32_t* iFormule2,
                                                                   double* dUc1, double* dUc2) {
    PlatGuardVoid(krhou::kFout, [&] {
    // 6.3.2(2): without buckling the cross-section checks (6.19) and (6.20); 6.3.2(3): (6.23), (6.24).
    const bool knik = dLambdaRelY > 0.3 || dLambdaRelZ > 0.3;
    // One axis above 0.3 is enough to move both outcomes to the buckling formulas, so the reported
    // pair always belongs together.
    Zet(iFormule1, knik ? FRM_6_23 : FRM_6_19);
    Zet(iFormule2, knik ? FRM_6_24 : FRM_6_20);
    // Without buckling the compression strength stays unreduced and !knik asks for the squared
    // compression term of (6.19), (6.20); with buckling the term is linear over kc * fc0d. A
    // compression ratio of 0.5 thus counts as 0.25 without buckling and as 0.5 / kc with it.
    const double fcY = knik ? dKcY * dFc0d : dFc0d, fcZ = knik ? dKcZ * dFc0d : dFc0d;
    // The first outcome takes bending about y in full and reduces bending about z by kKm; the
    // second does the reverse and uses kc of the z axis.
    Zet(dUc1, Interactie{dSigmaN, fcY, !knik, dSigmaMy, dFmyd, 1, dSigmaMz, dFmzd, kKm}.Uitkomst(true));
    Zet(dUc2, Interactie{dSigmaN, fcZ, !knik, dSigmaMy, dFmyd, kKm, dSigmaMz, dFmzd, 1}.Uitkomst(true));
    });
}

// ---- 6.3.3 lateral torsional stability ------------------------------------------------------

double EN5_P11_Bepaal_6_3_3_Tabel_6_1_dLef(int32_t nBelastingstypeKip, double dl, double dh, double dExcBelasting,
                                           int32_t eZijde, BOOL bDrukAanBeschouwdeZijde) {
    return PlatGuard(krhou::kFout, 0, [&]() -> double {
    const double verhouding = Verhouding(nBelastingstypeKip);
    // An unknown load type ends here, before the load position could turn the 0 into a seemingly
    // valid length.
    if (verhouding == 0.0) return 0.0;
    // The position is a fraction of the depth measured from mid-depth, so 0.5 is an edge and 0
    // needs no correction. Any side other than KANT_BOVEN is treated as the bottom.
    double lef = verhouding * dl;
    if (dExcBelasting != 0.0) {
        // Negative positions lie towards the top, positive towards the bottom.
        const bool aanBeschouwdeZijde = eZijde == KANT_BOVEN ? dExcBelasting < 0.0 : dExcBelasting > 0.0;
        // The load sits at the compressed edge in two cases: on the considered side while that is
        // compressed, or on the other side while the considered one is not.
        const bool gedrukt = aanBeschouwdeZijde == (bDrukAanBeschouwdeZijde != 0);
        const double deel = std::min(std::fabs(dExcBelasting) / 0.5, 1.0);
        // The edge corrections, +2h and -0.5h, grow linearly from mid-depth. For l 4000, h 300 and
        // a distributed load l_ef starts at 3600; a position halfway to the edge gives deel 0.5,
        // so 3900 on the compressed side and 3525 on the tension side.
        lef += gedrukt ? 2.0 * dh * deel : -0.5 * dh * deel;
    }
    return lef;
    });
}

double KRHOUT_Bepaal_EN5_kiplengte_dLef(int32_t nBelastingstypeKip, double dl, double dh, double dExcBelasting,
                                        int32_t eZijde, BOOL bDrukAanBeschouwdeZijde) {
    return PlatGuard(krhou::kFout, 0, [&]() -> double {
    return EN5_P11_Bepaal_6_3_3_Tabel_6_1_dLef(nBelastingstypeKip, dl, dh, dExcBelasting, eZijde,
                                               bDrukAanBeschouwdeZijde ? TRUE : FALSE);
    });
}

double EN5_P11_Bepaal_6_3_3_frm_6_30_dLambda_rel_m(double dFm_k, double dSigma_crit) {
    return PlatGuard(krhou::kFout, krhou::kNietBepaalbaar, [&]() -> double {
    // A critical stress of 0 is how (6.31) reports that it could not be determined, and it becomes
    // kNietBepaalbaar here.
    if (!(dSigma_crit > 0.0) || dFm_k < 0.0) return kNietBepaalbaar;
    return std::sqrt(dFm_k / dSigma_crit);
    });
}

double EN5_P11_Bepaal_6_3_3_frm_6_31_dSigma_m_crit_Buiging(double dE0_05, double dIz, double dGmean, double dItor,
                                                           double dLef, double dWy) {
    return PlatGuard(krhou::kFout, 0, [&]() -> double {
    // The shear modulus is held to E0,05 / 16 at most: with E0,05 7400 a value of 690 becomes
    // 462.5, a lower one is kept.
    const double g005 = std::min(dGmean, dE0_05 / 16.0);
    const double product = dE0_05 * dIz * g005 * dItor;
    // Beyond this point the root and the division rely on positive operands.
    if (!(product > 0.0) || !(dLef > 0.0) || !(dWy > 0.0)) return 0.0;
    return kPi * std::sqrt(product) / (dLef * dWy);
    });
}

// The branches nearly meet: 1 against 0.9975 at 0.75, and 0.51 against 0.5102 at 1.4. Changing one
// limit or coefficient alone would open a jump. At 1.0 the factor is 0.81.
double EN5_P11_Bepaal_6_3_3_frm_6_34_dKcrit(double dLambda_rel__) noexcept {
    const double l = dLambda_rel__;
    if (l <= 0.75) return 1.0;
    if (l <= 1.4) return 1.56 - 0.75 * l;
    return 1.0 / (l * l);
}

// Produces critical stress, relative slenderness and kcrit for both bending axes. The effective
// lengths arrive as z then y, unlike the other pairs.
void KRHOUT_Bepaal_EN5Factoren_StabiliteitsToetsing_Kip(int32_t, int32_t nSterkteKlasse, double, double, double dLefZ,
                                                        double dLefY, double dE005, double dIy, double dIz, double dWy,
                                                        double dWz, double dIt, double dGmean, double, double dFmyk,
                                                        double dFmzk, double* dSigmaCritY, double* dSigmaCritZ,
                                                        double* dLambdaRelMY, double* dLambdaRelMZ, double* dKcritY,
                                                        double* dKcritZ) {
    PlatGuardVoid(krhou::kFout, [&] {
    double g = dGmean;
    // Scales the mean shear modulus by the class's own E0,05 / E0,mean ratio: 690 * 7400 / 11000 =
    // 464, which (6.31) then limits to 462.5. For an unknown class the mean value goes in and only
    // that limit applies.
    if (const Klasse* k = ZoekKlasse(nSterkteKlasse); k && k->E0mean > 0) g = dGmean * dE005 / k->E0mean;
    // Bending about y fails by moving sideways, so it needs Iz together with Wy; the z line below
    // swaps both.
    const double sy = EN5_P11_Bepaal_6_3_3_frm_6_31_dSigma_m_crit_Buiging(dE005, dIz, g, dIt, dLefY, dWy);
    const double sz = EN5_P11_Bepaal_6_3_3_frm_6_31_dSigma_m_crit_Buiging(dE005, dIy, g, dIt, dLefZ, dWz);
    const double ly = EN5_P11_Bepaal_6_3_3_frm_6_30_dLambda_rel_m(dFmyk, sy);
    const double lz = EN5_P11_Bepaal_6_3_3_frm_6_30_dLambda_rel_m(dFmzk, sz);
    Zet(dSigmaCritY, sy);
    Zet(dSigmaCritZ, sz);
    Zet(dLambdaRelMY, ly);
    Zet(dLambdaRelMZ, lz);
    Zet(dKcritY, EN5_P11_Bepaal_6_3_3_frm_6_34_dKcrit(ly));
    Zet(dKcritZ, EN5_P11_Bepaal_6_3_3_frm_6_34_dKcrit(lz));
    });
}

void KRHOUT_Toets_EN5_6_3_3_LateralTorsionalStability_Kip(double dFc0d, double dFmyd, double dFmzd, double dSigmaC,
                                                          double dSigmaMy, double dSigmaMz, double dKcritY,
                                                          double dKcritZ, double dKcY, double dKcZ,
                                                          int32_t* iFormule, int32_t* iFormuleLambda,
                                                          int32_t* iFormuleKcrit, double* dFmydRed, double* dFmzdRed,
                                                          double* dUcY, double* dUcZ) {
    PlatGuardVoid(krhou::kFout, [&] {
    // The same compression test as in KipToets; keep the two alike, or the reported formula will
    // not match the calculated value.
    Zet(iFormule, dSigmaC > 0.0 ? FRM_6_35 : FRM_6_33);
    // Formula text ids are the chapter's base id plus the equation number, here (6.30) and below
    // (6.34).
    Zet(iFormuleLambda, HOUT_TEKST_FORMULE_6 + 30);
    Zet(iFormuleKcrit, HOUT_TEKST_FORMULE_6 + 34);
    Zet(dFmydRed, dKcritY * dFmyd);
    Zet(dFmzdRed, dKcritZ * dFmzd);
    // The kc values cross over on purpose: bending about y combines with buckling about z, and
    // bending about z with buckling about y.
    Zet(dUcY, KipToets(dSigmaMy, dKcritY, dFmyd, dSigmaC, dKcZ, dFc0d));
    Zet(dUcZ, KipToets(dSigmaMz, dKcritZ, dFmzd, dSigmaC, dKcY, dFc0d));
    });
}

// ---- formula texts --------------------------------------------------------------------------

void KRHOUT_Bepaal_EN5Formules_StabiliteitsToetsing_Kip(int32_t, int32_t, int32_t* iF1, int32_t* iF2, int32_t* iF3,
                                                        int32_t* iF4) {
    PlatGuardVoid(krhou::kFout, [&] {
    // The reports take the outputs as kcrit, lambda_rel,m, l_ef and sigma_m,crit.
    Zet(iF1, HOUT_TEKST_FORMULE_6 + 34);
    Zet(iF2, HOUT_TEKST_FORMULE_6 + 30);
    // l_ef comes from a table and has no equation number, hence its own id.
    Zet(iF3, HOUT_TEKST_TABEL_6_1);
    Zet(iF4, HOUT_TEKST_FORMULE_6 + 31);
    });
}

void KRHOUT_Bepaal_EN5Formules_StabiliteitsToetsing_Knik(int32_t, int32_t, int32_t* iB1, int32_t* iB2, int32_t* iB3,
                                                         int32_t* iB4, int32_t* iB5, int32_t* iB6, int32_t* iB7,
                                                         int32_t* iB8) {
    PlatGuardVoid(krhou::kFout, [&] {
    // The reports take the outputs as beta_c, kc,y, kc,z, ky, kz, lambda_rel,y, lambda_rel,z and
    // the slenderness.
    Zet(iB1, HOUT_TEKST_FORMULE_6 + 29);
    Zet(iB2, HOUT_TEKST_FORMULE_6 + 25);
    Zet(iB3, HOUT_TEKST_FORMULE_6 + 26);
    Zet(iB4, HOUT_TEKST_FORMULE_6 + 27);
    Zet(iB5, HOUT_TEKST_FORMULE_6 + 28);
    Zet(iB6, HOUT_TEKST_FORMULE_6 + 21);
    Zet(iB7, HOUT_TEKST_FORMULE_6 + 22);
    Zet(iB8, HOUT_TEKST_SLANKHEID);
    });
}

void KRHOUT_Bepaal_EN5Formules_OntwerpSterkte(int32_t nFabricage, int32_t nSterkteKlasse, int32_t* iF1, int32_t* iF2,
                                              int32_t* iF3, int32_t* iF4, int32_t* iF5) {
    PlatGuardVoid(krhou::kFout, [&] {
    // kh only for characteristic densities up to 700 kg/m3 (3.2(3)); no text above.
    const Klasse* k = ZoekKlasse(nSterkteKlasse);
    // An unknown class keeps the kh text, and a density of exactly 700 still counts.
    const bool metKh = !k || k->rhoK <= 700;
    // Laminated timber gets the text of (3.2), every other fabrication that of (3.1); 0 stands for
    // no text in both outputs.
    const int32_t kh = !metKh ? 0 : HOUT_TEKST_FORMULE_3 + (nFabricage == HOUT_GELAMINEERD ? 2 : 1);
    Zet(iF1, HOUT_TEKST_FORMULE_2 + 14);
    Zet(iF2, kh);
    Zet(iF3, kh);
    Zet(iF4, HOUT_TEKST_TABEL_3_1);
    Zet(iF5, HOUT_TEKST_TABEL_2_3);
    });
}

// ---- supports and criteria ------------------------------------------------------------------

BOOL KRHOUT_ZijdelingseSteunMeetellen(int32_t Ligging, int32_t eZijde) noexcept {
    // A support at the top or bottom counts only for its own side, STEUN_HOOGTE counts for either,
    // and an unknown position for neither.
    switch (Ligging) {
        case STEUN_BOVEN: return eZijde == KANT_BOVEN ? TRUE : FALSE;
        case STEUN_ONDER: return eZijde == KANT_ONDER ? TRUE : FALSE;
        case STEUN_HOOGTE: return TRUE;
        default: return FALSE;
    }
}

BOOL KRHOUT_IsCriteriumBuiging(int32_t eCriterium) noexcept {
    // A criterion missing from this list reads as not bending, so a new bending criterion has to
    // be added here.
    switch (eCriterium) {
        case CRIT_BUIGING:
        case CRIT_BUIGING_TREK:
        case CRIT_BUIGING_DRUK:
        case CRIT_KIP:
        case CRIT_KNIK_BUIGING_Y:
        case CRIT_KNIK_BUIGING_Z:
        case CRIT_KIP_DRUK:
        case CRIT_TAPS_BUIGING:
        case CRIT_TAPS_VEZEL_TREK:
        case CRIT_TAPS_VEZEL_DRUK:
        case CRIT_NOK_BUIGING: return TRUE;
        default: return FALSE;
    }
}

BOOL KRHOUT_IsCriteriumUitVezel(int32_t eCriterium) noexcept {
    // Both of these also count as bending in KRHOUT_IsCriteriumBuiging; a caller that treats them
    // apart has to ask this question first.
    return eCriterium == CRIT_TAPS_VEZEL_TREK || eCriterium == CRIT_TAPS_VEZEL_DRUK ? TRUE : FALSE;
}

// ---- 6.4.2 single tapered beams -------------------------------------------------------------

void EN5_P11_Bepaal_6_4_2_frm_6_38_ToetsSpanningUitersteVezelLiggerEnkelTaps(double dkm_alfa_trekofdruk,
                                                                             double dFm_y_d, double dSigmam_y_d,
                                                                             int32_t* iENFormuleNr_6_38, double* dUc) {
    PlatGuardVoid(krhou::kFout, [&] {
    Zet(iENFormuleNr_6_38, FRM_6_38);
    // The bending strength is reduced by km,alfa: 0.7 * 16 = 11.2, so a stress of 8.4 gives 0.75.
    Zet(dUc, Deel(dSigmam_y_d, dkm_alfa_trekofdruk * dFm_y_d));
    });
}

float EN5_P11_Bepaal_6_4_2_frm_6_39_fKm_alfa_trek(float fFm__d, float fFv_d, float fHoek_alfa, float fFt_90_d) {
    return PlatGuard(krhou::kFout, 0, [&]() -> float {
    // A tapered edge in tension pairs the factor 0.75 with the tension strength across the grain.
    return KmAlfa(fFm__d, fFv_d, fHoek_alfa, fFt_90_d, 0.75);
    });
}

float EN5_P11_Bepaal_6_4_2_frm_6_40_fKm_alfa_druk(float fFm__d, float fFv_d, float fHoek_alfa, float fFc_90_d) {
    return PlatGuard(krhou::kFout, 0, [&]() -> float {
    // Compression pairs 1.5 with the compression strength across the grain and is milder: fmd 16,
    // fvd 2, fc90d 2 and 5 degrees give about 0.90.
    return KmAlfa(fFm__d, fFv_d, fHoek_alfa, fFc_90_d, 1.5);
    });
}

// In degrees, like the angle of KmAlfa. KmAlfa does not apply this limit, it only caps at 45, so
// the caller has to compare.
float EN5_P11_Bepaal_6_4_2_AlphaMax_NEN6760_11_19_1_1() noexcept { return 20.0f; }

float KRHOUT_Bepaal_AlphaMax_tbv_Niet_Prism_Staven() { return PlatGuard(krhou::kFout, 0, [&]() -> float { return EN5_P11_Bepaal_6_4_2_AlphaMax_NEN6760_11_19_1_1(); }); }

}  // extern "C"
