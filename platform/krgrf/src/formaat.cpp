// Typed formatting of the language library's printf templates: every conversion is checked against
// the type of the argument it takes; a template that does not fit its arguments is refused.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>

#include "krg_intern.h"

namespace {
int32_t geweigerd = 0;
}

bool krg_Formatteer(std::string& uit, const char* formaat, const KrgArg* args, int32_t n) {
  uit.clear();
  if (!formaat) return true;
  int32_t volgende = 0;
  const char* p = formaat;
  while (*p) {
    if (*p != '%') {
      uit += *p++;
      continue;
    }
    const char* begin = p++;
    if (*p == '%') {
      uit += '%';
      ++p;
      continue;
    }
    std::string conv = "%";
    while (*p && std::strchr("-+ #0'", *p)) conv += *p++;
    int sterren[2] = {0, 0};
    int nSter = 0;
    auto getal = [&](int slot) {
      if (*p == '*') {
        if (volgende >= n || args[volgende].soort != KrgArg::Int) return false;
        const long long v = args[volgende++].i;
        if (v < -4096 || v > 4096) return false;  // a width no line can hold
        (void)slot;
        sterren[nSter] = static_cast<int>(v);
        conv += '*';
        ++nSter;
        ++p;
        return true;
      }
      int cijfers = 0;
      while (*p >= '0' && *p <= '9') {
        conv += *p++;
        if (++cijfers > 4) return false;
      }
      return true;
    };
    bool goed = getal(0);
    if (goed && *p == '.') {
      conv += *p++;
      goed = getal(1);
    }
    int lang = 0;  // 0 none, 1 h/hh, 2 l, 3 ll/j/z/t, 4 L
    while (goed && *p && std::strchr("hlLqjzt", *p)) {
      lang = *p == 'h' ? 1 : *p == 'l' ? (lang == 2 ? 3 : 2) : *p == 'L' ? 4 : 3;
      ++p;
    }
    const char c = *p;
    if (!goed || !c || volgende >= n) goto mis;
    {
      const KrgArg& a = args[volgende++];
      char buf[4200];
      const auto druk = [&](auto waarde, const std::string& s) {
        if (nSter == 2)
          std::snprintf(buf, sizeof buf, s.c_str(), sterren[0], sterren[1], waarde);
        else if (nSter == 1)
          std::snprintf(buf, sizeof buf, s.c_str(), sterren[0], waarde);
        else
          std::snprintf(buf, sizeof buf, s.c_str(), waarde);
      };
      if (std::strchr("di", c)) {
        if (a.soort != KrgArg::Int) goto mis;
        druk(a.i, conv + "ll" + c);
      } else if (std::strchr("uxXo", c)) {
        if (a.soort != KrgArg::Int) goto mis;
        // An unsigned conversion of a 32-bit argument shows its 32-bit pattern.
        const unsigned long long v = lang >= 3 ? static_cast<unsigned long long>(a.i)
                                               : static_cast<unsigned long long>(static_cast<uint32_t>(a.i));
        druk(v, conv + "ll" + c);
      } else if (c == 'c') {
        if (a.soort != KrgArg::Int) goto mis;
        druk(static_cast<int>(static_cast<unsigned char>(a.i)), conv + c);
      } else if (std::strchr("fFeEgGaA", c)) {
        if (a.soort != KrgArg::Dbl || lang == 4) goto mis;
        druk(a.d, conv + c);
        // A value that rounds to zero prints without its sign: no "-0.000".
        if (std::signbit(a.d) && !std::strpbrk(buf, "123456789") && std::isfinite(a.d)) druk(0.0, conv + c);
      } else if (c == 's') {
        if (a.soort != KrgArg::Str || lang != 0) goto mis;
        druk(a.s ? a.s : "", conv + c);
      } else if (c == 'p') {
        if (a.soort != KrgArg::Ptr && a.soort != KrgArg::Str) goto mis;
        druk(static_cast<const void*>(a.s), conv + c);
      } else {
        goto mis;  // %n and unknown conversions are never formatted
      }
      uit += buf;
      ++p;
      continue;
    }
  mis:
    (void)begin;
    uit.clear();
    return false;
  }
  return true;
}

namespace krg {

void SoftAssert(const char* wat, const char* formaat) {
  ++geweigerd;
  std::string m = std::string("krgrf: ") + wat + ": \"" + (formaat ? formaat : "") + "\"\n";
  OutputDebugStringA(m.c_str());
}

int32_t Uitzondering(CKrgPagina* p) noexcept {
  // The library's one failure path, as the guard of its exports takes it; without memory the page stops.
  const bool geheugen = platguard::Beeindig();
  if (geheugen && p) p->gestopt = 1;
  kFout(geheugen);
  return 0;
}

}  // namespace krg

extern "C" {

int32_t krg_AantalGeweigerdeFormaten(void) { return PlatGuard(krg::kFout, 0, [&]() -> int32_t { return geweigerd; }); }

int32_t krg_PrintfArgs(CKrgPagina* pagina, int32_t omloop, const char* formaat, const KrgArg* args, int32_t n) {
  try {
    if (!pagina) return 0;
    std::string regel;
    if (!krg_Formatteer(regel, formaat, args, n)) {
      krg::SoftAssert("template does not match its arguments", formaat);
      KrgPaginaActie a{KrgPaginaActie::Geweigerd};
      a.tekst = formaat ? formaat : "";
      krg::Actie(pagina, a);
      return 0;
    }
    // Lines of a template end at its line feeds.
    size_t begin = 0;
    while (true) {
      const size_t eind = regel.find('\n', begin);
      std::string deel = regel.substr(begin, eind == std::string::npos ? std::string::npos : eind - begin);
      if (!deel.empty() && deel.back() == '\r') deel.pop_back();
      if (eind == std::string::npos && deel.empty() && begin > 0) break;
      // A line wider than the sheet wraps at its words onto lines at its indent, kept together on
      // one sheet (krg::Regel), with or without the wrapping form.
      (void)omloop;
      krg::Regel(pagina, deel, 0.0f, 0, 0);
      if (eind == std::string::npos) break;
      begin = eind + 1;
      if (begin >= regel.size()) break;
    }
    return 1;
  } catch (...) {
    return krg::Uitzondering(pagina);
  }
}

int32_t krg_PrintfAutoWrapKolom(CKrgPagina* pagina, const char* tekst, int32_t optie, const char* breekTekens,
                                int32_t kolomStart, int32_t kolomEinde) {
  return PlatGuard(krg::kFout, 0, [&]() -> int32_t {
  (void)optie;
  try {
    if (!pagina || !tekst) return 0;
    const std::string breek = breekTekens ? breekTekens : " ";
    const size_t start = static_cast<size_t>(std::clamp(kolomStart, 0, 200));
    const size_t eind = static_cast<size_t>(std::clamp(kolomEinde, static_cast<int32_t>(start) + 1, 400));
    std::string rest = tekst;
    bool eerste = true;
    while (!rest.empty()) {
      const size_t ruimte = eerste ? eind : eind - start;
      size_t pas = rest.size();
      if (pas > ruimte) {
        // The last break character within the room ends the line (a blank is dropped, a path
        // separator stays at the end); without one the line is cut at the room.
        pas = ruimte;
        for (size_t i = ruimte; i > 0; --i)
          if (breek.find(rest[i - 1]) != std::string::npos) {
            pas = i;
            break;
          }
      }
      std::string regel = rest.substr(0, pas);
      while (!regel.empty() && regel.back() == ' ') regel.pop_back();
      krg::Regel(pagina, (eerste ? std::string() : std::string(start, ' ')) + regel, 0.0f, 0, 0);
      rest = rest.substr(pas);
      while (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
      eerste = false;
    }
    return 1;
  } catch (...) {
    return krg::Uitzondering(pagina);
  }
  });
}

}  // extern "C"
