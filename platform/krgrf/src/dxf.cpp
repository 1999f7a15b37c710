// DXF writer of one figure (dxflib): model units, layers as the drawing set them, one text style,
// a block for every inserted block name.
#include <dl_dxf.h>
#include <dl_writer_ascii.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "krg_intern.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Naar {
  const KrgFiguur& f;
  double x(double px) const { return f.wx0 + (px - f.x) * f.schaal; }
  double y(double py) const { return f.wy0 - (py - f.y) * f.schaal; }
  double l(double mm) const { return mm * f.schaal; }
};

// Text of a DXF file of code page 1252: the CP1252 bytes as they are, a Greek letter (or sign)
// of the Symbol layout as its \U+ escape.
std::string DxfTekst(const KrgItem& it) {
  std::string uit, u;
  for (size_t i = 0; i < it.tekst.size();) {
    const unsigned char c = static_cast<unsigned char>(it.tekst[i]);
    const bool grieks = it.font == 6 || (i < it.attrib.size() && it.attrib[i] == 'H');
    const size_t n = krg::Teken(it.tekst, i, grieks, u);
    i += n;
    if (u.size() >= 2 && (n > 1 || u != krg::NaarUtf8(c, false))) {
      uint32_t cp = u.size() == 2 ? ((u[0] & 0x1Fu) << 6) | (u[1] & 0x3Fu)
                                  : ((u[0] & 0x0Fu) << 12) | ((u[1] & 0x3Fu) << 6) | (u[2] & 0x3Fu);
      char buf[12];
      std::snprintf(buf, sizeof buf, "\\U+%04X", static_cast<unsigned>(cp));
      uit += buf;
    } else {
      uit += static_cast<char>(c);
    }
  }
  return uit;
}

// The drawing's text in memory, in the group-code lines of an ASCII DXF file, so that it reaches
// the file through a checked write (the library's own file output lets a failed write pass).
class DxfTekstUit : public DL_WriterA {
 public:
  explicit DxfTekstUit(DL_Codes::version v) : DL_WriterA("", v) {}
  void dxfReal(int gc, double value) const override {
    // Sixteen decimals, trailing zeros dropped down to one ("0.0", "148.5").
    char t[512];
    std::snprintf(t, sizeof t, "%.16f", value);
    std::string s = t;
    std::replace(s.begin(), s.end(), ',', '.');
    const size_t punt = s.find('.');
    if (punt != std::string::npos) {
      size_t eind = s.find_last_not_of('0');
      if (eind < punt + 1) eind = punt + 1;
      s.erase(eind + 1);
    }
    dxfString(gc, s);
  }
  void dxfInt(int gc, int value) const override { dxfString(gc, std::to_string(value)); }
  void dxfHex(int gc, int value) const override {
    char t[16];
    std::snprintf(t, sizeof t, "%X", static_cast<unsigned>(value));
    dxfString(gc, t);
  }
  void dxfString(int gc, const char* value) const override {
    if (value) dxfString(gc, std::string(value));
  }
  void dxfString(int gc, const std::string& value) const override {
    char code[16];
    std::snprintf(code, sizeof code, "%3d\n", gc);
    tekst += code;
    tekst += value;
    tekst += '\n';
  }
  mutable std::string tekst;
};

// The standard line weights of the format, 1/100 mm.
constexpr int kGewichten[] = {0, 5, 9, 13, 15, 18, 20, 25, 30, 35, 40, 50, 53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};

int Gewicht(float mm) {
  const float h = mm * 100.0f;
  int beste = kGewichten[0];
  for (const int g : kGewichten)
    if (std::fabs(static_cast<float>(g) - h) < std::fabs(static_cast<float>(beste) - h)) beste = g;
  return beste;
}

// The line type of a pen style: dash, dot, dash-dot and dash-dot-dot; solid (and no pen) continuous.
const char* LijnType(int32_t stijl) {
  switch (stijl) {
    case 1: return "HIDDEN";
    case 2: return "DOT";
    case 3: return "CENTER";
    case 4: return "DIVIDE";
    default: return "CONTINUOUS";
  }
}

// The colour index of a pen colour: black (and white, the paper) is the layer's colour; any other
// colour the nearest of the seven standard colours and their greys.
int Kleurindex(uint32_t rgb) {
  const int r = static_cast<int>(rgb & 0xFF), g = static_cast<int>((rgb >> 8) & 0xFF), b = static_cast<int>((rgb >> 16) & 0xFF);
  if ((r == 0 && g == 0 && b == 0) || (r == 255 && g == 255 && b == 255)) return 256;
  struct Aci {
    int index, r, g, b;
  };
  static constexpr Aci kAci[] = {{1, 255, 0, 0},   {2, 255, 255, 0}, {3, 0, 255, 0},     {4, 0, 255, 255},
                                 {5, 0, 0, 255},   {6, 255, 0, 255}, {8, 128, 128, 128}, {9, 192, 192, 192},
                                 {3, 0, 128, 0},   {5, 0, 0, 160},   {6, 128, 0, 128},   {8, 60, 60, 60},
                                 {30, 255, 127, 0}};
  int beste = 7;
  long afstand = -1;
  for (const Aci& a : kAci) {
    const long d = long(a.r - r) * (a.r - r) + long(a.g - g) * (a.g - g) + long(a.b - b) * (a.b - b);
    if (afstand < 0 || d < afstand) afstand = d, beste = a.index;
  }
  return beste;
}

// The properties of a layer, and the pen most of its lines are drawn with: a line in that pen
// takes the layer's weight, whatever width the pen has on paper.
struct LaagStijl : KrgPaginaModel::LaagStijl {
  int gewoonGewicht = -1;
};

// The properties of every layer: as the drawing gave them, else from the pen most of its lines
// (its texts, when it holds no lines) are drawn with.
std::map<std::string, LaagStijl> LaagStijlen(const KrgPaginaModel& m, const std::vector<const KrgItem*>& items) {
  std::map<std::string, std::map<std::pair<int, int32_t>, int>> pennen;  // layer: (weight, style) -> count
  for (const KrgItem* it : items) {
    const std::string laag = it->laag.empty() ? "0" : it->laag;
    const bool tekst = it->soort == KrgItem::Tekst;
    if (it->soort == KrgItem::Beeld || (!tekst && it->penStijl == 5)) continue;
    // Lines count ten times a text: a text layer takes the texts' pen.
    pennen[laag][{Gewicht(it->penBreedte), tekst ? 0 : it->penStijl}] += tekst ? 1 : 10;
  }
  std::map<std::string, LaagStijl> uit;
  for (const KrgItem* it : items) uit.emplace(it->laag.empty() ? "0" : it->laag, LaagStijl{});
  uit.emplace("0", LaagStijl{});
  for (auto& [laag, s] : uit) {
    const auto p = pennen.find(laag);
    const bool pen = p != pennen.end() && !p->second.empty();
    const auto meest = pen ? std::max_element(p->second.begin(), p->second.end(),
                                              [](const auto& a, const auto& b) { return a.second < b.second; })
                           : std::map<std::pair<int, int32_t>, int>::const_iterator{};
    if (pen) s.gewoonGewicht = meest->first.first;
    if (const auto g = m.laagStijlen.find(laag); g != m.laagStijlen.end()) {
      static_cast<KrgPaginaModel::LaagStijl&>(s) = g->second;
    } else if (pen) {
      s.breedte = static_cast<float>(meest->first.first) / 100.0f;
      s.stijl = meest->first.second;
    }
  }
  return uit;
}

// An entity takes its layer's colour, weight and line type unless its pen differs from them; its
// line type is scaled to the figure, so that a dash is as long on paper at every scale.
DL_Attributes Attr(const KrgItem& it, const LaagStijl& laag, double schaal) {
  const std::string naam = it.laag.empty() ? "0" : it.laag;
  const bool tekst = it.soort == KrgItem::Tekst;
  const int eigen = Gewicht(it.penBreedte);
  const int gewicht = tekst || eigen == laag.gewoonGewicht || eigen == Gewicht(laag.breedte) ? -1 : eigen;
  const int32_t stijl = it.penStijl == 5 ? 0 : it.penStijl;
  const std::string type = tekst || stijl == laag.stijl ? "BYLAYER" : LijnType(stijl);
  return DL_Attributes(naam, tekst ? 256 : Kleurindex(it.kleur), gewicht, type, schaal);
}

}  // namespace

extern "C" int32_t krg_SchrijfDxf(CKrgPagina* p, int32_t figuur, const char* pad) {
  try {
    const int32_t nFig = p ? static_cast<int32_t>(p->Figuren().size()) : 0;
    if (!p || !pad || figuur < -1 || figuur >= nFig || nFig == 0) return 0;
    // The items to write: those of the figure, or of every figure, on the sheets they landed on.
    std::vector<const KrgItem*> items;
    for (int32_t i = 0; i < nFig; ++i) {
      if (figuur >= 0 && i != figuur) continue;
      const KrgFiguur& f = p->Figuren()[static_cast<size_t>(i)];
      if (f.blad < 1 || f.blad > static_cast<int32_t>(p->Bladen().size())) continue;
      for (const KrgItem& it : p->Bladen()[static_cast<size_t>(f.blad) - 1].items)
        if (it.figuur == i) items.push_back(&it);
    }
    if (figuur >= 0 && items.empty()) {
      const KrgFiguur& f = p->Figuren()[static_cast<size_t>(figuur)];
      if (f.blad < 1 || f.blad > static_cast<int32_t>(p->Bladen().size())) return 0;
    }
    std::set<std::string> lagen = {"0"}, blokken, stijlen;
    for (const KrgItem* it : items) {
      if (!it->laag.empty()) lagen.insert(it->laag);
      if (it->soort == KrgItem::Blok) blokken.insert(it->tekst);
      if (it->soort == KrgItem::Tekst && !it->stijl.empty()) stijlen.insert(it->stijl);
    }
    DL_Dxf dxf;
    auto dw = std::make_unique<DxfTekstUit>(DL_Codes::AC1015);
    dxf.writeHeader(*dw);
    // The drawing units: millimetres.
    dw->dxfString(9, "$INSUNITS");
    dw->dxfInt(70, 4);
    dw->sectionEnd();
    dw->sectionTables();
    dxf.writeVPort(*dw);
    // The line types of the pens, in mm on paper at line-type scale 1: the ISO patterns of the
    // hidden, dotted, centre and divide lines.
    double verborgen[] = {6.35, -3.175}, punt[] = {0.0, -6.35}, hart[] = {31.75, -6.35, 6.35, -6.35},
           deel[] = {12.7, -6.35, 0.0, -6.35, 0.0, -6.35};
    dw->tableLinetypes(7);
    dxf.writeLinetype(*dw, DL_LinetypeData("BYBLOCK", "BYBLOCK", 0, 0, 0.0));
    dxf.writeLinetype(*dw, DL_LinetypeData("BYLAYER", "BYLAYER", 0, 0, 0.0));
    dxf.writeLinetype(*dw, DL_LinetypeData("CONTINUOUS", "Continuous", 0, 0, 0.0));
    dxf.writeLinetype(*dw, DL_LinetypeData("HIDDEN", "Hidden __ __ __ __", 0, 2, 9.525, verborgen));
    dxf.writeLinetype(*dw, DL_LinetypeData("DOT", "Dot . . . . . . .", 0, 2, 6.35, punt));
    dxf.writeLinetype(*dw, DL_LinetypeData("CENTER", "Center ____ _ ____ _", 0, 4, 50.8, hart));
    dxf.writeLinetype(*dw, DL_LinetypeData("DIVIDE", "Divide ____ . . ____", 0, 6, 31.75, deel));
    dw->tableEnd();
    const std::map<std::string, LaagStijl> laagStijl = LaagStijlen(p->Model(), items);
    dw->tableLayers(static_cast<int>(lagen.size()));
    for (const std::string& l : lagen) {
      const LaagStijl& s = laagStijl.at(l);
      dxf.writeLayer(*dw, DL_LayerData(l, 0), DL_Attributes("", s.kleur, Gewicht(s.breedte), LijnType(s.stijl), 1.0));
    }
    dw->tableEnd();
    dw->tableStyle(static_cast<int>(stijlen.size()) + 1);
    dxf.writeStyle(*dw, DL_StyleData("standard", 0, 0.0, 1.0, 0.0, 0, 2.5, "DejaVuSans.ttf", ""));
    for (const std::string& s : stijlen) dxf.writeStyle(*dw, DL_StyleData(s, 0, 0.0, 1.0, 0.0, 0, 2.5, s, ""));
    dw->tableEnd();
    dxf.writeView(*dw);
    dxf.writeUcs(*dw);
    dw->tableAppid(1);
    dxf.writeAppid(*dw, "ACAD");
    dw->tableEnd();
    dxf.writeDimStyle(*dw, 1, 1, 1, 1, 1);
    dxf.writeBlockRecord(*dw);
    for (const std::string& b : blokken) dxf.writeBlockRecord(*dw, b);
    dw->tableEnd();
    dw->sectionEnd();
    dw->sectionBlocks();
    dxf.writeBlock(*dw, DL_BlockData("*Model_Space", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(*dw, "*Model_Space");
    dxf.writeBlock(*dw, DL_BlockData("*Paper_Space", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(*dw, "*Paper_Space");
    dxf.writeBlock(*dw, DL_BlockData("*Paper_Space0", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(*dw, "*Paper_Space0");
    // A block of unit size: the bolt circle with its cross.
    const DL_Attributes nul("0", 256, -1, "BYLAYER", 1.0);
    for (const std::string& b : blokken) {
      const std::string naam = b;
      dxf.writeBlock(*dw, DL_BlockData(naam, 0, 0.0, 0.0, 0.0));
      dxf.writeCircle(*dw, DL_CircleData(0, 0, 0, 0.5), nul);
      dxf.writeLine(*dw, DL_LineData(-0.7, 0, 0, 0.7, 0, 0), nul);
      dxf.writeLine(*dw, DL_LineData(0, -0.7, 0, 0, 0.7, 0), nul);
      dxf.writeEndBlock(*dw, naam);
    }
    dw->sectionEnd();
    dw->sectionEntities();
    for (const KrgItem* ip : items) {
      const KrgItem& it = *ip;
      const Naar n{p->Figuren()[static_cast<size_t>(it.figuur)]};
      const float lt = p->Model().dxfLijnTypeSchaal;
      const DL_Attributes a = Attr(it, laagStijl.at(it.laag.empty() ? "0" : it.laag), lt > 0.0f ? lt : 0.25 * n.f.schaal);
      switch (it.soort) {
        case KrgItem::Lijn:
          dxf.writeLine(*dw, DL_LineData(n.x(it.x), n.y(it.y), 0, n.x(it.x2), n.y(it.y2), 0), a);
          break;
        case KrgItem::Cirkel: dxf.writeCircle(*dw, DL_CircleData(n.x(it.x), n.y(it.y), 0, n.l(it.r)), a); break;
        case KrgItem::Boog:
          dxf.writeArc(*dw, DL_ArcData(n.x(it.x), n.y(it.y), 0, n.l(it.r), it.a0, it.a1), a);
          break;
        case KrgItem::Ellips: {
          const double cx = n.x((it.x + it.x2) / 2), cy = n.y((it.y + it.y2) / 2);
          double rx = n.l(std::fabs(it.x2 - it.x) / 2), ry = n.l(std::fabs(it.y2 - it.y) / 2);
          const bool liggend = rx >= ry;
          if (rx <= 0 || ry <= 0) break;
          dxf.writeEllipse(*dw,
                           DL_EllipseData(cx, cy, 0, liggend ? rx : 0, liggend ? 0 : ry, 0, liggend ? ry / rx : rx / ry, 0,
                                          2 * kPi),
                           a);
          break;
        }
        case KrgItem::Polygoon:
          for (const auto& r : it.ringen) {
            if (r.size() < 4) continue;
            dxf.writePolyline(*dw, DL_PolylineData(static_cast<int>(r.size() / 2), 0, 0, 1), a);
            for (size_t i = 0; i + 1 < r.size(); i += 2) dxf.writeVertex(*dw, DL_VertexData(n.x(r[i]), n.y(r[i + 1]), 0, 0));
            dxf.writePolylineEnd(*dw);
          }
          break;
        case KrgItem::Tekst: {
          const double h = n.l(it.grootte * 25.4 / 72.0 * 0.72);  // cap height of the font
          dxf.writeText(*dw,
                        DL_TextData(n.x(it.x), n.y(it.y), 0, n.x(it.x), n.y(it.y), 0, h, 1.0, 0, 0, 0,
                                    DxfTekst(it), it.stijl.empty() ? "standard" : it.stijl,
                                    it.hoek * kPi / 180.0),
                        a);
          break;
        }
        case KrgItem::Blok:
          dxf.writeInsert(*dw,
                          DL_InsertData(it.tekst, n.x(it.x), n.y(it.y), 0, n.l(it.sx), n.l(it.sy), 1.0,
                                        it.hoek, 1, 1, 0, 0),
                          a);
          break;
        case KrgItem::Beeld: break;  // pictures stay on paper
      }
    }
    dw->sectionEnd();
    dxf.writeObjects(*dw);
    dxf.writeObjectsEnd(*dw);
    dw->dxfEOF();
    return krg::SchrijfBestand(pad, dw->tekst) ? 1 : 0;
  } catch (...) {
    return krg::Uitzondering(p);
  }
}
