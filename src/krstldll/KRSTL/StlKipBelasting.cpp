#include "StlKipBelasting.h"

namespace {
int32_t g_kipKnikResMode = 0;
}

KR_CAPI int32_t KRSTL_SetKipKnikResMode(int32_t mode) {
    g_kipKnikResMode = mode;
    return g_kipKnikResMode;
}

KR_CAPI int32_t KRSTL_GetKipKnikResMode() { return g_kipKnikResMode; }

void KRSTL_ResetKipKnikResMode() { g_kipKnikResMode = 0; }
