// Stored cases of the bottom-plate formulas of integrated floor beams: ECCS 1983 at normal
// temperature and the TNO 2002 CVB R06136 formulas in fire.
#include "FunctieTestWrappers.h"
#include "SuiteRegister.h"

namespace krstl_stl_eccs83 {

// Holds two separate suites, one for the formulas at normal temperature and one for those in fire,
// each registered under its own name. Both send tables of rows through a wrapper per formula and
// combine the outcomes, with the call placed before "&& ok" so that later tables run after a
// failure. Some rows recur in both suites or in two tables with the same expected result, which
// ties the formulas to each other.
BOOL TESTMAIN_STL_ECCS83(TestLog* log, void*) {
    bool ok = KrSuite_Rijen(log, Test_ECCS_83_Art_5_3_3_Frm_5_15, {
        // rijen frm_5_15
        {0, 0, 0, 0, 0.01},
        {30, 0, 0, 30, 0.01},
        {0, 20, 0, 20, 0.01},
        {0, 0, 10, 17.32, 0.01},
        {30, 20, 0, 26.46, 0.01},
        {0, 20, 10, 26.46, 0.01},
        {30, 0, 10, 34.64, 0.01},
        // einde
    });
    // The expected factor is the difference of the first two numbers over the third: (30 - 10) /
    // 25 = 0.8. Equal loads give 0.
    ok = KrSuite_Rijen(log, Test_ECCS_83_4_1_1_Frm_4_1_ksi_out_of_balance, {
        // rijen ksi_oob
        {30, 10, 25, 0.8, 0.01},
        {30, 10, 40, 0.5, 0.01},
        {30, 30, 60, 0, 0.01},
        {30, 0, 30, 1, 0.01},
        // einde
    }) && ok;
    // rijen oob_sfb
    ok = Test_ECCS_83_BerekenOutOfBalanceForceOpFlens_SFB(log, 30, 10, 400, 150, -6.667, 0.01) && ok;
    // einde
    ok = KrSuite_Rijen(log, Test_ECCS_83_4_1_1_Frm_4_1, {
        // rijen frm_4_1
        {1.1, 120, 0.35, 355, 20, 600, 400, 0.000472, 0.251, 0.251, 0.01},
        {1, 34.9, 1, 355, 15, 430, 0, 0.000129, 0.376, 0.376, 0.01},
        {1, 69.8, 0, 355, 15, 430, 0, 0.000129, 0.376, 0.376, 0.01},
        {1, 18.1, 1, 99, 15, 430, 0, 0.000446, 0.699, 0.699, 0.01},
        {1, 36.2, 0, 99, 15, 430, 0, 0.000446, 0.699, 0.699, 0.01},
        // einde
    }) && ok;
    return ok ? TRUE : FALSE;
}

BOOL TESTMAIN_STL_brand_TNO2002(TestLog* log, void*) {
    // The last expected value is the sum of the two before it, as in 0.0075 + 1 = 1.0075. A load
    // of 34.9 with factor 1 matches 69.8 with factor 0, since (1 + 1) / 2 * 34.9 equals (1 + 0) /
    // 2 * 69.8.
    bool ok = KrSuite_Rijen(log, Test_KRSTL_Brand_TNO_2002_CVB_R06136_Frm_7_2_ksi_variant, {
        // rijen frm_7_2_ksi
        {1, 22, 0, 68.7, 15, 420, 0, 0.00034, 0.598, 0.6, 0.01},
        {1, 300, 0, 300, 10, 420, 320, 0.0075, 1, 1.0075, 0.01},
        {1, 48.6, 0, 49.3, 10, 300, 200, 0.0073, 0.986, 0.993, 0.01},
        {1, 48.6, 0, 69.6, 15, 200, 0, 0.00163, 0.62, 0.622, 0.01},
        {1, 48.6, 0, 100.1, 15, 200, 0, 0.00079, 0.432, 0.432, 0.01},
        {1, 34.9, 1, 355, 15, 430, 0, 0.000129, 0.376, 0.376, 0.01},
        {1, 69.8, 0, 355, 15, 430, 0, 0.000129, 0.376, 0.376, 0.01},
        {1, 18.1, 1, 99, 15, 430, 0, 0.000446, 0.699, 0.699, 0.01},
        {1, 36.2, 0, 99, 15, 430, 0, 0.000446, 0.699, 0.699, 0.01},
        // einde
    });
    // Both rows repeat cases of the table above without its factors, so the two functions must
    // agree.
    ok = KrSuite_Rijen(log, Test_KRSTL_Brand_TNO_2002_CVB_R06136_Frm_7_2, {
        // rijen frm_7_2
        {34.9, 355, 15, 430, 0, 0.000129, 0.376, 0.376, 0.01},
        {18.1, 99, 15, 430, 0, 0.000446, 0.699, 0.699, 0.01},
        // einde
    }) && ok;
    // The first, fourth and fifth rows differ only in the first number: 0 gives 2550, while 5 and
    // 8 both give 600.
    ok = KrSuite_Rijen(log, Test_KRSTL_Brand_TNO_2002_CVB_R06136_Frm_7_5, {
        // rijen frm_7_5
        {0, 600, 0, 10, 300, 0.3, 1, 2550, 0.01},
        {0, 600, 0, 10, 0, 0.3, 0, 0, 0.01},
        {1, 600, 500, 10, 300, 0.3, 1, 1930, 0.01},
        {5, 600, 0, 10, 300, 0.3, 1, 600, 0.01},
        {8, 600, 0, 10, 300, 0.3, 1, 600, 0.01},
        {10, 600, 500, 10, 300, 0.3, 1, 0, 0.01},
        // einde
    }) && ok;
    return ok ? TRUE : FALSE;
}

}  // namespace krstl_stl_eccs83

KR_SUITE_REGISTER(TESTMAIN_STL_ECCS83, krstl_stl_eccs83::TESTMAIN_STL_ECCS83);
KR_SUITE_REGISTER(TESTMAIN_STL_brand_TNO2002, krstl_stl_eccs83::TESTMAIN_STL_brand_TNO2002);
