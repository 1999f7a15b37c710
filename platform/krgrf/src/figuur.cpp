// Figures on the report page and screen drawings: the map from model units to paper, the drawing
// primitives, the named symbols, clipping, DXF layers and blocks, regions and pictures.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>

#include "krg_intern.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr float kTekstAfstand = 0.7f;  // mm between two texts

// Regions aren't tied to a page. A handle finds its Regio through Regios(), and
// krg_CreatePolygonRgn lets in no ring with fewer than three points. krg_PtInRegion and
// krg_GetRgnBox rely on that when they take the last or first point without a check.
struct Regio {
  std::vector<KRG_PUNT> punten;
  // 2 makes krg_PtInRegion use the winding number; every other value uses the even-odd count.
  int32_t modus = 1;
};
// A decoded picture of b by h pixels. rgb holds three bytes per pixel in the order red, green,
// blue, top row first and without padding between rows, whatever the layout of the source was.
struct Beeld {
  int32_t b = 0, h = 0;
  std::vector<uint8_t> rgb;
};
std::map<uint32_t, Regio>& Regios() {
  static std::map<uint32_t, Regio> r;
  return r;
}
std::map<uint32_t, Beeld>& Beelden() {
  static std::map<uint32_t, Beeld> b;
  return b;
}
// Numbering starts at 1 because 0 means "no region" or "no picture" in the functions below.
uint32_t volgendeRegio = 1, volgendBeeld = 1;

// A DXF context (kind 6) draws without a report figure, like a screen drawing.
bool Open(CKrgPagina* p) { return p && (p->inFiguur || p->scherm || p->soort == 6) && p->figSchaal > 0.0f; }

// Graphics axes applied to a model point.
void Assen(CKrgPagina* p, float x, float y, double& ax, double& ay) {
  // Turns the point about the axes' origin first and shifts it afterwards. With asHoek 90 and the
  // origin at (10, 0), the point (2, 0) becomes (10, 2). The result is still in model units;
  // NaarPapier makes millimetres of it.
  KrgPaginaModel& m = krg::M(p);
  const double c = std::cos(m.asHoek * kPi / 180.0), s = std::sin(m.asHoek * kPi / 180.0);
  ax = m.asX + c * x - s * y;
  ay = m.asY + s * x + c * y;
}

// Stamps the item with the current figure, pen, layer and clip, then appends it to the last sheet.
// ItemFiguur overwrites colour and pen fields, so a caller that needs its own value there must set
// it after the stamping and append the item itself, as krg_VulVeelhoeken does.
void Voeg(CKrgPagina* p, KrgItem it) {
  krg::ItemFiguur(p, it);
  krg::ZorgVoorBlad(p);
  krg::M(p).bladen.back().items.push_back(std::move(it));
}

// Logs the call with the caller's own model coordinates, before axes and scale. The drawing
// functions call it ahead of their Open test, so an action is logged even when no item follows.
void Record(CKrgPagina* p, KrgPaginaActie::Soort s, float x, float y, float w, const char* tekst = nullptr) {
  KrgPaginaActie a{s};
  a.x = x;
  a.y = y;
  a.waarde = w;
  if (tekst) a.tekst = tekst;
  krg::Actie(p, a);
}

// Unit shapes of the named symbols: rings of x, y pairs; the point of support at the origin.
struct Vorm {
  std::vector<std::vector<float>> ringen;
  bool vullen;
};
// Gives n + 1 points, both ends included. When a1 is less than a0 the points run backwards, which
// MomentPijl uses to return along the inner edge of its band.
std::vector<float> Boog(float r, float a0, float a1, int n) {
  std::vector<float> v;
  for (int i = 0; i <= n; ++i) {
    const double a = (a0 + (a1 - a0) * i / n) * kPi / 180.0;
    v.push_back(static_cast<float>(r * std::cos(a)));
    v.push_back(static_cast<float>(r * std::sin(a)));
  }
  return v;
}
std::vector<float> MomentPijl(bool positief) {
  // A band from 30 to 300 degrees around the point, with the arrow head at its end.
  std::vector<float> buiten = Boog(1.0f, 30.0f, 300.0f, 24), binnen = Boog(0.8f, 300.0f, 30.0f, 24);
  // One closed ring: 25 points along the outer arc, three for the arrow head, then 25 back along
  // the inner arc. The inner arc must run from 300 to 30 degrees, or the outline would cross
  // itself.
  std::vector<float> v = buiten;
  const double e = 300.0 * kPi / 180.0, c = std::cos(e), s = std::sin(e);
  // Arrow head at the 300-degree end, pointing along the turning direction (counter-clockwise).
  const float tx = static_cast<float>(0.9 * c - 0.45 * s), ty = static_cast<float>(0.9 * s + 0.45 * c);
  // The head's base runs from radius 1.25 to 0.55, centred on the band's middle radius 0.9, and
  // its tip lies 0.45 further along the tangent. At 300 degrees c is 0.5 and s is -0.866, which
  // puts the tip near (0.84, -0.55).
  v.insert(v.end(), {static_cast<float>(1.25 * c), static_cast<float>(1.25 * s), tx, ty,
                     static_cast<float>(0.55 * c), static_cast<float>(0.55 * s)});
  v.insert(v.end(), binnen.begin(), binnen.end());
  if (!positief)
    for (size_t i = 1; i < v.size(); i += 2) v[i] = -v[i];  // mirrored: turning clockwise
  return v;
}
// Fills v for a known name and leaves it untouched otherwise. Names must match exactly, including
// case. The shapes have model orientation, y upwards, so the supports hang below the origin, and
// krg_PolyPolyFill sets their size.
bool Symbool(const std::string& naam, Vorm& v) {
  const std::vector<float> driehoek = {0.0f, 0.0f, -0.5f, -0.75f, 0.5f, -0.75f};
  if (naam == "Vast010") {  // roller: the triangle on a free-standing bar
    v = {{driehoek, {-0.65f, -0.9f, 0.65f, -0.9f, 0.65f, -1.0f, -0.65f, -1.0f}}, true};
  } else if (naam == "Vast110") {  // hinged: the triangle on the ground block
    v = {{driehoek, {-0.7f, -0.75f, 0.7f, -0.75f, 0.7f, -1.0f, -0.7f, -1.0f}}, true};
  } else if (naam == "Inkl") {  // clamped end: a wall across the member with its hatching
    std::vector<std::vector<float>> r = {{0.0f, -0.7f, 0.0f, 0.7f, -0.15f, 0.7f, -0.15f, -0.7f}};
    // The strokes start at y -0.7, -0.4, -0.1, 0.2 and 0.5 on the wall's back face. Each rises 0.2
    // on its way out and is 0.05 thick.
    for (int i = 0; i < 5; ++i) {
      const float y = -0.7f + 0.3f * i;
      r.push_back({-0.15f, y, -0.45f, y + 0.2f, -0.45f, y + 0.25f, -0.15f, y + 0.05f});
    }
    // Unfilled, so that the wall and its hatching show as outlines.
    v = {r, false};
  } else if (naam == "MomPijlPos") {
    v = {{MomentPijl(true)}, true};
  } else if (naam == "MomPijlNeg") {
    v = {{MomentPijl(false)}, true};
  } else {
    return false;
  }
  return true;
}

// Locks the block and reports its size; a null handle gives a null pointer and size 0. The caller
// must unlock it. GlobalSize may report more than was asked for at allocation, so the size is an
// upper bound for reading and not the exact length of the data.
const uint8_t* Blok(HGLOBAL h, size_t& n) {
  n = h ? GlobalSize(h) : 0;
  return h ? static_cast<const uint8_t*>(GlobalLock(h)) : nullptr;
}
// Reads little-endian values byte by byte, so p needs no alignment. The top byte is widened to
// unsigned before the shift, because shifting it by 24 as an int could reach the sign bit.
uint32_t Lees32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t Lees16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// Decodes an uncompressed DIB (1, 4, 8, 24 or 32 bits) from its info and bits blocks, checking every
// size and offset against the blocks.
bool Decodeer(const uint8_t* info, size_t nInfo, const uint8_t* bits, size_t nBits, bool gepakt, Beeld& uit) {
  // 40 bytes is the size of the basic bitmap info header; all fields read below lie within it.
  if (!info || nInfo < 40) return false;
  if (nInfo >= 14 && info[0] == 'B' && info[1] == 'M') {  // a BMP file in one block
    info += 14;
    nInfo -= 14;
    // Packed means that info and bits point into the same block, so the bits pointer must skip the
    // file header too. With a separate bits block only the info moves.
    if (gepakt) bits += 14, nBits -= 14;
    if (nInfo < 40) return false;
  }
  const uint32_t kop = Lees32(info);
  const int32_t b = static_cast<int32_t>(Lees32(info + 4)), hRuw = static_cast<int32_t>(Lees32(info + 8));
  const uint16_t vlakken = Lees16(info + 12), bpp = Lees16(info + 14);
  const uint32_t compressie = Lees32(info + 16), kleuren = Lees32(info + 32);
  if (kop < 40 || kop > nInfo || vlakken != 1 || compressie != 0) return false;
  // The limits keep the later products within 32 bits: the widest row is 80000 bytes, times 20000
  // rows is 1.6e9, and the RGB result is at most 1.2e9 bytes. They also keep std::abs away from
  // the one integer that has no positive counterpart.
  if (b < 1 || b > 20000 || hRuw == 0 || hRuw < -20000 || hRuw > 20000) return false;
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32) return false;
  const int32_t h = std::abs(hRuw);
  // A colour count of zero stands for the full palette, for example 16 entries at 4 bits per
  // pixel. Above 8 bits no palette is read.
  const uint32_t palet = bpp <= 8 ? (kleuren ? kleuren : (1u << bpp)) : 0;
  if (palet > 256 || kop + static_cast<size_t>(palet) * 4 > nInfo) return false;
  const uint8_t* pal = info + kop;
  size_t begin = 0;
  if (gepakt) begin = kop + static_cast<size_t>(palet) * 4;
  // Rows are padded to whole groups of four bytes. Five pixels of 24 bits take 15 bytes: (120 +
  // 31) / 32 gives 4 groups, so 16 bytes.
  const size_t rij = ((static_cast<size_t>(b) * bpp + 31) / 32) * 4;
  // begin is compared first, so the subtraction cannot wrap. A missing bits block arrives with
  // size 0 and is refused here too, since even the smallest picture needs four bytes.
  if (begin > nBits || rij * static_cast<size_t>(h) > nBits - begin) return false;
  uit.b = b;
  uit.h = h;
  uit.rgb.assign(static_cast<size_t>(b) * h * 3, 0);
  for (int32_t y = 0; y < h; ++y) {
    // A positive height means that the rows are stored bottom first, so output row 0 reads stored
    // row h - 1. A negative height means top first.
    const uint8_t* r = bits + begin + rij * static_cast<size_t>(hRuw > 0 ? h - 1 - y : y);
    for (int32_t x = 0; x < b; ++x) {
      uint8_t* d = &uit.rgb[(static_cast<size_t>(y) * b + x) * 3];
      if (bpp >= 24) {
        const uint8_t* s = r + static_cast<size_t>(x) * (bpp / 8);
        // The source stores blue, green, red. The fourth byte of a 32-bit pixel is ignored.
        d[0] = s[2], d[1] = s[1], d[2] = s[0];
      } else {
        const uint32_t bit = static_cast<uint32_t>(x) * bpp;
        // The leftmost pixel sits in the highest bits of a byte. At 4 bits, pixel 3 starts at bit
        // 12: byte 1, shift 8 - 4 - 4 = 0, so the low half.
        const uint32_t idx = (r[bit / 8] >> (8 - bpp - bit % 8)) & ((1u << bpp) - 1);
        // The palette may be shorter than the pixel bits can address, and only its own entries
        // were checked against the block. One index beyond it rejects the whole picture; uit is
        // then partly filled and must be dropped.
        if (idx >= palet) return false;
        d[0] = pal[idx * 4 + 2], d[1] = pal[idx * 4 + 1], d[2] = pal[idx * 4];
      }
    }
  }
  return true;
}

}  // namespace

namespace krg {

// Handles given out earlier must not be used after this: numbering restarts at 1, so an old number
// can come to name a new region or picture.
void ResetFiguren() {
  Regios().clear();
  Beelden().clear();
  volgendeRegio = volgendBeeld = 1;
}

// p->schaal counts model units per millimetre of paper, and this gives the inverse: a schaal of
// 0.2 gives 5 mm per unit. Without a positive scale, one unit is one millimetre.
float SchaalMm(CKrgPagina* p) { return p->schaal > 0.0f ? 1.0f / p->schaal : 1.0f; }

// Model y runs up and paper y runs down, hence the distance from ymax. With the area at (20, 30),
// xmin 0, ymax 10 and 5 mm per unit, the point (2, 4) lands at (30, 60).
void NaarPapier(CKrgPagina* p, float x, float y, float& px, float& py) {
  double ax, ay;
  Assen(p, x, y, ax, ay);
  const KrgPaginaModel& m = M(p);
  const double s = SchaalMm(p);
  px = static_cast<float>(m.areaX + (ax - m.xmin) * s);
  py = static_cast<float>(m.areaY + (m.ymax - ay) * s);
}

// Copies the drawing state into the item, so a later change of pen, layer or clip leaves items
// already made as they are. A text takes the page's text colour if one is set (0xFFFFFFFF is
// none), and otherwise the pen's. A layer the item already has is kept.
void ItemFiguur(CKrgPagina* p, KrgItem& it) {
  KrgPaginaModel& m = M(p);
  it.figuur = m.figuur;
  it.kleur = it.soort == KrgItem::Tekst && p->tekstKleur != 0xFFFFFFFFu ? p->tekstKleur : m.pen.kleur;
  it.penBreedte = m.pen.breedte;
  it.penStijl = m.pen.stijl;
  if (it.laag.empty()) it.laag = it.soort == KrgItem::Tekst ? m.txtLaag : m.dxfLaag;
  if (m.clip) {
    it.clip = true;
    it.clipX = m.clipX, it.clipY = m.clipY, it.clipB = m.clipB, it.clipH = m.clipH;
  }
}

}  // namespace krg

using namespace krg;

namespace {

// A circle or arc item about a model point.
bool Rond(CKrgPagina* p, KrgPaginaActie::Soort s, float x, float y, float r, KrgItem& c) {
  // Logged first; false then means that the drawing is closed and c was not filled, so the caller
  // stops. The radius loses its sign and is scaled to millimetres.
  Record(p, s, x, y, r);
  if (!Open(p)) return false;
  c.soort = s == KrgPaginaActie::Cirkel ? KrgItem::Cirkel : KrgItem::Boog;
  NaarPapier(p, x, y, c.x, c.y);
  c.r = std::fabs(r) * SchaalMm(p);
  return true;
}

}  // namespace

extern "C" {

namespace {
void LaatTekstenLos(KrgPaginaModel& m);  // places the held texts
}  // namespace

// Opens a figure of the given height at the print position and makes it the current one. The
// negated comparison refuses a NaN height as well as zero and negative ones.
int32_t krg_FigStart(CKrgPagina* p, float hoogte) {
  try {
    if (!p || p->afgebroken || p->gestopt || !(hoogte > 0.0f)) return 0;
    ZorgVoorBlad(p);
    // A figure taller than a sheet is cut to the sheet's text height.
    const float h = std::min(hoogte, Onderkant(p) - BovenkantTekst(p));
    // The small tolerance keeps a figure that fits exactly from moving to a new sheet through
    // rounding. NieuwBlad must come before f is filled, since sheet number and print position are
    // read after it.
    if (p->printY + h > Onderkant(p) + 1e-3f) NieuwBlad(p, h);
    KrgPaginaModel& m = M(p);
    KrgFiguur f;
    f.blad = p->bladNummer;
    f.x = p->margeLinks;
    f.y = p->printY;
    f.b = p->bruikbareBreedte;
    f.h = h;
    m.figuren.push_back(f);
    // The current figure is kept as an index, not a pointer, because m.figuren can move in memory
    // when it grows.
    m.figuur = static_cast<int32_t>(m.figuren.size()) - 1;
    p->inFiguur = 1;
    p->figX = f.x, p->figY = f.y, p->figB = f.b, p->figH = f.h;
    m.asX = m.asY = m.asHoek = 0.0;
    // Until the figure's window is set, sizes are measured in page millimetres, not in the model
    // units of a figure drawn before.
    p->schaal = p->figSchaal = 1.0f;
    Record(p, KrgPaginaActie::FigStart, 0, 0, hoogte);
    return 1;
  } catch (...) {
    return krg::Uitzondering(p);
  }
}

// Sets the map from model to paper for the current figure: places the drawing area on the sheet,
// picks the scale and stores what NaarPapier needs. Returns 0 for an empty window or area.
int32_t krg_Init_Fig(CKrgPagina* p, float x0, float y0, float b, float h, int32_t, float xmin, float ymin,
                     float xmax, float ymax, int32_t aspect, int32_t) {
  return PlatGuard(krg::kFout, 0, [&]() -> int32_t {
  if (!p || !(xmax > xmin) || !(ymax > ymin) || !(b > 0.0f) || !(h > 0.0f)) return 0;
  KrgPaginaModel& m = M(p);
  float ax, ay, aw, ah;
  if (p->inFiguur) {
    // The area lies inside the figure: x on paper when printing (else from the left margin), y
    // from the figure's top, or measured from the top margin when it lies above the figure.
    ax = std::max(p->papier ? x0 : p->margeLinks + x0, p->margeLinks);
    // With figY 100 and margeBoven 20, y0 = 120 gives 20 mm below the figure's top. y0 = 30 lies
    // above the figure and is read from the top margin, giving 10 mm.
    const float dy = y0 >= p->figY ? y0 - p->figY : std::max(0.0f, y0 - p->margeBoven);
    ay = p->figY + std::min(dy, p->figH);
    // Width and height are cut at the right margin and at the figure's bottom. An area that starts
    // beyond either is left with nothing and is refused below.
    aw = std::min(b, p->bladBreedte - p->margeRechts - ax);
    ah = std::min(h, p->figY + p->figH - ay);
  } else {
    ax = x0, ay = y0, aw = b, ah = h;
    // Made once: later calls find m.figuur set and only change the window, until krg_FigEnd clears
    // the index.
    if (m.figuur < 0) {  // a screen drawing: one figure for the whole control
      ZorgVoorBlad(p);
      KrgFiguur f;
      f.blad = p->bladNummer;
      f.x = 0, f.y = 0, f.b = p->bladBreedte, f.h = p->bladHoogte;
      m.figuren.push_back(f);
      m.figuur = static_cast<int32_t>(m.figuren.size()) - 1;
    }
  }
  // Tested before any field of the map is written, so a refused area leaves the previous window in
  // force.
  if (aw <= 0.0f || ah <= 0.0f) return 0;
  // One scale for both axes: the model window keeps its aspect ratio, drawn from the area's
  // top-left corner (with the aspect flag clear as well, so that circles stay round).
  (void)aspect;
  // An area of 100 by 50 mm with a window of 10 by 10 units gives min(10, 5) = 5 mm per unit. The
  // drawing then fills the left 50 mm, and figSchaal becomes 0.2 units per millimetre.
  const float sc = std::min(aw / (xmax - xmin), ah / (ymax - ymin));
  m.areaX = ax, m.areaY = ay, m.areaB = aw, m.areaH = ah;
  m.xmin = xmin;
  m.ymax = ymax;
  p->figSchaal = p->schaal = 1.0f / sc;
  p->wereldX0 = xmin;
  p->wereldY0 = ymin;
  p->klipXmin = xmin, p->klipYmin = ymin, p->klipXmax = xmax, p->klipYmax = ymax;
  KrgFiguur& f = m.figuren[static_cast<size_t>(m.figuur)];
  f.schaal = p->figSchaal;
  // The model coordinates of the figure's own top-left corner, found by stepping back from the
  // area's corner. With the area 10 mm in from the left and 10 mm down, 0.2 units per mm, xmin 0
  // and ymax 10, they are -2 and 12.
  f.wx0 = xmin - (ax - f.x) * p->figSchaal;
  f.wy0 = ymax + (ay - f.y) * p->figSchaal;
  return 1;
  });
}

// Changes the scale of what is drawn next, while the area's corner and the window's xmin and ymax
// stay put. A value that is not positive returns to the scale krg_Init_Fig chose, which is why
// figSchaal is kept apart.
void krg_Set_Schaal(CKrgPagina* p, float schaal) {
  PlatGuardVoid(krg::kFout, [&] {
  if (!p) return;
  p->schaal = schaal > 0.0f ? schaal : p->figSchaal;
  });
}

int32_t krg_FigEnd(CKrgPagina* p) {
  return PlatGuard(krg::kFout, 0, [&]() -> int32_t {
  if (!p) return 0;
  KrgPaginaModel& m = M(p);
  try {
    // Held texts are placed before the figure's state is cleared. The inner try lets the figure
    // close even when the placing fails.
    LaatTekstenLos(m);
  } catch (...) {
    krg::Uitzondering(p);
  }
  // Printing goes on 1 mm below the figure, but not past the sheet's bottom.
  if (p->inFiguur) p->printY = std::min(p->figY + p->figH + 1.0f, Onderkant(p));
  p->inFiguur = 0;
  m.figuur = -1;
  m.clip = false;
  m.asX = m.asY = m.asHoek = 0.0;
  m.laatsteRegel = -1;
  Record(p, KrgPaginaActie::FigEnd, 0, 0, 0);
  return p->afgebroken || p->gestopt ? 0 : 1;
  });
}

// Returns tenths of a millimetre on paper, rounded: 30.26 mm gives 303. The point is taken at y =
// 0, so with turned axes the answer holds for points on the x axis; krg_Xf takes both coordinates.
int32_t krg_X(CKrgPagina* p, float x) {
  return PlatGuard(krg::kFout, 0, [&]() -> int32_t {
  if (!p) return 0;
  float px, py;
  NaarPapier(p, x, 0.0f, px, py);
  (void)py;
  double ax, ay;
  Assen(p, x, 0.0f, ax, ay);
  return static_cast<int32_t>(std::lround(px * 10.0f));
  });
}
// Tenths of a millimetre like krg_X, but unrounded and correct with turned axes.
float krg_Xf(CKrgPagina* p, float x, float y) {
  return PlatGuard(krg::kFout, 0, [&]() -> float {
  if (!p) return 0.0f;
  float px, py;
  NaarPapier(p, x, y, px, py);
  return px * 10.0f;
  });
}
float krg_Yf(CKrgPagina* p, float x, float y) {
  return PlatGuard(krg::kFout, 0, [&]() -> float {
  if (!p) return 0.0f;
  float px, py;
  NaarPapier(p, x, y, px, py);
  return py * 10.0f;
  });
}
// The counterpart of krg_X, with the point taken at x = 0.
int32_t krg_Y(CKrgPagina* p, float y) {
  return PlatGuard(krg::kFout, 0, [&]() -> int32_t {
  if (!p) return 0;
  float px, py;
  NaarPapier(p, 0.0f, y, px, py);
  return static_cast<int32_t>(std::lround(py * 10.0f));
  });
}

// Widens the current figure's extent, in model units after the axes are applied. Without a current
// figure the point is ignored.
void krg_AddPointMinMax(CKrgPagina* p, float x, float y) {
  PlatGuardVoid(krg::kFout, [&] {
  if (!p || M(p).figuur < 0) return;
  KrgFiguur& f = M(p).figuren[static_cast<size_t>(M(p).figuur)];
  double ax, ay;
  Assen(p, x, y, ax, ay);
  // The first point sets all four bounds; otherwise the fields' starting values would count as a
  // point of the drawing.
  if (!f.extent) f.minX = f.maxX = static_cast<float>(ax), f.minY = f.maxY = static_cast<float>(ay);
  f.minX = std::min(f.minX, static_cast<float>(ax)), f.maxX = std::max(f.maxX, static_cast<float>(ax));
  f.minY = std::min(f.minY, static_cast<float>(ay)), f.maxY = std::max(f.maxY, static_cast<float>(ay));
  f.extent = true;
  });
}

void krg_Init_Ass(CKrgPagina* p, float x, float y, float hoek) {
  PlatGuardVoid(krg::kFout, [&] {
  if (!p) return;
  M(p).asX = x, M(p).asY = y, M(p).asHoek = hoek;
  });
}
// The shift is measured along the current, already turned axes, so sine and cosine are taken
// before the angle changes. With the axes at 90 degrees, dx = 5 moves the origin 5 up in the
// model.
void krg_Move_Ass(CKrgPagina* p, float dx, float dy, float hoek) {
  PlatGuardVoid(krg::kFout, [&] {
  if (!p) return;
  KrgPaginaModel& m = M(p);
  const double c = std::cos(m.asHoek * kPi / 180.0), s = std::sin(m.asHoek * kPi / 180.0);
  m.asX += c * dx - s * dy;
  m.asY += s * dx + c * dy;
  m.asHoek += hoek;
  });
}

void krg_MoveTo(CKrgPagina* p, float x, float y) {
  PlatGuardVoid(krg::kFout, [&] {
  if (p == nullptr) return;
  p->acties.push_back({KrgPaginaActie::MoveTo, x, y, 0});
  // The pen position stays in model units and is mapped in krg_LineTo. A change of axes or scale
  // between the two calls therefore moves the line's start as well.
  p->penX = x;
  p->penY = y;
  });
}

void krg_LineTo(CKrgPagina* p, float x, float y) {
  PlatGuardVoid(krg::kFout, [&] {
  if (p == nullptr) return;
  p->acties.push_back({KrgPaginaActie::LineTo, x, y, 0});
  if (Open(p)) {
    KrgItem l;
    l.soort = KrgItem::Lijn;
    NaarPapier(p, p->penX, p->penY, l.x, l.y);
    NaarPapier(p, x, y, l.x2, l.y2);
    Voeg(p, l);
    // Both ends count, since krg_MoveTo adds nothing to the extent itself.
    krg_AddPointMinMax(p, p->penX, p->penY);
    krg_AddPointMinMax(p, x, y);
  }
  // The pen moves even when nothing could be drawn, so the next line starts at the right point.
  p->penX = x;
  p->penY = y;
  });
}

// Adds nothing to the figure's extent, and the same goes for krg_ArcCen and krg_Ellipse; a caller
// that wants these shapes counted passes their points to krg_AddPointMinMax.
void krg_Cir(CKrgPagina* p, float x, float y, float r) {
  PlatGuardVoid(krg::kFout, [&] {
  KrgItem c;
  if (!p || !Rond(p, KrgPaginaActie::Cirkel, x, y, r, c)) return;
  if (M(p).kwast) c.gevuld = true, c.vulKleur = M(p).kwastKleur;
  Voeg(p, c);
  });
}

void krg_ArcCen(CKrgPagina* p, float x, float y, float r, float begin, float eind) {
  PlatGuardVoid(krg::kFout, [&] {
  KrgItem c;
  if (!p || !Rond(p, KrgPaginaActie::Boog, x, y, r, c)) return;
  // NaarPapier turns only the centre, so the axes' angle has to be added to both arc angles here.
  c.a0 = begin + static_cast<float>(M(p).asHoek);
  c.a1 = eind + static_cast<float>(M(p).asHoek);
  Voeg(p, c);
  });
}

void krg_Ellipse(CKrgPagina* p, float x1, float y1, float x2, float y2) {
  PlatGuardVoid(krg::kFout, [&] {
  if (!p) return;
  // The log gets the centre and half the width: from x 2 to 10 it holds 6 and 4. The item keeps
  // the two corners on paper.
  Record(p, KrgPaginaActie::Ellips, (x1 + x2) / 2, (y1 + y2) / 2, std::fabs(x2 - x1) / 2);
  if (!Open(p)) return;
  KrgItem e;
  e.soort = KrgItem::Ellips;
  NaarPapier(p, x1, y1, e.x, e.y);
  NaarPapier(p, x2, y2, e.x2, e.y2);
  if (M(p).kwast) e.gevuld = true, e.vulKleur = M(p).kwastKleur;
  Voeg(p, e);
  });
}

// It returns a C++ type: C++ linkage within the exported block.
extern "C++" {
namespace {

// The text item krg_TextOut records: font, size, angle and the baseline start on paper after the
// alignment.
KrgItem TekstItem(CKrgPagina* p, float x, float y, float hoek, int32_t uitlijning, const std::string& t) {
  KrgPaginaModel& m = M(p);
  KrgItem it;
  it.soort = KrgItem::Tekst;
  it.tekst = t;
  it.attrib = m.attrib;
  it.font = p->font;
  it.stijl = m.dxfFont;
  const int32_t f = p->font;
  // Only fonts 0 and 1 can have a size changed by krg_Wyz_Font_Afm; the others use their default.
  it.grootte = (f == 0 || f == 1) && m.figFont[f] > 0.0f ? m.figFont[f] : Font(f).grootte;
  // This size is in model units and overrides the font's. A size of 0.5 at 5 mm per unit is 2.5
  // mm, or about 7.1 points.
  if (m.txtGrootte > 0.0f) it.grootte = m.txtGrootte * SchaalMm(p) * 72.0f / 25.4f;
  it.hoek = hoek + static_cast<float>(m.asHoek);
  if (p->tekstKleur != 0xFFFFFFFFu) it.kleur = p->tekstKleur;
  float px, py;
  NaarPapier(p, x, y, px, py);
  const float w = Breedte(it.font, it.grootte, t, it.attrib), em = it.grootte * 25.4f / 72.0f;
  // Two decimal digits. Units: 0 starts at the point, 1 centres, 2 ends there. Tens: 0 puts the
  // baseline on the point, 1 centres the height, 2 hangs the text below the point, 3 stands it on
  // top. So 12 is right-aligned and centred in height.
  const int32_t hor = uitlijning % 10, ver = (uitlijning / 10) % 10;
  const float dx = hor == 1 ? -w / 2 : hor == 2 ? -w : 0.0f;
  // 0.75 and 0.2 are the same shares of the em that krg_TekstItemKader uses above and below the
  // baseline, so with 2 and 3 the box edge falls exactly on the point. Change them together.
  const float dy = ver == 1 ? 0.35f * em : ver == 2 ? 0.75f * em : ver == 3 ? -0.2f * em : 0.0f;  // downwards
  const double a = it.hoek * kPi / 180.0;
  // Paper y runs downwards: the baseline moves down the text's own downward direction by dy.
  it.x = static_cast<float>(px + dx * std::cos(a) + dy * std::sin(a));
  // At 90 degrees the text runs up the paper: with dx = -10 the start moves 10 mm down, to py +
  // 10.
  it.y = static_cast<float>(py - dx * std::sin(a) + dy * std::cos(a));
  it.anker = it.x;
  if (p->papier && !p->scherm) {
    // On a report sheet a text stays within the printable width: one that would pass an edge is
    // moved back along the sheet just so far.
    float k[8];
    krg_TekstItemKader(&it, k);
    const float links = std::min({k[0], k[2], k[4], k[6]}), rechts = std::max({k[0], k[2], k[4], k[6]});
    const float rand = p->bladBreedte - p->margeRechts;
    // With margins at 20 and 190, a box from 180 to 200 moves by -10 and one from 10 to 30 by +10.
    // A box wider than the 170 between them starts at the left margin and runs out on the right.
    const float dx2 = links < p->margeLinks || rechts - links > rand - p->margeLinks ? p->margeLinks - links
                      : rechts > rand                                                ? rand - rechts
                                                                                     : 0.0f;
    it.x += dx2;
    it.anker += dx2;
  }
  return it;
}
}  // namespace
}  // extern "C++"

namespace {

// Separating-axis test of two convex quadrilaterals (corners in order).
bool VierhoekenSnijden(const float* a, const float* b) {
  // Projects both shapes on the normal of every edge of either. One axis on which the ranges don't
  // overlap proves them apart; the normals need no unit length because only order matters. Both
  // shapes must be convex.
  for (const float* q : {a, b})
    for (int i = 0; i < 4; ++i) {
      const int j = (i + 1) % 4;
      const float nx = -(q[2 * j + 1] - q[2 * i + 1]), ny = q[2 * j] - q[2 * i];
      if (nx == 0.0f && ny == 0.0f) continue;  // a segment's zero-length edge separates nothing
      float amin = 1e30f, amax = -1e30f, bmin = 1e30f, bmax = -1e30f;
      for (int k = 0; k < 4; ++k) {
        const float pa = a[2 * k] * nx + a[2 * k + 1] * ny, pb = b[2 * k] * nx + b[2 * k + 1] * ny;
        amin = std::min(amin, pa), amax = std::max(amax, pa), bmin = std::min(bmin, pb), bmax = std::max(bmax, pb);
      }
      // Shapes that merely touch count as apart.
      if (amax <= bmin || bmax <= amin) return false;
    }
  return true;
}

// A segment as a flat quadrilateral, so that the same test serves.
bool SegmentSnijdt(const float* k, float x1, float y1, float x2, float y2) {
  const float s[8] = {x1, y1, x2, y2, x2, y2, x1, y1};
  return VierhoekenSnijden(k, s);
}

// The box shrunk by `inzet` towards its centre, so that a leader ending at its edge does not count.
void Krimp(const float* kader, float inzet, float* k) {
  const float cx = (kader[0] + kader[4]) / 2, cy = (kader[1] + kader[5]) / 2;
  for (int i = 0; i < 4; ++i) {
    // Each corner moves along its own diagonal, not each side inwards. A box of 6 by 8 has corners
    // 5 from the centre; an inset of 1 gives a factor of 0.8, so 4.8 by 6.4. A negative inset
    // grows the box, and one beyond the half diagonal collapses it to its centre.
    const float dx = kader[2 * i] - cx, dy = kader[2 * i + 1] - cy, l = std::hypot(dx, dy);
    const float f = l > inzet ? (l - inzet) / l : 0.0f;
    k[2 * i] = cx + dx * f, k[2 * i + 1] = cy + dy * f;
  }
}

// Testing the corners is enough, since the area is a convex rectangle. Points on its border count
// as inside.
bool Binnen(const float* k, float x, float y, float b, float h) {
  for (int i = 0; i < 4; ++i)
    if (k[2 * i] < x || k[2 * i] > x + b || k[2 * i + 1] < y || k[2 * i + 1] > y + h) return false;
  return true;
}

// Whether the box (shrunk by `inzet`) lies in the figure, and with `gebied` in that drawing area too.
bool InGebied(const KrgPaginaModel& m, int32_t figuur, const float* gebied, const float* kader, float inzet) {
  float k[8];
  Krimp(kader, inzet, k);
  // An index that names no figure skips this test, so a box outside any figure is limited by the
  // area alone.
  if (figuur >= 0 && figuur < static_cast<int32_t>(m.figuren.size())) {
    const KrgFiguur& f = m.figuren[static_cast<size_t>(figuur)];
    if (!Binnen(k, f.x, f.y, f.b, f.h)) return false;
  }
  // An area without width or height sets no limit.
  return !gebied || !(gebied[2] > 0.0f && gebied[3] > 0.0f) || Binnen(k, gebied[0], gebied[1], gebied[2], gebied[3]);
}

// Whether the box (shrunk by `inzet`) meets nothing the figure holds on the sheet.
bool Leeg(const KrgPaginaModel& m, size_t blad, int32_t figuur, const float* kader, float inzet) {
  float k[8];
  Krimp(kader, inzet, k);
  if (blad >= m.bladen.size()) return true;
  for (const KrgItem& it : m.bladen[blad].items) {
    if (it.figuur != figuur) continue;
    switch (it.soort) {
      case KrgItem::Tekst: {
        // Two texts keep a gap, so that neighbouring values do not read as one.
        float b0[8], b[8];
        krg_TekstItemKader(&it, b0);
        // The negative inset grows the other text's box. It also makes up for the inset taken off
        // the box under test, so the gap is left over.
        Krimp(b0, -(inzet + kTekstAfstand), b);
        if (VierhoekenSnijden(k, b)) return false;
        break;
      }
      case KrgItem::Lijn:
        if (SegmentSnijdt(k, it.x, it.y, it.x2, it.y2)) return false;
        break;
      case KrgItem::Polygoon:
        // Only the rings' edges are tested, with the last point joined to the first. A box that
        // lies wholly inside a ring meets none of them.
        for (const std::vector<float>& r : it.ringen) {
          const size_t n = r.size() / 2;
          for (size_t i = 0; i < n; ++i) {
            const size_t j = (i + 1) % n;
            if (SegmentSnijdt(k, r[2 * i], r[2 * i + 1], r[2 * j], r[2 * j + 1])) return false;
          }
        }
        break;
      // Tested as its bounding square, so a box near a corner of that square is refused although
      // it misses the circle itself.
      case KrgItem::Cirkel: {
        const float b[8] = {it.x - it.r, it.y - it.r, it.x + it.r, it.y - it.r,
                            it.x + it.r, it.y + it.r, it.x - it.r, it.y + it.r};
        if (VierhoekenSnijden(k, b)) return false;
        break;
      }
      case KrgItem::Boog: {
        // The arc as 24 chords, counter-clockwise from a0 to a1 with paper y running down.
        const double a0 = it.a0 * kPi / 180.0, a1 = (it.a1 < it.a0 ? it.a1 + 360.0 : it.a1) * kPi / 180.0;
        for (int i = 0; i < 24; ++i) {
          const double p0 = a0 + (a1 - a0) * i / 24, p1 = a0 + (a1 - a0) * (i + 1) / 24;
          if (SegmentSnijdt(k, it.x + it.r * static_cast<float>(std::cos(p0)), it.y - it.r * static_cast<float>(std::sin(p0)),
                            it.x + it.r * static_cast<float>(std::cos(p1)), it.y - it.r * static_cast<float>(std::sin(p1))))
            return false;
        }
        break;
      }
      // Ellipses, blocks and pictures end up here and do not keep a text away.
      default:
        break;
    }
  }
  return true;
}

bool KaderVrij(const KrgPaginaModel& m, size_t blad, int32_t figuur, const float* gebied, const float* kader,
               float inzet) {
  return InGebied(m, figuur, gebied, kader, inzet) && Leeg(m, blad, figuur, kader, inzet);
}

// Whether a leader crosses a text of the figure (a text it touches at its edge does not count).
bool LeiderVrij(const KrgPaginaModel& m, size_t blad, const KrgItem& l, float inzet) {
  if (blad >= m.bladen.size()) return true;
  for (const KrgItem& it : m.bladen[blad].items) {
    if (it.figuur != l.figuur || it.soort != KrgItem::Tekst) continue;
    float b[8], k[8];
    krg_TekstItemKader(&it, b);
    Krimp(b, inzet, k);
    if (SegmentSnijdt(k, l.x, l.y, l.x2, l.y2)) return false;
  }
  return true;
}

// Writes a text with its leader at the first place that is free and stays in the figure (a text may
// stand in the margin of its view, clear of all the figure holds); when none is, at the first place
// in its view, then the first in the figure, else the first. The index taken.
int32_t Plaats(KrgPaginaModel& m, KrgVrijeTekst& v) {
  if (v.plekken.empty()) return 0;
  // The drawing area as it was when the text was offered. A held text may be placed after
  // krg_Init_Fig has set another one.
  const float gebied[4] = {v.areaX, v.areaY, v.areaB, v.areaH};
  size_t keus = 0;
  int32_t beste = -1;
  // Stops at the first place of rank 3. Below that the strict comparison keeps the earliest of
  // equal rank: ranks 0, 1, 1 choose index 1, and if all are -1, keus stays 0.
  for (size_t i = 0; i < v.plekken.size() && beste < 3; ++i) {
    float b[8];
    krg_TekstItemKader(&v.plekken[i], b);
    const int32_t f = v.plekken[i].figuur;
    const bool fig = InGebied(m, f, nullptr, b, v.inzet), view = fig && InGebied(m, f, gebied, b, v.inzet);
    // A text offered without leaders has an empty list, so the leader test applies only where one
    // exists.
    const bool leeg = Leeg(m, v.blad, f, b, v.inzet) && (i >= v.leiders.size() || LeiderVrij(m, v.blad, v.leiders[i], v.inzet));
    const int32_t rang = leeg && fig ? 3 : view ? 1 : fig ? 0 : -1;
    if (rang > beste) beste = rang, keus = i;
  }
  if (v.blad >= m.bladen.size()) return 0;
  std::vector<KrgItem>& items = m.bladen[v.blad].items;
  // These items were stamped when they were offered, so they go straight into the list. Voeg would
  // give them the pen, layer and figure of this moment.
  if (keus < v.leiders.size()) items.push_back(std::move(v.leiders[keus]));
  items.push_back(std::move(v.plekken[keus]));
  return static_cast<int32_t>(keus);
}

// The held texts with the fewest places first (a dimension's value before a label with a leader
// that can move far), each in the order it came among its equals.
void LaatTekstenLos(KrgPaginaModel& m) {
  std::vector<KrgVrijeTekst> w;
  // Emptying the page's list first means that a second call, or one after a failure halfway,
  // places no text twice.
  w.swap(m.vastgehouden);
  std::stable_sort(w.begin(), w.end(),
                   [](const KrgVrijeTekst& a, const KrgVrijeTekst& b) { return a.plekken.size() < b.plekken.size(); });
  for (KrgVrijeTekst& v : w) Plaats(m, v);
}

}  // namespace

void krg_TextOut(CKrgPagina* p, float x, float y, float hoek, int32_t uitlijning, const char* tekst, int32_t lengte) {
  PlatGuardVoid(krg::kFout, [&] {
  if (!p || !tekst) return;
  const std::string t = Deel(tekst, lengte);
  // The log keeps the angle as given; TekstItem adds the axes' angle for the item.
  Record(p, KrgPaginaActie::TekstUit, x, y, hoek, t.c_str());
  if (!Open(p)) return;
  Voeg(p, TekstItem(p, x, y, hoek, uitlijning, t));
  });
}

void krg_TekstItemKader(const KrgItem* it, float* kader) {
  PlatGuardVoid(krg::kFout, [&] {
  if (!it || !kader) return;
  const float w = Breedte(it->font, it->grootte, it->tekst, it->attrib), em = it->grootte * 25.4f / 72.0f;
  const double a = it->hoek * kPi / 180.0;
  const float ux = static_cast<float>(std::cos(a)), uy = static_cast<float>(-std::sin(a));  // along, paper y down
  const float vx = -uy, vy = ux;                                                            // downwards
  const float boven = 0.75f * em, onder = 0.2f * em;
  // Corners in order around the box: top left, top right, bottom right, bottom left, as seen along
  // the text. VierhoekenSnijden needs that order, and Krimp takes the first and third as opposite
  // corners. At 12 points the em is 4.23 mm, so the box is 4.02 mm high.
  const float c[8] = {it->x - vx * boven,          it->y - vy * boven,          it->x + ux * w - vx * boven,
                      it->y + uy * w - vy * boven, it->x + ux * w + vx * onder, it->y + uy * w + vy * onder,
                      it->x + vx * onder,          it->y + vy * onder};
  std::memcpy(kader, c, sizeof c);
  });
}

// Gives the box krg_TextOut would fill with the present settings, including the shift at the
// sheet's edge, without logging or drawing anything.
void krg_TekstKader(CKrgPagina* p, float x, float y, float hoek, int32_t uitlijning, const char* tekst, float* kader) {
  PlatGuardVoid(krg::kFout, [&] {
  if (!p || !tekst || !kader) return;
  const KrgItem it = TekstItem(p, x, y, hoek, uitlijning, tekst);
  krg_TekstItemKader(&it, kader);
  });
}

int32_t krg_KaderVrij(CKrgPagina* p, const float* kader, float inzet) {
  return PlatGuard(krg::kFout, 0, [&]() -> int32_t {
  if (!p || !kader) return 0;
  const KrgPaginaModel& m = M(p);
  const float gebied[4] = {m.areaX, m.areaY, m.areaB, m.areaH};
  // Tests against the last sheet, the current figure and the current drawing area.
  return KaderVrij(m, m.bladen.empty() ? 0 : m.bladen.size() - 1, m.figuur, gebied, kader, inzet) ? 1 : 0;
  });
}

// Offers one text at n possible places, in order of preference. Returns the index taken, or -1
// when the text is held for later; 0 also covers bad arguments and a closed drawing.
int32_t krg_VrijeTekst(CKrgPagina* p, const KRG_TEKSTPLEK* plekken, int32_t n, float hoek, const char* tekst,
                       int32_t leider, float inzet) {
  try {
    if (!p || !plekken || n < 1 || !tekst) return 0;
    const std::string t = tekst;
    // The log holds the first place, whichever one is chosen later.
    Record(p, KrgPaginaActie::TekstUit, plekken[0].x, plekken[0].y, hoek, t.c_str());
    if (!Open(p)) return 0;
    KrgPaginaModel& m = M(p);
    KrgVrijeTekst v;
    v.inzet = inzet;
    v.areaX = m.areaX, v.areaY = m.areaY, v.areaB = m.areaB, v.areaH = m.areaH;
    for (int32_t i = 0; i < n; ++i) {
      const KRG_TEKSTPLEK& q = plekken[i];
      KrgItem it = TekstItem(p, q.x, q.y, hoek, q.uitlijning, t);
      // Stamped now, so that a held text keeps the figure, colour, layer and clip of this call.
      ItemFiguur(p, it);
      v.plekken.push_back(std::move(it));
      // v.leiders is either empty or runs parallel to v.plekken; Plaats uses one index for both.
      if (!leider) continue;
      KrgItem l;
      l.soort = KrgItem::Lijn;
      NaarPapier(p, q.lx, q.ly, l.x, l.y);
      NaarPapier(p, q.x, q.y, l.x2, l.y2);
      ItemFiguur(p, l);
      v.leiders.push_back(std::move(l));
    }
    if (leider) {
      // Only the first place widens the extent, so the extent does not depend on which place is
      // chosen.
      krg_AddPointMinMax(p, plekken[0].lx, plekken[0].ly);
      krg_AddPointMinMax(p, plekken[0].x, plekken[0].y);
    }
    ZorgVoorBlad(p);
    v.blad = m.bladen.size() - 1;
    // A text with a single place is written at once even while texts are held. It has no
    // alternative, and the held ones can then avoid it.
    if (m.tekstenVast && n > 1) {
      m.vastgehouden.push_back(std::move(v));
      return -1;
    }
    return Plaats(m, v);
  } catch (...) {
    return krg::Uitzondering(p);
  }
}

void krg_HoudTekstenVast(CKrgPagina* p, int32_t vast) {
  try {
    if (!p) return;
    KrgPaginaModel& m = M(p);
    // The flag stays until the next call here. krg_FigEnd places the held texts too but leaves the
    // flag alone.
    m.tekstenVast = vast != 0;
    if (!vast) LaatTekstenLos(m);
  } catch (...) {
    krg::Uitzondering(p);
  }
}

void krg_SelectPen(CKrgPagina* p, int32_t stijl, float breedte, COLORREF kleur, int32_t) {
  PlatGuardVoid(krg::kFout, [&] {
  if (!p) return;
  KrgPaginaModel& m = M(p);
  // One pen is remembered, not a stack: after two selections in a row, krg_SelectOldPen returns to
  // the first of them.
  m.oudePen = m.pen;
  m.pen.stijl = stijl;
  // A width that is not positive takes the page's default pen width.
  m.pen.breedte = breedte > 0.0f ? breedte : p->penBreedte;
  m.pen.kleur = kleur;
  KrgPaginaActie a{KrgPaginaActie::Pen};
  a.aantal = static_cast<int32_t>(kleur);
  a.kolom = stijl;
  a.waarde = m.pen.breedte;
  Actie(p, a);
  });
}
void krg_SelectOldPen(CKrgPagina* p) {
  PlatGuardVoid(krg::kFout, [&] {
  if (!p) return;
  M(p).pen = M(p).oudePen;
  });
}
void krg_GetPen(const CKrgPagina* p, int32_t* stijl, float* breedte, COLORREF* kleur) {
  PlatGuardVoid(krg::kFout, [&] {
  // Without a page, the outputs that were passed in get zeros.
  KrgPen pen{0, 0.0f, 0};
  if (p) pen = p->Model().pen;
  if (stijl) *stijl = pen.stijl;
  if (breedte) *breedte = pen.breedte;
  if (kleur) *kleur = pen.kleur;
  });
}
COLORREF krg_GetBrush(const CKrgPagina* p) {
  return PlatGuard(krg::kFout, 0, [&]() -> COLORREF {
  if (!p) return 0xFFFFFFFFu;
  const KrgPaginaModel& m = p->Model();
  return m.kwast ? m.kwastKleur : 0xFFFFFFFFu;
  });
}
void krg_SelectBrush(CKrgPagina* p, COLORREF kleur) {
  PlatGuardVoid(krg::kFout, [&] {
  if (!p) return;
  // 0xFFFFFFFF switches filling off; krg_GetBrush returns the same value when there is no brush.
  M(p).kwast = kleur != 0xFFFFFFFFu;
  M(p).kwastKleur = kleur;
  });
}

int32_t krg_VulVeelhoeken(CKrgPagina* p, const float* xy, const int32_t* ringPunten, int32_t ringen) {
  return PlatGuard(krg::kFout, 0, [&]() -> int32_t {
  if (!p || !xy || !ringPunten || ringen <= 0) return 0;
  int32_t totaal = 0;
  for (int32_t r = 0; r < ringen; ++r) totaal += ringPunten[r] > 0 ? ringPunten[r] : 0;
  Record(p, KrgPaginaActie::Veelhoek, xy[0], xy[1], 0.0f, "");
  // Record must come directly before this, since the count is written into the action it has just
  // added.
  p->acties.back().aantal = totaal;
  if (!Open(p)) return 1;
  KrgItem it;
  it.soort = KrgItem::Polygoon;
  // q is not reset between rings, because xy is one continuous list. With ringPunten 4 and 3, the
  // first ring takes xy[0] to xy[7] and the second xy[8] to xy[13].
  const float* q = xy;
  for (int32_t r = 0; r < ringen; ++r) {
    std::vector<float> ring;
    for (int32_t i = 0; i < ringPunten[r]; ++i, q += 2) {
      float px, py;
      NaarPapier(p, q[0], q[1], px, py);
      ring.push_back(px);
      ring.push_back(py);
      krg_AddPointMinMax(p, q[0], q[1]);
    }
    if (!ring.empty()) it.ringen.push_back(ring);
  }
  it.gevuld = true;
  it.vulKleur = M(p).kwast ? M(p).kwastKleur : RGB(160, 160, 160);
  it.omtrek = false;
  // Done here and not through Voeg, because ItemFiguur sets penStijl and the value below must come
  // after it.
  krg::ItemFiguur(p, it);
  it.penStijl = 5;  // filled only: the caller draws the outline
  krg::ZorgVoorBlad(p);
  krg::M(p).bladen.back().items.push_back(std::move(it));
  return 1;
  });
}

int32_t krg_PolyPolyFill(CKrgPagina* p, const char* vorm, float x, float y, float hoek, float schaal) {
  try {
    if (!p || !vorm) return 0;
    Vorm v;
    // An unknown name returns 0 before anything is logged; a known one returns 1 even when the
    // drawing is closed.
    if (!Symbool(vorm, v)) return 0;
    Record(p, KrgPaginaActie::Symbool, x, y, schaal, vorm);
    // Whole degrees only, cut towards zero: 37.8 is logged as 37. The drawing uses the full angle.
    p->acties.back().kolom = static_cast<int32_t>(hoek);
    if (!Open(p)) return 1;
    KrgItem it;
    it.soort = KrgItem::Polygoon;
    const double c = std::cos(hoek * kPi / 180.0), s = std::sin(hoek * kPi / 180.0);
    for (const auto& ring : v.ringen) {
      std::vector<float> r;
      for (size_t i = 0; i + 1 < ring.size(); i += 2) {
        // The unit shape is scaled, turned by the symbol's angle and moved to its point, all in
        // model units. NaarPapier applies the axes afterwards.
        const float mx = static_cast<float>(x + schaal * (c * ring[i] - s * ring[i + 1]));
        const float my = static_cast<float>(y + schaal * (s * ring[i] + c * ring[i + 1]));
        float px, py;
        NaarPapier(p, mx, my, px, py);
        r.push_back(px);
        r.push_back(py);
        krg_AddPointMinMax(p, mx, my);
      }
      it.ringen.push_back(r);
    }
    it.gevuld = v.vullen;
    it.vulKleur = M(p).kwast ? M(p).kwastKleur : RGB(160, 160, 160);
    it.tekst = vorm;
    Voeg(p, it);
    return 1;
  } catch (...) {
    return krg::Uitzondering(p);
  }
}

// Takes millimetres on paper, from the figure's top-left corner or else the sheet's, not model
// units. Items get the rectangle when they are added, so it affects only what follows, and
// krg_ClipRgnEnd leaves it on those items.
void krg_ClipRgnSet(CKrgPagina* p, float x0, float y0, float b, float h) {
  PlatGuardVoid(krg::kFout, [&] {
  if (!p) return;
  KrgPaginaModel& m = M(p);
  const float bx = p->inFiguur ? p->figX : 0.0f, by = p->inFiguur ? p->figY : 0.0f;
  m.clip = true;
  m.clipX = bx + x0, m.clipY = by + y0, m.clipB = b, m.clipH = h;
  Record(p, KrgPaginaActie::Clip, x0, y0, b);
  });
}
void krg_ClipRgnEnd(CKrgPagina* p) {
  PlatGuardVoid(krg::kFout, [&] {
  if (p) M(p).clip = false;
  });
}

// Measures a text in points converted to millimetres, or in model units while a drawing is open.
// Without a page or text both results are 0.
void krg_Text_Afm(CKrgPagina* p, const char* tekst, int32_t lengte, float hoek, float* breedte, float* hoogte) {
  PlatGuardVoid(krg::kFout, [&] {
  float b = 0.0f, h = 0.0f;
  if (p && tekst) {
    const std::string t = Deel(tekst, lengte);
    const int32_t f = p->font;
    float g = (f == 0 || f == 1) && M(p).figFont[f] > 0.0f ? M(p).figFont[f] : Font(f).grootte;
    // A DXF text size in force measures as krg_TextOut writes it.
    if (M(p).txtGrootte > 0.0f && Open(p)) g = M(p).txtGrootte * SchaalMm(p) * 72.0f / 25.4f;
    b = Breedte(f, g, t, M(p).attrib);
    h = g * 25.4f / 72.0f;
    // In a figure the sizes are model units.
    if (Open(p)) b *= p->schaal, h *= p->schaal;
    if (std::fabs(hoek) > 1e-3f) {
      const double a = hoek * kPi / 180.0;
      // The upright box around the turned text. A text of 10 by 4 at 90 degrees gives 4 by 10. The
      // new width waits in bb because the height still needs the old one.
      const float bb = static_cast<float>(std::fabs(b * std::cos(a)) + std::fabs(h * std::sin(a)));
      h = static_cast<float>(std::fabs(b * std::sin(a)) + std::fabs(h * std::cos(a)));
      b = bb;
    }
  }
  if (breedte) *breedte = b;
  if (hoogte) *hoogte = h;
  });
}

void krg_TextAfmetingVanStandaardTekst(CKrgPagina* p, float* breedte, float* hoogte) {
  PlatGuardVoid(krg::kFout, [&] {
  krg_Text_Afm(p, "X", 1, 0.0f, breedte, hoogte);
  });
}

// Multiplies the size in force, so calls add up: 10 points by 0.8 twice gives 6.4. The size before
// the change goes to bewaard and rec for krg_Restore_Font_Afm.
int32_t krg_Wyz_Font_Afm(CKrgPagina* p, int32_t font, float factor, float* bewaard, KRG_FONTAFM* rec) {
  return PlatGuard(krg::kFout, 0, [&]() -> int32_t {
  if (!p || (font != 0 && font != 1) || !(factor > 0.0f)) return 0;
  float& g = M(p).figFont[font];
  const float oud = g > 0.0f ? g : Font(font).grootte;
  if (bewaard) *bewaard = oud;
  if (rec) rec->grootte = oud;
  g = oud * factor;
  return 1;
  });
}
int32_t krg_Restore_Font_Afm(CKrgPagina* p, int32_t font, float bewaard, KRG_FONTAFM* rec) {
  return PlatGuard(krg::kFout, 0, [&]() -> int32_t {
  if (!p || (font != 0 && font != 1)) return 0;
  // Nothing saved: the font returns to its default size.
  M(p).figFont[font] = bewaard > 0.0f ? bewaard : rec && rec->grootte > 0.0f ? rec->grootte : 0.0f;
  return 1;
  });
}
void krg_DestroySchuinFont(CKrgPagina*) { PlatGuardVoid(krg::kFout, [&] {  }); }

// A null or empty name selects layer "0", the default layer of DXF. Items take the layer when they
// are added.
void krg_SetDxfLayer(CKrgPagina* p, const char* laag) {
  PlatGuardVoid(krg::kFout, [&] {
  if (p) M(p).dxfLaag = laag && *laag ? laag : "0";
  });
}
// Returns the full length of the name even when the buffer is too small; a result of grootte or
// more means that it was cut. With a null buffer it only reports the length.
int32_t krg_GetDxfLayer(CKrgPagina* p, char* naam, int32_t grootte) {
  int32_t n = 0;
  PlatGuardVoid(krg::kFout, [&] {
  const std::string laag = p && !M(p).dxfLaag.empty() ? M(p).dxfLaag : std::string("0");
  n = static_cast<int32_t>(laag.size());
  if (naam && grootte > 0) std::snprintf(naam, static_cast<size_t>(grootte), "%s", laag.c_str());
  });
  return n;
}
void krg_SetDxfLaagStijl(CKrgPagina* p, const char* laag, int32_t kleur, float breedte, int32_t stijl) {
  PlatGuardVoid(krg::kFout, [&] {
  if (!p || !laag || !*laag) return;
  KrgPaginaModel::LaagStijl s;
  s.kleur = kleur >= 1 && kleur <= 255 ? kleur : 7;
  s.breedte = breedte > 0.0f && breedte <= 2.11f ? breedte : 0.25f;
  s.stijl = stijl >= 0 && stijl <= 4 ? stijl : 0;
  // emplace keeps an entry that already exists, so the first style given to a layer stays and
  // later calls for that name change nothing.
  M(p).laagStijlen.emplace(laag, s);
  });
}
void krg_SetDxfLijnTypeSchaal(CKrgPagina* p, float schaal) {
  PlatGuardVoid(krg::kFout, [&] {
  // The finite test is needed because infinity would pass the comparison with zero.
  if (p) M(p).dxfLijnTypeSchaal = schaal > 0.0f && std::isfinite(schaal) ? schaal : 0.0f;
  });
}
void krg_SetDxfFont(CKrgPagina* p, const char* naam, int32_t) {
  PlatGuardVoid(krg::kFout, [&] {
  if (p) M(p).dxfFont = naam ? naam : "";
  });
}
void krg_SetTxtLayer(CKrgPagina* p, const char* laag) {
  PlatGuardVoid(krg::kFout, [&] {
  if (p) M(p).txtLaag = laag && *laag ? laag : "0";
  });
}
void krg_SetTxtSize(CKrgPagina* p, float grootte) {
  PlatGuardVoid(krg::kFout, [&] {
  // Zero switches the model-unit size off, and texts go back to the size of their font.
  if (p) M(p).txtGrootte = grootte > 0.0f ? grootte : 0.0f;
  });
}

void krg_DxfInsBlock(CKrgPagina* p, const char* naam, float x, float y, float sx, float sy, float hoek) {
  PlatGuardVoid(krg::kFout, [&] {
  if (!p || !naam || !*naam) return;
  Record(p, KrgPaginaActie::Blok, x, y, sx, naam);
  if (!Open(p)) return;
  KrgItem b;
  b.soort = KrgItem::Blok;
  b.tekst = naam;
  NaarPapier(p, x, y, b.x, b.y);
  // The factors are scaled to paper here, since the item keeps no link to the model scale.
  b.sx = sx * SchaalMm(p);
  b.sy = sy * SchaalMm(p);
  b.hoek = hoek + static_cast<float>(M(p).asHoek);
  Voeg(p, b);
  });
}

// Copies the points, so the caller may release its array afterwards. Returns 0 when no region was
// made.
KRG_HRGN krg_CreatePolygonRgn(const KRG_PUNT* punten, int32_t aantal, int32_t modus) {
  try {
    if (!punten || aantal < 3 || aantal > 100000) return 0;
    Regio r;
    r.punten.assign(punten, punten + aantal);
    r.modus = modus;
    const uint32_t h = volgendeRegio++;
    Regios()[h] = std::move(r);
    return h;
  } catch (...) {
    return krg::Uitzondering(nullptr);
  }
}

int32_t krg_PtInRegion(KRG_HRGN regio, int32_t x, int32_t y) {
  return PlatGuard(krg::kFout, 0, [&]() -> int32_t {
  auto i = Regios().find(regio);
  if (i == Regios().end()) return 0;
  const auto& v = i->second.punten;
  int32_t kruis = 0, wind = 0;
  for (size_t a = 0, b = v.size() - 1; a < v.size(); b = a++) {
    const double xa = v[a].x, ya = v[a].y, xb = v[b].x, yb = v[b].y;
    // One end counts as above and the other does not, so a vertex at the height of the point is
    // counted once. Horizontal edges drop out, which keeps the division below from dividing by
    // zero.
    if ((ya > y) != (yb > y)) {
      const double xs = xb + (y - yb) * (xa - xb) / (ya - yb);
      // Counts edges to the right of the point. In a square from 0 to 10, the point (0, 5) has one
      // and is inside, while (10, 5) has none and is outside.
      if (x < xs) {
        ++kruis;
        wind += ya > yb ? 1 : -1;
      }
    }
  }
  // The two rules differ where a ring overlaps itself: an area enclosed twice in the same
  // direction is inside by winding and outside by even-odd.
  return i->second.modus == 2 ? wind != 0 : (kruis & 1);
  });
}

int32_t krg_GetRgnBox(KRG_HRGN regio, KRG_RECHTHOEK* box) {
  return PlatGuard(krg::kFout, 0, [&]() -> int32_t {
  auto i = Regios().find(regio);
  if (i == Regios().end() || !box) return 0;
  const auto& v = i->second.punten;
  box->left = box->right = v[0].x;
  box->top = box->bottom = v[0].y;
  for (const KRG_PUNT& q : v) {
    // right and bottom are the largest coordinates themselves, not one past them.
    box->left = std::min(box->left, q.x), box->right = std::max(box->right, q.x);
    box->top = std::min(box->top, q.y), box->bottom = std::max(box->bottom, q.y);
  }
  return 1;
  });
}

int32_t krg_GetRgnCoord(KRG_HRGN regio, KRG_PUNT* punten, int32_t capaciteit, int32_t) {
  return PlatGuard(krg::kFout, 0, [&]() -> int32_t {
  auto i = Regios().find(regio);
  if (i == Regios().end() || !punten || capaciteit < 1) return 0;
  // Copies no more than fits and returns the number copied, which can be less than the region
  // holds.
  const int32_t n = std::min<int32_t>(capaciteit, static_cast<int32_t>(i->second.punten.size()));
  std::copy_n(i->second.punten.begin(), n, punten);
  return n;
  });
}

int32_t krg_DeleteObjectRegion(KRG_HRGN regio) { return PlatGuard(krg::kFout, 0, [&]() -> int32_t { return Regios().erase(regio) ? 1 : 0; }); }

void krg_XorLijnen(CKrgPagina* p, const KRG_PUNT* punten, int32_t aantal, COLORREF) {
  PlatGuardVoid(krg::kFout, [&] {
  if (!p || !punten || aantal < 1) return;
  try {
    std::vector<KRG_PUNT> v(punten, punten + aantal);
    auto gelijk = [&](const std::vector<KRG_PUNT>& w) {
      return w.size() == v.size() &&
             std::equal(w.begin(), w.end(), v.begin(), [](const KRG_PUNT& a, const KRG_PUNT& b) { return a.x == b.x && a.y == b.y; });
    };
    // Works as a toggle: the same points in the same order a second time remove the lines, as
    // drawing twice with XOR would.
    auto i = std::find_if(p->xorLijnen.begin(), p->xorLijnen.end(), gelijk);
    if (i != p->xorLijnen.end()) p->xorLijnen.erase(i);
    else p->xorLijnen.push_back(std::move(v));
  } catch (...) {
    krg::Uitzondering(p);
  }
  });
}

int32_t krg_InitDIB_structure(KRG_DIB* dib, HINSTANCE, HGLOBAL info, HGLOBAL bits) {
  return PlatGuard(krg::kFout, 0, [&]() -> int32_t {
  if (!dib) return 0;
  // The handle is read before it is set, so the structure must be zeroed or hold an earlier result
  // on entry.
  if (dib->handle) Beelden().erase(dib->handle);
  dib->info = info;
  // Without a separate bits block the info block holds both parts. krg_InitDIB recognises this by
  // the equal handles.
  dib->bits = bits ? bits : info;
  dib->breedte = dib->hoogte = 0;
  dib->handle = 0;
  return info ? 1 : 0;
  });
}

int32_t krg_InitDIB(KRG_DIB* dib, HWND) {
  try {
    if (!dib || !dib->info) return 0;
    size_t ni = 0, nb = 0;
    const uint8_t* i = Blok(dib->info, ni);
    const uint8_t* b = Blok(dib->bits, nb);
    Beeld beeld;
    const bool ok = Decodeer(i, ni, b, nb, dib->info == dib->bits, beeld);
    if (dib->bits && dib->bits != dib->info) GlobalUnlock(dib->bits);
    GlobalUnlock(dib->info);
    if (!ok) return 0;
    // The structure is filled in only after decoding has succeeded, so a refused picture leaves
    // its size and handle as they were.
    dib->breedte = beeld.b;
    dib->hoogte = beeld.h;
    dib->handle = volgendBeeld++;
    Beelden()[dib->handle] = std::move(beeld);
    return 1;
  } catch (...) {
    return krg::Uitzondering(nullptr);
  }
}

int32_t krg_DibInfo(const KRG_DIB* dib, int32_t* breedte, int32_t* hoogte) {
  return PlatGuard(krg::kFout, 0, [&]() -> int32_t {
  if (!dib || !dib->handle) return 0;
  if (breedte) *breedte = dib->breedte;
  if (hoogte) *hoogte = dib->hoogte;
  return 1;
  });
}

// Places the picture in millimetres without using the model scale, so it needs no open drawing.
// The item is appended directly and so gets no clip, pen or layer from ItemFiguur.
static int32_t TekenDIB(CKrgPagina* p, KRG_DIB* dib, float x, float y, float b, float h, bool en) {
  if (!p || !dib) return 0;
  auto i = Beelden().find(dib->handle);
  if (i == Beelden().end() || !(b > 0.0f) || !(h > 0.0f)) return 0;
  ZorgVoorBlad(p);
  KrgItem it;
  it.soort = KrgItem::Beeld;
  // In a figure the position is measured from the figure's top-left corner.
  it.x = (p->inFiguur ? p->figX : 0.0f) + x;
  it.y = (p->inFiguur ? p->figY : 0.0f) + y;
  it.x2 = it.x + b;
  it.y2 = it.y + h;
  it.beeldB = i->second.b;
  it.beeldH = i->second.h;
  // The item gets its own copy of the pixels, so the picture may be freed as soon as it has been
  // drawn.
  it.pixels = i->second.rgb;
  it.en = en;
  it.figuur = M(p).figuur;
  M(p).bladen.back().items.push_back(std::move(it));
  Record(p, KrgPaginaActie::Dib, x, y, b);
  return 1;
}

int32_t krg_DrawDIB(CKrgPagina* p, KRG_DIB* dib, float x, float y, float b, float h) {
  return PlatGuard(krg::kFout, 0, [&]() -> int32_t {
  return TekenDIB(p, dib, x, y, b, h, false);
  });
}

int32_t krg_DrawDIBEn(CKrgPagina* p, KRG_DIB* dib, float x, float y, float b, float h) {
  return PlatGuard(krg::kFout, 0, [&]() -> int32_t {
  return TekenDIB(p, dib, x, y, b, h, true);
  });
}

int32_t krg_PrintDIB(CKrgPagina* p, KRG_DIB* dib, float x, float y, float b, float h) {
  return PlatGuard(krg::kFout, 0, [&]() -> int32_t {
  return krg_DrawDIB(p, dib, x, y, b, h);
  });
}

int32_t krg_AppPaint(CKrgPagina* p, KRG_DIB* dib) {
  return PlatGuard(krg::kFout, 0, [&]() -> int32_t {
  if (!p || !dib || !dib->handle) return 0;
  // Unscaled: a pixel at 96 per inch, centred horizontally.
  const float b = dib->breedte * 25.4f / 96.0f, h = dib->hoogte * 25.4f / 96.0f;
  // 480 pixels are 127 mm wide; in a figure of 180 mm that leaves 53, so the picture starts at
  // 26.5. One wider than the figure starts at the left edge.
  const float vrij = (p->inFiguur ? p->figB : p->bladBreedte) - b;
  return krg_DrawDIB(p, dib, std::max(0.0f, vrij / 2), 0.0f, b, h);
  });
}

// The structure owns the memory blocks attached to it, so the caller must not free them as well.
// It is zeroed at the end, which makes a second call do nothing.
void krg_FreeDib(KRG_DIB* dib) {
  PlatGuardVoid(krg::kFout, [&] {
  if (!dib) return;
  if (dib->handle) Beelden().erase(dib->handle);
  // Blocks still attached belong to the structure and are freed with it, a shared one once.
  if (dib->bits && dib->bits != dib->info) GlobalFree(dib->bits);
  if (dib->info) GlobalFree(dib->info);
  *dib = KRG_DIB{};
  });
}

}  // extern "C"
