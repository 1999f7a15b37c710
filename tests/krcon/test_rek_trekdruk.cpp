// The switch decision of tension-only and compression-only members from a given displacement
// field, and the report of an unstable or unsettled iteration.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "RekMeldingen.h"
#include "RekTrekDruk.h"
#include "rek_solve_support.h"

namespace {

using rektest::RekSolveTest;

// One member from (0, z0) to (4, z1); u moves its end node along the member.
class RekSwitchTest : public RekSolveTest {
protected:
    void Bouw(int soort, double z1) {
        Knoop(0, 0);
        Knoop(4, z1);
        staaf = Staaf(1, 2);
        model->staven[staaf].staafSoort = soort;
        ASSERT_EQ(Rek_MakeWorkRecords(model, 0, &model->werk, &model->werkBlokken, &model->nWerkBlokken, &vrij, &merk, 0), 1);
        u.assign(6, 0.0);
    }
    void TearDown() override {
        KRLIB_Free("RekVrijeKnopen", &vrij, sizeof(int), __FILE__, __LINE__);
        RekSolveTest::TearDown();
    }
    // The end node moved by a relative elongation e along the member.
    void Rek(double e) {
        const STR_REK_KNOOP b = model->knopen[1];
        u[3] = b.x * e;
        u[4] = b.z * e;
    }
    int Update(double H = 1e7) {
        const int renum[2] = {0, 1};
        return Rek_UpdateSwitchMembers(model, 1, u.data(), renum, model->werk, 1, H);
    }
    STR_REK_STAAFWERK& W() { return *model->werk[staaf]; }
    double Veer(int i) const { return +model->staven[staaf].veren[i]; }
    int staaf = 0, merk = 0;
    int* vrij = nullptr;
    std::vector<double> u;
};

TEST_F(RekSwitchTest, TiesSwitchOffWhenShortenedAndOnAgainWhenStretched) {
    struct Geval {
        const char* naam;
        double rek;
        double vrijeVerlenging;
        int rust;
        int geschakeld;
    };
    const Geval gevallen[] = {
        {"stretched", 1e-4, 0.0, 1, 0},
        {"shortened by a relative 0.5e-11: neutral", -0.5e-11, 0.0, 1, 0},
        {"heated without restraint: neutral", 1e-4, 4e-4, 1, 0},
        {"shortened", -1e-4, 0.0, 0, 1},
    };
    Bouw(REK_STAAF_TREK, 0.0);
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        W().geschakeld = 0;
        std::memcpy(model->staven[staaf].veren, W().veren, sizeof W().veren);
        W().vrijeVerlenging = g.vrijeVerlenging;
        Rek(g.rek);
        EXPECT_EQ(Update(), g.rust);
        EXPECT_EQ(W().geschakeld, g.geschakeld);
    }
    // switched off: axial 1e-5, the transverse directions rigid, the rotations free, both ends
    const double uit[6] = {1e-5, 1e15, 1e15, 0, 0, 0};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(Veer(i), uit[i % 6]) << i;
    // still short: it stays off and the members have settled
    EXPECT_EQ(Update(), 1);
    // stretched again: its own end springs are back
    Rek(1e-4);
    EXPECT_EQ(Update(), 0);
    EXPECT_EQ(W().geschakeld, 0);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(Veer(i), 1e15) << i;
    // a member not in the case is never switched
    W().afwezig = 1;
    Rek(-1e-4);
    EXPECT_EQ(Update(), 1);
    EXPECT_EQ(W().geschakeld, 0);
}

TEST_F(RekSwitchTest, AStrutInTensionIsReleasedAtItsLowerEndStepByStep) {
    struct Geval {
        double z1;
        int losEinde;
    };
    // end nodes at equal height: the start; the end node higher: the end
    for (const Geval g : {Geval{0.0, 0}, Geval{3.0, 1}, Geval{-3.0, 0}}) {
        SCOPED_TRACE(g.z1);
        if (model) Rek_FreeModel(&model);
        KRLIB_Free("RekVrijeKnopen", &vrij, sizeof(int), __FILE__, __LINE__);
        Create();
        ASSERT_EQ(Material(rektest::kSolveE), 1);
        ASSERT_EQ(Profile(rektest::kSolveA, rektest::kSolveI), 1);
        Bouw(REK_STAAF_DRUK, g.z1);
        Rek(1e-4);
        EXPECT_EQ(Update(1e7), 0);
        EXPECT_EQ(W().geschakeld, 1);
        EXPECT_EQ(W().losEinde, g.losEinde);
        EXPECT_EQ(Veer(6 * g.losEinde), 1e7);
        EXPECT_EQ(Veer(6 * (1 - g.losEinde)), 1e15);
        // released further while the release stiffness is 0.02 or more
        EXPECT_EQ(Update(0.02), 0);
        Rek_SetReleaseStiffness(model, model->werk, 0.019);
        EXPECT_EQ(Veer(6 * g.losEinde), 0.019);
        EXPECT_EQ(Update(0.019), 1);
    }
}

// The report of an unstable or unsettled iteration from the members' states.
class RekReportTest : public RekSolveTest {
protected:
    void SetUp() override {
        RekSolveTest::SetUp();
        Knoop(0, 0);
        Knoop(10, 0);
        Knoop(20, 0);
        Staaf(1, 2);
        Staaf(2, 3);
        ASSERT_EQ(Rek_AddLoadCase(model, "g", 0), 1);
        ASSERT_EQ(Rek_AllocResults(model), 0);
        ASSERT_EQ(Rek_MakeWorkRecords(model, 0, &model->werk, &model->werkBlokken, &model->nWerkBlokken, &vrij, &merk, 0), 1);
        win32::ClearRecordedMessageBoxes();
    }
    void TearDown() override {
        for (int i = 0; i < 2; ++i) KRLIB_Free("STR_REK_CONTACTZONE", &model->werk[i]->contactzones, sizeof(STR_REK_CONTACTZONE), __FILE__, __LINE__);
        KRLIB_Free("RekVrijeKnopen", &vrij, sizeof(int), __FILE__, __LINE__);
        RekSolveTest::TearDown();
    }
    // Member index s on a foundation in contact from 0 to c only.
    void Bedding(int s, double c) {
        STR_REK_STAAFWERK& w = *model->werk[s];
        w.vlaggen |= REK_WERK_BEDDING;
        w.contactzones = static_cast<STR_REK_CONTACTZONE*>(
            KRLIB_calloc("STR_REK_CONTACTZONE", 3, sizeof(STR_REK_CONTACTZONE), __FILE__, __LINE__));
        w.contactzones[0] = {0.0, 0};
        w.contactzones[1] = {c, 1};
        w.contactzones[2] = {10.0, 0};
        w.nContactzones = 3;
    }
    std::vector<std::string> Boxes() const {
        std::vector<std::string> t;
        for (const auto& b : win32::RecordedMessageBoxes()) t.push_back(b.text);
        return t;
    }
    int* vrij = nullptr;
    int merk = 0;
};

TEST_F(RekReportTest, AFoundationWithAQuarterInContactIsNoInstability) {
    struct Geval {
        double c0, c1;  // contact lengths of the two bedded members (each 10 m)
        size_t boxes;
    };
    for (const Geval g : {Geval{5.0, 0.0, 0}, Geval{2.0, 2.0, 1}, Geval{4.9, 0.0, 1}}) {
        SCOPED_TRACE(g.c0);
        win32::ClearRecordedMessageBoxes();
        for (int i = 0; i < 2; ++i)
            KRLIB_Free("STR_REK_CONTACTZONE", &model->werk[i]->contactzones, sizeof(STR_REK_CONTACTZONE), __FILE__, __LINE__);
        Bedding(0, g.c0);
        Bedding(1, g.c1);
        Rek_ReportNoConvergence(nullptr, model, 0, model->werk, 2, REK_RAPPORT_INSTABIEL);
        ASSERT_EQ(Boxes().size(), g.boxes);
        if (g.boxes) {
            EXPECT_NE(Boxes()[0].find("verende ondergrond"), std::string::npos) << Boxes()[0];
        }
    }
    // the warning with the case name, once
    EXPECT_EQ(WarningList_Count(), 1);
    EXPECT_NE(Warnings().find("Belastinggeval:1"), std::string::npos) << Warnings();
}

TEST_F(RekReportTest, TensionMembersComeFirstAndAloneInTheReport) {
    Bedding(0, 1.0);  // would report the foundation
    STR_REK_STAAFWERK& w = *model->werk[1];
    w.staafSoort = REK_STAAF_TREK;
    // unstable, the tie not switched off: the foundation
    Rek_ReportNoConvergence(nullptr, model, 0, model->werk, 2, REK_RAPPORT_INSTABIEL);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_NE(Boxes()[0].find("verende ondergrond"), std::string::npos);
    // the iteration limit with any such member, or the tie switched off: the tie message alone
    for (int soort : {REK_RAPPORT_MAXITT, REK_RAPPORT_INSTABIEL}) {
        win32::ClearRecordedMessageBoxes();
        w.geschakeld = soort == REK_RAPPORT_INSTABIEL;
        Rek_ReportNoConvergence(nullptr, model, 0, model->werk, 2, soort);
        ASSERT_EQ(Boxes().size(), 1u) << soort;
        EXPECT_NE(Boxes()[0].find("trek- of drukstaven"), std::string::npos) << Boxes()[0];
    }
}

}  // namespace
