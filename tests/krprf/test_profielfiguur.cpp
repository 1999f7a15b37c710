// The compression layer that the section figure adds on top of a floor element's shape.
#include <gtest/gtest.h>

#include "plat_krlib.h"
#include "plat_krprf_figuur.h"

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

}  // namespace
