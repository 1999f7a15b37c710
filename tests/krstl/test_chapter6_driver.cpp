// The chapter-6 driver and its strength and stability procedure on real members: the record set
// it prepares, the support-moment decision, the per-section module, the paths by loading and the
// bulkhead zones of a Dividared.
#include <cmath>
#include <cstring>
#include <vector>

#include "EN3P11_6.h"
#include "EN3P11_6_intern.h"
#include "Stlintlig.h"
#include "stl_weg.h"

namespace {

constexpr double PI = 3.14159265358979323846;

class Chapter6DriverTest : public stltest::WegTest {
protected:
    // An IPE 300 beam of 6 m under a uniform load with compression and end moments about y.
    static stltest::Belasting BalkMetDruk(float N = -100e3f) {
        stltest::Belasting b;
        b.N = [N](float) { return N; };
        b.Vz = [](float x) { return 20.0f * (3000.0f - x); };
        b.My = [](float x) { return -10.0f * x * (6000.0f - x) + 20e6f; };
        return b;
    }
};

TEST_F(Chapter6DriverTest, TheResultsStartClearedButForTheDistributionFactors) {
    stltest::Staaf st;
    Krachten(st, BalkMetDruk());
    st.s.RES.eta[0][1] = 0.7f;
    st.s.RES.eta[1][0] = 0.3f;
    st.s.RES.n[0] = 123.0f;  // a result of an earlier combination
    ASSERT_EQ(Toets(st), 0);
    EXPECT_FLOAT_EQ(st.s.RES.eta[0][1], 0.7f);
    EXPECT_FLOAT_EQ(st.s.RES.eta[1][0], 0.3f);
    EXPECT_NE(st.s.RES.n[0], 123.0f);
}

TEST_F(Chapter6DriverTest, SupportMomentsFollowTheCalculationModel) {
    struct Geval {
        int32_t rekenmodel;
        int32_t actief;
        float mst;  // strong-axis support moment after the check
    } gevallen[] = {{1, 1, 20e6f}, {3, 0, 0.0f}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.rekenmodel);
        stltest::Staaf st;
        STR_STAAL& s = st.s;
        s.IG.rekenmodel = g.rekenmodel;
        s.KR.lschema[0] = 5000.0f;  // the system length that a second-order calculation buckles over
        for (int e = 0; e < 2; ++e) s.KR.mst[e][0] = s.KR.mst[e][1] = 20e6f;
        Krachten(st, BalkMetDruk(0.0f));  // no compression: a compression member loses its support moments
        ASSERT_EQ(Toets(st), 0);
        EXPECT_EQ(s.KR.IsSteunmomentenActief, g.actief);
        EXPECT_FLOAT_EQ(s.KR.mst[0][0], g.mst);
        EXPECT_FLOAT_EQ(s.KR.mst[1][0], g.mst);
        EXPECT_FLOAT_EQ(s.KR.mst[0][1], 20e6f) << "the weak axis keeps its support moments";
        if (g.rekenmodel == 3) {
            EXPECT_EQ(s.BEL.steun[0], 0);
            EXPECT_FLOAT_EQ(s.KR.lknik[0], 5000.0f);
            EXPECT_EQ(s.KR.lk_keuze[0], 3);
        }
    }
}

TEST_F(Chapter6DriverTest, ThePerSectionModuleRunsNoMemberChecks) {
    stltest::Staaf st("HE200A", 4000.0f, 3, 355.0f);
    STR_STAAL& s = st.s;
    s.IG.eRekenModule = 3;
    s.IG.rekenmodel = 1;
    stltest::Belasting b;
    b.N = [](float) { return -500e3f; };
    b.My = [](float) { return -80e6f; };
    Krachten(st, b);
    ASSERT_EQ(Toets(st), 0);
    EXPECT_GT(Uc(s, 43271), 0.0f) << "the section checks run";
    EXPECT_FALSE(Melding(s, 71, 43288)) << "no interaction of bending and compression";
    EXPECT_FALSE(Melding(s, 71, 43281)) << "no flexural buckling";
    EXPECT_EQ(s.RES.ncsd, 0.0f);
    EXPECT_EQ(s.KR.IsSteunmomentenActief, 0);
}

TEST_F(Chapter6DriverTest, AMemberWithOnlyShearGetsOnlyShearChecks) {
    stltest::Staaf st;
    stltest::Belasting b;
    b.Vz = [](float) { return 80e3f; };
    b.Vy = [](float) { return 30e3f; };
    Krachten(st, b);
    ASSERT_EQ(Toets(st), 0);
    const STR_STAAL& s = st.s;
    int toetsingen = 0;
    for (int i = 0; i < s.nuc; ++i)
        if (s.UC[i].eTypeMelding == UC_TYPE_TOETSING) {
            ++toetsingen;
            EXPECT_EQ(s.UC[i].artikel, 43266) << "entry " << i;
        }
    EXPECT_GT(toetsingen, 0);
}

TEST_F(Chapter6DriverTest, ACircularHollowSectionInClass4GetsItsWarning) {
    // CHS 406.4 x 8 in S460: d/t = 50.8 above 90 eps^2 = 46.0, class 4 in compression.
    stltest::Staaf st("B406.4/8", 3000.0f, 5, 460.0f);
    ASSERT_EQ(st.geladen, 1);
    stltest::Belasting b;
    b.N = [](float) { return -1000e3f; };
    Krachten(st, b);
    ASSERT_EQ(Toets(st), 0);
    EXPECT_EQ(st.s.IG.DG[0].ePG_Klasse, 4);
    EXPECT_TRUE(Melding(st.s, 128, 43251));
}

// The bulkhead zone of each end from the trial results: a Dividared with a pitch of 600 mm of
// the top-plate slots, web 12 mm at 35 mm from the edge of its 300 mm top plate, sections every
// 500 mm over 4 m.
class BulkheadZoneTest : public stltest::StlTest {
protected:
    void SetUp() override {
        stltest::StlTest::SetUp();
        KRSTL_Malloc_Pg(1, &PG);
        std::strcpy(PG[0].naam, "Dividared H200/15/20");
        PG[0].type = PRF_KP_DIVIDARED;
        KRSTL_Alloc_Extra_PG(&PG[0].pExtra_PG);
        KRSTL_Alloc_KP_DividAred(&PG[0].pExtra_PG->pKP_DividAred);
        STRUCTPROFIELEXTRA_KP_DIVIDARED& kp = *PG[0].pExtra_PG->pKP_DividAred;
        kp.dHohSlobgatFlens = 600.0;
        kp.dar = 35.0;
        kp.dtw = 12.0;
        KRSTL_Init_Ig(1, 1, 0, &IG);
        IG.nDrsn = 9;
        IG.nstvn = 1;
        IG.lsys = 4000.0f;
        KRSTL_Malloc_Sg(1, &IG.SG);
        IG.SG[0].iKnoop = 7;
        KRSTL_Malloc_Dg(9, &IG.DG);
        for (int i = 0; i < 9; ++i) IG.DG[i].xPos = 500.0f * static_cast<float>(i);
        KRSTL_Init_Res(&RES);
        KRSTL_Malloc_DividAredRes(1, &RES.pKP_DividAredRes);
    }
    void TearDown() override {
        KRSTL_Free_DividAredRes(&RES.pKP_DividAredRes);
        KRSTL_Free_Dg(&IG.DG);
        KRSTL_Free_Sg(&IG.SG);
        KRSTL_Free_Pg(&PG);
        stltest::StlTest::TearDown();
    }
    STR_PROFIEL_GEG* PG = nullptr;
    STR_INVOER_GEG IG{};
    STR_RESULTATEN RES{};
};

TEST_F(BulkheadZoneTest, ZoneFromTheFirstSectionThatPassesWithout) {
    // Sections 0 and 1 fail without bulkheads and pass with them; section 2 passes without.
    const uint8_t zonder[9] = {0, 0, 1, 1, 1, 1, 1, 1, 0}, met[9] = {1, 1, 1, 1, 1, 1, 1, 1, 0};
    EN3_P11_6_Bep_Schotzone(PG, &IG, &RES, zonder, met, 0, 8, 0);
    // m = 1000 mm; l = p - 2 (bTop/2 - dar - dtw/2) tan 29.78 = 600 - 218 tan 29.78 = 475.2 mm;
    // n = 1.5 gives t = 2 p + l/2 = 1437.6 mm, at least m.
    const double l = 600.0 - 2.0 * (150.0 - 35.0 - 6.0) * std::tan(29.78 * PI / 180.0);
    EXPECT_NEAR(IG.KP_SchotLengteZone[0], 2.0 * 600.0 + l / 2.0, 0.01);
    const STR_KP_DIVIDARED_SCHOTZONE z = RES.pKP_DividAredRes->schotten[0];  // packed: read by copy
    EXPECT_FLOAT_EQ(float{z.nSchot}, 1.5f);
    EXPECT_FLOAT_EQ(float{z.SchotDikte}, 15.0f);
    EXPECT_EQ(int32_t{z.knoopNR}, 7);

    // The end section fails without and with bulkheads: no zone at that end.
    IG.KP_SchotLengteZone[1] = 99.0f;
    EN3_P11_6_Bep_Schotzone(PG, &IG, &RES, zonder, met, 0, 8, 1);
    EXPECT_EQ(IG.KP_SchotLengteZone[1], 0.0f);
}

TEST_F(BulkheadZoneTest, LongZoneAtTheEndCountsMoreBulkheads) {
    // Sections 8 to 4 fail without and pass with bulkheads; the walk steps over the middle
    // (section 4, still in its half) to section 3: m = 4000 - 1500 = 2500 mm, so n = 3.5
    // (t = 4 p + l/2 = 2637.6 mm).
    const uint8_t zonder[9] = {1, 1, 1, 1, 0, 0, 0, 0, 0}, met[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    EN3_P11_6_Bep_Schotzone(PG, &IG, &RES, zonder, met, 0, 8, 1);
    const double l = 600.0 - 2.0 * (150.0 - 35.0 - 6.0) * std::tan(29.78 * PI / 180.0);
    const STR_KP_DIVIDARED_SCHOTZONE z = RES.pKP_DividAredRes->schotten[1];
    EXPECT_FLOAT_EQ(float{z.nSchot}, 3.5f);
    EXPECT_NEAR(IG.KP_SchotLengteZone[1], 4.0 * 600.0 + l / 2.0, 0.01);
    EXPECT_EQ(int32_t{z.knoopNR}, 8) << "the node after the last member";
}

TEST_F(BulkheadZoneTest, ARangeOfOneSectionAwayFromTheStart) {
    // The per-section module passes ranges [i, i]: section 4 alone fails without bulkheads and
    // passes with them, so its zone reaches it: m = 2000 mm, n = 2.5, t = 3 p + l/2.
    const uint8_t zonder[9] = {1, 1, 1, 1, 0, 1, 1, 1, 1}, met[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    EN3_P11_6_Bep_Schotzone(PG, &IG, &RES, zonder, met, 4, 4, 0);
    const double l = 600.0 - 2.0 * (150.0 - 35.0 - 6.0) * std::tan(29.78 * PI / 180.0);
    EXPECT_NEAR(IG.KP_SchotLengteZone[0], 3.0 * 600.0 + l / 2.0, 0.01);
}

TEST_F(BulkheadZoneTest, WithoutAPitchThereIsNoZone) {
    PG[0].pExtra_PG->pKP_DividAred->dHohSlobgatFlens = 0.0;
    const uint8_t zonder[9] = {}, met[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    EN3_P11_6_Bep_Schotzone(PG, &IG, &RES, zonder, met, 0, 8, 0);
    EXPECT_EQ(IG.KP_SchotLengteZone[0], 0.0f) << "the count of bulkheads would never reach the zone";
}

}  // namespace

namespace {

TEST_F(Chapter6DriverTest, EveryCodeAndMessageOfTheDriverAndTheHostHasItsText) {
    // Code references of the driver and its procedure, and the host's texts of the steel check.
    std::vector<UINT> codes = {43231u, 43251u, 46400u, 46410u, 46500u, 46503u, 43288u};
    for (UINT id = 62101u; id <= 62120u; ++id) codes.push_back(id);
    for (UINT code : codes) {
        char tekst[512] = {};
        ASSERT_GT(LoadStringA(TextLib(), code, tekst, sizeof tekst), 3) << code;
        EXPECT_EQ(std::strchr(tekst, '?'), nullptr) << code << ": every character has its CP1252 form";
    }
    // Messages of the driver, the procedure and the provisional checks.
    for (int m : {24, 71, 72, 76, 96, 99, 128, 170}) {
        const char* t = KRLIB_GetResTekst(TextLib(), 40015, m);
        ASSERT_NE(t, nullptr) << m;
        EXPECT_GT(std::strlen(t), 10u) << m;
    }
}

}  // namespace

namespace {

TEST_F(Chapter6DriverTest, AnIntegratedBeamInCombinationType2TakesItsOwnProcedure) {
    int16_t aantal[2] = {-1, -1};  // entries of combination type 1 with and without the trial passes
    for (int32_t n = 0; n < 4; ++n) {
        const int32_t fase = n / 2, type = 1 + n % 2;
        SCOPED_TRACE(testing::Message() << "type " << type << ", iteration phase " << fase);
        stltest::Staaf st("IPE300", 5000.0f, 1, 235.0f);
        // The Dividared takes its product data into the extra record of the profile.
        Ptr32<STR_EXTRA_PROFIEL_GEG> extra{0};
        ASSERT_TRUE(KRSTL_Alloc_Extra_PG(&extra));
        STR_STAAL& s = st.s;
        ASSERT_EQ(KRSTL_Bep_ProfGeg("Dividared H200/15/20", 3, 1, 1, 1, 1, 235.0f, 210000.0f, 7.85e-5f, 0.3f, 0, 0,
                                    s.IG.eRekenModule, type, extra, s.PG, s.PG4, s.MG),
                  1);
        for (int i = 0; i < s.IG.nDrsn; ++i) s.IG.DG[i].fMG_fyd = s.MG[0].fyd_kwaliteit;
        st.s.IG.belcombtype = type;
        st.s.IG.eThetaCrBepaling_IteratieFase = fase;
        stltest::Belasting b;
        b.My = [](float x) { return -4.0f * x * (5000.0f - x); };
        Krachten(st, b);
        ASSERT_EQ(Toets(st), 0);
        EXPECT_EQ(Uc(st.s, 43265) >= 0.0f || Uc(st.s, 43271) >= 0.0f || Uc(st.s, 43261) >= 0.0f, type == 1)
            << "section checks of the strength procedure";
        EXPECT_EQ(st.s.IG.isSchotOntwerpBezig, 0) << "the trial passes clear their flag";
        if (type == 1) aantal[fase] = st.s.nuc;
    }
    EXPECT_EQ(aantal[0], aantal[1]) << "the trial passes leave no entries in the list";
}

}  // namespace

namespace {

// The slab loads on the bottom plates of a Dividared H200/15/20 (bottom plate 500 x 15, top
// plate 300, webs 230 mm apart): its design bearing width (500 - 300) / 2 - 20 = 80 mm.
class BottomPlateLoadTest : public Chapter6DriverTest {
protected:
    void Laad(stltest::Staaf& st, Ptr32<STR_EXTRA_PROFIEL_GEG>& extra) {
        ASSERT_TRUE(KRSTL_Alloc_Extra_PG(&extra));
        STR_STAAL& s = st.s;
        ASSERT_EQ(KRSTL_Bep_ProfGeg("Dividared H200/15/20", 3, 1, 1, 1, 1, 235.0f, 210000.0f, 7.85e-5f, 0.3f, 0, 0,
                                    s.IG.eRekenModule, 2, extra, s.PG, s.PG4, s.MG),
                  1);
        s.KR.VerhoudingLinksRechts = 50.0f;
    }
};

TEST_F(BottomPlateLoadTest, ADownwardSlabLoadGivesThePlateStressAnUpwardOneAWarning) {
    struct Geval {
        float q;  // slab load on the section [N/mm], downward negative
        bool waarschuwing99;
    } gevallen[] = {{-20.0f, false}, {20.0f, true}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.q);
        stltest::Staaf st;
        Ptr32<STR_EXTRA_PROFIEL_GEG> extra{0};
        Laad(st, extra);
        STR_STAAL& s = st.s;
        for (int i = 0; i < s.IG.nDrsn; ++i) s.KR.KR_D[i].qsd[0] = g.q;
        EN3_P11_6_IntLig_Onderflensbelasting(s.PG, &s.IG, &s.KR, &s.BEL, &s.RES, &s.nuc, &s.UC, 0);
        EXPECT_FLOAT_EQ(s.RES.RekenOplegBreedte, 80.0f);
        EXPECT_FALSE(Melding(s, 170, 46400)) << "80 mm is not below 0.99 x 60 mm";
        EXPECT_EQ(Melding(s, 99, 46410), g.waarschuwing99);
        // Each side carries half the load at the arm e1 - e2: e1 = 250 - 2/3 x 80, e2 = 230 / 2.
        const double q = 0.5 * g.q, arm = 250.0 - 2.0 / 3.0 * 80.0 - 115.0, t = 15.0;
        for (int j = 0; j < 2; ++j) {
            EXPECT_NEAR(s.RES.q_max_Onderplaat[j], std::min(0.0, q), 1e-4);
            EXPECT_NEAR(s.RES.e1_zijde[j], 250.0 - 2.0 / 3.0 * 80.0, 1e-3);
            if (g.q < 0) {
                EXPECT_NEAR(s.RES.ArmLastOnderplaat[j], arm, 1e-3);
                EXPECT_NEAR(s.RES.sigma_y_onderplaat[j], -6.0 * std::fabs(q) * arm / (t * t), 1e-3);
            } else {
                EXPECT_EQ(s.RES.sigma_y_onderplaat[j], 0.0f) << "no stress from an upward load";
            }
        }
    }
}

}  // namespace
