// Parametric sections: the overlap test, the section values of the 26 shapes against the contour
// of the same shape, hand values of the rectangle, the hollow box and the I shape, and the
// torsion splits.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "Parametrisch.h"
#include "contour.h"
#include "krtest.h"

namespace {

PROFGEG Rechthoek(float h, float b) {
    PROFGEG p;
    std::memset(&p, 0, sizeof p);
    p.h = h;
    p.b = b;
    return p;
}

PROFGEG Bereken(int16_t vorm, float h, float b, float B1 = 0, float H1 = 0, float B2 = 0, float H2 = 0) {
    PROFGEG p = Rechthoek(h, b);
    Parametrisch_Eigenschappen(&p, vorm, B1, H1, B2, H2);
    return p;
}

double Rel(double actual, double expected) { return std::fabs(actual - expected) / std::fabs(expected); }

// R(x, y) of the torsion constant written out: t^3 s (0.333333 - 0.21 (t/s)(1 - t^2/(12 s^2))).
double Rhand(double x, double y) {
    const double t = std::min(std::fabs(x), std::fabs(y)), s = std::max(std::fabs(x), std::fabs(y));
    return t * t * t * s * (0.333333 - 0.21 * (t / s) * (1 - t * t / (12 * s * s)));
}

TEST(ParametricTorsion, RectangleTerm) {
    // Square of side t: t^4 (0.333333 - 0.21 (1 - 1/12)).
    for (float t : {1.0f, 0.3f, 250.0f})
        EXPECT_NEAR(Rechthoek_It(t, t), std::pow(t, 4) * (0.333333 - 0.21 * (1 - 1.0 / 12)), std::pow(t, 4) * 1e-6) << t;
    EXPECT_FLOAT_EQ(Rechthoek_It(0.3f, 0.5f), static_cast<float>(Rhand(0.3, 0.5)));
    EXPECT_EQ(Rechthoek_It(0.3f, -0.5f), Rechthoek_It(0.5f, 0.3f));  // order and signs do not matter
    EXPECT_EQ(Rechthoek_It(-0.5f, 0.3f), Rechthoek_It(0.3f, 0.5f));
    EXPECT_EQ(Rechthoek_It(5e-11f, 1.0f), 0.0f);
    EXPECT_EQ(Rechthoek_It(0.0f, 0.0f), 0.0f);
    // Junction term 0.025 m^3 |d| with m = |c|, at most 1.5 |d|.
    EXPECT_FLOAT_EQ(Aansluiting_It(2.0f, 4.0f), 0.025f * 8 * 4);
    EXPECT_FLOAT_EQ(Aansluiting_It(-10.0f, 2.0f), 0.025f * 27 * 2);
    int flags = 2;
    EXPECT_EQ(Bits_Of(&flags, 8), 10);
    EXPECT_EQ(flags, 10);
}

TEST(ParametricSection, HandValuesOfRectangleBoxAndIShape) {
    const PROFGEG r = Bereken(0, 0.5f, 0.3f);
    EXPECT_FLOAT_EQ(r.a, 0.15f);
    EXPECT_FLOAT_EQ(r.excy, 0.25f);
    EXPECT_FLOAT_EQ(r.excz, 0.15f);
    EXPECT_NEAR(r.Iy, 0.3 * 0.125 / 12, 1e-9);
    EXPECT_NEAR(r.Iz, 0.5 * 0.027 / 12, 1e-9);
    EXPECT_NEAR(r.It, 0.0028500255, 1e-9);
    EXPECT_FLOAT_EQ(r.a_gemiddeld, r.a);

    // Hollow box 300 x 500, walls 20 left and right, 30 top and bottom: the closed-box value of
    // Bredt 4 Am^2 / sum(s/t) on the centre line 280 x 470 exceeds both rectangle sums.
    const PROFGEG k = Bereken(15, 0.5f, 0.3f, 0.02f, 0.03f, 0.02f, 0.03f);
    EXPECT_LT(Rel(k.a, 0.15 - 0.26 * 0.44), 1e-6);
    EXPECT_LT(Rel(k.excy, 0.25), 1e-6);
    EXPECT_LT(Rel(k.Iy, (0.3 * 0.125 - 0.26 * std::pow(0.44, 3)) / 12), 1e-5);
    EXPECT_LT(Rel(k.Iz, (0.5 * 0.027 - 0.44 * std::pow(0.26, 3)) / 12), 1e-5);
    const double am = 0.28 * 0.47;
    EXPECT_LT(Rel(k.It, 4 * am * am / (2 * 0.28 / 0.03 + 2 * 0.47 / 0.02)), 1e-5);

    // Symmetric I: flanges 300 x 20, web 20 x 460 (outstands B1 = B2 = 140).
    const PROFGEG i = Bereken(25, 0.5f, 0.3f, 0.14f, 0.02f, 0.14f, 0.02f);
    EXPECT_LT(Rel(i.a, 2 * 0.3 * 0.02 + 0.46 * 0.02), 1e-5);
    EXPECT_LT(Rel(i.excy, 0.25), 1e-6);
    EXPECT_LT(Rel(i.excz, 0.15), 1e-6);
    EXPECT_LT(Rel(i.Iy, (0.3 * 0.125 - 0.28 * std::pow(0.46, 3)) / 12), 1e-5);
    EXPECT_LT(Rel(i.Iz, 2 * 0.02 * 0.027 / 12 + 0.46 * 8e-6 / 12), 1e-4);
    // The larger split: both flanges whole and the web between them.
    const double It = 2 * Rhand(0.02, 0.3) + Rhand(0.46, 0.02);
    EXPECT_GT(It, 4 * Rhand(0.02, 0.14) + Rhand(0.5, 0.02));
    EXPECT_LT(Rel(i.It, It), 1e-5);
}

// The section values of every shape agree with the contour that the contour services build for
// the same shape and dimensions (mm; the contour's top at 0, centred across).
TEST(ParametricSection, AgreesWithTheContourOfEveryShape) {
    struct Vorm {
        int16_t code;
        double B1, H1, B2, H2;
    } vormen[] = {
        {0, 0, 0, 0, 0},        {1, 100, 150, 0, 0},    {2, 100, 150, 0, 0},    {3, 100, 150, 0, 0},
        {4, 100, 150, 0, 0},    {5, 80, 120, 60, 100},  {6, 80, 120, 60, 100},  {7, 100, 150, 80, 120},
        {8, 100, 150, 80, 120}, {9, 60, 100, 50, 80},   {10, 80, 100, 60, 120}, {11, 100, 150, 0, 0},
        {12, 100, 150, 0, 0},   {13, 100, 150, 0, 0},   {14, 100, 150, 0, 0},   {15, 20, 30, 25, 35},
        {16, 80, 120, 60, 100}, {17, 100, 120, 80, 100}, {18, 100, 150, 80, 120}, {19, 100, 150, 80, 120},
        {18, 180, 150, 160, 120}, {20, 60, 80, 50, 70}, {21, 60, 80, 50, 70},   {22, 60, 100, 40, 0},
        {23, 60, 100, 40, 0},   {24, 40, 100, 30, 0},   {25, 120, 30, 100, 40}, {25, 100, 30, 120, 40},
        {26, 0, 0, 0, 0},
    };
    const double h = 500, b = 300;
    for (const Vorm& v : vormen) {
        SCOPED_TRACE(v.code);
        PROFGEG p = Rechthoek(static_cast<float>(h), static_cast<float>(b));
        ASSERT_EQ(Parametrisch_OpeningTest(&p, v.code, v.B1, v.H1, v.B2, v.H2), 0);
        Parametrisch_Eigenschappen(&p, v.code, v.B1, v.H1, v.B2, v.H2);

        Contour* pts = nullptr;
        int n = 0;
        ASSERT_EQ(KRUTL_CreateContour(v.code, h, b, v.H1, v.B1, v.H2, v.B2, 0, 0, 0, nullptr, nullptr, &pts, &n), 1);
        Opperv s{};
        KRUTL_InitContourDoorsnede(&s, pts, n, 0, 1, 1, -1, "test");
        double r[21] = {};
        ASSERT_EQ(Contour_SectionProperties(&s, 1, 1, &r[0], &r[1], &r[2], &r[3], &r[4], &r[5], &r[6], &r[7], &r[8],
                                            &r[9], &r[10], &r[11], &r[12], &r[13], &r[14], &r[15], &r[16], &r[17],
                                            &r[18], &r[19], &r[20]),
                  CONTOUR_SP_OK);
        KRUTL_FreeOppervContouren(&s, 1, __FILE__, __LINE__);
        // The circle's contour is a polygon of 32 sides about its centre: its area is 0.6 % short.
        const bool cirkel = v.code == 26;
        const double tolA = cirkel ? 0.008 : 1e-5, tolI = cirkel ? 0.016 : 2e-5;
        const double dz = cirkel ? h / 2 : h, dy = cirkel ? h / 2 : b / 2;
        EXPECT_LT(Rel(p.a, r[0]), tolA) << "area";
        EXPECT_NEAR(p.excz, r[1] + dy, 1e-3 * b) << "centroid across";
        EXPECT_NEAR(p.excy, r[2] + dz, 1e-3 * h) << "centroid up";
        EXPECT_LT(Rel(p.Iy, r[3]), tolI) << "Iy";
        EXPECT_LT(Rel(p.Iz, r[4]), tolI) << "Iz";
        EXPECT_FLOAT_EQ(p.a_gemiddeld, p.a);
    }
}

TEST(ParametricSection, TorsionSplits) {
    // Shape 4 with a quarter notch: an L of 3/4 h b; It the larger of the two-rectangle splits.
    const PROFGEG l = Bereken(4, 0.4f, 0.2f, 0.1f, 0.2f);
    EXPECT_FLOAT_EQ(l.a, 0.75f * 0.08f);
    EXPECT_GT(l.excy, 0.2f);
    EXPECT_GT(l.excz, 0.1f);
    const double s1 = Rhand(0.4, 0.1) + Rhand(0.1, 0.2), s2 = Rhand(0.2, 0.2) + Rhand(0.2, 0.1);
    EXPECT_LT(Rel(l.It, std::max(s1, s2)), 1e-5);

    // Shape 26: a circle of diameter h whatever the openings, b set to h, It = 2 Iy.
    PROFGEG c = Rechthoek(0.4f, 0.1f);
    Parametrisch_Eigenschappen(&c, 26, 0.05f, 0.05f, 0.02f, 0.01f);
    EXPECT_FLOAT_EQ(c.b, 0.4f);
    EXPECT_LT(Rel(c.a, 3.14159265 * 0.04), 1e-6);
    EXPECT_LT(Rel(c.Iy, 3.14159265 * std::pow(0.4, 4) / 64), 1e-6);
    EXPECT_FLOAT_EQ(c.It, 2 * c.Iy);
    EXPECT_FLOAT_EQ(c.Wy, c.Iy / 0.2f);

    // Shapes 7 and 5 with h and b exchanged and each opening's width and height exchanged.
    const PROFGEG s7 = Bereken(7, 0.5f, 0.3f, 0.1f, 0.15f, 0.08f, 0.12f);
    const PROFGEG s5 = Bereken(5, 0.3f, 0.5f, 0.15f, 0.1f, 0.12f, 0.08f);
    EXPECT_FLOAT_EQ(s7.It, s5.It);

    // Shapes 18 and 19 with overlapping notch widths: the Z of three rectangles, no comparison.
    const PROFGEG z = Bereken(18, 0.5f, 0.3f, 0.18f, 0.15f, 0.16f, 0.12f);
    const double zet = Rhand(0.5 - 0.15 - 0.12, 0.18 + 0.16 - 0.3) + Rhand(0.5 - 0.15, 0.3 - 0.16) +
                       Rhand(0.5 - 0.12, 0.3 - 0.18);
    EXPECT_LT(Rel(z.It, zet), 1e-5);

    // Shapes 22 and 23 are mirror images: the parts cut on the right count their moments positive.
    const PROFGEG s22 = Bereken(22, 0.5f, 0.3f, 0.06f, 0.1f, 0.04f, 0);
    const PROFGEG s23 = Bereken(23, 0.5f, 0.3f, 0.06f, 0.1f, 0.04f, 0);
    EXPECT_FLOAT_EQ(s22.a, s23.a);
    EXPECT_NEAR(s22.Iy, s23.Iy, 1e-9);
    EXPECT_NEAR(s22.Iz, s23.Iz, 1e-9);
    EXPECT_FLOAT_EQ(s22.It, s23.It);
    EXPECT_NEAR(s22.excz + s23.excz, 0.3f, 1e-6);

    // A negative code: the full rectangle without torsion constant; code 0: R(b, h).
    const PROFGEG neg = Bereken(-5, 0.5f, 0.3f, 0.1f, 0.1f);
    EXPECT_FLOAT_EQ(neg.a, 0.15f);
    EXPECT_EQ(neg.It, 0.0f);
    EXPECT_FLOAT_EQ(neg.a_gemiddeld, 0.15f);
    EXPECT_FLOAT_EQ(Bereken(0, 0.5f, 0.3f).It, Rechthoek_It(0.3f, 0.5f));

    // Shape 15: the closed-box value wins whenever it exceeds both rectangle sums.
    const PROFGEG k = Bereken(15, 0.5f, 0.3f, 0.02f, 0.03f, 0.02f, 0.03f);
    EXPECT_FLOAT_EQ(k.It, KRPRF_ItKoker(0.3f, 0.5f, 0.02f, 0.03f));
}

TEST(ParametricSection, RemovingEverythingAndUnknownCodes) {
    PROFGEG p = Bereken(0, 0.5f, 0.3f);
    Parametrisch_TrekDeelAf(&p, p.a, 0.25f, p.Iy, 0.15f, p.Iz);
    EXPECT_EQ(p.a, 0.0f);
    EXPECT_EQ(p.excy, 0.0f);
    EXPECT_EQ(p.excz, 0.0f);
    EXPECT_EQ(p.Iy, 0.0f);
    EXPECT_EQ(p.Iz, 0.0f);

    // A code above 26 leaves the record untouched.
    PROFGEG q = Rechthoek(0.5f, 0.3f);
    q.a = 7.0f;
    q.It = 3.0f;
    const PROFGEG voor = q;
    Parametrisch_Eigenschappen(&q, 30, 0.1f, 0.1f, 0.1f, 0.1f);
    Parametrisch_Eigenschappen(&q, 27, 0.1f, 0.1f, 0.1f, 0.1f);
    EXPECT_EQ(std::memcmp(&q, &voor, sizeof q), 0);
}

TEST(ParametricSection, OverlapTest) {
    // Binary fractions, so that sums such as B1 + B2 = b are exact.
    const PROFGEG p = Rechthoek(0.5f, 0.25f);
    struct Geval {
        int16_t code;
        float B1, H1, B2, H2;
        int bits;
    } gevallen[] = {
        {30, 0, 0, 0, 0, 99},
        {-2, 0, 0, 0, 0, 99},
        {-999, 1, 1, 1, 1, 0},
        {-1, 1, 1, 1, 1, 0},
        {0, 1, 1, 1, 1, 0},
        {26, 1, 1, 1, 1, 0},
        {29, 1, 1, 1, 1, 0},
        {97, 1, 1, 1, 1, 0},
        {1, 0.25f, 0.125f, 0, 0, 1},  // as wide as the section
        {4, 0.125f, 0.5f, 0, 0, 2},
        {13, 0.25f, 0.5f, 0, 0, 3},
        {5, 0.125f, 0.125f, 0.125f, 0.125f, 5},
        {6, 0.0625f, 0.5f, 0.0625f, 0.75f, 10},
        {16, 0.0625f, 0.125f, 0.0625f, 0.125f, 0},
        {7, 0.0625f, 0.25f, 0.0625f, 0.25f, 10},
        {8, 0.25f, 0.125f, 0.25f, 0.125f, 5},
        {9, 0.125f, 0.125f, 0.0625f, 0.125f, 1},
        {9, 0.0625f, 0.125f, 0.125f, 0.125f, 4},
        {10, 0.0625f, 0.25f, 0.0625f, 0.125f, 2},
        {10, 0.0625f, 0.125f, 0.0625f, 0.25f, 8},
        {10, 0.125f, 0.125f, 0.125f, 0.125f, 5},
        {15, 0.125f, 0.25f, 0.125f, 0.25f, 15},
        {18, 0.0625f, 0.5f, 0.0625f, 0.125f, 2},
        {18, 0.125f, 0.25f, 0.125f, 0.25f, 10},
        {18, 0.25f, 0.125f, 0.0625f, 0.125f, 1},
        {19, 0.125f, 0.125f, 0.0625f, 0.125f, 0},
        {20, 0.125f, 0.5f, 0.0625f, 0.125f, 0},  // a chamfer may run over the whole height
        {20, 0.25f, 0.125f, 0.0625f, 0.125f, 5},
        {21, 0.0625f, 0.5625f, 0.0625f, 0.125f, 2},
        {22, 0.0625f, 0.5f, 0.0625f, 0, 2},
        {24, 0.0625f, 0.125f, 0.0625f, 0, 0},
        {24, 0.0625f, 0.125f, 0.125f, 0, 5},
        {25, 0.125f, 0.125f, 0.0625f, 0.125f, 1},
        {25, 0.0625f, 0.25f, 0.125f, 0.25f, 14},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(Parametrisch_OpeningTest(&p, g.code, g.B1, g.H1, g.B2, g.H2), g.bits)
            << g.code << " " << g.B1 << " " << g.H1 << " " << g.B2 << " " << g.H2;
}

}  // namespace
