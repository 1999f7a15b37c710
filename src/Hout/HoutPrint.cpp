#include "HoutPrint.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "CQnApplicationInfo.h"
#include "plat_krgrf.h"

void Hout_Printf(CKrgPagina* pagina, bool vet, const char* formaat, ...) {
    char buf[1024];
    va_list a;
    va_start(a, formaat);
    std::vsnprintf(buf, sizeof buf, formaat, a);
    va_end(a);
    std::string tekst, masker;
    bool bijzonder = vet;
    for (const char* c = buf; *c; ++c) {
        if ((*c == '~' || *c == '`' || *c == '^') && c[1]) {
            masker += *c == '~' ? 'H' : *c == '`' ? 'F' : 'S';
            tekst += *++c;
            bijzonder = true;
        } else {
            masker += vet ? 'C' : ' ';
            tekst += *c;
        }
    }
    PrintMetAttribuut(pagina, tekst.c_str(), bijzonder ? masker.c_str() : "");
}

void Hout_PrintRegel(CKrgPagina* pagina, const char* tekst, const char* attribuut) {
    const std::string in = tekst ? tekst : "", masker = attribuut ? attribuut : "";
    // A column layout ("|..." tab stops) is passed on as it stands.
    if (in.find('~') == std::string::npos || (!masker.empty() && masker[0] == '|')) {
        PrintMetAttribuut(pagina, in.c_str(), masker.c_str());
        return;
    }
    // Line by line: the page lays the mask along each line of a text from its first sign.
    size_t begin = 0;
    while (true) {
        const size_t eind = in.find('\n', begin);
        const std::string regel = in.substr(begin, eind == std::string::npos ? std::string::npos : eind - begin);
        std::string uit, attrib;
        for (size_t i = 0; i < regel.size(); ++i) {
            const bool symbool = regel[i] == '~' && i + 1 < regel.size();
            if (symbool) ++i;
            const size_t k = uit.size();
            uit += regel[i];
            attrib += symbool ? 'H' : k < masker.size() ? masker[k] : ' ';
        }
        PrintMetAttribuut(pagina, uit.c_str(), attrib.c_str());
        if (eind == std::string::npos) break;
        begin = eind + 1;
    }
}

bool Hout_Reserveer(CKrgPagina* pagina, int regels) {
    const int32_t keep[2] = {regels, 0};
    return krg_PrintVrij(pagina, keep, 2, 0.0f, nullptr, nullptr, 0) != 0;
}
