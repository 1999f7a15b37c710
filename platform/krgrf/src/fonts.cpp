// Fonts of the report page and their metrics, measured with the same fonts the renderers draw with.
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <unordered_map>

#include "krg_intern.h"

namespace {

struct FontStaat {
  float grootte[8] = {8.0f, 10.0f, 10.0f, 12.0f, 11.0f, 9.0f, 10.0f, 9.0f};
};
FontStaat& Staat() {
  static FontStaat s;
  return s;
}

cairo_surface_t* meetVlak = nullptr;
cairo_t* meet = nullptr;

// The font caches are released when the process ends.
void Opruimen() {
  if (meet) cairo_destroy(meet);
  if (meetVlak) cairo_surface_destroy(meetVlak);
  meet = nullptr;
  meetVlak = nullptr;
  krg::LettertypenVergeten();
  cairo_debug_reset_static_data();
  FcFini();
}

// Measures with unhinted metrics, as the PDF is laid out.
cairo_t* MeetContext() {
  if (!meet) {
    meetVlak = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    meet = cairo_create(meetVlak);
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(meet, o);
    cairo_font_options_destroy(o);
    std::atexit(Opruimen);
  }
  return meet;
}

}  // namespace

namespace krg {

KrgFont Font(int32_t font) {
  FontStaat& s = Staat();
  if (font < 0 || font > 7) font = 2;
  const float g = s.grootte[font];
  switch (font) {
    case 3:
    case 4: return {"DejaVu Sans", true, g};
    case 7: return {"DejaVu Sans Mono", false, g};
    default: return {"DejaVu Sans", false, g};
  }
}

float RegelHoogte(int32_t font) { return Font(font).grootte * 25.4f / 72.0f * 1.3f; }

std::string NaarUtf8(unsigned char c, bool grieks) {
  if (grieks) {
    if (const char* g = win32::SymboolLetter(c)) return g;
  }
  return win32::Cp1252ToUtf8(std::string(1, static_cast<char>(c)));
}

// A sign pair of the language texts is one printed sign (win32::SymboolPaar); font 6 and the
// 'H' attribute print every letter as its Greek letter of the Symbol layout.
size_t Teken(const std::string& t, size_t i, bool grieks, std::string& utf8) {
  if (const size_t n = win32::SymboolPaar(t, i, utf8)) return n;
  utf8 = NaarUtf8(static_cast<unsigned char>(t[i]), grieks);
  return 1;
}

int32_t Tekens(const std::string& t) {
  int32_t n = 0;
  std::string u;
  for (size_t i = 0; i < t.size(); ++n) i += Teken(t, i, false, u);
  return n;
}

std::string Utf8(const std::string& cp1252) { return win32::Cp1252TekensToUtf8(cp1252); }

std::vector<KrgRun> Runs(int32_t font, const std::string& tekst, const std::string& attrib) {
  std::vector<KrgRun> uit;
  const KrgFont f = Font(font);
  const bool heelGrieks = font == 6;
  char vorige = 0;
  std::string u;
  for (size_t i = 0; i < tekst.size();) {
    const char a = i < attrib.size() ? attrib[i] : ' ';
    if (uit.empty() || a != vorige) {
      KrgRun r;
      r.vet = f.vet || a == 'C';
      r.mono = font == 7;
      if (a == 'F') r.factor = 0.7f, r.dy = 0.2f;
      if (a == 'S') r.factor = 0.7f, r.dy = -0.4f;
      r.onderstreept = a == 'U';
      uit.push_back(r);
      vorige = a;
    }
    i += Teken(tekst, i, heelGrieks || a == 'H', u);
    uit.back().utf8 += u;
  }
  return uit;
}

float Breedte(int32_t font, float grootte, const std::string& tekst, const std::string& attrib) {
  static std::mutex m;
  std::lock_guard<std::mutex> lock(m);
  // A text measured once keeps its width: the frame's texts and labels come back on every sheet.
  // The width depends on the font number, the size and the signs with their attributes alone.
  static std::unordered_map<std::string, float> gemeten;
  std::string sleutel(1 + sizeof grootte, '\0');
  sleutel[0] = static_cast<char>(font >= 0 && font <= 7 ? font : 2);
  std::memcpy(&sleutel[1], &grootte, sizeof grootte);
  sleutel.append(attrib, 0, std::min(attrib.size(), tekst.size())).append(1, '\0').append(tekst);
  if (const auto i = gemeten.find(sleutel); i != gemeten.end()) return i->second;
  if (gemeten.size() >= 65536) gemeten.clear();
  cairo_t* cr = MeetContext();
  const KrgFont f = Font(font);
  const float mm = grootte * 25.4f / 72.0f;
  double w = 0.0;
  for (const KrgRun& r : Runs(font, tekst, attrib)) {
    KiesLettertype(cr, r.mono ? "DejaVu Sans Mono" : f.familie, r.vet, mm * r.factor);
    cairo_text_extents_t e;
    cairo_text_extents(cr, r.utf8.c_str(), &e);
    w += e.x_advance;
  }
  return gemeten.emplace(std::move(sleutel), static_cast<float>(w)).first->second;
}

float TekenKarakterMm() { return Breedte(5, Font(5).grootte, "0", ""); }

}  // namespace krg

extern "C" {

float krg_TekstBreedteMm(int32_t font, float grootte, const char* tekst, const char* attrib) {
  return PlatGuard(krg::kFout, 0, [&]() -> float {
  return krg::Breedte(font, grootte > 0.0f ? grootte : krg::Font(font).grootte, tekst ? tekst : "",
                      attrib ? attrib : "");
  });
}

void krg_RecreateFonts(int32_t, int32_t s1b, int32_t, int32_t s2b, int32_t, int32_t s3b, int32_t, int32_t) {
  PlatGuardVoid(krg::kFout, [&] {
  FontStaat& s = Staat();
  // Sizes outside what the settings dialog accepts (4 to 16 pt) keep the font as it is.
  auto zet = [&](int font, int32_t g) {
    if (g >= 4 && g <= 16) s.grootte[font] = static_cast<float>(g);
  };
  zet(2, s1b);
  zet(3, s2b);
  zet(4, s3b);
  });
}

void krg_DestroyDefaultFonts(void) { PlatGuardVoid(krg::kFout, [&] { Staat() = FontStaat{}; }); }
void krg_DestroyTabelFont(void) { PlatGuardVoid(krg::kFout, [&] { Staat().grootte[5] = FontStaat{}.grootte[5]; }); }
void krg_FreeFontList(void) noexcept {}

int32_t krg_GetTabelFont(char* naam, int32_t* grootte) {
  return PlatGuard(krg::kFout, 0, [&]() -> int32_t {
  if (naam) std::snprintf(naam, 64, "%s", "DejaVu Sans");
  if (grootte) *grootte = static_cast<int32_t>(Staat().grootte[5]);
  return 1;
  });
}

uint32_t krg_CreateOrGetHfontTabel(HWND) { return PlatGuard(krg::kFout, 0, [&]() -> uint32_t { return 0x4B000005u; }); }
uint32_t krg_GetFontHandle(int32_t font) { return PlatGuard(krg::kFout, 0, [&]() -> uint32_t { return 0x4B000000u + static_cast<uint32_t>(font & 0xFF); }); }
void krg_Free_LokaleGriekseFonts(uint32_t* handles, int32_t aantal) {
  PlatGuardVoid(krg::kFout, [&] {
  for (int32_t i = 0; handles && i < aantal; ++i) handles[i] = 0;
  });
}

}  // extern "C"
