/*
 * Keeps the state of a steel verification pass and manages the lifetime of its working tables.
 * ProcesStaal_Start stores the caller's pointers, clears leftovers and builds the node/member
 * table; the Maak functions then add the result tables, and ProcesStaal_Einde releases them. All
 * of them work on one shared state object, so passes must run one after another. A null table
 * pointer means "not made yet", which is why the release code resets its pointers and counts.
 */
#include "ProcesStaal.h"
#include "ProcesStaalBrand.h"

#include <cstring>
#include <type_traits>

#include "KrConAntwoorden.h"
#include "KrConNormDlls.h"
#include "KrConRekModel.h"
#include "ProcesStaalLijsten.h"
#include "ProcesStaalPagina.h"
#include "ProcesStaalProfielAfhandeling.h"
#include "ProcesStaalResultaten.h"
#include "ProcesStaalWaarden.h"
#include "PtrArray.h"
#include "StlAlloc.h"
#include "StlProfMat.h"
#include "plat_krlib.h"
#include "plat_krlib_voortgang.h"

// ProcesStaal_ResetVoorTests clears the state with memset, so a member with its own constructor or
// destructor, such as a std::string, cannot be added here.
static_assert(std::is_trivially_copyable_v<ProcesStaalToestand>, "the state is cleared byte by byte");

namespace {

ProcesStaalToestand& S() {
    static ProcesStaalToestand state;  // zero at load
    return state;
}

template <class T>
T* Nieuw(const char* tag, int n) {
    // A negative count is requested as zero elements; without this the cast to size_t would turn
    // it into a huge one.
    return static_cast<T*>(KRLIB_calloc(tag, static_cast<size_t>(n > 0 ? n : 0), sizeof(T), __FILE__, __LINE__));
}

template <class T>
void Vrij(const char* tag, T*& p) {
    KRLIB_Free(tag, &p, sizeof(T), __FILE__, __LINE__);
}

void VrijKnoopStaven() {
    Rek_FreeNodeMemberTable(S().knoopStaven);
    // With the pointer back at null, ProcesStaal_AantalStavenBijKnoop knows it has to build a new
    // table.
    S().knoopStaven = nullptr;
}

// Steps 1 to 6 of the end of a pass: the per-member tables and the buffers.
void VrijPassTabellen() {
    ProcesStaalToestand& s = S();
    Vrij("STR_STL_ZAKKING", s.onmiddellijk);

    ProcesStaalProfiel_VrijProfielBuffers();
    ProcesStaalProfiel_VrijMateriaalBuffer();
    KRSTL_Free_Pg_till_Mg(&s.staal);
    // A combination ended before its member was done leaves the member arrays behind.
    KRSTL_Free_Sg_till_Uc(&s.staal);
    KRSTL_SetMatBuffer_Aantal(0);

    Vrij("StaalToetsSamenvatting", s.samenvattingen);

    // The buffers inside each kept record go first, because they can only be reached through the
    // records that PtrArray_Vrij releases further down. When no records were made the loop is
    // skipped.
    for (int i = 0; s.bewaard && i < s.nBewaard; ++i) {
        KRSTL_Free_Pg_till_Mg(s.bewaard[i]);
        KRSTL_Free_Sg_till_Uc(s.bewaard[i]);
    }

    Vrij("DividaredExtreem", s.dividaredBegin);
    Vrij("DividaredExtreem", s.dividaredEind);
    Vrij("DividaredLasMaxima", s.lasMaxima);

    PtrArray_Vrij(reinterpret_cast<void**>(s.bewaard), s.bewaardChunks, s.nBewaardChunks);
    s.bewaard = nullptr;
    s.bewaardChunks = nullptr;
    s.nBewaardChunks = s.nBewaard = 0;
    PtrArray_Vrij(reinterpret_cast<void**>(s.doorbBijkomend), s.doorbBijkomendChunks, s.nDoorbBijkomendChunks);
    s.doorbBijkomend = nullptr;
    s.doorbBijkomendChunks = nullptr;
    s.nDoorbBijkomendChunks = 0;
    PtrArray_Vrij(reinterpret_cast<void**>(s.doorbEind), s.doorbEindChunks, s.nDoorbEindChunks);
    s.doorbEind = nullptr;
    s.doorbEindChunks = nullptr;
    s.nDoorbEindChunks = 0;
}

// Makes a table of n entries with room for eight deflection records each, so n = 3 gives space for
// 24. An existing table is kept whatever its size, and n of zero or less counts as success without
// a table; only a failed allocation gives 0.
int MaakDoorbuigingen(STR_STL_DOORBUIGING*** tabel, void*** chunks, int32_t* nChunks, int n) {
    if (*tabel || n <= 0) return 1;
    int k = 0;
    PtrArray_Maak(tabel, n, chunks, &k, 8 * sizeof(STR_STL_DOORBUIGING));
    *nChunks = k;
    return *tabel ? 1 : 0;
}

}  // namespace

ProcesStaalToestand& ProcesStaal_Toestand() { return S(); }

// A null pointer is ignored. The fields are assigned one by one without clearing the struct first,
// so a field added later needs its own default here.
void StaalToetsInstellingen_Init(StaalToetsInstellingen* t) {
    if (!t) return;
    t->staafSoort = 2;
    t->knikSchakelaar = 0;
    t->schakelaars[0] = t->schakelaars[1] = t->schakelaars[2] = 0;
    t->tweedeOrdeFactor = 1.0f;
    t->schakelaars2[0] = t->schakelaars2[1] = 1;
    t->grens = 300.0f;
    t->reserveWaarde = 0.0f;
    t->schakelaar = 1;
}

void StaalToetsOpties_Init(StaalToetsOpties* o, int staafSoort) {
    if (!o) return;
    // Switches that are not set below keep this zero, so the clearing has to come before the
    // assignments.
    std::memset(o, 0, sizeof *o);
    int16_t* s = o->schakelaar;
    s[OPTIE_RAPPORTSOORT] = static_cast<int16_t>(staafSoort);
    for (int i = OPTIE_ALGEMENE_GEGEVENS; i <= OPTIE_DOORBUIGING; ++i) s[i] = 2;
    for (int i = OPTIE_14; i <= OPTIE_VERPLAATSINGTABEL; ++i) s[i] = 1;
    s[OPTIE_63] = 2;
    s[OPTIE_MELDINGEN_1] = 2;
    s[OPTIE_MELDINGEN_2] = 1;
    s[OPTIE_68] = s[OPTIE_69] = 1;
}

void ProcesStaal_SetGang(int gang) { S().gang = gang; }

// Resets the per-run flags and the verification results. The number given to ProcesStaal_SetGang
// and the pass tables are left alone.
void ProcesStaal_InitGang() {
    S().rapportGestart = false;
    S().geintegreerdInDoorbuiging = 0;
    ProcesStaal_WisToetsResultaten();
}

// The settings, lists, options and page are stored as pointers, not copied, so they must outlive
// the pass. A false return comes before any table is touched: the new pointers are then already in
// place, while tables of an earlier pass still exist.
bool ProcesStaal_Start(STR_REK_MODEL* model, StaalToetsInstellingen* instellingen, StaalModelLijsten* lijsten,
                       StaalToetsOpties* opties, CKrgPagina* pagina, int /*aantal*/) {
    ProcesStaalToestand& s = S();
    HWND focus = GetFocus();
    const int16_t norm = KrCon_NormBeton();
    s.instellingen = instellingen;
    s.lijsten = lijsten;
    s.opties = opties;
    s.pagina = pagina;
    if (pagina) ProcesStaalPagina_KiesFont(pagina, 2);
    if (!InitNormDlls(focus, norm)) return false;

    // The old table is released before its pointer is overwritten, and also when there is no
    // model, so member counts of a previous model cannot linger.
    VrijKnoopStaven();
    // Without a model there is no node/member table to build.
    if (model) s.knoopStaven = Rek_NewNodeMemberTable(model);

    // What a pass that never reached its end left behind is released here, not only forgotten.
    VrijPassTabellen();
    // The shared profile and material buffers are reset only after VrijPassTabellen has released
    // what they held.
    KRSTL_SetProfBuffer_Aantal_InitAll();
    KRSTL_SetMatBuffer_Pointer(nullptr);
    KRSTL_SetMatBuffer_Aantal(0);
    std::memset(s.verplaatsingExtremen, 0, sizeof s.verplaatsingExtremen);
    s.torsieNietGetoetst = false;
    return true;
}

void ProcesStaal_Einde(bool /*afgebroken*/, STR_REK_MODEL* /*model*/, bool /*type1*/, bool /*type2*/,
                       bool /*type6*/) {
    // The release is the same for a completed and an aborted pass; none of the arguments influence
    // it. The page pointer is dropped as well, since the page belongs to the caller.
    VrijPassTabellen();
    S().pagina = nullptr;
    VrijKnoopStaven();
}

// Reading the stop request also consumes it. Without a page a request is therefore reported once:
// with stopVerzoek at 1 the first call gives true, and the next gives false unless it was set
// again. With a page the outcome is handed to the page, and its aborted and stopped states decide.
bool ProcesStaal_IsAfgebroken(CKrgPagina* pagina) {
    bool buiten;
    if (KRLIB_PROGRESSMESSAGE* voortgang = KRLIB_GetProgressMessagePointer()) {
        buiten = voortgang->stopVerzoek != 0;
        voortgang->stopVerzoek = 0;
    } else {
        buiten = IsProcAborted() != 0;
    }
    // Without a page the outside state is the answer.
    if (!pagina) return buiten;
    ProcesStaalPagina_OfAfgebroken(pagina, buiten);
    return ProcesStaalPagina_Afgebroken(pagina) || ProcesStaalPagina_Gestopt(pagina);
}

int ProcesStaal_AantalStavenBijKnoop(STR_REK_MODEL* model, int knoop) {
    ProcesStaalToestand& s = S();
    // The table is built on first use when ProcesStaal_Start had no model. Once it exists the
    // model argument is no longer looked at, so the answers belong to the model it was built from.
    if (!s.knoopStaven && model) s.knoopStaven = Rek_NewNodeMemberTable(model);
    const RekKnoopStaafTabel* t = s.knoopStaven;
    if (!t || !t->knopen) return 0;
    // A node outside the table has no members.
    if (knoop < 1 || knoop > t->nKnopen) return 0;
    // Node numbers start at 1 and the array at 0: node 1 reads knopen[0], and in a table of 5
    // nodes the numbers 0 and 6 were already answered with 0.
    return t->knopen[knoop - 1].aantal;
}

void ProcesStaal_SetFase(int fase) { S().fase = fase; }
int ProcesStaal_GetFase() { return S().fase; }
uint8_t ProcesStaal_GetModusVlag() { return S().modusVlag; }
void ProcesStaal_WisResultaten() {}

// A table that already exists is kept, even when n differs from the count it was made with.
int ProcesStaal_MaakZakkingen(int n) {
    ProcesStaalToestand& s = S();
    if (!s.onmiddellijk) s.onmiddellijk = Nieuw<STR_STL_ZAKKING>("STR_STL_ZAKKING", n);
    return s.onmiddellijk ? 1 : 0;
}

// Can be called repeatedly within a pass: tables that exist are reused and not resized, so the
// first n has to be large enough for the whole pass. On a 0 return the tables made so far stay in
// the state, where VrijPassTabellen finds them.
int ProcesStaal_MaakPassTabellen(int n) {
    ProcesStaalToestand& s = S();
    if (!s.samenvattingen) {
        s.samenvattingen = Nieuw<StaalToetsSamenvatting>("StaalToetsSamenvatting", n);
        if (!s.samenvattingen) return 0;
    }
    if (!s.bewaard && n > 0) {
        int k = 0;
        PtrArray_Maak(&s.bewaard, n, &s.bewaardChunks, &k, sizeof(STR_STAAL));
        s.nBewaardChunks = k;
        if (!s.bewaard) return 0;
        // This count bounds the release loop in VrijPassTabellen, so it is set only once the
        // records exist.
        s.nBewaard = n;
        // The driver keeps the extremes in these tables for every combination: a pass without
        // them cannot go on.
        s.dividaredBegin = Nieuw<DividaredExtreem>("DividaredExtreem", n);
        s.dividaredEind = Nieuw<DividaredExtreem>("DividaredExtreem", n);
        s.lasMaxima = Nieuw<DividaredLasMaxima>("DividaredLasMaxima", 1);
        if (!s.dividaredBegin || !s.dividaredEind || !s.lasMaxima) return 0;
        DividaredExtraDeel_Init(s.lasMaxima);
        // The buffers of every kept record are sized by the current profile and material counts.
        // Those must be filled in before this call, because ProcesStaal_Start resets them.
        const int16_t nProf = KRSTL_GetProfBuffer_Aantal(), nMat = KRSTL_GetMatBuffer_Aantal();
        for (int i = 0; i < n; ++i) {
            STR_STAAL* r = s.bewaard[i];
            KRSTL_Malloc_Pg(nProf, &r->PG);
            KRSTL_Malloc_Pg(nProf, &r->PG4);
            KRSTL_Malloc_Mg(nMat, &r->MG);
        }
    }
    // The second table is attempted only when the first succeeded.
    return MaakDoorbuigingen(&s.doorbBijkomend, &s.doorbBijkomendChunks, &s.nDoorbBijkomendChunks, n) &&
                   MaakDoorbuigingen(&s.doorbEind, &s.doorbEindChunks, &s.nDoorbEindChunks, n)
               ? 1
               : 0;
}

void ProcesStaal_ResetVoorTests() {
    // Everything allocated has to be released before the memset below, which wipes the only
    // pointers to it.
    VrijPassTabellen();
    VrijKnoopStaven();
    KRSTL_SetProfBuffer_Aantal_InitAll();
    KRSTL_SetMatBuffer_Pointer(nullptr);
    std::memset(static_cast<void*>(&S()), 0, sizeof(ProcesStaalToestand));
    ProcesStaal_WisToetsResultaten();
    ProcesStaalLijsten_ResetVoorTests();
    ProcesStaalPagina_ResetVoorTests();
    ProcesStaal_BrandInstellingen() = StaalBrandInstellingen{};
    ProcesStaal_BrandResultaat() = StaalBrandResultaat{};
}
