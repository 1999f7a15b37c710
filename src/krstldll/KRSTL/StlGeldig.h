// Index checks on the arrays of the member record. An array that comes from the library's
// allocator knows its element count; one from elsewhere (a host's own memory) is trusted.
#pragma once

#include <cstddef>

#include "plat_krlib.h"

template <class T>
bool KRSTL_GeldigeIndex(const T* array, int index) {
    if (!array || index < 0) return false;
    const size_t bytes = KRLIB_msize(array);
    return bytes == 0 || static_cast<size_t>(index) < bytes / sizeof(T);
}

// The count, limited to the allocated elements of an array of the library's allocator.
template <class T>
int KRSTL_Begrensd(const T* array, int count) {
    if (!array || count <= 0) return 0;
    const size_t bytes = KRLIB_msize(array);
    const size_t n = bytes / sizeof(T);
    return bytes != 0 && n < static_cast<size_t>(count) ? static_cast<int>(n) : count;
}
