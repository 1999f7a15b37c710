/*
 * Holds one set of material qualities in a process-wide cache that is filled from the profile
 * database on demand. Lookups by name or position first let MaakGeldig compare the requested code
 * and filter with the stored ones, and Laad replaces the whole set when they differ.
 * MatCache_ZoekIndex skips that check and searches whatever is loaded, so a lookup with the right
 * code and filter has to come before it. There is no locking around the shared state.
 */
#include "MatCache.h"

#include <strings.h>

#include <cstring>
#include <new>
#include <vector>

#include "QnWinServices.h"

namespace {

struct Cache {
    std::vector<MatKwaliteit> records;
    int16_t norm = 0;
    STR_PRFDBS_ZOEKFILTER filter{-1, -1, 1};
    int16_t sorteerNorm = 0;
};

Cache& State() {
    static Cache cache;
    return cache;
}

// Lives outside the records, so a pointer to it survives reloads and MatCache_Wis.
const MatKwaliteit& Stijf() {
    static const MatKwaliteit stijf = [] {
        MatKwaliteit k{};
        k.eMatSoort = static_cast<uint16_t>(MAT_STIJF);
        std::strcpy(k.szNaam, "Stijf");
        k.fEMechanica = 1000.0f;
        return k;
    }();
    return stijf;
}

bool NaamGelijk(const char* a, const char* b) { return strcasecmp(a, b) == 0; }

// The qualities of the code's norm name; on memory exhaustion the out-of-memory stop, an empty
// cache, and no code and filter stored, so that the next call loads again.
void Laad(int16_t norm, const STR_PRFDBS_ZOEKFILTER* filter) {
    Cache& c = State();
    char normNaam[16] = {0};
    KRPRF_GetNormNaam(norm, normNaam, sizeof normNaam);
    int32_t aantal = 0;
    STRUCTMATERIAALLIJST* lijst = KRPRF_GetMaterialenKwaliteitLijst("", normNaam, filter, &aantal);
    c.records.clear();
    bool gelukt = true;
    for (int32_t i = 0; lijst && i < aantal; ++i) {
        // Only rows whose own norm name equals the requested one are kept. Rows that fail here or
        // in the read below are left out, so a cache position need not equal the position in the
        // database list.
        if (!NaamGelijk(lijst[i].m_Norm, normNaam)) continue;
        MatKwaliteit k{};
        if (KRPRF_ReadMatSoort(norm, filter, lijst[i].m_MateriaalSoort, lijst[i].m_Kwaliteit, &k) != 0) continue;
        try {
            // Grows by 12 records at a time, which keeps the spare capacity small.
            if (c.records.size() == c.records.capacity()) c.records.reserve(c.records.size() + 12);
            c.records.push_back(k);
        } catch (const std::bad_alloc&) {
            gelukt = false;
            break;
        }
    }
    KRPRF_FreeData(lijst);
    if (!gelukt) {
        OutOfMemoryAbort();
        // Empty records are what makes MaakGeldig load again, even though the old code and filter
        // are still stored.
        c.records = std::vector<MatKwaliteit>();
        return;
    }
    // Code and filter are stored last, after a complete load; earlier they would label a partial
    // set as valid.
    c.norm = norm;
    KRPRF_CopyZoekFilter(&c.filter, filter);
}

}  // namespace

// Reloads when the cache is empty or holds another code or filter.
void MaakGeldig(int16_t norm, const STR_PRFDBS_ZOEKFILTER* filter) {
    Cache& c = State();
    // A code without any qualities leaves the records empty and is therefore queried again on each
    // call.
    if (c.records.empty() || c.norm != norm || !KRPRF_IsIdenticalFilter(&c.filter, filter)) Laad(norm, filter);
}

const MatKwaliteit* MatCache_ZoekNaam(int16_t norm, const char* naam, const STR_PRFDBS_ZOEKFILTER* filter) {
    Cache& c = State();
    MaakGeldig(norm, filter);
    // The null test comes after the load, so even a call without a name brings the cache to the
    // requested code and filter.
    if (!naam) return nullptr;
    for (const MatKwaliteit& k : c.records)
        if (NaamGelijk(k.szNaam, naam)) return &k;
    return KRPRF_IsStijfProfiel(naam) ? &Stijf() : nullptr;
}

// Assigning a new vector also gives up the old storage, and pointers handed out earlier end here.
// The stored sort code is left as it is.
void MatCache_Wis() {
    Cache& c = State();
    c.records = std::vector<MatKwaliteit>();
    c.norm = 0;
    c.filter = STR_PRFDBS_ZOEKFILTER{-1, -1, 1};
}

const MatKwaliteit* MatCache_GetIndex(int16_t norm, int positie, const STR_PRFDBS_ZOEKFILTER* filter) {
    Cache& c = State();
    MaakGeldig(norm, filter);
    if (positie < 0 || static_cast<size_t>(positie) >= c.records.size()) return nullptr;
    return &c.records[static_cast<size_t>(positie)];
}

// The rigid quality is no record, so its name gives -1 here unless the database has a quality of
// that name.
int MatCache_ZoekIndex(const char* naam) {
    const Cache& c = State();
    if (!naam) return -1;
    for (size_t i = 0; i < c.records.size(); ++i)
        if (NaamGelijk(c.records[i].szNaam, naam)) return static_cast<int>(i);
    return -1;
}

void MatCache_SetSorteerNorm(int16_t norm) { State().sorteerNorm = norm; }

int16_t MatCache_GetSorteerNorm() { return State().sorteerNorm != 0 ? State().sorteerNorm : 2; }
