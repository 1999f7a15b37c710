// The module sequence of the timber library: one log per code variant, its six suite functions
// in a fixed order, each looked up by name.
#include <cstring>

#include "HouSuite.h"
#include "plat_krhou.h"
#include "plat_krlib.h"

namespace {

const char* const kHouSuites[] = {"TEST_KRHOUT_Hulpfuncties", "TEST_EN5P11_2", "TEST_EN5P11_3",
                                  "TEST_EN5P11_6", "TEST_EN5P11_7", "TEST_KRHOUT_EN5Hulpfuncties"};

}  // namespace

bool HouAlle(TestLog* log, const void* record, std::initializer_list<HouTabel> tabellen) {
    bool ok = true;
    for (HouTabel t : tabellen) ok = t(log, record) && ok;
    return ok;
}

void RunSuite_KRHOUT(TestLog* log, void* record) {
    if (!record) record = KRLIB_GetNormFnPointer(5);
    int eigenVlag = 0;  // the flag while the services hold no timber record
    int* vlag = record ? &static_cast<STR_HOUT_DLL_INFO*>(record)->bUnitTesting : &eigenVlag;
    char pad[260];
    std::memset(pad, 0, sizeof pad);
    TestLog_MakeLogPath("5hou-unittest-%d.log.htm", KRLIB_GetNormHout(), pad, sizeof pad);
    TestLog_Open(log, pad, vlag);
    bool ok = true;
    for (const char* naam : kHouSuites) ok = KrSuite_Run(log, naam, record) && ok;
    TestLog_Summary(log, vlag);
    (void)ok;  // the entry reads the failures from the log's count
}

KR_SUITE_REGISTER(RunSuite_KRHOUT, [](TestLog* l, void* r) -> BOOL {
    RunSuite_KRHOUT(l, r);
    return TRUE;
});
