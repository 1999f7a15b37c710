// Anchorage kind of the anchors of a base plate.
#pragma once

#include <cstdint>

#include "kr_export.h"

// 1 straight for anchor type 0, 2 hooked for type 1, 4 anchor plate for type 4, else 0.
KR_CAPI int32_t KRVRB_BepAnkerType(int32_t type);
