// Handing a project to the calculation-package host: find its window by its property, start
// the host program from the package folder when none runs, wait until it answers the ping and
// send it the path of the project file.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "plat_bcg.h"
#include "plat_win32.h"

inline constexpr const char* kKrConNaam = "Quarnel Tessel";
inline constexpr int kKrConPing = 1001, kKrConProject = 1002;

// The wait dialog of a hand-over (template 19011): its own message pump, cancel by the user.
class WaitKrCon : public CBCGPDialog {
public:
    explicit WaitKrCon(CWnd* parent);
    ~WaitKrCon() override;
    void OnCancel() override;
    void PumpMessages();
    bool m_bAfgebroken = false;
};

// The first top-level window with the property "Quarnel Tessel"; none otherwise.
HWND FindKrConWindow();
// The host's window after it answered the ping; none when the user gave up or the start failed.
HWND LoadKrCon(HWND parent, const char* taal);
// The host's answer to the project path; 0 when no host could be reached.
int HandToKrCon(HWND parent, HINSTANCE module, HINSTANCE resource, const char* taal, const char* pad, int, short);

// The command line of a started host: the language as its own argument, only for a known
// language letter other than N (compared without case).
std::vector<std::string> KrConArgumenten(const char* taal);
// The host program in the package folder, checked to be that program; empty when it is not.
std::string KrConProgramma(const char* map);
// The folder of the package host: "PakketDir" of the package's settings section, else the
// package's program folder; always ends in a backslash or slash.
std::string KrConPakketMap();

// The waits between the searches and pings (tests make them count instead of sleep).
void KrConOverdracht_SetWacht(std::function<void(DWORD)> wacht);
