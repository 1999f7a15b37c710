// Guards the body of an exported function: no C++ exception crosses an extern "C" export.
// An allocation failure takes the library's out-of-memory path and the export returns its
// failure value; any other exception returns the failure value too.
#pragma once

#include <exception>
#include <new>
#include <utility>

int OutOfMemoryAbort();  // the framework's out-of-memory path (message and abort flag)

template <class R, class F>
R KrGuard(R failValue, F&& body) noexcept {
  try {
    return std::forward<F>(body)();
  } catch (const std::bad_alloc&) {
    try {
      OutOfMemoryAbort();
    } catch (...) {
    }
  } catch (...) {
  }
  return failValue;
}

template <class F>
void KrGuardVoid(F&& body) noexcept {
  try {
    std::forward<F>(body)();
  } catch (const std::bad_alloc&) {
    try {
      OutOfMemoryAbort();
    } catch (...) {
    }
  } catch (...) {
  }
}
