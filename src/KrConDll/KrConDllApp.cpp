#include "KrConDllApp.h"

#include <cstdlib>

#include "KrKdoLib.h"
#include "KRSTL.h"
#include "QnFile.h"
#include "QnLibServices.h"
#include "RekModel.h"
#include "StaalWillekeurigeStaaf.h"
#include "kr_guard.h"
#include "kren6.h"
#include "krutl.h"
#include "plat_krprf.h"

namespace {
RUzConDllApp* gApp = nullptr;
}  // namespace

RUzConDllApp::RUzConDllApp() {
    for (void*& s : m_pDialoog) s = nullptr;
    KrConDll_Init_of_Exit(1);
}

RUzConDllApp::~RUzConDllApp() { KrConDll_Init_of_Exit(0); }

BOOL RUzConDllApp::InitInstance() { return CQnWinApp::InitInstance(); }

int RUzConDllApp::ExitInstance() {
    m_bExiting = 1;
    StaalWillekeurigeStaaf_Afsluiten();
    KrCon_WisAppInfo();
    return CQnWinApp::ExitInstance();
}

RUzConDllApp* KrCon_DllApp() { return gApp; }

int KRAPP_Init_of_Exit(const char* aanroeper, int vlag, void*) {
    const int v = vlag ? 1 : 0;
    // The chain in its fixed order; the hooks of the outside libraries that have no stand-in
    // (input viewer, general services, graphics, loads, concrete, cover classes, timber) and of
    // the weight library, which this library does not link, are left out.
    Init_of_Exit_KRREK(aanroeper, vlag);
    Init_of_Exit_KRKDOLIB(aanroeper, vlag);
    Init_of_Exit_KRIO(aanroeper, v);
    Init_of_Exit_KRPRF(aanroeper, vlag);
    Init_of_Exit_KRUTL(aanroeper, vlag);
    Init_of_Exit_QNMFC(aanroeper, vlag);
    Init_of_Exit_KRIO(aanroeper, v);
    Init_of_Exit_KRMET(aanroeper, vlag);
    Init_of_Exit_KRSTL(aanroeper, vlag);
    return 1;
}

void KrConDll_Init_of_Exit(int vlag) { KRAPP_Init_of_Exit("KRCONDLL", vlag, nullptr); }

int KrCon_CheckDllEnLib(HWND) {
    // The version check compares the libraries with the package's ini file of releases; that
    // table belongs to the self-test framework, which is not built yet: the check does not run.
    return -1;
}

void KrConDll_Laden() {
    if (gApp) return;
    gApp = new RUzConDllApp();
    gApp->InitInstance();
}

void KrConDll_Ontladen() {
    if (!gApp) return;
    gApp->ExitInstance();
    delete gApp;
    gApp = nullptr;
}

namespace {
bool gProcesEinde = false;
__attribute__((constructor)) void BijLaden() {
    KrGuardVoid([] {
        KrConDll_Laden();
        std::atexit([] { gProcesEinde = true; });
    });
}
// At the end of the process the objects of the other libraries that the exit reaches are gone
// already: the unload steps run only when the library is unloaded before that.
__attribute__((destructor)) void BijOntladen() {
    if (gProcesEinde) return;
    KrGuardVoid([] { KrConDll_Ontladen(); });
}
}  // namespace
