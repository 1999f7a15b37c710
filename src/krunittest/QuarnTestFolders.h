// The tests and results folders of automated test runs, as the test parameters give them.
#pragma once

#include <ctime>

#include "plat_krlib.h"

// The tests folder: the one of the command line, else the family's test folder; empty without
// either. Ends with a backslash when not empty.
void QuarnTest_GetTestsDir(const krlib::QuarnTestPars* pars, int family, char* buffer, int size);
// The results folder: the one of the command line, else "Results" below the tests folder of the
// current family; ends with a backslash when not empty.
void QuarnTest_GetResultsDir(const krlib::QuarnTestPars* pars, char* buffer, int size);
// Stores the path with slashes turned into backslashes and a trailing backslash when it names a
// folder (no file title), cut to size - 1. The getters keep the separators they find.
void QuarnTest_SetDir(char* destination, int size, const char* path);

// The unit-testing work folder: the results folder during an automated test run whose
// overwrite mode is not -1, else the process work folder with "unit_testing\"; made when
// missing (then in lower case). A folder that cannot be made is reported outside automated runs
// and handed out as it is.
void QuarnTest_GetUnitTestDir(const krlib::QuarnTestPars* pars, char* buffer, int size);

// The self-test schedule of a library in QuarTest.ini, section "UnitTesting_<name>".
// Due when the hours since "LastRunTime" reach "TestHoursInterval" (default 24) or the last run
// had failures. A year counts 8760 hours and a month 744; minutes and seconds do not count.
int QuarnTest_IsUnitTestDue(const char* name);
// Records a run now: "LastRunTime" and "LastRunErrorCount".
void QuarnTest_StoreUnitTestRun(const char* name, int failures);
// The same against a given local time (calendar fields, four-digit year).
int QuarnTest_IsUnitTestDueAt(const char* name, const struct tm& now);
void QuarnTest_StoreUnitTestRunAt(const char* name, int failures, const struct tm& now);
// The hours of the schedule between a stored "LastRunTime" text and the time.
int QuarnTest_UnitTestHours(const char* lastRunTime, const struct tm& now);
