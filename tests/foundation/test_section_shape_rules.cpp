// Section shape rules and the production method of steel grades, the element-kind codes, the
// small code functions and the HLS colours of the dialog library.
#include <gtest/gtest.h>

#include <vector>

#include "CodeFuncties.h"
#include "ElemSoort.h"
#include "KleurHls.h"
#include "PtrArray.h"
#include "VormTypes.h"
#include "plat_krprf.h"
#include "krtest.h"

namespace {

class ShapeRules : public krtest::Test {};

TEST_F(ShapeRules, ProductionMethodOfGrades) {
    EXPECT_EQ(GetWarmOfKoudUitMateriaalNaam("s355jrc"), 2);
    EXPECT_EQ(GetWarmOfKoudUitMateriaalNaam("S355JRC"), 2);
    EXPECT_EQ(GetWarmOfKoudUitMateriaalNaam("S235JR+AR"), 2);
    EXPECT_EQ(GetWarmOfKoudUitMateriaalNaam("S320GD"), 2);
    EXPECT_EQ(GetWarmOfKoudUitMateriaalNaam("S355"), 1);
    EXPECT_EQ(GetWarmOfKoudUitMateriaalNaam("Y1230HR"), 1);
    EXPECT_EQ(GetWarmOfKoudUitMateriaalNaam("S355J2"), 1);  // not in the table
    EXPECT_EQ(GetWarmOfKoudUitMateriaalNaam(""), 1);
    EXPECT_EQ(GetWarmOfKoudUitMateriaalNaam(nullptr), 1);
}

TEST_F(ShapeRules, NetShearDimensions) {
    struct Geval {
        int16_t vorm;
        double B, H, b1, h1, b2, h2, bn, hn;
    } gevallen[] = {
        {18, 300, 500, 150, 100, 150, 100, 300, 300},  // the notches overlap across: the height is cut
        {18, 300, 500, 100, 100, 150, 100, 50, 500},
        {19, 300, 500, 150, 250, 150, 250, 0, 500},    // overlapping both ways
        {0, 300, 500, 10, 10, 10, 10, 300, 500},
        {97, 300, 500, 10, 10, 10, 10, 300, 500},
        {3, 300, 500, 100, 10, 50, 10, 200, 500},
        {21, 300, 500, 100, 10, 50, 10, 150, 500},
        {8, 300, 500, 100, 10, 120, 10, 180, 500},
        {25, 300, 500, 100, 10, 120, 10, 60, 500},
        {15, 300, 500, 20, 30, 25, 35, 45, 500},
        {24, 300, 500, 40, 10, 30, 10, 160, 500},
        {26, 300, 500, 0, 0, 0, 0, 210, 350},
        {27, 300, 500, 0, 0, 0, 0, 0, 0},
        {-1, 300, 500, 0, 0, 0, 0, 0, 0},
    };
    for (const Geval& g : gevallen) {
        double bn = -1, hn = -1;
        PrfB_BepDwkAfm(g.vorm, g.B, g.H, g.b1, g.h1, g.b2, g.h2, &bn, &hn);
        EXPECT_DOUBLE_EQ(bn, g.bn) << g.vorm;
        EXPECT_DOUBLE_EQ(hn, g.hn) << g.vorm;
    }
}

TEST_F(ShapeRules, DimensionMessages) {
    struct Geval {
        int32_t familie;
        int16_t vorm;
        double B, H, b1, h1, b2, h2, d5;
        int melding;
    } gevallen[] = {
        {5, 5, 300, 500, 150, 10, 150, 500, 0, 14},  // the last failing test: h2, not b1 + b2
        {5, 5, 300, 500, 150, 10, 150, 10, 0, 13},
        {5, 1, 300, 500, 300, 10, 0, 0, 0, 11},
        {5, 1, 300, 500, 100, 500, 0, 0, 0, 12},
        {5, 7, 300, 500, 100, 250, 310, 250, 0, 16},
        {5, 7, 300, 500, 100, 250, 10, 250, 0, 15},
        {5, 9, 300, 500, 150, 100, 100, 100, 0, 17},
        {5, 25, 300, 500, 100, 100, 150, 100, 0, 18},
        {5, 10, 300, 500, 100, 250, 100, 100, 0, 19},
        {5, 10, 300, 500, 100, 100, 100, 250, 0, 20},
        {5, 15, 300, 500, 20, 300, 20, 200, 0, 15},
        {5, 18, 300, 500, 100, 500, 100, 10, 0, 12},
        {5, 18, 300, 500, 200, 300, 100, 200, 0, 15},  // overlapping across: the heights together
        {5, 18, 300, 500, 200, 480, 100, 10, 0, 0},
        {5, 22, 300, 500, 200, 10, 100, 0, 0, 13},
        {5, 24, 300, 500, 100, 10, 50, 0, 0, 21},
        {5, 26, 300, 49.9, 0, 0, 0, 0, 0, 3},
        {5, 26, 300, 50, 0, 0, 0, 0, 0, 0},
        {5, 0, 300, 10, 500, 500, 500, 500, 0, 0},
        {22, 1, 300, 20, 10, 10, 0, 0, 0, 23},      // d5 + 20 reaches the height
        {22, 1, 300, 20.5, 10, 10, 0, 0, 0, 0},
        {22, 1, 300, 20, 300, 10, 0, 0, 0, 23},     // overrides the shape's message
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(BetonDrsn_AfmetingFout(g.familie, g.vorm, g.B, g.H, g.b1, g.h1, g.b2, g.h2, g.d5), g.melding)
            << g.familie << " " << g.vorm;
}

TEST_F(ShapeRules, ApplicabilityPerFamily) {
    struct Geval {
        int32_t familie;
        int16_t vorm, materiaal;
        int32_t berekening;
        int status;
    } gevallen[] = {
        {4, 0, 3, 0x10, 1},      // straight from the table
        {5, 0, 2, 0x01, 2},      // concrete with a concrete calculation
        {5, 0, 2, 0x02, 1},      // concrete with only the steel bit
        {5, 0, 2, 0x80, 2},
        {2, 0, 3, 0x10, 2},
        {2, 0, 3, 0x02, 1},
        {2, 26, 1, 0x02, 2},     // steel needs bit 1
        {2, 26, 1, 0x10, 1},
        {22, 26, 1, 0x02, 2},
        {5, 12, 2, 0x20, 2},     // shapes 1 to 25
        {5, 12, 1, 0x02, 0},     // the any-material row of shapes 1 to 25: 0 for family 5
        {2, 12, 4, 0, 1},
        {6, 0, 7, 0xFF, 1},      // any material: never fully possible
        {1, 27, 2, 0x01, 2},
        {2, 27, 2, 0x01, 0},
        {2, 28, 2, 0x01, 0},
        {2, 28, 3, 0x10, 1},
        {22, 29, 2, 0x01, 2},
        {3, 29, 2, 0x01, 0},
        {5, 30, 2, 0x01, 0},     // no shape 30
        {5, -1, 2, 0x01, 0},
        {8, 0, 2, 0x01, 0},      // no column for family 8
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(KRKDOLIB_BepaalVormTypeMogelijkheden(g.familie, g.vorm, g.materiaal, g.berekening), g.status)
            << g.familie << " " << g.vorm << " " << g.materiaal;
}

TEST_F(ShapeRules, ProfileDatabaseVersion) {
    int32_t versie = -1;
    ASSERT_EQ(KRPRF_GetAlgemeen(1, &versie), 0);
    EXPECT_EQ(GetProfielDatabaseVersie(), versie);
}

TEST(ElementKindCodes, Tables) {
    const std::vector<std::pair<int, int>> beperk = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {-1, -1}, {4, -1}, {5, -1}, {99, -1}};
    for (auto [a, r] : beperk) EXPECT_EQ(KRKDOLIB_ElemSoortBeperk(a), r) << a;
    const std::vector<std::pair<int, int>> type = {{0, 2}, {1, 3}, {2, 4}, {3, 5}, {4, 6}, {-1, 0}, {5, 0}};
    for (auto [a, r] : type) EXPECT_EQ(KRKDOLIB_ElemSoortNaarElemType(a), r) << a;
    const std::vector<std::pair<int, int>> beton = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 5}, {5, 4}, {6, -1}, {-2, -1}};
    for (auto [a, r] : beton) EXPECT_EQ(KRKDOLIB_ElemSoortNaarBetonSoort(a), r) << a;
    // The chain the modules use: 0..3 to 2..5, everything else to 0.
    const std::vector<std::pair<int, int>> keten = {{0, 2}, {1, 3}, {2, 4}, {3, 5}, {4, 0}, {5, 0}, {-1, 0}};
    for (auto [a, r] : keten) EXPECT_EQ(KRKDOLIB_ElemSoortNaarElemType(KRKDOLIB_ElemSoortBeperk(a)), r) << a;
}

TEST(SmallCodeFunctions, ConversionsAndBits) {
    const int codes[] = {-1, 0, 1, 2, 3, 4, 5, 7, 8, 9};
    const int r1[] = {-1, -1, -1, 0, 1, 2, -1, 2, 3, -1};
    const int r2[] = {-1, -1, 3, 1, 0, -1, -1, -1, -1, -1};
    const int r3[] = {0, 0, 0, 3, 2, 0, 0, 0, 1, 0};
    const int r4[] = {0, 2, 3, 0, 8, 0, 0, 0, 0, 0};
    for (size_t i = 0; i < std::size(codes); ++i) {
        EXPECT_EQ(CodeOmzetting1(codes[i]), r1[i]) << codes[i];
        EXPECT_EQ(CodeOmzetting2(codes[i]), r2[i]) << codes[i];
        EXPECT_EQ(CodeOmzetting3(codes[i]), r3[i]) << codes[i];
        EXPECT_EQ(CodeOmzetting4(codes[i]), r4[i]) << codes[i];
    }
    EXPECT_TRUE(BerType_IsBit1(0x03));
    EXPECT_FALSE(BerType_IsBit1(0x11));
    EXPECT_TRUE(BerType_IsBit4(0x10));
    EXPECT_FALSE(BerType_IsBit4(0x0F));
    for (int b : {0x01, 0x20, 0x40, 0x80}) EXPECT_TRUE(BerType_IsBetonModus(b)) << b;
    EXPECT_FALSE(BerType_IsBetonModus(0x1E));
    char naam[25] = "staal s235\0staart";
    MatSoortNaam_Hoofdletters(naam);
    EXPECT_STREQ(naam, "STAAL S235");
    EXPECT_STREQ(naam + 11, "staart");  // behind the terminator nothing changes
}

TEST(SmallCodeFunctions, PositionStep) {
    const int32_t vlaggen[] = {0, 1, 0, 1, 1, 0};
    int32_t c = 2, d = 3;
    EXPECT_EQ(Positie_Stap(2, 3, &c, &d, vlaggen, 6, 10), 0);  // at the target nothing changes
    EXPECT_EQ(c, 2);
    EXPECT_EQ(d, 3);
    EXPECT_TRUE(Positie_IsNietVoor(2, 3, 2, 4));
    EXPECT_FALSE(Positie_IsNietVoor(2, 3, 2, 2));
    EXPECT_TRUE(Positie_IsNietVoor(2, 3, 3, 0));
    EXPECT_FALSE(Positie_IsNietVoor(2, 3, 1, 9));
    // Not before the target: forward to the next selected flag.
    c = 2, d = 5;
    EXPECT_EQ(Positie_Stap(2, 3, &c, &d, vlaggen, 6, 10), 1);
    EXPECT_EQ(c, 3);  // none left at or after 5: back to the first selected one, c one on
    EXPECT_EQ(d, 1);
    c = 3, d = 2;
    EXPECT_EQ(Positie_Stap(2, 3, &c, &d, vlaggen, 6, 4), 1);
    EXPECT_EQ(c, 3);
    EXPECT_EQ(d, 3);
    c = 9, d = 5;
    EXPECT_EQ(Positie_Stap(2, 3, &c, &d, vlaggen, 6, 10), 1);
    EXPECT_EQ(c, 9);  // c + 1 reaches the limit
    EXPECT_EQ(d, 1);
    // Before the target: backward to a selected flag.
    c = 1, d = 3;
    EXPECT_EQ(Positie_Stap(2, 3, &c, &d, vlaggen, 6, 10), 1);
    EXPECT_EQ(d, 3);
    c = 1, d = 2;
    EXPECT_EQ(Positie_Stap(2, 3, &c, &d, vlaggen, 6, 10), 1);
    EXPECT_EQ(d, 1);
    c = 1, d = 0;
    EXPECT_EQ(Positie_Stap(2, 3, &c, &d, vlaggen, 6, 10), 1);
    EXPECT_EQ(d, 1);  // below 1: the first selected flag
    const int32_t geen[] = {0, 0};
    c = 1, d = 1;
    EXPECT_EQ(Positie_Stap(2, 3, &c, &d, geen, 2, 10), 1);
    EXPECT_EQ(d, 0);  // no selected flag: 0
}

TEST(ChunkedPointerArrays, ChunksAndOneElementPerChunk) {
    const size_t live = krlib::LiveBlockCount();
    void** elementen = nullptr;
    void** chunks = nullptr;
    int n = 0;
    PtrArray_Maak(&elementen, 10, &chunks, &n, 100, 350);
    ASSERT_NE(elementen, nullptr);
    EXPECT_EQ(n, 4);  // 3, 3, 3 and 1 elements
    EXPECT_EQ(static_cast<char*>(elementen[1]) - static_cast<char*>(elementen[0]), 100);
    EXPECT_EQ(elementen[3], chunks[1]);
    EXPECT_EQ(elementen[9], chunks[3]);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(static_cast<char*>(elementen[i])[99], 0);
    PtrArray_Vrij(elementen, chunks, n);
    PtrArray_Maak(&elementen, 3, &chunks, &n, 100, 150);
    EXPECT_EQ(n, 3);  // a chunk smaller than two elements holds one
    PtrArray_Vrij(elementen, chunks, n);
    EXPECT_EQ(krlib::LiveBlockCount(), live);
}

TEST(HlsColours, ConversionsBothWays) {
    int16_t h = -1, l = -1, s = -1;
    KleurRgbNaarHls(RGB(255, 0, 0), &h, &l, &s);
    EXPECT_EQ(h, 0);
    EXPECT_EQ(l, 120);
    EXPECT_EQ(s, 240);
    EXPECT_EQ(KleurHlsNaarRgb(h, l, s), RGB(255, 0, 0));
    KleurRgbNaarHls(RGB(255, 255, 255), &h, &l, &s);
    EXPECT_EQ(h, 160);
    EXPECT_EQ(l, 240);
    EXPECT_EQ(s, 0);
    KleurRgbNaarHls(RGB(0, 0, 255), &h, &l, &s);
    EXPECT_EQ(h, 160);
    EXPECT_EQ(s, 240);
    EXPECT_EQ(KleurHlsNaarRgb(h, l, s), RGB(0, 0, 255));
    KleurRgbNaarHls(RGB(0, 255, 0), &h, &l, &s);
    EXPECT_EQ(h, 80);
    EXPECT_EQ(KleurHlsNaarRgb(h, l, s), RGB(0, 255, 0));
    // A grey converts back channel by channel as L x 255 / 240.
    KleurRgbNaarHls(RGB(128, 128, 128), &h, &l, &s);
    EXPECT_EQ(l, (256 * 240 + 255) / 510);
    const int g = l * 255 / 240;
    EXPECT_EQ(KleurHlsNaarRgb(h, l, s), RGB(g, g, g));
    // The profile figure's fill colour made lighter keeps its hue.
    KleurRgbNaarHls(0xFFE0C0, &h, &l, &s);
    EXPECT_EQ(h, 140);
    EXPECT_EQ(KleurTintNaarRgb(0, 240, 20), 120);
    EXPECT_EQ(KleurTintNaarRgb(0, 240, -100), 120);  // hue 140
    EXPECT_EQ(KleurTintNaarRgb(10, 200, 250), 10 + (190 * 10 + 20) / 40);
}

}  // namespace
