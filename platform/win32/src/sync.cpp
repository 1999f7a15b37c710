#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <map>
#include <thread>

#include "kernel.h"

namespace win32 {
namespace {

// One semaphore of the process; a named one also holds the lock file of its name while it is
// taken, so that processes exclude each other.
struct SemaphoreState {
    std::string lockPath;  // empty for an unnamed semaphore
    LONG count = 0;
    LONG maximum = 1;
    int lockFd = -1;
    int existsFd = -1;  // shared lock of the name's existence file, held while a handle is open
    ~SemaphoreState() {
        if (lockFd >= 0) ::close(lockFd);
        if (existsFd >= 0) ::close(existsFd);
    }
};

struct SemaphoreObject : KernelObject {
    std::shared_ptr<SemaphoreState> state;
};

struct MutexObject : KernelObject {
    std::thread::id owner;
    LONG taken = 0;  // times the owner took it
    // A named mutex holds the existence of its name for the other processes while it is open;
    // its ownership is that of this handle.
    std::shared_ptr<SemaphoreState> naam;
};

std::map<std::string, std::weak_ptr<SemaphoreState>>& NamedMutexes() {
    static std::map<std::string, std::weak_ptr<SemaphoreState>> named;
    return named;
}

std::map<std::string, std::weak_ptr<SemaphoreState>>& Named() {
    static std::map<std::string, std::weak_ptr<SemaphoreState>> named;
    return named;
}

std::string LockFolder() {
    for (const char* var : {"KR_LOCK_DIR", "XDG_RUNTIME_DIR", "TMPDIR"}) {
        const char* v = std::getenv(var);
        if (v && *v == '/') return v;
    }
    return "/tmp";
}

std::string LockPathOf(const std::string& name) {
    std::string safe;
    for (char c : name) safe += (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') ? c : '_';
    return LockFolder() + "/quarnel-" + std::to_string(::getuid()) + "-" + safe + ".lock";
}

// Takes the lock file of the semaphore's name; false when another process holds it.
bool TakeLock(SemaphoreState& s) {
    if (s.lockPath.empty()) return true;
    if (s.lockFd < 0) s.lockFd = ::open(s.lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (s.lockFd < 0) return false;
    return ::flock(s.lockFd, LOCK_EX | LOCK_NB) == 0;
}

// Every process with a handle of the name holds a shared lock of the name's existence file; a
// process that cannot lock it exclusively learns that the name exists elsewhere. The check and
// the change to the shared lock happen under a guard file, so that two makers cannot both miss
// each other.
bool HoldExistence(SemaphoreState& s) {
    const std::string guardPath = s.lockPath + ".guard";
    int guard = ::open(guardPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (guard >= 0) ::flock(guard, LOCK_EX);
    bool existed = false;
    s.existsFd = ::open((s.lockPath + ".exists").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (s.existsFd >= 0) {
        existed = ::flock(s.existsFd, LOCK_EX | LOCK_NB) != 0;
        ::flock(s.existsFd, LOCK_SH);
    }
    if (guard >= 0) ::close(guard);
    return existed;
}

void DropLock(SemaphoreState& s) {
    if (s.lockFd >= 0) ::flock(s.lockFd, LOCK_UN);
}

}  // namespace
}  // namespace win32

HANDLE WINAPI CreateSemaphoreA(void*, LONG initialCount, LONG maximumCount, LPCSTR name) {
    if (maximumCount <= 0 || initialCount < 0 || initialCount > maximumCount) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto obj = std::make_unique<win32::SemaphoreObject>();
    if (name && *name) {
        auto& slot = win32::Named()[name];
        obj->state = slot.lock();
        if (obj->state) {
            SetLastError(ERROR_ALREADY_EXISTS);
            return win32::NewHandle(std::move(obj));
        }
        obj->state = std::make_shared<win32::SemaphoreState>();
        obj->state->lockPath = win32::LockPathOf(name);
        slot = obj->state;
        if (win32::HoldExistence(*obj->state)) {
            obj->state->maximum = maximumCount;
            obj->state->count = initialCount;
            SetLastError(ERROR_ALREADY_EXISTS);
            return win32::NewHandle(std::move(obj));
        }
    } else {
        obj->state = std::make_shared<win32::SemaphoreState>();
    }
    // Across processes a named semaphore counts 0 or 1: it is free unless some process has
    // taken it. In the process the counts are kept as given.
    obj->state->maximum = maximumCount;
    obj->state->count = initialCount;
    SetLastError(ERROR_SUCCESS);
    return win32::NewHandle(std::move(obj));
}

DWORD WINAPI WaitForSingleObject(HANDLE object, DWORD milliseconds) {
    if (DWORD r = 0; win32::WachtOpProces(object, milliseconds, &r)) return r;
    if (auto* m = win32::ObjectOf<win32::MutexObject>(object)) {
        // Single-threaded: a mutex held by another thread is never given back while waiting.
        if (m->taken > 0 && m->owner != std::this_thread::get_id()) {
            if (milliseconds) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds == INFINITE ? 0 : milliseconds));
            return WAIT_TIMEOUT;
        }
        m->owner = std::this_thread::get_id();
        ++m->taken;
        return WAIT_OBJECT_0;
    }
    auto* sem = win32::ObjectOf<win32::SemaphoreObject>(object);
    if (!sem) {
        SetLastError(ERROR_INVALID_HANDLE);
        return WAIT_FAILED;
    }
    win32::SemaphoreState& s = *sem->state;
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds == INFINITE ? 0 : milliseconds);
    for (;;) {
        if (s.count > 0) {
            // The first count taken in this process also takes the lock of the name.
            bool first = s.count == s.maximum;
            if (!first || win32::TakeLock(s)) {
                --s.count;
                return WAIT_OBJECT_0;
            }
        }
        // Single-threaded: a count held in this process is not given back while waiting.
        if (milliseconds != INFINITE && std::chrono::steady_clock::now() >= until) return WAIT_TIMEOUT;
        if (milliseconds == INFINITE && s.count == 0) return WAIT_TIMEOUT;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

BOOL WINAPI ReleaseSemaphore(HANDLE semaphore, LONG count, LONG* previous) {
    auto* sem = win32::ObjectOf<win32::SemaphoreObject>(semaphore);
    if (!sem || count <= 0) {
        SetLastError(sem ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
        return FALSE;
    }
    win32::SemaphoreState& s = *sem->state;
    if (s.count + count > s.maximum) {
        SetLastError(ERROR_TOO_MANY_POSTS);
        return FALSE;
    }
    if (previous) *previous = s.count;
    s.count += count;
    if (s.count == s.maximum) win32::DropLock(s);
    return TRUE;
}

HANDLE WINAPI CreateMutexA(void*, BOOL initialOwner, LPCSTR name) {
    auto obj = std::make_unique<win32::MutexObject>();
    bool existed = false;
    if (name && *name) {
        auto& slot = win32::NamedMutexes()[name];
        obj->naam = slot.lock();
        existed = obj->naam != nullptr;
        if (!obj->naam) {
            obj->naam = std::make_shared<win32::SemaphoreState>();
            obj->naam->lockPath = win32::LockPathOf(std::string("mutex-") + name);
            slot = obj->naam;
            existed = win32::HoldExistence(*obj->naam);
        }
    }
    // As on Windows, a mutex that existed already is not taken by the initial-owner flag.
    if (initialOwner && !existed) {
        obj->owner = std::this_thread::get_id();
        obj->taken = 1;
    }
    SetLastError(existed ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
    return win32::NewHandle(std::move(obj));
}

BOOL WINAPI ReleaseMutex(HANDLE mutex) {
    auto* m = win32::ObjectOf<win32::MutexObject>(mutex);
    if (!m) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (m->taken == 0 || m->owner != std::this_thread::get_id()) {
        SetLastError(ERROR_NOT_OWNER);
        return FALSE;
    }
    --m->taken;
    return TRUE;
}
