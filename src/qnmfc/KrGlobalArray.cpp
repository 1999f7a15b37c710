/*
 * Manages arrays of fixed-size records in movable global memory. A non-zero block handle means the
 * array owns its records; data without a block means they belong to someone else and are never
 * freed here. The initialisers set the record size, and allocation goes through Resize, which
 * Reset and Copy also use. Because Resize may move the block, pointers into the records must be
 * fetched again after it.
 */
#include "KrGlobalArray.h"

#include <algorithm>
#include <cstring>

#include "QnWinServices.h"
#include "krmbx.h"

namespace {

// Overwrites the header without freeing anything, so it is meant for a header that holds no block
// yet.
void Init(KrGlobalArray* a, int recordSize, int limit) {
    if (!a) return;
    std::memset(a, 0, sizeof *a);
    a->recordSize = recordSize;
    a->limit = limit ? limit : 65000;
}

size_t Bytes(const KrGlobalArray* a, int records) {
    // Negative numbers count as 0; cast directly to size_t they would become enormous.
    return static_cast<size_t>(std::max(records, 0)) * static_cast<size_t>(std::max(a->recordSize, 0));
}

// Bytes the destination can hold where its records are.
size_t HeldBytes(const KrGlobalArray* a) {
    // The system may round a block up, so this can be more than capacity times record size.
    if (a->block) return GlobalSize(a->block);
    return Bytes(a, a->capacity);
}

void FreeBlock(KrGlobalArray* a) {
    if (a->block) {
        if (a->data) GlobalUnlock(a->block);
        GlobalFree(a->block);
    }
    a->block = 0;
    a->data = nullptr;
    a->capacity = 0;
}

int Copy(KrGlobalArray* d, const KrGlobalArray* s, int defaultSize) {
    if (!d || !s || d == s) return 0;
    // Two headers on one block would otherwise let a resize of the destination free or move the
    // source's records. Handles that are both 0 also match; the destination then gets a block of
    // its own below.
    if (d->data == s->data || d->block == s->block) {
        // Shared records: let go of them without freeing them.
        d->data = nullptr;
        d->block = 0;
        d->capacity = 0;
    }
    // Measured before the record size changes: 10 borrowed records of 56 bytes are 560 bytes,
    // which hold 8 records of 68.
    size_t held = HeldBytes(d);
    d->count = 0;
    d->recordSize = s->recordSize;
    d->current = s->current;
    int records = s->count;
    if (d->block || !d->data) {
        d->limit = s->limit;
        if (d->recordSize == 0) d->recordSize = defaultSize;
        if (held < Bytes(d, s->count) || s->count == 0) {
            int limit = d->limit ? d->limit : 65000;
            // Leaves room for 10 more records within the limit, but never fewer than the source
            // has: count 20 gives 30, or 25 with limit 25; count 30 with limit 25 stays 30.
            int n = std::max(s->count, std::min(s->count + 10, limit));
            if (KrGlobalArray_Resize(d, n, 0) != 0) return 0;
        } else {
            d->capacity = static_cast<int32_t>(held / static_cast<size_t>(d->recordSize));
        }
        if (!d->data) return 0;
    } else {
        // Records that the destination does not own: as many as fit.
        records = d->recordSize > 0 ? std::min<int>(records, static_cast<int>(held / static_cast<size_t>(d->recordSize))) : 0;
        if (d->recordSize > 0) d->capacity = static_cast<int32_t>(held / static_cast<size_t>(d->recordSize));
    }
    if (records > 0) {
        // The count was set to 0 above, so a failed copy leaves an empty destination.
        if (!s->data) return 0;
        std::memcpy(d->data, s->data, Bytes(d, records));
    }
    d->count = records;
    return 1;
}

}  // namespace

void KrGlobalArray_Init56(KrGlobalArray* array, int limit) { Init(array, 56, limit); }
void KrGlobalArray_Init68(KrGlobalArray* array, int limit) { Init(array, 68, limit); }
void KrGlobalArray_Init130(KrGlobalArray* array, int limit) { Init(array, 130, limit); }

int16_t KrGlobalArray_Resize(KrGlobalArray* a, int n, int) {
    if (!a) return 1;
    if (n < 1) n = 1;
    const size_t bytes = Bytes(a, n);
    if (a->block) {
        // Unlocked first, because a locked block cannot be moved to grow.
        if (a->data) GlobalUnlock(a->block);
        HGLOBAL h = GlobalReAlloc(a->block, bytes, GMEM_MOVEABLE | GMEM_ZEROINIT);
        if (!h) {
            if (a->data) {
                a->data = GlobalLock(a->block);  // the previous block stays in use
                return 1;
            }
            OutOfMemoryAbort();
            return 1;
        }
        a->block = h;
        // The block may have a new address, so the old pointer is dropped and the lock below
        // fetches the new one.
        a->data = nullptr;
    } else {
        HGLOBAL h = GlobalAlloc(GHND, bytes);
        if (!h) {
            if (!a->data) OutOfMemoryAbort();
            return 1;
        }
        a->block = h;
        a->data = nullptr;  // records the array did not own are left to their owner
        a->count = 0;
    }
    // With record size 0 there is nothing to lock and data stays null.
    if (bytes != 0 && !a->data) {
        a->data = GlobalLock(a->block);
        if (!a->data) {
            QnMessageBoxRegular(nullptr, "Globallock error.", "Error", MB_OK);
            return 2;
        }
    }
    a->capacity = n;
    if (a->count > n) a->count = n;
    return 0;
}

int16_t KrGlobalArray_Reset(KrGlobalArray* a, int n, int unused) {
    if (!a) return 1;
    // Freeing first makes Resize allocate a fresh zeroed block instead of carrying the old records
    // over. The current index is left as it was.
    FreeBlock(a);
    a->count = 0;
    return KrGlobalArray_Resize(a, n, unused);
}

KrGlobalArray* KrGlobalArray_Free(KrGlobalArray* a) {
    if (!a) return nullptr;
    FreeBlock(a);
    // Record size and limit survive, so the array can be resized and filled again without an
    // initialiser.
    a->count = 0;
    a->current = 0;
    return a;
}

void KrGlobalArray_Clear(KrGlobalArray* a) {
    if (!a) return;
    a->count = 0;
    a->current = 0;
    if (!a->data) return;
    // Borrowed records are zeroed over the whole capacity and stay attached; an owned block is
    // given up.
    if (a->block)
        KrGlobalArray_Free(a);
    else
        std::memset(a->data, 0, Bytes(a, a->capacity));
}

int KrGlobalArray_Copy56(KrGlobalArray* d, const KrGlobalArray* s) { return Copy(d, s, 56); }
int KrGlobalArray_Copy68(KrGlobalArray* d, const KrGlobalArray* s) { return Copy(d, s, 68); }
int KrGlobalArray_Copy130(KrGlobalArray* d, const KrGlobalArray* s) { return Copy(d, s, 130); }

void KopieerBytesVeilig(void* destination, const void* source, int n) {
    // memmove allows the two ranges to overlap; a negative length copies nothing.
    if (destination && source && n > 0) std::memmove(destination, source, static_cast<size_t>(n));
}

void KrLijstElement40_Init(void* record) {
    if (!record) return;
    auto* bytes = static_cast<unsigned char*>(record);
    std::memset(bytes, 0, 40);
    const int16_t first = -1;
    const int32_t three = 3;
    // Copied as bytes, so the record needs no particular alignment.
    std::memcpy(bytes, &first, sizeof first);
    std::memcpy(bytes + 32, &three, sizeof three);
    std::memcpy(bytes + 36, &three, sizeof three);
}
