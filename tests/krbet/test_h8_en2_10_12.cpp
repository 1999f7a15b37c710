// EN 1992-1-1 chapters 10 to 12: the stored cases of TEST_EN2_10, TEST_EN2_11 and TEST_EN2_12.
#include "test_h8_suite.h"

namespace krbet_suite {

bool TEST_EN2_10(Telling& t) {
    // Under other norms the function returns true before reaching a Geval call, which fits the 0
    // that goes with its 22 in the Draai call below.
    if (KRLIB_GetNormBeton() != KRBET_NT_EC_NL) return true;
    // The result is gathered with &=, which does not short-circuit, so the cases after a failed
    // one still run.
    bool r = true;
    r &= t.Geval(Rel(150, EN2_P11_NA_10_9_8_h3()), "EN2_P11_NA_10_9_8_h3");
    // The in-out thickness is seeded with the expected value.
    double dikte = 100;
    EN2_P11_NA_10_9_8_h4(TRUE, &dikte);
    r &= t.Geval(Rel(100, dikte), "EN2_P11_NA_10_9_8_h4 prefab");
    dikte = 1;
    EN2_P11_NA_10_9_8_h4(FALSE, &dikte);
    r &= t.Geval(Rel(1, dikte), "EN2_P11_NA_10_9_8_h4");
    const double voeg[] = {50, 50, 50, 50, 20};
    // The index k is also the first argument, so the order of voeg is part of the expectation: 50
    // for 0 to 3 and 20 for 4.
    for (int32_t k = 0; k < 5; ++k)
        r &= t.Geval(Rel(voeg[k], EN2_P11_NA_NL_10_9_4_3_h8_voegdikte(k, 30)), Wat("voegdikte", k));
    const int32_t soort[] = {0, 1, 2, 3, 4, -1};
    const double k1[] = {0.9, 0.7, 0.3, 0.7, 0.95, 0};
    // Kind 4 gives back the second argument, here 0.95, and kind -1, which is outside the list,
    // gives 0.
    for (int i = 0; i < 6; ++i)
        r &= t.Geval(Rel(k1[i], EN2_P11_NA_NL_10_9_4_3_h8_k1(soort[i], 0.95)), Wat("k1", soort[i]));
    r &= t.Geval(Rel(60, EN2_P11_NA_NL_10_9_4_3_h8_f_md(100)), "f_md");
    r &= t.Geval(Rel(0.5, EN2_P11_NA_NL_10_9_4_3_h8_k5()), "k5");
    // k3 = min(1, k5 f_md / f_cd): 5 x 6.5 / 30 > 1; 5 x 5.9 / 30 = 0.9833.
    r &= t.Geval(Rel(1, EN2_P11_NA_NL_10_9_4_3_h8_k3(5, 6.5, 30)), "k3 6.5");
    // The factor is the argument 5, not the 0.5 of k5() above. The two cases lie on either side of
    // f_cd = 30: 32.5 is capped, 29.5 is not.
    r &= t.Geval(Rel(0.9833, EN2_P11_NA_NL_10_9_4_3_h8_k3(5, 5.9, 30)), "k3 5.9");
    // k4 = min(b, xu) / v: 200/4, 190/4.
    r &= t.Geval(Rel(50, EN2_P11_NA_NL_10_9_4_3_h8_k4(200, 4, 210)), "k4 210");
    r &= t.Geval(Rel(47.5, EN2_P11_NA_NL_10_9_4_3_h8_k4(200, 4, 190)), "k4 190");
    r &= t.Geval(Rel(0.637, EN2_P11_NA_NL_10_9_4_3_h8_k2(0.25, 4)), "k2");
    // 2 x 3 x 4 = 24; none of the factors is 1, so a dropped one changes the result.
    r &= t.Geval(Rel(24, EN2_P11_NA_NL_10_9_4_3_h8_f_vd(2, 3, 4)), "f_vd");
    return r;
}

bool TEST_EN2_11(Telling& t) {
    bool r = true;
    double a = 0, b = 0;
    // The call stands first because && evaluates from left to right: a and b are filled before Rel
    // reads them.
    r &= t.Geval(NA2_P11_11_3_5(&a, &b) == 1 && Rel(0.85, a) && Rel(0.85, b), "NA2_P11_11_3_5");
    r &= t.Geval(Rel(0.15, NA2_P11_11_6_1_h1_k1()), "NA2_P11_11_6_1_h1_k1");
    r &= t.Geval(Rel(0.15, NA2_P11_11_6_1_h1_ClRd_c(1)), "ClRd_c 1");
    r &= t.Geval(Rel(0.075, NA2_P11_11_6_1_h1_ClRd_c(2)), "ClRd_c 2");
    // 0.028 x 2^1.5 x 35^0.5 = 0.4685.
    r &= t.Geval(Rel(0.4688, NA2_P11_11_6_1_h1_vmin(35, 2)), "vmin");
    // 0.5 x (1 - 50/250) = 0.4.
    r &= t.Geval(Rel(0.4, NA2_P11_11_6_2_h1_frm_11_6_6N(50)), "11.6.6N");
    r &= t.Geval(Rel(0.08, NA2_P11_11_6_4_1_h1_k2()), "k2");
    // 0.18 x 2 x eta1 x (100 x 0.02 x 35)^(1/3) + 0.1 x 2 = 1.684 (eta1 1), 0.942 (eta1 0.5).
    const double v[][5] = {{1, 1.3, 1.684, 1.5, 1.684}, {1, 1.5, 1.684, 1.7, 1.7}, {0.5, 0, 0.942, 0.2, 0.942}};
    // Columns: eta1, the minimum stress, then the expected v1, v2 and vr. v2 is the minimum plus
    // 0.1 x 2, and vr the larger of the two: 1.3 + 0.2 = 1.5 stays below 1.684, 1.5 + 0.2 = 1.7
    // governs.
    for (const auto& c : v) {
        double v1 = 0, v2 = 0, vr = 0;
        EN2_P11_11_6_4_1_h1_frm_11_6_47_vlRd_c(0.18, 2, 0.02, 35, c[0], 0.1, 2, c[1], &v1, &v2, &vr);
        r &= t.Geval(Rel(c[2], v1) && Rel(c[3], v2) && Rel(c[4], vr), Wat("11.6.47", c[0], c[1]));
    }
    // Ecm (flck) x (2350/2200)^2.
    const double e[][3] = {{12, 0, 30904}, {16, 0, 32642}, {20, 0, 34187}, {25, 0, 35914}, {30, 0, 37467},
                           {35, 0, 38882}, {40, 0, 40187}, {45, 0, 41400}, {50, 0, 42535}, {55, 0, 43602},
                           {60, 0, 44613}, {70, 0, 46488}, {80, 1, 48201}, {0, 0, 0},      {99, 1, 51113}};
    // For 12: 22000 x ((12 + 8)/10)^0.3 = 27085, times 1.141 = 30904. A strength of 0 gives 0, not
    // the value of the formula.
    for (const auto& c : e)
        r &= t.Geval(Rel(c[2], EN2_P11_11_3_1_Elcm(c[0], 2350, int32_t(c[1]))), Wat("Elcm", c[0]));
    // fctm, fctk of Table 3.1 times eta1 = 0.40 + 0.60 rho/2200.
    const double trek[3][2] = {{1.2607, 2.389}, {2.341, 4.437}, {1.801, 3.413}};
    // The functions stand in the order of the rows of trek, since one index i picks both.
    double (*const f[])(double, double, int32_t) = {EN2_P11_11_3_1_flctk05, EN2_P11_11_3_1_flctk95,
                                                    EN2_P11_11_3_1_flctm};
    for (int i = 0; i < 3; ++i) {
        // Mean value for 16: 0.30 x 16^(2/3) = 1.905, eta1 = 0.40 + 0.60 x 2000/2200 = 0.9455,
        // product 1.801. The third argument, 0 or 1, must not change the result.
        r &= t.Geval(Rel(trek[i][0], f[i](16, 2000, 0)), Wat("flct", i, 16, 0));
        r &= t.Geval(Rel(trek[i][0], f[i](16, 2000, 1)), Wat("flct", i, 16, 1));
        r &= t.Geval(Rel(trek[i][1], f[i](40, 2100, 0)), Wat("flct", i, 40, 0));
        r &= t.Geval(Rel(trek[i][1], f[i](40, 2100, 1)), Wat("flct", i, 40, 1));
    }
    return r;
}

bool TEST_EN2_12(Telling& t) {
    const int16_t norm = KRLIB_GetNormBeton();
    if (norm == KRBET_NT_TGB) return true;
    bool r = true;
    // (12.10): 1.1 x 250 x 120 x (1 - 110/120) = 2750.
    const double n[][5] = {{1.1, 250, 120, 55, 2750}, {3.5, 3500, 250, 10, 2817500}, {1.1, 250, 0, 55, 0},
                           {3.5, 3500, 250, 125.1, 0}};
    // The fourth column is the eccentricity, counted twice: 2 x 55 = 110. A thickness of 0 gives
    // 0, and so does 2 x 125.1 = 250.2 > 250, where the formula would turn negative.
    for (const auto& c : n)
        r &= t.Geval(Rel(c[4], EN2_P11_12_6_1_h3(c[0], c[1], c[2], c[3])), Wat("EN2_P11_12_6_1_h3", c[1], c[2], c[3]));
    const double l0[][7] = {{1, 1000, 275, 1.1, 0, 550, 500}, {4, 125, 1250, 500, 0, 62.5, 0.125},
                            {2, 1000, 135, 0, 0, 135, 0},     {-1, 0, 135, 1, 1.2, 162, 162}};
    // The length is beta of Table 12.1 times the third column, and lambda is that length over the
    // fourth. Kind 1: 2 x 275 = 550, 550/1.1 = 500. Kind 4: 125/(2 x 1250) = 0.05, so 62.5 and
    // 62.5/500 = 0.125. A divisor of 0 gives lambda 0; kind -1 takes beta from the fifth column:
    // 1.2 x 135 = 162.
    for (const auto& c : l0) {
        double l = 0;
        const double lambda = EN2_P11_12_6_5_h1(int32_t(c[0]), c[1], c[2], c[3], c[4], &l);
        r &= t.Geval(Rel(c[5], l) && Rel(c[6], lambda), Wat("EN2_P11_12_6_5_h1", c[0], c[1], c[2]));
    }
    // Table 12.1. Four edges with b >= lw follow 1/(1 + (lw/b)2) of EN 1992-1-1 Table 12.1: the
    // stored 0.9 for b = lw = 250 (three-edge formula) is corrected to 0.5, which meets b/(2 lw)
    // at b = lw, and 0.9999 for 3250 x 125 to 1/(1 + (125/3250)2) = 0.99852.
    const double beta[][4] = {{0, 1500, 125, 999}, {1, 1500, 125, 2},       {2, 1500, 125, 1},
                              {3, 120, 250, 0.6746}, {3, 3500, 125, 0.9999}, {3, 0, 120, 999},
                              {4, 250, 250, 0.5},    {4, 3250, 125, 0.99852}, {4, 0, 0, 999},
                              {4, 120, 250, 0.24},   {4, 125, 1250, 0.05},    {4, 175, 0, 1},
                              {5, 1500, 125, 999}};
    // 999 marks the absence of a factor: kinds 0 and 5, and a width of 0. Three edges, 120 x 250:
    // 1/(1 + (250/360)^2) = 0.6746.
    for (const auto& c : beta)
        r &= t.Geval(Rel(c[3], EN2_P11_12_6_5_1_h1_Table_12_1(int32_t(c[0]), c[1], c[2])),
                     Wat("Table_12_1", c[0], c[1], c[2]));
    const double h4[][3] = {{1, 1, 1}, {1, 0, 1}, {0, 1, 0.85}, {0, 0, 1}};
    // Only the pair 0 with a true flag reduces the factor to 0.85.
    for (const auto& c : h4)
        r &= t.Geval(Rel(c[2], EN2_P11_12_6_5_h4(int32_t(c[0]), BOOL(c[1]))), Wat("EN2_P11_12_6_5_h4", c[0], c[1]));
    const double h5[][3] = {{0, 86, 1}, {0, 17.5, 1}, {0, 86.1, 0}, {0, 150, 0}, {1, 80, -1}, {1, 150, -1}};
    // The limit 86 is itself allowed: 86 gives 1, 86.1 gives 0. A first argument of 1 gives -1
    // whatever the slenderness, yet the limit is still written; max restarts at 0 so that each
    // call has to fill it.
    for (const auto& c : h5) {
        double max = 0;
        const int32_t rc = EN2_P11_12_6_5_h5(int32_t(c[0]), c[1], &max);
        r &= t.Geval(Rel(86, max) && rc == int32_t(c[2]), Wat("EN2_P11_12_6_5_h5", c[0], c[1]));
    }
    r &= t.Geval(Rel(120, EN2_P11_12_9_1_h1(0)), "EN2_P11_12_9_1_h1 0");
    r &= t.Geval(Rel(0, EN2_P11_12_9_1_h1(1)), "EN2_P11_12_9_1_h1 1");
    const bool pl = norm == KRBET_NT_EC_NL || norm == KRBET_NT_EC_CEN;
    // Norms outside these three skip the last three cases and end at 33.
    if (pl || norm == KRBET_NT_EC_B) {
        // Seeded with -1 because the Belgian annex expects 0: values left untouched would fail.
        double cc = -1, ct = -1;
        EN2_P11_12_3_h1(&cc, &ct);
        r &= t.Geval(Rel(pl ? 0.8 : 0, cc) && Rel(pl ? 0.8 : 0, ct), "EN2_P11_12_3_h1");
        // 0.8 x 1.1 / 1.15 = 0.765; 0.8 x 3.5 / 0.9 = 3.11.
        r &= t.Geval(Rel(pl ? 0.765 : 0, EN2_P11_12_3_h2(1.1, 1.15)), "EN2_P11_12_3_h2 1.1");
        r &= t.Geval(Rel(pl ? 3.11 : 0, EN2_P11_12_3_h2(3.5, 0.9)), "EN2_P11_12_3_h2 3.5");
    }
    return r;
}

namespace {

TEST_P(Suite, EN2_10) { Draai(TEST_EN2_10, 22, 0); }
// 7 single cases, 3 of 11.6.47, 15 of Elcm and 12 tensile strengths make 37; no case depends on
// the norm, hence the same number twice.
TEST_P(Suite, EN2_11) { Draai(TEST_EN2_11, 37, 37); }
// 4 + 4 + 13 + 4 + 6 + 2 cases, plus the 3 at the end that depend on the norm.
TEST_P(Suite, EN2_12) { Draai(TEST_EN2_12, 36, 36); }

// The Belgian annex holds no plain-concrete coefficients; precast clauses only under the Dutch annex.
class OngewapendBeton : public krtest::Test {};

TEST_F(OngewapendBeton, BelgischeBijlage) {
    KRLIB_SetNormBeton(KRBET_NT_EC_B);
    double cc = -1, ct = -1;
    EXPECT_EQ(EN2_P11_12_3_h1(&cc, &ct), KRBET_NOT_OK);
    // The refused call must also clear both outputs: left at their seeds they would add up to -2.
    EXPECT_EQ(cc + ct, 0.0);
    EXPECT_EQ(EN2_P11_12_3_h2(1.1, 1.15), 0.0);
    EXPECT_EQ(EN2_P11_NA_10_9_8_h3(), 0.0);
}

}  // namespace
}  // namespace krbet_suite
