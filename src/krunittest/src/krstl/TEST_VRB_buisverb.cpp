// Stored cases of the connection code's welded hollow-section joints: the joint's partial factor,
// the chord-stress functions of square, rectangular and circular chords, the limits of wall
// thickness, gap, overlap, angle and class, the overlap rule, the chord eccentricity limits and
// the gap function of circular chords.
#include "FunctieTestWrappers.h"
#include "StlGuard.h"
#include "SuiteRegister.h"

namespace krstl_buisverb {

constexpr double TOL = 0.001;

bool TESTMAIN_VRB_buisverb(TestLog* log) {
    bool ok = true;
    ok = KRSTL_GUARD(KrStlVorm::E, [&] { return Test_KRVRB_BepGammaModelBuisverbinding(log, 1, TOL); }) && ok;
    // Every variant but 1, without a warning.
    if (KRLIB_GetNormStaal() != 1)
        ok = KrSuite_Rijen(log, Test_KRVRB_SHS_Bep_fN, {
            // rijen shs_fn
            {-2, 0.6, 1, 0.001},
            {-1, 0.6, 1, 0.001},
            {0, 0.6, 1, 0.001},
            {1, 0.6, 0.633, 0.001},
            {2, 0.6, 0.000001, 0.001},
            {-2, 1.2, 1, 0.001},
            {-1, 1.2, 1, 0.001},
            {0, 1.2, 1, 0.001},
            {1, 1.2, 0.967, 0.001},
            {2, 1.2, 0.633, 0.001},
            // einde
        }) && ok;
    ok = Test_KRVRB_BuisVerb_Bep_MaxDrsnKlasse(log, 2) && ok;
    ok = KrSuite_Rijen(log, Test_KRVRB_BuisVerb_VoldoetOverlapping, {{10, 355, 7.5, 275, 0, 44381}, {10, 355, 8, 275, 1, 44381}}) && ok;
    ok = Test_KRVRB_BuisVerb_Bep_MinGap(log, 5, 10, 15, TOL) && ok;
    ok = Test_KRVRB_BuisVerb_Bep_MinOvlPerc(log, 25, TOL) && ok;
    ok = KrSuite_Rijen(log, Test_KRVRB_RHS_Bep_fN, {
        // rijen rhs_fn
        {0.8, 0.9, 0.944, 0.001},
        {0.1, 0.2, 1, 0.001},
        {0.1, 0.9, 1, 0.001},
        {-0.1, 0.2, 1, 0.001},
        {-0.1, 0.9, 1, 0.001},
        // einde
    }) && ok;
    ok = Test_KRVRB_BuisVerb_Bep_tmax(log, 25, TOL) && ok;
    ok = Test_KRVRB_BuisVerb_Bep_tmin(log, 2.5f, TOL) && ok;
    ok = KrSuite_Rijen(log, Test_KRVRB_CHS_Bep_fNr, {
        // rijen chs_fnr
        {0.01, 0.997, 0.001},
        {0.3, 0.883, 0.001},
        {0.9, 0.487, 0.001},
        {-0.1, 1, 0.001},
        {-0.9, 1, 0.001},
        // einde
    }) && ok;
    ok = KrSuite_Rijen(log, Test_KRVRB_BuisVerb_GrensExcRandstaaf, {{100, 1, -55, 25, TOL}, {200, 2, -110, 50, TOL}}) && ok;
    ok = KrSuite_Rijen(log, Test_KRVRB_CHS_Bep_fn_gamma_gr, {{7.5, 50, 10, 1.592, TOL}, {25, 80, 16, 2.419, TOL}}) && ok;
    ok = Test_KRVRB_BuisVerb_Bep_n_of_np(log, -200, 235, 1.1f, 0.774f, TOL) && ok;
    ok = Test_KRVRB_BuisVerb_Bep_MinHoek(log, 30, TOL) && ok;
    return ok;
}

}  // namespace krstl_buisverb

KR_SUITE_REGISTER(TESTMAIN_VRB_buisverb, [](TestLog* log, void*) -> BOOL {
    return krstl_buisverb::TESTMAIN_VRB_buisverb(log) ? TRUE : FALSE;
});
