// Placeholders of the calculation-module library's record initialisers and code converters
// that the project records call: a new record and every code conversion get an input record of
// zeros, and each reports success. Exported under the module names with "Dummy".
#include <cstdint>
#include <cstring>

#include "kr_export.h"
#include "kr_guard.h"

namespace {
// A null record is skipped and still gives 1, so the result says nothing about whether anything
// was cleared. The byte count is not checked here: the caller must pass a buffer of at least that
// size.
int WisRecord(void* record, size_t bytes) {
    if (record) std::memset(record, 0, bytes);
    return 1;
}
}  // namespace

KR_CAPI int HoutGording_InitdataDummy(void* record, int referentiePeriode) {
    return KrGuard(0, [&] {
        // Clearing has to come first: done after the copy, it would wipe the period again at bytes
        // 232 to 235.
        WisRecord(record, 10408);
        // The reference period of the purlin record lies at byte 232.
        if (record) std::memcpy(static_cast<uint8_t*>(record) + 232, &referentiePeriode, 4);
        return 1;
    });
}
// The second argument is ignored here and in the initialisers below, so nothing but zeros ends up
// in the record.
KR_CAPI int HoutBalklaag_InitdataDummy(void* record, int) { return WisRecord(record, 1528); }
KR_CAPI int HoutWillekeurigeStaaf_InitdataDummy(void* record, int) { return WisRecord(record, 1952); }
KR_CAPI int Krkonb1_InitdataDummy(void* record, int) { return WisRecord(record, 5224); }
KR_CAPI int Krkonb5Eurocode_InitdataDummy(void* record, int) { return WisRecord(record, 4136); }
KR_CAPI int Krkonb7_InitdataDummy(void* record, int) { return WisRecord(record, 392); }
KR_CAPI int Krkonb8_InitdataDummy(void* record, int) { return WisRecord(record, 2064); }
KR_CAPI int Krkonb9_InitdataDummy(void* record, int) { return WisRecord(record, 1744); }
// The sizes of the four masonry initialisers must equal those their class constructors pass to the
// base: 660 and 884 for the bearing, 5908 and 6264 for buckling.
KR_CAPI int MetselwerkOplegging_InitdataDummy_TGB(void* record, int) { return WisRecord(record, 660); }
KR_CAPI int MetselwerkOplegging_InitdataDummy_EN(void* record, int) { return WisRecord(record, 884); }
KR_CAPI int MetselwerkKnikstabiliteit_InitdataDummy_TGB(void* record, int) { return WisRecord(record, 5908); }
KR_CAPI int MetselwerkKnikstabiliteit_InitdataDummy_EN(void* record, int) { return WisRecord(record, 6264); }
KR_CAPI int Krkonb2_InitdataDummy(void* record, int, const char*) { return WisRecord(record, 4344); }
KR_CAPI int Krkonb3_InitdataDummy(void* record, int, const char*) { return WisRecord(record, 5752); }
// Both records are cleared, so the input of the source is gone after the call as well.
KR_CAPI int HoutGording_ConvertDataDummy(int, int, void* source, void* target) {
    WisRecord(source, 10408);
    return WisRecord(target, 10408);
}
KR_CAPI int HoutBalklaag_ConvertDataDummy(int, int, void* source, void* target) {
    WisRecord(source, 1528);
    return WisRecord(target, 1528);
}
KR_CAPI int HoutWillekeurigeStaaf_ConvertDataDummy(int, int, void* source, void* target) {
    WisRecord(source, 1952);
    return WisRecord(target, 1952);
}
KR_CAPI int Krkonb1_ConvertDataDummy(int, int, void* source, void* target) {
    WisRecord(source, 5224);
    return WisRecord(target, 5224);
}
KR_CAPI int Krkonb2_ConvertDataDummy(int, int, void* source, void* target) {
    WisRecord(source, 4344);
    return WisRecord(target, 4344);
}
KR_CAPI int Krkonb3_ConvertDataDummy(int, int, void* source, void* target) {
    WisRecord(source, 5752);
    return WisRecord(target, 5752);
}
// Both sides take the 4136 bytes of the Eurocode record; a pair with a 3960-byte record belongs in
// Krkonb5_ConvertData_TGB_Eurocode_Dummy.
KR_CAPI int Krkonb5_ConvertDataDummy(int, int, void* source, void* target) {
    WisRecord(source, 4136);
    return WisRecord(target, 4136);
}
KR_CAPI int Krkonb7_ConvertDataDummy(int, int, void* source, void* target) {
    WisRecord(source, 392);
    return WisRecord(target, 392);
}
KR_CAPI int Krkonb8_ConvertDataDummy(int, int, void* source, void* target) {
    WisRecord(source, 2064);
    return WisRecord(target, 2064);
}
KR_CAPI int Krkonb9_ConvertDataDummy(int, int, void* source, void* target) {
    WisRecord(source, 1744);
    return WisRecord(target, 1744);
}
KR_CAPI int Krkonb5_ConvertData_TGB_Eurocode_Dummy(int, int, void* target, void* source) {
    WisRecord(target, 4136);
    return WisRecord(source, 3960);
}
// The sizes go by position, not by direction: the Eurocode record comes first and the TGB record
// second, also when converting from Eurocode to TGB. CConMetselwerkData::ConvertData swaps its
// pointers on tgb_ for this reason; in the wrong order, 884 bytes would be cleared in a 660-byte
// record, 224 too many.
KR_CAPI int MetselwerkOplegging_ConvertDataDummy(int, int, void* target, void* source) {
    WisRecord(target, 884);
    return WisRecord(source, 660);
}
// The same fixed order holds: 6264 bytes for the Eurocode record, then 5908 for the TGB one.
KR_CAPI int MetselwerkKnikstabiliteit_ConvertDataDummy(int, int, void* target, void* source) {
    WisRecord(target, 6264);
    return WisRecord(source, 5908);
}
