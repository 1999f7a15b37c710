// EN 1993-1-8 section 2 holds no stored case of its own: the routine answers true and writes nothing.
#include "SuiteRegister.h"

KR_SUITE_REGISTER(TESTMAIN_EN3P18_2, [](TestLog*, void*) -> BOOL { return TRUE; });
