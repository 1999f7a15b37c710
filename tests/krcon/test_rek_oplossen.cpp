// The solution entry: textbook beams and a fixed-base portal against hand computations, the
// node orderings, the error texts, and a failed solution that leaves the model to its owner.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "RekIteratie.h"
#include "RekOplossen.h"
#include "krmbx.h"
#include "rek_solve_support.h"

namespace {

using rektest::kRigid;
using rektest::kSolveEI;
using rektest::RekSolveTest;

// Beams along x: a two-member simply supported beam and a continuous beam of two spans, under a
// uniform load q over the whole length.
TEST_F(RekSolveTest, SimplySupportedBeamMatchesTheBeamFormulas) {
    const double L = 6.0, q = 10.0;
    Knoop(0, 0, kRigid, kRigid, 0);
    Knoop(L / 2, 0);
    Knoop(L, 0, 0, kRigid, 0);
    Staaf(1, 2);
    Staaf(2, 3);
    ASSERT_EQ(Rek_AddLoadCase(model, "q", 0), 1);
    Q(1, 0, -q);
    Q(1, 1, -q);
    ASSERT_EQ(Rek_AllocResults(model), 0);
    ASSERT_EQ(Rek_Solve(model, 1, 0, nullptr), 0);
    EXPECT_EQ(model->huidigeSelectie, 1);
    EXPECT_EQ(Rek_LastIterationCount(), 1);  // nothing nonlinear: one iteration
    // w = 5 q L^4 / (384 EI), end rotation q L^3 / (24 EI), reactions q L / 2, M = q L^2 / 8
    EXPECT_NEAR(Uz(2), -5 * q * std::pow(L, 4) / (384 * kSolveEI), 1e-12);
    EXPECT_NEAR(Ry(1), q * std::pow(L, 3) / (24 * kSolveEI), 1e-12);
    EXPECT_NEAR(Ry(3), -q * std::pow(L, 3) / (24 * kSolveEI), 1e-12);
    EXPECT_NEAR(Rz(1), q * L / 2, 1e-9);
    EXPECT_NEAR(Rz(3), q * L / 2, 1e-9);
    EXPECT_NEAR(Rx(1), 0.0, 1e-9);
    EXPECT_NEAR(M(0, 1), -q * L * L / 8, 1e-9);
    EXPECT_NEAR(M(1, 0), -q * L * L / 8, 1e-9);
    EXPECT_NEAR(M(0, 0), 0.0, 1e-9);
    EXPECT_NEAR(V(0, 1), 0.0, 1e-9);
}

TEST_F(RekSolveTest, ContinuousBeamOfTwoSpansMatchesTheThreeMomentEquation) {
    const double L = 5.0, q = 12.0;
    Knoop(0, 0, kRigid, kRigid, 0);
    Knoop(L, 0, 0, kRigid, 0);
    Knoop(2 * L, 0, 0, kRigid, 0);
    Staaf(1, 2);
    Staaf(2, 3);
    ASSERT_EQ(Rek_AddLoadCase(model, "q", 0), 1);
    Q(1, 0, -q);
    Q(1, 1, -q);
    ASSERT_EQ(Rek_AllocResults(model), 0);
    ASSERT_EQ(Rek_Solve(model, 1, 0, nullptr), 0);
    // support moment -q L^2 / 8 (hogging), reactions 3/8 q L, 10/8 q L, 3/8 q L, end rotation
    // q L^3 / (48 EI), the middle support does not rotate
    EXPECT_NEAR(M(0, 1), q * L * L / 8, 1e-9);
    EXPECT_NEAR(M(1, 0), q * L * L / 8, 1e-9);
    EXPECT_NEAR(Rz(1), 3 * q * L / 8, 1e-9);
    EXPECT_NEAR(Rz(2), 10 * q * L / 8, 1e-9);
    EXPECT_NEAR(Rz(3), 3 * q * L / 8, 1e-9);
    EXPECT_NEAR(Ry(1), q * std::pow(L, 3) / (48 * kSolveEI), 1e-12);
    EXPECT_NEAR(Ry(2), 0.0, 1e-12);
}

// A fixed-base portal, columns of height h with I, a beam of span L with 2 I; the members are
// nearly inextensible (A = 100 m2), as the slope-deflection solution assumes. With
// k = (I_beam / L) / (I_column / h):
// - a horizontal load H at the beam: base moments (H h / 2)(1 + 3k)/(1 + 6k), corner moments
//   (H h / 2) 3k / (1 + 6k), sway H h^3 (2 + 3k) / (12 E I (1 + 6k)), each base shear H / 2;
// - a uniform load q on the beam: corner moments q L^2 / (6 (2 + k)), base moments half of them.
class RekPortalSolveTest : public RekSolveTest {
protected:
    static constexpr double h = 4.0, L = 6.0, H = 10.0, q = 10.0;
    static constexpr double k = (2.0 / L) / (1.0 / h);
    void SetUp() override {
        RekSolveTest::SetUp();
        model->profielen[0].A = 100.0;
        ASSERT_EQ(Profile(100.0, 2 * rektest::kSolveI), 2);
    }
    // Nodes 1 (0, 0), 2 (0, h), 3 (L, h), 4 (L, 0); members 1-2, 2-3, 4-3.
    void Bouw() {
        Knoop(0, 0, kRigid, kRigid, kRigid);
        Knoop(0, h);
        Knoop(L, h);
        Knoop(L, 0, kRigid, kRigid, kRigid);
        Staaf(1, 2);
        Staaf(2, 3, 2);
        Staaf(4, 3);
        Lasten();
    }
    void Lasten() {
        ASSERT_EQ(Rek_AddLoadCase(model, "wind", 0), 1);
        ASSERT_EQ(Rek_AddLoadCase(model, "dak", 0), 1);
        ASSERT_EQ(Rek_AddNodeLoad(model, 1, 2, 17, H, 1.0), 1);
        Q(2, 1, -q);
        ASSERT_EQ(Rek_AddCombination(model, "ULS", 1), 1);
        ASSERT_EQ(Rek_AddCombinationFactor(model, 1, 1, 1.5), 1);
        ASSERT_EQ(Rek_AddCombinationFactor(model, 1, 2, 1.2), 1);
        ASSERT_EQ(Rek_AllocResults(model), 0);
    }
};

TEST_F(RekPortalSolveTest, HorizontalAndVerticalLoadMatchTheSlopeDeflectionSolution) {
    Bouw();
    ASSERT_EQ(Rek_Solve(model, 1, 0, nullptr), 0);
    const double mBasis = H * h / 2 * (1 + 3 * k) / (1 + 6 * k), mHoek = H * h / 2 * 3 * k / (1 + 6 * k);
    const double sway = H * std::pow(h, 3) * (2 + 3 * k) / (12 * rektest::kSolveEI * (1 + 6 * k));
    const double t = 1e-6;  // the members are not quite inextensible
    EXPECT_NEAR(Ux(2), sway, t * sway);
    EXPECT_NEAR(Ux(3), sway, t * sway);
    EXPECT_NEAR(std::fabs(Rm(1)), mBasis, t * mBasis);
    EXPECT_NEAR(Rm(1), Rm(4), t * mBasis);
    EXPECT_NEAR(std::fabs(M(0, 1)), mHoek, t * mHoek);
    EXPECT_NEAR(std::fabs(M(1, 0)), mHoek, t * mHoek);
    EXPECT_NEAR(Rx(1), -H / 2, t * H);
    EXPECT_NEAR(Rx(4), -H / 2, t * H);
    // overturning: the vertical reactions make up the moment of H less the base moments
    EXPECT_NEAR(Rz(4) * L, H * h - 2 * mBasis, t * H * h);
    const double swayWind = Ux(2), mWind = M(1, 0);

    ASSERT_EQ(Rek_Solve(model, 2, 0, nullptr), 0);
    const double mHoekQ = q * L * L / (6 * (2 + k));
    EXPECT_NEAR(std::fabs(M(1, 0)), mHoekQ, t * mHoekQ);
    EXPECT_NEAR(std::fabs(M(1, 1)), mHoekQ, t * mHoekQ);
    EXPECT_NEAR(std::fabs(Rm(1)), mHoekQ / 2, t * mHoekQ);
    EXPECT_NEAR(Rz(1), q * L / 2, 1e-6);
    EXPECT_NEAR(Ux(2), -Ux(3), 1e-12);  // symmetric: no sway, only the beam's shortening
    EXPECT_NEAR(Ux(2), 0.0, t * sway);
    EXPECT_NEAR(Ry(2), -Ry(3), 1e-12);
    const double mDak = M(1, 0), uDak = Ux(2);

    // the combination is the sum of its load cases times their factors
    ASSERT_EQ(Rek_Solve(model, 3, 0, nullptr), 0);
    EXPECT_NEAR(Ux(2), 1.5 * swayWind + 1.2 * uDak, 1e-9 * swayWind);
    EXPECT_NEAR(M(1, 0), 1.5 * mWind + 1.2 * mDak, 1e-6);
}

// The same portal with its members cut into pieces and the nodes entered out of order.
class RekOrderingTest : public RekPortalSolveTest {
protected:
    void Bouw() {
        // columns in three pieces, the beam in four; nodes in a scrambled order
        std::vector<std::pair<double, double>> punten;
        for (int i = 0; i <= 3; ++i) punten.push_back({0.0, h * i / 3});
        for (int i = 1; i <= 3; ++i) punten.push_back({L * i / 4, h});
        for (int i = 3; i >= 0; --i) punten.push_back({L, h * i / 3});
        std::vector<int> volgorde(punten.size());
        for (size_t i = 0; i < volgorde.size(); ++i) volgorde[i] = static_cast<int>((i * 5) % volgorde.size());
        std::vector<int> nummer(punten.size());
        for (size_t i = 0; i < volgorde.size(); ++i) {
            const auto [x, z] = punten[static_cast<size_t>(volgorde[i])];
            const double v = (z == 0.0) ? kRigid : 0.0;
            Knoop(x, z, v, v, v);
            nummer[static_cast<size_t>(volgorde[i])] = static_cast<int>(i) + 1;
        }
        for (size_t i = 0; i + 1 < punten.size(); ++i) Staaf(nummer[i], nummer[i + 1], i >= 3 && i < 7 ? 2 : 1);
        ASSERT_EQ(Rek_AddLoadCase(model, "wind", 0), 1);
        ASSERT_EQ(Rek_AddLoadCase(model, "dak", 0), 1);
        ASSERT_EQ(Rek_AddNodeLoad(model, 1, nummer[3], 17, H, 1.0), 1);
        for (int s = 3; s < 7; ++s) Q(2, s, -q);
        ASSERT_EQ(Rek_AllocResults(model), 0);
        hoek = nummer[3];
    }
    int hoek = 0;
};

TEST_F(RekOrderingTest, EveryNodeOrderingGivesTheSameResults) {
    Bouw();
    const STR_REK_AANTALLEN& a = Counts();
    std::vector<double> c;
    for (int i = 0; i < a.nKnopen; ++i) c.insert(c.end(), {+model->knopen[i].x, +model->knopen[i].z});
    std::vector<int> paren;
    for (int s = 0; s < a.nElementen; ++s) paren.insert(paren.end(), {model->staven[s].beginKnoop - 1, model->staven[s].eindKnoop - 1});

    std::vector<std::vector<double>> resultaten, krachten;
    std::vector<int> banden;
    for (int volgorde : {REK_VOLGORDE_IDENTITEIT, REK_VOLGORDE_CUTHILL_MCKEE, REK_VOLGORDE_XZ, REK_VOLGORDE_ZX}) {
        SCOPED_TRACE("ordering " + std::to_string(volgorde));
        int* tabel = nullptr;
        int d = 0;
        ASSERT_EQ(Rek_RenumberWith(volgorde, a.nKnopen, c.data(), 2, paren.data(), a.nElementen, &tabel, &d), 0);
        banden.push_back(d);
        std::vector<double> r, kr;
        for (int geval = 1; geval <= 2; ++geval) {
            int code = 0, eq = 0;
            ASSERT_EQ(SolveEx(tabel, d, geval, &code, &eq), 0);
            for (int k = 1; k <= a.nKnopen; ++k) r.insert(r.end(), {Ux(k), Uz(k), Ry(k)});
            for (int k = 1; k <= a.nKnopen; ++k) kr.insert(kr.end(), {Rx(k), Rz(k), Rm(k)});
            for (int s = 0; s < a.nElementen; ++s) kr.insert(kr.end(), {N(s, 0), V(s, 1), M(s, 0), M(s, 1)});
        }
        KRLIB_Free("RekHernummering", &tabel, sizeof(int), __FILE__, __LINE__);
        resultaten.push_back(r);
        krachten.push_back(kr);
    }
    // the orderings differ, and the scrambled entry order is the worst of them
    EXPECT_GT(banden[0], banden[1]);
    EXPECT_GT(banden[0], banden[2]);
    // displacements to 1e-11 m (the rigid members, A = 100 m2, make the system stiff: a blocked
    // factorisation rounds differently in every order), forces (of order 10 kN) to 1e-7
    for (size_t o = 1; o < resultaten.size(); ++o) {
        for (size_t i = 0; i < resultaten[0].size(); ++i)
            EXPECT_NEAR(resultaten[o][i], resultaten[0][i], 1e-11) << "displacement " << i;
        for (size_t i = 0; i < krachten[0].size(); ++i)
            EXPECT_NEAR(krachten[o][i], krachten[0][i], 1e-7) << "force " << i;
    }
    // the one-call solve keeps the best ordering and the same results
    ASSERT_EQ(Rek_Solve(model, 1, 0, nullptr), 0);
    EXPECT_NE(Rek_LastRenumbering(), REK_VOLGORDE_IDENTITEIT);
    EXPECT_NEAR(Ux(hoek), resultaten[0][3 * (hoek - 1)], 1e-11);
    const double sway = H * std::pow(h, 3) * (2 + 3 * k) / (12 * rektest::kSolveEI * (1 + 6 * k));
    EXPECT_NEAR(Ux(hoek), sway, 1e-6 * sway);
}

// The renumbering keeps the identity unless an ordering is strictly better.
TEST(RekRenumberTest, KeepsTheBestOrderingAndIsolatedNodesStartTheirOwnParts) {
    struct Geval {
        const char* naam;
        std::vector<double> xz;
        std::vector<int> paren;
        int d;
        int volgorde;
    };
    const std::vector<Geval> gevallen = {
        {"chain numbered along the chain", {0, 0, 1, 0, 2, 0, 3, 0}, {0, 1, 1, 2, 2, 3}, 1, REK_VOLGORDE_IDENTITEIT},
        // a straight beam entered as 0, 3, 1, 4, 2 along x: Cuthill-McKee from an end node,
        // the equally good x ordering does not replace it
        {"beam in random order", {0, 0, 3, 0, 1, 0, 4, 0, 2, 0}, {0, 2, 2, 4, 4, 1, 1, 3}, 1, REK_VOLGORDE_CUTHILL_MCKEE},
        // a vertical column entered top first: z order, the x order cannot split the tie
        {"column entered downwards, with a loose node", {0, 3, 5, 0, 0, 0, 0, 2, 0, 1}, {0, 3, 3, 4, 4, 2}, 1,
         REK_VOLGORDE_CUTHILL_MCKEE},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const int n = static_cast<int>(g.xz.size() / 2), m = static_cast<int>(g.paren.size() / 2);
        int* tabel = nullptr;
        int d = -1;
        ASSERT_EQ(Rek_RenumberCore(n, g.xz.data(), 2, g.paren.data(), m, &tabel, &d), 0);
        EXPECT_EQ(d, g.d);
        EXPECT_EQ(Rek_LastRenumbering(), g.volgorde);
        std::vector<int> t(tabel, tabel + n);
        std::vector<int> gesorteerd = t;
        std::sort(gesorteerd.begin(), gesorteerd.end());
        for (int i = 0; i < n; ++i) EXPECT_EQ(gesorteerd[static_cast<size_t>(i)], i);  // a permutation
        KRLIB_Free("RekHernummering", &tabel, sizeof(int), __FILE__, __LINE__);
    }
    // the loose node (degree 0) is numbered first, as the start of a part of its own
    int* tabel = nullptr;
    int d = 0;
    const double xz[] = {0, 3, 5, 0, 0, 0, 0, 2, 0, 1};
    const int paren[] = {0, 3, 3, 4, 4, 2};
    ASSERT_EQ(Rek_RenumberWith(REK_VOLGORDE_CUTHILL_MCKEE, 5, xz, 2, paren, 3, &tabel, &d), 0);
    EXPECT_EQ(tabel[1], 0);
    KRLIB_Free("RekHernummering", &tabel, sizeof(int), __FILE__, __LINE__);
}

// A failed solution: the code, its text, and the model left to its owner.
TEST_F(RekSolveTest, AFailedSolveIsShownAndTheCorrectedModelSolvesAgain) {
    const double L = 6.0, q = 10.0;
    // no support along x: the beam can slide, the system is singular
    Knoop(0, 0, 0, kRigid, 0);
    Knoop(L, 0, 0, kRigid, 0);
    Staaf(1, 2);
    ASSERT_EQ(Rek_AddLoadCase(model, "q", 0), 1);
    Q(1, 0, -q);
    ASSERT_EQ(Rek_AllocResults(model), 0);
    win32::ClearRecordedMessageBoxes();
    ASSERT_EQ(Rek_Solve(model, 1, 0, nullptr), REK_SINGULIER);
    // the model is still the caller's and the current one, unsolved
    EXPECT_EQ(HuidigRekModel(), model);
    EXPECT_NE(model->huidigeSelectie, 1);
    const auto& boxes = win32::RecordedMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Raamwerkberekening");
    EXPECT_NE(boxes[0].text.find("2 De constructie is instabiel"), std::string::npos) << boxes[0].text;
    EXPECT_NE(Warnings().find("Belastinggeval:1"), std::string::npos) << Warnings();

    // the full entry names the failing equation
    int* tabel = nullptr;
    int d = 0, code = 0, eq = 0;
    ASSERT_EQ(Rek_RenumberNodes(model, &tabel, &d), 0);
    EXPECT_EQ(SolveEx(tabel, d, 1, &code, &eq), REK_SINGULIER);
    EXPECT_EQ(code, REK_SINGULIER);
    EXPECT_GT(eq, 0);
    EXPECT_LE(eq, 6);
    KRLIB_Free("RekHernummering", &tabel, sizeof(int), __FILE__, __LINE__);

    // corrected: a support along x at the first node
    Steun(1, 1);
    win32::ClearRecordedMessageBoxes();
    ASSERT_EQ(Rek_Solve(model, 1, 0, nullptr), 0);
    EXPECT_TRUE(win32::RecordedMessageBoxes().empty());
    EXPECT_EQ(model->huidigeSelectie, 1);
    EXPECT_NEAR(Rz(1), q * L / 2, 1e-9);
    EXPECT_NEAR(Ry(1), q * std::pow(L, 3) / (24 * kSolveEI), 1e-12);
}

TEST_F(RekSolveTest, OutOfMemoryAnywhereInASolveGivesCode3OrSolves) {
    const double L = 6.0;
    Knoop(0, 0, kRigid, kRigid, 0);
    Knoop(L / 2, 0);
    Knoop(L, 0, 0, kRigid, 0);
    Staaf(1, 2);
    Staaf(2, 3);
    ASSERT_EQ(Rek_AddLoadCase(model, "q", 0), 1);
    Q(1, 0, -10.0);
    Q(1, 1, -10.0);
    ASSERT_EQ(Rek_AllocResults(model), 0);
    ASSERT_EQ(Rek_Solve(model, 1, 0, nullptr), 0);
    // every allocation of a solve fails in turn; each failure is reported as out of memory (or,
    // in a member course, as its course error) and the model stays usable
    int mislukt = 0;
    for (int n = 0; n < 300; ++n) {
        SCOPED_TRACE("allocation " + std::to_string(n));
        krlib::FailAllocationsAfter(n, 1);
        const int rc = Rek_Solve(model, 1, 0, nullptr);
        krlib::FailNextAllocations(0);
        if (rc != 0) {
            ++mislukt;
            EXPECT_TRUE(rc == REK_GEHEUGEN || rc == REK_VERLOOPFOUT + 1 || rc == REK_AFGEBROKEN) << rc;
        }
        if (IsProcAborted()) break;  // the kernel's out-of-memory stop ends the calculation
    }
    EXPECT_GT(mislukt, 0);
    if (!IsProcAborted()) {
        ASSERT_EQ(Rek_Solve(model, 1, 0, nullptr), 0);
        EXPECT_NEAR(Rz(1), 30.0, 1e-9);
    }
}

// The error texts of the kernel codes.
TEST_F(RekSolveTest, ErrorTextsOfTheKernelCodes) {
    struct Geval {
        int code;
        const char* begin;  // start of the shown line; null: nothing shown
        bool automatisch;
    };
    const Geval gevallen[] = {
        {REK_SINGULIER, "2 De constructie", false},
        {REK_GEHEUGEN, "3 Er is onvoldoende", false},
        {REK_MAXITT, "10001 De niet-lineaire", false},
        {REK_AFGEBROKEN, "10002 De raamwerkberekening is afgebroken", false},
        {REK_VERLOOPFOUT + 10, "11010 Een staaf", false},
        {REK_VERLOOPFOUT + 1, "11001 Het krachtsverloop", false},
        {424242, "424242 ", false},  // no line of its own: the number alone
        {424242, nullptr, true},     // ... and nothing in an automatic test run
        {REK_SINGULIER, "2 De constructie", true},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.code);
        win32::ClearRecordedMessageBoxes();
        KRLIB_SetQuarnTestAuto(g.automatisch ? 1 : 0);
        ForceMessageBoxOnOff(1);
        Rek_ShowError(nullptr, g.code);
        ForceMessageBoxOnOff(0);
        KRLIB_SetQuarnTestAuto(0);
        const auto& boxes = win32::RecordedMessageBoxes();
        if (!g.begin) {
            EXPECT_TRUE(boxes.empty());
            continue;
        }
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, "Raamwerkberekening");
        EXPECT_NE(boxes[0].text.find(std::string("\n") + g.begin), std::string::npos) << boxes[0].text;
    }
}

}  // namespace
