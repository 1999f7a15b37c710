#include "krlib_state.h"
#include "plat_krlib.h"

namespace krlib {
namespace {
// The steel-concrete variant is kept here; the others live in the libraries' records.
struct Discipline {
    int16_t variant = 2;  // Eurocode with the Dutch annex
    bool unitTesting = false;
};
Discipline g_staalBeton;
}  // namespace

void ResetNorms() {
    g_staalBeton = Discipline{};
    ResetNormRecords();
}
}  // namespace krlib

// Plain reads and writes of the variant records: none of them can throw.
#define KR_NORM_FUNCTIONS(Name, n)                                                                          \
    int16_t KRLIB_GetNorm##Name() noexcept { return krlib::RecordNorm(n); }                              \
    bool KRLIB_GetNorm##Name##_isUnitTesting() noexcept { return krlib::RecordUnitTesting(n); }           \
    void KRLIB_SetNorm##Name(int16_t v) noexcept { krlib::SetRecordNorm(n, v); }                         \
    void KRLIB_SetNorm##Name##_isUnitTesting(bool on) noexcept { krlib::SetRecordUnitTesting(n, on); }

KR_NORM_FUNCTIONS(Last, 1)
KR_NORM_FUNCTIONS(Beton, 2)
KR_NORM_FUNCTIONS(Staal, 3)
KR_NORM_FUNCTIONS(Hout, 5)
KR_NORM_FUNCTIONS(Metselwerk, 6)

int16_t KRLIB_GetNormStaalBeton() noexcept { return krlib::g_staalBeton.variant; }
bool KRLIB_GetNormStaalBeton_isUnitTesting() noexcept { return krlib::g_staalBeton.unitTesting; }
void KRLIB_SetNormStaalBeton(int16_t v) noexcept { krlib::g_staalBeton.variant = v; }
void KRLIB_SetNormStaalBeton_isUnitTesting(bool on) noexcept { krlib::g_staalBeton.unitTesting = on; }
