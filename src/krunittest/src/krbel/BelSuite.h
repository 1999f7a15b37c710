// The suite functions of the loads library; each takes the log context and the loads
// initialisation record (passed on, not read) and answers true when all its cases held.
#pragma once

#include "SuiteRegister.h"

void RunSuite_KRBEL(TestLog* log);
BOOL TEST_KRBEL(TestLog* log, void* record);
BOOL TEST_EN0(TestLog* log, void* record);
BOOL TEST_EN1_P11(TestLog* log, void* record);
BOOL TEST_EN1_P12(TestLog* log, void* record);
BOOL TEST_EN1_P12_3(TestLog* log, void* record);
BOOL TEST_EN1_P13(TestLog* log, void* record);
BOOL TEST_NA1_P13_7_4(TestLog* log, void* record);
BOOL TEST_EN1_P13_WaterAccumulatie(TestLog* log, void* record);
BOOL TEST_EN1_P14(TestLog* log, void* record);
BOOL TEST_EN1_P14_T7_4(TestLog* log, void* record);

// One case table of the loads suites.
using BelTabel = bool (*)(TestLog* log);
// The branch of a variant that holds no case and gives no warning.
bool BelGeenGeval(TestLog* log);

// Runs every table in order, each whatever the earlier ones gave; the AND of their results.
bool BelAlle(TestLog* log, std::initializer_list<BelTabel> tabellen);
// Runs the tables of the current loads variant: the entry at the variant's index (0 to 4). A
// variant without an entry (a null one, or beyond the list) runs no case and gives the warning of
// an unknown annex with the source file and line.
bool BelPerVariant(TestLog* log, std::initializer_list<BelTabel> perVariant, const char* bron, int regel);
