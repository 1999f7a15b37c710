// The column layout of the report page: tab stops set through the attribute text, one mask per
// column, the wrapped text in character columns; and lines wider than the sheet, wrapped at a word
// within the printable width (a plain line at its indent, a column piece within its column), a word
// wider than the room cut, the lines of one wrapped line kept on one sheet, the text output showing
// the same lines.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "krtest.h"
#include "plat_krgrf.h"

namespace {

class KrgKolommen : public krtest::Test {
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
  // The texts of the last printed line, left to right, with their columns and masks.
  std::vector<KrgItem> Laatste() const {
    std::vector<KrgItem> r;
    const auto& items = p.Bladen().back().items;
    float y = -1;
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
      if (it->soort != KrgItem::Tekst || it->tekst.empty()) continue;
      if (y < 0) y = it->y;
      if (it->y != y) break;
      r.insert(r.begin(), *it);
    }
    return r;
  }
  float Rand() const { return p.bladBreedte - p.margeRechts; }
  static float Breedte(const KrgItem& it) {
    return krg_TekstBreedteMm(it.font, it.grootte, it.tekst.c_str(), it.attrib.c_str());
  }
  // The texts printed since `vanaf` items of the last sheet, in order.
  std::vector<KrgItem> Teksten(size_t vanaf = 0) const {
    std::vector<KrgItem> r;
    const auto& items = p.Bladen().back().items;
    for (size_t i = vanaf; i < items.size(); ++i)
      if (items[i].soort == KrgItem::Tekst && !items[i].tekst.empty() && items[i].laag != "#blad") r.push_back(items[i]);
    return r;
  }
  // Every text of every sheet within the printable width.
  void AllesBinnen() const {
    for (const KrgBlad& b : p.Bladen())
      for (const KrgItem& it : b.items) {
        if (it.soort != KrgItem::Tekst || it.tekst.empty()) continue;
        EXPECT_GE(it.x, p.margeLinks - 0.05f) << it.tekst;
        EXPECT_LE(it.x + Breedte(it), Rand() + 0.05f) << it.tekst;
      }
  }
  CKrgPagina p;
};

// "|10|20r": the second piece starts at column 10, the third ends at column 20; the mask after '#'
// gives each column its own attributes.
TEST_F(KrgKolommen, TabStopsAndColumnMasks) {
  krg_SetAttrib(&p, "|10|20r#\tH\t C");
  krg_Printf(&p, "%s", "ab\tDe\t12");
  const std::vector<KrgItem> r = Laatste();
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0].tekst, "ab");
  EXPECT_EQ(r[1].tekstKolom, 10);
  EXPECT_EQ(r[1].attrib, "H");
  EXPECT_EQ(r[2].tekstKolom, 18);  // right-aligned: 20 - 2
  EXPECT_EQ(r[2].uitlijning, 2);
  EXPECT_EQ(r[2].attrib, " C");
  EXPECT_GT(r[2].x, r[1].x);
  // An empty attribute text clears the stops: a piece then follows the one before it.
  krg_SetAttrib(&p, "");
  krg_Printf(&p, "%s", "abc\td");
  const std::vector<KrgItem> s = Laatste();
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[1].tekstKolom, 4);
}

// A sign pair of the language texts ("\xA4" "6", the superscript 6) is one character of the text
// output: "10^6" right-aligned at column 20 begins in column 17, and a piece after "m\xA4" "2" at
// column 5 follows it in column 8.
TEST_F(KrgKolommen, ASignPairIsOneColumn) {
  krg_SetAttrib(&p, "|5|20r");
  krg_Printf(&p, "%s", "a\tm\xA4" "2\t10\xA4" "6");
  const std::vector<KrgItem> r = Laatste();
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[1].tekstKolom, 5);
  EXPECT_EQ(r[2].tekstKolom, 17);
  krg_SetAttrib(&p, "|5");
  krg_Printf(&p, "%s", "a\tm\xA4" "2\tb");
  const std::vector<KrgItem> s = Laatste();
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[2].tekstKolom, 8);
  krg_SetAttrib(&p, "");
}

// Wrapped into columns: at most 20 characters on the first line, further lines indented by 5 and
// broken after a blank or a backslash.
TEST_F(KrgKolommen, WrappedTextInColumns) {
  const size_t voor = p.acties.size();
  krg_PrintfAutoWrap(&p, "Pad: %s", "C:\\een\\twee\\drie\\vier", 0, " \\", 5, 20);
  std::vector<std::string> r;
  for (size_t i = voor; i < p.acties.size(); ++i)
    if (p.acties[i].soort == KrgPaginaActie::Regel) r.push_back(p.acties[i].tekst);
  // "Pad: C:\een\twee\drie\vier": the last break character within 20 is the backslash after
  // "twee" (index 15); the rest, 10 characters, fits the 15 of a further line.
  EXPECT_EQ(r, (std::vector<std::string>{"Pad: C:\\een\\twee\\", "     drie\\vier"}));
}

// A sentence of 30 words is more than the 175 mm of an A4 sheet with margins of 20 and 15 mm:
// it goes on over further lines, each broken at a blank, each after the first at the indent of
// the first (three blanks); the words come out unchanged and in their order.
TEST_F(KrgKolommen, PlainLineWrapsAtAWordAtItsIndent) {
  std::string zin = "   ";
  for (int i = 1; i <= 30; ++i) zin += "woord" + std::to_string(i) + (i < 30 ? " " : "");
  const size_t voor = p.Bladen().empty() ? 0 : p.Bladen().back().items.size();
  krg_Printf(&p, "%s", zin.c_str());
  const std::vector<KrgItem> r = Teksten(voor);
  ASSERT_GE(r.size(), 2u);
  std::string samen;
  for (size_t i = 0; i < r.size(); ++i) {
    EXPECT_EQ(r[i].tekst.compare(0, 4, "   w"), 0) << r[i].tekst;  // the indent, then a word
    EXPECT_EQ(r[i].x, p.margeLinks);
    if (i > 0) {
      EXPECT_GT(r[i].y, r[i - 1].y);
      // The first word of this line did not fit on the line before.
      const std::string woord = r[i].tekst.substr(3, r[i].tekst.find(' ', 3) - 3);
      KrgItem langer = r[i - 1];
      langer.tekst += " " + woord;
      EXPECT_GT(p.margeLinks + Breedte(langer), Rand());
    }
    samen += (i ? " " : "") + r[i].tekst.substr(3);
  }
  EXPECT_EQ(samen, zin.substr(3));
  AllesBinnen();
  // One call, one record of the whole text.
  EXPECT_EQ(p.acties.back().soort, KrgPaginaActie::Regel);
  EXPECT_EQ(p.acties.back().tekst, zin);
  EXPECT_EQ(krg_AantalRegels(&p, p.font, zin.c_str()), static_cast<int32_t>(r.size()));
  EXPECT_EQ(krg_AantalRegels(&p, p.font, "kort"), 1);
}

// A word wider than the sheet is cut where it reaches the margin, not left past it.
TEST_F(KrgKolommen, WordWiderThanTheSheetIsCut) {
  const std::string woord(200, 'x');
  krg_Printf(&p, "%s", woord.c_str());
  const std::vector<KrgItem> r = Teksten();
  ASSERT_GE(r.size(), 2u);
  std::string samen;
  for (const KrgItem& it : r) samen += it.tekst;
  EXPECT_EQ(samen, woord);
  // The first piece takes as many letters as fit: one more would pass the margin.
  KrgItem meer = r[0];
  meer.tekst += "x";
  EXPECT_GT(p.margeLinks + Breedte(meer), Rand());
  AllesBinnen();
}

// Columns "|10|50r": a piece too long for the room between its stop (10) and the right-aligned
// piece wraps within that room; the right-aligned stop 120 lies past the margin (120 character
// columns are wider than the sheet) and is taken back to it.
TEST_F(KrgKolommen, ColumnPieceWrapsWithinItsColumn) {
  krg_SetAttrib(&p, "|10|120r");
  std::string lang;
  for (int i = 0; i < 25; ++i) lang += "kolomtekst ";
  lang.pop_back();
  krg_Printf(&p, "%s", ("rij\t" + lang + "\t0.33").c_str());
  const std::vector<KrgItem> r = Teksten();
  ASSERT_GE(r.size(), 4u);
  EXPECT_EQ(r[0].tekst, "rij");
  const KrgItem* uc = nullptr;
  for (const KrgItem& it : r)
    if (it.tekst == "0.33") uc = &it;
  ASSERT_NE(uc, nullptr);
  EXPECT_EQ(uc->uitlijning, 2);
  EXPECT_NEAR(uc->x + Breedte(*uc), Rand(), 0.01f);
  EXPECT_EQ(uc->y, r[1].y);  // on the row's first line
  // The pieces of the long text: at its stop, each ending before the right-aligned text.
  std::string samen;
  for (const KrgItem& it : r) {
    if (&it == uc || it.tekst == "rij") continue;
    EXPECT_EQ(it.x, r[1].x);
    EXPECT_LT(it.x + Breedte(it), uc->x);
    samen += (samen.empty() ? "" : " ") + it.tekst;
  }
  EXPECT_EQ(samen, lang);
  AllesBinnen();
}

// At a sheet's foot a line that wraps into two starts the next sheet with both its lines; a line
// that fits stays. The text output shows the wrapped lines as the sheet does.
TEST_F(KrgKolommen, WrappedLinesStayOnOneSheetAndInTheText) {
  while (krg_RuimteOver(&p) >= 2.0f * krg_RegelHoogte(2)) krg_Printf(&p, "%s", "regel");
  ASSERT_GE(krg_RuimteOver(&p), krg_RegelHoogte(2));
  std::string zin;
  for (int i = 0; i < 10; ++i) zin += "lang woord ";
  zin += "einde";
  ASSERT_EQ(krg_AantalRegels(&p, 2, zin.c_str()), 2);
  krg_Printf(&p, "%s", zin.c_str());
  ASSERT_EQ(p.Bladen().size(), 2u);
  const std::vector<KrgItem> r = Teksten();
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].tekst + " " + r[1].tekst, zin);
  const std::string pad = ::testing::TempDir() + "/omloop.txt";
  ASSERT_EQ(krg_SchrijfTekst(&p, pad.c_str()), 1);
  std::ifstream f(pad);
  std::stringstream s;
  s << f.rdbuf();
  const std::string tekst = s.str(), blad2 = tekst.substr(tekst.find('\f') + 1);
  EXPECT_NE(blad2.find(r[0].tekst + "\n" + r[1].tekst + "\n"), std::string::npos) << tekst;
  std::remove(pad.c_str());
}

// The text written for the page, of every sheet.
std::string TekstVan(CKrgPagina& p, const char* naam) {
  const std::string pad = ::testing::TempDir() + "/" + naam;
  if (krg_SchrijfTekst(&p, pad.c_str()) != 1) return {};
  std::ifstream f(pad);
  std::stringstream s;
  s << f.rdbuf();
  std::remove(pad.c_str());
  return s.str();
}

// A line of padded columns ("label   value   remark") that wraps goes on under the column its
// break falls in, not at column 0 (the steel job's "Voorwaarde ... NB.74: ..." ran back to the
// margin); a line without columns keeps its leading blanks (the test above).
TEST_F(KrgKolommen, WrappedColumnLineGoesOnUnderItsColumn) {
  krg_Sel_font(&p, 7);  // the fixed-width font the padded lines are set in
  std::string opmerking;
  for (int i = 0; i < 12; ++i) opmerking += "voorwaarde" + std::to_string(i) + " ";
  opmerking.pop_back();
  const std::string regel = "Steunafstand l1 [m]         4.00    Voorwaarde    " + opmerking;
  const size_t kolom = regel.find("voorwaarde0");
  const size_t voor = p.Bladen().empty() ? 0 : p.Bladen().back().items.size();
  krg_Printf(&p, "%s", regel.c_str());
  const std::vector<KrgItem> r = Teksten(voor);
  ASSERT_GE(r.size(), 2u);
  for (size_t i = 1; i < r.size(); ++i) {
    EXPECT_EQ(r[i].tekst.find_first_not_of(' '), kolom) << r[i].tekst;
    EXPECT_EQ(r[i].tekst.compare(kolom, 10, "voorwaarde"), 0) << r[i].tekst;
  }
  AllesBinnen();
  const std::string tekst = TekstVan(p, "kolomregel.txt");
  EXPECT_NE(tekst.find("\n" + std::string(kolom, ' ') + "voorwaarde"), std::string::npos) << tekst;
  krg_Sel_font(&p, 2);
}

// The wrapping print form wraps as the plain one does: at the indent, the lines kept together
// (it broke the line at column 0 into lines printed one by one).
TEST_F(KrgKolommen, AutoWrapGoesOnAtTheIndent) {
  std::string zin = "  ";
  for (int i = 1; i <= 30; ++i) zin += "woord" + std::to_string(i) + (i < 30 ? " " : "");
  const size_t voor = p.Bladen().empty() ? 0 : p.Bladen().back().items.size();
  krg_PrintfAutoWrap(&p, "%s", zin.c_str());
  const std::vector<KrgItem> r = Teksten(voor);
  ASSERT_GE(r.size(), 2u);
  for (const KrgItem& it : r) EXPECT_EQ(it.tekst.compare(0, 3, "  w"), 0) << it.tekst;
  EXPECT_EQ(p.acties.back().tekst, zin);  // one line of the record
}

// Two pieces of a line that would touch on paper ("lengte [mm]" right-aligned at 26 ending where
// "breedte [mm]" right-aligned at 38 begins) are no line that fits: the second wraps within its
// column. Two texts that do touch on paper (a text printed right-aligned beside the line printed
// last) stand a blank apart in the text output; a figure stands there as its line.
TEST_F(KrgKolommen, TextOutputKeepsTextsApartAndNamesAFigure) {
  krg_SetAttrib(&p, "|26r|38r");
  const size_t voor = p.Bladen().empty() ? 0 : p.Bladen().back().items.size();
  krg_Printf(&p, "%s", "Onderdeel\tlengte [mm]\tbreedte [mm]");
  krg_SetAttrib(&p, "");
  const std::vector<KrgItem> kop = Teksten(voor);
  ASSERT_GE(kop.size(), 3u);
  for (size_t i = 1; i < kop.size(); ++i)
    if (kop[i].y == kop[i - 1].y) {
      EXPECT_GE(kop[i].x, kop[i - 1].x + Breedte(kop[i - 1]) + 0.3f) << kop[i].tekst;
    }
  krg_Printf(&p, "%s", "Onderdeel lengte [mm]");
  const float w = krg_TekstBreedteMm(p.font, 0.0f, "Onderdeel lengte [mm]", "");
  krg_PrintRightAt(&p, w + krg_TekstBreedteMm(p.font, 0.0f, "breedte [mm]", ""), "breedte [mm]", -1);
  krg_Printf(&p, "%s", "Moment-rotatiediagram");
  ASSERT_EQ(krg_FigStart(&p, 30.0f), 1);
  ASSERT_EQ(krg_Init_Fig(&p, p.margeLinks, p.printY, 100.0f, 30.0f, 0, 0.0f, 0.0f, 1.0f, 1.0f, 1, 0), 1);
  krg_MoveTo(&p, 0.0f, 0.0f);
  krg_LineTo(&p, 1.0f, 1.0f);
  ASSERT_EQ(krg_FigEnd(&p), 1);
  krg_Printf(&p, "%s", "na de figuur");
  const std::string tekst = TekstVan(p, "figuur.txt");
  EXPECT_NE(tekst.find("Onderdeel lengte [mm] breedte [mm]\n"), std::string::npos) << tekst;
  EXPECT_EQ(tekst.find("[mm]breedte"), std::string::npos) << tekst;
  // The figure's line between the heading and what follows.
  EXPECT_NE(tekst.find("Moment-rotatiediagram\n[figuur: zie het PDF-rapport]\nna de figuur\n"), std::string::npos) << tekst;
}

}  // namespace
