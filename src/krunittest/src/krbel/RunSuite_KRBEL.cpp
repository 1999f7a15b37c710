// The module sequence of the loads library: one log per code variant, its suite functions in a
// fixed order, each looked up by name.
#include <cstring>

#include "BelGevallen.h"
#include "BelSuite.h"
#include "plat_krbel_dlls.h"

namespace {

const char* const kBelAlgemeen[] = {"TEST_EN0", "TEST_EN1_P11", "TEST_EN1_P12"};
const char* const kBelWindSneeuw[] = {"TEST_EN1_P14", "TEST_EN1_P13", "TEST_EN1_P13_WaterAccumulatie"};

}  // namespace

void RunSuite_KRBEL(TestLog* log) {
    auto* record = static_cast<STR_LAST_DLL_INFO*>(KRLIB_GetNormFnPointer(1));
    int eigenVlag = 0;  // the flag while the services hold no loads record
    int* vlag = record ? &record->bUnitTesting : &eigenVlag;
    char pad[260];
    std::memset(pad, 0, sizeof pad);
    bool ok = true;
    TestLog_MakeLogPath("1bel-unittest-%d.log.htm", KRLIB_GetNormLast(), pad, sizeof pad);
    TestLog_Open(log, pad, vlag);
    ok = Gevallen_Check_EN2006(log) && ok;
    ok = KrSuite_Run(log, "TEST_KRBEL", record) && ok;
    if (static_cast<int16_t>(KRLIB_GetNormLast()) > 1)
        for (const char* naam : kBelAlgemeen) ok = KrSuite_Run(log, naam, record) && ok;
    for (const char* naam : kBelWindSneeuw) ok = KrSuite_Run(log, naam, record) && ok;
    TestLog_Summary(log, vlag);
    (void)ok;  // the entry reads the failures from the log's count
}

KR_SUITE_REGISTER(RunSuite_KRBEL, [](TestLog* l, void*) -> BOOL {
    RunSuite_KRBEL(l);
    return TRUE;
});
