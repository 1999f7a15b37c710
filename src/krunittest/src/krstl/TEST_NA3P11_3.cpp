// Stored cases of the nominal steel strengths by grade and thickness of the Dutch annex to
// EN 1993-1-1 3.1; the same grade table as the Eurocode function.
#include "FunctieTestWrappers.h"
#include "StlClausules.h"
#include "StlGuard.h"
#include "SuiteRegister.h"

BOOL TESTMAIN_NA3P11_3(TestLog* log, STR_STAAL_DLL_INFO*) {
    return KRSTL_GUARD(KrStlVorm::A, [&] {
        return KrStl_Staalsoorten(log, Test_NA3_P11_3_1_h2);
    });
}

KRSTL_CLAUSULE_REGISTER(TESTMAIN_NA3P11_3);
