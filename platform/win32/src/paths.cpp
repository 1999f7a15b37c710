#include <dirent.h>

#include <cctype>
#include <filesystem>
#include <memory>

#include "plat_win32.h"
#include "plat_win32_pad.h"

namespace fs = std::filesystem;

namespace win32 {
namespace {

bool SameNoCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

std::string HostPathExact(const char* path) {
    if (!path) return std::string();
    std::string p(path);
    for (auto& c : p)
        if (c == '\\') c = '/';
    return p;
}

// The library's mapping of the paths it makes: its own files and folders, which it names in
// Windows case (QNKONBGH.STD, HAL.TLW) or puts in lower case as the Windows program does (the
// test run's folders, the insulation database's), are found without case. A name a user gives
// is resolved exactly (HostPathExact) by the host before the library sees it: a file that exists
// as written is taken as written here too.
std::string HostPath(const char* windowsPath) {
    if (!windowsPath) return std::string();
    std::string p(windowsPath);
    for (auto& c : p)
        if (c == '\\') c = '/';
    std::error_code ec;
    if (p.empty() || fs::exists(p, ec)) return p;
    // Rebuild the path part by part, matching each missing name without case in its folder.
    fs::path in(p), out;
    for (const auto& part : in) {
        fs::path next = out / part;
        fs::path folder = out.empty() ? fs::path(".") : out;
        if (!fs::exists(next, ec) && fs::is_directory(folder, ec)) {
            // The folder is read with readdir: a directory_iterator ends the process when it runs out
            // of memory, where the caller's guard should answer.
            std::unique_ptr<DIR, int (*)(DIR*)> map(opendir(folder.c_str()), closedir);
            while (map) {
                const dirent* entry = readdir(map.get());
                if (!entry) break;
                if (SameNoCase(entry->d_name, part.string())) {
                    next = out / entry->d_name;
                    break;
                }
            }
        }
        out = next;
    }
    return out.string();
}

}  // namespace win32
