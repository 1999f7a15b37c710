// Placeholders of the calculation-module library's record initialisers and code converters:
// this library does not link that library, so a new record and every code conversion get an
// input record of zeros, and each reports success. Exported under the same names with "Dummy".
#include <cstdint>
#include <cstring>

#include "RUzConBasisDoc.h"
#include "kr_export.h"
#include "kr_guard.h"
#include "plat_win32.h"

namespace {
int Wis(void* record, size_t bytes) {
    if (record) std::memset(record, 0, bytes);
    return 1;
}
}  // namespace

// A record passed by value (24 bytes): only the callee's copy is cleared.
struct KRKON_MINDEKKING_ARG {
    uint8_t bytes[24];
};

KR_CAPI void Krkon_Initdata_MindekkingDummy(KRKON_MINDEKKING_ARG arg) {
    std::memset(arg.bytes, 0, 4);
    (void)arg;
}

KR_CAPI void Zanter_Initdata_MindekkingDummy(void*, void*, void*, void*, void*, void*, void*, void*, void*, void*,
                                             void*, void*, void*) {}

// The default load factors of a consequence class: the outputs are left as they are.
KR_CAPI void GetDefaultBelastingFactoren(int32_t, double*, double*, double*, double*, double*) {}

// The overloaded placeholders, exported under their decorated names.
struct STR_HOUT_GORDING4_old;
struct STR_BETON_PONS;
struct STR_BETON_KRUIS;
KR_EXPORT int HoutGording_InitdataDummy(STR_HOUT_GORDING4_old& record, int) { return Wis(&record, 2240); }
KR_EXPORT int Krkonb5_InitdataDummy(STR_BETON_PONS& record, HINSTANCE) { return Wis(&record, 3960); }
KR_EXPORT int Krkonb6_InitdataDummy(STR_BETON_KRUIS& record, HINSTANCE) { return Wis(&record, 448); }
