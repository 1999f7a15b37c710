// Built-up profile names under hostile input: counts of the parts beyond the record's 16-bit
// fields are no built-up names, instead of overflowing the number they are read into.
#include <cstring>

#include "prf_test.h"

namespace {

class PrfWaardenVijandig : public prftest::Test {};

TEST_F(PrfWaardenVijandig, CountsBeyondSixteenBitsAreRefused) {
    SAMENGESTELD_PROFIEL_DATA data;
    std::memset(static_cast<void*>(&data), 0, sizeof data);
    EXPECT_FALSE(KRPRF_GetSamenGesteldProfielType("2xHea300+889777x100x10", &data));
    EXPECT_FALSE(KRPRF_GetSamenGesteldProfielType("2xHea300+32768x100x10", &data));
    EXPECT_FALSE(KRPRF_GetSamenGesteldProfielType("99999999999999999999xHEA300", &data));
    EXPECT_FALSE(KRPRF_GetSamenGesteldProfielType("40000xHEA300", &data));
    // The largest counts that fit still read.
    ASSERT_TRUE(KRPRF_GetSamenGesteldProfielType("2xHea300+32767x100x10", &data));
    EXPECT_EQ(data.nDeel2, 32767);
    EXPECT_EQ(data.nDeel1, 2);
}

}  // namespace
