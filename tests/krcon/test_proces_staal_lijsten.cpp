// The eleven member tables of the steel engine: allocation with its growth rule and limits, the
// second allocation, emptying, the accessors, the seven-value initialiser, and the engine's
// profile reference list.
#include <gtest/gtest.h>

#include "ProcesStaalLijsten.h"
#include "proces_staal_support.h"

namespace {

using staaltest::ProcesStaalTest;

// The element records of the module's tables lie on 2-byte boundaries: a field is read by value
// (a leading '+') before a test macro takes it by reference.

class LijstenTest : public ProcesStaalTest {
protected:
    // Value-initialised, so the table pointers start null, and gtest builds a new fixture object
    // for each test.
    StaalToetsInstellingen s{};
    StaalModelLijsten l{};

    // The tables ProcesStaal_AllocLijsten makes besides settings table 1, with their element sizes.
    std::vector<std::pair<KrGlobalArray*, int>> Tabellen() const {
        // The pointers are copied at the moment of the call: fetch the list after the allocation,
        // since one taken earlier holds nulls.
        return {{l.knikGegevens, 116}, {l.staafInvoer, 130}, {l.doorbuigingInstelling, 40},
                {s.krachtVerlopen, 40}, {s.wringGegevens, static_cast<int>(sizeof(StaalWringGegevens))},
                {s.opleggingen, static_cast<int>(sizeof(StaalOpleggingGegevens))}, {l.staven, 38},
                {s.aandelen, 26}};
    }
};

TEST_F(LijstenTest, ATableForNoElementsGetsCapacity10AndLimit65000) {
    // The first count is for settings table 1, the second for the tables in Tabellen(). Zero
    // elements follow the growth rule: 0 + 10 gives capacity 10, and limit 0 becomes 65000.
    ASSERT_EQ(ProcesStaal_AllocLijsten(&s, &l, 0, 0), 1);
    EXPECT_EQ(s.profielGroepen, nullptr);  // no first count: settings table 1 is left to the module
    EXPECT_EQ(s.tabel6, nullptr);
    EXPECT_EQ(s.tabel7, nullptr);
    for (auto [t, grootte] : Tabellen()) {
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->capacity, 10);
        EXPECT_EQ(t->limit, 65000);
        EXPECT_EQ(t->recordSize, grootte);
        EXPECT_EQ(t->count, 0);
        EXPECT_NE(t->data, nullptr);
    }
}

TEST_F(LijstenTest, ATableForNElementsGetsExactlyN) {
    // Different counts, 4 and 3, show which table takes which. The limit equals the count here, so
    // the ten spare records of the growth rule do not appear: 3 + 10 is capped at 3.
    ASSERT_EQ(ProcesStaal_AllocLijsten(&s, &l, 4, 3), 1);
    ASSERT_NE(s.profielGroepen, nullptr);
    EXPECT_EQ(s.profielGroepen->capacity, 4);
    EXPECT_EQ(s.profielGroepen->limit, 4);
    EXPECT_EQ(s.profielGroepen->recordSize, static_cast<int>(sizeof(StaalProfielVerwijzing)));
    for (auto [t, grootte] : Tabellen()) {
        EXPECT_EQ(t->capacity, 3);
        EXPECT_EQ(t->limit, 3);
    }
}

TEST_F(LijstenTest, ASecondAllocationWithTheSameCountsChangesNothing) {
    s.profielGroepen = StaalProfielVerwijzingen();  // the module's default: the static empty list
    ASSERT_EQ(ProcesStaal_AllocLijsten(&s, &l, 2, 1), 1);
    // A table pointer that is already set is kept, so the count of 2 neither replaces this list
    // nor shrinks its 100 records.
    EXPECT_EQ(s.profielGroepen, StaalProfielVerwijzingen());
    EXPECT_EQ(s.profielGroepen->capacity, 100);
    // A recognisable value and a count of 1 mark the table; clearing or rebuilding it in the
    // second call would lose them.
    static_cast<StaalKnikGegevens*>(l.knikGegevens->data)->kniklengte[0] = 6000.0f;
    l.knikGegevens->count = 1;
    const auto voor = Tabellen();
    // voor holds pointers to the table records, not copies of them, so a changed data pointer
    // would show through voor as well. The old addresses must be saved separately to be
    // comparable.
    std::vector<void*> data;
    for (auto [t, g] : voor) data.push_back(t->data);
    ASSERT_EQ(ProcesStaal_AllocLijsten(&s, &l, 2, 1), 1);
    const auto na = Tabellen();
    for (size_t i = 0; i < na.size(); ++i) {
        EXPECT_EQ(na[i].first, voor[i].first);
        EXPECT_EQ(na[i].first->data, data[i]);
        EXPECT_EQ(na[i].first->capacity, 1);
    }
    EXPECT_EQ(l.knikGegevens->count, 1);
    EXPECT_EQ(+static_cast<StaalKnikGegevens*>(l.knikGegevens->data)->kniklengte[0], 6000.0f);
}

TEST_F(LijstenTest, EmptyingSkipsAMissingTableAndEmptiesTheOthers) {
    // With a first count of 0, profielGroepen and tabel7 stay null too, so the emptying meets
    // missing tables among the settings as well.
    ASSERT_EQ(ProcesStaal_AllocLijsten(&s, &l, 0, 2), 1);
    l.staven->count = 2;
    KrGlobalArray* staven = l.staven;
    // a module table that describes records it owns itself: emptying zeroes them
    StaalAandeel eigen[2] = {{50.0f, 1, 0, 2, {}}, {40.0f, 1, 0, 1, {}}};
    KrGlobalArray tabel6;
    // Count, capacity and limit are 2, and block is 0 because the records lie in a local array.
    // The emptying must therefore keep the data pointer and clear the contents, whereas staven,
    // with memory allocated for it, ends with null data and capacity 0.
    KrGlobalArray_Initialiseer(&tabel6, eigen, 2, 2, 2, sizeof(StaalAandeel), 1, 0);
    s.tabel6 = &tabel6;
    l.doorbuigingInstelling = nullptr;  // missing
    ProcesStaal_VrijLijsten(&s, &l);
    EXPECT_EQ(l.staven, staven);  // the table record stays
    EXPECT_EQ(staven->count, 0);
    EXPECT_EQ(staven->data, nullptr);
    EXPECT_EQ(staven->capacity, 0);
    EXPECT_EQ(tabel6.count, 0);
    EXPECT_EQ(tabel6.data, eigen);
    EXPECT_EQ(+eigen[0].aandeel, 0.0f);
    EXPECT_EQ(+eigen[1].puntlastPositie, 0);
    // Both records may be null; the call only has to return.
    ProcesStaal_VrijLijsten(nullptr, nullptr);
}

struct GroeiGeval {
    int capaciteit, limiet, n;
    int verwacht, verwachtLimiet;
};

TEST_F(LijstenTest, GrowthRuleOfATable) {
    // When a table must grow, it gets n + 10 records, capped by the limit but never fewer than n:
    // for 9 with limit 40 that is 19, for 5 with limit 12 it is 12. Limit 0 becomes 65000 only on
    // growth, which is why the row with capacity 8 keeps 0.
    const GroeiGeval gevallen[] = {
        {0, 0, 5, 15, 65000},  // limit 0 becomes 65000: n + 10
        {0, 12, 5, 12, 12},    // the limit caps the room
        {0, 3, 5, 5, 3},       // a limit below n gives n
        {0, 0, 0, 10, 65000},
        {8, 0, 5, 8, 0},       // room enough: unchanged
        {8, 40, 9, 19, 40},
    };
    for (const GroeiGeval& g : gevallen) {
        KrGlobalArray t{};
        t.limit = g.limiet;
        t.recordSize = 26;
        if (g.capaciteit) {
            // KrGlobalArray_Resize answers 0 for success, while ProcesStaal_TabelRuimte below
            // answers 1.
            ASSERT_EQ(KrGlobalArray_Resize(&t, g.capaciteit, 0), 0);
        }
        EXPECT_EQ(ProcesStaal_TabelRuimte(&t, g.n, 26), 1);
        EXPECT_EQ(t.capacity, g.verwacht) << g.capaciteit << " " << g.limiet << " " << g.n;
        EXPECT_EQ(t.limit, g.verwachtLimiet);
        // The record is local to this round, so its memory has to be released before the next row
        // starts.
        KrGlobalArray_Free(&t);
    }
    // a table without element size takes its kind's
    KrGlobalArray t{};
    EXPECT_EQ(ProcesStaal_TabelRuimte(&t, 1, 40), 1);
    EXPECT_EQ(t.recordSize, 40);
    KrGlobalArray_Free(&t);
}

TEST_F(LijstenTest, AnAllocationThatFailsStopsTheCalculationOnceAndAnswers0) {
    // Only one allocation fails and a later one would succeed, so the null staafInvoer below
    // proves that the function stopped. The first count of 0 keeps settings table 1 out of it,
    // which makes knikGegevens the table that is hit.
    win32::FailNextGlobalAllocations(1);
    EXPECT_EQ(ProcesStaal_AllocLijsten(&s, &l, 0, 1), 0);
    EXPECT_TRUE(IsProcAborted());
    EXPECT_EQ(Boxes().size(), 1u);
    EXPECT_NE(l.knikGegevens, nullptr);  // the record was made, its memory not
    EXPECT_EQ(l.staafInvoer, nullptr);   // the first failure ends the allocation
}

TEST_F(LijstenTest, InitialiserStoresTheSevenValuesInOrder) {
    int buffer[4];
    KrGlobalArray a;
    // Filled with a nonzero pattern, so a field the initialiser skipped cannot hold the expected
    // value by luck; this matters most for block, which must become 0.
    std::memset(&a, 0x5a, sizeof a);
    KrGlobalArray_Initialiseer(&a, buffer, 1, 4, 80, 4, 2, 0);
    EXPECT_EQ(a.data, buffer);
    EXPECT_EQ(a.count, 1);
    EXPECT_EQ(a.capacity, 4);
    EXPECT_EQ(a.limit, 80);
    EXPECT_EQ(a.recordSize, 4);
    EXPECT_EQ(a.current, 2);
    EXPECT_EQ(a.block, 0u);
}

TEST_F(LijstenTest, FirstElementsOfTheSettingsTables) {
    EXPECT_EQ(ProcesStaal_EersteProfielGroep(nullptr), nullptr);
    EXPECT_EQ(ProcesStaal_EersteOplegging(nullptr), nullptr);
    EXPECT_EQ(AandeelLijst_EersteElement(nullptr), nullptr);
    // The settings exist here but their table pointer is still null, a different case from the
    // null settings above.
    EXPECT_EQ(ProcesStaal_EersteProfielGroep(&s), nullptr);  // no table
    ASSERT_EQ(ProcesStaal_AllocLijsten(&s, &l, 1, 1), 1);
    EXPECT_EQ(ProcesStaal_EersteProfielGroep(&s), s.profielGroepen->data);
    EXPECT_EQ(ProcesStaal_EersteOplegging(&s), s.opleggingen->data);
    EXPECT_EQ(AandeelLijst_EersteElement(&s), s.aandelen->data);
    EXPECT_EQ(ProcesStaal_Element<StaalAandeel>(s.aandelen, 0), s.aandelen->data);
    // One record was allocated, so index 0 gives the start of the data and index 1 already lies
    // outside the table.
    EXPECT_EQ(ProcesStaal_Element<StaalAandeel>(s.aandelen, 1), nullptr);
}

TEST_F(LijstenTest, MemberTablesRecordsPerModelSlot) {
    StaalModelLijsten* a = ProcesStaal_ModelLijsten(0);
    StaalModelLijsten* b = ProcesStaal_ModelLijsten(1);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(ProcesStaal_ModelLijsten(2), nullptr);
    EXPECT_EQ(ProcesStaal_ModelLijsten(-1), nullptr);
    // Only slot 0 is filled. If both slots shared one record, staven would turn up in b as well.
    ASSERT_EQ(ProcesStaal_AllocLijsten(&s, a, 0, 1), 1);
    EXPECT_NE(a->staven, nullptr);
    EXPECT_EQ(b->staven, nullptr);
}

TEST_F(LijstenTest, TheProfileReferenceListStartsEmptyIn100DefaultRecords) {
    const KrGlobalArray* v = StaalProfielVerwijzingen();
    EXPECT_EQ(v->count, 0);
    EXPECT_EQ(v->capacity, 100);
    EXPECT_EQ(v->block, 0u);
    const auto* r = static_cast<const StaalProfielVerwijzing*>(v->data);
    // The first and last of the 100 records, to show that the defaults reach the end of the array.
    for (int i : {0, 99}) {
        EXPECT_EQ(r[i].fy, 0.0f);
        EXPECT_EQ(r[i].inGebruik, 0);
        // The default is -1 and not 0, so merely zeroing the memory does not make a default
        // record.
        EXPECT_EQ(r[i].eersteProfiel, -1);
        EXPECT_EQ(r[i].aantalProfielen, 0);
        EXPECT_EQ(r[i].laatste, -1);
    }
}

TEST_F(LijstenTest, ProfileReferenceRecordDefaultAndCopy) {
    // None of these values is -1, so a differs from the freshly initialised b and a copy that did
    // nothing would fail the comparison.
    StaalProfielVerwijzing a{235.0f, 1, 2, 3, 1, 4, 2, 0};
    StaalProfielVerwijzing b;
    StaalProfielVerwijzing_Init(&b);
    EXPECT_EQ(b.eersteProfiel, -1);
    EXPECT_EQ(b.laatste, -1);
    EXPECT_EQ(b.min_klasse, 0);
    // Compares field by field, which leaves out any padding bytes. A field added to the record has
    // to be added here too, or its copying goes untested.
    const auto gelijk = [](const StaalProfielVerwijzing& x, const StaalProfielVerwijzing& y) {
        return x.fy == y.fy && x.gewalst == y.gewalst && x.warm_koud == y.warm_koud && x.min_klasse == y.min_klasse &&
               x.inGebruik == y.inGebruik && x.eersteProfiel == y.eersteProfiel &&
               x.aantalProfielen == y.aantalProfielen && x.laatste == y.laatste;
    };
    // The copy answers its destination.
    EXPECT_EQ(StaalProfielVerwijzing_Kopieer(&b, &a), &b);
    EXPECT_TRUE(gelijk(a, b));
    // Taken before the self-copy, because comparing a with itself afterwards would prove nothing.
    const StaalProfielVerwijzing kopie = a;
    EXPECT_EQ(StaalProfielVerwijzing_Kopieer(&a, &a), &a);
    EXPECT_TRUE(gelijk(a, kopie));
}

}  // namespace
