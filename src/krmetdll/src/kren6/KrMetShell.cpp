// Initialisation against the application's masonry code variant, structure check and versions.
#include <cassert>
#include <cstring>

#include "QnLibServices.h"
#include "TTAssert.h"
#include "kr_export.h"
#include "kr_guard.h"
#include "kren6.h"
#include "plat_krlib.h"

int Init_Metselwerk_Dlls(int32_t context, int16_t variant, dll_met_info* info) {
    return KrGuard(int{}, [&]() -> int {
        if (!info) return 1;
        const int16_t application = KRLIB_GetNormMetselwerk();
        // Two Eurocode variants, both above 1, count as compatible: variant 2 under application 3
        // only updates norm and leaves context and the other fields as they were.
        if (variant == application || (variant > 1 && application > 1)) {
            info->norm = variant;
            return 1;
        }
        // The clear zeroes the whole record, so it has to come before the unit-test flag, context
        // and norm are written. With application variant 0 nothing is cleared and the remaining
        // fields keep the caller's values.
        if (application != 0) {
            Desel_Metselwerk_Dlls(info);
            info->bUnitTesting = KRLIB_GetNormMetselwerk_isUnitTesting() ? 1 : 0;
        }
        info->context = context;
        info->norm = variant;
        return 1;
    });
}

void Desel_Metselwerk_Dlls(dll_met_info* info) {
    KrGuardVoid([&] {
        if (info) std::memset(info, 0, sizeof *info);
    });
}

// The number of records whose layout differs from the caller's.
int16_t KRMET_CheckStructureSizes(const void* /*notRead*/, int length) {
    // Only a length of 44, the packed size asserted in kren6.h, gives 0.
    return KrGuard(static_cast<int16_t>(1), [&]() -> int16_t {
        return length == static_cast<int>(sizeof(dll_met_info)) ? 0 : 1;
    });
}

int KRMET_Check_EN2006() {
    return KrGuard(int{}, [&]() -> int { return 1; });
}

float Rel_Info_KRMET() {
    return KrGuard(float{}, [&]() -> float { return LibVersion(5, 80, 0, 0); });
}

int KRMET_MSVS_CheckVersie() {
    return KrGuard(int{}, [&]() -> int {
        // With NDEBUG the assert vanishes and leaves the variable unread, hence maybe_unused; the
        // call itself still runs.
        [[maybe_unused]] int services = KRLIB_MSVS_CheckVersie();
        assert(services == 17);
        return 17;
    });
}

void Init_of_Exit_KRMET(const char* caller, int flag) {
    KrGuardVoid([&] { KRAPP_Init_of_Exit_SignOn(caller, "KRMET", flag); });
}
