// Questions on connection types and fastening methods.
#pragma once

#include <cstdint>

#include "kr_export.h"

// 1 for the shear connection methods 5, 6 and 7.
KR_CAPI int32_t KRVRB_IsDwarskrachtMethode(int32_t methode);
