// Stored cases of the steel material clauses: the constants of EN 1993-1-1 3.2.6, the nominal
// strengths by grade and thickness of 3.2.1 and the reduction factors beta2 and beta3 of
// EN 1993-1-8 Table 3.8 for angles connected by one leg.
#include "FunctieTestWrappers.h"
#include "StlClausules.h"
#include "StlGuard.h"
#include "SuiteRegister.h"

// The grade table of the Eurocode function and of its Dutch-annex counterpart: product standard,
// grade, thickness; expected fy, fu, article and return code.
bool KrStl_Staalsoorten(TestLog* log, KrStl_StaalsoortWrapper wrapper) {
    return KrSuite_Rijen(log, wrapper, {
        // rijen staalsoorten
        {10025, 0, 20, 0, 0, 0, 0, 0.001},
        {10025, 1, -20, 0, 0, 0, 0, 0.001},
        {10025, 1, 20, 235, 360, 43211, 1, 0.001},
        {10025, 1, 60, 215, 360, 43211, 1, 0.001},
        {10025, 1, 80, 215, 360, 43211, 1, 0.001},
        {10025, 1, 81, 215, 360, 44397, 1, 0.001},
        {10025, 1, 90, 215, 360, 44397, 1, 0.001},
        {10025, 1, 140, 195, 350, 44397, 1, 0.001},
        {10025, 1, 190, 185, 340, 44397, 1, 0.001},
        {10025, 1, 240, 175, 340, 44397, 1, 0.001},
        {10025, 2, 10, 275, 430, 43211, 1, 0.001},
        {10025, 3, 50, 335, 470, 43211, 1, 0.001},
        {10113, 4, 30, 420, 520, 43211, 1, 0.001},
        {10113, 5, 70, 430, 540, 43211, 1, 0.001},
        {10113, 41, 70, 0, 0, 0, 0, 0.001},
        // einde
    });
}

BOOL TESTMAIN_EN3P11_3(TestLog* log, STR_STAAL_DLL_INFO*) {
    bool ok = true;
    // rijen constanten
    ok = Test_EN3_P11_3_2_6_h1_SoortMassa(log, 7850, 0.001) && ok;
    ok = Test_EN3_P11_3_2_6_h1_PoissonVerh(log, 0.3, 0.001) && ok;
    ok = Test_EN3_P11_3_2_6_h1_Ed(log, 210000, 0.001) && ok;
    ok = Test_EN3_P11_3_2_6_h1_Gmod(log, 210000, 0.3, 80769, 0.001) && ok;
    ok = Test_EN3_P11_3_2_6_h1(log, 210000, 80769, 0.3, 1.2e-05, 7850, 0.001) && ok;
    // einde
    ok = KRSTL_GUARD(KrStlVorm::A, [&] {
        return KrStl_Staalsoorten(log, Test_EN3_P11_3_2_1_h1);
    }) && ok;
    ok = KrSuite_Rijen(log, Test_EN3_P11_3_10_3_h2_Tabel_3_8_Beta2, {
        // rijen beta2
        {49, 20, 0.4, 0.001},
        {55, 20, 0.43, 0.001},
        {75, 20, 0.55, 0.001},
        {95, 20, 0.67, 0.001},
        {101, 20, 0.7, 0.001},
        // einde
    }) && ok;
    ok = KrSuite_Rijen(log, Test_EN3_P11_3_10_3_h2_Tabel_3_8_Beta3, {
        // rijen beta3
        {24, 10, 0.5, 0.001},
        {30, 10, 0.54, 0.001},
        {40, 10, 0.62, 0.001},
        {55, 10, 0.7, 0.001},
        // einde
    }) && ok;
    return ok ? TRUE : FALSE;
}

KRSTL_CLAUSULE_REGISTER(TESTMAIN_EN3P11_3);
