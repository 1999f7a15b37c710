// Supports, springs, prescribed displacements, inclined supports and diagram springs.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "rek_test_support.h"

namespace {

using rektest::LinearRun;
using rektest::RekTest;

constexpr double kE = 2.1e8;
constexpr double kA = 0.01;
constexpr double kI = 1e-4;
constexpr double kEI = kE * kI;

class RekSupportTest : public RekTest {
protected:
    void SetUp() override {
        RekTest::SetUp();
        Create();
        ASSERT_EQ(Material(kE), 1);
        ASSERT_EQ(Profile(kA, kI), 1);
    }
    // A cantilever of length L from a fixed node 1 to node 2, with a tip load case.
    void Cantilever(double L, int kind, double value) {
        ASSERT_EQ(Rek_AddNode(model, 0, 0, 1e15, 1e15, 1e15, 0, 0, 0, 0, 0), 1);
        ASSERT_EQ(Node(L, 0), 1);
        ASSERT_EQ(Rek_AddMember(model, 0, 0, 1, 1, L), 1);
        ASSERT_EQ(Rek_AddLoadCase(model, "P", 0), 1);
        ASSERT_EQ(Rek_AddNodeLoad(model, 1, 2, kind, value, 1.0), 1);
    }
    // Adds a support entry to node n (from 1).
    STR_REK_OPLEGGING& Support(int n, int kind, int direction, double value) {
        STR_REK_AANTALLEN& a = Counts();
        EXPECT_EQ(Rek_GrowArray(&model->opleggingen, a.nOpleggingen, 10), 1);
        STR_REK_OPLEGGING& o = model->opleggingen[a.nOpleggingen++];
        o = STR_REK_OPLEGGING{};
        o.knoop = n;
        o.soort = kind;
        o.richting = direction;
        o.waarde = value;
        o.diagram = -1;
        return o;
    }
};

TEST_F(RekSupportTest, FixedAndSpringSupports) {
    const double L = 4.0, P = -10.0, k = 5000.0;
    Cantilever(L, 23, P);
    Support(2, REK_OPL_STAR, 1, 0.7);  // a value in a fixed record is ignored and cleared
    Support(2, REK_OPL_VEER, 3, k);
    Support(2, REK_OPL_VEER, 5, 0.0);  // a spring of stiffness 0 adds nothing
    ASSERT_EQ(Rek_AllocResults(model), 0);
    LinearRun run(model);
    ASSERT_EQ(run.Setup(), 0);
    ASSERT_EQ(run.Case(0), 0);
    const double kc = 3 * kEI / (L * L * L);  // cantilever tip with free rotation
    EXPECT_NEAR(run.U(2, 1), P / (kc + k), 1e-12);
    EXPECT_NEAR(run.U(2, 0), 0.0, 1e-15);
    EXPECT_EQ(+model->opleggingen[3].waarde, 0.0);
    EXPECT_NEAR(run.Reaction(2, 2), -k * run.U(2, 1), 1e-9);  // the spring's share
    EXPECT_NEAR(run.Reaction(1, 2) + run.Reaction(2, 2), -P, 1e-9);
}

TEST_F(RekSupportTest, PrescribedDisplacementsAndTheirCase) {
    const double L = 5.0, d = -0.01;
    ASSERT_EQ(Rek_AddNode(model, 0, 0, 1e15, 1e15, 1e15, 0, 0, 0, 0, 0), 1);
    ASSERT_EQ(Rek_AddNode(model, L, 0, 1e15, 0, 1e15, 0, 0, 0, d, 0), 1);  // a settlement of the end
    ASSERT_EQ(Rek_AddMember(model, 0, 0, 1, 1, L), 1);
    ASSERT_EQ(Rek_AddLoadCase(model, "zakking", 0), 1);
    ASSERT_EQ(Rek_AddLoadCase(model, "geen", 0), 1);
    ASSERT_EQ(Rek_AllocResults(model), 0);
    model->opleggingen[Counts().nOpleggingen - 1].geval = 1;  // only in case 1
    LinearRun run(model);
    ASSERT_EQ(run.Setup(), 0);
    ASSERT_EQ(run.Case(0), 0);
    EXPECT_DOUBLE_EQ(run.U(2, 1), d);
    EXPECT_NEAR(std::fabs(run.Reaction(1, 4)), 6 * kEI * std::fabs(d) / (L * L), 1e-6);
    EXPECT_NEAR(run.Reaction(2, 2), 12 * kEI * d / (L * L * L), 1e-6);
    ASSERT_EQ(run.Case(1), 0);  // not bound to this case: node 2 is free in z
    EXPECT_EQ(run.U(2, 1), 0.0);
    EXPECT_EQ(run.Reaction(1, 4), 0.0);
}

TEST_F(RekSupportTest, EliminationKeepsTheBandSymmetric) {
    std::mt19937 rng(3);
    const int N = 9, B = 4;
    double** rows = nullptr;
    void** blocks = nullptr;
    int nb = 0;
    ASSERT_EQ(Rek_BandAlloc(&rows, &blocks, &nb, N, B), 0);
    std::vector<std::vector<double>> K(N, std::vector<double>(N, 0.0));
    for (int i = 0; i < N; ++i)
        for (int k = 0; k < B && i + k < N; ++k)
            K[i][i + k] = K[i + k][i] = rows[i][k] = std::uniform_real_distribution<double>(1, 2)(rng) + (k ? 0 : 10);
    std::vector<double> f(N, 1.0), g = f;
    const int e = 4;
    const double v = 0.25;
    Rek_PrescribeEquation(rows, f.data(), N, B, e, v);
    for (int j = 0; j < N; ++j) {
        if (j == e) continue;
        EXPECT_DOUBLE_EQ(f[j], g[j] - v * K[j][e]) << j;
    }
    EXPECT_EQ(f[e], v);
    EXPECT_EQ(rows[e][0], 1.0);
    for (int k = 1; k < B; ++k) EXPECT_EQ(rows[e][k], 0.0);
    for (int j = e - B + 1; j < e; ++j) EXPECT_EQ(rows[j][e - j], 0.0);
    Rek_BandFree(&rows, &blocks, nb);
}

TEST_F(RekSupportTest, RotatingTheSystemAndBackGivesItBack) {
    ASSERT_EQ(Node(0, 0), 1);
    ASSERT_EQ(Node(1, 0), 1);
    ASSERT_EQ(Node(2, 0), 1);
    std::mt19937 rng(5);
    const int N = 9, B = 6;
    double** rows = nullptr;
    void** blocks = nullptr;
    int nb = 0;
    ASSERT_EQ(Rek_BandAlloc(&rows, &blocks, &nb, N, B), 0);
    for (int i = 0; i < N; ++i)
        for (int k = 0; k < B && i + k < N; ++k) rows[i][k] = std::uniform_real_distribution<double>(-1, 1)(rng);
    std::vector<double> f(N);
    for (double& x : f) x = std::uniform_real_distribution<double>(-1, 1)(rng);
    std::vector<std::vector<double>> before(N, std::vector<double>(B));
    for (int i = 0; i < N; ++i)
        for (int k = 0; k < B; ++k) before[i][k] = rows[i][k];
    const std::vector<double> g = f;
    Rek_RotateSystem(model, rows, f.data(), N, B, -35.0);
    EXPECT_GT(std::fabs(f[0] - g[0]), 1e-3);
    Rek_RotateSystem(model, rows, f.data(), N, B, 35.0);
    for (int i = 0; i < N; ++i) {
        EXPECT_NEAR(f[i], g[i], 1e-14);
        for (int k = 0; k < B && i + k < N; ++k) EXPECT_NEAR(rows[i][k], before[i][k], 1e-14) << i << "," << k;
    }
    Rek_BandFree(&rows, &blocks, nb);
}

TEST_F(RekSupportTest, AnInclinedSupportHoldsAlongItsTurnedAxis) {
    const double L = 4.0, P = -10.0;
    Cantilever(L, 23, P);
    ASSERT_EQ(Rek_GrowArray(&model->schuineOpleggingen, 0, 1), 1);
    model->schuineOpleggingen[0].hoek2 = 30.0;
    Counts().nSchuineOpleggingen = 1;
    Support(2, REK_OPL_STAR, 1, 0.0).schuin = 1;
    ASSERT_EQ(Rek_AllocResults(model), 0);
    LinearRun run(model);
    ASSERT_EQ(run.Setup(), 0);
    ASSERT_EQ(run.Case(0), 0);
    const double a = 30.0 * 3.141592653589793 / 180;
    const double ux = run.U(2, 0), uz = run.U(2, 1);
    EXPECT_NEAR(ux * std::cos(a) - uz * std::sin(a), 0.0, 1e-15);  // no motion along the held axis
    EXPECT_LT(uz, 0.0);
    EXPECT_GT(std::fabs(ux), 1e-9);  // the node slides along the free axis
}

TEST_F(RekSupportTest, DiagramTangents) {
    ASSERT_EQ(Rek_AddNode(model, 0, 0, 0, 0, 2000.0, -50.0, 80.0, 0, 0, 0), 1);
    const STR_REK_OPLEGGING& o = model->opleggingen[0];
    const struct {
        double u, s, c;
    } cases[] = {
        {0.0, 2000.0, 0.0},          // elastic branch
        {-0.025, 1e-10, -50.0 + 1e-10 * 1000.0},  // at a row: the branch that ends there
        {0.1, 1e-10, 80.0 - 1e-10 * 0.04},
        {5000.0, 1e-10, 80.0 - 1e-10 * 0.04},  // beyond the last row: the last branch
        {-5000.0, 1e-10, -50.0 + 1e-10 * 1000.0},  // below the first: the first branch
    };
    for (const auto& c : cases) {
        double ci = -1;
        EXPECT_NEAR(Rek_DiagramTangent(model->diagrammen, Counts().nDiagramRijen, o, c.u, &ci), c.s, 1e-9) << c.u;
        EXPECT_NEAR(ci, c.c, 1e-9) << c.u;
    }
    // Two rows at the same displacement: rigid on that branch.
    model->diagrammen[0].rotatie = model->diagrammen[1].rotatie;
    double ci = -1;
    EXPECT_EQ(Rek_DiagramTangent(model->diagrammen, 4, o, -5000.0, &ci), 1e38);
    EXPECT_EQ(ci, 0.0);
}

TEST_F(RekSupportTest, DiagramSpringsInTheSystemAndTheirChange) {
    const double L = 4.0;
    Cantilever(L, 21, 30.0);  // a moment at the tip
    ASSERT_EQ(Rek_AddNode(model, 2 * L, 0, 0, 0, 2000.0, -50.0, 80.0, 0, 0, 0), 1);  // a spring on node 3
    STR_REK_OPLEGGING& o = model->opleggingen[3];
    o.knoop = 2;  // move it onto the tip
    ASSERT_EQ(Rek_AllocResults(model), 0);
    LinearRun run(model);
    ASSERT_EQ(run.Setup(), 0);
    run.supportDisp[3] = 0.1;  // previous iteration beyond the moment limit: the flat branch
    ASSERT_EQ(run.Case(0), 0);
    // Flat branch: stiffness X = 0.001 and the intercept 80 acting against the moment.
    const double kr = kEI / L + 0.001;
    EXPECT_NEAR(run.U(2, 2), (30.0 - 80.0) / kr, 1e-9);

    std::vector<double> u(run.N, 0.0);
    std::vector<double> disp = {0, 0, 0, 0.01};
    int n = 0;
    u[3 * 1 + 2] = 0.02;  // still on the elastic branch
    EXPECT_NEAR(Rek_SpringChange(model, disp.data(), u.data(), 1, 1.6, run.renum.data(), &n, nullptr, 0), 0.0, 1e-9);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(disp[3], 0.02);
    u[3 * 1 + 2] = 0.2;  // onto the flat branch: damped, and the stiffness changes all the way
    const double change = Rek_SpringChange(model, disp.data(), u.data(), 1, 1.6, run.renum.data(), &n, nullptr, 0);
    EXPECT_NEAR(disp[3], (0.2 - 0.02) / 1.6 + 0.02, 1e-15);
    EXPECT_NEAR(change, 100.0, 1e-6);
    // A spring bound to another case does not act or count.
    model->opleggingen[3].geval = 2;
    EXPECT_EQ(Rek_SpringChange(model, disp.data(), u.data(), 1, 1.6, run.renum.data(), &n, nullptr, 0), 0.0);
    EXPECT_EQ(n, 0);
}

}  // namespace
