// A free polygon in a figure, placed like the named symbols.
#include <cmath>

#include "krg_intern.h"

// Scales and rotates each point about the polygon's own origin, moves it to (x, y) and adds the
// ring as one item to the last sheet; punten holds n pairs, x first.
extern "C" int32_t krg_PolyFillPunten(CKrgPagina* p, const float* punten, int32_t n, float x, float y, float hoek,
                                      float schaal, int32_t vullen) {
  try {
    if (!p || !punten || n < 2) return 0;
    KrgPaginaActie a{KrgPaginaActie::Veelhoek, x, y, n};
    a.waarde = schaal;
    // The record keeps whole degrees, 45.7 as 45; the drawing below turns by the full angle.
    a.kolom = static_cast<int32_t>(hoek);
    krg::Actie(p, a);
    // The call is already recorded here, so it returns 1 even when nothing is drawn.
    if (!((p->inFiguur || p->scherm) && p->figSchaal > 0.0f)) return 1;
    KrgPaginaModel& m = krg::M(p);
    const double r = hoek * 3.14159265358979323846 / 180.0, c = std::cos(r), s = std::sin(r);
    KrgItem it;
    it.soort = KrgItem::Polygoon;
    std::vector<float> ring;
    for (int32_t i = 0; i < n; ++i) {
      const float ux = punten[2 * i], uy = punten[2 * i + 1];
      // With hoek 90 and schaal 2, point (1, 0) lands at (x, y + 2).
      const float mx = static_cast<float>(x + schaal * (c * ux - s * uy));
      const float my = static_cast<float>(y + schaal * (s * ux + c * uy));
      float px, py;
      krg::NaarPapier(p, mx, my, px, py);
      ring.push_back(px);
      ring.push_back(py);
      krg_AddPointMinMax(p, mx, my);
    }
    it.ringen.push_back(ring);
    it.gevuld = vullen != 0;
    it.vulKleur = m.kwast ? m.kwastKleur : RGB(160, 160, 160);
    krg::ItemFiguur(p, it);
    // Must precede back(), which needs a sheet to exist.
    krg::ZorgVoorBlad(p);
    m.bladen.back().items.push_back(std::move(it));
    return 1;
  } catch (...) {
    return krg::Uitzondering(p);
  }
}
