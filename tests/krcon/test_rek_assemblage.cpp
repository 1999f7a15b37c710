// Member rotation, end offsets, released ends, assembly of the frame stiffness, factors.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "RekElement.h"
#include "rek_test_support.h"

namespace {

using rektest::LinearRun;
using rektest::RekTest;

constexpr double kE = 2.1e8;  // kN/m2

STR_REK_STAAFWERK Member(int a, int b) {
    STR_REK_STAAFWERK w{};
    w.beginKnoop = a;
    w.eindKnoop = b;
    return w;
}

std::vector<STR_REK_KNOOP> Nodes(std::initializer_list<std::pair<double, double>> xz) {
    std::vector<STR_REK_KNOOP> k;
    for (auto [x, z] : xz) {
        STR_REK_KNOOP n{};
        n.x = x;
        n.z = z;
        k.push_back(n);
    }
    return k;
}

TEST(RekRotation, MemberDirectionWithAndWithoutOffsets) {
    const auto knopen = Nodes({{0, 0}, {4, 0}, {0, 3}});
    double R[9];
    STR_REK_STAAFWERK w = Member(1, 2);
    Rek_MemberRotation(R, &w, knopen.data(), 0);
    const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int i = 0; i < 9; ++i) EXPECT_DOUBLE_EQ(R[i], identity[i]);
    w = Member(1, 3);
    Rek_MemberRotation(R, &w, knopen.data(), 0);
    EXPECT_DOUBLE_EQ(R[0], 0.0);   // c
    EXPECT_DOUBLE_EQ(R[1], -1.0);  // e = -dz / L
    EXPECT_DOUBLE_EQ(R[3], 1.0);
    Rek_MemberRotation(R, &w, knopen.data(), 1);
    EXPECT_DOUBLE_EQ(R[2], -1.0);
    EXPECT_DOUBLE_EQ(R[4], 1.0);
    // The direction runs between the offset ends.
    w = Member(1, 2);
    w.heeftExc = 1;
    const double exc[4] = {0.2, 0.4, -0.2, -0.4};
    std::memcpy(w.exc, exc, sizeof exc);
    Rek_MemberRotation(R, &w, knopen.data(), 0);
    const double L = std::hypot(3.6, 0.8);
    EXPECT_DOUBLE_EQ(R[0], 3.6 / L);
    EXPECT_DOUBLE_EQ(R[1], 0.8 / L);
    // Inclined supports: the angle in degrees.
    Rek_AngleRotation(R, 30.0, 0);
    EXPECT_NEAR(R[0], std::sqrt(3.0) / 2, 1e-15);
    EXPECT_NEAR(R[1], -0.5, 1e-15);
    EXPECT_NEAR(R[3], 0.5, 1e-15);
}

TEST(RekRotation, RigidEndOffsetsLeaveRigidBodyMotionFree) {
    // A beam whose ends lie 0.5 above its nodes: a rigid rotation about the origin moves
    // a point (x, z) by (z, -x) times the angle and must cost no force.
    const auto knopen = Nodes({{0, 0}, {5, 0}});
    STR_REK_STAAFWERK w = Member(1, 2);
    w.heeftExc = 1;
    const double exc[4] = {0.0, 0.5, 0.0, 0.5};
    std::memcpy(w.exc, exc, sizeof exc);
    const double springs[6] = {1e15, 1e15, 1e15, 1e15, 1e15, 1e15};
    double K[36], R[9];
    Rek_ElementStiffness6(5.0, 0.01, 1e-4, 0, 0, 0.3, 0, kE, 0, springs, K);
    Rek_MemberRotation(R, &w, knopen.data(), 0);
    Rek_TransformMatrix(K, R, &w, 0);
    const double t = 1e-3;
    const double rigid[6] = {0, 0, t, 0, -5 * t, t};
    for (int r = 0; r < 6; ++r) {
        double s = 0;
        for (int c = 0; c < 6; ++c) s += K[r * 6 + c] * rigid[c];
        EXPECT_NEAR(s, 0.0, 1e-6) << r;
    }
    EXPECT_NEAR(K[0], kE * 0.01 / 5.0, 1e-3);
    EXPECT_NEAR(K[2], kE * 0.01 / 5.0 * 0.5, 1e-3);  // ux at the end = ux + dz rotation
    EXPECT_EQ(std::memcmp(w.Kg, K, sizeof K), 0);
}

TEST(RekRotation, ATransformAfterAnotherOfTheSameMemberFollowsItsOwnInput) {
    // The same member transformed again, each time with one input changed: every result equals
    // that of a member transformed for the first time.
    const auto knopen = Nodes({{0, 0}, {4, 3}, {3, -4}});
    const double springs[6] = {1e15, 1e15, 1e15, 1e15, 1e15, 1e15};
    double K0[36];
    Rek_ElementStiffness6(5.0, 0.01, 1e-4, 0, 0, 0.3, 0, kE, 0, springs, K0);
    auto Transform = [&](int staaf, int eind, int heeftExc, double dz, double schaal, int schakelaar) {
        STR_REK_STAAFWERK w = Member(1, eind);
        w.staaf = staaf;
        w.heeftExc = heeftExc;
        w.exc[1] = w.exc[3] = dz;
        double K[36], R[9];
        for (int i = 0; i < 36; ++i) K[i] = K0[i] * schaal;
        Rek_MemberRotation(R, &w, knopen.data(), schakelaar);
        Rek_TransformMatrix(K, R, &w, schakelaar);
        EXPECT_EQ(std::memcmp(w.Kg, K, sizeof K), 0);
        return std::vector<double>(K, K + 36);
    };
    struct Invoer { int eind, heeftExc; double dz, schaal; int schakelaar; };
    const Invoer reeks[] = {{2, 0, 0.0, 1.0, 0}, {2, 0, 0.0, 1.0, 0}, {3, 0, 0.0, 1.0, 0}, {3, 1, 0.5, 1.0, 0},
                            {3, 1, 0.25, 1.0, 0}, {3, 0, 0.25, 1.0, 0}, {3, 0, 0.25, 2.0, 0}, {3, 0, 0.25, 2.0, 1}};
    std::vector<std::vector<double>> eerst;
    for (const Invoer& v : reeks) eerst.push_back(Transform(0, v.eind, v.heeftExc, v.dz, v.schaal, v.schakelaar));
    Rek_ForgetTransforms();
    // now every input on a member of its own, transformed once
    for (size_t i = 0; i < eerst.size(); ++i) {
        const Invoer& v = reeks[i];
        const std::vector<double> vers = Transform(static_cast<int>(100 + i), v.eind, v.heeftExc, v.dz, v.schaal,
                                                   v.schakelaar);
        EXPECT_EQ(std::memcmp(vers.data(), eerst[i].data(), 36 * sizeof(double)), 0) << i;
    }
    EXPECT_NE(std::memcmp(eerst[1].data(), eerst[2].data(), 36 * sizeof(double)), 0);
    EXPECT_NE(std::memcmp(eerst[3].data(), eerst[4].data(), 36 * sizeof(double)), 0);
    EXPECT_NE(std::memcmp(eerst[4].data(), eerst[5].data(), 36 * sizeof(double)), 0);
    EXPECT_NE(std::memcmp(eerst[5].data(), eerst[6].data(), 36 * sizeof(double)), 0);
    EXPECT_NE(std::memcmp(eerst[6].data(), eerst[7].data(), 36 * sizeof(double)), 0);
    Rek_ForgetTransforms();
}

class RekAssemblyTest : public RekTest {
protected:
    void SetUp() override {
        RekTest::SetUp();
        Create();
    }
};

TEST_F(RekAssemblyTest, ReleasedEndsAreCondensedOut) {
    const double L = 4.0, I = 1e-4, EI = kE * I;
    double K[36];
    const double rigid[6] = {1e15, 1e15, 1e15, 1e15, 1e15, 1e15};
    Rek_ElementStiffness6(L, 0.01, I, 0, 0, 0.3, 0, kE, 0, rigid, K);
    STR_REK_STAAF s{};
    for (int i = 0; i < 12; ++i) s.veren[i] = 1e15;
    STR_REK_STAAFWERK w{};

    // 0.001 is no release.
    s.veren[4] = 0.001;
    double Kn[36];
    std::memcpy(Kn, K, sizeof K);
    Rek_CondenseEnds(model, 0, Kn, &w, 0, &s);
    EXPECT_EQ(std::memcmp(Kn, K, sizeof K), 0);

    // A hinge at the start gives the pinned-fixed element.
    s.veren[4] = 0.000999;
    std::memcpy(Kn, K, sizeof K);
    Rek_CondenseEnds(model, 0, Kn, &w, 0, &s);
    double pinned[36];
    const double hinge[6] = {1e15, 1e15, 0.0, 1e15, 1e15, 1e15};
    Rek_ElementStiffness6(L, 0.01, I, 0, 0, 0.3, 0, kE, 0, hinge, pinned);
    for (int i = 0; i < 36; ++i) EXPECT_NEAR(Kn[i], pinned[i], 1e-6 * (1 + std::fabs(pinned[i]))) << i;
    EXPECT_NEAR(Kn[5 * 6 + 5], 3 * EI / L, 1e-6);
    EXPECT_NEAR(Kn[1 * 6 + 5], -3 * EI / (L * L), 1e-6);
    EXPECT_NEAR(Kn[1 * 6 + 1], 3 * EI / (L * L * L), 1e-6);

    // Both rotations released: a pin-ended bar, rotation rows and columns zero.
    s.veren[10] = 0.0;
    std::memcpy(Kn, K, sizeof K);
    Rek_CondenseEnds(model, 0, Kn, &w, 0, &s);
    for (int j = 0; j < 6; ++j) {
        EXPECT_EQ(Kn[2 * 6 + j], 0.0);
        EXPECT_EQ(Kn[5 * 6 + j], 0.0);
        EXPECT_NEAR(Kn[1 * 6 + j], 0.0, 1e-6);  // no transverse stiffness either
    }
    EXPECT_NEAR(Kn[0], kE * 0.01 / L, 1e-6);
}

TEST_F(RekAssemblyTest, EndSpringsPassTheirShareOfTheFixedEndForces) {
    const double L = 6.0, q = 10.0;
    double K[36];
    const double rigid[6] = {1e15, 1e15, 1e15, 1e15, 1e15, 1e15};
    Rek_ElementStiffness6(L, 0.01, 1e-4, 0, 0, 0.3, 0, kE, 0, rigid, K);
    STR_REK_STAAF s{};
    for (int i = 0; i < 12; ++i) s.veren[i] = 1e15;
    STR_REK_STAAFWERK w{};
    const double fef[6] = {0, q * L / 2, -q * L * L / 12, 0, q * L / 2, q * L * L / 12};
    std::memcpy(w.belasting, fef, sizeof fef);
    ASSERT_EQ(Rek_CondenseEnds(model, 0, K, &w, 1, &s), 0);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(w.belasting[i], fef[i]);  // all rigid: unchanged

    s.veren[4] = 0.0;  // start rotation released: the propped cantilever's end forces
    ASSERT_EQ(Rek_CondenseEnds(model, 0, K, &w, 1, &s), 0);
    EXPECT_NEAR(w.belasting[2], 0.0, 1e-6);
    EXPECT_NEAR(w.belasting[1], 3 * q * L / 8, 1e-6);
    EXPECT_NEAR(w.belasting[4], 5 * q * L / 8, 1e-6);
    EXPECT_NEAR(w.belasting[5], q * L * L / 8, 1e-6);
}

// Fixed-base portal: columns 4 m, beam 6 m, the nodes renumbered so that the coupling blocks
// land in the rows of whichever end has the lower equation position.
TEST_F(RekAssemblyTest, PortalFrameStiffnessEqualsAHandAssembly) {
    const double H = 4.0, W = 6.0;
    const double Ac = 0.01, Ic = 1e-4, Ab = 0.006, Ib = 2e-4;
    ASSERT_EQ(Rek_AddNode(model, 0, 0, 1e15, 1e15, 1e15, 0, 0, 0, 0, 0), 1);
    ASSERT_EQ(Node(0, H), 1);
    ASSERT_EQ(Node(W, H), 1);
    ASSERT_EQ(Rek_AddNode(model, W, 0, 1e15, 1e15, 1e15, 0, 0, 0, 0, 0), 1);
    ASSERT_EQ(Material(kE), 1);
    ASSERT_EQ(Profile(Ac, Ic), 1);
    ASSERT_EQ(Profile(Ab, Ib), 2);
    ASSERT_EQ(Rek_AddMember(model, 0, 0, 1, 1, H), 1);  // 1 -> 2 up
    ASSERT_EQ(Rek_AddMember(model, 0, 0, 2, 1, W), 1);  // 2 -> 3
    ASSERT_EQ(Rek_AddMember(model, 0, 0, 1, 1, H), 1);  // 3 -> 4 down
    ASSERT_EQ(Rek_AddLoadCase(model, "G", 0), 1);
    ASSERT_EQ(Rek_AllocResults(model), 0);
    const std::vector<int> renum = {3, 1, 0, 2};
    LinearRun run(model, renum);
    ASSERT_EQ(run.B, 9);
    ASSERT_EQ(run.Setup(), 0);

    // By hand, in global x (right), z (up) and rotation (clockwise): a column has theta = +dx/dz,
    // the beam theta = -dz/dx.
    std::vector<std::vector<double>> K(12, std::vector<double>(12, 0.0));
    auto add = [&](int na, int nb, const double k[6][6]) {
        const int p[2] = {renum[na - 1], renum[nb - 1]};
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 6; ++c) K[3 * p[r / 3] + r % 3][3 * p[c / 3] + c % 3] += k[r][c];
    };
    auto column = [&](int bottom, int top) {
        const double a = 12 * kE * Ic / (H * H * H), b = 6 * kE * Ic / (H * H), c = 4 * kE * Ic / H,
                     d = 2 * kE * Ic / H, n = kE * Ac / H;
        // x1, z1, t1, x2, z2, t2 with theta = dx/dz
        const double k[6][6] = {{a, 0, b, -a, 0, b},   {0, n, 0, 0, -n, 0}, {b, 0, c, -b, 0, d},
                                {-a, 0, -b, a, 0, -b}, {0, -n, 0, 0, n, 0}, {b, 0, d, -b, 0, c}};
        add(bottom, top, k);
    };
    column(1, 2);
    column(4, 3);
    {
        const double a = 12 * kE * Ib / (W * W * W), b = 6 * kE * Ib / (W * W), c = 4 * kE * Ib / W,
                     d = 2 * kE * Ib / W, n = kE * Ab / W;
        const double k[6][6] = {{n, 0, 0, -n, 0, 0}, {0, a, -b, 0, -a, -b}, {0, -b, c, 0, b, d},
                                {-n, 0, 0, n, 0, 0}, {0, -a, b, 0, a, b},   {0, -b, d, 0, b, c}};
        add(2, 3, k);
    }
    for (int i = 0; i < 12; ++i)
        for (int j = i; j < 12; ++j) {
            const double band = j - i < run.B ? run.rows[i][j - i] : 0.0;
            EXPECT_NEAR(band, K[i][j], 1e-6 * (1 + std::fabs(K[i][j]))) << i << "," << j;
        }
    for (int i = 0; i < 12; ++i)
        for (int k = 12 - i; k < run.B; ++k) EXPECT_EQ(run.rows[i][k], 0.0);  // beyond the last equation
}

TEST_F(RekAssemblyTest, MarkedMembersAreLeftOutOfType6Combinations) {
    ASSERT_EQ(Rek_AddNode(model, 0, 0, 1e15, 1e15, 1e15, 0, 0, 0, 0, 0), 1);
    ASSERT_EQ(Node(4, 0), 1);
    ASSERT_EQ(Rek_AddNode(model, 4, -3, 1e15, 1e15, 1e15, 0, 0, 0, 0, 0), 1);
    ASSERT_EQ(Material(kE), 1);
    ASSERT_EQ(Profile(0.01, 1e-4), 1);
    ASSERT_EQ(Rek_AddMember(model, 0, 0, 1, 1, 4.0), 1);
    ASSERT_EQ(Rek_AddMember(model, 0, 0, 1, 1, 3.0), 1);  // a pin-ended prop under the cantilever tip
    model->staven[1].veren[4] = model->staven[1].veren[10] = 0.0;
    static int marker = 1;
    model->staven[1].bijzondereCombinatie = &marker;
    ASSERT_EQ(Rek_AddLoadCase(model, "P", 0), 1);
    ASSERT_EQ(Rek_AddNodeLoad(model, 1, 2, 23, -10.0, 1.0), 1);
    ASSERT_EQ(Rek_AddCombination(model, "buitengewoon", 6), 1);
    ASSERT_EQ(Rek_AddCombinationFactor(model, 1, 1, 1.0), 1);
    ASSERT_EQ(Rek_AddCombination(model, "fundamenteel", 1), 1);
    ASSERT_EQ(Rek_AddCombinationFactor(model, 2, 1, 1.0), 1);
    ASSERT_EQ(Rek_AllocResults(model), 0);
    LinearRun run(model);
    ASSERT_EQ(run.Setup(), 0);
    // The prop is not in the reference matrix.
    EXPECT_EQ(run.rows[3][1], 0.0);
    const double EI = kE * 1e-4;
    ASSERT_EQ(run.Case(1), 0);  // type 6: the prop is absent, the cantilever carries the load
    EXPECT_EQ(model->werk[1]->afwezig, 1);
    EXPECT_NEAR(run.U(2, 1), -10.0 * 64 / (3 * EI), 1e-9);
    ASSERT_EQ(run.Case(2), 0);  // type 1: tip and prop work together
    EXPECT_EQ(model->werk[1]->afwezig, 0);
    EXPECT_NEAR(run.U(2, 1), -10.0 / (3 * EI / 64 + kE * 0.01 / 3), 1e-12);
}

// A cantilever whose last metre is a rigid end offset: 3 m of member, then a rigid arm of 1 m.
TEST_F(RekAssemblyTest, RigidEndOffsetsInASolution) {
    const double L = 3.0, a = 1.0, P = -10.0, q = -4.0, EI = kE * 1e-4;
    ASSERT_EQ(Rek_AddNode(model, 0, 0, 1e15, 1e15, 1e15, 0, 0, 0, 0, 0), 1);
    ASSERT_EQ(Node(L + a, 0), 1);
    ASSERT_EQ(Material(kE), 1);
    ASSERT_EQ(Profile(0.01, 1e-4), 1);
    ASSERT_EQ(Rek_AddMember(model, 0, 0, 1, 1, L), 1);
    ASSERT_EQ(Rek_GrowArray(&model->excentriciteiten, 0, 1), 1);
    model->excentriciteiten[0].staaf = 1;
    model->excentriciteiten[0].dx2 = -a;
    Counts().nExcentriciteiten = 1;
    model->staven[0].excentriciteit = 1;
    ASSERT_EQ(Rek_AddLoadCase(model, "P", 0), 1);
    ASSERT_EQ(Rek_AddNodeLoad(model, 1, 2, 23, P, 1.0), 1);
    ASSERT_EQ(Rek_AddLoadCase(model, "q", 0), 1);
    ASSERT_EQ(Rek_AddMemberLoad(model, 2, 1, 10, q, q, 0, 0, 1.0), 1);
    ASSERT_EQ(Rek_AllocResults(model), 0);
    LinearRun run(model);
    ASSERT_EQ(run.Setup(), 0);
    ASSERT_EQ(run.Case(0), 0);
    // Deflection at the arm's end: w + theta a of the member end under P and P a.
    const double w = P * L * L * L / (3 * EI) + P * a * L * L / (2 * EI);
    const double t = P * L * L / (2 * EI) + P * a * L / EI;
    EXPECT_NEAR(run.U(2, 1), w + t * a, 1e-12);
    EXPECT_NEAR(run.Reaction(1, 4), P * (L + a), 1e-9);
    EXPECT_NEAR(run.EndForce(0, 5), -P * a, 1e-9);  // the arm puts P a on the member end
    ASSERT_EQ(run.Case(1), 0);
    // The member's fixed-end forces reach the node through the arm: the base still carries q L.
    EXPECT_NEAR(run.Reaction(1, 2), -q * L, 1e-9);
    EXPECT_NEAR(run.Reaction(1, 4), q * L * L / 2, 1e-9);
    EXPECT_NEAR(run.Reaction(2, 2), 0.0, 1e-9);
    EXPECT_NEAR(run.Reaction(2, 4), 0.0, 1e-9);
}

TEST(RekFactors, CombinationFactorAndItsReduction) {
    STR_REK_COMBINATIEFACTOR f[2] = {};
    f[0].combinatie = 1;
    f[0].geval = 3;
    f[0].factor = 1.35;
    f[1].combinatie = 2;
    f[1].factor = 1.5;
    static double received = 0;
    static int geval = -9, index = -9;
    RekFactorReductie cb = [](int g, int i, float v) -> double {
        geval = g;
        index = i;
        received = v;
        return 0.5;
    };
    double c = -1;
    Rek_CombinationFactor(3, 0, 0, -1, cb, &c, f);
    EXPECT_EQ(c, 1.35);  // no member named: no reduction
    Rek_CombinationFactor(3, 0, 0, 4, cb, &c, f);
    EXPECT_EQ(c, 0.5);
    EXPECT_EQ(received, static_cast<double>(1.35f));
    EXPECT_NE(received, 1.35);
    EXPECT_EQ(geval, 2);
    EXPECT_EQ(index, 4);
    Rek_CombinationFactor(3, 0, 1, 4, cb, &c, f);  // a record of another combination
    EXPECT_EQ(c, 0.0);
    EXPECT_EQ(Rek_ShearModulus(2.6, 0.3), 1.0);
    EXPECT_EQ(Rek_LocalLoadKind(17), 5);
    EXPECT_EQ(Rek_LocalLoadKind(23), 11);
}

}  // namespace
