#include "vrbappinfo.h"

#include "kr_guard.h"
#include "plat_krlib_registratie.h"

namespace {
CQnApplicationInfo* g_appInfo = nullptr;
}

KR_CAPI CQnApplicationInfo* KRVRB_SetAppInfo(CQnApplicationInfo* info) {
    g_appInfo = info;
    return g_appInfo;
}

KR_CAPI CQnApplicationInfo* KRVRB_GetAppInfo() { return g_appInfo; }

KR_CAPI void KRVRB_CheckInitRegV6FirstTime() {
    KrGuardVoid([] { KRLIB_CheckInitRegV6FirstTime("Juncta V5", "Juncta V6", "vrb", "krvrb.exe", "Openen Juncta V6 project"); });
}

bool Vrb_HostBeheertProjectgegevens() {
    // The application information answers this once the framework's class is available to the
    // library; until then the connection takes its project data itself.
    return false;
}
