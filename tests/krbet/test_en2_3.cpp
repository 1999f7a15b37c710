// EN 1992-1-1 chapter 3: the stored cases of the material suite (TEST_EN2_3 with
// TEST_EN2_3_Betonkwaliteit) under the code variants 2 and 4, and hand computations.
#include <cstring>
#include <memory>

#include "krbet_test.h"

namespace {

using krbet_test::Variant;

class En2Hoofdstuk3 : public Variant {};

TEST_P(En2Hoofdstuk3, Betoneigenschappen) {
    EXPECT_REL(EN2_P11_3_1_1_fctm(30), 2.896, 0.001);
    EXPECT_REL(EN2_P11_3_1_1_Ecm(30), 32837, 0.001);
    EXPECT_REL(EN2_P11_3_1_1_fctk95(30), 3.765, 0.001);
    EXPECT_REL(EN2_P11_3_1_1_fctk05(30), 2.028, 0.001);
    EXPECT_REL(EN2_P11_3_1_1_eps_c23(30, 2), 0.00175, 0.001);
    EXPECT_REL(EN2_P11_3_1_1_eps_cu23(30, 2), 0.0035, 0.001);
    EXPECT_REL(EN2_P11_3_1_1_Poisson(0), 0.2, 0.001);
    EXPECT_REL(EN2_P11_3_1_1_Poisson(1), 0.0, 0.001);
    EXPECT_REL(EN2_P11_3_1_2_Rho_Sterkte(2), 2400, 0.001);
    EXPECT_REL(EN2_P11_3_1_2_Rho_Sterkte(11), 2000, 0.001);
    EXPECT_REL(EN2_P11_3_1_2_Rho_Sterkte(1), 0, 0.001);
}

// Annex B.1 creep. Expected record fields and phi per row. Corrected from the stored rows: row 2
// expects t0_corr 5 (a class N cement leaves t0 = 5 days; the stored 0.5 is the lower limit of
// (B.9), not the result); rows 4 and 5 take beta_c of (B.7) with the age at loading itself,
// because B.1(2) corrects t0 for the cement class in expression (B.5) only (stored, with the
// corrected age also in (B.7): beta_c 0.265 and 0.665, phi 0.548 and 0.0412).
TEST_P(En2Hoofdstuk3, KruipBijlageB1) {
    struct Rij {
        double fck, h0, RH, t0;
        int32_t cement;
        double t, t0_corr, fcm, phi_0, beta_c, phi;
    };
    const Rij rijen[] = {
        {0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0},
        {12, 1, 1, 5, 2, 15, 5, 20, 27.7, 0.376, 10.39},
        {90, 350, 80, 5, 2, 35, 5, 98, 1.062, 0.357, 0.3796},
        {30, 1250, 100, 5, 1, 20, 2.49, 38, 2.06, 0.2535, 0.5229},
        {999, 9999, 999, 100, 3, 200, 103.6, 1007, 0.062, 0.6702, 0.04153},
    };
    for (const Rij& r : rijen) {
        SCOPED_TRACE(r.fck);
        auto d = std::make_unique<BETONDRSN>();
        std::memset(d.get(), 0, sizeof(BETONDRSN));
        const double phi = EN2_P11_Bijlage_B1_tbv_3_1_4_h4(r.fck, r.h0, r.RH, r.t0, r.cement, r.t, d.get());
        EXPECT_REL(phi, r.phi, 0.001);
        // The stored values of these four carry three figures.
        EXPECT_REL(d->t0_corr, r.t0_corr, 0.005);
        EXPECT_REL(d->fcm, r.fcm, 0.001);
        EXPECT_REL(d->phi_0, r.phi_0, 0.005);
        EXPECT_REL(d->beta_c, r.beta_c, 0.005);
    }
}

// 3.1.4(6) with Annex B.2: total shrinkage. The last row (cement class 0) computes on with the
// zero coefficients alpha_ds1 = alpha_ds2 = 0 that the annex functions give for no class:
// beta_RH = 1.55 (1 - 0.01^3) = 1.5500, eps_cd,0 = 0.85 x 220 x 1e-6 x 1.55 = 2.8985e-4,
// beta_ds = 10 / (10 + 0.04 x 1) = 0.99602, k_h 1 -> eps_cd = 2.8869e-4;
// eps_ca = (1 - exp(-0.2 sqrt 15)) x 2.5 x 2 x 1e-6 = 0.53913 x 5e-6 = 2.696e-6; eps_cs = 2.914e-4.
TEST_P(En2Hoofdstuk3, Krimp) {
    struct Rij {
        double fck, h0, RH, ts;
        int32_t cement;
        double t, eps_cs;
    };
    const Rij rijen[] = {
        {0, 0, 0, 0, 2, 0, 0},
        {12, 1, 1, 5, 1, 15, 0.0005592},
        {90, 350, 80, 5, 3, 35, 0.0001533},
        {30, 1250, 100, 5, 3, 20, 2.956e-5},
        {999, 9999, 999, 100, 2, 1, 0.0004482},
        {12, 1, 1, 5, 0, 15, 0.0002914},
    };
    for (const Rij& r : rijen) {
        SCOPED_TRACE(r.fck);
        auto d = std::make_unique<BETONDRSN>();
        std::memset(d.get(), 0, sizeof(BETONDRSN));
        EXPECT_REL(EN2_P11_3_1_4_h6_epscs(r.fck, r.h0, r.RH, r.ts, r.cement, r.t, d.get()), r.eps_cs, 0.001);
    }
}

TEST_P(En2Hoofdstuk3, StaalEnOverig) {
    EXPECT_REL(EN2_P11_3_2_7_Bepaal_eps_sud(0.1), 0.09, 0.001);
    const double relaxatie[] = {0, 43.214, 10.004, 21.043};
    for (int32_t klasse : {1, 2, 3, 0}) EXPECT_REL(EN2_P11_3_3_2(1000, klasse, 750, 500), relaxatie[klasse], 0.001);
    EXPECT_REL(EN2_P11_3_3_6_h4_SM_voorspanstaal(), 7850, 0.001);
    EXPECT_REL(EN2_P11_3_3_6_Bepaal_eps_sud(0.1), 0.09, 0.001);
    double acc = 0, act = 0;
    EXPECT_EQ(EN2_P11_NA_3_1_6(&acc, &act), 1);
    EXPECT_REL(acc, 1.0, 0.001);
    EXPECT_REL(act, 1.0, 0.001);
    double fl_h = 0, fl = 0;
    EN2_P11_3_1_8_Bep_fctm_fl(1000, 20, &fl_h, &fl);
    EXPECT_REL(fl_h, 12, 0.001);
    EXPECT_REL(fl, 20, 0.001);
    EN2_P11_3_1_8_Bep_fctm_fl(100, 20, &fl_h, &fl);
    EXPECT_REL(fl_h, 30, 0.001);
    EXPECT_REL(fl, 30, 0.001);
    const double s[] = {0, 0.38, 0.25, 0.2};
    for (int32_t cement : {1, 2, 3, 0}) EXPECT_REL(EN2_P11_3_1_2_h9_Bepaal_s(cement), s[cement], 0.001);
    EXPECT_REL(EN2_P11_3_2_7_Es(), 200000, 0.001);
    EXPECT_REL(EN2_P11_3_2_7_h3_SM_betonstaal(), 7850, 0.001);
}

TEST_P(En2Hoofdstuk3, KlasseNamen) {
    struct Rij {
        double fck;
        int32_t toeslag;
        const char* naam;
        int32_t rc;
    };
    const Rij rijen[] = {
        {12, 0, "C12/15", 1},   {16, 0, "C16/20", 1},   {20, 0, "C20/25", 1},   {25, 0, "C25/30", 1},
        {28, 0, "C28/35", 1},   {30, 0, "C30/37", 1},   {35, 0, "C35/45", 1},   {40, 0, "C40/50", 1},
        {45, 0, "C45/55", 1},   {50, 0, "C50/60", 1},   {53, 0, "C53/65", 1},   {55, 0, "C55/67", 1},
        {60, 0, "C60/75", 1},   {70, 0, "C70/85", 1},   {80, 0, "C80/95", 1},   {90, 0, "C90/105", 1},
        {4.5, 0, "", 0},        {12, 6, "LC12/13", 1},  {16, 6, "LC16/18", 1},  {20, 6, "LC20/22", 1},
        {25, 6, "LC25/28", 1},  {30, 6, "LC30/33", 1},  {35, 6, "LC35/38", 1},  {40, 6, "LC40/44", 1},
        {45, 6, "LC45/50", 1},  {50, 6, "LC50/55", 1},  {55, 6, "LC55/60", 1},  {60, 6, "LC60/66", 1},
        {70, 6, "LC70/77", 1},  {80, 6, "LC80/88", 1},  {4.5, 6, "", 0},
    };
    for (const Rij& r : rijen) {
        char naam[21] = "x";
        EXPECT_EQ(EN2_P11_3_1_SetBetonKwaliteit(r.fck, r.toeslag, 21, naam), r.rc) << r.fck;
        EXPECT_STREQ(naam, r.naam);
    }
}

TEST_P(En2Hoofdstuk3, Betonkwaliteit) { krbet_test::ToetsKwaliteitTeksten(EN2_Str2Betonkwaliteit); }

INSTANTIATE_TEST_SUITE_P(Varianten, En2Hoofdstuk3, ::testing::Values(int16_t{2}, int16_t{4}), krbet_test::VariantNaam);

class En2Hoofdstuk3Hand : public krtest::Test {};

// Hand computation for C30/37 under the Dutch annex: fcd = alpha_cc fck / gamma_c = 1.0 x 30 /
// 1.5 = 20; fctm = 0.30 x 30^(2/3) = 2.8965; Ecm = 22 x (38/10)^0.3 = 32.837 GPa; fctd =
// 0.7 fctm / 1.5 = 1.3517.
TEST_F(En2Hoofdstuk3Hand, C30_37) {
    KRBET_HMATERIAAL beton{};
    ASSERT_EQ(KRBET_Create_Beton(30, 1, 0, 0.0, 0, 0, 0, 1, 0, 0.0, 0.0, 0.0, 2.0, 500, 2, &beton), 1);
    EXPECT_NEAR(beton->fcd, 20.0, 1e-12);
    EXPECT_NEAR(beton->fctm, 2.8965, 0.0001);
    EXPECT_NEAR(beton->Ecm, 32837, 1);
    EXPECT_NEAR(beton->fctd, 1.3517, 0.0001);
    EXPECT_NEAR(beton->eps_c, 0.002, 1e-12);  // parabola-rectangle: eps_c2
    EXPECT_EQ(beton->rho, 2500.0);
    KRBET_Delete_Materiaal(&beton);
    EXPECT_EQ(beton.get(), nullptr);
}

// Hand computation for C60/75 (Table 3.1): fctm = 2.12 ln(1 + 68/10) = 4.355 (4.4 in the
// table), eps_c2 = 2.0 + 0.085 x 10^0.53 = 2.288 per mille, eps_cu2 = 2.6 + 35 x 0.3^4 = 2.884.
TEST_F(En2Hoofdstuk3Hand, C60_75BovenC50_60) {
    EXPECT_NEAR(EN2_P11_3_1_1_fctm(60), 4.3547, 0.0001);
    EXPECT_NEAR(EN2_P11_3_1_1_eps_c23(60, 1), 0.002288, 0.000001);
    EXPECT_NEAR(EN2_P11_3_1_1_eps_cu23(60, 1), 0.0028835, 0.000001);
    EXPECT_EQ(EN2_P11_IsHogeSterkteBeton(60), 1);
}

// A material under the older Dutch codes is not made: the Eurocode formulas do not apply.
TEST_F(En2Hoofdstuk3Hand, GeenBetonOnderOudeNorm) {
    KRLIB_SetNormBeton(1);
    KRBET_HMATERIAAL beton{};
    EXPECT_EQ(KRBET_Create_Beton(30, 1, 0, 0.0, 0, 0, 0, 1, 0, 0.0, 0.0, 0.0, 2.0, 500, 2, &beton), 0);
    EXPECT_EQ(beton.get(), nullptr);
}

}  // namespace
