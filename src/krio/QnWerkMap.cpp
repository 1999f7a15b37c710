#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "QnFolders.h"
#include "QnLibServices.h"
#include "plat_krlib.h"

namespace fs = std::filesystem;

namespace {

const size_t kMaxPath = 259;

std::string& CurrentExe() {
    static std::string exe;
    return exe;
}

bool& CurrentExeFound() {
    static bool found = false;
    return found;
}

bool SameNoCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// A work folder of a process: '~' followed by digits only.
bool IsProcessFolderName(const std::string& name) {
    return name.size() >= 2 && name[0] == '~' &&
           std::all_of(name.begin() + 1, name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

struct Stale {
    double ageDays;
    fs::path path;
};

}  // namespace

const char* QN_GetCurrentProcessExe() {
    if (CurrentExeFound()) return CurrentExe().c_str();
    HANDLE snap = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snap == INVALID_HANDLE_VALUE) return "";
    PROCESSENTRY32 entry{};
    entry.dwSize = sizeof entry;
    DWORD self = GetCurrentProcessId();
    for (BOOL ok = Process32First(snap, &entry); ok; ok = Process32Next(snap, &entry)) {
        if (entry.th32ProcessID == self) {
            CurrentExe() = entry.szExeFile;
            CurrentExeFound() = true;
            break;
        }
    }
    CloseHandle(snap);
    return CurrentExe().c_str();
}

BOOL QN_IsProcessRunning(DWORD processId, const char* exeName) {
    HANDLE snap = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snap == INVALID_HANDLE_VALUE) return FALSE;
    PROCESSENTRY32 entry{};
    entry.dwSize = sizeof entry;
    BOOL running = FALSE;
    for (BOOL ok = Process32First(snap, &entry); ok; ok = Process32Next(snap, &entry)) {
        if (entry.th32ProcessID != processId) continue;
        running = !exeName || !*exeName || SameNoCase(entry.szExeFile, exeName) ? TRUE : FALSE;
        break;
    }
    CloseHandle(snap);
    return running;
}

BOOL QN_IsWerkMapInGebruik(const char* folderName) {
    if (!folderName) return FALSE;
    const char* p = folderName;
    while (*p && !(*p >= '0' && *p <= '9')) ++p;
    uint64_t value = 0;
    for (; *p >= '0' && *p <= '9'; ++p) value = std::min<uint64_t>(value * 10 + static_cast<uint64_t>(*p - '0'), 1ull << 40);
    if (value == 0 || value > 0xFFFFFFFFull) return FALSE;
    return QN_IsProcessRunning(static_cast<DWORD>(value), QN_GetCurrentProcessExe());
}

void QN_CheckOudeWerkMappen() {
    const std::time_t now = std::time(nullptr);
    HANDLE lock = CreateSemaphoreA(nullptr, 1, 1, "QnWorkClear");
    if (!lock) return;
    if (WaitForSingleObject(lock, 10) != WAIT_OBJECT_0) {
        CloseHandle(lock);  // another process is cleaning
        return;
    }
    std::string scan = QN_GetWerkDir();
    scan += KRLIB_GetWorkMapPakketId();
    std::error_code ec;
    fs::path folder = win32::HostPath(scan.c_str());
    fs::path real = scan.empty() || scan.size() > kMaxPath ? fs::path() : fs::canonical(folder, ec);
    std::vector<Stale> stale;
    if (!real.empty() && !ec && fs::is_directory(real, ec)) {
        for (fs::directory_iterator it(real, ec), end; !ec && it != end; it.increment(ec)) {
            std::string name = it->path().filename().string();
            if (!IsProcessFolderName(name)) continue;
            struct stat st {};
            // Only folders themselves: a link is never followed out of the work folder.
            if (::lstat(it->path().c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) continue;
            if (QN_IsWerkMapInGebruik(name.c_str())) continue;
            stale.push_back({std::difftime(now, st.st_mtime) / 86400.0, it->path()});
        }
    }
    std::sort(stale.begin(), stale.end(), [](const Stale& a, const Stale& b) { return a.ageDays > b.ageDays; });
    size_t next = 0;
    while (next < stale.size() && (stale.size() - next > 15 || stale[next].ageDays > 7.0)) {
        const Stale& oldest = stale[next];
        if (oldest.ageDays < 1.0) break;
        std::error_code rc;
        struct stat st {};
        // Still a folder directly below the work folder, and not a link.
        if (::lstat(oldest.path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) ||
            fs::canonical(oldest.path.parent_path(), rc) != real)
            break;
        fs::remove_all(oldest.path, rc);
        if (rc) break;  // the rest waits for a later exit
        ++next;
    }
    ReleaseSemaphore(lock, 1, nullptr);
    CloseHandle(lock);
}

void QN_Remove_AllWmfFiles() {
    std::string folder = QN_GetWerkDirProces();
    std::error_code ec;
    fs::path host = win32::HostPath(folder.c_str());
    if (folder.empty() || !fs::is_directory(host, ec)) return;
    std::vector<std::string> drawings;
    for (fs::directory_iterator it(host, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->is_symlink(ec)) continue;
        std::string ext = it->path().extension().string();
        if (ext == ".wmf" || ext == ".wmfovz") drawings.push_back(it->path().filename().string());
    }
    for (const auto& name : drawings) {
        std::string path = folder + name;
        try {
            CFile::Remove(path.c_str());
        } catch (CFileException* e) {
            char text[512];
            if (!e->GetErrorMessage(text, sizeof text)) text[0] = '\0';
            DebugPrint("Failure on removing files in directory '%s': %s\n", folder.c_str(), text);
            e->Delete();
            return;
        } catch (CException* e) {
            DebugPrint("Failure on removing files in directory '%s'\n", folder.c_str());
            e->Delete();
            return;
        }
    }
}
