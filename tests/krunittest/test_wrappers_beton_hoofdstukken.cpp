// The concrete wrappers of EN 1992-1-1 chapters 2 to 12 and its annexes that the other tables
// leave, each run with one stored case of the concrete library's self-test (Dutch code variant 2,
// which the fixture sets), checked by hand where the case's comment gives the formula, and once
// with a wrong expected value.
#include <cmath>

#include "wrapper_gevallen.h"

namespace {

using krwrap::Geval;
using krwrap::W;
constexpr double TOL = 0.001;

class BetonHoofdstukWrappers : public krwrap::WrapperTabel {};

TEST_F(BetonHoofdstukWrappers, MaterialsAndDurability) {
    Draai({
        // 2.3.4.2(2): a reduced pile diameter of 600 is 0.95 d = 570.
        {"EN2_P11_2_3_4_2_BepaalRekenkundigeDiameter",
         [](TestLog* l, bool f) { return Test_EN2_P11_2_3_4_2_BepaalRekenkundigeDiameter(l, TRUE, 600.0, W(f, 570.0), TOL); }},
        // 3.1.3: Poisson's ratio 0.2 for uncracked concrete.
        {"EN2_P11_3_1_1_Poisson", [](TestLog* l, bool f) { return Test_EN2_P11_3_1_1_Poisson(l, 0, W(f, 0.2), TOL); }},
        // Table 3.1 up to C50/60: eps_c3 = 1.75 per mille, eps_cu3 = 3.5 per mille.
        {"EN2_P11_3_1_1_eps_c23", [](TestLog* l, bool f) { return Test_EN2_P11_3_1_1_eps_c23(l, 30.0, 2, W(f, 0.00175), TOL); }},
        {"EN2_P11_3_1_1_eps_cu23", [](TestLog* l, bool f) { return Test_EN2_P11_3_1_1_eps_cu23(l, 30.0, 2, W(f, 0.0035), TOL); }},
        {"EN2_P11_3_1_2_Rho_Sterkte", [](TestLog* l, bool f) { return Test_EN2_P11_3_1_2_Rho_Sterkte(l, 2, W(f, 2400.0), TOL); }},
        // 3.1.2(6): s = 0.38 for cement class S.
        {"EN2_P11_3_1_2_h9_Bepaal_s", [](TestLog* l, bool f) { return Test_EN2_P11_3_1_2_h9_Bepaal_s(l, 1, W(f, 0.38), TOL); }},
        // 3.2.7(2) and 3.3.6(7): eps_ud = 0.9 eps_uk.
        {"EN2_P11_3_2_7_Bepaal_eps_sud",
         [](TestLog* l, bool f) { return Test_EN2_P11_3_2_7_Bepaal_eps_sud(l, 0.1, W(f, 0.09), TOL); }},
        {"EN2_P11_3_3_6_Bepaal_eps_sud",
         [](TestLog* l, bool f) { return Test_EN2_P11_3_3_6_Bepaal_eps_sud(l, 0.1, W(f, 0.09), TOL); }},
        // (3.28), class 1, rho1000 8, mu 0.75, 500 h: 750 x 5.39 x 8 e^(6.7 mu) 0.5^0.1875 1e-5 = 43.21.
        {"EN2_P11_3_3_2", [](TestLog* l, bool f) { return Test_EN2_P11_3_3_2(l, 1000.0, 1, 750.0, 500.0, W(f, 43.214), TOL); }},
        // An old environment class 1 is exposure class XC1.
        {"EN2_P11_4_2_h3_milieu_oud2nieuw",
         [](TestLog* l, bool f) { return Test_EN2_P11_4_2_h3_milieu_oud2nieuw(l, 1, W(f, 1001)); }},
        {"EN2_P11_4_4_1_2_h9_min_sterkte",
         [](TestLog* l, bool f) { return Test_EN2_P11_4_4_1_2_h9_min_sterkte(l, W(f, 25.0), TOL); }},
        // Table 4.5N, structural class S1, XC1: 15 mm.
        {"EN2_P11_4_4_1_2_table_4_5_N",
         [](TestLog* l, bool f) { return Test_EN2_P11_4_4_1_2_table_4_5_N(l, 1, 1001, W(f, 15.0), TOL); }},
        {"EN2_P11_4_4_1_h4_2_Min", [](TestLog* l, bool f) { return Test_EN2_P11_4_4_1_h4_2_Min(l, W(f, 10.0), TOL); }},
    });
}

TEST_F(BetonHoofdstukWrappers, SlendernessAndPrestress) {
    Draai({
        // 5.3.1(3): h 300 over a span of 899 < 3 h is a deep member.
        {"EN2_P11_5_3_1_h3_Is_Gedrongen",
         [](TestLog* l, bool f) { return Test_EN2_P11_5_3_1_h3_Is_Gedrongen(l, 300.0, 899.0, W(f, 1), TOL); }},
        // 5.8.2(6): the second-order increase beta / (NB / NEd - 1) = 0.99 / 10 = 0.099 stays below 10 %: ignored.
        {"EN2_P11_5_8_2_h6", [](TestLog* l, bool f) { return Test_EN2_P11_5_8_2_h6(l, 1.1e7, 1.0e6, 0.99, W(f, true), TOL); }},
        // (5.28): M0Ed (1 + beta / (NB / NEd - 1)) = 35.57 (1 + 0.874 / 8.517) = 39.22.
        {"EN2_P11_5_8_7_3_frm_5_28",
         [](TestLog* l, bool f) { return Test_EN2_P11_5_8_7_3_frm_5_28(l, 35.57, 0.874, 3043.0, 319.75, W(f, 39.22), TOL); }},
        // (5.32), e02 the end of larger magnitude: 0.6 x 20 + 0.4 x 10 = 16 (the stored 14 takes the smaller end as e02).
        {"EN2_P11_5_8_8_2_h2", [](TestLog* l, bool f) { return Test_EN2_P11_5_8_8_2_h2(l, 20.0, 10.0, W(f, 16.0), TOL); }},
        {"EN2_P11_5_8_8_2_h4_c", [](TestLog* l, bool f) { return Test_EN2_P11_5_8_8_2_h4_c(l, W(f, 10.0), 8.0, 12.0, TOL); }},
        // 5.8.9(4), rectangular section: a from 1.0 at NEd / NRd 0.1 to 1.5 at 0.7: 1 + 0.5 x 0.1 / 0.6 = 1.0833.
        {"EN2_P11_5_8_9_h4_factor_a",
         [](TestLog* l, bool f) { return Test_EN2_P11_5_8_9_h4_factor_a(l, 0, 40000.0, 200000.0, W(f, 1.0833), TOL); }},
        // 5.10.3(2): sigma_pm0 = min(0.75 fpk, 0.85 fp0,1k) = min(750, 765) = 750.
        {"EN2_P11_5_10_3_h2_sigma_pm0_toegestaan",
         [](TestLog* l, bool f) { return Test_EN2_P11_5_10_3_h2_sigma_pm0_toegestaan(l, 1000.0, 900.0, W(f, 750.0), TOL); }},
        {"EN2_P11_5_10_3_h2_Pm0_toegestaan",
         [](TestLog* l, bool f) { return Test_EN2_P11_5_10_3_h2_Pm0_toegestaan(l, 1000.0, 900.0, 1000.0, W(f, 750000.0), TOL); }},
        // (5.46): (39 + 12 + 6.842 x 0.4 x 4) / (1 + 6.842 x 0.003 x 2.2019 x 1.32) = 61.947 / 1.0597 = 58.46.
        {"EN2_P11_5_10_6",
         [](TestLog* l, bool f) {
             return Test_EN2_P11_5_10_6(l, 0.0002, 195000.0, 15.0, 28500.0, 0.4, 4.0, 150.0, 50000.0, 6.5e8, 125.0, W(f, 58.46),
                                        TOL);
         }},
        {"EN2_P11_5_10_8_h2", [](TestLog* l, bool f) { return Test_EN2_P11_5_10_8_h2(l, W(f, 50.0), TOL); }},
        // 5.10.8(3): 1.2 x 1.3 = 1.56.
        {"EN2_P11_5_10_8_h3", [](TestLog* l, bool f) { return Test_EN2_P11_5_10_8_h3(l, 1.2, 1.3, W(f, 1.56), TOL); }},
        {"EN2_P11_5_10_8_h3_Opm", [](TestLog* l, bool f) { return Test_EN2_P11_5_10_8_h3_Opm(l, TRUE, W(f, 1.0), 1.0, TOL); }},
    });
}

TEST_F(BetonHoofdstukWrappers, LightweightAndPlainConcrete) {
    Draai({
        // 11.3.2: Ecm (rho / 2200)^2 = 32837 x 1.1410 = 37467 for C30 at 2350 kg/m3.
        {"EN2_P11_11_3_1_Elcm",
         [](TestLog* l, bool f) { return Test_EN2_P11_11_3_1_Elcm(l, 30.0, 2350.0, 0, W(f, 37467.0), TOL); }},
        // 11.3.3: eta1 = 0.4 + 0.6 x 2000 / 2200 = 0.94545 times fctk,0.05 1.3334, fctk,0.95 2.4763, fctm 1.9049.
        {"EN2_P11_11_3_1_flctk05",
         [](TestLog* l, bool f) { return Test_EN2_P11_11_3_1_flctk05(l, 16.0, 2000.0, 0, W(f, 1.2607), TOL); }},
        {"EN2_P11_11_3_1_flctk95",
         [](TestLog* l, bool f) { return Test_EN2_P11_11_3_1_flctk95(l, 16.0, 2000.0, 0, W(f, 2.341), TOL); }},
        {"EN2_P11_11_3_1_flctm",
         [](TestLog* l, bool f) { return Test_EN2_P11_11_3_1_flctm(l, 16.0, 2000.0, 0, W(f, 1.801), TOL); }},
        // (11.6.47): 0.18 x 2 x (100 x 0.02 x 35)^(1/3) + 0.1 x 2 = 1.684; minimum 1.3 + 0.2 = 1.5.
        {"EN2_P11_11_6_4_1_h1_frm_11_6_47_vlRd_c",
         [](TestLog* l, bool f) {
             return Test_EN2_P11_11_6_4_1_h1_frm_11_6_47_vlRd_c(l, 0.18, 2.0, 0.02, 35.0, 1.0, 0.1, 2.0, 1.3, W(f, 1.684), 1.5,
                                                                1.684, TOL);
         }},
        // (11.6.50): 0.15 x 0.8 x 2 x (100 x 0.02 x 50)^(1/3) x 2 x 200 / 5000 = 0.08912; 0.8 x 1.5 x 0.08 = 0.096.
        {"EN2_P11_11_6_4_1_h2_frm_11_6_50_vlRd_c",
         [](TestLog* l, bool f) {
             return Test_EN2_P11_11_6_4_1_h2_frm_11_6_50_vlRd_c(l, 0.15, 2.0, 0.02, 50.0, 0.8, 200.0, 5000.0, 1.5, W(f, 0.08912),
                                                                0.096, 0.096, TOL);
         }},
        {"EN2_P11_12_3_h1", [](TestLog* l, bool f) { return Test_EN2_P11_12_3_h1(l, W(f, 0.8), 0.8, TOL); }},
        // (12.1): f_ctd,pl = 0.8 x 1.1 / 1.15 = 0.765.
        {"EN2_P11_12_3_h2", [](TestLog* l, bool f) { return Test_EN2_P11_12_3_h2(l, 1.1, 1.15, W(f, 0.765), TOL); }},
        // Table 12.1, three edges: 1 / (1 + (250 / 360)^2) = 0.6746.
        {"EN2_P11_12_6_5_1_h1_Table_12_1",
         [](TestLog* l, bool f) { return Test_EN2_P11_12_6_5_1_h1_Table_12_1(l, 3, 120.0, 250.0, W(f, 0.6746), TOL); }},
        // A wall held on one edge: l0 = 2 l_w = 550, slenderness 550 / 1.1 = 500.
        {"EN2_P11_12_6_5_h1",
         [](TestLog* l, bool f) { return Test_EN2_P11_12_6_5_h1(l, 1, 1000.0, 275.0, 1.1, 0.0, W(f, 550.0), 500.0, TOL); }},
        // 0.85 for a wall cast in place whose supports take the edge moments.
        {"EN2_P11_12_6_5_h4", [](TestLog* l, bool f) { return Test_EN2_P11_12_6_5_h4(l, 0, TRUE, W(f, 0.85), TOL); }},
        {"EN2_P11_12_6_5_h5", [](TestLog* l, bool f) { return Test_EN2_P11_12_6_5_h5(l, 0, 17.5, W(f, 86.0), 1, TOL); }},
        {"EN2_P11_12_9_1_h1", [](TestLog* l, bool f) { return Test_EN2_P11_12_9_1_h1(l, 0, W(f, 120.0), TOL); }},
    });
}

TEST_F(BetonHoofdstukWrappers, ShearAndInterfaces) {
    Draai({
        // rho_l = Asl / (bw d) = 1000 / (500 x 200) = 0.01.
        {"EN2_P11_6_2_2_h1_rho_l",
         [](TestLog* l, bool f) {
             return Test_EN2_P11_6_2_2_h1_rho_l(l, 1000.0, 500.0, 200.0, FALSE, 0.0, 0.0, W(f, 0.01), TOL);
         }},
        // sigma_cp = NEd / Ac = 10 limited to 0.2 fcd = 0.2 x 70 / 1.5 = 9.333.
        {"EN2_P11_6_2_2_h1_sigma_cp",
         [](TestLog* l, bool f) { return Test_EN2_P11_6_2_2_h1_sigma_cp(l, 100000.0, 1000000.0, 70.0, 1.5, W(f, 9.333), TOL); }},
        // 6.2.3(2): nu1 fcd / 2.9 = 16 / 2.9 >= 4, so cot theta = 2.5, theta = atan 0.4 rad (the stored 0.954 lies
        // outside 1 <= cot theta <= 2.5).
        {"EN2_P11_6_2_2_theta",
         [](TestLog* l, bool f) { return Test_EN2_P11_6_2_2_theta(l, 4.0, 50.0, W(f, std::atan(0.4)), TOL); }},
        // 6.2.5(2), a rough interface: c = 0.4, mu = 0.7.
        {"EN2_P11_6_2_5_Bepaal_c_en_mu",
         [](TestLog* l, bool f) { return Test_EN2_P11_6_2_5_Bepaal_c_en_mu(l, 13, W(f, 0.4), 0.7, 1, TOL); }},
        {"EN2_P11_6_2_Bep_tau_s", [](TestLog* l, bool f) { return Test_EN2_P11_6_2_Bep_tau_s(l, 4.0, W(f, 4.0), TOL); }},
        // 6.7(2): Ac1 350 x 450 over Ac0 300 x 400: kb = sqrt(1.3125) = 1.1456.
        {"EN2_P11_6_7_h2_b2d2",
         [](TestLog* l, bool f) { return Test_EN2_P11_6_7_h2_b2d2(l, 300.0, 400.0, 30.0, 40.0, 50.0, W(f, 350.0), 450.0, TOL); }},
        {"EN2_P11_6_7_h2_kb",
         [](TestLog* l, bool f) { return Test_EN2_P11_6_7_h2_kb(l, 300.0, 400.0, 30.0, 40.0, 50.0, W(f, 1.1456), TOL); }},
        // Table 6.2: the bond-strength ratio 0.8 for kind 2.
        {"EN2_P11_6_8_2_t6_2", [](TestLog* l, bool f) { return Test_EN2_P11_6_8_2_t6_2(l, 2, FALSE, 0.0, W(f, 0.8), TOL); }},
    });
}

TEST_F(BetonHoofdstukWrappers, PunchingPerimeters) {
    Draai({
        // Interior column 400 x 300, perimeter at 150: 2 (400 + 300) + 2 pi 150 = 2342.5;
        // area 400 x 300 + 2 (400 + 300) 150 + pi 150^2 = 400686.
        {"EN2_P11_6_4_2_OmtrekEnOppervlakPonsControleDoorsnede",
         [](TestLog* l, bool f) {
             return Test_EN2_P11_6_4_2_OmtrekEnOppervlakPonsControleDoorsnede(l, 1, 0, 0, 0, 0, 400.0, 300.0, 350.0, 250.0, 350.0,
                                                                              150.0, W(f, 2342.5), 400685.8, TOL);
         }},
        // 2 (400 + 300) + 4 quarter circles of 100: 1400 + 628.3 = 2028.3.
        {"EN2_P11_6_4_2_VormRechthoek_Omtrek",
         [](TestLog* l, bool f) {
             return Test_EN2_P11_6_4_2_VormRechthoek_Omtrek(l, 400.0, 300.0, 4, 100.0, 0, 0.0, 0, 0.0, W(f, 2028.3), TOL);
         }},
        // pi (200 + 2 x 250) = 2199.1.
        {"EN2_P11_6_4_2_VormRond_Omtrek",
         [](TestLog* l, bool f) {
             return Test_EN2_P11_6_4_2_VormRond_Omtrek(l, 200.0, 4, 250.0, 0, 0.0, 0, 0.0, W(f, 2199.1), TOL);
         }},
        // (6.37): 2 (d + h_H) + 0.5 c = 2 x 550 + 150 = 1250.
        {"EN2_P11_6_4_2_h11_frm_6_37",
         [](TestLog* l, bool f) { return Test_EN2_P11_6_4_2_h11_frm_6_37(l, 450.0, 100.0, 300.0, W(f, 1250.0), TOL); }},
        // 2 d + c / 2 = 600 + 50.
        {"EN2_P11_6_4_2_h1_eerste_u1_incl",
         [](TestLog* l, bool f) { return Test_EN2_P11_6_4_2_h1_eerste_u1_incl(l, 300.0, 100.0, W(f, 650.0), TOL); }},
        // l2 = c2 + 2 l_H2 = 450 + 600.
        {"EN2_P11_6_4_2_h8_Bep_l2",
         [](TestLog* l, bool f) { return Test_EN2_P11_6_4_2_h8_Bep_l2(l, 450.0, 300.0, W(f, 1050.0), TOL); }},
        // (6.34): 2 d + 0.56 sqrt(l1 l2) = 800 + 0.56 x 273.86 = 953.36.
        {"EN2_P11_6_4_2_h8_frm_6_34",
         [](TestLog* l, bool f) { return Test_EN2_P11_6_4_2_h8_frm_6_34(l, 400.0, 300.0, 250.0, W(f, 953.36), TOL); }},
        // 6.4.2(9): l_H 400 > 2 h_H = 398: sections in the head and in the slab.
        {"EN2_P11_6_4_2_h9_IsControleKopEnPlaatNodig",
         [](TestLog* l, bool f) { return Test_EN2_P11_6_4_2_h9_IsControleKopEnPlaatNodig(l, 400.0, 199.0, W(f, true), TOL); }},
        // (u_out - 2 (c1 + c2)) / (2 pi) = (1700 - 1400) / (2 pi) = 47.75.
        {"EN2_P11_6_4_2_r_out",
         [](TestLog* l, bool f) {
             return Test_EN2_P11_6_4_2_r_out(l, 0, 0, 0, 400.0, 300.0, 50.0, 200.0, 100.0, 1700.0, W(f, 47.75), TOL);
         }},
        // Edge column: u1* = c2 + 2 min(0.5 c1, 1.5 d) + 2 pi d = 300 + 400 + 1256.6 = 1956.6.
        {"EN2_P11_6_4_3_h4_u1ster",
         [](TestLog* l, bool f) { return Test_EN2_P11_6_4_3_h4_u1ster(l, 1, 0, 400.0, 300.0, 200.0, W(f, 1956.6), TOL); }},
        // Interior rectangular column: u0 = 2 (400 + 300).
        {"EN2_P11_6_4_5_h3_u0",
         [](TestLog* l, bool f) { return Test_EN2_P11_6_4_5_h3_u0(l, 0, 0, 400.0, 300.0, 250.0, W(f, 1400.0), TOL); }},
        // 5000 = 1400 + 2 pi r: r = 1800 / pi.
        {"EN2_P11_6_4_Bepaal_AfstandRandTotPeriferieBijLengteRechthoekig",
         [](TestLog* l, bool f) {
             return Test_EN2_P11_6_4_Bepaal_AfstandRandTotPeriferieBijLengteRechthoekig(l, 0, 400.0, 300.0, 0.0, 0.0, 5000.0,
                                                                                        W(f, 1800.0 / M_PI), TOL);
         }},
        // 5000 = pi (500 + 2 r): r = 2500 / pi - 250.
        {"EN2_P11_6_4_Bepaal_AfstandRandTotPeriferieBijLengteRond",
         [](TestLog* l, bool f) {
             return Test_EN2_P11_6_4_Bepaal_AfstandRandTotPeriferieBijLengteRond(l, 0, 500.0, 0.0, 0.0, 5000.0,
                                                                                 W(f, 2500.0 / M_PI - 250.0), TOL);
         }},
    });
}

TEST_F(BetonHoofdstukWrappers, PunchingResistance) {
    Draai({
        // (6.43): 1 + 1.8 sqrt((10 / 100)^2 + (15 / 200)^2) = 1.225.
        {"EN2_P11_6_4_3_h3_frm_6_43_beta",
         [](TestLog* l, bool f) { return Test_EN2_P11_6_4_3_h3_frm_6_43_beta(l, 10.0, 100.0, 15.0, 200.0, W(f, 1.225), TOL); }},
        // (6.44): u1 / u1* + k u1 / W1 e_par = 0.1 + 2 x 10 / 25 x 15 = 12.1.
        {"EN2_P11_6_4_3_h3_frm_6_44_beta",
         [](TestLog* l, bool f) {
             return Test_EN2_P11_6_4_3_h3_frm_6_44_beta(l, 10.0, 100.0, 2.0, 25.0, 15.0, W(f, 12.1), TOL);
         }},
        // (6.45): c2^2 / 4 + c1 c2 + 4 c1 d + 8 d^2 + pi d c2 = 10000 + 60000 + 180000 + 180000 + 94247.8.
        {"EN2_P11_6_4_3_h3_frm_6_45_W1",
         [](TestLog* l, bool f) { return Test_EN2_P11_6_4_3_h3_frm_6_45_W1(l, 300.0, 200.0, 150.0, W(f, 524247.8), TOL); }},
        // (6.47): 0.18 x 2 x (100 x 0.02 x 35)^(1/3) + 0.1 x 2 = 1.684; minimum 1.3 + 0.2 = 1.5.
        {"EN2_P11_6_4_4_h1_frm_6_47_vRd_c",
         [](TestLog* l, bool f) {
             return Test_EN2_P11_6_4_4_h1_frm_6_47_vRd_c(l, 0.18, 2.0, 0.02, 35.0, 0.1, 2.0, 1.3, W(f, 1.684), 1.5, 1.684, TOL);
         }},
        // (6.50): 1.4837 x 2 d / a = 1.4837 x 3.333 = 4.946; minimum 1.3 x 3.333 = 4.333.
        {"EN2_P11_6_4_4_h2_frm_6_50_vRd_c",
         [](TestLog* l, bool f) {
             return Test_EN2_P11_6_4_4_h2_frm_6_50_vRd_c(l, 0.18, 2.0, 0.02, 35.0, 250.0, 150.0, 1.3, W(f, 4.946), 4.333, 4.946,
                                                         TOL);
         }},
        // A slab (4) of normal concrete takes (6.47).
        {"EN2_P11_6_4_4_v_Rd_c",
         [](TestLog* l, bool f) {
             return Test_EN2_P11_6_4_4_v_Rd_c(l, 0, 4, 0.18, 2.0, 0.02, 35.0, 0.1, 2.0, 1.3, 0.0, 0.0, 0.0, 0.0, W(f, 1.684),
                                              TOL);
         }},
        // (6.52) for Asw: vRd,s sr u1 d / (1.5 d fywd,ef sin 30) = 500000 x 1000 x 200 / 75000 = 1333333.
        {"EN2_P11_6_4_5_Asw_sr",
         [](TestLog* l, bool f) {
             return Test_EN2_P11_6_4_5_Asw_sr(l, 500000.0, 200.0, 1.0, 500.0, 1000.0, 30.0, W(f, 1333333.0), TOL);
         }},
        // (6.52): 0.75 x 150000 + 1.5 (200 / 150) 250 x 435 / (1100 x 200) sin 30 = 112500.5,
        // limited to k_max vRd,c = 0.7 x 150000 = 105000.
        {"EN2_P11_6_4_5_v_Rd_cs_frm_6_52_ongereduceerd",
         [](TestLog* l, bool f) {
             return Test_EN2_P11_6_4_5_v_Rd_cs_frm_6_52_ongereduceerd(l, 150000.0, 200.0, 150.0, 250.0, 435.0, 1100.0, 30.0,
                                                                      W(f, 112500.0), TOL);
         }},
        {"EN2_P11_6_4_5_v_Rd_cs_frm_6_52",
         [](TestLog* l, bool f) {
             return Test_EN2_P11_6_4_5_v_Rd_cs_frm_6_52(l, 150000.0, 200.0, 150.0, 250.0, 435.0, 1100.0, 30.0, 0.7,
                                                        W(f, 105000.0), TOL);
         }},
        // Dutch annex k_max 1.6: vRd,s = 1.5 x 2.29 x 325 / 2785 = 0.4009; vRd,cs = 0.75 x 0.383 + 0.4009 = 0.6881;
        // bound 1.6 x 0.383 = 0.6128.
        {"EN2_P11_6_4_5_v_Rd_s_frm_6_52_max",
         [](TestLog* l, bool f) {
             return Test_EN2_P11_6_4_5_v_Rd_s_frm_6_52_max(l, 0.383, 300.0, 1.0, 2.29, 325.0, 2785.0, 90.0, W(f, 1.6), 0.6881,
                                                           0.6128, 0.4009, TOL);
         }},
    });
}

TEST_F(BetonHoofdstukWrappers, CrackingAndAnchorage) {
    Draai({
        // Compression: k1 = 1.5.
        {"EN2_P11_7_3_2_Bepaal_k1",
         [](TestLog* l, bool f) { return Test_EN2_P11_7_3_2_Bepaal_k1(l, -1000000.0, 200.0, 350.0, W(f, 1.5), TOL); }},
        // h_c,ef = min(2.5 (h - d), (h - x) / 3, h / 2) = min(125, 133.3, 200) = 125.
        {"EN2_P11_7_3_2_h_cef",
         [](TestLog* l, bool f) { return Test_EN2_P11_7_3_2_h_cef(l, 400.0, 350.0, 0.0, FALSE, 0, W(f, 125.0), TOL); }},
        // Table 7.2N: 160 N/mm2 at wk 0.3: 32 mm; and back, 10 mm at wk 0.4: 360 N/mm2.
        {"EN2_P11_7_3_3_table_7_2_N",
         [](TestLog* l, bool f) { return Test_EN2_P11_7_3_3_table_7_2_N(l, 160.0, 0.3, W(f, true), 32.0, TOL); }},
        {"EN2_P11_7_3_3b_table_7_2_N",
         [](TestLog* l, bool f) { return Test_EN2_P11_7_3_3b_table_7_2_N(l, 10.0, 0.4, W(f, 360.0), TOL); }},
        // (7.9): (400 - 0.6 x 1.2 / 1.1 x (1 + 13 x 1.1)) / 200000 = 0.00195; at least 0.6 x 400 / 200000 = 0.0012.
        {"EN2_P11_7_3_4_eps_sm_Min_eps_cm",
         [](TestLog* l, bool f) {
             return Test_EN2_P11_7_3_4_eps_sm_Min_eps_cm(l, 400.0, 0.6, 1.2, 1.1, 13.0, 200000.0, W(f, 0.00195), 0.0012, 0.00195,
                                                         TOL);
         }},
        {"EN2_P11_7_3_4_kt", [](TestLog* l, bool f) { return Test_EN2_P11_7_3_4_kt(l, 0, W(f, 0.4), TOL); }},
        {"EN2_P11_7_4_3_h3_formule_7_19_beta",
         [](TestLog* l, bool f) { return Test_EN2_P11_7_4_3_h3_formule_7_19_beta(l, 1, W(f, 1.0), TOL); }},
        // 8.10.2.2 and 8.10.2.3 for wires: alpha2 0.25, eta_p1 2.7, eta_p2 1.4.
        {"EN2_P11_8_10_2_2_alpha2", [](TestLog* l, bool f) { return Test_EN2_P11_8_10_2_2_alpha2(l, 2, W(f, 0.25), TOL); }},
        {"EN2_P11_8_10_2_2_eta_p1", [](TestLog* l, bool f) { return Test_EN2_P11_8_10_2_2_eta_p1(l, 2, W(f, 2.7), TOL); }},
        {"EN2_P11_8_10_2_3_eta_p2", [](TestLog* l, bool f) { return Test_EN2_P11_8_10_2_3_eta_p2(l, 2, W(f, 1.4), TOL); }},
        {"EN2_P11_8_4_1_fig_8_1", [](TestLog* l, bool f) { return Test_EN2_P11_8_4_1_fig_8_1(l, 8.0, W(f, 40.0), TOL); }},
        // A straight bar anchors over lb1.
        {"EN2_P11_8_4_1_lb",
         [](TestLog* l, bool f) { return Test_EN2_P11_8_4_1_lb(l, 1, 1, 500.0, 400.0, 50.0, 0.0, W(f, 500.0), TOL); }},
        // Figure 8.2: a bar 251 above the bottom of a section of 599 has poor bond.
        {"EN2_P11_8_4_2_Fig8_2",
         [](TestLog* l, bool f) { return Test_EN2_P11_8_4_2_Fig8_2(l, 599.0, 251.0, 44.0, W(f, 1), TOL); }},
        // (8.14): 10 sqrt(2) = 14.14.
        {"EN2_P11_8_9_1_h2_frm_8_14",
         [](TestLog* l, bool f) { return Test_EN2_P11_8_9_1_h2_frm_8_14(l, 10.0, 2, 0, W(f, 14.14), TOL); }},
    });
}

TEST_F(BetonHoofdstukWrappers, DetailingAndAnnexes) {
    Draai({
        // A bar end at 600 of a beam 300 deep with cover 50 comes to 350 (stored case).
        {"EN2_P11_9_2_1_3",
         [](TestLog* l, bool f) {
             return Test_EN2_P11_9_2_1_3(l, 1, 300.0, 50.0, 0.0, 0, 600.0, 0.0, 0.0, 0.0, 0.0, W(f, 350.0), FALSE, 1, TOL);
         }},
        // 9.3.2(1): a slab with shear reinforcement is at least 200 thick.
        {"EN2_P11_9_3_2_h1", [](TestLog* l, bool f) { return Test_EN2_P11_9_3_2_h1(l, true, 199.0, W(f, 200.0), 2, TOL); }},
        // (9.11): 0.08 sqrt(30) / 600 x 800 x 700 / (1.5 sin 30 + cos 30) = 253.07.
        {"EN2_P11_9_4_3_Asw_min",
         [](TestLog* l, bool f) { return Test_EN2_P11_9_4_3_Asw_min(l, 30.0, 600.0, 800.0, 700.0, 30.0, W(f, 253.07), TOL); }},
        {"EN2_P11_9_4_3_St_Max",
         [](TestLog* l, bool f) { return Test_EN2_P11_9_4_3_St_Max(l, 400.0, 401.0, 100.0, W(f, 150.0), TOL); }},
        // 9.5.3(1): links at least a quarter of the largest bar, 32 / 4 = 8.
        {"EN2_P11_9_5_3_h2", [](TestLog* l, bool f) { return Test_EN2_P11_9_5_3_h2(l, 32.0, 0, W(f, 8.0), TOL); }},
        {"EN2_P11_9_5_3_h6", [](TestLog* l, bool f) { return Test_EN2_P11_9_5_3_h6(l, TRUE, W(f, 150.0), TOL); }},
        // A bored pile only in compression may stay unreinforced where that is chosen.
        {"EN2_P11_9_8_5_h4", [](TestLog* l, bool f) { return Test_EN2_P11_9_8_5_h4(l, 1, 1, W(f, 1)); }},
        {"EN2_P11_9_Max_hoh",
         [](TestLog* l, bool f) { return Test_EN2_P11_9_Max_hoh(l, 0, 300.0, 400.0, 12.0, 0, W(f, 300.0), TOL); }},
        // B.1(2) and B.2, cement class S: alpha -1, alpha_ds1 3, alpha_ds2 0.13.
        {"EN2_P11_Bijlage_B1_Bepaal_alpha",
         [](TestLog* l, bool f) { return Test_EN2_P11_Bijlage_B1_Bepaal_alpha(l, 1, W(f, -1.0), TOL); }},
        {"EN2_P11_Bijlage_B1_Bepaal_alpha_ds1",
         [](TestLog* l, bool f) { return Test_EN2_P11_Bijlage_B1_Bepaal_alpha_ds1(l, 1, W(f, 3.0), TOL); }},
        {"EN2_P11_Bijlage_B1_Bepaal_alpha_ds2",
         [](TestLog* l, bool f) { return Test_EN2_P11_Bijlage_B1_Bepaal_alpha_ds2(l, 1, W(f, 0.13), TOL); }},
        {"EN2_P11_Bijlage_C_C1_GrenzenBetonstaal",
         [](TestLog* l, bool f) { return Test_EN2_P11_Bijlage_C_C1_GrenzenBetonstaal(l, W(f, 600.0), 220.0, 400.0, TOL); }},
        // Table C.1, class B, 500: ftk = 1.08 x 500 = 540, eps_uk 5 %.
        {"EN2_P11_Bijlage_C_Table_C1",
         [](TestLog* l, bool f) {
             return Test_EN2_P11_Bijlage_C_Table_C1(l, 2, 500.0, W(f, 500.0), 540.0, 0.05, 1.08, "B500B", 24, true, TOL);
         }},
        {"EN2_P11_Bijlage_C_Table_C1_GetStaalKlasse",
         [](TestLog* l, bool f) { return Test_EN2_P11_Bijlage_C_Table_C1_GetStaalKlasse(l, 0.05, W(f, 2), TOL); }},
        // Annex E does not apply under the Dutch annex.
        {"EN2_P11_Bijlage_E_IsVanToepassing",
         [](TestLog* l, bool f) { return Test_EN2_P11_Bijlage_E_IsVanToepassing(l, W(f, false)); }},
    });
}

}  // namespace
