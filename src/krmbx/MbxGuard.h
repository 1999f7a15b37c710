// The guard of the message-box library's exports. The library lies below the framework and its
// general services: its out-of-memory path cannot show the framework's message nor abort the
// running calculation. It says so in the debug output and the export returns its failure value
// (for a box: 0, no box shown), so that the caller's own out-of-memory path answers.
#pragma once

#include <utility>

#include "kr_guard.h"

void MbxGeenGeheugen();

template <class R, class F>
R MbxGuard(R failValue, F&& body) noexcept {
    return KrGuardMet(MbxGeenGeheugen, failValue, std::forward<F>(body));
}

template <class F>
void MbxGuardVoid(F&& body) noexcept {
    KrGuardVoidMet(MbxGeenGeheugen, std::forward<F>(body));
}
