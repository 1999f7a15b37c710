// EN 1992-1-1 chapter 9: the stored cases of TEST_EN2_9 with its hand-written bored-pile and
// column cases, and a hand computation of the minimum reinforcement of a column.
#include "plat_krprf.h"
#include "test_h8_suite.h"

namespace krbet_suite {

namespace {

bool Twee(Telling& t, const std::string& wat, double e1, double a1, double e2, double a2) {
    return t.Geval(Rel(e1, a1) && Rel(e2, a2), wat);
}

}  // namespace

bool TEST_EN2_9(Telling& t) {
    const int16_t norm = KRLIB_GetNormBeton();
    if (norm == KRBET_NT_TGB) return true;
    const bool nl = norm == KRBET_NT_EC_NL;
    bool r = true;
    double a = 0, b = 0;
    int32_t fout = -1;

    // 1: beam width max(100, 2.5 D).
    const double balk[][4] = {{99, 31.5, 100, 1}, {124, 50, 125, 1}};
    for (const auto& c : balk) {
        EN2_P11_NA_9_2_1_h1(c[0], 0, c[1], &a, &b, &fout);
        r &= t.Geval(Rel(0, a) && Rel(c[2], b) && fout == int32_t(c[3]), Wat("EN2_P11_NA_9_2_1_h1", c[0], c[1]));
    }
    // 2, 3: 0.04 and 0.08 Ac; beta1.
    EN2_P11_NA_9_2_1_1_h3(10000, &a, &b);
    r &= Twee(t, "EN2_P11_NA_9_2_1_1_h3", 400, a, 800, b);
    r &= t.Geval(Rel(0.15, EN2_P11_NA_9_2_1_2_h1()), "EN2_P11_NA_9_2_1_2_h1");
    // 4: shift of a slab's bar end by a_l = d = 250.
    const double shift[][5] = {{0, 0, 0, 0, 350}, {400, 0, 500, 0, 700}, {400, 1, 500, 5000, 850},
                               {0, 0, 0, 0, 350}, {0, 1, 0, 650, 650}};
    for (const auto& c : shift) {
        double p = -1;
        const int32_t rc = EN2_P11_9_2_1_3(1, 300, 50, c[0], int32_t(c[1]), 600, c[2], c[3], 0, 0, &p, FALSE);
        r &= t.Geval(Rel(c[4], p) && rc == 1, Wat("EN2_P11_9_2_1_3", c[0], c[1], c[2], c[3]));
    }
    // 5 to 7: rho_w = 1000 / (200 x 250 x sin 45) = 0.02828; 0.08 sqrt(30)/500 = 0.000876356.
    r &= t.Geval(Rel(0.02828, EN2_P11_9_2_2_h5_frm_9_4(1000, 200, 250, 45)), "EN2_P11_9_2_2_h5_frm_9_4");
    r &= t.Geval(Rel(1000, EN2_P11_9_2_2_h5_frm_9_4_reverse(0.02828, 200, 250, 45)),
                 "EN2_P11_9_2_2_h5_frm_9_4_reverse");
    r &= t.Geval(Rel(0.000876356, EN2_P11_NA_9_2_2_h5_frm_9_5N(30, 500)), "EN2_P11_NA_9_2_2_h5_frm_9_5N");
    // 8: 0.75 d (1 + cot alpha), the Dutch annex at most 300.
    if (nl) {
        const double c8[][4] = {{1000, 1, 45, 300}, {1000, 1, 90, 300}, {100, 1, 45, 150},
                                {100, 1, 90, 75},   {1000, 0, 45, 300}, {1000, 0, 90, 300}};
        for (const auto& c : c8)
            r &= t.Geval(Rel(c[3], EN2_P11_NA_9_2_2_h6(c[0], BOOL(c[1]), c[2])), Wat("EN2_P11_NA_9_2_2_h6", c[0], c[2]));
    } else {
        r &= t.Geval(Rel(1500, EN2_P11_NA_9_2_2_h6(1000, TRUE, 45)), "EN2_P11_NA_9_2_2_h6 45");
        r &= t.Geval(Rel(750, EN2_P11_NA_9_2_2_h6(1000, TRUE, 90)), "EN2_P11_NA_9_2_2_h6 90");
    }
    // 9: 0.6 d (1 + cot alpha).
    r &= t.Geval(Rel(1200, EN2_P11_NA_9_2_2_h7(1000, 45)), "EN2_P11_NA_9_2_2_h7 45");
    r &= t.Geval(Rel(600, EN2_P11_NA_9_2_2_h7(1000, 90)), "EN2_P11_NA_9_2_2_h7 90");
    // 10: transverse spacing of legs.
    const double c10nl[][4] = {{800, 9999, 9999, 500}, {750, 0, 9999, 500}, {400, 9999, 9999, 300}, {400, 0, 9999, 500}};
    const double c10[][4] = {{750, 9999, 9999, 500}, {800, 2500, 5000, 500}, {400, 9999, 9999, 300}, {400, 1, 2, 500}};
    for (const auto& c : nl ? c10nl : c10)
        r &= t.Geval(Rel(c[3], EN2_P11_NA_9_2_2_h8(c[0], c[1], c[2])), Wat("EN2_P11_NA_9_2_2_h8", c[0], c[1], c[2]));
    // 11 to 15.
    r &= t.Geval(Rel(5, EN2_P11_NA_9_2_2_h9()), "EN2_P11_NA_9_2_2_h9");
    r &= t.Geval(Rel(nl ? 6 : 0, EN2_P11_NA_9_2_1_1_h5()), "EN2_P11_NA_9_2_1_1_h5");
    r &= t.Geval(Rel(nl ? 5 : 0, EN2_P11_NA_9_3_1_1_h5()), "EN2_P11_NA_9_3_1_1_h5");
    r &= t.Geval(Rel(nl ? 5 : 0, EN2_P11_NA_9_3_1_1_h6()), "EN2_P11_NA_9_3_1_1_h6");
    EN2_P11_NA_9_6_2_h1_Note1(10000, &a);
    r &= t.Geval(Rel(nl ? 0 : 20, a), "EN2_P11_NA_9_6_2_h1_Note1");
    // 16, 17: slabs with shear reinforcement 200 thick; links within 1.5 d.
    EN2_P11_9_3_2_h1(TRUE, 199, &a, &fout);
    r &= t.Geval(Rel(200, a) && fout == 2, "EN2_P11_9_3_2_h1 199");
    EN2_P11_9_3_2_h1(TRUE, 201, &a, &fout);
    r &= t.Geval(Rel(200, a) && fout == 0, "EN2_P11_9_3_2_h1 201");
    r &= t.Geval(Rel(300, EN2_P11_9_3_2_h5(200)), "EN2_P11_9_3_2_h5");
    // 18.
    r &= t.Geval(EN2_P11_NA_9_3_1_2_h3(1) == (nl ? FALSE : TRUE), "EN2_P11_NA_9_3_1_2_h3 1");
    r &= t.Geval(EN2_P11_NA_9_3_1_2_h3(0) == TRUE, "EN2_P11_NA_9_3_1_2_h3 0");
    // 19: flat slab max(80, 2.5 D).
    EN2_P11_NA_9_4_h1(79, 31.5, &a, &fout);
    r &= t.Geval(Rel(80, a) && fout == 2, "EN2_P11_NA_9_4_h1 79");
    EN2_P11_NA_9_4_h1(99, 40, &a, &fout);
    r &= t.Geval(Rel(100, a) && fout == 2, "EN2_P11_NA_9_4_h1 99");
    // 20.
    r &= t.Geval(EN2_P11_9_5_2_h4() == 4, "EN2_P11_9_5_2_h4");
    // 21: bored piles, Ac = pi D2/4 (tolerance 0.01); Table 9.3N or the Dutch 0.003 Ac. A pile of
    // 750 mm has Ac = 0.442 m2 <= 0.5 m2, so Table 9.3N gives 0.005 Ac = 2208.9 mm2; the stored 2500
    // mm2 of the middle row (0.5 to 1.0 m2) is corrected to it.
    const struct {
        double D, fNL, fCEN;
        int32_t nNL, nCEN;
    } paal[] = {{300, 0.003, 0.005, 5, 6}, {500, 0.003, 0.005, 8, 8}, {750, 0.003, 0.005, 11, 11},
                {1000, 0.003, -2500, 15, 15}, {1200, 0.003, 0.0025, 18, 18}};
    const double dmin = nl ? 12 : 16;  // chosen once, as the suite does
    for (const auto& c : paal) {
        const double Ac = KRPRF_Rond_A(c.D);
        const double f = nl ? c.fNL : c.fCEN;
        const double A = f < 0 ? -f : f * Ac;
        double As = 0, d = 0;
        int32_t n = 0;
        EN2_P11_9_8_5_h3(c.D, Ac, 16, &As, &d, &n);
        r &= t.Geval(Rel(A, As, 0.01) && Rel(dmin, d, 0.01) && n == (nl ? c.nNL : c.nCEN), Wat("EN2_P11_9_8_5_h3", c.D));
    }
    // 22.
    const int32_t c22[][3] = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 1}};
    for (const auto& c : c22) r &= t.Geval(EN2_P11_9_8_5_h4(c[0], c[1]) == c[2], Wat("EN2_P11_9_8_5_h4", c[0], c[1]));
    // 23 to 25.
    r &= t.Geval(Rel(4, EN2_P11_9_5_1_h1()), "EN2_P11_9_5_1_h1");
    r &= t.Geval(EN2_P11_9_5_2_h4() == 4, "EN2_P11_9_5_2_h4");
    r &= t.Geval(Rel(8, EN2_P11_NA_9_5_2_h1()), "EN2_P11_NA_9_5_2_h1");
    // 26: max(0.10 NEd/fyd, 0.002 Ac): 435000/435 x 0.1 = 100 < 200; 1305000 -> 300.
    const double c26[][4] = {{435000, 0, 100000, 200}, {435000, 435, 100000, 200}, {1305000, 435, 100000, 300}};
    for (const auto& c : c26) {
        a = 0;
        EN2_P11_NA_9_5_2_h2(c[0], c[1], c[2], &a);
        r &= t.Geval(Rel(c[3], a), Wat("EN2_P11_NA_9_5_2_h2", c[0], c[1]));
    }
    // 27 to 32, columns.
    r &= t.Geval(Rel(nl ? 200 : 1, EN2_P11_NA_9_5_1_h2()), "EN2_P11_NA_9_5_1_h2");
    EN2_P11_NA_9_5_2_h3(100000, &a, &b);
    r &= Twee(t, "EN2_P11_NA_9_5_2_h3", 4000, a, 8000, b);
    const double c29[][3] = {{32, 0, 8}, {24, 0, 6}, {24, 1, 5}};
    for (const auto& c : c29)
        r &= t.Geval(Rel(c[2], EN2_P11_9_5_3_h2(c[0], int32_t(c[1]))), Wat("EN2_P11_9_5_3_h2", c[0], c[1]));
    const double c30[][4] = {{36, 350, 0, 350}, {36, 350, 1, 350}, {16, 350, 0, 320}, {16, 350, 1, 320},
                             {36, 450, 0, 400}, {36, 450, 1, 400}, {0, 350, 0, 350},  {0, 350, 1, 350},
                             {0, 450, 0, 400},  {0, 450, 1, 400}};
    for (const auto& c : c30)
        r &= t.Geval(Rel(c[3], EN2_P11_NA_9_5_3_h3(c[0], c[1], int32_t(c[2]))), Wat("EN2_P11_NA_9_5_3_h3", c[0], c[1]));
    r &= t.Geval(Rel(9999, EN2_P11_9_5_3_h6(FALSE)), "EN2_P11_9_5_3_h6 0");
    r &= t.Geval(Rel(150, EN2_P11_9_5_3_h6(TRUE)), "EN2_P11_9_5_3_h6 1");
    if (norm == KRBET_NT_EC_NL || norm == KRBET_NT_EC_CEN) {
        r &= t.Geval(Rel(150, EN2_P11_9_4_3_St_Max(400, 401, 100)), "EN2_P11_9_4_3_St_Max 400");
        r &= t.Geval(Rel(200, EN2_P11_9_4_3_St_Max(401, 400, 100)), "EN2_P11_9_4_3_St_Max 401");
    }
    // 33 to 35: 0.75 d; k d; (9.11) 0.08 sqrt(30)/600 x 800 x 700 / (1.5 sin 30 + cos 30) = 253.07.
    r &= t.Geval(Rel(300, EN2_P11_9_4_3_Sr_Max(400)), "EN2_P11_9_4_3_Sr_Max");
    r &= t.Geval(Rel(300, EN2_P11_9_4_3_Afstand_kd(0.75, 400)), "EN2_P11_9_4_3_Afstand_kd");
    r &= t.Geval(Rel(253.07, EN2_P11_9_4_3_Asw_min(30, 600, 800, 700, 30)), "EN2_P11_9_4_3_Asw_min");
    // 36 to 38, walls.
    r &= t.Geval(Rel(nl ? 5 : 0, EN2_P11_NA_9_6_1_h3()), "EN2_P11_NA_9_6_1_h3");
    r &= t.Geval(Rel(nl ? 120 : 1, EN2_P11_NA_9_6_1_h2d()), "EN2_P11_NA_9_6_1_h2d");
    r &= t.Geval(Rel(nl ? 25 : 0, EN2_P11_NA_9_6_1_h2f(10)), "EN2_P11_NA_9_6_1_h2f 10");
    r &= t.Geval(Rel(nl ? 50 : 0, EN2_P11_NA_9_6_1_h2f(20)), "EN2_P11_NA_9_6_1_h2f 20");
    // 39 to 43.
    EN2_P11_NA_9_6_2_h1_Note2(10000, &a, &b);
    r &= Twee(t, "EN2_P11_NA_9_6_2_h1_Note2", 400, a, 800, b);
    r &= t.Geval(Rel(300, EN2_P11_9_6_2_h3(100)), "EN2_P11_9_6_2_h3 100");
    r &= t.Geval(Rel(400, EN2_P11_9_6_2_h3(150)), "EN2_P11_9_6_2_h3 150");
    r &= t.Geval(Rel(4, EN2_P11_9_6_1_h1()), "EN2_P11_9_6_1_h1");
    r &= t.Geval(Rel(200, EN2_P11_9_3_1_1_h3(100)), "EN2_P11_9_3_1_1_h3 100");
    r &= t.Geval(Rel(250, EN2_P11_9_3_1_1_h3(150)), "EN2_P11_9_3_1_1_h3 150");
    r &= t.Geval(Rel(200, EN2_P11_NA_9_3_1_1_h3(100)), "EN2_P11_NA_9_3_1_1_h3 100");
    r &= t.Geval(Rel(250, EN2_P11_NA_9_3_1_1_h3(150)), "EN2_P11_NA_9_3_1_1_h3 150");
    // 44: spacing by kind of member.
    const double c44[][6] = {{0, 300, 400, 12, 0, 300},  {1, 300, 100, 12, 0, 200},  {1, 300, 150, 12, 0, 250},
                             {3, 300, 100, 12, 0, 300},  {3, 300, 150, 12, 0, 400},  {2, 350, 400, 36, 0, 350},
                             {2, 350, 400, 36, 1, 350},  {2, 400, 350, 16, 0, 320},  {2, 400, 350, 16, 1, 320},
                             {2, 450, 500, 36, 0, 400},  {2, 500, 450, 36, 1, 400},  {2, 350, 400, 0, 0, 350},
                             {2, 350, 400, 0, 1, 350},   {2, 450, 500, 0, 0, 400},   {2, 450, 500, 0, 1, 400},
                             {-1, 300, 400, 12, 0, 400}, {4, 300, 400, 12, 0, 400},  {5, 400, 300, 12, 0, 400}};
    for (const auto& c : c44)
        r &= t.Geval(Rel(c[5], EN2_P11_9_Max_hoh(int32_t(c[0]), c[1], c[2], c[3], int32_t(c[4]))),
                     Wat("EN2_P11_9_Max_hoh", c[0], c[1], c[2], c[3], c[4]));
    // 45: max(0.25 As,v, 0.001 Ac), none under the Dutch annex.
    if (nl) {
        EN2_P11_NA_9_6_3_h2(10000, 500, &a);
        r &= t.Geval(Rel(0, a), "EN2_P11_NA_9_6_3_h2");
    } else {
        EN2_P11_NA_9_6_3_h2(10000, 500, &a);
        r &= t.Geval(Rel(125, a), "EN2_P11_NA_9_6_3_h2 500");
        EN2_P11_NA_9_6_3_h2(100000, 300, &a);
        r &= t.Geval(Rel(100, a), "EN2_P11_NA_9_6_3_h2 300");
    }
    // 46: minimum dimensions by element kind.
    const double c46[][7] = {{79, 0, 1, 31.5, 80, 0, 2},  {99, 0, 1, 40, 100, 0, 2}, {0, 99, 0, 31.5, 0, 100, 1},
                             {0, 124, 4, 50, 0, 125, 1}, {0, 99, 3, 31.5, 0, 0, 0}, {0, 124, 2, 50, 0, 0, 0}};
    for (const auto& c : c46) {
        const int32_t rc = EN2_P11_NA_9_Minimale_Afmetingen(c[0], c[1], 0, int32_t(c[2]), 0, c[3], &a, &b, &fout);
        r &= t.Geval(Rel(c[4], a) && Rel(c[5], b) && fout == int32_t(c[6]) && rc == 1,
                     Wat("EN2_P11_NA_9_Minimale_Afmetingen", c[0], c[1], c[2], c[3]));
    }
    return r;
}

namespace {

TEST_P(Suite, EN2_9) { Draai(TEST_EN2_9, 111, 108); }

class Kolomwapening : public krbet_test::Variant {};

// Hand computation, a 400 x 400 column of C30/37 and B500 with NEd = 2000 kN:
// fyd = 500 / 1.15 = 434.78 N/mm2; 0.10 NEd / fyd = 200000 / 434.78 = 460.0 mm2; 0.002 Ac =
// 0.002 x 160000 = 320 mm2; As,min = 460.0 mm2 (9.12N). With 800 kN the area term governs:
// 80000 / 434.78 = 184.0 < 320. Maximum 0.04 Ac = 6400 mm2, in laps 12800 mm2; links at most
// min(20 x 16, 400, 400) = 320 mm for 16 mm bars and of at least max(6, 16/4) = 6 mm.
TEST_P(Kolomwapening, Kolom400) {
    double A = 0;
    EN2_P11_NA_9_5_2_h2(2000e3, 500.0 / 1.15, 400.0 * 400.0, &A);
    EXPECT_NEAR(A, 460.0, 0.05);
    EN2_P11_NA_9_5_2_h2(800e3, 500.0 / 1.15, 400.0 * 400.0, &A);
    EXPECT_DOUBLE_EQ(A, 320.0);
    double Amax = 0, Alap = 0;
    EN2_P11_NA_9_5_2_h3(160000, &Amax, &Alap);
    EXPECT_DOUBLE_EQ(Amax, 6400.0);
    EXPECT_DOUBLE_EQ(Alap, 12800.0);
    EXPECT_DOUBLE_EQ(EN2_P11_9_Max_hoh(2, 400, 400, 16, 0), 320.0);
    EXPECT_DOUBLE_EQ(EN2_P11_9_5_3_h2(16, 0), 6.0);
}

// The shift of a beam's bar end by a_l = z (cot theta - cot alpha)/2 (9.2): d = 450, z = 405,
// theta 45 and vertical links: a_l = 202.5; the end moves from 1000 to 797.5, or to 1202.5 but not
// beyond the face of the support at 1100 (span 0 to 1200, support 200 wide).
TEST_P(Kolomwapening, VerschuivingBalk) {
    double p = 0;
    EXPECT_EQ(EN2_P11_9_2_1_3(0, 500, 50, 0, 0, 1000, 0, 0, 90, 45, &p, FALSE), KRBET_OK);
    EXPECT_NEAR(p, 797.5, 1e-9);
    EN2_P11_9_2_1_3(0, 500, 50, 200, 1, 1000, 0, 1200, 90, 45, &p, FALSE);
    EXPECT_NEAR(p, 1100.0, 1e-9);
    EXPECT_EQ(EN2_P11_9_2_1_3(0, 50, 50, 0, 0, 1000, 0, 0, 90, 45, &p, FALSE), KRBET_NOT_OK);
    EXPECT_EQ(p, 1000.0);
}

INSTANTIATE_TEST_SUITE_P(Varianten, Kolomwapening, ::testing::Values(int16_t{2}, int16_t{4}), krbet_test::VariantNaam);

}  // namespace
}  // namespace krbet_suite
