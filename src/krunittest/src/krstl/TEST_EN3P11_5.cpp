// Stored cases of EN 1993-1-1 section 5 outside the classification: the factor of formula 5.4 and
// the relative initial bow imperfection e0/L by buckling curve and calculation model.
#include "FunctieTestWrappers.h"
#include "StlClausules.h"
#include "SuiteRegister.h"

BOOL TESTMAIN_EN3P11_5_Frm54(TestLog* log, STR_STAAL_DLL_INFO*) {
    return Test_EN3_P11_5_2_2_h5_frm_5_4(log, 1.5, 0.01) ? TRUE : FALSE;
}

// Model by model (1, 3, 2, 4), each over the curves a0 to d.
BOOL TESTMAIN_EN3P11_5_e0(TestLog* log, STR_STAAL_DLL_INFO*) {
    return KrSuite_Rijen(log, Test_EN3_P11_5_3_2_Tabel_5_2_e0_verh, {
        // rijen e0
        {0, 1, 0.0028571428, 0.01},
        {1, 1, 0.0033333334, 0.01},
        {2, 1, 0.004, 0.01},
        {3, 1, 0.005, 0.01},
        {4, 1, 0.006666667, 0.01},
        {0, 3, 0.0028571428, 0.01},
        {1, 3, 0.0033333334, 0.01},
        {2, 3, 0.004, 0.01},
        {3, 3, 0.005, 0.01},
        {4, 3, 0.006666667, 0.01},
        {0, 2, 0.0033333334, 0.01},
        {1, 2, 0.004, 0.01},
        {2, 2, 0.005, 0.01},
        {3, 2, 0.006666667, 0.01},
        {4, 2, 0.01, 0.01},
        {0, 4, 0.0033333334, 0.01},
        {1, 4, 0.004, 0.01},
        {2, 4, 0.005, 0.01},
        {3, 4, 0.006666667, 0.01},
        {4, 4, 0.01, 0.01},
        // einde
    }) ? TRUE : FALSE;
}

KRSTL_CLAUSULE_REGISTER(TESTMAIN_EN3P11_5_Frm54);
KRSTL_CLAUSULE_REGISTER(TESTMAIN_EN3P11_5_e0);
