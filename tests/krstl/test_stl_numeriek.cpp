// Numeric routines of the steel library.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>

#include "StlNumeriek.h"

namespace {

TEST(StlNumeriek, NegativeZeroAndSums) {
    float v = -1e-11f;
    EXPECT_EQ(KRUTL_fZetMinNulOpNul(&v), &v);
    EXPECT_EQ(v, 0.0f);
    // -0.0f compares equal to 0.0f, so only the sign bit shows that the minus sign is gone.
    EXPECT_FALSE(std::signbit(v));
    v = -0.0f;
    KRUTL_fZetMinNulOpNul(&v);
    EXPECT_FALSE(std::signbit(v));
    // The limit lies between 1e-11 and 1e-9 in size, and it works on negative values only: the
    // positive 1e-12 below stays as it is.
    v = -1e-9f;
    KRUTL_fZetMinNulOpNul(&v);
    EXPECT_EQ(v, -1e-9f);
    v = 1e-12f;
    KRUTL_fZetMinNulOpNul(&v);
    EXPECT_EQ(v, 1e-12f);

    const double d[] = {1, 2, 3, 4, 5, 6, 7};
    EXPECT_EQ(KRUTL_dSomArray(d, 7), 28.0);
    EXPECT_EQ(KRUTL_dSomArray(d, 3), 6.0);
    EXPECT_EQ(KRUTL_dSomArray(d, 0), 0.0);
}

TEST(StlNumeriek, MinimumAndDuplicates) {
    const float a[] = {3, 1, 1, 2};
    // Of equal minima the first index is returned. It counts from the pointer passed in, hence 0
    // for the part starting at a + 1.
    EXPECT_EQ(KRUTL_fIndexMinimum(a, 4), 1);
    EXPECT_EQ(KRUTL_fIndexMinimum(a + 1, 1), 0);

    float b[] = {1.0f, 1.05f, 2.0f, 1.02f};
    int n = 4;
    // 1.05 and 1.02 lie within 0.1 of the first value and drop out; 2.0 moves forward to index 1.
    // The new count is both returned and stored in n.
    EXPECT_EQ(KRUTL_fVerwijderDubbeleWaarden(b, 0.1f, &n), 2);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(b[0], 1.0f);
    EXPECT_EQ(b[1], 2.0f);
    float c[] = {1.0f, 1.05f, 2.0f, 1.02f};
    n = 4;
    // With tolerance 0.03 the value 1.05 stays, being 0.05 away from 1.0, while 1.02 still goes.
    EXPECT_EQ(KRUTL_fVerwijderDubbeleWaarden(c, 0.03f, &n), 3);
    EXPECT_EQ(c[1], 1.05f);
    EXPECT_EQ(c[2], 2.0f);

    float s[] = {1, 5, 3, 5};
    std::qsort(s, 4, sizeof(float), KRUTL_fVergelijkAflopend);
    EXPECT_EQ(s[0], 5.0f);
    EXPECT_EQ(s[3], 1.0f);

    CArray<int32_t, int32_t> ints;
    for (int32_t x : {4, 7, 4, INT32_MIN, 7, 9, 4}) ints.Add(x);
    KRUTL_iVerwijderDubbeleWaarden(ints);
    ASSERT_EQ(ints.GetSize(), 3);  // a genuine smallest integer goes with the marks
    EXPECT_EQ(ints[0], 4);
    EXPECT_EQ(ints[1], 7);
    EXPECT_EQ(ints[2], 9);
}

TEST(StlNumeriek, ParabolaCrossingsOfALevel) {
    double xa = 0, xb = 0;
    // The points lie on y = 2x - x^2, which equals 0.75 at x = 0.5 and x = 1.5. The larger root
    // comes first, in xa.
    EXPECT_EQ(KRUTL_dParaboolSnijpunten(0, 0, 1, 1, 2, 0, 0.75, &xa, &xb), 2);
    EXPECT_DOUBLE_EQ(xa, 1.5);
    EXPECT_DOUBLE_EQ(xb, 0.5);
    EXPECT_EQ(KRUTL_dParaboolSnijpunten(0, 0, 1, 1, 2, 0, 1.0, &xa, &xb), 1);  // the top touches
    EXPECT_DOUBLE_EQ(xa, 1.0);
    EXPECT_EQ(KRUTL_dParaboolSnijpunten(0, 0, 1, 1, 2, 0, 2.0, &xa, &xb), 0);  // never reached
    EXPECT_EQ(KRUTL_dParaboolSnijpunten(0, 1, 1, 3, 2, 5, 4.0, &xa, &xb), 1);  // collinear: one crossing
    EXPECT_DOUBLE_EQ(xa, 1.5);
    EXPECT_DOUBLE_EQ(xb, 1.5);
    EXPECT_EQ(KRUTL_dParaboolSnijpunten(0, 2, 1, 2, 2, 2, 2.0, &xa, &xb), 0);  // level line
    EXPECT_EQ(KRUTL_dParaboolSnijpunten(1, 0, 1, 1, 2, 0, 0.5, &xa, &xb), 0);  // coinciding abscissae
}

TEST(StlNumeriek, ExtremeOfAParabolaInsideAPart) {
    float x = 0;
    EXPECT_EQ(KRUTL_fPlaatsExtremumParabool(4, 0, 4, 0, &x), 1);
    EXPECT_FLOAT_EQ(x, 2.0f);
    EXPECT_EQ(KRUTL_fPlaatsExtremumParabool(4, 1, 2, 3, &x), 0);  // extreme between the end values
    // -1e38 marks that there is no extreme inside the part, so the return value must be tested
    // before x is used.
    EXPECT_EQ(x, -1e38f);
    EXPECT_EQ(KRUTL_fPlaatsExtremumParabool(6, 0, 9, 5, &x), 1);
    // With the 9 halfway, at 3, the top lies at 3 + 3 x 5 / 26 = 3.58; the test only asks that it
    // falls inside the part.
    EXPECT_GT(x, 0.0f);
    EXPECT_LT(x, 6.0f);
}

}  // namespace
