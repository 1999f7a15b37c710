// The frames in which the integrated floor beams' outlines come: the section routines place
// their plate regions by them.
#include <algorithm>
#include <vector>

#include "prf_test.h"

namespace {

using prftest::Test;
class PrfIntLigFrame : public Test {};

struct Grenzen {
    double ymin = 1e300, ymax = -1e300, zmin = 1e300, zmax = -1e300;
};
Grenzen Meet(const std::vector<STR_PRF_VPUNT>& p, int n) {
    Grenzen g;
    for (int i = 0; i < n; ++i) {
        g.ymin = std::min(g.ymin, p[i].y), g.ymax = std::max(g.ymax, p[i].y);
        g.zmin = std::min(g.zmin, p[i].z), g.zmax = std::max(g.zmax, p[i].z);
    }
    return g;
}

TEST_F(PrfIntLigFrame, EachKindInItsOwnFrame) {
    std::vector<STR_PRF_VPUNT> p(200);
    double d[7];
    char ouder[16];
    int32_t n = 0;
    // IFB: the top face of the bottom plate at z = 0, the tee above it.
    ASSERT_EQ(KRPRF_IFB_geg("IFB150-300/200*10+HEB300", &d[0], &d[1], &d[2], &d[3], ouder, 16, p.data(), 200, &n, 5), 1);
    Grenzen g = Meet(p, n);
    EXPECT_DOUBLE_EQ(g.zmin, -10.0);
    EXPECT_DOUBLE_EQ(g.zmax, 150.0);
    EXPECT_DOUBLE_EQ(g.ymin, -300.0);
    EXPECT_DOUBLE_EQ(g.ymax, 200.0);
    // SFB: the standard profile (HEM360, 395 mm) centred on z = 0, the plate under it.
    ASSERT_EQ(KRPRF_SFB_geg("SFB395-HEM360+600*20", &d[0], &d[1], &d[2], &d[3], ouder, 16, p.data(), 200, &n, 5), 1);
    g = Meet(p, n);
    EXPECT_DOUBLE_EQ(g.zmax, 197.5);
    EXPECT_DOUBLE_EQ(g.zmin, -197.5 - 20.0);
    // THQ and Dividared: the top face at z = 0, the bottom plate from -d1 - d7 to -d1.
    ASSERT_EQ(KRPRF_THQ_geg("THQ150*5-240*15-250/150*10", &d[0], &d[1], &d[2], &d[3], &d[4], &d[5], &d[6], p.data(),
                            200, &n, 5),
              1);
    g = Meet(p, n);
    EXPECT_DOUBLE_EQ(g.zmax, 0.0);
    EXPECT_DOUBLE_EQ(g.zmin, -d[0] - d[6]);
    ASSERT_EQ(KRPRF_KP_Dividared_geg("Dividared H200/15/20", nullptr, &d[0], &d[1], &d[2], &d[3], &d[4], &d[5], &d[6],
                                     p.data(), 200, &n, 5),
              1);
    g = Meet(p, n);
    EXPECT_DOUBLE_EQ(g.zmax, 0.0);
    EXPECT_DOUBLE_EQ(g.zmin, -215.0);
}

}  // namespace
