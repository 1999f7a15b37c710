// Chunked pointer arrays: n element pointers whose elements lie back to back in a few
// zero-filled chunks of at most a given size, instead of one allocation each.
#pragma once

#include <cstddef>

// Makes n elements of b bytes in chunks of at most c bytes (at least one element per chunk).
// On failure everything made is freed and both tables are null; a missing out location is the
// out-of-memory stop and makes nothing.
void PtrArray_Maak(void*** elementen, int n, void*** chunks, int* nChunks, size_t b, size_t c);
// Frees every chunk, the chunk table and the element table; null tables are skipped.
void PtrArray_Vrij(void** elementen, void** chunks, int nChunks);

// Typed form of PtrArray_Maak.
template <class T>
void PtrArray_Maak(T*** elementen, int n, void*** chunks, int* nChunks, size_t c) {
    PtrArray_Maak(reinterpret_cast<void***>(elementen), n, chunks, nChunks, sizeof(T), c);
}
