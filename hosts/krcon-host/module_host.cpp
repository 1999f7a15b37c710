#include "module_host.h"

#include <cstdio>

#include "CQnApplicationInfo.h"
#include "KrConApp.h"
#include "plat_krlib.h"
#include "plat_win32.h"

namespace {

int gVerouderd = 0;
int Verouderd(int vlag) {
    gVerouderd += vlag;
    return 1;
}

template <class F>
F Functie(HMODULE m, const char* naam) {
    F f = reinterpret_cast<F>(GetProcAddress(m, naam));
    if (!f) std::fprintf(stderr, "krcon-host: export %s missing\n", naam);
    return f;
}

}  // namespace

int ModuleHost_StartEnEinde(const std::vector<std::string>&) {
    HMODULE m = LoadLibraryA("krcon");
    if (!m) {
        std::fprintf(stderr, "krcon-host: krcon not loaded\n");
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
        FreeLibrary(m);
        return 1;
    }
    // The host's application information.
    static CQnApplicationInfo info;
    info.m_strAppTitle = "krcon-host";
    HWND venster = win32::CreateHeadlessWindow("KrConHost", "krcon-host");
    HINSTANCE tekst = KRLIB_GetTxtLib();
    int fouten = 0;
    if (init(venster, tekst, nullptr, 1) != 1) {
        std::fprintf(stderr, "krcon-host: KrConInit refused the settings registration\n");
        ++fouten;
    }
    initApp(tekst, &info, nullptr);
    thema(tekst, 0);
    callback(Verouderd);
    verouderd(1);
    std::printf("krcon started: design code %d, results outdated %d\n", static_cast<int>(norm()), gVerouderd);
    if (einde(venster) != 1) ++fouten;
    DestroyWindow(venster);
    FreeLibrary(m);
    std::printf("krcon ended\n");
    return fouten == 0 ? 0 : 1;
}
