// Result stores of the frame model: resets, course tables, node envelopes, end offsets, the
// set-up steps of a solution run and the (empty) store of result sets.
#include "RekOpslag.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include "PtrArray.h"
#include "QnWinServices.h"
#include "RekCodes.h"
#include "RekGeheugen.h"
#include "RekGroepDoorbuiging.h"
#include "RekResultaatBlokken.h"
#include "RekSelectie.h"
#include "RekTeksten.h"
#include "StaalRekSelectie.h"
#include "krutl.h"
#include "plat_krlib.h"

namespace {

using rek::Nieuw;
using rek::Vrij;

// Gives 0 when the counts record is absent. The loops that free per member then visit nothing, so
// the counts have to outlive the tables whose length they give.
int AantalStaven(const STR_REK_MODEL* m) { return m->aantallen ? m->aantallen->nElementen : 0; }
int AantalKnopen(const STR_REK_MODEL* m) { return m->aantallen ? m->aantallen->nKnopen : 0; }

void VrijTabellen(STR_REK_MODEL* m, RekVerloopTabel* t, int n) { Rek_FreeCourseTables(t, n, AantalStaven(m)); }

void VrijOmhullenden(STR_REK_KNOOPRESULTAAT* omh[4]) {
    for (int i = 0; i < 4; ++i) Vrij(omh[i], "RekKnoopOmhullende");
}

// Also empties the derived cache, so a caller that drops one kind needs no separate call for it.
// Kind 5 owns three more tables outside the soort array, which go with it.
void VrijSoort(STR_REK_MODEL* m, int k) {
    VrijTabellen(m, m->soort[k].blok, kRekBlokken);
    VrijTabellen(m, m->soort[k].tabel, 2);
    VrijOmhullenden(m->soort[k].omh);
    if (k == 5) VrijTabellen(m, m->soort5Opslag, 3);
    Rek_FreeDerivedCache(m);  // a derived kind may be built on this one
}

// The course arrays kept between the cases of a run, by their room in records.
struct Reserve {
    // Governs filling only: VrijHuidigGeval puts arrays aside while it is set. Rek_CourseArray
    // looks in the reserve whatever its value.
    bool aan = false;
    // Index is the number of records an array is known to hold, closing record included. The
    // vectors own raw pointers, so emptying them without freeing the arrays first would leak.
    std::vector<std::vector<STR_REK_VERLOOP*>> perGrootte;
};

Reserve& CourseReserve() {
    static Reserve r;
    return r;
}

// The records a course array is known to hold without a look-up of its block: its records with
// the closing one (0 when no closing record lies within the longest course).
size_t Gehouden(const STR_REK_VERLOOP* r) {
    // Records with staaf 4, 4, 0 give 3: two used and the closing one. The result is a lower
    // bound, because the block itself may be larger than the course now in it.
    size_t n = 0;
    while (n < kRekMaxVerloop && r[n].staaf != 0) ++n;
    return n < kRekMaxVerloop ? n + 1 : 0;
}

// Into the reserve (freed when it cannot hold it).
void Bewaar(STR_REK_VERLOOP*& p) {
    Reserve& r = CourseReserve();
    size_t n = Gehouden(p);
    // Without a closing record the contents say nothing about the room, so the size of the
    // allocated block decides.
    if (n == 0) n = krlib::BlockSize(p) / sizeof(STR_REK_VERLOOP);
    try {
        if (r.perGrootte.size() <= n) r.perGrootte.resize(n + 1);
        r.perGrootte[n].push_back(p);
        // Nulling the caller's pointer hands over ownership; otherwise the table clean-up that
        // follows would free an array the reserve still holds. It comes after push_back, so when
        // that throws p is still set and the handler can free it.
        p = nullptr;
    } catch (const std::bad_alloc&) {
        Vrij(p, "STR_REK_VERLOOP");
    }
}

// Kind 0 holds the results of the case being solved. With the reserve on, the member arrays move
// there first and leave null entries, so the call below finds just the outer tables and any array
// that was not kept.
void VrijHuidigGeval(STR_REK_MODEL* m) {
    if (CourseReserve().aan)
        for (RekVerloopTabel& t : m->soort[0].blok)
            for (int s = 0; t && s < AantalStaven(m); ++s)
                if (t[s]) Bewaar(t[s]);
    VrijTabellen(m, m->soort[0].blok, kRekBlokken);
    VrijOmhullenden(m->soort[0].omh);
}

void VrijExtraBlokken(STR_REK_MODEL* m) {
    Rek_FreeDerivedCache(m);
    VrijTabellen(m, m->extraBlok, kRekBlokken);
    m->extraBlokInGebruik = 0;
    VrijTabellen(m, m->tweedeKnoopOmhBlok, kRekBlokken);
}

void VrijOpgeslagen(STR_REK_MODEL* m) {
    VrijTabellen(m, m->opgeslagen, kRekBlokken);
    // The two-dimensional array is passed as one flat run of four tables, so its dimensions must
    // keep multiplying to 4.
    VrijTabellen(m, &m->opgeslagenParen[0][0], 4);
}

// Drops the results of every kind and the caches built on them, but leaves the input and the
// counts alone. The loops need the member and load case counts the tables were made with, so call
// it before those change.
void VrijAlleResultaten(STR_REK_MODEL* m) {
    for (int k = 0; k < kRekSoorten; ++k) VrijSoort(m, k);
    VrijTabellen(m, &m->extraTabel, 1);
    VrijExtraBlokken(m);
    VrijOpgeslagen(m);
    VrijTabellen(m, &m->verloopBuig, 1);
    VrijTabellen(m, &m->verloopAxiaal, 1);
    VrijTabellen(m, m->soort22, kRekBlokken);
    VrijTabellen(m, m->soort31, kRekBlokken);
    VrijTabellen(m, m->soort103, kRekBlokken);
    VrijTabellen(m, m->combinatieVerloop, 2);
    Rek_FreeDerivedCache(m);
    Rek_FreeGroupDeflections(m);
    Rek_FreeGroupDeflectionStore(m);
    if (m->gevalWerk) {
        const int n = m->aantallen ? m->aantallen->nBelastingGevallen : 0;
        for (int i = 0; i < n; ++i) Vrij(m->gevalWerk[i], "RekGevalWerk");
        Vrij(m->gevalWerk, "RekGevalWerk");
    }
    // Even entries start at the low limit and odd ones at the high limit, which marks the range as
    // still empty.
    for (int i = 0; i < 10; i += 2) {
        m->extremen[i] = -1e38;
        m->extremen[i + 1] = 1e38;
    }
    // No kind has index -1, so the extremes belong to none until they are set again.
    m->extremenSoort = -1;
}

void VrijSoortExtra(STR_REK_MODEL* m) {
    VrijTabellen(m, &m->soort3Paar[0][0], 2 * kRekBlokken);
    VrijTabellen(m, m->soort2Drie, 3);
}

// The inner arrays go first, since their addresses are stored only in the outer table. n must be
// the number of cases the table was made for.
template <class T>
void VrijPerGeval(T**& tabel, int n, const char* tag) {
    if (!tabel) return;
    for (int i = 0; i < n; ++i) Vrij(tabel[i], tag);
    Vrij(tabel, tag);
}

// Releases the model's input arrays but not the counts record, whose number of load cases is
// needed for the tables per case.
void VrijInvoer(STR_REK_MODEL* m) {
    const int nGevallen = m->aantallen ? m->aantallen->nBelastingGevallen : 0;
    Vrij(m->knopen, "RekArray");
    Vrij(m->opleggingen, "RekArray");
    Vrij(m->diagrammen, "RekArray");
    Vrij(m->staafNamen, "RekArray");
    Vrij(m->staven, "RekArray");
    Vrij(m->excentriciteiten, "RekArray");
    Vrij(m->staafDelen, "RekArray");
    Vrij(m->profielen, "RekArray");
    Vrij(m->materialen, "RekArray");
    Vrij(m->gevallen, "RekArray");
    VrijPerGeval(m->knoopBel, nGevallen, "RekArray");
    VrijPerGeval(m->staafBel, nGevallen, "RekArray");
    VrijPerGeval(m->tempBel, nGevallen, "RekArray");
    Vrij(m->factoren, "RekArray");
    Vrij(m->combinaties, "RekArray");
    Vrij(m->schuineOpleggingen, "RekArray");
    Vrij(m->volgorde, "RekArray");
    Vrij(m->deelIndex, "RekArray");
    Vrij(m->eersteFactor, "RekArray");
    // The group records lie inside shared blocks, so they are released through the block list and
    // not one by one. The cast passes a copy of the table pointer, hence the fields are cleared by
    // hand below.
    PtrArray_Vrij(reinterpret_cast<void**>(m->groepen), m->groepBlokken, m->nGroepBlokken);
    m->groepen = nullptr;
    m->groepBlokken = nullptr;
    m->nGroepBlokken = 0;
}

void VulOmhullende(STR_REK_KNOOPRESULTAAT* r, int n, double waarde) {
    for (int i = 0; i < n; ++i)
        for (double& u : r[i].u) u = waarde;
}

// Maps a kind to the one whose node envelopes it uses: 35 shares those of 5, 37 those of 7, and 1
// to 10 have their own. Others, such as 22, fall back to kind 0.
int OmhullendeSoort(int soort) {
    if (soort == 35) return 5;
    if (soort == 37) return 7;
    return (soort >= 1 && soort <= 10) ? soort : 0;
}

struct TusIds {
    int eerste = 0;
    int laatste = 0;
    int huidig = 0;
};
TusIds gTusIds;

struct Opslag {
    bool geinitialiseerd = false;
    bool bruikbaar = false;  // never set: the kernel keeps no file
};
Opslag gOpslag;

}  // namespace

// ---- resets --------------------------------------------------------------------------------

STR_REK_MODEL* Rek_ResetModel(STR_REK_MODEL* model, int mode) {
    // Ends the recursion over linked models.
    if (!model) return nullptr;
    // A model linked to itself counts as unlinked; without this test the recursive calls below
    // would never end.
    STR_REK_MODEL* gekoppeld = model->gekoppeld != model ? model->gekoppeld : nullptr;
    switch (mode) {
        // Mode 0 destroys the model and the one linked to it. The order matters: results and work
        // records are freed while the counts still tell how many members and cases there are, then
        // the input, then the counts. The caller must replace its pointer by the null returned.
        case 0: {
            Rek_FreeScratch();
            Rek_FreeWorkRecords(model);
            Rek_ClearGroupResults(model);
            VrijAlleResultaten(model);
            VrijSoortExtra(model);
            Rek_FreeResultRecords(model);
            VrijInvoer(model);
            Vrij(model->aantallen, "STR_REK_AANTALLEN");
            // The link is cut before the linked model is destroyed, so this model does not keep a
            // pointer to freed memory in the meantime.
            model->gekoppeld = nullptr;
            Rek_ResetModel(gekoppeld, 0);
            Vrij(model->pointerLijst, "RekPointerLijst");
            model->nPointerLijst = 0;
            KrGlobalArray_Free(&model->lijst);
            Rek_DeselectModel(model);
            Vrij(model, "STR_REK_MODEL");
            return nullptr;
        }
        // Mode 1 drops results and work records and keeps the input, so the model can be solved
        // again. The member result records keep their storage and are zeroed, unlike the course
        // tables, which are freed.
        case 1: {
            Rek_FreeWorkRecords(model);
            VrijAlleResultaten(model);
            VrijSoortExtra(model);
            if (model->staafRes)
                std::memset(model->staafRes, 0, sizeof(STR_REK_STAAFRESULTAAT) * static_cast<size_t>(AantalStaven(model)));
            Rek_ResetModel(gekoppeld, 1);
            return Rek_WisSelectie(model);
        }
        // Mode 2 clears just the case in progress; Rek_PrepareCase uses it between cases, so
        // results gathered under other kinds survive.
        case 2:
            VrijHuidigGeval(model);
            VrijTabellen(model, &model->extraTabel, 1);
            break;
        case 5:
            VrijOpgeslagen(model);
            break;
        default:
            if (mode >= -99 && mode <= -50) {
                // Modes -50 to -99 name a kind: -50 gives 0, -55 gives 5, -99 gives 49. The range
                // can run past the kinds that exist, so the index is tested before use.
                const int n = -mode - 50;
                if (n < kRekSoorten) VrijSoort(model, n);
                // Done for whichever kind was named, because the current case and the extra blocks
                // belong to no single kind.
                VrijHuidigGeval(model);
                VrijExtraBlokken(model);
                if (n == 5) VrijOpgeslagen(model);
            }
            break;
    }
    return Rek_ResetModel(gekoppeld, mode);
}

// Modes -51 to -99 are passed on and reset one kind. Anything else becomes 1, a reset of all
// results: -55 stays -55, while -50, -1 and 3 give 1.
int Rek_ResetModeOfKind(int mode) { return (mode >= -99 && mode <= -51) ? mode : 1; }

// The division points and contact zones are separate allocations hanging from each record, so they
// must go before the blocks that contain the records. The member count must still be the one the
// table was made with.
void Rek_FreeWorkRecords(STR_REK_MODEL* model) {
    if (!model->werk) return;
    const int n = AantalStaven(model);
    for (int i = 0; i < n; ++i) {
        STR_REK_STAAFWERK* w = model->werk[i];
        Vrij(w->deelpunten, "STR_REK_DEELPUNT");
        Vrij(w->contactzones, "STR_REK_CONTACTZONE");
        w->nDeelpunten = 0;
        w->nContactzones = 0;
    }
    PtrArray_Vrij(reinterpret_cast<void**>(model->werk), model->werkBlokken, model->nWerkBlokken);
    model->werk = nullptr;
    model->werkBlokken = nullptr;
    model->nWerkBlokken = 0;
}

// Empties the groups by their counter and zeroes their work area; the group records stay
// allocated, since they are part of the input. A model without a group table is left as it is.
void Rek_ClearGroupResults(STR_REK_MODEL* model) {
    if (!model->groepen) return;
    const int n = AantalStaven(model);
    for (int i = 0; i < n; ++i) {
        STR_REK_STAAFGROEP* g = model->groepen[i];
        g->nResultaten = 0;
        std::memset(g->werk, 0, sizeof g->werk);
    }
}

void Rek_FreeResultRecords(STR_REK_MODEL* model) {
    KRLIB_Free("RekResultaatBlok", &model->resultaatBlok, 1, __FILE__, __LINE__);
    Vrij(model->kop, "STR_REK_RESULTAATKOP");
    Vrij(model->knoopRes[0], "STR_REK_KNOOPRESULTAAT");
    Vrij(model->knoopRes[1], "STR_REK_KNOOPRESULTAAT");
    Vrij(model->omhullende, "STR_REK_KNOOPRESULTAAT");
    Vrij(model->staafRes, "STR_REK_STAAFRESULTAAT");
}

// ---- course tables -------------------------------------------------------------------------

void Rek_BeginCourseReserve() { CourseReserve().aan = true; }

// Arrays still waiting in the reserve are freed before the struct is overwritten. The assignment
// also switches the reserve off, so later resets free their arrays at once.
void Rek_EndCourseReserve() {
    Reserve& r = CourseReserve();
    for (auto& v : r.perGrootte)
        for (STR_REK_VERLOOP*& p : v) Vrij(p, "STR_REK_VERLOOP");
    r = Reserve{};
}

// Prefers a kept array with room for n to n + 3 records: a request for 10 looks at sizes 10, 11,
// 12 and 13, the tightest fit first. The caller owns the result.
STR_REK_VERLOOP* Rek_CourseArray(size_t n) {
    Reserve& r = CourseReserve();
    // an array a few records larger serves as well
    for (size_t k = n; k < std::min(n + 4, r.perGrootte.size()); ++k)
        if (!r.perGrootte[k].empty()) {
            // An array from the reserve still holds its old records, whereas a fresh one is
            // zeroed. The caller must therefore write its own closing record and not count on
            // zeros.
            STR_REK_VERLOOP* p = r.perGrootte[k].back();
            r.perGrootte[k].pop_back();
            return p;
        }
    // A request for 0 records still gets one, so there is room for a closing record.
    return static_cast<STR_REK_VERLOOP*>(KRLIB_calloc("STR_REK_VERLOOP", std::max<size_t>(n, 1), sizeof(STR_REK_VERLOOP),
                                                      __FILE__, __LINE__));
}

// Takes ownership of oud and nulls it, whether the array is reused or freed. A reused array keeps
// its old contents. With records 4, 4, 0 in it, a request for 3 is met at once, while one for 5
// needs the block size.
STR_REK_VERLOOP* Rek_ReuseCourseArray(STR_REK_VERLOOP*& oud, size_t n, size_t ruimte) {
    STR_REK_VERLOOP* k = oud;
    oud = nullptr;
    // most arrays are taken again for as many records as they held: their size is not looked up
    if (k && (n <= Gehouden(k) || krlib::BlockSize(k) >= sizeof(STR_REK_VERLOOP) * n)) return k;
    Vrij(k, "STR_REK_VERLOOP");
    // ruimte lets the caller ask for spare room, so that a later, longer course can use the same
    // array. It has no influence on whether the old array is accepted; that depends on n alone.
    return static_cast<STR_REK_VERLOOP*>(
        KRLIB_calloc("STR_REK_VERLOOP", std::max(ruimte, n), sizeof(STR_REK_VERLOOP), __FILE__, __LINE__));
}

// nStaven must be the member count the tables were made with: a smaller one would leak arrays and
// a larger one would read past the table.
void Rek_FreeCourseTables(RekVerloopTabel* tabellen, int aantal, int nStaven) {
    for (int t = 0; t < aantal; ++t) {
        RekVerloopTabel& tabel = tabellen[t];
        if (!tabel) continue;
        for (int s = 0; s < nStaven; ++s) Vrij(tabel[s], "STR_REK_VERLOOP");
        Vrij(tabel, "RekVerloopTabel");
    }
}

// A missing source course is not an error: the target is left empty and the result is 1. The old
// target is freed before the source is read, so the two tables must be distinct.
int Rek_CopyMemberCourse(RekVerloopTabel doel, const RekVerloopTabel bron, int staaf) {
    Vrij(doel[staaf], "STR_REK_VERLOOP");
    const STR_REK_VERLOOP* b = bron ? bron[staaf] : nullptr;
    if (!b) return 1;
    int n = 0;
    while (n < kRekMaxVerloop && b[n].staaf != 0) ++n;
    // One record more than the n used ones leaves room for the closing record, also when the
    // source had none within the longest course.
    STR_REK_VERLOOP* kopie = Nieuw<STR_REK_VERLOOP>("STR_REK_VERLOOP", static_cast<size_t>(n) + 1);
    if (!kopie) {
        OutOfMemoryAbort();
        return 0;
    }
    std::memcpy(kopie, b, sizeof(STR_REK_VERLOOP) * static_cast<size_t>(n));
    doel[staaf] = kopie;  // record n stays zero: the closing record
    return 1;
}

// Old target tables are freed first, and a null source table leaves its target null. On failure
// the result is 0 and the tables copied so far stay in doel, still owned by it.
int Rek_CopyCourseTables(STR_REK_MODEL* model, RekVerloopTabel* doel, RekVerloopTabel const* bron, int aantal) {
    const int nStaven = AantalStaven(model);
    Rek_FreeCourseTables(doel, aantal, nStaven);
    for (int t = 0; t < aantal; ++t) {
        if (!bron[t]) continue;
        doel[t] = Nieuw<STR_REK_VERLOOP*>("RekVerloopTabel", nStaven);
        if (!doel[t]) {
            OutOfMemoryAbort();
            return 0;
        }
        for (int s = 0; s < nStaven; ++s)
            if (!Rek_CopyMemberCourse(doel[t], bron[t], s)) return 0;
    }
    return 1;
}

int Rek_CopyCourseSets(STR_REK_MODEL* model, RekVerloopTabel* doel, RekVerloopTabel bron1, RekVerloopTabel bron2,
                       int aantal) {
    // The copy below frees just the two tables it fills, so the whole set is cleared here.
    Rek_FreeCourseTables(doel, aantal, AantalStaven(model));
    RekVerloopTabel bronnen[2] = {bron1, bron2};
    // A set of fewer than 8 tables receives the copies at positions 0 and 1, a larger one at 3 and
    // 4. The set must have at least two tables.
    return Rek_CopyCourseTables(model, aantal < 8 ? doel : doel + 3, bronnen, 2);
}

// Checks the type, iteration and origin fields of the used records and shows one message box per
// record that fails. Nothing is changed or stopped.
void Rek_CheckCourses(STR_REK_VERLOOP* const* arrays, int aantal) {
    for (int a = 0; a < aantal; ++a) {
        const STR_REK_VERLOOP* v = arrays[a];
        if (!v) continue;
        int n = 0;
        while (n < kRekMaxVerloop && v[n].staaf != 0) ++n;
        for (int j = 0; j < n; ++j) {
            const STR_REK_VERLOOP& r = v[j];
            const bool typeOk = r.vergelijking >= 1 && r.vergelijking <= 4;
            // The cast to unsigned lets one comparison reject negatives too: -1 becomes
            // 4294967295, which is above 999.
            const bool iterOk = static_cast<uint32_t>(r.res) <= 999u;
            const bool herkomstOk = (r.herkomst >= 0 && r.herkomst <= 5) || r.herkomst == kRekGetabuleerd;
            if (typeOk && iterOk && herkomstOk) continue;
            HMODULE teksten = KRLIB_GetTxtLib();
            char tekst[80];
            // The resource text serves as the format string, so its placeholders must match these
            // six values in number, type and order.
            std::snprintf(tekst, sizeof tekst, GetResTekst(teksten, "REK_INTERNE_FOUT", 1), a, j, n, r.vergelijking,
                          r.res, r.herkomst);
            QnMessageBoxRegular(GetFocus(), tekst, GetResTekst(teksten, "REK_INTERNE_FOUT", 0), MB_OK);
        }
    }
}

// ---- stores of a result kind ---------------------------------------------------------------

STR_REK_KNOOPRESULTAAT** Rek_ResultSlot(STR_REK_MODEL* model, int soort) {
    if (!model) return nullptr;
    // Yields a row of four envelope pointers that may still be null until Rek_MakeKindEnvelopes
    // has made them. Kinds without envelopes of their own share the row of kind 0.
    return model->soort[OmhullendeSoort(soort)].omh;
}

RekVerloopTabel* Rek_ResultBlock(STR_REK_MODEL* model, int soort, int blok) {
    if (!model) return nullptr;
    // A kind or block out of range yields the spare table, so the caller gets a usable address.
    // That is a single table and not the start of a row, so it must not be indexed further.
    if (soort < 0 || soort >= kRekSoorten || blok < 0 || blok >= kRekBlokken) return &model->extraTabel;
    return &model->soort[soort].blok[blok];
}

// Makes the missing node envelopes of kind 0 and of the kind asked for; existing ones keep their
// values. After a failure the result is 0 and those already made remain in the model, where a
// reset frees them.
int Rek_MakeKindEnvelopes(STR_REK_MODEL* model, int soort, STR_REK_KNOOPRESULTAAT*** slots) {
    const int n = AantalKnopen(model);
    const int k = OmhullendeSoort(soort);
    // When the kind maps to 0 both entries are equal, and the second round finds everything
    // present.
    const int soorten[2] = {0, k};
    for (int s : soorten) {
        STR_REK_KNOOPRESULTAAT** omh = model->soort[s].omh;
        for (int i = 0; i < 4; ++i) {
            if (omh[i]) continue;
            omh[i] = Nieuw<STR_REK_KNOOPRESULTAAT>("RekKnoopOmhullende", n);
            if (!omh[i]) return 0;
            // Slots 0 and 2 collect minima and start at 1e38, slots 1 and 3 collect maxima and
            // start at -1e38, so the first real value replaces either.
            VulOmhullende(omh[i], n, i % 2 == 0 ? 1e38 : -1e38);
        }
    }
    if (slots) *slots = model->soort[k].omh;
    return 1;
}

// ---- end offsets ---------------------------------------------------------------------------

int Rek_MemberEndOffsets(const STR_REK_MODEL* model, int staaf, double waarden[6]) {
    for (int i = 0; i < 6; ++i) waarden[i] = 0.0;
    const STR_REK_STAAF& s = model->staven[staaf];
    const STR_REK_AANTALLEN* a = model->aantallen;
    // Numbers of eccentricities and nodes count from 1, so 0 means none and 1 is subtracted for
    // the index.
    if (s.excentriciteit < 1 || s.excentriciteit > a->nExcentriciteiten) return 0;
    const STR_REK_EXCENTRICITEIT& e = model->excentriciteiten[s.excentriciteit - 1];
    const STR_REK_KNOOP& k1 = model->knopen[s.beginKnoop - 1];
    const STR_REK_KNOOP& k2 = model->knopen[s.eindKnoop - 1];
    double p1 = 0, a1 = 0, p2 = 0, a2 = 0;
    CalculateDistanceFromPointToLine(k1.x, k1.z, k2.x, k2.z, k1.x + e.dx1, k1.z + e.dz1, &p1, &a1);
    CalculateDistanceFromPointToLine(k1.x, k1.z, k2.x, k2.z, k2.x + e.dx2, k2.z + e.dz2, &p2, &a2);
    // Begin values take the opposite sign of end values, so that a positive axial offset points
    // outward at both ends. An offset point 0.2 before the begin node has a1 = -0.2 and gives 0.2;
    // at the end, a2 = 5.3 on a length of 5 gives 0.3.
    waarden[0] = -a1;
    waarden[1] = -e.dy1;
    waarden[2] = -p1;
    waarden[3] = a2 - s.lengte;
    waarden[4] = e.dy2;
    waarden[5] = p2;
    return 1;
}

// Keeps only axial offsets that lengthen the member. Values of 0.25, 0.0004 and -0.1 give 0.25, 0
// and 0: inward offsets count as none and those below 0.001 are dropped.
int Rek_RigidEndLengths(const STR_REK_MODEL* model, int staaf, double* begin, double* eind) {
    double w[6];
    const int r = Rek_MemberEndOffsets(model, staaf, w);
    *begin = std::max(0.0, w[0]);
    *eind = std::max(0.0, w[3]);
    if (*begin < 0.001) *begin = 0.0;
    if (*eind < 0.001) *eind = 0.0;
    return r;
}

// ---- run set-up ----------------------------------------------------------------------------

int Rek_MakeWorkRecords(STR_REK_MODEL* model, int /*notRead*/, STR_REK_STAAFWERK*** werk, void*** blokken,
                        int* nBlokken, int** vrijeKnopen, int* gemarkeerd, int /*eindwaarden*/) {
    const STR_REK_AANTALLEN* a = model->aantallen;
    *werk = nullptr;
    *blokken = nullptr;
    *nBlokken = 0;
    *gemarkeerd = 0;
    *vrijeKnopen = Nieuw<int>("RekVrijeKnopen", a->nKnopen);
    // The outputs are already cleared here, so after a failure the caller can tell from the
    // pointers what was allocated and has to be freed.
    if (!*vrijeKnopen) return 0;
    PtrArray_Maak(werk, a->nElementen, blokken, nBlokken, 16384);
    if (!*werk) return 0;

    for (int i = 0; i < a->nElementen; ++i) {
        const STR_REK_STAAF& s = model->staven[i];
        // Without an index table each member has exactly one part, at the member's own index. With
        // one, it gives the first of the member's nDelen consecutive parts.
        const int d0 = model->deelIndex ? model->deelIndex[i] : i;
        const STR_REK_STAAFDEEL& deel = model->staafDelen[d0];
        const STR_REK_PROFIEL& p = model->profielen[deel.profiel - 1];
        const STR_REK_MATERIAAL& mat = model->materialen[deel.materiaal - 1];
        STR_REK_STAAFWERK& w = *(*werk)[i];
        w.staaf = s.nummer;
        w.beginKnoop = s.beginKnoop;
        w.eindKnoop = s.eindKnoop;
        w.lengte = s.lengte;
        w.A = p.A;
        w.I = p.I;
        w.E = mat.E;
        w.EI = mat.E * p.I;
        w.EA = mat.E * p.A;
        // A member of several parts gets the average EA weighted by length: 2 m of 100 and 3 m of
        // 200 over 5 m give (200 + 600) / 5 = 160. The other stiffness values remain those of the
        // first part.
        if (s.nDelen > 1 && s.lengte > 0) {
            double som = 0.0;
            for (int d = d0; d < d0 + s.nDelen; ++d) {
                const STR_REK_STAAFDEEL& di = model->staafDelen[d];
                som += model->materialen[di.materiaal - 1].E * model->profielen[di.profiel - 1].A * di.lengte;
            }
            w.EA = som / s.lengte;
        }
        // Stored as indexes from 0, while the model's own numbers count from 1.
        w.materiaal = deel.materiaal - 1;
        w.profiel = deel.profiel - 1;
        w.alpha = mat.alpha;
        w.hoogte = p.h;
        w.zwaartepunt = p.zwaartepuntIn;
        w.vlaggen = (deel.bedding >= 0.01 ? REK_WERK_BEDDING : 0) | (s.staafSoort > 0 ? REK_WERK_TREKDRUK : 0) |
                    (s.nDelen > 1 ? REK_WERK_MEERDELIG : 0);
        w.staafSoort = s.staafSoort;
        w.bedding = deel.bedding;
        w.beddingSoort = deel.beddingSoort;
        w.hout = mat.hout;
        // This copy is the reference from which Rek_RestoreEndSprings resets the model's springs,
        // so it must keep the input values during the run.
        std::memcpy(w.veren, s.veren, sizeof w.veren);
        std::memcpy(w.veren2, s.veren, sizeof w.veren2);
        if (s.bijzondereCombinatie) *gemarkeerd = 1;
    }
    for (int e = 0; e < a->nExcentriciteiten; ++e) {
        const STR_REK_EXCENTRICITEIT& x = model->excentriciteiten[e];
        // Records pointing at no existing member are skipped. When two name the same member, the
        // later one overwrites the offsets.
        if (x.staaf < 1 || x.staaf > a->nElementen) continue;
        STR_REK_STAAFWERK& w = *(*werk)[x.staaf - 1];
        w.heeftExc = 1;
        w.exc[0] = x.dx1;
        w.exc[1] = x.dz1;
        w.exc[2] = x.dx2;
        w.exc[3] = x.dz2;
    }
    return 1;
}

int Rek_ClearPassResults(STR_REK_MODEL* model, int geval, int knoopSet, double* vector, int nVector,
                         STR_REK_STAAFWERK** werk, int mode) {
    const STR_REK_AANTALLEN* a = model->aantallen;
    if (model->kop) {
        *model->kop = STR_REK_RESULTAATKOP{};
        // The header counts cases from 1, geval from 0.
        model->kop->geval = geval + 1;
    }
    if (vector) std::memset(vector, 0, sizeof(double) * static_cast<size_t>(nVector));
    // Any knoopSet other than 0 or 1 leaves both node result sets untouched.
    STR_REK_KNOOPRESULTAAT* set = (knoopSet == 0 || knoopSet == 1) ? model->knoopRes[knoopSet] : nullptr;
    if (set)
        for (int i = 0; i < a->nKnopen; ++i)
            for (double& u : set[i].u) u = 0.0;
    if (werk) {
        for (int i = 0; i < a->nElementen; ++i) {
            STR_REK_STAAFWERK& w = *werk[i];
            std::memset(w.belasting, 0, sizeof w.belasting);
            std::memset(w.belastingVoorVeren, 0, sizeof w.belastingVoorVeren);
            std::memset(w.eindBelastingGlobaal, 0, sizeof w.eindBelastingGlobaal);
            // the division points' storage stays for the next pass, emptied by its count
            Vrij(w.contactzones, "STR_REK_CONTACTZONE");
            w.nDeelpunten = 0;
            w.nContactzones = 0;
            w.geschakeld = 0;
            w.losEinde = 0;
            w.perGeval = 0.0;
            w.draagtBelasting = 0;
            w.temperatuur[0] = w.temperatuur[1] = 0.0;
            w.vrijeVerlenging = 0.0;
            // In mode -30 geval is compared with the member index: for geval 2 the flag is 0 at
            // member index 2 alone and 1 elsewhere. In other modes it is 0 for all members.
            w.geenEigenGewicht = (mode == -30 && i != geval) ? 1 : 0;
        }
        Rek_RestoreEndSprings(model, werk);
    }
    return 1;
}

// Copies the springs from the work records back to the model, undoing what a pass changed there,
// and clears the switching marks that belonged to those changes.
void Rek_RestoreEndSprings(STR_REK_MODEL* model, STR_REK_STAAFWERK** werk) {
    if (!werk) return;
    for (int i = 0; i < model->aantallen->nElementen; ++i) {
        STR_REK_STAAFWERK& w = *werk[i];
        std::memcpy(model->staven[i].veren, w.veren, sizeof w.veren);
        w.geschakeld = 0;
        w.losEinde = 0;
    }
}

int Rek_CaseRange(STR_REK_MODEL* model, int mode, int* eerste, int* laatste, int** tellers, int* priveLasten) {
    STR_REK_AANTALLEN* a = model->aantallen;
    // Indexes run over the load cases first, then the combinations. With 3 cases and 2
    // combinations, mode 4 gives 3..3, the first combination; -1 gives 0..4, -2 gives 0..2 and -3
    // gives 3..4. Without combinations -3 gives 3..2, an empty range.
    const int nL = a->nBelastingGevallen;
    const int nC = a->nCombinaties;
    if (mode > 0) {
        *eerste = *laatste = mode - 1;
    } else if (mode == -1 || mode == -10) {
        *eerste = 0;
        *laatste = nL + nC - 1;
    } else if (mode == -2 || mode == -30) {
        *eerste = 0;
        *laatste = nL - 1;
    } else if (mode == -3 || mode == -4 || mode == -5 || mode == -12 || mode == -15 || mode == -16 || mode == -22 ||
               mode == -24 || (mode >= -98 && mode <= -50)) {
        *eerste = nL;
        *laatste = nL + nC - 1;
    } else {
        *eerste = *laatste = mode - 1;
    }
    // One array holds two envelopes one after the other: the first nKnopen records for the minima,
    // the next nKnopen for the maxima.
    if (model->omhullende) {
        VulOmhullende(model->omhullende, a->nKnopen, 1e38);
        VulOmhullende(model->omhullende + a->nKnopen, a->nKnopen, -1e38);
    }
    if (model->staafRes)
        for (int i = 0; i < a->nElementen; ++i) {
            STR_REK_STAAFRESULTAAT& r = model->staafRes[i];
            r.staaf = i + 1;
            // In these records begin takes the lowest values and eind the highest, hence the
            // opposite starting limits.
            for (double& v : r.begin) v = 1e38;
            for (double& v : r.eind) v = -1e38;
        }
    *tellers = Nieuw<int>("RekGevalTellers", 2 * static_cast<size_t>(nL + nC));
    if (!*tellers) return 0;
    *priveLasten = 0;
    // The index of a single combination lies past all load cases, so the range test below would
    // exclude every case it may draw on. This flag skips that test.
    const bool combinatieNummer = mode > nL;
    for (int c = 0; c < nL; ++c) {
        STR_REK_BELASTINGGEVAL& g = model->gevallen[c];
        if (g.soort != 5) continue;
        if (!combinatieNummer && !(c >= *eerste && c <= *laatste)) continue;
        auto* prive = Nieuw<STR_REK_STAAFBELASTING>("RekPriveLasten", g.nStaafBel);
        if (!prive) return 0;
        // The model's pointer to its own loads is overwritten here, so the caller must have saved
        // those pointers beforehand. Rek_PrepareCase needs them as eigenLasten, to refill the
        // private copy.
        model->staafBel[c] = prive;
        *priveLasten = 1;
    }
    return 1;
}

int Rek_PrepareCase(STR_REK_MODEL* model, int geval, STR_REK_STAAFWERK** werk, STR_REK_STAAFBELASTING* const* eigenLasten,
                    int* vrijeKnopen, int* type6) {
    const STR_REK_AANTALLEN* a = model->aantallen;
    // A pointer that differs from the saved one marks a private load array. It is refilled from
    // the original, so changes made to the loads in one case do not carry over to the next.
    if (eigenLasten)
        for (int c = 0; c < a->nBelastingGevallen; ++c)
            if (model->staafBel[c] != eigenLasten[c] && model->staafBel[c] && eigenLasten[c])
                std::memcpy(model->staafBel[c], eigenLasten[c],
                            sizeof(STR_REK_STAAFBELASTING) * static_cast<size_t>(model->gevallen[c].nStaafBel));
    Rek_ResetModel(model, 2);
    const int c = geval - a->nBelastingGevallen;
    *type6 = (c >= 0 && c < a->nCombinaties && model->combinaties[c].type == 6) ? 1 : 0;
    if (werk)
        for (int i = 0; i < a->nElementen; ++i) {
            STR_REK_STAAFWERK& w = *werk[i];
            // In a combination of type 6 the members marked bijzondereCombinatie do not take part;
            // in other cases all members are present.
            w.afwezig = (*type6 && model->staven[i].bijzondereCombinatie) ? 1 : 0;
            w.geschakeld = 0;
            w.losEinde = 0;
            w.perGeval = 0.0;
        }
    if (vrijeKnopen) {
        // Every node starts as free and loses the mark once a present member ends there. Nodes
        // reached solely by absent members therefore stay free.
        for (int k = 0; k < a->nKnopen; ++k) vrijeKnopen[k] = 1;
        for (int i = 0; i < a->nElementen; ++i) {
            if (werk && werk[i]->afwezig) continue;
            const STR_REK_STAAF& s = model->staven[i];
            if (s.beginKnoop >= 1 && s.beginKnoop <= a->nKnopen) vrijeKnopen[s.beginKnoop - 1] = 0;
            if (s.eindKnoop >= 1 && s.eindKnoop <= a->nKnopen) vrijeKnopen[s.eindKnoop - 1] = 0;
        }
    }
    return 1;
}

// Shows a line at most once every three seconds: times are in whole seconds, so after 100 the next
// one appears at 103 or later. laatste belongs to the caller and must persist between calls.
void Rek_ShowProgress(STR_REK_MODEL* model, int mode, int geval, int slag, int tekst, std::time_t* laatste) {
    const std::time_t nu = std::time(nullptr);
    if (!(nu > *laatste + 2)) return;
    *laatste = nu;
    const int nL = model->aantallen->nBelastingGevallen;
    char regel[120];
    if (mode == -30) {
        std::snprintf(regel, sizeof regel, Rek_Tekst(2), geval + 1, nL);
    } else if (geval < nL) {
        // GetString is needed because the text object itself cannot go through a variable argument
        // list.
        std::snprintf(regel, sizeof regel, Rek_Tekst(0), geval + 1, slag, Rek_Tekst(tekst).GetString());
    } else {
        // Combinations are numbered from 1 again: with 3 load cases, index 4 is shown as
        // combination 2.
        std::snprintf(regel, sizeof regel, Rek_Tekst(1), geval - nL + 1, slag, Rek_Tekst(tekst).GetString());
    }
    SetAbortMessageId(regel, 102, 0);
}

void Rek_RestoreProfiles(STR_REK_MODEL* model) {
    if (!model->restoreProfielen) return;
    for (int i = 0; i < model->aantallen->nProfielen; ++i) model->profielen[i].I = model->profielen[i].Ibewaard;
}

void Rek_OutOfMemoryStop() {
    MessageResText(GetFocus(), KRLIB_GetTxtLib(), "OUT_OFF_MEM", MB_ICONWARNING);
    AbortNow();
}

// ---- stored result sets --------------------------------------------------------------------

int Rek_ResetStore() {
    Rek_ResetTusIds();
    gOpslag.geinitialiseerd = true;
    return 0;
}

void Rek_EndStore() { gOpslag = Opslag{}; }
bool Rek_StoreInitialised() { return gOpslag.geinitialiseerd; }
// This and the functions below report 0, nothing stored, which callers have to treat as a normal
// answer and not as a failure.
int Rek_IsCaseStored(int, int, int) { return 0; }
int Rek_HasSecondSet(STR_REK_MODEL*, int) { return 0; }
int Rek_StoreCase(STR_REK_MODEL*, int, int, int, int) { return 0; }
int Rek_StoreEnvelope(STR_REK_MODEL*, int, int) { return 0; }
int Rek_StoreModeEnvelope(STR_REK_MODEL*, int, int) { return 0; }

int Rek_CombinationEnvelope(STR_REK_MODEL* model, int mode) {
    // 1. Move aside what the step keeps.
    STR_REK_STAAFGROEP** groepen = model->groepen;
    void** groepBlokken = model->groepBlokken;
    const int nGroepBlokken = model->nGroepBlokken;
    model->groepen = nullptr;
    model->groepBlokken = nullptr;
    model->nGroepBlokken = 0;
    // Mode -24 keeps the envelopes and courses of kind 4, mode -22 those of kind 2. With any other
    // mode no kind is spared from the reset.
    const int soort = mode == -24 ? 4 : mode == -22 ? 2 : -1;
    STR_REK_KNOOPRESULTAAT* omh[4] = {};
    RekVerloopTabel blokken[kRekBlokken] = {};
    if (soort >= 0) {
        RekSoortOpslag& s = model->soort[soort];
        // Swapping with empty slots takes the data out of the model's reach, so the reset finds
        // null there and frees nothing of it.
        for (int i = 0; i < 4; ++i) std::swap(omh[i], s.omh[i]);
        // When block 6 is filled, blocks 6 and 7 are kept, otherwise block 0. The remaining blocks
        // of the kind are lost in the reset.
        if (s.blok[6]) {
            std::swap(blokken[6], s.blok[6]);
            std::swap(blokken[7], s.blok[7]);
        } else {
            std::swap(blokken[0], s.blok[0]);
        }
    }
    // Must run on every way out after the move, since until then the locals hold the sole pointers
    // to the groups and the kept results.
    auto geefTerug = [&]() {
        Rek_ClearGroupResults(model);  // no-op on an empty table
        model->groepen = groepen;
        model->groepBlokken = groepBlokken;
        model->nGroepBlokken = nGroepBlokken;
        if (soort >= 0) {
            RekSoortOpslag& s = model->soort[soort];
            for (int i = 0; i < 4; ++i) std::swap(omh[i], s.omh[i]);
            // Only blocks that were moved aside are swapped back; the others stay as the reset
            // left them.
            for (int i = 0; i < kRekBlokken; ++i)
                if (blokken[i]) std::swap(blokken[i], s.blok[i]);
        }
    };
    // 2. Reset the results.
    Rek_ResetModel(model, 1);
    // 3. A fresh group table, one record more than the model had.
    STR_REK_STAAFGROEP** vers = nullptr;
    void** versBlokken = nullptr;
    int nVersBlokken = 0;
    PtrArray_Maak(&vers, AantalStaven(model) + 1, &versBlokken, &nVersBlokken, 16384);
    if (!vers) {
        // The results outside the kept set are already gone at this point, also when 0 is
        // returned.
        geefTerug();
        return 0;
    }
    // 4. The stored envelope would be loaded into it here; the store is empty.
    // 5. Give everything back and free the fresh table.
    geefTerug();
    // The model has its own group table back by now, so this frees just the temporary one.
    PtrArray_Vrij(reinterpret_cast<void**>(vers), versBlokken, nVersBlokken);
    // 6. Nothing to save.
    return 1;
}

void Rek_GetTusIdRange(int* eerste, int* laatste) {
    *eerste = gTusIds.eerste;
    *laatste = gTusIds.laatste;
}

// Opens an empty range behind the last id: after Rek_SetTusIds(7) the range is 7..7, and this call
// makes it 8..7. Readers must accept a first id above the last.
void Rek_NextTusId() { gTusIds.eerste = gTusIds.laatste + 1; }

void Rek_SetTusIds(int id) { gTusIds.eerste = gTusIds.laatste = gTusIds.huidig = id; }

void Rek_ResetTusIds() { gTusIds = TusIds{}; }
