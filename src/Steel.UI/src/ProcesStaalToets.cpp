/*
 * Checks one run of members for one combination and files the outcome in the shared process state.
 * ProcesStaal_ToetsStaaf leads: it fills R from the frame model, has ProcesStaal_KontroleEnToets
 * build the list of unity checks and warnings, and takes the governing value from that list. That
 * value decides whether the saved check and the summary of the member are replaced, and both stay
 * in the state between calls, so a worse combination can displace a milder one.
 * ProcesStaal_BewaarToets makes the saved copy, which owns its arrays and outlives R.
 */
#include "ProcesStaalToets.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "KrGlobalArray.h"
#include "ProcesStaal.h"
#include "ProcesStaalBrand.h"
#include "ProcesStaalKoppelingen.h"
#include "ProcesStaalLijsten.h"
#include "ProcesStaalResultaten.h"
#include "ProcesStaalWaarden.h"
#include "QnWinServices.h"
#include "StaalModel.h"
#include "StaalStaaf.h"
#include "StlAlloc.h"
#include "StlCapaciteit.h"
#include "StlInvoerKontrole.h"
#include "StlKipBelasting.h"
#include "STLTOETS.h"
#include "StlProfMat.h"
#include "StlUnityCheck.h"
#include "UitvoerStaalGedetailleerd.h"
#include "UitvoerStaalKlein.h"
#include "krmbx.h"
#include "krutl.h"
#include "plat_krlib.h"
#include "plat_krprf.h"

namespace {

// Brings an array of the target to the size of the source. An empty source frees the array and
// counts as success, so nothing from an earlier combination stays behind.
template <class T, class Malloc>
bool Grootte(int16_t n, T** p, Malloc malloc, void (*vrij)(T**)) {
    if (n <= 0) {
        vrij(p);
        return true;
    }
    return malloc(n, p) != 0;
}

// The same for arrays held through Ptr32, whose address does not convert to a T**.
template <class T, class Malloc>
bool Grootte32(int16_t n, Ptr32<T>* p, Malloc malloc, void (*vrij)(Ptr32<T>*)) {
    if (n <= 0) {
        vrij(p);
        return true;
    }
    return malloc(n, p) != 0;
}

// Tells the user and nothing more; the callers go on with the copy as far as it got.
void Geheugen() { MessageResText(nullptr, KRLIB_GetTxtLib(), "REK_MEMORY", 48); }

}  // namespace

// A deep copy in which S keeps or renews its own buffers. S must hold valid or null pointers on
// entry, since they are reused or freed. On false S still contains whatever could be copied.
bool ProcesStaal_BewaarToets(STR_STAAL* S, const STR_STAAL* R) {
    // 1. Arrays of R's sizes.
    const int16_t nPg = KRSTL_Pg_Count(&R->PG), nMg = KRSTL_Mg_Count(&R->MG), nSg = KRSTL_Sg_Count(&R->IG.SG),
                  nDg = KRSTL_Dg_Count(&R->IG.DG), nKr = KRSTL_Kr_Count(&R->KR.KR_D),
                  nBel = KRSTL_Bel_Count(&R->BEL.BEL_D), nRes = KRSTL_Res_Count(&R->RES.RES_D),
                  nBrand = KRSTL_BrandIntLig_Count(&R->RES.pBrandIntLig),
                  nDiv = KRSTL_DividAredRes_Count(&R->RES.pKP_DividAredRes);
    bool ok = true;
    const bool okPg = Grootte(nPg, &S->PG, KRSTL_Malloc_Pg, KRSTL_Free_Pg);
    // PG4 takes the count of PG, so the two profile lists keep the same length and index.
    const bool okPg4 = Grootte(nPg, &S->PG4, KRSTL_Malloc_Pg, KRSTL_Free_Pg);
    const bool okMg = Grootte(nMg, &S->MG, KRSTL_Malloc_Mg, KRSTL_Free_Mg);
    const bool okSg = Grootte32(nSg, &S->IG.SG, KRSTL_Malloc_Sg, KRSTL_Free_Sg);
    const bool okDg = Grootte32(nDg, &S->IG.DG, KRSTL_Malloc_Dg, KRSTL_Free_Dg);
    const bool okKr = Grootte(nKr, &S->KR.KR_D, KRSTL_Malloc_Kr_D, KRSTL_Free_Kr_D);
    const bool okBel = Grootte(nBel, &S->BEL.BEL_D, KRSTL_Malloc_Bel_D, KRSTL_Free_Bel_D);
    const bool okRes = Grootte(nRes, &S->RES.RES_D, KRSTL_Malloc_Res_D, KRSTL_Free_Res_D);
    const bool okBrand = Grootte(nBrand, &S->RES.pBrandIntLig, KRSTL_Malloc_BrandIntLig, KRSTL_Free_BrandIntLig);
    const bool okDiv = Grootte(nDiv, &S->RES.pKP_DividAredRes, KRSTL_Malloc_DividAredRes, KRSTL_Free_DividAredRes);
    // The checks are freed and built anew rather than resized, because the entries may own detail
    // records.
    KRSTL_Free_Uc(&S->UC);
    const bool okUc = R->nuc <= 0 || KRSTL_Malloc_Uc(R->nuc, &S->UC) != 0;
    // The results are gathered in separate variables first, so one failure does not keep the other
    // arrays from being sized.
    ok = okPg && okPg4 && okMg && okSg && okDg && okKr && okBel && okRes && okBrand && okDiv && okUc;

    // 2. R over S whole, S's own arrays back.
    STR_PROFIEL_GEG *pg = S->PG, *pg4 = S->PG4;
    STR_MATERIAAL_GEG* mg = S->MG;
    const Ptr32<STR_STAVEN_GEG> sg = S->IG.SG;
    const Ptr32<STR_DOORSN_STAALSTAAF> dg = S->IG.DG;
    STR_STAALKRACHTEN_PER_DRSN* kr = S->KR.KR_D;
    STR_BELASTINGSOORT_PER_DRSN* bel = S->BEL.BEL_D;
    STR_RESULTATEN_DRSN* res = S->RES.RES_D;
    STR_TUSRES_BRAND_INTLIG* brand = S->RES.pBrandIntLig;
    STR_RES_KP_DIVIDARED* div = S->RES.pKP_DividAredRes;
    STR_UNITY_CHECK* uc = S->UC;
    // Takes over the plain fields in one go, but also puts R's pointers in S. S's own pointers
    // were set aside above and return below; otherwise both would share R's arrays and S's would
    // be lost.
    std::memcpy(static_cast<void*>(S), R, sizeof *S);
    S->PG = pg;
    S->PG4 = pg4;
    S->MG = mg;
    S->IG.SG = sg;
    S->IG.DG = dg;
    S->KR.KR_D = kr;
    S->BEL.BEL_D = bel;
    S->RES.RES_D = res;
    S->RES.pBrandIntLig = brand;
    S->RES.pKP_DividAredRes = div;
    S->UC = uc;
    // Without an array the count must be 0, or readers of S->UC would walk through entries that do
    // not exist.
    S->nuc = okUc ? R->nuc : 0;

    // 3. Contents; an array that could not be had stays empty.
    // The copy frees the extra data a saved profile held from an earlier combination.
    for (int i = 0; okPg && pg && i < nPg; ++i) KRSTL_Copy_Pg(&pg[i], &R->PG[i]);
    // R may have no PG4 although its length was taken from PG, hence the extra test.
    for (int i = 0; okPg4 && pg4 && R->PG4 && i < nPg; ++i) KRSTL_Copy_Pg(&pg4[i], &R->PG4[i]);
    // Skips null pointers and zero sizes, since memcpy may not be given a null pointer even for
    // zero bytes.
    auto kopie = [](void* naar, const void* van, size_t n) {
        if (naar && van && n) std::memcpy(naar, van, n);
    };
    // The copies below run only for arrays that were sized successfully, because the byte counts
    // come from R and assume room for them in S.
    if (okMg) kopie(mg, R->MG, sizeof(STR_MATERIAAL_GEG) * static_cast<size_t>(nMg));
    if (okSg) kopie(S->IG.SG, R->IG.SG, sizeof(STR_STAVEN_GEG) * static_cast<size_t>(nSg));
    if (okDg) kopie(S->IG.DG, R->IG.DG, sizeof(STR_DOORSN_STAALSTAAF) * static_cast<size_t>(nDg));
    if (okKr) kopie(kr, R->KR.KR_D, sizeof(STR_STAALKRACHTEN_PER_DRSN) * static_cast<size_t>(nKr));
    if (okBel) kopie(bel, R->BEL.BEL_D, sizeof(STR_BELASTINGSOORT_PER_DRSN) * static_cast<size_t>(nBel));
    if (okRes) kopie(res, R->RES.RES_D, sizeof(STR_RESULTATEN_DRSN) * static_cast<size_t>(nRes));
    if (okBrand) kopie(brand, R->RES.pBrandIntLig, sizeof(STR_TUSRES_BRAND_INTLIG) * static_cast<size_t>(nBrand));
    if (okDiv) kopie(div, R->RES.pKP_DividAredRes, sizeof(STR_RES_KP_DIVIDARED) * static_cast<size_t>(nDiv));
    for (int i = 0; okUc && uc && i < R->nuc; ++i) {
        uc[i] = R->UC[i];
        // The line above copied R's detail pointer as well. It is cleared before S gets a record
        // of its own, so the two never share one, and a failed allocation leaves an entry without
        // detail.
        uc[i].pDetail = nullptr;
        const STR_UNITY_CHECK_DETAIL_DOORSNEDES* d = R->UC[i].pDetail;
        if (!d) continue;
        if (KRSTL_Malloc_Uc_Detail(&uc[i].pDetail)) *uc[i].pDetail.get() = *d;
        else ok = false;
    }
    // 4. A failed allocation is answered as such, not as success.
    return ok;
}

// Fills the slot of a member only while it is empty, so that there is a saved check even if no
// combination replaced it.
void ProcesStaal_ZorgBewaard(int staaf, const STR_STAAL* R) {
    ProcesStaalToestand& s = ProcesStaal_Toestand();
    if (!s.bewaard || staaf < 0 || staaf >= s.nBewaard) return;
    STR_STAAL* S = s.bewaard[staaf];
    // Members are numbered from 1, so a first member of 0 marks an unused slot. The copy brings in
    // R's number and thereby marks it as used.
    if (S->IG.staaf1 != 0) return;
    // A copy that could not allocate all it needs is reported.
    if (!ProcesStaal_BewaarToets(S, R)) Geheugen();
}

// Rebuilds the list in R->UC from nothing. Input errors and warnings go in first and the strength
// and stability check comes last, so a run that stops early still has its reasons in the list.
void ProcesStaal_KontroleEnToets(STR_STAAL* R) {
    // 1. - 2.
    KRSTL_Init_Uc(&R->nuc, &R->UC);
    // The count is held to FOUT_MAX, the limit applied wherever the records are read here.
    for (int i = 0; i < R->ERR.aantal && i < FOUT_MAX; ++i)
        KRSTL_Next_Warning(&R->nuc, &R->UC, 0, 0.0f, 0, 0, 0, R->ERR.rec[i]);
    // 3. - 4.
    const bool fataal = KRSTL_Check_Error(&R->ERR, 10) != 0;
    // After a fatal error the input control's answer is not used: it is not asked.
    const int32_t invoer = fataal ? 0 : KRSTL_InvoerKontrole(&R->SA, R->PG, R->PG4, R->MG, &R->IG, &R->KR);
    // 5.
    KRSTL_SetKipKnikResMode(0);
    const int norm = KRLIB_GetNormStaal();
    const STR_KRACHT_KIP_EN_KNIKKIP& kip = R->KR.kip_knikkip[0];
    // The message appears once per call if either flange has choice 5, and is held back in
    // automatic tests, where nobody would answer it.
    if (norm != 1 && norm != 2 && (kip.keuze_ongest_lengte[0] == 5 || kip.keuze_ongest_lengte[1] == 5) &&
        !KRLIB_GetQuarnTestAuto())
        MessageResText(nullptr, KRLIB_GetTxtLib(), "20741", 48, static_cast<int>(R->IG.staaf1),
                       static_cast<int>(R->IG.staaf2));
    // 6. Dividared table check.
    const int nPg = KRSTL_Pg_Count(&R->PG);
    for (int j = 0; R->IG.SG && j < R->IG.nstvn; ++j) {
        const int p = R->IG.SG[j].iProf - 1;
        // iProf counts from 1; entries without a valid profile or of another type need no table
        // check.
        if (p < 0 || p >= nPg || R->PG[p].type != PRF_KP_DIVIDARED) continue;
        STRUCTPROFIELEXTRA_KP_DIVIDARED d{};
        int32_t status = 0;
        KRPRF_KP_Dividared_GetData(R->PG[p].naam, &d, &status);
        if (status == 615) KRSTL_Next_Warning(&R->nuc, &R->UC, 0, 0.0f, 0, 0, 0, 162);
    }
    // 7. - 8.
    if (fataal) return;
    // The finding is filed as a warning and the check itself is skipped, so the list then holds no
    // results from KRSTL_Toets_Sterkte_Stab.
    if (invoer != 0) {
        KRSTL_Next_Warning(&R->nuc, &R->UC, 0, 0.0f, 0, 0, 0, invoer);
        return;
    }
    KRSTL_Toets_Sterkte_Stab(&R->SA, &R->BG, R->PG, R->PG4, R->MG, &R->IG, &R->KR, &R->BEL, &R->RES, &R->nuc, &R->UC);
}

// Writes the whole summary in layers: first values of the governing profile, then, if there is a
// governing check g, those of the section where it occurs, and last the messages. Here g counts
// from 1, and 0 means there is none.
void ProcesStaal_VulSamenvatting(int type, int nummer, int subNummer, int een, int g, const StaalToetsOpties* opties,
                                 const STR_STAAL* R, StaalToetsSamenvatting* t) {
    const STR_INVOER_GEG& IG = R->IG;
    // 1.
    int16_t p = 0, m = 0, d = 0;
    KRSTL_GetProfMatIndices(&IG, 0, &p, &m, &d, 1);
    const int nPg = KRSTL_Pg_Count(&R->PG);
    const STR_DOORSN_STAALSTAAF* dg = IG.DG;
    auto sterkte = [&](int snede) {
        if (!dg || snede < 0 || snede >= IG.nDrsn) return 0.0f;
        // Class 4 sections use their plate buckling stress instead of the yield strength. An index
        // outside the sections gives 0.
        return dg[snede].ePG_Klasse == 4 ? dg[snede].fMG_sigma_plooi : dg[snede].fMG_fyd;
    };
    t->eersteStaaf = IG.staaf1;
    t->laatsteStaaf = IG.staaf2;
    // The indices found above count from 0, while the summary stores numbers from 1.
    t->materiaal = static_cast<int16_t>(m + 1);
    t->profiel = static_cast<int16_t>(p + 1);
    std::memset(t->profielNaam, 0, sizeof t->profielNaam);
    // Copies the full width of the field, which was cleared first, so the name stays empty when
    // there is no valid profile.
    if (R->PG && p >= 0 && p < nPg) std::memcpy(t->profielNaam, R->PG[p].naam, sizeof t->profielNaam);
    t->rekenSterkte = sterkte(d);
    t->systeemLengte[0] = R->KR.lschema[0];
    t->systeemLengte[1] = R->KR.lschema[1];
    t->kniklengte[0] = R->KR.lknik[0];
    t->kniklengte[1] = R->KR.lknik[1];
    t->ongesteundeKipLengte = R->KR.kip_knikkip[0].longest;
    t->nummer = static_cast<int16_t>(nummer);
    t->subNummer = static_cast<int16_t>(subNummer);
    t->een = static_cast<int16_t>(een);
    t->klasse = dg && d >= 0 && d < IG.nDrsn ? dg[d].ePG_Klasse : 0;
    t->combinatieType = type;
    // 2.
    if (g > 0 && R->UC && g <= R->nuc) {
        const STR_UNITY_CHECK& G = R->UC[g - 1];
        t->snede = G.plaats;
        t->norm = G.norm;
        t->artikel = G.artikel;
        t->formule = G.formule;
        t->uc = G.uc;
        t->afstand = G.afstand;
        t->standaardSnede = static_cast<int16_t>(UitvoerStaal_StandaardSnedeIndex(&R->SA, G.plaats));
        // plaats counts sections from 1. If it is 0 or out of range, the material, profile and
        // strength of the first step stay.
        if (G.plaats > 0 && dg && G.plaats <= IG.nDrsn) {
            const int j = dg[G.plaats - 1].iStaafVolgNr - 1;
            if (j >= 0 && j < IG.nstvn) {
                const STR_STAVEN_GEG& e = IG.SG[j];
                // iMat and iProf already count from 1, so nothing is added here.
                t->materiaal = e.iMat;
                t->profiel = e.iProf;
                if (R->PG && e.iProf >= 1 && e.iProf <= nPg)
                    std::memcpy(t->profielNaam, R->PG[e.iProf - 1].naam, sizeof t->profielNaam);
                // The strength comes from the governing section of this profile, which need not be
                // the section where the check occurs.
                t->rekenSterkte = sterkte(KRSTL_GetMtgDrsnKlassePerProfiel(&IG, static_cast<int16_t>(e.iProf - 1), 1, 1));
            }
        }
        // A shear check is measured against the shear strength derived from the same value.
        const float f = KRSTL_IsDwarskrachtToetsing(G.norm, G.artikel, G.formule) ? KRSTL_Bep_Tauyd(t->rekenSterkte)
                                                                                   : t->rekenSterkte;
        // Works the stress back from the ratio: a uc of 0.80 at a strength of 235 gives 188.
        t->spanning = G.uc * f;
        t->voldoet = G.uc <= kUcVoldoet ? 1 : 0;
    } else {
        t->snede = t->standaardSnede = 0;
        t->norm = t->artikel = t->formule = 0;
        t->uc = t->spanning = t->afstand = 0.0f;
        // Without a governing check the member does not count as satisfying.
        t->voldoet = 0;
    }
    // 3.
    for (StaalSamenvattingMelding& mld : t->meldingen) {
        // All slots are reset before any is filled, so leftovers of an earlier combination
        // disappear and unused values can be recognised by -1e15.
        StaalSamenvattingMelding_Init(&mld);
        mld.ernst = KRSTL_Bepaal_Ernst_Melding(0);
        mld.soort = 2;
        mld.waarden[0] = mld.waarden[1] = mld.waarden[2] = -1e15f;
    }
    // 4.
    int n = 0;
    char tekst[32];
    std::snprintf(tekst, sizeof tekst, "%s", UitvoerStaal_NummerTekst(IG.staaf1, IG.staaf2).c_str());
    if (R->UC && R->nuc > 0) {
        // Stops when the slots are full; later messages are left out of the summary.
        for (int i = 0; i < R->nuc && n < kSamenvattingMeldingen; ++i) {
            const STR_UNITY_CHECK& e = R->UC[i];
            if (!KRSTL_IsStaalWarning(e.eTypeMelding)) continue;
            // Messages 57 and 127 are shown even when the options suppress them.
            if (!UitvoerStaal_IsMeldingGewenst(opties, false, e.eMelding) && e.eMelding != 57 && e.eMelding != 127) continue;
            bool dubbel = false;
            for (int k = 0; k < n && !dubbel; ++k) {
                const StaalSamenvattingMelding& o = t->meldingen[k];
                if (o.code != e.eMelding || o.nTusres != e.ntusres) continue;
                // With the same code and ntusres, an ntusres of 0 is enough to call it a repeat.
                // Otherwise the text and the three values must agree too, so a message with 0.80
                // and one with 0.90 both stay.
                dubbel = e.ntusres == 0 || (std::strcmp(o.tekst, tekst) == 0 &&
                                            KRUTL_fTestEqualRel(o.waarden[0], e.subuc[0], 0.001f) &&
                                            KRUTL_fTestEqualRel(o.waarden[1], e.subuc[1], 0.001f) &&
                                            KRUTL_fTestEqualRel(o.waarden[2], e.subuc[2], 0.001f));
            }
            if (dubbel) continue;
            StaalSamenvattingMelding& mld = t->meldingen[n++];
            mld.code = e.eMelding;
            mld.ernst = KRSTL_Bepaal_Ernst_Melding(e.eMelding);
            std::snprintf(mld.tekst, sizeof mld.tekst, "%s", tekst);
            mld.soort = 2;
            mld.nTusres = e.ntusres;
            for (int k = 0; k < 3; ++k) mld.waarden[k] = e.subuc[k];
        }
    } else {
        // Used when there is no check list. The input errors are taken as they come, without a
        // test for repeats, and their values stay at -1e15.
        for (int i = 0; i < R->ERR.aantal && i < FOUT_MAX && n < kSamenvattingMeldingen; ++i) {
            const int code = R->ERR.rec[i];
            if (!UitvoerStaal_IsMeldingGewenst(opties, false, code) && code != 57 && code != 127) continue;
            t->meldingen[n].code = code;
            t->meldingen[n].ernst = KRSTL_Bepaal_Ernst_Melding(code);
            ++n;
        }
    }
}

// The order matters: R is filled, then checked, and only then is its list read for the governing
// value u, which all later steps use. The result record is filed on every call, while the saved
// check, the summary and the report pages depend on the mode and on u.
void ProcesStaal_ToetsStaaf(int nummer, int subNummer, int type, int een, int staaf, STR_REK_MODEL* model,
                            StaalToetsInstellingen* inst, StaalModelLijsten* lijsten, const StaalToetsOpties* opties,
                            STR_STAAL* R, bool rapportGewenst, bool rapportToegestaan) {
    ProcesStaalToestand& s = ProcesStaal_Toestand();
    // 1.
    if (const StaalOpleggingGegevens* o =
            inst ? ProcesStaal_Element<StaalOpleggingGegevens>(inst->opleggingen, staaf) : nullptr) {
        // Taken from the settings row of this member; without such a row R keeps the support types
        // it came with.
        R->KR.opleg_type[0] = o->opleg_type[0];
        R->KR.opleg_type[1] = o->opleg_type[1];
    }
    // 2. - 3.
    StaalModel_VulStaaf(model, inst, lijsten, staaf, R);
    R->IG.iStaafVervaltBijBrand = 0;
    // A member of a fire combination is checked in fire when the fire settings ask for it.
    if (type == 6) ProcesStaal_BrandVoorbereiden(R, &ProcesStaal_BrandInstellingen(), &ProcesStaal_BrandResultaat());
    // 4. A governing profile outside the buffer is reported in the list and counts as not
    // calculated, instead of ending the check without a trace.
    int16_t p = 0, m = 0, d = 0;
    KRSTL_GetProfMatIndices(&R->IG, 0, &p, &m, &d, 1);
    if (p >= KRSTL_GetProfBuffer_Aantal()) {
        // Put in the error list before the check is called, since ProcesStaal_KontroleEnToets
        // copies that list into the warnings and tests it for fatal errors.
        KRSTL_Next_Error(&R->ERR, 78, 10);
        ProcesStaal_KontroleEnToets(R);
    } else if (R->IG.V1_Theta_a[0] < 2000.0f) {
        // 5.
        ProcesStaal_KontroleEnToets(R);
    }
    // 6.
    float u = 0.0f;
    int16_t g = 0;
    KRSTL_Bep_Maatg_Unity(R->nuc, R->UC, &u, &g);
    // The flag is set here and not cleared, so one such message among the members checked is
    // enough to keep it up.
    for (int i = 0; R->UC && i < R->nuc; ++i)
        if (KRSTL_IsStaalWarning(R->UC[i].eTypeMelding) && StaalStaaf_TorsieNietGetoetst(R->UC[i].eMelding))
            s.torsieNietGetoetst = true;
    // 7. - 8. A calculation that is not OK is filed as the not-calculated record, so that the
    // governing check of the pass cannot miss it.
    StaalToetsResultaat T = kToetsResultaatLeeg;
    if (!KRSTL_IsBerekeningOk(R->nuc, R->UC)) {
        T = kToetsResultaatNietBerekend;
        // Far above an ordinary ratio, so the comparisons below treat a failed calculation as
        // worse than a check that did run.
        u = 1000.0f;
    } else {
        T.aanwezig = 1;
        T.uc = u;
        ProcesStaal_VulToetsMaxima(R, &T);
        // A ratio that is not above 0, or not a number, means nothing was checked; the maxima just
        // filled in are dropped again.
        if (!(u > 0.0f)) T = kToetsResultaatLeeg;
    }
    ProcesStaal_BewaarToetsResultaat(&R->IG, &T);
    // 9.
    if (type == 2 && R->PG && p >= 0 && p < KRSTL_Pg_Count(&R->PG) &&
        KRPRF_IsProfKenmerk_GeintegreerdProfiel(static_cast<KRPRF_TYPE>(R->PG[p].type)) == 1)
        s.geintegreerdInDoorbuiging = 1;
    const int16_t modus = opties ? opties->schakelaar[OPTIE_RAPPORTMODUS] : 0;
    const int16_t soort = opties ? opties->schakelaar[OPTIE_RAPPORTSOORT] : 0;
    // 10.
    if (modus == 2 && soort == 1 && s.bewaard && staaf >= 0 && staaf < s.nBewaard) {
        STR_STAAL* S = s.bewaard[staaf];
        float us = 0.0f;
        int16_t gs = 0;
        // The ratio of the saved check is worked out again from its own list, so no separate value
        // has to be kept in step with it.
        KRSTL_Bep_Maatg_Unity(S->nuc, S->UC, &us, &gs);
        // Set aside now, because the copy below overwrites them with those of the new combination.
        const float zone[2] = {S->IG.KP_SchotLengteZone[0], S->IG.KP_SchotLengteZone[1]};
        DividaredExtreem schotten[2] = {};
        const bool heeftSchotten = S->RES.pKP_DividAredRes != nullptr;
        if (heeftSchotten) {
            schotten[0] = S->RES.pKP_DividAredRes[0].schotten[0];
            schotten[1] = S->RES.pKP_DividAredRes[0].schotten[1];
        }
        // Replaces the saved check when the new one is worse or the slot is still empty; an equal
        // ratio keeps the older one.
        if (u > us || S->IG.staaf1 == 0) {
            // A copy that could not allocate all it needs is reported.
            if (!ProcesStaal_BewaarToets(S, R)) Geheugen();
            for (int e = 0; e < 2; ++e) {
                // The larger value of the old and the new check is kept: a saved zone of 1200
                // stays when the worse combination needs 900. The saved check can therefore hold
                // values its own combination did not produce.
                S->IG.KP_SchotLengteZone[e] = std::max(S->IG.KP_SchotLengteZone[e], zone[e]);
                // The baffle record with the higher nSchot wins, per end, provided both checks
                // have such results.
                if (heeftSchotten && S->RES.pKP_DividAredRes &&
                    schotten[e].nSchot > S->RES.pKP_DividAredRes[0].schotten[e].nSchot)
                    S->RES.pKP_DividAredRes[0].schotten[e] = schotten[e];
            }
        }
    }
    // 11.
    if (s.samenvattingen && staaf >= 0) {
        StaalToetsSamenvatting* t = &s.samenvattingen[staaf];
        // In mode 2 the summary keeps the worst combination; in other modes the latest one
        // replaces it regardless of its ratio.
        if (u > t->uc || t->eersteStaaf == 0 || modus != 2)
            ProcesStaal_VulSamenvatting(type, nummer, subNummer, een, g, opties, R, t);
    }
    // 12.
    if (rapportGewenst && rapportToegestaan && s.pagina && modus != 2 && !ProcesStaal_IsAfgebroken(s.pagina)) {
        // The report functions are optional hooks, so they are tested before the call and a
        // missing one just gives no pages.
        const ProcesStaalRapport& r = ProcesStaal_Rapport();
        if (soort == 1 && r.gedetailleerd) {
            // The first two numbers of this table go to the detailed report, or 0 for both when
            // the table is absent.
            const float* zes = inst && inst->tabel6 && inst->tabel6->data ? static_cast<const float*>(inst->tabel6->data)
                                                                         : nullptr;
            r.gedetailleerd(s.pagina, model, inst ? inst->profielGroepen : nullptr, lijsten ? lijsten->staven : nullptr, R,
                            staaf, opties, zes ? zes[0] : 0.0f, zes ? zes[1] : 0.0f);
        } else if (soort == 2 && r.krachten) {
            r.krachten(s.pagina, R, opties);
        }
    }
}
