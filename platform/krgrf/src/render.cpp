// Writers of the laid-out sheets: PDF (cairo, the DejaVu fonts embedded), PNG per sheet or per
// figure, and UTF-8 plain text with the table cells in aligned columns.
#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <vector>

#include "krg_intern.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

void Kleur(cairo_t* cr, uint32_t c) {
  cairo_set_source_rgb(cr, (c & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, ((c >> 16) & 0xFF) / 255.0);
}

void Pen(cairo_t* cr, const KrgItem& it) {
  Kleur(cr, it.kleur);
  cairo_set_line_width(cr, std::max(0.05f, it.penBreedte));
  // Dash (hidden lines), dot, dash-dot (centre lines) and dash-dot-dot, in mm on paper.
  const double streep[] = {2.0, 1.0}, punt[] = {0.4, 0.6}, streepPunt[] = {3.0, 0.8, 0.4, 0.8},
               streepPuntPunt[] = {3.0, 0.8, 0.4, 0.8, 0.4, 0.8};
  if (it.penStijl == 1) cairo_set_dash(cr, streep, 2, 0);
  else if (it.penStijl == 2) cairo_set_dash(cr, punt, 2, 0);
  else if (it.penStijl == 3) cairo_set_dash(cr, streepPunt, 4, 0);
  else if (it.penStijl == 4) cairo_set_dash(cr, streepPuntPunt, 6, 0);
  else cairo_set_dash(cr, nullptr, 0, 0);
}

void Vul(cairo_t* cr, const KrgItem& it) {
  if (it.gevuld) {
    Kleur(cr, it.vulKleur);
    cairo_fill_preserve(cr);
  }
  if (it.penStijl != 5) {
    Pen(cr, it);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
}

void Tekst(cairo_t* cr, const KrgItem& it) {
  const KrgFont f = krg::Font(it.font);
  const double em = it.grootte * 25.4 / 72.0;
  cairo_save(cr);
  cairo_translate(cr, it.x, it.y);
  cairo_rotate(cr, -it.hoek * kPi / 180.0);
  Kleur(cr, it.kleur);
  double x = 0.0;
  const std::vector<KrgRun> runs = krg::Runs(it.font, it.tekst, it.attrib);
  for (size_t k = 0; k < runs.size(); ++k) {
    const KrgRun& r = runs[k];
    krg::KiesLettertype(cr, r.mono ? "DejaVu Sans Mono" : f.familie, r.vet, em * r.factor);
    cairo_move_to(cr, x, r.dy * em);
    cairo_show_text(cr, r.utf8.c_str());
    // The run's advance places the next run and its underline: the last run without one needs none.
    if (k + 1 == runs.size() && !r.onderstreept) break;
    cairo_text_extents_t e;
    cairo_text_extents(cr, r.utf8.c_str(), &e);
    if (r.onderstreept) {
      cairo_set_line_width(cr, 0.15);
      cairo_move_to(cr, x, 0.6);
      cairo_line_to(cr, x + e.x_advance, 0.6);
      cairo_stroke(cr);
    }
    x += e.x_advance;
  }
  cairo_restore(cr);
}

void Teken(cairo_t* cr, const KrgItem& it) {
  cairo_save(cr);
  if (it.clip) {
    cairo_rectangle(cr, it.clipX, it.clipY, it.clipB, it.clipH);
    cairo_clip(cr);
  }
  switch (it.soort) {
    case KrgItem::Tekst: Tekst(cr, it); break;
    case KrgItem::Lijn:
      cairo_move_to(cr, it.x, it.y);
      cairo_line_to(cr, it.x2, it.y2);
      Pen(cr, it);
      cairo_stroke(cr);
      break;
    case KrgItem::Polygoon:
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
      for (const auto& r : it.ringen) {
        for (size_t i = 0; i + 1 < r.size(); i += 2)
          i == 0 ? cairo_move_to(cr, r[i], r[i + 1]) : cairo_line_to(cr, r[i], r[i + 1]);
        cairo_close_path(cr);
      }
      Vul(cr, it);
      break;
    case KrgItem::Cirkel:
      cairo_new_sub_path(cr);
      cairo_arc(cr, it.x, it.y, it.r, 0, 2 * kPi);
      Vul(cr, it);
      break;
    case KrgItem::Boog:
      // Angles count counter-clockwise with y upwards; on paper y runs down.
      cairo_new_sub_path(cr);
      cairo_arc_negative(cr, it.x, it.y, it.r, -it.a0 * kPi / 180.0, -it.a1 * kPi / 180.0);
      Pen(cr, it);
      cairo_stroke(cr);
      break;
    case KrgItem::Ellips: {
      const double cx = (it.x + it.x2) / 2, cy = (it.y + it.y2) / 2;
      const double rx = std::max(0.01, std::fabs(it.x2 - it.x) / 2.0), ry = std::max(0.01, std::fabs(it.y2 - it.y) / 2.0);
      cairo_save(cr);
      cairo_translate(cr, cx, cy);
      cairo_scale(cr, rx, ry);
      cairo_new_sub_path(cr);
      cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
      cairo_restore(cr);
      Vul(cr, it);
      break;
    }
    case KrgItem::Blok:
      // A block stands for a bolt: a circle of the block's size with a cross.
      cairo_new_sub_path(cr);
      cairo_arc(cr, it.x, it.y, std::fabs(it.sx) / 2, 0, 2 * kPi);
      cairo_move_to(cr, it.x - it.sx * 0.7, it.y);
      cairo_line_to(cr, it.x + it.sx * 0.7, it.y);
      cairo_move_to(cr, it.x, it.y - it.sy * 0.7);
      cairo_line_to(cr, it.x, it.y + it.sy * 0.7);
      Pen(cr, it);
      cairo_stroke(cr);
      break;
    case KrgItem::Beeld: {
      if (it.beeldB < 1 || it.beeldH < 1 ||
          it.pixels.size() < static_cast<size_t>(it.beeldB) * static_cast<size_t>(it.beeldH) * 3)
        break;
      cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, it.beeldB, it.beeldH);
      cairo_surface_flush(s);
      unsigned char* d = cairo_image_surface_get_data(s);
      const int stride = cairo_image_surface_get_stride(s);
      for (int y = 0; y < it.beeldH; ++y)
        for (int x = 0; x < it.beeldB; ++x) {
          const uint8_t* p = &it.pixels[(static_cast<size_t>(y) * it.beeldB + x) * 3];
          uint32_t* q = reinterpret_cast<uint32_t*>(d + y * stride) + x;
          *q = (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
        }
      cairo_surface_mark_dirty(s);
      cairo_translate(cr, it.x, it.y);
      cairo_scale(cr, (it.x2 - it.x) / it.beeldB, (it.y2 - it.y) / it.beeldH);
      cairo_set_source_surface(cr, s, 0, 0);
      // AND of the colours as a product: the same for the black and white of such pictures.
      if (it.en) cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
      cairo_paint(cr);
      cairo_surface_destroy(s);
      break;
    }
  }
  cairo_restore(cr);
}

void TekenBlad(cairo_t* cr, const KrgBlad& b, int32_t figuur) {
  for (const KrgItem& it : b.items)
    if (figuur < 0 || it.figuur == figuur) Teken(cr, it);
}

// cairo's output into a checked file: a failed write fails the surface.
cairo_status_t NaarBestand(void* bestand, const unsigned char* data, unsigned int n) {
  return static_cast<krg::Bestand*>(bestand)->Schrijf(data, n) ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

bool Png(const KrgBlad& b, int32_t figuur, double x, double y, double w, double h, const char* pad, float dpi) {
  const double s = (dpi > 0 ? dpi : 150.0) / 25.4;
  const int pw = std::max(1, static_cast<int>(std::lround(w * s))), ph = std::max(1, static_cast<int>(std::lround(h * s)));
  cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_RGB24, pw, ph);
  cairo_t* cr = cairo_create(surf);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_scale(cr, s, s);
  cairo_translate(cr, -x, -y);
  TekenBlad(cr, b, figuur);
  cairo_destroy(cr);
  krg::Bestand f(pad);
  const bool geschreven = cairo_surface_write_to_png_stream(surf, NaarBestand, &f) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surf);
  return f.Sluit() && geschreven;
}

}  // namespace

extern "C" {

int32_t krg_SchrijfPdf(CKrgPagina* p, const char* pad) {
  try {
    if (!p || !pad) return 0;
    krg::ZorgVoorBlad(p);
    krg::Afronden(p);
    const double pt = 72.0 / 25.4;
    // Through a file of our own: cairo's own file output lets a write that fails while the
    // document is finished (fonts, cross-reference table, trailer) pass unnoticed.
    krg::Bestand f(pad);
    cairo_surface_t* s = cairo_pdf_surface_create_for_stream(NaarBestand, &f, p->bladBreedte * pt, p->bladHoogte * pt);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(s);
      return 0;
    }
    const KrgPaginaModel& m = p->Model();
    if (!m.pdfTitel.empty()) cairo_pdf_surface_set_metadata(s, CAIRO_PDF_METADATA_TITLE, krg::Utf8(m.pdfTitel).c_str());
    if (!m.pdfAuteur.empty()) cairo_pdf_surface_set_metadata(s, CAIRO_PDF_METADATA_AUTHOR, krg::Utf8(m.pdfAuteur).c_str());
    if (!m.pdfOnderwerp.empty())
      cairo_pdf_surface_set_metadata(s, CAIRO_PDF_METADATA_SUBJECT, krg::Utf8(m.pdfOnderwerp).c_str());
    cairo_t* cr = cairo_create(s);
    cairo_scale(cr, pt, pt);
    for (const KrgBlad& b : p->Bladen()) {
      TekenBlad(cr, b, -1);
      cairo_show_page(cr);
    }
    cairo_destroy(cr);
    cairo_surface_finish(s);
    const bool ok = cairo_surface_status(s) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    return f.Sluit() && ok ? 1 : 0;
  } catch (...) {
    return krg::Uitzondering(p);
  }
}

int32_t krg_SchrijfPng(CKrgPagina* p, int32_t blad, const char* pad, float dpi) {
  try {
    if (!p || !pad || blad < 1 || blad > static_cast<int32_t>(p->Bladen().size())) return 0;
    krg::Afronden(p);
    return Png(p->Bladen()[static_cast<size_t>(blad) - 1], -1, 0, 0, p->bladBreedte, p->bladHoogte, pad, dpi) ? 1 : 0;
  } catch (...) {
    return krg::Uitzondering(p);
  }
}

int32_t krg_SchrijfFiguurPng(CKrgPagina* p, int32_t figuur, const char* pad, float dpi) {
  try {
    if (!p || !pad || figuur < 0 || figuur >= static_cast<int32_t>(p->Figuren().size())) return 0;
    const KrgFiguur& f = p->Figuren()[static_cast<size_t>(figuur)];
    if (f.blad < 1 || f.blad > static_cast<int32_t>(p->Bladen().size())) return 0;
    return Png(p->Bladen()[static_cast<size_t>(f.blad) - 1], figuur, f.x, f.y, f.b, f.h, pad, dpi) ? 1 : 0;
  } catch (...) {
    return krg::Uitzondering(p);
  }
}

int32_t krg_SchrijfFiguurPngPassend(CKrgPagina* p, int32_t figuur, const char* pad, float dpi, float marge) {
  try {
    if (!p || !pad || figuur < 0 || figuur >= static_cast<int32_t>(p->Figuren().size())) return 0;
    const KrgFiguur& f = p->Figuren()[static_cast<size_t>(figuur)];
    if (f.blad < 1 || f.blad > static_cast<int32_t>(p->Bladen().size())) return 0;
    const KrgBlad& blad = p->Bladen()[static_cast<size_t>(f.blad) - 1];
    double x0 = 1e30, y0 = 1e30, x1 = -1e30, y1 = -1e30;
    const auto neem = [&](double x, double y) {
      x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    };
    for (const KrgItem& it : blad.items) {
      if (it.figuur != figuur) continue;
      switch (it.soort) {
        case KrgItem::Lijn:
        case KrgItem::Ellips:
        case KrgItem::Beeld:
        case KrgItem::Blok: neem(it.x, it.y), neem(it.x2, it.y2); break;
        case KrgItem::Cirkel:
        case KrgItem::Boog: neem(it.x - it.r, it.y - it.r), neem(it.x + it.r, it.y + it.r); break;
        case KrgItem::Polygoon:
          for (const auto& ring : it.ringen)
            for (size_t i = 0; i + 1 < ring.size(); i += 2) neem(ring[i], ring[i + 1]);
          break;
        case KrgItem::Tekst: {
          // The text's box: from the baseline an em up and a fifth down, along its angle.
          const double w = krg::Breedte(it.font, it.grootte, it.tekst, it.attrib), em = it.grootte * 25.4 / 72.0;
          const double a = it.hoek * 3.14159265358979323846 / 180.0, c = std::cos(a), s = -std::sin(a);
          for (double u : {0.0, w})
            for (double v : {-em, 0.2 * em}) neem(it.x + u * c - v * s, it.y + u * s + v * c);
          break;
        }
      }
    }
    if (!(x1 > x0) || !(y1 > y0)) return krg_SchrijfFiguurPng(p, figuur, pad, dpi);
    const double m = std::max(0.0f, marge);
    return Png(blad, figuur, x0 - m, y0 - m, x1 - x0 + 2 * m, y1 - y0 + 2 * m, pad, dpi) ? 1 : 0;
  } catch (...) {
    return krg::Uitzondering(p);
  }
}

int32_t krg_SchrijfTekst(CKrgPagina* p, const char* pad) {
  try {
    if (!p || !pad) return 0;
    krg::ZorgVoorBlad(p);
    krg::Afronden(p);
    const float cw = krg::TekenKarakterMm();
    const int32_t regelBreedte = static_cast<int32_t>(std::lround(p->bruikbareBreedte / cw));
    std::string uit;
    bool eerste = true;
    // A figure is no text: the text report names it on its line, so that its heading does not
    // stand above nothing.
    const std::string figuurRegel = krg::Tekst(63803);
    int32_t bladNr = 0;
    for (const KrgBlad& b : p->Bladen()) {
      ++bladNr;
      if (!eerste) uit += "\f";
      eerste = false;
      // Lines by baseline; figures are not text.
      std::map<long, std::vector<std::string>> regels;  // per line one UTF-8 character per column
      // The pieces of the texts: a text in a proportional font lines up its columns by measured
      // widths, every piece after a run of blanks at the place where the page draws it (character
      // columns would shift with the letters before it).
      struct Stuk {
        const KrgItem* it;
        size_t b, e;
        size_t kolom;
        double mm;  // a piece after blanks: its place from the margin [mm]; else -1
      };
      std::vector<Stuk> stukken;
      for (const KrgItem& it : b.items) {
        if (it.soort != KrgItem::Tekst || it.figuur >= 0) continue;  // an empty text keeps its empty line
        int32_t kolom = it.tekstKolom;
        const int32_t n = krg::Tekens(it.tekst);
        if (kolom == -2) kolom = std::max(0, regelBreedte - n);
        else if (kolom < 0) kolom = std::max(0, static_cast<int32_t>(std::lround((it.x - p->margeLinks) / cw)));
        std::vector<size_t> begin{0};
        if (it.font != 7)
          for (size_t i = it.tekst.find("  "); i != std::string::npos; i = it.tekst.find("  ", i)) {
            while (i < it.tekst.size() && it.tekst[i] == ' ') ++i;
            if (i < it.tekst.size()) begin.push_back(i);
          }
        for (size_t s = 0; s < begin.size(); ++s) {
          const size_t a = begin[s], e = s + 1 < begin.size() ? begin[s + 1] : it.tekst.size();
          const double mm = a == 0 ? -1.0
                                   : kolom * static_cast<double>(cw) +
                                         krg::Breedte(it.font, it.grootte, it.tekst.substr(0, a),
                                                      it.attrib.substr(0, std::min(a, it.attrib.size())));
          stukken.push_back({&it, a, e, static_cast<size_t>(kolom), mm});
        }
      }
      // Places within half a column of each other are one column of the sheet: rounding the small
      // differences of the page's own spacing would scatter them over two.
      std::vector<double> plekken;
      std::set<size_t> tekenKolommen;
      for (const Stuk& s : stukken)
        if (s.mm >= 0.0) plekken.push_back(s.mm), tekenKolommen.insert(s.kolom + s.b);
      std::sort(plekken.begin(), plekken.end());
      std::map<double, size_t> kolomVan;
      std::set<size_t> gemetenKolommen;
      double groep = -1.0;
      size_t groepKolom = 0;
      for (const double x : plekken) {
        if (groep < 0.0 || x - groep > 0.5 * cw) {
          groep = x;
          groepKolom = static_cast<size_t>(std::max(0L, std::lround(x / cw)));
        }
        kolomVan[x] = groepKolom;
        gemetenKolommen.insert(groepKolom);
      }
      // A sheet whose texts line up by their characters (labels padded to a number of characters)
      // keeps them; one whose texts line up on the sheet (padded for the proportional font) takes
      // the measured places: whichever gives the sheet fewer columns.
      const bool gemeten = gemetenKolommen.size() < tekenKolommen.size();
      size_t verschuiving = 0;  // how far the text's start was moved right (character places)
      for (const Stuk& s : stukken) {
        const KrgItem& it = *s.it;
        std::vector<std::string>& r = regels[std::lround(it.y * 10.0f)];
        size_t k = s.mm < 0.0 ? s.kolom : gemeten ? kolomVan[s.mm] : s.kolom + s.b + verschuiving;
        // A text that would overwrite or touch the one before it starts one column after it: two
        // texts never run together ("lengte [mm]breedte [mm]").
        size_t gevuld = r.size();
        while (gevuld > 0 && r[gevuld - 1] == " ") --gevuld;
        if (gevuld > 0 && k <= gevuld) k = gevuld + 1;
        if (s.b == 0) verschuiving = k - s.kolom;
        if (r.size() < k + (s.e - s.b)) r.resize(k + (s.e - s.b), " ");
        const bool grieks = it.font == 6;
        size_t kk = k;
        for (size_t i = s.b; i < s.e; ++kk)
          i += krg::Teken(it.tekst, i, grieks || (i < it.attrib.size() && it.attrib[i] == 'H'), r[kk]);
      }
      for (size_t f = 0; f < p->Figuren().size() && !figuurRegel.empty(); ++f) {
        const KrgFiguur& fig = p->Figuren()[f];
        if (fig.blad != bladNr) continue;
        const bool getekend = std::any_of(b.items.begin(), b.items.end(), [&](const KrgItem& it) {
          return it.figuur == static_cast<int32_t>(f) && it.soort != KrgItem::Tekst;
        });
        if (!getekend) continue;
        std::vector<std::string>& r = regels[std::lround((fig.y + 1.0f) * 10.0f)];
        if (!r.empty()) continue;
        const size_t kolom = static_cast<size_t>(std::max(0L, std::lround((fig.x - p->margeLinks) / cw)));
        r.assign(kolom, " ");
        std::string u;
        for (size_t i = 0; i < figuurRegel.size();) {
          i += krg::Teken(figuurRegel, i, false, u);
          r.push_back(u);
        }
      }
      for (auto& [y, r] : regels) {
        (void)y;
        while (!r.empty() && r.back() == " ") r.pop_back();
        for (const std::string& c : r) uit += c;
        uit += "\n";
      }
    }
    return krg::SchrijfBestand(pad, uit) ? 1 : 0;
  } catch (...) {
    return krg::Uitzondering(p);
  }
}

}  // extern "C"
