// Every format of the report's text collections against the types of the values the report
// passes to it: i an integer, f a double, s a text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "krtest.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"

namespace {

// One table row: a resource group, item numbers in it that share a signature, and that signature
// with one letter per argument. {45103, {40}, "sffff"} says that item 40 of group 45103 takes a
// text and then four doubles.
struct Formaat {
    int groep;
    std::vector<int> items;
    // Order counts, as the letters become the argument array from left to right. An empty string
    // stands for a text without arguments.
    const char* soorten;
};

// The typed formatter of the page accepts the format with exactly these arguments.
bool Past(const char* formaat, const std::string& soorten) {
    std::vector<KrgArg> a;
    for (char c : soorten) {
        // Every letter other than i and f becomes a text argument, so a mistyped letter is not
        // reported as such.
        KrgArg x{c == 'i' ? KrgArg::Int : c == 'f' ? KrgArg::Dbl : KrgArg::Str};
        // All three values are filled whatever the kind, which spares a branch per letter; the
        // values are arbitrary because only acceptance is tested.
        x.i = 1, x.d = 1.5, x.s = "t";
        a.push_back(x);
    }
    std::string uit;
    // For an empty signature the count is 0 and data() may be null. The formatted text in uit is
    // dropped; the result alone decides.
    return krg_Formatteer(uit, formaat, a.data(), static_cast<int32_t>(a.size()));
}

class RapportTekstenTest : public krtest::Test {};

TEST_F(RapportTekstenTest, FormatsMatchTheirArguments) {
    // A group returns in several rows when its items differ in signature. A row has to change
    // together with the placeholders of its texts.
    const Formaat tabel[] = {
        {45100, {1, 2, 3, 4, 8, 21, 22}, "s"},
        {45103, {4, 5, 6, 7, 8, 9, 10, 11}, "ssssss"}, {45103, {15}, "sssss"},
        {45103, {16, 17, 18, 19}, "ssssss"}, {45103, {23}, "ss"}, {45103, {24}, "sss"}, {45103, {26}, "ssssss"},
        {45103, {29}, "f"}, {45103, {2, 13, 21, 27, 28}, ""}, {45103, {40}, "sffff"}, {45103, {41}, "sfff"},
        {45103, {42}, "ssff"}, {45103, {43}, "sff"}, {45103, {44}, "ssff"}, {45103, {45}, "sf"},
        {45103, {47}, "sff"}, {45103, {46}, "ss"}, {45103, {48, 49}, "sss"}, {45103, {50}, "ssffs"},
        {45139, {4}, "ssssiss"}, {45139, {2, 6}, ""},
        {45136, {3}, "ss"},
        {45105, {3}, "ssssf"}, {45105, {4, 12}, "ssssssssf"}, {45105, {16, 17}, "sssssssf"},
        {45105, {5}, "ssssssssf"}, {45105, {8}, "ss"}, {45105, {6}, "ssssssf"}, {45105, {7}, "ssssssf"},
        {45105, {14, 15, 10, 11}, "sssssssssf"}, {45105, {9}, "ssssssssf"}, {45105, {18}, "sss"},
        {45105, {2, 20, 21}, ""},
        {45106, {9, 19}, "sssfssss"}, {45106, {24}, "sfss"}, {45106, {25}, "s"},
        {45106, {2, 3, 4, 5, 6, 7, 12, 13, 14, 15, 16, 17, 23}, ""},
        {45107, {6, 16}, "sssssssssfffs"}, {45107, {20}, "ssssssssff"}, {45107, {24}, "ssssssssfs"},
        {45107, {4, 14, 18, 23}, ""},
        {45108, {2, 3}, "sssss"}, {45108, {1}, ""},
        {45109, {4}, "sfffs"}, {45109, {9}, "sfffff"}, {45109, {18}, "sfs"}, {45109, {5, 16}, "iiis"},
        {45109, {6}, "iiiss"}, {45109, {13}, "i"}, {45109, {17}, "iss"}, {45109, {2, 3, 12}, ""},
        {45127, {4}, "sssssssss"}, {45127, {5, 7}, "ss"}, {45127, {8}, "s"}, {45127, {10}, "sssss"},
        {45127, {18}, "sss"}, {45127, {6, 11, 12, 13}, "f"}, {45127, {3, 9, 15, 17}, ""},
        {40014, {1, 3}, "s"}, {40014, {2}, "sis"}, {40014, {7, 33}, "fffff"}, {40014, {9, 11, 15}, "ffff"},
        {40014, {13, 24, 26, 28}, "fff"}, {40014, {17, 19, 21, 30}, "ff"},
    };
    HMODULE m = KRLIB_GetTxtLib();
    for (const Formaat& f : tabel)
        for (int item : f.items) {
            const char* t = KRLIB_GetResTekst(m, MAKEINTRESOURCE(f.groep), item);
            // A missing text ends the test here, before Past would get a null format. A mismatch
            // below only records a failure, so one run lists all of them.
            ASSERT_NE(t, nullptr) << f.groep << " item " << item;
            EXPECT_TRUE(Past(t, f.soorten)) << f.groep << " item " << item << ": \"" << t << "\"";
        }
}

// The text lists of the standards, the code words and the captions.
TEST_F(RapportTekstenTest, ListsOfTheStandards) {
    HMODULE m = KRLIB_GetTxtLib();
    // The 25 slots match the largest maximum passed below; the calls with 10 reuse the same array.
    const char* l[25] = {};
    void* h = nullptr;
    // Fewer than three texts must stop the test, since l[0] to l[2] are read next.
    ASSERT_GE(GetResTeksten(m, MAKEINTRESOURCE(19000), l, 10, &h), 3);
    EXPECT_TRUE(Past(l[0], "s"));
    EXPECT_TRUE(Past(l[1], "ss"));
    EXPECT_TRUE(Past(l[2], "ssss"));
    // Released after the last read of l and before the next call overwrites h, which would lose
    // this handle.
    FreeResTeksten(h);
    EXPECT_GE(GetResTeksten(m, MAKEINTRESOURCE(19001), l, 25, &h), 21);
    FreeResTeksten(h);
    EXPECT_GE(GetResTeksten(m, MAKEINTRESOURCE(19002), l, 10, &h), 5);
    FreeResTeksten(h);
    // The code words and captions are strings of the text library.
    for (int id : {47690, 47691, 47692, 47693, 47694, 47695, 47696, 47697, 47698, 47757, 47759}) {
        char buf[80];
        // LoadStringA returns the number of characters copied, 0 for an absent string, and cuts
        // longer texts to the buffer; above 0 thus proves presence, not full length.
        EXPECT_GT(LoadStringA(m, static_cast<UINT>(id), buf, sizeof buf), 0) << id;
    }
}

}  // namespace
