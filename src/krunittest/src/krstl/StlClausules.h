// The steel routines of the EN 1993-1-1 clauses 3, 5 and 6.1-6.2 with their Dutch-annex
// counterparts, EN 1993-1-10 2.3.2 and the code edition: each runs its stored cases through the
// function-test wrappers and answers the AND of the cases that ran (TRUE when none ran).
#pragma once

#include "KRSTL.h"
#include "TestLog.h"

BOOL TESTMAIN_EN3P11_3(TestLog* log, STR_STAAL_DLL_INFO* info);
BOOL TESTMAIN_NA3P11_3(TestLog* log, STR_STAAL_DLL_INFO* info);
BOOL TESTMAIN_EN3P11_5_Frm54(TestLog* log, STR_STAAL_DLL_INFO* info);
BOOL TESTMAIN_EN3P11_5_e0(TestLog* log, STR_STAAL_DLL_INFO* info);
BOOL TESTMAIN_EN3P11_5_Klasse(TestLog* log, STR_STAAL_DLL_INFO* info);
BOOL TESTMAIN_NA3P11_5_NB20(TestLog* log, STR_STAAL_DLL_INFO* info);
BOOL TESTMAIN_NA3P11_61(TestLog* log, STR_STAAL_DLL_INFO* info);
BOOL TESTMAIN_EN3P11_62(TestLog* log, STR_STAAL_DLL_INFO* info);
BOOL TESTMAIN_NA3P11_62(TestLog* log, STR_STAAL_DLL_INFO* info);
BOOL TESTMAIN_NA3P11_63(TestLog* log, STR_STAAL_DLL_INFO* info);
BOOL TESTMAIN_EN3P110_2(TestLog* log, STR_STAAL_DLL_INFO* info);
BOOL TESTMAIN_STL_Check_EN2006(TestLog* log, STR_STAAL_DLL_INFO* info);

// The stored grade table (strengths by grade and thickness) through a wrapper of that shape.
using KrStl_StaalsoortWrapper = bool (*)(TestLog* log, int eNormStaalSpec, int eStaalSoort, float t, float fy, float fu,
                                         int art, bool rcode, double tolerantie);
bool KrStl_Staalsoorten(TestLog* log, KrStl_StaalsoortWrapper wrapper);

// Enters a routine of the form above in the suite register under its own name.
#define KRSTL_CLAUSULE_REGISTER(naam) \
    KR_SUITE_REGISTER(naam, [](TestLog* l, void* r) -> BOOL { return naam(l, static_cast<STR_STAAL_DLL_INFO*>(r)); })
