// The steel wrappers of the welds, joint components, resistance, lateral-torsional buckling and
// the remaining families that the other tables leave, each run with one hand-computed case (the
// formula in the case's comment, Dutch annex partial factors) and once with a wrong expected value.
#include "EN10025.h"
#include "EN3P11_632.h"
#include "EN3P11_55.h"
#include "EN3P15_5.h"
#include "EN3P18_3.h"
#include "EN3P18_7.h"
#include "NA3P11_Bijlage_NB_NB.h"
#include "EN3P12.h"
#include "StlTypen.h"
#include "StlUnityCheck.h"
#include "plat_krbel.h"
#include "plat_krprf.h"
#include "wrapper_gevallen.h"

namespace {

using krwrap::Geval;
using krwrap::W;
using krwrap::WT;
constexpr double TOL = 0.001;
// The I-shaped section form of Annex B.
constexpr int kIVormig = 9;

class StaalRestWrappers : public krwrap::WrapperTabel {};

TEST_F(StaalRestWrappers, WeldsAndEffectiveWidths) {
    Draai({
        // (4.6a), rolled: s = r = 20, k = min((15 / 20)(355 / 235), 1) = 1, b_eff = 10 + 2 x 20 + 7 x 15 = 155.
        {"EN3_P18_4_10_h2_beff_IofH",
         [](TestLog* l, bool f) {
             return Test_EN3_P18_4_10_h2_beff_IofH(l, GEWALST, 10.0f, 15.0f, 20.0f, 0.0f, 355.0f, 20.0f, 235.0f, W(f, 20.0f),
                                                   1.0f, 155.0f, TOL);
         }},
        // (4.7): b_eff >= (fy,p / fu,p) bp; the ratio (235 / 360) x 200 / 155 = 0.84229.
        {"EN3_P18_4_10_h3_frm_4_7_Toets_beff",
         [](TestLog* l, bool f) {
             return Test_EN3_P18_4_10_h3_frm_4_7_Toets_beff(l, 155.0f, 235.0f, 360.0f, 200.0f, W(f, 0.84229f), TOL);
         }},
        // Table 7.13: 10 / (200 / 10) x (355 x 10) / (355 x 8) x 150 = 93.75 <= bi.
        {"EN3_P18_4_10_h4_beff_Koker",
         [](TestLog* l, bool f) {
             return Test_EN3_P18_4_10_h4_beff_Koker(l, 10.0f, 200.0f, 355.0f, 8.0f, 150.0f, 355.0f, W(f, 93.75f), TOL);
         }},
        // 4.10(4): k = (15 / 20)(235 / 355) = 0.49648; b_eff = min(2 x 10 + 5 k 15, 2 x 10 + 5 x 15) = 57.236.
        {"EN3_P18_4_10_h4_beff_Overig",
         [](TestLog* l, bool f) {
             return Test_EN3_P18_4_10_h4_beff_Overig(l, 10.0f, 15.0f, 235.0f, 20.0f, 355.0f, W(f, 0.49648f), 57.236f, TOL);
         }},
        // A load-carrying fillet weld is at least 30 mm long.
        {"EN3_P18_4_3_2_1_h1", [](TestLog* l, bool f) { return Test_EN3_P18_4_3_2_1_h1(l, W(f, 30.0f), TOL); }},
        // Two fillets without shear: sqrt(2) a b_eff fu / (beta_w gamma_M2) = 1.41421 x 5 x 100 x 360 = 254558.
        {"EN3_P18_4_5_3_2_h6_frm_4_1_Fw_Rd_dubbele_hoeklas",
         [](TestLog* l, bool f) {
             return Test_EN3_P18_4_5_3_2_h6_frm_4_1_Fw_Rd_dubbele_hoeklas(l, 5.0, 100.0, 0.0, 360.0, 0.8, 1.25, 1.0,
                                                                          W(f, 254558.4), TOL);
         }},
        // (4.1): sqrt(100^2 + 3 (100^2 + 50^2)) = 217.94 against 360 / (0.8 x 1.25) = 360: 0.60539.
        {"EN3_P18_4_5_3_2_h6_frm_4_1_a",
         [](TestLog* l, bool f) {
             return Test_EN3_P18_4_5_3_2_h6_frm_4_1_a(l, 360.0f, 1.25f, 0.8f, 100.0f, 100.0f, 50.0f, W(f, 217.945f), 360.0f,
                                                      0.60540f, TOL);
         }},
        // sigma <= 0.9 fu / gamma_M2 = 259.2: 100 / 259.2 = 0.38580.
        {"EN3_P18_4_5_3_2_h6_frm_4_1_b",
         [](TestLog* l, bool f) {
             return Test_EN3_P18_4_5_3_2_h6_frm_4_1_b(l, 360.0f, 1.25f, 100.0f, W(f, 259.2f), 0.38580f, TOL);
         }},
        // Full-strength weld of S235, t 10: sqrt(2) beta_w gamma_M2 fy t / (fu gamma_M0) = 1.41421 x 0.8 x 1.25 x 235 x 10 / 360
        // = 9.2317.
        {"EN3_P18_4_5_3_MinLasDikte_BuisVerb",
         [](TestLog* l, bool f) {
             return Test_EN3_P18_4_5_3_MinLasDikte_BuisVerb(l, STLSRT_S_235, 10.0f, STLSRT_S_235, W(f, 9.2317f), TOL);
         }},
    });
}

TEST_F(StaalRestWrappers, JointClassificationAndComponents) {
    Draai({
        // (5.1a), (5.1b): eccentricity from -0.55 d0 to 0.25 d0 (and h0).
        {"EN3_P18_5_1_5_frm_5_1a",
         [](TestLog* l, bool f) { return Test_EN3_P18_5_1_5_frm_5_1a(l, 200.0f, W(f, -110.0f), 50.0f, TOL); }},
        {"EN3_P18_5_1_5_frm_5_1b",
         [](TestLog* l, bool f) { return Test_EN3_P18_5_1_5_frm_5_1b(l, 300.0f, W(f, -165.0f), 75.0f, TOL); }},
        // 5.2.2.5(1), braced frame: Sj,ini 9 E Ib / Lb >= 8 E Ib / Lb is rigid (3).
        {"EN3_P18_5_2_2",
         [](TestLog* l, bool f) {
             return Test_EN3_P18_5_2_2(l, 2, 9.0e10f, 210000.0f, 1.0e8f, 2100.0f, 1.0f, 1.0f, 0, 0.0f, W(f, 3));
         }},
        // 5.2.3: Mj,Rd 50 against the beam's 100: between 0.25 and 1 times, partial strength (2).
        {"EN3_P18_5_2_3", [](TestLog* l, bool f) { return Test_EN3_P18_5_2_3(l, 1, 50.0f, 200.0f, 100.0f, W(f, 2)); }},
        // 6.2.2(7): alpha_b = 0.44 - 0.0003 x 640 = 0.248; 0.248 x 800 x 245 / 1.25 = 38886 below F_b,Rd 50000.
        {"EN3_P18_6_2_2_h7_BepalingRekenwaardeAfschuifweerstandAnkerbout_F_vb_Rd",
         [](TestLog* l, bool f) {
             return Test_EN3_P18_6_2_2_h7_BepalingRekenwaardeAfschuifweerstandAnkerbout_F_vb_Rd(
                 l, 50000.0f, 640.0f, 1.25f, 800.0f, 1, 245.0f, W(f, 50000.0f), 38886.4f, 38886.4f, TOL);
         }},
        // 6.2.3(5): alpha = 1.4 for braced frames (2).
        {"EN3_P18_6_2_3_h5_alpha", [](TestLog* l, bool f) { return Test_EN3_P18_6_2_3_h5_alpha(l, 2, W(f, 1.4f), TOL); }},
        // Table 6.2: M_bp,Rd = 0.25 x 200 x 10^2 x 235 / 1.0 = 1175000.
        {"EN3_P18_6_2_4_3_Tabel_6_2_MbpRd",
         [](TestLog* l, bool f) {
             return Test_EN3_P18_6_2_4_3_Tabel_6_2_MbpRd(l, 200.0f, 10.0f, 235.0f, 1.0f, W(f, 1175000.0f), TOL);
         }},
        // Mode 1, method 1: (4 Mpl,1 + 2 Mbp) / m = (4 x 1e6 + 2 x 1175000) / 40 = 158750.
        {"EN3_P18_6_2_4_3_Tabel_6_2_Mode_1_Methode_1",
         [](TestLog* l, bool f) {
             return Test_EN3_P18_6_2_4_3_Tabel_6_2_Mode_1_Methode_1(l, 1.0e6f, 10.0f, 235.0f, 1.0f, 40.0f, 50.0f, 200.0f,
                                                                    W(f, 158750.0f), TOL);
         }},
        // Method 2, ew = 24 / 4 = 6: ((8 x 50 - 12) 1e6 + 4 x 50 x 1175000) / (2 x 40 x 50 - 6 x 90) = 6.23e8 / 3460 = 180057.8.
        {"EN3_P18_6_2_4_3_Tabel_6_2_Mode_1_Methode_2",
         [](TestLog* l, bool f) {
             return Test_EN3_P18_6_2_4_3_Tabel_6_2_Mode_1_Methode_2(l, 1.0e6f, 10.0f, 235.0f, 1.0f, 40.0f, 50.0f, 24.0f, 200.0f,
                                                                    W(f, 180057.8f), TOL);
         }},
        // (6.5): c = t sqrt(fy / (3 fj gamma_M0)) = 20 sqrt(235 / 60) = 39.581.
        {"EN3_P18_6_2_5_h4",
         [](TestLog* l, bool f) { return Test_EN3_P18_6_2_5_h4(l, 235.0f, 20.0f, 20.0f, W(f, 39.581f), TOL); }},
        // A supplementary web plate: 40 epsilon t = 40 x 1 x 10.
        {"EN3_P18_6_2_6_1_h13_eis",
         [](TestLog* l, bool f) { return Test_EN3_P18_6_2_6_1_h13_eis(l, 235.0, 10.0, false, W(f, 400.0), TOL); }},
        // (6.14): sigma_com 200 <= 0.7 x 355: k_wc = 1; at 300, 1.7 - 300 / 355 = 0.85493.
        {"EN3_P18_6_2_6_2_h2_BepalingReductiefactor_k_wc",
         [](TestLog* l, bool f) {
             return Test_EN3_P18_6_2_6_2_h2_BepalingReductiefactor_k_wc(l, -300.0f, 355.0f, W(f, 0.85493f), TOL);
         }},
        // (6.15): omega b_eff t_wc fy / gamma_M0 = 0.8 x 200 x 10 x 355 / 1.0 = 568000.
        {"EN3_P18_6_2_6_3_h1_frm_6_15",
         [](TestLog* l, bool f) {
             return Test_EN3_P18_6_2_6_3_h1_frm_6_15(l, 0.8f, 200.0f, 10.0f, 355.0f, 1.0f, W(f, 568000.0f), TOL);
         }},
        // (6.22): b_eff t_wb fy / gamma_M0 = 150 x 8 x 235 = 282000.
        {"EN3_P18_6_2_6_8_h1_frm_6_22",
         [](TestLog* l, bool f) {
             return Test_EN3_P18_6_2_6_8_h1_frm_6_22(l, 150.0f, 8.0f, 235.0f, 1.0f, W(f, 282000.0f), TOL);
         }},
        // (6.28b) with Table 6.8 psi 2.7: (1.5 x 0.9)^2.7 = 2.2486.
        {"EN3_P18_6_3_1_h6", [](TestLog* l, bool f) { return Test_EN3_P18_6_3_1_h6(l, 1, 90.0f, 100.0f, W(f, 2.2486f), TOL); }},
        // Table 6.8: psi = 3.1 for a base plate (4).
        {"EN3_P18_6_3_1_h6_Tabel_6_8", [](TestLog* l, bool f) { return Test_EN3_P18_6_3_1_h6_Tabel_6_8(l, 4, W(f, 3.1f), TOL); }},
    });
}

TEST_F(StaalRestWrappers, ResistanceAndLateralTorsionalBuckling) {
    Draai({
        // (6.1): (100^2 + 50^2 - 100 x 50 + 3 x 30^2) / 235^2 = 10200 / 55225 = 0.18470; sigma_vgl is fd times that sum.
        {"EN3_P11_6_2_1_frm_6_1",
         [](TestLog* l, bool f) {
             return Test_EN3_P11_6_2_1_frm_6_1(l, 100.0f, 50.0f, 30.0f, 235.0f, 1.0f, W(f, 43.404f), 0.18470f, TOL);
         }},
        // (6.7): 0.9 Anet fu / gamma_M2 = 0.9 x 1000 x 360 / 1.25 = 259200 (formula number 44405).
        {"EN3_P11_6_2_3_h2b_frm_6_7",
         [](TestLog* l, bool f) {
             return Test_EN3_P11_6_2_3_h2b_frm_6_7(l, 1000.0f, 360.0f, 1.25f, W(f, 259200.0f), 44405, TOL);
         }},
        // An I-section with beta_T 7.85: (7.85 - 0.7) / 14.3 = 0.5.
        {"EN3_P11_6_2_7_Bep_Alpha_T",
         [](TestLog* l, bool f) { return Test_EN3_P11_6_2_7_Bep_Alpha_T(l, 4, 7.85f, W(f, 0.5f), TOL); }},
        // L sqrt(G It / (E Iw)) = 5000 sqrt(80769 x 1e5 / (210000 x 1e10)) = 9.8058.
        {"EN3_P11_6_2_7_Bep_Beta_T",
         [](TestLog* l, bool f) {
             return Test_EN3_P11_6_2_7_Bep_Beta_T(l, 210000.0f, 80769.0f, 1.0e5f, 1.0e10f, 5000.0f, W(f, 9.8058f), TOL);
         }},
        // Table 6.2: rolled IPE300 (h / b 2 > 1.2, tf <= 40) of S235 about y: curve a.
        {"EN3_P11_6_3_1_3_h2",
         [](TestLog* l, bool f) {
             return Test_EN3_P11_6_3_1_3_h2(l, STLSRT_S_235, AS_Y, 4, GEWALST, 0, 0, 0, 300.0f, 150.0f, 7.1f, 10.7f,
                                            W(f, int{KROMME_A}), TOL);
         }},
        // Table 6.4: rolled I with h / b = 2: curve a; Table 6.5: curve b.
        {"EN3_P11_6_3_2_2_Tabel_6_4",
         [](TestLog* l, bool f) { return Test_EN3_P11_6_3_2_2_Tabel_6_4(l, 1, GEWALST, 150.0f, 300.0f, W(f, int{KROMME_A}), TOL); }},
        {"EN3_P11_6_3_2_3_Tabel_6_5",
         [](TestLog* l, bool f) { return Test_EN3_P11_6_3_2_3_Tabel_6_5(l, GEWALST, 150.0f, 300.0f, W(f, int{KROMME_B}), TOL); }},
        // (6.56): Phi = 0.5 (1 + 0.34 x 0.8 + 1) = 1.136; chi_LT = 1 / (1.136 + sqrt(1.136^2 - 1)) = 0.59702.
        {"EN3_P11_6_3_2_2_h1",
         [](TestLog* l, bool f) { return Test_EN3_P11_6_3_2_2_h1(l, 0.34f, 1.0f, W(f, 0.59702f), KIP_FRM_6_56, TOL); }},
        // 6.3.2.2(4): lambda 0.3 <= 0.4 and MEd / Mcr 0.1 <= 0.4^2: both grounds hold.
        {"EN3_P11_6_3_2_2_h4_VerwaarlozingKipEffectenMogelijk",
         [](TestLog* l, bool f) {
             return Test_EN3_P11_6_3_2_2_h4_VerwaarlozingKipEffectenMogelijk(
                 l, false, 0.3f, 0.4f, 100.0f, 1000.0f, W(f, VERWAARLOZING_KIP_LAMBDA | VERWAARLOZING_KIP_MOMENT), TOL);
         }},
        // (6.57): Phi = 0.5 (1 + 0.49 (1 - 0.4) + 0.75 x 1) = 1.022.
        {"EN3_P11_6_3_2_3_h1_Phi_LT",
         [](TestLog* l, bool f) { return Test_EN3_P11_6_3_2_3_h1_Phi_LT(l, 0.49f, 1.0f, 0.4f, 0.75f, W(f, 1.022f), TOL); }},
        // Article 43266 is a shear check.
        {"EN3_P11_IsDwarskrachtToetsing",
         [](TestLog* l, bool f) { return Test_EN3_P11_IsDwarskrachtToetsing(l, 0, 43266, 0, W(f, true)); }},
        // The mid-span moment 50 lies on the line from 0 to 100.
        {"EN3_P11_IsMomentenlijnLineair",
         [](TestLog* l, bool f) {
             return Test_EN3_P11_IsMomentenlijnLineair(l, 50.0f, 0.0f, 100.0f, 100.0f, 1.0f, 1.0f, W(f, true), TOL);
         }},
        // The distance to the zero of the moment line taken as the profile height.
        {"EN3_P11_Kipsteun_EffectieveAfstandTotMomentenNulpunt",
         [](TestLog* l, bool f) {
             return Test_EN3_P11_Kipsteun_EffectieveAfstandTotMomentenNulpunt(l, 300.0f, W(f, 300.0f), TOL);
         }},
    });
}

TEST_F(StaalRestWrappers, FireResistance) {
    // At 500 degrees Table 3.1 gives ky 0.78 and kE 0.60: lambda_theta = 1.0 sqrt(0.78 / 0.60) = 1.14018;
    // (4.7) alpha = 0.65 sqrt(235 / fy) = 0.65 for S235; Phi = 0.5 (1 + 0.65 x 1.14018 + 1.14018^2) = 1.52056;
    // chi_fi = 1 / (Phi + sqrt(Phi^2 - lambda^2)) = 0.39579.
    Draai({
        {"EN3_P12_3_1_h2_Theta_a_basis",
         [](TestLog* l, bool f) { return Test_EN3_P12_3_1_h2_Theta_a_basis(l, W(f, 20.0), TOL); }},
        // Table 3.1: the yield strength is not reduced up to 400 degrees.
        {"EN3_P12_3_2_1_h3_Tabel_3_1_theta_a_BrandNvt",
         [](TestLog* l, bool f) {
             return Test_EN3_P12_3_2_1_h3_Tabel_3_1_theta_a_BrandNvt(l, BRAND_TYPE_STERKTE, W(f, 400.0), TOL);
         }},
        {"EN3_P12_4_2_3_2_h2",
         [](TestLog* l, bool f) {
             return Test_EN3_P12_4_2_3_2_h2(l, 1.0f, 0.78f, 0.60f, 5000.0f, 235.0f, 5000.0f, 0.0f, 1.0f, W(f, 1.14018f), 0.65f,
                                            1.52056f, 0.39579f, TOL);
         }},
        {"EN3_P12_4_2_3_3_h4_en_h5_KipMomVars",
         [](TestLog* l, bool f) {
             return Test_EN3_P12_4_2_3_3_h4_en_h5_KipMomVars(l, 1.0f, 0.78f, 0.60f, 235.0f, W(f, 1.14018f), 0.65f, 1.52056f,
                                                             0.39579f, TOL);
         }},
        {"EN3_P12_4_2_3_3_h5_lambda_rel_theta_com",
         [](TestLog* l, bool f) { return Test_EN3_P12_4_2_3_3_h5_lambda_rel_theta_com(l, 1.0, 0.78, 0.60, W(f, 1.14018), TOL); }},
        // S355: 0.65 sqrt(235 / 355) = 0.52885.
        {"EN3_P12_4_2_3_3_h5_alpha",
         [](TestLog* l, bool f) { return Test_EN3_P12_4_2_3_3_h5_alpha(l, 355.0, W(f, 0.52885), TOL); }},
        {"EN3_P12_4_2_3_3_h5_phi_LT_theta_com",
         [](TestLog* l, bool f) { return Test_EN3_P12_4_2_3_3_h5_phi_LT_theta_com(l, 0.65, 1.14018, W(f, 1.52056), TOL); }},
        {"EN3_P12_4_2_3_3_h5_chi_LT_fi",
         [](TestLog* l, bool f) { return Test_EN3_P12_4_2_3_3_h5_chi_LT_fi(l, 1.52056, 1.14018, W(f, 0.39579), TOL); }},
        // (4.10): M_fi,t,Rd / (kappa1 kappa2) = 100 / (0.7 x 0.85) = 168.07 <= M_Rd 200.
        {"EN3_P12_4_2_3_3_h3_frm_4_10_MomCap12_NonUniform",
         [](TestLog* l, bool f) {
             return Test_EN3_P12_4_2_3_3_h3_frm_4_10_MomCap12_NonUniform(l, 100.0f, 0.7f, 0.85f, 200.0f, W(f, 168.067), TOL);
         }},
        // (4.11) and (4.19): chi W ky fy / gamma_M,fi = 0.4 x 1e6 x 0.78 x 235 = 7.332e7.
        {"EN3_P12_4_2_3_3_h4_frm_4_11",
         [](TestLog* l, bool f) {
             return Test_EN3_P12_4_2_3_3_h4_frm_4_11(l, 0.4f, 1.0e6f, 0.78f, 235.0f, 1.0f, W(f, 7.332e7), TOL);
         }},
        {"EN3_P12_4_2_3_4_h3_frm_4_19",
         [](TestLog* l, bool f) {
             return Test_EN3_P12_4_2_3_4_h3_frm_4_19(l, 0.4f, 1.0e6f, 0.78f, 235.0f, 1.0f, W(f, 7.332e7), TOL);
         }},
        // ky (gamma_M0 / gamma_M,fi) times the resistance: 0.78 x 100000 and 0.78 x 200.
        {"EN3_P12_4_2_3_3_h6_DwkCap12",
         [](TestLog* l, bool f) {
             return Test_EN3_P12_4_2_3_3_h6_DwkCap12(l, 0.78f, 100000.0f, 1.0f, 1.0f, W(f, 78000.0), TOL);
         }},
        {"EN3_P12_4_2_3_4_h4_DwkCap3",
         [](TestLog* l, bool f) { return Test_EN3_P12_4_2_3_4_h4_DwkCap3(l, 0.78f, 100000.0f, 1.0f, 1.0f, W(f, 78000.0), TOL); }},
        {"EN3_P12_4_2_3_4_h1_MomCap3",
         [](TestLog* l, bool f) { return Test_EN3_P12_4_2_3_4_h1_MomCap3(l, 0.78f, 200.0f, 1.0f, 1.0f, W(f, 156.0), TOL); }},
        // (4.18): 0.5 x 200 / (0.7 x 0.85) = 168.07 <= 200.
        {"EN3_P12_4_2_3_4_h2_frm_4_18_MomCap3_NonUniform",
         [](TestLog* l, bool f) {
             return Test_EN3_P12_4_2_3_4_h2_frm_4_18_MomCap3_NonUniform(l, 0.5f, 200.0f, 1.0f, 1.0f, 0.7f, 0.85f, W(f, 168.067),
                                                                        TOL);
         }},
        // Time steps of the temperature development: at most 5 s unprotected, 30 s protected.
        {"EN3_P12_4_2_5_1_h4", [](TestLog* l, bool f) { return Test_EN3_P12_4_2_5_1_h4(l, W(f, 5.0), TOL); }},
        {"EN3_P12_4_2_5_2_h3", [](TestLog* l, bool f) { return Test_EN3_P12_4_2_5_2_h3(l, W(f, 30.0), TOL); }},
        // Table E.1, class 4 sections: k_p0.2 = 0.53 at 500 degrees, halfway to 600 (0.30): 0.415.
        {"EN3_P12_Bijlage_E2_Tabel_E_1_kyTheta",
         [](TestLog* l, bool f) { return Test_EN3_P12_Bijlage_E2_Tabel_E_1_kyTheta(l, 550.0, 0, W(f, 0.415), TOL); }},
    });
}

TEST_F(StaalRestWrappers, MaterialAndCrossSectionClasses) {
    Draai({
        // National Table 3.1, S235 at 20 mm: fy 235, fu 360 (article 43211).
        {"EN3_P11_3_2_1_h1",
         [](TestLog* l, bool f) {
             return Test_EN3_P11_3_2_1_h1(l, STLSPEC_EN10025, STLSRT_S_235, 20.0f, W(f, 235.0f), 360.0f, 43211, true, TOL);
         }},
        // EN 1993-1-10 2.3.2(1): the nominal values less 0.25 t / t0 = 5 (article 44394).
        {"EN3_P110_2_3_2_h1",
         [](TestLog* l, bool f) {
             return Test_EN3_P110_2_3_2_h1(l, STLSPEC_EN10025, STLSRT_S_235, 20.0f, W(f, 230.0f), 355.0f, 44394, true, TOL);
         }},
        // Elastic neutral axis under N and M: 0.5 x 300 x 235 / (235 + 50) = 123.684; psi = -(300 - z) / z = -1.42553.
        {"EN3_P11_5_5_2_Tabel_5_2_sheet1_AfstandTotZwaartelijnElastisch",
         [](TestLog* l, bool f) {
             return Test_EN3_P11_5_5_2_Tabel_5_2_sheet1_AfstandTotZwaartelijnElastisch(l, 300.0f, 235.0f, 50.0f, W(f, 123.684f),
                                                                                       TOL);
         }},
        {"EN3_P11_5_5_2_Tabel_5_2_sheet1_Psi",
         [](TestLog* l, bool f) {
             return Test_EN3_P11_5_5_2_Tabel_5_2_sheet1_Psi(l, 300.0f, 235.0f, 50.0f, W(f, -1.42553f), TOL);
         }},
        // Internal part, alpha 0.6 > 0.5: 396 / (13 x 0.6 - 1) = 58.235, 456 / 6.8 = 67.059;
        // psi -1: 62 (1 - psi) sqrt(-psi) = 124; c / t 30 is class 1.
        {"EN3_P11_5_5_2_Tabel_5_2_sheet1_BuigingEnDruk",
         [](TestLog* l, bool f) {
             return Test_EN3_P11_5_5_2_Tabel_5_2_sheet1_BuigingEnDruk(l, 1.0f, 30.0f, 0.6f, -1.0f, W(f, 58.235f), 67.059f, 124.0f,
                                                                      1, TOL);
         }},
        // Outstand, tip in compression: 9 / alpha, 10 / alpha, 21 sqrt(0.43) = 13.771; c / t 8 is class 1.
        {"EN3_P11_5_5_2_Tabel_5_2_sheet2_TipDruk",
         [](TestLog* l, bool f) {
             return Test_EN3_P11_5_5_2_Tabel_5_2_sheet2_TipDruk(l, 1.0f, 8.0f, 1.0f, 0.43f, W(f, 9.0f), 10.0f, 13.771f, 1, TOL);
         }},
        // Tip in tension, alpha 0.5: 9 / (alpha sqrt(alpha)) = 25.456, 10 / 0.35355 = 28.284.
        {"EN3_P11_5_5_2_Tabel_5_2_sheet2_TipTrek",
         [](TestLog* l, bool f) {
             return Test_EN3_P11_5_5_2_Tabel_5_2_sheet2_TipTrek(l, 1.0f, 8.0f, 0.5f, 0.43f, W(f, 25.456f), 28.284f, 13.771f, 1,
                                                                TOL);
         }},
        // Angles: h / t <= 15 and (b + h) / 2t <= 11.5: class 3.
        {"EN3_P11_5_5_2_Tabel_5_2_sheet3_Hoekstaal",
         [](TestLog* l, bool f) {
             return Test_EN3_P11_5_5_2_Tabel_5_2_sheet3_Hoekstaal(l, 1.0f, 10.0f, 8.0f, W(f, 0.0f), 0.0f, 15.0f, 11.5f, 3, TOL);
         }},
        {"EN3_P11_5_5_2_Tabel_5_2_sheet3_verh_CHS",
         [](TestLog* l, bool f) { return Test_EN3_P11_5_5_2_Tabel_5_2_sheet3_verh_CHS(l, 11, 200.0f, 10.0f, W(f, 20.0f), TOL); }},
        // Angle 100 x 80 x 10: h / t = 10, (b + h) / 2t = 9; the legs 10 and 8.
        {"EN3_P11_5_5_2_Tabel_5_2_sheet3_verh_Hoekstaal",
         [](TestLog* l, bool f) {
             return Test_EN3_P11_5_5_2_Tabel_5_2_sheet3_verh_Hoekstaal(l, 10, 100.0f, 80.0f, 10.0f, W(f, 10.0f), 9.0f, TOL);
         }},
        {"EN3_P11_5_5_2_Tabel_5_2_sheet3_verh_Hoekstaal_flens",
         [](TestLog* l, bool f) {
             return Test_EN3_P11_5_5_2_Tabel_5_2_sheet3_verh_Hoekstaal_flens(l, 10, 100.0f, 80.0f, 10.0f, W(f, 10.0f), 8.0f, TOL);
         }},
        // A rectangle 400 x 40: c / t = 10.
        {"EN3_P11_5_5_2_Tabel_5_2_sheet1_verh_B_H",
         [](TestLog* l, bool f) {
             return Test_EN3_P11_5_5_2_Tabel_5_2_sheet1_verh_B_H(l, 2, 400.0f, 40.0f, W(f, 400.0f), 40.0f, 10.0f, TOL);
         }},
        {"EN3_P11_5_5_2_Tabel_5_2_sheet2_verh_Strip",
         [](TestLog* l, bool f) {
             return Test_EN3_P11_5_5_2_Tabel_5_2_sheet2_verh_Strip(l, 15, 1, 200.0f, 20.0f, W(f, 200.0f), 20.0f, 10.0f, TOL);
         }},
        // IPE300 web: c = 300 - 2 (10.7 + 15) = 248.6, c / t = 35.014; flange outstand (150 - 7.1) / 2 - 15 = 56.45, / 10.7
        // = 5.2757.
        {"EN3_P11_5_5_2_Tabel_5_2_sheet1_verh_Internal",
         [](TestLog* l, bool f) {
             return Test_EN3_P11_5_5_2_Tabel_5_2_sheet1_verh_Internal(l, 4, GEWALST, AS_Y, 300.0f, 150.0f, 7.1f, 10.7f, 15.0f,
                                                                      0.0f, 0.0f, W(f, 248.6f), 7.1f, 35.014f, TOL);
         }},
        {"EN3_P11_5_5_2_Tabel_5_2_sheet2_verh_OutstandFlange",
         [](TestLog* l, bool f) {
             return Test_EN3_P11_5_5_2_Tabel_5_2_sheet2_verh_OutstandFlange(l, 4, GEWALST, 300.0f, 150.0f, 7.1f, 10.7f, 15.0f,
                                                                            0.0f, W(f, 56.45f), 10.7f, 5.2757f, TOL);
         }},
    });
}

TEST_F(StaalRestWrappers, PlatesAndBolts) {
    Draai({
        // Table 4.1, internal element under uniform compression (psi 1): k_sigma 4.
        {"EN3_P15_4_4_h2_kSigma",
         [](TestLog* l, bool f) { return Test_EN3_P15_4_4_h2_kSigma(l, SITPLT_2_ZIJDIG, 1.0f, W(f, 4.0f), TOL); }},
        // (3.9): fu Ant / gamma_M2 + fy Anv / (sqrt(3) gamma_M0) = 144000 + 135677.3 = 279677.3; 100000 / that = 0.35755.
        {"EN3_P18_3_10_2_h2",
         [](TestLog* l, bool f) {
             return Test_EN3_P18_3_10_2_h2(l, 360.0f, 1.25f, 500.0f, 235.0f, 1.0f, 1000.0f, 100000.0f, W(f, 279677.3f), 0.35755f,
                                           ART_3_10_2_h2, FRM_3_10_2_h2, TOL);
         }},
        // (3.10): 0.5 fu Ant / gamma_M2 + fy Anv / (sqrt(3) gamma_M0) = 72000 + 135677.3 = 207677.3; uc 0.48152.
        {"EN3_P18_3_10_2_h3",
         [](TestLog* l, bool f) {
             return Test_EN3_P18_3_10_2_h3(l, 360.0f, 1.25f, 500.0f, 235.0f, 1.0f, 1000.0f, 100000.0f, W(f, 207677.3f), 0.48152f,
                                           ART_3_10_2_h3, FRM_3_10_2_h3, TOL);
         }},
        // Angles on one leg: (3.11) 2 (e2 - 0.5 d0) t fu / gamma_M2 = 2 x 29 x 10 x 360 / 1.25 = 167040;
        // (3.12) beta2 Anet fu / gamma_M2 = 0.5 x 1000 x 288 = 144000; (3.13) 0.6 x 1000 x 288 = 172800.
        {"EN3_P18_3_10_3_h2_frm_3_11",
         [](TestLog* l, bool f) {
             return Test_EN3_P18_3_10_3_h2_frm_3_11(l, 40.0f, 22.0f, 10.0f, 360.0f, 1.25f, W(f, 167040.0f),
                                                    BEZWCRIT_NETTO_DOORSNEDE_HOEKSTAAL, FRM_3_11, TOL);
         }},
        {"EN3_P18_3_10_3_h2_frm_3_12",
         [](TestLog* l, bool f) {
             return Test_EN3_P18_3_10_3_h2_frm_3_12(l, 0.5f, 1000.0f, 360.0f, 1.25f, W(f, 144000.0f),
                                                    BEZWCRIT_NETTO_DOORSNEDE_HOEKSTAAL, FRM_3_12, TOL);
         }},
        {"EN3_P18_3_10_3_h2_frm_3_13",
         [](TestLog* l, bool f) {
             return Test_EN3_P18_3_10_3_h2_frm_3_13(l, 0.6f, 1000.0f, 360.0f, 1.25f, W(f, 172800.0f),
                                                    BEZWCRIT_NETTO_DOORSNEDE_HOEKSTAAL, FRM_3_13, TOL);
         }},
        // 3.6.1(10): one bolt in a lap joint, 1.5 fu d t / gamma_M2 = 1.5 x 360 x 20 x 10 / 1.25 = 86400.
        {"EN3_P18_3_6_1_h10_FcudEenBout",
         [](TestLog* l, bool f) {
             return Test_EN3_P18_3_6_1_h10_FcudEenBout(l, 10.0f, 20.0f, 360.0f, 1.25f, W(f, 86400.0f), FRM_3_6_1_h10, TOL);
         }},
        // Table 3.4: alpha_v 0.85 for cut threads (2).
        {"EN3_P18_3_6_1_h3_alpha_v_red_2",
         [](TestLog* l, bool f) { return Test_EN3_P18_3_6_1_h3_alpha_v_red_2(l, 2, W(f, 0.85f), TOL); }},
        // 3.6.1(5): M12 in a hole of 14 (2 mm clearance), class 8.8: shear times 0.85; bearing not above the shear
        // resistances (50000 the lower of both).
        {"EN3_P18_3_6_1_h5_alpha_v_red_3",
         [](TestLog* l, bool f) { return Test_EN3_P18_3_6_1_h5_alpha_v_red_3(l, 8.8f, 12.0f, 14.0f, W(f, 0.85f), TOL); }},
        {"EN3_P18_3_6_1_h5_gatspeling",
         [](TestLog* l, bool f) {
             return Test_EN3_P18_3_6_1_h5_gatspeling(l, 12.0f, 14.0f, 60000.0f, 50000.0f, 70000.0f, W(f, 50000.0f), TOL);
         }},
    });
}

TEST_F(StaalRestWrappers, HollowSectionJoints) {
    // Chord 200 x 10 of S355, braces 120 x 100 x 8 at 45 degrees, gamma = b0 / 2t0 = 10, kn 1, gamma_M5 1.
    Draai({
        // Table 7.10: 8.9 sqrt(10) kn fy0 t0^2 / sin 45 (b1 + b2) / (2 b0) = 847782.8.
        {"EN3_P18_7_5_2_1_Tabel_7_10_KNgap_ChordFaceFailure",
         [](TestLog* l, bool f) {
             return Test_EN3_P18_7_5_2_1_Tabel_7_10_KNgap_ChordFaceFailure(l, 200.0f, 10.0f, 120.0f, 120.0f, 0.70710678f, 355.0f,
                                                                           1.0f, 10.0f, 1.0f, FALSE, W(f, 847782.8f),
                                                                           BEZWCRIT_CHORD_FACE, 44622, TOL);
         }},
        // Brace failure, overlap 30 %: fyi ti (beff + beov + 2 hi 30 / 50 - 4 ti) = 355 x 8 x (100 + 100 + 144 - 32) = 886080.
        {"EN3_P18_7_5_2_1_Tabel_7_10_KNovl_BraceFailure_25_50",
         [](TestLog* l, bool f) {
             return Test_EN3_P18_7_5_2_1_Tabel_7_10_KNovl_BraceFailure_25_50(l, 120.0f, 8.0f, 100.0f, 100.0f, 30.0f, 355.0f, 1.0f,
                                                                             FALSE, W(f, 886080.0f), BEZWCRIT_BRACE_FAILURE,
                                                                             44623, TOL);
         }},
        // 50 to 80 %: 355 x 8 x (100 + 100 + 240 - 32) = 1158720; 80 to 100 %: 355 x 8 x (120 + 100 + 240 - 32) = 1215520.
        {"EN3_P18_7_5_2_1_Tabel_7_10_KNovl_BraceFailure_50_80",
         [](TestLog* l, bool f) {
             return Test_EN3_P18_7_5_2_1_Tabel_7_10_KNovl_BraceFailure_50_80(
                 l, 120.0f, 8.0f, 100.0f, 100.0f, 355.0f, 1.0f, FALSE, W(f, 1158720.0f), BEZWCRIT_BRACE_FAILURE, 44624, TOL);
         }},
        {"EN3_P18_7_5_2_1_Tabel_7_10_KNovl_BraceFailure_80_100",
         [](TestLog* l, bool f) {
             return Test_EN3_P18_7_5_2_1_Tabel_7_10_KNovl_BraceFailure_80_100(
                 l, 120.0f, 120.0f, 8.0f, 100.0f, 355.0f, 1.0f, FALSE, W(f, 1215520.0f), BEZWCRIT_BRACE_FAILURE, 44625, TOL);
         }},
        // Table 7.12: fyi ti (2 hi - 4 ti + bi + beff) = 355 x 8 x (240 - 32 + 100 + 80) = 1101920.
        {"EN3_P18_7_5_2_1_Tabel_7_12_KNgap_BraceFailure",
         [](TestLog* l, bool f) {
             return Test_EN3_P18_7_5_2_1_Tabel_7_12_KNgap_BraceFailure(l, 120.0f, 100.0f, 8.0f, 80.0f, 355.0f, 1.0f, FALSE,
                                                                       W(f, 1101920.0f), BEZWCRIT_BRACE_FAILURE, 44643, TOL);
         }},
        // 8.9 kn fy0 t0^2 sqrt(gamma) / sin 45 (b1 + b2 + h1 + h2) / (4 b0) = 847782.8; three braces
        // (B + H sums 360 + 360) / (6 b0) the same.
        {"EN3_P18_7_5_2_1_Tabel_7_12_KNgap_ChordFaceFailure",
         [](TestLog* l, bool f) {
             return Test_EN3_P18_7_5_2_1_Tabel_7_12_KNgap_ChordFaceFailure(l, 200.0f, 10.0f, 120.0f, 120.0f, 120.0f, 120.0f,
                                                                           0.70710678f, 355.0f, 1.0f, 10.0f, 1.0f, FALSE,
                                                                           W(f, 847782.8f), BEZWCRIT_CHORD_FACE, 44640, TOL);
         }},
        {"EN3_P18_7_5_2_1_Tabel_7_12_KNgap_ChordFaceFailure_via_Tabel_7_15",
         [](TestLog* l, bool f) {
             return Test_EN3_P18_7_5_2_1_Tabel_7_12_KNgap_ChordFaceFailure_via_Tabel_7_15(
                 l, 200.0f, 10.0f, 360.0f, 360.0f, 0.70710678f, 355.0f, 1.0f, 10.0f, 1.0f, W(f, 847782.8f),
                 BEZWCRIT_CHORD_FACE_3_STAVEN, 44662, TOL);
         }},
        // Punching shear, beta 0.5 <= 1 - 1 / gamma: fy0 t0 / (sqrt(3) sin 45) (2 hi / sin 45 + bi + be,p) = 1505546.
        {"EN3_P18_7_5_2_1_Tabel_7_12_PunchingShear",
         [](TestLog* l, bool f) {
             return Test_EN3_P18_7_5_2_1_Tabel_7_12_PunchingShear(l, 10.0f, 355.0f, 1.0f, 0.70710678f, 120.0f, 100.0f, 80.0f,
                                                                  0.5f, 10.0f, W(f, 1505546.0f), BEZWCRIT_PUNCHING_SHEAR, 44644,
                                                                  TOL);
         }},
    });
}

TEST_F(StaalRestWrappers, NationalAnnexBucklingLengthsAndMomentFactors) {
    Draai({
        // Table 6.6 by its formula, a linear moment line from 0 to 100: psi 0, kc = 1 / 1.33 = 0.75188.
        {"NA3_P11_6_3_2_3_Tabel_6_6",
         [](TestLog* l, bool f) {
             return Test_NA3_P11_6_3_2_3_Tabel_6_6(l, 0.0f, 100.0f, 50.0f, 100.0f, 1.0f, 1.0f, 0.0f, 0.0f, W(f, 0.75188f), TOL);
         }},
        // Braced, one end hinged (c 1e6) and one fixed (c 0): the root of the stability equation k = 4.49341
        // (tan k = k), l_k = pi / k lsys = 0.69916 lsys.
        {"NA3_P11_Bijlage_NB_NA_1_2_h3_frm_NB_NA_2",
         [](TestLog* l, bool f) {
             return Test_NA3_P11_Bijlage_NB_NA_1_2_h3_frm_NB_NA_2(l, 1000.0f, 1.0e6f, 0.0f, W(f, 699.156f), TOL);
         }},
        // Sway, one end fixed (0), the other at the bound 100: 100 k cos k + sin k = 0 at k = 1.57714, l_k = 1991.96.
        {"NA3_P11_Bijlage_NB_NA_1_2_h3_frm_NB_NA_6",
         [](TestLog* l, bool f) {
             return Test_NA3_P11_Bijlage_NB_NA_1_2_h3_frm_NB_NA_6(l, 1000.0f, 0.0f, 1.0e6f, W(f, 1991.96f), TOL);
         }},
    });
}

TEST_F(StaalRestWrappers, GeometryEccsMaterialAndLoads) {
    Draai({
        // The sides 2 and 3 face each other.
        {"AndereZijde", [](TestLog* l, bool f) { return Test_AndereZijde(l, 2, W(f, 3)); }},
        // ECCS 83 (4.1): m = gamma_M q (1 + ksi) / (fy t) = 1000 / 2350 = 0.42553; 0.75 m^2 = 0.13581;
        // (e1 - e2) / t m = 0.42553; together 0.56134.
        {"ECCS_83_4_1_1_Frm_4_1",
         [](TestLog* l, bool f) {
             return Test_ECCS_83_4_1_1_Frm_4_1(l, 1.0f, 1000.0f, 0.0f, 235.0f, 10.0f, 30.0f, 20.0f, W(f, 0.13581f), 0.42553f,
                                               0.56134f, TOL);
         }},
        // |qmax - qmin| / q = 20 / 40.
        {"ECCS_83_4_1_1_Frm_4_1_ksi_out_of_balance",
         [](TestLog* l, bool f) {
             return Test_ECCS_83_4_1_1_Frm_4_1_ksi_out_of_balance(l, 30.0f, 10.0f, 40.0f, W(f, 0.5f), TOL);
         }},
        // (qmin (e1 + e2) / 2 - qmax (e1 - e2) / 2) / e2 = (20 x 75 - 30 x 25) / 50 = 15.
        {"ECCS_83_BerekenOutOfBalanceForceOpFlens_SFB",
         [](TestLog* l, bool f) {
             return Test_ECCS_83_BerekenOutOfBalanceForceOpFlens_SFB(l, 30.0f, 20.0f, 100.0f, 50.0f, W(f, 15.0f), TOL);
         }},
        // EN 10025-3 Table 5, S355 N at 16 mm: fy 355, fu 470.
        {"EN10025_3_Tabel_5",
         [](TestLog* l, bool f) {
             return Test_EN10025_3_Tabel_5(l, STLSPEC_EN10025, STLSRT_S_355, 16.0f, W(f, 355.0f), 470.0f, ART_EN10025_3_TABEL_5,
                                           true, TOL);
         }},
        // A bored pile only in compression may stay unreinforced when that is chosen.
        {"EN1536_7_1_5", [](TestLog* l, bool f) { return Test_EN1536_7_1_5(l, 1, 1, W(f, 1)); }},
        // Stored cases of the load library: action category 5 is in building-area category 12; a member of
        // kind 2 in usage 4 under load-case type 2 is in category 1; the drift angle 15 degrees.
        {"EN1_GetCategoryOfLoadCase", [](TestLog* l, bool f) { return Test_EN1_GetCategoryOfLoadCase(l, 5, W(f, int16_t{12})); }},
        {"EN1_P11_GetBuildingAreaCategory",
         [](TestLog* l, bool f) { return Test_EN1_P11_GetBuildingAreaCategory(l, 2, 4, 2, W(f, int16_t{1})); }},
        {"EN1_P13_7_4_Cmax_hoek", [](TestLog* l, bool f) { return Test_EN1_P13_7_4_Cmax_hoek(l, W(f, 15.0), TOL); }},
        // EN 1991-1-4 Table 7.4a, theta 0, pitch -30: F -1.1 / -2.0, G -0.8 / -1.5, H -0.8, I -0.6, J -0.8 / -1.4.
        {"EN1_P14_T7_4",
         [](TestLog* l, bool f) {
             return Test_EN1_P14_T7_4(l, 0, -30.0, W(f, -1.1), -2.0, -0.8, -1.5, -0.8, -0.8, -0.6, -0.6, -0.8, -1.4, 1, TOL);
         }},
    });
}

TEST_F(StaalRestWrappers, AnnexBInteractionFactors) {
    // Class 1 I-section, gamma_M1 1, NEd 500, NRk 2000, chi_y 0.8, chi_z 0.5, lambda_y 0.6, lambda_z 0.8, Cm 0.9:
    // Table B.1: k_yy = Cmy (1 + (lambda_y - 0.2) NEd / (chi_y NRk)) = 0.9 (1 + 0.4 x 0.3125) = 1.0125;
    // k_zz = Cmz (1 + (2 lambda_z - 0.6) NEd / (chi_z NRk)) = 0.9 x 1.5 = 1.35; k_yz = 0.6 k_zz = 0.81,
    // k_zy = 0.6 k_yy = 0.6075. Table B.2: k_zy = 1 - 0.1 lambda_z / (CmLT - 0.25) NEd / (chi_z NRk) = 0.93846.
    Draai({
        {"EN3_P11_Bijlage_B_Tabel_B_1_k_yy",
         [](TestLog* l, bool f) {
             return Test_EN3_P11_Bijlage_B_Tabel_B_1_k_yy(l, DRSN_KLASSE_1, 1.0f, 500.0f, 2000.0f, 0.8f, 0.6f, 0.9f,
                                                          W(f, 1.0125f), TOL);
         }},
        {"EN3_P11_Bijlage_B_Tabel_B_1_k_zz",
         [](TestLog* l, bool f) {
             return Test_EN3_P11_Bijlage_B_Tabel_B_1_k_zz(l, DRSN_KLASSE_1, kIVormig, 1.0f, 500.0f, 2000.0f, 0.5f, 0.8f, 0.9f,
                                                          W(f, 1.35f), TOL);
         }},
        {"EN3_P11_Bijlage_B_Tabel_B_2_k_zy",
         [](TestLog* l, bool f) {
             return Test_EN3_P11_Bijlage_B_Tabel_B_2_k_zy(l, DRSN_KLASSE_1, 1.0f, 500.0f, 2000.0f, 0.5f, 0.8f, 0.9f,
                                                          W(f, 0.93846f), TOL);
         }},
        {"EN3_P11_Bijlage_B_Tabel_B_1",
         [](TestLog* l, bool f) {
             return Test_EN3_P11_Bijlage_B_Tabel_B_1(l, DRSN_KLASSE_1, kIVormig, 1.0f, 500.0f, 2000.0f, TRUE, TRUE, 0.8f, 0.5f,
                                                     0.6f, 0.8f, 0.9f, 0.9f, W(f, 1.0125f), 0.81f, 0.6075f, 1.35f, TOL);
         }},
        {"EN3_P11_Bijlage_B_Tabel_B_2",
         [](TestLog* l, bool f) {
             return Test_EN3_P11_Bijlage_B_Tabel_B_2(l, DRSN_KLASSE_1, kIVormig, 1.0f, 500.0f, 2000.0f, 0.8f, 0.5f, 0.6f, 0.8f,
                                                     0.9f, 0.9f, 0.9f, W(f, 1.0125f), 0.81f, 0.93846f, 1.35f, TOL);
         }},
    });
}

TEST_F(StaalRestWrappers, ConnectionAndMemberServices) {
    Draai({
        {"KRVRB_BepLasVergrotingsfactor_alpha",
         [](TestLog* l, bool f) { return Test_KRVRB_BepLasVergrotingsfactor_alpha(l, 2, W(f, 1.4f), TOL); }},
        // The single-bolt lap joint again: 1.5 x 360 x 20 x 10 / 1.25 = 86400.
        {"KRVRB_BepOverlapteVerbEenBoutCap",
         [](TestLog* l, bool f) {
             return Test_KRVRB_BepOverlapteVerbEenBoutCap(l, 10.0f, 20.0f, 360.0f, 1.25f, W(f, 86400.0f), FRM_3_6_1_h10, TOL);
         }},
        // Figure 6.11 where lambda2 lies beyond the bend: lambda1 = 1.25 / (alpha - 2.75); lambda1 = 50 / 100 = 0.5
        // gives alpha = 5.25 (lambda2 = 150 / 100 = 1.5 > alpha lambda1 / 2 = 1.3125).
        {"KRVRB_BepVerdelingsfactorAlpha",
         [](TestLog* l, bool f) { return Test_KRVRB_BepVerdelingsfactorAlpha(l, 50.0f, 50.0f, 150.0f, W(f, 5.25f), TOL); }},
        // The distribution area of EN 1992-1-1 6.7 under a base plate: 350 x 450, kb = sqrt(350 x 450 / (300 x 400)).
        {"KRVRB_Voetplaat_kb_a1b1",
         [](TestLog* l, bool f) {
             return Test_KRVRB_Voetplaat_kb_a1b1(l, 300.0f, 400.0f, 30.0f, 40.0f, 50.0f, W(f, 350.0f), 450.0f, TOL);
         }},
        {"KRVRB_Voetplaat_kb",
         [](TestLog* l, bool f) { return Test_KRVRB_Voetplaat_kb(l, 300.0f, 400.0f, 30.0f, 40.0f, 50.0f, W(f, 1.1456f), TOL); }},
        // (6.5): c = 20 sqrt(235 / (3 x 20)) = 39.581.
        {"KRVRB_Voetplaat_ls",
         [](TestLog* l, bool f) { return Test_KRVRB_Voetplaat_ls(l, 235.0f, 20.0f, 20.0f, W(f, 39.581f), TOL); }},
        // Parabolic shear 4 tau_max (z / h)(1 - z / h) over the top quarter of a web of 360 between plates of 20:
        // the mean of 19 (z 380) and 79.75 (z 290) is 49.375.
        {"KRSTL_TauElastisch",
         [](TestLog* l, bool f) {
             return Test_KRSTL_TauElastisch(l, 5, 400.0f, 20.0f, 20.0f, 100.0f, 0.0f, 0.0f, W(f, 49.375f), TOL);
         }},
        // No member check of this program raises the moments by the support moment: NEE.
        {"KRSTL_Is_Verhoging_Msd_met_Mst_Actief",
         [](TestLog* l, bool f) { return Test_KRSTL_Is_Verhoging_Msd_met_Mst_Actief(l, W(f, 0)); }},
        // IPE300 heated on four sides: perimeter 1.160 m, area 5381 mm2, Am / V = 215.6 per m (1 % for the
        // published rounding).
        {"KRSTL_Brand_Bep_ProfielFactorOnbekleed",
         [](TestLog* l, bool f) {
             return Test_KRSTL_Brand_Bep_ProfielFactorOnbekleed(l, "IPE300", 1, 1, 1, 1, KRPRF_DIM_M, W(f, 1.160), 0.005381,
                                                                215.57, 1, 0.01);
         }},
    });
}

TEST_F(StaalRestWrappers, LateralTorsionalBucklingOfRolledSections) {
    // A linear moment line from 0 to 100 (psi 0): Table 6.6 by its formula kc = 1 / (1.33 - 0.33 psi) = 0.75188;
    // (6.58) f = 1 - 0.5 (1 - kc)(1 - 2 (lambda - 0.8)^2) = 0.88587 at lambda 1.0.
    Draai({
        // chi_LT,mod = 0.6 / 0.88587 = 0.67731 <= 1 / lambda^2.
        {"EN3_P11_6_3_2_3_h2",
         [](TestLog* l, bool f) {
             return Test_EN3_P11_6_3_2_3_h2(l, 0.6f, 1.0f, 0.0f, 100.0f, 50.0f, 100.0f, 1.0f, 1.0f, 0.0f, 0.0f, W(f, 0.75188f),
                                            0.88587f, 0.67731f, KIP_FRM_6_58, TOL);
         }},
        // (6.57), lambda_LT,0 0.4, beta 0.75, alpha 0.49: Phi = 1.022, chi_LT = 1 / (1.022 + sqrt(1.022^2 - 0.75)) = 0.63911;
        // modified 0.63911 / 0.88587 = 0.72146.
        {"EN3_P11_6_3_2_3_h1",
         [](TestLog* l, bool f) {
             return Test_EN3_P11_6_3_2_3_h1(l, 0.49f, 1.0f, 0.0f, 100.0f, 50.0f, 100.0f, 1.0f, 1.0f, 0.0f, 0.0f, W(f, 0.63911f),
                                            KIP_FRM_6_57, 0.75188f, 0.88587f, 0.72146f, KIP_FRM_6_58, TOL);
         }},
        // Table B.3, a braced member with the linear line from 0 to 100: Cm = 0.6 + 0.4 psi = 0.6.
        {"EN3_P11_Bijlage_B_Tabel_B_3",
         [](TestLog* l, bool f) {
             return Test_EN3_P11_Bijlage_B_Tabel_B_3(l, "", 100.0f, 50.0f, 0.0f, 100.0f, 100.0f, 1.0f, 1.0f, FALSE, FALSE, 2,
                                                     FALSE, W(f, 0.6f), TOL);
         }},
        // Without end moments the field's restraint acts on the top flange, over the supports on the bottom flange.
        {"EN3_P11_Kipsteun_EffectieveFlens",
         [](TestLog* l, bool f) {
             return Test_EN3_P11_Kipsteun_EffectieveFlens(l, 0.0f, 0.0f, 10.0f, 5000.0f, 1.0f, W(f, int{KIPSTEUN_BOVENFLENS}),
                                                          KIPSTEUN_ONDERFLENS, F_NA3_P11_NB_74, TOL);
         }},
        // NB.NB 4.2(2): a rolled I-section keeps k_red = 1.
        {"NA3_P11_Bijlage_NB_NB_4_2_h2_kred",
         [](TestLog* l, bool f) {
             return Test_NA3_P11_Bijlage_NB_NB_4_2_h2_kred(l, 4, GEWALST, 300.0f, 150.0f, 7.1f, 10.7f, 0.0f, 0.0f, 5000.0f,
                                                           W(f, 1.0f), TOL);
         }},
        // Table 3.3, exposed steel of t 10 with holes of 22: e min 1.2 d0 = 26.4, max 4 t + 40 = 80;
        // p1 min 2.2 d0 = 48.4, p2 min 2.4 d0 = 52.8, both max min(14 t, 200) = 140.
        {"EN3_P18_3_5_h1_Tabel_3_3",
         [](TestLog* l, bool f) {
             return Test_EN3_P18_3_5_h1_Tabel_3_3(l, 22.0f, 10.0f, 1, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f, W(f, 26.4f), 80.0f, 26.4f,
                                                  80.0f, 48.4f, 140.0f, 52.8f, 140.0f, TOL);
         }},
    });
}

TEST_F(StaalRestWrappers, FireHeatingAndBucklingLengthFromEndRotations) {
    // ISO curve at 10 minutes: 20 + 345 log10(81) = 678.43 degrees; steel at 20: c_a = 439.80 J/kgK, rho_a 7850;
    // h_net = 25 x 658.43 + 0.7 x 5.67e-8 (951.43^4 - 293^4) = 16460.7 + 32230.0; with k_sh 1 and Am / V 200 over 5 s
    // (4.25) gives 200 / (439.80 x 7850) x 48690.6 x 5 = 14.103 degrees.
    Draai({
        {"EN3_P12_4_2_5_1_h1",
         [](TestLog* l, bool f) {
             return Test_EN3_P12_4_2_5_1_h1(l, BRANDKROMME_STANDAARD, FALSE, FALSE, FALSE, 10.0, 20.0, 5.0, 200.0, 200.0, 1.0,
                                            W(f, 1.0), 14.1032, TOL);
         }},
        {"KRSTL_Brand_Bep_ToenameStaalTemp_Onbekleed",
         [](TestLog* l, bool f) {
             return Test_KRSTL_Brand_Bep_ToenameStaalTemp_Onbekleed(l, BRANDKROMME_STANDAARD, FALSE, FALSE, FALSE, 10.0, 20.0,
                                                                    5.0, 200.0, 200.0, 1.0, W(f, 1.0), 14.1032, TOL);
         }},
        // End 1 turns without moment (a hinge, c = 1e15), end 2 is held (c = EI / (lsys k) with k 1e15: 2.1e-5):
        // the braced stability equation gives l_k = 0.69916 lsys as for a hinged and fixed member.
        {"NA3_P11_Bijlage_NB_NA_Lk_M_Phi",
         [](TestLog* l, bool f) {
             return Test_NA3_P11_Bijlage_NB_NA_Lk_M_Phi(l, 0.0f, 1.0e9f, 0.01f, 0.0f, 210000.0f, 1.0e8f, 1000.0f, 0, 2,
                                                        W(f, 1.0e15f), 2.1e-5f, 699.156f, TOL);
         }},
        // Plastic compression zone of an internal part under N and M: N / fyd = 100000 / 235 = 425.53 mm2,
        // over t 10: 42.553; compressed width (c + 42.553) / 2 = 121.28.
        {"EN3_P11_5_5_2_Tabel_5_2_BepDrukzone_bc",
         [](TestLog* l, bool f) {
             return Test_EN3_P11_5_5_2_Tabel_5_2_BepDrukzone_bc(l, DRSN_TAB_INTERN, -100000.0f, 0.0f, 1.0f, 235.0f, 200.0f, 10.0f,
                                                                W(f, 425.532f), 42.553f, 121.277f, TOL);
         }},
    });
}

TEST_F(StaalRestWrappers, AnswersWithoutExpectationAlwaysPass) {
    // The reinforcing-steel number check hands back the library's answer and compares nothing: the stored
    // case expects no own steel for number 0 and the user's own steel for number 9; both runs count as passed.
    EXPECT_FALSE(Test_KRBET_IsEigenBetonStaal(log_, 0));
    EXPECT_TRUE(Test_KRBET_IsEigenBetonStaal(log_, 9));
    const KRAPP_WrapperInfo* info = krwrap::Info("KRBET_IsEigenBetonStaal");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(log_->testData[info->bibliotheek][info->functie].aanroepen, 2);
    EXPECT_EQ(log_->testData[info->bibliotheek][info->functie].fouten, 0);
}

TEST_F(StaalRestWrappers, ArticleKindsAndBottomFlangeSectionFactors) {
    Draai({
        // Article 43266 (shear of a section) is a section check of shear; a check entry (not a message).
        {"EN3_P11_Bep_Soort_Artikel",
         [](TestLog* l, bool f) {
             return Test_EN3_P11_Bep_Soort_Artikel(l, 0, UC_TYPE_TOETSING, 43266, W(f, FALSE), TRUE, FALSE, FALSE, TRUE, FALSE,
                                                   FALSE, FALSE, FALSE, FALSE, FALSE, FALSE);
         }},
        // A warning entry is a message only, whatever the article.
        {"KRSTL_Bep_Soort_Artikel",
         [](TestLog* l, bool f) {
             return Test_KRSTL_Bep_Soort_Artikel(l, 0, UC_TYPE_WAARSCHUWING, 43266, W(f, TRUE), FALSE, FALSE, FALSE, FALSE, FALSE,
                                                 FALSE, FALSE, FALSE, FALSE, FALSE, FALSE);
         }},
        // Heated from below only, the bottom plate 500 x 10 of an IFB: perimeter b + 2 t = 0.52 m, area 0.005 m2, 104 per m.
        {"KRSTL_Brand_IFB_Profielfactor",
         [](TestLog* l, bool f) {
             return Test_KRSTL_Brand_IFB_Profielfactor(l, "IFB150-500*10+HEB300", 0, 1, 0, 0, KRPRF_DIM_M, W(f, 0.52), 0.005,
                                                       104.0, 1, TOL);
         }},
        // The THQ bottom plate 250 + 150 by 10: 0.42 m, 0.004 m2, 105 per m.
        {"KRSTL_Brand_THQ_Profielfactor",
         [](TestLog* l, bool f) {
             return Test_KRSTL_Brand_THQ_Profielfactor(l, "THQ150*5-240*15-250/150*10", 0, 1, 0, 0, KRPRF_DIM_M, W(f, 0.42),
                                                       0.004, 105.0, 1, TOL);
         }},
        // The bottom flange of a castellated HEA400 (300 x 19): 0.338 m, 0.0057 m2, 59.298 per m.
        {"KRSTL_Brand_RAAT_Profielfactor",
         [](TestLog* l, bool f) {
             return Test_KRSTL_Brand_RAAT_Profielfactor(l, "RAAT-HEA400", 0, 1, 0, 0, KRPRF_DIM_M, W(f, 0.338), 0.0057, 59.298, 1,
                                                        TOL);
         }},
    });
}

TEST_F(StaalRestWrappers, PlasticAxisLtbFactorsAndEquivalentLoad) {
    Draai({
        // IPE300 about its weak axis: with the plastic axis 40 from the flange tips inside the outstands,
        // (2 x 2 tf y - A) fy = (1712 - 5381.2) x 235 = -862262 N; for that NEd the axis lies at y = 40.
        {"EN3_P11_5_5_2_Tabel_5_2_sheet1_Ypl",
         [](TestLog* l, bool f) {
             return Test_EN3_P11_5_5_2_Tabel_5_2_sheet1_Ypl(l, 300.0, 150.0, 7.1, 10.7, 15.0, 5381.2, 80500.0, 235.0, -862262.0,
                                                            0.0, 0.0, 0.0, W(f, 40.0), TOL);
         }},
        // Fork-supported span without end moments (B* 0, beta 1): the published factors of a uniform load
        // C1 1.132, C2 0.459 and of a mid-span point load C1 1.365, C2 0.553 (1 % for the rounding of the sources).
        {"NA3_P11_Bijlage_NB_NB_4_3_h3_qlast",
         [](TestLog* l, bool f) { return Test_NA3_P11_Bijlage_NB_NB_4_3_h3_qlast(l, 0.0f, 1.0f, W(f, 1.132f), 0.459f, 0.01); }},
        {"NA3_P11_Bijlage_NB_NB_4_3_h3_puntlast",
         [](TestLog* l, bool f) {
             return Test_NA3_P11_Bijlage_NB_NB_4_3_h3_puntlast(l, 0.0f, 1.0f, W(f, 1.365f), 0.553f, 0.01);
         }},
        // A parabolic moment line over a span of 10: 0, 9.375, 12.5, 9.375, 0 is q = 32 (9.375 - 6.25) / 100 = 1 with no point
        // load; equivalent, of no given kind (-1).
        {"KRSTL_Bep_Kip_Equiv_qlast",
         [](TestLog* l, bool f) {
             return Test_KRSTL_Bep_Kip_Equiv_qlast(l, 0.0f, 9.375f, 12.5f, 9.375f, 0.0f, 5.0f, 10.0f, 0, 0, 0.01f, 1.0f, 0, false,
                                                   W(f, 1.0f), 0.0f, 0, -1, TOL);
         }},
    });
}

TEST_F(StaalRestWrappers, AnnexBMethodAndBasePlateCompressionBlock) {
    // Linear moment lines from 0 to 1e6 about both axes of a braced class 1 I-section, not sensitive to torsion:
    // Table B.3 Cm = 0.6 + 0.4 psi = 0.6 for psi 0, no C_mLT; Table B.1 with NEd 500, NRk 2000, chi_y 0.8, chi_z 0.5,
    // lambda_y 0.6, lambda_z 0.8: k_yy = 0.6 (1 + 0.4 x 0.3125) = 0.675, k_zz = 0.6 (1 + 1.0 x 0.5) = 0.9,
    // k_yz = 0.6 k_zz = 0.54, k_zy = 0.6 k_yy = 0.405.
    Draai({
        {"EN3_P11_Bijlage_B",
         [](TestLog* l, bool f) {
             return Test_EN3_P11_Bijlage_B(l, 1.0e6f, 5000.0f, 1.0e6f, 5000.0f, 5000.0f, 5.0e5f, 0.0f, 1.0e6f, 5.0e5f, 0.0f,
                                           1.0e6f, 5.0e5f, 0.0f, 1.0e6f, 0.0f, 0.0f, 0.0f, 0.0f, 2, 2, 0, DRSN_KLASSE_1, kIVormig,
                                           500.0f, 2000.0f, 1.0f, 0.6f, 0.8f, 0.8f, 0.5f, 1.0f, 1.0f, W(f, 0.6f), 0.6f, 0.0f,
                                           0.675f, 0.54f, 0.405f, 0.9f, TOL);
         }},
        // The compression block under a base plate, 100 deep in one layer: strain 3.5 per mille at the edge, the plastic
        // part (3.5 - 1.75) / 3.5 x 100 = 50 at constant stress, then linear to 0: centroid from the edge
        // (50 x 25 + 25 x 66.667) / 75 = 38.889.
        {"KRVRB_Voetplaat_z",
         [](TestLog* l, bool f) {
             return Test_KRVRB_Voetplaat_z(l, 100.0, 0.00175f, 0.0035f, 20.0f, 0.0f, 200.0f, 0.0f, 0.0f, 300.0f, 0.0f, 0.0f,
                                           W(f, 38.889), TOL);
         }},
    });
}

TEST_F(StaalRestWrappers, IntegratedBeamsPlateBucklingAndC1C2) {
    Draai({
        // Dividared 200*12-300*20-500*15 heated from below only: the bottom plate 500 x 15,
        // perimeter 500 + 2 x 15 = 0.53 m, area 0.0075 m2, 70.667 per m.
        {"KRSTL_Brand_KP_Dividared_Profielfactor",
         [](TestLog* l, bool f) {
             return Test_KRSTL_Brand_KP_Dividared_Profielfactor(l, "Dividared 200*12-300*20-500*15", 0, 1, 0, 0, KRPRF_DIM_M,
                                                                W(f, 0.53), 0.0075, 70.667, 1, TOL);
         }},
        // Plastic moment of a tee 100 high, flange 100 x 10, stem 10 thick, no fillet, at full stress:
        // the plastic axis halves the area (1900) 9.5 below the top; Wpl = 100 x 9.5 x 4.75 + 100 x 0.5 x 0.25 + 900 x 45.5
        // = 45475; M = 235 x 45475 = 10686625.
        {"KRSTL_raat_Tstuk_Mcap",
         [](TestLog* l, bool f) {
             return Test_KRSTL_raat_Tstuk_Mcap(l, 100.0f, 100.0f, 10.0f, 10.0f, 0.0f, DRSN_KLASSE_1, 235.0f, 235.0f,
                                               W(f, 10686625.0f), TOL);
         }},
        // Plate of 10 in S235 between fasteners, as a plate 9999 wide (EN 1993-1-5 4.4): internal, psi 1, k 4:
        // lambda_p = 999.9 / 56.8 = 17.604, rho = (lambda_p - 0.22) / lambda_p^2, rho b = 560.90; outstand compressed
        // at the supported edge (Table 4.2, k = 0.578 / (psi + 0.34) = 0.43134): lambda_p = 999.9 / 18.652 = 53.608,
        // rho = (lambda_p - 0.188) / lambda_p^2, rho b = 185.87.
        {"KRVRB_BepPlooiGrenzen",
         [](TestLog* l, bool f) {
             return Test_KRVRB_BepPlooiGrenzen(l, 10.0f, 235.0f, false, W(f, 185.87f), 185.87f, 560.90f, 560.90f, TOL);
         }},
        // Table NB.NB.1, a uniform load: C1 1.13, C2 0.45, the load on the top flange of a section 300 high with
        // flanges of 10: C2 times h / (h - tf) = 0.45 x 300 / 290 = 0.46552.
        {"NA3_P11_Bijlage_NB_NB_Bepaling_C1_C2",
         [](TestLog* l, bool f) {
             return Test_NA3_P11_Bijlage_NB_NB_Bepaling_C1_C2(l, 0.0f, 0.0f, 1.0f, 0.0f, 5000.0f, 5000.0f, 0.0f, 300.0f, 10.0f,
                                                              NB_NB_1_QLAST, W(f, 1.13f), 0.46552f, NB_NB_TABEL_1, 0.0f, 0.0f,
                                                              TOL);
         }},
    });
}

}  // namespace
