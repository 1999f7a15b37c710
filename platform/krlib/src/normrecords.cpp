// The initialisation records that this library keeps for the design-code libraries and hands
// out with KRLIB_GetNormFnPointer. The concrete record (library 2) is a fixed 288-byte record
// whose layout belongs to the concrete library; this library reads and writes only its size
// (int at byte 0), the active code variant (16-bit at byte 8) and the unit-test flag (int at
// byte 284), so that the concrete variant getter reports what is written into the record.
#include <cstring>

#include "krlib_state.h"
#include "plat_krlib.h"

namespace krlib {
namespace {

constexpr size_t kBetonSize = 288;
constexpr size_t kBetonNorm = 8;
constexpr size_t kBetonUnitTest = 284;

// Start state (constant-initialised, little-endian): size 288, variant 2 (Dutch annex).
alignas(8) unsigned char g_beton[kBetonSize] = {0x20, 0x01, 0, 0, 0, 0, 0, 0, 2, 0};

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

}  // namespace

void ResetNormRecords() {
    std::memset(g_beton, 0, sizeof g_beton);
    Write<int32_t>(g_beton, 0, static_cast<int32_t>(kBetonSize));
    Write<int16_t>(g_beton, kBetonNorm, 2);  // Eurocode with the Dutch annex
}

int16_t BetonRecordNorm() noexcept { return Read<int16_t>(g_beton, kBetonNorm); }
void SetBetonRecordNorm(int16_t variant) noexcept { Write<int16_t>(g_beton, kBetonNorm, variant); }
bool BetonRecordUnitTesting() noexcept { return Read<int32_t>(g_beton, kBetonUnitTest) != 0; }
void SetBetonRecordUnitTesting(bool on) noexcept { Write<int32_t>(g_beton, kBetonUnitTest, on ? 1 : 0); }

}  // namespace krlib

void* KRLIB_GetNormFnPointer(int n) {
    return PlatGuard(krlib::kFout, nullptr, [&]() -> void* {
    switch (n) {
        case 2: return krlib::g_beton;
        default: return nullptr;  // the other libraries' records are not kept here yet
    }
    });
}
