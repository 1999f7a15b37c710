// The module sequence of the masonry library: one log per code variant, the release case and the
// masonry suite.
#include <cstring>

#include "MetSuite.h"
#include "Test_metselwerk.h"
#include "kren6.h"
#include "plat_krlib.h"

void RunSuite_KRMET(TestLog* log, void* record) {
    if (!record) record = KRLIB_GetNormFnPointer(6);
    int eigenVlag = 0;  // the flag while the services hold no masonry record
    int* vlag = record ? &static_cast<dll_met_info*>(record)->bUnitTesting : &eigenVlag;
    bool ok = true;
    constexpr double kTolerantie = 0.001;
    char pad[260];
    std::memset(pad, 0, sizeof pad);
    TestLog_MakeLogPath("6met-unittest-%d.log.htm", KRLIB_GetNormMetselwerk(), pad, sizeof pad);
    TestLog_Open(log, pad, vlag);
    ok = Test_Rel_Info_KRMET(log, Rel_Info_KRMET(), kTolerantie) && ok;
    ok = TEST_EN6_P11(log, record) && ok;
    TestLog_Summary(log, vlag);
    (void)ok;  // the entry reads the failures from the log's count
}

KR_SUITE_REGISTER(RunSuite_KRMET, [](TestLog* l, void* r) -> BOOL {
    RunSuite_KRMET(l, r);
    return TRUE;
});
