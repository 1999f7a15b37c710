// The hand-over mode of the host: it marks its window and holds the package's named mutex as
// the package host does, answers the ping (1001) and opens the project file it is sent (1002)
// with the project job's reader, then ends with that job's exit code; a wait without a hand-over
// ends with exit code 1.
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "plat_krlib.h"
#include "plat_win32.h"
#include "project.h"
#include "rapportkader.h"
#include "invoer.h"

namespace {

enum Tekst : UINT {
    TXT_GEBRUIK = 73101,
    TXT_KLAAR = 73102,
    TXT_ONTVANGEN = 73103,
    TXT_GEEN = 73104,
    TXT_DRAAIT = 73105,
};

constexpr const char* kNaam = "Quarnel Tessel";

bool gKlaar = false;
int gRc = 0;  // the exit code of the hand-over that arrived: the project job's

LRESULT CALLBACK Venster(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg != WM_COPYDATA) return DefWindowProcA(wnd, msg, wParam, lParam);
    const auto* cd = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
    if (!cd) return 0;
    if (cd->dwData == 1001) return 1;
    if (cd->dwData != 1002) return 0;
    // The path with its terminating zero inside the data: anything else is refused.
    const auto* data = static_cast<const char*>(cd->lpData);
    if (!data || cd->cbData == 0 || data[cd->cbData - 1] != 0) return 0;
    const std::string pad(data);
    std::printf("%s\n", win32::Cp1252ToUtf8(Invoer_Tekst(TXT_ONTVANGEN, pad.c_str())).c_str());
    std::fflush(stdout);
    const int rc = Project_Job({pad});
    gKlaar = true;
    gRc = rc;
    return rc == 0 ? 1 : 0;
}

}  // namespace

int Bediening_Job(const std::vector<std::string>& args) {
    int wacht = 60;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i].rfind("/TAAL=", 0) == 0) continue;  // the language is the shell's
        if (args[i] == "--wacht" && i + 1 < args.size()) {
            char* eind = nullptr;
            const long w = std::strtol(args[i + 1].c_str(), &eind, 10);
            if (!eind || *eind || w < 1 || w > 3600) {
                std::fprintf(stderr, "%s\n", win32::Cp1252ToUtf8(Invoer_Tekst(TXT_GEBRUIK)).c_str());
                return RC_FOUT;
            }
            wacht = static_cast<int>(w);
            ++i;
            continue;
        }
        std::fprintf(stderr, "%s\n", win32::Cp1252ToUtf8(Invoer_Tekst(TXT_GEBRUIK)).c_str());
        return RC_FOUT;
    }
    HANDLE mutex = CreateMutexA(nullptr, TRUE, kNaam);
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        std::fprintf(stderr, "%s\n", win32::Cp1252ToUtf8(Invoer_Tekst(TXT_DRAAIT)).c_str());
        if (mutex) CloseHandle(mutex);
        return RC_FOUT;
    }
    HWND wnd = win32::CreateHeadlessWindow("KrConHost", "krcon-host", nullptr, Venster);
    SetPropA(wnd, kNaam, reinterpret_cast<HANDLE>(1));
    win32::ShareWindow(wnd);
    std::printf("%s\n", win32::Cp1252ToUtf8(Invoer_Tekst(TXT_KLAAR, kNaam, wacht)).c_str());
    std::fflush(stdout);
    const auto einde = std::chrono::steady_clock::now() + std::chrono::seconds(wacht);
    while (!gKlaar && std::chrono::steady_clock::now() < einde) win32::ServeSharedWindows(100);
    DestroyWindow(wnd);
    if (mutex) CloseHandle(mutex);
    // A wait that ends without a hand-over has done nothing it was started for: an error, on the
    // error stream.
    if (!gKlaar) {
        std::fprintf(stderr, "%s\n", win32::Cp1252ToUtf8(Invoer_Tekst(TXT_GEEN, wacht)).c_str());
        return RC_FOUT;
    }
    return gRc;
}
