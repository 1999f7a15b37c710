// Classification of integrated floor beams by their compressed web heights and flange outstands.
#include <cstring>
#include <memory>

#include "EN3P11_55.h"
#include "StlDrsnKlasse.h"
#include "Stlintlig.h"
#include "stl_staaf.h"
#include "stl_test.h"

namespace {

// An IFB of a standard profile (flange 200 x 15, web 9, root 18) on a bottom plate 400 x 20,
// h = 220 in all, plastic neutral axis at 80 mm and centroid at 90 mm above the underside. With
// t1 = 15 and t2 = 20: hp1 = 125, he1 = 115, hp2 = 60, he2 = 70, the web depth cw = 220 - 15 - 20
// - 18 = 167; the flange outstand (200 - 9 - 36) / 2 = 77.5, F = 77.5 / 15 = 5.2; the bottom plate
// F = 2 x 200 / (2 x 20) = 10.
class IntegratedBeamTest : public stltest::StlTest {
protected:
    void SetUp() override {
        stltest::StlTest::SetUp();
        st = std::make_unique<stltest::Staaf>("IPE300");
        STR_PROFIEL_GEG& p = st->P();
        std::strcpy(p.naam, "IFB200-400*20+HEB200");  // its plates give the governing thickness
        p.type = 18;
        p.h = 220, p.bpr = 200, p.tf = 15, p.tw = 9, p.r = 18;
        p.tu = 20, p.bu1 = p.bu2 = 200, p.au = 5;
        p.zh = 80, p.zz = 90;
        p.a = 12000;
        p.w[0] = 600e3f, p.wn[0] = 800e3f, p.w[1] = p.wn[1] = 500e3f;
        st->s.IG.iDrsnMtgDrsnClassificatieMomPos = st->s.IG.iDrsnMtgDrsnClassificatieMomNeg = 0;
    }
    void TearDown() override {
        st.reset();
        stltest::StlTest::TearDown();
    }
    void Krachten(int nr, float N, float My) {
        st->s.KR.KR_D[nr - 1].nsd = N * 1e3f;
        st->s.KR.KR_D[nr - 1].msd[0] = My * 1e6f;
    }
    int32_t Klasse(int nr = 1) {
        int32_t k = -1;
        EXPECT_EQ(EN3_P11_5_5_2_Klasse(st->s.PG, st->s.PG4, 0, 0, &st->s.IG, &st->s.KR, static_cast<int16_t>(nr), 2, 1,
                                       &k),
                  1);
        return k;
    }

    std::unique_ptr<stltest::Staaf> st;
};

TEST_F(IntegratedBeamTest, TheCompressedSideGivesTheClass) {
    struct Geval {
        const char* naam;
        float tw, N, My;
        int32_t klasse;
    };
    const Geval gevallen[] = {
        // Side P (the flange): W12 = 2 x 125 / 9 x (12 - 60 / 125) / 11 = 29.1 <= 72, F 5.2 <= 9.
        {"negative moment", 9, 0, -100, 1},
        // Side M (the bottom plate): F = 10, class 2.
        {"positive moment", 9, 0, 100, 2},
        // Both sides: side P takes the web height hp1 + hp2 = 185, limited to cw = 167:
        // W12 = 2 x 167 / 9 x (12 - 0.1 / 167) / 11 = 40.5, class 1; side M the plate, class 2.
        {"compression", 9, -1000, 0, 2},
        // A web of 4 mm: W12 = 65.5 in bending, class 1; under compression 91.1 > 83 and
        // W3 = 2 x 167 / 4 x 1.0003 = 83.5 <= 124, class 3.
        {"thin web, negative moment", 4, 0, -100, 1},
        {"thin web, compression", 4, -1000, 0, 3},
    };
    for (const Geval& g : gevallen) {
        st->P().tw = g.tw;
        Krachten(1, g.N, g.My);
        EXPECT_EQ(Klasse(), g.klasse) << g.naam;
        EXPECT_EQ(st->D(1).eKlasseMethode, 2) << g.naam;
    }
}

TEST_F(IntegratedBeamTest, WithoutCompressionTheMomentsBesideTheSectionChooseTheSide) {
    // In tension all fibres are stressed positively: zero moments mark side P (class 1), positive
    // moments at the section and its neighbour side M (class 2).
    Krachten(1, 2000, 0);
    EXPECT_EQ(Klasse(), 1);
    Krachten(1, 2000, 10);
    Krachten(2, 0, 10);
    EXPECT_EQ(Klasse(), 2);
    Krachten(2, 0, -10);  // both sides marked
    EXPECT_EQ(Klasse(), 2);
}

TEST_F(IntegratedBeamTest, AnIFBInClassFourIsMarkedForMethod3) {
    // A flange 300 x 8: (300 - 9 - 36) / 2 / 8 = 15.9 > 14.
    st->P().bpr = 300;
    st->P().tf = 8;
    Krachten(1, 0, -100);
    EXPECT_EQ(Klasse(), 4);
    EXPECT_EQ(st->D(1).eKlasseMethode, 3);
    // Once 3, it stays 3.
    st->P().tf = 15;
    EXPECT_EQ(Klasse(), 1);
    EXPECT_EQ(st->D(1).eKlasseMethode, 3);
}

TEST_F(IntegratedBeamTest, ADeflectionCombinationTypeIsAtLeastClassThree) {
    int32_t k = 1;
    KRSTL_BepDrsnKlasse_bij_GeintegreerdProfiel_en_BGT(2, 2, 18, &k);
    EXPECT_EQ(k, 3);
    k = 4;
    KRSTL_BepDrsnKlasse_bij_GeintegreerdProfiel_en_BGT(2, 7, 20, &k);
    EXPECT_EQ(k, 4);
    k = 1;
    KRSTL_BepDrsnKlasse_bij_GeintegreerdProfiel_en_BGT(2, 1, 18, &k);
    EXPECT_EQ(k, 1) << "the fundamental combination";
    KRSTL_BepDrsnKlasse_bij_GeintegreerdProfiel_en_BGT(2, 2, 4, &k);
    EXPECT_EQ(k, 1) << "not an integrated beam";
    KRSTL_BepDrsnKlasse_bij_GeintegreerdProfiel_en_BGT(1, 7, 18, &k);
    EXPECT_EQ(k, 1) << "type 7 is no deflection type under the older Dutch codes";

    // Through the member classification every section of the beam is raised.
    st->s.IG.belcombtype = 2;
    for (int nr = 1; nr <= 7; ++nr) Krachten(nr, 0, -100);
    KRSTL_Bep_DoorsnedeKlasse_Gehele_Staaf(&st->s.SA, st->s.PG, st->s.PG4, st->s.MG, &st->s.IG, &st->s.KR, &st->s.nuc,
                                           &st->s.UC);
    for (int nr = 1; nr <= 7; ++nr) {
        EXPECT_EQ(st->D(nr).ePG_Klasse, 3) << nr;
        EXPECT_FLOAT_EQ(st->D(nr).fMG_fyd, 235.0f) << nr;
    }
    st->s.IG.belcombtype = 1;
    KRSTL_Bep_DoorsnedeKlasse_Gehele_Staaf(&st->s.SA, st->s.PG, st->s.PG4, st->s.MG, &st->s.IG, &st->s.KR, &st->s.nuc,
                                           &st->s.UC);
    for (int nr = 1; nr <= 7; ++nr) EXPECT_EQ(st->D(nr).ePG_Klasse, 1) << nr;
    EXPECT_EQ(st->s.nuc, 0);
}

TEST_F(IntegratedBeamTest, ADividaredIsClassifiedByItsPlatesOutsideCombinationType5) {
    // Series H200/15/20: top plate 300 x 20 and bottom plate 500 x 15 of the product data, a web of
    // 3 mm and the axes at 80 and 90 mm in h = 220: hp1 = 120, he1 = 110, hp2 = 65, he2 = 75.
    STR_PROFIEL_GEG& p = st->P();
    std::strcpy(p.naam, "Dividared H200/15/20");
    p.type = 50;
    p.tw = 3;
    ASSERT_EQ(KRSTL_Alloc_Extra_PG(&p.pExtra_PG), 1);
    STR_EXTRA_PROFIEL_GEG* extra = p.pExtra_PG;
    ASSERT_EQ(KRSTL_Alloc_KP_DividAred(&extra->pKP_DividAred), 1);
    extra->pKP_DividAred->dtw = 12;
    extra->pKP_DividAred->dz = 230;
    extra->pKP_DividAred->dbu = 500;
    // Side P: the top plate outstand 300 - 35 - 12 = 253, F = 12.7 <= 33.
    Krachten(1, 0, -100);
    EXPECT_EQ(Klasse(), 1);
    // In combination type 5 the web counts: W12 = 2 x 120 / 3 x (12 - 65 / 120) / 11 = 83.3 > 83,
    // W3 = 2 x 110 / 3 x (1 + 0.5 q - 0.5 q^2) = 81.3 <= 124 with q = 75 / 110.
    st->s.IG.belcombtype = 5;
    EXPECT_EQ(Klasse(), 3);
    // Side M: the bottom plate (500 - 230) / (2 x 15) = 9.
    st->s.IG.belcombtype = 1;
    Krachten(1, 0, 100);
    EXPECT_EQ(Klasse(), 1);

    // The member classification reports that the beam is classified by its own rule.
    KRSTL_Bep_DoorsnedeKlasse_Gehele_Staaf(&st->s.SA, st->s.PG, st->s.PG4, st->s.MG, &st->s.IG, &st->s.KR, &st->s.nuc,
                                           &st->s.UC);
    ASSERT_EQ(st->s.nuc, 1);
    EXPECT_EQ(st->s.UC[0].eMelding, 171);
    EXPECT_EQ(st->s.UC[0].norm, 46398);
    EXPECT_EQ(st->s.UC[0].artikel, 46399);
    EXPECT_NE(KRLIB_GetResTekst(TextLib(), 40015, 171), nullptr);
    char tekst[200];
    EXPECT_GT(LoadStringA(TextLib(), 46399, tekst, sizeof tekst), 0);
}

TEST_F(IntegratedBeamTest, OutstandWidthsOfTheSecondPlate) {
    float bu1 = -1, bu2 = -1;
    KRSTL_IntLig_Get_bu1_en_bu2(&st->P(), &bu1, &bu2);
    EXPECT_FLOAT_EQ(bu1, 200.0f);
    st->P().type = 50;  // a Dividared without product data
    KRSTL_IntLig_Get_bu1_en_bu2(&st->P(), &bu1, &bu2);
    EXPECT_FLOAT_EQ(bu1, 0.0f);
    EXPECT_FLOAT_EQ(bu2, 0.0f);
    EXPECT_TRUE(Boxes().empty());
    st->P().type = 4;
    KRSTL_IntLig_Get_bu1_en_bu2(&st->P(), &bu1, &bu2);
    EXPECT_FLOAT_EQ(bu1, 0.0f);
    EXPECT_EQ(Warnings("Unknown section type"), 1);
}

}  // namespace
