#include "krlib_state.h"
#include "plat_krlib.h"

namespace krlib {
namespace {
struct Discipline {
    int16_t variant = 2;  // Eurocode with the Dutch annex
    bool unitTesting = false;
};
enum { Staal, Beton, Hout, Metselwerk, Last, StaalBeton, Count };
Discipline g_norm[Count];
}  // namespace

void ResetNorms() {
    for (auto& d : g_norm) d = Discipline{};
    ResetNormRecords();
}
}  // namespace krlib

using krlib::g_norm;

// Plain reads and writes of the variant records: none of them can throw.
#define KR_NORM_FUNCTIONS(Name)                                                                   \
    int16_t KRLIB_GetNorm##Name() noexcept { return g_norm[krlib::Name].variant; }                \
    bool KRLIB_GetNorm##Name##_isUnitTesting() noexcept { return g_norm[krlib::Name].unitTesting; } \
    void KRLIB_SetNorm##Name(int16_t v) noexcept { g_norm[krlib::Name].variant = v; }             \
    void KRLIB_SetNorm##Name##_isUnitTesting(bool on) noexcept { g_norm[krlib::Name].unitTesting = on; }

KR_NORM_FUNCTIONS(Staal)
// The concrete variant and unit-test flag live in the concrete library's initialisation record.
int16_t KRLIB_GetNormBeton() noexcept { return krlib::BetonRecordNorm(); }
bool KRLIB_GetNormBeton_isUnitTesting() noexcept { return krlib::BetonRecordUnitTesting(); }
void KRLIB_SetNormBeton(int16_t v) noexcept { krlib::SetBetonRecordNorm(v); }
void KRLIB_SetNormBeton_isUnitTesting(bool on) noexcept { krlib::SetBetonRecordUnitTesting(on); }
KR_NORM_FUNCTIONS(Hout)
KR_NORM_FUNCTIONS(Metselwerk)
KR_NORM_FUNCTIONS(Last)
KR_NORM_FUNCTIONS(StaalBeton)
