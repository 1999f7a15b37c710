/*
 * Loads single profiles by name through KRSTL_Bep_ProfGeg and compares the records it fills with
 * section values, plate sizes and steel grades. The fixture allocates a work array, an output
 * array and a material array of one entry before a test and frees them afterwards. The helper Laad
 * passes them on with defaults, so a test spells out just the arguments it varies. Successive
 * loads in a test overwrite the same entry 0, so values needed for a later comparison must be
 * copied first. The records, loaded or filled by hand, then also serve to check the governing
 * plate thickness and the flange dimensions of integrated beams.
 */
#include <cmath>
#include <cstring>

#include "StlProfMat.h"
#include "plat_krprf.h"
#include "stl_test.h"

namespace {

// Profile and material arrays of one entry, loaded as a module loads them.
class ProfileLoadingTest : public stltest::StlTest {
protected:
    // The base fixture is set up first and torn down last, so the arrays live inside its lifetime.
    // A failed assertion here keeps the test body from running, which lets the tests index entry 0
    // without checking the pointers.
    void SetUp() override {
        stltest::StlTest::SetUp();
        ASSERT_TRUE(KRSTL_Malloc_Pg(1, &pg));
        ASSERT_TRUE(KRSTL_Malloc_Pg(1, &uit));
        ASSERT_TRUE(KRSTL_Malloc_Mg(1, &mg));
    }
    void TearDown() override {
        KRSTL_Free_Pg(&pg);
        KRSTL_Free_Pg(&uit);
        KRSTL_Free_Mg(&mg);
        stltest::StlTest::TearDown();
    }
    // Returns the loader's own result, 1 for loaded and 0 for not loaded. The 0 right after the
    // Poisson ratio 0.3 is the index of the entry to fill, the only one these arrays have.
    int32_t Laad(const char* naam, int32_t warmKoud = 1, int32_t module = 1, float E = 210000.0f,
                 int32_t staalsoort = 1, float fyd = 235.0f, STR_EXTRA_PROFIEL_GEG* extra = nullptr,
                 int32_t combinatie = 1) {
        return KRSTL_Bep_ProfGeg(naam, 3, 1, 1, warmKoud, staalsoort, fyd, E, 7.85e-5f, 0.3f, 0, 0, module, combinatie,
                                 extra, pg, uit, mg);
    }
    // They start as null because TearDown also runs when SetUp stops halfway, and it must not see
    // indeterminate pointers.
    STR_PROFIEL_GEG* pg = nullptr;
    STR_PROFIEL_GEG* uit = nullptr;
    STR_MATERIAAL_GEG* mg = nullptr;
};

TEST_F(ProfileLoadingTest, RolledISectionAndItsMaterial) {
    ASSERT_EQ(Laad("ipe 300"), 1);
    const STR_PROFIEL_GEG& p = uit[0];
    EXPECT_STREQ(p.naam, "IPE300");
    EXPECT_EQ(p.geladen, 1);
    EXPECT_EQ(p.type, 4);
    EXPECT_EQ(p.rich, 0);
    EXPECT_EQ(p.default_klasse, 3);
    EXPECT_EQ(p.min_klasse, 1);
    EXPECT_FLOAT_EQ(p.h, 300.0f);
    EXPECT_FLOAT_EQ(p.b, 150.0f);
    EXPECT_FLOAT_EQ(p.tw, 7.1f);
    EXPECT_FLOAT_EQ(p.tf, 10.7f);
    EXPECT_FLOAT_EQ(p.r, 15.0f);
    // Published values of IPE 300: A 53.81 cm2, Iy 8356 cm4, Iz 603.8 cm4, Wpl,y 628.4 cm3.
    EXPECT_NEAR(p.a, 5381.0, 0.005 * 5381);
    EXPECT_NEAR(p.i[0], 8.356e7, 0.005 * 8.356e7);
    EXPECT_NEAR(p.i[1], 6.038e6, 0.005 * 6.038e6);
    EXPECT_NEAR(p.wpl[0], 6.284e5, 0.005 * 6.284e5);
    // The extreme fibre lies at h / 2 = 150 mm, so the modulus is about 8.356e7 / 150 = 557,000
    // mm3.
    EXPECT_NEAR(p.wn[0], p.i[0] / 150.0, 1.0) << "the negative modulus from I and the extreme fibre";
    EXPECT_FLOAT_EQ(p.s[0], 0.5f * p.wpl[0]) << "doubly symmetric: half the plastic modulus";
    EXPECT_NEAR(p.i[5], 1.26e11, 0.01 * 1.26e11) << "warping constant";
    EXPECT_GT(p.wxwrel, 0.0f);
    EXPECT_STREQ(p.szEenheidLengte, "[mm]");
    // This compares all bytes, pointers included. It can hold for a plain rolled section, but not
    // for a Dividared, whose output record gets its own copy of the extra data.
    EXPECT_EQ(std::memcmp(&p, &pg[0], sizeof p), 0) << "the work record and the output record agree";

    const STR_MATERIAAL_GEG& m = mg[0];
    EXPECT_EQ(m.staalsoort, 1);
    EXPECT_FLOAT_EQ(m.fyd_kwaliteit, 235.0f);
    EXPECT_FLOAT_EQ(m.ftd, 360.0f);
    EXPECT_FLOAT_EQ(m.e_modulus, 210000.0f);
    EXPECT_FLOAT_EQ(m.poisson, 0.3f);
    // G follows from E / (2 (1 + 0.3)) = 210000 / 2.6 = 80769.2.
    EXPECT_NEAR(m.g_modulus, 80769.2f, 0.1f);
    EXPECT_FLOAT_EQ(m.soort_gewicht, 7.85e-5f);
}

TEST_F(ProfileLoadingTest, WeakAxisProfilesKeepTheirStrongAxisValues) {
    ASSERT_EQ(Laad("IPE300Z"), 1);
    // The Z suffix shows in rich and in the name, while i[0] stays the strong-axis value, so users
    // of the record must take rich into account themselves.
    EXPECT_EQ(uit[0].rich, 1);
    EXPECT_STREQ(uit[0].naam, "IPE300Z");
    EXPECT_NEAR(uit[0].i[0], 8.356e7, 0.005 * 8.356e7);
    // A castellated beam cannot be turned.
    EXPECT_EQ(Laad("RAAT-IPE330Z"), 0);
    EXPECT_EQ(uit[0].geladen, 0);
    EXPECT_EQ(Laad("RAAT-IPE330"), 1);
}

TEST_F(ProfileLoadingTest, HollowSectionsHotFinishedAndColdFormed) {
    ASSERT_EQ(Laad("K200/100/8"), 1);
    EXPECT_EQ(uit[0].type, 12);
    EXPECT_FLOAT_EQ(uit[0].tw, 8.0f);
    // Copied to a local because the next load overwrites uit[0].
    const float aWarm = uit[0].a;
    ASSERT_EQ(Laad("K200/100/8", 2), 1) << "cold-formed: looked up as the CF section";
    EXPECT_LT(uit[0].a, aWarm);
    EXPECT_FLOAT_EQ(uit[0].r1, 12.0f);
    EXPECT_STREQ(uit[0].naam, "K200/100/8") << "the record keeps the given name";

    ASSERT_EQ(Laad("B168.3/8"), 1);
    EXPECT_EQ(uit[0].type, 11);
    EXPECT_FLOAT_EQ(uit[0].h, 168.3f);
    // The inner diameter is 168.3 - 2 x 8 = 152.3 mm, which gives about 4029 mm2.
    EXPECT_NEAR(uit[0].a, 3.14159 / 4 * (168.3 * 168.3 - 152.3 * 152.3), 1.0);
}

TEST_F(ProfileLoadingTest, FlatsStandOnTheirWeakAxisWhenTheWidthComesFirst) {
    ASSERT_EQ(Laad("STRIP 200*10"), 1);
    const STR_PROFIEL_GEG& p = uit[0];
    EXPECT_STREQ(p.naam, "STRIP200*10");
    EXPECT_EQ(p.rich, 1);
    EXPECT_FLOAT_EQ(p.h, 200.0f) << "looked up as STRIP 10*200";
    EXPECT_FLOAT_EQ(p.b, 10.0f);
    EXPECT_FLOAT_EQ(p.e[0], 5.0f);
    EXPECT_FLOAT_EQ(p.e[1], 100.0f);
    // Both static moments are w t^2 / 8: 10 x 200^2 / 8 = 50000 mm3 and 200 x 10^2 / 8 = 2500 mm3.
    EXPECT_FLOAT_EQ(p.s[0], 0.125f * 10 * 200 * 200);
    EXPECT_FLOAT_EQ(p.s[1], 0.125f * 200 * 10 * 10);

    ASSERT_EQ(Laad("STRIP 200.5*10"), 1);
    EXPECT_FLOAT_EQ(uit[0].h, 200.5f) << "looked up as STRIP 10.0*200.5";
    EXPECT_EQ(uit[0].rich, 1);

    ASSERT_EQ(Laad("STRIP 200*10", 1, 3), 1) << "module 3 takes the name as it is";
    EXPECT_FLOAT_EQ(uit[0].h, 10.0f);
    EXPECT_EQ(uit[0].rich, 0);

    // The dimensions are filled although the load counts as failed, so callers must go by the
    // result or by geladen, not by a nonzero height.
    EXPECT_EQ(Laad("STRIP 200*10", 1, 0), 0) << "module 0: filled but not loaded";
    EXPECT_EQ(uit[0].geladen, 0);
    EXPECT_FLOAT_EQ(uit[0].h, 200.0f);
}

TEST_F(ProfileLoadingTest, MaterialTakesTheSmallerOfTheGivenAndTheCodeValues) {
    ASSERT_EQ(Laad("HEA200", 1, 1, 215000.0f, 3, 300.0f), 1);
    // E is cut from 215000 to 210000, while the given 300 stays because it is below the 355 of
    // this grade. The tensile strength 490 is not lowered along with it.
    EXPECT_FLOAT_EQ(mg[0].e_modulus, 210000.0f);
    EXPECT_FLOAT_EQ(mg[0].fyd_kwaliteit, 300.0f);
    EXPECT_FLOAT_EQ(mg[0].ftd, 490.0f);
    ASSERT_EQ(Laad("HEA200", 1, 1, 205000.0f, 3, 400.0f), 1);
    EXPECT_FLOAT_EQ(mg[0].e_modulus, 205000.0f);
    EXPECT_FLOAT_EQ(mg[0].fyd_kwaliteit, 355.0f);
    // G does not follow the lower E: 205000 / 2.6 would give 78846.
    EXPECT_NEAR(mg[0].g_modulus, 80769.2f, 0.1f) << "G of the code";

    // The profile itself exists, so the grade alone makes the load fail. The given 500 is then
    // kept, with no code value to limit it.
    EXPECT_EQ(Laad("HEA200", 1, 1, 210000.0f, 0, 500.0f), 0) << "an unknown grade";
    EXPECT_EQ(uit[0].geladen, 0);
    EXPECT_FLOAT_EQ(mg[0].fyd_kwaliteit, 500.0f);
    EXPECT_FLOAT_EQ(mg[0].ftd, 600.0f);
}

TEST_F(ProfileLoadingTest, AnUnknownProfileIsReportedNotLoaded) {
    EXPECT_EQ(Laad("IPE 1234"), 0);
    EXPECT_EQ(uit[0].geladen, 0);
    EXPECT_STREQ(uit[0].naam, "IPE1234") << "the output record is copied in every case";
    EXPECT_FLOAT_EQ(uit[0].h, 0.0f);
    EXPECT_EQ(KRSTL_Bep_ProfGeg("IPE300", 3, 1, 1, 1, 1, 235, 210000, 0, 0.3f, 1, 0, 1, 1, nullptr, pg, uit, mg), 0)
        << "no entry 1";
}

TEST_F(ProfileLoadingTest, DividaredTakesItsProductDataAndKeepsTheUsersWelds) {
    Ptr32<STR_EXTRA_PROFIEL_GEG> extra{0};
    ASSERT_TRUE(KRSTL_Alloc_Extra_PG(&extra));
    ASSERT_EQ(Laad("Dividared H200/15/20", 1, 2, 210000, 1, 235, extra), 1);
    EXPECT_EQ(uit[0].type, 50);
    ASSERT_NE(pg[0].pExtra_PG.get(), nullptr);
    EXPECT_EQ(pg[0].pExtra_PG.get(), extra.get()) << "the given extra data are attached";
    // This pointer is used again after the second load, so that load must update the product data
    // in place and not replace them.
    STRUCTPROFIELEXTRA_KP_DIVIDARED* d = extra->pKP_DividAred;
    ASSERT_NE(d, nullptr);
    EXPECT_DOUBLE_EQ(d->dtw, 12.0);
    EXPECT_DOUBLE_EQ(d->dtu, 15.0);
    EXPECT_DOUBLE_EQ(d->dto, 20.0);
    EXPECT_GT(d->nBetonStaalDiameters, 0);
    ASSERT_NE(uit[0].pExtra_PG.get(), nullptr);
    EXPECT_NE(uit[0].pExtra_PG.get(), extra.get()) << "the output record owns a copy";

    // These values are the user's input. The second load must change the plate thickness dtu from
    // 15 to 18 but leave the welds at 7 and the rail choice at 2.
    d->dLasdikteLijfBoven = d->dLasdikteLijfOnder = d->dLasdikteSchotBoven = d->dLasdikteSchotOnder =
        d->dLasdikteSchotZijkant = 7.0;
    d->eAnkerrails = 2;
    ASSERT_EQ(Laad("Dividared H265/18/30", 1, 2, 210000, 1, 235, extra), 1);
    EXPECT_DOUBLE_EQ(d->dtu, 18.0);
    EXPECT_DOUBLE_EQ(d->dLasdikteSchotZijkant, 7.0);
    EXPECT_EQ(d->eAnkerrails, 2);

    float b1, t1, a1, A1, b2, t2, a2, A2;
    KRSTL_IntLig_Flensafmetingen(&uit[0], &b1, &t1, &a1, &A1, &b2, &t2, &a2, &A2);
    EXPECT_FLOAT_EQ(b1, 300.0f);
    EXPECT_FLOAT_EQ(t1, 30.0f);
    EXPECT_FLOAT_EQ(b2, 500.0f);
    EXPECT_FLOAT_EQ(A2, 500.0f * 18.0f);
    EXPECT_FLOAT_EQ(KRSTL_ProfAfm_Tmtg_KDO(&uit[0]), 30.0f);

    // Without this, pg[0] would still point at the record released on the next line when TearDown
    // frees pg.
    pg[0].pExtra_PG = nullptr;  // the caller's record goes with the caller
    KRSTL_Free_Extra_PG(&extra);
}

TEST_F(ProfileLoadingTest, GoverningPlateThicknessAndFlangesOfIntegratedBeams) {
    ASSERT_EQ(Laad("IPE300"), 1);
    // For the IPE the flange of 10.7 governs over the web of 7.1, but for the flat below it is the
    // 10, not the 200.
    EXPECT_FLOAT_EQ(KRSTL_ProfAfm_Tmtg_VRB(uit, 0), 10.7f);
    ASSERT_EQ(Laad("STRIP 200*10"), 1);
    EXPECT_FLOAT_EQ(KRSTL_ProfAfm_Tmtg_KDO(uit), 10.0f);
    STR_PROFIEL_GEG p{};
    EXPECT_FLOAT_EQ(KRSTL_ProfAfm_Tmtg_KDO(&p), 0.0f);

    p.type = 19;  // SFB: the bottom flange area holds the top flange too
    p.bpr = 300, p.tf = 20, p.r = 27, p.bu1 = p.bu2 = 250, p.tu = 15;
    float b1, t1, a1, A1, b2, t2, a2, A2;
    KRSTL_IntLig_Flensafmetingen(&p, &b1, &t1, &a1, &A1, &b2, &t2, &a2, &A2);
    EXPECT_FLOAT_EQ(a1, 27.0f);
    // The top flange is 300 x 20 = 6000 mm2. Below, a2 is r + tf = 27 + 20 = 47, and A2 is (250 +
    // 250) x 15 + 6000 = 13500 mm2.
    EXPECT_FLOAT_EQ(A1, 6000.0f);
    EXPECT_FLOAT_EQ(a2, 47.0f);
    EXPECT_FLOAT_EQ(A2, 500.0f * 15 + 6000);
    p.type = 18;  // IFB without a bottom plate: the top plate comes first
    p.tu = 0.0f, p.bo1 = p.bo2 = 100, p.to = 12, p.ao = 5;
    KRSTL_IntLig_Flensafmetingen(&p, &b1, &t1, &a1, &A1, &b2, &t2, &a2, &A2);
    EXPECT_FLOAT_EQ(b1, 200.0f);
    // The weld size 5 is multiplied by sqrt(2), giving 7.07. The width of the top plate is bo1 +
    // bo2 = 200, and the second flange takes bpr = 300.
    EXPECT_FLOAT_EQ(a1, 5 * std::sqrt(2.0f));
    EXPECT_FLOAT_EQ(b2, 300.0f);
    // A marker value that shows whether the outputs are written. Callers must set their own
    // defaults, since other types leave them as they were.
    b1 = -1;
    p.type = 4;  // not an integrated beam: untouched
    KRSTL_IntLig_Flensafmetingen(&p, &b1, &t1, &a1, &A1, &b2, &t2, &a2, &A2);
    EXPECT_FLOAT_EQ(b1, -1.0f);
}

}  // namespace
