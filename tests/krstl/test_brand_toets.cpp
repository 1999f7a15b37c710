// The fire check of a member: temperature checks of version 1 and thickness checks of version 2
// in the member's unity-check list.
#include "StlAlloc.h"
#include "StlIsoData.h"
#include "brand_test.h"
#include "stlbrand.h"

namespace {

using brandtest::BrandTest;

// Sets up a version 1 check without stiffeners. All three situations have a steel temperature of
// 500 against a critical 550, so an untouched situation gives 500 / 550 = 0.909.
class ToetsTest : public BrandTest {
protected:
    void SetUp() override {
        BrandTest::SetUp();
        res.eBrandVersie = BRAND_VERSIE_V1;
        // With -1 here and the stiffener numbers in ig at zero, only the first situation is
        // checked.
        res.iProfIndexSchotBegin = res.iProfIndexSchotEinde = -1;
        for (int s = 0; s < 3; ++s) {
            res.Theta_cr[s] = 550.0f;
            res.ResTemp[s].TempConstant.theta_a = 500.0;
        }
    }
    void TearDown() override {
        // Empties the list that the checks filled. Tests that check more than once make the same
        // call in between, so that n and the indices belong to the latest check only.
        KRSTL_Init_Uc(&n, &lijst);
        BrandTest::TearDown();
    }
    // Counts the real checks only, because the list can also hold messages of another type, which
    // n would include.
    int Toetsingen() const {
        int k = 0;
        for (int i = 0; i < n; ++i)
            if (lijst[i].eTypeMelding == UC_TYPE_TOETSING) ++k;
        return k;
    }

    STR_STAAL_BRAND_RES res{};
    STR_INVOER_GEG ig{};
    int16_t n = 0;
    STR_UNITY_CHECK* lijst = nullptr;
};

TEST_F(ToetsTest, TemperatureCheckAgainstTheCriticalTemperature) {
    KRSTL_Toets_Brand(0.0f, 0, &res, &ig, &n, &lijst);
    ASSERT_EQ(n, 1);
    const STR_UNITY_CHECK& e = lijst[0];
    EXPECT_EQ(e.norm, 43012);
    EXPECT_EQ(e.artikel, 44782);
    EXPECT_EQ(e.formule, 44800);
    EXPECT_EQ(e.plaats, 0);
    EXPECT_FLOAT_EQ(e.eenh_factor, 1.0f);
    // The two partial results are the steel temperature and the limit it is held against, and uc
    // is their quotient.
    EXPECT_EQ(e.ntusres, 2);
    EXPECT_FLOAT_EQ(e.subuc[0], 500.0f);
    EXPECT_FLOAT_EQ(e.subuc[1], 550.0f);
    EXPECT_FLOAT_EQ(e.uc, 500.0f / 550.0f);
    EXPECT_EQ(e.Richting, -1);
}

TEST_F(ToetsTest, CoverLimitsTheCriticalTemperatureAndTwentyDegreesIsNone) {
    res.eBeklType = BRAND_BEKLEDING_PLAAT;
    // The cover's limit of 450 lies below the critical 550 and takes over: 500 / 450 = 1.11, so
    // the check no longer passes.
    res.MaxTestTemp = 450.0f;
    KRSTL_Toets_Brand(0.0f, 1, &res, &ig, &n, &lijst);
    ASSERT_EQ(n, 1);
    EXPECT_FLOAT_EQ(lijst[0].uc, 500.0f / 450.0f);
    KRSTL_Init_Uc(&n, &lijst);
    // A critical temperature of 20 means that no capacity is left. The limit is then entered as 0,
    // and uc becomes the fixed 999 instead of a quotient.
    res.Theta_cr[0] = 20.0f;
    KRSTL_Toets_Brand(0.0f, 1, &res, &ig, &n, &lijst);
    ASSERT_EQ(n, 1);
    EXPECT_FLOAT_EQ(lijst[0].uc, 999.0f);
    EXPECT_FLOAT_EQ(lijst[0].subuc[1], 0.0f);
}

TEST_F(ToetsTest, SituationsOfADividaredWithStiffeners) {
    KRSTL_Toets_Brand(0.0f, 1, &res, &ig, &n, &lijst);
    EXPECT_EQ(Toetsingen(), 1);  // no stiffeners
    KRSTL_Init_Uc(&n, &lijst);
    res.iProfIndexSchotBegin = 1;
    res.iProfIndexSchotEinde = 2;
    // The numbers match the indices set in res, which brings in the situations at the start and
    // end stiffeners.
    ig.KP_SchotProfNr[0] = 1;
    ig.KP_SchotProfNr[1] = 2;
    // Only the last situation is made hotter, so 540 / 550 = 0.982 can be told apart from the
    // 0.909 of the other two.
    res.ResTemp[2].TempConstant.theta_a = 540.0;
    KRSTL_Toets_Brand(0.0f, 1, &res, &ig, &n, &lijst);
    ASSERT_EQ(Toetsingen(), 3);
    EXPECT_FLOAT_EQ(lijst[2].uc, 540.0f / 550.0f);
    // Merged, the largest is kept.
    KRSTL_Init_Uc(&n, &lijst);
    KRSTL_Toets_Brand(0.0f, 0, &res, &ig, &n, &lijst);
    ASSERT_EQ(Toetsingen(), 1);
    EXPECT_FLOAT_EQ(lijst[0].uc, 540.0f / 550.0f);
}

TEST_F(ToetsTest, ThicknessCheckOfAVersion2Cover) {
    res.eBrandVersie = BRAND_VERSIE_V2;
    res.min_dikte_mm = 18.0f;
    struct Geval {
        int32_t soort;
        float dikte, eenheid, uc;
    };
    // The check divides the required 18 mm by the applied thickness: 18 / 20 = 0.9 and 18 / 12 =
    // 1.5. A thickness of 0 gives 999 without dividing. The unit factor differs per cover kind but
    // does not scale uc or the partial results.
    const Geval gevallen[] = {{BRAND_BEKLEDING_PLAAT, 20.0f, 0.1f, 0.9f},
                              {BRAND_BEKLEDING_VERF, 12.0f, 0.001f, 1.5f},
                              {BRAND_BEKLEDING_SPUIT, 0.0f, 0.01f, 999.0f}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.soort);
        res.eBeklType = g.soort;
        KRSTL_Toets_Brand(g.dikte, 1, &res, &ig, &n, &lijst);
        ASSERT_EQ(n, 1);
        EXPECT_EQ(lijst[0].artikel, 44781);
        EXPECT_FLOAT_EQ(lijst[0].eenh_factor, g.eenheid);
        EXPECT_FLOAT_EQ(lijst[0].subuc[0], 18.0f);
        EXPECT_FLOAT_EQ(lijst[0].subuc[1], g.dikte);
        EXPECT_FLOAT_EQ(lijst[0].uc, g.uc);
        KRSTL_Init_Uc(&n, &lijst);
    }
    // Without a cover version 2 checks the temperature, with the limit 1200.
    res.eBeklType = BRAND_BEKLEDING_NVT;
    // If this limit still counted, uc would be 500 / 100 = 5. The expected 0.909 shows that it is
    // ignored without a cover.
    res.MaxTestTemp = 100.0f;
    KRSTL_Toets_Brand(20.0f, 1, &res, &ig, &n, &lijst);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(lijst[0].artikel, 44782);
    EXPECT_FLOAT_EQ(lijst[0].uc, 500.0f / 550.0f);
    KRSTL_Init_Uc(&n, &lijst);
    // An unknown cover kind is reported and adds nothing; so does another version.
    res.eBeklType = 5;
    KRSTL_Toets_Brand(20.0f, 1, &res, &ig, &n, &lijst);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(Waarschuwingen("Unknown fire cover material"), 1);
    res.eBrandVersie = 3;
    KRSTL_Toets_Brand(20.0f, 1, &res, &ig, &n, &lijst);
    EXPECT_EQ(n, 0);
}

TEST_F(ToetsTest, AColdMemberIsReportedUnloaded) {
    // All three situations must be cold, otherwise a situation left at 500 would still be a heated
    // one.
    for (auto& r : res.ResTemp) r.TempConstant.theta_a = 2.0;
    KRSTL_Toets_Brand(0.0f, 0, &res, &ig, &n, &lijst);
    EXPECT_TRUE(KRSTL_MeldingExists(n, lijst, 57));
}

TEST_F(ToetsTest, FireCalculationIsActiveForTheFireCombinationOnly) {
    // Combination type 6 is the fire combination. It is not enough by itself: the flag set below
    // is needed too, and the flag does nothing for type 1.
    ig.belcombtype = 6;
    EXPECT_EQ(KRSTL_IsBrandBerekeningActief(&ig), 0);
    ig.bIsBrandBerekening = 1;
    EXPECT_EQ(KRSTL_IsBrandBerekeningActief(&ig), 1);
    ig.belcombtype = 1;
    EXPECT_EQ(KRSTL_IsBrandBerekeningActief(&ig), 0);
    EXPECT_EQ(KRSTL_IsBrandBerekeningActief(nullptr), 0);
}

}  // namespace
