// Guards the body of an exported function: no C++ exception crosses an extern "C" export.
// An allocation failure takes the library's out-of-memory path and the export returns its
// failure value; any other exception returns the failure value too.
#pragma once

#include <exception>
#include <new>
#include <utility>

#include "plat_mfc.h"  // the class library throws its exceptions as pointers

int OutOfMemoryAbort();  // the framework's out-of-memory path (message and abort flag)

namespace krguard {

// Ends the exception in flight (called from a catch handler): a class-library exception is
// deleted as its catcher must. True when it reports an allocation failure.
inline bool Beeindig() noexcept {
    try {
        throw;
    } catch (const std::bad_alloc&) {
        return true;
    } catch (CMemoryException* e) {
        if (e) e->Delete();
        return true;
    } catch (CException* e) {
        if (e) e->Delete();
    } catch (...) {
    }
    return false;
}

// The answer at an export's boundary: after an allocation failure the out-of-memory path runs;
// nothing it throws escapes either.
template <class Geheugen>
void Opvangen(Geheugen& geheugenTekort) noexcept {
    if (!Beeindig()) return;
    try {
        geheugenTekort();
    } catch (...) {
        Beeindig();
    }
}

}  // namespace krguard

// As KrGuard, with the library's own out-of-memory path (a library below the framework).
template <class Geheugen, class R, class F>
R KrGuardMet(Geheugen&& geheugenTekort, R failValue, F&& body) noexcept {
    try {
        return std::forward<F>(body)();
    } catch (...) {
        krguard::Opvangen(geheugenTekort);
    }
    return failValue;
}

template <class Geheugen, class F>
void KrGuardVoidMet(Geheugen&& geheugenTekort, F&& body) noexcept {
    try {
        std::forward<F>(body)();
    } catch (...) {
        krguard::Opvangen(geheugenTekort);
    }
}

template <class R, class F>
R KrGuard(R failValue, F&& body) noexcept {
    return KrGuardMet(OutOfMemoryAbort, failValue, std::forward<F>(body));
}

template <class F>
void KrGuardVoid(F&& body) noexcept {
    KrGuardVoidMet(OutOfMemoryAbort, std::forward<F>(body));
}
