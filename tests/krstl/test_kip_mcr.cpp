// The elastic critical moment of the Dutch annex: the C1/C2 tables against the rows the annex
// prints, the C1/C2 chain from end moments and loads, and the factors around it.
#include <cmath>

#include "NA3.h"
#include "NA3P11_Bijlage_NB_NB.h"
#include "StlTypen.h"
#include "stl_test.h"

namespace {

class KipMcrTest : public stltest::StlTest {
protected:
    void SetUp() override {
        stltest::StlTest::SetUp();
        KRLIB_SetNormStaal(2);
    }
};

// The printed rows: B* = -1, -0.5, 0, 0.5, 1 for beta = 1, 0.5, 0, -0.5, -1 (C1, C2).
struct Rij {
    float beta, C1[5], C2[5];
};
constexpr float kBster[5] = {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f};
constexpr Rij kQlast[] = {
    {1.0f, {1.0000f, 2.3000f, 1.1295f, 1.0655f, 1.0000f}, {0, 1.6000f, 0.4615f, 0.2179f, 0}},
    {0.5f, {1.3155f, 2.3000f, 1.1295f, 1.0817f, 1.3155f}, {0, 1.3500f, 0.4615f, 0.2500f, 0}},
    {0.0f, {1.8027f, 2.2374f, 1.1295f, 1.1172f, 1.8027f}, {0, 0.9016f, 0.4615f, 0.2897f, 0}},
    {-0.5f, {2.3000f, 1.4039f, 1.1295f, 1.1781f, 2.3000f}, {0, 0.5567f, 0.4615f, 0.3395f, 0}},
    {-1.0f, {2.3000f, 1.2700f, 1.1295f, 1.2700f, 2.3000f}, {0, 0.3989f, 0.4615f, 0.3989f, 0}},
};
constexpr Rij kPuntlast[] = {
    {1.0f, {1.0000f, 2.3000f, 1.3569f, 1.1644f, 1.0000f}, {0, 1.0486f, 0.5515f, 0.2378f, 0}},
    {0.5f, {1.3155f, 2.3000f, 1.3569f, 1.1870f, 1.3155f}, {0, 1.3500f, 0.5515f, 0.2761f, 0}},
    {0.0f, {1.8027f, 2.3000f, 1.3569f, 1.2067f, 1.8027f}, {0, 1.1000f, 0.5515f, 0.3256f, 0}},
    {-0.5f, {2.3000f, 1.7340f, 1.3569f, 1.2148f, 2.3000f}, {0, 0.6941f, 0.5515f, 0.3878f, 0}},
    {-1.0f, {2.3000f, 1.1907f, 1.3569f, 1.1907f, 2.3000f}, {0, 0.4676f, 0.5515f, 0.4676f, 0}},
};
constexpr float kVierDecimalen = 5.1e-5f;

TEST_F(KipMcrTest, TablesReproduceThePrintedRows) {
    for (int t = 0; t < 2; ++t)
        for (const Rij& r : t ? kPuntlast : kQlast)
            for (int i = 0; i < 5; ++i) {
                float c1 = -1, c2 = -1;
                (t ? NA3_P11_Bijlage_NB_NB_4_3_h3_puntlast : NA3_P11_Bijlage_NB_NB_4_3_h3_qlast)(kBster[i], r.beta,
                                                                                                 &c1, &c2);
                EXPECT_NEAR(c1, r.C1[i], kVierDecimalen) << (t ? "point" : "uniform") << " beta " << r.beta << " B* "
                                                         << kBster[i];
                EXPECT_NEAR(c2, r.C2[i], kVierDecimalen) << (t ? "point" : "uniform") << " beta " << r.beta << " B* "
                                                         << kBster[i];
            }
}

TEST_F(KipMcrTest, TablesInterpolateAndClamp) {
    float a = 0, b = 0, c = 0, d = 0;
    // Halfway between two blocks lies between their values.
    NA3_P11_Bijlage_NB_NB_4_3_h3_qlast(0.5f, 0.75f, &a, &b);
    EXPECT_GT(a, 1.0655f);
    EXPECT_LT(a, 1.0817f);
    EXPECT_NEAR(a, (1.0655f + 1.0817f) / 2.0f, 1e-4f);
    // Outside -1 .. 1 the outer rows and blocks are read.
    NA3_P11_Bijlage_NB_NB_4_3_h3_puntlast(1.7f, -3.0f, &a, &b);
    NA3_P11_Bijlage_NB_NB_4_3_h3_puntlast(1.0f, -1.0f, &c, &d);
    EXPECT_FLOAT_EQ(a, c);
    EXPECT_FLOAT_EQ(b, d);
    NA3_P11_Bijlage_NB_NB_4_3_h3_qlast(-2.0f, 2.0f, &a, &b);
    EXPECT_NEAR(a, 1.0f, 1e-6f);
    EXPECT_NEAR(b, 0.0f, 1e-6f);
    // Over the whole tables C1 stays within 1 .. 2.3 and C2 within 0 .. 1.6.
    for (int t = 0; t < 2; ++t)
        for (float beta = -1.0f; beta <= 1.0f; beta += 0.25f)
            for (int i = 0; i <= 200; ++i) {
                (t ? NA3_P11_Bijlage_NB_NB_4_3_h3_puntlast : NA3_P11_Bijlage_NB_NB_4_3_h3_qlast)((i - 100) / 100.0f,
                                                                                                 beta, &a, &b);
                ASSERT_GE(a, 0.9999995f);
                ASSERT_LE(a, 2.3f + 1e-6f);
                ASSERT_GE(b, 0.0f);
                ASSERT_LE(b, 1.6f + 1e-6f);
            }
}

// C1 and C2 from an end moment and loads in the program's signs (negative q and F downwards);
// the load at the top of the section without flange thickness keeps C2 as the table gives it.
TEST_F(KipMcrTest, C1C2FromEndMomentsAndLoads) {
    struct Geval {
        const char* naam;
        float M, beta, q, F;
        int32_t tabel;
        float c1, c2, bster;
    } gevallen[] = {
        // uniform load 0.01 N/mm over 6 m: end moment q L^2 / 8 against the span moment, B* = -0.5
        {"uniform, beta 0", 45000.0f, 0.0f, -0.01f, 0.0f, NB_NB_TABEL_QLAST, 2.2374f, 0.9016f, -0.5f},
        // mid-span point load 10 N: end moment F L / 4, B* = -0.5
        {"point, beta -0.5", 15000.0f, -0.5f, 0.0f, -10.0f, NB_NB_TABEL_PUNTLAST, 1.7340f, 0.6941f, -0.5f},
        // end moments with the span moment: B* = 0.5
        {"uniform, same sense", -45000.0f, 0.5f, -0.01f, 0.0f, NB_NB_TABEL_QLAST, 1.0817f, 0.25f, 0.5f},
        // end moments alone: Table NB.NB.1 row 0
        {"end moments, beta 1", 5e6f, 1.0f, 0.0f, 0.0f, NB_NB_TABEL_1, 1.0f, 0.0f, 0.0f},
        {"end moments, beta -1", 5e6f, -1.0f, 0.0f, 0.0f, NB_NB_TABEL_1, 2.3f, 0.0f, 0.0f},
        // no end moment: the rows of a simply supported part
        {"uniform load alone", 0.0f, 0.0f, -5.0f, 0.0f, NB_NB_TABEL_1, 1.13f, 0.45f, 0.0f},
        {"point load alone", 0.0f, 0.0f, 0.0f, -5000.0f, NB_NB_TABEL_1, 1.35f, 0.55f, 0.0f},
    };
    for (const Geval& g : gevallen) {
        float c1 = 0, c2 = 0, as = 0, bs = 0;
        int32_t tabel = 0;
        NA3_P11_Bijlage_NB_NB_Bepaling_C1_C2(g.M, g.beta, g.q, g.F, 6000.0f, 6000.0f, 0.0f, 300.0f, 0.0f, -1, &c1,
                                             &c2, &tabel, &as, &bs);
        EXPECT_EQ(tabel, g.tabel) << g.naam;
        EXPECT_NEAR(c1, g.c1, kVierDecimalen) << g.naam;
        EXPECT_NEAR(c2, g.c2, kVierDecimalen) << g.naam;
        EXPECT_NEAR(bs, g.bster, 1e-5f) << g.naam;
    }
    // Both loads without end moment: Table NB.NB.2 weighs the two rows.
    float c1 = 0, c2 = 0, as = 0, bs = 0;
    int32_t tabel = 0;
    NA3_P11_Bijlage_NB_NB_Bepaling_C1_C2(0.0f, 0.0f, -1.0f, -3000.0f, 6000.0f, 6000.0f, 0.0f, 300.0f, 0.0f, -1, &c1,
                                         &c2, &tabel, &as, &bs);
    EXPECT_EQ(tabel, NB_NB_TABEL_2);
    EXPECT_NEAR(as, 0.5f, 1e-6f);  // q lst = 2 F
    EXPECT_NEAR(c1, 0.5f * 1.13f + 0.5f * 1.35f, 1e-6f);
    EXPECT_NEAR(c2, 0.5f * 0.45f + 0.5f * 0.55f, 1e-6f);
    // A point load with the part ending at mid-span is left out.
    NA3_P11_Bijlage_NB_NB_Bepaling_C1_C2(5e6f, 0.0f, 0.0f, -3000.0f, 6000.0f, 3000.0f, 0.0f, 300.0f, 0.0f, -1, &c1,
                                         &c2, &tabel, &as, &bs);
    EXPECT_EQ(tabel, NB_NB_TABEL_1);
    EXPECT_NEAR(c1, 1.75f, 1e-6f);
    // A given load kind reads its row of Table NB.NB.1.
    NA3_P11_Bijlage_NB_NB_Bepaling_C1_C2(5e6f, 0.0f, -1.0f, 0.0f, 6000.0f, 6000.0f, 0.0f, 300.0f, 0.0f, 5, &c1, &c2,
                                         &tabel, &as, &bs);
    EXPECT_EQ(tabel, NB_NB_TABEL_1);
    EXPECT_FLOAT_EQ(c1, 1.68f);
    EXPECT_FLOAT_EQ(c2, 0.78f);
}

TEST_F(KipMcrTest, PointOfLoadApplication) {
    struct Geval {
        float aangrijp, verwacht;
    } gevallen[] = {{0.5f, 0.0f}, {1.0f, -0.45f * 300.0f / 290.0f}, {0.0f, 0.45f * 300.0f / 290.0f}};
    for (const Geval& g : gevallen)
        EXPECT_NEAR(NA3_P11_Bijlage_NB_NB_4_3_h3_Tabel_NB_NB_2_c2_correctie(0.45f, g.aangrijp, 300.0f, 10.0f),
                    g.verwacht, 1e-6f)
            << g.aangrijp;
}

TEST_F(KipMcrTest, EquivalentLengthAndFactors) {
    // Fork supports keep the part length; an intermediate restraint lengthens it by 1.4 - 0.8 beta
    // within lst .. 1.4 lst, at most the fork length.
    EXPECT_FLOAT_EQ(NA3_P11_Bijlage_NB_NB_Bepaling_lkip(9000, 2000, 0.0f, KIP_OPLEG_GAFFEL, KIP_OPLEG_GAFFEL), 2000);
    EXPECT_FLOAT_EQ(NA3_P11_Bijlage_NB_NB_Bepaling_lkip(9000, 2000, 0.0f, KIP_OPLEG_GAFFEL, KIP_OPLEG_TUSSENSTEUN),
                    2800);
    EXPECT_FLOAT_EQ(NA3_P11_Bijlage_NB_NB_Bepaling_lkip(9000, 2000, 0.25f, KIP_OPLEG_TUSSENSTEUN, 1), 2400);
    EXPECT_FLOAT_EQ(NA3_P11_Bijlage_NB_NB_Bepaling_lkip(9000, 2000, 1.0f, KIP_OPLEG_TUSSENSTEUN, 1), 2000);
    EXPECT_FLOAT_EQ(NA3_P11_Bijlage_NB_NB_Bepaling_lkip(2500, 2000, -1.0f, KIP_OPLEG_TUSSENSTEUN, 1), 2500);

    // s and C by hand.
    const double E = 210000, G = 80769.2, Iz = 6.04e6, It = 2.01e5, h = 300;
    const double s = h / 2 * std::sqrt(E * Iz / (G * It));
    EXPECT_NEAR(NA3_P11_Bijlage_NB_NB_Bepaling_s(1, 300, 6.04e6f, 2.01e5f, 1.26e11f, 210000, 80769.2f), s, 1e-3 * s);
    const double Iw = 1.26e11;
    EXPECT_NEAR(NA3_P11_Bijlage_NB_NB_Bepaling_s(0, 300, 6.04e6f, 2.01e5f, 1.26e11f, 210000, 80769.2f),
                std::sqrt(E * Iw / (G * It)), 1.0);
    const double pi = 3.141592653589793, lk = 5000, lg = 6000, c1 = 1.13, c2 = -0.45;
    const double C = c1 * pi * lg / lk * (std::sqrt(1 + pi * pi * s * s / (lk * lk) * (c2 * c2 + 1)) + c2 * pi * s / lk);
    EXPECT_NEAR(NA3_P11_Bijlage_NB_NB_Bepaling_C(6000, 5000, static_cast<float>(s), 1.13f, -0.45f), C, 1e-5 * C);
    EXPECT_NEAR(NA3_P11_Bijlage_NB_NB_frm_NB_NB_2_Mcr(6.04e6f, 2.01e5f, 210000, 80769.2f, 6000, 0.9f, 4.0f),
                0.9 * 4.0 / 6000 * std::sqrt(E * Iz * G * It), 1e-5 * 0.9 * 4.0 / 6000 * std::sqrt(E * Iz * G * It));
    EXPECT_FLOAT_EQ(NA3_P11_Bijlage_NB_NB_frm_NB_NB_2_Mcr(6.04e6f, 2.01e5f, 210000, 80769.2f, 6000, 0.0f, 4.0f), 0.01f);
}

TEST_F(KipMcrTest, WebDistortionReduction) {
    // A plate girder with h / tw > 75: alpha = 1e12 h tf / (tw^3 b lgaf^2), at least 575.
    const float h = 1200, b = 300, tw = 8, tf = 20, lg = 10000;
    const double alpha = std::max(1e12 * h * tf / (double(tw) * tw * tw * b * lg * lg), 575.0);
    EXPECT_NEAR(NA3_P11_Bijlage_NB_NB_4_2_h2_alpha(h, b, tw, tf, lg), alpha, 1e-4 * alpha);
    EXPECT_NEAR(NA3_P11_Bijlage_NB_NB_4_2_h2_kred(18, GELAST, h, b, tw, tf, 0, 0, lg), 1.03 - 5.4e-5 * alpha, 1e-5);
    EXPECT_FLOAT_EQ(NA3_P11_Bijlage_NB_NB_4_2_h2_alpha(h, b, 0.0f, tf, lg), 5e6f);
    EXPECT_FLOAT_EQ(NA3_P11_Bijlage_NB_NB_4_2_h2_kred(18, GELAST, h, b, tw, tf, 0, 0, 1000.0f), 0.0f)
        << "never below 0";
    // A stocky rolled IPE keeps 1.
    EXPECT_FLOAT_EQ(NA3_P11_Bijlage_NB_NB_4_2_h2_kred(4, GEWALST, 300, 150, 7.1f, 10.7f, 0, 0, lg), 1.0f);
    // Under the recommended values alpha is 0, so kred is 1.
    KRLIB_SetNormStaal(4);
    EXPECT_FLOAT_EQ(NA3_P11_Bijlage_NB_NB_4_2_h2_alpha(h, b, tw, tf, lg), 0.0f);
    EXPECT_FLOAT_EQ(NA3_P11_Bijlage_NB_NB_4_2_h2_kred(18, GELAST, h, b, tw, tf, 0, 0, lg), 1.0f);
}

TEST_F(KipMcrTest, SensitivityOfHollowSections) {
    EXPECT_EQ(NA3_P11_Bijlage_NB_NB_1_h1_IsPrfKipGevoelig(12, 400, 100), JA);
    EXPECT_EQ(NA3_P11_Bijlage_NB_NB_1_h1_IsPrfKipGevoelig(12, 300, 100), NEE);
    EXPECT_EQ(NA3_P11_Bijlage_NB_NB_1_h1_IsPrfKipGevoelig(11, 300, 0), JA);
    EXPECT_EQ(NA3_P11_Bijlage_NB_NB_1_h1_IsPrfKipGevoelig(4, 300, 150), JA);
}

TEST_F(KipMcrTest, EffectiveFlangeOfARestraint) {
    struct Geval {
        float MA, MB, q;
        int32_t veld, steun, voorwaarde;
    } gevallen[] = {
        // l = 6000 and q = -10: 0.1998 |q| l^2 = 71.928e6
        {0.0f, 0.0f, -10.0f, 0, 1, F_NA3_P11_NB_74},      // no end moments
        {60e6f, 5e6f, -10.0f, 0, 1, F_NA3_P11_NB_74},     // sum below the limit: the span moment governs
        {50e6f, 30e6f, -10.0f, 1, 1, F_NA3_P11_NB_75},    // the sum reaches it, the larger one positive
        {-40e6f, -20e6f, -10.0f, 0, 0, F_NA3_P11_NB_75},  // negative end moments under a downward load
        {-40e6f, -20e6f, 10.0f, 1, 0, F_NA3_P11_NB_74},   // the same under an upward load
    };
    for (const Geval& g : gevallen) {
        int32_t veld = -1, steun = -1, vw = -1;
        EN3_P11_Kipsteun_EffectieveFlens(g.MA, g.MB, g.q, 6000.0f, 50000.0f, &veld, &steun, &vw);
        EXPECT_EQ(veld, g.veld) << g.MA << " " << g.MB << " " << g.q;
        EXPECT_EQ(steun, g.steun) << g.MA << " " << g.MB << " " << g.q;
        EXPECT_EQ(vw, g.voorwaarde) << g.MA << " " << g.MB << " " << g.q;
    }
    EXPECT_FLOAT_EQ(EN3_P11_Kipsteun_EffectieveAfstandTotMomentenNulpunt(300.0f), 300.0f);
}

}  // namespace
