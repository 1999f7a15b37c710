// Processes started through posix_spawn, with their handles.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "kernel.h"
#include "plat_win32_proces.h"

extern char** environ;

namespace win32 {
namespace {

struct ProcesObject : KernelObject {
    pid_t pid = 0;
    std::mutex lock;
    bool klaar = false;
    DWORD code = STILL_ACTIVE;

    // Reaps the process when it has ended; true once it has.
    bool Klaar() {
        std::lock_guard<std::mutex> guard(lock);
        if (klaar) return true;
        int status = 0;
        const pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid || (r < 0 && errno == ECHILD)) {
            klaar = true;
            code = r == pid && WIFEXITED(status) ? static_cast<DWORD>(WEXITSTATUS(status)) : 1u;
        }
        return klaar;
    }
    ~ProcesObject() override {
        // A closed handle leaves the program running; its end is reaped by nobody but the
        // system, so it is not left as a zombie of this process.
        if (Klaar()) return;
        try {
            std::thread([p = pid] { waitpid(p, nullptr, 0); }).detach();
        } catch (...) {
        }
    }
};

struct DraadObject : KernelObject {};

std::vector<std::string> Woorden(const char* tekst) {
    std::vector<std::string> w;
    std::string cur;
    bool quote = false, heeft = false;
    for (const char* p = tekst; p && *p; ++p) {
        if (*p == '"') {
            quote = !quote, heeft = true;
        } else if ((*p == ' ' || *p == '\t') && !quote) {
            if (heeft || !cur.empty()) w.push_back(cur);
            cur.clear(), heeft = false;
        } else {
            cur += *p;
        }
    }
    if (heeft || !cur.empty()) w.push_back(cur);
    return w;
}

}  // namespace

// Wait on a process handle; false for a handle of another kind.
bool WachtOpProces(HANDLE handle, DWORD milliseconds, DWORD* resultaat) {
    auto* p = ObjectOf<ProcesObject>(handle);
    if (!p) return false;
    const auto tot = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    for (;;) {
        if (p->Klaar()) {
            *resultaat = WAIT_OBJECT_0;
            return true;
        }
        if (milliseconds != INFINITE && std::chrono::steady_clock::now() >= tot) {
            *resultaat = WAIT_TIMEOUT;
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

}  // namespace win32

BOOL WINAPI CreateProcessA(LPCSTR application, LPSTR commandLine, void*, void*, BOOL inheritHandles, DWORD, void* environment,
                           LPCSTR currentDirectory, STARTUPINFOA*, PROCESS_INFORMATION* info) {
    if (info) std::memset(info, 0, sizeof *info);
    std::vector<std::string> args = win32::Woorden(commandLine);
    std::string programma;
    if (application && *application) {
        programma = win32::HostPath(application);
        if (args.empty()) args.push_back(programma);
    } else if (!args.empty()) {
        programma = win32::HostPath(args[0].c_str());
    }
    if (programma.empty() || environment) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (access(programma.c_str(), X_OK) != 0) {
        SetLastError(errno == ENOENT ? ERROR_FILE_NOT_FOUND : ERROR_ACCESS_DENIED);
        return FALSE;
    }
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    if (!inheritHandles) posix_spawn_file_actions_addclosefrom_np(&fa, 3);
    std::string map;
    if (currentDirectory && *currentDirectory) {
        map = win32::HostPath(currentDirectory);
        posix_spawn_file_actions_addchdir_np(&fa, map.c_str());
    }
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int fout = posix_spawn(&pid, programma.c_str(), &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    if (fout != 0) {
        SetLastError(fout == ENOENT ? ERROR_FILE_NOT_FOUND : ERROR_ACCESS_DENIED);
        return FALSE;
    }
    auto proces = std::make_unique<win32::ProcesObject>();
    proces->pid = pid;
    if (info) {
        info->dwProcessId = static_cast<DWORD>(pid);
        info->dwThreadId = static_cast<DWORD>(pid);
        info->hProcess = win32::NewHandle(std::move(proces));
        info->hThread = win32::NewHandle(std::make_unique<win32::DraadObject>());
    }
    return TRUE;
}

BOOL WINAPI TerminateProcess(HANDLE process, UINT) {
    auto* p = win32::ObjectOf<win32::ProcesObject>(process);
    if (!p) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (!p->Klaar()) kill(p->pid, SIGKILL);
    return TRUE;
}

BOOL WINAPI GetExitCodeProcess(HANDLE process, DWORD* code) {
    auto* p = win32::ObjectOf<win32::ProcesObject>(process);
    if (!p || !code) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    p->Klaar();
    *code = p->code;
    return TRUE;
}
