// Material functions and national-annex values of the masonry library.
#include <cmath>
#include <string>

#include "kren6.h"
#include "krtest.h"

namespace {

class MasonryTest : public krtest::Test {
protected:
    // The variant is library-wide state that later calls read, so it has to be set before the
    // function under test is called.
    void Variant(int16_t v) { KRLIB_SetNormMetselwerk(v); }
};

TEST_F(MasonryTest, DesignValueAndUnitGroup) {
    // A partial factor of 0 gives a design value of 0 instead of a division by zero.
    EXPECT_EQ(EN6_P11_2_4_1(10, 0), 0);
    EXPECT_DOUBLE_EQ(EN6_P11_2_4_1(10, 1.25), 8);
    // 1e-50 is non-zero as a double but lies below the smallest float, so the zero check has to
    // act on the narrowed value.
    EXPECT_EQ(EN6_P11_2_4_1(10, 1e-50), 0);  // zero in single precision
    EXPECT_DOUBLE_EQ(EN6_P11_2_4_1(10, -2), -5);
    for (int type : {0, 1, 4}) {
        EXPECT_EQ(EN6_P11_3_1_1_Tabel_3_1(type, 24), 1);
        // The limit of group 1 is inclusive: exactly 25 still belongs to it and anything above
        // falls in group 2.
        EXPECT_EQ(EN6_P11_3_1_1_Tabel_3_1(type, 25), 1);
        EXPECT_EQ(EN6_P11_3_1_1_Tabel_3_1(type, 25.000001), 2);
        EXPECT_EQ(EN6_P11_3_1_1_Tabel_3_1(type, 26), 2);
    }
    // Each strength is followed by its exponent: K, f_b, alpha, f_m, beta, combined as K x
    // f_b^alpha x f_m^beta.
    EXPECT_NEAR(EN6_P11_3_6_1_2(4, 5, 0.25, 6, 0.5), 4 * std::pow(5, 0.25) * std::sqrt(6.0), 1e-12);
    EXPECT_NEAR(EN6_P11_3_6_1_2(4, 5, 0.25, 6, 0.5), 14.65, 0.01);
}

TEST_F(MasonryTest, ShearStrengthIsCappedByTheAnnex) {
    // Joint kinds 0, 1, 2 use formulas 3.5, 3.6, 3.7; the caps are 0.065 f_b, and for 3.6 and
    // 3.7 0.045 f_b under the recommended values.
    const struct {
        int16_t variant;
        double fvk0, sigma, factor, fb;
        int joint;
        double expected;
    } cases[] = {
        {2, 4, 3, 0, 50, 0, 3.25},      {2, 0.2, 0.5, 0, 50, 0, 0.4},  {4, 4, 3, 0, 50, 0, 3.25},
        {2, 0.3, 3, 0, 10, 1, 0.65},    {4, 0.3, 3, 0, 10, 1, 0.45},   {3, 0.3, 0.5, 0, 10, 1, 0.35},
        {2, 0.3, 0.5, 0.5, 10, 2, 0.35}, {4, 0.3, 3, 0.5, 10, 2, 0.45}, {2, 4, 3, 0, 50, 3, 0},
        {2, 4, 3, 0, 50, -1, 0},
    };
    for (const auto& c : cases) {
        Variant(c.variant);
        EXPECT_NEAR(EN6_P11_3_6_2(c.fvk0, c.sigma, c.factor, c.fb, c.joint), c.expected, 1e-12)
            << "variant " << c.variant << " joint " << c.joint << " sigma " << c.sigma;
    }
    // This has to precede Variant(1), which adds a warning box. An unknown joint kind gives 0
    // without one.
    EXPECT_TRUE(Boxes().empty());
    Variant(1);  // no annex: the cap is 0
    EXPECT_EQ(EN6_P11_3_6_2(4, 3, 0, 50, 0), 0);
    EXPECT_EQ(Boxes().size(), 1u);
}

TEST_F(MasonryTest, FlexuralStrengths) {
    // formula takes effect only for type 4 with mortar 2; the first row sets it with mortar 1 and
    // still gets table values. For type 1 the step in fm lies at 5: 4.9 gives 0.20 for fxk2 and 5
    // gives 0.40. The last three rows hold combinations that are not covered, where the result and
    // both strengths are 0.
    const struct {
        int type, mortar;
        double density, fm;
        int formula, filled;
        double fxk1, fxk2;
        int result;
    } cases[] = {
        {4, 1, 4.5, 9, 1, 1, 0.10, 0.20, 1},  // general-purpose mortar: no formula
        {4, 2, 4.5, 9, 1, 0, 0.35, 0.25, 1},  // aerated concrete, thin-layer: 0.035 / 0.025 f_b
        {4, 2, 4.5, 9, 1, 1, 0.35, 0.35, 1},
        {4, 2, 450, 9, 0, 0, 0.15, 0.30, 1},  // the table, density >= 400
        {4, 1, 450, 4, 0, 0, 0.05, 0.20, 1},
        {1, 1, 0, 4.9, 0, 0, 0.10, 0.20, 1},
        {1, 1, 0, 5, 0, 0, 0.10, 0.40, 1},
        {2, 2, 0, 5, 0, 0, 0.20, 0.30, 1},
        {3, 1, 0, 2, 0, 0, 0.05, 0.20, 1},
        {0, 2, 4.5, 9, 1, 0, 0, 0, 0},
        {5, 1, 0, 9, 0, 0, 0, 0, 0},
        {1, 3, 0, 9, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        // Starting at -1 separates an output that was set to 0 from one that was never written.
        double f1 = -1, f2 = -1;
        // f_b is fixed at 10 for all rows, so the formula rows expect 0.035 x 10 = 0.35 and 0.025
        // x 10 = 0.25.
        EXPECT_EQ(EN6_P11_3_6_4(c.type, c.mortar, c.density, c.fm, c.formula, c.filled, 10, &f1, &f2), c.result)
            << "type " << c.type << " mortar " << c.mortar;
        EXPECT_NEAR(f1, c.fxk1, 1e-12) << "type " << c.type << " mortar " << c.mortar;
        EXPECT_NEAR(f2, c.fxk2, 1e-12) << "type " << c.type << " mortar " << c.mortar;
    }
}

TEST_F(MasonryTest, StrengthsByDesignation) {
    // The codes do not rise with the strength (8 gives 12.5, 1 gives 7.5), so a value cannot be
    // derived from its code. Unknown codes such as 0, 16 and 46 give 0.
    const struct {
        int code;
        double value;
    } units[] = {{41, 2.3}, {45, 6.8}, {1, 7.5}, {7, 7.5}, {31, 10}, {8, 12.5}, {33, 20},
                 {35, 30},  {24, 35},  {14, 45}, {15, 60}, {16, 0},  {0, 0},    {46, 0}};
    for (const auto& u : units) EXPECT_EQ(KRMET_GetKwalBijMetselAanduiding(u.code), u.value) << u.code;
    // 1 and 7 are the ends of the range of mortar codes; 8 and 0 lie just outside and give 0.
    EXPECT_EQ(KRMET_GetKwalBijMortelAanduiding(1), 2.5);
    EXPECT_EQ(KRMET_GetKwalBijMortelAanduiding(7), 17.5);
    EXPECT_EQ(KRMET_GetKwalBijMortelAanduiding(8), 0);
    EXPECT_EQ(KRMET_GetKwalBijMortelAanduiding(0), 0);
}

TEST_F(MasonryTest, PartialFactorsByVariant) {
    // 999 marks a material or class that the variant does not have; used as a divisor it leaves
    // almost no design strength. Class 4 is such a case under variant 2, while variant 3 has
    // values for classes 4 and 5.
    const struct {
        int16_t variant;
        int material, klasse;
        double gamma;
    } cases[] = {
        {2, 1, 1, 1.5}, {2, 1, 2, 1.7}, {2, 1, 3, 1.7}, {2, 2, 1, 999}, {2, 7, 1, 999}, {2, 5, 3, 1.15},
        {2, 6, 1, 1.8}, {2, 1, 4, 999}, {3, 7, 4, 2.5}, {3, 3, 5, 3.0}, {3, 8, 1, 999}, {4, 2, 1, 1.7},
        {4, 1, 0, 999},
    };
    for (const auto& c : cases) {
        Variant(c.variant);
        EXPECT_EQ(NA6_P11_2_4_3(c.material, c.klasse), c.gamma) << c.variant << ": " << c.material << ", " << c.klasse;
        // The KRMET function must follow the variant in the same way as the annex function.
        EXPECT_EQ(KRMET_GetGammaMvanBetrouwbaarheidsklasse(c.material, c.klasse), c.gamma);
    }
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(MasonryTest, UnknownVariantWarnsInABoxOrTheTestOutput) {
    Variant(1);
    // An unknown variant returns 0, unlike an unknown material or class, which returns 999 without
    // a box.
    EXPECT_EQ(NA6_P11_2_4_3(1, 1), 0);
    ASSERT_EQ(Boxes().size(), 1u);
    const auto& box = Boxes()[0];
    EXPECT_EQ(box.caption, "Warning");
    // 48 is 0x30, the warning icon with a plain OK button; the mask leaves out the other style
    // bits.
    EXPECT_EQ(box.style & (MB_TYPEMASK | MB_ICONMASK), 48u);
    // The file name and line number in the text can change, so only the opening and the
    // description are compared.
    EXPECT_EQ(box.text.rfind("QN warning: FALSE\nFile ", 0), 0u) << box.text;
    EXPECT_NE(box.text.find("\nDescription Unknown Eurocode NA\n"), std::string::npos) << box.text;

    double k = -1;
    EXPECT_EQ(NA6_P11_3_7_2_h2(20, &k), 0);
    EXPECT_EQ(k, 0);
    EXPECT_EQ(NA6_P11_3_6_2_h3(50), 0);
    EXPECT_EQ(NA6_P11_3_6_2_h4(50), 0);
    // The three calls above add one box each to the first one.
    EXPECT_EQ(Boxes().size(), 4u);

    // The silent ones.
    double a = -1, b = -1, c = -1;
    EXPECT_EQ(NA6_P11_3_7_4_h2(1, 1, 1, &a, &b, &c), 0);
    // The outputs started at -1, so a sum of 0 shows that they were overwritten.
    EXPECT_EQ(a + b + c, 0);
    EXPECT_EQ(NA6_P11_5_5_1_1_h4(4500, 0), 0);
    EXPECT_EQ(NA6_P11_5_5_1_1_h5(4500), 0);
    // This limit is 27 or 15 under a known annex; 999 puts it out of reach of ordinary
    // slendernesses.
    EXPECT_EQ(NA6_P11_6_1_2_2_h2(), 999);
    NA6_P11_5_4_Fig_NB_1(&a, &b);
    EXPECT_EQ(a + b, 0);
    EXPECT_EQ(Boxes().size(), 4u);

    // With a reference output open the warning is written there instead.
    krlib::OpenQuarnTestRefOutput();
    Variant(0);
    EXPECT_EQ(NA6_P11_2_4_3(1, 1), 0);
    EXPECT_EQ(Boxes().size(), 4u);
    EXPECT_NE(krlib::QuarnTestRefOutputText().find("Description Unknown Eurocode NA"), std::string::npos);
}

TEST_F(MasonryTest, CompressiveStrengthConstants) {
    // The rows probe the limits on the hole percentage: type 2 is found at 55 but not at 56, type
    // 3 at 60 but not at 65. Where beta is 0 the mortar strength drops out, because f_m^0 = 1. A
    // combination that is not found sets all three constants to 0.
    const struct {
        int type;
        double holes;
        int mortar;
        int found;
        double k, alpha, beta;
    } cases[] = {
        {3, 55, 1, 1, 0.5, 0.65, 0.25}, {3, 65, 1, 0, 0, 0, 0},       {4, 30, 2, 0, 0, 0, 0},
        {1, 20, 2, 1, 0.8, 0.75, 0.1},  {1, 25, 1, 1, 0.6, 0.65, 0.25}, {1, 55, 2, 1, 0.7, 0.7, 0.0},
        {2, 55, 2, 1, 0.65, 0.85, 0.0}, {2, 56, 1, 0, 0, 0, 0},       {3, 60, 2, 1, 0.65, 0.85, 0.0},
        {1, 20, 3, 0, 0, 0, 0},         {5, 20, 1, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        double k = -1, alpha = -1, beta = -1;
        EXPECT_EQ(NA6_P11_3_6_1_2_NL(c.type, c.holes, c.mortar, &k, &alpha, &beta), c.found)
            << c.type << ", " << c.holes << ", " << c.mortar;
        EXPECT_EQ(k, c.k);
        EXPECT_EQ(alpha, c.alpha);
        EXPECT_EQ(beta, c.beta);
    }
}

TEST_F(MasonryTest, InitialShearStrengthRecommended) {
    // A fvk0 of 0 stands for no value, which the found flag reports. Type 3 with mortar 1 has a
    // value for class 1 but none for class 2, so all three keys count.
    const struct {
        int type, mortar, klasse;
        int found;
        double fvk0;
    } cases[] = {
        {3, 1, 2, 0, 0}, {4, 1, 1, 0, 0},    {4, 2, 2, 1, 0.30}, {1, 1, 3, 1, 0.10}, {2, 2, 1, 1, 0.40},
        {3, 1, 1, 1, 0.20}, {0, 1, 1, 0, 0}, {1, 3, 1, 0, 0},    {1, 1, 4, 0, 0},
    };
    for (const auto& c : cases) {
        int found = -1;
        EXPECT_EQ(NA6_P11_3_6_2_h6_CEN(c.type, c.mortar, c.klasse, &found), c.fvk0)
            << c.type << ", " << c.mortar << ", " << c.klasse;
        EXPECT_EQ(found, c.found);
    }
    // The NL function returns the value it is given and uses no table.
    EXPECT_EQ(NA6_P11_3_6_2_h6_NL(0.25), 0.25);
}

TEST_F(MasonryTest, DeformationValuesByVariant) {
    double phi = -1, moisture = -1, alpha = -1;
    Variant(3);
    // The second argument chooses the bound: 1 the upper, 0 the lower.
    EXPECT_EQ(NA6_P11_3_7_4_h2(1, 1, 2, &phi, &moisture, &alpha), 1);
    EXPECT_EQ(phi, 1.5);
    EXPECT_EQ(moisture, 1.0);
    EXPECT_EQ(alpha, 8e-6);
    EXPECT_EQ(NA6_P11_3_7_4_h2(3, 0, 9, &phi, &moisture, &alpha), 1);  // lower bounds; mortar not read
    EXPECT_EQ(phi, 1.0);
    EXPECT_EQ(moisture, -0.6);
    EXPECT_EQ(alpha, 6e-6);
    Variant(2);
    // The same arguments as under variant 3 now give 0.5 instead of 1.5 for phi, so the table
    // depends on the variant. Here the mortar kind is read, and a value outside the table makes
    // the call fail.
    EXPECT_EQ(NA6_P11_3_7_4_h2(1, 1, 2, &phi, &moisture, &alpha), 1);
    EXPECT_EQ(phi, 0.5);
    EXPECT_EQ(moisture, -0.1);
    EXPECT_EQ(alpha, 6e-6);
    EXPECT_EQ(NA6_P11_3_7_4_h2(3, 0, 1, &phi, &moisture, &alpha), 1);
    EXPECT_EQ(phi, 1.9);
    EXPECT_EQ(alpha, 10e-6);
    EXPECT_EQ(NA6_P11_3_7_4_h2(1, 1, 3, &phi, &moisture, &alpha), 0);  // mortar kind outside the table
    EXPECT_EQ(NA6_P11_3_7_4_h2(0, 1, 1, &phi, &moisture, &alpha), 0);
    // The failed call clears the outputs, so values of the earlier successful call cannot be taken
    // for its result.
    EXPECT_EQ(phi + moisture + alpha, 0);
    // The CEN function gives the recommended values whatever variant is set; variant 2 is still
    // active here.
    EXPECT_EQ(NA6_P11_3_7_4_h2_CEN(0, 1, &phi, &moisture, &alpha), 0);
    EXPECT_EQ(NA6_P11_3_7_4_h2_CEN(4, 1, &phi, &moisture, &alpha), 1);
    EXPECT_EQ(moisture, 0.2);
}

TEST_F(MasonryTest, ValuesThatFollowTheVariant) {
    // E is K_E times the strength of 20: 700 x 20 = 14000 and 1000 x 20 = 20000. The minimum
    // eccentricities of variant 2 fit h / 300 with a floor of 10: 3600 / 300 = 12, while 2700 /
    // 300 = 9 becomes 10. Variants 3 and 4 have no such minimum. einit is 4500 / 450 = 10 in all
    // rows.
    const struct {
        int16_t variant;
        double E, K_E, limit, emin3600, emin2700, einit, eps_ml;
    } cases[] = {
        {2, 14000, 700, 27, 12, 10, 10, 0.0025},
        {3, 20000, 1000, 15, 0, 0, 10, 0.0025},
        {4, 20000, 1000, 15, 0, 0, 10, 0.0025},
    };
    for (const auto& c : cases) {
        Variant(c.variant);
        double k = -1, ml = -1, mu = -1;
        EXPECT_EQ(NA6_P11_3_7_2_h2(20, &k), c.E) << c.variant;
        EXPECT_EQ(k, c.K_E);
        EXPECT_EQ(NA6_P11_6_1_2_2_h2(), c.limit);
        EXPECT_EQ(NA6_P11_5_5_1_1_h5(3600), c.emin3600);
        EXPECT_EQ(NA6_P11_5_5_1_1_h5(2700), c.emin2700);
        EXPECT_EQ(NA6_P11_5_5_1_1_h4(4500, 0), c.einit);
        NA6_P11_5_4_Fig_NB_1(&ml, &mu);
        EXPECT_EQ(ml, c.eps_ml);
        EXPECT_EQ(mu, 0.0035);
    }
    // None of the annex variants 2, 3 and 4 may raise the warning for an unknown annex.
    EXPECT_TRUE(Boxes().empty());
}

}  // namespace
