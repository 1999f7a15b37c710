/*
 * Finds the volume of a path and the kind of a drive by reading the kernel's mount table anew for
 * each call. GetVolumePathNameA climbs from the path to something that exists and picks the mount
 * holding it, whereas GetDriveTypeA expects its root to be a mount point itself. The file system
 * type decides the kind where it is in one of the lists; otherwise the removable flag of the block
 * device is asked.
 */
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "kernel.h"

namespace fs = std::filesystem;

namespace win32 {
namespace {

struct Mount {
    std::string point;
    std::string type;
};

// Mount table fields escape blanks and the like as \ooo.
std::string Unescape(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        // Three more characters must follow the backslash. "\040" read as octal is 32, a blank, so
        // "/mnt/my\040disk" becomes "/mnt/my disk".
        if (s[i] == '\\' && i + 3 < s.size() && std::isdigit(static_cast<unsigned char>(s[i + 1]))) {
            out += static_cast<char>(std::stoi(s.substr(i + 1, 3), nullptr, 8));
            i += 3;
        } else {
            out += s[i];
        }
    }
    return out;
}

std::vector<Mount> Mounts() {
    std::vector<Mount> mounts;
    std::ifstream in("/proc/self/mounts");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string source, point, type;
        if (fields >> source >> point >> type) mounts.push_back({Unescape(point), type});
    }
    return mounts;
}

// The folder of the path that exists: the path itself, or its nearest existing parent.
fs::path ExistingFolder(const std::string& hostPath) {
    std::error_code ec;
    fs::path p = fs::absolute(hostPath, ec);
    while (!p.empty() && !fs::exists(p, ec)) {
        // The root is its own parent, so this is what ends the climb at the top.
        if (p == p.parent_path()) break;
        p = p.parent_path();
    }
    // Symbolic links are resolved, because the mount table lists real paths.
    fs::path real = fs::canonical(p, ec);
    return ec ? p : real;
}

const Mount* MountOf(const std::vector<Mount>& mounts, const fs::path& folder) {
    const Mount* best = nullptr;
    std::string f = folder.string();
    for (const auto& m : mounts) {
        const std::string& pt = m.point;
        // The character behind the prefix must be a slash, so that a mount at "/home" does not
        // claim "/homework".
        bool inside = f == pt || pt == "/" ||
                      (f.size() > pt.size() && f.compare(0, pt.size(), pt) == 0 && f[pt.size()] == '/');
        // The longest point wins, and at equal length the later entry, because a later mount on
        // the same folder hides the earlier one.
        if (inside && (!best || pt.size() >= best->point.size())) best = &m;
    }
    return best;
}

bool IsRemovableDevice(const std::string& point) {
    struct stat st {};
    if (::stat(point.c_str(), &st) != 0) return false;
    std::error_code ec;
    std::string dev = "/sys/dev/block/" + std::to_string(major(st.st_dev)) + ":" + std::to_string(minor(st.st_dev));
    fs::path real = fs::canonical(dev, ec);
    if (ec) return false;
    // A partition's folder in sysfs has no such file; the disk one level up has it.
    for (fs::path p : {real, real.parent_path()}) {
        std::ifstream flag(p / "removable");
        int v = 0;
        if (flag >> v) return v == 1;
    }
    return false;
}

}  // namespace
}  // namespace win32

BOOL WINAPI GetVolumePathNameA(LPCSTR name, LPSTR volume, DWORD size) {
    if (!name || !*name || !volume || size == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // Has to outlive m, which points into it.
    auto mounts = win32::Mounts();
    const win32::Mount* m = win32::MountOf(mounts, win32::ExistingFolder(win32::HostPath(name)));
    if (!m) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return FALSE;
    }
    std::string point = m->point;
    if (point.empty() || point.back() != '/') point += '/';
    if (point.size() + 1 > size) {
        SetLastError(ERROR_FILENAME_EXCED_RANGE);
        return FALSE;
    }
    std::memcpy(volume, point.c_str(), point.size() + 1);
    return TRUE;
}

UINT WINAPI GetDriveTypeA(LPCSTR root) {
    if (!root || !*root) return DRIVE_NO_ROOT_DIR;
    std::string point = win32::HostPath(root);
    if (point.size() > 1 && point.back() == '/') point.pop_back();
    for (const auto& m : win32::Mounts()) {
        if (m.point != point) continue;
        static const char* const remote[] = {"nfs", "nfs4", "cifs", "smb3", "smbfs", "9p", "afs", "ceph",
                                             "glusterfs", "fuse.sshfs", "sshfs", "davfs", "fuse.davfs2"};
        for (const char* r : remote)
            if (m.type == r) return DRIVE_REMOTE;
        if (m.type == "iso9660" || m.type == "udf") return DRIVE_CDROM;
        if (m.type == "tmpfs" || m.type == "ramfs") return DRIVE_RAMDISK;
        return win32::IsRemovableDevice(m.point) ? DRIVE_REMOVABLE : DRIVE_FIXED;
    }
    return DRIVE_NO_ROOT_DIR;
}
