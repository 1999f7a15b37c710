#include "KrConShellExports.h"
#include "kr_export.h"
#include "QnLibServices.h"
#include "kr_guard.h"

KR_CAPI float Rel_Info_KRCONDLL() {
    return KrGuard(float{}, [&]() -> float { return LibVersion(6, 74, 0, 0); });
}
KR_CAPI int KRCONDLL_MSVS_CheckVersie() {
    return KrGuard(int{}, [&]() -> int { return 17; });
}
