/*
 * Checks the elementary quantities that the member checks build on, such as material constants,
 * imperfections, force thresholds, partial factors, section resistances and buckling values.
 * Expected values are mostly written as the formula itself, so a failure points to the term that
 * changed. Limits are tested next to the normal values: a vanishing radius, critical force or
 * partial factor must give a fixed value instead of a division. Where a call reports something, it
 * does so through the fixture's list of unity checks and its count.
 */
#include <cmath>
#include <string>

#include "EN3P11_62.h"
#include "EN3P11_631.h"
#include "EN3P11_Algemeen.h"
#include "StlCapaciteit.h"
#include "stl_test.h"

namespace {

class GeneralItemsTest : public stltest::StlTest {
protected:
    // The count and the list belong together: a reporting call receives the addresses of both, and
    // so does KRSTL_Init_Uc, before the base fixture is torn down.
    void TearDown() override {
        KRSTL_Init_Uc(&n, &uc);
        stltest::StlTest::TearDown();
    }
    int16_t n = 0;
    STR_UNITY_CHECK* uc = nullptr;
};

TEST_F(GeneralItemsTest, MaterialConstantsOf3_2_6) {
    float E = 0, G = 0, nu = 0, alpha = 0, rho = 0;
    EN3_P11_3_2_6_h1(&E, &G, &nu, &alpha, &rho);
    EXPECT_FLOAT_EQ(E, 210000.0f);
    // G follows from E and nu as E / (2 (1 + nu)): 210000 / 2.6 = 80769.23. With 200000 and 0.25
    // it becomes 200000 / 2.5 = 80000.
    EXPECT_NEAR(G, 80769.23f, 0.01f);
    EXPECT_FLOAT_EQ(nu, 0.3f);
    EXPECT_FLOAT_EQ(alpha, 1.2e-5f);
    EXPECT_FLOAT_EQ(rho, 7850.0f);
    EXPECT_FLOAT_EQ(EN3_P11_3_2_6_h1_Gmod(200000, 0.25f), 80000.0f);
    EXPECT_FLOAT_EQ(KRSTL_Bep_G_Modulus(1, 1), G) << "the arguments are not used";
    EXPECT_FLOAT_EQ(KRSTL_Bepaal_Ed(), 210000.0f);
    EXPECT_FLOAT_EQ(EN3_P11_3_2_6_h1_PoissonVerh(), 0.3f);
    EXPECT_FLOAT_EQ(EN3_P11_3_2_6_h1_SoortMassa(), 7850.0f);
}

TEST_F(GeneralItemsTest, SecondOrderSurchargeOf1_5OrMoreIsReported) {
    // This is the largest double below 1.5. A factor of exactly 1.5 is therefore reported, while
    // 1.49 is not.
    EXPECT_DOUBLE_EQ(EN3_P11_5_2_2_h5_frm_5_4(), 1.4999999999999998);
    STR_BASIS_GEG bg;
    KRSTL_Init_Bg(0, &bg);
    for (float f : {1.0f, 1.1f, 1.49f}) {
        bg.tweede_orde_effekt = f;
        EN3_P11_5_2_2_h5(&bg, &n, &uc);
    }
    EXPECT_EQ(n, 0);
    bg.tweede_orde_effekt = 1.5f;
    EN3_P11_5_2_2_h5(&bg, &n, &uc);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(uc[0].eMelding, 109);
    EXPECT_EQ(uc[0].eTypeMelding, -2);
    EXPECT_EQ(uc[0].norm, 0);
    EXPECT_EQ(uc[0].plaats, 0);
}

TEST_F(GeneralItemsTest, BowImperfectionsOfTable5_1) {
    // The row is the buckling curve, 0 for a0 up to 4 for d. Second arguments 1 and 3 take the
    // elastic column, 2 and 4 the plastic one; a curve or second argument outside the table gives
    // 0.
    const float elastisch[] = {1.0f / 350, 1.0f / 300, 1.0f / 250, 1.0f / 200, 1.0f / 150};
    const float plastisch[] = {1.0f / 300, 1.0f / 250, 1.0f / 200, 1.0f / 150, 1.0f / 100};
    for (int k = 0; k <= 4; ++k) {
        EXPECT_FLOAT_EQ(EN3_P11_5_3_2_Tabel_5_2_e0_verh(k, 1), elastisch[k]);
        EXPECT_FLOAT_EQ(EN3_P11_5_3_2_Tabel_5_2_e0_verh(k, 3), elastisch[k]);
        EXPECT_FLOAT_EQ(EN3_P11_5_3_2_Tabel_5_2_e0_verh(k, 2), plastisch[k]);
        EXPECT_FLOAT_EQ(EN3_P11_5_3_2_Tabel_5_2_e0_verh(k, 4), plastisch[k]);
    }
    EXPECT_FLOAT_EQ(EN3_P11_5_3_2_Tabel_5_2_e0_verh(2, 3), 1.0f / 250);
    EXPECT_FLOAT_EQ(EN3_P11_5_3_2_Tabel_5_2_e0_verh(5, 1), 0.0f);
    EXPECT_FLOAT_EQ(EN3_P11_5_3_2_Tabel_5_2_e0_verh(-1, 1), 0.0f);
    EXPECT_FLOAT_EQ(EN3_P11_5_3_2_Tabel_5_2_e0_verh(2, 0), 0.0f);
}

TEST_F(GeneralItemsTest, ThresholdsBelowWhichAForceIsAbsent) {
    // The threshold is half the property with an upper limit: 80 gives 40, while 200 would give
    // 100 and is held at 50. For moments the limit is 50000, so 2e5 reaches it and 8e4 gives
    // 40000.
    EXPECT_FLOAT_EQ(KRSTL_NGrensWaarde(80), 40.0f);
    EXPECT_FLOAT_EQ(KRSTL_NGrensWaarde(200), 50.0f);
    EXPECT_FLOAT_EQ(KRSTL_VGrensWaarde(60), 30.0f);
    EXPECT_FLOAT_EQ(KRSTL_VGrensWaarde(2568), 50.0f);
    EXPECT_FLOAT_EQ(KRSTL_MGrensWaarde(2e5f), 50000.0f);
    EXPECT_FLOAT_EQ(KRSTL_MGrensWaarde(8e4f), 40000.0f);
}

TEST_F(GeneralItemsTest, PartialFactorsCurveNamesAndPlateThickness) {
    float g0 = -1, g1k4 = -1, g1 = -1, g2 = -1;
    KRSTL_Bep_Gamma_M_factoren(&g0, &g1k4, &g1, &g2);
    EXPECT_FLOAT_EQ(g0, 1.0f);
    EXPECT_FLOAT_EQ(g1k4, 0.0f);
    EXPECT_FLOAT_EQ(g1, 1.0f);
    EXPECT_FLOAT_EQ(g2, 1.25f);
    // The factor follows the active variant at the time of the call: 1.1 after this switch,
    // against the 1.0 found above.
    KRLIB_SetNormStaal(1);
    EXPECT_FLOAT_EQ(KRSTL_Bep_Gamma_M0(), 1.1f);

    const char* namen[] = {"a0", "a", "b", "c", "d"};
    for (int k = 0; k <= 4; ++k) EXPECT_STREQ(KRSTL_GetKromme(k), namen[k]);
    EXPECT_STREQ(KRSTL_GetKromme(5), "?");
    EXPECT_STREQ(KRSTL_GetKromme(-1), "?");

    // With first argument 3 the plate works elastically, W = b t² / 6, and t = sqrt(6 M / (b fy)),
    // here about 159.8. With 1 it works plastically, W = b t² / 4, which gives about 130.5.
    EXPECT_FLOAT_EQ(KRSTL_BerekenBenodigdePlaatdikte(3, 1e6f, 1, 235), std::sqrt(6e6f / 235));
    EXPECT_FLOAT_EQ(KRSTL_BerekenBenodigdePlaatdikte(1, 1e6f, 1, 235), std::sqrt(4e6f / 235));
    EXPECT_FLOAT_EQ(KRSTL_BerekenBenodigdePlaatdikte(3, -1e6f, 1, 235), std::sqrt(6e6f / 235))
        << "a negative moment needs the same plate";

    EXPECT_FLOAT_EQ(KRSTL_Bep_Tauyd(235 * std::sqrt(3.0f)), 235.0f);
    EXPECT_FLOAT_EQ(KRSTL_Bep_Slankheid_Lambda(3000, 60), 50.0f);
    // A radius this close to zero gives the fixed 999999, not the quotient of 6000000.
    EXPECT_FLOAT_EQ(KRSTL_Bep_Slankheid_Lambda(3000, 0.0005f), 999999.0f);
}

TEST_F(GeneralItemsTest, SectionResistancesInTensionAndCompression) {
    float N = 0;
    int32_t frm = 0;
    KRSTL_BepDrukCapDrsn(2, 1000, 235, 1.0f, 500, 200, 1.1f, &N, &frm);
    EXPECT_FLOAT_EQ(N, 235000.0f);
    EXPECT_EQ(frm, 44406);
    // In class 4 the last factor, 1.1, replaces the first. An effective area clearly below the
    // gross one is used with the full strength; one that practically equals it, 999.5 of 1000,
    // means that the reduced stress of 200 applies to the gross area.
    KRSTL_BepDrukCapDrsn(4, 1000, 235, 1.0f, 990, 200, 1.1f, &N, &frm);
    EXPECT_FLOAT_EQ(N, 990 * 235 / 1.1f) << "effective area";
    KRSTL_BepDrukCapDrsn(4, 1000, 235, 1.0f, 999.5f, 200, 1.1f, &N, &frm);
    EXPECT_FLOAT_EQ(N, 1000 * 200 / 1.1f) << "reduced stress";
    KRSTL_BepDrukCapDrsn(1, 1000, 235, 0.0005f, 0, 0, 0, &N, &frm);
    EXPECT_FLOAT_EQ(N, 0.0f) << "no partial factor";

    STR_INVOER_GEG ig;
    KRSTL_Init_Ig(1, 0, 0, &ig);
    EXPECT_EQ(KRSTL_BepTrekCapDrsn(nullptr, &ig, 1, 1000, 235, 1.0f, &N, &frm), 0);
    EXPECT_FLOAT_EQ(N, 235000.0f);
    EXPECT_EQ(frm, 44403);
    // The fire reduction needs both the combination type and the fire flag. The yield factor 0.6
    // then lowers 235000 to 141000, and the non-zero return value tells the caller that the fire
    // formula was used.
    ig.belcombtype = 6;
    ig.bIsBrandBerekening = 1;
    ig.ky_Theta[0] = 0.6f;
    ig.GammaM_fi_mech = 1.0f;
    EXPECT_NE(KRSTL_BepTrekCapDrsn(nullptr, &ig, 1, 1000, 235, 1.0f, &N, &frm), 0);
    EXPECT_FLOAT_EQ(N, 0.6f * 235000.0f);
    EXPECT_EQ(frm, 44801);
    ig.bIsBrandBerekening = 0;  // the fire combination without a fire calculation
    EXPECT_EQ(KRSTL_BepTrekCapDrsn(nullptr, &ig, 1, 1000, 235, 1.0f, &N, &frm), 0);
}

TEST_F(GeneralItemsTest, ElementaryBucklingQuantities) {
    EXPECT_FLOAT_EQ(EN3_P11_6_3_1_2_h1_Ncr(210000, 1e6f, 1000), 9.869605f * 210000 * 1e6f / 1e6f);
    const float alpha[] = {0.13f, 0.21f, 0.34f, 0.49f, 0.76f};
    for (int k = 0; k <= 4; ++k) EXPECT_FLOAT_EQ(EN3_P11_6_3_1_2_h2(k), alpha[k]);
    EXPECT_FLOAT_EQ(EN3_P11_6_3_1_2_h2(9), 0.76f);

    // A critical force of zero gives slenderness 999999, for which chi stays at 0.001 rather than
    // 0, so a later division by the resistance remains possible.
    EXPECT_FLOAT_EQ(EN3_P11_6_3_1_3_h1_LambdaRel(1, 1000, 235, 0, 0, 0.0f), 999999.0f);
    EXPECT_FLOAT_EQ(EN3_P11_6_3_1_2_h1_Chi(0.34f, 999999.0f), 0.001f);
    EXPECT_FLOAT_EQ(EN3_P11_6_3_1_3_h1_LambdaRel(1, 1000, 235, 0, 0, 1e9f), 0.2f) << "never below 0.2";
    EXPECT_FLOAT_EQ(EN3_P11_6_3_1_2_h1_Chi(0.76f, 0.2f), 1.0f);
    // The slenderness is sqrt(A fy / Ncr). Class 4 replaces A by 990, or fy by the reduced stress
    // when the effective area is practically the gross one: 1000 × 117.5 / 235000 = 0.5 under the
    // root.
    EXPECT_FLOAT_EQ(EN3_P11_6_3_1_3_h1_LambdaRel(2, 1000, 235, 0, 0, 235000), 1.0f);
    EXPECT_FLOAT_EQ(EN3_P11_6_3_1_3_h1_LambdaRel(4, 1000, 235, 990, 100, 235000), std::sqrt(0.99f));
    EXPECT_FLOAT_EQ(EN3_P11_6_3_1_3_h1_LambdaRel(4, 1000, 235, 999.5f, 117.5f, 235000), std::sqrt(0.5f));

    // chi at lambda 1 on curve b: phi = 0.5 (1 + 0.34 0.8 + 1) = 1.136.
    const double phi = 1.136;
    // The root is sqrt(1.136² - 1) = 0.539, so chi is 1 / 1.675, about 0.597.
    EXPECT_NEAR(EN3_P11_6_3_1_2_h1_Chi(0.34f, 1.0f), 1 / (phi + std::sqrt(phi * phi - 1)), 1e-6);
    EXPECT_FLOAT_EQ(EN3_P11_6_3_1_2_h1_hulpfactor_phi(0.34f, 1.0f), 1.136f);

    EXPECT_FLOAT_EQ(EN3_P11_6_3_1_1_h3_Cap(1, 0.5f, 0, 1000, 235, 0, 1.0f), 117500.0f);
    EXPECT_FLOAT_EQ(EN3_P11_6_3_1_1_h3_Cap(4, 0.5f, 990, 1000, 235, 100, 1.0f), 0.5f * 990 * 235);
    EXPECT_FLOAT_EQ(EN3_P11_6_3_1_1_h3_Cap(4, 0.5f, 999.5f, 1000, 235, 100, 1.0f), 0.5f * 1000 * 100);
    EXPECT_FLOAT_EQ(EN3_P11_6_3_1_3_Lcr(4321), 4321.0f);
    EXPECT_FLOAT_EQ(EN3_P11_6_3_1_2_h1_lambda_0(), 0.2f);
}

}  // namespace
