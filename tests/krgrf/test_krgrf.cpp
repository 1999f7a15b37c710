// The report page: layout, keep-together, tables across sheets, figures, the typed templates, and
// the PDF, text, PNG and DXF writers.
#include <dl_creationadapter.h>
#include <dl_dxf.h>

#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "geheugen_export.h"
#include "krtest.h"
#include "plat_krgrf.h"
#include "plat_win32_tekens.h"

namespace {

// Body line: 10 pt x 25.4 / 72 x 1.3 = 4.5861 mm. Text area of an A4 sheet: from the top margin 15
// plus the heading band 10 = 25 mm down to 297 - 15 = 282 mm, 257 mm high.
constexpr float kRegel = 10.0f * 25.4f / 72.0f * 1.3f;
constexpr float kTabelRegel = 9.0f * 25.4f / 72.0f * 1.3f;

class Krgrf : public krtest::Test {
 protected:
  void SetUp() override {
    krtest::Test::SetUp();
    krg_ResetVoorTests();
    krg_StartRapport(&p, "Rapport proef");
  }
  void TearDown() override {
    krg_ResetVoorTests();
    krtest::Test::TearDown();
  }
  std::string Pad(const std::string& naam) const { return ::testing::TempDir() + naam; }
  static std::string Lees(const std::string& pad) {
    std::ifstream f(pad, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  static std::string Uitvoer(const std::string& opdracht) {
    std::string uit;
    if (FILE* f = popen(opdracht.c_str(), "r")) {
      char buf[4096];
      size_t n;
      while ((n = fread(buf, 1, sizeof buf, f)) > 0) uit.append(buf, n);
      pclose(f);
    }
    return uit;
  }
  static bool Heeft(const char* programma) {
    return std::system((std::string("command -v ") + programma + " >/dev/null 2>&1").c_str()) == 0;
  }
  int Cellen(int rij, int blad) const {
    int n = 0;
    for (const KrgPaginaActie& a : p.acties)
      if (a.soort == KrgPaginaActie::TabelCel && a.aantal == rij && a.blad == blad) ++n;
    return n;
  }
  CKrgPagina p;
};

struct Kop {
  int aantal = 0;
  int blad = 0;
};
void KopRoutine(CKrgPagina* pagina, void* arg) {
  Kop* k = static_cast<Kop*>(arg);
  ++k->aantal;
  k->blad = pagina->bladNummer;
  krg_Sel_font(pagina, 3);
  krg_PrintLine(pagina, "Kop", -1);
  krg_Sel_font(pagina, 2);
}

TEST(KrgRecord, SizeOfTheDrawingContextIsWhatHostsCheck) { EXPECT_EQ(krg_thDCsize(), 1276); }

TEST_F(Krgrf, KeepTogetherBreaksExactlyWhenTheLinesDoNotFit) {
  for (int i = 0; i < 50; ++i) krg_PrintLine(&p, "regel", -1);
  // Left after 50 lines: 257 - 50 x 4.5861 = 27.69 mm: 6 lines (27.52) fit, 7 (32.10) do not.
  EXPECT_NEAR(p.printY, 25.0f + 50 * kRegel, 1e-3);
  Kop kop;
  const int32_t zes[2] = {6, 0}, zeven[2] = {7, 0};
  EXPECT_EQ(krg_PrintVrij(&p, zes, 2, 0.0f, KopRoutine, &kop, 0), 0);
  EXPECT_EQ(kop.aantal, 0);  // no new sheet and no first call: the head is not printed
  EXPECT_EQ(p.bladNummer, 1);
  EXPECT_EQ(krg_PrintVrij(&p, zeven, 2, 0.0f, KopRoutine, &kop, 0), 1);
  EXPECT_EQ(p.bladNummer, 2);
  EXPECT_EQ(kop.aantal, 1);
  EXPECT_EQ(kop.blad, 2);
  // The head is printed at once with the first-call flag, once even when the sheet also breaks.
  EXPECT_EQ(krg_PrintVrij(&p, zes, 2, 0.0f, KopRoutine, &kop, 1), 0);
  EXPECT_EQ(kop.aantal, 2);
  // Extra height counts: 10 lines plus 250 mm do not fit below the head line.
  const int32_t tien[2] = {10, 0};
  EXPECT_EQ(krg_PrintVrij(&p, tien, 2, 250.0f, nullptr, nullptr, 0), 1);
  EXPECT_EQ(p.bladNummer, 3);
  // A block taller than a sheet at the top of one does not leave an empty sheet behind.
  const int32_t honderd[2] = {100, 0};
  EXPECT_EQ(krg_PrintVrij(&p, honderd, 2, 0.0f, nullptr, nullptr, 0), 0);
  EXPECT_EQ(p.bladNummer, 3);
}

TEST_F(Krgrf, KeepTogetherModesReadTheirRecord) {
  for (int i = 0; i < 50; ++i) krg_PrintLine(&p, "regel", -1);
  // Mode 1 reads one entry: {6} fits (27.52 of 27.69 mm) whatever follows it in memory.
  const int32_t een[1] = {6};
  EXPECT_EQ(krg_PrintVrij(&p, een, 1, 0.0f, nullptr, nullptr, 0), 0);
  // Mode 2 with one heading line: 5 x 4.5861 + 12 pt x 25.4/72 x 1.3 = 22.93 + 5.50 = 28.43 > 27.69.
  const int32_t kop[2] = {6, 1};
  EXPECT_EQ(krg_PrintVrij(&p, kop, 2, 0.0f, nullptr, nullptr, 0), 1);
}

TEST_F(Krgrf, EmptyLinesOfTheOlderCallKeepTheirCount) {
  krg_PrintVrij(&p, 3);
  krg_PrintVrij(&p, 0);
  EXPECT_EQ(p.vrijeRegels, 3);
}

TEST_F(Krgrf, TableTallerThanASheetRepeatsItsHeader) {
  KRG_TABEL t{};
  ASSERT_EQ(krg_TableDefine(101, 3, 1, &t, 1), 1);
  for (int k = 0; k < 3; ++k) krg_TableDefineCol(&t, k, 10, k == 0 ? -1 : 1, 0);
  ASSERT_EQ(krg_TableDefineCells(&t), 1);
  krg_TableCell_Text(&t, 0, 0, "%s", "", "Staaf");
  krg_TableCell_Text(&t, 0, 1, "%s", "", "N [kN]");
  krg_TableCell_Text(&t, 0, 2, "%s", "", "u.c.");
  for (int r = 1; r < 101; ++r) {
    krg_TableCell_Text(&t, r, 0, "S%s", "", std::to_string(r).c_str());
    krg_TableCell_Double(&t, r, 1, "%.1f", "", r * 1.5);
    krg_TableCell_Double(&t, r, 2, "%.3f", r == 7 ? "CCCCC" : "", r / 100.0);
  }
  ASSERT_EQ(krg_TablePrint(&t, &p, 0, 0, 0), 1);
  krg_TableFree(&t);
  EXPECT_EQ(t.handle, 0u);
  // Rows of 9 pt: 4.1275 mm; 257 / 4.1275 = 62.3: the header and 61 rows on the first sheet, the
  // header again and the remaining 39 rows on the second.
  ASSERT_EQ(p.Bladen().size(), 2u);
  EXPECT_EQ(Cellen(0, 1), 3);
  EXPECT_EQ(Cellen(0, 2), 3);
  EXPECT_EQ(Cellen(61, 1), 3);
  EXPECT_EQ(Cellen(62, 2), 3);
  EXPECT_EQ(Cellen(62, 1), 0);
  EXPECT_NEAR(p.printY, 25.0f + 40 * kTabelRegel, 1e-3);
  // Formatted number and attribute of a cell.
  for (const KrgPaginaActie& a : p.acties)
    if (a.soort == KrgPaginaActie::TabelCel && a.aantal == 7 && a.kolom == 2) {
      EXPECT_EQ(a.tekst, "0.070");
      EXPECT_EQ(a.attrib, "CCCCC");
    }
}

TEST_F(Krgrf, TableRowCountCanBeLowered) {
  KRG_TABEL t{};
  ASSERT_EQ(krg_TableDefine(10, 1, 1, &t, 0), 1);
  krg_TableDefineCol(&t, 0, 8, -1, 0);
  krg_TableDefineCells(&t);
  for (int r = 0; r < 10; ++r) krg_TableCell_Text(&t, r, 0, "%s", "", "x");
  t.aantalRijen = 4;
  krg_TablePrint(&t, &p, 0, 0, 0);
  int n = 0;
  for (const KrgPaginaActie& a : p.acties) n += a.soort == KrgPaginaActie::TabelCel;
  EXPECT_EQ(n, 4);
  EXPECT_EQ(krg_TableDefine(0, 3, 0, &t, 0), 0);  // no rows: refused
  EXPECT_EQ(krg_TableCell_Text(&t, 99, 0, "%s", "", "x"), 0);
  EXPECT_EQ(krg_TableCell_Double(&t, 1, 0, "%d", "", 2.5), 0);  // an int conversion for a number: refused
  EXPECT_EQ(krg_TableCell_Text(&t, 1, 0, "%.2f", "", "x"), 0);   // a number conversion for a text
  krg_TableFree(&t);
}

struct Formaat {
  const char* formaat;
  bool goed;
  const char* uit;
};

TEST(KrgFormaat, ConversionsAreCheckedAgainstTheArguments) {
  // Arguments: an int 7, a double 2.5, a text "ab".
  KrgArg a[3] = {{KrgArg::Int}, {KrgArg::Dbl}, {KrgArg::Str}};
  a[0].i = 7;
  a[1].d = 2.5;
  a[2].s = "ab";
  const Formaat gevallen[] = {
      {"%d %.2f %s", true, "7 2.50 ab"},
      {"%ld|%5.1lf|%-4s|", true, "7|  2.5|ab  |"},
      {"%3d%%", true, "  7%"},
      {"geen", true, "geen"},            // arguments beyond the conversions are not used
      {"%f", false, ""},                 // int for a double
      {"%d %d", false, ""},              // double for an int
      {"%d %.2f %s %s", false, ""},      // more conversions than arguments
      {"%d %.2f %n", false, ""},         // never written through
      {"%d %.2f %q", false, ""},         // unknown conversion
      {"%d %s", false, ""},              // double for a text
  };
  for (const Formaat& g : gevallen) {
    std::string uit;
    EXPECT_EQ(krg_Formatteer(uit, g.formaat, a, 3), g.goed) << g.formaat;
    if (g.goed) { EXPECT_EQ(uit, g.uit) << g.formaat; }
  }
  // A width from the arguments: "%*d" with 4 and 7 is "   7".
  KrgArg b[2] = {{KrgArg::Int}, {KrgArg::Int}};
  b[0].i = 4;
  b[1].i = 7;
  std::string uit;
  EXPECT_TRUE(krg_Formatteer(uit, "%*d", b, 2));
  EXPECT_EQ(uit, "   7");
}

// A value that rounds to zero at its precision prints without a sign, in the conversion's width
// and flags; a small value that does not round to zero keeps it.
TEST(KrgFormaat, NoSignOnAValueThatRoundsToZero) {
  struct Geval {
    const char* formaat;
    double waarde;
    const char* uit;
  } gevallen[] = {
      {"%.3f", -0.0004, "0.000"},   {"%8.3f", -0.0004, "   0.000"}, {"%-8.3f|", -0.0004, "0.000   |"},
      {"%+.1f", -0.04, "+0.0"},     {"%.0f", -0.4, "0"},            {"%.3f", -0.0, "0.000"},
      {"%.3f", -0.0006, "-0.001"},  {"%.2e", -1e-9, "-1.00e-09"},   {"%g", -1e-7, "-1e-07"},
      {"%.1f", -2.5, "-2.5"},
  };
  for (const Geval& g : gevallen) {
    KrgArg a{KrgArg::Dbl};
    a.d = g.waarde;
    std::string uit;
    EXPECT_TRUE(krg_Formatteer(uit, g.formaat, &a, 1));
    EXPECT_EQ(uit, g.uit) << g.formaat << " " << g.waarde;
  }
}

TEST_F(Krgrf, MismatchedTemplateIsRefusedWithASoftAssertion) {
  win32::ClearDebugOutput();
  const int32_t voor = krg_AantalGeweigerdeFormaten();
  EXPECT_EQ(krg_Printf(&p, "%s = %d kN", 12.5, "N"), 0);
  EXPECT_EQ(krg_AantalGeweigerdeFormaten(), voor + 1);
  EXPECT_NE(win32::DebugOutput().find("%s = %d kN"), std::string::npos);
  ASSERT_FALSE(p.acties.empty());
  EXPECT_EQ(p.acties.back().soort, KrgPaginaActie::Geweigerd);
  EXPECT_EQ(krg_Printf(&p, "%s = %.1f kN", "N", 12.5), 1);
  EXPECT_EQ(p.acties.back().tekst, "N = 12.5 kN");
  const CString naam("IPE300");
  const float lengte = 6000.0f;
  const int16_t n = 3;
  EXPECT_EQ(krg_Printf(&p, "%s %.0f mm, %d x", naam, lengte, n), 1);
  EXPECT_EQ(p.acties.back().tekst, "IPE300 6000 mm, 3 x");
}

TEST_F(Krgrf, AttributesHoldUntilReset) {
  krg_SetAttrib(&p, "CCC");
  krg_PrintLine(&p, "een", -1);
  krg_PrintLine(&p, "twee", -1);
  krg_SetAttrib(&p, "");
  krg_PrintLine(&p, "drie", -1);
  std::vector<std::string> maskers;
  for (const KrgPaginaActie& a : p.acties)
    if (a.soort == KrgPaginaActie::Regel) maskers.push_back(a.attrib);
  EXPECT_EQ(maskers, (std::vector<std::string>{"CCC", "CCC", ""}));
}

TEST_F(Krgrf, LongerTextMeasuresWider) {
  float b1, h1, b2, h2;
  krg_Text_Afm(&p, "M", -1, 0.0f, &b1, &h1);
  krg_Text_Afm(&p, "MM", -1, 0.0f, &b2, &h2);
  EXPECT_GT(b1, 0.0f);
  EXPECT_NEAR(b2, 2 * b1, 1e-4);
  EXPECT_FLOAT_EQ(h1, h2);
  EXPECT_NEAR(h1, 10.0f * 25.4f / 72.0f, 1e-4);  // the em of the 10 pt body font
  float b3, h3;
  krg_Text_Afm(&p, "MMMMMMMMMM", 3, 0.0f, &b3, &h3);  // a length cuts the text
  EXPECT_NEAR(b3, 3 * b1, 1e-4);
}

TEST_F(Krgrf, ANewFigureMeasuresInPageMillimetresUntilItsWindowIsSet) {
  // A figure drawn at 1:10 first (100 mm of paper show 1000 model units); the next figure's texts
  // measure in paper millimetres until its own window is set, then in its model units.
  float b0, h0;
  krg_Text_Afm(&p, "M", -1, 0.0f, &b0, &h0);
  ASSERT_EQ(krg_FigStart(&p, 50.0f), 1);
  ASSERT_EQ(krg_Init_Fig(&p, 0.0f, p.printY, 100.0f, 40.0f, 0, 0.0f, 0.0f, 1000.0f, 400.0f, 0, 0), 1);
  krg_FigEnd(&p);
  ASSERT_EQ(krg_FigStart(&p, 50.0f), 1);
  float b1, h1;
  krg_Text_Afm(&p, "M", -1, 0.0f, &b1, &h1);
  EXPECT_NEAR(b1, b0, 1e-4);
  EXPECT_NEAR(h1, h0, 1e-4);
  // A window of 2 x 1 units on 100 x 50 mm: 50 mm a unit.
  ASSERT_EQ(krg_Init_Fig(&p, 0.0f, p.printY, 100.0f, 50.0f, 0, 0.0f, 0.0f, 2.0f, 1.0f, 0, 0), 1);
  krg_Text_Afm(&p, "M", -1, 0.0f, &b1, &h1);
  EXPECT_NEAR(h1, h0 / 50.0f, 1e-5);
  krg_FigEnd(&p);
}

TEST_F(Krgrf, AFittedFigureImageHoldsItsDrawingWithTheMargin) {
  // A line of 20 x 10 mm in a figure of 100 x 100 mm, with a margin of 5 mm: 30 x 20 mm, at 96
  // dots per inch 30 * 96 / 25.4 = 113.4 and 20 * 96 / 25.4 = 75.6 pixels.
  ASSERT_EQ(krg_FigStart(&p, 100.0f), 1);
  ASSERT_EQ(krg_Init_Fig(&p, 0.0f, p.printY, 100.0f, 100.0f, 0, 0.0f, 0.0f, 100.0f, 100.0f, 0, 0), 1);
  krg_MoveTo(&p, 60.0f, 10.0f);
  krg_LineTo(&p, 80.0f, 20.0f);
  krg_FigEnd(&p);
  const std::string pad = ::testing::TempDir() + "passend.png";
  ASSERT_EQ(krg_SchrijfFiguurPngPassend(&p, 0, pad.c_str(), 96.0f, 5.0f), 1);
  std::ifstream in(pad, std::ios::binary);
  unsigned char kop[24] = {};
  in.read(reinterpret_cast<char*>(kop), sizeof kop);
  const auto groot = [&](int i) { return (kop[i] << 24) | (kop[i + 1] << 16) | (kop[i + 2] << 8) | kop[i + 3]; };
  EXPECT_EQ(groot(16), 113);  // IHDR width
  EXPECT_EQ(groot(20), 76);   // IHDR height
  std::remove(pad.c_str());
}

TEST_F(Krgrf, MeasuredWidthMatchesThePdf) {
  if (!Heeft("pdftotext")) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  krg_PrintLine(&p, "Breedtemeting", -1);
  const std::string pdf = Pad("breedte.pdf");
  ASSERT_EQ(krg_SchrijfPdf(&p, pdf.c_str()), 1);
  const std::string bbox = Uitvoer("pdftotext -bbox " + pdf + " -");
  const size_t w = bbox.find(">Breedtemeting<");
  ASSERT_NE(w, std::string::npos) << bbox;
  const size_t begin = bbox.rfind("<word", w);
  double xMin = 0, xMax = 0;
  ASSERT_EQ(std::sscanf(bbox.c_str() + bbox.find("xMin=", begin), "xMin=\"%lf\"", &xMin), 1);
  ASSERT_EQ(std::sscanf(bbox.c_str() + bbox.find("xMax=", begin), "xMax=\"%lf\"", &xMax), 1);
  const double mm = krg_TekstBreedteMm(2, 0.0f, "Breedtemeting", "");
  EXPECT_NEAR(xMin, 20.0 * 72.0 / 25.4, 0.5);  // the left margin, 20 mm
  EXPECT_NEAR(xMax - xMin, mm * 72.0 / 25.4, 0.02 * mm * 72.0 / 25.4);
}

// A language text is UTF-8 in the repo and CP1252 once loaded; Greek letters and superscript 4 are
// written there as the sign byte and a Symbol-layout letter or a digit, mm² as the CP1252 byte.
TEST_F(Krgrf, SymbolsOfALanguageTextReachThePdfAndTheText) {
  if (!Heeft("pdftotext")) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  const std::string sjabloon = win32::TaalTekstNaarCp1252("¤c_LT = %.2f ¤< 1.0; A = %.0f mm²; I = %.0f mm¤4; ¤s ¤l ¤m ¤e ¤> 0");
  ASSERT_EQ(sjabloon.find('?'), std::string::npos);
  krg_Printf(&p, sjabloon.c_str(), 0.85, 5380.0, 8.356e7);
  krg_PrintLine(&p, "\xA4 blijft, x\xA4_2 onder, a\xA4", -1);  // a lone sign byte prints as itself
  const std::string verwacht = "χ_LT = 0.85 ≤ 1.0; A = 5380 mm²; I = 83560000 mm⁴; σ λ μ ε ≥ 0";
  const std::string pdf = Pad("symbolen.pdf"), txt = Pad("symbolen.txt");
  ASSERT_EQ(krg_SchrijfPdf(&p, pdf.c_str()), 1);
  ASSERT_EQ(krg_SchrijfTekst(&p, txt.c_str()), 1);
  const std::string uitPdf = Uitvoer("pdftotext -layout " + pdf + " -");
  EXPECT_NE(uitPdf.find(verwacht), std::string::npos) << uitPdf;
  const std::string uitTxt = Lees(txt);
  EXPECT_NE(uitTxt.find(verwacht + "\n"), std::string::npos) << uitTxt;  // one column per sign
  EXPECT_NE(uitTxt.find("¤ blijft, x₂ onder, a¤"), std::string::npos) << uitTxt;
  // One sign is as wide as the letter it stands for.
  EXPECT_NEAR(krg_TekstBreedteMm(2, 0.0f, "\xA4s", ""), krg_TekstBreedteMm(6, 10.0f, "s", ""), 1e-4);
}

// Lines in a proportional font padded with blanks so that their values line up on the sheet
// (labels of different lengths in characters): in the text the values start in one column, as the
// PDF draws them; lines padded to a number of characters keep their character columns.
TEST_F(Krgrf, ProportionalColumnsInTheTextWhereThePdfDrawsThem) {
  if (!Heeft("pdftotext")) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  krg_Sel_font(&p, 2);
  const std::string a = "iiiiiiiiiiiiiiii" + std::string(20, ' ');
  std::string b = "WWWW  ";
  while (krg_TekstBreedteMm(2, 0.0f, b.c_str(), "") < krg_TekstBreedteMm(2, 0.0f, a.c_str(), "")) b += ' ';
  krg_PrintLine(&p, (a + "11.5").c_str(), -1);
  krg_PrintLine(&p, (b + "22.5").c_str(), -1);
  ASSERT_NE(a.size(), b.size());
  const std::string pdf = Pad("kolommen.pdf"), txt = Pad("kolommen.txt");
  ASSERT_EQ(krg_SchrijfPdf(&p, pdf.c_str()), 1);
  ASSERT_EQ(krg_SchrijfTekst(&p, txt.c_str()), 1);
  const std::string bbox = Uitvoer("pdftotext -bbox " + pdf + " -");
  const auto xPdf = [&](const char* woord) {
    const size_t w = bbox.find(std::string(">") + woord + "<");
    double x = -1.0;
    if (w != std::string::npos) std::sscanf(bbox.c_str() + bbox.find("xMin=", bbox.rfind("<word", w)), "xMin=\"%lf\"", &x);
    return x * 25.4 / 72.0;  // mm
  };
  const std::string t = Lees(txt);
  const auto kolom = [&](const char* woord) {
    const size_t k = t.find(woord);
    return k == std::string::npos ? -1L : static_cast<long>(k - t.rfind('\n', k) - 1);
  };
  // the PDF draws both values at one place (within a blank's width)
  ASSERT_GT(xPdf("11.5"), 0.0) << bbox;
  EXPECT_NEAR(xPdf("22.5"), xPdf("11.5"), 1.0) << bbox;
  EXPECT_EQ(kolom("22.5"), kolom("11.5")) << t;
  EXPECT_GT(kolom("11.5"), 0) << t;
}

TEST_F(Krgrf, PageLabelsCountTheSheets) {
  krg_SetPaginaNummeringInstelling(2);
  char prefix[20];
  krg_GetBladPrefix("K-", prefix, 1);
  krg_PrintLine(&p, "a", -1);
  krg_SkipToNextPage(&p, 0.0f);
  krg_PrintLine(&p, "b", -1);
  const std::string txt = Pad("labels.txt");
  ASSERT_EQ(krg_SchrijfTekst(&p, txt.c_str()), 1);
  const std::string t = Lees(txt);
  EXPECT_NE(t.find("Blad K-1 van 2"), std::string::npos) << t;
  EXPECT_NE(t.find("Blad K-2 van 2"), std::string::npos) << t;
  EXPECT_NE(t.find('\f'), std::string::npos);
}

// The report frame: two head rows and a foot on every sheet; the text starts below the rows
// (15 + 2 x 4.2 + 4 = 27.4 mm) and ends above the foot band (297 - 15 - 9 = 273 mm), so a sheet
// holds floor((273 - 27.4) / 4.5861) = 53 body lines and 60 lines take two sheets.
TEST_F(Krgrf, ReportFrameOnEverySheet) {
  krg_SetPaginaNummeringInstelling(2);
  const char* links[] = {"Ligger L1", "Project: Zuid"};
  const char* rechts[] = {"Invoer: l1.txt", "Datum: 17-12-2026"};
  ASSERT_EQ(krg_SetRapportKader(&p, links, rechts, 2, "bibliotheken 1.00"), 1);
  ASSERT_EQ(krg_SetPdfInfo(&p, "Ligger L1", "J. de Vries", "Zuid"), 1);
  krg_PrintLine(&p, "regel", -1);
  EXPECT_NEAR(p.printY, 27.4f + kRegel, 1e-3);
  for (int i = 1; i < 60; ++i) krg_PrintLine(&p, "regel", -1);
  ASSERT_EQ(p.Bladen().size(), 2u);
  const std::string txt = Pad("kader.txt");
  ASSERT_EQ(krg_SchrijfTekst(&p, txt.c_str()), 1);
  const std::string t = Lees(txt);
  const size_t blad2 = t.find('\f');
  ASSERT_NE(blad2, std::string::npos);
  for (const std::string& deel : {t.substr(0, blad2), t.substr(blad2)}) {
    EXPECT_NE(deel.find("Ligger L1"), std::string::npos) << deel;
    EXPECT_NE(deel.find("Datum: 17-12-2026"), std::string::npos) << deel;
    EXPECT_NE(deel.find("bibliotheken 1.00"), std::string::npos) << deel;
  }
  EXPECT_NE(t.find("Blad 1 van 2"), std::string::npos);
  EXPECT_NE(t.substr(blad2).find("Blad 2 van 2"), std::string::npos);
  // 53 lines on the first sheet, the other 7 on the second.
  size_t regels = 0;
  for (size_t i = t.find("regel"); i < blad2; i = t.find("regel", i + 1)) ++regels;
  EXPECT_EQ(regels, 53u);
  const std::string pdf = Pad("kader.pdf");
  ASSERT_EQ(krg_SchrijfPdf(&p, pdf.c_str()), 1);
  EXPECT_NE(Lees(pdf).find("J. de Vries"), std::string::npos);  // the author in the document information
}

TEST_F(Krgrf, FirstPageNumberAndMarginsComeFromTheSettings) {
  KRG_INSTELLINGEN s;
  krg_Init_Instellingen(&s);
  s.eersteBladNummer = 5;
  s.paginaNummering = 1;
  s.marges[0] = 30.0f;
  ASSERT_EQ(krg_SetInstellingen(&s), 1);
  krg_StartRapport(&p, "");
  krg_PrintLine(&p, "a", -1);
  EXPECT_FLOAT_EQ(p.bruikbareBreedte, 210.0f - 30.0f - 15.0f);
  ASSERT_EQ(krg_SchrijfTekst(&p, Pad("vijf.txt").c_str()), 1);
  EXPECT_NE(Lees(Pad("vijf.txt")).find("Blad 5"), std::string::npos);
  s.marges[1] = -1.0f;
  EXPECT_EQ(krg_SetInstellingen(&s), 0);
}

TEST(KrgRegio, PointsAndBoxesOfAPolygonRegion) {
  const KRG_PUNT l[] = {{0, 0}, {100, 0}, {100, 40}, {40, 40}, {40, 100}, {0, 100}};  // an L
  const KRG_HRGN r = krg_CreatePolygonRgn(l, 6, 1);
  ASSERT_NE(r, 0u);
  EXPECT_EQ(krg_PtInRegion(r, 20, 80), 1);
  EXPECT_EQ(krg_PtInRegion(r, 80, 20), 1);
  EXPECT_EQ(krg_PtInRegion(r, 80, 80), 0);  // the notch of the L
  KRG_RECHTHOEK b{};
  ASSERT_EQ(krg_GetRgnBox(r, &b), 1);
  EXPECT_EQ(b.left, 0);
  EXPECT_EQ(b.right, 100);
  EXPECT_EQ(b.bottom, 100);
  KRG_PUNT uit[4];
  EXPECT_EQ(krg_GetRgnCoord(r, uit, 4, 0), 4);  // no more than the buffer holds
  EXPECT_EQ(krg_DeleteObjectRegion(r), 1);
  EXPECT_EQ(krg_PtInRegion(r, 20, 80), 0);
  EXPECT_EQ(krg_CreatePolygonRgn(l, 2, 1), 0u);
}

// A 2 x 2 24-bit DIB in one block: header, then rows of 8 bytes (6 pixel bytes and 2 padding).
HGLOBAL Dib(int32_t breedte, int32_t hoogte, size_t bytes) {
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes);
  uint8_t* d = static_cast<uint8_t*>(GlobalLock(h));
  const uint32_t kop = 40;
  std::memcpy(d, &kop, 4);
  std::memcpy(d + 4, &breedte, 4);
  std::memcpy(d + 8, &hoogte, 4);
  d[12] = 1;
  d[14] = 24;
  if (bytes >= 56) d[40 + 2] = 255;  // bottom-left pixel red (BGR)
  GlobalUnlock(h);
  return h;
}

TEST(KrgDib, PicturesAreCheckedBeforeTheyAreRead) {
  KRG_DIB dib{};
  HGLOBAL h = Dib(2, 2, 40 + 16);
  ASSERT_EQ(krg_InitDIB_structure(&dib, nullptr, h, h), 1);
  ASSERT_EQ(krg_InitDIB(&dib, nullptr), 1);
  int32_t b = 0, hh = 0;
  ASSERT_EQ(krg_DibInfo(&dib, &b, &hh), 1);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(hh, 2);
  krg_FreeDib(&dib);
  EXPECT_EQ(dib.handle, 0u);
  // Rows that the block does not hold: 1000 x 1000 pixels in 56 bytes.
  KRG_DIB kort{};
  HGLOBAL k = Dib(1000, 1000, 40 + 16);
  krg_InitDIB_structure(&kort, nullptr, k, k);
  EXPECT_EQ(krg_InitDIB(&kort, nullptr), 0);
  krg_FreeDib(&kort);
}

TEST(KrgDib, HeadersOutsideWhatIsReadAreRefused) {
  struct Geval {
    size_t offset;
    uint8_t waarde;
    int32_t goed;
  } gevallen[] = {
      {0, 40, 1},   // the 2 x 2 picture as it is
      {14, 3, 0},   // 3 bits per pixel
      {12, 0, 0},   // no planes
      {16, 1, 0},   // compressed
      {0, 200, 0},  // a header longer than the block
      {14, 8, 0},   // 8 bits: a palette of 256 x 4 bytes the 56-byte block does not hold
  };
  for (const Geval& g : gevallen) {
    HGLOBAL h = Dib(2, 2, 40 + 16);
    static_cast<uint8_t*>(GlobalLock(h))[g.offset] = g.waarde;
    GlobalUnlock(h);
    KRG_DIB dib{};
    krg_InitDIB_structure(&dib, nullptr, h, h);
    EXPECT_EQ(krg_InitDIB(&dib, nullptr), g.goed) << g.offset;
    krg_FreeDib(&dib);
  }
}

// Counts what the DXF reader hands over.
struct DxfTeller : DL_CreationAdapter {
  std::set<std::string> lagen, blokken;
  int lijnen = 0, cirkels = 0, bogen = 0, polylijnen = 0, inserts = 0, ellipsen = 0;
  std::vector<std::string> teksten;
  std::set<std::string> lagenVanLijnen;
  void addLayer(const DL_LayerData& d) override { lagen.insert(d.name); }
  void addBlock(const DL_BlockData& d) override { blokken.insert(d.name); }
  void addLine(const DL_LineData&) override {
    ++lijnen;
    lagenVanLijnen.insert(getAttributes().getLayer());
  }
  void addCircle(const DL_CircleData&) override { ++cirkels; }
  void addArc(const DL_ArcData&) override { ++bogen; }
  void addEllipse(const DL_EllipseData&) override { ++ellipsen; }
  void addPolyline(const DL_PolylineData&) override { ++polylijnen; }
  void addInsert(const DL_InsertData&) override { ++inserts; }
  std::set<std::string> stijlen, tekstStijlen;
  void addTextStyle(const DL_StyleData& d) override { stijlen.insert(d.name); }
  void addText(const DL_TextData& d) override {
    teksten.push_back(d.text);
    tekstStijlen.insert(d.style);
  }
  std::map<std::string, int> variabelen;
  void setVariableInt(const std::string& naam, int waarde, int) override { variabelen[naam] = waarde; }
};

// The figure of the test report: every primitive and the five symbols.
void Figuur(CKrgPagina& p) {
  ASSERT_EQ(krg_FigStart(&p, 60.0f), 1);
  ASSERT_EQ(krg_Init_Fig(&p, p.margeLinks, p.printY, 170.0f, 60.0f, 0, -500.0f, -1500.0f, 8000.0f, 1500.0f, 1, 0), 1);
  krg_SetDxfLayer(&p, "LIGGER");
  krg_SelectPen(&p, 0, 0.5f, RGB(0, 0, 0), 1);
  krg_MoveTo(&p, 0.0f, 0.0f);
  krg_LineTo(&p, 6000.0f, 0.0f);
  krg_SelectBrush(&p, RGB(192, 255, 128));
  krg_PolyPolyFill(&p, "Vast110", 0.0f, 0.0f, 0.0f, 400.0f);
  krg_PolyPolyFill(&p, "Vast010", 6000.0f, 0.0f, 0.0f, 400.0f);
  krg_PolyPolyFill(&p, "Inkl", 7500.0f, 0.0f, 0.0f, 600.0f);
  krg_SelectBrush(&p, RGB(0, 128, 128));
  krg_PolyPolyFill(&p, "MomPijlPos", 1500.0f, 700.0f, 0.0f, 300.0f);
  krg_PolyPolyFill(&p, "MomPijlNeg", 4500.0f, 700.0f, 0.0f, 300.0f);
  krg_SelectBrush(&p, 0xFFFFFFFFu);
  krg_SetDxfLayer(&p, "MAATVOERING");
  krg_SelectPen(&p, 1, 0.25f, RGB(0, 0, 128), 1);
  krg_MoveTo(&p, 0.0f, -900.0f);
  krg_LineTo(&p, 6000.0f, -900.0f);
  krg_SelectOldPen(&p);
  krg_Cir(&p, 3000.0f, 400.0f, 200.0f);
  krg_ArcCen(&p, 3000.0f, 400.0f, 350.0f, 0.0f, 180.0f);
  krg_Ellipse(&p, 2300.0f, -400.0f, 3700.0f, -200.0f);
  krg_SetTxtLayer(&p, "TEKST");
  krg_SetDxfFont(&p, "ISOCP", 0);
  krg_Sel_font(&p, 1);
  krg_TextOut(&p, 3000.0f, -1100.0f, 0.0f, 1, "L = 6000 mm", -1);
  krg_TextOut(&p, -300.0f, 0.0f, 90.0f, 1, "steunpunt", -1);
  krg_SetAttrib(&p, "H   ");
  krg_TextOut(&p, 6300.0f, 700.0f, 0.0f, 0, "f = 0", -1);
  krg_SetAttrib(&p, "");
  krg_DxfInsBlock(&p, "BOUT", 7000.0f, -900.0f, 200.0f, 200.0f, 0.0f);
  krg_Sel_font(&p, 2);
  EXPECT_EQ(krg_FigEnd(&p), 1);
}

TEST_F(Krgrf, FigureWritesADxfThatReadsBack) {
  Figuur(p);
  const std::string dxf = Pad("figuur.dxf");
  ASSERT_EQ(krg_SchrijfDxf(&p, 0, dxf.c_str()), 1);
  DxfTeller t;
  DL_Dxf lezer;
  ASSERT_TRUE(lezer.in(dxf, &t));
  EXPECT_EQ(t.variabelen["$INSUNITS"], 4);  // millimetres
  EXPECT_TRUE(t.lagen.count("LIGGER"));
  EXPECT_TRUE(t.lagen.count("MAATVOERING"));
  EXPECT_TRUE(t.lagen.count("TEKST"));
  // The lines of the figure on their layers; the block's own cross lies on layer 0.
  EXPECT_EQ(t.lagenVanLijnen, (std::set<std::string>{"0", "LIGGER", "MAATVOERING"}));
  EXPECT_TRUE(t.blokken.count("BOUT"));
  EXPECT_EQ(t.inserts, 1);
  EXPECT_EQ(t.cirkels, 2);   // the figure's circle and the block's
  EXPECT_EQ(t.bogen, 1);
  EXPECT_EQ(t.ellipsen, 1);
  // Vast110 2 rings, Vast010 2, Inkl 6, the two moment arrows 1 each.
  EXPECT_EQ(t.polylijnen, 12);
  EXPECT_EQ(t.lijnen, 2 + 2);  // two figure lines, the two of the block's cross
  EXPECT_EQ(t.teksten.size(), 3u);
  EXPECT_EQ(t.teksten[0], "L = 6000 mm");
  EXPECT_EQ(t.teksten[2], "\\U+03C6 = 0");  // phi of the Greek attribute, escaped for code page 1252
  EXPECT_TRUE(t.stijlen.count("ISOCP"));
  EXPECT_EQ(t.tekstStijlen, (std::set<std::string>{"ISOCP"}));
}

// A device that takes nothing (a full disk): every writer answers failure, none a file cut short
// as written (the PDF's and PNG's last part went through cairo's own unchecked file output).
TEST_F(Krgrf, EveryWriterFailsWhereNothingCanBeWritten) {
  struct stat st {};
  if (::stat("/dev/full", &st) != 0 || !S_ISCHR(st.st_mode)) GTEST_SKIP() << "no /dev/full";
  Figuur(p);
  EXPECT_EQ(krg_SchrijfDxf(&p, 0, "/dev/full"), 0);
  EXPECT_EQ(krg_SchrijfPdf(&p, "/dev/full"), 0);
  EXPECT_EQ(krg_SchrijfTekst(&p, "/dev/full"), 0);
  EXPECT_EQ(krg_SchrijfPng(&p, 1, "/dev/full", 150.0f), 0);
  EXPECT_EQ(krg_SchrijfFiguurPng(&p, 0, "/dev/full", 150.0f), 0);
  // A folder that is not there: no file to write at all.
  EXPECT_EQ(krg_SchrijfPdf(&p, Pad("geen_map/r.pdf").c_str()), 0);
  EXPECT_EQ(krg_SchrijfDxf(&p, 0, Pad("geen_map/r.dxf").c_str()), 0);
}

// The layers as a drafter's program reads them: a layer the drawing gave its kind keeps that
// colour, weight and line type; a layer without takes the pen most of its lines are drawn with
// (colour 7); a line whose pen differs from its layer's takes its own line type and weight, the
// dashes scaled to the plot scale. The line types CENTER, HIDDEN and DOT are defined.
struct DxfLagen : DL_CreationAdapter {
  struct Laag {
    int kleur;
    int gewicht;
    std::string type;
  };
  std::map<std::string, Laag> lagen;
  std::set<std::string> typen;
  std::vector<std::pair<std::string, DL_Attributes>> lijnen;
  void addLayer(const DL_LayerData& d) override {
    lagen[d.name] = {getAttributes().getColor(), getAttributes().getWidth(), getAttributes().getLinetype()};
  }
  void addLinetype(const DL_LinetypeData& d) override { typen.insert(d.name); }
  void addLine(const DL_LineData&) override { lijnen.emplace_back(getAttributes().getLayer(), getAttributes()); }
};

TEST_F(Krgrf, DxfLayersByKindWithLineTypes) {
  ASSERT_EQ(krg_FigStart(&p, 60.0f), 1);
  ASSERT_EQ(krg_Init_Fig(&p, p.margeLinks, p.printY, 170.0f, 60.0f, 0, 0.0f, 0.0f, 1000.0f, 300.0f, 1, 0), 1);
  krg_SetDxfLaagStijl(&p, "PROF", 7, 0.35f, 0);
  krg_SetDxfLaagStijl(&p, "PROF", 3, 0.5f, 0);  // the first holds
  krg_SetDxfLaagStijl(&p, "AS", 1, 0.18f, 3);
  krg_SetDxfLijnTypeSchaal(&p, 10.0f);
  krg_SetDxfLayer(&p, "PROF");
  krg_SelectPen(&p, 0, 0.3f, RGB(0, 0, 0), 1);  // the outlines: the layer's pen
  krg_MoveTo(&p, 0.0f, 0.0f);
  krg_LineTo(&p, 1000.0f, 0.0f);
  krg_MoveTo(&p, 0.0f, 100.0f);
  krg_LineTo(&p, 1000.0f, 100.0f);
  krg_SelectPen(&p, 1, 0.18f, RGB(0, 0, 0), 1);  // a hidden edge
  krg_MoveTo(&p, 0.0f, 50.0f);
  krg_LineTo(&p, 1000.0f, 50.0f);
  krg_SetDxfLayer(&p, "AS");
  krg_SelectPen(&p, 3, 0.13f, RGB(0, 0, 0), 1);  // the system line
  krg_MoveTo(&p, 500.0f, -50.0f);
  krg_LineTo(&p, 500.0f, 150.0f);
  krg_SetDxfLayer(&p, "VRIJ");
  krg_SelectPen(&p, 2, 0.5f, RGB(0, 0, 0), 1);  // a layer of no kind: its dotted pen
  krg_MoveTo(&p, 0.0f, 200.0f);
  krg_LineTo(&p, 1000.0f, 200.0f);
  EXPECT_EQ(krg_FigEnd(&p), 1);
  const std::string dxf = Pad("lagen.dxf");
  ASSERT_EQ(krg_SchrijfDxf(&p, 0, dxf.c_str()), 1);
  DxfLagen t;
  DL_Dxf lezer;
  ASSERT_TRUE(lezer.in(dxf, &t));
  for (const char* type : {"CONTINUOUS", "CENTER", "HIDDEN", "DOT"}) EXPECT_TRUE(t.typen.count(type)) << type;
  ASSERT_TRUE(t.lagen.count("PROF") && t.lagen.count("AS") && t.lagen.count("VRIJ"));
  EXPECT_EQ(t.lagen["PROF"].kleur, 7);
  EXPECT_EQ(t.lagen["PROF"].gewicht, 35);  // 1/100 mm
  EXPECT_EQ(t.lagen["PROF"].type, "CONTINUOUS");
  EXPECT_EQ(t.lagen["AS"].kleur, 1);
  EXPECT_EQ(t.lagen["AS"].gewicht, 18);
  EXPECT_EQ(t.lagen["AS"].type, "CENTER");
  EXPECT_EQ(t.lagen["VRIJ"].kleur, 7);
  EXPECT_EQ(t.lagen["VRIJ"].gewicht, 50);
  EXPECT_EQ(t.lagen["VRIJ"].type, "DOT");
  for (const auto& [naam, l] : t.lagen) {
    EXPECT_NE(l.kleur, 250) << naam;
    EXPECT_NE(l.gewicht, 100) << naam;
  }
  ASSERT_EQ(t.lijnen.size(), 5u);
  // The outlines by layer; the hidden edge its own type and weight; the system line and the
  // dotted line by their layers.
  for (int i : {0, 1, 3, 4}) {
    EXPECT_EQ(t.lijnen[static_cast<size_t>(i)].second.getLinetype(), "BYLAYER") << i;
    EXPECT_EQ(t.lijnen[static_cast<size_t>(i)].second.getWidth(), -1) << i;
    EXPECT_EQ(t.lijnen[static_cast<size_t>(i)].second.getColor(), 256) << i;
  }
  EXPECT_EQ(t.lijnen[2].first, "PROF");
  EXPECT_EQ(t.lijnen[2].second.getLinetype(), "HIDDEN");
  EXPECT_EQ(t.lijnen[2].second.getWidth(), 18);
  EXPECT_DOUBLE_EQ(t.lijnen[2].second.getLinetypeScale(), 10.0);
}

TEST_F(Krgrf, FigurePointsMapIntoTheArea) {
  ASSERT_EQ(krg_FigStart(&p, 50.0f), 1);
  const float top = p.printY;
  // 100 x 50 model units into 170 x 50 mm with the aspect kept: 1 mm per unit, from the top-left.
  ASSERT_EQ(krg_Init_Fig(&p, p.margeLinks, top, 170.0f, 50.0f, 0, 0.0f, 0.0f, 100.0f, 50.0f, 1, 0), 1);
  EXPECT_FLOAT_EQ(p.schaal, 1.0f);
  EXPECT_EQ(krg_X(&p, 10.0f), static_cast<int32_t>(std::lround((20.0f + 10.0f) * 10)));
  EXPECT_EQ(krg_Y(&p, 50.0f), static_cast<int32_t>(std::lround(top * 10)));
  EXPECT_EQ(krg_Y(&p, 0.0f), static_cast<int32_t>(std::lround((top + 50.0f) * 10)));
  // Axes moved and undone return exactly.
  krg_Move_Ass(&p, 12.5f, 3.0f, 30.0f);
  krg_Move_Ass(&p, 0.0f, 0.0f, -30.0f);
  krg_Move_Ass(&p, -12.5f, -3.0f, 0.0f);
  EXPECT_EQ(krg_X(&p, 10.0f), 300);
  p.afgebroken = 1;
  EXPECT_EQ(krg_FigEnd(&p), 0);  // the report must stop
  EXPECT_EQ(krg_FigStart(&p, 10.0f), 0);
  EXPECT_EQ(krg_PolyPolyFill(&p, "Onbekend", 0, 0, 0, 1), 0);
}

// Measured text boxes against what the open figure holds (1 mm per model unit, y upwards): a box is
// free of a line 15 mm above, not of one along its baseline, not of a text written in it, and not
// when it runs past the figure's right edge (170 mm wide).
TEST_F(Krgrf, TextBoxesMeetWhatTheFigureHolds) {
  ASSERT_EQ(krg_FigStart(&p, 50.0f), 1);
  ASSERT_EQ(krg_Init_Fig(&p, p.margeLinks, p.printY, 170.0f, 50.0f, 0, 0.0f, 0.0f, 100.0f, 50.0f, 1, 0), 1);
  float k[8];
  krg_TekstKader(&p, 10, 25, 0, 0, "Label", k);
  EXPECT_NEAR(k[2] - k[0], krg_TekstBreedteMm(p.font, 0.0f, "Label", ""), 0.5f);  // along the text
  EXPECT_LT(k[1], k[7]);  // paper y runs down: the top edge first
  EXPECT_EQ(krg_KaderVrij(&p, k, 0.3f), 1);
  krg_MoveTo(&p, 0, 40);
  krg_LineTo(&p, 100, 40);
  EXPECT_EQ(krg_KaderVrij(&p, k, 0.3f), 1);
  krg_MoveTo(&p, 0, 25);
  krg_LineTo(&p, 100, 25);
  EXPECT_EQ(krg_KaderVrij(&p, k, 0.3f), 0);
  float b[8];
  krg_TekstKader(&p, 10, 10, 0, 0, "Label", b);
  EXPECT_EQ(krg_KaderVrij(&p, b, 0.3f), 1);
  krg_TextOut(&p, 12, 10, 0, 0, "Tekst", -1);
  EXPECT_EQ(krg_KaderVrij(&p, b, 0.3f), 0);
  krg_TekstKader(&p, 168, 5, 0, 0, "Label", b);
  EXPECT_EQ(krg_KaderVrij(&p, b, 0.3f), 0);
  krg_FigEnd(&p);
}

// An arc is in the way of a text as a line is: a quarter arc of radius 20 about (0, 0) from 0 to 90
// degrees passes (14.14, 14.14); a box over that point is not free, one at (40, 30) beyond the arc
// is, and so is one inside it at (2, 2) under the arc's top (y 20).
TEST_F(Krgrf, ArcsAreInTheWayOfTexts) {
  ASSERT_EQ(krg_FigStart(&p, 50.0f), 1);
  ASSERT_EQ(krg_Init_Fig(&p, p.margeLinks, p.printY, 170.0f, 50.0f, 0, 0.0f, 0.0f, 100.0f, 50.0f, 1, 0), 1);
  krg_ArcCen(&p, 0, 0, 20, 0, 90);
  float k[8];
  krg_TekstKader(&p, 12, 13.5f, 0, 0, "45", k);
  EXPECT_EQ(krg_KaderVrij(&p, k, 0.3f), 0);
  krg_TekstKader(&p, 40, 30, 0, 0, "45", k);
  EXPECT_EQ(krg_KaderVrij(&p, k, 0.3f), 1);
  krg_TekstKader(&p, 2, 2, 0, 0, "45", k);
  EXPECT_EQ(krg_KaderVrij(&p, k, 0.3f), 1);
  krg_FigEnd(&p);
}

// A text of two places held while the figure is drawn: a line drawn after it over its first place
// sends it to the second (10 mm higher) when texts are let go, with its leader from (0, 20) to there.
TEST_F(Krgrf, HeldTextKeepsClearOfWhatIsDrawnAfterIt) {
  ASSERT_EQ(krg_FigStart(&p, 50.0f), 1);
  ASSERT_EQ(krg_Init_Fig(&p, p.margeLinks, p.printY, 170.0f, 50.0f, 0, 0.0f, 0.0f, 100.0f, 50.0f, 1, 0), 1);
  krg_HoudTekstenVast(&p, 1);
  const KRG_TEKSTPLEK plek[2] = {{10, 25, 0, 0, 20}, {10, 35, 0, 0, 20}};
  EXPECT_EQ(krg_VrijeTekst(&p, plek, 2, 0, "Label", 1, 0.3f), -1);
  krg_MoveTo(&p, 0, 25);
  krg_LineTo(&p, 100, 25);
  krg_HoudTekstenVast(&p, 0);
  const KrgItem* tekst = nullptr;
  const KrgItem* leider = nullptr;
  for (const KrgItem& it : p.Bladen().back().items) {
    if (it.soort == KrgItem::Tekst && it.tekst == "Label") tekst = &it;
    if (it.soort == KrgItem::Lijn && it.x2 != it.x) leider = it.y != it.y2 ? &it : leider;
  }
  ASSERT_NE(tekst, nullptr);
  ASSERT_NE(leider, nullptr);
  // 1 mm per model unit, paper y downwards from the figure's top at model y 50.
  EXPECT_NEAR(tekst->y, p.printY + 50.0f - 35.0f, 1e-3f);
  EXPECT_NEAR(leider->y2, tekst->y, 1e-3f);
  EXPECT_NEAR(leider->y, p.printY + 50.0f - 20.0f, 1e-3f);
  krg_FigEnd(&p);
}

// The whole test report: heading, a wrapped paragraph with ë, ² and φ, a table across a page
// break, and the figure; written as PDF, text and PNG.
TEST_F(Krgrf, TestReportRendersToPdfTextAndPng) {
  krg_Sel_font(&p, 3);
  krg_PrintLine(&p, "1. Ligger op twee steunpunten", -1);
  krg_PrintUnderLine(&p);
  krg_Sel_font(&p, 2);
  krg_PrintfAutoWrap(&p, "%s",
                     "De co\xEB" "ffici\xEB" "nt van de doorsnede is berekend voor A = 53,8 cm\xB2 en W = 557 cm\xB3; "
                     "de toets wordt herhaald voor elke belastingcombinatie van de ligger, met de "
                     "waarden \xB1 5 % rond het gemiddelde, zodat de regel over de kantlijn heen loopt en wordt afgebroken.");
  krg_SetAttrib(&p, "H  ");
  krg_Printf(&p, "%s %.2f", "f =", 0.85);
  krg_SetAttrib(&p, "");
  krg_SetAttrib(&p, " FF          S");  // E and d below, the last 2 above the line
  krg_Printf(&p, "%s", "MEd = 120 kNm2");
  krg_SetAttrib(&p, "");
  krg_Sel_font(&p, 6);
  krg_Printf(&p, "%s", "g \xA3 1,0");
  krg_Sel_font(&p, 2);
  krg_SetTabelGeg1(&p, "Tabel 1", 20500);
  KRG_TABEL t{};
  ASSERT_EQ(krg_TableDefine(61, 3, 1, &t, 1), 1);
  for (int k = 0; k < 3; ++k) krg_TableDefineCol(&t, k, 12, k == 0 ? -1 : 1, 0);
  krg_TableDefineCells(&t);
  krg_TableCell_Text(&t, 0, 0, "%s", "", "Doorsnede");
  krg_TableCell_Text(&t, 0, 1, "%s", "", "x [mm]");
  krg_TableCell_Text(&t, 0, 2, "%s", "", "u.c.");
  for (int r = 1; r < 61; ++r) {
    krg_TableCell_Text(&t, r, 0, "%s", "", ("D" + std::to_string(r)).c_str());
    krg_TableCell_Double(&t, r, 1, "%.0f", "", r * 100.0);
    krg_TableCell_Double(&t, r, 2, "%.3f", r == 30 ? "CCCCC" : "", 0.5 + r / 100.0);
  }
  krg_TablePrint(&t, &p, -1, 0, 0);
  krg_TableFree(&t);
  krg_PrintSkipLine(&p, 1);
  Figuur(p);
  ASSERT_GE(p.Bladen().size(), 2u);

  const std::string pdf = Pad("testrapport.pdf"), txt = Pad("testrapport.txt");
  ASSERT_EQ(krg_SchrijfPdf(&p, pdf.c_str()), 1);
  ASSERT_EQ(krg_SchrijfTekst(&p, txt.c_str()), 1);
  ASSERT_EQ(krg_SchrijfFiguurPng(&p, 0, Pad("figuur.png").c_str(), 150.0f), 1);
  ASSERT_EQ(krg_SchrijfPng(&p, 1, Pad("blad1.png").c_str(), 100.0f), 1);
  const std::string tekst = Lees(txt);
  for (const char* s : {"coëfficiënt", "53,8 cm²", "557 cm³", "± 5 %", "φ = 0.85", "γ ≤ 1,0", "Doorsnede"})
    EXPECT_NE(tekst.find(s), std::string::npos) << s;
  // Right-aligned column: "6000" ends where "x [mm]" ends.
  const size_t kop = tekst.find("x [mm]"), lijn = tekst.rfind('\n', kop);
  const size_t waarde = tekst.find("6000"), lijn2 = tekst.rfind('\n', waarde);
  EXPECT_EQ(kop + 6 - lijn, waarde + 4 - lijn2);

  if (!Heeft("pdftotext") || !Heeft("pdftoppm")) GTEST_SKIP() << "poppler-utils is not installed";
  const std::string pt = Uitvoer("pdftotext -layout " + pdf + " -");
  for (const char* s : {"coëfficiënt", "cm²", "cm³", "±", "φ", "γ", "≤", "Doorsnede", "L = 6000 mm"})
    EXPECT_NE(pt.find(s), std::string::npos) << s;
  // The header row on both sheets of the table.
  const size_t eerste = pt.find("x [mm]");
  ASSERT_NE(eerste, std::string::npos);
  EXPECT_NE(pt.find("x [mm]", eerste + 1), std::string::npos);
  EXPECT_GT(pt.find('\f'), eerste);
  const std::string fonts = Uitvoer("pdffonts " + pdf);
  EXPECT_NE(fonts.find("DejaVuSans"), std::string::npos) << fonts;
  EXPECT_EQ(fonts.find(" no  "), std::string::npos) << fonts;  // every font embedded
  const std::string png = Pad("testrapport");
  ASSERT_EQ(std::system(("pdftoppm -r 60 -png " + pdf + " " + png).c_str()), 0);
  for (size_t b = 1; b <= p.Bladen().size(); ++b)
    EXPECT_TRUE(std::ifstream(png + "-" + std::to_string(b) + ".png").good()) << b;
}

}  // namespace

namespace {

// A paint routine's page of a window leaves its drawing with the window when it goes; the next
// paint replaces it, and a page without a window leaves nothing.
TEST_F(Krgrf, AScreenDrawingStaysWithItsWindow) {
  HWND w = CreateWindowExA(0, "Static", "", 0, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(krg_SchermTekening(w), nullptr);
  for (float x : {10.0f, 20.0f}) {
    CKrgPagina dc;
    krg_InitthDC(&dc, "", "", 0, 0, 2, 0, 0);
    krg_Init(&dc, w, 1u, 0);
    krg_Init_Page(&dc);
    ASSERT_EQ(krg_Init_Fig(&dc, 0, 0, 50, 50, 0, 0, 0, 100, 100, 1, 1), 1);
    krg_MoveTo(&dc, x, 0);
    krg_LineTo(&dc, x, 100);
  }
  CKrgPagina* t = krg_SchermTekening(w);
  ASSERT_NE(t, nullptr);
  ASSERT_EQ(t->acties.size(), 2u);
  EXPECT_EQ(t->acties[0].x, 20.0f);
  ASSERT_EQ(t->Figuren().size(), 1u);
  ASSERT_EQ(t->Bladen().size(), 1u);
  {
    CKrgPagina zonder;
    krg_Init(&zonder, nullptr, 1u, 0);
    krg_MoveTo(&zonder, 5, 5);
  }
  EXPECT_EQ(krg_SchermTekening(nullptr), nullptr);
  EXPECT_EQ(krg_SchermTekening(w), t);
  DestroyWindow(w);
}

TEST_F(Krgrf, ScreenDrawingFillsItsControlAndWritesAPng) {
  CKrgPagina dc;
  ASSERT_EQ(krg_InitthDC(&dc, "a", "b", 0, 0, 2, 0, 0), 1);
  ASSERT_EQ(krg_Init(&dc, nullptr, 7u, 0), 1);
  ASSERT_EQ(krg_Init_Page(&dc), 1);
  EXPECT_EQ(dc.hUitvoer, 0);  // not printing
  EXPECT_GT(dc.bruikbareBreedte, 0.0f);
  ASSERT_EQ(krg_Init_Fig(&dc, 0, 0, dc.bruikbareBreedte, dc.bruikbareHoogte, 0, 0, 0, 100, 100, 1, 1), 1);
  krg_MoveTo(&dc, 0, 0);
  krg_LineTo(&dc, 100, 100);
  // Text sizes in a figure are model units: the 10 pt "X" is 3.53 mm high, 100 units per 120 mm.
  float b, h;
  krg_Sel_font(&dc, 2);
  krg_Text_Afm(&dc, "X", -1, 0.0f, &b, &h);
  EXPECT_NEAR(h, 10.0f * 25.4f / 72.0f * 100.0f / 120.0f, 1e-3);
  // A figure font scaled by 2 measures twice as wide, and returns to its size.
  krg_Sel_font(&dc, 0);
  krg_Text_Afm(&dc, "ab", -1, 0.0f, &b, &h);
  float bewaard = 0, b2, h2;
  KRG_FONTAFM rec{};
  ASSERT_EQ(krg_Wyz_Font_Afm(&dc, 0, 2.0f, &bewaard, &rec), 1);
  krg_Text_Afm(&dc, "ab", -1, 0.0f, &b2, &h2);
  EXPECT_NEAR(b2, 2 * b, 1e-3);
  krg_Restore_Font_Afm(&dc, 0, 0.0f, nullptr);
  krg_Text_Afm(&dc, "ab", -1, 0.0f, &b2, &h2);
  EXPECT_NEAR(b2, b, 1e-4);
  ASSERT_EQ(dc.Figuren().size(), 1u);
  EXPECT_EQ(krg_SchrijfFiguurPng(&dc, 0, Pad("scherm.png").c_str(), 96.0f), 1);
  EXPECT_EQ(Lees(Pad("scherm.png")).substr(1, 3), "PNG");
}

TEST(KrgLabel, RichTextMarksTheCharactersOfTheMask) {
  // "fyk" with " FF ": y and k as subscripts; "e" with "H": the Greek epsilon of the Symbol layout.
  EXPECT_NE(std::string(krg_MakeRtfText(" FF", "fyk", 0)).find("f{\\sub y}{\\sub k}"), std::string::npos);
  EXPECT_NE(std::string(krg_MakeRtfText("H", "e", 0)).find("{\\f1 e}"), std::string::npos);
}

}  // namespace

namespace {

TEST_F(Krgrf, RightAlignedTextSharesTheLineAndColumnsHoldInText) {
  krg_PrintLine(&p, "Titel", -1);
  krg_PrintRight(&p, "rechts", -1);
  krg_PrintAt(&p, 20.0f, "kolom", -1);
  const KrgBlad& b = p.Bladen().back();
  const KrgItem& titel = b.items[b.items.size() - 3];
  const KrgItem& rechts = b.items[b.items.size() - 2];
  EXPECT_FLOAT_EQ(rechts.y, titel.y);  // on the line of the title
  // Its right end at the right margin: 210 - 15 = 195 mm.
  EXPECT_NEAR(rechts.x + krg_TekstBreedteMm(2, 0.0f, "rechts", ""), 195.0f, 1e-3);
  EXPECT_NEAR(b.items.back().x, 20.0f + 20.0f, 1e-4);  // 20 mm from the left margin of 20 mm
  ASSERT_EQ(krg_SchrijfTekst(&p, Pad("kolommen.txt").c_str()), 1);
  const std::string t = Lees(Pad("kolommen.txt"));
  const size_t r = t.find("rechts");
  ASSERT_NE(r, std::string::npos);
  EXPECT_EQ(t.substr(t.rfind('\n', r) + 1, 5), "Titel");
}

// Document texts longer than a text holds in place: without memory 0 and the page's stop byte
// set, so that its writers give up; with memory 1.
TEST_F(Krgrf, PdfInfoWithoutMemoryStopsThePage) {
  const auto info = [&] {
    p.gestopt = 0;
    return krg_SetPdfInfo(&p, "Ligger L1 van de tweede verdieping", "Constructeur J. de Vries", "Kantoor Zuid");
  };
  EXPECT_EQ(krtest::ElkeAllocatieFaalt("KRGRF", info, [&](int32_t fout) {
    EXPECT_EQ(fout, 0);
    EXPECT_EQ(p.gestopt, 1);
  }), 1);
  EXPECT_EQ(p.gestopt, 0);
}

}  // namespace
