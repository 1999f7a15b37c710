// Insulation database version 2 of the fire design.
#pragma once

#include "kr_export.h"

// Frees the cached list of insulation materials, if any; called when the library is deselected.
KR_CAPI void KRSTL_Brand_FreeBuffer();
