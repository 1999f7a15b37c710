// The load vector: node and member loads, factors of cases and combinations, self-weight,
// temperature, end springs, division points and the fixed-end forces of the load kinds.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "RekBedding.h"
#include "RekElement.h"
#include "rek_test_support.h"

namespace {

using rektest::LinearRun;
using rektest::RekTest;

constexpr double kE = 2.1e8;
constexpr double kA = 0.01;
constexpr double kI = 1e-4;
constexpr double kEI = kE * kI;

class RekLoadTest : public RekTest {
protected:
    void SetUp() override {
        RekTest::SetUp();
        Create();
        ASSERT_EQ(Material(kE, 78.5), 1);
        ASSERT_EQ(Profile(kA, kI), 1);
    }
    // A beam of n members along x, each of length L, with the given node supports.
    void Beam(int n, double L, std::vector<std::array<double, 3>> springs, std::vector<std::array<double, 3>> prescribed = {}) {
        for (int i = 0; i <= n; ++i) {
            std::array<double, 3> k = i < static_cast<int>(springs.size()) ? springs[i] : std::array<double, 3>{0, 0, 0};
            std::array<double, 3> u = i < static_cast<int>(prescribed.size()) ? prescribed[i] : std::array<double, 3>{0, 0, 0};
            ASSERT_EQ(Rek_AddNode(model, i * L, 0, k[0], k[1], k[2], 0, 0, u[0], u[1], u[2]), 1);
        }
        for (int i = 0; i < n; ++i) ASSERT_EQ(Rek_AddMember(model, 0, 0, 1, 1, L), 1);
    }
    // Splits member 1 into parts of the given lengths and materials.
    void Parts(std::vector<double> lengths, std::vector<int> materials) {
        STR_REK_AANTALLEN& a = Counts();
        for (size_t i = 1; i < lengths.size(); ++i) {
            ASSERT_EQ(Rek_GrowArray(&model->staafDelen, a.nStaafDelen, 1), 1);
            model->staafDelen[a.nStaafDelen] = model->staafDelen[0];
            ++a.nStaafDelen;
        }
        for (size_t i = 0; i < lengths.size(); ++i) {
            model->staafDelen[i].lengte = lengths[i];
            model->staafDelen[i].materiaal = materials[i];
        }
        model->staven[0].nDelen = static_cast<int>(lengths.size());
    }
    static constexpr std::array<double, 3> kFixed{1e15, 1e15, 1e15};
    static constexpr std::array<double, 3> kPinned{1e15, 1e15, 0};
    static constexpr std::array<double, 3> kRoller{0, 1e15, 0};
    static constexpr std::array<double, 3> kFree{0, 0, 0};
};

TEST_F(RekLoadTest, UniformLoadOnAFixedBeamGivesTheTextbookReactions) {
    const double L = 6.0, q = -10.0;
    Beam(1, L, {kFixed, kFixed});
    ASSERT_EQ(Rek_AddLoadCase(model, "q", 0), 1);
    ASSERT_EQ(Rek_AddMemberLoad(model, 1, 1, 10, q, q, 0, 0, 1.0), 1);  // QZL over the full length
    ASSERT_EQ(Rek_AllocResults(model), 0);
    LinearRun run(model);
    ASSERT_EQ(run.Setup(), 0);
    ASSERT_EQ(run.Case(0), 0);
    EXPECT_NEAR(run.Reaction(1, 2), -q * L / 2, 1e-9);
    EXPECT_NEAR(run.Reaction(2, 2), -q * L / 2, 1e-9);
    EXPECT_NEAR(run.Reaction(1, 4), q * L * L / 12, 1e-9);   // hogging: counter-clockwise at the left
    EXPECT_NEAR(run.Reaction(2, 4), -q * L * L / 12, 1e-9);
    EXPECT_NEAR(+model->kop->somBelasting[2], q * L, 1e-9);
    // The member's end forces in own axes (start values, end values).
    EXPECT_NEAR(run.EndForce(0, 1), -q * L / 2, 1e-9);
    EXPECT_NEAR(run.EndForce(0, 5), -q * L * L / 12, 1e-9);
    EXPECT_TRUE(model->werk[0]->draagtBelasting);
}

TEST_F(RekLoadTest, PartialAndAxialLoadsReachTheSupports) {
    const double L = 6.0;
    Beam(1, L, {kFixed, kFixed});
    ASSERT_EQ(Rek_AddLoadCase(model, "trapezium", 0), 1);
    ASSERT_EQ(Rek_AddMemberLoad(model, 1, 1, 10, -4.0, -10.0, 1.0, 2.0, 1.0), 1);  // from 1 m to 2 m before the end
    ASSERT_EQ(Rek_AddLoadCase(model, "axiaal", 0), 1);
    ASSERT_EQ(Rek_AddMemberLoad(model, 2, 1, 4, 3.0, 3.0, 0.0, 4.0, 1.0), 1);  // QXL over the first 2 m
    ASSERT_EQ(Rek_AllocResults(model), 0);
    LinearRun run(model);
    ASSERT_EQ(run.Setup(), 0);
    ASSERT_EQ(run.Case(0), 0);
    double V1, V2, M1, M2;
    Rek_TrapezoidEndForces(&V1, &V2, &M1, &M2, L, -4.0, -10.0, 1.0, 2.0, 0.0, kEI);
    EXPECT_NEAR(run.Reaction(1, 2), -V1, 1e-9);
    EXPECT_NEAR(run.Reaction(2, 2), -V2, 1e-9);
    EXPECT_NEAR(run.Reaction(1, 4), M1, 1e-9);
    EXPECT_NEAR(run.Reaction(2, 4), M2, 1e-9);
    EXPECT_NEAR(V1 + V2, -7.0 * 3.0, 1e-12);
    ASSERT_EQ(run.Case(1), 0);
    // An axial load on a bar fixed at both ends: the supports share it by their stiffness.
    EXPECT_NEAR(run.Reaction(1, 0), -3.0 * 2.0 * (L - 1.0) / L, 1e-9);
    EXPECT_NEAR(run.Reaction(2, 0), -3.0 * 2.0 * 1.0 / L, 1e-9);
}

TEST_F(RekLoadTest, NodeLoadsOnACantilever) {
    const double L = 4.0, P = -10.0;
    Beam(1, L, {kFixed, kFree});
    ASSERT_EQ(Rek_AddLoadCase(model, "P", 0), 1);
    ASSERT_EQ(Rek_AddNodeLoad(model, 1, 2, 23, P, 1.0), 1);  // PZ
    for (int kind : {18, 20, 24}) ASSERT_EQ(Rek_AddNodeLoad(model, 1, 2, kind, 99.0, 1.0), 1);  // no effect
    ASSERT_EQ(Rek_AllocResults(model), 0);
    LinearRun run(model);
    ASSERT_EQ(run.Setup(), 0);
    ASSERT_EQ(run.Case(0), 0);
    EXPECT_NEAR(run.U(2, 1), P * L * L * L / (3 * kEI), 1e-12);
    EXPECT_NEAR(run.U(2, 2), -P * L * L / (2 * kEI), 1e-12);  // clockwise positive
    EXPECT_NEAR(run.U(2, 0), 0.0, 1e-15);
    EXPECT_NEAR(run.Reaction(1, 2), -P, 1e-9);
    EXPECT_NEAR(run.Reaction(1, 4), P * L, 1e-9);
    EXPECT_NEAR(run.Reaction(2, 2), 0.0, 1e-9);  // the loaded free node balances
    EXPECT_NEAR(run.Reaction(2, 0), 0.0, 1e-9);
}

TEST_F(RekLoadTest, FactorsOfLoadCasesAndCombinations) {
    const double L = 4.0;
    Beam(1, L, {kFixed, kFree});
    ASSERT_EQ(Rek_AddLoadCase(model, "G", 0), 1);
    ASSERT_EQ(Rek_AddNodeLoad(model, 1, 2, 17, 10.0, 0.0005), 1);  // own factor below 0.001: the case factor
    model->gevallen[0].factor = -0.5;
    ASSERT_EQ(Rek_AddCombination(model, "UGT", 1), 1);
    ASSERT_EQ(Rek_AddCombinationFactor(model, 1, 1, 2.0), 1);
    ASSERT_EQ(Rek_AddCombination(model, "klein", 1), 1);
    ASSERT_EQ(Rek_AddCombinationFactor(model, 2, 1, 1e-4), 1);
    ASSERT_EQ(Rek_AllocResults(model), 0);
    LinearRun run(model);
    ASSERT_EQ(run.Setup(), 0);
    ASSERT_EQ(run.Case(0), 0);
    EXPECT_NEAR(run.Reaction(1, 0), 5.0, 1e-9);  // -0.5 keeps its sign when the case is solved alone
    ASSERT_EQ(run.Case(1), 0);
    EXPECT_NEAR(run.Reaction(1, 0), 10.0, 1e-9);  // 2.0 x -0.5
    ASSERT_EQ(run.Case(2), 0);
    EXPECT_EQ(run.Reaction(1, 0), 0.0);  // a combination factor of 1e-4 leaves the load out

    // A node-load callback replaces the default factor: the case factor is not applied.
    std::vector<double> f(run.N, 0.0);
    Rek_NodeLoads(model, 0, 0, [](int, int, int) { return 1.0; }, nullptr, f.data(), run.renum.data(), nullptr);
    EXPECT_EQ(f[3], 10.0);
    std::fill(f.begin(), f.end(), 0.0);
    Rek_NodeLoads(model, 0, 0, [](int, int, int) { return 0.0009; }, nullptr, f.data(), run.renum.data(), nullptr);
    EXPECT_EQ(f[3], 0.0);  // skipped below 0.001
    // The default factor rule.
    EXPECT_EQ(Rek_DefaultLoadFactor(0.0, -0.5), -0.5);
    EXPECT_EQ(Rek_DefaultLoadFactor(0.0, 0.0005), 1.0);
    EXPECT_EQ(Rek_DefaultLoadFactor(0.0, -0.0005), 1.0);
    EXPECT_EQ(Rek_DefaultLoadFactor(1.2, -0.5), 1.2);
}

TEST_F(RekLoadTest, MemberLoadFactorsAndTheReductionCallback) {
    const double L = 6.0, q = -10.0;
    Beam(1, L, {kFixed, kFixed});
    ASSERT_EQ(Rek_AddLoadCase(model, "q", 0), 1);
    ASSERT_EQ(Rek_AddMemberLoad(model, 1, 1, 10, q, q, 0, 0, 1.5), 1);
    ASSERT_EQ(Rek_AddCombination(model, "UGT", 1), 1);
    ASSERT_EQ(Rek_AddCombinationFactor(model, 1, 1, 2.0), 1);
    ASSERT_EQ(Rek_AllocResults(model), 0);
    LinearRun run(model);
    ASSERT_EQ(run.Setup(), 0);
    ASSERT_EQ(run.Case(0), 0);
    EXPECT_NEAR(run.Reaction(1, 2), -1.5 * q * L / 2, 1e-9);
    ASSERT_EQ(run.Case(1), 0);
    EXPECT_NEAR(run.Reaction(1, 2), -3.0 * q * L / 2, 1e-9);
    ASSERT_EQ(run.Case(1, nullptr, [](int, int, float) { return 0.5; }), 0);
    EXPECT_NEAR(run.Reaction(1, 2), -0.75 * q * L / 2, 1e-9);
    ASSERT_EQ(run.Case(1, [](int, int, int) { return 0.0; }), 0);  // the member-load callback: nothing
    EXPECT_EQ(run.Reaction(1, 2), 0.0);
    EXPECT_FALSE(model->werk[0]->draagtBelasting);
}

TEST_F(RekLoadTest, EndSpringsDecideWhatReachesTheNodes) {
    const double L = 6.0, q = -10.0;
    Beam(1, L, {kFixed, kFixed});
    model->staven[0].veren[4] = 0.0;  // both end rotations released
    model->staven[0].veren[10] = 0.0;
    ASSERT_EQ(Rek_AddLoadCase(model, "q", 0), 1);
    ASSERT_EQ(Rek_AddMemberLoad(model, 1, 1, 10, q, q, 0, 0, 1.0), 1);
    ASSERT_EQ(Rek_AllocResults(model), 0);
    LinearRun run(model);
    ASSERT_EQ(run.Setup(), 0);
    ASSERT_EQ(run.Case(0), 0);
    EXPECT_NEAR(run.Reaction(1, 4), 0.0, 1e-9);  // no end moments handed on
    EXPECT_NEAR(run.Reaction(2, 4), 0.0, 1e-9);
    EXPECT_NEAR(run.Reaction(1, 2), -q * L / 2, 1e-9);
    EXPECT_NEAR(+model->werk[0]->belastingVoorVeren[2], -q * L * L / 12, 1e-9);  // kept before the springs act
}

TEST_F(RekLoadTest, PointLoadAndMomentFixedEndForces) {
    const double L = 5.0, P = -12.0, a = 2.0, b = L - a, M = 8.0;
    Beam(1, L, {kFixed, kFixed});
    ASSERT_EQ(Rek_AddLoadCase(model, "P", 0), 1);
    ASSERT_EQ(Rek_AddMemberLoad(model, 1, 1, 11, P, 0, a, 0, 1.0), 1);  // PZL
    ASSERT_EQ(Rek_AddLoadCase(model, "M", 0), 1);
    ASSERT_EQ(Rek_AddMemberLoad(model, 2, 1, 9, M, 0, a, 0, 1.0), 1);   // MYL
    ASSERT_EQ(Rek_AllocResults(model), 0);
    LinearRun run(model);
    ASSERT_EQ(run.Setup(), 0);
    ASSERT_EQ(run.Case(0), 0);
    EXPECT_NEAR(run.Reaction(1, 2), -P * b * b * (3 * a + b) / (L * L * L), 1e-9);
    EXPECT_NEAR(run.Reaction(1, 4), P * a * b * b / (L * L), 1e-9);
    EXPECT_NEAR(run.Reaction(2, 4), -P * a * a * b / (L * L), 1e-9);
    // The load is written onto a division point at a.
    const STR_REK_STAAFWERK& w = *model->werk[0];
    ASSERT_EQ(w.nDeelpunten, 3);
    EXPECT_EQ(+w.deelpunten[1].v[0], a);
    EXPECT_EQ(+w.deelpunten[1].v[9], P);
    ASSERT_EQ(run.Case(1), 0);
    // A moment M at a: end moments M b (2a - b) / L2 and M a (2b - a) / L2, in equilibrium.
    EXPECT_NEAR(std::fabs(run.Reaction(1, 4)), M * b * (2 * a - b) / (L * L), 1e-9);
    EXPECT_NEAR(std::fabs(run.Reaction(2, 4)), M * a * (2 * b - a) / (L * L), 1e-9);
    EXPECT_NEAR(run.Reaction(1, 2) + run.Reaction(2, 2), 0.0, 1e-9);
    EXPECT_NEAR(run.Reaction(1, 4) + run.Reaction(2, 4) + M - L * run.Reaction(2, 2), 0.0, 1e-9);
}

TEST_F(RekLoadTest, SelfWeightOfAMemberOfThreeParts) {
    const double L = 6.0;
    ASSERT_EQ(Material(kE, 25.0), 2);
    ASSERT_EQ(Material(kE, 5.0), 3);
    Beam(1, L, {kFixed, kFixed});
    Parts({1.0, 2.0, 3.0}, {1, 2, 3});
    ASSERT_EQ(Rek_AddLoadCase(model, "G", -1.0), 1);
    ASSERT_EQ(Rek_AllocResults(model), 0);
    LinearRun run(model);
    ASSERT_EQ(run.Setup(), 0);
    ASSERT_EQ(run.Case(0), 0);
    // Three uniform loads, one per part.
    const STR_REK_STAAFWERK& w = *model->werk[0];
    ASSERT_EQ(w.nDeelpunten, 4);
    const double q[3] = {-78.5 * kA, -25.0 * kA, -5.0 * kA};
    const double x[3] = {0.0, 1.0, 3.0};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(+w.deelpunten[i].v[0], x[i], 1e-12);
        EXPECT_NEAR(+w.deelpunten[i].v[3], q[i], 1e-12);
        EXPECT_NEAR(+w.deelpunten[i].v[6], 0.0, 1e-12);
    }
    double sx, sz;
    Rek_MemberLoadResultant(model, 0, 0, &w, &sx, &sz);
    EXPECT_NEAR(sz, q[0] * 1 + q[1] * 2 + q[2] * 3, 1e-12);
    // The fixed-end moments of the three partial loads, from the member of several parts.
    double M1 = 0, M2 = 0;
    const double from[3] = {0, 1, 3}, to[3] = {1, 3, 6};
    for (int i = 0; i < 3; ++i) {
        double v1, v2, m1, m2;
        Rek_TrapezoidEndForces(&v1, &v2, &m1, &m2, L, q[i], q[i], from[i], L - to[i], 0.0, kEI);
        M1 += m1;
        M2 += m2;
    }
    EXPECT_NEAR(run.Reaction(1, 4), M1, 1e-9);
    EXPECT_NEAR(run.Reaction(2, 4), M2, 1e-9);
    EXPECT_NEAR(run.Reaction(1, 2) + run.Reaction(2, 2), -sz, 1e-9);
}

TEST_F(RekLoadTest, AMemberOfSeveralPartsEqualsOneOfAPiece) {
    const double L = 6.0, q = -10.0;
    Beam(1, L, {kFixed, kPinned});
    Parts({2.5, 3.5}, {1, 1});
    ASSERT_EQ(Rek_AddLoadCase(model, "q", 0), 1);
    ASSERT_EQ(Rek_AddMemberLoad(model, 1, 1, 10, q, q, 0, 0, 1.0), 1);
    ASSERT_EQ(Rek_AddMemberLoad(model, 1, 1, 11, -20.0, 0, 4.0, 0, 1.0), 1);
    ASSERT_EQ(Rek_AllocResults(model), 0);
    LinearRun run(model);
    ASSERT_EQ(run.Setup(), 0);
    ASSERT_EQ(run.Case(0), 0);
    // Propped cantilever: prop reaction 3qL/8 plus the point load's P a2 (3L - a) / (2 L3).
    const double a = 4.0, P = -20.0;
    EXPECT_NEAR(run.Reaction(2, 2), -3 * q * L / 8 - P * a * a * (3 * L - a) / (2 * L * L * L), 1e-8);
}

TEST_F(RekLoadTest, ModeMinus30GivesEachCaseTheSelfWeightOfOneMember) {
    Beam(2, 3.0, {kFixed, kRoller, kRoller});
    ASSERT_EQ(Rek_AddLoadCase(model, "eg 1", -1.0), 1);
    ASSERT_EQ(Rek_AddLoadCase(model, "eg 2", 0.0), 1);  // mode -30 takes the factor of the first case
    ASSERT_EQ(Rek_AllocResults(model), 0);
    LinearRun run(model);
    ASSERT_EQ(run.Setup(), 0);
    for (int c = 0; c < 2; ++c) {
        ASSERT_EQ(run.Case(c, nullptr, nullptr, -30), 0);
        for (int m = 0; m < 2; ++m) {
            EXPECT_EQ(model->werk[m]->geenEigenGewicht, m == c ? 0 : 1);
            EXPECT_EQ(model->werk[m]->nDeelpunten > 0, m == c) << c << " " << m;
        }
    }
}

TEST_F(RekLoadTest, TemperatureLoads) {
    const double L = 4.0, alpha = 1.2e-5, h = 0.3;
    Beam(1, L, {kFixed, kFixed});
    ASSERT_EQ(Rek_AddLoadCase(model, "T", 0), 1);
    ASSERT_EQ(Rek_AddLoadCase(model, "dT", 0), 1);
    for (int c = 0; c < 2; ++c) {
        ASSERT_EQ(Rek_GrowArray(&model->tempBel[c], 0, 1), 1);
        STR_REK_TEMPERATUURBELASTING& t = model->tempBel[c][0];
        t.geval = c + 1;
        t.staaf = 1;
        t.soort = 3;
        t.waarde1 = c == 0 ? 20.0 : 10.0;
        t.waarde2 = c == 0 ? 20.0 : -10.0;
        model->gevallen[c].nTempBel = 1;
    }
    ASSERT_EQ(Rek_AllocResults(model), 0);
    LinearRun run(model);
    ASSERT_EQ(run.Setup(), 0);
    ASSERT_EQ(run.Case(0), 0);
    // Uniform heating of a restrained bar: compression alpha dT E A.
    EXPECT_NEAR(run.EndForce(0, 0), alpha * 20.0 * kE * kA, 1e-6);
    EXPECT_NEAR(run.Reaction(1, 0), alpha * 20.0 * kE * kA, 1e-6);
    EXPECT_NEAR(+model->werk[0]->vrijeVerlenging, alpha * 20.0 * L, 1e-15);
    ASSERT_EQ(run.Case(1), 0);
    // A gradient gives a constant restraint moment alpha (T1 - T2) E I / h.
    EXPECT_NEAR(std::fabs(run.Reaction(1, 4)), alpha * 20.0 * kEI / h, 1e-6);
    EXPECT_NEAR(run.Reaction(1, 4), -run.Reaction(2, 4), 1e-6);
    EXPECT_NEAR(run.Reaction(1, 0), 0.0, 1e-6);
}

// ---- division points ---------------------------------------------------------------------
TEST(RekDivisionPoints, SnappingAndInsertion) {
    STR_REK_STAAFWERK w{};
    w.lengte = 10.0;
    w.materiaal = 2;
    EXPECT_EQ(Rek_AddDivisionPoint(&w, 0.0009, 0, 0.1), 0);  // lands on 0
    ASSERT_EQ(w.nDeelpunten, 2);
    EXPECT_EQ(w.deelpunten[0].materiaal, 2);
    EXPECT_EQ(+w.deelpunten[1].v[0], 10.0);
    EXPECT_EQ(Rek_AddDivisionPoint(&w, 9.96, 0, 0.1), 1);  // lands on L
    const int p = Rek_AddDivisionPoint(&w, 4.0, 0, 0.1);
    ASSERT_EQ(p, 1);
    EXPECT_EQ(Rek_AddDivisionPoint(&w, 4.03, 0, 0.1), p);  // within d / 2: the same point
    const int q = Rek_AddDivisionPoint(&w, 4.07, 0, 0.1);   // too close: moved to 0.1 after it
    ASSERT_EQ(q, 2);
    EXPECT_NEAR(+w.deelpunten[q].v[0], 4.1, 1e-12);
    ASSERT_EQ(Rek_AddDivisionPoint(&w, 4.3, 0, 0.1), 3);
    const int m = Rek_AddDivisionPoint(&w, 4.17, 0, 0.1);  // the middle between 4.1 and 4.3 is nearer
    EXPECT_NEAR(+w.deelpunten[m].v[0], 4.2, 1e-12);
    EXPECT_EQ(w.nDeelpunten, 6);
    for (int i = 1; i < w.nDeelpunten; ++i) EXPECT_LT(+w.deelpunten[i - 1].v[0], +w.deelpunten[i].v[0]);
    KRLIB_Free("STR_REK_DEELPUNT", &w.deelpunten, 1, __FILE__, __LINE__);
}

TEST(RekDivisionPoints, ANewPointCarriesTheLoadLine) {
    STR_REK_STAAFWERK w{};
    w.lengte = 6.0;
    RekLokaleLast l{'Q', 'Z', 'L', 2.0, 8.0, 0.0, 0.0, 1.0};
    double V1, V2, M1, M2;
    Rek_TransverseLoadEndForces(&V1, &V2, &M1, &M2, &l, 6.0, 1e4, 0.0, &w, 1);
    ASSERT_EQ(w.nDeelpunten, 2);
    EXPECT_EQ(+w.deelpunten[0].v[3], 2.0);
    EXPECT_EQ(+w.deelpunten[0].v[6], 1.0);
    const int i = Rek_AddDivisionPoint(&w, 3.0, 0, 0.1);
    EXPECT_EQ(+w.deelpunten[i].v[3], 5.0);
    EXPECT_EQ(+w.deelpunten[i].v[6], 1.0);
    KRLIB_Free("STR_REK_DEELPUNT", &w.deelpunten, 1, __FILE__, __LINE__);
}

TEST(RekDivisionPoints, ALoadWhoseEndsSnapTogetherKeepsItsResultant) {
    STR_REK_STAAFWERK w{};
    w.lengte = 10.0;
    // 0.02 of load between 2.00 and 2.02: both ends fall on one point.
    RekLokaleLast l{'Q', 'Z', 'L', 5.0, 5.0, 2.0, 10.0 - 2.02, 1.0};
    int first = -1, last = -1;
    ASSERT_EQ(Rek_SpreadLoad(&w, &l, 1.0, 10.0, 0, &first, &last), 1);
    EXPECT_NEAR(+w.deelpunten[first].v[0], 2.0, 1e-12);
    EXPECT_NEAR(+w.deelpunten[last].v[0], 2.1, 1e-12);  // a stretch of r = 0.1 beside it
    EXPECT_NEAR(l.waarde1 * 0.1, 5.0 * 0.02, 1e-12);  // values scaled: the same resultant
    EXPECT_NEAR(l.a, 2.0, 1e-12);
    EXPECT_NEAR(l.b, 10.0 - 2.1, 1e-12);
    KRLIB_Free("STR_REK_DEELPUNT", &w.deelpunten, 1, __FILE__, __LINE__);
}

TEST(RekDivisionPoints, GlobalLoadsOnAnInclinedMember) {
    // 30 degrees, 4 m long; a vertical load per horizontal metre (along the projection).
    const double c30 = std::cos(3.141592653589793 / 6), s30 = 0.5, L = 4.0, q = -10.0;
    const double a[3] = {0, 0, 0}, b[3] = {L * c30, 0, L * s30};
    RekDoorsnede d{kE, kI, kI / 10, kA, 1e10, 1e10, 0.3, 0.3, 0.15, 1.2e-5};
    STR_REK_STAAFWERK w{};
    w.lengte = L;
    double eind[12];
    Rek_MemberLoadEndForces(eind, a, b, RekLokaleLast{'Q', 'Z', 'G', q, q, 0, 0, 1.0}, d, &w, 0);
    const double total = q * L * c30;  // the projected length carries it
    // Along the member and across it, the parts of the total.
    EXPECT_NEAR(eind[0] + eind[6], total * s30, 1e-9);
    EXPECT_NEAR(eind[2] + eind[8], total * c30, 1e-9);
    KRLIB_Free("STR_REK_DEELPUNT", &w.deelpunten, 1, __FILE__, __LINE__);
    // Given along the member, the same load weighs more.
    STR_REK_STAAFWERK v{};
    v.lengte = L;
    Rek_MemberLoadEndForces(eind, a, b, RekLokaleLast{'Q', 'Z', ' ', q, q, 0, 0, 1.0}, d, &v, 0);
    EXPECT_NEAR(eind[2] + eind[8], q * L * c30, 1e-9);
    EXPECT_NEAR(eind[0] + eind[6], q * L * s30, 1e-9);
    KRLIB_Free("STR_REK_DEELPUNT", &v.deelpunten, 1, __FILE__, __LINE__);
    // Both values below 1e-5: nothing at all.
    STR_REK_STAAFWERK n{};
    n.lengte = L;
    Rek_MemberLoadEndForces(eind, a, b, RekLokaleLast{'P', 'Z', 'L', 9e-6, -9e-6, 1.0, 0, 1.0}, d, &n, 0);
    for (double e : eind) EXPECT_EQ(e, 0.0);
    EXPECT_EQ(n.nDeelpunten, 0);
}

TEST(RekDivisionPoints, AProjectedPointLoadStandsAtItsProjectedPlace) {
    // A 3-4-5 member (4 m across, 3 m up, L 5 m): PZP at 2 m horizontally stands at 2.5 m along the
    // member, as PZ at 2.5 m does: the same end forces; PXP at 1.5 m up likewise as PX at 2.5 m.
    const double a[3] = {0, 0, 0}, b[3] = {4.0, 0, 3.0};
    RekDoorsnede d{kE, kI, kI / 10, kA, 1e10, 1e10, 0.3, 0.3, 0.15, 1.2e-5};
    const struct {
        RekLokaleLast projectie, langs;
    } paren[] = {{{'P', 'Z', 'P', -10.0, -10.0, 2.0, 0, 1.0}, {'P', 'Z', ' ', -10.0, -10.0, 2.5, 0, 1.0}},
                 {{'P', 'X', 'P', 10.0, 10.0, 1.5, 0, 1.0}, {'P', 'X', ' ', 10.0, 10.0, 2.5, 0, 1.0}}};
    for (const auto& p : paren) {
        double e1[12], e2[12];
        STR_REK_STAAFWERK w1{}, w2{};
        w1.lengte = w2.lengte = 5.0;
        Rek_MemberLoadEndForces(e1, a, b, p.projectie, d, &w1, 0);
        Rek_MemberLoadEndForces(e2, a, b, p.langs, d, &w2, 0);
        for (int i = 0; i < 12; ++i) EXPECT_NEAR(e1[i], e2[i], 1e-9) << p.projectie.richting << " slot " << i;
        // the transverse part (0.8 or 0.6 of 10 kN) at mid-length of a fixed-fixed member: P L / 8
        EXPECT_NEAR(std::fabs(e1[4]), (p.projectie.richting == 'Z' ? 8.0 : 6.0) * 5.0 / 8.0, 1e-6);
        KRLIB_Free("STR_REK_DEELPUNT", &w1.deelpunten, 1, __FILE__, __LINE__);
        KRLIB_Free("STR_REK_DEELPUNT", &w2.deelpunten, 1, __FILE__, __LINE__);
    }
}

TEST(RekDivisionPoints, LoadCodes) {
    const struct {
        int kind;
        const char* code;
    } cases[] = {{1, "WXL"}, {10, "QZL"}, {11, "PZL"}, {16, "QX "}, {22, "QZ "}, {23, "PZ "},
                 {34, "QZG"}, {35, "PZP"}, {42, "LML"}, {2, ""},    {3, ""},     {27, ""}};
    for (const auto& c : cases) EXPECT_STREQ(Rek_LoadCode(c.kind), c.code) << c.kind;
}

}  // namespace
