/*
 * Checks the weld formulas of the steel library against expected values written out as arithmetic:
 * minimum sizes, stress conditions, resistances, design moments, effective widths and throats. The
 * tests call the library functions directly and compare what these return or write through
 * pointers. Several tests pass the same output variables to successive calls, so each group of
 * expectations must directly follow the call it belongs to.
 */
#include <cmath>
#include <utility>

#include "EN3P18.h"
#include "Stlintlig.h"
#include "stl_test.h"
#include "vrblas.h"

namespace {

class WeldsTest : public stltest::StlTest {};

const double kWortel2 = std::sqrt(2.0);

TEST_F(WeldsTest, FixedDimensionsOfFilletWelds) {
    EXPECT_FLOAT_EQ(EN3_P18_4_3_2_1_h1(), 30.0f);
    // The length is six times the throat with a floor of 30: a throat of 4 gives 24, raised to 30,
    // while 6 gives 36.
    EXPECT_FLOAT_EQ(EN3_P18_4_5_1_h2(4.0f), 30.0f);
    EXPECT_FLOAT_EQ(EN3_P18_4_5_1_h2(6.0f), 36.0f);
    EXPECT_FLOAT_EQ(EN3_P18_4_5_2_h2(), 3.0f);
    EXPECT_FLOAT_EQ(KRVRB_BepAbsMinLasAfmeting(), 3.0f);
}

TEST_F(WeldsTest, CorrelationFactorOfTable4_1) {
    const std::pair<int32_t, float> cases[] = {
        {1, 0.8f},   {10, 0.8f},  {11, 0.8f},  {2, 0.85f}, {14, 0.85f}, {20, 0.85f}, {3, 0.9f},  {25, 0.9f},
        {30, 0.9f},  {4, 1.0f},   {32, 1.0f},  {5, 1.0f},  {50, 1.0f},  {39, 1.0f},  {6, 1.0f},  {0, 1.0f},
        {-1, 1.0f},
        // The header row holds the standard numbers of its columns, with the factor -1: a grade
        // number equal to one of them must not find it.
        {10025, 1.0f}, {10041, 1.0f}, {10051, 1.0f},
    };
    for (auto [grade, beta] : cases) {
        EXPECT_FLOAT_EQ(EN3_P18_4_5_3_2_h6_Tabel_4_1(10025, grade), beta) << grade;
        EXPECT_FLOAT_EQ(KRVRB_BepLasFactor(0, grade), beta) << grade;
    }
}

TEST_F(WeldsTest, TwoConditionsOfFormula4_1) {
    float vgl = 0, eis1 = 0, uc1 = 0, eis2 = 0, uc2 = 0;
    EN3_P18_4_5_3_2_h6_frm_4_1_a(510, 1.25f, 0.9f, 135, 50, 40, &vgl, &eis1, &uc1);
    EXPECT_FLOAT_EQ(vgl, std::sqrt(135.0f * 135 + 3 * (50.0f * 50 + 40 * 40)));
    EXPECT_FLOAT_EQ(eis1, 510 / (0.9f * 1.25f));
    EXPECT_FLOAT_EQ(uc1, vgl / eis1);
    EN3_P18_4_5_3_2_h6_frm_4_1_b(510, 1.25f, 135, &eis2, &uc2);
    // The second condition takes 0.9 fu over the partial factor, without the correlation factor:
    // 0.9 * 510 / 1.25 = 367.2.
    EXPECT_FLOAT_EQ(eis2, 367.2f);
    EXPECT_FLOAT_EQ(uc2, 135 / 367.2f);

    EN3_P18_4_5_3_2_h6_frm_4_1_a(510, 0.0f, 0.9f, 135, 0, 0, &vgl, &eis1, &uc1);
    EXPECT_FLOAT_EQ(eis1, 1e-4f) << "a zero divisor gives the requirement 1e-4";
    // A requirement of zero, or one as tiny as 1e-16, must give the fixed unity check 999 instead
    // of a division by almost nothing.
    EXPECT_FLOAT_EQ(KRSTL_LasToets_1(135, 0.0f), 999.0f);
    EXPECT_FLOAT_EQ(KRSTL_LasToets_2(135, 1e-16f), 999.0f);
}

TEST_F(WeldsTest, ResistanceOfADoubleFilletWeld) {
    const double e = 360 / (0.8 * 1.25);
    EXPECT_NEAR(EN3_P18_4_5_3_2_h6_frm_4_1_Fw_Rd_dubbele_hoeklas(5, 100, 0, 360, 0.8, 1.25, 1),
                kWortel2 * 500 * e, 1e-6);
    // The last argument divides the resistance, so 2 gives half the value of the call above.
    EXPECT_NEAR(EN3_P18_4_5_3_2_h6_frm_4_1_Fw_Rd_dubbele_hoeklas(5, 100, 0, 360, 0.8, 1.25, 2),
                kWortel2 * 500 * e / 2, 1e-6);
    // The shear of 50e3 over 5 * 100 gives 100, which leaves sqrt(360 * 360 - 3 * 100 * 100) =
    // 315.6 of the 360. It is passed as negative below, so its sign must not matter.
    const double tau = 50e3 / 500;
    EXPECT_NEAR(EN3_P18_4_5_3_2_h6_frm_4_1_Fw_Rd_dubbele_hoeklas(5, 100, -50e3, 360, 0.8, 1.25, 1),
                kWortel2 * 500 * std::sqrt(e * e - 3 * tau * tau), 1e-6);
    // Fw2 governs for a low correlation factor.
    EXPECT_NEAR(EN3_P18_4_5_3_2_h6_frm_4_1_Fw_Rd_dubbele_hoeklas(5, 100, 0, 360, 0.3, 1.25, 1),
                kWortel2 * 1.8 * 500 * 360 / 1.25, 1e-6);
    // A shear stress of 1e6 / 500 = 2000 alone exceeds the limit of 360. The value under the root
    // would be negative, and the resistance must be 0 instead of NaN.
    EXPECT_DOUBLE_EQ(EN3_P18_4_5_3_2_h6_frm_4_1_Fw_Rd_dubbele_hoeklas(5, 100, 1e6, 360, 0.8, 1.25, 1), 0.0);
    EXPECT_DOUBLE_EQ(EN3_P18_4_5_3_2_h6_frm_4_1_Fw_Rd_dubbele_hoeklas(0, 100, 10, 360, 0.8, 1.25, 1), 0.0);
}

TEST_F(WeldsTest, DesignMomentOfTheWeldsOfABeam) {
    struct Case {
        int32_t model, systeem, scharnier;
        float M, expected;
        int32_t art;
    } cases[] = {
        {1, 1, 0, 50, 50, 21892}, {2, 1, 1, 50, 100, 21893}, {3, 2, 0, 50, 80, 21894},
        {4, 2, 0, 90, 90, 21894}, {1, 2, 1, 50, 100, 21893}, {5, 1, 1, 50, 50, -7},
        {0, 2, 0, 50, 50, -7},
    };
    for (const Case& c : cases) {
        float M = c.M;
        // The marker -7 shows whether the article number is written: models 5 and 0 must leave
        // both it and the moment untouched. The cases of article 21894 raise the moment to at
        // least 80 of the 100, so 50 becomes 80 and 90 stays.
        int32_t art = -7;
        EN3_P18_4_9_h4_M_las(c.model, c.systeem, c.scharnier, 100.0f, &M, &art);
        EXPECT_FLOAT_EQ(M, c.expected) << c.model << " " << c.systeem << " " << c.scharnier;
        EXPECT_EQ(art, c.art);
    }
}

TEST_F(WeldsTest, EffectiveWidthAtAnUnstiffenedFlange) {
    float s = 0, k = 0, b = 0;
    EN3_P18_4_10_h2_beff_IofH(1, 7.1f, 10.7f, 15, 5, 235, 20, 235, &s, &k, &b);
    EXPECT_FLOAT_EQ(s, 15.0f);
    EXPECT_FLOAT_EQ(k, 10.7f / 20);
    EXPECT_FLOAT_EQ(b, 7.1f + 30 + 7 * k * 10.7f);
    // Unlimited, k would be 10.7 / 10 * 355 / 235 = 1.62. Type 2 takes s from the weld throat 5,
    // where type 1 took the radius 15.
    EN3_P18_4_10_h2_beff_IofH(2, 7.1f, 10.7f, 15, 5, 355, 10, 235, &s, &k, &b);
    EXPECT_FLOAT_EQ(s, static_cast<float>(kWortel2) * 5);
    EXPECT_FLOAT_EQ(k, 1.0f) << "k is at most 1";

    EN3_P18_4_10_h4_beff_Overig(8, 10, 235, 20, 235, &k, &b);
    EXPECT_FLOAT_EQ(b, 16 + 5 * 0.5f * 10);
    EN3_P18_4_10_h4_beff_Koker(10, 200, 355, 8, 150, 355, &b);
    EXPECT_FLOAT_EQ(b, 93.75f);
    // With a width of 50 instead of 200 the formula gives 10 / 5 * 10 / 8 * 150 = 375, which is
    // cut off at the brace width 150.
    EN3_P18_7_5_2_1_h4_Tabel_7_13_beff(10, 50, 355, 8, 150, 355, &b);
    EXPECT_FLOAT_EQ(b, 150.0f) << "at most bi";

    EXPECT_FLOAT_EQ(EN3_P18_4_10_h3_frm_4_7_Toets_beff(150, 235, 360, 200), 235.0f / 360 * 200 / 150);
    // A yield strength equal to the ultimate strength gives 999, not the plain ratio 200 / 150 =
    // 1.33.
    EXPECT_FLOAT_EQ(EN3_P18_4_10_h3_frm_4_7_Toets_beff(150, 360, 360, 200), 999.0f);
    EXPECT_FLOAT_EQ(EN3_P18_4_10_h3_frm_4_7_Toets_beff(0, 235, 360, 200), 999.0f);
}

TEST_F(WeldsTest, FilletWeldThroatsOfAnnexM) {
    float a = 0;
    int32_t frm = 0;
    env3_P11_Bijlage_M_AMinLasGeval1(100e3f, 360, 0.8f, 1.25f, 1, &a, &frm);
    EXPECT_NEAR(a, kWortel2 * 100e3 / 720, 1e-3);
    EXPECT_EQ(frm, 44754);
    // The larger throat of the two formulas governs, and frm tells which one it was. At 0.3 the
    // first needs 73.7 and the second 122.8; at 0.8 the first needs 196.4 and wins.
    env3_P11_Bijlage_M_AMinLasGeval1(100e3f, 360, 0.3f, 1.25f, 1, &a, &frm);
    EXPECT_NEAR(a, kWortel2 * 100e3 / (288 * 4), 1e-3);
    EXPECT_EQ(frm, 44755);
    env3_P11_Bijlage_M_AMinLasGeval3(100e3f, 360, 0.8f, 1.25f, 2, &a, &frm);
    EXPECT_NEAR(a, 100e3 / (2 * 360 / (std::sqrt(3.0)) * 2), 1e-3);
    EXPECT_EQ(frm, 44754);
    env3_P11_Bijlage_M_BepAMinLasUitSpanning(100, 50, 360, 10, 3, 0.8f, 1.25f, &a, &frm);
    EXPECT_NEAR(a, 10.0 / 720 * std::sqrt(2 * 1e4 + 3 * 2500), 1e-5);
    // frm still holds 44754 from the call before, so this also proves that the function overwrites
    // it.
    EXPECT_EQ(frm, 0);
    env3_P11_Bijlage_M_BepAMinLasUitSpanning(100, 50, 360, 10, 1, 0.8f, 1.25f, &a, &frm);
    EXPECT_NEAR(a, 10.0 / 360 * std::sqrt(2 * 1e4 + 3 * 2500), 1e-5);
}

TEST_F(WeldsTest, ThroatOfAFullStrengthWeldOfAHollowSectionBrace) {
    EXPECT_NEAR(EN3_P18_4_5_3_MinLasDikte_BuisVerb(3, 10, 3), kWortel2 * 355 * 0.9 * 1.25 / 490 * 10, 1e-4);
    EXPECT_NEAR(EN3_P18_4_5_3_MinLasDikte_BuisVerb(3, 10, 2), kWortel2 * 355 * 0.9 * 1.25 / 430 * 10, 1e-4)
        << "the weakest connected grade gives fu";
    EXPECT_FLOAT_EQ(EN3_P18_4_5_3_MinLasDikte_BuisVerb(3, 10, 10), 20.0f) << "weakest grade without strengths";
    EXPECT_NEAR(EN3_P18_4_5_3_MinLasDikte_BuisVerb(5, 10, 5), kWortel2 * 460 * 1.25 / 540 * 10 / 0.9, 1e-4);
    // Must stand before the call with grade 7: the valid grades, and grade 10 without strengths,
    // may raise no message, and only grade 7 may add the one warning.
    EXPECT_TRUE(Boxes().empty());
    EN3_P18_4_5_3_MinLasDikte_BuisVerb(7, 10, 3);
    EXPECT_EQ(Warnings("Unknown steel quality"), 1);
}

TEST_F(WeldsTest, ThroatFactorOfAFullStrengthWeld) {
    // By hand: sqrt 2 * 235 * 0.8 * 1.25 / (2 * 360) = 0.4616.
    EXPECT_NEAR(KRVRB_BepMaxLasdikteFactorVolplastisch(235, 360, 0.8f, 1.25f, 1.0f), 0.4616, 1e-4);
}

}  // namespace
