// A number as the profile names write it ("K100/100/5", "STRIP100*10"): printed to the decimals
// asked for, as printf rounds the binary value, trailing zeros and a trailing point dropped.
#include <string>

#include "prf_intern.h"
#include "prf_test.h"

namespace {

TEST(PrfGetal, ANumberIsPrintedToItsDecimalsWithoutTrailingZeros) {
    struct Geval {
        double v;
        int decimalen;
        const char* tekst;
    } gevallen[] = {
        {100.0, 1, "100"},     // "100.0" without its zero and point
        {-5.0, 1, "-5"},
        {-0.0, 1, "0"},        // "-0.0" gives "-0", written "0"
        {0.0, 0, "0"},
        {250.0, 0, "250"},     // no decimals: no point to drop
        {12.0, 3, "12"},
        {6.3, 1, "6.3"},
        {7.25, 1, "7.2"},      // 7.25 is exact in binary: the tie rounds to the even 7.2
        {2.5, 0, "2"},         // the same tie with no decimals
        {0.05, 1, "0.1"},      // 0.05 is 0.05000000000000000277 in binary: above the tie
        {3.14159, 12, "3.14159"},  // twelve decimals at most
        {1.0e16, 1, "10000000000000000"},
        {-12.75, 1, "-12.8"},  // -12.75 is exact: the tie rounds to the even -12.8
    };
    for (const Geval& g : gevallen) EXPECT_EQ(krprf::Getal(g.v, g.decimalen), g.tekst) << g.v << " " << g.decimalen;
}

}  // namespace
