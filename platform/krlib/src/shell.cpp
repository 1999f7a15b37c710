/*
 * Keeps the program's shell settings in one shared static state: setters in krlib fill it, and the
 * exported KRLIB and QN functions read it back inside PlatGuard with a fallback value. Settings
 * must be stored before they are read, as an unset one reads as empty or zero. ShellExecuteA
 * starts nothing; it records each request there and answers by whether the file exists.
 */
#include "plat_krlib_shell.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "krlib_state.h"

namespace krlib {
namespace {
struct ShellState {
    std::vector<std::string> arguments;
    std::string altQnUserDat;
    std::string testIniFile;
    int theme = 0;
    std::vector<std::pair<std::string, std::string>> requests;
};
ShellState& State() {
    static ShellState state;
    return state;
}
}  // namespace

void SetCommandLine(const std::vector<std::string>& arguments) { State().arguments = arguments; }
void SetAltQnUserDat(const std::string& file) { State().altQnUserDat = file; }
void SetQuarnTestIniFile(const std::string& file) { State().testIniFile = file; }
// Replaces the whole state, so pointers handed out by KRLIB_GetCommandLine_strArg must not be used
// afterwards.
void ResetShell() { State() = ShellState{}; }
const std::vector<std::pair<std::string, std::string>>& ShellRequests() { return State().requests; }

}  // namespace krlib

int KRLIB_GetCommandLine_argc() { return PlatGuard(krlib::kFout, 0, [&]() -> int { return static_cast<int>(krlib::State().arguments.size()); }); }

// An index outside the list gives an empty string, not null. A valid one points into the stored
// arguments, so it lasts until SetCommandLine or ResetShell.
const char* KRLIB_GetCommandLine_strArg(int index) {
    return PlatGuard(krlib::kFout, "", [&]() -> const char* {
    const auto& a = krlib::State().arguments;
    return index >= 0 && static_cast<size_t>(index) < a.size() ? a[static_cast<size_t>(index)].c_str() : "";
    });
}

const char* KRLIB_GetAppGroupName(int family) noexcept {
    switch (family) {
        case 3: return "Juncta V6";
        case 5: return "Tessel V6";
        default: return "";
    }
}

BOOL QN_IsSettingGetCurrentPakketSubDirOk() noexcept { return *QN_SettingGetCurrentPakketSubDir() ? TRUE : FALSE; }

void KRLIB_ExitInfo() { PlatGuardVoid(krlib::kFout, [&] { OutputDebugStringA("KRLIB_ExitInfo\n"); }); }
void KRLIB_SetProgramStatusEnd2Log() { PlatGuardVoid(krlib::kFout, [&] { OutputDebugStringA("KRLIB program end\n"); }); }

BOOL QN_GetAltQnUserDat(char* buffer, int size) {
    return PlatGuard(krlib::kFout, FALSE, [&]() -> BOOL {
    if (!buffer || size <= 0) return FALSE;
    // Emptied before the file name is tested, so a caller that ignores FALSE still reads a
    // terminated string.
    buffer[0] = '\0';
    const std::string& file = krlib::State().altQnUserDat;
    if (file.empty()) return FALSE;
    // A name that does not fit is cut and still gives TRUE: size 4 and "abcdef" leave "abc".
    std::snprintf(buffer, static_cast<size_t>(size), "%s", file.c_str());
    return TRUE;
    });
}

const char* KRLIB_QuarnTest_GetIniFile() { return PlatGuard(krlib::kFout, "", [&]() -> const char* { return krlib::KeptText(krlib::State().testIniFile); }); }

void KRLIB_SetBcgStyle(int theme) { PlatGuardVoid(krlib::kFout, [&] { krlib::State().theme = theme; }); }
int KRLIB_GetBcgStyle() { return PlatGuard(krlib::kFout, 0, [&]() -> int { return krlib::State().theme; }); }

HMODULE KRLIB_OpenTaalDll(HINSTANCE, const char* name, const char*, const char*, double, int, int* out) {
    return PlatGuard(krlib::kFout, nullptr, [&]() -> HMODULE {
    if (out) *out = 0;
    if (!name || !*name) return nullptr;
    // The language follows from the last letter before the extension, in either case: "textsD.dll"
    // has its dot at 6, so name[5] is 'D' and the code is 4. A name without a dot uses its last
    // character.
    const char* dot = std::strrchr(name, '.');
    size_t end = dot ? static_cast<size_t>(dot - name) : std::strlen(name);
    if (end == 0) return nullptr;
    int code;
    switch (std::tolower(static_cast<unsigned char>(name[end - 1]))) {
        case 'n': code = 0; break;
        case 'e': code = 5; break;
        case 'd': code = 4; break;
        case 'f': code = 2; break;
        default: return nullptr;
    }
    // Must come first, because the parameterless KRLIB_OpenTaalDll picks its folder from the
    // stored language.
    KRLIB_SetTaal(code, nullptr);
    return KRLIB_OpenTaalDll();
    });
}

HINSTANCE ShellExecuteA(HWND, const char* verb, const char* file, const char*, const char*, int) {
    return PlatGuard(krlib::kFout, nullptr, [&]() -> HINSTANCE {
    krlib::State().requests.emplace_back(verb ? verb : "", file ? file : "");
    // ShellExecute reports success with a value above 32, so 42 counts as started and 2 as file
    // not found.
    if (file && PathFileExistsA(file)) return reinterpret_cast<HINSTANCE>(static_cast<intptr_t>(42));
    SetLastError(2);
    return reinterpret_cast<HINSTANCE>(static_cast<intptr_t>(2));
    });
}
