// The library frame: start and deselection, release number, and the helpers the sources share.
#include <algorithm>
#include <cstring>

#include "krbet_intern.h"

namespace krbet {

double Tabel(const double* x, const double* y, int n, double at) {
    if (n <= 0) return 0.0;
    if (at <= x[0]) return y[0];
    for (int i = 1; i < n; ++i) {
        if (at <= x[i]) return y[i - 1] + (y[i] - y[i - 1]) * (at - x[i - 1]) / (x[i] - x[i - 1]);
    }
    return y[n - 1];
}

bool KopieerTekst(const char* tekst, char* buffer, int32_t size) {
    if (!buffer || size <= 0) return false;
    size_t n = tekst ? std::strlen(tekst) : 0;
    if (n + 1 > static_cast<size_t>(size)) {
        buffer[0] = '\0';
        return false;
    }
    if (n) std::memcpy(buffer, tekst, n);
    buffer[n] = '\0';
    return true;
}

double Bundeldiameter(double somKwadraten) {
    if (somKwadraten <= 0.0) return 0.0;
    return std::min(std::sqrt(somKwadraten), 55.0);
}

}  // namespace krbet

extern "C" {

int32_t Init_Beton_Dlls(HWND hWnd, int16_t e2NormType, STR_BETON_DLL_INFO* info) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    if (!info) return 0;
    // A host that knows a smaller record than ours cannot hold the fields we write.
    if (info->Size != 0 && info->Size < static_cast<int32_t>(sizeof(STR_BETON_DLL_INFO))) return 0;
    if (e2NormType < KRBET_NT_TGB || e2NormType > KRBET_NT_EC_CEN) return 0;
    info->Size = sizeof(STR_BETON_DLL_INFO);
    info->hWnd = hWnd;
    info->e2NormType = e2NormType;
    // The variant getter reports the variant last given here, whichever record the host passed.
    if (info != KRLIB_GetNormFnPointer(2)) KRLIB_SetNormBeton(e2NormType);
    return 1;
    });
}

void Desel_Beton_Dlls(STR_BETON_DLL_INFO* info) {
    PlatGuardVoid(krbet::kFout, [&] {
    if (info) info->hWnd = nullptr;
    });
}

float Rel_Info_KRBET() noexcept { return 6.1f; }

int32_t KRBET_MSVS_CheckVersie() noexcept { return 17; }

void Init_of_Exit_KRBET(const char*, int) noexcept {}

}  // extern "C"
