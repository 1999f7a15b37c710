// Envelopes of member courses over cases, their merge into the result blocks of a result kind,
// the result blocks of derived kinds, member result extremes and member-group deflections.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "RekExtremen.h"
#include "RekGroepDoorbuiging.h"
#include "RekOmhullende.h"
#include "RekOplossen.h"
#include "RekResultaatBlokken.h"
#include "RekSamenvoegen.h"
#include "RekVerloop.h"
#include "rek_test_support.h"

namespace {

using rektest::LinearRun;
using rektest::RekTest;

constexpr double kE = 2.1e8;
constexpr double kA = 0.01;
constexpr double kI = 1e-4;

// A physical value (quantity q of type 3) of a course or tabulated array at x.
double Waarde(const STR_REK_VERLOOP* r, double x, int q, int* geval = nullptr) {
    int vraag[4] = {0, 0, 0, 0};
    vraag[q - 1] = 1;
    double w[8] = {};
    int gev[2] = {0, 0}, n = 0, fout = 0;
    Rek_MemberValuesAt(&x, 0, 3, q, vraag, gev, 0.0, &n, r[0].staaf, 1, 0, 0, r, 500, w, &fout);
    EXPECT_EQ(fout, 0);
    if (geval) *geval = gev[0];
    return w[q - 1];
}

int Aantal(const STR_REK_VERLOOP* r) {
    int n = 0;
    while (r && r[n].staaf != 0) ++n;
    return n;
}

// A simply supported beam of 4 m.
class RekLiggerTest : public RekTest {
protected:
    void Ligger() {
        Create();
        ASSERT_EQ(Material(kE, 0.0), 1);
        ASSERT_EQ(Profile(kA, kI), 1);
        ASSERT_EQ(Rek_AddNode(model, 0, 0, 1e15, 1e15, 0, 0, 0, 0, 0, 0), 1);
        ASSERT_EQ(Rek_AddNode(model, 4, 0, 0, 1e15, 0, 0, 0, 0, 0, 0), 1);
        ASSERT_EQ(Rek_AddMember(model, 0, 0, 1, 1, 4.0), 1);
    }
};

// The beam with two mirrored triangular loads; combinations of type 1 on each of them, and one on
// both (everywhere beyond the others).
class RekEnvelopeTest : public RekLiggerTest {
protected:
    void SetUp() override {
        RekTest::SetUp();
        Ligger();
        ASSERT_EQ(Rek_AddLoadCase(model, "links", 0), 1);
        ASSERT_EQ(Rek_AddLoadCase(model, "rechts", 0), 1);
        ASSERT_EQ(Rek_AddMemberLoad(model, 1, 1, 10, -10.0, 0.0, 0, 0, 1.0), 1);
        ASSERT_EQ(Rek_AddMemberLoad(model, 2, 1, 10, 0.0, -10.0, 0, 0, 1.0), 1);
        for (int c = 1; c <= 3; ++c) {
            ASSERT_EQ(Rek_AddCombination(model, "C", 1), 1);
            if (c != 2) {
                ASSERT_EQ(Rek_AddCombinationFactor(model, c, 1, c == 3 ? 2.0 : 1.0), 1);
            }
            if (c != 1) {
                ASSERT_EQ(Rek_AddCombinationFactor(model, c, 2, c == 3 ? 2.0 : 1.0), 1);
            }
        }
        ASSERT_EQ(Rek_AllocResults(model), 0);
        run = std::make_unique<LinearRun>(model);
        ASSERT_EQ(run->Setup(), 0);
    }
    void TearDown() override {
        run.reset();
        RekTest::TearDown();
    }
    // Combinations (index from 0) as an envelope run of mode -3 solves them.
    void Envelope(std::vector<int> combinaties, int kind5 = 0) {
        for (int c : combinaties) {
            ASSERT_EQ(run->Results(2 + c, -3, 1, kind5), 0);
            Rek_CommitTusMarks(model, 3 + c, 0, 0, 0);
        }
        Rek_CommitTusMarks(model, 0, 1, 0, 0);
    }
    const STR_REK_VERLOOP* Set(int e) { return model->soort[1].blok[e][0]; }
    std::unique_ptr<LinearRun> run;
};

TEST_F(RekEnvelopeTest, CrossingMomentLinesGiveEnvelopesThatNameTheGoverningCases) {
    Envelope({0, 1});
    // the moment (pair 1): minimum set entry 2, maximum set entry 3, each of two pieces
    const STR_REK_VERLOOP* minimum = Set(2);
    const STR_REK_VERLOOP* maximum = Set(3);
    ASSERT_EQ(Aantal(minimum), 2);
    ASSERT_EQ(Aantal(maximum), 2);
    EXPECT_NEAR(+minimum[1].d[0], 2.0, 1e-6);  // the crossing at mid-span
    EXPECT_NEAR(+maximum[1].d[0], 2.0, 1e-6);
    // case numbers: the combinations follow the two load cases (3 and 4); the load highest at the
    // left gives the larger moment there
    EXPECT_EQ(minimum[0].geval[0], 3);
    EXPECT_EQ(minimum[1].geval[0], 4);
    EXPECT_EQ(maximum[0].geval[0], 4);
    EXPECT_EQ(maximum[1].geval[0], 3);
    // the values are the lower and the upper of the two moment lines (physical sign: negative)
    const double x = 1.0;
    const double lo = Waarde(minimum, x, 2), hi = Waarde(maximum, x, 2);
    EXPECT_NEAR(lo, -(40.0 / 3 * x - 5 * x * x + 10 * x * x * x / 24), 1e-9);
    EXPECT_NEAR(hi, -(40.0 / 3 * (4 - x) - 5 * (4 - x) * (4 - x) + 10 * (4 - x) * (4 - x) * (4 - x) / 24), 1e-9);
    EXPECT_NEAR(Waarde(minimum, 4.0 - x, 2), lo, 1e-9);  // mirror images
    EXPECT_NEAR(Waarde(maximum, 4.0 - x, 2), hi, 1e-9);
    for (const STR_REK_VERLOOP* s : {minimum, maximum})
        for (int i = 0; i < Aantal(s); ++i)
            for (int32_t c : s[i].geval) EXPECT_LT(c, kRekTusMerk);  // the marks are committed
    // a case beyond both everywhere replaces all of the minimum and names itself
    Envelope({2});
    ASSERT_EQ(Aantal(Set(2)), 1);
    EXPECT_EQ(Set(2)[0].geval[0], 5);
    EXPECT_NEAR(Waarde(Set(2), x, 2), 2 * (lo + hi), 1e-9);
    ASSERT_EQ(Aantal(Set(3)), 2);
    EXPECT_EQ(Set(3)[0].geval[0], 4);
    // merging a case again leaves the envelopes as they are
    std::vector<STR_REK_VERLOOP> voor(Set(3), Set(3) + 2);
    Envelope({1});
    ASSERT_EQ(Aantal(Set(3)), 2);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(std::memcmp(&voor[i], &Set(3)[i], sizeof(STR_REK_VERLOOP)), 0);
}

// Sets of one record: a case beyond one of them over the whole beam takes it over as it stands,
// the other set stays; a case that crosses them then splits both at mid-span.
TEST_F(RekEnvelopeTest, ACaseBeyondASetOfOneRecordTakesItOverWhole) {
    auto links = [](double x) { return 40.0 / 3 * x - 5 * x * x + 10 * x * x * x / 24; };  // sagging of case 1
    const double x = 1.0;
    Envelope({0, 2});  // the load highest at the left, then both loads twice
    ASSERT_EQ(Aantal(Set(2)), 1);
    ASSERT_EQ(Aantal(Set(3)), 1);
    EXPECT_EQ(Set(2)[0].geval[0], 5);
    EXPECT_EQ(Set(3)[0].geval[0], 3);
    EXPECT_NEAR(Waarde(Set(2), x, 2), -2 * (links(x) + links(4 - x)), 1e-9);
    EXPECT_NEAR(Waarde(Set(3), x, 2), -links(x), 1e-9);
    for (int32_t c : Set(2)[0].geval) EXPECT_LT(c, kRekTusMerk);  // the marks are committed
    Envelope({1});  // the load highest at the right: governs the maximum's right half
    ASSERT_EQ(Aantal(Set(3)), 2);
    EXPECT_NEAR(+Set(3)[1].d[0], 2.0, 1e-6);
    EXPECT_EQ(Set(3)[0].geval[0], 4);
    EXPECT_EQ(Set(3)[1].geval[0], 3);
    EXPECT_NEAR(Waarde(Set(3), x, 2), -links(4 - x), 1e-9);
    EXPECT_NEAR(Waarde(Set(3), 4 - x, 2), -links(4 - x), 1e-9);
    ASSERT_EQ(Aantal(Set(2)), 1);
    EXPECT_EQ(Set(2)[0].geval[0], 5);
}

// A run of more than 1024 combinations names its later combinations as the governing cases: the
// last of 1,100 combinations (case number 1,101), with the load three times, governs the minimum
// moment; the first, with it once, the maximum (all others are equal to it).
TEST_F(RekLiggerTest, EnvelopeOfARunOfMoreThan1024CombinationsNamesTheGoverningOne) {
    Ligger();
    ASSERT_EQ(Rek_AddLoadCase(model, "vloer", 0), 1);
    ASSERT_EQ(Rek_AddMemberLoad(model, 1, 1, 22, -10.0, -10.0, 0, 0, 1.0), 1);
    constexpr int kCombinaties = 1100;
    for (int c = 1; c <= kCombinaties; ++c) {
        ASSERT_EQ(Rek_AddCombination(model, "C", 1), 1);
        ASSERT_EQ(Rek_AddCombinationFactor(model, c, 1, c == kCombinaties ? 3.0 : 1.0), 1);
    }
    ASSERT_EQ(Rek_AllocResults(model), 0);
    ASSERT_EQ(Rek_Solve(model, -1, 0, nullptr), REK_OK);
    const STR_REK_VERLOOP* minimum = model->soort[1].blok[2][0];
    const STR_REK_VERLOOP* maximum = model->soort[1].blok[3][0];
    ASSERT_EQ(Aantal(minimum), 1);
    ASSERT_EQ(Aantal(maximum), 1);
    for (int32_t g : minimum[0].geval) EXPECT_EQ(g, 1 + kCombinaties);
    for (int32_t g : maximum[0].geval) EXPECT_EQ(g, 2);
    EXPECT_NEAR(Waarde(minimum, 2.0, 2), -3 * 10.0 * 16 / 8, 1e-9);  // 3 q L^2 / 8 at mid-span
    EXPECT_NEAR(Waarde(maximum, 2.0, 2), -10.0 * 16 / 8, 1e-9);
}

TEST_F(RekEnvelopeTest, TabulatedEnvelopesOfKind5AndTheirConvexPieces) {
    Envelope({0, 1}, 1);
    const STR_REK_VERLOOP* minimum = Set(2);
    ASSERT_GT(Aantal(minimum), 30);  // pieces of 0.1
    EXPECT_TRUE(Rek_IsTabulated(minimum[0]));
    for (double x : {0.5, 1.0, 3.0}) {
        const double links = -(40.0 / 3 * x - 5 * x * x + 10 * x * x * x / 24);
        const double rechts = -(40.0 / 3 * (4 - x) - 5 * (4 - x) * (4 - x) + 10 * (4 - x) * (4 - x) * (4 - x) / 24);
        int g = 0;
        EXPECT_NEAR(Waarde(minimum, x, 2, &g), std::min(links, rechts), 1e-9) << x;
        EXPECT_EQ(g, links < rechts ? 3 : 4) << x;
        EXPECT_NEAR(Waarde(Set(3), x, 2), std::max(links, rechts), 1e-9) << x;
    }
    // the extremes search on straight pieces stops at the junction nearest the extreme
    Rek_ForgetValuesAt();
    double xe = 0.3, w[8];
    int vraag[4] = {0, 1, 0, 0}, gev[2], n = 0, fout = 0;
    Rek_MemberValuesAt(&xe, 1, 3, 2, vraag, gev, 0.0, &n, 1, 1, 0, 0, minimum, 500, w, &fout);
    EXPECT_EQ(fout, 0);
    EXPECT_NEAR(xe, 4.0 * (1 - 1 / std::sqrt(3.0)), 0.1);
    // the convex step: a middle start that lies inside (here: below) the line from the first
    // start to the later end is replaced by that line; one outside stays
    struct Geval {
        double midden;
        bool recht;
    };
    for (const Geval& g : {Geval{2.0, true}, Geval{4.0, false}}) {
        STR_REK_VERLOOP r[4] = {};
        const double punten[4] = {0.0, g.midden, 7.0, 9.0};  // values at x = 0, 1, 2, 3
        for (int i = 0; i < 3; ++i) {
            r[i].staaf = 1;
            r[i].vergelijking = 3;
            r[i].herkomst = kRekGetabuleerd;
            r[i].d[0] = i;
            r[i].d[1] = 1.0;
            const double helling = punten[i + 1] - punten[i];
            r[i].d[6] = punten[i] - helling * i;  // quantity 2: intercept and slope
            r[i].d[7] = helling;
        }
        Rek_ConvexPieces(r, 0, 2);
        EXPECT_NEAR(Rek_TableValue(r[0], 2, 1.0), g.recht ? 3.5 : g.midden, 1e-12) << g.midden;
        EXPECT_NEAR(Rek_TableValue(r[1], 2, 1.0), g.recht ? 3.5 : g.midden, 1e-12) << g.midden;
        EXPECT_NEAR(Rek_TableValue(r[2], 2, 3.0), 9.0, 1e-12);
    }
}

TEST(RekEnvelopeStore, SplitsAndAFullSet) {
    // a set of 500 records of 0.01 with a zero course, and a case whose moment crosses it
    const int cap = kRekMaxVerloop;
    std::vector<STR_REK_VERLOOP> opslag(2 * (cap + 1));
    for (int s = 0; s < 2; ++s)
        for (int i = 0; i < cap; ++i) {
            STR_REK_VERLOOP& r = opslag[s * (cap + 1) + i];
            r.staaf = 1;
            r.vergelijking = 3;
            r.geval[0] = r.geval[1] = r.geval[2] = 1;
            r.d[0] = 0.01 * i;
            r.d[1] = 0.01;
            r.d[10] = 1.0;
        }
    STR_REK_VERLOOP geval[2] = {};
    geval[0].staaf = 1;
    geval[0].vergelijking = 3;
    geval[0].geval[0] = geval[0].geval[1] = geval[0].geval[2] = 2;
    geval[0].d[1] = 5.0;
    geval[0].d[10] = 1.0;
    geval[0].d[6] = 1.0;     // V = 1: M = x - 2.505
    geval[0].d[7] = -2.505;
    int fout = 0;
    EXPECT_EQ(Rek_EnvelopeCourse(opslag.data(), cap, geval, 1, 3, 2, 0, 0, &fout), REK_OMH_VOL);
    // a member met for the first time: both sets start as the case's course
    EXPECT_EQ(Rek_EnvelopeCourse(opslag.data(), cap, geval, 1, 3, 2, 1, 0, &fout), 0);
    for (int s = 0; s < 2; ++s) {
        const STR_REK_VERLOOP* set = opslag.data() + s * (cap + 1);
        EXPECT_EQ(std::memcmp(&set[0], &geval[0], sizeof geval[0]), 0) << s;
        EXPECT_EQ(set[1].staaf, 0) << s;
    }
    // record splits: not within 0.001 of an end; the second part keeps the constants with its offset
    STR_REK_VERLOOP r[4] = {};
    r[0].staaf = 1;
    r[0].d[1] = 2.0;
    r[0].d[3] = 0.5;
    EXPECT_EQ(Rek_SplitCourseRecord(r, 1.9995, 3), 1);
    EXPECT_EQ(r[1].staaf, 0);
    EXPECT_EQ(Rek_SplitCourseRecord(r, 0.75, 3), 1);
    ASSERT_EQ(r[1].staaf, 1);
    EXPECT_EQ(+r[0].d[1], 0.75);
    EXPECT_EQ(+r[1].d[0], 0.75);
    EXPECT_EQ(+r[1].d[1], 1.25);
    EXPECT_EQ(+r[1].d[3], 1.25);
    EXPECT_EQ(Rek_SplitCourseRecord(r, 1.5, 2), 0);  // no room
    EXPECT_EQ(Rek_SplitTableRecord(r, 0, 0.745, 3), 1);
    EXPECT_EQ(r[2].staaf, 0);  // within 0.01 of its end: not split
}

TEST_F(RekEnvelopeTest, MarksSlotsOfKindsAndTheResultBlocks) {
    ASSERT_EQ(run->Results(2, -3, 1), 0);
    // the case's fields are marked until committed; a second mark goes too
    const STR_REK_VERLOOP* r = model->soort[1].blok[0][0];
    EXPECT_EQ(r[0].geval[0], 3 + kRekTusMerk);
    model->soort[1].blok[0][0][0].geval[1] = 3 + 2 * kRekTusMerk + 1;
    Rek_CommitTusMarks(model, 3, 1, 0, 0);
    EXPECT_EQ(r[0].geval[0], 3);
    EXPECT_EQ(r[0].geval[1], 4);
    // kinds 35 and 37 keep their entries in slots 5 and 7; kind 23 keeps none (and leaves nothing
    // behind: the fixture checks every block)
    for (int soort : {35, 37, 23}) ASSERT_EQ(Rek_MergeCaseCourses(model, 0, 3, soort, 0), 0) << soort;
    EXPECT_NE(model->soort[5].blok[0], nullptr);
    EXPECT_NE(model->soort[7].blok[0], nullptr);
    for (int k : {2, 3, 4, 6, 8, 9, 10}) EXPECT_EQ(model->soort[k].blok[0], nullptr) << k;

    // result blocks of kinds
    RekVerloopTabel t[kRekBlokken];
    auto vul = [&]() {
        for (auto& e : t) e = reinterpret_cast<RekVerloopTabel>(&t);
    };
    vul();
    EXPECT_EQ(Rek_GetResultBlocks(model, 1, kRekBlokken, -1, -1, t, "test"), 0);
    EXPECT_EQ(t[3], model->soort[1].blok[3]);
    vul();
    EXPECT_EQ(Rek_GetResultBlocks(model, 26, kRekBlokken, -1, -1, t, "test"), 0);
    EXPECT_EQ(t[0], model->verloopBuig);
    EXPECT_EQ(t[8], model->verloopAxiaal);
    EXPECT_EQ(t[1], nullptr);
    vul();
    EXPECT_EQ(Rek_GetResultBlocks(model, 120, kRekBlokken, -1, -1, t, "test"), 1);  // derived, no builder
    EXPECT_EQ(t[0], reinterpret_cast<RekVerloopTabel>(&t));
    EXPECT_EQ(Rek_GetResultBlocks(model, 150, kRekBlokken, -1, -1, t, "test"), 0);
    EXPECT_EQ(t[0], nullptr);
    // a derived kind is built once and cached; another kind builds again
    model->soort[2].blok[0] = nullptr;
    ASSERT_EQ(Rek_CopyCourseTables(model, model->soort[2].blok, model->soort[1].blok, kRekBlokken), 1);
    ASSERT_EQ(Rek_GetResultBlocks(model, 112, kRekBlokken, -1, -1, t, "test"), 0);
    const RekVerloopTabel gebouwd = t[0];
    ASSERT_NE(gebouwd, nullptr);
    EXPECT_NE(gebouwd, model->soort[2].blok[0]);
    ASSERT_EQ(Rek_GetResultBlocks(model, 112, kRekBlokken, -1, -1, t, "test"), 0);
    EXPECT_EQ(t[0], gebouwd);
    EXPECT_EQ(model->cacheSoort, 112);
    ASSERT_EQ(Rek_GetResultBlocks(model, 114, kRekBlokken, -1, -1, t, "test"), 0);
    EXPECT_EQ(model->cacheSoort, 114);
    const double m = Waarde(model->soort[2].blok[0][0], 1.0, 2);
    EXPECT_NEAR(Waarde(t[0][0], 1.0, 2), m, 1e-9);
    // 113: kind 2 with the table of kind 103 added (both sides tabulated first)
    ASSERT_EQ(Rek_CopyCourseTables(model, model->soort103, model->soort[2].blok, kRekBlokken), 1);
    ASSERT_EQ(Rek_GetResultBlocks(model, 113, kRekBlokken, -1, -1, t, "test"), 0);
    EXPECT_TRUE(Rek_IsTabulated(t[0][0][0]));
    EXPECT_NEAR(Waarde(t[0][0], 1.0, 2), 2 * m, 1e-9);
    // 111: and the combination courses of kind 7 with the sign reversed
    ASSERT_EQ(Rek_CopyCourseTables(model, model->soort[7].blok, model->soort[2].blok, kRekBlokken), 1);
    ASSERT_EQ(Rek_GetResultBlocks(model, 111, kRekBlokken, -1, -1, t, "test"), 0);
    ASSERT_NE(model->combinatieVerloop[0], nullptr);
    EXPECT_NEAR(Waarde(model->combinatieVerloop[0][0], 1.0, 2), -m, 1e-9);
    EXPECT_NEAR(Waarde(model->combinatieVerloop[1][0], 1.0, 2), -m, 1e-9);
}

TEST_F(RekEnvelopeTest, MemberResultExtremesOfTheFrameAndTheGroups) {
    Envelope({0, 1});
    model->tweedeSelectie = -1;
    ASSERT_EQ(Rek_UpdateMemberResults(model, 0, 1), 0);
    EXPECT_EQ(Rek_ForceLineKind(), 1);
    EXPECT_EQ(model->tweedeSelectie, 1);
    // the largest moment magnitude of the triangular load: at x = L (1 - 1/sqrt 3) from its high end
    const double x = 4.0 * (1 - 1 / std::sqrt(3.0));
    const double mmax = 40.0 / 3 * x - 5 * x * x + 10 * x * x * x / 24;
    EXPECT_NEAR(+model->extremen[1], -mmax, 1e-6);  // minimum moment
    EXPECT_NEAR(+model->extremen[0], 0.0, 1e-9);    // maximum: at the supports
    EXPECT_NEAR(+model->extremen[2], 40.0 / 3, 1e-9);  // shear
    EXPECT_NEAR(+model->extremen[3], -40.0 / 3, 1e-9);
    const STR_REK_STAAFGROEP g = *model->groepen[0];
    EXPECT_NEAR(g.werk[16 - 5], -mmax, 1e-6);  // group minimum along, at its position
    const double pos = g.werk[6 - 5];
    EXPECT_TRUE(std::fabs(pos - x) < 1e-4 || std::fabs(pos - (4 - x)) < 1e-4) << pos;
    EXPECT_NEAR(g.werk[19 - 5], 40.0 / 3, 1e-9);  // shear at the group's ends
    // computed once per kind; a kind without courses answers 1 and leaves them
    model->extremen[1] = 7.0;
    EXPECT_EQ(Rek_UpdateMemberResults(model, 0, 1), 0);
    EXPECT_EQ(+model->extremen[1], 7.0);
    EXPECT_EQ(Rek_MemberGroupExtremes(model, 0, 4, &model->tweedeSelectie), 1);
    EXPECT_EQ(+model->extremen[1], 7.0);
    EXPECT_EQ(Rek_UpdateMemberResults(nullptr, 0, 1), 1);
}

// ---- member-group deflections ----------------------------------------------------------------

class RekGroupTest : public RekTest {
protected:
    void SetUp() override {
        RekTest::SetUp();
        Create();
        ASSERT_EQ(Material(kE, 0.0), 1);
        ASSERT_EQ(Profile(kA, kI), 1);
        for (int i = 0; i < 3; ++i) ASSERT_EQ(Node(4.0 * i, 0), 1);
        for (int i = 0; i < 2; ++i) ASSERT_EQ(Rek_AddMember(model, 0, 0, 1, 1, 4.0), 1);
        ASSERT_EQ(Rek_AddLoadCase(model, "G", 0), 1);
        ASSERT_EQ(Rek_AllocResults(model), 0);
        model->verloopBuig = static_cast<RekVerloopTabel>(
            KRLIB_calloc("RekVerloopTabel", 2, sizeof(STR_REK_VERLOOP*), __FILE__, __LINE__));
    }
    // Member s gets the deflection line a + b x + c x^2 (EI = 1).
    void Lijn(int s, double a, double b, double c) {
        STR_REK_VERLOOP* r = static_cast<STR_REK_VERLOOP*>(KRLIB_calloc("STR_REK_VERLOOP", 2, sizeof(STR_REK_VERLOOP), __FILE__, __LINE__));
        r[0].staaf = s + 1;
        r[0].vergelijking = 3;
        r[0].interval = 1;
        r[0].geval[0] = r[0].geval[1] = r[0].geval[2] = 1;
        r[0].d[1] = 4.0;
        r[0].d[10] = 1.0;
        r[0].d[7] = 2 * c;  // c3: EI w = c3 x^2 / 2 + c4 x + c5
        r[0].d[8] = b;
        r[0].d[9] = a;
        KRLIB_Free("STR_REK_VERLOOP", &model->verloopBuig[s], sizeof(STR_REK_VERLOOP), __FILE__, __LINE__);
        model->verloopBuig[s] = r;
    }
    double Zeeg(int zijde, int groep = 0) { return model->groepDoorbuiging->zeeg[0][zijde][groep]; }
};

TEST_F(RekGroupTest, SagOfAGroupWithoutInteriorExtremeIsHalfItsEndDifference) {
    Lijn(0, 10.0, -0.75, 0.0);  // member 1: 10 to 7, member 2: 7 to 4
    Lijn(1, 7.0, -0.75, 0.0);
    ASSERT_EQ(Rek_GroupSagExtremes(model, 0), 0);
    EXPECT_NEAR(Zeeg(0, 0), 0.75 * 4 / 2, 1e-12);  // each member a group of its own: 1.5, sign of 10
    EXPECT_NEAR(Zeeg(1, 1), 1.5, 1e-12);
    // one group of both members: 3, with the sign of the larger end
    model->groepen[0]->nStaven = 2;
    model->groepen[0]->lengte = 8.0;
    model->groepen[1]->nStaven = 0;
    Rek_FreeGroupDeflections(model);
    ASSERT_EQ(Rek_GroupSagExtremes(model, 0), 0);
    EXPECT_NEAR(Zeeg(0), 3.0, 1e-12);
    EXPECT_NEAR(Zeeg(1), 3.0, 1e-12);
    EXPECT_NE(model->groepDoorbuiging->zeegTabel[0][1][1], nullptr);  // snapshots of both members
}

TEST_F(RekGroupTest, TheChordOfAGroupOfSeveralMembersRunsBetweenTheGroupsEnds) {
    // member 1 straight from 0 to 1, member 2 from 1 to 2 with a trough at x = 1.875
    Lijn(0, 0.0, 0.25, 0.0);
    Lijn(1, 1.0, -3.75, 1.0);
    model->groepen[0]->nStaven = 2;
    model->groepen[0]->lengte = 8.0;
    model->groepen[1]->nStaven = 0;
    ASSERT_EQ(Rek_GroupSagExtremes(model, 0), 0);
    const double x = 1.875, w = 1.0 - 3.75 * x + x * x;
    EXPECT_NEAR(Zeeg(0), w - 2.0 * (4.0 + x) / 8.0, 1e-9);  // below the chord from 0 to 2 over 8 m
    // a later case beats the stored extreme only by its sign
    Lijn(1, 1.0, -1.75, 0.5);
    ASSERT_EQ(Rek_GroupSagExtremes(model, 0), 0);
    EXPECT_NEAR(Zeeg(0), w - 2.0 * (4.0 + x) / 8.0, 1e-9);
}

TEST_F(RekGroupTest, LargestDeflectionOfAGroupTakesEqualMaximaAndItsRelatedGroup) {
    Lijn(0, 0.0, 0.0, -0.25);  // 0 to -4 at the free end
    Lijn(1, 0.0, 1.0, -0.25);  // a peak of 1 at mid-member
    model->groepen[0]->verwantGroep = 2;
    model->groepen[0]->verwantSoort = 1;
    ASSERT_EQ(Rek_GroupMaxDeflection(model), 0);
    ASSERT_NE(model->groepDoorbuigingStore, nullptr);
    EXPECT_NEAR(model->groepDoorbuigingStore[0], 4.0, 1e-12);  // at the member end
    EXPECT_NEAR(model->groepDoorbuigingStore[1], 1.0, 1e-9);   // at the interior extreme
    ASSERT_NE(model->groepDoorbuiging->verwantTabel[0], nullptr);
    EXPECT_NE(model->groepDoorbuiging->verwantTabel[0][1], nullptr);
    // the same maximum in a later case replaces the snapshot
    Lijn(0, -4.0, 0.0, 0.25);  // -4 at the start, 0 at the end
    ASSERT_EQ(Rek_GroupMaxDeflection(model), 0);
    EXPECT_NEAR(+model->groepDoorbuiging->maxTabel[0][0].d[9], -4.0, 1e-12);
}

}  // namespace
