// The host window that the module core keeps for the library: the owner of the library's own
// windows, such as the warning dialog.
#pragma once

#include "plat_win32.h"

HWND KrCon_GetHostWindow();
void KrCon_SetHostWindow(HWND window);
