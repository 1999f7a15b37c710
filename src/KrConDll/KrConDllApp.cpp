/*
 * Makes the one application object when the library loads and destroys it when it unloads, driven
 * by the loader's hooks. The object's constructor and destructor sign the in-house libraries on
 * and off; the load-time objects are made after the first and freed before the second.
 */
#include "KrConDllApp.h"

#include <cstdlib>

#include "KrAppLibCheck.h"
#include "KrConLaadObjecten.h"
#include "KrKdoLib.h"
#include "KRSTL.h"
#include "QnFile.h"
#include "QnLibServices.h"
#include "RekModel.h"
#include "StaalWillekeurigeStaaf.h"
#include "UnitTestMain.h"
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

void KrConDll_Init_of_Exit(int vlag) { KRAPP_Init_of_Exit("KRCONDLL", vlag, KrCon_CheckDllEnLibRecord()); }

int KrCon_CheckDllEnLib(HWND venster) {
    return KRAPP_Check_DLL_en_LIB(venster, "Quarnel Tessel", 6, 74, 0, KrCon_AppInfoIsTestRun() ? 1 : 0,
                                  KrCon_CheckDllEnLibRecord());
}

void KrConDll_Laden() {
    // A repeated call does nothing, so the hook and a test can both make it.
    if (gApp) return;
    // While the constructor runs the sign-on chain, KrCon_DllApp() still answers null; from the
    // next line on it answers the object.
    gApp = new RUzConDllApp();
    KrCon_MaakLaadObjecten();
    gApp->InitInstance();
}

void KrConDll_Ontladen() {
    if (!gApp) return;
    gApp->ExitInstance();
    KrCon_VrijLaadObjecten();
    // Signs the libraries off. The pointer is cleared only afterwards, so KrCon_DllApp() still
    // answers the object during that chain.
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
