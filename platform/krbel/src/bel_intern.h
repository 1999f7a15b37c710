// Shared by the sources of the loads library.
#pragma once

#include "plat_guard.h"
#include "plat_krlib.h"

namespace krbel {

// The failure path of the library's exports (PlatGuard).
inline constexpr krlib::ExportPad kFout{"KRBEL"};

}  // namespace krbel
