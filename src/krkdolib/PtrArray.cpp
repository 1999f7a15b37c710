/*
 * Packs equally sized elements into shared chunks and hands out a pointer table to them, with the
 * release as its counterpart. The outputs are set only once every allocation has succeeded.
 */
#include "PtrArray.h"

#include "QnWinServices.h"
#include "plat_krlib.h"

void PtrArray_Maak(void*** elementen, int n, void*** chunks, int* nChunks, size_t b, size_t c) {
    if (!elementen || !chunks || !nChunks) {
        OutOfMemoryAbort();
        return;
    }
    *elementen = nullptr;
    *chunks = nullptr;
    *nChunks = 0;
    if (n <= 0 || b == 0) return;
    // Elements per chunk: n = 10, b = 8 and c = 24 give k = 3 and 4 chunks, the last with two
    // spare slots. An element larger than c gives 0, raised to 1 before the division.
    size_t k = c / b;
    if (k > static_cast<size_t>(n)) k = static_cast<size_t>(n);
    if (k < 2) k = 1;
    const int count = static_cast<int>((static_cast<size_t>(n) - 1) / k + 1);
    void** ct = static_cast<void**>(KRLIB_calloc("PtrArrayChunks", count, sizeof(void*), __FILE__, __LINE__));
    void** et = static_cast<void**>(KRLIB_calloc("PtrArray", n, sizeof(void*), __FILE__, __LINE__));
    if (!ct || !et) {
        KRLIB_Free("PtrArrayChunks", &ct, sizeof(void*), __FILE__, __LINE__);
        KRLIB_Free("PtrArray", &et, sizeof(void*), __FILE__, __LINE__);
        return;
    }
    int e = 0;
    for (int i = 0; i < count; ++i) {
        ct[i] = KRLIB_calloc("PtrArrayChunk", k, b, __FILE__, __LINE__);
        if (!ct[i]) {
            // Only the i chunks made so far are released.
            PtrArray_Vrij(et, ct, i);
            return;
        }
        char* p = static_cast<char*>(ct[i]);
        for (size_t j = 0; j < k && e < n; ++j) et[e++] = p + j * b;
    }
    *elementen = et;
    *chunks = ct;
    *nChunks = count;
}

void PtrArray_Vrij(void** elementen, void** chunks, int nChunks) {
    if (chunks) {
        for (int i = 0; i < nChunks; ++i) KRLIB_Free("PtrArrayChunk", &chunks[i], 1, __FILE__, __LINE__);
        KRLIB_Free("PtrArrayChunks", &chunks, sizeof(void*), __FILE__, __LINE__);
    }
    if (elementen) KRLIB_Free("PtrArray", &elementen, sizeof(void*), __FILE__, __LINE__);
}
