// The steel engine's state and the lifecycle of a check pass: the check settings and options with
// their defaults, pass and phase, the abort test, the start and end of a pass with everything it
// allocates, and a pass on a solved frame-kernel model that leaves nothing behind.
#include <gtest/gtest.h>

#include <cmath>

#include "CombinatieLijst.h"
#include "ProcesStaalLijsten.h"
#include "ProcesStaalPagina.h"
#include "ProcesStaalProfielAfhandeling.h"
#include "ProcesStaalResultaten.h"
#include "StlProfMat.h"
#include "plat_krgrf.h"
#include "proces_staal_support.h"

namespace {

using rektest::kRigid;
using staaltest::CheckRecord;
using staaltest::ProcesStaalTest;

// The record is filled with 0x7f bytes first, so a switch that the initialiser skips keeps a large
// value and fails the comparison. The loop covers the whole table, so a switch added with a
// default other than 0 needs its own rule below.
TEST(StaalToetsOpties, DefaultsOfTheSwitchesByMemberKind) {
    for (int soort : {1, 2}) {
        StaalToetsOpties o;
        std::memset(&o, 0x7f, sizeof o);
        StaalToetsOpties_Init(&o, soort);
        for (int i = 0; i < OPTIE_AANTAL; ++i) {
            int verwacht = 0;
            // The one default that follows the member kind: 1 for kind 1, 2 for kind 2. The other
            // expected values are the same for both kinds.
            if (i == 1) verwacht = soort;
            if ((i >= 4 && i <= 13) || i == 63 || i == 66) verwacht = 2;
            if ((i >= 14 && i <= 19) || (i >= 67 && i <= 69)) verwacht = 1;
            EXPECT_EQ(o.schakelaar[i], verwacht) << "switch " << i << ", member kind " << soort;
        }
    }
}

TEST(StaalToetsInstellingen, DefaultsLeaveTheModuleFieldsAndTheTables) {
    StaalToetsInstellingen s;
    // The 0x33 fill makes each field that must get a default start at a wrong value. The fields
    // the initialiser has to leave alone are given recognisable values after the fill, as the fill
    // would otherwise overwrite them.
    std::memset(&s, 0x33, sizeof s);
    KrGlobalArray tabel{};
    // The initialiser must not clear this pointer: settings that are reset while they already
    // refer to a table would lose it.
    s.profielGroepen = &tabel;
    s.stabiliteitsSchakelaar = 7;
    s.frmNB33 = 1;
    s.reserveByte = 9;
    StaalToetsInstellingen_Init(&s);
    EXPECT_EQ(s.staafSoort, 2);
    EXPECT_EQ(s.knikSchakelaar, 0);
    EXPECT_EQ(s.schakelaars[0] + s.schakelaars[1] + s.schakelaars[2], 0);
    EXPECT_EQ(s.tweedeOrdeFactor, 1.0f);
    EXPECT_EQ(s.schakelaars2[0], 1);
    EXPECT_EQ(s.schakelaars2[1], 1);
    EXPECT_EQ(s.grens, 300.0f);
    EXPECT_EQ(s.reserveWaarde, 0.0f);
    EXPECT_EQ(s.schakelaar, 1);
    EXPECT_EQ(s.stabiliteitsSchakelaar, 7);
    EXPECT_EQ(s.frmNB33, 1);
    EXPECT_EQ(s.reserveByte, 9);
    EXPECT_EQ(s.profielGroepen, &tabel);
}

// Gives each test default settings, member lists for one steel member, options for member kind 2
// and a report page. The engine keeps pointers to these objects during a pass, so they are fixture
// members that outlive the test body.
class ToestandTest : public ProcesStaalTest {
protected:
    StaalToetsInstellingen instellingen{};
    StaalModelLijsten* lijsten = nullptr;
    StaalToetsOpties opties{};
    CKrgPagina pagina;

    void SetUp() override {
        ProcesStaalTest::SetUp();
        StaalToetsInstellingen_Init(&instellingen);
        // Set after the defaults, which leave table pointers as they are; the member itself starts
        // out null.
        instellingen.profielGroepen = StaalProfielVerwijzingen();
        lijsten = ProcesStaal_ModelLijsten(0);
        ASSERT_EQ(ProcesStaal_AllocLijsten(&instellingen, lijsten, 0, 1), 1);
        // The allocation makes room for one record, and the count is set here by hand to put that
        // record in use.
        lijsten->staven->count = 1;
        StaalToetsOpties_Init(&opties, 2);
    }

    // A simply supported beam of two members over nodes 1, 2, 3 under one load case.
    void Ligger() {
        // The first node is held in both directions and free to rotate, the last is held
        // vertically only. The beam can therefore lengthen freely and stays statically
        // determinate, which makes the mid-span moment q L^2 / 8.
        Knoop(0, 0, kRigid, kRigid, 0);
        Knoop(3, 0);
        Knoop(6, 0, 0, kRigid, 0);
        Staaf(1, 2);
        Staaf(2, 3);
    }

    // What the prepare hook of a pass allocates: the immediate sets, a profile buffer per
    // combination type with extra data, the material buffer and the pass tables.
    void PassTabellen(int n = 1) {
        // The order matters: the saved records made by the pass tables take their profile count
        // from the profile buffer, so the buffers have to be installed before those tables are
        // made.
        ASSERT_EQ(ProcesStaal_MaakZakkingen(n), 1);
        for (int type : {6, 1}) {
            // The pointer and count setters below act on the combination type selected here, so
            // each type gets a buffer of its own. The loop ends on type 1, which stays selected
            // while the pass tables are made.
            KRSTL_SetProfBuffer_CombinatieType(type);
            auto* p = static_cast<STR_PROFIEL_GEG*>(
                KRLIB_calloc("pProfBuffer", 2, sizeof(STR_PROFIEL_GEG), kProfielAfhandelingBron, __LINE__));
            ASSERT_NE(p, nullptr);
            // Only the second of the two profiles gets extra data, so the release meets an entry
            // with it as well as one without.
            ASSERT_EQ(KRSTL_Alloc_Extra_PG(&p[1].pExtra_PG), 1);
            KRSTL_SetProfBuffer_Pointer(p);
            KRSTL_SetProfBuffer_Aantal(2);
        }
        auto* m = static_cast<STR_MATERIAAL_GEG*>(
            KRLIB_calloc("pMatBuffer", 1, sizeof(STR_MATERIAAL_GEG), kProfielAfhandelingBron, __LINE__));
        KRSTL_SetMatBuffer_Pointer(m);
        KRSTL_SetMatBuffer_Aantal(1);
        ASSERT_EQ(ProcesStaal_MaakPassTabellen(n), 1);
        // a member check in progress: the working record holds the buffers and member arrays
        STR_STAAL& r = ProcesStaal_Toestand().staal;
        ASSERT_EQ(KRSTL_Malloc_Pg(2, &r.PG), 1);
        ASSERT_EQ(KRSTL_Malloc_Sg(3, &r.IG.SG), 1);
        ASSERT_EQ(KRSTL_Malloc_Uc(1, &r.UC), 1);
        // This needs the saved record itself, so it can only follow the pass tables. It gives the
        // end of the pass a nested array to release before the record that holds it.
        ASSERT_EQ(KRSTL_Malloc_Sg(1, &ProcesStaal_Toestand().bewaard[0]->IG.SG), 1);
    }

    // Checks that the pass has let go of its tables and buffers. Pointers must be null and counts
    // zero, since a stale pointer would be released again by the next start.
    void ExpectIdle() {
        const ProcesStaalToestand& s = ProcesStaal_Toestand();
        EXPECT_EQ(s.pagina, nullptr);
        EXPECT_EQ(s.knoopStaven, nullptr);
        EXPECT_EQ(s.onmiddellijk, nullptr);
        EXPECT_EQ(s.samenvattingen, nullptr);
        EXPECT_EQ(s.bewaard, nullptr);
        EXPECT_EQ(s.doorbBijkomend, nullptr);
        EXPECT_EQ(s.doorbEind, nullptr);
        EXPECT_EQ(s.dividaredBegin, nullptr);
        EXPECT_EQ(s.dividaredEind, nullptr);
        EXPECT_EQ(s.lasMaxima, nullptr);
        EXPECT_EQ(s.staal.PG, nullptr);
        EXPECT_EQ(s.staal.UC, nullptr);
        EXPECT_EQ(KRSTL_GetMatBuffer_Pointer(), nullptr);
        EXPECT_EQ(KRSTL_GetMatBuffer_Aantal(), 0);
        for (int type : {1, 6}) {
            // The getters answer for the selected combination type, so each type has to be
            // selected before its buffer can be checked.
            KRSTL_SetProfBuffer_CombinatieType(type);
            EXPECT_EQ(KRSTL_GetProfBuffer_Pointer(), nullptr);
            EXPECT_EQ(KRSTL_GetProfBuffer_Aantal(), 0);
        }
    }
};

TEST_F(ToestandTest, PassAndPhase) {
    EXPECT_EQ(ProcesStaal_GetFase(), 0);
    EXPECT_EQ(ProcesStaal_GetModusVlag(), 0);
    ProcesStaal_SetGang(1);
    EXPECT_EQ(ProcesStaal_Toestand().gang, 1);
    ProcesStaal_SetFase(0);
    EXPECT_EQ(ProcesStaal_GetFase(), 0);
    ProcesStaal_Toestand().rapportGestart = true;
    ProcesStaal_Toestand().geintegreerdInDoorbuiging = 1;
    // Clearing the results must keep the report flag, while beginning a new pass resets it. Both
    // flags are set beforehand so that the reset is visible.
    ProcesStaal_WisResultaten();
    EXPECT_TRUE(ProcesStaal_Toestand().rapportGestart);
    ProcesStaal_InitGang();
    EXPECT_FALSE(ProcesStaal_Toestand().rapportGestart);
    EXPECT_EQ(ProcesStaal_Toestand().geintegreerdInDoorbuiging, 0);
}

TEST_F(ToestandTest, StartTakesOverTheModuleRecordsAndStartsEmpty) {
    Ligger();
    // This extreme and the material count on the next line are leftovers planted on purpose; the
    // start has to wipe both.
    ProcesStaal_Toestand().verplaatsingExtremen[1].maxverpl = 12.0f;
    KRSTL_SetMatBuffer_Aantal(3);
    ASSERT_TRUE(ProcesStaal_Start(model, &instellingen, lijsten, &opties, &pagina, 0));
    const ProcesStaalToestand& s = ProcesStaal_Toestand();
    // The addresses are compared, not the contents: the state refers to the caller's records, so
    // these must stay alive until the pass ends.
    EXPECT_EQ(s.instellingen, &instellingen);
    EXPECT_EQ(s.lijsten, lijsten);
    EXPECT_EQ(s.opties, &opties);
    EXPECT_EQ(s.pagina, &pagina);
    EXPECT_EQ(ProcesStaalPagina_Font(&pagina), 2);
    ASSERT_NE(s.knoopStaven, nullptr);
    EXPECT_EQ(s.verplaatsingExtremen[1].maxverpl, 0.0f);
    EXPECT_EQ(KRSTL_GetMatBuffer_Aantal(), 0);
    // Node numbers start at 1. Node 1 has one member and node 2 joins two; node 4 does not exist
    // and 0 is below the range, and both give 0 instead of an error.
    EXPECT_EQ(ProcesStaal_AantalStavenBijKnoop(model, 1), 1);
    EXPECT_EQ(ProcesStaal_AantalStavenBijKnoop(model, 2), 2);
    EXPECT_EQ(ProcesStaal_AantalStavenBijKnoop(model, 4), 0);
    EXPECT_EQ(ProcesStaal_AantalStavenBijKnoop(model, 0), 0);
    ProcesStaal_Einde(false, model, true, false, false);
    ExpectIdle();
    // without a table the count builds it first
    EXPECT_EQ(ProcesStaal_AantalStavenBijKnoop(model, 3), 1);
    // The table built by the count is kept in the state for later calls.
    EXPECT_NE(ProcesStaal_Toestand().knoopStaven, nullptr);
}

TEST_F(ToestandTest, StartWithoutAReportPage) {
    Ligger();
    ASSERT_TRUE(ProcesStaal_Start(model, &instellingen, lijsten, &opties, nullptr, 0));
    EXPECT_EQ(ProcesStaal_Toestand().pagina, nullptr);
    PassTabellen();
    ProcesStaal_Einde(false, model, false, true, false);
    ExpectIdle();
}

TEST_F(ToestandTest, EndReleasesTheSameWhetherAbortedOrNot) {
    Ligger();
    // Taken before the start, so the node/member table that the start makes must be gone at the
    // end too. The second round also shows that a new pass can begin after an ended one.
    const size_t blokken = krlib::LiveBlockCount();
    for (bool afgebroken : {false, true}) {
        SCOPED_TRACE(afgebroken);
        ASSERT_TRUE(ProcesStaal_Start(model, &instellingen, lijsten, &opties, &pagina, 0));
        PassTabellen(3);
        EXPECT_EQ(ProcesStaal_Toestand().nBewaard, 3);
        EXPECT_EQ(KRSTL_Pg_Count(&ProcesStaal_Toestand().bewaard[2]->PG), 2);  // the buffer's count
        EXPECT_EQ(+ProcesStaal_Toestand().lasMaxima->LasdikteSchotZijkant, 15.0);
        ProcesStaal_Einde(afgebroken, model, false, false, false);
        ExpectIdle();
        EXPECT_EQ(krlib::LiveBlockCount(), blokken) << krlib::LeakReport();
    }
}

TEST_F(ToestandTest, APassThatNeverReachedItsEndIsReleasedByTheNextStart) {
    Ligger();
    ASSERT_TRUE(ProcesStaal_Start(model, &instellingen, lijsten, &opties, &pagina, 0));
    // Taken after the first start because the second start makes a node/member table of its own;
    // equal counts then mean that the rest of the abandoned pass was released.
    const size_t blokken = krlib::LiveBlockCount();  // with the node/member table
    PassTabellen();
    // Without this the comparison below would also hold if the helper had allocated nothing.
    ASSERT_GT(krlib::LiveBlockCount(), blokken);
    ASSERT_TRUE(ProcesStaal_Start(model, &instellingen, lijsten, &opties, &pagina, 0));
    EXPECT_EQ(krlib::LiveBlockCount(), blokken) << krlib::LeakReport();
    EXPECT_EQ(ProcesStaal_Toestand().bewaard, nullptr);
    EXPECT_EQ(ProcesStaal_Toestand().onmiddellijk, nullptr);
    ProcesStaal_Einde(false, model, false, false, false);
}

TEST_F(ToestandTest, PassTablesAreMadeOnceAndKept) {
    ASSERT_TRUE(ProcesStaal_Start(nullptr, &instellingen, lijsten, &opties, nullptr, 0));
    ASSERT_EQ(ProcesStaal_MaakZakkingen(1), 1);
    ASSERT_EQ(ProcesStaal_MaakPassTabellen(1), 1);
    ProcesStaalToestand& s = ProcesStaal_Toestand();
    STR_STAAL* bewaard = s.bewaard[0];
    STR_STL_DOORBUIGING* eind = s.doorbEind[0];
    // A marker: if the second call made the summaries anew, the 0.8 would be lost.
    s.samenvattingen[0].uc = 0.8f;
    ASSERT_EQ(ProcesStaal_MaakZakkingen(1), 1);
    ASSERT_EQ(ProcesStaal_MaakPassTabellen(1), 1);
    EXPECT_EQ(s.bewaard[0], bewaard);
    EXPECT_EQ(s.doorbEind[0], eind);
    EXPECT_EQ(s.samenvattingen[0].uc, 0.8f);
    ProcesStaal_Einde(false, nullptr, false, false, false);
}

// Moves a single allocation failure one place further each round, so that each table is in turn
// the one that cannot be made. Whatever was made before the failure must be released by the end of
// the pass.
TEST_F(ToestandTest, APassTableThatCannotBeMadeFailsAndWhatWasMadeIsReleasedAtTheEnd) {
    ASSERT_TRUE(ProcesStaal_Start(nullptr, &instellingen, lijsten, &opties, nullptr, 0));
    const size_t blokken = krlib::LiveBlockCount();
    for (int na = 0; na < 25; ++na) {
        SCOPED_TRACE(na);
        krlib::FailAllocationsAfter(na, 1);
        const int gelukt = ProcesStaal_MaakZakkingen(2) && ProcesStaal_MaakPassTabellen(2);
        // Disarms a failure that was not used up, so it cannot hit the release or a later round.
        krlib::FailNextAllocations(0);
        if (na == 0) {
            EXPECT_EQ(gelukt, 0);
        }
        // By the last round the failure must lie beyond the final allocation, so the two calls may
        // make at most 24 together. If the tables come to need more, raise the loop bound and this
        // number.
        if (na == 24) {
            EXPECT_EQ(gelukt, 1);
        }
        ProcesStaal_Einde(false, nullptr, false, false, false);
        EXPECT_EQ(krlib::LiveBlockCount(), blokken) << krlib::LeakReport();
    }
}

struct AfbreekGeval {
    bool voortgang;     // a progress window is open
    int32_t stop;       // its stop request
    bool procAbort;     // the general abort flag
    bool gestopt;       // the page's stop flag
    bool verwacht;
};

class AfbreekTest : public ProcesStaalTest, public ::testing::WithParamInterface<AfbreekGeval> {};

TEST_P(AfbreekTest, TheOutsideStateGoesIntoThePage) {
    const AfbreekGeval& g = GetParam();
    CKrgPagina pagina;
    KRLIB_PROGRESSMESSAGE voortgang{g.stop};
    // The global pointer refers to a local variable, so it has to be reset before the test
    // returns. The checks in between are EXPECTs, which do not leave the function early.
    krlib::SetProgressMessagePointer(g.voortgang ? &voortgang : nullptr);
    if (g.procAbort) AbortNow();
    if (g.gestopt) ProcesStaalPagina_Stop(&pagina);
    EXPECT_EQ(ProcesStaal_IsAfgebroken(&pagina), g.verwacht);
    EXPECT_EQ(voortgang.stopVerzoek, 0);  // read and cleared
    // The page takes over an abort that came from outside. When its own stop flag was the reason,
    // the answer is true as well but the abort flag stays unset.
    EXPECT_EQ(ProcesStaalPagina_Afgebroken(&pagina), g.verwacht && !g.gestopt);
    krlib::SetProgressMessagePointer(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Gevallen, AfbreekTest,
                         ::testing::Values(AfbreekGeval{false, 0, false, false, false},
                                           AfbreekGeval{false, 0, true, false, true},
                                           AfbreekGeval{true, 1, false, false, true},
                                           // with a progress window its stop request counts
                                           AfbreekGeval{true, 0, true, false, false},
                                           AfbreekGeval{false, 0, false, true, true}));

TEST_F(ToestandTest, ThePageKeepsAnAbortTakenFromTheProgressWindow) {
    KRLIB_PROGRESSMESSAGE voortgang{1};
    krlib::SetProgressMessagePointer(&voortgang);
    EXPECT_TRUE(ProcesStaal_IsAfgebroken(&pagina));
    EXPECT_EQ(voortgang.stopVerzoek, 0);
    // The request was cleared by the first call, so this answer can only come from the page.
    // Another page, which did not see the request, reports no abort.
    EXPECT_TRUE(ProcesStaal_IsAfgebroken(&pagina));
    CKrgPagina andere;
    EXPECT_FALSE(ProcesStaal_IsAfgebroken(&andere));
    // The window has to go before the general abort flag is tried, because that flag is ignored
    // while a window is open.
    krlib::SetProgressMessagePointer(nullptr);
    // without a page the outside state is the answer
    EXPECT_FALSE(ProcesStaal_IsAfgebroken(nullptr));
    AbortNow();
    EXPECT_TRUE(ProcesStaal_IsAfgebroken(nullptr));
}

// A pass on the solved frame-kernel model: the governing check of two combinations is that of the
// fundamental one, and the pass leaves nothing allocated (the fixture checks every tracked and
// global block; the sanitizers the rest).
TEST_F(ToestandTest, APassOnASolvedModelEndsWithNothingLeft) {
    const double L = 6.0, q = 10.0;
    Ligger();
    ASSERT_EQ(Rek_AddLoadCase(model, "q", 0), 1);
    Q(1, 0, -q);
    Q(1, 1, -q);
    const double factoren[2] = {1.35, 1.0};
    ASSERT_EQ(Rek_AddCombination(model, "UGT", 1), 1);
    ASSERT_EQ(Rek_AddCombinationFactor(model, 1, 1, factoren[0]), 1);
    ASSERT_EQ(Rek_AddCombination(model, "BGT", 2), 1);
    ASSERT_EQ(Rek_AddCombinationFactor(model, 2, 1, factoren[1]), 1);
    ASSERT_EQ(Rek_AllocResults(model), 0);
    // The result store places a result at combination index plus member index times the number of
    // combinations, so both combinations must exist before anything is filed.
    ASSERT_EQ(GetAantalGlobaleCombinaties(), 2);

    ProcesStaal_SetGang(0);
    // This empties the result store, so it belongs before the first result is filed.
    ProcesStaal_InitGang();
    ASSERT_TRUE(ProcesStaal_Start(model, &instellingen, lijsten, &opties, &pagina, 0));
    PassTabellen();
    // IPE 300 in S235: M_Rd = W_pl fy = 628.4e3 mm3 x 235 N/mm2 (EN 1993-1-1 6.2.5)
    const double MRd = 628.4e-6 * 235e3;
    for (int c = 1; c <= 2; ++c) {
        // The combinations are numbered on after the one load case, so combination 1 is solved as
        // number 2.
        ASSERT_EQ(Rek_Solve(model, 1 + c, 0, nullptr), 0);
        const double MEd = std::fabs(M(0, 1));  // at mid-span
        EXPECT_NEAR(MEd, factoren[c - 1] * q * L * L / 8, 1e-9);
        // Combinations carry a negative number: -1 goes to index 0 and -2 to index 1.
        CheckRecord r(PRF_IPE, 300, 150, static_cast<int16_t>(-c), 1);
        ASSERT_EQ(KRSTL_Malloc_Sg(2, &r.R.IG.SG), 1);
        // The chain covers kernel members 1 and 2, so each result is filed twice. With two
        // combinations, combination 1 fills slots 0 and 2 and combination 2 fills slots 1 and 3.
        r.R.IG.nstvn = 2;
        r.R.IG.SG[1].iStaaf = 2;
        // Section 2 is neither the begin nor the end section of the record, so this bending check
        // counts towards the span maximum.
        r.Check(2, 43265, static_cast<float>(MEd / MRd));
        StaalToetsResultaat t = kToetsResultaatLeeg;
        t.aanwezig = 1;
        t.uc = static_cast<float>(MEd / MRd);
        // Only the maxima are derived from the check list; the presence flag and the unity check
        // stay as set above. It has to run before the result is filed.
        ProcesStaal_VulToetsMaxima(&r.R, &t);
        ProcesStaal_BewaarToetsResultaat(&r.R.IG, &t);
    }
    EXPECT_FALSE(ProcesStaal_IsAfgebroken(&pagina));
    ProcesStaal_Einde(false, model, true, true, false);
    ExpectIdle();

    // The results are read after the end of the pass, which leaves the store intact; only a new
    // pass empties it.
    const StaalToetsResultaat* maatgevend = ProcesStaal_MaatgevendeToetsing(5, -3, -2);
    ASSERT_NE(maatgevend, nullptr);
    EXPECT_EQ(maatgevend->aanwezig, 1);
    EXPECT_NEAR(maatgevend->uc, 1.35 * q * L * L / 8 / MRd, 1e-6);
    // 1.35 x 10 x 36 / 8 = 60.75 kNm against 628.4e-6 x 235e3 = 147.67 kNm gives 0.4114. The
    // second combination, with factor 1.0, reaches 45 / 147.67 = 0.3047 and does not govern.
    EXPECT_NEAR(maatgevend->sterkteVeld, 0.4114, 1e-4);
    // The first slot belongs to combination 1 and the first member.
    EXPECT_EQ(maatgevend, static_cast<const StaalToetsResultaat*>(ProcesStaal_ToetsResultaten()->data));
}

}  // namespace
