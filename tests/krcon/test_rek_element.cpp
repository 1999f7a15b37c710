// Element stiffness matrices, the interval chain and element loads of the frame kernel.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "RekCodes.h"
#include "RekElement.h"

namespace {

// Compares the frame kernel's element routines with closed-form beam formulas, using inputs small
// enough to check by hand. The plain tests hand local arrays to one routine at a time: the 6x6
// stiffness matrix, the fixed-end forces and reactions, and the small dense-matrix helpers. The
// chain tests go through a fixture that feeds the intervals of one member in order, 1 to n, and
// then reads the member's 4x4 matrix, load vector and end values. Two sign conventions occur: the
// rotation is -dw/dx in the 6x6 matrix and +dw/dx in the chain.
constexpr double kE = 210e6;     // kN/m2
constexpr double kI = 8.356e-5;  // m4
constexpr double kA = 5.381e-3;  // m2
constexpr double kL = 4.0;
// End springs, three for the start and then three for the end, with the rotations at index 2 and
// 5. At 1e15 a spring counts as a rigid connection.
const double kStar[6] = {1e15, 1e15, 1e15, 1e15, 1e15, 1e15};

double At(const double K[36], int r, int c) { return K[r * 6 + c]; }

// Visits only the pairs below the diagonal. The 1 in the tolerance keeps it usable for entries
// that are zero.
void ExpectSymmetric(const double K[36]) {
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < r; ++c) EXPECT_NEAR(At(K, r, c), At(K, c, r), 1e-9 * (1 + std::fabs(At(K, r, c))));
}

TEST(RekElementStiffness, FixedMemberHasTheTextbookTerms) {
    double K[36];
    // The zero before kE is the shear factor; it switches shear deformation off, so the plain
    // bending terms must come out.
    Rek_ElementStiffness6(kL, kA, kI, 0, 0, 0.3, 0, kE, 0, kStar, K);
    const double EI = kE * kI, EA = kE * kA;
    // With EI = 17547.6 and EA = 1130010 these are F = 282502.5, a = 3290.175, b = 6580.35, c =
    // 17547.6 and d = 8773.8.
    const double F = EA / kL, a = 12 * EI / (kL * kL * kL), b = 6 * EI / (kL * kL), c = 4 * EI / kL, d = 2 * EI / kL;
    const double expected[36] = {
        F, 0, 0, -F, 0, 0,  //
        0, a, -b, 0, -a, -b,  //
        0, -b, c, 0, b, d,  //
        -F, 0, 0, F, 0, 0,  //
        0, -a, b, 0, a, b,  //
        0, -b, d, 0, b, c,
    };
    for (int i = 0; i < 36; ++i) EXPECT_NEAR(K[i], expected[i], 1e-9 * (1 + std::fabs(expected[i]))) << i;
}

TEST(RekElementStiffness, ReleasedEndGivesThePinnedFixedElement) {
    const double EI = kE * kI;
    double springs[6] = {1e15, 1e15, 0.0, 1e15, 1e15, 1e15};  // start rotation released
    double K[36];
    Rek_ElementStiffness6(kL, kA, kI, 0, 0, 0.3, 0, kE, 0, springs, K);
    for (int j = 0; j < 6; ++j) {
        // Compared exactly: a released rotation must leave a true zero row and column, not a
        // rounding residue.
        EXPECT_EQ(At(K, 2, j), 0.0);
        EXPECT_EQ(At(K, j, 2), 0.0);
    }
    EXPECT_NEAR(At(K, 5, 5), 3 * EI / kL, 1e-6);
    EXPECT_NEAR(At(K, 1, 5), -3 * EI / (kL * kL), 1e-6);
    EXPECT_NEAR(At(K, 1, 1), 3 * EI / (kL * kL * kL), 1e-6);

    // The start is made rigid again so that only the end rotation is free in the second half.
    springs[2] = 1e15;
    springs[5] = 1e-15;  // not above 1e-15: the end rotation is released
    Rek_ElementStiffness6(kL, kA, kI, 0, 0, 0.3, 0, kE, 0, springs, K);
    EXPECT_EQ(At(K, 5, 5), 0.0);
    EXPECT_NEAR(At(K, 2, 2), 3 * EI / kL, 1e-6);
}

TEST(RekElementStiffness, RotationalSpringActsInSeriesWithTheMember) {
    const double EI = kE * kI;
    const double k = 20000.0;  // kNm/rad at the start, far end pinned
    const double springs[6] = {1e15, 1e15, k, 1e15, 1e15, 0.0};
    double K[36];
    Rek_ElementStiffness6(kL, kA, kI, 0, 0, 0.3, 0, kE, 0, springs, K);
    // Flexibilities add: 3EI/L = 13160.7 in series with k = 20000 gives about 7937.5.
    EXPECT_NEAR(At(K, 2, 2), 1.0 / (1.0 / k + kL / (3 * EI)), 1e-6);
    ExpectSymmetric(K);
    // A finite but very stiff spring approaches the rigid joint.
    const double stiff[6] = {1e15, 1e15, 1e13, 1e15, 1e15, 1e13};
    Rek_ElementStiffness6(kL, kA, kI, 0, 0, 0.3, 0, kE, 0, stiff, K);
    EXPECT_NEAR(At(K, 2, 2) / (4 * EI / kL), 1.0, 1e-6);
    EXPECT_NEAR(At(K, 2, 5) / (2 * EI / kL), 1.0, 1e-6);
}

TEST(RekElementStiffness, ShearDeformationFollowsTimoshenko) {
    const double EI = kE * kI;
    struct Case {
        double nu;
        int timber;
        // The timber flag selects G = E/16 whatever nu is; otherwise G = E / (2 (1 + nu)), which
        // is E/2.6 for nu = 0.3.
        double G;
    } cases[] = {{0.3, 0, kE / 2.6}, {0.3, 1, kE / 16}};
    for (const Case& c : cases) {
        const double kappa = 1.2;
        // phi is about 0.036 in the first case and 0.224 with the timber flag. In the latter the 4
        // and 2 of the rotation terms drop to about 3.45 and 1.45.
        const double phi = 12 * kappa * EI / (kL * kL * c.G * kA);
        double K[36];
        Rek_ElementStiffness6(kL, kA, kI, 0, 0, c.nu, kappa, kE, c.timber, kStar, K);
        EXPECT_NEAR(At(K, 2, 2), (4 + phi) / (1 + phi) * EI / kL, 1e-6) << c.timber;
        EXPECT_NEAR(At(K, 2, 5), (2 - phi) / (1 + phi) * EI / kL, 1e-6) << c.timber;
        EXPECT_NEAR(At(K, 1, 1), 12 / (1 + phi) * EI / (kL * kL * kL), 1e-6) << c.timber;
        ExpectSymmetric(K);
    }
}

TEST(RekElementStiffness, AxialTermsWithSpringsAndShearMode) {
    const double EA = kE * kA;
    double K[36];
    const double soft[6] = {1000, 1e15, 1e15, 1000, 1e15, 1e15};
    Rek_ElementStiffness6(kL, kA, kI, 0, 0, 0.3, 0, kE, 0, soft, K);
    // Both end springs lie in series with the bar: 2/1000 far outweighs L/EA = 3.5e-6, so the
    // result is about 499.1.
    EXPECT_NEAR(At(K, 0, 0), 1.0 / (kL / EA + 2.0 / 1000), 1e-9);
    EXPECT_NEAR(At(K, 0, 3), -At(K, 0, 0), 1e-12);

    // Neither spring is zero, but 1e-11 * 1e-10 = 1e-21, so the axial stiffness is dropped on the
    // product and not on each spring.
    const double none[6] = {1e-11, 1e15, 1e15, 1e-10, 1e15, 1e15};  // product not above 1e-20
    Rek_ElementStiffness6(kL, kA, kI, 0, 0, 0.3, 0, kE, 0, none, K);
    EXPECT_EQ(At(K, 0, 0), 0.0);

    // In shear mode (the beam model) the axial place carries G It / L.
    const double It = 2.01e-7;
    // It and the mode flag 1 are the fourth and fifth arguments. The expected value is about 4.06,
    // against EA/L = 282502.5, so a wrong mode cannot pass unnoticed.
    Rek_ElementStiffness6(kL, kA, kI, It, 1, 0.3, 0, kE, 0, kStar, K);
    EXPECT_NEAR(At(K, 0, 0), kE / 2.6 * It / kL, 1e-9);
}

TEST(RekElementLoads, TrapezoidFixedEndForces) {
    const double L = 6.0, q = 10.0, EI = 1e4;
    // d and e are the unloaded lengths at the start and the end. The moments expected below are 30
    // and -30, then 20.625 and -9.375, then 12 and -18.
    struct Case {
        double qa, qb, d, e;
        double M1, M2;
    } cases[] = {
        {q, q, 0, 0, q * L * L / 12, -q * L * L / 12},
        {q, q, 0, L / 2, 11 * q * L * L / 192, -5 * q * L * L / 192},  // left half loaded
        {0, q, 0, 0, q * L * L / 30, -q * L * L / 20},                // triangle rising to the end
    };
    for (const Case& c : cases) {
        double V1, V2, M1, M2;
        Rek_TrapezoidEndForces(&V1, &V2, &M1, &M2, L, c.qa, c.qb, c.d, c.e, 0.0, EI);
        EXPECT_NEAR(M1, c.M1, 1e-9) << c.qa << " " << c.e;
        EXPECT_NEAR(M2, c.M2, 1e-9) << c.qa << " " << c.e;
        EXPECT_NEAR(V1 + V2, (c.qa + c.qb) * (L - c.d - c.e) / 2, 1e-9);  // the load is carried
    }
    double V1, V2, M1, M2;
    Rek_TrapezoidEndForces(&V1, &V2, &M1, &M2, L, q, q, 0, 0, 0.0, EI);
    EXPECT_NEAR(V1, q * L / 2, 1e-9);
    EXPECT_NEAR(V2, q * L / 2, 1e-9);
    // Shear deformation leaves the symmetric case alone and shifts an unsymmetric one.
    Rek_TrapezoidEndForces(&V1, &V2, &M1, &M2, L, q, q, 0, 0, 0.4, EI);
    // Under a symmetric load, shear adds no rotation difference between the ends, so the moment
    // stays 30.
    EXPECT_NEAR(M1, q * L * L / 12, 1e-9);
    double M1s;
    Rek_TrapezoidEndForces(&V1, &V2, &M1s, &M2, L, q, q, 0, L / 2, 0.4, EI);
    // Shows only that shear moves the moment more than 0.1 away from 20.625; the shifted value
    // itself is not checked.
    EXPECT_GT(std::fabs(M1s - 11 * q * L * L / 192), 0.1);
}

TEST(RekElementLoads, TemperatureAndSimpleBeamReactions) {
    double N1, N2, M1, M2, el;
    Rek_TemperatureEndForces(&N1, &N2, &M1, &M2, &el, 5.0, 30.0, 10.0, 1000.0, 200.0, 0.4, 0.1, 1.2e-5);
    // The axis lies 0.1 from the face at 10 degrees in a height of 0.4, so its temperature is 10 +
    // 20 / 4 = 15. That gives N1 = -0.18, M1 = 0.12 and a free elongation of 0.0009.
    const double Tc = 10.0 + 20.0 * 0.1 / 0.4;
    EXPECT_DOUBLE_EQ(N1, -Tc * 1.2e-5 * 1000.0);
    EXPECT_DOUBLE_EQ(N2, -N1);
    EXPECT_DOUBLE_EQ(M1, 20.0 * 1.2e-5 * 200.0 / 0.4);
    EXPECT_DOUBLE_EQ(M2, -M1);
    EXPECT_DOUBLE_EQ(el, Tc * 1.2e-5 * 5.0);

    double R1, R2, S1, S2;
    Rek_TrapezoidReactions(&R1, &R2, 6.0, 0.0, 9.0, 0.0, 0.0);  // triangle: qL/6 and qL/3
    EXPECT_NEAR(R1, 9.0, 1e-12);
    EXPECT_NEAR(R2, 18.0, 1e-12);
    Rek_ResultantReactions(&S1, &S2, 6.0, 0.0, 9.0, 0.0, 0.0);
    EXPECT_NEAR(S1, R1, 1e-12);
    EXPECT_NEAR(S2, R2, 1e-12);
    // Here both routines are held against each other. The load of 18 over a length of 6 has its
    // centroid 3.667 from the start, which gives reactions 11.4 and 6.6.
    Rek_TrapezoidReactions(&R1, &R2, 10.0, 4.0, 2.0, 1.0, 3.0);
    Rek_ResultantReactions(&S1, &S2, 10.0, 4.0, 2.0, 1.0, 3.0);
    EXPECT_NEAR(S1, R1, 1e-12);
    EXPECT_NEAR(S2, R2, 1e-12);
    // The intensities cancel, so there is no force and no centroid to place it at; zero reactions
    // are expected instead of a division by zero.
    Rek_ResultantReactions(&S1, &S2, 10.0, -4.0, 4.0, 1.0, 3.0);  // no resultant
    EXPECT_EQ(S1, 0.0);
    EXPECT_EQ(S2, 0.0);
}

TEST(RekElementSmall, InvertWithFullPivoting) {
    // Every diagonal entry is zero, so elimination without exchanging rows or columns would stop
    // at the first pivot.
    const double a[4][4] = {{0, 2, 1, 3}, {1, 0, 4, 1}, {2, 1, 0, 5}, {3, 1, 2, 0}};
    double m[4][4];
    // The inversion overwrites its argument, and the original is still needed for the product
    // check.
    std::memcpy(m, a, sizeof m);
    int ok = 0, work[12];
    Rek_InvertSmall(m, 4, &ok, work);
    ASSERT_EQ(ok, 1);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            double s = 0;
            for (int j = 0; j < 4; ++j) s += a[r][j] * m[j][c];
            EXPECT_NEAR(s, r == c ? 1.0 : 0.0, 1e-12);
        }
    // The second row is twice the first. Since ok still holds 1 from the previous call, the
    // routine has to write the 0 itself.
    double singular[4][4] = {{1, 2, 0, 0}, {2, 4, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    Rek_InvertSmall(singular, 4, &ok, work);
    EXPECT_EQ(ok, 0);
}

TEST(RekElementSmall, PrescribeKeepsTheSystemSymmetric) {
    double K[9] = {4, 1, 2, 1, 5, 3, 2, 3, 6};
    double b[3] = {1, 2, 3};
    // The degree of freedom is counted from 1, so 2 means index 1. Its column times 0.5 moves to
    // the right-hand side, giving b = {0.5, 0.5, 1.5}, before row and column are cleared to a unit
    // diagonal.
    Rek_PrescribeDof(K, b, 3, 2, 0.5);
    EXPECT_DOUBLE_EQ(b[0], 1 - 0.5 * 1);
    EXPECT_DOUBLE_EQ(b[1], 0.5);
    EXPECT_DOUBLE_EQ(b[2], 3 - 0.5 * 3);
    const double expected[9] = {4, 0, 2, 0, 1, 0, 2, 0, 6};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(K[i], expected[i]);
}

// The chain of one member: intervals condensed onto the two member ends.
class RekChainTest : public ::testing::Test {
protected:
    const double zero4[4] = {0, 0, 0, 0};
    const int noneFixed[4] = {0, 0, 0, 0};

    // Adds interval i of n, counted from 1, with a uniform load q and foundation modulus k. The
    // four-value arrays run w, rotation at the start, then w, rotation at the end; a 1 in
    // prescribed holds that member end value at what ends contains.
    int Interval(int i, int n, double L, double EI, double q, const double nodal[4], const double springs[6],
                 double ends[4], const int prescribed[4], double k = 0.0) {
        return Rek_BeamElement(i, n, L, 0.0, EI, 1.0, 1.0, 0.0, q, q, nodal, springs, 0, 0, 0.3, 1.2e-5, ends, k,
                               prescribed, outK, outV);
    }
    // Row-major 4x4. Each call is given this same array, so a matrix needed later must be copied
    // first.
    double outK[16];
    double outV[4];
};

TEST_F(RekChainTest, TwoIntervalsEqualOneElement) {
    const double EI = 5000.0, L = 6.0;
    double ends[4] = {};
    // Nothing prescribed: the free member has no end values, but its matrix is handed out.
    ASSERT_EQ(Interval(1, 2, L / 3, EI, 0, zero4, kStar, ends, noneFixed), 0);
    // The first interval returned 0 although nothing is held; the undetermined ends are reported
    // at the last interval, where the end values are solved.
    ASSERT_EQ(Interval(2, 2, 2 * L / 3, EI, 0, zero4, kStar, ends, noneFixed), kRekEindenOnbepaald);
    double chained[16];
    std::memcpy(chained, outK, sizeof chained);
    ASSERT_EQ(Interval(1, 1, L, EI, 0, zero4, kStar, ends, noneFixed), kRekEindenOnbepaald);
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(chained[i], outK[i], 1e-9 * (1 + std::fabs(outK[i]))) << i;
    EXPECT_NEAR(outK[0], 12 * EI / (L * L * L), 1e-9);
    EXPECT_NEAR(outK[1], 6 * EI / (L * L), 1e-9);  // theta = +dw/dx
}

TEST_F(RekChainTest, EndValuesOfCantileverAndSimpleBeam) {
    const double EI = 5000.0, L = 4.0, P = 12.0, q = 3.0;
    const int clamped[4] = {1, 1, 0, 0};
    double ends[4] = {0, 0, 0, 0};
    // The force belongs to the w place of the second interval's end, which is the member's tip.
    // The deflection becomes 0.0512 and the rotation 0.0192.
    const double tip[4] = {0, 0, P, 0};
    ASSERT_EQ(Interval(1, 2, L / 2, EI, 0, zero4, kStar, ends, clamped), 0);
    ASSERT_EQ(Interval(2, 2, L / 2, EI, 0, tip, kStar, ends, clamped), 0);
    EXPECT_NEAR(ends[2], P * L * L * L / (3 * EI), 1e-12);
    EXPECT_NEAR(ends[3], P * L * L / (2 * EI), 1e-12);

    const int supported[4] = {1, 0, 1, 0};
    double sb[4] = {0, 0, 0, 0};
    ASSERT_EQ(Interval(1, 1, L, EI, q, zero4, kStar, sb, supported), 0);
    EXPECT_NEAR(sb[1], q * L * L * L / (24 * EI), 1e-12);
    EXPECT_NEAR(sb[3], -q * L * L * L / (24 * EI), 1e-12);
    EXPECT_NEAR(outV[1], q * L * L / 12, 1e-12);  // handed out before the end values are imposed
}

TEST_F(RekChainTest, SemiInfiniteBeamOnFoundation) {
    const double EI = 1e4, k = 1e4, P = 100.0;
    const double beta = std::pow(k / (4 * EI), 0.25);
    // Influence of the far end fades roughly as exp(-8) = 0.0003, below the relative tolerance of
    // 0.001 used here. With beta = 0.7071 the length is 11.3.
    const double L = 8.0 / beta;  // long enough to act as semi-infinite
    const double load[4] = {P, 0, 0, 0};
    double ends[4] = {0, 0, 0, 0};
    // No end is prescribed, yet the result is 0 and not the undetermined code, because the
    // foundation supplies the missing stiffness.
    ASSERT_EQ(Interval(1, 2, L / 2, EI, 0, load, kStar, ends, noneFixed, k), 0);
    ASSERT_EQ(Interval(2, 2, L / 2, EI, 0, zero4, kStar, ends, noneFixed, k), 0);
    EXPECT_NEAR(ends[0] / (2 * P * beta / k), 1.0, 1e-3);
    EXPECT_NEAR(ends[1] / (-2 * P * beta * beta / k), 1.0, 1e-3);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < r; ++c) EXPECT_NEAR(outK[r * 4 + c], outK[c * 4 + r], 1e-6 * std::fabs(outK[c * 4 + r]) + 1e-9);

    // A uniform load on a free bedded member only sinks it by q/k.
    double sink[4] = {0, 0, 0, 0};
    ASSERT_EQ(Interval(1, 1, 3.0, EI, 20.0, zero4, kStar, sink, noneFixed, k), 0);
    EXPECT_NEAR(sink[0], 20.0 / k, 1e-12);
    EXPECT_NEAR(sink[1], 0.0, 1e-12);
    EXPECT_NEAR(sink[2], 20.0 / k, 1e-12);
}

TEST_F(RekChainTest, MiddleNodeWithoutStiffnessIsReportedAsSingular) {
    const double hingeAtEnd[6] = {1e15, 1e15, 1e15, 1e15, 1e15, 0.0};
    const double hingeAtStart[6] = {1e15, 1e15, 0.0, 1e15, 1e15, 1e15};
    // Recognizable non-zero values, so that any write to the end values on failure shows up.
    double ends[4] = {1, 2, 3, 4};
    // Succeeds because the shared node is eliminated only once the second interval has been added.
    // Both sides are hinged there, so its rotation then has no stiffness.
    ASSERT_EQ(Interval(1, 2, 2.0, 5000.0, 0, zero4, hingeAtEnd, ends, noneFixed), 0);
    EXPECT_EQ(Interval(2, 2, 2.0, 5000.0, 0, zero4, hingeAtStart, ends, noneFixed), REK_SINGULIER);
    EXPECT_EQ(ends[0], 1.0);  // the end values are left as they were
    EXPECT_EQ(ends[3], 4.0);

    double K[36] = {};
    double b[6] = {};
    for (int i = 0; i < 6; ++i) K[i * 6 + i] = 1.0;
    // Indices 2 and 3 are the middle node; without this diagonal term its 2x2 block cannot be
    // inverted.
    K[2 * 6 + 2] = 0.0;
    EXPECT_EQ(Rek_CondenseMiddleNode(K, b, 6), REK_SINGULIER);
}

TEST(RekElementSmall, CondenseMovesTheFarNodeUp) {
    // Three springs in a row: 0-1-2 with stiffness 2 and 3 in the translation places.
    double K[36] = {};
    double b[6] = {0, 0, 0, 0, 6, 0};
    auto add = [&](int i, int j, double v) { K[i * 6 + j] += v; };
    add(0, 0, 2); add(0, 2, -2); add(2, 0, -2); add(2, 2, 2 + 3); add(2, 4, -3); add(4, 2, -3); add(4, 4, 3);
    // Unit terms on the rotations keep the middle node's 2x2 block invertible; they are not
    // coupled to the springs.
    add(1, 1, 1); add(3, 3, 1); add(5, 5, 1);
    ASSERT_EQ(Rek_CondenseMiddleNode(K, b, 6), 0);
    // Eliminating index 2 gives 2 - 2 * 2 / 5 = 1.2, and the far node's 3 - 3 * 3 / 5 = 1.2 moves
    // from index 4 to index 2, together with its load of 6.
    EXPECT_NEAR(K[0 * 6 + 0], 1.2, 1e-12);  // 2 and 3 in series
    EXPECT_NEAR(K[0 * 6 + 2], -1.2, 1e-12);
    EXPECT_NEAR(K[2 * 6 + 2], 1.2, 1e-12);
    EXPECT_NEAR(b[2], 6.0, 1e-12);
    // The vacated far place must read zero, otherwise stiffness added there afterwards would pile
    // onto old terms.
    EXPECT_EQ(K[4 * 6 + 4], 0.0);
    EXPECT_EQ(b[4], 0.0);
}

}  // namespace
