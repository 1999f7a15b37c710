// EN 1993-1-1 6.2.7 (torsion) and the stress combinations of 6.2.1 that the tension,
// compression, bending and shear checks end with.
#include <algorithm>
#include <cmath>

#include "EN3P11_62.h"
#include "EN3P11_62_intern.h"
#include "KRSTL.h"
#include "StlGeldig.h"
#include "StlInvoerKontrole.h"
#include "StlProfMat.h"
#include "StlStaafDiensten.h"
#include "TTAssert.h"
#include "kr_guard.h"
#include "plat_krprf.h"

using namespace stl62;

namespace {

constexpr int32_t FRM_6_23 = 44442;  // the torsion check
constexpr int32_t FRM_N_V_RD = 44402;   // N_Ed / N_V,Rd, the shear area at (1 - rho) f_y (6.2.10(3))
constexpr int32_t FRM_6_1_VERHOUDING = 44404;  // (6.1) as a ratio: sqrt of its left-hand side
constexpr int32_t FRM_6_2_BIMOMENT = 44443;    // (6.2) with the bimoment of 6.2.7(6)

// The split parameters beta and alpha stand beside three design resistances. The resistances
// already contain the partial factor and do not depend on beta or alpha, so TorsieUc can replace
// those two afterwards without recomputing the rest.
struct TorsieWaarden {
    float beta = 0.0f, alpha = 0.0f, mxwrud = 0.0f, mxwlud = 0.0f, mxbud = 0.0f;
};

// The partial factor is applied here, so a caller multiplies the result by a modulus or an area
// and must not divide by gamma again.
float TauRd(float fy, float gamma) { return Deel(EN3_P11_6_2_6_h2_max_schuifsp(fy), gamma, 0.0f); }

// The torsion parameters and resistances of EN3_P11_6_2_7_B.
TorsieWaarden Weerstanden(const Snede& sn, float lengte, int32_t mode) {
    // The section class and mode choose the moduli. Beta and alpha are first values here: on the
    // route through TorsieUc the bimoment step overwrites them, on the route through
    // EN3_P11_6_2_7_B they are the ones stored.
    TorsieWaarden t;
    const STR_PROFIEL_GEG& P = *sn.P;
    const double It = P.i[4], Iw = P.i[5];
    const double E = sn.M->e_modulus, G = sn.M->g_modulus;
    // A beta of 15 makes EN3_P11_6_2_7_Bep_Alpha_T return 1, so a section that is not I-shaped, or
    // that has next to no Iw, counts as carrying its torque by St Venant torsion alone. The test
    // on Iw also keeps zero out of the divisor.
    if (IVormig(P.type) && Iw > 0.001)
        t.beta = static_cast<float>(std::sqrt(G * It / (E * Iw)) * lengte);
    else
        t.beta = 15.0f;
    t.alpha = EN3_P11_6_2_7_Bep_Alpha_T(P.type, t.beta);
    const float g = sn.Gamma(), fy = sn.Fyd(), tau = TauRd(fy, g);
    // Class 4 works with the two stresses stored with the section instead of the yield stress.
    // Gamma is divided out here because tau, which already contains it, is not used in this
    // branch.
    if (sn.Klasse4()) {
        const float tp = sn.D->fMG_tau_plooi, sp = sn.D->fMG_sigma_plooi;
        t.mxwrud = Deel(tp * P.wxwrel, g, 0.0f);
        t.mxwlud = Deel(tp * P.wxwlel, g, 0.0f);
        t.mxbud = Deel(sp * P.wxbel, g, 0.0f);
    } else if (sn.Klasse() == DRSN_KLASSE_3 || mode == 2) {
        // Elastic moduli. Mode 2 selects them for class 1 and 2 as well, because
        // EN3_P11_6_2_CombTorsie turns the ratios back into stresses and adds them to other
        // stresses. Gamma is already in tau but not in fy, hence the division in the bimoment line
        // alone.
        t.mxwrud = tau * P.wxwrel;
        t.mxwlud = tau * P.wxwlel;
        t.mxbud = Deel(fy * P.wxbel, g, 0.0f);
    } else {
        // Plastic moduli, for class 1 and 2 in modes other than 2; gamma is treated as in the
        // elastic branch.
        t.mxwrud = tau * P.wxwrpl;
        t.mxwlud = tau * P.wxwlpl;
        t.mxbud = Deel(fy * P.wxbpl, g, 0.0f);
    }
    return t;
}

void Schrijf(STR_RESULTATEN* RES, const TorsieWaarden& t) {
    // A null RES means that the caller wants the ratios without a stored record; the calculation
    // itself goes on.
    if (!RES) return;
    RES->torsie_beta_t = t.beta;
    RES->torsie_alpha_t = t.alpha;
    RES->torsie_mxwrud = t.mxwrud;
    RES->torsie_mxwlud = t.mxwlud;
    RES->torsie_mxbud = t.mxbud;
}

// The three torsion unity checks of section sn.
TorsieWaarden TorsieUc(STR_PROFIEL_GEG* PG, STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                       const Snede& sn, STR_RESULTATEN* RES, int32_t iVormig, float& ucT, float& ucW, float& ucB,
                       int32_t mode) {
    // The order matters: the torsion length feeds the resistances, the torque range feeds the
    // bimoment, and the bimoment step replaces beta and alpha before they are stored. The callers
    // have already tested sn.K, which is dereferenced below.
    float p = 0.0f, lengte = 0.0f, MxMax = 0.0f, MxRange = 0.0f, B = 0.0f;
    EN3_P11_6_2_7_Bep_Longest_wr(IG, KR, sn.x, T0(sn.P), &p, &lengte);
    TorsieWaarden t = Weerstanden(sn, lengte, mode);
    EN3_P11_6_2_7_Bep_Mxsd(IG, KR, &MxMax, &MxRange);
    // Beta is recomputed here from the real It and Iw, also for a section that is not I-shaped, so
    // the 15 from Weerstanden gives way to the actual value. With an invalid profile or material
    // index the call returns early, B stays 0 and the first beta and alpha stand.
    EN3_P11_6_2_7_Bep_BiMoment(PG, MG, IG, KR, sn.iProf, sn.iMat, iVormig, MxRange, lengte, p, &t.beta, &t.alpha, &B);
    Schrijf(RES, t);
    // The bimoment is written into the force record of the section, so even a call that asks for
    // ratios alone changes KR.
    sn.K->mbi = B;
    // Each share at its largest, not split by alpha_T: a torque constant between the forks is St Venant torsion
    // alone, at the point torque of an I-section it is warping torsion alone, and B above holds the relief.
    ucT = Uc(std::fabs(MxMax), t.mxwrud);
    // Calling the alpha function with beta 0 tests the profile type: the types listed there give 1
    // whatever beta is, the others give 0. An I-shape of a listed type therefore skips this branch
    // and ends up without warping ratios.
    if (iVormig && EN3_P11_6_2_7_Bep_Alpha_T(sn.Type(), 0.0f) < 1.0f) {
        ucW = Uc(std::fabs(MxMax), t.mxwlud);
        ucB = Uc(std::fabs(B), t.mxbud);
    } else if (t.alpha >= 1.0f) {
        // With alpha at 1 nothing is left for warping torsion, and the two resistances, which may
        // be zero for such a section, are not consulted.
        ucW = ucB = 0.0f;
    } else {
        // Here the warping share is split off by alpha: with alpha = 0.4 the two ratios are taken
        // over 0.6 of the bimoment and of the torque.
        ucB = Uc((1.0f - t.alpha) * std::fabs(B), t.mxbud);
        ucW = Uc((1.0f - t.alpha) * std::fabs(MxMax), t.mxwlud);
    }
    return t;
}

void GeenWringToets(int16_t* nuc, STR_UNITY_CHECK** UC, const Snede& sn) {
    // The remark must carry the code and article under which the beam is checked, and an
    // integrated beam has its own; it gets formula number 0.
    if (Geintegreerd(sn.Type()))
        Melding(nuc, UC, sn, NORM_GEINTEGREERDE_LIGGERS, ART_GEINTEGREERDE_LIGGERS, 0, MLD_GEEN_WRINGTOETS);
    else
        Melding(nuc, UC, sn, NORM_EN1993_1_1, ART_6_2_7, FRM_6_23, MLD_GEEN_WRINGTOETS);
}

// Decides two things: that EN3_P11_6_2_7_VplTrd reduces the shear resistance by formula 6.28, and
// which remark EN3_P11_6_2_7_Trd gives.
bool Gesloten(int16_t type) {
    return type == PRF_BUIS || type == PRF_KOKER || type == PRF_CC_K || type == PRF_CC_B || Kenmerk(type, KENMERK_KOKER);
}

// The one combination that yields false is the elastic flag without the plastic flag. A type with
// neither flag passes and is sorted out later by its zero warping resistances or its shape.
bool WringmoduliBruikbaar(int16_t type) {
    return Kenmerk(type, KENMERK_WRINGMODULI_PL) || !Kenmerk(type, KENMERK_WRINGMODULI_EL);
}

// Forces below the thresholds of the profile count as absent, so rounding noise in a force does
// not turn a simple case into a combined one. Both shear directions share one threshold.
bool Gecombineerd(STR_KRACHTEN* KR, const Snede& sn) {
    const float v = V0(sn.P);
    return KRSTL_IsGecombineerdeKrachtswerking(KR, sn.s, N0(sn.P), v, v, M0(sn.P, 1), M0(sn.P, 2)) != 0;
}

// The design strengths of section sn for the stress combinations.
void SpanningsWeerstanden(const Snede& sn, float& sigmaRd, float& tauRd) {
    // Both strengths come out with gamma included, so the ratios of CombTorsie can be multiplied
    // by them to get design stresses back.
    if (sn.Klasse4()) {
        sigmaRd = Deel(sn.D->fMG_sigma_plooi, sn.Gamma(), 0.0f);
        tauRd = Deel(sn.D->fMG_tau_plooi, sn.Gamma(), 0.0f);
    } else {
        sigmaRd = Deel(sn.Fyd(), sn.Gamma(), 0.0f);
        tauRd = TauRd(sn.Fyd(), sn.Gamma());
    }
}

// The yield criterion (6.1) without transverse stress as a unity check: a ratio of stresses,
// sqrt((sigma / f)^2 + 3 (tau / f)^2), with its two parts sigma / f and sqrt(3) tau / f.
struct VonMises {
    // The parts are kept beside uc because they are printed with it. They combine as a root of
    // squares, so they do not add up to uc.
    float sigma = 0.0f, tau = 0.0f, uc = 0.0f;
};

VonMises Verhouding(float sigma, float tau, float sigmaRd) {
    VonMises v;
    v.sigma = Deel(std::fabs(sigma), sigmaRd, 999.0f);
    v.tau = std::sqrt(3.0f) * Deel(std::fabs(tau), sigmaRd, 999.0f);
    v.uc = std::min(999.0f, std::sqrt(v.sigma * v.sigma + v.tau * v.tau));
    return v;
}

// (6.1) of a doubly symmetric I-section at every level over its depth: sigma from N, M_y and M_z
// at the level's outer fibre, tau = V_z S(z) / (I_y t(z)), the width t(z) and the first moment of
// area S(z) with the root fillets. The largest ratio; false where the section gives no geometry.
bool VonMisesOverHoogte(const Snede& sn, float sigmaRd, VonMises& mtg) {
    const STR_PROFIEL_GEG& P = *sn.P;
    const double h = P.h, b = P.b, tw = P.tw, tf = P.tf, r = std::max(0.0f, P.r), A = P.a, Iy = P.i[0], Iz = P.i[1];
    // The conditions are written as a negated "greater than", so a NaN is rejected as well. On
    // false mtg is left untouched, and both callers then keep the ratio they had computed for the
    // section as a whole.
    if (!(h > 2.0 * tf) || !(b > tw) || !(tw > 0.0) || !(tf > 0.0) || !(A > 0.0) || !(Iy > 0.0) || !(Iz > 0.0) ||
        !(sigmaRd > 0.0f))
        return false;
    // The fillet cannot be taller than half the clear web, otherwise the fillet zone would run
    // past mid-depth.
    const double h2 = h / 2.0, kraag = std::max(0.0, std::min(r, h2 - tf));
    const auto breedte = [&](double z) {
        if (z >= h2 - tf) return b;
        // The distance d runs from 0 at the foot of the fillet to the fillet radius under the
        // flange. With a radius of 15 the width is tw + 2 (15 - 15) = tw at d = 0 and tw + 30 at d
        // = 15, so it joins the web without a jump. The inner max keeps rounding from putting a
        // negative number under the root.
        const double d = z - (h2 - tf - kraag);
        if (d <= 0.0) return tw;
        return tw + 2.0 * (kraag - std::sqrt(std::max(0.0, kraag * kraag - d * d)));  // the concave fillet
    };
    // Of the shear forces vsd[1] alone is used. That is why both callers first require vsd[0] to
    // be below its threshold.
    const double N = sn.K->nsd, My = sn.K->msd[0], Mz = sn.K->msd[1], Vz = sn.K->vsd[1];
    constexpr int kStappen = 2000;
    // Half the depth is enough: the section is symmetric and the stresses below are added as
    // absolute values, which describes the worse half.
    const double dz = h2 / kStappen;
    // The first moment of area starts at zero at the outer fibre and is built up towards the
    // centroid, so the loop has to run from the top down.
    double S = 0.0, zVorig = h2, tVorig = breedte(h2);
    mtg = VonMises{};
    bool eerste = true;
    for (int k = kStappen; k >= 0; --k) {
        const double z = k * dz, t = breedte(z);
        // Trapezoidal rule on width times lever arm, over the strip between this level and the
        // previous one. The first level has no strip above it, so S and the shear stress are zero
        // there.
        if (k < kStappen) S += 0.5 * (t * z + tVorig * zVorig) * dz;
        // The lever arm for M_z is half the local width. It is b / 2 in the flange but tw / 2 in
        // the web, so M_z nearly vanishes at the levels where the shear stress is large.
        const double sigma = std::fabs(N) / A + std::fabs(My) * z / Iy + std::fabs(Mz) * (t / 2.0) / Iz;
        const double tau = std::fabs(Vz) * S / (Iy * t);
        const VonMises v = Verhouding(static_cast<float>(sigma), static_cast<float>(tau), sigmaRd);
        // The first level is taken unconditionally. After that a level must be strictly worse, so
        // of equal levels the outermost one is reported.
        if (eerste || v.uc > mtg.uc) mtg = v;
        eerste = false;
        zVorig = z;
        tVorig = t;
    }
    return true;
}

}  // namespace

// The share of the torque carried by St Venant torsion: 0 is warping torsion alone, 1 is St Venant
// alone. The listed types give 1 without looking at beta, a property TorsieUc relies on when it
// calls with beta 0.
KR_CAPI float EN3_P11_6_2_7_Bep_Alpha_T(int16_t profielType, float betaT) {
    return KrGuard(float{}, [&]() -> float {
        switch (profielType) {
            case PRF_T:
            case PRF_HOEK:
            case PRF_BUIS:
            case PRF_KOKER:
            case PRF_IPET:
            case PRF_HEAT:
            case PRF_HEBT:
            case PRF_HEMT:
            case PRF_CC_K:
            case PRF_CC_B: return 1.0f;
            default: break;
        }
        if (betaT < 0.7f) return 0.0f;
        // Linear between 0.7 and 15 and continuous at both ends. Beta = 5 gives 4.3 / 14.3 = 0.30.
        if (betaT < 15.0f) return (betaT - 0.7f) / 14.3f;
        return 1.0f;
    });
}

// The length times the root of G It / (E Iw), with a lower limit of 0.001 so that the bimoment
// formula can divide by it.
KR_CAPI float EN3_P11_6_2_7_Bep_Beta_T(float E, float G, double It, double Iw, float lengte) {
    return KrGuard(float{}, [&]() -> float {
        const double EIw = static_cast<double>(E) * Iw;
        // Without warping stiffness the quotient has no meaning and 0.001 takes its place. The
        // root is then 0.0316, so a length of 1000 gives a beta of 31.6 and an alpha of 1.
        const double q = std::fabs(EIw) > 1e-15 ? G * It / EIw : 0.001;
        return std::max(static_cast<float>(lengte * std::sqrt(std::max(q, 0.0))), 0.001f);
    });
}

KR_CAPI void EN3_P11_6_2_7_Bep_Mxsd(const STR_INVOER_GEG* IG, const STR_KRACHTEN* KR, float* MxMax, float* MxRange) {
    KrGuardVoid([&] {
        // Both extremes start at zero, so the range includes zero even when all torques have one
        // sign. Torques of 2 and 5 give range 5 and maximum 5; torques of -3 and 5 give range 8
        // and maximum 5.
        float a = 0.0f, b = 0.0f;
        if (IG && KR && KR->KR_D) {
            const int n = KRSTL_Begrensd(KR->KR_D, IG->nDrsn);
            for (int i = 0; i < n; ++i) {
                a = std::min(a, KR->KR_D[i].mwr);
                b = std::max(b, KR->KR_D[i].mwr);
            }
        }
        // The outputs are also written when the input is missing, as zeros; either pointer may be
        // null.
        if (MxRange) *MxRange = b - a;
        if (MxMax) *MxMax = std::fabs(a) > std::fabs(b) ? std::fabs(a) : std::fabs(b);
    });
}

KR_CAPI void EN3_P11_6_2_7_Bep_Longest_wr(const STR_INVOER_GEG* IG, const STR_KRACHTEN* KR, float x, float MxLimit,
                                          float* p, float* lengte) {
    KrGuardVoid([&] {
        // Without input the outputs stay as the caller set them, so a caller must initialise them,
        // as TorsieUc does with zeros.
        if (!IG || !KR) return;
        const float L = KR->lschema[0];
        // Without an overhang both the length and p are the full system length.
        float pp = L, len = L;
        // The count is limited by both arrays, because the loops read the torque from one and the
        // position from the other. With either array missing it is 0 and the full length remains.
        const int n = KR->KR_D && IG->DG ? KRSTL_Begrensd(KR->KR_D, KRSTL_Begrensd(IG->DG.get(), IG->nDrsn)) : 0;
        const auto belast = [&](int i) { return std::fabs(KR->KR_D[i].mwr) > MxLimit; };
        if (IG->overstek[0] == 1) {
            // A cantilever at the start: torsion from the first section that carries it.
            float d = 0.0f;
            for (int i = 0; i < n; ++i)
                if (belast(i)) {
                    d = IG->DG[i].xPos;
                    break;
                }
            // The length left is that between the first loaded section and the far end, and p is
            // the distance from that section to x. With L = 3, first torque at 1 and x = 2 they
            // are 2 and 1. If no section is loaded d stays 0.
            len = L - d;
            pp = x - d;
        } else if (IG->overstek[1] == 1) {
            // The mirrored case: the search runs backwards for the last loaded section. With
            // torque up to 2.5 and x = 1 the length is 2.5 and p is 1.5. When both overhang flags
            // are set, the start has already won.
            float c = L;
            for (int i = n - 1; i >= 0; --i)
                if (belast(i)) {
                    c = IG->DG[i].xPos;
                    break;
                }
            pp = c - x;
            len = c;
        }
        // A section beyond the loaded part would give a negative distance; it counts as zero,
        // which makes its cantilever bimoment zero.
        if (p) *p = std::max(pp, 0.0f);
        if (lengte) *lengte = len;
    });
}

KR_CAPI void EN3_P11_6_2_7_Bep_BiMoment(STR_PROFIEL_GEG* PG, STR_MATERIAAL_GEG* MG, const STR_INVOER_GEG* IG,
                                        const STR_KRACHTEN*, int16_t iProf, int16_t iMat, int32_t iVormig,
                                        float MxRange, float lengte, float p, float* betaT, float* alphaT, float* B) {
    KrGuardVoid([&] {
        // The outputs are left untouched on invalid input, so the values passed in by TorsieUc
        // survive.
        if (!IG || !KRSTL_GeldigeIndex(PG, iProf) || !KRSTL_GeldigeIndex(MG, iMat)) return;
        const STR_PROFIEL_GEG& P = PG[iProf];
        const float beta = EN3_P11_6_2_7_Bep_Beta_T(MG[iMat].e_modulus, MG[iMat].g_modulus, P.i[4], P.i[5], lengte);
        float bimoment = 0.0f;
        if (iVormig) {
            // One overhang is enough for the cantilever formula, whose negative sign is dropped by
            // TorsieUc. With beta = 2 the mid-span formula gives 0.762 / 4 = 0.19 times torque and
            // length, against 0.25 without St Venant relief. The cantilever gives 0.964 / 2 = 0.48
            // times torque and p.
            const bool overstek = IG->overstek[0] == 1 || IG->overstek[1] == 1;
            // Forks at both ends, the torque MxRange at mid-span: B = MxRange L tanh(beta / 2) / (2 beta), the
            // St Venant relief included (L / 4 alone is its short-member limit and was then cut by (1 - alpha_T)).
            bimoment = overstek ? -(p / beta) * std::tanh(beta) * MxRange
                                : std::fabs(MxRange) * lengte * std::tanh(0.5f * beta) / (2.0f * beta);
        }
        if (betaT) *betaT = beta;
        // Alpha must follow from the same beta that is returned, otherwise the stored pair would
        // contradict itself.
        if (alphaT) *alphaT = EN3_P11_6_2_7_Bep_Alpha_T(P.type, beta);
        if (B) *B = bimoment;
    });
}

// Stores the parameters and resistances for a length given by the caller. No forces are read, so
// neither a bimoment nor a ratio results.
KR_CAPI void EN3_P11_6_2_7_B(STR_PROFIEL_GEG* PG, STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, int16_t s, float lengte,
                             STR_RESULTATEN* RES, int32_t mode) {
    KrGuardVoid([&] {
        const Snede sn = Lees(PG, nullptr, MG, IG, nullptr, s);
        if (sn.ok) Schrijf(RES, Weerstanden(sn, lengte, mode));
    });
}

// The silent variant of EN3_P11_6_2_7_Trd: it has no message list, so it adds neither remarks nor
// rows. It does store the resistances and the bimoment. On an invalid section the ratios keep the
// values the caller gave them.
KR_CAPI void EN3_P11_6_2_7_Trd_Uc(const STR_BASIS_GEG*, STR_PROFIEL_GEG* PG, STR_MATERIAAL_GEG* MG,
                                  STR_INVOER_GEG* IG, STR_KRACHTEN* KR, int16_t s, STR_RESULTATEN* RES,
                                  int32_t iVormig, float* ucT, float* ucW, float* ucB, int32_t mode) {
    KrGuardVoid([&] {
        const Snede sn = Lees(PG, nullptr, MG, IG, KR, s);
        if (!sn.ok || !sn.K) return;
        float t = 0.0f, w = 0.0f, b = 0.0f;
        TorsieUc(PG, MG, IG, KR, sn, RES, iVormig, t, w, b, mode);
        if (ucT) *ucT = t;
        if (ucW) *ucW = w;
        if (ucB) *ucB = b;
    });
}

KR_CAPI int32_t EN3_P11_6_2_7_Trd(const STR_BASIS_GEG* BG, STR_PROFIEL_GEG* PG, STR_MATERIAAL_GEG* MG,
                                  STR_INVOER_GEG* IG, STR_KRACHTEN* KR, int16_t d, STR_RESULTATEN* RES, int16_t* nuc,
                                  STR_UNITY_CHECK** UC, float* ucT, float* ucW, float* ucB, int32_t mode) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        float t = 0.0f, w = 0.0f, b = 0.0f;
        // The exits of this lambda pass through here, so the three ratios are written on the early
        // returns too. A ratio of -1 means that no torsion check could be made and must not be
        // added to anything; CombTorsie resets it to zero.
        const auto schrijf = [&](int32_t result) {
            if (ucT) *ucT = t;
            if (ucW) *ucW = w;
            if (ucB) *ucB = b;
            return result;
        };
        // The index d counts from 0, while Lees expects the section number counting from 1.
        const Snede sn = Lees(PG, nullptr, MG, IG, KR, static_cast<int16_t>(d + 1));
        if (!sn.ok || !sn.K) return schrijf(0);
        const int16_t type = sn.Type();
        // Class 4 gets no ratios of its own: either the detailed elastic check takes over or a
        // warning is given, and the zeros go back to the caller.
        if (sn.Klasse4()) {
            if (IsGedetailleerdeElastischeToetsingGewenst(BG, type) &&
                (Gecombineerd(KR, sn) || std::fabs(sn.K->mwr) > T0(sn.P)))
                EN3_P11_6_2_1_ElastischeToetsing_I_vormig(PG, MG, IG, KR, sn.s, nuc, UC);
            else
                KRSTL_Next_Warning(nuc, UC, sn.s, 0.0f, 0, 0, 0, MLD_WRINGING_KLASSE_4);
            return schrijf(1);
        }
        if (!WringmoduliBruikbaar(type)) {
            GeenWringToets(nuc, UC, sn);
            t = w = b = -1.0f;
            return schrijf(1);
        }
        const TorsieWaarden tw = TorsieUc(PG, MG, IG, KR, sn, RES, IVormig(type) ? 1 : 0, t, w, b, mode);
        if (!IVormig(type) && !Kenmerk(type, KENMERK_KOKER)) {
            // An open section without warping moduli (a channel) below lambda = 15: its warping parts cannot
            // be made, so the torsion check is not made (it printed 999 and failed the member).
            if (tw.alpha < 1.0f && !(tw.mxwlud > 0.0f && tw.mxbud > 0.0f)) {
                Melding(nuc, UC, sn, NORM_EN1993_1_1, ART_6_2_7, FRM_6_23, MLD_WELVING_NIET_GETOETST);
                // The warping ratios are dropped, but t keeps its St Venant ratio, so a caller
                // that combines stresses still receives that part.
                w = b = 0.0f;
                return schrijf(1);
            }
            Melding(nuc, UC, sn, NORM_EN1993_1_1, ART_6_2_7, FRM_6_23, MLD_WRINGING_BENADERD);
        }
        // A closed section carries all of the torque by St Venant torsion (alpha_T = 1): its own remark, not the
        // open section's split over St Venant and warping torsion.
        Melding(nuc, UC, sn, NORM_EN1993_1_1, ART_6_2_7, FRM_6_23, Gesloten(type) ? MLD_WRINGING_GESLOTEN : MLD_WRINGING);
        int32_t result = 1;
        // Mode 0 alone adds a row, with the plain sum as its result: 0.3 + 0.2 + 0.1 gives 0.6. In
        // the other modes the caller processes the ratios itself and a row here would count the
        // torsion twice.
        if (mode == 0) result = Toets(nuc, UC, IG, sn, NORM_EN1993_1_1, ART_6_2_7, FRM_6_23, 3, t, w, b, t + w + b, -1);
        return schrijf(result);
    });
}

KR_CAPI float EN3_P11_6_2_7_VplTrd(const STR_BASIS_GEG* BG, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                                   STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR, int16_t s,
                                   STR_RESULTATEN* RES, int16_t* nuc, STR_UNITY_CHECK** UC, int32_t richting) {
    return KrGuard(float{}, [&]() -> float {
        const Snede sn = Lees(PG, PG4, MG, IG, KR, s);
        if (!sn.ok || !sn.K) return 0.0f;
        const int16_t type = sn.Type();
        // The factor stays 1 in the branches that end with a remark: the resistance is then
        // returned without a reduction for torsion.
        float factor = 1.0f;
        if (sn.Klasse4()) {
            Melding(nuc, UC, sn, NORM_EN1993_1_1, ART_6_2_7, FRM_6_23, MLD_GEEN_WRINGTOETS);
        } else if (WringmoduliBruikbaar(type)) {
            float ucT = 0.0f, ucW = 0.0f, ucB = 0.0f;
            // Mode 1 keeps the plastic moduli for class 1 and 2. Of the three ratios only ucT
            // enters the reduction.
            EN3_P11_6_2_7_Trd_Uc(BG, PG, MG, IG, KR, s, RES, IVormig(type) ? 1 : 0, &ucT, &ucW, &ucB, 1);
            if (IVormig(type))
                factor = ucT > 1.25f ? 0.0f : std::sqrt(1.0f - ucT / 1.25f);  // formula 6.26
            else if (Gesloten(type))
                factor = std::max(0.0f, 1.0f - ucT);  // formula 6.28; no negative resistance
            else
                Melding(nuc, UC, sn, NORM_EN1993_1_1, ART_6_2_7, FRM_6_23, MLD_GEEN_WRINGTOETS);
        } else {
            GeenWringToets(nuc, UC, sn);
        }
        return factor * EN3_P11_6_2_6_DwkCap(PG, PG4, MG, IG, RES, s, richting);
    });
}

KR_CAPI int32_t EN3_P11_6_2_CombTorsie(const STR_BASIS_GEG* BG, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                                       STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                       STR_BELASTINGSOORT* BEL, int16_t s, float sigma, float tau1, float tau2,
                                       STR_RESULTATEN* RES, int16_t* nuc, STR_UNITY_CHECK** UC, int32_t force1,
                                       int32_t force2) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        const Snede sn = Lees(PG, PG4, MG, IG, KR, s);
        if (!sn.ok || !sn.K) return 0;
        float sigmaRd = 0.0f, tauRd = 0.0f;
        SpanningsWeerstanden(sn, sigmaRd, tauRd);

        // Torsion at the section, with elastic resistances.
        float ucT = 0.0f, ucW = 0.0f, ucB = 0.0f;
        // True means that torsion has to enter the stress combination further down. It stays false
        // for an I-section of class 1 or 2, whose torsion is handled by the bimoment sum.
        bool torsie = false;
        if (std::fabs(sn.K->mwr) > T0(sn.P)) {
            // Called with the index counting from 0 and with mode 2: elastic moduli and no
            // separate torsion row, since the ratios are used below.
            EN3_P11_6_2_7_Trd(BG, PG, MG, IG, KR, sn.d, RES, nuc, UC, &ucT, &ucW, &ucB, 2);
            if (ucT < 0.0f || ucW < 0.0f || ucB < 0.0f) ucT = ucW = ucB = 0.0f;
            torsie = !(IVormig(sn.Type()) && sn.Klasse12());
        }
        // 6.2.7(5), (6): the normal stress of the bimoment acts with those of N and M. A plastic I-section
        // adds B_Ed / B_Rd (elastic W_b) to the linear sum (6.2); it was left to (6.23) alone, beside M.
        if (!torsie && IVormig(sn.Type()) && sn.Klasse12() && ucB > 0.0f && !Brand(IG)) {
            // The load record decides between the compression and the tension resistance; without
            // a record tension is assumed.
            const float NRd = BEL && BEL->druk ? EN3_P11_6_2_4_DrukCap(PG, PG4, MG, IG, RES, s)
                                               : EN3_P11_6_2_3_h2a_TrekCap_Pl(PG, PG4, MG, IG, RES, s);
            const float n = Uc(std::fabs(sn.K->nsd), NRd);
            // The two bending ratios are added into one part, because the row has room for three:
            // N, bending and bimoment.
            const float m = Uc(std::fabs(sn.K->msd[0]), EN3_P11_6_2_5_MomCap(PG, PG4, MG, IG, s, 1, KR, RES, 1)) +
                            Uc(std::fabs(sn.K->msd[1]), EN3_P11_6_2_5_MomCap(PG, PG4, MG, IG, s, 1, KR, RES, 2));
            Toets(nuc, UC, IG, sn, NORM_EN1993_1_1, ART_6_2_7, FRM_6_2_BIMOMENT, 3, n, m, ucB,
                  std::min(999.0f, n + m + ucB), -1);
        }
        // Without torsion to combine, the stress check is made only on request through one of the
        // force arguments; 1 reports that nothing went wrong.
        if (!torsie && !force1 && !force2) return 1;
        if (IsGedetailleerdeElastischeToetsingGewenst(BG, sn.Type()) &&
            (torsie || (sn.Klasse() > DRSN_KLASSE_2 && Gecombineerd(KR, sn))))
            return EN3_P11_6_2_1_ElastischeToetsing_I_vormig(PG, MG, IG, KR, s, nuc, UC);

        int32_t norm, artikel, formule;
        // The torsion ratios are turned back into stresses and added to the shear stress of each
        // direction; the larger sum counts. With tauRd = 135, ucT = 0.2, ucW = 0.1, tau1 = 30 and
        // tau2 = 10 this is 27 + 30 + 13.5 = 70.5.
        const float tauE = std::max(ucT * tauRd + tau1 + ucW * tauRd, ucT * tauRd + tau2 + ucW * tauRd);
        if (tauE > 1e-6f) {
            // The yield criterion 6.1 without transverse stress, as a ratio. A class-3 I-section
            // without torsion is checked at each level over its depth: the largest normal stress
            // at the flange tip and the largest shear stress at the centroid do not act together.
            VonMises v = Verhouding(ucB * sigmaRd + sigma, tauE, sigmaRd);
            if (!torsie && sn.Klasse() == DRSN_KLASSE_3 && IDubbelSymmetrisch(sn.Type()) && !Brand(IG) &&
                std::fabs(sn.K->vsd[0]) <= V0(sn.P)) {
                VonMises hoogte;
                if (VonMisesOverHoogte(sn, sigmaRd, hoogte)) v = hoogte;
            }
            CodesLineair(IG, ART_6_2_1, FRM_6_1_VERHOUDING, norm, artikel, formule);
            if (sn.Klasse12()) Melding(nuc, UC, sn, norm, artikel, formule, MLD_ELASTISCH_GETOETST);
            return Toets(nuc, UC, IG, sn, norm, artikel, formule, 2, v.sigma, v.tau, 0.0f, v.uc, -1);
        }
        // From here on there is no shear stress. Class 3 and 4 go to the elastic check on normal
        // stresses.
        if (sn.Klasse() > DRSN_KLASSE_2)
            return EN3_P11_6_2_1_ElastischeToetsing(BG, PG, PG4, MG, IG, KR, RES, s, nuc, UC);

        // Class 1 and 2 without shear stress: the linear interaction of N and the two moments.
        const float NRd = BEL && BEL->druk ? EN3_P11_6_2_4_DrukCap(PG, PG4, MG, IG, RES, s)
                                           : EN3_P11_6_2_3_h2a_TrekCap_Pl(PG, PG4, MG, IG, RES, s);
        const float n = Uc(std::fabs(sn.K->nsd), NRd);
        const float my = Uc(std::fabs(sn.K->msd[0]), EN3_P11_6_2_5_MomCap(PG, PG4, MG, IG, s, 1, KR, RES, 1));
        const float mz = Uc(std::fabs(sn.K->msd[1]), EN3_P11_6_2_5_MomCap(PG, PG4, MG, IG, s, 1, KR, RES, 2));
        CodesLineair(IG, ART_6_2_1, FRM_6_2, norm, artikel, formule);
        Melding(nuc, UC, sn, norm, artikel, formule, MLD_ELASTISCH_GETOETST);
        return Toets(nuc, UC, IG, sn, norm, artikel, formule, 3, n, my, mz, n + my + mz, -1);
    });
}

KR_CAPI int32_t EN3_P11_6_2_CombWrDwkr(const STR_BASIS_GEG* BG, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                                       STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                       STR_BELASTINGSOORT* BEL, int16_t s, STR_RESULTATEN* RES, int16_t* nuc,
                                       STR_UNITY_CHECK** UC, float ucN) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        const Snede sn = Lees(PG, PG4, MG, IG, KR, s);
        if (!sn.ok || !sn.K) return 0;
        const float fy = KRSTL_GetFydReken(IG, sn.d), gamma = sn.Gamma();
        if (sn.Type() == PRF_KP_DIVIDARED) return 1;
        if (IsGedetailleerdeElastischeToetsingGewenst(BG, sn.Type()) &&
            ((sn.Klasse() > DRSN_KLASSE_2 && Gecombineerd(KR, sn)) || std::fabs(sn.K->mwr) > T0(sn.P)))
            return EN3_P11_6_2_1_ElastischeToetsing_I_vormig(PG, MG, IG, KR, s, nuc, UC);

        // The axial ratio is turned into a stress, because CombTorsie works with stresses. With no
        // shear stresses and no force flags, this call deals with torsion and returns early when
        // there is none. Its result is not used.
        EN3_P11_6_2_CombTorsie(BG, PG, PG4, MG, IG, KR, BEL, s, Deel(ucN * fy, gamma, 0.0f), 0.0f, 0.0f, RES, nuc, UC, 0,
                               0);
        // Indexed by direction 1 and 2; element 0 stays zero.
        float ucV[3] = {0.0f, 0.0f, 0.0f};
        bool dwarskracht = false;
        for (int32_t r = 1; r <= 2; ++r)
            if (std::fabs(V(sn.K, r)) > V0(sn.P)) {
                EN3_P11_6_2_6_Toets(BG, PG, PG4, MG, IG, KR, BEL, RES, s, r, nuc, UC, &ucV[r], 0);
                dwarskracht = true;
            }
        // A class-4 section on its effective section: N on A_eff (6.9), the shear by its own rows.
        if (!dwarskracht || KlasseVierDwarskrachtApart(PG, PG4, MG, IG, RES, sn, s)) return 1;

        int32_t norm, artikel, formule;
        if (sn.Klasse12()) {
            // 6.2.8(2), 6.2.10(2): a shear force up to half V_pl,Rd does not reduce the resistance to
            // N; above it the shear area takes (1 - rho) f_y (6.2.10(3)). Not a linear N + V sum.
            float A = sn.P->a, Av = 0.0f;
            for (int32_t r = 1; r <= 2; ++r)
                if (ucV[r] > 0.5f) {
                    // A ratio of 0.8 gives (1.6 - 1)^2 = 0.36. The limit just below 1 keeps a
                    // sliver of the shear area for ratios of 1 and more.
                    const float rho = std::min(0.99999f, std::pow(2.0f * ucV[r] - 1.0f, 2.0f));
                    Av += rho * EN3_P11_6_2_6_h3_Av(PG, MG, IG, s, 3 - r, 2);
                }
            // No direction exceeds half its resistance, so the axial check already made stands
            // without a further row.
            if (Av <= 0.0f) return 1;
            // With A = 5000, a deduction of 720 and ucN = 0.5 the ratio becomes 0.5 x 5000 / 4280
            // = 0.58. If the deduction uses up the area the result is 999 instead of a division by
            // zero or a negative ratio.
            const float uc = A - Av > 1.0f ? std::min(999.0f, ucN * A / (A - Av)) : 999.0f;
            CodesLineair(IG, ART_6_2_10, FRM_N_V_RD, norm, artikel, formule);
            return Toets(nuc, UC, IG, sn, norm, artikel, formule, 0, 0.0f, 0.0f, 0.0f, uc, -1);
        }
        if (sn.Klasse() == DRSN_KLASSE_3 || sn.Klasse4()) {
            // (6.1) as a ratio; a class-3 I-section at each level over its depth (with its moment).
            const float sigmaRd = Deel(fy, gamma, 0.0f);
            // The larger shear ratio is turned into a stress with the same strength that
            // Verhouding divides by, so v.tau equals that ratio again. Ratios of 0.6 for N and 0.4
            // for V give 0.72.
            const float tauMax = std::max(ucV[1], ucV[2]) * Deel(fy, std::sqrt(3.0f) * gamma, 0.0f);
            VonMises v = Verhouding(ucN * sigmaRd, tauMax, sigmaRd);
            if (sn.Klasse() == DRSN_KLASSE_3 && IDubbelSymmetrisch(sn.Type()) && !Brand(IG) &&
                std::fabs(sn.K->vsd[0]) <= V0(sn.P)) {
                VonMises hoogte;
                if (VonMisesOverHoogte(sn, sigmaRd, hoogte)) v = hoogte;
            }
            CodesLineair(IG, ART_6_2_1, FRM_6_1_VERHOUDING, norm, artikel, formule);
            return Toets(nuc, UC, IG, sn, norm, artikel, formule, 2, v.sigma, v.tau, 0.0f, v.uc, -1);
        }
        KRSTL_WaarschuwingBuitenUnitTest("Unknown section class", __FILE__, __LINE__);
        return 0;
    });
}

KR_CAPI int32_t EN3_P11_6_2_1_Toets(const STR_BASIS_GEG* BG, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                                    STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                    STR_BELASTINGSOORT* BEL, STR_RESULTATEN* RES, int16_t s, int16_t* nuc,
                                    STR_UNITY_CHECK** UC, int32_t force) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        const Snede sn = Lees(PG, PG4, MG, IG, KR, s);
        if (!sn.ok || !sn.K) return 0;
        float sigmaRd = 0.0f, tauRd = 0.0f;
        // The strengths are taken before the class is changed below, so they belong to the class
        // the section came with.
        SpanningsWeerstanden(sn, sigmaRd, tauRd);
        if (!sn.KlasseGeldig())
            TT_AssertFailed("pIG->DG[iDrsn].ePG_Klasse >= DRSN_KLASSE_1 && pIG->DG[iDrsn].ePG_Klasse <= DRSN_PLOOIGEVOELIG",
                            __FILE__, __LINE__, "TT_ASSERT");
        // The section is checked as at least class 3.
        const TijdelijkeKlasse klasse(sn.D, sn.Klasse() < DRSN_PLOOIGEVOELIG ? DRSN_KLASSE_3 : sn.Klasse());

        float sN = 0, s1 = 0, s2 = 0, s3 = 0, s4 = 0, dN = 0, dy = 0, dz = 0, sigma = 0;
        int32_t aantal = 0;
        // Torsion is left out of this stress on purpose: CombTorsie adds the bimoment stress
        // itself, and including it here would count it twice.
        KRSTL_Bep_Spanningen_ZonderTorsie(PG, KR, s, sn.iProf, &sN, &s1, &s2, &s3, &s4);
        KRSTL_Bep_MaxPuntSpanning(1.0f, sN, s1, s2, s3, s4, sn.Type(), &aantal, &dN, &dy, &dz, &sigma);
        float tau[3] = {0.0f, 0.0f, 0.0f};
        for (int32_t r = 1; r <= 2; ++r) {
            const float VRd = EN3_P11_6_2_6_DwkCap(PG, PG4, MG, IG, RES, s, r);
            // The shear stress is expressed through the degree of use: V = 100 with VRd = 400 and
            // tauRd = 135 gives 33.75. Without a shear resistance 999 takes its place, so that the
            // combination does not pass unnoticed.
            tau[r] = VRd > 0.001f ? std::fabs(V(sn.K, r)) * tauRd / VRd : 999.0f;
        }
        // The absolute value matters, because CombTorsie adds the bimoment stress to it. The
        // temporary class object lives until this lambda ends, so the call still runs under it.
        return EN3_P11_6_2_CombTorsie(BG, PG, PG4, MG, IG, KR, BEL, s, std::fabs(sigma), tau[1], tau[2], RES, nuc, UC, 0,
                                      force);
    });
}

KR_CAPI void EN3_P11_6_2_1_frm_6_1(float sigmaX, float sigmaZ, float tau, float fy, float Gamma_M0, float* sigmaVgl,
                                   float* uc) {
    KrGuardVoid([&] {
        // The ratio is the left-hand side of (6.1) itself, without the root that Verhouding takes.
        // A normal stress of 0.6 f with a shear stress of 0.3 f gives 0.36 + 0.27 = 0.63 here and
        // 0.79 there, so the two must not be compared. A strength or gamma that is not positive
        // leaves 999.
        float u = 999.0f, v = 999.0f;
        if (fy > 0.0f && Gamma_M0 > 0.0f) {
            const float f = fy / Gamma_M0;
            const float a = sigmaX / f, b = sigmaZ / f, t = tau / f;
            u = std::fabs(a * a + b * b - a * b + 3.0f * t * t);
            v = f * u;
        }
        if (sigmaVgl) *sigmaVgl = v;
        if (uc) *uc = u;
    });
}
