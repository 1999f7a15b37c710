// The code of the force combination on a member, from its loading shape.
#include "StlBelastingVorm.h"
#include "stl_test.h"

namespace {

// One member of one profile with three sections; thresholds N 50, V 50, My 50000, Mz 25000,
// torsion 500.
class ForceCombinationTest : public stltest::StlTest {
protected:
    // The base fixture is set up first and the arrays are allocated after the initialising calls
    // on their records. A failed ASSERT here skips the test body, but TearDown still runs, so it
    // frees through the addresses of the pointers whatever stage was reached.
    void SetUp() override {
        stltest::StlTest::SetUp();
        KRSTL_Init_Alg(&sa);
        sa.begin = 1;
        sa.einde2 = 2;
        sa.einde = 3;
        KRSTL_Init_Ig(1, 0, 0, &ig);
        ig.nstvn = 1;
        ig.nDrsn = 3;
        ASSERT_TRUE(KRSTL_Malloc_Sg(1, &ig.SG));
        ASSERT_TRUE(KRSTL_Malloc_Dg(3, &ig.DG));
        // Profile and material numbers count from 1, while the arrays count from 0: number 1 is
        // the record filled below as pg[0].
        ig.SG[0].iProf = ig.SG[0].iProfMin = ig.SG[0].iMat = ig.SG[0].iMatMin = 1;
        ig.SG[0].iEindeSnede = 2;
        for (int i = 0; i < 3; ++i) ig.DG[i].iStaafVolgNr = 1;
        ASSERT_TRUE(KRSTL_Malloc_Pg(1, &pg));
        // A threshold is half the section property, capped at 50 for N and at 50000 for a moment.
        // So a = 5000 gives 50, w[0] = 400e3 is capped at 50000 and w[1] = 50e3 gives 25000.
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
        stltest::StlTest::TearDown();
    }

    STR_STL_ALGEMEEN sa;
    STR_INVOER_GEG ig;
    STR_PROFIEL_GEG* pg = nullptr;
    STR_KRACHTEN kr;
    STR_BELASTINGSOORT bel;
};

TEST_F(ForceCombinationTest, CodeOfTheForceSet) {
    struct Geval {
        const char* naam;
        float N, Vy, Vz, My, Mz, Mw;
        int16_t code;
    };
    // Bending decides the code before shear and torsion do: My with both still gives 13. A normal
    // force without a moment gives 7 or 10 by its sign. The last row sits exactly on the
    // thresholds, so a force equal to its threshold counts as absent.
    const Geval gevallen[] = {
        {"compression and My", -1e5f, 0, 0, 1e6f, 0, 0, 1},
        {"compression and Mz", -1e5f, 0, 0, 0, 1e6f, 0, 2},
        {"compression, My and Mz", -1e5f, 0, 0, 1e6f, 1e6f, 0, 3},
        {"tension and My", 1e5f, 0, 0, 1e6f, 0, 0, 4},
        {"tension, My and Mz", 1e5f, 0, 0, 1e6f, 1e6f, 0, 6},
        {"compression with shear and torsion", -1e5f, 1e4f, 0, 0, 0, 1e4f, 7},
        {"tension alone", 1e5f, 0, 0, 0, 0, 0, 10},
        {"My alone", 0, 0, 0, 1e6f, 0, 0, 13},
        {"Mz alone", 0, 0, 0, 0, 1e6f, 0, 14},
        {"My and Mz", 0, 0, 0, 1e6f, 1e6f, 0, 15},
        {"My with shear and torsion", 0, 1e4f, 1e4f, 1e6f, 0, 1e4f, 13},
        {"shear alone", 0, 0, 1e4f, 0, 0, 0, 16},
        {"shear and torsion", 0, 1e4f, 0, 0, 0, 1e4f, 16},
        {"torsion alone", 0, 0, 0, 0, 0, 1e4f, 19},
        {"nothing", 0, 0, 0, 0, 0, 0, 22},
        {"everything below its threshold", -50, 50, 50, 50000, 25000, 500, 22},
    };
    for (const Geval& g : gevallen) {
        // The records are shared by all rows, so every section is cleared before the middle one is
        // loaded; otherwise a force from an earlier row could change the code.
        for (int i = 0; i < 3; ++i) kr.KR_D[i] = STR_STAALKRACHTEN_PER_DRSN{};
        STR_STAALKRACHTEN_PER_DRSN& f = kr.KR_D[1];
        f.nsd = g.N;
        f.vsd[0] = g.Vy;
        f.vsd[1] = g.Vz;
        f.msd[0] = g.My;
        f.msd[1] = g.Mz;
        f.mwr = g.Mw;
        EXPECT_EQ(KRSTL_Bep_Record_Krachtswerking(&sa, pg, &ig, &kr, &bel), g.code) << g.naam;
    }
}

TEST_F(ForceCombinationTest, SupportMomentsCountAsBendingUnlessTheMemberIsInCompression) {
    kr.mst[0][0] = 1e6f;
    EXPECT_EQ(KRSTL_Bep_Record_Krachtswerking(&sa, pg, &ig, &kr, &bel), 13);
    EXPECT_EQ(bel.steun[0], 1);
    kr.KR_D[1].nsd = -1e5f;  // a compression member loses its support moments
    EXPECT_EQ(KRSTL_Bep_Record_Krachtswerking(&sa, pg, &ig, &kr, &bel), 7);
    EXPECT_FLOAT_EQ(kr.mst[0][0], 0.0f);
    // Without a loading-shape record of its own the code is still given.
    kr.KR_D[1].nsd = 1e5f;
    // The previous call zeroed the support moment in kr itself, so tension now stands alone and
    // gives 10.
    EXPECT_EQ(KRSTL_Bep_Record_Krachtswerking(&sa, pg, &ig, &kr, nullptr), 10);
}

}  // namespace
