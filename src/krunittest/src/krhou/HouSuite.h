// The timber suite: its module sequence and suite functions; each suite function takes the log
// context and the timber initialisation record (handed on to the wrappers, not read) and answers
// true when all its cases held.
#pragma once

#include "SuiteRegister.h"

void RunSuite_KRHOUT(TestLog* log, void* record);
BOOL TEST_KRHOUT_Hulpfuncties(TestLog* log, void* record);
BOOL TEST_EN5P11_2(TestLog* log, void* record);
BOOL TEST_EN5P11_2_DurationClass(TestLog* log, void* record);
BOOL TEST_EN5P11_3(TestLog* log, void* record);
BOOL TEST_EN5P11_6(TestLog* log, void* record);
BOOL TEST_EN5P11_7(TestLog* log, void* record);
BOOL TEST_KRHOUT_EN5Hulpfuncties(TestLog* log, void* record);

// One case table of the timber suites.
using HouTabel = bool (*)(TestLog* log, const void* record);
// Runs every table in order, each whatever the earlier ones gave; the AND of their results.
bool HouAlle(TestLog* log, const void* record, std::initializer_list<HouTabel> tabellen);
