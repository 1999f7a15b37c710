// Scalar, angle, interpolation, rounding, statistics, fit and matrix functions of KRUTL.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "QnLibServices.h"
#include "TTAssert.h"
#include "krutl.h"
#include "krtest.h"

namespace {

TEST(KrutlSigns, DeadBandsAndConversions) {
    // IntSgn takes values close to zero as zero: 1e-36 lies inside that band, 2e-35 outside it on
    // either side.
    EXPECT_EQ(IntSgn(1e-36f), 0);
    EXPECT_EQ(IntSgn(2e-35f), 1);
    EXPECT_EQ(IntSgn(-2e-35f), -1);
    EXPECT_EQ(Sgn(-0.0f), 0.0f);
    EXPECT_EQ(Sgn(-3.0f), -1.0f);
    EXPECT_EQ(Sgn(1e-40f), 1.0f);
    EXPECT_EQ(KRUTL_IntToShort(0x12345678), 0x5678);
    EXPECT_EQ(KRUTL_IntToShort(0x0001FFFF), -1);
    EXPECT_EQ(KRUTL_FloatToInt(-2.7f), -2);
    EXPECT_EQ(KRUTL_DoubleToInt(2.9999), 2);
    EXPECT_EQ(KRUTL_DoubleToFloat(0.1), 0.1f);
}

TEST(KrutlAngles, LineAnglesInDegrees) {
    struct Case {
        double x1, y1, x2, y2, expected;
    } cases[] = {
        {0, 0, 0, 0, -90},   // a point reads as a line straight down
        {0, 0, 0, 1, 90},    {0, 0, -1, 0, 180}, {0, 0, -1, -1, -135},
        {0, 0, -1, 1, 135},  {1, 1, 2, 2, 45},   {0, 0, 1, -1, -45},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(KRUTL_dGetAngle(c.x1, c.y1, c.x2, c.y2), c.expected, 1e-12) << c.x2 << "," << c.y2;
        EXPECT_FLOAT_EQ(KRUTL_fGetAngle(float(c.x1), float(c.y1), float(c.x2), float(c.y2)), float(c.expected));
    }
    // Components this small count as no direction and give 0, although the angle of (0, 5e-11) is
    // 90. KRUTL_dGetAngle answers -90 for a line of no length.
    EXPECT_EQ(BepaalHoekInGraden(0, 5e-11), 0.0);
    EXPECT_DOUBLE_EQ(BepaalHoekInGraden(-1, 0), 180.0);
    EXPECT_DOUBLE_EQ(BepaalHoekInRadialen(0, 2), krutl::kPi / 2);
    EXPECT_FLOAT_EQ(KRUTL_fSin(30.0f), 0.5f);
    EXPECT_FLOAT_EQ(KRUTL_fCos(60.0f), 0.5f);
    EXPECT_NEAR(KRUTL_dTan(45.0), 1.0, 1e-15);
    EXPECT_NEAR(KRUTL_dAtan(1.0), 45.0, 1e-13);
}

TEST(KrutlFormulas, VolumesMeansAndPolynomials) {
    EXPECT_DOUBLE_EQ(KRUTL_Inhoud_Rechte_Cirkelcilinder(2, 3), 12 * krutl::kPi);
    EXPECT_NEAR(KRUTL_Inhoud_Afgeknotte_Cirkelkegel(2, 1, 3), 7 * krutl::kPi, 1e-12);
    // This argument is the diameter, where the volumes above take a radius: pi / 4 * 100^2 is
    // 7853.98.
    EXPECT_NEAR(KRUTL_OppervlakCirkel(100), 7853.981633974483, 1e-9);
    EXPECT_EQ(KRUTL_GetKernRondeDoorsnede(400), 50.0);
    // (10 * 1 + 20 * 3) / 4 is 17.5. In the next line the weights 1 and -1 add up to zero, and the
    // result is 0 instead of a division by zero.
    EXPECT_EQ(KRUTL_BepaalGewogenGemiddelde(10, 1, 20, 3), 17.5);
    EXPECT_EQ(KRUTL_BepaalGewogenGemiddelde(10, 1, 20, -1), 0.0);
    EXPECT_EQ(Polynoom4(1, -2, 0, 3, -4, 2), 16 - 16 + 0 + 6 - 4);
    EXPECT_EQ(Polynoom3(1, 0, -1, 5, 3), 27 - 3 + 5);
}

TEST(KrutlInterpolation, LinearGuards) {
    EXPECT_EQ(KRUTL_IntPol(1, 1, 5, 7, 9), 7.0);           // no width: the lower value
    EXPECT_DOUBLE_EQ(KRUTL_IntPol(0, 10, 15, 0, 100), 150.0);  // no clamping
    EXPECT_EQ(KRUTL_fIntPol(2.0f, 2.0f, 9.0f, 3.0f, 4.0f), 3.0f);
    EXPECT_FLOAT_EQ(KRUTL_fIntPol(0.0f, 4.0f, 1.0f, 10.0f, 30.0f), 15.0f);
    // The abscissa asked for comes first here, but third in KRUTL_IntPol; the result is 777 + 20 /
    // 30 * (920 - 777).
    EXPECT_DOUBLE_EQ(KRUTL_dInterpolatie(80, 60, 90, 777, 920), 872.3333333333334);
    EXPECT_FLOAT_EQ(KRUTL_fInterpolatie(1.5f, 1.0f, 2.0f, 4.0f, 6.0f), 5.0f);
}

const double kX[] = {30, 60, 90, 120};
const double kY[] = {530, 777, 920, 987};

TEST(KrutlInterpolation, TableLookup) {
    double y;
    BOOL found;
    KRUTL_IntPolTabel(kX, kY, 4, 80, &y, &found);
    EXPECT_NEAR(y, 872.3333333333334, 1e-9);
    EXPECT_EQ(found, 1);
    KRUTL_IntPolTabel(kX, kY, 4, 30, &y, &found);
    EXPECT_EQ(y, 530.0);
    EXPECT_EQ(found, 1);
    // Outside the table there is no extrapolation: y becomes -1e38 and found 0, so a caller has to
    // test found before using y.
    KRUTL_IntPolTabel(kX, kY, 4, 29, &y, &found);
    EXPECT_EQ(y, -1e38);
    EXPECT_EQ(found, 0);
    KRUTL_IntPolTabel(kX, kY, 0, 50, &y, &found);
    EXPECT_EQ(found, 0);

    const double xd[] = {120, 90, 60, 30};  // descending tables are searched the same way
    const double yd[] = {987, 920, 777, 530};
    KRUTL_IntPolTabel(xd, yd, 4, 80, &y, &found);
    EXPECT_NEAR(y, 872.3333333333334, 1e-9);
    EXPECT_EQ(found, 1);
}

// A caller's record with a float x column and a double y column.
#pragma pack(push, 4)
struct Rij {
    // The id puts x at offset 4 and y at offset 8 in a row of 16 bytes, so a lookup must go by the
    // column address and the stride.
    int32_t id;
    float x;
    double y;
};
#pragma pack(pop)

TEST(KrutlInterpolation, TypedTableWithExtrapolation) {
    Rij t[4];
    for (int i = 0; i < 4; ++i) t[i] = Rij{i, float(kX[i]), kY[i]};
    const int stride = sizeof(Rij);
    // Extrapolation continues the line of the two outermost rows: 29 gives 530 - 247 / 30 = 521.77
    // and 150 gives 987 + 67 = 1054. Found stays 0 there although y is filled. The value 2 does
    // not switch extrapolation on.
    struct Case {
        double x0;
        int extrapolate;
        double y;
        BOOL found;
    } cases[] = {
        {80, 1, 872.3333333333334, 1}, {29, 1, 521.7666666666667, 0}, {150, 1, 1054.0, 0},
        {29, 0, -1e38, 0},             {150, 2, -1e38, 0},            {120, 0, 987.0, 1},
    };
    for (const Case& c : cases) {
        double y;
        BOOL found;
        KRUTL_IntPolTabelGetypeerd(t, &t[0].x, 4, &t[0].y, 8, stride, 4, c.x0, c.extrapolate, &y, &found);
        EXPECT_NEAR(y, c.y, 1e-9) << c.x0 << " extrapolate " << c.extrapolate;
        EXPECT_EQ(found, c.found) << c.x0;
    }
    double y;
    BOOL found;
    KRUTL_IntPolTabelGetypeerd(t, &t[0].x, 4, &t[0].y, 8, stride, 1, 29, 1, &y, &found);
    EXPECT_EQ(y, -1e38);  // one row is no table
    KRUTL_IntPolTabelGetypeerd(t, &t[0].x, 2, &t[0].y, 8, stride, 4, 80, 1, &y, &found);
    EXPECT_EQ(y, -1e38);  // an element size other than 4 or 8 reads nothing

    EXPECT_EQ(KRUTL_GetTabelElement(t, &t[0].x, stride, 4, 4, 2), 90.0);
    EXPECT_EQ(KRUTL_GetTabelElement(t, &t[0].y, stride, 8, 4, 3), 987.0);
    // An index outside 0 to 3 or an element size of 2 gives 0.0, which a caller cannot tell from a
    // stored zero.
    EXPECT_EQ(KRUTL_GetTabelElement(t, &t[0].y, stride, 8, 4, 4), 0.0);
    EXPECT_EQ(KRUTL_GetTabelElement(t, &t[0].y, stride, 8, 4, -1), 0.0);
    EXPECT_EQ(KRUTL_GetTabelElement(t, &t[0].y, stride, 2, 4, 1), 0.0);
}

TEST(KrutlRounding, TheRoundingRules) {
    struct Case {
        double x;
        int n;
        // The two part on negative halves: dRound goes away from zero, qn_round upwards, so -2.5
        // becomes -3 and -2. A negative n rounds before the decimal point: -2 turns 1234.5678 into
        // 1200.
        double dRound, qnRound;
    } cases[] = {
        {2.5, 0, 3, 3},         {-2.5, 0, -3, -2},        {0.125, 2, 0.13, 0.13},
        {-0.125, 2, -0.13, -0.12}, {1234.5678, -2, 1200, 1200}, {-0.4, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(KRUTL_dRound(c.x, c.n), c.dRound, 1e-12) << c.x << " at " << c.n;
        EXPECT_NEAR(qn_round(c.x, c.n), c.qnRound, 1e-12) << c.x << " at " << c.n;
    }
    EXPECT_EQ(qn_round(3e9, 0), 3e9);  // beyond the 32-bit range: no wrapped integer
    EXPECT_EQ(qn_round(-3e9 - 0.7, 0), -3e9 - 1);

    // iRound goes to the next multiple away from zero, not the nearest one: 7 in fives is 10 and
    // -7 is -10. A multiple stays as it is, and a step of 0 returns the value.
    EXPECT_EQ(iRound(7, 5), 10);
    EXPECT_EQ(iRound(-7, 5), -10);
    EXPECT_EQ(iRound(10, 5), 10);
    EXPECT_EQ(iRound(0, 10), 0);
    EXPECT_EQ(iRound(7, 0), 7);

    struct Stap {
        double value, step;
        // Mode -1 takes the step below, 0 the nearest and 1 the step above, so -2.4 in halves
        // gives -2.5 going down and -2.0 going up. Another mode, such as 7, returns the value
        // unrounded.
        int mode;
        double expected;
    } stappen[] = {
        {2.9999999999999996, 1, -1, 3}, {2.4, 0.5, 1, 2.5}, {2.4, 0.5, -1, 2.0}, {2.74, 0.5, 0, 2.5},
        {2.75, 0.5, 0, 3.0},            {-2.4, 0.5, 1, -2.0}, {-2.4, 0.5, -1, -2.5}, {2.4, 0.5, 7, 2.4},
        {5e-11, 0.5, 1, 5e-11},         {2.4, 1e-11, 1, 2.4},
    };
    // The first case is the double just under 3: a plain floor would give 2, so a small tolerance
    // is needed. In the last two, a value or a step near zero returns the value as it came.
    for (const Stap& s : stappen)
        EXPECT_DOUBLE_EQ(KRUTL_dRoundToStep(s.value, s.step, s.mode), s.expected) << s.value << " mode " << s.mode;

    EXPECT_TRUE(IsIntegerGetal(2.0000001, 1e-6));
    EXPECT_FALSE(IsIntegerGetal(2.1, 1e-6));
    EXPECT_FALSE(IsIntegerGetal(2.000001, 1e-6));  // strictly smaller
    EXPECT_TRUE(IsDeelbaar(12, 4));
    EXPECT_FALSE(IsDeelbaar(12, 5));
    EXPECT_FALSE(IsDeelbaar(12, 0));
    EXPECT_TRUE(QnIsDigit('7'));
    // The argument is tested at full width: cut to a byte, '7' + 256 would be '7' again and -200
    // would be 56, the code of '8'.
    EXPECT_FALSE(QnIsDigit('7' + 256));
    EXPECT_FALSE(QnIsDigit(-200));
}

TEST(KrutlRounding, Remainder) {
    // The quotient is cut off towards zero, so the remainder takes the sign of the first argument:
    // -7.5 is -3 * 2 - 1.5.
    EXPECT_DOUBLE_EQ(qn_remainder(7.5, 2), 1.5);
    EXPECT_DOUBLE_EQ(qn_remainder(-7.5, 2), -1.5);
    EXPECT_DOUBLE_EQ(qn_remainder(1e12 + 3, 2), 1.0);  // quotient beyond 32 bits
}

TEST(KrutlTolerance, RelativeAndAbsoluteTests) {
    struct Case {
        double a, b, rel;
        BOOL equal;
    } cases[] = {
        {100, 100.05, 1e-3, 1}, {100, 100.2, 1e-3, 0}, {1e-12, 0, 1e-5, 1},  // both tiny
        {0, 0, 0, 1},           {1e-6, 2e-6, 1e-3, 0}, {-5, 5, 2, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KRUTL_dTestEqualRel(c.a, c.b, c.rel), c.equal) << c.a << " " << c.b;
        EXPECT_EQ(KRUTL_fTestEqualRel(float(c.a), float(c.b), float(c.rel)), c.equal) << c.a << " " << c.b;
    }
    EXPECT_TRUE(KRUTL_TestEqualRelAbs(1, 1.4, 0, 0.5));
    EXPECT_TRUE(KRUTL_TestEqualRelAbs(100, 101, 0.01, 0));
    // Passing either tolerance is enough, but they are not added: the difference 2 exceeds both
    // 0.01 * 102 and 1, though not their sum.
    EXPECT_FALSE(KRUTL_TestEqualRelAbs(100, 102, 0.01, 1));
    EXPECT_EQ(KRUTL_dSafeDivide(1, 1e-16, 999, 1e-15), 999.0);
    EXPECT_EQ(KRUTL_dSafeDivide(1, 4, 999, 1e-15), 0.25);
    EXPECT_EQ(KRUTL_fSafeDivide(1.0f, 0.0f, 999.0f, 1e-15f), 999.0f);
}

TEST(KrutlStatistics, PopulationAndSample) {
    const double v[] = {2, 4, 4, 4, 5, 5, 7, 9};
    double sum, mean, var, sd, cv;
    // Mode 1 divides the squared deviations, 32 in total, by n = 8; mode 2 divides by n - 1 = 7.
    // The coefficient of variation is in percent: 100 * 2 / 5.
    KRUTL_BepaalStdAfwEnVarCoeff(v, 8, 1, &sum, &mean, &var, &sd, &cv);
    EXPECT_EQ(sum, 40.0);
    EXPECT_EQ(mean, 5.0);
    EXPECT_EQ(var, 4.0);
    EXPECT_EQ(sd, 2.0);
    EXPECT_DOUBLE_EQ(cv, 40.0);
    KRUTL_BepaalStdAfwEnVarCoeff(v, 8, 2, &sum, &mean, &var, &sd, &cv);
    EXPECT_DOUBLE_EQ(var, 32.0 / 7.0);
    KRUTL_BepaalStdAfwEnVarCoeff(v, 1, 2, &sum, &mean, &var, &sd, &cv);
    EXPECT_EQ(mean, 2.0);
    EXPECT_EQ(var, 0.0);
    KRUTL_BepaalStdAfwEnVarCoeff(v, 8, 3, &sum, &mean, &var, &sd, &cv);
    EXPECT_EQ(sum, 40.0);
    EXPECT_EQ(mean, 5.0);
    EXPECT_EQ(var + sd + cv, 0.0);
    KRUTL_BepaalStdAfwEnVarCoeff(v, 0, 1, &sum, &mean, &var, &sd, &cv);
    EXPECT_EQ(sum + mean + var + sd + cv, 0.0);
}

TEST(KrutlFit, LeastSquaresPolynomial) {
    const double x[] = {0, 30, 60, 90, 120};
    const double y[] = {0, 530, 777, 920, 987};
    double c[6] = {};
    ASSERT_EQ(KRUTL_BepaalPolynoomCoeff(x, y, 5, 4, c), 1);
    const double expected[] = {0, 25.63056, -0.3335648, 0.002503086, -7.7674897e-6};
    // The expected value is zero here, so the relative tolerance of the loop would allow no error;
    // hence an absolute one and a loop from 1.
    EXPECT_NEAR(c[0], 0.0, 1e-6);
    for (int i = 1; i < 5; ++i) EXPECT_NEAR(c[i], expected[i], std::fabs(expected[i]) * 1e-6) << "power " << i;

    const double lx[] = {1, 2, 3, 4};
    const double ly[] = {3, 5, 7, 9};  // y = 2x + 1
    ASSERT_EQ(KRUTL_BepaalPolynoomCoeff(lx, ly, 4, 1, c), 1);
    EXPECT_NEAR(c[0], 1.0, 1e-12);
    EXPECT_NEAR(c[1], 2.0, 1e-12);

    const double many[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(KRUTL_BepaalPolynoomCoeff(many, many, 8, 6, c), 0);  // degree above 5
    EXPECT_EQ(KRUTL_BepaalPolynoomCoeff(lx, ly, 4, 4, c), 0);      // degree equal to the count
    const double same[] = {2, 2, 2};
    EXPECT_EQ(KRUTL_BepaalPolynoomCoeff(same, ly, 3, 1, c), 0);    // singular: a zero pivot
}

TEST(KrutlFit, ParabolaThroughThreePoints) {
    float a, b, c;
    EXPECT_TRUE(KRUTL_fParabool3Punten(0, 1, 2, 1, 2, 5, &a, &b, &c));  // y = x^2 + 1
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_NEAR(b, 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(c, 1.0f);
    EXPECT_TRUE(KRUTL_fParabool3Punten(-2, 1, 4, 7, 1, -5, &a, &b, &c));  // a straight line
    EXPECT_NEAR(a, 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(b, -2.0f);
    EXPECT_FLOAT_EQ(c, 3.0f);
    EXPECT_FALSE(KRUTL_fParabool3Punten(1, 1, 2, 0, 1, 2, &a, &b, &c));  // coinciding abscissae
    // The outputs are cleared on failure: left over from the straight line, 0, -2 and 3 would add
    // up to 1.
    EXPECT_EQ(a + b + c, 0.0f);
}

TEST(KrutlMatrix, ProductAndTranspose) {
    const double A[] = {1, 2, 3, 4, 5, 6};     // 2 x 3
    const double B[] = {7, 8, 9, 10, 11, 12};  // 3 x 2
    double R[4];
    // The right-hand factor comes before the left-hand one: R = A * B, followed by the columns of
    // B, the rows of A and the shared size. R[0] is 1 * 7 + 2 * 9 + 3 * 11 = 58.
    KRUTL_MatrixProduct(R, B, A, 2, 2, 3);
    EXPECT_EQ(R[0], 58.0);
    EXPECT_EQ(R[1], 64.0);
    EXPECT_EQ(R[2], 139.0);
    EXPECT_EQ(R[3], 154.0);
    const double v[] = {1, 0, 2};                     // a row vector
    const double M[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};  // 3 x 3
    double rv[3];
    KRUTL_MatrixProduct(rv, M, v, 3, 1, 3);
    EXPECT_EQ(rv[0], 15.0);
    EXPECT_EQ(rv[1], 18.0);
    EXPECT_EQ(rv[2], 21.0);
    double T[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    KRUTL_MatrixTranspose(T, 3);
    const double expected[] = {1, 4, 7, 2, 5, 8, 3, 6, 9};
    EXPECT_EQ(0, std::memcmp(T, expected, sizeof T));
}

class KrutlShell : public krtest::Test {
protected:
    void TearDown() override {
        // The switch outlives a test, so it is put off here, or later tests would write debug
        // output.
        DebugPrint_SetSwitch(0);
        krtest::Test::TearDown();
    }
};

TEST_F(KrutlShell, VersionsSignOnAndYear) {
    EXPECT_FLOAT_EQ(Rel_Info_UTL(), 2.02f);
    EXPECT_EQ(KRUTL_MSVS_CheckVersie(), 17);
    DebugPrint_SetSwitch(1);
    Init_of_Exit_KRUTL("KRCON", 1);
    EXPECT_EQ(win32::DebugOutput(), "KRAPP_Init_of_Exit signing ON  : KRCON KRUTL\n");
    struct tm t = {};
    t.tm_year = 124;
    KRUTL_CorrigeerJaar(&t);
    EXPECT_EQ(t.tm_year, 2024);
    // A second call changes nothing: 124 counts from 1900 and becomes 2024, and a full year is
    // left alone.
    KRUTL_CorrigeerJaar(&t);
    EXPECT_EQ(t.tm_year, 2024);
}

}  // namespace
