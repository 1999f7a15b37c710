// The stored cases of the timber member checks (EN 1995-1-1 chapter 6), for the code variants 2
// and 4.
#include "hou_test.h"

namespace {

using houtest::VariantTest;

// Each case runs once per variant against the same expected values. A result that differs between
// variants 2 and 4 therefore needs its own expectation by parameter, or it fails in one of the two
// runs.
class SuiteHoofdstuk6 : public VariantTest {};
INSTANTIATE_TEST_SUITE_P(Varianten, SuiteHoofdstuk6, ::testing::Values(int16_t{2}, int16_t{4}));

// Table 1: tapered beams (6.4.2). Above 45 degrees the angle counts as 45.
TEST_P(SuiteHoofdstuk6, TaperedBeams) {
    // The three arrays go together by index. The strengths passed are fm 10, fv 2 and, after the
    // angle, 1 perpendicular to the grain. For tension at 10 degrees: 10 / (0.75 * 2) * tan =
    // 1.176 and 10 * tan^2 = 0.311, so 1 / sqrt(1 + 1.382 + 0.097) = 0.635. Compression has 1.5 fv
    // instead of 0.75 fv, which gives 0.833.
    const float hoek[] = {0, 10, 20, 45, 90};
    const float trek[] = {1.0f, 0.635f, 0.34f, 0.0829f, 0.0829f};
    const float druk[] = {1.0f, 0.833f, 0.486f, 0.0944f, 0.0944f};
    for (int i = 0; i < 5; ++i) {
        EXPECT_RELF(trek[i], EN5_P11_Bepaal_6_4_2_frm_6_39_fKm_alfa_trek(10, 2, hoek[i], 1)) << hoek[i];
        EXPECT_RELF(druk[i], EN5_P11_Bepaal_6_4_2_frm_6_40_fKm_alfa_druk(10, 2, hoek[i], 1)) << hoek[i];
    }
    EXPECT_RELF(20.0f, EN5_P11_Bepaal_6_4_2_AlphaMax_NEN6760_11_19_1_1());
    // Factor, strength, stress and expected ratio: 4 / (0.5 * 10) = 0.8. When the factor or the
    // strength is zero the ratio is 999, a value that fails the check without a division by zero.
    // The formula number is set in those rows too.
    const double rijen[][4] = {{0.5, 10, 0, 0}, {0.5, 10, 4, 0.8}, {0.5, 0, 4, 999}, {0, 10, 4, 999}};
    for (const auto& r : rijen) {
        int32_t formule = 0;
        double uc = -1;
        EN5_P11_Bepaal_6_4_2_frm_6_38_ToetsSpanningUitersteVezelLiggerEnkelTaps(r[0], r[1], r[2], &formule, &uc);
        EXPECT_EQ(formule, 54019);
        EXPECT_REL(r[3], uc) << r[0] << " " << r[1] << " " << r[2];
    }
}

// Table 2: effective lengths of Table 6.1 for l 10000, h 300, side 1 (top).
TEST_P(SuiteHoofdstuk6, EffectiveLengthsOfTable6_1) {
    struct Rij {
        int32_t type;
        double positie;
        BOOL druk;
        double lef;
    };
    // With l = 10000 and h = 300, type 1 starts from 0.9 l = 9000. Position -0.5 with druk 1 adds
    // 2h and gives 9600; with druk 0 it takes off 0.5h and gives 8850. At +0.5 the two swap, and
    // at 0 neither applies. Types 0 and 2 start from 1.0 l and 0.8 l.
    const Rij rijen[] = {
        {1, -0.5, 1, 9600},  {1, -0.5, 0, 8850}, {1, 0, 1, 9000},     {1, 0, 0, 9000},
        {1, 0.5, 1, 8850},   {1, 0.5, 0, 9600},  {0, -0.5, 1, 10600}, {1, -0.5, 1, 9600},
        {2, -0.5, 1, 8600},
        // Cantilevers: Table 6.1 on the equivalent span 2 l: 0.5 (2 l) + 2h, 0.8 (2 l) + 2h.
        {3, -0.5, 1, 10600}, {4, -0.5, 1, 16600},
        {5, -0.5, 1, 20600},
    };
    for (const Rij& r : rijen)
        EXPECT_REL(r.lef, EN5_P11_Bepaal_6_3_3_Tabel_6_1_dLef(r.type, 10000, 300, r.positie, KANT_BOVEN, r.druk))
            << r.type << " " << r.positie << " " << r.druk;
}

// Table 3: stability factors.
TEST_P(SuiteHoofdstuk6, StabilityFactors) {
    EXPECT_RELF(0.7f, EN5_P11_Bepaal_6_1_6_fKm());
    // The dimension comes before the length: 4000 * sqrt(12) / 200 = 69.28. The relative
    // slenderness in the next line is 60 / pi * sqrt(10 / 10000) = 0.604.
    EXPECT_REL(69.28, EN5_P11_Bepaal_6_3_2_dLambda_z(200, 4000));
    EXPECT_REL(0.604, EN5_P11_Bepaal_6_3_2_frm_6_22_dLambda_rel_z(60, 10, 10000));
    EXPECT_REL(69.28, EN5_P11_Bepaal_6_3_2_dLambda_y(200, 4000));
    EXPECT_REL(0.604, EN5_P11_Bepaal_6_3_2_frm_6_21_dLambda_rel_y(60, 10, 10000));
    // Argument 0 stands for glued laminated timber, with the smaller imperfection factor, and 1
    // for solid timber.
    EXPECT_RELF(0.1f, EN5_P11_Bepaal_6_3_2_frm_6_29_fBetac(0));
    EXPECT_RELF(0.2f, EN5_P11_Bepaal_6_3_2_frm_6_29_fBetac(1));
}

// Table 4: bending (6.11) and tension with bending (6.17), (6.18).
TEST_P(SuiteHoofdstuk6, BendingAndTension) {
    // Two stresses, their two strengths and the expected ratio. Only the second term carries km =
    // 0.7: a stress of 4 on strength 8 alone gives 0.35, not 0.5, and the full row gives 0.5 +
    // 0.35 = 0.85.
    const double buiging[][5] = {{0, 0, 10, 8, 0}, {5, 0, 10, 8, 0.5}, {0, 4, 10, 8, 0.35}, {5, 4, 10, 8, 0.85},
                                 {5, 4, 0, 0, 999}};
    for (const auto& r : buiging) {
        double uc = -1;
        EN5_P11_Bepaal_6_1_6_frm_6_11_ToetsBuigingDrsn(r[0], r[1], r[2], r[3], &uc);
        EXPECT_REL(r[4], uc) << r[0] << " " << r[1] << " " << r[2];
    }
    const double trek[][3] = {{0, 10, 0}, {5, 10, 0.5}, {5, 0, 999}};
    for (const auto& r : trek) {
        double g1 = -1, g2 = -1;
        EN5_P11_Bepaal_6_2_3_frm_6_17_ToetsAxTrek_g1(r[0], r[1], &g1);
        EN5_P11_Bepaal_6_2_3_frm_6_18_ToetsAxTrek_g2(r[0], r[1], &g2);
        EXPECT_REL(r[2], g1);
        EXPECT_REL(r[2], g2);
    }
    // Three stresses, their three strengths, km and the result. Only the third term is reduced:
    // 1/4 + 2/8 + 0.9 * 3/9 = 0.8. Zero strengths give 999 even when there is no stress at all,
    // whereas zero stresses on real strengths give 0.
    const double trekBuiging[][8] = {{0, 0, 0, 0, 0, 0, 0, 999},     {0, 0, 0, 0, 0, 10, 5, 999},
                                     {0, 0, 0, 4, 8, 9, 0.9, 0},     {1, 0, 0, 4, 8, 9, 0.9, 0.25},
                                     {0, 2, 0, 4, 8, 9, 0.9, 0.25},  {0, 0, 3, 4, 8, 9, 0.9, 0.3},
                                     {1, 2, 3, 4, 8, 9, 0.9, 0.8}};
    for (const auto& r : trekBuiging) {
        double uc = -1;
        EN5_P11_Bepaal_6_2_3_frm_6_17_ToetsBuigingenAxTrek_g1(r[0], r[1], r[2], r[3], r[4], r[5], r[6], &uc);
        EXPECT_REL(r[7], uc) << r[0] << " " << r[1] << " " << r[2] << " " << r[3];
    }
}

// Table 5: shape and instability factors.
TEST_P(SuiteHoofdstuk6, ShapeAndInstabilityFactors) {
    // The last argument 1 selects the round section with its fixed 1.2. A rectangle gets 1 + 0.15
    // h/b: 500 / 250 gives 1.3, and 500 / 50 would give 2.5 but is capped at 2.0.
    EXPECT_RELF(1.2f, EN5_P11_Bepaal_6_1_8_frm_6_15_fKshape(500, 500, 1));
    EXPECT_RELF(1.3f, EN5_P11_Bepaal_6_1_8_frm_6_15_fKshape(500, 250, 0));
    EXPECT_RELF(2.0f, EN5_P11_Bepaal_6_1_8_frm_6_15_fKshape(500, 50, 0));
    // The arguments are k and the relative slenderness: 1 / (5 + sqrt(25 - 16)) = 0.125. The root
    // needs k to be at least the slenderness.
    EXPECT_REL(0.125, EN5_P11_Bepaal_6_3_2_frm_6_25_dKc_y(5, 4));
    EXPECT_REL(0.125, EN5_P11_Bepaal_6_3_2_frm_6_26_dKc_z(5, 4));
    EXPECT_REL(4.0, EN5_P11_Bepaal_6_3_3_frm_6_30_dLambda_rel_m(32, 2));
    // One value for each branch of (6.34): up to 0.75 no reduction, above 1.4 the inverse square,
    // 1 / 2.25 = 0.444, and in between 1.56 - 0.75 * 1.2 = 0.66.
    EXPECT_REL(1.0, EN5_P11_Bepaal_6_3_3_frm_6_34_dKcrit(0.7));
    EXPECT_REL(0.444, EN5_P11_Bepaal_6_3_3_frm_6_34_dKcrit(1.5));
    EXPECT_REL(0.66, EN5_P11_Bepaal_6_3_3_frm_6_34_dKcrit(1.2));
    EXPECT_REL(4139.4, EN5_P11_Bepaal_6_3_3_frm_6_31_dSigma_m_crit_Buiging(10000, 1000000, 3000, 100000, 3, 200000));
}

// Table 6: effective contact areas (Figure 6.2) for a contact of 300 x 200.
TEST_P(SuiteHoofdstuk6, EffectiveContactArea) {
    // The areas equal (300 + e) * 200 with e = 30, 40, 50 and 60. A different limit governs in
    // each row: the first distance, the second, half of the third (100 / 2), and last the maximum
    // of 60, twice 30 mm.
    const double rijen[][4] = {{30, 150, 150, 66000}, {150, 40, 150, 68000}, {150, 150, 100, 70000},
                               {150, 150, 150, 72000}};
    for (const auto& r : rijen) EXPECT_REL(r[3], EN5_P11_Bepaal_6_1_5_Bepaal_dAef(300, 200, r[0], r[1], r[2]));
}

// Table 7: the effective width for shear. EN 1995-1-1 6.1.7(2) with A1: kcr = 0.67 for solid
// and glued laminated timber, 1.0 for other wood-based products, in both variants (the stored
// Dutch-annex rows of 1.0 and b_ef = b for solid and glued laminated timber are unsafe).
TEST_P(SuiteHoofdstuk6, EffectiveWidthForShear) {
    EXPECT_REL(0.67, EN5_P11_6_1_7_h2_kcr(HOUT_GELAMINEERD));
    EXPECT_REL(0.67, EN5_P11_6_1_7_h2_kcr(HOUT_GEZAAGD));
    EXPECT_REL(1.0, NA5_P11_NL_6_1_7_h2_kcr(2, 0, 0, 0));
    EXPECT_REL(0.67, NA5_P11_NL_6_1_7_h2_kcr(2, 1, 0, 0));
    // The second argument switches the influence of cracks: with 1 the width is kcr * b = 0.67 *
    // 100, with 0 the full width stays.
    EXPECT_REL(67.0, EN5_P11_Bepaal_6_1_7_frm_6_13a_InvloedBreken(HOUT_GELAMINEERD, 1, 100));
    EXPECT_REL(100.0, EN5_P11_Bepaal_6_1_7_frm_6_13a_InvloedBreken(HOUT_GELAMINEERD, 0, 100));
    EXPECT_REL(67.0, EN5_P11_Bepaal_6_1_7_frm_6_13a_InvloedBreken(HOUT_GEZAAGD, 1, 100));
    EXPECT_REL(100.0, EN5_P11_Bepaal_6_1_7_frm_6_13a_InvloedBreken(HOUT_GEZAAGD, 0, 100));
}

// Table 8: cross-section checks with their formula numbers.
TEST_P(SuiteHoofdstuk6, CrossSectionChecks) {
    houtest::ExpectAfschuivingsToets(EN5_P11_Bepaal_6_1_7_frm_6_13_ToetsAfschuivingDoorsnede);
    float ucF = -1;
    int32_t formule = 0;

    // Stress, strength and ratio, used for tension and compression alike: 2.5 / 4.5 = 0.556. A
    // zero strength gives 999 also when the stress is zero, so the strength has to be tested
    // before the stress.
    const float evenwijdig[][3] = {{2.5f, 4.5f, 0.556f}, {2.5f, 0, 999}, {0, 0, 999}, {0, 4.5f, 0}};
    for (const auto& r : evenwijdig) {
        EN5_P11_Bepaal_6_1_2_frm_6_1_ToetsTrekParallelDoorsnede(r[0], r[1], &ucF, &formule);
        EXPECT_RELF(r[2], ucF) << r[0] << " " << r[1];
        EXPECT_EQ(formule, 54001);
        // The compression check reports its ratio as a double, the tension check as a float, hence
        // the separate variable and comparison.
        double ucD = -1;
        EN5_P11_Bepaal_6_1_4_frm_6_2_ToetsDrukParallelDoorsnede(r[0], r[1], &ucD, &formule);
        EXPECT_REL(r[2], ucD) << r[0] << " " << r[1];
        EXPECT_EQ(formule, 54003);
    }

    // The first row twice in succession, as stored.
    const float loodrecht[][6] = {{2.5f, 3.5f, 1.5f, 3, 4, 1.139f}, {2.5f, 3.5f, 1.5f, 3, 4, 1.139f},
                                  {2.5f, 3.5f, 0, 3, 4, 999},      {2.5f, 0, 1.5f, 0, 0, 999},
                                  {0, 0, 1.5f, 3, 4, 0}};
    // The first two values are both stresses, each with its own strength in columns four and five;
    // the third is a factor on both strengths. So 2.5 / (1.5 * 3) + 3.5 / (1.5 * 4) = 0.556 +
    // 0.583 = 1.139. A factor of zero gives 999, like a zero strength.
    for (const auto& r : loodrecht) {
        EN5_P11_Bepaal_6_1_5_frm_6_3_ToetsDrukLoodrechtDoorsnede(r[0], r[1], r[2], r[3], r[4], &ucF, &formule);
        EXPECT_RELF(r[5], ucF) << r[0] << " " << r[1] << " " << r[2];
        EXPECT_EQ(formule, 54004);
    }

    // Stress, strength, volume, expected kvol and ratio. The volume factor is (0.01 / V)^0.2 and
    // never exceeds 1: V = 0.015 gives 0.922, and 0.25 / (0.922 * 4.5) = 0.0602, while V = 0.002
    // stays at 1.0. In the rows without strength kvol is still calculated, although the ratio is
    // 999.
    const float trek90[][5] = {{0.25f, 4.5f, 0.015f, 0.922f, 0.0602f}, {12.5f, 14.5f, 0.5f, 0.457f, 1.885f},
                               {2.5f, 4.5f, 0.002f, 1.0f, 0.556f},     {0, 4.5f, 0.011f, 0.981f, 0},
                               {0, 0, 9, 0.2565f, 999},                {2.5f, 0, 9999, 0.0631f, 999}};
    for (const auto& r : trek90) {
        float kvol = -1;
        EN5_P11_Bepaal_6_1_3_ToetsTrekLoodrechtDoorsnede(r[0], r[1], r[2], &kvol, &ucF, &formule);
        EXPECT_RELF(r[3], kvol) << r[2];
        EXPECT_RELF(r[4], ucF) << r[0] << " " << r[1];
        EXPECT_EQ(formule, 54002);
    }
}

// Table 9: compression perpendicular to the grain (6.1.5).
TEST_P(SuiteHoofdstuk6, CompressionPerpendicularToTheGrain) {
    EXPECT_REL(0.556, EN5_P11_Bepaal_6_1_5_frm_6_4_dSigmac_90_d(2.5, 4.5));
    EXPECT_REL(999.0, EN5_P11_Bepaal_6_1_5_frm_6_4_dSigmac_90_d(2.5, 0));
    EXPECT_REL(0.0, EN5_P11_Bepaal_6_1_5_frm_6_4_dSigmac_90_d(0, 4.5));
    // The factor is kept between 1.0 and 1.75: a lower value is raised, a higher one cut, and 1.45
    // passes unchanged.
    EXPECT_REL(1.0, EN5_P11_Bepaal_6_1_5_Bepaal_limiet_dKc_90(0.99));
    EXPECT_REL(1.45, EN5_P11_Bepaal_6_1_5_Bepaal_limiet_dKc_90(1.45));
    EXPECT_REL(1.75, EN5_P11_Bepaal_6_1_5_Bepaal_limiet_dKc_90(1.751));
    // Fabrication, l1, h and expected factor. The spacing limit l1 >= 2h includes equality: 2.0
    // with h = 1.0 gives solid timber its 1.25, while 1.95 falls back to 1.0. Fabrication 0,
    // glulam, gets 1.5.
    const double doorgaand[][4] = {{1, 2.0, 1.0, 1.25}, {0, 2.05, 1.0, 1.5}, {1, 1.95, 1.0, 1.0}};
    for (const auto& r : doorgaand) {
        double k = -1;
        EN5_P11_Bepaal_6_1_5_Bepaal_ContinuousSupports_dKc_90_Softw(static_cast<int32_t>(r[0]), r[1], r[2], &k);
        EXPECT_REL(r[3], k) << r[0] << " " << r[1];
    }
    // Here the contact length l stands between l1 and h. The limit of 400 includes 400 itself,
    // which still gives glulam 1.75. In the last two rows 3000 >= 2 * 196 holds, so only the
    // length separates 1.5 from 1.0.
    const double los[][5] = {{1, 2.0, 250, 1.0, 1.5}, {0, 2.05, 400, 1.0, 1.75}, {-1, 15, 400.1, 5.0, 1.0},
                             {0, 1.95, 0, 1.0, 1.0},
                             // 6.1.5(4): l <= 400 mm holds for glued laminated timber only; solid
                             // softwood with l = 450 mm and l1 >= 2h keeps 1.5, glulam falls to 1.0.
                             {1, 3000, 450, 196, 1.5}, {0, 3000, 450, 196, 1.0}};
    for (const auto& r : los) {
        double k = -1;
        EN5_P11_Bepaal_6_1_5_Bepaal_DiscreteSupports_dKc_90_Softw(static_cast<int32_t>(r[0]), r[1], r[2], r[3], &k);
        EXPECT_REL(r[4], k) << r[0] << " " << r[1] << " " << r[2];
    }
}

// Table 10: bending with axial force, the same rows through (6.18), (6.19) and (6.20).
TEST_P(SuiteHoofdstuk6, BendingWithAxialForce) {
    // Axial stress, two bending stresses, their strengths in the same order, km, then the three
    // results. The first row has the terms 0.714, 0.6 and 0.778: (6.18) adds them to 2.092, while
    // compression squares the axial term to 0.510 and gets 1.888. The row with km = 0 shows which
    // bending term is reduced: the second stress drops out of (6.18) and (6.20), the third out of
    // (6.19). One zero strength is enough for 999 in all three.
    const double rijen[][10] = {
        {2.5, 1.5, 3.5, 3.5, 2.5, 4.5, 1.0, 2.092, 1.888, 1.888}, {2.5, 1.5, 3.5, 0, 2.5, 4.5, 1.0, 999, 999, 999},
        {2.5, 1.5, 3.5, 3.5, 0, 4.5, 1.0, 999, 999, 999},         {2.5, 1.5, 3.5, 3.5, 2.5, 0, 1.0, 999, 999, 999},
        {2.5, 1.5, 3.5, 3.5, 2.5, 4.5, 0, 1.492, 1.11, 1.288},    {0, 1.5, 3.5, 3.5, 2.5, 4.5, 1.25, 1.528, 1.572, 1.528},
        {2.5, 0, 3.5, 3.5, 2.5, 4.5, 1.0, 1.492, 1.288, 1.288},   {2.5, 1.5, 0, 3.5, 2.5, 4.5, 0.82, 1.206, 1.11, 1.002},
        {2.5, 0, 0, 3.5, 2.5, 4.5, 1.0, 0.714, 0.51, 0.51},
    };
    for (const auto& r : rijen) {
        double g18 = -1, g19 = -1, g20 = -1;
        EN5_P11_Bepaal_6_2_3_frm_6_18_ToetsBuigingenAxTrek_g2(r[0], r[1], r[2], r[3], r[4], r[5], r[6], &g18);
        EN5_P11_Bepaal_6_2_4_frm_6_19_ToetsBuigingenAxDruk_g1(r[0], r[1], r[2], r[3], r[4], r[5], r[6], &g19);
        EN5_P11_Bepaal_6_2_4_frm_6_20_ToetsBuigingenAxDruk_g2(r[0], r[1], r[2], r[3], r[4], r[5], r[6], &g20);
        SCOPED_TRACE(::testing::Message() << r[0] << " " << r[1] << " " << r[2] << " km " << r[6]);
        EXPECT_REL(r[7], g18);
        EXPECT_REL(r[8], g19);
        EXPECT_REL(r[9], g20);
    }
}

// Table 11: column stability (6.23).
TEST_P(SuiteHoofdstuk6, ColumnStability) {
    // Stress, strength, buckling factor and ratio: 3.5 / (1.45 * 4.5) = 0.536. A factor above 1 is
    // used as given and not cut to 1. A zero factor counts like a zero strength and gives 999.
    const double rijen[][4] = {{3.5, 4.5, 1.45, 0.536}, {13.5, 14.5, 0.65, 1.432}, {3.5, 4.5, 0, 999},
                               {3.5, 0, 1.0, 999},      {0, 4.5, 1.22, 0}};
    for (const auto& r : rijen) {
        double uc = -1;
        EN5_P11_Bepaal_6_3_2_frm_6_23_ToetsAxDruk_Knik_g1(r[0], r[1], r[2], &uc);
        EXPECT_REL(r[3], uc) << r[0] << " " << r[1] << " " << r[2];
    }
}

}  // namespace
