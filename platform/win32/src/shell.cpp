/*
 * Answers shell-folder, path, environment and message-text calls of the Windows API from the
 * host's environment, password database and folders. The helpers turn HOME, the XDG variables and
 * the user entry into plain strings, and they serve SHGetFolderPathA, placeholder expansion and
 * its reverse, so these take their folders from one source. Folder pickers open no window:
 * BrowseForFolder takes its answer from a queue that has to be filled beforehand, and records the
 * request. Results go into buffers of the caller, and the calls differ in what they do when one is
 * too small.
 */
#include <pwd.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <map>

#include "kernel.h"

namespace fs = std::filesystem;

#ifndef KR_INSTALL_PREFIX
#define KR_INSTALL_PREFIX "/usr/local"
#endif

namespace win32 {
namespace {

// An unset variable and one set to nothing both come back empty, so callers test only for empty.
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// HOME wins over the password entry of the effective user. Closing slashes go, so that a subfolder
// can be appended: "/home/u//" becomes "/home/u", while a lone "/" stays. The result is empty when
// neither source names a folder.
std::string HomeFolder() {
    std::string home = Env("HOME");
    if (home.empty()) {
        if (const passwd* pw = ::getpwuid(::geteuid())) home = pw->pw_dir ? pw->pw_dir : "";
    }
    while (home.size() > 1 && home.back() == '/') home.pop_back();
    return home;
}

// An XDG base folder: the variable when it holds an absolute path, else the folder below home.
std::string XdgFolder(const char* variable, const char* belowHome) {
    std::string v = Env(variable);
    if (!v.empty() && v[0] == '/') {
        while (v.size() > 1 && v.back() == '/') v.pop_back();
        return v;
    }
    std::string home = HomeFolder();
    // Without a home the result is empty rather than a bare "/.config", which would point into the
    // root folder.
    return home.empty() ? std::string() : home + belowHome;
}

std::string Upper(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string UserName() {
    for (const char* var : {"USER", "LOGNAME"}) {
        std::string v = Env(var);
        if (!v.empty()) return v;
    }
    if (const passwd* pw = ::getpwuid(::geteuid())) return pw->pw_name ? pw->pw_name : "";
    return std::string();
}

std::string TempFolder() {
    std::string t = Env("TMPDIR");
    if (t.empty() || t[0] != '/') t = "/tmp";
    while (t.size() > 1 && t.back() == '/') t.pop_back();
    return t;
}

// The value of a placeholder name, or false when the name is unknown.
bool PlaceholderValue(const std::string& name, std::string& value) {
    std::string up = Upper(name);
    if (up == "APPDATA") value = AppDataFolder();
    else if (up == "LOCALAPPDATA") value = XdgFolder("XDG_DATA_HOME", "/.local/share");
    else if (up == "PROGRAMFILES") value = InstallPrefix().substr(0, InstallPrefix().size() - 1);
    else if (up == "USERPROFILE") value = HomeFolder();
    else if (up == "SYSTEMDRIVE") value.clear();
    else if (up == "USERNAME") value = UserName();
    else if (up == "TEMP" || up == "TMP") value = TempFolder();
    else {
        // Other names are tried in the environment as written and then in upper case, so %path%
        // finds PATH although the host's variables are case-sensitive. A variable that is set but
        // empty counts as known here.
        const char* v = std::getenv(name.c_str());
        if (!v) v = std::getenv(up.c_str());
        if (!v) return false;
        value = v;
        return true;
    }
    // SYSTEMDRIVE is known with an empty value, so "%SYSTEMDRIVE%/x" expands to "/x". Another name
    // of the list above that yields nothing counts as unknown, and its text stays unexpanded.
    return up == "SYSTEMDRIVE" || !value.empty();
}

// True when path is the folder itself or lies below it. Behind the prefix there must be a
// separator or the end, so "/home/u" matches "/home/u/a" and not "/home/user". An empty folder and
// "/" are refused, as they would match nearly every path.
bool StartsWithFolderNoCase(const std::string& path, const std::string& folder) {
    if (folder.empty() || folder == "/" || path.size() < folder.size()) return false;
    for (size_t i = 0; i < folder.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(path[i])) != std::tolower(static_cast<unsigned char>(folder[i])))
            return false;
    return path.size() == folder.size() || path[folder.size()] == '/' || path[folder.size()] == '\\';
}

struct PickerState {
    std::vector<FolderPickerRecord> recorded;
    std::deque<std::string> script;
};

PickerState& Pickers() {
    static PickerState state;
    return state;
}

}  // namespace

// The result ends in a slash in every case; callers that need the bare folder cut off the last
// character without looking at it.
std::string InstallPrefix() {
    std::string p = KR_INSTALL_PREFIX;
    if (p.empty() || p.back() != '/') p += '/';
    return p;
}

std::string AppDataFolder() { return XdgFolder("XDG_CONFIG_HOME", "/.config"); }

// An empty scripted answer means a cancelled picker. folder is written only when something was
// chosen, so the caller's old value outlives a cancel. The request is recorded either way.
bool BrowseForFolder(HWND owner, const char* title, const char* startFolder, std::string& folder) {
    PickerState& s = Pickers();
    FolderPickerRecord r;
    r.owner = owner;
    r.title = title ? title : "";
    r.startFolder = startFolder ? startFolder : "";
    if (!s.script.empty()) {
        r.folder = s.script.front();
        s.script.pop_front();
        r.chosen = !r.folder.empty();
    }
    s.recorded.push_back(r);
    if (r.chosen) folder = r.folder;
    return r.chosen;
}

const std::vector<FolderPickerRecord>& RecordedFolderPickers() { return Pickers().recorded; }

// Replaces answers left over from an earlier script rather than adding to them.
void ScriptFolderPickerAnswers(std::vector<std::string> answers) {
    Pickers().script.assign(answers.begin(), answers.end());
}

void ResetFolderPickers() { Pickers() = PickerState{}; }

}  // namespace win32

HRESULT WINAPI SHGetFolderPathA(HWND, int folder, HANDLE, DWORD, LPSTR path) {
    if (!path) return E_FAIL;
    path[0] = '\0';
    std::string value;
    // Only the low byte picks the case, so flags above it such as CSIDL_FLAG_CREATE have no effect
    // and no folder is made.
    switch (folder & 0xFF) {
        case CSIDL_APPDATA: value = win32::AppDataFolder(); break;
        case CSIDL_LOCAL_APPDATA: value = win32::XdgFolder("XDG_DATA_HOME", "/.local/share"); break;
        case CSIDL_PROGRAM_FILES: value = win32::InstallPrefix(); break;
        case CSIDL_PROFILE: value = win32::HomeFolder(); break;
        default: return E_FAIL;
    }
    while (value.size() > 1 && value.back() == '/') value.pop_back();
    if (value.empty() || value.size() >= MAX_PATH) return E_FAIL;
    std::memcpy(path, value.c_str(), value.size() + 1);
    return S_OK;
}

// Copies the text up to a '%', then tries the name that ends at the next one. With
// "/home/u/.config" as APPDATA, "%APPDATA%/x" becomes "/home/u/.config/x"; in "100% %TEMP%" the
// first '%' stays, because a blank is no known name, and TEMP is still found.
DWORD WINAPI ExpandEnvironmentStringsA(LPCSTR source, LPSTR target, DWORD size) {
    if (!source) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::string in(source), out;
    size_t i = 0;
    while (i < in.size()) {
        size_t open = in.find('%', i);
        if (open == std::string::npos) {
            out += in.substr(i);
            break;
        }
        out += in.substr(i, open - i);
        size_t close = in.find('%', open + 1);
        std::string value;
        if (close != std::string::npos && close > open + 1 && win32::PlaceholderValue(in.substr(open + 1, close - open - 1), value)) {
            out += value;
            i = close + 1;
        } else {
            // Not a known placeholder: the '%' stays and the search goes on behind it.
            out += '%';
            i = open + 1;
        }
    }
    // The count includes the closing zero and tells the size needed even when target is too small;
    // target is then left untouched.
    DWORD needed = static_cast<DWORD>(out.size() + 1);
    if (target && size >= needed) std::memcpy(target, out.c_str(), needed);
    return needed;
}

// Puts a placeholder in place of the leading folder. The longest match wins: with a home of
// "/home/u", "/home/u/.config/x" becomes "%APPDATA%/x" and not "%USERPROFILE%/.config/x". buffer
// stays untouched when nothing matches or the result does not fit.
BOOL WINAPI PathUnExpandEnvStringsA(LPCSTR path, LPSTR buffer, UINT size) {
    if (!path || !buffer || size == 0) return FALSE;
    std::string p(path);
    struct Candidate {
        const char* placeholder;
        std::string folder;
    } candidates[] = {{"%APPDATA%", win32::AppDataFolder()},
                      {"%ProgramFiles%", win32::InstallPrefix().substr(0, win32::InstallPrefix().size() - 1)},
                      {"%USERPROFILE%", win32::HomeFolder()}};
    const Candidate* best = nullptr;
    for (const auto& c : candidates)
        if (win32::StartsWithFolderNoCase(p, c.folder) && (!best || c.folder.size() > best->folder.size())) best = &c;
    if (!best) return FALSE;
    std::string out = std::string(best->placeholder) + p.substr(best->folder.size());
    if (out.size() + 1 > size) return FALSE;
    std::memcpy(buffer, out.c_str(), out.size() + 1);
    return TRUE;
}

// Blanks inside quotes do not split: for "a b" c with the quotes around a b, the result points at
// c. Without arguments it points at the closing zero.
LPSTR WINAPI PathGetArgsA(LPSTR path) {
    if (!path) return nullptr;
    bool quoted = false;
    for (char* p = path; *p; ++p) {
        if (*p == '"') quoted = !quoted;
        else if (*p == ' ' && !quoted) return p + 1;
    }
    return path + std::strlen(path);
}

void WINAPI PathRemoveArgsA(LPSTR path) {
    if (!path) return;
    char* args = PathGetArgsA(path);
    if (*args) {
        args[-1] = '\0';
    } else if (args > path && args[-1] == ' ') {
        args[-1] = '\0';
    }
}

void WINAPI PathUnquoteSpacesA(LPSTR path) {
    if (!path) return;
    size_t n = std::strlen(path);
    if (n >= 2 && path[0] == '"' && path[n - 1] == '"') {
        std::memmove(path, path + 1, n - 2);
        path[n - 2] = '\0';
    }
}

BOOL WINAPI PathFileExistsA(LPCSTR path) {
    if (!path || !*path) return FALSE;
    std::error_code ec;
    return fs::exists(win32::HostPath(path), ec) ? TRUE : FALSE;
}

// On success size holds the length without the closing zero, but the room needed with it when the
// buffer is too small. GetUserNameA counts the zero in both cases.
BOOL WINAPI GetComputerNameA(LPSTR buffer, DWORD* size) {
    if (!size) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    char host[256] = "";
    if (gethostname(host, sizeof host - 1) != 0 || !host[0]) {
        SetLastError(ERROR_GEN_FAILURE);
        return FALSE;
    }
    const size_t n = std::strlen(host);
    if (!buffer || *size < n + 1) {
        *size = static_cast<DWORD>(n + 1);
        SetLastError(ERROR_BUFFER_OVERFLOW);
        return FALSE;
    }
    std::memcpy(buffer, host, n + 1);
    *size = static_cast<DWORD>(n);
    return TRUE;
}

BOOL WINAPI GetUserNameA(LPSTR buffer, DWORD* size) {
    if (!size) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::string name = win32::UserName();
    if (name.empty()) {
        SetLastError(ERROR_GEN_FAILURE);
        return FALSE;
    }
    if (!buffer || *size < name.size() + 1) {
        *size = static_cast<DWORD>(name.size() + 1);
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    std::memcpy(buffer, name.c_str(), name.size() + 1);
    *size = static_cast<DWORD>(name.size() + 1);
    return TRUE;
}

// Looks the number up in a fixed table and adds a line break. The text is cut to size - 1
// characters and terminated: with size 5, "Access is denied." gives "Acce" and returns 4.
DWORD WINAPI FormatMessageA(DWORD flags, const void*, DWORD messageId, DWORD, LPSTR buffer, DWORD size, va_list*) {
    if (!(flags & FORMAT_MESSAGE_FROM_SYSTEM) || !buffer || size == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // The system's own texts, as the platform gives them.
    static const std::map<DWORD, const char*> texts = {
        {ERROR_SUCCESS, "The operation completed successfully."},
        {ERROR_FILE_NOT_FOUND, "The system cannot find the file specified."},
        {ERROR_PATH_NOT_FOUND, "The system cannot find the path specified."},
        {ERROR_TOO_MANY_OPEN_FILES, "The system cannot open the file."},
        {ERROR_ACCESS_DENIED, "Access is denied."},
        {ERROR_INVALID_HANDLE, "The handle is invalid."},
        {ERROR_NOT_ENOUGH_MEMORY, "Not enough memory resources are available to process this command."},
        {ERROR_WRITE_PROTECT, "The media is write protected."},
        {ERROR_GEN_FAILURE, "A device attached to the system is not functioning."},
        {ERROR_SHARING_VIOLATION, "The process cannot access the file because it is being used by another process."},
        {ERROR_FILE_EXISTS, "The file exists."},
        {ERROR_INVALID_PARAMETER, "The parameter is incorrect."},
        {ERROR_DISK_FULL, "There is not enough space on the disk."},
        {ERROR_DIR_NOT_EMPTY, "The directory is not empty."},
        {ERROR_ALREADY_EXISTS, "Cannot create a file when that file already exists."},
        {ERROR_FILENAME_EXCED_RANGE, "The filename or extension is too long."},
        {ERROR_MORE_DATA, "More data is available."},
        {ERROR_DIRECTORY, "The directory name is invalid."},
    };
    auto it = texts.find(messageId);
    if (it == texts.end()) {
        SetLastError(317);  // the message number is not in the system's table
        return 0;
    }
    std::string text = std::string(it->second) + "\r\n";
    size_t n = std::min<size_t>(text.size(), size - 1);
    std::memcpy(buffer, text.c_str(), n);
    buffer[n] = '\0';
    return static_cast<DWORD>(n);
}
