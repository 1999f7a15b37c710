// EN 1995-1-1 chapter 3: kmod of Table 3.1.
#include "HouGevallen.h"
#include "HouSuite.h"

// HouAlle runs both kmod tables even when the first fails, so one run logs the failures of both.
BOOL TEST_EN5P11_3(TestLog* log, void* record) {
    return HouAlle(log, record, {Gevallen_EN5_P11_Bepaal_3_2_Tabel_3_1_Kmod_TrekSterkte90,
                                 Gevallen_EN5_P11_Bepaal_3_2_Tabel_3_1_Kmod_Sterkte})
               ? TRUE
               : FALSE;
}

KR_SUITE_REGISTER(TEST_EN5P11_3, TEST_EN5P11_3);
