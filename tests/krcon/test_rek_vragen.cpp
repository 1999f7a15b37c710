// Result queries of a solved model: values and extremes of a member or a run of members against
// hand computations, record lists by table kind, and the load values of the division points.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "RekResultaatVragen.h"
#include "rek_test_support.h"

namespace {

using rektest::LinearRun;
using rektest::RekTest;

constexpr double kE = 2.1e8;  // kN/m2
constexpr double kI = 1e-4;   // m4
constexpr double kEI = kE * kI;

enum { V = 0, M = 1, ROT = 2, W = 3, N = 4 };
enum { KLEINST = 0, GROOTST = 1, ABS = 2 };

class RekQueryTest : public RekTest {
protected:
    void SetUp() override {
        RekTest::SetUp();
        Create();
        ASSERT_EQ(Material(kE), 1);
        ASSERT_EQ(Profile(10.0, kI), 1);  // a large area: no axial shortening in the hand results
    }
    // Solves case geval (from 1) alone, as the module's solve of one case leaves the model.
    void Solve(int geval) {
        if (!run) {
            ASSERT_EQ(Rek_AllocResults(model), 0);
            run = std::make_unique<LinearRun>(model);
            ASSERT_EQ(run->Setup(), 0);
        }
        Rek_ResetModel(model, 2);
        ASSERT_EQ(run->Results(geval - 1, geval), 0);
    }
    double At(int geval, int eerste, int laatste, double x, int c, int t = ABS) {
        return Rek_ResultAt(model, geval, eerste, laatste, x, c, t);
    }
    void TearDown() override {
        run.reset();
        RekTest::TearDown();
    }
    std::unique_ptr<LinearRun> run;
};

// A simply supported beam of 6 m under a uniform load q (case 1) and a point load P at 2 m
// (case 2). Hand results with the sagging moment of the load's sign: M(x) = q x (L - x) / 2,
// V = dM/dx, w(L/2) = 5 q L^4 / (384 EI), the rotation about y -dw/dx, at the start
// -q L^3 / (24 EI).
class RekSimpleBeamTest : public RekQueryTest {
protected:
    static constexpr double L = 6.0, q = -10.0, P = -12.0, a = 2.0;
    void SetUp() override {
        RekQueryTest::SetUp();
        ASSERT_EQ(Rek_AddNode(model, 0, 0, 1e15, 1e15, 0, 0, 0, 0, 0, 0), 1);
        ASSERT_EQ(Rek_AddNode(model, L, 0, 0, 1e15, 0, 0, 0, 0, 0, 0), 1);
        ASSERT_EQ(Rek_AddMember(model, 0, 0, 1, 1, L), 1);
        ASSERT_EQ(Rek_AddLoadCase(model, "q", 0), 1);
        ASSERT_EQ(Rek_AddLoadCase(model, "P", 0), 1);
        ASSERT_EQ(Rek_AddMemberLoad(model, 1, 1, 10, q, q, 0, 0, 1.0), 1);
        ASSERT_EQ(Rek_AddMemberLoad(model, 2, 1, 11, P, P, a, 0, 1.0), 1);
    }
};

TEST_F(RekSimpleBeamTest, ValuesAtSupportsAndMidspan) {
    Solve(1);
    struct Geval {
        double x;
        int c;
        double verwacht, tol;
    } gevallen[] = {
        {L / 2, M, q * L * L / 8, 1e-9},
        {L / 2, V, 0.0, 1e-9},
        {0.0, V, q * L / 2, 1e-9},
        {L, V, -q * L / 2, 1e-9},
        {0.0, M, 0.0, 1e-9},
        {L, M, 0.0, 1e-9},
        {1.5, M, q * 1.5 * (L - 1.5) / 2, 1e-9},
        {L / 2, W, 5 * q * L * L * L * L / (384 * kEI), 1e-12},
        {0.0, W, 0.0, 1e-12},
        {0.0, ROT, -q * L * L * L / (24 * kEI), 1e-12},
        {L, ROT, q * L * L * L / (24 * kEI), 1e-12},
        {L / 2, N, 0.0, 1e-9},
    };
    for (const Geval& g : gevallen) EXPECT_NEAR(At(1, 1, 1, g.x, g.c), g.verwacht, g.tol) << g.x << " c " << g.c;
    // a single course: the smallest, the largest and the larger magnitude agree
    for (int t : {KLEINST, GROOTST, ABS}) EXPECT_NEAR(At(1, 1, 1, L / 2, M, t), q * L * L / 8, 1e-9);
    // unknown extreme type and component, members outside the model
    EXPECT_EQ(At(1, 1, 1, L / 2, M, 3), 1e30);
    EXPECT_EQ(At(1, 1, 1, L / 2, 6), 1e30);
    EXPECT_EQ(At(1, 1, 2, L / 2, M), 1e30);
    EXPECT_EQ(At(1, 0, 1, L / 2, M), 1e30);
    // the model holds case 1: case 2 is not there
    EXPECT_EQ(At(2, 1, 1, L / 2, M), 1e30);
}

TEST_F(RekSimpleBeamTest, ExtremesAlongTheMemberAndTheirPositions) {
    Solve(1);
    EXPECT_NEAR(At(1, 1, 1, -1.0, M), q * L * L / 8, 1e-9);
    EXPECT_NEAR(At(1, 1, 1, -2.0, M), L / 2, 1e-6);
    EXPECT_NEAR(At(1, 1, 1, -1.0, W), 5 * q * L * L * L * L / (384 * kEI), 1e-12);
    EXPECT_NEAR(At(1, 1, 1, -2.0, W), L / 2, 1e-6);
    // the running extreme starts at 0: a moment of one sign has 0 as its larger value
    EXPECT_NEAR(At(1, 1, 1, -1.0, M, KLEINST), q * L * L / 8, 1e-9);
    EXPECT_EQ(At(1, 1, 1, -1.0, M, GROOTST), 0.0);
    EXPECT_EQ(At(1, 1, 1, -2.0, M, GROOTST), 0.0);  // never changed
    // the shear is largest at the supports: its first position is the start
    EXPECT_NEAR(At(1, 1, 1, -1.0, V), q * L / 2, 1e-9);
    EXPECT_NEAR(At(1, 1, 1, -2.0, V), 0.0, 1e-9);
    EXPECT_EQ(At(1, 1, 1, -5.0, M), 1e30);

    // the point load: the moment peak P a b / L under the load, found among the critical positions
    Solve(2);
    const double b = L - a;
    EXPECT_NEAR(At(2, 1, 1, -1.0, M), P * a * b / L, 1e-9);
    EXPECT_NEAR(At(2, 1, 1, -2.0, M), a, 1e-6);
    // the shear jumps under the load: both sides are there
    EXPECT_NEAR(At(2, 1, 1, a, V, KLEINST), std::min(P * b / L, -P * a / L), 1e-9);
    EXPECT_NEAR(At(2, 1, 1, a, V, GROOTST), std::max(P * b / L, -P * a / L), 1e-9);
    // without the first position the start is still among the positions (0 is listed twice)
    EXPECT_NEAR(At(2, 1, 1, -3.0, V), P * b / L, 1e-9);
    EXPECT_NEAR(At(2, 1, 1, -4.0, V), 0.0, 1e-9);
}

TEST_F(RekSimpleBeamTest, SelectingAModelAgainKeepsItsFirstPartTableReselectingBuildsItAnew) {
    ASSERT_EQ(Rek_AllocResults(model), 0);
    ASSERT_EQ(Rek_SelectModel(model), 0);
    EXPECT_EQ(Rek_SelectedModel(), model);
    EXPECT_EQ(Rek_FirstParts()[0], 0);
    model->staafDelen[0].staaf = 2;  // the part now names a member that is not there
    ASSERT_EQ(Rek_SelectModel(model), 0);
    EXPECT_EQ(Rek_FirstParts()[0], 0);
    ASSERT_EQ(Rek_ReselectModel(model), 0);
    EXPECT_EQ(Rek_FirstParts()[0], -1);
    model->staafDelen[0].staaf = 1;
    ASSERT_EQ(Rek_ReselectModel(nullptr), 0);
    EXPECT_EQ(Rek_SelectedModel(), nullptr);
}

// A fixed-base portal: columns of 3 m, a beam of 4 m, all with the same EI; a horizontal load H
// at the left corner (case 1) and a uniform load on the beam (case 2). With
// k = (I/b) / (I/h) = 0.75 the column moments are M_voet = H h / 2 (3k + 1) / (6k + 1) and
// M_kop = H h / 2 3k / (6k + 1); each column carries H/2, the beam H/2 along its axis and a
// shear of 2 M_kop / b.
class RekPortalQueryTest : public RekQueryTest {
protected:
    static constexpr double h = 3.0, b = 4.0, H = 10.0, k = 0.75, q = -6.0;
    void SetUp() override {
        RekQueryTest::SetUp();
        const double xz[4][2] = {{0, 0}, {0, h}, {b, h}, {b, 0}};
        for (int i = 0; i < 4; ++i) {
            const double v = (i == 0 || i == 3) ? 1e15 : 0.0;
            ASSERT_EQ(Rek_AddNode(model, xz[i][0], xz[i][1], v, v, v, 0, 0, 0, 0, 0), 1);
        }
        for (double len : {h, b, h}) ASSERT_EQ(Rek_AddMember(model, 0, 0, 1, 1, len), 1);
        ASSERT_EQ(Rek_AddLoadCase(model, "wind", 0), 1);
        ASSERT_EQ(Rek_AddLoadCase(model, "dak", 0), 1);
        ASSERT_EQ(Rek_AddNodeLoad(model, 1, 2, 17, H, 1.0), 1);
        ASSERT_EQ(Rek_AddMemberLoad(model, 2, 2, 10, q, q, 0, 0, 1.0), 1);
    }
    static double MVoet() { return H * h / 2 * (3 * k + 1) / (6 * k + 1); }
    static double MKop() { return H * h / 2 * 3 * k / (6 * k + 1); }
};

TEST_F(RekPortalQueryTest, HorizontalLoadAgainstTheHandSolution) {
    Solve(1);
    const double tol = 2e-3 * MVoet();  // the hand solution leaves out the axial shortening
    EXPECT_NEAR(std::fabs(At(1, 1, 1, 0.0, M)), MVoet(), tol);
    EXPECT_NEAR(std::fabs(At(1, 1, 1, h, M)), MKop(), tol);
    EXPECT_LT(At(1, 1, 1, 0.0, M) * At(1, 1, 1, h, M), 0.0);  // double curvature
    for (int s : {1, 3}) {
        EXPECT_NEAR(std::fabs(At(1, s, s, h / 2, V)), H / 2, 1e-4) << s;
        EXPECT_NEAR(std::fabs(At(1, s, s, h / 2, N)), 2 * MKop() / b, 2e-3) << s;
    }
    EXPECT_NEAR(std::fabs(At(1, 2, 2, b / 2, N)), H / 2, 1e-4);
    EXPECT_NEAR(std::fabs(At(1, 2, 2, b / 2, V)), 2 * MKop() / b, 2e-3);
    EXPECT_NEAR(At(1, 2, 2, b / 2, M), 0.0, 1e-4);  // antisymmetry
    // the two feet carry equal moments (the right column runs from its top down)
    EXPECT_NEAR(std::fabs(At(1, 3, 3, h, M)), std::fabs(At(1, 1, 1, 0.0, M)), 1e-3);
    EXPECT_NEAR(std::fabs(At(1, 2, 2, 0.0, N)), H / 2, 1e-4);

    // a run of the three members: positions run on along the run; at the corner (x = h) both
    // the column top and the beam start count
    EXPECT_NEAR(At(1, 1, 3, 0.0, M), At(1, 1, 1, 0.0, M), 1e-9);
    EXPECT_NEAR(At(1, 1, 3, h + b / 2, M), 0.0, 1e-4);
    EXPECT_NEAR(At(1, 1, 3, 2 * h + b, M), At(1, 3, 3, h, M), 1e-9);
    const double nKolom = At(1, 1, 1, h, N), nLigger = At(1, 2, 2, 0.0, N);
    EXPECT_NEAR(At(1, 1, 2, h, N, KLEINST), std::min(nKolom, nLigger), 1e-9);
    EXPECT_NEAR(At(1, 1, 2, h, N, GROOTST), std::max(nKolom, nLigger), 1e-9);
    // the members are given in either order
    EXPECT_NEAR(At(1, 3, 1, h + b / 2, N), At(1, 1, 3, h + b / 2, N), 1e-12);
    // the same corner straight from the selection: minimum and maximum of all six components
    STR_REK_SELECTIE* sel = nullptr;
    int twee = -1;
    ASSERT_EQ(Rek_SelectMembers(model, 0, 1, 3, 0, 0, 1, &twee, &sel), 0);
    EXPECT_EQ(twee, 0);
    double f[12];
    ASSERT_EQ(Rek_ForcesAt(model, sel, h, f), 0);
    EXPECT_NEAR(f[N], std::min(nKolom, nLigger), 1e-9);
    EXPECT_NEAR(f[6 + N], std::max(nKolom, nLigger), 1e-9);
    EXPECT_NEAR(std::fabs(f[M]), MKop(), tol);  // the moment runs on round the corner
    EXPECT_NEAR(f[6 + M], f[M], 1e-6);
    Rek_FreeSelection(sel);
    sel = nullptr;
    ASSERT_EQ(Rek_SelectMembers(model, 7, 7, 0, 0, 0, 1, &twee, &sel), 0);  // no such member
    ASSERT_EQ(Rek_ForcesAt(model, sel, 1.0, f), 0);
    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(f[c], 1e38);
        EXPECT_EQ(f[6 + c], -1e38);
    }
    Rek_FreeSelection(sel);
    // the extreme moment along the left column is at its foot
    EXPECT_NEAR(std::fabs(At(1, 1, 1, -1.0, M)), MVoet(), tol);
    EXPECT_NEAR(At(1, 1, 1, -2.0, M), 0.0, 1e-9);
}

TEST_F(RekPortalQueryTest, UniformLoadOnTheBeam) {
    Solve(2);
    // the beam's free moment q b^2 / 8 is the difference of its midspan and corner moments; each
    // column carries half the load
    const double mid = At(2, 2, 2, b / 2, M), hoek = At(2, 2, 2, 0.0, M);
    EXPECT_NEAR(mid - hoek, q * b * b / 8, 1e-6);
    EXPECT_NEAR(At(2, 2, 2, b, M), hoek, 1e-6);  // symmetry
    EXPECT_NEAR(std::fabs(At(2, 1, 1, h / 2, N)), std::fabs(q) * b / 2, 1e-6);
    EXPECT_NEAR(std::fabs(At(2, 2, 2, 0.0, V)), std::fabs(q) * b / 2, 1e-6);
    // results of the other case are not there
    EXPECT_EQ(At(1, 2, 2, b / 2, M), 1e30);
}

TEST_F(RekPortalQueryTest, RecordListsByTableKind) {
    Solve(1);
    STR_REK_RESULTAATLIJST* l = nullptr;
    // every member, straight from the table
    ASSERT_EQ(Rek_GetResultSet(model, 10, nullptr, nullptr, 0, &l), 0);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->aantal, 3);
    EXPECT_EQ(static_cast<STR_REK_STAAF*>(Rek_ResultSetItem(2, l))->nummer, 3);
    EXPECT_EQ(Rek_ResultSetItem(3, l), nullptr);
    EXPECT_EQ(Rek_ResultSetItem(-1, l), nullptr);
    // the member that starts at node 3 (field 6)
    const int beginVeld[1] = {6}, drie[1] = {3};
    ASSERT_EQ(Rek_GetResultSet(model, 10, beginVeld, drie, 1, &l), 0);
    ASSERT_EQ(l->aantal, 1);
    EXPECT_EQ(static_cast<STR_REK_STAAF*>(Rek_ResultSetItem(0, l))->nummer, 3);
    // supports by direction (field 3) with a zero value: all of them, sorted by direction
    const int richting[1] = {3}, nul[1] = {0};
    ASSERT_EQ(Rek_GetResultSet(model, 7, richting, nul, 1, &l), 0);
    ASSERT_EQ(l->aantal, 6);
    const int verwacht[6] = {1, 1, 3, 3, 5, 5};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(static_cast<STR_REK_OPLEGGING*>(Rek_ResultSetItem(i, l))->richting, verwacht[i]);
    // two filters: the supports of node 4 in direction 5
    const int velden[2] = {1, 3}, waarden[2] = {4, 5};
    ASSERT_EQ(Rek_GetResultSet(model, 7, velden, waarden, 2, &l), 0);
    ASSERT_EQ(l->aantal, 1);
    EXPECT_EQ(static_cast<STR_REK_OPLEGGING*>(Rek_ResultSetItem(0, l))->knoop, 4);
    // the reactions (kind 33): the feet share H
    ASSERT_EQ(Rek_GetResultSet(model, 33, nullptr, nullptr, 0, &l), 0);
    const double r1 = +static_cast<STR_REK_KNOOPRESULTAAT*>(Rek_ResultSetItem(0, l))->u[0];
    const double r4 = +static_cast<STR_REK_KNOOPRESULTAAT*>(Rek_ResultSetItem(3, l))->u[0];
    EXPECT_NEAR(r1 + r4, -H, 1e-9);
    // a field beyond the leading integers matches nothing; an unknown kind is refused
    const int veld9[1] = {9};
    ASSERT_EQ(Rek_GetResultSet(model, 6, veld9, drie, 1, &l), 0);
    EXPECT_EQ(l->aantal, 0);
    EXPECT_EQ(Rek_GetResultSet(model, 14, nullptr, nullptr, 0, &l), -1);
    EXPECT_EQ(l, nullptr);
    EXPECT_EQ(Rek_GetResultSet(nullptr, 10, nullptr, nullptr, 0, &l), -1);
    EXPECT_EQ(Rek_ResultSetItem(0, nullptr), nullptr);
    EXPECT_EQ(Rek_FreeResultSet(nullptr), 0);
}

TEST_F(RekPortalQueryTest, CourseIndexAlongASelectionAndTheKindTables) {
    Solve(1);
    STR_REK_SELECTIE* s = nullptr;
    int twee = 0;
    ASSERT_EQ(Rek_SelectMembers(model, 0, 2, 3, 0, 0, 1, &twee, &s), 0);
    const STR_REK_VERLOOP* r = s->lijst1;
    ASSERT_NE(r, nullptr);
    struct {
        double x;
        int staaf;  // member number of the record found, 0 for none
    } gevallen[] = {{0.0, 1}, {1.0, 1}, {h - 0.00005, 1}, {h + 0.00005, 2}, {h + 0.5, 2}, {2 * h + b, 3}, {2 * h + b + 0.01, 0},
                    {-0.01, 0}};
    for (const auto& g : gevallen) {
        const int i = Rek_CourseIndexAt(g.x, r);
        EXPECT_EQ(i < 0 ? 0 : r[i].staaf, g.staaf) << g.x;
    }
    Rek_FreeSelection(s);
    EXPECT_EQ(Rek_CourseIndexAt(0.0, nullptr), -1);
    EXPECT_EQ(Rek_ResultKindIndex(0, 3), -1);
    EXPECT_EQ(Rek_ResultKindIndex(5, 1), 0);
}

TEST(RekPickExtreme, Types) {
    struct {
        int type;
        double a, b, verwacht;
    } gevallen[] = {{0, -3, 3, -3}, {1, -3, 3, 3}, {2, -3, 3, -3}, {2, 3, -3, 3}, {2, 1, -4, -4},
                    {2, -4, 1, -4}, {5, 1, 2, 1e30}, {-1, 1, 2, 1e30}};
    for (const auto& g : gevallen) EXPECT_EQ(Rek_PickExtreme(g.type, g.a, g.b), g.verwacht) << g.type;
}

// The load values of the division points along a run of two spans of 4 m.
class RekSegmentTest : public RekQueryTest {
protected:
    void SetUp() override {
        RekQueryTest::SetUp();
        for (double x : {0.0, 4.0, 8.0}) ASSERT_EQ(Rek_AddNode(model, x, 0, 1e15, 1e15, 0, 0, 0, 0, 0, 0), 1);
        for (int i = 0; i < 2; ++i) ASSERT_EQ(Rek_AddMember(model, 0, 0, 1, 1, 4.0), 1);
        ASSERT_EQ(Rek_AddLoadCase(model, "links", 0), 1);
        ASSERT_EQ(Rek_AddMemberLoad(model, 1, 1, 10, -5.0, -5.0, 0, 0, 1.0), 1);  // the first span
        ASSERT_EQ(Rek_AddMemberLoad(model, 1, 2, 11, 7.0, 7.0, 1.0, 0, 1.0), 1);   // 1 m into the second
    }
};

TEST_F(RekSegmentTest, ValuesAndPositionsOfTheDivisionPoints) {
    STR_REK_SELECTIE* s = nullptr;
    int twee = 0;
    // no work records before a solution
    ASSERT_EQ(Rek_AllocResults(model), 0);
    ASSERT_EQ(Rek_SelectMembers(model, 0, 1, 3, -1, 0, 1, &twee, &s), 0);
    double* p = nullptr;
    int n = 0;
    EXPECT_EQ(Rek_GetSegmentPositions(model, s, &p, &n), -4);
    double w, punt, som1, som2, eind;
    EXPECT_EQ(Rek_SegmentValuesAt(model, s, 1.0, &w, &punt, &som1, &som2, &eind), -4);

    run = std::make_unique<LinearRun>(model);
    ASSERT_EQ(run->Setup(), 0);
    ASSERT_EQ(run->Results(0, 1), 0);
    ASSERT_EQ(Rek_GetSegmentPositions(model, s, &p, &n), 0);
    ASSERT_EQ(n, 4);  // 0, the joint (4 of the first and 0 of the second merged), 5 and 8
    const double verwacht[4] = {0.0, 4.0, 5.0, 8.0};
    for (int i = 0; i < n; ++i) EXPECT_NEAR(p[i], verwacht[i], 1e-9);
    Rek_FreePositions(&p);
    struct {
        double x;
        int rc;
        double waarde, punt, eind;
    } gevallen[] = {
        {0.0, 0, 0.0, 0.0, -5.0},   // the start: only the value to the right
        {2.0, 0, -5.0, 0.0, -5.0},  // inside the first span
        {4.0, 0, -5.0, 0.0, 0.0},   // the joint: the load ends on the left
        {4.5, 0, 0.0, 0.0, 0.0},
        {5.0, 0, 0.0, 7.0, 0.0},    // the point load
        {8.0, 0, 0.0, 0.0, 0.0},
        {8.01, -1, 0.0, 0.0, 0.0},  // beyond the run
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(Rek_SegmentValuesAt(model, s, g.x, &w, &punt, &som1, &som2, &eind), g.rc) << g.x;
        EXPECT_NEAR(w, g.waarde, 1e-12) << g.x;
        EXPECT_NEAR(punt, g.punt, 1e-12) << g.x;
        EXPECT_NEAR(eind, g.eind, 1e-12) << g.x;
        EXPECT_EQ(som1, 0.0);
        EXPECT_EQ(som2, 0.0);
    }
    Rek_FreeSelection(s);
}

}  // namespace
