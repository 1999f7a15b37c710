// EN 1995-1-1 chapter 2: gamma_M, the design stiffness and strength, and the load-duration class.
#include "HouGevallen.h"
#include "HouSuite.h"
#include "TTAssert.h"
#include "plat_krlib.h"

BOOL TEST_EN5P11_2_DurationClass(TestLog* log, void* record) {
    const int16_t variant = KRLIB_GetNormHout();
    if (variant == 1 || variant == 2)
        return Gevallen_EN5_P11_Bepaal_2_3_1_2_Tabel_2_2_DurationClass(log, record) ? TRUE : FALSE;
    // A run of the self-test knows the variant it set; only outside one is it a surprise.
    if (!KRLIB_GetNormHout_isUnitTesting()) TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown Eurocode NA");
    return TRUE;
}

BOOL TEST_EN5P11_2(TestLog* log, void* record) {
    bool ok = HouAlle(log, record, {Gevallen_EN5_P11_Bepaal_2_4_1_Tabel_2_3_GammaM, Gevallen_EN5_P11_Bepaal_2_4_1_frm_2_15_fEd,
                                    Gevallen_EN5_P11_Bepaal_2_4_1_frm_2_14_fud});
    ok = TEST_EN5P11_2_DurationClass(log, record) && ok;
    return ok ? TRUE : FALSE;
}

KR_SUITE_REGISTER(TEST_EN5P11_2, TEST_EN5P11_2);
KR_SUITE_REGISTER(TEST_EN5P11_2_DurationClass, TEST_EN5P11_2_DurationClass);
