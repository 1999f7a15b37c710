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

bool Hout_Reserveer(CKrgPagina* pagina, int regels) {
    const int32_t keep[2] = {regels, 0};
    return krg_PrintVrij(pagina, keep, 2, 0.0f, nullptr, nullptr, 0) != 0;
}
