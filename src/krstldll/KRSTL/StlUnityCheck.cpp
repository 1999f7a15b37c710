/*
 * Builds and queries the growing list of unity checks and warnings. An add passes through
 * KRSTL_Next_Melding to Voegtoe, which drops a repeated warning, skips a negligible check, merges
 * a check with an equal one when asked, and otherwise appends, growing the list where needed.
 * While a KRSTL_UcIndexScope is alive, a shared index finds the merge candidates for its list;
 * other lists are searched from the start. Detail blocks are attached afterwards by entry number.
 * The other functions read a finished list, except for a pair that keeps a separate error record
 * of fixed size.
 */
#include "StlUnityCheck.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "EN3P11_Algemeen.h"
#include "StlAlloc.h"
#include "kr_guard.h"

namespace {

constexpr int kGroeiBlok = 20;     // the list grows in blocks of 20 entries
constexpr float kMaxUc = 999.0f;   // cap of a unity value
constexpr float kMinUc = 1e-5f;    // smaller checks are not listed
constexpr float kSamenTol = 0.001f;  // places of one check merge within this distance

struct Ernst {
    int32_t melding, ernst;
};

// Severity (0-10) of the warnings by message number.
constexpr Ernst kErnst[] = {
    {0, 0}, {1, 9}, {2, 4}, {3, 3}, {4, 1}, {5, 10}, {7, 1}, {8, 1}, {10, 5}, {11, 10}, {12, 10}, {13, 5},
    {14, 5}, {15, 8}, {16, 8}, {17, 8}, {18, 5}, {19, 1}, {20, 9}, {21, 10}, {22, 10}, {23, 10}, {24, 10},
    {25, 10}, {26, 10}, {27, 10}, {28, 10}, {29, 10}, {30, 10}, {31, 10}, {32, 10}, {33, 10}, {34, 10},
    {35, 10}, {36, 10}, {37, 10}, {38, 10}, {40, 5}, {41, 1}, {42, 5}, {43, 1}, {44, 10}, {45, 1}, {46, 1},
    {47, 1}, {48, 10}, {49, 10}, {50, 5}, {51, 8}, {52, 8}, {53, 8}, {54, 8}, {55, 8}, {56, 8}, {57, 1},
    {58, 5}, {59, 3}, {60, 9}, {61, 1}, {63, 8}, {64, 8}, {65, 9}, {66, 3}, {67, 10}, {68, 8}, {69, 8},
    {70, 10}, {71, 5}, {72, 5}, {73, 5}, {74, 5}, {75, 5}, {76, 5}, {77, 5}, {78, 5}, {79, 5}, {80, 5},
    {81, 1}, {82, 10}, {83, 1}, {84, 5}, {85, 10}, {86, 10}, {87, 5}, {88, 1}, {89, 5}, {90, 5}, {91, 5},
    {92, 10}, {93, 10}, {94, 2}, {95, 5}, {96, 5}, {97, 10}, {98, 5}, {99, 5}, {100, 10}, {101, 5}, {104, 5},
    {109, 9}, {110, 9}, {111, 10}, {114, 10}, {115, 10}, {116, 10}, {117, 5}, {118, 5}, {119, 5}, {120, 10},
    {121, 10}, {122, 2}, {123, 10}, {124, 5}, {125, 10}, {126, 10}, {127, 1}, {129, 1}, {130, 1}, {131, 5},
    {132, 5}, {134, 5}, {135, 5}, {136, 5}, {137, 9}, {138, 9}, {139, 5}, {140, 9}, {141, 9}, {142, 2},
    {143, 9}, {144, 9}, {145, 9}, {146, 9}, {147, 9}, {148, 9}, {149, 9}, {150, 9}, {151, 10}, {152, 9},
    {153, 5}, {154, 5}, {155, 1}, {156, 1}, {157, 9}, {158, 5}, {159, 1}, {160, 1}, {161, 5}, {162, 9},
    {163, 5}, {164, 2}, {165, 2}, {166, 6}, {168, 8}, {169, 10}, {170, 6}, {171, 1}, {172, 5}, {173, 5},
    {174, 1}, {175, 9}, {176, 5},
};
// Catches a row dropped or added by accident; the number must change along with the table. The
// lookup takes the first row with a message number, so a second row for the same number would have
// no effect.
static_assert(sizeof kErnst / sizeof kErnst[0] == 162);
// Numbers that are not in the table, such as 6 or 39, get this severity.
constexpr int32_t kErnstStandaard = 5;

// The values of one entry before it is known whether they are appended, merged or dropped.
// KRSTL_Next_Melding fills it by position, so the order of the fields here must stay equal to the
// order of the values there.
struct Regel {
    int16_t plaats;
    float afstand, pY, pZ;
    int32_t norm, artikel, formule, eMelding;
    float eenh_factor;
    int32_t eTypeMelding, ntusres;
    float subuc[3];
    float uc;
    int32_t Richting;
    float Ed, Rd;
};

bool IsWaarschuwing(int32_t type) { return type == UC_TYPE_WAARSCHUWING || type == UC_TYPE_WAARSCHUWING_TUSRES; }

// Equal within a relative tolerance of 1e-4 (or absolutely within 1e-10).
bool GelijkRelatief(float a, float b) {
    // The relative part takes 1000 and 1000.05 as equal (0.05 against a limit of 0.1) but not 1000
    // and 1000.2. The absolute part is for values near zero: 0 and 1e-11 fail the relative test
    // and pass this one.
    const double d = std::fabs(static_cast<double>(a) - b);
    return d <= 1e-4 * std::max(std::fabs(static_cast<double>(a)), std::fabs(static_cast<double>(b))) || d <= 1e-10;
}

bool Binnen(float a, float b) { return std::fabs(a - b) < kSamenTol; }

// Codes must match exactly, places and unit factor within kSamenTol. The unity value, Ed, Rd and
// the intermediate results are not compared: two checks that differ in these alone are one check,
// of which Voegtoe keeps the highest.
bool ZelfdeToetsing(const STR_UNITY_CHECK& e, const Regel& r) {
    return e.plaats == r.plaats && Binnen(e.afstand, r.afstand) && Binnen(e.pY, r.pY) && Binnen(e.pZ, r.pZ) &&
           Binnen(e.eenh_factor, r.eenh_factor) && e.eMelding == r.eMelding && e.norm == r.norm &&
           e.artikel == r.artikel && e.formule == r.formule && e.Richting == r.Richting;
}

// Writes every field but the detail block, with the caps of the values.
void Schrijf(STR_UNITY_CHECK& e, const Regel& r) {
    // A check with unit factor 0 has intermediate results without a unit, and these are capped
    // like a unity value: 2500 is stored as 999. With a unit factor, or in a warning, 2500 stays
    // as it is. The caps work upwards only; negative values pass unchanged.
    const bool eenheidloos = r.eTypeMelding == UC_TYPE_TOETSING && std::fabs(r.eenh_factor) <= 1e-6f;
    const float maxTusres = eenheidloos ? kMaxUc : 1e15f;
    e.plaats = r.plaats;
    e.norm = r.norm;
    e.artikel = r.artikel;
    e.formule = r.formule;
    e.eenh_factor = r.eenh_factor;
    e.eMelding = r.eMelding;
    e.eTypeMelding = r.eTypeMelding;
    e.ntusres = r.ntusres;
    for (int i = 0; i < 3; ++i) e.subuc[i] = std::min(r.subuc[i], maxTusres);
    e.uc = std::min(r.uc, kMaxUc);
    e.afstand = r.afstand;
    e.pY = r.pY;
    e.pZ = r.pZ;
    e.Richting = r.Richting;
    e.Ed = r.Ed;
    e.Rd = r.Rd;
}

// The entries of one list by their codes, in list order: the entries a new one may merge with
// are looked up instead of searched for, so that filling a list of n entries takes time in
// proportion to n. Each candidate is still compared in full, as the search compares it, and the
// first that matches is taken, as by the search. Entries change behind the index only where a
// driver neutralises a message (its number set to 0): the candidates are compared in full, and
// a changed last entry has the index built anew.
class UcIndex {
public:
    UcIndex(int16_t* pn, STR_UNITY_CHECK** plist) : pn_(pn), plist_(plist) {}
    // The list is recognised by the addresses of its count and its pointer, because the list
    // itself can move when it grows.
    bool Voor(const int16_t* pn, STR_UNITY_CHECK* const* plist) const { return pn == pn_ && plist == plist_; }

    // The index made to hold the first n entries of the list.
    void Bij(const STR_UNITY_CHECK* list, int16_t n) {
        // In a plain run of adds none of these conditions holds after the first call, since Neem
        // and Verplaatst keep the index level with the list. A rebuild follows when entries were
        // added or removed by other code, or when the last entry has other codes than the ones
        // remembered.
        if (list != list_ || n != n_ || (n > 0 && !Zelfde(laatste_, list[n - 1]))) {
            toetsingen_.clear();
            meldingen_.clear();
            list_ = list;
            // Neem raises this with each entry; for an empty list it has to be 0 already.
            n_ = 0;
            for (int16_t i = 0; i < n; ++i) Neem(list[i], i);
        }
    }
    // The entry at i (the last) was added.
    void Neem(const STR_UNITY_CHECK& e, int16_t i) {
        // An entry goes into both maps whatever its type, because the plain search does not look
        // at the type of the entries either. Positions are pushed in rising order, so the first
        // match among the candidates is also the first in the list.
        toetsingen_[SleutelToetsing(e.plaats, e.norm, e.artikel, e.formule, e.Richting)].push_back(i);
        meldingen_[SleutelMelding(e.norm, e.artikel, e.eMelding)].push_back(i);
        laatste_ = e;
        n_ = static_cast<int16_t>(i + 1);
    }
    // After growth the entries keep their positions, so only the address changes. Without this
    // call Bij would take the moved list for another one and rebuild the index at every move.
    void Verplaatst(const STR_UNITY_CHECK* list) { list_ = list; }
    // Null when no entry has these codes. Distances and unit factor are left out of the key: they
    // match within a tolerance, which a hash cannot express, and the full comparison deals with
    // them.
    const std::vector<int16_t>* Toetsingen(const Regel& r) const {
        return Zoek(toetsingen_, SleutelToetsing(r.plaats, r.norm, r.artikel, r.formule, r.Richting));
    }
    // Place and formula are not in this key, because ZelfdeMelding does not compare them; with
    // them in it, a repeat at another place would be missed.
    const std::vector<int16_t>* Meldingen(const Regel& r) const {
        return Zoek(meldingen_, SleutelMelding(r.norm, r.artikel, r.eMelding));
    }

private:
    using Kaart = std::unordered_map<uint64_t, std::vector<int16_t>>;
    // The key is a hash and may coincide for different codes. That costs an extra comparison but
    // gives no wrong match, as the candidates are compared in full.
    static uint64_t Meng(uint64_t h, int64_t v) {
        h ^= static_cast<uint64_t>(v) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
        return h;
    }
    // A field may be part of a key only if the matching comparison requires it to be exactly
    // equal; otherwise the index would miss entries that the search finds.
    static uint64_t SleutelToetsing(int16_t plaats, int32_t norm, int32_t artikel, int32_t formule, int32_t richting) {
        return Meng(Meng(Meng(Meng(Meng(1, plaats), norm), artikel), formule), richting);
    }
    static uint64_t SleutelMelding(int32_t norm, int32_t artikel, int32_t melding) {
        return Meng(Meng(Meng(2, norm), artikel), melding);
    }
    static const std::vector<int16_t>* Zoek(const Kaart& k, uint64_t sleutel) {
        const auto it = k.find(sleutel);
        return it == k.end() ? nullptr : &it->second;
    }
    // Compares the fields that the two keys are made of, so a last entry whose message number was
    // set to 0 is noticed.
    static bool Zelfde(const STR_UNITY_CHECK& a, const STR_UNITY_CHECK& b) {
        return a.plaats == b.plaats && a.norm == b.norm && a.artikel == b.artikel && a.formule == b.formule &&
               a.Richting == b.Richting && a.eMelding == b.eMelding;
    }

    int16_t* pn_;
    STR_UNITY_CHECK** plist_;
    const STR_UNITY_CHECK* list_ = nullptr;
    // Differs from any real count, so the first call of Bij builds the index even for an empty
    // list.
    int16_t n_ = -1;
    STR_UNITY_CHECK laatste_{};
    Kaart toetsingen_, meldingen_;
};

// Owned by the KRSTL_UcIndexScope that made it and null outside such a scope; adds then search the
// list.
UcIndex* gUcIndex = nullptr;  // the list of the member check that is running

// Place and formula do not count: message 24 given at places 1 and 5 with the same norm and
// article is listed once, with the place of the first. A warning with intermediate results is a
// repeat only if all three values agree as well.
bool ZelfdeMelding(const STR_UNITY_CHECK& e, const Regel& r) {
    if (e.norm != r.norm || e.artikel != r.artikel || e.eMelding != r.eMelding) return false;
    if (r.eTypeMelding == UC_TYPE_WAARSCHUWING) return true;  // already there
    return GelijkRelatief(e.subuc[0], r.subuc[0]) && GelijkRelatief(e.subuc[1], r.subuc[1]) &&
           GelijkRelatief(e.subuc[2], r.subuc[2]);
}

// The first of the first n entries that the predicate accepts: from the index's candidates
// when there is one, else by a search; -1 when none.
template <class P>
int16_t Eerste(const STR_UNITY_CHECK* list, int16_t n, const std::vector<int16_t>* kandidaten, bool geindexeerd, P p) {
    if (!geindexeerd) {
        for (int16_t i = 0; i < n; ++i)
            if (p(list[i])) return i;
        return -1;
    }
    // Here a null pointer means that no entry has the key, so there is nothing to search. That is
    // why the use of the index is passed as a separate flag.
    if (kandidaten)
        for (int16_t i : *kandidaten)
            if (i < n && p(list[i])) return i;
    return -1;
}

// The result 1 means that the entry was dealt with, not that the list grew: a repeated warning, a
// negligible check and a merged check also give 1. Null pointers and a full list give 0. An entry
// that is neither a warning nor a check is appended without a search.
int32_t Voegtoe(int16_t* pn, STR_UNITY_CHECK** plist, const Regel& r, bool samenvoegen) {
    if (!pn || !plist) return 0;
    const int16_t n = *pn;
    STR_UNITY_CHECK* list = *plist;
    const int16_t nZoek = std::min(n, KRSTL_Uc_Count(plist));  // never beyond the allocation
    // An add to another list inside the scope does not match the index and falls back to the
    // search.
    UcIndex* index = gUcIndex && gUcIndex->Voor(pn, plist) ? gUcIndex : nullptr;
    if (index) index->Bij(list, nZoek);

    if (IsWaarschuwing(r.eTypeMelding)) {
        const auto gelijk = [&](const STR_UNITY_CHECK& e) { return ZelfdeMelding(e, r); };
        if (Eerste(list, nZoek, index ? index->Meldingen(r) : nullptr, index != nullptr, gelijk) >= 0) return 1;
    } else if (r.eTypeMelding == UC_TYPE_TOETSING) {
        // Comes before the merge, so such a check leaves no trace. If all checks of a run are this
        // small, the list has no check entry and KRSTL_IsBerekeningOk depends on warnings 57 and
        // 127.
        if (r.uc < kMinUc) return 1;
        if (samenvoegen) {
            const auto gelijk = [&](const STR_UNITY_CHECK& e) { return ZelfdeToetsing(e, r); };
            const int16_t i = Eerste(list, nZoek, index ? index->Toetsingen(r) : nullptr, index != nullptr, gelijk);
            if (i >= 0) {
                // The highest value wins and the position stays: 0.80 is replaced by 0.95, and a
                // later 0.90 changes nothing. At equal values the first stays. The index needs no
                // update, since the fields in its keys are equal in both.
                if (r.uc > list[i].uc) Schrijf(list[i], r);  // the detail block stays
                return 1;
            }
        }
    }

    // Append. The count is 16-bit: a full list takes no more entries.
    if (n < 0 || n == INT16_MAX) return 0;
    const int16_t nieuw = static_cast<int16_t>(n + 1);
    if (KRSTL_Uc_Count(plist) < nieuw) {
        // Rounds up to whole blocks: entry 20 still fits in 20, entry 21 asks for 40. Near the end
        // the cap takes over, 32780 becoming 32767, so that the cast to 16 bits holds.
        const int blokken = std::min((nieuw + kGroeiBlok - 1) / kGroeiBlok * kGroeiBlok, int{INT16_MAX});
        // No room for the entry: the list stays as it was and the calculation stops, so that no
        // check goes missing unnoticed.
        if (!KRSTL_Malloc_Uc(static_cast<int16_t>(blokken), plist)) return OutOfMemoryAbort();
    }
    // Taken through plist again, since growing may have moved the list; the local pointer from the
    // start of the function may be out of date here.
    STR_UNITY_CHECK& e = (*plist)[n];
    KRSTL_Free_Uc_Detail(&e.pDetail);  // a block left behind in an unused entry belongs to no entry
    // The count goes up only after the entry is filled, and not at all when growing failed.
    Schrijf(e, r);
    *pn = nieuw;
    if (index) {
        index->Verplaatst(*plist);
        // When the count was beyond the allocation, the index covers fewer than n entries. Adding
        // entry n would then hide the gap, so it is left to the next call of Bij.
        if (nZoek == n) index->Neem(e, n);
    }
    return 1;
}

}  // namespace

// With a null argument or an index already in place no index is made, and adds give the same
// entries, only slower. The index keeps the two addresses for recognition; the list itself is read
// through the arguments of each add.
KRSTL_UcIndexScope::KRSTL_UcIndexScope(int16_t* pn, STR_UNITY_CHECK** plist) {
    if (gUcIndex || !pn || !plist) return;  // a nested check keeps the index of the outer one
    gUcIndex = new UcIndex(pn, plist);
    eigen_ = true;
}

// A nested scope has not set eigen_ and leaves the index alone, so the outer scope can go on using
// it.
KRSTL_UcIndexScope::~KRSTL_UcIndexScope() {
    if (!eigen_) return;
    delete gUcIndex;
    gUcIndex = nullptr;
}

// samenvoegen matters for checks alone; repeated warnings are dropped whatever its value.
KR_CAPI int32_t KRSTL_Next_Melding(int16_t* pn, STR_UNITY_CHECK** plist, int16_t plaats, float afstand, float pY,
                                   float pZ, int32_t norm, int32_t artikel, int32_t formule, int32_t eMelding,
                                   float eenh_factor, int32_t eTypeMelding, int32_t ntusres, float subuc1, float subuc2,
                                   float subuc3, float uc, int32_t Richting, uint8_t samenvoegen, float Ed, float Rd) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        const Regel r{plaats,  afstand,      pY,      pZ,
                      norm,    artikel,      formule, eMelding,
                      eenh_factor, eTypeMelding, ntusres, {subuc1, subuc2, subuc3},
                      uc,      Richting,     Ed,      Rd};
        return Voegtoe(pn, plist, r, samenvoegen != 0);
    });
}

// The flag works the other way round from the one of KRSTL_Next_Melding: nonzero here appends a
// separate entry, 0 allows merging.
KR_CAPI int32_t KRSTL_Next_Toetsing(int16_t* pn, STR_UNITY_CHECK** plist, int16_t plaats, float afstand, float pY,
                                    float pZ, int32_t norm, int32_t artikel, int32_t formule, float eenh_factor,
                                    int32_t ntusres, float subuc1, float subuc2, float subuc3, float uc,
                                    int32_t Richting, uint8_t nietSamenvoegen, float Ed, float Rd) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        return KRSTL_Next_Melding(pn, plist, plaats, afstand, pY, pZ, norm, artikel, formule, 0, eenh_factor,
                                  UC_TYPE_TOETSING, ntusres, subuc1, subuc2, subuc3, uc, Richting, nietSamenvoegen ? 0 : 1,
                                  Ed, Rd);
    });
}

// The unity value 0 does not get the warning skipped, because the lower limit applies to checks
// only. The places in the section and the direction are filled with -1.
KR_CAPI int32_t KRSTL_Next_Warning(int16_t* pn, STR_UNITY_CHECK** plist, int16_t plaats, float afstand, int32_t norm,
                                   int32_t artikel, int32_t formule, int32_t melding) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        return KRSTL_Next_Melding(pn, plist, plaats, afstand, -1.0f, -1.0f, norm, artikel, formule, melding, 0.0f,
                                  UC_TYPE_WAARSCHUWING, 0, 0.0f, 0.0f, 0.0f, 0.0f, -1, 1, 0.0f, 0.0f);
    });
}

// The same warning can be listed several times with different results: after a subuc1 of 120, a
// value of 120.005 is dropped as a repeat and 121 gives a new entry.
KR_CAPI int32_t KRSTL_Next_Warning_met_TusRes(int16_t* pn, STR_UNITY_CHECK** plist, int16_t plaats, float afstand,
                                              int32_t norm, int32_t artikel, int32_t formule, int32_t melding,
                                              int32_t ntusres, float subuc1, float subuc2, float subuc3) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        return KRSTL_Next_Melding(pn, plist, plaats, afstand, -1.0f, -1.0f, norm, artikel, formule, melding, 0.0f,
                                  UC_TYPE_WAARSCHUWING_TUSRES, ntusres, subuc1, subuc2, subuc3, 0.0f, -1, 1, 0.0f, 0.0f);
    });
}

namespace {

// The detail block of entry nr (1-based), created when missing; null for a null list, a number
// below 1 or one beyond a list of the allocator.
STR_UNITY_CHECK_DETAIL_DOORSNEDES* Detail(int32_t nr, STR_UNITY_CHECK* list) {
    if (!list || nr < 1) return nullptr;
    // A list of the allocator is held to its count; a caller-owned array is taken as the caller gives it.
    const int16_t n = KRSTL_Uc_Count(&list);
    // A count of 0 is taken as an array of the caller, for which nr has no upper limit here; the
    // caller must see to it that the entry exists.
    if (n > 0 && nr > n) return nullptr;
    STR_UNITY_CHECK& e = list[nr - 1];
    if (!e.pDetail && !KRSTL_Malloc_Uc_Detail(&e.pDetail)) return nullptr;
    return e.pDetail;
}

}  // namespace

// nr is the 1-based entry number. The list count after an add is that number only if the check was
// appended; a merged or skipped check leaves the count as it was, and its last entry may be
// another check.
KR_CAPI void KRSTL_Next_Toetsing_Detail_Punt(int32_t nr, STR_UNITY_CHECK* list, const STR_UNITY_CHECK_DETAIL_PUNT* punt) {
    KrGuardVoid([&] {
        // Tested before Detail is called, so that an invalid point does not create an empty block.
        // The point's own number selects the slot, and a second point with that number overwrites
        // the first.
        if (!punt || punt->ePunt < 0 || punt->ePunt >= UC_DETAIL_PUNTEN) return;
        if (STR_UNITY_CHECK_DETAIL_DOORSNEDES* d = Detail(nr, list)) d->Punt[punt->ePunt] = *punt;
    });
}

KR_CAPI void KRSTL_Next_Toetsing_Detail_Las(int32_t nr, STR_UNITY_CHECK* list, const STR_UNITY_CHECK_DETAIL_LAS* las) {
    KrGuardVoid([&] {
        // The weld's number selects its slot in the same way as for a point.
        if (!las || las->eLas < 0 || las->eLas >= UC_DETAIL_LASSEN) return;
        if (STR_UNITY_CHECK_DETAIL_DOORSNEDES* d = Detail(nr, list)) d->Las[las->eLas] = *las;
    });
}

KR_CAPI int32_t KRSTL_Bep_Maatg_Unity(int16_t n, const STR_UNITY_CHECK* list, float* uc, int16_t* index) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        // Starts below zero so that a check with unity value 0 still counts. The comparison is
        // strict: of equal highest values the first gives the index.
        float maatg = -0.001f;
        int16_t nr = 0;
        for (int16_t i = 0; list && i < n; ++i)
            if (list[i].eTypeMelding == UC_TYPE_TOETSING && list[i].uc > maatg) {
                maatg = list[i].uc;
                nr = static_cast<int16_t>(i + 1);
            }
        int32_t result = 1;
        // Without a governing check, warning 57 or 127 still makes a valid result: 0.0001 with
        // index 1, whatever entry stands first. Otherwise the result is 0 with uc -0.001 and index
        // 0.
        if (maatg < 0.0f) {
            if (KRSTL_IsBerekeningOk(n, list)) {
                maatg = 0.0001f;
                nr = 1;
            } else {
                result = 0;
            }
        }
        if (uc) *uc = maatg;
        if (index) *index = nr;
        return result;
    });
}

// Gives the 1-based number of the first check with this article, 0 when there is none; warnings
// with the same article are passed over.
KR_CAPI int32_t KRSTL_Zoek_Uc_Artikel(int16_t n, const STR_UNITY_CHECK* list, int32_t artikel) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        for (int16_t i = 0; list && i < n; ++i)
            if (list[i].eTypeMelding == UC_TYPE_TOETSING && list[i].artikel == artikel) return i + 1;
        return 0;
    });
}

KR_CAPI int32_t KRSTL_Zoek_Uc_Formule(int16_t n, const STR_UNITY_CHECK* list, int32_t formule) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        for (int16_t i = 0; list && i < n; ++i)
            if (list[i].eTypeMelding == UC_TYPE_TOETSING && list[i].formule == formule) return i + 1;
        return 0;
    });
}

KR_CAPI int32_t KRSTL_Zoek_Uc_Waarschuwing(int16_t n, const STR_UNITY_CHECK* list, int32_t melding, int32_t ernstVan,
                                           int32_t ernstTot) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        for (int16_t i = 0; list && i < n; ++i) {
            if (list[i].eMelding != melding) continue;
            // The severity follows from the message number alone, so the range accepts or rejects
            // all entries with that number alike: message 24 has severity 10 and is not found with
            // a range of 5 to 9.
            const int32_t ernst = KRSTL_Bepaal_Ernst_Melding(melding);
            if (ernst >= ernstVan && ernst <= ernstTot) return i + 1;
        }
        return 0;
    });
}

// Unlike KRSTL_Zoek_Uc_Waarschuwing this also requires the entry to be a warning, and it ignores
// severity.
KR_CAPI int32_t KRSTL_MeldingExists(int16_t n, const STR_UNITY_CHECK* list, int32_t melding) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        for (int16_t i = 0; list && i < n; ++i)
            if (IsWaarschuwing(list[i].eTypeMelding) && list[i].eMelding == melding) return 1;
        return 0;
    });
}

// A list counts as calculated once it holds one check, or else warning 57 or 127; with other
// warnings alone it does not.
KR_CAPI int32_t KRSTL_IsBerekeningOk(int16_t n, const STR_UNITY_CHECK* list) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        for (int16_t i = 0; list && i < n; ++i) {
            const STR_UNITY_CHECK& e = list[i];
            if (e.eTypeMelding == UC_TYPE_TOETSING) return 1;
            if (IsWaarschuwing(e.eTypeMelding) && (e.eMelding == 57 || e.eMelding == 127)) return 1;
        }
        return 0;
    });
}

KR_CAPI int32_t KRSTL_IsStaalWarning(int32_t eTypeMelding) {
    return KrGuard(int32_t{}, [&]() -> int32_t { return IsWaarschuwing(eTypeMelding) ? 1 : 0; });
}

KR_CAPI int32_t KRSTL_Bepaal_Ernst_Melding(int32_t melding) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        for (const Ernst& e : kErnst)
            if (e.melding == melding) return e.ernst < 0 ? kErnstStandaard : e.ernst;
        return kErnstStandaard;
    });
}

KR_CAPI int32_t KRSTL_Bep_Hoogste_Ernst(int16_t n, STR_UNITY_CHECK* const* plist) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        // The result -1 means no warning at all, as distinct from 0, the severity of a message
        // whose number was set to 0.
        int32_t hoogste = -1;
        const STR_UNITY_CHECK* list = plist ? *plist : nullptr;
        for (int16_t i = 0; list && i < n; ++i)
            if (IsWaarschuwing(list[i].eTypeMelding))
                hoogste = std::max(hoogste, KRSTL_Bepaal_Ernst_Melding(list[i].eMelding));
        return hoogste;
    });
}

KR_CAPI void KRSTL_Bep_Soort_Artikel(int16_t plaats, int32_t eTypeMelding, int32_t artikel, int32_t* bMelding,
                                     int32_t* bDoorsnede, int32_t* bNormKr, int32_t* bMoment, int32_t* bAfschuiving,
                                     int32_t* bInteractie, int32_t* bKnik, int32_t* bKip, int32_t* bTorsie,
                                     int32_t* bTorsieknik, int32_t* bBrand, int32_t* bOnbekend) {
    KrGuardVoid([&] {
        EN3_P11_Bep_Soort_Artikel(plaats, eTypeMelding, artikel, bMelding, bDoorsnede, bNormKr, bMoment, bAfschuiving,
                                  bInteractie, bKnik, bKip, bTorsie, bTorsieknik, bBrand, bOnbekend);
    });
}

KR_CAPI int32_t KRSTL_IsDwarskrachtToetsing(int32_t norm, int32_t artikel, int32_t formule) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        return EN3_P11_IsDwarskrachtToetsing(norm, artikel, formule);
    });
}

KR_CAPI void KRSTL_Next_Error(STR_FOUT_WAARSCHUWING* err, int32_t code, int32_t ernst) {
    KrGuardVoid([&] {
        if (!err) return;
        // The count comes from the caller's record and is limited to the array before it is used
        // as a bound.
        const int n = std::clamp<int>(err->aantal, 0, FOUT_MAX);
        for (int i = 0; i < n; ++i)
            if (err->rec[i] == code) {
                // A code is listed once, with the highest severity given for it. This also works
                // when the record is full; a new code is then dropped without notice.
                err->prio[i] = std::max(err->prio[i], ernst);
                return;
            }
        if (n == FOUT_MAX) return;
        err->rec[n] = code;
        err->prio[n] = ernst;
        err->aantal = static_cast<int16_t>(n + 1);
    });
}

KR_CAPI int32_t KRSTL_Check_Error(const STR_FOUT_WAARSCHUWING* err, int32_t niveau) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        if (!err) return 0;
        const int n = std::clamp<int>(err->aantal, 0, FOUT_MAX);
        for (int i = 0; i < n; ++i)
            if (err->prio[i] >= niveau && err->prio[i] <= 10) return 1;
        return 0;
    });
}

KR_CAPI void KRSTL_Debug_CheckSum(float, float, float, float, float, float) {
    KrGuardVoid([&] {  });
}
