// The host's start through the application shell: its command line to the general services
// library, its application information (product family 5, Dutch) to the shell and to every
// library that takes it, and the language library loaded by the shell.
#include "shell_start.h"

#include <string>
#include <vector>

#include "CQnApplicationInfo.h"
#include "CQnWinApp.h"
#include "plat_krlib_shell.h"

namespace {

CQnApplicationInfo& HostInfo() {
    static CQnApplicationInfo info;
    return info;
}

CQnWinApp& HostApp() {
    static CQnWinApp app(true);  // no theme commands: the host has no menus
    return app;
}

// Hands the object to a library's set-up export when the library has it. The export is called
// through a pointer of its own type (some answer the object they held, some nothing).
template <typename R>
void HandTo(const char* library, const char* exportName) {
    HMODULE m = LoadLibraryA(library);
    if (!m) return;
    using SetAppInfo = R (*)(CQnApplicationInfo*);
    if (auto set = reinterpret_cast<SetAppInfo>(GetProcAddress(m, exportName))) set(&HostInfo());
}

}  // namespace

bool Shell_StartHost(int argc, char** argv) {
    krlib::SetCommandLine(std::vector<std::string>(argv, argv + argc));
    KRLIB_SetCurrentFamilie(5);
    CQnApplicationInfo& info = HostInfo();
    info.m_nProductFamily = 5;
    info.m_nLanguage = info.m_nLanguage2 = QN_TAAL_NL;
    QnSetAppInfo(&info);
    CQnWinApp& app = HostApp();
    app.InitInstance();
    if (!app.LoadLanguageLibrary(info.GetLanguage(), 1.0f, app.m_language.nameTemplate, "", "")) return false;
    HandTo<void>("krmbx", "KRMBX_SetAppInfo");
    HandTo<CQnApplicationInfo*>("krstl", "KRVRB_SetAppInfo");
    HandTo<CQnApplicationInfo*>("krcon", "KRCONDLL_SetAppInfo");
    return true;
}
