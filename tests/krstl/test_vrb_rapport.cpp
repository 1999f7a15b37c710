// The connection report: the driver on the calculated extended end plate of the fixture, the
// page services, the code words and text getters, the forces split, the number formats of the
// message overview and the input tables' own rules, each against a hand computation.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "EN3P18_5.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"
#include "vrb_eind.h"
#include "vrbinstellingen.h"
#include "vrbpr.h"

namespace vrbtest {
namespace {

class RapportTest : public EindTest {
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
        std::strcpy(vrb->inv.prj.Head[0], "Hal Noord");
        std::strcpy(vrb->inv.prj.Head[4], "2026-17");
        std::strcpy(vrb->inv.pg[0].naam, "HE300A");
        std::strcpy(vrb->inv.pg[1].naam, "IPE400");
        vrb->inv.pa[0].fyd = vrb->inv.pa[1].fyd = 235;
        KRVRB_BerekeningVerbinding(vrb, nullptr, 0, 0);
        return vrb;
    }

    void Rapport(CKrgPagina& p, STR_VERBINDING* vrb, int32_t volledig = 1) {
        KRVRB_UitvoerVerbinding(0, 0, "C:\\Projecten\\Hal\\V1.vrb", &p, TextLib(), nullptr, &alg_, &uitv_, &dxf_, 0,
                                vrb, volledig, 0, 0, 0, 80.0f, "", nullptr, 0);
    }

    static std::vector<std::string> Regels(const CKrgPagina& p) {
        std::vector<std::string> r;
        for (const KrgPaginaActie& a : p.acties)
            if (a.soort == KrgPaginaActie::Regel) r.push_back(a.tekst);
        return r;
    }
    static bool Bevat(const std::vector<std::string>& r, const std::string& s) {
        for (const std::string& t : r)
            if (t.find(s) != std::string::npos) return true;
        return false;
    }

    STR_UITVOER_INSTELLINGEN uitv_{};
    STR_ALGEMENE_INSTELLINGEN alg_{};
    STR_DXF_INFO dxf_{};
};

// The calculated joint prints its input section, forces and message overview; with
// KRVRB_RAPPORT_PDF set the report is also written there as PDF (to look at the pages).
TEST_F(RapportTest, CalculatedExtendedEndPlatePrints) {
    STR_VERBINDING* vrb = Berekend();
    ASSERT_NE(vrb, nullptr);
    CKrgPagina p;
    krg_StartRapport(&p, "Verbinding V1");
    Rapport(p, vrb);
    const std::vector<std::string> r = Regels(p);
    EXPECT_TRUE(Bevat(r, "Algemene gegevens"));
    EXPECT_TRUE(Bevat(r, "Project:\t2026-17 - Hal Noord"));
    EXPECT_TRUE(Bevat(r, "Bestand:\tC:\\Projecten\\Hal\\V1.vrb"));
    EXPECT_TRUE(Bevat(r, "NEN-EN 1993-1-8:2006"));
    EXPECT_TRUE(Bevat(r, "Kolom\tHE300A\t3000\t"));
    // Bolt rows at 90, 350 and 470 from the plate's bottom edge (numbering from below).
    EXPECT_TRUE(Bevat(r, "\t90;350;470"));
    // Forces of the right beam: M 100 kNm, V 90 kN, N 0.
    EXPECT_TRUE(Bevat(r, "Rechter ligger\t0.0\t90.0\t100.0\t"));
    EXPECT_EQ(krg_AantalGeweigerdeFormaten(), 0);
    if (const char* pdf = std::getenv("KRVRB_RAPPORT_PDF")) {
        EXPECT_EQ(krg_SchrijfPdf(&p, pdf), 1);
    }
}

// DXF output (kind 6): the caption, the general data and the figure only; nothing of the
// calculation section or the appendices.
TEST_F(RapportTest, DxfOutputPrintsNoTablesAfterTheGeneralData) {
    STR_VERBINDING* vrb = Berekend();
    ASSERT_NE(vrb, nullptr);
    CKrgPagina p;
    krg_StartRapport(&p, "");
    p.soort = 6;
    Rapport(p, vrb);
    const std::vector<std::string> r = Regels(p);
    EXPECT_TRUE(Bevat(r, "Algemene gegevens"));
    EXPECT_FALSE(Bevat(r, "Profielen"));
    EXPECT_FALSE(Bevat(r, "Krachten in de verbinding"));
    EXPECT_FALSE(Bevat(r, "Project:"));
}

// The full-report flag 0 keeps the forces table; a cancelled report prints no later table.
TEST_F(RapportTest, FullReportFlagAndCancel) {
    STR_VERBINDING* vrb = Berekend();
    ASSERT_NE(vrb, nullptr);
    {
        CKrgPagina p;
        krg_StartRapport(&p, "");
        Rapport(p, vrb, 0);
        EXPECT_TRUE(Bevat(Regels(p), "Krachten in de verbinding"));
    }
    {
        CKrgPagina p;
        krg_StartRapport(&p, "");
        AbortNow();
        Rapport(p, vrb);
        const std::vector<std::string> r = Regels(p);
        EXPECT_FALSE(Bevat(r, "Profielen"));
        EXPECT_FALSE(Bevat(r, "Krachten in de verbinding"));
    }
}

// A '%' in a profile name or project text is printed as it stands.
TEST_F(RapportTest, PercentInTextsIsNoConversion) {
    STR_VERBINDING* vrb = Berekend();
    ASSERT_NE(vrb, nullptr);
    std::strcpy(vrb->inv.pa[0].Profiel, "HE%s%n");
    std::strcpy(vrb->inv.prj.Head[1], "deel %d%%");
    CKrgPagina p;
    krg_StartRapport(&p, "");
    Rapport(p, vrb);
    const std::vector<std::string> r = Regels(p);
    EXPECT_TRUE(Bevat(r, "Kolom\tHE%s%n\t"));
    EXPECT_TRUE(Bevat(r, "Onderdeel:\tdeel %d%%"));
    EXPECT_EQ(krg_AantalGeweigerdeFormaten(), 0);
}

// ---- code words ---------------------------------------------------------------------------

struct CodeGeval {
    const char* code;
    const char* vervanging;
    const char* tekst;
    const char* verwacht;
};

TEST_F(RapportTest, CodeWordCaseRules) {
    const CodeGeval gevallen[] = {
        {"@KOL@", "Kolom", "de @kol@ staat", "de kolom staat"},
        {"@KOL@", "Kolom", "@Kol@ links", "Kolom links"},
        {"@KOL@", "Kolom", "@KOL@!", "KOLOM!"},
        {"@LIG@", "ligger", "@LIG@", "LIGGER"},
        {"@KOL@", "Kolom", "@kol@ en @Kol@", "kolom en Kolom"},
        {"@KOL@", "", "een @kol@ hier", "een  hier"},
        // A replacement holding its own code word is replaced once.
        {"@KOL@", "x@kol@y", "a@kol@b", "ax@kol@yb"},
    };
    for (const CodeGeval& g : gevallen) {
        char buf[64];
        std::strcpy(buf, g.tekst);
        EXPECT_EQ(KRVRB_ReplaceTextKode(g.code, g.vervanging, buf, sizeof buf), 0);
        EXPECT_STREQ(buf, g.verwacht) << g.tekst;
    }
}

// A replacement that does not fit its buffer leaves the text cut before the code word; nothing is
// written beyond the buffer.
TEST_F(RapportTest, ReplacementBeyondTheBufferIsCut) {
    char buf[16 + 4];
    std::memset(buf, '#', sizeof buf);
    std::strcpy(buf, "ab @kol@ cd");
    KRVRB_ReplaceTextKode("@kol@", "een heel lang woord", buf, 16);
    EXPECT_STREQ(buf, "ab ");
    EXPECT_EQ(std::string(buf + 16, 4), "####");
    CString s("zonder code");
    EXPECT_LT(KRVRB_ReplaceCStringCodes(s), 0);
    EXPECT_STREQ(s.GetString(), "zonder code");
}

// The class words of the report are strings 47635 + strength class and 47640 + stiffness class:
// 1 nominally pinned, 2 partial strength / semi-rigid, 3 full strength / rigid (EN 1993-1-8 5.2).
TEST_F(RapportTest, ClassWordsFollowTheClassCodes) {
    struct Geval {
        int32_t basis, klasse;
        const char* woord;
    } gevallen[] = {
        {47640, STIJFHEIDSKLASS_SCHARNIEREND, "scharnierend"}, {47640, STIJFHEIDSKLASS_FLEXIBEL, "semi-star"},
        {47640, STIJFHEIDSKLASS_STIJF, "star"},                {47635, MOMENTKLASS_SCHARNIEREND, "scharnierend"},
        {47635, MOMENTKLASS_PARTIEEL, "gedeeltelijk sterk"},    {47635, MOMENTKLASS_VOL, "volledig sterk"},
    };
    for (const Geval& g : gevallen) {
        char buf[80] = {};
        LoadStringSpecial(TextLib(), g.basis + g.klasse, buf, sizeof buf);
        EXPECT_STREQ(buf, g.woord) << g.basis << " + " << g.klasse;
    }
}

TEST_F(RapportTest, StringLoadersAndGetters) {
    char buf[32] = "x";
    EXPECT_EQ(LoadStringSpecial(TextLib(), 0, buf, sizeof buf), 0);
    EXPECT_STREQ(buf, "");
    EXPECT_EQ(LoadStringSpecial(TextLib(), -5, buf, sizeof buf), 0);
    // Messages 5, 5 and 120: two codes, counted 2 and 1.
    auto vrb = Kaal(2);
    vrb->nstat = 3;
    vrb->stat[0].Melding = 5;
    vrb->stat[1].Melding = 5;
    vrb->stat[2].Melding = 120;
    std::vector<int32_t> n(VRB_MLD_LAATSTE, -1);
    CString lijst;
    KRVRB_GetLijstUniekeMeldingNummers(vrb.get(), n.data(), lijst);
    EXPECT_STREQ(lijst.GetString(), "v005 v120 ");
    EXPECT_EQ(n[5], 2);
    EXPECT_EQ(n[120], 1);
    EXPECT_EQ(n[6], 0);
    // Formula 44345 in mode 2 gets its standard in front; 45000 has no prefix.
    STR_VRB_STATUS s{};
    s.Formule = 44345;
    CString f;
    KRVRB_GetTekst_Formule(TextLib(), &s, 2, f);
    EXPECT_EQ(f.str().rfind("ENV 1993-1-1 ", 0), 0u);
    s.Formule = 45000;
    KRVRB_GetTekst_Formule(TextLib(), &s, 2, f);
    EXPECT_EQ(f.str().find("EN"), std::string::npos);
    // Side 3 at the bottom: record 2 + 2 x 3 - 4 = 4, string 47364.
    CString c;
    KRVRB_GetTekst_ConsolePositie(TextLib(), 3, 2, c);
    EXPECT_EQ(c.str(), LoadStringSpecialCString(TextLib(), 47364).str());
    // The weld throat (sub-part 4, "lasdikte", 8 characters) of a single weld: the side word "D"
    // follows, and the mask puts "HH" under it after 8 + 1 blanks.
    CString t, m;
    KRVRB_GetTekst_SubOnderdeel(TextLib(), 4, 0, 0, t, m);
    EXPECT_EQ(t.str(), "lasdikte D");
    EXPECT_EQ(m.str(), std::string(9, ' ') + "HH");
}

// ---- page services ----------------------------------------------------------------------------

TEST_F(RapportTest, ColumnWrap) {
    std::string regels[6];
    // A text of exactly kolom_einde characters stays one line.
    const std::string precies(80, 'a');
    EXPECT_EQ(Vrb_MaakKolomRegels(precies.c_str(), 25, 80, regels), 1);
    EXPECT_EQ(regels[0], precies);
    // 500 characters of words "abcd " between columns 25 and 80 (width 55): line 1 is the text
    // up to the blank at index 79 (79 characters), every further line 24 blanks and the 54
    // characters up to the next blank 55 on (78 characters). Six lines; columns 78 to 80 of line 6
    // become "...", of which column 78, its last character, is on the line.
    std::string lang;
    while (lang.size() < 500) lang += "abcd ";
    EXPECT_EQ(Vrb_MaakKolomRegels(lang.c_str(), 25, 80, regels), 6);
    EXPECT_EQ(regels[0], lang.substr(0, 79));
    EXPECT_EQ(regels[1], std::string(24, ' ') + lang.substr(80, 54));
    EXPECT_EQ(regels[5], std::string(24, ' ') + lang.substr(0, 53) + ".");
    for (const std::string& r : regels) EXPECT_LE(r.size(), 89u);
    // A word longer than the width is split one character per line.
    const std::string woord = std::string(24, 'x') + std::string(70, 'y');
    EXPECT_EQ(Vrb_MaakKolomRegels(woord.c_str(), 25, 80, regels), 6);
    EXPECT_EQ(regels[1], std::string(24, ' ') + "y");
}

TEST_F(RapportTest, LoadLineOfAStandAloneConnection) {
    auto vrb = Kaal(2);
    CKrgPagina p;
    krg_StartRapport(&p, "");
    // One combination and an empty text: nothing.
    Vrb_PrintBelastingKop(&p, vrb.get(), CString());
    EXPECT_TRUE(Regels(p).empty());
}

// ---- forces, numbers, welds, rows -----------------------------------------------------------

// M 100 kNm, Mst 20 kNm: f = 20 / (100 - 20) + 1 = 1.25, M' = 80 kNm, V' = 0.8 V; |M| at most
// 0.001 gives f = 1.
TEST_F(RapportTest, SupportMomentSplit) {
    double f, M, V;
    Vrb_SplitsSteunpuntMoment(100e6, 50000, 20e6, &f, &M, &V);
    EXPECT_DOUBLE_EQ(f, 1.25);
    EXPECT_DOUBLE_EQ(M, 80e6);
    EXPECT_DOUBLE_EQ(V, 40000);
    Vrb_SplitsSteunpuntMoment(0.0005, 50000, 20e6, &f, &M, &V);
    EXPECT_DOUBLE_EQ(f, 1.0);
    // |Mst| >= |M| would give f = infinite (equal) or 20 / (30 - 50) + 1 = 0 and below
    // (larger): the split is refused, f = 1 and the beam keeps M and V.
    struct Geval {
        double M, Mst;
    };
    for (const Geval g : {Geval{30e6, -30e6}, Geval{30e6, 50e6}, Geval{-30e6, 45e6}}) {
        Vrb_SplitsSteunpuntMoment(g.M, 50000, g.Mst, &f, &M, &V);
        EXPECT_DOUBLE_EQ(f, 1.0) << g.Mst;
        EXPECT_DOUBLE_EQ(M, g.M) << g.Mst;
        EXPECT_DOUBLE_EQ(V, 50000) << g.Mst;
    }
}

struct SoortGeval {
    int32_t melding, sub;
    float waarde, min, max;
    int32_t categorie, soort;
};

TEST_F(RapportTest, NumberFormatKinds) {
    // Sub-part 32 (N to kN): 123456 -> 123.456, kind 1; 2e8 -> 200000 > 99999, kind 3; sub-part 33
    // (Nmm to kNm): 5e6 -> 5, kind 1. Messages 203 and 205 kind 0. Limits 2 or more apart: kind 1
    // when the value or a present limit reaches 9.95 (0..100 with 5), else 2 (0..8 with 5; absent
    // limits with 5). Limits less than 2 apart: 2 below 9.95, else 1 for the checks and 2 for
    // errors and warnings.
    const SoortGeval gevallen[] = {
        {1, 32, 123456, -1e15f, 1e15f, 0, 1}, {1, 32, 2e8f, -1e15f, 1e15f, 0, 3}, {1, 33, 5e6f, -1e15f, 1e15f, 0, 1},
        {203, 0, 5, 0, 10, 0, 0},             {1, 0, 5, -1e15f, 1e15f, 2, 2},    {1, 0, 50, -1e15f, 1e15f, 0, 1},
        {1, 0, 5, 0, 100, 1, 1},              {1, 0, 5, 0, 8, 1, 2},             {1, 0, 50, 50, 50, 2, 1},
        {1, 0, 50, 50, 50, 0, 2},             {1, 0, 5, 5, 5, 0, 2},
    };
    for (const SoortGeval& g : gevallen) {
        STR_VRB_STATUS s{};
        s.Melding = g.melding, s.SubOnderdeel = g.sub, s.Waarde = g.waarde, s.Min = g.min, s.Max = g.max;
        EXPECT_EQ(Vrb_WaardeSoort(s, g.categorie), g.soort) << g.melding << " " << g.sub << " " << g.waarde;
    }
    EXPECT_FLOAT_EQ(Vrb_EenheidFactor(123456, 32), 123.456f);
    char buf[20];
    Vrb_FormatWaardeEenheid(buf, sizeof buf, Vrb_EenheidFactor(2e8f, 32), 45127, 3);
    EXPECT_STREQ(buf, "200e3");
}

// Iw 1234567 cm6 on the reference output: step (12.34567 + 0.5) truncated = 12, nearest multiple
// 1234572 (1234567 / 12 = 102880.6); on paper it stays as it is.
TEST_F(RapportTest, WarpingConstantStep) {
    EXPECT_DOUBLE_EQ(Vrb_WelvingsConstante(1234567e6, 5), 1234572.0);
    EXPECT_DOUBLE_EQ(Vrb_WelvingsConstante(1234567e6, 2), 1234567.0);
    // Halfway between two multiples takes the lower one: 1234566 / 12 = 102880.5 -> 1234560.
    EXPECT_DOUBLE_EQ(Vrb_WelvingsConstante(1234566e6, 5), 1234560.0);
}

struct LasGeval {
    float a;
    int32_t vorm, mode;
    const char* maat;
    const char* merk;
};

// Throats print as given, right-aligned in five characters and not cut: 12.3 stays 12.3 and 5.05
// stays 5.05 (the welds were checked with these), a double fillet weld of 12.25 needs seven.
TEST_F(RapportTest, WeldTexts) {
    const LasGeval gevallen[] = {
        {5.0f, 1, 1, "   D5", "   H "},  {4.5f, 3, 1, "DD4.5", "HH   "}, {12.3f, 1, 1, "D12.3", "H    "},
        {4.5f, 3, 2, "4.5d", "     "},    {5.05f, 1, 1, "D5.05", "H    "}, {12.25f, 3, 1, "DD12.25", "HH     "},
    };
    for (const LasGeval& g : gevallen) {
        STR_LASGEGEVENS l{g.a, g.vorm, 0};
        char maat[10], merk[10];
        Vrb_FormatLas(&l, g.mode, maat, sizeof maat, merk, sizeof merk);
        EXPECT_STREQ(maat, g.maat) << g.a;
        EXPECT_STREQ(merk, g.merk) << g.a;
    }
}

TEST_F(RapportTest, BoltRowPositions) {
    STR_BOUTEN_PLAAT b{};
    b.NRij = 3;
    b.v[0] = 50, b.v[1] = 150, b.v[2] = 450;
    EXPECT_EQ(Vrb_BoutrijPosities(b, 600, 1), "50;150;450");
    // From the top of a 600 plate: 600 - 450, 600 - 150, 600 - 50.
    EXPECT_EQ(Vrb_BoutrijPosities(b, 600, 2), "150;450;550");
    // A row at 62.5 is not cut to 62; from the top of 600: 537.5.
    b.v[0] = 62.5f;
    EXPECT_EQ(Vrb_BoutrijPosities(b, 600, 1), "62.5;150;450");
    EXPECT_EQ(Vrb_BoutrijPosities(b, 600, 2), "150;450;537.5");
}

// Dimensions as given: whole numbers without decimals, others to at most two decimals with the
// trailing zeros dropped, a float's binary tail not shown, no sign on a zero; "-" for an absent
// length.
TEST_F(RapportTest, DimensionTexts) {
    struct Geval {
        double v;
        int32_t min, max;
        const char* tekst;
    };
    const Geval gevallen[] = {
        {15.5, 0, 2, "15.5"}, {16.0, 0, 2, "16"},     {168.3f, 0, 2, "168.3"}, {97.1f, 0, 2, "97.1"},
        {12.25, 0, 2, "12.25"}, {299.99997, 0, 2, "300"}, {-0.001, 0, 2, "0"},     {-40.0, 0, 2, "-40"},
        {14.0, 1, 2, "14.0"}, {8.55, 1, 2, "8.55"},   {295.44, 0, 1, "295.4"},
    };
    for (const Geval& g : gevallen) EXPECT_EQ(Vrb_MaatTekst(g.v, g.min, g.max), g.tekst) << g.v;
    EXPECT_EQ(Vrb_MaatOfStreep(0.0), "-");
    EXPECT_EQ(Vrb_MaatOfStreep(65.0), "65");
}

// Bolt rows of messages: from the top of a side with 4 rows, row 1 is 4; a message for both beams
// (side 5) keeps its row and reads no bolt pattern beyond the two sides.
TEST_F(RapportTest, MessageRowNumbers) {
    auto vrb = Kaal(5);
    vrb->inv.btp[0][0].NRij = 4;
    STR_ALGEMENE_INSTELLINGEN van_boven{};
    van_boven.BoutOrientatie = 2;
    STR_VRB_STATUS s{};
    s.Melding = 1, s.Zijde = 2, s.Rij = 1;
    EXPECT_EQ(Vrb_MeldingRijTekst(s, &van_boven, vrb.get()), "4");
    s.Zijde = 5, s.Rij = 2;
    EXPECT_EQ(Vrb_MeldingRijTekst(s, &van_boven, vrb.get()), "2");
    s.Melding = 98;
    EXPECT_EQ(Vrb_MeldingRijTekst(s, &van_boven, vrb.get()), "");
    // Printed bolt-row numbers with numbering from the top and 5 rows: row 0 is 5, row 4 is 1.
    vrb->inv.btp[0][0].NRij = 5;
    EXPECT_EQ(Vrb_BoutrijNummer(&van_boven, vrb.get(), 0, 0), 5);
    EXPECT_EQ(Vrb_BoutrijNummer(&van_boven, vrb.get(), 0, 4), 1);
}

}  // namespace
}  // namespace vrbtest
