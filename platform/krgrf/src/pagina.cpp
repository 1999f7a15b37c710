// The report page: A4 sheets with margins, heading and page numbers, lines of text in the report
// fonts with per-character attributes, keep-together reservations and contents entries.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>

#include "krg_intern.h"
#include "plat_krlib.h"

namespace {

enum : unsigned { TXT_BLAD = 63801, TXT_BLAD_VAN = 63802 };

struct Globaal {
  KRG_INSTELLINGEN inst{1, 1, 1, "", {20.0f, 15.0f, 15.0f, 15.0f}, {10, 12, 11}};
  int32_t vlag = 0;
};
Globaal& G() {
  static Globaal g;
  return g;
}

constexpr float kKopHoogte = 10.0f;  // heading band at the top of every sheet, mm
constexpr float kKaderRegel = 4.2f;  // a head row of the report frame, mm
constexpr float kVoetHoogte = 9.0f;  // foot band of the report frame, mm
constexpr float kKaderGrootte = 8.0f;  // font size of the frame's texts, pt

// A frame text: font 2 at the frame's size (font 3 bold for the first row), aligned to the anchor.
KrgItem KaderTekst(const std::string& tekst, float anker, float y, int32_t uitlijning, int32_t font) {
  KrgItem t;
  t.font = font;
  t.grootte = kKaderGrootte;
  t.tekst = tekst;
  t.anker = anker;
  t.uitlijning = uitlijning;
  t.y = y;
  const float w = krg::Breedte(font, kKaderGrootte, tekst, "");
  t.x = uitlijning == 2 ? anker - w : anker;
  t.tekstKolom = uitlijning == 2 ? -2 : 0;
  return t;
}

void ZetGeometrie(CKrgPagina* p) {
  const KRG_INSTELLINGEN& s = G().inst;
  p->bladBreedte = 210.0f;
  p->bladHoogte = 297.0f;
  p->margeLinks = s.marges[0];
  p->margeRechts = s.marges[1];
  p->margeBoven = s.marges[2];
  p->margeOnder = s.marges[3];
  p->bruikbareBreedte = p->bladBreedte - p->margeLinks - p->margeRechts;
  p->bruikbareHoogte = p->bladHoogte - p->margeBoven - p->margeOnder;
  p->printX = p->margeLinks;
  if (p->font == 0) p->font = 2;
  if (p->penBreedte <= 0.0f) p->penBreedte = 0.25f;
  if (p->schaal <= 0.0f) p->schaal = 1.0f;
}

}  // namespace

namespace {
// Per window the last screen drawing made on it.
std::map<HWND, std::unique_ptr<CKrgPagina>>& SchermTekeningen() {
  static std::map<HWND, std::unique_ptr<CKrgPagina>> t;
  return t;
}
}  // namespace

CKrgPagina::CKrgPagina() : KRG_thDC{}, model_(new KrgPaginaModel) {
  soort = 2;
  ZetGeometrie(this);
}

CKrgPagina::~CKrgPagina() {
  if (!schermVenster) return;
  try {
    // The drawing stays with its window: its record and sheets move to a page of the window's own.
    auto kopie = std::make_unique<CKrgPagina>();
    static_cast<KRG_thDC&>(*kopie) = static_cast<const KRG_thDC&>(*this);
    kopie->acties = std::move(acties);
    kopie->model_ = std::move(model_);
    SchermTekeningen()[schermVenster] = std::move(kopie);
  } catch (...) {
    // without memory the window keeps its earlier drawing
  }
}

void CKrgPagina::Wis() {
  acties.clear();
  penX = penY = 0.0f;
  vrijeRegels = 0;
  model_.reset(new KrgPaginaModel);
  bladNummer = 0;
  printY = 0.0f;
  inFiguur = 0;
  afgebroken = gestopt = 0;
}
const std::vector<KrgBlad>& CKrgPagina::Bladen() const { return model_->bladen; }
const std::vector<KrgFiguur>& CKrgPagina::Figuren() const { return model_->figuren; }
const std::vector<KrgInhoud>& CKrgPagina::Inhoud() const { return model_->inhoud; }
KrgPaginaModel& CKrgPagina::Model() { return *model_; }
const KrgPaginaModel& CKrgPagina::Model() const { return *model_; }

namespace krg {

KrgPaginaModel& M(CKrgPagina* p) { return p->Model(); }

void Actie(CKrgPagina* p, KrgPaginaActie a) {
  a.font = p->font;
  a.attrib = M(p).attrib;
  a.blad = p->bladNummer;
  p->acties.push_back(std::move(a));
}

std::string Tekst(unsigned id) {
  char buf[256] = {};
  if (LoadStringA(KRLIB_GetTxtLib(), id, buf, sizeof buf) <= 0) return std::string();
  return buf;
}

float BovenkantTekst(const CKrgPagina* p) {
  const KrgPaginaModel& m = p->Model();
  if (m.kader) return p->margeBoven + kKaderRegel * static_cast<float>(m.kopRegels.size()) + 4.0f;
  return p->margeBoven + kKopHoogte;
}
float Onderkant(const CKrgPagina* p) {
  return p->bladHoogte - p->margeOnder - (p->Model().kader ? kVoetHoogte : 0.0f);
}

namespace {

// Begins a sheet: its frame or heading; the print position at the top of its text.
void BladAanmaken(CKrgPagina* p) {
  KrgPaginaModel& m = M(p);
  KrgBlad b;
  b.nummer = G().inst.eersteBladNummer + static_cast<int32_t>(m.bladen.size());
  if (m.kader) {
    // The report frame: head rows, a rule; a rule above the foot, its text and the page label.
    const float links = p->margeLinks, rechts = p->bladBreedte - p->margeRechts;
    for (size_t i = 0; i < m.kopRegels.size(); ++i) {
      const float y = p->margeBoven + 3.2f + kKaderRegel * static_cast<float>(i);
      const int32_t font = i == 0 ? 3 : 2;
      const std::string& r = m.kopRegels[i].second;
      std::string l = m.kopRegels[i].first;
      // The left text leaves room for the right one.
      const float ruimte = rechts - links - (r.empty() ? 0.0f : Breedte(2, kKaderGrootte, r, "") + 4.0f);
      while (l.size() > 1 && Breedte(font, kKaderGrootte, l, "") > ruimte) l.pop_back();
      if (!l.empty()) b.items.push_back(KaderTekst(l, links, y, 0, font));
      if (!r.empty()) b.items.push_back(KaderTekst(r, rechts, y, 2, 2));
    }
    KrgItem lijn;
    lijn.soort = KrgItem::Lijn;
    lijn.x = links;
    lijn.x2 = rechts;
    lijn.y = lijn.y2 = p->margeBoven + kKaderRegel * static_cast<float>(m.kopRegels.size()) + 1.0f;
    lijn.penBreedte = 0.3f;
    b.items.push_back(lijn);
    const float onder = p->bladHoogte - p->margeOnder;
    lijn.y = lijn.y2 = onder - kVoetHoogte + 3.0f;
    lijn.penBreedte = 0.2f;
    b.items.push_back(lijn);
    std::string voet = m.voet;
    while (voet.size() > 1 && Breedte(2, kKaderGrootte, voet, "") > rechts - links - 35.0f) voet.pop_back();
    if (!voet.empty()) b.items.push_back(KaderTekst(voet, links, onder - 1.5f, 0, 2));
    KrgItem label = KaderTekst("", rechts, onder - 1.5f, 2, 2);
    label.laag = "#blad";
    b.items.push_back(label);
    m.bladen.push_back(std::move(b));
    return;
  }
  // Heading: the report's heading text on the left, the page label on the right, a rule below.
  const float basis = p->margeBoven + 4.0f;
  if (p->koptekst[0]) {
    KrgItem t;
    t.x = t.anker = p->margeLinks;
    t.y = basis;
    t.tekst.assign(p->koptekst, strnlen(p->koptekst, sizeof p->koptekst));
    // The heading text leaves room for the page label.
    while (t.tekst.size() > 1 && Breedte(2, Font(2).grootte, t.tekst, "") > p->bladBreedte - p->margeLinks - p->margeRechts - 35.0f)
      t.tekst.pop_back();
    t.font = 2;
    t.grootte = Font(2).grootte;
    t.tekstKolom = 0;
    b.items.push_back(t);
  }
  KrgItem label;  // text filled in by Afronden, when the number of sheets is known
  label.x = label.anker = p->bladBreedte - p->margeRechts;
  label.y = basis;
  label.uitlijning = 2;
  label.font = 2;
  label.grootte = Font(2).grootte;
  label.laag = "#blad";
  b.items.push_back(label);
  KrgItem lijn;
  lijn.soort = KrgItem::Lijn;
  lijn.x = p->margeLinks;
  lijn.x2 = p->bladBreedte - p->margeRechts;
  lijn.y = lijn.y2 = p->margeBoven + 6.0f;
  lijn.penBreedte = 0.2f;
  b.items.push_back(lijn);
  m.bladen.push_back(std::move(b));
}

bool IsLeeg(const KrgItem& it) { return it.soort == KrgItem::Tekst && it.tekst.empty(); }

// Whether the items of the sheet from `van` on are lines of text and rules only (a figure keeps its
// place).
bool AlleenTekst(const std::vector<KrgItem>& items, size_t van) {
  for (size_t i = van; i < items.size(); ++i)
    if (items[i].figuur >= 0 || (items[i].soort != KrgItem::Tekst && items[i].soort != KrgItem::Lijn)) return false;
  return true;
}

// Whether the sheet holds text between its frame and `tot`.
bool TekstVoor(const std::vector<KrgItem>& items, size_t van, size_t tot) {
  for (size_t i = van; i < tot && i < items.size(); ++i)
    if (!IsLeeg(items[i])) return true;
  return false;
}

// The head and what followed it on the sheet before (which ended at print position oudeY) to the
// top of the new sheet, the last one.
void VerplaatsNaarNieuwBlad(CKrgPagina* p, float oudeY) {
  KrgPaginaModel& m = M(p);
  KrgKop& k = m.kop;
  std::vector<KrgItem>& oud = m.bladen[k.blad].items;
  const float top = BovenkantTekst(p);
  const float dy = top - k.y;
  KrgBlad& nieuw = m.bladen.back();
  const size_t begin = nieuw.items.size();
  for (size_t i = k.item; i < oud.size(); ++i) {
    KrgItem it = oud[i];
    it.y += dy;
    it.y2 += dy;
    nieuw.items.push_back(std::move(it));
  }
  if (m.laatsteRegel >= static_cast<int32_t>(k.item)) {
    m.laatsteRegel = static_cast<int32_t>(begin + (static_cast<size_t>(m.laatsteRegel) - k.item));
    m.laatsteBasis += dy;
  } else if (m.laatsteRegel < 0) {
    // A move at the first line of the sheet: the last line moved is the last printed.
    for (size_t i = nieuw.items.size(); i-- > begin;)
      if (nieuw.items[i].soort == KrgItem::Tekst && !nieuw.items[i].tekst.empty()) {
        m.laatsteRegel = static_cast<int32_t>(i);
        m.laatsteBasis = nieuw.items[i].y;
        break;
      }
  }
  oud.resize(k.item);
  for (size_t i = k.actie; i < p->acties.size(); ++i) p->acties[i].blad = p->bladNummer;
  for (size_t i = k.inhoud; i < m.inhoud.size(); ++i) m.inhoud[i].blad = nieuw.nummer;
  p->printY = oudeY + dy;
  k.blad = m.bladen.size() - 1;
  if (k.toestand == KrgKop::Klaar) {
    k.einde = k.einde - k.item + begin;
    k.yEinde += dy;
  }
  k.item = begin;
  k.y = top;
}

// The head of the sheet before moves to the top of the new one (the last sheet), when it still
// waits for its first row, has text above it and fits with `nodig` mm below it.
bool VerplaatsKop(CKrgPagina* p, size_t oudBegin, float oudeY, float nodig) {
  KrgPaginaModel& m = M(p);
  KrgKop& k = m.kop;
  if (k.toestand == KrgKop::Geen || m.bladen.size() < 2 || k.blad + 2 != m.bladen.size()) return false;
  std::vector<KrgItem>& oud = m.bladen[k.blad].items;
  if (k.item > oud.size() || k.y < BovenkantTekst(p) - 1e-3f) return false;
  const size_t eind = k.toestand == KrgKop::Klaar ? std::min(k.einde, oud.size()) : oud.size();
  // A line printed after the head is its first row: it stands.
  for (size_t i = eind; i < oud.size(); ++i)
    if (!IsLeeg(oud[i])) return false;
  // Only lines of text and rules move; a head not printed yet has none.
  if (!AlleenTekst(oud, k.item) || !TekstVoor(oud, k.item, eind)) return false;
  // The sheet's first text gains nothing on a new sheet: a head that is it stays (no loop).
  if (!TekstVoor(oud, oudBegin, k.item)) return false;
  const float top = BovenkantTekst(p), hoogte = oudeY - k.y, ruimte = Onderkant(p) - top;
  const float regel = nodig >= 0.0f ? nodig : RegelHoogte(p->font);
  // A head taller than half a sheet is no head that a sheet's foot should give away.
  if (hoogte > 0.5f * ruimte || hoogte + regel > ruimte + 1e-3f) return false;
  VerplaatsNaarNieuwBlad(p, oudeY);
  return true;
}

}  // namespace

bool NieuwBlad(CKrgPagina* p, float nodig) {
  KrgPaginaModel& m = M(p);
  const float oudeY = p->printY;
  const size_t oudBegin = m.bladBegin;  // the frame's items on the sheet before
  m.vorigBladEinde = oudeY;
  m.vorigBladBegin = oudBegin;
  m.nodigBijBlad = nodig;
  BladAanmaken(p);
  p->bladNummer = static_cast<int32_t>(m.bladen.size());
  p->printY = BovenkantTekst(p);
  m.laatsteRegel = -1;
  m.bladBegin = m.bladen.back().items.size();
  const bool verplaatst = VerplaatsKop(p, oudBegin, oudeY, nodig);
  // A head stays known to the rows that run on below it (krg_HerhaalTabelKop).
  if (!verplaatst && m.kop.toestand != KrgKop::Open && !(m.kopHerhalen && m.tabelOpen)) m.kop.toestand = KrgKop::Geen;
  BlokBegin(p);
  if (p->bladNummer > 1) {
    KrgPaginaActie a{KrgPaginaActie::NieuwBlad};
    a.aantal = p->bladNummer;
    Actie(p, a);
  }
  return verplaatst;
}

void KopBijElkaar(CKrgPagina* p) {
  KrgPaginaModel& m = M(p);
  KrgKop& b = m.blok;
  if (m.bladen.size() < 2 || b.blad + 2 != m.bladen.size()) return;
  std::vector<KrgItem>& oud = m.bladen[b.blad].items;
  std::vector<KrgItem>& nieuw = m.bladen.back().items;
  const float top = BovenkantTekst(p), ruimte = Onderkant(p) - top;
  const float voor = m.vorigBladEinde - b.y, na = p->printY - top;
  // Its start at the foot of the sheet before, the rest on this one, all text; not the first text
  // of its sheet (it gains nothing), and no more than half a sheet.
  if (b.item > oud.size() || b.y < top - 1e-3f || !AlleenTekst(oud, b.item) || !AlleenTekst(nieuw, m.bladBegin) ||
      !TekstVoor(oud, b.item, oud.size()) || !TekstVoor(oud, m.vorigBladBegin, b.item) || !(voor > 0.0f) ||
      voor + na > 0.5f * ruimte)
    return;
  const float dy = top - b.y;
  std::vector<KrgItem> mee(oud.begin() + static_cast<std::ptrdiff_t>(b.item), oud.end());
  for (KrgItem& it : mee) it.y += dy, it.y2 += dy;
  for (size_t i = m.bladBegin; i < nieuw.size(); ++i) nieuw[i].y += voor, nieuw[i].y2 += voor;
  nieuw.insert(nieuw.begin() + static_cast<std::ptrdiff_t>(m.bladBegin), mee.begin(), mee.end());
  if (m.laatsteRegel >= static_cast<int32_t>(m.bladBegin)) m.laatsteRegel += static_cast<int32_t>(mee.size());
  m.laatsteBasis += voor;
  p->printY += voor;
  oud.resize(b.item);
  for (size_t i = b.actie; i < p->acties.size(); ++i) p->acties[i].blad = p->bladNummer;
  for (size_t i = b.inhoud; i < m.inhoud.size(); ++i) m.inhoud[i].blad = m.bladen.back().nummer;
  b.blad = m.bladen.size() - 1;
  b.item = m.bladBegin;
  b.y = top;
}

void TabelDoorBlad(CKrgPagina* p, float nodig) {
  KrgPaginaModel& m = M(p);
  KrgKop& k = m.kop;
  if (!m.kopHerhalen || !m.tabelOpen || k.toestand != KrgKop::Klaar || m.bladen.size() < 2) return;
  const size_t nu = m.bladen.size() - 1;
  // Rows that run on to a sheet nothing stands on yet, below a head on a sheet before.
  if (k.blad >= nu || m.bladen[nu].items.size() != m.bladBegin || m.laatsteRegel >= 0) return;
  std::vector<KrgItem>& oud = m.bladen[k.blad].items;
  if (k.item > k.einde || k.einde > oud.size()) return;
  const float top = BovenkantTekst(p), ruimte = Onderkant(p) - top;
  const float regel = std::max({nodig, m.nodigBijBlad, RegelHoogte(p->font)});
  // A table of at most a third of a sheet goes whole to the new one, when it and what comes now fit
  // there and it is not the first text of its sheet.
  if (k.blad + 1 == nu && k.y >= top - 1e-3f && AlleenTekst(oud, k.item) && TekstVoor(oud, m.vorigBladBegin, k.item)) {
    const float hoogte = m.vorigBladEinde - k.y;
    if (hoogte <= ruimte / 3.0f && hoogte + regel <= ruimte + 1e-3f) {
      VerplaatsNaarNieuwBlad(p, m.vorigBladEinde);
      return;
    }
  }
  // Else its head again at the top, when it is no more than half a sheet and the rows fit below it.
  const float kop = k.yEinde - k.y;
  if (!(kop > 0.0f) || kop > 0.5f * ruimte || kop + regel > ruimte + 1e-3f) return;
  const float dy = top - k.y;
  KrgBlad& nieuw = m.bladen.back();
  const size_t begin = nieuw.items.size();
  for (size_t i = k.item; i < k.einde; ++i) {
    const KrgItem& bron = oud[i];
    if (bron.figuur >= 0 || (bron.soort != KrgItem::Tekst && bron.soort != KrgItem::Lijn)) continue;
    KrgItem it = bron;
    it.y += dy;
    it.y2 += dy;
    nieuw.items.push_back(std::move(it));
    if (bron.soort == KrgItem::Tekst && !bron.tekst.empty()) {
      m.laatsteRegel = static_cast<int32_t>(nieuw.items.size()) - 1;
      m.laatsteBasis = nieuw.items.back().y;
    }
  }
  p->printY = top + kop;
  k.blad = nu;
  k.item = begin;
  k.einde = nieuw.items.size();
  k.y = top;
  k.yEinde = p->printY;
  k.actie = p->acties.size();
  k.inhoud = m.inhoud.size();
}

void BlokBegin(CKrgPagina* p) {
  KrgPaginaModel& m = M(p);
  if (m.bladen.empty()) return;
  m.blok.blad = m.bladen.size() - 1;
  m.blok.item = m.bladen.back().items.size();
  m.blok.actie = p->acties.size();
  m.blok.inhoud = std::min(m.inhoudBijRegel, m.inhoud.size());
  m.blok.y = p->printY;
}

void ZorgVoorBlad(CKrgPagina* p) {
  if (p->bruikbareHoogte <= 0.0f) ZetGeometrie(p);
  if (M(p).bladen.empty()) NieuwBlad(p);
}

KrgItem TekstItem(CKrgPagina* p, const std::string& tekst, float anker, int32_t uitlijning, float y) {
  KrgItem t;
  t.font = p->font;
  t.grootte = Font(p->font).grootte;
  t.tekst = tekst;
  t.attrib = M(p).attrib;
  t.anker = anker;
  t.uitlijning = uitlijning;
  const float w = Breedte(t.font, t.grootte, tekst, t.attrib);
  t.x = uitlijning == 2 ? anker - w : uitlijning == 1 ? anker - w / 2 : anker;
  t.y = y;
  return t;
}

std::string Deel(const char* tekst, int32_t lengte) {
  std::string t = tekst ? tekst : "";
  if (lengte >= 0 && static_cast<size_t>(lengte) < t.size()) t.resize(static_cast<size_t>(lengte));
  return t;
}

void Afronden(CKrgPagina* p) {
  KrgPaginaModel& m = M(p);
  const int32_t nummering = G().inst.paginaNummering;
  const int32_t totaal = G().inst.eersteBladNummer + static_cast<int32_t>(m.bladen.size()) - 1;
  const std::string prefix(G().inst.bladPrefix, strnlen(G().inst.bladPrefix, sizeof G().inst.bladPrefix));
  for (KrgBlad& b : m.bladen)
    for (KrgItem& it : b.items) {
      if (it.laag != "#blad") continue;
      char buf[160] = {};
      // The page label's template is checked like every other: a faulty text prints no label.
      if (nummering == 1 || nummering == 2) {
        const std::string f = Tekst(nummering == 1 ? TXT_BLAD : TXT_BLAD_VAN);
        KrgArg a[3] = {{KrgArg::Str}, {KrgArg::Int}, {KrgArg::Int}};
        a[0].s = prefix.c_str();
        a[1].i = b.nummer;
        a[2].i = totaal;
        std::string uit;
        if (krg_Formatteer(uit, f.c_str(), a, 3)) std::snprintf(buf, sizeof buf, "%s", uit.c_str());
        else SoftAssert("page label template", f.c_str());
      }
      it.tekst = buf;
      it.x = it.anker - Breedte(it.font, it.grootte, it.tekst, "");  // the item's own size: frame labels are smaller
      it.tekstKolom = -2;  // right-aligned to the text line
    }
}

}  // namespace krg

using namespace krg;

void krg_PrintVrij(CKrgPagina* pagina, int32_t aantal) {
  PlatGuardVoid(krg::kFout, [&] {
  if (pagina == nullptr || aantal < 1) return;
  BlokBegin(pagina);
  KrgPaginaActie a{KrgPaginaActie::PrintVrij};
  a.aantal = aantal;
  pagina->acties.push_back(a);
  pagina->vrijeRegels += aantal;
  if (!M(pagina).bladen.empty()) {
    const float h = RegelHoogte(pagina->font) * static_cast<float>(aantal);
    pagina->printY = std::min(pagina->printY + h, Onderkant(pagina));
  }
  });
}

extern "C" {

int32_t krg_thDCsize(void) { return PlatGuard(krg::kFout, 0, [&]() -> int32_t { return static_cast<int32_t>(sizeof(KRG_thDC)); }); }

void krg_SetFlag(int32_t vlag) { PlatGuardVoid(krg::kFout, [&] { G().vlag = vlag; }); }
int32_t krg_GetFlag(void) { return PlatGuard(krg::kFout, 0, [&]() -> int32_t { return G().vlag; }); }

void krg_Init_Instellingen(KRG_INSTELLINGEN* s) {
  PlatGuardVoid(krg::kFout, [&] {
  if (s) *s = G().inst;
  });
}
int32_t krg_SetInstellingen(const KRG_INSTELLINGEN* s) {
  return PlatGuard(krg::kFout, 0, [&]() -> int32_t {
  if (!s) return 0;
  for (float m : s->marges)
    if (!(m >= 0.0f && m <= 60.0f)) return 0;
  if (s->eersteBladNummer < 0 || s->paginaNummering < 0 || s->paginaNummering > 2) return 0;
  KRG_INSTELLINGEN n = *s;
  n.bladPrefix[sizeof n.bladPrefix - 1] = '\0';
  G().inst = n;
  return 1;
  });
}

int32_t krg_GetGebruikVanBladPrefixUitXmlOfProject(void) { return PlatGuard(krg::kFout, 0, [&]() -> int32_t { return G().inst.bladPrefixBron; }); }
void krg_SetGebruikVanBladPrefixUitXmlOfProject(int32_t bron) { PlatGuardVoid(krg::kFout, [&] { G().inst.bladPrefixBron = bron; }); }
int32_t krg_GetPaginaNummeringInstelling(void) { return PlatGuard(krg::kFout, 0, [&]() -> int32_t { return G().inst.paginaNummering; }); }
void krg_SetPaginaNummeringInstelling(int32_t n) { PlatGuardVoid(krg::kFout, [&] { G().inst.paginaNummering = n; }); }

int32_t krg_GetBladPrefix(const char* tekst, char* buffer, int32_t bewaar) {
  return PlatGuard(krg::kFout, 0, [&]() -> int32_t {
  char p[20] = {};
  if (tekst) std::snprintf(p, sizeof p, "%s", tekst);  // at most 19 characters and the end
  if (buffer) std::memcpy(buffer, p, sizeof p);
  if (bewaar) std::memcpy(G().inst.bladPrefix, p, sizeof p);
  return static_cast<int32_t>(std::strlen(p));
  });
}

int32_t krg_InitthDC(CKrgPagina* dc, const char* t1, const char* t2, int32_t, int32_t, int32_t soort, int32_t,
                     int32_t) {
  return PlatGuard(krg::kFout, 0, [&]() -> int32_t {
  if (!dc) return 0;
  if (t1) std::snprintf(dc->tekst1, sizeof dc->tekst1, "%s", t1);
  if (t2) std::snprintf(dc->tekst2, sizeof dc->tekst2, "%s", t2);
  dc->soort = soort;
  ZetGeometrie(dc);
  return 1;
  });
}

int32_t krg_Init(CKrgPagina* dc, HWND venster, KRG_HDC hdc, int32_t) {
  return PlatGuard(krg::kFout, 0, [&]() -> int32_t {
  if (!dc) return 0;
  dc->schermVenster = venster;
  dc->hDC = hdc;
  dc->scherm = 1;
  dc->hUitvoer = 0;
  dc->papier = 0;
  return 1;
  });
}

int32_t krg_Init_Page(CKrgPagina* dc) {
  return PlatGuard(krg::kFout, 0, [&]() -> int32_t {
  if (!dc) return 0;
  ZetGeometrie(dc);
  if (dc->scherm) {
    // A screen drawing has no margins: the whole control is the drawing area.
    dc->margeLinks = dc->margeRechts = dc->margeBoven = dc->margeOnder = 0.0f;
    dc->bruikbareBreedte = dc->bladBreedte = 160.0f;
    dc->bruikbareHoogte = dc->bladHoogte = 120.0f;
  }
  return 1;
  });
}

int32_t krg_StartRapport(CKrgPagina* p, const char* koptekst) {
  return PlatGuard(krg::kFout, 0, [&]() -> int32_t {
  if (!p) return 0;
  p->Wis();
  p->soort = 2;
  p->hUitvoer = 1;
  p->papier = 1;
  p->scherm = 0;
  p->font = 2;
  ZetGeometrie(p);
  std::snprintf(p->koptekst, sizeof p->koptekst, "%s", koptekst ? koptekst : "");
  return 1;
  });
}

int32_t krg_SetRapportKader(CKrgPagina* p, const char* const* links, const char* const* rechts, int32_t regels,
                            const char* voet) {
  return PlatGuard(krg::kFout, 0, [&]() -> int32_t {
  if (!p) return 0;
  try {
    KrgPaginaModel& m = M(p);
    m.kopRegels.clear();
    for (int32_t i = 0; i < std::clamp(regels, 0, 12); ++i)
      m.kopRegels.emplace_back(links && links[i] ? links[i] : "", rechts && rechts[i] ? rechts[i] : "");
    m.voet = voet ? voet : "";
    m.kader = !m.kopRegels.empty() || !m.voet.empty();
    // A sheet already begun and still empty takes the frame as well.
    if (!m.bladen.empty() && m.laatsteRegel < 0 && m.figuur < 0 &&
        std::none_of(m.bladen.back().items.begin(), m.bladen.back().items.end(),
                     [](const KrgItem& it) { return it.soort == KrgItem::Tekst && it.laag != "#blad" && it.tekst.empty(); }) &&
        m.bladen.back().items.size() <= 4 + 2 * m.kopRegels.size() + 3) {
      m.bladen.pop_back();
      m.kop.toestand = KrgKop::Geen;
      NieuwBlad(p);
    }
    return 1;
  } catch (...) {
    return Uitzondering(p);
  }
  });
}

int32_t krg_SetPdfInfo(CKrgPagina* p, const char* titel, const char* auteur, const char* onderwerp) {
  return PlatGuard(krg::kFout, 0, [&]() -> int32_t {
  if (!p) return 0;
  try {
    KrgPaginaModel& m = M(p);
    m.pdfTitel = titel ? titel : "";
    m.pdfAuteur = auteur ? auteur : "";
    m.pdfOnderwerp = onderwerp ? onderwerp : "";
    return 1;
  } catch (...) {
    return Uitzondering(p);
  }
  });
}

void krg_Sel_font(CKrgPagina* p, int32_t font) {
  PlatGuardVoid(krg::kFout, [&] {
  if (!p) return;
  const auto kopFont = [](int32_t f) { return f == 3 || f == 4; };
  const int32_t vorig = p->font;
  p->font = font >= 0 && font <= 7 ? font : 2;
  // A heading font begins a block: a head its rule ends starts at its title; the table before ends.
  if (kopFont(p->font) && !kopFont(vorig)) {
    BlokBegin(p);
    M(p).tabelOpen = false;
  }
  KrgPaginaActie a{KrgPaginaActie::Font};
  a.aantal = p->font;
  Actie(p, a);
  });
}

void krg_SetAttrib(CKrgPagina* p, const char* masker) {
  PlatGuardVoid(krg::kFout, [&] {
  if (!p) return;
  KrgPaginaModel& m = M(p);
  if (masker && masker[0] == '|') {
    // A column layout: "|12|30r|45" sets tab stops (characters from the margin, r: right-aligned).
    m.kolommen.clear();
    const char* c = masker;
    while (*c == '|') {
      ++c;
      int32_t v = 0;
      bool cijfer = false;
      while (*c >= '0' && *c <= '9' && v < 1000) v = v * 10 + (*c++ - '0'), cijfer = true;
      const bool r = *c == 'r' || *c == 'R';
      if (r) ++c;
      if (cijfer) m.kolommen.emplace_back(v, r);
      while (*c && *c != '|' && *c != '#') ++c;
    }
    // After '#' the attributes of the columns, one mask per column separated by tabs.
    m.attrib = *c == '#' ? std::string(c + 1) : std::string();
  } else {
    m.attrib = masker ? masker : "";
    if (m.attrib.empty()) m.kolommen.clear();
  }
  KrgPaginaActie a{KrgPaginaActie::Attrib};
  Actie(p, a);
  });
}

void krg_PrintLine(CKrgPagina* p, const char* tekst, int32_t lengte) {
  PlatGuardVoid(krg::kFout, [&] {
  if (!p) return;
  const std::string t = Deel(tekst, lengte);
  Regel(p, t, 0.0f, 0, 0);
  });
}

void krg_PrintSkipLine(CKrgPagina* p, int32_t aantal) {
  PlatGuardVoid(krg::kFout, [&] {
  if (!p || aantal < 1) return;
  ZorgVoorBlad(p);
  BlokBegin(p);
  const float h = RegelHoogte(p->font) * static_cast<float>(aantal);
  // Empty lines that reach the bottom end the sheet; they are not carried to the next one.
  if (p->printY + h > Onderkant(p)) {
    NieuwBlad(p);
  } else {
    // Empty texts mark the skipped lines for the text writer.
    const float r = RegelHoogte(p->font);
    for (int32_t i = 0; i < aantal; ++i) {
      KrgItem leeg;
      leeg.y = p->printY + r * (static_cast<float>(i) + 0.78f);
      leeg.font = p->font;
      leeg.tekstKolom = 0;
      M(p).bladen.back().items.push_back(leeg);
    }
    p->printY += h;
  }
  KrgPaginaActie a{KrgPaginaActie::SkipLine};
  a.aantal = aantal;
  Actie(p, a);
  });
}

void krg_PrintUnderLine(CKrgPagina* p) {
  PlatGuardVoid(krg::kFout, [&] {
  if (!p) return;
  ZorgVoorBlad(p);
  KrgPaginaModel& m = M(p);
  if (m.kopHerhalen && !(m.kop.toestand == KrgKop::Open && m.kop.gemarkeerd)) KopBijElkaar(p);
  KrgItem l;
  l.soort = KrgItem::Lijn;
  l.x = p->margeLinks;
  l.x2 = p->bladBreedte - p->margeRechts;
  // Below the descenders of the line printed last.
  const float y = m.laatsteRegel >= 0 ? m.laatsteBasis + 0.4f * Font(p->font).grootte * 25.4f / 72.0f : p->printY;
  l.y = l.y2 = y;
  l.penBreedte = 0.2f;
  m.bladen.back().items.push_back(l);
  p->printY = std::max(p->printY, y + 0.8f);
  // The rule ends the head that began with its block, unless the report marks the head itself.
  if (!(m.kop.toestand == KrgKop::Open && m.kop.gemarkeerd) && m.blok.blad + 1 == m.bladen.size()) {
    m.kop = m.blok;
    m.kop.toestand = KrgKop::Klaar;
    m.kop.gemarkeerd = false;
    m.kop.einde = m.bladen.back().items.size();
    m.kop.yEinde = p->printY;
    m.tabelOpen = true;
  }
  Actie(p, KrgPaginaActie{KrgPaginaActie::Onderstreep});
  BlokBegin(p);
  });
}

void krg_PrintAt(CKrgPagina* p, float kolom, const char* tekst, int32_t lengte) {
  PlatGuardVoid(krg::kFout, [&] {
  if (!p) return;
  const std::string t = Deel(tekst, lengte);
  Regel(p, t, kolom, 0, static_cast<int32_t>(std::lround(kolom / TekenKarakterMm())));
  });
}

void krg_PrintRightAt(CKrgPagina* p, float rechts, const char* tekst, int32_t lengte) {
  PlatGuardVoid(krg::kFout, [&] {
  if (!p) return;
  const std::string t = Deel(tekst, lengte);
  KrgPaginaModel& m = M(p);
  if (m.bladen.empty() || m.laatsteRegel < 0) {
    Regel(p, t, rechts, 2, -2);
    return;
  }
  // On the line printed last.
  KrgItem it = TekstItem(p, t, p->margeLinks + rechts, 2, m.laatsteBasis);
  it.tekstKolom = rechts >= p->bruikbareBreedte - 0.01f ? -2 : static_cast<int32_t>(std::lround(rechts / TekenKarakterMm())) - static_cast<int32_t>(t.size());
  m.bladen.back().items.push_back(it);
  KrgPaginaActie a{KrgPaginaActie::Regel};
  a.tekst = t;
  a.x = rechts;
  a.aantal = -1;  // on the previous line
  Actie(p, a);
  });
}

void krg_PrintRight(CKrgPagina* p, const char* tekst, int32_t lengte) {
  PlatGuardVoid(krg::kFout, [&] {
  if (!p) return;
  ZorgVoorBlad(p);
  krg_PrintRightAt(p, p->bruikbareBreedte, tekst, lengte);
  });
}

float krg_RuimteOver(CKrgPagina* p) {
  return PlatGuard(krg::kFout, 0.0f, [&]() -> float {
  if (!p) return 0.0f;
  ZorgVoorBlad(p);
  return std::max(0.0f, Onderkant(p) - p->printY);
  });
}

float krg_RegelHoogte(int32_t font) {
  return PlatGuard(krg::kFout, 0.0f, [&]() -> float { return RegelHoogte(font); });
}

int32_t krg_PrintVrij(CKrgPagina* p, const int32_t* keep, int32_t modus, float extra, KrgKopRoutine kop,
                      void* kopArgument, int32_t eersteKeer) {
  return PlatGuard(krg::kFout, 0, [&]() -> int32_t {
  if (!p) return 0;
  ZorgVoorBlad(p);
  KrgPaginaModel& m = M(p);
  BlokBegin(p);
  // Mode 1 passes a record of one entry: its second entry is not read.
  const int32_t regels = keep ? std::max(0, keep[0]) : 0;
  const int32_t kopRegels = keep && modus >= 2 ? std::clamp(keep[1], 0, regels) : 0;
  float nodig = static_cast<float>(regels - kopRegels) * RegelHoogte(2) +
                static_cast<float>(kopRegels) * RegelHoogte(3) + std::max(0.0f, extra);
  if (modus == 3) nodig += RegelHoogte(2);  // mode 3: the block closes the report, with room for its rule
  if (m.vastRegels > 0) nodig = std::max(nodig, static_cast<float>(m.vastRegels) * RegelHoogte(2));
  // A block taller than a sheet starts at the top of one and runs on; an empty sheet is never left.
  const bool nieuw = p->printY + nodig > Onderkant(p) + 1e-3f && p->printY > BovenkantTekst(p) + 1e-3f;
  // A table head that goes along to the new sheet is the head the routine would print again.
  const bool kopMee = nieuw && NieuwBlad(p);
  if (nieuw) m.nodigBijBlad = nodig;
  KrgPaginaActie a{KrgPaginaActie::PrintVrij};
  a.aantal = regels;
  a.waarde = extra;
  a.kolom = nieuw ? 1 : 0;
  Actie(p, a);
  if (kop && ((nieuw && !kopMee) || eersteKeer == 1) && !m.inKop) {
    m.inKop = true;
    Actie(p, KrgPaginaActie{KrgPaginaActie::KopRoutine});
    kop(p, kopArgument);
    m.inKop = false;
  }
  return nieuw ? 1 : 0;
  });
}

void krg_NumberOfRegularLinesToKeepTogether(CKrgPagina* p, int32_t aantal) {
  PlatGuardVoid(krg::kFout, [&] {
  if (!p) return;
  const int32_t k[2] = {std::max(0, aantal), 0};
  // The lines of one line kept together are no block of their own: a head they stand in keeps its
  // start (krg_HerhaalTabelKop).
  ZorgVoorBlad(p);
  KrgPaginaModel& m = M(p);
  const KrgKop blok = m.blok;
  krg_PrintVrij(p, k, 1, 0.0f, nullptr, nullptr, 0);
  if (m.kopHerhalen) m.blok = blok;
  });
}

void krg_SkipToNextPage(CKrgPagina* p, float fractie) {
  PlatGuardVoid(krg::kFout, [&] {
  if (!p) return;
  ZorgVoorBlad(p);
  // A page break ends the table above it.
  M(p).tabelOpen = false;
  // A new sheet unless the current one has used no more than the fraction of its height.
  const float gebruikt = (p->printY - BovenkantTekst(p)) / std::max(1.0f, Onderkant(p) - BovenkantTekst(p));
  if (gebruikt > std::max(0.0f, fractie) || fractie <= 0.0f) {
    if (p->printY > BovenkantTekst(p) + 1e-3f) NieuwBlad(p);
  }
  });
}

void krg_TabelKopBegin(CKrgPagina* p) {
  PlatGuardVoid(krg::kFout, [&] {
  if (!p) return;
  ZorgVoorBlad(p);
  BlokBegin(p);
  KrgPaginaModel& m = M(p);
  m.kop = m.blok;
  m.kop.toestand = KrgKop::Open;
  m.kop.gemarkeerd = true;
  m.tabelOpen = false;
  });
}

void krg_TabelKopEinde(CKrgPagina* p) {
  PlatGuardVoid(krg::kFout, [&] {
  if (!p) return;
  KrgPaginaModel& m = M(p);
  // A marked head that ran on onto a new sheet without moving stands at that sheet's top.
  if (m.kop.toestand != KrgKop::Open || m.bladen.empty() || m.kop.blad + 1 != m.bladen.size()) {
    m.kop.toestand = KrgKop::Geen;
    return;
  }
  m.kop.toestand = KrgKop::Klaar;
  m.kop.einde = m.bladen.back().items.size();
  m.kop.yEinde = p->printY;
  m.tabelOpen = true;
  });
}

int32_t krg_HerhaalTabelKop(CKrgPagina* p, int32_t aan) {
  return PlatGuard(krg::kFout, 0, [&]() -> int32_t {
  if (!p) return 0;
  KrgPaginaModel& m = M(p);
  const int32_t oud = m.kopHerhalen ? 1 : 0;
  m.kopHerhalen = aan != 0;
  return oud;
  });
}

void krg_GeenTabelKop(CKrgPagina* p) {
  PlatGuardVoid(krg::kFout, [&] {
  if (!p) return;
  M(p).kop.toestand = KrgKop::Geen;
  M(p).tabelOpen = false;
  });
}

void krg_SetTabelGeg1(CKrgPagina* p, const char* tekst, int32_t sleutel) {
  PlatGuardVoid(krg::kFout, [&] {
  if (!p) return;
  ZorgVoorBlad(p);
  M(p).tabelOpen = false;  // a contents entry begins a part
  KrgInhoud i;
  i.tekst = tekst ? tekst : "";
  i.sleutel = sleutel;
  i.blad = M(p).bladen.back().nummer;
  M(p).inhoud.push_back(i);
  KrgPaginaActie a{KrgPaginaActie::TabelGeg};
  a.tekst = i.tekst;
  a.aantal = sleutel;
  Actie(p, a);
  });
}

CKrgPagina* krg_SchermTekening(HWND venster) {
  return PlatGuard(krg::kFout, nullptr, [&]() -> CKrgPagina* {
  auto i = SchermTekeningen().find(venster);
  return venster && i != SchermTekeningen().end() ? i->second.get() : nullptr;
  });
}

void krg_ResetVoorTests(void) {
  PlatGuardVoid(krg::kFout, [&] {
  G() = Globaal{};
  SchermTekeningen().clear();
  krg_DestroyDefaultFonts();
  ResetFiguren();
  ResetTabellen();
  });
}

}  // extern "C"
