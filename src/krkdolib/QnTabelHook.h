// The mouse hook that a host installs to hold the user in a table whose pending cell value is
// refused: a click elsewhere first confirms the pending edit, and is discarded when that fails.
#pragma once

#include "kr_export.h"
#include "plat_win32.h"

KR_CAPI LRESULT CALLBACK QnTabelMouseHook(int code, WPARAM wParam, LPARAM lParam);
