// The applied-standards list of a report, the control lines of report texts and the polygon cut
// of a drawing outline.
#include <cstring>
#include <vector>

#include "StlRapport.h"
#include "krtest.h"
#include "plat_krgrf.h"

namespace {

using ReportUtilitiesTest = krtest::Test;

// The lookup counts table rows per key: one key may match several rows, and a key without a row
// gives 0 instead of an error. The next test builds on two of these keys, as 2/7/1 with 3 rows
// adds three list entries and 3/7/2 with 0 rows adds none.
TEST_F(ReportUtilitiesTest, StandardsTableRows) {
    struct Geval {
        int16_t familie;
        int32_t groep, deel, rijen;
    } gevallen[] = {
        {2, 3, 1, 1},    // NEN-EN 1993-1-1
        {1, 1, 9, 2},    // NEN 6702 and NPR 6703
        {2, 7, 1, 3},    // the three soil standards of the Dutch annex
        {2, 3, 999, 2},  // EN 1993-1-4 and 1-9
        {0, 0, 0, 2},    // the empty first and last rows
        {4, 3, 13, 1},
        {3, 7, 2, 0},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(NormTabel_AantalRegels(g.familie, g.groep, g.deel), g.rijen)
            << g.familie << " " << g.groep << " " << g.deel;
}

TEST_F(ReportUtilitiesTest, AddingStandardsToTheList) {
    std::vector<STR_NORM_REGEL> lijst(10);
    int32_t n = 0;
    // The function gets a bare pointer, so the capacity of 10 must agree with the size of the
    // vector. n is read as the current count and raised in place.
    NormLijst_Toevoegen(2, 3, 1, 10, lijst.data(), &n);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(lijst[0].familie, 2);
    EXPECT_EQ(lijst[0].groep, 3);
    EXPECT_EQ(lijst[0].deel, 1);
    EXPECT_EQ(lijst[0].volgnr, 1);
    NormLijst_Toevoegen(2, 3, 1, 10, lijst.data(), &n);
    EXPECT_EQ(n, 1) << "a standard in the list is not added again";

    // One call adds an entry for each table row of the key: three rows behind the one present give
    // 1 + 3 = 4. The entries take indices 1 to 3, and volgnr starts again at 1 for each standard
    // instead of running on through the list.
    NormLijst_Toevoegen(2, 7, 1, 10, lijst.data(), &n);
    ASSERT_EQ(n, 4);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(lijst[1 + i].volgnr, i + 1);

    NormLijst_Toevoegen(3, 7, 2, 10, lijst.data(), &n);  // no such row
    EXPECT_EQ(n, 4);
    NormLijst_Toevoegen(3, 7, -1, 10, lijst.data(), &n);  // part code -1: one entry whatever the table holds
    ASSERT_EQ(n, 5);
    EXPECT_EQ(lijst[4].deel, -1);
    EXPECT_EQ(lijst[4].volgnr, 1);

    struct Sleutels {
        int16_t familie;
        int32_t groep, deel;
    };
    // Each set puts one key out of range and leaves the other two at usable values, so a refusal
    // points to that key alone. For deel the lower bound lies between -1, accepted above, and -2.
    for (const Sleutels& k : {Sleutels{5, 3, 1}, Sleutels{2, 21, 1}, Sleutels{2, 3, 22}, Sleutels{-1, 3, 1},
                              Sleutels{2, 3, -2}}) {
        NormLijst_Toevoegen(k.familie, k.groep, k.deel, 10, lijst.data(), &n);
        EXPECT_EQ(n, 5) << "keys out of range: " << k.familie << " " << k.groep << " " << k.deel;
    }
}

TEST_F(ReportUtilitiesTest, AFullListOrACountOutOfRange) {
    std::vector<STR_NORM_REGEL> lijst(3);
    int32_t n = 0;
    NormLijst_Toevoegen(2, 3, 1, 3, lijst.data(), &n);
    // This key has one row, so n goes from 1 to 2 and the list of 3 still has one free entry. The
    // following call shows that this last entry is never filled: a caller needs a capacity of at
    // least one more than the entries it wants to keep.
    NormLijst_Toevoegen(2, 3, 4, 3, lijst.data(), &n);
    EXPECT_EQ(n, 2);
    NormLijst_Toevoegen(2, 3, 13, 3, lijst.data(), &n);
    EXPECT_EQ(n, 2) << "2 + 1 reaches the capacity of 3: nothing is added";

    // A count beyond the capacity starts the list anew, cleared.
    n = 7;
    // The new standard is written to lijst[0] only, so the 9 placed here can become 0 only when
    // the whole list is cleared.
    lijst[2].familie = 9;
    NormLijst_Toevoegen(4, 3, 1, 3, lijst.data(), &n);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(lijst[0].familie, 4);
    EXPECT_EQ(lijst[2].familie, 0);
}

TEST_F(ReportUtilitiesTest, ControlLinesPrintEmptyLines) {
    // The text must begin with # and then V or v. A digit behind it gives the number of lines, and
    // without a digit the result is 1, as for "#V" and "#Vx".
    struct Geval {
        const char* tekst;
        int32_t regels;
    } gevallen[] = {{"#V3", 3}, {"#v2", 2}, {"#V", 1}, {"#Vx", 1}, {"#X3", 0}, {"V3", 0}, {"#", 0}, {"", 0}};
    for (const Geval& g : gevallen) {
        // A new page for each case keeps vrijeRegels from adding up over the cases.
        CKrgPagina pagina;
        RapportCode_VrijeRegels(&pagina, g.tekst);
        EXPECT_EQ(pagina.vrijeRegels, g.regels) << '"' << g.tekst << '"';
    }
    // There is no page to read back, so these two calls pass simply by returning.
    RapportCode_VrijeRegels(nullptr, "#V2");  // no page: nothing
    RapportCode_VrijeRegels(nullptr, nullptr);
}

TEST_F(ReportUtilitiesTest, CuttingASquareThroughItsMiddle) {
    // side chooses which half is the far one: 0 takes the corners with x above 1, 1 those with x
    // below 1.
    for (int32_t side : {0, 1}) {
        SCOPED_TRACE(side);
        STR_POLYGOON_PUNT p[8] = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
        int32_t n = 4;
        // The line x = 1 crosses the bottom and the top edge of the square. Each crossing adds a
        // point and no corner is dropped, so 4 + 2 = 6 points remain.
        ASSERT_EQ(Polygoon_SnijdOpX(p, &n, 8, 1.0f, side), 1);
        ASSERT_EQ(n, 6);
        int kruisingen = 0, verMerk = 0, dichtMerk = 0;
        for (int i = 0; i < n; ++i) {
            // The exact comparison holds because the crossings lie halfway between 0 and 2, which
            // a float represents exactly. The points are sorted by position, so the test does not
            // depend on where in the array they are put.
            if (p[i].x == 1.0f) {
                ++kruisingen;
                EXPECT_TRUE(p[i].y == 0.0f || p[i].y == 2.0f);
            } else if ((p[i].x > 1.0f) == (side == 0)) {
                verMerk += p[i].merk;
            } else {
                dichtMerk += p[i].merk;
            }
        }
        EXPECT_EQ(kruisingen, 2);
        EXPECT_EQ(verMerk, 2) << "both far corners are marked";
        EXPECT_EQ(dichtMerk, 0);
    }
    // Without room for the crossing points the cut fails.
    STR_POLYGOON_PUNT p[5] = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
    // The cut needs 6 places and the array offers 5.
    int32_t n = 4;
    EXPECT_EQ(Polygoon_SnijdOpX(p, &n, 5, 1.0f, 0), 0);
}

TEST_F(ReportUtilitiesTest, InsertingAPoint) {
    STR_POLYGOON_PUNT p[4] = {{0, 0, 0}, {1, 0, 0}};
    int32_t n = 2;
    // Inserting at index 1 moves the old p[1] to p[2] and raises n to 3; a return value of 1 means
    // success.
    ASSERT_EQ(Polygoon_VoegPuntIn(p, 1, &n, 4, 0.5f, 0.5f, 1), 1);
    EXPECT_EQ(n, 3);
    EXPECT_FLOAT_EQ(p[1].x, 0.5f);
    EXPECT_EQ(p[1].merk, 1);
    EXPECT_FLOAT_EQ(p[2].x, 1.0f);
    // Index 3 equals the count and is not beyond it, so only the capacity can refuse here.
    EXPECT_EQ(Polygoon_VoegPuntIn(p, 3, &n, 4, 9, 9, 0), 0) << "3 + 1 reaches the capacity";
    // With a count of 1 there is room enough, so the index alone causes the refusal. A refused
    // call must leave n as it was.
    n = 1;
    EXPECT_EQ(Polygoon_VoegPuntIn(p, 2, &n, 4, 9, 9, 0), 0) << "index beyond the count";
    EXPECT_EQ(n, 1);
}

}  // namespace
