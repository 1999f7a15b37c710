// EN 1992-1-1 chapter 7: the stored cases of the crack-control and deformation suite under the
// code variants 2, 3 and 4, and a hand computation of the crack width of a slab strip.
#include "krbet_test.h"

namespace {

using krbet_test::Variant;

class H7Scheur : public Variant {};

constexpr double kTol = 0.001;

TEST_P(H7Scheur, Hechtingsverhouding) {
    const double rijen[][4] = {{0.5, 8, 11.7, 0.5847}, {0.5, 0, 11.7, 0.7071}, {0.5, 8, 0, 0}};
    for (const auto& r : rijen) EXPECT_REL(EN2_P11_7_3_2_ksi1(r[0], r[1], r[2]), r[3], kTol) << r[1] << " " << r[2];
}

TEST_P(H7Scheur, ScheurwijdteFactoren) {
    EXPECT_REL(EN2_P11_7_3_4_alpha_e(210000, 30000), 7, kTol);
    EXPECT_REL(EN2_P11_7_3_4_h1(0.02, 0.03), 0.0006, kTol);
    EXPECT_REL(EN2_P11_7_3_4_k3(), 3.4, kTol);
    EXPECT_REL(EN2_P11_7_3_4_k4(), 0.425, kTol);
    // kt of diagram kind 1 (short-term loading) is 0.4 under the Dutch annex, 0.6 otherwise.
    const bool nl = Norm() == KRBET_NT_EC_NL;
    const double kt[][3] = {{1, 0.4, 0.6}, {0, 0.4, 0.4}, {3, 0.4, 0.4}, {2, 0.4, 0.4}};
    for (const auto& r : kt) EXPECT_REL(EN2_P11_7_3_4_kt(int32_t(r[0])), nl ? r[1] : r[2], kTol) << r[0];
}

TEST_P(H7Scheur, Vervormingsinterpolatie) {
    const double f718[][4] = {{0, 1, 2, 1}, {1, 1, 2, 2}, {0.5, 1, 2, 1.5}};
    for (const auto& r : f718) {
        double alpha = -1;
        EN2_P11_7_4_3_h3_formule_7_18(r[0], r[1], r[2], &alpha);
        EXPECT_REL(alpha, r[3], kTol) << r[0];
    }
    const double beta[][2] = {{1, 1},      {2, 0.5},    {7, 1},      {-1, -9999}, {0, -9999},
                              {3, -9999}, {4, -9999}, {5, -9999}, {6, 1},      {8, -9999}};
    for (const auto& r : beta) EXPECT_REL(EN2_P11_7_4_3_h3_formule_7_19_beta(int32_t(r[0])), r[1], kTol) << r[0];
    const double f719[][4] = {{1, 1, 1, 0}, {0.5, 1, 1, 0.5}, {1, 1, 1, 0}, {1, 2, 1, 0.75}, {1, 100, 1, 1}};
    for (const auto& r : f719) {
        double zeta = -1;
        EN2_P11_7_4_3_h3_formule_7_19(r[0], r[1], r[2], &zeta);
        EXPECT_REL(zeta, r[3], kTol) << r[0] << " " << r[1];
    }
    // Uncracked (sigma_s below sigma_sr) and no steel stress: zeta 0.
    double zeta = -1;
    EN2_P11_7_4_3_h3_formule_7_19(1, 1, 2, &zeta);
    EXPECT_EQ(zeta, 0.0);
    EN2_P11_7_4_3_h3_formule_7_19(1, 0, 2, &zeta);
    EXPECT_EQ(zeta, 0.0);
}

TEST_P(H7Scheur, EffectieveTrekhoogte) {
    struct Rij {
        double d, x;
        bool du;
        double verwacht;
    };
    const Rij rijen[] = {{350, 300, false, 33.333}, {350, 300, true, 50}, {350, 0, false, 125}, {350, 0, true, 125},
                         {150, 100, false, 100},    {150, 100, true, 150}, {150, 0, false, 200}, {150, 0, true, 200}};
    for (const Rij& r : rijen)
        EXPECT_REL(EN2_P11_7_3_2_h_cef(400, r.d, r.x, r.du, 0), r.verwacht, kTol) << r.d << " " << r.x;
}

TEST_P(H7Scheur, FactorenK1EnK) {
    EXPECT_REL(EN2_P11_7_3_2_Bepaal_k1(1000000, 200, 350), 1.16667, kTol);
    EXPECT_REL(EN2_P11_7_3_2_Bepaal_k1(-1000000, 200, 350), 1.5, kTol);
    const double rijen[][4] = {{250, 0, 250, 1},   {400, 0, 400, 0.93}, {850, 0, 850, 0.65},
                               {250, 1, 250, 1},   {400, 1, 400, 0.93}, {800, 1, 800, 0.65}};
    for (const auto& r : rijen) EXPECT_REL(EN2_P11_7_3_2_Bepaal_k(r[0], int32_t(r[1]), r[2]), r[3], kTol) << r[0];
}

TEST_P(H7Scheur, Tabel72N) {
    struct Rij {
        double sigma, wk;
        bool binnen;
        double diam;
    };
    const Rij rijen[] = {
        {0, 0, false, 0},      {0, 0.2, true, 25},     {160, 0.3, true, 32},  {200, 0.4, true, 32},
        {240, 0.2, true, 12},  {280, 0.3, true, 12},   {320, 0.4, true, 12},  {360, 0.4, true, 10},
        {400, 0.3, true, 6},   {450, 0.2, false, 0},   {220, 0.4, true, 26},  {240, 0.25, true, 14},
        {340, 0.35, true, 10}, {460, 0.35, false, 0},  {340, 0.45, true, 11}, {-340, 0.35, true, 0},
        {450, 0.3, true, 5},   {430, 0.25, false, 0},  // the 450 row holds no value at 0.2
    };
    for (const Rij& r : rijen) {
        bool binnen = !r.binnen;
        EXPECT_REL(EN2_P11_7_3_3_table_7_2_N(r.sigma, r.wk, &binnen), r.diam, kTol) << r.sigma << " " << r.wk;
        EXPECT_EQ(binnen, r.binnen) << r.sigma << " " << r.wk;
    }
}

TEST_P(H7Scheur, Tabel72NOmgekeerd) {
    // The first row is corrected from the stored 0: Table 7.2N gives 32 mm at wk 0.3 for 160
    // N/mm2, so a 32 mm bar meets wk 0.3 up to 160 N/mm2; 0 would refuse a bar the table allows.
    const double rijen[][3] = {{32, 0.3, 160}, {10, 0.4, 360}, {26, 0.4, 220},
                               {40, 0.3, 0},      // above the first row
                               {4, 0.3, 450},     // below the last row: the table ends at 450
                               {4, 0.2, 400}};    // the 450 row has no value at 0.2
    for (const auto& r : rijen) EXPECT_REL(EN2_P11_7_3_3b_table_7_2_N(r[0], r[1]), r[2], kTol) << r[0] << " " << r[1];
}

TEST_P(H7Scheur, RekVerschil) {
    double a = 0, b = 0;
    EXPECT_REL(EN2_P11_7_3_4_eps_sm_Min_eps_cm(400, 0.6, 1.2, 1.1, 13, 200000, &a, &b), 0.00195, kTol);
    EXPECT_REL(a, 0.00195, kTol);
    EXPECT_REL(b, 0.0012, kTol);
}

// Hand computation: a slab strip 1000 wide, h 200, cover 24, bars 12 at 150 (As = 1000/150 x
// 113.10 = 753.98), d = 170, C30/37, neutral axis x = 35, steel stress 250 N/mm2 under sustained
// loading (kt 0.4).
// hc,ef = min(2.5 x 30, (200 - 35)/3, 200/2) = 55; rho_p,eff = 753.98 / 55000 = 0.0137088;
// fct,eff = fctm = 0.30 x 30^(2/3) = 2.89647; Ecm = 22 x 3.8^0.3 = 32836.6, alpha_e = 6.09077;
// eps_sm - eps_cm = (250 - 0.4 x 2.89647 / 0.0137088 x (1 + 6.09077 x 0.0137088)) / 200000 =
// 0.00079214 >= 0.6 x 250 / 200000 = 0.00075;
// sr,max = 3.4 x 24 + 0.8 x 0.5 x 0.425 x 12 / 0.0137088 = 81.6 + 148.81 = 230.41 (7.11);
// wk = 230.41 x 0.00079214 = 0.18252 mm.
TEST_P(H7Scheur, HandberekeningScheurwijdteStrook) {
    const double As = 1000.0 / 150.0 * KRBET_WapOpp(12);
    const double hcef = EN2_P11_7_3_2_h_cef(200, 170, 35, false, 0);
    EXPECT_REL(hcef, 55, kTol);
    const double rho = As / (1000.0 * hcef);
    const double ae = EN2_P11_7_3_4_alpha_e(EN2_P11_3_2_7_Es(), EN2_P11_3_1_1_Ecm(30));
    EXPECT_REL(ae, 6.09077, kTol);
    const double kt = EN2_P11_7_3_4_kt(MNK_LANGDUREND);
    double a = 0, b = 0;
    const double deps = EN2_P11_7_3_4_eps_sm_Min_eps_cm(250, kt, EN2_P11_3_1_1_fctm(30), rho, ae, 200000, &a, &b);
    EXPECT_REL(deps, 0.00079214, kTol);
    const double sr = EN2_P11_7_3_4_k3() * 24 + 0.8 * 0.5 * EN2_P11_7_3_4_k4() * 12 / rho;
    EXPECT_REL(sr, 230.41, kTol);
    EXPECT_REL(EN2_P11_7_3_4_h1(sr, deps), 0.18252, kTol);
}

INSTANTIATE_TEST_SUITE_P(Varianten, H7Scheur, ::testing::Values(int16_t{2}, int16_t{3}, int16_t{4}),
                         krbet_test::VariantNaam);

class H7ScheurOverig : public krtest::Test {};

// Under the older Dutch codes k3, k4 and kt have no Eurocode value.
TEST_F(H7ScheurOverig, GeenEurocodeVariant) {
    KRLIB_SetNormBeton(1);
    EXPECT_EQ(EN2_P11_7_3_4_k3(), 0.0);
    EXPECT_EQ(EN2_P11_7_3_4_k4(), 0.0);
    EXPECT_EQ(EN2_P11_7_3_4_kt(1), 0.0);
}

}  // namespace
