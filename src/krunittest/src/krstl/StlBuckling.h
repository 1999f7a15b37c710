// Shared includes of the steel member-buckling, Dutch-annex and plate-buckling suites.
#pragma once

#include "FunctieTestWrappers.h"
#include "StlGuard.h"
#include "SuiteRegister.h"
#include "plat_krlib.h"
