#include <cmath>
#include <cstring>

#include "vrb_test.h"
#include "vrbstatus.h"
#include "vrbtoets.h"

namespace {

class VrbStatusTest : public vrbtest::VrbTest {
protected:
    void SetUp() override {
        vrbtest::VrbTest::SetUp();
        vrb_ = Kaal(5);
    }

    // One report of message `melding` on the end plate of side `zijde`.
    void Meld(int32_t melding, int32_t zijde, int32_t prio, float waarde, float min, float max, int32_t sub = 0) {
        KRVRB_SetStatus(vrb_.get(), melding, 18, zijde, 0, 0, 0, sub, prio, 40000, waarde, min, max);
    }
    int16_t Zoek(int32_t melding) {
        int16_t pos = -1;
        KRVRB_ZoekStatus(vrb_.get(), 1, melding, -1, -1, -1, -1, -1, -1, -1, -1, &pos);
        return pos;
    }
    const STR_VRB_STATUS& Entry(int i) const { return vrb_->stat[i]; }

    std::unique_ptr<STR_VERBINDING> vrb_;
};

TEST_F(VrbStatusTest, LimitsAreRoundedCoarseOrFineByTheirSpread) {
    struct Case {
        float min, max, rMin, rMax;
    } cases[] = {
        {12.34f, 56.78f, 12.3f, 56.8f},    // coarse: one decimal, half up
        {0.123f, 0.456f, 0.12f, 0.46f},    // less than 2 apart: two decimals
        {3.14159f, 1e15f, 3.14f, 1e15f},   // open upper limit, lower within 10: fine
        {12.34f, 1e15f, 12.3f, 1e15f},     // open upper limit, lower beyond 10: coarse
        {-1e15f, 7.777f, -1e15f, 7.78f},   // open lower limit, upper within 10: fine
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << " .. " << c.max);
        vrb_ = Kaal(5);
        Meld(1, 2, 5, 5.0f, c.min, c.max);
        ASSERT_EQ(vrb_->nstat, 1);
        EXPECT_FLOAT_EQ(Entry(0).Min, c.rMin);
        EXPECT_FLOAT_EQ(Entry(0).Max, c.rMax);
        EXPECT_FLOAT_EQ(Entry(0).Waarde, 5.0f);
    }
}

TEST_F(VrbStatusTest, AValueCountsInsideItsLimitsWithinTheTolerance) {
    struct Case {
        float waarde, min, max;
        int32_t prio;
    } cases[] = {
        {1.004f, 0.0f, 1.0f, 0},  {1.006f, 0.0f, 1.0f, 5},      // fine: tolerance 0.005
        {-0.004f, 0.0f, 1.0f, 0}, {-0.006f, 0.0f, 1.0f, 5},
        {100.04f, 0.0f, 100.0f, 0}, {100.06f, 0.0f, 100.0f, 5},  // coarse: tolerance 0.05
        {50.0f, 1e15f, -1e15f, 5},                              // limits that do not apply
        {50.0f, -1e15f, 1e15f, 5},                              // no range at all: always reported
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.waarde << " in " << c.min << " .. " << c.max);
        vrb_ = Kaal(5);
        Meld(1, 2, 5, c.waarde, c.min, c.max);
        ASSERT_EQ(vrb_->nstat, 1);
        EXPECT_EQ(Entry(0).Prioriteit, c.prio);
    }
}

// A value or limit that is no number never passes, whatever the check's priority: the web
// cleats' thickness 5 against a required thickness of 0/0 (cleats, bolts and forces missing)
// is an error of the connection (priority 6), and so is the same check with priority 0 or -5.
TEST_F(VrbStatusTest, AValueOrLimitThatIsNoNumberIsAnError) {
    const float nan = std::nanf("");
    const struct {
        float waarde, min, max;
        int32_t prio, verwacht;
    } cases[] = {
        {5.0f, nan, 1e15f, 5, 6}, {nan, 0.0f, 1.0f, 5, 6}, {5.0f, 0.0f, nan, 0, 6},
        {5.0f, nan, 1e15f, -5, 6}, {nan, 0.0f, 1.0f, 10, 10},  // a blocking check stays blocking
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.waarde << " in " << c.min << " .. " << c.max << ", priority " << c.prio);
        vrb_ = Kaal(5);
        Meld(275, 2, c.prio, c.waarde, c.min, c.max);
        ASSERT_EQ(vrb_->nstat, 1);
        EXPECT_EQ(Entry(0).Prioriteit, c.verwacht);
    }
    // The governing unity check of the connection is no number when one of its checks is none.
    vrb_ = Kaal(5);
    vrb_->ucm.Nuc = 2;
    vrb_->ucm.Uc[0] = 0.5f;
    vrb_->ucm.Uc[1] = nan;
    EXPECT_TRUE(std::isnan(KRVRB_BepMaxUC(vrb_.get())));
}

TEST_F(VrbStatusTest, ANegativePriorityRecordsOnlyAValueOutsideItsLimits) {
    Meld(1, 2, -5, 0.5f, 0.0f, 1.0f);
    EXPECT_EQ(vrb_->nstat, 0);
    Meld(1, 2, -5, 2.0f, 0.0f, 1.0f);
    ASSERT_EQ(vrb_->nstat, 1);
    EXPECT_EQ(Entry(0).Prioriteit, 5);
    Meld(2, 2, 0, 0.5f, 0.0f, 1.0f);  // a passed check is recorded
    ASSERT_EQ(vrb_->nstat, 2);
    EXPECT_EQ(Entry(1).Prioriteit, 0);
}

TEST_F(VrbStatusTest, AFullListDropsTheNextMessageUnlessItBlocks) {
    for (int m = 1; m <= VRB_MAX_STATUS; ++m) Meld(m, 2, m == 10 ? 0 : 5, m == 10 ? 0.5f : 2.0f, 0.0f, 1.0f);
    ASSERT_EQ(vrb_->nstat, 150);
    Meld(151, 2, 5, 2.0f, 0.0f, 1.0f);
    EXPECT_EQ(vrb_->nstat, 150);
    EXPECT_EQ(Zoek(151), 0);

    // A blocking message takes the place of the least severe one: the passed check 10.
    Meld(152, 2, 10, 2.0f, 0.0f, 1.0f);
    EXPECT_EQ(vrb_->nstat, 150);
    EXPECT_EQ(Zoek(10), 0);
    EXPECT_EQ(Zoek(152), 10);
    int16_t eerste = 0;
    KRVRB_GetMinError(vrb_.get(), 10, &eerste);
    EXPECT_EQ(eerste, 10);

    // The next one replaces the last of the warnings; a full list of blocking messages blocks already.
    Meld(153, 2, 12, 2.0f, 0.0f, 1.0f);
    EXPECT_EQ(Zoek(150), 0);
    EXPECT_EQ(Zoek(153), 150);
    for (int i = 0; i < VRB_MAX_STATUS; ++i) vrb_->stat[i].Prioriteit = 10;
    Meld(154, 2, 10, 2.0f, 0.0f, 1.0f);
    EXPECT_EQ(Zoek(154), 0);
    EXPECT_EQ(vrb_->nstat, 150);
}

TEST_F(VrbStatusTest, EqualReportsForBothBeamsMergeIntoOneForBothSides) {
    Meld(7, 2, 5, 2.0f, 0.0f, 1.0f);
    Meld(7, 2, 5, 2.0f, 0.0f, 1.0f);  // the same side again: nothing changes
    Meld(7, 3, 5, 2.004f, 0.0f, 1.0f);
    ASSERT_EQ(vrb_->nstat, 1);
    EXPECT_EQ(Entry(0).Zijde, 5);
    EXPECT_FLOAT_EQ(Entry(0).Waarde, 2.0f);

    // Tube joints merge only reports of one side.
    vrb_ = Kaal(11);
    Meld(7, 2, 5, 2.0f, 0.0f, 1.0f);
    Meld(7, 3, 5, 2.0f, 0.0f, 1.0f);
    EXPECT_EQ(vrb_->nstat, 2);
}

TEST_F(VrbStatusTest, RepeatedReportsKeepTheWorstValueAndTheStrictestLimits) {
    Meld(8, 2, 5, 2.0f, 0.0f, 1.0f);    // 1.0 beyond
    Meld(8, 2, 5, 3.0f, 0.5f, 1.5f);    // 1.5 beyond: worse
    Meld(8, 2, 5, -0.2f, -1.0f, 0.5f);  // 0 beyond (inside): stored apart with priority 0
    ASSERT_EQ(vrb_->nstat, 2);
    EXPECT_FLOAT_EQ(Entry(0).Waarde, 3.0f);
    EXPECT_FLOAT_EQ(Entry(0).Min, 0.5f);
    EXPECT_FLOAT_EQ(Entry(0).Max, 1.0f);
    Meld(8, 2, 5, 1.2f, 0.0f, 1.0f);  // 0.2 beyond: the value stays, the limits tighten no further
    ASSERT_EQ(vrb_->nstat, 2);
    EXPECT_FLOAT_EQ(Entry(0).Waarde, 3.0f);
    EXPECT_FLOAT_EQ(Entry(0).Min, 0.5f);
}

// A weld below its required throat is an error with or without a plastic hinge: no check of the
// welds against the joint's forces stands behind the warning.
TEST_F(VrbStatusTest, WeldWarningsBecomeErrors) {
    struct Case {
        int32_t sub, prio, hinge, methode, expected;
    } cases[] = {
        {4, 5, 1, 1, 6}, {30, 2, 1, 1, 6},  // plastic hinge
        {5, 5, 0, 6, 6}, {26, 3, 0, 7, 6},  // shear side
        {4, 5, 0, 1, 6},                    // moment side without hinge
        {3, 5, 1, 6, 5},                    // not a weld
        {4, 1, 1, 6, 1}, {4, 7, 1, 6, 7},   // a note and an error stay
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "sub " << c.sub << " prio " << c.prio);
        vrb_ = Kaal(5);
        vrb_->inv.alg.PlastischScharnierAanwezig = c.hinge;
        Zijde(vrb_.get(), 2, c.methode);
        Meld(9, 2, c.prio, 2.0f, 0.0f, 1.0f, c.sub);
        EXPECT_EQ(Entry(0).Prioriteit, c.expected);
    }
}

TEST_F(VrbStatusTest, TubeAndBracingPartsAreNumberedAfterTheirGroup) {
    struct Case {
        int32_t type, onderdeel, expected;
    } cases[] = {{11, 1, 81}, {14, 5, 85}, {12, 6, 6}, {21, 2, 92}, {22, 3, 3}, {5, 2, 2}};
    for (const Case& c : cases) {
        vrb_ = Kaal(c.type);
        KRVRB_SetStatusBuisVerb(vrb_.get(), 1, c.onderdeel, 0, 0, 5, 0, 2.0f, 0.0f, 1.0f);
        EXPECT_EQ(Entry(0).Onderdeel, c.expected) << "type " << c.type;
    }
}

TEST_F(VrbStatusTest, SearchCountAndSort) {
    Meld(20, 5, 3, 2.0f, 0.0f, 1.0f);
    Meld(21, 2, 0, 0.5f, 0.0f, 1.0f);
    Meld(22, 3, 10, 2.0f, 0.0f, 1.0f);
    Meld(20, 2, 6, 2.0f, 0.0f, 1.0f, 1);

    int16_t pos = -1;
    KRVRB_ZoekStatus(vrb_.get(), 1, 20, 18, 3, -1, -1, -1, -1, -1, -1, &pos);
    EXPECT_EQ(pos, 1);  // side 5 matches every side
    KRVRB_ZoekStatus(vrb_.get(), 2, 20, -1, -1, -1, -1, -1, -1, -1, -1, &pos);
    EXPECT_EQ(pos, 4);  // from the second entry on
    KRVRB_ZoekStatus(vrb_.get(), 0, 21, -1, -1, -1, -1, -1, -1, -2, -1, &pos);
    EXPECT_EQ(pos, 0);  // -2: priority above 0 only
    KRVRB_ZoekStatus(vrb_.get(), 1, 21, -1, -1, -1, -1, -1, -1, -1, 40001, &pos);
    EXPECT_EQ(pos, 0);  // the formula is a key too

    int16_t n = 0;
    KRVRB_BepAantalVanStatus(vrb_.get(), 1, 9, &n);
    EXPECT_EQ(n, 2);
    KRVRB_GetMinError(vrb_.get(), 11, &pos);
    EXPECT_EQ(pos, 0);
    KRVRB_GetMinError(vrb_.get(), 6, &pos);
    EXPECT_EQ(pos, 3);

    KRVRB_SorteerStatus(vrb_.get());
    int32_t volgorde[] = {22, 20, 20, 21};
    int32_t zijden[] = {3, 2, 5, 2};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Entry(i).Melding, volgorde[i]) << i;
        EXPECT_EQ(Entry(i).Zijde, zijden[i]) << i;
    }
}

TEST_F(VrbStatusTest, AnEmptyListHasNoMessagesWhateverItHolds) {
    vrb_->stat[0].Prioriteit = 10;
    int16_t pos = -1, n = -1;
    KRVRB_GetMinError(vrb_.get(), 10, &pos);
    KRVRB_BepAantalVanStatus(vrb_.get(), 0, 100, &n);
    EXPECT_EQ(pos, 0);
    EXPECT_EQ(n, 0);
}

}  // namespace
