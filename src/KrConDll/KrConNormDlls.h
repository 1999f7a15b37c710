// Initialisation of the design-code libraries for a calculation run.
#pragma once

#include <cstdint>

#include "plat_win32.h"

// 1 when the code libraries accepted the design code, else 0.
int32_t KRCONDLL_Init_Norm_Dlls(HWND venster, int16_t norm);
// Forwards to KRCONDLL_Init_Norm_Dlls; false when that fails.
bool InitNormDlls(HWND venster, int16_t norm);
