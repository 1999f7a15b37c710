// The host's answer to the size-choice dialog of the timber design pass: the user takes the first
// size the list offers (the list holds a root per block of the size table and under it the sizes
// that satisfy, in table order). Without a size the dialog is cancelled and nothing is printed.
#include <string>

#include "HoutAfmetingen.h"
#include "plat_win32.h"

namespace {
bool gekozen = false;
}

void HoutHost_KiesEersteAfmeting() {
    gekozen = false;
    win32::ScriptModalLoop({
        win32::ActCall([](HWND dialoog) {
            HWND lijst = win32::FindDescendant(dialoog, IDC_HOUT_AFM_KEUZE);
            const LRESULT n = lijst ? SendMessageA(lijst, LB_GETCOUNT, 0, 0) : 0;
            for (LRESULT i = 0; i < n; ++i) {
                const LRESULT lengte = SendMessageA(lijst, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0);
                if (lengte <= 0) continue;
                std::string tekst(static_cast<size_t>(lengte) + 1, '\0');
                SendMessageA(lijst, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(tekst.data()));
                // A size is indented under its block's root.
                if (tekst[0] == ' ') {
                    SendMessageA(lijst, LB_SETCURSEL, static_cast<WPARAM>(i), 0);
                    gekozen = true;
                    break;
                }
            }
        }),
        win32::ActClick(IDOK),
    });
}

bool HoutHost_AfmetingGekozen() { return gekozen; }
