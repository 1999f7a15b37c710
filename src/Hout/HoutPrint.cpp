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

std::string Hout_FormaatZonderLeegBegin(const char* formaat, const char* eerste) {
    std::string f = formaat ? formaat : "";
    // One blank only: two or more after it are an indent and stay.
    if (eerste && !*eerste && f.rfind("%s ", 0) == 0 && (f.size() < 4 || f[3] != ' ')) f.erase(2, 1);
    return f;
}

std::string Hout_ZonderMinNul(std::string cel) {
    const size_t min = cel.find('-');
    if (min == std::string::npos) return cel;
    size_t i = min + 1;
    bool cijfer = false;
    for (; i < cel.size(); ++i) {
        const char c = cel[i];
        if (c == '0') cijfer = true;
        else if (c != '.' && c != ',') break;
    }
    // Only zeros after the sign up to the end of the number: a zero.
    // A padded cell keeps its width.
    if (cijfer && (i == cel.size() || !(cel[i] >= '1' && cel[i] <= '9'))) {
        if (min > 0 && cel[min - 1] == ' ')
            cel[min] = ' ';
        else
            cel.erase(min, 1);
    }
    return cel;
}

bool Hout_Reserveer(CKrgPagina* pagina, int regels) {
    const int32_t keep[2] = {regels, 0};
    return krg_PrintVrij(pagina, keep, 2, 0.0f, nullptr, nullptr, 0) != 0;
}
