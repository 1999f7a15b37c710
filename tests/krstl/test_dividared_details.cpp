// Dividared point and weld details, the governing point and weld of a section, restrained
// warping, the Deltabeam capacity check and the bearing widths of integrated beams.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "EN3P11_6.h"
#include "StlAlloc.h"
#include "StlUnityCheck.h"
#include "Stlintlig.h"
#include "stl_test.h"

namespace {

using DividaredDetailTest = stltest::StlTest;

TEST_F(DividaredDetailTest, WeldDetailOfFormulas41aAnd41b) {
    STR_UNITY_CHECK_DETAIL_LAS las{};
    // The arguments run fu, gamma_M2, beta_w, fire flag, kw, gamma_M,fi, weld number and then the
    // three stresses.
    KRSTL_Toets_KP_Dividared_Las(510.0f, 1.25f, 0.9f, 0, 0.8f, 1.0f, 0, 135.0f, 46.0f, 17.0f, &las);
    // sqrt(135^2 + 3 (46^2 + 17^2)) = sqrt(25440); 510 / (0.9 x 1.25); 0.9 x 510 / 1.25.
    EXPECT_NEAR(las.sigma_vgl, std::sqrt(25440.0), 1e-3);
    EXPECT_NEAR(las.las_eis_1, 453.333, 1e-3);
    EXPECT_NEAR(las.las_eis_2, 367.2, 1e-3);
    // The first value sets the combined stress against its limit, 159.5 / 453.3 = 0.352. The
    // second takes the first stress alone, 135 / 367.2 = 0.368, and so governs here.
    EXPECT_NEAR(las.uc_1, 0.352, 5e-4);
    EXPECT_NEAR(las.uc_2, 0.368, 5e-4);
    EXPECT_EQ(las.eLas, 0);
    EXPECT_FLOAT_EQ(las.fu, 510.0f);
    EXPECT_FLOAT_EQ(las.kw_theta, 0.8f);  // recorded, not applied outside fire
    EXPECT_EQ(las.iArtikel, 44319);
    EXPECT_EQ(las.iFormule_1, 44499);
    EXPECT_EQ(las.iFormule_2, 44500);
}

TEST_F(DividaredDetailTest, WeldStrengthInFireAndDegenerateFactors) {
    STR_UNITY_CHECK_DETAIL_LAS las{};
    // In fire fu becomes fu kw / gamma_M,fi = 510 x 0.5 / 1.0; the detail keeps the full fu.
    KRSTL_Toets_KP_Dividared_Las(510.0f, 1.25f, 0.9f, 1, 0.5f, 1.0f, 1, 135.0f, 46.0f, 17.0f, &las);
    // The reduced strength is 510 x 0.5 = 255, and the ordinary factor 1.25 still divides it: 255
    // / (0.9 x 1.25) = 226.7 and 0.9 x 255 / 1.25 = 183.6.
    EXPECT_NEAR(las.las_eis_1, 255.0 / 1.125, 1e-3);
    EXPECT_NEAR(las.las_eis_2, 0.9 * 255.0 / 1.25, 1e-3);
    EXPECT_FLOAT_EQ(las.fu, 510.0f);
    // A zero beta_w gives the limit 1e-4 and a capped unity value.
    KRSTL_Toets_KP_Dividared_Las(510.0f, 1.25f, 0.0f, 0, 1.0f, 1.0f, 2, 135.0f, 46.0f, 17.0f, &las);
    EXPECT_FLOAT_EQ(las.las_eis_1, 1e-4f);
    // With the limit at 1e-4 the quotient would be about 1.6 million, so the cap decides the
    // stored value.
    EXPECT_FLOAT_EQ(las.uc_1, 999.0f);
    // Without a detail record it still computes and stores nothing.
    KRSTL_Toets_KP_Dividared_Las(510.0f, 1.25f, 0.9f, 0, 1.0f, 1.0f, 0, 1.0f, 1.0f, 1.0f, nullptr);
}

TEST_F(DividaredDetailTest, PointDetailWithTheThreeDimensionalComparisonStress) {
    STR_UNITY_CHECK_DETAIL_PUNT p{};
    // The stresses 210, -110 and 15 enter with their signs: each pair contributes minus its
    // product, so 210 and -110 add 23100 whereas 210 and 15 take off 3150. A lost sign would
    // change the result.
    KRSTL_Toets_KP_Dividared_Punt(7, 235.0f, 0.5f, 0, 1.1f, 12.0f, 3.0f, 210.0f, -110.0f, 15.0f, 35.0f, 25.0f, 0, &p);
    // 210^2 + 110^2 + 15^2 + 23100 + 1650 - 3150 + 3 (35^2 + 25^2) = 83575.
    EXPECT_NEAR(p.sigma_vgl, 289.09, 5e-3);
    // The factor 0.5 is passed but its flag is 0, so the strength stays 235 / 1.1 = 213.6 and the
    // value is 1.353.
    EXPECT_NEAR(p.uc, 289.094 / (235.0 / 1.1), 5e-4);
    EXPECT_NEAR(p.uc, 1.353, 5e-4);
    EXPECT_EQ(p.ePunt, 7);
    EXPECT_FLOAT_EQ(p.A_plastisch, 12.0f);
    EXPECT_FLOAT_EQ(p.delta_yPos_plastisch, 3.0f);
    EXPECT_EQ(p.iArtikel, 46611);
    EXPECT_EQ(p.iFormule, 46613);

    // The factor counts when asked for; a strength or factor that is not positive gives 999.
    KRSTL_Toets_KP_Dividared_Punt(7, 235.0f, 0.5f, 1, 1.1f, 0, 0, 210.0f, -110.0f, 15.0f, 35.0f, 25.0f, 0, &p);
    // With the flag at 1 the factor halves the strength, which doubles the unity value to about
    // 2.71.
    EXPECT_NEAR(p.uc, 2.0 * 289.094 / (235.0 / 1.1), 1e-3);
    // Zero strength, zero partial factor and negative strength, in that order.
    const float ongeldig[][2] = {{0.0f, 1.1f}, {235.0f, 0.0f}, {-235.0f, 1.1f}};
    for (const auto& g : ongeldig) {
        KRSTL_Toets_KP_Dividared_Punt(6, g[0], 1.0f, 0, g[1], 0, 0, 10.0f, 0, 0, 0, 0, 0, &p);
        EXPECT_FLOAT_EQ(p.uc, 999.0f) << g[0] << " " << g[1];
    }
    // A unity value above 999 is capped.
    KRSTL_Toets_KP_Dividared_Punt(6, 0.001f, 1.0f, 0, 1.0f, 0, 0, 1e6f, 0, 0, 0, 0, 0, &p);
    // Here the inputs are valid and the quotient itself is 1e9, so this exercises the cap and not
    // the rejection of bad input.
    EXPECT_FLOAT_EQ(p.uc, 999.0f);
}

class GoverningDetailTest : public stltest::StlTest {
protected:
    // Zero is a valid point and weld number, so after clearing the record the numbers are set to
    // -1, which marks an entry as empty.
    void SetUp() override {
        stltest::StlTest::SetUp();
        std::memset(&d, 0, sizeof d);
        d.ePuntMtg = d.eLasMtg = -1;
        for (auto& p : d.Punt) p.ePunt = -1;
        for (auto& l : d.Las) l.eLas = -1;
    }
    // Fills slot i and stores i as its number as well; a slot counts as present once its number is
    // not negative.
    void Punt(int i, float uc, int fictief = 0) {
        d.Punt[i].ePunt = i;
        d.Punt[i].uc = uc;
        d.Punt[i].eFictieve_UC_1_waarde = fictief;
        d.Punt[i].iArtikel = 46611;
        d.Punt[i].iFormule = 46613;
    }
    // Both unity values are given because a weld has two requirements, each with its own formula
    // number.
    void Las(int i, float uc1, float uc2) {
        d.Las[i].eLas = i;
        d.Las[i].uc_1 = uc1;
        d.Las[i].uc_2 = uc2;
        d.Las[i].iArtikel = 44319;
        d.Las[i].iFormule_1 = 44499;
        d.Las[i].iFormule_2 = 44500;
    }
    STR_UNITY_CHECK_DETAIL_DOORSNEDES d;
};

TEST_F(GoverningDetailTest, TheLargestPointAndWeldGovern) {
    Punt(7, 0.689f);
    Punt(1, 0.234f);
    Las(0, 1.645f, 1.546f);
    Las(1, 0.645f, 0.546f);
    // Weld 0 wins on its first value, 1.645 against 0.645 for weld 1. Points and welds are ranked
    // separately here.
    KRSTL_Toets_KP_Dividared_BepMtgPuntEnLas(&d);
    EXPECT_EQ(d.ePuntMtg, 7);
    EXPECT_EQ(d.eLasMtg, 0);
}

TEST_F(GoverningDetailTest, AFictitiousPointNeverGovernsAndTheFirstOfEqualsStays) {
    // Points 2 and 3 tie at 0.5 and the lower index is expected, so a later point must be strictly
    // larger to take over. Point 6 is far larger at 50 but is flagged as fictitious.
    Punt(2, 0.5f);
    Punt(3, 0.5f);
    Punt(6, 50.0f, 1);
    KRSTL_Toets_KP_Dividared_BepMtgPuntEnLas(&d);
    EXPECT_EQ(d.ePuntMtg, 2);
    EXPECT_EQ(d.eLasMtg, -1);
    // Only fictitious points: none governs.
    d.Punt[2].eFictieve_UC_1_waarde = d.Punt[3].eFictieve_UC_1_waarde = 1;
    // The record still names point 2 from the previous call, so the result also shows that the old
    // choice is cleared.
    KRSTL_Toets_KP_Dividared_BepMtgPuntEnLas(&d);
    EXPECT_EQ(d.ePuntMtg, -1);
}

// The governing value of a section's collecting check: the point, a larger weld, or neither.
class GoverningCheckTest : public GoverningDetailTest {
protected:
    void SetUp() override {
        GoverningDetailTest::SetUp();
        KRSTL_Init_Uc(&n, &uc);
        // One collecting check with norm 0 and unity value 999. Those values remain when no detail
        // governs, so an undetermined section reads as failing.
        KRSTL_Next_Toetsing(&n, &uc, 3, 1500.0f, -1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 999.0f, 0, 0, 0, 0);
        ASSERT_EQ(n, 1);
    }
    void TearDown() override {
        // The array and its count belong together: the list is released and the count returns to 0
        // before the base fixture finishes.
        KRSTL_Free_Uc(&uc);
        n = 0;
        GoverningDetailTest::TearDown();
    }
    // Copies the filled slots into the check and then lets the governing one set its norm,
    // article, formula and value. The check is addressed by n, the number of entries, so with n =
    // 1 it is uc[0].
    void Vul() {
        for (const auto& p : d.Punt)
            if (p.ePunt >= 0) KRSTL_Next_Toetsing_Detail_Punt(n, uc, &p);
        for (const auto& l : d.Las)
            if (l.eLas >= 0) KRSTL_Next_Toetsing_Detail_Las(n, uc, &l);
        EN3_P11_6_IntLig_MtgPuntEnLas(uc, n);
    }
    int16_t n = 0;
    STR_UNITY_CHECK* uc = nullptr;
};

TEST_F(GoverningCheckTest, APointGovernsUnlessAWeldIsLarger) {
    Punt(7, 0.689f);
    Las(1, 0.645f, 0.546f);
    Vul();
    EXPECT_EQ(uc[0].norm, 43150);
    EXPECT_EQ(uc[0].artikel, 46611);
    EXPECT_EQ(uc[0].formule, 46613);
    EXPECT_FLOAT_EQ(uc[0].uc, 0.689f);

    // Added to the same check, which still holds point 7 and weld 1. The weld's 1.645 now exceeds
    // the point's 0.689, so all four fields must switch to the weld.
    Las(0, 1.546f, 1.645f);
    Vul();
    EXPECT_EQ(uc[0].norm, 43018);
    EXPECT_EQ(uc[0].artikel, 44319);
    EXPECT_EQ(uc[0].formule, 44500);  // uc_2 is the larger
    EXPECT_FLOAT_EQ(uc[0].uc, 1.645f);
}

TEST_F(GoverningCheckTest, AWeldAloneGovernsEvenAtZero) {
    // A class-1 section has welds only; unloaded welds give a determined 0.
    Las(0, 0.0f, 0.0f);
    Las(1, 0.0f, 0.0f);
    Vul();
    // The value drops from the initial 999 to 0, so what counts is that a weld is present, not
    // that its value is above zero.
    EXPECT_EQ(uc[0].norm, 43018);
    EXPECT_FLOAT_EQ(uc[0].uc, 0.0f);
}

TEST_F(GoverningCheckTest, WithoutAGoverningPointOrWeldTheCheckIsNotDetermined) {
    // Only a fictitious point: nothing governs, and the check keeps its failing value rather
    // than 0, which would read as a pass.
    Punt(4, 0.3f, 1);
    Vul();
    EXPECT_EQ(uc[0].norm, 0);
    EXPECT_FLOAT_EQ(uc[0].uc, 999.0f);
    // This still returns 1 with a check at 999, so its result must not be read as the member
    // passing.
    EXPECT_EQ(KRSTL_IsBerekeningOk(n, uc), 1);
}

TEST_F(DividaredDetailTest, WeldParametersOfTheGrade) {
    float fu = 0, gM2 = 0, bw = 0;
    // The second argument is 10 in both calls, so the change of beta_w from 0.8 to 0.9 comes from
    // the grade alone.
    KRSTL_BepalingLasParameters(235.0f, 10.0f, &fu, &gM2, &bw);
    EXPECT_FLOAT_EQ(fu, 360.0f);
    EXPECT_FLOAT_EQ(gM2, 1.25f);
    EXPECT_FLOAT_EQ(bw, 0.8f);
    KRSTL_BepalingLasParameters(355.0f, 10.0f, &fu, &gM2, &bw);
    EXPECT_FLOAT_EQ(bw, 0.9f);
}

TEST_F(DividaredDetailTest, ShearFromRestrainedWarping) {
    // F = 100 kN x 150 / (400 - 10 - 10) in each plate.
    const float F = 100e3f * 150.0f / 380.0f;
    // F is about 39474 N. Points 0 and 1 spread it over (300 - 40) x 20 = 5200 mm2, giving 7.59,
    // and points 6 and 7 over 500 x 20 = 10000 mm2, giving 3.95. Point 3 gets nothing, and neither
    // do the points tried with schot at 1.
    struct Geval {
        int32_t schot, punt;
        float tau;
    } gevallen[] = {
        {0, 0, F / ((300.0f - 40.0f) * 20.0f)}, {0, 1, F / ((300.0f - 40.0f) * 20.0f)},
        {0, 6, F / (500.0f * 20.0f)},           {0, 7, F / (500.0f * 20.0f)},
        {0, 3, 0.0f},                           {1, 0, 0.0f},
        {1, 7, 0.0f},
    };
    for (const Geval& g : gevallen)
        EXPECT_NEAR(KRSTL_KP_Dividared_BepTauVerhWelving(g.schot, g.punt, 100e3f, 150.0f, 400.0f, 20.0f, 300.0f, 40.0f,
                                                         20.0f, 500.0f),
                    g.tau, 1e-4)
            << g.schot << " " << g.punt;
}

TEST_F(DividaredDetailTest, BearingWidths) {
    EXPECT_FLOAT_EQ(KRSTL_IntLig_BepaalRekenOplegBreedte(50, 300.0f, 500.0f), 80.0f);  // (500 - 300) / 2 - 20
    // The same widths as above give 60 instead of 80, so for these types the result does not
    // follow (500 - 300) / 2 - 20.
    for (int16_t type : {18, 19, 20, 52}) EXPECT_FLOAT_EQ(KRSTL_IntLig_BepaalRekenOplegBreedte(type, 300, 500), 60.0f);
    EXPECT_FLOAT_EQ(KRSTL_IntLig_BepaalAfstandOplegDwarskrachtTotRand(60.0f), 40.0f);
    EXPECT_FLOAT_EQ(KRSTL_KP_DividAred_GetDefaultOplegBreedte(), 80.0f);
}

class DeltabeamTest : public stltest::StlTest {
protected:
    void SetUp() override {
        stltest::StlTest::SetUp();
        KRSTL_Init_Uc(&n, &uc);
        std::memset(&kr, 0, sizeof kr);
        // Capacities are in kN and kNm, while the section forces are in N and Nmm: a VRd of 400 is
        // reported as 400e3. Just these three members are filled, so a check that reads another
        // one needs it set here.
        db.MRd_o = 200.0, db.MRd_u = 300.0, db.VRd = 400.0;
    }
    void TearDown() override {
        KRSTL_Free_Uc(&uc);
        n = 0;
        stltest::StlTest::TearDown();
    }
    int16_t n = 0;
    STR_UNITY_CHECK* uc = nullptr;
    STR_STAALKRACHTEN_PER_DRSN kr;
    STRUCTPROFIELEXTRA_DELTABEAM db;
};

TEST_F(DeltabeamTest, MomentSignChoosesTheCapacity) {
    const struct {
        float M;
        // Expected capacity in Nmm. The moments give 150 / 300 = 0.5, 150 / 200 = 0.75 and 1 / 200
        // = 0.005.
        double MRd;
    } gevallen[] = {{-150e6f, 300e6}, {150e6f, 200e6}, {1e6f, 200e6}};  // a positive moment: the top capacity
    for (const auto& g : gevallen) {
        // Starting each case with an empty list keeps shear at index 0 and bending at index 1.
        KRSTL_Free_Uc(&uc);
        n = 0;
        kr.msd[0] = g.M;
        // A negative shear force must still give the positive value 200 / 400 = 0.5.
        kr.vsd[1] = -200e3f;
        KRSTL_Toets_DeltaBeam(&n, &uc, 0, 0.0f, &kr, &db, 0);
        ASSERT_EQ(n, 2);
        EXPECT_EQ(uc[0].artikel, 43266);
        EXPECT_EQ(uc[0].formule, 44418);
        EXPECT_FLOAT_EQ(uc[0].uc, 0.5f);
        EXPECT_FLOAT_EQ(uc[0].Rd, 400e3f);
        EXPECT_EQ(uc[1].artikel, 43265);
        EXPECT_EQ(uc[1].formule, 44415);
        EXPECT_FLOAT_EQ(uc[1].Rd, static_cast<float>(g.MRd)) << g.M;
        EXPECT_FLOAT_EQ(uc[1].uc, std::fabs(g.M) / static_cast<float>(g.MRd)) << g.M;
    }
}

TEST_F(DeltabeamTest, AZeroCapacityIsNotDividedBy) {
    db.VRd = 0.0;
    // The positive moment below selects this capacity. The other one stays at 300, so a wrong
    // choice would show as 0.033 instead of 999.
    db.MRd_o = 0.0;
    kr.msd[0] = 10e6f;
    kr.vsd[1] = 5e3f;
    KRSTL_Toets_DeltaBeam(&n, &uc, 0, 0.0f, &kr, &db, 0);
    ASSERT_EQ(n, 2);
    EXPECT_FLOAT_EQ(uc[0].uc, 999.0f);
    EXPECT_FLOAT_EQ(uc[1].uc, 999.0f);
}

}  // namespace
