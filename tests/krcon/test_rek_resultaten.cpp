// Case results: node results, member end forces, the result header and node envelopes, the
// member courses of a case from the solution, and the warnings of the case results.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "RekGroepDoorbuiging.h"
#include "RekPosities.h"
#include "RekResultaatBlokken.h"
#include "RekResultaten.h"
#include "RekStaafVerlopen.h"
#include "RekVerloop.h"
#include "rek_test_support.h"

namespace {

using rektest::LinearRun;
using rektest::RekTest;

constexpr double kE = 2.1e8;
constexpr double kA = 0.01;
constexpr double kI = 1e-4;
constexpr double kEI = kE * kI;

class RekResultsTest : public RekTest {
protected:
    void SetUp() override {
        RekTest::SetUp();
        Create();
        ASSERT_EQ(Material(kE, 78.5), 1);
        ASSERT_EQ(Profile(kA, kI), 1);
    }
    double Value(RekVerloopTabel t, int s, int type, double x, int q, int set = 0, int* nSets = nullptr) {
        const STR_REK_VERLOOP* r = t[s];
        EXPECT_NE(r, nullptr);
        if (!r) return 0.0;
        int vraag[4] = {0, 0, 0, 0};
        vraag[q - 1] = 1;
        double w[8] = {};
        int gev[2], n = 0, fout = 0;
        Rek_MemberValuesAt(&x, 0, type, q, vraag, gev, 0.0, &n, s + 1, 1, 0, 0, r, 500, w, &fout);
        EXPECT_EQ(fout, 0) << "member " << s << " x " << x;
        if (nSets) *nSets = n;
        return w[4 * set + q - 1];
    }
    double Bending(int s, double x, int q) { return Value(model->verloopBuig, s, 3, x, q); }
    double Axial(int s, double x, int q) { return Value(model->verloopAxiaal, s, 1, x, q); }
    double Length(int s) { return +model->staven[s].lengte; }
};

// A portal: columns at x = 4 and x = 0, 3 m high, fixed at their feet; the beam runs from right to
// left, so its own z axis points down.
class RekPortalTest : public RekResultsTest {
protected:
    void SetUp() override {
        RekResultsTest::SetUp();
        const double kaal[4][2] = {{4, 0}, {4, 3}, {0, 3}, {0, 0}};
        for (int i = 0; i < 4; ++i) {
            const double k = (i == 0 || i == 3) ? 1e15 : 0.0;
            ASSERT_EQ(Rek_AddNode(model, kaal[i][0], kaal[i][1], k, k, k, 0, 0, 0, 0, 0), 1);
        }
        for (double L : {3.0, 4.0, 3.0}) ASSERT_EQ(Rek_AddMember(model, 0, 0, 1, 1, L), 1);
        ASSERT_EQ(Rek_AddLoadCase(model, "wind", 0), 1);
        ASSERT_EQ(Rek_AddLoadCase(model, "dak", -1.0), 1);  // with self-weight
        ASSERT_EQ(Rek_AddLoadCase(model, "lokaal", 0), 1);
        ASSERT_EQ(Rek_AddNodeLoad(model, 1, 2, 17, 10.0, 1.0), 1);                   // PX at the right corner
        ASSERT_EQ(Rek_AddMemberLoad(model, 2, 2, 22, -8.0, -8.0, 0.0, 0.0, 1.0), 1);  // QZ over the beam
        ASSERT_EQ(Rek_AddMemberLoad(model, 2, 1, 11, 5.0, 5.0, 1.0, 0.0, 1.0), 1);    // PZL on a column
        ASSERT_EQ(Rek_AddMemberLoad(model, 3, 2, 10, 6.0, 3.0, 0.5, 1.0, 1.0), 1);    // QZL, partial
        ASSERT_EQ(Rek_AddMemberLoad(model, 3, 3, 5, -4.0, -4.0, 2.0, 0.0, 1.0), 1);   // PXL
        ASSERT_EQ(Rek_AddCombination(model, "ULS", 1), 1);
        ASSERT_EQ(Rek_AddCombinationFactor(model, 1, 1, 1.5), 1);
        ASSERT_EQ(Rek_AddCombinationFactor(model, 1, 2, 1.2), 1);
        ASSERT_EQ(Rek_AllocResults(model), 0);
    }
};

TEST_F(RekPortalTest, ReactionsBalanceTheLoadsAndTheCoursesMeetTheSolution) {
    LinearRun run(model);
    ASSERT_EQ(run.Setup(), 0);
    for (int geval = 0; geval < 4; ++geval) {
        SCOPED_TRACE("case " + std::to_string(geval));
        ASSERT_EQ(run.Results(geval, geval + 1), 0);
        const STR_REK_RESULTAATKOP kop = *model->kop;
        EXPECT_EQ(kop.geval, geval + 1);
        EXPECT_NEAR(kop.somReactie[0] + kop.somBelasting[0], 0.0, 1e-9);
        EXPECT_NEAR(kop.somReactie[2] + kop.somBelasting[2], 0.0, 1e-9);
        EXPECT_GT(std::fabs(kop.somBelasting[0]) + std::fabs(kop.somBelasting[2]), 1.0);
        for (int k : {2, 3})  // the corners carry no support: their residuals vanish
            for (int c : {0, 2, 4}) EXPECT_NEAR(run.Reaction(k, c), 0.0, 1e-9) << "node " << k;
        // the records of nodes and members name the case
        EXPECT_EQ(model->knoopRes[0][2].geval, geval + 1);
        EXPECT_EQ(model->knoopRes[0][2].knoop, 3);
        EXPECT_EQ(model->staafRes[1].staaf, 2);
        // every member's course meets the node displacements at both ends, the moment is
        // continuous round the corners and equals the end force records (a combination's
        // factors reach its courses in single precision)
        const double t = geval == 3 ? 1e4 : 1.0;
        for (int s = 0; s < 3; ++s) {
            const double L = Length(s);
            const STR_REK_STAAF& st = model->staven[s];
            EXPECT_NEAR(Bending(s, 0, 3), run.U(st.beginKnoop, 2), 1e-12 * t) << "member " << s;
            EXPECT_NEAR(Bending(s, L, 3), run.U(st.eindKnoop, 2), 1e-12 * t) << "member " << s;
            EXPECT_NEAR(Axial(s, 0, 2), +model->verloopBuig[s][0].d[13], 1e-12 * t);
            EXPECT_NEAR(Axial(s, L, 2), +model->verloopBuig[s][0].d[14], 1e-12 * t);
            EXPECT_NEAR(Bending(s, 0, 2), +model->staafRes[s].begin[4], 1e-9 * t);
            EXPECT_NEAR(Bending(s, L, 2), +model->staafRes[s].eind[4], 1e-9 * t);
            EXPECT_NEAR(Axial(s, L, 1), +model->staafRes[s].eind[0], 1e-9 * t);
            // the deflection is the end node's displacement across the member
            const STR_REK_KNOOP a = model->knopen[st.beginKnoop - 1], b = model->knopen[st.eindKnoop - 1];
            const double dx = (b.x - a.x) / L, dz = (b.z - a.z) / L;
            for (const auto& [x, k] : {std::pair{0.0, st.beginKnoop}, std::pair{L, st.eindKnoop}})
                EXPECT_NEAR(Bending(s, x, 4), -run.U(k, 0) * dz + run.U(k, 1) * dx, 1e-12 * t) << "member " << s;
        }
        for (int s = 0; s < 2; ++s) EXPECT_NEAR(Bending(s, Length(s), 2), Bending(s + 1, 0, 2), 1e-9 * t);
    }
    // the combination is the sum of its load cases
    ASSERT_EQ(run.Results(0, 1), 0);
    const double m1 = Bending(1, 2.0, 2), n1 = Axial(0, 1.0, 1);
    ASSERT_EQ(run.Results(1, 2), 0);
    const double m2 = Bending(1, 2.0, 2), n2 = Axial(0, 1.0, 1);
    ASSERT_EQ(run.Results(3, 4), 0);
    EXPECT_NEAR(Bending(1, 2.0, 2), 1.5 * m1 + 1.2 * m2, 1e-6);
    EXPECT_NEAR(Axial(0, 1.0, 1), 1.5 * n1 + 1.2 * n2, 1e-6);
}

// A beam along x of members with the given lengths; supports per node (kx, kz, kr).
class RekBeamTest : public RekResultsTest {
protected:
    void Beam(std::vector<double> lengths, std::vector<std::array<double, 3>> steun) {
        double x = 0.0;
        for (size_t i = 0; i <= lengths.size(); ++i) {
            const std::array<double, 3> k = i < steun.size() ? steun[i] : std::array<double, 3>{0, 0, 0};
            ASSERT_EQ(Rek_AddNode(model, x, 0, k[0], k[1], k[2], 0, 0, 0, 0, 0), 1);
            if (i < lengths.size()) x += lengths[i];
        }
        for (double L : lengths) ASSERT_EQ(Rek_AddMember(model, 0, 0, 1, 1, L), 1);
    }
    static constexpr std::array<double, 3> kVast{1e15, 1e15, 1e15};
    static constexpr std::array<double, 3> kScharnier{1e15, 1e15, 0};
    static constexpr std::array<double, 3> kRol{0, 1e15, 0};
};

TEST_F(RekBeamTest, PartsOfDifferentMaterialsAndShearDeformationKeepTheCourseOnTheSolution) {
    // a cantilever of two parts, the second of a softer material, with shear deformation
    Beam({5.0}, {kVast});
    ASSERT_EQ(Material(kE / 3, 0.0), 2);
    model->profielen[0].afschuif = 1.2;
    STR_REK_AANTALLEN& a = Counts();
    ASSERT_EQ(Rek_GrowArray(&model->staafDelen, a.nStaafDelen, 1), 1);
    model->staafDelen[1] = model->staafDelen[0];
    model->staafDelen[0].lengte = 2.0;
    model->staafDelen[1].lengte = 3.0;
    model->staafDelen[1].materiaal = 2;
    ++a.nStaafDelen;
    model->staven[0].nDelen = 2;
    ASSERT_EQ(Rek_AddLoadCase(model, "P", 0), 1);
    ASSERT_EQ(Rek_AddLoadCase(model, "q", 0), 1);
    ASSERT_EQ(Rek_AddNodeLoad(model, 1, 2, 23, -10.0, 1.0), 1);
    ASSERT_EQ(Rek_AddMemberLoad(model, 2, 1, 10, -4.0, -4.0, 0, 0, 1.0), 1);
    ASSERT_EQ(Rek_AllocResults(model), 0);
    LinearRun run(model);
    ASSERT_EQ(run.Setup(), 0);
    // the member load of a member of several parts reaches its course through its division points
    ASSERT_EQ(run.Results(1, 2), 0);
    EXPECT_NEAR(Bending(0, 0.0, 2), 4.0 * 25.0 / 2, 1e-9);  // the root moment q L^2 / 2 (hogging)
    EXPECT_NEAR(Bending(0, 5.0, 4), run.U(2, 1), 1e-12);
    EXPECT_NEAR(Bending(0, 5.0, 3), run.U(2, 2), 1e-12);
    ASSERT_EQ(run.Results(0), 0);
    ASSERT_EQ(model->verloopBuig[0][1].staaf, 1);  // an interval per part
    EXPECT_NEAR(+model->verloopBuig[0][1].d[10], kE / 3 * kI, 1e-6);
    EXPECT_NEAR(Bending(0, 5.0, 4), run.U(2, 1), 1e-12);
    EXPECT_NEAR(Bending(0, 5.0, 3), run.U(2, 2), 1e-12);
    // bending over both materials plus the shear deflection of both
    const double G1 = kE / 2.6, G2 = kE / 3 / 2.6;
    const double verwacht = -10.0 * ((125.0 - 27.0) / 3 / kEI + 9.0 / (kEI / 3) + 1.2 * (2.0 / (G1 * kA) + 3.0 / (G2 * kA)));
    EXPECT_NEAR(Bending(0, 5.0, 4), verwacht, 1e-12);
}

TEST_F(RekBeamTest, SelfWeightInTheCoursesAsInTheLoadVector) {
    // two load cases with self-weight, one with a load factor, in one combination
    Beam({6.0}, {kScharnier, kRol});
    ASSERT_EQ(Rek_AddLoadCase(model, "G1", -1.0), 1);
    ASSERT_EQ(Rek_AddLoadCase(model, "G2", -1.0), 1);
    ASSERT_EQ(Rek_AddCombination(model, "G1+G2", 1), 1);
    ASSERT_EQ(Rek_AddCombinationFactor(model, 1, 1, 1.0), 1);
    ASSERT_EQ(Rek_AddCombinationFactor(model, 1, 2, 1.0), 1);
    ASSERT_EQ(Rek_AllocResults(model), 0);
    model->gevallen[1].factor = 1.5;
    LinearRun run(model);
    ASSERT_EQ(run.Setup(), 0);
    const double w = -78.5 * kA, L = 6.0;
    struct Geval {
        int geval;
        double factor;
    };
    for (const Geval& g : {Geval{0, 1.0}, Geval{1, 1.5}, Geval{2, 2.5}}) {
        ASSERT_EQ(run.Results(g.geval, g.geval + 1), 0);
        EXPECT_NEAR(Bending(0, L / 2, 2), g.factor * w * L * L / 8, 1e-9) << g.geval;
        EXPECT_NEAR(Bending(0, 0, 1), g.factor * w * L / 2, 1e-9) << g.geval;
    }
}

TEST_F(RekBeamTest, SelectedMembersAbsentMembersAndSwitchedOffTensionMembers) {
    Beam({3.0, 3.0, 3.0}, {kScharnier, kRol, kRol, kRol});
    ASSERT_EQ(Rek_AddLoadCase(model, "q", 0), 1);
    for (int s = 1; s <= 3; ++s) ASSERT_EQ(Rek_AddMemberLoad(model, 1, s, 10, -5.0, -5.0, 0, 0, 1.0), 1);
    ASSERT_EQ(Rek_AddCombination(model, "bijzonder", 6), 1);
    ASSERT_EQ(Rek_AddCombinationFactor(model, 1, 1, 1.0), 1);
    ASSERT_EQ(Rek_AllocResults(model), 0);
    // member 3 is left out of type-6 combinations
    static int merk = 1;
    model->staven[2].bijzondereCombinatie = &merk;
    LinearRun run(model);
    ASSERT_EQ(run.Setup(), 0);
    // a selection without member 2: it has no courses
    void* selectie[3] = {&merk, nullptr, &merk};
    ASSERT_EQ(run.Results(0, 1, 0, 0, 0, nullptr, nullptr, selectie), 0);
    EXPECT_NE(model->verloopBuig[0], nullptr);
    EXPECT_EQ(model->verloopBuig[1], nullptr);
    EXPECT_EQ(model->verloopAxiaal[1], nullptr);
    EXPECT_EQ(model->soort[0].blok[0][1], nullptr);  // and no envelope entry
    // in the type-6 combination member 3 is absent: zero forces and one-interval placeholders
    ASSERT_EQ(run.Results(1, 2), 0);
    const STR_REK_STAAFRESULTAAT r = model->staafRes[2];
    EXPECT_EQ(r.staaf, 3);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(r.begin[i] + r.eind[i], 0.0);
    for (RekVerloopTabel t : {model->verloopBuig, model->verloopAxiaal}) {
        const STR_REK_VERLOOP* c = t[2];
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c[0].staaf, 3);
        EXPECT_EQ(c[0].geval[0], 1);
        EXPECT_EQ(+c[0].d[1], 3.0);
        EXPECT_EQ(c[1].staaf, 0);
    }
    EXPECT_NEAR(+model->verloopBuig[2][0].d[10], kEI, 1e-6);
    EXPECT_NEAR(+model->verloopAxiaal[2][0].d[8], kE * kA, 1e-3);
    // a tension-only member switched off at both ends reports zero forces and an empty course
    model->staven[0].staafSoort = REK_STAAF_TREK;
    model->staven[0].veren[0] = model->staven[0].veren[6] = 1e-6;
    model->werk[0]->veren[0] = model->werk[0]->veren[6] = 1e-6;
    ASSERT_EQ(run.Results(0, 1), 0);
    const STR_REK_STAAFRESULTAAT t = model->staafRes[0];
    for (int i = 0; i < 6; ++i) EXPECT_EQ(t.begin[i] + t.eind[i], 0.0);
    const STR_REK_VERLOOP* c = model->verloopAxiaal[0];
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c[0].staaf, 1);  // filled in as an empty course
    EXPECT_NEAR(Bending(0, 1.5, 2), 0.0, 1e-12);
    EXPECT_NEAR(Axial(0, 1.5, 1), 0.0, 1e-12);
}

TEST_F(RekBeamTest, ModeMinus30GivesTheEndAndMidSpanMomentsOfEachMemberUnderItsOwnWeight) {
    Beam({6.0, 4.0}, {kVast, kVast, kVast});
    ASSERT_EQ(Rek_AddLoadCase(model, "eg1", -1.0), 1);
    ASSERT_EQ(Rek_AddLoadCase(model, "eg2", -1.0), 1);
    ASSERT_EQ(Rek_AllocResults(model), 0);
    LinearRun run(model);
    ASSERT_EQ(run.Setup(), 0);
    const double w = 78.5 * kA;
    for (int geval : {0, 1}) {
        ASSERT_EQ(run.Results(geval, -30), 0);
        ASSERT_NE(model->gevalWerk, nullptr);
        const double* t = model->gevalWerk[geval];
        const double L = geval == 0 ? 6.0 : 4.0;
        EXPECT_NEAR(t[3 * geval + 2], -w * L * L / 24, 1e-9) << geval;
        const double ander = t[3 * (1 - geval) + 2];  // the other member carries no weight here
        EXPECT_NEAR(ander, (t[3 * (1 - geval)] + t[3 * (1 - geval) + 1]) / 2, 1e-12);
    }
}

using RekLibraryProfileTest = RekTest;

TEST_F(RekLibraryProfileTest, ATurnedProfileBendsAboutItsWeakAxis) {
    Create();
    ASSERT_EQ(Rek_AddMaterial(model, "Staal", 2, "S235", 0.0), 1);
    ASSERT_EQ(Rek_AddProfile(model, "IPE300", "Staal", 2, "S235"), 1);
    ASSERT_EQ(Rek_AddProfile(model, "IPE300Z", "Staal", 2, "S235"), 1);
    const STR_REK_PROFIEL y = model->profielen[0], z = model->profielen[1];
    EXPECT_NEAR(y.I, 8.356e-5, 5e-8);
    EXPECT_NEAR(z.I, 6.038e-6, 5e-9);  // in the plane: the weak axis, once
    EXPECT_NEAR(z.Iander, y.I, 1e-12);
    EXPECT_NEAR(z.h, 0.150, 1e-9);
    EXPECT_NEAR(z.b, 0.300, 1e-9);
    EXPECT_NEAR(z.zwaartepuntIn, 0.075, 1e-9);
    // a cantilever of the turned profile deflects as E Iz says
    const double L = 2.0, P = -1.0;
    ASSERT_EQ(Rek_AddNode(model, 0, 0, 1e15, 1e15, 1e15, 0, 0, 0, 0, 0), 1);
    ASSERT_EQ(Rek_AddNode(model, L, 0, 0, 0, 0, 0, 0, 0, 0, 0), 1);
    ASSERT_EQ(Rek_AddMember(model, 0, 0, 2, 1, L), 1);
    ASSERT_EQ(Rek_AddLoadCase(model, "P", 0), 1);
    ASSERT_EQ(Rek_AddNodeLoad(model, 1, 2, 23, P, 1.0), 1);
    ASSERT_EQ(Rek_AllocResults(model), 0);
    LinearRun run(model);
    ASSERT_EQ(run.Setup(), 0);
    ASSERT_EQ(run.Case(0), 0);
    EXPECT_NEAR(run.U(2, 1), P * L * L * L / (3 * model->materialen[0].E * z.I), 1e-12);
}

TEST_F(RekBeamTest, QueriesAlongARunOfMembers) {
    // two equal spans of 4 m under a uniform load: the support moment q L^2 / 8, shears 5/8 q L
    Beam({4.0, 4.0}, {kScharnier, kRol, kRol});
    ASSERT_EQ(Rek_AddLoadCase(model, "q", 0), 1);
    ASSERT_EQ(Rek_AddLoadCase(model, "niets", 0), 1);
    for (int s = 1; s <= 2; ++s) ASSERT_EQ(Rek_AddMemberLoad(model, 1, s, 10, -10.0, -10.0, 0, 0, 1.0), 1);
    ASSERT_EQ(Rek_AllocResults(model), 0);
    LinearRun run(model);
    ASSERT_EQ(run.Setup(), 0);
    ASSERT_EQ(run.Results(0, 1), 0);
    STR_REK_SELECTIE* sel = nullptr;
    int twee = -1;
    ASSERT_EQ(Rek_SelectMembers(model, 0, 1, 3, 0, 0, 1, &twee, &sel), 0);
    EXPECT_EQ(twee, 0);
    ASSERT_EQ(sel->nStaven, 2);
    EXPECT_NEAR(Rek_SelectionLength(model, sel), 8.0, 1e-12);
    double f[12];
    ASSERT_EQ(Rek_ForcesAt(model, sel, 4.0, f), 0);
    EXPECT_NEAR(f[1], 20.0, 1e-9);  // moment over the support, from both members
    EXPECT_NEAR(f[7], 20.0, 1e-9);
    EXPECT_NEAR(f[0], -25.0, 1e-9);  // the shear on either side
    EXPECT_NEAR(f[6], 25.0, 1e-9);
    ASSERT_EQ(Rek_ForcesAt(model, sel, 1.5, f), 0);
    EXPECT_NEAR(f[1], -10.0 * 9.0 / 128.0 * 16.0, 1e-9);  // the span moment 9/128 q L^2 at 3/8 L
    // the positions a check looks at: the start, the span extremes and the support
    double* p = nullptr;
    int n = 0;
    ASSERT_EQ(Rek_GetCriticalPositions(model, sel, 0, 1, 0.0, &p, &n), 0);
    std::vector<double> posities(p, p + n);
    Rek_FreePositions(&p);
    auto heeft = [&](double x) {
        for (double q : posities)
            if (std::fabs(q - x) < 1e-3) return true;
        return false;
    };
    for (double x : {0.0, 1.5, 4.0, 6.5}) EXPECT_TRUE(heeft(x)) << x;
    // the value queries of the run step along it
    double waarde = 0.0, x = -1.0;
    ASSERT_EQ(Rek_NextRunPosition(0, 1, sel->nLijst1, sel->lijst1, &waarde, &x, 0.01, 0.001, 1), 0);
    EXPECT_EQ(x, 0.0);
    EXPECT_NEAR(waarde, 0.0, 1e-9);
    // results of another case than the model holds
    EXPECT_EQ(Rek_SelectMembers(model, 0, 1, 3, 0, 1, 1, &twee, &sel), -4);
    Rek_FreeSelection(sel);
    // the extremes over the result sets of a kind at a position
    float mn[5], mx[5];
    int gmn[5], gmx[5];
    ASSERT_EQ(Rek_ForceExtremesAt(model, 0, 1.5, 0, mn, mx, gmn, gmx), 0);
    EXPECT_NEAR(mn[1], -10.0 * 9.0 / 128.0 * 16.0, 1e-4);
    EXPECT_EQ(mn[1], mx[1]);
    EXPECT_EQ(gmn[1], 1);
}

TEST_F(RekBeamTest, DeflectionCombinationsFillTheMemberGroupTables) {
    const double L = 5.0, q = -10.0;
    Beam({L}, {kScharnier, kRol});
    ASSERT_EQ(Rek_AddLoadCase(model, "q", 0), 1);
    ASSERT_EQ(Rek_AddMemberLoad(model, 1, 1, 10, q, q, 0, 0, 1.0), 1);
    ASSERT_EQ(Rek_AddCombination(model, "kar", 2), 1);
    ASSERT_EQ(Rek_AddCombinationFactor(model, 1, 1, 1.0), 1);
    ASSERT_EQ(Rek_AllocResults(model), 0);
    LinearRun run(model);
    ASSERT_EQ(run.Setup(), 0);
    KRLIB_SetNormBeton(2);
    const double w = 5 * q * L * L * L * L / (384 * kEI);
    ASSERT_EQ(run.Results(1, -12, 2), 0);
    ASSERT_NE(model->groepDoorbuigingStore, nullptr);
    EXPECT_NEAR(model->groepDoorbuigingStore[0], std::fabs(w), 1e-12);
    ASSERT_NE(model->groepDoorbuiging, nullptr);
    EXPECT_NEAR(model->groepDoorbuiging->zeeg[2][0][0], w, 1e-12);  // sag below the chord
    // modes -22 and -24 look for the deflection limits along the group
    ASSERT_EQ(run.Results(1, -22, 2), 0);
    const STR_REK_STAAFGROEP g = *model->groepen[0];
    EXPECT_NEAR(g.werk[kRekGroepMinAfwijking - 5], w, 1e-9);
    EXPECT_NEAR(g.werk[kRekGroepMinAfwijking + 1 - 5], L / 2, 1e-3);
    EXPECT_EQ(g.nResultaten, 1);
}

TEST_F(RekResultsTest, LoadsOfAMemberInACaseAndTheSplitOfItsParts) {
    for (int i = 0; i < 2; ++i) ASSERT_EQ(Node(i, 0), 1);
    ASSERT_EQ(Rek_AddMember(model, 0, 0, 1, 1, 1.0), 1);
    ASSERT_EQ(Rek_AddLoadCase(model, "Q", 0), 1);
    ASSERT_EQ(Rek_AddMemberLoad(model, 1, 1, 10, 10.0, 20.0, 0, 0, 0.0), 1);  // the load case's factor
    ASSERT_EQ(Rek_AddMemberLoad(model, 1, 1, 41, 99.0, 99.0, 0, 0, 1.0), 1);  // LNP: not a course load
    ASSERT_EQ(Rek_AddCombination(model, "C", 1), 1);
    ASSERT_EQ(Rek_AddCombinationFactor(model, 1, 1, 1.35), 1);
    ASSERT_EQ(Rek_AddCombinationFactor(model, 1, 1, 0.0005), 1);
    ASSERT_EQ(Rek_AllocResults(model), 0);
    model->gevallen[0].factor = -0.5;
    struct Geval {
        int combinatie, factor;
        double waarde;
    };
    for (const Geval& g : {Geval{-1, -1, -5.0}, Geval{0, 0, 10.0 * -0.5f * static_cast<double>(1.35f)}, Geval{0, 1, 0.0}}) {
        int capL = 0, nL = 0, capT = 0, nT = 0;
        STR_REK_STAAFBELASTING* l = nullptr;
        STR_REK_TEMPERATUURBELASTING* t = nullptr;
        ASSERT_EQ(Rek_CollectMemberLoads(model, g.combinatie, g.factor, 0, 0, &l, &nL, &capL, &t, &nT, &capT, nullptr,
                                         nullptr, nullptr),
                  1);
        ASSERT_EQ(nL, 1);
        EXPECT_EQ(l[0].geval, 1);  // the load keeps its load case
        EXPECT_NEAR(l[0].waarde1, g.waarde, 1e-12) << g.factor;
        EXPECT_NEAR(l[0].waarde2, 2 * g.waarde, 1e-12);
        KRLIB_Free("RekStaafLasten", &l, sizeof *l, __FILE__, __LINE__);
        KRLIB_Free("RekTempLasten", &t, sizeof *t, __FILE__, __LINE__);
    }
    // parts laid end to end: a position within 0.1 of a part start does not split
    std::vector<STR_REK_STAAFDEEL> delen(4);
    delen[0].lengte = 2.0;
    delen[1].lengte = 3.0;
    int n = 2;
    struct Splits {
        double x;
        int index, n;
    };
    for (const Splits& s : {Splits{0.05, 0, 2}, Splits{2.08, 1, 2}, Splits{3.5, 2, 3}, Splits{1.95, 1, 3}}) {
        EXPECT_EQ(Rek_SplitPartsAt(delen.data(), &n, s.x), s.index) << s.x;
        EXPECT_EQ(n, s.n) << s.x;
    }
    EXPECT_DOUBLE_EQ(delen[1].lengte, 1.5);
    EXPECT_DOUBLE_EQ(delen[2].lengte, 1.5);
}

// ---- warnings of the case results --------------------------------------------------------------

TEST_F(RekResultsTest, DisplacementAndRotationWarnings) {
    // a frame 10 m wide and 2 m high; the displacements are given, not solved
    const double kaal[3][2] = {{0, 0}, {10, 0}, {10, 2}};
    for (auto& k : kaal) ASSERT_EQ(Rek_AddNode(model, k[0], k[1], 1e15, 1e15, 1e15, 0, 0, 0, 0, 0), 1);
    for (double L : {10.0, 2.0}) ASSERT_EQ(Rek_AddMember(model, 0, 0, 1, 1, L), 1);
    ASSERT_EQ(Rek_AddLoadCase(model, "wind", 0), 1);
    ASSERT_EQ(Rek_AllocResults(model), 0);
    LinearRun run(model);
    ASSERT_EQ(run.Setup(), 0);
    struct Geval {
        double ux, uz, r;
        bool verplaatsing, rotatie;
    };
    for (const Geval& g : {Geval{0.6, 0.4, 0.0, false, false}, Geval{0.6, -0.401, 0.0, true, false},
                           Geval{0.0, 0.0, 0.1, false, false}, Geval{0.0, 0.0, -0.1001, false, true}}) {
        WarningList_Reset();
        model->waarschuwing = 0;
        ASSERT_EQ(run.Solve(0), 0);
        std::fill(run.f.begin(), run.f.end(), 0.0);
        run.f[6] = g.ux;
        run.f[7] = g.uz;
        run.f[8] = g.r;
        ASSERT_EQ(run.CaseResults(0, 1, 0, 0, 1), 0);
        EXPECT_EQ(model->waarschuwing, g.verplaatsing || g.rotatie ? 1 : 0);
        ASSERT_EQ(WarningList_Count(), g.verplaatsing || g.rotatie ? 1 : 0);
        if (!WarningList_Count()) continue;
        const WarningEntry* e = WarningList_Entry(0);
        EXPECT_STREQ(e->groep, "REK_ALG");
        EXPECT_EQ(e->nummer, 33);
        EXPECT_STREQ(e->detail, g.verplaatsing ? "REK_INSTAB_VERPL" : "REK_INSTAB_ROTATIES");
        EXPECT_EQ(e->nArgumenten, 6);
        EXPECT_STREQ(e->argumenten[0], g.verplaatsing ? "1.001" : "0.100");
        EXPECT_STREQ(e->argumenten[1], "3");
        EXPECT_STREQ(e->argumenten[2], "10.000");
        EXPECT_STREQ(e->argumenten[3], "2.000");
        EXPECT_STREQ(e->argumenten[5], "Belastinggeval 1");
        EXPECT_NE(std::string(WarningList_FullText(0).GetString()).find("knoop 3 (x = 10.000 m, z = 2.000 m)"),
                  std::string::npos);
    }
    // without the warning switch nothing is said; in an automatic test run the flag is set silently
    WarningList_Reset();
    run.f[6] = 2.0;
    ASSERT_EQ(run.CaseResults(0, 1, 0, 0, 0), 0);
    EXPECT_EQ(WarningList_Count(), 0);
    KRLIB_SetQuarnTestAuto(1);
    model->waarschuwing = 0;
    ASSERT_EQ(run.CaseResults(0, 1, 0, 0, 1), 0);
    EXPECT_EQ(model->waarschuwing, 1);
    EXPECT_EQ(WarningList_Count(), 0);
    KRLIB_SetQuarnTestAuto(0);
}

TEST_F(RekResultsTest, TensionAndCompressionMembersWithTheWrongForce) {
    ASSERT_EQ(Profile(1e-5, 1e-8), 2);
    ASSERT_EQ(Material(kE, 0.0, 0.3, 1.2e-5, 100.0), 2);  // A f = 0.001: the tolerance
    ASSERT_EQ(Material(kE, 0.0, 0.3, 1.2e-5, 0.0), 3);    // without yield strength: 0.1
    for (int i = 0; i < 3; ++i) ASSERT_EQ(Node(i, 0), 1);
    for (int i = 0; i < 2; ++i) ASSERT_EQ(Rek_AddMember(model, 0, 0, 2, 2 + i, 1.0), 1);
    ASSERT_EQ(Rek_AddLoadCase(model, "G", 0), 1);
    ASSERT_EQ(Rek_AddCombination(model, "C", 1), 1);
    EXPECT_NEAR(Rek_SwitchTolerance(model, 0), 0.001, 1e-15);
    EXPECT_EQ(Rek_SwitchTolerance(model, 1), 0.1);
    struct Geval {
        int soort;
        std::vector<double> N;
        int staaf, geval, waarschuwingen;
    };
    for (const Geval& g : {Geval{1, {-0.0005, -0.0005}, 1, 0, 0}, Geval{1, {-0.0015, -0.0015}, 1, 0, 1},
                           Geval{1, {-0.0015, -0.003}, 1, 0, 2}, Geval{2, {0.0015}, 1, 1, 1}, Geval{1, {-0.05}, 2, 0, 0},
                           Geval{0, {-5.0}, 1, 0, 0}, Geval{2, {-5.0}, 1, 0, 0}}) {
        WarningList_Reset();
        for (double N : g.N) Rek_CheckSwitchMemberForce(model, g.soort, N, g.geval, 1, g.staaf);
        EXPECT_EQ(WarningList_Count(), g.waarschuwingen) << g.soort << " " << g.N[0];
    }
    WarningList_Reset();
    Rek_CheckSwitchMemberForce(model, 1, -0.002, 0, 1, 1);
    Rek_CheckSwitchMemberForce(model, 2, 0.25, 1, 1, 2);
    ASSERT_EQ(WarningList_Count(), 2);
    EXPECT_EQ(WarningList_Entry(0)->nummer, 28);
    EXPECT_STREQ(WarningList_Entry(0)->detail, "REK_TREKSTF_MET_DRUK");
    EXPECT_EQ(WarningList_Entry(1)->nummer, 29);
    EXPECT_STREQ(WarningList_Entry(1)->detail, "REK_DRUKSTF_MET_TREK");
    const std::string eerste = WarningList_FullText(0).GetString();
    EXPECT_EQ(eerste.substr(0, eerste.find('\n')), "Belastinggeval 1: trekstaaf 1 krijgt een drukkracht N = -0.002 kN.");
    const std::string tweede = WarningList_FullText(1).GetString();
    EXPECT_EQ(tweede.substr(0, tweede.find('\n')), "Combinatie 1: drukstaaf 2 krijgt een trekkracht N = 0.250 kN.");
    char naam[40];
    Rek_CaseName(model, 1, naam, sizeof naam);
    EXPECT_STREQ(naam, "Combinatie:1");
}

}  // namespace
