// The masonry suite: its module sequence and its one suite function, which takes the log context
// and the masonry initialisation record (passed on, not read) and answers true when all its
// cases held.
#pragma once

#include "SuiteRegister.h"

void RunSuite_KRMET(TestLog* log, void* record);
BOOL TEST_EN6_P11(TestLog* log, void* record);
