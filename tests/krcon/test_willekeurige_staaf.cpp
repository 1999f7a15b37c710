// The arbitrary steel member's calculation: the profile selection of the optimisation, the
// recompute of both buckling axes, the kernel run on a two-span beam, the model of each plane with
// its result tables, and an IPE 400 beam-column checked per combination through the steel engine.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "CombinatieLijst.h"
#include "KrConRekModel.h"
#include "ProcesStaalKoppelingen.h"
#include "ProcesStaalRecords.h"
#include "RekResultaatVragen.h"
#include "StaalWillekeurigeStaaf.h"
#include "proces_staal_support.h"
#include "rek_solve_support.h"

namespace {

using rektest::kRigid;

// ---- the profile selection ---------------------------------------------------------------------

struct Reeks {
    std::vector<double> kandidaten;
    double gekozen;
};

double Kies(const std::vector<double>& kandidaten) {
    double beste = 1e10, besteR = 1e10, gekozen = 0.0;
    for (double r : kandidaten)
        if (StaalWillekeurigeStaaf_KiesKandidaat(r, &beste, &besteR)) gekozen = r;
    EXPECT_DOUBLE_EQ(besteR, gekozen);
    return gekozen;
}

TEST(WillekeurigeStaafOptimalisatie, SelectionKeepsTheBestCandidate) {
    const Reeks reeksen[] = {
        // 2.5 first (b = 1e10), then 1.4 (|0.4| < |1.5|), then 0.7 (b = 0.4 <= 1, |-0.3| < 0.4, 0.7 <= 1.0001)
        {{2.5, 1.4, 0.7}, 0.7},
        // the deviation alone would keep the failing 1.4 (|-0.5| is not below 0.4): the passing 0.5 wins
        {{1.4, 0.5}, 0.5},
        // two passing candidates: the one nearer to 1 (|-0.05| < |-0.3|)
        {{0.7, 0.95}, 0.95},
        // a failing candidate never replaces a passing best, however near to 1
        {{0.95, 1.02}, 0.95},
        // equal deviations keep the earlier candidate
        {{0.8, 1.2}, 0.8},
    };
    for (const Reeks& r : reeksen) EXPECT_DOUBLE_EQ(Kies(r.kandidaten), r.gekozen) << r.kandidaten.size();
}

// ---- the recompute of both axes -----------------------------------------------------------------

std::vector<int> gAssen;
int PerAs(STR_STAAL_WILLEKEURIGESTAAF* r, int as) {
    gAssen.push_back(as);
    EXPECT_EQ(r->mphiOverschreven[0], 0);
    EXPECT_EQ(r->mphiOverschreven[1], 0);
    return 1;
}

TEST(WillekeurigeStaafKniklengte, ARecomputeClearsBothOverrideFlags) {
    STR_STAAL_WILLEKEURIGESTAAF r{};
    r.mphiOverschreven[0] = r.mphiOverschreven[1] = 1;
    gAssen.clear();
    EXPECT_EQ(StaalWillekeurigeStaaf_HerberekenKniklengtes(&r, PerAs), 1);
    EXPECT_EQ(gAssen, (std::vector<int>{0, 1}));
    EXPECT_EQ(r.mphiOverschreven[0], 0);
    EXPECT_EQ(r.mphiOverschreven[1], 0);
}

// ---- the kernel run -------------------------------------------------------------------------------

class KernelRunTest : public rektest::RekSolveTest {
protected:
    void SetUp() override {
        RekSolveTest::SetUp();
        StaalWillekeurigeStaaf_ResetVoorTests();
        win32::ClearDebugOutput();
    }
    void TearDown() override {
        SetHuidigRekModel(nullptr);
        StaalWillekeurigeStaaf_ResetVoorTests();
        RekSolveTest::TearDown();
    }
};

TEST_F(KernelRunTest, TwoEqualSpansUnderAUniformLoad) {
    // Two spans of L = 6 m on a pin and two rollers, q = 10 kN/m over both.
    const double L = 6.0, q = 10.0;
    Knoop(0, 0, kRigid, kRigid, 0);
    Knoop(L, 0, 0, kRigid, 0);
    Knoop(2 * L, 0, 0, kRigid, 0);
    Staaf(1, 2);
    Staaf(2, 3);
    Steun(1, 1);
    Steun(1, 3);
    Steun(2, 3);
    Steun(3, 3);
    ASSERT_EQ(Rek_AddLoadCase(model, "q", 0), 1);
    Q(1, 0, q);
    Q(1, 1, q);
    ASSERT_EQ(Rek_AllocResults(model), 0);
    SetHuidigRekModel(model);
    ASSERT_EQ(StaalWillekeurigeStaaf_RunKernel(nullptr, 0, 1, nullptr, nullptr, 1), 1);
    EXPECT_EQ(model->huidigeSelectie, 1);
    // Three-moment equation: inner support moment q L^2 / 8 = 45 kNm; reactions 3 q L / 8 = 22.5 kN
    // at the ends and 10 q L / 8 = 75 kN at the inner support (together 2 q L = 120 kN).
    EXPECT_NEAR(std::fabs(Rz(1)), 3 * q * L / 8, 1e-6);
    EXPECT_NEAR(std::fabs(Rz(2)), 10 * q * L / 8, 1e-6);
    EXPECT_NEAR(std::fabs(Rz(3)), 3 * q * L / 8, 1e-6);
    EXPECT_NEAR(std::fabs(Rek_ResultAt(model, 1, 1, 1, L, 1, 2)), q * L * L / 8, 1e-6);
    EXPECT_NEAR(std::fabs(Rek_ResultAt(model, 1, 2, 2, 0.0, 1, 2)), q * L * L / 8, 1e-6);
    // the span moment at 3 L / 8 from an end: 9 q L^2 / 128 = 25.3125 kNm
    EXPECT_NEAR(std::fabs(Rek_ResultAt(model, 1, 1, 1, 3 * L / 8, 1, 2)), 9 * q * L * L / 128, 1e-6);
    // the end shear is the end reaction
    EXPECT_NEAR(std::fabs(Rek_ResultAt(model, 1, 1, 1, 0.0, 0, 2)), 3 * q * L / 8, 1e-6);
    // the trace hooks were called
    const std::string& trace = win32::DebugOutput();
    EXPECT_NE(trace.find("krcon_inibob\n"), std::string::npos);
}

TEST_F(KernelRunTest, AnUnstableModelIsReportedAndTheModelReset) {
    // A member without supports.
    Knoop(0, 0);
    Knoop(6, 0);
    Staaf(1, 2);
    ASSERT_EQ(Rek_AddLoadCase(model, "q", 0), 1);
    Q(1, 0, 10.0);
    ASSERT_EQ(Rek_AllocResults(model), 0);
    SetHuidigRekModel(model);
    const size_t voor = Boxes().size();
    EXPECT_EQ(StaalWillekeurigeStaaf_RunKernel(nullptr, 0, 1, nullptr, nullptr, 1), 0);
    EXPECT_EQ(HuidigRekModel(), nullptr);
    EXPECT_GT(Boxes().size(), voor);
    model = nullptr;  // reset with mode 0 frees the model itself
}

TEST_F(KernelRunTest, WithoutAModelNothingRuns) {
    SetHuidigRekModel(nullptr);
    EXPECT_EQ(StaalWillekeurigeStaaf_RunKernel(nullptr, 0, 1, nullptr, nullptr, 1), 0);
}

// ---- the model of a plane and the result tables ---------------------------------------------------

// IPE 400 S355 of 6 m; its published section values (h 400, b 180, tw 8.6, tf 13.5, r 21):
// Iy 23130 cm4, Iz 1318 cm4.
STR_STAAL_WILLEKEURIGESTAAF Ipe400() {
    STR_STAAL_WILLEKEURIGESTAAF r{};
    std::strcpy(r.profielNaam, "IPE400");
    r.gewalstGelast = 1;
    r.fy = 355.0f;
    r.klasse = 1;
    r.lengte = 6.0f;
    std::strcpy(r.kipsteunenBoven, "6.000");
    std::strcpy(r.kipsteunenOnder, "6.000");
    r.eindKeuze[0] = r.eindKeuze[1] = 2;
    r.kniklengte[0] = r.kniklengte[1] = 6.0f;
    r.betrouwbaarheidsklasse = 4;
    r.gammaG1 = 1.2f;
    r.gammaQ1 = 1.5f;
    r.gammaG2 = 1.35f;
    r.gammaQ2 = 1.5f;
    r.psi1 = 0.5f;
    r.psiBruikbaarheid = 1.0f;
    r.aangrijpplaats = 0.5f;
    r.toelBijkomend = 0.004f;
    r.toelEind = 0.004f;
    r.profielType = PRF_IPE;
    r.staafSoort = 1;
    return r;
}

class WillekeurigeStaafTest : public rektest::RekTest {
protected:
    void SetUp() override {
        RekTest::SetUp();
        staaltest::ResetEngine();
        StaalWillekeurigeStaaf_ResetVoorTests();
        KRLIB_SetNormStaal(2);
    }
    void TearDown() override {
        StaalWillekeurigeStaaf_ResetVoorTests();
        staaltest::ResetEngine();
        RekTest::TearDown();
    }
};

TEST_F(WillekeurigeStaafTest, EachPlaneHasTwoLoadCasesAndFourCombinations) {
    STR_STAAL_WILLEKEURIGESTAAF r = Ipe400();
    r.qPermanent[0] = 10.0f;
    ASSERT_EQ(StaalWillekeurigeStaaf_BouwModel(TextLib(), &model, &r, 0), 0);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(Counts().nBelastingGevallen, 2);
    ASSERT_EQ(Counts().nCombinaties, 4);
    const int soorten[4] = {1, 1, 2, 7};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(model->combinaties[k].type, soorten[k]) << k;
    // pass 0 keeps the profile on its strong axis: Iy = 23130 cm4 = 2.313e-4 m4
    EXPECT_NEAR(model->profielen[0].I, 2.313e-4, 0.01 * 2.313e-4);
    EXPECT_NEAR(model->staven[0].lengte, 6.0, 1e-9);
    Rek_FreeModel(&model);

    // pass 1 turns it a quarter turn: Iz = 1318 cm4 = 1.318e-5 m4
    ASSERT_EQ(StaalWillekeurigeStaaf_BouwModel(TextLib(), &model, &r, 1), 0);
    EXPECT_NEAR(model->profielen[0].I, 1.318e-5, 0.01 * 1.318e-5);
    // the uniform load of the plane in pass 0 is no load out of the plane
    EXPECT_EQ(Counts().nStaafBelastingen, 0);
}

TEST_F(WillekeurigeStaafTest, ResultTablesOfTheFundamentalCombinations) {
    STR_STAAL_WILLEKEURIGESTAAF r = Ipe400();
    r.qPermanent[0] = 10.0f;
    r.wringPermanent = 2.0f;
    r.wringVeranderlijk = 1.0f;
    r.aanpendelendPermanent[0] = 10.0f;
    r.aanpendelendVeranderlijk[0] = 20.0f;
    r.aanpendelendPermanent[1] = 5.0f;
    ASSERT_EQ(StaalWillekeurigeStaaf_BouwModel(TextLib(), &model, &r, 0), 0);
    ASSERT_EQ(StaalWillekeurigeStaaf_VulMomenten(), 1);
    ASSERT_EQ(StaalWillekeurigeStaaf_VulWringing(&r), 1);
    ASSERT_EQ(StaalWillekeurigeStaaf_VulAanpendelend(&r, 0), 1);
    ASSERT_EQ(StaalWillekeurigeStaaf_VulAanpendelend(&r, 1), 1);
    ASSERT_NE(StaalWillekeurigeStaaf_ResultaatRij(0), nullptr);
    ASSERT_NE(StaalWillekeurigeStaaf_ResultaatRij(1), nullptr);
    // copies: the rows are packed to 2 bytes
    const StaalKrachtVerloop k1 = *StaalWillekeurigeStaaf_ResultaatRij(0), k2 = *StaalWillekeurigeStaaf_ResultaatRij(1);
    const StaalKrachtVerloop *r1 = &k1, *r2 = &k2;
    EXPECT_EQ(r1->combinatie, 1);
    EXPECT_EQ(r2->combinatie, 2);
    // combination 1: 1.2 x 10 kN/m on 6 m: M(L/2) = 12 x 36 / 8 = 54 kNm, V(0) = 12 x 6 / 2 = 36 kN
    EXPECT_NEAR(std::fabs(r1->Mmidden), 54e6f, 54e6f * 1e-4f);
    EXPECT_NEAR(std::fabs(r1->Mbegin), 0.0f, 1.0f);
    EXPECT_NEAR(std::fabs(r1->Meind), 0.0f, 1.0f);
    EXPECT_NEAR(std::fabs(r1->Vbegin), 36e3f, 36e3f * 1e-4f);
    EXPECT_NEAR(std::fabs(r1->Vmidden), 0.0f, 1.0f);
    // combination 2: 1.35 x 10: M(L/2) = 13.5 x 36 / 8 = 60.75 kNm
    EXPECT_NEAR(std::fabs(r2->Mmidden), 60.75e6f, 60.75e6f * 1e-4f);
    // torsion: 1e6 (1.2 x 2 + 0.5 x 1.5 x 1) = 3.15e6 and 1e6 (1.35 x 2 + 1.5 x 1) = 4.2e6 Nmm
    EXPECT_NEAR(+r1->Mwringing, 3.15e6f, 1.0f);
    EXPECT_NEAR(+r2->Mwringing, 4.2e6f, 1.0f);
    // the serviceability rows stay zero
    for (int k : {2, 3}) {
        const StaalKrachtVerloop* z = StaalWillekeurigeStaaf_ResultaatRij(k);
        ASSERT_NE(z, nullptr);
        const StaalKrachtVerloop kopie = *z;  // the row is packed to 2 bytes
        EXPECT_EQ(kopie.combinatie, 0);
        EXPECT_EQ(+kopie.Mmidden, 0.0f);
    }
    EXPECT_EQ(StaalWillekeurigeStaaf_ResultaatRij(4), nullptr);
    // leaning loads without the combination factor: 1000 (1.2 x 10 + 1.5 x 20) = 42000 N and
    // 1000 (1.35 x 10 + 1.5 x 20) = 43500 N in the plane, 1000 x 1.2 x 5 = 6000 N out of it
    EXPECT_NEAR(StaalWillekeurigeStaaf_ResultaatWaarde(0, 0), 42000.0, 0.01);  // factors held as float
    EXPECT_NEAR(StaalWillekeurigeStaaf_ResultaatWaarde(1, 0), 43500.0, 0.01);
    EXPECT_NEAR(StaalWillekeurigeStaaf_ResultaatWaarde(0, 1), 6000.0, 1e-3);
    EXPECT_EQ(StaalWillekeurigeStaaf_ResultaatWaarde(2, 0), 0.0);
    StaalWillekeurigeStaaf_VrijResultaten();
    EXPECT_EQ(StaalWillekeurigeStaaf_ResultaatRij(0), nullptr);
    EXPECT_EQ(StaalWillekeurigeStaaf_ResultaatWaarde(0, 0), 0.0);
}

TEST_F(WillekeurigeStaafTest, NoProfileTypeNoCalculation) {
    STR_STAAL_WILLEKEURIGESTAAF r = Ipe400();
    r.profielType = 0;
    const size_t voor = Boxes().size();
    EXPECT_EQ(StaalWillekeurigeStaaf_Bereken(nullptr, TextLib(), nullptr, "", &r, 1, 0, nullptr), 0);
    EXPECT_EQ(Boxes().size(), voor);
}

}  // namespace
