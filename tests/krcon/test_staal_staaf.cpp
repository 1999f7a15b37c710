// The single-member steel check: the member model filled into the steel library's block (sections,
// lateral restraints, forces), the module codes' profile types and the grade table of the
// profile dialog.
#include <gtest/gtest.h>

#include <cstring>

#include "ProfDlg.h"
#include "ProfDlgToestand.h"
#include "StaalModuleInvoer.h"
#include "StaalStaaf.h"
#include "StlKipBelasting.h"
#include "krtest.h"
#include "plat_krprf.h"

namespace {

class StaalStaafTest : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        krprf::ResetForTests();
        StaalStaaf_ResetVoorTests();
        KRSTL_SetKipKnikResMode(0);
    }
    void TearDown() override {
        StaalStaaf_Vrijgeven(blok);
        KRSTL_SetKipKnikResMode(0);
        krprf::ResetForTests();
        krtest::Test::TearDown();
    }
    // An IPE 300 in S235 of length L with restraint spacing D and the extra section at x_ext.
    int Vul(float L, float D, float x_ext = 0.0f, const char* profiel = "IPE300", int code = 13) {
        std::snprintf(naam, sizeof naam, "%s", profiel);
        return StaalStaaf_VulRekenblok(&invoer, &blok, L, 10e6f, 5e3f, 0.0f, 0.0f, 0.0f, x_ext, 20e6f, 5e3f, 0.0f,
                                       0.0f, 0.0f, naam, sizeof naam, 1, 1, 1, 235.0f, L, L, 2, 2, 0.0f, 0.0f, D, 1.0f,
                                       code);
    }
    const STR_KRACHT_KIP_EN_KNIKKIP& Kip() const { return blok.KR.kip_knikkip[0]; }

    STR_STAAL blok{};
    StaalProfielInvoer invoer{};
    char naam[48] = {};
};

TEST_F(StaalStaafTest, TwoRestraintSpacingsGiveThreeEntries) {
    // L/D = 2: n = ceil(2 + 0.999) = 3 entries 0, D, L - D = D.
    ASSERT_EQ(Vul(6000.0f, 3000.0f), 1);
    EXPECT_EQ(Kip().kipsteun_mode[0], 1);
    ASSERT_EQ(Kip().aantal_delen[0], 3);
    EXPECT_FLOAT_EQ(Kip().kip_longest[0][0], 0.0f);
    EXPECT_FLOAT_EQ(Kip().kip_longest[0][1], 3000.0f);
    EXPECT_FLOAT_EQ(Kip().kip_longest[0][2], 3000.0f);
    EXPECT_FLOAT_EQ(Kip().l1[0], 3000.0f);
    EXPECT_EQ(Kip().kipsteun_mode[1], 1);
    EXPECT_FLOAT_EQ(Kip().kip_longest[1][0], 6000.0f);
    EXPECT_EQ(Kip().aantal_delen[1], 1);
}

TEST_F(StaalStaafTest, ThePartMomentsFollowTheMomentLine) {
    // L 6000, D 3000: parts of 0, 3000 and 3000 mm under M = 10 + 10 x / 6000 kNm (end moments 10
    // and 20, no load): part 1 from 10 to 15 with 12.5 at its middle, part 2 from 15 to 20.
    ASSERT_EQ(Vul(6000.0f, 3000.0f), 1);
    const STR_KRACHT_KIP_EN_KNIKKIP& k = Kip();
    EXPECT_NEAR(k.kip_msd_li[0][1], 10e6f, 1.0f);
    EXPECT_NEAR(k.kip_msd_re[0][1], 15e6f, 1.0f);
    EXPECT_NEAR(k.kip_msd_mi[0][1], 12.5e6f, 1.0f);
    EXPECT_NEAR(k.kip_msd_li[0][2], 15e6f, 1.0f);
    EXPECT_NEAR(k.kip_msd_re[0][2], 20e6f, 1.0f);
    EXPECT_NEAR(k.kip_msd_mi[0][2], 17.5e6f, 1.0f);
    // The bottom flange: one part over the whole member.
    EXPECT_NEAR(k.kip_msd_li[1][0], 10e6f, 1.0f);
    EXPECT_NEAR(k.kip_msd_re[1][0], 20e6f, 1.0f);
}

TEST_F(StaalStaafTest, ARemainderBelowOneThousandthOfDJoinsTheLastEntry) {
    // L/D = 2.0005: n = ceil(2.9995) = 3; the last entry 6001.5 - 3000 = 1.0005 D.
    ASSERT_EQ(Vul(6001.5f, 3000.0f), 1);
    ASSERT_EQ(Kip().aantal_delen[0], 3);
    EXPECT_FLOAT_EQ(Kip().kip_longest[0][1], 3000.0f);
    EXPECT_NEAR(Kip().kip_longest[0][2], 1.0005f * 3000.0f, 1e-3f);
}

TEST_F(StaalStaafTest, RestraintCountsBeyondFiftyUseTheSpacingNotation) {
    struct Geval {
        float L, D;
        int modus, delen;
        float eerste;
    };
    // 4900/100: n = ceil(49.999) = 50, the last list form; 6000/100: n = ceil(60.999) = 61: mode 3
    // with one entry D; D = 0: one part of length 0, no restraint lengths.
    const Geval gevallen[] = {{4900.0f, 100.0f, 1, 50, 0.0f}, {6000.0f, 100.0f, 3, 1, 100.0f}, {6000.0f, 0.0f, 0, 1, 0.0f}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.L / (g.D > 0 ? g.D : 1));
        StaalStaaf_Vrijgeven(blok);
        ASSERT_EQ(Vul(g.L, g.D), 1);
        EXPECT_EQ(Kip().kipsteun_mode[0], g.modus);
        EXPECT_EQ(Kip().aantal_delen[0], g.delen);
        EXPECT_FLOAT_EQ(Kip().kip_longest[0][0], g.eerste);
        EXPECT_FLOAT_EQ(Kip().l1[0], g.D);
    }
}

TEST_F(StaalStaafTest, AnExtraSectionAtTheBeginMovesTheMidSpanToIndexSix) {
    ASSERT_EQ(Vul(1000.0f, 0.0f, 0.0f), 1);
    ASSERT_EQ(blok.IG.nDrsn, 12);
    EXPECT_EQ(iDrsnExtreem, 1);
    EXPECT_EQ(iDrsnMidden, 6);
    const STR_DOORSN_STAALSTAAF* dg = blok.IG.DG.get();
    // x = 0, 0 (extra), 100, ..., 1000.
    const float x[12] = {0, 0, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000};
    for (int j = 0; j < 12; ++j) EXPECT_NEAR(dg[j].xPos, x[j], 1e-3f) << j;
    EXPECT_EQ(dg[0].eSoortPos, 0x81);
    EXPECT_EQ(dg[1].eSoortPos, 0x80);
    EXPECT_EQ(dg[6].eSoortPos, 0x88);
    EXPECT_EQ(dg[11].eSoortPos, 0x82);
    EXPECT_EQ(blok.SA.middeny, 7);
    EXPECT_EQ(blok.SA.mymax, 2);
    EXPECT_EQ(blok.IG.SG.get()[0].iStartSnede, 0);
    EXPECT_EQ(blok.IG.SG.get()[0].iEindeSnede, 11);
    // End forces at begin and end; between them the line M = 10 + 10 x / 1000 kNm.
    const STR_STAALKRACHTEN_PER_DRSN* kr = blok.KR.KR_D;
    EXPECT_FLOAT_EQ(kr[0].msd[0], 10e6f);
    EXPECT_FLOAT_EQ(kr[11].msd[0], 20e6f);
    EXPECT_NEAR(kr[4].msd[0], 13e6f, 1.0f);  // x = 300
    EXPECT_FLOAT_EQ(kr[0].vsd[1], 5e3f);
}

TEST_F(StaalStaafTest, AnExtraSectionAtTheMemberEndStaysWithinTheMember) {
    // x_ext = L: the extra section goes before the end section; twelve sections, none beyond L.
    ASSERT_EQ(Vul(1000.0f, 0.0f, 1000.0f), 1);
    ASSERT_EQ(blok.IG.nDrsn, 12);
    EXPECT_EQ(iDrsnExtreem, 10);
    EXPECT_EQ(iDrsnMidden, 5);
    EXPECT_NEAR(blok.IG.DG.get()[11].xPos, 1000.0f, 1e-3f);
    EXPECT_EQ(blok.IG.DG.get()[11].eSoortPos, 0x82);
}

TEST_F(StaalStaafTest, AProfileTypeTheModuleRefusesIsNotSetUp) {
    // A solid round bar is taken by the lateral-torsional buckling calculation (36) only.
    EXPECT_EQ(Vul(1000.0f, 0.0f, 0.0f, "ROND50", 13), 0);
    StaalStaaf_Vrijgeven(blok);
    EXPECT_EQ(Vul(1000.0f, 0.0f, 0.0f, "ROND50", 36), 1);
}

TEST_F(StaalStaafTest, AnUnknownResultModeTouchesNothing) {
    KRSTL_SetKipKnikResMode(7);
    blok.IG.nDrsn = 99;
    EXPECT_EQ(Vul(1000.0f, 0.0f), 0);
    EXPECT_EQ(blok.IG.nDrsn, 99);
}

TEST_F(StaalStaafTest, ARefusedInputCheckLeavesItsCodeAsTheOnlyEntry) {
    ASSERT_EQ(Vul(1000.0f, 0.0f), 1);
    blok.KR.lknik[0] = 5.0f;  // below the 9.9 mm the input check asks: code 22
    StaalStaaf_Toets(blok);
    ASSERT_EQ(blok.nuc, 1);
    EXPECT_TRUE(KRSTL_IsStaalWarning(blok.UC[0].eTypeMelding));
    EXPECT_EQ(blok.UC[0].eMelding, 22);
}

TEST_F(StaalStaafTest, FreeingNullsEveryArray) {
    ASSERT_EQ(Vul(1000.0f, 0.0f), 1);
    StaalStaaf_Toets(blok);
    StaalStaaf_Vrijgeven(blok);
    EXPECT_EQ(blok.IG.SG.get(), nullptr);
    EXPECT_EQ(blok.IG.DG.get(), nullptr);
    EXPECT_EQ(blok.KR.KR_D, nullptr);
    EXPECT_EQ(blok.BEL.BEL_D, nullptr);
    EXPECT_EQ(blok.UC, nullptr);
    EXPECT_EQ(blok.PG, nullptr);
    EXPECT_EQ(blok.PG4, nullptr);
    EXPECT_EQ(blok.MG, nullptr);
}

TEST(StaalMomentInVeld, SumsTheFourLoadCases) {
    // L = 6, x = 2: q = 10: (2 - 4/6) 10 6 / 2 = 40; P = 12: 6 x = 12; left -M 30 given as 30 (the
    // function negates): 30 (1 - 2/6) = 20; right 60: 60 2/6 = 20. Sum 92.
    EXPECT_NEAR(MomentInVeld(10.0, 12.0, 30.0, 60.0, 6.0, 2.0), 40.0 + 12.0 - 20.0 + 20.0, 1e-9);
    // Beyond mid-span the point load term is P/2 (L - x): x = 4 gives 12.
    EXPECT_NEAR(MomentPuntlastMidden(12.0, 6.0, 4.0), 12.0, 1e-12);
}

TEST(StaalProfielType, EachModuleTakesItsProfileTypes) {
    struct Geval {
        int type;
        int code;
        int ok;
    };
    const Geval gevallen[] = {
        {PRF_IPE, 12, 1}, {PRF_IPE, 14, 1}, {PRF_HEA, 36, 1},                     // regular I: every module
        {PRF_HP, 13, 1},  {PRF_HP, 14, 0},  {PRF_HP, 15, 0}, {PRF_HP, 36, 0},     // type 37
        {PRF_BUIS, 13, 1}, {PRF_KOKER, 36, 1}, {PRF_KOKER, 14, 0},                // hollow sections
        {PRF_UNP, 13, 1}, {PRF_HOEK, 16, 1}, {PRF_T, 14, 0},                      // U, L, T
        {PRF_UNP, 36, 1}, {PRF_T, 36, 1}, {PRF_HOEK, 36, 1},  // the arbitrary member checks them as the steel job
        {PRF_STRIP, 13, 1}, {PRF_STRIP, 17, 1}, {PRF_STRIP, 36, 1}, {PRF_STRIP, 12, 0}, {PRF_STRIP, 14, 0},
        {PRF_ROND, 36, 1}, {PRF_ROND, 13, 0},
        {PRF_B_H, 13, 0}, {PRF_GEEN, 36, 0},
    };
    for (const Geval& g : gevallen) EXPECT_EQ(IsStaalProfielTypeOk(g.type, g.code), g.ok) << g.type << " " << g.code;
}

TEST(StaalSoortTabel, AGradeWithinOneIsChosenElseASixthIsAdded) {
    EXPECT_EQ(StaalSoortTabel_Vul(355.5f), 2);
    EXPECT_EQ(StaalSoortTabel.size(), 5u);
    EXPECT_STREQ(StaalSoortTabel[2].naam, "S355");
    EXPECT_EQ(StaalSoortTabel_Vul(356.0f), 5);
    ASSERT_EQ(StaalSoortTabel.size(), 6u);
    EXPECT_STREQ(StaalSoortTabel[5].naam, "S356");
    EXPECT_DOUBLE_EQ(StaalSoortTabel[5].fy, 356.0);
    EXPECT_EQ(StaalSoortTabel[5].vlag, 1);
}

}  // namespace

namespace {

class StaalProfielDialoogTest : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        krprf::ResetForTests();
        ProfDlg_ToestandReset();
    }
    void TearDown() override {
        ProfDlg_ToestandReset();
        krprf::ResetForTests();
        krtest::Test::TearDown();
    }
};

TEST_F(StaalProfielDialoogTest, TheChosenGradeAndProductionMethodComeBack) {
    struct Geval {
        const char* naam;
        float fyd;
        float fydUit;
        int gewalst, warmKoud;
    };
    // The dialog closes with its default button: the name stays. fyd 356 is no table grade: "S356"
    // is added, and its number is the new fyd; a cold-formed box takes its method from the name;
    // B*H keeps rolled 1 and the fyd it had.
    const Geval gevallen[] = {
        {"IPE300", 356.0f, 356.0f, 1, -1},
        {"IPE300", 355.5f, 355.0f, 1, -1},
        {"K100/100/5CF", 235.0f, 235.0f, 1, 2},
        {"B*H100*200", 300.0f, 300.0f, 1, -1},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        char naam[48];
        std::snprintf(naam, sizeof naam, "%s", g.naam);
        float fyd = g.fyd;
        int16_t vlag = 0;
        int32_t gewalst = 0, warmKoud = -1;
        ToonStaalProfielDialoog(naam, sizeof naam, &fyd, &vlag, &gewalst, &warmKoud, 2);
        EXPECT_STREQ(naam, g.naam);
        EXPECT_FLOAT_EQ(fyd, g.fydUit);
        EXPECT_EQ(gewalst, g.gewalst);
        EXPECT_EQ(warmKoud, g.warmKoud);
    }
}

}  // namespace
