#include "kr_export.h"
#include "QnLibServices.h"
#include "TTAssert.h"
#include "kr_guard.h"

KR_CAPI float Rel_Info_KRGEW() {
    return KrGuard(float{}, [&]() -> float { return LibVersion(5, 91, 0, 0); });
}
KR_CAPI int KRGEW_MSVS_CheckVersie() {
    return KrGuard(int{}, [&]() -> int { return 17; });
}
KR_CAPI void Init_of_Exit_KRGEW(const char* caller, int flag) {
    KrGuardVoid([&] { KRAPP_Init_of_Exit_SignOn(caller, "KRGEW", flag); });
}
