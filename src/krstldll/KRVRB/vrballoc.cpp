/*
 * Manages the memory of connection records and of the heap parts they own: intermediate results,
 * member and section arrays, load combinations and extra profile data. The size argument tells
 * whether a block is a whole record or only its input part, which has no intermediate results.
 * Allocating a block clears it and then attaches the parts; freeing releases the parts before the
 * block. A full copy frees the target's parts, copies the bytes, detaches the pointers that came
 * along, and then allocates and fills parts of its own. This keeps two records from ever owning
 * the same part.
 */
#include "vrballoc.h"

#include <algorithm>
#include <cstring>

#include "StlAlloc.h"
#include "StlCapaciteit.h"
#include "kr_guard.h"
#include "plat_krlib.h"
#include "vrbstruct.h"
#include "vrbutil.h"

namespace {

constexpr const char* kFile = "vrballoc";
constexpr const char* kTagVerbinding = "STR_VERBINDING";
constexpr const char* kTagInvoer = "STR_VERBINDING_INVOER";
constexpr const char* kTagTusRes = "STR_VERBINDING_TUSRES";
constexpr const char* kTagKrachten = "STR_KRACHTEN_COMBINATIE";

// The results pointer lies outside the input part, so it may be touched only if the size covers a
// whole record. Input blocks are passed as STR_VERBINDING too, which works because the input
// stands at its start.
bool IsHeleRecord(int32_t size) { return size >= VRB_SIZE_VERBINDING; }

// Product family 2 keeps no load-combination array.
bool ZonderKrachtenBC() { return QN_SettingGetCurrentFamilie() == 2; }

template <class T>
void FreeSlot(const char* tag, Ptr32<T>& slot, int line) {
    T* p = slot.get();
    if (p) {
        // The address slot is released while the pointer is still known. KRLIB_Free gets only the
        // local copy of the pointer, so the slot in the record is cleared separately below.
        win32::ReleaseAddressSlot(p);
        KRLIB_Free(tag, &p, sizeof(T), kFile, line);
    }
    slot = nullptr;
}

// Frees the heap parts and the block of a record or an input part.
template <class T>
void FreeBlok(const char* tag, T** p, int32_t size) {
    if (!p || !*p) return;
    // The heap parts go first, because their pointers are stored in the block itself.
    KRVRB_FreeData(reinterpret_cast<STR_VERBINDING*>(*p), size);
    KRLIB_Free(tag, p, size, kFile, __LINE__);
    *p = nullptr;
}

template <class T>
int32_t MallocBlok(const char* tag, int16_t n, T** p, int32_t size) {
    if (!p) return 0;
    // A block already held is freed first, so *p must be null or a valid block, never
    // uninitialised. If n is below 1 or the allocation fails, the old block is gone and *p is
    // null.
    FreeBlok(tag, p, size);
    // At least one record: the heap parts go into the first.
    if (n < 1) return 0;
    // The block must be zeroed: the allocation functions look at the pointers in it and would take
    // leftover values for existing parts.
    void* blok = KRLIB_calloc(tag, static_cast<size_t>(n), static_cast<size_t>(size), kFile, __LINE__);
    if (!blok) return 0;
    *p = static_cast<T*>(blok);
    KRVRB_AllocData(reinterpret_cast<STR_VERBINDING*>(blok), size);
    return 1;
}

// The profile index (0 to 3) of member i.
int ProfielIndex(int32_t type, int i) {
    // Any index outside 0 to 3 falls back to profile 0, so the result can be used directly on the
    // four profile records.
    int p = KRVRB_Get_IppZijde(type, i);
    return p >= 0 && p <= 3 ? p : 0;
}

// Fills the member and section arrays from the input. The grades in mg and the minimum class in pg
// must be set beforehand, and the call repeated when they change. If an array is missing, only the
// calculation module is set.
void InitStaafEnDrsnGeg(STR_VERBINDING_INVOER& inv) {
    STR_INVOER_GEG& ig = inv.ig;
    ig.eRekenModule = 3;
    STR_STAVEN_GEG* sg = ig.SG;
    STR_DOORSN_STAALSTAAF* dg = ig.DG;
    if (!sg || !dg) return;
    // Only the members the connection has and the arrays hold.
    int nStaven = std::min({static_cast<int>(ig.nstvn), 5, static_cast<int>(KRSTL_Sg_Count(&ig.SG))});
    int nDrsn = std::min({static_cast<int>(ig.nDrsn), 5, static_cast<int>(KRSTL_Dg_Count(&ig.DG))});
    int32_t type = inv.alg.VerbType;
    for (int i = 0; i < nStaven; ++i) {
        STR_STAVEN_GEG& s = sg[i];
        // A member that is not chosen gets a cleared record, so nothing remains from an earlier
        // fill.
        if (inv.pa[i].Keuze != 1) {
            Vrb_Wis(&s, sizeof s);
            continue;
        }
        // Profile and material numbers count from 1, while the section numbers below count from 0.
        // Member index 2 with profile index 2 gets profile 3 and section 2 as both start and end.
        int16_t p = static_cast<int16_t>(ProfielIndex(type, i) + 1);
        s.xBegin = 0.0f;
        s.Lengte = inv.pa[i].L;
        s.iStaaf = 1;
        s.iRiStaaf = 1;
        s.iKnoop = 1;
        s.iVeld = 1;
        s.iProf = p;
        s.iProfIsVerlopend = 0;
        s.iProfMin = p;
        s.iMat = p;
        s.iMatMin = p;
        s.iStartSnede = static_cast<int16_t>(i);
        s.iEindeSnede = static_cast<int16_t>(i);
    }
    for (int i = 0; i < nDrsn; ++i) {
        STR_DOORSN_STAALSTAAF& d = dg[i];
        if (inv.pa[i].Keuze != 1) {
            Vrb_Wis(&d, sizeof d);
            continue;
        }
        int q = ProfielIndex(type, i);
        d.xPos = 0.0f;
        d.eSoortPos = 1 | 128 | 256 | 512 | 16384;
        // Links the section to its member, counted from 1; each member has one section with the
        // same index.
        d.iStaafVolgNr = static_cast<int16_t>(i + 1);
        d.ePG_Klasse = 0;
        d.ePG_MinKlasse = inv.pg[q].min_klasse;
        d.eKlasseMethode = 0;
        d.fPG_beta1 = d.fPG_psi1 = d.fPG_ksigma = d.fPG_alfay = 0.0f;
        // Normal stress and plate buckling start from the same grade; the shear value is derived
        // from it.
        d.fMG_fyd = d.fMG_sigma_plooi = inv.mg[q].fyd_kwaliteit;
        d.fMG_tau_plooi = KRSTL_Bep_Tauyd(inv.mg[q].fyd_kwaliteit);
    }
}

}  // namespace

// The whole record and the input part share one routine and differ only in size, so a block must
// be freed with the function that matches its allocation.
KR_CAPI int32_t KRSTL_Malloc_VrbRek(int16_t n, STR_VERBINDING** vrb) {
    return KrGuard(0, [&] { return MallocBlok(kTagVerbinding, n, vrb, VRB_SIZE_VERBINDING); });
}

KR_CAPI void KRSTL_Free_VrbRek(STR_VERBINDING** vrb) {
    KrGuardVoid([&] { FreeBlok(kTagVerbinding, vrb, VRB_SIZE_VERBINDING); });
}

KR_CAPI int32_t KRSTL_Malloc_VrbInv(int16_t n, STR_VERBINDING_INVOER** inv) {
    return KrGuard(0, [&] { return MallocBlok(kTagInvoer, n, inv, VRB_SIZE_INVOER); });
}

KR_CAPI void KRSTL_Free_VrbInv(STR_VERBINDING_INVOER** inv) {
    KrGuardVoid([&] { FreeBlok(kTagInvoer, inv, VRB_SIZE_INVOER); });
}

// Existing results, and a load array that is large enough, are kept, but the member arrays are
// always replaced by new ones. The pointers in the record must therefore be null or valid.
KR_CAPI void KRVRB_AllocData(STR_VERBINDING* vrb, int32_t size) {
    KrGuardVoid([&] {
        if (!vrb) return;
        KRVRB_Alloc_TusRes(vrb, size);
        KRVRB_Alloc_StaafEnDrsnGeg(vrb, size);
        KRVRB_Alloc_KrachtenBC(vrb);
    });
}

// Releases the parts but not the block itself.
KR_CAPI void KRVRB_FreeData(STR_VERBINDING* vrb, int32_t size) {
    KrGuardVoid([&] {
        if (!vrb) return;
        KRVRB_Free_TusRes(vrb, size);
        KRVRB_Free_StaafEnDrsnGeg(vrb, size);
        KRVRB_Free_KrachtenBC(vrb);
        STR_VERBINDING_INVOER& inv = vrb->inv;
        for (int i = 0; i < 4; ++i) {
            for (STR_PROFIEL_GEG* pg : {&inv.pg[i], &inv.pg4[i]})
                if (pg->geladen && pg->pExtra_PG.get()) KRSTL_Free_Extra_PG(&pg->pExtra_PG);
        }
    });
}

KR_CAPI void KRVRB_Alloc_TusRes(STR_VERBINDING* vrb, int32_t size) {
    KrGuardVoid([&] {
        // Results that exist already are kept, so a repeated call does not lose them.
        if (!vrb || !IsHeleRecord(size) || vrb->pTusRes.get()) return;
        void* p = KRLIB_calloc(kTagTusRes, 1, sizeof(STR_VERBINDING_TUSRES), kFile, __LINE__);
        if (!p) {
            OutOfMemoryAbort();
            return;
        }
        vrb->pTusRes = static_cast<STR_VERBINDING_TUSRES*>(p);
    });
}

KR_CAPI void KRVRB_Free_TusRes(STR_VERBINDING* vrb, int32_t size) {
    KrGuardVoid([&] {
        if (vrb && IsHeleRecord(size)) FreeSlot(kTagTusRes, vrb->pTusRes, __LINE__);
    });
}

KR_CAPI void KRVRB_Copy_TusRes(STR_VERBINDING* dst, int32_t dstSize, const STR_VERBINDING* src, int32_t srcSize) {
    KrGuardVoid([&] {
        if (!dst || !src || !IsHeleRecord(dstSize) || !IsHeleRecord(srcSize)) return;
        STR_VERBINDING_TUSRES* d = dst->pTusRes;
        const STR_VERBINDING_TUSRES* s = src->pTusRes;
        // Copies the contents only; both records keep their own block. If either has none, nothing
        // happens.
        if (d && s && d != s) std::memcpy(static_cast<void*>(d), s, sizeof *d);
    });
}

KR_CAPI void KRVRB_Alloc_StaafEnDrsnGeg(STR_VERBINDING* vrb, int32_t size) {
    KrGuardVoid([&] {
        if (!vrb) return;
        KRVRB_Free_StaafEnDrsnGeg(vrb, size);
        STR_INVOER_GEG& ig = vrb->inv.ig;
        // Five places, one for each possible member including the fifth of a tube joint. If either
        // allocation fails both counts become 0, so the fill routine does not visit any member.
        bool ok = KRSTL_Malloc_Sg(5, &ig.SG) && KRSTL_Malloc_Dg(5, &ig.DG);
        ig.nstvn = ig.nDrsn = ok ? 5 : 0;
        if (!ok) OutOfMemoryAbort();
    });
}

KR_CAPI void KRVRB_Free_StaafEnDrsnGeg(STR_VERBINDING* vrb, int32_t) {
    KrGuardVoid([&] {
        if (!vrb) return;
        KRSTL_Free_Sg(&vrb->inv.ig.SG);
        KRSTL_Free_Dg(&vrb->inv.ig.DG);
    });
}

KR_CAPI void KRVRB_Copy_StaafEnDrsnGeg(STR_VERBINDING* dst, int32_t, const STR_VERBINDING* src, int32_t) {
    KrGuardVoid([&] {
        if (!dst || !src || dst == src) return;
        STR_INVOER_GEG& d = dst->inv.ig;
        const STR_INVOER_GEG& s = src->inv.ig;
        // The target must have at least as many members and sections as the source counts;
        // otherwise it stays unchanged.
        if (d.nstvn < s.nstvn || d.nDrsn < s.nDrsn) return;
        // Only as many records as both arrays hold.
        int nStaven = std::min({static_cast<int>(s.nstvn), static_cast<int>(KRSTL_Sg_Count(&s.SG)),
                                static_cast<int>(KRSTL_Sg_Count(&d.SG))});
        int nDrsn = std::min({static_cast<int>(s.nDrsn), static_cast<int>(KRSTL_Dg_Count(&s.DG)),
                              static_cast<int>(KRSTL_Dg_Count(&d.DG))});
        // If either array is shorter than the source's count, nothing is copied rather than a
        // part.
        if (nStaven < s.nstvn || nDrsn < s.nDrsn) return;
        // The target's own pointers are set aside because the copy of the whole structure
        // overwrites them with those of the source. Without restoring them, both records would
        // free the same arrays.
        Ptr32<STR_STAVEN_GEG> sg = d.SG;
        Ptr32<STR_DOORSN_STAALSTAAF> dg = d.DG;
        std::memcpy(static_cast<void*>(&d), &s, sizeof d);
        d.SG = sg;
        d.DG = dg;
        if (nStaven > 0) std::memcpy(static_cast<void*>(d.SG.get()), s.SG.get(), sizeof(STR_STAVEN_GEG) * nStaven);
        if (nDrsn > 0) std::memcpy(static_cast<void*>(d.DG.get()), s.DG.get(), sizeof(STR_DOORSN_STAALSTAAF) * nDrsn);
    });
}

KR_CAPI void KRVRB_Init_StaafEnDrsnGeg(STR_VERBINDING* vrb, int32_t) {
    KrGuardVoid([&] {
        if (vrb) InitStaafEnDrsnGeg(vrb->inv);
    });
}

KR_CAPI int32_t KRVRB_Alloc_KrachtenBC(STR_VERBINDING* vrb) {
    return KrGuard(0, [&] {
        if (!vrb) return 0;
        if (ZonderKrachtenBC()) return 1;
        STR_KRACHTEN_COMBINATIES& bc = vrb->inv.KrachtenBC;
        // There is always room for one combination, even when none is counted. The array only
        // grows: with nBC 5 and room for 3 it is enlarged to 5, with nBC 2 and room for 5 it stays
        // as it is.
        int32_t n = std::max(bc.nBC, 1);
        STR_KRACHTEN_COMBINATIE* oud = bc.pKra_BC;
        if (oud && bc.nDimBC >= n) return 1;
        void* p = oud ? KRLIB_realloc(kTagKrachten, oud, static_cast<size_t>(n), sizeof(STR_KRACHTEN_COMBINATIE), kFile,
                                      __LINE__)
                      : KRLIB_calloc(kTagKrachten, static_cast<size_t>(n), sizeof(STR_KRACHTEN_COMBINATIE), kFile,
                                     __LINE__);
        if (!p) {
            // With the room set to 0, the copy functions no longer read or write the array.
            bc.nDimBC = 0;
            OutOfMemoryAbort();
            return 0;
        }
        // Enlarging may move the block, so the address slot is moved from the old address to the
        // new one.
        bc.pKra_BC.handle = oud ? win32::MoveAddressSlot(oud, p) : win32::AddressSlot(p);
        bc.nDimBC = n;
        return 1;
    });
}

KR_CAPI void KRVRB_Free_KrachtenBC(STR_VERBINDING* vrb) {
    KrGuardVoid([&] {
        if (!vrb || ZonderKrachtenBC()) return;
        STR_KRACHTEN_COMBINATIES& bc = vrb->inv.KrachtenBC;
        FreeSlot(kTagKrachten, bc.pKra_BC, __LINE__);
        // The counts go to 0 together with the array, because other functions judge by them which
        // places exist.
        bc.nBC = 0;
        bc.nDimBC = 0;
    });
}

KR_CAPI void KRVRB_Copy_KrachtenBC(STR_VERBINDING* dst, int32_t dstSize, const STR_VERBINDING* src,
                                   int32_t srcSize) {
    KrGuardVoid([&] {
        if (!dst || !src || !IsHeleRecord(dstSize) || !IsHeleRecord(srcSize)) return;
        STR_KRACHTEN_COMBINATIES& d = dst->inv.KrachtenBC;
        const STR_KRACHTEN_COMBINATIES& s = src->inv.KrachtenBC;
        // The target is not enlarged here; without enough room it keeps its own combinations. A
        // source with none only sets the count to 0.
        if (d.nDimBC < s.nBC) return;
        // Both arrays must hold the combinations the source counts.
        if (s.nBC > 0 && (!d.pKra_BC.get() || !s.pKra_BC.get() || s.nBC > s.nDimBC)) return;
        d.nBC = s.nBC;
        if (s.nBC > 0 && d.pKra_BC.get() != s.pKra_BC.get())
            std::memcpy(d.pKra_BC.get(), s.pKra_BC.get(), sizeof(STR_KRACHTEN_COMBINATIE) * s.nBC);
    });
}

KR_CAPI void KRVRB_Copy_Kra_To_KrachtenBC(STR_VERBINDING* vrb, int32_t i) {
    KrGuardVoid([&] {
        if (!vrb || ZonderKrachtenBC() || i < 0) return;
        STR_KRACHTEN_COMBINATIES& bc = vrb->inv.KrachtenBC;
        // The array does not grow here, so an index beyond its room is ignored.
        if (i >= bc.nDimBC || !bc.pKra_BC.get()) return;
        bc.pKra_BC.get()[i] = vrb->inv.kra_cur;
        // The count follows the highest index written. With room for 5 and a count of 2, writing
        // index 3 makes the count 4, and index 2 keeps what it held.
        if (i >= bc.nBC) bc.nBC = i + 1;
    });
}

// Makes combination i the current one, the reverse of the function above.
KR_CAPI void KRVRB_Copy_Kra_From_KrachtenBC(STR_VERBINDING* vrb, int32_t i) {
    KrGuardVoid([&] {
        if (!vrb) return;
        const STR_KRACHTEN_COMBINATIES& bc = vrb->inv.KrachtenBC;
        // A combination the array does not hold resets the forces as one beyond the count does.
        if (i < 0 || i >= bc.nBC || i >= bc.nDimBC || !bc.pKra_BC.get())
            KRVRB_Init_Krachten_Record(&vrb->inv.kra_cur);
        else
            vrb->inv.kra_cur = bc.pKra_BC.get()[i];
    });
}

KR_CAPI void KRVRB_Copy_Krachten_Record(STR_KRACHTEN_COMBINATIE* dst, const STR_KRACHTEN_COMBINATIE* src) {
    KrGuardVoid([&] {
        if (dst && src && dst != src) *dst = *src;
    });
}

// Clears the forces and the labels of a combination; the combination type starts at 1, not 0.
KR_CAPI void KRVRB_Init_Krachten_Record(STR_KRACHTEN_COMBINATIE* rec) {
    KrGuardVoid([&] {
        if (!rec) return;
        Vrb_Wis(rec->kra, sizeof rec->kra);
        Vrb_Wis(rec->kra_Mc, sizeof rec->kra_Mc);
        rec->szBC_Omschrijving[0] = '\0';
        rec->eBelCombType = 1;
        rec->nrKnoop = 0;
        rec->nrBC = 0;
    });
}

// Makes dst an independent copy of src. The target must be a valid or zeroed record, since its
// parts are freed first. The result is 0 in every case, also when the arguments are refused.
KR_CAPI int32_t KRVRB_Copy_Vrb_Structure(STR_VERBINDING* dst, int32_t dstSize, STR_VERBINDING* src,
                                         int32_t srcSize) {
    return KrGuard(0, [&] {
        if (!dst || !src || dst == src || dstSize <= 0 || srcSize <= 0) return 0;
        // Must come before the byte copy, which overwrites the target's pointers and would leave
        // its old parts without an owner.
        KRVRB_FreeData(dst, dstSize);
        STR_INVOER_GEG& sig = src->inv.ig;
        // The source itself gets member arrays if it lacks them, which is why it is not const.
        if (!sig.SG.get() || !sig.DG.get()) KRVRB_Alloc_StaafEnDrsnGeg(src, srcSize);
        // Never more than the record holds.
        size_t n = static_cast<size_t>(std::min({dstSize, srcSize, VRB_SIZE_VERBINDING}));
        // From here until the pointers are cleared, the target points to the parts of the source,
        // so nothing of the target may be freed in between.
        std::memcpy(static_cast<void*>(dst), src, n);
        STR_VERBINDING_INVOER& d = dst->inv;
        for (int i = 0; i < 4; ++i) {
            STR_PROFIEL_GEG* doel[] = {&d.pg[i], &d.pg4[i]};
            const STR_PROFIEL_GEG* bron[] = {&src->inv.pg[i], &src->inv.pg4[i]};
            for (int k = 0; k < 2; ++k) {
                if (!doel[k]->geladen || !doel[k]->pExtra_PG.get()) continue;
                // Cleared first so that the copy function starts from an empty pointer and the
                // data of the source stay with the source.
                doel[k]->pExtra_PG = nullptr;
                KRSTL_Copy_Pg_Extra_PG(doel[k], bron[k]);
            }
        }
        // These must be null before the allocation below. It frees member arrays it finds, which
        // would be those of the source, and it keeps results and load arrays it finds, which would
        // then be shared.
        d.ig.SG = nullptr;
        d.ig.DG = nullptr;
        d.KrachtenBC.pKra_BC = nullptr;
        if (IsHeleRecord(dstSize)) dst->pTusRes = nullptr;
        KRVRB_AllocData(dst, dstSize);
        // The allocation set both counts to 5; the source's counts are put back before the
        // contents are copied.
        d.ig.nstvn = sig.nstvn;
        d.ig.nDrsn = sig.nDrsn;
        KRVRB_Copy_StaafEnDrsnGeg(dst, dstSize, src, srcSize);
        KRVRB_Copy_KrachtenBC(dst, dstSize, src, srcSize);
        // Results are copied only between two whole records. A whole target with an input part as
        // source keeps the zeroed results it was just given.
        KRVRB_Copy_TusRes(dst, dstSize, src, srcSize);
        return 0;
    });
}
