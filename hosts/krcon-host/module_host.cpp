/*
 * Takes the krcon library through one start and one end in a single process and turns the outcome
 * into an exit code. ModuleHost_StartEnEinde loads it, fetches its exports by name through
 * Functie, calls them in a fixed order on a headless window and prints each message with
 * ModuleHost_Zeg. The library reports back through Verouderd, which adds to a file-wide total that
 * the start message shows.
 */
#include "module_host.h"

#include <cstdio>

#include "CQnApplicationInfo.h"
#include "KrConApp.h"
#include "plat_krlib.h"
#include "invoer.h"
#include "plat_win32.h"
#include "plat_win32_tekens.h"

namespace {

int gVerouderd = 0;
// Handed to the library as its callback; the flags are summed, so two calls with 1 give 2 in the
// start message.
int Verouderd(int vlag) {
    gVerouderd += vlag;
    return 1;
}

// A missing export gives a line on stderr and a null pointer instead of a stop, so the caller can
// look up every name first and one run reports all that are absent.
template <class F>
F Functie(HMODULE m, const char* naam) {
    F f = reinterpret_cast<F>(GetProcAddress(m, naam));
    if (!f) std::fprintf(stderr, "%s\n", win32::Cp1252ToUtf8(Invoer_Tekst(62978, naam)).c_str());  // strings/host_opdrachtregel.tsv
    return f;
}

}  // namespace

void ModuleHost_Zeg(FILE* f, const std::string& cp1252) {
    std::fprintf(f, "%s\n", win32::Cp1252TekensToUtf8(cp1252).c_str());
}

int ModuleHost_StartEnEinde(const std::vector<std::string>&) {
    // Texts of the start job (host_versies.tsv).
    enum { TXT_GESTART = 62796, TXT_BEEINDIGD, TXT_IN_ORDE, TXT_NIET_GELADEN, TXT_INIT_GEWEIGERD, TXT_EXPORT_ONTBREEKT,
           // The numbers run on from 62796, so TXT_EINDE_FOUT is 62802; the order here must follow
           // the text table.
           TXT_EINDE_FOUT };
    HMODULE m = LoadLibraryA("krcon");
    if (!m) {
        ModuleHost_Zeg(stderr, Invoer_Tekst(TXT_NIET_GELADEN));
        return 1;
    }
    auto init = Functie<int32_t (*)(HWND, HINSTANCE, void*, int32_t)>(m, "KrConInit");
    auto initApp = Functie<int32_t (*)(HINSTANCE, CQnApplicationInfo*, void*)>(m, "KrCon_InitApp");
    auto thema = Functie<void (*)(HINSTANCE, int32_t)>(m, "KRCONDLL_SetBcgStyle");
    auto callback = Functie<intptr_t (*)(KrConVerouderdCallback)>(m, "KRCONDLL_SetPointerUitvoerResultatenVerouderd");
    auto verouderd = Functie<int32_t (*)(int32_t)>(m, "KRCONDLL_SetUitvoerResultatenVerouderd");
    auto norm = Functie<int16_t (*)()>(m, "IniFileNorm");
    auto einde = Functie<int32_t (*)(HWND)>(m, "KrConEnd");
    if (!init || !initApp || !thema || !callback || !verouderd || !norm || !einde) {
        ModuleHost_Zeg(stderr, Invoer_Tekst(TXT_EXPORT_ONTBREEKT));
        FreeLibrary(m);
        return 1;
    }
    // The host's application information.
    static CQnApplicationInfo info;
    info.m_strAppTitle = "krcon-host";
    HWND venster = win32::CreateHeadlessWindow("KrConHost", "krcon-host");
    HINSTANCE tekst = KRLIB_GetTxtLib();
    int fouten = 0;
    // A refusal is counted but does not return, so the end call and the clean-up below still run.
    if (init(venster, tekst, nullptr, 1) != 1) {
        ModuleHost_Zeg(stderr, Invoer_Tekst(TXT_INIT_GEWEIGERD));
        ++fouten;
    }
    initApp(tekst, &info, nullptr);
    thema(tekst, 0);
    // Registered before the flag is set, so that a call it causes is in the total printed next.
    callback(Verouderd);
    verouderd(1);
    ModuleHost_Zeg(stdout, Invoer_Tekst(TXT_GESTART, static_cast<int>(norm()), static_cast<int>(gVerouderd)));
    if (einde(venster) != 1) {
        ModuleHost_Zeg(stderr, Invoer_Tekst(TXT_EINDE_FOUT));
        ++fouten;
    }
    DestroyWindow(venster);
    // The function pointers above are dead from here on; the end call and the window's destruction
    // have to come first.
    FreeLibrary(m);
    ModuleHost_Zeg(stdout, Invoer_Tekst(TXT_BEEINDIGD));
    // Started and ended without an error: the job's verdict, as every job ends with one.
    if (fouten == 0) ModuleHost_Zeg(stdout, Invoer_Tekst(TXT_IN_ORDE));
    return fouten == 0 ? 0 : 1;
}
