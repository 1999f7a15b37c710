// The concrete values of the composite sections: Table 3.1 rows, the creep coefficient of a
// filled core and the minimum clear bar spacing.
#include "krbet_test.h"

namespace {

class Samengesteld : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        KRLIB_SetNormBeton(2);
    }
};

TEST_F(Samengesteld, Tabel31) {
    struct Rij {
        double fck, cube, Ecm;
    };
    // EN 1992-1-1 Table 3.1 as printed.
    const Rij rijen[] = {{12, 15, 27000}, {30, 37, 33000}, {50, 60, 37000}, {90, 105, 44000}};
    for (const Rij& r : rijen) {
        EN2_TABEL_3_1 t{};
        ASSERT_EQ(EN2_P11_3_1_1_table_3_1(r.fck, &t), KRBET_OK);
        EXPECT_DOUBLE_EQ(t.fck_cube, r.cube);
        EXPECT_DOUBLE_EQ(t.Ecm, r.Ecm);
        EXPECT_DOUBLE_EQ(t.fcm, r.fck + 8);
    }
    // C30/37: fctm = 0.30 30^(2/3) = 2.896.
    EN2_TABEL_3_1 t{};
    EN2_P11_3_1_1_table_3_1(30, &t);
    EXPECT_NEAR(t.fctm, 2.896, 1e-3);
    EXPECT_NEAR(t.fctk_005, 0.7 * 2.896, 1e-3);
    // Not a class: the formula 22 (40 / 10)^0.3 GPa.
    EN2_P11_3_1_1_table_3_1(32, &t);
    EXPECT_NEAR(t.Ecm, 22000 * std::pow(4.0, 0.3), 1e-9);
    EXPECT_EQ(t.fck_cube, 0);
    EXPECT_EQ(EN2_P11_3_1_1_table_3_1(0, &t), KRBET_NOT_OK);
    EXPECT_EQ(t.Ecm, 0);
    EXPECT_EQ(EN2_P11_3_1_1_table_3_1(30, nullptr), KRBET_NOT_OK);
}

TEST_F(Samengesteld, KruipfactorVanDeKern) {
    // C30/37, h0 = 90 mm, RH 50 %, t0 28 days, class N, t 999999 days (Annex B):
    // phi_RH = 1 + 0.5 / (0.1 90^(1/3)) = 2.1155 (fcm 38 > 35: (1 + 1.1155 0.9441) 0.9837 = 2.0197),
    // beta(fcm) = 16.8 / sqrt(38) = 2.7253, beta(t0) = 1 / (0.1 + 28^0.2) = 0.4884:
    // phi_0 = 2.0197 2.7253 0.4884 = 2.688, beta_c about 1.
    EXPECT_NEAR(KRBET_Bepaal_Kruipfactor(30, 90, 50, 28, CEMENT_N, 999999, nullptr), 2.688, 0.003);
    EXPECT_EQ(KRBET_Bepaal_Kruipfactor(30, 0, 50, 28, CEMENT_N, 999999, nullptr), 0);
}

TEST_F(Samengesteld, MinimaleTussenruimte) {
    struct Rij {
        double diam, dg, s;
    };
    // max(d, dg + 5, 20).
    const Rij rijen[] = {{12, 8, 20}, {16, 16, 21}, {25, 16, 25}, {32, 32, 37}};
    for (const Rij& r : rijen) {
        double s = -1;
        EXPECT_EQ(KRBET_bepaal_min_tussenruimte(2, r.diam, r.dg, &s), KRBET_OK);
        EXPECT_DOUBLE_EQ(s, r.s) << r.diam;
    }
    double s = -1;
    EXPECT_EQ(KRBET_bepaal_min_tussenruimte(2, -1, 16, &s), KRBET_NOT_OK);
    EXPECT_EQ(s, 0);
}

}  // namespace
