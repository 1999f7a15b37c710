/*
 * Checks how the KRSTL routines scale section and buckling-part moments up and back down, pick
 * moment extremes in a buckling part, and choose design strength and stiffness. The fixture
 * initialises the argument structs before each test; a test then allocates the sections it needs,
 * writes inputs straight into the structs, calls the routine and compares the same fields. Raising
 * and lowering work in place and belong together as a pair. Their active flag and the result mode
 * are read through calls without arguments, so that state lives outside the structs.
 */
#include <cmath>
#include <cstring>

#include "stl_test.h"

namespace {

// Forces of a member with `n` sections, as a host allocates them.
class MomentsTest : public stltest::StlTest {
protected:
    void SetUp() override {
        stltest::StlTest::SetUp();
        KRSTL_Init_Alg(&sa);
        KRSTL_Init_Bg(0, &bg);
        KRSTL_Init_Ig(1, 0, 0, &ig);
        KRSTL_Init_Kr(&sa, &kr, &bel);
    }
    // Runs after tests that never allocate too, so both frees are then handed whatever pointers
    // the init calls left. The base teardown comes last, mirroring SetUp.
    void TearDown() override {
        KRSTL_Free_Kr_D(&kr.KR_D);
        KRSTL_Free_Dg(&ig.DG);
        stltest::StlTest::TearDown();
    }
    // The range in sa is 1-based and inclusive while KR_D is indexed from 0: Sections(2) gives
    // 1..2, which covers KR_D[0] and KR_D[1].
    void Sections(int16_t n) {
        ASSERT_TRUE(KRSTL_Malloc_Kr_D(n, &kr.KR_D));
        sa.begin = 1;
        sa.einde = n;
    }

    STR_STL_ALGEMEEN sa;
    STR_BASIS_GEG bg;
    STR_INVOER_GEG ig;
    STR_KRACHTEN kr;
    STR_BELASTINGSOORT bel;
};

TEST_F(MomentsTest, EndMomentsAreRaisedOnlyInAFirstOrderAnalysisAndWhenNotNegligible) {
    Sections(2);
    bg.tweede_orde_effekt = 1.1f;
    // Below the limit under which a moment counts as negligible, so it must come back unscaled
    // rather than as 0.00055.
    kr.KR_D[0].msd[0] = 0.0005f;
    kr.KR_D[1].msd[0] = 10.0f;
    kr.KR_D[1].vsd[1] = 4.0f;   // the shear with My
    kr.KR_D[1].vsd[0] = 7.0f;   // the shear with Mz, which has no moment here
    kr.KR_D[1].msd[1] = -20.0f;
    ig.rekenmodel = 1;
    KRSTL_Verhoog_Msd_met_Mst(&sa, &bg, &ig, &kr);
    EXPECT_FLOAT_EQ(kr.KR_D[0].msd[0], 0.0005f);
    EXPECT_FLOAT_EQ(kr.KR_D[1].msd[0], 11.0f);
    EXPECT_FLOAT_EQ(kr.KR_D[1].vsd[1], 4.4f);
    EXPECT_FLOAT_EQ(kr.KR_D[1].msd[1], -22.0f);
    EXPECT_FLOAT_EQ(kr.KR_D[1].vsd[0], 7.7f);
    EXPECT_EQ(KRSTL_Is_Verhoging_Msd_met_Mst_Actief(), 1);
    // Lowering divides the factor out again, 11 / 1.1 = 10, and clears the active flag.
    KRSTL_Verlaag_Msd_met_Mst(&sa, &bg, &ig, &kr);
    EXPECT_FLOAT_EQ(kr.KR_D[1].msd[0], 10.0f);
    EXPECT_EQ(KRSTL_Is_Verhoging_Msd_met_Mst_Actief(), 0);

    ig.rekenmodel = 3;
    KRSTL_Verhoog_Msd_met_Mst(&sa, &bg, &ig, &kr);
    EXPECT_FLOAT_EQ(kr.KR_D[1].msd[0], 10.0f) << "second order: no end section is raised";
    KRSTL_Verlaag_Msd_met_Mst(&sa, &bg, &ig, &kr);
}

TEST_F(MomentsTest, RaisingThenLoweringRestoresEveryMoment) {
    Sections(4);
    bg.tweede_orde_effekt = 1.37f;
    ig.rekenmodel = 1;
    // The small values straddle the negligible limit: 0.00102 is raised and -0.0009 is not. Since
    // 0.0009 * 1.37 is about 0.00123, a moment wrongly raised here would end up on the other side
    // of 0.00102.
    const float m[4][2] = {{0.00102f, -0.0009f}, {123.4f, -5.5e6f}, {-7.7e7f, 0.0f}, {0.0011f, 3.0e5f}};
    for (int i = 0; i < 4; ++i)
        for (int a = 0; a < 2; ++a) {
            kr.KR_D[i].msd[a] = m[i][a];
            kr.KR_D[i].vsd[a] = 1000.0f * (i + 1) * (a + 1);
        }
    STR_KRACHT_KIP_EN_KNIKKIP& kip = kr.kip_knikkip[0];
    // The part count decides which right end gets mst: with two parts it is index 1, with the
    // single part below it is index 0. The left end is at part 0 in both cases.
    kip.aantal_delen[0] = 2;
    kip.kip_msd_li[0][0] = -20.0f;
    kip.kip_msd_re[0][1] = 0.0f;
    kip.aantal_delen[1] = 1;
    kip.kip_msd_li[1][0] = 4.0f;
    kip.kip_msd_re[1][0] = -6.0f;
    // mst[0][0] goes with the left end and mst[1][0] with the right end. Only the magnitude is
    // added, so 4 with -5 becomes 9 and -6 with 3 becomes -9.
    kr.mst[0][0] = -5.0f;
    kr.mst[1][0] = 3.0f;
    kr.mst[0][1] = 99.0f;  // about Z: not used for the lateral-torsional buckling parts
    const STR_KRACHTEN before = kr;
    const STR_STAALKRACHTEN_PER_DRSN* d = kr.KR_D;
    STR_STAALKRACHTEN_PER_DRSN forces[4];
    // Copying kr copies only the KR_D pointer, so `before` shares its sections with kr. The
    // section values need this separate copy, whose size must match Sections(4).
    std::memcpy(forces, d, sizeof forces);

    // Set to 1 beforehand so that the 0 expected after raising shows that the raise itself resets
    // the mode.
    KRSTL_SetKipKnikResMode(1);
    KRSTL_Verhoog_Msd_met_Mst(&sa, &bg, &ig, &kr);
    EXPECT_EQ(KRSTL_GetKipKnikResMode(), 0);
    EXPECT_FLOAT_EQ(kip.kip_msd_li[0][0], -25.0f) << "grows in magnitude, keeping its sign";
    EXPECT_FLOAT_EQ(kip.kip_msd_re[0][1], 3.0f) << "a zero moment counts as positive";
    EXPECT_FLOAT_EQ(kip.kip_msd_li[1][0], 9.0f);
    EXPECT_FLOAT_EQ(kip.kip_msd_re[1][0], -9.0f);
    EXPECT_FLOAT_EQ(kr.KR_D[0].msd[1], -0.0009f) << "negligible end moment";
    EXPECT_FLOAT_EQ(kr.KR_D[0].msd[0], 0.00102f * 1.37f);

    KRSTL_Verlaag_Msd_met_Mst(&sa, &bg, &ig, &kr);
    for (int i = 0; i < 4; ++i)
        for (int a = 0; a < 2; ++a) {
            // The tolerance is relative because multiplying and then dividing in float may not
            // restore the last bit. For the zero moment it becomes 0, so that one must return
            // exactly.
            EXPECT_NEAR(d[i].msd[a], forces[i].msd[a], 1e-6 * std::fabs(forces[i].msd[a])) << i << a;
            EXPECT_NEAR(d[i].vsd[a], forces[i].vsd[a], 1e-6 * std::fabs(forces[i].vsd[a])) << i << a;
        }
    for (int s = 0; s < 2; ++s) {
        EXPECT_FLOAT_EQ(kip.kip_msd_li[s][0], before.kip_knikkip[0].kip_msd_li[s][0]);
        // The index 1 - s picks the last part of each row: part 1 for s = 0, which has two parts,
        // and part 0 for s = 1, which has one.
        EXPECT_FLOAT_EQ(kip.kip_msd_re[s][1 - s], before.kip_knikkip[0].kip_msd_re[s][1 - s]);
    }
}

TEST_F(MomentsTest, AFactorThatIsNotPositiveChangesNothing) {
    Sections(3);
    kr.KR_D[1].msd[0] = 50.0f;
    // Zero is the boundary case: multiplying by it would wipe out the moment, and no division
    // could bring it back.
    bg.tweede_orde_effekt = 0.0f;
    KRSTL_Verhoog_Msd_met_Mst(&sa, &bg, &ig, &kr);
    EXPECT_FLOAT_EQ(kr.KR_D[1].msd[0], 50.0f);
    KRSTL_Verlaag_Msd_met_Mst(&sa, &bg, &ig, &kr);
    EXPECT_FLOAT_EQ(kr.KR_D[1].msd[0], 50.0f);
}

TEST_F(MomentsTest, MomentExtremesOfALateralTorsionalBucklingPart) {
    STR_KRACHT_KIP_EN_KNIKKIP& kip = kr.kip_knikkip[1];
    kip.kip_msd_li[1][2] = -20;
    kip.kip_msd_mi[1][2] = 5;
    kip.kip_msd_ex[1][2] = 8;
    kip.kip_msd_re[1][2] = -3;
    float max = 0, min = 0, mtg = 0;
    // The part number is 1-based, so 3 reads index 2 of the arrays. The last output is the moment
    // with the largest magnitude, sign included: -20 wins over 8.
    KRSTL_BepaalMaxMomentInKipDeel(&kr, 3, 1, 1, &max, &min, &mtg);
    EXPECT_FLOAT_EQ(max, 8.0f);
    EXPECT_FLOAT_EQ(min, -20.0f);
    EXPECT_FLOAT_EQ(mtg, -20.0f);
    kip.kip_msd_li[1][2] = -8;
    KRSTL_BepaalMaxMomentInKipDeel(&kr, 3, 1, 1, &max, &min, &mtg);
    EXPECT_FLOAT_EQ(mtg, -8.0f) << "equal magnitudes: the smallest";
    kip.kip_msd_li[1][2] = 1;
    kip.kip_msd_re[1][2] = 2;
    KRSTL_BepaalMaxMomentInKipDeel(&kr, 3, 1, 1, &max, &min, &mtg);
    // All four moments are now positive (1, 5, 8, 2), yet the minimum is 0 and not 1.
    EXPECT_FLOAT_EQ(min, 0.0f) << "starting from 0";
    KRSTL_BepaalMaxMomentInKipDeel(&kr, 0, 1, 1, &max, &min, &mtg);  // no such part
    // max still held 8 from the previous call, so the 0 shows that the outputs are written even
    // for a part number that does not exist.
    EXPECT_FLOAT_EQ(max, 0.0f);
}

TEST_F(MomentsTest, DesignStrengthOfASection) {
    ASSERT_TRUE(KRSTL_Malloc_Dg(3, &ig.DG));
    ig.nDrsn = 3;
    // One case per outcome: class 2 takes fMG_fyd, class 4 takes fMG_sigma_plooi, and 0 is no
    // known class, which gives a warning and a tiny non-zero strength of 0.001.
    const int32_t classes[] = {2, 4, 0};
    for (int i = 0; i < 3; ++i) {
        ig.DG[i].ePG_Klasse = classes[i];
        ig.DG[i].fMG_fyd = 355.0f;
        ig.DG[i].fMG_sigma_plooi = 300.0f;
    }
    EXPECT_FLOAT_EQ(KRSTL_GetFydReken(&ig, 0), 355.0f);
    EXPECT_FLOAT_EQ(KRSTL_GetFydReken(&ig, 1), 300.0f);
    // Checked before the third call, so the warning counted afterwards can come only from the
    // unknown class.
    EXPECT_TRUE(Boxes().empty());
    EXPECT_FLOAT_EQ(KRSTL_GetFydReken(&ig, 2), 0.001f);
    EXPECT_EQ(Warnings("Unknown section class"), 1);

    STR_MATERIAAL_GEG mg[2] = {};
    mg[1].e_modulus = 210000.0f;
    ig.ky_Theta[1] = 0.5f;
    ig.kE_Theta[1] = 0.25f;
    float fy = 0, E = 0;
    KRSTL_Get_fy_E_bij_BCT(0, mg, 1, &ig, 0, 1, &fy, &E);
    EXPECT_FLOAT_EQ(fy, 355.0f);
    EXPECT_FLOAT_EQ(E, 210000.0f);
    // A first argument of 1 applies the reduction factors: 355 * 0.5 = 177.5 and 210000 * 0.25 =
    // 52500. With 0, as above, the same factors are present but ignored.
    KRSTL_Get_fy_E_bij_BCT(1, mg, 1, &ig, 0, 1, &fy, &E);
    EXPECT_FLOAT_EQ(fy, 177.5f);
    EXPECT_FLOAT_EQ(E, 52500.0f);
    EXPECT_EQ(GUARD_T_FY_Combinatie(10, 235), 0);
}

}  // namespace
