// The library's frame: selection of the code variant, release and toolset numbers.
#include <cstring>

#include "hou_intern.h"
#include "plat_krlib.h"

extern "C" {

int32_t Init_Hout_Dlls(HWND window, int16_t code, STR_HOUT_DLL_INFO* info) {
    return PlatGuard(krhou::kFout, 0, [&]() -> int32_t {
    if (code < 0 || code > 4) return 0;
    KRLIB_SetNormHout(code);
    if (info) {
        info->hWnd = window;
        info->e2NormType = code;
    }
    return 1;
    });
}

void Desel_Hout_Dlls(STR_HOUT_DLL_INFO* info) {
    PlatGuardVoid(krhou::kFout, [&] {
    if (!info) return;
    // Never clear more than the caller owns, nor more than the record.
    const int32_t size = info->Size;
    const size_t n = size > 0 && static_cast<size_t>(size) < sizeof *info ? static_cast<size_t>(size) : sizeof *info;
    std::memset(static_cast<void*>(info), 0, n);
    });
}

float Rel_Info_KRHOUT() noexcept { return 5.30f; }

int32_t KRHOU_MSVS_CheckVersie() noexcept { return 17; }

void Init_of_Exit_KRHOUT(const char*, int) noexcept {}

}  // extern "C"
