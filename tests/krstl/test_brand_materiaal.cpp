// Steel material properties in fire: the tables of EN 1993-1-2, the specific heat, the critical
// temperature and the code-variant wrappers.
#include <cmath>

#include "EN3P12.h"
#include "brand_test.h"
#include "stlbrand.h"

namespace {

using brandtest::BrandTest;

TEST_F(BrandTest, Table31ReductionsOnRowsBetweenRowsAndOutside) {
    struct Rij {
        double theta, ky, kp, kE;
    };
    const Rij rijen[] = {
        {-10, 1.0, 1.0, 1.0},  {20, 1.0, 1.0, 1.0},       {150, 1.0, 0.9035, 0.95}, {450, 0.89, 0.39, 0.65},
        {600, 0.47, 0.18, 0.31}, {1150, 0.01, 0.00625, 0.01125}, {1200, 0.0, 0.0, 0.0}, {1200.5, 0.0, 0.0, 0.0},
    };
    for (const Rij& r : rijen) {
        SCOPED_TRACE(r.theta);
        EXPECT_NEAR(EN3_P12_3_2_1_Tabel_3_1_kyTheta(r.theta), r.ky, 1e-12);
        EXPECT_NEAR(EN3_P12_3_2_1_Tabel_3_1_kpTheta(r.theta), r.kp, 1e-12);
        EXPECT_NEAR(EN3_P12_3_2_1_Tabel_3_1_kETheta(r.theta), r.kE, 1e-12);
    }
}

TEST_F(BrandTest, TableD1BoltsAndWeldsWithTheZeroRowsAbove1000) {
    EXPECT_DOUBLE_EQ(EN3_P12_Bijlage_D_1_Tabel_D_1_kb_Theta(20), 1.0);
    // The rows of this table are not evenly spaced: 125 lies halfway between 100 and 150, while
    // 450 lies halfway between 400 and 500.
    EXPECT_NEAR(EN3_P12_Bijlage_D_1_Tabel_D_1_kb_Theta(125), (0.968 + 0.952) / 2, 1e-12);
    EXPECT_NEAR(EN3_P12_Bijlage_D_1_Tabel_D_1_kw_Theta(450), (0.876 + 0.627) / 2, 1e-12);
    EXPECT_NEAR(EN3_P12_Bijlage_D_1_Tabel_D_1_kb_Theta(950), 0.0165, 1e-12);
    // From 1000 on bolts have no strength left, but the weld factor stays at 1e-4 and does not
    // become 0.
    for (double theta : {1000.0, 1100.0, 1150.0, 1200.0, 1300.0}) {
        EXPECT_DOUBLE_EQ(EN3_P12_Bijlage_D_1_Tabel_D_1_kb_Theta(theta), 0.0) << theta;
        EXPECT_DOUBLE_EQ(EN3_P12_Bijlage_D_1_Tabel_D_1_kw_Theta(theta), 1e-4) << theta;
    }
    // Formula (D.4).
    EXPECT_NEAR(EN3_P12_Bijlage_D_2_2_frm_D_4_Fw_t_Rd_hoeklas(100.0, 0.5, 1.25, 1.0), 62.5, 1e-12);
    // A partial factor of 0 gives a resistance of 0 instead of a division by zero; with 1.0 the
    // result is 100 * 0.5 * 1.25 / 1.0 = 62.5.
    EXPECT_DOUBLE_EQ(EN3_P12_Bijlage_D_2_2_frm_D_4_Fw_t_Rd_hoeklas(100.0, 0.5, 1.25, 0.0), 0.0);
}

TEST_F(BrandTest, TableE1ForBothClass4Columns) {
    for (int32_t koud : {0, 1}) {
        EXPECT_DOUBLE_EQ(EN3_P12_Bijlage_E2_Tabel_E_1_kyTheta(20, koud), 1.0);
        // Halfway between the rows for 500 and 600: (0.53 + 0.30) / 2 = 0.415, the same in both
        // columns.
        EXPECT_NEAR(EN3_P12_Bijlage_E2_Tabel_E_1_kyTheta(550, koud), 0.415, 1e-12);
        EXPECT_DOUBLE_EQ(EN3_P12_Bijlage_E2_Tabel_E_1_kyTheta(1250, koud), 0.0);
    }
}

TEST_F(BrandTest, SpecificHeatByItsFourRanges) {
    const auto laag = [](double t) { return 425 + 0.773 * t - 0.00169 * t * t + 2.22e-6 * t * t * t; };
    EXPECT_NEAR(EN3_P12_3_4_1_2_h1_Ca(0.0), laag(20.0), 1e-9);  // raised to the ambient temperature
    EXPECT_NEAR(EN3_P12_3_4_1_2_h1_Ca(500.0), laag(500.0), 1e-9);
    // Just below 735 the second formula divides by 738 - 734.9 = 3.1 and gives about 4860. At 735
    // the third range takes over with 545 + 17820 / 4 = 5000, so the bound belongs to the upper
    // range.
    EXPECT_NEAR(EN3_P12_3_4_1_2_h1_Ca(734.9), 666 + 13002 / 3.1, 1e-6);
    EXPECT_NEAR(EN3_P12_3_4_1_2_h1_Ca(735.0), 5000.0, 1e-9);
    EXPECT_DOUBLE_EQ(EN3_P12_3_4_1_2_h1_Ca(1200.0), 650.0);
    // Past 1200 the value is tiny but not 0, as the heating formulas of 4.2.5 divide by the
    // specific heat.
    EXPECT_DOUBLE_EQ(EN3_P12_3_4_1_2_h1_Ca(1200.1), 0.01);
}

TEST_F(BrandTest, CriticalTemperatureOfFormula422) {
    const auto formule = [](double mu) { return 39.19 * std::log(1.0 / (0.9674 * std::pow(mu, 3.833)) - 1.0) + 482.0; };
    // A degree of utilisation of 0 would put a zero under the division in the formula, so it is
    // answered apart with 1200. Above 1 the steel already fails when cold, hence 0.
    EXPECT_DOUBLE_EQ(EN3_P12_4_2_4_h2_frm_4_22(0.0), 1200.0);
    EXPECT_DOUBLE_EQ(EN3_P12_4_2_4_h2_frm_4_22(1.0001), 0.0);
    // The formula holds from 0.013 up; a smaller utilisation is raised to that, so 0.005 gives the
    // temperature of 0.013.
    EXPECT_NEAR(EN3_P12_4_2_4_h2_frm_4_22(0.005), formule(0.013), 1e-9);
    EXPECT_NEAR(EN3_P12_4_2_4_h2_frm_4_22(0.005), 1135.7, 0.05);
    EXPECT_NEAR(EN3_P12_4_2_4_h2_frm_4_22(0.5), 584.7, 0.05);
    EXPECT_NEAR(EN3_P12_4_2_4_h2_frm_4_22(1.0), 349.1, 0.05);
}

TEST_F(BrandTest, SmallClauseValues) {
    EXPECT_DOUBLE_EQ(EN3_P12_2_2_h2_Emissivity(1), 0.4);
    EXPECT_DOUBLE_EQ(EN3_P12_2_2_h2_Emissivity(0), 0.7);
    EXPECT_NEAR(EN3_P12_4_2_2_h1_EpsilonBrand(235.0f), 0.85, 1e-12);
    // A yield strength of 0 would divide by zero; a very large epsilon comes back instead.
    EXPECT_DOUBLE_EQ(EN3_P12_4_2_2_h1_EpsilonBrand(0.0f), 1e10);
    EXPECT_DOUBLE_EQ(EN3_P12_4_2_3_3_h7_Kappa1(1, BRAND_VERHIT_3_ZIJDIG), 0.85);
    EXPECT_DOUBLE_EQ(EN3_P12_4_2_3_3_h7_Kappa1(0, BRAND_VERHIT_3_ZIJDIG), 0.7);
    EXPECT_DOUBLE_EQ(EN3_P12_4_2_3_3_h7_Kappa1(0, BRAND_VERHIT_4_ZIJDIG), 1.0);
    EXPECT_DOUBLE_EQ(EN3_P12_4_2_3_3_h8_Kappa2(0), 0.85);
    const double nvt[] = {400, 100, 100, 21, 300, 2000};
    for (int32_t soort = 1; soort <= 6; ++soort)
        EXPECT_DOUBLE_EQ(EN3_P12_3_2_1_h3_Tabel_3_1_theta_a_BrandNvt(soort), nvt[soort - 1]);
}

TEST_F(BrandTest, WrappersGiveNeutralValuesOutsideTheEurocode) {
    struct Geval {
        int16_t variant;
        double ky, ca, rho, eps, kritiek, stap, gamma;
        int waarschuwingen;
    };
    const Geval gevallen[] = {
        {2, 0.89, EN3_P12_3_4_1_2_h1_Ca(450), 7850, 0.7, EN3_P12_4_2_4_h2_frm_4_22(0.5), 5, 1.0, 0},
        {1, 1e-4, 0.0, 0.0, 0.0, 0.0, 1, 0.0, 0},
        {0, 1e-4, 0.0, 0.0, 0.0, 0.0, 1, 0.0, 8},  // an unknown variant is reported by every wrapper
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.variant);
        KRLIB_SetNormStaal(g.variant);
        // The warning count runs on through the rows, so each row compares the difference. The
        // eight wrappers called below each add one for variant 0, including the configuration
        // factor, which is 1.0 in every row.
        const int voor = Waarschuwingen("Unknown Eurocode NA");
        EXPECT_DOUBLE_EQ(KRSTL_Brand_Bep_RedFactor_fy(450, 2, 0), g.ky);
        EXPECT_DOUBLE_EQ(KRSTL_Brand_Bep_SpecifiekeWarmte_Ca(450), g.ca);
        EXPECT_DOUBLE_EQ(KRSTL_Brand_Bep_VolMassa_Rho_a(), g.rho);
        EXPECT_DOUBLE_EQ(KRSTL_Brand_Bep_ResEmissieCoeff(0), g.eps);
        EXPECT_DOUBLE_EQ(KRSTL_Brand_Bep_KritischeStaalTemperatuur(0.5, 1.0, 2), g.kritiek);
        EXPECT_DOUBLE_EQ(KRSTL_Brand_Bep_MaxTijdsInterval(0), g.stap);
        EXPECT_DOUBLE_EQ(KRSTL_Brand_Bep_GammaM_fi_mech(), g.gamma);
        EXPECT_DOUBLE_EQ(KRSTL_Brand_Bep_ConfiguratieFactor(), 1.0);
        EXPECT_EQ(Waarschuwingen("Unknown Eurocode NA") - voor, g.waarschuwingen);
    }
}

TEST_F(BrandTest, ReductionWrappersNeverGoBelowTheirFloor) {
    EXPECT_DOUBLE_EQ(KRSTL_Brand_Bep_RedFactor_fy(1300, 1, 0), 1e-4);
    EXPECT_DOUBLE_EQ(KRSTL_Brand_Bep_RedFactor_fp(1300), 1e-4);
    EXPECT_DOUBLE_EQ(KRSTL_Brand_Bep_RedFactor_Emod(1300), 1e-4);
    // At 1050 Table 3.1 still gives ky = 0.03, but the factor for fu is already at its floor.
    EXPECT_DOUBLE_EQ(KRSTL_Brand_Bep_RedFactor_fu(1050), 1e-4);
    // Class 4 takes Table E.1.
    EXPECT_NEAR(KRSTL_Brand_Bep_RedFactor_fy(550, 4, 1), 0.415, 1e-12);
    // Same temperature and same last argument as the line above, but class 3 stays with Table 3.1
    // and gets 0.625.
    EXPECT_NEAR(KRSTL_Brand_Bep_RedFactor_fy(550, 3, 1), (0.78 + 0.47) / 2, 1e-12);
}

TEST_F(BrandTest, CriticalTemperatureByClassAndAnnex) {
    // The first two arguments are multiplied before they enter the formula: 0.8 * 0.625 = 0.5.
    EXPECT_NEAR(KRSTL_Brand_Bep_KritischeStaalTemperatuur(0.8, 0.625, 1), EN3_P12_4_2_4_h2_frm_4_22(0.5), 1e-12);
    EXPECT_DOUBLE_EQ(KRSTL_Brand_Bep_KritischeStaalTemperatuur(0.5, 1.0, 4), 350.0);
    // An unknown class gives 0, the unfavourable side, where class 4 gives a fixed 350 whatever
    // the utilisation.
    EXPECT_DOUBLE_EQ(KRSTL_Brand_Bep_KritischeStaalTemperatuur(0.5, 1.0, 5), 0.0);
    EXPECT_EQ(Waarschuwingen("Unknown section class"), 1);

    // The Belgian annex gives class 4 no critical temperature, after the warning; unit-test mode
    // silences the annex warnings.
    KRLIB_SetNormStaal(3);
    EXPECT_DOUBLE_EQ(KRSTL_Brand_Bep_KritischeStaalTemperatuur(0.5, 1.0, 4), 0.0);
    EXPECT_DOUBLE_EQ(NA3_P12_2_3_1_h2_Gamma_M_fi_thermal(), 1.0);
    // One warning from the class 4 call and one from the partial factor, which still returns a
    // usable 1.0. The counts below build on this 2, so the order of the calls matters.
    EXPECT_EQ(Waarschuwingen("Unknown Eurocode NA"), 2);
    KRLIB_SetNormStaal_isUnitTesting(true);
    EXPECT_DOUBLE_EQ(KRSTL_Brand_Bep_GammaM_fi_mech(), 1.0);
    EXPECT_DOUBLE_EQ(EN3_P12_4_2_3_6_h1_note_2(), 0.0);
    EXPECT_EQ(Waarschuwingen("Unknown Eurocode NA"), 2);
    KRLIB_SetNormStaal(7);
    EXPECT_DOUBLE_EQ(EN3_P12_4_2_3_6_h1_note_2(), 0.0);  // an unknown variant is reported in every mode
    EXPECT_EQ(Waarschuwingen("Unknown Eurocode NA"), 3);
}

TEST_F(BrandTest, AdaptationFactorsAndStepLimits) {
    double k1 = 0, k2 = 0;
    KRSTL_Brand_Bep_AdaptatieFactoren(BRAND_VERHIT_3_ZIJDIG, 0, 0, &k1, &k2);
    EXPECT_DOUBLE_EQ(k1, 0.7);
    EXPECT_DOUBLE_EQ(k2, 0.85);
    KRLIB_SetNormStaal(1);
    // k1 and k2 still hold 0.7 and 0.85, so this also shows that both outputs are written outside
    // the Eurocode, with the neutral factor 1.0.
    KRSTL_Brand_Bep_AdaptatieFactoren(BRAND_VERHIT_3_ZIJDIG, 0, 0, &k1, &k2);
    EXPECT_DOUBLE_EQ(k1, 1.0);
    EXPECT_DOUBLE_EQ(k2, 1.0);
    KRLIB_SetNormStaal(4);
    EXPECT_DOUBLE_EQ(KRSTL_Brand_Bep_MaxTijdsInterval(1), 30.0);
    EXPECT_DOUBLE_EQ(KRSTL_Brand_Bep_MaxTijdsInterval(0), 5.0);
    EXPECT_DOUBLE_EQ(KRSTL_Brand_Bep_GammaM_fi_therm(), 1.0);
    EXPECT_DOUBLE_EQ(KRSTL_Brand_Bep_theta_a_BrandNvt(BRAND_TYPE_LAS), 300.0);
    EXPECT_DOUBLE_EQ(KRSTL_Brand_Bep_BasisTemp_BrandNvt(), 20.0);
}

}  // namespace
