// EN 1991-1-4 cases of the loads library: reference areas, the external pressure coefficients of
// duopitch roofs and the wind factors per wind area.
#include "BelGevallen.h"
#include "BelSuite.h"

BOOL TEST_EN1_P14_T7_4(TestLog* log, void*) {
    bool ok = BelAlle(log, {Gevallen_Oppervlak_1m2, Gevallen_Oppervlak_10m2});
    const int16_t v = KRLIB_GetNormLast();
    if (v == 2) ok = Gevallen_T7_4_2(log) && ok;
    else if (v == 4) ok = Gevallen_T7_4_4(log) && ok;
    return ok ? TRUE : FALSE;
}

BOOL TEST_EN1_P14(TestLog* log, void* record) {
    bool ok = TEST_EN1_P14_T7_4(log, record) != FALSE;
    // Index: the code variant (0 to 4); a null entry gives the warning of an unknown annex.
    ok = BelPerVariant(log, {nullptr, BelGeenGeval, Gevallen_Windfactoren_2, Gevallen_Windfactoren_3,
                             Gevallen_Windfactoren_4}, __FILE__, __LINE__) && ok;
    return ok ? TRUE : FALSE;
}

KR_SUITE_REGISTER(TEST_EN1_P14, TEST_EN1_P14);
KR_SUITE_REGISTER(TEST_EN1_P14_T7_4, TEST_EN1_P14_T7_4);
