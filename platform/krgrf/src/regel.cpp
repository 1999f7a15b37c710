// One line of report text: its pieces at the stops of the column layout. A line whose text would
// run past the printable width is wrapped at words over as many lines as it needs (a piece within
// its own column, a word wider than its room cut), and those lines stay together on one sheet.
#include <algorithm>
#include <cmath>

#include "krg_intern.h"

namespace krg {

namespace {

constexpr float kSpeling = 0.05f;  // mm a measured text may pass an edge (rounding of the metrics)

// A piece of a line: the first one, or one after a tab, with its own mask.
struct Stuk {
  std::string tekst, attrib;
  bool stop = false;    // placed at a stop of the column layout
  bool rechts = false;  // right-aligned at that stop
  int32_t kolom = 0;    // the stop's character column
};

// A piece placed on paper: its lines, anchor and alignment, and its column in the text output.
struct Geplaatst {
  std::vector<std::pair<std::string, std::string>> regels;  // text, mask
  float anker = 0.0f;
  int32_t uitlijning = 0;
  int32_t tekstKolom = 0;
  bool kolomRechts = false;  // right-aligned to the text line's end in the text output
};

float Rechterrand(const CKrgPagina* p) { return p->bladBreedte - p->margeRechts; }

// The pieces of the text under the column layout and masks in force.
std::vector<Stuk> Stukken(const KrgPaginaModel& m, const std::string& tekst) {
  // A mask with tabs holds one mask per column; else it runs along the whole text.
  const bool kolomMaskers = m.attrib.find('\t') != std::string::npos;
  auto kolomMasker = [&](size_t k) {
    size_t b = 0;
    for (size_t i = 0; i < k && b != std::string::npos; ++i) {
      b = m.attrib.find('\t', b);
      if (b != std::string::npos) ++b;
    }
    if (b == std::string::npos) return std::string();
    const size_t e = m.attrib.find('\t', b);
    return m.attrib.substr(b, e == std::string::npos ? std::string::npos : e - b);
  };
  std::vector<Stuk> uit;
  const size_t tab = tekst.find('\t');
  Stuk eerste;
  eerste.tekst = tekst.substr(0, tab);
  eerste.attrib = kolomMaskers ? kolomMasker(0) : m.attrib;
  uit.push_back(std::move(eerste));
  if (tab == std::string::npos) return uit;
  size_t begin = tab + 1;
  for (size_t k = 0; begin <= tekst.size(); ++k) {
    const size_t eind = tekst.find('\t', begin);
    Stuk s;
    s.tekst = tekst.substr(begin, eind == std::string::npos ? std::string::npos : eind - begin);
    s.attrib = kolomMaskers ? kolomMasker(k + 1) : begin < m.attrib.size() ? m.attrib.substr(begin) : std::string();
    if (k < m.kolommen.size()) {
      s.stop = true;
      s.kolom = m.kolommen[k].first;
      s.rechts = m.kolommen[k].second;
    }
    uit.push_back(std::move(s));
    if (eind == std::string::npos) break;
    begin = eind + 1;
  }
  return uit;
}

float Maat(const CKrgPagina* p, const std::string& tekst, const std::string& attrib) {
  return Breedte(p->font, Font(p->font).grootte, tekst, attrib);
}

// The pieces as the layout places them on one line: tabs move a piece to its stop; beyond the
// stops a piece follows the one before it after one character.
std::vector<Geplaatst> OpEenRegel(const CKrgPagina* p, const std::vector<Stuk>& stukken, float x, int32_t uitlijning,
                                  int32_t tekstKolom) {
  const float cw = TekenKarakterMm();
  std::vector<Geplaatst> uit;
  float vorigEind = 0.0f;
  int32_t vorigKolom = 0;
  for (size_t k = 0; k < stukken.size(); ++k) {
    const Stuk& s = stukken[k];
    const float w = Maat(p, s.tekst, s.attrib);
    const int32_t n = Tekens(s.tekst);  // a sign pair is one column
    Geplaatst g;
    g.regels = {{s.tekst, s.attrib}};
    if (k == 0) {
      g.anker = p->margeLinks + x;
      g.uitlijning = uitlijning;
      g.tekstKolom = tekstKolom;
      const float x0 = uitlijning == 2 ? g.anker - w : uitlijning == 1 ? g.anker - w / 2 : g.anker;
      vorigEind = x0 + w;
      vorigKolom = std::max(0, tekstKolom) + n;
    } else {
      const int32_t kolom = s.stop ? s.kolom : vorigKolom + 1;
      g.uitlijning = s.rechts ? 2 : 0;
      g.anker = s.rechts ? p->margeLinks + static_cast<float>(kolom) * cw
                         : std::max(p->margeLinks + static_cast<float>(kolom) * cw, vorigEind + (s.stop ? 0.5f : 1.0f) * cw);
      g.tekstKolom = s.rechts ? std::max(0, kolom - n) : kolom;
      vorigEind = s.rechts ? g.anker : g.anker + w;
      vorigKolom = s.rechts ? kolom : kolom + n;
    }
    uit.push_back(std::move(g));
  }
  return uit;
}

// Whether every text of the placed pieces lies within the printable width, each piece clear of
// the next (a bold text wider than its column runs into the one beside it otherwise).
bool Past(const CKrgPagina* p, const std::vector<Geplaatst>& stukken) {
  float vorigEind = -1.0f;
  for (const Geplaatst& g : stukken) {
    float begin = -1.0f, eind = -1.0f;
    for (const auto& [tekst, attrib] : g.regels) {
      if (tekst.empty()) continue;
      const float w = Maat(p, tekst, attrib);
      const float x0 = g.uitlijning == 2 ? g.anker - w : g.uitlijning == 1 ? g.anker - w / 2 : g.anker;
      if (x0 < p->margeLinks - kSpeling || x0 + w > Rechterrand(p) + kSpeling) return false;
      begin = begin < 0.0f ? x0 : std::min(begin, x0);
      eind = std::max(eind, x0 + w);
    }
    if (begin < 0.0f) continue;
    if (vorigEind >= 0.0f && begin < vorigEind + 0.3f) return false;  // 0.3 mm apart at least
    vorigEind = eind;
  }
  return true;
}

// The text broken into lines no wider than `ruimte` mm: at the last blank that fits, a word wider
// than the room cut at the last sign that fits. With `inspringen` the further lines take the
// indent of the text they continue: the column it stands in on the first line (after the last
// run of two or more blanks, as padded columns are set), else the first line's leading blanks.
std::vector<std::pair<std::string, std::string>> Breek(const CKrgPagina* p, const std::string& tekst,
                                                       const std::string& attrib, float ruimte, bool inspringen) {
  std::vector<std::pair<std::string, std::string>> uit;
  const size_t inspring = inspringen ? std::min(tekst.find_first_not_of(' '), tekst.size()) : 0;
  std::string voor(inspring, ' ');
  auto masker = [&](size_t van) { return van < attrib.size() ? attrib.substr(van) : std::string(); };
  size_t pos = 0;
  while (pos < tekst.size()) {
    // This line: the prefix (none on the first) and the rest of the text from pos.
    const std::string prefix = uit.empty() ? std::string() : voor;
    const std::string rest = tekst.substr(pos), restMasker = masker(pos);
    const std::string prefixMasker(prefix.size(), ' ');
    auto breedte = [&](size_t n) {
      return Maat(p, prefix + rest.substr(0, n), prefixMasker + restMasker.substr(0, std::min(n, restMasker.size())));
    };
    size_t eind = rest.size(), volgende = rest.size();
    if (breedte(rest.size()) > ruimte + kSpeling) {
      // The blanks the line's own text starts after (the indent) are no place to break.
      const size_t woord = uit.empty() ? std::min(rest.find_first_not_of(' '), rest.size()) : 0;
      if (woord >= rest.size()) break;  // blanks only
      eind = std::string::npos;
      for (size_t i = woord + 1; i < rest.size(); ++i) {
        if (rest[i] != ' ' || rest[i - 1] == ' ') continue;
        if (breedte(i) > ruimte + kSpeling) break;
        eind = i;
      }
      if (eind == std::string::npos) {
        // One word wider than the room: as many of its signs as fit, at least one.
        std::string teken;
        size_t i = woord;
        eind = woord + Teken(rest, woord, false, teken);
        while (i < rest.size() && rest[i] != ' ') {
          const size_t j = i + Teken(rest, i, false, teken);
          if (breedte(j) > ruimte + kSpeling) break;
          eind = std::max(eind, j);
          i = j;
        }
      }
      volgende = eind;
    }
    if (uit.empty() && inspringen && eind < rest.size()) {
      // The column the break falls in: its start, in signs from the line's start.
      const size_t kolom = rest.rfind("  ", eind > 0 ? eind - 1 : 0);
      const size_t begin = kolom == std::string::npos ? std::string::npos : rest.find_first_not_of(' ', kolom);
      if (begin != std::string::npos && begin > inspring && begin < eind) {
        const std::string hang(static_cast<size_t>(Tekens(rest.substr(0, begin))), ' ');
        if (Maat(p, hang, "") < 0.6f * ruimte) voor = hang;
      }
    }
    std::string regel = prefix + rest.substr(0, eind);
    std::string regelMasker = prefixMasker + restMasker.substr(0, std::min(eind, restMasker.size()));
    while (!regel.empty() && regel.back() == ' ') regel.pop_back();
    if (regelMasker.size() > regel.size()) regelMasker.resize(regel.size());
    uit.emplace_back(std::move(regel), std::move(regelMasker));
    pos += volgende;
    while (pos < tekst.size() && tekst[pos] == ' ') ++pos;
  }
  if (uit.empty()) uit.emplace_back(tekst, attrib);
  return uit;
}

// The pieces placed over as many lines as they need: every piece within its column (from where it
// starts to where the next filled piece begins, the last one to the right margin), a right-aligned
// stop beyond the margin taken back to it.
std::vector<Geplaatst> Gebroken(const CKrgPagina* p, const std::vector<Stuk>& stukken, float x, int32_t uitlijning,
                                int32_t tekstKolom) {
  const float cw = TekenKarakterMm(), rand = Rechterrand(p);
  std::vector<Geplaatst> uit;
  float vorigEind = p->margeLinks;
  int32_t vorigKolom = 0;
  auto breedst = [&](const Geplaatst& g) {
    float w = 0.0f;
    for (const auto& [t, a] : g.regels) w = std::max(w, Maat(p, t, a));
    return w;
  };
  auto langst = [](const Geplaatst& g) {
    int32_t n = 0;
    for (const auto& r : g.regels) n = std::max(n, Tekens(r.first));
    return n;
  };
  for (size_t k = 0; k < stukken.size(); ++k) {
    const Stuk& s = stukken[k];
    const float w = Maat(p, s.tekst, s.attrib);
    Geplaatst g;
    int32_t kolom = 0;
    if (k == 0) {
      g.anker = p->margeLinks + x;
      g.uitlijning = uitlijning;
      g.tekstKolom = tekstKolom;
    } else if (s.rechts) {
      g.anker = p->margeLinks + static_cast<float>(s.kolom) * cw;
      g.uitlijning = 2;
      g.kolomRechts = g.anker > rand;
      g.anker = std::min(g.anker, rand);
      kolom = s.kolom;
    } else {
      kolom = s.stop ? s.kolom : vorigKolom + 1;
      g.anker = std::max(p->margeLinks + static_cast<float>(kolom) * cw, vorigEind + (s.stop ? 0.5f : 1.0f) * cw);
      g.tekstKolom = kolom;
    }
    float ruimte = 0.0f;
    if (g.uitlijning == 2) {
      // A right-aligned piece has the room back to the piece before it.
      ruimte = g.anker - (k == 0 ? p->margeLinks : vorigEind + 0.5f * cw);
      if (ruimte < 4.0f * cw) ruimte = g.anker - p->margeLinks;
    } else if (g.uitlijning == 1) {
      ruimte = 2.0f * std::min(g.anker - p->margeLinks, rand - g.anker);
    } else {
      float grens = rand;
      for (size_t j = k + 1; j < stukken.size(); ++j) {
        const Stuk& t = stukken[j];
        if (t.tekst.empty()) continue;
        if (t.stop) {
          const float stop = p->margeLinks + static_cast<float>(t.kolom) * cw;
          grens = std::min(grens, t.rechts ? std::min(stop, rand) - Maat(p, t.tekst, t.attrib) - 0.5f * cw : stop - 0.5f * cw);
        }
        break;
      }
      // A column too narrow to read goes on to the margin; a piece that starts past the margin is
      // taken back until it fits.
      if (grens - g.anker < 4.0f * cw) grens = rand;
      if (rand - g.anker < 4.0f * cw) g.anker = std::max(p->margeLinks, std::min(g.anker, rand - w));
      ruimte = grens - g.anker;
    }
    g.regels = Breek(p, s.tekst, s.attrib, std::max(ruimte, cw), k == 0 && g.uitlijning == 0);
    if (k > 0) {
      const int32_t n = langst(g);
      if (g.uitlijning == 2) g.tekstKolom = std::max(0, kolom - n);  // taken back: at the text line's end
      vorigKolom = g.uitlijning == 2 ? kolom : kolom + n;
    } else {
      vorigKolom = std::max(0, tekstKolom) + langst(g);
    }
    const float b = breedst(g);
    vorigEind = g.uitlijning == 2 ? g.anker : g.uitlijning == 1 ? g.anker + b / 2 : g.anker + b;
    uit.push_back(std::move(g));
  }
  return uit;
}

}  // namespace

void Regel(CKrgPagina* p, const std::string& tekst, float x, int32_t uitlijning, int32_t tekstKolom) {
  ZorgVoorBlad(p);
  KrgPaginaModel& m = M(p);
  const float h = RegelHoogte(p->font);
  const std::vector<Stuk> stukken = Stukken(m, tekst);
  std::vector<Geplaatst> geplaatst = OpEenRegel(p, stukken, x, uitlijning, tekstKolom);
  // One printed line is one line unless it would pass the sheet's edge: then it goes on below.
  if (!Past(p, geplaatst)) geplaatst = Gebroken(p, stukken, x, uitlijning, tekstKolom);
  size_t regels = 1;
  for (const Geplaatst& g : geplaatst) regels = std::max(regels, g.regels.size());
  // The lines of one wrapped line stay together, unless they are more than a sheet holds.
  const float hoogte = h * static_cast<float>(regels);
  if (p->printY + hoogte > Onderkant(p) + 1e-3f &&
      (regels == 1 || (hoogte <= Onderkant(p) - BovenkantTekst(p) && p->printY > BovenkantTekst(p) + 1e-3f)))
    NieuwBlad(p, regels == 1 ? -1.0f : hoogte);
  TabelDoorBlad(p, hoogte);
  for (size_t r = 0; r < regels; ++r) {
    if (r > 0 && p->printY + h > Onderkant(p) + 1e-3f) NieuwBlad(p);
    const float y = p->printY + h * 0.78f;
    KrgBlad& b = m.bladen.back();
    for (const Geplaatst& g : geplaatst) {
      if (r >= g.regels.size() || (r > 0 && g.regels[r].first.empty())) continue;
      KrgItem it = TekstItem(p, g.regels[r].first, g.anker, g.uitlijning, y);
      it.attrib = g.regels[r].second;
      const float w = Breedte(it.font, it.grootte, it.tekst, it.attrib);
      it.x = g.uitlijning == 2 ? g.anker - w : g.uitlijning == 1 ? g.anker - w / 2 : g.anker;
      it.tekstKolom = g.kolomRechts ? -2 : g.tekstKolom;
      b.items.push_back(std::move(it));
    }
    m.laatsteRegel = static_cast<int32_t>(b.items.size()) - 1;
    m.laatsteBasis = y;
    p->printY += h;
    if (m.vastRegels > 0) --m.vastRegels;
  }
  m.inhoudBijRegel = m.inhoud.size();
  KrgPaginaActie a{KrgPaginaActie::Regel};
  a.tekst = tekst;
  a.x = x;
  Actie(p, a);
}

}  // namespace krg

using namespace krg;

extern "C" int32_t krg_AantalRegels(CKrgPagina* p, int32_t font, const char* tekst) {
  return PlatGuard(krg::kFout, 0, [&]() -> int32_t {
  if (!p || !tekst) return 0;
  ZorgVoorBlad(p);
  // Measured in the font asked for; the page keeps its own.
  struct Terug {
    CKrgPagina* p;
    int32_t eigen;
    ~Terug() { p->font = eigen; }
  } terug{p, p->font};
  p->font = font >= 0 && font <= 7 ? font : 2;
  const std::vector<Stuk> stukken = Stukken(M(p), tekst);
  std::vector<Geplaatst> geplaatst = OpEenRegel(p, stukken, 0.0f, 0, 0);
  if (!Past(p, geplaatst)) geplaatst = Gebroken(p, stukken, 0.0f, 0, 0);
  size_t regels = 1;
  for (const Geplaatst& g : geplaatst) regels = std::max(regels, g.regels.size());
  return static_cast<int32_t>(regels);
  });
}
