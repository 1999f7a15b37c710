// The masonry message list as text: the failure box of a calculation that printed no report and
// the "LET OP:" block after the results of a report.
#include <cstdio>
#include <cstring>
#include <string>

#include "Metselwerk.h"
#include "MetselwerkTeksten.h"
#include "TekstDelen.h"
#include "krmbx.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"

namespace {

constexpr int kMaxTeksten = 200;
constexpr size_t kBuffer = 8192;
// The paper page of the graphics library (the page kind a report is printed on).
constexpr int kPapier = 2;

struct Teksten {
    const char* t[kMaxTeksten] = {};
    int n = 0;
    void* handle = nullptr;
    Teksten(HMODULE m, int groep) { n = GetResTeksten(m, groep, t, kMaxTeksten, &handle); }
    ~Teksten() {
        if (handle) FreeResTeksten(handle);
    }
    // Item code: the group's items are numbered "code;text" lines, so the item is looked up by number.
    static const char* Item(HMODULE m, int groep, int code) { return GetResTekst(m, groep, code); }
};

}  // namespace

int MeldingenFoutmelding(HWND eigenaar, HMODULE tekst, CKrgPagina* pagina, const char* titel, int groep, int aantal,
                         const STR_MET_MELDING* lijst) {
    if (aantal <= 0 || !lijst || !pagina || pagina->soort != kPapier) return 1;
    if (aantal > 20) aantal = 20;
    Teksten teksten(tekst, groep);
    char regel[kBuffer];
    std::snprintf(regel, sizeof regel, metselwerk::Tekst(metselwerk::T_ONDERDEEL), titel ? titel : "");
    std::string buf = regel;
    for (int i = 0; i < aantal; ++i) {
        if (lijst[i].code <= 0) continue;
        const std::string r = std::string(Teksten::Item(tekst, groep, lijst[i].code)) + "\n";
        if (buf.size() + r.size() >= kBuffer) continue;
        buf += r;
    }
    QnMessageBoxRegular(eigenaar, buf.c_str(), metselwerk::Tekst(metselwerk::T_FOUTMELDING), MB_OK);
    return 0;
}

int MeldingenLetOp(HMODULE tekst, CKrgPagina* pagina, int groep, int aantal, const STR_MET_MELDING* lijst) {
    if (aantal < 1 || !lijst) return 1;
    if (aantal > 20) aantal = 20;
    Teksten teksten(tekst, groep);
    HMODULE lib = KRLIB_GetTxtLib();
    // The heading stays with its messages, each with all its lines (a long one takes two or more).
    int32_t regels = 2;
    for (int i = 0; i < aantal; ++i) {
        if (lijst[i].code <= 0) continue;
        const char* t = Teksten::Item(tekst, groep, lijst[i].code);
        char kopie[1024];
        std::snprintf(kopie, sizeof kopie, "%s", t);
        char* delen[10] = {};
        regels += std::strlen(t) <= 79 ? 1 : Str_WrapLines(kopie, " ,", 80, 74, delen, 10);
    }
    const int32_t vrij[2] = {regels, 0};
    krg_PrintVrij(pagina, vrij, 2, 0.0f, nullptr, nullptr, 0);
    krg_PrintSkipLine(pagina, 1);
    krg_Printf(pagina, "%s", metselwerk::Tekst(metselwerk::T_LET_OP));
    for (int i = 0; i < aantal; ++i) {
        if (lijst[i].code <= 0) continue;
        const int ernst = lijst[i].severity;
        krg_SetAttrib(pagina, ernst >= 1 && ernst <= 5 ? GetResTekst(lib, 17000, 1) : ernst > 5 ? GetResTekst(lib, 17000, 2) : "");
        const char* t = Teksten::Item(tekst, groep, lijst[i].code);
        if (std::strlen(t) <= 79) {
            krg_Printf(pagina, "%s", t);
        } else {
            char kopie[1024];
            std::snprintf(kopie, sizeof kopie, "%s", t);
            char* regels[10] = {};
            const int n = Str_WrapLines(kopie, " ,", 80, 74, regels, 10);
            const int32_t samen[2] = {n, 0};
            krg_PrintVrij(pagina, samen, 2, 0.0f, nullptr, nullptr, 0);
            for (int k = 0; k < n; ++k) krg_Printf(pagina, k == 0 ? "%s" : "      %s", regels[k] ? regels[k] : "");
        }
        krg_SetAttrib(pagina, "");
    }
    return 0;
}
