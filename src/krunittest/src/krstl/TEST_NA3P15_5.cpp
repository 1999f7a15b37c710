// Stored cases of the Dutch annex to EN 1993-1-5 5.1: the factor eta by steel grade.
#include "StlBuckling.h"

namespace {

BOOL TESTMAIN_NA3P15_5(TestLog* log, void*) {
    bool ok = true;
    // rijen eta
    ok = KrSuite_Rijen(log, Test_NA3_P15_5_1_h2_eta, {
        {1, 1.2f, 0.001},
        {2, 1.2f, 0.001},
        {3, 1.2f, 0.001},
        {4, 1.2f, 0.001},
        {5, 1.2f, 0.001},
        {0, 1.0f, 0.001},
    }) && ok;
    // einde
    return ok ? TRUE : FALSE;
}

}  // namespace

KR_SUITE_REGISTER(TESTMAIN_NA3P15_5, TESTMAIN_NA3P15_5);
