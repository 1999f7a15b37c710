// The module sequence of the timber library: one log per code variant, its six suite functions
// in a fixed order, each looked up by name.
#include <cstdio>
#include <cstring>

#include "HouSuite.h"
#include "plat_krhou.h"
#include "plat_krlib.h"

namespace {

constexpr UINT kHouTxtAfwezig = 83153;  // %s

// Runs the named suite function, or names it in the log as absent (the result stays as it is).
bool HouRunNamed(TestLog* log, const char* naam, void* record) {
    if (const KrSuiteRoutine routine = KrSuite_Find(naam)) return routine(log, record) != FALSE;
    char tekst[200] = "";
    if (LoadStringA(KRLIB_GetTxtLib(), kHouTxtAfwezig, tekst, sizeof tekst) <= 0 || !krlib::IsSafeFormatText(tekst))
        tekst[0] = '\0';
    char regel[300];
    std::snprintf(regel, sizeof regel, tekst[0] ? tekst : "%s", naam);
    TestLog_WriteLine(log, regel);
    return true;
}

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
    for (const char* naam : kHouSuites) ok = HouRunNamed(log, naam, record) && ok;
    TestLog_Summary(log, vlag);
    (void)ok;  // the entry reads the failures from the log's count
}

KR_SUITE_REGISTER(RunSuite_KRHOUT, [](TestLog* l, void* r) -> BOOL {
    RunSuite_KRHOUT(l, r);
    return TRUE;
});
