#include <vector>

#include "EN3P11_Algemeen.h"
#include "stl_test.h"

namespace {

// A member's list as the steel library keeps it; freed with its detail blocks at the end.
class UcTest : public stltest::StlTest {
protected:
    void TearDown() override {
        KRSTL_Init_Uc(&n, &list);
        stltest::StlTest::TearDown();
    }

    int32_t Check(float uc, int16_t plaats = 1, float afstand = 0.0f, int32_t artikel = 43265, bool nietSamen = false,
                  float eenh = 0.0f, float tusres = 0.0f) {
        return KRSTL_Next_Toetsing(&n, &list, plaats, afstand, -1.0f, -1.0f, 43011, artikel, 44101, eenh, 1, tusres,
                                   0.0f, 0.0f, uc, 1, nietSamen ? 1 : 0, 0.0f, 0.0f);
    }
    int32_t Warning(int32_t melding, int16_t plaats = 0, int32_t artikel = 0) {
        return KRSTL_Next_Warning(&n, &list, plaats, 0.0f, 0, artikel, 0, melding);
    }
    int32_t WarningWithValues(int32_t melding, float a, float b = 0.0f, float c = 0.0f) {
        return KRSTL_Next_Warning_met_TusRes(&n, &list, 0, 0.0f, 0, 0, 0, melding, 3, a, b, c);
    }

    int16_t n = 0;
    STR_UNITY_CHECK* list = nullptr;
};

TEST_F(UcTest, RepeatedCheckAtOnePlaceKeepsTheLargestValue) {
    Check(0.8f);
    Check(0.9f);
    ASSERT_EQ(n, 1);
    EXPECT_FLOAT_EQ(list[0].uc, 0.9f);
    Check(0.7f);
    ASSERT_EQ(n, 1);
    EXPECT_FLOAT_EQ(list[0].uc, 0.9f);

    Check(0.5f, 1, 0.0009f);  // the same place within 0.001
    EXPECT_EQ(n, 1);
    Check(0.5f, 1, 0.002f);   // another distance
    Check(0.5f, 2);           // another section
    Check(0.5f, 1, 0.0f, 43266);  // another article
    EXPECT_EQ(n, 4);
}

TEST_F(UcTest, MergingKeepsTheDetailBlockOfTheEntry) {
    Check(0.6f);
    STR_UNITY_CHECK_DETAIL_PUNT punt{};
    punt.ePunt = 2;
    punt.uc = 0.6f;
    KRSTL_Next_Toetsing_Detail_Punt(1, list, &punt);
    STR_UNITY_CHECK_DETAIL_DOORSNEDES* detail = list[0].pDetail;
    ASSERT_NE(detail, nullptr);
    Check(0.95f);
    EXPECT_FLOAT_EQ(list[0].uc, 0.95f);
    EXPECT_EQ(list[0].pDetail.get(), detail);
    EXPECT_FLOAT_EQ(detail->Punt[2].uc, 0.6f);
}

// During a member check the entries to merge with are looked up by their codes: the list comes
// out as the search of the list makes it, across growth and after a driver neutralised a warning.
TEST_F(UcTest, AMemberChecksLookUpMergesAsTheSearchFindsThem) {
    {
        const KRSTL_UcIndexScope index(&n, &list);
        for (int ronde = 0; ronde < 2; ++ronde)
            for (int16_t plaats = 1; plaats <= 30; ++plaats) {
                Check(0.5f + 0.01f * ronde, plaats);
                Check(0.3f, plaats, 0.0f, 43266);
            }
        Warning(66);
        Warning(66, 5);  // the same warning at another place is there already
        Warning(67);
        ASSERT_EQ(n, 62);
        EXPECT_FLOAT_EQ(list[0].uc, 0.51f);  // 30 places x 2 articles, the second round merged
        list[60].eMelding = 0;               // neutralised by the driver
        Warning(66);                         // is listed again
        Warning(67);                         // is there
        Check(0.9f, 7);                      // merges with the entry of place 7 in the middle
        ASSERT_EQ(n, 63);
        EXPECT_FLOAT_EQ(list[12].uc, 0.9f);
        EXPECT_EQ(list[12].plaats, 7);
        EXPECT_EQ(list[62].eMelding, 66);
    }
    Check(0.95f, 7);  // after the check, by the search of the list
    EXPECT_EQ(n, 63);
    EXPECT_FLOAT_EQ(list[12].uc, 0.95f);
}

TEST_F(UcTest, DoNotMergeListsEveryCheck) {
    Check(0.8f, 1, 0.0f, 43265, true);
    Check(0.8f, 1, 0.0f, 43265, true);
    EXPECT_EQ(n, 2);
}

TEST_F(UcTest, NegligibleChecksAreSkippedWarningsAlwaysListed) {
    Check(0.000009f);
    EXPECT_EQ(n, 0);
    Check(0.00001f);
    EXPECT_EQ(n, 1);
    Warning(66);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(list[1].eTypeMelding, -2);
    EXPECT_FLOAT_EQ(list[1].uc, 0.0f);
    EXPECT_FLOAT_EQ(list[1].pY, -1.0f);
    EXPECT_EQ(list[1].Richting, -1);
}

TEST_F(UcTest, AWarningIsNeverRepeated) {
    Warning(66, 1, 43265);
    Warning(66, 4, 43265);  // another place
    EXPECT_EQ(n, 1);
    Warning(66, 1, 43266);  // another article
    Warning(67, 1, 43265);
    EXPECT_EQ(n, 3);

    // With intermediate values: only the same values (relative 1e-4) make it a repeat.
    WarningWithValues(140, 1000.0f, 2.0f, 0.0f);
    WarningWithValues(140, 1000.05f, 2.0f, 0.0f);
    EXPECT_EQ(n, 4);
    WarningWithValues(140, 1000.2f, 2.0f, 0.0f);
    EXPECT_EQ(n, 5);
    EXPECT_EQ(list[4].eTypeMelding, -3);
}

TEST_F(UcTest, The21stEntryGrowsTheArrayByABlockOf20) {
    for (int i = 1; i <= 20; ++i) Check(0.01f * i, static_cast<int16_t>(i));
    EXPECT_EQ(KRSTL_Uc_Count(&list), 20);
    Check(0.5f, 21);
    EXPECT_EQ(n, 21);
    EXPECT_EQ(KRSTL_Uc_Count(&list), 40);
    EXPECT_FLOAT_EQ(list[19].uc, 0.2f);
    EXPECT_EQ(list[20].plaats, 21);
    EXPECT_FALSE(list[20].pDetail) << "entries created by growth have no detail block";
}

TEST_F(UcTest, AFailedGrowthKeepsTheListAndItsCount) {
    for (int i = 1; i <= 20; ++i) Check(0.5f, static_cast<int16_t>(i));
    STR_UNITY_CHECK* before = list;
    krlib::FailNextAllocations(1);
    EXPECT_EQ(Check(0.7f, 21), 0);
    EXPECT_EQ(n, 20);
    EXPECT_EQ(list, before);
    EXPECT_EQ(KRSTL_Uc_Count(&list), 20);
    EXPECT_FLOAT_EQ(list[19].uc, 0.5f);
    EXPECT_EQ(Check(0.7f, 21), 1);
    EXPECT_EQ(n, 21);
}

TEST_F(UcTest, ValuesAreCapped) {
    Check(1500.0f, 1, 0.0f, 43265, false, 0.0f, 2000.0f);
    Check(0.5f, 2, 0.0f, 43265, false, 1000.0f, 2000.0f);
    Check(0.5f, 3, 0.0f, 43265, false, 1000.0f, 3e15f);
    WarningWithValues(141, 2000.0f);
    ASSERT_EQ(n, 4);
    EXPECT_FLOAT_EQ(list[0].uc, 999.0f);
    EXPECT_FLOAT_EQ(list[0].subuc[0], 999.0f);
    EXPECT_FLOAT_EQ(list[1].subuc[0], 2000.0f);
    EXPECT_FLOAT_EQ(list[2].subuc[0], 1e15f);
    EXPECT_FLOAT_EQ(list[3].subuc[0], 2000.0f) << "warnings are capped at 1e15";
}

TEST_F(UcTest, NullCountOrListAddsNothing) {
    EXPECT_EQ(KRSTL_Next_Toetsing(nullptr, &list, 1, 0, 0, 0, 43011, 43265, 0, 0, 0, 0, 0, 0, 0.5f, 1, 0, 0, 0), 0);
    EXPECT_EQ(KRSTL_Next_Warning(&n, nullptr, 1, 0, 43011, 43265, 0, 66), 0);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(list, nullptr);
}

TEST_F(UcTest, GoverningCheck) {
    Warning(15);
    Check(0.5f, 1);
    Check(0.9f, 2);
    Check(0.9f, 3);
    Check(0.3f, 4);
    float uc = 0;
    int16_t index = 0;
    EXPECT_EQ(KRSTL_Bep_Maatg_Unity(n, list, &uc, &index), 1);
    EXPECT_FLOAT_EQ(uc, 0.9f);
    EXPECT_EQ(index, 3) << "the first of equal maxima, 1-based";
}

TEST_F(UcTest, GoverningCheckOfAListWithoutChecks) {
    struct Case {
        std::vector<int32_t> warnings;
        int32_t result;
        float uc;
        int16_t index;
    } cases[] = {
        {{57}, 1, 0.0001f, 1},
        {{66, 127}, 1, 0.0001f, 1},
        {{66}, 0, -0.001f, 0},
        {{}, 0, -0.001f, 0},
    };
    for (const Case& c : cases) {
        KRSTL_Init_Uc(&n, &list);
        for (int32_t w : c.warnings) Warning(w);
        float uc = 7;
        int16_t index = 7;
        EXPECT_EQ(KRSTL_Bep_Maatg_Unity(n, list, &uc, &index), c.result);
        EXPECT_FLOAT_EQ(uc, c.uc);
        EXPECT_EQ(index, c.index);
        EXPECT_EQ(KRSTL_IsBerekeningOk(n, list), c.result);
    }
}

TEST_F(UcTest, SeverityTable) {
    const struct {
        int32_t melding, ernst;
    } cases[] = {{0, 0}, {1, 9}, {2, 4}, {4, 1}, {5, 10}, {6, 5}, {9, 5}, {21, 10}, {38, 10}, {39, 5},
                 {57, 1}, {62, 5}, {66, 3}, {94, 2}, {127, 1}, {166, 6}, {167, 5}, {176, 5}, {177, 5}, {-3, 5}};
    for (const auto& c : cases) EXPECT_EQ(KRSTL_Bepaal_Ernst_Melding(c.melding), c.ernst) << c.melding;
}

TEST_F(UcTest, QueriesByArticleFormulaAndMessage) {
    Warning(4, 0, 43265);  // severity 1
    Check(0.4f, 1, 0.0f, 43265);
    Warning(15);           // severity 8
    Check(0.6f, 2, 0.0f, 43266);
    EXPECT_EQ(KRSTL_Bep_Hoogste_Ernst(n, &list), 8);
    EXPECT_EQ(KRSTL_Zoek_Uc_Artikel(n, list, 43265), 2) << "only checks count";
    EXPECT_EQ(KRSTL_Zoek_Uc_Artikel(n, list, 43267), 0);
    EXPECT_EQ(KRSTL_Zoek_Uc_Formule(n, list, 44101), 2);
    EXPECT_EQ(KRSTL_Zoek_Uc_Waarschuwing(n, list, 15, 8, 10), 3);
    EXPECT_EQ(KRSTL_Zoek_Uc_Waarschuwing(n, list, 15, 9, 10), 0);
    EXPECT_EQ(KRSTL_Zoek_Uc_Waarschuwing(n, list, 15, 0, 8), 3);
    EXPECT_EQ(KRSTL_MeldingExists(n, list, 4), 1);
    EXPECT_EQ(KRSTL_MeldingExists(n, list, 0), 0) << "a check is not a warning";
    EXPECT_EQ(KRSTL_IsStaalWarning(-2) + KRSTL_IsStaalWarning(-3), 2);
    EXPECT_EQ(KRSTL_IsStaalWarning(0) + KRSTL_IsStaalWarning(-1), 0);

    int16_t m = 0;
    STR_UNITY_CHECK* checksOnly = nullptr;
    KRSTL_Next_Toetsing(&m, &checksOnly, 1, 0, 0, 0, 43011, 43265, 0, 0, 0, 0, 0, 0, 0.5f, 1, 0, 0, 0);
    EXPECT_EQ(KRSTL_Bep_Hoogste_Ernst(m, &checksOnly), -1);
    KRSTL_Free_Uc(&checksOnly);
}

TEST_F(UcTest, KindOfAnEntryByArticle) {
    enum { Mld, Drsn, NKr, Mom, Afs, Int, Knik, Kip, Tors, TKnik, Brand, Onb };
    struct Case {
        int32_t type, artikel;
        std::vector<int> flags;
    } cases[] = {
        {-2, 43265, {Mld}},
        {-3, 99999, {Mld}},
        {0, 0, {}},
        {0, 43264, {Drsn, NKr}},
        {0, 43265, {Drsn, Mom}},
        {0, 43308, {Drsn, Afs}},
        {0, 43267, {Drsn, Int, Tors}},
        {0, 24205, {Drsn, NKr, Mom, Int}},
        {0, 43272, {Drsn, Int}},
        {0, 44343, {Int, NKr, Mom}},
        {0, 46424, {Int, NKr, Mom, Brand}},
        {0, 43284, {Knik}},
        {0, 24206, {Knik, NKr, Mom, Int}},
        {0, 43288, {Knik, Kip}},
        {0, 43310, {Kip}},
        {0, 44785, {Brand}},
        {0, 43270, {Onb}},
    };
    for (const Case& c : cases) {
        int32_t f[12];
        for (int32_t& v : f) v = 7;
        KRSTL_Bep_Soort_Artikel(1, c.type, c.artikel, &f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7], &f[8],
                                &f[9], &f[10], &f[11]);
        for (int i = 0; i < 12; ++i) {
            bool expected = false;
            for (int flag : c.flags) expected |= flag == i;
            EXPECT_EQ(f[i], expected ? 1 : 0) << "article " << c.artikel << " flag " << i;
        }
    }
    EXPECT_EQ(KRSTL_IsDwarskrachtToetsing(43011, 43266, 0), 1);
    EXPECT_EQ(KRSTL_IsDwarskrachtToetsing(43011, 43267, 0), 1);
    EXPECT_EQ(KRSTL_IsDwarskrachtToetsing(43011, 46523, 0), 1);
    EXPECT_EQ(KRSTL_IsDwarskrachtToetsing(43011, 43265, 0), 0);
}

TEST_F(UcTest, DetailPointsAndWeldsGoIntoTheirSlots) {
    Check(0.5f, 1);
    Check(0.6f, 2);
    STR_UNITY_CHECK_DETAIL_PUNT punt{};
    punt.ePunt = 8;
    KRSTL_Next_Toetsing_Detail_Punt(1, list, &punt);
    EXPECT_FALSE(list[0].pDetail) << "slot 8 does not exist";
    punt.ePunt = 0;
    KRSTL_Next_Toetsing_Detail_Punt(0, list, &punt);
    KRSTL_Next_Toetsing_Detail_Punt(21, list, &punt);  // beyond the allocated entries
    KRSTL_Next_Toetsing_Detail_Punt(1, nullptr, &punt);
    EXPECT_FALSE(list[0].pDetail);

    punt.ePunt = 5;
    punt.sigma_vgl = 210.0f;
    KRSTL_Next_Toetsing_Detail_Punt(2, list, &punt);
    STR_UNITY_CHECK_DETAIL_DOORSNEDES* d = list[1].pDetail;
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->ePuntMtg, -1);
    EXPECT_EQ(d->eLasMtg, -1);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(d->Punt[i].ePunt, i == 5 ? 5 : -1) << i;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(d->Las[i].eLas, -1) << i;
    EXPECT_FLOAT_EQ(d->Punt[5].sigma_vgl, 210.0f);

    STR_UNITY_CHECK_DETAIL_LAS las{};
    las.eLas = 4;
    KRSTL_Next_Toetsing_Detail_Las(2, list, &las);
    las.eLas = 3;
    las.uc_1 = 0.8f;
    KRSTL_Next_Toetsing_Detail_Las(2, list, &las);
    EXPECT_EQ(list[1].pDetail.get(), d);
    EXPECT_EQ(d->Las[3].eLas, 3);
    EXPECT_FLOAT_EQ(d->Las[3].uc_1, 0.8f);
    EXPECT_EQ(d->Las[0].eLas, -1);
}

// A unity-check array of the caller's own (not from the allocator) takes its detail points and welds
// as well: only a null list, a number below 1 or a slot out of range is refused.
TEST_F(UcTest, DetailsGoIntoACallerOwnedArray) {
    STR_UNITY_CHECK eigen[3]{};
    STR_UNITY_CHECK_DETAIL_PUNT punt{};
    punt.ePunt = 3;
    punt.sigma_vgl = 180.0f;
    KRSTL_Next_Toetsing_Detail_Punt(3, eigen, &punt);
    STR_UNITY_CHECK_DETAIL_LAS las{};
    las.eLas = 1;
    las.uc_1 = 0.7f;
    KRSTL_Next_Toetsing_Detail_Las(3, eigen, &las);
    KRSTL_Next_Toetsing_Detail_Punt(0, eigen, &punt);
    EXPECT_FALSE(eigen[0].pDetail);
    EXPECT_FALSE(eigen[1].pDetail);
    STR_UNITY_CHECK_DETAIL_DOORSNEDES* d = eigen[2].pDetail;
    ASSERT_NE(d, nullptr);
    EXPECT_FLOAT_EQ(d->Punt[3].sigma_vgl, 180.0f);
    EXPECT_EQ(d->Punt[0].ePunt, -1);
    EXPECT_FLOAT_EQ(d->Las[1].uc_1, 0.7f);
    KRSTL_Free_Uc_Detail(&eigen[2].pDetail);
}

TEST_F(UcTest, ErrorRecordHoldsTenCodesAtTheirHighestSeverity) {
    STR_FOUT_WAARSCHUWING err;
    KRSTL_Init_Err(&err);
    for (int32_t code = 21; code <= 31; ++code) KRSTL_Next_Error(&err, code, 3);
    EXPECT_EQ(err.aantal, 10);
    EXPECT_EQ(err.rec[9], 30) << "the eleventh code is ignored";
    KRSTL_Next_Error(&err, 22, 1);
    EXPECT_EQ(err.prio[1], 3);
    KRSTL_Next_Error(&err, 22, 9);
    EXPECT_EQ(err.prio[1], 9);
    EXPECT_EQ(err.aantal, 10);
    EXPECT_EQ(KRSTL_Check_Error(&err, 9), 1);
    EXPECT_EQ(KRSTL_Check_Error(&err, 10), 0);
    EXPECT_EQ(KRSTL_Check_Error(&err, 3), 1);
    KRSTL_Init_Err(&err);
    EXPECT_EQ(KRSTL_Check_Error(&err, 0), 0);
}

}  // namespace
