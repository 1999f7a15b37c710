// What the section figure asks of the profile library: the compression layer on top of a floor
// element's shape, the outline of a parametric concrete shape and the file of a stored picture.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>

#include "plat_krlib.h"
#include "plat_krprf_figuur.h"
#include "prf_test.h"

namespace {

TEST(ProfielFiguur, CompressionLayerSpansTheShapeOnItsTop) {
    // A shape 1200 wide with its top at z = 0 and 200 deep, as the library gives floor elements.
    STR_PRF_VPROFIELVORM v{};
    v.pPunten = static_cast<STR_PRF_VPUNT*>(KRLIB_calloc("STR_PRF_VPUNT", 4, sizeof(STR_PRF_VPUNT), __FILE__, __LINE__));
    const STR_PRF_VPUNT r[4] = {{1, -600, -200, 0}, {0, 600, -200, 0}, {0, 600, 0, 0}, {0, -600, 0, 0}};
    for (int i = 0; i < 4; ++i) v.pPunten[i] = r[i];
    v.nPunten = 4;
    v.nContouren = 1;
    ASSERT_EQ(KRPRF_AddVormDruklaag(&v, 200.0, 50.0), 1);
    ASSERT_EQ(v.nPunten, 8);
    EXPECT_EQ(v.nContouren, 2);
    EXPECT_EQ(v.pPunten[4].iSoort, 1);  // a new outer part
    EXPECT_DOUBLE_EQ(v.pPunten[4].y, -600.0);
    EXPECT_DOUBLE_EQ(v.pPunten[4].z, 0.0);
    EXPECT_DOUBLE_EQ(v.pPunten[6].y, 600.0);
    EXPECT_DOUBLE_EQ(v.pPunten[6].z, 50.0);
    EXPECT_EQ(KRPRF_AddVormDruklaag(&v, 200.0, 0.0), 0);
    EXPECT_EQ(v.nPunten, 8);
    KRPRF_FreeVProfielVorm(&v);
    STR_F_DSNO p{};
    KRPRF_Copy_DSN_from_Point(&p, 1.5f, -2.0f, 0, 1);
    EXPECT_FLOAT_EQ(p.x, 1.5f);
    EXPECT_FLOAT_EQ(p.y, -2.0f);
    EXPECT_EQ(p.w2, 1);
}

class ProfielFiguurLib : public prftest::Test {};

// Shape 0, 300 wide and 500 high: the rectangle about its centre, clockwise from the top left.
TEST_F(ProfielFiguurLib, ConcreteRectangleIsCentredOnItsMidHeight) {
    STR_F_DSNO p[8]{};
    ASSERT_EQ(KRPRF_GenBetonDrs(nullptr, 0, 0.5f, 0.3f, 0, 0, 0, 0, p, 8), 4);
    const float verwacht[4][2] = {{-0.15f, 0.25f}, {0.15f, 0.25f}, {0.15f, -0.25f}, {-0.15f, -0.25f}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(p[i].x, verwacht[i][0], 1e-6) << i;
        EXPECT_NEAR(p[i].y, verwacht[i][1], 1e-6) << i;
        EXPECT_EQ(p[i].w1, 0);
        EXPECT_EQ(p[i].w2, 1);
    }
    EXPECT_EQ(KRPRF_GenBetonDrs(nullptr, 0, 0.5f, 0.3f, 0, 0, 0, 0, p, 3), 0);  // does not fit
    EXPECT_EQ(KRPRF_GenBetonDrs(nullptr, 27, 0.5f, 0.3f, 0, 0, 0, 0, p, 8), 0);  // no parametric shape
    EXPECT_EQ(KRPRF_GenBetonDrs(nullptr, 0, 0.0f, 0.3f, 0, 0, 0, 0, p, 8), 0);   // no height
}

// Shape 1 has the corner notch B1 x H1 at the top right; shape 2 is its mirror image (notch top
// left), its points run the other way so that it stays clockwise. B1 = 100, H1 = 200.
TEST_F(ProfielFiguurLib, NotchedShapeAndItsMirror) {
    STR_F_DSNO p[8]{};
    ASSERT_EQ(KRPRF_GenBetonDrs(nullptr, 1, 0.5f, 0.3f, 0.1f, 0.2f, 0, 0, p, 8), 6);
    const float een[6][2] = {{-0.15f, 0.25f}, {0.05f, 0.25f}, {0.05f, 0.05f}, {0.15f, 0.05f}, {0.15f, -0.25f}, {-0.15f, -0.25f}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(p[i].x, een[i][0], 1e-6) << i;
        EXPECT_NEAR(p[i].y, een[i][1], 1e-6) << i;
    }
    ASSERT_EQ(KRPRF_GenBetonDrs(nullptr, 2, 0.5f, 0.3f, 0.1f, 0.2f, 0, 0, p, 8), 6);
    const float twee[6][2] = {{0.15f, -0.25f}, {-0.15f, -0.25f}, {-0.15f, 0.05f}, {-0.05f, 0.05f}, {-0.05f, 0.25f}, {0.15f, 0.25f}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(p[i].x, twee[i][0], 1e-6) << i;
        EXPECT_NEAR(p[i].y, twee[i][1], 1e-6) << i;
    }
    // A notch as wide as the section leaves no shape.
    EXPECT_EQ(KRPRF_GenBetonDrs(nullptr, 1, 0.5f, 0.3f, 0.3f, 0.2f, 0, 0, p, 8), 0);
}

// A circle of 100 mm: arcs of 50 mm would give 6 points, the least is 25; it starts at the right,
// runs down first and ends where it began.
TEST_F(ProfielFiguurLib, CircleHasAtLeastTwentyFivePoints) {
    STR_F_DSNO p[200]{};
    ASSERT_EQ(KRPRF_GenBetonDrs(nullptr, 26, 0.1f, 0.1f, 0, 0, 0, 0, p, 200), 25);
    EXPECT_NEAR(p[0].x, 0.05f, 1e-6);
    EXPECT_NEAR(p[0].y, 0.0f, 1e-6);
    EXPECT_NEAR(p[6].x, 0.0f, 1e-6);  // a quarter of 24 steps on: the bottom
    EXPECT_NEAR(p[6].y, -0.05f, 1e-6);
    EXPECT_NEAR(p[24].x, 0.05f, 1e-6);
    EXPECT_NEAR(p[24].y, 0.0f, 1e-6);
    // 2 m: trunc(1000 * 2 pi / 50) = 125 arcs, 4 trunc(123 / 4) + 5 = 125 points.
    EXPECT_EQ(KRPRF_GenBetonDrs(nullptr, 26, 2.0f, 2.0f, 0, 0, 0, 0, p, 200), 125);
}

TEST_F(ProfielFiguurLib, PictureFileOfAKind) {
    char pad[260];
    const std::string data = (std::filesystem::path(krlib::ResourceRoot()) / "data" / "krprf").string() + "/bitmaps/";
    ASSERT_EQ(KRPRF_GetBitmapFileName(nullptr, "HEA200", 6, pad, sizeof pad), 1);
    EXPECT_EQ(std::string(pad), data + "HEA.bmp");
    ASSERT_EQ(KRPRF_GetBitmapFileName(nullptr, "AZ18", 101, pad, sizeof pad), 1);
    EXPECT_EQ(std::string(pad), data + "OMEGA.bmp");  // the picture prefix of the sheet-pile series
    // In an automatic test run with a tests folder the pictures lie there.
    krlib::QuarnTestParsRecord test{};
    std::strcpy(test.szTestsDir, "/tmp/proeven");
    ASSERT_EQ(KRPRF_GetBitmapFileName(&test, "HEA200", 6, pad, sizeof pad), 1);
    EXPECT_EQ(std::string(pad), data + "HEA.bmp");  // not automatic
    test.bAuto = 1;
    ASSERT_EQ(KRPRF_GetBitmapFileName(&test, "HEA200", 6, pad, sizeof pad), 1);
    EXPECT_STREQ(pad, "/tmp/proeven/bitmaps/HEA.bmp");
    // No kind, a kind without a name prefix (16) or no room: no path.
    EXPECT_EQ(KRPRF_GetBitmapFileName(&test, "", 0, pad, sizeof pad), 0);
    EXPECT_STREQ(pad, "");
    EXPECT_EQ(KRPRF_GetBitmapFileName(&test, "", 16, pad, sizeof pad), 0);
    EXPECT_EQ(KRPRF_GetBitmapFileName(&test, "HEA200", 6, pad, 20), 0);
    EXPECT_STREQ(pad, "");
}

}  // namespace
