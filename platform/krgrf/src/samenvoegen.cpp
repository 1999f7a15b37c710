// One report made of reports laid out on pages of their own: the sheets of a part's page move
// behind those of the whole, as if the part had been printed there after a new sheet.
#include <algorithm>
#include <iterator>
#include <new>
#include <utility>

#include "krg_intern.h"

using namespace krg;

namespace {

// Room for n more elements. The room doubles, so that a report made of many parts copies each
// element a bounded number of times; where the double cannot be had, just what is asked.
template <class V>
void Ruimte(V& v, size_t n) {
  const size_t nodig = v.size() + n;
  if (nodig <= v.capacity()) return;
  try {
    v.reserve(std::max(nodig, 2 * v.capacity()));
  } catch (const std::bad_alloc&) {
    v.reserve(nodig);
  }
}

}  // namespace

extern "C" int32_t krg_VoegRapportToe(CKrgPagina* doel, CKrgPagina* deel) {
  return PlatGuard(krg::kFout, 0, [&]() -> int32_t {
    if (!doel || !deel || doel == deel) return 0;
    KrgPaginaModel& d = M(doel);
    KrgPaginaModel& s = M(deel);
    if (s.bladen.empty()) return 1;
    try {
      // Room first: without memory both pages stay as they were.
      Ruimte(d.bladen, s.bladen.size());
      Ruimte(d.figuren, s.figuren.size());
      Ruimte(d.inhoud, s.inhoud.size());
      Ruimte(doel->acties, deel->acties.size() + 1);
    } catch (...) {
      return Uitzondering(doel);
    }
    const int32_t bladen = static_cast<int32_t>(d.bladen.size());
    const int32_t figuren = static_cast<int32_t>(d.figuren.size());
    // The part's first sheet is a new sheet of the whole, in the record as well.
    if (bladen > 0) {
      KrgPaginaActie a{KrgPaginaActie::NieuwBlad};
      a.aantal = bladen + 1;
      a.font = doel->font;
      a.attrib = d.attrib;
      a.blad = bladen + 1;
      doel->acties.push_back(std::move(a));
    }
    for (KrgPaginaActie& a : deel->acties) {
      a.blad += bladen;
      if (a.soort == KrgPaginaActie::NieuwBlad) a.aantal += bladen;
      doel->acties.push_back(std::move(a));
    }
    for (KrgBlad& b : s.bladen) {
      b.nummer += bladen;
      for (KrgItem& it : b.items)
        if (it.figuur >= 0) it.figuur += figuren;
      d.bladen.push_back(std::move(b));
    }
    for (KrgFiguur& f : s.figuren) {
      f.blad += bladen;
      d.figuren.push_back(f);
    }
    for (KrgInhoud& i : s.inhoud) {
      i.blad += bladen;
      d.inhoud.push_back(std::move(i));
    }
    for (KrgVrijeTekst& v : s.vastgehouden) v.blad += static_cast<size_t>(bladen);
    if (s.figuur >= 0) s.figuur += figuren;
    // The whole goes on in the part's layout state; the document's own heading and information stay.
    s.bladen = std::move(d.bladen);
    s.figuren = std::move(d.figuren);
    s.inhoud = std::move(d.inhoud);
    s.pdfTitel = std::move(d.pdfTitel);
    s.pdfAuteur = std::move(d.pdfAuteur);
    s.pdfOnderwerp = std::move(d.pdfOnderwerp);
    d = std::move(s);
    const KRG_thDC eigen = *doel;
    static_cast<KRG_thDC&>(*doel) = static_cast<const KRG_thDC&>(*deel);
    doel->hDC = eigen.hDC;
    doel->hUitvoer = eigen.hUitvoer;
    doel->soort = eigen.soort;
    doel->hArchief = eigen.hArchief;
    doel->scherm = eigen.scherm;
    doel->venster = eigen.venster;
    std::copy(std::begin(eigen.koptekst), std::end(eigen.koptekst), doel->koptekst);
    std::copy(std::begin(eigen.tekst1), std::end(eigen.tekst1), doel->tekst1);
    std::copy(std::begin(eigen.tekst2), std::end(eigen.tekst2), doel->tekst2);
    doel->bladNummer = bladen + deel->bladNummer;
    doel->afgebroken = eigen.afgebroken | deel->afgebroken;
    doel->gestopt = eigen.gestopt | deel->gestopt;
    doel->penX = deel->penX;
    doel->penY = deel->penY;
    doel->tekstKleur = deel->tekstKleur;
    doel->vrijeRegels += deel->vrijeRegels;
    try {
      deel->Wis();
    } catch (...) {
      // the part's page keeps an emptied model
    }
    return 1;
  });
}
