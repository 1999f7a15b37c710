// EN 1995-1-1 chapter 6: tapered beams, the effective length of Table 6.1, stability and shape
// factors, bending and tension, contact areas, the effective width for shear by code variant,
// the cross-section checks, compression perpendicular to the grain, combined bending and axial
// force, and compression with buckling.
#include "HouGevallen.h"
#include "HouSuite.h"
#include "plat_krlib.h"

// Runs the chapter 6 tables in three groups: 22 that do not depend on the code variant, then a
// pair picked by KRLIB_GetNormHout, then 13 more for every variant. Variants 2 and 4 thus run 37
// tables and any other variant 35. The result of each group is folded into ok, so one failing
// table makes the suite answer FALSE while the later groups still run. The record is only passed
// through to the tables.
BOOL TEST_EN5P11_6(TestLog* log, void* record) {
    bool ok = HouAlle(log, record, {Gevallen_EN5_P11_Bepaal_6_4_2_frm_6_39_fKm_alfa_trek,
                                    Gevallen_EN5_P11_Bepaal_6_4_2_frm_6_40_fKm_alfa_druk,
                                    Gevallen_EN5_P11_Bepaal_6_4_2_AlphaMax_NEN6760_11_19_1_1,
                                    Gevallen_EN5_P11_Bepaal_6_4_2_frm_6_38, Gevallen_EN5_P11_Bepaal_6_3_3_Tabel_6_1_dLef,
                                    Gevallen_EN5_P11_Bepaal_6_1_6_fKm, Gevallen_EN5_P11_Bepaal_6_3_2_dLambda_z,
                                    Gevallen_EN5_P11_Bepaal_6_3_2_frm_6_22_dLambda_rel_z, Gevallen_EN5_P11_Bepaal_6_3_2_dLambda_y,
                                    Gevallen_EN5_P11_Bepaal_6_3_2_frm_6_21_dLambda_rel_y, Gevallen_EN5_P11_Bepaal_6_3_2_frm_6_29_fBetac,
                                    Gevallen_EN5_P11_Bepaal_6_1_6_frm_6_11_ToetsBuigingDrsn,
                                    Gevallen_EN5_P11_Bepaal_6_2_3_frm_6_17_ToetsAxTrek_g1,
                                    Gevallen_EN5_P11_Bepaal_6_2_3_frm_6_17_ToetsBuigingenAxTrek_g1,
                                    Gevallen_EN5_P11_Bepaal_6_2_3_frm_6_18_ToetsAxTrek_g2,
                                    Gevallen_EN5_P11_Bepaal_6_1_8_frm_6_15_fKshape, Gevallen_EN5_P11_Bepaal_6_3_2_frm_6_25_dKc_y,
                                    Gevallen_EN5_P11_Bepaal_6_3_2_frm_6_26_dKc_z, Gevallen_EN5_P11_Bepaal_6_3_3_frm_6_30_dLambda_rel_m,
                                    Gevallen_EN5_P11_Bepaal_6_3_3_frm_6_34_dKcrit,
                                    Gevallen_EN5_P11_Bepaal_6_3_3_frm_6_31_dSigma_m_crit_Buiging,
                                    Gevallen_EN5_P11_Bepaal_6_1_5_Bepaal_dAef});
    // The effective width for shear: a branch for the Dutch annex and one for the recommended
    // values; any other variant runs no case and gives no warning.
    switch (KRLIB_GetNormHout()) {
        // The call stands left of && on purpose: with ok in front, a failure in the first group
        // would short-circuit and this pair would never run or reach the log.
        case 2:
            ok = HouAlle(log, record, {Gevallen_NA5_P11_NL_6_1_7_h2_kcr_v2,
                                       Gevallen_EN5_P11_Bepaal_6_1_7_frm_6_13a_InvloedBreken_v2}) && ok;
            break;
        // Same two subjects as variant 2, but with tables of their own, so a change in the
        // expected values of one variant leaves the other untouched.
        case 4:
            ok = HouAlle(log, record, {Gevallen_EN5_P11_6_1_7_h2_kcr_v4,
                                       Gevallen_EN5_P11_Bepaal_6_1_7_frm_6_13a_InvloedBreken_v4}) && ok;
            break;
        default: break;
    }
    // Outside the switch, so these tables also run for a variant that has no pair above. If the
    // first group failed, ok is already false: the 13 tables still run, and true && false keeps
    // the suite failed.
    ok = HouAlle(log, record, {Gevallen_EN5_P11_Bepaal_6_1_7_frm_6_13_ToetsAfschuivingDoorsnede,
                               Gevallen_EN5_P11_Bepaal_6_1_2_frm_6_1_ToetsTrekParallelDoorsnede,
                               Gevallen_EN5_P11_Bepaal_6_1_4_frm_6_2_ToetsDrukParallelDoorsnede,
                               Gevallen_EN5_P11_Bepaal_6_1_5_frm_6_3, Gevallen_EN5_P11_Bepaal_6_1_3,
                               Gevallen_EN5_P11_Bepaal_6_1_5_frm_6_4_dSigmac_90_d,
                               Gevallen_EN5_P11_Bepaal_6_1_5_Bepaal_limiet_dKc_90,
                               Gevallen_EN5_P11_Bepaal_6_1_5_Bepaal_ContinuousSupports_dKc_90_Softw,
                               Gevallen_EN5_P11_Bepaal_6_1_5_Bepaal_DiscreteSupports_dKc_90_Softw,
                               Gevallen_EN5_P11_Bepaal_6_2_3_frm_6_18_ToetsBuigingenAxTrek_g2,
                               Gevallen_EN5_P11_Bepaal_6_2_4_frm_6_19_ToetsBuigingenAxDruk_g1,
                               Gevallen_EN5_P11_Bepaal_6_2_4_frm_6_20_ToetsBuigingenAxDruk_g2,
                               Gevallen_EN5_P11_Bepaal_6_3_2_frm_6_23}) && ok;
    // A variant without a pair leaves ok as the first group set it, so a TRUE here does not prove
    // that the effective width was tested.
    return ok ? TRUE : FALSE;
}

// RunSuite_KRHOUT finds the suite by this name as a string in kHouSuites; rename both together.
KR_SUITE_REGISTER(TEST_EN5P11_6, TEST_EN5P11_6);
