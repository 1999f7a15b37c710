// The masonry wrappers, each run with one hand-computed case (the formula or the table of
// EN 1996-1-1 in the case's comment) and once with a wrong expected value.
#include "plat_krlib.h"
#include "wrapper_gevallen.h"

namespace {

using krwrap::Geval;
using krwrap::W;
constexpr double TOL = 0.001;

// Recommended values (code variant 3) unless a case sets the Dutch annex (2).
class MetselwerkWrappers : public krwrap::WrapperTabel {
protected:
    void SetUp() override {
        krwrap::WrapperTabel::SetUp();
        KRLIB_SetNormMetselwerk(3);
    }
};

TEST_F(MetselwerkWrappers, StrengthsAndShear) {
    Draai({
        // 2.4.1: X_d = X_k / gamma_M = 10 / 2 = 5.
        {"EN6_P11_2_4_1", [](TestLog* l, bool f) { return Test_EN6_P11_2_4_1(l, 10.0, 2.0, W(f, 5.0), TOL); }},
        // Table 3.1: 20 % of holes is group 1.
        {"EN6_P11_3_1_1_Tabel_3_1", [](TestLog* l, bool f) { return Test_EN6_P11_3_1_1_Tabel_3_1(l, 1, 20.0, W(f, 1)); }},
        // (3.1): f_k = K f_b^alpha f_m^beta = 0.55 x 20^0.7 x 10^0.3 = 8.9348 N/mm2.
        {"EN6_P11_3_6_1_2",
         [](TestLog* l, bool f) { return Test_EN6_P11_3_6_1_2(l, 0.55, 20.0, 0.7, 10.0, 0.3, W(f, 8.9348), TOL); }},
        // (3.5): f_vk = min(f_vk0 + 0.4 sigma_d, 0.065 f_b) = min(0.2 + 0.4, 1.3) = 0.6 (joint kind 0).
        {"EN6_P11_3_6_2", [](TestLog* l, bool f) { return Test_EN6_P11_3_6_2(l, 0.2, 1.0, 0.5, 20.0, 0, W(f, 0.6), TOL); }},
        {"EN6_P11_3_6_2_h3_frm_3_5",
         [](TestLog* l, bool f) { return Test_EN6_P11_3_6_2_h3_frm_3_5(l, 0.2, 1.0, 20.0, W(f, 0.6), TOL); }},
        // (3.6): min(0.5 x 0.2 + 0.4, 0.045 x 20) = 0.5; (3.7): min(0.8 x 0.2 + 0.4, 0.9) = 0.56.
        {"EN6_P11_3_6_2_h4_frm_3_6",
         [](TestLog* l, bool f) { return Test_EN6_P11_3_6_2_h4_frm_3_6(l, 0.2, 1.0, 20.0, W(f, 0.5), TOL); }},
        {"EN6_P11_3_6_2_h5_frm_3_7",
         [](TestLog* l, bool f) { return Test_EN6_P11_3_6_2_h5_frm_3_7(l, 0.2, 1.0, 0.8, 20.0, W(f, 0.56), TOL); }},
        // 3.6.4: aerated concrete in thin-layer mortar, perpends filled: 0.035 f_b = 0.14 both ways (f_b = 4).
        {"EN6_P11_3_6_4",
         [](TestLog* l, bool f) { return Test_EN6_P11_3_6_4(l, 4, 2, 500.0, 5.0, 1, 1, 4.0, W(f, 0.14), 0.14, 1, TOL); }},
        // 6.2: V_Rd = f_vd t l_c = 0.3 x 100 x 1000 = 30000 N.
        {"EN6_P11_6_2", [](TestLog* l, bool f) { return Test_EN6_P11_6_2(l, 0.3, 100.0, 1000.0, W(f, 30000.0), TOL); }},
        // 6.3.1: (f_xd1 + min(sigma_d, 0.15 N_Rd)) l t^2 / 6 = (0.2 + 0.1) x 1000 x 100^2 / 6 = 500000.
        {"EN6_P11_6_3_1",
         [](TestLog* l, bool f) { return Test_EN6_P11_6_3_1(l, 100.0, 1000.0, 0.2, 0.1, 1.0, W(f, 500000.0), TOL); }},
        // (6.16): f_xd,app Z = 0.3 x 1000 = 300; (6.17): 0.2 + 0.1 = 0.3.
        {"EN6_P11_6_3_1_frm_6_16", [](TestLog* l, bool f) { return Test_EN6_P11_6_3_1_frm_6_16(l, 0.3, 1000.0, W(f, 300.0), TOL); }},
        {"EN6_P11_6_3_1_frm_6_17", [](TestLog* l, bool f) { return Test_EN6_P11_6_3_1_frm_6_17(l, 0.2, 0.1, W(f, 0.3), TOL); }},
        // (6.2): N_Rd = phi t f_d l = 0.8 x 100 x 5 x 1000 = 400000, A = 0.2 m2 >= 0.1: no message.
        {"EN6_P11_6_1_2_1",
         [](TestLog* l, bool f) { return Test_EN6_P11_6_1_2_1(l, 0.8, 100.0, 1000.0, 5.0, 0.2, 0.1, W(f, 0), 400000.0, TOL); }},
        {"EN6_P11_6_1_2_1_frm_6_2",
         [](TestLog* l, bool f) { return Test_EN6_P11_6_1_2_1_frm_6_2(l, 0.8, 100.0, 5.0, W(f, 400.0), TOL); }},
        // (6.3): 0.7 + 3 A = 0.7 + 3 x 0.05 = 0.85.
        {"EN6_P11_6_1_2_1_frm_6_3", [](TestLog* l, bool f) { return Test_EN6_P11_6_1_2_1_frm_6_3(l, 0.05, W(f, 0.85), TOL); }},
        // (6.10): beta A_b f_d = 1.2 x 10000 x 5 = 60000.
        {"EN6_P11_6_1_3_h2_frm_6_10",
         [](TestLog* l, bool f) { return Test_EN6_P11_6_1_3_h2_frm_6_10(l, 1.2, 10000.0, 5.0, W(f, 60000.0), TOL); }},
        // (6.11): (1 + 0.3 x 0.1)(1.5 - 1.1 x 0.2) = 1.3184, capped at 1.25 + 100 / 2000 = 1.3.
        {"EN6_P11_6_1_3_h2_frm_6_11",
         [](TestLog* l, bool f) { return Test_EN6_P11_6_1_3_h2_frm_6_11(l, 10000.0, 50000.0, 100.0, 1000.0, W(f, 1.3), TOL); }},
    });
}

TEST_F(MetselwerkWrappers, SlendernessAndAnnexes) {
    Draai({
        // 5.5.1.2, four edges held, h = 3000 <= 1.15 l: (5.8) rho_4 = 0.75 / (1 + (0.75 x 3000 / 4000)^2)
        // = 0.569733 with rho_2 = 0.75; h_ef = 0.569733 x 3000 = 1709.2.
        {"EN6_P11_5_5_1_2",
         [](TestLog* l, bool f) {
             return Test_EN6_P11_5_5_1_2(l, 3000.0, 4, 1, 100.0, 4000.0, W(f, 0.569733), 0.75, 1709.2, TOL);
         }},
        // (5.2): 0.75 x 3000 = 2250; (5.3) 0.75; (5.4), (5.5) 1.0.
        {"EN6_P11_5_5_1_2_frm_5_2", [](TestLog* l, bool f) { return Test_EN6_P11_5_5_1_2_frm_5_2(l, 0.75, 3000.0, W(f, 2250.0), TOL); }},
        {"EN6_P11_5_5_1_2_frm_5_3", [](TestLog* l, bool f) { return Test_EN6_P11_5_5_1_2_frm_5_3(l, W(f, 0.75), TOL); }},
        {"EN6_P11_5_5_1_2_frm_5_4", [](TestLog* l, bool f) { return Test_EN6_P11_5_5_1_2_frm_5_4(l, W(f, 1.0), TOL); }},
        {"EN6_P11_5_5_1_2_frm_5_5", [](TestLog* l, bool f) { return Test_EN6_P11_5_5_1_2_frm_5_5(l, W(f, 1.0), TOL); }},
        // (5.6): 0.75 / (1 + (0.75 x 3000 / (3 x 2000))^2) = 0.657534; (5.7): max(1.5 x 1000 / 3000, 0.3) = 0.5.
        {"EN6_P11_5_5_1_2_frm_5_6",
         [](TestLog* l, bool f) { return Test_EN6_P11_5_5_1_2_frm_5_6(l, 0.75, 3000.0, 2000.0, W(f, 0.657534), TOL); }},
        {"EN6_P11_5_5_1_2_frm_5_7", [](TestLog* l, bool f) { return Test_EN6_P11_5_5_1_2_frm_5_7(l, 3000.0, 1000.0, W(f, 0.5), TOL); }},
        // (5.8): 0.569733 as above; (5.9): 0.5 x 1000 / 3000 = 0.166667.
        {"EN6_P11_5_5_1_2_frm_5_8",
         [](TestLog* l, bool f) { return Test_EN6_P11_5_5_1_2_frm_5_8(l, 0.75, 3000.0, 4000.0, W(f, 0.569733), TOL); }},
        {"EN6_P11_5_5_1_2_frm_5_9",
         [](TestLog* l, bool f) { return Test_EN6_P11_5_5_1_2_frm_5_9(l, 3000.0, 1000.0, W(f, 0.166667), TOL); }},
        // 5.5.1.4(2): h_ef / t_ef <= 27.
        {"EN6_P11_5_5_1_4_frm_h2", [](TestLog* l, bool f) { return Test_EN6_P11_5_5_1_4_frm_h2(l, W(f, 27.0), TOL); }},
        // Annex B: N = M_d / e_MN = 1e5; (B.2) ksi = 1e9 / (1e9 - 0.5 x 3000 x 2e4) = 1.030928; (B.3)
        // e_c = 4.5 x 0.2 x 100 x (3000 / 10000)^2 = 8.1; (B.1) 1.030928 x (100 + 8.1) = 111.4433.
        {"EN6_P11_Bijlage_B",
         [](TestLog* l, bool f) {
             return Test_EN6_P11_Bijlage_B(l, 1e7, 100.0, 1e5, 2e4, 1e9, 3000.0, 100.0, W(f, 8.1), 1.030928, 111.4433, TOL);
         }},
        {"EN6_P11_Bijlage_B_h1_frm_B_1",
         [](TestLog* l, bool f) { return Test_EN6_P11_Bijlage_B_h1_frm_B_1(l, 1.1, 1e6, 1e5, 5.0, W(f, 16.5), TOL); }},
        {"EN6_P11_Bijlage_B_h2_frm_B_2",
         [](TestLog* l, bool f) { return Test_EN6_P11_Bijlage_B_h2_frm_B_2(l, 1e5, 2e4, 1e9, 3000.0, W(f, 1.030928), TOL); }},
        {"EN6_P11_Bijlage_B_h2_frm_B_3",
         [](TestLog* l, bool f) { return Test_EN6_P11_Bijlage_B_h2_frm_B_3(l, 1e5, 2e4, 3000.0, 100.0, W(f, 8.1), TOL); }},
        // Annex G, K_E = 1000 (recommended): E = 5000; (G.2) A1 = 1 - 2 x 10 / 100 = 0.8; (G.5)
        // u = (25 - 2) / (23 - 3.7) = 1.191710; (G.1) Phi_m = 0.8 e^(-u^2 / 2) = 0.393281.
        {"EN6_P11_Bijlage_G",
         [](TestLog* l, bool f) {
             return Test_EN6_P11_Bijlage_G(l, 100.0, 100.0, 2500.0, 10.0, 5.0, W(f, 5000.0), 0.393281, TOL);
         }},
        {"EN6_P11_Bijlage_G_frm_G_1", [](TestLog* l, bool f) { return Test_EN6_P11_Bijlage_G_frm_G_1(l, 0.8, 1.0, W(f, 0.485225), TOL); }},
        {"EN6_P11_Bijlage_G_frm_G_2", [](TestLog* l, bool f) { return Test_EN6_P11_Bijlage_G_frm_G_2(l, 10.0, 100.0, W(f, 0.8), TOL); }},
        // (G.3): (0.5 - 0.063) / (0.73 - 1.17 x 0.1) = 0.712887; (G.4): 25 sqrt(5 / 5000) = 0.790569.
        {"EN6_P11_Bijlage_G_frm_G_3",
         [](TestLog* l, bool f) { return Test_EN6_P11_Bijlage_G_frm_G_3(l, 0.5, 10.0, 100.0, W(f, 0.712887), TOL); }},
        {"EN6_P11_Bijlage_G_frm_G_4",
         [](TestLog* l, bool f) { return Test_EN6_P11_Bijlage_G_frm_G_4(l, 2500.0, 100.0, 5.0, 5000.0, W(f, 0.790569), TOL); }},
        // (G.5): 1.191710 as above; (G.6): (25 - 1.67) / (19.3 - 3.1) = 1.440123.
        {"EN6_P11_Bijlage_G_frm_G_5",
         [](TestLog* l, bool f) { return Test_EN6_P11_Bijlage_G_frm_G_5(l, 2500.0, 100.0, 10.0, 100.0, W(f, 1.191710), TOL); }},
        {"EN6_P11_Bijlage_G_frm_G_6",
         [](TestLog* l, bool f) { return Test_EN6_P11_Bijlage_G_frm_G_6(l, 2500.0, 100.0, 10.0, 100.0, W(f, 1.440123), TOL); }},
        // 2.4.3 recommended: units of category I in designed mortar, class 1: gamma_M = 1.5; the Dutch
        // table has no material 2 (999).
        {"NA6_P11_2_4_3", [](TestLog* l, bool f) { return Test_NA6_P11_2_4_3(l, 1, 1, W(f, 1.5), TOL); }},
        {"NA6_P11_2_4_3_CEN", [](TestLog* l, bool f) { return Test_NA6_P11_2_4_3_CEN(l, 1, 1, W(f, 1.5), TOL); }},
        {"NA6_P11_2_4_3_NL", [](TestLog* l, bool f) { return Test_NA6_P11_2_4_3_NL(l, 2, 1, W(f, 999.0), TOL); }},
        {"KRMET_GetGammaMvanBetrouwbaarheidsklasse",
         [](TestLog* l, bool f) { return Test_KRMET_GetGammaMvanBetrouwbaarheidsklasse(l, 1, 1, W(f, 1.5), TOL); }},
        // 70 % of holes lies beyond every Dutch limit (25, 55, 60 %): not OK, K, alpha and beta 0.
        {"NA6_P11_3_6_1_2_NL",
         [](TestLog* l, bool f) { return Test_NA6_P11_3_6_1_2_NL(l, 1, 70.0, 1, W(f, 0.0), 0.0, 0.0, 0, TOL); }},
        // 3.6.2(3), (4): 0.065 f_b = 1.3 and, recommended, 0.045 f_b = 0.9 for f_b = 20.
        {"NA6_P11_3_6_2_h3", [](TestLog* l, bool f) { return Test_NA6_P11_3_6_2_h3(l, 20.0, W(f, 1.3), TOL); }},
        {"NA6_P11_3_6_2_h4", [](TestLog* l, bool f) { return Test_NA6_P11_3_6_2_h4(l, 20.0, W(f, 0.9), TOL); }},
        // Table 3.4: clay units in general-purpose mortar M10 to M20: f_vk0 = 0.30, found (JA).
        {"NA6_P11_3_6_2_h6_CEN", [](TestLog* l, bool f) { return Test_NA6_P11_3_6_2_h6_CEN(l, 1, 1, 1, W(f, 1), 0.30, TOL); }},
        // The Dutch annex takes f_vk0 = f_xk1.
        {"NA6_P11_3_6_2_h6_NL", [](TestLog* l, bool f) { return Test_NA6_P11_3_6_2_h6_NL(l, 0.25, W(f, 0.25), TOL); }},
        // 3.7.2(2): E = K_E f_k = 1000 x 5 = 5000 recommended.
        {"NA6_P11_3_7_2_h2", [](TestLog* l, bool f) { return Test_NA6_P11_3_7_2_h2(l, 5.0, W(f, 1000.0), 5000.0, TOL); }},
        // Table 3.3, clay, lower values: phi_inf 0.5, moisture -0.2 mm/m, alpha_t 4e-6 per K.
        {"NA6_P11_3_7_4_h2",
         [](TestLog* l, bool f) { return Test_NA6_P11_3_7_4_h2(l, 1, 0, 1, W(f, 0.5), -0.2, 4e-6, 1, TOL); }},
        {"NA6_P11_3_7_4_h2_CEN",
         [](TestLog* l, bool f) { return Test_NA6_P11_3_7_4_h2_CEN(l, 1, 0, W(f, 0.5), -0.2, 4e-6, 1, TOL); }},
        // Unit type 5 is none of the four: not OK and zeros.
        {"NA6_P11_3_7_4_h2_NL",
         [](TestLog* l, bool f) { return Test_NA6_P11_3_7_4_h2_NL(l, 5, 1, W(f, 0.0), 0.0, 0.0, 0, TOL); }},
        // Figure NB.1: eps_m1 = 0.0025 and eps_mu = 0.0035.
        {"NA6_P11_5_4_Fig_NB_1", [](TestLog* l, bool f) { return Test_NA6_P11_5_4_Fig_NB_1(l, W(f, 0.0025), 0.0035, TOL); }},
        // 5.5.1.1(4): e_init = h_ef / 450 = 4500 / 450 = 10.
        {"NA6_P11_5_5_1_1_h4", [](TestLog* l, bool f) { return Test_NA6_P11_5_5_1_1_h4(l, 4500.0, 1, W(f, 10.0), TOL); }},
        // Dutch annex: max(h_ef / 300, 10) = max(15, 10) = 15; slenderness limit 27.
        {"NA6_P11_5_5_1_1_h5",
         [](TestLog* l, bool f) {
             KRLIB_SetNormMetselwerk(2);
             return Test_NA6_P11_5_5_1_1_h5(l, 4500.0, W(f, 15.0), TOL);
         }},
        {"NA6_P11_6_1_2_2_h2",
         [](TestLog* l, bool f) {
             KRLIB_SetNormMetselwerk(2);
             return Test_NA6_P11_6_1_2_2_h2(l, W(f, 27.0), TOL);
         }},
    });
}

TEST_F(MetselwerkWrappers, LibraryServices) {
    Draai({
        // Mortar designation 2 is M5: 5 N/mm2; designation 99 is no unit: 0.
        {"KRMET_GetKwalBijMortelAanduiding",
         [](TestLog* l, bool f) { return Test_KRMET_GetKwalBijMortelAanduiding(l, 2, W(f, 5.0), TOL); }},
        {"KRMET_GetKwalBijMetselAanduiding",
         [](TestLog* l, bool f) { return Test_KRMET_GetKwalBijMetselAanduiding(l, 99, W(f, 0.0), TOL); }},
        // dll_met_info is 44 bytes: 0; the library answers to the 2006 edition with 1.
        {"KRMET_CheckStructureSizes", [](TestLog* l, bool f) { return Test_KRMET_CheckStructureSizes(l, 44, W(f, int16_t{0})); }},
        {"KRMET_Check_EN2006", [](TestLog* l, bool f) { return Test_KRMET_Check_EN2006(l, W(f, 1)); }},
        // The release the library declares: 5.80.
        {"Rel_Info_KRMET", [](TestLog* l, bool f) { return Test_Rel_Info_KRMET(l, W(f, 5.80f), TOL); }},
    });
}

TEST_F(MetselwerkWrappers, CodeVariantInTheHeader) {
    // Under code variant 4 the annex wrappers carry " (Norm=4)", the CEN one by name does not.
    KRLIB_SetNormMetselwerk(4);
    EXPECT_TRUE(Test_NA6_P11_3_6_2_h4(log_, 20.0, 0.9, TOL));
    EXPECT_TRUE(Test_NA6_P11_3_6_2_h6_CEN(log_, 1, 1, 1, 1, 0.30, TOL));
    // A first failed compare still logs the three others: phi_inf is wrong here.
    EXPECT_FALSE(Test_NA6_P11_3_7_4_h2(log_, 1, 0, 1, 0.7, -0.2, 4e-6, 1, TOL));
    TestLog_Summary(log_, &schakelaar_);
    const std::string log = Inhoud();
    EXPECT_NE(log.find("[TESTPROC_NA6_P11_3_6_2_h4-test-1 (Norm=4)]"), std::string::npos);
    EXPECT_NE(log.find("[TESTPROC_NA6_P11_3_6_2_h6_CEN-test-1]"), std::string::npos);
    EXPECT_EQ(krwrap::Tel(log, "test_phi_eind"), 1);
    EXPECT_NE(log.find("test_krimp_langeduur"), std::string::npos);
    EXPECT_NE(log.find("test_alpha_t"), std::string::npos);
    EXPECT_NE(log.find("test_rcode"), std::string::npos);
}

}  // namespace
