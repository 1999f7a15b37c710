// The loads library without memory: its exports end the allocation failure themselves.
#include "geheugen_export.h"
#include "krtest.h"
#include "plat_krbel_lasten.h"

namespace {

using GeheugenTest = krtest::Test;

// The zones of a flat roof 20 x 10 m, 6 m high: without memory FALSE and no zones, the answer for
// invalid dimensions; with it the five zones.
TEST_F(GeheugenTest, FlatRoofZonesWithoutMemoryAreNoZones) {
    KRLIB_SetNormLast(2);
    KRBEL_WINDDRUKZONE* z = nullptr;
    int32_t n = -1;
    const auto zones = [&] {
        n = -1;
        return KRBEL_BepaalWinddrukCoefficientenPlatteDaken(6.0, 10.0, 20.0, 5.0, 10.0, 200.0, 0.0, &z, &n);
    };
    EXPECT_TRUE(krtest::ElkeAllocatieFaalt("KRBEL", zones, [&](BOOL fout) {
        EXPECT_FALSE(fout);
        EXPECT_EQ(z, nullptr);
        EXPECT_EQ(n, 0);
    }));
    EXPECT_EQ(n, 5);
    EN1_P14_Delete_press(z);
}

}  // namespace
