// The chapter-6 driver: prepares the record set of one member for one load combination
// (partial factors, results, integrated-beam forces, classification, support moments, the
// bottom-plate loads of integrated beams) and hands over to the strength and stability
// procedure or, for integrated beams in combination type 2, to their own procedure.
#include "EN3P11_6.h"

#include <cmath>
#include <cstring>

#include "EN3P11_62.h"
#include "EN3P11_62_intern.h"
#include "EN3P11_6.h"
#include "EN3P11_632.h"
#include "EN3P11_633.h"
#include "Stlintlig.h"
#include "Stlraatlig.h"
#include "EN3P11_6_intern.h"
#include "NA3.h"
#include "StlAlloc.h"
#include "StlDrsnKlasse.h"
#include "StlGeldig.h"
#include "StlProfMat.h"
#include "StlStaafDiensten.h"
#include "Stlintlig.h"
#include "kr_guard.h"
#include "plat_krprf.h"
#include "plat_krlib.h"

namespace {

constexpr int32_t MLD_KOKER_KLASSE_4 = 128;
constexpr int32_t MLD_OPWAARTSE_BELASTING = 99;
constexpr int32_t MLD_OPLEGBREEDTE = 170;
constexpr int32_t ART_KLASSE_4 = 43251;
constexpr int32_t ART_OPLEGBREEDTE = 46400;
constexpr int32_t ART_OPWAARTS = 46410;
constexpr int32_t REKENMODEL_EERSTE_ORDE = 1;
constexpr int32_t REKENMODEL_TWEEDE_ORDE = 3;
constexpr int32_t REKENMODULE_PER_DOORSNEDE = 3;
constexpr int32_t REKENMODULE_BRAND_INTLIG = 2;
constexpr int32_t BELCOMBTYPE_INTLIG = 2;
constexpr int32_t BELCOMBTYPE_BRAND = 6;
constexpr int16_t PRF_KOKER_KLASSE_4 = 11;

// The axis number (1 Y, 2 Z) of the strong axis of the profile as it is placed.
int32_t SterkeAs(const STR_PROFIEL_GEG& P) { return P.rich == 0 || P.rich == 2 ? 1 : 2; }

// Keeps the value of larger magnitude.
void GrootsteGrootte(float& oud, float nieuw) {
    // The sign survives, only the magnitudes are compared: -5 stays against 3, and is replaced by
    // 5 because a tie takes the new value. Used on the results it builds an envelope over the
    // sections, which needs the record cleared beforehand.
    if (std::fabs(nieuw) >= std::fabs(oud)) oud = nieuw;
}

// Handles the two sides of the bottom plate for one section and merges the outcome into RES. The
// envelopes are kept separately, so the largest arm, spread and stress on a side may stem from
// different sections.
void OnderplaatSpanningen(const STR_PROFIEL_GEG& P, const float q[2], const float arm[2], const float spreiding[2],
                          float tOnder, STR_RESULTATEN* RES, int16_t* nuc, STR_UNITY_CHECK** UC) {
    for (int j = 0; j < 2; ++j) {
        // Downward loads are negative. An upward load above 0.01 only yields a warning, and a load
        // within 0.01 of zero counts as none; both leave the results of that side untouched.
        if (q[j] > 0.01f) {
            KRSTL_Next_Warning(nuc, UC, 0, 0.0f, stl62::NORM_GEINTEGREERDE_LIGGERS, ART_OPWAARTS, 0,
                               MLD_OPWAARTSE_BELASTING);
            continue;
        }
        if (q[j] >= -0.01f) continue;
        float sigmaPlaat = 0.0f;
        switch (P.type) {
            case 18:
            case 19:
            case 20:
            case 50:
            case 52: sigmaPlaat = KRSTL_IntLig_BepaalSigmaInOnderflens_overig(q[j], arm[j], tOnder); break;
            default: KRSTL_WaarschuwingBuitenUnitTest("Unknown section type", __FILE__, __LINE__);
        }
        GrootsteGrootte(RES->ArmLastOnderplaat[j], arm[j]);
        GrootsteGrootte(RES->SpreidingPuntlastOnderplaat[j], spreiding[j]);
        GrootsteGrootte(RES->sigma_y_onderplaat[j], sigmaPlaat);
        // Type 19 is also checked on the flange of the profile itself. The call receives the loads
        // and arms of both sides, with j choosing the side whose force, arm and stress are
        // returned.
        if (P.type == 19) {
            float Fd = 0.0f, armFlens = 0.0f, sigmaFlens = 0.0f;
            KRSTL_IntLig_BepaalSigmaInOnderflens_SFB(q[0], arm[0], q[1], arm[1], P.bpr, P.tf, P.tw, P.r, j, &Fd,
                                                     &armFlens, &sigmaFlens);
            RES->q_max_Onderflens[j] = Fd;
            GrootsteGrootte(RES->ArmLastOnderflens[j], armFlens);
            GrootsteGrootte(RES->SpreidingPuntlastOnderflens[j], spreiding[j]);
            GrootsteGrootte(RES->sigma_y_onderflens[j], sigmaFlens);
        }
    }
}

}  // namespace

// Decides whether support moments take part, and wipes them if not. They count only in a
// first-order calculation with bending about some axis and a positive compression capacity. On the
// early return the flag keeps its value, which is why EN3_P11_6 clears it at the start.
void EN3_P11_6_Bep_SteunmomentenActief(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG,
                                       STR_INVOER_GEG* IG, STR_KRACHTEN* KR, STR_BELASTINGSOORT* BEL,
                                       STR_RESULTATEN* RES, int16_t S, int16_t P) {
    if (!IG || !KR || !BEL || IG->eRekenModule == REKENMODULE_PER_DOORSNEDE) return;
    const bool buiging = BEL->buiging[0] || BEL->buiging[1];
    // The capacity comes last so that it is only computed when the two cheap conditions hold. S is
    // 0-based and the capacity function takes the 1-based section, hence S + 1.
    const bool actief = IG->rekenmodel == REKENMODEL_EERSTE_ORDE && buiging &&
                        EN3_P11_6_2_4_DrukCap(PG, PG4, MG, IG, RES, static_cast<int16_t>(S + 1)) > 0.0f;
    KR->IsSteunmomentenActief = actief ? 1 : 0;
    if (actief || !KRSTL_GeldigeIndex(PG, P)) return;
    // Only the strong axis is cleared, at both member ends; the moments about the other axis
    // remain. The axis number is 1-based and the arrays are 0-based: rich = 0 gives axis 1 and
    // index 0.
    const int a = SterkeAs(PG[P]);
    KR->mst[0][a - 1] = 0.0f;
    KR->mst[1][a - 1] = 0.0f;
    BEL->steun[a - 1] = 0;
}

void EN3_P11_6_IntLig_Onderflensbelasting(STR_PROFIEL_GEG* PG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                          STR_BELASTINGSOORT* BEL, STR_RESULTATEN* RES, int16_t* nuc,
                                          STR_UNITY_CHECK** UC, int16_t P) {
    if (!IG || !KR || !BEL || !RES) return;
    // 1. A second-order calculation buckles about the strong axis over the system length.
    if (KRSTL_GeldigeIndex(PG, P) && IG->rekenmodel == REKENMODEL_TWEEDE_ORDE) {
        const int a = SterkeAs(PG[P]);
        KR->lknik[a - 1] = KR->lschema[0];
        KR->lk_keuze[a - 1] = 3;
    }
    // 2. The compressive normal force of the stability checks.
    RES->ncsd = KRSTL_Bep_Ncsd_Stab(IG, KR, BEL);

    // 3. The slab loads on the bottom plates of integrated beams.
    const int n = KRSTL_Begrensd(IG->DG.get(), IG->nDrsn);
    // s is 1-based for the index lookup, while the load function below takes s - 1. The profile is
    // looked up again per section, because a section may have another profile than P; sections
    // without an integrated profile are passed over.
    for (int16_t s = 1; s <= n; ++s) {
        int16_t iProf = 0;
        KRSTL_GetProfMatIndices(IG, s, &iProf, nullptr, nullptr, 1);
        if (!KRSTL_GeldigeIndex(PG, iProf) || !KRPRF_IsProfKenmerk_GeintegreerdProfiel(PG[iProf].type)) continue;
        const STR_PROFIEL_GEG& prof = PG[iProf];
        const float bBoven = static_cast<float>(KRPRF_Intlig_Breedte_Bovenplaat(prof.naam));
        const float bOnder = static_cast<float>(KRPRF_Intlig_Breedte_Onderplaat(prof.naam));
        const float tOnder = static_cast<float>(KRPRF_Intlig_Dikte_Onderplaat(prof.naam));
        const float breedte = KRSTL_IntLig_BepaalRekenOplegBreedte(prof.type, bBoven, bOnder);
        RES->RekenOplegBreedte = breedte;
        // The factor allows one percent below the default bearing width before warning. With a
        // default of 50 the threshold is 49.5, so 49.6 passes and 49.4 gives the warning.
        if (0.99f * KRSTL_IntLig_DefaultOplegBreedte() > breedte)
            KRSTL_Next_Warning(nuc, UC, 0, 0.0f, stl62::NORM_GEINTEGREERDE_LIGGERS, ART_OPLEGBREEDTE, 0,
                               MLD_OPLEGBREEDTE);
        // Declared inside the loop so that the values of one section cannot leak into the next.
        float q[2] = {}, e1[2] = {}, e2Basis[2] = {}, e2Schot[2] = {}, arm[2] = {}, spreiding[2] = {};
        KRSTL_IntLig_BepBelastingOnderflens(PG, iProf, static_cast<int16_t>(s - 1), KR, breedte, q, e1, e2Basis,
                                            e2Schot, arm, spreiding);
        for (int j = 0; j < 2; ++j) {
            // Downward loads are negative, so the governing load is the smallest value: -12
            // replaces -8, and an upward load does not replace a stored zero.
            if (q[j] < RES->q_max_Onderplaat[j]) RES->q_max_Onderplaat[j] = q[j];
            RES->e1_zijde[j] = e1[j];
            RES->e2_zijde_basis[j] = e2Basis[j];
            RES->e2_zijde_schot[j] = e2Schot[j];
        }
        OnderplaatSpanningen(prof, q, arm, spreiding, tOnder, RES, nuc, UC);
    }
}

void EN3_P11_6_IntLig_BrandCapaciteiten(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG,
                                        STR_INVOER_GEG* IG, STR_KRACHTEN* KR, STR_RESULTATEN* RES) {
    if (!IG || !RES || !RES->pBrandIntLig) return;
    const float NRud = RES->pBrandIntLig->TypeDrsn[0].VlakkenBrand_IntLig_Profiel[9].Brand.fNRud;
    // Capacities are computed when no usable value is stored yet. With isOntwerpOpStaafdiameter
    // equal to 1 they are computed again even if there is one.
    if (NRud > 0.01f && IG->isOntwerpOpStaafdiameter != 1) return;
    int16_t S = 0;
    // Section number 0 is passed to obtain the index S, as in the driver. S is 0-based, so the
    // capacity functions get S + 1.
    KRSTL_GetProfMatIndices(IG, 0, nullptr, nullptr, &S, 1);
    const int16_t s = static_cast<int16_t>(S + 1);
    // Runs over both axes, 1 for Y and 2 for Z. The return values are dropped; the calls are made
    // for what they leave in the records passed to them.
    for (int32_t r = 1; r <= 2; ++r) {
        EN3_P11_6_2_5_MomCap(PG, PG4, MG, IG, s, 1, KR, RES, r);
        EN3_P11_6_2_6_DwkCap(PG, PG4, MG, IG, RES, s, r);
    }
}

// The records are working storage as well as input: the steps may fill partial factors in MG, drop
// support moments in KR and BEL, and reset RES. A caller that needs the original values must keep
// its own copy.
KR_CAPI void EN3_P11_6(const STR_STL_ALGEMEEN* SA, const STR_BASIS_GEG* BG, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                       STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR, STR_BELASTINGSOORT* BEL,
                       STR_RESULTATEN* RES, int16_t* nuc, STR_UNITY_CHECK** UC) {
    KrGuardVoid([&] {
        // 1. and 2.
        if (KR) KR->IsSteunmomentenActief = 0;
        // The support-moment flag is cleared before this test, so it is reset even when a missing
        // record ends the call here. PG and MG are not part of the test; they are checked where
        // they are first needed.
        if (!SA || !IG || !KR || !BEL || !RES || !nuc || !UC) return;
        int16_t P = 0, M = 0, S = 0;
        KRSTL_GetProfMatIndices(IG, 0, &P, &M, &S, 1);

        // 3. Partial factors of the materials that are not set yet.
        const STR_DOORSN_STAALSTAAF* DG = IG->DG;
        const int nDrsn = KRSTL_Begrensd(DG, IG->nDrsn);
        for (int16_t i = 0; MG && i < nDrsn; ++i) {
            // Rows without a positive member number are not in use and are skipped.
            if (DG[i].iStaafVolgNr <= 0) continue;
            int16_t m = 0;
            KRSTL_GetProfMatIndices(IG, static_cast<int16_t>(i + 1), nullptr, &m, nullptr, 1);
            if (!KRSTL_GeldigeIndex(MG, m)) continue;
            // Gamma_M0 alone decides for the three factors: if it is set, the other two are left
            // as they are. A material shared by several sections is thus normally filled at the
            // first one and skipped afterwards.
            if (MG[m].Gamma_M0 < 0.001f) NA3_P11_6_1_h1(&MG[m].Gamma_M0, &MG[m].Gamma_M1, &MG[m].Gamma_M2);
        }

        // 4. The results start cleared, but for the distribution factors that the caller set.
        float eta[2][2];
        // The distribution factors are input stored in a result record. They must be copied out
        // before the reset and put back after it, or the reset would lose them.
        std::memcpy(eta, RES->eta, sizeof eta);
        KRSTL_Init_Res(RES);
        std::memcpy(RES->eta, eta, sizeof eta);

        // 5. and 6. Integrated-beam forces, the classes of all sections.
        KRSTL_IntLig_Beperking_3D_Krachten(SA, PG, IG, KR, BEL, nuc, UC);
        // Comes after the limiting of the 3D forces, so that the classes rest on the forces that
        // are actually checked, and before the class 4 test below, which reads ePG_Klasse.
        KRSTL_Bep_DoorsnedeKlasse_Gehele_Staaf(SA, PG, PG4, MG, IG, KR, nuc, UC);
        // The profile index is tested only now, so with an invalid P the classification of the
        // sections has still been run, but no checks follow.
        if (!KRSTL_GeldigeIndex(PG, P)) return;
        const int16_t type = PG[P].type;

        // 7. A hollow section of type 11 in class 4.
        if (type == PRF_KOKER_KLASSE_4 && S < KRSTL_Begrensd(IG->DG.get(), IG->nDrsn) &&
            IG->DG[S].ePG_Klasse == DRSN_PLOOIGEVOELIG)
            KRSTL_Next_Warning(nuc, UC, 0, 0.0f, NORM_EN1993_1_1, ART_KLASSE_4, 0, MLD_KOKER_KLASSE_4);

        // 8. and 9.
        EN3_P11_6_Bep_SteunmomentenActief(PG, PG4, MG, IG, KR, BEL, RES, S, P);
        // Must follow the support-moment step, because the normal force for stability is derived
        // from KR and BEL after that step may have cleared moments. A calculation per
        // cross-section has no member data to prepare and skips it.
        if (IG->eRekenModule != REKENMODULE_PER_DOORSNEDE)
            EN3_P11_6_IntLig_Onderflensbelasting(PG, IG, KR, BEL, RES, nuc, UC, P);

        // 10. The procedure.
        if (KRPRF_IsProfKenmerk_GeintegreerdProfiel(type) && IG->belcombtype == BELCOMBTYPE_INTLIG)
            EN3_P11_6_IntLig_Toetsing(SA, BG, PG, PG4, MG, IG, KR, BEL, RES, nuc, UC, type);
        else
            EN3_P11_6_Fundamenteel_SterkteEnStabiliteitsToetsing(SA, BG, PG, PG4, MG, IG, KR, BEL, RES, nuc, UC, type,
                                                                 P);

        // 11. The fire intermediate results of integrated beams.
        if (IG->belcombtype == BELCOMBTYPE_BRAND && IG->eRekenModule == REKENMODULE_BRAND_INTLIG && RES->pBrandIntLig)
            EN3_P11_6_IntLig_BrandCapaciteiten(PG, PG4, MG, IG, KR, RES);
    });
}
