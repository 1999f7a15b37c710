// Selection strings and format masks under hostile input: progressions that start below the
// base keep their own items, and every mask that the language library's check accepts is
// converted before it reaches printf.
#include <string>
#include <vector>

#include "CQnBitArray.h"
#include "FmtMasker.h"
#include "SelStr.h"
#include "krtest.h"

namespace {

std::vector<int> Gezet(const std::vector<int>& flags, int base) {
    std::vector<int> items;
    for (size_t i = 0; i < flags.size(); ++i)
        if (flags[i]) items.push_back(static_cast<int>(i) + base);
    return items;
}

TEST(SelectieVijandig, ProgressionsBelowTheBaseKeepTheirItems) {
    struct Geval {
        const char* tekst;
        std::vector<int> eenBasis;  // items from 1, of 10
        std::vector<int> nulBasis;  // items from 0, of 10
    } gevallen[] = {
        // 6-0-6 downward: k = trunc((6 - 0) / 6) = 1, the items 0 and 6; item 0 lies below base 1.
        {"6-0-6", {6}, {0, 6}},
        // 0-10-3: the items 0, 3, 6, 9; from base 1 these are 3, 6, 9 (not 1, 4, 7, 10).
        {"0-10-3", {3, 6, 9}, {0, 3, 6, 9}},
        // 0-3 in steps of 1 reads 1 to 3, as before.
        {"0-3", {1, 2, 3}, {0, 1, 2, 3}},
        {"16-8-3", {10}, {}},  // 10, 13, 16: only 10 lies within 10 items from 1, none from 0
    };
    for (const Geval& g : gevallen) {
        std::vector<int> flags(10);
        int fout = 0;
        ASSERT_EQ(SelStr_Unpack(g.tekst, flags.data(), 10, &fout, 0, 0), 1) << g.tekst;
        EXPECT_EQ(Gezet(flags, 1), g.eenBasis) << g.tekst;
        ASSERT_EQ(SelStr_Unpack(g.tekst, flags.data(), 10, &fout, 1, 0), 1) << g.tekst;
        EXPECT_EQ(Gezet(flags, 0), g.nulBasis) << g.tekst;
        CQnBitArray bits;
        int pos = 0;
        ASSERT_EQ(bits.ParseSelection(g.tekst, 10, &pos), 1) << g.tekst;
        std::vector<int> items;
        for (unsigned i = 0; i < 10; ++i)
            if (bits.IsSet(i)) items.push_back(static_cast<int>(i) + 1);
        EXPECT_EQ(items, g.eenBasis) << g.tekst;
    }
    int fout = 0;
    EXPECT_EQ(SelStr_UnpackList("0-10-3", &fout, 0), (std::vector<int32_t>{3, 6, 9}));
    EXPECT_EQ(SelStr_UnpackList("6-0-6", &fout, 0), (std::vector<int32_t>{6}));
}

TEST(MaskersVijandig, MasksThatPassTheCheckAreConverted) {
    // %CCC: L = 4, "%4.4s"; %SSS: L = 4, "%4s"; %BB: L = 3, "%-3.3s" (as the text collections
    // convert their picture items).
    const char* tekst = "~%CCC|%SSS|%BB|%III";
    ASSERT_TRUE(krlib::IsSafeFormatText(tekst));
    EXPECT_STREQ(Fmt_MaskerNaarPrintf(tekst), "%4.4s|%4s|%-3.3s|%4d");
    EXPECT_TRUE(krlib::IsSafeFormatText(Fmt_MaskerNaarPrintf(tekst)));
    // 300 masks %D (600 characters) each become %2.0lf (6): the text reaches 1000 characters after
    // 100 conversions (600 + 4 x 100), and is cut there instead of passing 200 masks unconverted.
    std::string lang = "~";
    for (int i = 0; i < 300; ++i) lang += "%D";
    std::string verwacht;
    for (int i = 0; i < 100; ++i) verwacht += "%2.0lf";
    EXPECT_EQ(std::string(Fmt_MaskerNaarPrintf(lang.c_str())), verwacht);
    // A dotted picture of a letter that no converter reads dotted is refused by the check.
    EXPECT_FALSE(krlib::IsSafeFormatText("~%.CC"));
    EXPECT_FALSE(krlib::IsSafeFormatText("~%.SSS"));
    EXPECT_TRUE(krlib::IsSafeFormatText("~%.DD"));
    EXPECT_TRUE(krlib::IsSafeFormatText("~%.II"));
}

}  // namespace
