/*
 * Builds the library-wide objects in one heap block, hands out pointers into it and releases them
 * again. KrCon_MaakLaadObjecten fills the block before storing it in a static holder, and the
 * getters return null while that holder is empty. Their pointers lead into the block, so they end
 * with KrCon_VrijLaadObjecten. ProfielTypenLijst lives outside the block but is emptied along with
 * it.
 */
#include "KrConLaadObjecten.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "ProcesStaalWaarden.h"
#include "StaalModuleInvoer.h"
#include "StaalToetsInstellingenSoort.h"

namespace {

// KrCon_StaalProfielDialoogRecord_Init copies these structures byte for byte into the record's
// fields, so a size that differs must stop the build.
static_assert(sizeof(ProfielKeuzeRecord::Dividared) == sizeof(STRUCTPROFIELEXTRA_KP_DIVIDARED));
static_assert(sizeof(ProfielKeuzeRecord::Deltabeam) == sizeof(STRUCTPROFIELEXTRA_DELTABEAM));

struct LaadObjecten {
    StaalToetsInstellingen staalToets{};
    ProfielKeuzeRecord staalProfielDialoog;
    KrConKleinRecord kleineRecords[KRCON_AANTAL_KLEINE_RECORDS];
    // Its data points at kleineRecords in this same object, so a filled LaadObjecten may not be
    // copied or moved; only the unique_ptr to it moves.
    KrGlobalArray kleineLijst;
    std::unique_ptr<CQnRct> regeleinde;
    KrConProfielDialoogStaat profielDialoogStaat{};
    HANDLE mutex = nullptr;
};

void MaakProfielDialoogStaat(KrConProfielDialoogStaat* s) {
    *s = KrConProfielDialoogStaat{};
    s->Soort = 2;
    s->Hoogte = 0.3;
    s->Breedte = 0.4;
    const double beton[6] = {500, 31.5, 50, 4, 0.0325, 2.0};
    std::copy(beton, beton + 6, s->Beton);
    const int32_t beugels[4] = {500, 8, 50, 1};
    std::copy(beugels, beugels + 4, s->Beugels);
    std::snprintf(s->BeugelAfstanden, sizeof s->BeugelAfstanden, "%s", "300;150;100;75;60;50");
    const int32_t beugelKeuzes[3] = {2, 1, 1};
    std::copy(beugelKeuzes, beugelKeuzes + 3, s->BeugelKeuzes);
    for (KrConBetonZijde& z : s->Zijden) {
        z = KrConBetonZijde{12.0, 2, {50, 50}, 1001, 1, {35, 35, 30}, 1, 6.0, 48, "10;12;16", 50, {1, 2}, 48, "2x12"};
    }
    KrGlobalArray_Init68(&s->Lijst68, 65000);
    KrGlobalArray_Init56(&s->Lijst56, 65000);
    KrGlobalArray_Init130(&s->Lijst130, 65000);
}

std::unique_ptr<LaadObjecten>& Objecten() {
    static std::unique_ptr<LaadObjecten> o;
    return o;
}

}  // namespace

void KrCon_MaakLaadObjecten() {
    if (Objecten()) return;
    auto o = std::make_unique<LaadObjecten>();
    // The library's own objects in their order (check settings, profile-type list, profile dialog
    // record), then the neighbours' records, as the library makes them.
    StaalToetsInstellingen_InitSoort(&o->staalToets, 5);
    ProfielTypenLijst.clear();
    KrCon_StaalProfielDialoogRecord_Init(&o->staalProfielDialoog);
    for (KrConKleinRecord& r : o->kleineRecords) r = KrConKleinRecord{0, -1, 0, -1};
    // Over the fixed buffer: count 0, capacity and limit 100, current 0, no block of its own.
    o->kleineLijst = KrGlobalArray{};
    o->kleineLijst.data = o->kleineRecords;
    o->kleineLijst.count = 0;
    o->kleineLijst.capacity = KRCON_AANTAL_KLEINE_RECORDS;
    o->kleineLijst.limit = KRCON_AANTAL_KLEINE_RECORDS;
    o->kleineLijst.recordSize = static_cast<int32_t>(sizeof(KrConKleinRecord));
    o->regeleinde = std::make_unique<CQnRct>(QnRct_DefaultOptions());
    MaakProfielDialoogStaat(&o->profielDialoogStaat);
    // When creation fails the handle is null, which KrCon_FrameworkMutex then returns and the
    // release step skips.
    o->mutex = CreateMutexA(nullptr, FALSE, nullptr);
    Objecten() = std::move(o);
}

void KrCon_VrijLaadObjecten() {
    std::unique_ptr<LaadObjecten>& o = Objecten();
    if (!o) return;
    // In reverse order of making.
    if (o->mutex) CloseHandle(o->mutex);
    for (KrGlobalArray* l : {&o->profielDialoogStaat.Lijst130, &o->profielDialoogStaat.Lijst56, &o->profielDialoogStaat.Lijst68})
        KrGlobalArray_Free(l);
    o->regeleinde.reset();
    // The records are a member array, not a heap block, so the descriptor is only cleared and not
    // passed to KrGlobalArray_Free.
    o->kleineLijst = KrGlobalArray{};
    std::vector<str_ProfielTypenLijst>().swap(ProfielTypenLijst);  // emptied and its room given back
    // o refers to the static holder itself, so the getters return null from here on and a later
    // KrCon_MaakLaadObjecten builds everything anew.
    o.reset();
}

void KrCon_StaalProfielDialoogRecord_Init(ProfielKeuzeRecord* r) {
    if (!r) return;
    // Must come before the two blocks of defaults are copied in, since it would wipe them
    // otherwise.
    std::memset(r, 0, sizeof *r);
    STRUCTPROFIELEXTRA_KP_DIVIDARED dividared;
    DividaredExtra_Init(&dividared);
    std::memcpy(r->Dividared, &dividared, sizeof r->Dividared);
    STRUCTPROFIELEXTRA_DELTABEAM deltabeam;
    DeltabeamExtra_Init(&deltabeam);
    std::memcpy(r->Deltabeam, &deltabeam, sizeof r->Deltabeam);
}

StaalToetsInstellingen* KrCon_StaalToetsInstellingen() { return Objecten() ? &Objecten()->staalToets : nullptr; }

ProfielKeuzeRecord* KrCon_StaalProfielDialoogRecord() { return Objecten() ? &Objecten()->staalProfielDialoog : nullptr; }

KrGlobalArray* KrCon_KleineRecords() { return Objecten() ? &Objecten()->kleineLijst : nullptr; }

// Bounded by the fixed 100 and not by the list's count, so record 99 can be reached while the
// count is still 0; index 100 gives null.
KrConKleinRecord* KrCon_KleinRecord(int i) {
    if (!Objecten() || i < 0 || i >= KRCON_AANTAL_KLEINE_RECORDS) return nullptr;
    return &Objecten()->kleineRecords[i];
}

CQnRct* KrCon_RegeleindeTekst() { return Objecten() ? Objecten()->regeleinde.get() : nullptr; }

KrConProfielDialoogStaat* KrCon_ProfielDialoogStaat() { return Objecten() ? &Objecten()->profielDialoogStaat : nullptr; }

HANDLE KrCon_FrameworkMutex() { return Objecten() ? Objecten()->mutex : nullptr; }
