// The loads library without memory: its exports end the allocation failure themselves.
#include "geheugen_export.h"
#include "krtest.h"
#include "plat_krbel_lasten.h"

namespace {

using GeheugenTest = krtest::Test;

// The zones of a flat roof 20 x 10 m, 6 m high, with each allocation in turn failing: no zones
// and FALSE, the answer for invalid dimensions; once every allocation succeeds, the five zones.
TEST_F(GeheugenTest, FlatRoofZonesWithoutMemoryAreNoZones) {
    KRLIB_SetNormLast(2);
    for (long slagen = 0;; ++slagen) {
        KRBEL_WINDDRUKZONE* z = nullptr;
        int32_t n = -1;
        const BOOL ok = krtest::MetGeheugenTekort(
            [&] { return KRBEL_BepaalWinddrukCoefficientenPlatteDaken(6.0, 10.0, 20.0, 5.0, 10.0, 200.0, 0.0, &z, &n); },
            slagen);
        if (!geheugentekort::Gefaald()) {
            EXPECT_TRUE(ok);
            EXPECT_EQ(n, 5);
            EN1_P14_Delete_press(z);
            EXPECT_GT(slagen, 0);
            break;
        }
        EXPECT_FALSE(ok) << slagen;
        EXPECT_EQ(z, nullptr) << slagen;
        EXPECT_EQ(n, 0) << slagen;
        krtest::ExpectGeheugenPad("KRBEL");
        krtest::ResetPlatform();
    }
}

}  // namespace
