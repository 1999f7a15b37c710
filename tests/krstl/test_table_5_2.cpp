// EN 1993-1-1 Table 5.2: sheet limits, part dimensions, the compressed zone, psi and the plastic
// neutral axis of an I-section.
#include <cmath>

#include "EN3P11_55.h"
#include "StlCapaciteit.h"
#include "StlDrsnKlasse.h"
#include "stl_test.h"

namespace {

using Table52Test = stltest::StlTest;

// Collects what a sheet function writes through its pointers: the upper limits of classes 1, 2 and
// 3 and the class that follows from them.
struct Grenzen {
    float g1, g2, g3;
    int32_t klasse;
};

TEST_F(Table52Test, SheetLimitsAndClasses) {
    // About 0.8136 for fy = 355. The ratios in the table are chosen close to the limits scaled
    // with this value, so leaving epsilon out would change several classes.
    const float eps = std::sqrt(235.0f / 355.0f);
    struct Geval {
        const char* naam;
        Grenzen uit;
        float g1, g2, g3;
        int32_t klasse;
    };
    Grenzen g{};
    // Adapts functions with different inputs to one result type: each inner lambda fixes the
    // inputs and passes on the four pointers. Resetting g first makes an output that is not
    // written show up as 0, and returning a copy lets all cases share g.
    const auto vul = [&](auto f) {
        g = {};
        f(&g.g1, &g.g2, &g.g3, &g.klasse);
        return g;
    };
    // The calls run while this list is built, in the order written, so the loop below only
    // compares stored results.
    const Geval gevallen[] = {
        {"internal, bending", vul([&](float* a, float* b, float* c, int32_t* k) {
             // The limits are 58.6, 67.5 and 100.9; a ratio of 60 lies between the first two,
             // hence class 2.
             EN3_P11_5_5_2_Tabel_5_2_sheet1_Buiging(eps, 60.0f, 0.3f, a, b, c, k);
         }),
         72 * eps, 83 * eps, 124 * eps, 2},
        {"internal, compression", vul([&](float* a, float* b, float* c, int32_t* k) {
             EN3_P11_5_5_2_Tabel_5_2_sheet1_Druk(eps, 35.0f, 0.3f, a, b, c, k);
         }),
         33 * eps, 38 * eps, 42 * eps, 4},
        {"internal, alpha 0.5 psi -1", vul([&](float* a, float* b, float* c, int32_t* k) {
             // Both values lie on a branch boundary. With alpha 0.5 the limits are 36 / 0.5 = 72
             // and 41.5 / 0.5 = 83, where 456 / (13 x 0.5 - 1) would give 82.9. With psi -1 the
             // third is 62 x 2 x 1 = 124, where 42 / (0.67 - 0.33) would give 123.5. The tolerance
             // tells these apart.
             EN3_P11_5_5_2_Tabel_5_2_sheet1_BuigingEnDruk(eps, 58.0f, 0.5f, -1.0f, a, b, c, k);
         }),
         72 * eps, 83 * eps, 124 * eps, 1},
        {"internal, alpha 0.6 psi -0.5", vul([&](float* a, float* b, float* c, int32_t* k) {
             // Alpha above 0.5 takes the divisor 13 x 0.6 - 1 = 6.8: limits 47.4 and 54.6, so a
             // ratio of 50 is class 2. Psi above -1 takes the third limit with 0.67 + 0.33 psi.
             EN3_P11_5_5_2_Tabel_5_2_sheet1_BuigingEnDruk(eps, 50.0f, 0.6f, -0.5f, a, b, c, k);
         }),
         396 * eps / 6.8f, 456 * eps / 6.8f, 42 * eps / (0.67f - 0.165f), 2},
        {"internal, psi -2", vul([&](float* a, float* b, float* c, int32_t* k) {
             // Psi below -1 gives 62 eps (1 - psi) sqrt(-psi), with 1 - psi = 3: about 214. The
             // ratio of 200 is above 84.4 and stays under that, so class 3.
             EN3_P11_5_5_2_Tabel_5_2_sheet1_BuigingEnDruk(eps, 200.0f, 0.4f, -2.0f, a, b, c, k);
         }),
         36 * eps / 0.4f, 41.5f * eps / 0.4f, 62 * eps * 3 * std::sqrt(2.0f), 3},
        {"outstand, compression", vul([&](float* a, float* b, float* c, int32_t* k) {
             EN3_P11_5_5_2_Tabel_5_2_sheet2_Druk(eps, 8.48f, a, b, c, k);
         }),
         9 * eps, 10 * eps, 14 * eps, 3},
        {"outstand, tip in compression", vul([&](float* a, float* b, float* c, int32_t* k) {
             EN3_P11_5_5_2_Tabel_5_2_sheet2_TipDruk(eps, 10.0f, 0.8f, 0.57f, a, b, c, k);
         }),
         9 * eps / 0.8f, 10 * eps / 0.8f, 21 * eps * std::sqrt(0.57f), 2},
        {"outstand, tip in tension", vul([&](float* a, float* b, float* c, int32_t* k) {
             // The divisor is alpha x sqrt(alpha) = 0.64 x 0.8 = 0.512, while the tip in
             // compression divides by alpha alone. The first limit becomes 14.3, so a ratio of 10
             // is class 1.
             EN3_P11_5_5_2_Tabel_5_2_sheet2_TipTrek(eps, 10.0f, 0.64f, 1.7f, a, b, c, k);
         }),
         9 * eps / 0.512f, 10 * eps / 0.512f, 21 * eps * std::sqrt(1.7f), 1},
        {"tube", vul([&](float* a, float* b, float* c, int32_t* k) {
             // Tubes scale with epsilon squared, 0.662: the third limit is 59.6 and a ratio of 60
             // is just over it. With epsilon itself it would be 73.2 and the class 3.
             EN3_P11_5_5_2_Tabel_5_2_sheet3_CHS(eps, 60.0f, a, b, c, k);
         }),
         50 * eps * eps, 70 * eps * eps, 90 * eps * eps, 4},
    };
    // The tolerance is relative to the limit, since the limits run from about 7 to 214.
    for (const Geval& c : gevallen) {
        EXPECT_NEAR(c.uit.g1, c.g1, 1e-4f * c.g1) << c.naam;
        EXPECT_NEAR(c.uit.g2, c.g2, 1e-4f * c.g2) << c.naam;
        EXPECT_NEAR(c.uit.g3, c.g3, 1e-4f * c.g3) << c.naam;
        EXPECT_EQ(c.uit.klasse, c.klasse) << c.naam;
    }
}

TEST_F(Table52Test, ARatioOnALimitTakesTheLowerClass) {
    EXPECT_EQ(EN3_P11_5_5_2_h8_Klasse(72.0f, 72.0f, 83.0f, 124.0f), 1);
    EXPECT_EQ(EN3_P11_5_5_2_h8_Klasse(83.0f, 72.0f, 83.0f, 124.0f), 2);
    EXPECT_EQ(EN3_P11_5_5_2_h8_Klasse(124.0f, 72.0f, 83.0f, 124.0f), 3);
    EXPECT_EQ(EN3_P11_5_5_2_h8_Klasse(124.01f, 72.0f, 83.0f, 124.0f), 4);
    // With the sheet's own limit: 72 eps is still class 1.
    const float eps = std::sqrt(235.0f / 275.0f);
    int32_t k = 0;
    // The limit pointers may be null when only the class is wanted; the class comes back both as
    // return value and through the last pointer.
    EXPECT_EQ(EN3_P11_5_5_2_Tabel_5_2_sheet1_Buiging(eps, 72.0f * eps, 0, nullptr, nullptr, nullptr, &k), 1);
    EXPECT_EQ(k, 1);
}

TEST_F(Table52Test, NoCompressedWidthIsClassOne) {
    // Both functions have the same signature, so one loop can run over them as function pointers.
    for (auto f : {EN3_P11_5_5_2_Tabel_5_2_sheet2_TipDruk, EN3_P11_5_5_2_Tabel_5_2_sheet2_TipTrek}) {
        Grenzen g{};
        // With alpha 0.001 the plain formula would give 9 / 0.001 = 9000 for the tip in
        // compression, also class 1. The check on 9999 is what shows that a nearly absent
        // compressed width is caught before the division.
        EXPECT_EQ(f(1.0f, 500.0f, 0.001f, 0.43f, &g.g1, &g.g2, &g.g3, &g.klasse), 1);
        EXPECT_EQ(g.klasse, 1);
        EXPECT_FLOAT_EQ(g.g1, 9999.0f);
        EXPECT_FLOAT_EQ(g.g3, 9999.0f);
    }
    Grenzen g{};
    // Alpha is exactly 0 here, so 36 eps / alpha would divide by zero.
    EXPECT_EQ(EN3_P11_5_5_2_Tabel_5_2_sheet1_BuigingEnDruk(1.0f, 500.0f, 0.0f, -1.0f, &g.g1, &g.g2, &g.g3, &g.klasse), 1);
    EXPECT_FLOAT_EQ(g.g2, 9999.0f);
}

TEST_F(Table52Test, AnglesAreClassThreeOrFour) {
    const float eps = 1.0f;
    // Started at -1, so that the zeros expected for the first two limits prove to be written and
    // are not left over.
    float g[4] = {-1, -1, -1, -1};
    int32_t k = 0;
    EXPECT_EQ(EN3_P11_5_5_2_Tabel_5_2_sheet3_Hoekstaal(eps, 10.0f, 8.0f, &g[0], &g[1], &g[2], &g[3], &k), 3);
    EXPECT_FLOAT_EQ(g[0], 0.0f);
    EXPECT_FLOAT_EQ(g[1], 0.0f);
    EXPECT_FLOAT_EQ(g[2], 15.0f);
    EXPECT_FLOAT_EQ(g[3], 11.5f);
    // Each of the two ratios can cause class 4 by itself: 15.1 against 15 with 8 well within 11.5,
    // and in the next call 11.6 against 11.5 with 10 within 15.
    EXPECT_EQ(EN3_P11_5_5_2_Tabel_5_2_sheet3_Hoekstaal(eps, 15.1f, 8.0f, nullptr, nullptr, nullptr, nullptr, &k), 4);
    EXPECT_EQ(EN3_P11_5_5_2_Tabel_5_2_sheet3_Hoekstaal(eps, 10.0f, 11.6f, nullptr, nullptr, nullptr, nullptr, &k), 4);

    // Ratios of an angle 100x50x8 and of a tee 120x120x13 (type 9: b is the flange width).
    float v1 = 0, v2 = 0;
    EN3_P11_5_5_2_Tabel_5_2_sheet3_verh_Hoekstaal(10, 100, 50, 8, &v1, &v2);
    EXPECT_FLOAT_EQ(v1, 12.5f);
    EXPECT_FLOAT_EQ(v2, 150.0f / 16.0f);
    // For the tee only half the flange width counts as a leg: (120 + 120 / 2) / (2 x 13) = 180 /
    // 26. The angle above uses its full width: (100 + 50) / (2 x 8).
    EN3_P11_5_5_2_Tabel_5_2_sheet3_verh_Hoekstaal(9, 120, 120, 13, &v1, &v2);
    EXPECT_FLOAT_EQ(v1, 120.0f / 13.0f);
    EXPECT_FLOAT_EQ(v2, 180.0f / 26.0f);
    // This variant gives the slenderness of each leg apart, 100 / 8 and 50 / 8, instead of the sum
    // of both over twice the thickness.
    EN3_P11_5_5_2_Tabel_5_2_sheet3_verh_Hoekstaal_flens(10, 100, 50, 8, &v1, &v2);
    EXPECT_FLOAT_EQ(v1, 12.5f);
    EXPECT_FLOAT_EQ(v2, 6.25f);
    EN3_P11_5_5_2_Tabel_5_2_sheet3_verh_Hoekstaal_flens(9, 120, 120, 13, &v1, &v2);
    EXPECT_FLOAT_EQ(v2, 60.0f / 13.0f);
    EN3_P11_5_5_2_Tabel_5_2_sheet3_verh_Hoekstaal(10, 100, 50, 0.0005f, &v1, &v2);
    EXPECT_FLOAT_EQ(v1, 9999.0f);
    EXPECT_TRUE(Boxes().empty()) << "a missing wall is not an unknown type";
    EN3_P11_5_5_2_Tabel_5_2_sheet3_verh_Hoekstaal(12, 100, 50, 8, &v1, &v2);
    EXPECT_FLOAT_EQ(v2, 9999.0f);
    EXPECT_EQ(Warnings("Unknown section type"), 1);
}

TEST_F(Table52Test, PartDimensionsOfRealSections) {
    // The flag selects the function for an internal part or for an outstand; rich and r1 go only
    // to the first. The last two fields are the expected width and thickness, from which the loop
    // derives the expected ratio.
    struct Geval {
        const char* naam;
        bool intern;
        int16_t type;
        int32_t gewalst, rich;
        float h, b, tw, tf, r, r1, a_Tstuk;
        float c, t;
    };
    const Geval gevallen[] = {
        // IPE 300: web 300 - 2 (10.7 + 15) = 248.6, flange (150 - 7.1) / 2 - 15 = 56.45.
        {"IPE 300 web", true, 4, 1, 1, 300, 150, 7.1f, 10.7f, 15, 0, 0, 248.6f, 7.1f},
        {"IPE 300 flange", false, 4, 1, 1, 300, 150, 7.1f, 10.7f, 15, 0, 0, 56.45f, 10.7f},
        // UPE 200: web 200 - 2 (11 + 13) = 152, flange 80 - 6 - 13 = 61.
        {"UPE 200 web", true, 27, 1, 1, 200, 80, 6, 11, 13, 0, 0, 152, 6},
        {"UPE 200 flange", false, 27, 1, 1, 200, 80, 6, 11, 13, 0, 0, 61, 11},
        // Hot-finished box 200x100x8 (inner radius 8 not used): c = b - 3t, 200 - 24 = 176 and
        // 100 - 24 = 76; welded: 200 - 2 x 8 = 184.
        {"box, direction 1", true, 12, 1, 1, 200, 100, 8, 8, 0, 8, 0, 176, 8},
        {"box, direction 2", true, 12, 1, 2, 200, 100, 8, 8, 0, 8, 0, 76, 8},
        {"cold-formed box", true, 12, 2, 1, 200, 100, 8, 8, 0, 8, 0, 184, 8},
        // Castellated beam with tee height 120: web of the tee 120 - 10.7 - 15.
        {"castellated tee web", true, 22, 1, 1, 450, 150, 7.1f, 10.7f, 15, 0, 120, 94.3f, 7.1f},
        {"castellated tee stem", false, 22, 1, 1, 450, 150, 7.1f, 10.7f, 15, 0, 120, 94.3f, 7.1f},
        // Integrated beams keep the start values: c / t = 1.
        {"integrated web", true, 18, 2, 1, 300, 200, 10, 15, 0, 0, 0, 0.001f, 0.001f},
    };
    for (const Geval& g : gevallen) {
        float c = 0, t = 0, v = 0;
        if (g.intern)
            EN3_P11_5_5_2_Tabel_5_2_sheet1_verh_Internal(g.type, g.gewalst, g.rich, g.h, g.b, g.tw, g.tf, g.r, g.r1,
                                                         g.a_Tstuk, &c, &t, &v);
        else
            EN3_P11_5_5_2_Tabel_5_2_sheet2_verh_OutstandFlange(g.type, g.gewalst, g.h, g.b, g.tw, g.tf, g.r,
                                                               g.a_Tstuk, &c, &t, &v);
        EXPECT_NEAR(c, g.c, 1e-4f) << g.naam;
        EXPECT_FLOAT_EQ(t, g.t) << g.naam;
        EXPECT_NEAR(v, g.c / g.t, 1e-4f) << g.naam;
    }
    EXPECT_TRUE(Boxes().empty());

    // Unknown types are reported (not in unit-test mode) and go on with their fallback.
    float c = 0, t = 0, v = 0;
    // The width and thickness keep their equal start values, so the ratio comes out as 1 and not
    // as a division by zero.
    EN3_P11_5_5_2_Tabel_5_2_sheet2_verh_OutstandFlange(12, 1, 200, 100, 8, 8, 0, 0, &c, &t, &v);
    EXPECT_FLOAT_EQ(v, 1.0f) << "a box has no outstand";
    // The fallback takes the full height as width: 100 / 8 = 12.5.
    EN3_P11_5_5_2_Tabel_5_2_sheet1_verh_Internal(10, 1, 1, 100, 50, 8, 8, 0, 0, 0, &c, &t, &v);
    EXPECT_FLOAT_EQ(c, 100.0f);
    EXPECT_FLOAT_EQ(v, 12.5f);
    EXPECT_EQ(Warnings("Unknown section type"), 2);
    // The same call as before, so that only the flag differs; the count staying at 2 shows that
    // the message is held back.
    KRLIB_SetNormStaal_isUnitTesting(true);
    EN3_P11_5_5_2_Tabel_5_2_sheet1_verh_Internal(10, 1, 1, 100, 50, 8, 8, 0, 0, 0, &c, &t, &v);
    EXPECT_EQ(Warnings("Unknown section type"), 2);

    // Solid sections, strips and tubes; a missing thickness gives 9999.
    EN3_P11_5_5_2_Tabel_5_2_sheet1_verh_B_H(2, 100, 300, &c, &t, &v);
    EXPECT_FLOAT_EQ(c, 300.0f);
    EXPECT_FLOAT_EQ(v, 3.0f);
    EN3_P11_5_5_2_Tabel_5_2_sheet2_verh_Strip(15, 1, 100, 10, &c, &t, &v);
    EXPECT_FLOAT_EQ(v, 10.0f);
    // The second argument selects the direction: 100 / 10 = 10 along the width, 10 / 100 = 0.1
    // across it.
    EN3_P11_5_5_2_Tabel_5_2_sheet2_verh_Strip(15, 2, 100, 10, &c, &t, &v);
    EXPECT_FLOAT_EQ(v, 0.1f);
    EN3_P11_5_5_2_Tabel_5_2_sheet2_verh_Strip(15, 1, 100, 0, &c, &t, &v);
    EXPECT_FLOAT_EQ(v, 9999.0f);
    EXPECT_FLOAT_EQ(EN3_P11_5_5_2_Tabel_5_2_sheet3_verh_CHS(11, 219.1f, 6.3f), 219.1f / 6.3f);
    EXPECT_FLOAT_EQ(EN3_P11_5_5_2_Tabel_5_2_sheet3_verh_CHS(11, 219.1f, 0.0f), 9999.0f);
    // The dimensions are valid here; the type alone leads to 9999.
    EXPECT_FLOAT_EQ(EN3_P11_5_5_2_Tabel_5_2_sheet3_verh_CHS(12, 219.1f, 6.3f), 9999.0f);
}

TEST_F(Table52Test, CompressedZoneByKind) {
    // A web c = 248.6, t = 7.1 at fyd 235 under N = -200 kN: hn = 200000 / (235 x 7.1).
    const float hn = 200000.0f / (235.0f * 7.1f);
    struct Geval {
        int32_t soort;
        float N, sigma4, an, hn, bc;
    };
    // Compression is negative in N. In the first row hn = 119.9 and bc = (248.6 + 119.9) / 2 =
    // 184.2. At 2000 kN hn would be 1198.7; capped at c it gives bc = c. For kind 3 tension leaves
    // half the web, and kind 7 is not handled and gives zeros.
    const Geval gevallen[] = {
        {1, -200e3f, 50.0f, 200e3f / 235, hn, (248.6f + hn) / 2},
        {1, -200e3f, -1.0f, 0, 0, 248.6f},                   // the whole web compressed
        {1, -2000e3f, 50.0f, 2000e3f / 235, 248.6f, 248.6f},  // hn at most c
        {2, -200e3f, 0, 200e3f / 235, hn / 4, 248.6f},
        {2, 100e3f, 0, -100e3f / 235, -100e3f / 235 / (4 * 7.1f), 248.6f - 100e3f / 235 / (4 * 7.1f)},
        {3, -200e3f, 0, 200e3f / 235, 0, (248.6f * 7.1f - 200e3f / 235) / 7.1f / 2},
        {3, 200e3f, 0, 0, 0, 248.6f / 2},
        {4, -200e3f, 0, 200e3f / 235, hn, (248.6f + hn) / 2},
        {4, 200e3f, 0, -200e3f / 235, 0, 248.6f / 2},
        {7, -200e3f, 0, 0, 0, 0},
    };
    for (const Geval& g : gevallen) {
        // Started at -1, so that an expected 0 shows that the output was really written.
        float an = -1, h = -1, bc = -1;
        EN3_P11_5_5_2_Tabel_5_2_BepDrukzone_bc(g.soort, g.N, -100.0f, g.sigma4, 235.0f, 248.6f, 7.1f, &an, &h, &bc);
        EXPECT_NEAR(an, g.an, 0.01f) << g.soort << " " << g.N;
        EXPECT_NEAR(h, g.hn, 0.001f) << g.soort << " " << g.N;
        EXPECT_NEAR(bc, g.bc, 0.001f) << g.soort << " " << g.N;
    }
}

TEST_F(Table52Test, PsiAndEpsilon) {
    // Without a normal stress the axis lies at half height, so both edges have equal and opposite
    // stress whatever the height is.
    for (float h : {100.0f, 300.0f, 1230.0f}) EXPECT_FLOAT_EQ(EN3_P11_5_5_2_Tabel_5_2_sheet1_Psi(h, 235, 0), -1.0f);
    // sigmaN -74.3: z = 0.5 h fyd / (fyd + sigmaN).
    const float z = 0.5f * 300 * 235 / (235 - 74.3f);
    EXPECT_NEAR(EN3_P11_5_5_2_Tabel_5_2_sheet1_AfstandTotZwaartelijnElastisch(300, 235, -74.3f), z, 1e-3f);
    EXPECT_NEAR(EN3_P11_5_5_2_Tabel_5_2_sheet1_Psi(300, 235, -74.3f), -(300 - z) / z, 1e-5f);

    EXPECT_FLOAT_EQ(EN3_P11_5_5_2_Tabel_5_2_Epsilon(235), 1.0f);
    EXPECT_NEAR(EN3_P11_5_5_2_Tabel_5_2_Epsilon(355), 0.8136f, 1e-4f);
    // The formula would give about 15330 for this value; the expected 1e10 shows that a yield
    // stress near zero is caught before the division.
    EXPECT_FLOAT_EQ(EN3_P11_5_5_2_Tabel_5_2_Epsilon(1e-6f), 1e10f);
    EXPECT_NEAR(KRSTL_Bep_Epsilon_bij_fy(355, 0), 0.8136f, 1e-4f);
    EXPECT_NEAR(KRSTL_Bep_Epsilon_bij_fy(355, 1), 0.85f * 0.8136f, 1e-4f) << "EN 1993-1-2 4.2.2";
    // Still 1e10 with the second argument at 1: the factor 0.85 is not applied to this fallback.
    EXPECT_FLOAT_EQ(KRSTL_Bep_Epsilon_bij_fy(0, 1), 1e10f);

    // The outstand limits 9, 10 and 14 epsilon.
    float g1 = 0, g2 = 0, g3 = 0;
    EXPECT_EQ(KRSTL_BepalingKlasseGrenzenVoorDruk(355, 0, &g1, &g2, &g3), 1);
    EXPECT_NEAR(g1, 9 * 0.81362f, 1e-4f);
    EXPECT_NEAR(g3, 14 * 0.81362f, 1e-3f);
    KRSTL_BepalingKlasseGrenzenVoorDruk(355, 1, &g1, &g2, &g3);
    EXPECT_NEAR(g2, 10 * 0.85f * 0.81362f, 1e-4f);
}

TEST_F(Table52Test, PlasticNeutralAxisOfAnISectionUnderN) {
    // IPE 300: h 300, b 150, tw 7.1, tf 10.7, r 15; the area from these dimensions, with the four
    // fillets r^2 (4 - pi).
    const double h = 300, b = 150, tw = 7.1, tf = 10.7, r = 15, pi = std::acos(-1.0);
    const double A = 2 * b * tf + (h - 2 * tf) * tw + r * r * (4 - pi);
    // Without a normal force, symmetry puts the axis at mid-width, 75 mm.
    EXPECT_NEAR(EN3_P11_5_5_2_Tabel_5_2_sheet1_Ypl(h, b, tw, tf, r, A, 0, 235, 0, 0, 0, 0), b / 2, 1e-5 * b);

    // Under a large compression the zone reaches beyond the web and its far fillets: the rest,
    // 2 tf (b - y), is flange outstand, so 2 A(y) - A = A - 4 tf (b - y) = N / fy.
    const double N = 800e3;
    // With A = 5381.2 and N / fy = 3404.3 this is 150 - 1976.9 / 42.8 = 103.8 mm.
    const double verwacht = b - (A - N / 235) / (4 * tf);
    const double y = EN3_P11_5_5_2_Tabel_5_2_sheet1_Ypl(h, b, tw, tf, r, A, 0, 235, N, 0, 0, 0);
    // The expected value holds only beyond web and fillet, 75 + 3.55 + 15 = 93.55. Other
    // dimensions or a smaller N would need another formula, and then the test stops here.
    ASSERT_GT(verwacht, b / 2 + tw / 2 + r);
    EXPECT_NEAR(y, verwacht, 2e-3);

    // A welded section without fillets has a finite answer; y inside the web, 2 tf y + (h - 2 tf)
    // (y - f) = A / 2 + N / (2 fy) with f = b / 2 - tw / 2.
    const double Aw = 2 * b * tf + (h - 2 * tf) * tw;
    const double Nk = 20e3;
    const double f = b / 2 - tw / 2;
    // The equation above solved for y; the divisor is simply h. It gives 75.14, between the web
    // faces at 71.45 and 78.55, which the formula requires.
    const double yw = (Aw / 2 + Nk / (2 * 235) + (h - 2 * tf) * f) / (2 * tf + h - 2 * tf);
    EXPECT_NEAR(EN3_P11_5_5_2_Tabel_5_2_sheet1_Ypl(h, b, tw, tf, 0, Aw, 0, 235, Nk, 0, 0, 0), yw, 1e-3);
    EXPECT_DOUBLE_EQ(EN3_P11_5_5_2_Tabel_5_2_sheet1_Zpl(1, 2, 3, 4, 5, 6), 0.0);
}

}  // namespace
