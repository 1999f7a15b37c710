// The connection drawing: local axes and clipping, the region table, the chain and label rules,
// the parts legend, and whole drawings of an end plate, a base plate and a bracing gusset written
// to DXF (read back with dxflib) and PNG.
#include <dl_creationadapter.h>
#include <dl_dxf.h>
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "plat_krgrf.h"
#include "plat_krlib.h"
#include "vrb_eind.h"
#include "vrbinstellingen.h"
#include "vrbtek.h"

namespace vrbtest {
namespace {

// ---- local axes ---------------------------------------------------------------------------------

TEST(VrbTekenAssen, LocalToFigureTurnsAndMirrors) {
    STR_LOKASS la{};
    KRVRB_SetLokAss(&la, 5.0f, 7.0f, 90.0f);
    // Turned by 90 degrees, local (1, 0) lies one unit above the origin.
    EXPECT_NEAR(KRVRB_X(&la, 1, 0), 5.0f, 1e-6f);
    EXPECT_NEAR(KRVRB_Y(&la, 1, 0), 8.0f, 1e-6f);
    // Mirrored about the local y axis, local x changes sign first: one unit below.
    la.gespY = 1;
    EXPECT_NEAR(KRVRB_X(&la, 1, 0), 5.0f, 1e-6f);
    EXPECT_NEAR(KRVRB_Y(&la, 1, 0), 6.0f, 1e-6f);
    // Figure to local undoes it.
    float x, y;
    Vrb_FigNaarLok(&la, 3.0f, 9.0f, &x, &y);
    EXPECT_NEAR(KRVRB_X(&la, x, y), 3.0f, 1e-5f);
    EXPECT_NEAR(KRVRB_Y(&la, x, y), 9.0f, 1e-5f);
}

TEST(VrbTekenAssen, MovesChainAndUndo) {
    STR_LOKASS la{};
    KRVRB_SetLokAss(&la, 0, 0, 0);
    Vrb_VerplaatsAssen(&la, 10, 0, 90);
    EXPECT_NEAR(la.xoff, 10.0f, 1e-6f);
    EXPECT_NEAR(la.yoff, 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(la.hoek, 90.0f);
    // The second move runs along the turned x axis: 10 up.
    Vrb_VerplaatsAssen(&la, 10, 0, 0);
    EXPECT_NEAR(la.xoff, 10.0f, 1e-5f);
    EXPECT_NEAR(la.yoff, 10.0f, 1e-5f);
    // Undo: turn back first, then move back by minus the first move.
    STR_LOKASS b{};
    KRVRB_SetLokAss(&b, 0, 0, 0);
    Vrb_VerplaatsAssen(&b, 30, -20, 35);
    Vrb_VerplaatsAssen(&b, 0, 0, -35);
    Vrb_VerplaatsAssen(&b, -30, 20, 0);
    EXPECT_EQ(b.xoff, 0.0f);
    EXPECT_EQ(b.yoff, 0.0f);
    EXPECT_EQ(b.hoek, 0.0f);
}

TEST(VrbTekenAssen, LocalToGlobalAlongAndAcross) {
    float x, y;
    // Along (0,0)-(10,0) by 3, 2 to the left: (3, 2).
    KRUTL_LokaalNaarGlobaal(0, 0, 10, 0, 3, 2, &x, &y);
    EXPECT_NEAR(x, 3.0f, 1e-6f);
    EXPECT_NEAR(y, 2.0f, 1e-6f);
    // Two equal points: no direction, the first point comes back.
    KRUTL_LokaalNaarGlobaal(4, 5, 4, 5, 3, 2, &x, &y);
    EXPECT_FLOAT_EQ(x, 4.0f);
    EXPECT_FLOAT_EQ(y, 5.0f);
}

// ---- clipping -----------------------------------------------------------------------------------

CKrgPagina* Venster(CKrgPagina& p, float xmin, float ymin, float xmax, float ymax) {
    Vrb_ZetVenster(&p, xmin, ymin, xmax, ymax);
    return &p;
}

TEST(VrbTekenKlip, SegmentClipMovesOnlyTheStart) {
    CKrgPagina p;
    Venster(p, -5, -5, 5, 5);
    // From (-10, 0) to (0, 0): the start moves to the left edge.
    float x = -10, y = 0;
    EXPECT_TRUE(Vrb_KnipLijn(&p, &x, &y, 0, 0));
    EXPECT_FLOAT_EQ(x, -5.0f);
    EXPECT_FLOAT_EQ(y, 0.0f);
    // A vertical segment left of the window is invisible.
    x = -8, y = -1;
    EXPECT_FALSE(Vrb_KnipLijn(&p, &x, &y, -8, 1));
    // A segment entirely left of the window: drawing it only moves the pen to its end.
    STR_LOKASS la{};
    KRVRB_SetLokAss(&la, 0, 0, 0);
    const size_t voor = p.acties.size();
    Vrb_LokLijn(&p, &la, -20, 0, -10, 1);
    for (size_t i = voor; i < p.acties.size(); ++i) EXPECT_NE(p.acties[i].soort, KrgPaginaActie::LineTo);
    EXPECT_FLOAT_EQ(p.penX, -10.0f);
    EXPECT_FLOAT_EQ(p.penY, 1.0f);
}

TEST(VrbTekenKlip, SquareClippedToTheWindowIsAllMarked) {
    const float sq[10] = {-10, -10, 10, -10, 10, 10, -10, 10, -10, -10};
    VrbKlipPunt uit[200];
    int32_t n = 0;
    ASSERT_TRUE(Vrb_KlipVenster(sq, 5, -5, -5, 5, 5, uit, 200, &n));
    const float verwacht[7][2] = {{-5, -5}, {5, -5}, {5, 5}, {5, 5}, {5, 5}, {-5, 5}, {-5, -5}};
    ASSERT_EQ(n, 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_FLOAT_EQ(uit[i].x, verwacht[i][0]) << i;
        EXPECT_FLOAT_EQ(uit[i].y, verwacht[i][1]) << i;
        EXPECT_EQ(uit[i].merk, 1) << i;
    }
}

// The half-plane clip inserts crossings before it removes points, so an outline can need more room
// than it had; a buffer that cannot hold the result is refused and left as it was.
TEST(VrbTekenKlip, HalfPlaneClipNeverOverrunsItsBuffer) {
    // A triangle cut by x >= 0: two crossings in, one point out.
    float tri[8] = {-1, 0, 1, 1, 1, -1};
    EXPECT_EQ(Vrb_KlipHalfVlak(tri, 3, 4, 1, 0.0f), 4);
    EXPECT_FLOAT_EQ(tri[0], 0.0f);
    // The same in a buffer of exactly three points: refused, nothing written.
    float klein[6] = {-1, 0, 1, 1, 1, -1};
    EXPECT_EQ(Vrb_KlipHalfVlak(klein, 3, 3, 1, 0.0f), -1);
    EXPECT_FLOAT_EQ(klein[0], -1.0f);
    // The drawers' 10-point outline of a hexagon cut through two corners stays within 10.
    float zes[20] = {0, 10, 8.66f, 5, 8.66f, -5, 0, -10, -8.66f, -5, -8.66f, 5, 0, 10};
    const int32_t n = Vrb_KlipHalfVlak(zes, 7, 10, 2, 0.0f);
    EXPECT_GE(n, 3);
    EXPECT_LE(n, 10);
}

// ---- regions ------------------------------------------------------------------------------------

class VrbRegioTest : public ::testing::Test {
protected:
    void SetUp() override {
        KRVRB_ClrRegion();
        krg_ResetVoorTests();
        p_.scherm = 1;
        p_.soort = 0;
        krg_Init_Page(&p_);
        // 1 model unit = 1 mm = 10 device units, the area at the paper's top-left corner.
        ASSERT_EQ(krg_Init_Fig(&p_, 0, 0, 160, 120, 0, 0, 0, 160, 120, 1, 1), 1);
    }
    void TearDown() override { KRVRB_ClrRegion(); }
    void Vierkant(float x0, float y0, float z, int32_t code) {
        const int32_t rec[7] = {code, 1, 0, 0, 0, code, 0};
        const float p[8] = {x0, y0, x0 + z, y0, x0 + z, y0 + z, x0, y0 + z};
        ASSERT_EQ(KRVRB_SetRegion(&p_, rec, p, 4), 0);
    }
    CKrgPagina p_;
};

TEST_F(VrbRegioTest, DeviceUnitsRoundHalfDown) {
    // Device x = 10 times the model x: 10.5 is stored as 10, 10.51 as 11, -0.5 as -1.
    const int32_t rec[7] = {};
    const float p[6] = {1.05f, 5.0f, 1.051f, 6.0f, -0.05f, 7.0f};
    ASSERT_EQ(KRVRB_SetRegion(&p_, rec, p, 3), 0);
    KRG_PUNT q[3];
    // The stored outline comes back through the outline fetch of the region's XOR drawing.
    KRVRB_DrawRegion(&p_, 0);
    ASSERT_EQ(p_.xorLijnen.size(), 1u);
    ASSERT_EQ(p_.xorLijnen[0].size(), 3u);
    std::copy(p_.xorLijnen[0].begin(), p_.xorLijnen[0].end(), q);
    EXPECT_EQ(q[0].x, 10);
    EXPECT_EQ(q[1].x, 11);
    EXPECT_EQ(q[2].x, -1);
    // Drawing it again takes the outline away.
    KRVRB_DrawRegion(&p_, 0);
    EXPECT_TRUE(p_.xorLijnen.empty());
}

TEST_F(VrbRegioTest, SmallestBoxWinsAndEqualBoxesCycle) {
    Vierkant(0, 0, 100, 18);   // plate
    Vierkant(40, 40, 10, 4);   // bolt on it
    Vierkant(60, 60, 10, 4);   // two equal boxes over each other
    Vierkant(60, 60, 10, 5);
    // Device point of model (45, 45): x 450, y from the top (120 - 45) * 10.
    EXPECT_EQ(KRVRB_GetRegionFromPoint(450, 750, 0), 1);
    EXPECT_EQ(KRVRB_GetRegionFromPoint(50, 1150, 0), 0);
    const int32_t eerste = KRVRB_GetRegionFromPoint(650, 550, 0);
    EXPECT_EQ(eerste, 2);
    EXPECT_EQ(KRVRB_GetRegionFromPoint(650, 550, eerste + 1), 3);
    int32_t rec[7] = {-7, -7, -7, -7, -7, -7, -7};
    KRVRB_GetRegionData(1, rec);
    EXPECT_EQ(rec[0], 4);
    KRVRB_GetRegionData(99, rec);  // outside: untouched
    EXPECT_EQ(rec[0], 4);
    KRVRB_ClrRegion();
    EXPECT_EQ(KRVRB_GetAantalRegions(), 0);
    EXPECT_EQ(KRVRB_GetRegionFromPoint(450, 750, 0), -1);
}

TEST_F(VrbRegioTest, TableGrowsBy25) {
    for (int i = 0; i < 25; ++i) Vierkant(static_cast<float>(i), 0, 1, i);
    EXPECT_EQ(Vrb_RegioCapaciteit(), 25);
    Vierkant(100, 100, 5, 25);
    EXPECT_EQ(Vrb_RegioCapaciteit(), 50);
    EXPECT_EQ(KRVRB_GetAantalRegions(), 26);
    int32_t rec[7] = {};
    KRVRB_GetRegionData(25, rec);
    EXPECT_EQ(rec[0], 25);
}

// ---- chains and labels ---------------------------------------------------------------------------

TEST(VrbTekenMaat, ChainAlignmentByAngle) {
    struct Geval {
        float hoek;
        int32_t code;
    } const gevallen[] = {{170, 10}, {10, -2}, {-44, -2}, {-45, 10}, {134, -2}, {135, 10}};
    for (const Geval& g : gevallen) EXPECT_EQ(Vrb_MaatUitlijning(g.hoek, 0.0f), g.code) << g.hoek;
    // n(x) lies in (-180, 180].
    EXPECT_FLOAT_EQ(Vrb_MaatHoek(540.0f), 180.0f);
    EXPECT_NEAR(Vrb_MaatHoek(-90.0f), -90.0f, 1e-4f);
}

TEST(VrbTekenMaat, LeaderIsAtLeast40) {
    CKrgPagina p;
    // The standard text is a few mm high on paper: 10 becomes 40, 55 stays.
    EXPECT_FLOAT_EQ(Vrb_LabelLengte(&p, 10.0f), 40.0f);
    EXPECT_FLOAT_EQ(Vrb_LabelLengte(&p, 55.0f), 55.0f);
}

// ---- parts legend -------------------------------------------------------------------------------

TEST(VrbLegenda, PlateLabelsAndLetters) {
    VrbLegenda l{};
    struct Geval {
        float b, t, lengte;
        const char* naam;
    } const gevallen[] = {{150, 12.5f, 320, "150x320-12.5"}, {150.7f, 12, 320, "150.7x320-12"},
                          {150, 12, 320, "150x320-12"}, {150, 12, 320, "150x320-12"}};
    // Sizes as given: a width of 150.7 is not cut to 150 (it would share the letter of a 150 plate).
    for (const Geval& g : gevallen) {
        Vrb_PlaatLabel(nullptr, nullptr, 2, 18, 0, 0, 0, 0, 0, g.b, g.t, g.lengte, "", &l);
        EXPECT_STREQ(l.regel[l.aantal - 1].naam, g.naam);
    }
    // The third and fourth share a size text: one letter, count 2.
    EXPECT_EQ(l.aantal, 3);
    EXPECT_EQ(l.regel[2].aantal, 2);
    EXPECT_EQ(l.regel[2].letter[0], 'c');
    EXPECT_EQ(l.regel[1].aantal, 1);
    EXPECT_EQ(l.regel[1].letter[0], 'b');
    // Two end plates with the same size and weld text: one letter.
    VrbLegenda k{};
    char a[4], b[4];
    Vrb_LegendaRegel("220x520-20", "aw=5 af=8", 2, 18, 0, &k, a, sizeof a, 1);
    Vrb_LegendaRegel("220x520-20", "aw=5 af=8", 2, 18, 0, &k, b, sizeof b, 1);
    EXPECT_STREQ(a, "a");
    EXPECT_STREQ(b, "a");
    EXPECT_EQ(k.regel[0].aantal, 2);
    // Parts of kind 30 never share.
    Vrb_LegendaRegel("M20", "", 2, 30, 0, &k, a, sizeof a, 1);
    Vrb_LegendaRegel("M20", "", 2, 30, 0, &k, b, sizeof b, 1);
    EXPECT_STREQ(a, "b");
    EXPECT_STREQ(b, "c");
}

// Size and description texts longer than their fields are cut to them, never written past.
TEST(VrbLegenda, LongTextsAreCutToTheirFields) {
    VrbLegenda l{};
    const std::string lang(60, 'x');
    char letter[2];
    Vrb_LegendaRegel(lang.c_str(), lang.c_str(), 2, 18, 0, &l, letter, sizeof letter, 1);
    EXPECT_EQ(std::string(l.regel[0].naam), std::string(29, 'x'));
    EXPECT_EQ(std::string(l.regel[0].omschrijving), std::string(42, 'x'));
    EXPECT_STREQ(letter, "a");
    // A plate of absurd size still fits its 30 characters.
    Vrb_PlaatLabel(nullptr, nullptr, 2, 18, 0, 0, 0, 0, 0, 2e9f, 12345.6f, 2e9f, "", &l);
    EXPECT_LT(std::strlen(l.regel[1].naam), 30u);
}

TEST(VrbLegenda, TwentiethPartIsAQuestionMark) {
    VrbLegenda l{};
    char letter[4];
    for (int i = 0; i < 19; ++i) {
        const std::string naam = "p" + std::to_string(i);
        Vrb_LegendaRegel(naam.c_str(), "", 2, 18, 0, &l, letter, sizeof letter, 1);
        EXPECT_EQ(letter[0], 'a' + i);
    }
    Vrb_LegendaRegel("p19", "", 2, 18, 0, &l, letter, sizeof letter, 1);
    EXPECT_STREQ(letter, "?");
    EXPECT_EQ(l.aantal, 19);
    EXPECT_EQ(l.regel[18].letter[0], 's');
}

// ---- whole drawings -----------------------------------------------------------------------------

struct DxfInhoud : DL_CreationAdapter {
    std::set<std::string> lagen, blokken;
    std::map<std::string, int> inserts;
    std::map<std::string, int> perLaag;
    std::vector<std::string> teksten;
    double xmin = 1e30, xmax = -1e30, ymin = 1e30, ymax = -1e30;
    void Punt(double x, double y) {
        xmin = std::min(xmin, x), xmax = std::max(xmax, x), ymin = std::min(ymin, y), ymax = std::max(ymax, y);
    }
    void Tel() { ++perLaag[getAttributes().getLayer()]; }
    void addLayer(const DL_LayerData& d) override { lagen.insert(d.name); }
    void addBlock(const DL_BlockData& d) override { blokken.insert(d.name); }
    void addLine(const DL_LineData& d) override {
        Tel();
        Punt(d.x1, d.y1);
        Punt(d.x2, d.y2);
    }
    void addVertex(const DL_VertexData& d) override { Punt(d.x, d.y); }
    void addPolyline(const DL_PolylineData&) override { Tel(); }
    void addInsert(const DL_InsertData& d) override {
        ++inserts[d.name];
        Tel();
    }
    void addText(const DL_TextData& d) override {
        teksten.push_back(d.text);
        Tel();
    }
};

bool Bevat(const std::vector<std::string>& v, const std::string& s) {
    for (const std::string& t : v)
        if (t.find(s) != std::string::npos) return true;
    return false;
}

class VrbTekeningTest : public EindTest {
protected:
    void SetUp() override {
        EindTest::SetUp();
        Vrb_InitUitvoerInstellingen(&uitv_);
        uitv_.Geometrie = uitv_.ProjectGegevens = uitv_.Stramienlijnen = uitv_.Maatvoering = uitv_.Teksten = 1;
        uitv_.DefaultPenDikte = 0.25f;
        alg_.BoutTekenMode = 2;
        KRVRB_IO_DxfInstel(0, "", &dxf_);
        KRVRB_ClrRegion();
    }
    void TearDown() override {
        std::free(z_);
        KRVRB_ClrRegion();
        EindTest::TearDown();
    }
    STR_VERBINDING* Kopplaat() {
        STR_VERBINDING* vrb = Knoop(1, 1);
        if (!vrb) return nullptr;
        std::strcpy(vrb->inv.alg.Naam, "K1");
        std::strcpy(vrb->inv.prj.Head[0], "Hal Noord");
        std::strcpy(vrb->inv.pg[0].naam, "HE300A");
        std::strcpy(vrb->inv.pg[1].naam, "IPE400");
        vrb->inv.btg[0][0].DBNom = 20;
        vrb->inv.btg[0][0].DKopOm = 34.6f;
        return vrb;
    }
    int32_t Dxf(CKrgPagina& p, STR_VERBINDING* vrb) {
        p.soort = 6;
        p.bladBreedte = p.bladHoogte = 4000.0f;
        return KRVRB_TekenVerbinding(&p, TextLib(), 0, 0, 0, &uitv_, &dxf_, &alg_, vrb, 0, 0, 4000, 4000, 100, 0, 0, 0,
                                     0, 1.0f, &z_, nullptr, 0, 0);
    }
    int32_t Papier(CKrgPagina& p, STR_VERBINDING* vrb) {
        krg_StartRapport(&p, "Verbinding");
        krg_FigStart(&p, 170.0f);
        const int32_t r = KRVRB_TekenVerbinding(&p, TextLib(), 0, 0, 0, &uitv_, &dxf_, &alg_, vrb, p.margeLinks, p.figY,
                                                p.bruikbareBreedte, 170.0f, 3.4f, 0, 0, 0, 0, 1.0f, &z_, nullptr, 0, 1);
        if (p.inFiguur) krg_FigEnd(&p);
        return r;
    }
    DxfInhoud Lees(const std::string& pad) {
        DxfInhoud d;
        DL_Dxf dxf;
        EXPECT_TRUE(dxf.in(pad, &d));
        return d;
    }
    std::string Uit(const char* naam) {
        const char* map = std::getenv("KRVRB_TEKENING_MAP");
        return std::string(map ? map : ::testing::TempDir().c_str()) + "/" + naam;
    }
    STR_UITVOER_INSTELLINGEN uitv_{};
    STR_ALGEMENE_INSTELLINGEN alg_{};
    STR_DXF_INFO dxf_{};
    VrbZoomData* z_ = nullptr;
};

// An end plate of an IPE400 on a HE300A column (angle 270: the column upright): the DXF holds the
// element classes' layers, one bolt block per bolt of the view along the beam (3 rows of 2), the
// tick blocks of the chains, the title block and the legend of the end plate; it reaches from the
// title block below the main view to the view cells above it.
TEST_F(VrbTekeningTest, EndPlateToDxfReadsBack) {
    STR_VERBINDING* vrb = Kopplaat();
    ASSERT_NE(vrb, nullptr);
    vrb->inv.alg.Hoek = 270;
    CKrgPagina p;
    ASSERT_EQ(Dxf(p, vrb), 1);
    const std::string pad = Uit("kopplaat.dxf");
    ASSERT_EQ(krg_SchrijfDxf(&p, -1, pad.c_str()), 1);
    const DxfInhoud d = Lees(pad);
    for (const char* laag : {"PROF35", "PROF25", "BOUT25", "MAAT", "TXT35", "PROFHID"}) EXPECT_EQ(d.lagen.count(laag), 1u) << laag;
    EXPECT_EQ(d.blokken.count("BOUTGAT"), 1u);
    EXPECT_EQ(d.inserts.count("BOUTGAT") ? d.inserts.at("BOUTGAT") : 0, 6);
    EXPECT_GT(d.inserts.count("MTPUNT") ? d.inserts.at("MTPUNT") : 0, 4);
    EXPECT_TRUE(Bevat(d.teksten, "Verbinding: K1"));
    EXPECT_TRUE(Bevat(d.teksten, "Project: Hal Noord"));
    // The end plate 220 wide, 520 long, 20 thick, with its welds.
    EXPECT_TRUE(Bevat(d.teksten, "220x520-20"));
    // Welds in the drawing's form: both sides ("d"), each in its own field.
    EXPECT_TRUE(Bevat(d.teksten, "aw=5d"));
    EXPECT_TRUE(Bevat(d.teksten, "af=8d"));
    // The bolt-row chain: 90, 260, 120 and the plate's rest 50.
    for (const char* v : {"90", "260", "120", "50"}) EXPECT_TRUE(Bevat(d.teksten, v)) << v;
    // 1:1 in mm: the views are cut at their windows, but the main view alone is wider than the
    // column depth (290) and taller than the plate (520).
    EXPECT_GT(d.xmax - d.xmin, 290.0);
    EXPECT_GT(d.ymax - d.ymin, 520.0);
    EXPECT_EQ(krg_AantalGeweigerdeFormaten(), 0);
    // The same figure as a picture, to look at.
    EXPECT_EQ(krg_SchrijfFiguurPng(&p, 0, Uit("kopplaat_dxf.png").c_str(), 20.0f), 1);
}

// The end plate's DXF as a drafter reads it: the layers by kind of the drawing's classes (not all
// colour 250 at 1.00 mm): members PROF35 colour 7 at 0.35 mm, the system lines PROFHID colour 1 at
// 0.18 mm in line type CENTER, plates PROF25 colour 4 and bolts BOUT25 colour 3 at 0.25 mm,
// dimensions MAAT colour 6 at 0.18 mm; the hidden edges of the members take HIDDEN of their own, at
// the plot scale 10.
struct DxfLagen : DL_CreationAdapter {
    std::map<std::string, DL_Attributes> lagen;
    std::set<std::string> typen;
    std::map<std::string, int> typeVanLijn;  // entity line type -> count
    double schaal = 0.0;
    void addLayer(const DL_LayerData& d) override { lagen[d.name] = getAttributes(); }
    void addLinetype(const DL_LinetypeData& d) override { typen.insert(d.name); }
    void addLine(const DL_LineData&) override {
        ++typeVanLijn[getAttributes().getLinetype()];
        if (getAttributes().getLinetype() == "HIDDEN") schaal = getAttributes().getLinetypeScale();
    }
};

TEST_F(VrbTekeningTest, EndPlateDxfLayersByKind) {
    STR_VERBINDING* vrb = Kopplaat();
    ASSERT_NE(vrb, nullptr);
    vrb->inv.alg.Hoek = 270;
    CKrgPagina p;
    ASSERT_EQ(Dxf(p, vrb), 1);
    const std::string pad = Uit("kopplaat_lagen.dxf");
    ASSERT_EQ(krg_SchrijfDxf(&p, -1, pad.c_str()), 1);
    DxfLagen d;
    DL_Dxf lezer;
    ASSERT_TRUE(lezer.in(pad, &d));
    struct Soort {
        const char* laag;
        int kleur, gewicht;
        const char* type;
    };
    for (const Soort& s : {Soort{"PROF35", 7, 35, "CONTINUOUS"}, Soort{"PROFHID", 1, 18, "CENTER"},
                           Soort{"PROF25", 4, 25, "CONTINUOUS"}, Soort{"BOUT25", 3, 25, "CONTINUOUS"},
                           Soort{"MAAT", 6, 18, "CONTINUOUS"}}) {
        ASSERT_EQ(d.lagen.count(s.laag), 1u) << s.laag;
        const DL_Attributes& a = d.lagen.at(s.laag);
        EXPECT_EQ(a.getColor(), s.kleur) << s.laag;
        EXPECT_EQ(a.getWidth(), s.gewicht) << s.laag;
        EXPECT_EQ(a.getLinetype(), s.type) << s.laag;
    }
    for (const auto& [naam, a] : d.lagen) {
        EXPECT_NE(a.getColor(), 250) << naam;
        EXPECT_NE(a.getWidth(), 100) << naam;
    }
    EXPECT_TRUE(d.typen.count("CENTER"));
    EXPECT_TRUE(d.typen.count("HIDDEN"));
    EXPECT_GT(d.typeVanLijn["HIDDEN"], 0);
    EXPECT_DOUBLE_EQ(d.schaal, 10.0);  // the drawing's plot scale 1 : 10
    // The lines in the layers' own pens take them by layer.
    EXPECT_GT(d.typeVanLijn["BYLAYER"], d.typeVanLijn["HIDDEN"]);
}

TEST_F(VrbTekeningTest, EndPlateOnPaperWithLegend) {
    STR_VERBINDING* vrb = Kopplaat();
    ASSERT_NE(vrb, nullptr);
    vrb->inv.alg.Hoek = 270;
    CKrgPagina p;
    ASSERT_EQ(Papier(p, vrb), 1);
    ASSERT_EQ(krg_SchrijfPng(&p, 1, Uit("kopplaat.png").c_str(), 100.0f), 1);
    bool legenda = false;
    for (const KrgPaginaActie& a : p.acties)
        if (a.soort == KrgPaginaActie::Regel && a.tekst.find("220x520-20") != std::string::npos) legenda = true;
    EXPECT_TRUE(legenda);
    // The end plate and the bolts.
    EXPECT_EQ(Vrb_GetLegenda()->aantal, 2);
    EXPECT_EQ(krg_AantalGeweigerdeFormaten(), 0);
}

// On screen with hidden-line removal off: a fill pass, then the main pass; regions only from the
// main pass: the column, the beam, the end plate (twice: main view and the view along the beam) and
// six bolts.
TEST_F(VrbTekeningTest, ScreenRegistersPartsOnce) {
    STR_VERBINDING* vrb = Kopplaat();
    ASSERT_NE(vrb, nullptr);
    vrb->inv.alg.Hoek = 270;
    CKrgPagina p;
    p.scherm = 1;
    p.soort = 0;
    krg_Init_Page(&p);
    VrbTekenPass pass{};
    pass.w[2].i = 1;
    pass.w[3].i = 1;
    ASSERT_EQ(KRVRB_TekenVerbindingWnd(&p, TextLib(), 0, 0, 0, &uitv_, &dxf_, &alg_, vrb, 0, 0, 160, 120, 2, 0, 0, 0, 0,
                                       1.0f, &z_, &pass, nullptr, 0, 0),
              1);
    std::map<int32_t, int> soorten;
    for (int32_t i = 0; i < KRVRB_GetAantalRegions(); ++i) {
        int32_t rec[7] = {};
        KRVRB_GetRegionData(i, rec);
        ++soorten[rec[0]];
    }
    EXPECT_GE(soorten[20], 6);  // bolts: the six of the view along the beam, and those of the other views
    EXPECT_GE(soorten[18], 1);  // end plate
    EXPECT_GE(soorten[2], 1);   // beam
    EXPECT_EQ(krg_SchrijfPng(&p, 1, Uit("kopplaat_scherm.png").c_str(), 100.0f), 1);
    // No legend letters on screen, but with the texts pass the legend still fills: plate and bolts.
    EXPECT_EQ(Vrb_GetLegenda()->aantal, 2);
}

// A base plate (type 1): a HE200A column on a 300 x 300 plate, grout 30 and a 1000 x 1000 x 600
// footing: the footing layer BETKAD carries grout and footing in the main view, the plan and the
// side view.
TEST_F(VrbTekeningTest, BasePlateDxfHasTheFooting) {
    STR_VERBINDING* vrb = Kopplaat();
    ASSERT_NE(vrb, nullptr);
    STR_VERBINDING_INVOER& inv = vrb->inv;
    inv.alg.VerbType = 1;
    inv.alg.Hoek = 0;
    inv.pa[0].Keuze = 0;
    inv.pa[1].L = 1000;
    inv.prg.VoegDikte = 30, inv.prg.VoegLengte = 400, inv.prg.VoegBreedte = 400, inv.prg.VoegHelling = 45;
    inv.prg.PoerDikte = 600, inv.prg.PoerLengte = 1000, inv.prg.PoerBreedte = 1000, inv.prg.PoerHelling = 90;
    std::strcpy(inv.prg.VoegKwaliteit, "C35/45");
    std::strcpy(inv.prg.BetonKwaliteit, "C20/25");
    inv.plt[0].h = 300, inv.plt[0].b = 300, inv.plt[0].t = 25, inv.plt[0].Exc = 0;
    inv.btp[0][0].NRij = 2;
    inv.btp[0][0].v[0] = 50, inv.btp[0][0].v[1] = 250;
    CKrgPagina p;
    ASSERT_EQ(Dxf(p, vrb), 1);
    const std::string pad = Uit("voetplaat.dxf");
    ASSERT_EQ(krg_SchrijfDxf(&p, -1, pad.c_str()), 1);
    const DxfInhoud d = Lees(pad);
    EXPECT_EQ(d.lagen.count("BETKAD"), 1u);
    // Grout and footing in three views: six outlines.
    EXPECT_GE(d.perLaag.count("BETKAD") ? d.perLaag.at("BETKAD") : 0, 6);
    EXPECT_TRUE(Bevat(d.teksten, "1000x1000x600"));
    EXPECT_EQ(krg_SchrijfFiguurPng(&p, 0, Uit("voetplaat.png").c_str(), 20.0f), 1);
}

// A bracing gusset (type 21) with an L 70x7 brace on three bolts.
TEST_F(VrbTekeningTest, BracingGussetDxf) {
    STR_VERBINDING* vrb = Kopplaat();
    ASSERT_NE(vrb, nullptr);
    STR_VERBINDING_INVOER& inv = vrb->inv;
    inv.alg.VerbType = 21;
    inv.alg.Hoek = 0;
    inv.pa[1].Hoek = 45;
    inv.pa[1].L = 2000;
    std::strcpy(inv.pa[1].Profiel, "L70x7");
    std::strcpy(inv.pg[1].naam, "L70x7");
    inv.pg[1].type = 10, inv.pg[1].h = 70, inv.pg[1].b = 70, inv.pg[1].tf = 7, inv.pg[1].e[0] = 19.7f;
    inv.pg[1].geladen = 1;
    inv.pg[0].h = 10;
    inv.btp[0][0].NRij = 3;
    inv.btp[0][0].v[0] = 35, inv.btp[0][0].v[1] = 95, inv.btp[0][0].v[2] = 155, inv.btp[0][0].v[3] = 190;
    inv.btp[0][0].HohBuiten = 30;
    CKrgPagina p;
    ASSERT_EQ(Dxf(p, vrb), 1);
    const std::string pad = Uit("verband.dxf");
    ASSERT_EQ(krg_SchrijfDxf(&p, -1, pad.c_str()), 1);
    const DxfInhoud d = Lees(pad);
    EXPECT_EQ(d.inserts.count("BOUTGAT") ? d.inserts.at("BOUTGAT") : 0, 3);
    EXPECT_TRUE(Bevat(d.teksten, "L70x7"));
    EXPECT_EQ(krg_SchrijfFiguurPng(&p, 0, Uit("verband.png").c_str(), 20.0f), 1);
}

// The bracing of the test above, for the tests below: an L 70x7 brace of 2000 mm at 45 degrees on
// three M20 8.8 bolts in one line, on a 10 mm gusset.
void Verband(STR_VERBINDING_INVOER& inv) {
    inv.alg.VerbType = 21;
    inv.alg.Hoek = 0;
    inv.pa[1].Hoek = 45;
    inv.pa[1].L = 2000;
    std::strcpy(inv.pa[1].Profiel, "L70x7");
    std::strcpy(inv.pg[1].naam, "L70x7");
    std::strcpy(inv.pg[0].naam, "STRIP200*10");
    inv.pg[1].type = 10, inv.pg[1].h = 70, inv.pg[1].b = 70, inv.pg[1].tf = 7, inv.pg[1].e[0] = 19.7f;
    inv.pg[1].geladen = 1;
    inv.pg[0].h = 10;
    inv.btp[0][0].NRij = 3, inv.btp[0][0].NBtRij = 1, inv.btp[0][0].BoutKwal = 8.8f;
    inv.btp[0][0].v[0] = 35, inv.btp[0][0].v[1] = 95, inv.btp[0][0].v[2] = 155, inv.btp[0][0].v[3] = 190;
    inv.btp[0][0].HohBuiten = 30;
}

std::vector<std::string> Teksten(const CKrgPagina& p) {
    std::vector<std::string> t;
    for (const KrgBlad& b : p.Bladen())
        for (const KrgItem& it : b.items)
            if (it.soort == KrgItem::Tekst) t.push_back(it.tekst);
    return t;
}

std::vector<std::string> Regels(const CKrgPagina& p) {
    std::vector<std::string> r;
    for (const KrgPaginaActie& a : p.acties)
        if (a.soort == KrgPaginaActie::Regel) r.push_back(a.tekst);
    return r;
}

// On paper the bracing lists its parts: the gusset, the brace with its length and its three bolts
// (3 rows of 1). The list's columns are as wide as their texts: the headings stand whole.
TEST_F(VrbTekeningTest, BracingListsItsParts) {
    STR_VERBINDING* vrb = Kopplaat();
    ASSERT_NE(vrb, nullptr);
    Verband(vrb->inv);
    CKrgPagina p;
    ASSERT_EQ(Papier(p, vrb), 1);
    const VrbLegenda* l = Vrb_GetLegenda();
    ASSERT_EQ(l->aantal, 3);
    EXPECT_EQ(l->regel[0].soort, 25);
    EXPECT_STREQ(l->regel[0].naam, "STRIP200*10");
    EXPECT_EQ(l->regel[1].soort, 24);
    EXPECT_STREQ(l->regel[1].naam, "L70x7");
    EXPECT_STREQ(l->regel[1].omschrijving, "l=2000");
    EXPECT_EQ(l->regel[2].soort, 20);
    EXPECT_STREQ(l->regel[2].naam, "M20 8.8");
    EXPECT_EQ(l->regel[2].aantal, 3);
    const std::vector<std::string> r = Regels(p);
    EXPECT_TRUE(Bevat(r, "c\tBouten\tM20 8.8\t3\t"));
    EXPECT_TRUE(Bevat(r, " \tOnderdeel\tAfmetingen\tAantal\tOmschrijving"));
    EXPECT_EQ(krg_SchrijfPng(&p, 1, Uit("verband_papier.png").c_str(), 100.0f), 1);
}

// On screen with the dimensions on: the brace thickness (the angle's leg, 7 mm; more than one bolt
// row) and the gusset thickness (10 mm) with their leaders, and the brace's length 2000 over its
// drawn part.
TEST_F(VrbTekeningTest, BracingThicknessLabelsOnScreen) {
    STR_VERBINDING* vrb = Kopplaat();
    ASSERT_NE(vrb, nullptr);
    Verband(vrb->inv);
    CKrgPagina p;
    p.scherm = 1;
    p.soort = 0;
    krg_Init_Page(&p);
    VrbTekenPass pass{};
    pass.w[2].i = 1;
    pass.w[3].i = 1;
    ASSERT_EQ(KRVRB_TekenVerbindingWnd(&p, TextLib(), 0, 0, 0, &uitv_, &dxf_, &alg_, vrb, 0, 0, 160, 120, 2, 0, 0, 0, 0,
                                       1.0f, &z_, &pass, nullptr, 0, 0),
              1);
    const std::vector<std::string> t = Teksten(p);
    EXPECT_TRUE(Bevat(t, "t=7"));
    EXPECT_TRUE(Bevat(t, "t=10"));
    EXPECT_TRUE(Bevat(t, "2000"));
    EXPECT_EQ(krg_SchrijfPng(&p, 1, Uit("verband_scherm.png").c_str(), 100.0f), 1);
}

// A base plate with four anchors with anchor plates, Lb1 400, M20 nut 19, plate 25, grout 30: the
// legend's total length 19 + 400 + 25 + 30 = 474 mm (the calculation stores none for this anchor);
// the grout's label names it. With the grout selected on screen, its slope (45) and
// the footing's (90) are drawn as arcs with their values.
TEST_F(VrbTekeningTest, BasePlateAnchorsAndFootingLabels) {
    STR_VERBINDING* vrb = Kopplaat();
    ASSERT_NE(vrb, nullptr);
    STR_VERBINDING_INVOER& inv = vrb->inv;
    inv.alg.VerbType = 1;
    inv.alg.Hoek = 0;
    inv.pa[0].Keuze = 0;
    inv.pa[1].L = 1000;
    inv.prg.VoegDikte = 30, inv.prg.VoegLengte = 400, inv.prg.VoegBreedte = 400, inv.prg.VoegHelling = 45;
    inv.prg.PoerDikte = 600, inv.prg.PoerLengte = 1000, inv.prg.PoerBreedte = 1000, inv.prg.PoerHelling = 90;
    inv.plt[0].h = 300, inv.plt[0].b = 300, inv.plt[0].t = 25, inv.plt[0].Exc = 0;
    inv.btp[0][0].NRij = 2, inv.btp[0][0].NBtRij = 2;
    inv.btp[0][0].v[0] = 50, inv.btp[0][0].v[1] = 250;
    inv.btp[0][0].TypeAnker = 4, inv.btp[0][0].Lengte = 400, inv.btp[0][0].Lbtot = 0;
    inv.btp[0][0].dh = 60, inv.btp[0][0].th = 10;
    inv.btg[0][0].TMoer = 19;
    {
        CKrgPagina p;
        ASSERT_EQ(Papier(p, vrb), 1);
        EXPECT_TRUE(Bevat(Regels(p), "Lb1=400 Lb,tot=474"));
        const std::vector<std::string> t = Teksten(p);
        EXPECT_TRUE(Bevat(t, "Voeg 400x400x30"));
        EXPECT_TRUE(Bevat(t, "1000x1000x600"));
        EXPECT_EQ(krg_SchrijfPng(&p, 1, Uit("voetplaat_papier.png").c_str(), 100.0f), 1);
    }
    std::memset(Vrb_GetLegenda(), 0, sizeof(VrbLegenda));
    CKrgPagina p;
    p.scherm = 1;
    p.soort = 0;
    krg_Init_Page(&p);
    VrbTekenPass pass{};
    pass.w[3].i = 1;
    pass.w[4].i = 19;  // the grout of side 2 selected
    pass.w[7].i = 2;
    ASSERT_EQ(KRVRB_TekenVerbindingWnd(&p, TextLib(), 0, 0, 0, &uitv_, &dxf_, &alg_, vrb, 0, 0, 160, 120, 2, 0, 0, 0, 0,
                                       1.0f, &z_, &pass, nullptr, 0, 0),
              1);
    int bogen = 0;
    std::vector<std::string> t;
    for (const KrgBlad& b : p.Bladen())
        for (const KrgItem& it : b.items) {
            if (it.soort == KrgItem::Boog && std::fabs(std::fabs(it.a1 - it.a0) - 45.0f) < 0.01f) ++bogen;
            if (it.soort == KrgItem::Tekst) t.push_back(it.tekst);
        }
    EXPECT_GE(bogen, 1);  // the grout's 45 degrees
    EXPECT_TRUE(std::find(t.begin(), t.end(), "45") != t.end());
    EXPECT_TRUE(std::find(t.begin(), t.end(), "90") != t.end());
}

// The drawings the connection job wrote of the shipped examples (in the folder that the host
// tests pass in KRVRB_HOST_DXF_MAP) read back with dxflib: every one has the outline layer and
// entities on it; the end plates show one bolt block per bolt of the view along the beam: 3 rows
// of 2 on the extended plate, 2 rows of 2 on the flush one.
TEST_F(VrbTekeningTest, HostDrawingsReadBack) {
    const char* map = std::getenv("KRVRB_HOST_DXF_MAP");
    if (!map) GTEST_SKIP() << "run from the host tests, after the connection job";
    int bestanden = 0;
    for (const auto& f : std::filesystem::directory_iterator(map)) {
        if (f.path().extension() != ".dxf") continue;
        ++bestanden;
        const DxfInhoud d = Lees(f.path().string());
        EXPECT_EQ(d.lagen.count("PROF35"), 1u) << f.path();
        EXPECT_GT(d.perLaag.count("PROF35") ? d.perLaag.at("PROF35") : 0, 4) << f.path();
        EXPECT_FALSE(d.teksten.empty()) << f.path();
        const std::string naam = f.path().stem().string();
        const int bouten = d.inserts.count("BOUTGAT") ? d.inserts.at("BOUTGAT") : 0;
        if (naam == "kopplaat") {
            EXPECT_EQ(bouten, 6);
        } else if (naam == "kopplaat_vlak") {
            EXPECT_EQ(bouten, 4);
        }
    }
    EXPECT_GE(bestanden, 16);
}

}  // namespace
}  // namespace vrbtest
