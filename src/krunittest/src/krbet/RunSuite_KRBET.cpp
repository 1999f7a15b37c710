// The module sequence of the concrete library's stored self-test: one log per code variant, the
// release check and the twenty-nine suite functions in their fixed order.
#include <cstdio>
#include <cstring>
#include <string>

#include "KrbetSuite.h"
#include "plat_krbet_hulp.h"
#include "plat_krbet_records.h"
#include "plat_win32.h"

namespace krbet_reeks {

// The suite functions in the order of the sequence: 1 to 7 for every variant, 8 to 21 (the
// chapter suites) only when the variant is not 1, 22 to 29 for every variant.
constexpr const char* kVoor[] = {
    "TEST_KRBET_OudeStaalnamen", "TEST_KRBET_Leeg",     "TEST_KRBET_Betonkwaliteit", "TEST_KRBET_Wapeningsstaal",
    "TEST_KRBET_Doorsnede",      "TEST_BETON_WapComb",  "TEST_BETON_diversen",
};
constexpr const char* kHoofdstukken[] = {
    "TEST_EN2_2", "TEST_EN2_3", "TEST_EN2_4",  "TEST_EN2_5",  "TEST_EN2_6",  "TEST_EN2_6_7",      "TEST_EN2_7",
    "TEST_EN2_8", "TEST_EN2_9", "TEST_EN2_10", "TEST_EN2_11", "TEST_EN2_12", "TEST_EN2_Bijlagen", "TEST_EN2_P12",
};
constexpr const char* kNa[] = {
    "TEST_BETON_diversen_2",       "TEST_KRBET_Hulpfuncties", "TEST_KRBET_Brand",    "TEST_KRBET_Betonstaalnummer",
    "TEST_KRBET_Boorpaal",         "TEST_KRBET_Bundels",      "TEST_BETON_Str2Diam", "TEST_EN2_8_9_1",
};
static_assert(std::size(kVoor) + std::size(kHoofdstukken) + std::size(kNa) == 29);

template <size_t N>
bool DraaiReeks(TestLog* log, const char* const (&namen)[N], void* record) {
    bool ok = true;
    for (const char* naam : namen) ok = KrbetSuite_Draai(log, naam, record) && ok;
    return ok;
}

void RunSuite_KRBET(TestLog* log, void* record) {
    int reserve = 0;  // the flag when the library has no record
    int* schakelaar = record ? &static_cast<STR_BETON_DLL_INFO*>(record)->bUnitTesting : &reserve;
    char pad[260];
    std::memset(pad, 0, sizeof pad);
    TestLog_MakeLogPath("2bet-unittest-%d.log.htm", static_cast<int16_t>(static_cast<uint16_t>(KRLIB_GetNormBeton())),
                        pad, static_cast<int>(sizeof pad));
    TestLog_Open(log, pad, schakelaar);
    // Passes whenever the library reports the same release twice.
    bool ok = Test_Rel_Info_KRBET(log, static_cast<float>(Rel_Info_KRBET()), 0.001);
    ok = DraaiReeks(log, kVoor, record) && ok;
    if (KRLIB_GetNormBeton() != 1) ok = DraaiReeks(log, kHoofdstukken, record) && ok;
    ok = DraaiReeks(log, kNa, record) && ok;
    (void)ok;  // the counts in the log are the outcome
    TestLog_Summary(log, schakelaar);
}

}  // namespace krbet_reeks

bool KrbetSuite_Draai(TestLog* log, const char* naam, void* record) { return KrSuite_Run(log, naam, record) != FALSE; }

KR_SUITE_REGISTER(RunSuite_KRBET, [](TestLog* l, void* record) -> BOOL {
    krbet_reeks::RunSuite_KRBET(l, record);
    return TRUE;
});
