// Stored case of the partial factors of the Dutch annex to EN 1993-1-1 6.1.
#include "FunctieTestWrappers.h"
#include "StlClausules.h"
#include "StlGuard.h"
#include "SuiteRegister.h"

BOOL TESTMAIN_NA3P11_61(TestLog* log, STR_STAAL_DLL_INFO*) {
    return KRSTL_GUARD(KrStlVorm::B, [&] { return Test_NA3_P11_6_1_h1(log, 1, 1, 1.25, 0.01); });
}

KRSTL_CLAUSULE_REGISTER(TESTMAIN_NA3P11_61);
