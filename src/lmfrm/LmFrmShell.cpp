/*
 * Answers a version value and a fixed check number and passes sign-on calls on under the name
 * LMFRM, each inside a KrGuard wrapper.
 */
#include "QnLibServices.h"
#include "TTAssert.h"
#include "kr_export.h"
#include "kr_guard.h"
#include "lmfrm.h"

float Rel_Info_LMFRM() {
    return KrGuard(float{}, [&]() -> float { return LibVersion(10, 72, 0, 0); });
}
int LMFRM_MSVS_CheckVersie() {
    return KrGuard(int{}, [&]() -> int { return 17; });
}
void Init_of_Exit_LMFRM(const char* caller, int flag) {
    KrGuardVoid([&] { KRAPP_Init_of_Exit_SignOn(caller, "LMFRM", flag); });
}
