/*
 * Keeps one process-wide list of profile reference records, and the defaults and copying of a
 * single record. The list header and its first 100 records sit together in a function-local static
 * that is built at the first call of State(), so the list is ready whenever it is first asked for.
 */
#include "StaalProfielVerwijzing.h"

#include "ProcesStaalLijsten.h"

namespace {

constexpr int kStartOpslag = 100;

struct Verwijzingen {
    StaalProfielVerwijzing opslag[kStartOpslag];
    KrGlobalArray lijst;
    Verwijzingen() { Begin(); }
    // Serves both the first start and the restart after a free.
    void Begin() {
        for (StaalProfielVerwijzing& v : opslag) StaalProfielVerwijzing_Init(&v);
        KrGlobalArray_Initialiseer(&lijst, opslag, 0, kStartOpslag, 65000, sizeof(StaalProfielVerwijzing), 0, 0);
    }
};

Verwijzingen& State() {
    static Verwijzingen state;
    return state;
}

}  // namespace

StaalProfielVerwijzing* StaalProfielVerwijzing_Init(StaalProfielVerwijzing* record) {
    if (!record) return record;
    *record = StaalProfielVerwijzing{};
    record->eersteProfiel = -1;
    record->aantalProfielen = 0;
    record->laatste = -1;
    return record;
}

StaalProfielVerwijzing* StaalProfielVerwijzing_Kopieer(StaalProfielVerwijzing* target,
                                                       const StaalProfielVerwijzing* source) {
    if (target == source) return target;
    target->fy = source->fy;
    target->gewalst = source->gewalst;
    target->warm_koud = source->warm_koud;
    target->min_klasse = source->min_klasse;
    target->inGebruik = source->inGebruik;
    target->eersteProfiel = source->eersteProfiel;
    target->aantalProfielen = source->aantalProfielen;
    target->laatste = source->laatste;
    return target;
}

void StaalProfielVerwijzing_Opruimen(StaalProfielVerwijzing*) {}

KrGlobalArray* StaalProfielVerwijzingen() { return &State().lijst; }

void StaalProfielVerwijzingen_Vrij() {
    // The free has to come first: Begin overwrites the list header, and with it the link to
    // storage the list grew into.
    KrGlobalArray_Free(&State().lijst);
    State().Begin();
}
