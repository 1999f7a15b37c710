/*
 * Condenses the unity checks of one check record into maxima per kind of check, and merges such
 * results into a single static array that grows on demand. Filling the maxima touches only the
 * caller's record; filing then merges it into one slot per chain member, and the query scans those
 * slots without changing them. The slot stride is the global combination count at the moment of
 * the call, so results filed under one count are misread under another unless the store is emptied
 * in between.
 */
#include "ProcesStaalResultaten.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "KrConAntwoorden.h"
#include "NA3.h"
#include "QnWinServices.h"
#include "StlAlloc.h"
#include "StlProfMat.h"
#include "plat_krprf.h"

namespace {

KrGlobalArray& Store() {
    static KrGlobalArray store{};
    return store;
}

// A resize may move the block, so fetch this pointer again after MaakSlot.
StaalToetsResultaat* Slots() { return static_cast<StaalToetsResultaat*>(Store().data); }

// Room for slot s: new slots are empty with every maximum and ratio at -1.0. False after the
// out-of-memory stop.
bool MaakSlot(int s) {
    KrGlobalArray& t = Store();
    // Slots up to the capacity were emptied when the store grew, so raising the count is enough.
    if (s < t.capacity) {
        t.count = std::max(t.count, s + 1);
        return true;
    }
    if (t.recordSize == 0) t.recordSize = sizeof(StaalToetsResultaat);
    t.limit = kToetsResultaatMaxSlots;
    // Growth runs 25 past the requested slot: slot 0 gives 25 slots, slot 25 gives 50. The caller
    // must keep s below the maximum, or the capped size would not contain it.
    const int n = std::min(s + 25, kToetsResultaatMaxSlots);
    const bool hadData = t.data != nullptr;
    const int16_t status = KrGlobalArray_Resize(&t, n, 0);
    if (status != 0) {
        // A first allocation that fails has had its out-of-memory stop in the resize already.
        if (status != 1 || hadData) OutOfMemoryAbort();
        return false;
    }
    StaalToetsResultaat leeg = kToetsResultaatLeeg;
    leeg.knik = leeg.kip = leeg.sterkteBegin = leeg.sterkteVeld = leeg.sterkteEind = -1.0f;
    leeg.doorbuigingVerhouding1 = leeg.doorbuigingVerhouding2 = -1.0f;
    std::fill(Slots() + t.count, Slots() + n, leeg);
    t.count = std::max(t.count, s + 1);
    return true;
}

void Voeg(StaalToetsResultaat& S, const StaalToetsResultaat& T) {
    if (T.uc >= S.uc) {
        S.aanwezig = T.aanwezig;
        S.uc = T.uc;
    }
    S.knik = std::max(S.knik, T.knik);
    S.kip = std::max(S.kip, T.kip);
    S.sterkteBegin = std::max(S.sterkteBegin, T.sterkteBegin);
    S.sterkteEind = std::max(S.sterkteEind, T.sterkteEind);
    S.doorbuigingVerhouding1 = std::max(S.doorbuigingVerhouding1, T.doorbuigingVerhouding1);
    S.doorbuigingVerhouding2 = std::max(S.doorbuigingVerhouding2, T.doorbuigingVerhouding2);
    if (T.sterkteVeld > S.sterkteVeld) S.sterkteVeld = T.sterkteVeld;
    S.veldType = T.veldType;
}

void Max(float& m, float uc) {
    if (uc > m) m = uc;
}

// The governing profile is prone to lateral-torsional buckling.
bool KipGevoelig(const STR_STAAL* R) {
    int16_t prof = 0, mat = 0, drsn = 0;
    KRSTL_GetProfMatIndices(&R->IG, 0, &prof, &mat, &drsn, 1);
    // A record without that profile has no profile to be prone.
    if (!R->PG || prof < 0 || prof >= KRSTL_Pg_Count(&R->PG)) return false;
    const STR_PROFIEL_GEG& p = R->PG[prof];
    return NA3_P11_Bijlage_NB_NB_1_h1_IsPrfKipGevoelig(p.type, p.h, p.b) == 1 &&
           KRPRF_IsProfKenmerk(p.type, KRPRF_KENMERK_KIP_BEREKEND) == 1;
}

}  // namespace

void ProcesStaal_VulToetsMaxima(const STR_STAAL* R, StaalToetsResultaat* T) {
    if (!R || !T) return;
    T->knik = T->kip = T->sterkteBegin = T->sterkteVeld = T->sterkteEind = -1.0f;
    T->doorbuigingVerhouding1 = T->doorbuigingVerhouding2 = -1.0f;
    T->veldType = 0;
    const bool kipGevoelig = KipGevoelig(R);
    for (int i = 0; R->UC && i < R->nuc; ++i) {
        const STR_UNITY_CHECK& E = R->UC[i];
        if (E.eTypeMelding != 0) continue;
        int32_t melding, doorsnede, normKr, moment, afschuiving, interactie, knik, kip, torsie, tiende, brand, onbekend;
        KRSTL_Bep_Soort_Artikel(E.plaats, E.eTypeMelding, E.artikel, &melding, &doorsnede, &normKr, &moment,
                                &afschuiving, &interactie, &knik, &kip, &torsie, &tiende, &brand, &onbekend);
        // With kip cleared, a member check flagged for both kinds counts as buckling, and one
        // flagged for kip alone falls through to sterkteVeld, unless it is a torsion or fire
        // check.
        if (!kipGevoelig) kip = 0;
        if (E.plaats == 0) {
            if (kip && !knik)
                Max(T->kip, E.uc);
            else if (!kip && (knik || torsie))
                Max(T->knik, E.uc);
            else if (kip && knik) {
                // both: in no maximum
            } else if (!brand)
                Max(T->sterkteVeld, E.uc);
        } else if (E.plaats == R->SA.begin) {
            // Fire checks stay out of the strength maxima, while member-wide buckling checks count
            // even in fire.
            if (!brand) Max(T->sterkteBegin, E.uc);
        } else if (E.plaats == R->SA.einde) {
            if (!brand) Max(T->sterkteEind, E.uc);
        } else if (E.uc > T->sterkteVeld && !brand) {
            T->sterkteVeld = E.uc;
        }
    }
}

void ProcesStaal_BewaarToetsResultaat(const STR_INVOER_GEG* IG, StaalToetsResultaat* T) {
    if (!IG || !T) return;
    const int c = std::abs(static_cast<int>(IG->bgk)) - 1;
    if (T->uc >= 999.0f) T->uc = 999.0f;
    const STR_STAVEN_GEG* SG = IG->SG.get();
    const int64_t N = GetAantalGlobaleCombinaties();
    for (int j = 0; SG && j < IG->nstvn; ++j) {
        // Combination 3 and member 2 with N = 10 give c = 2, m = 1 and slot 12.
        const int m = SG[j].iStaaf - 1;
        // Without a combination or a member number the slot would lie before the store.
        if (c < 0 || m < 0) continue;
        // The 64-bit product keeps the limit test below valid for large member numbers.
        const int64_t s = c + static_cast<int64_t>(m) * N;
        if (s >= kToetsResultaatMaxSlots) continue;
        if (!MaakSlot(static_cast<int>(s))) return;
        Voeg(Slots()[s], *T);
    }
}

const StaalToetsResultaat* ProcesStaal_MaatgevendeToetsing(int tabelSoort, int combinatie, int staaf) {
    // Only the store of this engine over every combination and member is asked for.
    if (tabelSoort != 5 || combinatie != -3 || staaf != -2) return nullptr;
    const int64_t N = GetAantalGlobaleCombinaties();
    const int staven = StaalModule_AantalStaven();
    const KrGlobalArray& t = Store();
    float best = -999.0f;
    const StaalToetsResultaat* result = nullptr;
    for (int64_t c = 0; c < N; ++c)
        for (int m = 0; m < staven; ++m) {
            // Comparing with the capacity suffices because unfiled slots hold -1.0, which still
            // beats the -2.0 of the not-found record.
            const int64_t s = c + m * N;
            const StaalToetsResultaat* r = s < t.capacity ? &Slots()[s] : &kToetsResultaatNietGevonden;
            if (best < r->uc) {
                best = r->uc;
                result = r;
            }
        }
    return result;
}

// Slot pointers obtained from ProcesStaal_MaatgevendeToetsing must not be used after this.
void ProcesStaal_WisToetsResultaten() { KrGlobalArray_Free(&Store()); }

const KrGlobalArray* ProcesStaal_ToetsResultaten() { return &Store(); }
