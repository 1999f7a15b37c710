// The version suites: the weight and project library and the beam-program library by their
// compiler generation, the concrete input-page library by its release and the column head of
// punching.
#include "KrbetUi.h"
#include "VersieGevallen.h"
#include "plat_krbet_records.h"
#include "plat_krlib.h"

namespace {

constexpr double kTolerantie = 0.001;

void RunSuite_KRGEW(TestLog* log) {
    int vlag = 0;
    KrSuite_Volgorde(log, "krgew-unittest.log.htm", 0, &vlag, [&] { return Test_KRGEW_MSVS_CheckVersie(log, 17); });
}

void RunSuite_KRDLGDLL(TestLog* log) {
    int vlag = 0;
    KrSuite_Volgorde(log, "krdlgdll-unittest.log.htm", 0, &vlag,
                     [&] { return Test_KRDLGDLL_MSVS_CheckVersie(log, 17); });
}

void RunSuite_KRBET_UI(TestLog* log) {
    auto* info = static_cast<STR_BETON_DLL_INFO*>(KRLIB_GetNormFnPointer(2));
    int eigen = 0;  // the flag while the services hold no concrete record
    KrSuite_Volgorde(log, "2bet_ui-unittest.log.htm", KRLIB_GetNormBeton(), info ? &info->bUnitTesting : &eigen, [&] {
        bool ok = Test_Rel_Info_KRBET_UI(log, Rel_Info_KRBET_UI(), kTolerantie);
        return Gevallen_KRBET_UI_Pons_IsKolomKopAanwezig(log) && ok;
    });
}

}  // namespace

KR_SUITE_REGISTER(RunSuite_KRGEW, [](TestLog* l, void*) -> BOOL {
    RunSuite_KRGEW(l);
    return TRUE;
});
KR_SUITE_REGISTER(RunSuite_KRDLGDLL, [](TestLog* l, void*) -> BOOL {
    RunSuite_KRDLGDLL(l);
    return TRUE;
});
KR_SUITE_REGISTER(RunSuite_KRBET_UI, [](TestLog* l, void*) -> BOOL {
    RunSuite_KRBET_UI(l);
    return TRUE;
});
