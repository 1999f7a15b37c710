// EN 1992-1-1 chapter 8: the stored cases of TEST_EN2_8 and a hand computation of an anchorage
// length.
#include "test_h8_suite.h"

namespace krbet_suite {

bool TEST_EN2_8(Telling& t) {
    bool r = true;
    const int16_t norm = KRLIB_GetNormBeton();
    // Minimum clear spacing max(diam, dg + 5, 20).
    const double spatie[][3] = {{40, 31.5, 40}, {8, 31.5, 36.5}, {8, 12, 20}};
    for (const auto& c : spatie)
        r &= t.Geval(Rel(c[2], EN2_P11_NA_8_2_h2(c[0], c[1])), Wat("EN2_P11_NA_8_2_h2", c[0], c[1]));
    // Transmission of prestress by kind of tendon.
    const int32_t typen[] = {2, 4, 5, 6, 1, 3, 0};
    const double alpha2[] = {0.25, 0.25, 0.19, 0.19, 0, 0, 0};
    const double eta_p1[] = {2.7, 2.7, 3.2, 3.2, 0, 0, 0};
    const double eta_p2[] = {1.4, 1.4, 1.2, 1.2, 0, 0, 0};
    for (int i = 0; i < 7; ++i)
        r &= t.Geval(Rel(alpha2[i], EN2_P11_8_10_2_2_alpha2(typen[i])), Wat("EN2_P11_8_10_2_2_alpha2", typen[i]));
    for (int i = 0; i < 7; ++i)
        r &= t.Geval(Rel(eta_p1[i], EN2_P11_8_10_2_2_eta_p1(typen[i])), Wat("EN2_P11_8_10_2_2_eta_p1", typen[i]));
    for (int i = 0; i < 7; ++i)
        r &= t.Geval(Rel(eta_p2[i], EN2_P11_8_10_2_3_eta_p2(typen[i])), Wat("EN2_P11_8_10_2_3_eta_p2", typen[i]));
    for (const BundelGeval& c : kBundelGevallen)
        r &= t.Geval(Rel(c.verwacht, EN2_P11_8_9_1_h2_frm_8_14(c.phi, c.n, c.vert)),
                     Wat("EN2_P11_8_9_1_h2_frm_8_14", c.phi, c.n, c.vert));
    r &= t.Geval(Rel(1.7, EN2_P11_8_9_1_h1_diameterVerhouding()), "EN2_P11_8_9_1_h1_diameterVerhouding");
    // Figure 8.2 zones.
    const double hecht[][4] = {{0, 0, 45, 0},      {0, 0, 65, 0},      {0, 0, 90, 0},      {249, 0, 44, 0},
                               {249, 0, 91, 0},    {251, 249, 44, 0},  {251, 249, 91, 0},  {599, 249, 44, 0},
                               {599, 249, 91, 0},  {599, 251, 44, 1},  {599, 251, 91, 1},  {601, 299, 44, 0},
                               {601, 299, 91, 0},  {601, 302, 44, 1},  {601, 302, 91, 1}};
    for (const auto& c : hecht)
        r &= t.Geval(EN2_P11_8_4_2_Fig8_2(c[0], c[1], c[2]) == int32_t(c[3]),
                     Wat("EN2_P11_8_4_2_Fig8_2", c[0], c[1], c[2]));
    // Anchorage by kind, lb1 500, lb2 400, r 50: a bend in tension 500 + 25 pi + 400 - 50 = 928.54,
    // in compression 500 - 50 = 450; a plate adds its thickness.
    const double lb[][4] = {{1, 1, 0, 500}, {1, 0, 0, 500}, {2, 1, 0, 928.54}, {2, 0, 0, 450}, {0, 0, 0, 0},
                            {0, 1, 0, 0},   {3, 0, 0, 0},   {3, 1, 0, 0},      {4, 0, 10, 510}, {4, 1, 20, 520}};
    for (const auto& c : lb)
        r &= t.Geval(Rel(c[3], EN2_P11_8_4_1_lb(int32_t(c[0]), int32_t(c[1]), 500, 400, 50, c[2])),
                     Wat("EN2_P11_8_4_1_lb", c[0], c[1], c[2]));
    // Table 8.1N, variant 4 only: 4 x 15 = 60, 7 x 17 = 119.
    if (norm == KRBET_NT_EC_CEN) {
        r &= t.Geval(Rel(60.0f, EN2_P11_8_3_table_8_1N(15.0f)), "EN2_P11_8_3_table_8_1N 15");
        r &= t.Geval(Rel(119.0f, EN2_P11_8_3_table_8_1N(17.0f)), "EN2_P11_8_3_table_8_1N 17");
    }
    // Figure 8.1: 5 diam.
    if (norm == KRBET_NT_EC_NL || norm == KRBET_NT_EC_CEN) {
        r &= t.Geval(Rel(30, EN2_P11_8_4_1_fig_8_1(6)), "EN2_P11_8_4_1_fig_8_1 6");
        r &= t.Geval(Rel(40, EN2_P11_8_4_1_fig_8_1(8)), "EN2_P11_8_4_1_fig_8_1 8");
    }
    return r;
}

namespace {

TEST_P(Suite, EN2_8) { Draai(TEST_EN2_8, 64, 66); }

class Verankering : public krbet_test::Variant {};

// Hand computation, a 16 mm bar of B500 in C30/37 with good bond, fully stressed:
// fctk,0.05 = 0.7 x 0.30 x 30^(2/3) = 2.0275; fctd = 1.0 x 2.0275 / 1.5 = 1.3517 N/mm2;
// fbd = 2.25 x 1.0 x 1.0 x 1.3517 = 3.0413 N/mm2 (8.2);
// sigma_sd = fyd = 500 / 1.15 = 434.78 N/mm2; lb,rqd = 16/4 x 434.78 / 3.0413 = 571.8 mm (8.3);
// with alpha1 to alpha5 = 1: lbd = 571.8 mm, above lb,min = max(0.3 x 571.8, 160, 100) = 171.5.
// In poor bond fbd = 0.7 x 3.0413 = 2.1289 and lbd = 816.9 mm.
TEST_P(Verankering, Staaf16InC30Goed) {
    double gc = 0, gs = 0, gp = 0;
    ASSERT_EQ(EN2_P11_NA_2_4_2_4_tabel_2_1N(COMB_FUNDAMENTEEL, &gc, &gs, &gp), KRBET_OK);
    const double fctd = EN2_P11_3_1_1_fctk05(30) / gc;
    const double fbd = EN2_P11_8_4_2_frm_8_2_fbd(fctd, KRBET_GOOD, 16);
    EXPECT_NEAR(fbd, 3.0413, 0.0005);
    const double lb_rqd = EN2_P11_8_4_3_frm_8_3_lb_rqd(16, 500.0 / gs, fbd);
    EXPECT_NEAR(lb_rqd, 571.8, 0.1);
    EXPECT_NEAR(EN2_P11_8_4_4_frm_8_4_lbd(1, 1, 1, 1, 1, lb_rqd, 16, KRBET_JA), 571.8, 0.1);
    const double slecht = EN2_P11_8_4_3_frm_8_3_lb_rqd(16, 500.0 / gs, EN2_P11_8_4_2_frm_8_2_fbd(fctd, KRBET_BAD, 16));
    EXPECT_NEAR(slecht, 816.9, 0.1);
    // Confinement: alpha2 alpha3 alpha5 = 0.5 is raised to 0.7 (8.5); lb,min governs a short bar:
    // 0.7 x 571.8 = 400.3; a lb,rqd of 100 gives max(30, 160, 100) = 160.
    EXPECT_NEAR(EN2_P11_8_4_4_frm_8_4_lbd(1, 0.5, 1, 1, 1, lb_rqd, 16, KRBET_JA), 400.3, 0.1);
    EXPECT_DOUBLE_EQ(EN2_P11_8_4_4_frm_8_4_lbd(1, 1, 1, 1, 1, 100, 16, KRBET_JA), 160.0);
    // Above 32 mm eta2 = (132 - 40)/100 = 0.92.
    EXPECT_NEAR(EN2_P11_8_4_2_frm_8_2_fbd(fctd, KRBET_GOOD, 40), 0.92 * 3.0413, 0.0005);
    EXPECT_EQ(EN2_P11_8_4_3_frm_8_3_lb_rqd(16, 435, 0), 0.0);
}

INSTANTIATE_TEST_SUITE_P(Varianten, Verankering, ::testing::Values(int16_t{2}, int16_t{4}), krbet_test::VariantNaam);

}  // namespace
}  // namespace krbet_suite
