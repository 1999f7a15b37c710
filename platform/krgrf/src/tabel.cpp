// Grid tables: columns with widths (characters of the table font) and alignment, header rows that
// repeat after a page break, cells as text or formatted numbers with attribute masks, row spans.
#include <algorithm>
#include <cmath>
#include <map>

#include "krg_intern.h"

namespace {

// One grid position. Its text is stored already formatted, so printing only places it. A covered
// cell keeps its text but is not printed.
struct Cel {
  std::string tekst, attrib;
  int32_t span = 1;      // rows the cell covers
  bool bedekt = false;   // covered by a cell above
};
// Width in characters of the table font; a column that is never defined stays 10 wide and
// left-aligned.
struct Kolom {
  int32_t breedte = 10;
  int32_t uitlijning = -1;  // -1 left, 0 centre, 1 right
};
// The grid of cells stays empty until krg_TableDefineCells. Until then the cell calls and
// krg_TablePrint return 0, while columns and headings can already be set.
struct Tabel {
  int32_t rijen = 0, kolommen = 0, kopRijen = 0, raster = 1;
  std::vector<Kolom> kol;
  std::vector<std::vector<Cel>> cel;
  std::string kop[3], sub[2];
};

// The tables live here under a number, and the caller's KRG_TABEL holds only that number and the
// sizes. Map nodes do not move, so a pointer from Zoek stays good while other tables are added,
// until its own table is erased.
std::map<uint32_t, Tabel>& Tabellen() {
  static std::map<uint32_t, Tabel> t;
  return t;
}
// Numbering starts at 1 because handle 0 means that there is no table.
uint32_t volgende = 1;

Tabel* Zoek(KRG_TABEL* t) {
  if (!t || t->handle == 0) return nullptr;
  auto i = Tabellen().find(t->handle);
  return i == Tabellen().end() ? nullptr : &i->second;
}
// Rows and columns count from 0. The pointer lasts until the cells are defined again or the table
// is freed.
Cel* ZoekCel(KRG_TABEL* t, int32_t r, int32_t k) {
  Tabel* tab = Zoek(t);
  if (!tab || tab->cel.empty() || r < 0 || k < 0 || r >= tab->rijen || k >= tab->kolommen) return nullptr;
  return &tab->cel[static_cast<size_t>(r)][static_cast<size_t>(k)];
}

constexpr int32_t kTabelFont = 5;

// A cell formatted from its template and its one value; a template that does not fit is refused.
int32_t ZetCel(KRG_TABEL* t, int32_t rij, int32_t kolom, const char* formaat, const char* attrib, const KrgArg& a) {
  try {
    Cel* c = ZoekCel(t, rij, kolom);
    if (!c) return 0;
    std::string uit;
    // Formatting goes into a local string first, so a refused template leaves the old text and
    // mask of the cell in place.
    if (!krg_Formatteer(uit, formaat, &a, 1)) {
      krg::SoftAssert("table cell template does not match its value", formaat);
      return 0;
    }
    c->tekst = uit;
    c->attrib = attrib ? attrib : "";
    return 1;
  } catch (...) {
    return krg::Uitzondering(nullptr);
  }
}

}  // namespace

namespace krg {
// A KRG_TABEL filled before the reset must not be used after it: the numbers start at 1 again, so
// its handle could come to name a newer table.
void ResetTabellen() {
  Tabellen().clear();
  volgende = 1;
}
}  // namespace krg

using namespace krg;

extern "C" {

int32_t krg_TableDefine(int32_t rijen, int32_t kolommen, int32_t kopRijen, KRG_TABEL* t, int32_t raster) {
  try {
    if (!t || rijen < 1 || kolommen < 1 || rijen > 100000 || kolommen > 64 || kopRijen < 0 || kopRijen > rijen)
      return 0;
    // A table defined again gives up its old contents first. The handle must therefore be 0 or a
    // live number on entry, as any other value would be taken for a table to free.
    if (t->handle) krg_TableFree(t);
    Tabel tab;
    tab.rijen = rijen;
    tab.kolommen = kolommen;
    tab.kopRijen = kopRijen;
    tab.raster = raster;
    tab.kol.resize(static_cast<size_t>(kolommen));
    t->handle = volgende++;
    t->aantalRijen = rijen;
    t->aantalKolommen = kolommen;
    t->kopRijen = kopRijen;
    Tabellen()[t->handle] = std::move(tab);
    return 1;
  } catch (...) {
    return krg::Uitzondering(nullptr);
  }
}

int32_t krg_TableDefineCol(KRG_TABEL* t, int32_t kolom, int32_t breedte, int32_t uitlijning, int32_t) {
  return PlatGuard(krg::kFout, 0, [&]() -> int32_t {
  Tabel* tab = Zoek(t);
  if (!tab || kolom < 0 || kolom >= tab->kolommen || breedte < 0 || breedte > 200) return 0;
  // An alignment out of range goes to the nearest side, so 5 becomes 1 (right).
  tab->kol[static_cast<size_t>(kolom)] = {breedte, std::clamp(uitlijning, -1, 1)};
  return 1;
  });
}

int32_t krg_TableDefineCells(KRG_TABEL* t) {
  try {
    Tabel* tab = Zoek(t);
    if (!tab) return 0;
    // Defining the cells again empties them all and also drops their spans, the only way here to
    // uncover a cell.
    tab->cel.assign(static_cast<size_t>(tab->rijen), std::vector<Cel>(static_cast<size_t>(tab->kolommen)));
    return 1;
  } catch (...) {
    return krg::Uitzondering(nullptr);
  }
}

int32_t krg_TableDefineHeader(KRG_TABEL* t, int32_t, const char* t1, const char* t2, const char* t3, int32_t) {
  return PlatGuard(krg::kFout, 0, [&]() -> int32_t {
  Tabel* tab = Zoek(t);
  if (!tab) return 0;
  tab->kop[0] = t1 ? t1 : "";
  tab->kop[1] = t2 ? t2 : "";
  tab->kop[2] = t3 ? t3 : "";
  return 1;
  });
}

int32_t krg_TableDefineSubHeader(KRG_TABEL* t, int32_t, const char* t1, const char* t2) {
  return PlatGuard(krg::kFout, 0, [&]() -> int32_t {
  Tabel* tab = Zoek(t);
  if (!tab) return 0;
  tab->sub[0] = t1 ? t1 : "";
  tab->sub[1] = t2 ? t2 : "";
  return 1;
  });
}

int32_t krg_TableFillCol(KRG_TABEL* t, int32_t kolom, int32_t vanaf, const char* tekst) {
  return PlatGuard(krg::kFout, 0, [&]() -> int32_t {
  Tabel* tab = Zoek(t);
  if (!tab || tab->cel.empty() || kolom < 0 || kolom >= tab->kolommen) return 0;
  // Starting below the header rows keeps their text; a negative start counts as 0.
  for (int32_t r = std::max(0, vanaf); r < tab->rijen; ++r) {
    Cel& c = tab->cel[static_cast<size_t>(r)][static_cast<size_t>(kolom)];
    c.tekst = tekst ? tekst : "";
    // The old mask belonged to the old text, character by character, so it goes too.
    c.attrib.clear();
  }
  return 1;
  });
}

int32_t krg_TableCell_Text(KRG_TABEL* t, int32_t rij, int32_t kolom, const char* formaat, const char* attrib,
                           const char* tekst) {
  return PlatGuard(krg::kFout, 0, [&]() -> int32_t {
  KrgArg a{KrgArg::Str};
  a.s = tekst ? tekst : "";
  return ZetCel(t, rij, kolom, formaat ? formaat : "%s", attrib, a);
  });
}

int32_t krg_TableCell_Double(KRG_TABEL* t, int32_t rij, int32_t kolom, const char* formaat, const char* attrib,
                             double waarde) {
  return PlatGuard(krg::kFout, 0, [&]() -> int32_t {
  KrgArg a{KrgArg::Dbl};
  a.d = waarde;
  return ZetCel(t, rij, kolom, formaat ? formaat : "%g", attrib, a);
  });
}

int32_t krg_TableCellSpan(KRG_TABEL* t, int32_t rij, int32_t kolom, int32_t rijen) {
  return PlatGuard(krg::kFout, 0, [&]() -> int32_t {
  Tabel* tab = Zoek(t);
  Cel* c = ZoekCel(t, rij, kolom);
  // With row 2 and 3 rows the table needs at least 5 rows, and the loop covers rows 3 and 4. A
  // span of 1 covers nothing.
  if (!c || rijen < 1 || rij + rijen > tab->rijen) return 0;
  c->span = rijen;
  for (int32_t r = rij + 1; r < rij + rijen; ++r) tab->cel[static_cast<size_t>(r)][static_cast<size_t>(kolom)].bedekt = true;
  return 1;
  });
}

int32_t krg_TablePrint(KRG_TABEL* t, CKrgPagina* p, int32_t positie, int32_t, int32_t) {
  try {
    Tabel* tab = Zoek(t);
    if (!tab || !p || tab->cel.empty()) return 0;
    ZorgVoorBlad(p);
    KrgPaginaModel& m = M(p);
    const float cw = TekenKarakterMm();
    const float pad = 1.0f;
    // Left edges of the columns, on paper in kx and in characters in kc, with the right edge of
    // the table as last element. Widths 10 and 5 give kc 0, 11, 17: the extra character keeps
    // neighbouring columns apart in the text report.
    std::vector<float> kx(static_cast<size_t>(tab->kolommen) + 1, 0.0f);
    std::vector<int32_t> kc(static_cast<size_t>(tab->kolommen) + 1, 0);
    for (int32_t k = 0; k < tab->kolommen; ++k) {
      kx[static_cast<size_t>(k) + 1] = kx[static_cast<size_t>(k)] + tab->kol[static_cast<size_t>(k)].breedte * cw + 2 * pad;
      kc[static_cast<size_t>(k) + 1] = kc[static_cast<size_t>(k)] + tab->kol[static_cast<size_t>(k)].breedte + 1;
    }
    const float breedte = kx.back();
    float links = p->margeLinks;
    // Negative centres the table, or starts it at the margin when it is too wide; zero is the
    // margin; positive is an indent from it.
    if (positie < 0) links += std::max(0.0f, (p->bruikbareBreedte - breedte) / 2.0f);
    else if (positie > 0) links += static_cast<float>(positie);
    const int32_t kolomLinks = static_cast<int32_t>(std::lround((links - p->margeLinks) / cw));
    const float h = RegelHoogte(kTabelFont);
    // The caller may lower aantalRijen after defining the table to print only its first rows; a
    // higher value is cut to the defined number.
    const int32_t rijen = std::clamp(t->aantalRijen, 0, tab->rijen);
    const int32_t kop = std::min(tab->kopRijen, rijen);

    auto lijn = [&](float x1, float y1, float x2, float y2, float w) {
      KrgItem l;
      l.soort = KrgItem::Lijn;
      l.x = x1, l.y = y1, l.x2 = x2, l.y2 = y2, l.penBreedte = w;
      m.bladen.back().items.push_back(l);
    };
    float blokTop = 0.0f;
    // Draws one row at printY and moves printY down by its height. It does not check for room, so
    // the caller must do that first.
    auto rij = [&](int32_t r) {
      const float y = p->printY;
      for (int32_t k = 0; k < tab->kolommen; ++k) {
        const Cel& c = tab->cel[static_cast<size_t>(r)][static_cast<size_t>(k)];
        if (c.bedekt || c.tekst.empty()) continue;
        const Kolom& kol = tab->kol[static_cast<size_t>(k)];
        KrgItem it;
        it.font = kTabelFont;
        it.grootte = Font(kTabelFont).grootte;
        it.tekst = c.tekst;
        it.attrib = c.attrib;
        const float w = Breedte(it.font, it.grootte, it.tekst, it.attrib);
        const float x0 = links + kx[static_cast<size_t>(k)] + pad, x1 = links + kx[static_cast<size_t>(k) + 1] - pad;
        // Items count alignment from 0, so left, centre and right become 0, 1 and 2.
        it.uitlijning = kol.uitlijning + 1;
        it.anker = kol.uitlijning < 0 ? x0 : kol.uitlijning > 0 ? x1 : (x0 + x1) / 2;
        it.x = kol.uitlijning < 0 ? x0 : kol.uitlijning > 0 ? x1 - w : (x0 + x1 - w) / 2;
        it.y = y + h * 0.78f;
        const int32_t n = static_cast<int32_t>(c.tekst.size());
        const int32_t c0 = kolomLinks + kc[static_cast<size_t>(k)];
        // The column for the text report. In a width of 10, a text of 4 starts at c0 + 6 on the
        // right and c0 + 3 in the centre; a text that is too long starts at c0.
        it.tekstKolom = kol.uitlijning < 0 ? c0 : kol.uitlijning > 0 ? std::max(c0, c0 + kol.breedte - n)
                                                                     : std::max(c0, c0 + (kol.breedte - n) / 2);
        m.bladen.back().items.push_back(it);
        KrgPaginaActie a{KrgPaginaActie::TabelCel};
        a.tekst = c.tekst;
        a.aantal = r;
        a.kolom = k;
        Actie(p, a);
        p->acties.back().attrib = c.attrib;
      }
      p->printY += h;
      if (!tab->raster) return;
      // The rule under the row, interrupted where a cell spans into the next row.
      for (int32_t k = 0; k < tab->kolommen; ++k) {
        const bool doorlopend = r + 1 < tab->rijen && tab->cel[static_cast<size_t>(r) + 1][static_cast<size_t>(k)].bedekt;
        if (!doorlopend)
          lijn(links + kx[static_cast<size_t>(k)], p->printY, links + kx[static_cast<size_t>(k) + 1], p->printY,
               r == kop - 1 ? 0.35f : 0.1f);
      }
    };
    // Vertical rules from blokTop to printY, on the last sheet. It must run before NieuwBlad,
    // while both still belong to the sheet being closed.
    auto raam = [&]() {
      if (!tab->raster) return;
      for (size_t k = 0; k < kx.size(); ++k) lijn(links + kx[k], blokTop, links + kx[k], p->printY, 0.1f);
    };
    auto kopBlok = [&]() {
      for (const std::string& s : {tab->kop[0], tab->kop[1], tab->kop[2], tab->sub[0], tab->sub[1]})
        if (!s.empty()) Regel(p, s, 0.0f, 0, 0);
      blokTop = p->printY;
      if (tab->raster) lijn(links, blokTop, links + breedte, blokTop, 0.2f);
      for (int32_t r = 0; r < kop; ++r) rij(r);
    };
    // The titles, the header and the first row start on one sheet.
    float titels = 0.0f;
    // The same five strings that kopBlok prints, in the page's font rather than the table's; the
    // two lists must stay equal or the reserved height is wrong.
    for (const std::string& s : {tab->kop[0], tab->kop[1], tab->kop[2], tab->sub[0], tab->sub[1]})
      if (!s.empty()) titels += RegelHoogte(p->font);
    const float begin = titels + static_cast<float>(kop + 1) * h;
    // At the top of a sheet no new one is started, since it would offer no more room. The small
    // margin keeps float rounding from pushing out a table that just fits.
    if (p->printY + begin > Onderkant(p) + 1e-3f && p->printY > BovenkantTekst(p) + 1e-3f) NieuwBlad(p, begin);
    kopBlok();
    for (int32_t r = kop; r < rijen; ++r) {
      if (p->printY + h > Onderkant(p) + 1e-3f) {
        raam();
        NieuwBlad(p);
        kopBlok();  // the header again at the top of the new sheet
      }
      // Drawn without a second check after a break, so every sheet takes at least one row and the
      // loop ends even when the header fills the sheet.
      rij(r);
    }
    raam();
    m.laatsteRegel = -1;
    KrgPaginaActie a{KrgPaginaActie::TabelPrint};
    a.aantal = rijen;
    Actie(p, a);
    return 1;
  } catch (...) {
    return krg::Uitzondering(p);
  }
}

void krg_TableFree(KRG_TABEL* t) {
  PlatGuardVoid(krg::kFout, [&] {
  if (!t) return;
  if (t->handle) Tabellen().erase(t->handle);
  // With the handle at 0 a second call does nothing, and the struct can be defined again.
  t->handle = 0;
  });
}

}  // extern "C"
