// Table heads on the report page: a head (title, column heads, its rule) never stands at a sheet's
// foot without its first row; a head taller than a sheet runs on instead of moving without end. On
// request the rows that run on to a new sheet take their head along.
#include <algorithm>
#include <string>
#include <vector>

#include "krtest.h"
#include "plat_krgrf.h"

namespace {

// Body line: 10 pt x 25.4 / 72 x 1.3 = 4.5861 mm; heading line (font 3, 12 pt): 5.5033 mm. Text
// area of an A4 sheet: from the top margin 15 plus the heading band 10 = 25 mm down to 297 - 15 =
// 282 mm (257 mm, 56 body lines).
constexpr float kRegel = 10.0f * 25.4f / 72.0f * 1.3f;
constexpr float kTop = 25.0f;
constexpr float kVoet = 282.0f;

class KrgTabelKopBasis : public krtest::Test {
 protected:
  void SetUp() override {
    krtest::Test::SetUp();
    krg_ResetVoorTests();
    krg_StartRapport(&p, "");
  }
  void TearDown() override {
    krg_ResetVoorTests();
    krtest::Test::TearDown();
  }
  void Regels(int n, const char* tekst = "regel") {
    for (int i = 0; i < n; ++i) krg_PrintLine(&p, tekst, -1);
  }
  // Sheet (1-based) and baseline of each text, in print order; sheet 0 when it is on none.
  struct Plek {
    int blad = 0;
    float y = 0.0f;
    int aantal = 0;
  };
  Plek Waar(const std::string& tekst) const {
    Plek w;
    for (size_t b = 0; b < p.Bladen().size(); ++b)
      for (const KrgItem& it : p.Bladen()[b].items)
        if (it.soort == KrgItem::Tekst && it.tekst == tekst) {
          if (w.aantal++ == 0) w.blad = static_cast<int>(b) + 1, w.y = it.y;
        }
    return w;
  }
  int Aantal(const std::string& tekst, int blad) const {
    int n = 0;
    if (blad >= 1 && static_cast<size_t>(blad) <= p.Bladen().size())
      for (const KrgItem& it : p.Bladen()[static_cast<size_t>(blad) - 1].items)
        if (it.soort == KrgItem::Tekst && it.tekst == tekst) ++n;
    return n;
  }
  // A table head as the reports print it: a keep request for the head and one row, the column
  // heads, the rule under them.
  void Kop() {
    const int32_t keep[2] = {2, 0};
    krg_PrintVrij(&p, keep, 2, 0.0f, nullptr, nullptr, 0);
    krg_PrintLine(&p, "Staaf  N [kN]  u.c.", -1);
    krg_PrintUnderLine(&p);
  }
  CKrgPagina p;
};

class KrgTabelKop : public KrgTabelKopBasis {};

TEST_F(KrgTabelKop, AHeadGoesToTheNextSheetWhenItsFirstRowDoesNotFitBelowIt) {
  // The head from printY = y0: its line to y0 + 4.5861; its rule 0.4 em (10 pt: 1.4111 mm) below the
  // baseline y0 + 0.78 x 4.5861 = y0 + 3.5772, at y0 + 4.9883, and the print position 0.8 below it:
  // y0 + 5.7883. Its row then needs 4.5861 more: head and row together 10.3744 mm. The keep
  // request of 2 lines asks 9.1722 mm.
  struct Geval {
    int regels;       // body lines before the table
    int kopBlad;      // sheet of the head
    int rijBlad;      // sheet of its first row
  } gevallen[] = {
      // 53 lines: y0 = 25 + 53 x 4.5861 = 268.06; 268.06 + 10.37 = 278.44 <= 282: all on sheet 1.
      {53, 1, 1},
      // 54 lines: y0 = 272.65; the request (9.17 <= 9.35 left) fits, the row (278.44 + 4.59 =
      // 283.03 > 282) does not: the head goes with it to the top of sheet 2.
      {54, 2, 2},
      // 55 lines: y0 = 277.24; the request does not fit (286.41 > 282): sheet 2 from the start.
      {55, 2, 2},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.regels);
    krg_ResetVoorTests();
    krg_StartRapport(&p, "");
    Regels(g.regels);
    Kop();
    krg_PrintLine(&p, "S1  12.5  0.341", -1);
    const Plek kop = Waar("Staaf  N [kN]  u.c."), rij = Waar("S1  12.5  0.341");
    EXPECT_EQ(kop.aantal, 1);
    EXPECT_EQ(kop.blad, g.kopBlad);
    EXPECT_EQ(rij.blad, g.rijBlad);
    EXPECT_EQ(Waar("regel").aantal, g.regels);  // nothing lost, nothing twice
    if (g.kopBlad == 2) {
      // At the top of sheet 2: the head's baseline 25 + 3.5772, its row's 25 + 5.7883 + 3.5772.
      EXPECT_NEAR(kop.y, kTop + 0.78f * kRegel, 1e-3);
      EXPECT_NEAR(rij.y, kTop + 5.7883f + 0.78f * kRegel, 2e-3);
      // Sheet 1 ends with its last body line: 25 + 54 x 4.5861 at most.
      float laatste = 0.0f;
      for (const KrgItem& it : p.Bladen()[0].items)
        if (it.soort == KrgItem::Tekst && !it.tekst.empty()) laatste = std::max(laatste, it.y);
      EXPECT_LT(laatste, kTop + static_cast<float>(g.regels) * kRegel);
    }
    // The head's rule goes with it: sheet 1 holds no rule below its last line.
    int regels1 = 0;
    for (const KrgItem& it : p.Bladen()[0].items)
      if (it.soort == KrgItem::Lijn && it.y > kTop) ++regels1;
    EXPECT_EQ(regels1, g.kopBlad == 1 ? 1 : 0);
  }
}

void KopRoutine(CKrgPagina* pagina, void* arg) {
  ++*static_cast<int*>(arg);
  krg_Sel_font(pagina, 3);
  krg_PrintLine(pagina, "Staaf  N [kN]", -1);
  krg_PrintUnderLine(pagina);
  krg_Sel_font(pagina, 2);
}

TEST_F(KrgTabelKop, AHeadPrintedByItsRoutineMovesOnceAndIsNotPrintedAgain) {
  // 54 lines: y0 = 272.65. The first request of 2 lines (9.17 of 9.35 mm) fits and prints the head:
  // a 12 pt line, baseline y0 + 0.78 x 5.5033 = 276.94, rule 0.4 x 12 x 0.35278 = 1.6933 below it
  // at 278.64, print position 279.44. The row's request of one line (284.03 > 282) starts sheet 2:
  // the head waits there for its row and the routine that repeats it on a new sheet is not called.
  Regels(54);
  int aantal = 0;
  const int32_t eerste[2] = {2, 0}, rij[2] = {1, 0};
  EXPECT_EQ(krg_PrintVrij(&p, eerste, 2, 0.0f, KopRoutine, &aantal, 1), 0);
  EXPECT_EQ(krg_PrintVrij(&p, rij, 2, 0.0f, KopRoutine, &aantal, 0), 1);
  krg_PrintLine(&p, "S1  12.5", -1);
  EXPECT_EQ(aantal, 1);
  const Plek kop = Waar("Staaf  N [kN]"), r = Waar("S1  12.5");
  EXPECT_EQ(kop.aantal, 1);
  EXPECT_EQ(kop.blad, 2);
  EXPECT_EQ(r.blad, 2);
  EXPECT_NEAR(kop.y, kTop + 0.78f * 12.0f * 25.4f / 72.0f * 1.3f, 1e-3);
  // A second break of the same table repeats the head by its routine, as before: on sheet 2 the
  // head ends at 25 + 4.2926 + 1.6933 + 0.8 = 31.79, its row at 36.37; 53 rows more reach 279.43,
  // and the next row's request (284.02 > 282) starts sheet 3 with the head printed again.
  Regels(53, "rij");
  EXPECT_EQ(p.bladNummer, 2);
  EXPECT_EQ(krg_PrintVrij(&p, rij, 2, 0.0f, KopRoutine, &aantal, 0), 1);
  EXPECT_EQ(aantal, 2);
  EXPECT_EQ(Waar("Staaf  N [kN]").aantal, 2);
  EXPECT_EQ(Aantal("Staaf  N [kN]", 3), 1);
}

TEST_F(KrgTabelKop, AHeadTallerThanHalfASheetRunsOnAndNothingLoops) {
  // A marked head of 70 lines (321 mm, more than the 257 of a sheet) after 5 lines: it breaks in
  // its middle, stays where it began and runs on; the sheets hold 56 lines each: 5 + 70 + 1 = 76
  // lines on 2 sheets, each once.
  Regels(5);
  krg_TabelKopBegin(&p);
  for (int i = 0; i < 70; ++i) krg_PrintLine(&p, ("kop " + std::to_string(i)).c_str(), -1);
  krg_TabelKopEinde(&p);
  krg_PrintLine(&p, "rij", -1);
  ASSERT_EQ(p.Bladen().size(), 2u);
  for (int i = 0; i < 70; ++i) EXPECT_EQ(Waar("kop " + std::to_string(i)).aantal, 1) << i;
  EXPECT_EQ(Waar("kop 0").blad, 1);
  EXPECT_EQ(Waar("kop 69").blad, 2);
  // A head that is its sheet's first text and leaves no room for its row stays there: 56 lines
  // from the top (256.82 of 257 mm), its row on the next sheet, the head not again.
  krg_ResetVoorTests();
  krg_StartRapport(&p, "");
  krg_TabelKopBegin(&p);
  Regels(56, "kop");
  krg_TabelKopEinde(&p);
  Regels(1, "rij");
  ASSERT_EQ(p.Bladen().size(), 2u);
  EXPECT_EQ(Aantal("kop", 1), 56);
  EXPECT_EQ(Aantal("kop", 2), 0);
  EXPECT_EQ(Waar("rij").blad, 2);
}

TEST_F(KrgTabelKop, MarkedColumnHeadsBelowATitlesRuleGoWithTheTitle) {
  // Title, rule and a column-head line below it, marked as one head (the rule alone would end the
  // head at the title).
  Regels(52);
  krg_PrintSkipLine(&p, 1);  // 263.48 + 4.59 = 268.06
  krg_TabelKopBegin(&p);
  krg_Sel_font(&p, 3);
  krg_PrintLine(&p, "Belastingen", -1);
  krg_PrintUnderLine(&p);
  krg_Sel_font(&p, 2);
  krg_PrintLine(&p, "permanent", -1);
  krg_TabelKopEinde(&p);
  krg_PrintLine(&p, "N [kN]  300.0", -1);
  // From 268.06: the title's baseline 0.78 x 5.5033 below, its rule 1.6933 under that and the print
  // position 0.8 lower: 274.85; the column head to 279.43; the row (284.02 > 282) does not fit:
  // the title and the column head go with it to sheet 2.
  EXPECT_EQ(Waar("Belastingen").blad, 2);
  EXPECT_EQ(Waar("permanent").blad, 2);
  EXPECT_EQ(Waar("N [kN]  300.0").blad, 2);
  EXPECT_EQ(Waar("regel").blad, 1);
  EXPECT_NEAR(Waar("Belastingen").y, kTop + 0.78f * 12.0f * 25.4f / 72.0f * 1.3f, 1e-3);
}

TEST_F(KrgTabelKop, APartHeadingTakesItsContentsEntryAlongAndAVerdictStays) {
  // A part heading (keep request, contents entry, blank line, title, rule) after 53 lines, then a
  // block of 10 lines that does not fit: the heading goes with the block, its contents entry names
  // sheet 2.
  Regels(53);  // y0 = 268.06
  const int32_t twee[2] = {2, 1}, tien[2] = {10, 0};
  krg_PrintVrij(&p, twee, 2, 0.0f, nullptr, nullptr, 0);  // 4.59 + 5.50 = 10.09 <= 13.94
  krg_SetTabelGeg1(&p, "Bordes", 157000);
  krg_PrintSkipLine(&p, 1);
  krg_Sel_font(&p, 3);
  krg_PrintLine(&p, "Bordes", -1);
  krg_PrintUnderLine(&p);
  krg_Sel_font(&p, 2);
  EXPECT_EQ(krg_PrintVrij(&p, tien, 2, 0.0f, nullptr, nullptr, 0), 1);
  krg_PrintLine(&p, "inhoud", -1);
  EXPECT_EQ(Waar("Bordes").blad, 2);
  ASSERT_EQ(p.Inhoud().size(), 1u);
  EXPECT_EQ(p.Inhoud()[0].blad, 2);
  // A verdict with its rule closes what is above it: a new sheet after it leaves it where it is.
  krg_ResetVoorTests();
  krg_StartRapport(&p, "");
  Regels(54);
  krg_Sel_font(&p, 3);
  krg_PrintLine(&p, "Oordeel: voldoet", -1);
  krg_PrintUnderLine(&p);
  krg_GeenTabelKop(&p);
  krg_Sel_font(&p, 2);
  krg_SkipToNextPage(&p, 0.0f);
  krg_PrintLine(&p, "volgende", -1);
  EXPECT_EQ(Waar("Oordeel: voldoet").blad, 1);
  EXPECT_EQ(Waar("volgende").blad, 2);
}

TEST_F(KrgTabelKop, AGridTableStartsWithItsTitlesHeaderAndFirstRowOnOneSheet) {
  // After 54 lines (272.65 mm, 9.35 left) a grid of 9 pt rows (9 x 25.4 / 72 x 1.3 = 4.1275 mm): its
  // header row and first row take 8.2550 and fit; a title line of the body font before them adds
  // 4.5861 (12.84 in all) and does not: the table then starts on sheet 2, its header once.
  struct Geval {
    const char* titel;
    int kopBlad;
  } gevallen[] = {{"", 1}, {"Unity checks", 2}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.titel);
    krg_ResetVoorTests();
    krg_StartRapport(&p, "");
    Regels(54);
    KRG_TABEL t{};
    ASSERT_EQ(krg_TableDefine(4, 2, 1, &t, 1), 1);
    for (int k = 0; k < 2; ++k) krg_TableDefineCol(&t, k, 10, k == 0 ? -1 : 1, 0);
    ASSERT_EQ(krg_TableDefineCells(&t), 1);
    krg_TableDefineHeader(&t, 0, g.titel, nullptr, nullptr, 1);
    krg_TableCell_Text(&t, 0, 0, "%s", "", "Staaf");
    krg_TableCell_Text(&t, 0, 1, "%s", "", "u.c.");
    for (int r = 1; r < 4; ++r) {
      krg_TableCell_Text(&t, r, 0, "S%s", "", std::to_string(r).c_str());
      krg_TableCell_Double(&t, r, 1, "%.3f", "", r / 10.0);
    }
    ASSERT_EQ(krg_TablePrint(&t, &p, 0, 0, 0), 1);
    krg_TableFree(&t);
    // Without a title the header and S1 fill sheet 1 to 280.90; S2 (285.03) runs on below the
    // header repeated on sheet 2. With it the whole table stands on sheet 2 below one header.
    const Plek kop = Waar("Staaf"), rij = Waar("S1");
    EXPECT_EQ(kop.aantal, g.kopBlad == 1 ? 2 : 1);
    EXPECT_EQ(kop.blad, g.kopBlad);
    EXPECT_EQ(rij.blad, g.kopBlad);
    if (g.titel[0]) {
      EXPECT_EQ(Waar(g.titel).aantal, 1);
      EXPECT_EQ(Waar(g.titel).blad, 2);
    }
  }
}

}  // namespace

namespace {

// The rows of a table that run on to a new sheet take their head along (krg_HerhaalTabelKop), as
// the connection report asks: a table of at most a third of a sheet (85.67 mm) moves whole, a
// longer one gets its head again at the top of the new sheet.
class KrgKopMetRijen : public KrgTabelKopBasis {};

TEST_F(KrgKopMetRijen, AShortTableWhoseRowsRunOnMovesWhole) {
  // After 50 lines (y0 = 254.31) the head ends at y0 + 5.7883 = 260.09 and four rows fit (277.44);
  // the fifth, or a keep request of 3 lines (13.76 mm) before a sum line, does not. The table on
  // sheet 1 is 260.09 + 4 x 4.5861 - 254.31 = 24.13 mm: it goes to the top of sheet 2 whole, with
  // what comes now below it. Without the setting the rows run on alone, as before.
  struct Geval {
    bool herhalen;
    bool vrijVoorSom;  // the sum line after a keep request, else a fifth row
    int kopBlad;
  } gevallen[] = {{true, false, 2}, {true, true, 2}, {false, false, 1}, {false, true, 1}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(std::to_string(g.herhalen) + " " + std::to_string(g.vrijVoorSom));
    krg_ResetVoorTests();
    krg_StartRapport(&p, "");
    EXPECT_EQ(krg_HerhaalTabelKop(&p, g.herhalen ? 1 : 0), 0);
    Regels(50);
    Kop();
    Regels(4, "rij");
    if (g.vrijVoorSom) {
      const int32_t drie[2] = {3, 0};
      EXPECT_EQ(krg_PrintVrij(&p, drie, 1, 0.0f, nullptr, nullptr, 0), 1);
      krg_PrintLine(&p, "Som", -1);
    } else {
      krg_PrintLine(&p, "rij 5", -1);
    }
    const char* na = g.vrijVoorSom ? "Som" : "rij 5";
    const Plek kop = Waar("Staaf  N [kN]  u.c."), laatste = Waar(na);
    EXPECT_EQ(kop.aantal, 1);
    EXPECT_EQ(kop.blad, g.kopBlad);
    EXPECT_EQ(Aantal("rij", g.kopBlad), 4);
    EXPECT_EQ(laatste.blad, 2);
    EXPECT_EQ(Waar("regel").aantal, 50);
    EXPECT_EQ(Aantal("regel", 2), 0);
    if (g.herhalen) {
      // Head at the top; what comes now 24.13 mm lower.
      EXPECT_NEAR(kop.y, kTop + 0.78f * kRegel, 1e-3);
      EXPECT_NEAR(laatste.y, kTop + 24.13f + 0.78f * kRegel, 1e-2);
      // Its rule went along: sheet 1 holds none below its heading.
      int regels1 = 0;
      for (const KrgItem& it : p.Bladen()[0].items)
        if (it.soort == KrgItem::Lijn && it.y > kTop) ++regels1;
      EXPECT_EQ(regels1, 0);
    } else {
      EXPECT_NEAR(laatste.y, kTop + 0.78f * kRegel, 1e-3);
    }
  }
}

TEST_F(KrgKopMetRijen, ALongTableGetsItsHeadAgainOnEverySheet) {
  // After 5 lines (y0 = 47.93) the head ends at 53.72 and 49 rows fill sheet 1 (278.44); the table
  // there (234 mm) is longer than a third of a sheet. Sheet 2 starts with the head again (its
  // baseline 25 + 3.5772, its rule) and row 50 below it at 25 + 5.7883 + 3.5772; rows 50 to 103
  // fill sheet 2 (30.79 + 54 x 4.5861 = 278.44), and sheet 3 starts with the head once more.
  krg_HerhaalTabelKop(&p, 1);
  Regels(5);
  Kop();
  for (int i = 1; i <= 110; ++i) krg_PrintLine(&p, ("rij " + std::to_string(i)).c_str(), -1);
  ASSERT_EQ(p.Bladen().size(), 3u);
  for (int b = 1; b <= 3; ++b) EXPECT_EQ(Aantal("Staaf  N [kN]  u.c.", b), 1) << b;
  for (int i = 1; i <= 110; ++i) EXPECT_EQ(Waar("rij " + std::to_string(i)).aantal, 1) << i;
  EXPECT_EQ(Waar("rij 49").blad, 1);
  EXPECT_EQ(Waar("rij 50").blad, 2);
  EXPECT_NEAR(Waar("rij 50").y, kTop + 5.7883f + 0.78f * kRegel, 2e-3);
  EXPECT_EQ(Waar("rij 103").blad, 2);
  EXPECT_EQ(Waar("rij 104").blad, 3);
  for (int b = 2; b <= 3; ++b) {
    float kop = 0.0f;
    int regels = 0;
    for (const KrgItem& it : p.Bladen()[static_cast<size_t>(b) - 1].items) {
      if (it.soort == KrgItem::Tekst && it.tekst == "Staaf  N [kN]  u.c.") kop = it.y;
      if (it.soort == KrgItem::Lijn && it.y > kTop) ++regels;
    }
    EXPECT_NEAR(kop, kTop + 0.78f * kRegel, 1e-3) << b;
    EXPECT_EQ(regels, 1) << b;
  }
}

TEST_F(KrgKopMetRijen, AHeadThatASheetBreakSplitsGoesAlongAtItsRule) {
  // After 52 lines (263.48) a block's title (12 pt, to 268.98) and a line (273.57) stand at the
  // foot; the head's next line wraps over 3 lines, whose keep request (287.33 > 282) starts sheet
  // 2. At the head's rule its start goes along: the title at the top of sheet 2. Without the
  // setting it stays at the foot of sheet 1.
  for (bool herhalen : {true, false}) {
    SCOPED_TRACE(herhalen);
    krg_ResetVoorTests();
    krg_StartRapport(&p, "");
    krg_HerhaalTabelKop(&p, herhalen ? 1 : 0);
    Regels(52);
    const int32_t twee[2] = {2, 0};
    krg_PrintVrij(&p, twee, 2, 0.0f, nullptr, nullptr, 0);
    krg_Sel_font(&p, 3);
    krg_PrintLine(&p, "Boutrijkrachten", -1);
    krg_Sel_font(&p, 2);
    krg_PrintLine(&p, "Herverdeling: nee", -1);
    krg_NumberOfRegularLinesToKeepTogether(&p, 3);
    Regels(3, "verdeling");
    krg_PrintLine(&p, "Rij  F [kN]", -1);
    krg_PrintUnderLine(&p);
    krg_PrintLine(&p, "1  231.5", -1);
    const int blad = herhalen ? 2 : 1;
    EXPECT_EQ(Waar("Boutrijkrachten").blad, blad);
    EXPECT_EQ(Waar("Herverdeling: nee").blad, blad);
    EXPECT_EQ(Aantal("verdeling", 2), 3);
    EXPECT_EQ(Waar("1  231.5").blad, 2);
    if (herhalen) {
      EXPECT_NEAR(Waar("Boutrijkrachten").y, kTop + 0.78f * 12.0f * 25.4f / 72.0f * 1.3f, 1e-3);
      // Below the title and its line (10.09 mm) the wrapped lines follow.
      float eerste = 1e9f;
      for (const KrgItem& it : p.Bladen()[1].items)
        if (it.soort == KrgItem::Tekst && it.tekst == "verdeling") eerste = std::min(eerste, it.y);
      EXPECT_NEAR(eerste, kTop + 12.0f * 25.4f / 72.0f * 1.3f + kRegel + 0.78f * kRegel, 1e-2);
    }
  }
}

TEST_F(KrgKopMetRijen, ATableEndsAtTheNextTitleAndAtAPageBreak) {
  // A table at the foot of sheet 1 with its rows, then a block whose keep request starts sheet 2:
  // its title in a heading font begins it, the table's head is not printed there. The same after a
  // page break and a line of the next part.
  for (bool titel : {true, false}) {
    SCOPED_TRACE(titel);
    krg_ResetVoorTests();
    krg_StartRapport(&p, "");
    krg_HerhaalTabelKop(&p, 1);
    Regels(48);
    Kop();
    Regels(4, "rij");
    if (titel) {
      const int32_t vijf[2] = {5, 0};
      EXPECT_EQ(krg_PrintVrij(&p, vijf, 2, 0.0f, nullptr, nullptr, 0), 1);
      krg_Sel_font(&p, 3);
      krg_PrintLine(&p, "Stijfheid", -1);
      krg_Sel_font(&p, 2);
    } else {
      krg_SkipToNextPage(&p, 0.0f);
    }
    krg_PrintLine(&p, "volgende", -1);
    EXPECT_EQ(Waar("Staaf  N [kN]  u.c.").aantal, 1);
    EXPECT_EQ(Waar("Staaf  N [kN]  u.c.").blad, 1);
    EXPECT_EQ(Aantal("rij", 1), 4);
    EXPECT_EQ(Waar("volgende").blad, 2);
  }
}

}  // namespace
