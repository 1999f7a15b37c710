// Checks of integrated floor beams: bearing widths, slab loads on the bottom plate with their
// arms, plate bending stresses, the web area, the governing reduced capacities, and the rules of
// the ECCS 1983 recommendations for integrated floor beams: 4.1.1 (bottom plate under
// out-of-balance load, formula 4.1), 5.2.1 (N, M and V on the reduced section, formula 5.3) and
// 5.3.3 (combined stresses, formulas 5.14 and 5.15).
#include <algorithm>
#include <cmath>
#include <cstring>

#include "EN3P11_62.h"
#include "EN3P11_62_intern.h"
#include "NA3.h"
#include "StlAlloc.h"
#include "StlBrandIntLig.h"
#include "StlBrandGelaagd.h"
#include "StlDrsnKlasse.h"
#include "StlGeldig.h"
#include "StlInvoerKontrole.h"
#include "StlProfMat.h"
#include "StlStaal.h"
#include "StlTypen.h"
#include "Stlintlig.h"
#include "kr_guard.h"
#include "krutl.h"
#include "plat_krprf.h"

using namespace stl62;

namespace {

// These numbers label the standard, article and formula of a unity-check entry. They are handed on
// with the results and take no part in the calculations here.
constexpr int32_t NORM_ECCS = 46398;
constexpr int32_t ART_4_1_1 = 46401;
constexpr int32_t ART_5_2_1 = 46408;
constexpr int32_t ART_5_2_1_KLEIN_MOMENT = 46409;
constexpr int32_t ART_5_3_3 = 46410;
constexpr int32_t ART_5_2_1_BRAND = 46423;
constexpr int32_t FRM_4_1_PLAAT = 46411;
constexpr int32_t FRM_4_1_FLENS = 46412;
constexpr int32_t FRM_5_3 = 46416;
constexpr int32_t FRM_5_15 = 46420;
constexpr int32_t FRM_5_15_FLENS = 46421;
constexpr int32_t NORM_BRAND_ONDERPLAAT = 46450;
constexpr int32_t ART_BRAND_ONDERPLAAT = 46451;
constexpr int32_t FRM_BRAND_ONDERPLAAT = 46452;

constexpr int32_t MLD_OPWAARTSE_BELASTING = 99;
constexpr int32_t MLD_KLEINE_MOMENTCAPACITEIT = 110;

// Index of the bottom plate in VlakkenBrand_IntLig_Profiel, the table of section parts under a
// layered temperature distribution.
constexpr int BRAND_VLAK_ONDERPLAAT = 10;
// Floor for the capacities in the formula 5.3 check. A missing capacity then gives a huge ratio
// under load, and not a division by zero.
constexpr float kKleinsteCapaciteit = 1e-6f;

bool IsIntLigType(int16_t t) {
    return t == PRF_IFB || t == PRF_SFB || t == PRF_THQ || t == PRF_KP_DIVIDARED || t == PRF_DELTABEAM;
}

// A slot of the governing values keeps the smallest: a stored value of at least 1e-5 that is
// smaller stays.
void HoudMinimum(float& slot, float nieuw) {
    // A slot below 1e-5 counts as still empty, so a zeroed result takes the first value offered.
    // Offered 120, 90 and 150 in turn, a slot starting at 0 holds 120, then 90, and stays at 90.
    if (!(slot >= 1e-5f && slot < nieuw)) slot = nieuw;
}

// Dimensions of the two flange plates. In the checks below, set 1 is measured off the top of the
// section and set 2 off the bottom, so t2 serves as the bottom plate thickness.
struct Flenzen {
    float b1 = 0, t1 = 0, a1 = 0, A1 = 0, b2 = 0, t2 = 0, a2 = 0, A2 = 0;
};
Flenzen LeesFlenzen(const STR_PROFIEL_GEG& P) {
    Flenzen f;
    KRSTL_IntLig_Flensafmetingen(&P, &f.b1, &f.t1, &f.a1, &f.A1, &f.b2, &f.t2, &f.a2, &f.A2);
    return f;
}

uint8_t NietSamenvoegen(const STR_INVOER_GEG* IG) { return static_cast<uint8_t>(IG->isSchotOntwerpBezig); }

}  // namespace

// ---- small routines ---------------------------------------------------------------------------

KR_CAPI float KRSTL_IntLig_DefaultOplegBreedte() {
    return KrGuard(float{}, [&]() -> float { return 60.0f; });
}

KR_CAPI float KRSTL_IntLig_BepalingOpleglengteKanaalPlaatVloer(float bBoven, float bOnder, float speling) {
    return KrGuard(float{}, [&]() -> float {
        // Half the difference in width is the ledge on one side, from which the clearance is
        // taken. With 400 below, 200 above and a clearance of 5 the result is 95. There is no
        // lower limit, so a top nearly as wide as the bottom, or wider, gives a negative length.
        return (bOnder - bBoven) / 2.0f - speling;
    });
}

KR_CAPI float KRSTL_IntLig_BepaalRekenOplegBreedte(int16_t type, float bBoven, float bOnder) {
    return KrGuard(float{}, [&]() -> float {
        // Only PRF_KP_DIVIDARED derives the bearing from the two widths; for other types the
        // widths are ignored and the fixed 60 applies.
        if (type == PRF_KP_DIVIDARED)
            return KRSTL_IntLig_BepalingOpleglengteKanaalPlaatVloer(bBoven, bOnder,
                                                                   KRSTL_KP_DividAred_GetSpelingKanaalplaatLiggerDefault());
        return KRSTL_IntLig_DefaultOplegBreedte();
    });
}

KR_CAPI float KRSTL_IntLig_BepaalAfstandOplegDwarskrachtTotRand(float oplegBreedte) {
    return KrGuard(float{}, [&]() -> float {
        // The slab reaction is placed at two thirds of the bearing width, measured from the plate
        // edge: a bearing of 60 puts it 40 inwards.
        return 0.6666667f * oplegBreedte;
    });
}

KR_CAPI float KRSTL_IntLig_BepalingArm(float a, float b, float c) {
    return KrGuard(float{}, [&]() -> float { return a / 2.0f + b + c; });
}

KR_CAPI float KRSTL_IntLig_BepaalSigmaInOnderflens_overig(float q, float arm, float t) {
    return KrGuard(float{}, [&]() -> float {
        // Bending stress of a strip of unit width: moment |q| * arm, second moment of area t^3/12,
        // fibre distance t/2. With q = 100, arm = 50 and t = 20 this is 5000 / 666.7 * 10,
        // returned as -75. The sign of q is dropped, so the result is never positive. The
        // thickness must be greater than 0.
        return -(std::fabs(q) * arm) / (t * t * t * (1.0f / 12.0f)) * t / 2.0f;
    });
}

KR_CAPI void KRSTL_IntLig_BepBelastingOnderflens(const STR_PROFIEL_GEG* PG, int16_t iProf, int16_t iSnede,
                                                 const STR_KRACHTEN* KR, float oplegBreedte, float q[2], float e1[2],
                                                 float e2Basis[2], float e2Schot[2], float arm[2], float spreiding[2]) {
    KrGuardVoid([&] {
        // A missing profile or output array leaves the outputs untouched. Missing forces do not
        // stop the routine: the geometry is still filled in and the loads become 0.
        if (!PG || iProf < 0 || !q || !e1 || !e2Basis || !e2Schot || !arm || !spreiding) return;
        const STR_PROFIEL_GEG& P = PG[iProf];
        const float rand = KRSTL_IntLig_BepaalAfstandOplegDwarskrachtTotRand(oplegBreedte);
        float bu[2] = {0.0f, 0.0f};
        KRSTL_IntLig_Get_bu1_en_bu2(&P, &bu[0], &bu[1]);
        // For other profile types e1 is not written, yet it is read below for the arm, so the
        // caller has to supply it in that case.
        if (IsIntLigType(P.type))
            for (int i = 0; i < 2; ++i) e1[i] = bu[i] - rand;
        float basis[2] = {0.0f, 0.0f};
        e2Schot[0] = e2Schot[1] = 0.0f;
        // Distance from the beam axis at which the plate is taken as held. Types without a case,
        // PRF_IFB among them, keep 0, which makes the arm equal to the whole e1. Only
        // PRF_KP_DIVIDARED also fills the separate distance for a section with a diaphragm.
        switch (P.type) {
            case PRF_SFB: basis[0] = basis[1] = P.bpr / 2.0f; break;
            case PRF_THQ:
            case PRF_DELTABEAM:
                basis[0] = P.bo1 + P.tw;
                basis[1] = P.bo2 + P.tw;
                break;
            case PRF_KP_DIVIDARED:
                if (const STRUCTPROFIELEXTRA_KP_DIVIDARED* dv = KRSTL_Dividared_GetSafeDataPointer(&P))
                    basis[0] = basis[1] = e2Schot[0] = e2Schot[1] = static_cast<float>(dv->dz / 2.0);
                break;
            default: break;
        }
        for (int i = 0; i < 2; ++i) {
            e2Basis[i] = basis[i];
            // A slab reaction that falls inside the support line causes no bending, hence the
            // lower limit of 0 on the arm.
            arm[i] = std::max(0.0f, e1[i] - e2Basis[i]);
        }
        const int k = P.rich != 0 && P.rich != 2 ? 1 : 0;
        const STR_STAALKRACHTEN_PER_DRSN* K = KR && KR->KR_D && iSnede >= 0 ? &KR->KR_D[iSnede] : nullptr;
        const float qsd = K ? K->qsd[k] : 0.0f, Psd = K ? K->Psd[k] : 0.0f;
        const float s = KR ? KR->VerhoudingLinksRechts : 50.0f;
        // VerhoudingLinksRechts is the percentage carried by the left side: 60 gives shares of 0.6
        // and 0.4. Without forces the value 50 splits the load evenly.
        const float aandeel[2] = {s / 100.0f, (100.0f - s) / 100.0f};
        const bool puntlast = KR && KR->PltsPuntlast == 1 && std::fabs(Psd) > 0.01f;
        for (int i = 0; i < 2; ++i) {
            q[i] = aandeel[i] * qsd;
            if (puntlast) {
                // A point load spreads over twice the arm and is added to the line load as an
                // equivalent line load. A share of 0.5 of a load of 100 with an arm of 50 adds 50
                // / 100 = 0.5. The divisor is kept at 1 or more because the arm can be 0, while
                // the reported spread keeps its own value. A spread of -1 marks a section without
                // a point load.
                spreiding[i] = 2.0f * arm[i];
                q[i] += aandeel[i] * Psd / std::max(1.0f, spreiding[i]);
            } else {
                spreiding[i] = -1.0f;
            }
        }
    });
}

KR_CAPI void KRSTL_IntLig_BepaalSigmaInOnderflens_SFB(float FdLinks, float armLinks, float FdRechts, float armRechts,
                                                      float bf, float tf, float tw, float r, int32_t eZijde,
                                                      float* FdFlens, float* armFlens, float* sigmaY) {
    KrGuardVoid([&] {
        float F = 0.0f, a = 0.0f, s = 0.0f;
        // Without a flange width there is no lever between the two edges, and force, arm and
        // stress are all reported as 0.
        if (bf > 0.0f) {
            // The support reaction at the chosen edge of a flange carrying both plate loads.
            if (eZijde == 1)
                F = -(FdLinks * armLinks - (armRechts + bf) * FdRechts) / bf;
            else
                F = -(FdRechts * armRechts - (armLinks + bf) * FdLinks) / bf;
            a = bf / 2.0f - tw / 2.0f - r;
            // Same strip formula and sign rule as KRSTL_IntLig_BepaalSigmaInOnderflens_overig,
            // with the flange reaction as the load.
            s = -(std::fabs(F) * a) / (tf * tf * tf * (1.0f / 12.0f)) * tf / 2.0f;
        }
        if (FdFlens) *FdFlens = F;
        if (armFlens) *armFlens = a;
        if (sigmaY) *sigmaY = s;
    });
}

KR_CAPI float KRSTL_IntLig_OppLijf(const STR_PROFIEL_GEG* PG, const STR_INVOER_GEG* IG, int16_t iProf, int16_t s,
                                   int32_t staalsoort) {
    return KrGuard(float{}, [&]() -> float {
        if (!PG || iProf < 0) return 0.0f;
        const STR_PROFIEL_GEG& P = PG[iProf];
        const Flenzen f = LeesFlenzen(P);
        const float eta = NA3_P15_5_1_h2_eta(staalsoort);
        switch (P.type) {
            case PRF_IFB: {
                // The same limit of 0.01 on P.tu decides which of the two flange areas is the
                // plate to be left out of the shear area.
                const float Aplaat = P.tu > 0.01f ? f.A2 : f.A1;
                // Shear area in the manner of EN 1993-1-1 for rolled sections, but with one rolled
                // flange remaining beside the plate. That is why the flange is deducted once and
                // the root term is halved. The web area times eta is the lower bound.
                const float Av = P.a - Aplaat - P.bpr * P.tf + (P.tw + 2.0f * P.r) * P.tf / 2.0f;
                return std::max(Av, eta * (P.h - f.t1 - f.t2) * P.tw);
            }
            case PRF_SFB: {
                // Here a complete rolled section remains once the plate area is taken off, so both
                // flanges are deducted and the root term counts in full.
                const float Av = P.a - (P.bu1 + P.bu2) * P.tu - 2.0f * P.bpr * P.tf + (P.tw + 2.0f * P.r) * P.tf;
                return std::max(Av, eta * (P.h - 2.0f * P.tf - f.t2) * P.tw);
            }
            case PRF_THQ:
            case PRF_DELTABEAM: return 2.0f * (P.h - P.tu) * P.tw;
            case PRF_KP_DIVIDARED: {
                const STRUCTPROFIELEXTRA_KP_DIVIDARED* dv = KRSTL_Dividared_GetSafeDataPointer(&P);
                if (!dv) return 0.0f;
                const double hw = P.h - f.t1 - f.t2;
                // The slot lowers the effective web height, while a diaphragm counts over the full
                // height between the flanges. With hw = 200, a slot of 40 and dtw = 10 the web
                // gives 1600; a diaphragm of 10 adds 2000. The section number s counts from 1 and
                // the diaphragm query from 0.
                double Av = (hw - dv->dBreedteSlobgatLijf) * dv->dtw;
                if (KRSTL_IntLig_IsSchotAanwezigInDezeDoorsnede(IG, static_cast<int16_t>(s - 1))) Av += hw * dv->dDikteSchot;
                return static_cast<float>(Av);
            }
            default: return 0.0f;
        }
    });
}

KR_CAPI void KRSTL_IntLig_MtgCapRedBijhouden(STR_RESULTATEN* RES, int16_t, int32_t richting, int32_t klasse,
                                             float mud, float mudRed, float aRed, const STR_DRSN_GEG_OPPERV* opperv) {
    KrGuardVoid([&] {
        if (!RES || (richting != 1 && richting != 2)) return;
        const int j = richting - 1;
        // Above class 2 only the elastic capacity is tracked. The reduced moment and area passed
        // in are then ignored and the plastic slots keep their values.
        if (klasse > DRSN_KLASSE_2) {
            HoudMinimum(RES->Mud_el_mtg[j], mud);
            return;
        }
        HoudMinimum(RES->Mud_pl_mtg[j], mud);
        HoudMinimum(RES->Mud_red_pl_mtg[j], mudRed);
        // The area breakdown is copied together with the area, so that it belongs to the section
        // with the smallest reduced area. There is one slot for both directions, and an equal area
        // does not replace the stored one.
        if (aRed < RES->A_red_pl_mtg || RES->A_red_pl_mtg < 1e-5f) {
            RES->A_red_pl_mtg = aRed;
            if (opperv) RES->A_bruto_en_red = *opperv;
        }
    });
}

// ---- ECCS 1983 4.1.1 -----------------------------------------------------------------------------

KR_CAPI void ECCS_83_4_1_1_Frm_4_1(float gammaM, float q, float ksi, float fyd, float t, float e1, float e2,
                                   float* c1, float* c2, float* c) {
    KrGuardVoid([&] {
        float v1 = 999.0f, v2 = 999.0f, v = 999.0f;
        // A plate without strength or thickness does not carry the slab: 999 instead of a division.
        if (std::fabs(fyd * t) > 1e-15f) {
            // Load relative to the plate strength, from which both parts of formula 4.1 follow.
            // With gammaM = 1, q = 100, ksi = 0.5, fyd = 250 and t = 20, m is 150 / 5000 = 0.03.
            // Then c1 = 0.75 * 0.0009 = 0.000675 and, for e1 - e2 = 100, c2 = 5 * 0.03 = 0.15.
            // When e1 is smaller than e2 the second part is 0, so it cannot reduce the first.
            const float m = gammaM * q * (1.0f + ksi) / (fyd * t);
            v1 = 0.75f * m * m;
            v2 = std::max((e1 - e2) / t * m, 0.0f);
            v = v1 + v2;
        }
        if (c1) *c1 = v1;
        if (c2) *c2 = v2;
        if (c) *c = v;
    });
}

// Difference of the two side loads as a fraction of the total: sides of 100 and 60 with a total of
// 160 give 0.25. The order of the two loads does not matter.
KR_CAPI float ECCS_83_4_1_1_Frm_4_1_ksi_out_of_balance(float qmax, float qmin, float q) {
    return KrGuard(float{}, [&]() -> float {
        // Loads that cancel leave no total load: no out-of-balance factor rather than a division by 0.
        return KRUTL_fSafeDivide(std::fabs(qmax - qmin), q, 0.0f, 1e-15f);
    });
}

KR_CAPI float ECCS_83_BerekenOutOfBalanceForceOpFlens_SFB(float qmax, float qmin, float e1, float e2) {
    return KrGuard(float{}, [&]() -> float {
        // Load passed on at one edge of the SFB flange, from moment equilibrium. For qmax = 100,
        // qmin = 60, e1 = 150 and e2 = 100 it is (7500 - 2500) / 100 = 50. With the loads swapped
        // it is 110, and together these make up the total of 160. Only the ratio of e1 to e2
        // matters, so half widths serve as well as full widths.
        return KRUTL_fSafeDivide(qmin * (e1 + e2) / 2.0f - qmax * (e1 - e2) / 2.0f, e2, 0.0f, 1e-15f);
    });
}

KR_CAPI void KRSTL_IntLig_Toets_C_Onderplaat(const STR_INVOER_GEG* IG, STR_RESULTATEN* RES, int16_t iSnede1,
                                             float x, float fyd, float gammaM, float q, float ksi, float t, float e1,
                                             float e2, int32_t brand, int32_t flens, float* vorige, int16_t* nuc,
                                             STR_UNITY_CHECK** UC) {
    KrGuardVoid([&] {
        if (!IG) return;
        float c1 = 0.0f, c2 = 0.0f, c = 0.0f;
        int32_t norm = NORM_ECCS, artikel = ART_4_1_1, formule = flens ? FRM_4_1_FLENS : FRM_4_1_PLAAT;
        if (!brand) {
            ECCS_83_4_1_1_Frm_4_1(gammaM, q, ksi, fyd, t, e1, e2, &c1, &c2, &c);
        } else {
            const int16_t k = Soort(IG, static_cast<int16_t>(iSnede1 - 1));
            float f = fyd * IG->ky_Theta[k];
            if (IG->eGelaagdeTemperatuursverdeling == 1) {
                const STR_TUSRES_BRAND_INTLIG_TYPE_DRSN* tabel = KRSTL_IntLig_GetDrsnTypeBrandPointer(IG, RES, iSnede1);
                const STR_VLAK_BRAND* plaat = tabel ? &tabel->VlakkenBrand_IntLig_Profiel[BRAND_VLAK_ONDERPLAAT].Brand : nullptr;
                // Under a layered distribution the plate's own strength at 20 degrees replaces
                // fyd. Its own reduction factor is used only if the initial phase flag is 0 or the
                // iteration phase flag is 1; otherwise, or without a table, the reduction factor
                // of the section applies.
                const bool tabelReductie = IG->eThetaCrBepaling_InitFase == 0 || IG->eThetaCrBepaling_IteratieFase == 1;
                const float reductie = plaat && tabelReductie ? plaat->fky_Theta : IG->ky_Theta[k];
                f = (plaat ? plaat->fFyd_T20 : fyd) * reductie;
            }
            double d1 = 0.0, d2 = 0.0, d = 0.0;
            KRSTL_Brand_TNO_2002_CVB_R06136_Frm_7_2_ksi_variant(gammaM, q, ksi, f, t, e1, e2, &d1, &d2, &d);
            c1 = static_cast<float>(d1), c2 = static_cast<float>(d2), c = static_cast<float>(d);
            norm = NORM_BRAND_ONDERPLAAT, artikel = ART_BRAND_ONDERPLAAT, formule = FRM_BRAND_ONDERPLAAT;
        }
        // Both plate sides can lead to the same unity value. An entry within 0.001 of the previous
        // one is left out, so the result list does not show it twice. A null pointer turns this
        // comparison off.
        if (!vorige || std::fabs(*vorige - c) > 0.001f)
            KRSTL_Next_Toetsing(nuc, UC, iSnede1, x, -1.0f, -1.0f, norm, artikel, formule, 0.0f, 2, c1, c2, 0.0f, c, -1,
                                NietSamenvoegen(IG), 0.0f, 0.0f);
        if (vorige) *vorige = c;
    });
}

KR_CAPI void ECCS_83_4_1_1_Toets_Onderflens(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG,
                                            STR_INVOER_GEG* IG, int16_t iSnede1, STR_RESULTATEN* RES, int16_t* nuc,
                                            STR_UNITY_CHECK** UC) {
    KrGuardVoid([&] {
        const Snede sn = Lees(PG, PG4, MG, IG, nullptr, iSnede1);
        if (!sn.ok || !RES) return;
        const STR_PROFIEL_GEG& P = *sn.P;
        const Flenzen f = LeesFlenzen(P);
        const bool brand = Brand(IG);
        const bool schot = KRSTL_IntLig_IsSchotAanwezigInDezeDoorsnede(IG, sn.d) != 0;
        const float* qm = RES->q_max_Onderplaat;
        // Starting at -1 lets the first computed value through, since formula 4.1 does not give a
        // negative result. Plate and flange each have their own previous value, so one cannot
        // suppress the other.
        float vorige = -1.0f, vorigeFlens = -1.0f;
        for (int i = 0; i < 2; ++i) {
            // Negative loads act downwards and are checked; a clearly positive load only produces
            // the uplift message below. Loads within 0.01 of zero do neither.
            if (qm[i] < -0.01f) {
                const float gammaM = sn.Gamma();
                const float fyd = KRSTL_Bep_fyd_afh_van_t(sn.Fyd(), KRSTL_ProfAfm_Tmtg_KDO(&P), 0);
                const float q = std::fabs(qm[0] + qm[1]);
                const float ksi = ECCS_83_4_1_1_Frm_4_1_ksi_out_of_balance(qm[1], qm[0], q);
                // The plate is treated as symmetrical, with the larger of the two side distances
                // applied on both sides.
                const float e1 = 2.0f * std::max(RES->e1_zijde[0], RES->e1_zijde[1]);
                const float e2 = schot ? RES->e2_zijde_schot[0] + RES->e2_zijde_schot[1]
                                       : RES->e2_zijde_basis[0] + RES->e2_zijde_basis[1];
                KRSTL_IntLig_Toets_C_Onderplaat(IG, RES, iSnede1, sn.x, fyd, gammaM, q, ksi, f.t2, e1, e2, brand, 0, &vorige,
                                                nuc, UC);
                if (P.type == PRF_SFB) {
                    // Both edge loads come from one routine by swapping the arguments. Their
                    // imbalance exceeds that of the slab loads when e1 is larger than e2: in the
                    // example of 100 and 60 the edges carry 110 and 50, which raises the factor
                    // from 0.25 to 0.375.
                    const float Fa =
                        ECCS_83_BerekenOutOfBalanceForceOpFlens_SFB(qm[1], qm[0], RES->e1_zijde[i], RES->e2_zijde_basis[i]);
                    const float Fb =
                        ECCS_83_BerekenOutOfBalanceForceOpFlens_SFB(qm[0], qm[1], RES->e1_zijde[i], RES->e2_zijde_basis[i]);
                    const float ksiFlens = ECCS_83_4_1_1_Frm_4_1_ksi_out_of_balance(Fb, Fa, q);
                    KRSTL_IntLig_Toets_C_Onderplaat(IG, RES, iSnede1, sn.x, fyd, gammaM, q, ksiFlens, P.tf, f.b1, P.tw,
                                                    brand, 1, &vorigeFlens, nuc, UC);
                }
            }
            if (qm[i] > 0.01f) KRSTL_Next_Warning(nuc, UC, 0, 0.0f, NORM_ECCS, ART_5_3_3, 0, MLD_OPWAARTSE_BELASTING);
        }
    });
}

// ---- ECCS 1983 5.2.1 -----------------------------------------------------------------------------

KR_CAPI int32_t ECCS_83_Art_5_2_1_Frm_5_3_Toets(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG,
                                                STR_INVOER_GEG* IG, STR_KRACHTEN* KR, STR_RESULTATEN* RES,
                                                int16_t iSnede1, int32_t richting, int16_t* nuc,
                                                STR_UNITY_CHECK** UC) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        const Snede sn = Lees(PG, PG4, MG, IG, KR, iSnede1);
        if (!sn.ok || !sn.K || !RES) return 0;
        const STR_PROFIEL_GEG& P = *sn.P;
        const Flenzen f = LeesFlenzen(P);
        const bool brand = Brand(IG);
        // Stored in the results as well as used here: the shear term of formula 5.3 reads RES->Aw
        // further on, so it has to be set first.
        RES->Aw = KRSTL_IntLig_OppLijf(PG, IG, sn.iProf, iSnede1, sn.M->staalsoort);

        STR_PROFIEL_GEG red;
        // Clearing the structure gives red.pExtra_PG a defined value before the call, because it
        // is released on the failing path too. Each way out after this point has to release it
        // once.
        std::memset(static_cast<void*>(&red), 0, sizeof red);
        STR_DRSN_GEG_OPPERV opp;
        std::memset(static_cast<void*>(&opp), 0, sizeof opp);
        const int32_t gelukt =
            KRSTL_IntLig_BepGeredProfielgrootheden(PG, MG, IG, KR, RES, sn.iProf, sn.iMat, sn.d, &red, &opp);
        if (gelukt != 1) {
            KRSTL_Free_Extra_PG(&red.pExtra_PG);
            // No reduced section: a unity value that fails rather than a check that is not made.
            return Toets(nuc, UC, IG, sn, NORM_ECCS, ART_5_2_1, FRM_5_3, 2, 3.0f, 3.0f, 0.0f, 6.0f, richting - 1);
        }
        const float z = red.h - (f.t1 + f.t2) / 2.0f;
        const float Ad = red.a - std::fabs(f.A2 - f.A1);
        // Exponent of the shear term, from the reduced area without the difference between the
        // flanges, the distance between flange centres and the plastic section modulus. With Ad =
        // 5000, z = 200 and a modulus of 500000 it is 1.0. A larger exponent weakens the influence
        // of a shear ratio below 1: a ratio of 0.5 counts as 0.5 for n = 1 and as 0.25 for n = 2.
        const float n = KRUTL_fSafeDivide(Ad * z, 2.0f * red.wpl[0], 0.0f, 1e-15f);
        KRSTL_Free_Extra_PG(&red.pExtra_PG);

        const float N = std::fabs(sn.K->nsd), M = std::fabs(sn.K->msd[0]), V = std::fabs(sn.K->vsd[1]);
        const float fyd = KRSTL_GetFydReken(IG, sn.d);
        const STR_RESULTATEN_DRSN* rd = KRSTL_GeldigeIndex(RES->RES_D, sn.d) ? &RES->RES_D[sn.d] : nullptr;
        float NRd = 0.0f, MRd = 0.0f;
        // Above class 2 the gross area and the elastic moment capacity apply, otherwise the
        // reduced plastic values. These are read from the section results, so they must have been
        // filled in beforehand. Without a valid section entry the moment capacity is 0 and falls
        // back to the floor below.
        if (sn.Klasse() > DRSN_KLASSE_2) {
            NRd = Deel(P.a * fyd, sn.Gamma(), 0.0f);
            MRd = rd ? rd->Mud_el[0] : 0.0f;
        } else {
            NRd = Deel((rd ? rd->A_red_pl : 0.0f) * fyd, sn.Gamma(), 0.0f);
            MRd = rd ? rd->Mud_red_pl[0] : 0.0f;
        }
        float VRd = EN3_P11_6_2_6_DwkCap(PG, PG4, MG, IG, RES, iSnede1, 1);
        NRd = std::max(NRd, kKleinsteCapaciteit);
        MRd = std::max(MRd, kKleinsteCapaciteit);
        VRd = std::max(VRd, kKleinsteCapaciteit);
        const float ucN = N / NRd, ucM = M / MRd;
        const float ucV = std::pow(KRUTL_fSafeDivide(RES->Aw * V, Ad * VRd, 0.0f, 1e-15f), n);
        const int32_t r = Toets(nuc, UC, IG, sn, NORM_ECCS, brand ? ART_5_2_1_BRAND : ART_5_2_1, FRM_5_3, 3, ucN, ucM, ucV,
                                ucN + ucM + ucV, richting - 1);
        // A small moment capacity is reported in addition to the check and does not change the
        // unity value.
        if (MRd < 1000.0f) Melding(nuc, UC, sn, NORM_ECCS, ART_5_2_1_KLEIN_MOMENT, 0, MLD_KLEINE_MOMENTCAPACITEIT);
        return r;
    });
}

// ---- ECCS 1983 5.3.3 -----------------------------------------------------------------------------

KR_CAPI float ECCS_83_Art_5_3_3_Frm_5_15(float sx, float sy, float txy) {
    return KrGuard(float{}, [&]() -> float {
        // The limit at 0 keeps rounding from passing a negative number to the root. Opposite signs
        // are unfavourable: 100 with -50 gives the root of 17500, about 132, while 100 with 50
        // gives the root of 7500, about 87.
        return static_cast<float>(std::sqrt(std::max(sx * sx + sy * sy - sx * sy + 3.0f * txy * txy, 0.0f)));
    });
}

namespace {

// sigma_y with the sign opposite to sigma_x (a sigma_x within 1e-35 of 0 counts as sign 0).
float TegengesteldTeken(float sx, float sy) {
    const int tx = sx > 1e-35f ? 1 : sx < -1e-35f ? -1 : 0;
    const int ty = sy > 0.0f ? 1 : sy < 0.0f ? -1 : 0;
    // When sigma_x counts as 0 a non-zero sigma_y is reversed, which has no effect on the
    // comparison stress because the product term then vanishes.
    return ty == -tx ? sy : -sy;
}

}  // namespace

KR_CAPI void ECCS_83_Art_5_3_3_Frm_5_14_Toets(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG,
                                              STR_INVOER_GEG* IG, STR_KRACHTEN* KR, STR_BELASTINGSOORT* BEL,
                                              STR_RESULTATEN* RES, int16_t iSnede1, int16_t* nuc,
                                              STR_UNITY_CHECK** UC) {
    KrGuardVoid([&] {
        const Snede sn = Lees(PG, PG4, MG, IG, KR, iSnede1);
        if (!sn.ok || !sn.K || !RES) return;
        const STR_PROFIEL_GEG& P = *sn.P;
        const int16_t type = P.type;
        // The combination type decides under which standard the stresses are recorded. The
        // comparison stress itself is calculated in the same way for both.
        const bool bgt2 = IG->belcombtype == 2;
        const int32_t norm = bgt2 ? NORM_ECCS : NORM_EN1993_1_1, artikel = bgt2 ? ART_5_3_3 : ART_6_2_1;

        // 1. Corner stresses.
        float sN = 0, sTop = 0, sBot = 0, sRe = 0, sLi = 0, cMin = 0, cMax = 0;
        KRSTL_Bep_HoekSpan(PG, PG4, IG, KR, iSnede1, &sN, &sTop, &sBot, &sRe, &sLi, &cMin, nullptr, nullptr, &cMax);
        if (BEL && BEL->buiging[1] && Kenmerk(type, KENMERK_DWARSKRACHT) && !Kenmerk(type, KENMERK_WRINGING))
            Melding(nuc, UC, sn, norm, artikel, 0, MLD_ZWAKKE_AS);

        // 2. The largest corner stress.
        const float f = sn.Klasse4() ? sn.D->fMG_sigma_plooi : sn.Fyd();
        const float fRd = Deel(f, sn.Gamma(), 0.0f);
        const auto uc = [&](float s) { return Uc(s, fRd); };
        const float hoek = std::max(std::fabs(cMin), std::fabs(cMax));
        Toets(nuc, UC, IG, sn, norm, artikel, 0, 0, 0.0f, 0.0f, 0.0f, uc(hoek), 0);

        // 3. Shear.
        const float VRdy = EN3_P11_6_2_6_DwkCap(PG, PG4, MG, IG, RES, iSnede1, 1);
        const float VRdz = EN3_P11_6_2_6_DwkCap(PG, PG4, MG, IG, RES, iSnede1, 2);
        const float Vy = std::fabs(sn.K->vsd[0]), Vz = sn.K->vsd[1];
        const float s = KR->VerhoudingLinksRechts;
        float rho = 0.0f;
        if (type == PRF_KP_DIVIDARED) {
            // The most heavily loaded web is compared with half the capacity. At 60 percent on the
            // left, 0.6 * Vz against 0.5 * VRdz gives 1.2 times the ratio for an even split.
            const float sh = std::max(s / 100.0f, (100.0f - s) / 100.0f);
            rho = std::max(Uc(Vy, VRdy), Uc(std::fabs(sh * Vz), 0.5f * VRdz));
        } else if (type == PRF_THQ) {
            rho = std::max(Uc(Vy, VRdy), Uc(std::fabs(0.5f * Vz), 0.5f * VRdz));
            // The check for this type assumes an even split over two webs, so a distribution more
            // than 0.5 percent away from 50 is reported with a message.
            if (std::fabs(s - 50.0f) > 0.5f) Melding(nuc, UC, sn, NORM_EN1993_1_1, ART_6_2_6, 0, MLD_ONGELIJKE_DWARSKRACHT);
        } else {
            rho = std::max(Uc(Vy, VRdy), Uc(std::fabs(Vz), VRdz));
        }
        const float tauLim = sn.Klasse4() ? sn.D->fMG_tau_plooi : EN3_P11_6_2_6_h2_max_schuifsp(sn.Fyd());
        // The shear stress is derived from the largest utilisation of the two directions, not from
        // a stress distribution over the section.
        const float tau = rho * tauLim;
        Toets(nuc, UC, IG, sn, norm, artikel, 0, 0, 0.0f, 0.0f, 0.0f, Uc(tau, Deel(tauLim, sn.Gamma(), 0.0f)), 0);

        // 4. Web points and the bottom-plate points beside the web.
        const bool iVorm = IVormig(type) || KRPRF_IsProfKenmerk_GeintegreerdProfiel(type);
        const Flenzen fl = LeesFlenzen(P);
        float sBoven = 0.0f, sOnder = 0.0f, vL = 0.0f, vR = 0.0f, vFL = 0.0f, vFR = 0.0f;
        if (iVorm) {
            const bool dubbel = KRPRF_IsProfKenmerk_DubbelSymmetrisch(type) != 0;
            const float h = P.h;
            // Heights of the web ends above the underside, just clear of the roots or welds. The
            // bending stress there is interpolated between the bottom and top fibre.
            const float zU = dubbel ? h - P.tf - P.r : h - fl.t1 - P.r;
            const float zL = dubbel ? P.tf + P.r : std::sqrt(2.0f) * P.au + fl.t2;
            sBoven = KRUTL_fIntPol(0.0f, h, zU, sBot, sTop);
            sOnder = KRUTL_fIntPol(0.0f, h, zL, sBot, sTop);
            if (!dubbel) {
                float bu1 = 0.0f, bu2 = 0.0f;
                KRSTL_IntLig_Get_bu1_en_bu2(&P, &bu1, &bu2);
                // Horizontal positions relative to the beam axis, negative to the left: yL and yR
                // are the points beside the web, ya and yb the plate edges between which the side
                // stresses are interpolated.
                float yL = 0.0f, yR = 0.0f, ya = -bu1, yb = bu2;
                bool ontbreekt = false;
                switch (type) {
                    case PRF_IFB:
                        yL = -P.tw / 2.0f, yR = P.tw / 2.0f;
                        if (P.tu <= 0.01f) ya = -P.bo1, yb = P.bo2;
                        break;
                    case PRF_SFB: yL = -(P.tw + P.bpr) / 2.0f, yR = (P.tw + P.bpr) / 2.0f; break;
                    case PRF_THQ:
                    case PRF_DELTABEAM: yL = -P.bo1 - P.tw, yR = P.bo2 + P.tw; break;
                    case PRF_KP_DIVIDARED:
                        if (const STRUCTPROFIELEXTRA_KP_DIVIDARED* dv = KRSTL_Dividared_GetSafeDataPointer(&P)) {
                            yR = static_cast<float>(dv->dbo / 2.0 + dv->dtw);
                            yL = -yR;
                        } else {
                            ontbreekt = true;
                        }
                        break;
                    default: break;
                }
                if (ontbreekt) {
                    // Without the extra profile data the web position is unknown. A high stress is
                    // entered so that the gap shows up in the results, where 0 would look like an
                    // unloaded plate.
                    vL = vR = 999.0f;
                } else {
                    const float y[2] = {yL, yR};
                    float v[2] = {0.0f, 0.0f};
                    for (int i = 0; i < 2; ++i) {
                        // Axial and bottom fibre stress plus the share of weak-axis bending at
                        // this point. With edges at -200 and 200 and side stresses of -20 and 20,
                        // a point at -100 receives -10.
                        const float sx = sN + sBot + KRUTL_fIntPol(ya, yb, y[i], sLi, sRe);
                        v[i] = ECCS_83_Art_5_3_3_Frm_5_15(sx, TegengesteldTeken(sx, RES->sigma_y_onderplaat[i]), 0.0f);
                    }
                    vL = v[0], vR = v[1];
                }
                if (type == PRF_SFB) {
                    const float sx = sN + sBot;
                    vFL = ECCS_83_Art_5_3_3_Frm_5_15(sx, TegengesteldTeken(sx, RES->sigma_y_onderflens[0]), 0.0f);
                    vFR = ECCS_83_Art_5_3_3_Frm_5_15(sx, TegengesteldTeken(sx, RES->sigma_y_onderflens[1]), 0.0f);
                }
            }
        }

        // 5. Governing comparison stress.
        float c = 0.0f;
        if (iVorm) {
            float tw = P.tw;
            if (type == PRF_THQ) {
                tw = 2.0f * P.tw;
            } else if (type == PRF_KP_DIVIDARED && KRSTL_IntLig_IsSchotAanwezigInDezeDoorsnede(IG, sn.d)) {
                const STRUCTPROFIELEXTRA_KP_DIVIDARED* dv = KRSTL_Dividared_GetSafeDataPointer(&P);
                tw = (dv ? static_cast<float>(dv->dDikteSchot) : 0.0f) + P.tw;
            }
            const float zU = P.h - P.e[0] - fl.t1 - fl.a1;
            const float zL = P.e[0] - fl.t2 - fl.a2;
            // The subtracted term is the first moment of a web strip between the centroid level
            // and the web end: area tw * zU times its arm zU / 2. For tw = 10 and zU = 100 that is
            // 50000. What remains is the part of the section beyond the web end, which sets the
            // shear stress there.
            const float SU = P.s[0] - tw * zU * zU / 2.0f, SL = P.s[0] - tw * zL * zL / 2.0f;
            const float VzD = KRSTL_GeldigeIndex(KR->KR_D, sn.iDrsn) ? std::fabs(KR->KR_D[sn.iDrsn].vsd[1]) : 0.0f;
            const float tI = tw * static_cast<float>(P.i[0]);
            const float tauU = Deel(VzD * SU, tI, 0.0f), tauL = Deel(VzD * SL, tI, 0.0f);
            c = std::max(ECCS_83_Art_5_3_3_Frm_5_15(sN + sBoven, 0.0f, tauU), ECCS_83_Art_5_3_3_Frm_5_15(sN + sOnder, 0.0f, tauL));
        } else {
            // For other shapes the largest corner stress and the shear stress from step 3 are
            // combined as if they occurred at the same point.
            c = ECCS_83_Art_5_3_3_Frm_5_15(hoek, 0.0f, tau);
        }

        // 6. The five comparison-stress entries.
        const int32_t frm = bgt2 ? FRM_5_15 : FRM_6_1, frmFlens = bgt2 ? FRM_5_15_FLENS : FRM_6_1;
        // All five entries are written for each profile type. Points that do not apply keep a
        // stress of 0, so the number and order of the entries stay the same.
        for (float v : {c, vL, vR}) Toets(nuc, UC, IG, sn, norm, artikel, frm, 0, 0.0f, 0.0f, 0.0f, uc(v), 0);
        for (float v : {vFL, vFR}) Toets(nuc, UC, IG, sn, norm, artikel, frmFlens, 0, 0.0f, 0.0f, 0.0f, uc(v), 0);
    });
}
