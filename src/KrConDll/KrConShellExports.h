// The library's version exports.
#pragma once

#include "kr_export.h"

KR_CAPI float Rel_Info_KRCONDLL();
KR_CAPI int KRCONDLL_MSVS_CheckVersie();
