/*
 * Looks up numbered texts in the language library and fills in printf-style arguments, for a
 * message box or for standard output. The library text itself is the format, so the arguments of a
 * call must match its placeholders in number and type.
 */
#include "StlBrandTeksten.h"

#include <cstdarg>
#include <cstdio>

#include "plat_krlib.h"

namespace {

constexpr const char* kGroep = "KRSTL_BRANDISO";

std::string Formatteer(IsoTekst nr, va_list args) {
    const std::string format = KRSTL_IsoTekst(nr);
    char tekst[1024];
    // Longer results are cut at 1023 characters plus the terminator.
    std::vsnprintf(tekst, sizeof tekst, format.c_str(), args);
    return tekst;
}

}  // namespace

std::string KRSTL_IsoTekst(IsoTekst nr) {
    const char* t = KRLIB_GetResTekst(KRLIB_GetTxtLib(), kGroep, nr);
    return t ? t : "";
}

void KRSTL_IsoMelding(int nr, ...) {
    va_list args;
    va_start(args, nr);
    const std::string tekst = Formatteer(static_cast<IsoTekst>(nr), args);
    va_end(args);
    QnMessageBoxRegular(nullptr, tekst.c_str(), KRSTL_IsoTekst(ISO_TEKST_FOUT).c_str(), MB_OK | MB_ICONEXCLAMATION);
}

void KRSTL_IsoUitvoer(int nr, ...) {
    va_list args;
    va_start(args, nr);
    const std::string tekst = Formatteer(static_cast<IsoTekst>(nr), args);
    va_end(args);
    std::printf("%s\n", tekst.c_str());
    std::fflush(stdout);
}
