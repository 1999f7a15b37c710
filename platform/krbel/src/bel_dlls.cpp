/*
 * Records the chosen code variant for the whole library and fills or clears the caller's info
 * block. Other sources read that variant back through KRLIB_GetNormLast, so Init_Last_Dlls has to
 * run before they depend on it.
 */
#include <cstring>

#include "bel_intern.h"
#include "plat_krbel_dlls.h"
#include "plat_krlib.h"

extern "C" {

int32_t Init_Last_Dlls(HWND window, int16_t code, STR_LAST_DLL_INFO* info) {
    return PlatGuard(krbel::kFout, 0, [&]() -> int32_t {
    // Codes outside 0 to 4 return 0 before the stored variant or info is touched.
    if (code < 0 || code > 4) return 0;
    KRLIB_SetNormLast(code);
    if (info) {
        info->hWnd = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(window));
        info->e2NormType = code;
    }
    return 1;
    });
}

void Desel_Last_Dlls(STR_LAST_DLL_INFO* info) {
    PlatGuardVoid(krbel::kFout, [&] {
    if (!info) return;
    const int32_t size = info->Size;
    // A caller's Size that is positive and below the struct size limits the clear, so a shorter
    // block is not overrun; other values clear the full struct.
    const size_t n = size > 0 && static_cast<size_t>(size) < sizeof *info ? static_cast<size_t>(size) : sizeof *info;
    std::memset(static_cast<void*>(info), 0, n);
    });
}

}  // extern "C"
