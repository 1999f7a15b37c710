/*
 * Gives a profile reference record its defaults and a field-by-field copy, and owns the one static
 * list whose address StaalProfielVerwijzingen hands out.
 */
#include "StaalProfielVerwijzing.h"

namespace {
KrGlobalArray gVerwijzingen{};
}

StaalProfielVerwijzing* StaalProfielVerwijzing_Init(StaalProfielVerwijzing* record) {
    if (!record) return record;
    *record = StaalProfielVerwijzing{};
    // Zero would be a usable index, so -1 marks a group without a first profile.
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

KrGlobalArray* StaalProfielVerwijzingen() { return &gVerwijzingen; }

// Assigning a fresh array after the free drops stale contents; the list object itself stays at the
// same address, so pointers to it remain usable.
void StaalProfielVerwijzingen_Vrij() {
    KrGlobalArray_Free(&gVerwijzingen);
    gVerwijzingen = KrGlobalArray{};
}
