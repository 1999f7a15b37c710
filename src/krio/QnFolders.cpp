/*
 * Finds the folders and settings files the program works with and keeps the answers in one shared
 * FolderState, from which later calls are mostly served. The getters build on each other: the
 * shell folders and the base folder lead to qnwin.xml, and several further folders are settings in
 * that file with a default of their own. Custom and Firm separate the standard edition from the
 * custom one. Some getters do more than look: they create folders, write to qnwin.xml or the
 * registry, or show a box.
 */
#include "QnFolders.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "QnFile.h"
#include "QnString.h"
#include "QuarnTestDirs.h"
#include "krmbx.h"
#include "plat_krlib.h"

namespace {

const size_t kMaxPath = 259;
// Folders put together here end in '/', while QnFile.cpp appends '\'; a comparison of paths has to
// allow for both.
const char kSep = '/';
const char* const kFirm = "Quarnel Veduredari Dazarora";
const char* const kRegistryKey = "Software\\Quarnel Veduredari Dazarora";
const char* const kConfigSection = "Quarnel-konfiguratie";

// Texts of the language library's string table.
const UINT kTextBaseFolderQuestion = 61801;
const UINT kTextSystemWarningCaption = 61802;
const UINT kTextUserFileMissing = 61803;
const UINT kTextWorkFolderMissing = 61804;
const UINT kTextRegistryWriteFailed = 61805;

// A text missing from the string table gives an empty string, so callers show an empty text rather
// than fail.
std::string Text(UINT id) {
    char buffer[1024];
    return LoadStringA(KRLIB_GetTxtLib(), id, buffer, sizeof buffer) > 0 ? std::string(buffer) : std::string();
}

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// An empty folder stays empty; with a separator added, an unknown folder would turn into the root.
std::string WithSep(std::string folder) {
    if (!folder.empty() && !IsSeparator(folder.back())) folder += kSep;
    return folder;
}

// Folder plus part, without a doubled separator.
std::string Join(const std::string& folder, const std::string& part) {
    if (folder.empty()) return part;
    if (part.empty()) return folder;
    return WithSep(folder) + (IsSeparator(part.front()) ? part.substr(1) : part);
}

bool Custom() { return QN_IsCurrentFamilieMaatwerk() != FALSE; }

// The firm folder: the firm's name in the standard edition, the text in a custom edition.
std::string Firm(const char* text) { return Custom() ? std::string(text ? text : "") : std::string(kFirm); }
std::string FirmOfPakket() { return Firm(QN_SettingGetCurrentPakketSubDir()); }

// The answer of a getter. The text handed out stays valid after later calls, of this getter
// with another package or of any other: a caller may pass two answers to one call.
struct Answer {
    // Set once the text may be served again. A text refused for its length also counts as
    // computed, so that getter keeps answering an empty text until the reset.
    bool computed = false;
    std::string key;  // the package name of a keyed getter
    const char* text = "";

    // Keeps the answer; a text beyond the path limit is refused, not cut.
    const char* Keep(const std::string& value, bool final = true) {
        text = krlib::KeptText(value.size() <= kMaxPath ? value : std::string());
        computed = final;
        return text;
    }
};

// One answer for each getter. A keyed getter holds one package at a time, so calls that alternate
// between two packages work the folder out every time. The setting and asked answers are only a
// place to keep the text; their getters never serve them again.
struct FolderState {
    Answer appData, localAppData, programFiles, baseDir, master, qnWin, pakketProgram, pakket, pakketUser, user,
        localFirm, werk, werkProces, profiel, profielDefault, root, loads, belasting, quarTest, materiaal, setting,
        exe, asked;
};

FolderState& State() {
    static FolderState state;
    return state;
}

// QN_ExpandPath refuses a text of more than 259 characters, so such a path arrives here as an
// empty string.
std::string Expanded(const std::string& text) { return QN_ExpandPath(text.c_str(), MAX_PATH); }

// A string of qnwin.xml; found tells whether the key is there.
std::string Setting(const char* section, const char* key, const std::string& def, bool* found = nullptr) {
    // Asking for any setting first finds qnwin.xml and may create it. The getters that
    // QN_GetQnWinXml uses, down to QN_GetBaseDir, therefore must not call this function: the
    // file's answer is kept only at its end, and the calls would go round without end.
    char buffer[MAX_PATH];
    std::string file = QN_GetQnWinXml();
    BOOL f = QN_SettingGetString(section, key, def.c_str(), buffer, sizeof buffer, file.c_str(), nullptr);
    if (found) *found = f != FALSE;
    return buffer;
}

std::string ShellFolder(int csidl) {
    char path[MAX_PATH];
    if (SHGetFolderPathA(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path) != S_OK) return std::string();
    return WithSep(path);
}

const char* ShellAnswer(Answer& a, int csidl) {
    if (a.computed) return a.text;
    std::string folder = ShellFolder(csidl);
    // A folder that cannot be read is asked again at the next call.
    return a.Keep(folder.empty() ? folder : Expanded(folder), !folder.empty());
}

bool ShowBoxes() { return !KRLIB_GetQuarnTestAuto(); }

// Replaces name where it is a whole component of the path (between separators or the ends).
std::string ReplaceComponent(const std::string& path, const std::string& name, const std::string& by) {
    // An empty name would match the empty component before a leading or behind a trailing
    // separator.
    if (name.empty()) return path;
    std::string out;
    size_t start = 0;
    for (;;) {
        size_t end = path.find_first_of("\\/", start);
        std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        out += CString(part).CompareNoCase(name.c_str()) == 0 ? by : part;
        if (end == std::string::npos) break;
        out += path[end];
        start = end + 1;
    }
    return out;
}

}  // namespace

// Answers without a package name, such as that of QN_GetQnWinXml, depend on the edition and
// package at their first call; after a change of either they stay as they were until this is
// called.
void QN_ResetFolderModel() { State() = FolderState{}; }

// Adds the firm's folder name directly behind the text in the buffer, so the caller has to supply
// the separator. When the name and its closing zero do not fit, the buffer stays as it was.
void QN_AppendFirmFolder(char* buffer, int size, const char* text) {
    if (!buffer || size <= 0) return;
    std::string firm = Firm(text);
    size_t n = std::strlen(buffer);
    if (n + firm.size() + 1 > static_cast<size_t>(size)) return;
    std::memcpy(buffer + n, firm.c_str(), firm.size() + 1);
}

const char* QN_GetAppDataDir() { return ShellAnswer(State().appData, CSIDL_APPDATA); }
const char* QN_GetLocalAppDataDir() { return ShellAnswer(State().localAppData, CSIDL_LOCAL_APPDATA); }
const char* QN_GetProgramFilesDir() { return ShellAnswer(State().programFiles, CSIDL_PROGRAM_FILES); }

// Every call asks again. Null means that the question was cancelled or the chosen path is longer
// than 259 characters.
const char* QN_AskFolder(const char* startFolder, const char* title) {
    std::string chosen;
    if (!win32::BrowseForFolder(GetFocus(), title, startFolder, chosen) || chosen.size() > kMaxPath) return nullptr;
    return State().asked.Keep(chosen);
}

// The size goes in as the room in data and comes out as the bytes read; a string value may arrive
// without a closing zero, which the caller has to provide.
BOOL QN_ReadRegistry(HKEY root, const char* subKey, const char* name, DWORD* type, BYTE* data, DWORD* size) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(root, subKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return FALSE;
    LONG r = RegQueryValueExA(key, name, nullptr, type, data, size);
    RegCloseKey(key);
    return r == ERROR_SUCCESS ? TRUE : FALSE;
}

BOOL QN_WriteRegistry(HKEY root, const char* subKey, const char* name, DWORD type, const BYTE* data, DWORD size) {
    HKEY key = nullptr;
    DWORD disposition = 0;
    LONG r = RegCreateKeyExA(root, subKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key,
                             &disposition);
    if (r != ERROR_SUCCESS) {
        // The registry functions return their error code instead of setting it, while
        // QN_ShowLastError takes the code from GetLastError.
        SetLastError(static_cast<DWORD>(r));
        QN_ShowLastError(GetFocus(), Text(kTextRegistryWriteFailed).c_str(), nullptr);
        return FALSE;
    }
    r = RegSetValueExA(key, name, 0, type, data, size);
    RegCloseKey(key);
    return r == ERROR_SUCCESS ? TRUE : FALSE;
}

// Tries the sources in order: the registry, the program folder in a custom edition, the folder
// above the running program, and last a question to the user. Only a folder from the last two is
// written to the registry, and of these a cancelled question is not.
const char* QN_GetBaseDir() {
    Answer& a = State().baseDir;
    if (a.computed) return a.text;
    char stored[MAX_PATH] = "";
    DWORD type = 0, size = sizeof stored - 1;
    std::string base;
    bool store = false;
    if (QN_ReadRegistry(HKEY_LOCAL_MACHINE, kRegistryKey, "QnBaseDir", &type, reinterpret_cast<BYTE*>(stored), &size) &&
        (type == REG_SZ || type == REG_EXPAND_SZ)) {
        // One byte fewer than the buffer was offered above, so there is room for this zero even
        // when the value fills all of it.
        stored[std::min<DWORD>(size, sizeof stored - 1)] = '\0';
        base = stored;
    }
    if (base.empty() && Custom()) base = GetPrgDir();
    if (base.empty()) {
        // The folder above the running program's folder, when it holds the master settings file.
        std::string run = GetPrgRunDir();
        while (!run.empty() && IsSeparator(run.back())) run.pop_back();
        // The trailing separators had to go first: "C:/Quarn/Bin" gives the parent "C:/Quarn/",
        // while "C:/Quarn/Bin/" would give its own folder again.
        size_t cut = run.find_last_of("\\/");
        std::string parent = cut == std::string::npos ? std::string() : run.substr(0, cut + 1);
        if (!parent.empty() && QN_FileExists(Join(parent, "qnwin_master.xml").c_str())) {
            base = parent;
            store = true;
        }
    }
    if (base.empty()) {
        std::string start = WithSep(QN_GetProgramFilesDir() + FirmOfPakket());
        const char* chosen = ShowBoxes() ? QN_AskFolder(start.c_str(), Text(kTextBaseFolderQuestion).c_str()) : nullptr;
        // A cancelled question uses the start folder for this run only.
        base = WithSep(chosen ? chosen : start);
        store = chosen != nullptr;
    }
    // The text is stored as found, before expansion, and its size includes the closing zero as
    // REG_SZ data should.
    if (store && base.size() <= kMaxPath)
        QN_WriteRegistry(HKEY_LOCAL_MACHINE, kRegistryKey, "QnBaseDir", REG_SZ,
                         reinterpret_cast<const BYTE*>(base.c_str()), static_cast<DWORD>(base.size() + 1));
    return a.Keep(Expanded(base));
}

const char* QN_GetQnWinMasterXml() {
    Answer& a = State().master;
    if (a.computed) return a.text;
    std::string base = QN_GetBaseDir();
    return a.Keep(base.empty() ? std::string() : Join(base, "qnwin_master.xml"));
}

// Answers the path of the user's settings file and, in the standard edition, creates it from the
// master file when it is missing. A custom edition gets the path and the folder but no copy.
const char* QN_GetQnWinXml() {
    Answer& a = State().qnWin;
    if (a.computed) return a.text;
    std::string appData = QN_GetAppDataDir();
    // Not final, so that the next call tries again once the application data folder can be read.
    if (appData.empty()) return a.Keep(std::string(), false);
    std::string folder = WithSep(Join(appData, FirmOfPakket()));
    std::string path = folder + "qnwin.xml";
    if (path.size() > kMaxPath) return a.Keep(path);
    // The firm's folder is made here, so that the settings layer can write the file.
    QN_CreateDirectories(folder.c_str());
    std::string master = QN_GetQnWinMasterXml();
    if (!QN_FileExists(path.c_str()) && !Custom() && !master.empty() && QN_FileExists(master.c_str())) {
        QN_SettingStartXML("", master.c_str());
        char user[257] = "";
        DWORD n = sizeof user;
        if (!GetUserNameA(user, &n)) user[0] = '\0';
        // Without a file name QN_CopyFile takes full paths and makes no folder, so the folder had
        // to be created before this.
        if (QN_CopyFile(nullptr, master.c_str(), path.c_str(), QN_COPY_IF_MISSING)) {
            QN_SettingFlushIniOrXmlFile(path.c_str());
            for (const char* key : {"BibliotheekDirProfiel", "BibliotheekDirBelasting", "BibliotheekDirLoads"}) {
                char value[MAX_PATH];
                // Keys that the master file does not have are skipped and not added to the copy.
                if (!QN_SettingGetString(kConfigSection, key, "", value, sizeof value, path.c_str(), nullptr)) continue;
                QN_ReplaceFirst(value, sizeof value, "{User}", user);
                QN_SettingSetString(kConfigSection, key, value, path.c_str());
            }
            QN_SettingFlushIniOrXmlFile(path.c_str());
        }
        QN_SettingEndXML(master.c_str(), 1);
    }
    return a.Keep(Expanded(path));
}

const char* QN_GetPakketProgramDir(const char* pakket) {
    Answer& a = State().pakketProgram;
    std::string name = pakket ? pakket : "";
    // The kept answer counts only for the package it was made for; a null name is the same as an
    // empty one and stands for the base folder itself.
    if (a.computed && a.key == name) return a.text;
    a.key = name;
    std::string base = Custom() ? std::string(GetPrgDir()) : std::string(QN_GetBaseDir());
    if (base.empty()) base = QN_GetProgramFilesDir() + Firm("");
    std::string folder = WithSep(base);
    if (!name.empty()) folder = WithSep(folder + name);
    return a.Keep(Expanded(folder));
}

namespace {
// "PakketDir" and "UserDir": the setting of the current group over the package default.
const char* PakketSetting(Answer& a, const char* pakket, const char* key, const char* (*fallback)(const char*)) {
    std::string given = pakket ? pakket : "";
    if (a.computed && a.key == given) return a.text;
    std::string value;
    if (Custom()) {
        // A custom edition uses the default folder as it is; no setting is read.
        value = fallback(given.c_str());
    } else {
        std::string name = given.empty() ? std::string(QN_SettingGetCurrentPakketSubDir()) : given;
        std::string def = fallback(name.c_str());
        value = Setting(QN_SettingGetCurrentSettingsGroep(), key, def);
        if (!value.empty()) value = WithSep(value);
        value = Expanded(value);
    }
    // The key is the name as given, not the current package that was filled in for an empty one.
    // An answer for an empty name therefore stays with the package that was current when it was
    // worked out.
    a.key = given;
    return a.Keep(value);
}
}  // namespace

const char* QN_GetPakketDir(const char* pakket) {
    return PakketSetting(State().pakket, pakket, "PakketDir", QN_GetPakketProgramDir);
}

const char* QN_GetPakketUserDir(const char* pakket) {
    Answer& a = State().pakketUser;
    std::string name = pakket ? pakket : "";
    if (a.computed && a.key == name) return a.text;
    a.key = name;
    std::string appData = QN_GetAppDataDir();
    // The standard edition puts the firm's folder between the application data folder and the
    // package; a custom edition puts the package directly below the application data folder.
    std::string folder = WithSep(Custom() ? appData : Join(appData, kFirm));
    if (!name.empty()) folder = WithSep(folder + name);
    return a.Keep(Expanded(folder));
}

const char* QN_GetUserDir(const char* pakket) {
    return PakketSetting(State().user, pakket, "UserDir", QN_GetPakketUserDir);
}

// Passes the current package by name, so the kept answer follows a change of package, which
// QN_GetUserDir with an empty name does not.
const char* GetUserDir() { return QN_GetUserDir(QN_SettingGetCurrentPakketSubDir()); }

const char* QN_GetLocalFirmDir() {
    Answer& a = State().localFirm;
    if (a.computed) return a.text;
    std::string local = QN_GetLocalAppDataDir();
    return a.Keep(local.empty() ? std::string() : Expanded(WithSep(Join(local, FirmOfPakket()))));
}

const char* QN_GetWerkDir() {
    Answer& a = State().werk;
    if (a.computed) return a.text;
    std::string def = QN_GetLocalFirmDir();
    if (Custom()) return a.Keep(def);
    std::string value = Setting(QN_SettingGetCurrentSettingsGroep(), "WerkDir", def);
    if (!value.empty()) value = WithSep(value);
    return a.Keep(Expanded(value));
}

const char* QN_GetWerkDirProces() {
    Answer& a = State().werkProces;
    if (a.computed) return a.text;
    std::string werk = QN_GetWerkDir();
    // Without process folders, or when the work folder is empty or already 244 characters or
    // longer, all processes share the plain work folder.
    if (!KRLIB_IsProcessDependentWorkMap() || werk.size() >= 244 || werk.empty()) return a.Keep(werk);
    // With work folder "C:/Work/", package id "KR" and process 4120 the result is
    // "C:/Work/KR/~4120/", so programs running side by side do not meet in one folder.
    std::string folder = WithSep(werk + KRLIB_GetWorkMapPakketId()) + "~" + std::to_string(GetCurrentProcessId()) + kSep;
    if (folder.size() > kMaxPath) return a.Keep(folder);
    EnsureExistenceOfDirectory(folder.c_str(), Text(kTextWorkFolderMissing).c_str());
    return a.Keep(folder);
}

const char* QN_GetBibliotheekDirProfielDefault() {
    Answer& a = State().profielDefault;
    if (a.computed) return a.text;
    std::string value = Setting(kConfigSection, "BibliotheekDirProfiel", "");
    if (value.empty()) {
        std::string appData = QN_GetAppDataDir();
        if (appData.empty()) return a.Keep(std::string(), false);
        // Gives a path ending in "/Library/Sections/"; QN_GetBibliotheekRoot looks for "Sections"
        // in it, so the two have to change together.
        value = Join(Join(Join(appData, FirmOfPakket()), "Library"), "Sections") + kSep;
    }
    return a.Keep(Expanded(value));
}

const char* QN_GetBibliotheekDirProfiel() {
    Answer& a = State().profiel;
    if (a.computed) return a.text;
    std::string def = QN_GetBibliotheekDirProfielDefault();
    return a.Keep(Expanded(Setting(kConfigSection, "BibliotheekDirProfiel", def)));
}

const char* QN_GetBibliotheekRoot() {
    Answer& a = State().root;
    if (a.computed) return a.text;
    std::string profiel = QN_GetBibliotheekDirProfiel();
    size_t at = profiel.find("Sections");
    // Cuts right before the first "Sections", upper and lower case being distinct, and so keeps
    // the separator: ".../Library/Sections/" gives ".../Library/".
    if (at != std::string::npos) return a.Keep(profiel.substr(0, at));
    std::string appData = QN_GetAppDataDir();
    return a.Keep(appData.empty() ? std::string() : Join(appData, "Library") + kSep);
}

const char* QN_GetBibliotheekDirLoads() {
    Answer& a = State().loads;
    if (a.computed) return a.text;
    std::string value = Setting(kConfigSection, "BibliotheekDirLoads", "");
    if (!value.empty()) return a.Keep(Expanded(value));
    std::string root = QN_GetBibliotheekRoot();
    if (root.empty()) return a.Keep(std::string(), false);
    value = Expanded(Join(root, "Loads") + kSep);
    // The default is written to qnwin.xml, so this getter changes the file the first time and
    // later runs find the folder as a setting. A path beyond the limit is not stored, as Keep
    // refuses it as well.
    if (value.size() <= kMaxPath) {
        std::string file = QN_GetQnWinXml();
        QN_SettingSetString(kConfigSection, "BibliotheekDirLoads", value.c_str(), file.c_str());
        QN_SettingFlushIniOrXmlFile(file.c_str());
    }
    return a.Keep(value);
}

const char* QN_GetBibliotheekDirBelasting() {
    Answer& a = State().belasting;
    if (a.computed) return a.text;
    // The loads folder is the default and is asked for even when the setting exists, so this call
    // too can write BibliotheekDirLoads.
    std::string def = QN_GetBibliotheekDirLoads();
    return a.Keep(Expanded(Setting(kConfigSection, "BibliotheekDirBelasting", def)));
}

const char* QN_GetQuarTestIni() {
    Answer& a = State().quarTest;
    if (a.computed) return a.text;
    std::string appData = QN_GetAppDataDir();
    if (appData.empty()) return a.Keep(std::string(), false);
    std::string folder = Join(Join(appData, FirmOfPakket()), "QuarnTest");
    std::string path = Join(folder, "QuarTest.ini");
    if (path.size() > kMaxPath) return a.Keep(path);
    QN_CreateDirectories(folder.c_str());
    // Only the folder is made here, not the file. The path is answered even when the file is
    // missing, and since it is then kept the warning comes once until the reset.
    if (!QN_FileExists(path.c_str()) && ShowBoxes()) {
        char text[460];
        std::string format = Text(kTextUserFileMissing);
        // The text comes from the language library, so it serves as a format only when the check
        // accepts it; otherwise it is shown as it is, without the path.
        if (krlib::IsSafeFormatText(format.c_str())) std::snprintf(text, sizeof text, format.c_str(), path.c_str());
        else std::snprintf(text, sizeof text, "%s", format.c_str());
        QnMessageBoxRegular(GetFocus(), text, Text(kTextSystemWarningCaption).c_str(), MB_ICONEXCLAMATION);
    }
    return a.Keep(path);
}

const char* QN_GetStandaardMateriaalXml() {
    Answer& a = State().materiaal;
    if (a.computed) return a.text;
    std::string appData = QN_GetAppDataDir();
    if (appData.empty()) return a.Keep(std::string(), false);
    CString path(Join(Join(appData, FirmOfPakket()), "StandaardMateriaal.xml"));
    const BYTE* verbs = KRLIB_GetShellVerbs();
    if (KRLIB_GetQuarnTestAuto() || (verbs && verbs[15])) {
        // The redirection works on a copy, so the normal path stays intact when it answers false.
        CString redirected = path;
        if (QuarnTest_RedirectToTestsDir(KRLIB_GetQuarnTestPars(), QN_SettingGetCurrentFamilie(), redirected, false))
            path = redirected;
    }
    return a.Keep(path.str());
}

const char* QN_GetSetting(const char* key, const char* defaultValue) {
    Answer& a = State().setting;
    std::string def = defaultValue ? defaultValue : "";  // copied first: it may be this buffer
    return a.Keep(Setting(QN_SettingGetCurrentSettingsGroep(), key, def));
}

BOOL QN_CopyKrbelbibNat(const char* fromFolder, const char* toFolder) {
    // The file name makes both arguments folders, and the target folder is created when needed. An
    // existing file is left alone, and that also answers TRUE.
    return QN_CopyFile("krbelbib.nat", fromFolder, toFolder, QN_COPY_IF_MISSING);
}

// ---- placeholders ------------------------------------------------------------------------

const char* QN_ExpandPath(const char* text, int) {
    std::string in = text ? text : "";
    if (in.size() > kMaxPath) return krlib::KeptText("");  // refused: it cannot be held without cutting it
    char env[MAX_PATH];
    DWORD n = ExpandEnvironmentStringsA(in.c_str(), env, MAX_PATH);
    // A result above MAX_PATH is the room that would have been needed, and env then holds no
    // usable text, so the input goes on unexpanded. Names that are not environment variables stay
    // in the text, which leaves %SRC_DIR% and %USER% for the steps below.
    std::string s = n > 0 && n <= MAX_PATH ? std::string(env) : in;
    if (QN_FindNoCase(s.c_str(), "%SRC_DIR%", 0) >= 0) {
        std::string src = KRLIB_GetQNUserSourceBaseDir(KRLIB_GetQNUserNameShort());
        if (!src.empty()) {
            // The separator behind the placeholder is replaced along with it, in either style, so
            // the source folder has to bring its own.
            s = QN_ReplaceNoCase(s.c_str(), "%SRC_DIR%\\", src.c_str()).str();
            s = QN_ReplaceNoCase(s.c_str(), "%SRC_DIR%/", src.c_str()).str();
        }
    }
    if (QN_FindNoCase(s.c_str(), "%USER%", 0) >= 0) {
        char user[MAX_PATH];
        if (KRLIB_GetComputerUserName(user, MAX_PATH)) s = QN_ReplaceNoCase(s.c_str(), "%USER%", user).str();
    }
    // An expansion beyond the limit is dropped as a whole and the text goes back as it came.
    if (s.size() > kMaxPath) s = in;
    return krlib::KeptText(s);
}

const char* QN_UnExpandPath(const char* path, int length) {
    std::string in = path ? path : "";
    if (in.size() > kMaxPath) return krlib::KeptText("");
    char buffer[MAX_PATH];
    // The length serves only as a test against MAX_PATH. When no variable fits the path the call
    // answers false and the input is used.
    std::string s = length <= MAX_PATH && PathUnExpandEnvStringsA(in.c_str(), buffer, MAX_PATH) ? std::string(buffer) : in;
    std::string src = KRLIB_GetQNUserSourceBaseDir(KRLIB_GetQNUserNameShort());
    if (!src.empty()) s = QN_ReplaceNoCase(s.c_str(), src.c_str(), "%SRC_DIR%\\").str();
    char user[MAX_PATH];
    // Only whole components change: for user "ann", "C:/Users/ann/annex" becomes
    // "C:/Users/%USER%/annex".
    if (KRLIB_GetComputerUserName(user, MAX_PATH) && user[0]) s = ReplaceComponent(s, user, "%USER%");
    if (s.size() > kMaxPath) s = in;
    return krlib::KeptText(s);
}

// Expands a setting's value in place, when the key is one of the listed folders in any case or the
// value holds one of four variables in capitals. Other values pass unchanged, so a percent sign in
// ordinary text keeps its meaning.
void QN_GetSymbolicPath_Handler(const char* key, char* value, int size) {
    if (!value || size <= 0) return;
    static const char* const keys[] = {"PakketDir",  "UserDir",  "BibliotheekDir",        "WerkDir",
                                       "ProjektDir", "BibliotheekDirProfiel", "BibliotheekDirBelasting",
                                       "BibliotheekDirLoads"};
    bool expand = false;
    for (const char* k : keys)
        if (key && CString(key).CompareNoCase(k) == 0) expand = true;
    for (const char* p : {"%APPDATA%", "%USERPROFILE%", "%SYSTEMDRIVE%", "%PROGRAMFILES%"})
        if (std::strstr(value, p)) expand = true;
    if (!expand) return;
    std::string e = QN_ExpandPath(value, size);
    // An empty result for a value that was not empty means the expansion was refused; the value
    // then stays, as it does when the result does not fit.
    if (e.empty() && value[0]) return;
    if (e.size() + 1 <= static_cast<size_t>(size)) std::memcpy(value, e.c_str(), e.size() + 1);
}

// ---- settings-file checks ----------------------------------------------------------------

BOOL QN_IsPakketXmlWritable(const char* settingsFile) {
    std::string file = QN_ExpandPath(settingsFile, MAX_PATH);
    if (file.empty()) return FALSE;
    // Tests by doing: reads the number, writes another one, flushes and reads again. With 5
    // stored, -5 is written, and reading 5 again means that nothing arrived. A missing key reads
    // as 1, so -1 is written. Each successful call leaves the file changed.
    int first = QN_SettingGetInt("Quarnel-special", "iTestNr", 1, file.c_str());
    // The stored sign alternates from test to test; 0 has no other sign and becomes 1.
    int written = first == 0 || first == INT_MIN ? 1 : -first;
    char text[16];
    std::snprintf(text, sizeof text, "%d", written);
    QN_SettingSetString("Quarnel-special", "iTestNr", text, file.c_str());
    QN_SettingFlushIniOrXmlFile(file.c_str());
    return QN_SettingGetInt("Quarnel-special", "iTestNr", 1, file.c_str()) != first ? TRUE : FALSE;
}

BOOL QN_IsQnWinXmlWritable() { return QN_IsPakketXmlWritable(QN_GetQnWinXml()); }

BOOL QN_IsLimitedSizeRoamingProfile() {
    std::string file = QN_GetQnWinXml();
    return QN_SettingGetInt("System", "LimitedSizeRoamingProfile", 0, file.c_str()) == 1 ? TRUE : FALSE;
}
