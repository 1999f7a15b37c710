// The out-of-memory path of the message-box library's exports (KrGuardMet). The library lies
// below the framework and its general services: it cannot show the framework's message nor abort
// the running calculation. It says so in the debug output and the export returns its failure
// value (for a box: 0, no box shown), so that the caller's own out-of-memory path answers.
#pragma once

#include "kr_guard.h"

void MbxGeenGeheugen();
