/*
 * Carries out Win32 file calls with POSIX ones. Names pass through HostPath first; an opened file
 * becomes a FileObject holding a descriptor, kept in one process-wide table under its handle until
 * CloseHandle removes it. Failures translate errno into a Win32 code, set it as the last error and
 * return FALSE or the call's own failure value. The table's mutex guards lookups, not the objects,
 * so a handle must not be closed while another thread still uses it.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>

#include "kernel.h"

namespace fs = std::filesystem;

namespace win32 {
namespace {

struct HandleTable {
    std::mutex lock;
    std::map<HANDLE, std::unique_ptr<KernelObject>> objects;
    // NewHandle adds 4 before use, so the first handle is 0x1004. Numbers are not handed out again
    // after a close, so a stale handle is not mistaken for a newer object.
    uintptr_t next = 0x1000;
};

HandleTable& Table() {
    static HandleTable table;
    return table;
}

struct FileObject : KernelObject {
    int fd = -1;
    // Owns the descriptor: destroying the object closes the file.
    ~FileObject() override {
        if (fd >= 0) ::close(fd);
    }
};

FILETIME FileTimeOf(const struct timespec& t) {
    // 100 ns steps since 1601-01-01; the Unix epoch lies 11644473600 s later.
    uint64_t v = (static_cast<uint64_t>(t.tv_sec) + 11644473600ull) * 10000000ull +
                 static_cast<uint64_t>(t.tv_nsec) / 100u;
    // The Unix epoch itself gives 116444736000000000 steps, split here into a high and a low half.
    return FILETIME{static_cast<DWORD>(v & 0xFFFFFFFFu), static_cast<DWORD>(v >> 32)};
}

// Returns false so that a caller can set the error and leave in one statement.
bool Fail(DWORD code) {
    SetLastError(code);
    return false;
}

}  // namespace

HANDLE NewHandle(std::unique_ptr<KernelObject> object) {
    auto& t = Table();
    std::lock_guard<std::mutex> guard(t.lock);
    t.next += 4;
    HANDLE h = reinterpret_cast<HANDLE>(t.next);
    t.objects[h] = std::move(object);
    return h;
}

// The pointer is borrowed: the table keeps ownership, and it dangles once the handle is closed. An
// unknown handle gives null.
KernelObject* ObjectOfHandle(HANDLE handle) {
    auto& t = Table();
    std::lock_guard<std::mutex> guard(t.lock);
    auto it = t.objects.find(handle);
    return it == t.objects.end() ? nullptr : it->second.get();
}

// Several errno values share one code, and those not listed become ERROR_GEN_FAILURE. Callers that
// need a finer distinction test errno themselves first.
DWORD ErrorOfErrno(int error) {
    switch (error) {
        case 0: return ERROR_SUCCESS;
        case ENOENT: return ERROR_FILE_NOT_FOUND;
        case ENOTDIR: return ERROR_PATH_NOT_FOUND;
        case EACCES:
        case EPERM: return ERROR_ACCESS_DENIED;
        case EROFS: return ERROR_WRITE_PROTECT;
        case EEXIST: return ERROR_ALREADY_EXISTS;
        case EISDIR: return ERROR_ACCESS_DENIED;
        case ENOTEMPTY: return ERROR_DIR_NOT_EMPTY;
        case EMFILE:
        case ENFILE: return ERROR_TOO_MANY_OPEN_FILES;
        case ENOSPC: return ERROR_DISK_FULL;
        case ENAMETOOLONG: return ERROR_FILENAME_EXCED_RANGE;
        case EINVAL: return ERROR_INVALID_PARAMETER;
        case EBADF: return ERROR_INVALID_HANDLE;
        case ENOMEM: return ERROR_NOT_ENOUGH_MEMORY;
        default: return ERROR_GEN_FAILURE;
    }
}

// POSIX reports ENOENT for a missing file and for a missing folder on the way, while Win32 tells
// them apart. If "/a" does not exist, "/a/b.txt" gives ERROR_PATH_NOT_FOUND; if it does,
// ERROR_FILE_NOT_FOUND. A bare name has no parent to check and gives the latter.
DWORD ErrorOfErrnoForPath(int error, const std::string& hostPath) {
    if (error != ENOENT) return ErrorOfErrno(error);
    std::error_code ec;
    fs::path parent = fs::path(hostPath).parent_path();
    if (!parent.empty() && !fs::is_directory(parent, ec)) return ERROR_PATH_NOT_FOUND;
    return ERROR_FILE_NOT_FOUND;
}

}  // namespace win32

using win32::Fail;
using win32::FileObject;

BOOL WINAPI CloseHandle(HANDLE object) {
    auto& t = win32::Table();
    // Declared outside the inner block so that it outlives the guard; closing the file then does
    // not hold up other threads' lookups.
    std::unique_ptr<win32::KernelObject> gone;
    {
        std::lock_guard<std::mutex> guard(t.lock);
        auto it = t.objects.find(object);
        if (it == t.objects.end()) return Fail(ERROR_INVALID_HANDLE);
        gone = std::move(it->second);
        t.objects.erase(it);
    }
    return TRUE;  // the object ends here, outside the table's lock
}

LONG WINAPI CompareFileTime(const FILETIME* a, const FILETIME* b) {
    // The halves are joined before comparing, since the high half outweighs the low one.
    uint64_t x = (static_cast<uint64_t>(a->dwHighDateTime) << 32) | a->dwLowDateTime;
    uint64_t y = (static_cast<uint64_t>(b->dwHighDateTime) << 32) | b->dwLowDateTime;
    return x < y ? -1 : x > y ? 1 : 0;
}

// The unnamed parameters, among them share mode and attributes, have no effect here. Failure
// returns INVALID_HANDLE_VALUE, not null.
HANDLE WINAPI CreateFileA(LPCSTR name, DWORD access, DWORD, void*, DWORD creation, DWORD, HANDLE) {
    if (!name || !*name) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    std::string path = win32::HostPath(name);
    int flags = O_CLOEXEC;
    bool read = (access & GENERIC_READ) != 0, write = (access & GENERIC_WRITE) != 0;
    // A request for neither read nor write still opens for reading, so it needs read permission on
    // the file.
    flags |= read && write ? O_RDWR : write ? O_WRONLY : O_RDONLY;
    switch (creation) {
        // O_EXCL makes the test for an existing file and its creation one step.
        case CREATE_NEW: flags |= O_CREAT | O_EXCL; break;
        case CREATE_ALWAYS: flags |= O_CREAT | O_TRUNC; break;
        case OPEN_EXISTING: break;
        case OPEN_ALWAYS: flags |= O_CREAT; break;
        case TRUNCATE_EXISTING: flags |= O_TRUNC; break;
        default:
            SetLastError(ERROR_INVALID_PARAMETER);
            return INVALID_HANDLE_VALUE;
    }
    // POSIX leaves O_TRUNC on a read-only open unspecified, so the combination is refused before
    // the file is touched.
    if ((flags & O_TRUNC) && !write) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    int fd = ::open(path.c_str(), flags, 0666);
    if (fd < 0) {
        // ErrorOfErrno would turn EEXIST into ERROR_ALREADY_EXISTS, the code for folders; an
        // existing file has its own.
        SetLastError(errno == EEXIST ? ERROR_FILE_EXISTS : win32::ErrorOfErrnoForPath(errno, path));
        return INVALID_HANDLE_VALUE;
    }
    struct stat st {};
    // POSIX lets a folder be opened for reading, so it has to be turned away afterwards.
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        SetLastError(ERROR_ACCESS_DENIED);
        return INVALID_HANDLE_VALUE;
    }
    auto file = std::make_unique<FileObject>();
    file->fd = fd;
    SetLastError(ERROR_SUCCESS);
    return win32::NewHandle(std::move(file));
}

BOOL WINAPI GetFileTime(HANDLE file, FILETIME* creation, FILETIME* access, FILETIME* write) {
    FileObject* f = win32::ObjectOf<FileObject>(file);
    if (!f) return Fail(ERROR_INVALID_HANDLE);
    struct stat st {};
    if (::fstat(f->fd, &st) != 0) return Fail(ERROR_ACCESS_DENIED);
    if (creation) *creation = win32::FileTimeOf(st.st_ctim);
    if (access) *access = win32::FileTimeOf(st.st_atim);
    if (write) *write = win32::FileTimeOf(st.st_mtim);
    return TRUE;
}

// Keeps reading until the count is met or the file ends, as one read may return less. With 30
// bytes left and 100 asked, it returns TRUE with `done` at 30; at the end of the file `done` is 0.
// After an error `done` stays 0, even if some bytes had arrived.
BOOL WINAPI ReadFile(HANDLE file, void* buffer, DWORD count, DWORD* done, void*) {
    if (done) *done = 0;
    FileObject* f = win32::ObjectOf<FileObject>(file);
    if (!f) return Fail(ERROR_INVALID_HANDLE);
    if (!buffer && count) return Fail(ERROR_INVALID_PARAMETER);
    DWORD got = 0;
    while (got < count) {
        ssize_t n = ::read(f->fd, static_cast<char*>(buffer) + got, count - got);
        // A signal interrupted the call before data moved; it is simply tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Fail(win32::ErrorOfErrno(errno));
        if (n == 0) break;
        got += static_cast<DWORD>(n);
    }
    if (done) *done = got;
    return TRUE;
}

BOOL WINAPI WriteFile(HANDLE file, const void* buffer, DWORD count, DWORD* done, void*) {
    if (done) *done = 0;
    FileObject* f = win32::ObjectOf<FileObject>(file);
    if (!f) return Fail(ERROR_INVALID_HANDLE);
    if (!buffer && count) return Fail(ERROR_INVALID_PARAMETER);
    DWORD put = 0;
    while (put < count) {
        ssize_t n = ::write(f->fd, static_cast<const char*>(buffer) + put, count - put);
        if (n < 0 && errno == EINTR) continue;
        // Unlike ReadFile, a failure reports how much was written before it. A result of 0 counts
        // as a full disk, since retrying it could loop forever.
        if (n <= 0) {
            if (done) *done = put;
            return Fail(n < 0 ? win32::ErrorOfErrno(errno) : ERROR_DISK_FULL);
        }
        put += static_cast<DWORD>(n);
    }
    if (done) *done = put;
    return TRUE;
}

BOOL WINAPI SetFilePointerEx(HANDLE file, LARGE_INTEGER distance, LARGE_INTEGER* position, DWORD method) {
    FileObject* f = win32::ObjectOf<FileObject>(file);
    if (!f) return Fail(ERROR_INVALID_HANDLE);
    int whence = method == FILE_BEGIN ? SEEK_SET : method == FILE_CURRENT ? SEEK_CUR : method == FILE_END ? SEEK_END : -1;
    if (whence < 0) return Fail(ERROR_INVALID_PARAMETER);
    off_t at = ::lseek(f->fd, static_cast<off_t>(distance.QuadPart), whence);
    // The method has been checked by now, so EINVAL is taken to mean a position before the start
    // of the file.
    if (at < 0) return Fail(errno == EINVAL ? ERROR_NEGATIVE_SEEK : win32::ErrorOfErrno(errno));
    if (position) position->QuadPart = static_cast<int64_t>(at);
    return TRUE;
}

DWORD WINAPI SetFilePointer(HANDLE file, LONG distance, LONG* distanceHigh, DWORD method) {
    LARGE_INTEGER d, at;
    // With a high half, the two arguments form one 64-bit distance: high 1 and low 0 move
    // 4294967296 bytes. Without it, the 32-bit distance keeps its sign, so -1 moves back one byte.
    if (distanceHigh) {
        d.u.LowPart = static_cast<DWORD>(distance);
        d.u.HighPart = *distanceHigh;
    } else {
        d.QuadPart = distance;
    }
    if (!SetFilePointerEx(file, d, &at, method)) return INVALID_SET_FILE_POINTER;
    if (distanceHigh) *distanceHigh = at.u.HighPart;
    // A valid low half can equal INVALID_SET_FILE_POINTER, so a caller needs the cleared last
    // error to tell success from failure.
    SetLastError(ERROR_SUCCESS);
    return at.u.LowPart;
}

BOOL WINAPI SetEndOfFile(HANDLE file) {
    FileObject* f = win32::ObjectOf<FileObject>(file);
    if (!f) return Fail(ERROR_INVALID_HANDLE);
    // The file is cut or extended to the current position, which itself stays where it is.
    off_t at = ::lseek(f->fd, 0, SEEK_CUR);
    if (at < 0 || ::ftruncate(f->fd, at) != 0) return Fail(win32::ErrorOfErrno(errno));
    return TRUE;
}

DWORD WINAPI GetFileSize(HANDLE file, DWORD* sizeHigh) {
    FileObject* f = win32::ObjectOf<FileObject>(file);
    struct stat st {};
    // The null test comes first, so fstat never sees a missing object, and errno is used only if
    // fstat ran.
    if (!f || ::fstat(f->fd, &st) != 0) {
        SetLastError(f ? win32::ErrorOfErrno(errno) : ERROR_INVALID_HANDLE);
        return INVALID_FILE_SIZE;
    }
    uint64_t size = static_cast<uint64_t>(st.st_size);
    if (sizeHigh) *sizeHigh = static_cast<DWORD>(size >> 32);
    // The low half of a real size can equal INVALID_FILE_SIZE; the cleared last error marks it as
    // valid.
    SetLastError(ERROR_SUCCESS);
    return static_cast<DWORD>(size & 0xFFFFFFFFu);
}

BOOL WINAPI CopyFileA(LPCSTR from, LPCSTR to, BOOL failIfExists) {
    if (!from || !to || !*from || !*to) return Fail(ERROR_INVALID_PARAMETER);
    std::string src = win32::HostPath(from), dst = win32::HostPath(to);
    struct stat st {};
    // The source's times are read before copying, because reading the file may change its access
    // time.
    if (::stat(src.c_str(), &st) != 0) return Fail(win32::ErrorOfErrnoForPath(errno, src));
    if (S_ISDIR(st.st_mode)) return Fail(ERROR_ACCESS_DENIED);
    std::error_code ec;
    auto options = failIfExists ? fs::copy_options::none : fs::copy_options::overwrite_existing;
    // Refuses to copy a file onto itself, also when the two names meet through a link. This test
    // comes before the one for an existing target, so it decides the error even with failIfExists.
    if (fs::exists(dst, ec) && fs::equivalent(src, dst, ec)) return Fail(ERROR_SHARING_VIOLATION);
    if (!fs::copy_file(src, dst, options, ec)) {
        if (ec == std::errc::file_exists) return Fail(ERROR_FILE_EXISTS);
        // The source was found above, so a missing path is looked for on the target's side.
        return Fail(win32::ErrorOfErrnoForPath(ec.value(), dst));
    }
    // The copy keeps the last write time of its source.
    struct timespec times[2] = {st.st_atim, st.st_mtim};
    ::utimensat(AT_FDCWD, dst.c_str(), times, 0);
    return TRUE;
}

BOOL WINAPI DeleteFileA(LPCSTR name) {
    if (!name || !*name) return Fail(ERROR_PATH_NOT_FOUND);
    std::string path = win32::HostPath(name);
    struct stat st {};
    // lstat looks at a link itself, so a link to a folder passes the next test and is removed
    // without touching the folder.
    if (::lstat(path.c_str(), &st) != 0) return Fail(win32::ErrorOfErrnoForPath(errno, path));
    if (S_ISDIR(st.st_mode)) return Fail(ERROR_ACCESS_DENIED);
    if (::unlink(path.c_str()) != 0) return Fail(win32::ErrorOfErrno(errno));
    return TRUE;
}

DWORD WINAPI GetFileAttributesA(LPCSTR name) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExA(name, GetFileExInfoStandard, &data)) return INVALID_FILE_ATTRIBUTES;
    return data.dwFileAttributes;
}

BOOL WINAPI GetFileAttributesExA(LPCSTR name, GET_FILEEX_INFO_LEVELS, void* info) {
    if (!name || !*name || !info) return Fail(ERROR_INVALID_PARAMETER);
    std::string path = win32::HostPath(name);
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return Fail(win32::ErrorOfErrnoForPath(errno, path));
    auto* d = static_cast<WIN32_FILE_ATTRIBUTE_DATA*>(info);
    d->dwFileAttributes = S_ISDIR(st.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : 0;
    // Read-only means that this process may not write to the path, so the answer can differ
    // between users.
    if (::access(path.c_str(), W_OK) != 0) d->dwFileAttributes |= FILE_ATTRIBUTE_READONLY;
    // FILE_ATTRIBUTE_NORMAL is valid only by itself, so it is set when no other attribute applies.
    if (d->dwFileAttributes == 0) d->dwFileAttributes = FILE_ATTRIBUTE_NORMAL;
    d->ftCreationTime = win32::FileTimeOf(st.st_ctim);
    d->ftLastAccessTime = win32::FileTimeOf(st.st_atim);
    d->ftLastWriteTime = win32::FileTimeOf(st.st_mtim);
    uint64_t size = S_ISDIR(st.st_mode) ? 0 : static_cast<uint64_t>(st.st_size);
    d->nFileSizeHigh = static_cast<DWORD>(size >> 32);
    d->nFileSizeLow = static_cast<DWORD>(size & 0xFFFFFFFFu);
    return TRUE;
}

BOOL WINAPI CreateDirectoryA(LPCSTR name, void*) {
    if (!name || !*name) return Fail(ERROR_PATH_NOT_FOUND);
    // Trailing slashes are dropped below, but a lone "/" is kept so that the path does not become
    // empty.
    std::string path = win32::HostPath(name);
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    if (::mkdir(path.c_str(), 0777) != 0) {
        if (errno == EEXIST) return Fail(ERROR_ALREADY_EXISTS);
        // For mkdir, ENOENT means that the parent folder is missing, not the new one.
        return Fail(errno == ENOENT ? ERROR_PATH_NOT_FOUND : win32::ErrorOfErrno(errno));
    }
    return TRUE;
}

BOOL WINAPI RemoveDirectoryA(LPCSTR name) {
    if (!name || !*name) return Fail(ERROR_PATH_NOT_FOUND);
    std::string path = win32::HostPath(name);
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return Fail(win32::ErrorOfErrnoForPath(errno, path));
    // Because of lstat, a link to a folder is not a folder here and gives ERROR_DIRECTORY.
    if (!S_ISDIR(st.st_mode)) return Fail(ERROR_DIRECTORY);
    // rmdir removes an empty folder only; ENOTEMPTY becomes ERROR_DIR_NOT_EMPTY.
    if (::rmdir(path.c_str()) != 0) return Fail(win32::ErrorOfErrno(errno));
    return TRUE;
}

DWORD WINAPI GetCurrentDirectoryA(DWORD size, LPSTR buffer) {
    std::error_code ec;
    std::string cwd = fs::current_path(ec).string();
    if (ec) {
        SetLastError(win32::ErrorOfErrno(ec.value()));
        return 0;
    }
    // A buffer that is too small is left alone and the needed size, terminator included, is
    // returned; success returns the length without it. For "/home/u", size 7 returns 8 and size 8
    // returns 7.
    if (!buffer || size <= cwd.size()) return static_cast<DWORD>(cwd.size() + 1);
    std::memcpy(buffer, cwd.c_str(), cwd.size() + 1);
    return static_cast<DWORD>(cwd.size());
}

BOOL WINAPI SetCurrentDirectoryA(LPCSTR name) {
    if (!name || !*name) return Fail(ERROR_PATH_NOT_FOUND);
    std::string path = win32::HostPath(name);
    // The change holds for the whole process, so relative names in all its threads resolve from
    // the new folder.
    if (::chdir(path.c_str()) != 0) return Fail(errno == ENOENT ? ERROR_PATH_NOT_FOUND : win32::ErrorOfErrno(errno));
    return TRUE;
}
