// Stand-in for the beam-program library's toolset check under the name the self-test calls.
#pragma once

#include <cstdint>

extern "C" {
// The compiler generation the beam-program library was built with (17, as the other libraries).
int32_t KRDLGDLL_MSVS_CheckVersie();
}
