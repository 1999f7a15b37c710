// The tests and results folders of automated test runs, as the test parameters give them.
#pragma once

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
