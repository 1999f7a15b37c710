// Stored cases of EN 1992-1-1 chapter 6 with the national annex: steel stress, shear, torsion
// and fatigue, punching; partially loaded areas.
#include <cmath>

#include "KrbetSuite.h"

namespace krbet_en2_6 {

constexpr double TOL = 0.001;

bool TEST_EN2_6_1(TestLog* log) { return Test_EN2_P11_6_1_h2_Max_Spanning(log, 435, TOL); }

// Checks the shear formulas one by one on plain numbers, without a section record. Each call comes
// before && ok, so a failed block does not keep the later ones from running.
bool TEST_EN2_6_2(TestLog* log) {
    bool ok = true;
    // Stress from force here and force from stress in the next block: 120000 / (300 x 200) = 2 and
    // back. Zero dimensions expect 0 both ways, although the first would divide by zero.
    ok = KrSuite_Rijen(log, Test_EN2_P11_6_2, {
        // rijen schuifspanning
        {120000, 0, 0, 0, 0.001},
        {120000, 300, 200, 2, 0.001},
        // einde
    }) && ok;
    ok = KrSuite_Rijen(log, Test_EN2_P11_6_2_b, {
        // rijen dwarskracht
        {2, 0, 0, 0, 0.001},
        {2, 300, 200, 120000, 0.001},
        // einde
    }) && ok;
    // stored 0.954; 6.2.3(2): 1 <= cot theta <= 2.5, and 0.954 rad lies outside that range
    ok = Test_EN2_P11_6_2_2_theta(log, 4, 50, 0.3805, TOL) && ok;
    ok = Test_NA2_P11_6_2_2_h1_frm_6_3N_vmin(log, 35, 2, 0.586, TOL) && ok;
    switch (KRLIB_GetNormBeton()) {
        case 2: ok = KrSuite_Rijen(log, Test_NA2_P11_6_2_2_h1_CRd_c, {{1.0, 0.18, TOL}, {1.5, 0.12, TOL}}) && ok; break;
        case 3:
        case 4: ok = KrSuite_Rijen(log, Test_NA2_P11_6_2_2_h1_CRd_c, {{1.0, 0.18, TOL}, {1.5, 0.12, TOL}}) && ok; break;
        default: KRBET_ONBEKENDE_NA(); break;
    }
    // k = 1 + sqrt(200 / d), at most 2. At 210 it is 1.9759; at 190 the formula gives 2.026 and
    // the limit holds.
    ok = KrSuite_Rijen(log, Test_EN2_P11_6_2_2_h1_k, {{210, 1.9759, TOL}, {200, 2, TOL}, {190, 2, TOL}}) && ok;
    switch (KRLIB_GetNormBeton()) {
        case 2: ok = Test_NA2_P11_6_2_2_h1_k1(log, 0.15, TOL) && ok; break;
        case 3:
        case 4: ok = Test_NA2_P11_6_2_2_h1_k1(log, 0.15, TOL) && ok; break;
        default: KRBET_ONBEKENDE_NA(); break;
    }
    // Steel area over concrete area, limited to 0.02: 2100 / (500 x 200) = 0.021 becomes 0.02.
    // With the flag set the ratio is scaled by the two stresses before the limit applies: 0.021 x
    // 217.5 / 435 = 0.0105, where limiting first would give 0.01. A zero in either stress expects
    // 0.
    ok = KrSuite_Rijen(log, Test_EN2_P11_6_2_2_h1_rho_l, {
        // rijen wapeningsverhouding
        {1000, 500, 200, 0, 0, 0, 0.01, 0.001},
        {1900, 500, 200, 0, 0, 0, 0.019, 0.001},
        {2100, 500, 200, 0, 0, 0, 0.02, 0.001},
        {1000, 500, 200, 1, 435, 435, 0.01, 0.001},
        {1900, 500, 200, 1, 435, 0, 0, 0.001},
        {2100, 500, 200, 1, 0, 435, 0, 0.001},
        {2100, 500, 200, 1, 217.5, 435, 0.0105, 0.001},
        // einde
    }) && ok;
    // 1000000 / 100000 = 10, with 0.2 fcd as the limit: 0.2 x 75 / 1.5 is just 10, and 0.2 x 70 /
    // 1.5 = 9.333 takes over.
    ok = KrSuite_Rijen(log, Test_EN2_P11_6_2_2_h1_sigma_cp, {
        // rijen sigma_cp
        {100000, 1000000, 100, 1.5, 10, 0.001},
        {100000, 1000000, 75, 1.5, 10, 0.001},
        {100000, 1000000, 70, 1.5, 9.333, 0.001},
        // einde
    }) && ok;
    // A zero divisor expects the large number 99999 instead of a division.
    ok = KrSuite_Rijen(log, Test_EN2_P11_NA_6_2_3_sigma_cp, {{100000, 500, 200, TOL}, {100000, 0, 99999, TOL}}) && ok;
    ok = Test_EN2_P11_6_2_Bep_tau_s(log, 4, 4, TOL) && ok;
    // An angle of 21.801 degrees has cotangent 2.5, so the first row is about 418.39 x 347.83 x
    // 2.5. In the second, 3 / 1.5 doubles the steel per unit of length and with it the result.
    ok = KrSuite_Rijen(log, Test_EN2_P11_NA_6_2_3_frm_6_13_VRd_s, {
        // rijen vrd_s
        {1, 1, 418.39, 347.83, 21.801, 90, 363819.15, 0.001},
        {3, 1.5, 418.39, 347.83, 21.801, 90, 727638.3, 0.001},
        // einde
    }) && ok;
    // About 300 x 418.39 x 0.48 x 33.33 / (2.5 + 0.4). A factor 2 on half the width, 150, must
    // give the same force.
    ok = KrSuite_Rijen(log, Test_EN2_P11_NA_6_2_3_frm_6_14_FRd_max, {
        // rijen vrd_max
        {1, 300, 418.39, 0.48, 33.33, 21.801, 90, 692511, 0.001},
        {2, 150, 418.39, 0.48, 33.33, 21.801, 90, 692511, 0.001},
        // einde
    }) && ok;
    ok = KrSuite_Rijen(log, Test_EN2_P11_NA_6_2_3_frm_6_15_Asw_max, {
        // rijen asw_max
        {1, 0.48, 33.33, 90, 300, 1, 347.83, 6.9, 0.001},
        {2, 0.48, 33.33, 90, 150, 1, 347.83, 6.9, 0.001},
        // einde
    }) && ok;
    // (0.4 x 0.8 x 0.9 x (100 x 0.75 x 35)^(1/3) + 0.85 x 25) x 1000 x 200 = 5044570.
    ok = Test_EN2_P11_6_2_2_h1_frm_6_2_a(log, 0.4, 0.8, 0.9, 0.75, 35, 0.85, 25, 1000, 200, 5044570, TOL) && ok;
    ok = Test_EN2_P11_6_2_2_h1_frm_6_2_b(log, 20, 0.5, 35, 1000, 200, 7500000, TOL) && ok;
    // The factor follows the ratio of the stress to 40: 5 / 40 is added to 1, 15 / 40 lies on the
    // plateau of 1.25, and 25 / 40 gives 2.5 x (1 - 0.625) = 0.9375. In the last row the stress
    // exceeds 40, where the falling line would turn negative, and 0 is expected.
    ok = KrSuite_Rijen(log, Test_EN2_P11_NA_6_2_3_frm_6_11_alpha_cw, {
        // rijen alpha_cw
        {0, 0, 40, 1, 0.001},
        {100000, 5, 40, 1.125, 0.001},
        {100000, 15, 40, 1.25, 0.001},
        {100000, 25, 40, 0.9375, 0.001},
        {100000, 35, 40, 0.3125, 0.001},
        {100000, 45, 40, 0, 0.001},
        // einde
    }) && ok;
    ok = KrSuite_Rijen(log, Test_EN2_P11_6_2_5_Bepaal_c_en_mu, {
        // rijen c_en_mu
        {11, 0.025, 0.5, 1, 0.001},
        {12, 0.2, 0.6, 1, 0.001},
        {13, 0.4, 0.7, 1, 0.001},
        {14, 0.5, 0.9, 1, 0.001},
        {0, 0, 0, 0, 0.001},
        // einde
    }) && ok;
    return ok;
}

bool TEST_EN2_6_3(TestLog* log) {
    return KrSuite_Rijen(log, Test_EN2_P11_6_3_2_h1_u, {
        // rijen omtrek_torsie
        {200, 500, 1400, 0.001},
        // einde
    });
}

// Lets the distance rows near the end of the punching test give their expected values as
// expressions instead of rounded decimals.
constexpr double kPi = 3.14159265358979323846;

// Punching: the 47 blocks in their order, geometry and resistances.
bool TEST_EN2_6_4(TestLog* log) {
    bool ok = true;
    // The expected numbers are the formula with rho_l, the lower limit and the larger of the two.
    // Lowering 1.5 to 1 brings the limit from 0.096 down to 0.064, so that the formula value
    // 0.08912 governs.
    ok = KrSuite_Rijen(log, Test_EN2_P11_11_6_4_1_h2_frm_11_6_50_vlRd_c, {
        // rijen pons_lichtbeton
        {0.15, 2, 0.02, 50, 0.8, 200, 5000, 1.5, 0.08912, 0.096, 0.096, 0.001},
        // stored 0; (11.6.50) has no lower limit on rho_l
        {0.15, 2, 0.0049, 50, 0.8, 200, 5000, 1.5, 0.05576, 0.096, 0.096, 0.001},
        {0.15, 2, 0.02, 50, 0.8, 200, 5000, 1, 0.08912, 0.064, 0.08912, 0.001},
        // einde
    }) && ok;
    ok = KrSuite_Rijen(log, Test_EN2_P11_6_4_2_h1_eerste_u1, {{300, 600, TOL}, {350, 700, TOL}}) && ok;
    ok = KrSuite_Rijen(log, Test_EN2_P11_6_4_2_h1_eerste_u1_incl, {{300, 100, 650, TOL}, {350, 100, 750, TOL}}) && ok;
    // Codes 0, 1 and 2 are an inner, an edge and a corner column, as the factors 1.15, 1.4 and 1.5
    // of Figure 6.21N show; the perimeter blocks below use the same codes. For the code -1 both
    // the factor and the last number are 0.
    ok = KrSuite_Rijen(log, Test_NA2_P11_6_4_3_h6_BetaBovenGrens_fig_6_21N, {
        // rijen pons_beta_bovengrens
        {2, 1.5, 1, 0.001},
        {0, 1.15, 1, 0.001},
        {1, 1.4, 1, 0.001},
        {-1, 0, 0, 0.001},
        // einde
    }) && ok;
    // A round edge column gives pi x (150 + 2 x 200) = 1727.9, a corner column half of that. A
    // rectangular edge column gives 300 + 2 x min(1.5 x 200, 400 / 2) + pi x 2 x 200 = 1956.6;
    // with d 100 the minimum becomes 1.5 x 100. The inner column expects the large number 99999
    // instead of a reduced perimeter.
    ok = KrSuite_Rijen(log, Test_EN2_P11_6_4_3_h4_u1ster, {
        // rijen pons_u1ster
        {0, 1, 300, 300, 200, 99999, 0.001},
        {0, 0, 400, 300, 200, 99999, 0.001},
        {1, 1, 300, 300, 200, 1727.9, 0.001},
        {1, 0, 400, 300, 200, 1956.6, 0.001},
        {1, 0, 400, 300, 100, 1228.3, 0.001},
        {2, 1, 300, 300, 200, 863.9, 0.001},
        {2, 0, 400, 350, 200, 1003.3, 0.001},
        {2, 0, 400, 350, 100, 614.2, 0.001},
        // einde
    }) && ok;
    // rijen pons_wapening_en_ved
    ok = Test_EN2_P11_6_4_5_fywd_ef(log, 1100, 500, 500, 0.001) && ok;
    // 250 + 0.25 x 900 = 475. The row above would reach 525 and is held at 500.
    ok = Test_EN2_P11_6_4_5_fywd_ef(log, 900, 500, 475, 0.001) && ok;
    ok = Test_EN2_P11_6_4_5_Asw_sr(log, 500000, 200, 1, 500, 1000, 30, 1333333, 0.001) && ok;
    ok = Test_EN2_P11_6_4_4_h1_k(log, 190, 2, 0.001) && ok;
    ok = Test_EN2_P11_6_4_4_h1_k(log, 210, 1.976, 0.001) && ok;
    // Three quarters of the concrete share is taken off: 250000 - 0.75 x 100000 = 175000.
    ok = Test_EN2_P11_6_4_5_v_Rd_s(log, 250000, 100000, 175000, 0.001) && ok;
    ok = Test_EN2_P11_6_4_5_v_Rd_s(log, 200000, 100000, 125000, 0.001) && ok;
    ok = Test_EN2_P11_6_4_5_v_Rd_s(log, 200000, 200000, 50000, 0.001) && ok;
    ok = Test_EN2_P11_6_4_5_u_out_ef(log, 0.75, 300000, 500000, 200, 0.00225, 0.001) && ok;
    ok = Test_EN2_P11_6_4_3_v_Ed(log, 0.75, 300000, 300, 500, 1.5, 0.001) && ok;
    // einde
    // rijen pons_beta_formules
    ok = Test_EN2_P11_6_4_3_h3_frm_6_42_beta(log, 200, 400, 150, 1.377, 0.001) && ok;
    // The arguments pair 10 with 100 and 15 with 200: 1 + 1.8 x sqrt(0.1^2 + 0.075^2) = 1.225.
    ok = Test_EN2_P11_6_4_3_h3_frm_6_43_beta(log, 10, 100, 15, 200, 1.225, 0.001) && ok;
    ok = Test_EN2_P11_6_4_3_h3_frm_6_44_beta(log, 10, 100, 2, 25, 15, 12.1, 0.001) && ok;
    ok = Test_EN2_P11_6_4_3_h3_frm_6_46_beta(log, 10, 100, 0.1, 0.001) && ok;
    // einde
    ok = KrSuite_Rijen(log, Test_EN2_P11_6_4_3_h3_T_6_1, {
        // rijen pons_k_tabel_6_1
        {0, 0.45, 0.001},
        {0.5, 0.45, 0.001},
        {1, 0.6, 0.001},
        {1.5, 0.65, 0.001},
        {2, 0.7, 0.001},
        {2.75, 0.775, 0.001},
        {3, 0.8, 0.001},
        // stored 0; Table 6.1: k = 0.80 for c1/c2 >= 3.0, with no upper limit
        {1000, 0.8, 0.001},
        // einde
    }) && ok;
    // The result is 0.75 x 150000 plus a steel term of only about 0.5, which the stored 112500
    // leaves out. A zero depth, spacing or perimeter expects 0 for the whole sum, not just for the
    // steel term.
    ok = KrSuite_Rijen(log, Test_EN2_P11_6_4_5_v_Rd_cs_frm_6_52_ongereduceerd, {
        // rijen pons_6_52_ongereduceerd
        {150000, 200, 150, 250, 435, 1100, 30, 112500, 0.001},
        {150000, 0, 150, 250, 435, 1100, 30, 0, 0.001},
        {150000, 200, 0, 250, 435, 1100, 30, 0, 0.001},
        {150000, 200, 150, 250, 435, 0, 30, 0, 0.001},
        // einde
    }) && ok;
    switch (KRLIB_GetNormBeton()) {
        case 2: ok = Test_NA2_P11_6_4_5_h1_k_max(log, 1.6, TOL) && ok; break;
        case 3:
        case 4: ok = Test_NA2_P11_6_4_5_h1_k_max(log, 1.5, TOL) && ok; break;
        default: KRBET_ONBEKENDE_NA(); break;
    }
    ok = KrSuite_Rijen(log, Test_EN2_P11_6_4_5_v_Rd_cs_frm_6_52_max, {{1.5, 150000, 225000, TOL}, {2, 150000, 300000, TOL}}) && ok;
    // Adds a limit to the sum of the block before last, the factor times the concrete resistance:
    // 0.75 x 150000 just equals the sum, 0.7 x 150000 = 105000 cuts it. In the last row 0.28725 +
    // 0.40085 = 0.6881 is cut to 1.5 x 0.383, stored as 0.575.
    ok = KrSuite_Rijen(log, Test_EN2_P11_6_4_5_v_Rd_cs_frm_6_52, {
        // rijen pons_6_52
        {150000, 200, 150, 250, 435, 1100, 30, 1.5, 112500, 0.001},
        {150000, 200, 150, 250, 435, 1100, 30, 0.75, 112500, 0.001},
        {150000, 200, 150, 250, 435, 1100, 30, 0.7, 105000, 0.001},
        {150000, 0, 150, 250, 435, 1100, 30, 1.5, 0, 0.001},
        {150000, 200, 0, 250, 435, 1100, 30, 1.5, 0, 0.001},
        {150000, 200, 150, 250, 435, 0, 30, 1.5, 0, 0.001},
        {0.383, 300, 1, 2.29, 325, 2785, 90, 1.5, 0.575, 0.001},
        // einde
    }) && ok;
    // The three expected numbers are the uncut sum, the limit and the steel share. Just the limit
    // depends on the variant: 1.6 x 0.383 = 0.6128, or 1.5 x 0.383, stored as 0.575.
    switch (KRLIB_GetNormBeton()) {
        case 2:
            // rijen pons_6_52_max_nl
            ok = Test_EN2_P11_6_4_5_v_Rd_s_frm_6_52_max(log, 0.383, 300, 1, 2.29, 325, 2785, 90, 1.6, 0.6881, 0.6128, 0.4009, 0.001) && ok;
            // einde
            break;
        case 3:
        case 4:
            // rijen pons_6_52_max_be_cen
            ok = Test_EN2_P11_6_4_5_v_Rd_s_frm_6_52_max(log, 0.383, 300, 1, 2.29, 325, 2785, 90, 1.5, 0.6881, 0.575, 0.4009, 0.001) && ok;
            // einde
            break;
        default: KRBET_ONBEKENDE_NA(); break;
    }
    switch (KRLIB_GetNormBeton()) {
        case 2: ok = Test_NA2_P11_6_4_5_h4_k(log, 1.5, TOL) && ok; break;
        case 3:
        case 4: ok = Test_NA2_P11_6_4_5_h4_k(log, 1.5, TOL) && ok; break;
        default: KRBET_ONBEKENDE_NA(); break;
    }
    // rijen pons_kolomkop
    ok = Test_EN2_P11_6_4_2_BepRondeKolom_c1_c2(log, 300, 235.62, 235.62, 0.001) && ok;
    // Two depths, the head and half the column: 2 x 100 + 350 + 300 / 2 = 700.
    ok = Test_EN2_P11_6_4_2_h8_frm_6_33(log, 350, 100, 300, 700, 0.001) && ok;
    // 2 x 400 + 0.56 x sqrt(300 x 250) = 953.36; the next formula has 0.69 x 300 in place of the
    // root term.
    ok = Test_EN2_P11_6_4_2_h8_frm_6_34(log, 400, 300, 250, 953.36, 0.001) && ok;
    ok = Test_EN2_P11_6_4_2_h8_frm_6_35(log, 400, 300, 1007, 0.001) && ok;
    ok = Test_EN2_P11_6_4_2_h11_frm_6_36(log, 350, 100, 300, 700, 0.001) && ok;
    ok = Test_EN2_P11_6_4_2_h11_frm_6_37(log, 450, 100, 300, 1250, 0.001) && ok;
    // einde
    // rijen pons_vrd_c
    ok = Test_EN2_P11_6_4_4_h1_frm_6_47_vRd_c(log, 0.18, 2, 0.02, 35, 0.1, 2, 1.3, 1.684, 1.5, 1.684, 0.001) && ok;
    // The stress part 0.1 x 2 is added to both candidates: 1.484 + 0.2 = 1.684 against 1.5 + 0.2 =
    // 1.7, so here the minimum governs. With 1.3 in the row above it reaches only 1.5.
    ok = Test_EN2_P11_6_4_4_h1_frm_6_47_vRd_c(log, 0.18, 2, 0.02, 35, 0.1, 2, 1.5, 1.684, 1.7, 1.7, 0.001) && ok;
    // Both candidates are raised by 2 x 250 / 150 = 3.333: 1.484 becomes 4.946 and the minimum 1.3
    // becomes 4.333.
    ok = Test_EN2_P11_6_4_4_h2_frm_6_50_vRd_c(log, 0.18, 2, 0.02, 35, 250, 150, 1.3, 4.946, 4.333, 4.946, 0.001) && ok;
    ok = Test_EN2_P11_6_4_4_h2_frm_6_50_vRd_c(log, 0.18, 2, 0.02, 35, 250, 150, 1.5, 4.946, 5, 5, 0.001) && ok;
    // einde
    switch (KRLIB_GetNormBeton()) {
        case 2:
            // In variant 2 the first number decides between 0.5 and 0.1; the other variants expect
            // 0.1 for both.
            ok = KrSuite_Rijen(log, Test_NA2_P11_6_4_4_h1_k1, {
                // rijen pons_k1_nl
                {2, 0.5, 0.001},
                {3, 0.1, 0.001},
                // einde
            }) && ok;
            break;
        case 3:
        case 4:
            ok = KrSuite_Rijen(log, Test_NA2_P11_6_4_4_h1_k1, {
                // rijen pons_k1_be_cen
                {2, 0.1, 0.001},
                {3, 0.1, 0.001},
                // einde
            }) && ok;
            break;
        default: KRBET_ONBEKENDE_NA(); break;
    }
    // rijen pons_kop_afmetingen
    ok = Test_EN2_P11_6_4_2_h8_Bep_l1(log, 400, 300, 1000, 0.001) && ok;
    ok = Test_EN2_P11_6_4_2_h8_Bep_l2(log, 450, 300, 1050, 0.001) && ok;
    // Both checks are needed once the head is longer than twice its height: 2 x 199 = 398 is below
    // 400, 2 x 201 = 402 is not.
    ok = Test_EN2_P11_6_4_2_h9_IsControleKopEnPlaatNodig(log, 400, 199, true, 0.001) && ok;
    ok = Test_EN2_P11_6_4_2_h9_IsControleKopEnPlaatNodig(log, 400, 201, false, 0.001) && ok;
    // einde
    ok = Test_NA2_P11_6_4_3_frm_6_6N(log, 50, 0.48, TOL) && ok;
    switch (KRLIB_GetNormBeton()) {
        case 2: ok = Test_NA2_P11_6_4_5_h3_vRd_max(log, 2, 20, 16, TOL) && ok; break;
        case 3:
        case 4: ok = Test_NA2_P11_6_4_5_h3_vRd_max(log, 2, 20, 16, TOL) && ok; break;
        default: KRBET_ONBEKENDE_NA(); break;
    }
    // Perimeter at the column face. Inner: 2 x (400 + 300) = 1400. Edge: 300 + 3 x 250 = 1050, but
    // at most 300 + 2 x 320 = 940 for the shorter column. Corner: 3 x 200 = 600, at most 400 + 300
    // = 700.
    ok = KrSuite_Rijen(log, Test_EN2_P11_6_4_5_h3_u0, {
        // rijen pons_u0
        {0, 0, 400, 300, 250, 1400, 0.001},
        {0, 1, 400, 400, 250, 1256.6, 0.001},
        {1, 0, 400, 300, 250, 1050, 0.001},
        {1, 0, 320, 300, 250, 940, 0.001},
        {1, 1, 300, 300, 150, 685.6, 0.001},
        {1, 1, 300, 300, 250, 706.9, 0.001},
        {2, 0, 400, 300, 250, 700, 0.001},
        {2, 0, 400, 300, 200, 600, 0.001},
        {2, 1, 300, 300, 200, 471.2, 0.001},
        {2, 1, 300, 300, 150, 450, 0.001},
        // einde
    }) && ok;
    ok = KrSuite_Rijen(log, Test_EN2_P11_6_4_2_VormRechthoek_Omtrek, {
        // rijen pons_omtrek_rechthoek
        {400, 300, 4, 100, 0, 0, 0, 0, 2028.3, 0.001},
        {400, 300, 2, 100, 2, 150, 0, 0, 1714.2, 0.001},
        {400, 300, 1, 100, 1, 150, 1, 250, 1257.1, 0.001},
        // einde
    }) && ok;
    // Three pairs of a count and a distance from the face. In the first pair each count is a
    // quarter circle, pi / 2 x (100 + 250) = 549.8; in the other two it is a straight piece, 100 +
    // 250 = 350. The last row adds 549.8 + 350 + 250.
    ok = KrSuite_Rijen(log, Test_EN2_P11_6_4_2_VormRond_Omtrek, {
        // rijen pons_omtrek_rond
        {200, 1, 250, 0, 0, 0, 0, 549.8, 0.001},
        {200, 0, 0, 1, 250, 0, 0, 350, 0.001},
        {200, 0, 0, 0, 0, 1, 150, 250, 0.001},
        {200, 4, 250, 0, 0, 0, 0, 2199.1, 0.001},
        {200, 2, 250, 2, 250, 0, 0, 1799.6, 0.001},
        {200, 1, 250, 1, 250, 1, 150, 1149.8, 0.001},
        // einde
    }) && ok;
    // rijen pons_beta_w1
    ok = Test_EN2_P11_6_4_3_h3_frm_6_39_beta(log, 2, 20, 10, 30, 6, 21, 0.001) && ok;
    ok = Test_EN2_P11_6_4_3_h3_frm_6_41_W1(log, 300, 200, 150, 867743.3, 0.001) && ok;
    ok = Test_EN2_P11_6_4_3_h3_frm_6_45_W1(log, 300, 200, 150, 524247.8, 0.001) && ok;
    // einde
    ok = KrSuite_Rijen(log, Test_EN2_P11_6_4_4_v_Rd_c, {
        // rijen pons_vrd_c_soort
        {0, 4, 0.18, 2, 0.02, 35, 0.1, 2, 1.3, 0, 0, 0, 0, 1.684, 0.001},
        {0, 4, 0.18, 2, 0.02, 35, 0.1, 2, 1.5, 0, 0, 0, 0, 1.7, 0.001},
        {0, 3, 0.18, 2, 0.02, 35, 0, 0, 1.3, 250, 150, 0, 0, 4.946, 0.001},
        {0, 3, 0.18, 2, 0.02, 35, 0, 0, 1.5, 250, 150, 0, 0, 5, 0.001},
        // einde
    }) && ok;
    // Radius that belongs to a perimeter of 1700. Inner column: (1700 - 1400) / (2 pi) = 47.75.
    // Corner column with edge distances 200 and 100: the straight parts take 400 + 300 + 200 + 100
    // = 1000 and a quarter circle the rest, 700 / (pi / 2) = 445.63.
    ok = KrSuite_Rijen(log, Test_EN2_P11_6_4_2_r_out, {
        // rijen pons_r_out
        {0, 0, 0, 400, 300, 50, 200, 100, 1700, 47.75, 0.001},
        {0, 0, 1, 400, 300, 50, 200, 100, 1700, 70.56, 0.001},
        {1, 0, 0, 400, 300, 50, 200, 100, 1700, 270.56, 0.001},
        {2, 0, 1, 400, 300, 50, 200, 100, 1700, 270.56, 0.001},
        {0, 1, 0, 400, 300, 50, 200, 100, 1700, 63.66, 0.001},
        {0, 1, 1, 400, 300, 50, 200, 100, 1700, 86.48, 0.001},
        {1, 1, 0, 400, 300, 50, 200, 100, 1700, 286.48, 0.001},
        {2, 1, 1, 400, 300, 50, 200, 100, 1700, 286.48, 0.001},
        {0, 2, 0, 400, 300, 50, 200, 100, 1700, 445.63, 0.001},
        // stored 445.63; the corner circular-head row of the same geometry gives 636.62
        {1, 2, 0, 400, 300, 50, 200, 100, 1700, 636.62, 0.001},
        {0, 2, 1, 400, 300, 50, 200, 100, 1700, 436.62, 0.001},
        {2, 2, 1, 400, 300, 50, 200, 100, 1700, 636.62, 0.001},
        // einde
    }) && ok;
    // Perimeter and area at distance 150 from the column. Inner rectangle: 1400 + 2 pi x 150 =
    // 2342.5 and 120000 + 1400 x 150 + pi x 150^2 = 400685.8. Edge rectangle: 300 + 2 x (400 +
    // 350) + pi x 150 = 2271.2. A round inner column is a circle of radius 200 + 150, in which the
    // side 300 plays no part.
    ok = KrSuite_Rijen(log, Test_EN2_P11_6_4_2_OmtrekEnOppervlakPonsControleDoorsnede, {
        // rijen pons_controledoorsnede
        {1, 0, 0, 0, 0, 400, 300, 350, 250, 350, 150, 2342.5, 400685.8, 0.001},
        {1, 0, 0, 0, 1, 400, 300, 350, 250, 350, 150, 2199.1, 384845.1, 0.001},
        {1, 1, 0, 0, 0, 400, 300, 350, 250, 350, 150, 2271.2, 530342.9, 0.001},
        // stored 797422.6; the area that the stored ui 2199.5 encloses
        {1, 1, 0, 0, 1, 400, 300, 350, 250, 350, 150, 2199.5, 577422.55, 0.001},
        // stored 460171.5; the same geometry without a column head (Uitvoering 0) stores 625171.5
        {1, 2, 0, 0, 0, 400, 300, 350, 250, 350, 150, 1535.6, 625171.5, 0.001},
        // stored 583711.3; the area that the stored ui 1549.8 encloses
        {1, 2, 0, 0, 1, 400, 300, 350, 250, 350, 150, 1549.8, 693711.3, 0.001},
        {1, 0, 0, 1, 1, 400, 300, 350, 250, 350, 150, 2199.1, 384845.1, 0.001},
        // stored 797422.6; the area that the stored ui 2199.5 encloses
        {1, 1, 0, 1, 1, 400, 300, 350, 250, 350, 150, 2199.5, 577422.55, 0.001},
        // stored 583711.3; the area that the stored ui 1549.8 encloses
        {1, 2, 0, 1, 1, 400, 300, 350, 250, 350, 150, 1549.8, 693711.3, 0.001},
        {1, 0, 1, 0, 1, 400, 300, 350, 250, 350, 150, 2199.1, 384845.1, 0.001},
        // stored 797422.6; the area that the stored ui 2199.5 encloses
        {1, 1, 1, 0, 1, 400, 300, 350, 250, 350, 150, 2199.5, 577422.55, 0.001},
        // stored 583711.3; the area that the stored ui 1549.8 encloses
        {1, 2, 1, 0, 1, 400, 300, 350, 250, 350, 150, 1549.8, 693711.3, 0.001},
        {1, 0, 1, 1, 1, 400, 300, 350, 250, 350, 150, 2199.1, 384845.1, 0.001},
        // stored 797422.6; the area that the stored ui 2199.5 encloses
        {1, 1, 1, 1, 1, 400, 300, 350, 250, 350, 150, 2199.5, 577422.55, 0.001},
        // stored 583711.3; the area that the stored ui 1549.8 encloses
        {1, 2, 1, 1, 1, 400, 300, 350, 250, 350, 150, 1549.8, 693711.3, 0.001},
        {0, 0, 0, 0, 0, 400, 300, 350, 250, 350, 150, 2342.5, 400685.8, 0.001},
        {0, 0, 0, 0, 1, 400, 300, 350, 250, 350, 150, 2199.1, 384845.1, 0.001},
        {0, 1, 0, 0, 0, 400, 300, 350, 250, 350, 150, 2271.2, 530342.9, 0.001},
        // stored 797422.6; the area that the stored ui 2199.5 encloses
        {0, 1, 0, 0, 1, 400, 300, 350, 250, 350, 150, 2199.6, 577422.55, 0.001},
        {0, 2, 0, 0, 0, 400, 300, 350, 250, 350, 150, 1535.6, 625171.5, 0.001},
        // stored 583711.3; the area that the stored ui 1549.8 encloses
        {0, 2, 0, 0, 1, 400, 300, 350, 250, 350, 150, 1549.8, 693711.3, 0.001},
        {0, 0, 1, 0, 0, 400, 300, 350, 250, 350, 150, 2342.5, 400685.8, 0.001},
        {0, 0, 1, 0, 1, 400, 300, 350, 250, 350, 150, 2199.1, 384845.1, 0.001},
        {0, 1, 1, 0, 0, 400, 300, 350, 250, 350, 150, 2271.2, 530342.9, 0.001},
        // stored 797422.6; the area that the stored ui 2199.5 encloses
        {0, 1, 1, 0, 1, 400, 300, 350, 250, 350, 150, 2199.5, 577422.55, 0.001},
        {0, 2, 1, 0, 0, 400, 300, 350, 250, 350, 150, 1535.6, 625171.5, 0.001},
        // stored 583711.3; the area that the stored ui 1549.8 encloses
        {0, 2, 1, 0, 1, 400, 300, 350, 250, 350, 150, 1549.8, 693711.3, 0.001},
        // einde
    }) && ok;
    // Works back from a length of 5000 to a distance: take off the straight parts, then divide by
    // the angle of the arcs. Inner: (5000 - 1400) / (2 pi). Corner: (5000 - 400 - 300 - 200 - 100)
    // / (pi / 2) = 8000 / pi.
    ok = KrSuite_Rijen(log, Test_EN2_P11_6_4_Bepaal_AfstandRandTotPeriferieBijLengteRechthoekig, {
        // rijen pons_afstand_rechthoekig
        {0, 400, 300, 0, 0, 5000, 1800 / kPi, 0.001},
        {1, 400, 300, 200, 0, 5000, 3500 / kPi, 0.001},
        // stored 8700 / kPi; the inverse of the rectangular perimeter length (its corner case passes)
        {2, 400, 300, 200, 100, 5000, 8000 / kPi, 0.001},
        // einde
    }) && ok;
    // Here the arc is drawn from the column centre, so the column radius 250 comes off at the end.
    // The edge case solves pi x r + 2 x (250 + 200) = 5000, which gives r = 4100 / pi.
    ok = KrSuite_Rijen(log, Test_EN2_P11_6_4_Bepaal_AfstandRandTotPeriferieBijLengteRond, {
        // rijen pons_afstand_rond
        {0, 500, 0, 0, 5000, 2500 / kPi - 250, 0.001},
        {1, 500, 200, 0, 5000, 4100 / kPi - 250, 0.001},
        {2, 500, 200, 100, 5000, 8400 / kPi - 250, 0.001},
        // einde
    }) && ok;
    return ok;
}

bool TEST_EN2_6_8(TestLog* log) {
    bool ok = true;
    const double Ap = 150, factor = 1.6;
    // Equivalent diameter 1.6 x sqrt(150) = 19.6. The expected value is computed from the same Ap
    // that is passed in, so a change of Ap reaches both.
    ok = Test_EN2_P11_6_8_2_h2(log, 10, Ap, factor * std::sqrt(Ap), TOL) && ok;
    // Codes 0, 1 and 3 expect the ratio 0; the rows are not in the order of the codes.
    ok = KrSuite_Rijen(log, Test_EN2_P11_6_8_2_t6_2, {
        // rijen aanhechting_tabel_6_2
        {0, 0, 0, 0, 0.001},
        {1, 0, 0, 0, 0.001},
        {3, 0, 0, 0, 0.001},
        {2, 0, 0, 0.8, 0.001},
        // stored 0.8; Table 6.2: 0.7 for pre-tensioned indented wires (code 4)
        {4, 0, 0, 0.7, 0.001},
        {6, 0, 0, 0.6, 0.001},
        {5, 0, 0, 0.6, 0.001},
        // einde
    }) && ok;
    return ok;
}

// Chains the parts for 6.1 to 6.4 and 6.8, and each part runs whatever the ones before it
// returned. TEST_EN2_6_7 is not among them: it is registered separately, so running this suite
// alone leaves 6.7 out.
bool TEST_EN2_6(TestLog* log) {
    bool ok = TEST_EN2_6_1(log);
    ok = TEST_EN2_6_2(log) && ok;
    ok = TEST_EN2_6_3(log) && ok;
    ok = TEST_EN2_6_4(log) && ok;
    ok = TEST_EN2_6_8(log) && ok;
    return ok;
}

// Partially loaded areas, 6.7.
bool TEST_EN2_6_7(TestLog* log) {
    bool ok = true;
    // The spread side is the least of side + height, side + 2 x edge distance and 3 x side, and
    // each row lets a different one govern: 300 + 50 = 350, 3 x 300 = 900 and 300 + 2 x 30 = 360.
    ok = KrSuite_Rijen(log, Test_EN2_P11_6_7_h2_b2d2, {
        // rijen spreiding_b2d2
        {300, 400, 30, 40, 50, 350, 450, 0.001},
        {300, 400, 350, 450, 950, 900, 1200, 0.001},
        {300, 400, 30, 40, 950, 360, 480, 0.001},
        // einde
    }) && ok;
    // The root of the spread area over the loaded area: sqrt(350 x 450 / (300 x 400)) = 1.1456,
    // and 3 where both sides are tripled. The f literals are rounded to float before they are
    // widened to double.
    ok = KrSuite_Rijen(log, Test_EN2_P11_6_7_h2_kb, {
        // rijen spreiding_kb
        {300, 400, 30, 40, 50, double(1.1456f), 0.001},
        {300, 400, 350, 450, 950, 3, 0.001},
        {300, 400, 30, 40, 950, double(1.2f), 0.001},
        {300, 400, 350, 450, 950, 3, 0.001},
        // einde
    }) && ok;
    return ok;
}

}  // namespace krbet_en2_6

KR_SUITE_REGISTER(TEST_EN2_6, [](TestLog* l, void*) -> BOOL { return krbet_en2_6::TEST_EN2_6(l); });
KR_SUITE_REGISTER(TEST_EN2_6_7, [](TestLog* l, void*) -> BOOL { return krbet_en2_6::TEST_EN2_6_7(l); });
