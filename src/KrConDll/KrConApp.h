// The calculation-module library's start-up and exit, the setters the host calls, the version
// exports and the typed interface through which the library reaches the host's objects.
#pragma once

#include <cstdint>

#include "kr_export.h"
#include "plat_win32.h"

class CQnApplicationInfo;
class CWnd;

// A part object of the host, handed to a module's create export: the host window in which the
// module window is placed, the slot for the module's window object and the host's message line.
class KrConHostPart {
public:
    virtual ~KrConHostPart() = default;
    virtual CWnd* HostVenster() = 0;
    virtual void ZetModuleObject(void* object) = 0;
    // The message line of the host window, or null when it has none.
    virtual HWND MeldingRegel() = 0;
};

// Whether an application information object is set and says an automatic test run.
bool KrCon_AppInfoIsTestRun();
CQnApplicationInfo* KrCon_AppInfo();
// Clears the application information and the drawing settings (the application object's exit).
void KrCon_WisAppInfo();
const char* KrCon_AppNaam();
void* KrCon_TekenInstellingen();

// The one application object's dialog slots: free text, picture, concrete container, then the
// masonry, timber and spare slots.
enum KrConDialoogSlot { SLOT_TEKST = 0, SLOT_PLAATJE = 1, SLOT_BETON = 2, AANTAL_DIALOOG_SLOTS = 12 };
void*& KrCon_DialoogSlot(int slot);

extern "C" {
KR_CAPI int32_t KrConInit(HWND venster, HINSTANCE tekstBibliotheek, void* gereserveerd, int32_t instelling);
KR_CAPI int32_t KrConInit_KdoLib(HWND venster, void* gereserveerd, int32_t instelling);
KR_CAPI int32_t KrConEnd(HWND venster);
KR_CAPI int16_t KRCONDLL_GetNorm();
KR_CAPI int16_t IniFileNorm();
KR_CAPI int32_t CopyUserDataFilesFromProgramFiles();
KR_CAPI int32_t KrCon_InitApp(HINSTANCE tekstBibliotheek, CQnApplicationInfo* info, void* tekenInstellingen);
KR_CAPI CQnApplicationInfo* KRCONDLL_SetAppInfo(CQnApplicationInfo* info);
KR_CAPI void KRCONDLL_SetBcgStyle(HINSTANCE tekstBibliotheek, int32_t thema);
typedef int (*KrConVerouderdCallback)(int);
KR_CAPI intptr_t KRCONDLL_SetPointerUitvoerResultatenVerouderd(KrConVerouderdCallback callback);
KR_CAPI int32_t KRCONDLL_SetUitvoerResultatenVerouderd(int32_t vlag);
KR_CAPI int32_t KrCon_PreTranslateMessage(void* bericht);
}

// [NORM] InitNorm: mode 0 reads (4 stays 4, anything else 2), mode 1 writes the last loads code
// and answers it; any other mode 0.
int16_t InitNormSetting(int mode);

// The fixed answers to the in-house libraries inside the library.
int32_t KrCon_FindHelpId(const char* onderwerp);
const char* LegeTekst();
HWND KrCon_WaarschuwingVenster();
void KrCon_StandaardKeuze(int32_t* keuze, int32_t* resultaat);
void KrCon_GeenStaafNummers(int32_t* a, int32_t* b);
void* KrCon_ExtraInstellingen();
void KrCon_WaardeOngewijzigd(int32_t* record, float invoer, float* waarde);
bool AltijdWaar();
bool AltijdOnwaar();
int AltijdMinEen();
double AltijdEenDouble();
double Rek_MemberLength(int a);

// The visual theme the host set (0 until set).
int32_t KrCon_VisueelThema();

// Tests: the settings registration replaced (null: the library's own), and the state reset.
using KrConSetIniFile = bool (*)(int pakket, const char* titel, const char* xml, const char* groep,
                                 const char* a, const char* b, const char* ini, const char* sectie,
                                 const char* mutex, int vlag, HINSTANCE tekst);
void KrConApp_SetIniFileVoorTests(KrConSetIniFile f);
void KrConApp_ResetVoorTests();
