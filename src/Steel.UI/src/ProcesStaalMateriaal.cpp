#include "ProcesStaalMateriaal.h"

#include <strings.h>

#include "KrConAntwoorden.h"
#include "KrConRekModel.h"
#include "MatCache.h"
#include "ProfielKeuzeRecord.h"

namespace {

// The module's material record of that index, or null outside the records the list holds.
// Bounded by the list itself, not by the module's one profile: the frame kernel mirrors every
// material of a frame into the list, and a frame's second steel grade is steel too.
const MateriaalKeuzeRecord* Materiaal(int i) {
    const KrGlobalArray* lijst = StaalModule_Materialen();
    if (i < 0 || i >= lijst->count || !lijst->data) return nullptr;
    return static_cast<const MateriaalKeuzeRecord*>(lijst->data) + i;
}

}  // namespace

int16_t MateriaalSoortUitNaam(const char* naam) {
    if (!naam) return 0;
    for (const char* staal : {"staal", "steel", "stahl", "acier", "s235", "s275", "s355"})
        if (strcasecmp(naam, staal) == 0) return 1;
    for (const char* beton : {"beton", "concrete"})
        if (strcasecmp(naam, beton) == 0) return 2;
    const STR_PRFDBS_ZOEKFILTER filter{0, 99, 1};
    const MatKwaliteit* k = MatCache_ZoekNaam(KrCon_NormBeton(), naam, &filter);
    return k ? static_cast<int16_t>(k->eMatSoort) : 0;
}

int16_t ProcesStaal_MateriaalSoort(int materiaal) {
    const MateriaalKeuzeRecord* m = Materiaal(materiaal);
    return m ? m->MatSoort : 0;
}

int16_t ProcesStaal_MateriaalSoortUitNaam(int materiaal) {
    const MateriaalKeuzeRecord* m = Materiaal(materiaal);
    if (!m) return 0;
    char naam[sizeof m->Naam + 1] = {0};
    for (size_t i = 0; i < sizeof m->Naam && m->Naam[i]; ++i) naam[i] = m->Naam[i];
    return MateriaalSoortUitNaam(naam);
}
