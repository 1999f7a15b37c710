#include "RunExternalProgram.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <thread>

#include "QnFolders.h"
#include "krmbx.h"
#include "plat_krlib.h"
#include "plat_win32_proces.h"

namespace {

// Texts of the start failure (resources/taal/nl/strings/staal_beton_brand.tsv).
constexpr UINT kTekstStartFout = 64710;     // "CreateProcess:%s %s\n%s"
constexpr UINT kTekstStartTitel = 64711;    // "Error: loading application"

std::string Tekst(UINT id) {
    char buffer[512];
    return LoadStringA(KRLIB_GetTxtLib(), id, buffer, sizeof buffer) > 0 ? std::string(buffer) : std::string();
}

// The flags are shared by the two threads: one writer at a time, read and written whole.
int32_t Lees(const int32_t& v) { return std::atomic_ref<const int32_t>(v).load(); }
void Zet(int32_t& v, int32_t w) { std::atomic_ref<int32_t>(v).store(w); }

void Kopieer(char* doel, size_t ruimte, const char* bron) {
    const size_t n = bron ? std::min(std::strlen(bron), ruimte - 1) : 0;
    if (n) std::memcpy(doel, bron, n);
    doel[n] = '\0';
}

}  // namespace

int RunExternalProgram(HWND owner, const char* program, const char* commandLine, const char* folder,
                       DWORD creationFlags, RunExternalProgramState* s) {
    if (!s || Lees(s->bRunning)) return 0;
    std::memset(s, 0, sizeof *s);
    s->hOwner = owner;
    Kopieer(s->szProgram, sizeof s->szProgram, program);
    Kopieer(s->szCommandLine, sizeof s->szCommandLine, commandLine);
    Kopieer(s->szFolder, sizeof s->szFolder, folder);
    s->dwCreationFlags = creationFlags;
    s->bStopRequest = 0;
    s->nError = 0;
    Zet(s->bRunning, 1);
    // The answer is whether the thread started: once it runs, the record is the thread's (a
    // program that fails to start at once must not turn this answer into a failure).
    bool gestart = true;
    try {
        std::thread(RunExternalProgram_Thread, s).detach();
    } catch (const std::system_error&) {
        gestart = false;
        s->nError = 1;
        Zet(s->bRunning, 0);
    }
    return gestart ? 1 : 0;
}

int RunExternalProgram_IsRunning(const RunExternalProgramState* s) { return s ? Lees(s->bRunning) : 0; }

void RunExternalProgram_Thread(RunExternalProgramState* s) {
    QN_SettingEndXML(QN_GetQnWinXml(), 1);
    char regel[520];
    Kopieer(regel, sizeof regel, s->szCommandLine);
    STARTUPINFOA si;
    std::memset(&si, 0, sizeof si);
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    // No handle inheritance: the program gets none of this process's files or sockets.
    const BOOL gestart = CreateProcessA(s->szProgram[0] ? s->szProgram : nullptr, regel[0] ? regel : nullptr, nullptr,
                                        nullptr, FALSE, s->dwCreationFlags, nullptr,
                                        s->szFolder[0] ? s->szFolder : nullptr, &si, &pi);
    if (gestart) {
        while (WaitForSingleObject(pi.hProcess, 1000) == WAIT_TIMEOUT && !Lees(s->bStopRequest) &&
               !Lees(s->bEndRequest)) {
        }
        if (Lees(s->bEndRequest)) {
            TerminateProcess(pi.hProcess, 1);
            WaitForSingleObject(pi.hProcess, 5000);
        }
        CloseHandle(pi.hThread);
        CloseHandle(pi.hProcess);
    } else {
        // The system's text into a buffer of our own rather than one the system allocates.
        char systeem[256] = "";
        FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, GetLastError(), 0, systeem,
                       sizeof systeem, nullptr);
        char tekst[512];
        std::snprintf(tekst, sizeof tekst, Tekst(kTekstStartFout).c_str(), s->szProgram, s->szCommandLine, systeem);
        const HWND owner = s->hOwner && IsWindow(s->hOwner) ? s->hOwner : nullptr;
        QnMessageBoxRegular(owner, tekst, Tekst(kTekstStartTitel).c_str(), MB_ICONEXCLAMATION);
        s->nError = 2;
    }
    // The notify window is never set by the start function, and this platform has no message
    // posting across threads: nobody is told but through the running flag.
    Zet(s->bStopRequest, 0);
    Zet(s->bRunning, 0);  // the last access of the record
}
