// The font faces of the page's texts. The face of a family and weight is looked up through
// fontconfig the way cairo looks up a face named by family, slant and weight (its pattern, the
// pixel size and the options of the first drawing or measuring, the configuration's substitutions,
// the best match), once a process. The match is kept in a small file in the user's folder with the
// configuration files and the font file it names (path, size, time); a later process takes the
// match from there when every one of them is unchanged, and so skips reading the system's font
// configuration. Any change, or a file that cannot be read, means the normal lookup and the file
// written anew.
#include <cairo-ft.h>
#include <cairo.h>
#include <dirent.h>
#include <fontconfig/fontconfig.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "krg_intern.h"

// Its own namespace: the file shares a unity batch with the other writers.
namespace {
namespace gezicht {

std::mutex slot;
std::string bestandNaam;  // empty: the user's folder
bool bestandGezet = false;

struct Gevonden {
  std::string patroon;  // the match, as fontconfig writes a pattern
  std::string bestand;  // its font file
  long long grootte = -1, tijd = -1;
};

struct Staat {
  bool gelezen = false;
  std::string configuratie;                       // fingerprint of the configuration files
  std::map<std::string, Gevonden> bewaard;         // from the file, by lookup key
  std::map<std::string, cairo_font_face_t*> vlakken;  // faces of this process, by family and weight
};
Staat& S() {
  static Staat* s = new Staat;  // lives on after the statics: the process's end still releases faces
  return *s;
}

bool Stat(const std::string& pad, long long& grootte, long long& tijd) {
  struct stat st{};
  if (::stat(pad.c_str(), &st) != 0) return false;
  grootte = static_cast<long long>(st.st_size);
  tijd = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
  return true;
}

std::string Omgeving(const char* naam) {
  const char* v = std::getenv(naam);
  return v ? v : "";
}

// Names, sizes and times of the configuration files fontconfig reads: the system's file, the
// files of its folder of rules and the user's files. Empty when fontconfig is pointed elsewhere
// by its environment (then no match is kept).
std::string Configuratie() {
  if (!Omgeving("FONTCONFIG_FILE").empty() || !Omgeving("FONTCONFIG_PATH").empty() ||
      !Omgeving("FONTCONFIG_SYSROOT").empty())
    return {};
  std::vector<std::string> paden = {"/etc/fonts/fonts.conf", "/etc/fonts/conf.d"};
  if (DIR* d = ::opendir("/etc/fonts/conf.d")) {
    std::vector<std::string> namen;
    while (dirent* e = ::readdir(d))
      if (e->d_name[0] != '.') namen.emplace_back(e->d_name);
    ::closedir(d);
    std::sort(namen.begin(), namen.end());
    for (const auto& n : namen) paden.push_back("/etc/fonts/conf.d/" + n);
  }
  const std::string xdg = Omgeving("XDG_CONFIG_HOME"), home = Omgeving("HOME");
  const std::string gebruiker = !xdg.empty() ? xdg : home.empty() ? "" : home + "/.config";
  if (!gebruiker.empty()) {
    paden.push_back(gebruiker + "/fontconfig/fonts.conf");
    paden.push_back(gebruiker + "/fontconfig/conf.d");
  }
  if (!home.empty()) paden.push_back(home + "/.fonts.conf");
  std::string uit;
  for (const auto& p : paden) {
    long long g = -1, t = -1;
    if (!Stat(p, g, t)) g = t = -1;
    uit += p + '\x1f' + std::to_string(g) + '\x1f' + std::to_string(t) + '\x1e';
  }
  return uit;
}

std::string Bestand() {
  if (bestandGezet) return bestandNaam;
  char map[MAX_PATH] = "";
  if (SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, map) != S_OK || !*map) return {};
  return std::string(map) + "/Quarnel Veduredari Dazarora/krgrf-lettertypen.txt";
}

// The kept matches: a heading line, the configuration line, then per match its key, pattern and
// font file with size and time on lines of their own. Anything else: nothing kept.
void Lees(Staat& s) {
  s.gelezen = true;
  s.configuratie = Configuratie();
  const std::string naam = Bestand();
  if (s.configuratie.empty() || naam.empty()) return;
  std::ifstream in(naam, std::ios::binary);
  std::string regel;
  if (!std::getline(in, regel) || regel != "krgrf-lettertypen 2") return;
  if (!std::getline(in, regel) || regel != s.configuratie) return;
  std::map<std::string, Gevonden> gelezen;
  std::string sleutel, patroon, bestand;
  while (std::getline(in, sleutel)) {
    Gevonden g;
    if (!std::getline(in, g.patroon) || !std::getline(in, g.bestand) || !std::getline(in, regel)) return;
    char* eind = nullptr;
    g.grootte = std::strtoll(regel.c_str(), &eind, 10);
    if (!eind || *eind != ' ') return;
    g.tijd = std::strtoll(eind + 1, &eind, 10);
    if (!eind || *eind != '\0' || g.patroon.empty() || g.bestand.empty()) return;
    gelezen[sleutel] = std::move(g);
  }
  s.bewaard = std::move(gelezen);
}

void Schrijf(const Staat& s) {
  const std::string naam = Bestand();
  if (s.configuratie.empty() || naam.empty()) return;
  const size_t schuin = naam.find_last_of('/');
  if (schuin != std::string::npos && schuin > 0) {
    std::string map = naam.substr(0, schuin);
    for (size_t i = 1; i <= map.size(); ++i)
      if (i == map.size() || map[i] == '/') ::mkdir(map.substr(0, i).c_str(), 0755);
  }
  const std::string tijdelijk = naam + "." + std::to_string(::getpid());
  {
    std::ofstream uit(tijdelijk, std::ios::binary | std::ios::trunc);
    uit << "krgrf-lettertypen 2\n" << s.configuratie << '\n';
    for (const auto& [k, g] : s.bewaard)
      uit << k << '\n' << g.patroon << '\n' << g.bestand << '\n' << g.grootte << ' ' << g.tijd << '\n';
    uit.close();
    if (!uit) {
      ::unlink(tijdelijk.c_str());
      return;
    }
  }
  if (std::rename(tijdelijk.c_str(), naam.c_str()) != 0) ::unlink(tijdelijk.c_str());
}

// The pixel size cairo gives fontconfig: the scale of the font matrix times the transformation
// to the device, across the direction of the text.
double PixelGrootte(cairo_t* cr) {
  cairo_matrix_t font, ctm, schaal;
  cairo_get_font_matrix(cr, &font);
  cairo_get_matrix(cr, &ctm);
  double sx = 1.0, sy = 1.0;
  cairo_surface_get_device_scale(cairo_get_target(cr), &sx, &sy);
  cairo_matrix_t apparaat;
  cairo_matrix_init_scale(&apparaat, sx, sy);
  cairo_matrix_multiply(&ctm, &ctm, &apparaat);
  cairo_matrix_multiply(&schaal, &font, &ctm);
  const double det = schaal.xx * schaal.yy - schaal.yx * schaal.xy;
  if (!std::isfinite(det) || det == 0.0) return 0.0;
  const double groot = std::hypot(schaal.xx, schaal.yx);
  return groot != 0.0 ? std::fabs(det) / groot : 0.0;
}

char Teken(int v) { return static_cast<char>('0' + v); }

// The face of a family and weight, as cairo would find it for a face named by family, upright
// slant and weight, for the options and size the context has now.
cairo_font_face_t* Zoek(cairo_t* cr, const char* familie, bool vet) {
  Staat& s = S();
  const std::string soort = std::string(familie) + (vet ? "|vet" : "|normaal");
  if (auto i = s.vlakken.find(soort); i != s.vlakken.end()) return i->second;
  if (!s.gelezen) Lees(s);
  cairo_font_options_t* opties = cairo_font_options_create();
  cairo_surface_get_font_options(cairo_get_target(cr), opties);
  cairo_font_options_t* eigen = cairo_font_options_create();
  cairo_get_font_options(cr, eigen);
  cairo_font_options_merge(opties, eigen);
  cairo_font_options_destroy(eigen);
  const double pixels = PixelGrootte(cr);
  char maat[40];
  std::snprintf(maat, sizeof maat, "%.17g", pixels);
  const char* variaties = cairo_font_options_get_variations(opties);
  const std::string sleutel = soort + '|' + Teken(cairo_font_options_get_antialias(opties)) +
                              Teken(cairo_font_options_get_subpixel_order(opties)) +
                              Teken(cairo_font_options_get_hint_style(opties)) +
                              Teken(cairo_font_options_get_hint_metrics(opties)) + '|' + maat + '|' +
                              (variaties ? variaties : "");
  cairo_font_face_t* vlak = nullptr;
  if (auto i = s.bewaard.find(sleutel); i != s.bewaard.end()) {
    long long g = -1, t = -1;
    if (Stat(i->second.bestand, g, t) && g == i->second.grootte && t == i->second.tijd) {
      if (FcPattern* p = FcNameParse(reinterpret_cast<const FcChar8*>(i->second.patroon.c_str()))) {
        FcChar8* f = nullptr;
        if (FcPatternGetString(p, FC_FILE, 0, &f) == FcResultMatch && i->second.bestand == reinterpret_cast<char*>(f))
          vlak = cairo_ft_font_face_create_for_pattern(p);
        FcPatternDestroy(p);
      }
    }
    if (!vlak) s.bewaard.erase(i);
  }
  if (!vlak) {  // the normal lookup, as cairo makes it
    FcPattern* p = FcPatternCreate();
    FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>(familie));
    FcPatternAddInteger(p, FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddInteger(p, FC_WEIGHT, vet ? FC_WEIGHT_BOLD : FC_WEIGHT_MEDIUM);
    FcPatternAddDouble(p, FC_PIXEL_SIZE, pixels);
    FcConfigSubstitute(nullptr, p, FcMatchPattern);
    cairo_ft_font_options_substitute(opties, p);
    FcDefaultSubstitute(p);
    FcResult r = FcResultNoMatch;
    FcPattern* gevonden = FcFontMatch(nullptr, p, &r);
    FcPatternDestroy(p);
    if (gevonden) {
      vlak = cairo_ft_font_face_create_for_pattern(gevonden);
      FcChar8* f = nullptr;
      // Kept without the character and language sets: they pick no file and make no glyph, and
      // reading them back was most of a kept face's cost.
      FcPattern* kort = FcPatternDuplicate(gevonden);
      if (kort) FcPatternDel(kort, FC_CHARSET), FcPatternDel(kort, FC_LANG);
      FcChar8* tekst = kort ? FcNameUnparse(kort) : nullptr;
      Gevonden g;
      if (tekst && FcPatternGetString(gevonden, FC_FILE, 0, &f) == FcResultMatch) {
        g.patroon = reinterpret_cast<char*>(tekst);
        g.bestand = reinterpret_cast<char*>(f);
        // Kept only when the written pattern reads back the same in everything that picks the
        // file and how its glyphs are made (the sizes are written shortened and play no part).
        FcPattern* terug = FcNameParse(tekst);
        FcObjectSet* delen = FcObjectSetBuild(
            FC_FILE, FC_INDEX, FC_FAMILY, FC_STYLE, FC_WEIGHT, FC_SLANT, FC_WIDTH, FC_SPACING, FC_ANTIALIAS,
            FC_HINTING, FC_HINT_STYLE, FC_RGBA, FC_LCD_FILTER, FC_AUTOHINT, FC_VERTICAL_LAYOUT, FC_EMBOLDEN,
            FC_EMBEDDED_BITMAP, FC_OUTLINE, FC_SCALABLE, FC_FONT_VARIATIONS, FC_MATRIX,
            FC_COLOR, FC_VARIABLE, FC_POSTSCRIPT_NAME, FC_FONTFORMAT, static_cast<char*>(nullptr));
        const bool gelijk = terug && delen && FcPatternEqualSubset(terug, gevonden, delen);
        if (delen) FcObjectSetDestroy(delen);
        if (terug) FcPatternDestroy(terug);
        if (gelijk && g.patroon.find('\n') == std::string::npos && Stat(g.bestand, g.grootte, g.tijd)) {
          if (s.bewaard.size() >= 64) s.bewaard.clear();  // a few sizes a job: the file stays small
          s.bewaard[sleutel] = std::move(g);
          Schrijf(s);
        }
      }
      if (tekst) std::free(tekst);
      if (kort) FcPatternDestroy(kort);
      FcPatternDestroy(gevonden);
    }
  }
  cairo_font_options_destroy(opties);
  if (!vlak || cairo_font_face_status(vlak) != CAIRO_STATUS_SUCCESS) {
    // Nothing found: the face named by family and weight, as before.
    if (vlak) cairo_font_face_destroy(vlak);
    vlak = cairo_toy_font_face_create(familie, CAIRO_FONT_SLANT_NORMAL,
                                      vet ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  }
  s.vlakken[soort] = vlak;
  return vlak;
}

}  // namespace gezicht
}  // namespace

namespace krg {

void KiesLettertype(cairo_t* cr, const char* familie, bool vet, double grootte) {
  std::lock_guard<std::mutex> lock(gezicht::slot);
  cairo_set_font_size(cr, grootte);
  cairo_set_font_face(cr, gezicht::Zoek(cr, familie, vet));
}

void LettertypenBestand(const std::string& naam) {
  std::lock_guard<std::mutex> lock(gezicht::slot);
  gezicht::bestandNaam = naam;
  gezicht::bestandGezet = true;
  gezicht::S().gelezen = false;
  gezicht::S().bewaard.clear();
}

void LettertypenVergeten() {
  std::lock_guard<std::mutex> lock(gezicht::slot);
  for (auto& [k, v] : gezicht::S().vlakken) cairo_font_face_destroy(v);
  gezicht::S().vlakken.clear();
}

}  // namespace krg
