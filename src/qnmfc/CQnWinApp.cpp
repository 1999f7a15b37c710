/*
 * Runs the life of the application object, from settings and language library through command
 * line, main window and first document to the clean-up at exit. StartUp is the main path; each
 * step relies on members set by earlier ones, and a false result from a step or overridable hook
 * ends the start. The application info object holds the settings and is fetched again where
 * needed, with a check for null. LoadLanguageLibrary also sets the resource module from which
 * later texts are loaded. Small parts beside this path time a scope, map commands to themes and
 * frame test runs.
 */
#include "CQnWinApp.h"

#include <chrono>
#include <cstring>

#include "CCPPath.h"
#include "CQnException.h"
#include "EditClass.h"
#include "KrKdoLib.h"
#include "QnFile.h"
#include "QnFolders.h"
#include "QnLibServices.h"
#include "plat_krlib_about.h"
#include "plat_krlib_alginst.h"
#include "plat_krlib_shell.h"
#include "plat_krprf.h"

// ---- logging --------------------------------------------------------------------------------

namespace {
void SystemClock(int64_t& seconds, int64_t& microseconds) {
    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    seconds = us / 1000000;
    microseconds = us % 1000000;
}
// A function-local static is built on first use, so a logging object created during static
// initialisation still finds a clock.
CQnLogging::Clock& ClockSlot() {
    static CQnLogging::Clock clock = SystemClock;
    return clock;
}
}  // namespace

// A null clock puts the system clock back.
void CQnLogging::SetClock(Clock clock) { ClockSlot() = clock ? clock : SystemClock; }

CQnLogging::CQnLogging() {
    DebugPrint("CQnLogging START: ");
    DebugPrint("\n");
    ClockSlot()(startSeconds_, startMicroseconds_);
}

CQnLogging::~CQnLogging() {
    int64_t endSeconds = 0, endMicroseconds = 0;
    ClockSlot()(endSeconds, endMicroseconds);
    // The microsecond difference may be negative and then corrects the seconds: from 10 s 900000
    // to 12 s 100000 gives 2000 - 800 = 1200 msec, printed with 1 sec.
    const int ms = static_cast<int>((endSeconds - startSeconds_) * 1000 + (endMicroseconds - startMicroseconds_) / 1000);
    DebugPrint("CQnLogging END: ");
    DebugPrint("  %5d msec (%5d sec)", ms, ms / 1000);
    DebugPrint("\n");
}

// ---- making, themes, kit set-up -------------------------------------------------------------

namespace {
// Command and theme of the theme commands, in the order they are registered.
const std::pair<UINT, int> kThemeCommands[26] = {
    {32972, 1},  {32973, 2},  {32974, 3},  {32975, 4},  {32981, 10}, {32982, 11}, {32987, 22},
    {32988, 23}, {32989, 24}, {32976, 0},  {32971, 31}, {32977, 5},  {32978, 6},  {32979, 7},
    {32980, 8},  {32983, 13}, {32984, 14}, {32985, 15}, {32986, 12}, {32990, 19}, {32991, 20},
    {32992, 21}, {32993, 25}, {32994, 26}, {32995, 27}, {32996, 28},
};
}  // namespace

CQnWinApp::CQnWinApp(bool noThemeCommands) : m_bNoThemeCommands(noThemeCommands ? 1 : 0) {
    SetVisualTheme(static_cast<BCGP_VISUAL_THEME>(31));
    // Without theme commands the table stays empty, so ThemeOfCommand answers -1 for any command.
    if (!m_bNoThemeCommands) m_themeCommands.assign(std::begin(kThemeCommands), std::end(kThemeCommands));
}

CQnWinApp::~CQnWinApp() {
    ReleaseFileLock();
    // Cleared before the delete, so that m_pMainWnd does not point to a destroyed frame. A main
    // window that is not the owned frame is left alone.
    if (m_pMainWnd == m_pOwnedFrame) m_pMainWnd = nullptr;
    delete m_pOwnedFrame;
    delete m_pRecentFileList;
    m_pRecentFileList = nullptr;
}

int CQnWinApp::ThemeOfCommand(UINT command) const {
    for (const auto& c : m_themeCommands)
        if (c.first == command) return c.second;
    // 0 cannot mean "not found", as it is the theme of command 32976.
    return -1;
}

BOOL CQnWinApp::InitInstance() {
    // The kit's dialog-font switch, tool-tip width and global theme have no headless effect.
    CBCGPWinApp::InitInstance();
    return TRUE;
}

void CQnWinApp::OnVisualThemeChanged(int theme) {
    // The three libraries are told of a theme only when the program offers theme commands.
    if (m_bNoThemeCommands) return;
    KRLIB_SetBcgStyle(theme);
    KRPRF_SetBcgStyle(theme);
    KRMBX_SetBcgStyle(KRLIB_GetTxtLib(), static_cast<BCGP_VISUAL_THEME>(theme));
}

CString CQnWinApp::GetRegistryBase(const char* kind) const {
    CQnApplicationInfo* info = QnGetAppInfo();
    return CString("BCG\\") + (info ? info->GetCultureName() : CString()) + "\\" + kind;
}

// ---- start-up -------------------------------------------------------------------------------

bool CQnWinApp::StartUp(UINT resourceId, FrameFactory makeFrame) {
    InitInstance();
    m_nResourceId = resourceId;
    CQnApplicationInfo* info = QnGetAppInfo();
    if (!info) return false;
    // A registry key that is already set is kept; only without one are the key, settings kind and
    // profile name derived from the product group.
    if (info->GetRegistryKey().IsEmpty()) {
        const CString group = KRLIB_GetAppGroupName(QN_SettingGetCurrentFamilie());
        info->SetSettingsKind(3);
        info->SetRegistryKey("Software\\Quarnel Veduredari Dazarora\\" + group + "\\Settings");
        m_strFrameworkRegistryKey = "Quarnel Veduredari Dazarora";
        m_strProfileName = group;
    }
    // The kit keeps its window states below the application's registry key.
    SetRegistryRoot(info->GetRegistryKey() + "\\");
    LoadStdProfileSettings(GetRecentFileCount());
    try {
        info->ReadSettings();
        SetRegistryBase(GetRegistryBase("Current"));
        OnRegistryBaseSet();
        m_strHelpFilePath = info->GetHelpFilePath();
    } catch (CQnException* e) {
        // The automatic-test flag is 0 only while the error is shown, and is put back so that
        // later code sees the value it had.
        const int autoFlag = KRLIB_GetQuarnTestAuto();
        KRLIB_SetQuarnTestAuto(0);
        if (!e->GetMessage().IsEmpty()) e->ShowError();
        KRLIB_SetQuarnTestAuto(autoFlag);
        e->Delete();
        return false;
    }
    // The members passed here are the values LoadLanguageLibrary itself keeps, so only the
    // language can differ from what it already holds.
    if (!LoadLanguageLibrary(info->GetLanguage(), m_language.scale, m_language.nameTemplate, m_language.textA,
                             m_language.textB))
        return false;
    if (!OnLanguageLoaded()) return false;
    if (!UsesDocumentTemplate()) return false;

    CQnCommandLineInfo cmd;
    ParseCommandLine(cmd);
    RecoverTemporaryFile(cmd);
    TakeWordLinkNames(cmd);
    if (m_nRestoreWindowState == 0) {
        m_nShowCommand = SW_SHOWNORMAL;
    } else if (!LoadState(nullptr, nullptr)) {
        m_nShowCommand = SW_MAXIMIZE;  // shown maximised
        // No stored window state was found. This flag later skips loading the state into the new
        // frame and has the first layout saved as the default.
        m_nFirstRun = 1;
    }
    OnAfterShowState();
    OnBeforeShellCommand(cmd);
    m_lastCommandLine = cmd;
    // The shell command makes the main frame before it opens a file.
    if (makeFrame && !AfxGetMainWnd()) {
        delete m_pOwnedFrame;
        m_pOwnedFrame = makeFrame();
        // On failure both pointers are cleared, so neither the destructor nor a later
        // AfxGetMainWnd meets the deleted frame.
        if (!m_pOwnedFrame || !m_pOwnedFrame->Create("")) {
            delete m_pOwnedFrame;
            m_pOwnedFrame = nullptr;
            m_pMainWnd = nullptr;
            return false;
        }
        // The kit's frame takes its stored layout as it is made.
        if (!m_nFirstRun && m_nRestoreWindowState) LoadState(nullptr, m_pOwnedFrame);
    }
    if (cmd.m_nShellCommand == CCommandLineInfo::FileOpen && m_pCurrentDocument) {
        // Any failure to open ends the start, but only a missing file is reported here. The line
        // goes to the test output as well when a test runs automatically or verb 15 is set.
        if (!OpenDocumentFile(cmd.m_strFileName)) {
            if (!QN_FileExists(cmd.m_strFileName)) {
                DebugPrint("File does not exist: %s\r\n", cmd.m_strFileName.GetString());
                const BYTE* verbs = KRLIB_GetShellVerbs();
                if (KRLIB_GetQuarnTestAuto() || (verbs && verbs[15])) {
                    CString line;
                    line.Format("File does not exist: %s\r\n", QN_FileNamePart(cmd.m_strFileName));
                    QuarnTest_SchrijfRegel(line);
                }
            }
            return false;
        }
    }
    SetFileFilterFromTemplate(m_pDocTemplate);
    CWnd* main = AfxGetMainWnd();
    if (!OnMainWindowReady(main)) return false;
    if (main) {
        main->ShowWindow(m_nShowCommand);
        if (auto* frame = dynamic_cast<CBCGPFrameWnd*>(main); frame && m_nFirstRun) {
            // The registry base is switched to "Default" just for this save and then back to
            // "Current", so that later saves do not overwrite the default layout.
            SetRegistryBase(GetRegistryBase("Default"));
            SaveState(nullptr, frame);
            SetRegistryBase(GetRegistryBase("Current"));
        }
    }
    return true;
}

void CQnWinApp::SetFileFilterFromTemplate(const CQnDocTemplate* docTemplate) {
    CQnApplicationInfo* info = QnGetAppInfo();
    // A filter that is already set is not replaced.
    if (!info || !docTemplate || !info->GetFileFilter().IsEmpty()) return;
    // With the name "Drawing" and the extension ".abc" the filter becomes "Drawing|*.abc|".
    info->SetFileFilter(docTemplate->filterName + "|*" + docTemplate->filterExt + "|");
}

// ---- About box ------------------------------------------------------------------------------

void CQnWinApp::OnAppAbout() {
    CQnApplicationInfo* info = QnGetAppInfo();
    if (!info) return;
    // The texts live until the box has closed.
    const CString help = info->GetHelpFilePath(), product = KRLIB_GetProductName(), host = info->GetText(3),
                  firm = info->GetUserFirm();
    // Passes the address of the characters, not a copy, which is why the strings are named locals
    // and not temporaries.
    auto text = [](const CString& t) { return reinterpret_cast<intptr_t>(t.GetString()); };
    // The icon of the document resource: the stand-in's resources carry no icons.
    const intptr_t icon = 0;
    const KRLIB_ABOUTINFO record = {{m_nKrlibLanguageCode, info->GetAboutNumber1(), info->GetAboutNumber2(), -1,
                                     info->GetAboutNumber3(), 1, text(help), text(product), 0, text(host), 0, icon, 0,
                                     0, 0, text(firm), info->GetProductFamily(), info->GetAboutNumber4()}};
    ShowDlgAbout(AfxGetInstanceHandle(), AfxGetResourceHandle(), &record);
}

bool CQnWinApp::LoadLanguageLibrary(int language, float scale, const CString& nameTemplate, const CString& textA,
                                    const CString& textB) {
    // Scale, name template and both texts are taken from the first call only; later calls work
    // with the stored values.
    if (!m_language.initialised) {
        m_language.scale = scale;
        m_language.nameTemplate = nameTemplate;
        m_language.textA = textA;
        m_language.textB = textB;
        m_language.initialised = 1;
    }
    CQnApplicationInfo* info = QnGetAppInfo();
    // A language that is not offered is replaced by QN_TAAL_NL, and both language settings are
    // changed with it, so that they agree with the library that is loaded.
    if (info && !info->IsLanguageOffered(language)) {
        language = QN_TAAL_NL;
        info->SetLanguage(QN_TAAL_NL);
        info->SetLanguage2(QN_TAAL_NL);
    }
    const int code = QnLanguageToKrlibCode(language);
    // The code indexes the string: 0 gives 'n', 4 'd', 5 'e' and 6 'f', while 1 to 3 and anything
    // above 6 give '.'. With code 4 a template "text?.dll" becomes "textd.dll".
    const char letter = code <= 6 ? "n...def"[code] : '.';
    CString name = m_language.nameTemplate;
    if (!nameTemplate.IsEmpty()) name.Replace("?", CString(letter));
    // An empty name in use means no library was loaded yet, so it never counts as loaded.
    if (name == m_language.inUse && !m_language.inUse.IsEmpty()) {
        m_language.inUse = name;
        return true;
    }
    // The library in use is closed before the next one is opened.
    if (HMODULE open = KRLIB_GetTxtLib()) KRLIB_CloseTaalDll(open);
    int out = 0;
    HMODULE library = KRLIB_OpenTaalDll(AfxGetInstanceHandle(), name, m_language.textA, m_language.textB,
                                        static_cast<double>(m_language.scale), 1, &out);
    if (!library) return false;
    // From here on, code that asks AfxGetResourceHandle, such as the command prompts, reads from
    // the new library.
    AfxSetResourceHandle(library);
    EditClass_Register(AfxGetInstanceHandle());
    EditClass_LoadTexts(library);
    m_nKrlibLanguageCode = code;
    // Recorded only after the library has opened; the comparison above uses it to skip loading the
    // same library again.
    m_language.inUse = name;
    return true;
}

void CQnWinApp::LoadStdProfileSettings(int count) {
    // A count of 0 makes no list and leaves an existing one untouched; otherwise the old list is
    // deleted before a new one is read.
    if (count != 0) {
        delete m_pRecentFileList;
        m_pRecentFileList = new CQnRecentFileList(0, "FILE-INFO", "Projektfile%d", count, 30);
        m_pRecentFileList->ReadList();
    }
    // The framework's profile lives in the program's settings file here.
    m_nPreviewPages = QN_SettingGetInt("Settings", "PreviewPages", 0, GetProgramXmlFile());
}

// ---- exit -----------------------------------------------------------------------------------

int CQnWinApp::ExitInstance() {
    OutputDebugStringA("ExitInstance\n");
    m_bExiting = 1;
    KRLIB_ExitInfo();
    KRPRF_Closedb();
    m_strHelpFilePath.Empty();
    CQnApplicationInfo* info = QnGetAppInfo();
    // Settings are written only when the package's subfolder is in order and there is an info
    // object; the other clean-up runs in either case.
    if (QN_IsSettingGetCurrentPakketSubDirOk() && info) {
        info->DeleteTempFile();
        QnWriteOriginalLocation(true, "", GetProgramXmlFile());
        info->WriteSettings();
        KRLIB_SetProgramStatusEnd2Log();
    }
    delete m_pRecentFileList;
    // Set to null because the destructor deletes this pointer too.
    m_pRecentFileList = nullptr;
    QN_CheckOudeWerkMappen();
    QN_Remove_AllWmfFiles();
    // The settings files are ended last, after the steps above that still use the program's file.
    // An empty file name is skipped.
    if (*GetProgramXmlFile()) QN_SettingEndXML(GetProgramXmlFile(), 1);
    QN_SettingEndXML(QN_GetQnWinXml(), 1);
    return CBCGPWinApp::ExitInstance();
}

// ---- command line ---------------------------------------------------------------------------

int CQnWinApp::ParseCommandLine(CQnCommandLineInfo& info) {
    const int count = KRLIB_GetCommandLine_argc();
    DebugPrint("ParseCommandLine: cmdInfo count=%d\n", count);
    // Starts at 1 because argument 0 is the program itself; the returned count does include it.
    for (int i = 1; i < count; ++i) {
        const char* arg = KRLIB_GetCommandLine_strArg(i);
        DebugPrint("ParseCommandLine: %d strParam = %s\n", i, arg);
        if (!*arg) continue;
        const BOOL last = i == count - 1;
        BOOL flag = FALSE;
        if (*arg == '-' || *arg == '/') {
            // "-debug" and "/DEBUG" are both dropped here, as case is ignored, and never reach
            // ParseParamEx.
            if (CString(arg + 1).CompareNoCase("debug") == 0) continue;
            flag = TRUE;
            // Steps over the '-' or '/', so the parser gets the bare name and learns from flag
            // that there was a prefix.
            ++arg;
        }
        info.ParseParamEx(arg, flag, last, QnGetAppInfo());
    }
    return count;
}

// ---- test runs ------------------------------------------------------------------------------

void CQnWinApp::BeginTestRun() {
    m_test.Prepare();
    // The hook runs after Prepare, and its counterpart in EndTestRun before Finish, so both work
    // while the test run is set up.
    OnTestRunPrepared();
}

void CQnWinApp::EndTestRun() {
    OnTestRunEnding();
    m_test.Finish();
}
