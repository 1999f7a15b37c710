// Work arrays of the frame kernel from the tracked allocator, tagged with the record name.
#pragma once

#include <cstddef>

#include "plat_krlib.h"

namespace rek {

// n zeroed records of T (one when n is 0); null when out of memory. The block carries the
// caller's file and line.
template <class T>
T* Nieuw(const char* tag, size_t n, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
    return static_cast<T*>(KRLIB_calloc(tag, n > 0 ? n : 1, sizeof(T), file, line));
}
// Frees the array and clears the pointer.
template <class T>
void Vrij(T*& p, const char* tag, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
    KRLIB_Free(tag, &p, sizeof(T), file, line);
}

}  // namespace rek
