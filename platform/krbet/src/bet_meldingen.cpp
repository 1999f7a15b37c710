// The message list of the concrete library and the texts of its messages (text collections
// KRBET_MELDINGEN_<kind> of the language library, items "code;text").
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <map>
#include <string>

#include "krbet_intern.h"
#include "plat_krgrf.h"

using namespace krbet;

namespace krbet {

HMODULE TaalModule() {
    static std::map<int, HMODULE> modules;
    const int taal = KRLIB_GetTaal();
    auto it = modules.find(taal);
    if (it != modules.end()) return it->second;
    namespace fs = std::filesystem;
    const char* map = taal == 4 ? "de" : taal == 5 ? "en" : taal == 2 ? "fr" : "nl";
    const fs::path root = fs::path(krlib::ResourceRoot()) / "taal";
    std::error_code ec;
    const fs::path folder = fs::is_directory(root / map, ec) ? root / map : root / "nl";
    HMODULE m = win32::CreateResourceModule("krbet-taal", folder.string());
    modules[taal] = m;
    return m;
}

const char* Tekst(const char* groep, int nr) {
    const char* t = KRLIB_GetResTekst(TaalModule(), groep, nr);
    return t ? t : "";
}

// Formats a text whose conversions are all of a double (f, e, g) and at most three; another
// text is copied as it stands, so that no conversion can read what was not passed.
std::string FormatWaarden(const char* fmt, double a, double b, double c) {
    if (!fmt) return {};
    int n = 0;
    bool ok = true;
    for (const char* p = fmt; *p; ++p) {
        if (*p != '%') continue;
        if (p[1] == '%') {
            ++p;
            continue;
        }
        ++p;
        while (*p && std::strchr("+- #0123456789.l", *p)) ++p;
        if (!*p || !std::strchr("feEgG", *p)) {
            ok = false;
            break;
        }
        ++n;
    }
    if (!ok || n > 3) return fmt;
    char buf[512];
    std::snprintf(buf, sizeof buf, fmt, a, b, c);
    return buf;
}

}  // namespace krbet

namespace {

constexpr const char* kTag = "KRBET_MELDING";

std::string Groep(int32_t soort) { return "KRBET_MELDINGEN_" + std::to_string(soort); }

}  // namespace

extern "C" {

void KRBET_FreeMeldingen(KRBET_MELDINGEN* l) {
    PlatGuardVoid(krbet::kFout, [&] {
    if (!l) return;
    KRBET_MELDING* m = l->Melding;
    if (m) {
        win32::ReleaseAddressSlot(m);
        KRLIB_Free(kTag, &m, sizeof(KRBET_MELDING), __FILE__, __LINE__);
    }
    std::memset(l, 0, sizeof *l);
    });
}

int32_t KRBET_AddMeldingA(KRBET_MELDINGEN* l, KRBET_MELDINGID id, int32_t klasse, int32_t regel, int32_t r1,
                          double w1, double w2, double w3, int32_t r2, double waarde, const char* tekst) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    if (!l || l->nAantal < 0) return 0;
    KRBET_MELDING* oud = l->Melding;
    // A list whose entries are gone (a copied record) starts again.
    if (!oud) l->nAantal = 0, l->nRuimte = 0;
    if (l->nAantal >= l->nRuimte) {
        const int32_t ruimte = l->nRuimte + 16;
        auto* nieuw = static_cast<KRBET_MELDING*>(
            KRLIB_calloc(kTag, static_cast<size_t>(ruimte), sizeof(KRBET_MELDING), __FILE__, __LINE__));
        if (!nieuw) return 0;
        if (oud) {
            std::memcpy(nieuw, oud, sizeof(KRBET_MELDING) * static_cast<size_t>(l->nAantal));
            win32::ReleaseAddressSlot(oud);
            KRLIB_Free(kTag, &oud, sizeof(KRBET_MELDING), __FILE__, __LINE__);
        }
        l->Melding = nieuw;
        l->nRuimte = ruimte;
    }
    KRBET_MELDING& m = l->Melding.get()[l->nAantal++];
    std::memset(&m, 0, sizeof m);
    m.Id = id;
    m.iKlasse = klasse;
    m.iRegel = regel;
    m.iReserve1 = r1, m.iReserve2 = r2;
    m.Waarde[0] = w1, m.Waarde[1] = w2, m.Waarde[2] = w3;
    m.dWaarde = waarde;
    if (tekst) std::strncpy(m.szTekst, tekst, sizeof m.szTekst - 1);
    return 1;
    });
}

int32_t KRBET_AddMeldingC(KRBET_MELDINGEN* l, KRBET_MELDINGID id, int32_t klasse, int32_t regel, const char* tekst,
                          double w1, double w2, double w3) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    return KRBET_AddMeldingA(l, id, klasse, regel, 0, w1, w2, w3, 0, KRBET_GEEN_WAARDE, tekst);
    });
}

int32_t KRBET_GetAantalMeldingen(const KRBET_MELDINGEN* l, int32_t* n1, int32_t* n2, int32_t* n3) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    int32_t a = 0, b = 0, c = 0;
    const KRBET_MELDING* m = l ? l->Melding.get() : nullptr;
    for (int32_t i = 0; m && i < l->nAantal; ++i) {
        const int32_t k = m[i].iKlasse;
        (k >= KRBET_KLASSE_FOUT ? c : k >= 2 ? b : a)++;
    }
    Zet(n1, a), Zet(n2, b), Zet(n3, c);
    return c;
    });
}

int32_t KRBET_GetMeldingPrio(KRBET_MELDINGID id) {
    return PlatGuard(krbet::kFout, KRBET_KLASSE_FOUT, [&]() -> int32_t {
    if (id.eSoort == KRBET_MELDING_SOORT_ANTWOORD && (id.iCode == 1003 || id.iCode == 1006)) return KRBET_KLASSE_FOUT;
    return 1;
    });
}

int32_t KRBET_GetMeldingTekst(KRBET_MELDINGID id, char* buf, int32_t size) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    KopieerTekst("", buf, size);  // empty also when the text cannot be had
    const char* t = KRLIB_GetResTekst(TaalModule(), Groep(id.eSoort).c_str(), id.iCode);
    if (!t) return 0;
    return KopieerTekst(t, buf, size) ? 1 : 0;
    });
}

int32_t KRBET_FormatMelding(const KRBET_MELDING* m, char* buf, int32_t size) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    if (!m) return 0;
    char fmt[400];
    std::string s = m->szTekst;
    if (KRBET_GetMeldingTekst(m->Id, fmt, sizeof fmt)) {
        std::string t = FormatWaarden(fmt, m->Waarde[0], m->Waarde[1], m->Waarde[2]);
        // A text that names the caller's text in its place takes it there, not before it.
        if (const size_t p = t.find("$LOC"); p != std::string::npos) {
            t.replace(p, 4, s);
            s.clear();
        }
        if (!s.empty()) s += ": ";
        s += t;
    } else {
        // A message without a text of its own shows its identifier.
        s += FormatWaarden(Tekst("KRBET_MELDINGEN_0", 1), m->Id.eSoort, m->Id.iCode, 0.0);
    }
    return KopieerTekst(s.c_str(), buf, size) ? 1 : 0;
    });
}

void KRBET_PrintMeldingen(CKrgPagina* p, int32_t, int32_t, const KRBET_MELDINGEN* l) {
    PlatGuardVoid(krbet::kFout, [&] {
    if (!p || !l || l->nAantal <= 0 || !l->Melding) return;
    krg_PrintSkipLine(p, 1);
    krg_SetAttrib(p, "B");
    const char* kop = Tekst("KRBET_MELDINGEN_0", 0);
    krg_PrintLine(p, kop, static_cast<int32_t>(std::strlen(kop)));
    krg_SetAttrib(p, "");
    const KRBET_MELDING* m = l->Melding;
    for (int32_t i = 0; i < l->nAantal; ++i) {
        char regel[600];
        if (!KRBET_FormatMelding(&m[i], regel, sizeof regel)) continue;
        // A check's message carries its number after its mark: the "melding" column of a report's
        // tables names it by that number.
        std::string s = FormatWaarden(Tekst("KRBET_MELDINGEN_0", m[i].iKlasse >= KRBET_KLASSE_FOUT ? 3 : 2), 0, 0, 0);
        if (m[i].Id.eSoort == KRBET_MELDING_SOORT_TOETS) s += FormatWaarden(Tekst("KRBET_MELDINGEN_0", 4), m[i].Id.iCode, 0, 0);
        s += regel;
        krg_PrintLine(p, s.c_str(), static_cast<int32_t>(s.size()));
    }
    });
}

}  // extern "C"
