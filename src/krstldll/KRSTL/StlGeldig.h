// Index checks on the arrays of the member record. An array that comes from the library's
// allocator knows its element count; one from elsewhere (a host's own memory) is trusted.
#pragma once

#include <cstddef>

#include "plat_krlib.h"

template <class T>
inline bool KRSTL_GeldigeIndex(const T* array, int index) {
    if (!array || index < 0) return false;
    const size_t bytes = krlib::BlockSize(array);
    return bytes == 0 || static_cast<size_t>(index) < bytes / sizeof(T);
}

// The count, limited to the allocated elements of an array of the library's allocator; bytes is
// the array's allocated size (0: not from the allocator).
template <class T>
inline int KRSTL_BegrensdOpGrootte(const T* array, size_t bytes, int count) {
    if (!array || count <= 0) return 0;
    const size_t n = bytes / sizeof(T);
    return bytes != 0 && n < static_cast<size_t>(count) ? static_cast<int>(n) : count;
}

// The count, limited to the allocated elements of an array of the library's allocator.
template <class T>
inline int KRSTL_Begrensd(const T* array, int count) {
    return KRSTL_BegrensdOpGrootte(array, array ? krlib::BlockSize(array) : 0, count);
}
