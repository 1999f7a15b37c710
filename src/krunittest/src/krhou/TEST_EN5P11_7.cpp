// EN 1995-1-1 chapter 7: the deflection limits of the annex and the lower limit of the natural
// frequency.
#include "HouGevallen.h"
#include "HouSuite.h"
#include "plat_krlib.h"

BOOL TEST_EN5P11_7(TestLog* log, void* record) {
    bool ok = true;
    switch (KRLIB_GetNormHout()) {
        case 2: ok = Gevallen_NA5_P11_7_2_h1_v2(log, record); break;
        case 4: ok = Gevallen_NA5_P11_7_2_h1_v4(log, record); break;
        default: break;  // no case and no warning
    }
    ok = Gevallen_EN5_P11_7_3_3_OndergrensEigenfrequentie(log, record) && ok;
    return ok ? TRUE : FALSE;
}

KR_SUITE_REGISTER(TEST_EN5P11_7, TEST_EN5P11_7);
