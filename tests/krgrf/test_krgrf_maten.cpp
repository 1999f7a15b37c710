// Text widths measured again: a text keeps its width, and one that differs in font, size or
// attributes only is measured as itself (the unhinted metrics scale with the size).
#include <cmath>
#include <string>

#include "krtest.h"
#include "plat_krgrf.h"

namespace {

class KrgMaten : public krtest::Test {
 protected:
  void SetUp() override {
    krtest::Test::SetUp();
    krg_ResetVoorTests();
  }
  void TearDown() override {
    krg_ResetVoorTests();
    krtest::Test::TearDown();
  }
};

TEST_F(KrgMaten, AWidthFollowsFontSizeAndAttributesWhenMeasuredAgain) {
  const float gewoon = krg_TekstBreedteMm(2, 10.0f, "Wand", "");
  ASSERT_GT(gewoon, 0.0f);
  struct Geval {
    int32_t font;
    float grootte;
    const char* tekst;
    const char* attrib;
    float factor;  // against "Wand" in font 2 at 10 pt; 0: only different from it
  };
  const Geval gevallen[] = {
      {2, 10.0f, "Wand", "", 1.0f},
      {2, 12.0f, "Wand", "", 1.2f},      // 12 / 10
      {2, 5.0f, "Wand", "", 0.5f},       // 5 / 10
      {2, 10.0f, "Wand", "FFFF", 0.7f},  // a subscript at 0.7 of the size
      {2, 10.0f, "WandWand", "", 2.0f},
      {2, 10.0f, "Wand", "CCCC", 0.0f},  // bold
      {7, 10.0f, "Wand", "", 0.0f},      // the fixed-pitch font
      {2, 10.0f, "Wanden", "", 0.0f},
  };
  // Twice over, the second time from the measured widths kept.
  for (int ronde = 0; ronde < 2; ++ronde)
    for (const Geval& g : gevallen) {
      const float b = krg_TekstBreedteMm(g.font, g.grootte, g.tekst, g.attrib);
      if (g.factor > 0.0f) EXPECT_NEAR(b, g.factor * gewoon, 1e-4f) << g.tekst << " " << g.grootte << " " << g.attrib;
      else EXPECT_GT(std::abs(b - gewoon), 0.05f) << g.tekst << " font " << g.font << " " << g.attrib;
    }
  // An attribute beyond the text's end changes nothing.
  EXPECT_FLOAT_EQ(krg_TekstBreedteMm(2, 10.0f, "Wa", "  CC"), krg_TekstBreedteMm(2, 10.0f, "Wa", ""));
}

}  // namespace
