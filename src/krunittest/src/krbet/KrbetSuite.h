// What the concrete suites share: the code variant of the run, the warning of a variant without a
// branch, and the run of a routine of the register by name.
#pragma once

#include <cstdint>

#include "FunctieTestWrappers.h"
#include "SuiteRegister.h"
#include "TTAssert.h"
#include "TestLog.h"
#include "plat_krlib.h"

// The variant block without a branch for the active code variant.
#define KRBET_ONBEKENDE_NA() TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown Eurocode NA")

// Runs the routine registered under the name with the record; a name that is not registered is
// written to the log as absent and answers true, so that it leaves the result unchanged.
bool KrbetSuite_Draai(TestLog* log, const char* naam, void* record);
