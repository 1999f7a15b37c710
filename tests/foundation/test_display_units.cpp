// Display units: factors, decimals and formats of quantity codes, texts to values and back, and
// feet-inch texts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "DecimaalTeken.h"
#include "Eenheid.h"
#include "krtest.h"

namespace {

class DisplayUnits : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        // The separator is remembered once it has been read, so it is reset on both sides of a
        // test to keep a changed Windows setting from leaking into another one.
        DecimalSeparator_Reset();
    }
    void TearDown() override {
        DecimalSeparator_Reset();
        krtest::Test::TearDown();
    }
};

std::string VoetInch(double feet, int denominator = 32) {
    char t[64];
    VoetInch_NaarTekst(feet, denominator, t, sizeof t);
    return t;
}

// The result is a text because a failed conversion is reported in it, as "ERROR!".
std::string Voeten(const char* text) {
    char t[64];
    VoetInch_NaarWaarde(text, t, sizeof t);
    return t;
}

TEST_F(DisplayUnits, Factors) {
    const double pi = 3.14159265358979323846;
    // The units are in the order force, angle, length, stress. Each hex digit of the code is a
    // power: from the left force, angle and length in the numerator, and in the lower half the
    // same for the denominator. 0x10100000 is force times length, so in N and cm the factor is
    // 0.001 * 0.01. Multiplying a displayed value by the factor gives kN, m and radians.
    struct Geval {
        EenheidInstelling units;
        int32_t code;
        double factor;
    } gevallen[] = {
        {{0, 0, 3, 0}, 0x00100000, 0.001},     // mm
        {{0, 0, 3, 0}, 0x00200000, 1e-6},      // mm2
        {{0, 0, 3, 0}, 0x00000010, 1000.0},    // per mm
        {{0, 0, 4, 0}, 0x00300000, 0.0254 * 0.0254 * 0.0254},
        {{1, 0, 0, 0}, 0x10000000, 0.001},     // N
        {{2, 0, 0, 0}, 0x10000000, 0.45359237 * 9.81 / 1000},
        {{1, 0, 3, 0}, 0x10000010, 1.0},       // N/mm = kN/m
        {{1, 0, 2, 0}, 0x10100000, 0.001 * 0.01},  // N cm
        {{0, 1, 0, 0}, 0x01000000, pi / 180},  // degrees
        {{0, 2, 0, 0}, 0x01000000, pi / 200},  // grads
        {{0, 1, 0, 0}, 0x00000100, 180 / pi},  // per degree
        {{0, 0, 0, 1}, 0x10000020, 1000.0},    // N/mm2
        {{0, 0, 0, 3}, 0x10000020, 1000.0},
        {{0, 0, 0, 2}, 0x10000020, 0.004449741149700001 / (0.0254 * 0.0254)},  // psi
        {{0, 0, 3, 0}, 0x10000020, 1.0},       // a stress uses the stress unit only (kN/m2)
        {{0, 0, 7, 0}, 0x00100000, 1.0},       // an unknown length unit adds nothing
        {{0, 0, 6, 0}, 0x00100000, 0.3048},
        {{3, 3, 3, 3}, 0x00000000, 1.0},
    };
    // The tolerance is relative, because the factors run from about 1e-6 to 1000 and no single
    // absolute tolerance would suit them all.
    for (const Geval& g : gevallen)
        EXPECT_NEAR(Eenheid_Factor(&g.units, g.code), g.factor, std::fabs(g.factor) * 1e-12) << std::hex << g.code;
}

TEST_F(DisplayUnits, DecimalsAndFormats) {
    const EenheidInstelling mm{0, 0, 3, 0}, m{0, 0, 0, 0}, cm{0, 0, 2, 0}, knDeg{0, 1, 1, 0};
    // Lengths keep the same precision in each metric unit: 3 decimals in m is 1 in cm and 0 in mm.
    EXPECT_EQ(Eenheid_Decimalen(&m, 0x00100000), 3);
    EXPECT_EQ(Eenheid_Decimalen(&mm, 0x00100000), 0);
    EXPECT_EQ(Eenheid_Decimalen(&cm, 0x00100000), 1);
    EXPECT_EQ(Eenheid_Decimalen(&mm, 0x10000000), 3);     // kN
    EXPECT_EQ(Eenheid_Decimalen(&knDeg, 0x01000000), 1);  // degrees
    EXPECT_EQ(Eenheid_Decimalen(&m, 0x01000000), 2);      // radians
    EXPECT_EQ(Eenheid_Decimalen(&m, 0x10000020), 0);
    EXPECT_STREQ(Eenheid_Formaat(&m, 0x00100000, 0), "%.3lf");
    EXPECT_STREQ(Eenheid_Formaat(&m, 0x00100000, 5), "%5.2lf");  // width 5 leaves 2 decimals
    EXPECT_STREQ(Eenheid_Formaat(&m, 0x00100000, 2), "%2.0lf");
    // The width is capped at 99. That leaves room for the full 3 decimals, whereas width 2 above
    // leaves none.
    EXPECT_STREQ(Eenheid_Formaat(&m, 0x00100000, 1000), "%99.3lf");
}

TEST_F(DisplayUnits, TextsAndValues) {
    const EenheidInstelling mm{0, 0, 3, 0}, voetInch{0, 0, 6, 0}, voet{0, 0, 5, 0};
    EXPECT_DOUBLE_EQ(Eenheid_TekstNaarWaarde("1250", &mm, 0x00100000), 1.25);
    // A decimal comma is accepted on input whatever separator is used for output.
    EXPECT_DOUBLE_EQ(Eenheid_TekstNaarWaarde("2,5", &voet, 0x00100000), 2.5 * 0.3048);
    // 4 1/2 inches is 4.5 / 12 = 0.375 foot. Length unit 6 reads feet and inches, while unit 5
    // above takes decimal feet.
    EXPECT_NEAR(Eenheid_TekstNaarWaarde("3' 4 1/2\"", &voetInch, 0x00100000), 3.375 * 0.3048, 1e-12);
    char t[32];
    Eenheid_WaardeNaarTekst(t, sizeof t, 1.25, &mm, 0x00100000, false);
    EXPECT_STREQ(t, "1250");
    Eenheid_WaardeNaarTekst(t, sizeof t, 1.25, &voet, 0x00100000, false);
    EXPECT_STREQ(t, "4.101");
    const EenheidInstelling m{0, 0, 0, 0};
    Eenheid_WaardeNaarTekst(t, sizeof t, 1.5, &m, 0x00100000, true);
    // The last argument is true here, and 1.5 appears without the zeros that the three decimals of
    // metres would add.
    EXPECT_STREQ(t, "1.5");
    Eenheid_WaardeNaarTekst(t, sizeof t, 0.3048 * 1.5, &voetInch, 0x00100000, false);
    EXPECT_STREQ(t, "1' 6\"");

    // The Windows separator outside automatic test runs.
    KRLIB_SetQuarnTestAuto(0);
    win32::SetProfileStringForTests("Intl", "sDecimal", ",");
    // Without this reset the separator read earlier in the test would still be used and the new
    // profile string would have no effect.
    DecimalSeparator_Reset();
    Eenheid_WaardeNaarTekst(t, sizeof t, 1.5, &m, 0x00100000, true);
    EXPECT_STREQ(t, "1,5");
    EXPECT_DOUBLE_EQ(Eenheid_TekstNaarWaarde("1,5", &m, 0x00100000), 1.5);
}

TEST_F(DisplayUnits, FeetAndInches) {
    EXPECT_EQ(VoetInch(1.5), "1' 6\"");
    EXPECT_EQ(VoetInch(0.999), "1' 0\"");  // within half a 32nd of the next foot
    // 0.375 foot is 4.5 inches, and the half, 16/32, is reduced to 1/2.
    EXPECT_EQ(VoetInch(3.375), "3' 4 1/2\"");
    EXPECT_EQ(VoetInch(-(2 + 3.0 / 12 + 3.0 / 32 / 12)), "-2' 3 3/32\"");
    // 11.999 inches rounds up to 12, which has to carry on into the feet: 1' becomes 2' and not 1'
    // 12".
    EXPECT_EQ(VoetInch(1 + 11.999 / 12), "2' 0\"");
    // In quarters 0.99 inch is 3.96, which rounds to 4/4 and is carried, so 5 inches becomes 6
    // without a fraction.
    EXPECT_EQ(VoetInch(1 + 5.99 / 12, 4), "1' 6\"");  // a fraction that rounds to the denominator

    EXPECT_EQ(Voeten("3' 4 1/2\""), "3.375");
    // Spaces around the text are ignored, and the minus sign covers the inches too: -(1 + 6/12).
    EXPECT_EQ(Voeten("  -1' 6\"  "), "-1.5");
    EXPECT_EQ(Voeten("2'"), "2");
    EXPECT_EQ(Voeten("6\""), "0.5");
    // The inches may be a fraction alone: 0.5 / 12 = 0.041667, rounded to six decimals.
    EXPECT_EQ(Voeten("1' 1/2\""), "1.041667");
    EXPECT_EQ(Voeten("3' 4 5\""), "ERROR!");  // a fraction part without '/'
    // A zero denominator is reported like a malformed text and not divided by.
    EXPECT_EQ(Voeten("3' 4 1/0\""), "ERROR!");
}

}  // namespace
