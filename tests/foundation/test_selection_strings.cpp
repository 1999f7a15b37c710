/*
 * Checks how selection texts such as "1,3-5,8-16-2" become selected items and how items become
 * such a text again. The same grammar is read in three ways, into a bit array, into an array of
 * int flags and into a list of numbers, and the helpers turn the first two back into item numbers
 * so that all can be compared with one expected list. Failing texts must give the position of the
 * character at fault, or a negative code where no position applies. The packing tests feed their
 * result to the unpacker again, so the two directions have to agree.
 */
#include <string>
#include <vector>

#include "CQnBitArray.h"
#include "SelStr.h"
#include "krtest.h"

namespace {

std::vector<int> Items(const CQnBitArray& bits) {
    std::vector<int> items;
    for (unsigned i = 0; i < bits.nBits; ++i)
        if (bits.IsSet(i)) items.push_back(static_cast<int>(i) + 1);
    return items;
}

std::vector<int> Range(int from, int to) {
    std::vector<int> v;
    for (int i = from; i <= to; ++i) v.push_back(i);
    return v;
}

std::vector<int> Joined(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The dash in ",-16,-2" goes on with the 8 before it, so "8,-16,-2" means 8-16-2: from 8 to 16 in
// steps of 2. The packer writes the same items in that shorter form.
const std::vector<int> kExample =
    Joined(Joined({1, 3, 4, 5, 8, 10, 12, 14, 16}, Range(81, 89)), {100});

TEST(BitArraySelection, ItemsOfTheGrammar) {
    struct Case {
        const char* text;
        int n;
        std::vector<int> items;
    } cases[] = {
        {"1,3-5,8,-16,-2, 81-89, 100", 100, kExample},
        {"5-1", 100, Range(1, 5)},
        {"16-8-3", 100, {10, 13, 16}},
        {"0-3", 100, Range(1, 3)},
        {"120", 100, {}},
        {"1-5-0", 100, Range(1, 5)},
        {"98-200-2", 100, {98, 100}},
        {";;2;,4,", 10, {2, 4}},
        {"", 10, {}},
        {"3-99999999999999999999", 5, {3, 4, 5}},  // a huge end is only beyond the array
    };
    // A descending range counts from its first number: 16-8-3 fits trunc(8 / 3) = 2 steps, so it
    // holds 16, 13 and 10, not 8. A step of 0 counts as 1, and items above n are dropped without
    // an error, as 98-200-2 shows with 98 and 100.
    for (const Case& c : cases) {
        CQnBitArray bits;
        int err = 99;
        EXPECT_EQ(bits.ParseSelection(c.text, c.n, &err), 1) << c.text;
        EXPECT_EQ(err, 0) << c.text;
        EXPECT_EQ(Items(bits), c.items) << c.text;
        EXPECT_FALSE(bits.IsSet(static_cast<unsigned>(c.n)));  // beyond the last bit
    }
    // A null text is an empty selection, not an error, and still resets err.
    CQnBitArray none(4);
    int err = 7;
    EXPECT_EQ(none.ParseSelection(nullptr, 4, &err), 1);
    EXPECT_EQ(err, 0);
}

TEST(BitArraySelection, SyntaxErrorsGiveTheirPosition) {
    struct Case {
        const char* text;
        int errPos;
    } cases[] = {
        {"-5", 0}, {" -5", 1}, {"1-2-3-4", 5}, {"1,a", 2}, {"1-2,-3-4", 6},
        {"5-", 1}, {"5,-", 2}, {"5--3", 1}, {"5-9-", 3},  // a dash without a number behind it
    };
    // Positions count from 0 and leading spaces count too. In "1-2-3-4" the third dash, at 5, is
    // one too many; in "5--3" the first dash, at 1, lacks its number.
    for (const Case& c : cases) {
        CQnBitArray bits;
        int err = 0;
        EXPECT_EQ(bits.ParseSelection(c.text, 100, &err), 0) << c.text;
        EXPECT_EQ(err, c.errPos) << c.text;
    }
    CQnBitArray bits;
    int err = 0;
    // The length limit is 2000 characters. One more is refused with -1, while 2000 separators are
    // a valid, empty selection.
    EXPECT_EQ(bits.ParseSelection(std::string(2001, '1').c_str(), 10, &err), 0);
    EXPECT_EQ(err, -1);
    EXPECT_EQ(bits.ParseSelection(std::string(2000, ',').c_str(), 10, &err), 1);
}

TEST(BitArraySelection, BitsSetAndClear) {
    CQnBitArray bits(100);
    // 100 bits need four words of 32 bits, since three hold only 96.
    EXPECT_EQ(bits.nWords, 4);
    // Set must ignore 100 and 4000000000. Bit 100 would still fit in the fourth word, so the bound
    // is the number of bits and not the room in the words.
    for (unsigned i : {0u, 55u, 85u, 100u, 4000000000u}) bits.Set(i);
    for (unsigned i : {0u, 55u, 85u}) EXPECT_TRUE(bits.IsSet(i));
    for (unsigned i : {54u, 56u, 84u, 86u, 100u}) EXPECT_FALSE(bits.IsSet(i));
    bits.ClearAll();
    EXPECT_FALSE(bits.IsSet(55));
    bits.Free();
    EXPECT_EQ(bits.bitWords, nullptr);
    EXPECT_FALSE(bits.IsSet(0));
    CQnBitArray empty(0);
    EXPECT_EQ(empty.nWords, 0);
}

std::vector<int> Selected(const std::vector<int>& flags, int base) {
    std::vector<int> items;
    for (size_t i = 0; i < flags.size(); ++i)
        if (flags[i]) items.push_back(static_cast<int>(i) + base);
    return items;
}

TEST(SelectionStrings, UnpackToFlagsAndToAList) {
    // The flags start at 7 to show that unpacking writes every flag, the unselected ones too.
    std::vector<int> flags(100, 7);
    int error = 5;
    EXPECT_EQ(SelStr_Unpack(" 1,3-5,8-16-2, 81-89; 100", flags.data(), 100, &error, 0, 0), 1);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(Selected(flags, 1), kExample);
    for (int f : flags) EXPECT_TRUE(f == 0 || f == 1);

    std::vector<int32_t> list = SelStr_UnpackList("1,3-5,8,-16,-2, 81-89, 100", &error, 0);
    EXPECT_EQ(std::vector<int>(list.begin(), list.end()), kExample);
    // The list follows the order of the segments and keeps duplicates, hence the two fives. Within
    // 16-9-2 the items ascend: trunc(7 / 2) = 3 steps below 16 gives 10, 12, 14, 16.
    list = SelStr_UnpackList("5,16-9-2,5,0-1", &error, 0);
    EXPECT_EQ(std::vector<int>(list.begin(), list.end()), (std::vector<int>{5, 10, 12, 14, 16, 5, 1}));
    list = SelStr_UnpackList("0-2", &error, 1);
    EXPECT_EQ(list.size(), 3u);
    list = SelStr_UnpackList("1-2000000000", &error, 0);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(error, -1);  // more numbers than a list holds

    // 0-based numbers, strict bounds, and a null text.
    EXPECT_EQ(SelStr_Unpack("0,2", flags.data(), 3, &error, 1, 1), 1);
    EXPECT_EQ(Selected(std::vector<int>(flags.begin(), flags.begin() + 3), 0), (std::vector<int>{0, 2}));
    // The last argument makes the bounds strict: with items from 1, number 0 then fails with -8.
    // Further down the same text without strict bounds succeeds and selects nothing.
    EXPECT_EQ(SelStr_Unpack("0", flags.data(), 3, &error, 0, 1), 0);
    EXPECT_EQ(error, -8);
    EXPECT_EQ(SelStr_Unpack("1,2-4", flags.data(), 3, &error, 0, 1), 0);
    EXPECT_EQ(error, -8);
    EXPECT_EQ(flags[0], 1);  // the flags of earlier segments stay set
    EXPECT_EQ(SelStr_Unpack("0", flags.data(), 3, &error, 0, 0), 1);
    EXPECT_EQ(Selected(std::vector<int>(flags.begin(), flags.begin() + 3), 1), (std::vector<int>{}));
    EXPECT_EQ(SelStr_Unpack(nullptr, flags.data(), 3, &error, 0, 0), 1);
}

TEST(SelectionStrings, ErrorsOfUnpacking) {
    struct Case {
        const char* text;
        int error;
    } cases[] = {{"-3", 0}, {"1-2-3-4", 5}, {"1a", 1}, {"3,-", 2}};
    std::vector<int> flags(10);
    for (const Case& c : cases) {
        int error = 99;
        EXPECT_EQ(SelStr_Unpack(c.text, flags.data(), 10, &error, 0, 0), 0) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
        int listError = 99;
        EXPECT_TRUE(SelStr_UnpackList(c.text, &listError, 0).empty()) << c.text;
        EXPECT_EQ(listError, c.error) << c.text;
    }
    int error = 0;
    // This reader stops at 1500 characters, less than the 2000 of the bit array.
    EXPECT_EQ(SelStr_Unpack(std::string(1501, '1').c_str(), flags.data(), 10, &error, 0, 0), 0);
    EXPECT_EQ(error, -1);
    EXPECT_EQ(SelStr_Unpack(std::string(1500, ';').c_str(), flags.data(), 10, &error, 0, 0), 1);
}

TEST(SelectionStrings, PackingGivesTheShortestTextAndRoundTrips) {
    struct Case {
        std::vector<int> items;
        const char* text;
    } cases[] = {
        {kExample, "1,3-5,8-16-2,81-89,100"},
        {{4, 5}, "4,5"},
        {{4, 5, 6}, "4-6"},
        {{2, 4, 6}, "2,4,6"},
        {{2, 4, 6, 8}, "2-8-2"},
        {{1, 3, 4, 5}, "1,3-5"},
        {{}, ""},
    };
    // A range or step is written only where it saves characters: "2,4,6" is as long as "2-6-2" and
    // stays a list, but "2-8-2" beats "2,4,6,8".
    for (const Case& c : cases) {
        std::vector<int> flags(100, 0);
        for (int i : c.items) flags[static_cast<size_t>(i - 1)] = 3;  // any non-zero value is selected
        char text[64];
        int error = 9;
        EXPECT_EQ(SelStr_Pack(flags.data(), 100, text, sizeof text, &error, 0), 1);
        EXPECT_EQ(error, 0);
        EXPECT_STREQ(text, c.text);
        std::vector<int> back(100);
        SelStr_Unpack(text, back.data(), 100, &error, 0, 0);
        EXPECT_EQ(Selected(back, 1), c.items) << c.text;
    }
    std::vector<int> flags = {1, 0, 1};
    char text[8];
    int error = 0;
    EXPECT_EQ(SelStr_Pack(flags.data(), 3, text, sizeof text, &error, 1), 1);
    EXPECT_STREQ(text, "0,2");
    // What does not fit is refused; the segments written so far stay.
    std::vector<int> many = {1, 0, 1, 0, 1};
    // Four bytes hold "1,3" and the terminator; ",5" no longer fits.
    char small[4];
    EXPECT_EQ(SelStr_Pack(many.data(), 5, small, sizeof small, &error, 0), 0);
    EXPECT_EQ(error, -1);
    EXPECT_STREQ(small, "1,3");
    int position = 0;
    char segment[3];
    std::vector<int> run = {1, 1, 1};
    EXPECT_EQ(SelStr_NextSegment(run.data(), &position, 3, segment, sizeof segment, 0), -1);  // "1-3" needs 4
}

}  // namespace
