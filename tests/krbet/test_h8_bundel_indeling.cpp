// Bars in bundles from reinforcement texts (EN 1992-1-1 8.9.1): the stored arrangement cases of
// TEST_KRBET_Bundels, the difference of two combinations and the input a layer refuses.
#include "test_h8_suite.h"

namespace krbet_suite {
namespace {

// One arrangement case: the width, the text of all bars, the text of the bars that may be bundled,
// the expected bundle count and kind of the two groups of the total (in the order of its text), the
// first and fourth integer passed on and the expected result.
struct IndelingRij {
    double breedte;
    const char* alles;
    const char* deel;
    int32_t n1, s1, n2, s2;
    int32_t eerste, vierde;
    int32_t rc;
};

// By hand: the layer has b - 2 (20 + 8) between the stirrups; bars and pairs side by side stand
// 50 mm apart; every pair saves one distance of 50.
const IndelingRij kIndeling[] = {
    // 244 mm: 6 x 12 + 5 x 50 = 322, one pair 272, two pairs 222 fit.
    {300, "6x12", "3x12", 2, 1, 0, 0, 1, 0, 0},
    // 2 x 16 + 4 x 12 = 80: 330, 280, 230; the first 12 beside the one 12 left, the next beside a 16.
    {300, "2x16+4x12", "3x12", 1, 1, 1, 1, 1, 0, 0},
    // 194 mm: 52 + 150 = 202, one 12 beside the 16: 152 fits.
    {250, "1x16+3x12", "3x12", 1, 1, 0, 0, 1, 1, 0},
    {250, "3x12+1x16", "3x12", 0, 0, 1, 1, 1, 1, 0},
    {300, "6x12", "3x12", 2, 1, 0, 0, 2, 0, 0},
    // The 16 beside the other 16, the 12 beside a 12: 330, 280, 230.
    {300, "2x16+4x12", "1x16+1x12", 1, 1, 1, 1, 2, 0, 0},
    // 104 + 7 x 50 = 454; all four bars paired: 254 > 244 does not fit.
    {300, "2x16+6x12", "1x16+3x12", 1, 1, 3, 1, 2, 0, 1},
    // A 16 may not stand beside a 12 with the fourth integer 0: 84 + 250 = 334 > 244.
    {300, "3x12+3x16", "3x16", 0, 0, 0, 0, 2, 0, 1},
    // With 1 it may: 334, 284, 234.
    {300, "3x12+3x16", "3x16", 2, 1, 0, 0, 2, 1, 0},
    {300, "3x12+3x16", "3x12", 0, 0, 2, 1, 2, 1, 0},
    // 254 mm: the four pairs of the row above need exactly 254.
    {310, "6x12+2x16", "3x12+1x16", 3, 1, 1, 1, 2, 1, 0},
    // 444 mm: 140 + 9 x 50 = 590, three pairs 440 fit.
    {500, "5x12+5x16", "5x12", 0, 0, 3, 1, 2, 1, 0},
    {500, "5x16+5x12", "5x12", 3, 1, 0, 0, 2, 1, 0},
};

// Reads the part and the total, makes the expected record from the total and the given marks, and
// evaluates the difference of the total and the part.
void Bundels_MaakInvoer(double breedte, const char* alles, const char* deel, WapComb& totaal, WapComb& part,
                        WapComb& verwacht, int32_t n1, int32_t s1, int32_t n2, int32_t s2) {
    KRBET_wapstr2WapComb(deel, 2, breedte, 0.0, &part);
    KRBET_wapstr2WapComb(alles, 2, breedte, 0.0, &totaal);
    verwacht = totaal;
    verwacht.Groep[0].nBundel = n1;
    verwacht.Groep[0].eBundel = s1;
    verwacht.Groep[1].nBundel = n2;
    verwacht.Groep[1].eBundel = s2;
    (void)(totaal - part);
}

bool Bundels_Controleer(WapComb& totaal, const WapComb& part, int32_t i1, int32_t i2, int32_t i3, int32_t i4,
                        double breedte, const WapComb& verwacht, int32_t rc) {
    int32_t r = -1;
    KRBET_wap_bundel(&totaal, &part, 0, 0, i1, i2, i3, i4, breedte, 8.0, 20.0, 50.0, 50.0, &r);
    return r == rc && KRBET_IsWapCombGelijk(&totaal, &verwacht) != 0;
}

}  // namespace

bool TEST_KRBET_Bundels_Indeling(Telling& t) {
    WapComb totaal{}, part{}, verwacht{};
    bool r = true;
    for (const IndelingRij& c : kIndeling) {
        Bundels_MaakInvoer(c.breedte, c.alles, c.deel, totaal, part, verwacht, c.n1, c.s1, c.n2, c.s2);
        r &= t.Controle(Bundels_Controleer(totaal, part, c.eerste, 0, 0, c.vierde, c.breedte, verwacht, c.rc),
                        std::string("wap_bundel ") + c.alles + " / " + c.deel);
    }
    return r;
}

namespace {

class BundelIndeling : public krtest::Test, public ::testing::WithParamInterface<IndelingRij> {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        KRLIB_SetNormBeton(KRBET_NT_EC_NL);
    }
};

TEST_P(BundelIndeling, Merken) {
    const IndelingRij& c = GetParam();
    WapComb totaal{}, part{}, verwacht{};
    Bundels_MaakInvoer(c.breedte, c.alles, c.deel, totaal, part, verwacht, c.n1, c.s1, c.n2, c.s2);
    EXPECT_TRUE(Bundels_Controleer(totaal, part, c.eerste, 0, 0, c.vierde, c.breedte, verwacht, c.rc))
        << c.alles << " / " << c.deel << ": " << totaal.Groep[0].nBundel << "," << totaal.Groep[0].eBundel << " | "
        << totaal.Groep[1].nBundel << "," << totaal.Groep[1].eBundel;
}

INSTANTIATE_TEST_SUITE_P(Tabel, BundelIndeling, ::testing::ValuesIn(kIndeling));

class Bundels : public krtest::Test {};

// Equivalent diameters (8.14): 25 sqrt(2) = 35.36 mm, 20 sqrt(3) = 34.64 mm.
TEST_F(Bundels, FictieveDiameter) {
    EXPECT_REL(KRBET_BepaalFictieveKenmiddellijnBijBundels(25, 2, KRBET_NEE), 35.36, 0.001);
    EXPECT_REL(KRBET_BepaalFictieveKenmiddellijnBijBundels(20, 3, KRBET_NEE), 34.64, 0.001);
}

// "2x16+6x12" less "1x16+3x12" leaves 3 x 12 + 1 x 16: As = 3 x 113.10 + 201.06 = 540.35 mm2; the
// total itself is not changed. More bars taken than there are leaves none.
TEST_F(Bundels, Verschil) {
    WapComb totaal{}, deel{}, rest{};
    ASSERT_EQ(KRBET_wapstr2WapComb("2x16+6x12", 2, 300, 0.0, &totaal), 1);
    ASSERT_EQ(KRBET_wapstr2WapComb("1x16+3x12", 2, 300, 0.0, &deel), 1);
    ASSERT_EQ(KRBET_wapstr2WapComb("3x12+1x16", 2, 300, 0.0, &rest), 1);
    const WapComb v = totaal - deel;
    EXPECT_TRUE(KRBET_IsWapCombGelijk(&v, &rest));
    EXPECT_REL(v.As, 540.35, 0.001);
    EXPECT_REL(totaal.Groep[1].n, 6, 0.001);  // "2x16+6x12": the 12 mm bars are the second group
    ASSERT_EQ(KRBET_wapstr2WapComb("2x16+3x12", 2, 300, 0.0, &deel), 1);
    const WapComb w = deel - totaal;  // 2 - 2 bars of 16 and 3 - 6 bars of 12: nothing left
    const WapComb leeg{};
    EXPECT_TRUE(KRBET_IsWapCombGelijk(&w, &leeg));
    EXPECT_EQ(w.As, 0.0);
}

// Input that is no layer is refused and leaves no marks: more bars bundled than the layer holds, a
// diameter it lacks, a missing part or total. A layer that fits needs no pair: 3 x 12 + 2 x 50 = 136
// within 244.
TEST_F(Bundels, Grenzen) {
    struct Rij {
        const char* alles;
        const char* deel;
        int32_t rc, n1;
    };
    const Rij rijen[] = {{"2x12", "3x12", 1, 0}, {"6x12 (2B)", "2x16", 1, 0}, {"3x12", "3x12", 0, 0}};
    for (const Rij& c : rijen) {
        WapComb totaal{}, deel{};
        KRBET_wapstr2WapComb(c.alles, 2, 300, 0.0, &totaal);
        KRBET_wapstr2WapComb(c.deel, 2, 300, 0.0, &deel);
        int32_t r = -1;
        EXPECT_EQ(KRBET_wap_bundel(&totaal, &deel, 0, 0, 2, 0, 0, 1, 300, 8, 20, 50, 50, &r), c.rc) << c.alles;
        EXPECT_EQ(r, c.rc) << c.alles;
        EXPECT_EQ(totaal.Groep[0].nBundel, c.n1) << c.alles;
        EXPECT_EQ(totaal.Groep[0].eBundel, 0) << c.alles;
    }
    WapComb totaal{};
    KRBET_wapstr2WapComb("6x12 (2B)", 2, 300, 0.0, &totaal);
    EXPECT_EQ(KRBET_wap_bundel(&totaal, nullptr, 0, 0, 2, 0, 0, 0, 300, 8, 20, 50, 50, nullptr), 1);
    EXPECT_EQ(totaal.Groep[0].nBundel, 0);
    EXPECT_EQ(KRBET_wap_bundel(nullptr, &totaal, 0, 0, 2, 0, 0, 0, 300, 8, 20, 50, 50, nullptr), 1);
}

}  // namespace
}  // namespace krbet_suite
