/*
 * Makes, sizes, empties and frees the growable tables that the settings and member records point
 * to, and gives typed access to their elements. The records made here belong to one function-local
 * state, so the pointers kept in the settings and member records are borrowed. Allocation runs
 * through AllocTabel, which makes a record on first use and leaves the sizing to
 * ProcesStaal_TabelRuimte. Emptying a table keeps its record in place, so a later allocation finds
 * it and only has to give it room again.
 */
#include "ProcesStaalLijsten.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "QnWinServices.h"

namespace {

struct Lijsten {
    // Held through unique_ptr so that a record keeps its address when the vector grows; the
    // settings and member records hold raw pointers to it.
    std::vector<std::unique_ptr<KrGlobalArray>> gemaakt;  // table records made by the engine
    StaalModelLijsten slots[2] = {};
};

Lijsten& State() {
    static Lijsten state;
    return state;
}

KrGlobalArray* NieuweTabel() {
    try {
        auto t = std::make_unique<KrGlobalArray>();
        // ProcesStaal_TabelRuimte reads a zero limit and a zero record size as not set yet, so a
        // new record has to start at zero.
        std::memset(t.get(), 0, sizeof(KrGlobalArray));
        State().gemaakt.push_back(std::move(t));
        return State().gemaakt.back().get();
    } catch (const std::bad_alloc&) {
        OutOfMemoryAbort();
        return nullptr;
    }
}

// Table allocation of one kind: the record made when missing, its limit the count, room for it.
template <class T>
int AllocTabel(KrGlobalArray** tabel, int n) {
    // A table emptied by ProcesStaal_VrijLijsten gets its room again.
    if (*tabel) return (*tabel)->capacity > 0 ? 1 : ProcesStaal_TabelRuimte(*tabel, n, static_cast<int>(sizeof(T)));
    KrGlobalArray* t = NieuweTabel();
    if (!t) return 0;
    *tabel = t;
    // For n = 8 this cuts the request of min(8 + 10, 8) to 8. For n = 0 the limit stays 0, is
    // taken as 65000 and the request becomes 10.
    t->limit = n;
    return ProcesStaal_TabelRuimte(t, n, static_cast<int>(sizeof(T)));
}

}  // namespace

void KrGlobalArray_Initialiseer(KrGlobalArray* array, void* buffer, int count, int capacity, int limit,
                                int recordSize, int current, HGLOBAL handle) {
    if (!array) return;
    std::memset(array, 0, sizeof *array);
    array->data = buffer;
    array->count = count;
    array->capacity = capacity;
    array->limit = limit;
    array->recordSize = recordSize;
    array->current = current;
    array->block = handle;
}

int ProcesStaal_TabelRuimte(KrGlobalArray* t, int n, int recordSize) {
    if (!t) return 0;
    // A request for 0 never leaves here, not even on a table with room: it goes on to a resize to
    // min(10, limit).
    if (t->capacity >= n && n != 0) return 1;
    if (t->recordSize == 0) t->recordSize = recordSize;
    if (t->limit == 0) t->limit = 65000;
    const int m = std::min(n + 10, static_cast<int>(t->limit));
    // Read before the resize, which may change the data pointer.
    const bool hadData = t->data != nullptr;
    const int16_t status = KrGlobalArray_Resize(t, m >= n ? m : n, 0);
    if (status != 0) {
        // A first allocation that fails has had its out-of-memory stop in the resize already.
        if (status != 1 || hadData) OutOfMemoryAbort();
        return 0;
    }
    return 1;
}

int ProcesStaal_AllocLijsten(StaalToetsInstellingen* s, StaalModelLijsten* l, int eersteAantal, int n) {
    if (!s || !l) return 0;
    if (eersteAantal > 0 && !s->profielGroepen &&
        !AllocTabel<StaalProfielVerwijzing>(&s->profielGroepen, eersteAantal))
        return 0;
    // The chain stops at the first failure. Tables made before it stay, and a repeated call passes
    // over those that have room.
    return AllocTabel<StaalKnikGegevens>(&l->knikGegevens, n) && AllocTabel<ProcesStaal_Oplegging>(&l->staafInvoer, n) &&
                   AllocTabel<StaalDoorbuigingInstelling>(&l->doorbuigingInstelling, n) &&
                   AllocTabel<StaalKrachtVerloop>(&s->krachtVerlopen, n) &&
                   AllocTabel<StaalWringGegevens>(&s->wringGegevens, n) &&
                   AllocTabel<StaalOpleggingGegevens>(&s->opleggingen, n) &&
                   AllocTabel<StaalStaafRecord>(&l->staven, n) && AllocTabel<StaalAandeel>(&s->aandelen, n)
               ? 1
               : 0;
}

void ProcesStaal_VrijLijsten(StaalToetsInstellingen* s, StaalModelLijsten* l) {
    KrGlobalArray* volgorde[] = {
        s ? s->profielGroepen : nullptr, l ? l->knikGegevens : nullptr, l ? l->staafInvoer : nullptr,
        l ? l->doorbuigingInstelling : nullptr, s ? s->krachtVerlopen : nullptr, s ? s->wringGegevens : nullptr,
        s ? s->opleggingen : nullptr, l ? l->staven : nullptr, s ? s->aandelen : nullptr,
        s ? s->tabel6 : nullptr, s ? s->tabel7 : nullptr,
    };
    // The records themselves stay, so the pointers in the settings and member records remain
    // valid.
    for (KrGlobalArray* t : volgorde) KrGlobalArray_Clear(t);
}

StaalProfielVerwijzing* ProcesStaal_EersteProfielGroep(const StaalToetsInstellingen* s) {
    if (!s || !s->profielGroepen) return nullptr;
    return static_cast<StaalProfielVerwijzing*>(s->profielGroepen->data);
}

StaalOpleggingGegevens* ProcesStaal_EersteOplegging(const StaalToetsInstellingen* s) {
    // A missing table has no first element either.
    if (!s || !s->opleggingen) return nullptr;
    return static_cast<StaalOpleggingGegevens*>(s->opleggingen->data);
}

StaalAandeel* AandeelLijst_EersteElement(const StaalToetsInstellingen* s) {
    // A missing table has no first element either.
    if (!s || !s->aandelen) return nullptr;
    return static_cast<StaalAandeel*>(s->aandelen->data);
}

StaalModelLijsten* ProcesStaal_ModelLijsten(int slot) {
    return slot == 0 || slot == 1 ? &State().slots[slot] : nullptr;
}

void ProcesStaalLijsten_ResetVoorTests() {
    // Blocks go first, while the records that point to them still exist. Settings records are not
    // reset here, so their pointers to these tables must not be used afterwards.
    for (auto& t : State().gemaakt) KrGlobalArray_Free(t.get());
    State().gemaakt.clear();
    State().slots[0] = State().slots[1] = StaalModelLijsten{};
}

void StaalStaaf_Label(const KrGlobalArray* staven, int i, char label[10]) {
    label[0] = '\0';
    const StaalStaafRecord* lid = ProcesStaal_Element<StaalStaafRecord>(staven, i);
    if (!lid) return;
    std::memcpy(label, lid->naam, 9);
    label[9] = '\0';
}
