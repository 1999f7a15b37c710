// What the in-house dialog library asks of the module library core: the package family and
// the host's calculation type, and the calculation-type kind derived from it.
#pragma once

#include <cstdint>

// The package-family code of this library, 5.
int KrCon_PakketFamilie();
// The calculation-type value the host set (KRCONDLL_AppSetBerType).
int32_t AppGetBerType();
void KRCONDLL_AppSetBerType(int32_t berType);
// 1 when the host's calculation type has bit 0x02, otherwise 3 with bit 0x10, otherwise 0.
int BerType_Soort();
