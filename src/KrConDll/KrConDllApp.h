// The library's one application object, made when the library loads and destroyed when it
// unloads, and the chain of the in-house libraries' init and exit hooks it runs then.
#pragma once

#include "CQnWinApp.h"
#include "KrConApp.h"
#include "plat_win32.h"

class RUzConDllApp : public CQnWinApp {
public:
    // Clears the dialog slots, then signs the in-house libraries on (KrConDll_Init_of_Exit(1)).
    RUzConDllApp();
    // Signs them off (KrConDll_Init_of_Exit(0)).
    ~RUzConDllApp() override;
    BOOL InitInstance() override;
    // Marks the application as ending, clears the application information and the drawing
    // settings, then the framework's exit.
    int ExitInstance() override;

    // Free text, picture, concrete container, masonry, timber and spare slots (KrConDialoogSlot).
    void* m_pDialoog[AANTAL_DIALOOG_SLOTS] = {};
};

// The object made at load; null before the load and after the unload.
RUzConDllApp* KrCon_DllApp();

// The chain for the caller "KRCONDLL".
void KrConDll_Init_of_Exit(int vlag);
// The library version check for the program "Quarnel Tessel" 6.74 (silent in an automatic test
// run) on the library's own record; -1 when it did not run.
int KrCon_CheckDllEnLib(HWND venster);

// The load and unload steps of the library (the loader's hooks call them; tests too): the
// application object and the load-time objects.
void KrConDll_Laden();
void KrConDll_Ontladen();
