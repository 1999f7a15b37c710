// The timber wrappers, each run with one hand-computed case (the EN 1995-1-1 formula or table in
// the case's comment) and once with a wrong expected value. The recommended values (code variant
// 3) hold unless a case says otherwise.
#include "plat_krhou.h"
#include "plat_krlib.h"
#include "wrapper_gevallen.h"

namespace {

using krwrap::Geval;
using krwrap::W;
constexpr double TOL = 0.001;
// The code-information record the timber suite passes on; the wrappers do not read it.
const void* const R = nullptr;

class HoutWrappers : public krwrap::WrapperTabel {
protected:
    void SetUp() override {
        krwrap::WrapperTabel::SetUp();
        KRLIB_SetNormHout(3);
    }
};

TEST_F(HoutWrappers, MaterialAndDesignValues) {
    Draai({
        // 6.1.7(2): kcr = 0.67 recommended.
        {"EN5_P11_6_1_7_h2_kcr", [](TestLog* l, bool f) { return Test_EN5_P11_6_1_7_h2_kcr(l, HOUT_GEZAAGD, W(f, 0.67), TOL); }},
        // 7.3.3(1): floors below 8 Hz need a special investigation.
        {"EN5_P11_7_3_3_OndergrensEigenfrequentie",
         [](TestLog* l, bool f) { return Test_EN5_P11_7_3_3_OndergrensEigenfrequentie(l, W(f, 8.0), TOL); }},
        // Table 2.3: gamma_M = 1.3 solid timber, 1.25 glued laminated, fundamental combinations.
        {"EN5_P11_Bepaal_2_4_1_Tabel_2_3_GammaM",
         [](TestLog* l, bool f) {
             return Test_EN5_P11_Bepaal_2_4_1_Tabel_2_3_GammaM(l, R, HOUT_COMB_UGT, FALSE, HOUT_GEZAAGD, W(f, 1.3f), TOL);
         }},
        {"KRHOUT_Bepaal_GammaM",
         [](TestLog* l, bool f) { return Test_KRHOUT_Bepaal_GammaM(l, R, HOUT_COMB_UGT, FALSE, HOUT_GELAMINEERD, W(f, 1.25f), TOL); }},
        // (2.14): f_d = kmod kh f_k / gamma_M = 0.8 x 1.0 x 24 / 1.3 = 14.7692.
        {"EN5_P11_Bepaal_2_4_1_frm_2_14_fud",
         [](TestLog* l, bool f) {
             return Test_EN5_P11_Bepaal_2_4_1_frm_2_14_fud(l, R, 0, 24.0f, 0.8f, 1.0f, 1.3f, W(f, 14.7692f), TOL);
         }},
        {"KRHOUT_Bepaal_fud",
         [](TestLog* l, bool f) { return Test_KRHOUT_Bepaal_fud(l, R, 0, 24.0f, 0.8f, 1.0f, 1.3f, FALSE, W(f, 14.7692f), TOL); }},
        // (2.15): E_d = E_mean / gamma_M = 11000 / 1.3 = 8461.54.
        {"EN5_P11_Bepaal_2_4_1_frm_2_15_fEd",
         [](TestLog* l, bool f) {
             return Test_EN5_P11_Bepaal_2_4_1_frm_2_15_fEd(l, R, 11000.0f, HOUT_COMB_UGT, FALSE, HOUT_GEZAAGD, W(f, 8461.54f), TOL);
         }},
        {"KRHOUT_Bepaal_Ed",
         [](TestLog* l, bool f) {
             return Test_KRHOUT_Bepaal_Ed(l, R, 11000.0f, 0.8f, HOUT_COMB_UGT, FALSE, HOUT_GEZAAGD, W(f, 8461.54f), TOL);
         }},
        // Table 3.1: solid timber, service class 1, medium-term action: kmod = 0.80.
        {"EN5_P11_Bepaal_3_2_Tabel_3_1_Kmod_Sterkte",
         [](TestLog* l, bool f) {
             return Test_EN5_P11_Bepaal_3_2_Tabel_3_1_Kmod_Sterkte(l, R, HOUT_KLIMAATKLASSE_1, HOUT_DUUR_MIDDELLANG, W(f, 0.8f), TOL);
         }},
        // Table 2.2 with the Dutch annex: snow (a variable action of category 11) is short-term.
        {"EN5_P11_Bepaal_2_3_1_2_Tabel_2_2_DurationClass",
         [](TestLog* l, bool f) { return Test_EN5_P11_Bepaal_2_3_1_2_Tabel_2_2_DurationClass(l, R, 0, 1, 11, W(f, HOUT_DUUR_KORT)); }},
        // 6.1.6(2): km = 0.7; (6.29): beta_c = 0.2 solid timber.
        {"EN5_P11_Bepaal_6_1_6_fKm", [](TestLog* l, bool f) { return Test_EN5_P11_Bepaal_6_1_6_fKm(l, W(f, 0.7f), TOL); }},
        {"EN5_P11_Bepaal_6_3_2_frm_6_29_fBetac",
         [](TestLog* l, bool f) { return Test_EN5_P11_Bepaal_6_3_2_frm_6_29_fBetac(l, R, HOUT_GEZAAGD, W(f, 0.2f), TOL); }},
        // Thermal expansion parallel to the grain 5e-6 per K, as a truth value 2 -> 1.
        {"EN5_P11_Bepaal_UitzettingsCoefficient_NEN6760",
         [](TestLog* l, bool f) { return Test_EN5_P11_Bepaal_UitzettingsCoefficient_NEN6760(l, R, TRUE, W(f, 5e-6f), TOL); }},
        {"KRHOUT_BepaalUitzettingsCoefficient",
         [](TestLog* l, bool f) { return Test_KRHOUT_BepaalUitzettingsCoefficient(l, R, 2, W(f, 5e-6f), TOL); }},
        // The largest taper angle of non-prismatic members: 20 degrees.
        {"EN5_P11_Bepaal_6_4_2_AlphaMax_NEN6760_11_19_1_1",
         [](TestLog* l, bool f) { return Test_EN5_P11_Bepaal_6_4_2_AlphaMax_NEN6760_11_19_1_1(l, R, W(f, 20.0f), TOL); }},
        {"KRHOUT_Bepaal_AlphaMax_tbv_Niet_Prism_Staven",
         [](TestLog* l, bool f) { return Test_KRHOUT_Bepaal_AlphaMax_tbv_Niet_Prism_Staven(l, R, W(f, 20.0f), TOL); }},
        // kcr of 6.1.7(2) with A1 for a web of solid or glued laminated timber: 0.67.
        {"NA5_P11_NL_6_1_7_h2_kcr",
         [](TestLog* l, bool f) { return Test_NA5_P11_NL_6_1_7_h2_kcr(l, 0, TRUE, 100.0f, 200.0f, W(f, 0.67), TOL); }},
        // The release the library declares: 5.30.
        {"Rel_Info_KRHOUT", [](TestLog* l, bool f) { return Test_Rel_Info_KRHOUT(l, W(f, 5.30f), TOL); }},
    });
}

TEST_F(HoutWrappers, SectionChecks) {
    Draai({
        // (6.1): 6 / 12 = 0.5; (6.2): 10 / 20 = 0.5; (6.13): 1 / 2.5 = 0.4.
        {"EN5_P11_Bepaal_6_1_2_frm_6_1_ToetsTrekParallelDoorsnede",
         [](TestLog* l, bool f) {
             return Test_EN5_P11_Bepaal_6_1_2_frm_6_1_ToetsTrekParallelDoorsnede(l, R, 6.0f, 12.0f, W(f, 0.5f), FRM_6_1, TOL);
         }},
        {"EN5_P11_Bepaal_6_1_4_frm_6_2_ToetsDrukParallelDoorsnede",
         [](TestLog* l, bool f) {
             return Test_EN5_P11_Bepaal_6_1_4_frm_6_2_ToetsDrukParallelDoorsnede(l, R, 10.0, 20.0, W(f, 0.5), FRM_6_2, TOL);
         }},
        {"EN5_P11_Bepaal_6_1_7_frm_6_13_ToetsAfschuivingDoorsnede",
         [](TestLog* l, bool f) {
             return Test_EN5_P11_Bepaal_6_1_7_frm_6_13_ToetsAfschuivingDoorsnede(l, R, 1.0f, 2.5f, W(f, 0.4f), FRM_6_13, TOL);
         }},
        {"KRHOUT_ToetsAfschuivingDoorsnede_EN5",
         [](TestLog* l, bool f) { return Test_KRHOUT_ToetsAfschuivingDoorsnede_EN5(l, R, 1.0f, 2.5f, W(f, 0.4f), FRM_6_13, TOL); }},
        // 6.1.3 with (6.51): kvol = (0.01 / 0.02)^0.2 = 0.870551; 0.3 / (0.870551 x 0.5) = 0.689219.
        {"EN5_P11_Bepaal_6_1_3_ToetsTrekLoodrechtDoorsnede",
         [](TestLog* l, bool f) {
             return Test_EN5_P11_Bepaal_6_1_3_ToetsTrekLoodrechtDoorsnede(l, R, 0.3f, 0.5f, 0.02f, W(f, 0.870551f), 0.689219f,
                                                                         FRM_6_1_3, TOL);
         }},
        // 6.1.5(2): continuous support with l1 = 500 >= 2 h = 400: kc,90 = 1.25 solid softwood; 6.1.5(3)
        // discrete support, l = 150 <= 400: 1.5.
        {"EN5_P11_Bepaal_6_1_5_Bepaal_ContinuousSupports_dKc_90_Softw",
         [](TestLog* l, bool f) {
             return Test_EN5_P11_Bepaal_6_1_5_Bepaal_ContinuousSupports_dKc_90_Softw(l, R, HOUT_GEZAAGD, 500.0, 200.0, W(f, 1.25), TOL);
         }},
        {"EN5_P11_Bepaal_6_1_5_Bepaal_DiscreteSupports_dKc_90_Softw",
         [](TestLog* l, bool f) {
             return Test_EN5_P11_Bepaal_6_1_5_Bepaal_DiscreteSupports_dKc_90_Softw(l, R, HOUT_GEZAAGD, 500.0, 150.0, 200.0,
                                                                                  W(f, 1.5), TOL);
         }},
        // 6.1.5(1): A_ef = b (l + 2 x 30) = 100 x (150 + 60) = 21000 with a, l and l1 / 2 all above 30.
        {"EN5_P11_Bepaal_6_1_5_Bepaal_dAef",
         [](TestLog* l, bool f) {
             return Test_EN5_P11_Bepaal_6_1_5_Bepaal_dAef(l, R, 150.0, 100.0, 100.0, 150.0, 500.0, W(f, 21000.0), TOL);
         }},
        // kc,90 stays within 1.0 to 1.75: 2.0 becomes 1.75.
        {"EN5_P11_Bepaal_6_1_5_Bepaal_limiet_dKc_90",
         [](TestLog* l, bool f) { return Test_EN5_P11_Bepaal_6_1_5_Bepaal_limiet_dKc_90(l, R, 2.0, W(f, 1.75), TOL); }},
        // (6.3): 2 / (1.25 x 2.5) + 1 / (1.0 x 2.5) = 0.64 + 0.4 = 1.04.
        {"EN5_P11_Bepaal_6_1_5_frm_6_3_ToetsDrukLoodrechtDoorsnede",
         [](TestLog* l, bool f) {
             return Test_EN5_P11_Bepaal_6_1_5_frm_6_3_ToetsDrukLoodrechtDoorsnede(l, R, 2.0f, 1.0f, 2.5f, 1.25f, 1.0f, W(f, 1.04f),
                                                                                 FRM_6_3, TOL);
         }},
        // (6.4): 42000 / 21000 = 2.
        {"EN5_P11_Bepaal_6_1_5_frm_6_4_dSigmac_90_d",
         [](TestLog* l, bool f) { return Test_EN5_P11_Bepaal_6_1_5_frm_6_4_dSigmac_90_d(l, R, 42000.0, 21000.0, W(f, 2.0), TOL); }},
        // (6.11): 10 / 20 + 0.7 x 4 / 20 = 0.64.
        {"EN5_P11_Bepaal_6_1_6_frm_6_11_ToetsBuigingDrsn",
         [](TestLog* l, bool f) {
             return Test_EN5_P11_Bepaal_6_1_6_frm_6_11_ToetsBuigingDrsn(l, R, 10.0, 4.0, 20.0, 20.0, W(f, 0.64), TOL);
         }},
        // (6.13a): b_ef = kcr b = 0.67 x 100 = 67 in bending.
        {"EN5_P11_Bepaal_6_1_7_frm_6_13a_InvloedBreken",
         [](TestLog* l, bool f) { return Test_EN5_P11_Bepaal_6_1_7_frm_6_13a_InvloedBreken(l, R, HOUT_GEZAAGD, TRUE, 100.0, W(f, 67.0), TOL); }},
        // (6.15): kshape = min(1 + 0.15 x 200 / 100, 2) = 1.3.
        {"EN5_P11_Bepaal_6_1_8_frm_6_15_fKshape",
         [](TestLog* l, bool f) { return Test_EN5_P11_Bepaal_6_1_8_frm_6_15_fKshape(l, 200.0f, 100.0f, FALSE, W(f, 1.3f), TOL); }},
        // 6.1.7: 1.5 V / (b h) = 1.5 x 5000 / (100 x 200) = 0.375 with V = sqrt(3000^2 + 4000^2).
        {"EN5_P11_Bepaal_sigmavd_mech",
         [](TestLog* l, bool f) { return Test_EN5_P11_Bepaal_sigmavd_mech(l, R, 5000.0f, 200.0f, 100.0f, W(f, 0.375f), TOL); }},
        {"KRHOUT_Bepaal_sigmavd_mech",
         [](TestLog* l, bool f) { return Test_KRHOUT_Bepaal_sigmavd_mech(l, R, 3000.0f, 4000.0f, 200.0f, 100.0f, W(f, 0.375f), TOL); }},
        // (6.17), (6.18) axial only: 6 / 12 = 0.5.
        {"EN5_P11_Bepaal_6_2_3_frm_6_17_ToetsAxTrek_g1",
         [](TestLog* l, bool f) { return Test_EN5_P11_Bepaal_6_2_3_frm_6_17_ToetsAxTrek_g1(l, R, 6.0, 12.0, W(f, 0.5), TOL); }},
        {"EN5_P11_Bepaal_6_2_3_frm_6_18_ToetsAxTrek_g2",
         [](TestLog* l, bool f) { return Test_EN5_P11_Bepaal_6_2_3_frm_6_18_ToetsAxTrek_g2(l, R, 6.0, 12.0, W(f, 0.5), TOL); }},
        // (6.17): 6 / 12 + 10 / 20 + 0.7 x 4 / 20 = 1.14; (6.18): 0.5 + 0.7 x 10 / 20 + 4 / 20 = 1.05.
        {"EN5_P11_Bepaal_6_2_3_frm_6_17_ToetsBuigingenAxTrek_g1",
         [](TestLog* l, bool f) {
             return Test_EN5_P11_Bepaal_6_2_3_frm_6_17_ToetsBuigingenAxTrek_g1(l, R, 6.0, 10.0, 4.0, 12.0, 20.0, 20.0, 0.7,
                                                                              W(f, 1.14), TOL);
         }},
        {"EN5_P11_Bepaal_6_2_3_frm_6_18_ToetsBuigingenAxTrek_g2",
         [](TestLog* l, bool f) {
             return Test_EN5_P11_Bepaal_6_2_3_frm_6_18_ToetsBuigingenAxTrek_g2(l, R, 6.0, 10.0, 4.0, 12.0, 20.0, 20.0, 0.7,
                                                                              W(f, 1.05), TOL);
         }},
        // (6.19): (10 / 20)^2 + 10 / 20 + 0.7 x 4 / 20 = 0.89; (6.20): 0.25 + 0.7 x 0.5 + 0.2 = 0.8.
        {"EN5_P11_Bepaal_6_2_4_frm_6_19_ToetsBuigingenAxDruk_g1",
         [](TestLog* l, bool f) {
             return Test_EN5_P11_Bepaal_6_2_4_frm_6_19_ToetsBuigingenAxDruk_g1(l, R, 10.0, 10.0, 4.0, 20.0, 20.0, 20.0, 0.7,
                                                                              W(f, 0.89), TOL);
         }},
        {"EN5_P11_Bepaal_6_2_4_frm_6_20_ToetsBuigingenAxDruk_g2",
         [](TestLog* l, bool f) {
             return Test_EN5_P11_Bepaal_6_2_4_frm_6_20_ToetsBuigingenAxDruk_g2(l, R, 10.0, 10.0, 4.0, 20.0, 20.0, 20.0, 0.7,
                                                                              W(f, 0.8), TOL);
         }},
    });
}

TEST_F(HoutWrappers, StabilityTaperAndServices) {
    Draai({
        // 6.3.2: lambda = l sqrt(12) / h = 3000 sqrt(12) / 200 = 51.9615, about z with b = 200 the same.
        {"EN5_P11_Bepaal_6_3_2_dLambda_y",
         [](TestLog* l, bool f) { return Test_EN5_P11_Bepaal_6_3_2_dLambda_y(l, 200.0, 3000.0, W(f, 51.9615), TOL); }},
        {"EN5_P11_Bepaal_6_3_2_dLambda_z",
         [](TestLog* l, bool f) { return Test_EN5_P11_Bepaal_6_3_2_dLambda_z(l, 200.0, 3000.0, W(f, 51.9615), TOL); }},
        // (6.21): 51.9615 / pi x sqrt(21 / 6700) = 0.925986; (6.22) the same about z.
        {"EN5_P11_Bepaal_6_3_2_frm_6_21_dLambda_rel_y",
         [](TestLog* l, bool f) { return Test_EN5_P11_Bepaal_6_3_2_frm_6_21_dLambda_rel_y(l, 51.9615, 21.0, 6700.0, W(f, 0.925986), TOL); }},
        {"EN5_P11_Bepaal_6_3_2_frm_6_22_dLambda_rel_z",
         [](TestLog* l, bool f) { return Test_EN5_P11_Bepaal_6_3_2_frm_6_22_dLambda_rel_z(l, 51.9615, 21.0, 6700.0, W(f, 0.925986), TOL); }},
        // (6.25): k = 1.07 at lambda_rel = 1 (beta_c 0.2): kc = 1 / (1.07 + sqrt(1.07^2 - 1)) = 0.689343.
        {"EN5_P11_Bepaal_6_3_2_frm_6_25_dKc_y",
         [](TestLog* l, bool f) { return Test_EN5_P11_Bepaal_6_3_2_frm_6_25_dKc_y(l, R, 1.07, 1.0, W(f, 0.689343), TOL); }},
        {"EN5_P11_Bepaal_6_3_2_frm_6_26_dKc_z",
         [](TestLog* l, bool f) { return Test_EN5_P11_Bepaal_6_3_2_frm_6_26_dKc_z(l, 1.07, 1.0, W(f, 0.689343), TOL); }},
        // (6.23): 10 / (0.689343 x 20) = 0.725329.
        {"EN5_P11_Bepaal_6_3_2_frm_6_23_ToetsAxDruk_Knik_g1",
         [](TestLog* l, bool f) {
             return Test_EN5_P11_Bepaal_6_3_2_frm_6_23_ToetsAxDruk_Knik_g1(l, R, 10.0, 20.0, 0.689343, W(f, 0.725329), TOL);
         }},
        // Table 6.1, constant moment, simply supported: l_ef = 1.0 l = 5000.
        {"EN5_P11_Bepaal_6_3_3_Tabel_6_1_dLef",
         [](TestLog* l, bool f) {
             return Test_EN5_P11_Bepaal_6_3_3_Tabel_6_1_dLef(l, R, HOUT_BELASTING_CONSTANT_MOMENT, 5000.0, 200.0, 0.0, KANT_BOVEN,
                                                             TRUE, W(f, 5000.0), TOL);
         }},
        {"KRHOUT_Bepaal_EN5_kiplengte_dLef",
         [](TestLog* l, bool f) {
             return Test_KRHOUT_Bepaal_EN5_kiplengte_dLef(l, R, HOUT_BELASTING_CONSTANT_MOMENT, 5000.0, 200.0, 0.0, KANT_BOVEN, 2,
                                                          W(f, 5000.0), TOL);
         }},
        // (6.31), the stored case of the timber suite: pi sqrt(E Iz G_0,05 Itor) / (l_ef Wy) with
        // G_0,05 = min(G, E_0,05 / 16) = 625: pi sqrt(1e4 x 1e6 x 625 x 1e5) / (3 x 2e5) = 4139.4.
        // (6.30): sqrt(24 / 200.787) = 0.345731; (6.34): 1.56 - 0.75 x 1.0 = 0.81.
        {"EN5_P11_Bepaal_6_3_3_frm_6_31_dSigma_m_crit_Buiging",
         [](TestLog* l, bool f) {
             return Test_EN5_P11_Bepaal_6_3_3_frm_6_31_dSigma_m_crit_Buiging(l, R, 10000.0, 1e6, 3000.0, 1e5, 3.0, 2e5,
                                                                            W(f, 4139.4), TOL);
         }},
        {"EN5_P11_Bepaal_6_3_3_frm_6_30_dLambda_rel_m",
         [](TestLog* l, bool f) { return Test_EN5_P11_Bepaal_6_3_3_frm_6_30_dLambda_rel_m(l, R, 24.0, 200.787, W(f, 0.345731), TOL); }},
        {"EN5_P11_Bepaal_6_3_3_frm_6_34_dKcrit",
         [](TestLog* l, bool f) { return Test_EN5_P11_Bepaal_6_3_3_frm_6_34_dKcrit(l, 1.0, W(f, 0.81), TOL); }},
        // (6.38): 10 / (0.8 x 20) = 0.625.
        {"EN5_P11_Bepaal_6_4_2_frm_6_38_ToetsSpanningUitersteVezelLiggerEnkelTaps",
         [](TestLog* l, bool f) {
             return Test_EN5_P11_Bepaal_6_4_2_frm_6_38_ToetsSpanningUitersteVezelLiggerEnkelTaps(l, R, 0.8, 20.0, 10.0, W(f, int{FRM_6_38}),
                                                                                               0.625, TOL);
         }},
        // (6.39) at 5 degrees: 1 / sqrt(1 + (20 / (0.75 x 2.5) tan 5)^2 + (20 / 0.5 tan^2 5)^2) = 0.713444;
        // (6.40): 1 / sqrt(1 + (20 / (1.5 x 2.5) tan 5)^2 + (20 / 2.5 tan^2 5)^2) = 0.904812.
        {"EN5_P11_Bepaal_6_4_2_frm_6_39_fKm_alfa_trek",
         [](TestLog* l, bool f) {
             return Test_EN5_P11_Bepaal_6_4_2_frm_6_39_fKm_alfa_trek(l, R, 20.0f, 2.5f, 5.0f, 0.5f, W(f, 0.713444f), TOL);
         }},
        {"EN5_P11_Bepaal_6_4_2_frm_6_40_fKm_alfa_druk",
         [](TestLog* l, bool f) {
             return Test_EN5_P11_Bepaal_6_4_2_frm_6_40_fKm_alfa_druk(l, R, 20.0f, 2.5f, 5.0f, 2.5f, W(f, 0.904812f), TOL);
         }},
        // Rectangle 100 x 200 about y: I = b h^3 / 12 = 66.6667e6, W = b h^2 / 6 = 666667; torsion with
        // a = 200, c = 100: a c^3 (1/3 - 0.21 x 0.5 x (1 - 0.5^4 / 12)) = 45.776e6.
        {"KRHOUT_Bepaal_I_Rechthoek",
         [](TestLog* l, bool f) { return Test_KRHOUT_Bepaal_I_Rechthoek(l, R, 1, 200.0f, 100.0f, W(f, 66.6667e6f), TOL); }},
        {"KRHOUT_Bepaal_Wel_Rechthoek",
         [](TestLog* l, bool f) { return Test_KRHOUT_Bepaal_Wel_Rechthoek(l, R, 1, 200.0f, 100.0f, W(f, 666667.0f), TOL); }},
        {"KRHOUT_Bepaal_It_Rechthoek",
         [](TestLog* l, bool f) { return Test_KRHOUT_Bepaal_It_Rechthoek(l, R, 200.0f, 100.0f, W(f, 45.776e6f), TOL); }},
        // Bending is a bending check, not an outer-fibre check of a taper; a support over the height
        // counts for the top side.
        {"KRHOUT_IsCriteriumBuiging", [](TestLog* l, bool f) { return Test_KRHOUT_IsCriteriumBuiging(l, CRIT_BUIGING, W(f, true)); }},
        {"KRHOUT_IsCriteriumUitVezel",
         [](TestLog* l, bool f) { return Test_KRHOUT_IsCriteriumUitVezel(l, CRIT_TAPS_VEZEL_TREK, W(f, true)); }},
        {"KRHOUT_ZijdelingseSteunMeetellen",
         [](TestLog* l, bool f) { return Test_KRHOUT_ZijdelingseSteunMeetellen(l, STEUN_HOOGTE, KANT_BOVEN, W(f, true)); }},
    });
}

TEST_F(HoutWrappers, TruthValuesAndHeaders) {
    KRLIB_SetNormHout(2);
    // A BOOL marked as truth value is passed as 1 and logged as 2; under variant 2 the header says so.
    // The accidental combination it marks has gamma_M = 1.0 (EN 1995-1-1 2.4.1, note 2 to Table 2.3).
    EXPECT_TRUE(Test_KRHOUT_Bepaal_GammaM(log_, R, HOUT_COMB_UGT, 2, HOUT_GEZAAGD, 1.0f, TOL));
    EXPECT_TRUE(Test_KRHOUT_IsCriteriumBuiging(log_, CRIT_BUIGING, true));
    TestLog_Summary(log_, &schakelaar_);
    const std::string log = Inhoud();
    EXPECT_NE(log.find("[TESTPROC_KRHOUT_Bepaal_GammaM-test-1 (Norm=2)]"), std::string::npos);
    EXPECT_NE(log.find("[TESTPROC_KRHOUT_IsCriteriumBuiging-test-1]"), std::string::npos);
    EXPECT_NE(log.find("var_bIsCombBijzonder" + std::string(18, ' ') + "2 "), std::string::npos);
}

// Stored cases of the timber suite for the wrappers still without one.
TEST_F(HoutWrappers, ServicesOfTheTimberSuite) {
    KRLIB_SetNormHout(2);
    Draai({
        // EN 1995-1-1 Table 3.1, solid timber: service class 1, duration class 1 gives 0.7.
        {"EN5_P11_Bepaal_3_2_Tabel_3_1_Kmod_TrekSterkte90",
         [](TestLog* l, bool f) { return Test_EN5_P11_Bepaal_3_2_Tabel_3_1_Kmod_TrekSterkte90(l, R, 1, 1, W(f, 0.7f), TOL); }},
        // The largest lamination thickness, 27 mm, whatever the inner radius.
        {"EN5_P11_Bepaal_MaxLamelDikte", [](TestLog* l, bool f) { return Test_EN5_P11_Bepaal_MaxLamelDikte(l, R, 100.0f, W(f, 27.0f), TOL); }},
        {"KRHOUT_BepaalMaxLamelDikte", [](TestLog* l, bool f) { return Test_KRHOUT_BepaalMaxLamelDikte(l, R, 0.0f, W(f, 27.0f), TOL); }},
        // Dutch limits, condition 2: 0.004 final, 0.003 additional.
        {"NA5_P11_7_2_h1", [](TestLog* l, bool f) { return Test_NA5_P11_7_2_h1(l, R, 2, 0.004f, W(f, 0.003f), TOL); }},
        {"KRHOUT_Get_EgVerhogingsPercentage",
         [](TestLog* l, bool f) { return Test_KRHOUT_Get_EgVerhogingsPercentage(l, R, 1, W(f, 1.4f), TOL); }},
    });
}

}  // namespace
