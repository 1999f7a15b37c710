// Standard section shapes, their transformations and the release of surfaces.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "contour.h"
#include "krtest.h"

namespace {

class ContourShapes : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        liveAtStart_ = krlib::LiveBlockCount();
    }
    void TearDown() override {
        Release();
        EXPECT_EQ(krlib::LiveBlockCount(), liveAtStart_) << krlib::LeakReport();
        krtest::Test::TearDown();
    }
    int Create(short shape, double a, double b, double c = 0, double d = 0, double e = 0, double f = 0, double dy = 0,
               double dz = 0, double angle = 0) {
        Release();
        return KRUTL_CreateContour(shape, a, b, c, d, e, f, dy, dz, angle, nullptr, nullptr, &pts_, &n_);
    }
    void Release() {
        if (pts_) KRLIB_Free("Contour", &pts_, sizeof(Contour), __FILE__, __LINE__);
        n_ = 0;
    }
    double Area() const {
        double area, perimeter, ratio;
        KRUTL_OmtrekOppervlak(pts_, n_, &area, &perimeter, &ratio);
        return area;
    }
    bool HasPoint(double y, double z) const {
        for (int i = 0; i < n_; ++i)
            if (std::fabs(pts_[i].y - y) < 1e-9 && std::fabs(pts_[i].z - z) < 1e-9) return true;
        return false;
    }

    Contour* pts_ = nullptr;
    int n_ = 0;

private:
    size_t liveAtStart_ = 0;
};

TEST_F(ContourShapes, RectangleTopOnZeroCentredOnY) {
    ASSERT_EQ(Create(0, 500, 300), 1);
    ASSERT_EQ(n_, 4);
    const double expected[4][2] = {{-150, 0}, {150, 0}, {150, -500}, {-150, -500}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(pts_[i].y, expected[i][0]);
        EXPECT_EQ(pts_[i].z, expected[i][1]);
        EXPECT_EQ(pts_[i].eType, CONTOURLIJN);
    }
    EXPECT_EQ(Area(), 150000.0);
    EXPECT_EQ(KRLIB_msize(pts_), 4 * sizeof(Contour));
}

// Every shape with a = 400, b = 300, c = 100, d = 60, e = 80, f = 40 (B = 150): clockwise (a
// positive signed area equal to the section's), in the band 0 .. -a, and with the notch, slot or
// chamfer on the side its code names (a corner of the cut-out that a mirrored or flipped shape
// would not have).
TEST_F(ContourShapes, EveryShapeIsClockwiseWithItsCutOutInPlace) {
    struct Case {
        short shape;
        int points;
        double area;
        double y, z;  // a point the shape must have
    } cases[] = {
        {0, 4, 120000, 150, -400},   {1, 6, 114000, 90, -100},    {2, 6, 114000, -90, -100},
        {3, 6, 114000, 90, -300},    {4, 6, 114000, -90, -300},   {5, 8, 110800, -90, -300},
        {6, 8, 110800, -90, -100},   {7, 8, 110800, 110, -320},   {8, 8, 110800, -90, -100},
        {9, 12, 101600, 110, -320},  {10, 12, 101600, 110, -80},  {11, 8, 114000, 30, -100},
        {12, 8, 114000, 30, -300},   {13, 8, 114000, 90, -150},   {14, 8, 114000, -90, -150},
        {15, 11, 76000, 110, -320},  {16, 12, 110800, 110, -160}, {17, 12, 110800, 20, -320},
        {18, 8, 110800, 110, -80},   {19, 8, 110800, 110, -320},  {20, 6, 115400, 110, 0},
        {21, 6, 115400, 110, -400},  {22, 6, 113000, 50, -400},   {23, 6, 113000, -50, -400},
        {24, 8, 106000, -50, -400},  {25, 12, 90400, 130, -320},  {28, 8, 110800, 110, -400},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Create(c.shape, 400, 300, 100, 60, 80, 40), 1) << "shape " << c.shape;
        EXPECT_EQ(n_, c.points) << "shape " << c.shape;
        EXPECT_NEAR(Area(), c.area, 1e-6) << "shape " << c.shape;
        for (int i = 0; i < n_; ++i) {
            EXPECT_TRUE(pts_[i].y >= -150 && pts_[i].y <= 150 && pts_[i].z <= 0 && pts_[i].z >= -400)
                << "shape " << c.shape << " point " << i;
        }
        EXPECT_TRUE(HasPoint(c.y, c.z)) << "shape " << c.shape;
    }
}

TEST_F(ContourShapes, MirroredShapeIsReversedToStayClockwise) {
    ASSERT_EQ(Create(2, 400, 300, 200, 100), 1);
    EXPECT_EQ(pts_[0].y, 150.0);
    EXPECT_EQ(pts_[0].z, -400.0);
    EXPECT_EQ(pts_[1].y, -150.0);
    EXPECT_EQ(pts_[1].z, -400.0);
    EXPECT_EQ(Area(), 100000.0);
    ASSERT_EQ(Create(1, 400, 300, 200, 100), 1);
    EXPECT_EQ(Area(), 100000.0);
}

TEST_F(ContourShapes, HollowBoxSubtractsItsOpening) {
    ASSERT_EQ(Create(15, 400, 300, 20, 20, 20, 20), 1);
    ASSERT_EQ(n_, 11);
    EXPECT_NEAR(Area(), 300.0 * 400 - 260.0 * 360, 1e-9);
    EXPECT_EQ(pts_[10].y, pts_[0].y);  // closed at the outer corner
    EXPECT_EQ(pts_[10].z, pts_[0].z);
}

TEST_F(ContourShapes, DimensionChecksRefuseWithoutAllocating) {
    struct Case {
        short shape;
        double a, b, c, d, e, f;
        int result;
    } cases[] = {
        {0, 500, 0, 0, 0, 0, 0, 0},           // no width
        {0, 0, 300, 0, 0, 0, 0, 0},           // no height
        {5, 400, 300, 100, 150, 80, 150, 0},  // flange overhangs take the whole width
        {20, 400, 300, 100, 150, 80, 150, 1}, // chamfers meeting at the top are allowed
        {15, 400, 300, 150, 20, 250, 20, 0},  // no room for the opening, although 2c < a
        {15, 400, 300, 0, 20, 20, 20, 0},     // a wall of no thickness
        {1, 400, 300, 400, 100, 0, 0, 0},     // notch as deep as the section
        {26, 0, 0, 0, 0, 0, 0, 0},            // circle without diameter
        {26, 100, 0, 0, 0, 0, 0, 1},          // the circle needs only a
        {27, 400, 300, 0, 0, 0, 0, 0},        // stacked profiles are built elsewhere
        {29, 400, 300, 0, 0, 0, 0, 0},        {-1, 400, 300, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Release();
        const size_t live = krlib::LiveBlockCount();
        EXPECT_EQ(Create(c.shape, c.a, c.b, c.c, c.d, c.e, c.f, 10, 10, 30), c.result) << "shape " << c.shape;
        if (c.result == 0) {
            EXPECT_EQ(pts_, nullptr);
            EXPECT_EQ(n_, 0);
            EXPECT_EQ(krlib::LiveBlockCount(), live);
        }
    }
    ASSERT_EQ(Create(20, 400, 300, 100, 150, 80, 150), 1);
    EXPECT_EQ(pts_[0].y, pts_[1].y);  // the two top points coincide
}

TEST_F(ContourShapes, FailedAllocationGivesNoContour) {
    krlib::FailNextAllocations(1);
    EXPECT_EQ(Create(0, 500, 300), 0);
    EXPECT_EQ(pts_, nullptr);
    EXPECT_EQ(n_, 0);
}

TEST_F(ContourShapes, CirclePointCountAndOrientation) {
    ASSERT_EQ(Create(26, 100, 0), 1);
    ASSERT_EQ(n_, 25);
    EXPECT_EQ(pts_[0].y, 50.0);
    EXPECT_EQ(pts_[0].z, 0.0);
    EXPECT_NEAR(pts_[24].y, 50.0, 1e-12);  // the first point repeated
    EXPECT_NEAR(pts_[24].z, 0.0, 1e-12);
    EXPECT_NEAR(pts_[6].y, 0.0, 1e-12);  // a quarter turn clockwise: the bottom
    EXPECT_NEAR(pts_[6].z, -50.0, 1e-12);
    EXPECT_NEAR(pts_[12].y, -50.0, 1e-12);
    EXPECT_GT(Area(), 0.98 * krutl::kPi * 2500);
    ASSERT_EQ(Create(26, 3000, 0), 1);
    EXPECT_EQ(n_, 180);
}

TEST_F(ContourShapes, RotationComesBeforeTheShift) {
    ASSERT_EQ(Create(0, 500, 300, 0, 0, 0, 0, 0, 0, 90), 1);
    EXPECT_NEAR(pts_[1].y, 0.0, 1e-12);  // (150, 0) turned a quarter counter-clockwise
    EXPECT_NEAR(pts_[1].z, 150.0, 1e-12);
    ASSERT_EQ(Create(0, 500, 300, 0, 0, 0, 0, 10, 5, 90), 1);
    EXPECT_NEAR(pts_[1].y, 10.0, 1e-12);
    EXPECT_NEAR(pts_[1].z, 155.0, 1e-12);
    EXPECT_NEAR(Area(), 150000.0, 1e-6);
}

TEST_F(ContourShapes, PointTransformations) {
    ASSERT_EQ(Create(1, 400, 300, 200, 100), 1);
    pts_[2].eType = GEEN_CONTOURLIJN;
    KRUTL_KeerVolgordeOm(pts_, n_);
    EXPECT_EQ(pts_[3].eType, GEEN_CONTOURLIJN);  // each point keeps its type
    EXPECT_EQ(pts_[0].y, -150.0);
    EXPECT_EQ(pts_[0].z, -400.0);
    KRUTL_SpiegelZ(400, pts_, n_);
    EXPECT_EQ(pts_[0].z, 0.0);
    KRUTL_SpiegelY(pts_, n_);
    EXPECT_EQ(pts_[0].y, 150.0);
    KRUTL_VerschuifContour(-1, 2, pts_, n_);
    EXPECT_EQ(pts_[0].y, 149.0);
    EXPECT_EQ(pts_[0].z, 2.0);
}

TEST_F(ContourShapes, SurfacesAreSetUpAndReleased) {
    auto* s = static_cast<Opperv*>(KRLIB_calloc("Opperv", 3, sizeof(Opperv), __FILE__, __LINE__));
    ASSERT_NE(s, nullptr);
    s[0].A = 5;
    KRUTL_InitContourDoorsnede(nullptr, nullptr, 0, 0, 1, 1, -1, "none");  // no surface: nothing
    ASSERT_EQ(Create(0, 500, 300), 1);
    KRUTL_InitContourDoorsnede(&s[0], pts_, n_, 1, 2.5, 0.5, -1, "test");
    pts_ = nullptr;  // owned by the surface now
    EXPECT_EQ(s[0].n_Contour, 4);
    EXPECT_EQ(s[0].direction, 1);
    EXPECT_EQ(s[0].n, 2.5);
    EXPECT_EQ(s[0].nTrekDrukOpp, 0.5);
    EXPECT_EQ(s[0].VlakTypeBrand, -1);
    EXPECT_EQ(s[0].A, 0.0);
    ASSERT_EQ(Create(26, 100, 0), 1);
    KRUTL_InitContourDoorsnede(&s[2], pts_, n_, 0, 1, 1, -1, "test");
    pts_ = nullptr;
    KRUTL_FreeOppervContouren(s, 3, __FILE__, __LINE__);  // surface 1 has no points
    EXPECT_EQ(s[0].Contour, nullptr);
    EXPECT_EQ(s[2].Contour, nullptr);
    KRUTL_FreeOpperv(s, 3);  // only the array is left
}

}  // namespace
