#include "KrConLaadObjecten.h"

#include <memory>

namespace {

struct LaadObjecten {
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

KrGlobalArray* KrCon_KleineRecords() { return Objecten() ? &Objecten()->kleineLijst : nullptr; }

KrConKleinRecord* KrCon_KleinRecord(int i) {
    if (!Objecten() || i < 0 || i >= KRCON_AANTAL_KLEINE_RECORDS) return nullptr;
    return &Objecten()->kleineRecords[i];
}

CQnRct* KrCon_RegeleindeTekst() { return Objecten() ? Objecten()->regeleinde.get() : nullptr; }
