// Stored cases of the resistance of cross-sections, EN 1993-1-1 6.2: the comparison stress of
// formula 6.1, the unity checks and section resistances in tension, compression and bending,
// fastener holes in the tension flange (6.16), shear and the torsion factors of 6.2.7.
#include "FunctieTestWrappers.h"
#include "StlClausules.h"
#include "StlGuard.h"
#include "SuiteRegister.h"

// Each check is called before the && with the earlier result, so all of them run and log even
// after a failure. Only the block for formula 6.16 depends on the steel variant; a skipped block
// counts as TRUE.
BOOL TESTMAIN_EN3P11_62(TestLog* log, STR_STAAL_DLL_INFO*) {
    // First row: 210^2 + 15^2 - 210 * 15 + 3 * 35^2 = 44850; divided by 235 this is 190.8, and by
    // 235^2 it is 0.812. The rows with a negative stress expect the same as their positive twins.
    // A zero strength or zero factor expects 999 for both results.
    bool ok = KrSuite_Rijen(log, Test_EN3_P11_6_2_1_frm_6_1, {
        // rijen frm_6_1
        {210, 15, 35, 235, 1, 190.8, 0.812, 0.001},
        {210, 0, 0, 355, 1.1, 136.7, 0.423, 0.001},
        {-210, 0, 0, 355, 1.1, 136.7, 0.423, 0.001},
        {0, 45, 0, 355, 1.2, 6.845, 0.02314, 0.001},
        {0, -45, 0, 355, 1.2, 6.845, 0.02314, 0.001},
        {0, 0, 35, 355, 1.3, 13.458, 0.0493, 0.001},
        {210, 15, 35, 0, 1.3, 999, 999, 0.001},
        {210, 15, 35, 235, 0, 999, 999, 0.001},
        // einde
    });
    // rijen resistenties
    ok = Test_EN3_P11_6_2_3_frm_6_5(log, 500000, 1000000, 0.5, 0.001) && ok;
    // A zero resistance expects 999 instead of a division by zero.
    ok = Test_EN3_P11_6_2_3_frm_6_5(log, 500000, 0, 999, 0.001) && ok;
    // 20000 * 235 / 1.1 = 4272727; the stored value is rounded and lies within 0.001 of it only as
    // a relative tolerance.
    ok = Test_EN3_P11_6_2_4_DrukCapDrsn123(log, 20000, 235, 1.1, 4272000, 0.001) && ok;
    ok = Test_EN3_P11_6_2_4_DrukCapDrsn4Sp(log, 23500, 100, 1.1, 2136000, 0.001) && ok;
    ok = Test_EN3_P11_6_2_4_DrukCapDrsn4Eff(log, 10000, 235, 1.1, 2136000, 0.001) && ok;
    ok = Test_EN3_P11_6_2_4_frm_6_9(log, 500000, 1000000, 0.5, 0.001) && ok;
    ok = Test_EN3_P11_6_2_4_frm_6_9(log, 500000, 0, 999, 0.001) && ok;
    ok = Test_EN3_P11_6_2_5_frm_6_12(log, 500000000, 1000000000, 0.5, 0.001) && ok;
    ok = Test_EN3_P11_6_2_5_frm_6_12(log, 500000000, 0, 999, 0.001) && ok;
    ok = Test_EN3_P11_6_2_5_frm_6_13(log, 150000, 200, 1.5, 20000000, 0.001) && ok;
    // A zero factor expects a resistance of 0, which the unity checks above in turn answer with
    // 999.
    ok = Test_EN3_P11_6_2_5_frm_6_13(log, 150000, 200, 0, 0, 0.001) && ok;
    ok = Test_EN3_P11_6_2_5_frm_6_14(log, 150000, 200, 1.5, 20000000, 0.001) && ok;
    ok = Test_EN3_P11_6_2_5_frm_6_14(log, 150000, 200, 0, 0, 0.001) && ok;
    ok = Test_EN3_P11_6_2_5_frm_6_15(log, 150000, 200, 1.5, 20000000, 0.001) && ok;
    ok = Test_EN3_P11_6_2_5_frm_6_15(log, 150000, 200, 0, 0, 0.001) && ok;
    // einde
    ok = KRSTL_GUARD(KrStlVorm::D, [&] {
        // First row: 4000 * 235 / 1.1 = 854545 against 0.9 * 3999.196 * 360 / 1.25 = 1036592, a
        // ratio of 0.824. The net area shrinks from row to row, and from the second row on the
        // ratio exceeds 1.
        return KrSuite_Rijen(log, Test_EN3_P11_6_2_5_h4_frm_6_16, {
            // rijen frm_6_16
            {4000, 235, 1.1, 3999.196, 360, 1.25, 0.824, 0.001},
            {4000, 235, 1.1, 3196.16, 360, 1.25, 1.032, 0.001},
            {4000, 235, 1.1, 2392.32, 360, 1.25, 1.379, 0.001},
            {4000, 235, 1.1, 1588.48, 360, 1.25, 2.077, 0.001},
            // einde
        });
    }) && ok;
    // rijen na_garde_1
    ok = Test_EN3_P11_6_2_6_h2_max_schuifsp(log, 235, 135.68, 0.001) && ok;
    // 460 / sqrt(3) = 265.58.
    ok = Test_EN3_P11_6_2_6_h2_max_schuifsp(log, 460, 265.58, 0.001) && ok;
    ok = Test_EN3_P11_IsDwarskrachtToetsing(log, 0, 43266, 0, 1) && ok;
    ok = Test_EN3_P11_IsDwarskrachtToetsing(log, 0, 43267, 0, 1) && ok;
    ok = Test_EN3_P11_IsDwarskrachtToetsing(log, 0, 46523, 0, 1) && ok;
    // The only one of these four calls that expects 0.
    ok = Test_EN3_P11_IsDwarskrachtToetsing(log, 0, 43281, 0, 0) && ok;
    // 0.9 * 1000 * 510 / 1.25 = 367200.
    ok = Test_EN3_P11_6_2_3_h2b_frm_6_7(log, 1000, 510, 1.25, 367200, 44405, 0.001) && ok;
    ok = Test_EN3_P11_6_2_3_TrekCapDrsn(log, 10000, 235, 1.1, 2136400, 0.001) && ok;
    // einde
    ok = KrSuite_Rijen(log, Test_EN3_P11_6_2_7_Bep_Alpha_T, {
        // rijen alpha_t
        {12, 0.5, 1, 0.001},
        {40, 0.5, 1, 0.001},
        {11, 0.5, 1, 0.001},
        {41, 0.5, 1, 0.001},
        {9, 0.5, 1, 0.001},
        {33, 0.5, 1, 0.001},
        {34, 0.5, 1, 0.001},
        {35, 0.5, 1, 0.001},
        {36, 0.5, 1, 0.001},
        {10, 0.5, 1, 0.001},
        {4, 0.69, 0, 0.001},
        {4, 0.71, 0.000699, 0.001},
        {4, 14.9, 0.993, 0.001},
        {4, 15.1, 1, 0.001},
        {6, 0.69, 0, 0.001},
        {6, 0.71, 0.000699, 0.001},
        {6, 14.9, 0.993, 0.001},
        {6, 15.1, 1, 0.001},
        // einde
    }) && ok;
    // rijen na_garde_2
    ok = Test_EN3_P11_6_2_7_Bep_Beta_T(log, 210000, 80000, 110000, 12000000, 6000, 354.6, 0.001) && ok;
    // 4000 * (235 / sqrt(3)) / 1.1 = 493372.
    ok = Test_EN3_P11_6_2_6_h2_frm_6_18(log, 4000, 235, 1.1, 493372, 0.001) && ok;
    // einde
    return ok ? TRUE : FALSE;
}

// The suite table looks the routine up by this name, so renaming it here means changing the table
// as well.
KRSTL_CLAUSULE_REGISTER(TESTMAIN_EN3P11_62);
