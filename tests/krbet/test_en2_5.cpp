// EN 1992-1-1 chapter 5: the stored cases of the analysis suite (TEST_EN2_5) under the code
// variants 2 and 4 (and 3 where the suite has a branch for it), its section blocks (the table
// NB.1 rows and the stress limits at transfer) and hand computations.
#include "krbet_test.h"

namespace {

using krbet_test::Variant;

// The bodies run once for variant 2 and once for variant 4. Where a value differs by annex, the
// test picks it with Norm() == 2 and the other side of the choice stands for 4, so a variant added
// to the instantiation below is compared with the values of 4.
class En2Hoofdstuk5 : public Variant {};

TEST_P(En2Hoofdstuk5, GedrongenLigger) {
    // Rows are depth, span, expected. The limit is a span of 3 x 300 = 900: 901 is an ordinary
    // beam, 899 a deep one. A span of 0 gives 0, although it lies below the limit.
    const double rijen[][3] = {{0, 0, 0}, {300, 901, 0}, {300, 899, 1}, {300, 0, 0}};
    for (const auto& r : rijen) EXPECT_EQ(EN2_P11_5_3_1_h3_Is_Gedrongen(r[0], r[1]), r[2]) << r[1];
}

TEST_P(En2Hoofdstuk5, VoorspankrachtNaVerliezen) {
    // The loss is subtracted from the force, 50000 - 12500 = 37500. A loss larger than the force
    // gives 0, not a negative force.
    const double rijen[][3] = {{0, 0, 0}, {50000, 12500, 37500}, {200000, 1000, 199000}, {50000, 9999000, 0}};
    for (const auto& r : rijen) {
        double pm0 = -1;
        EN2_P11_5_10_3_h2(r[0], r[1], &pm0);
        EXPECT_REL(pm0, r[2], 0.001) << r[1];
    }
}

TEST_P(En2Hoofdstuk5, OnmiddellijkeVerliezen) {
    // The result is the sum of the terms, 12500 + 27500 + 50000 = 90000. The fourth term is 0 in
    // each row, so its share is not exercised here.
    const double rijen[][5] = {
        {0, 0, 0, 0, 0}, {12500, 27500, 50000, 0, 90000}, {12500, 0, 50000, 0, 62500}, {0, 27500, 50000, 0, 77500}};
    for (const auto& r : rijen) {
        double dpi = -1;
        EN2_P11_5_10_3_h3(r[0], r[1], r[2], r[3], &dpi);
        EXPECT_REL(dpi, r[4], 0.001);
    }
}

TEST_P(En2Hoofdstuk5, TijdsafhankelijkeVerliezen) {
    // Third row by (5.46): numerator 0.0002 x 195000 + 0.8 x 15 + 6.842 x 0.4 x 4 = 61.95;
    // denominator 1 + 6.842 x 150/50000 x (1 + 50000 x 125^2 / 6.5e8) x (1 + 0.8 x 0.4) = 1.0597;
    // quotient 58.46. The first two rows have a modulus or an area of 0 as divisor and expect 0.
    const double rijen[][11] = {
        {0.0002, 195000, 15, 0, 0.1, 4, 150, 50000, 6.5e8, 125, 0},
        {0.0002, 195000, 15, 28500, 0.2, 4, 150, 0, 6.5e8, 125, 0},
        {0.0002, 195000, 15, 28500, 0.4, 4, 150, 50000, 6.5e8, 125, 58.46},
        {0.01, 50000, 0.25, 38000, 2, 0.05, 750, 25000, 5.2e6, 35, 293.09},
    };
    for (const auto& r : rijen) {
        double v = -1;
        EN2_P11_5_10_6(r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9], &v);
        EXPECT_REL(v, r[10], 0.001);
    }
}

TEST_P(En2Hoofdstuk5, BijlageWaarden) {
    EXPECT_REL(EN2_P11_NA_5_2_h5_theta_0(), Norm() == 2 ? 1.0 / 300.0 : 0.005, 0.001);
    double k5 = 0, k6 = 0;
    EN2_P11_NA_5_5_k5_k6(&k5, &k6);
    EXPECT_REL(k5, 0.7, 0.001);
    EXPECT_REL(k6, 0.8, 0.001);
    EXPECT_REL(EN2_P11_NA_5_5_h4_herverdeling(2), 0.7, 0.001);
    EXPECT_REL(EN2_P11_NA_5_5_h4_herverdeling(10), 0.8, 0.001);
    double gce = 0;
    EXPECT_EQ(EN2_P11_NA_5_8_6(&gce), 1);
    EXPECT_REL(gce, 1.2, 0.001);
    EXPECT_REL(EN2_P11_NA_5_10_2_2_h5_k6(), 0.7, 0.001);
}

// Code variant 0, written into the record for one case and put back: k5 and k6 are 0.
TEST_P(En2Hoofdstuk5, VariantNulInHetRecord) {
    auto* info = static_cast<STR_BETON_DLL_INFO*>(KRLIB_GetNormFnPointer(2));
    // Read before the record is overwritten, because the getter reports what the record holds.
    const int16_t bewaard = KRLIB_GetNormBeton();
    info->e2NormType = 0;
    double k5 = -1, k6 = -1;
    EN2_P11_NA_5_5_k5_k6(&k5, &k6);
    EXPECT_EQ(k5, 0.0);
    EXPECT_EQ(k6, 0.0);
    // The checks above are EXPECT and not ASSERT, so this restore is reached even when one of them
    // fails. The call after it shows that the variant is read anew at each call.
    info->e2NormType = bewaard;
    EN2_P11_NA_5_5_k5_k6(&k5, &k6);
    EXPECT_EQ(k5, 0.7);
}

TEST_P(En2Hoofdstuk5, TweedeOrdeVerwaarloosbaar) {
    // The rows fit the second-order share of (5.28) against a limit of 10%: 0.99 / (11 - 1) =
    // 0.099 may be neglected, 1.01 / 10 = 0.101 may not.
    EXPECT_EQ(EN2_P11_5_8_2_h6(1.1e7, 1e6, 0.99), TRUE);
    EXPECT_EQ(EN2_P11_5_8_2_h6(1.1e7, 1e6, 1.01), FALSE);
}

// 5.8.8.2(2). Corrected from the stored rows: (20, 10) expects 16, not 14; the clause takes M02 as
// the end value of the larger magnitude, and 14 takes the smaller one as M02.
TEST_P(En2Hoofdstuk5, EquivalentEindmoment) {
    // For (-15, 20), 0.6 x 20 - 0.4 x 15 = 6 falls below the minimum 0.4 x 20 = 8, so 8 governs.
    // Swapping the ends, as in the first two rows, must not change the result.
    const double rijen[][3] = {{20, 10, 16}, {10, 20, 16}, {-15, 20, 8}};
    for (const auto& r : rijen) {
        EXPECT_REL(EN2_P11_5_8_8_2_frm_5_32_Meq(r[0], r[1]), r[2], 0.001) << r[0];
        EXPECT_REL(EN2_P11_5_8_8_2_h2(r[0], r[1]), r[2], 0.001) << r[0];
    }
}

TEST_P(En2Hoofdstuk5, Voorspanning) {
    double pmax = 0;
    EN2_P11_5_10_2_1_frm5_41(1000, 500, &pmax);
    EXPECT_REL(pmax, 500000, 0.001);
    double k1 = 0, k2 = 0, k3 = 0;
    EXPECT_EQ(EN2_P11_NA_5_10_2_1_k(&k1, &k2, &k3), TRUE);
    EXPECT_REL(k1, 0.8, 0.001);
    EXPECT_REL(k2, 0.9, 0.001);
    EXPECT_REL(k3, Norm() == 2 ? 0.9 : 0.95, 0.001);
    // The lower of 0.75 and 0.85 times the two strengths governs: min(750, 765) = 750, then
    // min(787.5, 765) = 765, so each limit decides once.
    EXPECT_REL(EN2_P11_5_10_3_h2_sigma_pm0_toegestaan(1000, 900), 750, 0.001);
    EXPECT_REL(EN2_P11_5_10_3_h2_sigma_pm0_toegestaan(1050, 900), 765, 0.001);
    double pm0 = 0;
    EN2_P11_5_10_3_h2_Pm0_toegestaan(1000, 900, 1000, &pm0);
    EXPECT_REL(pm0, 750000, 0.001);
    EN2_P11_5_10_3_h2_Pm0_toegestaan(1050, 900, 1000, &pm0);
    EXPECT_REL(pm0, 765000, 0.001);
    double inf = 0, sup = 0;
    EN2_P11_5_10_8_h3_Opm(true, &inf, &sup);
    EXPECT_REL(inf, 1.0, 0.001);
    EXPECT_REL(sup, 1.0, 0.001);
    EN2_P11_5_10_8_h3_Opm(false, &inf, &sup);
    EXPECT_REL(inf, Norm() == 2 ? 1.0 : 0.8, 0.001);
    EXPECT_REL(sup, Norm() == 2 ? 1.0 : 1.2, 0.001);
    double dsp = 0;
    EN2_P11_5_10_8_h2(&dsp);
    EXPECT_REL(dsp, Norm() == 2 ? 50 : 100, 0.001);
    double rsup = 0, rinf = 0;
    EN2_P11_NA_5_10_9_Opm(&rsup, &rinf);
    EXPECT_REL(rsup, 1.0, 0.001);
    EXPECT_REL(rinf, 1.0, 0.001);
}

TEST_P(En2Hoofdstuk5, VasteGevallen) {
    double v = 0, w = 0;
    EN2_P11_5_10_8_h1(1.5, 1000, &v);
    EXPECT_REL(v, 1500, 0.001);
    EN2_P11_5_10_8_h3(1.2, 1.3, &v);
    EXPECT_REL(v, 1.56, 0.001);
    EN2_P11_5_10_9_h1(1.3, 1.1, 1000, &v, &w);
    EXPECT_REL(v, 1300, 0.001);
    EXPECT_REL(w, 1100, 0.001);
    struct A {
        int16_t vorm;
        double NEd, NRd, a;
    };
    // Shape 26 gives 2 at both loads. Shape 0 interpolates on NEd / NRd between 0.1 (1.0), 0.7
    // (1.5) and 1.0 (2.0): 0.2 gives 1 + 0.5 x 0.1/0.6 = 1.0833. Outside that range the end values
    // hold, as at 0.05 and 1.05.
    const A a[] = {{26, 10000, 200000, 2},      {26, 100000, 200000, 2},   {0, 10000, 200000, 1},
                   {0, 40000, 200000, 1.0833}, {0, 150000, 200000, 1.5833}, {0, 210000, 200000, 2}};
    for (const A& r : a) EXPECT_REL(EN2_P11_5_8_9_h4_factor_a(r.vorm, r.NEd, r.NRd), r.a, 0.001) << r.NEd;
    double cd = 0, cmin = 0, cmax = 0;
    EN2_P11_5_8_8_2_h4_c(&cd, &cmin, &cmax);
    EXPECT_REL(cd, 10, 0.001);
    EXPECT_REL(cmin, 8, 0.001);
    EXPECT_REL(cmax, 12, 0.001);
    // First row: 3043 / 319.75 = 9.517, so 35.57 x (1 + 0.874 / 8.517) = 39.22. Without axial
    // force or with beta 0 the moment stays as it is. An axial force equal to the buckling load
    // would divide by zero and returns 9999 instead.
    const double m[][5] = {
        {35.57, 0.874, 3043, 319.75, 39.22}, {85.55, 0.874, 3043, 319.75, 94.33}, {35.57, 0.874, 3043, 0, 35.57},
        {85.55, 0.874, 3043, 3043, 9999},    {85.55, 0, 3043, 319.75, 85.55},     {0.874, 3043, 319.75, 35.57, 333.77},
    };
    for (const auto& r : m) EXPECT_REL(EN2_P11_5_8_7_3_frm_5_28(r[0], r[1], r[2], r[3]), r[4], 0.001) << r[0];
}

INSTANTIATE_TEST_SUITE_P(Varianten, En2Hoofdstuk5, ::testing::Values(int16_t{2}, int16_t{4}), krbet_test::VariantNaam);

// The blocks that the suite runs for the variants 2, 3 and 4.
class En2Hoofdstuk5Alle : public Variant {};

// No expected value here depends on Norm(), which is why variant 3 can share the body.
TEST_P(En2Hoofdstuk5Alle, HerverdelingEnKnik) {
    double k5 = 0, k6 = 0;
    EN2_P11_NA_5_5_k5_k6(&k5, &k6);
    EXPECT_REL(k5, 0.7, 0.001);
    EXPECT_REL(k6, 0.8, 0.001);
    double gce = 0;
    EXPECT_EQ(EN2_P11_NA_5_8_6(&gce), 1);
    EXPECT_REL(gce, 1.2, 0.001);
}

INSTANTIATE_TEST_SUITE_P(Varianten, En2Hoofdstuk5Alle, ::testing::Values(int16_t{2}, int16_t{3}, int16_t{4}),
                         krbet_test::VariantNaam);

// Hand computations of 5.8.7.3 (5.28) and 5.8.8.2: a column with N_B = 2000 kN, N_Ed = 500 kN and
// beta = 1.0 gets M_Ed = M_0Ed (1 + 1/(4 - 1)) = 4/3 M_0Ed; end moments -40 and 60 kNm give
// M0e = max(36 - 16, 24) = 24 kNm (with the sign of M02).
TEST(En2Hoofdstuk5Hand, VergrotingEnEindmomenten) {
    EXPECT_NEAR(EN2_P11_5_8_7_3_frm_5_28(90.0, 1.0, 2000.0, 500.0), 120.0, 1e-9);
    EXPECT_NEAR(EN2_P11_5_8_8_2_frm_5_32_Meq(-40.0, 60.0), 24.0, 1e-12);
    EXPECT_NEAR(EN2_P11_5_8_8_2_frm_5_32_Meq(-60.0, 40.0), -24.0, 1e-12);
    // Equal end moments give the moment itself, 0.6 x 50 + 0.4 x 50 = 50.
    EXPECT_NEAR(EN2_P11_5_8_8_2_frm_5_32_Meq(50.0, 50.0), 50.0, 1e-12);
}

}  // namespace
