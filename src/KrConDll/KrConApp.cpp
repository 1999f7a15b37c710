/*
 * Brings the library up and down for its host and keeps what the host hands over in one state
 * record. KrConInit registers the settings file, reads the stored load code, loads the code
 * libraries and opens the profile database; KrConInit_KdoLib then prepares the host window.
 * KrConEnd stores the last code before it closes all this again. The setters write to the state
 * record and, where an application object exists, some pass the value on to it as well.
 */
#include "KrConApp.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "DecimaalTeken.h"
#include "EditClass.h"
#include "CQnApplicationInfo.h"
#include "KrConAntwoorden.h"
#include "KrConDllApp.h"
#include "KrConNormDlls.h"
#include "KrConRekModel.h"
#include "KrConTabellen.h"
#include "KrConTeksten.h"
#include "QnFile.h"
#include "QnFolders.h"
#include "kr_guard.h"
#include "plat_krbet_hulp.h"
#include "plat_krlib.h"
#include "plat_krlib_alginst.h"
#include "plat_krprf.h"
#include "krmbx.h"
#include "RekModel.h"

namespace {

constexpr const char* kXmlBestand = "krcon.xml";
constexpr const char* kGroep = "Tessel V6\\Settings";
constexpr const char* kPakket = "Tessel V6";

// The frame-program block of KrConInit_KdoLib: seven words, handed to the settings layer and set
// as the host window's property "APPDATA".
struct FrameProgrammaBlok {
    HWND venster;
    HINSTANCE tekst;
    intptr_t nul1, nul2, nul3;
    const char* blad;
    intptr_t vier;
};

// What the host handed over, with spare dialog slots that serve while there is no application
// object.
struct AppState {
    CQnApplicationInfo* appInfo = nullptr;
    void* tekenInstellingen = nullptr;
    KrConVerouderdCallback verouderd = nullptr;
    std::string appNaam;
    int32_t thema = 0;
    void* slots[AANTAL_DIALOOG_SLOTS] = {};
    // Kept in the state and not on the stack, because the window property set in KrConInit_KdoLib
    // holds its address after that function returns.
    FrameProgrammaBlok blok{};
    KrConSetIniFile setIniFile = nullptr;
};

// Kept for the life of the process: the unload steps still read it.
AppState& App() {
    static AppState* s = new AppState;
    return *s;
}

// Registers the program's settings files with the settings layer of the general services
// library: the program's XML file in the user folder of the package, under the settings group.
// The general services have no SetIniFile of their own yet: this local form takes its arguments.
bool EigenSetIniFile(int pakket, const char*, const char* xml, const char* groep, const char* pakketMap,
                     const char*, const char*, const char*, const char*, int, HINSTANCE) {
    KRLIB_SetCurrentFamilie(pakket);
    krlib::SetCurrentPakket(groep, pakketMap);
    const std::string map = QN_GetUserDir(pakketMap);
    // The folder must exist before the XML file is started in it. A false from here makes
    // KrConInit stop with 0, while KrConInit_KdoLib goes on.
    if (!QN_CreateDirectories(map.c_str())) return false;
    // Joined without a separator, so the user folder has to come back with a trailing one.
    const std::string pad = map + xml;
    if (!QN_SettingStartXML(groep, pad.c_str())) return false;
    // Reached only after the folder and the XML file both succeeded, so a failed registration
    // leaves the program file as it was.
    krlib::SetProgramXmlFile(pad);
    return true;
}

bool SetIniFile(HINSTANCE tekst, int32_t instelling) {
    // A replacement set by a test goes first. It gets all eleven arguments; the local form uses
    // only the family, the file name, the group and the package folder.
    KrConSetIniFile f = App().setIniFile ? App().setIniFile : EigenSetIniFile;
    return f(KrCon_PakketFamilie(), static_cast<const char*>(KRLIB_GetProductName()), kXmlBestand, kGroep, kPakket, "Tessel", "krcon.ini",
             "Settings", "Quarnel Tessel_V6", instelling != 0 ? 1 : 0, tekst);
}

// The refusal goes to a message box, or to the trace in an automatic test run.
void KrCon_MeldNormGeweigerd(HWND venster, int16_t norm) {
    char tekst[200];
    // The library text is itself the format string and gets one integer. A result over 199
    // characters is cut off.
    std::snprintf(tekst, sizeof tekst, KrCon_Tekst(TXT_NORM_GEWEIGERD), static_cast<int>(norm));
    if (KRLIB_GetQuarnTestAuto()) {
        OutputDebugStringA(tekst);
        OutputDebugStringA("\n");
    } else {
        QnMessageBoxRegular(venster, tekst, KrCon_Tekst(TXT_WAARSCHUWING), MB_OK | MB_ICONEXCLAMATION);
    }
}

HINSTANCE ModuleInstantie(HWND venster) {
    (void)venster;
    // With null this is the handle of the running program, whatever window is passed. Registering
    // and unregistering the edit class both go through here, so the two handles match.
    return GetModuleHandleA(nullptr);
}

}  // namespace

CQnApplicationInfo* KrCon_AppInfo() { return App().appInfo; }
const char* KrCon_AppNaam() { return App().appNaam.c_str(); }
void* KrCon_TekenInstellingen() { return App().tekenInstellingen; }
int32_t KrCon_VisueelThema() { return App().thema; }

// Answers false while no information object is set, so it can be asked before the host has handed
// one over.
bool KrCon_AppInfoIsTestRun() { return App().appInfo && App().appInfo->IsTestRun(); }

// Drops the pointers and deletes nothing. The application name and the theme stay, so their
// getters keep answering after this.
void KrCon_WisAppInfo() {
    App().appInfo = nullptr;
    App().tekenInstellingen = nullptr;
    QnSetAppInfo(nullptr);
}

// Answers a reference, so a caller can read and assign the slot. The application object's slots
// are used while it exists, otherwise those of the state; nothing is carried over between the two.
// An index outside 0 to 11 gets a dummy that is set to null again at each such call.
void*& KrCon_DialoogSlot(int slot) {
    static void* buiten = nullptr;
    if (slot < 0 || slot >= AANTAL_DIALOOG_SLOTS) return buiten = nullptr;
    RUzConDllApp* app = KrCon_DllApp();
    return app ? app->m_pDialoog[slot] : App().slots[slot];
}

int16_t InitNormSetting(int mode) {
    if (mode == 0) {
        const int waarde = QN_SettingGetInt("NORM", "InitNorm", 2, GetProgramXmlFile());
        return static_cast<int16_t>(waarde == 4 ? 4 : 2);
    }
    if (mode == 1) {
        const int16_t norm = KRLIB_GetNormLast();
        // Stored unfiltered: a last code of 3 is written as 3, and mode 0 turns it into 2 when it
        // is read back.
        QN_SettingSetInt("NORM", "InitNorm", norm, GetProgramXmlFile());
        return norm;
    }
    return 0;
}

extern "C" {

int32_t KrConInit(HWND venster, HINSTANCE tekstBibliotheek, void*, int32_t instelling) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        KRLIB_SetTaal(0, tekstBibliotheek);
        // An automatic test run skips the registration altogether. Otherwise a failure ends the
        // start here, before any code library or database is opened.
        if (!KRLIB_GetQuarnTestAuto() && !SetIniFile(tekstBibliotheek, instelling)) return 0;
        const int16_t norm = InitNormSetting(0);
        // A code library that refuses is reported (through the trace), not passed over in silence.
        if (!KRCONDLL_Init_Norm_Dlls(venster, norm)) KrCon_MeldNormGeweigerd(venster, norm);
        KRLIB_SetTaal(0, tekstBibliotheek);
        QN_SetModuleHandles(nullptr, KRLIB_GetTxtLib());
        // The flag leaves an existing file in the loads folder alone. The result is not used, so a
        // failed copy does not stop the start.
        QN_CopyFile("krbelbib.dat", GetPrgDir(), QN_GetBibliotheekDirBelasting(), QN_COPY_IF_MISSING);
        // The end closes the profile database; a later start in the same process opens it again.
        if (!KRPRF_IsOpendb()) KRPRF_Opendb(nullptr, nullptr, 0);
        return 1;
    });
}

int32_t KrConInit_KdoLib(HWND venster, void*, int32_t instelling) {
    return KrGuard(int32_t{1}, [&]() -> int32_t {
        EditClass_Register(ModuleInstantie(venster));
        // No text library is passed in: the one KRLIB already holds is used, so KrConInit, which
        // supplies it, belongs before this call.
        KRLIB_SetTaal(0, KRLIB_GetTxtLib());
        if (!KRLIB_GetQuarnTestAuto()) (void)SetIniFile(KRLIB_GetTxtLib(), instelling);
        FrameProgrammaBlok& b = App().blok;
        b = FrameProgrammaBlok{venster, KRLIB_GetTxtLib(), 0, 0, 0, nullptr, 0};
        (void)DecimalSeparator();
        b.blad = "Blad";
        b.vier = 4;
        // The property holds a bare address, so the block must stay in place until KrConEnd
        // removes it. A call for a second window overwrites the same block.
        SetPropA(venster, "APPDATA", &b);
        EditClass_LoadTexts(KRLIB_GetTxtLib());
        InitDialogColours();
        return 1;
    });
}

int32_t KrConEnd(HWND venster) {
    return KrGuard(int32_t{1}, [&]() -> int32_t {
        // Goes first, because it writes to the program's XML file, which is ended further down.
        InitNormSetting(1);
        KRCONDLL_Desel_Norm_Dlls();
        KRPRF_Closedb();
        QN_SettingEndXML(GetProgramXmlFile(), 1);
        QN_SettingEndXML(QN_GetQnWinXml(), 1);
        EditClass_Unregister(ModuleInstantie(venster));
        // Must be the window given to KrConInit_KdoLib; only its pointer goes, the block itself
        // stays.
        RemovePropA(venster, "APPDATA");
        return 1;
    });
}

// Reads a different KRLIB value from IniFileNorm and InitNormSetting, so the answers can differ.
int16_t KRCONDLL_GetNorm() { return KrGuard(int16_t{2}, [] { return KRLIB_GetNormBeton(); }); }

int16_t IniFileNorm() {
    return KrGuard(int16_t{2}, [] {
        const int16_t n = KRLIB_GetNormLast();
        // Raises only what lies below 2: 0 gives 2, but 3 stays 3, where InitNormSetting(0) would
        // give 2.
        return static_cast<int16_t>(n >= 2 ? n : 2);
    });
}

int32_t CopyUserDataFilesFromProgramFiles() {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        const char* pakket = QN_SettingGetCurrentPakketSubDir();
        const std::string van = QN_GetPakketDir(pakket);
        const std::string naar = QN_GetUserDir(pakket);
        const UINT regels = QN_COPY_IF_MISSING | QN_COPY_IF_NEWER | QN_COPY_BACKUP;
        // Both copies count: a failure of the first is reported too, not only the second's.
        const BOOL eerste = QN_CopyFile("qnkonbgh.std", van.c_str(), naar.c_str(), regels);
        // Runs whatever the first copy gave; joining the two calls directly with && would skip it
        // after a failure.
        const BOOL tweede = QN_CopyFile("qnhklndr.dat", van.c_str(), naar.c_str(), regels);
        return eerste && tweede ? 1 : 0;
    });
}

int32_t KrCon_InitApp(HINSTANCE tekstBibliotheek, CQnApplicationInfo* info, void* tekenInstellingen) {
    return KrGuard(int32_t{1}, [&]() -> int32_t {
        QN_SetModuleHandles(nullptr, tekstBibliotheek);
        AppState& s = App();
        s.appInfo = info;
        QnSetAppInfo(info);
        s.tekenInstellingen = tekenInstellingen;
        // The application name of the information is its title.
        s.appNaam = info ? static_cast<const char*>(info->GetAppTitle()) : "";
        // The object gets the address of the characters inside appNaam, so this pointer has to be
        // set again whenever that string is assigned.
        if (RUzConDllApp* app = KrCon_DllApp()) app->m_pszAppName = s.appNaam.c_str();
        // Comes after the information is set, because the check asks it whether this is a test
        // run. Its outcome does not change the answer 1.
        KrCon_CheckDllEnLib(nullptr);
        return 1;
    });
}

CQnApplicationInfo* KRCONDLL_SetAppInfo(CQnApplicationInfo* info) {
    return KrGuard(static_cast<CQnApplicationInfo*>(nullptr), [&] {
        // Replaces the information only: the application name and drawing settings of
        // KrCon_InitApp stay.
        App().appInfo = info;
        QnSetAppInfo(info);
        return info;
    });
}

void KRCONDLL_SetBcgStyle(HINSTANCE tekstBibliotheek, int32_t thema) {
    KrGuardVoid([&] {
        // Without a text library nothing changes, the stored theme included.
        if (!tekstBibliotheek) return;
        QN_SetModuleHandles(nullptr, tekstBibliotheek);
        App().thema = thema;
        if (RUzConDllApp* app = KrCon_DllApp()) app->SetVisualTheme(static_cast<BCGP_VISUAL_THEME>(thema));
    });
}

intptr_t KRCONDLL_SetPointerUitvoerResultatenVerouderd(KrConVerouderdCallback callback) {
    // Guarded: the application state is made at its first use.
    return KrGuard(intptr_t{0}, [&]() -> intptr_t {
        // Null takes the callback away again.
        App().verouderd = callback;
        return reinterpret_cast<intptr_t>(callback);
    });
}

int32_t KRCONDLL_SetUitvoerResultatenVerouderd(int32_t vlag) {
    // Answers 0 when no callback is set, which a caller cannot tell from a callback that answers
    // 0.
    return KrGuard(int32_t{}, [&]() -> int32_t { return App().verouderd ? App().verouderd(vlag) : 0; });
}

int32_t KrCon_PreTranslateMessage(void*) { return 0; }

}  // extern "C"

int32_t KrCon_FindHelpId(const char* onderwerp) { return KrCon_ZoekHelpId(onderwerp); }
const char* LegeTekst() { return ""; }
HWND KrCon_WaarschuwingVenster() { return nullptr; }
void KrCon_StandaardKeuze(int32_t* keuze, int32_t* resultaat) {
    if (keuze) *keuze = 0;
    if (resultaat) *resultaat = 1;
}
void KrCon_GeenStaafNummers(int32_t* a, int32_t* b) {
    if (a) *a = -1;
    if (b) *b = -1;
}
void* KrCon_ExtraInstellingen() {
    (void)KRLIB_GetQuarnTestAuto();
    return nullptr;
}
void KrCon_WaardeOngewijzigd(int32_t* record, float invoer, float* waarde) {
    if (record) record[0] = 0;
    if (waarde) *waarde = invoer;
}
bool AltijdWaar() { return true; }
bool AltijdOnwaar() { return false; }
int AltijdMinEen() { return -1; }
double AltijdEenDouble() { return 1.0; }

double Rek_MemberLength(int a) {
    const STR_REK_MODEL* m = HuidigRekModel();
    // A member number outside the model answers 0.0 as no model does.
    if (!m || !m->aantallen || !m->staven || a < 1 || a > m->aantallen->nElementen) return 0.0;
    // Members count from 1 and the array from 0: member 1 is staven[0], and with nElementen 5 the
    // last valid number is 5.
    return m->staven[a - 1].lengte;
}

void KrConApp_SetIniFileVoorTests(KrConSetIniFile f) { App().setIniFile = f; }
void KrConApp_ResetVoorTests() {
    // The replaced settings registration survives the reset, so a test need not install it again.
    KrConSetIniFile f = App().setIniFile;
    App() = AppState{};
    App().setIniFile = f;
    QnSetAppInfo(nullptr);
    if (RUzConDllApp* app = KrCon_DllApp())
        for (void*& slot : app->m_pDialoog) slot = nullptr;
}
