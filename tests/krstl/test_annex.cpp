/*
 * These tests set the code variant, which is shared state, and check the values, result codes and
 * warnings that the national annex functions give under it. Variant 2 is the Dutch annex, 3 the
 * Belgian one and 1 the older codes; numbers outside the known range test the fallback. Warnings
 * add up within a test, so the expected counts are running totals. WebAboveSupportTest adds a
 * small member and compares the check of the web above a support with a separate hand computation
 * in double precision.
 */
#include <cmath>
#include <cstring>
#include <utility>
#include <algorithm>

#include "EN3P11_631.h"
#include "NA3.h"
#include "stl_test.h"

namespace {

class AnnexTest : public stltest::StlTest {};

TEST_F(AnnexTest, PartialFactorsByCodeVariant) {
    // Variants 0 and 7 are not known and get the same factors as variant 1, without a warning.
    struct Case {
        int16_t variant;
        float g0, g1;
    } cases[] = {{1, 1.1f, 1.1f}, {2, 1.0f, 1.0f}, {3, 1.0f, 1.0f}, {4, 1.0f, 1.0f}, {0, 1.1f, 1.1f}, {7, 1.1f, 1.1f}};
    for (const Case& c : cases) {
        KRLIB_SetNormStaal(c.variant);
        float g0 = 0, g1 = 0, g2 = 0;
        NA3_P11_6_1_h1(&g0, &g1, &g2);
        EXPECT_FLOAT_EQ(g0, c.g0) << c.variant;
        EXPECT_FLOAT_EQ(g1, c.g1) << c.variant;
        EXPECT_FLOAT_EQ(g2, 1.25f) << c.variant;
    }
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(AnnexTest, LateralTorsionalBucklingValuesByCodeVariant) {
    KRLIB_SetNormStaal(2);
    const float alpha[] = {0.21f, 0.34f, 0.49f, 0.76f};
    // Curves are numbered from 1 and the array from 0, hence k - 1.
    for (int k = 1; k <= 4; ++k) EXPECT_FLOAT_EQ(NA3_P11_6_3_2_2_h2_Alpha(k), alpha[k - 1]);
    float l0 = 0, beta = 0;
    NA3_P11_6_3_2_3_h1(&l0, &beta);
    EXPECT_FLOAT_EQ(l0, 0.4f);
    EXPECT_FLOAT_EQ(beta, 0.75f);
    // f = 1 - 0.5 (1 - kc) (1 - 2 (lambda - 0.8)^2), with kc = 0.9 here. Lambda 0.8 gives 1 - 0.05
    // = 0.95 and lambda 1.5 gives 0.999. Lambda 0 would give 1.014 and is cut off at 1.
    EXPECT_FLOAT_EQ(NA3_P11_6_3_2_3_h2(0.8f, 0.9f), 0.95f);
    EXPECT_FLOAT_EQ(NA3_P11_6_3_2_3_h2(1.5f, 0.9f), 1.0f - 0.05f * (1.0f - 2.0f * 0.7f * 0.7f));
    EXPECT_FLOAT_EQ(NA3_P11_6_3_2_3_h2(0.0f, 0.9f), 1.0f) << "f is at most 1";
    EXPECT_TRUE(Boxes().empty());

    // A curve outside a..d gives 0 before the variant is asked: no warning, whatever the variant.
    KRLIB_SetNormStaal(7);
    EXPECT_FLOAT_EQ(NA3_P11_6_3_2_2_h2_Alpha(0), 0.0f);
    EXPECT_FLOAT_EQ(NA3_P11_6_3_2_2_h2_Alpha(5), 0.0f);
    EXPECT_TRUE(Boxes().empty());

    // The Belgian annex has no values of its own: the recommended ones, or the sentinels, with a
    // warning outside unit-test mode; the older codes and unknown variants always warn.
    KRLIB_SetNormStaal(3);
    EXPECT_FLOAT_EQ(NA3_P11_6_3_2_2_h2_Alpha(2), 0.34f);
    NA3_P11_6_3_2_3_h1(&l0, &beta);
    EXPECT_FLOAT_EQ(l0, -9999.0f);
    EXPECT_FLOAT_EQ(beta, 9999.0f);
    EXPECT_FLOAT_EQ(NA3_P11_6_3_2_3_h2(0.8f, 0.9f), 1.0f);
    // One warning for each of the three calls above, whether it returned a recommended value or a
    // sentinel.
    EXPECT_EQ(Warnings("Unknown Eurocode NA"), 3);
    KRLIB_SetNormStaal_isUnitTesting(true);
    NA3_P11_6_3_2_3_h1(&l0, &beta);
    EXPECT_EQ(Warnings("Unknown Eurocode NA"), 3);
    KRLIB_SetNormStaal(1);
    EXPECT_FLOAT_EQ(NA3_P11_6_3_2_2_h2_Alpha(2), 0.0f);
    EXPECT_FLOAT_EQ(NA3_P11_6_3_2_3_h2(0.8f, 0.9f), 1.0f);
    EXPECT_EQ(Warnings("Unknown Eurocode NA"), 5) << "warned also in unit-test mode";
}

TEST_F(AnnexTest, CorrectionFactorOfTable6_6) {
    const float grens = 1e-3f;
    // Without a load kc = 1 / (1.33 - 0.33 psi), with psi the smaller end moment over the larger:
    // -50 / 100 gives 1 / 1.495, whichever end comes first. With a load, the signs of the end
    // moments against the middle choose the row. A distributed load takes precedence over a point
    // load, and a shape without a row gives 1, so no reduction.
    struct Case {
        const char* what;
        float begin, eind, midden, q, P, kc;
    } cases[] = {
        {"linear, psi -0.5", 100, -50, 25, 0, 0, 1.0f / 1.495f},
        {"linear, larger moment at the end", -50, 100, 25, 0, 0, 1.0f / 1.495f},
        {"uniform moment", 80, 80, 80, 0, 0, 1.0f},
        {"point load, both ends zero", 0, 0, 100, 0, 100, 0.86f},
        {"point load, one end zero, opposite sign", 100, 0, -50, 0, 100, 0.82f},
        {"point load, one end zero, same sign", 100, 0, 150, 0, 100, 1.0f},
        {"point load, both ends opposite to the middle", -100, -80, 60, 0, 100, 0.77f},
        {"point load, one end on the same side", -100, 80, 60, 0, 100, 1.0f},
        {"distributed load, both ends zero", 0, 0, 100, 5, 0, 0.94f},
        {"distributed load, one end zero", -100, 0, 60, 5, 0, 0.91f},
        {"distributed load, both ends opposite", -100, -80, 60, 5, 0, 0.90f},
        {"distributed load, same sign", 100, -80, 160, 5, 0, 1.0f},
        {"point load together with a distributed load", 0, 0, 100, 5, 100, 0.94f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(NA3_P11_6_3_2_3_Tabel_6_6(c.begin, c.eind, c.midden, 0, 0, grens, c.q, c.P), c.kc) << c.what;
}

TEST_F(AnnexTest, EffectiveWidthOfFigureNB10) {
    // The width is s / 2 + x + c / 2 and at most s, where s is the diagonal of c and h. For c = 0
    // and h = 400: 200 + 50 = 250, and 400 for a large x. For c = 300 the diagonal is 500: 250 + 0
    // + 150 = 400, while x = 200 would give 600 and is held at 500.
    EXPECT_FLOAT_EQ(NA3_P11_6_5_3_4_NL_fig_NB_10(0, 400, 50), 250.0f);
    EXPECT_FLOAT_EQ(NA3_P11_6_5_3_4_NL_fig_NB_10(0, 400, 9999), 400.0f);
    EXPECT_FLOAT_EQ(NA3_P11_6_5_3_4_NL_fig_NB_10(300, 400, 0), 400.0f);  // s = 500
    EXPECT_FLOAT_EQ(NA3_P11_6_5_3_4_NL_fig_NB_10(300, 400, 200), 500.0f);
}

// A member of one IPE 300 S235 with three sections and an end support on the bottom flange.
class WebAboveSupportTest : public AnnexTest {
protected:
    // The base class counts the live blocks first, so the arrays allocated here have to be gone
    // again before its TearDown.
    void SetUp() override {
        AnnexTest::SetUp();
        KRSTL_Init_Alg(&sa);
        KRSTL_Init_Ig(1, 0, 0, &ig);
        ig.nstvn = 1;
        ig.nDrsn = 3;
        ASSERT_TRUE(KRSTL_Malloc_Sg(1, &ig.SG));
        ASSERT_TRUE(KRSTL_Malloc_Dg(3, &ig.DG));
        // Profile and material numbers count from 1, but the start and end section below are
        // indices from 0. The section argument of the checks counts from 1 again.
        ig.SG[0].iProf = ig.SG[0].iProfMin = ig.SG[0].iMat = ig.SG[0].iMatMin = 1;
        ig.SG[0].iStartSnede = 0;
        ig.SG[0].iEindeSnede = 2;
        for (int i = 0; i < 3; ++i) {
            ig.DG[i].xPos = 3000.0f * i;
            ig.DG[i].iStaafVolgNr = 1;
            ig.DG[i].ePG_Klasse = 1;
            ig.DG[i].fMG_fyd = 235.0f;
        }
        // The records are plain members without initial values, so they are cleared before the few
        // fields the check needs are set.
        std::memset(&pg, 0, sizeof pg);
        pg.h = 300.0f;
        pg.tw = 7.1f;
        std::memset(&mg, 0, sizeof mg);
        mg.e_modulus = 210000.0f;
        std::memset(&kr, 0, sizeof kr);
        // Type 2 is the support on the flange and type 1 the fork. Both get an adjacent reaction
        // of opposite sign, so a test can tell whether it was counted.
        kr.opleg_type[0] = 2;
        kr.opleg_breedte[0] = 100.0f;
        kr.opleg_eindmaat[0] = 50.0f;
        kr.opleg_reaktie[0] = -100e3f;
        kr.opleg_reaktie_naast[0] = 40e3f;
        kr.opleg_type[1] = 1;
        kr.opleg_breedte[1] = 0.0f;
        kr.opleg_reaktie[1] = 60e3f;
        kr.opleg_reaktie_naast[1] = -20e3f;
        std::memset(&res, 0, sizeof res);
    }
    void TearDown() override {
        // Besides resetting the count, this releases the unity checks. Everything must be freed
        // before the base TearDown compares the block counts.
        KRSTL_Init_Uc(&n, &uc);
        KRSTL_Free_Sg(&ig.SG);
        KRSTL_Free_Dg(&ig.DG);
        AnnexTest::TearDown();
    }

    // The hand computation of NB.7.1 for a bearing length c and end distance x.
    static double Uc(double c, double x, double REd, double fy, double E) {
        const double h = 300, tw = 7.1;
        const double s = std::sqrt(h * h + c * c);
        // For c = 0 the diagonal equals h. A fork is passed with x = 9999, so the limit applies
        // and the width is the full 300.
        const double b = c <= 0 ? std::min(h, h / 2 + x) : std::min(s / 2 + x + c / 2, s);
        const double Nw = b * tw * fy;
        const double Ncr = 9.869604401089358 * E * b * tw * tw * tw / (48 * h * h);
        // The width b cancels out of Nw / Ncr, so it affects the resistance but not the
        // slenderness. For c = 100, x = 50, S235: b = 258.1, Nw = 430.7 kN, Ncr = 44.3 kN, l =
        // 3.12 and chi = 0.089, so 100 kN gives a unity check of about 2.62.
        const double l = std::sqrt(Nw / Ncr);
        const double phi = 0.5 * (1 + 0.49 * (l - 0.2) + l * l);
        const double chi = std::min(1.0, 1 / (phi + std::sqrt(phi * phi - l * l)));
        return REd / (chi * Nw);
    }

    STR_STL_ALGEMEEN sa;
    STR_INVOER_GEG ig;
    STR_PROFIEL_GEG pg;
    STR_MATERIAAL_GEG mg;
    STR_KRACHTEN kr;
    STR_RESULTATEN res;
    int16_t n = 0;
    STR_UNITY_CHECK* uc = nullptr;
};

TEST_F(WebAboveSupportTest, DutchAnnexCheckOfTheWebAboveEachSupport) {
    // No variant is set here: the test relies on the start state selecting the Dutch annex.
    EXPECT_EQ(NA3_P11_6_3_2_5_h1(&sa, &pg, &mg, &ig, &kr, &res, 1, &uc, &n), 1);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(uc[0].plaats, 1);
    EXPECT_EQ(uc[0].norm, 43011);
    EXPECT_EQ(uc[0].artikel, 43308);
    EXPECT_EQ(uc[0].formule, 44476);
    EXPECT_NEAR(uc[0].uc, Uc(100, 50, 100e3, 235, 210000), 1e-4);  // support on the flange: no adjacent reaction
    // 50 + 50 + 158.1 = 258.1 mm. The results are stored per support, so section 1 writes index 0
    // and section 3 writes index 1.
    EXPECT_NEAR(res.b_ef[0], 100 * 0.5 + 50 + std::sqrt(300.0 * 300 + 100 * 100) / 2, 1e-3);

    // The other support: a fork (x 9999) whose reaction includes the one beside it.
    EXPECT_EQ(NA3_P11_6_3_2_5_h1(&sa, &pg, &mg, &ig, &kr, &res, 3, &uc, &n), 1);
    // The new check is appended and the first entry stays.
    ASSERT_EQ(n, 2);
    EXPECT_EQ(uc[1].plaats, 3);
    EXPECT_FLOAT_EQ(uc[1].afstand, 6000.0f);
    EXPECT_FLOAT_EQ(res.b_ef[1], 300.0f);
    // 60 kN and -20 kN count together as 80 kN, the difference of the signed values. Their plain
    // sum would be 40 kN.
    EXPECT_NEAR(uc[1].uc, Uc(0, 9999, 80e3, 235, 210000), 1e-4);

    // In fire the strength and modulus of the section's zone apply, with the fire codes.
    ig.belcombtype = 6;
    ig.bIsBrandBerekening = 1;
    ig.ky_Theta[0] = 0.5f;
    ig.kE_Theta[0] = 0.4f;
    // Clearing the list puts the fire result at index 0 again.
    KRSTL_Init_Uc(&n, &uc);
    NA3_P11_6_3_2_5_h1(&sa, &pg, &mg, &ig, &kr, &res, 1, &uc, &n);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(uc[0].norm, 43012);
    EXPECT_EQ(uc[0].artikel, 44780);
    EXPECT_EQ(uc[0].formule, 44800);
    // The factors 0.5 and 0.4 reduce strength and modulus separately, so the slenderness rises by
    // sqrt(0.5 / 0.4) = 1.12 and the resistance falls by more than the strength alone.
    EXPECT_NEAR(uc[0].uc, Uc(100, 50, 100e3, 0.5 * 235, 0.4 * 210000), 1e-4);
}

TEST_F(WebAboveSupportTest, OnlyTheDutchAnnexHasTheRule) {
    KRLIB_SetNormStaal(4);
    EXPECT_EQ(NA3_P11_6_3_2_5_h1(&sa, &pg, &mg, &ig, &kr, &res, 1, &uc, &n), 4);
    KRLIB_SetNormStaal(3);
    NA3_P11_6_3_2_5_h1(&sa, &pg, &mg, &ig, &kr, &res, 1, &uc, &n);
    // Neither variant 4 nor variant 3 has added an entry, and just one warning came from the two
    // calls.
    EXPECT_EQ(n, 0);
    EXPECT_EQ(Warnings("Unknown Eurocode NA"), 1);

    KRLIB_SetNormStaal(2);
    pg.tw = 0.0f;  // no web: no resistance
    NA3_P11_6_3_2_5_h1(&sa, &pg, &mg, &ig, &kr, &res, 1, &uc, &n);
    ASSERT_EQ(n, 1);
    EXPECT_FLOAT_EQ(uc[0].uc, 999.0f);
}

TEST_F(WebAboveSupportTest, BucklingLengthIsRecalculatedOnlyForTheAnnexesThatHaveIt) {
    // The value 1 for the second direction is a marker: if the given buckling length were returned
    // instead of the system length, the result would be 1 and not 2500. The direction argument
    // counts from 1, so 2 reads index 1.
    kr.lknik[0] = 5000.0f;
    kr.lknik[1] = 1.0f;
    kr.lschema[1] = 2500.0f;
    ig.klassifikatie[1] = 2;  // braced: NB.NA gives the system length
    EXPECT_FLOAT_EQ(NA3_P11_6_3_1_3_Lcr(&sa, &pg, &mg, &ig, &kr, nullptr, 2, nullptr), 2500.0f);
    // 999999 is the answer for a direction that does not exist, and below also for an annex
    // without the rule.
    EXPECT_FLOAT_EQ(NA3_P11_6_3_1_3_Lcr(&sa, &pg, &mg, &ig, &kr, nullptr, 3, nullptr), 999999.0f);
    KRLIB_SetNormStaal(3);
    EXPECT_FLOAT_EQ(NA3_P11_6_3_1_3_Lcr(&sa, &pg, &mg, &ig, &kr, nullptr, 1, nullptr), 999999.0f);
    // The buckling length given in the input must not be overwritten by the sentinel.
    EXPECT_FLOAT_EQ(kr.lknik[0], 5000.0f);
    EXPECT_EQ(Warnings("Unknown Eurocode NA"), 1);
}

TEST_F(AnnexTest, EtaOfEN1993_1_5) {
    KRLIB_SetNormStaal(2);
    EXPECT_FLOAT_EQ(NA3_P15_5_1_h2_eta(1), 1.2f);
    EXPECT_FLOAT_EQ(NA3_P15_5_1_h2_eta(5), 1.2f);
    EXPECT_FLOAT_EQ(NA3_P15_5_1_h2_eta(10), 1.0f);
    KRLIB_SetNormStaal(1);
    EXPECT_FLOAT_EQ(NA3_P15_5_1_h2_eta(1), 1.0f);
    EXPECT_TRUE(Boxes().empty());
    KRLIB_SetNormStaal(9);
    KRLIB_SetNormStaal_isUnitTesting(true);
    // An unknown variant returns the same 1.0 as the older codes, but with a warning that
    // unit-test mode does not suppress.
    EXPECT_FLOAT_EQ(NA3_P15_5_1_h2_eta(1), 1.0f);
    EXPECT_EQ(Warnings("Unknown Eurocode NA"), 1);
}

TEST_F(AnnexTest, BoltGradesByCodeVariant) {
    // Strengths follow from the grade: 8.8 gives fub = 800 and fyb = 0.8 x 800 = 640. The result
    // tells whether the annex allows the grade, so 4.8 under the Dutch annex returns 0 with its
    // strengths still filled in. A grade outside the table sets both to 0.
    struct Case {
        int16_t variant;
        float grade;
        int32_t result;
        float fyb, fub;
    } cases[] = {
        {2, 8.8f, 1, 640, 800},   {2, 10.9f, 1, 900, 1000}, {2, 4.6f, 1, 240, 400},
        {2, 4.8f, 0, 320, 400},   {2, 5.8f, 0, 400, 500},   {4, 4.8f, 1, 320, 400},
        {3, 5.8f, 1, 400, 500},   {2, 3.2f, 0, 0, 0},       {2, 13.2f, 0, 0, 0},
        {2, 8.805f, 1, 640, 800},  // matched within 0.01
        {1, 8.8f, 0, 640, 800},   // the older codes: table values, result 0
    };
    for (const Case& c : cases) {
        KRLIB_SetNormStaal(c.variant);
        // Starting from -1 proves that both outputs are written in every case, also when the
        // result is 0.
        float fyb = -1, fub = -1;
        EXPECT_EQ(NA3_P18_3_1_1_h3(c.grade, &fyb, &fub), c.result) << c.variant << " " << c.grade;
        EXPECT_FLOAT_EQ(fyb, c.fyb);
        EXPECT_FLOAT_EQ(fub, c.fub);
    }
    EXPECT_EQ(Warnings("Unknown Eurocode NA"), 1);
}

TEST_F(AnnexTest, ConnectionFactorsByCodeVariant) {
    const std::pair<int16_t, float> factors[] = {{2, 1.8f}, {3, 1.9f}, {4, 1.9f}};
    for (auto [variant, expected] : factors) {
        KRLIB_SetNormStaal(variant);
        float f = 0;
        EXPECT_EQ(NA3_P18_6_2_7_2_h9_BepalingFactorVoor_F_t_Rd(&f), 1);
        EXPECT_FLOAT_EQ(f, expected);
    }
    KRLIB_SetNormStaal(1);
    float f = 0;
    EXPECT_EQ(NA3_P18_6_2_7_2_h9_BepalingFactorVoor_F_t_Rd(&f), 0);
    EXPECT_FLOAT_EQ(f, 9999.0f);

    float m[7];
    const auto table = [&m](int32_t flag) {
        // The marker -1 is put back before each call, so a factor that is not written can be told
        // from one that is.
        std::fill(std::begin(m), std::end(m), -1.0f);
        NA3_P18_2_2_h2_Tabel_2_1_Gamma_M(flag, &m[0], &m[1], &m[2], &m[3], &m[4], &m[5], &m[6]);
    };
    KRLIB_SetNormStaal(2);
    table(1);
    const float dutch[] = {1.25f, 1.25f, 1.25f, 1.0f, 1.0f, 1.0f, 1.1f};
    for (int i = 0; i < 7; ++i) EXPECT_FLOAT_EQ(m[i], dutch[i]) << i;
    // The flag changes the third factor under the Dutch annex: 1.25 with 1, and 1.1 with 0.
    table(0);
    EXPECT_FLOAT_EQ(m[2], 1.1f);
    KRLIB_SetNormStaal(4);
    table(1);
    EXPECT_FLOAT_EQ(m[2], 1.1f) << "the serviceability factor of 3.9 is Dutch";
    KRLIB_SetNormStaal(1);
    KRLIB_SetNormStaal_isUnitTesting(true);
    // The count is taken just before the call, since the earlier request under the older codes may
    // have warned already.
    const int before = Warnings("Unknown Eurocode NA");
    table(0);
    EXPECT_FLOAT_EQ(m[0], -1.0f) << "nothing is written";
    EXPECT_EQ(Warnings("Unknown Eurocode NA"), before + 1) << "warned also in unit-test mode";
}

TEST_F(AnnexTest, WebAboveSupportFormulas) {
    EXPECT_FLOAT_EQ(NA3_P11_6_3_2_5_h1_NL_Nw_Rd(200, 7.1f, 235), 200 * 7.1f * 235);
    EXPECT_FLOAT_EQ(NA3_P11_6_3_2_5_h1_NL_Ncr_x(210000, 200, 10, 300),
                    static_cast<float>(9.869604401089358 * 210000 * 200 * 1000 / (48.0 * 90000)));
    // sqrt(400 / 100) = 2. The next formula divides the reaction by the reduced resistance: 50 /
    // (0.5 x 200) = 0.5.
    EXPECT_FLOAT_EQ(NA3_P11_6_3_2_5_h1_NL_lambda_x_rel(400, 100), 2.0f);
    EXPECT_FLOAT_EQ(NA3_P11_6_3_2_5_h1_NL_NB_71(50, 0.5f, 200), 0.5f);
    // The imperfection is alpha (lambda - 0.2) M / N: zero at lambda 0.2, and at 1.2 it is 0.34 x
    // 1.0 x 100 = 34.
    EXPECT_FLOAT_EQ(NA3_P11_5_3_2_h3_frm_NB_20(0.34f, 0.2f, 1e8f, 1e6f), 0.0f);
    EXPECT_FLOAT_EQ(NA3_P11_5_3_2_h3_frm_NB_20(0.34f, 1.2f, 1e8f, 1e6f), 34.0f);
}

}  // namespace
