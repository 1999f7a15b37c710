// The calculation section of the connection report: the result and check tables of the extended
// end plate of the fixture end to end, with values against a hand computation to EN 1993-1-8,
// and the rules of the tables (unity-check marks, n_eff, clipping, anchor limits, sums).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "plat_krgrf.h"
#include "plat_krlib.h"
#include "vrb_eind.h"
#include "vrb_rapport.h"
#include "vrbinstellingen.h"
#include "vrbpr.h"

namespace vrbtest {
namespace {

class BerekeningTest : public EindTest {
protected:
    void SetUp() override {
        EindTest::SetUp();
        Vrb_InitUitvoerInstellingen(&uitv_);
        alg_.BoutOrientatie = 1;
        KRLIB_SetCurrentFamilie(3);
    }

    STR_VERBINDING* Berekend() {
        STR_VERBINDING* vrb = Knoop(1, 1);
        if (!vrb) return nullptr;
        vrb->inv.alg.Norm = 2;
        std::strcpy(vrb->inv.alg.Naam, "V1");
        vrb->inv.pa[0].fyd = vrb->inv.pa[1].fyd = 235;
        KRVRB_BerekeningVerbinding(vrb, nullptr, 0, 0);
        return vrb;
    }

    std::vector<std::string> Rapport(CKrgPagina& p, STR_VERBINDING* vrb) {
        return RapportRegels(p, TextLib(), vrb, "V1.vrb", &alg_, &uitv_);
    }

    STR_UITVOER_INSTELLINGEN uitv_{};
    STR_ALGEMENE_INSTELLINGEN alg_{};
};

// HE300A column, IPE400 beam on an extended end plate, M 100 kNm, V 90 kN. Every table of a
// bolted moment side is printed, and the values that EN 1993-1-8 gives by hand:
// - web panel 6.2.6.1: A_vc = A - 2 b t_f + (t_w + 2 r) t_f = 11250 - 8400 + 62.5 * 14 = 3725 mm²,
//   V_wp,Rd = 0.9 * 235 * 3725 / sqrt(3) = 454.9 kN;
// - moment classification 5.2.3: M_pl,Rd = W_pl f_y = 1.307e6 * 235 = 307.1 kNm;
// - the design moment 100.0 kNm against M_j,Rd in the joint check of 6.2.7.1.
// With KRVRB_RAPPORT_PDF set the report is also written there as PDF.
TEST_F(BerekeningTest, ExtendedEndPlatePrintsEveryTable) {
    STR_VERBINDING* vrb = Berekend();
    ASSERT_NE(vrb, nullptr);
    ASSERT_GT(vrb->rsm[0].M_vud, 1e6f);
    const int32_t geweigerd = krg_AantalGeweigerdeFormaten();
    CKrgPagina p;
    const std::vector<std::string> r = Rapport(p, vrb);
    for (const char* titel : {"Bezwijkkrachten van de componenten", "T-stukken van de kolomflens", "T-stukken van de kopplaat",
                              "Lijf- en lascomponenten per boutrij", "Boutrijkrachten", "Stijfheidscomponenten",
                              "Rotatiestijfheid van de verbinding", "Toetsing van de verbinding",
                              "Toetsing van de profielen", "Momentklassificatie", "Stijfheidsklassificatie",
                              "Moment-rotatiediagram"})
        EXPECT_NE(Regel(r, titel), nullptr) << titel;
    EXPECT_EQ(krg_AantalGeweigerdeFormaten(), geweigerd);
    const std::string* paneel = Regel(r, "V_wp,Ed");
    ASSERT_NE(paneel, nullptr);
    EXPECT_NE(paneel->find("\t454.9 kN\t"), std::string::npos) << *paneel;
    const std::string* klas = Regel(r, "Rechter ligger\t");
    ASSERT_NE(klas, nullptr);
    bool mpl = false;
    for (const std::string& t : r)
        if (t.rfind("Rechter ligger\t", 0) == 0 && t.find("\t307.1\t") != std::string::npos) mpl = true;
    EXPECT_TRUE(mpl);
    bool moment = false;
    for (const std::string& t : r)
        if (t.find("\tM_j,Ed = 100.0 kNm\t") != std::string::npos && t.find("6.2.7") != std::string::npos) moment = true;
    EXPECT_TRUE(moment);
    // Each shear resistance of the side carries its own clause: bearing F_b,Rd, bolt shear F_v,Rd
    // (table 3.4), not the formula of the column web in shear.
    const std::string* stuik = Regel(r, "  Stuik in de kolomflens\t");
    const std::string* bouten = Regel(r, "  Afschuiving van de bouten\t");
    ASSERT_NE(stuik, nullptr);
    ASSERT_NE(bouten, nullptr);
    EXPECT_NE(stuik->find("F_b,Rd"), std::string::npos) << *stuik;
    EXPECT_NE(bouten->find("F_v,Rd"), std::string::npos) << *bouten;
    // Member checks name the beam by its position, with the code word replaced.
    EXPECT_NE(Regel(r, "Rechter ligger\tIPE400\t"), nullptr);
    EXPECT_EQ(Regel(r, "@lig@"), nullptr);
    // The figure: one area, the boundary in red and the joint's points in blue.
    int fig = 0, rood = 0, blauw = 0;
    for (const KrgPaginaActie& a : p.acties) {
        if (a.soort == KrgPaginaActie::FigStart) ++fig;
    }
    for (const KrgBlad& b : p.Bladen())
        for (const KrgItem& it : b.items) {
            if (it.soort == KrgItem::Lijn && it.kleur == 255u) ++rood;
            if (it.soort == KrgItem::Lijn && it.kleur == 255u * 65536u) ++blauw;
        }
    EXPECT_EQ(fig, 2);  // the connection figure and the moment-rotation figure
    EXPECT_GT(rood, 0);
    EXPECT_GT(blauw, 0);
    if (const char* pdf = std::getenv("KRVRB_RAPPORT_PDF")) {
        EXPECT_EQ(krg_SchrijfPdf(&p, pdf), 1);
    }
}

// The one moment-fastened beam loads the column web panel with its moment over the lever arm
// (EN 1993-1-8 5.3(3) with M_b2,Ed = 0 and no column shear): V_wp,Ed = M / z = 100 kNm / z, here
// against z as printed (whole mm), and the check V_wp,Ed / V_wp,Rd with V_wp,Rd = 454.9 kN.
TEST_F(BerekeningTest, WebPanelTakesTheBeamMoment) {
    STR_VERBINDING* vrb = Berekend();
    ASSERT_NE(vrb, nullptr);
    CKrgPagina p;
    const std::vector<std::string> r = Rapport(p, vrb);
    const std::string* paneel = Regel(r, "V_wp,Ed = ");
    ASSERT_NE(paneel, nullptr);
    double z = 0, V = 0, Rd = 0, uc = 0;
    const size_t b = paneel->find("z_wp = ");
    ASSERT_NE(b, std::string::npos) << *paneel;
    ASSERT_EQ(std::sscanf(paneel->c_str() + b, "z_wp = %lf mm, V_wp,Ed = %lf kN\t%lf kN\t%lf", &z, &V, &Rd, &uc), 4)
        << *paneel;
    ASSERT_GT(z, 100.0);
    EXPECT_NEAR(std::fabs(V), 100e3 / z, 100e3 / z * 0.5 / z + 0.05) << *paneel;
    EXPECT_NEAR(Rd, 454.9, 0.05);
    EXPECT_NEAR(uc, std::fabs(V) / Rd, 0.006);
}

// The tables name what their values are. Row 3 of the extended end plate fails as a T-stub in
// mode 2 of Table 6.2 (flange yielding with bolt failure) in the end plate, 212.0 kN, and the sum
// is limited by the buckling of the column web (see the hand computation of the moment joint):
// the mode reads "2: vloeien en bouten" in the T-stub tables and "Kopplaat en bouten (vorm 2)" in
// the bolt-row table, the sum "Kolomlijf op plooien". The first column of the stiffness table holds
// M_j,Rd / M (1.00, 1.20, 1.50). At M_j,Ed = 200 kNm, above M_j,Rd = 151.8 kNm, S_j is not defined
// (6.3.1(6)) and no value is printed.
TEST_F(BerekeningTest, ModesCriteriaAndLevelsAreNamedForWhatTheyAre) {
    STR_VERBINDING* vrb = Berekend();
    ASSERT_NE(vrb, nullptr);
    vrb->inv.kra_cur.kra[1].fM[0] = 200e6f;
    CKrgPagina p;
    const std::vector<std::string> r = Rapport(p, vrb);
    EXPECT_NE(Regel(r, "\t2: vloeien"), nullptr);
    bool vorm = false;
    for (const std::string& t : r) {
        if (t.find("\t212.0\t2: vloeien") != std::string::npos) vorm = true;
        EXPECT_EQ(t.find("\tlijf op druk"), std::string::npos) << t;
        EXPECT_EQ(t.find("\tLijf op druk"), std::string::npos) << t;
    }
    EXPECT_TRUE(vorm) << "end-plate T-stub of row 3 in mode 2";
    const std::string* rij = Regel(r, "Kopplaat en bouten (vorm 2)");
    ASSERT_NE(rij, nullptr);
    EXPECT_EQ(rij->rfind("3\t", 0), 0u) << *rij;
    const std::string* som = Regel(r, "Som\t");
    ASSERT_NE(som, nullptr);
    EXPECT_NE(som->find("Kolomlijf op plooien"), std::string::npos) << *som;
    const std::string* kop = Regel(r, "M_j,Rd/M\t");
    ASSERT_NE(kop, nullptr);
    EXPECT_EQ(Regel(r, "M/M_j,Rd"), nullptr);
    EXPECT_NE(Regel(r, "1.50\t"), nullptr);
    EXPECT_NE(Regel(r, "Bij M_j,Ed = 200.0 kNm > M_j,Rd = 153.4 kNm is S_j niet bepaald"), nullptr);
    EXPECT_EQ(Regel(r, "Bij M_j,Ed = 200.0 kNm is de stijfheid"), nullptr);
}

// A cell wider than its column goes on in the same column over further lines: the values beside
// it stay on the first line, every piece fits between its stop and the next cell, and the pieces
// read back as the whole text. A row that fits is printed as it is.
TEST(VrbRapportKolommen, CellWiderThanItsColumnWraps) {
    CKrgPagina p;
    krg_StartRapport(&p, "Kolommen");
    krg_Sel_font(&p, 2);
    vrbpr::Attr(&p, "|10r|12|40r");
    const std::string lang = "Tabel 6.2, bezwijkvorm 1, methode 1: F_T,1,Rd = 4 M_pl,1,Rd / m";
    const std::vector<std::string> r = vrbpr::Passend(&p, "3\t260\t" + lang + "\t231.5");
    ASSERT_GT(r.size(), 1u);
    EXPECT_EQ(r[0].rfind("3\t260\t", 0), 0u) << r[0];
    EXPECT_NE(r[0].find("\t231.5"), std::string::npos) << r[0];
    const float cw = krg_TekstBreedteMm(5, 0.0f, "0", "");
    const float ruimte = 40 * cw - std::max(krg_TekstBreedteMm(2, 0.0f, "231.5", ""), 5 * cw) - 12 * cw;
    std::string terug;
    for (size_t i = 0; i < r.size(); ++i) {
        const size_t a = r[i].find('\t'), b = r[i].find('\t', a + 1), c = r[i].find('\t', b + 1);
        ASSERT_NE(b, std::string::npos) << r[i];
        const std::string deel = r[i].substr(b + 1, c == std::string::npos ? std::string::npos : c - b - 1);
        if (i > 0) {
            EXPECT_EQ(r[i].substr(0, b + 1), "\t\t") << r[i];
        }
        EXPECT_LE(std::max(krg_TekstBreedteMm(2, 0.0f, deel.c_str(), ""), deel.size() * cw), ruimte) << deel;
        terug += (i ? " " : "") + deel;
    }
    EXPECT_EQ(terug, lang);
    const std::vector<std::string> kort = vrbpr::Passend(&p, "3\t260\tTabel 6.2\t231.5");
    ASSERT_EQ(kort.size(), 1u);
    EXPECT_EQ(kort[0], "3\t260\tTabel 6.2\t231.5");
    // A right-aligned text that would run into the line before it gets a line of its own.
    vrbpr::Reset(&p);
    const std::string regel(70, 'x');
    vrbpr::Regel(&p, regel);
    const size_t voor = p.acties.size();
    vrbpr::Rechts(&p, regel, "Rechter ligger");
    ASSERT_GE(p.acties.size(), voor + 2);
    bool leeg = false;
    for (size_t i = voor; i < p.acties.size(); ++i)
        if (p.acties[i].soort == KrgPaginaActie::Regel && p.acties[i].tekst.empty()) leeg = true;
    EXPECT_TRUE(leeg);
}

// A blocking message (the calculation did not run) suppresses the result and check tables; the
// overview is printed.
TEST_F(BerekeningTest, BlockingMessageSuppressesTheTables) {
    STR_VERBINDING* vrb = Berekend();
    ASSERT_NE(vrb, nullptr);
    STR_VRB_STATUS& s = vrb->stat[vrb->nstat++];
    s = STR_VRB_STATUS{};
    s.Melding = 5;
    s.Prioriteit = VRB_PRIORITEIT_BLOKKEREND;
    CKrgPagina p;
    const std::vector<std::string> r = Rapport(p, vrb);
    // Neither component rows nor joint checks (the glossary may still name the tables).
    EXPECT_EQ(Regel(r, "@Kol@lijf op afschuiving"), nullptr);
    EXPECT_EQ(Regel(r, "Kolomlijf op afschuiving\t"), nullptr);
    EXPECT_EQ(Regel(r, "V_wp,Ed = "), nullptr);
    EXPECT_EQ(Regel(r, "T-stukken van de kopplaat"), nullptr);
    EXPECT_NE(Regel(r, "Fouten"), nullptr);
}

// An error the calculation found (priority 6 to 9, a weld below its throat) comes with the tables it
// follows from, and with the overview.
TEST_F(BerekeningTest, CalculationErrorKeepsTheTables) {
    STR_VERBINDING* vrb = Berekend();
    ASSERT_NE(vrb, nullptr);
    STR_VRB_STATUS& s = vrb->stat[vrb->nstat++];
    s = STR_VRB_STATUS{};
    s.Melding = 5;
    s.Prioriteit = 8;
    CKrgPagina p;
    const std::vector<std::string> r = Rapport(p, vrb);
    EXPECT_NE(Regel(r, "Kolomlijf op afschuiving\t"), nullptr);
    EXPECT_NE(Regel(r, "V_wp,Ed = "), nullptr);
    EXPECT_NE(Regel(r, "T-stukken van de kopplaat"), nullptr);
    EXPECT_NE(Regel(r, "Fouten"), nullptr);
}

// The applied articles of the Belgian annex (variant 3) and of the recommended values (4) are
// printed, under the caption of the applied articles, as the Dutch annex's are (variant 2).
TEST_F(BerekeningTest, NationalAnnexArticlesOfEveryVariantPrint) {
    STR_VERBINDING* vrb = Berekend();
    ASSERT_NE(vrb, nullptr);
    uitv_.VerklWoordenlijst = 1;
    uitv_.LijstToegepasteArt = 1;
    struct Geval {
        int16_t variant;
        const char* titel;
    };
    for (const Geval g : {Geval{2, "Nederlandse nationale bijlage"}, Geval{3, "Belgische nationale bijlage"},
                          Geval{4, "aanbevolen waarden"}}) {
        KRLIB_SetNormStaal(g.variant);
        CKrgPagina p;
        const std::vector<std::string> r = Rapport(p, vrb);
        EXPECT_NE(Regel(r, g.titel), nullptr) << g.variant;
    }
    KRLIB_SetNormStaal(2);
}

// Every glossary item the report can add (all switches on, with and without a base plate, each
// steel code variant) and every item a table names has a text with a title: a missing text
// leaves its table unexplained in the glossary.
TEST_F(BerekeningTest, EveryGlossaryItemHasAText) {
    STR_UITVOER_INSTELLINGEN u{};
    u.VerklWoordenlijst = u.LijstToegepasteArt = 1;
    u.Geometrie = u.BasisGegevens = u.Profielen = u.ProfielGegevens = u.Platen = u.Bouten = u.BoutGegevens =
        u.Krachten = 1;
    u.Resultaten = u.BezwijkKrachten = u.TussBoutrijKrachten = u.BoutrijKrachten = u.Drukzone = u.Trekzone =
        u.TussStijfheden = u.Stijfheden = 1;
    u.Toetsingen = u.ToetsVerbinding = u.ToetsProfielen = u.MomentKlassifikatie = u.StijfheidsKlassifikatie =
        u.M_Phi_diagram = 1;
    u.Meldingen = u.Fouten = 1;
    std::vector<int32_t> ids = {47761, 47776};  // named by the bolt-row force and anchorage tables
    for (int16_t variant : {2, 3, 4}) {
        KRLIB_SetNormStaal(variant);
        for (int32_t voetplaat : {0, 1}) {
            KRLIB_FreeVerklarendeWoordenlijstItems();
            KRVRB_VerklWoordenLijst_ID_lijst_Eurocode(&u, voetplaat);
            KRVRB_ToegepasteArt_ID_lijst(&u);
            for (int32_t i = 0; i < KRLIB_GetVerklarendeWoordenlijstCount(); ++i)
                ids.push_back(KRLIB_GetVerklarendeWoordenlijstItem(i));
        }
    }
    KRLIB_FreeVerklarendeWoordenlijstItems();
    KRLIB_SetNormStaal(2);
    EXPECT_GE(ids.size(), 30u);
    for (int32_t id : ids) {
        const char* lijnen[1024] = {};
        void* h = nullptr;
        const int n = GetResTeksten(TextLib(), id, lijnen, 1024, &h);
        EXPECT_GE(n, 2) << id;  // a title and at least one line of explanation
        if (n > 0) {
            EXPECT_GT(std::strlen(lijnen[0]), 0u) << id;
        }
        FreeResTeksten(h);
    }
}

// The glossary of the general data gives f_y/f_u of every thickness a plate can have: above 80 mm
// EN 1993-1-1 Table 3.1 has no row and EN 10025-2 Table 7 holds (S355, 80 < t <= 100: 315/470).
TEST_F(BerekeningTest, PlateGradeGlossaryNamesTheRowAbove80mm) {
    const char* lijnen[1024] = {};
    void* h = nullptr;
    const int n = GetResTeksten(TextLib(), 47741, lijnen, 1024, &h);
    std::string tekst;
    for (int i = 0; i < n; ++i) tekst += std::string(lijnen[i] ? lijnen[i] : "") + "\n";
    FreeResTeksten(h);
    for (const char* v : {"tot 40 mm dik S235 235/360", "van 40 tot 80 mm dik", "boven 80 mm dik naar NEN-EN 10025-2 tabel 7",
                          "S355 315/470"})
        EXPECT_NE(tekst.find(v), std::string::npos) << v << "\n" << tekst;
}

// ---- rules of the tables -----------------------------------------------------------------------

// A unity check of 1.004999 is within the limit, 1.005 exceeds it.
TEST(VrbRapportRegels, UnityCheckLimit) {
    EXPECT_FALSE(vrbpr::Overschreden(1.004999));
    EXPECT_TRUE(vrbpr::Overschreden(1.005));
}

// n_eff = min(n, 1.25 m): n 40, m 30 gives 37.5; n 35, m 30 gives 35.
TEST(VrbRapportRegels, EffectiveEdgeDistance) {
    EXPECT_DOUBLE_EQ(Vrb_NEff(40, 30), 37.5);
    EXPECT_DOUBLE_EQ(Vrb_NEff(35, 30), 35.0);
}

// The concrete edge check is unnecessary beyond max(10 h_ef, 60 d_nom): h_ef 100, d_nom 20 give
// max(1000, 1200) = 1200; h_ef 150, d_nom 20 give 1500.
TEST(VrbRapportRegels, ConcreteEdgeLimit) {
    EXPECT_DOUBLE_EQ(Vrb_AnkerRandGrens(100, 20), 1200.0);
    EXPECT_DOUBLE_EQ(Vrb_AnkerRandGrens(150, 20), 1500.0);
}

// E / R; a resistance of 0 with an action gives 999, with none 0.
TEST(VrbRapportRegels, AnchorUnityCheck) {
    EXPECT_DOUBLE_EQ(Vrb_AnkerUc(30e3, 60e3), 0.5);
    EXPECT_DOUBLE_EQ(Vrb_AnkerUc(30e3, 0.0), 999.0);
    EXPECT_DOUBLE_EQ(Vrb_AnkerUc(0.0, 0.0), 0.0);
}

// The moment sign of the tension zone: moments within 1e5 Nmm either way are no moment, also a
// small positive one (it was taken as negative).
TEST(VrbRapportRegels, TensionZoneMomentSign) {
    struct Geval {
        double M;
        int32_t s;
    };
    for (const Geval g : {Geval{-2e5, -1}, Geval{-1e5, 0}, Geval{-5e4, 0}, Geval{0, 0}, Geval{5e4, 0}, Geval{1e5, 0},
                          Geval{2e5, 1}})
        EXPECT_EQ(Vrb_TrekzoneMomentTeken(g.M), g.s) << g.M;
}

// A point at x 0.30 beyond the window 0.25 is drawn on the edge: from (0.1, 0.5) to (0.3, 0.9)
// y at 0.25 is 0.5 + 0.4 * 0.15 / 0.2 = 0.8; then a point at y 1.5 above 1.3 on the segment
// from (0.25, 0.8) to (0.25, 1.5) stays at x 0.25.
TEST(VrbRapportRegels, PolylineClipping) {
    float x[4] = {0.0f, 0.1f, 0.3f, 0.25f}, y[4] = {0.0f, 0.5f, 0.9f, 1.5f};
    Vrb_KnipPolylijn(x, y, 4, 0.25f, 1.3f);
    EXPECT_FLOAT_EQ(x[0], 0.0f);
    EXPECT_FLOAT_EQ(y[0], 0.0f);
    EXPECT_FLOAT_EQ(x[2], 0.25f);
    EXPECT_NEAR(y[2], 0.8f, 1e-6f);
    EXPECT_FLOAT_EQ(x[3], 0.25f);
    EXPECT_FLOAT_EQ(y[3], 1.3f);
}

// Table texts of the shear checks: parentheses dropped; a check of EN 1993-1-8 itself shows its
// clause ("tabel 3.4: ..." gives 3.4, "art. 3.6.1: ..." 3.6.1, not "tabel" and "art. "); any other
// text longer than 7 with a blank at its sixth place cut to five characters.
TEST(VrbRapportRegels, ShearTableText) {
    EXPECT_EQ(Vrb_DwkTabelTekst("(3.4)"), "3.4");
    EXPECT_EQ(Vrb_DwkTabelTekst("Tabel 3.4"), "3.4");
    EXPECT_EQ(Vrb_DwkTabelTekst("tabel 3.4: treksterkte van de bouten"), "3.4");
    EXPECT_EQ(Vrb_DwkTabelTekst("art. 3.6.1: afschuifweerstand"), "3.6.1");
    EXPECT_EQ(Vrb_DwkTabelTekst("3.4"), "3.4");
    EXPECT_EQ(Vrb_DwkTabelTekst("4.13a richtlijn"), "4.13a");
}

// Sums of the actual bolt-row forces against a joint moment of 100 kNm and a resistance of
// 200 kNm: 101.5 and 98.9 are marked, 100.9 is not; above the resistance is marked too.
TEST(VrbRapportRegels, ActualForceSumMarks) {
    EXPECT_TRUE(Vrb_SomAfwijkend(101.5, 100, 200));
    EXPECT_FALSE(Vrb_SomAfwijkend(100.9, 100, 200));
    EXPECT_TRUE(Vrb_SomAfwijkend(98.9, 100, 200));
    EXPECT_TRUE(Vrb_SomAfwijkend(100.5, 100, 99));
}


}  // namespace
}  // namespace vrbtest
