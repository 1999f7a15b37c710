// What the in-house dialog library asks of the module library core: the package family and
// the host's calculation type (src/KrConDll), and the calculation-type kind derived from it.
#pragma once

#include <cstdint>

#include "KrConAntwoorden.h"

// 1 when the host's calculation type has bit 0x02, otherwise 3 with bit 0x10, otherwise 0.
int BerType_Soort();
