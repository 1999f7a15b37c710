// The geometry, load and concrete wrappers, each run with one hand-computed case (the formula in
// the case's comment) and once with a wrong expected value.
#include "plat_krbet_records.h"
#include "plat_krprf.h"
#include "wrapper_gevallen.h"

namespace {

using krwrap::Geval;
using krwrap::W;
constexpr double TOL = 0.001;

class GeometrieLastWrappers : public krwrap::WrapperTabel {};
class BetonWrappers : public krwrap::WrapperTabel {};

TEST_F(GeometrieLastWrappers, GeometryAndLoads) {
    Draai({
        // sqrt(3^2 + 4^2) = 5.
        {"BepaalLijnLengte",
         [](TestLog* l, bool f) { return Test_BepaalLijnLengte(l, 0.0, 0.0, 3.0, 4.0, W(f, 5.0), TOL); }},
        // sqrt(1^2 + 2^2 + 2^2) = 3.
        {"BepaalLijnLengte3D",
         [](TestLog* l, bool f) { return Test_BepaalLijnLengte3D(l, 0.0, 0.0, 0.0, 1.0, 2.0, 2.0, W(f, 3.0), TOL); }},
        // The point (5, -3) lies 3 to the right of the line (0, 0) -> (10, 0), its foot 5 along it,
        // on the segment.
        {"CalculateDistanceFromPointToLine",
         [](TestLog* l, bool f) {
             return Test_CalculateDistanceFromPointToLine(l, 0.0, 0.0, 10.0, 0.0, 5.0, -3.0, W(f, 3.0), 5.0, true, TOL);
         }},
        // ECCS 5.3.3 (5.15): sqrt(100^2 + 50^2 - 100 x 50 + 3 x 20^2) = sqrt(8700) = 93.274.
        {"ECCS_83_Art_5_3_3_Frm_5_15",
         [](TestLog* l, bool f) { return Test_ECCS_83_Art_5_3_3_Frm_5_15(l, 100.0f, 50.0f, 20.0f, W(f, 93.274f), TOL); }},
        // 4.1(3) of EN 1991-1-2, standard fire curve: 20 + 345 log10(8 x 30 + 1) = 841.80 C.
        {"EN1_P12_3_2_1_h1_frm_3_4",
         [](TestLog* l, bool f) { return Test_EN1_P12_3_2_1_h1_frm_3_4(l, 30.0, W(f, 841.80), TOL); }},
        // 3.2.1(2): alpha_c = 25 W/m2K under the standard curve.
        {"EN1_P12_3_2_1_h2", [](TestLog* l, bool f) { return Test_EN1_P12_3_2_1_h2(l, W(f, 25.0), TOL); }},
        // (3.5) external fire curve: 660 (1 - 0.687 e^(-0.32 x 30) - 0.313 e^(-3.8 x 30)) + 20 = 679.97 C.
        {"EN1_P12_3_2_2_h1_frm_3_5",
         [](TestLog* l, bool f) { return Test_EN1_P12_3_2_2_h1_frm_3_5(l, 30.0, W(f, 679.97), TOL); }},
        // (3.6) hydrocarbon curve: 1080 (1 - 0.325 e^(-0.167 x 30) - 0.675 e^(-2.5 x 30)) + 20 = 1097.66 C.
        {"EN1_P12_3_2_3_h1_frm_3_6",
         [](TestLog* l, bool f) { return Test_EN1_P12_3_2_3_h1_frm_3_6(l, 30.0, W(f, 1097.66), TOL); }},
        // 3.2.3(2): alpha_c = 50 W/m2K under the hydrocarbon curve.
        {"EN1_P12_3_2_3_h2", [](TestLog* l, bool f) { return Test_EN1_P12_3_2_3_h2(l, W(f, 50.0), TOL); }},
        // (3.2): h_net = h_net,c + h_net,r = 12500 + 48333 = 60833.
        {"EN1_P12_3_1_h2_h_net",
         [](TestLog* l, bool f) { return Test_EN1_P12_3_1_h2_h_net(l, 12500.0, 48333.0, W(f, 60833.0), TOL); }},
        // (3.2): alpha_c (theta_g - theta_m) = 25 x (800 - 300) = 12500 W/m2.
        {"EN1_P12_3_1_h3_h_net_c",
         [](TestLog* l, bool f) { return Test_EN1_P12_3_1_h3_h_net_c(l, 25.0, 800.0, 300.0, W(f, 12500.0), TOL); }},
        // (3.3): Phi eps_m eps_f sigma ((800 + 273)^4 - (300 + 273)^4) = 0.7 x 5.67e-8 x 1.2178e12 = 48333 W/m2.
        {"EN1_P12_3_1_h6_h_net_r",
         [](TestLog* l, bool f) { return Test_EN1_P12_3_1_h6_h_net_r(l, 1.0, 0.7, 1.0, 800.0, 300.0, W(f, 48333.0), TOL); }},
        // 3.1(7): the configuration factor Phi = 1.0.
        {"EN1_P12_3_1_h7_Phi", [](TestLog* l, bool f) { return Test_EN1_P12_3_1_h7_Phi(l, W(f, 1.0), TOL); }},
        // EN 1991-1-2 3.2.2(2): alpha_c = 25 W/m2K under the external fire curve.
        {"EN1_P12_3_2_2_h2", [](TestLog* l, bool f) { return Test_EN1_P12_3_2_2_h2(l, W(f, 25.0), TOL); }},
        // EN 1991-1-1 Table A.1: reinforced normal-weight concrete weighs 25 kN/m3.
        {"EN1_P11_Bijlage_A_Tabel_A1",
         [](TestLog* l, bool f) { return Test_EN1_P11_Bijlage_A_Tabel_A1(l, MAT_BETON, TRUE, W(f, 25.0), TOL); }},
        // Table 5.2 of EN 1991-1-3: mu1 = 0.8 for 0 <= alpha <= 30 degrees.
        {"EN1_P13_T5_2", [](TestLog* l, bool f) { return Test_EN1_P13_T5_2(l, 20.0, W(f, 0.8), TOL); }},
        // Table 5.2, both faces of a roof of 20 degrees: mu1 = 0.8 and 0.8.
        {"EN1_P13_T5_2_Mu1_Mu2",
         [](TestLog* l, bool f) { return Test_EN1_P13_T5_2_Mu1_Mu2(l, 20.0, W(f, 0.8), 0.8, TOL); }},
        // Table 5.2, multi-span roof: mu1(20) = 0.8, mu2 = 0.8 + 0.8 x 15 / 30 = 1.2 at a mean pitch of 15.
        {"EN1_P13_7_2_h7_8",
         [](TestLog* l, bool f) { return Test_EN1_P13_7_2_h7_8(l, 15.0, 20.0, W(f, 0.8), 1.2, TOL); }},
        // Table 5.1: the exposure coefficient of a roof that is not windswept is 1.0.
        {"EN1_P13_5_2_h7", [](TestLog* l, bool f) { return Test_EN1_P13_5_2_h7(l, FALSE, 0.8, W(f, 1.0), TOL); }},
        // 7.2.1 of EN 1991-1-4: the external coefficients for 1 m2 and 10 m2 areas.
        {"EN1_P14_7_2_1_waarde_1_m2",
         [](TestLog* l, bool f) { return Test_EN1_P14_7_2_1_waarde_1_m2(l, W(f, 1.0), TOL); }},
        {"EN1_P14_7_2_1_waarde_10_m2",
         [](TestLog* l, bool f) { return Test_EN1_P14_7_2_1_waarde_10_m2(l, W(f, 10.0), TOL); }},
        // EN 1990 Table 2.1: a design working life of 50 years for common structures.
        {"EN0_GetDefaultReferentiePeriode",
         [](TestLog* l, bool f) { return Test_EN0_GetDefaultReferentiePeriode(l, W(f, 50)); }},
    });
}

TEST_F(BetonWrappers, MaterialsAndShear) {
    Draai({
        // Table 3.1: fctm = 0.30 fck^(2/3) = 2.8965; fctk,0.05 = 0.7 fctm = 2.0275;
        // fctk,0.95 = 1.3 fctm = 3.7654; Ecm = 22000 ((fck + 8) / 10)^0.3 = 32837 N/mm2.
        {"EN2_P11_3_1_1_fctm", [](TestLog* l, bool f) { return Test_EN2_P11_3_1_1_fctm(l, 30.0, W(f, 2.8965), TOL); }},
        {"EN2_P11_3_1_1_fctk05",
         [](TestLog* l, bool f) { return Test_EN2_P11_3_1_1_fctk05(l, 30.0, W(f, 2.0275), TOL); }},
        {"EN2_P11_3_1_1_fctk95",
         [](TestLog* l, bool f) { return Test_EN2_P11_3_1_1_fctk95(l, 30.0, W(f, 3.7654), TOL); }},
        {"EN2_P11_3_1_1_Ecm", [](TestLog* l, bool f) { return Test_EN2_P11_3_1_1_Ecm(l, 30.0, W(f, 32837.0), TOL); }},
        // 3.2.7(4): Es = 200000 N/mm2.
        {"EN2_P11_3_2_7_Es", [](TestLog* l, bool f) { return Test_EN2_P11_3_2_7_Es(l, W(f, 200000.0), TOL); }},
        // 2.4.2.5(2): kf = 1.1.
        {"EN2_P11_2_4_2_5_h2_k_f", [](TestLog* l, bool f) { return Test_EN2_P11_2_4_2_5_h2_k_f(l, W(f, 1.1), TOL); }},
        // 6.2.2(1): k = 1 + sqrt(200 / d) = 1 + sqrt(0.5) = 1.70711 for d = 400 mm.
        {"EN2_P11_6_2_2_h1_k", [](TestLog* l, bool f) { return Test_EN2_P11_6_2_2_h1_k(l, 400.0, W(f, 1.70711), TOL); }},
        // 7.3.4(2): alpha_e = Es / Ecm = 200000 / 32837 = 6.0907.
        {"EN2_P11_7_3_4_alpha_e",
         [](TestLog* l, bool f) { return Test_EN2_P11_7_3_4_alpha_e(l, 200000.0, 32837.0, W(f, 6.0907), TOL); }},
        // (9.4): rho_w = Asw / (s bw sin alpha) = 100 / (200 x 250 x 1) = 0.002.
        {"EN2_P11_9_2_2_h5_frm_9_4",
         [](TestLog* l, bool f) { return Test_EN2_P11_9_2_2_h5_frm_9_4(l, 100.0, 200.0, 250.0, 90.0, W(f, 0.002), TOL); }},
        // (9.5N): rho_w,min = 0.08 sqrt(fck) / fyk = 0.08 x sqrt(30) / 500 = 0.00087636.
        {"EN2_P11_NA_9_2_2_h5_frm_9_5N",
         [](TestLog* l, bool f) { return Test_EN2_P11_NA_9_2_2_h5_frm_9_5N(l, 30.0, 500.0, W(f, 0.00087636), TOL); }},
    });
}

TEST_F(BetonWrappers, PunchingDetailingPrestressAndFire) {
    Draai({
        // 6.4.4(1): k = 1 + sqrt(200 / d) = 2.0 at its bound for d = 150 mm.
        {"EN2_P11_6_4_4_h1_k", [](TestLog* l, bool f) { return Test_EN2_P11_6_4_4_h1_k(l, 150.0, W(f, 2.0), TOL); }},
        // 6.4.5(4): fywd,ef = 250 + 0.25 d = 250 + 0.25 x 200 = 300 <= 435 N/mm2.
        {"EN2_P11_6_4_5_fywd_ef",
         [](TestLog* l, bool f) { return Test_EN2_P11_6_4_5_fywd_ef(l, 200.0, 435.0, W(f, 300.0), TOL); }},
        // (6.38): vEd = beta VEd / (ui d) = 1.15 x 500000 / (2500 x 200) = 1.15 N/mm2.
        {"EN2_P11_6_4_3_v_Ed",
         [](TestLog* l, bool f) { return Test_EN2_P11_6_4_3_v_Ed(l, 1.15, 500000.0, 2500.0, 200.0, W(f, 1.15), TOL); }},
        // (6.46): beta = u1 / u1* = 2000 / 1600 = 1.25.
        {"EN2_P11_6_4_3_h3_frm_6_46_beta",
         [](TestLog* l, bool f) { return Test_EN2_P11_6_4_3_h3_frm_6_46_beta(l, 2000.0, 1600.0, W(f, 1.25), TOL); }},
        // 6.4.5(1): k_max vRd,c = 1.5 x 0.6 = 0.9 N/mm2.
        {"EN2_P11_6_4_5_v_Rd_cs_frm_6_52_max",
         [](TestLog* l, bool f) { return Test_EN2_P11_6_4_5_v_Rd_cs_frm_6_52_max(l, 1.5, 0.6, W(f, 0.9), TOL); }},
        // (7.8): wk = sr,max (eps_sm - eps_cm) = 250 x 0.0012 = 0.3 mm.
        {"EN2_P11_7_3_4_h1", [](TestLog* l, bool f) { return Test_EN2_P11_7_3_4_h1(l, 250.0, 0.0012, W(f, 0.3), TOL); }},
        // 7.3.4(3): k3 = 3.4, k4 = 0.425.
        {"EN2_P11_7_3_4_k3", [](TestLog* l, bool f) { return Test_EN2_P11_7_3_4_k3(l, W(f, 3.4), TOL); }},
        {"EN2_P11_7_3_4_k4", [](TestLog* l, bool f) { return Test_EN2_P11_7_3_4_k4(l, W(f, 0.425), TOL); }},
        // Table 8.1N: mandrel 4 diam for diam <= 16 mm: 4 x 12 = 48 mm.
        {"EN2_P11_8_3_table_8_1N",
         [](TestLog* l, bool f) { return Test_EN2_P11_8_3_table_8_1N(l, 12.0f, W(f, 48.0f), TOL); }},
        // 9.5.2(4): at least 4 bars in a circular column.
        {"EN2_P11_9_5_2_h4", [](TestLog* l, bool f) { return Test_EN2_P11_9_5_2_h4(l, W(f, 4)); }},
        // 9.2.1.1(3): 0.04 Ac and 0.08 Ac of Ac = 100000 mm2: 4000 and 8000 mm2.
        {"EN2_P11_NA_9_2_1_1_h3",
         [](TestLog* l, bool f) { return Test_EN2_P11_NA_9_2_1_1_h3(l, 100000.0, W(f, 4000.0), 8000.0, TOL); }},
        {"EN2_P11_NA_9_5_2_h3",
         [](TestLog* l, bool f) { return Test_EN2_P11_NA_9_5_2_h3(l, 100000.0, W(f, 4000.0), 8000.0, TOL); }},
        // 5.10.2.1 (5.41): Pmax = Ap sigma_p,max = 100 x 1400 = 140000 N.
        {"EN2_P11_5_10_2_1_frm5_41",
         [](TestLog* l, bool f) { return Test_EN2_P11_5_10_2_1_frm5_41(l, 100.0, 1400.0, W(f, 140000.0), TOL); }},
        // 5.10.3(3): 1 + 2 + 3 + 4 = 10.
        {"EN2_P11_5_10_3_h3",
         [](TestLog* l, bool f) { return Test_EN2_P11_5_10_3_h3(l, 1.0, 2.0, 3.0, 4.0, W(f, 10.0), TOL); }},
        // 5.10.8(1): Pd,t = gamma_P Pm,t = 1.0 x 1000 = 1000.
        {"EN2_P11_5_10_8_h1",
         [](TestLog* l, bool f) { return Test_EN2_P11_5_10_8_h1(l, 1.0, 1000.0, W(f, 1000.0), TOL); }},
        // (5.47), (5.48): 1.05 x 1000 = 1050 and 0.95 x 1000 = 950.
        {"EN2_P11_5_10_9_h1",
         [](TestLog* l, bool f) { return Test_EN2_P11_5_10_9_h1(l, 1.05, 0.95, 1000.0, W(f, 1050.0), 950.0, TOL); }},
        // Dutch annex 9.2.2 and 9.3.1.1: the least diameter of stirrups and of slab bars, 5 mm.
        {"EN2_P11_NA_9_2_2_h9", [](TestLog* l, bool f) { return Test_EN2_P11_NA_9_2_2_h9(l, W(f, 5.0), TOL); }},
        {"EN2_P11_NA_9_3_1_1_h5", [](TestLog* l, bool f) { return Test_EN2_P11_NA_9_3_1_1_h5(l, W(f, 5.0), TOL); }},
        // 5.10.9(1) note with the annex: r_sup = r_inf = 1.0.
        {"EN2_P11_NA_5_10_9_Opm", [](TestLog* l, bool f) { return Test_EN2_P11_NA_5_10_9_Opm(l, W(f, 1.0), 1.0, TOL); }},
        // 3.1.6(1), (2) with the annex: alpha_cc = alpha_ct = 1.0.
        {"EN2_P11_NA_3_1_6",
         [](TestLog* l, bool f) { return Test_EN2_P11_NA_3_1_6(l, W(f, 1.0), 1.0, KRBET_OK, TOL); }},
        // EN 1992-1-2 2.3(2): gamma_M,fi = 1.0 for thermal and mechanical properties.
        {"EN2_P12_NA_2_3_Gamma_M_fi",
         [](TestLog* l, bool f) { return Test_EN2_P12_NA_2_3_Gamma_M_fi(l, W(f, 1.0), 1.0, TOL); }},
    });
}

TEST_F(BetonWrappers, SectionsSlendernessAndMembers) {
    Draai({
        // (3.23): (1.6 - h / 1000) fctm = 1.4 x 2.9 = 4.06 >= fctm, so fctm,fl = 4.06.
        {"EN2_P11_3_1_8_Bep_fctm_fl",
         [](TestLog* l, bool f) { return Test_EN2_P11_3_1_8_Bep_fctm_fl(l, 200.0, 2.9, W(f, 4.06), 4.06, TOL); }},
        // 3.2.7(3), 3.3.6(4): density of reinforcing and prestressing steel 7850 kg/m3.
        {"EN2_P11_3_2_7_h3_SM_betonstaal",
         [](TestLog* l, bool f) { return Test_EN2_P11_3_2_7_h3_SM_betonstaal(l, W(f, 7850.0), TOL); }},
        {"EN2_P11_3_3_6_h4_SM_voorspanstaal",
         [](TestLog* l, bool f) { return Test_EN2_P11_3_3_6_h4_SM_voorspanstaal(l, W(f, 7850.0), TOL); }},
        // (5.32): M0e = 0.6 M02 + 0.4 M01 = 60 + 16 = 76 >= 0.4 M02 = 40.
        {"EN2_P11_5_8_8_2_frm_5_32_Meq",
         [](TestLog* l, bool f) { return Test_EN2_P11_5_8_8_2_frm_5_32_Meq(l, 40.0, 100.0, W(f, 76.0), TOL); }},
        // 5.10.3(2): Pm0 = Pmax - Delta_P_i = 1000 - 100 = 900.
        {"EN2_P11_5_10_3_h2",
         [](TestLog* l, bool f) { return Test_EN2_P11_5_10_3_h2(l, 1000.0, 100.0, W(f, 900.0), TOL); }},
        // 6.2.3: sigma_cp = NEd / Ac = 100000 / 100000 = 1.0 N/mm2.
        {"EN2_P11_NA_6_2_3_sigma_cp",
         [](TestLog* l, bool f) { return Test_EN2_P11_NA_6_2_3_sigma_cp(l, 100000.0, 100000.0, W(f, 1.0), TOL); }},
        // 6.3.2(1): u = 2 (bw + h) = 2 x (300 + 500) = 1600 mm.
        {"EN2_P11_6_3_2_h1_u",
         [](TestLog* l, bool f) { return Test_EN2_P11_6_3_2_h1_u(l, 300.0, 500.0, W(f, 1600.0), TOL); }},
        // 6.4.2(1): the basic control perimeter lies at 2 d = 400 mm.
        {"EN2_P11_6_4_2_h1_eerste_u1",
         [](TestLog* l, bool f) { return Test_EN2_P11_6_4_2_h1_eerste_u1(l, 200.0, W(f, 400.0), TOL); }},
        // (6.41): c1^2/2 + c1 c2 + 4 c2 d + 16 d^2 + 2 pi d c1 = 80000 + 160000 + 320000 + 640000
        // + 502655 = 1702655 mm2 for c1 = c2 = 400, d = 200.
        {"EN2_P11_6_4_3_h3_frm_6_41_W1",
         [](TestLog* l, bool f) { return Test_EN2_P11_6_4_3_h3_frm_6_41_W1(l, 400.0, 400.0, 200.0, W(f, 1702655.0), TOL); }},
        // 8.9.1(1): diameter ratio of bundled bars at most 1.7.
        {"EN2_P11_8_9_1_h1_diameterVerhouding",
         [](TestLog* l, bool f) { return Test_EN2_P11_8_9_1_h1_diameterVerhouding(l, W(f, 1.7), TOL); }},
        // 9.3.2(5): transverse spacing of links in slabs 1.5 d = 300 mm.
        {"EN2_P11_9_3_2_h5", [](TestLog* l, bool f) { return Test_EN2_P11_9_3_2_h5(l, 200.0, W(f, 300.0), TOL); }},
        // 9.6.1: a wall is at least 4 times as long as it is thick.
        {"EN2_P11_9_6_1_h1", [](TestLog* l, bool f) { return Test_EN2_P11_9_6_1_h1(l, W(f, 4.0), TOL); }},
        // 9.6.2(3): vertical bar spacing min(3 h, 400) = min(600, 400) = 400 mm.
        {"EN2_P11_9_6_2_h3", [](TestLog* l, bool f) { return Test_EN2_P11_9_6_2_h3(l, 200.0, W(f, 400.0), TOL); }},
        // (12.10): eta fcd,pl b hw (1 - 2 e / hw) = 10 x 1000 x 200 x 0.8 = 1.6e6 N.
        {"EN2_P11_12_6_1_h3",
         [](TestLog* l, bool f) { return Test_EN2_P11_12_6_1_h3(l, 10.0, 1000.0, 200.0, 20.0, W(f, 1.6e6), TOL); }},
    });
}

TEST_F(BetonWrappers, ShearAndPunching) {
    Draai({
        // 6.1(2): fyd = fyk / gamma_s = 500 / 1.15 = 434.783 N/mm2.
        {"EN2_P11_6_1_h2_Max_Spanning",
         [](TestLog* l, bool f) { return Test_EN2_P11_6_1_h2_Max_Spanning(l, W(f, 434.783), TOL); }},
        // tau = Vd / (bw d) = 100000 / (250 x 400) = 1.0 N/mm2, and back: 1.0 x 250 x 400 = 100000 N.
        {"EN2_P11_6_2",
         [](TestLog* l, bool f) { return Test_EN2_P11_6_2(l, 100000.0, 250.0, 400.0, W(f, 1.0), TOL); }},
        {"EN2_P11_6_2_b",
         [](TestLog* l, bool f) { return Test_EN2_P11_6_2_b(l, 1.0, 250.0, 400.0, W(f, 100000.0), TOL); }},
        // (6.2.a): CRd,c eta1 k (100 rho fck)^(1/3) bw d = 0.12 x 1.70711 x 30^(1/3) x 100000 = 63652.7 N.
        {"EN2_P11_6_2_2_h1_frm_6_2_a",
         [](TestLog* l, bool f) {
             return Test_EN2_P11_6_2_2_h1_frm_6_2_a(l, 0.12, 1.0, 1.70711, 0.01, 30.0, 0.15, 0.0, 250.0, 400.0,
                                                    W(f, 63652.7), TOL);
         }},
        // (6.2.b): (vmin + k1 sigma_cp) bw d = (0.4 + 0.15) x 100000 = 55000 N.
        {"EN2_P11_6_2_2_h1_frm_6_2_b",
         [](TestLog* l, bool f) {
             return Test_EN2_P11_6_2_2_h1_frm_6_2_b(l, 0.4, 0.15, 1.0, 250.0, 400.0, W(f, 55000.0), TOL);
         }},
        // (6.52): the share of the reinforcement vRd,cs - 0.75 vRd,c = 1.0 - 0.45 = 0.55.
        {"EN2_P11_6_4_5_v_Rd_s", [](TestLog* l, bool f) { return Test_EN2_P11_6_4_5_v_Rd_s(l, 1.0, 0.6, W(f, 0.55), TOL); }},
        // (6.54): u_out,ef = beta VEd / (vRd,c d) = 1.15 x 500000 / (0.6 x 200) = 4791.67 mm.
        {"EN2_P11_6_4_5_u_out_ef",
         [](TestLog* l, bool f) { return Test_EN2_P11_6_4_5_u_out_ef(l, 1.15, 500000.0, 0.6, 200.0, W(f, 4791.67), TOL); }},
        // (6.42): 1 + 0.6 pi e / (D + 4 d) = 1 + 0.6 pi x 100 / 1200 = 1.15708.
        {"EN2_P11_6_4_3_h3_frm_6_42_beta",
         [](TestLog* l, bool f) { return Test_EN2_P11_6_4_3_h3_frm_6_42_beta(l, 100.0, 400.0, 200.0, W(f, 1.15708), TOL); }},
        // (6.39): 1 + k MEd / VEd u1 / W1 = 1 + 0.6 x 200 x 4000 / 2e6 = 1.24.
        {"EN2_P11_6_4_3_h3_frm_6_39_beta",
         [](TestLog* l, bool f) {
             return Test_EN2_P11_6_4_3_h3_frm_6_39_beta(l, 0.6, 1.0e8, 5.0e5, 4000.0, 2.0e6, W(f, 1.24), TOL);
         }},
        // Table 6.1: k = 0.60 for c1 / c2 = 1.0.
        {"EN2_P11_6_4_3_h3_T_6_1", [](TestLog* l, bool f) { return Test_EN2_P11_6_4_3_h3_T_6_1(l, 1.0, W(f, 0.60), TOL); }},
        // 6.4.2(4): c1 = c2 = pi D / 4 = 314.159 mm for D = 400.
        {"EN2_P11_6_4_2_BepRondeKolom_c1_c2",
         [](TestLog* l, bool f) { return Test_EN2_P11_6_4_2_BepRondeKolom_c1_c2(l, 400.0, W(f, 314.159), 314.159, TOL); }},
        // (6.33): 2 d + lH + 0.5 c = 400 + 100 + 200 = 700 mm; (6.36) the same sum.
        {"EN2_P11_6_4_2_h8_frm_6_33",
         [](TestLog* l, bool f) { return Test_EN2_P11_6_4_2_h8_frm_6_33(l, 100.0, 200.0, 400.0, W(f, 700.0), TOL); }},
        {"EN2_P11_6_4_2_h11_frm_6_36",
         [](TestLog* l, bool f) { return Test_EN2_P11_6_4_2_h11_frm_6_36(l, 100.0, 200.0, 400.0, W(f, 700.0), TOL); }},
        // (6.35): 2 d + 0.69 l1 = 400 + 414 = 814 mm.
        {"EN2_P11_6_4_2_h8_frm_6_35",
         [](TestLog* l, bool f) { return Test_EN2_P11_6_4_2_h8_frm_6_35(l, 200.0, 600.0, W(f, 814.0), TOL); }},
        // Figure 6.17: l1 = c1 + 2 lH1 = 400 + 200 = 600 mm.
        {"EN2_P11_6_4_2_h8_Bep_l1",
         [](TestLog* l, bool f) { return Test_EN2_P11_6_4_2_h8_Bep_l1(l, 400.0, 100.0, W(f, 600.0), TOL); }},
        // 6.8.2(2): equivalent diameter of a bundle 1.6 sqrt(Ap) = 1.6 x 10 = 16 mm.
        {"EN2_P11_6_8_2_h2", [](TestLog* l, bool f) { return Test_EN2_P11_6_8_2_h2(l, 12.5, 100.0, W(f, 16.0), TOL); }},
    });
}

TEST_F(BetonWrappers, CrackingDeformationAndDetailing) {
    Draai({
        // 3.1.2: fck = 55 N/mm2 lies above 50, high-strength concrete.
        {"EN2_P11_IsHogeSterkteBeton",
         [](TestLog* l, bool f) { return Test_EN2_P11_IsHogeSterkteBeton(l, 55.0, W(f, KRBET_JA), TOL); }},
        // (7.5): xi1 = sqrt(xi phi_s / phi_p) = sqrt(0.5 x 16 / 12.5) = 0.8.
        {"EN2_P11_7_3_2_ksi1", [](TestLog* l, bool f) { return Test_EN2_P11_7_3_2_ksi1(l, 0.5, 16.0, 12.5, W(f, 0.8), TOL); }},
        // 7.3.2(2): k = 1.0 at 300 mm, 0.65 at 800 mm; at 550 mm 1.0 - 0.35 x 250 / 500 = 0.825.
        {"EN2_P11_7_3_2_Bepaal_k",
         [](TestLog* l, bool f) { return Test_EN2_P11_7_3_2_Bepaal_k(l, 550.0, KRBET_NEE, 0.0, W(f, 0.825), TOL); }},
        // (7.18): zeta alpha_II + (1 - zeta) alpha_I = 0.6 x 3 + 0.4 x 1 = 2.2.
        {"EN2_P11_7_4_3_h3_formule_7_18",
         [](TestLog* l, bool f) { return Test_EN2_P11_7_4_3_h3_formule_7_18(l, 0.6, 1.0, 3.0, W(f, 2.2), TOL); }},
        // (7.19): zeta = 1 - beta (sigma_sr / sigma_s)^2 = 1 - 0.5 x 0.25 = 0.875.
        {"EN2_P11_7_4_3_h3_formule_7_19",
         [](TestLog* l, bool f) { return Test_EN2_P11_7_4_3_h3_formule_7_19(l, 0.5, 200.0, 100.0, W(f, 0.875), TOL); }},
        // (9.4) for the area: Asw = rho_w s bw sin alpha = 0.002 x 200 x 250 = 100 mm2.
        {"EN2_P11_9_2_2_h5_frm_9_4_reverse",
         [](TestLog* l, bool f) { return Test_EN2_P11_9_2_2_h5_frm_9_4_reverse(l, 0.002, 200.0, 250.0, 90.0, W(f, 100.0), TOL); }},
        // 9.3.1.1(3): slab bar spacing min(2 h, 250) = min(400, 250) = 250 mm.
        {"EN2_P11_9_3_1_1_h3", [](TestLog* l, bool f) { return Test_EN2_P11_9_3_1_1_h3(l, 200.0, W(f, 250.0), TOL); }},
        // 9.4.3(1): radial spacing of punching reinforcement at most 0.75 d = 150 mm; k d = 1.5 x 200 = 300 mm.
        {"EN2_P11_9_4_3_Sr_Max", [](TestLog* l, bool f) { return Test_EN2_P11_9_4_3_Sr_Max(l, 200.0, W(f, 150.0), TOL); }},
        {"EN2_P11_9_4_3_Afstand_kd",
         [](TestLog* l, bool f) { return Test_EN2_P11_9_4_3_Afstand_kd(l, 1.5, 200.0, W(f, 300.0), TOL); }},
        // 9.5.1: a column's larger side is at most 4 times the smaller.
        {"EN2_P11_9_5_1_h1", [](TestLog* l, bool f) { return Test_EN2_P11_9_5_1_h1(l, W(f, 4.0), TOL); }},
    });
}

}  // namespace
