// EN 1990 cases of the loads library: reference period, the deflection and drift limits of
// Annex A1.4.3 and the factor ksi.
#include "BelGevallen.h"
#include "BelSuite.h"

BOOL TEST_EN0(TestLog* log, void*) {
    bool ok = true;
    int16_t v = KRLIB_GetNormLast();
    if (v == 2) ok = Gevallen_EN0_VertVerpl_2(log) && ok;
    else if (v == 4) ok = Gevallen_EN0_VertVerpl_4(log) && ok;
    ok = Gevallen_EN0_Referentieperiode(log) && ok;
    v = KRLIB_GetNormLast();
    if (v == 2) ok = Gevallen_EN0_Ksi_2(log) && ok;
    else if (v == 3) ok = Gevallen_EN0_Ksi_3(log) && ok;
    else if (v == 4) ok = Gevallen_EN0_Ksi_4(log) && ok;
    v = KRLIB_GetNormLast();
    ok = (v == 2 || v == 4 ? Gevallen_EN0_HorVerpl_24(log) : Gevallen_EN0_HorVerpl_Anders(log)) && ok;
    return ok ? TRUE : FALSE;
}

KR_SUITE_REGISTER(TEST_EN0, TEST_EN0);
