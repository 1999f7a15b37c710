// The growable array of fixed-size records of the libraries' lists: a header that the owner
// embeds and one block of zero-filled movable global memory holding the records. The header
// also carries a limit on the count and the owner's current index. An array may describe a
// record block it does not own (data without a block handle): clearing it zeroes the records.
#pragma once

#include <cstdint>

#include "plat_win32.h"

struct KrGlobalArray {
    void* data;          // first record; null when there are none
    int32_t count;       // records in use
    int32_t capacity;    // records the block holds
    int32_t limit;       // largest count the owner allows; 65000 when an initialiser is given 0
    int32_t recordSize;  // bytes of one record
    int32_t current;     // the owner's current record
    HGLOBAL block;       // the owned block, kept locked; 0 when the array owns none
};

// Zero the header and set the record size (56, 68 or 130 bytes) and the limit.
void KrGlobalArray_Init56(KrGlobalArray* array, int limit);
void KrGlobalArray_Init68(KrGlobalArray* array, int limit);
void KrGlobalArray_Init130(KrGlobalArray* array, int limit);

// Sets the capacity (at least 1 record); the count is cut to it. Status 0 done, 1 no memory
// (the records kept; with nothing to keep after the out-of-memory stop), 2 locking failed.
int16_t KrGlobalArray_Resize(KrGlobalArray* array, int capacity, int unused);
// Frees the owned block, then resizes.
int16_t KrGlobalArray_Reset(KrGlobalArray* array, int capacity, int unused);
// Frees the owned block; data null, capacity, count and current 0. Answers the array.
KrGlobalArray* KrGlobalArray_Free(KrGlobalArray* array);
// Count and current 0; an owned block is freed, records not owned are zeroed.
void KrGlobalArray_Clear(KrGlobalArray* array);

// Assigns source to destination; 1 when done. The three differ only in the record size a
// destination takes when the source's is 0.
int KrGlobalArray_Copy56(KrGlobalArray* destination, const KrGlobalArray* source);
int KrGlobalArray_Copy68(KrGlobalArray* destination, const KrGlobalArray* source);
int KrGlobalArray_Copy130(KrGlobalArray* destination, const KrGlobalArray* source);

// Copies n bytes when both pointers are set and n is not 0.
void KopieerBytesVeilig(void* destination, const void* source, int n);
// A 40-byte record of the module lists with its defaults: the first 16-bit field -1, the two
// 32-bit fields at its end 3 and 3, everything else 0.
void KrLijstElement40_Init(void* record);
