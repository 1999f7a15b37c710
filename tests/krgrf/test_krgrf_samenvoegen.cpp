// A report made of reports laid out on pages of their own: the parts' sheets behind the whole are
// the sheets the whole would have had with the parts printed on it after a new sheet each.
#include <fstream>
#include <sstream>
#include <string>

#include "../krstl/geheugen_tekort.h"
#include "krtest.h"
#include "plat_krgrf.h"

namespace {

class KrgSamenvoegen : public krtest::Test {
 protected:
  void SetUp() override {
    krtest::Test::SetUp();
    krg_ResetVoorTests();
    krg_SetPaginaNummeringInstelling(2);
  }
  void TearDown() override {
    krg_ResetVoorTests();
    krtest::Test::TearDown();
  }
  static void Kader(CKrgPagina* p, const char* titel) {
    const char* links[] = {titel, "Project: Zuid"};
    const char* rechts[] = {"Invoer: zuid.kcp", "Datum: 17-12-2026"};
    krg_SetRapportKader(p, links, rechts, 2, "bibliotheken 1.00");
  }
  // A part: its lines in font 2, an entry of the contents, a figure with a line and a text.
  static void Deel(CKrgPagina* p, const char* naam, int regels) {
    krg_Sel_font(p, 2);
    krg_SetTabelGeg1(p, naam, 7);
    for (int i = 0; i < regels; ++i) krg_PrintLine(p, (std::string(naam) + " regel " + std::to_string(i + 1)).c_str(), -1);
    krg_FigStart(p, 40.0f);
    krg_Init_Fig(p, 0.0f, p->printY, 100.0f, 40.0f, 0, 0.0f, 0.0f, 1000.0f, 400.0f, 0, 0);
    krg_MoveTo(p, 0.0f, 0.0f);
    krg_LineTo(p, 1000.0f, 400.0f);
    krg_FigEnd(p);
    krg_Sel_font(p, 3);
    krg_PrintLine(p, (std::string(naam) + " einde").c_str(), -1);
  }
  static std::string Tekst(CKrgPagina* p, const std::string& pad) {
    if (krg_SchrijfTekst(p, pad.c_str()) != 1) return std::string();
    std::ifstream f(pad, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
};

// The contents (3 lines), part A of 60 lines and part B of 10. The frame of two head rows holds 53
// body lines a sheet (see ReportFrameOnEverySheet): A takes sheets 2 and 3 (53 + 7 lines, its
// figure and last line on 3), B sheet 4; the whole 4 sheets.
TEST_F(KrgSamenvoegen, PartsLaidOutApartEqualThePartsPrintedOnTheWhole) {
  CKrgPagina doorlopend;
  krg_StartRapport(&doorlopend, "Projectrapport");
  Kader(&doorlopend, "Inhoud");
  for (const char* r : {"Inhoud", "1 A", "2 B"}) krg_PrintLine(&doorlopend, r, -1);
  Kader(&doorlopend, "A");
  krg_SkipToNextPage(&doorlopend, 0.0f);
  Deel(&doorlopend, "A", 60);
  Kader(&doorlopend, "B");
  krg_SkipToNextPage(&doorlopend, 0.0f);
  Deel(&doorlopend, "B", 10);
  krg_PrintLine(&doorlopend, "slot", -1);

  CKrgPagina samen, a, b;
  krg_StartRapport(&samen, "Projectrapport");
  Kader(&samen, "Inhoud");
  for (const char* r : {"Inhoud", "1 A", "2 B"}) krg_PrintLine(&samen, r, -1);
  krg_StartRapport(&a, "");
  Kader(&a, "A");
  Deel(&a, "A", 60);
  krg_StartRapport(&b, "");
  Kader(&b, "B");
  Deel(&b, "B", 10);
  ASSERT_EQ(a.Bladen().size(), 2u);
  ASSERT_EQ(krg_VoegRapportToe(&samen, &a), 1);
  ASSERT_EQ(krg_VoegRapportToe(&samen, &b), 1);
  krg_PrintLine(&samen, "slot", -1);

  EXPECT_TRUE(a.Bladen().empty());
  EXPECT_TRUE(b.Bladen().empty() && b.acties.empty());
  ASSERT_EQ(samen.Bladen().size(), 4u);
  ASSERT_EQ(doorlopend.Bladen().size(), 4u);
  EXPECT_EQ(samen.bladNummer, 4);
  EXPECT_EQ(samen.font, 3);
  EXPECT_FLOAT_EQ(samen.printY, doorlopend.printY);
  EXPECT_EQ(std::string(samen.koptekst), "Projectrapport");
  for (size_t i = 0; i < 4; ++i) {
    const KrgBlad& s = samen.Bladen()[i];
    const KrgBlad& d = doorlopend.Bladen()[i];
    EXPECT_EQ(s.nummer, static_cast<int32_t>(i) + 1);
    ASSERT_EQ(s.items.size(), d.items.size()) << "sheet " << i + 1;
    for (size_t k = 0; k < s.items.size(); ++k) {
      EXPECT_EQ(s.items[k].soort, d.items[k].soort);
      EXPECT_EQ(s.items[k].tekst, d.items[k].tekst);
      EXPECT_FLOAT_EQ(s.items[k].x, d.items[k].x);
      EXPECT_FLOAT_EQ(s.items[k].y, d.items[k].y);
      EXPECT_EQ(s.items[k].font, d.items[k].font);
      EXPECT_EQ(s.items[k].figuur, d.items[k].figuur);
    }
  }
  // A's figure on sheet 3, B's on 4; the contents entries where the parts begin.
  ASSERT_EQ(samen.Figuren().size(), 2u);
  EXPECT_EQ(samen.Figuren()[0].blad, 3);
  EXPECT_EQ(samen.Figuren()[1].blad, 4);
  ASSERT_EQ(samen.Inhoud().size(), 2u);
  EXPECT_EQ(samen.Inhoud()[0].blad, 2);
  EXPECT_EQ(samen.Inhoud()[1].blad, 4);
  EXPECT_EQ(samen.Inhoud()[1].tekst, "B");
  // Each part's sheets begin in the record, as a new sheet of the whole.
  int nieuw = 0;
  for (const KrgPaginaActie& x : samen.acties)
    if (x.soort == KrgPaginaActie::NieuwBlad) {
      ++nieuw;
      EXPECT_EQ(x.aantal, nieuw + 1);
    }
  EXPECT_EQ(nieuw, 3);
  const std::string t = Tekst(&samen, ::testing::TempDir() + "samen.txt");
  EXPECT_EQ(t, Tekst(&doorlopend, ::testing::TempDir() + "doorlopend.txt"));
  EXPECT_NE(t.find("Blad 4 van 4"), std::string::npos) << t;
}

// What is left alone: no page, the same page, a part without sheets; a whole without sheets takes
// the part's from sheet 1 on.
TEST_F(KrgSamenvoegen, NothingToAddLeavesThePages) {
  CKrgPagina doel, deel, leeg;
  krg_StartRapport(&doel, "");
  krg_PrintLine(&doel, "eerste", -1);
  krg_StartRapport(&deel, "");
  krg_PrintLine(&deel, "deel", -1);
  krg_StartRapport(&leeg, "");
  EXPECT_EQ(krg_VoegRapportToe(nullptr, &deel), 0);
  EXPECT_EQ(krg_VoegRapportToe(&doel, nullptr), 0);
  EXPECT_EQ(krg_VoegRapportToe(&doel, &doel), 0);
  EXPECT_EQ(krg_VoegRapportToe(&doel, &leeg), 1);
  EXPECT_EQ(doel.Bladen().size(), 1u);
  EXPECT_EQ(deel.Bladen().size(), 1u);

  CKrgPagina nieuw;
  krg_StartRapport(&nieuw, "");
  ASSERT_EQ(krg_VoegRapportToe(&nieuw, &deel), 1);
  ASSERT_EQ(nieuw.Bladen().size(), 1u);
  EXPECT_EQ(nieuw.Bladen()[0].nummer, 1);
  EXPECT_EQ(nieuw.bladNummer, 1);
  for (const KrgPaginaActie& x : nieuw.acties) EXPECT_NE(x.soort, KrgPaginaActie::NieuwBlad);
}

// Memory running out at any allocation of an append: the call either completes (the room it
// could not double is made to measure) or fails with both pages as they were.
TEST_F(KrgSamenvoegen, MemoryRunningOutLeavesBothPagesOrCompletes) {
  bool gefaald = true;
  int opMaat = 0;  // appends that completed in room made to measure
  for (long k = 0; gefaald; ++k) {
    CKrgPagina doel, deel;
    krg_StartRapport(&doel, "Projectrapport");
    Kader(&doel, "Inhoud");
    krg_PrintLine(&doel, "Inhoud", -1);
    krg_StartRapport(&deel, "");
    Kader(&deel, "A");
    Deel(&deel, "A", 60);
    ASSERT_EQ(deel.Bladen().size(), 2u);
    const std::string doelVoor = Tekst(&doel, ::testing::TempDir() + "doel_voor.txt");
    const std::string deelVoor = Tekst(&deel, ::testing::TempDir() + "deel_voor.txt");
    const size_t acties = doel.acties.size();
    geheugentekort::Start(k);
    const int32_t rc = krg_VoegRapportToe(&doel, &deel);
    gefaald = geheugentekort::Gefaald();
    geheugentekort::Stop();
    if (rc == 1) {
      opMaat += gefaald;
      EXPECT_EQ(doel.Bladen().size(), 3u) << "allocation " << k;
      EXPECT_TRUE(deel.Bladen().empty()) << "allocation " << k;
      continue;
    }
    EXPECT_TRUE(gefaald) << "allocation " << k;
    EXPECT_EQ(doel.Bladen().size(), 1u) << "allocation " << k;
    EXPECT_EQ(doel.acties.size(), acties) << "allocation " << k;
    EXPECT_EQ(deel.Bladen().size(), 2u) << "allocation " << k;
    EXPECT_EQ(Tekst(&doel, ::testing::TempDir() + "doel_na.txt"), doelVoor) << "allocation " << k;
    EXPECT_EQ(Tekst(&deel, ::testing::TempDir() + "deel_na.txt"), deelVoor) << "allocation " << k;
    krg_ResetVoorTests();
    krg_SetPaginaNummeringInstelling(2);
  }
  EXPECT_GT(opMaat, 0);
}

}  // namespace
