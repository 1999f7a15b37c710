// Which profile, material and section apply at a section of a member, in the form that the
// routines reading many sections inline: the member's arrays are resolved once per question.
#pragma once

#include <cstdint>

#include "StlGeldig.h"
#include "StlProfMat.h"
#include "StlStaafOverzicht.h"
#include "StlTypen.h"
#include "Stlintlig.h"

// The buffers a host hands to the library: pointers and counts only; the host owns them.
struct KRSTL_Buffers {
    STR_PROFIEL_GEG* prof = nullptr;       // ordinary combinations
    int16_t nProf = 0;
    STR_PROFIEL_GEG* profBrand = nullptr;  // the fire combination (type 6)
    int16_t nProfBrand = 0;
    int32_t combinatieType = 0;
    STR_MATERIAAL_GEG* mat = nullptr;
    int16_t nMat = 0;
};
extern KRSTL_Buffers g_stlBuffers;

// The tables follow from the two handles and counts of the record, the addresses of the handles
// and the sizes of their blocks alone: those of the record asked for last are kept while none of
// these has changed.
struct KRSTL_LaatsteStaafTabellen {
    const STR_INVOER_GEG* IG = nullptr;
    uint32_t sg = 0, dg = 0;
    int16_t nstvn = 0, nDrsn = 0;
    uint64_t blokken = 0, adressen = 0;
    KRSTL_StaafTabellen t;
};
extern KRSTL_LaatsteStaafTabellen g_stlLaatsteTabellen;
// The tables of IG read anew, and kept as the last ones.
const KRSTL_StaafTabellen& KRSTL_Lees_StaafTabellen(const STR_INVOER_GEG* IG);

inline KRSTL_StaafTabellen KRSTL_Bep_StaafTabellen(const STR_INVOER_GEG* IG) {
    if (!IG) return KRSTL_StaafTabellen{};
    const KRSTL_LaatsteStaafTabellen& l = g_stlLaatsteTabellen;
    if (l.IG == IG && l.sg == IG->SG.handle && l.dg == IG->DG.handle && l.nstvn == IG->nstvn &&
        l.nDrsn == IG->nDrsn && l.blokken == krlib::gBlockChanges && l.adressen == win32::gAddressSlots.changes)
        return l.t;
    return KRSTL_Lees_StaafTabellen(IG);
}

inline int16_t KRSTL_MtgDrsnKlassePerProfiel(const STR_INVOER_GEG* IG, const KRSTL_StaafTabellen& t, int16_t iProf,
                                             int32_t verlopend, int32_t zonderSchot) {
    if (!IG) return 0;
    if (IG->eRekenModule == 3) return iProf;
    const STR_STAVEN_GEG* SG = t.SG;
    const STR_DOORSN_STAALSTAAF* DG = t.DG;
    if (!SG || !DG) return 0;
    const int16_t nStaven = t.nStaven;
    const int16_t nDrsn = t.nDrsn;
    int16_t keuze = 0;
    int32_t klasse = DRSN_ONBEPAALD;
    float referentie = 99999.0f;
    for (int16_t k = 0; k < nStaven; ++k) {
        const STR_STAVEN_GEG& s = SG[k];
        if (s.iProf != iProf + 1 && !(verlopend && s.iProfIsVerlopend)) continue;
        for (int16_t d = s.iStartSnede; d <= s.iEindeSnede; ++d) {
            if (d < 0 || d >= nDrsn) continue;
            if (!zonderSchot && KRSTL_IntLig_IsSchotAanwezigInDezeDoorsnede(IG, d)) continue;
            const STR_DOORSN_STAALSTAAF& ds = DG[d];
            if (ds.ePG_Klasse >= DRSN_KLASSE_1 && ds.ePG_Klasse <= DRSN_KLASSE_3) {
                if (ds.ePG_Klasse > klasse) {
                    keuze = d;
                    klasse = ds.ePG_Klasse;
                    referentie = ds.fMG_fyd;
                }
            } else if (ds.ePG_Klasse == DRSN_PLOOIGEVOELIG && ds.fMG_sigma_plooi < referentie) {
                keuze = d;
                klasse = ds.ePG_Klasse;
                referentie = ds.fMG_sigma_plooi;
            }
        }
    }
    return keuze;
}

inline int16_t KRSTL_ProfMatIndices(const STR_INVOER_GEG* IG, const KRSTL_StaafTabellen& t, int16_t iDrsn,
                                    int16_t* iProf, int16_t* iMat, int16_t* iDrsnUit, int32_t zonderSchot) {
    int16_t prof = 0, mat = 0, drsn = 0;
    const auto schrijf = [&](int16_t result) {
        if (iProf) *iProf = prof;
        if (iMat) *iMat = mat;
        if (iDrsnUit) *iDrsnUit = drsn;
        return result;
    };
    const STR_STAVEN_GEG* SG = t.SG;
    const STR_DOORSN_STAALSTAAF* DG = t.DG;
    if (!SG || !DG || IG->nstvn == 0) return schrijf(0);
    const int16_t nStaven = t.nStaven;

    if (iDrsn == 0) {
        // Without the bulkheads the answer follows from the member's arrays alone: inside the
        // member check of IG it is found once.
        KRSTL_StaafOverzicht& o = g_stlStaafOverzicht;
        const bool overzicht = zonderSchot && o.IG == IG && o.tijdelijk == 0;
        if (overzicht && o.maatgevend && o.SG == SG && o.DG == DG && o.nStaven == nStaven && o.nDrsn == t.nDrsn &&
            o.nstvn == IG->nstvn && o.rekenModule == IG->eRekenModule) {
            prof = o.prof;
            mat = o.mat;
            drsn = o.drsn;
            return schrijf(drsn);
        }
        int16_t k = 0;
        if (IG->eRekenModule == 3)
            for (int16_t j = 0; j < nStaven; ++j)
                if (SG[j].iProf > 0) {
                    k = j;
                    break;
                }
        prof = static_cast<int16_t>(SG[k].iProfMin - 1);
        mat = static_cast<int16_t>(SG[k].iMatMin - 1);
        drsn = KRSTL_MtgDrsnKlassePerProfiel(IG, t, prof, 1, zonderSchot);
        if (overzicht) {
            o.maatgevend = true;
            o.SG = SG;
            o.DG = DG;
            o.nStaven = nStaven;
            o.nDrsn = t.nDrsn;
            o.nstvn = IG->nstvn;
            o.rekenModule = IG->eRekenModule;
            o.prof = prof;
            o.mat = mat;
            o.drsn = drsn;
        }
        return schrijf(drsn);
    }

    drsn = static_cast<int16_t>(iDrsn - 1);
    if (drsn < 0 || drsn >= t.nDrsn) return schrijf(0);  // no such section
    const int16_t k = static_cast<int16_t>(DG[drsn].iStaafVolgNr - 1);
    if (k < 0 || k >= nStaven) return schrijf(0);
    prof = static_cast<int16_t>(SG[k].iProf - 1);
    mat = static_cast<int16_t>(SG[k].iMat - 1);
    // A Dividared section in a bulkhead zone takes the bulkhead profile of its half.
    const STR_PROFIEL_GEG* buffer = g_stlBuffers.prof;
    if (buffer && prof >= 0 && prof < g_stlBuffers.nProf && buffer[prof].type == 50 &&
        KRSTL_IntLig_IsSchotAanwezigInDezeDoorsnede(IG, drsn)) {
        const int16_t schot = IG->KP_SchotProfNr[DG[drsn].xPos < IG->lsys / 2.0f ? 0 : 1];
        if (schot >= 0) prof = schot;
    }
    return schrijf(drsn);
}
