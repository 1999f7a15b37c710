// Stored cases of the yield and tensile strength of an EN 10025 grade reduced for the plate
// thickness (EN 1993-1-10 2.3.2), and of the code edition the steel library works to.
#include "FunctieTestWrappers.h"
#include "StlClausules.h"
#include "SuiteRegister.h"

BOOL TESTMAIN_EN3P110_2(TestLog* log, STR_STAAL_DLL_INFO*) {
    return KrSuite_Rijen(log, Test_EN3_P110_2_3_2_h1, {
        // rijen p110
        {10025, 1, 0, 235, 360, 44394, 1, 0.001},
        {10025, 1, 4, 234, 359, 44394, 1, 0.001},
        {10025, 1, 10, 232.5, 357.5, 44394, 1, 0.001},
        {10025, 1, 40, 225, 350, 44394, 1, 0.001},
        {10025, 1, 80, 215, 340, 44394, 1, 0.001},
        {10025, 1, 120, 205, 330, 44394, 1, 0.001},
        {10025, 0, 10, 0, 0, 0, 0, 0.001},
        // einde
    }) ? TRUE : FALSE;
}

// The 2006 editions of the Eurocodes.
BOOL TESTMAIN_STL_Check_EN2006(TestLog* log, STR_STAAL_DLL_INFO*) {
    return Test_KRSTL_Check_EN2006(log, 1) ? TRUE : FALSE;
}

KRSTL_CLAUSULE_REGISTER(TESTMAIN_EN3P110_2);
KRSTL_CLAUSULE_REGISTER(TESTMAIN_STL_Check_EN2006);
