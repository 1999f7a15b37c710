#pragma once

#include "kr_export.h"
#include "plat_win32.h"

// The module handle of the language (text) library, as the general services library hands it out.
KR_CAPI HMODULE GetAppTxtInstance();
