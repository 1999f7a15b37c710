// The member views of the connection drawing: the support records (dimension record, axes guard),
// the force number format, the bolt-label table, the toe distance of a brace, a whole end-plate
// joint with a haunch and stiffeners drawn on paper with its labels, and the tube joints' gap,
// overlap, eccentricity and angles on paper and in DXF.
#include <dl_creationadapter.h>
#include <dl_dxf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "plat_krgrf.h"
#include "vrb_eind.h"
#include "vrbinstellingen.h"
#include "vrbtek.h"
#include "vrballoc.h"
#include "vrbfile_profielgegevens.h"
#include "vrbfile_vrb_file.h"
#include "vrbmain.h"
#include "vrbtek_hulp.h"
#include "vrbutil.h"

namespace vrbtest {
namespace {

TEST(VrbTekenHulp, MaatColourAndOmission) {
    VrbTekenPass P{};
    P.w[5].i = 29;
    CVrbMaat m;
    m.ZetHulpLijnen(3, 10);
    m.Zet(120.4f, "t=%.0f", &P, 29);
    EXPECT_STREQ(m.m_Tekst, "t=120.4");  // a whole-number format shows the value as given
    EXPECT_EQ(m.m_Kleur, 62);
    EXPECT_EQ(m.m_HulpLijnen, 0);  // Zet clears the flags set before it
    m.Zet(5, "%.0f", &P, 31);
    EXPECT_EQ(m.m_Kleur, 89);
    // The omit flag drops a value below 0.1 from its chain; ZetMetKleur on a new record keeps it.
    m.Zet(0.05f, "%.0f", &P, 31);
    EXPECT_TRUE(m.IsWeggelaten());
    CVrbMaat n;
    n.ZetMetKleur(0.05f, "%.0f", 91);
    EXPECT_FALSE(n.IsWeggelaten());
    EXPECT_EQ(n.m_Kleur, 91);
}

TEST(VrbTekenHulp, AxesGuardRestoresExactly) {
    CKrgPagina p;
    krg_StartRapport(&p, "As");
    krg_FigStart(&p, 100.0f);
    krg_Init_Fig(&p, p.margeLinks, p.figY, 100, 100, 0, 0, 0, 100, 100, 1, 1);
    krg_TextOut(&p, 0, 0, 0, 0, "a", -1);
    {
        CVrbAssVerplaatsing g(&p, 10, 20, 30);
        krg_TextOut(&p, 0, 0, 0, 0, "b", -1);
        g.Herstel();
        g.Herstel();  // a second restore moves nothing
    }
    krg_TextOut(&p, 0, 0, 0, 0, "c", -1);
    // Texts carry the axes' angle: 0, 30 while moved, and 0 again after both restores.
    std::vector<float> hoek;
    for (const KrgBlad& b : p.Bladen())
        for (const KrgItem& it : b.items)
            if (it.soort == KrgItem::Tekst && (it.tekst == "a" || it.tekst == "b" || it.tekst == "c"))
                hoek.push_back(it.hoek);
    ASSERT_EQ(hoek.size(), 3u);
    EXPECT_NEAR(hoek[0], 0.0f, 1e-6f);
    EXPECT_NEAR(hoek[1], 30.0f, 1e-6f);
    EXPECT_NEAR(hoek[2], 0.0f, 1e-6f);
    if (p.inFiguur) krg_FigEnd(&p);
}

// A chain text in axes turned half round is itself turned back, so that it reads upright, and keeps
// its box: the left-aligned text becomes right-aligned about the same point.
TEST(VrbTekenHulp, TextsOfTurnedAxesReadUpright) {
    CKrgPagina p;
    krg_StartRapport(&p, "As");
    krg_FigStart(&p, 100.0f);
    krg_Init_Fig(&p, p.margeLinks, p.figY, 100, 100, 0, 0, 0, 100, 100, 1, 1);
    {
        CVrbAssVerplaatsing g(&p, 50, 50, 180);
        Vrb_LeesbareTekst(&p, 180, 0, 0, 0, "om");
        Vrb_LeesbareTekst(&p, 180, 0, 0, 1, "midden");
    }
    Vrb_LeesbareTekst(&p, 45, 0, 0, 0, "recht");
    std::vector<float> hoek;
    for (const KrgBlad& b : p.Bladen())
        for (const KrgItem& it : b.items)
            if (it.soort == KrgItem::Tekst && (it.tekst == "om" || it.tekst == "midden" || it.tekst == "recht"))
                hoek.push_back(std::fmod(it.hoek + 720.0f, 360.0f));
    ASSERT_EQ(hoek.size(), 3u);
    EXPECT_NEAR(hoek[0], 0.0f, 1e-4f);
    EXPECT_NEAR(hoek[1], 0.0f, 1e-4f);
    EXPECT_NEAR(hoek[2], 0.0f, 1e-4f);
    if (p.inFiguur) krg_FigEnd(&p);
}

TEST(VrbTekenHulp, ForceFormatByMagnitude) {
    struct Geval {
        double w;
        const char* formaat;
    };
    // |value| below 99.5 one decimal, below 1e7 none, else in exponent form.
    const Geval gevallen[] = {{99.4, "N%5.1lf"}, {-99.4, "N%5.1lf"}, {99.5, "N%5.0lf"}, {9999999.0, "N%5.0lf"},
                              {1e7, "N%8.3lE"}};
    for (const Geval& g : gevallen) {
        char b[32];
        Vrb_KrachtFormaat(g.w, "N", b, sizeof b);
        EXPECT_STREQ(b, g.formaat) << g.w;
    }
}

TEST(VrbTekenHulp, BoltLabelsAtoSThenQuestionMark) {
    std::memset(Vrb_GetLegenda(), 0, sizeof(VrbLegenda));
    char l[4];
    Vrb_BoutLabel("M20 8.8", "", 4, 20, 2, l, 6);
    EXPECT_STREQ(l, "a");
    // The same designation and kind shares the letter and adds its bolts.
    Vrb_BoutLabel("M20 8.8", "", 4, 20, 2, l, 4);
    EXPECT_STREQ(l, "a");
    EXPECT_EQ(Vrb_GetLegenda()->regel[0].aantal, 10);
    for (int i = 1; i < 19; ++i) {
        const std::string naam = "M" + std::to_string(10 + i);
        Vrb_BoutLabel(naam.c_str(), "", 4, 20, 2, l, 1);
    }
    EXPECT_STREQ(l, "s");
    Vrb_BoutLabel("M99", "", 4, 20, 2, l, 1);
    EXPECT_STREQ(l, "?");
    EXPECT_EQ(Vrb_GetLegenda()->aantal, 19);
    std::memset(Vrb_GetLegenda(), 0, sizeof(VrbLegenda));
}

class VrbAanzichtTest : public EindTest {
protected:
    void SetUp() override {
        EindTest::SetUp();
        Vrb_InitUitvoerInstellingen(&uitv_);
        uitv_.Geometrie = uitv_.Stramienlijnen = uitv_.Maatvoering = uitv_.Teksten = 1;
        uitv_.DefaultPenDikte = 0.25f;
        alg_.BoutTekenMode = 2;
        KRVRB_IO_DxfInstel(0, "", &dxf_);
    }
    void TearDown() override {
        std::free(z_);
        EindTest::TearDown();
    }
    int32_t Papier(CKrgPagina& p, STR_VERBINDING* vrb) {
        krg_StartRapport(&p, "Verbinding");
        krg_FigStart(&p, 170.0f);
        const int32_t r = KRVRB_TekenVerbinding(&p, TextLib(), 0, 0, 0, &uitv_, &dxf_, &alg_, vrb, p.margeLinks, p.figY,
                                                p.bruikbareBreedte, 170.0f, 3.4f, 0, 0, 0, 0, 1.0f, &z_, nullptr, 0, 1);
        if (p.inFiguur) krg_FigEnd(&p);
        return r;
    }
    static bool Heeft(const VrbLegenda* l, const char* deel) {
        for (int i = 0; i < l->aantal; ++i)
            if (std::string(l->regel[i].omschrijving, strnlen(l->regel[i].omschrijving, 43)).find(deel) != std::string::npos ||
                std::string(l->regel[i].naam, strnlen(l->regel[i].naam, 30)).find(deel) != std::string::npos)
                return true;
        return false;
    }
    STR_UITVOER_INSTELLINGEN uitv_{};
    STR_ALGEMENE_INSTELLINGEN alg_{};
    STR_DXF_INFO dxf_{};
    VrbZoomData* z_ = nullptr;
};

// Toe distance of a 45-degree brace 88.9 wide on a chord 168.3 deep without eccentricity:
// 84.15 / tan 45 - 44.45 / sin 45 = 84.15 - 62.86 = 21.29 mm; at 135 degrees the same.
TEST_F(VrbAanzichtTest, ToeDistanceOfABrace) {
    STR_VERBINDING* vrb = Knoop(1, 1);
    ASSERT_NE(vrb, nullptr);
    vrb->inv.alg.VerbType = 13;
    vrb->inv.pg[0].h = vrb->inv.pg[0].b = 168.3f;
    vrb->inv.pg[0].type = 11;
    vrb->inv.pg[1].h = vrb->inv.pg[1].b = 88.9f;
    vrb->inv.pg[1].type = 11;
    vrb->inv.pa[1].Exc = 0;
    for (float hoek : {45.0f, 135.0f}) {
        vrb->inv.pa[1].Hoek = hoek;
        EXPECT_NEAR(Vrb_BepTeenAfstand(vrb, 1), 21.29f, 0.01f) << hoek;
    }
}

// An extended end plate with a bottom haunch (kind 2, flange 180 x 14 over 900), column stiffeners
// and a beam stiffener, on paper: the label table holds the end plate "220x800-20", the haunch
// flange with its three welds, the web, the beam stiffener and the bolts "M20 8.8".
TEST_F(VrbAanzichtTest, HaunchedEndPlateOnPaperLabelsItsParts) {
    STR_VERBINDING* vrb = Knoop(1, 1);
    ASSERT_NE(vrb, nullptr);
    STR_VERBINDING_INVOER& inv = vrb->inv;
    inv.alg.Hoek = 270;
    inv.alg.VerbType = 4;
    inv.pa[3] = inv.pa[0];
    inv.pa[3].L = 1000;
    std::strcpy(inv.pg[0].naam, "HE300A");
    std::strcpy(inv.pg[1].naam, "IPE400");
    inv.plt[0].h = 800, inv.plt[0].b = 220, inv.plt[0].t = 20, inv.plt[0].Exc = -100;
    inv.btp[0][0].NRij = 4;
    inv.btp[0][0].NBtRij = 2;
    inv.btp[0][0].BoutKwal = 8.8f;
    const float v[4] = {90, 250, 630, 710};
    for (int i = 0; i < 4; ++i) inv.btp[0][0].v[i] = v[i];
    inv.btg[0][0].DBNom = 20, inv.btg[0][0].DKopOm = 34.6f, inv.btg[0][0].TKop = 13, inv.btg[0][0].TMoer = 16;
    inv.btg[0][0].DMoerOm = 34.6f;
    STR_KONSOLE& k = inv.kon[1][0];
    k.Keuze = 2, k.h = 300, k.tw = 10, k.l = 900, k.b = 180, k.tf = 14;
    k.las_we = k.las_wf = k.las_fw = {5, 1, 1};
    k.las_fe = k.las_ff = {7, 1, 1};
    for (int i = 0; i < 2; ++i) {
        inv.sch[i].Keuze = 1, inv.sch[i].b = 140, inv.sch[i].t = 12, inv.sch[i].l = 262;
        inv.sch[i].las_f = inv.sch[i].las_w = {5, 1, 1};
    }
    inv.sch[0].Exc = -200, inv.sch[1].Exc = 165;
    inv.lsch[0].Keuze = 1, inv.lsch[0].b = 80, inv.lsch[0].t = 10, inv.lsch[0].l = 373, inv.lsch[0].Exc = 900;
    inv.lsch[0].las_f = inv.lsch[0].las_w = {4, 1, 1};
    CKrgPagina p;
    ASSERT_EQ(Papier(p, vrb), 1);
    const VrbLegenda* l = Vrb_GetLegenda();
    EXPECT_TRUE(Heeft(l, "220x800-20"));
    // Each weld of the haunch in its own field of the description.
    for (const char* las : {"afe=7", "aff=7", "afw=5", "awe=5", "awf=5"}) EXPECT_TRUE(Heeft(l, las)) << las;
    // The column stiffeners are labelled only when chosen.
    EXPECT_FALSE(Heeft(l, "140x262-12"));
    EXPECT_TRUE(Heeft(l, "80x373-10"));
    EXPECT_TRUE(Heeft(l, "M20 8.8"));
    EXPECT_EQ(krg_AantalGeweigerdeFormaten(), 0);
    const char* map = std::getenv("KRVRB_TEKENING_MAP");
    if (map) krg_SchrijfPng(&p, 1, (std::string(map) + "/console.png").c_str(), 150.0f);
}

// A bolt from the side in contours, head top at 0: head 10, clamped length L 40 with a nut of 10, so
// a clamped part of 20. Kind 1 ends under its nut at -40; kind 6 runs its shank on by 0.85 of the
// clamped part, to -10 - 1.85 x 20 = -47; kind 7 (sleeve 18, head 30, k = 22.5, f = 6) ends in the
// square under the spread sleeve: the line from (-16.5, -40) to (-3, -30) at x = -8 lies at
// -40 + 8.5/13.5 x 10 = -33.70, the square of 16 below it reaches -49.70.
TEST_F(VrbAanzichtTest, LengthwiseBoltKindsByTheirDepth) {
    STR_VERBINDING* vrb = Knoop(1, 1);
    ASSERT_NE(vrb, nullptr);
    alg_.BoutTekenMode = 2;
    STR_BOUTEN_PLAAT btp{};
    STR_BOUT_GEGEVENS btg{};
    btg.DBNom = 16, btg.TKop = 10, btg.TMoer = 10, btg.DKopOm = 30, btg.DMoerOm = 30, btg.DGNom = 18;
    float diepte[3] = {};
    const int32_t soorten[3] = {1, 6, 7};
    for (int i = 0; i < 3; ++i) {
        btp.BoutSoort = soorten[i];
        CKrgPagina p;
        krg_StartRapport(&p, "Bout");
        krg_FigStart(&p, 100.0f);
        krg_Init_Fig(&p, p.margeLinks, p.figY, 100, 100, 0, 0, 0, 100, 100, 1, 1);
        VrbTekenPass P{};
        const VrbTekenArgs a{&p, TextLib(), 0, &uitv_, &dxf_, &alg_, vrb, &P, 0};
        STR_LOKASS la{};
        KRVRB_SetLokAss(&la, 50, 80, 0);
        Vrb_TekenBoutLangs(a, &la, 0, 0, 10, 40, 0, 0, 0, 0, &btp, &btg, 1, 0, 1, 0);
        float boven = 1e9f, onder = -1e9f;
        for (const KrgBlad& b : p.Bladen())
            for (const KrgItem& it : b.items) {
                if (it.figuur != 0) continue;
                if (it.soort == KrgItem::Lijn) {
                    boven = std::min({boven, it.y, it.y2}), onder = std::max({onder, it.y, it.y2});
                } else if (it.soort == KrgItem::Polygoon) {
                    for (const std::vector<float>& r : it.ringen)
                        for (size_t k = 1; k < r.size(); k += 2) boven = std::min(boven, r[k]), onder = std::max(onder, r[k]);
                }
            }
        diepte[i] = onder - boven;
        if (p.inFiguur) krg_FigEnd(&p);
    }
    ASSERT_GT(diepte[0], 0.0f);
    EXPECT_NEAR(diepte[1] / diepte[0], 47.0f / 40.0f, 1e-3f);
    EXPECT_NEAR(diepte[2] / diepte[0], 49.70f / 40.0f, 1e-3f);
}

// Straight anchors of a base plate from the side (head 13, nut 16, plate 20, footing 600 under grout
// 30), drawn from the top of the head: grip g0 = 16 + 13 + 20 = 49 and the depth g0 + n + 30 with
// the nut side n = max(L - g0, 100) and L at most 0.95 x (600 + 30) = 598.5. An anchor of 1000 is
// cut there: n = 549.5, depth 628.5; one of 500 is whole: n = 451, depth 530; one of 120 keeps
// n = 100: depth 179.
TEST_F(VrbAanzichtTest, AnchorsCutAt95PercentOfFootingAndGrout) {
    STR_VERBINDING* vrb = Knoop(1, 1);
    ASSERT_NE(vrb, nullptr);
    STR_VERBINDING_INVOER& inv = vrb->inv;
    inv.alg.VerbType = 1;
    inv.alg.Hoek = 0;
    inv.plt[0].h = 400, inv.plt[0].b = 300, inv.plt[0].t = 20, inv.plt[0].Exc = 0;
    inv.prg.PoerDikte = 600, inv.prg.VoegDikte = 30;
    STR_BOUTEN_PLAAT& btp = inv.btp[0][0];
    btp.NRij = 1, btp.NBtRij = 2, btp.v[0] = 200, btp.db = 24, btp.TypeAnker = 0;
    STR_BOUT_GEGEVENS& btg = inv.btg[0][0];
    btg.DBNom = 24, btg.TKop = 13, btg.TMoer = 16, btg.DKopOm = 36, btg.DMoerOm = 36;
    const struct {
        float lengte, diepte;
    } gevallen[] = {{1000, 628.5f}, {500, 530}, {120, 179}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.lengte);
        btp.Lengte = g.lengte;
        CKrgPagina p;
        krg_StartRapport(&p, "Anker");
        krg_FigStart(&p, 100.0f);
        // 1000 model units over 100 mm: 0.1 mm each.
        krg_Init_Fig(&p, p.margeLinks, p.figY, 100, 100, 0, -500, -900, 500, 100, 1, 1);
        VrbTekenPass P{};
        const VrbTekenArgs a{&p, TextLib(), 0, &uitv_, &dxf_, &alg_, vrb, &P, 0};
        STR_LOKASS la{};
        KRVRB_SetLokAss(&la, 0, 0, 0);
        Vrb_TekenKopplaatBoutenInZijaanzicht(a, &la, 1);
        float boven = 1e9f, onder = -1e9f;
        for (const KrgBlad& b : p.Bladen())
            for (const KrgItem& it : b.items) {
                if (it.figuur != 0) continue;
                if (it.soort == KrgItem::Lijn) boven = std::min({boven, it.y, it.y2}), onder = std::max({onder, it.y, it.y2});
                if (it.soort == KrgItem::Polygoon)
                    for (const std::vector<float>& r : it.ringen)
                        for (size_t k = 1; k < r.size(); k += 2) boven = std::min(boven, r[k]), onder = std::max(onder, r[k]);
            }
        EXPECT_NEAR((onder - boven) * 10.0f, g.diepte, 0.05f);
        if (p.inFiguur) krg_FigEnd(&p);
    }
}

// The shipped examples read, completed and calculated as the connection job does, then drawn on
// paper: every view the type has holds lines, and no line leaves the figure area; with
// KRVRB_TEKENING_MAP set the pictures are written there to be looked at.
class VrbVoorbeeldTest : public VrbAanzichtTest {
protected:
    // `aanpassen` changes the input after it is completed and before it is calculated.
    STR_VERBINDING* Lees(const char* naam, void (*aanpassen)(STR_VERBINDING*) = nullptr) {
        if (KRSTL_Malloc_VrbRek(1, &vrb_) != 1 || !vrb_) return nullptr;
        STR_STANDAARD_INSTELLINGEN std{};
        std.e2NormType = 2, std.eVerbType = 2, std.Fyd = 235, std.eKlassKonstr = 1, std.BoutKwaliteit = 8.8f;
        std.AnkerKwaliteit = 4.6f, std.fBetonKwaliteit = 25, std.fVoegKwaliteit = 30, std.EBeton = 10000;
        std.EVoeg = 12000;
        STR_ONTWERPGEGEVENS ontwerp{0.4f, 1.25f, 0.5f, 1.2f};
        const std::string bron = std::string(KR_TEST_FIXTURES) + "/../../resources/";
        // The haunched end plate and the KT joint live with the tests, the others are the shipped examples.
        const std::string eigen = std::string(KR_TEST_FIXTURES) + "/../krstl/" + naam;
        const bool hier = std::string(naam) == "verbinding_kopplaat_console.vrb" || std::string(naam) == "verbinding_koker_kt.vrb";
        const std::string bouten = bron + "data/krvrbbtp.dat", pad = hier ? eigen : bron + "examples/" + naam;
        int32_t alleenLezen = 0, reset = 0;
        float versie = 0;
        if (KRVRB_IO_Verbinding(nullptr, nullptr, 0, 2, pad.c_str(), bouten.c_str(), &std, &ontwerp, &alleenLezen, 0, 0,
                                0, "", vrb_, &versie, &reset) != 0)
            return nullptr;
        if (KRVRB_Load_ProfielGegevens(&std, 1, 4, 10, vrb_) != 1) return nullptr;
        if (KRVRB_AanvullenOntbrekendeGegevens(bouten.c_str(), 0, &std, &ontwerp, vrb_) != 0) return nullptr;
        if (aanpassen) aanpassen(vrb_);
        KRVRB_BerekeningVerbinding(vrb_, nullptr, 0, 0);
        return vrb_;
    }
    void TearDown() override {
        if (vrb_) KRSTL_Free_VrbRek(&vrb_);
        VrbAanzichtTest::TearDown();
    }
    // The connection drawn as DXF (1:1 in mm, the node at the origin), written and read back by the
    // DXF reader.
    template <class Lezer>
    bool Dxf(STR_VERBINDING* vrb, const char* naam, Lezer* uit) {
        CKrgPagina d;
        d.soort = 6;
        d.bladBreedte = d.bladHoogte = 4000.0f;
        if (KRVRB_TekenVerbinding(&d, TextLib(), 0, 0, 0, &uitv_, &dxf_, &alg_, vrb, 0, 0, 4000, 4000, 100, 0, 0, 0, 0,
                                  1.0f, &z_, nullptr, 0, 0) != 1)
            return false;
        const std::string pad = ::testing::TempDir() + naam + ".dxf";
        if (krg_SchrijfDxf(&d, -1, pad.c_str()) != 1) return false;
        DL_Dxf lezer;
        const bool gelezen = lezer.in(pad, uit);
        std::remove(pad.c_str());
        return gelezen;
    }
    STR_VERBINDING* vrb_ = nullptr;
};

TEST_F(VrbVoorbeeldTest, ExamplesDrawInsideTheirFigure) {
    const char* voorbeelden[] = {"verbinding_kopplaat_console.vrb", "verbinding_lipplaat.vrb",
                                 "verbinding_voetplaat.vrb", "verbinding_buis_k.vrb"};
    for (const char* naam : voorbeelden) {
        SCOPED_TRACE(naam);
        STR_VERBINDING* vrb = Lees(naam);
        ASSERT_NE(vrb, nullptr);
        CKrgPagina p;
        ASSERT_EQ(Papier(p, vrb), 1);
        ASSERT_FALSE(p.Figuren().empty());
        const KrgFiguur& f = p.Figuren().front();
        int lijnen = 0, buiten = 0;
        for (const KrgBlad& b : p.Bladen())
            for (const KrgItem& it : b.items) {
                if (it.soort != KrgItem::Lijn || it.figuur != 0) continue;
                ++lijnen;
                for (float x : {it.x, it.x2})
                    if (x < f.x - 0.5f || x > f.x + f.b + 0.5f) ++buiten;
                for (float y : {it.y, it.y2})
                    if (y < f.y - 0.5f || y > f.y + f.h + 0.5f) ++buiten;
            }
        EXPECT_GT(lijnen, 100);
        EXPECT_EQ(buiten, 0);
        EXPECT_EQ(krg_AantalGeweigerdeFormaten(), 0);
        if (const char* map = std::getenv("KRVRB_TEKENING_MAP")) {
            const std::string basis = std::string(map) + "/" + std::string(naam).substr(0, std::strlen(naam) - 4);
            krg_SchrijfPng(&p, 1, (basis + ".png").c_str(), 150.0f);
            krg_SchrijfPdf(&p, (basis + ".pdf").c_str());
        }
        // The same connection 1:1 in mm as DXF.
        CKrgPagina d;
        d.soort = 6;
        d.bladBreedte = d.bladHoogte = 4000.0f;
        ASSERT_EQ(KRVRB_TekenVerbinding(&d, TextLib(), 0, 0, 0, &uitv_, &dxf_, &alg_, vrb, 0, 0, 4000, 4000, 100, 0, 0, 0,
                                        0, 1.0f, &z_, nullptr, 0, 0),
                  1);
        const char* map = std::getenv("KRVRB_TEKENING_MAP");
        const std::string dxf = (map ? std::string(map) + "/" : ::testing::TempDir()) +
                                std::string(naam).substr(0, std::strlen(naam) - 4) + ".dxf";
        EXPECT_EQ(krg_SchrijfDxf(&d, -1, dxf.c_str()), 1);
        EXPECT_EQ(krg_AantalGeweigerdeFormaten(), 0);
        KRSTL_Free_VrbRek(&vrb_);
        vrb_ = nullptr;
    }
}

// Separating-axis test of two boxes of four corners each, touching not counted.
bool KadersSnijden(const float* a, const float* b) {
    for (const float* q : {a, b})
        for (int i = 0; i < 4; ++i) {
            const int j = (i + 1) % 4;
            const float nx = q[2 * i + 1] - q[2 * j + 1], ny = q[2 * j] - q[2 * i];
            if (nx == 0.0f && ny == 0.0f) continue;  // a segment's zero-length edge separates nothing
            float amin = 1e30f, amax = -1e30f, bmin = 1e30f, bmax = -1e30f;
            for (int k = 0; k < 4; ++k) {
                const float pa = a[2 * k] * nx + a[2 * k + 1] * ny, pb = b[2 * k] * nx + b[2 * k + 1] * ny;
                amin = std::min(amin, pa), amax = std::max(amax, pa), bmin = std::min(bmin, pb), bmax = std::max(bmax, pb);
            }
            if (amax <= bmin || bmax <= amin) return false;
        }
    return true;
}

// The gusset drawing's window takes the brace as it is drawn: STRIP80*10 at 45 degrees, its last
// bolt 140 from its end, drawn 750 of its 3000 mm: its far end lies 750 - 140 = 610 mm along the
// brace from the gusset edge, 610 sin 45 = 431.3 mm up and to the right (the bolts alone reached
// 140 mm and 210 mm).
TEST_F(VrbVoorbeeldTest, GussetWindowHoldsTheBrace) {
    STR_VERBINDING* vrb = Lees("verbinding_knoopplaat.vrb");
    ASSERT_NE(vrb, nullptr);
    VrbZoomData* z = nullptr;
    ASSERT_EQ(KRVRB_InitVrbTeken(nullptr, vrb, &z, nullptr, 0), 1);
    const float boven = z->ho[0], rechts = z->br[1];
    std::free(z);
    EXPECT_GE(boven, 431.3f);
    EXPECT_GE(rechts, 431.3f);
}

// No two text boxes of a drawing on paper (by measured width, 0.2 em below the baseline to 0.75 em
// above, 0.3 mm spared at the edges for touching) meet, every text lies inside the figure, and no
// text meets a line, a polygon edge or a circle; the boxes of the texts are returned.
std::vector<std::pair<std::string, std::vector<float>>> LabelsVrij(const CKrgPagina& p) {
    const KrgFiguur& f = p.Figuren().front();
    std::vector<std::pair<std::string, std::vector<float>>> kaders;
    for (const KrgBlad& b : p.Bladen())
        for (const KrgItem& it : b.items) {
            if (it.soort != KrgItem::Tekst || it.figuur != 0 || it.tekst.find_first_not_of(' ') == std::string::npos)
                continue;
            std::vector<float> k(8);
            krg_TekstItemKader(&it, k.data());
            const float cx = (k[0] + k[4]) / 2, cy = (k[1] + k[5]) / 2;
            for (int c = 0; c < 4; ++c) {
                const float dx = k[2 * c] - cx, dy = k[2 * c + 1] - cy, l = std::hypot(dx, dy);
                k[2 * c] = cx + dx * (l - 0.3f) / l, k[2 * c + 1] = cy + dy * (l - 0.3f) / l;
                EXPECT_TRUE(k[2 * c] >= f.x && k[2 * c] <= f.x + f.b && k[2 * c + 1] >= f.y &&
                            k[2 * c + 1] <= f.y + f.h)
                    << "\"" << it.tekst << "\" leaves the figure";
            }
            kaders.emplace_back(it.tekst, k);
        }
    EXPECT_GT(kaders.size(), 2u);
    for (size_t i = 0; i < kaders.size(); ++i)
        for (size_t j = i + 1; j < kaders.size(); ++j)
            EXPECT_FALSE(KadersSnijden(kaders[i].second.data(), kaders[j].second.data()))
                << "\"" << kaders[i].first << "\" meets \"" << kaders[j].first << "\"";
    // Nor does a text meet a line, a polygon edge or a circle of the drawing, drawn before or after
    // it; a solid line ending in a text is the leader that names it (grid lines are dashed).
    auto inKader = [](const std::vector<float>& k, float x, float y) {
        for (int c = 0; c < 4; ++c) {
            const int d = (c + 1) % 4;
            if ((k[2 * d] - k[2 * c]) * (y - k[2 * c + 1]) - (k[2 * d + 1] - k[2 * c + 1]) * (x - k[2 * c]) < -0.5f)
                return false;
        }
        return true;
    };
    std::vector<std::vector<float>> lijnen;  // x1, y1, x2, y2, pen style
    std::vector<std::vector<float>> cirkels;  // bounding squares
    for (const KrgBlad& b : p.Bladen())
        for (const KrgItem& it : b.items) {
            if (it.figuur != 0) continue;
            if (it.soort == KrgItem::Lijn)
                lijnen.push_back({it.x, it.y, it.x2, it.y2, static_cast<float>(it.penStijl)});
            if (it.soort == KrgItem::Polygoon)
                for (const std::vector<float>& r : it.ringen)
                    for (size_t i = 0, n = r.size() / 2; i < n; ++i)
                        lijnen.push_back({r[2 * i], r[2 * i + 1], r[2 * ((i + 1) % n)], r[2 * ((i + 1) % n) + 1],
                                          static_cast<float>(it.penStijl)});
            if (it.soort == KrgItem::Cirkel)
                cirkels.push_back({it.x - it.r, it.y - it.r, it.x + it.r, it.y - it.r, it.x + it.r, it.y + it.r,
                                   it.x - it.r, it.y + it.r});
            // An arc (an angle's mark) as 24 chords; counter-clockwise on paper with y running down.
            if (it.soort == KrgItem::Boog)
                for (int i = 0; i < 24; ++i) {
                    const float a0 = (it.a0 + (it.a1 - it.a0) * i / 24) * 3.14159265f / 180,
                                a1 = (it.a0 + (it.a1 - it.a0) * (i + 1) / 24) * 3.14159265f / 180;
                    lijnen.push_back({it.x + it.r * std::cos(a0), it.y - it.r * std::sin(a0), it.x + it.r * std::cos(a1),
                                      it.y - it.r * std::sin(a1), 1.0f});
                }
        }
    for (const auto& [t, k] : kaders) {
        if (t.size() == 1 && t[0] >= 'A' && t[0] <= 'D') continue;  // a view's letter stands on its axis
        for (const std::vector<float>& l : lijnen) {
            if (l[4] == 0 && (inKader(k, l[0], l[1]) || inKader(k, l[2], l[3]))) continue;
            const float s[8] = {l[0], l[1], l[2], l[3], l[2], l[3], l[0], l[1]};
            EXPECT_FALSE(KadersSnijden(k.data(), s)) << "\"" << t << "\" meets the line (" << l[0] << ", " << l[1]
                                                     << ") - (" << l[2] << ", " << l[3] << ")";
        }
        for (const std::vector<float>& c : cirkels)
            EXPECT_FALSE(KadersSnijden(k.data(), c.data())) << "\"" << t << "\" meets the circle at ("
                                                            << (c[0] + c[2]) / 2 << ", " << (c[1] + c[5]) / 2 << ")";
    }
    return kaders;
}

// The labels of the gusset, web-cleat, base-plate, haunch and CHS K-joint drawings on paper: no two text boxes
// (by measured width, 0.2 em below the baseline to 0.75 em above, 0.3 mm spared at the edges for
// touching) meet, and every text lies inside the figure.
TEST_F(VrbVoorbeeldTest, LabelsKeepClearOfEachOther) {
    for (const char* naam : {"verbinding_knoopplaat.vrb", "verbinding_hoekstaal.vrb", "verbinding_voetplaat.vrb",
                             "verbinding_kopplaat.vrb", "verbinding_kopplaat_console.vrb", "verbinding_buis_k.vrb",
                             "verbinding_stuik.vrb", "verbinding_lipplaat.vrb", "verbinding_eindplaat.vrb",
                             "verbinding_console.vrb", "verbinding_gelast.vrb", "verbinding_kopplaat_vlak.vrb",
                             "verbinding_buis_t.vrb", "verbinding_buis_x.vrb", "verbinding_koker_k.vrb",
                             "verbinding_koker_t.vrb", "verbinding_koker_x.vrb"}) {
        SCOPED_TRACE(naam);
        STR_VERBINDING* vrb = Lees(naam);
        ASSERT_NE(vrb, nullptr);
        CKrgPagina p;
        ASSERT_EQ(Papier(p, vrb), 1);
        ASSERT_FALSE(p.Figuren().empty());
        const KrgFiguur& f = p.Figuren().front();
        const std::vector<std::pair<std::string, std::vector<float>>> kaders = LabelsVrij(p);
        if (std::string(naam) == "verbinding_buis_k.vrb") {
            // The chord's name ends at its stub: it stays left of the chord's end section beside it.
            float links = 1e9f;
            for (const KrgBlad& b : p.Bladen())
                for (const KrgItem& it : b.items)
                    if (it.soort == KrgItem::Cirkel && it.figuur == 0 && it.x > f.x + f.b / 2)
                        links = std::min(links, it.x - it.r);
            bool gevonden = false;
            for (const auto& [t, k] : kaders)
                if (t.find("B168.3") != std::string::npos) {
                    gevonden = true;
                    for (int c = 0; c < 4; ++c) EXPECT_LT(k[2 * c], links);
                }
            EXPECT_TRUE(gevonden);
        }
        KRSTL_Free_VrbRek(&vrb_);
        vrb_ = nullptr;
    }
}

// The texts of figure 0 of a drawing on paper.
std::vector<std::string> FiguurTeksten(const CKrgPagina& p) {
    std::vector<std::string> t;
    for (const KrgBlad& b : p.Bladen())
        for (const KrgItem& it : b.items)
            if (it.soort == KrgItem::Tekst && it.figuur == 0) t.push_back(it.tekst);
    return t;
}

// The texts and the line end points of a DXF file, read back by the DXF reader.
struct DxfMaten : DL_CreationAdapter {
    std::vector<std::string> teksten;
    std::vector<std::vector<float>> lijnen;  // x1, y1, x2, y2
    void addText(const DL_TextData& d) override { teksten.push_back(d.text); }
    void addLine(const DL_LineData& d) override {
        lijnen.push_back({static_cast<float>(d.x1), static_cast<float>(d.y1), static_cast<float>(d.x2),
                          static_cast<float>(d.y2)});
    }
};

// The K joint of square hollow sections (verbinding_koker_k.vrb): chord 150 x 150 (h0 = 150),
// braces 90 x 90 (h1 = h2 = 90) at 135 and 45 degrees to the chord, both with e = +10: the working
// point lies 10 mm below the chord axis, on the side away from the braces.
// Toe of each brace on the chord face from the perpendicular through the working point:
//   (h0/2 + e) / tan 45 - (h1/2) / sin 45 = 85 - 45 x 1.41421 = 85 - 63.640 = 21.360 mm,
// so the gap g = 2 x 21.360 = 42.72 mm, drawn "42.72", its chain from x = -21.36 to +21.36. Checked
// the other way with EN 1993-1-8 5.1.5 (Figure 1.3):
//   e = (h1 / (2 sin t1) + h2 / (2 sin t2) + g) sin t1 sin t2 / sin(t1 + t2) - h0/2
//     = (63.640 + 63.640 + 42.72) x 0.707 x 0.707 / 1 - 75 = 170 x 0.5 - 75 = 10 mm.
TEST_F(VrbVoorbeeldTest, KJointCarriesItsGapEccentricityAndAngles) {
    STR_VERBINDING* vrb = Lees("verbinding_koker_k.vrb");
    ASSERT_NE(vrb, nullptr);
    // The calculation's own gap is the hand value.
    ASSERT_GE(vrb->ba.iAantalSubKnopen, 1);
    EXPECT_EQ(vrb->bw[1].eVerbType, 15);
    EXPECT_NEAR(vrb->bw[1].fGap, 42.72f, 0.01f);
    CKrgPagina p;
    ASSERT_EQ(Papier(p, vrb), 1);
    const std::vector<std::string> t = FiguurTeksten(p);
    // The gap and the eccentricity once for the pair, each brace its angle to the chord as the
    // report has it (counter-clockwise from the chord).
    for (const char* s : {"42.72", "e = 10", "135\xB0", "45\xB0"})
        EXPECT_EQ(std::count(t.begin(), t.end(), std::string(s)), 1) << s;
    int bogen = 0;
    for (const KrgBlad& b : p.Bladen())
        for (const KrgItem& it : b.items) bogen += it.soort == KrgItem::Boog && it.figuur == 0;
    EXPECT_EQ(bogen, 2);
    // The DXF at 1:1 in mm with the node at the origin: the same texts, the gap's extension lines
    // at x = -21.36 and +21.36 from the chord face (y = 75) up, and the level of the working point
    // (y = -10) as a line that ends at the node.
    DxfMaten x;
    ASSERT_TRUE(Dxf(vrb, "koker_k_maten", &x));
    for (const char* s : {"42.72", "e = 10", "135\xB0", "45\xB0"})
        EXPECT_EQ(std::count(x.teksten.begin(), x.teksten.end(), std::string(s)), 1) << s;
    bool links = false, rechts = false, werkpunt = false;
    for (const std::vector<float>& l : x.lijnen) {
        const bool staand = std::fabs(l[0] - l[2]) < 0.01f && std::fabs(std::min(l[1], l[3]) - 75.0f) < 0.01f;
        if (staand && std::fabs(l[0] + 21.36f) < 0.01f) links = true;
        if (staand && std::fabs(l[0] - 21.36f) < 0.01f) rechts = true;
        if (std::fabs(l[1] + 10.0f) < 0.01f && std::fabs(l[3] + 10.0f) < 0.01f &&
            (std::fabs(l[0]) < 0.01f || std::fabs(l[2]) < 0.01f))
            werkpunt = true;
    }
    EXPECT_TRUE(links);
    EXPECT_TRUE(rechts);
    EXPECT_TRUE(werkpunt);
}

// The CHS K joint (verbinding_buis_k.vrb: chord 168.3, braces 88.9 at 135 and 45 degrees) with
// both eccentricities set to -45, the working point 45 mm towards the braces: the toes overlap.
//   toe = (168.3/2 - 45) / tan 45 - (88.9/2) / sin 45 = 39.15 - 62.862 = -23.712 mm,
//   overlap q = 2 x 23.712 = 47.42 mm, drawn "47.42"; p = h1 / sin t1 = 88.9 / 0.70711 = 125.72 mm,
//   lambda_ov = q / p x 100 % = 47.42 / 125.72 x 100 = 37.7 % (EN 1993-1-8 Figure 1.3).
// The drawing writes the overlap in percent beside its chain, the eccentricity with its minus sign,
// and keeps all its labels clear.
TEST_F(VrbVoorbeeldTest, OverlappingKJointCarriesItsOverlap) {
    STR_VERBINDING* vrb = Lees("verbinding_buis_k.vrb", [](STR_VERBINDING* v) { v->inv.pa[1].Exc = v->inv.pa[2].Exc = -45; });
    ASSERT_NE(vrb, nullptr);
    ASSERT_GE(vrb->ba.iAantalSubKnopen, 1);
    EXPECT_EQ(vrb->bw[1].eVerbType, 16);
    EXPECT_NEAR(vrb->bw[1].fOvPerc, 37.72f, 0.02f);
    CKrgPagina p;
    ASSERT_EQ(Papier(p, vrb), 1);
    const std::vector<std::string> t = FiguurTeksten(p);
    for (const char* s : {"47.42", "e = -45"}) EXPECT_EQ(std::count(t.begin(), t.end(), std::string(s)), 1) << s;
    EXPECT_EQ(std::count_if(t.begin(), t.end(),
                            [](const std::string& s) { return s.size() > 11 && s.substr(s.size() - 11) == "_ov = 37.7%"; }),
              1);
    LabelsVrij(p);
}

// A KT joint (verbinding_koker_kt.vrb with the tests): chord 150 x 150, braces 1 and 2 of 90 x 90 at
// 135 and 45 degrees, brace 3 of 80 x 80 at 90 degrees, all with e = 20.
//   toe of braces 1 and 2 = (150/2 + 20) / tan 45 - (90/2) / sin 45 = 95 - 63.640 = 31.36 mm,
// brace 3's faces at x = -40 and +40: the toe of brace 1 at x = -31.36 lies 8.64 mm inside brace 3's
// left face, that of brace 2 at +31.36 as far inside its right face, so both overlap brace 3 by
// q = 8.64 mm, drawn "8.64"; p = 90 / sin 45 = 127.28 mm, lambda_ov = 8.64 / 127.28 x 100 = 6.8 %.
// Both chains stand at the raised level of an overlap (brace 1's stood as a gap, lower); in the DXF
// their extension lines run up from the chord face (y = 75) at x = -40, -31.36, 31.36 and 40 to one
// level.
TEST_F(VrbVoorbeeldTest, KTJointOverlapsOnBothSidesOfTheMiddleBrace) {
    STR_VERBINDING* vrb = Lees("verbinding_koker_kt.vrb");
    ASSERT_NE(vrb, nullptr);
    CKrgPagina p;
    ASSERT_EQ(Papier(p, vrb), 1);
    const std::vector<std::string> t = FiguurTeksten(p);
    EXPECT_EQ(std::count(t.begin(), t.end(), std::string("8.64")), 2);
    EXPECT_EQ(std::count(t.begin(), t.end(), std::string("e = 20")), 1);
    EXPECT_EQ(std::count_if(t.begin(), t.end(),
                            [](const std::string& s) { return s.size() > 10 && s.substr(s.size() - 10) == "_ov = 6.8%"; }),
              2);
    LabelsVrij(p);
    DxfMaten x;
    ASSERT_TRUE(Dxf(vrb, "koker_kt_maten", &x));
    std::vector<float> top;
    for (float xs : {-40.0f, -31.36f, 31.36f, 40.0f})
        for (const std::vector<float>& l : x.lijnen)
            // The extension lines, not brace 3's sides at x = -40 and 40 (450 long).
            if (std::fabs(l[0] - xs) < 0.01f && std::fabs(l[2] - xs) < 0.01f &&
                std::fabs(std::min(l[1], l[3]) - 75.0f) < 0.01f && std::fabs(l[1] - l[3]) < 200.0f)
                top.push_back(std::max(l[1], l[3]));
    ASSERT_EQ(top.size(), 4u);
    for (float y : top) EXPECT_NEAR(y, top[0], 0.01f);
}

// The end sections of the CHS X joint (verbinding_buis_x.vrb: chord 168.3, braces 88.9 at 90 degrees)
// stand beyond both faces of the chord, centred at 168.3/2 + 3 x 168.3 (the stub) + 88.9 (the
// largest brace width) = 84.15 + 504.9 + 88.9 = 677.95 mm from the node, radius 44.45: their circles
// reach y = +722.40 and -722.40. In the DXF (1:1 mm, node at the origin) both are drawn whole; the
// window below stopped at 3 x 168.3 + 2.2 x 88.9 = 700.5 mm plus its margin and cut the lower one.
TEST_F(VrbVoorbeeldTest, XJointEndSectionsLieInTheirWindow) {
    STR_VERBINDING* vrb = Lees("verbinding_buis_x.vrb");
    ASSERT_NE(vrb, nullptr);
    DxfMaten x;
    ASSERT_TRUE(Dxf(vrb, "buis_x_doorsneden", &x));
    for (const float yc : {677.95f, -677.95f}) {
        SCOPED_TRACE(yc);
        float verst = 0;  // the farthest point of the circle from the node
        for (const std::vector<float>& l : x.lijnen)
            for (int k = 0; k < 2; ++k)
                if (std::fabs(std::hypot(l[2 * k], l[2 * k + 1] - yc) - 44.45f) < 0.05f &&
                    std::fabs(std::hypot(l[2 - 2 * k], l[3 - 2 * k] - yc) - 44.45f) < 0.05f)
                    verst = std::max(verst, std::fabs(l[2 * k + 1]));
        EXPECT_NEAR(verst, 722.40f, 0.1f);
    }
}

// An X joint has one brace on each face of the chord: the parts list counts the brace twice (it
// counted both passes of the drawing, four), a T joint's once.
TEST_F(VrbVoorbeeldTest, PartsListCountsEachBraceOnce) {
    const struct {
        const char* naam;
        int32_t aantal;
    } gevallen[] = {{"verbinding_buis_x.vrb", 2}, {"verbinding_koker_x.vrb", 2}, {"verbinding_buis_t.vrb", 1}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        STR_VERBINDING* vrb = Lees(g.naam);
        ASSERT_NE(vrb, nullptr);
        CKrgPagina p;
        ASSERT_EQ(Papier(p, vrb), 1);
        const std::string brace(vrb->inv.pg[1].naam, strnlen(vrb->inv.pg[1].naam, sizeof vrb->inv.pg[1].naam));
        const VrbLegenda* l = Vrb_GetLegenda();
        int gevonden = 0;
        for (int i = 0; i < l->aantal; ++i)
            if (std::string(l->regel[i].naam, strnlen(l->regel[i].naam, 30)).find(brace.substr(0, brace.find(' '))) == 0) {
                ++gevonden;
                EXPECT_EQ(l->regel[i].aantal, g.aantal);
            }
        EXPECT_EQ(gevonden, 1);
        KRSTL_Free_VrbRek(&vrb_);
        vrb_ = nullptr;
    }
}

}  // namespace
}  // namespace vrbtest
