// Force lines on report pages: the pen trace of a member's line, its scale and the block drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "RekKrachtLijn.h"
#include "plat_krgrf.h"
#include "rek_test_support.h"

namespace {

using rektest::LinearRun;
using rektest::RekTest;

constexpr double kE = 2.1e8, kA = 0.01, kI = 1e-4, kEI = kE * kI;
constexpr double kHoogte = 20.0;  // drawing height

// A simply supported beam along x (hinge at the start, roller at the end) under a uniform load.
class RekForceLineTest : public RekTest {
protected:
    void Beam(double L, double q, double P = 0.0) {
        Create();
        ASSERT_EQ(Material(kE), 1);
        ASSERT_EQ(Profile(kA, kI), 1);
        ASSERT_EQ(Rek_AddNode(model, 0, 0, 1e15, 1e15, 0, 0, 0, 0, 0, 0), 1);
        ASSERT_EQ(Rek_AddNode(model, L, 0, 0, 1e15, 0, 0, 0, 0, 0, 0), 1);
        ASSERT_EQ(Rek_AddMember(model, 0, 0, 1, 1, L), 1);
        ASSERT_EQ(Rek_AddLoadCase(model, "q", 0), 1);
        ASSERT_EQ(Rek_AddMemberLoad(model, 1, 1, 10, q, q, 0, 0, 1.0), 1);
        if (P != 0.0) {
            ASSERT_EQ(Rek_AddNodeLoad(model, 1, 2, 17, P, 1.0), 1);
        }
        ASSERT_EQ(Rek_AllocResults(model), 0);
        run = std::make_unique<LinearRun>(model);
        ASSERT_EQ(run->Setup(), 0);
        ASSERT_EQ(run->Results(0, 1), 0);
    }
    // Prepares result kind soort for the display kind; the first used block.
    int Prepare(int weergave, int soort = 0) {
        RekKrachtLijnInstellingen inst{weergave};
        return Rek_BereidKrachtLijnVoor(&pagina, model, blokken, soort, kHoogte, &tweeSets, &inst, &component, &grootheid,
                                        &type, &schaal, &grootste, 0, nullptr, nullptr);
    }
    void Draw(int weergave, int set, int blok, int verschuiving = 0, int soort = 0) {
        pagina.Wis();
        Rek_TekenKrachtLijn(&pagina, model, 0, set, weergave, schaal, soort, blokken[blok], type, grootheid, 0, tweeSets,
                            verschuiving);
    }
    std::vector<KrgPaginaActie> Lines() const {
        std::vector<KrgPaginaActie> l;
        for (const KrgPaginaActie& a : pagina.acties)
            if (a.soort == KrgPaginaActie::LineTo) l.push_back(a);
        return l;
    }
    void TearDown() override {
        run.reset();
        RekTest::TearDown();
    }

    std::unique_ptr<LinearRun> run;
    CKrgPagina pagina;
    RekVerloopTabel blokken[kRekBlokken] = {};
    int tweeSets = -1, component = -1, grootheid = -1, type = -1;
    float schaal = 0.0f;
    double grootste = 0.0;
};

TEST_F(RekForceLineTest, AShortMemberIsDrawnInStepsOfAtLeastAnEighthOfAMetre) {
    const double L = 0.8, q = -10.0;
    Beam(L, q);
    ASSERT_EQ(Prepare(REK_LIJN_MOMENT), 0);
    EXPECT_EQ(tweeSets, 0);
    EXPECT_EQ(component, 1);
    EXPECT_EQ(type, 3);
    EXPECT_EQ(grootheid, 2);
    EXPECT_NEAR(grootste, std::fabs(q) * L * L / 8, 1e-9);
    EXPECT_FLOAT_EQ(schaal, static_cast<float>(kHoogte / (std::fabs(q) * L * L / 8)));
    Draw(REK_LIJN_MOMENT, 0, Rek_KrachtLijnBlok(tweeSets, component, 0, 0));
    ASSERT_FALSE(pagina.acties.empty());
    EXPECT_EQ(pagina.acties[0].soort, KrgPaginaActie::MoveTo);  // the pen starts at the origin
    EXPECT_EQ(pagina.acties[0].x, 0.0f);
    EXPECT_EQ(pagina.acties[0].y, 0.0f);
    // 7 equal steps (the step is 0.125, not L / 10 = 0.08): 8 samples on the moment line
    std::set<int> monsters;
    for (const KrgPaginaActie& a : Lines()) {
        const double x = a.x, k = x / (L / 7);
        EXPECT_NEAR(k, std::round(k), 1e-5) << x;
        monsters.insert(static_cast<int>(std::lround(k)));
        if (a.y != 0.0f) {
            EXPECT_NEAR(a.y, q * x * (L - x) / 2 * schaal, 1e-4) << x;
        }
    }
    EXPECT_EQ(monsters.size(), 8u);
    EXPECT_EQ(*monsters.rbegin(), 7);
    // each sample: a line to the value and a vertical line from the axis; the line closes on the axis
    const std::vector<KrgPaginaActie> l = Lines();
    EXPECT_EQ(l.size(), 2u * 8u + 1u);
    EXPECT_NEAR(l.back().x, L, 1e-6);
    EXPECT_EQ(l.back().y, 0.0f);

    // the deflection: the pen moves to the first sample, lines follow, no verticals, no closing
    ASSERT_EQ(Prepare(REK_LIJN_DOORBUIGING), 0);
    EXPECT_EQ(component, 3);
    EXPECT_EQ(grootheid, 4);
    Draw(REK_LIJN_DOORBUIGING, 0, 0);
    ASSERT_EQ(pagina.acties.size(), 2u + 7u);
    EXPECT_EQ(pagina.acties[1].soort, KrgPaginaActie::MoveTo);
    for (const KrgPaginaActie& a : Lines()) {
        const double x = a.x;
        EXPECT_NEAR(a.y, q * x * (L * L * L - 2 * L * x * x + x * x * x) / (24 * kEI) * schaal, 1e-4) << x;
    }
}

TEST_F(RekForceLineTest, TheDeflectionLineShiftsWithTheAxialDisplacement) {
    const double L = 2.0, q = -10.0, P = 50.0;
    Beam(L, q, P);
    ASSERT_EQ(Prepare(REK_LIJN_DOORBUIGING), 0);
    Draw(REK_LIJN_DOORBUIGING, 0, 0, 1);
    const double u = P * L / (kE * kA);  // the roller end moves along the member
    EXPECT_NEAR(pagina.acties.back().x, L + schaal * u, 1e-4);
    EXPECT_NEAR(pagina.acties[1].x, 0.0, 1e-6);
    Draw(REK_LIJN_DOORBUIGING, 0, 0, 0);
    EXPECT_NEAR(pagina.acties.back().x, L, 1e-6);
}

TEST_F(RekForceLineTest, SmallDiagramsAreScaledAsIfTheyWereLarger) {
    // a largest moment of 0.005 is scaled as if it were 1.01
    const double L = 1.0, q = -0.04;
    Beam(L, q);
    ASSERT_EQ(Prepare(REK_LIJN_MOMENT), 0);
    EXPECT_NEAR(+model->extremen[1], q * L * L / 8, 1e-12);
    EXPECT_DOUBLE_EQ(grootste, 1.01);
    EXPECT_FLOAT_EQ(schaal, static_cast<float>(kHoogte / 1.01));
    // the same from the flagged member's group extremes; no flagged member gives nothing
    const int aan[1] = {1}, uit[1] = {0};
    double s = 0.0;
    EXPECT_NEAR(Rek_MaxGroepWaarde(model, REK_LIJN_MOMENT, aan), 0.005, 1e-12);
    EXPECT_EQ(Rek_MaxGroepWaarde(model, REK_LIJN_MOMENT, uit), 0.0);
    Rek_KrachtLijnSchaal(&pagina, REK_LIJN_MOMENT, model, &s, 0, 1, kHoogte, 0, aan, nullptr);
    EXPECT_DOUBLE_EQ(s, 1.01);

    // the clamps of the largest value, with the model's extremes set by hand (kind 103 adds no
    // node displacements)
    struct {
        int weergave;
        double max, min, verwacht;
    } gevallen[] = {
        {REK_LIJN_MOMENT, 0.005, -0.002, 1.01},       {REK_LIJN_MOMENT, 0.02, -0.03, 0.03},
        {REK_LIJN_DWARSKRACHT, 2.0, -3.0, 3.0},       {REK_LIJN_DWARSKRACHT, 0.0099, 0.0, 1.01},
        {REK_LIJN_NORMAALKRACHT, -1e38, 1e38, 1.0},   {REK_LIJN_NORMAALKRACHT, 5.0, -0.5, 5.0},
        {REK_LIJN_DOORBUIGING, 2e-6, -9e-6, 0.001},   {REK_LIJN_DOORBUIGING, 0.004, -0.02, 0.02},
        {REK_LIJN_OMHULLENDE_DOORBUIGING, 0.0, 0.0, 0.001},
    };
    const int plaats[] = {0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 6};  // header values by display kind
    for (const auto& g : gevallen) {
        const int k = g.weergave == REK_LIJN_DOORBUIGING || g.weergave == REK_LIJN_OMHULLENDE_DOORBUIGING
                          ? 4
                          : plaats[g.weergave];
        model->extremen[k] = g.max;
        model->extremen[k + 1] = g.min;
        const float f = Rek_KrachtLijnSchaal(&pagina, g.weergave, model, &s, 103, 0, kHoogte, 0, nullptr, nullptr);
        EXPECT_DOUBLE_EQ(s, g.verwacht) << g.weergave << " " << g.max;
        EXPECT_FLOAT_EQ(f, static_cast<float>(kHoogte / g.verwacht));
    }
    // the deflection kinds take the node displacements of the kind's envelope into the value,
    // of the flagged nodes when flags are given
    model->extremen[4] = model->extremen[5] = 0.0;
    ASSERT_NE(model->soort[0].omh[3], nullptr);
    model->soort[0].omh[3][1].u[2] = -0.05;
    Rek_KrachtLijnSchaal(&pagina, REK_LIJN_DOORBUIGING, model, &s, 0, 0, kHoogte, 0, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(s, 0.05);
    const int knopen[2] = {1, 0};
    Rek_KrachtLijnSchaal(&pagina, REK_LIJN_DOORBUIGING, model, &s, 0, 0, kHoogte, 0, nullptr, knopen);
    EXPECT_DOUBLE_EQ(s, 0.001);
    Rek_KrachtLijnSchaal(&pagina, REK_LIJN_MOMENT, model, &s, 0, 0, kHoogte, 0, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(s, 0.03);  // the force kinds do not look at the nodes
}

TEST(RekForceLineBlock, BlockPerSetAndComponent) {
    struct {
        int tweeSets, component, set, eerste, verwacht;
    } gevallen[] = {
        {1, 4, 0, 0, 9}, {1, 4, 1, 0, 9},  // the normal force: both passes draw block 9
        {0, 4, 0, 2, 8}, {0, 5, 1, 0, 8}, {0, 1, 0, 2, 2}, {0, 3, 1, 6, 6},
        {1, 1, 0, 0, 2}, {1, 1, 1, 0, 3}, {1, 0, 0, 2, 2}, {1, 3, 1, 0, 7}, {1, 5, 0, 0, 10},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(Rek_KrachtLijnBlok(g.tweeSets, g.component, g.set, g.eerste), g.verwacht)
            << g.tweeSets << " " << g.component << " " << g.set;
}

TEST_F(RekForceLineTest, TwoSetsDrawTheBandOfTheExtremesInTheFirstPass) {
    // a column along x, fixed at its foot: load case 1 pulls it (N = 10), load case 2 pushes
    // (N = -4); a combination of each, solved in an envelope run, gives kind 1 its two sets
    Create();
    ASSERT_EQ(Material(kE), 1);
    ASSERT_EQ(Profile(kA, kI), 1);
    const double L = 3.0;
    ASSERT_EQ(Rek_AddNode(model, 0, 0, 1e15, 1e15, 1e15, 0, 0, 0, 0, 0), 1);
    ASSERT_EQ(Node(L, 0), 1);
    ASSERT_EQ(Rek_AddMember(model, 0, 0, 1, 1, L), 1);
    ASSERT_EQ(Rek_AddLoadCase(model, "trek", 0), 1);
    ASSERT_EQ(Rek_AddLoadCase(model, "druk", 0), 1);
    ASSERT_EQ(Rek_AddNodeLoad(model, 1, 2, 17, 10.0, 1.0), 1);
    ASSERT_EQ(Rek_AddNodeLoad(model, 2, 2, 17, -4.0, 1.0), 1);
    ASSERT_EQ(Rek_AddNodeLoad(model, 2, 2, 23, 1.0, 1.0), 1);
    for (int c = 1; c <= 2; ++c) {
        ASSERT_EQ(Rek_AddCombination(model, "C", 1), 1);
        ASSERT_EQ(Rek_AddCombinationFactor(model, c, c, 1.0), 1);
    }
    ASSERT_EQ(Rek_AllocResults(model), 0);
    run = std::make_unique<LinearRun>(model);
    ASSERT_EQ(run->Setup(), 0);
    for (int c = 0; c < 2; ++c) {
        ASSERT_EQ(run->Results(2 + c, -3, 1), 0);
        Rek_CommitTusMarks(model, 3 + c, 0, 0, 0);
    }
    Rek_CommitTusMarks(model, 0, 1, 0, 0);
    const int eerste = Prepare(REK_LIJN_NORMAALKRACHT, 1);
    ASSERT_EQ(eerste, 0);
    EXPECT_EQ(tweeSets, 1);
    EXPECT_EQ(component, 4);
    EXPECT_EQ(type, 1);
    EXPECT_EQ(grootheid, 1);
    EXPECT_DOUBLE_EQ(grootste, 10.0);
    ASSERT_EQ(Rek_KrachtLijnBlok(tweeSets, component, 0, eerste), 9);
    ASSERT_NE(blokken[9], nullptr);
    const float s = schaal;
    // the first pass: the line of block 9 (the largest normal force, 10) with the band from the
    // smallest (-4) at every sample
    Draw(REK_LIJN_NORMAALKRACHT, 0, 9, 0, 1);
    std::set<float> hoogten;
    for (const KrgPaginaActie& a : Lines()) hoogten.insert(a.y);
    EXPECT_EQ(hoogten, (std::set<float>{0.0f, static_cast<float>(10.0 * s)}));
    int band = 0;
    for (const KrgPaginaActie& a : pagina.acties)
        if (a.soort == KrgPaginaActie::MoveTo && std::fabs(a.y - static_cast<float>(-4.0 * s)) < 1e-4) ++band;
    EXPECT_GE(band, 2);
    const size_t eersteGang = pagina.acties.size();
    // the second pass: the same block without the band
    Draw(REK_LIJN_NORMAALKRACHT, 1, Rek_KrachtLijnBlok(tweeSets, component, 1, eerste), 0, 1);
    for (const KrgPaginaActie& a : pagina.acties) EXPECT_GT(a.y, -1e-3f);
    EXPECT_LT(pagina.acties.size(), eersteGang);
}

TEST_F(RekForceLineTest, NothingToDraw) {
    Create();
    ASSERT_EQ(Material(kE), 1);
    ASSERT_EQ(Profile(kA, kI), 1);
    ASSERT_EQ(Node(0, 0), 1);
    ASSERT_EQ(Node(1, 0), 1);
    ASSERT_EQ(Rek_AddMember(model, 0, 0, 1, 1, 1.0), 1);
    ASSERT_EQ(Rek_AddLoadCase(model, "q", 0), 1);
    ASSERT_EQ(Rek_AllocResults(model), 0);
    // an unsolved model has no blocks
    EXPECT_EQ(Prepare(REK_LIJN_MOMENT), -1);
    EXPECT_EQ(tweeSets, -1);
    Rek_TekenKrachtLijn(&pagina, model, 0, 0, REK_LIJN_MOMENT, 1.0f, 0, nullptr, 3, 2, 0, 0, 0);
    EXPECT_TRUE(pagina.acties.empty());
}

}  // namespace
