// The steel engine's governing value of two results, its record initialisers, the condensing of a
// unity-check list into the check maxima, the check-result store with its merge, cap and limits,
// and the governing check over the combinations.
#include <gtest/gtest.h>

#include <cmath>

#include "CombinatieLijst.h"
#include "ProcesStaalResultaten.h"
#include "ProcesStaalWaarden.h"
#include "proces_staal_support.h"

namespace {

using staaltest::CheckRecord;
using staaltest::ProcesStaalTest;

struct WaardeGeval {
    int type, soort;
    double a, b;
    int mode;
    float c, d, e;
    double verwacht;
};

TEST(ProcesStaalWaarden, GoverningValueByModeAndAbsence) {
    const WaardeGeval gevallen[] = {
        // mode 0: the larger absolute value, a tie gives b
        {9, 0, -3, 2, 0, 0, 0, 0, -3},
        {9, 0, 2, -2, 0, 0, 0, 0, -2},
        // modes 1 and -1: larger and smaller
        {9, 0, -3, 2, 1, 0, 0, 0, 2},
        {9, 0, -3, 2, -1, 0, 0, 0, -3},
        // mode 2: the smaller of two negatives, else the larger
        {9, 0, -5, -3, 2, 0, 0, 0, -5},
        {9, 0, -5, 3, 2, 0, 0, 0, 3},
        // mode -2: the larger of two positives, else the smaller
        {9, 0, 5, 3, -2, 0, 0, 0, 5},
        {9, 0, 5, -3, -2, 0, 0, 0, -3},
        // a mode outside the table
        {9, 0, 5, 3, 7, 0, 0, 0, 0.0},
        // values beyond 1e31 count as 1e31
        {9, 0, 1e40, 2, 1, 0, 0, 0, 1e31},
        {9, 0, -1e40, 2, -1, 0, 0, 0, -1e31},
        // type 0: absent below d / 1000
        {0, 0, 0.04, 0, 0, 0, 50, 0, 0.0},
        {0, 0, 0.06, 0, 0, 0, 50, 0, 0.06},
        // type 1: absent below e / 1e6 and below 0.005
        {1, 0, 0.004, 0, 0, 0, 0, 50000, 0.0},
        {1, 0, 0.004, 0, 0, 0, 0, 1000, 0.004},
        {1, 0, 0.006, 0, 0, 0, 0, 1e7, 0.006},
        // type 4: absent below c / 100 for kinds 1 and 2 only
        {4, 1, 0.4, 0, 0, 50, 0, 0, 0.0},
        {4, 2, 0.4, 0, 0, 50, 0, 0, 0.0},
        {4, 3, 0.4, 0, 0, 50, 0, 0, 0.4},
        {4, 1, 0.6, 0, 0, 50, 0, 0, 0.6},
    };
    for (const WaardeGeval& g : gevallen)
        EXPECT_DOUBLE_EQ(ProcesStaal_MaatgevendeWaarde(g.type, g.soort, g.a, g.b, g.mode, g.c, g.d, g.e), g.verwacht)
            << "type " << g.type << " mode " << g.mode << " a " << g.a << " b " << g.b;
}

TEST(ProcesStaalWaarden, DefaultsOfTheExtraProfileDataAndTheSmallRecords) {
    STRUCTPROFIELEXTRA_DELTABEAM d;
    d.B = d.VRd = 7.0;
    DeltabeamExtra_Init(&d);
    EXPECT_EQ(+d.B, 0.0);
    EXPECT_EQ(+d.VRd, 0.0);
    EXPECT_EQ(+d.FyStaal, 355.0);
    EXPECT_EQ(+d.FckBeton, 25.0);

    STRUCTPROFIELEXTRA_KP_DIVIDARED k;
    std::memset(&k, 0x11, sizeof k);
    DividaredExtra_Init(&k);
    EXPECT_EQ(+k.dh_vloer, 0.0);
    EXPECT_EQ(+k.dDikteSchot, 0.0);
    EXPECT_EQ(+k.nBetonStaalDiameters, 0);
    const double lassen[5] = {k.dLasdikteLijfBoven, k.dLasdikteLijfOnder, k.dLasdikteSchotBoven, k.dLasdikteSchotOnder,
                              k.dLasdikteSchotZijkant};
    const double verwacht[5] = {4.0, 5.0, 5.0, 6.0, 15.0};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(lassen[i], verwacht[i]);

    DividaredLasMaxima m{};
    DividaredExtraDeel_Init(&m);
    EXPECT_EQ(+m.LasdikteLijfBoven, 4.0);
    EXPECT_EQ(+m.LasdikteSchotOnder, 6.0);
    EXPECT_EQ(+m.LasdikteSchotZijkant, 15.0);

    DividaredExtreem z{7, 12.0f, 3.0f, 1};
    DividaredExtreem_Init(&z);
    EXPECT_EQ(+z.knoopNR, 0);
    EXPECT_EQ(+z.nSchot, 0.0f);
    StaalSamenvattingMelding s;
    std::memset(&s, 0x22, sizeof s);
    StaalSamenvattingMelding_Init(&s);
    EXPECT_EQ(+s.code, 0);
    EXPECT_EQ(s.tekst[0], '\0');
    EXPECT_EQ(+s.waarden[2], 0.0f);
}

TEST(ProcesStaalResultaten, TheThreeConstantRecords) {
    EXPECT_EQ(kToetsResultaatLeeg.aanwezig, 0);
    EXPECT_EQ(kToetsResultaatLeeg.uc, -1.0f);
    EXPECT_EQ(kToetsResultaatNietBerekend.aanwezig, 1);
    EXPECT_EQ(kToetsResultaatNietBerekend.uc, 1000.0f);
    EXPECT_EQ(kToetsResultaatNietGevonden.aanwezig, 0);
    EXPECT_EQ(kToetsResultaatNietGevonden.uc, -2.0f);
    for (const StaalToetsResultaat* r : {&kToetsResultaatLeeg, &kToetsResultaatNietBerekend, &kToetsResultaatNietGevonden}) {
        EXPECT_EQ(r->knik, 0.0f);
        EXPECT_EQ(r->sterkteEind, 0.0f);
        EXPECT_EQ(r->doorbuigingVerhouding2, 0.0f);
        EXPECT_EQ(r->veldType, 0);
    }
}

// ---- check maxima ----------------------------------------------------------------------------

class ToetsMaximaTest : public ProcesStaalTest {
protected:
    StaalToetsResultaat Maxima(CheckRecord& r) {
        StaalToetsResultaat t = kToetsResultaatLeeg;
        t.aanwezig = 1;
        t.uc = 0.5f;
        t.veldType = 4;
        ProcesStaal_VulToetsMaxima(&r.R, &t);
        EXPECT_EQ(t.aanwezig, 1);
        EXPECT_EQ(t.uc, 0.5f);
        EXPECT_EQ(t.veldType, 0);
        EXPECT_EQ(t.doorbuigingVerhouding1, -1.0f);
        EXPECT_EQ(t.doorbuigingVerhouding2, -1.0f);
        return t;
    }
};

// Articles of the steel library: 43281 flexural buckling, 43286 lateral-torsional buckling,
// 43288 both, 43267 a section check with torsion, 43265 bending, 44780 fire.
TEST_F(ToetsMaximaTest, MemberWideChecksOfAnIProfileGoByTheirKind) {
    CheckRecord r(PRF_IPE, 300, 150);
    r.Check(0, 43281, 0.3f);
    r.Check(0, 43286, 0.4f);
    r.Check(0, 43288, 0.9f);   // both kinds: in no maximum
    r.Check(0, 43267, 0.35f);  // torsion goes with buckling
    r.Check(0, 44780, 0.95f);  // fire: in no maximum
    r.Check(0, 43265, 0.2f);   // no other kind: the span
    r.Check(0, 43265, 0.8f, UC_TYPE_WAARSCHUWING);  // a message is no check
    const StaalToetsResultaat t = Maxima(r);
    EXPECT_EQ(t.knik, 0.35f);
    EXPECT_EQ(t.kip, 0.4f);
    EXPECT_EQ(t.sterkteVeld, 0.2f);
    EXPECT_EQ(t.sterkteBegin, -1.0f);
    EXPECT_EQ(t.sterkteEind, -1.0f);
}

TEST_F(ToetsMaximaTest, AProfileThatIsNotProneToLateralTorsionalBucklingTakesNoLtbMaximum) {
    CheckRecord r(PRF_BUIS, 200, 200);
    r.Check(0, 43288, 0.9f);  // buckling and LTB: the LTB part does not count, so buckling
    r.Check(0, 43286, 0.6f);  // LTB only: no kind left, so the span
    const StaalToetsResultaat t = Maxima(r);
    EXPECT_EQ(t.knik, 0.9f);
    EXPECT_EQ(t.kip, -1.0f);
    EXPECT_EQ(t.sterkteVeld, 0.6f);
}

TEST_F(ToetsMaximaTest, AHollowSectionIsProneByItsRatioUnderTheDutchAnnex) {
    KRLIB_SetNormStaal(2);
    CheckRecord slank(PRF_KOKER, 400, 100), gedrongen(PRF_KOKER, 300, 100);  // h/b 4 and 3
    slank.Check(0, 43286, 0.7f);
    gedrongen.Check(0, 43286, 0.7f);
    EXPECT_EQ(Maxima(slank).kip, 0.7f);
    EXPECT_EQ(Maxima(gedrongen).kip, -1.0f);
}

TEST_F(ToetsMaximaTest, SectionChecksGoToBeginEndOrSpanAndFireChecksToNone) {
    CheckRecord r(PRF_IPE, 300, 150);  // begin section 1, end section 3
    r.Check(1, 43265, 0.5f);
    r.Check(1, 43265, 0.4f);
    r.Check(3, 43266, 0.6f);
    r.Check(2, 43265, 0.3f);
    r.Check(5, 43265, 0.45f);
    r.Check(1, 44780, 0.99f);
    r.Check(3, 46423, 0.99f);  // fire interaction
    r.Check(2, 44781, 0.99f);
    const StaalToetsResultaat t = Maxima(r);
    EXPECT_EQ(t.sterkteBegin, 0.5f);
    EXPECT_EQ(t.sterkteEind, 0.6f);
    EXPECT_EQ(t.sterkteVeld, 0.45f);
    EXPECT_EQ(t.knik, -1.0f);
    EXPECT_EQ(t.kip, -1.0f);
}

TEST_F(ToetsMaximaTest, ABeginSectionEqualToTheEndSectionCountsAtTheBegin) {
    CheckRecord r(PRF_IPE, 300, 150);
    r.R.SA.einde = r.R.SA.begin;
    r.Check(1, 43265, 0.5f);
    const StaalToetsResultaat t = Maxima(r);
    EXPECT_EQ(t.sterkteBegin, 0.5f);
    EXPECT_EQ(t.sterkteEind, -1.0f);
}

// ---- store and governing check --------------------------------------------------------------

class ToetsResultatenTest : public ProcesStaalTest {
protected:
    // N load combinations in the global combination list.
    void Combinaties(int n) { GetGlobaleCombinatieLijst()->count = n; }
    StaalToetsResultaat Resultaat(float uc, float knik = -1.0f, float veld = -1.0f, int32_t veldType = 0) {
        StaalToetsResultaat t = kToetsResultaatLeeg;
        t.aanwezig = 1;
        t.uc = uc;
        t.knik = knik;
        t.kip = t.sterkteBegin = t.sterkteEind = t.doorbuigingVerhouding1 = t.doorbuigingVerhouding2 = -1.0f;
        t.sterkteVeld = veld;
        t.veldType = veldType;
        return t;
    }
    void Bewaar(int16_t bgk, int16_t iStaaf, StaalToetsResultaat t) {
        CheckRecord r(PRF_IPE, 300, 150, bgk, iStaaf);
        ProcesStaal_BewaarToetsResultaat(&r.R.IG, &t);
    }
    const StaalToetsResultaat& Slot(int s) {
        return static_cast<const StaalToetsResultaat*>(ProcesStaal_ToetsResultaten()->data)[s];
    }
};

TEST_F(ToetsResultatenTest, AUnityCheckOf1500IsFiledAs999) {
    Combinaties(3);
    StaalToetsResultaat t = Resultaat(1500.0f);
    CheckRecord r(PRF_IPE, 300, 150, -2);
    ProcesStaal_BewaarToetsResultaat(&r.R.IG, &t);
    EXPECT_EQ(t.uc, 999.0f);
    EXPECT_EQ(Slot(1).uc, 999.0f);
    EXPECT_EQ(ProcesStaal_MaatgevendeToetsing(5, -3, -2), &Slot(1));
}

TEST_F(ToetsResultatenTest, SlotsAreCreatedInRunsOfEmptyRecordsWithMaximaAtMinusOne) {
    Combinaties(4);
    Bewaar(-3, 1, Resultaat(0.5f));  // slot 2
    const KrGlobalArray* store = ProcesStaal_ToetsResultaten();
    EXPECT_EQ(store->capacity, 2 + 25);
    EXPECT_EQ(store->count, 3);
    for (int s : {0, 1, 3, 26}) {
        EXPECT_EQ(Slot(s).aanwezig, 0);
        EXPECT_EQ(Slot(s).uc, -1.0f);
        EXPECT_EQ(Slot(s).knik, -1.0f);
        EXPECT_EQ(Slot(s).sterkteVeld, -1.0f);
        EXPECT_EQ(Slot(s).doorbuigingVerhouding1, -1.0f);
        EXPECT_EQ(Slot(s).veldType, 0);
    }
    EXPECT_EQ(Slot(2).uc, 0.5f);
}

TEST_F(ToetsResultatenTest, EqualUnityChecksLetTheLaterCheckTakeTheSlotAndKeepTheLargerMaxima) {
    Combinaties(2);
    Bewaar(-1, 1, Resultaat(0.7f, 0.6f, 0.2f, 1));
    StaalToetsResultaat later = Resultaat(0.7f, 0.3f, 0.5f, 4);
    later.aanwezig = 0;  // marks which one holds the slot
    Bewaar(-1, 1, later);
    EXPECT_EQ(Slot(0).aanwezig, 0);
    EXPECT_EQ(Slot(0).uc, 0.7f);
    EXPECT_EQ(Slot(0).knik, 0.6f);
    EXPECT_EQ(Slot(0).sterkteVeld, 0.5f);
    EXPECT_EQ(Slot(0).veldType, 4);
    // a smaller check leaves the unity check but still raises a maximum and sets the field type
    StaalToetsResultaat kleiner = Resultaat(0.4f, 0.9f, -1.0f, 2);
    Bewaar(-1, 1, kleiner);
    EXPECT_EQ(Slot(0).aanwezig, 0);
    EXPECT_EQ(Slot(0).uc, 0.7f);
    EXPECT_EQ(Slot(0).knik, 0.9f);
    EXPECT_EQ(Slot(0).veldType, 2);
}

TEST_F(ToetsResultatenTest, ATieBetweenCombinationsGoesToTheLowerCombination) {
    Combinaties(3);
    Bewaar(-3, 1, Resultaat(0.8f));
    Bewaar(-2, 1, Resultaat(0.8f));
    Bewaar(-1, 1, Resultaat(0.6f));
    EXPECT_EQ(ProcesStaal_MaatgevendeToetsing(5, -3, -2), &Slot(1));
    // a load-case number (positive) addresses the same combination index
    Bewaar(1, 1, Resultaat(0.9f));
    EXPECT_EQ(ProcesStaal_MaatgevendeToetsing(5, -3, -2), &Slot(0));
}

TEST_F(ToetsResultatenTest, AChainOfMembers1And3FillsMembers0And2AndTheQueryReadsMember0) {
    Combinaties(3);
    CheckRecord r(PRF_IPE, 300, 150, -2, 1);
    ASSERT_EQ(KRSTL_Malloc_Sg(2, &r.R.IG.SG), 1);
    r.R.IG.nstvn = 2;
    r.R.IG.SG[1].iStaaf = 3;
    StaalToetsResultaat t = Resultaat(0.9f);
    ProcesStaal_BewaarToetsResultaat(&r.R.IG, &t);
    EXPECT_EQ(Slot(1).uc, 0.9f);          // c 1 + m 0 x 3
    EXPECT_EQ(Slot(1 + 2 * 3).uc, 0.9f);  // c 1 + m 2 x 3
    EXPECT_EQ(Slot(1 + 1 * 3).uc, -1.0f);
    EXPECT_EQ(ProcesStaal_MaatgevendeToetsing(5, -3, -2), &Slot(1));
}

TEST_F(ToetsResultatenTest, ASlotWithoutCombinationOrMemberNumberIsRefused) {
    Combinaties(3);
    Bewaar(0, 1, Resultaat(0.9f));   // bgk 0: combination index -1
    Bewaar(-1, 0, Resultaat(0.9f));  // iStaaf 0: member index -1
    Bewaar(-2, -4, Resultaat(0.9f));
    EXPECT_EQ(ProcesStaal_ToetsResultaten()->data, nullptr);
    EXPECT_EQ(ProcesStaal_ToetsResultaten()->count, 0);
    const StaalToetsResultaat* r = ProcesStaal_MaatgevendeToetsing(5, -3, -2);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->uc, -2.0f);
}

TEST_F(ToetsResultatenTest, SlotsAtOrBeyondTheLimitAreDroppedAndReadAsNotFound) {
    Combinaties(999);
    Bewaar(-1, 2001, Resultaat(0.9f));  // slot 0 + 2000 x 999 = 1998000
    EXPECT_EQ(ProcesStaal_ToetsResultaten()->data, nullptr);
    Bewaar(-999, 2000, Resultaat(0.9f));  // the last slot, 1997999
    EXPECT_EQ(ProcesStaal_ToetsResultaten()->capacity, kToetsResultaatMaxSlots);
    EXPECT_EQ(Slot(kToetsResultaatMaxSlots - 1).uc, 0.9f);
    // the query reads member 0 only, whose slots the growth left empty
    EXPECT_EQ(ProcesStaal_MaatgevendeToetsing(5, -3, -2), &Slot(0));
}

TEST_F(ToetsResultatenTest, APassWithoutChecksGivesNotFoundWithCombinationsAndNullWithout) {
    Combinaties(2);
    const StaalToetsResultaat* r = ProcesStaal_MaatgevendeToetsing(5, -3, -2);
    EXPECT_EQ(r, &kToetsResultaatNietGevonden);
    Combinaties(0);
    EXPECT_EQ(ProcesStaal_MaatgevendeToetsing(5, -3, -2), nullptr);
    Combinaties(2);
    EXPECT_EQ(ProcesStaal_MaatgevendeToetsing(4, -3, -2), nullptr);
    EXPECT_EQ(ProcesStaal_MaatgevendeToetsing(5, 0, -2), nullptr);
}

TEST_F(ToetsResultatenTest, AnEmptySlotIsReturnedWhenNoCombinationHoldsACheck) {
    Combinaties(4);
    StaalToetsResultaat leeg = kToetsResultaatLeeg;  // a check whose unity check is not above 0
    Bewaar(-4, 1, leeg);
    const StaalToetsResultaat* r = ProcesStaal_MaatgevendeToetsing(5, -3, -2);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r, &Slot(0));
    EXPECT_EQ(r->aanwezig, 0);
    EXPECT_EQ(r->uc, -1.0f);
}

TEST_F(ToetsResultatenTest, InitGangEmptiesTheStore) {
    Combinaties(2);
    Bewaar(-1, 1, Resultaat(0.9f));
    ASSERT_NE(ProcesStaal_ToetsResultaten()->data, nullptr);
    ProcesStaal_InitGang();
    EXPECT_EQ(ProcesStaal_ToetsResultaten()->data, nullptr);
    EXPECT_EQ(ProcesStaal_ToetsResultaten()->capacity, 0);
    EXPECT_EQ(ProcesStaal_MaatgevendeToetsing(5, -3, -2), &kToetsResultaatNietGevonden);
}

TEST_F(ToetsResultatenTest, AFailingGrowthStoresNothingAndStopsOnce) {
    Combinaties(2);
    win32::FailNextGlobalAllocations(1);
    Bewaar(-1, 1, Resultaat(0.9f));
    EXPECT_EQ(ProcesStaal_ToetsResultaten()->data, nullptr);
    EXPECT_TRUE(IsProcAborted());
    EXPECT_EQ(Boxes().size(), 1u);
}

}  // namespace
