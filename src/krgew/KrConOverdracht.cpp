#include "KrConOverdracht.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "BelBiebApp.h"
#include "QnFile.h"
#include "QnFolders.h"
#include "QnSjabloon.h"
#include "krmbx.h"
#include "plat_krlib.h"
#include "plat_win32_proces.h"

namespace {

// Texts of the start failure: 46 and 47 of the message group carry the library-file messages.
constexpr int kTekstStartKop = 73046, kTekstStart = 73047;

std::function<void(DWORD)>& Wacht() {
    static std::function<void(DWORD)> wacht;
    return wacht;
}

void Wacht(DWORD ms) {
    if (Wacht())
        Wacht()(ms);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

win32::DialogTemplate Sjabloon19011() {
    win32::DialogTemplate t;
    t.cx = 200;
    t.cy = 60;
    t.controls.push_back(QnSjabloonItem("Static", 19012, 0, 5, 5, 190, 24));
    t.controls.push_back(QnSjabloonItem("Button", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 70, 36, 60, 16));
    return t;
}

}  // namespace

void KrConOverdracht_SetWacht(std::function<void(DWORD)> wacht) { Wacht() = std::move(wacht); }

WaitKrCon::WaitKrCon(CWnd* parent) : CBCGPDialog(19011, parent) {
    EnableVisualManagerStyle(TRUE);
    m_bAfgebroken = false;
    if (!win32::FindDialogTemplate(MAKEINTRESOURCE(19011)))
        win32::RegisterDialogTemplate(MAKEINTRESOURCE(19011), Sjabloon19011());
    Create(19011, parent);
}

WaitKrCon::~WaitKrCon() {
    if (m_hWnd && ::IsWindow(m_hWnd)) DestroyWindow();
}

void WaitKrCon::OnCancel() {
    m_bAfgebroken = true;
    DestroyWindow();
}

void WaitKrCon::PumpMessages() {
    // The headless queue is delivered whole in one pass (posted messages and requests of other
    // processes); the application's own pump does the same.
    if (m_bAfgebroken) return;
    win32::PumpMessages();
}

HWND FindKrConWindow() {
    for (HWND w = ::GetWindow(::GetDesktopWindow(), GW_CHILD); w; w = ::GetWindow(w, GW_HWNDNEXT))
        if (::GetPropA(w, kKrConNaam)) return w;
    return nullptr;
}

std::vector<std::string> KrConArgumenten(const char* taal) {
    // The host program of this platform, in its hand-over mode.
    std::vector<std::string> args{"krcon-host", "bediening"};
    // Only a known language letter reaches the command line, as an argument of its own.
    const char* bekend = "NnEeDdFf";
    if (taal && std::strlen(taal) == 1 && std::strchr(bekend, taal[0]) && taal[0] != 'N' && taal[0] != 'n')
        args.push_back(std::string("/TAAL=") + taal);
    return args;
}

std::string KrConProgramma(const char* map) {
    // The host program of the package folder, and nothing else: a regular executable file that
    // is itself named so (not a link to another program) and that no other user may change.
    std::string pad = map ? map : "";
    if (!pad.empty() && pad.back() != '\\' && pad.back() != '/') pad += '\\';
    pad += "krcon-host";
    const std::string echt = win32::HostPath(pad.c_str());
    char opgelost[PATH_MAX] = {};
    if (!::realpath(echt.c_str(), opgelost)) return std::string();
    struct stat st {};
    if (::stat(opgelost, &st) != 0 || !S_ISREG(st.st_mode) || (st.st_mode & (S_IWGRP | S_IWOTH)) ||
        ::access(opgelost, X_OK) != 0)
        return std::string();
    const char* naam = std::strrchr(opgelost, '/');
    if (std::strcmp(naam ? naam + 1 : opgelost, "krcon-host") != 0) return std::string();
    return opgelost;
}

std::string KrConPakketMap() {
    CAppBelastingBieb& app = BelBiebApp();
    // The per-user settings file in use, so that the package's registration is seen in it.
    const char* xml = QN_GetQnWinXml();
    QN_SettingStartXML("", xml);
    const bool v6 = KRLIB_IsV6VersieAanwezigInQnWinXml(5) != FALSE;
    const char* titel = app.m_nPakketVersie != 0 ? "Tessel V6 Beta" : v6 ? "Tessel V6" : "Tessel V5";
    const char* standaard = QN_GetPakketProgramDir(v6 ? "Tessel V6" : "Tessel V5");
    char map[260] = {};
    QN_SettingGetString(titel, "PakketDir", standaard ? standaard : "", map, sizeof map, xml, nullptr);
    QN_AddBackslash(map);
    QN_SettingEndXML(xml, 1);
    return map;
}

namespace {

// Starts the host program; false after the error message.
bool StartKrCon(const char* taal) {
    const std::string map = KrConPakketMap();
    const std::string programma = KrConProgramma(map.c_str());
    if (programma.empty()) {
        ::SetLastError(ERROR_FILE_NOT_FOUND);
    } else {
        std::string regel;
        for (const std::string& a : KrConArgumenten(taal)) regel += (regel.empty() ? "" : " ") + a;
        std::vector<char> tekst(regel.begin(), regel.end());
        tekst.push_back(0);
        STARTUPINFOA si{};
        si.cb = sizeof si;
        PROCESS_INFORMATION pi{};
        if (::CreateProcessA(programma.c_str(), tekst.data(), nullptr, nullptr, FALSE, NORMAL_PRIORITY_CLASS, nullptr,
                             nullptr, &si, &pi)) {
            ::CloseHandle(pi.hThread);
            ::CloseHandle(pi.hProcess);
            return true;
        }
    }
    QN_ShowLastError(nullptr, KrgewTekst(kTekstStartKop), KrgewTekst(kTekstStart));
    return false;
}

// Retry only when the user pressed it: a box that was not shown (automatic test runs) or
// answered otherwise counts as Cancel, so that no loop waits on it.
bool Opnieuw(int antwoord) { return antwoord == IDRETRY; }

}  // namespace

HWND LoadKrCon(HWND parent, const char* taal) {
    WaitKrCon wacht(parent ? CWnd::FromHandle(parent) : nullptr);
    if (wacht.m_hWnd) wacht.ShowWindow(SW_SHOW);
    HWND host = nullptr;
    bool opnieuw = false;
    do {
        if (wacht.m_hWnd) wacht.ShowWindow(SW_SHOW);
        opnieuw = false;
        HANDLE m = ::CreateMutexA(nullptr, FALSE, kKrConNaam);
        const bool draait = ::GetLastError() == ERROR_ALREADY_EXISTS;
        if (m) ::CloseHandle(m);
        int aantal = 0;
        if (!draait) {
            if (!StartKrCon(taal)) return nullptr;
            wacht.PumpMessages();
            Wacht(500);
            aantal = 100;
        }
        host = nullptr;
        int rest = aantal;
        do {
            wacht.PumpMessages();
            host = FindKrConWindow();
            Wacht(500);
            --rest;
        } while (rest > 0 && !host && !wacht.m_bAfgebroken && wacht.m_hWnd);
        if (host) {
            rest = aantal;
            for (;;) {
                COPYDATASTRUCT cd{kKrConPing, 0, nullptr};
                if (::SendMessageA(host, WM_COPYDATA, reinterpret_cast<WPARAM>(parent), reinterpret_cast<LPARAM>(&cd)))
                    break;
                --rest;
                Wacht(100);
                if (rest > 0) continue;
                if (wacht.m_hWnd) wacht.ShowWindow(SW_HIDE);
                if (Opnieuw(QnMessageBoxAfx(KrgewTekst(8), MB_RETRYCANCEL | MB_ICONEXCLAMATION, 0)))
                    opnieuw = !wacht.m_bAfgebroken;
                if (!opnieuw) host = nullptr;
                break;
            }
        } else {
            if (wacht.m_hWnd) wacht.ShowWindow(SW_HIDE);
            if (Opnieuw(QnMessageBoxAfx(KrgewTekst(9), MB_RETRYCANCEL | MB_ICONEXCLAMATION, 0)))
                opnieuw = !wacht.m_bAfgebroken;
        }
    } while (opnieuw);
    return host;
}

int HandToKrCon(HWND parent, HINSTANCE module, HINSTANCE resource, const char* taal, const char* pad, int, short) {
    CAppBelastingBieb& app = BelBiebApp();
    app.SetResources(module, resource, taal);
    HWND host = LoadKrCon(parent, app.m_strTaal);
    if (!host) return 0;
    const char* p = pad ? pad : "";
    // The path travels by value in the message, with its terminating zero.
    COPYDATASTRUCT cd{kKrConProject, static_cast<DWORD>(std::strlen(p) + 1), const_cast<char*>(p)};
    return static_cast<int>(::SendMessageA(host, WM_COPYDATA, reinterpret_cast<WPARAM>(parent), reinterpret_cast<LPARAM>(&cd)));
}
