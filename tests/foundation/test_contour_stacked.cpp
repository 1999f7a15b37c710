// Stacked profiles: surfaces, area and exposed perimeter, compression layer.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "GestapeldProfiel.h"
#include "krtest.h"

namespace {

// The arguments run horizontal first (x and width at the bottom, x and width at the top) and then
// z and height, while the struct wants z and height first. The braces below do that reordering by
// position, so a change in the field order of GESTAPELD_PROF_OPPERV has to be followed here.
GESTAPELD_PROF_OPPERV Deel(double x_onder, double b_onder, double x_boven, double b_boven, double z_onder, double h,
                           int druklaag = 0, int mat = 0) {
    return GESTAPELD_PROF_OPPERV{z_onder, h, b_onder, b_boven, druklaag, mat, x_onder, x_boven};
}

// A web 200 wide and 400 high at x 400..600 under a flange 1000 wide and 100 thick.
std::vector<GESTAPELD_PROF_OPPERV> FlensOpLijf(int druklaag = 0, int mat = 0) {
    // The web is part 0 and the flange part 1; the tests below index parts and surfaces by that
    // order.
    return {Deel(400, 200, 400, 200, 0, 400), Deel(0, 1000, 0, 1000, 400, 100, druklaag, mat)};
}

// The profile only points into the vector. The vector must outlive it and must not grow while the
// profile is in use, which is why this takes an lvalue reference.
GESTAPELD_PROF Profiel(std::vector<GESTAPELD_PROF_OPPERV>& delen) {
    return GESTAPELD_PROF{static_cast<int32_t>(delen.size()), delen.data()};
}

struct Maten {
    double area, perimeter, ratio;
};

// Takes the parts by value, so a temporary list stays alive until the measurement is done.
Maten Meet(std::vector<GESTAPELD_PROF_OPPERV> delen, BOOL metDruklaag = 1) {
    GESTAPELD_PROF p = Profiel(delen);
    Maten m;
    KRUTL_OmtrekOppervlakGestapeld(&p, metDruklaag, &m.area, &m.perimeter, &m.ratio);
    return m;
}

TEST(StackedProfile, AreaAndExposedPerimeter) {
    Maten m = Meet(FlensOpLijf());
    // 200 * 400 + 1000 * 100 = 180000. The perimeter is 1200 for the web plus 2200 for the flange,
    // less twice the contact width of 200, and the ratio is 2 * 180000 / 3000 = 120.
    EXPECT_DOUBLE_EQ(m.area, 180000);
    EXPECT_DOUBLE_EQ(m.perimeter, 3000);  // the 200 of contact leaves both parts
    EXPECT_DOUBLE_EQ(m.ratio, 120);

    // A tapered web: the contact is its top width, not its bottom width.
    m = Meet({Deel(350, 300, 400, 200, 0, 400), Deel(0, 1000, 0, 1000, 400, 100)});
    EXPECT_DOUBLE_EQ(m.area, 200000);
    // Each sloping side moves 50 inwards over a height of 400. The last term takes off the top
    // width of 200 twice, once for each part.
    EXPECT_NEAR(m.perimeter, 300 + 200 + 2 * std::sqrt(50.0 * 50 + 400 * 400) + 2200 - 400, 1e-9);

    // Side by side with the same levels: never compared, the common side stays.
    m = Meet({Deel(0, 100, 0, 100, 0, 100), Deel(100, 100, 100, 100, 0, 100)});
    EXPECT_DOUBLE_EQ(m.perimeter, 800);

    // Without the compression layer the flange is left out and the web's top counts in full.
    m = Meet(FlensOpLijf(1), 0);
    EXPECT_DOUBLE_EQ(m.area, 80000);
    EXPECT_DOUBLE_EQ(m.perimeter, 1200);

    GESTAPELD_PROF leeg{0, nullptr};
    // m still holds 80000 and 1200 from the call before, so the zeros have to be written by this
    // call.
    KRUTL_OmtrekOppervlakGestapeld(&leeg, 1, &m.area, &m.perimeter, &m.ratio);
    EXPECT_EQ(m.area + m.perimeter + m.ratio, 0.0);
    // Without parts there is no smallest x and 1e15 comes back, which a caller must not use as a
    // coordinate.
    EXPECT_EQ(KRUTL_MinXGestapeld(&leeg), 1e15);
}

class StackedProfileAlloc : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        // Counted after the base class has set up and compared before it tears down, so only
        // blocks taken in the test body make a difference.
        live_ = krlib::LiveBlockCount();
    }
    void TearDown() override {
        EXPECT_EQ(krlib::LiveBlockCount(), live_) << krlib::LeakReport();
        krtest::Test::TearDown();
    }
    size_t live_ = 0;
};

TEST_F(StackedProfileAlloc, CompressionLayerOnTop) {
    auto delen = FlensOpLijf(1, 3);
    GESTAPELD_PROF p = Profiel(delen);
    int mat = -1;
    // The part's height of 100 comes back divided by 1000.
    EXPECT_DOUBLE_EQ(KRUTL_DruklaagGestapeld(&p, &mat), 0.1);
    EXPECT_EQ(mat, 3);
    delen[1].druklaag = 0;
    EXPECT_EQ(KRUTL_DruklaagGestapeld(&p, &mat), 0.0);
    // The 3 of the previous call is overwritten: without a compression layer on top the material
    // is reset too.
    EXPECT_EQ(mat, 0);
    // Two parts at the same height: the rightmost is on top.
    std::vector<GESTAPELD_PROF_OPPERV> naast = {Deel(100, 50, 100, 50, 0, 80, 1, 7), Deel(0, 50, 0, 50, 0, 80, 0, 2)};
    GESTAPELD_PROF q = Profiel(naast);
    // The rightmost part is the first in the list here, so its x decides and not its place in the
    // list.
    EXPECT_DOUBLE_EQ(KRUTL_DruklaagGestapeld(&q, &mat), 0.08);
    EXPECT_EQ(mat, 7);
    GESTAPELD_PROF leeg{0, nullptr};
    EXPECT_EQ(KRUTL_DruklaagGestapeld(&leeg, &mat), 0.0);
    EXPECT_EQ(mat, 0);
}

TEST_F(StackedProfileAlloc, SurfacesStartAtTheLeftmostXAndRunClockwise) {
    std::vector<GESTAPELD_PROF_OPPERV> delen = {Deel(500, 200, 500, 200, 0, 400), Deel(100, 1000, 100, 1000, 400, 100, 1)};
    GESTAPELD_PROF p = Profiel(delen);
    Opperv* s = nullptr;
    ASSERT_EQ(KRUTL_ContourGestapeldProfiel(&p, 0.25, &s), 1);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s[1].n_Contour, 5);
    // The smallest x, 100, is subtracted from all parts: the flange starts at 0 and the web at 500
    // - 100 = 400.
    EXPECT_EQ(s[1].Contour[0].y, 0.0);
    EXPECT_EQ(s[1].Contour[2].y, 1000.0);
    EXPECT_EQ(s[0].Contour[0].y, 400.0);
    EXPECT_EQ(s[0].n, 1.0);
    // The factor 0.25 is applied to the part marked as compression layer only; the web keeps 1.
    EXPECT_EQ(s[1].n, 0.25);
    EXPECT_EQ(s[1].nTrekDrukOpp, 0.25);
    EXPECT_EQ(s[1].direction, 0);
    double area, perimeter, ratio;
    KRUTL_OmtrekOppervlak(s[0].Contour, 5, &area, &perimeter, &ratio);
    EXPECT_DOUBLE_EQ(area, 80000);  // positive: clockwise

    double v[21];
    ASSERT_EQ(Contour_SectionProperties(s, 2, 1, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9],
                                        &v[10], &v[11], &v[12], &v[13], &v[14], &v[15], &v[16], &v[17], &v[18], &v[19],
                                        &v[20]),
              CONTOUR_SP_OK);
    // The area is weighted with each surface's n: 80000 + 25000 = 105000.
    EXPECT_DOUBLE_EQ(v[0], 80000 + 0.25 * 100000);
    // Has to come before the next call, which overwrites s and would leave the old surfaces
    // unreachable.
    KRUTL_FreeOpperv(s, 2);

    krlib::FailNextAllocations(1);
    EXPECT_EQ(KRUTL_ContourGestapeldProfiel(&p, 1, &s), 0);
    EXPECT_EQ(s, nullptr);
}

}  // namespace
