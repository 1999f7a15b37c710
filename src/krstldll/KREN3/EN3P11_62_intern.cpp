/*
 * Gathers everything that applies at one section of a steel member into a Snede, and supplies the
 * small shared steps of the section checks around it. Lees serves a given section and
 * LeesMaatgevend the governing one; both resolve the indices first and let Vul validate them and
 * set the pointers. A caller has to test ok before it follows those pointers. The section's number
 * and position then travel through Toets and Melding into the unity-check list, while Brand
 * decides which codes the entries carry.
 */
#include "EN3P11_62_intern.h"

#include "EN3P11_62.h"
#include "EN3P15_5.h"
#include "NA3.h"
#include "StlCapaciteit.h"
#include "StlDrsnKlasse.h"
#include "StlGeldig.h"
#include "StlProfMatIndices.h"
#include "plat_krprf.h"
#include "stlbrand.h"

namespace stl62 {

namespace {

// Two section numbers come in: nr (1-based) gives position and forces, iDrsn (0-based) gives class
// and strengths, and they may differ. A failed range test returns with ok still false.
inline Snede Vul(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG,
                 const KRSTL_StaafTabellen& t, STR_KRACHTEN* KR, int16_t nr, int16_t iProf, int16_t iMat,
                 int16_t iDrsn) {
    Snede sn;
    STR_DOORSN_STAALSTAAF* DG = t.DG;
    const int nDrsn = t.nDrsnBegrensd;
    if (nr < 1 || nr > nDrsn || iDrsn < 0 || iDrsn >= nDrsn) return sn;
    if (!KRSTL_GeldigeIndex(PG, iProf) || !KRSTL_GeldigeIndex(MG, iMat)) return sn;
    sn.s = nr;
    sn.d = static_cast<int16_t>(nr - 1);
    sn.iProf = iProf;
    sn.iMat = iMat;
    sn.iDrsn = iDrsn;
    sn.P = &PG[iProf];
    // Falling back to the gross profile keeps P4 usable without a null test; A_eff then simply
    // equals A.
    sn.P4 = KRSTL_GeldigeIndex(PG4, iProf) ? &PG4[iProf] : sn.P;
    sn.M = &MG[iMat];
    sn.D = &DG[iDrsn];
    sn.x = DG[sn.d].xPos;
    // Without KR the section is still valid and K stays null. With KR, a force array too short for
    // this section leaves ok false, although the other pointers are already set.
    if (KR) {
        if (sn.d >= KRSTL_Begrensd(KR->KR_D, IG->nDrsn)) return sn;
        sn.K = &KR->KR_D[sn.d];
    }
    sn.ok = true;
    return sn;
}

}  // namespace

Snede Lees(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
           int16_t s) {
    // Zero must not get through here, because index 0 asks the lookup for the governing section
    // instead of a numbered one.
    if (!IG || s < 1) return Snede{};
    // the arrays resolved once for the indices and the section
    const KRSTL_StaafTabellen t = KRSTL_Bep_StaafTabellen(IG);
    int16_t iProf = 0, iMat = 0, iDrsn = 0;
    KRSTL_ProfMatIndices(IG, t, s, &iProf, &iMat, &iDrsn, 1);
    Snede sn = Vul(PG, PG4, MG, IG, t, KR, s, iProf, iMat, iDrsn);
    // A section of a higher class of its own than its member's (during the section checks).
    if (KRSTL_EigenKlasseSnede* eigen = sn.ok ? KRSTL_EigenKlasse(IG, iDrsn) : nullptr) {
        // From here D points into the section's own class record and no longer into the DG array,
        // while iDrsn keeps the array index.
        sn.D = &eigen->d;
        if (eigen->metP4) sn.P4 = &eigen->p4;
    }
    return sn;
}

Snede LeesMaatgevend(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG,
                     STR_KRACHTEN* KR) {
    if (!IG) return Snede{};
    const KRSTL_StaafTabellen t = KRSTL_Bep_StaafTabellen(IG);
    int16_t iProf = 0, iMat = 0, iDrsn = 0;
    KRSTL_ProfMatIndices(IG, t, 0, &iProf, &iMat, &iDrsn, 1);
    // The governing index serves as the section number too, so position, forces and class come
    // from one section: iDrsn 4 gives s = 5 and d = 4.
    return Vul(PG, PG4, MG, IG, t, KR, static_cast<int16_t>(iDrsn + 1), iProf, iMat, iDrsn);
}

float N0(const STR_PROFIEL_GEG* P) { return KRSTL_NGrensWaarde(P->a); }
float V0(const STR_PROFIEL_GEG* P) { return KRSTL_VGrensWaarde(P->a / 2.0f); }
float M0(const STR_PROFIEL_GEG* P, int32_t richting) { return KRSTL_MGrensWaarde(P->w[richting == 2 ? 1 : 0]); }
float T0(const STR_PROFIEL_GEG* P) { return KRSTL_MGrensWaarde(P->wxwrel); }

bool IVormig(int16_t type) { return KRPRF_IsProfKenmerk_I_Vormig(type) != 0; }
bool IDubbelSymmetrisch(int16_t type) { return IVormig(type) && KRPRF_IsProfKenmerk_DubbelSymmetrisch(type) != 0; }
bool Geintegreerd(int16_t type) { return KRPRF_IsProfKenmerk_GeintegreerdProfiel(type) != 0; }
bool Raat(int16_t type) { return KRPRF_IsProfKenmerk_RaatProfiel(type) != 0; }
bool Kenmerk(int16_t type, int32_t kenmerk) { return KRPRF_IsProfKenmerk(type, kenmerk) != 0; }

bool Brand(const STR_INVOER_GEG* IG) { return KRSTL_IsBrandBerekeningActief(IG) != 0; }

int16_t Soort(const STR_INVOER_GEG* IG, int16_t d) {
    const int16_t k = KRSTL_GetDrsnTypeOpDoorsnede(IG, d);
    // An unknown kind becomes 0, not the nearest bound: 3 gives 0, not 2.
    return k >= 0 && k <= 2 ? k : 0;
}

int32_t Toets(int16_t* nuc, STR_UNITY_CHECK** UC, const STR_INVOER_GEG* IG, const Snede& sn, int32_t norm,
              int32_t artikel, int32_t formule, int32_t ntusres, float v1, float v2, float v3, float uc,
              int32_t richting, float Ed, float Rd) {
    return KRSTL_Next_Toetsing(nuc, UC, sn.s, sn.x, -1.0f, -1.0f, norm, artikel, formule, 0.0f, ntusres, v1, v2, v3,
                               uc, richting, static_cast<uint8_t>(IG->isSchotOntwerpBezig), Ed, Rd);
}

int32_t Melding(int16_t* nuc, STR_UNITY_CHECK** UC, const Snede& sn, int32_t norm, int32_t artikel, int32_t formule,
                int32_t melding) {
    return KRSTL_Next_Warning(nuc, UC, sn.s, sn.x, norm, artikel, formule, melding);
}

void CodesVonMises(const STR_INVOER_GEG* IG, int32_t& norm, int32_t& artikel, int32_t& formule) {
    // Because this goes through CodesLineair, a von Mises entry and a linear entry carry the same
    // codes in fire.
    CodesLineair(IG, ART_6_2_1, FRM_6_1, norm, artikel, formule);
}

void CodesLineair(const STR_INVOER_GEG* IG, int32_t artikel, int32_t formuleKoud, int32_t& norm, int32_t& art,
                  int32_t& formule) {
    if (Brand(IG)) {
        norm = NORM_EN1993_1_2;
        art = ART_BRAND;
        formule = FRM_BRAND;
    } else {
        norm = NORM_EN1993_1_1;
        art = artikel;
        formule = formuleKoud;
    }
}

bool KlasseVierDwarskrachtApart(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG,
                                STR_RESULTATEN* RES, const Snede& sn, int16_t s) {
    if (!sn.ok || !sn.K || Brand(IG) || !KRSTL_IsEffectieveDoorsnede(*sn.P, sn.P4, sn.Klasse())) return false;
    for (int32_t r = 1; r <= 2; ++r) {
        const float VEd = std::fabs(V(sn.K, r));
        // The capacity is only computed once the shear exceeds the threshold V0. With a capacity
        // of 400000 N, a shear of 200000 N passes here and 201000 N goes on to the shear-buckling
        // test.
        if (VEd <= V0(sn.P) || VEd <= 0.5f * EN3_P11_6_2_6_DwkCap(PG, PG4, MG, IG, RES, s, r)) continue;
        STR_AFSCHUIFPLOOI ap;
        // The buckling routines number the directions the other way round, hence 3 - r: direction
        // 1 is passed as 2 and 2 as 1. Both calls must succeed; one direction that fails makes the
        // whole answer false.
        if (EN3_P15_5_1_h2(0, PG, PG4, MG, IG, s, -1.0f, 3 - r, 0) == 1 &&
            EN3_P15_5_Afschuifplooi(*sn.P, sn.Fyd(), NA3_P15_5_1_h2_eta(sn.M->staalsoort), sn.Gamma(), sn.Gamma(),
                                    0.0f, 0.0f, 0.0f, 3 - r, &ap))
            continue;
        return false;
    }
    return true;
}

}  // namespace stl62
