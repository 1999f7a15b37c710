// The faces of the page's texts: the face found for a family and weight draws exactly as the face
// cairo finds itself when named by family, slant and weight, found fresh or taken from the kept
// file; a kept match whose font file changed is looked up again. Each case runs in a process of
// its own, since cairo finds a named face once a process.
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "krg_intern.h"

namespace {

struct Geval {
  const char* familie;
  bool vet;
  double grootte;               // font size in the context's units
  double schaal;                // pixels per unit, as the sheet and figure writers scale
  cairo_hint_style_t hint;      // the context's hint style (default: the system's)
  cairo_hint_metrics_t metriek;
};

struct Beeld {
  std::vector<unsigned char> punten;
  double voortgang = 0.0;
};

// The text drawn on a small image: its pixels and its advance.
template <class Kies>
Beeld Teken(const Geval& g, Kies kies) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 220, 40);
  cairo_t* cr = cairo_create(s);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_font_options_t* o = cairo_font_options_create();
  cairo_font_options_set_hint_style(o, g.hint);
  cairo_font_options_set_hint_metrics(o, g.metriek);
  cairo_set_font_options(cr, o);
  cairo_font_options_destroy(o);
  cairo_scale(cr, g.schaal, g.schaal);
  kies(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_move_to(cr, 1.0, 30.0 / g.schaal);
  const char* tekst = "Blad 1 van 2: σ ≤ 235 N/mm² Wq";
  cairo_show_text(cr, tekst);
  cairo_text_extents_t e;
  cairo_text_extents(cr, tekst, &e);
  cairo_surface_flush(s);
  Beeld b;
  const unsigned char* d = cairo_image_surface_get_data(s);
  b.punten.assign(d, d + cairo_image_surface_get_stride(s) * 40);
  b.voortgang = e.x_advance;
  cairo_destroy(cr);
  cairo_surface_destroy(s);
  return b;
}

// 0 when every drawing of the case is the same as cairo's own; a number naming the first that
// differs otherwise.
int Vergelijk(const Geval& g, const std::string& bestand) {
  krg::LettertypenBestand(bestand);
  const Beeld eigen = Teken(g, [&](cairo_t* cr) {
    cairo_select_font_face(cr, g.familie, CAIRO_FONT_SLANT_NORMAL,
                           g.vet ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, g.grootte);
  });
  auto gekozen = [&](cairo_t* cr) { krg::KiesLettertype(cr, g.familie, g.vet, g.grootte); };
  const Beeld vers = Teken(g, gekozen);  // looked up, and kept in the file
  if (vers.punten != eigen.punten || vers.voortgang != eigen.voortgang) return 2;
  if (!std::filesystem::exists(bestand)) return 3;
  krg::LettertypenVergeten();
  krg::LettertypenBestand(bestand);
  const Beeld bewaard = Teken(g, gekozen);  // from the file
  if (bewaard.punten != eigen.punten || bewaard.voortgang != eigen.voortgang) return 4;
  // The font file's time kept one second off: the kept match is not used, the lookup is made again
  // and the file written anew with the right time.
  std::ifstream in(bestand);
  std::vector<std::string> regels;
  for (std::string r; std::getline(in, r);) regels.push_back(r);
  in.close();
  if (regels.size() != 6) return 5;  // heading, configuration, key, pattern, file, size and time
  const size_t spatie = regels[5].find(' ');
  const long long tijd = std::stoll(regels[5].substr(spatie + 1));
  const std::string juist = regels[5];
  regels[5] = regels[5].substr(0, spatie + 1) + std::to_string(tijd - 1000000000LL);
  std::ofstream uit(bestand, std::ios::trunc);
  for (const auto& r : regels) uit << r << '\n';
  uit.close();
  krg::LettertypenVergeten();
  krg::LettertypenBestand(bestand);
  const Beeld opnieuw = Teken(g, gekozen);
  if (opnieuw.punten != eigen.punten || opnieuw.voortgang != eigen.voortgang) return 6;
  std::ifstream terug(bestand);
  std::string r;
  for (int i = 0; i < 6; ++i) std::getline(terug, r);
  return r == juist ? 0 : 7;
}

// The case in a process of its own, whose font caches (the library's and the reference drawing's
// own lookup) are released before it ends, as the page model does at its end.
int VergelijkEnRuimOp(const Geval& g, const std::string& bestand) {
  const int uitkomst = Vergelijk(g, bestand);
  krg::LettertypenVergeten();
  cairo_debug_reset_static_data();
  FcFini();
  return uitkomst;
}

TEST(KrgLettertypen, AFaceDrawsAsTheFaceCairoFindsByNameFoundFreshOrKept) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Sizes across the rule that leaves small DejaVu texts unhinted (below 7.5 pixels), the
  // system's hinting and none, as the sheet (2.8 px/mm) and the measuring context (1) use them.
  const Geval gevallen[] = {
      {"DejaVu Sans", false, 3.5, 2.8, CAIRO_HINT_STYLE_DEFAULT, CAIRO_HINT_METRICS_DEFAULT},
      {"DejaVu Sans", true, 3.5, 2.8, CAIRO_HINT_STYLE_DEFAULT, CAIRO_HINT_METRICS_DEFAULT},
      {"DejaVu Sans", false, 2.0, 2.8, CAIRO_HINT_STYLE_DEFAULT, CAIRO_HINT_METRICS_DEFAULT},
      {"DejaVu Sans Mono", false, 9.0, 2.8, CAIRO_HINT_STYLE_DEFAULT, CAIRO_HINT_METRICS_DEFAULT},
      {"DejaVu Sans", false, 3.5, 1.0, CAIRO_HINT_STYLE_NONE, CAIRO_HINT_METRICS_OFF},
      {"DejaVu Sans", true, 12.0, 1.0, CAIRO_HINT_STYLE_NONE, CAIRO_HINT_METRICS_OFF},
      {"DejaVu Sans Mono", true, 3.5, 2.8, CAIRO_HINT_STYLE_FULL, CAIRO_HINT_METRICS_ON},
  };
  const std::string map = ::testing::TempDir() + "krgrf-lettertypen-" + std::to_string(::getpid());
  std::filesystem::create_directories(map);
  int n = 0;
  for (const Geval& g : gevallen) {
    const std::string bestand = map + "/geval" + std::to_string(++n) + ".txt";
    std::filesystem::remove(bestand);
    SCOPED_TRACE(std::string(g.familie) + (g.vet ? " bold " : " ") + std::to_string(g.grootte) + " x" +
                 std::to_string(g.schaal));
    EXPECT_EXIT(std::exit(VergelijkEnRuimOp(g, bestand)), ::testing::ExitedWithCode(0), "");
  }
  std::filesystem::remove_all(map);
}

}  // namespace
