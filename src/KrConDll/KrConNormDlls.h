// Initialisation and deselection of the design-code libraries: loads, concrete, steel,
// steel-concrete composite, timber and masonry, in their fixed orders.
#pragma once

#include <cstdint>

#include "kr_export.h"
#include "plat_win32.h"

// 1 when the code libraries accepted the design code, else 0.
KR_CAPI int32_t KRCONDLL_Init_Norm_Dlls(HWND venster, int16_t norm);
// Deselects the code libraries; always 1.
KR_CAPI int32_t KRCONDLL_Desel_Norm_Dlls();
// Forwards to KRCONDLL_Init_Norm_Dlls; false when that fails.
bool InitNormDlls(HWND venster, int16_t norm);

// The initialisation record of code library n (1 loads, 2 concrete, 3 steel, 4 steel-concrete,
// 5 timber, 6 masonry); null for another n.
void* KrCon_NormRecord(int n);

// Tests follow the calls: the hook is called before every initialisation (init 1) and
// deselection (init 0) of library n; for an initialisation, a result 0 stands for a refusal of
// that library (the library itself is then not called). Null switches the hook off.
using KrConNormVolger = int (*)(int n, int init);
void KrConNormDlls_SetVolgerVoorTests(KrConNormVolger volger);
// Every record back to its start state.
void KrConNormDlls_ResetVoorTests();
