/*
 * Fills the profile library's shared buffers with calculated section and material data and copies
 * them into the member record. ProcesStaalProfiel_VulBuffers does this for combination type 1 and
 * then 6: it selects the type, allocates what is missing and hands over to
 * ProcesStaalProfiel_VulCombinatieType. That calculates the profiles group by group, converts the
 * materials, adds Dividared variants and makes the copy. The profile buffer calls work on the
 * selected combination type, so the selection must come before them. The two release functions at
 * the end undo the allocations.
 */
#include "ProcesStaalProfielAfhandeling.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "KrConAntwoorden.h"
#include "KrConRekModel.h"
#include "ProcesStaal.h"
#include "ProcesStaalLijsten.h"
#include "ProcesStaalMateriaal.h"
#include "ProcesStaalModelVragen.h"
#include "ProcesStaalSneden.h"
#include "ProcesStaalWaarden.h"
#include "ProfielKeuzeRecord.h"
#include "QnWinServices.h"
#include "RekRecords.h"
#include "RekSelectie.h"
#include "StlAlloc.h"
#include "StlCapaciteit.h"
#include "StlProfMat.h"
#include "krmbx.h"
#include "plat_krlib.h"
#include "plat_krprf.h"

namespace {

const ProfielKeuzeRecord* ModuleProfiel(int i) {
    const KrGlobalArray* l = StaalModule_Profielen();
    // Bounded by the list's own count as well as by the module's number of profiles; the lower of
    // the two wins.
    if (!l || !l->data || i < 0 || i >= l->count || i >= StaalModule_AantalProfielen()) return nullptr;
    return static_cast<const ProfielKeuzeRecord*>(l->data) + i;
}

const MateriaalKeuzeRecord* ModuleMateriaal(int i) {
    const KrGlobalArray* l = StaalModule_Materialen();
    // Callers pass a material number minus 1, so a number of 0 arrives as -1 and gives null.
    if (!l || !l->data || i < 0 || i >= l->count) return nullptr;
    return static_cast<const MateriaalKeuzeRecord*>(l->data) + i;
}

template <class T>
T* NieuwBuffer(const char* tag, int n) {
    // A count of 0 still asks for one element, so a null result means that memory ran out and not
    // that there was nothing to allocate.
    return static_cast<T*>(
        KRLIB_calloc(tag, static_cast<size_t>(std::max(n, 1)), sizeof(T), kProfielAfhandelingBron, __LINE__));
}

// The profile entry's name, normalised and with an I-shape recognised, as its profile kind.
KRPRF_TYPE ModuleProfielSoort(const ProfielKeuzeRecord& p) {
    char naam[64] = {};
    std::snprintf(naam, sizeof naam, "%.47s", p.Naam);
    // This call and the next work on the name in place, so the kind can only be asked after both.
    KRPRF_ProfielNormalize(naam, sizeof naam, nullptr);
    KRPRF_I_Vorm(naam);
    return KRPRF_GetType(naam, nullptr);
}

void Geheugen(HWND eigenaar) { MessageResText(eigenaar, KRLIB_GetTxtLib(), "REK_MEMORY", 48); }

// Calculation input for a profile. E, gewicht and poisson are the same for each group;
// StandaardVan replaces the other five fields. These defaults apply as a whole only to a variant
// whose group cannot be found, which then has fy 0.
struct Standaard {
    float E = 210000.0f, gewicht = 7.85e-5f, poisson = 0.3f, fy = 0.0f;
    int32_t minKlasse = 1, gewalst = 1, warmKoud = 1, staalsoort = 0;
};

Standaard StandaardVan(const StaalProfielVerwijzing& g) {
    Standaard s;
    s.minKlasse = g.min_klasse;
    s.gewalst = g.gewalst;
    s.warmKoud = g.warm_koud;
    s.fy = g.fy;
    s.staalsoort = KRSTL_BepalingStaalsoort(g.fy);
    return s;
}

// The five weld throats of a variant: the profile entry keeps them inside its Dividared block,
// which the profile library reads with the name, so the variant keeps those of its source.
void Lasdiktes(STRUCTPROFIELEXTRA_KP_DIVIDARED* /*d*/) {}

}  // namespace

// The result belongs to the caller, who releases it with KRSTL_Free_Extra_PG; null means an
// allocation failed. The name decides which blocks are made, while groep only picks the module
// profile record that fills them. Without that record the blocks are still made, but get no
// profile data.
STR_EXTRA_PROFIEL_GEG* ProcesStaalProfiel_ExtraGegevens(const char* naam, int groep) {
    const KRPRF_TYPE type = KRPRF_GetType(naam, nullptr);
    Ptr32<STR_EXTRA_PROFIEL_GEG> extra{};
    if (!KRSTL_Alloc_Extra_PG(&extra)) return nullptr;
    STR_EXTRA_PROFIEL_GEG* e = extra;
    // Releases the extra data as a whole, so a failure halfway does not leave the earlier blocks
    // behind.
    auto mislukt = [&]() -> STR_EXTRA_PROFIEL_GEG* {
        KRSTL_Free_Extra_PG(&extra);
        return nullptr;
    };
    if (KRSTL_BerDrsGegNodig(static_cast<int16_t>(type)) == 1 &&
        (!KRSTL_Alloc_DrsnGeg(&e->pDrsnGeg) || !KRSTL_Alloc_OppervGeg(&e->pOppervGeg)))
        return mislukt();
    const ProfielKeuzeRecord* p = ModuleProfiel(groep);
    if (KRPRF_IsProfKenmerk(type, KRPRF_KENMERK_GROEP) == 33) {
        if (!KRSTL_Alloc_StaalBeton(&e->pStaalBeton)) return mislukt();
        e->bIs_pStaalBetonDynamischGealloceerd = 1;
        STR_STAALBETON& b = *e->pStaalBeton;
        b.itype = 101;
        if (p) {
            // Material numbers in the profile record count from 1, list indexes from 0. When a
            // number has no record, the fields that depend on it are left as they were.
            const MateriaalKeuzeRecord* beton = ModuleMateriaal(p->BetonMatNr - 1);
            const MateriaalKeuzeRecord* staal = ModuleMateriaal(p->MatNr - 1);
            if (beton) {
                std::snprintf(b.naam_beton, sizeof b.naam_beton, "%.23s", beton->Naam);
                b.f_ck_cil = beton->Sterkte;
                b.KruipFactor = beton->KruipFactor;
            }
            if (staal) b.fy = staal->Sterkte;
            b.fsk = p->Wapeningsstaal;
            b.Dekking = p->Dekking;
            b.Wap_Perc = p->WapPerc;
            b.Wap_Type = p->WapKeuze;
            b.Wap_nStaven = p->AantalHoofdwap;
            b.Wap_Diam = p->DiamHoofdwap;
            b.nFlankStaven = p->AantalFlankwap;
            b.dFlankDiam = p->DiamFlankwap;
        }
    } else if (type == PRF_KP_DIVIDARED) {
        if (!KRSTL_Alloc_KP_DividAred(&e->pKP_DividAred)) return mislukt();
        int32_t fout = 0;
        if (p) KRPRF_KP_Dividared_GetData(p->Naam, e->pKP_DividAred, &fout);
    } else if (type == PRF_DELTABEAM) {
        if (!KRSTL_Alloc_Deltabeam(&e->pDeltaBeam)) return mislukt();
        // Filled in a local that is initialised first and then copied over whole, so the block
        // holds initialised values even without a module profile record.
        STRUCTPROFIELEXTRA_DELTABEAM d;
        DeltabeamExtra_Init(&d);
        if (p) KRPRF_DeltaBeam_GetData(p->Naam, &d);
        *e->pDeltaBeam = d;
    }
    return e;
}

// M is a work record, overwritten for each material. The index q is used for the model, the
// module's material list and the buffer alike, so the three must keep the same order.
void ProcesStaalProfiel_Materialen(STR_REK_MODEL* model, STR_MATERIAAL_GEG* M, const STR_BASIS_GEG* BG) {
    STR_MATERIAAL_GEG* buffer = KRSTL_GetMatBuffer_Pointer();
    // Only the materials the buffer has room for are written.
    const int n = std::min<int>(model->aantallen->nMaterialen, KRSTL_GetMatBuffer_Aantal());
    for (int q = 0; buffer && q < n; ++q) {
        const STR_REK_MATERIAAL& r = model->materialen[q];
        int16_t soort = ProcesStaal_MateriaalSoort(q);
        // The name is consulted only when the stored kind is 0; a stored kind other than 0 wins.
        if (soort == 0) soort = ProcesStaal_MateriaalSoortUitNaam(q);
        // A material that is not steel goes into the buffer as this zeroed record, which keeps the
        // later materials at their own index.
        std::memset(M, 0, sizeof *M);
        if (soort == 1) {
            const float fy = static_cast<float>(+r.fy);
            KRSTL_Init_Mg(0, M, KRSTL_BepalingStaalsoort(fy), fy, BG->e_modulus);
            std::snprintf(M->naam, sizeof M->naam, "%.15s", r.naam);
            // The model's values are rescaled here and below: an E of 210000000 becomes 210000,
            // and a gamma of 78.5 becomes 78.5 * 1000 / 1e9 = 7.85e-5. These are the magnitudes
            // that Standaard uses.
            M->e_modulus = static_cast<float>(+r.E / 1000.0);
            M->poisson = static_cast<float>(+r.poisson);
            M->soort_gewicht = static_cast<float>(+r.gamma * 1000.0 / 1e9);
            // Has to follow the two assignments above, since it is derived from the model's E and
            // Poisson ratio rather than from the values KRSTL_Init_Mg set.
            M->g_modulus = KRSTL_Bep_G_Modulus(M->e_modulus, M->poisson);
            std::snprintf(M->szEenheidSG, sizeof M->szEenheidSG, "%s", "[N/mm3]");
        }
        buffer[q] = *M;
    }
}

bool ProcesStaalProfiel_NaarRecord(STR_STAAL* R) {
    const int16_t nP = KRSTL_GetProfBuffer_Aantal(), nM = KRSTL_GetMatBuffer_Aantal();
    // Empty buffers still give the record arrays of one element, which the library can address.
    if (!KRSTL_Malloc_Pg(std::max<int16_t>(nP, 1), &R->PG) || !KRSTL_Malloc_Pg(std::max<int16_t>(nP, 1), &R->PG4) ||
        !KRSTL_Malloc_Mg(std::max<int16_t>(nM, 1), &R->MG))
        return false;
    const STR_PROFIEL_GEG* buffer = KRSTL_GetProfBuffer_Pointer();
    for (int i = 0; buffer && i < nP; ++i) {
        // PG and PG4 start as copies of the same entry. A profile carries a pointer to extra data
        // and so goes through the library's copy routine, whereas the materials below are copied
        // as plain bytes.
        KRSTL_Copy_Pg(&R->PG[i], &buffer[i]);
        KRSTL_Copy_Pg(&R->PG4[i], &buffer[i]);
    }
    if (const STR_MATERIAAL_GEG* mat = KRSTL_GetMatBuffer_Pointer())
        std::memcpy(R->MG, mat, sizeof(STR_MATERIAAL_GEG) * static_cast<size_t>(nM));
    return true;
}

bool ProcesStaalProfiel_NaarRecord() { return ProcesStaalProfiel_NaarRecord(&ProcesStaal_Toestand().staal); }

bool ProcesStaalProfiel_DividaredVarianten(StaalToetsInstellingen* inst, STR_PROFIEL_GEG* P, STR_PROFIEL_GEG* P4,
                                           STR_MATERIAAL_GEG* M, int type) {
    // Taken once, before the buffer grows, so that variants appended below are not treated as
    // sources themselves.
    const int n = KRSTL_GetProfBuffer_Aantal();
    for (int p = 0; p < n && KRPRF_IsMDBmetDividared() == 1; ++p) {
        // Fetched again in each round, because an earlier round may have moved the buffer.
        STR_PROFIEL_GEG* buffer = KRSTL_GetProfBuffer_Pointer();
        if (KRPRF_BepaalProfielTypeUitNaam(buffer[p].naam) != PRF_KP_DIVIDARED) continue;
        const STR_EXTRA_PROFIEL_GEG* bron = buffer[p].pExtra_PG;
        if (!bron || !bron->pKP_DividAred) continue;
        // A copy by value, so changing it leaves the source profile as it is.
        STRUCTPROFIELEXTRA_KP_DIVIDARED variant = *bron->pKP_DividAred;
        variant.dDikteSchot = 15.0;
        const CString naam = KRPRF_MakeProfNameDividared(&variant, 1, 0, 0);
        bool bestaat = false;
        // The count is read anew here, so variants added earlier in this call are compared too and
        // two sources that lead to the same name give one entry. A result of 0 means equal.
        for (int i = 0; i < KRSTL_GetProfBuffer_Aantal() && !bestaat; ++i)
            bestaat = Dividared_NaamGelijk(buffer[i].naam, naam.GetString(), false) == 0;
        if (bestaat) continue;
        const int k = KRSTL_GetProfBuffer_Aantal();
        auto* nieuw = static_cast<STR_PROFIEL_GEG*>(KRLIB_realloc("pProfBuffer", buffer, static_cast<size_t>(k + 1),
                                                                  sizeof(STR_PROFIEL_GEG), kProfielAfhandelingBron,
                                                                  __LINE__));
        // The setter has not been called yet, so the library still holds the old buffer and its
        // count.
        if (!nieuw) return false;
        std::memset(&nieuw[k], 0, sizeof nieuw[k]);
        // The old address may be gone after the reallocation, so the new one is handed over before
        // any other buffer call. From here on the code uses nieuw, not buffer.
        KRSTL_SetProfBuffer_Pointer(nieuw);
        std::snprintf(nieuw[k].naam, sizeof nieuw[k].naam, "%s", naam.GetString());
        // The source's group index, stored by ProcesStaalProfiel_VulCombinatieType, leads back to
        // the settings the variant is calculated with.
        const int g = nieuw[p].iRecStlMat;
        const StaalProfielVerwijzing* groep =
            inst ? ProcesStaal_Element<StaalProfielVerwijzing>(inst->profielGroepen, g) : nullptr;
        const Standaard s = groep ? StandaardVan(*groep) : Standaard{};
        // Whatever module record 0 puts in the Dividared block is overwritten with the variant
        // just below.
        STR_EXTRA_PROFIEL_GEG* extra = ProcesStaalProfiel_ExtraGegevens(nieuw[k].naam, 0);
        if (extra && !extra->pKP_DividAred) KRSTL_Alloc_KP_DividAred(&extra->pKP_DividAred);
        if (extra && extra->pKP_DividAred) {
            *extra->pKP_DividAred = variant;
            Lasdiktes(extra->pKP_DividAred);
        }
        KRSTL_Free_Extra_PG(&P->pExtra_PG);
        // The entry counts from here even when the calculation fails; it then holds its name and
        // zeros.
        KRSTL_SetProfBuffer_Aantal(static_cast<int16_t>(k + 1));
        if (KRSTL_Bep_ProfGeg(nieuw[k].naam, 1, s.minKlasse, s.gewalst, s.warmKoud, s.staalsoort, s.fy, s.E,
                              s.gewicht, s.poisson, 0, 0, 5, type, extra, P, P4, M) == 1) {
            P->iRecStlMat = static_cast<int16_t>(g);
            // An opening area is width times thickness: a width of 20 in a thickness of 10 gives
            // 200. The flange area is 0 when the variant's flag is set, while the web area does
            // not depend on that flag.
            P->a_gat_flens = variant.eDoorsnedeMetGatBovenBerekend
                                 ? 0.0f
                                 : static_cast<float>(variant.dBreedteSlobgatFlens * variant.dto);
            P->a_gat_lijf = static_cast<float>(variant.dBreedteSlobgatLijf * variant.dtw);
            KRSTL_Copy_Pg(&nieuw[k], P);
        }
        // The extra data was made for this round only and is released whether or not the
        // calculation succeeded.
        if (extra) {
            Ptr32<STR_EXTRA_PROFIEL_GEG> e{};
            e = extra;
            KRSTL_Free_Extra_PG(&e);
        }
    }
    return true;
}

// Expects the combination type to be selected and its profile buffer to be allocated, and reads
// inst, its group table and the model without testing for null. False when a work record, a
// variant or the copy to the record cannot be allocated.
bool ProcesStaalProfiel_VulCombinatieType(StaalToetsInstellingen* inst, STR_REK_MODEL* model, int type) {
    // 1.
    STR_PROFIEL_GEG* P = nullptr;
    STR_PROFIEL_GEG* P4 = nullptr;
    STR_MATERIAAL_GEG* M = nullptr;
    auto vrij = [&]() {
        KRSTL_Free_Pg(&P);
        KRSTL_Free_Pg(&P4);
        KRSTL_Free_Mg(&M);
    };
    if (!KRSTL_Malloc_Pg(1, &P) || !KRSTL_Malloc_Pg(1, &P4) || !KRSTL_Malloc_Mg(1, &M)) {
        vrij();
        return false;
    }
    // 2. - 3.
    Rek_SelectModel(model);
    STR_BASIS_GEG BG{};
    KRSTL_Init_Bg(0, &BG);
    // This pointer serves the group loop only: adding variants further down may move the buffer.
    STR_PROFIEL_GEG* buffer = KRSTL_GetProfBuffer_Pointer();
    const int nBuffer = KRSTL_GetProfBuffer_Aantal();
    const KrGlobalArray* groepen = inst->profielGroepen;
    // 4.
    for (int c = 0; c < groepen->count; ++c) {
        const StaalProfielVerwijzing* g = ProcesStaal_Element<StaalProfielVerwijzing>(groepen, c);
        if (!g) break;
        // Done once per group; the profiles of the group then share the same work records.
        KRSTL_Init_Pg(0, P, P4, &BG);
        for (int j = 0; j < g->aantalProfielen; ++j) {
            // A group covers a run of model profiles: first profile 3 with a count of 2 writes
            // entries 3 and 4.
            const int i = g->eersteProfiel + j;
            // A profile index beyond the buffer or the model is left alone.
            if (i < 0 || i >= nBuffer || i >= model->aantallen->nProfielen) continue;
            if (g->inGebruik) {
                char naam[50] = {};
                std::snprintf(naam, sizeof naam, "%.47s", model->profielen[i].naam);
                KRPRF_ProfielNormalize(naam, 49, nullptr);
                std::snprintf(P->naam, sizeof P->naam, "%.47s", naam);
                const Standaard s = StandaardVan(*g);
                const KRPRF_TYPE t = KRPRF_GetType(naam, nullptr);
                STR_EXTRA_PROFIEL_GEG* extra = P->pExtra_PG;
                if (KRPRF_IsProfKenmerk(t, KRPRF_KENMERK_GROEP) == 33 || KRSTL_BerDrsGegNodig(static_cast<int16_t>(t)) == 1 ||
                    KRPRF_IsDeltabeamProfiel(t)) {
                    // The block of an earlier profile must go before P gets a new one, otherwise
                    // nothing would point to it any more.
                    KRSTL_Free_Extra_PG(&P->pExtra_PG);
                    // The group index also serves as index into the module's profile list.
                    extra = ProcesStaalProfiel_ExtraGegevens(naam, c);
                    P->pExtra_PG = extra;
                }
                // The weld throats of a Dividared travel inside the profile entry's Dividared block,
                // which has no separate fields for them to be written into.
                KRSTL_Bep_ProfGeg(naam, 1, s.minKlasse, s.gewalst, s.warmKoud, s.staalsoort, s.fy, s.E, s.gewicht,
                                  s.poisson, 0, 0, 5, type, extra, P, P4, M);
                P->iRecStlMat = static_cast<int16_t>(c);
            } else {
                // Released before the memset, which would wipe the pointer to it. A profile not in
                // use still gets its zeroed entry, so buffer and model indexes stay equal.
                KRSTL_Free_Extra_PG(&P->pExtra_PG);
                std::memset(P, 0, sizeof *P);
                std::memset(M, 0, sizeof *M);
                P->iRecStlMat = 0;
            }
            KRSTL_Copy_Pg(&buffer[i], P);
        }
    }
    // 5.
    ProcesStaalProfiel_Materialen(model, M, &BG);
    // 6. - 7.
    bool ok = true;
    // Variants are derived from the extra data of the buffer entries, so the groups must be done
    // first. The copy to the record comes last so that it includes them.
    if (ProcesStaal_HeeftDividaredProfiel()) ok = ProcesStaalProfiel_DividaredVarianten(inst, P, P4, M, type);
    if (ok) ok = ProcesStaalProfiel_NaarRecord();
    // 8.
    vrij();
    KRSTL_SetProfBuffer_CombinatieType(type);
    return ok;
}

// Returns 0 when both types have been handled and 3 at the first failure, in which case the
// failing type stays selected.
int ProcesStaalProfiel_VulBuffers(HWND eigenaar, StaalToetsInstellingen* inst, STR_REK_MODEL* model) {
    for (int type : {1, 6}) {
        // 1.
        KRSTL_SetProfBuffer_CombinatieType(type);
        // A type that already has a buffer is passed over, so a repeated call neither allocates
        // nor calculates it again.
        if (KRSTL_GetProfBuffer_Pointer() && KRSTL_GetProfBuffer_Aantal() > 0) continue;
        // 2.1
        if (!inst || !inst->profielGroepen || !inst->profielGroepen->data) return 3;
        // 2.2
        const KrGlobalArray* groepen = inst->profielGroepen;
        const StaalProfielVerwijzing* g =
            ProcesStaal_Element<StaalProfielVerwijzing>(groepen, std::max(groepen->count - 1, 0));
        // The size comes from the last group alone, which must therefore hold the highest profile
        // indexes. With first profile 3 and a count of 2 it is 3 + 2 + 1 = 6, one more than
        // entries 0 to 4 need.
        const int n = g ? g->eersteProfiel + g->aantalProfielen + 1 : 1;
        // 2.3
        auto* buffer = NieuwBuffer<STR_PROFIEL_GEG>("pProfBuffer", n);
        if (!buffer) {
            Geheugen(eigenaar);
            return 3;
        }
        KRSTL_SetProfBuffer_Pointer(buffer);
        KRSTL_SetProfBuffer_Aantal(static_cast<int16_t>(n));
        // 2.4
        if (!KRSTL_GetMatBuffer_Pointer()) {
            // Both types share one material buffer, made in the round that finds it missing; its
            // content is written again for each type that is filled.
            const int nMat = model->aantallen->nMaterialen;
            auto* mat = NieuwBuffer<STR_MATERIAAL_GEG>("pMatBuffer", nMat);
            if (!mat) {
                Geheugen(eigenaar);
                return 3;
            }
            KRSTL_SetMatBuffer_Pointer(mat);
            KRSTL_SetMatBuffer_Aantal(static_cast<int16_t>(nMat));
        }
        // 2.5
        if (!ProcesStaalProfiel_VulCombinatieType(inst, model, type)) return 3;
    }
    // 3.
    KRSTL_SetProfBuffer_CombinatieType(1);
    return 0;
}

void ProcesStaalProfiel_VrijProfielBuffers() {
    for (int type : {6, 1}) {
        KRSTL_SetProfBuffer_CombinatieType(type);
        STR_PROFIEL_GEG* buffer = KRSTL_GetProfBuffer_Pointer();
        const int n = KRSTL_GetProfBuffer_Aantal();
        // The extra data hangs on the entries, so it has to go before the buffer that holds them.
        for (int i = 0; buffer && i < n; ++i) KRSTL_Free_Extra_PG(&buffer[i].pExtra_PG);
        KRLIB_Free("pProfBuffer", &buffer, sizeof(STR_PROFIEL_GEG), kProfielAfhandelingBron, __LINE__);
        // KRLIB_Free only gets the address of the local pointer. Resetting pointer and count here
        // is what makes a later ProcesStaalProfiel_VulBuffers allocate again.
        KRSTL_SetProfBuffer_Pointer(nullptr);
        KRSTL_SetProfBuffer_Aantal(0);
    }
    // Leaves type 0 selected, where a completed fill leaves type 1.
    KRSTL_SetProfBuffer_CombinatieType(0);
}

void ProcesStaalProfiel_VrijMateriaalBuffer() {
    STR_MATERIAAL_GEG* buffer = KRSTL_GetMatBuffer_Pointer();
    KRLIB_Free("pMatBuffer", &buffer, sizeof(STR_MATERIAAL_GEG), kProfielAfhandelingBron, __LINE__);
    KRSTL_SetMatBuffer_Pointer(nullptr);
}

bool ProcesStaalProfiel_HeeftGeintegreerd() {
    const ProcesStaalToestand& s = ProcesStaal_Toestand();
    if (s.instellingen) {
        const KrGlobalArray* t = s.instellingen->aandelen;
        for (int i = 0; t && t->data && i < t->count; ++i)
            if (ProcesStaal_Element<StaalAandeel>(t, i)->sterkteToets) return true;
        // With settings present the share table decides alone; the module's profile is looked at
        // only when there are no settings.
        return false;
    }
    const ProfielKeuzeRecord* p = ModuleProfiel(0);
    return p && KRPRF_IsProfKenmerk_GeintegreerdProfiel(ModuleProfielSoort(*p)) == 1;
}

// True when the module's first profile belongs to group 33, the group for which
// ProcesStaalProfiel_ExtraGegevens makes a steel-concrete block; false when there is no profile.
bool ProcesStaalProfiel_Controleer() {
    const ProfielKeuzeRecord* p = ModuleProfiel(0);
    return p && KRPRF_IsProfKenmerk(ModuleProfielSoort(*p), KRPRF_KENMERK_GROEP) == 33;
}
