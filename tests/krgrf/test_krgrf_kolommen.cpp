// The column layout of the report page: tab stops set through the attribute text, one mask per
// column, and the wrapped text in character columns.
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

}  // namespace
