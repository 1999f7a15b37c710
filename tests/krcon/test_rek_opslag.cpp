// Result stores: resets, course tables, envelopes, end offsets, run set-up, stored result sets.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "rek_test_support.h"

namespace {

using rektest::RekTest;

// Fixture: a beam of three nodes at x = 0, 2 and 4, two members of length 2 and one load case. The
// helpers below rely on these counts: a course table has two member entries and a node envelope
// three records, so a test that adds members must not reuse them unchanged.
class RekStoreTest : public RekTest {
protected:
    void SetUp() override {
        RekTest::SetUp();
        Create();
        ASSERT_EQ(Material(210000), 1);
        ASSERT_EQ(Profile(0.01, 1e-4), 1);
        for (int i = 0; i < 3; ++i) ASSERT_EQ(Node(2.0 * i, 0), 1);
        for (int i = 0; i < 2; ++i) ASSERT_EQ(Rek_AddMember(model, 0, 0, 1, 1, 2.0), 1);
        ASSERT_EQ(Rek_AddLoadCase(model, "G", 0), 1);
        // Success is 0 here, while the add calls above answer 1.
        ASSERT_EQ(Rek_AllocResults(model), 0);
    }
    // A course table: per member n records and the closing record.
    RekVerloopTabel Table(int n = 1) {
        // Tables come from KRLIB_calloc because the code under test frees them and asks
        // KRLIB_msize for their size; new or malloc would not match.
        auto t = static_cast<RekVerloopTabel>(KRLIB_calloc("RekVerloopTabel", 2, sizeof(STR_REK_VERLOOP*), __FILE__, __LINE__));
        for (int s = 0; s < 2; ++s) {
            // The extra record stays zeroed, and staaf 0 is what closes a course. Table(3) gives
            // intervals 1, 2, 3 and then the closing record at index 3.
            t[s] = static_cast<STR_REK_VERLOOP*>(KRLIB_calloc("STR_REK_VERLOOP", n + 1, sizeof(STR_REK_VERLOOP), __FILE__, __LINE__));
            for (int i = 0; i < n; ++i) {
                t[s][i].staaf = s + 1;
                t[s][i].vergelijking = 3;
                t[s][i].interval = i + 1;
            }
        }
        return t;
    }
    STR_REK_KNOOPRESULTAAT* Envelope() {
        return static_cast<STR_REK_KNOOPRESULTAAT*>(KRLIB_calloc("RekKnoopOmhullende", 3, sizeof(STR_REK_KNOOPRESULTAAT), __FILE__, __LINE__));
    }
    // Overwrites the four slots without freeing what they hold, so call it on a kind whose slots
    // are empty; otherwise the old blocks leak.
    void FillKind(int k) {
        model->soort[k].blok[0] = Table();
        model->soort[k].blok[11] = Table();
        model->soort[k].tabel[1] = Table();
        model->soort[k].omh[2] = Envelope();
    }
    bool Filled(int k) { return model->soort[k].blok[0] && model->soort[k].blok[11] && model->soort[k].tabel[1] && model->soort[k].omh[2]; }
    // Scans every slot of the three arrays, where Filled looks at the four that FillKind sets. The
    // two are not opposites: a kind that lost part of its slots is neither filled nor empty.
    bool Empty(int k) {
        const RekSoortOpslag& s = model->soort[k];
        for (auto b : s.blok) if (b) return false;
        for (auto t : s.tabel) if (t) return false;
        for (auto o : s.omh) if (o) return false;
        return true;
    }
    // Besides the kinds, this puts one block in each of the stores outside them, so that a reset
    // mode shows both what it takes and what it leaves.
    void FillAll() {
        for (int k = 0; k < kRekSoorten; ++k) FillKind(k);
        model->extraTabel = Table();
        model->extraBlok[3] = Table();
        model->extraBlokInGebruik = 1;
        model->opgeslagen[5] = Table();
        model->opgeslagenParen[1][0] = Table();
        model->soort3Paar[1][4] = Table();
        model->soort2Drie[2] = Table();
    }
};

TEST_F(RekStoreTest, ResetModesEmptyTheirStores) {
    FillAll();
    Rek_ResetModel(model, 3);  // any other mode: nothing here
    for (int k = 0; k < kRekSoorten; ++k) EXPECT_TRUE(Filled(k)) << k;

    // Mode -53 addresses kind 3 (53 - 50). It also takes the blocks and envelopes of kind 0 and
    // the extra blocks with their in-use mark, but leaves the other kinds and the stored sets.
    Rek_ResetModel(model, -53);
    EXPECT_TRUE(Empty(3));
    EXPECT_EQ(model->soort[0].blok[0], nullptr);
    EXPECT_EQ(model->soort[0].omh[2], nullptr);
    EXPECT_NE(model->soort[0].tabel[1], nullptr);  // kind 0's course tables stay
    EXPECT_EQ(model->extraBlok[3], nullptr);
    EXPECT_EQ(model->extraBlokInGebruik, 0);
    EXPECT_TRUE(Filled(5));
    EXPECT_NE(model->opgeslagen[5], nullptr);
    EXPECT_NE(model->soort3Paar[1][4], nullptr);

    Rek_ResetModel(model, -55);
    EXPECT_TRUE(Empty(5));
    EXPECT_EQ(model->opgeslagen[5], nullptr);  // and what mode 5 empties
    EXPECT_EQ(model->opgeslagenParen[1][0], nullptr);
    EXPECT_TRUE(Filled(4));

    // Mode -53 has already emptied kind 0's blocks and envelopes; without refilling them the null
    // check after mode 2 would prove nothing.
    model->soort[0].blok[11] = Table();
    model->soort[0].omh[2] = Envelope();
    Rek_ResetModel(model, 2);
    EXPECT_EQ(model->soort[0].blok[11], nullptr);
    EXPECT_EQ(model->extraTabel, nullptr);
    EXPECT_TRUE(Filled(4));

    // These start values differ from the reset values: 7 must become 0 and 2 must become -1, so a
    // mode 1 that skipped a field would show.
    model->huidigeSelectie = 7;
    model->tweedeSelectie = 2;
    model->staafRes[1].begin[3] = 5.0;
    Rek_ResetModel(model, 1);
    for (int k = 0; k < kRekSoorten; ++k) EXPECT_TRUE(Empty(k)) << k;
    EXPECT_EQ(model->soort3Paar[1][4], nullptr);
    EXPECT_EQ(model->soort2Drie[2], nullptr);
    // The unary plus passes a temporary, so the macro binds its reference to a copied value and
    // not to the field in the record.
    EXPECT_EQ(+model->staafRes[1].begin[3], 0.0);
    EXPECT_EQ(model->huidigeSelectie, 0);
    EXPECT_EQ(model->tweedeSelectie, -1);

    FillAll();  // mode 0 at the end frees it all: the fixture counts the blocks
    EXPECT_EQ(Rek_ResetModel(nullptr, 1), nullptr);
}

TEST_F(RekStoreTest, TheLinkedModelIsResetWithIt) {
    STR_REK_MODEL* tweede = nullptr;
    ASSERT_EQ(Rek_CreateModel(&tweede), 0);
    // A second model has just been created, so the current model is set explicitly before the two
    // are linked.
    SetHuidigRekModel(model);
    tweede->huidigeSelectie = 4;
    tweede->soort[2].blok[0] = nullptr;
    model->gekoppeld = tweede;
    Rek_ResetModel(model, 1);
    EXPECT_EQ(tweede->huidigeSelectie, 0);
    Rek_ResetModel(model, 0);  // frees both
    // Mode 0 has released the model, and the fixture's pointer would otherwise dangle during
    // tear-down.
    model = nullptr;
}

// The values sit on both sides of each bound: -51 and -99 come back unchanged, while -50 and -100
// fall just outside and give the full reset, mode 1, as do the positive modes and -22.
TEST(RekStoreModes, ResetModeOfKind) {
    const struct {
        int mode, reset;
    } cases[] = {{-51, -51}, {-99, -99}, {-50, 1}, {-100, 1}, {7, 1}, {0, 1}, {-22, 1}};
    for (const auto& c : cases) EXPECT_EQ(Rek_ResetModeOfKind(c.mode), c.reset) << c.mode;
}

TEST_F(RekStoreTest, CourseTablesCopyWithTheirClosingRecord) {
    RekVerloopTabel bron = Table(3);
    std::vector<RekVerloopTabel> doel(5, nullptr);
    ASSERT_EQ(Rek_CopyCourseTables(model, doel.data(), &bron, 1), 1);
    ASSERT_NE(doel[0], nullptr);
    // Indices are table, member, record: the third record of member 2 carries interval 2 + 1 = 3.
    EXPECT_EQ(doel[0][1][2].interval, 3);
    EXPECT_EQ(doel[0][1][3].staaf, 0);
    // Three intervals and the closing record: the copy is sized to the course, with no spare room.
    EXPECT_EQ(KRLIB_msize(doel[0][1]), 4 * sizeof(STR_REK_VERLOOP));
    // A member without a course gets none; the target's old array is given back.
    KRLIB_Free("STR_REK_VERLOOP", &bron[0], 1, __FILE__, __LINE__);
    // The source entry is null by now, so the copy must release the array that doel[0][0] still
    // holds and leave null there.
    ASSERT_EQ(Rek_CopyMemberCourse(doel[0], bron, 0), 1);
    EXPECT_EQ(doel[0][0], nullptr);
    // Sets: into the first two targets, or the fourth and fifth for eight tables and more.
    ASSERT_EQ(Rek_CopyCourseSets(model, doel.data(), bron, nullptr, 5), 1);
    EXPECT_NE(doel[0], nullptr);
    EXPECT_EQ(doel[1], nullptr);
    std::vector<RekVerloopTabel> acht(8, nullptr);
    // With eight tables the two sets land at indices 3 and 4, and index 0 stays null.
    ASSERT_EQ(Rek_CopyCourseSets(model, acht.data(), bron, bron, 8), 1);
    EXPECT_EQ(acht[0], nullptr);
    EXPECT_NE(acht[3], nullptr);
    EXPECT_NE(acht[4], nullptr);
    // The failure is armed for one allocation. The copy then answers 0 and reports it in one
    // message box.
    krlib::FailNextAllocations(1);
    EXPECT_EQ(Rek_CopyMemberCourse(acht[3], bron, 1), 0);
    EXPECT_EQ(Boxes().size(), 1u);
    // The counts are tables and members. Null tables, such as doel[1], and null member entries,
    // such as bron[0], have to be accepted here.
    Rek_FreeCourseTables(doel.data(), 5, 2);
    Rek_FreeCourseTables(acht.data(), 8, 2);
    Rek_FreeCourseTables(&bron, 1, 2);
}

TEST_F(RekStoreTest, ImpossibleCourseRecordsAreReported) {
    RekVerloopTabel t = Table(2);
    t[1][1].vergelijking = 7;
    t[1][1].res = 12;
    t[1][1].herkomst = -7;
    t[0][0].herkomst = kRekGetabuleerd;  // a tabulated record is fine
    Rek_CheckCourses(t, 2);
    // One box for the whole table also shows that the tabulated record in t[0][0] passed silently.
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].caption, "Internal Error");
    // istf and j are the zero-based indices of t[1][1]; RI shows vergelijking, ITER shows res and
    // Omh shows herkomst.
    EXPECT_EQ(Boxes()[0].text, "Fout in verg:istf=1 j=1 van:2 RI=7 ITER=12 Omh=-7");
    Rek_FreeCourseTables(&t, 1, 2);
}

TEST_F(RekStoreTest, KindEnvelopesAreMadeOnce) {
    STR_REK_KNOOPRESULTAAT** slots = nullptr;
    ASSERT_EQ(Rek_MakeKindEnvelopes(model, 35, &slots), 1);
    EXPECT_EQ(slots, model->soort[5].omh);
    // Modes in the thirties map to a kind by subtracting 30: 35 gives kind 5 and 37 gives kind 7.
    // Mode 23 falls back to kind 0.
    EXPECT_EQ(Rek_ResultSlot(model, 35), model->soort[5].omh);
    EXPECT_EQ(Rek_ResultSlot(model, 37), model->soort[7].omh);
    EXPECT_EQ(Rek_ResultSlot(model, 23), model->soort[0].omh);
    ASSERT_NE(model->soort[0].omh[0], nullptr);
    // Minimum envelopes start at 1e38 and maximum envelopes at -1e38, so the first real value
    // replaces either.
    EXPECT_EQ(+model->soort[5].omh[0][2].u[5], 1e38);
    EXPECT_EQ(+model->soort[5].omh[3][1].u[0], -1e38);
    STR_REK_KNOOPRESULTAAT* voor = model->soort[5].omh[1];
    // Mode 5 names the same kind as 35. The second call must keep the existing arrays, since a
    // fresh allocation would lose the extremes gathered so far.
    ASSERT_EQ(Rek_MakeKindEnvelopes(model, 5, &slots), 1);
    EXPECT_EQ(model->soort[5].omh[1], voor);
    EXPECT_EQ(Rek_ResultBlock(model, 4, 6), &model->soort[4].blok[6]);
    EXPECT_EQ(Rek_ResultBlock(model, 40, 6), &model->extraTabel);
    EXPECT_EQ(Rek_ResultBlock(nullptr, 4, 6), nullptr);
}

TEST_F(RekStoreTest, WorkRecordsOfTheMembers) {
    // Member 1 of two parts (E 210000, areas 0.01 and 0.02, lengths 2 and 3, member length 5).
    ASSERT_EQ(Profile(0.02, 2e-4), 2);
    STR_REK_AANTALLEN& a = Counts();
    ASSERT_EQ(Rek_GrowArray(&model->staafDelen, a.nStaafDelen, 1), 1);
    // Member 2's part moves up before slot 1 is overwritten; in the other order its data would be
    // lost. deelIndex[1] must then follow to 2, or member 2 would read member 1's second part.
    std::memmove(&model->staafDelen[2], &model->staafDelen[1], sizeof(STR_REK_STAAFDEEL));
    model->staafDelen[1] = model->staafDelen[0];
    model->staafDelen[0].lengte = 2.0;
    model->staafDelen[1].lengte = 3.0;
    model->staafDelen[1].profiel = 2;
    ++a.nStaafDelen;
    model->deelIndex[1] = 2;
    model->staven[0].nDelen = 2;
    model->staven[0].lengte = 5.0;
    model->staven[1].staafSoort = REK_STAAF_TREK;
    model->staven[1].veren[4] = 0.0;
    model->staafDelen[2].bedding = 0.01;
    // Static, because the model keeps this address after the test body has ended, until tear-down.
    static int merk = 1;
    model->staven[1].bijzondereCombinatie = &merk;
    ASSERT_EQ(Rek_GrowArray(&model->excentriciteiten, 0, 1), 1);
    model->excentriciteiten[0].staaf = 2;
    model->excentriciteiten[0].dx1 = 0.1;
    model->excentriciteiten[0].dz2 = -0.2;
    a.nExcentriciteiten = 1;

    int* vrij = nullptr;
    int gemarkeerd = 0;
    ASSERT_EQ(Rek_MakeWorkRecords(model, 0, &model->werk, &model->werkBlokken, &model->nWerkBlokken, &vrij, &gemarkeerd, 0), 1);
    const STR_REK_STAAFWERK& w0 = *model->werk[0];
    EXPECT_DOUBLE_EQ(w0.EA, 3360.0);  // 210000 (0.01 x 2 + 0.02 x 3) / 5
    // EI is not averaged over the parts as EA is: 210000 x 1e-4 = 21 is the first part's
    // stiffness, where weighting by length would give 33.6.
    EXPECT_DOUBLE_EQ(w0.EI, 21.0);
    EXPECT_EQ(w0.vlaggen, REK_WERK_MEERDELIG);
    EXPECT_EQ(w0.lengte, 5.0);
    const STR_REK_STAAFWERK& w1 = *model->werk[1];
    EXPECT_EQ(w1.vlaggen, REK_WERK_BEDDING | REK_WERK_TREKDRUK);
    EXPECT_EQ(w1.staafSoort, 1);
    EXPECT_EQ(w1.beginKnoop, 2);
    EXPECT_EQ(w1.veren[4], 0.0);
    EXPECT_EQ(w1.veren2[4], 0.0);
    EXPECT_EQ(w1.heeftExc, 1);
    EXPECT_EQ(w1.exc[0], 0.1);
    EXPECT_EQ(w1.exc[3], -0.2);
    EXPECT_EQ(w1.zwaartepunt, 0.15);
    EXPECT_EQ(gemarkeerd, 1);

    // A pass: results cleared, springs restored from the work records, mode -30 marks.
    std::vector<double> f(9, 3.0);
    // A deliberately wrong spring value: the pass must bring back the 0.0 saved in the work
    // record.
    model->staven[1].veren[4] = 123.0;
    model->knoopRes[1][2].u[4] = 9.0;
    model->kop->somBelasting[2] = 4.0;
    ASSERT_EQ(Rek_ClearPassResults(model, 1, 1, f.data(), 9, model->werk, -30), 1);
    for (double v : f) EXPECT_EQ(v, 0.0);
    EXPECT_EQ(+model->knoopRes[1][2].u[4], 0.0);
    EXPECT_EQ(model->kop->geval, 2);
    EXPECT_EQ(+model->kop->somBelasting[2], 0.0);
    EXPECT_EQ(+model->staven[1].veren[4], 0.0);
    // In mode -30 each case carries the weight of one member: case index 1 leaves it on member 2
    // and switches it off for member 1.
    EXPECT_EQ(model->werk[0]->geenEigenGewicht, 1);
    EXPECT_EQ(model->werk[1]->geenEigenGewicht, 0);

    // A type-6 combination leaves the marked member out and frees its own end nodes.
    ASSERT_EQ(Rek_AddCombination(model, "brand", 6), 1);
    int type6 = 0;
    // Index 1 is the combination, since combinations follow the single load case. Node 2 stays in
    // use through member 1, so of member 2's end nodes just node 3 is marked free.
    ASSERT_EQ(Rek_PrepareCase(model, 1, model->werk, nullptr, vrij, &type6), 1);
    EXPECT_EQ(type6, 1);
    EXPECT_EQ(model->werk[1]->afwezig, 1);
    EXPECT_EQ(vrij[0], 0);
    EXPECT_EQ(vrij[1], 0);
    EXPECT_EQ(vrij[2], 1);
    // Preparing an ordinary case afterwards must undo the marks, or the member would stay absent
    // for the rest of a run.
    ASSERT_EQ(Rek_PrepareCase(model, 0, model->werk, nullptr, vrij, &type6), 1);
    EXPECT_EQ(type6, 0);
    EXPECT_EQ(model->werk[1]->afwezig, 0);
    EXPECT_EQ(vrij[2], 0);
    KRLIB_Free("RekVrijeKnopen", &vrij, sizeof(int), __FILE__, __LINE__);
}

TEST_F(RekStoreTest, CaseRangesOfTheModes) {
    ASSERT_EQ(Rek_AddLoadCase(model, "Q", 0), 1);
    for (int i = 0; i < 3; ++i) ASSERT_EQ(Rek_AddCombination(model, "C", i + 1), 1);
    model->gevallen[1].soort = 5;
    ASSERT_EQ(Rek_AddMemberLoad(model, 2, 1, 10, -1, -1, 0, 0, 1), 1);
    ASSERT_EQ(Rek_AllocResults(model), 0);
    // Two load cases and three combinations occupy indices 0 to 4. A positive mode selects index
    // mode - 1; -1 and -10 take everything, -2 and -30 the load cases, and -3, -24 and -60 the
    // combinations. Modes 0 and -7 also come out as mode - 1, a negative index.
    const struct {
        int mode, first, last;
        // True where the kind-5 case gets a load array of its own: when the range includes index
        // 1, or when a combination is asked for by number. The combination ranges do without.
        bool private5;
    } cases[] = {
        {2, 1, 1, true},  {1, 0, 0, false}, {4, 3, 3, true},  // a combination number: every kind-5 case
        {-1, 0, 4, true}, {-10, 0, 4, true}, {-2, 0, 1, true}, {-30, 0, 1, true},
        {-3, 2, 4, false}, {-24, 2, 4, false}, {-60, 2, 4, false}, {-7, -8, -8, false}, {0, -1, -1, false},
    };
    // Rek_CaseRange may swap this pointer in the model, so the original is held here for
    // comparison, as the copying source and for putting back.
    STR_REK_STAAFBELASTING* eigen = model->staafBel[1];
    for (const auto& c : cases) {
        int first = 99, last = 99, flag = -1;
        int* tellers = nullptr;
        ASSERT_EQ(Rek_CaseRange(model, c.mode, &first, &last, &tellers, &flag), 1);
        EXPECT_EQ(first, c.first) << c.mode;
        EXPECT_EQ(last, c.last) << c.mode;
        EXPECT_EQ(flag, c.private5 ? 1 : 0) << c.mode;
        EXPECT_EQ(model->staafBel[1] != eigen, c.private5) << c.mode;
        if (model->staafBel[1] != eigen) {
            EXPECT_EQ(model->staafBel[1][0].soort, 0);  // zeroed; the case preparation copies the loads in
            STR_REK_STAAFBELASTING* originelen[2] = {model->staafBel[0], eigen};
            int type6;
            Rek_PrepareCase(model, 1, nullptr, originelen, nullptr, &type6);
            EXPECT_EQ(model->staafBel[1][0].soort, 10);
            // Free the private array before restoring the original; otherwise it leaks and the
            // next mode starts from the wrong pointer.
            KRLIB_Free("RekPriveLasten", &model->staafBel[1], 1, __FILE__, __LINE__);
            model->staafBel[1] = eigen;
        }
        // Two counters for each of the five cases, in a block the caller has to free.
        EXPECT_EQ(KRLIB_msize(tellers), 2 * 5 * sizeof(int));
        KRLIB_Free("RekGevalTellers", &tellers, sizeof(int), __FILE__, __LINE__);
    }
    EXPECT_EQ(+model->omhullende[2].u[0], 1e38);
    EXPECT_EQ(+model->omhullende[3].u[5], -1e38);
    EXPECT_EQ(model->staafRes[1].staaf, 2);
    // The member records serve as an envelope here: begin holds the minimum side and eind the
    // maximum side.
    EXPECT_EQ(+model->staafRes[1].begin[0], 1e38);
    EXPECT_EQ(+model->staafRes[1].eind[5], -1e38);
}

TEST_F(RekStoreTest, ProgressLineAtMostEveryTwoSeconds) {
    ASSERT_EQ(Rek_AddCombination(model, "C", 1), 1);
    std::time_t laatste = std::time(nullptr) - 1;
    Rek_ShowProgress(model, 0, 0, 1, 5, &laatste);
    EXPECT_EQ(krlib::AbortMessage(), "");
    // Ten seconds back makes the next line due. A shown line moves laatste forward itself, which
    // is why this is repeated before each later call.
    laatste -= 10;
    const std::time_t voor = laatste;
    Rek_ShowProgress(model, 0, 0, 2, 5, &laatste);
    // The %d stays in the text unfilled: the stored message is still a format. Phase 5 is the
    // solving text and phase 6 the results text.
    EXPECT_EQ(krlib::AbortMessage(), "Belastinggeval 1, slag 2: Vergelijkingen oplossen (iteratie %d)");
    EXPECT_EQ(krlib::AbortMessageId(), 102);
    EXPECT_GT(laatste, voor);
    laatste -= 10;
    Rek_ShowProgress(model, 0, 1, 3, 6, &laatste);
    EXPECT_EQ(krlib::AbortMessage(), "Combinatie 1, slag 3: Resultaten bepalen (iteratie %d)");
    laatste -= 10;
    Rek_ShowProgress(model, -30, 0, 1, 5, &laatste);
    EXPECT_EQ(krlib::AbortMessage(), "Eigen gewicht per staaf: belastinggeval 1 van 1");
}

TEST_F(RekStoreTest, EndOffsetsInMemberAxes) {
    ASSERT_EQ(Rek_GrowArray(&model->excentriciteiten, 0, 1), 1);
    STR_REK_EXCENTRICITEIT& e = model->excentriciteiten[0];
    e.staaf = 1;
    e.dx1 = 0.3;
    e.dz1 = -0.1;
    e.dy1 = 0.05;
    e.dx2 = -0.0005;
    e.dz2 = 0.2;
    Counts().nExcentriciteiten = 1;
    double v[6];
    EXPECT_EQ(Rek_MemberEndOffsets(model, 1, v), 0);
    for (double x : v) EXPECT_EQ(x, 0.0);
    // A one-based number into excentriciteiten, so 1 points at record 0; member 2 has no number
    // and got zeros above.
    model->staven[0].excentriciteit = 1;
    ASSERT_EQ(Rek_MemberEndOffsets(model, 0, v), 1);
    // Offsets at the start change sign and those at the end keep theirs: dx1 = 0.3 gives -0.3,
    // while dx2 = -0.0005 stays as it is.
    EXPECT_NEAR(v[0], -0.3, 1e-12);
    EXPECT_NEAR(v[1], -0.05, 1e-12);
    EXPECT_NEAR(std::fabs(v[2]), 0.1, 1e-12);
    EXPECT_NEAR(v[3], -0.0005, 1e-12);
    EXPECT_NEAR(std::fabs(v[5]), 0.2, 1e-12);
    EXPECT_GT(v[2] * v[5], 0.0);  // -p at the start, p at the end: ends on opposite sides
    // Starting at -1 shows that both lengths are really written, also when the answer is zero.
    double a = -1, b = -1;
    ASSERT_EQ(Rek_RigidEndLengths(model, 0, &a, &b), 1);
    EXPECT_EQ(a, 0.0);  // -a is negative: no rigid length
    EXPECT_EQ(b, 0.0);
    e.dx1 = -0.3;
    ASSERT_EQ(Rek_RigidEndLengths(model, 0, &a, &b), 1);
    EXPECT_NEAR(a, 0.3, 1e-12);
}

TEST_F(RekStoreTest, CombinationEnvelopeKeepsGroupsAndTheModesEnvelope) {
    // A recognisable value: the envelope run resets the model, yet must hand back the same group
    // array with its contents.
    model->groepen[1]->werk[20] = 7.5;
    STR_REK_STAAFGROEP** groepen = model->groepen;
    FillKind(4);
    model->soort[4].blok[6] = Table();
    model->soort[4].blok[7] = Table();
    RekVerloopTabel b6 = model->soort[4].blok[6];
    STR_REK_KNOOPRESULTAAT* omh = model->soort[4].omh[2];
    FillKind(2);
    ASSERT_EQ(Rek_CombinationEnvelope(model, -24), 1);
    EXPECT_EQ(model->groepen, groepen);
    EXPECT_EQ(+model->groepen[1]->werk[20], 7.5);
    EXPECT_EQ(model->soort[4].blok[6], b6);
    EXPECT_NE(model->soort[4].blok[7], nullptr);
    EXPECT_EQ(model->soort[4].blok[0], nullptr);  // entry 6 exists: entry 0 is not kept
    EXPECT_EQ(model->soort[4].omh[2], omh);
    EXPECT_EQ(model->soort[4].tabel[1], nullptr);
    EXPECT_TRUE(Empty(2));

    // -22 without entry 6 keeps entry 0 of kind 2; out of memory gives 0 with everything back.
    FillKind(2);
    // The pointer is compared after the failed call, so the kept block must be the same one and
    // not a copy.
    RekVerloopTabel b0 = model->soort[2].blok[0];
    krlib::FailNextAllocations(1);
    EXPECT_EQ(Rek_CombinationEnvelope(model, -22), 0);
    EXPECT_EQ(model->groepen, groepen);
    EXPECT_EQ(model->soort[2].blok[0], b0);
    EXPECT_EQ(model->soort[2].blok[11], nullptr);  // the reset has happened
    // The store itself keeps nothing.
    EXPECT_EQ(Rek_IsCaseStored(1, 0, 1), 0);
    EXPECT_EQ(Rek_HasSecondSet(model, -24), 0);
    EXPECT_EQ(Rek_StoreCase(model, 1, 1, 1, 0), 0);
    EXPECT_EQ(Rek_StoreEnvelope(model, 1, 0), 0);
    EXPECT_EQ(Rek_StoreModeEnvelope(model, 0, 0), 0);
}

TEST_F(RekStoreTest, GroupResultsAndProfilesAreReset) {
    model->groepen[0]->nResultaten = 4;
    model->groepen[0]->werk[0] = 1.0;
    model->groepen[0]->werk[115] = 2.0;
    Rek_ClearGroupResults(model);
    EXPECT_EQ(model->groepen[0]->nResultaten, 0);
    EXPECT_EQ(+model->groepen[0]->werk[115], 0.0);
    EXPECT_EQ(model->groepen[0]->groep, 1);
    EXPECT_EQ(+model->groepen[0]->lengte, 2.0);
    // The saved inertia differs from the current one, so the first call shows that nothing is
    // restored while restoreProfielen is off.
    model->profielen[0].Ibewaard = 3e-4;
    Rek_RestoreProfiles(model);
    EXPECT_EQ(+model->profielen[0].I, 1e-4);
    model->restoreProfielen = 1;
    Rek_RestoreProfiles(model);
    EXPECT_EQ(+model->profielen[0].I, 3e-4);
}

TEST_F(RekStoreTest, OutOfMemoryStop) {
    Rek_OutOfMemoryStop();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].caption, "Raamwerkberekening");
    EXPECT_NE(Boxes()[0].text.find("onvoldoende intern geheugen"), std::string::npos);
    // The mask isolates the icon bits, so the check does not depend on which buttons the box has.
    EXPECT_EQ(Boxes()[0].style & MB_ICONMASK, MB_ICONWARNING);
    EXPECT_TRUE(IsProcAborted());
}

TEST_F(RekStoreTest, ResultIds) {
    Rek_SetTusIds(4);
    Rek_NextTusId();
    int a, b;
    Rek_GetTusIdRange(&a, &b);
    // The next id moves the first number past the last: 5 and 4 after starting from 4. Resetting
    // the store brings both back to 0.
    EXPECT_EQ(a, 5);
    EXPECT_EQ(b, 4);
    ASSERT_EQ(Rek_ResetStore(), 0);
    Rek_GetTusIdRange(&a, &b);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
}

}  // namespace
