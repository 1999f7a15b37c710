/*
 * Drives the steel checks from inside the kernel run. The prepare hook makes the tables and
 * buffers, the hook before each case refreshes the profile arrays, and the hook after each solve
 * classifies the case, resets the shared working record, sends the member to the check for its
 * combination type and gathers the extremes for the report. The hooks share the one engine state
 * and its single working record, so a result needed later must be copied out before the next
 * combination. ProcesStaal_Start must have run first, since the driver does nothing without
 * settings.
 */
#include "ProcesStaalCombinatie.h"

#include <cfloat>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "CQnRct.h"
#include "ProcesStaal.h"
#include "ProcesStaalBrand.h"
#include "ProcesStaalDoorbuiging.h"
#include "ProcesStaalKoppelingen.h"
#include "ProcesStaalLijsten.h"
#include "ProcesStaalProfielAfhandeling.h"
#include "ProcesStaalToets.h"
#include "QnWinServices.h"
#include "RekResultaten.h"
#include "RekSelectie.h"
#include "StaalModel.h"
#include "StlAlloc.h"
#include "StlProfMat.h"
#include "UitvoerStaalKlein.h"
#include "kr_guard.h"
#include "krmbx.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"

namespace {

ProcesStaalToestand& S() { return ProcesStaal_Toestand(); }

int Geheugen() {
    MessageResText(nullptr, KRLIB_GetTxtLib(), "REK_MEMORY", 48);
    return 3;
}

// A collection opened by group number holds numbered items.
QnRctOptions* Genummerd() {
    QnRctOptions* o = QnRct_DefaultOptions();
    o->numbered = true;
    return o;
}

int AantalStaven() {
    const StaalModelLijsten* l = S().lijsten;
    return l && l->staven ? l->staven->count : 0;
}

}  // namespace

// Case indexes run through the load cases first and then the combinations: with 3 load cases,
// index 4 is combination index 1. An index outside the combinations gives 0. For a valid
// combination the call also switches the kernel's result kind, so it is more than a plain lookup.
int ProcesStaal_CombinatieType(const STR_REK_MODEL* m, int geval) {
    const int nL = m->aantallen->nBelastingGevallen, c = geval - nL;
    if (c < 0 || c >= m->aantallen->nCombinaties) return 0;
    Rek_UseResultKind(28);
    return m->combinaties[c].type;
}

namespace {

// The order matters: the saved check records made by ProcesStaal_MaakPassTabellen take their array
// sizes from the buffers, which must therefore be filled first. Tables that already exist are
// kept, so a second kernel run of the same pass does not lose the governing results.
int Voorbereiden(STR_REK_MODEL* model) {
    ProcesStaalToestand& s = S();
    // 1. - 2.
    KRLIB_GetTxtLib();
    Rek_SelectModel(model);
    KRSTL_Init_Alg(&s.staal.SA);
    const int n = AantalStaven();
    // 3.
    if (!ProcesStaal_MaakZakkingen(n)) return Geheugen();
    // 4.
    if (const int rc = ProcesStaalProfiel_VulBuffers(nullptr, s.instellingen, model)) return rc;
    // 5. - 7.
    if (!ProcesStaal_MaakPassTabellen(n)) return Geheugen();
    // 8.
    std::memset(s.staafSelectie, 0, sizeof s.staafSelectie);
    // Only entry 0 is selected, matching the driver, which handles the module's one steel member
    // as member 0.
    s.staafSelectie[0] = 1;
    return 0;
}

int ToetsCombinatie(STR_REK_MODEL* model, int geval, int slag);

}  // namespace

// No exception leaves a hook into the kernel's run: memory exhaustion answers 3, anything else
// stops the run as an abort.
int ProcesStaal_Voorbereiden(STR_REK_MODEL* model) {
    return KrGuard(3, [&] { return Voorbereiden(model); });
}

int ProcesStaal_ToetsCombinatie(STR_REK_MODEL* model, int geval, int slag) {
    return KrGuard(10002, [&] { return ToetsCombinatie(model, geval, slag); });
}

// Nothing is released here, because the pass tables must outlive a single kernel run;
// ProcesStaal_Einde releases them.
void ProcesStaal_Afsluiten(STR_REK_MODEL*, int) {}

// PG4 is made anew for each case, while an existing PG is kept and only overwritten. PG may
// therefore have another length than the buffer, which is why the copy loop is bounded by both
// counts. With an empty buffer or a failed allocation nothing is copied, and the run still
// continues with 0.
int ProcesStaal_VoorBelastingGeval(STR_REK_MODEL*, int) {
    STR_STAAL& R = S().staal;
    const int16_t n = KRSTL_GetProfBuffer_Aantal();
    const STR_PROFIEL_GEG* buffer = KRSTL_GetProfBuffer_Pointer();
    KRSTL_Free_Pg(&R.PG4);
    // A record without a profile array yet gets one of the same count.
    if (n > 0 && buffer && KRSTL_Malloc_Pg(n, &R.PG4) && (R.PG || KRSTL_Malloc_Pg(n, &R.PG))) {
        for (int i = 0; i < n && i < KRSTL_Pg_Count(&R.PG); ++i) {
            KRSTL_Copy_Pg(&R.PG[i], &buffer[i]);
            KRSTL_Copy_Pg(&R.PG4[i], &buffer[i]);
        }
    }
    return 0;
}

int ProcesStaal_NaBelastingGeval(STR_REK_MODEL*, int) { return 0; }
int ProcesStaal_VoorSlag(STR_REK_MODEL*, int, int) { return 0; }

// Resets the working record and the shared deflection record, so nothing from the previous
// combination enters the next check. The identification is written after the initialisers, which
// would otherwise wipe it. Kernel indexes from 0 become member numbers from 1: first index 4 is
// stored as staaf1 = 5.
void ProcesStaal_InitRecords(STR_STAAL* R, int eerste, int laatste, int type, int nummer, int subNummer, int een) {
    KRSTL_Init_Bg(0, &R->BG);
    KRSTL_Init_Ig(1, 5, 0, &R->IG);
    KRSTL_Init_Kr(&R->SA, &R->KR, &R->BEL);
    KRSTL_Init_Res(&R->RES);
    KRSTL_Init_Uc(&R->nuc, &R->UC);
    KRSTL_Init_Err(&R->ERR);
    KRSTL_Init_Drb(&S().doorbuiging);
    R->IG.staaf1 = static_cast<int16_t>(eerste + 1);
    R->IG.staaf2 = static_cast<int16_t>(laatste + 1);
    R->IG.belcombtype = type;
    KRSTL_SetProfBuffer_CombinatieType(type);
    R->IG.bgk = static_cast<int16_t>(nummer);
    R->IG.sub_bgk = static_cast<int16_t>(subNummer);
    R->IG.IteratieNr = static_cast<int16_t>(een);
}

namespace {

int ToetsCombinatie(STR_REK_MODEL* model, int geval, int slag) {
    ProcesStaalToestand& s = S();
    // 1.
    if (!s.instellingen) return 0;
    const int nL = model->aantallen->nBelastingGevallen;
    // 2.
    {
        CQnRct teksten("REK_ALG", static_cast<QnRctOptions*>(nullptr));
        char tekst[80];
        std::snprintf(tekst, sizeof tekst, teksten.GetTekst(11).GetString(), geval - nL + 1, slag);
        SetAbortMessage(tekst);
    }
    // 3.
    const int nummer = geval < nL ? geval + 1 : -(geval - nL + 1);
    const int type = ProcesStaal_CombinatieType(model, geval);
    // 4.
    KRSTL_SetProfBuffer_CombinatieType(type);
    // The combination type is set on the profile buffer before the buffer goes into the record; a
    // failed transfer stops the run with the abort code.
    if (!ProcesStaalProfiel_NaarRecord()) return 10002;
    // 5.
    if (type == 2) {
        STR_STAAL_DRB_GLOBAAL verdieping{};
        // Entry 1 gathers the governing horizontal displacement over the pass, while entry 0 is
        // replaced by each type-2 combination.
        StaalVerpl_Horizontaal(model, s.instellingen, &verdieping, &s.verplaatsingExtremen[1], nummer, slag, type, 1);
        s.verplaatsingExtremen[0] = verdieping;
    }
    const StaalToetsOpties* o = s.opties;
    const int modus = o ? o->schakelaar[OPTIE_RAPPORTMODUS] : 0, soort = o ? o->schakelaar[OPTIE_RAPPORTSOORT] : 0;
    const ProcesStaalRapport& rapport = ProcesStaal_Rapport();
    // 6.
    if (s.pagina && !s.rapportGestart) {
        if (soort == 2) {
            if (o && o->schakelaar[OPTIE_AANDEELTABEL] && !ProcesStaal_IsAfgebroken(s.pagina) && rapport.aandeelTabel)
                rapport.aandeelTabel(s.pagina, model, s.staafSelectie);
        } else if (o && o->schakelaar[OPTIE_ALGEMENE_GEGEVENS] && !ProcesStaal_IsAfgebroken(s.pagina)) {
            UitvoerStaal_AlgemeneGegevens(s.pagina, nullptr, model);
        }
        // Set even when the section was switched off or skipped, so the opening sections get one
        // chance per pass.
        s.rapportGestart = true;
    }
    // 7.
    // A detailed report prints nothing for the deflection and saving kinds: no heading without content.
    const bool leeg = type == 2 || type == 3 || type == 7 || type == 8 || (type == 6 && !ProcesStaal_BrandInstellingen().actief);
    const bool inhoud = soort == 2 || !leeg;
    if (s.pagina && modus != 2 && inhoud) {
        // The heading goes with the first block of the member check (18 lines), not alone at a page foot.
        if (soort != 2) krg_NumberOfRegularLinesToKeepTogether(s.pagina, 20);
        CQnRct teksten(20322u, Genummerd());
        char kop[80];
        if (nummer < 0) std::snprintf(kop, sizeof kop, teksten.GetTekst(5).GetString(), -nummer);
        else std::snprintf(kop, sizeof kop, teksten.GetTekst(4).GetString(), nummer);
        if (rapport.tabelKop) rapport.tabelKop(s.pagina, kop, soort == 1 ? 20500 : 20520);
    }
    // 8. Every kernel member; the module's one steel member starts at its first chain element.
    const StaalStaafRecord* lid = s.lijsten ? ProcesStaal_Element<StaalStaafRecord>(s.lijsten->staven, 0) : nullptr;
    const int nStaven = model->aantallen->nElementen;
    const int m = 0;
    for (int i = 0; lid && i < nStaven; ++i) {
        // An unselected member is skipped except in type 6, where its record is still initialised
        // although no check follows.
        if (!s.staafSelectie[m] && type != 6) continue;
        const int a = lid->eersteElement, b = lid->eersteElement + lid->aantalElementen - 1;
        // A chain outside the member order is no member of the model.
        if (a < 0 || b < a || b >= nStaven) break;
        const int eerste = std::abs(model->volgorde[a]), laatste = std::abs(model->volgorde[b]);
        // The loop visits each kernel member, but the body runs only at the one where the chain
        // starts, so a chain of several elements is checked once per combination.
        if (i != eerste) continue;
        ProcesStaal_InitRecords(&s.staal, eerste, laatste, type, nummer, slag, 1);
        const bool geselecteerd = s.staafSelectie[m] != 0;
        switch (type) {
            case 1:
                if (geselecteerd)
                    ProcesStaal_ToetsStaaf(nummer, slag, type, 1, m, model, s.instellingen, s.lijsten, s.opties,
                                           &s.staal, true, true);
                break;
            case 2: case 3: case 8:
                ProcesStaal_ToetsBGT(model, type, nummer, slag, 1, m, geselecteerd);
                break;
            case 6:
                // With the fire settings on, a fire combination gets the member check in fire
                // (and its report); otherwise it only fills the check record.
                if (geselecteerd && ProcesStaal_BrandInstellingen().actief)
                    ProcesStaal_ToetsStaaf(nummer, slag, type, 1, m, model, s.instellingen, s.lijsten, s.opties,
                                           &s.staal, true, true);
                else if (geselecteerd)
                    StaalModel_VulStaaf(model, s.instellingen, s.lijsten, m, &s.staal);
                break;
            case 7:
                ProcesStaal_BewaarOnmiddellijk(model, type, nummer, slag, 1, m);
                break;
            default:
                break;
        }
        // The extremes are read before KRSTL_Free_Sg_till_Uc at the end of the iteration releases
        // the record's arrays.
        const STR_RES_KP_DIVIDARED* div = s.staal.RES.pKP_DividAredRes;
        if (div && (type == 1 || type == 6) && s.dividaredBegin && s.dividaredEind && s.lasMaxima) {
            // A bulkhead zone is replaced as a whole by the one with the larger nSchot, so its
            // values stay together from one combination. Equal counts keep the earlier zone.
            if (div[0].schotten[0].nSchot > s.dividaredBegin[m].nSchot) s.dividaredBegin[m] = div[0].schotten[0];
            if (div[0].schotten[1].nSchot > s.dividaredEind[m].nSchot) s.dividaredEind[m] = div[0].schotten[1];
            // The five weld sizes are walked as consecutive doubles from LasdikteLijfBoven, so
            // both records must keep these fields adjacent and in the same order. Each size has
            // its own maximum: 4, 6 followed by 5, 3 leaves 5, 6, which no single combination need
            // have produced.
            const double* v = &div[0].lasdiktes.LasdikteLijfBoven;
            double* k = &s.lasMaxima->LasdikteLijfBoven;
            for (int w = 0; w < 5; ++w)
                if (v[w] > k[w]) k[w] = v[w];
        }
        // Releases what this member check allocated. The skips and the break above leave before
        // the record is initialised, so they have nothing to release.
        KRSTL_Free_Sg_till_Uc(&s.staal);
    }
    // 9.
    if (s.pagina && modus != 2 && soort == 2) {
        if (type == 1 || type == 6) {
            bool schotten = false;
            for (int i = 0; i < nStaven && s.dividaredBegin; ++i) {
                const DividaredExtreem zones[2] = {s.dividaredBegin[0], s.dividaredEind[0]};
                if (rapport.schottenTabel) rapport.schottenTabel(s.pagina, model, i, zones, type);
                schotten = schotten || zones[0].nSchot > DBL_EPSILON || zones[1].nSchot > DBL_EPSILON;
            }
            UitvoerStaal_DividaredLassen(s.pagina, model, s.lijsten ? s.lijsten->staven : nullptr, s.lasMaxima, -1, "",
                                         -1, schotten);
        }
        if (rapport.tabellenPerCombinatie)
            rapport.tabellenPerCombinatie(s.pagina, model, nummer, slag, type, o, s.staafSelectie, s.samenvattingen);
    }
    // 10.
    return s.pagina && ProcesStaal_IsAfgebroken(s.pagina) ? 10002 : 0;
}

}  // namespace
