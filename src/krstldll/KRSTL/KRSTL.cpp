#include "KRSTL.h"

#include <cstring>

#include "QnLibServices.h"
#include "StlIsoData_V2.h"
#include "TTAssert.h"
#include "kr_guard.h"
#include "plat_krlib.h"
#include "plat_krprf.h"

namespace {

constexpr int32_t kToolsetGeneratie = 17;

// The library's own search filter of the profile database: every version, old glued-laminated
// grades included.
constexpr STR_PRFDBS_ZOEKFILTER kZoekFilter{0, 99, 1};

}  // namespace

KR_CAPI int32_t Init_Staal_Dlls(HWND window, int16_t code, STR_STAAL_DLL_INFO* info) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        const NORM_TYPE actief = KRSTL_Norm();
        if (code == actief || (code > NT_TGB && actief > NT_TGB)) {
            // The same variant, or one Eurocode variant for another.
            if (info) info->e2NormType = static_cast<NORM_TYPE>(code);
            return 1;
        }
        if (actief != NT_GEEN) {
            const int32_t unitTesting = info ? info->bUnitTesting : 0;
            Desel_Staal_Dlls(info);
            if (info) info->bUnitTesting = unitTesting;
        }
        if (info) {
            info->hWnd = window;
            KRPRF_CopyZoekFilter(&info->ZoekFilter, &kZoekFilter);
            info->e2NormType = static_cast<NORM_TYPE>(code);
        }
        if (code != NT_GEEN) KRSTL_Check_EN2006();
        return 1;
    });
}

KR_CAPI void Desel_Staal_Dlls(STR_STAAL_DLL_INFO* info) {
    KrGuardVoid([&] {
        KRSTL_Brand_FreeBuffer();
        if (!info) return;
        // Never clear more than the caller owns, nor more than the record.
        const int32_t size = info->Size;
        const size_t n = size > 0 && static_cast<size_t>(size) < sizeof *info ? static_cast<size_t>(size) : sizeof *info;
        std::memset(static_cast<void*>(info), 0, n);
    });
}

KR_CAPI void Init_of_Exit_KRSTL(const char* caller, int32_t flag) {
    KrGuardVoid([&] {
        if (flag) KRAPP_Init_of_Exit_SignOn(caller, "KRSTL", flag);
    });
}

KR_CAPI float Rel_Info_KRSTL() {
    return KrGuard(float{}, [&]() -> float {
        // The release numbers of the libraries used are asked and not used.
        [[maybe_unused]] const double krprf = Rel_Info_KRPRF();
        return LibVersion(5, 91, 0, 0);
    });
}

KR_CAPI float Rel_Info_KRSTL_2_KRPRF() {
    return KrGuard(float{}, [&]() -> float { return static_cast<float>(Rel_Info_KRPRF()); });
}

KR_CAPI int32_t KRSTL_MSVS_CheckVersie() {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        // The libraries used must come from the same toolset generation; the outcome is not acted on.
        [[maybe_unused]] const bool krlibGelijk = KRLIB_MSVS_CheckVersie() == kToolsetGeneratie;
        [[maybe_unused]] const bool krprfGelijk = KRPRF_MSVS_CheckVersie() == kToolsetGeneratie;
        return kToolsetGeneratie;
    });
}

// The library implements the 2006 editions of the Eurocodes.
KR_CAPI int32_t KRSTL_Check_EN2006() {
    return KrGuard(int32_t{}, [&]() -> int32_t { return 1; });
}

KR_CAPI int32_t KRVRB_CheckStructureSizes(const void*, int32_t size) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        return size == KRVRB_SIZEOF_STR_VERBINDING ? 0 : 2;
    });
}

void KRSTL_Waarschuwing(const char* description, const char* file, int line) {
    TT_WarningMessage("FALSE", file, line, description);
}

void KRSTL_WaarschuwingBuitenUnitTest(const char* description, const char* file, int line) {
    if (!KRSTL_IsUnitTesting()) KRSTL_Waarschuwing(description, file, line);
}
