// Stored case of formula NB.20 of the Dutch annex to EN 1993-1-1 5.3.2 (3):
// (lambda - 0.2) alpha McRd / NcRd = 0.3 x 0.21 x 1e8 / 1e6 = 6.3.
#include "FunctieTestWrappers.h"
#include "StlClausules.h"
#include "SuiteRegister.h"

BOOL TESTMAIN_NA3P11_5_NB20(TestLog* log, STR_STAAL_DLL_INFO*) {
    return Test_NA3_P11_5_3_2_h3_frm_NB_20(log, 0.21f, 0.5f, 100000000.0f, 1000000.0f, 6.3f, 0.001) ? TRUE : FALSE;
}

KRSTL_CLAUSULE_REGISTER(TESTMAIN_NA3P11_5_NB20);
