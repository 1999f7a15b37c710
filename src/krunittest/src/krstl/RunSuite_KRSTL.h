// The steel suite sequence and its own checks.
#pragma once

#include "TestLog.h"

// The module sequence of the steel library for the steel variant that is active: one log
// "3stl-unittest-%d.log.htm" with the version cases, the steel routines in their fixed order
// (each by name from the register; one not built yet is named as absent), the imperfection
// check and TESTMAIN_UTL. The record is not read: the sequence takes the steel record itself.
BOOL RunSuite_KRSTL(TestLog* log, void* record);
// The equivalent bow imperfection of an IPE400 under variant 2 (e0 1.867) and 4 (e0 10.0),
// compared without a trace in the log or the counts; true without comparing for another variant.
BOOL TEST_KRSTL_Imperfecties(TestLog* log, void* record);
// The float absolute value, a hand-written check counted in the context's OK or FAIL count.
BOOL TESTMAIN_UTL(TestLog* log);
