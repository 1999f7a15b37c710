// The companion concrete records of the profile dialog.
#include "ProfDlgBeton.h"

#include <algorithm>
#include <cstring>

#include "ProfDlg.h"
#include "ProfDlgToestand.h"

namespace {

BetonKeuzeRecord gWerk{};
BetonKeuzeRecord gBewaard{};  // values only: its lists stay empty

void LijstenLeeg(BetonKeuzeRecord* r) {
    KrGlobalArray_Init68(&r->Lijst68, 0);
    KrGlobalArray_Init56(&r->Lijst56, 0);
    KrGlobalArray_Init130(&r->Lijst130, 0);
}

void BewaarWaarden() {
    std::memcpy(&gBewaard, &gWerk, sizeof gBewaard);
    LijstenLeeg(&gBewaard);
}

KrGlobalArray* Partners() { return ProfDlg_Dialoog().partners; }

// Room for record i: the list grows to i + extra records when i is beyond its capacity.
bool Ruimte(KrGlobalArray* l, int i, int extra) {
    if (i < l->capacity && l->data) return true;
    return KrGlobalArray_Resize(l, i + extra, 0) == 0 && l->data && i < l->capacity;
}

}  // namespace

void BetonKeuze_Init(BetonKeuzeRecord* r) {
    if (!r) return;
    std::memset(r, 0, sizeof *r);
    LijstenLeeg(r);
}

void BetonKeuze_Vrij(BetonKeuzeRecord* r) {
    if (!r) return;
    KrGlobalArray_Free(&r->Lijst68);
    KrGlobalArray_Free(&r->Lijst56);
    KrGlobalArray_Free(&r->Lijst130);
}

int BetonKeuze_KopieerDiep(BetonKeuzeRecord* doel, const BetonKeuzeRecord* bron, bool eigen) {
    if (!doel || !bron || doel == bron) return 0;
    if (eigen) BetonKeuze_Vrij(doel);
    std::memcpy(doel, bron, sizeof *doel);
    LijstenLeeg(doel);
    const int ok = KrGlobalArray_Copy68(&doel->Lijst68, &bron->Lijst68) &
                   KrGlobalArray_Copy56(&doel->Lijst56, &bron->Lijst56) &
                   KrGlobalArray_Copy130(&doel->Lijst130, &bron->Lijst130);
    return ok;
}

BetonKeuzeRecord* BetonKeuze_Van(KrGlobalArray* lijst, int i) {
    if (!lijst || !lijst->data || i < 0 || i >= lijst->capacity) return nullptr;
    return static_cast<BetonKeuzeRecord*>(lijst->data) + i;
}

void BetonKeuze_LijstVrij(KrGlobalArray* lijst) {
    if (!lijst) return;
    for (int i = 0; i < lijst->count; ++i) BetonKeuze_Vrij(BetonKeuze_Van(lijst, i));
    KrGlobalArray_Free(lijst);
}

bool ProfDlg_MetBeton() { return (ProfDlg_Toestand().opties & PROFDLG_BETON_BITS) && Partners(); }

BetonKeuzeRecord& ProfDlg_WerkBeton() { return gWerk; }
BetonKeuzeRecord& ProfDlg_BewaardBeton() { return gBewaard; }

void ProfDlg_BetonWerkVrij() {
    BetonKeuze_Vrij(&gWerk);
    BetonKeuze_Init(&gWerk);
    BetonKeuze_Init(&gBewaard);
}

void ProfDlg_BetonLaad(int a) {
    KrGlobalArray* l = Partners();
    // The working copy owns its lists: the list's record keeps its own.
    if (ProfDlg_MetBeton() && a >= 0 && a < l->count) BetonKeuze_KopieerDiep(&gWerk, BetonKeuze_Van(l, a), true);
    BewaarWaarden();
}

void ProfDlg_BetonBewaar() {
    if (!ProfDlg_MetBeton()) return;
    KrGlobalArray* l = Partners();
    const int i = std::max(0, static_cast<int>(l->current));
    if (!Ruimte(l, i, 5)) return;
    // A slot beyond the count holds no lists of its own.
    BetonKeuze_KopieerDiep(BetonKeuze_Van(l, i), &gWerk, i < l->count);
    l->count = std::max(l->count, i + 1);
    BewaarWaarden();
}

int ProfDlg_BetonVoegIn(int a, int aantalVoor) {
    if (!ProfDlg_MetBeton() || a < 0) return 1;
    KrGlobalArray* l = Partners();
    if (a >= aantalVoor) {
        // Appended after the last entry: a copy of the current record.
        if (a < l->count)
            BetonKeuze_Vrij(BetonKeuze_Van(l, a));
        else if (!Ruimte(l, a, 6))
            return 0;
        BetonKeuze_KopieerDiep(BetonKeuze_Van(l, a), &gWerk, false);
        // A list shorter than the profile list reaches the new record too.
        l->count = std::max(l->count + 1, a + 1);
        return 1;
    }
    // Inserted before entry a: the records move up with their entries (else each entry after a
    // would pair with its neighbour's record and the last one lose its record); the new record
    // at a is a copy of the one that stood there.
    if (a >= l->count) return 1;
    if (!Ruimte(l, l->count, 5)) return 0;
    auto* r = static_cast<BetonKeuzeRecord*>(l->data);
    std::memmove(r + a + 1, r + a, static_cast<size_t>(l->count - a) * sizeof *r);
    l->count += 1;
    BetonKeuze_KopieerDiep(&r[a], &r[a + 1], false);
    return 1;
}

void ProfDlg_BetonVerwijder(int a) {
    if (!ProfDlg_MetBeton()) return;
    KrGlobalArray* l = Partners();
    if (a < 0 || a >= l->count) return;
    // The deleted entry's record goes with it, so the records stay beside their entries.
    auto* r = static_cast<BetonKeuzeRecord*>(l->data);
    BetonKeuze_Vrij(&r[a]);
    std::memmove(r + a, r + a + 1, static_cast<size_t>(l->count - a - 1) * sizeof *r);
    l->count -= 1;
    std::memset(&r[l->count], 0, sizeof *r);
    l->current = std::clamp(static_cast<int>(l->current), 0, std::max(0, l->count - 1));
}

int ProfDlg_BetonGewijzigd() {
    if (!(ProfDlg_Toestand().opties & 0x01) || !Partners()) return 0;
    return gWerk.Schakelaars[0] != gBewaard.Schakelaars[0] || gWerk.Schakelaars[1] != gBewaard.Schakelaars[1];
}

void ProfDlg_MarkeerBijzonderMateriaal(int16_t materiaalSoort) {
    if (ProfDlg_MetBeton() && materiaalSoort >= 7 && materiaalSoort <= 10) gWerk.BijzonderMateriaal = 1;
}

void ProfDlg_ZetBetonStandaard() {
    if (!(ProfDlg_Toestand().opties & PROFDLG_BETON_BITS)) return;
    if (gWerk.WerkHoogteGetypt == 0) gWerk.WerkHoogte = 0.3 * ProfDlg_Toestand().werk.Hoogte;
}

void ProfDlg_BetonSluit() {
    if (!ProfDlg_MetBeton()) return;
    KrGlobalArray* l = Partners();
    KrGlobalArray* p = ProfDlg_Toestand().profielen;
    if (!p || !p->data) return;
    auto* e = static_cast<ProfielKeuzeRecord*>(p->data);
    const int n = std::min(l->count, p->count);
    for (int i = 0; i < n; ++i) {
        const int a = e[i].ReferentieIndex;
        // A reference outside the lists takes nothing (it would read past them).
        if (a == i || a < 0 || a >= n) continue;
        ProfDlg_NeemReferentieVelden(&e[i], &e[a]);
        BetonKeuzeRecord* r = BetonKeuze_Van(l, i);
        double eigenWaarden[2];
        std::memcpy(eigenWaarden, r->EigenWaarden, sizeof eigenWaarden);
        const int32_t eigenGetal = r->EigenGetal;
        BetonKeuze_KopieerDiep(r, BetonKeuze_Van(l, a), true);
        std::memcpy(r->EigenWaarden, eigenWaarden, sizeof eigenWaarden);
        r->EigenGetal = eigenGetal;
    }
}
