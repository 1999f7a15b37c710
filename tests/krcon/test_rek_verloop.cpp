// Member courses along a member: the polynomial intervals of bending and stretching, the beam on
// an elastic foundation, values at a position and special positions.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "RekBeddingVerloop.h"
#include "RekPosities.h"
#include "RekVerloop.h"
#include "RekWaarden.h"
#include "rek_test_support.h"

namespace {

using rektest::LinearRun;
using rektest::RekTest;

constexpr double kE = 2.1e8;
constexpr double kA = 0.01;
constexpr double kI = 1e-4;
constexpr double kEI = kE * kI;

// ---- beam on an elastic foundation ------------------------------------------------------------

TEST(RekBedding, ValuesOfTheRecordsOfAnInterval) {
    struct Waarde {
        double x;
        double (*f)(const double*, double);
        double verwacht;
        double tol;
    };
    const double b1[8] = {1, -2, 3, -4, 5, -6, 7000, -8000};
    EXPECT_NEAR(KREXT_F_LAMBDA(7000, 8000), 0.7311, 1e-4);
    const Waarde eerste[] = {
        {0, Rek_BeddingDeflection, 1.0, 1e-9},        {0, Rek_BeddingRotation, -2.92444, 1e-5},
        {0, Rek_BeddingMoment, 22449.94, 0.01},       {0, Rek_BeddingShear, -43769.04, 0.01},
        {0, Rek_BeddingReaction, -32000.0, 1e-6},     {0, Rek_BeddingIntegral, 5.4711296, 1e-6},
        {1, Rek_BeddingDeflection, -1.232, 5e-4},     {2.5, Rek_BeddingDeflection, -11.05949, 5e-5},
        {4, Rek_BeddingDeflection, -60.150247, 5e-6}, {5, Rek_BeddingDeflection, -134.6243, 5e-4},
    };
    for (const Waarde& w : eerste) EXPECT_NEAR(w.f(b1, w.x), w.verwacht, w.tol) << "x = " << w.x;

    const double b2[8] = {0, -1.81344e-3, 0, 4.77403e-3, -2e-4, 0, 15040, -50000};
    const Waarde tweede[] = {
        {0, Rek_BeddingDeflection, 0.0, 1e-12},        {0, Rek_BeddingRotation, -0.003463, 1e-6},
        {0, Rek_BeddingMoment, 0.0, 1e-9},             {0, Rek_BeddingShear, 250.0, 0.01},
        {0, Rek_BeddingReaction, 10.0, 1e-6},          {5, Rek_BeddingDeflection, -0.1984337, 1e-6},
        {5, Rek_BeddingShear, -4408.436, 0.01},        {5, Rek_BeddingMoment, -10054.21, 0.05},
        {5, Rek_BeddingRotation, -0.539268, 1e-5},     {5, Rek_BeddingReaction, -9911.6839, 5e-3},
    };
    for (const Waarde& w : tweede) EXPECT_NEAR(w.f(b2, w.x), w.verwacht, w.tol) << "x = " << w.x;
    EXPECT_NEAR(Rek_BeddingIntegral(b2, 5), 0.0871687, 1e-6);
}

TEST(RekBedding, MomentAndShearAtOneXEvaluateTheFunctionsOnce) {
    const double b[8] = {1, -2, 3, -4, 5, -6, 7000, -8000};
    Rek_BeddingDeflection(b, 0.123);  // fills the cache for another x
    const long voor = Rek_HetenyiEvaluations();
    Rek_BeddingMoment(b, 1.75);
    Rek_BeddingShear(b, 1.75);
    Rek_BeddingRotation(b, 1.75);
    EXPECT_EQ(Rek_HetenyiEvaluations() - voor, 1);
}

TEST(RekBedding, ConstantsReproduceTheStartState) {
    double b[8] = {};
    const double EI = 15040, k = 50000;
    Rek_BeddingConstants(-250.0, 120.0, 0.002, -0.004, EI, k, -10.0, -20.0, 3.0, b);
    EXPECT_NEAR(Rek_BeddingShear(b, 0), -250.0, 1e-9);
    EXPECT_NEAR(Rek_BeddingMoment(b, 0), 120.0, 1e-9);
    EXPECT_NEAR(Rek_BeddingRotation(b, 0), 0.002, 1e-15);
    EXPECT_NEAR(Rek_BeddingDeflection(b, 0), -0.004, 1e-15);
    EXPECT_EQ(b[7], -k);
    // EI w'''' + k w = q: the load line q/k is the particular solution
    const double x = 1.3, h = 1e-3;
    const double d2 = (Rek_BeddingShear(b, x + h) - Rek_BeddingShear(b, x - h)) / (2 * h);  // EI w''''
    const double q = -10.0 - 10.0 * x / 3.0;
    EXPECT_NEAR(d2 + k * Rek_BeddingDeflection(b, x), q, 1e-3);
}

// ---- courses of single members, through the linear steps of a run ---------------------------

class RekCourseTest : public RekTest {
protected:
    void SetUp() override {
        RekTest::SetUp();
        Create();
        ASSERT_EQ(Material(kE, 0.0), 1);
        ASSERT_EQ(Profile(kA, kI), 1);
    }
    // Member index s's bending quantity q (1 V, 2 M, 3 rotation, 4 deflection) at x, set 0 or 1.
    double Bending(int s, double x, int q, int set = 0, int* nSets = nullptr) { return Value(model->verloopBuig, s, 3, x, q, set, nSets); }
    double Axial(int s, double x, int q) { return Value(model->verloopAxiaal, s, 1, x, q, 0, nullptr); }
    double Value(RekVerloopTabel t, int s, int type, double x, int q, int set, int* nSets) {
        const STR_REK_VERLOOP* r = t[s];
        int vraag[4] = {0, 0, 0, 0};
        vraag[q - 1] = 1;
        double w[8] = {};
        int gev[2], n = 0, fout = 0;
        Rek_MemberValuesAt(&x, 0, type, q, vraag, gev, 0.0, &n, s + 1, 1, 0, 0, r, 500, w, &fout);
        EXPECT_EQ(fout, 0);
        if (nSets) *nSets = n;
        return w[4 * set + q - 1];
    }
};

TEST_F(RekCourseTest, SimplySupportedBeamUnderUniformLoad) {
    const double L = 6.0, q = -10.0;
    ASSERT_EQ(Rek_AddNode(model, 0, 0, 1e15, 1e15, 0, 0, 0, 0, 0, 0), 1);
    ASSERT_EQ(Rek_AddNode(model, L, 0, 0, 1e15, 0, 0, 0, 0, 0, 0), 1);
    ASSERT_EQ(Rek_AddMember(model, 0, 0, 1, 1, L), 1);
    ASSERT_EQ(Rek_AddLoadCase(model, "q", 0), 1);
    ASSERT_EQ(Rek_AddMemberLoad(model, 1, 1, 10, q, q, 0, 0, 1.0), 1);
    ASSERT_EQ(Rek_AllocResults(model), 0);
    LinearRun run(model);
    ASSERT_EQ(run.Setup(), 0);
    ASSERT_EQ(run.Results(0), 0);

    // one interval from 0 to L, marked with the case, type and member
    const STR_REK_VERLOOP* r = model->verloopBuig[0];
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r[0].geval[0], 1);
    EXPECT_EQ(r[0].vergelijking, 3);
    EXPECT_EQ(r[0].staaf, 1);
    EXPECT_EQ(+r[0].d[1], L);
    EXPECT_EQ(r[1].staaf, 0);
    // physical signs: shear and moment have the opposite sign of the course polynomial
    EXPECT_NEAR(Bending(0, L / 2, 2), q * L * L / 8, 1e-9);
    EXPECT_NEAR(Bending(0, L / 2, 4), 5 * q * L * L * L * L / (384 * kEI), 1e-12);
    EXPECT_NEAR(Bending(0, 0, 1), q * L / 2, 1e-9);
    EXPECT_NEAR(Bending(0, L, 1), -q * L / 2, 1e-9);
    EXPECT_NEAR(Bending(0, 0, 4), 0.0, 1e-15);
    EXPECT_NEAR(Bending(0, L, 4), 0.0, 1e-12);
    // the rotation reads as the node rotation of the solution
    EXPECT_NEAR(Bending(0, 0, 3), run.U(1, 2), 1e-12);
    EXPECT_NEAR(Bending(0, L, 3), run.U(2, 2), 1e-12);

    // the moment extreme and the zero of the shear lie at mid-span
    for (int kind : {1, 2}) {
        const int q = kind == 1 ? 2 : 1;
        Rek_ForgetValuesAt();
        double x = 0.0, w[8];
        int vraag[4] = {1, 1, 1, 1}, gev[2], n = 0, fout = 0;
        Rek_MemberValuesAt(&x, kind, 3, q, vraag, gev, 0.0, &n, 1, 1, 0, 0, r, 2, w, &fout);
        EXPECT_EQ(fout, 0);
        EXPECT_NEAR(x, L / 2, 1e-6) << "kind " << kind;
    }
}

TEST_F(RekCourseTest, CantileverUnderPointLoadAtItsEnd) {
    const double L = 4.0, P = -10.0;
    ASSERT_EQ(Rek_AddNode(model, 0, 0, 1e15, 1e15, 1e15, 0, 0, 0, 0, 0), 1);
    ASSERT_EQ(Node(L, 0), 1);
    ASSERT_EQ(Rek_AddMember(model, 0, 0, 1, 1, L), 1);
    ASSERT_EQ(Rek_AddLoadCase(model, "P", 0), 1);
    ASSERT_EQ(Rek_AddNodeLoad(model, 1, 2, 23, P, 1.0), 1);  // PZ at the free end
    ASSERT_EQ(Rek_AllocResults(model), 0);
    LinearRun run(model);
    ASSERT_EQ(run.Setup(), 0);
    ASSERT_EQ(run.Results(0), 0);
    EXPECT_NEAR(Bending(0, L, 4), P * L * L * L / (3 * kEI), 1e-12);
    EXPECT_NEAR(Bending(0, L, 4), run.U(2, 1), 1e-12);
    EXPECT_NEAR(Bending(0, 0, 2), -P * L, 1e-9);  // hogging at the root
    EXPECT_NEAR(Bending(0, L, 2), 0.0, 1e-9);
    EXPECT_NEAR(Bending(0, 1.0, 1), P, 1e-9);
}

TEST_F(RekCourseTest, PointLoadGivesTwoValueSetsAtItsDivisionPoint) {
    const double L = 5.0, P = -20.0;
    ASSERT_EQ(Rek_AddNode(model, 0, 0, 1e15, 1e15, 0, 0, 0, 0, 0, 0), 1);
    ASSERT_EQ(Rek_AddNode(model, L, 0, 0, 1e15, 0, 0, 0, 0, 0, 0), 1);
    ASSERT_EQ(Rek_AddMember(model, 0, 0, 1, 1, L), 1);
    ASSERT_EQ(Rek_AddLoadCase(model, "P", 0), 1);
    ASSERT_EQ(Rek_AddMemberLoad(model, 1, 1, 11, P, P, 2.0, 0, 1.0), 1);  // PZL at 2 m
    ASSERT_EQ(Rek_AllocResults(model), 0);
    LinearRun run(model);
    ASSERT_EQ(run.Setup(), 0);
    ASSERT_EQ(run.Results(0), 0);
    const STR_REK_VERLOOP* r = model->verloopBuig[0];
    ASSERT_EQ(r[1].staaf, 1);  // two intervals
    EXPECT_NEAR(+r[1].d[0], 2.0, 1e-12);
    struct Geval {
        double x;
        int sets;
        double V0, V1;
    };
    const double Va = P * 3.0 / L;  // physical shear left of the load
    for (const Geval& g : {Geval{2.0, 2, Va, Va - P}, Geval{2.0005, 2, Va, Va - P}, Geval{1.0, 1, Va, 0},
                           Geval{L, 1, Va - P, 0}}) {
        int n = 0;
        EXPECT_NEAR(Bending(0, g.x, 1, 0, &n), g.V0, 1e-9) << g.x;
        EXPECT_EQ(n, g.sets) << g.x;
        if (g.sets == 2) {
            EXPECT_NEAR(Bending(0, g.x, 1, 1), g.V1, 1e-9);
        }
    }
    // the moment under the load, and x just beyond the member end
    EXPECT_NEAR(Bending(0, 2.0, 2), P * 2.0 * 3.0 / L, 1e-9);
    double x = L + 0.0005, w[8];
    int vraag[4] = {0, 1, 0, 0}, gev[2], n = 0, fout = 0;
    Rek_MemberValuesAt(&x, 0, 3, 2, vraag, gev, 0.0, &n, 1, 1, 0, 0, r, 3, w, &fout);
    EXPECT_EQ(fout, 0);
    x = L + 0.002;
    Rek_MemberValuesAt(&x, 0, 3, 2, vraag, gev, 0.0, &n, 1, 1, 0, 0, r, 3, w, &fout);
    EXPECT_EQ(fout, REK_WAARDE_BUITEN);
    Rek_MemberValuesAt(&x, 0, 3, 2, vraag, gev, 0.0, &n, 1, 0, 0, 0, r, 3, w, &fout);
    EXPECT_EQ(fout, REK_WAARDE_SCHAKELAAR);
    Rek_MemberValuesAt(&x, 0, 3, 2, vraag, gev, 0.0, &n, 7, 1, 0, 0, r, 3, w, &fout);
    EXPECT_EQ(fout, REK_WAARDE_GEEN_STAAF);
}

TEST(RekMemberCourse, MembersNotHeldAndCoursesWithoutContent) {
    alignas(8) STR_REK_KNOOP knopen[2] = {};
    knopen[1].x = 3.0;
    alignas(8) STR_REK_STAAF staaf{};
    staaf.nDelen = 1;
    STR_REK_STAAFDEEL deel{};
    deel.lengte = 3.0;
    deel.profiel = deel.materiaal = 1;
    STR_REK_PROFIEL profiel{};
    profiel.A = kA;
    profiel.I = kI;
    profiel.It = 1e-7;
    STR_REK_MATERIAAL materiaal{};
    materiaal.E = kE;
    alignas(8) STR_REK_KNOOPRESULTAAT verpl[2] = {};
    alignas(8) STR_REK_STAAFRESULTAAT krachten{};
    RekVerloopStaaf s{};
    s.knopen[0] = &knopen[0];
    s.knopen[1] = &knopen[1];
    s.staaf = &staaf;
    s.delen = &deel;
    s.nDelen = 1;
    s.profielen = &profiel;
    s.materialen = &materiaal;
    s.verplaatsing[0] = &verpl[0];
    s.verplaatsing[1] = &verpl[1];
    s.krachten = &krachten;
    struct Geval {
        std::array<double, 12> veren;
        int type, fout;
        bool gemarkeerd;
    };
    const double V = 1e15;
    const Geval gevallen[] = {
        {{V, V, 0, V, V, 0, V, V, 0, V, V, 0}, 3, REK_VERLOOP_NIET_VAST, false},  // hinged, no translation held
        {{V, V, V, V, 0, V, V, V, 0, V, 0, V}, 3, REK_VERLOOP_NIET_VAST, false},  // one end held, no rotation
        {{V, V, V, V, V, V, V, V, 0, V, V, 0}, 3, 0, true},                       // a cantilever
        {{0, V, V, V, V, V, 0, V, V, V, V, V}, 1, REK_VERLOOP_NIET_VAST, false},  // nothing along x
        {{V, V, V, V, V, V, V, V, V, V, V, V}, 4, 0, false},  // no torque: unmarked
        {{V, V, V, V, V, V, V, V, V, V, V, V}, 2, 0, false},  // nothing across the frame
        {{V, V, V, V, V, V, V, V, V, V, V, V}, 1, 0, true},   // types 1 and 3 are always marked
    };
    for (const Geval& g : gevallen) {
        for (int i = 0; i < 12; ++i) staaf.veren[i] = g.veren[i];
        std::vector<STR_REK_VERLOOP> r(11);
        int fout = -1;
        EXPECT_EQ(Rek_MemberForceCourse(1, 1, g.type, s, r.data(), 10, &fout), g.fout) << g.type;
        EXPECT_EQ(fout, g.fout);
        EXPECT_EQ(r[0].staaf != 0, g.gemarkeerd) << g.type;
    }
    EXPECT_EQ(KREXT_GET_N_VERGL(1), 4);
    EXPECT_EQ(KREXT_GET_N_VERGL(3), 6);
    EXPECT_EQ(KREXT_GET_N_VERGL(5), 0);
}

TEST(RekBeddedCourse, LongBeamOnAFoundationUnderAPointLoad) {
    // free ends: the end values are solved from the chain of foundation elements first
    alignas(8) STR_REK_KNOOP knopen[2] = {};
    knopen[1].x = 20.0;
    alignas(8) STR_REK_STAAF staaf{};
    staaf.lengte = 20.0;
    staaf.nDelen = 1;
    STR_REK_STAAFDEEL deel{};
    deel.lengte = 20.0;
    deel.profiel = deel.materiaal = 1;
    deel.bedding = 1e4;
    STR_REK_PROFIEL profiel{};
    profiel.A = kA;
    profiel.I = kI;
    profiel.h = 0.3;
    profiel.b = 0.2;
    STR_REK_MATERIAAL materiaal{};
    materiaal.E = kE;
    materiaal.poisson = 0.3;
    STR_REK_STAAFBELASTING last{};
    last.geval = 1;
    last.staaf = 1;
    last.soort = 11;  // PZL
    last.pos1 = 10.0;
    last.waarde1 = last.waarde2 = -100.0;
    alignas(8) STR_REK_KNOOPRESULTAAT verpl[2] = {};
    alignas(8) STR_REK_STAAFRESULTAAT krachten{};
    RekVerloopStaaf s{};
    s.knopen[0] = &knopen[0];
    s.knopen[1] = &knopen[1];
    s.staaf = &staaf;
    s.delen = &deel;
    s.nDelen = 1;
    s.profielen = &profiel;
    s.materialen = &materiaal;
    s.lasten = &last;
    s.nLasten = 1;
    s.verplaatsing[0] = &verpl[0];
    s.verplaatsing[1] = &verpl[1];
    s.krachten = &krachten;
    std::vector<STR_REK_VERLOOP> r(501);
    int fout = -1;
    ASSERT_EQ(Rek_MemberForceCourse(1, 1, 3, s, r.data(), 500, &fout), 0);
    ASSERT_EQ(r[1].staaf, 1);
    EXPECT_EQ(r[2].staaf, 0);
    EXPECT_EQ(+r[0].d[11], -1e4);  // a bedded interval
    auto waarde = [&](double x, int q) {
        int vraag[4] = {0, 0, 0, 0};
        vraag[q - 1] = 1;
        double w[8] = {};
        int gev[2], n = 0, f = 0;
        Rek_MemberValuesAt(&x, 0, 3, q, vraag, gev, 0.0, &n, 1, 1, 0, 0, r.data(), 500, w, &f);
        EXPECT_EQ(f, 0);
        return w[q - 1];
    };
    // the infinite beam: w = P lambda / (2 k), M = P / (4 lambda) under the load
    const double lambda = KREXT_F_LAMBDA(kE * kI, 1e4);
    EXPECT_NEAR(waarde(10.0, 4), -100.0 * lambda / (2 * 1e4), 1e-6);  // 10 m of beam each side: near infinite
    EXPECT_NEAR(waarde(10.0, 2), -100.0 / (4 * lambda), 1e-3);
    for (double a : {1.0, 3.5, 7.0}) EXPECT_NEAR(waarde(10.0 - a, 4), waarde(10.0 + a, 4), 1e-9) << a;
    EXPECT_NEAR(waarde(0.0, 2), 0.0, 1e-3);  // free ends
    EXPECT_NEAR(waarde(0.0, 1), 0.0, 1e-3);
    EXPECT_NEAR(waarde(20.0, 2), 0.0, 1e-3);
}

TEST_F(RekCourseTest, TemperatureOfACantileverInTheCourseAsInTheSolution) {
    const double L = 4.0;
    ASSERT_EQ(Rek_AddNode(model, 0, 0, 1e15, 1e15, 1e15, 0, 0, 0, 0, 0), 1);
    ASSERT_EQ(Node(L, 0), 1);
    ASSERT_EQ(Rek_AddMember(model, 0, 0, 1, 1, L), 1);
    ASSERT_EQ(Rek_AddLoadCase(model, "T", 0), 1);
    ASSERT_EQ(Rek_GrowArray(&model->tempBel[0], 0, 1), 1);
    STR_REK_TEMPERATUURBELASTING& t = model->tempBel[0][0];
    t.geval = 1;
    t.staaf = 1;
    t.soort = 3;
    t.waarde1 = 30.0;
    t.waarde2 = 10.0;
    model->gevallen[0].nTempBel = 1;
    ASSERT_EQ(Rek_AllocResults(model), 0);
    LinearRun run(model);
    ASSERT_EQ(run.Setup(), 0);
    ASSERT_EQ(run.Results(0), 0);
    EXPECT_NEAR(run.U(2, 0), 1.2e-5 * 20.0 * L, 1e-12);  // free elongation at the centroid
    EXPECT_NEAR(std::fabs(run.U(2, 1)), 1.2e-5 * 20.0 / 0.3 * L * L / 2, 1e-12);
    EXPECT_NEAR(Bending(0, L, 4), run.U(2, 1), 1e-12);
    EXPECT_NEAR(Bending(0, L, 3), run.U(2, 2), 1e-12);
    EXPECT_NEAR(Axial(0, L, 2), run.U(2, 0), 1e-12);
    EXPECT_NEAR(Bending(0, 2.0, 2), 0.0, 1e-9);  // a free cantilever carries no moment
    EXPECT_NEAR(Axial(0, 2.0, 1), 0.0, 1e-9);
}

TEST_F(RekCourseTest, SpecialPositionsAlongAMember) {
    // a point moment at 1.5 m on a simply supported beam with a uniform load
    const double L = 6.0;
    ASSERT_EQ(Rek_AddNode(model, 0, 0, 1e15, 1e15, 0, 0, 0, 0, 0, 0), 1);
    ASSERT_EQ(Rek_AddNode(model, L, 0, 0, 1e15, 0, 0, 0, 0, 0, 0), 1);
    ASSERT_EQ(Rek_AddMember(model, 0, 0, 1, 1, L), 1);
    ASSERT_EQ(Rek_AddLoadCase(model, "q+M", 0), 1);
    ASSERT_EQ(Rek_AddMemberLoad(model, 1, 1, 10, -10.0, -10.0, 0, 0, 1.0), 1);
    ASSERT_EQ(Rek_AddMemberLoad(model, 1, 1, 9, 40.0, 40.0, 1.5, 0, 1.0), 1);  // MYL
    ASSERT_EQ(Rek_AllocResults(model), 0);
    LinearRun run(model);
    ASSERT_EQ(run.Setup(), 0);
    ASSERT_EQ(run.Results(0), 0);
    const STR_REK_VERLOOP* r = model->verloopBuig[0];
    int n = 0, sets = 0;
    Bending(0, 1.5, 2, 0, &sets);
    EXPECT_EQ(sets, 2);
    EXPECT_NEAR(Bending(0, 1.5, 2, 1) - Bending(0, 1.5, 2, 0), -40.0, 1e-9);  // the jump
    // walking with the extremes search of the moment: the jump, then the zero of the shear
    Rek_ForgetValuesAt();
    std::vector<double> gevonden;
    double x = 0.0;
    for (int stap = 0; stap < 10; ++stap) {
        double w[8];
        int vraag[4] = {0, 1, 0, 0}, gev[2], fout = 0;
        Rek_MemberValuesAt(&x, 1, 3, 2, vraag, gev, 0.0, &n, 1, 1, 0, 0, r, 3, w, &fout);
        if (fout) {
            EXPECT_EQ(fout, REK_WAARDE_GEEN_POSITIE);
            break;
        }
        gevonden.push_back(x);  // asked again at the same x, the search moves past it
    }
    // the shear V(x) = R1 - 10 x crosses zero at R1 / 10; R1 = 30 - 40 / 6
    const double nul = (30.0 - 40.0 / 6) / 10.0;
    ASSERT_GE(gevonden.size(), 2u);
    EXPECT_NEAR(gevonden[0], 1.5, 1e-9);
    EXPECT_NEAR(gevonden[1], nul, 1e-6);
    // the crossings of a target by the moment
    Rek_ForgetValuesAt();
    x = 0.0;
    double w[8];
    int vraag[4] = {0, 1, 0, 0}, gev[2], fout = 0;
    const double doel = -20.0;
    Rek_MemberValuesAt(&x, 2, 3, 2, vraag, gev, doel, &n, 1, 1, 0, 0, r, 3, w, &fout);
    EXPECT_EQ(fout, 0);
    EXPECT_NEAR(Bending(0, x, 2), doel, 1e-5);
}

// The crossings of zero of the moment of one record strictly between van and tot, found the way
// the envelope merge walks the search of kind 2.
std::vector<double> Kruisingen(const STR_REK_VERLOOP& r, double van, double tot) {
    STR_REK_VERLOOP rr[2] = {r, STR_REK_VERLOOP{}};
    std::vector<double> uit;
    double x = van;
    for (int stap = 0; stap < 100 && x < tot; ++stap) {
        int gevonden = 0, klasse = 0, fout = 0;
        double xx = x;
        Rek_NextSpecialPosition(rr, 1, 1, stap == 0, REK_ZOEK_DOEL, 3, 2, 0.0, &gevonden, &xx, &klasse, &fout);
        if (fout || !gevonden) break;
        if (xx > van && xx < tot) uit.push_back(xx);
        x = std::max(xx, x) + 0.001;
    }
    Rek_ForgetValuesAt();
    return uit;
}

// One bending record of 4 m with M(x) = c1 x^2 / 2 + c2 x + c3.
STR_REK_VERLOOP MomentRecord(double c1, double c2, double c3, double afschuiving = 0.0) {
    STR_REK_VERLOOP r{};
    r.staaf = 1;
    r.vergelijking = 3;
    r.d[1] = 4.0;
    r.d[kRekC0 + 1] = c1;
    r.d[kRekC0 + 2] = c2;
    r.d[kRekC0 + 3] = c3;
    r.d[kRekEI] = kEI;
    r.d[kRekAfschuiving] = afschuiving;
    return r;
}

TEST(RekSpecialPositions, ACrossingIsRuledOutOnlyWhereTheMomentStaysClearOfZero) {
    // the search's tolerance of a moment is 1e-4
    struct Geval {
        const char* naam;
        double c1, c2, c3, afschuiving;
        bool uitgesloten;
        int teken;
        std::vector<double> kruisingen;
    };
    const Geval gevallen[] = {
        {"constant 5", 0, 0, 5, 0, true, 1, {}},
        {"falling through 0 at mid-span", 0, -1, 2, 0, false, 0, {2.0}},
        {"reaching 0 at the record end, outside the window", 0, -1, 4, 0, true, 1, {}},
        {"touching 0 at mid-span", 2, -4, 4, 0, false, 0, {2.0}},
        {"just clear of the tolerance", 0, 0, -1.5e-4, 0, true, -1, {}},
        {"within the tolerance", 0, 0, 0.5e-4, 0, false, 0, {}},
        {"on an elastic foundation", 0, 0, 5, -1.0, false, 0, {}},
    };
    const double van = 0.001, tot = 3.999;
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const STR_REK_VERLOOP r = MomentRecord(g.c1, g.c2, g.c3, g.afschuiving);
        RekVeelterm p;
        int teken = 7;
        const bool uitgesloten =
            Rek_CoursePolynomial(r, 3, 2, 0.0, &p) && Rek_NoTargetCrossing(r, p, 3, 2, van, tot, &teken);
        EXPECT_EQ(uitgesloten, g.uitgesloten);
        if (uitgesloten) {
            EXPECT_EQ(teken, g.teken);
        }
        if (g.afschuiving < 0) continue;  // the search of a bedded record samples its own way
        const std::vector<double> k = Kruisingen(r, van, tot);
        ASSERT_EQ(k.size(), g.kruisingen.size());
        for (size_t i = 0; i < k.size(); ++i) EXPECT_NEAR(k[i], g.kruisingen[i], 1e-6);
    }
    RekVeelterm p;
    int teken = 7;
    const STR_REK_VERLOOP r = MomentRecord(0, 0, 5);
    ASSERT_TRUE(Rek_CoursePolynomial(r, 3, 2, 0.0, &p));
    EXPECT_TRUE(Rek_NoTargetCrossing(r, p, 3, 2, 2.0, 2.0, &teken));  // nothing lies strictly between
    EXPECT_EQ(teken, 0);
    // the difference of two records: 5 less 2 + x / 2 stays above 1 over the record; a record of
    // another stiffness is not taken for the deflection, where the stiffness divides
    STR_REK_VERLOOP s = MomentRecord(0, 0.5, 2);
    ASSERT_TRUE(Rek_DifferencePolynomial(r, s, 3, 2, &p));
    EXPECT_TRUE(Rek_NoTargetCrossing(s, p, 3, 2, van, tot, &teken));
    EXPECT_EQ(teken, 1);
    s.d[kRekEI] = 2 * kEI;
    EXPECT_TRUE(Rek_DifferencePolynomial(r, s, 3, 2, &p));
    EXPECT_FALSE(Rek_DifferencePolynomial(r, s, 3, 4, &p));
}

TEST_F(RekCourseTest, DivisionPointsOfLoadsCloseToTheEnds) {
    const double L = 5.0;
    ASSERT_EQ(Rek_AddNode(model, 0, 0, 1e15, 1e15, 0, 0, 0, 0, 0, 0), 1);
    ASSERT_EQ(Rek_AddNode(model, L, 0, 0, 1e15, 0, 0, 0, 0, 0, 0), 1);
    ASSERT_EQ(Rek_AddMember(model, 0, 0, 1, 1, L), 1);
    ASSERT_EQ(Rek_AddLoadCase(model, "P", 0), 1);
    for (double a : {0.3, 0.3005, 4.6995, 4.7}) ASSERT_EQ(Rek_AddMemberLoad(model, 1, 1, 11, -1.0, -1.0, a, 0, 1.0), 1);
    ASSERT_EQ(Rek_AddMemberLoad(model, 1, 1, 10, -2.0, -2.0, 0.0, 0.0, 1.0), 1);  // no division point
    ASSERT_EQ(Rek_AllocResults(model), 0);
    LinearRun run(model);
    ASSERT_EQ(run.Setup(), 0);
    ASSERT_EQ(run.Results(0), 0);
    const STR_REK_VERLOOP* r = model->verloopBuig[0];
    std::vector<double> starts;
    for (int i = 0; r[i].staaf; ++i) starts.push_back(r[i].d[0]);
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_NEAR(starts[1], 0.3, 1e-12);  // near the start the smaller position stays
    EXPECT_NEAR(starts[2], 4.7, 1e-12);  // near the end the larger
    EXPECT_NEAR(Bending(0, 2.5, 1), 0.0, 1e-9);  // symmetric: no shear at mid-span
}

}  // namespace
