// Guards the body of an exported function: no C++ exception crosses an extern "C" export.
// An allocation failure takes the library's out-of-memory path and the export returns its
// failure value; any other exception returns the failure value too.
#pragma once

#include <utility>

#include "plat_guard.h"

int OutOfMemoryAbort();  // the framework's out-of-memory path (message and abort flag)

namespace krguard {

// The library's path for the exception in flight: only an allocation failure is reported.
template <class Geheugen>
auto Tekort(Geheugen& geheugenTekort) {
    return [&geheugenTekort](bool geheugen) {
        if (geheugen) geheugenTekort();
    };
}

}  // namespace krguard

// As KrGuard, with the library's own out-of-memory path (a library below the framework).
template <class Geheugen, class R, class F>
R KrGuardMet(Geheugen&& geheugenTekort, R failValue, F&& body) noexcept {
    return PlatGuard(krguard::Tekort(geheugenTekort), failValue, [&]() -> R { return std::forward<F>(body)(); });
}

template <class Geheugen, class F>
void KrGuardVoidMet(Geheugen&& geheugenTekort, F&& body) noexcept {
    PlatGuardVoid(krguard::Tekort(geheugenTekort), std::forward<F>(body));
}

template <class R, class F>
R KrGuard(R failValue, F&& body) noexcept {
    return KrGuardMet(OutOfMemoryAbort, failValue, std::forward<F>(body));
}

template <class F>
void KrGuardVoid(F&& body) noexcept {
    KrGuardVoidMet(OutOfMemoryAbort, std::forward<F>(body));
}
