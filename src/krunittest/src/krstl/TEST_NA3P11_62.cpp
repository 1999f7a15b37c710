// Stored cases of the shear reduction factor q of the Dutch annex to EN 1993-1-1 6.2.10 (6),
// under the Dutch variant only.
#include "FunctieTestWrappers.h"
#include "StlClausules.h"
#include "StlGuard.h"
#include "SuiteRegister.h"

BOOL TESTMAIN_NA3P11_62(TestLog* log, STR_STAAL_DLL_INFO*) {
    return KRSTL_GUARD_2(KrStlVorm::B, [&] {
        return KrSuite_Rijen(log, Test_NA3_P11_6_2_10_h6_Bepaling_q, {
            // rijen q
            {3010000, 3000000, 1e-10, 1, 0.01},
            {3000000, 3000000, 1e-10, 1, 0.01},
            {2999000, 3000000, 0.0266, 0, 0.01},
            {2800000, 3000000, 0.37, 0, 0.01},
            {2000000, 3000000, 0.768, 0, 0.01},
            {1000000, 3000000, 0.971, 0, 0.01},
            {0, 3000000, 1, 0, 0.01},
            {-1000000, 3000000, 0.971, 0, 0.01},
            // einde
        });
    });
}

KRSTL_CLAUSULE_REGISTER(TESTMAIN_NA3P11_62);
