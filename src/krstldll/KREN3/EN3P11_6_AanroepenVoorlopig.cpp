// Provisional forms of the checks and services of EN3P11_6_Aanroepen.h that the member-stability
// and integrated-beam work provides. Each is a weak definition, so that the real one replaces it
// as soon as it is linked in; this file then goes.
//
// The checks that are not there yet add a message that the check is not made (71 for the
// interaction of bending and compression, 24 for the castellated and integrated-beam checks), so
// that no member passes them unchecked. The small formula services and the web check above a
// support (which only forwards to the Dutch annex) are complete.
#include <cmath>

#include "EN3P11_6_Aanroepen.h"
#include "NA3.h"
#include "StlDrsnKlasse.h"
#include "StlGeldig.h"
#include "StlKipBelasting.h"
#include "StlTypen.h"
#include "Stlintlig.h"

// Weak symbols are settled by the linker: a strong definition in a linked object wins without a
// duplicate-symbol error. A static library is not searched for one, because the weak definition
// already satisfies the reference.
#define KR_VOORLOPIG __attribute__((weak))

namespace {

constexpr int32_t ART_6_3_3 = 43288;
constexpr int32_t MLD_GEEN_KNIK = 71;
constexpr int32_t MLD_NIET_VAN_TOEPASSING = 24;
constexpr int32_t NORM_RAATLIGGERS = 46500;
constexpr int32_t NORM_GEINTEGREERDE_LIGGERS = 46398;
constexpr float OPLEGBREEDTE = 60.0f;
constexpr float SPELING_KANAALPLAAT = 20.0f;
constexpr float HOEK_DAMWANDLIJF = 29.78f;

}  // namespace

KR_CAPI KR_VOORLOPIG int32_t EN3_P11_6_3_3_Toets(const STR_STL_ALGEMEEN*, STR_PROFIEL_GEG*, STR_PROFIEL_GEG*,
                                                 STR_MATERIAAL_GEG*, STR_INVOER_GEG*, STR_KRACHTEN*,
                                                 STR_BELASTINGSOORT*, STR_RESULTATEN*, int16_t* nuc,
                                                 STR_UNITY_CHECK** UC) {
    // The data-set selection is reset although nothing was checked, so that a caller finds the
    // same state and return value as after the full check.
    KRSTL_Next_Warning(nuc, UC, 0, 0.0f, NORM_EN1993_1_1, ART_6_3_3, 0, MLD_GEEN_KNIK);
    return KRSTL_SetKipKnikResMode(-1);
}

KR_CAPI KR_VOORLOPIG int32_t EN3_P11_6_3_2_5_h1(const STR_STL_ALGEMEEN* SA, STR_PROFIEL_GEG* PG,
                                                STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                                STR_RESULTATEN* RES, int32_t iDrsn, STR_UNITY_CHECK** UC,
                                                int16_t* nuc) {
    // UC comes before nuc in this pair of functions, the reverse of the other checks here.
    return NA3_P11_6_3_2_5_h1(SA, PG, MG, IG, KR, RES, iDrsn, UC, nuc);
}

KR_CAPI KR_VOORLOPIG void env3_P11_N_3_3_2(const STR_STL_ALGEMEEN*, STR_PROFIEL_GEG*, STR_MATERIAAL_GEG*,
                                           STR_INVOER_GEG*, STR_KRACHTEN*, STR_BELASTINGSOORT*, STR_RESULTATEN*,
                                           int16_t s, int16_t* nuc, STR_UNITY_CHECK** UC, int32_t) {
    // The message is tied to section s; the axis is left out, so messages for the two axes read
    // the same.
    KRSTL_Next_Warning(nuc, UC, s, 0.0f, NORM_RAATLIGGERS, 0, 0, MLD_NIET_VAN_TOEPASSING);
}

KR_CAPI KR_VOORLOPIG void KRSTL_Raat_Toets_Vstuk(const STR_STL_ALGEMEEN*, STR_PROFIEL_GEG*, STR_MATERIAAL_GEG*,
                                                 STR_INVOER_GEG*, STR_KRACHTEN*, int16_t s, int16_t* nuc,
                                                 STR_UNITY_CHECK** UC, int32_t) {
    KRSTL_Next_Warning(nuc, UC, s, 0.0f, NORM_RAATLIGGERS, 0, 0, MLD_NIET_VAN_TOEPASSING);
}

KR_CAPI KR_VOORLOPIG void env3_P11_N_3_3_3_plooi(const STR_STL_ALGEMEEN*, STR_PROFIEL_GEG*, STR_MATERIAAL_GEG*,
                                                 STR_INVOER_GEG*, STR_KRACHTEN*, STR_BELASTINGSOORT*,
                                                 STR_RESULTATEN*, int16_t s, int16_t* nuc, STR_UNITY_CHECK** UC,
                                                 int32_t) {
    KRSTL_Next_Warning(nuc, UC, s, 0.0f, NORM_RAATLIGGERS, 0, 0, MLD_NIET_VAN_TOEPASSING);
}

// Leaves drb as it is, so no shear deformation of tees and posts is added to the deflection.
KR_CAPI KR_VOORLOPIG void KRSTL_Bep_Extra_Doorb_Raatliggers(STR_PROFIEL_GEG*, STR_PROFIEL_GEG*, STR_MATERIAAL_GEG*,
                                                            STR_INVOER_GEG*, STR_KRACHTEN*, STR_STL_DOORBUIGING*) {}

KR_CAPI KR_VOORLOPIG void EN3_P11_6_IntLig_Toetsing(const STR_STL_ALGEMEEN*, const STR_BASIS_GEG*, STR_PROFIEL_GEG*,
                                                    STR_PROFIEL_GEG*, STR_MATERIAAL_GEG*, STR_INVOER_GEG*,
                                                    STR_KRACHTEN*, STR_BELASTINGSOORT*, STR_RESULTATEN*, int16_t* nuc,
                                                    STR_UNITY_CHECK** UC, int16_t) {
    KRSTL_Next_Warning(nuc, UC, 0, 0.0f, NORM_GEINTEGREERDE_LIGGERS, 0, 0, MLD_NIET_VAN_TOEPASSING);
}

KR_CAPI KR_VOORLOPIG float KRSTL_IntLig_DefaultOplegBreedte() { return OPLEGBREEDTE; }

KR_CAPI KR_VOORLOPIG float KRSTL_IntLig_BepaalRekenOplegBreedte(int16_t profielType, float bBoven, float bOnder) {
    // Half the width by which the bottom plate is wider than the top, less the clearance: widths
    // of 200 and 400 give 100 - 20 = 80. Other profile types ignore both widths.
    if (profielType == PRF_KP_DIVIDARED) return (bOnder - bBoven) / 2.0f - SPELING_KANAALPLAAT;
    return KRSTL_IntLig_DefaultOplegBreedte();
}

KR_CAPI KR_VOORLOPIG float KRSTL_KP_DividAred_GetHoekDamwandLijf() { return HOEK_DAMWANDLIJF; }

// Takes a strip of unit width with I = t^3 / 12, so the stress equals -6 |q| arm / t^2: q = 100,
// arm = 50 and t = 20 give -75. The direction of the load does not matter, and a thickness of
// practically zero gives 0 instead of a division by zero.
KR_CAPI KR_VOORLOPIG float KRSTL_IntLig_BepaalSigmaInOnderflens_overig(float q, float arm, float t) {
    const float I = t * t * t * (1.0f / 12.0f);
    return std::fabs(I) > 1e-15f ? -(std::fabs(q) * arm) / I * t / 2.0f : 0.0f;
}

KR_CAPI KR_VOORLOPIG void KRSTL_IntLig_BepaalSigmaInOnderflens_SFB(float FdLinks, float armLinks, float FdRechts,
                                                                   float armRechts, float bf, float tf, float tw,
                                                                   float r, int32_t eZijde, float* FdFlens,
                                                                   float* armFlens, float* sigmaY) {
    float F = 0.0f, a = 0.0f, s = 0.0f;
    if (bf > 0.0f) {
        // Moments about the opposite flange tip give the force at this tip, as for a beam on two
        // supports with overhangs. For bf = 200 and a single load of 100 on the right at arm 50,
        // the right tip takes 250 * 100 / 200 = 125 and the left tip -25. A bf of 0 or less skips
        // this and returns three zeros.
        F = eZijde == 1 ? -(FdLinks * armLinks - (armRechts + bf) * FdRechts) / bf
                        : -(FdRechts * armRechts - (armLinks + bf) * FdLinks) / bf;
        // Free length of the flange from its tip to the end of the root radius: bf = 200, tw = 10
        // and r = 15 give 80.
        a = bf / 2.0f - tw / 2.0f - r;
        const float I = tf * tf * tf * (1.0f / 12.0f);
        s = std::fabs(I) > 1e-15f ? -(std::fabs(F) * a) / I * tf / 2.0f : 0.0f;
    }
    if (FdFlens) *FdFlens = F;
    if (armFlens) *armFlens = a;
    if (sigmaY) *sigmaY = s;
}

KR_CAPI KR_VOORLOPIG void KRSTL_IntLig_BepBelastingOnderflens(const STR_PROFIEL_GEG* PG, int16_t iProf,
                                                              int16_t iSnede, const STR_KRACHTEN* KR,
                                                              float oplegBreedte, float* q, float* e1,
                                                              float* e2Basis, float* e2Schot, float* arm,
                                                              float* spreiding) {
    // The outputs q to spreiding hold two values, left first. One missing pointer or an invalid
    // profile leaves them all unwritten.
    if (!KRSTL_GeldigeIndex(PG, iProf) || !KR || !q || !e1 || !e2Basis || !e2Schot || !arm || !spreiding) return;
    const STR_PROFIEL_GEG& P = PG[iProf];
    const float rand = 0.6666667f * oplegBreedte;
    float bu[2] = {0.0f, 0.0f};
    KRSTL_IntLig_Get_bu1_en_bu2(&P, &bu[0], &bu[1]);
    const bool geintegreerd = P.type == 18 || P.type == 19 || P.type == 20 || P.type == 50 || P.type == 52;
    const STRUCTPROFIELEXTRA_KP_DIVIDARED* kp = KRSTL_Dividared_GetSafeDataPointer(&P);
    for (int i = 0; i < 2; ++i) {
        // For the other profile types e1 is input: the caller's value stays and is used for the
        // arm below. For the listed types the load sits two thirds of the bearing width inside the
        // plate edge, so bu = 150 and a width of 60 give 110.
        if (geintegreerd) e1[i] = bu[i] - rand;
        e2Schot[i] = 0.0f;
        switch (P.type) {
            case 19: e2Basis[i] = P.bpr / 2.0f; break;
            case 20:
            case 52: e2Basis[i] = (i == 0 ? P.bo1 : P.bo2) + P.tw; break;
            case 50: e2Basis[i] = e2Schot[i] = kp ? static_cast<float>(kp->dz / 2.0) : 0.0f; break;
            default: e2Basis[i] = 0.0f;
        }
        // Measured from e2Basis, not e2Schot. With e1 = 110 and bpr = 180 for type 19 the arm is
        // 110 - 90 = 20; a load inside the support line gets arm 0, not a negative one.
        arm[i] = std::fmax(0.0f, e1[i] - e2Basis[i]);
    }
    const int k = P.rich != 0 && P.rich != 2 ? 1 : 0;
    // An invalid section still gets its arms, but with zero loads.
    const bool doorsnede = KRSTL_GeldigeIndex(KR->KR_D, iSnede);
    const float qsd = doorsnede ? KR->KR_D[iSnede].qsd[k] : 0.0f;
    const float Psd = doorsnede ? KR->KR_D[iSnede].Psd[k] : 0.0f;
    // A percentage for the left side, with the rest for the right: 60 gives 0.6 and 0.4.
    const float aandeel[2] = {KR->VerhoudingLinksRechts / 100.0f, (100.0f - KR->VerhoudingLinksRechts) / 100.0f};
    for (int i = 0; i < 2; ++i) {
        q[i] = aandeel[i] * qsd;
        if (KR->PltsPuntlast == 1 && std::fabs(Psd) > 0.01f) {
            // The point load is spread over twice the arm and added to the line load: Psd = 10000,
            // share 0.5 and arm 20 add 5000 / 40 = 125. The division uses at least 1, so arm 0
            // does not divide by zero, though the reported spread is then 0.
            spreiding[i] = 2.0f * arm[i];
            q[i] += aandeel[i] * Psd / std::fmax(1.0f, spreiding[i]);
        } else {
            // -1 marks that no point load was spread, as distinct from a spread of 0.
            spreiding[i] = -1.0f;
        }
    }
}
