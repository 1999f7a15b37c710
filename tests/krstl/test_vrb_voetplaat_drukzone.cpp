// The bearing zone under a column base plate: c, fjd and the compressed areas of EN 1993-1-8 6.2.5
// and 6.2.8.2, kb of EN 1992-1-1 6.7(2).
#include <gtest/gtest.h>

#include <cmath>

#include "vrb_test.h"
#include "vrbvoetplaat_drukzone.h"

namespace vrbtest {
namespace {

class VoetplaatDrukzoneTest : public VrbTest {
protected:
    // An HE 200 A column (h 190, b 200, tw 6.5, tf 10) on a 400 x 400 x 20 plate, print of part areas.
    STR_VERBINDING* Voet() {
        STR_VERBINDING* vrb = Record(1);
        if (!vrb) return nullptr;
        STR_PROFIEL_GEG& pg = vrb->inv.pg[1];
        pg.type = 6;  // HEA
        pg.gewalst = 1;
        pg.h = 190;
        pg.b = 200;
        pg.tw = 6.5f;
        pg.tf = 10;
        pg.r = 18;
        vrb->inv.plt[0].h = 400;
        vrb->inv.plt[0].b = 400;
        vrb->inv.plt[0].t = 20;
        vrb->inv.prg.KeuzeIndrukkingsPrent = 1;
        return vrb;
    }
};

// HE 200 A on 400 x 400 x 20 S235 (gamma_M0 1.0), C20/25 grout under beta_j 2/3, the foundation as
// large as the plate so kb = 1, N = -500 kN:
// fcd = 20 / 1.5 = 13.3333, fjd = 2/3 x 1 x 13.3333 = 8.8889 (6.2.5(7));
// c = 20 sqrt(235 / (3 x 8.8889)) = 20 sqrt(8.8125) = 59.3717 (6.2.5(4));
// overhangs 105 along the height and 100 aside both exceed c, so the flange T-stubs are
// (200 + 2c) x (10 + 2c) = 318.7434 x 128.7434 and the web T-stub between them
// (6.5 + 2c) x (190 - 20 - 2c) = 125.2434 x 51.2566 (6.2.8.2, Figure 6.4);
// A = 2 x 41036.118 + 6419.549 = 88491.79 mm2, Nj,Rd = fjd A = 786,594 N; 500 / 786.6 = 0.6357.
TEST_F(VoetplaatDrukzoneTest, ColumnBaseUnderCompression) {
    const float kb = KRVRB_Voetplaat_kb(400, 400, 0, 0, 800);
    EXPECT_NEAR(kb, 1.0f, 1e-6f);
    const float fjd = KRVRB_Voetplaat_fjud(kb, 20.0f / 1.5f);
    EXPECT_NEAR(fjd, 8.8889f, 1e-3f);
    const float c = KRVRB_Voetplaat_ls(235.0f / 1.0f, fjd, 20);
    EXPECT_NEAR(c, 59.3717f, 2e-3f);

    STR_VERBINDING* vrb = Voet();
    ASSERT_NE(vrb, nullptr);
    vrb->rvt.ls = vrb->rvt.ls_lijf = c;
    KRVRB_Voetplaat_BepIndrukkingsprent(vrb, 2, 1, 1, std::min(105.0f, c), std::min(105.0f, c),
                                        std::min(100.0f, c));
    const STR_RES_VOETPLAAT& r = vrb->rvt;
    ASSERT_EQ(r.nBeton, 3);
    EXPECT_NEAR(r.HoogteBeton[0], 128.7434f, 5e-3f);
    EXPECT_NEAR(r.HoogteBeton[1], 51.2566f, 5e-3f);
    EXPECT_NEAR(r.HoogteBeton[2], 128.7434f, 5e-3f);
    EXPECT_NEAR(r.BreedteBeton[0], 318.7434f, 5e-3f);
    EXPECT_NEAR(r.BreedteBeton[1], 125.2434f, 5e-3f);
    EXPECT_NEAR(r.BreedteBeton[2], 318.7434f, 5e-3f);
    // Centres of the flange prints at (190 - 10) / 2 = 90 from the column axis.
    EXPECT_NEAR(r.ArmBeton[0], 90.0f, 1e-3f);
    EXPECT_NEAR(r.ArmBeton[1], 0.0f, 1e-6f);
    EXPECT_NEAR(r.ArmBeton[2], -90.0f, 1e-3f);
    double A = 0;
    for (int i = 0; i < 3; ++i) A += static_cast<double>(r.HoogteBeton[i]) * r.BreedteBeton[i];
    EXPECT_NEAR(A, 88491.79, 2.0);
    const double NjRd = fjd * A;
    EXPECT_NEAR(NjRd, 786594, 30);
    EXPECT_NEAR(500e3 / NjRd, 0.6357, 1e-4);
}

// A large c stops the flange prints 0.1 short of the half height: g = 95 - 10 - 0.1 = 84.9, the web
// part keeps 190 - 20 - 169.8 = 0.2; without only-compression the web width is 0.1, and a plate
// narrower than the column plus 2c bounds the flange width (300 < 200 + 200).
TEST_F(VoetplaatDrukzoneTest, LargeCAndNarrowPlate) {
    STR_VERBINDING* vrb = Voet();
    ASSERT_NE(vrb, nullptr);
    vrb->inv.plt[0].b = 300;
    vrb->rvt.ls = vrb->rvt.ls_lijf = 100;
    KRVRB_Voetplaat_BepIndrukkingsprent(vrb, 2, 0, 1, 100, 100, 50);
    const STR_RES_VOETPLAAT& r = vrb->rvt;
    EXPECT_NEAR(r.HoogteBeton[1], 0.2f, 1e-3f);
    EXPECT_NEAR(r.HoogteBeton[0], 10 + 84.9f + 100, 1e-3f);
    EXPECT_NEAR(r.BreedteBeton[0], 300.0f, 1e-4f);
    EXPECT_NEAR(r.BreedteBeton[1], 0.1f, 1e-6f);
    // Centre: 90 - (84.9 - 100) / 2 = 97.55.
    EXPECT_NEAR(r.ArmBeton[0], 97.55f, 1e-3f);
}

// One rectangle: (200 + 2 x 40) x (190 + 30 + 50), centre (30 - 50) / 2 = -10.
TEST_F(VoetplaatDrukzoneTest, OneRectangle) {
    STR_VERBINDING* vrb = Voet();
    ASSERT_NE(vrb, nullptr);
    vrb->inv.prg.KeuzeIndrukkingsPrent = 0;
    KRVRB_Voetplaat_BepIndrukkingsprent(vrb, 2, 1, 1, 30, 50, 40);
    EXPECT_EQ(vrb->rvt.nBeton, 1);
    EXPECT_NEAR(vrb->rvt.BreedteBeton[0], 280.0f, 1e-4f);
    EXPECT_NEAR(vrb->rvt.HoogteBeton[0], 270.0f, 1e-4f);
    EXPECT_NEAR(vrb->rvt.ArmBeton[0], -10.0f, 1e-4f);
}

// A rectangular tube 200 x 200 x 10 with c 50 under only compression: the two webs' prints of
// 10 + 2 x 50 each, (300 - 200) + 2 min(60, 100) = 220.
TEST_F(VoetplaatDrukzoneTest, TubeWebsUnderCompression) {
    STR_VERBINDING* vrb = Voet();
    ASSERT_NE(vrb, nullptr);
    STR_PROFIEL_GEG& pg = vrb->inv.pg[1];
    pg.type = 12;
    pg.h = pg.b = 200;
    pg.tw = pg.tf = 10;
    vrb->rvt.ls = vrb->rvt.ls_lijf = 50;
    KRVRB_Voetplaat_BepIndrukkingsprent(vrb, 2, 1, 1, 50, 50, 50);
    EXPECT_NEAR(vrb->rvt.BreedteBeton[1], 220.0f, 1e-4f);
    EXPECT_NEAR(vrb->rvt.HoogteBeton[1], 200 - 20 - 100.0f, 1e-4f);
}

// kb of EN 1992-1-1 6.7(2) for a 200 x 200 load: far from the edges on a 1000 deep block the spread
// stops at 3 x 200 and kb = 3; 50 from the edges it is 300 x 300, kb = sqrt(90000 / 40000) = 1.5.
TEST(VoetplaatKb, ConcentrationFactor) {
    EXPECT_NEAR(KRVRB_Voetplaat_kb(200, 200, 1000, 1000, 1000), 3.0f, 1e-6f);
    EXPECT_NEAR(KRVRB_Voetplaat_kb(200, 200, 50, 50, 1000), 1.5f, 1e-6f);
    float a1 = 0, b1 = 0;
    KRVRB_Voetplaat_kb_a1b1(200, 100, 50, 1000, 150, &a1, &b1);
    EXPECT_NEAR(a1, 300.0f, 1e-4f);  // min(200 + 150, 200 + 100, 600)
    EXPECT_NEAR(b1, 250.0f, 1e-4f);  // min(100 + 150, 100 + 2000, 300)
    EXPECT_EQ(KRVRB_Voetplaat_ls(235, 0, 20), 0.0f);
}

// Pentagon centroids: a uniform block of 10 at 5, a triangle falling to 0 at a / 3, and a block of
// 10 with the last 4 falling from 2 to 1: ((4/3 + 6) 4 0.5 + 8 x 4 + 18 x 2) / (2 + 4 + 12) = 4.5926.
// Table 17 at lx = ly: 9.5309 - 40.816 + 66.601 - 42.836 + 16.05 = 8.5299.
TEST(VoetplaatVijfhoek, CentroidsAndPanelCoefficient) {
    EXPECT_NEAR(KRVRB_z_vijfhoek(10, 0, 3, 3), 5.0, 1e-12);
    EXPECT_NEAR(KRVRB_z_vijfhoek(10, 10, 1, 0), 10.0 / 3, 1e-12);
    EXPECT_NEAR(KRVRB_z_vijfhoek(10, 4, 2, 1), 82.6667 / 18, 1e-4);
    EXPECT_EQ(KRVRB_z_vijfhoek(0.0005, 0, 1, 1), 0.0);
    EXPECT_EQ(KRVRB_z_vijfhoek(10, 0, 0, 0), 0.0);
    EXPECT_NEAR(KRVRB_Tafel_17_GleichLast(500, 500), 8.5299f, 1e-4f);
}

}  // namespace
}  // namespace vrbtest

namespace vrbtest {
namespace {

class VoetplaatSpreidingTest : public VoetplaatDrukzoneTest {
protected:
    STR_VERBINDING* Poer(int32_t iteratief) {
        STR_VERBINDING* vrb = Voet();
        if (!vrb) return nullptr;
        vrb->inv.prg.PoerLengte = 400;
        vrb->inv.prg.PoerBreedte = 400;
        vrb->inv.prg.PoerDikte = 800;
        vrb->inv.prg.IndrukprentIteratief = iteratief;
        vrb->rvt.fb_d = 20.0f / 1.5f;
        return vrb;
    }
};

// Without iteration (overhangs and start c 0) and with a moment: one evaluation on the loaded
// flange tf x b = 10 x 200 of the HE 200 A on a 400 x 400 x 800 block: along the height no edge
// room (b2 = 10), across it 100 aside (d2 = min(200 + 800, 200 + 200, 600) = 400), kb = sqrt(2);
// fjd = 2/3 x 1.41421 x 13.3333 = 12.5708; c = 20 sqrt(235 / (3 x 12.5708)) = 49.9255.
TEST_F(VoetplaatSpreidingTest, OneEvaluationWithoutIteration) {
    STR_VERBINDING* vrb = Poer(0);
    ASSERT_NE(vrb, nullptr);
    float c = 0, L = 400, B = 400;
    KRVRB_Voetplaat_BepSpreidingsbreedte(vrb, 2, 0, 1, 400, 400, 20, 235, 1.0f, 0, 0, 0, 0, &c, &L, &B);
    EXPECT_NEAR(vrb->rvt.kb, 1.41421f, 1e-5f);
    EXPECT_NEAR(vrb->rvt.fjud, 12.5708f, 1e-3f);
    EXPECT_NEAR(c, 49.9255f, 1e-3f);
    EXPECT_EQ(vrb->rvt.ls, c);
    EXPECT_NEAR(L, 10.0f, 1e-6f);
    EXPECT_NEAR(B, 200.0f, 1e-6f);
}

// Only compression with iteration from c = max(105, 100): the first evaluation takes the whole
// plate (kb 1 on a block as large as the plate, c 59.37), later ones the part areas with kb <= 3.
// At convergence c agrees within 0.05 with t sqrt(fy / (3 fjd gamma_M0)) of its own fjd = 2/3 kb fcd,
// and the flange prints spread into the 45.6 of free block along the height, so 1 < kb <= 3.
TEST_F(VoetplaatSpreidingTest, OnlyCompressionConverges) {
    STR_VERBINDING* vrb = Poer(1);
    ASSERT_NE(vrb, nullptr);
    float c = 105, L = 400, B = 400;
    KRVRB_Voetplaat_BepSpreidingsbreedte(vrb, 2, 1, 1, 400, 400, 20, 235, 1.0f, 105, 105, 105, 100, &c, &L, &B);
    const STR_RES_VOETPLAAT& r = vrb->rvt;
    EXPECT_GT(r.kb, 1.0f);
    EXPECT_LE(r.kb, 3.0f);
    EXPECT_NEAR(r.fjud, 2.0f / 3 * r.kb * 20 / 1.5f, 1e-4f);
    EXPECT_NEAR(c, 20 * std::sqrt(235 / (3 * r.fjud)), 0.05f);
    EXPECT_LT(c, 59.3717f);  // a higher fjd than with kb 1 gives a smaller c
}

}  // namespace
}  // namespace vrbtest

namespace vrbtest {
namespace {

// Lever arm over stacked part areas, eps_c3 1.75, eps_cu 3.5 per mille, so the plateau reaches half of x.
// One rectangle 400 x 300, x = 100: plateau 50 at 25 (area 50 sigma) and a triangle 50 at 66.667
// (area 25 sigma): z = (1250 + 1666.67) / 75 = 38.889.
// Parts 20 x 300, 100 x 10, 20 x 300 and x = 60: plateau 30 over the whole first part (centroid 10)
// and 10 into the second; the second's 40 in the zone have 10 plateau and 30 linear, centroid
// (20 x 15 + 50) / 25 = 14 below its top, 34 from the edge: z = (10 x 6000 + 34 x 400) / 6400 = 11.5.
TEST(VoetplaatHefboom, CompressionResultant) {
    const double s = 13.333;
    EXPECT_NEAR(KRVRB_Voetplaat_z(100, 0.00175, 0.0035, s, 0, 400, 0, 0, 300, 0, 0), 38.8889, 1e-4);
    EXPECT_NEAR(KRVRB_Voetplaat_z(60, 0.00175, 0.0035, s, 0, 20, 100, 20, 300, 10, 300), 11.5, 1e-9);
    EXPECT_EQ(KRVRB_Voetplaat_z(60, 0.00175, -0.001, s, 0, 20, 100, 20, 300, 10, 300), 0.0);
}

// A tube of 200 x 10 with c 50: ring from Do = 300 to Di = 300 - 20 - 200 = 80,
// A = pi (150^2 - 40^2) = 65659.29 on a 400 x 400 plate (edges 200 away, no clipping). On a plate 260
// wide the side edges lie 130 from the centre: each cuts 150^2 acos(130/150) - 130 sqrt(150^2 - 130^2)
// = 2023.77, leaving 61611.74.
TEST_F(VoetplaatDrukzoneTest, RingUnderCircularTube) {
    STR_VERBINDING* vrb = Voet();
    ASSERT_NE(vrb, nullptr);
    STR_PROFIEL_GEG& pg = vrb->inv.pg[1];
    pg.type = 11;
    pg.h = pg.b = pg.d = 200;
    pg.tw = pg.tf = 10;
    vrb->rvt.ls_lijf = 50;
    float Do = 0, Di = 0;
    int32_t af = -1;
    EXPECT_NEAR(KRVRB_Voetplaat_RondeBuis_DrukOppervlak(vrb, &Do, &Di, &af), 65659.29, 0.01);
    EXPECT_EQ(Do, 300.0f);
    EXPECT_EQ(Di, 80.0f);
    EXPECT_EQ(af, 0);
    vrb->inv.plt[0].b = 260;
    EXPECT_NEAR(KRVRB_Voetplaat_RondeBuis_DrukOppervlak(vrb, &Do, &Di, &af), 61611.74, 0.01);
    EXPECT_EQ(af, 1);
}

}  // namespace
}  // namespace vrbtest
