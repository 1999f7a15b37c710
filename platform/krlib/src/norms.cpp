#include "krlib_state.h"
#include "plat_krlib.h"

namespace krlib {
namespace {
// The timber and steel-concrete variants are kept here (a caller sets the timber record's code
// for a while and restores it from the getter); the others live in the libraries' records.
struct Discipline {
    int16_t variant = 2;  // Eurocode with the Dutch annex
    bool unitTesting = false;
};
Discipline g_hout, g_staalBeton;
}  // namespace

void ResetNorms() {
    g_hout = Discipline{};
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
KR_NORM_FUNCTIONS(Metselwerk, 6)

int16_t KRLIB_GetNormHout() noexcept { return krlib::g_hout.variant; }
bool KRLIB_GetNormHout_isUnitTesting() noexcept { return krlib::g_hout.unitTesting; }
void KRLIB_SetNormHout(int16_t v) noexcept { krlib::g_hout.variant = v; }
void KRLIB_SetNormHout_isUnitTesting(bool on) noexcept { krlib::g_hout.unitTesting = on; }
int16_t KRLIB_GetNormStaalBeton() noexcept { return krlib::g_staalBeton.variant; }
bool KRLIB_GetNormStaalBeton_isUnitTesting() noexcept { return krlib::g_staalBeton.unitTesting; }
void KRLIB_SetNormStaalBeton(int16_t v) noexcept { krlib::g_staalBeton.variant = v; }
void KRLIB_SetNormStaalBeton_isUnitTesting(bool on) noexcept { krlib::g_staalBeton.unitTesting = on; }
