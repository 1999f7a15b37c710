// The single-member frame model: supports per member kind, loads per field, combinations.
#include <gtest/gtest.h>

#include <cstring>
#include <tuple>
#include <vector>

#include "KrConStaafModel.h"
#include "rek_test_support.h"

namespace {

// One support reduced to node, direction and stiffness, so that a whole set can be compared as a
// list.
struct Veer {
    int knoop, richting;
    double waarde;
};

// Starts each test with a fresh model that already has one material and one profile.
// BouwStaafModel then adds nodes, supports, load cases and combinations to it, and the tests read
// these back from the model's arrays.
class StaafModelTest : public rektest::RekTest {
protected:
    void SetUp() override {
        RekTest::SetUp();
        Create();
        ASSERT_GT(Material(2.1e8), 0);
        ASSERT_GT(Profile(5e-3, 8e-5), 0);
    }
    void TearDown() override {
        // The factor arrays lie in separately allocated memory that the vector does not free.
        for (STAAFMODEL_COMBINATIE& k : combinaties) KrGlobalArray_Free(&k.factoren);
        RekTest::TearDown();
    }
    std::vector<Veer> Veren() {
        std::vector<Veer> v;
        for (int i = 0; i < Counts().nOpleggingen; ++i) {
            const STR_REK_OPLEGGING& o = model->opleggingen[i];
            // A rigid support is listed as 1.0e15 whatever its value field holds, so rigid and
            // sprung supports fit in one comparison.
            v.push_back({o.knoop, o.richting, o.soort == REK_OPL_STAR ? 1.0e15 : +o.waarde});
        }
        return v;
    }
    // All loads start at zero; a test fills in only those it is about.
    STAAFMODEL_BELASTINGGEVAL Geval(const char* naam) {
        STAAFMODEL_BELASTINGGEVAL g{};
        std::strcpy(g.naam, naam);
        return g;
    }
    std::vector<STAAFMODEL_COMBINATIE> combinaties;
};

bool operator==(const Veer& a, const Veer& b) {
    // Exact comparison of the doubles works because the values are passed on and not calculated.
    return a.knoop == b.knoop && a.richting == b.richting && a.waarde == b.waarde;
}

TEST_F(StaafModelTest, WallRollersHoldBothNodesInXOnly) {
    const int opl[2] = {OPL_ROL, OPL_ROL};
    STAAFMODEL_BELASTINGGEVAL g = Geval("leeg");  // all loads 0: the case is still added
    ASSERT_EQ(BouwStaafModel(model, STAAFMODEL_WAND, 3.0, opl, 0.0, &g, nullptr, 1, 0), 0);
    // Only direction 1 appears, at both nodes, so these rollers give no vertical support.
    EXPECT_EQ(Veren(), (std::vector<Veer>{{1, 1, 1.0e15}, {2, 1, 1.0e15}}));
    EXPECT_EQ(+model->knopen[1].z, 3.0);  // the wall stands: end node at (0, length)
    EXPECT_EQ(Counts().nBelastingGevallen, 1);
    EXPECT_EQ(Counts().nStaafBelastingen + Counts().nKnoopBelastingen, 0);
}

TEST_F(StaafModelTest, ClampedEndTakesTheSpringOrIsRigid) {
    for (auto [veer, verwacht] : {std::pair<double, double>{0.0, 1.0e15}, {5000.0, 5000.0}}) {
        // Each pass needs an empty model, or the supports of the previous pass would be counted
        // too. The material and profile go with the old model and are made again.
        Rek_FreeModel(&model);
        Create();
        Material(2.1e8);
        Profile(5e-3, 8e-5);
        const int opl[2] = {OPL_INKLEMMING, OPL_VRIJ};
        STAAFMODEL_BELASTINGGEVAL g = Geval("G");
        ASSERT_EQ(BouwStaafModel(model, STAAFMODEL_STAAL, 4.0, opl, veer, &g, nullptr, 1, 0), 0);
        // The spring replaces only the rotation, direction 5; both displacements stay rigid. A
        // spring of 0 means rigid, not loose, and the free end adds no support.
        EXPECT_EQ(Veren(), (std::vector<Veer>{{1, 1, 1.0e15}, {1, 3, 1.0e15}, {1, 5, verwacht}})) << veer;
    }
}

TEST_F(StaafModelTest, SteelAxialLoadGoesToTheRollerEndAsMinusN) {
    STAAFMODEL_BELASTINGGEVAL g = Geval("N");
    g.normaalkracht = 100.0;
    // The end support decides where the axial load goes: a roller end takes -100 at node 2, while
    // with a hinged or clamped end node 1 takes +100.
    for (auto [eind, knoop, waarde] : {std::tuple<int, int, double>{OPL_ROL, 2, -100.0}, {OPL_SCHARNIER, 1, 100.0},
                                       {OPL_INKLEMMING, 1, 100.0}}) {
        Rek_FreeModel(&model);
        Create();
        Material(2.1e8);
        Profile(5e-3, 8e-5);
        const int opl[2] = {OPL_SCHARNIER, eind};
        ASSERT_EQ(BouwStaafModel(model, STAAFMODEL_STAAL, 4.0, opl, 0.0, &g, nullptr, 1, 0), 0);
        ASSERT_EQ(Counts().nKnoopBelastingen, 1);
        const STR_REK_KNOOPBELASTING& b = model->knoopBel[0][0];
        EXPECT_EQ(b.knoop, knoop);
        EXPECT_EQ(b.soort, 17);
        EXPECT_EQ(+b.waarde, waarde);
    }
}

TEST_F(StaafModelTest, FieldsBecomeMemberLoadsAndCombinationsTheirFactors) {
    STAAFMODEL_BELASTINGGEVAL g[2] = {Geval("G"), Geval("Q")};
    g[0].verdeeldeLast = 2.5;
    g[0].eindLastEind = 3.0;
    g[1].puntLast = 10.0;
    g[1].puntLastPositie = 1.5;
    // Kept in the fixture, so that TearDown frees the factors even when an assertion ends the test
    // early.
    combinaties.resize(1);
    std::strcpy(combinaties[0].naam, "UGT");
    combinaties[0].type = 1;
    combinaties[0].factoren = KrGlobalArray{nullptr, 0, 0, 10, sizeof(STAAFMODEL_FACTOR), 0, 0};
    ASSERT_EQ(KrGlobalArray_Resize(&combinaties[0].factoren, 2, 0), 0);
    // Fetched after the resize, which provides the storage.
    auto* f = static_cast<STAAFMODEL_FACTOR*>(combinaties[0].factoren.data);
    // Each factor names its load case by number, counted from 1, followed by the factor itself.
    f[0] = {1, 1.35};
    f[1] = {2, 1.5};
    combinaties[0].factoren.count = 2;
    const int opl[2] = {OPL_SCHARNIER, OPL_ROL};
    ASSERT_EQ(BouwStaafModel(model, STAAFMODEL_STAAL, 4.0, opl, 0.0, g, combinaties.data(), 2, 1), 0);
    // Case 1: the end load at the end (type 9 at 4.0), the distributed load (type 10, q and q).
    ASSERT_EQ(Counts().nStaafBelastingen, 3);
    const STR_REK_STAAFBELASTING* b1 = model->staafBel[0];
    EXPECT_EQ(b1[0].soort, 9);
    EXPECT_EQ(+b1[0].pos1, 4.0);
    EXPECT_EQ(b1[1].soort, 10);
    EXPECT_EQ(+b1[1].waarde1, 2.5);
    EXPECT_EQ(+b1[1].waarde2, 2.5);
    // Case 2: the point load of a steel member is type 11 at its position.
    const STR_REK_STAAFBELASTING& b2 = model->staafBel[1][0];
    EXPECT_EQ(b2.soort, 11);
    EXPECT_EQ(+b2.pos1, 1.5);
    EXPECT_EQ(Counts().nCombinaties, 1);
    EXPECT_EQ(Counts().nCombinatieFactoren, 2);
    // The factors of the combinations lie in one array in the model; index 1 is the second factor
    // of the only combination.
    EXPECT_EQ(+model->factoren[1].factor, 1.5);
}

TEST_F(StaafModelTest, UnknownKindsAreRefused) {
    const int opl[2] = {OPL_SCHARNIER, OPL_ROL};
    // With both counts 0 the load and combination pointers may be null.
    EXPECT_EQ(BouwStaafModel(model, 24, 4.0, opl, 0.0, nullptr, nullptr, 0, 0), 2);
    const int fout[2] = {OPL_SCHARNIER, 3};
    EXPECT_EQ(BouwStaafModel(model, STAAFMODEL_HOUT, 4.0, fout, 0.0, nullptr, nullptr, 0, 0), 2);
    // The refusal comes before anything is built, so no node is left behind.
    EXPECT_EQ(Counts().nKnopen, 0);
}

}  // namespace
