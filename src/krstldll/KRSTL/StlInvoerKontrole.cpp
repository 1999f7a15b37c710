/*
 * Tests the input of one member check in four passes and stops at the first fault, so the caller
 * gets one code even when several things are wrong. The order decides which one: materials,
 * lengths, profiles, directions. Members in SG lead to their material or profile through 1-based
 * numbers, which are lowered by one and tested before they index MG or PG. Nothing is written to
 * the input.
 */
#include "StlInvoerKontrole.h"

#include "StlGeldig.h"
#include "StlTypen.h"
#include "Stlintlig.h"
#include "kr_guard.h"
#include "plat_krprf.h"

namespace {

constexpr int16_t PRF_DIVIDARED = 50;
constexpr int32_t KENMERK_STAALTOETSING = 20;  // profile type allowed in the steel checks

// The profile of a member (1-based number), or null when the number does not lead to one.
const STR_PROFIEL_GEG* Profiel(const STR_PROFIEL_GEG* PG, int16_t iProf) {
    // The subtraction is done in int, so number 0 becomes index -1 and meets the index test before
    // PG is read.
    return KRSTL_GeldigeIndex(PG, iProf - 1) ? &PG[iProf - 1] : nullptr;
}

// The first error of a profile, 0 when it passes.
int32_t ToetsProfiel(const STR_PROFIEL_GEG& p, const STR_INVOER_GEG* IG) {
    if (p.geladen == 0) return INVOER_PROFIEL_NIET_GELADEN;
    // Calling module 3 may pass any default class; for the others 0 or 5 ends here.
    if (IG->eRekenModule != 3 && (p.default_klasse < 1 || p.default_klasse > 4)) return INVOER_KLASSE;
    if (!KRPRF_IsProfKenmerk(p.type, KENMERK_STAALTOETSING)) return INVOER_PROFIELTYPE;
    if (p.h < 1.0f) return INVOER_HOOGTE;
    if (p.b < 1.0f) return INVOER_BREEDTE;
    // Tubes, bars and strips carry no separate web and flange thicknesses.
    if (p.type != 2 && p.type != 13 && p.type != 14 && p.type != 15) {
        if (p.tw < 1.0f) return INVOER_LIJFDIKTE;
        if (p.type == PRF_DIVIDARED) {
            const STRUCTPROFIELEXTRA_KP_DIVIDARED* d = KRSTL_Dividared_GetSafeDataPointer(&p);
            // The plate thicknesses come from the extra record, so tf, to and tu play no part; a
            // missing record or a dtw below 1 also counts as a flange error.
            if (!d || d->dtw < 1.0 || d->dto < 1.0 || d->dtu < 1.0) return INVOER_FLENSDIKTE;
        } else if (p.type != 11 && p.tf + p.to + p.tu < 1.0f) {
            // Flange and plates are tested as a sum: tf 0, to 0 and tu 15 give 15 and pass, three
            // zeros do not.
            return INVOER_FLENSDIKTE;
        }
    }
    if (p.a < 1.0f) return INVOER_OPPERVLAKTE;
    // These profiles leave before the section properties are tested, so zero moduli are no error
    // for them.
    if (KRPRF_IsProfielMetCapaciteitenTabel(p.type)) {
        if (!KRPRF_IsDeltabeamProfiel(p.type)) return INVOER_OK;
        const STR_EXTRA_PROFIEL_GEG* extra = p.pExtra_PG;
        const STRUCTPROFIELEXTRA_DELTABEAM* db = extra ? extra->pDeltaBeam : nullptr;
        // Written as "not above zero" so that a NaN capacity is refused too.
        if (!db || !(db->MRd_u > 0.0) || !(db->MRd_o > 0.0) || !(db->VRd > 0.0)) return INVOER_DELTABEAM_CAPACITEIT;
        return INVOER_OK;
    }
    for (int as = 0; as < 2; ++as) {
        if (p.i[as] < 1.0) return INVOER_TRAAGHEIDSMOMENT;
        if (p.w[as] < 1.0f) return INVOER_WEERSTANDSMOMENT;
        if (p.wn[as] < 1.0f) return INVOER_WEERSTANDSMOMENT_NEG;
        if (p.wpl[as] < 1.0f) return INVOER_PLASTISCH_WEERSTANDSMOMENT;
    }
    return INVOER_OK;
}

}  // namespace

KR_CAPI int32_t KRSTL_InvoerKontrole(const STR_STL_ALGEMEEN*, const STR_PROFIEL_GEG* PG, const STR_PROFIEL_GEG*,
                                     const STR_MATERIAAL_GEG* MG, const STR_INVOER_GEG* IG, const STR_KRACHTEN* KR) {
    return KrGuard(static_cast<int32_t>(INVOER_PROFIEL_NIET_GELADEN), [&]() -> int32_t {
        if (!IG) return INVOER_PROFIEL_NIET_GELADEN;
        const STR_STAVEN_GEG* SG = IG->SG;
        const int nStaven = KRSTL_Begrensd(SG, IG->nstvn);

        // 1. Materials.
        for (int k = 0; k < nStaven; ++k) {
            if (SG[k].iMat < 1) continue;
            if (!KRSTL_GeldigeIndex(MG, SG[k].iMat - 1)) return INVOER_VLOEIGRENS;  // no such material
            const STR_MATERIAAL_GEG& m = MG[SG[k].iMat - 1];
            if (m.fyd_kwaliteit < 1.0f) return INVOER_VLOEIGRENS;
            if (m.e_modulus < 1.0f) return INVOER_E_MODULUS;
        }

        // 2. System and buckling lengths; a Deltabeam takes no buckling length.
        const STR_PROFIEL_GEG* eerste = nStaven > 0 ? Profiel(PG, SG[0].iProf) : nullptr;
        // The first member's profile alone decides this for the whole selection.
        const bool deltabeam = eerste && KRPRF_IsDeltabeamProfiel(eerste->type);
        for (int as = 0; as < 2; ++as) {
            // Per axis the system length goes first: with both lengths 0 the result is 21, not 22.
            // A null KR also gives 21.
            if (!KR || KR->lschema[as] < 1.0f) return INVOER_SYSTEEMLENGTE;
            if (KR->lknik[as] < 9.9f && !deltabeam) return INVOER_KNIKLENGTE;
        }

        // 3. Profiles.
        for (int k = 0; k < nStaven; ++k) {
            if (SG[k].iProf < 1) continue;
            const STR_PROFIEL_GEG* p = Profiel(PG, SG[k].iProf);
            if (!p) return INVOER_PROFIEL_NIET_GELADEN;
            if (const int32_t fout = ToetsProfiel(*p, IG)) return fout;
        }

        // 4. Every member has a direction, -1 (reversed) or +1.
        for (int k = 0; k < nStaven; ++k)
            if (SG[k].iRiStaaf == 0) return INVOER_RICHTING_STAAF;
        return INVOER_OK;
    });
}
