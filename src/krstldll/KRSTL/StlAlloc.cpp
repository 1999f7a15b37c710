/*
 * Allocates, frees, copies and presets the records that make up one steel member calculation. The
 * exported array functions are thin typed wrappers around MallocArray, FreeBlock and CountOf, and
 * the single-record ones around AllocRecord and FreeBlock, so the rules on ownership and failure
 * sit in those few templates. No element count is stored: it is worked out from the size of the
 * tracked block, so an array pointer must be null or point to the start of a block from this
 * allocator. Records that own other blocks free those first, because the references to them
 * disappear with the owner. The Init functions mostly wipe a record and then set its non-zero
 * defaults, and KRSTL_Init_Pg builds on values set by KRSTL_Init_Bg.
 */
#include "StlAlloc.h"

#include <cstring>

#include "EN3P11_Algemeen.h"
#include "StlKipBelasting.h"
#include "kr_guard.h"
#include "plat_krlib.h"

namespace {

constexpr const char* kFile = "StlAlloc";

// Array pointers are native in records that live only in memory and 32-bit address slots in
// records with a fixed 32-bit layout; these overloads let one routine serve both.
template <class T>
T* Resolve(T* const* pp) {
    return *pp;
}
template <class T>
T* Resolve(const Ptr32<T>* pp) {
    // The slot is looked up on each call, so the native pointer obtained here should not be kept
    // across a resize of the same block.
    return pp->get();
}
template <class T>
void Store(T** pp, T*, T* p) {
    *pp = p;
}
// By the time this runs with a non-null old, the reallocation has already happened, so old serves
// only as the address under which the slot is known and must not be dereferenced. With a null old
// a new slot is made.
template <class T>
void Store(Ptr32<T>* pp, T* old, T* p) {
    // A reallocated block keeps its handle, so every copy of the slot follows it.
    pp->handle = old ? win32::MoveAddressSlot(old, p) : win32::AddressSlot(p);
}
// A native pointer has no slot behind it, so there is nothing to release.
template <class T>
void Forget(T**, T*) {}
// Gives back the address slot of a block that is about to be freed; without this the handle would
// go on referring to memory that is gone.
template <class T>
void Forget(Ptr32<T>*, T* p) {
    win32::ReleaseAddressSlot(p);
}
template <class T>
void Clear(T** pp) {
    *pp = nullptr;
}
template <class T>
void Clear(Ptr32<T>* pp) {
    pp->handle = 0;
}

// T is named by the caller and P is deduced, so the same body accepts a T** or a Ptr32<T>* and the
// overloads above pick the right access. n is the new total, not the number of elements to add.
// What pp holds on entry decides between a fresh allocation and a resize, so it must be
// initialised: a stray non-null value would be handed to the reallocation as if it were a block.
template <class T, class P>
int32_t MallocArray(const char* tag, int16_t n, P* pp, int line) {
    if (!pp || n < 0) return 0;
    T* old = Resolve(pp);
    void* p = old ? KRLIB_realloc(tag, old, static_cast<size_t>(n), sizeof(T), kFile, line)
                  : KRLIB_calloc(tag, static_cast<size_t>(n), sizeof(T), kFile, line);
    // Returning before Store leaves *pp pointing at the old block, which the caller still owns and
    // must still free.
    if (!p) return 0;
    Store(pp, old, static_cast<T*>(p));
    return 1;
}

// Frees this one block only. Whatever its elements own has to be freed by the caller beforehand,
// as KRSTL_Free_Pg, KRSTL_Free_Uc and KRSTL_Free_Extra_PG do. A null address or an already null
// pointer is accepted, so calling it twice on the same pointer is harmless.
template <class T, class P>
void FreeBlock(const char* tag, P* pp, int line) {
    if (!pp) return;
    T* p = Resolve(pp);
    if (p) {
        // The slot is released while p still holds the address of the block. KRLIB_Free works on
        // the local copy p, which is why the caller's pointer is cleared separately below.
        Forget(pp, p);
        KRLIB_Free(tag, &p, sizeof(T), kFile, line);
    }
    Clear(pp);
}

// Gives the allocated capacity, which may be more than the number of entries in use. For example,
// a block of 300 bytes with elements of 100 bytes counts as 3. The result fits in int16_t because
// the arrays are sized through an int16_t n.
template <class T>
int16_t CountOf(const T* p) {
    return p ? static_cast<int16_t>(krlib::BlockSize(p) / sizeof(T)) : 0;
}

// Unlike MallocArray this does not look at what pp already holds: the old pointer is overwritten
// on success and on failure. A record that is still owned through pp must therefore be freed
// before the call.
template <class T, class P>
int32_t AllocRecord(const char* tag, P* pp, int line) {
    if (!pp) return 0;
    void* p = KRLIB_calloc(tag, 1, sizeof(T), kFile, line);
    if (!p) {
        Clear(pp);
        return 0;
    }
    // The null old value tells Store that this is a new block, so a Ptr32 gets a slot of its own
    // instead of taking over an existing one.
    Store(pp, static_cast<T*>(nullptr), static_cast<T*>(p));
    return 1;
}

// A copy of one part of the extra profile data into a new block; 0 when it cannot be allocated.
template <class T>
int32_t CopyPart(int32_t (*alloc)(T**), T** dst, const T* src) {
    // The allocation overwrites *dst without freeing it, so dst must not own a block here. On
    // failure *dst is null, which the Free functions accept. The copy itself is a plain structure
    // assignment, one level deep.
    if (!alloc(dst)) return 0;
    **dst = *src;
    return 1;
}

// Applied by KRSTL_Malloc_DividAredRes to new elements, whose memory would otherwise hold zero for
// these throats.
void DefaultLasdiktes(STR_KP_DIVIDARED_LASDIKTES& l) {
    l.LasdikteLijfBoven = 4.0;
    l.LasdikteLijfOnder = 5.0;
    l.LasdikteSchotBoven = 5.0;
    l.LasdikteSchotOnder = 6.0;
    l.LasdikteSchotZijkant = 15.0;
}

}  // namespace

// ---- arrays --------------------------------------------------------------------------------

KR_CAPI int32_t KRSTL_Malloc_Pg(int16_t n, STR_PROFIEL_GEG** p) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        return MallocArray<STR_PROFIEL_GEG>("STR_PROFIEL_GEG", n, p, __LINE__);
    });
}
KR_CAPI void KRSTL_Free_Pg(STR_PROFIEL_GEG** p) {
    KrGuardVoid([&] {
        if (!p || !*p) return;
        // The loop covers all allocated elements, not just those filled in. That works because new
        // elements are zeroed, and a zero handle makes KRSTL_Free_Extra_PG do nothing of
        // consequence.
        for (int16_t i = 0, n = CountOf(*p); i < n; ++i) KRSTL_Free_Extra_PG(&(*p)[i].pExtra_PG);
        FreeBlock<STR_PROFIEL_GEG>("STR_PROFIEL_GEG", p, __LINE__);
    });
}
KR_CAPI int16_t KRSTL_Pg_Count(STR_PROFIEL_GEG* const* p) {
    return KrGuard(int16_t{}, [&]() -> int16_t { return p ? CountOf(*p) : 0; });
}

KR_CAPI int32_t KRSTL_Malloc_Mg(int16_t n, STR_MATERIAAL_GEG** p) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        return MallocArray<STR_MATERIAAL_GEG>("STR_MATERIAAL_GEG", n, p, __LINE__);
    });
}
KR_CAPI void KRSTL_Free_Mg(STR_MATERIAAL_GEG** p) {
    KrGuardVoid([&] { FreeBlock<STR_MATERIAAL_GEG>("STR_MATERIAAL_GEG", p, __LINE__); });
}
KR_CAPI int16_t KRSTL_Mg_Count(STR_MATERIAAL_GEG* const* p) {
    return KrGuard(int16_t{}, [&]() -> int16_t { return p ? CountOf(*p) : 0; });
}

// The array is reached through a 32-bit handle. After a resize the handle is unchanged and stays
// usable in copied records, but native pointers taken from it earlier may be stale.
KR_CAPI int32_t KRSTL_Malloc_Sg(int16_t n, Ptr32<STR_STAVEN_GEG>* p) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        return MallocArray<STR_STAVEN_GEG>("STR_STAVEN_GEG", n, p, __LINE__);
    });
}
KR_CAPI void KRSTL_Free_Sg(Ptr32<STR_STAVEN_GEG>* p) {
    KrGuardVoid([&] { FreeBlock<STR_STAVEN_GEG>("STR_STAVEN_GEG", p, __LINE__); });
}
KR_CAPI int16_t KRSTL_Sg_Count(const Ptr32<STR_STAVEN_GEG>* p) {
    return KrGuard(int16_t{}, [&]() -> int16_t { return p ? CountOf(p->get()) : 0; });
}

KR_CAPI int32_t KRSTL_Malloc_Dg(int16_t n, Ptr32<STR_DOORSN_STAALSTAAF>* p) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        return MallocArray<STR_DOORSN_STAALSTAAF>("STR_DOORSN_STAALSTAAF", n, p, __LINE__);
    });
}
KR_CAPI void KRSTL_Free_Dg(Ptr32<STR_DOORSN_STAALSTAAF>* p) {
    KrGuardVoid([&] {
        FreeBlock<STR_DOORSN_STAALSTAAF>("STR_DOORSN_STAALSTAAF", p, __LINE__);
    });
}
KR_CAPI int16_t KRSTL_Dg_Count(const Ptr32<STR_DOORSN_STAALSTAAF>* p) {
    return KrGuard(int16_t{}, [&]() -> int16_t { return p ? CountOf(p->get()) : 0; });
}

// The pointer is native, so after a resize only *p is up to date; any other copy of the old
// address has to be fetched again.
KR_CAPI int32_t KRSTL_Malloc_Kr_D(int16_t n, STR_STAALKRACHTEN_PER_DRSN** p) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        return MallocArray<STR_STAALKRACHTEN_PER_DRSN>("STR_STAALKRACHTEN_PER_DRSN", n, p, __LINE__);
    });
}
KR_CAPI void KRSTL_Free_Kr_D(STR_STAALKRACHTEN_PER_DRSN** p) {
    KrGuardVoid([&] {
        FreeBlock<STR_STAALKRACHTEN_PER_DRSN>("STR_STAALKRACHTEN_PER_DRSN", p, __LINE__);
    });
}
KR_CAPI int16_t KRSTL_Kr_Count(STR_STAALKRACHTEN_PER_DRSN* const* p) {
    return KrGuard(int16_t{}, [&]() -> int16_t { return p ? CountOf(*p) : 0; });
}

KR_CAPI int32_t KRSTL_Malloc_Bel_D(int16_t n, STR_BELASTINGSOORT_PER_DRSN** p) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        return MallocArray<STR_BELASTINGSOORT_PER_DRSN>("STR_BELASTINGSOORT_PER_DRSN", n, p, __LINE__);
    });
}
KR_CAPI void KRSTL_Free_Bel_D(STR_BELASTINGSOORT_PER_DRSN** p) {
    KrGuardVoid([&] {
        FreeBlock<STR_BELASTINGSOORT_PER_DRSN>("STR_BELASTINGSOORT_PER_DRSN", p, __LINE__);
    });
}
KR_CAPI int16_t KRSTL_Bel_Count(STR_BELASTINGSOORT_PER_DRSN* const* p) {
    return KrGuard(int16_t{}, [&]() -> int16_t { return p ? CountOf(*p) : 0; });
}

KR_CAPI int32_t KRSTL_Malloc_Res_D(int16_t n, STR_RESULTATEN_DRSN** p) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        return MallocArray<STR_RESULTATEN_DRSN>("STR_RESULTATEN_DRSN", n, p, __LINE__);
    });
}
KR_CAPI void KRSTL_Free_Res_D(STR_RESULTATEN_DRSN** p) {
    KrGuardVoid([&] {
        FreeBlock<STR_RESULTATEN_DRSN>("STR_RESULTATEN_DRSN", p, __LINE__);
    });
}
KR_CAPI int16_t KRSTL_Res_Count(STR_RESULTATEN_DRSN* const* p) {
    return KrGuard(int16_t{}, [&]() -> int16_t { return p ? CountOf(*p) : 0; });
}

KR_CAPI int32_t KRSTL_Malloc_BrandIntLig(int16_t n, STR_TUSRES_BRAND_INTLIG** p) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        return MallocArray<STR_TUSRES_BRAND_INTLIG>("STR_TUSRES_BRAND_INTLIG", n, p, __LINE__);
    });
}
KR_CAPI void KRSTL_Free_BrandIntLig(STR_TUSRES_BRAND_INTLIG** p) {
    KrGuardVoid([&] {
        FreeBlock<STR_TUSRES_BRAND_INTLIG>("STR_TUSRES_BRAND_INTLIG", p, __LINE__);
    });
}
KR_CAPI int16_t KRSTL_BrandIntLig_Count(STR_TUSRES_BRAND_INTLIG* const* p) {
    return KrGuard(int16_t{}, [&]() -> int16_t { return p ? CountOf(*p) : 0; });
}

KR_CAPI int32_t KRSTL_Malloc_DividAredRes(int16_t n, STR_RES_KP_DIVIDARED** p) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        // The old count must be read before the resize, since afterwards the block size already
        // reflects n.
        int16_t oud = p ? CountOf(*p) : 0;
        if (!MallocArray<STR_RES_KP_DIVIDARED>("STR_RES_KP_DIVIDARED", n, p, __LINE__)) return 0;
        // Only added elements get defaults, so values in existing ones survive. Growing from 2 to
        // 5 sets elements 2, 3 and 4; shrinking from 5 to 3 starts at 5 and sets none.
        for (int16_t i = oud; i < n; ++i) DefaultLasdiktes((*p)[i].lasdiktes);
        return 1;
    });
}
KR_CAPI void KRSTL_Free_DividAredRes(STR_RES_KP_DIVIDARED** p) {
    KrGuardVoid([&] {
        FreeBlock<STR_RES_KP_DIVIDARED>("STR_RES_KP_DIVIDARED", p, __LINE__);
    });
}
KR_CAPI int16_t KRSTL_DividAredRes_Count(STR_RES_KP_DIVIDARED* const* p) {
    return KrGuard(int16_t{}, [&]() -> int16_t { return p ? CountOf(*p) : 0; });
}

// n is the capacity of the list; the number of entries in use is kept apart from it, by the
// caller. Growth may move the entries, so a pointer to an entry must be taken anew afterwards,
// while the pDetail handles inside them move along unchanged.
KR_CAPI int32_t KRSTL_Malloc_Uc(int16_t n, STR_UNITY_CHECK** p) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        // A failed growth leaves the list as it was: its entries and their detail blocks stay valid.
        return MallocArray<STR_UNITY_CHECK>("STR_UNITY_CHECK", n, p, __LINE__);
    });
}
KR_CAPI void KRSTL_Free_Uc(STR_UNITY_CHECK** p) {
    KrGuardVoid([&] {
        if (!p || !*p) return;
        // This runs over the full capacity rather than the used count, so a spare entry must have
        // either a zero pDetail or a valid one. Zeroed growth guarantees that for entries not yet
        // touched.
        for (int16_t i = 0, n = CountOf(*p); i < n; ++i) KRSTL_Free_Uc_Detail(&(*p)[i].pDetail);
        FreeBlock<STR_UNITY_CHECK>("STR_UNITY_CHECK", p, __LINE__);
    });
}
KR_CAPI int16_t KRSTL_Uc_Count(STR_UNITY_CHECK* const* p) {
    return KrGuard(int16_t{}, [&]() -> int16_t { return p ? CountOf(*p) : 0; });
}

// ---- single records ------------------------------------------------------------------------

KR_CAPI int32_t KRSTL_Alloc_Extra_PG(Ptr32<STR_EXTRA_PROFIEL_GEG>* p) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        return AllocRecord<STR_EXTRA_PROFIEL_GEG>("STR_EXTRA_PROFIEL_GEG", p, __LINE__);
    });
}
// The parts go before the record because their pointers are stored in it. A record without extra
// data falls through to FreeBlock, which then merely resets the handle.
KR_CAPI void KRSTL_Free_Extra_PG(Ptr32<STR_EXTRA_PROFIEL_GEG>* p) {
    KrGuardVoid([&] {
        if (!p) return;
        STR_EXTRA_PROFIEL_GEG* e = p->get();
        if (e) {
            KRSTL_Free_DrsnGeg(&e->pDrsnGeg);
            KRSTL_Free_OppervGeg(&e->pOppervGeg);
            // The flag records ownership. When it is zero the block belongs to someone else and is
            // only referenced here, so freeing it would pull it away from its owner.
            if (e->bIs_pStaalBetonDynamischGealloceerd) KRSTL_Free_StaalBeton(&e->pStaalBeton);
            KRSTL_Free_KP_DividAred(&e->pKP_DividAred);
            KRSTL_Free_Deltabeam(&e->pDeltaBeam);
        }
        FreeBlock<STR_EXTRA_PROFIEL_GEG>("STR_EXTRA_PROFIEL_GEG", p, __LINE__);
    });
}

KR_CAPI int32_t KRSTL_Alloc_DrsnGeg(STR_DRSN_GEG** p) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        return AllocRecord<STR_DRSN_GEG>("STR_DRSN_GEG", p, __LINE__);
    });
}
KR_CAPI void KRSTL_Free_DrsnGeg(STR_DRSN_GEG** p) {
    KrGuardVoid([&] { FreeBlock<STR_DRSN_GEG>("STR_DRSN_GEG", p, __LINE__); });
}

KR_CAPI int32_t KRSTL_Alloc_OppervGeg(STR_DRSN_GEG_OPPERV** p) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        return AllocRecord<STR_DRSN_GEG_OPPERV>("STR_DRSN_GEG_OPPERV", p, __LINE__);
    });
}
KR_CAPI void KRSTL_Free_OppervGeg(STR_DRSN_GEG_OPPERV** p) {
    KrGuardVoid([&] {
        FreeBlock<STR_DRSN_GEG_OPPERV>("STR_DRSN_GEG_OPPERV", p, __LINE__);
    });
}

KR_CAPI int32_t KRSTL_Alloc_StaalBeton(STR_STAALBETON** p) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        return AllocRecord<STR_STAALBETON>("STR_STAALBETON", p, __LINE__);
    });
}
KR_CAPI void KRSTL_Free_StaalBeton(STR_STAALBETON** p) {
    KrGuardVoid([&] { FreeBlock<STR_STAALBETON>("STR_STAALBETON", p, __LINE__); });
}

KR_CAPI int32_t KRSTL_Alloc_KP_DividAred(STRUCTPROFIELEXTRA_KP_DIVIDARED** p) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        return AllocRecord<STRUCTPROFIELEXTRA_KP_DIVIDARED>("STRUCTPROFIELEXTRA_KP_DIVIDARED", p, __LINE__);
    });
}
KR_CAPI void KRSTL_Free_KP_DividAred(STRUCTPROFIELEXTRA_KP_DIVIDARED** p) {
    KrGuardVoid([&] {
        FreeBlock<STRUCTPROFIELEXTRA_KP_DIVIDARED>("STRUCTPROFIELEXTRA_KP_DIVIDARED", p, __LINE__);
    });
}

KR_CAPI int32_t KRSTL_Alloc_Deltabeam(STRUCTPROFIELEXTRA_DELTABEAM** p) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        return AllocRecord<STRUCTPROFIELEXTRA_DELTABEAM>("STRUCTPROFIELEXTRA_DELTABEAM", p, __LINE__);
    });
}
KR_CAPI void KRSTL_Free_Deltabeam(STRUCTPROFIELEXTRA_DELTABEAM** p) {
    KrGuardVoid([&] {
        FreeBlock<STRUCTPROFIELEXTRA_DELTABEAM>("STRUCTPROFIELEXTRA_DELTABEAM", p, __LINE__);
    });
}

// This goes through MallocArray with one element, so a detail block that is already present is
// reused rather than replaced. Only the markers below are then reset; its other values remain.
KR_CAPI int32_t KRSTL_Malloc_Uc_Detail(Ptr32<STR_UNITY_CHECK_DETAIL_DOORSNEDES>* p) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        // A failed reallocation keeps the block that is there (and reports 0).
        if (!MallocArray<STR_UNITY_CHECK_DETAIL_DOORSNEDES>("STR_UNITY_CHECK_DETAIL_DOORSNEDES", 1, p, __LINE__)) return 0;
        // Resolved after the allocation, because a reallocation may have moved the block.
        STR_UNITY_CHECK_DETAIL_DOORSNEDES* d = p->get();
        d->ePuntMtg = -1;
        d->eLasMtg = -1;
        for (auto& punt : d->Punt) punt.ePunt = -1;
        for (auto& las : d->Las) las.eLas = -1;
        return 1;
    });
}
KR_CAPI void KRSTL_Free_Uc_Detail(Ptr32<STR_UNITY_CHECK_DETAIL_DOORSNEDES>* p) {
    KrGuardVoid([&] {
        FreeBlock<STR_UNITY_CHECK_DETAIL_DOORSNEDES>("STR_UNITY_CHECK_DETAIL_DOORSNEDES", p, __LINE__);
    });
}

// ---- copies --------------------------------------------------------------------------------

KR_CAPI int32_t KRSTL_Copy_Pg(STR_PROFIEL_GEG* dst, const STR_PROFIEL_GEG* src) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        if (!dst || !src) return 0;
        // Without this exit a self-copy would reach the line that nulls pExtra_PG and so lose the
        // record's own extra data.
        if (dst == src) return 1;
        // Extra data the target shares with the source belongs to the source: it is not freed.
        if (dst->pExtra_PG.get() != src->pExtra_PG.get()) KRSTL_Free_Extra_PG(&dst->pExtra_PG);
        std::memcpy(static_cast<void*>(dst), src, sizeof *dst);  // byte for byte: a binary record
        // The memcpy also brought over the source's handle. Dropping it keeps the target from
        // holding, and later freeing, a block that the source owns.
        dst->pExtra_PG = nullptr;
        // A 0 from here means that the plain fields have been copied but the extra data is missing
        // or incomplete.
        return KRSTL_Copy_Pg_Extra_PG(dst, src);
    });
}

KR_CAPI int32_t KRSTL_Copy_Pg_Extra_PG(STR_PROFIEL_GEG* dst, const STR_PROFIEL_GEG* src) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        if (!dst || !src) return 0;
        const STR_EXTRA_PROFIEL_GEG* se = src->pExtra_PG;
        // A source without extra data counts as success and leaves the target's extra data as it
        // was. When called through KRSTL_Copy_Pg the target has none by then.
        if (!se || dst == src) return 1;
        if (dst->pExtra_PG.get() == se)
            dst->pExtra_PG = nullptr;  // shared with the source: only the reference goes
        else
            KRSTL_Free_Extra_PG(&dst->pExtra_PG);
        // The new record is zeroed, so parts that the source lacks stay null in the copy.
        if (!KRSTL_Alloc_Extra_PG(&dst->pExtra_PG)) return 0;
        STR_EXTRA_PROFIEL_GEG* de = dst->pExtra_PG;
        // KRSTL_Free_Extra_PG uses this flag to decide whether to free pStaalBeton, so it has to
        // agree with how that pointer is filled below.
        de->bIs_pStaalBetonDynamischGealloceerd = se->bIs_pStaalBetonDynamischGealloceerd;
        // Every part is attempted; a single failed allocation makes the result 0.
        int32_t ok = 1;
        // A part that fails is left null and the others are kept, so even after a result of 0 the
        // target owns blocks and must be freed in the normal way.
        if (se->pDrsnGeg && !CopyPart(KRSTL_Alloc_DrsnGeg, &de->pDrsnGeg, se->pDrsnGeg)) ok = 0;
        if (se->pOppervGeg && !CopyPart(KRSTL_Alloc_OppervGeg, &de->pOppervGeg, se->pOppervGeg)) ok = 0;
        if (se->pKP_DividAred && !CopyPart(KRSTL_Alloc_KP_DividAred, &de->pKP_DividAred, se->pKP_DividAred)) ok = 0;
        if (se->pDeltaBeam && !CopyPart(KRSTL_Alloc_Deltabeam, &de->pDeltaBeam, se->pDeltaBeam)) ok = 0;
        if (se->pStaalBeton) {
            // With the flag set, source and copy each get their own block and each frees it. With
            // the flag zero both refer to one block that neither frees, so its owner must keep it
            // alive as long as either record is in use.
            if (se->bIs_pStaalBetonDynamischGealloceerd) {
                if (!CopyPart(KRSTL_Alloc_StaalBeton, &de->pStaalBeton, se->pStaalBeton)) ok = 0;
            } else {
                de->pStaalBeton = se->pStaalBeton;  // not owned by the source: shared, not owned here either
            }
        }
        return ok;
    });
}

KR_CAPI int32_t KRSTL_Copy_Mg(STR_MATERIAAL_GEG* dst, const STR_MATERIAAL_GEG* src) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        if (!dst || !src) return 0;
        // The record is copied flat, with no ownership to settle. The self-copy is skipped because
        // memcpy does not allow overlapping source and target.
        if (dst != src) std::memcpy(static_cast<void*>(dst), src, sizeof *dst);
        return 1;
    });
}

// ---- the arrays of a member record ---------------------------------------------------------

KR_CAPI void KRSTL_Free_Pg_till_Mg(STR_STAAL* staal) {
    // PG and PG4 are each freed together with their extra data, so the two arrays must not own the
    // same extra block. The deep copy in KRSTL_Copy_Pg keeps them apart.
    KrGuardVoid([&] {
        if (!staal) return;
        KRSTL_Free_Pg(&staal->PG);
        KRSTL_Free_Pg(&staal->PG4);
        KRSTL_Free_Mg(&staal->MG);
    });
}

// Frees the arrays only; the member record itself stays with the caller and can be filled again,
// as each pointer is null afterwards.
KR_CAPI void KRSTL_Free_Sg_till_Uc(STR_STAAL* staal) {
    KrGuardVoid([&] {
        if (!staal) return;
        KRSTL_Free_Sg(&staal->IG.SG);
        KRSTL_Free_Dg(&staal->IG.DG);
        KRSTL_Free_Kr_D(&staal->KR.KR_D);
        KRSTL_Free_Bel_D(&staal->BEL.BEL_D);
        KRSTL_Free_Res_D(&staal->RES.RES_D);
        KRSTL_Free_BrandIntLig(&staal->RES.pBrandIntLig);
        KRSTL_Free_DividAredRes(&staal->RES.pKP_DividAredRes);
        KRSTL_Free_Uc(&staal->UC);
        // The used count goes to zero with the list, otherwise it would promise entries that no
        // longer exist.
        staal->nuc = 0;
    });
}

KR_CAPI void KRSTL_chkStlData(STR_STAAL*) {
    KrGuardVoid([&] {  });
}

// ---- defaults ------------------------------------------------------------------------------

KR_CAPI void KRSTL_Init_Alg(STR_STL_ALGEMEEN* sa) {
    KrGuardVoid([&] {
        if (!sa) return;
        *sa = STR_STL_ALGEMEEN{};
        // These numbers belong together: 1 to 5 run from begin through einde, mymax and mzmax to
        // mwrmax, matching maxdrsn, and middeny and middenz follow as 6 and 7, so the highest
        // equals maxdrsn + maxextra = 5 + 2. Changing one of them means checking the rest.
        sa->maxdrsn = 5;
        sa->maxextra = 2;
        sa->begin = 1;
        sa->einde2 = 2;
        sa->einde = 2;
        sa->middeny = 6;
        sa->middenz = 7;
        sa->mymax = 3;
        sa->mzmax = 4;
        sa->mwrmax = 5;
    });
}

KR_CAPI void KRSTL_Init_Bg(int32_t gedetailleerdeToetsing, STR_BASIS_GEG* bg) {
    KrGuardVoid([&] {
        if (!bg) return;
        // The wipe has to come first; every field not set below is left at zero.
        std::memset(bg, 0, sizeof *bg);
        bg->e_modulus = EN3_P11_3_2_6_h1_Ed();
        bg->fyd_oud = 235.0f;
        bg->bg_knik = 1;
        bg->max_aantal_opt = 3;
        bg->selektie_opt = 1;
        // KRSTL_Init_Pg copies this value and the next into each profile it presets, so the basic
        // data must be initialised before the profiles.
        bg->rint_t = 1.5f;
        bg->rext_t = 2.5f;
        bg->knik_herberek = JA;
        bg->rho_aanpaskeuze = 1;
        bg->tweede_orde_effekt = 1.1f;
        bg->bStaalGedetailleerdeDoorsnedeToetsingen = gedetailleerdeToetsing;
    });
}

KR_CAPI void KRSTL_Init_Ig(int32_t rekenmodel, int32_t rekenModule, int32_t imperfSoort, STR_INVOER_GEG* ig) {
    KrGuardVoid([&] {
        if (!ig) return;
        // This also zeroes the references to the member and section arrays without freeing them,
        // so arrays still in use must be released before this call.
        std::memset(ig, 0, sizeof *ig);
        ig->staaf1 = 1;
        ig->staaf2 = 1;
        ig->bgk = -1;
        ig->klasskonstr = 1;
        ig->klassifikatie[0] = 1;
        ig->klassifikatie[1] = 2;
        ig->rekenmodel = rekenmodel;
        ig->eRekenModule = rekenModule;
        ig->imperfSoort = imperfSoort;
    });
}

KR_CAPI void KRSTL_Init_Mg(int16_t i, STR_MATERIAAL_GEG* mg, int32_t staalsoort, float fyd, float e_modulus) {
    KrGuardVoid([&] {
        EN3_P11_Init_Mg(i, mg, staalsoort, fyd, e_modulus);
    });
}

// n is the index of the one element to preset, not a count, so both arrays need at least n + 1
// elements.
KR_CAPI void KRSTL_Init_Pg(int16_t n, STR_PROFIEL_GEG* pg, STR_PROFIEL_GEG* pg4, const STR_BASIS_GEG* bg) {
    KrGuardVoid([&] {
        if (!pg || !pg4 || n < 0) return;
        STR_PROFIEL_GEG& p = pg[n];
        // The handle is carried across the memset so that extra data already attached to the
        // profile is neither lost nor changed.
        const Ptr32<STR_EXTRA_PROFIEL_GEG> extra = p.pExtra_PG;
        std::memset(&p, 0, sizeof p);
        p.pExtra_PG = extra;
        // The name is filled to its full width with spaces and gets no terminating zero, so it
        // must be handled as a fixed-width field.
        std::memset(p.naam, ' ', sizeof p.naam);
        p.default_klasse = 3;
        p.rich = 0;
        p.mat_nr = 1;
        p.gewalst = 1;
        p.warm_koud = 1;
        // Without basic data both values stay at the zero left by the memset.
        if (bg) {
            p.rint_t = bg->rint_t;
            p.rext_t = bg->rext_t;
        }
        // Both arguments may refer to the same array; the element is then complete and there is
        // nothing to copy.
        if (&pg4[n] == &p) return;
        // Clearing the handle means KRSTL_Copy_Pg finds nothing to release in the target. It then
        // gives pg4[n] its own deep copy of the extra data that pg[n] kept.
        pg4[n].pExtra_PG = nullptr;
        KRSTL_Copy_Pg(&pg4[n], &p);
    });
}

KR_CAPI void KRSTL_Init_Kr(const STR_STL_ALGEMEEN*, STR_KRACHTEN* kr, STR_BELASTINGSOORT* bel) {
    KrGuardVoid([&] {
        // The mode is reset before the null checks, so it happens even when both records are null.
        // KRSTL_Init_Res does the same reset, but only for a non-null record.
        KRSTL_SetKipKnikResMode(0);
        if (kr) {
            // The pointer to the forces per section is wiped along with the rest and not freed, in
            // contrast to KRSTL_Init_Res, so that array is to be released first or allocated
            // afterwards.
            std::memset(kr, 0, sizeof *kr);
            kr->kip_stpt_keuze = 1;
            kr->kip_knikkip[0].aangrijp = 1.0f;
            kr->kip_knikkip[0].soortBelasting = -1;
            kr->kip_knikkip[1].chi_LT = 1.0f;
            kr->kip_knikkip[1].soortBelasting = -1;
            kr->opleg_type[0] = 1;
            kr->opleg_type[1] = 1;
            kr->VerhoudingLinksRechts = 50.0f;
        }
        if (bel) std::memset(bel, 0, sizeof *bel);
    });
}

KR_CAPI void KRSTL_Init_Res(STR_RESULTATEN* res) {
    KrGuardVoid([&] {
        if (!res) return;
        // The three array pointers are saved and put back around the memset, so the result arrays
        // stay allocated and keep their size. Their contents are not reset: a RES_D of 7 elements
        // still has 7, with the old values in them.
        STR_RESULTATEN_DRSN* resD = res->RES_D;
        STR_TUSRES_BRAND_INTLIG* brand = res->pBrandIntLig;
        STR_RES_KP_DIVIDARED* dividared = res->pKP_DividAredRes;
        std::memset(res, 0, sizeof *res);
        res->RES_D = resD;
        res->pBrandIntLig = brand;
        res->pKP_DividAredRes = dividared;
        res->kromme_buc[0] = -1;
        res->kromme_buc[1] = -1;
        KRSTL_SetKipKnikResMode(0);
        res->kip_knikkip[0].kromme_kip = -1;
        res->kip_knikkip[0].T_rand.kromme_T_rand = -1;
    });
}

KR_CAPI void KRSTL_Init_Uc(int16_t* pn, STR_UNITY_CHECK** plist) {
    KrGuardVoid([&] {
        if (pn) *pn = 0;
        // The old list is freed together with its detail blocks, so *plist must be null or a real
        // list on entry; an uninitialised pointer would be taken for a block.
        KRSTL_Free_Uc(plist);
        if (plist) *plist = nullptr;
    });
}

KR_CAPI void KRSTL_Init_Err(STR_FOUT_WAARSCHUWING* err) {
    KrGuardVoid([&] {
        if (err) std::memset(err, 0, sizeof *err);
    });
}

KR_CAPI void KRSTL_Init_Drb(STR_STL_DOORBUIGING* drb) {
    KrGuardVoid([&] {
        if (!drb) return;
        std::memset(drb, 0, sizeof *drb);
        // Both choices are set after the memset, which would otherwise wipe them.
        drb->eKeuzeToetsingDoorb = JA;
        drb->eKeuzeToetsingScheefstand = JA;
    });
}
