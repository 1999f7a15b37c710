// The timber library without memory: its exports end the allocation failure themselves.
#include <cstring>
#include <string>

#include "geheugen_export.h"
#include "hou_test.h"

namespace {

using houtest::Test;

// "C24 (NEN-EN 338:2016)" is longer than a text holds in place, so the designation takes memory:
// without it the answer is the one for no class, an empty text of length 0.
TEST_F(Test, DesignationWithoutMemoryIsTheAnswerForNoClass) {
    Kies(2);
    char buffer[32];
    const auto aanduiding = [&] {
        std::memset(buffer, 'x', sizeof buffer);
        return KRHOUT_GetAanduiding_SterkteKlasse(11, 1, buffer, sizeof buffer);
    };
    const int32_t n = krtest::ElkeAllocatieFaalt("KRHOU", aanduiding, [&](int32_t fout) {
        EXPECT_EQ(fout, 0);
        EXPECT_STREQ(buffer, "");
    });
    EXPECT_EQ(std::string(buffer), "C24 (NEN-EN 338:2016)");
    EXPECT_EQ(n, 21);
}

}  // namespace
