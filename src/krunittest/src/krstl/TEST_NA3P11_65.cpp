// Stored cases of the Dutch annex, figure NB.10: the width over which a concentrated load spreads
// into a web.
#include "StlBuckling.h"

namespace {

BOOL TESTMAIN_NA3P11_65(TestLog* log, void*) {
    bool ok = true;
    // rijen fig_nb_10
    ok = KrSuite_Rijen(log, Test_NA3_P11_6_5_3_4_NL_fig_NB_10, {
        {0.0f, 400.0f, 100.0f, 300.0f, 0.001},
        {0.0f, 600.0f, 200.0f, 500.0f, 0.001},
        {-100.0f, 400.0f, 100.0f, 300.0f, 0.001},
        {-100.0f, 600.0f, 200.0f, 500.0f, 0.001},
        {100.0f, 400.0f, 100.0f, 356.16f, 0.001},
        {100.0f, 400.0f, 200.0f, 412.31f, 0.001},
        {100.0f, 600.0f, 200.0f, 554.1f, 0.001},
    }) && ok;
    // einde
    return ok ? TRUE : FALSE;
}

}  // namespace

KR_SUITE_REGISTER(TESTMAIN_NA3P11_65, TESTMAIN_NA3P11_65);
