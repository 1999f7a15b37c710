// The nonlinear solution: tension-only and compression-only bracing, a moment-rotation spring
// that yields, a beam on a foundation that lifts off, node directions without stiffness, and the
// callbacks and codes of the solution run.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "RekIteratie.h"
#include "RekMeldingen.h"
#include "RekOplossen.h"
#include "RekWaarden.h"
#include "rek_solve_support.h"

namespace {

using rektest::kRigid;
using rektest::kSolveEI;
using rektest::RekSolveTest;

// A braced frame: columns 1-2 and 4-3 pinned at their feet, beam 2-3, diagonals 1-3 and 4-2
// hinged at both ends; a horizontal load H at node 2 (case 1: +H, case 2: -H).
class RekBracingTest : public RekSolveTest {
protected:
    static constexpr double h = 4.0, L = 6.0, H = 10.0;
    enum Diagonalen { BEIDE, ALLEEN_13, ALLEEN_42 };
    void Bouw(Diagonalen welke, int soort) {
        Knoop(0, 0, kRigid, kRigid, 0);
        Knoop(0, h);
        Knoop(L, h);
        Knoop(L, 0, kRigid, kRigid, 0);
        Staaf(1, 2);
        Staaf(2, 3);
        Staaf(4, 3);
        d13 = d42 = -1;
        if (welke != ALLEEN_42) d13 = Staaf(1, 3);
        if (welke != ALLEEN_13) d42 = Staaf(4, 2);
        for (int d : {d13, d42}) {
            if (d < 0) continue;
            Scharnieren(d);
            model->staven[d].staafSoort = soort;
        }
        ASSERT_EQ(Rek_AddLoadCase(model, "+H", 0), 1);
        ASSERT_EQ(Rek_AddLoadCase(model, "-H", 0), 1);
        ASSERT_EQ(Rek_AddNodeLoad(model, 1, 2, 17, H, 1.0), 1);
        ASSERT_EQ(Rek_AddNodeLoad(model, 2, 2, 17, -H, 1.0), 1);
        ASSERT_EQ(Rek_AllocResults(model), 0);
    }
    struct Uitkomst {
        double ux2, ux3, uz3, n13, n42, m;
    };
    Uitkomst Lees() const {
        return {Ux(2), Ux(3), Uz(3), d13 >= 0 ? N(d13, 0) : 0.0, d42 >= 0 ? N(d42, 0) : 0.0, M(0, 1)};
    }
    // The same frame with one diagonal, as an ordinary member, solved for case g.
    Uitkomst Referentie(Diagonalen welke, int g) {
        STR_REK_MODEL* eigen = model;
        model = nullptr;
        Create();
        EXPECT_EQ(Material(rektest::kSolveE), 1);
        EXPECT_EQ(Profile(rektest::kSolveA, rektest::kSolveI), 1);
        Bouw(welke, REK_STAAF_GEWOON);
        EXPECT_EQ(Rek_Solve(model, g, 0, nullptr), 0);
        const Uitkomst u = Lees();
        Rek_FreeModel(&model);
        model = eigen;
        SetHuidigRekModel(model);
        Rek_SelectModel(model);
        return u;
    }
    int d13 = -1, d42 = -1;
};

TEST_F(RekBracingTest, TensionOnlyXBracingDropsItsCompressedDiagonal) {
    const Uitkomst met13 = Referentie(ALLEEN_13, 1), met42 = Referentie(ALLEEN_42, 2);
    const Uitkomst beide = Referentie(BEIDE, 1);
    // both diagonals as ordinary members share the load, one in compression
    EXPECT_GT(beide.n13, 0.0);
    EXPECT_LT(beide.n42, 0.0);
    Bouw(BEIDE, REK_STAAF_TREK);
    for (int g = 1; g <= 2; ++g) {
        SCOPED_TRACE("case " + std::to_string(g));
        const Uitkomst& ref = g == 1 ? met13 : met42;
        ASSERT_EQ(Rek_Solve(model, g, 0, nullptr), 0);
        const Uitkomst u = Lees();
        // the compressed diagonal carries nothing; the frame acts as braced by the other alone
        EXPECT_EQ(g == 1 ? u.n42 : u.n13, 0.0);
        EXPECT_NEAR(g == 1 ? u.n13 : u.n42, g == 1 ? ref.n13 : ref.n42, 1e-9 * H);
        EXPECT_NEAR(u.ux2, ref.ux2, 1e-9 * std::fabs(ref.ux2));
        EXPECT_NEAR(u.ux3, ref.ux3, 1e-9 * std::fabs(ref.ux3));
        EXPECT_NEAR(u.uz3, ref.uz3, 1e-9 * std::fabs(ref.ux2));
        EXPECT_NEAR(u.m, ref.m, 1e-9 * H * h);
        // the tie in tension takes nearly all of H: N cos(alpha) ~ H
        EXPECT_NEAR((g == 1 ? u.n13 : u.n42) * L / std::hypot(L, h), H, 0.05 * H);
        EXPECT_EQ(Rek_LastIterationCount(), 2);
    }
    // no tension-only member kept a compression force
    EXPECT_EQ(Warnings().find("trekstaaf"), std::string::npos) << Warnings();
    // the switched members are whole again for the next solution
    EXPECT_EQ(+model->staven[d42].veren[0], kRigid);
}

TEST_F(RekBracingTest, ASlackTieThatCarriesLoadIsListedOncePerCase) {
    Bouw(BEIDE, REK_STAAF_TREK);
    ASSERT_EQ(Rek_AddMemberLoad(model, 1, d42 + 1, 11, -0.5, -0.5, 1.0, 0.0, 1.0), 1);  // on the slack tie
    ASSERT_EQ(Rek_Solve(model, 1, 0, nullptr), 0);
    ASSERT_EQ(Rek_Solve(model, 1, 0, nullptr), 0);
    ASSERT_EQ(Rek_SlackMemberCount(model), 1);
    const RekSlapLid* e = Rek_SlackMember(model, 0);
    EXPECT_EQ(e->geval, 1);
    EXPECT_EQ(e->soort, REK_STAAF_TREK);
    EXPECT_EQ(e->aantal, 1);
    EXPECT_EQ(e->staven[0], d42 + 1);
    EXPECT_EQ(e->breedte, 4);
    EXPECT_EQ(Rek_SlackMember(model, 1), nullptr);
    // each solve reports it to the mechanics messages: number 130, value 6, material kind 0
    ASSERT_EQ(krlib::MechMeldingCount(), 2);
    int32_t soort = -1;
    const KRLIB_MECHMELDING* m = krlib::MechMelding(1, &soort);
    EXPECT_EQ(soort, 0);
    EXPECT_EQ(m->nummer, 130);
    EXPECT_EQ(m->waarde1, 6);
    EXPECT_EQ(m->waarde2 | m->waarde3, 0);
}

TEST_F(RekBracingTest, CompressionOnlyBracingReleasesItsDiagonalInTension) {
    const Uitkomst met42 = Referentie(ALLEEN_42, 1);
    Bouw(BEIDE, REK_STAAF_DRUK);
    ASSERT_EQ(Rek_Solve(model, 1, 0, nullptr), 0);
    const Uitkomst u = Lees();
    // released step by step: the release stiffness falls from 1e7 by quarters below 0.02
    EXPECT_GE(Rek_LastIterationCount(), 15);
    EXPECT_LT(std::fabs(u.n13), 1e-4);
    EXPECT_NEAR(u.n42, met42.n42, 1e-4);
    EXPECT_NEAR(u.ux2, met42.ux2, 1e-6 * std::fabs(met42.ux2));
    EXPECT_EQ(Warnings().find("drukstaaf"), std::string::npos) << Warnings();
}

// Members of the slack list: member numbers below 1000 take four places, from 1000 five; an
// entry holds numbers while its width stays below 20.
TEST_F(RekSolveTest, SlackMemberListEntriesByTextWidth) {
    for (int s : {7, 8, 9, 10, 11}) Rek_AddSlackMember(model, 3, 1, s);
    Rek_AddSlackMember(model, 3, 1, 8);  // already held
    for (int s : {1000, 1001, 1002, 1003}) Rek_AddSlackMember(model, 4, 1, s);
    ASSERT_EQ(Rek_SlackMemberCount(model), 4);
    const int aantallen[4] = {4, 1, 3, 1};
    const int breedtes[4] = {16, 4, 15, 5};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Rek_SlackMember(model, i)->aantal, aantallen[i]) << i;
        EXPECT_EQ(Rek_SlackMember(model, i)->breedte, breedtes[i]) << i;
    }
    EXPECT_EQ(Rek_SlackMember(model, 1)->staven[0], 11);
}

// A propped cantilever whose fixed end is a rotational spring k with moment limits -Mp, +Mp.
class RekDiagramSpringTest : public RekSolveTest {
protected:
    static constexpr double L = 6.0, k = 1e5, Mp = 20.0;
    void SetUp() override {
        RekSolveTest::SetUp();
        ASSERT_EQ(Rek_AddNode(model, 0, 0, kRigid, kRigid, k, -Mp, Mp, 0, 0, 0), 1);
        Knoop(L, 0, 0, kRigid, 0);
        Staaf(1, 2);
        ASSERT_EQ(Rek_AddLoadCase(model, "licht", 0), 1);
        ASSERT_EQ(Rek_AddLoadCase(model, "zwaar", 0), 1);
        Q(1, 0, -qLicht);
        Q(2, 0, -qZwaar);
        ASSERT_EQ(Rek_AllocResults(model), 0);
        ASSERT_EQ(Counts().nDiagramRijen, 4);
    }
    static constexpr double qLicht = 3.0, qZwaar = 10.0;
};

TEST_F(RekDiagramSpringTest, ElasticBranchAndYieldedSpring) {
    // elastic: M = (q L^2 / 8) / (1 + 3 EI / (k L)), the rotation M / k
    ASSERT_EQ(Rek_Solve(model, 1, 0, nullptr), 0);
    EXPECT_GE(Rek_LastIterationCount(), 5);
    const double Me = qLicht * L * L / 8 / (1 + 3 * kSolveEI / (k * L));
    EXPECT_NEAR(std::fabs(Rm(1)), Me, 1e-6 * Me);
    EXPECT_NEAR(std::fabs(Ry(1)), Me / k, 1e-6 * Me / k);
    EXPECT_NEAR(Rz(2), qLicht * L / 2 - Me / L, 1e-6);
    // yielded: q L^2 / 8 = 45 exceeds Mp; the spring holds Mp and the span carries the rest
    ASSERT_EQ(Rek_Solve(model, 2, 0, nullptr), 0);
    EXPECT_GE(Rek_LastIterationCount(), 5);
    EXPECT_LT(Rek_LastIterationCount(), kRekMaxIteraties);
    EXPECT_NEAR(std::fabs(Rm(1)), Mp, 1e-3 * Mp);
    EXPECT_NEAR(Rz(2), qZwaar * L / 2 - Mp / L, 1e-3);
    EXPECT_NEAR(Rz(1), qZwaar * L / 2 + Mp / L, 1e-3);
    // beyond the elastic rotation Mp / k
    EXPECT_GT(std::fabs(Ry(1)), 2 * Mp / k);
}

TEST_F(RekDiagramSpringTest, TheIterationLimitIsReachedOnlyWhenSomethingStillMoves) {
    // A tolerance of 0 keeps the spring test open until the limit: code 10001 with 50 in the
    // equation out-argument and the warning with the case name.
    int* tabel = nullptr;
    int d = 0, code = 0, eq = 0;
    ASSERT_EQ(Rek_RenumberNodes(model, &tabel, &d), 0);
    auto los = [&](double tol) {
        code = eq = 0;
        return Rek_SolveEx(model, &code, 1.6, tol, tabel, d, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                           nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0, nullptr, &eq,
                           0);
    };
    // the tolerance at which the spring settles exactly in the last allowed iteration
    double boven = 1.0, onder = 0.0;
    ASSERT_EQ(los(boven), 0);
    ASSERT_LT(Rek_LastIterationCount(), kRekMaxIteraties);
    for (int i = 0; i < 200; ++i) {
        const double t = (boven + onder) / 2;
        if (t == boven || t == onder) break;
        if (los(t) == 0 && Rek_LastIterationCount() < kRekMaxIteraties)
            boven = t;
        else
            onder = t;
    }
    // just below the smallest tolerance met within 49 iterations, the 50th settles it
    ASSERT_GT(onder, 0.0);
    EXPECT_EQ(los(boven * (1 - 1e-9)), 0) << "tolerance " << boven;
    EXPECT_EQ(Rek_LastIterationCount(), kRekMaxIteraties);
    EXPECT_EQ(code, 0);
    WarningList_Reset();
    EXPECT_EQ(los(0.0), REK_MAXITT);
    EXPECT_EQ(code, REK_MAXITT);
    EXPECT_EQ(eq, kRekMaxIteraties);
    EXPECT_NE(Warnings().find("Belastinggeval:2"), std::string::npos) << Warnings();
    KRLIB_Free("RekHernummering", &tabel, sizeof(int), __FILE__, __LINE__);
}

// A beam of length 10 m on a foundation of 10,000 kN/m2 that only pushes, held along x at its
// start, with a load P down 2 m from its start: some 3 pi / (4 lambda) beyond the load the linear
// beam would pull the soil up.
class RekLiftOffTest : public RekSolveTest {
protected:
    static constexpr double L = 10.0, kb = 1e4, P = 100.0, a = 2.0;
    void Bouw(int zijden, bool gelijkmatig) {
        Knoop(0, 0, kRigid, 0, 0);
        Knoop(L, 0);
        Staaf(1, 2);
        STR_REK_STAAFDEEL& d = model->staafDelen[0];
        d.bedding = kb;
        d.beddingSoort = zijden;
        ASSERT_EQ(Rek_AddLoadCase(model, "P", 0), 1);
        if (gelijkmatig)
            Q(1, 0, -20.0);
        else
            ASSERT_EQ(Rek_AddMemberLoad(model, 1, 1, 23, -P, -P, a, 0.0, 1.0), 1);
        ASSERT_EQ(Rek_AllocResults(model), 0);
    }
    double W(double x) {
        int vraag[4] = {0, 0, 0, 1}, gev[2], n = 0, fout = 0;
        double w[8] = {};
        Rek_MemberValuesAt(&x, 0, 3, 4, vraag, gev, 0.0, &n, 1, 1, 0, 0, model->verloopBuig[0], 500, w, &fout);
        EXPECT_EQ(fout, 0);
        return w[3];
    }
    // The foundation pressure integrated along the beam (Simpson), modulus 0.1 where lifted.
    double Grondreactie() {
        const int n = 2000;
        const STR_REK_STAAFWERK* w = model->werk[0];
        auto modulus = [&](double x) {
            for (int i = 0; i + 1 < w->nContactzones; ++i)
                if (x >= w->contactzones[i].positie && x <= w->contactzones[i + 1].positie)
                    return w->contactzones[i].opgelicht ? 0.1 : kb;
            return kb;
        };
        double s = 0.0;
        for (int i = 0; i <= n; ++i) {
            const double x = L * i / n;
            const double g = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2);
            s += g * modulus(x) * W(x);
        }
        return s * L / n / 3;
    }
};

TEST_F(RekLiftOffTest, TheBeamLiftsOffWhereTheSoilWouldPull) {
    // both sides acting: the linear beam pulls the soil up over a stretch
    Bouw(3, false);
    ASSERT_EQ(Rek_Solve(model, 1, 0, nullptr), 0);
    const double lambda = std::pow(kb / (4 * kSolveEI), 0.25);
    EXPECT_EQ(model->werk[0]->nContactzones, 0);
    const double nul = a + 0.75 * 3.14159265 / lambda;  // zero of the infinite beam's deflection
    EXPECT_GT(W(nul + 1.0), 0.0);
    EXPECT_LT(W(a), 0.0);
    Rek_FreeModel(&model);

    Create();
    ASSERT_EQ(Material(rektest::kSolveE), 1);
    ASSERT_EQ(Profile(rektest::kSolveA, rektest::kSolveI), 1);
    Bouw(1, false);  // lifts off where the deflection is upwards
    ASSERT_EQ(Rek_Solve(model, 1, 0, nullptr), 0);
    EXPECT_GT(Rek_LastIterationCount(), 1);
    const STR_REK_STAAFWERK* w = model->werk[0];
    ASSERT_GE(w->nContactzones, 2);
    EXPECT_EQ(w->contactzones[0].opgelicht, 0);
    EXPECT_EQ(+w->contactzones[0].positie, 0.0);
    const double grens = +w->contactzones[1].positie;
    EXPECT_GT(grens, a + 1.0);
    EXPECT_LT(grens, nul + 1.0);
    EXPECT_EQ(w->contactzones[1].opgelicht, 1);
    EXPECT_EQ(+w->contactzones[w->nContactzones - 1].positie, L);
    // pressed where in contact, lifted beyond
    for (double x = 0.0; x < grens - 0.2; x += 0.25) EXPECT_LT(W(x), 1e-9) << x;
    for (double x = grens + 0.2; x <= L; x += 0.5) EXPECT_GT(W(x), 0.0) << x;
    // the soil carries the load
    EXPECT_NEAR(Grondreactie(), -P, 0.01 * P);
}

TEST_F(RekLiftOffTest, ABeamPressedInOverItsWholeLengthKeepsFullContact) {
    Bouw(1, true);
    ASSERT_EQ(Rek_Solve(model, 1, 0, nullptr), 0);
    EXPECT_EQ(model->werk[0]->nContactzones, 0);
    for (double x : {0.0, 2.5, 5.0, 10.0}) EXPECT_NEAR(W(x), -20.0 / kb, 1e-9) << x;
}

// Node directions without stiffness.
TEST_F(RekSolveTest, AHingedNodeIsFixedAndReportedOnceALooseNodeSilently) {
    const double L = 5.0, q = 8.0;
    Knoop(0, 0, kRigid, kRigid, 0);
    Knoop(L, 0, 0, kRigid, 0);
    Knoop(2 * L, 0, 0, kRigid, 0);
    Knoop(20, 0);  // no member at all
    Staaf(1, 2);
    Staaf(2, 3);
    model->staven[0].veren[10] = 0.0;  // both members hinged at node 2
    model->staven[1].veren[4] = 0.0;
    ASSERT_EQ(Rek_AddLoadCase(model, "q", 0), 1);
    ASSERT_EQ(Rek_AddLoadCase(model, "q2", 0), 1);
    Q(1, 0, -q);
    Q(1, 1, -q);
    Q(2, 0, -2 * q);
    int* tabel = nullptr;
    int d = 0, code = 0, eq = 0;
    ASSERT_EQ(Rek_AllocResults(model), 0);
    ASSERT_EQ(Rek_RenumberNodes(model, &tabel, &d), 0);
    ASSERT_EQ(SolveEx(tabel, d, -2, &code, &eq), 0);  // both load cases in one run
    KRLIB_Free("RekHernummering", &tabel, sizeof(int), __FILE__, __LINE__);
    ASSERT_EQ(WarningList_Count(), 1) << Warnings();
    const std::string t = Warnings();
    EXPECT_NE(t.find("Knoop 2 (x = 5.000 m, z = 0.000 m)"), std::string::npos) << t;
    EXPECT_NE(t.find("rotatie"), std::string::npos) << t;
    EXPECT_EQ(t.find("verplaatsing in x"), std::string::npos) << t;
    // the last case: two simply supported spans, the second unloaded
    EXPECT_NEAR(Rz(1), q * L, 1e-9);
    EXPECT_NEAR(Rz(2), q * L, 1e-9);
    EXPECT_NEAR(Rz(3), 0.0, 1e-9);
    EXPECT_NEAR(M(0, 1), 0.0, 1e-9);
    // a second solution reports it again only as the same warning
    ASSERT_EQ(Rek_Solve(model, 1, 0, nullptr), 0);
    EXPECT_EQ(WarningList_Count(), 1);
}

TEST_F(RekSolveTest, ANodeThatLosesItsLastRotationalStiffnessInALaterIterationIsReported) {
    // member 1-2 hinged at node 2; the tie 2-3 alone holds the rotation of node 2 until a push
    // along it switches it off in the first iteration
    Knoop(0, 0, kRigid, kRigid, kRigid);
    Knoop(3, 0);
    Knoop(6, 0, kRigid, kRigid, kRigid);
    Staaf(1, 2);
    const int tie = Staaf(2, 3);
    model->staven[0].veren[10] = 0.0;
    model->staven[tie].staafSoort = REK_STAAF_TREK;
    ASSERT_EQ(Rek_AddLoadCase(model, "P", 0), 1);
    ASSERT_EQ(Rek_AddNodeLoad(model, 1, 2, 17, 10.0, 1.0), 1);
    ASSERT_EQ(Rek_AllocResults(model), 0);
    ASSERT_EQ(Rek_Solve(model, 1, 0, nullptr), 0);
    EXPECT_NEAR(N(0, 0), 10.0, 1e-9);
    EXPECT_EQ(N(tie, 0), 0.0);
    ASSERT_EQ(WarningList_Count(), 1) << Warnings();
    EXPECT_NE(Warnings().find("Knoop 2 "), std::string::npos) << Warnings();
}

TEST_F(RekSolveTest, AMechanismGivesTheUnstableCodeWithItsText) {
    // a portal hinged at its feet and at both corners sways freely
    Knoop(0, 0, kRigid, kRigid, 0);
    Knoop(0, 4);
    Knoop(6, 4);
    Knoop(6, 0, kRigid, kRigid, 0);
    const int a = Staaf(1, 2), b = Staaf(2, 3), c = Staaf(4, 3);
    model->staven[a].veren[10] = 0.0;
    model->staven[c].veren[10] = 0.0;
    (void)b;
    ASSERT_EQ(Rek_AddLoadCase(model, "H", 0), 1);
    ASSERT_EQ(Rek_AddNodeLoad(model, 1, 2, 17, 10.0, 1.0), 1);
    ASSERT_EQ(Rek_AllocResults(model), 0);
    win32::ClearRecordedMessageBoxes();
    EXPECT_EQ(Rek_Solve(model, 1, 0, nullptr), REK_SINGULIER);
    ASSERT_EQ(win32::RecordedMessageBoxes().size(), 1u);
    EXPECT_NE(win32::RecordedMessageBoxes()[0].text.find("2 De constructie is instabiel"), std::string::npos);
    // no tension-only, compression-only or bedded member: only the warning with the case name
    EXPECT_NE(Warnings().find("Belastinggeval:1"), std::string::npos) << Warnings();
}

TEST_F(RekBracingTest, AnUnstableFrameWithASwitchedTieShowsTheTieMessage) {
    // without the tie 1-3 (compressed under -H... here tension-only 4-2 alone, pushed) the
    // pinned frame with hinged corners is a mechanism
    Bouw(ALLEEN_42, REK_STAAF_TREK);
    model->staven[0].veren[10] = 0.0;
    model->staven[2].veren[10] = 0.0;
    win32::ClearRecordedMessageBoxes();
    EXPECT_EQ(Rek_Solve(model, 1, 0, nullptr), REK_SINGULIER);
    const auto& boxes = win32::RecordedMessageBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[0].text.find("trek- of drukstaven"), std::string::npos) << boxes[0].text;
    EXPECT_NE(boxes[1].text.find("2 De constructie is instabiel"), std::string::npos) << boxes[1].text;
}

}  // namespace
