/*
 * Keeps what a host program registers about itself in one process-wide state and answers questions
 * about folders, user and program from it. The setters fill the state; several getters fall back
 * on the running program when their field is empty. Texts go out through KeptText, so a returned
 * pointer stays readable after a later setter or ResetHost.
 */
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include "krlib_state.h"
#include "plat_krlib.h"

namespace fs = std::filesystem;

#ifndef KR_SOURCE_DIR
// Without a build setting there is no default source folder, and KRLIB_GetQNUserSourceBaseDir
// answers "" until one is set.
#define KR_SOURCE_DIR ""
#endif

namespace krlib {
namespace {

// What a host registers about itself, and the command line's shell verbs and file names.
struct HostState {
    std::string settingsGroup;
    std::string pakketSubDir;
    bool maatwerk = false;
    std::string prgDir;  // empty: the folder of the running program
    std::string runDir;  // empty: the folder of the running program
    bool perProcessWorkMap = true;
    std::string workMapId;
    std::string sourceBaseDir = KR_SOURCE_DIR;
    BYTE shellVerbs[32] = {};
    CQnProjectFile projectFile;
    std::string appName;
};

// Built at the first call, so a setter also works while other files' statics are still being
// initialised.
HostState& State() {
    static HostState state;
    return state;
}

// Either separator counts as present: "/opt/x" becomes "/opt/x/" and "C:\x\" stays. An empty
// folder stays empty, since adding a separator would turn it into the root.
std::string WithSeparator(std::string folder) {
    if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') folder += '/';
    return folder;
}

}  // namespace

void SetCurrentPakket(const std::string& settingsGroup, const std::string& pakketSubDir) {
    State().settingsGroup = settingsGroup;
    State().pakketSubDir = pakketSubDir;
}
void SetMaatwerk(bool customEdition) { State().maatwerk = customEdition; }
void SetPrgDir(const std::string& folder) { State().prgDir = folder; }
void SetPrgRunDirForTests(const std::string& folder) { State().runDir = folder; }
void SetWorkMap(bool perProcess, const std::string& pakketId) {
    State().perProcessWorkMap = perProcess;
    State().workMapId = pakketId;
}
void SetQNUserSourceBaseDir(const std::string& folder) { State().sourceBaseDir = folder; }
void SetShellVerb(int verb, bool on) {
    // The range check keeps the write within the 32 entries; other numbers are ignored.
    if (verb >= 0 && verb < 32) State().shellVerbs[verb] = on ? 1 : 0;
}

void SetAppName(const std::string& name) { State().appName = name; }

const char* KeptText(const std::string& text) {
    // Never emptied, not even by a reset of the host state: a caller may still hold an answer.
    static std::set<std::string, std::less<>> store;
    // Elements of a std::set do not move at later inserts, so the pointer holds. An equal text
    // yields the pointer given before, so the store grows only with new texts.
    return store.insert(text).first->c_str();
}
// Assigns into the existing object, so pointers from KRLIB_GetShellVerbs and
// KRLIB_GetShellVerbsProjectFile stay valid but then see the start values.
void ResetHost() { State() = HostState{}; }

}  // namespace krlib

const char* QN_SettingGetCurrentSettingsGroep() { return PlatGuard(krlib::kFout, "", [&]() -> const char* { return krlib::KeptText(krlib::State().settingsGroup); }); }
const char* QN_SettingGetCurrentPakketSubDir() { return PlatGuard(krlib::kFout, "", [&]() -> const char* { return krlib::KeptText(krlib::State().pakketSubDir); }); }
BOOL QN_IsCurrentFamilieMaatwerk() { return PlatGuard(krlib::kFout, FALSE, [&]() -> BOOL { return krlib::State().maatwerk ? TRUE : FALSE; }); }

const char* GetPrgRunDir() {
    return PlatGuard(krlib::kFout, "", [&]() -> const char* {
    if (!krlib::State().runDir.empty()) {
        return krlib::KeptText(krlib::WithSeparator(krlib::State().runDir));
    }
    char path[4096];
    DWORD n = GetModuleFileNameA(nullptr, path, sizeof path);
    // n is the length of the path, and 0 means failure; the answer is then "" instead of a folder
    // made from an unfilled buffer.
    std::string folder = n ? fs::path(std::string(path, n)).parent_path().string() : std::string();
    return krlib::KeptText(krlib::WithSeparator(folder));
    });
}

const char* GetPrgDir() {
    return PlatGuard(krlib::kFout, "", [&]() -> const char* {
    auto& s = krlib::State();
    // Asked anew at each call and not stored, so a later SetPrgRunDirForTests also moves this
    // folder while no program folder is set.
    if (s.prgDir.empty()) return GetPrgRunDir();
    return krlib::KeptText(krlib::WithSeparator(s.prgDir));
    });
}

const char* KRLIB_GetWorkMapPakketId() { return PlatGuard(krlib::kFout, "", [&]() -> const char* { return krlib::KeptText(krlib::State().workMapId); }); }
BOOL KRLIB_IsProcessDependentWorkMap() { return PlatGuard(krlib::kFout, FALSE, [&]() -> BOOL { return krlib::State().perProcessWorkMap ? TRUE : FALSE; }); }

BOOL EnsureExistenceOfDirectory(const char* folder, const char* message) {
    return PlatGuard(krlib::kFout, FALSE, [&]() -> BOOL {
    if (!folder || !*folder) return FALSE;
    std::error_code ec;
    fs::path p = win32::HostPath(folder);
    if (fs::is_directory(p, ec)) return TRUE;
    fs::create_directories(p, ec);
    // Looks at the folder again and ignores the answer of create_directories, which is also false
    // when another process made the folder in the meantime.
    if (fs::is_directory(p, ec)) return TRUE;
    // The box is skipped when there is no message or when KRLIB_GetQuarnTestAuto answers nonzero;
    // the caller then learns of the failure from FALSE alone.
    if (message && *message && !KRLIB_GetQuarnTestAuto()) {
        char text[1024];
        // The message serves as a printf format with the folder as its argument, so "No folder %s"
        // shows the name. A text that the check refuses, such as one with "%n", is shown
        // literally.
        if (krlib::IsSafeFormatText(message))
            std::snprintf(text, sizeof text, message, folder);
        else
            std::snprintf(text, sizeof text, "%s", message);
        QnMessageBoxRegular(GetFocus(), text, KRLIB_GetProductName(), MB_OK | MB_ICONEXCLAMATION);
    }
    return FALSE;
    });
}

BOOL KRLIB_GetComputerUserName(char* buffer, int size) {
    return PlatGuard(krlib::kFout, FALSE, [&]() -> BOOL {
    if (!buffer || size <= 0) return FALSE;
    // Emptied before the query, so a caller who ignores FALSE reads an empty text and not old
    // bytes.
    buffer[0] = '\0';
    char name[260];
    DWORD n = sizeof name;
    if (!GetUserNameA(name, &n)) return FALSE;
    // A name that does not fit is cut to size - 1 characters, and the answer is still TRUE.
    std::snprintf(buffer, static_cast<size_t>(size), "%s", name);
    return TRUE;
    });
}

const char* KRLIB_GetQNUserNameShort() {
    return PlatGuard(krlib::kFout, "", [&]() -> const char* {
    char name[260];
    // The name sits in a local buffer, so it must be stored before the function returns.
    return krlib::KeptText(KRLIB_GetComputerUserName(name, sizeof name) ? name : "");
    });
}

const char* KRLIB_GetQNUserSourceBaseDir(const char*) {
    return PlatGuard(krlib::kFout, "", [&]() -> const char* {
    auto& s = krlib::State();
    std::error_code ec;
    // A folder that does not exist is answered as "", so a caller can take a nonempty answer as a
    // directory that was there at the call.
    return krlib::KeptText(!s.sourceBaseDir.empty() && fs::is_directory(s.sourceBaseDir, ec) ? krlib::WithSeparator(s.sourceBaseDir) : "");
    });
}

// Hands out the array itself: what a caller writes there changes the state directly.
BYTE* KRLIB_GetShellVerbs() { return PlatGuard(krlib::kFout, nullptr, [&]() -> BYTE* { return krlib::State().shellVerbs; }); }
void Init_of_Exit_KRLIB(const char*, BOOL) noexcept {}
CQnProjectFile* KRLIB_GetShellVerbsProjectFile() { return PlatGuard(krlib::kFout, nullptr, [&]() -> CQnProjectFile* { return &krlib::State().projectFile; }); }

BOOL KRLIB_GetUser_SrcBaseDir(const char* user, char* buffer, int size) {
    return PlatGuard(krlib::kFout, FALSE, [&]() -> BOOL {
    if (!buffer || size <= 0) return FALSE;
    std::snprintf(buffer, static_cast<size_t>(size), "%s", KRLIB_GetQNUserSourceBaseDir(user));
    return buffer[0] ? TRUE : FALSE;
    });
}

const char* KRLIB_GetAppName(int) {
    return PlatGuard(krlib::kFout, "", [&]() -> const char* {
    auto& s = krlib::State();
    if (!s.appName.empty()) return krlib::KeptText(s.appName);
    std::error_code ec;
    // The link leads to the running program: "/opt/x/app.bin" gives "app". An unreadable link
    // gives an empty path and so "".
    return krlib::KeptText(fs::read_symlink("/proc/self/exe", ec).stem().string());
    });
}

const char* KRLIB_FamilyBaseName(int family) noexcept {
    switch (family) {
        case 3: return "Juncta";
        case 5: return "Tessel";
        default: return "";
    }
}
