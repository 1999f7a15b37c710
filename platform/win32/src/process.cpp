#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "kernel.h"

namespace fs = std::filesystem;

namespace win32 {
namespace {

struct ProcessInfo {
    DWORD id;
    DWORD parent;
    std::string exe;
};

struct SnapshotObject : KernelObject {
    std::vector<ProcessInfo> processes;
    size_t next = 0;
};

// The name of the program file a process runs; for a process whose program cannot be read
// (another user's), the name the kernel keeps for it.
std::string ExeNameOf(const std::string& procDir) {
    std::error_code ec;
    fs::path exe = fs::read_symlink(procDir + "/exe", ec);
    if (!ec) {
        std::string name = exe.filename().string();
        const std::string deleted = " (deleted)";
        if (name.size() > deleted.size() && name.compare(name.size() - deleted.size(), deleted.size(), deleted) == 0)
            name.resize(name.size() - deleted.size());
        return name;
    }
    std::ifstream comm(procDir + "/comm");
    std::string name;
    std::getline(comm, name);
    return name;
}

DWORD ParentOf(const std::string& procDir) {
    std::ifstream stat(procDir + "/stat");
    std::string text;
    std::getline(stat, text);
    // pid (comm) state ppid ...; the name may hold blanks and parentheses.
    size_t close = text.rfind(')');
    if (close == std::string::npos) return 0;
    char state = 0;
    unsigned long ppid = 0;
    if (std::sscanf(text.c_str() + close + 1, " %c %lu", &state, &ppid) != 2) return 0;
    return static_cast<DWORD>(ppid);
}

bool Fill(SnapshotObject& s, PROCESSENTRY32* entry) {
    if (!entry || entry->dwSize < sizeof(PROCESSENTRY32)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    if (s.next >= s.processes.size()) {
        SetLastError(ERROR_NO_MORE_FILES);
        return false;
    }
    const ProcessInfo& p = s.processes[s.next++];
    std::memset(reinterpret_cast<char*>(entry) + sizeof(DWORD), 0, sizeof(PROCESSENTRY32) - sizeof(DWORD));
    entry->th32ProcessID = p.id;
    entry->th32ParentProcessID = p.parent;
    entry->cntThreads = 1;
    std::strncpy(entry->szExeFile, p.exe.c_str(), MAX_PATH - 1);
    return true;
}

}  // namespace
}  // namespace win32

HANDLE WINAPI CreateToolhelp32Snapshot(DWORD flags, DWORD) {
    if (!(flags & TH32CS_SNAPPROCESS)) {
        SetLastError(ERROR_NOT_SUPPORTED);
        return INVALID_HANDLE_VALUE;
    }
    auto snap = std::make_unique<win32::SnapshotObject>();
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator("/proc", ec)) {
        std::string name = entry.path().filename().string();
        if (name.empty() || !std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; })) continue;
        unsigned long id = std::stoul(name);
        if (id > 0xFFFFFFFFul) continue;
        std::string dir = entry.path().string();
        std::string exe = win32::ExeNameOf(dir);
        if (exe.empty()) continue;  // ended while the list was read
        snap->processes.push_back({static_cast<DWORD>(id), win32::ParentOf(dir), exe});
    }
    if (ec) {
        SetLastError(win32::ErrorOfErrno(ec.value()));
        return INVALID_HANDLE_VALUE;
    }
    std::sort(snap->processes.begin(), snap->processes.end(),
              [](const win32::ProcessInfo& a, const win32::ProcessInfo& b) { return a.id < b.id; });
    return win32::NewHandle(std::move(snap));
}

BOOL WINAPI Process32First(HANDLE snapshot, PROCESSENTRY32* entry) {
    auto* s = win32::ObjectOf<win32::SnapshotObject>(snapshot);
    if (!s) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    s->next = 0;
    return win32::Fill(*s, entry) ? TRUE : FALSE;
}

BOOL WINAPI Process32Next(HANDLE snapshot, PROCESSENTRY32* entry) {
    auto* s = win32::ObjectOf<win32::SnapshotObject>(snapshot);
    if (!s) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return win32::Fill(*s, entry) ? TRUE : FALSE;
}

DWORD WINAPI GetCurrentProcessId() { return static_cast<DWORD>(::getpid()); }
