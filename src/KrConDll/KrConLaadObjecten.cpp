#include "KrConLaadObjecten.h"

#include <cstring>
#include <memory>

#include "ProcesStaalWaarden.h"

namespace {

static_assert(sizeof(ProfielKeuzeRecord::Dividared) == sizeof(STRUCTPROFIELEXTRA_KP_DIVIDARED));
static_assert(sizeof(ProfielKeuzeRecord::Deltabeam) == sizeof(STRUCTPROFIELEXTRA_DELTABEAM));

struct LaadObjecten {
    ProfielKeuzeRecord staalProfielDialoog;
    KrConKleinRecord kleineRecords[KRCON_AANTAL_KLEINE_RECORDS];
    KrGlobalArray kleineLijst;
    std::unique_ptr<CQnRct> regeleinde;
};

std::unique_ptr<LaadObjecten>& Objecten() {
    static std::unique_ptr<LaadObjecten> o;
    return o;
}

}  // namespace

void KrCon_MaakLaadObjecten() {
    if (Objecten()) return;
    auto o = std::make_unique<LaadObjecten>();
    // The profile dialog record first, then the neighbours' records, as the library makes them.
    std::memset(&o->staalProfielDialoog, 0, sizeof o->staalProfielDialoog);
    STRUCTPROFIELEXTRA_KP_DIVIDARED dividared;
    DividaredExtra_Init(&dividared);
    std::memcpy(o->staalProfielDialoog.Dividared, &dividared, sizeof o->staalProfielDialoog.Dividared);
    STRUCTPROFIELEXTRA_DELTABEAM deltabeam;
    DeltabeamExtra_Init(&deltabeam);
    std::memcpy(o->staalProfielDialoog.Deltabeam, &deltabeam, sizeof o->staalProfielDialoog.Deltabeam);
    for (KrConKleinRecord& r : o->kleineRecords) r = KrConKleinRecord{0, -1, 0, -1};
    // Over the fixed buffer: count 0, capacity and limit 100, current 0, no block of its own.
    o->kleineLijst = KrGlobalArray{};
    o->kleineLijst.data = o->kleineRecords;
    o->kleineLijst.count = 0;
    o->kleineLijst.capacity = KRCON_AANTAL_KLEINE_RECORDS;
    o->kleineLijst.limit = KRCON_AANTAL_KLEINE_RECORDS;
    o->kleineLijst.recordSize = static_cast<int32_t>(sizeof(KrConKleinRecord));
    o->regeleinde = std::make_unique<CQnRct>(QnRct_DefaultOptions());
    Objecten() = std::move(o);
}

void KrCon_VrijLaadObjecten() {
    std::unique_ptr<LaadObjecten>& o = Objecten();
    if (!o) return;
    o->regeleinde.reset();  // made last, released first
    o->kleineLijst = KrGlobalArray{};
    o.reset();
}

ProfielKeuzeRecord* KrCon_StaalProfielDialoogRecord() { return Objecten() ? &Objecten()->staalProfielDialoog : nullptr; }

KrGlobalArray* KrCon_KleineRecords() { return Objecten() ? &Objecten()->kleineLijst : nullptr; }

KrConKleinRecord* KrCon_KleinRecord(int i) {
    if (!Objecten() || i < 0 || i >= KRCON_AANTAL_KLEINE_RECORDS) return nullptr;
    return &Objecten()->kleineRecords[i];
}

CQnRct* KrCon_RegeleindeTekst() { return Objecten() ? Objecten()->regeleinde.get() : nullptr; }
