/*
 * Reports memory status and profile strings from a small state that tests can overwrite. The
 * setters and ResetSystem change one shared SystemState, and the two API calls read it afresh each
 * time; where no test figure is set, the free address space is worked out from the kernel's status
 * of the process.
 */
#include <cstdio>
#include <cstring>
#include <map>

#include "globalmem_table.h"
#include "plat_win32.h"

namespace win32 {
namespace {

struct SystemState {
    int64_t availVirtual = -1;  // -1: the process's own figure
    bool unreadable = false;
    std::map<std::pair<std::string, std::string>, std::string> profile;
};

SystemState& State() {
    static SystemState state;
    return state;
}

std::string Upper(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Size of the process's address space in use, from the kernel's status of the process.
uint64_t VirtualInUse() {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    // A failure to open gives 0, and the caller then reports the whole address space as available.
    if (!f) return 0;
    char line[256];
    uint64_t kb = 0;
    while (std::fgets(line, sizeof line, f))
        if (std::sscanf(line, "VmSize: %lu kB", &kb) == 1) break;
    std::fclose(f);
    return kb * 1024u;
}

}  // namespace

void SetAvailableVirtualMemoryForTests(int64_t bytes) { State().availVirtual = bytes; }
void SetMemoryStatusUnreadableForTests(bool unreadable) { State().unreadable = unreadable; }

// Section and key are stored in upper case, and GetProfileStringA folds its arguments likewise, so
// lookups ignore case.
void SetProfileStringForTests(const std::string& section, const std::string& key, const std::string& value) {
    State().profile[{Upper(section), Upper(key)}] = value;
}

void ResetSystem() { State() = SystemState{}; }

}  // namespace win32

BOOL WINAPI GlobalMemoryStatusEx(MEMORYSTATUSEX* status) {
    auto& s = win32::State();
    if (!status || status->dwLength != sizeof(MEMORYSTATUSEX) || s.unreadable) return FALSE;
    // A 64-bit process: 128 TiB of user address space.
    const uint64_t total = uint64_t(1) << 47;
    uint64_t avail = s.availVirtual >= 0 ? static_cast<uint64_t>(s.availVirtual) : total - win32::VirtualInUse();
    // The clearing starts behind dwLength, which the caller has set and keeps; fields not filled
    // in below read 0.
    std::memset(reinterpret_cast<char*>(status) + sizeof(DWORD), 0, sizeof(MEMORYSTATUSEX) - sizeof(DWORD));
    status->ullTotalVirtual = total;
    status->ullAvailVirtual = avail;
    return TRUE;
}

DWORD WINAPI GetProfileStringA(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, DWORD size) {
    if (!buffer || size == 0) return 0;
    std::string value = defaultValue ? defaultValue : "";
    if (section && key) {
        auto& p = win32::State().profile;
        auto it = p.find({win32::Upper(section), win32::Upper(key)});
        if (it != p.end()) value = it->second;
    }
    // One place is kept for the closing zero: "abcdef" with size 4 gives "abc" and returns 3.
    size_t n = std::min<size_t>(value.size(), size - 1);
    std::memcpy(buffer, value.data(), n);
    buffer[n] = '\0';
    return static_cast<DWORD>(n);
}
