// EN 1991-1-1 cases of the loads library: building-area categories, unit weights and the usage
// of a member per building category.
#include "BelGevallen.h"
#include "BelSuite.h"

BOOL TEST_EN1_P11(TestLog* log, void*) {
    bool ok = true;
    ok = Gevallen_EN1_P11_Gebouwcategorie(log) && ok;
    ok = Gevallen_EN1_P11_TabelA1(log) && ok;
    ok = Gevallen_EN1_P11_Gebruiksfunctie(log, KRLIB_GetNormLast()) && ok;
    return ok ? TRUE : FALSE;
}

KR_SUITE_REGISTER(TEST_EN1_P11, TEST_EN1_P11);
