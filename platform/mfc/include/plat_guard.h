// Guards the body of an exported function: no C++ exception crosses an extern "C" export. The
// exception in flight ends in the library's own path, `melding(geheugen)` (geheugen true for an
// allocation failure), and the export returns its failure value.
#pragma once

#include <exception>
#include <new>
#include <type_traits>
#include <utility>

#include "plat_mfc.h"  // the class library throws its exceptions as pointers

namespace platguard {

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

// Hands the exception in flight to the library's path; nothing that path throws escapes either.
template <class Melding>
void Meld(Melding& melding) noexcept {
    const bool geheugen = Beeindig();
    try {
        melding(geheugen);
    } catch (...) {
        Beeindig();
    }
}

}  // namespace platguard

template <class Melding, class F>
std::invoke_result_t<F&> PlatGuard(Melding&& melding, std::type_identity_t<std::invoke_result_t<F&>> failValue,
                                   F&& body) noexcept {
    try {
        return body();
    } catch (...) {
        platguard::Meld(melding);
    }
    return failValue;
}

template <class Melding, class F>
void PlatGuardVoid(Melding&& melding, F&& body) noexcept {
    try {
        body();
    } catch (...) {
        platguard::Meld(melding);
    }
}
