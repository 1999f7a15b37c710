#include "MbxGuard.h"
#include "krmbx.h"

namespace {

// The library's application object: the kit's application class and workspace, no data.
class RUzMbxApp : public CBCGPWinApp {
public:
    RUzMbxApp() : CBCGPWinApp(1) {}
    ~RUzMbxApp() override = default;
    BOOL InitInstance() override {
        CBCGPWinApp::InitInstance();
        return TRUE;
    }
    int ExitInstance() override {
        g_bBCGPAppExiting = true;
        CBCGPWinApp::ExitInstance();
        return 1;
    }
};

RUzMbxApp& App() {
    static RUzMbxApp app;
    return app;
}

CQnApplicationInfo* g_appInfo = nullptr;

// The library's own version function: mode 0 major + minor / 100, mode 1 with the build added
// in its place (build / 10000 below 100, build / 1000000 from 100 on), any other mode 0.
float MbxVersion(int major, int minor, int build, int mode) {
    float v = static_cast<float>(major) + static_cast<float>(minor) / 100.0f;
    if (mode == 0) return v;
    if (mode == 1) return v + static_cast<float>(build) / (build < 100 ? 10000.0f : 1000000.0f);
    return 0.0f;
}

BOOL MbxDllMain(HINSTANCE module, DWORD reason) {
    if (reason == DLL_PROCESS_DETACH) return TRUE;  // the class library's handling is not called
    return AfxDllEntry(module, reason, &App());
}

__attribute__((constructor)) void OnLoad() {
    MbxDllMain(win32::ModuleOfAddress(reinterpret_cast<const void*>(&OnLoad)), DLL_PROCESS_ATTACH);
}

}  // namespace

BOOL DllMain(HINSTANCE module, DWORD reason, LPVOID) {
    return KrGuardMet(MbxGeenGeheugen, BOOL{}, [&]() -> BOOL { return MbxDllMain(module, reason); });
}

void KRMBX_SetBcgStyle(HMODULE module, BCGP_VISUAL_THEME theme) {
    KrGuardVoidMet(MbxGeenGeheugen, [&] {
        if (module) AfxSetResourceHandle(module);
        App().SetVisualTheme(theme);
    });
}

void KRMBX_SetAppInfo(CQnApplicationInfo* info) {
    KrGuardVoidMet(MbxGeenGeheugen, [&] { g_appInfo = info; });
}
CQnApplicationInfo* KrMbx_GetAppInfo() { return g_appInfo; }

float KrMbx_RelInfo() {
    return KrGuardMet(MbxGeenGeheugen, float{}, [&]() -> float { return MbxVersion(1, 23, 0, 0); });
}
int KrMbx_MSVS_CheckVersie() {
    return KrGuardMet(MbxGeenGeheugen, int{}, [&]() -> int { return 17; });
}
void Init_of_Exit_KRMBX(LPCSTR, int) {}
