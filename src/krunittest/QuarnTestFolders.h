// The tests and results folders of automated test runs, as the test parameters give them.
#pragma once

#include <ctime>

#include "plat_krlib.h"

#include <string>

// The tests folder: the one of the test parameters as it is (also when empty) when they give one
// or the third shell-verb flag is set; else the program's "Tests" setting in QuarTest.ini, else
// the family's default tests folder. Composed folders end with a backslash, in lower case.
void QuarnTest_GetTestsDir(const krlib::QuarnTestPars* pars, int family, char* buffer, int size);
// The results folder: the one of the test parameters, else the program's "Results" setting,
// else the default results folder of version folder "v6"; ends with a backslash, in lower case.
void QuarnTest_GetResultsDir(const krlib::QuarnTestPars* pars, char* buffer, int size);

// The default tests folder of a package family below the user's source folder; computed on the
// first call and then the same for every family. A family without tests gives "\".
const char* QuarnTest_GetDefaultTestsDir(int family);
// The default tests folder in lower case with the subfolder (when given) below it.
std::string QuarnTest_GetDefaultTestsSubDir(const krlib::QuarnTestPars* pars, int family, const char* sub);
// The result path of this computer and user on the test share:
// <share>currenttest_<computer>#<user>\<version>\<family base name>	estresults\<sub>\.
void QuarnTest_MakeResultPath(char* buffer, int size, const char* version, const char* sub);
// The result path in lower case, cut after its "	estresults", with the subfolder; computed on
// the first call only. The SubDir form hands out a copy.
const char* QuarnTest_GetDefaultResultsDir(const krlib::QuarnTestPars* pars, const char* sub, const char* version);
const char* QuarnTest_GetDefaultResultsSubDir(const krlib::QuarnTestPars* pars, const char* sub, const char* version);
// Stores the result path as the program's "Results" setting, unless the test parameters give a
// results folder.
void QuarnTest_StoreResultPath(const krlib::QuarnTestPars* pars, const char* version, const char* sub);
void QuarnTest_SetResultsSetting(const krlib::QuarnTestPars* pars, const char* version, const char* sub);
// Forgets the cached default folders (tests).
void QuarnTest_ResetDefaultFolders();
// Stores a folder of the command line without its enclosing double quotes, with a final
// backslash when it names an existing folder; cut to size - 1.
void QuarnTest_SetDir(char* destination, int size, const char* path);

// The unit-testing work folder: the results folder during an automated test run whose
// overwrite mode is not -1, else the process work folder with "unit_testing\"; made when
// missing (then in lower case). A folder that cannot be made is reported outside automated runs
// and handed out as it is.
void QuarnTest_GetUnitTestingDir(const krlib::QuarnTestPars* pars, char* buffer, int size);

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
