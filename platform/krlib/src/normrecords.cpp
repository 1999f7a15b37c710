// The initialisation records that this library keeps for the design-code libraries and hands
// out with KRLIB_GetNormFnPointer: 1 loads, 2 concrete, 3 steel, 5 timber, 6 masonry. Each is a
// fixed 32-bit record whose layout belongs to its code library; this library reads and writes
// only its size (int at byte 0, where the record has one), its active code variant (16-bit) and
// its unit-test flag (int), so that the variant getters report what the library's initialisation
// writes into the record, and what a caller writes there itself.
#include <cstring>

#include "krlib_state.h"
#include "plat_krlib.h"

namespace krlib {
namespace {

struct NormRecord {
    size_t size;      // bytes of the record
    bool heeftSize;   // the record starts with its own size
    size_t norm;      // byte of the 16-bit code variant
    size_t unitTest;  // byte of the int unit-test flag
};
// By library number 1 to 6; 4 (steel-concrete) is not kept here.
constexpr NormRecord kRecords[7] = {
    {0, false, 0, 0},   {284, true, 4, 280}, {288, true, 8, 284}, {288, true, 8, 284},
    {0, false, 0, 0},   {284, true, 8, 280}, {44, false, 4, 40},
};
constexpr size_t kGrootste = 288;

// Start state (constant-initialised, little-endian): concrete of size 288 with variant 2 (Dutch
// annex); ResetNormRecords sets the others alike.
alignas(8) unsigned char g_records[7][kGrootste] = {{}, {}, {0x20, 0x01, 0, 0, 0, 0, 0, 0, 2, 0}};
bool g_gestart = false;

template <class T>
T Read(const unsigned char* record, size_t offset) {
    T v;
    std::memcpy(&v, record + offset, sizeof v);
    return v;
}

template <class T>
void Write(unsigned char* record, size_t offset, T v) {
    std::memcpy(record + offset, &v, sizeof v);
}

bool Bekend(int n) { return n >= 1 && n <= 6 && kRecords[n].size > 0; }

void Start(int n) {
    std::memset(g_records[n], 0, sizeof g_records[n]);
    if (kRecords[n].heeftSize) Write<int32_t>(g_records[n], 0, static_cast<int32_t>(kRecords[n].size));
    Write<int16_t>(g_records[n], kRecords[n].norm, 2);  // Eurocode with the Dutch annex
}

// The records other than concrete take their start state on first use.
unsigned char* Record(int n) {
    if (!g_gestart) {
        g_gestart = true;
        for (int i : {1, 3, 5, 6}) Start(i);
    }
    return g_records[n];
}

}  // namespace

void ResetNormRecords() {
    g_gestart = true;
    for (int i : {1, 2, 3, 5, 6}) Start(i);
}

int16_t RecordNorm(int n) noexcept { return Bekend(n) ? Read<int16_t>(Record(n), kRecords[n].norm) : 0; }
void SetRecordNorm(int n, int16_t variant) noexcept {
    if (Bekend(n)) Write<int16_t>(Record(n), kRecords[n].norm, variant);
}
bool RecordUnitTesting(int n) noexcept { return Bekend(n) && Read<int32_t>(Record(n), kRecords[n].unitTest) != 0; }
void SetRecordUnitTesting(int n, bool on) noexcept {
    if (Bekend(n)) Write<int32_t>(Record(n), kRecords[n].unitTest, on ? 1 : 0);
}

}  // namespace krlib

void* KRLIB_GetNormFnPointer(int n) {
    return PlatGuard(krlib::kFout, nullptr, [&]() -> void* {
        return krlib::Bekend(n) ? static_cast<void*>(krlib::Record(n)) : nullptr;
    });
}
