/*
 * Checks how the member's internal forces are reduced to load flags, together with a few
 * neighbouring library calls on the same data. A shared fixture builds a one-member model; each
 * load test writes forces into it, runs the classification and reads back flags per member and per
 * section. The model persists between calls within one test, so later steps build on earlier
 * forces and on what the library wrote back. The remaining tests cover the chapter 6 entry point,
 * filled tubes, capacity-table checks and message texts.
 */
#include <cstring>

#include "EN3P11_6.h"
#include "StlBelastingVorm.h"
#include "StlStaalBeton.h"
#include "Stlintlig.h"
#include "stl_test.h"

namespace {

// One member of one profile with three sections; thresholds N 50, V 50, My 50000, Mz 25000,
// torsion 500.
class LoadingShapeTest : public stltest::StlTest {
protected:
    void SetUp() override {
        stltest::StlTest::SetUp();
        KRSTL_Init_Alg(&sa);
        sa.begin = 1;
        sa.einde2 = 2;
        sa.einde = 3;
        KRSTL_Init_Ig(1, 0, 0, &ig);
        ig.nstvn = 1;
        ig.nDrsn = 3;
        // A failed ASSERT returns from SetUp before the element writes below are reached, and
        // GoogleTest then skips the test body.
        ASSERT_TRUE(KRSTL_Malloc_Sg(1, &ig.SG));
        ASSERT_TRUE(KRSTL_Malloc_Dg(3, &ig.DG));
        ig.SG[0].iProf = ig.SG[0].iProfMin = ig.SG[0].iMat = ig.SG[0].iMatMin = 1;
        ig.SG[0].iEindeSnede = 2;
        for (int i = 0; i < 3; ++i) {
            ig.DG[i].iStaafVolgNr = 1;
            // Sections lie at 0, 2000 and 4000, all on member 1, so index 0 is the start section
            // and index 2 the end section.
            ig.DG[i].xPos = 2000.0f * i;
            ig.DG[i].ePG_Klasse = 1;
        }
        ASSERT_TRUE(KRSTL_Malloc_Pg(1, &pg));
        pg[0].a = 5000.0f;
        pg[0].w[0] = 400e3f;
        pg[0].w[1] = 50e3f;
        pg[0].wxwrel = 1000.0f;
        KRSTL_Init_Kr(&sa, &kr, &bel);
        ASSERT_TRUE(KRSTL_Malloc_Kr_D(3, &kr.KR_D));
        ASSERT_TRUE(KRSTL_Malloc_Bel_D(3, &bel.BEL_D));
    }
    void TearDown() override {
        KRSTL_Free_Sg(&ig.SG);
        KRSTL_Free_Dg(&ig.DG);
        KRSTL_Free_Pg(&pg);
        KRSTL_Free_Kr_D(&kr.KR_D);
        KRSTL_Free_Bel_D(&bel.BEL_D);
        KRSTL_Init_Uc(&n, &uc);
        stltest::StlTest::TearDown();
    }
    // Classifies member index 0 from the current forces. The call can also change kr, so a test
    // that calls it twice must not assume its inputs are intact.
    void Vorm() { KRSTL_Bep_BelastingVorm(&sa, pg, &ig, &kr, 0, &bel); }

    STR_STL_ALGEMEEN sa;
    STR_INVOER_GEG ig;
    STR_PROFIEL_GEG* pg = nullptr;
    STR_KRACHTEN kr;
    STR_BELASTINGSOORT bel;
    // Count and list belong together: checks receive both by address and append to them.
    int16_t n = 0;
    STR_UNITY_CHECK* uc = nullptr;
};

TEST_F(LoadingShapeTest, CompressionAtTheThresholdIsNotACompressionMember) {
    // Exactly -50 equals the limit, and only a larger magnitude counts as compression; -50.1 below
    // tips it over.
    kr.KR_D[1].nsd = -50.0f;
    kr.mst[0][0] = 1e6f;
    kr.mst[1][1] = -2e5f;
    Vorm();
    EXPECT_EQ(bel.druk, 0);
    EXPECT_EQ(bel.steun[0], 1);
    EXPECT_EQ(bel.steun[1], 1);
    EXPECT_EQ(bel.buiging[0], 1) << "the start support moment counts at the start section";

    // Only the normal force changes. The support moments are still in kr from above, so the zeros
    // expected afterwards come from the call itself.
    kr.KR_D[1].nsd = -50.1f;
    Vorm();
    EXPECT_EQ(bel.druk, 1);
    EXPECT_EQ(bel.knik, 1);
    EXPECT_EQ(bel.trek, 0);
    EXPECT_FLOAT_EQ(kr.mst[0][0], 0.0f) << "a compression member loses its support moments";
    EXPECT_FLOAT_EQ(kr.mst[1][1], 0.0f);
    EXPECT_EQ(bel.buiging[0], 0);
    EXPECT_EQ(bel.steun[0], 0);
}

TEST_F(LoadingShapeTest, ActionsAboveTheirThresholds) {
    // Each action sits at a different section, yet the member flags combine them: 51 over 50, 60
    // over 50 and 26000 over 25000.
    kr.KR_D[0].nsd = 51.0f;
    kr.KR_D[1].vsd[1] = 60.0f;
    kr.KR_D[2].msd[1] = 26000.0f;
    Vorm();
    EXPECT_EQ(bel.trek, 1);
    EXPECT_EQ(bel.dwarskracht[0], 0);
    EXPECT_EQ(bel.dwarskracht[1], 1);
    EXPECT_EQ(bel.buiging[0], 0);
    EXPECT_EQ(bel.buiging[1], 1);
    EXPECT_EQ(bel.belast[0], 1) << "shear in z goes with bending about y";
    EXPECT_EQ(bel.belast[1], 1);
    EXPECT_EQ(bel.wringing, 0);
    kr.KR_D[1].mwr = 501.0f;
    Vorm();
    EXPECT_EQ(bel.wringing, 1);
}

TEST_F(LoadingShapeTest, SupportMomentsPushASectionOverItsThreshold) {
    kr.KR_D[2].msd[0] = 20000.0f;  // below the smaller threshold 25000
    Vorm();
    EXPECT_EQ(bel.BEL_D[2].plaats, 0);
    // 20000 + 6000 = 26000 passes 25000 at the end section, while the middle section does not
    // receive the support moment.
    kr.mst[1][0] = 6000.0f;  // the end support moment at the end section
    Vorm();
    EXPECT_EQ(bel.BEL_D[2].plaats, 1);
    EXPECT_EQ(bel.BEL_D[1].plaats, 0);

    ig.eRekenModule = 3;  // support moments play no part
    kr.mst[1][0] = 1e6f;
    Vorm();
    EXPECT_EQ(bel.BEL_D[2].plaats, 0);
    EXPECT_EQ(bel.steun[0], 0);

    // Back to the earlier module, so that the zero below is due to the missing member number,
    // despite a normal force far over 50.
    ig.eRekenModule = 0;
    ig.DG[2].iStaafVolgNr = 0;  // outside every member: never loaded
    kr.KR_D[2].nsd = 1e6f;
    Vorm();
    EXPECT_EQ(bel.BEL_D[2].plaats, 0);
}

TEST_F(LoadingShapeTest, ChapterSixPreparesPartialFactorsAndResults) {
    STR_MATERIAAL_GEG* mg = nullptr;
    ASSERT_TRUE(KRSTL_Malloc_Mg(1, &mg));
    STR_RESULTATEN res;
    KRSTL_Init_Res(&res);
    // Values that differ from a cleared record show which results survive the call: eta is kept,
    // ncsd and the support moment flag are reset.
    res.eta[1][0] = 0.7f;
    res.ncsd = 123.0f;
    kr.IsSteunmomentenActief = 1;
    STR_BASIS_GEG bg;
    KRSTL_Init_Bg(0, &bg);
    KRLIB_SetNormStaal(1);
    EN3_P11_6(&sa, &bg, pg, pg, mg, &ig, &kr, &bel, &res, &n, &uc);
    EXPECT_FLOAT_EQ(mg[0].Gamma_M0, 1.1f) << "factors not set yet are filled";
    EXPECT_FLOAT_EQ(mg[0].Gamma_M2, 1.25f);
    EXPECT_FLOAT_EQ(res.eta[1][0], 0.7f);
    EXPECT_FLOAT_EQ(res.ncsd, 0.0f);
    EXPECT_EQ(kr.IsSteunmomentenActief, 0);

    mg[0].Gamma_M0 = 1.0f;
    mg[0].Gamma_M1 = 2.0f;
    EN3_P11_6(&sa, &bg, pg, pg, mg, &ig, &kr, &bel, &res, &n, &uc);
    EXPECT_FLOAT_EQ(mg[0].Gamma_M1, 2.0f) << "factors that are set are kept";
    // This array is local to the test, so TearDown does not release it.
    KRSTL_Free_Mg(&mg);
}

TEST_F(LoadingShapeTest, ConcreteFilledTubes) {
    EXPECT_EQ(StaalBeton_IsGevuldeBuis(&ig, pg), 0);
    // The int16_t type makes a failure message print the character code as a number.
    for (int16_t type : {int16_t{'('}, int16_t{')'}}) {
        pg[0].type = type;
        EXPECT_EQ(StaalBeton_IsGevuldeBuis(&ig, pg), 1) << type;
    }
    // The type is still ')' from the loop, so only the profile number can turn the answer to 0.
    ig.SG[0].iProfMin = 2;  // no such profile
    EXPECT_EQ(StaalBeton_IsGevuldeBuis(&ig, pg), 0);

    // Until the composite method is in the library, a filled tube is reported as not checked.
    StaalBeton_ToetsGevuldeBuis(&sa, pg, pg, nullptr, &ig, &kr, &bel, nullptr, &uc, &n);
    // Must be fatal: uc is null until an entry is added, and the lines below read uc[0].
    ASSERT_EQ(n, 1);
    EXPECT_EQ(uc[0].eMelding, 24);
    EXPECT_EQ(uc[0].norm, 24011);
    EXPECT_EQ(uc[0].artikel, 24204);
    EXPECT_EQ(KRSTL_Bepaal_Ernst_Melding(24), 10);
}

TEST_F(LoadingShapeTest, CapacityTableChecksOfADeltabeamSection) {
    STRUCTPROFIELEXTRA_DELTABEAM db{};
    // Capacities go in a thousand or a million times smaller than the forces: 300 becomes Rd 300e3
    // and 150e3 / 300e3 = 0.5; 100 becomes 100e6 and 50e6 / 100e6 = 0.5.
    db.MRd_o = 200.0;
    db.MRd_u = 100.0;
    db.VRd = 300.0;
    kr.KR_D[1].vsd[1] = -150e3f;
    kr.KR_D[1].msd[0] = -50e6f;
    EXPECT_EQ(KRSTL_Toets_DeltaBeam(&n, &uc, 1, 2000.0f, kr.KR_D, &db, 0), 1);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(uc[0].plaats, 2);
    EXPECT_FLOAT_EQ(uc[0].afstand, 2000.0f);
    EXPECT_EQ(uc[0].artikel, 43266);
    EXPECT_EQ(uc[0].formule, 44418);
    EXPECT_FLOAT_EQ(uc[0].uc, 0.5f);
    EXPECT_FLOAT_EQ(uc[0].Ed, -150e3f);
    EXPECT_FLOAT_EQ(uc[0].Rd, 300e3f);
    EXPECT_EQ(uc[0].Richting, 0);
    EXPECT_EQ(uc[1].artikel, 43265);
    EXPECT_EQ(uc[1].formule, 44415);
    EXPECT_FLOAT_EQ(uc[1].uc, 0.5f) << "a negative moment against the bottom capacity";
    EXPECT_FLOAT_EQ(uc[1].Rd, 100e6f);
    // The list continues from two entries, so the new one is uc[2]: 50e6 / 200e6 = 0.25.
    kr.KR_D[2].msd[0] = 50e6f;
    KRSTL_Toets_DeltaBeam(&n, &uc, 2, 4000.0f, kr.KR_D, &db, 0);
    ASSERT_EQ(n, 3) << "no shear: that check is not listed";
    EXPECT_FLOAT_EQ(uc[2].uc, 0.25f) << "a positive moment against the top capacity";
}

TEST_F(LoadingShapeTest, MessageTextsOfTheInputCheckAndTheDriver) {
    for (int m : {21, 22, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 175, 57, 66, 71, 73, 74, 75, 76,
                  87, 109, 127, 134, 150, 176}) {
        const char* t = KRLIB_GetResTekst(TextLib(), 40015, m);
        // Fatal, because strlen on a null pointer is undefined; the length test then rejects empty
        // or stub texts.
        ASSERT_NE(t, nullptr) << m;
        EXPECT_GT(std::strlen(t), 10u) << m;
    }
}

}  // namespace
