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

KR_CAPI int HoutGording_InitdataDummy(void* record, int referentiePeriode) {
    return KrGuard(0, [&] {
        Wis(record, 10408);
        // The reference period of the purlin record lies at byte 232.
        if (record) std::memcpy(static_cast<uint8_t*>(record) + 232, &referentiePeriode, 4);
        return 1;
    });
}
KR_CAPI int HoutBalklaag_InitdataDummy(void* record, int) { return Wis(record, 1528); }
KR_CAPI int HoutWillekeurigeStaaf_InitdataDummy(void* record, int) { return Wis(record, 1952); }
KR_CAPI int Krkonb1_InitdataDummy(void* record, int) { return Wis(record, 5224); }
KR_CAPI int Krkonb5Eurocode_InitdataDummy(void* record, int) { return Wis(record, 4136); }
KR_CAPI int Krkonb7_InitdataDummy(void* record, int) { return Wis(record, 392); }
KR_CAPI int Krkonb8_InitdataDummy(void* record, int) { return Wis(record, 2064); }
KR_CAPI int Krkonb9_InitdataDummy(void* record, int) { return Wis(record, 1744); }
KR_CAPI int MetselwerkOplegging_InitdataDummy_TGB(void* record, int) { return Wis(record, 660); }
KR_CAPI int MetselwerkOplegging_InitdataDummy_EN(void* record, int) { return Wis(record, 884); }
KR_CAPI int MetselwerkKnikstabiliteit_InitdataDummy_TGB(void* record, int) { return Wis(record, 5908); }
KR_CAPI int MetselwerkKnikstabiliteit_InitdataDummy_EN(void* record, int) { return Wis(record, 6264); }
KR_CAPI int Krkonb2_InitdataDummy(void* record, int, const char*) { return Wis(record, 4344); }
KR_CAPI int Krkonb3_InitdataDummy(void* record, int, const char*) { return Wis(record, 5752); }
KR_CAPI int HoutGording_ConvertDataDummy(int, int, void* source, void* target) {
    Wis(source, 10408);
    return Wis(target, 10408);
}
KR_CAPI int HoutBalklaag_ConvertDataDummy(int, int, void* source, void* target) {
    Wis(source, 1528);
    return Wis(target, 1528);
}
KR_CAPI int HoutWillekeurigeStaaf_ConvertDataDummy(int, int, void* source, void* target) {
    Wis(source, 1952);
    return Wis(target, 1952);
}
KR_CAPI int Krkonb1_ConvertDataDummy(int, int, void* source, void* target) {
    Wis(source, 5224);
    return Wis(target, 5224);
}
KR_CAPI int Krkonb2_ConvertDataDummy(int, int, void* source, void* target) {
    Wis(source, 4344);
    return Wis(target, 4344);
}
KR_CAPI int Krkonb3_ConvertDataDummy(int, int, void* source, void* target) {
    Wis(source, 5752);
    return Wis(target, 5752);
}
KR_CAPI int Krkonb5_ConvertDataDummy(int, int, void* source, void* target) {
    Wis(source, 4136);
    return Wis(target, 4136);
}
KR_CAPI int Krkonb7_ConvertDataDummy(int, int, void* source, void* target) {
    Wis(source, 392);
    return Wis(target, 392);
}
KR_CAPI int Krkonb8_ConvertDataDummy(int, int, void* source, void* target) {
    Wis(source, 2064);
    return Wis(target, 2064);
}
KR_CAPI int Krkonb9_ConvertDataDummy(int, int, void* source, void* target) {
    Wis(source, 1744);
    return Wis(target, 1744);
}
KR_CAPI int Krkonb5_ConvertData_TGB_Eurocode_Dummy(int, int, void* target, void* source) {
    Wis(target, 4136);
    return Wis(source, 3960);
}
KR_CAPI int MetselwerkOplegging_ConvertDataDummy(int, int, void* target, void* source) {
    Wis(target, 884);
    return Wis(source, 660);
}
KR_CAPI int MetselwerkKnikstabiliteit_ConvertDataDummy(int, int, void* target, void* source) {
    Wis(target, 6264);
    return Wis(source, 5908);
}
KR_CAPI void GetDefaultBelastingFactoren(void*, void*, void*, void*, void*, void*) {}

// The overloaded placeholders, exported under their decorated names.
struct STR_HOUT_GORDING4_old;
struct STR_BETON_PONS;
struct STR_BETON_KRUIS;
KR_EXPORT int HoutGording_InitdataDummy(STR_HOUT_GORDING4_old& record, int) { return Wis(&record, 2240); }
KR_EXPORT int Krkonb5_InitdataDummy(STR_BETON_PONS& record, HINSTANCE) { return Wis(&record, 3960); }
KR_EXPORT int Krkonb6_InitdataDummy(STR_BETON_KRUIS& record, HINSTANCE) { return Wis(&record, 448); }
