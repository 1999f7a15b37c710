// EN 1992-1-1 chapter 2: the stored cases of the partial-factor suite (TEST_EN2_2) under the code
// variants 2 and 4, and hand computations.
#include "krbet_test.h"

namespace {

using krbet_test::Variant;

class En2Hoofdstuk2 : public Variant {};

TEST_P(En2Hoofdstuk2, Tabel21N) {
    struct Rij {
        int32_t comb;
        double gc, gs, gp2, gp4;
        int32_t rc;
    };
    const Rij rijen[] = {
        {0, 1.5, 1.15, 1.1, 1.15, 1},
        {1, 1.2, 1.0, 1.0, 1.0, 1},
        {-1, 1.0, 1.0, 1.0, 1.0, 0},
    };
    for (const Rij& r : rijen) {
        SCOPED_TRACE(r.comb);
        double gc = 0, gs = 0, gp = 0;
        EXPECT_EQ(EN2_P11_NA_2_4_2_4_tabel_2_1N(r.comb, &gc, &gs, &gp), r.rc);
        EXPECT_REL(gc, r.gc, 0.001);
        EXPECT_REL(gs, r.gs, 0.001);
        EXPECT_REL(gp, Norm() == 2 ? r.gp2 : r.gp4, 0.001);
    }
}

TEST_P(En2Hoofdstuk2, GammaCMetKf) {
    struct Rij {
        bool kf;
        double gammac, verwacht;
    };
    const Rij rijen[] = {{true, 1.5, 1.65}, {false, 1.5, 1.5}};
    for (const Rij& r : rijen) EXPECT_REL(EN2_P11_2_4_2_5_h2_gamma_c(r.kf, r.gammac), r.verwacht, 0.001) << r.kf;
}

TEST_P(En2Hoofdstuk2, Kf) { EXPECT_REL(EN2_P11_2_4_2_5_h2_k_f(), 1.1, 0.001); }

TEST_P(En2Hoofdstuk2, RekenkundigeDiameterPaal) {
    struct Rij {
        BOOL reductie;
        double nominaal, verwacht;
    };
    const Rij rijen[] = {
        {0, 390, 390}, {0, 410, 410}, {0, 990, 990}, {0, 1020, 1020},
        {1, 390, 370}, {1, 410, 389.5}, {1, 990, 940.5}, {1, 1020, 970},
    };
    for (const Rij& r : rijen)
        EXPECT_REL(EN2_P11_2_3_4_2_BepaalRekenkundigeDiameter(r.reductie, r.nominaal), r.verwacht, 0.001) << r.nominaal;
}

TEST_P(En2Hoofdstuk2, GunstigeVoorspanning) {
    for (int32_t situatie : {0, 2, 1}) {
        double g = 0;
        EN2_P11_NA_2_4_2_2_h1(situatie, &g);
        EXPECT_REL(g, 1.0, 0.001) << situatie;
    }
}

INSTANTIATE_TEST_SUITE_P(Varianten, En2Hoofdstuk2, ::testing::Values(int16_t{2}, int16_t{4}), krbet_test::VariantNaam);

class En2Hoofdstuk2Overig : public krtest::Test {};

// The Belgian annex branch of the suite: kf is not held (0), and gamma_c then stays as it is.
TEST_F(En2Hoofdstuk2Overig, BelgischeBijlageHeeftGeenKf) {
    KRLIB_SetNormBeton(3);
    EXPECT_EQ(EN2_P11_2_4_2_5_h2_k_f(), 0.0);
    EXPECT_DOUBLE_EQ(EN2_P11_2_4_2_5_h2_gamma_c(true, 1.5), 1.5);
}

// Another variant than a Eurocode one: the factors 1.0 with return code 0.
TEST_F(En2Hoofdstuk2Overig, OudeNormGeeftGeenFactoren) {
    KRLIB_SetNormBeton(1);
    double gc = 0, gs = 0, gp = 0;
    EXPECT_EQ(EN2_P11_NA_2_4_2_4_tabel_2_1N(0, &gc, &gs, &gp), 0);
    EXPECT_EQ(gc, 1.0);
    EXPECT_EQ(gs, 1.0);
    EXPECT_EQ(gp, 1.0);
    double g = 5;
    EXPECT_EQ(EN2_P11_NA_2_4_2_2_h1(0, &g), 0);
    EXPECT_EQ(g, 0.0);
}

// Hand computation: the pile diameter at the borders of 2.3.4.2(2): 400 is 0.95 d = 380, 1000 is
// 950; a diameter of 0 is refused.
TEST_F(En2Hoofdstuk2Overig, PaaldiameterOpDeGrenzen) {
    EXPECT_DOUBLE_EQ(EN2_P11_2_3_4_2_BepaalRekenkundigeDiameter(1, 400), 380.0);
    EXPECT_DOUBLE_EQ(EN2_P11_2_3_4_2_BepaalRekenkundigeDiameter(1, 1000), 950.0);
    EXPECT_DOUBLE_EQ(EN2_P11_2_3_4_2_BepaalRekenkundigeDiameter(1, 0), 0.0);
}

}  // namespace
