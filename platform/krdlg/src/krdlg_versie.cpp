/*
 * Answers the toolset check with the constant 17, reading no state.
 */
#include "plat_krdlg_versie.h"

extern "C" int32_t KRDLGDLL_MSVS_CheckVersie() { return 17; }
