/*
 * Keeps the arguments of the latest KRLIB_CheckInitRegV6FirstTime call as one text, which
 * LastCheckInitRegV6FirstTime hands back.
 */
#include "krlib_state.h"
#include "plat_krlib_registratie.h"

namespace {
std::string& Laatste() {
    static std::string laatste;
    return laatste;
}
}  // namespace

extern "C" void KRLIB_CheckInitRegV6FirstTime(const char* vorigeGroep, const char* huidigeGroep, const char* extensie,
                                              const char* programma, const char* omschrijving) {
    PlatGuardVoid(krlib::kFout, [&] {
    std::string tekst;
    const char* teksten[] = {vorigeGroep, huidigeGroep, extensie, programma, omschrijving};
    // A null counts as empty, so its place stays visible: "a", null, "c", "d", "e" becomes
    // "a||c|d|e".
    for (int i = 0; i < 5; ++i) {
        if (i) tekst += '|';
        tekst += teksten[i] ? teksten[i] : "";
    }
    Laatste() = tekst;
    });
}

namespace krlib {
const std::string& LastCheckInitRegV6FirstTime() { return Laatste(); }
}  // namespace krlib
